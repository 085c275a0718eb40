/*
 * Runs a tapping game in which butterflies flit about and each catch sends one to another spawn
 * point. OnTap sorts taps into catches and misses. Catch counts, swaps spawn points and starts
 * Butterfly::ChangePlace while the cat says its line, and the callback of that line either reopens
 * input or ends the game. A butterfly moves in OnFrame only while it has a destination, which
 * ChangePlace clears and TakeOff sets again after Reappear.
 */
#include "content/farm/cat/catch_butterflies_game.h"

#include "content/cast/cat.h"
#include "foundation/feature.h"
#include "scenario/companion/tap_reactions.h"

namespace content::cat {
namespace {

constexpr float GlowSwell = 1.5f;
// With these times a change of place takes 1.35 s: the glow shrinks from 0 to 0.5 s and the
// butterfly from 0.3 to 0.55 s; then the glow grows for 0.5 s and the butterfly from 0.3 to 0.8 s.
constexpr float GlowChangeSeconds = 0.5f;
/// The glow goes and comes this much ahead of the butterfly.
constexpr float GlowLeadSeconds = 0.3f;
constexpr float VanishSeconds = 0.25f;
constexpr float ReappearSeconds = 0.5f;
constexpr float ArrivalDistance = 0.1f;
constexpr float ButterflySwell = 1.3f;
constexpr float ButterflyCheerSeconds = 2;

} // namespace

REGISTER_TYPE(Butterfly);
REGISTER_TYPE(CatchButterfliesGame);

void Butterfly::OnCreate()
{
    // Both sizes are read before TakeOff, whose pulse alters the highlighter's scale; read later,
    // that one could be caught in mid-swell.
    _startAnimationScale = Transform()->LocalScale();
    _startHighlighterScale = _highlighter->LocalScale();
    _defaultPosition = GetNode()->Position();
    TakeOff();
}

void Butterfly::OnFrame()
{
    if (!_destination)
        return;
    const Vec2 position = MoveTowards(Vec2(GetNode()->Position()), *_destination, _moveSpeed * Time::Delta());
    GetNode()->SetPosition(position);
    if (glm::distance(position, *_destination) <= ArrivalDistance)
        PickDestination();
}

void Butterfly::TakeOff()
{
    _flyEffect->Play();
    _highlightPulse = TweenScale(_highlighter, _startHighlighterScale * GlowSwell, Random::Range(0.9f, 1.1f))
                          .SetLoops(Endless, Loop::Yoyo);
    PickDestination();
}

void Butterfly::PickDestination()
{
    const float angle = glm::radians(static_cast<float>(Random::Range(0, 360)));
    const Vec2 centre = _spawnPoint ? Vec2(_spawnPoint->Position()) : _defaultPosition;
    // A point on the rim of the circle, not inside it: centre (10, 2), an angle of 90 degrees and
    // radius 3 give (10, 5).
    _destination = centre + Vec2(std::cos(angle), std::sin(angle)) * _moveRadius;
    _skeletonAnimation->SetSkeletonScaleX(Sign(GetNode()->Position().x - _destination->x));
}

void Butterfly::ChangePlace(Node* spawnPoint, Action onComplete)
{
    // A quick child can catch it again while it is still growing back.
    _placeChange.Kill();
    CompleteTweens(Transform());
    _highlightPulse.Complete();
    _hideEffect->Play();
    _flyEffect->Stop();
    // OnFrame does nothing without a destination, so the butterfly shrinks on the spot.
    _destination.reset();
    _spawnPoint = spawnPoint;
    _placeChange = Sequence(this)
                       .Append(TweenScale(_highlighter, 0.0f, GlowChangeSeconds).SetEase(Ease::InBack))
                       .Insert(GlowLeadSeconds, TweenScale(Transform(), 0.0f, VanishSeconds))
                       .OnComplete([this, onComplete = std::move(onComplete)] { Reappear(onComplete); });
}

void Butterfly::Reappear(Action onComplete)
{
    // The jump happens at scale zero, so it is not seen. The spawn point must not be null here.
    GetNode()->SetPosition(_spawnPoint->Position());
    _placeChange = Sequence(this)
                       .Append(TweenScale(_highlighter, _startHighlighterScale, GlowChangeSeconds))
                       .Insert(GlowLeadSeconds, TweenScale(Transform(), _startAnimationScale, ReappearSeconds))
                       .OnComplete([this, onComplete = std::move(onComplete)] {
                           TakeOff();
                           if (onComplete)
                               onComplete();
                       });
}

void CatchButterfliesGame::CheckFields() const
{
    if (std::ssize(_availableSpawnPoints) < MaxCatchCount)
        throw std::invalid_argument("every catch needs a free spawn point");
}

void CatchButterfliesGame::OnInitializeHelpers()
{
    RegisterHints(UsualHints<float>, {.Pulse = 5, .Finger = 9, .TaskSound = 7});
    MisTapHelpInvoker.ActionRegistration(10, [this] {
        Say(AudioNames::MOM_34);
        MisTapHelpInvoker.Reset();
    });
}

void CatchButterfliesGame::OnStartScenario()
{
    _ui.Show(_catches, MaxCatchCount);
    FingerHelp();
    TapGame::OnStartScenario();
}

void CatchButterfliesGame::OnTap(const FingerHit& hit)
{
    Node* tapped = hit.Hit2D.GetNode();
    if (const auto caught = std::ranges::find(_butterflies, tapped, &Butterfly::Transform);
        caught != _butterflies.end()) {
        RewardTap(hit);
        return Catch(*caught);
    }

    // A tapped object other than a butterfly reacts itself; a tap on nothing makes the cat miss,
    // but does not restart that animation while it still runs. Both count as mis-taps.
    if (tapped)
        PlayReactionOf(tapped, "Tap Sit");
    else if (Data.Cat->CurrentAnimation() != NameOf(AnimationCat::Butterfly_Error))
        PlayAnimationOnce(Data.Cat, AnimationCat::Butterfly_Error, AnimationCat::Sit_Butterfly);
    MisTap();
}

void CatchButterfliesGame::Catch(Butterfly* butterfly)
{
    BeginAnswer();
    _ui.UpdateView(++_catches, MaxCatchCount);

    // The new point is drawn before the old one is given back, so the butterfly cannot return to
    // where it was caught. With B and C free and the butterfly at A, drawing B leaves C, and then
    // A joins it.
    Node* spawnPoint = foundation::Feature::Some(_availableSpawnPoints);
    std::erase(_availableSpawnPoints, spawnPoint);
    if (butterfly->SpawnPoint())
        _availableSpawnPoints.push_back(butterfly->SpawnPoint());
    butterfly->ChangePlace(spawnPoint);

    Say(Data.Cat, AudioNames::CAT_01, AnimationCat::Tap_Butterfly_Talk, AnimationCat::Sit_Butterfly, [this] {
        if (_catches < MaxCatchCount)
            return AllowInput(true);
        _ui.Enable(false);
        CelebrateAndEnd(ButterflyCheerSeconds);
    });
}

void CatchButterfliesGame::PulseHelp()
{
    for (const Butterfly* butterfly : _butterflies)
        Pulse(butterfly->Transform(), ButterflySwell);
}

void CatchButterfliesGame::FingerHelp()
{
    ShowFingerAtPoint(foundation::Feature::Some(_butterflies)->Transform()->Position());
}

} // namespace content::cat
