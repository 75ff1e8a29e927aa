#include "content/configs/RandomImageChanger.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace dusk {

void RandomImageChanger::SetRandomImage() {
    const std::vector<Asset<Picture>>& pictures = _changer->AllScprites;
    if (!pictures.empty()) {
        // A copy of the handle, so that the config does not keep every picture it has shown in memory.
        const Asset<Picture> picked = pictures[Random().Range(0, static_cast<int>(pictures.size()))];
        GetObject().GetComponent<Image>()->SetSprite(picked);
    }
}

} // namespace dusk
