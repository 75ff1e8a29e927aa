/*
 * Walks a whole story graph, records which features of play it uses, and fails for one that is
 * noted but unused. Constructing the collector does the work: chapters lead to scenes, scenes to
 * lines and lines to answers, and each step adds named flags to one shared map. The test then
 * reads the map and names the unused feature in its failure.
 */
#include "content/StoryIds.h"
#include "content/model/ContentGraph.h"
#include "content/model/StoryFiles.h"
#include "engine/data/AssetLoading.h"
#include "support/EngineFixture.h"

#include <map>

namespace dusk {
namespace {

/// Each thing that a script can ask of play, and whether the story asks for it anywhere.
class Devices {
public:
    explicit Devices(const ContentGraph& story) : _cast(*story.AllActors) {
        for (const Chapter& chapter : story.Chapters()) {
            for (const SceneDialog& scene : chapter.SceneDialogs()) {
                NoteScene(scene, chapter);
            }
        }
    }

    std::map<std::string, bool> Used;

private:
    // Indexing the map creates a false entry on first sight, and the or keeps an earlier true. A
    // feature that is checked but not found thus stays in the map as false, which is what lets the
    // test report it; skipping the call for false would hide it.
    void Note(const std::string& device, bool isUsed) { Used[device] |= isUsed; }

    void NoteScene(const SceneDialog& scene, const Chapter& chapter) {
        const auto& scenes = chapter.SceneDialogs();
        const auto& routing = scene.ActorsPointAccumulator;
        Note("silence", scene.BackgroundMusicId.empty());
        Note("skipped scene", scene.IsIgnore);
        Note("scene to chapter", scene.MoveToNextChapter);
        // IsLast must be tested first, because the last scene has no element at IndexOf + 1. A
        // jump counts only when NextId differs from the scene that follows in order.
        Note("scene to scene", !scene.IsLast && scenes[scenes.IndexOf(scene) + 1].Id != scene.NextId);
        // Candidates count only if the scene routes by points, so data kept in a scene with
        // IsMoveToProgress off proves nothing.
        const auto isRouted = [&](auto predicate) {
            return routing.IsMoveToProgress && std::ranges::any_of(routing.AllData, predicate);
        };
        Note("points to scene", isRouted(std::not_fn(&ActorAccumulator::MoveToNextChapter)));
        Note("points to chapter", isRouted(&ActorAccumulator::MoveToNextChapter));
        Note("routing bonus", isRouted([](const ActorAccumulator& candidate) { return candidate.ExtraPoints != 0; }));
        Note("routing award",
             std::ranges::any_of(routing.ExtraPointsOnMove, [](const auto& award) { return !award.Data.empty(); }));

        const auto& lines = scene.Sentences();
        for (const Sentence& line : lines) {
            Note("line to line", !line.IsLast && lines[lines.IndexOf(line) + 1].Id != line.NextSentence);
            NoteStaging(line);
            NoteFollowUps(line);
            for (const Answer& answer : line.Answers()) {
                NoteAnswer(answer, line);
            }
        }
    }

    void NoteStaging(const Sentence& line) {
        Note("emotion", !line.ActorEmotion.empty() && line.ActorEmotion != "Neutral");
        Note("left", line.ActorPosition == ActorPosition::Left);
        Note("right", line.ActorPosition == ActorPosition::Right);
        Note("centre", line.ActorPosition == ActorPosition::Center);
        Note("fade within a scene", line.IsFade && !line.IsFirst);
        Note("italics", line.IsItalic);
        Note("centred text", line.IsCenter);
        Note("gray", line.IsGrayScale);
        Note("part gray", line.IsPartGrayScale);
        Note("vignette", line.IsVignette);
        Note("red vignette", line.IsVignetteRed);
        Note("accessory", line.AccessoiriesId != 0);
        Note("forced outfit", !line.ForceShowDress.empty());
        Note("forced hair", !line.ForceShowHair.empty());
        Note("sound", !line.ExtraSoundId.empty());
        Note("haptic", line.IsHaptic);
    }

    void NoteFollowUps(const Sentence& line) {
        Note("message", line.IsMessage);
        // A default Sentence supplies the usual length, so the check follows that default if it
        // changes.
        Note("message of its own length", line.IsMessage && line.MessageSeconds != Sentence().MessageSeconds);
        Note("popup", line.IsPopup);
        // One picture shared by both looks does not count.
        Note("popup for each look", line.IsPopup && line.PopupImageAfro && line.PopupImageAfro != line.PopupImage);
        Note("outfit unlocked", !line.UnlockDressIds.empty());
        Note("hair unlocked", !line.UnlockHairIds.empty());
        Note("wardrobe at an outfit", !line.OpenDress.empty());
        Note("wardrobe at hair", !line.OpenHair.empty());
    }

    void NoteAnswer(const Answer& answer, const Sentence& line) {
        Note("paid answer", answer.AmountDiamodsToOpen > 0);
        // An empty NextSentence, or one equal to the line's own, is no branch.
        Note("answer to line", !answer.NextSentence.empty() && answer.NextSentence != line.NextSentence);
        Note("answer to scene", answer.MoveToNextScene);
        Note("answer to chapter", answer.MoveToNextChapter);
        Note("answer that ends", answer.IsEnd);
        for (const ActorAccumulator& points : answer.ActorsPointAccumulator.AllData) {
            // Points name their actor by id, and the actor's flags decide which of the three
            // banner cases applies. With ShowPopup on, IsDirection selects words over an avatar.
            const Actor& actor = _cast.GetActor(points.Id);
            Note("points lost", points.CurrentPoints < 0);
            Note("banner with an avatar", actor.ShowPopup && !actor.IsDirection);
            Note("banner in words", actor.ShowPopup && actor.IsDirection);
            Note("points without a banner", !actor.ShowPopup);
        }
    }

    // Read only during construction; the finished map does not depend on it.
    const AllActors& _cast;
};

using FlagshipTest = EngineFixture;

// The flagship is where each behaviour of play can be seen, so a rewrite must not drop the only use of one.
TEST_F(FlagshipTest, UsesEverythingThatChangesPlay) {
    const Devices devices(*FindAsset<ContentGraph>(GraphConfigName(DefaultStoryId)));
    // With an empty map the loop below would pass without checking a thing.
    ASSERT_FALSE(devices.Used.empty());
    for (const auto& [device, isUsed] : devices.Used) {
        EXPECT_TRUE(isUsed) << device;
    }
}

} // namespace
} // namespace dusk
