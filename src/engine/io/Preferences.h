#pragma once

#include "engine/core/RunContext.h"
#include "engine/io/FileTrouble.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace dusk {

class Database;
class TaskPool;

/// The saved game could not be opened: the disk is at fault, and the store is as it was. `what()` is one line for a
/// developer, with the words of the layer that failed.
class SaveUnopenable : public std::runtime_error {
public:
    SaveUnopenable(std::filesystem::path file, FileTrouble trouble, const std::string& reason);

    const std::filesystem::path& File() const { return _file; }
    FileTrouble Trouble() const { return _trouble; }

private:
    std::filesystem::path _file;
    FileTrouble _trouble;
};

/// The player's stored numbers and texts by key. A write is visible at once and durable at the next flush.
/// Main thread only.
class Preferences {
public:
    /// A damaged store, or an empty file that holds nothing to read, is set aside under another name, and what could
    /// be read of it is kept.
    /// Throws `SaveUnopenable`, with one clear line, when the disk is at fault.
    Preferences(std::filesystem::path file, TaskPool& tasks);
    ~Preferences();

    /// A key that is absent, or holds the other type, reads as `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return _values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    /// Stores the changed keys in one transaction, which survives a kill from the moment this returns true.
    /// A failure, such as a full disk or a file that has become read-only, is logged and leaves the changes for the
    /// next flush, which opens the file afresh.
    bool Flush();
    const std::filesystem::path& File() const { return _file; }
    /// The last flush failed, so changes are held in memory only.
    bool IsFailing() const { return _isFailing; }
    /// What keeps the last flush that failed from writing.
    FileTrouble FailingFor() const { return _failingFor; }
    /// Where a damaged store was set aside in this run; empty when none was.
    const std::string& SetAsideAs() const { return _setAsideAs; }
    /// How many values were kept of the store that was set aside.
    std::size_t KeptWhenSetAside() const { return _keptWhenSetAside; }
    /// Whether the store that was set aside was an empty file. That is what a store lost in a crash of the system
    /// leaves, and also a game killed as it made its very first store.
    bool WasSetAsideEmpty() const { return _wasSetAsideEmpty; }

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    Database& Store();
    void Load();
    void ReadRows(std::string_view query);
    void SetAside(std::string_view reason);
    void WriteChanges();
    void CheckpointNowAndThen();

    std::filesystem::path _file;
    TaskPool& _tasks;
    std::unique_ptr<Database> _store;
    std::size_t _keptWhenSetAside = 0;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string> _changed;
    unsigned _commits = 0;
    bool _isFailing = false;
    FileTrouble _failingFor = FileTrouble::DiskFault;
    std::string _setAsideAs;
    bool _wasSetAsideEmpty = false;
};

inline Preferences& Prefs() {
    return Service<Preferences>();
}

} // namespace dusk
