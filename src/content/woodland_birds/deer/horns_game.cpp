/*
 * Runs a tracing game in which each antler's height follows the child's progress along its line.
 * Setup records the full heights and flattens the sprites; a step then shows its line, listens to
 * the shared line game and turns progress into a target height, which OnFrame approaches bit by
 * bit. Input stays locked while the task is spoken and from the end of one line until the next is
 * ready.
 */
#include "content/woodland_birds/deer/horns_game.h"

namespace content::deer {

REGISTER_TYPE(HornsGame);

void HornsGame::CheckFields() const
{
    // The height read here becomes HornSize. If it were zero, every target would be zero too and
    // the antler would never appear.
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
    CurrentTaskSound = ClipOf(AudioNames::MOM_19);
    NameHint("Sad", [this] {
        LoopAnimation(Data.Fawn, AnimationFawn::Idle_Sad);
        _isFawnSad = true;
    });
}

void HornsGame::InitializeSteps()
{
    // The full height must be read before SetHeight flattens the sprite, or 0 would be stored.
    // GameSteps keeps pointers into _gameSteps, so that vector must not grow or shrink afterwards.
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
    BaseInput.IsLock = true;
    ListenTo(&HornsGame::OnFingerDown);
    PlayTaskSound(true, [this] { InitializeStep(); });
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
    // With a full height of 4, progress 0.5 sets a target of 2.
    if (HornsGameStep* step = CurrentStep())
        _hornsTargetSize[step->HornRenderer] = step->HornSize * progress;
}

void HornsGame::OnAntlerTraced()
{
    HornsGameStep* step = CurrentStep();
    BaseInput.IsLock = true;
    step->TargetLine.Hide(true);
    // The last antler's praise is the game's end, and the antler still grows a moment after it.
    PraiseOrEnd(GameSteps.size() == 1, {.Confetti = false});
    TerminateTaskSound();
    // The line game serves the next antler too, so a handler left behind would be called twice
    // there.
    step->FollowLineGame->ProgressChanged.Remove(std::exchange(_progress, Subscription::None));
    Delay(this, SecondsBetweenAntlers, [this] { ToNextStep(); });
}

void HornsGame::ToNextStep()
{
    // The last antler is praised, and still grows a moment, before the story goes on; a pause does not hold it.
    AdvanceSteps([this] { Delay(this, SecondsBeforeTheEnd, [this] { GameOver(); }).Unscaled(); });
}

void HornsGame::OnFrame()
{
    HintedGame::OnFrame();
    const float most = GrowthSpeed * Time::Delta();
    // From height 1 towards 3, a frame of 0.02 seconds adds at most 0.2. Once the gap is smaller
    // than that, the step lands on the target and growth stops.
    for (auto& [horn, target] : _hornsTargetSize) {
        const float height = horn->Size().y;
        if (height != target)
            SetHeight(horn, height + std::clamp(target - height, -most, most));
    }
}

void HornsGame::SetHeight(SpriteRenderer* horn, float height)
{
    horn->SetSize(Vec2(horn->Size().x, height));
}

void HornsGame::OnFingerDown(const FingerHit&)
{
    TimeHelpInvoker.Reset();
    // Clears the flag as it reads it, so only the first touch after the sad pose restarts Idle.
    if (std::exchange(_isFawnSad, false))
        LoopAnimation(Data.Fawn, AnimationFawn::Idle);
}

} // namespace content::deer
