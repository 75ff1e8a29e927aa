// The storage front's copy of a player's progress from one backend to another.

#include "content/model/ContentGraph.h"
#include "engine/data/AssetLoading.h"
#include "engine/io/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"
#include "playerdata/StoredRecord.h"

namespace dusk {
namespace {

/// Works on the two backends directly, so that nothing saves, uploads or shows a half-made copy.
class ProgressCopier {
public:
    ProgressCopier(const IDataBaseSavable& from, IDataBaseSavable& to) : _from(from), _to(to) {}

    void CopyAccountValues() {
        _to.SetBool(SaveKeys::IsAdmin, _from.GetBool(SaveKeys::IsAdmin, false));
        _to.SetInt(SaveKeys::BonusHardCurrency, _from.GetInt(SaveKeys::BonusHardCurrency, 0));
        _to.SetInt(SaveKeys::BonusSecondCurrency, _from.GetInt(SaveKeys::BonusSecondCurrency, 0));
        // These say what the currencies already include and what they are still owed, so they go where those go.
        for (const char* key : {SaveKeys::CreditedTransactions, SaveKeys::ParkedSubRewards}) {
            _to.SetString(key, _from.GetString(key, ""));
        }
    }

    void CopyStory(const ContentGraph& story) {
        const std::string& storyId = story.StoryId;
        CopyRecord<ProgressData>(storyId);
        Prefs().SetString(SaveKeys::Points(storyId), CopyRecord<ActorsPointAccumulator>(SaveKeys::Points(storyId)));
        if (CopyFlag(SaveKeys::IsLookSet(storyId))) {
            CopyRecord<StoryPreferences>(SaveKeys::Look(storyId));
        }
        CopyCosmetics(storyId, story.CosmeticsConfig->DressItems);
        CopyCosmetics(storyId, story.CosmeticsConfig->HairItem);
        for (const Chapter& chapter : story.Chapters()) {
            CopyFlag(chapter.Id);
        }
        for (const std::string& answerId : story.PaidAnswerIds()) {
            CopyFlag(SaveKeys::BoughtAnswer(storyId, answerId));
        }
    }

private:
    /// Gives the text that it wrote.
    template <class T>
    std::string CopyRecord(const std::string& key) {
        std::string text = ToJsonText(ReadStoredRecord<T>(key, _from.GetString(key, "")));
        _to.SetString(key, text);
        return text;
    }

    /// Only a set flag is written, so that the player loses nothing that the new save already has.
    bool CopyFlag(const std::string& key) {
        const bool isSet = _from.GetBool(key, false);
        if (isSet) {
            _to.SetBool(key, true);
        }
        return isSet;
    }

    void CopyCosmetics(const std::string& storyId, const std::vector<CosmeticItem>& items) {
        for (const CosmeticItem& item : items) {
            CopyFlag(item.IdPurchased(storyId));
            CopyFlag(item.IdUnlocked(storyId));
        }
    }

    const IDataBaseSavable& _from;
    IDataBaseSavable& _to;
};

} // namespace

void DataBaseProxy::MigrateDataFromGraphToNewSavable(const IDataBaseSavable& oldSave,
                                                     std::shared_ptr<IDataBaseSavable> newSave) {
    const Ref<DataHandler> handler = Scenes().Find<DataHandler>();
    const Asset<DesignConfig> design = handler ? handler->DesignConfig : FindAsset<DesignConfig>("DesignConfig");
    const int hard = oldSave.GetInt(SaveKeys::HardCurrency, design->DefaultHardCurrency);
    const int second = oldSave.GetInt(SaveKeys::SecondCurrency, design->DefaultSecondCurrency);

    ProgressCopier copier(oldSave, *newSave);
    copier.CopyAccountValues();
    for (const Asset<ContentGraph>& story : _graphs) {
        copier.CopyStory(*story);
    }

    // The hard currency comes last, because setting it saves and uploads.
    _saveInstance = std::move(newSave);
    if (handler) {
        handler->SetSecondCurrency(second);
        handler->SetHardCurrency(hard);
    } else {
        SetInt(SaveKeys::SecondCurrency, second);
        SetInt(SaveKeys::HardCurrency, hard);
        Save(DataHandler::OnSave);
    }
}

} // namespace dusk
