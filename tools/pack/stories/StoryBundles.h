#pragma once

#include "pack/PackOutput.h"

namespace dusk {

class Prefab;
class PrefabLibrary;
class StoryDraft;

/// Packs every bundle that the story's chapters can ask for.
void PackStoryBundles(const StoryDraft& story, const PrefabLibrary& prefabs, PackOutput& output);

/// The template of an actor's bundle, without a figure.
Prefab BareActorView(const PrefabLibrary& prefabs, bool isNamed);

/// Packs the bundle that all stories share.
void PackCommonBundle(const PrefabLibrary& prefabs, PackOutput& output);

} // namespace dusk
