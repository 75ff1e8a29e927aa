/*
 * Compiles each chapter script of a story draft into a chapter of its graph. For scenes, and then
 * for the lines of each, all records are created first and their fields and links filled in
 * afterwards, so a link may lead forwards. Faults go to the draft's collector at the level of a
 * text block, a scene or a line, so later parts are still compiled. The flow of a chapter is
 * followed only if its scenes and lines compiled without a fault.
 */
#include "pack/stories/ChapterCompiler.h"

#include "pack/stories/ChapterFlow.h"
#include "pack/stories/LineCompiler.h"
#include "pack/stories/QuotationMarks.h"
#include "pack/support/PackFaults.h"

namespace dusk {
namespace {

/// In characters: what the story card and the end-of-chapter screen have room for.
constexpr std::size_t MaxTitle = 34;
// The limits are passed to the draft with each text, and apply to both languages of it.
constexpr std::size_t MaxDescription = 150;
constexpr std::size_t MaxEndingHeader = 28;
constexpr std::size_t MaxEndingText = 90;

class ChapterCompiler {
public:
    ChapterCompiler(const YamlNode& script, Chapter& chapter, StoryDraft& story)
        : _script(script), _chapter(chapter), _story(story), _scenes("scene", chapter.Id, script["scenes"]) {}

    void Compile() {
        _script.AllowOnly({"subtitle", "description", "released", "ending", "scenes"});
        // A fault in the texts does not clear `_isWhole`, as texts have no bearing on the links.
        _story.Faults.Try([&] { ReadTexts(); });
        _chapter.IsAvailable = _script.BoolOr("released", true);

        // Adding a record links it to the one before, so the script's own links are laid once all are there.
        const std::vector<YamlNode>& scenes = _script["scenes"].Entries();
        for (const YamlNode& scene : scenes) {
            _chapter.AddNewScene(_scenes.IdOf(scene.Key())).Name = scene.Key();
        }
        // Stops this chapter before anything looks at its first scene.
        if (scenes.empty()) {
            _script["scenes"].Fail("a chapter needs a scene");
        }
        for (int position = 0; const YamlNode& node : scenes) {
            // Scenes were added in the order of the entries, so the position pairs each node with
            // its record.
            SceneDialog& scene = _chapter.SceneDialogs()[position++];
            // Two separate tries: a bad exit or environment does not keep the scene's lines from
            // being compiled.
            Try([&] { ReadScene(node, scene); });
            Try([&] { ReadLines(node["lines"], scene); });
        }
        if (_isWhole) {
            CheckChapterFlow(_chapter, _script["scenes"]);
        }
    }

private:
    // The work stands left of `&&` on purpose. The other way round, the first fault would
    // short-circuit the rest and later scenes and lines would not be compiled at all.
    void Try(const std::function<void()>& work) { _isWhole = _story.Faults.Try(work) && _isWhole; }

    std::string AddText(const YamlNode& text, std::size_t maxCharacters) {
        text.AllowOnly({"ru", "en"});
        return _story.AddText(_chapter.Id, text, maxCharacters);
    }

    // The title comes from the story's script and is the same for all chapters; the rest comes
    // from the chapter's own. The first fault ends the reading of these texts.
    void ReadTexts() {
        _chapter.Header1Id = AddText(_story.Script["title"], MaxTitle);
        _chapter.Header2Id = AddText(_script["subtitle"], MaxTitle);
        _chapter.DescriptionId = AddText(_script["description"], MaxDescription);
        const YamlNode& ending = _script["ending"];
        ending.AllowOnly({"header", "text1", "text2", "text3", "reward"});
        _chapter.EndChapter_header = AddText(ending["header"], MaxEndingHeader);
        _chapter.EndChapter_text1 = AddText(ending["text1"], MaxEndingText);
        _chapter.EndChapter_text2 = AddText(ending["text2"], MaxEndingText);
        _chapter.EndChapter_text3 = AddText(ending["text3"], MaxEndingText);
        // Without `reward` the chapter keeps the amount it was created with.
        _chapter.EndChapter_amount = ending.CountOr("reward", _chapter.EndChapter_amount);
    }

    void ReadScene(const YamlNode& node, SceneDialog& scene) {
        node.AllowOnly({"environment", "music", "skip", "next", "nextChapter", "route", "lines"});
        if (const YamlNode* environment = node.Find("environment")) {
            scene.EnvironmentPrefabId = _story.Want(BundleKind::Environment, *environment);
        }
        // A missing `music` and the word "none" mean the same: no track is asked for and the id is
        // left alone.
        if (node.TextOr("music", "none") != "none") {
            scene.BackgroundMusicId = _story.Want(BundleKind::Music, node["music"]);
        }
        scene.IsIgnore = node.BoolOr("skip", false);
        // `IsFirst` and `IsLast` are meaningful here because all scenes have been added by now. In
        // a chapter with a single scene, that scene is both, so it cannot be skipped.
        if (scene.IsIgnore && (scene.IsFirst || scene.IsLast || node.Find("route"))) {
            node["skip"].Fail("a chapter's first scene, its last, and a scene with a route cannot be skipped");
        }
        // At most one exit is allowed. With none, the scene keeps the link it got when the scenes
        // were added.
        if (const YamlNode* exit = node.AllowOneOf({"next", "nextChapter", "route"})) {
            ReadExit(*exit, scene);
        }
    }

    void ReadExit(const YamlNode& exit, SceneDialog& scene) const {
        // Even a `nextChapter` is refused here.
        if (scene.IsLast) {
            exit.Fail("a chapter's last scene always ends the chapter");
        }
        if (exit.Key() == "next") {
            scene.NextId = _scenes.Follow(exit);
        } else if (exit.Key() == "nextChapter") {
            scene.MoveToNextChapter = true;
            scene.NextChapter = _story.ChapterLabels.Follow(exit);
        } else if (exit.Items().empty()) {
            exit.Fail("dead end: a route needs a point-collecting actor");
        } else {
            for (const YamlNode& branch : exit.Items()) {
                ReadBranch(branch, scene);
            }
        }
    }

    void ReadBranch(const YamlNode& branch, SceneDialog& scene) const {
        branch.AllowOnly({"actor", "scene", "chapter", "bonus", "award"});
        // With neither key, the read of `scene` below is what finds the fault.
        branch.AllowOneOf({"scene", "chapter"});
        ActorsPointAccumulator& route = scene.ActorsPointAccumulator;
        ActorAccumulator candidate{_story.Cast.PointCollector(branch["actor"].Text(), branch).Id};
        // One branch per actor; a second one for the same actor is refused.
        if (route.Find(candidate.Id)) {
            branch.Fail("the route names this actor already");
        }
        candidate.ExtraPoints = branch.NumberOr("bonus", 0);
        if (const YamlNode* chapter = branch.Find("chapter")) {
            candidate.MoveToNextChapter = true;
            // A branch to another chapter names just the chapter, while one within this chapter
            // names the chapter and the scene.
            candidate.ProgressData = {_story.ChapterLabels.Follow(*chapter)};
        } else {
            candidate.ProgressData = {_chapter.Id, _scenes.Follow(branch["scene"])};
        }
        if (candidate.ProgressData.CurrentScene == scene.Id) {
            branch.Fail("a route cannot lead to its own scene");
        }
        // This flag makes the branches count: `AfterScene` in the flow check ignores them while it
        // is unset, and ignores `NextId` once it is set.
        route.IsMoveToProgress = true;
        route.AllData.push_back(std::move(candidate));
        // Grows in step with `AllData`, so the award at an index belongs to the branch at the same
        // index. A branch without an award must still add an entry.
        route.ExtraPointsOnMove.push_back({ReadAward(branch.Optional("award"), _story.Cast)});
    }

    void ReadLines(const YamlNode& lines, SceneDialog& scene) {
        if (lines.Entries().empty()) {
            lines.Fail("a scene needs a line");
        }
        const ScriptLabels labels("line", scene.Id, lines);
        // All sentences exist before any is compiled, so a line can lead to one further down.
        for (const YamlNode& line : lines.Entries()) {
            scene.AddNewSentence(MainActorId, labels.IdOf(line.Key()));
        }
        const LineSurroundings around{_scenes, labels, scene.IsLast};
        for (int position = 0; const YamlNode& line : lines.Entries()) {
            // The counter moves on before `CompileLine` starts, so a faulty line does not shift
            // the ones after it onto the wrong sentence.
            Try([&] { CompileLine(line, around, scene.Sentences()[position++], _story); });
        }
        // Looks at the scene's lines as a whole and reports to the collector itself, which leaves
        // `_isWhole` as it is.
        CheckQuotationMarksOfLines(lines, _story.Faults);
    }

    const YamlNode& _script;
    Chapter& _chapter;
    StoryDraft& _story;
    ScriptLabels _scenes;
    /// Whether every link was laid; if not, following them would only repeat the faults.
    bool _isWhole = true;
};

} // namespace

// `ChapterScripts` must run parallel to the `chapters` list, as both are read at the same index.
// The outer try catches what `Compile` does not catch itself, such as an unknown key, and the next
// chapter goes on.
void CompileChapters(StoryDraft& story) {
    const std::vector<YamlNode>& labels = story.Script["chapters"].Items();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        Chapter& chapter = story.Graph.AddNewChapter(story.ChapterLabels.IdOf(labels[i].Text()));
        chapter.Name = labels[i].Text();
        story.Faults.Try([&] { ChapterCompiler(story.ChapterScripts[i], chapter, story).Compile(); });
    }
}

} // namespace dusk
