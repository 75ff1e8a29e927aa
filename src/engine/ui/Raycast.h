#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <vector>

/// What is where on the screen, for the pointer and for those who play without one. Positions are screen positions.
namespace dusk {

class Button;
class GameObject;
class Label;

/// The objects whose graphics stop the pointer at that position, the topmost first.
std::vector<GameObject*> Raycast(Vec2 position);

/// The button that a tap there would click, or null.
Button* ButtonAt(Vec2 position);

/// Where a tap would click the button that the object is, or is part of. For any other object, where a tap would land
/// on it or on one below it. Nothing when it is hidden, covered, off the screen or not interactable.
std::optional<Vec2> FindTapPoint(const GameObject& object);

/// The buttons that a tap somewhere would click, in hierarchy order.
std::vector<Button*> PressableButtons();

/// The labels with some text on the screen that is not wholly transparent, from back to front. They may be covered.
std::vector<Label*> VisibleLabels();

} // namespace dusk
