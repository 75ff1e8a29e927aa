/*
 * Measures the game in processes of their own and enters each figure in a table beside its target.
 * The constructor packs the game and launches an empty window, whose memory is later taken off the
 * memory figures. After that the groups do not depend on each other and may run in any order.
 * Launch and press times become ratios to a yardstick taken on the same machine, while the work of
 * frames is held to plain milliseconds.
 */
#include "bench/Bench.h"

#include "bench/Statistics.h"

#include <cstdlib>
#include <thread>

namespace dusk {
namespace {

namespace Target {

// This and `Menu` are multiples of the time that an empty window takes to its first picture, not
// seconds.
constexpr double FirstPicture = 1.5;
constexpr double Menu = 2.5;
// In MiB above the empty window, not the whole size of the process.
constexpr double Memory = 100;
/// No growth, as closely as it can be told: a few hundred bytes lost with each sentence would exceed this.
constexpr double Growth = 0.5;
// In per cent of one core.
constexpr double StillCpu = 2;
// In milliseconds, as is `WorstWork`: the first bounds 99 % of the frames, the second the slowest
// one.
constexpr double Work99 = 1;
constexpr double WorstWork = 16;
constexpr double LongStories = 1.5;

} // namespace Target

constexpr Table::Unit Times{"x", 2};
constexpr Table::Unit Mebibytes{"MiB", 1};
constexpr Table::Unit Percent{"%", 2};
constexpr Table::Unit Duration{"ms", 2};
constexpr Table::Unit Count;
/// Each takes some seconds, and already gives a mean over a chapter.
constexpr int PressReadings = 3;

// 240 ms against a yardstick of 200 ms enters 1.20, with both times in the note. The yardstick
// must not be zero.
void AddRatio(Table& table, std::string_view figure, double milliseconds, double yardstick, double target) {
    table.Add(figure, milliseconds / yardstick, target, Times,
              fmt::format("{:.2f} ms against {:.2f} ms", milliseconds, yardstick));
}

void AddStillness(Table& table, std::string_view screen, const StillReport& report) {
    // The target is zero, so a single frame drawn on a still screen is already above it.
    table.Add(fmt::format("still {}: frames drawn", screen), report.FramesDrawn, 0, Count);
    table.Add(fmt::format("still {}: share of one core", screen), report.CpuPercent, Target::StillCpu, Percent,
              "music playing");
}

} // namespace

// The order of the members counts: the installation is made from `_sources`, and the empty window
// is launched from the installation.
Bench::Bench(PackOptions sources, int launches)
    : _sources(std::move(sources)),
      _launches(launches),
      _shipped(_sources, Installation::Stories::Shipped),
      _emptyWindow(_shipped.LaunchEmptyWindow()) {
    // Stays 0 if the system cannot tell its load.
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("540 x 960, {}; {} cores, load {:.1f}; medians of {} launches\n\n", _emptyWindow.Renderer,
               std::thread::hardware_concurrency(), load, launches);
}

void Bench::MeasureLaunch(Table& table) const {
    std::vector<LaunchReport> empty;
    std::vector<LaunchReport> game;
    for (int i = 0; i < _launches; ++i) {
        empty.push_back(_shipped.LaunchEmptyWindow());
        game.push_back(_shipped.LaunchGame());
    }
    // Both figures are divided by the empty window's first picture, the menu's too: a menu after
    // 400 ms against 200 ms gives 2.00.
    const double yardstick = Median(empty, &LaunchReport::PictureAt);
    AddRatio(table, "first picture / empty window", Median(game, &LaunchReport::PictureAt), yardstick,
             Target::FirstPicture);
    AddRatio(table, "main menu / empty window", Median(game, &LaunchReport::MenuAt), yardstick, Target::Menu);
}

void Bench::MeasureStillScreens(Table& table) const {
    const auto menu = _shipped.Play<StillReport>("still-menu");
    AddStillness(table, "menu", menu);
    AddStillness(table, "sentence", _shipped.Play<StillReport>("still-sentence"));
    // Only the menu's memory is entered here; that of reading comes as a peak from MeasureReading.
    AddMemory(table, "memory above empty: menu", menu.Memory);
}

void Bench::MeasureReading(Table& table) const {
    const auto report = _shipped.Play<ReadingReport>("read");
    AddMemory(table, "memory above empty: reading, peak", report.PeakMemory);
    table.Add("frame work, GL excluded: 99 % under", report.Work99, Target::Work99, Duration,
              fmt::format("{} frames at the game's pace", report.Frames));
    table.Add("frame work, GL excluded: worst", report.WorstWork, Target::WorstWork, Duration,
              fmt::format("{} sentences, {} speaker and {} scene changes", report.Sentences, report.SpeakerChanges,
                          report.SceneChanges));
}

void Bench::MeasureGrowth(Table& table) const {
    const auto report = _shipped.Play<EnduranceReport>("endure");
    AddMemory(table, "memory above empty: long reading, peak", report.PeakMemory);
    // The heap in use is held to the target; the growth of resident memory appears only in the
    // note.
    table.Add("growth of the heap in use", report.HeapGrowth, Target::Growth, Mebibytes,
              fmt::format("{} sentences, {} scene loads; resident {:+.1f} MiB", report.Sentences, report.SceneLoads,
                          report.MemoryGrowth));
}

void Bench::MeasureLongStories(Table& table) const {
    // Made only when this group runs, since it copies and packs the assets once more, and removed
    // when the method ends.
    const Installation lengthened(_sources, Installation::Stories::Long);

    std::vector<LaunchReport> longLaunches;
    std::vector<LaunchReport> launches;
    for (int i = 0; i < _launches; ++i) {
        longLaunches.push_back(lengthened.LaunchGame());
        launches.push_back(_shipped.LaunchGame());
    }
    // Here the shipped game is the yardstick, so a ratio near 1 means that the length of the
    // stories hardly matters to the menu.
    AddRatio(table, "7 x 10,000 sentences / shipped: menu", Median(longLaunches, &LaunchReport::MenuAt),
             Median(launches, &LaunchReport::MenuAt), Target::LongStories);

    std::vector<ReadingReport> longReadings;
    std::vector<ReadingReport> readings;
    for (int i = 0; i < PressReadings; ++i) {
        longReadings.push_back(lengthened.Play<ReadingReport>("read-hurriedly"));
        readings.push_back(_shipped.Play<ReadingReport>("read-hurriedly"));
    }
    AddRatio(table, "7 x 10,000 sentences / shipped: press", Median(longReadings, &ReadingReport::PressWork),
             Median(readings, &ReadingReport::PressWork), Target::LongStories);
}

void Bench::AddMemory(Table& table, std::string_view figure, double memory) const {
    // 180 MiB against an empty window of 100 MiB enters 80. The empty window's value is the single
    // one from the constructor.
    table.Add(figure, memory - _emptyWindow.Memory, Target::Memory, Mebibytes,
              fmt::format("{:.0f} MiB resident against {:.0f} MiB", memory, _emptyWindow.Memory));
}

} // namespace dusk
