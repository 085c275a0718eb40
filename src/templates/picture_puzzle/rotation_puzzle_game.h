#pragma once

#include "templates/picture_puzzle/picture_puzzle.h"

namespace templates {

using RotationPuzzleTask = PictureTask;
using RotationPuzzleMiniGameGameData = PictureGameData;

/// The rules of `RotationPuzzleMiniGame`, which do not depend on its record types.
class RotationPuzzleRules : public PicturePuzzleRules {
protected:
    void OnStartScenario() override { ListenTo(&RotationPuzzleRules::OnFingerDown); }
    void PulseHelp() override;
    void FingerHelp() override;

private:
    void ScramblePieces() override;
    void OnFingerDown(const FingerHit& hit);
};

/// The pieces of a picture lie turned in their cells, and each tap turns one a quarter further. The derived game calls
/// `InitializeStep` when it wants the picture cut.
template <class TGameData = RotationPuzzleMiniGameGameData, class TPuzzleTask = RotationPuzzleTask>
class RotationPuzzleMiniGame : public PicturePuzzleGame<TGameData, TPuzzleTask, RotationPuzzleRules> {
};

} // namespace templates
