#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace dusk {

/// A scene's typed publish/subscribe channel. A signal is a small value, and its type is the topic.
///
/// Handlers run at once, in the order they subscribed, duplicates included. One that fails is logged, one whose
/// component is destroyed is skipped, and subscribing or unsubscribing during a delivery is safe.
class SignalBus final : public Object {
public:
    /// `_signalBus->Sub(this, &ShopUI::OnOpenShop)`: the handler's parameter names the signal.
    template <class Owner, class Signal>
    void Sub(Owner* owner, void (Owner::*handler)(Signal)) {
        GetList<std::remove_cvref_t<Signal>>()->Add(owner, handler);
    }

    /// Removes the first subscription of that handler, if there is one.
    template <class Owner, class Signal>
    void UnSub(Owner* owner, void (Owner::*handler)(Signal)) {
        GetList<std::remove_cvref_t<Signal>>()->Remove(owner, handler);
    }

    template <class Signal>
    void Fire(Signal signal) {
        GetList<Signal>()->Invoke(signal);
    }

    template <class Signal>
    std::shared_ptr<CallbackList<Signal>> GetList() {
        std::shared_ptr<void>& list = _dictionary[typeid(Signal)];
        if (!list) {
            list = std::make_shared<CallbackList<Signal>>();
        }
        return std::static_pointer_cast<CallbackList<Signal>>(list);
    }

    void Clear() { _dictionary.clear(); }
    void Dispose() { Clear(); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> _dictionary;
};

} // namespace dusk
