/*
 * Builds the zipped bundles of a story: environments, tunes, actors and the common one.
 * `PackStoryBundles` goes through the bundles that the draft wants and hands each to a
 * `BundlePacker`, which stores the zip in the output under its id. All but the tunes are prefabs
 * filled from a template by `PackTemplate`, which also leaves a check of the packed objects to be
 * run later.
 */
#include "pack/stories/StoryBundles.h"

#include "content/bundles/AssetBundlePath.h"
#include "content/text/LetterCase.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/RecordJson.h"
#include "engine/io/Bundle.h"
#include "engine/io/ZipSource.h"
#include "engine/scene/Prefab.h"
#include "pack/objects/ObjectCheck.h"
#include "pack/objects/PrefabLibrary.h"
#include "pack/resources/PackedMedia.h"
#include "pack/stories/FigureObjects.h"
#include "pack/stories/StoryDraft.h"
#include "pack/support/PackFaults.h"
#include "pack/support/ZipArchive.h"

namespace dusk {
namespace {

constexpr const char* ActorPrefab = "story/actor-view";
constexpr const char* EnvironmentPrefab = "story/environment";
constexpr const char* CommonPrefab = "story/common";

// The one place that names the actor template's arguments, so that packed actors and
// `BareActorView` fill it alike.
Json ActorArguments(const Json& figure, bool isMain, bool isNamed) {
    return {{"figure", figure}, {"main", isMain}, {"named", isNamed}};
}

class BundlePacker {
public:
    BundlePacker(std::string id, const PrefabLibrary& prefabs, PackOutput& output)
        : _id(std::move(id)), _prefabs(prefabs), _output(output) {}

    void PackTune(const Bytes& ogg) { _output.Bundles[_id] = ZipFiles({{AudioClip::PathOf(Bundle::MainAsset), ogg}}); }

    void PackEnvironment(const std::string& name, const Bytes& webp) {
        const std::string picture = "environments/" + name;
        const std::string special = "story/" + picture;
        // An environment may have a prefab of its own: "park" uses "story/environments/park" if
        // the library has it, and the shared template otherwise. Both get the picture as an
        // argument.
        PackTemplate(_prefabs.Contains(special) ? special : EnvironmentPrefab, {{"picture", picture}},
                     {{Picture::PathOf(picture), webp}});
    }

    void PackActor(const WantedBundle& view, const StoryCast& cast) {
        FileSet files;
        const bool isMain = view.Actor->IsMain();
        // `BuildFigureObjects` also adds the pictures to `files`, so it must run before `files` is
        // moved below. An actor without a figure gets an empty list of children.
        const Json figure = view.Look ? BuildFigureObjects(*view.Look, isMain, cast, files) : Json::array();
        PackTemplate(ActorPrefab, ActorArguments(figure, isMain, view.Actor->IsNamed), std::move(files));
    }

    void PackTemplate(const std::string& prefab, const Json& arguments, FileSet files) {
        const std::string source = _prefabs.FileOf(prefab);
        // Errors inside are reported against the prefab's source file.
        Blame(source, [&] {
            Json document = _prefabs.PackPrefab(prefab, arguments);
            // The text must be made before the check below moves `document` away.
            files[Prefab::PathOf(Bundle::MainAsset)] = DumpJson(document);
            const Bytes& zip = _output.Bundles[_id] = ZipFiles(files);
            // Captures nothing but the prefab, because the packer itself is gone by the time the
            // check runs.
            _output.Checks.emplace_back(
                [packed = std::make_shared<Prefab>(source, std::move(document), std::make_shared<ZipSource>(zip))] {
                    CheckObjects(*packed);
                });
        });
    }

private:
    std::string _id;
    const PrefabLibrary& _prefabs;
    PackOutput& _output;
};

} // namespace

void PackStoryBundles(const StoryDraft& story, const PrefabLibrary& prefabs, PackOutput& output) {
    for (const auto& [name, wanted] : story.Bundles) {
        // Only the story's part of the id is put in lower case: story "Abc" with bundle "rain"
        // gives "abc/rain".
        BundlePacker packer(ToLower(story.Graph.StoryId) + "/" + name, prefabs, output);
        switch (wanted.Kind) {
        case BundleKind::Environment:
            packer.PackEnvironment(name, story.Media.Environments.at(name));
            break;
        case BundleKind::Music:
            packer.PackTune(story.Media.Music.at(name));
            break;
        case BundleKind::Sound:
            packer.PackTune(story.Media.Sounds.at(name));
            break;
        case BundleKind::Actor:
            packer.PackActor(wanted, story.Cast);
            break;
        }
    }
}

Prefab BareActorView(const PrefabLibrary& prefabs, bool isNamed) {
    // Goes to the caller and not into the output, so it adds no bundle.
    return {prefabs.FileOf(ActorPrefab),
            prefabs.PackPrefab(ActorPrefab, ActorArguments(Json::array(), false, isNamed))};
}

void PackCommonBundle(const PrefabLibrary& prefabs, PackOutput& output) {
    // The id has no story in front, as the bundle belongs to none.
    BundlePacker(AssetBundlePath::CommonBundleId, prefabs, output).PackTemplate(CommonPrefab, Json::object(), {});
}

} // namespace dusk
