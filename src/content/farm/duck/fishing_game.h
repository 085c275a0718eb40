#pragma once

#include "content/cast/duck.h"
#include "content/cast/fish.h"
#include "content/farm/duck/audio_names.h"
#include "minigame/tap_game.h"
#include "toolkit/to_and_fro.h"

namespace content::duck {

using namespace minigame;

struct FishingGameData {
    SkeletonRenderer* Duck = nullptr;
};

/// The duck swims to and fro on the pond while a fish swims under her. The child taps the fish, and the duck swims
/// over and eats it; a tap on the water slows the fish down.
class FishingGame : public MiniGame<FishingGameData, TapGame> {
public:
    FishingGame() { Moves.Needed = 4; }

    void CheckFields() const override;

private:
    /// Closer than this, a swimmer has reached the end of its way and turns.
    static constexpr float TurnDistance = 0.5f;
    /// The duck stops this far short of the fish, on her side of it, and reaches for it.
    static constexpr float ReachDistance = 2;
    static constexpr float WaterSlowing = 1.5f;
    static constexpr float CaughtSlowing = 0.1f;
    static constexpr int TapsOnNothingForHelp = 5;

    void OnStartScenario() override;
    void OnFrame() override;
    void OnTap(const FingerHit& hit) override;
    void GameOver() override;
    void ResetHelpers() override;
    void PulseHelp() override { PlayShortParticlesAtPoint(_fish->GetNode()->Position()); }
    void FingerHelp() override;

    void InitializeNextFish();
    void MoveDuck();
    void MoveFish();
    void FaceDuck(float targetX) const;
    void TapOnDuck();
    void TapOnNothing();
    void CatchFish();
    void SwimOn();
    /// The scene's ladder of wrong taps in a row, which a catch begins again.
    void CountWrongTap() { WrongAnswer(); }

    SkeletonRenderer* _fish = nullptr;
    ParticleSystem* _fishBubbles = nullptr;
    Node* _startFishPoint = nullptr;
    Node* _underwaterObject = nullptr;
    std::vector<Node*> _duckWaypoints;
    std::vector<Node*> _fishWaypoints;
    float _startFishSpeed = 3;
    float _duckSpeed = 2;

    float _currentFishSpeed = 0;
    toolkit::ToAndFro _fishPatrol;
    toolkit::ToAndFro _duckPatrol;
    bool _duckMoving = false;
    bool _fishComingIn = false;
    bool _fingerFollows = false;
    int _mistapsOnAir = 0;
    Tween _fishTween;

    FIELDS(MiniGame, Required(_fish), Required(_fishBubbles), Required(_startFishPoint), Required(_underwaterObject),
           Required(_duckWaypoints), Required(_fishWaypoints), _startFishSpeed, _duckSpeed)
};

} // namespace content::duck
