#pragma once

#include "cloud/signin/SocialLogins.h"
#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"

namespace dusk {

/// The login-again panel. It gets the cloud login a fresh Facebook token or, in the main menu after the account was
/// found deleted, leads the player to the login buttons.
class CanvasUpdateToken final : public Component {
public:
    static inline Ref<CanvasUpdateToken> Instance;
    /// Makes the next main menu ask for a full login.
    static inline RunWide<bool> NeedToShowFullLoginOnStart;

    /// A login waits for `answer`, so it is called exactly once: with a token, or with false when the panel is closed,
    /// is asked again or goes with its scene.
    void ShowLoginAgain(TokenAnswer answer);

    void StartLogin();
    void Close();
    /// The panel stays open unless the player logs in.
    void LoginFacebook();

    /// Runs the action after two seconds.
    static Routine Wait(Action action);

private:
    void Start() override;
    void OnDestroy() override { Decline(); }
    void Decline() { CallOnce(_action, false, ""); }

    Ref<GameObject> _root;
    Ref<GameObject> _later;
    TokenAnswer _action;
    bool _isFullLogin = false;

    BOOST_DESCRIBE_CLASS(CanvasUpdateToken, (), (StartLogin, Close), (), (_root, _later))
};

} // namespace dusk
