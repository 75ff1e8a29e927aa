#pragma once

namespace dusk {

/// Provides the running engine with the desktop's stand-ins for a phone's services, and with their `ReportLog`.
/// What they keep lies in the data folder.
void ProvideStandIns();

} // namespace dusk
