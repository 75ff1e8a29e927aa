#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace dusk {

/// Marks a hairstyle below a `Skin`.
class HairSkin final : public Component {
public:
    std::string Id;
    std::string StoryId;

    BOOST_DESCRIBE_CLASS(HairSkin, (), (Id, StoryId), (), ())
};

/// Marks the image of an emotion below a `Skin`. It lies over the neutral face.
class EmotionSkin final : public Component {
public:
    std::string Id;

    BOOST_DESCRIBE_CLASS(EmotionSkin, (), (Id), (), ())
};

} // namespace dusk
