#pragma once

#include "content/cast/hare.h"
#include "content/forest/hare/audio_names.h"
#include "templates/lead_character/lead_character_game.h"

namespace content::hare {

using namespace templates;

using Hare = AnimationHare;

struct LeadHareGameData {};

/// The child holds a finger on the hare and leads it along the dotted path; at the end the hare jumps for joy.
class LeadHareGame : public LeadAlongDotsGame<LeadHareGameData> {
    using Base = LeadAlongDotsGame<LeadHareGameData>;

private:
    void OnInitializeHelpers() override
    {
        Base::OnInitializeHelpers();
        // Before the scene's task and finger, the hare shuts its eyes, as if waiting.
        NameHint("CloseEyes", [this] { CloseEyes(); });
    }

    void OnStartScenario() override
    {
        Base::OnStartScenario();
        TimeHelpInvoker.Reset();
        AllowInput(true);
    }

    /// The hare jumps for joy under the praise, and then sits: the game is over.
    void OnGoalReached() override
    {
        AllowInput(false);
        Led()->Play(Hare::Joy, {.Loop = true});
        Trajectory().Hide(true);
        End({.Confetti = false, .RunsOn = true, .LastPart = [this](float praise, Action over) {
                 Delay(this, praise, [this, over = std::move(over)] {
                     LoopAnimation(Led(), Hare::Sit);
                     over();
                 }).Unscaled();
             }});
    }

    void PlayMoveAnimation() override { LoopAnimation(Led(), Hare::Run); }

    void PlayIdleAnimation() override { LoopAnimation(Led(), Hare::Sit); }

    void UpdateCharacterRotation(Node* character, Vec3 direction) override
    {
        Led()->SetSkeletonScaleX(direction.x >= 0 ? -1.0f : 1.0f);
    }

    void CloseEyes() const
    {
        Led()->Play(Hare::Close_Eyes);
        Led()->Queue(Hare::Sit_Close_Eyes);
        Led()->Queue(Hare::Open_Eyes);
        Led()->Queue(Hare::Sit, {.Loop = true});
    }
};

REGISTER_TYPE(LeadHareGame);

} // namespace content::hare
