#pragma once

#include "content/transport/train/audio_names.h"
#include "engine/render/particle_system.h"
#include "scenario/companion/tap_reactions.h"
#include "templates/puzzle_drag/puzzle_drag_game.h"

namespace content::train {

using namespace minigame;

/// A carriage of the zoo train, and where it is coupled on.
class CarriageStep : public templates::IPuzzleDragablePart {
public:
    Collider2D* DraggedPart() const override { return _draggedPart; }
    Node* Target() const override { return _target; }
    bool IsPartInstalled() const override { return _isPartInstalled; }
    void InstallPart() override;

    Node* Carriage() const { return _draggedPart->GetNode(); }
    const std::vector<AudioNames>& TaskSpeech() const { return _taskSpeech; }
    /// Looked up on the carriage the first time.
    SortingGroup* Sorting();

private:
    Collider2D* _draggedPart = nullptr;
    Node* _target = nullptr;
    /// The lines that together name the carriage.
    std::vector<AudioNames> _taskSpeech;
    SortingGroup* _sortingGroup = nullptr;
    bool _isPartInstalled = false;

    RECORD_FIELDS(Required(_draggedPart), Required(_target), Required(_taskSpeech))
};

/// Joins the clips into one, in their order, skipping those missing: null when none is there. All the clips of a
/// script share one rate and one number of channels, which the joined clip takes from the first.
AudioClip* JoinClips(const std::vector<AudioClip*>& clips);

/// The child builds the zoo train: the mother names a carriage, and the child drags it from the siding onto its place
/// behind the engine. Its animals are glad when it is coupled on; the others wave when tapped instead.
class CarriageGame : public templates::PuzzleDragGame<NoGameData, CarriageStep> {
public:
    void CheckFields() const override;

private:
    static constexpr int FirstSortingOrder = 6;
    static constexpr float EndSeconds = 2;
    static constexpr Vec3 HintPunch{0.5f, 0.5f, 0.5f};
    static constexpr float HintPunchSeconds = 0.5f;
    static constexpr float HintLineSeconds = 1.3f;
    static constexpr float FingerPauseSeconds = 1;
    static constexpr float FingerMoveSeconds = 1;
    static constexpr float HintLineFadeSeconds = 0.5f;

    void OnInitialize() override;
    void OnInitializeHelpers() override;
    // Every hint is about the carriage asked for, and there is none once the last is coupled on.
    void PulseHelp() override { PunchCurrent(); }
    void FingerHelp() override { ShowFinger(); }
    void TaskHelp() override;
    void ToNextStep() override;
    /// After the praise the engine puffs, with confetti, and the game is over `EndSeconds` later.
    void OnAllInstalled() override;
    void SetUpPuzzles(Action onSetUp) override;
    void InstallPiece(CarriageStep* step) override;
    void ReturnPieceToStartPosition(templates::IPuzzleDragablePart* part) override;

    void ShowFinger();
    void OnTap(const FingerHit& hit);
    AudioClip* Combine(const std::vector<AudioNames>& names) const;
    void PlayReactions(const Node* carriage, std::string_view description) const;
    void PunchCurrent() const;
    void PlayCurrentReactions() const;
    CarriageStep* StepOf(const Collider* collider);

    std::vector<CarriageStep> _gameSteps;
    ParticleSystem* _steam = nullptr;
    /// From a carriage's place to where the finger takes hold of it.
    Vec2 _fingerOffset{2, 0};
    bool _isTutorialPlayed = false;
    std::map<const Node*, std::vector<scenario::Reaction*>> _animalsReactions;

    FIELDS(PuzzleDragGame, Required(_gameSteps), Required(_steam), _fingerOffset)
};

} // namespace content::train
