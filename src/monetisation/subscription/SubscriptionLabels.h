#pragma once

#include "engine/data/Asset.h"
#include "engine/scene/Component.h"

#include <string>

/// Labels about the subscription. Each is written whenever it is shown.
namespace dusk {

class DialogLocalizationConfig;
class Label;
struct DesignConfig;

/// The weekly price.
class SubscriptionPriceText final : public Component {
    void OnEnable() override;

    Asset<DialogLocalizationConfig> _localization;
    Asset<DesignConfig> _design;
    Ref<Label> _text;

    BOOST_DESCRIBE_CLASS(SubscriptionPriceText, (), (), (), (_localization, _design, _text))
};

/// One interface text for a subscriber and another for everyone else. It follows every purchase.
class SubscriptionText final : public Component {
public:
    void UpdateView();
    void OnCheckText(bool /*success*/, const std::string& /*id*/) { UpdateView(); }

    std::string IdEnable;
    std::string IdDisable;

private:
    void OnEnable() override;

    Asset<DialogLocalizationConfig> _config;
    Ref<Label> _text;

    BOOST_DESCRIBE_CLASS(SubscriptionText, (), (IdEnable, IdDisable), (), (_config, _text))
};

/// The amounts that the offer promises, so that they are always those that will be paid.
class SubscriptionPerks final : public Component {
    void OnEnable() override;

    Asset<DesignConfig> _design;
    Ref<Label> _oneTimeHard;
    Ref<Label> _dailyHard;
    Ref<Label> _dailySecond;
    Ref<Label> _perVideo;

    BOOST_DESCRIBE_CLASS(SubscriptionPerks, (), (), (), (_design, _oneTimeHard, _dailyHard, _dailySecond, _perVideo))
};

} // namespace dusk
