#pragma once

#include "engine/data/Asset.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"

#include <vector>

namespace dusk {

struct RandomImageChangerConfig {
    std::vector<Asset<Picture>> AllScprites;
};
BOOST_DESCRIBE_STRUCT(RandomImageChangerConfig, (), (AllScprites))

/// Gives the image on its object a random picture each time it is shown.
class RandomImageChanger final : public Component {
public:
    /// With no pictures to pick from, the image keeps its own.
    void SetRandomImage();

private:
    void OnEnable() override { SetRandomImage(); }

    Asset<RandomImageChangerConfig> _changer;

    BOOST_DESCRIBE_CLASS(RandomImageChanger, (), (SetRandomImage), (), (_changer))
};

} // namespace dusk
