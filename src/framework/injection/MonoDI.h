#pragma once

#include "engine/scene/SceneManager.h"
#include "framework/injection/GeneralInstaller.h"
#include "framework/signals/SignalBus.h"

#include <optional>
#include <vector>

namespace dusk {

/// A scene's injection root. The components on and below its object are the scene's services; it owns the bus.
class MonoDI final : public Component {
public:
    /// The root that woke last.
    static inline Ref<MonoDI> Instance;

    dusk::SignalBus& SignalBus() { return _signal; }

    /// Injects the targets, after the whole scene if that has not happened yet. It does not skip a target that has
    /// been injected before.
    void FixDependencies(const std::vector<IInject*>& targets);

    /// Injects the whole scene, once, however that ends.
    void InitLazy();

    /// Every `T` of the active scene in hierarchy order, inactive ones included.
    template <class T>
    static std::vector<T*> Find() {
        return Scenes().Root().GetComponentsInChildren<T>(Search::IncludeInactive);
    }

private:
    int WakeOrder() const override { return -2; }
    void Awake() override { Instance = this; }
    void Start() override { InitLazy(); }

    void Inject(const std::vector<IInject*>& targets);

    std::vector<Ref<Object>> _toInject;
    std::optional<GeneralInstaller> _generalInstaller;
    dusk::SignalBus _signal;
};

} // namespace dusk
