/*
 * Collects reports as JSON lines in memory and appends them to a file in batches. Add schedules a
 * write only for a line that finds the buffer empty, and later lines join that batch. WritePending
 * swaps the buffer out, so adders wait only for the swap.
 */
#include "sandbox/reports/ReportLog.h"

#include "engine/core/DateTimeText.h"
#include "engine/core/TaskPool.h"
#include "engine/data/RecordJson.h"

#include <fstream>

namespace dusk {

void ReportLog::Add(std::string_view service, std::string_view event, const Json& details) {
    Json report = {{"time", ToRoundTripText(Now())}, {"service", service}, {"event", event}};
    if (!details.is_null()) {
        report["details"] = details;
    }
    const std::string line = DumpJson(report) + '\n';

    const std::scoped_lock held(_pendingLock);
    if (_pending.empty()) {
        Tasks().Run([this] { WritePending(); });
    }
    if (_pending.size() + line.size() <= MaxFileSize) {
        _pending += line;
    }
}

void ReportLog::WritePending() {
    // Held through the write, so batches keep their order and a caller that finds nothing pending
    // has waited for the batch in progress.
    const std::scoped_lock writing(_writing);
    std::string lines;
    {
        const std::scoped_lock held(_pendingLock);
        lines.swap(_pending);
    }
    if (lines.empty()) {
        return;
    }
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(_file, failure);
    // A file of 1,048,000 bytes and a batch of 600 exceed 1,048,576, so the file is renamed first.
    // A missing file sets `failure` and skips this.
    if (!failure && size + lines.size() > MaxFileSize) {
        std::filesystem::rename(_file, _file.string() + ".1", failure);
    }
    std::ofstream(_file, std::ios::app | std::ios::binary) << lines;
}

Json ParametersToJson(const EventParameters& parameters) {
    Json json = Json::object();
    for (const auto& [name, value] : parameters) {
        json[name] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    return json;
}

} // namespace dusk
