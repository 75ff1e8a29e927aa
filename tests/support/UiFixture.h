/*
 * Puts together the JSON of a scene from nested calls, innermost objects first, and loads it as
 * text. Box makes each object, and CanvasOf is a Box with a canvas component around its children.
 */
#pragma once

#include "engine/graphics/Screen.h"
#include "support/EngineFixture.h"

namespace dusk {

/// Builds interfaces from few words.
class UiFixture : public EngineFixture {
protected:
    static constexpr Vec2 Middle = {ScreenSize.x / 2, ScreenSize.y / 2};

    /// An object of that size, `position` away from the middle of its parent.
    static Json Box(const std::string& name, Vec2 position, Vec2 size, std::string_view components,
                    std::vector<Json> children = {}) {
        // `components` is the inside of a JSON object, and the format adds the outer braces:
        // `"Image": {}` becomes `{"Image": {}}`.
        return {{"name", name},
                {"transform", {{"_position", ToJson(position)}, {"_sizeDelta", ToJson(size)}}},
                {"components", ParseJson(fmt::format("{{{}}}", components))},
                {"children", std::move(children)}};
    }

    static Json CanvasOf(std::vector<Json> children, const std::string& name = "Canvas", std::string_view fields = "") {
        return Box(name, {}, {}, fmt::format(R"("Canvas": {{{}}})", fields), std::move(children));
    }

    void Load(const std::vector<Json>& objects) { LoadScene(Json(objects).dump()); }
    void LoadCanvas(std::vector<Json> children) { Load({CanvasOf(std::move(children))}); }
};

} // namespace dusk
