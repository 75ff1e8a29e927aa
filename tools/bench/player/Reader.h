#pragma once

#include "bench/Reports.h"
#include "bench/player/Player.h"
#include "content/model/ProgressData.h"

#include <string>
#include <vector>

namespace dusk {

/// Reads the default story faster than anyone could, taking the first free answer, and keeps count.
/// It passes over generated chapters, so it reads the same sentences in the long stories as in the shipped ones.
class Reader {
public:
    explicit Reader(Player& player) : _player(player) {}

    static int ChapterCount();
    /// Moves a story's saved position to the start of a chapter.
    static void TurnTo(const std::string& storyId, int chapter);

    /// Goes from the menu through the loading scene to the first sentence of a chapter.
    void Open(int chapter);
    /// Runs until the sentence waits for a tap on the picture.
    void UntilStill();
    /// False once the chapter has ended.
    bool ReadSentence();
    void ReadToChapterEnd();
    /// Goes back through the loading scene to the menu.
    void Close();

    /// Of everything that `ReadSentence` has read.
    ReadingReport Report() const;

private:
    void TryToGoOn();
    void CountPress(const ProgressData& from, const ProgressData& to);

    Player& _player;
    ReadingReport _report;
    std::vector<double> _frameWork;
    double _pressWork = 0;
    double _nextTap = 0;
};

} // namespace dusk
