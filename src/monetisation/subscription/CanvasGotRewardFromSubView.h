#pragma once

#include "engine/scene/GameObject.h"
#include "framework/signals/Signals.h"

namespace dusk {

class Label;

/// The panel of one subscription reward.
class CanvasGotRewardFromSubView final : public Component {
public:
    void ShowView(const SubReward& reward, Action onTake);
    void OnTake();
    /// Hides the panel without running its action.
    void Withdraw();

private:
    /// Either may be absent.
    Ref<Label> _hardCurrency;
    Ref<Label> _secondCurrency;
    Ref<GameObject> _root;
    Action _onTake;

    BOOST_DESCRIBE_CLASS(CanvasGotRewardFromSubView, (), (OnTake), (), (_hardCurrency, _secondCurrency, _root))
};

} // namespace dusk
