#include "content/holidays/new_year/fireworks_game.h"

#include "foundation/feature.h"

#include <algorithm>

namespace content::new_year {

REGISTER_TYPE(FireworksGame);

void FireworksGame::CheckFields() const
{
    MiniGame::CheckFields();
    if (_startCountdownValue < 1 || _countdownTimeScale <= 0)
        throw ContentError("the countdown needs a number to start from and a time for each");
    if (std::ssize(_countdownSounds) > _startCountdownValue)
        throw ContentError("more spoken numbers than the countdown has");
}

void FireworksGame::OnInitialize()
{
    _countdown = static_cast<float>(_startCountdownValue);
    _countdownInt = _startCountdownValue;
    UpdateCountdownView();
    _fireworksParticlesPool = Make<foundation::PoolFactory>(_fireworksParticles->GetNode(), 4, _fireworksContainer);
}

void FireworksGame::UpdateCountdownView()
{
    // The count ends on one: no nought comes up on the plate as the clock comes over it.
    _countdownView->SetText(std::to_string(std::max(_countdownInt, 1)));
}

Vec2 FireworksGame::GetRandomFingerPosition() const
{
    const Vec2 camera = CommonData->Camera->GetNode()->Position();
    return camera + Vec2(static_cast<float>(Random::Range(FingerMinX, FingerMaxX)),
                         static_cast<float>(Random::Range(FingerMinY, FingerMaxY)));
}

void FireworksGame::OnStartScenario()
{
    _lastFireworksParticleTime.reset();
    _countdown = static_cast<float>(_startCountdownValue);
    _countdownInt = _startCountdownValue;
    UpdateCountdownView();
    // The numbers that go by while the opening lines are said are not seen either: the count comes into view with
    // the first number said, and each number after it is seen as it is heard.
    ShowCountdown(_countdownSounds.empty(), 0);
    _fingerDown = BaseInput.OnFingerDown.Add(this, &FireworksGame::OnFingerDown);
    BaseInput.IsLock = false;
    TimeHelpInvoker.Reset();

    // The finger shows the way once, and a firework goes off under it; that one is not the child's.
    const Vec2 tutorial = GetRandomFingerPosition();
    if (Finger* finger = CommonData->Finger) {
        finger->InitInPoint(tutorial).OnComplete([this, finger, tutorial] {
            if (HasEnded())
                return;
            ShowFireworks(tutorial);
            finger->TapAnimation();
            After(TutorialFingerSeconds, [finger] { finger->Hide(); });
        });
    }
    // The numbers are spoken once the opening lines are over.
    _canPlayCountdownVoice = false;
    Say(Line(AudioNames::N_Y_MOM_4), [this] {
        if (!HasEnded())
            Say(Line(AudioNames::N_Y_MOM_5), [this] { _canPlayCountdownVoice = true; });
    });
}

void FireworksGame::OnFrame()
{
    _countdown = std::max(0.0f, _countdown - Time::Delta() / _countdownTimeScale);
    const int shown = static_cast<int>(std::ceil(_countdown));
    if (shown < _countdownInt)
        OnCountdownUpdated(shown);
    UpdateCountdownView();
    if (!ReadTouches())
        return;
    TimeHelpInvoker.Update();
    if (_countdown <= 0)
        Win();
}

void FireworksGame::ShowCountdown(bool shown, float seconds)
{
    _isCountdownShown = shown;
    const float alpha = shown ? 1.0f : 0.0f;
    if (seconds <= 0) {
        _countdownView->SetColor(_countdownView->GetColor().WithAlpha(alpha));
        for (SpriteRenderer* fader : _newYearViewFaders)
            fader->SetAlpha(alpha);
        return;
    }
    TweenFade(_countdownView, alpha, seconds);
    for (SpriteRenderer* fader : _newYearViewFaders)
        TweenFade(fader, alpha, seconds);
}

void FireworksGame::OnCountdownUpdated(int countdown)
{
    _countdownInt = countdown;
    const bool isSaid = countdown > 0 && _canPlayCountdownVoice && std::ssize(_countdownSounds) >= countdown;
    if (isSaid && !_isCountdownShown && countdown > 1)
        ShowCountdown(true, CountdownAppearSeconds);
    // The last number stays clear on its plate for as long as each before it, while "one" is said; the clock comes
    // over it when the count is over.
    if (countdown == 1)
        _countdownView->SetColor(_countdownView->GetColor().WithAlpha(1));
    if (isSaid)
        PlayCustomSound(_countdownSounds[static_cast<size_t>(countdown - 1)]);
}

void FireworksGame::OnFingerDown(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    HideFinger();
    const float now = Time::Now();
    if (_lastFireworksParticleTime && now <= *_lastFireworksParticleTime + _timeBetweenFireworks)
        return;
    _lastFireworksParticleTime = now;
    ShowFireworks(hit.Point());
}

void FireworksGame::ShowFireworks(Vec2 position)
{
    auto* firework = dynamic_cast<toolkit::PoolableParticle*>(_fireworksParticlesPool->GetFreeObject());
    if (!firework)
        return;
    if (_skyLine)
        position.y = std::max(position.y, _skyLine->Position().y);
    firework->GetNode()->SetPosition(position);
    firework->GetParticleSystem()->SetStartColor(foundation::Feature::Some(_fireworksColors));
    firework->Play(true);
    PlayFireworksSound();
}

void FireworksGame::PlayFireworksSound()
{
    if (Data.AudioSourcesPool)
        Data.AudioSourcesPool->PlaySound(_fireworkSound, _fireworksSoundVolume, false);
}

void FireworksGame::FingerHelp()
{
    ShowFingerAtPoint(GetRandomFingerPosition());
}

void FireworksGame::GameOver()
{
    BaseInput.OnFingerDown.Remove(std::exchange(_fingerDown, Subscription::None));
    MiniGame::GameOver();
}

void FireworksGame::Win()
{
    TweenFade(_newYearView, 1, NewYearFadeSeconds).SetEase(Ease::InOutSine);
    for (SpriteRenderer* fader : _newYearViewFaders)
        TweenFade(fader, 0, NewYearFadeSeconds).SetEase(Ease::InOutSine);
    TweenFade(_countdownView, 0, NewYearFadeSeconds).SetEase(Ease::InOutSine);
    _finalFireworks->Play();
    for (const float seconds : FinalBangs)
        After(seconds, [this] { PlayFireworksSound(); });
    BaseInput.IsLock = true;
    HideFinger();
    End({.Closing = AudioNames::N_Y_MOM_6, .Seconds = EndSeconds});
}

} // namespace content::new_year
