#pragma once

#include "engine/render/sprite_renderer.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/tap_reactions.h"

namespace content::sheep {

using namespace minigame;

/// A sheep whose fleece takes any colour.
class CloudSheep : public Component {
public:
    void TapReaction() const { _tapReaction->PlayReaction(); }
    void SadReaction() const { _sadReaction->PlayReaction(); }
    void NegativeReaction() const { _negativeReaction->PlayReaction(); }
    void SetColor(Color color) const;
    SkeletonRenderer* Animation() const { return _animation; }

private:
    SkeletonRenderer* _animation = nullptr;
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
    void SetColor(Color color, bool setColorImmediately);

private:
    SkeletonRenderer* _animation = nullptr;
    std::vector<Name> _furSlotsName;
    Node* _centerPoint = nullptr;
    Tween _blend;

    FIELDS(Component, Required(_animation), Required(_furSlotsName), Required(_centerPoint))
};

struct MathcSheepGameStep {
    CloudSheep* Sheep = nullptr;
    WoolCloud* TargetCloud = nullptr;
    engine::Color Color;
};

struct MatchSheepGameData {};

/// One sheep after another walks in, coloured like one of three clouds of wool, and the child taps that cloud. Every
/// three sheep the clouds take the next three colours. The count of sheep matched is `Moves`.
class MatchSheepGame : public SteppedMiniGame<MatchSheepGameData, MathcSheepGameStep, HintedGame> {
public:
    void CheckFields() const override;

private:
    static constexpr int CloudsCount = 3;

    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnFrame() override;

    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override { AdvanceSteps(); }

    void TapSheep();
    void Miss();
    void RightDecision();
    void WrongDecision();
    void RepeatTask();
    void RepeatTaskSound() { PlayTaskSound(true); }
    void ShowFinger() const { ShowFingerAtPoint(_currentCloud->Position(), true); }
    void InitCloudColors();
    Vec2 AngleToPosition(float angle) const;
    Tween TrotTo(Node* point, float seconds);

    std::vector<CloudSheep*> _sheeps;
    std::vector<WoolCloud*> _clouds;
    std::vector<Color> _colors;
    SpriteRenderer* _cloudHighlighter = nullptr;
    SpriteRenderer* _sheepHighlighter = nullptr;
    Node* _startSheepPosition = nullptr;
    Node* _matchSheepPosition = nullptr;
    Node* _finalSheepPosition = nullptr;
    Node* _particlesEffectCenter = nullptr;
    float _particleEffectRadius = 1;

    bool _isInputLock = true;
    CloudSheep* _currentSheep = nullptr;
    WoolCloud* _currentCloud = nullptr;
    int _wrongDecisionCount = 0;
    int _rightDecisionCount = 0;
    int _sheepTapCount = 0;
    int _mistapCount = 0;

    FIELDS(SteppedMiniGame, Required(_sheeps), Required(_clouds), Required(_colors), Required(_cloudHighlighter),
           Required(_sheepHighlighter), Required(_startSheepPosition), Required(_matchSheepPosition),
           Required(_finalSheepPosition), Required(_particlesEffectCenter), _particleEffectRadius)
};

} // namespace content::sheep
