/*
 * Keeps one JSON text per line and closes the file after each, so that an entry has left the
 * process before the game goes on.
 */
#include "playthroughs/survival/Diary.h"

#include "engine/data/RecordJson.h"

#include <fstream>

namespace dusk {

void Diary::Write(const DiaryEntry& entry) const {
    std::ofstream(_file, std::ios::app) << ToJsonText(entry) + '\n';
}

std::vector<DiaryEntry> Diary::TakeEntries() const {
    std::vector<DiaryEntry> entries;
    std::ifstream file(_file);
    for (std::string line; std::getline(file, line);) {
        entries.push_back(ParseRecord<DiaryEntry>(line));
    }
    // Removed once every line has parsed; a diary never written to gives an empty list.
    std::filesystem::remove(_file);
    return entries;
}

} // namespace dusk
