/*
 * Runs a watering game in which a touch on a dry patch sends the can there, and the can's
 * callbacks drive what follows. WaterFlowers finds the patch, locks input and marks the patch as
 * watered; the can flies, pours and returns. The patch blooms from the moment the pouring starts,
 * while input opens again when the can is back. The last patch leaves input locked: its bloom
 * leads to Win, the animals' walk and GameOver. The one can is shared by the patches, so two
 * waterings must not overlap.
 */
#pragma once

#include "content/farm/donkey/audio_names.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/random_list.h"
#include "minigame/mini_game.h"
#include "scenario/steps/awaited_step.h"
#include "scenario/steps/flow_steps.h"
#include "scenario/steps/object_steps.h"

namespace content::donkey {

using namespace minigame;

struct WaterFlowersGameData {};

/// A dry patch of the meadow: flowers grow on it when it is watered, butterflies come, and at the end an animal eats.
class WateredArea {
public:
    // Set when the can is sent, not when the flowers have grown, so a patch leaves the hints and
    // counts as done from the tap on.
    bool IsWatered = false;

    Vec3 WateringPosition() const { return _wateringTarget->Position(); }
    /// Where hints point.
    Vec3 Position() const { return _grass->GetNode()->Position(); }
    /// The patch of ground that a touch answers on, a region of its collider.
    Node* Patch() const { return _patch; }
    /// Hides the flowers.
    void Initialize() const
    {
        // Growth in ReceiveWater is a tween from the current scale to 1, so it needs the flowers
        // at zero beforehand.
        for (Node* flower : _flowers)
            flower->SetLocalScale(Vec3(0));
    }

    /// The grass fades while the flowers grow, and then the butterflies fly in.
    void ReceiveWater(float duration, Action onComplete) const
    {
        TweenFade(_grass, 0, duration).SetEase(Ease::Linear);
        for (Node* flower : _flowers)
            TweenScale(flower, 1.0f, duration).SetEase(Ease::Linear);
        // The delay equals the fade and growth time, so the butterflies start as the bloom ends.
        // onComplete comes later still, after their flight: with a duration of 2 and 16 units to
        // fly at speed 8, it runs after 4 seconds. The callback holds this, so the area must stay
        // at its address until then.
        Delay(_grass, duration,
              [this, onComplete = std::move(onComplete)] { CallButterflies().OnComplete(onComplete); });
    }

    void Pulse(float value, float duration, int vibrato)
    {
        // Takes the lock and reads its old value in one step. The punch is sized from the current
        // scale, so a second one started midway would build on an already distorted scale.
        if (std::exchange(_isScaleLocked, true))
            return;
        Node* grass = _grass->GetNode();
        PunchScale(grass, grass->LocalScale() * value, duration, {.Vibrato = vibrato, .Elasticity = 1}).OnKill([this] {
            _isScaleLocked = false;
        });
    }

    /// Puts the animal at its start, and gives its walk to the flowers, to be started.
    IGameScenario* CallAnimal() const
    {
        Node* animal = _fedAnimal->GetNode();
        // The animal is moved as soon as this is called, before the returned walk starts.
        animal->SetPosition(_animalStartPoint->Position());
        animal->SetLocalScale(_animalStartPoint->LocalScale());
        // The skeleton looks left at a positive X scale. Walking from x 5 to x 2 gives 1, and from
        // x 2 to x 5 gives -1.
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

private:
    static constexpr float AnimalSpeed = 5;

    Tween CallButterflies() const
    {
        _butterflies->SetActive(true);
        const Vec3 to = _butterfliesTarget->Position();
        // Time follows from distance, so the butterflies keep one speed however far their target
        // is. The speed is a divisor and must not be zero.
        const float seconds = glm::distance(_butterflies->Position(), to) / _butterfliesSpeed;
        return TweenMove(_butterflies, to, seconds).SetEase(Ease::Linear);
    }

    Node* _wateringTarget = nullptr;
    Node* _patch = nullptr;
    SpriteRenderer* _grass = nullptr;
    std::vector<Node*> _flowers;
    Node* _animalStartPoint = nullptr;
    Node* _animalFedPoint = nullptr;
    SkeletonRenderer* _fedAnimal = nullptr;
    Name _walkAnimationName = "Walk";
    Name _eatAnimationName = "Eat";
    Node* _butterflies = nullptr;
    Node* _butterfliesTarget = nullptr;
    float _butterfliesSpeed = 8;
    bool _isScaleLocked = false;

    RECORD_FIELDS(Required(_wateringTarget), Required(_patch), Required(_grass), _flowers, Required(_animalStartPoint),
                  Required(_animalFedPoint), Required(_fedAnimal), _walkAnimationName, _eatAnimationName,
                  Required(_butterflies), Required(_butterfliesTarget), _butterfliesSpeed)
};

/// The can that flies in from above the view, pours, and flies back.
class WateringCan {
public:
    void Initialize(Vec3 hidingPosition)
    {
        // Kept for the flight back. Until this has run the field is zero, and the can would return
        // to the origin.
        _hidingPosition = hidingPosition;
        _transform->SetPosition(hidingPosition);
    }

    void Water(Vec3 target, float duration, Action onWaterStarted, Action onHidden) const
    {
        // Measured once, from where the can is now, and used for both flights. From its hiding
        // place 24 units away at speed 12, it takes 2 seconds each way.
        const float seconds = glm::distance(_transform->Position(), target) / _movingSpeed;
        const auto flight = [this, seconds](Vec3 to) {
            return Make<MoveObjectScenario>(MoveObjectScenarioData{
                .TargetTransform = _transform, .FinishPoint = to, .Time = seconds, .WaitForEnd = true});
        };
        SequenceScenarioData pour;
        pour.Append(flight(target))
            .Append(CustomScenario::Immediate([this, onWaterStarted = std::move(onWaterStarted)] {
                // Stopping first makes Play a fresh start, even if the particles were still
                // running.
                _waterParticle->Stop();
                _waterParticle->Play();
                onWaterStarted();
            }))
            .Append(Make<WaitScenario>(WaitScenarioData{.WaitTime = duration}))
            .Append(CustomScenario::Immediate([this] { _waterParticle->Stop(); }))
            .Append(flight(_hidingPosition));
        // onHidden is the completion of the whole sequence, so it comes after the return flight,
        // not after the pouring.
        Make<SequenceScenario>(std::move(pour))->StartScenario(std::move(onHidden));
    }

private:
    ParticleSystem* _waterParticle = nullptr;
    float _movingSpeed = 12;
    Node* _transform = nullptr;
    Vec3 _hidingPosition{};

    RECORD_FIELDS(Required(_waterParticle), _movingSpeed, Required(_transform))
};

/// The child taps each dry patch, and the can waters it until flowers grow. When all bloom, the animals come to eat.
class WaterFlowers : public MiniGame<WaterFlowersGameData> {
    static constexpr float SecondsAfterTheAnimalsCame = 1;

    void OnInitialize() override
    {
        for (const WateredArea& area : _wateredAreas)
            area.Initialize();
    }

    void OnInitializeHelpers() override { BaseInput.OnFingerDown.Add(this, &WaterFlowers::OnFingerDown); }

    void OnStartScenario() override
    {
        const Camera* camera = CommonData->Camera;
        const Vec3 eye = camera->GetNode()->Position();
        // With the eye at y 0, a camera size of 5 and an offset of 2, the can waits at y 7. This
        // has to come before input opens, because a tap sends the can from this spot.
        _wateringCan.Initialize({eye.x, eye.y + camera->Size() + _wateringCanOffset, 0});
        AllowInput(true);
        TimeHelpInvoker.Reset();
    }

    void OnFingerDown(const FingerHit& hit)
    {
        // This handler is subscribed to finger events itself, so it checks the lock and the end of
        // the game here.
        if (IsInputLocked || HasEnded())
            return;
        TimeHelpInvoker.Reset();
        const Vec2 point = hit.Point();
        WateredArea* touched = TouchedAmong(point, _wateredAreas, &WateredArea::Patch);
        if (!touched)
            return MisTap();
        if (touched->IsWatered)
            return TapOnAlreadyWateredArea();
        Water(*touched, point);
    }

    void Water(WateredArea& area, Vec2 point)
    {
        CurrentTaskSound = ClipOf(AudioNames::MOM_07);
        AllowInput(false);
        ResetHelpers();
        PlayActionSound(ActionSound::RightAction, true);
        PlayShortParticlesAtPoint(point);
        // Marked before the count below, so that the count includes this patch: with two of three
        // patches watered, the third tap finds last true.
        area.IsWatered = true;
        const bool last = std::ranges::all_of(_wateredAreas, &WateredArea::IsWatered);
        // The callbacks refer to the area after this method has returned, so _wateredAreas must
        // not be resized while the can is out.
        _wateringCan.Water(
            area.WateringPosition(), _wateringDuration,
            [this, &area, last] {
                // The last area's praise is the game's end, whose confetti comes once it is in bloom.
                PraiseOrEnd(last, {.Confetti = false});
                area.ReceiveWater(_wateringDuration, [this, last] {
                    if (last)
                        Win();
                });
            },
            [this, last] {
                // Butterflies of this patch may still be flying when input opens. After the last
                // patch it stays closed, as Win takes over.
                if (!last)
                    AllowInput(true);
            });
    }

    void TapOnAlreadyWateredArea()
    {
        // The mistake clip stands in as the task sound just long enough to be played, and then the
        // real task is put back for later repeats.
        AudioClip* task = std::exchange(CurrentTaskSound, ClipOf(_randomMistakeSounds.Get()));
        PlayTaskSound();
        CurrentTaskSound = task;
        MisTapHelpInvoker.MisTap();
    }

    std::vector<WateredArea*> GetHelpedAreas()
    {
        return PendingOf(_wateredAreas, std::not_fn(&WateredArea::IsWatered));
    }

    void PulseHelp() override
    {
        for (WateredArea* area : GetHelpedAreas())
            area->Pulse(HintPulseValue, HintPulseSeconds, HintPulseVibrato);
    }

    void FingerHelp() override
    {
        const std::vector<WateredArea*> dry = GetHelpedAreas();
        // Once the last patch is tapped no dry one is left, and front() on an empty vector is
        // undefined.
        if (!dry.empty())
            ShowFingerAtPoint(dry.front()->Position());
    }

    /// All in bloom: the confetti, and the animals come to eat; the game is over when they have come.
    void Win()
    {
        AllowInput(false);
        EndingConfetti();
        StartRoutine(CallTheAnimals([this] { GameOver(); }));
    }

    Routine CallTheAnimals(Action over)
    {
        std::vector<IGameScenario*> walks;
        for (const WateredArea& area : _wateredAreas)
            walks.push_back(area.CallAnimal());
        SequenceScenarioData together;
        // The first walk is appended and the others joined to it, so the animals set off together.
        // front() needs at least one area, which holds because Win is reached through a watered
        // one.
        together.Append(walks.front());
        for (size_t each = 1; each < walks.size(); ++each)
            together.Join(walks[each]);
        together.Append(Make<WaitScenario>(WaitScenarioData{.WaitTime = SecondsAfterTheAnimalsCame}));
        IGameScenario* arrival = Make<SequenceScenario>(std::move(together));
        co_await Perform(arrival);
        over();
    }

    // Sets both the pouring and the blooming time, which keeps the two in step.
    float _wateringDuration = 2;
    WateringCan _wateringCan;
    std::vector<WateredArea> _wateredAreas;
    float _wateringCanOffset = 2;
    foundation::RandomList<AudioNames> _randomMistakeSounds{AudioNames::MOM_08, AudioNames::MOM_09, AudioNames::MOM_10};

    FIELDS(MiniGameBase, _wateringDuration, _wateringCan, _wateredAreas, _wateringCanOffset)
};

REGISTER_TYPE(WaterFlowers);

} // namespace content::donkey
