/*
 * Holds the scripted runs and finds them by name. Each one drives the player directly or through a
 * Reader and returns its figures as JSON. A run that does not set the pace plays in real time,
 * since a Player starts that way. What one run saves to the data folder is there for the next, so
 * the first visit has to come before the others.
 */
#include "bench/player/Scenarios.h"

#include "bench/ProcessFigures.h"
#include "bench/player/Reader.h"
#include "content/StoryIds.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/RecordJson.h"
#include "engine/scene/SceneManager.h"
#include "framework/SceneIndex.h"

namespace dusk {
namespace {

/// Long enough for every fade to end.
constexpr float SettlingSeconds = 4;
/// Longer than the time between two saves.
constexpr float StillSeconds = 10;
constexpr int EnduranceSentences = 2000;
constexpr int EnduranceSceneLoads = 50;

// Counts changes of the active scene from its construction on. It registers its own address, so it
// has to stay where it was built.
struct SceneCounter : Object {
    SceneCounter() { Scenes().ActiveSceneChanged.Add(this, &SceneCounter::OnChanged); }
    void OnChanged(const SceneInfo&) { ++Count; }

    int Count = 0;
};

/// Leaves a player who has begun every story, and has downloaded and read a chapter of one.
Json FirstVisit(Player& player) {
    // Set before the first tap, as a new Player would otherwise wait for real frames.
    player.SetPace(Player::Pace::Hurried);
    for (const char* button : {"Accept", "Story1", "ChooseLook"}) {
        player.TapWhenReady(button);
    }
    Reader reader(player);
    reader.UntilStill();
    reader.ReadSentence();
    reader.Close();
    // A saved position is all that makes a story begun, so none of them has to be opened for this.
    for (const std::string& storyId : StoryIds) {
        Reader::TurnTo(storyId, 0);
    }
    reader.Open(0);
    reader.ReadToChapterEnd();
    reader.Close();
    player.Wait(SettlingSeconds);
    // Covers the single sentence read at first as well as the whole chapter, since one reader did
    // both.
    return ToJson(reader.Report());
}

Json Launch(Player& player) {
    LaunchReport report;
    // Each round waits for one more drawn picture. The first gives PictureAt, and the first drawn
    // while the menu is active gives MenuAt; both can be the same picture. This needs the real
    // pace, because hurried steps draw nothing.
    while (report.MenuAt == 0) {
        const int drawn = player.FramesDrawn();
        player.Until([&] { return player.FramesDrawn() > drawn; }, "a picture");
        if (drawn == 0) {
            report.PictureAt = Milliseconds();
        }
        if (Scenes().Active().Index == SceneIndex::MainMenu) {
            report.MenuAt = Milliseconds();
        }
    }
    return ToJson(report);
}

Json StayStill(Player& player) {
    player.Wait(SettlingSeconds);
    // Without music the game would have less to do, and the processor figure would come out too
    // low.
    if (std::ranges::none_of(Scenes().FindAll<AudioSource>(), &AudioSource::IsPlaying)) {
        throw std::runtime_error("no music is playing");
    }
    const int drawn = player.FramesDrawn();
    const double start = Milliseconds();
    const double cpuAtStart = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    player.Wait(StillSeconds);
    // Processor time of all threads over wall time: 1.5 seconds of work in 10 seconds make 15
    // percent, and two threads that never rest make 200.
    const double cpuShare = (Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuAtStart) / (Milliseconds() - start);
    return ToJson(StillReport{player.FramesDrawn() - drawn, 100 * cpuShare, ResidentMebibytes()});
}

Json StillMenu(Player& player) {
    player.UntilScene(SceneName::MainMenu);
    return StayStill(player);
}

Json StillSentence(Player& player) {
    Reader reader(player);
    reader.Open(0);
    reader.UntilStill();
    return StayStill(player);
}

Json ReadChapter(Player::Pace pace, Player& player) {
    player.SetPace(pace);
    Reader reader(player);
    reader.Open(0);
    reader.ReadToChapterEnd();
    return ToJson(reader.Report());
}

/// Reads every chapter from the menu and back, and adds what it has read to the report.
void ReadBook(Player& player, EnduranceReport& report) {
    // Report covers all that a reader has ever read, so a new one for each book keeps earlier
    // sentences from being added again.
    Reader reader(player);
    for (int chapter = 0; chapter < Reader::ChapterCount(); ++chapter) {
        reader.Open(chapter);
        reader.ReadToChapterEnd();
        reader.Close();
        player.Wait(SettlingSeconds);
        // Hurried steps do not draw, so the menu is painted here, and each book ends in the same
        // state for the memory figures.
        player.Draw();
    }
    report.Sentences += reader.Report().Sentences;
    report.PeakMemory = std::max(report.PeakMemory, reader.Report().PeakMemory);
}

/// Growth counts from the end of a first reading, which has filled the caches, to the same point of the last.
Json Endure(Player& player) {
    player.SetPace(Player::Pace::Hurried);
    EnduranceReport report;
    ReadBook(player, report);
    // The first reading does not count towards the sentences, but its peak memory stays in the
    // report.
    report.Sentences = 0;
    const double heap = HeapMebibytes();
    const double memory = ResidentMebibytes();

    // Built after the first reading, so that its scene changes are left out.
    SceneCounter loads;
    // Both minimums must be reached, and only whole books are read. With 300 sentences in a book,
    // the first minimum takes seven readings, 2100 sentences in all.
    while (report.Sentences < EnduranceSentences || loads.Count < EnduranceSceneLoads) {
        ReadBook(player, report);
    }
    report.SceneLoads = loads.Count;
    report.HeapGrowth = HeapMebibytes() - heap;
    report.MemoryGrowth = ResidentMebibytes() - memory;
    return ToJson(report);
}

} // namespace

const std::map<std::string, Scenario>& Scenarios() {
    static const std::map<std::string, Scenario> scenarios{
        {"first-visit", FirstVisit},
        {"launch", Launch},
        {"still-menu", StillMenu},
        {"still-sentence", StillSentence},
        {"read", std::bind_front(ReadChapter, Player::Pace::Real)},
        {"read-hurriedly", std::bind_front(ReadChapter, Player::Pace::Hurried)},
        {"endure", Endure},
    };
    return scenarios;
}

} // namespace dusk
