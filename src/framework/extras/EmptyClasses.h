/*
 * Declares classes that do no work: the components are bare types that a scene can still name, and
 * the others at most store what they are given.
 */
#pragma once

#include "engine/scene/Component.h"

#include <string>

/// Developer classes without behaviour. A scene may name the components among them.
namespace dusk {

class Label;

class CaptureScreenShot final : public Component {};
class ChangePivot final : public Component {};
class TestCompression final : public Component {};
class PhotoshopLikePositionUpdater {};
class FileUtils {};

class FPSDisplay final : public Component {
public:
    float deltaTime = 0;

private:
    BOOST_DESCRIBE_CLASS(FPSDisplay, (), (deltaTime), (), ())
};

class CounterAnimationWithStep {
public:
    // The step is kept in _time; UpdateStep changes none of the stored values.
    CounterAnimationWithStep(int start, int end, int step, Ref<Label> text)
        : _start(start), _end(end), _time(step), _text(std::move(text)) {}

    void UpdateStep() {}

private:
    [[maybe_unused]] int _start;
    [[maybe_unused]] int _end;
    [[maybe_unused]] int _time;
    std::string _builder;
    Ref<Label> _text;
};

} // namespace dusk
