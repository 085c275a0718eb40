/*
 * Hatches eggs one after another, the first unasked and the rest on taps. OnFrame turns a tap on
 * an egg into a CrashEgg routine, which runs Hop, the crack, JumpOut, the cheep and the walk in a
 * fixed order and then calls its completion callback. _currentEggIndex picks the chick and both
 * points for a whole run and is raised only at its end. _isInputLock stays set from the start of a
 * run until a callback clears it, so a second tap cannot start another hatching meanwhile.
 */
#include "content/farm/hen/crash_eggs_game.h"

#include "content/cast/hen.h"
#include "content/farm/hen/eggs.h"
#include "engine/core/random.h"
#include "scenario/companion/tap_reactions.h"
#include "scenario/steps/awaited_step.h"

namespace content::hen {
namespace {

/// Every so many misses, from the first, the mother says to try again.
constexpr int MissesPerTryAgain = 4;
constexpr float HatchEggShakeStrength = 0.2f;
constexpr int HatchEggShakeVibrato = 6;

constexpr int Hops = 3;
constexpr float HopSeconds = 0.8f;
/// Of a hatched egg, on every axis.
constexpr float OpenedEggScale = 1.3f;
constexpr float SecondsUntilJumpOut = 0.5f;
constexpr float JumpOutSeconds = 1;
constexpr Vec3 JumpOutTop{-0.3f, 1.5f, 0};
constexpr Vec3 JumpOutLanding{-1, -1, 0};
constexpr float SecondsUntilChickInFront = 0.3f;
constexpr float ChickSpeed = 3;
constexpr float SlowestChickPace = 0.9f;
constexpr float QuickestChickPace = 1.1f;
constexpr float SecondsFromPraiseToEnd = 1;
/// Of an egg's height, from its top: the middle of what shows of it above its nest's rim.
constexpr float EggShownAboveTheRim = 0.25f;

} // namespace

REGISTER_TYPE(Chicken);
REGISTER_TYPE(CrashEggsGame);

void Chicken::ActivateShadow() const
{
    // Falls back on a shadow attached to the chick's own node; with neither, nothing happens.
    if (auto* shadow = _shadow ? _shadow : GetNode()->Attached<scenario::ShadowAttachmen>())
        shadow->SetVisible(true);
}

void CrashEggsGame::CheckFields() const
{
    // CrashEgg uses one index into all three lists, so they must be equally long.
    if (_chickens.size() != _chickenPoints.size() || _chickens.size() != _eggFinalPoints.size())
        throw std::invalid_argument("each chick needs a place for its egg and one of its own");
}

void CrashEggsGame::OnInitialize()
{
    // Each hatching takes a new chick, so five eggs with four chicks would run past the list at
    // the fifth. Spare chicks are allowed and simply not used.
    if (Data.Eggs.size() > _chickens.size())
        throw std::invalid_argument("there are more eggs than chicks to hatch from them");
    // A cheep that came before the end of the jump would replace it, and the hatching would never end.
    for (const Chicken* chick : _chickens) {
        // The cheep starts 0.5 + 1 = 1.5 seconds after the jump does, so a jump of 1.5 seconds or
        // longer is refused.
        if (chick->Skeleton()->DurationOf(AnimationChicken::Jump) >= SecondsUntilJumpOut + JumpOutSeconds)
            throw std::invalid_argument("a chick's jump lasts until after it has cheeped");
    }
}

void CrashEggsGame::OnStartScenario()
{
    _isInputLock = true;
    // The first egg opens by itself, and then the mother says what to do.
    StartRoutine(CrashEgg(Data.Eggs.at(0), [this] {
        Say(AudioNames::MOTHER_18, [this] {
            TimeHelpInvoker.Reset();
            _isInputLock = false;
        });
    }));
}

void CrashEggsGame::OnFrame()
{
    const FingerHit* press = TakePress(_isInputLock);
    if (!press)
        return;
    const Hit& hit = press->Hit3D;
    if (!hit) {
        // The count is read before it is raised, so misses 1, 5, 9 and so on get the voice, while
        // the mistap help hears of every miss.
        if (_mistapCount++ % MissesPerTryAgain == 0)
            PlayTryAgain();
        MisTapHelpInvoker.MisTap();
        return;
    }
    if (auto* click = hit.Attached<AnimatedObjectClick>())
        return click->OnClick(this, AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent());

    auto* egg = hit.Attached<SkeletonRenderer>();
    // Another skeleton under the finger is ignored and does not count as a miss.
    if (!egg || std::ranges::find(Data.Eggs, egg) == Data.Eggs.end())
        return;
    PlayActionSound(ActionSound::RightAction, true);
    MisTapHelpInvoker.Reset();
    HideFinger();
    PlayShortParticlesAtPoint(hit.Point);
    // Ends the sad animation that PulseHelp may have left on the chicks already out.
    PlayChickensAnimation(NameOf(AnimationHen::Idle));
    StartRoutine(CrashEgg(egg, [this] { TryFinishGame(); }));
}

Routine CrashEggsGame::CrashEgg(SkeletonRenderer* egg, Action onCompleted)
{
    _isInputLock = true;
    const int index = _currentEggIndex;
    Chicken* chick = _chickens.at(index);
    SkeletonRenderer* chickSkeleton = chick->Skeleton();

    // Orders run 0, -1, -2, so a later egg is drawn behind those opened before it.
    SkeletonOrderInLayerScenarioData{.SkeletonAnimation = egg, .SortingOrder = -index}.Apply();
    egg->PlayLooped(AnimationEgg::Jump);
    co_await Hop(egg, _eggFinalPoints.at(index)->Position());

    // Read after the hops, so the chick appears where the egg came to rest, not where it lay in
    // the nest.
    chick->GetNode()->SetPosition(egg->GetNode()->Position());
    chick->GetNode()->SetActive(true);
    const AnimationId crack = AnimationEgg::CrashOpen;
    co_await PerformAnimation(egg, crack);

    // The jump must be over before the chick cheeps, for the cheep replaces it.
    const Completion jumped;
    chickSkeleton->Play(AnimationChicken::Jump).Completed.Add(this, [done = jumped.Callback()](Playback&) { done(); });
    co_await Seconds(SecondsUntilJumpOut);
    co_await JumpOut(egg, chick);
    const Completion cheeped;
    Say(chickSkeleton, AudioNames::CHICKENS_19, AnimationChicken::IdleSqueak, NameOf(AnimationChicken::Idle),
        cheeped.Callback());
    co_await cheeped.Wait();
    co_await Walking(chickSkeleton, _chickenPoints.at(index)->Position(), AnimationChicken::Walk,
                     AnimationChicken::Idle, ChickSpeed, 1);
    chickSkeleton->SetSkeletonScaleX(-1);
    chickSkeleton->SetTimeScale(Random::Range(SlowestChickPace, QuickestChickPace));
    co_await jumped.Wait();

    // Raised before the callback, since TryFinishGame compares it with the number of eggs: after
    // the fourth of four it must read 4.
    ++_currentEggIndex;
    if (onCompleted)
        onCompleted();
}

Routine CrashEggsGame::Hop(SkeletonRenderer* egg, Vec3 to)
{
    Node* node = egg->GetNode();
    const Vec3 from = node->Position();
    const Vec3 fromScale = node->LocalScale();
    for (int hop = 1; hop <= Hops; ++hop) {
        // Measured from the start, not from the last hop, so the final share is 1 and the egg ends
        // on its target. An egg of scale 1 grows to 1.1, 1.2 and 1.3 on the way.
        const float share = float(hop) / Hops;
        co_await Delay(this, HopSeconds * 0.5f, {}).Unscaled();
        co_await Sequence(this)
            .Append(TweenMove(node, from + (to - from) * share, HopSeconds * 0.4f).SetEase(Ease::Linear))
            .Join(TweenScale(node, fromScale + (Vec3(OpenedEggScale) - fromScale) * share, HopSeconds * 0.4f)
                      .SetEase(Ease::Linear));
    }
}

Routine CrashEggsGame::JumpOut(SkeletonRenderer* egg, Chicken* chick)
{
    for (Collider* collider : egg->GetNode()->AllAttached<Collider>())
        collider->SetEnabled(false);
    // FingerHelp and ShakeEggs take a disabled egg for an opened one and pass over it.
    egg->SetEnabled(false);

    Node* node = chick->GetNode();
    const Vec3 at = node->Position();
    // Not awaited: it fires 0.3 seconds into the one-second jump. The order is captured now, so
    // the first chick gets 1, above its egg at 0, and each later chick is drawn over the one
    // before.
    Delay(this, SecondsUntilChickInFront, [this, chick, order = _currentEggIndex + 1] {
        SkeletonOrderInLayerScenarioData{.SkeletonAnimation = chick->Skeleton(), .SortingOrder = order}.Apply();
    }).Unscaled();
    // A chick at (5, 0) passes through (4.7, 1.5) and lands at (4, -1).
    std::vector<Vec3> path{at + JumpOutTop, at + JumpOutLanding};
    co_await TweenPath(node, std::move(path), JumpOutSeconds, PathShape::CatmullRom).SetEase(Ease::Linear);
    chick->ActivateShadow();
}

void CrashEggsGame::TryFinishGame()
{
    if (_currentEggIndex < int(Data.Eggs.size())) {
        TimeHelpInvoker.Reset();
        _isInputLock = false;
        return;
    }
    // The lock is left on here, so no taps are taken while the game ends.
    End({.Confetti = false, .Seconds = SecondsFromPraiseToEnd});
}

void CrashEggsGame::PlayChickensAnimation(const Name& animation) const
{
    for (const Chicken* chick : _chickens) {
        if (chick->GetNode()->IsActive())
            chick->Skeleton()->PlayLooped(animation);
    }
}

void CrashEggsGame::PulseHelp()
{
    PlayChickensAnimation(NameOf(AnimationHen::Sad));
    ShakeEggs(Data.Eggs, HatchEggShakeStrength, HatchEggShakeVibrato);
}

void CrashEggsGame::FingerHelp()
{
    // On the egg's upper part, which shows above the nest's rim, not at its foot behind the rim, with the hand over an
    // opened shell in front of it.
    for (const SkeletonRenderer* egg : Data.Eggs) {
        if (egg->IsEnabled()) {
            // For an egg drawn from y 0 to y 2 the finger points at 1.5. Eggs are tried in list
            // order, and with all of them open no finger is shown.
            const Rect drawn = egg->Bounds();
            return ShowFingerAtPoint({drawn.Center().x, drawn.Max.y - drawn.Height() * EggShownAboveTheRim}, true);
        }
    }
}

} // namespace content::hen
