/*
 * Holds a store's tables in memory and gives typed access to them by id. Each typed method picks
 * the count, ids and values of its type and passes them to Save, Get or Delete, which take the
 * lock and leave the array work to SavableAPIUtils. The constructor fills the tables from the file
 * and then starts the auto-save; from then on the tables are reached under the lock, as saving
 * happens on another thread.
 */
#include "framework/extras/store/SavableAPI.h"

#include "framework/extras/store/SavableAPIUtils.h"

namespace dusk {

SavableAPI::SavableAPI(SavableContext context, std::shared_ptr<IFileInterface> file)
    : _savable(std::move(file), std::move(context), *this) {
    // Read before the auto-save starts, so that the tables are filled without the lock and cannot
    // be written out half loaded.
    _savable.ReadFile(_data);
    _savable.StartAutoSave();
}

template <class T>
void SavableAPI::Save(SaveCount& count, std::vector<SaveId>& ids, std::vector<T>& values, SaveId id, T value) {
    const std::lock_guard hold(_lock);
    SavableAPIUtils::Update(count, ids, values, id, std::move(value));
    // Raised under the same lock as the change: whoever sees the new number finds the change in a
    // copy taken afterwards. Saving an equal value counts too.
    ++_savedTimes;
}

template <class T>
T SavableAPI::Get(SaveCount& count, std::vector<SaveId>& ids, std::vector<T>& values, SaveId id, T defaultValue) {
    const std::lock_guard hold(_lock);
    // The result is made before the lock is released, so a text cannot change while it is being
    // copied.
    return SavableAPIUtils::GetValue(count, ids, values, id, std::move(defaultValue));
}

template <class T>
void SavableAPI::Delete(SaveCount& count, std::vector<SaveId>& ids, std::vector<T>& values, SaveId id) {
    const std::lock_guard hold(_lock);
    SavableAPIUtils::Delete(ids, values, count, id);
    // Counts even when the id had no entry.
    ++_savedTimes;
}

void SavableAPI::SaveInt(SaveId id, std::int32_t value) {
    Save(_data.CountInts, _data.IntIds, _data.Ints, id, value);
}

std::int32_t SavableAPI::GetInt(SaveId id, std::int32_t defaultValue) {
    return Get(_data.CountInts, _data.IntIds, _data.Ints, id, defaultValue);
}

void SavableAPI::DeleteInt(SaveId id) {
    Delete(_data.CountInts, _data.IntIds, _data.Ints, id);
}

void SavableAPI::SaveUInt(SaveId id, std::uint32_t value) {
    Save(_data.CountUInts, _data.UIntIds, _data.UInts, id, value);
}

std::uint32_t SavableAPI::GetUInt(SaveId id, std::uint32_t defaultValue) {
    return Get(_data.CountUInts, _data.UIntIds, _data.UInts, id, defaultValue);
}

void SavableAPI::DeleteUInt(SaveId id) {
    Delete(_data.CountUInts, _data.UIntIds, _data.UInts, id);
}

void SavableAPI::SaveLong(SaveId id, std::int64_t value) {
    Save(_data.CountLong, _data.LongIds, _data.Longs, id, value);
}

std::int64_t SavableAPI::GetLong(SaveId id, std::int64_t defaultValue) {
    return Get(_data.CountLong, _data.LongIds, _data.Longs, id, defaultValue);
}

void SavableAPI::DeleteLong(SaveId id) {
    Delete(_data.CountLong, _data.LongIds, _data.Longs, id);
}

void SavableAPI::SaveULong(SaveId id, std::uint64_t value) {
    Save(_data.CountULong, _data.ULongIds, _data.ULongs, id, value);
}

std::uint64_t SavableAPI::GetULong(SaveId id, std::uint64_t defaultValue) {
    return Get(_data.CountULong, _data.ULongIds, _data.ULongs, id, defaultValue);
}

void SavableAPI::DeleteULong(SaveId id) {
    Delete(_data.CountULong, _data.ULongIds, _data.ULongs, id);
}

void SavableAPI::SaveFloat(SaveId id, float value) {
    Save(_data.CountFloat, _data.FloatIds, _data.Floats, id, value);
}

double SavableAPI::GetFloat(SaveId id, float defaultValue) {
    // The float is widened on return: a stored 0.1f does not compare equal to the double 0.1.
    return Get(_data.CountFloat, _data.FloatIds, _data.Floats, id, defaultValue);
}

void SavableAPI::DeleteFloat(SaveId id) {
    Delete(_data.CountFloat, _data.FloatIds, _data.Floats, id);
}

void SavableAPI::SaveDouble(SaveId id, double value) {
    Save(_data.CountDouble, _data.DoubleIds, _data.Doubles, id, value);
}

double SavableAPI::GetDouble(SaveId id, double defaultValue) {
    return Get(_data.CountDouble, _data.DoubleIds, _data.Doubles, id, defaultValue);
}

void SavableAPI::DeleteDouble(SaveId id) {
    Delete(_data.CountDouble, _data.DoubleIds, _data.Doubles, id);
}

void SavableAPI::SaveString(SaveId id, std::string value) {
    Save(_data.CountString, _data.StringIds, _data.Strings, id, std::move(value));
}

std::string SavableAPI::GetString(SaveId id, std::string defaultValue) {
    return Get(_data.CountString, _data.StringIds, _data.Strings, id, std::move(defaultValue));
}

void SavableAPI::DeleteString(SaveId id) {
    Delete(_data.CountString, _data.StringIds, _data.Strings, id);
}

std::vector<SaveId> SavableAPI::GetAllIdsOfString() const {
    const std::lock_guard hold(_lock);
    // A copy, which later saves and deletes leave as it is.
    return _data.StringIds;
}

std::uint64_t SavableAPI::SavedTimes() const {
    const std::lock_guard hold(_lock);
    return _savedTimes;
}

DataSource SavableAPI::DataSource() const {
    const std::lock_guard hold(_lock);
    // Copies all the tables under one hold of the lock, so that counts, ids and values agree, and
    // the caller can work on them without blocking others.
    return _data;
}

} // namespace dusk
