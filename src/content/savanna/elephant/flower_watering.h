#pragma once

#include "content/savanna/elephant/audio_names.h"
#include "foundation/feature.h"
#include "minigame/finger.h"
#include "minigame/tap_game.h"
#include "scenario/companion/tap_reactions.h"

namespace content::elephant {

using namespace minigame;

struct FlowerWateringGameStep {
    /// Also what the child taps: it needs a 3D collider.
    SkeletonRenderer* Flower = nullptr;
    /// Where the water lands.
    Node* WateringPoint = nullptr;
    AudioNames TaskSpeech{};

    RECORD_FIELDS(Required(Flower), Required(WateringPoint), TaskSpeech)
};

/// The flowers are named one by one, and the child taps the one named: the elephant walks over, showers it from his
/// trunk, and it lifts its head; then he goes back.
class ElephantFlowerWatering : public TapStepsGame<NoGameData, FlowerWateringGameStep> {
public:
    static constexpr std::string_view WateredAnimation = "Idle_Good";

private:
    void OnInitialize() override
    {
        if (_movingSpeed <= 0)
            throw ContentError("the elephant that waters the flowers needs a speed above 0");
        _waterOffset = Vec2(_elephant->GetNode()->Position()) - Vec2(_waterParticle->GetNode()->Position());
        InitializeSteps();
    }

    void InitializeSteps() override { GameSteps.assign(_flowersToWater.begin(), _flowersToWater.end()); }
    Line TaskOf(const FlowerWateringGameStep& step) const override { return step.TaskSpeech; }

    void OnStartScenario() override
    {
        _startPosition = _elephant->GetNode()->Position();
        TapGame::OnStartScenario();
        InitializeStep();
    }

    void OnTap(const FingerHit& hit) override
    {
        const FlowerWateringGameStep step = CurrentStep();
        const Node* tapped = hit.Hit3D.GetNode();
        if (tapped && tapped == step.Flower->GetNode()) {
            BeginAnswer();
            _watering = StartRoutine(Water(step));
            return;
        }
        if (tapped)
            ClickWithDefault(tapped, this);
        MisTap();
    }

    Routine Water(FlowerWateringGameStep step)
    {
        const Vec2 wateringPoint = Vec2(step.WateringPoint->Position()) + _flowerOffset;
        PlayShortParticlesAtPoint(step.WateringPoint->Position());
        PlayActionSound(ActionSound::RightAction, true);
        // The last flower's praise is the game's end; the elephant still waters it and walks back.
        PraiseOrEnd(GameSteps.size() == 1, {.Confetti = false});
        co_await MoveElephant(wateringPoint + _waterOffset);

        _waterParticle->Play();
        SpareSource()->PlayClip(ClipOf(AudioNames::WATER));
        co_await Seconds(WaterSeconds);
        step.Flower->Play(WateredAnimation, {.Loop = true});
        co_await Seconds(PerkUpSeconds);

        _waterParticle->Stop();
        co_await MoveElephant(_startPosition);
        ToNextStep();
    }

    RoutineWait MoveElephant(Vec2 to)
    {
        Node* elephant = _elephant->GetNode();
        const float seconds = glm::distance(Vec2(elephant->Position()), to) / _movingSpeed;
        _moving = TweenMove(elephant, to, seconds);
        return Seconds(seconds);
    }

    /// The flower's line asks for each step, yet a wrong tap never says it again: only the hints do, over any other
    /// voice.
    void MisTap() override
    {
        if (!PlayMotherComment())
            PlayWrongActionSound();
        MisTapHelpInvoker.MisTap();
    }

    void TaskHelp() override
    {
        if (!GameSteps.empty())
            PlayTaskSound(true);
    }

    /// A right tap starts the idle time again, but the wrong taps count over the whole game.
    void ResetHelpers() override
    {
        HideFinger();
        TimeHelpInvoker.Reset();
    }

    void PulseHelp(const FlowerWateringGameStep& step) override
    {
        Punch(step.Flower->GetNode(), step.Flower->GetNode()->LocalScale().y);
    }

    void FingerHelp(const FlowerWateringGameStep& step) override
    {
        constexpr float lingerSeconds = 2;

        Finger* finger = CommonData->Finger;
        finger->InitInPoint(step.Flower->GetNode()->Position()).OnComplete([finger] {
            finger->TapAnimation();
            finger->Hide().SetDelay(lingerSeconds);
        });
    }

    void GameOver() override
    {
        _watering.Stop();
        foundation::Feature::KillIfPlaying(_moving);
        _waterParticle->Stop();
        TapStepsGame::GameOver();
    }

    static constexpr float WaterSeconds = 0.5f;
    /// For the flower to lift its head before the water stops.
    static constexpr float PerkUpSeconds = 1;

    std::vector<FlowerWateringGameStep> _flowersToWater;
    SkeletonRenderer* _elephant = nullptr;
    ParticleSystem* _waterParticle = nullptr;
    Vec2 _flowerOffset{0};
    float _movingSpeed = 0;

    Vec2 _startPosition{0};
    Vec2 _waterOffset{0};
    RoutineHandle _watering;
    Tween _moving;

    FIELDS(TapStepsGame, Required(_flowersToWater), Required(_elephant), Required(_waterParticle), _flowerOffset,
           Required(_movingSpeed))
};

REGISTER_TYPE(ElephantFlowerWatering);

} // namespace content::elephant
