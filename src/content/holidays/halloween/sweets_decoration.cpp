/*
 * Runs a game in which taps on bowls fill the free spots of one sweet after another. The sweets
 * wait in GameSteps; InitializeStep shows the front one and ToNextStep removes it, until the queue
 * is empty and the game ends. A sweet is finished in one of two ways: its last spot is filled,
 * which leads through OnDecorated, or the skip timer runs out. Input is locked between sweets and
 * opened again by InitializeStep once the next one has grown.
 */
#include "content/holidays/halloween/sweets_decoration.h"

#include "foundation/feature.h"

namespace content::halloween {

REGISTER_TYPE(DecoratedSweet);
REGISTER_TYPE(SweetsDecoration);

bool DecoratedSweet::DecorOnSweet::HasSettingsFor(DecorType type) const
{
    return std::ranges::any_of(_decorSettings,
                               [type](const DecorSettings& settings) { return settings._decorType == type; });
}

void DecoratedSweet::DecorOnSweet::SetDecor(DecorType decorToSet, Sprite* spriteToSet, Action onComplete,
                                            float duration)
{
    // Set at the tap, not when the growth ends, so a quick second tap cannot pick the same spot.
    IsInstalled = true;
    _decorRenderer->SetSprite(spriteToSet);
    // The result is used without a test for the end: CheckFields has refused content in which a
    // spot lacks settings for some bowl. With duplicate entries the first one wins.
    const auto settings = std::ranges::find_if(
        _decorSettings, [decorToSet](const DecorSettings& candidate) { return candidate._decorType == decorToSet; });
    Node* spot = Transform();
    spot->SetLocalScale(Vec3(0));
    spot->SetLocalPosition(Vec3(settings->_localPosition, 0));
    spot->SetLocalAngle(settings->_rotationZ);
    Tween grow = TweenScale(spot, Vec3(settings->_localScale, 1), duration).SetEase(Ease::OutBack);
    if (onComplete)
        grow.OnComplete(std::move(onComplete));
}

void DecoratedSweet::DecorOnSweet::ResetDecor()
{
    // The node keeps its last pose, which the next SetDecor overwrites in full.
    IsInstalled = false;
    _decorRenderer->SetSprite(nullptr);
}

bool DecoratedSweet::AreAllSpotsInstalled() const
{
    return std::ranges::all_of(_decorsOnSweet, [](const DecorOnSweet& spot) { return spot.IsInstalled; });
}

void DecoratedSweet::Scale(Vec3 targetScale, bool useTween, Action onComplete, float duration)
{
    // Here the callback runs before Scale returns, so the caller's state must be ready by then.
    if (!useTween) {
        GetNode()->SetLocalScale(targetScale);
        if (onComplete)
            onComplete();
        return;
    }
    Tween scale = TweenScale(GetNode(), targetScale, duration).SetEase(Ease::OutBack);
    if (onComplete)
        scale.OnComplete(std::move(onComplete));
}

void DecoratedSweet::ResetDecor()
{
    for (DecorOnSweet& spot : _decorsOnSweet)
        spot.ResetDecor();
}

void SweetsDecoration::DecorBowl::PunchHelp(float value, float duration)
{
    // One pulse at a time for each bowl. The callback keeps a pointer to this element of _bowls,
    // so the vector must not be resized during a pulse.
    if (_isScaling)
        return;
    _isScaling = true;
    PunchScale(_transform, Vec3(value), duration, {.Vibrato = 4, .Elasticity = 1}).OnComplete([this] {
        _isScaling = false;
    });
}

void SweetsDecoration::CheckFields() const
{
    HintedGame::CheckFields();
    // A tap on a bowl must always find a way to sit on a free spot.
    for (const DecoratedSweet* sweet : _sweetsToDecorate) {
        if (sweet->Spots().empty())
            throw ContentError(fmt::format("the sweet {} has no spot for a decoration", sweet->GetNode()->Path()));
        for (const DecorBowl& bowl : _bowls) {
            for (const DecoratedSweet::DecorOnSweet& spot : sweet->Spots()) {
                if (!spot.HasSettingsFor(bowl.GetDecorType()))
                    throw ContentError(fmt::format("a spot of the sweet {} has no place for a {}",
                                                   sweet->GetNode()->Path(), NameOf(bowl.GetDecorType())));
            }
        }
    }
}

void SweetsDecoration::OnInitialize()
{
    InitializeSteps();
}

void SweetsDecoration::InitializeSteps()
{
    GameSteps.clear();
    for (DecoratedSweet* sweet : _sweetsToDecorate) {
        GameSteps.push_back(sweet);
        // Read before the sweet is shrunk on the next line; in the other order zero would be
        // stored, and the sweet would never grow.
        sweet->DefaultScale = sweet->GetNode()->LocalScale();
        sweet->Scale(Vec3(0), false);
    }
}

void SweetsDecoration::OnStartScenario()
{
    AllowInput(false);
    ListenTo(&SweetsDecoration::OnFingerDown);
    StartRoutine(Introduce());
}

Routine SweetsDecoration::Introduce()
{
    co_await Seconds(IntroDelay);
    TweenScale(_bowlsContainer, Vec3(1), BowlsGrowSeconds).SetEase(Ease::InOutSine);
    co_await Saying(Line(AudioNames::HW_MOM_25));
    // The sweet grows while the next line is spoken. Its callback finds _isTutorialDone still
    // false and leaves the input locked until both lines are over.
    InitializeStep();
    co_await Saying(Line(AudioNames::HW_MOM_26));
    co_await Saying(Line(AudioNames::HW_MOM_27));
    _isTutorialDone = true;
    ResetHelpers();
    AllowInput(true);
}

void SweetsDecoration::InitializeStep()
{
    _isSweetDecorated = false;
    // Needs a step left in the queue, as the pointer is used unchecked.
    DecoratedSweet* current = CurrentStep();
    for (DecoratedSweet* sweet : _sweetsToDecorate)
        sweet->GetNode()->SetActive(sweet == current);
    current->ResetDecor();
    current->Scale(Vec3(0), false);
    current->Scale(current->DefaultScale, true, [this] {
        if (_isTutorialDone && !HasEnded()) {
            ResetHelpers();
            AllowInput(true);
        }
    });
}

void SweetsDecoration::OnFingerDown(const FingerHit& hit)
{
    if (IsInputLocked)
        return;
    TimeHelpInvoker.Reset();
    const Vec2 point = hit.Point();
    const DecorBowl* bowl = TouchedAmong(point, _bowls, &DecorBowl::Bowl);
    DecoratedSweet* sweet = CurrentStep();
    if (!bowl || !sweet)
        return MisTap();
    std::vector<DecoratedSweet::DecorOnSweet*> free;
    for (DecoratedSweet::DecorOnSweet& spot : sweet->Spots()) {
        if (!spot.IsInstalled)
            free.push_back(&spot);
    }
    if (free.empty())
        return;
    ResetHelpers();
    DecoratedSweet::DecorOnSweet* spot = foundation::Feature::Some(free);
    _isSweetDecorated = true;
    // The timer counts from the latest decoration: with 5 seconds, taps at 0 and 4 end the sweet
    // at 9. After the last spot it is not started again, so only OnDecorated moves the game on.
    foundation::Feature::KillIfPlaying(_skipTween);
    spot->SetDecor(
        bowl->GetDecorType(), bowl->DecorSprite(), [this, spot] { OnDecorated(Vec2(spot->Transform()->Position())); },
        DecorSeconds);
    if (sweet->AreAllSpotsInstalled())
        AllowInput(false);
    else
        StartSkipTimer();
}

void SweetsDecoration::OnDecorated(Vec2 spot)
{
    PlayShortParticlesAtPoint(spot);
    PlayActionSound(ActionSound::RightAction);
    // With the last two taps 0.2 seconds apart, the first decoration to land already finds every
    // spot installed and starts the pause; the second finds _admiring alive and stops here.
    DecoratedSweet* sweet = CurrentStep();
    // A sweet is admired once, however many of its decorations come in meanwhile.
    if (_admiring.IsAlive() || !sweet || !sweet->AreAllSpotsInstalled())
        return;
    _admiring = After(PraiseDelay, [this] {
        // Each sweet is praised; the last one's praise is the game's end.
        if (GameSteps.size() > 1)
            PlayPraise();
        ToNextStep();
    });
}

void SweetsDecoration::StartSkipTimer()
{
    _skipTween = After(_skipTimerDuration, [this] {
        // The sweet is about to leave, so no further tap may start a decoration on it.
        AllowInput(false);
        PlayActionSound(ActionSound::RightAction);
        ToNextStep();
    });
}

void SweetsDecoration::ToNextStep()
{
    DecoratedSweet* finished = CurrentStep();
    if (!finished)
        return;
    GameSteps.pop_front();
    if (!GameSteps.empty()) {
        // Shrinking takes 0.7 seconds and the next sweet's growth another 0.7, so the input stays
        // locked for about 1.4 seconds. The last sweet skips this and stays in view until the end.
        finished->Scale(
            Vec3(0), true, [this] { InitializeStep(); }, SweetSeconds);
        return;
    }
    End({.Seconds = EndDelay});
}

void SweetsDecoration::GameOver()
{
    // A timer left running could still call ToNextStep after the game is over.
    foundation::Feature::KillIfPlaying(_skipTween);
    StopListening();
    HintedGame::GameOver();
}

void SweetsDecoration::PulseHelp()
{
    for (DecorBowl& bowl : _bowls)
        bowl.PunchHelp(0.3f, 0.4f);
}

void SweetsDecoration::FingerHelp()
{
    if (!_bowls.empty())
        ShowFingerAtPoint(Vec2(foundation::Feature::Some(_bowls).Transform()->Position()));
}

} // namespace content::halloween
