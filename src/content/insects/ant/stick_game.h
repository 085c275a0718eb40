#pragma once

#include "content/insects/ant/ant_voice.h"

namespace content::ant {

/// Sticks with places for ants, and the ants that wait below them.
struct ThirdGameContext {
    /// Each has a 2D collider of its own whose object's name holds "Ant".
    std::vector<SkeletonRenderer*> AllAnts;
    /// The drop targets: each has a 2D collider of its own whose object's name holds "Stick", and its children are
    /// its places, free while shown.
    std::vector<Node*> AllSticks;
    /// The pictures that the ants carry away at the end.
    std::vector<Node*> AllSticksObj;
    minigame::Finger* HelpFinger = nullptr;

    RECORD_FIELDS(AllAnts, AllSticks, AllSticksObj, HelpFinger)
};

/// The child drags the ants onto the sticks, one at a time; an ant let go beside them goes back to where it was.
/// When every place is taken, the ants carry the sticks away together.
class ThirdGameController final : public HostedGameOf<ThirdGameContext, EnumMomAudioType> {
public:
    using HostedGameOf::HostedGameOf;

    void OnStart() override;
    /// An ant held as the pause begins goes back to where it was taken, to be taken again.
    void Pause() override;
    void UnPause() override { Subscribe(); }

private:
    void Subscribe();
    void Unsubscribe();
    void Click();
    void Touch();
    void ClickUp();
    void AfkCallback();
    void EndScenario() override;
    /// Back where it was picked up, to be taken again.
    void PutBack();
    void SetAntToStick(Collider* stick);
    static bool StickIsActive(const Node* stick);
    void FinalAnimation();
    void ResetAfk();

    /// The ant being dragged.
    Collider* _movingAnt = nullptr;
    Vec3 _startMovePos{};
    Vec2 _moveOffset{};
    /// Drops beside the sticks since the last try-again.
    int _inCorrectClickCount = 0;
};

} // namespace content::ant
