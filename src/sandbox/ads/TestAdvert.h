#pragma once

#include "engine/scene/Component.h"

namespace dusk {

class Label;

/// A still advert that counts down a few seconds and may be closed sooner. It lies over the game and outlives its
/// scenes.
class TestAdvert final : public Component {
public:
    static void Open(Action onClosed);

    void Close();

private:
    Routine CountDown();

    Ref<Label> _secondsLeft;
    int _seconds = 5;
    Action _onClosed;

    BOOST_DESCRIBE_CLASS(TestAdvert, (), (Close), (), (_secondsLeft, _seconds))
};

} // namespace dusk
