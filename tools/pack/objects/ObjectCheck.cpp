/*
 * Builds a prefab once and tests the texts of its objects, inactive ones included. The first fault
 * ends the check.
 */
#include "pack/objects/ObjectCheck.h"

#include "content/text/PlayerLanguage.h"
#include "content/text/TextViewLocalization.h"
#include "content/text/WordList.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"
#include "pack/support/Glyphs.h"

#include <fmt/format.h>

namespace dusk {
namespace {

/// A label's own text, in its own font.
void CheckGlyphs(const Prefab& prefab, const GameObject& object, Label& label) {
    // Copied first, because the probe below overwrites the label's text.
    const std::string text = label.Text();
    // Asks the label itself, so the answer holds for its own font. NameMissingCharacter uses the
    // same probe to find the character to name.
    const auto lacks = [&](std::string_view part) {
        label.SetText(std::string(part));
        return label.HasMissingGlyphs();
    };
    if (lacks(text)) {
        throw DataError(fmt::format("{}: {}: Label.text: the font lacks {}", prefab.Name(), object.Path(),
                                    NameMissingCharacter(text, lacks)));
    }
    label.SetText(text);
}

} // namespace

void CheckObjects(const Prefab& prefab) {
    prefab.BuildStrictly()->ForEachObject(Search::IncludeInactive, [&](GameObject& object) {
        const TextViewLocalization* text = object.FindComponent<TextViewLocalization>();
        // An empty ID is passed over, but an ID without a Config counts as a missing text. Only
        // English is looked up.
        if (text && !text->ID.empty() &&
            (!text->Config || text->Config->GetText(text->ID, PlayerLanguage::English) == MissingText)) {
            throw DataError(fmt::format("{}: {}: there is no text \"{}\"", prefab.Name(), object.Path(), text->ID));
        }
        if (Label* label = object.FindComponent<Label>()) {
            CheckGlyphs(prefab, object, *label);
        }
    });
}

} // namespace dusk
