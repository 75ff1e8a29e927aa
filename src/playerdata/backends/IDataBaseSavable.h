#pragma once

#include <functional>
#include <string>

namespace dusk {

/// How a save ended.
struct ISaveResult {
    /// The player's id on the save service, after a cloud save.
    std::string ID;
    /// The save reached its master copy.
    bool IsSuccess = false;
    /// Another device holds the player's session.
    bool IsWrongDevice = false;
    /// The developers changed the save, and the backend has taken the change in.
    bool IsUpdatedFromDev = false;
    /// The save was not sent anywhere: the backend keeps the player's copy on this device until a login succeeds.
    bool IsKeptOnDevice = false;
};

using SaveCallback = std::function<void(const ISaveResult&)>;

/// Holds the player's values. Reads never fail or block, and see a write at once. Main thread only.
class IDataBaseSavable {
public:
    virtual ~IDataBaseSavable() = default;

    /// The player's id on the save service; empty for a backend without one.
    virtual std::string GetUserId() const = 0;

    virtual void SetInt(const std::string& id, int value) = 0;
    virtual int GetInt(const std::string& id, int defaultValue) const = 0;
    virtual void SetString(const std::string& id, const std::string& value) = 0;
    virtual std::string GetString(const std::string& id, const std::string& defaultValue) const = 0;
    virtual void SetBool(const std::string& id, bool value) = 0;
    virtual bool GetBool(const std::string& id, bool defaultValue) const = 0;

    /// Does what `SaveLocal` does and sends the values to their master copy. `callBack` may be empty; it is called at
    /// once or later, or let go of uncalled when the backend drops the request.
    virtual void Save(SaveCallback callBack) = 0;
    /// Puts the values on disk, in one transaction with everything else in the preferences store.
    virtual void SaveLocal() = 0;

    virtual void CheckIfUserExists(const std::string& id, std::function<void(bool)> callBack) = 0;
    virtual void Close() = 0;
};

} // namespace dusk
