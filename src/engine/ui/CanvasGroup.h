#pragma once

#include "engine/tweens/Tween.h"
#include "engine/ui/UiComponent.h"

namespace dusk {

/// Fades an object together with everything below it, and decides whether the pointer reaches them.
class CanvasGroup final : public UiComponent {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { SetVisible(_alpha, glm::clamp(alpha, 0.0f, 1.0f)); }
    Tween FadeTo(float alpha, float duration);

    /// When false the buttons below do not answer, though they still stop the pointer.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When false the pointer goes through to what lies behind.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    void Affect(UiState& state) const override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;

    BOOST_DESCRIBE_CLASS(CanvasGroup, (), (), (), (_alpha, _interactable, _blocksRaycasts))
};

} // namespace dusk
