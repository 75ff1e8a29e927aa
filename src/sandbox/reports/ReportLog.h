#pragma once

#include "engine/data/JsonFwd.h"
#include "services/EventParameters.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace dusk {

/// What the stand-ins would have sent, one JSON line a report. A worker does the writing, so no frame waits for it.
///
/// A full file is renamed to end in ".1", replacing the one before. Lines that cannot be written are dropped.
class ReportLog {
public:
    static constexpr std::uintmax_t MaxFileSize = 1 << 20;

    explicit ReportLog(std::filesystem::path file) : _file(std::move(file)) {}
    /// The task pool must have stopped by now.
    ~ReportLog() { WritePending(); }

    /// `details` is an object, or null for none.
    void Add(std::string_view service, std::string_view event, const Json& details);

    /// Returns once everything that was added is in the file.
    void WritePending();
    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    std::mutex _writing;
    std::mutex _pendingLock;
    std::string _pending;
};

Json ParametersToJson(const EventParameters& parameters);

} // namespace dusk
