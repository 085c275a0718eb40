#include "content/forest/hare/lead_hare_game.h"

#include "content/cast/hare.h"

namespace content::hare {

REGISTER_TYPE(LeadHareGame);

using Hare = AnimationHare;

void LeadHareGame::OnInitializeHelpers()
{
    MisTapHelpInvoker.ActionRegistration(2, [this] { PlayIncorrectSound(); });
    MisTapHelpInvoker.ActionRegistration(4, [this] { PlayIncorrectSound(); });
    MisTapHelpInvoker.ActionRegistration(
        5, [this] { PlayHighlightParticlesAtPoint(_playerAnimation->GetNode()->Position()); });
    MisTapHelpInvoker.ActionRegistration(7, [this] { ShowFinger(); });
    // And so on from the start.
    MisTapHelpInvoker.ActionRegistration(8, [this] { MisTapHelpInvoker.Reset(); });
    TimeHelpInvoker.ActionRegistration(5, [this] { CloseEyes(); });
    TimeHelpInvoker.ActionRegistration(7, [this] { PlayTaskSound(); });
    TimeHelpInvoker.ActionRegistration(9, [this] { ShowFinger(); });
}

void LeadHareGame::OnStartScenario()
{
    Base::OnStartScenario();
    TimeHelpInvoker.Reset();
    AllowInput(true);
}

void LeadHareGame::PlayMoveAnimation()
{
    LoopAnimation(_playerAnimation, Hare::Run);
}

void LeadHareGame::PlayIdleAnimation()
{
    LoopAnimation(_playerAnimation, Hare::Sit);
}

void LeadHareGame::UpdateCharacterRotation(Node*, Vec3 direction)
{
    _playerAnimation->SetSkeletonScaleX(direction.x >= 0 ? -1.0f : 1.0f);
}

void LeadHareGame::InitializeTrajectory()
{
    Trajectory().Initialize(_path);
    Trajectory().SmoothLine();
}

void LeadHareGame::CloseEyes() const
{
    _playerAnimation->Play(Hare::Close_Eyes);
    _playerAnimation->Queue(Hare::Sit_Close_Eyes);
    _playerAnimation->Queue(Hare::Open_Eyes);
    _playerAnimation->Queue(Hare::Sit, {.Loop = true});
}

void LeadHareGame::GameOver()
{
    if (std::exchange(_isCheering, true))
        return;
    AllowInput(false);
    const float praise = PlayPraise();
    _playerAnimation->Play(Hare::Joy, {.Loop = true});
    Trajectory().Hide(true);
    Delay(this, praise, [this] {
        LoopAnimation(_playerAnimation, Hare::Sit);
        Base::GameOver();
    }).Unscaled();
}

} // namespace content::hare
