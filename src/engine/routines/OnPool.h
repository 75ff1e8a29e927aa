#pragma once

#include "engine/core/TaskPool.h"
#include "engine/routines/Routine.h"

#include <future>
#include <memory>

namespace dusk {

/// `co_await OnPool(work)` runs `work` on the task pool and goes on, on the main thread, with its result or failure.
/// The work runs to its end even if the routine is stopped meanwhile, so it must own what it reads.
template <class Work>
Task<std::invoke_result_t<Work>> OnPool(Work work) {
    const auto job = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    auto result = job->get_future();
    Tasks().Run([job] { (*job)(); });
    co_await Until([&result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_return result.get();
}

} // namespace dusk
