/*
 * Composes, inverts and measures plane maps, and combines rectangles. A rectangle is stored as
 * corner and size but combined by its corners, so a size can come out negative, which `IsEmpty`
 * counts as empty.
 */
#include "engine/graphics/Affine.h"

namespace dusk {
namespace {

constexpr float SmallestArea = 1e-8f;

Rect Between(Vec2 min, Vec2 max) {
    return {min, max - min};
}

float Determinant(const Affine& map) {
    return map.X.x * map.Y.y - map.X.y * map.Y.x;
}

} // namespace

Affine Affine::operator*(const Affine& inner) const {
    return {X * inner.X.x + Y * inner.X.y, X * inner.Y.x + Y * inner.Y.y, (*this)(inner.Origin)};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant(*this);
    Affine inverse{Vec2(Y.y, -X.y) / determinant, Vec2(-Y.x, X.x) / determinant};
    // `inverse.Origin` is still zero here, so the call applies the linear part alone.
    inverse.Origin = -inverse(Origin);
    return inverse;
}

bool Affine::IsCollapsed() const {
    // Negated so that a NaN determinant counts as collapsed too.
    return !(std::abs(Determinant(*this)) > SmallestArea);
}

Rect Affine::BoundsOf(const Rect& rect) const {
    // Absolute values add up the extents whatever the rotation: a quarter turn makes 4 by 2 into 2
    // by 4.
    const Vec2 size = glm::abs(X * rect.Size.x) + glm::abs(Y * rect.Size.y);
    return {(*this)(rect.Center()) - size / 2.0f, size};
}

Rect Intersection(const Rect& first, const Rect& second) {
    return Between(glm::max(first.Min, second.Min), glm::min(first.Max(), second.Max()));
}

Rect Union(const Rect& first, const Rect& second) {
    return Between(glm::min(first.Min, second.Min), glm::max(first.Max(), second.Max()));
}

bool IsEmpty(const Rect& rect) {
    return !(rect.Size.x > 0 && rect.Size.y > 0);
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThanEqual(outer.Min, inner.Min)) &&
           glm::all(glm::greaterThanEqual(outer.Max(), inner.Max()));
}

Rect Rounded(const Rect& rect) {
    // Exact halves are common; the bias keeps arithmetic noise from deciding which way they go.
    constexpr float Half = 0.51f;
    // An edge at 2.5 gives floor(3.01) = 3, and one at -2.5 gives floor(-1.99) = -2.
    return Between(glm::floor(rect.Min + Half), glm::floor(rect.Max() + Half));
}

} // namespace dusk
