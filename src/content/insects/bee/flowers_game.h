#pragma once

#include "content/insects/bee/bee_voice.h"

namespace content::bee {

/// A meadow of flowers, some of them yellow.
struct FirstGameContext {
    SkeletonRenderer* MainBee = nullptr;
    /// All the flowers, yellow or not: they change places after each set.
    std::vector<Node*> AllFlowers;
    /// Each on an object with a 2D collider of its own, whose name holds "YellowFlower".
    std::vector<Renderer*> YellowFlowers;
    /// Where the bee comes back in after a set, where she flies out to, and where she waits once back.
    std::vector<Node*> FinalPoints;
    minigame::Finger* HelpFinger = nullptr;

    RECORD_FIELDS(MainBee, AllFlowers, YellowFlowers, FinalPoints, HelpFinger)
};

/// The child touches the yellow flowers, and the bee flies to each one to sit and buzz. After three the bee flies off,
/// the flowers change places, and she comes back for three more; after three sets the game is over.
class FirstGameController final : public BeeGame<FirstGameContext> {
public:
    static constexpr int SetSize = 3;
    static constexpr int Sets = 3;

    using BeeGame::BeeGame;

    void OnStart() override;

private:
    void Subscribe() override;
    void Unsubscribe() override;
    void Click();
    void Visit();
    void Reshuffle();
    void AfkCallback();
    void ResetAfk();
    void FadeDiscoveredFlowers();
    Tween MoveBeeToPoint(Vec3 finishPos, float seconds);
    void ChooseNextFlower();

    int _currentFlowerIndex = 0;
    bool _beeIsMoving = false;
    int _inCorrectClickCount = 0;
    std::vector<Collider*> _beeCollider2D;
    std::vector<Renderer*> _discoveredFlowers;
    Renderer* _nextFlowerToPoint = nullptr;
};

} // namespace content::bee
