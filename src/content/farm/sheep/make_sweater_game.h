#pragma once

#include "minigame/mini_game.h"

namespace content::sheep {

using namespace minigame;

struct MakeSweaterGameData {};

/// The child knits a sweater, three rows, each by drawing a finger along the yarn from one end to the other. The row
/// appears behind the finger, loop by loop; lifting the finger or straying from the line starts the row again. The
/// rows knitted are `Moves`.
class MakeSweaterGame : public MiniGame<MakeSweaterGameData> {
public:
    static constexpr int IterationsCount = 3;

    MakeSweaterGame() { Moves.Needed = IterationsCount; }

    void Pause() override;

private:
    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;

    void Restart();
    void ResetScene(bool resetMasks);
    void FingerHelp();
    bool TryGetNextPoint(Vec2 point);
    void RedrawMaskPosition(Vec2 point);
    void TryCompleteGame();
    void SlideCloth();
    void StartSceneAnimations();
    void StopSceneAnimations();
    void RepeatTaskSound() { PlayTaskSound(true); }
    Vec2 Start() const { return _startPoint->Position(); }
    Vec2 End() const { return _endPoint->Position(); }
    void PlaceMask(Node* mask, float share) const;

    float _radius = 2;
    Node* _mainMask = nullptr;
    Node* _loopsMask = nullptr;
    float _loopLength = 0.92f;
    Node* _strings = nullptr;
    Node* _startPoint = nullptr;
    Node* _endPoint = nullptr;
    Node* _maskStartPoint = nullptr;
    Node* _maskEndPoint = nullptr;
    Node* _cloth = nullptr;
    Node* _topClothMask = nullptr;
    float _clothSlideOffset = 1;

    bool _invalidTouch = false;
    bool _isInputLocked = false;
    std::deque<Vec2> _wayPoints;
    Vec2 _currentPoint{0};
    float _trajectoryLength = 0;
    bool _stringsAnimation = false;

    FIELDS(MiniGame, _radius, Required(_mainMask), Required(_loopsMask), _loopLength, Required(_strings),
           Required(_startPoint), Required(_endPoint), Required(_maskStartPoint), Required(_maskEndPoint),
           Required(_cloth), Required(_topClothMask), _clothSlideOffset)
};

} // namespace content::sheep
