#pragma once

#include "engine/host/Device.h"
#include "engine/scene/Component.h"
#include "services/Deployment.h"

namespace dusk {

/// The shop's links to the legal pages.
class ShopOpenURL final : public Component {
public:
    void OpenPrivacyPolicy() { Device().OpenUrl(Deployed().Pages.PrivacyPolicy); }
    void OpenTermsOfUse() { Device().OpenUrl(Deployed().Pages.TermsOfUse); }

private:
    BOOST_DESCRIBE_CLASS(ShopOpenURL, (), (OpenPrivacyPolicy, OpenTermsOfUse), (), ())
};

} // namespace dusk
