#pragma once

#include "bench/Reports.h"
#include "engine/data/RecordJson.h"
#include "pack/PackOptions.h"
#include "pack/support/Workbench.h"

namespace dusk {

/// The programs to measure, with freshly packed data and a returning player, in a temporary folder.
/// Each measurement is a process of its own.
class Installation {
public:
    enum class Stories { Shipped, Long };

    Installation(PackOptions sources, Stories stories);

    /// The times in these count from just before the process was started.
    LaunchReport LaunchEmptyWindow() const;
    LaunchReport LaunchGame() const;

    template <class Report>
    Report Play(const std::string& scenario) const {
        return ParseRecord<Report>(Run(PlayerCommand(scenario)));
    }

private:
    std::vector<std::string> PlayerCommand(const std::string& scenario) const;
    LaunchReport Launch(std::vector<std::string> command) const;
    /// Gives the report, without what a driver may have printed before it.
    std::string Run(std::vector<std::string> command) const;

    Workbench _workbench;
};

} // namespace dusk
