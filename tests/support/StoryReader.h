#pragma once

#include "content/model/ProgressData.h"
#include "drive/Driver.h"

#include <functional>
#include <string>
#include <vector>

namespace dusk {

class Sentence;

/// Reads the story on screen as a player does, through real taps alone. Whatever cannot be done throws.
///
///     StoryReader reader(*this);
///     reader.BeginAsNewPlayer();
///     reader.ReadToChapterEnd();
class StoryReader {
public:
    explicit StoryReader(Driver& driver) : _driver(driver) {}

    enum class Look { First, Second };

    /// Launches in an empty data folder, consents, takes that card of the first choice and, if asked, that look.
    void BeginAsNewPlayer(std::string_view card = "Story1", Look look = Look::First);
    /// Goes from a request for a story to its scene.
    void UntilStory(Look look = Look::First);
    /// Launches a returning player and reads on from the main menu, which opens on the story that was read last.
    void RestartIntoStory();

    /// Waits until the saved line stands on screen in the player's language, and gives its text.
    std::string UntilLine();
    /// Reads that line and goes past it. False once the end-of-chapter screen is up.
    bool ReadLine();
    void ReadLines(int count);
    void ReadToChapterEnd();

    static ProgressData Position();
    static const Sentence& CurrentLine();
    static int FirstFreeAnswer(const Sentence& line);

    /// Gives the position of the answer to take. A paid one must be affordable.
    std::function<int(const Sentence&)> Choose = FirstFreeAnswer;
    /// Runs when a line has opened the wardrobe. The reader closes it afterwards if it is still open.
    std::function<void()> InWardrobe;
    /// The texts of the lines read so far.
    std::vector<std::string> Read;

private:
    bool IsChapterOver() const;
    void VisitWardrobe();
    /// The button that ends the line; empty when a tap on the picture does.
    std::string ButtonFor(const Sentence& line) const;
    void TryToContinue(const std::string& button);

    Driver& _driver;
};

} // namespace dusk
