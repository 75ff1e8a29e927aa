#pragma once

#include "content/ContentContainer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/injection/Inject.h"
#include "playerdata/DataHandler.h"

namespace dusk {

class DebugButton;

/// An admin's view of the story: a list of chapters and scenes to jump to, and the saved points.
/// It is a scene service, and shows nothing to any other player.
class AdminPanel final : public Component, public IInject {
public:
    Asset<Prefab> DebugButtonPrefab;
    Ref<Transform> RootDebug;
    Ref<Label> DebugText;
    Ref<Image> DebugImageBack;
    Ref<GameObject> Scroll;

    void ShowDebugStats() const;
    void HideDebugStats() const;

    void ShowDebugIfPossible() { ShowAllChapters(); }
    void ShowAllChapters();
    /// Lists the chapter's scenes.
    void ShowDebugInternal(const Chapter& chapter) const;
    void CloseDebug() const { CloseDebugInternal(); }
    void CloseDebugInternal() const;

private:
    void Awake() override;
    /// Shows the list, emptied. False for a player who is no admin.
    bool OpenList() const;
    DebugButton& AddButton() const;

    In<ContentContainer> _content;
    In<DataHandler> _dataHandler;

    BOOST_DESCRIBE_CLASS(AdminPanel, (),
                         (DebugButtonPrefab, RootDebug, DebugText, DebugImageBack, Scroll, ShowDebugIfPossible,
                          CloseDebug),
                         (), (_content, _dataHandler))
};

} // namespace dusk
