/*
 * Answers what a tap would hit by searching the graphics that Placement lists from back to front.
 * The topmost graphic at a point takes the tap, and the nearest button at or above its object is
 * the one clicked. FindTapPoint works the other way round: it tries points on an object until one
 * gives the wanted hit, and PressableButtons runs it for every button against a single list of
 * targets.
 */
#include "engine/ui/Raycast.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Placement.h"

#include <array>

namespace dusk {
namespace {

using Targets = std::vector<PlacedGraphic>;

/// The fractions of a rectangle's sides at which a tap is tried.
constexpr std::array TapFractions{0.5f, 0.25f, 0.75f, 0.1f, 0.9f, 0.02f, 0.98f};

GameObject* TopmostAt(const Targets& targets, Vec2 position) {
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        if (target->Contains(position)) {
            return &target->Element->GetObject();
        }
    }
    return nullptr;
}

Button* ButtonOf(const GameObject* object) {
    Button* button = object ? object->FindComponentInParents<Button>() : nullptr;
    // A nearest button that refuses clicks ends the search; one further up does not get the tap
    // instead.
    return button && button->AcceptsClicks() ? button : nullptr;
}

bool IsWithin(const GameObject* object, const GameObject& ancestor) {
    return object && (object == &ancestor || IsWithin(object->Parent(), ancestor));
}

std::optional<Vec2> FindTapPoint(const Targets& targets, const GameObject& object) {
    const Button* button = object.FindComponentInParents<Button>();
    // For a part of a button, any graphic of the whole button will do.
    const GameObject& whole = button ? button->GetObject() : object;
    for (const PlacedGraphic& target : targets) {
        if (!IsWithin(&target.Element->GetObject(), whole)) {
            continue;
        }
        const Rect open = Intersection(target.State.ToScreen.BoundsOf(target.State.Area), target.State.Clip);
        for (const float y : TapFractions) {
            for (const float x : TapFractions) {
                // The centre comes first and the edges last. On a visible part from 100 to 300,
                // the fractions 0.5 and 0.25 give 200 and 150.
                const Vec2 point = open.Min + open.Size * Vec2(x, y);
                const GameObject* hit = IsEmpty(open) ? nullptr : TopmostAt(targets, point);
                // The bounds of a turned graphic take in points outside it, and others may cover
                // it, so each point gets a full hit test.
                if (button ? ButtonOf(hit) == button : IsWithin(hit, object)) {
                    return point;
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<GameObject*> Raycast(Vec2 position) {
    std::vector<GameObject*> hits;
    for (const PlacedGraphic& target : PlaceRaycastTargets()) {
        if (target.Contains(position)) {
            // Inserting at the front turns back to front into topmost first.
            hits.insert(hits.begin(), &target.Element->GetObject());
        }
    }
    return hits;
}

Button* ButtonAt(Vec2 position) {
    return ButtonOf(TopmostAt(PlaceRaycastTargets(), position));
}

std::optional<Vec2> FindTapPoint(const GameObject& object) {
    return object.IsActiveInHierarchy() ? FindTapPoint(PlaceRaycastTargets(), object) : std::nullopt;
}

std::vector<Button*> PressableButtons() {
    const Targets targets = PlaceRaycastTargets();
    std::vector<Button*> buttons = Service<World>().Root().GetComponentsInChildren<Button>();
    std::erase_if(buttons, [&](const Button* button) {
        return !button->AcceptsClicks() || !FindTapPoint(targets, button->GetObject());
    });
    return buttons;
}

std::vector<Label*> VisibleLabels() {
    std::vector<Label*> labels;
    for (const auto& [element, state] : PlaceVisibleGraphics(PixelSize(ScreenSize))) {
        auto* label = dynamic_cast<Label*>(element);
        // Tests the text's own area, as a label's rectangle may be on the screen while its text is
        // clipped away.
        if (label && !IsEmpty(Intersection(state.ToScreen.BoundsOf(label->TextArea(state.Area)), state.Clip))) {
            labels.push_back(label);
        }
    }
    return labels;
}

} // namespace dusk
