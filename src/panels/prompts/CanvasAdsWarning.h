#pragma once

#include "framework/injection/Inject.h"

namespace dusk {

class CanvasGroup;

/// Announces an advert. Its button starts the advert, once.
class CanvasAdsWarning final : public Component, public IInject {
public:
    static inline Ref<CanvasAdsWarning> Instance;

    void OnInit() override;
    void Show(Action callBack);
    void OnClick();

private:
    Action _callBack;
    Ref<GameObject> _root;
    Ref<CanvasGroup> _canvasGroup;

    BOOST_DESCRIBE_CLASS(CanvasAdsWarning, (), (OnClick), (), (_root, _canvasGroup))
};

} // namespace dusk
