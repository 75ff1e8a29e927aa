// When the save facade saves, and what the player is told of the outcome.

#include "engine/host/Device.h"
#include "engine/io/Preferences.h"
#include "framework/SceneIndex.h"
#include "framework/injection/MonoDI.h"
#include "panels/errors/CanvasErrorDevice.h"
#include "panels/errors/CanvasErrorServer.h"
#include "panels/errors/CanvasErrorUpdateByDev.h"
#include "panels/errors/CanvasSaveWarning.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"
#include "playerdata/SaveNotices.h"

namespace dusk {
namespace {

constexpr float UploadSeconds = 120;
constexpr float LocalSaveSeconds = 4;
constexpr float RewardDelaySeconds = 0.1f;

bool IsStartUpScene() {
    return Scenes().Active().Index == SceneIndex::StartUp;
}

void Tell(SaveTrouble trouble) {
    CanvasSaveWarning::Tell(trouble, DetailsOf(trouble));
}

/// The preferences keep what they could not write and try again at every flush, but the player must know that
/// closing the game now would lose it.
void TellOfDeviceTrouble() {
    if (!Prefs().SetAsideAs().empty()) {
        Tell(Prefs().WasSetAsideEmpty()       ? SaveTrouble::FoundEmpty
             : Prefs().KeptWhenSetAside() > 0 ? SaveTrouble::SetAside
                                              : SaveTrouble::NothingRecovered);
    }
    if (Prefs().IsFailing()) {
        Tell(SaveTrouble::CannotSave);
    }
}

void SaveLocally() {
    DataBaseProxy::Instance().SaveLocal();
    TellOfDeviceTrouble();
}

/// A save that fails is logged, and the next one still comes.
Routine Every(float seconds, Action save) {
    while (true) {
        co_await Seconds(seconds);
        Guarded(save);
    }
}

} // namespace

void DataHandler::Start() {
    MonoDI::Instance->FixDependencies({this});
}

void DataHandler::OnStart() {
    for (const RoutineHandle& loop : _saveRoutine) {
        loop.Stop();
    }
    _saveRoutine = {StartRoutine(Every(UploadSeconds, [] { DataBaseProxy::Instance().Save(OnSave); })),
                    StartRoutine(Every(LocalSaveSeconds, SaveLocally))};
    TellOfDeviceTrouble();
    SetIsSound(IsSound());
    if (!IsStartUpScene()) {
        _waitRoutineSystem->WaitRoutine(RewardDelaySeconds, Weak(this, [this] { CreditParkedReward(); }));
    }
}

// At quit the engine flushes the preferences, but a cloud backend's values get into them only through this call.
void DataHandler::OnDestroy() {
    if (const auto& backend = DataBaseProxy::Instance().Backend()) {
        backend->SaveLocal();
    }
}

void DataHandler::CreditParkedReward() {
    Credit(RewardHardCurrency(), 0, [] { SetRewardHardCurrency(0); });
}

void DataHandler::OnApplicationPause(bool /*isPaused*/) {
    SaveLocally();
}

void DataHandler::OnApplicationFocus(bool hasFocus) {
    if (IsStartUpScene()) {
        return;
    }
    SaveLocally();
    if (!hasFocus && _isSaving.expired()) {
        UploadOnFocusLoss();
    }
}

void DataHandler::UploadOnFocusLoss() {
    std::shared_ptr<void> pending = std::make_shared<char>();
    _isSaving = pending;
    const auto onSaved = [self = Ref(this), pending](const ISaveResult& result) {
        if (self) {
            self->_isSaving.reset();
        }
        OnSave(result);
    };
    DataBaseProxy::Instance().Save(onSaved, /*canBeInvalid=*/true);
}

// Only a save that was meant to reach the account and found no service tells of the server. One that another device
// turned away, or that is kept on the device by design, has its own words or was told already.
void DataHandler::OnSave(const ISaveResult& result) {
    if (result.IsWrongDevice) {
        if (CanvasErrorDevice::Instatance) {
            CanvasErrorDevice::Instatance->ShowDeviceError();
        } else {
            Log::Error("Wrong device!");
        }
        return;
    }
    if (result.IsSuccess) {
        if (result.IsUpdatedFromDev) {
            CanvasErrorUpdateByDev::ForceToShow();
        }
    } else if (!result.IsKeptOnDevice && Device().IsNetworkReachable()) {
        CanvasErrorServer::ShowError(nullptr);
    }
}

} // namespace dusk
