/*
 * Pairs coloured sheep with wool clouds, one step per colour, and reacts to each press. The two
 * components wrap skeletons whose fleece slots can be recoloured, and the game works on them
 * through plain pointers set in its fields. The steps are built at initialisation; OnStartScenario
 * brings in the first sheep, and each right answer leads through two tweens to ToNextStep.
 * Moves.Done picks the clouds' colours, while the counters of wrong clouds, taps and misses decide
 * when to help and start afresh with each sheep.
 */
#pragma once

#include "content/cast/sheep.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/tap_reactions.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::sheep {

using namespace minigame;

// Defined in a header, so it must be inline to be included by several source files. An empty list
// of slots changes nothing.
inline void SetSlots(SkeletonRenderer* skeleton, const std::vector<Name>& slots, Color color)
{
    for (const Name& slot : slots)
        skeleton->GetSlot(slot).SetColor(color);
}

/// A sheep whose fleece takes any colour.
class CloudSheep : public Component {
public:
    void TapReaction() const { _tapReaction->PlayReaction(); }
    void SadReaction() const { _sadReaction->PlayReaction(); }
    void NegativeReaction() const { _negativeReaction->PlayReaction(); }
    void SetColor(Color color) const { SetSlots(_animation, _furSlotsName, color); }
    SkeletonRenderer* Animation() const { return _animation; }

private:
    SkeletonRenderer* _animation = nullptr;
    // Holds several slot names, all painted the same colour by SetColor.
    std::vector<Name> _furSlotsName;
    scenario::Reaction* _tapReaction = nullptr;
    scenario::Reaction* _sadReaction = nullptr;
    scenario::Reaction* _negativeReaction = nullptr;

    FIELDS(Component, Required(_animation), Required(_furSlotsName), Required(_tapReaction), Required(_sadReaction),
           Required(_negativeReaction))
};

/// A cloud of wool in the sky, of one colour or turning into another.
class WoolCloud : public Component {
public:
    Vec2 Position() const { return _centerPoint->Position(); }

    // Either paints every fleece slot at once or blends each from its present colour over
    // BlendSeconds.
    void SetColor(Color color, bool setColorImmediately)
    {
        _blend.Kill();
        if (setColorImmediately)
            return SetSlots(_animation, _furSlotsName, color);
        std::vector<Color> from;
        for (const Name& slot : _furSlotsName)
            from.push_back(_animation->GetSlot(slot).GetColor());
        // The tween outlives this call, so the starting colours are captured by value. They are
        // matched to slots by index, so _furSlotsName must not change while a blend runs.
        _blend = TweenValue(this, 0, 1, BlendSeconds, [this, from, color](float t) {
            for (size_t slot = 0; slot < _furSlotsName.size(); ++slot)
                _animation->GetSlot(_furSlotsName[slot]).SetColor(from[slot] + (color - from[slot]) * t);
        });
    }

private:
    static constexpr float BlendSeconds = 1;

    SkeletonRenderer* _animation = nullptr;
    std::vector<Name> _furSlotsName;
    Node* _centerPoint = nullptr;
    // Kept so that the next SetColor can stop a blend still under way.
    Tween _blend;

    FIELDS(Component, Required(_animation), Required(_furSlotsName), Required(_centerPoint))
};

// One round: the sheep to show, the cloud to tap and the colour they share. The pointers are
// copied from the game's lists and do not own anything.
struct MathcSheepGameStep {
    CloudSheep* Sheep = nullptr;
    WoolCloud* TargetCloud = nullptr;
    // The type is qualified because the member has the same name.
    engine::Color Color;
};

struct MatchSheepGameData {};

/// One sheep after another walks in, coloured like one of three clouds of wool, and the child taps that cloud. Every
/// three sheep the clouds take the next three colours. The count of sheep matched is `Moves`.
class MatchSheepGame : public SteppedMiniGame<MatchSheepGameData, MathcSheepGameStep, HintedGame> {
public:
    void CheckFields() const override
    {
        SteppedMiniGame::CheckFields();
        // Every three sheep the clouds show the next three colours; with any other number some sheep find none.
        if (_clouds.size() != CloudsCount)
            throw std::invalid_argument(
                fmt::format("the sheep need {} wool clouds, not {}", CloudsCount, _clouds.size()));
    }

private:
    // The number of clouds and also the length of a colour group; the steps and the repainting
    // agree only while the two are the same.
    static constexpr int CloudsCount = 3;
    static constexpr float TrotSeconds = 1;
    static constexpr float SparkleSeconds = 2;
    static constexpr int TapsForTheFinger = 5;
    static constexpr int MissesForTheTask = 5;
    static constexpr int WrongCloudsPerComment = 5;

    void OnInitialize() override
    {
        // One match is needed for each colour, however few sheep there are to play them.
        Moves.Needed = static_cast<int>(_colors.size());
        InitializeSteps();
    }

    void InitializeSteps() override
    {
        // Cleared first, so building the steps again replaces them instead of adding a second set.
        GameSteps.clear();
        for (size_t step = 0; step < _colors.size(); ++step)
            GameSteps.push_back({_sheeps[step % _sheeps.size()], _clouds[step % _clouds.size()], _colors[step]});
        InitCloudColors();
    }

    void InitCloudColors()
    {
        const size_t matched = Moves.Done;
        if (matched % CloudsCount != 0)
            return;
        // The second bound handles a last group that is not full. With five colours, the repaint
        // after three matches gives clouds 0 and 1 colours 3 and 4, and cloud 2 keeps colour 2.
        for (size_t cloud = 0; cloud < _clouds.size() && matched + cloud < _colors.size(); ++cloud)
            _clouds[cloud]->SetColor(_colors[matched + cloud], matched == 0);
    }

    void OnStartScenario() override { InitializeStep(); }

    // Shows this step's sheep alone, paints it and sends it in. Clouds are repainted at this point
    // only if a group has just been finished, and touches count once the trot ends.
    void InitializeStep() override
    {
        // A copy, so it does not depend on the step list while the round is being set up.
        const MathcSheepGameStep step = CurrentStep();
        for (CloudSheep* sheep : _sheeps)
            sheep->GetNode()->SetActive(sheep == step.Sheep);
        _currentSheep = step.Sheep;
        _currentCloud = step.TargetCloud;
        _currentSheep->SetColor(step.Color);
        InitCloudColors();
        _wrongDecisionCount = _sheepTapCount = _mistapCount = 0;
        TrotTo(_matchSheepPosition, TrotSeconds).OnComplete([this] { _isInputLock = false; });
    }

    void ToNextStep() override { AdvanceSteps(); }

    // Returns the tween so the caller can attach what follows the trot: unlocking input on the way
    // in, or moving to the next step on the way out.
    Tween TrotTo(Node* point, float seconds)
    {
        SkeletonRenderer* sheep = _currentSheep->Animation();
        LoopAnimation(sheep, AnimationSheep::Run);
        return TweenMove(_currentSheep, point->Position(), seconds).OnComplete([sheep] {
            LoopAnimation(sheep, AnimationSheep::Idle);
        });
    }

    void OnFrame() override
    {
        // The lock is handed to TakePress, and a null result means there is nothing to handle in
        // this frame.
        const FingerHit* press = TakePress(_isInputLock);
        if (!press)
            return;
        const Hit& hit = press->Hit3D;
        if (!hit)
            return Miss();
        TerminateTaskSound();
        if (hit.Attached<CloudSheep>())
            TapSheep();
        else if (auto* cloud = hit.Attached<WoolCloud>())
            cloud == _currentCloud ? RightDecision() : WrongDecision();
    }

    // The fifth tap in a run brings the finger to the right cloud; later taps in that run only get
    // the sheep's reaction.
    void TapSheep()
    {
        _currentSheep->TapReaction();
        if (_sheepTapCount == 0) {
            _wrongDecisionCount = _mistapCount = 0;
            _sheepTapCount = 1;
        } else if (++_sheepTapCount == TapsForTheFinger) {
            ShowFinger();
        }
    }

    // The first miss of a run clears the other two counters, so misses mixed with sheep taps do
    // not add up to help.
    void Miss()
    {
        _currentSheep->SadReaction();
        if (_mistapCount == 0) {
            _wrongDecisionCount = _sheepTapCount = 0;
            _mistapCount = 1;
        } else if (++_mistapCount == MissesForTheTask) {
            RepeatTaskSound();
        }
    }

    void RightDecision()
    {
        // Locked before anything else, so a second tap during the sparkle cannot count the same
        // sheep twice.
        _isInputLock = true;
        if (_rightDecisionCount++ % 2 == 0)
            PlayPraise();
        else
            PlayActionSound(ActionSound::RightAction, true);
        HideFinger();
        _currentSheep->TapReaction();

        _sheepHighlighter->GetNode()->SetPosition(Vec2(_particlesEffectCenter->Position()));
        _sheepHighlighter->GetNode()->SetActive(true);
        _cloudHighlighter->GetNode()->SetPosition(_currentCloud->Position());
        // The highlight takes the step's own colour, so it does not depend on a blend the cloud
        // may still be in.
        _cloudHighlighter->SetColor(CurrentStep().Color);
        _cloudHighlighter->GetNode()->SetActive(true);
        Moves.Count();

        // One full circle of particles around the effect centre in two seconds, after which both
        // highlights go out and the sheep leaves.
        TweenValue(this, 0, 360, SparkleSeconds, [this](float angle) {
            CommonData->ParticlePlayer->PlayLong(AngleToPosition(angle));
        }).OnComplete([this] {
            _sheepHighlighter->GetNode()->SetActive(false);
            _cloudHighlighter->GetNode()->SetActive(false);
            CommonData->ParticlePlayer->StopLong();
            TrotTo(_finalSheepPosition, TrotSeconds).OnComplete([this] {
                // Done once the trot away is over, so the jump back does not cut the exit short.
                _currentSheep->GetNode()->SetPosition(Vec2(_startSheepPosition->Position()));
                ToNextStep();
            });
        });
    }

    void WrongDecision()
    {
        // Tested before the increment, so the very first wrong cloud gets the spoken comment.
        if (_wrongDecisionCount++ % WrongCloudsPerComment == 0)
            PlayTryAgain();
        else
            PlayActionSound(ActionSound::WrongAction, true);
        _currentSheep->NegativeReaction();
    }

    // The task over any other voice, and the finger, which stays, on the cloud of the sheep's colour.
    void TaskHelp() override { RepeatTaskSound(); }
    void FingerHelp() override { ShowFinger(); }

    void RepeatTaskSound() { PlayTaskSound(true); }
    // Relies on _currentCloud, so it may be called only after InitializeStep has set it.
    void ShowFinger() const { ShowFingerAtPoint(_currentCloud->Position(), true); }

    Vec2 AngleToPosition(float angle) const
    {
        const float radians = glm::radians(angle);
        return Vec2(_particlesEffectCenter->Position()) +
               Vec2(std::cos(radians), std::sin(radians)) * _particleEffectRadius;
    }

    std::vector<CloudSheep*> _sheeps;
    std::vector<WoolCloud*> _clouds;
    // Sets the number of steps and their order. Colours within a group of three should differ,
    // since only one cloud is accepted for each sheep.
    std::vector<Color> _colors;
    SpriteRenderer* _cloudHighlighter = nullptr;
    SpriteRenderer* _sheepHighlighter = nullptr;
    Node* _startSheepPosition = nullptr;
    Node* _matchSheepPosition = nullptr;
    Node* _finalSheepPosition = nullptr;
    Node* _particlesEffectCenter = nullptr;
    float _particleEffectRadius = 1;

    // Starts locked, so presses made before the first sheep has arrived are not judged.
    bool _isInputLock = true;
    CloudSheep* _currentSheep = nullptr;
    WoolCloud* _currentCloud = nullptr;
    int _wrongDecisionCount = 0;
    // Unlike the other three counters it runs through the whole game, which lets praise and plain
    // sounds alternate from sheep to sheep.
    int _rightDecisionCount = 0;
    int _sheepTapCount = 0;
    int _mistapCount = 0;

    FIELDS(SteppedMiniGame, Required(_sheeps), Required(_clouds), Required(_colors), Required(_cloudHighlighter),
           Required(_sheepHighlighter), Required(_startSheepPosition), Required(_matchSheepPosition),
           Required(_finalSheepPosition), Required(_particlesEffectCenter), _particleEffectRadius)
};

REGISTER_TYPE(CloudSheep);
REGISTER_TYPE(WoolCloud);
REGISTER_TYPE(MatchSheepGame);

} // namespace content::sheep
