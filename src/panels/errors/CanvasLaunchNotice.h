#pragma once

#include "engine/scene/GameObject.h"

#include <string>

namespace dusk {

class Label;

/// What the player reads when the game cannot start, in their language. The launch provides it.
struct LaunchNoticeTexts {
    std::string Title;
    std::string Text;
    std::string Close;
};

/// Tells the player why the game cannot start. It is the only panel of a run without player data, and closing it ends
/// the run.
class CanvasLaunchNotice final : public Component {
public:
    void OnClose();

private:
    void Awake() override;

    Ref<Label> _title;
    Ref<Label> _text;
    Ref<Label> _close;

    BOOST_DESCRIBE_CLASS(CanvasLaunchNotice, (), (OnClose), (), (_title, _text, _close))
};

} // namespace dusk
