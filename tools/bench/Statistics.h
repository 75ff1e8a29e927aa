#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace dusk {

/// The least of the values that this fraction of them does not exceed. Throws when there are none.
inline double Percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1);
}

template <class Report>
double Median(const std::vector<Report>& reports, double Report::* figure) {
    std::vector<double> values;
    std::ranges::transform(reports, std::back_inserter(values), std::mem_fn(figure));
    return Percentile(std::move(values), 0.5);
}

} // namespace dusk
