/*
 * Checks where a press or an answer takes the reader, and what is reported, counted and saved on
 * the way. Most tests boil a press down to one string through Outcome, so an expectation reads as
 * the saved line followed by its side effects in a fixed order. Route and Jump rewrite the scene's
 * content before the press. The remaining tests call the route choice directly or play through the
 * answer buttons.
 */
#include "story/dialog/PointsRouting.h"
#include "support/StoryFixture.h"

#include <set>

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Moves : public StoryFixture {
protected:
    /// Presses on a line, and tells what came of it: the line arrived at, then "finish" for a reported sentence,
    /// "complete" for a reported chapter, the counter raised, and the line saved when the end screen opened.
    std::string Outcome(const std::string& lineId, const std::string& answerId = "") {
        Open(lineId);
        const auto counts = [] {
            return std::array{Player().SentenceCount(), Player().SceneCount(), Player().ChapterCount()};
        };
        // The counters are read after Open and before the press, so the differences below belong
        // to the press alone.
        const auto before = counts();
        // The spy has to be subscribed before the press, since the end screen's signal is fired
        // while the press is handled.
        EndSpy ends;
        // Drops the reports made by opening the line, which would otherwise be taken for the
        // press's own.
        Reports->Take();
        Press(answerId);

        std::string outcome = SavedLine();
        for (const std::string& report : Reports->Take()) {
            outcome += report.starts_with("level_finish") ? " finish"
                       : report.starts_with("complete")   ? " complete"
                                                          : "";
        }
        // The names must stay in the order in which counts() fills its array, since both are read
        // by the same index.
        const std::array names{"sentence", "scene", "chapter"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            // A counter that did not move adds nothing, so "c0s1l0 scene+1" also states that the
            // sentence and chapter counters stood still.
            if (const int raised = counts()[i] - before[i]) {
                outcome += fmt::format(" {}+{}", names[i], raised);
            }
        }
        return outcome + ends.Seen;
    }

    void Route(const std::string& sceneId, std::vector<ActorAccumulator> routes) const {
        SceneAt(sceneId).ActorsPointAccumulator = {true, std::move(routes)};
    }

    void Jump(const std::string& sceneId, const std::string& chapterId) const {
        SceneAt(sceneId).MoveToNextChapter = true;
        SceneAt(sceneId).NextChapter = chapterId;
    }

private:
    struct EndSpy final : Object {
        EndSpy() { MonoDI::Instance->SignalBus().Sub(this, &EndSpy::Note); }
        // The save is read at the moment of the signal. In "c1s0l0 ... end@c0s2l2" the screen thus
        // opened while the finished line was still saved, and the move to c1 came after it.
        void Note(OpenEndOfChapterSignal) { Seen += " end@" + SavedLine(); }
        std::string Seen;
    };
};

TEST_F(Moves, ATapFollowsTheChain) {
    EXPECT_EQ(Outcome("c0s0l0"), "c0s0l1 finish sentence+1");
    // Leaving a scene by its last line raises the scene counter and reports no finished sentence.
    EXPECT_EQ(Outcome("c0s0l2"), "c0s1l0 scene+1");
    EXPECT_EQ(Outcome("c0s2l2"), "c1s0l0 complete chapter+1 end@c0s2l2");
    EXPECT_EQ(Outcome("c1s2l2"), "c2s0l0 complete chapter+1 end@c1s2l2");
    EXPECT_EQ(Outcome("c2s2l2"), "c2s2l2 end@c2s2l2");

    Jump("c0s0", "c1");
    EXPECT_EQ(Outcome("c0s0l2"), "c1s0l0 complete chapter+1 end@c0s0l2");
    // A jump to the last chapter lands on the story's last line, and neither reports a complete
    // chapter nor raises a counter.
    Jump("c0s0", "c2");
    EXPECT_EQ(Outcome("c0s0l2"), "c2s2l2 end@c2s2l2");
}

TEST_F(Moves, AnAnswerLeadsWhereItSays) {
    Answer& answer = AddAnswer("c0s0l0", "a");
    answer.NextSentence = "c0s0l2";
    EXPECT_EQ(Outcome("c0s0l0", "a"), "c0s0l2 finish sentence+1");
    // An id that no answer has leaves the line as it was, with no report.
    EXPECT_EQ(Outcome("c0s0l0", "unknown"), "c0s0l0");

    // The targets outrank one another: a scene beats the sentence set above, and a chapter beats
    // the scene once its id is filled in. With the flag set but the id empty, the scene still
    // decides.
    answer.MoveToNextScene = true;
    answer.NextScene = "c0s2";
    answer.MoveToNextChapter = true;
    EXPECT_EQ(Outcome("c0s0l0", "a"), "c0s2l0 finish scene+1");
    answer.NextChapter = "c1";
    EXPECT_EQ(Outcome("c0s0l0", "a"), "c1s0l0 finish complete chapter+1 end@c0s0l0");
    answer.NextChapter = "c2";
    EXPECT_EQ(Outcome("c0s0l0", "a"), "c2s2l2 finish end@c2s2l2");

    // IsEnd overrides all the targets set above. In c0s0 it moves nothing, whereas in the
    // chapter's last scene, c0s2, it ends the chapter.
    answer.IsEnd = true;
    EXPECT_EQ(Outcome("c0s0l0", "a"), "c0s0l0 finish");
    AddAnswer("c0s2l0", "last").IsEnd = true;
    EXPECT_EQ(Outcome("c0s2l0", "last"), "c1s0l0 finish complete chapter+1 end@c0s2l0");
}

TEST_F(Moves, AnIgnoredSceneIsLeftAtTheFirstTap) {
    SceneAt("c0s0").IsIgnore = true;
    // The rest of the scene is passed over from its first line, and the scene counter does not
    // rise for it.
    EXPECT_EQ(Outcome("c0s0l0"), "c0s1l0 finish");
    EXPECT_EQ(Outcome("c0s0l2"), "c0s1l0");
    Jump("c0s0", "c1");
    EXPECT_EQ(Outcome("c0s0l0"), "c1s0l0 finish end@c0s0l0");
}

TEST_F(Moves, ASkipThatLeadsNowhereEndsTheChapter) {
    SceneAt("c0s2").IsIgnore = true;
    EXPECT_EQ(Outcome("c0s2l0"), "c1s0l0 finish complete chapter+1 end@c0s2l0");
    // An ignored scene is not skipped on arrival: the new chapter still opens at c2s0l0, and the
    // skip waits for the next press.
    SceneAt("c2s0").IsIgnore = true;
    EXPECT_EQ(Outcome("c1s2l2"), "c2s0l0 complete chapter+1 end@c1s2l2");
    SceneAt("c2s2").IsIgnore = true;
    EXPECT_EQ(Outcome("c2s2l0"), "c2s2l2 finish end@c2s2l2");
}

TEST_F(Moves, PointsPickTheRouteAndOnlyItsAwardIsStored) {
    // Kai starts with 1 point and adrian with 0, but adrian's bonus of 1.5 wins the first move.
    // The award listed second, for adrian's route, then brings kai to 1 + 2 = 3, which beats 1.5
    // the next time and leads to c1.
    Route("c0s0", {{"kai", 0, {"c1", "", ""}, true}, {"adrian", 0, {"", "c0s2", ""}, false, 1.5f}});
    SceneAt("c0s0").ActorsPointAccumulator.ExtraPointsOnMove = {{}, {{{"kai", 2}}}};

    EXPECT_EQ(Outcome("c0s0l2"), "c0s2l0 finish");
    // The bonus counts in the comparison but is not written to adrian's points.
    EXPECT_EQ(PointsOf("adrian"), 0);
    EXPECT_EQ(PointsOf("kai"), 3);
    EXPECT_EQ(Outcome("c0s0l2"), "c1s0l0 finish complete chapter+1 end@c0s0l2");
}

TEST_F(Moves, OnlyScoresWithinAHundredthAreDrawnByLot) {
    const auto winners = [this](float bonus) {
        // The last route stays in the scene, so its high score does not count.
        Route("c0s0",
              {{"a", 0, {"", "c0s1", ""}}, {"b", 0, {"", "c0s2", ""}, false, bonus}, {"c", 0, {"", "c0s0", ""}}});
        std::set<std::size_t> seen;
        // Fifty draws are enough for both tied routes to turn up, barring extreme bad luck.
        for (int draw = 0; draw < 50; ++draw) {
            seen.insert(RouteByPoints(SceneAt("c0s0"), {false, {{"c", 99}, {"b", 9}, {"a", 10}}}));
        }
        return seen;
    };
    // Route 1 scores 9 + 0.995 = 9.995 against 10 for route 0, a gap under 0.01, so both can win.
    // With 0.99 the gap is a full hundredth and route 0 wins outright.
    EXPECT_THAT(winners(0.995f), ElementsAre(0, 1));
    EXPECT_THAT(winners(0.99f), ElementsAre(0));
}

TEST_F(Moves, BrokenContentIsLoggedAndMovesNothing) {
    const auto expectRefused = [this](const std::string& lineId, const std::string& named) {
        // An outcome equal to the line itself means that nothing was reported, counted or saved,
        // and no end screen opened.
        EXPECT_EQ(Outcome(lineId), lineId);
        EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr(named)));
    };
    Route("c0s0", {{"narrator", 0, {"", "c0s1", ""}}});
    expectRefused("c0s0l2", "c0s0");
    Route("c0s0", {{"kai", 0, {"", "nowhere", ""}}});
    expectRefused("c0s0l2", "nowhere");
    // A scene is entered through its first line and a chapter through its first scene, so without
    // that mark the move has no place to land. These faults pile up, but each press below meets a
    // different one.
    Line("c0s2l0").IsFirst = false;
    expectRefused("c0s1l2", "c0s2");
    SceneAt("c1s0").IsFirst = false;
    expectRefused("c0s2l2", "c1");
    ChapterAt("c2").IsLast = false;
    expectRefused("c2s2l2", "chapter");
}

TEST_F(Moves, ABrokenAnswerCostsNothingAndAnotherCanBeChosen) {
    Answer& broken = AddAnswer("c0s0l0", "broken");
    broken.AmountDiamodsToOpen = 3;
    // Kai is valid and comes first, so awarding points while walking the list would leave 3
    // instead of 1. The whole answer has to be checked before anything is paid.
    broken.ActorsPointAccumulator.AllData = {{"kai", 2}, {"stranger", 1}};
    AddAnswer("c0s0l0", "sound");
    Open();
    const int gems = Player().HardCurrency();

    TapWhenReady(TextOf("broken"));
    Wait(1);
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("stranger")));
    EXPECT_EQ(Player().HardCurrency(), gems);
    EXPECT_EQ(PointsOf("kai"), 1);

    // The refusal leaves the choice open, so the other answer can still be tapped.
    TapWhenReady(TextOf("sound"));
    Until(TextOf("c0s0l1"));
}

} // namespace

} // namespace dusk
