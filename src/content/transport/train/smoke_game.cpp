#include "content/transport/train/smoke_game.h"

namespace content::train {

REGISTER_TYPE(SmokeGame);

void SmokeGame::CheckFields() const
{
    FollowLineGame::CheckFields();
    if (_clouds.empty())
        throw std::invalid_argument("the smoke needs at least one cloud");
}

void SmokeGame::OnInitialize()
{
    FollowLineGame::OnInitialize();
    Data.LineHelper->Initialize();
    Data.LineHelper->Hide(false);
    if (!std::exchange(_isListening, true)) {
        BaseInput.OnDrag.Add(this, &SmokeGame::OnProgress);
        BaseInput.OnFingerUp.Add(this, &SmokeGame::OnFinish);
        BaseInput.OnFingerDown.Add(this, &SmokeGame::OnStart);
    }
}

void SmokeGame::OnInitializeHelpers()
{
    FollowLineGame::OnInitializeHelpers();
    NameHint("Incorrect", [this] { PlayIncorrectSound(); });
}

void SmokeGame::InitializeStep()
{
    FollowLineGame::InitializeStep();
    Data.LineHelper->Show(ShowDotSeconds);
}

void SmokeGame::GameOver()
{
    // The dotted line fades as the trace ends, the first time it ends.
    if (!IsOver())
        Data.LineHelper->Hide(true);
    FollowLineGame::GameOver();
}

void SmokeGame::FinishFades() const
{
    for (SpriteRenderer* cloud : _clouds)
        CompleteTweens(cloud);
}

void SmokeGame::OnStart(const FingerHit&)
{
    FinishFades();
}

void SmokeGame::OnProgress(const FingerHit&)
{
    const float progress = Progress();
    const float part = 1 / static_cast<float>(_clouds.size());
    for (size_t i = 0; i < _clouds.size(); ++i)
        _clouds[i]->SetColor(Color::White.WithAlpha(Clamp01((progress - Share(i)) / part)));
}

void SmokeGame::OnFinish(const FingerHit&)
{
    if (Progress() >= 1)
        return;
    for (SpriteRenderer* cloud : _clouds)
        TweenFade(cloud, 0, LiftFadeSeconds);
}

void SmokeGame::OnLineTraced()
{
    FollowLineGame::OnLineTraced();
    // The train puffs its smoke, and the clouds drawn drift away.
    _smoke->Play();
    // Each cloud takes its start from the frame after this one, when the last drag has filled them all in.
    for (size_t i = 0; i < _clouds.size(); ++i) {
        CompleteTweens(_clouds[i]);
        // The further clouds go at once, at that first update.
        TweenFade(_clouds[i], 0, std::max(EndFadeSeconds - Share(i), 0.0f));
    }
}

} // namespace content::train
