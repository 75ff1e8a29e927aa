/*
 * Forwards the panels' requests to the router's static functions. Discarding downloads first
 * deletes the cache directory and then clears the ids that the router has cached.
 */
#pragma once

#include "content/bundles/AssetBundlePath.h"
#include "framework/files/DeleteDirectory.h"
#include "panels/Navigation.h"
#include "story/routing/SceneTransition.h"

namespace dusk {

/// Takes the panels' buttons to the router.
class RouterNavigation final : public INavigation {
public:
    void ReturnToMainMenu() override { SceneTransition::OpenMainMenu(); }
    void Reload() override { SceneTransition::Reload(); }

    void DiscardDownloads() override {
        DeleteDirectory(AssetBundlePath::Cache());
        SceneTransition::ClearCachedIdsBecauseErrorLoad();
    }
};

} // namespace dusk
