#include "pack/stories/TextFit.h"

#include "engine/data/AssetLoading.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "pack/stories/StoryBundles.h"
#include "pack/stories/StoryDraft.h"
#include "pack/support/PackFaults.h"
#include "pack/support/ScriptLanguages.h"
#include "story/views/DialogActorView.h"
#include "story/views/DialogButtonView.h"
#include "story/views/DialogButtonViewPaid.h"
#include "story/views/DialogSentenceView.h"

namespace dusk {
namespace {

void ExpectFit(Label& label, const YamlNode& text, const Asset<Font>& font) {
    label.SetFont(font);
    label.SetText(text.Text());
    if (label.HasMissingGlyphs()) {
        text.Fail("the font lacks one of these characters");
    }
    if (label.Overflows()) {
        text.Fail("does not fit its box");
    }
}

/// The labels of one slot of an actor view, at the sizes that the prefab gives them.
class SlotMeasure {
public:
    explicit SlotMeasure(const DialogSentenceView& slot)
        : _sentence(slot.Sentence()),
          _free(LabelsOf<DialogButtonView>(slot)),
          _paid(LabelsOf<DialogButtonViewPaid>(slot)) {}

    void Check(const SpokenLine& line, const char* language, const Asset<Font>& font) const {
        _sentence.SetItalic(line.IsItalic);
        ExpectFit(_sentence, (*line.Source)[language], font);
        for (std::size_t position = 0; const YamlNode& answer : line.Source->Optional("answers").Entries()) {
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
        for (const AnswerButton* button :
             slot.GetObject().GetComponentsInChildren<ButtonView>(Search::IncludeInactive)) {
            labels.push_back(&button->Text());
        }
        return labels;
    }

    Label& _sentence;
    std::vector<Label*> _free;
    std::vector<Label*> _paid;
};

/// An actor view without its figure, on a screen of its own.
class ViewMeasure {
public:
    ViewMeasure(const PrefabLibrary& prefabs, bool isNamed) {
        _screen.GetTransform().SetSizeDelta(ScreenSize);
        const auto view = BareActorView(prefabs, isNamed).Instantiate(_screen).GetComponent<DialogActorView>();
        for (const ActorPosition side : {ActorPosition::Left, ActorPosition::Right, ActorPosition::Center}) {
            _slots.emplace(side, view->SentenceViewAt(side));
        }
    }

    const SlotMeasure& SlotAt(ActorPosition side) const { return _slots.at(side); }

private:
    GameObject _screen{"", false};
    std::map<ActorPosition, SlotMeasure> _slots;
};

} // namespace

void CheckTextFit(const StoryDraft& story, const PrefabLibrary& prefabs) {
    const ViewMeasure named(prefabs, true);
    const ViewMeasure nameless(prefabs, false);
    PackFaults faults;
    for (const ScriptLanguage& language : ScriptLanguages) {
        const auto font = FindAsset<Font>(story.Graph.FindLanguage(language.Code)->FontAsset.Name());
        for (const SpokenLine& line : story.Lines) {
            faults.Try([&] { (line.IsNamed ? named : nameless).SlotAt(line.Side).Check(line, language.Key, font); });
        }
    }
    faults.ThrowIfAny();
}

} // namespace dusk
