#pragma once

#include "engine/data/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace dusk {

/// Turns objects as authors write them into the documents that `Prefab` reads: fills in parameters and the theme,
/// and expands `use` and `rect`. Faults are thrown as `DataError`, naming the object.
class PrefabLibrary {
public:
    /// Reads "theme.yaml" and everything below "prefabs".
    explicit PrefabLibrary(const std::filesystem::path& assets);

    bool Contains(const std::string& prefab) const { return _prefabs.contains(prefab); }
    /// The prefabs that make sense alone, that is, without `required`.
    std::vector<std::string> StandaloneNames() const;
    std::filesystem::path FileOf(const std::string& prefab) const { return _folder / (prefab + ".yaml"); }

    Json PackPrefab(const std::string& prefab, const Json& arguments = Json::object()) const;
    Json PackScene(const Json& source) const;
    Json WithTheme(const Json& value) const;

private:
    Json Instantiate(const std::string& prefab, const Json& arguments) const;
    /// The object without `use`: its own keys laid over those of the prefab that it uses.
    Json Flatten(Json object, int depth) const;
    Json PackObject(Json source, int depth) const;

    std::filesystem::path _folder;
    Json _themeScope;
    std::map<std::string, Json> _prefabs;
};

} // namespace dusk
