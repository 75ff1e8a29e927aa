#pragma once

#include "framework/injection/Inject.h"

namespace dusk {

class CanvasGroup;

/// Asks before a story's progress is reset. Each showing is answered at most once.
class ResetWarning final : public Component, public IInject {
public:
    static inline Ref<ResetWarning> Instance;

    void OnInit() override;
    void Show(std::function<void(bool)> callBack);
    void OnClickOK() { Answer(true); }
    void OnClickCancel() { Answer(false); }

private:
    void Answer(bool isConfirmed);

    std::function<void(bool)> _callBack;
    Ref<GameObject> _root;
    Ref<CanvasGroup> _canvasGroup;

    BOOST_DESCRIBE_CLASS(ResetWarning, (), (OnClickOK, OnClickCancel), (), (_root, _canvasGroup))
};

} // namespace dusk
