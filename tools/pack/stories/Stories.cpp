/*
 * Packs each story of the index as a job of its own, then merges the results and adds the shared
 * bundle. A story is compiled into a draft first, and its configs and bundles are made from that.
 */
#include "pack/stories/Stories.h"

#include "content/model/StoryFiles.h"
#include "engine/data/RecordJson.h"
#include "pack/stories/ChapterCompiler.h"
#include "pack/stories/StoryBundles.h"
#include "pack/stories/StoryDraft.h"
#include "pack/stories/TextFit.h"
#include "pack/support/PackFaults.h"

namespace dusk {
namespace {

PackOutput PackStory(const std::filesystem::path& folder, const PackedMedia& media, const PrefabLibrary& prefabs) {
    PackFaults faults;
    const auto story = std::make_shared<StoryDraft>(folder, media, faults);
    CompileChapters(*story);
    // Faults gathered while compiling stop the story here, before anything is built from a faulty
    // draft.
    faults.ThrowIfAny();

    PackOutput output;
    for (const auto& [name, config] : ToConfigFiles(story->Graph)) {
        output.AddConfig(name, config);
    }
    PackStoryBundles(*story, prefabs, output);
    // The check runs after this function returns, so it shares ownership of the draft.
    output.Checks.emplace_back([story, &prefabs] { CheckTextFit(*story, prefabs); });
    return output;
}

} // namespace

void PackStories(const std::filesystem::path& folder, const PackedMedia& media, const PrefabLibrary& prefabs,
                 PackOutput& output) {
    if (!std::filesystem::exists(folder)) {
        return;
    }
    const YamlNode index = YamlNode::Load(folder / "index.yaml");
    // Sized up front, as each job keeps a reference to its element. `jobs.size()` is read before
    // the job is added, so the first gets element 0.
    std::vector<PackOutput> stories(index.Items().size());
    std::vector<std::function<void()>> jobs;
    for (const YamlNode& name : index.Items()) {
        jobs.emplace_back(
            [&, &packed = stories[jobs.size()]] { packed = PackStory(folder / name.Text(), media, prefabs); });
    }
    PackFaults faults;
    faults.TryInParallel(jobs);
    faults.ThrowIfAny();

    for (PackOutput& story : stories) {
        output.Merge(std::move(story));
    }
    PackCommonBundle(prefabs, output);
}

} // namespace dusk
