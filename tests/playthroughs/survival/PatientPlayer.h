#pragma once

#include "drive/Driver.h"
#include "playthroughs/survival/Dice.h"

#include <vector>

namespace dusk {

/// A button that a player presses with this probability whenever it is within reach.
struct Whim {
    std::string_view Button;
    float Probability = 1;
};

/// A player who only wants to read, and finds the way there from any screen. They never walk out of a story or of its
/// download, so one that has stalled is noticed.
class PatientPlayer {
public:
    PatientPlayer(Driver& game, Dice& dice) : _game(game), _dice(dice) {}

    /// Follows a whim, or else takes the next step toward the next line, if there is one to take. Gives the name of the
    /// button that was pressed, if any.
    std::string Tap(const std::vector<Whim>& whims = {});
    /// Taps, with pauses, until the goal is reached. Throws when that takes minutes of game time.
    void PlayUntil(const std::function<bool()>& isReached, std::string_view goal, const std::vector<Whim>& whims = {});
    /// Plays until a story has moved on by that many lines.
    void Read(int lines, const std::vector<Whim>& whims = {});
    void SignIn(std::string_view networkButton);
    /// What leads from the menu or a story to an account on that network.
    static std::vector<Whim> WayToSignIn(std::string_view networkButton);

private:
    std::string Choose(const std::vector<std::string>& buttons, const std::vector<Whim>& whims);

    Driver& _game;
    Dice& _dice;
};

bool IsInStory();
/// Whether a cloud save is the one in use.
bool IsSignedIn();

} // namespace dusk
