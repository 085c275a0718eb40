/*
 * Has the bee fill the honeycomb cells that the child touches, one at a time, until `Cells` of
 * them are done. A click flies her to the cell, `Fill` fades its picture and plays the sound for
 * the count so far, and she then flies out and reappears at her starting point. `_beeIsMoving`
 * blocks further hits from the touch until that return, so one cell is in progress at a time.
 */
#include "content/insects/bee/honeycomb_game.h"

#include "content/insects/bee/audio_names.h"
namespace content::bee {

void SecondGameController::OnStart()
{
    _afkCallback->ResetTimer();
    Subscribe();
    const auto& cells = _context.EmptyCells;
    _nextCellToPoint = cells.at(static_cast<size_t>(Random::Range(0, static_cast<int>(cells.size()))));
}

void SecondGameController::Subscribe()
{
    _clickAction->OnClick().Add(this, &SecondGameController::Click);
    _afkCallback->OnSecPass().Add(this, &SecondGameController::AfkCallback);
}

void SecondGameController::Unsubscribe()
{
    _clickAction->OnClick().Remove(this, &SecondGameController::Click);
    _afkCallback->OnSecPass().Remove(this, &SecondGameController::AfkCallback);
}

void SecondGameController::Click()
{
    ResetAfk();
    if (_beeIsMoving)
        return;
    if (Collider* cell = ColliderAt(PointerInWorld(), "HoneyTargetComb")) {
        // Goes up at the touch, before the flight, so `Fill` already plays the sound for this
        // cell's number.
        ++_currentIndex;
        _beeIsMoving = true;
        Node* node = cell->GetNode();
        _discoveredCells.push_back(node);
        if (_currentIndex % Cells == 0)
            _momAudio->PlayCorrect();
        Node* bee = _context.MainBee->GetNode();
        const Vec3 target = node->Position() + Vec3(-0.5f, -0.5f, 0);
        Face(bee, target);
        TweenMove(bee, target, 1.5f).OnComplete([this, node] { Fill(node); });
        // Nothing here enables it again, so a cell counts once in the game.
        cell->SetEnabled(false);
        PlayAnimation(_context.MainBee, AnimationBee::Idle_Fly, true);
    } else {
        ++_inCorrectClickCount;
    }
    if (_inCorrectClickCount >= 4) {
        // A hit leaves the count of misses alone, so the four may be spread over several cells.
        _inCorrectClickCount = 0;
        _momAudio->PlayInCorrect();
    }
}

void SecondGameController::Fill(Node* cell)
{
    PlayAnimation(_context.MainBee, AnimationBee::Drop_hohey, true);
    // A cell with no picture in the list gives null: nothing fades, but the round goes on as
    // usual.
    if (Renderer* picture = GetRendererByObject(cell))
        TweenFade(picture, 0, 1.5f);
    _momAudio->PlayGameSound(EnumMomAudioType::CountHoneyComb, _currentIndex, {});
    // Flight, wait and way out take 1.5 s each with a reset between them, which keeps the idle
    // count below the first hint at 4 s while she works.
    ResetAfk();
    _waitCallback->WaitForSec(1.5f, [this] {
        ResetAfk();
        PlayAnimation(_context.MainBee, AnimationBee::Idle_Fly, true);
        Node* bee = _context.MainBee->GetNode();
        TweenMove(bee, _context.FinalPoints.at(1)->Position(), 1.5f).OnComplete([this, bee] {
            bee->SetPosition(_context.FinalPoints.at(0)->Position());
            _beeIsMoving = false;
            PlayAnimation(_context.MainBee, AnimationBee::Sit_on_Flower, true);
            // Tested only once she is back, so the last cell also gets its full flight before the
            // game ends.
            if (_currentIndex < Cells)
                ChooseNextCell();
            else
                EndScenario();
        });
    });
}

Renderer* SecondGameController::GetRendererByObject(const Node* target) const
{
    for (Renderer* picture : _context.AllHoneyTargetComb) {
        if (picture->GetNode() == target)
            return picture;
    }
    return nullptr;
}

void SecondGameController::ChooseNextCell()
{
    std::vector<Node*> left;
    for (Node* cell : _context.EmptyCells) {
        if (std::ranges::find(_discoveredCells, cell) == _discoveredCells.end())
            left.push_back(cell);
    }
    // With no cell left the old choice stays, so the pointer that the idle callback reads is not
    // emptied.
    if (!left.empty())
        _nextCellToPoint = left[static_cast<size_t>(Random::Range(0, static_cast<int>(left.size())))];
}

void SecondGameController::AfkCallback()
{
    const float time = _afkCallback->AfkTimer();
    const Vec2 cell = Vec2(_nextCellToPoint->Position());
    if (IsAtRung(time, 4)) {
        PlayHighlightParticlesAtPoint(cell);
    } else if (IsAtRung(time, 7)) {
        Say(AudioNames::BEE_MOM_12_1);
    } else if (IsAtRung(time, 9)) {
        // Only this last rung restarts the count, so glow, voice and finger follow one another in
        // each idle round.
        _afkCallback->ResetTimer();
        minigame::Finger* finger = _context.HelpFinger;
        finger->InitInPoint(cell).OnComplete([finger] {
            finger->TapAnimation();
            finger->Hide().SetDelay(2);
        });
    }
}

void SecondGameController::ResetAfk()
{
    _context.HelpFinger->Hide();
    _afkCallback->ResetTimer();
}

} // namespace content::bee
