#pragma once

#include "support/EngineFixture.h"

namespace dusk {

class PanelFixture : public EngineFixture {
protected:
    /// Loads a scene with the injection root and one object, "Panel", that has these components and children.
    void LoadPanel(std::string_view components, std::string_view children) {
        LoadScene(fmt::format(R"([{{"name": "Services", "components": {{"MonoDI": {{}}, "WaitRoutineSystem": {{}}}}}},
                                  {{"name": "Panel", "components": {}, "children": {}}}])",
                              components, children));
        Step();
    }

    /// The same for a panel that has a hidden child "Root" and, in `moreFields`, whatever else it needs.
    template <class T>
    T& Load(std::string_view moreFields = {}) {
        LoadPanel(fmt::format(R"({{"{}": {{"root": "Root"{}}}}})", TypeName(typeid(T)), moreFields),
                  R"([{"name": "Root", "active": false, "components": {"CanvasGroup": {}}}])");
        return Find<T>("Panel");
    }

    static bool IsShown(std::string_view name = "Root") { return Find(name).IsActiveInHierarchy(); }

    /// A callback that adds its name to `Calls`.
    Action Noting(std::string name) {
        return [this, name = std::move(name)] { Calls.push_back(name); };
    }

    std::vector<std::string> Calls;
};

} // namespace dusk
