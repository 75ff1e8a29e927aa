#pragma once

#include "engine/core/RunContext.h"

namespace dusk {

/// What the panels' buttons ask of the scene router.
class INavigation {
public:
    virtual ~INavigation() = default;

    virtual void ReturnToMainMenu() = 0;
    /// Deletes the download cache and forgets the last loading run's list of bundles.
    virtual void DiscardDownloads() = 0;
    /// Repeats the last scene request from its start.
    virtual void Reload() = 0;
};

inline INavigation& Navigation() {
    return Service<INavigation>();
}

} // namespace dusk
