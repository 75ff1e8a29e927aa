#include "engine/io/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/core/TaskPool.h"
#include "engine/io/Database.h"

#include <optional>

namespace dusk {
namespace {

constexpr unsigned CommitsPerCheckpoint = 200;

/// Runs `work`, and tells what is wrong with the store if that stopped it. Other failures are thrown.
std::optional<std::string> DamageMetBy(const Action& work) {
    try {
        work();
        return std::nullopt;
    } catch (const DatabaseError& failure) {
        if (!failure.IsDamage()) {
            throw;
        }
        return failure.what();
    }
}

FileTrouble TroubleBehind(const std::exception& failure) {
    if (const auto* store = dynamic_cast<const DatabaseError*>(&failure)) {
        return store->Trouble();
    }
    if (const auto* files = dynamic_cast<const std::filesystem::filesystem_error*>(&failure)) {
        return TroubleOf(files->code().value());
    }
    return FileTrouble::DiskFault;
}

bool IsEmptyFile(const std::filesystem::path& file) {
    std::error_code unmeasurable;
    return std::filesystem::file_size(file, unmeasurable) == 0 && !unmeasurable;
}

/// A file with nothing to read: no page of its own, and no journal that holds any.
bool IsEmptyStore(const std::filesystem::path& file) {
    const std::filesystem::path journal = file.native() + "-wal";
    return IsEmptyFile(file) && (!std::filesystem::exists(journal) || IsEmptyFile(journal));
}

} // namespace

SaveUnopenable::SaveUnopenable(std::filesystem::path file, FileTrouble trouble, const std::string& reason)
    : std::runtime_error(fmt::format("Cannot open the saved game {}: {}", file.native(), reason)),
      _file(std::move(file)),
      _trouble(trouble) {}

Preferences::Preferences(std::filesystem::path file, TaskPool& tasks) : _file(std::move(file)), _tasks(tasks) {
    try {
        Load();
    } catch (const std::exception& failure) {
        throw SaveUnopenable(_file, TroubleBehind(failure), failure.what());
    }
    Flush();
}

Preferences::~Preferences() = default;

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    if (found == _values.end() || found->second != value) {
        _values.insert_or_assign(std::string(key), std::move(value));
        _changed.emplace(key);
    }
}

bool Preferences::Flush() {
    if (_changed.empty()) {
        return true;
    }
    try {
        if (const auto damage = DamageMetBy([this] { WriteChanges(); })) {
            SetAside(*damage);
            WriteChanges();
        }
    } catch (const std::exception& failure) {
        _failingFor = TroubleBehind(failure);
        if (!std::exchange(_isFailing, true)) {
            Log::Error("Cannot save to {}: {}", _file.native(), PeerText(failure.what()));
        }
        // A connection opened while the file was read-only stays so, even once the file can be written again.
        _store.reset();
        return false;
    }
    _isFailing = false;
    CheckpointNowAndThen();
    return true;
}

Database& Preferences::Store() {
    if (!_store) {
        auto store = std::make_unique<Database>(_file);
        store->Execute("PRAGMA wal_autocheckpoint = 0");
        store->Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID");
        _store = std::move(store);
    }
    return *_store;
}

void Preferences::Load() {
    // Opening the file would write its header, so it is set aside as it was.
    if (IsEmptyStore(_file)) {
        SetAside("the file is empty");
        _wasSetAsideEmpty = true;
        return;
    }
    const auto readAll = [this] {
        ReadRows("SELECT key, value FROM preferences ORDER BY key");
        Store().CheckIntegrity();
    };
    if (const auto damage = DamageMetBy(readAll)) {
        // The rows beyond the damage can still be reached from the other end.
        DamageMetBy([this] { ReadRows("SELECT key, value FROM preferences ORDER BY key DESC"); });
        SetAside(*damage);
    }
}

void Preferences::ReadRows(std::string_view query) {
    for (Rows rows = Store().Query(query); rows.Next();) {
        _values[rows.Text(0)] = rows.IsInteger(1) ? Value(static_cast<int>(rows.Integer(1))) : Value(rows.Text(1));
    }
}

void Preferences::SetAside(std::string_view reason) {
    _store.reset();
    _setAsideAs = Database::SetAside(_file);
    _keptWhenSetAside = _values.size();
    for (const auto& [key, value] : _values) {
        _changed.insert(key);
    }
    Log::Warning("The saved game is damaged ({}). It was set aside as {}, and {} values were kept.", PeerText(reason),
                 _setAsideAs, _values.size());
}

void Preferences::WriteChanges() {
    Database& store = Store();
    store.Transaction([&] {
        for (const std::string& key : _changed) {
            std::visit([&](const auto& value) { store.Execute("REPLACE INTO preferences VALUES (?, ?)", key, value); },
                       _values.at(key));
        }
    });
    _changed.clear();
}

// A commit only appends to the write-ahead log. Folding that log into the file waits for the disk, so a task does it.
void Preferences::CheckpointNowAndThen() {
    if (++_commits % CommitsPerCheckpoint == 0) {
        _tasks.Run([file = _file] { Database(file).Execute("PRAGMA wal_checkpoint(PASSIVE)"); });
    }
}

} // namespace dusk
