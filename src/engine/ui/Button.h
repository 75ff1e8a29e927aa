#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/UiComponent.h"

namespace dusk {

/// Answers a press and a release that both land on a graphic of this object or of one below it.
class Button final : public UiComponent {
public:
    Event OnClick;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Live and interactable, with no canvas group above that says otherwise.
    bool AcceptsClicks() const;

    bool IsPressed() const { return _isPressed; }
    void SetPressed(bool pressed) { SetVisible(_isPressed, pressed); }

    void Affect(UiState& state) const override;

private:
    void OnDisable() override { _isPressed = false; }

    bool _interactable = true;
    /// Multiplies everything on the button while it is held. The graphics' own colours are left to the game.
    Color _pressedTint{0.75f, 0.75f, 0.75f, 1};
    bool _isPressed = false;

    BOOST_DESCRIBE_CLASS(Button, (), (OnClick), (), (_interactable, _pressedTint))
};

} // namespace dusk
