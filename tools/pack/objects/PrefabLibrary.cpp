/*
 * Loads the prefabs and the theme, then expands scenes and prefabs into packed objects with a
 * name, a transform, components and children. PackObject handles one object: Flatten replaces its
 * `use` by the prefab's filled source and lays the object's own keys on top, and the rest is
 * sorted into the packed form. Known keys are taken out along the way, so what is left must be
 * components. Children go through the same steps, and errors gain the names of objects and prefabs
 * on their way out.
 */
#include "pack/objects/PrefabLibrary.h"

#include "engine/core/RunContext.h"
#include "engine/data/RecordJson.h"
#include "engine/scene/ComponentType.h"
#include "pack/objects/ComponentNames.h"
#include "pack/objects/Placeholders.h"
#include "pack/objects/RectShorthand.h"
#include "pack/support/FileSet.h"
#include "pack/support/PackFaults.h"
#include "pack/support/YamlNode.h"

#include <cctype>

namespace dusk {
namespace {

/// Deeper than any screen, so reaching it means that a prefab uses itself.
constexpr int MaxDepth = 48;

// Case alone separates components from the keys of the object itself.
bool IsComponent(const std::string& key) {
    return std::isupper(static_cast<unsigned char>(key.front())) != 0;
}

// An absent key and a null one give the same result. Removing the key keeps it from being taken
// for a component later.
Json Take(Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return nullptr;
    }
    Json value = std::move(*found);
    object.erase(found);
    return value;
}

/// `fields` laid over `base`, leaving out the null ones.
Json Overlay(Json base, const Json& fields) {
    ExpectJson(fields.is_object() || fields.is_null(), "named fields", fields);
    if (base.is_null()) {
        base = Json::object();
    }
    // Over {a: 1, b: 2}, the fields {a: null, b: 3} give {a: 1, b: 3}. A nested map is replaced
    // whole, not merged.
    for (const auto& field : fields.items()) {
        if (!field.value().is_null()) {
            base[field.key()] = field.value();
        }
    }
    return base;
}

// Components merge field by field, children are added after those of the prefab, and other keys
// replace the prefab's unless they are null.
void Override(Json& object, Json overrides) {
    for (auto& [key, value] : overrides.get_ref<Json::object_t&>()) {
        if (IsComponent(key)) {
            // A component new to the object starts as null, which Overlay turns into an empty
            // object. It is therefore added even if it is written without fields.
            object[key] = Overlay(std::move(object[key]), value);
        } else if (key == "children") {
            ExpectJson(value.is_array() || value.is_null(), "a list of children", value);
            std::move(value.begin(), value.end(), std::back_inserter(object[key]));
        } else if (!value.is_null()) {
            object[key] = std::move(value);
        }
    }
}

// Expects the object's own keys to be gone already, so a lower-case key here is a mistake, such as
// a `with` that has no `use`.
Json PackComponents(const Json& object) {
    Json components = Json::object();
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
        if (!IsComponent(key)) {
            throw DataError("unknown key \"" + key + "\"");
        }
        components[key] = Overlay({}, value);
    }
    return components;
}

} // namespace

PrefabLibrary::PrefabLibrary(const std::filesystem::path& assets) : _folder(assets / "prefabs") {
    const std::filesystem::path theme = assets / "theme.yaml";
    _themeScope["theme"] = std::filesystem::exists(theme) ? YamlNode::Load(theme).ToJson() : Json();
    // Collects faults so that one bad prefab does not hide those in the next. The theme is loaded
    // before this, so its failure ends the loading at once.
    PackFaults faults;
    for (const auto& [name, file] : ListSources(_folder, ".yaml")) {
        faults.Try([&] {
            const YamlNode source = YamlNode::Load(file);
            CheckComponentNames(source, Service<ComponentRegistry>());
            _prefabs[name] = source.ToJson();
        });
    }
    faults.ThrowIfAny();
}

std::vector<std::string> PrefabLibrary::StandaloneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, source] : _prefabs) {
        // The mere presence of the key counts, even if its list is empty.
        if (!source.contains("required")) {
            names.push_back(name);
        }
    }
    return names;
}

// Goes through `use` like a nested prefab, so arguments, naming and errors work the same way.
Json PrefabLibrary::PackPrefab(const std::string& prefab, const Json& arguments) const {
    return PackObject({{"use", prefab}, {"with", arguments}}, 0);
}

Json PrefabLibrary::PackScene(const Json& source) const {
    ExpectJson(source.is_object() || source.is_null(), "an object", source);
    // A scene is not instantiated, so the theme is filled in here. Its empty name satisfies
    // PackObject, which also leaves it out of error messages.
    Json root = WithTheme(source);
    root["name"] = "";
    return PackObject(std::move(root), 0);
}

Json PrefabLibrary::WithTheme(const Json& value) const {
    return FillPlaceholders(value, _themeScope);
}

Json PrefabLibrary::Instantiate(const std::string& prefab, const Json& arguments) const {
    if (!Contains(prefab)) {
        throw DataError("there is no such prefab");
    }
    // A copy, because taking out `params` and `required` changes it.
    Json source = _prefabs.at(prefab);
    // Defaults can refer to the theme but not to other parameters, which are not in scope yet.
    Json parameters = WithTheme(Take(source, "params"));
    for (const Json& required : Take(source, "required")) {
        const auto name = required.get<std::string>();
        if (!arguments.contains(name)) {
            throw DataError("the parameter \"" + name + "\" is required");
        }
        // Makes the name known to the check below. A default of the same name is kept, as
        // `emplace` does not overwrite.
        parameters.emplace(name, nullptr);
    }
    for (const auto& argument : arguments.items()) {
        if (!parameters.contains(argument.key())) {
            throw DataError("there is no parameter \"" + argument.key() + "\"");
        }
    }
    // A null argument leaves the default in place. The theme goes in last, so it wins over a
    // parameter called `theme`.
    Json scope = Overlay(std::move(parameters), arguments);
    scope.update(_themeScope);
    return FillPlaceholders(source, scope);
}

// Follows a chain of prefabs whose roots use one another, from the innermost outwards, so the keys
// nearest to the caller win.
Json PrefabLibrary::Flatten(Json object, int depth) const {
    ExpectJson(object.is_object(), "an object", object);
    if (depth > MaxDepth) {
        throw DataError("a prefab uses itself");
    }
    const Json use = Take(object, "use");
    if (use.is_null()) {
        return object;
    }
    ExpectJson(use.is_string(), "the name of a prefab", use);
    const auto prefab = use.get<std::string>();
    Json base;
    try {
        base = Flatten(Instantiate(prefab, Take(object, "with")), depth + 1);
    } catch (const DataError& failure) {
        throw DataError(fmt::format("use {}: {}", prefab, failure.what()));
    }
    // `ui/Button` gives `Button`. This precedes Override so that the object's own name can replace
    // it. In a chain without names, the innermost prefab's name stays.
    if (base["name"].is_null()) {
        base["name"] = prefab.substr(prefab.rfind('/') + 1);
    }
    Override(base, std::move(object));
    return base;
}

Json PrefabLibrary::PackObject(Json source, int depth) const {
    // Saved before `source` is moved, so that a failure in Flatten can still name the object.
    Json name = source.contains("name") ? source["name"] : Json();
    try {
        Json object = Flatten(std::move(source), depth);
        name = Take(object, "name");
        ExpectJson(name.is_string(), "a name for each object", name);
        Json packed = {{"name", name}};
        if (const Json active = Take(object, "active"); !active.is_null()) {
            ExpectJson(active.is_boolean(), "true or false for active", active);
            packed["active"] = active;
        }
        if (const Json rect = Take(object, "rect"); !rect.is_null()) {
            packed["transform"] = ExpandRect(Overlay({}, rect));
        }
        Json children = Take(object, "children");
        ExpectJson(children.is_array() || children.is_null(), "a list of children", children);
        if (!object.empty()) {
            packed["components"] = PackComponents(object);
        }
        for (Json& child : children) {
            // Depth grows through children as well as through `use`, so a prefab that contains
            // itself as a descendant also reaches the limit.
            packed["children"].push_back(PackObject(std::move(child), depth + 1));
        }
        return packed;
    } catch (const DataError& failure) {
        // Without a name there is nothing to add. Otherwise each level puts its own in front,
        // giving a path such as `Menu: Button: ...`.
        if (!name.is_string() || name.get_ref<const std::string&>().empty()) {
            throw;
        }
        throw DataError(fmt::format("{}: {}", name.get<std::string>(), failure.what()));
    }
}

} // namespace dusk
