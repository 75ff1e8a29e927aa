#include "framework/injection/MonoDI.h"

namespace dusk {

void MonoDI::FixDependencies(const std::vector<IInject*>& targets) {
    InitLazy();
    Inject(targets);
}

void MonoDI::InitLazy() {
    if (_generalInstaller) {
        return;
    }
    _generalInstaller.emplace();
    for (Component* service : GetObject().GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        _toInject.emplace_back(service);
    }
    _toInject.emplace_back(&_signal);
    Inject(Find<IInject>());
}

void MonoDI::Inject(const std::vector<IInject*>& targets) {
    std::vector<Object*> providers;
    for (const Ref<Object>& provider : _toInject) {
        if (provider) {
            providers.push_back(provider.Get());
        }
    }
    _generalInstaller->Inject(targets, providers);
}

} // namespace dusk
