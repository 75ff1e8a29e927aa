#pragma once

#include "content/text/PlayerLanguage.h"
#include "content/text/WordList.h"
#include "engine/data/Asset.h"
#include "engine/graphics/text/Font.h"

namespace dusk {

/// A story's texts in one language. Any thread may look texts up; a missing one reads "...".
class Language {
public:
    std::string Id = PlayerLanguage::Russian;
    /// Main thread only.
    Asset<Font> FontAsset;

    std::string GetText(const std::string& id) const { return _list.Find(id).value_or(MissingText); }
    Word GetWord(const std::string& id) const { return {id, GetText(id)}; }
    bool HasText(const std::string& id) const { return _list.Find(id).has_value(); }

    // Authoring.

    void UpdateText(const std::string& id, std::string text) { _list.Set(id, std::move(text)); }
    void Remove(const std::string& id) { _list.Remove(id); }
    std::vector<Word> Words() const { return _list.All(); }

private:
    WordList _list;

    BOOST_DESCRIBE_CLASS(Language, (), (Id, FontAsset), (), (_list))
};

} // namespace dusk
