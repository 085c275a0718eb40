#pragma once

#include "content/transport/tractor/audio_names.h"
#include "templates/picture_puzzle/image_puzzle_game.h"

namespace content::tractor {

using namespace minigame;

/// The level ids of the pictures, which are also their checkpoints.
ENUM(TransportAnalytic, t6_c23_a3_p5_Tractor_puzzle_motorcycle, t6_c23_a3_p6_Tractor_puzzle_bicycle,
     t6_c23_a3_p7_Tractor_puzzle_bus, t6_c23_a3_p8_Tractor_puzzle_train, t6_c23_a3_p9_Tractor_puzzle_tram,
     t6_c23_a3_p10_Tractor_puzzle_plane, t6_c23_a3_p11_Tractor_puzzle_helicopter, t6_c23_a3_p12_Tractor_puzzle_boat,
     t6_c23_a3_p13_Tractor_puzzle_tractor);

/// A picture of something that goes, and the line that names it once it is whole.
class TransportImagePuzzleTask : public templates::PuzzleTask {
public:
    AudioNames TransportSpeechName() const { return _transportSpeechName; }
    TransportAnalytic GetTransportAnalytic() const { return _transportAnalytic; }
    /// Praise comes before the name.
    bool NeedsPraise() const { return _needsPraise; }
    /// Confetti with the praise.
    bool NeedsWinParticles() const { return _needsWinParticles; }

private:
    AudioNames _transportSpeechName{};
    TransportAnalytic _transportAnalytic{};
    bool _needsPraise = false;
    bool _needsWinParticles = false;

    FIELDS(PuzzleTask, Required(_transportSpeechName), Required(_transportAnalytic), _needsPraise, _needsWinParticles)
};

struct TransportPuzzleGameData : templates::ImagePuzzleGameData {
    TransportPuzzleGameData() = default;
    explicit TransportPuzzleGameData(std::vector<TransportImagePuzzleTask> tasks) { PuzzleTasks = std::move(tasks); }
};

/// One picture a start. Every start of the story's puzzles adds its picture to the queue as the story is built, so
/// the queue holds the pictures still to come; the first that the child reaches is introduced by the mother.
class TransportImagePuzzle : public templates::ImagePuzzleGame<TransportPuzzleGameData, TransportImagePuzzleTask> {
public:
    /// Drops pictures from the front until so many are left: those of the passages that a resumed story skipped.
    void SetStepsCount(size_t count);

private:
    static constexpr float StartDelay = 1;

    void OnInitialize() override { InitializeSteps(); }
    void OnStartScenario() override;
    void OnImageAssembled() override;

    void PlayTransportName(Action onComplete);

    bool _isTaskPlayed = false;
};

} // namespace content::tractor
