/*
 * Gives the player data tests a cloud that answers on command and a small scene with a data
 * handler and three error panels. The fixture registers its services on construction, and a test
 * then chooses a backend and opens a scene. Uploads and logins stay pending until the test calls
 * the stored callback, which lets it act while the game is still waiting.
 */
#pragma once

#include "engine/io/Preferences.h"
#include "framework/injection/MonoDI.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"
#include "support/EngineFixture.h"
#include "support/SampleStory.h"

namespace dusk {

/// A backend that keeps its values in memory, records what each save held, and answers when the test says.
class ScriptedBackend final : public ICloudBackend {
public:
    std::string GetUserId() const override { return "account"; }
    // All types share one JSON object, so a whole save can be copied and compared as a single
    // value. An id that was not written reads as the caller's default.
    void SetInt(const std::string& id, int value) override { Values[id] = value; }
    int GetInt(const std::string& id, int defaultValue) const override { return Values.value(id, defaultValue); }
    void SetString(const std::string& id, const std::string& value) override { Values[id] = value; }
    std::string GetString(const std::string& id, const std::string& defaultValue) const override {
        return Values.value(id, defaultValue);
    }
    void SetBool(const std::string& id, bool value) override { Values[id] = value; }
    bool GetBool(const std::string& id, bool defaultValue) const override { return Values.value(id, defaultValue); }
    void CheckIfUserExists(const std::string&, std::function<void(bool)>) override {}
    void Close() override {}
    bool HasSave() const override { return !Values.empty(); }
    void Abandon() override {}
    bool HasWrittenMirror() const override { return false; }

    void SaveLocal() override { ++LocalSaves; }
    void Save(SaveCallback callBack) override {
        // Stores a copy, so later writes do not change what this upload is seen to have held.
        Uploads.push_back(Values);
        SavedLoginAtUpload = Prefs().GetString("LoginUser");
        // Replaces the callback of an earlier upload, which can then no longer be answered.
        OnUploaded = std::move(callBack);
    }

    void Login(std::shared_ptr<UserData> user, ConfirmLogin, RenewToken,
               std::function<void(const CallbackLoginData&)> onFinish) override {
        // Fills in the id before any answer, in the user object shared with the caller. The other
        // two callbacks are ignored.
        user->UserId = GetUserId();
        OnLoggedIn = std::move(onFinish);
    }

    Json Values = Json::object();
    int LocalSaves = 0;
    std::vector<Json> Uploads;
    std::string SavedLoginAtUpload;
    SaveCallback OnUploaded;
    std::function<void(const CallbackLoginData&)> OnLoggedIn;
};

/// A storage front that knows the sample story and has no backend yet, and scenes with a save facade and error panels.
class PlayerDataFixture : public EngineFixture {
protected:
    PlayerDataFixture() { Wire(); }

    // Runs again after a restart, because the services have to be registered anew. Story and Cloud
    // are members and stay the same objects, so what they hold outlives the restart.
    void Wire() {
        Provide<DataBaseProxy>(std::vector<Asset<ContentGraph>>{Story});
        Provide<ICosmeticFlags, SavedCosmeticFlags>();
    }

    // The handler belongs to the loaded scene, so take the new reference after each further load.
    // The actors and the design settings are not in the scene text and are assigned here by hand.
    DataHandler& OpenScene(int index = 1) {
        LoadScene(R"([
            {"name": "Services", "components": {"MonoDI": {}, "WaitRoutineSystem": {}, "DataHandler": {}}},
            {"name": "Panels", "children": [{"name": "Server"}, {"name": "Device"}, {"name": "Update", "active": false}], "components": {
                "CanvasErrorServer": {"root": "Server"}, "CanvasErrorDevice": {"root": "Device"},
                "CanvasErrorUpdateByDev": {"root": "Update"}}}])",
                  {"Test", index});
        auto& handler = Find<DataHandler>("Services");
        handler.AllActors = Story->AllActors;
        handler.DesignConfig = std::make_shared<DesignConfig>();
        return handler;
    }

    static DataBaseProxy& Front() { return DataBaseProxy::Instance(); }
    static bool IsShown(const std::string& panel) { return Find("Panels/" + panel).IsActiveSelf(); }

    std::shared_ptr<ContentGraph> Story = MakeSampleStory();
    std::shared_ptr<ScriptedBackend> Cloud = std::make_shared<ScriptedBackend>();
};

} // namespace dusk
