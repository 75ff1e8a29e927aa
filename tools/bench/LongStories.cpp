/*
 * Lengthens each story in the index with generated chapters, which are listed before its own. They
 * share one content, made from the lines of the story's first chapter. The files are changed in
 * place, so this should run once on a folder: a second run would take a generated chapter as its
 * model.
 */
#include "bench/LongStories.h"

#include "engine/io/Files.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace dusk {
namespace {

// 20 chapters of 10 scenes with 50 lines each make 10,000 sentences.
constexpr int Chapters = 20;
constexpr int ScenesPerChapter = 10;
constexpr int LinesPerScene = 50;

/// Who says what in a chapter, without its answers and jumps.
std::vector<YAML::Node> PlainLines(const YAML::Node& chapter) {
    std::vector<YAML::Node> lines;
    for (const auto& scene : chapter["scenes"]) {
        for (const auto& line : scene.second["lines"]) {
            YAML::Node& plain = lines.emplace_back();
            for (const char* field : {"who", "ru", "en"}) {
                plain[field] = line.second[field].Scalar();
            }
        }
    }
    return lines;
}

YAML::Node LongChapterLike(const YAML::Node& model) {
    const std::vector<YAML::Node> lines = PlainLines(model);
    // Copies of a YAML node share their data, so without the clone the removal below would empty
    // the model, which the loop still reads.
    YAML::Node chapter = YAML::Clone(model);
    chapter.remove("scenes");
    for (int s = 0; s < ScenesPerChapter; ++s) {
        YAML::Node scene;
        scene["environment"] = model["scenes"].begin()->second["environment"].Scalar();
        for (int l = 0; l < LinesPerScene; ++l) {
            scene["lines"][fmt::format("line-{}", l)] = YAML::Clone(lines[(s * LinesPerScene + l) % lines.size()]);
        }
        chapter["scenes"][fmt::format("scene-{}", s)] = scene;
    }
    return chapter;
}

void LengthenStory(const std::filesystem::path& folder) {
    YAML::Node story = YAML::LoadFile(folder / "story.yaml");
    auto labels = story["chapters"].as<std::vector<std::string>>();
    const std::string chapter = YAML::Dump(LongChapterLike(YAML::LoadFile(folder / (labels.at(0) + ".yaml"))));
    for (int c = 0; c < Chapters; ++c) {
        const std::string label = fmt::format("{}{}", GeneratedChapterPrefix, c);
        WriteFileAtomically(folder / (label + ".yaml"), chapter);
        // Inserting at `c` keeps the generated chapters in rising order, with the story's own
        // after them.
        labels.insert(labels.begin() + c, label);
    }
    story["chapters"] = labels;
    // Written last, so that the story names the new chapters only once their files exist.
    WriteFileAtomically(folder / "story.yaml", YAML::Dump(story));
}

} // namespace

void LengthenStories(const std::filesystem::path& assets) {
    for (const YAML::Node& folder : YAML::LoadFile(assets / "stories/index.yaml")) {
        LengthenStory(assets / "stories" / folder.Scalar());
    }
}

} // namespace dusk
