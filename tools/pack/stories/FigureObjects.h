#pragma once

#include "engine/data/JsonFwd.h"
#include "pack/support/FileSet.h"

namespace dusk {

class StoryCast;
struct Figure;

/// The objects that show a figure in a rectangle of `FigureFrame`'s size, as a prefab's list of children. Their
/// pictures are added to `bundle`.
///
/// The heroine gets every outfit and hairstyle of the story's wardrobe, under the items' ids. Anybody else gets the
/// default ones, and hair that is no `HairSkin`: the game would hide it for not being the player's choice.
Json BuildFigureObjects(const Figure& figure, bool isHeroine, const StoryCast& cast, FileSet& bundle);

} // namespace dusk
