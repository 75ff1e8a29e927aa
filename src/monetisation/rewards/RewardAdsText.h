#pragma once

#include "engine/data/Asset.h"
#include "engine/scene/Component.h"

#include <string>

namespace dusk {

struct DesignConfig;

/// Keeps its object's label at the reward for one video, such as "+3".
class RewardAdsText final : public Component {
public:
    /// Writes the label at once; fits the store client's callbacks.
    void ONPurchase(bool /*success*/, const std::string& /*id*/) { WriteReward(); }

    /// Refresh also while the video button is waiting.
    bool IgnoreAds = false;

private:
    void OnEnable() override;
    Routine Refresh();
    void WriteReward();

    Asset<DesignConfig> _design;
    RoutineHandle _last;

    BOOST_DESCRIBE_CLASS(RewardAdsText, (), (IgnoreAds), (), (_design))
};

} // namespace dusk
