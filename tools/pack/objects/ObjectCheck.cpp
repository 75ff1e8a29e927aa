#include "pack/objects/ObjectCheck.h"

#include "content/text/PlayerLanguage.h"
#include "content/text/TextViewLocalization.h"
#include "content/text/WordList.h"
#include "engine/scene/Prefab.h"

#include <fmt/format.h>

namespace dusk {

void CheckObjects(const Prefab& prefab) {
    prefab.BuildStrictly()->ForEachObject(Search::IncludeInactive, [&](GameObject& object) {
        const TextViewLocalization* text = object.FindComponent<TextViewLocalization>();
        if (text && !text->ID.empty() &&
            (!text->Config || text->Config->GetText(text->ID, PlayerLanguage::English) == MissingText)) {
            throw DataError(fmt::format("{}: {}: there is no text \"{}\"", prefab.Name(), object.Path(), text->ID));
        }
    });
}

} // namespace dusk
