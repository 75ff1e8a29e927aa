#pragma once

#include <glm/glm.hpp>

namespace dusk {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// An upright rectangle. X grows to the right and Y upward.
struct Rect {
    Vec2 Min{0};
    Vec2 Size{0};

    Vec2 Max() const { return Min + Size; }
    Vec2 Center() const { return Min + Size / 2.0f; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.y >= Min.y && point.x < Max().x && point.y < Max().y;
    }
    bool operator==(const Rect&) const = default;
};

/// An upright box in the world.
struct Bounds {
    Vec3 Center{0};
    Vec3 Size{0};

    Vec3 Extents() const { return Size / 2.0f; }
};

} // namespace dusk
