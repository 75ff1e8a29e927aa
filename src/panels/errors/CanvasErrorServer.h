#pragma once

#include "engine/core/RunContext.h"
#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"

namespace dusk {

/// Reports a server or save failure, at most once in a run.
class CanvasErrorServer final : public Component {
public:
    static inline Ref<CanvasErrorServer> Instance;

    /// Shows the panel, or leaves that to the next scene that has one.
    ///
    /// Uploads and logins wait for `callBack`, which may be empty, so it always runs, and only once: when the player
    /// closes the panel, just after its scene has ended, or at once if there is no panel on screen to wait for.
    static void ShowError(Action callBack);

    void ShowServerError();
    void OnClose();

private:
    void Awake() override;
    void OnDestroy() override;

    /// Ends the pending failure and hands over the actions that waited for it.
    static Event TakePending();

    /// A failure is waiting to be shown or closed.
    static inline RunWide<bool> _showError;
    static inline RunWide<bool> _wasShownError;
    static inline RunWide<Event> _callBack;

    Ref<GameObject> _root;

    BOOST_DESCRIBE_CLASS(CanvasErrorServer, (), (OnClose), (), (_root))
};

} // namespace dusk
