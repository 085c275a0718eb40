#pragma once

#include "foundation/dev_log.h"
#include "minigame/hinted_game.h"
#include "templates/picture_puzzle/puzzle_generator.h"

#include <any>

namespace templates {

using namespace minigame;

/// A picture, and the grid that it is cut into.
class PictureTask {
public:
    Sprite* PuzzleSprite() const { return _puzzleSprite; }
    /// Columns and rows.
    Int2 PuzzleGridSize() const { return _puzzleGridSize; }

    void CheckFields() const;

private:
    Sprite* _puzzleSprite = nullptr;
    Int2 _puzzleGridSize{0};

    RECORD_FIELDS(Required(_puzzleSprite), _puzzleGridSize)
};

struct PictureGameData {
    /// A vector of the game's own kind of task.
    std::any PuzzleTasks;
};

/// What the image puzzle and the rotation puzzle share. One play solves one picture, the first of the queue.
class PicturePuzzleRules : public SteppedRules<PictureTask*, HintedGame> {
protected:
    void OnInitialize() override { InitializeSteps(); }
    void OnInitializeHelpers() override;
    /// Cuts the current picture. Without one the game is over.
    void InitializeStep() override;
    void ToNextStep() override;

    /// Reveals the picture, and goes on at once.
    virtual void OnImageAssembled();

    /// Fades the pieces into the whole picture.
    void ShowAssembledPuzzle();
    /// The piece is right: it is fixed and cheered, and the last one ends the puzzle.
    void AcceptPiece(PuzzlePiece* piece, Vec2 sparklePoint);
    /// Null when all are installed.
    PuzzlePiece* FirstLoosePiece() const;
    static void PulsePiece(PuzzlePiece* piece, Action onComplete);

    SpriteRenderer* _sourceImage = nullptr;
    /// From the top left.
    std::vector<PuzzlePiece*> _puzzlePieces;

private:
    /// Muddles the freshly cut pieces.
    virtual void ScramblePieces() = 0;

    ProceduralPuzzleGenerator* _puzzleGenerator = nullptr;
    /// Of the picture under the pieces, during play.
    float _sourceImageAlpha = 0;
    float _showDuration = 1;

    FIELDS(HintedGame, Required(_sourceImage), Required(_puzzleGenerator), _sourceImageAlpha, _showDuration)
};

/// Queues the tasks of the data record for either puzzle.
template <class TGameData, class TPuzzleTask, class Rules>
class PicturePuzzleGame : public MiniGame<TGameData, Rules> {
protected:
    void InitializeSteps() override
    {
        const auto* tasks = std::any_cast<std::vector<TPuzzleTask>>(&this->Data.PuzzleTasks);
        if (!tasks)
            return foundation::DevLog::Error("Puzzle tasks cast exception");
        for (const TPuzzleTask& task : *tasks)
            this->GameSteps.push_back(&PuzzleTasks.emplace_back(task));
    }

    TPuzzleTask* CurrentStep() const { return static_cast<TPuzzleTask*>(Rules::CurrentStep()); }

    std::deque<TPuzzleTask> PuzzleTasks;
};

} // namespace templates
