#pragma once

#include "engine/data/AssetSource.h"
#include "engine/data/JsonFwd.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <string>

namespace dusk {

/// A template of an object with its children; a scene is one whose root has no name. Packed, an object is
///
///     {"name": "Play", "active": false, "transform": {...}, "components": {"Image": {...}}, "children": [...]}
///
/// with everything but the name optional. Making a prefab touches no engine state, so a task may do it.
class Prefab {
public:
    static std::string PathOf(const std::string& name) { return "prefabs/" + name + ".json"; }

    explicit Prefab(const AssetFile& file);
    /// `source` is where the template's asset names are looked up before the resources.
    Prefab(std::string name, Json document, std::shared_ptr<AssetSource> source = nullptr);

    const std::string& Name() const { return _name; }

    /// Makes a copy the last child of `parent`. It wakes at once if the parent is active.
    GameObject& Instantiate(GameObject& parent) const { return parent.Adopt(_spare ? std::move(_spare) : Build()); }

    /// Builds the copy that the next `Instantiate` takes, so that the work falls in a frame of the caller's choosing
    /// rather than in the one that needs the copy. Data that does not fit is left for `Instantiate` to report.
    void PrepareCopy() const;

    /// A detached copy that has not woken. Throws `DataError`, naming the object, for data that does not fit.
    std::unique_ptr<GameObject> Build() const { return Build(false); }

    /// The same, but also refuses unknown fields and missing assets.
    std::unique_ptr<GameObject> BuildStrictly() const { return Build(true); }

    /// A copy that never wakes, for reading what the template holds.
    GameObject& Template() const;

private:
    std::unique_ptr<GameObject> Build(bool strict) const;

    std::string _name;
    std::shared_ptr<const Json> _document;
    std::shared_ptr<AssetSource> _source;
    mutable std::unique_ptr<GameObject> _template;
    mutable std::unique_ptr<GameObject> _spare;
};

} // namespace dusk
