#pragma once

#include "content/cast/AllActors.h"
#include "content/cast/CosmeticsConfig.h"
#include "content/model/Chapter.h"
#include "content/text/Language.h"

namespace dusk {

/// One story: chapters of scenes of sentences, with its cast, wardrobe and word tables.
///
/// Each level is both a list and a chain of ids. Play follows the chain; list order serves fallbacks, menus and
/// analytics. Lookups give handles, so content that lacks what a caller expects ends in an exception.
class ContentGraph {
public:
    std::string AssetFolder = "Story_";
    std::string GenreTypeId;
    /// The main character's actor id.
    std::string DefaultCharaterId;
    /// No more chapters are to come.
    bool IsStoryContentFull = false;
    bool IsInDev = false;
    Asset<dusk::AllActors> AllActors;
    Asset<dusk::CosmeticsConfig> CosmeticsConfig;
    std::vector<Asset<Language>> Languages;
    std::string StoryName;
    std::string StoryId;

    ContentList<Chapter>& Chapters() { return _chapters; }
    const ContentList<Chapter>& Chapters() const { return _chapters; }
    const std::vector<Asset<Language>>& Langs() const { return Languages; }

    /// The chapter with that id, else the first of the list. A story without chapters is first given a blank one.
    Ref<Chapter> FindChapter(const std::string& id);

    /// The word table with exactly that language code, or an empty handle. Hand its `Shared()` to a task.
    Asset<Language> FindLanguage(std::string_view code) const;
    /// The table of the player's language, or an empty handle.
    Asset<Language> GetGamePlayLanguage() const;

    /// The ids of the answers that have a price, in list order. A packed story tells without reading its sentences.
    std::vector<std::string> PaidAnswerIds() const;

    // Authoring.

    Asset<Language> GetEditorDefaultLanguage() const { return Languages.at(0); }
    Chapter& AddNewChapter(std::string id = NewGuid());
    /// Lists, right after `target`, a chapter with its texts and reward, but with no scenes and outside the chain.
    Chapter& InsertNewChapter(const Chapter& target, Language& language);
    void DeleteChapter(Language& language, Chapter& chapter);

private:
    ContentList<Chapter> _chapters;
    Asset<std::vector<std::string>> _paidAnswers;

    BOOST_DESCRIBE_CLASS(ContentGraph, (),
                         (AssetFolder, GenreTypeId, DefaultCharaterId, IsStoryContentFull, IsInDev, AllActors,
                          CosmeticsConfig, Languages, StoryName, StoryId),
                         (), (_chapters, _paidAnswers))
};

} // namespace dusk
