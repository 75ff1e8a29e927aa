/*
 * Collects the data half of a pack: each source file is turned into an entry of the output, and
 * what can be judged only later is queued in `Checks`. Scenes and prefabs pass through the prefab
 * library, configs get the theme filled in, and shaders and fonts are copied as they are. Faults
 * are gathered file by file and thrown together at the end, so that one run reports as many as it
 * can.
 */
#include "pack/resources/DataFiles.h"

#include "engine/data/RecordJson.h"
#include "engine/data/Resources.h"
#include "engine/io/Files.h"
#include "engine/scene/Prefab.h"
#include "pack/objects/ObjectCheck.h"
#include "pack/objects/PrefabLibrary.h"
#include "pack/resources/ConfigTypes.h"
#include "pack/resources/InterfaceTexts.h"
#include "pack/support/Glyphs.h"
#include "pack/support/PackFaults.h"
#include "pack/support/Typefaces.h"
#include "pack/support/YamlNode.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;

// Names both the source file that lists the scenes and the packed list, so a scene of this name
// cannot exist.
constexpr const char* SceneIndex = "index";

class DataFilePacker {
public:
    DataFilePacker(const PackOptions& options, const PrefabLibrary& prefabs, PackOutput& output)
        : _options(options), _prefabs(prefabs), _output(output) {}

    void Pack() {
        for (const auto& [name, file] : ListSources(_options.Assets / "scenes", ".yaml")) {
            // The index sits in the same folder as the scenes but is a list of names, not of
            // objects.
            Try(file, [&] { name == SceneIndex ? PackSceneIndex(file) : PackScene(name, file); });
        }
        for (const std::string& name : _prefabs.StandaloneNames()) {
            const fs::path file = _prefabs.FileOf(name);
            // Prefabs with required parameters are left out here, as there are no arguments to
            // fill them with.
            Try(file, [&] { AddObjects(Prefab::PathOf(name), file, _prefabs.PackPrefab(name)); });
        }
        for (const auto& [name, file] : ListSources(_options.Assets / "configs", ".yaml")) {
            Try(file, [&] { PackConfig(name, file); });
        }
        // This covers a whole folder, so no single file is blamed here.
        _faults.Try([&] { PackInterfaceTexts(_options.Assets / "texts", _output); });
        for (const auto& [name, file] : ListSources(_options.Assets / "shaders", ".frag")) {
            Copy(file, "shaders/" + name + ".frag");
        }
        for (const auto& [name, file] : Typefaces) {
            Copy(_options.Fonts / file, fmt::format("fonts/{}.ttf", name));
        }
        _faults.ThrowIfAny();
    }

private:
    // `Blame` runs inside the collector, so the fault is tied to `file` before it is stored and
    // the next file still gets its turn.
    void Try(const fs::path& file, const std::function<void()>& work) {
        _faults.Try([&] { Blame(file, work); });
    }

    void Copy(const fs::path& file, const std::string& path) {
        Try(file, [&] { _output.Resources[path] = ReadFile(file); });
    }

    // Keeps the order in which the index lists the scenes. Each name must have a YAML file beside
    // the index, or the fault points at that entry.
    void PackSceneIndex(const fs::path& file) {
        const YamlNode index = YamlNode::Load(file);
        Json names = Json::array();
        for (const YamlNode& scene : index.Items()) {
            if (!fs::exists(file.parent_path() / (scene.Text() + ".yaml"))) {
                scene.Fail(fmt::format("there is no scene \"{}\"", scene.Text()));
            }
            names.push_back(scene.Text());
        }
        _output.Resources[fmt::format("scenes/{}.json", SceneIndex)] = DumpJson(names);
    }

    void PackScene(const std::string& name, const fs::path& file) {
        AddObjects("scenes/" + name + ".json", file, _prefabs.PackScene(YamlNode::Load(file).ToJson()));
    }

    void AddObjects(const std::string& path, const fs::path& file, Json document) {
        // The text is dumped first because the next statement moves `document` into the `Prefab`.
        // The check shares ownership of that prefab and so can run after this call.
        _output.Resources[path] = DumpJson(document);
        _output.Checks.emplace_back(
            [prefab = std::make_shared<Prefab>(file, std::move(document))] { CheckObjects(*prefab); });
    }

    void PackConfig(const std::string& name, const fs::path& file) {
        // Shared because `shown` points into this tree and the queued check still needs both.
        const auto source = std::make_shared<const YamlNode>(YamlNode::Load(file));
        const std::string type = (*source)["type"].Text();
        Json fields = _prefabs.WithTheme(source->ToJson());
        // `type` selects the record and is not one of its fields; the strict read would refuse it.
        // The check gets it separately.
        fields.erase("type");
        const std::string path = _output.AddConfig(name, fields);
        const std::vector<const YamlNode*> shown = ShownTextsOf(type, *source);
        for (const YamlNode* text : shown) {
            // Called for the faults it raises; the text itself is not needed here.
            text->ShownText();
        }
        // Everything is captured by value. The packer is a temporary that is gone when
        // `PackDataFiles` returns, so a check must not capture `this` or a local by reference.
        _output.Checks.emplace_back([source, shown, file, type, path] {
            Blame(file, [&] { CheckConfig(type, {Resources().shared_from_this(), type, path}); });
            for (const YamlNode* text : shown) {
                ExpectEveryTypefaceHas(*text);
            }
        });
    }

    const PackOptions& _options;
    const PrefabLibrary& _prefabs;
    PackOutput& _output;
    PackFaults _faults;
};

} // namespace

void PackDataFiles(const PackOptions& options, const PrefabLibrary& prefabs, PackOutput& output) {
    DataFilePacker(options, prefabs, output).Pack();
}

} // namespace dusk
