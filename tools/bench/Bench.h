#pragma once

#include "bench/Installation.h"
#include "bench/Table.h"

namespace dusk {

/// The game's figures and their targets. The two sides of a ratio are launched in turn, so that a busy machine slows
/// both, and their medians are compared.
class Bench {
public:
    /// Packs the game, and prints what it will be measured on.
    Bench(PackOptions sources, int launches);

    void MeasureLaunch(Table& table) const;
    void MeasureStillScreens(Table& table) const;
    void MeasureReading(Table& table) const;
    void MeasureGrowth(Table& table) const;
    void MeasureLongStories(Table& table) const;

private:
    void AddMemory(Table& table, std::string_view figure, double memory) const;

    PackOptions _sources;
    int _launches;
    Installation _shipped;
    LaunchReport _emptyWindow;
};

} // namespace dusk
