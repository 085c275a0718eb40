#pragma once

#include "templates/puzzle_drag/puzzle_drag_game.h"

namespace templates {

/// A part whose place shows a silhouette of it for the hints, drawn by a picture of its own: the one on the dragged
/// node unless the scene names another.
class SilhouettedPart : public PuzzleDragablePart {
public:
    SpriteRenderer* PartHelper() const { return _partHelper; }
    SpriteRenderer* TargetGraphic() const;

protected:
    /// The silhouette stays with its place.
    void TradePlaceWith(PuzzleDragablePart& other) override;

private:
    SpriteRenderer* _partHelper = nullptr;
    mutable SpriteRenderer* _targetGraphic = nullptr;

    FIELDS(PuzzleDragablePart, Required(_partHelper), _targetGraphic)
};

/// Drag puzzles whose parts are lifted above the rest while held, glide home to their places' position, size and turn,
/// and shake and fly back from anywhere else. Help goes to the first part still loose.
class HeldPartRules : public PuzzleDragRules {
public:
    static constexpr int HeldOrder = 65;
    static constexpr int RestingOrder = 60;
    /// How far the skeleton pieces under a held part are raised.
    static constexpr int HeldRaise = 100;

protected:
    void OnFingerDown(const FingerHit& hit) override;
    void OnFingerUp(const FingerHit& hit) override;
    /// Then `OnFailedDrop`.
    void ReturnPieceToStartPosition(IPuzzleDragablePart* part) override;
    /// The idle clock starts again, and the line and the finger go.
    void ResetHelpers() override;
    /// From the helped part to its place.
    void FingerHelp() override;
    void LineHelp() const;

    /// What an installation begins with: the input locks, and the part glides home with sparks after it. The caller
    /// chains what follows and installs it.
    Sequence GlideHome(SilhouettedPart* part);
    /// The part is in place: the sparks stop, its skeleton pieces go back down, and the helped part's silhouette is
    /// cleared.
    void Settle(SilhouettedPart* part);
    virtual void OnFailedDrop() = 0;

    SilhouettedPart* Helped() const { return static_cast<SilhouettedPart*>(HelpedPiece); }
    static void ChangeSkeletonPartsOrder(Node* part, int change);

private:
    static constexpr float LineSeconds = 1.3f;
    static constexpr float LineHideSeconds = 0.5f;
    static constexpr float FingerLineHideSeconds = 0.3f;
    static constexpr float FingerMoveSeconds = 2.5f;
    static constexpr float ShakeSeconds = 1;
    static constexpr float ShakeStrength = 0.3f;

    SilhouettedPart* Held() const { return static_cast<SilhouettedPart*>(CurrentPart); }
};

} // namespace templates
