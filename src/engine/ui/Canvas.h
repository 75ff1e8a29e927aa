#pragma once

#include "engine/graphics/Camera.h"
#include "engine/ui/UiComponent.h"

#include <boost/describe/enum.hpp>

#include <string>
#include <tuple>

namespace dusk {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
BOOST_DESCRIBE_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera)

/// The root of a piece of interface; graphics outside a canvas are not drawn. On waking it takes the screen's size.
///
/// A canvas in camera mode is drawn with its camera, under that camera's image effects; overlay canvases come after
/// all cameras. Among themselves canvases go by sorting layer ("Default" lowest), `sortingOrder`, and hierarchy.
class Canvas final : public UiComponent {
public:
    static constexpr std::string_view DefaultLayer = "Default";

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { SetVisible(_sortingOrder, order); }
    const std::string& SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(std::string layer) { SetVisible(_sortingLayer, std::move(layer)); }
    dusk::RenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(dusk::RenderMode mode) { SetVisible(_renderMode, mode); }
    const Ref<Camera>& WorldCamera() const { return _camera; }
    void SetWorldCamera(Ref<Camera> camera) { SetVisible(_camera, std::move(camera)); }

    /// The camera that draws this canvas. Null for an overlay, which a canvas without a usable camera is too.
    const Camera* DrawingCamera() const;
    /// Canvases are drawn in ascending order of this.
    std::tuple<float, bool, int> Rank() const;

    /// Gives the object the screen's size. Waking does this; a tool that measures a sleeping prefab calls it itself.
    void FitToScreen() const;

    void Affect(UiState& state) const override { state.Surface = this; }

private:
    int WakeOrder() const override;
    void Awake() override { FitToScreen(); }

    int _sortingOrder = 0;
    std::string _sortingLayer{DefaultLayer};
    dusk::RenderMode _renderMode = dusk::RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _camera;

    BOOST_DESCRIBE_CLASS(Canvas, (), (), (), (_sortingOrder, _sortingLayer, _renderMode, _camera))
};

} // namespace dusk
