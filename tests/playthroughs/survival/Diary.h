#pragma once

#include "content/model/ProgressData.h"

#include <filesystem>
#include <string>
#include <vector>

namespace dusk {

/// What a doomed player has seen.
struct DiaryEntry {
    /// Game time since the launch.
    double Seconds = 0;
    /// The story that has moved, if one has, and where to.
    std::string StoryId;
    ProgressData Position;
    /// Gems that were just given for something that leaves no mark in the save.
    int Granted = 0;
    /// Such gems that may be given before the next entry.
    int AtStake = 0;
    std::string Error;
};
BOOST_DESCRIBE_STRUCT(DiaryEntry, (), (Seconds, StoryId, Position, Granted, AtStake, Error))

/// A file outside the data folder, in which each entry outlives the process that wrote it.
class Diary {
public:
    explicit Diary(std::filesystem::path file) : _file(std::move(file)) {}

    void Write(const DiaryEntry& entry) const;
    /// Leaves the diary empty.
    std::vector<DiaryEntry> TakeEntries() const;

private:
    std::filesystem::path _file;
};

} // namespace dusk
