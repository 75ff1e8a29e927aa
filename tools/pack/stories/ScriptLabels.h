#pragma once

#include <string>
#include <unordered_set>

namespace dusk {

class YamlNode;

/// The labels of one level of a script, such as a scene's lines, and the GUIDs that they stand for.
///
/// A GUID derives from the labels on the way to it and from nothing else, so saves survive any edit but renaming.
/// Players' saves hold these ids: the derivation must never change.
class ScriptLabels {
public:
    /// `kind` is what the level holds, such as "line"; `parentId` is the id of what holds the level.
    ScriptLabels(std::string kind, const std::string& parentId);
    /// With the keys of `map` as its labels.
    ScriptLabels(std::string kind, const std::string& parentId, const YamlNode& map);

    /// Refuses, as a fault of `place`, a label that is taken or is not in kebab case.
    void Add(const std::string& label, const YamlNode& place);

    std::string IdOf(const std::string& label) const;
    /// The id of the label that `link` names; there must be one.
    std::string Follow(const YamlNode& link) const;

private:
    std::string _kind;
    std::string _prefix;
    std::unordered_set<std::string> _labels;
};

} // namespace dusk
