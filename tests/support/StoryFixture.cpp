/*
 * Launches the game, records its reports, and replaces the chapters of the default story with a
 * small regular plot. Tests edit that graph in place and then call `Open`, which saves a position
 * and loads the story scene on it. The lookups rely on the form of the ids: the start of a line's
 * id is the id of its scene, and the start of that is the id of its chapter.
 */
#include "support/StoryFixture.h"

#include "content/ContentContainer.h"
#include "content/bundles/AssetBundlePath.h"
#include "content/model/StoryFiles.h"
#include "engine/data/AssetLoading.h"
#include "framework/SceneIndex.h"
#include "playerdata/DataBaseProxy.h"

namespace dusk {
namespace {

// Must not exceed 10: the id lengths below allow for one digit per number.
constexpr int PlotWidth = 3;
constexpr std::size_t ChapterIdLength = 2;
constexpr std::size_t SceneIdLength = 4;

} // namespace

StoryFixture::StoryFixture() {
    Launch();
    // Follows the launch, so the list does not begin with reports made while the game started.
    Reports = &RecordedReports::Install();
    DataBaseProxy::Instance().SetPrefsSave();
    PlayerLanguage::Set(PlayerLanguage::English);
    for (const char* folder : {"common", "fourth"}) {
        // The copy fails on a file that already exists, so the cache must not hold these bundles
        // yet.
        std::filesystem::copy(AssetBundlePath::Streaming() + folder, AssetBundlePath::Cache() + folder);
    }
    Story = FindAsset<ContentGraph>(GraphConfigName(DefaultStoryId));
    NewPlot();
}

void StoryFixture::NewPlot() {
    Story->Chapters() = {};
    for (int c = 0; c < PlotWidth; ++c) {
        Chapter& chapter = Story->AddNewChapter(fmt::format("c{}", c));
        chapter.Name = chapter.Id;
        chapter.IsAvailable = true;
        for (int s = 0; s < PlotWidth; ++s) {
            SceneDialog& scene = chapter.AddNewScene(fmt::format("{}s{}", chapter.Id, s));
            scene.Name = scene.Id;
            scene.EnvironmentPrefabId = "lake-pier";
            for (int l = 0; l < PlotWidth; ++l) {
                AddText(scene.AddNewSentence(MainActorId, fmt::format("{}l{}", scene.Id, l)).Id);
            }
        }
    }
}

// Takes the id of the chapter or of anything in it: "c0", "c0s1" and "c0s1l2" all lead to "c0".
// The chapter must exist.
Chapter& StoryFixture::ChapterAt(const std::string& id) const {
    return *Story->Chapters().Find(id.substr(0, ChapterIdLength));
}

// Cuts a line's id down to its scene, "c0s1l2" to "c0s1"; a scene's own id passes unchanged.
SceneDialog& StoryFixture::SceneAt(const std::string& id) const {
    return *ChapterAt(id).SceneDialogs().Find(id.substr(0, SceneIdLength));
}

Sentence& StoryFixture::Line(const std::string& id) const {
    return *SceneAt(id).Sentences().Find(id);
}

Answer& StoryFixture::AddAnswer(const std::string& lineId, const std::string& id) const {
    Answer& answer = Line(lineId).AddNewAnswer(*Story->GetEditorDefaultLanguage(), "", id);
    // Takes the line's successor as it is now; a test that redirects the line afterwards does not
    // move the answer.
    answer.NextSentence = Line(lineId).NextSentence;
    answer.IsEnd = false;
    AddText(id);
    return answer;
}

void StoryFixture::AddText(const std::string& id) const {
    for (const Asset<Language>& language : Story->Languages) {
        language->UpdateText(id, "<" + id + ">");
    }
}

void StoryFixture::Open(const std::string& lineId) {
    // The position has to be saved before the load, since the scene opens on the saved line.
    DataHandler::SetSave(DefaultStoryId, {ChapterAt(lineId).Id, SceneAt(lineId).Id, lineId});
    Scenes().Load(SceneIndex::FirstStory + StoryIndexOf(DefaultStoryId));
    Step(2);
}

void StoryFixture::Press(const std::string& answerId) {
    MonoDI::Instance->SignalBus().Fire(OnPressAnswerSignal{answerId});
}

std::string StoryFixture::SavedLine() {
    // Goes through the scene's content container, so a story scene must be loaded.
    return Scenes().Find<ContentContainer>()->GetSentence(Player().Save())->Id;
}

GameObject& StoryFixture::Active(std::string_view pathEnding) {
    Ref<GameObject> found;
    Scenes().Root().ForEachObject(Search::ActiveOnly, [&](GameObject& object) {
        // The walk goes on after a match, so this check is what keeps the first one.
        if (!found && object.PathEndsWith(pathEnding)) {
            found = &object;
        }
    });
    return *found;
}

} // namespace dusk
