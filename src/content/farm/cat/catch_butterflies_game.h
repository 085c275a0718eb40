#pragma once

#include "content/farm/cat/audio_names.h"
#include "minigame/progress_widgets.h"
#include "minigame/tap_game.h"

namespace content::cat {

using namespace minigame;

/// Flutters about its spawn point, or about where the scene put it until it has one.
class Butterfly : public Component {
public:
    /// What is seen and tapped.
    Node* Transform() const { return _skeletonAnimation->GetNode(); }
    Node* SpawnPoint() const { return _spawnPoint; }
    /// Vanishes, and appears again at the point.
    void ChangePlace(Node* spawnPoint, Action onComplete = {});

private:
    void OnCreate() override;
    void OnFrame() override;

    void TakeOff();
    void PickDestination();
    void Reappear(Action onComplete);

    SkeletonRenderer* _skeletonAnimation = nullptr;
    Node* _highlighter = nullptr;
    ParticleSystem* _hideEffect = nullptr;
    ParticleSystem* _flyEffect = nullptr;
    float _moveRadius = 3;
    float _moveSpeed = 2;

    /// None while it changes place.
    std::optional<Vec2> _destination;
    Node* _spawnPoint = nullptr;
    Vec2 _defaultPosition{0};
    Vec3 _startAnimationScale{1};
    Vec3 _startHighlighterScale{1};
    Tween _highlightPulse;
    Tween _placeChange;

    FIELDS(Component, Required(_skeletonAnimation), Required(_highlighter), Required(_hideEffect), Required(_flyEffect),
           _moveRadius, _moveSpeed)
};

struct CatchButterfliesGameData {
    SkeletonRenderer* Cat = nullptr;
};

/// The cat paws at each butterfly that the child taps, and the butterfly turns up somewhere else.
class CatchButterfliesGame : public MiniGame<CatchButterfliesGameData, TapGame> {
public:
    void CheckFields() const override;

private:
    static constexpr int MaxCatchCount = 3;

    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnTap(const FingerHit& hit) override;
    void PulseHelp() override;
    void FingerHelp() override;

    void Catch(Butterfly* butterfly);

    std::vector<Butterfly*> _butterflies;
    std::vector<Node*> _availableSpawnPoints;
    MiniGameCounterUI _ui;
    int _catches = 0;

    FIELDS(MiniGame, Required(_butterflies), _availableSpawnPoints, _ui)
};

} // namespace content::cat
