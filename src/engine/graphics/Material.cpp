/*
 * Keeps uniform values by name, in one map for each type, and reports real changes. Every setter
 * goes through Set, which compares first, then raises a counter shared by all materials and tells
 * the World that the picture changed.
 */
#include "engine/graphics/Material.h"

#include "engine/scene/World.h"

namespace dusk {
namespace {

const RunWide<std::uint64_t> Changes;

template <class T>
T Get(const std::map<std::string, T>& values, const std::string& name) {
    // Looking a name up with find adds no entry, so reading leaves the maps as they were.
    const auto found = values.find(name);
    return found == values.end() ? T{} : found->second;
}

template <class T>
void Set(std::map<std::string, T>& values, const std::string& name, T value) {
    // A new name starts out as T{}, so setting an unset float to 0 stores an entry but counts as
    // no change.
    if (T& held = values[name]; held != value) {
        held = std::move(value);
        ++*Changes;
        Service<World>().NoteVisualChange();
    }
}

} // namespace

float Material::GetFloat(const std::string& name) const {
    return Get(Floats, name);
}

void Material::SetFloat(const std::string& name, float value) {
    Set(Floats, name, value);
}

Vec4 Material::GetVector(const std::string& name) const {
    return Get(Vectors, name);
}

void Material::SetVector(const std::string& name, Vec4 value) {
    Set(Vectors, name, value);
}

std::shared_ptr<RenderTexture> Material::GetTexture(const std::string& name) const {
    return Get(_textures, name);
}

void Material::SetTexture(const std::string& name, std::shared_ptr<RenderTexture> texture) {
    Set(_textures, name, std::move(texture));
}

std::uint64_t Material::Revision() {
    return *Changes;
}

} // namespace dusk
