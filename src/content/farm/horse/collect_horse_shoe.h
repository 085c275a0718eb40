#pragma once

#include "minigame/tap_game.h"

namespace content::horse {

using namespace minigame;

struct CollectHorseShoeGameData {};

/// One piece of the horseshoe, from its place in the whole shoe to where it waits to be chosen and back.
struct HorseShoePart {
    static constexpr float MovingSpeed = 15;

    Node* _splitPoint = nullptr;
    Node* _installPoint = nullptr;
    SpriteRenderer* _part = nullptr;
    /// The outline that it fits; it stands where the piece is to go.
    SpriteRenderer* _targetHighlight = nullptr;

    Node* Transform() const { return _part->GetNode(); }
    Node* Target() const { return _targetHighlight->GetNode(); }
    /// Whether a child could tell the two apart.
    bool LooksLike(const HorseShoePart& other) const { return _lookAlike && _lookAlike == other._part; }
    /// Each takes the other's piece, which then goes where the other's would have gone.
    void TradePiecesWith(HorseShoePart& other);

    void Initialize();
    /// Takes on the target's place, size and turn, at an even speed.
    void MoveToTarget(const Node* target, Action onComplete);
    void MoveToSplitPoint(Action onComplete);
    void ShowTargetHighlight(Action onComplete);
    void InstallPart();
    void ChangePartOrder(int delta) const;
    void Pulse(float value, float duration);
    void ShakeScale(float value, float duration, Action onComplete);

    /// Another piece that looks the same: either fits the other's outline.
    SpriteRenderer* _lookAlike = nullptr;

    RECORD_FIELDS(Required(_splitPoint), Required(_installPoint), Required(_part), Required(_targetHighlight),
                  _lookAlike)

private:
    /// Ends a pulse before the piece takes another size, so that the pulse cannot leave it at a wrong one.
    void StopPulse();

    Collider2D* _collider = nullptr;
    Tween _scaleTween;
    Vec3 _restScale{1};
};

/// The shoe falls apart into its pieces; one outline after another lights up, and the child taps the piece that fits.
/// A wrong piece tries the outline, shakes and goes back; one that looks the same as the right one fits as well.
class CollectHorseShoe : public SteppedMiniGame<CollectHorseShoeGameData, HorseShoePart*, TapGame> {
    void OnInitialize() override { InitializeSteps(); }
    void OnStartScenario() override;
    void OnTap(const FingerHit& hit) override;
    void PulseHelp() override { CurrentStep()->Pulse(0.4f, 0.4f); }
    void FingerHelp() override { ShowFingerAtPoint(CurrentStep()->Transform()->Position()); }

    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;

    void SplitShoe(Action onComplete);
    void Install(HorseShoePart* part);
    void SendBack(HorseShoePart* part);

    std::vector<HorseShoePart> _partsToCollect;

    FIELDS(SteppedMiniGame, Required(_partsToCollect))
};

} // namespace content::horse
