#pragma once

#include "engine/scene/Component.h"

namespace dusk {

/// Starts the game: asks for consent where it is due, waits for a network, and hands over to the start-up transition.
class FirstScene final : public Component {
public:
    /// Whether the player has accepted the consent panel.
    static bool HAS_GDPR();
    static void SetHAS_GDPR(bool isAccepted);

    void StartGame();
    /// Handlers that suit the social network's initialisation, which the start does without.
    void InitCallback();
    void OnGameShown(bool isShown);
    void OnSocialResult() {}

private:
    void Awake() override;
    void Start() override { StartRoutine(Prepare()); }
    Routine Prepare();

    BOOST_DESCRIBE_CLASS(FirstScene, (), (StartGame), (), ())
};

} // namespace dusk
