#pragma once

#include "engine/scene/GameObject.h"

namespace dusk {

/// The question whether to take over an account that exists already.
class CanvasWarningUserExists final : public Component {
public:
    static inline Ref<CanvasWarningUserExists> Instance;

    /// Agrees at once, without asking the player.
    void Show(const std::function<void(bool)>& confirmCallBack) { CallIfSet(confirmCallBack, true); }
    void Ok() { Answer(true); }
    void Cancel() { Answer(false); }

private:
    void Start() override { Instance = this; }
    void Answer(bool isConfirmed);

    Ref<GameObject> _root;
    std::function<void(bool)> _confirmCallback;

    BOOST_DESCRIBE_CLASS(CanvasWarningUserExists, (), (Ok, Cancel), (), (_root))
};

} // namespace dusk
