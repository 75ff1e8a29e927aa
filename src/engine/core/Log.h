#pragma once

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace dusk {

enum class LogLevel { Message, Warning, Error };

/// The process's log. Any thread may write to it.
namespace Log {

void Write(LogLevel level, std::string_view text);

template <class... Arguments>
void Message(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Message, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// "type: message" of a failure, as the log shows it. The message is escaped as a peer's text is, because what a
/// failure says may quote what came from outside.
std::string Describe(const std::exception& failure);

/// Lines are delivered for as long as this is held.
using Subscription = std::shared_ptr<const void>;
using Listener = std::function<void(LogLevel, std::string_view)>;

/// The listener runs on the writing thread, one line at a time, and must not log.
[[nodiscard]] Subscription Listen(Listener listener);

/// Lines from `lowest` up go to standard error.
[[nodiscard]] Subscription ToConsole(LogLevel lowest);

/// Every line goes to a file of bounded size. A file that cannot be written loses its lines and nothing else.
[[nodiscard]] Subscription ToFile(const std::filesystem::path& file);

} // namespace Log

/// Runs a callback the way the engine does: a failure ends the callback, is logged, and goes no further.
template <class Function>
void Guarded(Function&& function) {
    try {
        std::forward<Function>(function)();
    } catch (const std::exception& failure) {
        Log::Write(LogLevel::Error, Log::Describe(failure));
    }
}

} // namespace dusk
