#pragma once

#include "content/forest/hare/audio_names.h"
#include "content/forest/hare/hare_eyes.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "foundation/feature.h"
#include "minigame/mini_game.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::hare {

using namespace minigame;

using Hare = AnimationHare;

struct HareFoodGameData {
    SkeletonRenderer* Hare = nullptr;
    /// The hare asks for more, before each thing after the first.
    IGameScenario* HareQuest = nullptr;
};

/// One thing on the ground around the hare.
struct HareFoodGameStep {
    /// With a 3D collider and a picture.
    Node* Vegetable = nullptr;
    /// How far to its side the hare lands.
    float Offset = 2;
    bool IsEatable = false;

    SpriteRenderer* Renderer() const { return Vegetable->Attached<SpriteRenderer>(); }

    RECORD_FIELDS(Required(Vegetable), Offset, IsEatable)
};

/// Things lie around the hare; the child taps those that it eats, and it leaps to each one and nibbles it. What it
/// does not eat makes it shake its head.
class HareFoodGame : public SteppedMiniGame<HareFoodGameData, int> {
public:
    void CheckFields() const override
    {
        if (std::ranges::none_of(_foodGameSteps, &HareFoodGameStep::IsEatable))
            throw std::invalid_argument("the hare needs something to eat");
        for (const HareFoodGameStep& step : _foodGameSteps) {
            if (!step.Renderer())
                throw std::invalid_argument(fmt::format("{} has no picture", step.Vegetable->GetName()));
        }
    }

private:
    static constexpr float JumpDelay = 0.3f;
    static constexpr float JumpHeight = 2;
    static constexpr float PuffDelay = 0.35f;
    static constexpr float FingerPressSeconds = 1;

    void OnInitialize() override
    {
        if (!Data.Hare || !Data.HareQuest)
            throw std::invalid_argument("the hare's food game needs the hare and its request");
        InitializeSteps();
    }

    void OnStartScenario() override
    {
        // The story has just said the task.
        TimeHelpInvoker.Reset();
        AllowInput(true);
    }

    void OnFrame() override
    {
        if (!ReadTouches())
            return;
        // A hint would take the hare's waited animation away while it eats, asks or shakes its head.
        if (IsInputLocked)
            TimeHelpInvoker.Suspend();
        else
            TimeHelpInvoker.Update();
    }

    void InitializeSteps() override
    {
        GameSteps.clear();
        for (const HareFoodGameStep& step : _foodGameSteps) {
            if (step.IsEatable)
                GameSteps.push_back(static_cast<int>(GameSteps.size()));
        }
    }

    void InitializeStep() override
    {
        ClearCounters();
        AllowInput(false);
        Data.HareQuest->StartScenario([this] {
            ClearCounters();
            AllowInput(true);
        });
    }

    void ToNextStep() override { AdvanceSteps(); }

    // The scene's ladders highlight, point and say the task; between their rungs the hare shuts and opens its eyes.
    void PulseHelp() override { HighlightVegges(); }
    void FingerHelp() override { ShowFinger(); }
    void TaskHelp() override { PlayTaskSound(true); }

    /// The touches; the hare's eyes, the mother's answer, and the two ladders, which the scene writes, of taps on the
    /// hare and on what it does not eat.
    void OnInitializeHelpers() override
    {
        BaseInput.OnFingerDown.Add(this, &HareFoodGame::OnFingerDown);
        NameHint("CloseEyes", [this] { CloseEyes(Data.Hare); });
        NameHint("OpenEyes", [this] { OpenEyes(Data.Hare); });
        NameHint("Incorrect", [this] { PlayIncorrectSound(); });
        NameHint("WrongSound", [this] { PlayWrongActionSound(); });
        // Unless another voice has the floor.
        NameHint("TaskIfQuiet", [this] { PlayTaskSound(); });
        NameHint("SayNo", [this] { SayNo(); });
        NameHint("Comment", [this] { PlayMotherComment(); });
        RegisterOwnLadder(_hareMisTapHelpInvoker, _hareTaps);
        RegisterOwnLadder(_incorrectVeggesTapHelpInvoker, _uneatenTaps);
    }

    void OnFingerDown(const FingerHit& hit)
    {
        if (IsInputLocked || HasEnded())
            return;
        const Node* tapped = hit.Hit3D.GetNode();
        const auto thing = std::ranges::find_if(
            _foodGameSteps, [tapped](const HareFoodGameStep& step) { return tapped && step.Vegetable == tapped; });
        if (thing != _foodGameSteps.end()) {
            _hareMisTapHelpInvoker.Reset();
            TimeHelpInvoker.Reset();
            if (!thing->IsEatable)
                return _incorrectVeggesTapHelpInvoker.MisTap();
            PlayShortParticlesAtPoint(hit.Hit3D.Point);
            PlayActionSound(ActionSound::RightAction, true);
            const HareFoodGameStep eaten = *thing;
            _foodGameSteps.erase(thing);
            _incorrectVeggesTapHelpInvoker.Reset();
            return HareEat(eaten);
        }
        if (tapped && tapped == Data.Hare->GetNode())
            return TapHare();
        MisTapHelpInvoker.MisTap();
    }

    void TapHare()
    {
        TimeHelpInvoker.Reset();
        _hareMisTapHelpInvoker.MisTap();
        AllowInput(false);
        PlayAnimationOnce(Data.Hare, Hare::Tap, NameOf(Hare::Sit), [this] {
            TimeHelpInvoker.Reset();
            AllowInput(true);
        });
    }

    void HareEat(HareFoodGameStep step)
    {
        AllowInput(false);
        SkeletonRenderer* hare = Data.Hare;
        const Vec3 thing = step.Vegetable->Position();
        const float side = hare->GetNode()->Position().x - thing.x >= 0 ? 1.0f : -1.0f;
        const Vec3 landing{thing.x + side * step.Offset, thing.y - step.Renderer()->Bounds().Height() / 2, thing.z};
        const int thingOrder = step.Renderer()->SortingOrder();
        hare->SetSortingOrder(std::max(hare->SortingOrder(), thingOrder + 1));
        // Facing left is the drawing's own way: the hare turns to the thing.
        hare->SetSkeletonScaleX(side);
        hare->GetSlot("shadow").SetAlpha(0);
        hare->Play(Hare::Jump);
        const float seconds = glm::distance(hare->GetNode()->Position(), landing) / _hareSpeed;
        TweenJump(hare, landing, seconds, {.Power = JumpHeight})
            .SetDelay(JumpDelay)
            .OnComplete([this, hare, thingOrder, thing = step.Vegetable] {
                hare->SetSortingOrder(thingOrder + 1);
                hare->GetSlot("shadow").SetAlpha(1);
                Disappear(thing);
                PlayAnimationOnce(hare, Hare::Sit_Eat, NameOf(Hare::Sit), [this] {
                    AllowInput(true);
                    ToNextStep();
                });
            });
    }

    /// Squashes the thing, and it vanishes in a puff.
    void Disappear(Node* thing)
    {
        const Vec3 scale = thing->LocalScale();
        Sequence(this)
            .Append(TweenScale(thing, scale * Vec3(0.8f, 1.2f, 1), 0.2f))
            .Append(TweenScale(thing, scale * Vec3(1.1f, 0.9f, 1), 0.1f))
            .Append(TweenScale(thing, scale, 0.05f));
        _disappear->GetNode()->SetPosition(thing->Position());
        Delay(this, PuffDelay, [this, thing] {
            _disappear->Play();
            thing->SetActive(false);
        }).Unscaled();
    }

    void SayNo()
    {
        AllowInput(false);
        PlayWrongActionSound();
        PlayAnimationOnce(Data.Hare, Hare::No, NameOf(Hare::Sit), [this] {
            TimeHelpInvoker.Reset();
            AllowInput(true);
        });
    }

    void HighlightVegges() const
    {
        if (const HareFoodGameStep* step = SomethingToEat())
            PlayHighlightParticlesAtPoint(step->Vegetable->Position());
    }

    void ShowFinger() const
    {
        const HareFoodGameStep* step = SomethingToEat();
        if (!step)
            return;
        Finger* finger = CommonData->Finger;
        finger->InitInPoint(step->Vegetable->Position()).OnComplete([this, finger] {
            finger->TapAnimation();
            Delay(this, FingerPressSeconds, [finger] {
                finger->Hide();
                finger->UnTapAnimation();
            }).Unscaled();
        });
    }

    /// Null when nothing edible is left.
    const HareFoodGameStep* SomethingToEat() const
    {
        std::vector<const HareFoodGameStep*> edible;
        for (const HareFoodGameStep& step : _foodGameSteps) {
            if (step.IsEatable)
                edible.push_back(&step);
        }
        return foundation::Feature::Some(edible);
    }

    void ClearCounters()
    {
        // From the second thing on, only the idle hints and the head shakes are left.
        MisTapHelpInvoker.Clear();
        TimeHelpInvoker.Reset();
        _hareMisTapHelpInvoker.Clear();
    }

    float _hareSpeed = 1;
    ParticleSystem* _disappear = nullptr;
    std::vector<HareFoodGameStep> _foodGameSteps;
    HintRungs _hareTaps;
    HintRungs _uneatenTaps;

    minigame::MisTapHelpInvoker _hareMisTapHelpInvoker;
    minigame::MisTapHelpInvoker _incorrectVeggesTapHelpInvoker;

    FIELDS(SteppedMiniGame, _hareSpeed, Required(_disappear), _foodGameSteps, _hareTaps, _uneatenTaps)
};

REGISTER_TYPE(HareFoodGame);

} // namespace content::hare
