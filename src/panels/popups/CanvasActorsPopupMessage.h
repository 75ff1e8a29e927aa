#pragma once

#include "engine/data/Asset.h"
#include "engine/scene/GameObject.h"

namespace dusk {

class Image;
class Label;
class Picture;

/// The banner that announces a change of relationship points, once no popup or message is in the way.
/// A newer text replaces an older one, whose callback then never runs; otherwise that runs when the banner hides.
class CanvasActorsPopupMessage final : public Component {
public:
    static inline Ref<CanvasActorsPopupMessage> Instance;

    void ShowActorMessage(std::string text, Asset<Picture> image, Action callBack = nullptr);
    /// The layout without a face, for points that belong to no character.
    void ShowDirectionMessage(std::string text, Action callBack = nullptr);

private:
    void Start() override;

    static Routine WaitUntilCanShow(Action callBack);
    static Routine WaitRoutine(float time, Action callBack) { return Delayed(time, std::move(callBack)); }
    void ShowMessageInternal(const std::string& text, const Action& callBack);
    void ShowLayouts(bool actor, bool direction);

    Ref<GameObject> _root;
    Ref<GameObject> _actorVersion;
    Ref<GameObject> _directionVersion;
    std::vector<Ref<Image>> _avatars;
    std::vector<Ref<Label>> _text;
    /// Seconds before the banner appears, and seconds that it stays.
    float _waitTime = 2;
    float _time = 4;
    RoutineHandle _last;

    BOOST_DESCRIBE_CLASS(CanvasActorsPopupMessage, (), (), (),
                         (_root, _actorVersion, _directionVersion, _avatars, _text, _waitTime, _time))
};

} // namespace dusk
