#pragma once

#include "engine/core/Action.h"
#include "engine/core/Bytes.h"
#include "engine/routines/Routine.h"

#include <chrono>
#include <filesystem>

namespace dusk {

/// Whole-file access that tries again instead of failing. The synchronous operations never throw, and block the
/// calling thread while they pause. A write leaves either the whole file or none.
class ForceFileUtils {
public:
    /// Attempts are numbered from 0 to this, so the synchronous operations make 21.
    static constexpr int MaxAttempts = 20;
    static constexpr int SleepMilliseconds = 200;

    /// How the synchronous operations pause. The run may provide one; without it the thread sleeps.
    class IPause {
    public:
        virtual ~IPause() = default;
        virtual void Sleep(std::chrono::milliseconds duration) = 0;
    };

    /// Empty for a file that is missing or stays unreadable.
    static Bytes ForceReadFile(const std::filesystem::path& path);

    static void ForceDeleteFile(const std::filesystem::path& path, const Action& notAble = nullptr);

    /// `notAble` runs if the old file cannot be deleted, and again if the new one cannot be written.
    /// A full disk is not retried.
    static void ForceWriteFile(const std::filesystem::path& path, const Bytes& bytes, const Action& notAble = nullptr);

    /// Gives whether the file is there afterwards. Never blocks a frame; a failing delete or write ends it by throwing.
    static Task<bool> ForceWriteFileAsync(std::filesystem::path path, Bytes bytes);
};

} // namespace dusk
