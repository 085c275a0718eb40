/*
 * Runs the watering game, in which a tap on a dry patch sends the can there, makes the flowers
 * grow and calls the butterflies. WaterFlowers decides what a tap means and locks the input,
 * WateringCan flies and pours, and WateredArea changes the look of its patch. When the last patch
 * has flowered, GameOver runs twice: the first time it brings the animals to eat, and the second
 * time, after they have come, it ends the game.
 */
#include "content/farm/donkey/water_flowers.h"

#include "scenario/steps/awaited_step.h"
#include "scenario/steps/flow_steps.h"
#include "scenario/steps/object_steps.h"

namespace content::donkey {
namespace {

constexpr float AnimalSpeed = 5;
constexpr float SecondsAfterTheAnimalsCame = 1;

} // namespace

REGISTER_TYPE(WaterFlowers);

void WateredArea::Initialize() const
{
    // The flowers start at scale 0, from which ReceiveWater grows them to 1.
    for (Node* flower : _flowers)
        flower->SetLocalScale(Vec3(0));
    _selectionRect->PrepareSelectionArea();
}

// The grass fades while the flowers grow, both over the same duration, and then the butterflies
// set off. onComplete runs when they arrive, not when the flowers are grown. The callbacks keep a
// pointer to this area, so it must stay where it is in memory.
void WateredArea::ReceiveWater(float duration, Action onComplete) const
{
    TweenFade(_grass, 0, duration).SetEase(Ease::Linear);
    for (Node* flower : _flowers)
        TweenScale(flower, 1.0f, duration).SetEase(Ease::Linear);
    Delay(_grass, duration, [this, onComplete = std::move(onComplete)] { CallButterflies().OnComplete(onComplete); });
}

Tween WateredArea::CallButterflies() const
{
    _butterflies->SetActive(true);
    const Vec3 to = _butterfliesTarget->Position();
    // The time follows from the distance, so the butterflies keep one speed on every patch: 6
    // units at speed 3 take 2 seconds.
    const float seconds = glm::distance(_butterflies->Position(), to) / _butterfliesSpeed;
    return TweenMove(_butterflies, to, seconds).SetEase(Ease::Linear);
}

// A pulse during another is ignored, as it would take the swollen grass for its normal size.
void WateredArea::Pulse(float value, float duration, int vibrato)
{
    if (std::exchange(_isScaleLocked, true))
        return;
    Node* grass = _grass->GetNode();
    PunchScale(grass, grass->LocalScale() * value, duration, {.Vibrato = vibrato, .Elasticity = 1}).OnKill([this] {
        _isScaleLocked = false;
    });
}

// The animal is put at its start point as soon as this is called, while the walk begins only when
// the returned scenario is started.
IGameScenario* WateredArea::CallAnimal() const
{
    Node* animal = _fedAnimal->GetNode();
    animal->SetPosition(_animalStartPoint->Position());
    animal->SetLocalScale(_animalStartPoint->LocalScale());
    // A scale of 1 is used for walking left and -1 for walking right. From x = 10 to x = 4 the
    // animal goes left and gets 1.
    const bool goesLeft = _animalFedPoint->Position().x < _animalStartPoint->Position().x;
    _fedAnimal->SetSkeletonScaleX(goesLeft ? 1.0f : -1.0f);
    return Make<SkeletonMoveScenario>(SkeletonMoveScenarioData{.Target = _fedAnimal,
                                                               .Point = _animalFedPoint->Position(),
                                                               .StartAnimation = _walkAnimationName,
                                                               .EndAnimation = _eatAnimationName,
                                                               .Speed = AnimalSpeed,
                                                               .NormalSpeed = AnimalSpeed,
                                                               .WaitForEnd = true});
}

void WateringCan::Initialize(Vec3 hidingPosition)
{
    _hidingPosition = hidingPosition;
    _transform->SetPosition(hidingPosition);
}

void WateringCan::Water(Vec3 target, float duration, Action onWaterStarted, Action onWaterStopped,
                        Action onHidden) const
{
    // Measured once, before the can leaves, and used for both flights. The way back takes as long
    // as the way there because the can starts from its hiding place, which holds while input is
    // locked until it has returned.
    const float seconds = glm::distance(_transform->Position(), target) / _movingSpeed;
    const auto flight = [this, seconds](Vec3 to) {
        return Make<MoveObjectScenario>(MoveObjectScenarioData{
            .TargetTransform = _transform, .FinishPoint = to, .Time = seconds, .WaitForEnd = true});
    };
    // The steps run in order: fly, start the water, wait for the duration, stop the water, fly
    // back. onHidden runs after the whole sequence.
    SequenceScenarioData pour;
    pour.Append(flight(target))
        .Append(CustomScenario::Immediate([this, onWaterStarted = std::move(onWaterStarted)] {
            _waterParticle->Stop();
            _waterParticle->Play();
            if (onWaterStarted)
                onWaterStarted();
        }))
        .Append(Make<WaitScenario>(WaitScenarioData{.WaitTime = duration}))
        .Append(CustomScenario::Immediate([this, onWaterStopped = std::move(onWaterStopped)] {
            _waterParticle->Stop();
            if (onWaterStopped)
                onWaterStopped();
        }))
        .Append(flight(_hidingPosition));
    Make<SequenceScenario>(std::move(pour))->StartScenario(std::move(onHidden));
}

void WaterFlowers::OnInitialize()
{
    for (const WateredArea& area : _wateredAreas)
        area.Initialize();
}

void WaterFlowers::OnInitializeHelpers()
{
    BaseInput.OnFingerDown.Add(this, &WaterFlowers::OnFingerDown);
}

void WaterFlowers::OnStartScenario()
{
    const Camera* camera = CommonData->Camera;
    const Vec3 eye = camera->GetNode()->Position();
    // The hiding place is worked out from the camera's position at this moment, so the camera must
    // already stand at the meadow. With y = -4.58, a size of 5 and an offset of 3, the can waits
    // at y = 3.42.
    _wateringCan.Initialize({eye.x, eye.y + camera->Size() + _wateringCanOffset, 0});
    AllowInput(true);
    TimeHelpInvoker.Reset();
}

void WaterFlowers::OnFingerDown(const FingerHit& hit)
{
    if (IsInputLocked || _ending)
        return;
    TimeHelpInvoker.Reset();
    const Vec2 point = hit.Point();
    const auto touched =
        std::ranges::find_if(_wateredAreas, [point](const WateredArea& area) { return area.IsAreaTouched(point); });
    if (touched == _wateredAreas.end())
        return MisTap();
    if (touched->IsWatered)
        return TapOnAlreadyWateredArea();
    Water(*touched, point);
}

void WaterFlowers::Water(WateredArea& area, Vec2 point)
{
    // From the first watering on, MOM_07 is the task that is repeated.
    CurrentTaskSound = ClipOf(AudioNames::MOM_07);
    AllowInput(false);
    ResetHelpers();
    PlayActionSound(ActionSound::RightAction, true);
    PlayShortParticlesAtPoint(point);
    // Marked before the can arrives, so the patch drops out of the hints at once. It must also
    // come before the check below, or the last patch would still count as dry.
    area.IsWatered = true;
    _allWatered = std::ranges::all_of(_wateredAreas, [](const WateredArea& each) { return each.IsWatered; });

    const bool last = _allWatered;
    // The water's start brings praise and growth, its stop needs nothing, and the can's return
    // opens the input. With three patches the first two returns open it, while after the third it
    // stays locked for the ending.
    _wateringCan.Water(
        area.WateringPosition(), _wateringDuration,
        [this, &area, last] {
            PlayPraise();
            area.ReceiveWater(_wateringDuration, [this, last] {
                if (last)
                    GameOver();
            });
        },
        {},
        [this, last] {
            if (!last)
                AllowInput(true);
        });
}

void WaterFlowers::TapOnAlreadyWateredArea()
{
    // PlayTaskSound plays whatever CurrentTaskSound holds, so a mistake clip is swapped in for one
    // call and the real task is put back for later hints.
    AudioClip* task = std::exchange(CurrentTaskSound, ClipOf(_randomMistakeSounds.Get()));
    PlayTaskSound();
    CurrentTaskSound = task;
    MisTapHelpInvoker.MisTap();
}

void WaterFlowers::ResetHelpers()
{
    MisTapHelpInvoker.Reset();
    TimeHelpInvoker.Reset();
    HideFinger();
}

// The pointers lead into _wateredAreas, and the list is empty once all patches are watered.
std::vector<WateredArea*> WaterFlowers::GetHelpedAreas()
{
    return PendingOf(_wateredAreas, std::not_fn(&WateredArea::IsWatered));
}

void WaterFlowers::PulseHelp()
{
    for (WateredArea* area : GetHelpedAreas())
        area->Pulse(HintPulseValue, HintPulseSeconds, HintPulseVibrato);
}

void WaterFlowers::FingerHelp()
{
    const std::vector<WateredArea*> dry = GetHelpedAreas();
    if (!dry.empty())
        ShowFingerAtPoint(dry.front()->Position());
}

void WaterFlowers::GameOver()
{
    if (HasEnded())
        return;
    // The first call finds _ending false, sets it and starts the animals' walk. The second, from
    // the end of CallTheAnimals, finds it true and closes the game. OnFingerDown reads the same
    // flag, so taps are ignored from the first call on.
    if (std::exchange(_ending, true)) {
        MiniGame::GameOver();
        return;
    }
    AllowInput(false);
    PlayPraise();
    PlayWinParticles();
    StartRoutine(CallTheAnimals());
}

Routine WaterFlowers::CallTheAnimals()
{
    std::vector<IGameScenario*> walks;
    for (const WateredArea& area : _wateredAreas)
        walks.push_back(area.CallAnimal());
    SequenceScenarioData together;
    // Needs at least one walk, which holds because the game gets here by watering a patch. The
    // others are joined to the first, so the animals come together and not one after another.
    together.Append(walks.front());
    for (size_t each = 1; each < walks.size(); ++each)
        together.Join(walks[each]);
    together.Append(Make<WaitScenario>(WaitScenarioData{.WaitTime = SecondsAfterTheAnimalsCame}));
    IGameScenario* arrival = Make<SequenceScenario>(std::move(together));
    // The routine is suspended here until the animals have come and the added second has passed,
    // and only then makes the closing call.
    co_await Perform(arrival);
    GameOver();
}

} // namespace content::donkey
