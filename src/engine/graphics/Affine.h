#pragma once

#include "engine/core/Geometry.h"

namespace dusk {

/// A map of the plane: where the two unit vectors and the origin go.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0};

    /// What the matrix does to the plane, seen along the depth axis.
    static Affine Of(const glm::mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }
    static Affine Scaling(Vec2 scale, Vec2 origin = Vec2(0)) { return {{scale.x, 0}, {0, scale.y}, origin}; }

    Vec2 operator()(Vec2 point) const {
        return {Origin.x + X.x * point.x + Y.x * point.y, Origin.y + X.y * point.x + Y.y * point.y};
    }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const;
    /// Meaningless for a map that `IsCollapsed`.
    Affine Inverse() const;

    Vec2 Scale() const { return {glm::length(X), glm::length(Y)}; }
    bool IsCollapsed() const;
    bool IsUpright() const { return X.y == 0 && Y.x == 0; }
    bool IsTranslation() const { return X == Vec2(1, 0) && Y == Vec2(0, 1); }

    /// The upright rectangle around the image of `rect`.
    Rect BoundsOf(const Rect& rect) const;
};

/// The common part; it `IsEmpty` when there is none.
Rect Intersection(const Rect& first, const Rect& second);
Rect Union(const Rect& first, const Rect& second);
bool IsEmpty(const Rect& rect);
bool Encloses(const Rect& outer, const Rect& inner);
/// Each edge moved to the nearest whole number, so that rectangles which met before still meet.
Rect Rounded(const Rect& rect);

} // namespace dusk
