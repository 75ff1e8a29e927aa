#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace dusk {

/// One tab of the menu's carousel.
class StoryUiItem final : public Component {
public:
    Ref<Image> Logo;

    /// Marks the tab as that of the story being shown, or as one of the others.
    void SetActiveElement(bool val) {
        _active->GetObject().SetActive(val);
        _disable->GetObject().SetActive(!val);
    }

    /// Without a picture the tab keeps its own.
    void UpdateLogo(const Asset<Picture>& logo) {
        if (logo) {
            Logo->SetSprite(logo);
        }
    }

private:
    Ref<Image> _active;
    Ref<Image> _disable;

    BOOST_DESCRIBE_CLASS(StoryUiItem, (), (Logo), (), (_active, _disable))
};

} // namespace dusk
