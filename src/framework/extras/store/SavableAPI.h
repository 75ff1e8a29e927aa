#pragma once

#include "framework/extras/store/SavableThread.h"

namespace dusk {

/// Typed values by id, held in memory and written to one file in the background. Any thread may save, get and delete.
///
/// A get of an absent id adds the default. That is not a change: it reaches the file with the next save or delete.
/// The 65536th entry of a type is refused with `std::length_error`.
class SavableAPI final : public ISavableContainer {
public:
    /// Reads the file and starts the auto-save. A file that cannot be read throws, and is left as it is.
    SavableAPI(SavableContext context, std::shared_ptr<IFileInterface> file);
    ~SavableAPI() override { Dispose(); }

    void SaveInt(SaveId id, std::int32_t value);
    std::int32_t GetInt(SaveId id, std::int32_t defaultValue);
    void DeleteInt(SaveId id);

    void SaveUInt(SaveId id, std::uint32_t value);
    std::uint32_t GetUInt(SaveId id, std::uint32_t defaultValue);
    void DeleteUInt(SaveId id);

    void SaveLong(SaveId id, std::int64_t value);
    std::int64_t GetLong(SaveId id, std::int64_t defaultValue);
    void DeleteLong(SaveId id);

    void SaveULong(SaveId id, std::uint64_t value);
    std::uint64_t GetULong(SaveId id, std::uint64_t defaultValue);
    void DeleteULong(SaveId id);

    void SaveFloat(SaveId id, float value);
    double GetFloat(SaveId id, float defaultValue);
    void DeleteFloat(SaveId id);

    void SaveDouble(SaveId id, double value);
    double GetDouble(SaveId id, double defaultValue);
    void DeleteDouble(SaveId id);

    void SaveString(SaveId id, std::string value);
    std::string GetString(SaveId id, std::string defaultValue);
    void DeleteString(SaveId id);

    std::vector<SaveId> GetAllIdsOfString() const;
    std::uint64_t SavedTimes() const override;
    dusk::DataSource DataSource() const override;

    /// Writes the changes not yet written and ends the auto-save. Later changes stay in memory.
    void Dispose() { _savable.Dispose(); }

private:
    template <class T>
    void Save(SaveCount& count, std::vector<SaveId>& ids, std::vector<T>& values, SaveId id, T value);
    template <class T>
    T Get(SaveCount& count, std::vector<SaveId>& ids, std::vector<T>& values, SaveId id, T defaultValue);
    template <class T>
    void Delete(SaveCount& count, std::vector<SaveId>& ids, std::vector<T>& values, SaveId id);

    mutable std::mutex _lock;
    std::uint64_t _savedTimes = 0;
    dusk::DataSource _data;
    SavableThread _savable;
};

} // namespace dusk
