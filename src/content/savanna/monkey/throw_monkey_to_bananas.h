#pragma once

#include "content/savanna/monkey/audio_names.h"
#include "content/savanna/monkey/jumping_monkey.h"
#include "engine/render/line_renderer.h"
#include "minigame/hinted_game.h"
#include "toolkit/slingshot/slingshot.h"

namespace content::monkey {

using namespace minigame;

struct ThrowMonkeyToBananasGameData {};

/// One monkey of the slingshot, where it waits for its turn.
struct MonkeyPointGameStep {
    Node* Transform = nullptr;
    int PointSortingOrder = 0;
    MonkeyJumpingLiana* Monkey = nullptr;

    /// At its waiting point, idle.
    void PrepareStep() const;

    RECORD_FIELDS(Required(Transform), PointSortingOrder, Required(Monkey))
};

/// Monkeys climb onto a liana one after another; the child pulls each one to the side and lets go, and the liana
/// swings it over to the bananas. A good pull is drawn bright while the child pulls: the monkey lands by the bananas,
/// puts one on its head and runs off happily. The last monkey always gets there.
class ThrowMonkeyToBananas : public SteppedMiniGame<ThrowMonkeyToBananasGameData, MonkeyPointGameStep*, HintedGame> {
public:
    /// Of the pull, from 0 to 1.
    float TensionProgress() const { return _tensionProgress; }
    Event<float> TensionProgressChanged;

private:
    void OnInitialize() override { InitializeSteps(); }
    void OnStartScenario() override;
    void OnFrame() override;
    void InitializeStep() override;
    void ToNextStep() override;
    void ResetHelpers() override;
    void PulseHelp() override;
    void FingerHelp() override;

    void OnFingerDown(const FingerHit& hit);
    void OnDrag(const FingerHit& hit);
    void OnFingerUp(const FingerHit& hit);
    void SetTensionProgress(float progress);
    void DrawTrajectory();
    void ClearTrajectory();
    void ResetThrowing();
    void JumpOffLiana(MonkeyJumpingLiana* monkey, Vec3 targetPosition, Action onJumpStart, Action onJumpComplete);
    void GoodLanding(MonkeyJumpingLiana* monkey);
    void CheerLanding(MonkeyJumpingLiana* monkey) const;
    Vec2 RunAwayPoint(const MonkeyJumpingLiana* monkey) const;
    void BadLanding(MonkeyJumpingLiana* monkey);
    Vec3 GetJumpingOfPosition() const;
    MonkeyJumpingLiana* CurrentMonkey() const { return CurrentStep() ? CurrentStep()->Monkey : nullptr; }

    static constexpr float StartAfterSeconds = 1;
    static constexpr float PulseValue = 0.2f;
    static constexpr float PulseSeconds = 0.4f;
    static constexpr float FingerLingerSeconds = 2;
    static constexpr float FingerPullSeconds = 2;
    static constexpr float FingerPullDistance = 3;
    static constexpr float EndAfterSeconds = 2;
    /// How close to the edge of the view, and to the liana, a monkey may land.
    static constexpr float LandingFromLeft = 3.5f;
    static constexpr float LandingFromLiana = 1.5f;
    /// Beyond the view's left edge, where the monkeys run off to.
    static constexpr float RunOffBeyondView = 2;
    static constexpr float FaintTrajectory = 0.3f;

    Node* _monkeysContainer = nullptr;
    toolkit::SlingshotHolder* _liana = nullptr;
    Node* _jumpingStartPoint = nullptr;
    Node* _startBananasPosition = nullptr;
    Node* _endBananasPosition = nullptr;
    Node* _bananasPosition = nullptr;
    LineRenderer* _trajectoryRenderer = nullptr;
    float _minValidRotation = 0;
    float _maxValidRotation = 0;
    float _maxTensionDistance = 3;
    float _throwDistanceMultiplier = 3;
    float _touchTreshold = 1;
    float _trajectoryRenderStep = 0.1f;
    float _defaultTrajectoryTime = 2;

    std::optional<toolkit::SlingshotPull> _pull;
    float _leftCamBound = 0;
    float _tensionProgress = 0;
    bool _hasStartTaskEnded = false;
    bool _isFingerShown = false;

    FIELDS(SteppedMiniGame, Required(_monkeysContainer), Required(_liana), Required(_jumpingStartPoint),
           Required(_startBananasPosition), Required(_endBananasPosition), Required(_bananasPosition),
           Required(_trajectoryRenderer), _minValidRotation, _maxValidRotation, _maxTensionDistance,
           _throwDistanceMultiplier, _touchTreshold, _trajectoryRenderStep, _defaultTrajectoryTime)
};

} // namespace content::monkey
