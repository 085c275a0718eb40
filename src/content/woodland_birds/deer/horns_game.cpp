#include "content/woodland_birds/deer/horns_game.h"

namespace content::deer {

REGISTER_TYPE(HornsGame);

void HornsGame::CheckFields() const
{
    for (const HornsGameStep& step : _gameSteps) {
        if (step.HornRenderer->GetDrawMode() == DrawMode::Simple && step.HornRenderer->Size().y <= 0)
            throw std::invalid_argument("an antler needs a picture to grow");
    }
}

void HornsGame::OnInitialize()
{
    for (HornsGameStep& step : _gameSteps)
        step.TargetLine.Initialize();
    InitializeSteps();
    TimeHelpInvoker.ActionRegistration(SadAfterSeconds, [this] { PlaySadAnimation(); });
    TimeHelpInvoker.ActionRegistration(TaskAgainAfterSeconds, [this] { RepeatTaskSound({}); });
}

void HornsGame::InitializeSteps()
{
    for (HornsGameStep& step : _gameSteps) {
        step.FollowLineGame = _followLineGame;
        _followLineGame->Initialize(templates::FollowLineGameData(*CommonData, &step.TargetLine));
        step.HornSize = step.HornRenderer->Size().y;
        SetHeight(step.HornRenderer, 0);
        _hornsTargetSize[step.HornRenderer] = 0;
        GameSteps.push_back(&step);
    }
}

void HornsGame::OnStartScenario()
{
    _isEnding = false;
    BaseInput.IsLock = true;
    _fingerDown = BaseInput.OnFingerDown.Add(this, &HornsGame::OnFingerDown);
    RepeatTaskSound([this] { InitializeStep(); });
}

void HornsGame::InitializeStep()
{
    HornsGameStep* step = CurrentStep();
    step->TargetLine.Show(ShowPartSeconds);
    BaseInput.IsLock = false;
    _progress = step->FollowLineGame->ProgressChanged.Add(this, &HornsGame::OnLineProgressChanged);
    step->FollowLineGame->StartScenario([this] { OnAntlerTraced(); });
}

void HornsGame::OnLineProgressChanged(float progress)
{
    if (HornsGameStep* step = CurrentStep())
        _hornsTargetSize[step->HornRenderer] = step->HornSize * progress;
}

void HornsGame::OnAntlerTraced()
{
    HornsGameStep* step = CurrentStep();
    BaseInput.IsLock = true;
    step->TargetLine.Hide(true);
    PlayPraise();
    if (_playSoundScenario)
        _playSoundScenario->Kill();
    step->FollowLineGame->ProgressChanged.Remove(std::exchange(_progress, Subscription::None));
    Delay(this, SecondsBetweenAntlers, [this] { ToNextStep(); });
}

void HornsGame::OnFrame()
{
    if (ReadTouches())
        TimeHelpInvoker.Update();
    const float most = GrowthSpeed * Time::Delta();
    for (auto& [horn, target] : _hornsTargetSize) {
        const float height = horn->Size().y;
        if (height != target)
            SetHeight(horn, height + std::clamp(target - height, -most, most));
    }
}

void HornsGame::SetHeight(SpriteRenderer* horn, float height) const
{
    horn->SetSize(Vec2(horn->Size().x, height));
}

void HornsGame::OnFingerDown(const FingerHit&)
{
    TimeHelpInvoker.Reset();
    if (_isFawnSad)
        PlayIdleAnimation();
}

void HornsGame::RepeatTaskSound(Action onCompleted)
{
    _playSoundScenario = Make<PlaySoundScenario>(PlaySoundScenarioData{
        .Clip = ClipOf(AudioNames::MOM_19),
        .Source = VoiceSource(),
        .ParentComponent = this,
        .WaitForEnd = true,
    });
    _playSoundScenario->StartScenario(std::move(onCompleted));
}

void HornsGame::PlaySadAnimation()
{
    LoopAnimation(Data.Fawn, AnimationFawn::Idle_Sad);
    _isFawnSad = true;
}

void HornsGame::PlayIdleAnimation()
{
    LoopAnimation(Data.Fawn, AnimationFawn::Idle);
    _isFawnSad = false;
}

void HornsGame::GameOver()
{
    if (std::exchange(_isEnding, true))
        return;
    BaseInput.OnFingerDown.Remove(std::exchange(_fingerDown, Subscription::None));
    // The last antler is praised, and still grows a moment, before the story goes on; a pause does not hold it.
    Delay(this, SecondsBeforeTheEnd, [this] { SteppedMiniGame::GameOver(); }).Unscaled();
}

} // namespace content::deer
