#pragma once

#include "engine/scene/calls.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace scenario {

using namespace engine;

struct CustomSpineEvent {
    std::string EventName;
    Calls Event;

    RECORD_FIELDS(Required(EventName), Event)
};

/// While enabled, answers the named events of its skeleton's animations with calls set up in the scene.
class SpineEventListener : public Component {
public:
    std::vector<CustomSpineEvent> Events;

protected:
    void OnCreate() override { SkeletonFor(*this, _animation); }
    void OnEnable() override;
    void OnDisable() override;
    virtual void State_Event(Playback& playback, const AnimationEvent& event);

    SkeletonRenderer* _animation = nullptr;

    FIELDS(Component, Events)
};

/// Tints the whole skeleton on its node, and takes the tint off again.
class SpineColorChanger : public Component {
public:
    bool IsChanged() const { return _isChanged; }
    void SetChanged(bool changed);
    /// Switches the tint on. While it is on already, the new colour waits for the next time.
    void SetColor(Color color);

private:
    void OnFirstFrame() override { SetChanged(_changeOnStart); }

    bool _changeOnStart = false;
    Color _colorToSet;
    Color _defaultColor;
    bool _isChanged = false;

    FIELDS(Component, _changeOnStart, _colorToSet, _defaultColor)
    METHODS(Component, &SpineColorChanger::SetChanged)
};

} // namespace scenario
