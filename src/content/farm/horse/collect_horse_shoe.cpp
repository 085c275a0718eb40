/*
 * Plays out the horseshoe puzzle: each record pairs a movable piece with a fixed outline, and
 * GameSteps walks the shuffled records in order. A tap sends the touched piece to the current
 * outline, and only on landing is it decided whether it is installed, traded with its look-alike
 * or sent back. Input is shut for the whole flight and opens again when the next outline has faded
 * in or the rejected piece is home. GameSteps points into the vector of records, so that vector
 * must not grow or shrink during play.
 */
#include "content/farm/horse/collect_horse_shoe.h"

#include "foundation/collections/pointers.h"
#include "foundation/feature.h"
#include "scenario/steps/awaited_step.h"

namespace content::horse {
namespace {

constexpr float OutlineSeconds = 0.5f;
constexpr int FlyingOrderRaise = 5;
constexpr float MisfitShake = 0.4f;
constexpr float MisfitSeconds = 0.4f;
constexpr float PraiseSeconds = 2;

} // namespace

REGISTER_TYPE(CollectHorseShoe);

void HorseShoePart::Initialize()
{
    _collider = Transform()->Attached<Collider2D>();
    Transform()->TakePlaceOf(_installPoint);
    // Off until the piece has reached its split point, so that a tap cannot pick it out of the
    // whole shoe.
    _collider->SetEnabled(false);
    _targetHighlight->SetAlpha(0);
}

void HorseShoePart::TradePiecesWith(HorseShoePart& other)
{
    // Only what belongs to the movable piece changes hands; _installPoint and _targetHighlight
    // stay, as they belong to the place. The tween goes along because it runs on the piece's node.
    std::swap(_splitPoint, other._splitPoint);
    std::swap(_part, other._part);
    std::swap(_lookAlike, other._lookAlike);
    std::swap(_collider, other._collider);
    std::swap(_scaleTween, other._scaleTween);
    std::swap(_restScale, other._restScale);
}

void HorseShoePart::MoveToTarget(const Node* target, Action onComplete)
{
    StopPulse();
    // At 15 units a second, 30 units take 2 seconds.
    const float seconds = glm::distance(Transform()->Position(), target->Position()) / MovingSpeed;
    Sequence(Transform())
        .Append(TweenMove(Transform(), target->Position(), seconds))
        .Join(TweenScale(Transform(), target->LocalScale(), seconds))
        .Join(TweenRotate(Transform(), target->Angle(), seconds))
        .OnComplete(std::move(onComplete));
}

void HorseShoePart::MoveToSplitPoint(Action onComplete)
{
    MoveToTarget(_splitPoint, [this, onComplete = std::move(onComplete)] {
        _collider->SetEnabled(true);
        if (onComplete)
            onComplete();
    });
}

void HorseShoePart::ShowTargetHighlight(Action onComplete)
{
    TweenFade(_targetHighlight, 1, OutlineSeconds).OnComplete(std::move(onComplete));
}

void HorseShoePart::InstallPart()
{
    Target()->SetActive(false);
    _collider->SetEnabled(false);
}

void HorseShoePart::ChangePartOrder(int delta) const
{
    _part->SetSortingOrder(_part->SortingOrder() + delta);
}

void HorseShoePart::Pulse(float value, float duration)
{
    if (_scaleTween.IsAlive())
        return;
    // Taken only while no scale tween runs; a size caught in mid-pulse would become the one that
    // StopPulse restores.
    _restScale = Transform()->LocalScale();
    _scaleTween = PunchScale(Transform(), _restScale * value, duration, {.Vibrato = 10, .Elasticity = 1});
}

void HorseShoePart::ShakeScale(float value, float duration, Action onComplete)
{
    StopPulse();
    _restScale = Transform()->LocalScale();
    _scaleTween = engine::ShakeScale(Transform(), Vec3(value), duration, {.Vibrato = 25, .Randomness = 90})
                      .OnComplete(std::move(onComplete));
}

void HorseShoePart::StopPulse()
{
    if (!_scaleTween.IsAlive())
        return;
    _scaleTween.Kill();
    Transform()->SetLocalScale(_restScale);
}

void CollectHorseShoe::InitializeSteps()
{
    foundation::Feature::Shuffle(_partsToCollect);
    GameSteps.clear();
    for (HorseShoePart& part : _partsToCollect) {
        GameSteps.push_back(&part);
        part.Initialize();
    }
}

void CollectHorseShoe::OnStartScenario()
{
    TapGame::OnStartScenario();
    AllowInput(false);
    SplitShoe([this] { PlayTaskSound(true, [this] { InitializeStep(); }); });
}

void CollectHorseShoe::SplitShoe(Action onComplete)
{
    // Each piece calls arrived once, so the callback waits for the slowest.
    const Action arrived = AfterAll(_partsToCollect.size(), std::move(onComplete));
    for (HorseShoePart& part : _partsToCollect)
        part.MoveToSplitPoint(arrived);
}

void CollectHorseShoe::InitializeStep()
{
    CurrentStep()->ShowTargetHighlight([this] { AllowInput(true); });
}

void CollectHorseShoe::ToNextStep()
{
    AdvanceSteps([this] { CelebrateAndEnd(PraiseSeconds); });
}

void CollectHorseShoe::OnTap(const FingerHit& hit)
{
    // A piece is never without its node, so a tap on nothing finds none.
    HorseShoePart* touched = foundation::RecordWith(_partsToCollect, hit.Hit2D.GetNode(), &HorseShoePart::Transform);
    if (!touched)
        return MisTap();
    AllowInput(false);
    touched->ChangePartOrder(FlyingOrderRaise);
    touched->MoveToTarget(CurrentStep()->Target(), [this, touched] {
        HorseShoePart* asked = CurrentStep();
        if (touched == asked)
            return Install(asked);
        if (!touched->LooksLike(*asked))
            return SendBack(touched);
        // Afterwards asked holds the piece that flew, still raised by 5, so Install lowers the
        // right sprite; touched keeps the piece that is still waiting, for its own later step.
        asked->TradePiecesWith(*touched);
        Install(asked);
    });
}

void CollectHorseShoe::Install(HorseShoePart* part)
{
    ResetHelpers();
    PlayShortParticlesAtPoint(part->Target()->Position());
    PlayActionSound(ActionSound::RightAction);
    part->ChangePartOrder(-FlyingOrderRaise);
    part->InstallPart();
    ToNextStep();
}

void CollectHorseShoe::SendBack(HorseShoePart* part)
{
    MisTap();
    part->ShakeScale(MisfitShake, MisfitSeconds, [this, part] {
        // The piece stays raised on the way home too, and input opens only when it has landed.
        part->MoveToSplitPoint([this, part] {
            part->ChangePartOrder(-FlyingOrderRaise);
            AllowInput(true);
        });
    });
}

} // namespace content::horse
