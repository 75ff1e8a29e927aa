/*
 * Tests the packing of stories, from YAML scripts and drawn figures to the content graph, the view
 * bundles and the messages for writers. The constructor writes one small story with two chapters,
 * and the tests either inspect what it becomes or break it by one edit at a time. Graph, Pier and
 * View read through the engine and the bundles of the last successful Pack. The line numbers in
 * the messages are part of what is tested, so they depend on the layout of the YAML constants and
 * on edits made earlier in the same test.
 */
#include "content/bundles/AssetBundlePath.h"
#include "content/model/ContentGraph.h"
#include "engine/io/Bundle.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "pack/PackFixture.h"
#include "pack/Packer.h"
#include "pack/support/PackFaults.h"
#include "story/skins/Skin.h"
#include "story/skins/SkinParts.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

#include <regex>

namespace dusk {
namespace {

constexpr const char* StoryFile = "stories/second/story.yaml";
constexpr const char* ChapterFile = "stories/second/one.yaml";

constexpr const char* Story = R"(id: Second
title: {ru: Повесть, en: Tale}
actors:
  ann: {name: {ru: Анна, en: Ann}, looks: {white: ann, afro: ann}}
  bob: {name: {ru: Боб, en: Bob}, figure: ann, side: right, points: {start: 2}}
  narrator: {side: center}
  luck: {name: {ru: Удача, en: Luck}, points: {direction: true}}
outfits:
  coat: {name: &text {ru: т, en: t}, description: *text, status: available}
  gown: {name: *text, description: *text, status: locked, price: 4}
hair:
  short: {name: *text, description: *text, status: available}
chapters: [one, two]
)";

constexpr const char* Heading = R"(subtitle: &text {ru: т, en: t}
description: *text
ending: {header: *text, text1: *text, text2: *text, text3: *text, reward: 5}
scenes:
)";

/// Follows the heading, so it starts at line 5.
constexpr const char* Scenes = R"(  pier:
    environment: lake
    route: [{actor: bob, scene: hall, bonus: 0.5, award: {luck: 1}}, {actor: luck, chapter: two}]
    lines:
      hello: {who: bob, emotion: Happy, ru: Привет, en: Hello, unlock: {outfits: [gown]}}
      choose:
        who: ann
        ru: Ну?
        en: Well?
        answers:
          stay: {ru: Да, en: Yes, price: 3, points: {bob: -1}}
          skip: {ru: Нет, en: No, next: last}
          leave: {ru: Пока, en: Bye, scene: hall}
      stayed: {who: narrator, ru: Тихо, en: Quiet, effects: [gray], message: {ru: Весть, en: News}}
      last: {who: ann, ru: Всё, en: Done}
  hall:
    lines:
      door: {who: ann, ru: Дверь, en: Door, answers: {open: {ru: Открыть, en: Open, end: true}}}
)";

// Gives the labels in which the story's texts are measured. Line holds what is said and Name the
// speaker. A free answer has a box 300 wide and a paid one only 100, so the same words can fit one
// and not the other. The alias *free repeats the whole button, which makes three of them.
constexpr const char* ActorView = R"(
required: [figure, main, named]
rect: {anchor: stretch}
DialogActorView: {left: ., right: ., center: ., leftSentence: ., rightSentence: ., centerSentence: .}
ChapterSkinHandler: {isMainCharacter: "${main}"}
DialogSentenceView: {sentence: Line, actor: Name}
children:
  - ${figure}
  - {name: Line, rect: {anchor: stretch-top, margin: 340, size: [0, 60]}, Label: {size: 40, minSize: 30}}
  - {name: Name, rect: {size: [160, 50]}, Label: {size: 40, minSize: 30}}
  - &free {name: Free, rect: {size: [300, 60]}, Label: {}, DialogButtonView: {text: .}}
  - *free
  - *free
  - {name: Paid, rect: {size: [100, 60]}, Label: {}, DialogButtonViewPaid: {text: .}}
)";

// The box of About is the one in which descriptions of outfits and hair are measured.
constexpr const char* Wardrobe = R"(
required: []
CharacterCosmeticsView: {bigDescription: About}
children:
  - {name: About, rect: {size: [400, 100]}, Label: {size: 40, minSize: 30}}
)";

class StoriesTest : public PackFixture {
protected:
    StoriesTest() {
        Write("art/environments/lake.svg", Svg(4, 4, R"(<rect width="4" height="4"/>)"));
        // The shapes stop one unit inside round numbers. With one pixel added on each side, the
        // face from 121 to 139 is cropped to 120 to 140, which is 20 wide with its centre at 130.
        Write("art/characters/layers/body.svg", Svg(900, 1400, R"(<rect x="101" y="201" width="98" height="298"/>)"));
        Write("art/characters/layers/face.svg", Svg(900, 1400, R"(<rect x="121" y="221" width="18" height="18"/>)"));
        // Lists the gown before the coat, the other way round from the story, so that a test can
        // tell whose order counts. Neutral is not written here, yet the speaker has it besides
        // Happy.
        Write("art/characters/ann.yaml", R"(
outfits: {gown: [body], coat: [body]}
hair: {short: {back: [face], front: [face]}}
emotions: {Happy: [face]}
avatar: [0, 0, 8, 8]
)");
        Write("prefabs/story/common.yaml", "name: Common");
        Write("prefabs/story/environment.yaml", "required: [picture]\nImage: {sprite: '${picture}'}");
        Write("prefabs/story/actor-view.yaml", ActorView);
        Write("prefabs/wardrobe/screen.yaml", Wardrobe);
        Write("stories/index.yaml", "[second]");
        Write(StoryFile, Story);
        Write(ChapterFile, std::string(Heading) + Scenes);
        Write("stories/second/two.yaml", std::string(Heading) + "  end: {lines: {bye: {who: ann, ru: т, en: t}}}");
    }

    // Looked up afresh at each call, because Pack replaces the engine that the asset came from. A
    // reference kept from before a Pack must not be used after it.
    static ContentGraph& Graph() { return *FindAsset<ContentGraph>("stories/second/graph"); }
    static Asset<Prefab> View(const std::string& name) {
        return Bundle::Open(AssetBundlePath::GetClientStreaming("second/" + name)).Load<Prefab>();
    }
    static SceneDialog& Pier() { return Graph().Chapters()[0].SceneDialogs()[0]; }

    /// The hall with these lines before its door, from line 22 on: each a speaker and its Russian and English text.
    static std::string HallSaying(std::initializer_list<std::array<const char*, 3>> lines) {
        std::string yaml = HallLines;
        for (int number = 0; const auto& [who, russian, english] : lines) {
            yaml += fmt::format("\n      said{}: {{who: {}, ru: '{}', en: '{}'}}", number++, who, russian, english);
        }
        return yaml;
    }
    // Ends without a line break; the added lines bring their own in front. It is also the text to
    // look for when the hall is edited.
    static constexpr const char* HallLines = "  hall:\n    lines:";
};

TEST_F(StoriesTest, AScriptBecomesTheRecordsThatPlayFollows) {
    Pack();
    const Chapter& chapter = Graph().Chapters()[0];
    const SceneDialog& hall = chapter.SceneDialogs()[1];
    const ContentList<Sentence>& lines = Pier().Sentences();
    EXPECT_EQ(chapter.EndChapter_amount, 5);
    // The first header shows the title of the story from story.yaml, not the chapter's own
    // subtitle.
    EXPECT_EQ(Graph().FindLanguage("RU")->GetText(chapter.Header1Id), "Повесть");
    EXPECT_EQ(Graph().FindLanguage("EN")->GetText(lines[2].MessageTextId), "News");
    EXPECT_EQ(lines[0].ActorPosition, ActorPosition::Right);
    // The line was written with "who: ann", but the record holds the id of the main actor in place
    // of that name.
    EXPECT_EQ(lines[1].ActorId, MainActorId);
    // The script names the gown, which is second in the story's wardrobe, hence index 1.
    EXPECT_THAT(lines[0].UnlockDressIds, testing::ElementsAre(Graph().CosmeticsConfig->DressItems[1].Id));

    const ContentList<Answer>& answers = lines[1].Answers();
    EXPECT_EQ(Graph().FindLanguage("RU")->GetText(answers[0].Id), "Да");
    EXPECT_EQ(answers[0].AmountDiamodsToOpen, 3);
    EXPECT_EQ(answers[0].ActorsPointAccumulator.AllData.at(0).CurrentPoints, -1);
    EXPECT_FALSE(answers[0].IsEnd);
    // "stay" names no target, so it goes on to the line after the question. "skip" names "last"
    // and passes over "stayed".
    EXPECT_EQ(answers[0].NextSentence, lines[2].Id);
    EXPECT_EQ(answers[1].NextSentence, lines[3].Id);
    EXPECT_TRUE(answers[2].MoveToNextScene);
    EXPECT_EQ(answers[2].NextScene, hall.Id);

    // One entry for each way out of the scene, in the order of the script: bob leads to the hall
    // of this chapter with a bonus of 0.5, luck to the second chapter. The awards are a list that
    // runs beside them, so the second way, which has none, still holds an empty place.
    const ActorsPointAccumulator route{
        true,
        {{"bob", 0, {chapter.Id, hall.Id}, false, 0.5f}, {"luck", 0, {Graph().Chapters()[1].Id}, true}},
        {{{{"luck", 1}}}, {}}};
    EXPECT_EQ(Pier().ActorsPointAccumulator, route);
}

TEST_F(StoriesTest, SavedIdsSurviveAnUpdateAndUnchangedSourcesGiveTheSameBytes) {
    Pack();
    const std::string savedAnswer = Pier().Sentences()[1].Answers()[0].Id;
    // Players' saves hold such ids, so no version of the packer may derive another.
    EXPECT_EQ(savedAnswer, "de0c455d-3d03-5c46-9835-83514b07ff9d");

    const FileSet first = AllPacked();
    // With the output gone, Pack has to write the files again, and their bytes can be compared
    // with the first run.
    std::filesystem::remove_all(Out);
    Pack();
    EXPECT_TRUE(AllPacked() == first);

    // The new line moves the question from index 1 to index 2, and the next edit changes the
    // answer's English text. Its id must depend on neither, while the text found under the id is
    // the new one.
    Edit(ChapterFile, "      hello:", "      new: {who: ann, ru: Новое, en: New}\n      hello:");
    Edit(ChapterFile, "en: Yes", "en: Yep");
    Pack();
    EXPECT_EQ(Pier().Sentences()[2].Answers()[0].Id, savedAnswer);
    EXPECT_EQ(Graph().FindLanguage("EN")->GetText(savedAnswer), "Yep");
}

TEST_F(StoriesTest, AFigureKeepsItsShapeAndOnlyTheHeroineWearsTheWardrobe) {
    Pack();
    const CosmeticsConfig& wardrobe = *Graph().CosmeticsConfig;
    const auto heroine = View("ann-afro")->Build();
    // The search takes in inactive objects, as outfits that are not worn would be missed
    // otherwise.
    const auto outfits = heroine->GetComponentsInChildren<Skin>(Search::IncludeInactive);
    // The next lines index the list, so a wrong size has to end the test here.
    ASSERT_EQ(outfits.size(), 2U);
    // The coat comes first, as in the story's wardrobe, although the figure's own file begins with
    // the gown.
    EXPECT_EQ(outfits[0]->SkinId, wardrobe.DressItems[0].Id);
    EXPECT_EQ(outfits[1]->SkinId, wardrobe.DressItems[1].Id);
    const GameObject& coat = outfits[0]->GetObject();
    EXPECT_EQ(coat.GetComponentInChildren<HairSkin>()->Id, wardrobe.HairItem[0].Id);

    // The face was drawn around (130, 230) of the frame, and is cropped to a pixel beyond what it covers.
    const Transform& face = coat.GetComponentInChildren<EmotionSkin>(Search::IncludeInactive)->GetTransform();
    // The frame is 900 by 1400 with its origin at the top left and y going down. The scene counts
    // from the centre with y going up, so x is 130 - 450 = -320 and y is 700 - 230 = 470.
    EXPECT_EQ(Vec2(face.Position()), Vec2(130 - 450, 700 - 230));
    EXPECT_EQ(face.Size(), Vec2(20, 20));

    const auto other = View("bob")->Build();
    // Bob is drawn from the same figure, which has two outfits and hair. As he is not the heroine,
    // one outfit is left and no hair that could be changed.
    EXPECT_EQ(other->GetComponentsInChildren<Skin>(Search::IncludeInactive).size(), 1U);
    EXPECT_FALSE(other->GetComponentInChildren<HairSkin>(Search::IncludeInactive));
}

TEST_F(StoriesTest, TextsAreMeasuredInTheLabelsThatShowThem) {
    // Thirty narrow letters fit where thirty wide ones do not, so it is the drawn width that
    // counts and not the number of characters. The edit stays in place, and the first fault below
    // replaces these letters.
    Edit(ChapterFile, "Hello", std::string(30, 'i'));
    // "Certainly" fits the button of a free answer. The same word is refused below for "stay",
    // which has a price and so the narrow button.
    Edit(ChapterFile, "en: No", "en: Certainly");
    EXPECT_NO_THROW(Pack());
    ExpectRefused({
        {ChapterFile, std::string(30, 'i'), std::string(30, 'W'), "one.yaml:9: en: does not fit its box"},
        {ChapterFile, "Нет", "Ни за что на свете и никогда", "one.yaml:16: ru: does not fit its box"},
        {ChapterFile, "en: Yes", "en: Certainly", "one.yaml:15: en: does not fit its box"},
        {ChapterFile, "Quiet", "Quiet 静", "one.yaml:18: en: the font lacks the character 静 (U+9759)"},
        {ChapterFile, "Quiet", "Quiet 🙂", "one.yaml:18: en: the font lacks the character 🙂 (U+1F642)"},
        {ChapterFile, "Quiet", "Quiet \xff", "one.yaml:18: the byte 0xff is no UTF-8; save the file as UTF-8"},
        {ChapterFile, "skip: {", "more: {ru: т, en: t}\n          skip: {",
         "one.yaml:18: leave: there are buttons for only 3 answers"},
    });
}

TEST_F(StoriesTest, NamesAndDescriptionsAreMeasuredInTheirBoxes) {
    // Lengths are told in characters, not bytes: the Russian name has 24, though its letters take
    // two bytes each in UTF-8. Names are held against the speaker's box and descriptions against
    // the wardrobe's, and each fault is told at its line in story.yaml.
    ExpectRefused({
        {StoryFile, "ru: Боб", "ru: Бобуслав Длиннофамильный",
         "story.yaml:5: ru: does not fit its box: 24 characters, where there is room for about "},
        {StoryFile, "en: Ann", "en: Annabel Longfellow", "story.yaml:4: en: does not fit its box: 18 characters"},
        {StoryFile, "description: *text, status: locked",
         "description: {ru: т, en: " + std::string(120, 'w') + "}, status: locked",
         "story.yaml:10: en: does not fit its box: 120 characters"},
        {StoryFile, "short: {name: *text, description: *text", "short: {name: *text, description: {ru: 静, en: t}",
         "story.yaml:12: ru: the font lacks the character 静 (U+9759)"},
    });
}

TEST_F(StoriesTest, AnOverflowSaysHowManyCharactersTheBoxHasRoomFor) {
    const std::string word(40, 'W');
    Edit(ChapterFile, "Hello", word);
    std::size_t room = 0;
    // Caught by hand, because the number in the message is needed for the rest of the test.
    try {
        Pack();
        FAIL() << "the line fits";
    } catch (const PackError& failure) {
        std::smatch found;
        const std::string message = failure.what();
        ASSERT_TRUE(
            std::regex_search(message, found, std::regex("40 characters, where there is room for about (\\d+)")))
            << message;
        room = std::stoul(found[1]);
    }
    // Room for none or for the whole word would make the two edits below meaningless, and substr
    // needs no more than the 40 letters there are.
    ASSERT_GT(room, 0U);
    ASSERT_LT(room, word.size());
    // For a word of one repeated letter the estimate has to be exact: one letter more than the
    // told number is refused, and just that number is packed.
    ExpectRefused({{ChapterFile, word, word.substr(0, room + 1), "one.yaml:9: en: does not fit its box"}});
    Edit(ChapterFile, word, word.substr(0, room));
    EXPECT_NO_THROW(Pack());
}

TEST_F(StoriesTest, AFailedCheckLeavesWhatTheGameReadsAsItWas) {
    const auto readByGame = [this] {
        FileSet files = AllPacked();
        // Leaves out the folder in which output may remain that has not passed the checks, so that
        // only what the game would read is compared.
        std::erase_if(files, [](const auto& file) { return file.first.starts_with(UncheckedFolder); });
        return files;
    };
    const Fault tooLong{ChapterFile, "Hello", std::string(30, 'W'), "one.yaml:9: en: does not fit its box"};
    ExpectRefused({tooLong});
    // The first pack failed, so there is nothing yet for the game to read.
    EXPECT_TRUE(readByGame().empty());

    Pack();
    const FileSet good = readByGame();
    // The same fault after a good pack must leave the good files byte for byte. ExpectRefused puts
    // the source back, so "Hello" is there again for the next edit.
    ExpectRefused({tooLong});
    EXPECT_TRUE(readByGame() == good);

    Edit(ChapterFile, "Hello", "Hi");
    Pack();
    EXPECT_EQ(Graph().FindLanguage("EN")->GetText(Pier().Sentences()[0].Id), "Hi");
    // After a pack that passes, the folder of unchecked output is gone.
    EXPECT_FALSE(std::filesystem::exists(Out / UncheckedFolder));
}

TEST_F(StoriesTest, FaultsComeInTheOrderOfTheirFilesAndLines) {
    Edit(ChapterFile, "Тихо", std::string(30, 'W'));
    Edit(ChapterFile, "Hello", std::string(30, 'W'));
    Edit(StoryFile, "ru: Боб", "ru: Бобуслав Длиннофамильный");
    Edit("stories/second/two.yaml", "en: t}}}", "en: " + std::string(30, 'W') + "}}}");
    try {
        Pack();
        FAIL() << "nothing was refused";
    } catch (const PackError& failure) {
        std::vector<std::string> lines;
        boost::split(lines, failure.what(), boost::is_any_of("\n"));
        // The files come by name, and the lines within a file by number: 9 stands before 18, which
        // a comparison as text would turn round. The list also fixes the count, as a fifth line in
        // the message would fail it.
        EXPECT_THAT(lines, testing::ElementsAre(
                               testing::HasSubstr("one.yaml:9: en: "), testing::HasSubstr("one.yaml:18: ru: "),
                               testing::HasSubstr("story.yaml:5: ru: "), testing::HasSubstr("two.yaml:5: en: ")));
    }
}

TEST_F(StoriesTest, AStructureFaultPointsAtTheIndentation) {
    // In the first case "ru" stands deeper than "who: ann" above it, so YAML takes it as more of
    // that text and then meets a colon. In the second, "stayed" has five spaces where its
    // neighbours have six, and belongs to no level.
    ExpectRefused({
        {ChapterFile, "        ru: Ну?", "          ru: Ну?",
         "one.yaml:12: illegal map value; the indentation of this line or the one above is the likely cause"},
        {ChapterFile, "      stayed:", "     stayed:",
         "end of map not found; the indentation of this line or the one above is the likely cause"},
    });
}

TEST_F(StoriesTest, RefusesAStrayQuotationMarkWhereItIsWritten) {
    Edit(ChapterFile, "en: Quiet", "en: He said “quiet”");
    Edit(ChapterFile, "ru: Да", "ru: «Да»");
    EXPECT_NO_THROW(Pack());
    ExpectRefused({
        {ChapterFile, "en: Hello", "en: I read it for the twentieth time.”",
         "one.yaml:9: en: the quotation mark ” has no pair"},
        {ChapterFile, "“quiet”", "“quiet", "one.yaml:18: en: the quotation mark “ has no pair"},
        {ChapterFile, "«Да»", "«Да", "one.yaml:15: ru: the quotation mark « has no pair"},
        {ChapterFile, "ru: Весть", "ru: Весть»", "one.yaml:18: ru: the quotation mark » has no pair"},
        {ChapterFile, "{ru: т, en: t}", "{ru: т, en: “t}", "one.yaml:1: en: the quotation mark “ has no pair"},
        {StoryFile, "en: Ann", "en: Ann”", "story.yaml:4: en: the quotation mark ” has no pair"},
        {ChapterFile, "en: Hello", "en: ‘Hello", "one.yaml:9: en: the quotation mark ‘ has no pair"},
        {ChapterFile, HallLines, HallSaying({{"ann", "«Тук-тук,", "t"}, {"bob", "кто там?»", "t"}}),
         "one.yaml:22: ru: the quotation mark « has no pair"},
        {ChapterFile, HallLines, HallSaying({{"ann", "«Тук-тук,", "t"}, {"bob", "кто там?»", "t"}}),
         "one.yaml:23: ru: the quotation mark » has no pair"},
        {ChapterFile, HallLines, HallSaying({{"ann", "т", "“One,"}, {"ann", "т", "“two,"}, {"bob", "т", "t"}}),
         "one.yaml:23: en: the quotation mark “ has no pair"},
        {ChapterFile, HallLines, HallSaying({{"ann", "«Раз»", "t"}, {"ann", "два»", "t"}}),
         "one.yaml:23: ru: the quotation mark » has no pair"},
        {ChapterFile, HallLines, HallSaying({{"ann", "«Раз,", "t"}, {"ann", "два,", "t"}}),
         "one.yaml:22: ru: the quotation mark « has no pair"},
    });

    // A quotation may run on into the same speaker's next lines, and straight marks are never paired.
    ExpectPacked({
        {ChapterFile, HallLines, HallSaying({{"ann", "«Тук-тук,", "t"}, {"ann", "кто там?»", "t"}})},
        {ChapterFile, HallLines, HallSaying({{"ann", "«Раз,", "t"}, {"ann", "два,", "t"}, {"ann", "три»", "t"}})},
        {ChapterFile, HallLines, HallSaying({{"ann", "«Раз,", "t"}, {"ann", "«два»", "t"}})},
        {ChapterFile, HallLines, HallSaying({{"ann", "т", "“One,"}, {"ann", "т", "“two,"}, {"ann", "т", "“three.”"}})},
        {ChapterFile, HallLines, HallSaying({{"ann", "«Он сказал: „Жди", "t"}, {"ann", "меня“. Вот и всё»", "t"}})},
        {ChapterFile, HallLines, HallSaying({{"ann", "т", "\"I thought—\" she began."}})},
        {ChapterFile, HallLines, HallSaying({{"ann", "т", "\"But you said –\" \"I know.\""}})},
        {ChapterFile, HallLines,
         HallSaying({{"ann", "т", "He said (\"yes\")."}, {"ann", "т", "A list [\"one\", \"two\"]."}})},
        {ChapterFile, HallLines, HallSaying({{"ann", "—\"Да\", — сказал он.", "t"}})},
        {ChapterFile, HallLines, HallSaying({{"ann", "т", "I read it again.\""}})},
        {ChapterFile, HallLines, HallSaying({{"ann", "т", "It is 12\" wide; he is 5''11\"."}})},
    });
}

TEST_F(StoriesTest, AWritingSlipIsToldAtTheLineWhereItBegins) {
    // Quotation marks, escapes and colons where they are right, and a quoted text that runs on to a second line.
    Edit(ChapterFile, "en: Hello", R"(en: "Hello: \"you\"")");
    // Inside single quotes a doubled quote stands for one, so this text is closed properly.
    Edit(ChapterFile, "ru: Нет", "ru: 'Нет, ''нет'''");
    Edit(ChapterFile, "en: Done", R"(en: "Done")");
    // The comment holds an apostrophe and a quotation mark that never closes. Neither may count as
    // the start of a quoted text.
    Edit(ChapterFile, "  hall:", R"(  hall:  # the hall's "door)");
    Edit(ChapterFile, "ru: Дверь", "ru: \"Дверь,\n        да\"");
    EXPECT_NO_THROW(Pack());
    // A quoted text goes on over lines indented more than its first, whatever they begin with.
    ExpectPacked({
        {ChapterFile, "en: Well?", "en: \"It says:\n          Warning: ice\""},
        {ChapterFile, "en: Well?", "en: \"Take:\n          - an oar,\n          - a rope\""},
        {ChapterFile, "en: Well?", "en: \"Well,\n          well?\n          \""},
        {ChapterFile, "en: Door", "en: \"Door\n          - shut\""},
    });

    const std::string unclosed = R"(the " opened on this line is not closed)";
    const std::string notIndented = "; if the text goes on, indent its next lines more than its key";
    const std::string noColon = "a key without its colon";
    const std::string colon = "a colon followed by a space in a text without quotation marks";
    // A quoted text whose next line is indented no more than its key is refused even when the mark
    // does close later. The remaining cases are a missing colon, a colon too many, a mark inside a
    // text quoted with the same mark, and tabs, each told at the line where the slip was made.
    ExpectRefused({
        {ChapterFile, "ru: Ну?", R"(ru: "Ну?)",
         "one.yaml:12: " + unclosed + notIndented + " (end of map not found at line 19)"},
        {ChapterFile, "en: Well?", R"(en: "Well?)", "one.yaml:13: " + unclosed},
        {ChapterFile, "ru: Да,", R"(ru: "Да,)", "one.yaml:15: " + unclosed},
        {ChapterFile, "en: Yes", R"(en: "Yes, en: "Yes")", "one.yaml:15: " + unclosed},
        {ChapterFile, "ru: Всё", "ru: 'Всё", "one.yaml:19: the ' opened on this line is not closed"},
        {StoryFile, "id: Second", R"(id: "Second)", "story.yaml:1: " + unclosed},
        {ChapterFile, "ru: Ну?\n        en: Well?", "ru: \"Ну?\n        en: Well?\"",
         "one.yaml:12: " + unclosed + notIndented},
        {ChapterFile, "en: Well?", "en: \"Well?\n        Warning: thin ice.\"",
         "one.yaml:13: " + unclosed + notIndented},
        {ChapterFile, "        who: ann", "        who ann", "one.yaml:11: " + noColon},
        {ChapterFile, "en: Well?", "en Well?", "one.yaml:13: " + noColon},
        {ChapterFile, "ru: Всё", "ru Всё", "one.yaml:19: ru Всё: " + noColon},
        {StoryFile, "chapters: [one", "chapters [one", "story.yaml:13: " + noColon},
        {ChapterFile, "en: Well?", "en: Well: what?", "one.yaml:13: " + colon},
        {ChapterFile, "en: Yes,", "en: Yes: sir,", "one.yaml:15: " + colon},
        {ChapterFile, "en: Well?", "en: Listen:", "one.yaml:13: " + colon},
        {ChapterFile, R"(en: "Done")", R"(en: "He said "done" twice")",
         R"(one.yaml:19: a " inside the text in quotation marks ends it early; write it as \")"},
        {ChapterFile, "en: Door", "en: 'It's a door'",
         "one.yaml:23: a ' inside the text in quotation marks ends it early; write it as ''"},
        {ChapterFile, "        who: ann", "\twho: ann", "one.yaml:11: a tab in the indentation; indent with spaces"},
        {ChapterFile, "        en: Well?", "    \t    en: Well?", "one.yaml:13: a tab in the indentation"},
    });
}

TEST_F(StoriesTest, WhatYamlReadsAsTheWriterMeantItPacks) {
    // These come close to the slips refused in the tests around, and yet are sound YAML. A
    // quotation mark in the middle of an unquoted text opens nothing, a comment on its own line
    // cuts no text, and a value within braces may go on in the next line.
    ExpectPacked({
        {StoryFile, "id: Second", "---\nid: Second"},
        {StoryFile, "id: Second", "%YAML 1.2\n---\nid: Second"},
        {ChapterFile, "en: Well?", "en:\n          \"Well,\n          well?\""},
        {ChapterFile, "en: Well?", "en: Well,\n          well?"},
        {ChapterFile, "en: Well?", "en: He said\n          \"no, and\n          left"},
        {ChapterFile, "en: Well?", "en: Well?\n          # a note"},
        {ChapterFile, "ru: Привет, en: Hello", "ru: Привет,\n        en: \"Hello\n        there\""},
        {ChapterFile, "ru: Привет, en: Hello", "ru: Привет, en: \"Hello\n        there\""},
    });
}

TEST_F(StoriesTest, AShownTextIsNeverCutShortInSilence) {
    // YAML would read "Room #12 was empty." as "Room" and report nothing, so the packer has to
    // notice it by itself.
    const std::string comment = "a # at the start of a line or after a space begins a comment, which cuts this text "
                                "short; put the text in quotation marks, and a comment on a line of its own";
    const auto begins = [](const std::string& start) {
        return "a text beginning with \"" + start + "\" must be in quotation marks";
    };
    // An unquoted text cannot go on after a comment, so the fourth case is already an error in
    // YAML and is told without the key "en". "!Stop it" and "&Co did it" would parse, but as a tag
    // or an anchor followed by the rest, and the first word would vanish. The other starting marks
    // have a meaning of their own in YAML and cannot begin a plain text.
    ExpectRefused({
        {ChapterFile, "en: Well?", "en: Room #12 was empty.", "one.yaml:13: en: " + comment},
        {ChapterFile, "en: Well?", "en: Room\n          #12 was empty.", "one.yaml:13: en: " + comment},
        {ChapterFile, "en: Well?", "en: #12 was empty.", "one.yaml:13: en: " + comment},
        {ChapterFile, "en: Well?", "en: Room\n          #12 was empty,\n          and so was #13.",
         "one.yaml:13: " + comment},
        {ChapterFile, "ru: Ну?", "ru: - Ты куда? - спросила она.", "one.yaml:12: " + begins("- ")},
        {ChapterFile, "ru: Ну?", "ru: [Шёпотом] Ну?", "one.yaml:12: " + begins("[")},
        {ChapterFile, "ru: Ну?", "ru: *вздох* Ну?", "one.yaml:12: " + begins("*")},
        {ChapterFile, "en: Well?", "en: @kai well?", "one.yaml:13: " + begins("@")},
        {ChapterFile, "en: Well?", "en: `Well`?", "one.yaml:13: " + begins("`")},
        {ChapterFile, "en: Well?", "en: %50 off?", "one.yaml:13: " + begins("%")},
        {ChapterFile, "en: Well?", "en: ? Well", "one.yaml:13: " + begins("? ")},
        {ChapterFile, "ru: Привет", "ru: - Привет", "one.yaml:9: " + begins("- ")},
        {ChapterFile, "ru: Привет", "ru: [Шёпотом] Привет", "one.yaml:9: " + begins("[")},
        {ChapterFile, "en: Hello", "en: @kai hello", "one.yaml:9: " + begins("@")},
        {ChapterFile, "en: Well?", "en: !Stop it", "one.yaml:13: en: " + begins("!") + ", or its first word"},
        {ChapterFile, "en: Well?", "en: &Co did it", "one.yaml:13: en: " + begins("&") + ", or its first word"},
        {StoryFile, "en: Tale", "en: &Co tales", "story.yaml:2: en: " + begins("&")},
    });
}

TEST_F(StoriesTest, AParserFaultIsToldByItsCause) {
    const std::string noSpace = "a colon without the space after it";
    // The first two bytes cannot stand alone in UTF-8. Without the space after its colon,
    // "who:bob" is a single word to YAML and not a key with a value. Within braces a comma ends an
    // unquoted text, so "конечно" would become a key of its own. An unclosed bracket is told where
    // it was opened, like a quotation mark.
    ExpectRefused({
        {ChapterFile, "en: Well?", "en: I don\x92t", "one.yaml:13: the byte 0x92 is no UTF-8"},
        {StoryFile, "en: Tale", "en: Cit\xe9", "story.yaml:2: the byte 0xe9 is no UTF-8"},
        {ChapterFile, "        en: Well?", "        en:\"Well?\"", "one.yaml:13: " + noSpace},
        {ChapterFile, "        who: ann", "        who:ann", "one.yaml:11: " + noSpace},
        {ChapterFile, "who: bob", "who:bob", "one.yaml:9: who:bob: " + noSpace},
        {ChapterFile, "points: {bob: -1}}", "points: {bob: -1}",
         "one.yaml:15: the { opened on this line is not closed; close it with }"},
        {ChapterFile, "effects: [gray]", "effects: [gray", "one.yaml:18: the [ opened on this line is not closed"},
        {StoryFile, "[one, two]", "[one, two", "story.yaml:13: the [ opened on this line is not closed"},
        {ChapterFile, "chapter: two}]", "chapter: two}", "one.yaml:7: the [ opened on this line is not closed"},
        {ChapterFile, "ru: Да,", "ru: Да, конечно,",
         "one.yaml:15: конечно: a comma in a text without quotation marks ends the text there"},
    });
}

TEST_F(StoriesTest, EveryTextThatTheGameShowsIsLookedUpInTheFonts) {
    const std::string lacks = "the font \"serif\" lacks the character ";
    // Here the message names the font, unlike the one for a line that is measured in a label. The
    // title, the description, the ending and the message are looked up even though no label is
    // measured for them here.
    ExpectRefused({
        {StoryFile, "en: Tale", "en: Tale 🙂", "story.yaml:2: en: " + lacks + "🙂 (U+1F642)"},
        {ChapterFile, "description: *text", "description: {ru: т, en: 静}", "one.yaml:2: en: " + lacks + "静"},
        {ChapterFile, "{header: *text", "{header: {ru: 静, en: t}", "one.yaml:3: ru: " + lacks + "静"},
        {ChapterFile, "en: News", "en: News 静", "one.yaml:18: en: " + lacks + "静"},
    });
}

TEST_F(StoriesTest, NamesTheFileAndTheLineOfABrokenLink) {
    // Links have to lead somewhere and the story has to be able to end. With "next: door" the only
    // answer leads back to its own question, so no end can be reached. With "next: last" on
    // "stay", both answers within the scene pass over "stayed", and nothing leads to that line.
    // "hello" used twice is told at the second place.
    ExpectRefused({
        {ChapterFile, "next: last", "next: lost", "one.yaml:16: next: there is no line \"lost\""},
        {ChapterFile, "Bye, scene: hall", "Bye, scene: hell", "one.yaml:17: scene: there is no scene \"hell\""},
        {ChapterFile, "chapter: two", "chapter: ten", "one.yaml:7: chapter: there is no chapter \"ten\""},
        {ChapterFile, "next: last", "next: last, end: true", "one.yaml:16: end: cannot go together with \"next\""},
        {ChapterFile, "next: last", "end: true", "one.yaml:16: end: dead end"},
        {ChapterFile, ", end: true", "", "one.yaml:22: open: dead end"},
        {ChapterFile, "end: true", "next: door", "one.yaml:22: door: dead end"},
        {ChapterFile, "price: 3", "next: last", "one.yaml:18: stayed: nothing leads to this line"},
        {ChapterFile, "en: Done", "en: Done, next: hello", "one.yaml:19: next: a scene's last line always ends"},
        {ChapterFile, "  hall:", "  hall:\n    next: pier", "one.yaml:21: next: a chapter's last scene always ends"},
        {ChapterFile, "actor: bob", "actor: narrator", "one.yaml:7: \"narrator\" collects no points"},
        {ChapterFile, "scene: hall, bonus", "scene: pier, bonus", "one.yaml:7: a route cannot lead to its own scene"},
        {ChapterFile, "stayed:", "hello:", "one.yaml:18: \"hello\" occurs twice"},
        {StoryFile, "[one, two]", "[one, two, three]", "story.yaml:13: there is no file three.yaml"},
    });
}

TEST_F(StoriesTest, NamesTheFileAndTheLineOfWhatIsUnknownOrMissing) {
    // The list of emotions in the message includes Neutral, which the figure's file does not
    // write. A message may have 90 characters, so 91 is the first length that is refused. Renaming
    // the gown in the story alone is a fault too, as every outfit of the wardrobe must be drawn
    // for the heroine.
    ExpectRefused({
        {ChapterFile, "who: bob", "who: rob", "one.yaml:9: who: there is no actor \"rob\""},
        {ChapterFile, "Happy", "Smug",
         "one.yaml:9: emotion: the speaker has no emotion \"Smug\"; it has Neutral, Happy"},
        {ChapterFile, "emotion: Happy", "accessory: 1", "one.yaml:9: accessory: the speaker has no accessory 1"},
        {ChapterFile, "emotion:", "mood:", "one.yaml:9: mood: unknown key"},
        {ChapterFile, "[gown]", "[cape]", "one.yaml:9: there is no outfit \"cape\""},
        {ChapterFile, "lake", "sea", "one.yaml:6: environment: there is no environment \"sea\""},
        {ChapterFile, "effects: [gray]", "sound: bang", "one.yaml:18: sound: there is no sound \"bang\""},
        {ChapterFile, "[gray]", "[grey]", "one.yaml:18: expected one of gray, part-gray"},
        {ChapterFile, "message: {", "popup: {image: map, ", "one.yaml:18: image: there is no picture \"popups/map\""},
        {ChapterFile, ", en: Hello", "", "one.yaml:9: hello: \"en\" is missing"},
        {ChapterFile, "en: Well?", "en:", "one.yaml:13: en: expected a text"},
        {ChapterFile, "News", std::string(91, 'n'), "one.yaml:18: en: 91 characters, where there is room for 90"},
        {ChapterFile, "price: 3", "price: -3", "one.yaml:15: price: must not be negative"},
        {StoryFile, "figure: ann", "figure: bob", "story.yaml:5: figure: there is no figure \"bob\""},
        {StoryFile, "gown:", "cape:", "story.yaml:10: cape: a figure of the heroine lacks this"},
        {StoryFile, "Second", "Eighth", "story.yaml:1: id: expected one of"},
    });

    // An actor's view and an environment are both opened by the story and their name, so the two
    // would claim one bundle, second/lake. The edit renames the actor in story.yaml for good, and
    // the fault then makes the line on 18 use it.
    Edit(StoryFile, "narrator:", "lake:");
    ExpectRefused({{ChapterFile, "who: narrator", "who: lake",
                    "one.yaml:18: who: the actor \"lake\" has the name of the environment at " +
                        (Assets / ChapterFile).string() + ":6, and a story's"}});
}

} // namespace
} // namespace dusk
