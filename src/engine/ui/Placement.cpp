/*
 * Walks the hierarchy below each canvas and lists its graphics from back to front, each with its
 * transform, clip and tint. Visit hands every object a copy of its parent's state, so siblings
 * cannot affect one another, while the Parent record is shared because graphics that go behind
 * their parent shift its place in the list. Run filters the list only after the walk, as those
 * places are indices into it, and then orders it by surface.
 */
#include "engine/ui/Placement.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <optional>

namespace dusk {
namespace {

/// One walk down the hierarchy: for drawing when it has a pixel scale, and else for raycasting.
class Placer {
public:
    explicit Placer(std::optional<Vec2> pixelsPerUnit) : _pixelsPerUnit(pixelsPerUnit) {}

    std::vector<PlacedGraphic> Run() {
        FindCanvases(Service<World>().Root());
        std::erase_if(_placed, [this](const PlacedGraphic& placed) {
            return _pixelsPerUnit ? placed.Element->Alpha() * placed.State.Tint.A <= 0
                                  : !placed.Element->RaycastTarget();
        });
        const auto isBelow = [](const PlacedGraphic& first, const PlacedGraphic& second) {
            return first.State.Surface != second.State.Surface &&
                   first.State.Surface->Rank() < second.State.Surface->Rank();
        };
        // A stable sort keeps hierarchy order among surfaces of equal rank.
        if (!std::ranges::is_sorted(_placed, isBelow)) {
            std::ranges::stable_sort(_placed, isBelow);
        }
        return std::move(_placed);
    }

private:
    /// The nearest graphic above the object being visited.
    struct Parent {
        /// Its place in the list; what goes behind it pushes it on.
        std::size_t Index = 0;
        float Alpha = 1;
    };

    void FindCanvases(const GameObject& object) {
        if (object.FindComponent<Canvas>()) {
            // With no graphic above it, one that goes behind its parent lands at the start of this
            // canvas's own part of the list.
            Parent none{_placed.size()};
            Visit(object, {.ToScreen = {.Origin = ScreenSize / 2.0f}}, none);
            return;
        }
        for (const auto& child : object.Children()) {
            if (child->IsActiveSelf()) {
                FindCanvases(*child);
            }
        }
    }

    void Visit(const GameObject& object, UiState state, Parent& parent) {
        Enter(object.GetTransform(), state);
        const std::size_t first = _placed.size();
        // The graphics are listed now but get their state after the loop, so that a component
        // affects them even when it comes later on the same object.
        for (const auto& component : object.Components()) {
            if (auto* part = dynamic_cast<UiComponent*>(component.get()); part && part->IsLive()) {
                part->Affect(state);
                if (Graphic* graphic = part->AsGraphic()) {
                    _placed.push_back({graphic});
                }
            }
        }
        if (IsRuledOut(state)) {
            // The whole subtree goes, not just this object's graphics.
            _placed.resize(first);
            return;
        }
        if (first == _placed.size()) {
            VisitChildren(object, state, parent);
            return;
        }

        for (PlacedGraphic& placed : std::span(_placed).subspan(first)) {
            placed.State = state;
            // The graphic's own alpha is left out here. If it and its parent both have 0.5, the
            // tint is halved and the graphic's own 0.5 still applies, while its children inherit
            // 0.25.
            placed.State.Tint.A *= placed.Element->FollowsParentAlpha() ? parent.Alpha : 1;
        }
        const Graphic& graphic = *_placed[first].Element;
        Parent self{first, graphic.Alpha() * (graphic.FollowsParentAlpha() ? parent.Alpha : 1)};
        VisitChildren(object, state, self);
        if (graphic.IsBehindParent()) {
            // Moves the graphic with all that is below it. If the parent is at 3 and this subtree
            // fills 5 and 6, the subtree goes to 3 and 4 and the parent to 5.
            std::rotate(_placed.data() + parent.Index, _placed.data() + first, _placed.data() + _placed.size());
            parent.Index += _placed.size() - first;
        }
    }

    void VisitChildren(const GameObject& object, const UiState& state, Parent& parent) {
        for (const auto& child : object.Children()) {
            if (child->IsActiveSelf()) {
                Visit(*child, state, parent);
            }
        }
    }

    /// Turns the parent's state into the child's.
    void Enter(const Transform& transform, UiState& state) const {
        Affine local = Affine::Of(transform.LocalMatrix(state.Area));
        if (_pixelsPerUnit && state.ToScreen.IsTranslation()) {
            const Vec2 position = transform.AnchoredPosition();
            // At 2 pixels a unit, a position of 10.3 is pixel 20.6, which rounds to 21, so the
            // error is 0.2 units.
            const Vec2 error = glm::round(position * *_pixelsPerUnit) / *_pixelsPerUnit - position;
            // A stretched object stays put: its edges must go on meeting its parent's.
            local.Origin += error * Vec2(glm::equal(transform.AnchorMin(), transform.AnchorMax()));
        }
        state.ToScreen = state.ToScreen * local;
        // The area is replaced last, since the lines above still need the parent's.
        state.Area = transform.LocalRect(state.Area);
    }

    bool IsRuledOut(const UiState& state) const {
        // Transparency rules an object out only for drawing; an invisible one can still stop the
        // pointer.
        return !state.Surface || state.ToScreen.IsCollapsed() || IsEmpty(state.Clip) ||
               (_pixelsPerUnit ? state.Tint.A <= 0 : !state.BlocksRaycasts);
    }

    std::optional<Vec2> _pixelsPerUnit;
    std::vector<PlacedGraphic> _placed;
};

} // namespace

bool PlacedGraphic::Contains(Vec2 position) const {
    // The clip is in screen space but the area is in the graphic's own, hence the inverse.
    return State.Clip.Contains(position) && State.Area.Contains(State.ToScreen.Inverse()(position));
}

std::vector<PlacedGraphic> PlaceVisibleGraphics(PixelSize screen) {
    return Placer(Vec2(screen) / ScreenSize).Run();
}

std::vector<PlacedGraphic> PlaceRaycastTargets() {
    return Placer(std::nullopt).Run();
}

} // namespace dusk
