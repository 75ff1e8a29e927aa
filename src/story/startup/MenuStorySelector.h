#pragma once

#include "engine/data/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace dusk {

class ContentGraph;

/// A new player's first choice among three stories, whose heroines smile in turn.
class MenuStorySelector final : public Component {
public:
    Asset<ContentGraph> S1;
    Asset<ContentGraph> S2;
    Asset<ContentGraph> S3;
    Ref<Image> Face1;
    Ref<Image> Face2;
    Ref<Image> Face3;
    /// Seconds for which a face is hidden, shown and fading.
    float T1 = 1;
    float T2 = 1;
    float T3 = 1;

    void SelectStory1() { LoadAccordingToGraph(S1); }
    void SelectStory2() { LoadAccordingToGraph(S2); }
    void SelectStory3() { LoadAccordingToGraph(S3); }
    static void LoadAccordingToGraph(const Asset<ContentGraph>& graph);

    void Show();
    /// Runs for as long as the scene does.
    Routine AnimateGuy(Ref<Image> image, float startDelay) const;
    static Routine Wait(float time, Action callBack) { return Delayed(time, std::move(callBack)); }

private:
    void Start() override { Show(); }

    Ref<GameObject> _view;

    BOOST_DESCRIBE_CLASS(MenuStorySelector, (),
                         (S1, S2, S3, Face1, Face2, Face3, T1, T2, T3, SelectStory1, SelectStory2, SelectStory3), (),
                         (_view))
};

} // namespace dusk
