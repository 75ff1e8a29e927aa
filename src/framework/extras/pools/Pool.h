#pragma once

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/core/RunContext.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

/// Pools of objects that are parked instead of destroyed. They last for the run, across scenes. Main thread only.
namespace dusk {

class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    virtual void OnEnterPool() = 0;
    virtual void OnExitPool() = 0;
};

/// A pool owns a plain object while it is parked. An engine object still belongs to its parent, and must be kept alive
/// there: one that was destroyed stays listed, and taking it out throws as any empty handle does.
template <std::derived_from<IPoolObject> T>
using Pooled = std::conditional_t<std::derived_from<T, Object>, Ref<T>, std::shared_ptr<T>>;

/// Parked objects, each listed once, the one parked longest first.
template <class T>
class ParkedList {
public:
    bool IsEmpty() const { return _objects.empty(); }

    void Add(Pooled<T> obj) {
        if (std::find(_objects.begin(), _objects.end(), obj) == _objects.end()) {
            _objects.push_back(std::move(obj));
        }
    }

    Pooled<T> TakeOut() {
        Pooled<T> obj = std::move(_objects.front());
        _objects.pop_front();
        obj->OnExitPool();
        return obj;
    }

private:
    std::deque<Pooled<T>> _objects;
};

/// The one pool of a type.
template <class T>
class Pool {
public:
    /// With nothing parked, gives what `onMissing` makes, which is told nothing.
    static Pooled<T> GetFromPool(const std::function<Pooled<T>()>& onMissing) {
        return _pool->IsEmpty() ? onMissing() : _pool->TakeOut();
    }

    static void SetInPool(Pooled<T> obj) {
        obj->OnEnterPool();
        _pool->Add(std::move(obj));
    }

    /// Forgets the parked objects without telling them.
    static void ForceClearAll() { *_pool = {}; }

private:
    static inline RunWide<ParkedList<T>> _pool;
};

/// A pool for each id. Ids match by identity, as two handles to one config asset do (`Asset::Shared`).
template <class Key, class T>
class PoolWithSO {
public:
    using Identity = std::shared_ptr<const Key>;

    /// With nothing parked under the id, `onMissing` must park an object there; else this throws `std::logic_error`.
    static Pooled<T> GetFromPool(const Identity& id, const Action& onMissing) {
        if (ListOf(id).IsEmpty()) {
            onMissing();
        }
        ParkedList<T>& list = ListOf(id);
        if (list.IsEmpty()) {
            throw std::logic_error("The pool is empty, and onMissing parked nothing under its id");
        }
        return list.TakeOut();
    }

    static void SetInPool(const Identity& id, Pooled<T> obj) {
        obj->OnEnterPool();
        ListOf(id).Add(std::move(obj));
    }

    /// Forgets every id and its objects without telling them.
    static void ForceClearAll() { _pool->clear(); }

private:
    struct PoolObj {
        Identity Id;
        ParkedList<T> List;
    };

    static ParkedList<T>& ListOf(const Identity& id) {
        const auto found = std::ranges::find(*_pool, id, &PoolObj::Id);
        return found != _pool->end() ? found->List : _pool->emplace_back(PoolObj{id, {}}).List;
    }

    static inline RunWide<std::deque<PoolObj>> _pool;
};

} // namespace dusk
