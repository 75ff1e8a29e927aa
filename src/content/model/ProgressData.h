#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace dusk {

/// A reading position. Ids that are empty or unknown resolve to the beginning of their level.
struct ProgressData {
    std::string CurrentChapter;
    std::string CurrentScene;
    std::string CurrentSentence;

    bool IsEmpty() const { return *this == ProgressData{}; }
    bool operator==(const ProgressData&) const = default;
};
BOOST_DESCRIBE_STRUCT(ProgressData, (), (CurrentChapter, CurrentScene, CurrentSentence))

} // namespace dusk
