#include "framework/injection/GeneralInstaller.h"

#include "engine/core/RunContext.h"
#include "engine/scene/ComponentType.h"

namespace dusk {

void GeneralInstaller::Inject(std::span<IInject* const> targets, std::span<Object* const> providers) const {
    const ComponentRegistry& registry = Service<ComponentRegistry>();
    for (IInject* target : targets) {
        auto& component = dynamic_cast<Component&>(*target);
        registry.Of(component).Inject(component, providers);
    }
    for (IInject* target : targets) {
        target->OnInit();
    }
    for (IInject* target : targets) {
        target->OnStart();
    }
}

} // namespace dusk
