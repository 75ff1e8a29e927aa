#pragma once

#include "engine/data/Asset.h"

namespace dusk {

class ContentGraph;

/// The screen that the router puts before a story whose heroine's look has not been chosen yet.
class ILookScreen {
public:
    virtual ~ILookScreen() = default;

    /// The screen hands both back to the router once the player has chosen.
    virtual void Open(Asset<ContentGraph> story, int time) = 0;
};

} // namespace dusk
