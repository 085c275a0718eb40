#pragma once

#include "scenario/companion/skeleton_listeners.h"

namespace content::elephant {

using namespace engine;

/// Lays the next footprint of a shared list where an elephant's foot comes down, while it is switched on. The scene
/// binds `CallTrack` to the walk's footstep event, with the foot's place.
class ElephantSpineEventListener : public scenario::SpineEventListener {
public:
    void Activate(std::vector<Node*>* track)
    {
        _track = track;
        SetEnabled(true);
    }
    void Deactivate() { SetEnabled(false); }

    void CallTrack(Node* trackPosition)
    {
        if (!_track || _track->empty() || !trackPosition)
            return;
        Node* footprint = _track->front();
        _track->erase(_track->begin());
        footprint->SetPosition(Vec2(trackPosition->Position()));
        footprint->SetLocalScale(_trackScale);
        footprint->SetActive(true);
    }

private:
    void OnCreate() override
    {
        SpineEventListener::OnCreate();
        SetEnabled(false);
    }

    Vec3 _trackScale{0};
    std::vector<Node*>* _track = nullptr;

    FIELDS(SpineEventListener, _trackScale)
    METHODS(SpineEventListener, &ElephantSpineEventListener::CallTrack)
};

REGISTER_TYPE(ElephantSpineEventListener);

} // namespace content::elephant
