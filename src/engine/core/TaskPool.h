#pragma once

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/core/RunContext.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace dusk {

/// Worker threads, and the way back from them to the main thread. A task that fails is logged.
class TaskPool {
public:
    TaskPool();
    ~TaskPool();

    /// Runs `work` on a worker. It must own what it reads, and touch no scene object.
    void Run(Action work);

    /// Runs `work` on a worker, then `done(result)` on the main thread unless `owner` has been destroyed.
    template <class Work, class Done>
    void Run(const Object* owner, Work work, Done done) {
        Run([this, work = std::move(work), done = Weak(owner, std::move(done))] {
            Post([done, result = work()]() mutable { done(std::move(result)); });
        });
    }

    /// Runs `action` on the main thread at the start of a coming frame. Any thread may call this.
    void Post(Action action);

    /// Runs what has been posted. The frame calls this.
    void DeliverPosted();

    /// Whether a task, or something posted, has yet to finish.
    bool IsBusy() const;
    /// Whether a worker has yet to finish.
    bool IsWorking() const;

    /// Waits for the running tasks and drops everything else, for good.
    void Stop();

private:
    void Work();

    mutable std::mutex _lock;
    std::condition_variable _wake;
    std::deque<Action> _waiting;
    std::vector<Action> _posted;
    int _running = 0;
    bool _stopped = false;
    std::vector<std::thread> _workers;
};

inline TaskPool& Tasks() {
    return Service<TaskPool>();
}

} // namespace dusk
