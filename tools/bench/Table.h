#pragma once

#include <string_view>

namespace dusk {

/// Prints each figure beside its target as soon as it has been measured.
class Table {
public:
    struct Unit {
        std::string_view Name;
        int Decimals = 0;
    };

    Table();

    /// The target is the most that the figure may be.
    void Add(std::string_view figure, double measured, double target, Unit unit, std::string_view detail = {});

    int Misses() const { return _misses; }

private:
    int _misses = 0;
};

} // namespace dusk
