/*
 * Builds a story in memory with the model's authoring calls, and can write a story out as config
 * files for the run to load. The languages have to be in place before the chapters, because each
 * text is entered, as its sentence or answer is made, into the languages that the story has by
 * then.
 */
#include "support/SampleStory.h"

#include "content/model/StoryFiles.h"
#include "engine/data/RecordJson.h"
#include "engine/data/Resources.h"

#include <fstream>

namespace dusk {
namespace {

// Reaches the languages already in the story. For "c0s1l2" the English text becomes "EN c0s1l2".
void AddText(const ContentGraph& story, const std::string& id) {
    for (const Asset<Language>& language : story.Languages) {
        language->UpdateText(id, language->Id + " " + id);
    }
}

void FillScene(const ContentGraph& story, SceneDialog& scene, int sentences) {
    for (int line = 0; line < sentences; ++line) {
        AddText(story, scene.AddNewSentence(MainActorId, scene.Id + "l" + std::to_string(line)).Id);
    }
    // Both answers hang on the scene's first sentence: scene "c0s1" gets "c0s1-free" at price 0
    // and "c0s1-paid" at price 3.
    for (const auto& [suffix, price] : {std::pair("-free", 0), std::pair("-paid", 3)}) {
        Answer& answer = scene.GetFirst()->AddNewAnswer(*story.GetEditorDefaultLanguage(), "", scene.Id + suffix);
        answer.AmountDiamodsToOpen = price;
        AddText(story, answer.Id);
    }
}

} // namespace

std::shared_ptr<ContentGraph> MakeSampleStory(int chapters, int scenes, int sentences) {
    auto story = std::make_shared<ContentGraph>();
    story->StoryId = "Fourth";
    story->DefaultCharaterId = MainActorId;
    story->AllActors = std::make_shared<AllActors>(
        AllActors{{{.Id = MainActorId,
                    .VariantsList = {{"mira", PrefabVariantType::white}, {"mira-afro", PrefabVariantType::afro}}},
                   {.Id = "kai", .IsPointAcumulator = true, .StartAccumulatorPoints = 5}}});
    story->CosmeticsConfig = std::make_shared<CosmeticsConfig>(CosmeticsConfig{{{.Id = "gown"}}, {{.Id = "braid"}}});
    for (const char* code : {"RU", "EN"}) {
        story->Languages.emplace_back(std::make_shared<Language>())->Id = code;
    }
    // With the default sizes the loops fill 2 x 2 = 4 scenes, which makes 4 x 3 = 12 sentences and
    // 4 x 2 = 8 answers.
    for (int number = 0; number < chapters; ++number) {
        Chapter& chapter = story->AddNewChapter("c" + std::to_string(number));
        for (int scene = 0; scene < scenes; ++scene) {
            FillScene(*story, chapter.AddNewScene(chapter.Id + "s" + std::to_string(scene)), sentences);
        }
    }
    return story;
}

void InstallStory(const ContentGraph& story, const std::filesystem::path& folder) {
    for (const auto& [name, contents] : ToConfigFiles(story)) {
        const std::filesystem::path file = folder / "configs" / (name + ".json");
        // Creates the parent of the file and not just "configs", so a config name may hold folders
        // of its own.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so each file is complete
        // before the folder is provided as the resources.
        std::ofstream(file) << DumpJson(contents);
    }
    Provide<ResourceFolder>(folder);
}

} // namespace dusk
