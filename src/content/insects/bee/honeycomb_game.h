#pragma once

#include "content/insects/bee/audio_names.h"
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

    void OnStart() override
    {
        _afkCallback->ResetTimer();
        HearTaps(this, &SecondGameController::Click, &SecondGameController::AfkCallback);
        _nextCellToPoint = Feature::Random(_context.EmptyCells);
    }

private:
    void Click()
    {
        ResetAfk();
        if (_beeIsMoving)
            return;
        if (Collider* cell = ColliderAt(PointerInWorld(), "HoneyTargetComb")) {
            ++_currentIndex;
            _beeIsMoving = true;
            Node* node = cell->GetNode();
            _discoveredCells.push_back(node);
            if (_currentIndex % Cells == 0)
                _momAudio->PlayCorrect();
            FlyTo(node->Position() + Vec3(-0.5f, -0.5f, 0), 1.5f).OnComplete([this, node] { Fill(node); });
            cell->SetEnabled(false);
            PlayAnimation(_context.MainBee, AnimationBee::Idle_Fly, true);
        } else {
            WrongMove();
        }
    }

    void Fill(Node* cell)
    {
        PlayAnimation(_context.MainBee, AnimationBee::Drop_hohey, true);
        const auto picture = std::ranges::find(_context.AllHoneyTargetComb, cell, &Renderer::GetNode);
        if (picture != _context.AllHoneyTargetComb.end())
            TweenFade(*picture, 0, 1.5f);
        _momAudio->PlayGameSound(EnumMomAudioType::CountHoneyComb, _currentIndex, {});
        ResetAfk();
        _waitCallback->WaitForSec(1.5f, [this] {
            ResetAfk();
            PlayAnimation(_context.MainBee, AnimationBee::Idle_Fly, true);
            TweenMove(_context.MainBee->GetNode(), _context.FinalPoints.at(1)->Position(), 1.5f).OnComplete([this] {
                _context.MainBee->GetNode()->SetPosition(_context.FinalPoints.at(0)->Position());
                _beeIsMoving = false;
                PlayAnimation(_context.MainBee, AnimationBee::Sit_on_Flower, true);
                if (_currentIndex >= Cells)
                    return EndScenario();
                if (Node* left = Feature::Some(Feature::Distinct(_context.EmptyCells, _discoveredCells)))
                    _nextCellToPoint = left;
            });
        });
    }

    void AfkCallback()
    {
        if (IsAtRung(_afkCallback->AfkTimer(), 7))
            Say(AudioNames::BEE_MOM_12_1);
        PointOut(*_nextCellToPoint, 9);
    }

    int _currentIndex = 0;
    bool _beeIsMoving = false;
    std::vector<Node*> _discoveredCells;
    Node* _nextCellToPoint = nullptr;
};

} // namespace content::bee
