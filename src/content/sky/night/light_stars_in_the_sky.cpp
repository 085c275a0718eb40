/*
 * Puts a waiting star into the sky for a tap on an empty spot, and ends the game when the voice
 * finishes a number and no star is left waiting. OnInitialize fills the queue; OnFingerDown moves
 * its front star to the shown list, whose length picks both the spoken number and the drawing
 * order. CheckAllShown then starts the shared glow and the confetti, while OnFrame drives the
 * crickets until the game has ended.
 */
#include "content/sky/night/light_stars_in_the_sky.h"

#include "engine/collision/collision.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "foundation/feature.h"

namespace content::night {

using foundation::Feature;

namespace {

constexpr float LitStarGlow = 0.75f;
constexpr float StarsSecondsAfterTheLast = 2;

} // namespace

void NightStar::Hide() const
{
    GetNode()->SetLocalScale(Vec3(0));
    _rotationTransformer->SetEnabled(false);
}

void NightStar::SetColor(Color color) const
{
    for (SpriteRenderer* renderer : _starRenderers)
        renderer->SetColor(color);
    // The back light takes the new hue but keeps its own alpha, which LightOn fades later.
    _backLight->SetColor(color.WithAlpha(_backLight->GetColor().a));
}

void NightStar::Show(float scale, float duration, int sortingOrder)
{
    // With a base order of 10, the third star gets 10 + 2 = 12 and covers the two before it.
    _sortingGroup->SetSortingOrder(_baseOrder + sortingOrder);
    TweenScale(GetNode(), scale, duration).SetEase(Ease::InOutBack).OnComplete([this] {
        _rotationTransformer->SetEnabled(true);
    });
}

Tween NightStar::LightOn(float alpha, float duration) const
{
    return TweenFade(_backLight, alpha, duration).SetEase(Ease::Linear);
}

void LightStarsInTheSky::CheckFields() const
{
    MiniGame::CheckFields();
    // Every star is counted aloud: without its number the count, and so the end, would never come.
    if (_counterClips.size() != _availableStars.size())
        throw ContentError("the stars' game needs one spoken number for each star");
    // With a pause of zero the crickets would start again on each frame, since the timer would
    // never be below it.
    if (_minCricketsDelta <= 0 || _maxCricketsDelta < _minCricketsDelta)
        throw ContentError("the crickets' pause must be positive");
}

void LightStarsInTheSky::OnInitialize()
{
    Moves.Needed = static_cast<int>(_counterClips.size());
    Moves.Done = 0;
    _currentCricketsDelta = engine::Random::Range(_minCricketsDelta, _maxCricketsDelta);
    // The timer starts part of the way in: with a pause of 5 and a start of 3, the first chirp
    // comes after 2 seconds and the next ones every 5. The pause is drawn once and kept for the
    // whole game.
    _cricketsTimer = engine::Random::Range(0.0f, _currentCricketsDelta);
    // Taps empty this copy, so the configured list stays whole for another initialization.
    _starsToShow = _availableStars;
    _shownStars.clear();
    _randomizedColors = foundation::RandomList<Color>(_availableColors);
    for (NightStar* star : _starsToShow) {
        star->Hide();
        star->GetNode()->SetLocalPosition(Vec3(0));
    }
}

void LightStarsInTheSky::OnStartScenario()
{
    ListenTo(&LightStarsInTheSky::OnFingerDown);
}

void LightStarsInTheSky::OnFrame()
{
    MiniGame::OnFrame();
    if (!HasEnded())
        CricketsSound();
}

void LightStarsInTheSky::CricketsSound()
{
    _cricketsTimer += Time::Delta();
    if (_cricketsTimer < _currentCricketsDelta)
        return;
    _cricketsTimer = 0;
    _cricketsSoundSource->Play();
    // Keep the duration below the pause, or the stop left from one chirp would cut into the next.
    After(_cricketsDuration, [this] { _cricketsSoundSource->Stop(); });
}

void LightStarsInTheSky::OnFingerDown(const FingerHit& hit)
{
    if (_starsToShow.empty())
        return;
    if (const Node* tapped = hit.Hit2D.GetNode()) {
        // A star that is out is only looked at; the rest of the scenery is a wrong tap.
        if (!tapped->Attached<NightStar>())
            MisTap();
        return;
    }
    ResetHelpers();
    const Vec2 point = hit.Point();
    NightStar* star = _starsToShow.front();
    _starsToShow.erase(_starsToShow.begin());
    star->GetNode()->SetPosition(Vec3(point, 0));
    star->SetColor(_randomizedColors.Get());
    star->Show(engine::Random::Range(_minStarScale, _maxStarScale), _starShowingDuration,
               static_cast<int>(_shownStars.size()));
    PlayActionSound(ActionSound::RightAction);
    PlayShortParticlesAtPoint(point);
    // The shown list has not grown yet, so the first star takes the clip at index 0. The equal
    // sizes demanded by CheckFields keep the index in range.
    Speak(_counterClips.at(_shownStars.size()), [this] { CheckAllShown(); });
    _shownStars.push_back(star);
    Moves.Count();
}

void LightStarsInTheSky::CheckAllShown()
{
    // Counts that overlap may each come here; only the first with every star out ends the game.
    if (HasEnded() || !_starsToShow.empty())
        return;
    // The stars glow under the praise, and then the confetti ends the game.
    End({.Confetti = false, .RunsOn = true, .LastPart = [this](float, Action over) {
             Sequence glow(this);
             for (const NightStar* star : _shownStars)
                 glow.Join(star->LightOn(LitStarGlow, _starShowingDuration));
             glow.OnComplete([this, over = std::move(over)] {
                 // Input stays as it was during the glow and is locked only here; `over` follows
                 // when the confetti has had its two seconds.
                 Moves.FadeOut();
                 BaseInput.IsLock = true;
                 StopListening();
                 EndingConfetti();
                 After(StarsSecondsAfterTheLast, over);
             });
         }});
}

void LightStarsInTheSky::FingerHelp()
{
    std::vector<const Node*> free;
    for (const Node* point : _availableFingerPoints) {
        // A point under a collider is left out, because a tap there puts no star. When none is
        // free, no finger is shown.
        if (!Collision::FirstAt2D(Vec2(point->Position())))
            free.push_back(point);
    }
    if (!free.empty())
        ShowFingerAtPoint(Vec2(Feature::Some(free)->Position()));
}

REGISTER_TYPE(NightStar);
REGISTER_TYPE(LightStarsInTheSky);

} // namespace content::night
