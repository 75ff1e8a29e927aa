/*
 * Expands an object's `rect` into `Transform` fields. The shorthand is read strictly into a
 * record, its anchor name becomes two corner points, and on each axis where those points differ
 * the margins are converted into a size and a position. `rotation` takes a path of its own because
 * it may be a bare number. What remains is written field by field, skipping values equal to the
 * default.
 */
#include "pack/objects/RectShorthand.h"

#include "engine/core/Geometry.h"
#include "engine/data/RecordJson.h"

namespace dusk {
namespace {

struct RectShorthand {
    std::string anchor = "center";
    Vec3 pos{0};
    Vec2 size{0};
    /// Left, top, right, bottom.
    glm::vec4 margin{0};
    std::optional<Vec2> pivot;
    Vec3 scale{1};

    BOOST_DESCRIBE_CLASS(RectShorthand, (), (anchor, pos, size, margin, pivot, scale), (), ())
};

// Corners as fractions of the parent, with y growing upwards: "top" gives y = 1. An entry with one
// point uses it for both corners, so nothing stretches.
struct Anchors {
    Vec2 Min;
    Vec2 Max = Min;
};

const Anchors& AnchorsNamed(const std::string& name) {
    static const std::map<std::string, Anchors> named = {
        {"center", {{0.5f, 0.5f}}},
        {"top", {{0.5f, 1}}},
        {"bottom", {{0.5f, 0}}},
        {"left", {{0, 0.5f}}},
        {"right", {{1, 0.5f}}},
        {"top-left", {{0, 1}}},
        {"top-right", {{1, 1}}},
        {"bottom-left", {{0, 0}}},
        {"bottom-right", {{1, 0}}},
        {"stretch", {{0, 0}, {1, 1}}},
        {"stretch-top", {{0, 1}, {1, 1}}},
        {"stretch-bottom", {{0, 0}, {1, 0}}},
        {"stretch-left", {{0, 0}, {0, 1}}},
        {"stretch-right", {{1, 0}, {1, 1}}},
    };
    const auto found = named.find(name);
    if (found == named.end()) {
        throw DataError("there is no anchor \"" + name + "\"");
    }
    return found->second;
}

/// A lone angle turns the object in the plane of the screen.
Vec3 ReadRotation(const Json& rotation) {
    Vec3 degrees{0};
    if (rotation.is_number()) {
        degrees.z = rotation.get<float>();
    } else if (!rotation.is_null()) {
        FromJson(rotation, degrees);
    }
    return degrees;
}

} // namespace

Json ExpandRect(const Json& rect) {
    ExpectJson(rect.is_object(), "named fields", rect);
    Json placement = rect;
    // The record has no `rotation` member, so the strict read would refuse the key. It is read
    // from the untouched `rect` further down.
    placement.erase("rotation");
    RectShorthand read;
    FromJson(placement, read, {.Strict = true});

    const auto [min, max] = AnchorsNamed(read.anchor);
    // Without a pivot the middle of the anchors serves: "top-left" gives (0, 1), "stretch-top"
    // gives (0.5, 1).
    const Vec2 pivot = read.pivot.value_or((min + max) / 2.0f);
    const Vec2 low(read.margin[0], read.margin[3]);
    const Vec2 high(read.margin[2], read.margin[1]);
    for (const int axis : {0, 1}) {
        // On a stretched axis the margins replace any given size, while `pos` is kept as an extra
        // shift. With "stretch" and margins 10, 20, 30, 40, the x axis gets size -(10 + 30) = -40
        // and moves by 10 * 0.5 - 30 * 0.5 = -10. On an unstretched axis the margins have no
        // effect.
        if (min[axis] != max[axis]) {
            read.size[axis] = -(low[axis] + high[axis]);
            read.pos[axis] += low[axis] * (1 - pivot[axis]) - high[axis] * pivot[axis];
        }
    }

    Json fields = Json::object();
    const auto put = [&fields]<class Vector>(const char* field, Vector value, float unset) {
        if (value != Vector(unset)) {
            fields[field] = ToJson(value);
        }
    };
    put("_anchorMin", min, 0.5f);
    put("_anchorMax", max, 0.5f);
    put("_pivot", pivot, 0.5f);
    put("_position", read.pos, 0);
    put("_sizeDelta", read.size, 0);
    put("_scale", read.scale, 1);
    put("_rotation", ReadRotation(rect.value("rotation", Json())), 0);
    return fields;
}

} // namespace dusk
