/*
 * Writes measurements as aligned text rows: the constructor prints the heading, then each Add
 * prints one row and counts a miss when the figure lies above its target.
 */
#include "bench/Table.h"

#include <fmt/format.h>

namespace dusk {
namespace {

void PrintRow(std::string_view figure, std::string_view measured, std::string_view target, std::string_view verdict,
              std::string_view detail) {
    fmt::print("{:<42}{:>11}{:>10}  {:<8}{}\n", figure, measured, target, verdict, detail);
    std::fflush(stdout);
}

} // namespace

Table::Table() {
    PrintRow("", "measured", "at most", "", "");
}

void Table::Add(std::string_view figure, double measured, double target, Unit unit, std::string_view detail) {
    // A figure equal to its target still holds, while a NaN compares false and so counts as a
    // miss.
    const bool holds = measured <= target;
    _misses += holds ? 0 : 1;
    PrintRow(figure, fmt::format("{:.{}f} {:<3}", measured, unit.Decimals, unit.Name),
             fmt::format("{} {:<3}", target, unit.Name), holds ? "ok" : "MISSED", detail);
}

} // namespace dusk
