/*
 * Puts the sheet prefab under the persistent root, fills its labels from the product and hands the
 * player's choice to the stored answer.
 */
#include "sandbox/store/PurchaseSheet.h"

#include "engine/data/AssetLoading.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "services/Store.h"

namespace dusk {

void PurchaseSheet::Open(const Product& product, Answer answer) {
    GameObject& object = FindAsset<Prefab>("sandbox/purchase-sheet")->Instantiate(Scenes().PersistentRoot());
    PurchaseSheet& sheet = *object.GetComponent<PurchaseSheet>();
    sheet._title->SetText(product.LocalizedTitle);
    sheet._price->SetText(fmt::format("{} {:.2f}", product.IsoCurrencyCode, product.LocalizedPrice));
    sheet._answer = std::move(answer);
}

void PurchaseSheet::Finish(bool isAgreed) {
    // `_answer` is read after this call, so the component has to exist until `Finish` returns.
    GetObject().Destroy();
    CallOnce(_answer, isAgreed);
}

} // namespace dusk
