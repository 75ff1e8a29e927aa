#pragma once

#include "playerdata/backends/IDataBaseSavable.h"

namespace dusk {

/// The local backend. All its state is in the preferences store, so instances are interchangeable.
class PlayerPrefsDataBase final : public IDataBaseSavable {
public:
    using SuccessResult = ISaveResult;

    std::string GetUserId() const override { return {}; }

    void SetInt(const std::string& id, int value) override;
    int GetInt(const std::string& id, int defaultValue) const override;
    void SetString(const std::string& id, const std::string& value) override;
    std::string GetString(const std::string& id, const std::string& defaultValue) const override;
    /// A bool is an int, and only 1 is true.
    void SetBool(const std::string& id, bool value) override { SetInt(id, value ? 1 : 0); }
    bool GetBool(const std::string& id, bool defaultValue) const override {
        return GetInt(id, defaultValue ? 1 : 0) == 1;
    }

    void Save(SaveCallback callBack) override;
    void SaveLocal() override;

    void CheckIfUserExists(const std::string& id, std::function<void(bool)> callBack) override;
    void Close() override {}
};

} // namespace dusk
