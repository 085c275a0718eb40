/*
 * Ties skeletons to scene components: one passes animation events on to the handlers listed for
 * them while it is enabled, the other switches between two colours.
 */
#include "scenario/companion/skeleton_listeners.h"

namespace scenario {

REGISTER_TYPE(SpineEventListener);
REGISTER_TYPE(SpineColorChanger);

void SpineEventListener::OnEnable()
{
    SkeletonFor(*this, _animation).GetTracks().EventFired.Add(this, &SpineEventListener::State_Event);
}

void SpineEventListener::OnDisable()
{
    SkeletonFor(*this, _animation).GetTracks().EventFired.Remove(this, &SpineEventListener::State_Event);
}

void SpineEventListener::State_Event(Playback& playback, const AnimationEvent& event)
{
    // There is no stop at the first match, so entries that share an event name are all invoked, in
    // their order.
    for (const CustomSpineEvent& entry : Events) {
        if (entry.EventName == event.Name)
            Invoke(entry.Event);
    }
}

void SpineColorChanger::SetChanged(bool changed)
{
    if (std::exchange(_isChanged, changed) != changed)
        Attached<SkeletonRenderer>()->SetColor(changed ? _colorToSet : _defaultColor);
}

void SpineColorChanger::SetColor(Color color)
{
    _colorToSet = color;
    SetChanged(true);
}

} // namespace scenario
