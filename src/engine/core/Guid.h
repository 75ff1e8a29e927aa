#pragma once

#include <string>
#include <string_view>

/// GUIDs as 36 lower-case characters. Any thread may call these.
namespace dusk {

/// Drawn from the system rather than the run's seed, since it must differ from those of every other run.
std::string NewGuid();

/// Always the same for the same name. Saves hold these, so the derivation must never change.
std::string GuidFromName(std::string_view name);

} // namespace dusk
