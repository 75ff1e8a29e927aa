/*
 * Passes each line to the registered listeners; the console and the file are listeners too, each
 * wrapping an spdlog logger. One mutex guards the list and is held during delivery, which keeps
 * lines in order and lets the sinks be the unsynchronised kind. The list holds weak pointers, so
 * dropping a subscription ends its delivery without an unregister call.
 */
#include "engine/core/Log.h"

#include "engine/core/PeerText.h"
#include "engine/core/TypeName.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace dusk::Log {
namespace {

constexpr std::size_t MaxFileBytes = std::size_t{2} << 20;
constexpr std::size_t OlderFilesKept = 1;

std::mutex listenersLock;
std::vector<std::weak_ptr<const Listener>> listeners;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
    case LogLevel::Message:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
        break;
    }
    return spdlog::level::err;
}

Subscription ToSink(spdlog::sink_ptr sink, LogLevel lowest) {
    auto logger = std::make_shared<spdlog::logger>("", std::move(sink));
    logger->set_pattern("%Y-%m-%d %T.%e %^%l%$ %v");
    logger->set_level(ToSpdlog(lowest));
    // Info is the lowest level used here, so each accepted line is flushed at once and does not
    // wait in a buffer if the process dies.
    logger->flush_on(spdlog::level::info);
    // An empty handler keeps spdlog from printing its own report when a sink fails.
    logger->set_error_handler([](const std::string&) {});
    return Listen([logger](LogLevel level, std::string_view text) { logger->log(ToSpdlog(level), text); });
}

} // namespace

void Write(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(listenersLock);
    for (const auto& entry : listeners) {
        if (const auto listener = entry.lock()) {
            (*listener)(level, text);
        }
    }
}

std::string Describe(const std::exception& failure) {
    return fmt::format("{}: {}", TypeName(typeid(failure)), PeerText(failure.what()));
}

Subscription Listen(Listener listener) {
    auto held = std::make_shared<const Listener>(std::move(listener));
    const std::scoped_lock lock(listenersLock);
    // `Write` only skips expired entries; they are swept here.
    std::erase_if(listeners, [](const auto& entry) { return entry.expired(); });
    listeners.push_back(held);
    return held;
}

Subscription ToConsole(LogLevel lowest) {
    return ToSink(std::make_shared<spdlog::sinks::stderr_color_sink_st>(), lowest);
}

Subscription ToFile(const std::filesystem::path& file) {
    try {
        return ToSink(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, MaxFileBytes, OlderFilesKept),
                      LogLevel::Message);
    } catch (const spdlog::spdlog_ex& failure) {
        // Reaches only listeners already subscribed, so the console must come first to show it.
        Warning("Playing without a log file: {}", PeerText(failure.what()));
        return {};
    }
}

} // namespace dusk::Log
