#pragma once

#include "content/insects/grasshopper/grasshopper_voice.h"
#include "engine/animator/animator.h"

namespace content::grasshopper {

/// The meadow where a grasshopper hops about to be caught.
struct ThirdCameContext {
    /// The hopping grasshopper, with its collider (named with "Grasshopper") and the "Catch" state of its animator.
    Animator* GrasshopperCatching = nullptr;
    SkeletonRenderer* Grasshoppers = nullptr;
    /// Two corners of where it may land.
    std::vector<Node*> SizePoints;
    minigame::Finger* HelpFinger = nullptr;

    RECORD_FIELDS(GrasshopperCatching, Grasshoppers, SizePoints, HelpFinger)
};

/// A grasshopper hops from place to place, resting longer after each hop. The child catches it by touching it while it
/// rests; the mother says the number of the catch and it starts again from where it began. Ten catches end the game.
class ThirdCameController final : public TimedHostedGameOf<ThirdCameContext, EnumMomAudioType> {
public:
    static constexpr int Catches = 10;

    using TimedHostedGameOf::TimedHostedGameOf;

    void OnStart() override;
    void Pause() override;
    void UnPause() override;

private:
    void MoveGrassHopper();
    void Click();
    void Caught();
    void AfkCallback();
    void ResetAfk();
    void EndScenario() override;
    Node* Hopper() const { return _context.GrasshopperCatching->GetNode(); }

    Vec3 _startPos;
    /// The rest after the coming landing.
    float _afkTime = 0;
    /// From the start of a hop to its landing, and from a catch to the landing of the next hop.
    bool _isJumping = false;
    /// From a catch to the end of its animation: the animator reports that end once.
    bool _isCatching = false;
    int _correctCount = 0;
    int _inCorrectClickCount = 0;
};

} // namespace content::grasshopper
