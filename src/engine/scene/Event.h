#pragma once

#include "engine/core/Action.h"

#include <vector>

namespace dusk {

/// Operations bound in a scene file, such as a button's click.
///
/// Data writes one binding or a list of them, each as `[PATH/]Component.Operation[(ARGUMENT)]`:
/// "Settings.OnOpen", "Wardrobe.TabDress(true)", "Notice/GameObject.SetActive(false)".
class Event {
public:
    void Add(Action action) { _actions.push_back(std::move(action)); }
    bool IsBound() const { return !_actions.empty(); }

    /// Runs the operations in order. One that fails is logged, and the rest still run.
    void Invoke() const;

private:
    std::vector<Action> _actions;
};

} // namespace dusk
