/*
 * Switches a figure to one outfit, then hands that outfit the emotion and matches its hairstyles.
 */
#include "story/skins/ChapterSkinHandler.h"

namespace dusk {

void ChapterSkinHandler::SetEmotion(const std::string& emotion, const std::string& skinId, const std::string& hairId,
                                    bool ignorePrevious) {
    // Hidden outfits must be found too, since the loop below leaves the others inactive.
    if (_skins.empty()) {
        const auto found = GetObject().GetComponentsInChildren<Skin>(Search::IncludeInactive);
        _skins.assign(found.begin(), found.end());
    }
    if (_skins.empty()) {
        return;
    }

    Ref<Skin> chosen = _skins.front();
    for (const Ref<Skin>& skin : _skins) {
        if (skin->SkinId == skinId) {
            chosen = skin;
        } else {
            // An unknown id hides the first outfit here as well; it is shown again after the loop.
            skin->GetObject().SetActive(false);
        }
    }
    chosen->GetObject().SetActive(true);
    chosen->SetEmotion(emotion, ignorePrevious);
    for (const HairSkin* hair : chosen->GetObject().GetComponentsInChildren<HairSkin>(Search::IncludeInactive)) {
        hair->GetObject().SetActive(hair->Id == hairId);
    }
}

} // namespace dusk
