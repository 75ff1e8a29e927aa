#include "framework/files/ForceFileUtils.h"

#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/core/TypeName.h"
#include "engine/io/Files.h"
#include "engine/routines/OnPool.h"

#include <boost/algorithm/string/predicate.hpp>

#include <system_error>
#include <thread>

namespace dusk {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds Pause(ForceFileUtils::SleepMilliseconds);
constexpr float PauseSeconds = std::chrono::duration<float>(Pause).count();

enum class AfterFailure { Retry, GiveUp };

/// A folder is no file: it is neither read, nor deleted, nor waited out.
bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored) && !fs::is_directory(path, ignored);
}

bool IsDiskFull(const std::exception& failure) {
    const auto* system = dynamic_cast<const std::system_error*>(&failure);
    return (system && (system->code() == std::errc::no_space_on_device || system->code().value() == EDQUOT)) ||
           boost::icontains(failure.what(), "disk full");
}

AfterFailure WarnAndRetry(const std::exception& failure) {
    Log::Warning("{}", TypeName(typeid(failure)));
    Log::Warning("{}", PeerText(failure.what()));
    return AfterFailure::Retry;
}

AfterFailure RetryUnlessDiskFull(const std::exception& failure) {
    return IsDiskFull(failure) ? AfterFailure::GiveUp : AfterFailure::Retry;
}

/// Gives whether an attempt succeeded.
bool KeepTrying(const Action& attempt, AfterFailure (*judge)(const std::exception&)) {
    for (int i = 0; i <= ForceFileUtils::MaxAttempts; ++i) {
        try {
            attempt();
            return true;
        } catch (const std::exception& failure) {
            if (judge(failure) == AfterFailure::GiveUp) {
                return false;
            }
        }
        if (auto* pause = FindService<ForceFileUtils::IPause>()) {
            pause->Sleep(Pause);
        } else {
            std::this_thread::sleep_for(Pause);
        }
    }
    return false;
}

/// Runs `step` on the pool, pass after pass, until the file's existence is as wanted; gives whether it is.
Task<bool> RepeatUntilExistence(fs::path path, bool wanted, Action step) {
    for (int pass = 0; pass < ForceFileUtils::MaxAttempts && Exists(path) != wanted; ++pass) {
        if (pass > 0) {
            co_await Seconds(PauseSeconds);
        }
        co_await OnPool(step);
    }
    co_return Exists(path) == wanted;
}

} // namespace

Bytes ForceFileUtils::ForceReadFile(const fs::path& path) {
    Bytes bytes;
    if (Exists(path)) {
        KeepTrying([&] { bytes = ReadFile(path); }, WarnAndRetry);
    } else {
        Log::Error("File doesn't exists");
    }
    return bytes;
}

void ForceFileUtils::ForceDeleteFile(const fs::path& path, const Action& notAble) {
    if (Exists(path) && !KeepTrying([&] { fs::remove(path); }, WarnAndRetry)) {
        CallIfSet(notAble);
    }
}

void ForceFileUtils::ForceWriteFile(const fs::path& path, const Bytes& bytes, const Action& notAble) {
    ForceDeleteFile(path, notAble);
    if (!KeepTrying([&] { WriteFileAtomically(path, bytes); }, RetryUnlessDiskFull)) {
        CallIfSet(notAble);
    }
}

Task<bool> ForceFileUtils::ForceWriteFileAsync(fs::path path, Bytes bytes) {
    if (!co_await RepeatUntilExistence(path, false, [path] { fs::remove(path); })) {
        co_return false;
    }
    const Action write = [path, held = std::make_shared<Bytes>(std::move(bytes))] { WriteFileAtomically(path, *held); };
    co_await OnPool(write);
    co_return co_await RepeatUntilExistence(path, true, write);
}

} // namespace dusk
