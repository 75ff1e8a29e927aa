/*
 * Opens an advert, counts it down in a routine and runs the closing action when the countdown or
 * the player closes it.
 */
#include "sandbox/ads/TestAdvert.h"

#include "engine/data/AssetLoading.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"

namespace dusk {

void TestAdvert::Open(Action onClosed) {
    GameObject& object = FindAsset<Prefab>("sandbox/advert")->Instantiate(Scenes().PersistentRoot());
    TestAdvert& advert = *object.GetComponent<TestAdvert>();
    advert._onClosed = std::move(onClosed);
    advert.StartRoutine(advert.CountDown());
}

Routine TestAdvert::CountDown() {
    // Starting from 5, the label shows 5, 4, 3, 2, 1 and the advert closes after the fifth wait.
    for (int left = _seconds; left > 0; --left) {
        _secondsLeft->SetText(std::to_string(left));
        co_await Seconds(1);
    }
    Close();
}

void TestAdvert::Close() {
    GetObject().Destroy();
    CallOnce(_onClosed);
}

} // namespace dusk
