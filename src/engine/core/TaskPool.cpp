/*
 * Runs queued work on a fixed set of threads, and keeps a second queue of actions for whoever
 * calls `DeliverPosted`. One lock guards both queues and the running count, and no callback runs
 * while it is held.
 */
#include "engine/core/TaskPool.h"

#include "engine/core/Log.h"

namespace dusk {
namespace {

constexpr int WorkerCount = 4;

} // namespace

TaskPool::TaskPool() {
    for (int i = 0; i < WorkerCount; ++i) {
        _workers.emplace_back(&TaskPool::Work, this);
    }
}

TaskPool::~TaskPool() {
    Stop();
}

void TaskPool::Run(Action work) {
    {
        const std::scoped_lock lock(_lock);
        _waiting.push_back(std::move(work));
    }
    _wake.notify_one();
}

void TaskPool::Post(Action action) {
    const std::scoped_lock lock(_lock);
    _posted.push_back(std::move(action));
}

void TaskPool::DeliverPosted() {
    std::vector<Action> batch;
    {
        const std::scoped_lock lock(_lock);
        // Swapped out so that the actions may post again; what they post waits for the next
        // delivery.
        batch.swap(_posted);
    }
    for (const Action& action : batch) {
        Guarded(action);
    }
}

bool TaskPool::IsBusy() const {
    const std::scoped_lock lock(_lock);
    return _running > 0 || !_waiting.empty() || !_posted.empty();
}

bool TaskPool::IsWorking() const {
    const std::scoped_lock lock(_lock);
    return _running > 0 || !_waiting.empty();
}

void TaskPool::Stop() {
    {
        const std::scoped_lock lock(_lock);
        _stopped = true;
    }
    _wake.notify_all();
    // Work already running is finished first; work still waiting is dropped.
    for (std::thread& worker : std::exchange(_workers, {})) {
        worker.join();
    }
    _waiting.clear();
    _posted.clear();
}

void TaskPool::Work() {
    std::unique_lock lock(_lock);
    while (true) {
        _wake.wait(lock, [this] { return _stopped || !_waiting.empty(); });
        if (_stopped) {
            return;
        }
        Action work = std::move(_waiting.front());
        _waiting.pop_front();
        ++_running;
        lock.unlock();
        // The work and its captures are destroyed within this statement, before the lock is
        // retaken, so their destructors may use the pool and still count as running.
        Guarded(std::exchange(work, nullptr));
        lock.lock();
        --_running;
    }
}

} // namespace dusk
