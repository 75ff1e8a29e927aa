/*
 * Keeps a level's labels unique and derives an id from each by hashing its path of parent id, kind
 * and label. `Add` registers labels, `Follow` resolves a link to a registered one, and `IdOf` does
 * no such check.
 */
#include "pack/stories/ScriptLabels.h"

#include "engine/core/Guid.h"
#include "pack/support/YamlNode.h"

#include <fmt/format.h>

namespace dusk {

// `_prefix` reads `_kind`, as `kind` is already moved from, so `_kind` must stay declared first.
// Label "a" of kind "line" under "p" hashes "p/line/a".
ScriptLabels::ScriptLabels(std::string kind, const std::string& parentId)
    : _kind(std::move(kind)), _prefix(parentId + "/" + _kind + "/") {}

ScriptLabels::ScriptLabels(std::string kind, const std::string& parentId, const YamlNode& map)
    : ScriptLabels(std::move(kind), parentId) {
    for (const YamlNode& entry : map.Entries()) {
        Add(entry.Key(), entry);
    }
}

void ScriptLabels::Add(const std::string& label, const YamlNode& place) {
    if (label.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") != std::string::npos) {
        place.Fail("a label has only small letters, digits and hyphens");
    }
    if (!_labels.insert(label).second) {
        place.Fail(fmt::format("\"{}\" occurs twice", label));
    }
}

std::string ScriptLabels::IdOf(const std::string& label) const {
    return GuidFromName(_prefix + label);
}

std::string ScriptLabels::Follow(const YamlNode& link) const {
    if (!_labels.contains(link.Text())) {
        link.Fail(fmt::format("there is no {} \"{}\"", _kind, link.Text()));
    }
    return IdOf(link.Text());
}

} // namespace dusk
