/*
 * Checks lookup and editing in a story graph, where chapters hold scenes, scenes hold sentences
 * and sentences hold answers. Records have a place in their list and are also linked by ids and by
 * first and last flags, and the two orders can differ. Chain follows the links, so tests can
 * compare them with the list. The texts live apart in a Language, and copying or deleting records
 * must carry them along.
 */
#include "content/model/ContentDataUtils.h"
#include "support/SampleStory.h"

#include <gmock/gmock.h>

namespace dusk {
namespace {

using testing::ElementsAre;

/// The ids in the order that play would meet them, checking each way back on the way.
template <class T>
std::vector<std::string> Chain(const ContentList<T>& list) {
    std::vector<std::string> ids;
    // The walk starts at the flagged record, wherever it stands in the list, and goes on by id.
    // The bound of 100 ends it when the links run in a circle, and the caller's comparison then
    // fails.
    for (Ref<T> record = FindFlaggedFirst(list); ids.size() < 100; record = list.Find(record->Next())) {
        if (!ids.empty()) {
            EXPECT_EQ(record->Previous(), ids.back());
        }
        ids.push_back(record->Id);
        // The last record's Next is never followed.
        if (record->IsLast) {
            break;
        }
    }
    return ids;
}

class ContentGraphTest : public testing::Test {
protected:
    // Declared first, because the references below are bound to what it holds. A test that
    // replaces Story must not use them afterwards.
    std::shared_ptr<ContentGraph> Story = MakeSampleStory();
    Language& Words = *Story->GetEditorDefaultLanguage();
    Chapter& First = Story->Chapters()[0];
    SceneDialog& Scene = First.SceneDialogs()[0];
};

TEST_F(ContentGraphTest, UnknownIdsFallBackByListOrderForChaptersAndByFlagBelow) {
    // These three moves change places in the lists but not the flags or links, so the two ways of
    // falling back give different answers.
    Story->Chapters().Swap(0, 1);
    First.MoveDown(Scene);
    Scene.MoveDown(Scene.Sentences()[0]);

    // Ids are compared with their case, so "C0" is unknown and the chapter now first in the list
    // is returned.
    EXPECT_EQ(Story->FindChapter("C0")->Id, "c1");
    EXPECT_EQ(First.FindSceneDialog("")->Id, "c0s0");
    EXPECT_EQ(Scene.FindSentence("gone", "1")->Id, "c0s0l0");
    // Answers have no fallback: an unknown id gives an empty Ref.
    EXPECT_FALSE(Scene.GetFirst()->FindAnswer(""));
    EXPECT_THAT(Chain(First.SceneDialogs()), ElementsAre("c0s0", "c0s1"));
}

TEST_F(ContentGraphTest, EmptyLevelsAreFilledOnceOrEndInAnException) {
    ContentGraph blank;
    // Looking up a chapter in an empty graph makes one. The second lookup, though under another
    // id, must find that same chapter and not add a second.
    const Ref<Chapter> made = blank.FindChapter("any");
    EXPECT_EQ(blank.FindChapter("other"), made);
    EXPECT_EQ(blank.Chapters().Count(), 1);
    // An empty scene list is not filled in this way, and asking on ends in an exception.
    EXPECT_ANY_THROW(made->FindSceneDialog("any")->GetFirst());
    EXPECT_ANY_THROW(made->SceneDialogs().Back());
    EXPECT_ANY_THROW(blank.AllActors->GetActor("1"));

    SceneDialog& scene = made->AddNewScene();
    // A scene without sentences gets one on lookup. It is both ends of its chain, and the second
    // argument becomes its speaker.
    const Ref<Sentence> line = scene.FindSentence("any", "1");
    EXPECT_TRUE(line->IsFirst && line->IsLast && line->IsFade);
    EXPECT_EQ(line->ActorId, "1");
    EXPECT_EQ(scene.FindSentence("any", "1"), line);
}

TEST_F(ContentGraphTest, ALongListFindsItsFirstMatchAlsoAfterEdits) {
    Story = MakeSampleStory(1, 1, 100);
    ContentList<Sentence>& lines = Story->Chapters()[0].SceneDialogs()[0].Sentences();
    // The id is changed on the record itself, without a call to the list, so a lookup must not
    // trust positions it may have remembered. Records 40 and 70 now share an id, and the earlier
    // one counts.
    lines[70].Id = "c0s0l40";
    EXPECT_EQ(lines.IndexOf("c0s0l40"), 40);
    lines[10].Id = "c0s0l60";
    EXPECT_EQ(lines.IndexOf("c0s0l60"), 10) << "an earlier record given a later one's id comes first";
    EXPECT_EQ(lines.Find("c0s0l60").Get(), &lines[10]);

    lines[50].Id = "renamed";
    EXPECT_EQ(lines.IndexOf("c0s0l50"), -1);
    EXPECT_EQ(lines.IndexOf("renamed"), 50);

    // This Ref does not keep the sentence alive; it turns empty once the list lets go of it.
    const Ref<Sentence> removed = &lines[40];
    lines.RemoveAt(40);
    EXPECT_FALSE(removed);
    // Record 70, which was given this id above, has moved up to 69 with the removal of record 40.
    EXPECT_EQ(lines.IndexOf("c0s0l40"), 69);
    EXPECT_EQ(lines.IndexOf("c0s0l99"), 98);
}

TEST_F(ContentGraphTest, InsertingAndDeletingKeepTheChainWhole) {
    ContentList<Sentence>& lines = Scene.Sentences();
    // The ids are copied as strings because the sentence behind the second one is deleted further
    // down.
    const std::string middle = Scene.AddNewSentenceBetween(&lines[0], &lines[1]).Id;
    // With no sentence to follow, the new one goes to the end and takes over the last flag.
    const std::string end = Scene.AddNewSentenceBetween(&lines.Back(), nullptr).Id;
    EXPECT_THAT(Chain(lines), ElementsAre("c0s0l0", middle, "c0s0l1", "c0s0l2", end));

    // Moving the first sentence up or the last one down changes nothing.
    Scene.MoveUp(lines.Front());
    Scene.MoveDown(lines.Back());
    // Going from the back keeps the remaining positions valid. Of l0, middle, l1, l2 and end, this
    // removes end, l1 and l0.
    for (const int position : {4, 2, 0}) {
        Scene.DeleteSentence(Words, lines[position]);
    }
    // Deleting a sentence that is not in the list leaves the list as it is.
    ContentDataUtils::DeleteContent(lines, Sentence());
    EXPECT_THAT(Chain(lines), ElementsAre(middle, "c0s0l2"));
    // The texts of a deleted sentence go with it, those of its answers included.
    EXPECT_FALSE(Words.HasText("c0s0l0") || Words.HasText("c0s0-paid"));
    EXPECT_TRUE(Words.HasText("c0s0l2"));
}

TEST_F(ContentGraphTest, ASentenceMovesToAnotherSceneWithItsLinksAsTheyWere) {
    SceneDialog& other = First.SceneDialogs()[1];
    // The shared pointer keeps the sentence alive between leaving one scene and entering the
    // other.
    const std::vector moving = {Scene.Sentences().Share(1)};
    Scene.RemoveFromList(moving);
    // Removing it a second time has no effect: two of the three sentences stay.
    Scene.RemoveFromList(moving);
    other.InsertSentence(moving);

    EXPECT_EQ(Scene.Sentences().Count(), 2);
    // Neither scene has its links mended. The sentence before the gap still names the one that
    // left, and that one still names its old successor.
    EXPECT_EQ(Scene.Sentences().Front().NextSentence, "c0s0l1");
    EXPECT_EQ(other.Sentences().Back().NextSentence, "c0s0l2");
}

TEST_F(ContentGraphTest, ADuplicatedSceneIsChainedInAndLinksToItself) {
    Sentence& source = Scene.Sentences()[0];
    // The copy must keep the popup but drop the haptic flag, and likewise the accumulator's
    // IsMoveToProgress.
    source.IsHaptic = source.IsPopup = true;
    // This link stays inside the scene, so in the copy it must point at the copy's own third
    // sentence and not at c0s0l2.
    source.Answers()[1].NextSentence = "c0s0l2";
    Words.UpdateText(source.PopupTextId, "popup");
    Scene.ActorsPointAccumulator.IsMoveToProgress = true;

    const SceneDialog& copy = First.DuplicateScene(Scene, &Scene, &First.SceneDialogs()[1], Words);

    EXPECT_THAT(Chain(First.SceneDialogs()), ElementsAre("c0s0", copy.Id, "c0s1"));
    EXPECT_FALSE(copy.IsFirst || copy.ActorsPointAccumulator.IsMoveToProgress);
    const std::vector<std::string> lines = Chain(copy.Sentences());
    ASSERT_EQ(lines.size(), 3);
    // Copied sentences get new ids, under which the old texts are stored again.
    EXPECT_FALSE(Scene.Sentences().Find(lines[1]));
    EXPECT_EQ(Words.GetText(lines[1]), "RU c0s0l1");

    const Sentence& opening = copy.Sentences()[0];
    EXPECT_TRUE(opening.IsPopup && !opening.IsHaptic);
    EXPECT_EQ(Words.GetText(opening.PopupTextId), "popup");
    EXPECT_EQ(opening.Answers()[1].NextSentence, lines[2]);
    EXPECT_EQ(opening.Answers()[1].AmountDiamodsToOpen, 3);
    EXPECT_EQ(Words.GetText(opening.Answers()[1].Id), "RU c0s0-paid");
    // The pair says whether a scene name occurs twice, and which one.
    EXPECT_EQ(First.HasDuplicateNamesOfScenes(), std::pair(true, std::string("New Scene")));
}

TEST_F(ContentGraphTest, ChaptersAreCopiedAndDeletedWithTheirTexts) {
    First.Header1Id = "heading";
    Words.UpdateText("heading", "One");
    const Chapter& copy = Story->InsertNewChapter(First, Words);
    // The copy stands right after its source in the list, yet the links still run from c0 straight
    // to c1, as the chain below shows.
    EXPECT_EQ(Story->Chapters().IndexOf(copy), 1);
    EXPECT_EQ(Words.GetText(copy.Header1Id), "One");
    EXPECT_TRUE(Words.HasText(copy.DescriptionId));
    EXPECT_THAT(Chain(Story->Chapters()), ElementsAre("c0", "c1"));

    Story->DeleteChapter(Words, First);
    // The deletion reaches down through all levels: the chapter's heading, a sentence and an
    // answer of its second scene. The other chapter's texts stay.
    EXPECT_FALSE(Words.HasText("heading") || Words.HasText("c0s1l2") || Words.HasText("c0s1-free"));
    EXPECT_TRUE(Words.HasText("c1s0l0"));
}

TEST_F(ContentGraphTest, AnAnswerCanBeRemovedByItsOwnId) {
    Sentence& line = Scene.Sentences()[0];
    // The id comes straight from the answer that is going, so a RemoveAnswer that takes it by
    // reference must not read it once that answer is destroyed.
    line.RemoveAnswer(Words, line.Answers()[0].Id);
    EXPECT_EQ(line.Answers().Count(), 1);
    EXPECT_FALSE(Words.HasText("c0s0-free"));
}

TEST_F(ContentGraphTest, AChapterIsValidOnlyWithKnownSpeakers) {
    EXPECT_TRUE(First.IsValidChapter(*Story->AllActors));
    // Being listed among the actors does not make "-1" a valid speaker. "stranger" is refused
    // because it is not listed.
    Story->AllActors->Actors.push_back({.Id = "-1"});
    for (const char* speaker : {"-1", "stranger"}) {
        First.SceneDialogs()[1].Sentences()[2].ActorId = speaker;
        EXPECT_FALSE(First.IsValidChapter(*Story->AllActors)) << speaker;
    }
}

} // namespace
} // namespace dusk
