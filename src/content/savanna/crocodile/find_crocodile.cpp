#include "content/savanna/crocodile/find_crocodile.h"

#include "content/cast/crocodile.h"
#include "foundation/feature.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::crocodile {

REGISTER_TYPE(FindCrocodile);

using Top = AnimationCrocodile_Top;

void CountableCrocodile::Select()
{
    if (std::exchange(_isSelected, true))
        return;
    _visibilityComponent->Fade(1, SelectionDuration);
}

void CountableCrocodile::Tap() const
{
    if (_crocodile->CurrentAnimation() == NameOf(Top::Tap))
        return;
    _crocodile->Play(Top::Tap);
    _crocodile->Queue(Top::Idle, {.Loop = true});
}

void CountableCrocodile::Pulse(float value, float seconds)
{
    if (std::exchange(_isScaleLocked, true))
        return;
    Node* skeleton = Transform();
    PunchScale(skeleton, skeleton->LocalScale() * value, seconds, {.Vibrato = 4, .Elasticity = 1}).OnComplete([this] {
        _isScaleLocked = false;
    });
}

void CountableCrocodile::MoveAway() const
{
    using namespace scenario;
    Vec3 to = _hidingPoint->Position();
    to.z = Transform()->Position().z;
    Make<SkeletonMoveScenario>(SkeletonMoveScenarioData{.Target = _crocodile,
                                                        .Point = to,
                                                        .StartAnimation = Top::Walk,
                                                        .EndAnimation = NameOf(Top::Idle),
                                                        .Duration = HidingDuration})
        ->StartScenario({});
}

void FindCrocodile::CheckFields() const
{
    MiniGame::CheckFields();
    if (std::ssize(_availableCrocodiles) != PhraseCount())
        throw std::invalid_argument(fmt::format("there are {} numbers to say and {} crocodiles to count", PhraseCount(),
                                                _availableCrocodiles.size()));
}

void FindCrocodile::OnStartScenario()
{
    ListenTo(&FindCrocodile::OnFingerDown);
    BaseInput.IsLock = false;
    TimeHelpInvoker.Reset();
}

void FindCrocodile::OnFrame()
{
    if (ReadTouches())
        TimeHelpInvoker.Update();
}

void FindCrocodile::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    TimeHelpInvoker.Reset();
    Node* touched = hit.Hit2D.GetNode();
    const auto tapped = std::ranges::find_if(_availableCrocodiles, [touched](const CountableCrocodile& crocodile) {
        return touched != nullptr && crocodile.Transform() == touched;
    });
    if (tapped == _availableCrocodiles.end())
        return MisTap();
    if (tapped->IsSelected())
        return tapped->Tap();
    ResetHelpers();
    PlayShortParticlesAtPoint(hit.Point());
    PlayActionSound(ActionSound::RightAction);
    tapped->Select();
    PlayCountPhrase(CountSpeeches.at(static_cast<size_t>(_countedCrocodilesCount)), [this] {
        if (!_areAllCrocodilesSelected && _countedCrocodilesCount >= PhraseCount()) {
            _areAllCrocodilesSelected = true;
            Win();
        }
    });
    if (++_countedCrocodilesCount >= PhraseCount())
        BaseInput.IsLock = true;
}

std::vector<CountableCrocodile*> FindCrocodile::GetHelpedCrocodiles()
{
    return PendingOf(_availableCrocodiles, std::not_fn(&CountableCrocodile::IsSelected));
}

void FindCrocodile::PulseHelp()
{
    for (CountableCrocodile* crocodile : GetHelpedCrocodiles())
        crocodile->Pulse(PulseValue, PulseSeconds);
}

void FindCrocodile::FingerHelp()
{
    const std::vector<CountableCrocodile*> waiting = GetHelpedCrocodiles();
    if (!waiting.empty())
        ShowFingerAtPoint(Vec2(foundation::Feature::Some(waiting)->Transform()->Position()));
}

void FindCrocodile::Win()
{
    for (const CountableCrocodile& crocodile : _availableCrocodiles)
        crocodile.MoveAway();
    BaseInput.IsLock = true;
    StopListening();
    End({});
}

} // namespace content::crocodile
