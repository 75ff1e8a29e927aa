#pragma once

#include "engine/ui/Image.h"
#include "framework/injection/Inject.h"
#include "story/skins/SkinParts.h"

namespace dusk {

/// One outfit of a figure: the image of the body, with its hairstyles and emotions below it.
class Skin final : public Component, public IInject {
public:
    std::string SkinId;
    std::string StoryId;

    /// Shows the neutral face, and the emotion a moment later. An emotion that the last call left on the face stays
    /// without that pause, unless `ignorePrevious`.
    void SetEmotion(const std::string& emotion, bool ignorePrevious);
    void DisableAll();
    /// Empty for an emotion that this outfit has no image of.
    Ref<Image> GetActiveEmotion(const std::string& emotion);
    /// Cancels an emotion that has yet to appear.
    void StopRoutine();

private:
    const std::vector<Ref<EmotionSkin>>& Emotions();
    static void FadeIn(Image& emotion);

    static inline Ref<Image> _previousImage;

    std::vector<Ref<EmotionSkin>> _emotions;
    RoutineHandle _routine;

    BOOST_DESCRIBE_CLASS(Skin, (), (SkinId, StoryId), (), ())
};

} // namespace dusk
