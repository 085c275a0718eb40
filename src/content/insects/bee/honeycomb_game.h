#pragma once

#include "content/insects/bee/bee_voice.h"

namespace content::bee {

/// A honeycomb with empty rooms to fill.
struct SecondGameContext {
    SkeletonRenderer* MainBee = nullptr;
    /// The empty rooms' pictures, each on an object with a 2D collider of its own whose name holds "HoneyTargetComb".
    std::vector<Renderer*> AllHoneyTargetComb;
    /// Where the bee rests after each room, and where she flies off to first.
    std::vector<Node*> FinalPoints;
    minigame::Finger* HelpFinger = nullptr;
    /// The rooms that the hints may point to.
    std::vector<Node*> EmptyCells;

    RECORD_FIELDS(MainBee, AllHoneyTargetComb, FinalPoints, HelpFinger, EmptyCells)
};

/// The child touches the empty rooms of the honeycomb one by one. The bee flies to each, fills it with honey, and the
/// mother counts the rooms filled; when the seventh is full and the bee is back at rest, the game is over.
class SecondGameController final : public BeeGame<SecondGameContext> {
public:
    static constexpr int Cells = 7;

    using BeeGame::BeeGame;

    void OnStart() override;

private:
    void Subscribe() override;
    void Unsubscribe() override;
    void Click();
    void Fill(Node* cell);
    void AfkCallback();
    void ResetAfk();
    Renderer* GetRendererByObject(const Node* target) const;
    void ChooseNextCell();

    int _currentIndex = 0;
    bool _beeIsMoving = false;
    int _inCorrectClickCount = 0;
    std::vector<Node*> _discoveredCells;
    Node* _nextCellToPoint = nullptr;
};

} // namespace content::bee
