/*
 * Measures a story's texts in real labels, taken from instances of the game's prefabs.
 * `CheckTextFit` builds one actor view for named speakers, one for nameless ones, and a wardrobe,
 * then sets each text in the label that would show it and asks the label about glyphs and
 * overflow. All the checks share and rewrite the same few labels, so each must set whatever its
 * result depends on. Faults are gathered along the way and thrown together at the end.
 */
#include "pack/stories/TextFit.h"

#include "engine/data/AssetLoading.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "pack/objects/PrefabLibrary.h"
#include "pack/stories/StoryBundles.h"
#include "pack/stories/StoryDraft.h"
#include "pack/support/Glyphs.h"
#include "pack/support/PackFaults.h"
#include "pack/support/ScriptLanguages.h"
#include "story/views/DialogActorView.h"
#include "story/views/DialogButtonView.h"
#include "story/views/DialogButtonViewPaid.h"
#include "story/views/DialogSentenceView.h"
#include "story/wardrobe/CharacterCosmeticsView.h"

#include <numeric>

namespace dusk {
namespace {

constexpr const char* WardrobePrefab = "wardrobe/screen";

/// The byte offsets at which the characters of `text` start.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips UTF-8 continuation bytes: "aé" is 61 C3 A9 and gives the offsets 0 and 1.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            starts.push_back(i);
        }
    }
    return starts;
}

/// How many of the first characters of `text` the label has room for, when the whole does not fit.
std::size_t RoomInCharacters(Label& label, const std::string& text, const std::vector<std::size_t>& starts) {
    std::size_t fits = 0;
    std::size_t overflows = starts.size();
    // A binary search that keeps `fits` at a count that fits, or zero, and `overflows` at one that
    // does not. With 10 characters and room for 6 it tries 5, 7 and 6, and ends with 6 and 7.
    // `middle` stays below `starts.size()`, and `starts[middle]` is the byte length of the first
    // `middle` characters, so no character is split. A cut may fall inside a word, which makes the
    // result approximate.
    while (overflows - fits > 1) {
        const std::size_t middle = std::midpoint(fits, overflows);
        label.SetText(text.substr(0, starts[middle]));
        (label.Overflows() ? overflows : fits) = middle;
    }
    return fits;
}

/// Measures `text` in the label, with the label's own font and style.
void ExpectFit(Label& label, const YamlNode& text) {
    // Asking changes the label, which afterwards holds the last part asked about.
    const auto lacks = [&](std::string_view part) {
        label.SetText(std::string(part));
        return label.HasMissingGlyphs();
    };
    // Glyphs come first, so a text that both lacks a glyph and overflows is reported for the
    // glyph.
    if (lacks(text.Text())) {
        text.Fail("the font lacks " + NameMissingCharacter(text.Text(), lacks));
    }
    label.SetText(text.Text());
    if (label.Overflows()) {
        const std::vector<std::size_t> starts = CharacterStarts(text.Text());
        text.Fail(fmt::format("does not fit its box: {} characters, where there is room for about {}", starts.size(),
                              RoomInCharacters(label, text.Text(), starts)));
    }
}

void ExpectFit(Label& label, const YamlNode& text, const Asset<Font>& font) {
    // The font must be set before measuring, as both the glyphs and the width depend on it. It
    // stays on the label afterwards.
    label.SetFont(font);
    ExpectFit(label, text);
}

/// The labels of one slot of an actor view, at the sizes that the prefab gives them.
class SlotMeasure {
public:
    explicit SlotMeasure(const DialogSentenceView& slot)
        : _sentence(slot.Sentence()),
          _name(slot.Actor()),
          _free(LabelsOf<DialogButtonView>(slot)),
          _paid(LabelsOf<DialogButtonViewPaid>(slot)) {}

    void CheckName(const YamlNode& name) const { ExpectFit(_name, name); }

    // Constant only for the object itself: the labels are held by reference and are rewritten by
    // each check.
    void Check(const SpokenLine& line, const char* language, const Asset<Font>& font) const {
        // Set for every line, as the label still has the style of the line before.
        _sentence.SetItalic(line.IsItalic);
        ExpectFit(_sentence, (*line.Source)[language], font);
        for (std::size_t position = 0; const YamlNode& answer : line.Source->Optional("answers").Entries()) {
            // `position` counts free and paid answers together, so an answer takes the button of
            // its own list at its place among all the answers. Free, paid, free use `_free[0]`,
            // `_paid[1]` and `_free[2]`. An answer without a price is free.
            const std::vector<Label*>& buttons = answer.IntOr("price", 0) > 0 ? _paid : _free;
            if (position >= buttons.size()) {
                answer.Fail(fmt::format("there are buttons for only {} answers", buttons.size()));
            }
            ExpectFit(*buttons[position++], answer[language], font);
        }
    }

private:
    template <class ButtonView>
    static std::vector<Label*> LabelsOf(const DialogSentenceView& slot) {
        std::vector<Label*> labels;
        // Inactive buttons count too, so the lists do not depend on which ones the prefab shows at
        // first. Their order decides which button an answer is measured in.
        for (const AnswerButton* button :
             slot.GetObject().GetComponentsInChildren<ButtonView>(Search::IncludeInactive)) {
            labels.push_back(&button->Text());
        }
        return labels;
    }

    Label& _sentence;
    Label& _name;
    std::vector<Label*> _free;
    std::vector<Label*> _paid;
};

/// An actor view without its figure, on a screen of its own.
class ViewMeasure {
public:
    ViewMeasure(const PrefabLibrary& prefabs, bool isNamed) {
        // The screen gets its size before the view is placed on it and its labels are measured.
        _screen.GetTransform().SetSizeDelta(ScreenSize);
        const auto view = BareActorView(prefabs, isNamed).Instantiate(_screen).GetComponent<DialogActorView>();
        for (const ActorPosition side : {ActorPosition::Left, ActorPosition::Right, ActorPosition::Center}) {
            _slots.emplace(side, view->SentenceViewAt(side));
        }
    }

    const SlotMeasure& SlotAt(ActorPosition side) const { return _slots.at(side); }
    const std::map<ActorPosition, SlotMeasure>& Slots() const { return _slots; }

private:
    GameObject _screen{"", false};
    std::map<ActorPosition, SlotMeasure> _slots;
};

/// The wardrobe's description label, at the size that the prefab gives it.
class WardrobeMeasure {
public:
    explicit WardrobeMeasure(const PrefabLibrary& prefabs)
        : _description(Prefab(prefabs.FileOf(WardrobePrefab), prefabs.PackPrefab(WardrobePrefab))
                           .Instantiate(_screen)
                           .GetComponent<CharacterCosmeticsView>()
                           ->BigDescription()) {}

    void CheckDescriptions(const YamlNode& items, const char* language, PackFaults& faults) const {
        for (const YamlNode& item : items.Entries()) {
            // Each description is tried on its own, so one that does not fit does not hide the
            // next.
            faults.Try([&] { ExpectFit(_description, item["description"][language]); });
        }
    }

private:
    // Must stay declared before `_description`, whose initializer instantiates the prefab on this
    // screen.
    GameObject _screen{"", false};
    Label& _description;
};

// Tries a name in every slot, whatever side the actor stands on, and passes over actors without
// one. If the slots give the same message, `ThrowIfAny` merges the repeats into one line.
void CheckNames(const YamlNode& actors, const ViewMeasure& view, const char* language, PackFaults& faults) {
    for (const YamlNode& actor : actors.Entries()) {
        if (const YamlNode* name = actor.Find("name")) {
            for (const auto& [side, slot] : view.Slots()) {
                faults.Try([&] { slot.CheckName((*name)[language]); });
            }
        }
    }
}

} // namespace

void CheckTextFit(const StoryDraft& story, const PrefabLibrary& prefabs) {
    const ViewMeasure named(prefabs, true);
    const ViewMeasure nameless(prefabs, false);
    const WardrobeMeasure wardrobe(prefabs);
    PackFaults faults;
    for (const ScriptLanguage& language : ScriptLanguages) {
        CheckNames(story.Script["actors"], named, language.Key, faults);
        for (const char* list : {"outfits", "hair"}) {
            wardrobe.CheckDescriptions(story.Script[list], language.Key, faults);
        }
        // The graph's own handle holds just a name, so the font itself has to be found here.
        const auto font = FindAsset<Font>(story.Graph.FindLanguage(language.Code)->FontAsset.Name());
        for (const SpokenLine& line : story.Lines) {
            faults.Try([&] { (line.IsNamed ? named : nameless).SlotAt(line.Side).Check(line, language.Key, font); });
        }
    }
    // Outside the language loop, because `AddText` has already stored a separate node for each
    // language.
    for (const YamlNode* text : story.Unmeasured) {
        faults.Try([&] { ExpectEveryTypefaceHas(*text); });
    }
    faults.ThrowIfAny();
}

} // namespace dusk
