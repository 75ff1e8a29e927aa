#pragma once

#include "framework/extras/store/DataSource.h"
#include "framework/extras/store/FileInterface.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace dusk {

struct SavableContext {
    std::filesystem::path SourceFilePath;
};

/// What the auto-save thread reads of a store.
class ISavableContainer {
public:
    virtual ~ISavableContainer() = default;

    /// How many changes were made since the store was created.
    virtual std::uint64_t SavedTimes() const = 0;
    /// A snapshot of the tables.
    virtual dusk::DataSource DataSource() const = 0;
};

/// Keeps a file in step with a container, which must outlive it. One thread starts and disposes it.
class SavableThread {
public:
    static constexpr std::chrono::milliseconds Interval{100};

    SavableThread(std::shared_ptr<IFileInterface> file, SavableContext context, const ISavableContainer& container);
    SavableThread(const SavableThread&) = delete;
    SavableThread& operator=(const SavableThread&) = delete;
    ~SavableThread() { Dispose(); }

    /// Throws when the file cannot be read or decoded.
    void ReadFile(DataSource& dataSource) const;
    void WriteFile() const;

    /// From now on the file is rewritten within `Interval` of a change. A failed write is tried again, silently.
    void StartAutoSave();
    /// Ends the auto-save, and returns once it has written the last changes. Losing them is logged as an error.
    void Dispose();

private:
    void AutoSave();
    /// Waits out the interval; false as soon as the auto-save is to end.
    bool Pause();
    void WriteChanges();

    std::shared_ptr<IFileInterface> _file;
    SavableContext _context;
    const ISavableContainer& _container;
    /// The change count that the last good write covered. It belongs to the auto-save thread.
    std::uint64_t _currentSaveTime = 0;

    std::mutex _lock;
    std::condition_variable _disposed;
    bool _isAutoSave = false;
    std::thread _thread;
};

} // namespace dusk
