#include "framework/extras/store/SavableThread.h"

#include "engine/core/Log.h"
#include "framework/extras/store/SaveFormat.h"

namespace dusk {

SavableThread::SavableThread(std::shared_ptr<IFileInterface> file, SavableContext context,
                             const ISavableContainer& container)
    : _file(std::move(file)), _context(std::move(context)), _container(container) {}

void SavableThread::ReadFile(DataSource& dataSource) const {
    dataSource = SaveFormat::Decode(_file->ReadBytes(_context.SourceFilePath));
}

void SavableThread::WriteFile() const {
    _file->WriteBytes(_context.SourceFilePath, SaveFormat::Encode(_container.DataSource()));
}

void SavableThread::StartAutoSave() {
    if (_thread.joinable()) {
        Log::Warning("Thread is already started");
        return;
    }
    _isAutoSave = true;
    // Not a pool task: it would hold a worker, and keep the engine busy, for as long as the store lives.
    _thread = std::thread(&SavableThread::AutoSave, this);
}

void SavableThread::Dispose() {
    if (!_thread.joinable()) {
        return;
    }
    {
        const std::lock_guard hold(_lock);
        _isAutoSave = false;
    }
    _disposed.notify_one();
    _thread.join();
}

void SavableThread::AutoSave() {
    while (Pause()) {
        try {
            WriteChanges();
        } catch (const std::exception&) {
            _currentSaveTime = 0;
        }
    }
    Guarded([this] { WriteChanges(); });
}

bool SavableThread::Pause() {
    std::unique_lock hold(_lock);
    return !_disposed.wait_for(hold, Interval, [this] { return !_isAutoSave; });
}

void SavableThread::WriteChanges() {
    // Read before the snapshot, so that a change in between is written twice rather than never.
    const std::uint64_t savedTimes = _container.SavedTimes();
    if (savedTimes > _currentSaveTime) {
        WriteFile();
        _currentSaveTime = savedTimes;
    }
}

} // namespace dusk
