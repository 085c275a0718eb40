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

    void OnStart() override
    {
        _afkCallback->ResetTimer();
        HearTaps(this, &FirstGameController::Click, &FirstGameController::AfkCallback);
        _nextFlowerToPoint = Feature::Random(_context.YellowFlowers);
    }

private:
    void Click()
    {
        ResetAfk();
        if (_beeIsMoving)
            return;
        if (Collider* flower = ColliderAt(PointerInWorld(), "YellowFlower")) {
            FadeDiscoveredFlowers();
            if (_currentFlowerIndex % SetSize == 0)
                _momAudio->PlayCorrect();
            ++_currentFlowerIndex;
            Node* node = flower->GetNode();
            if (Renderer* picture = node->Attached<Renderer>())
                _discoveredFlowers.push_back(picture);
            _beeIsMoving = true;
            FlyTo(node->Position() + Vec3(0, 1, 0), 1.5f).OnComplete([this] { Visit(); });
            PlayAnimation(_context.MainBee, AnimationBee::Idle_Fly, true);
            _beeCollider2D.push_back(flower);
            flower->SetEnabled(false);
        } else if (_wrongTouches.Count()) {
            PlayActionSound(scenario::ActionSound::WrongAction, true);
        }
    }

    void Visit()
    {
        PlayAnimation(_context.MainBee, AnimationBee::Sit_and_Buzzing, true);
        ResetAfk();
        _waitCallback->WaitForSec(1.5f, [this] {
            ResetAfk();
            _beeIsMoving = false;
            if (_currentFlowerIndex % SetSize != 0) {
                if (Renderer* left = Feature::Some(Feature::Distinct(_context.YellowFlowers, _discoveredFlowers)))
                    _nextFlowerToPoint = left;
                return;
            }
            if (_currentFlowerIndex >= SetSize * Sets)
                return EndScenario();
            FadeDiscoveredFlowers();
            _discoveredFlowers.clear();
            Reshuffle();
        });
    }

    void Reshuffle()
    {
        _beeIsMoving = true;
        PlayAnimation(_context.MainBee, AnimationBee::Idle_Fly, true);
        FlyTo(_context.FinalPoints.at(1)->Position(), 2).OnComplete([this] {
            std::vector<Vec3> places;
            for (const Node* flower : _context.AllFlowers)
                places.push_back(flower->Position());
            Feature::Shuffle(places);
            for (size_t i = 0; i < places.size(); ++i)
                _context.AllFlowers[i]->SetPosition(places[i]);
            for (Renderer* flower : _context.YellowFlowers)
                flower->SetColor(Color::White);
            for (Collider* flower : _beeCollider2D)
                flower->SetEnabled(true);
            _beeCollider2D.clear();
            _context.MainBee->GetNode()->SetPosition(_context.FinalPoints.at(0)->Position());
            FlyTo(_context.FinalPoints.at(2)->Position(), 1).OnComplete([this] { _beeIsMoving = false; });
        });
    }

    void AfkCallback() { PointOut(*_nextFlowerToPoint->GetNode(), 6); }

    void FadeDiscoveredFlowers()
    {
        for (Renderer* flower : _discoveredFlowers)
            TweenFade(flower, 0.6f, 1);
    }

    int _currentFlowerIndex = 0;
    bool _beeIsMoving = false;
    WrongMoves<2> _wrongTouches;
    std::vector<Collider*> _beeCollider2D;
    std::vector<Renderer*> _discoveredFlowers;
    Renderer* _nextFlowerToPoint = nullptr;
};

} // namespace content::bee
