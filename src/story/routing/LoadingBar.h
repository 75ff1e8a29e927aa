#pragma once

#include "content/text/DialogLocalizationConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "story/routing/SceneTransition.h"

namespace dusk {

/// Shows the loading run's megabytes, and a bar that glides after its progress.
class LoadingBar final : public Component {
public:
    Asset<DialogLocalizationConfig> Config;
    Ref<dusk::Image> Image;
    Ref<Label> LoadingText;

private:
    void Start() override;
    void Update() override;

    Ref<SceneTransition> _sceneTransition;
    float _current = 0;
    std::string _textLocalization;

    BOOST_DESCRIBE_CLASS(LoadingBar, (), (Config, Image, LoadingText), (), (_sceneTransition))
};

} // namespace dusk
