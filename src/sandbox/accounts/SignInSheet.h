#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>

namespace dusk {

/// Lets the player pick a test account. Like a phone's own sheet, it lies over the game and outlives its scenes.
class SignInSheet final : public Component {
public:
    enum class Network { Facebook, Google };
    /// Gets the chosen account, or nothing when the player cancelled.
    using Answer = std::function<void(std::optional<std::string> account)>;

    /// A sheet that is still open is cancelled first.
    static void Open(Network network, Answer answer);

    void Choose(const std::string& account);
    void Cancel();

private:
    void Finish(std::optional<std::string> account);

    static inline Ref<SignInSheet> _open;

    Ref<GameObject> _facebookTitle;
    Ref<GameObject> _googleTitle;
    Answer _answer;

    BOOST_DESCRIBE_CLASS(SignInSheet, (), (Choose, Cancel), (), (_facebookTitle, _googleTitle))
};

} // namespace dusk
