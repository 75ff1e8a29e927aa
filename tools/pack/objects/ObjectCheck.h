#pragma once

namespace dusk {

class Prefab;

/// Builds a scene or prefab strictly, looks up the interface texts that it names, and the characters of its labels'
/// texts in their fonts. Throws `DataError`, naming the prefab and the object. The resources must be in place.
void CheckObjects(const Prefab& prefab);

} // namespace dusk
