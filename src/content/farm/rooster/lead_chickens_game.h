#pragma once

#include "content/cast/hen.h"
#include "content/farm/rooster/audio_names.h"
#include "templates/lead_character/lead_character_game.h"

namespace content::rooster {

using namespace minigame;

/// What the story hands the game: nothing beyond its lines and its task, which come with every game.
struct LeadChickensGameData {};

/// The child leads the hen and her chicks along the path, while the rooster paces to and fro behind them.
class LeadChickensGame : public templates::LeadCharacterGameWithCustomWaypoints<LeadChickensGameData> {
    using Base = templates::LeadCharacterGameWithCustomWaypoints<LeadChickensGameData>;

    static constexpr float ChickWalkPace = 2;

private:
    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnGoalReached() override;
    void GameOver() override;

    void OnObjectClicked(Node* obj) override;
    void OnScreenTapped() override { PlayIncorrectSound(); }
    bool OnProcessInactiveTap(float inactiveCharactersTime) override;
    void PlayMoveAnimation() override { PlayFamily(AnimationHen::Run, AnimationChicken::Walk, ChickWalkPace); }
    void PlayIdleAnimation() override { PlayFamily(AnimationHen::Idle, AnimationChicken::Idle); }
    void UpdateCharacterRotation(Node* character, Vec3 direction) override;
    void PulseHelp() override { PlayParticlesOnCharacter(); }

    /// Walks the next leg, if the walk is on or is forced on.
    void PlayRoosterWalking(bool forcePlay);
    void TerminateRoosterWalking();
    /// The hen and her chicks, looped; the chicks at that pace.
    void PlayFamily(AnimationHen hen, AnimationChicken chicks, float chicksPace = 1) const;

    SkeletonRenderer* _rooster = nullptr;
    SkeletonRenderer* _hen = nullptr;
    std::vector<SkeletonRenderer*> _chickens;
    /// The two ends of the rooster's walk.
    std::array<Node*, 2> _roosterWaypoints{};

    /// The end that the rooster walks to next.
    int _currentRoosterWaypoint = 1;
    Tween _roosterWalking;
    /// The rooster walks again after a tap, unless the game has ended by then.
    Tween _roosterResuming;
    /// The walk is on, whether he walks or rests at an end.
    bool _playRoosterWalking = false;
    std::unordered_map<const Node*, SkeletonRenderer*> _characterAnimations;

    FIELDS(Base, Required(_rooster), Required(_hen), _chickens, Required(_roosterWaypoints))
};

} // namespace content::rooster
