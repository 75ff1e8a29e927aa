#pragma once

#include "story/skins/CharacterAppearAnimation.h"
#include "story/skins/Skin.h"

namespace dusk {

/// Dresses the figure below it.
class ChapterSkinHandler final : public Component {
public:
    /// The player chooses this figure's outfit and hair.
    bool IsMainCharacter = false;
    Ref<dusk::CharacterAppearAnimation> CharacterAppearAnimation;

    /// An unknown outfit shows the first one; an unknown hairstyle shows none.
    void SetEmotion(const std::string& emotion, const std::string& skinId, const std::string& hairId,
                    bool ignorePrevious);

private:
    std::vector<Ref<Skin>> _skins;

    BOOST_DESCRIBE_CLASS(ChapterSkinHandler, (), (IsMainCharacter, CharacterAppearAnimation), (), ())
};

} // namespace dusk
