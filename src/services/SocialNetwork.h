#pragma once

#include "engine/core/Action.h"
#include "engine/core/RunContext.h"
#include "services/EventParameters.h"

#include <functional>
#include <string>
#include <vector>

namespace dusk {

enum class ShareDialogMode { Automatic, Native };

/// The social network behind the Facebook login. Callbacks run on the main thread, in a later frame and possibly a
/// later scene: wrap them in `Weak`.
class ISocialNetwork {
public:
    virtual ~ISocialNetwork() = default;

    /// Both callbacks may be empty. `onGameShown` is told when the network's own screens hide and uncover the game.
    virtual void Initialize(Action onReady, std::function<void(bool isShown)> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ReportActivation() = 0;
    virtual void SetShareDialogMode(ShareDialogMode mode) = 0;

    /// Asks the player to log in. When `onFinished` runs, `IsLoggedIn` tells how it went.
    virtual void LogIn(const std::vector<std::string>& readPermissions, Action onFinished) = 0;
    virtual bool IsLoggedIn() const = 0;
    /// A credential; empty while logged out.
    virtual std::string AccessToken() const = 0;

    virtual void ReportPurchase(double price, const std::string& currency, const EventParameters& parameters) = 0;
};

inline ISocialNetwork& SocialNetwork() {
    return Service<ISocialNetwork>();
}

} // namespace dusk
