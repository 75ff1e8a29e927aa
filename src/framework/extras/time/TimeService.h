#pragma once

#include "engine/core/GameTime.h"
#include "engine/scene/Component.h"
#include "framework/extras/time/ListenerList.h"

namespace dusk {

class IUpdater {
public:
    virtual ~IUpdater() = default;

    virtual void OnUpdate(float deltaTime) = 0;
};

/// Gives frames to objects that are not components. An updater is an `Object`, so it need not unregister when it ends.
class TimeService {
public:
    void Register(std::derived_from<IUpdater> auto* obj) { _list.Add(obj); }
    void UnRegister(const IUpdater* obj) { _list.Remove(obj); }

    void UpdateFromMono(float deltaTime) {
        _list.ForEach([=](IUpdater& updater) { updater.OnUpdate(deltaTime); });
    }

private:
    ListenerList<IUpdater> _list;
};

/// Drives a time service from a scene.
class TimeServiceMono final : public Component {
public:
    void Register(std::derived_from<IUpdater> auto* obj) { _timeService.Register(obj); }
    void UnRegister(const IUpdater* obj) { _timeService.UnRegister(obj); }

    dusk::TimeService& TimeService() { return _timeService; }

private:
    void Update() override { _timeService.UpdateFromMono(Time().Delta()); }

    dusk::TimeService _timeService;
};

} // namespace dusk
