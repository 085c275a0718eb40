/*
 * Gives the led character of the base game the hare's animations, its way of turning and its
 * ending. The base supplies the path and the leading, and the overrides here answer it through
 * Led().
 */
#include "content/forest/hare/lead_hare_game.h"

#include "content/cast/hare.h"

namespace content::hare {

REGISTER_TYPE(LeadHareGame);

using Hare = AnimationHare;

void LeadHareGame::OnInitializeHelpers()
{
    Base::OnInitializeHelpers();
    // Before the scene's task and finger, the hare shuts its eyes, as if waiting.
    TimeHelpInvoker.ActionRegistration(5, [this] { CloseEyes(); });
}

void LeadHareGame::OnStartScenario()
{
    Base::OnStartScenario();
    TimeHelpInvoker.Reset();
    AllowInput(true);
}

void LeadHareGame::PlayMoveAnimation()
{
    LoopAnimation(Led(), Hare::Run);
}

void LeadHareGame::PlayIdleAnimation()
{
    LoopAnimation(Led(), Hare::Sit);
}

void LeadHareGame::UpdateCharacterRotation(Node*, Vec3 direction)
{
    // The drawing faces left, so a scale of -1 turns it right; a purely vertical direction counts
    // as right.
    Led()->SetSkeletonScaleX(direction.x >= 0 ? -1.0f : 1.0f);
}

void LeadHareGame::CloseEyes() const
{
    Led()->Play(Hare::Close_Eyes);
    Led()->Queue(Hare::Sit_Close_Eyes);
    Led()->Queue(Hare::Open_Eyes);
    Led()->Queue(Hare::Sit, {.Loop = true});
}

void LeadHareGame::GameOver()
{
    // A repeated call while the hare cheers stops here, so the praise and the delayed
    // Base::GameOver aren't started twice.
    if (std::exchange(_isCheering, true))
        return;
    AllowInput(false);
    const float praise = PlayPraise();
    Led()->Play(Hare::Joy, {.Loop = true});
    Trajectory().Hide(true);
    Delay(this, praise, [this] {
        LoopAnimation(Led(), Hare::Sit);
        Base::GameOver();
    }).Unscaled();
}

} // namespace content::hare
