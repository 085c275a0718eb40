/*
 * Sends the bee to each yellow flower touched, in sets of three, and ends the game after the last
 * set. A click starts a flight, its end calls `Visit`, and after a short wait the game picks the
 * next flower to hint at, ends, or changes the flowers' places. `_beeIsMoving` is up while she is
 * busy, and clicks then do no more than restart the idle count and hide the finger.
 */
#include "content/insects/bee/flowers_game.h"

namespace content::bee {

void FirstGameController::OnStart()
{
    _afkCallback->ResetTimer();
    Subscribe();
    const auto& flowers = _context.YellowFlowers;
    // The list must hold at least one flower, as the idle callback uses this pointer without a
    // test.
    _nextFlowerToPoint = flowers.at(static_cast<size_t>(Random::Range(0, static_cast<int>(flowers.size()))));
}

void FirstGameController::Subscribe()
{
    _clickAction->OnClick().Add(this, &FirstGameController::Click);
    _afkCallback->OnSecPass().Add(this, &FirstGameController::AfkCallback);
}

void FirstGameController::Unsubscribe()
{
    _clickAction->OnClick().Remove(this, &FirstGameController::Click);
    _afkCallback->OnSecPass().Remove(this, &FirstGameController::AfkCallback);
}

void FirstGameController::Click()
{
    ResetAfk();
    if (_beeIsMoving)
        return;
    if (Collider* flower = ColliderAt(PointerInWorld(), "YellowFlower")) {
        // Runs before the new flower joins the list, so that one keeps its full colour while the
        // bee visits it and fades at the next hit or at the end of the set.
        FadeDiscoveredFlowers();
        // Read before the count goes up, so the praise falls on the first flower of a set, at
        // counts 0, 3 and 6.
        if (_currentFlowerIndex % SetSize == 0)
            _momAudio->PlayCorrect();
        ++_currentFlowerIndex;
        Node* node = flower->GetNode();
        if (Renderer* picture = node->Attached<Renderer>())
            _discoveredFlowers.push_back(picture);
        _beeIsMoving = true;
        Node* bee = _context.MainBee->GetNode();
        const Vec3 above = node->Position() + Vec3(0, 1, 0);
        Face(bee, above);
        TweenMove(bee, above, 1.5f).OnComplete([this] { Visit(); });
        PlayAnimation(_context.MainBee, AnimationBee::Idle_Fly, true);
        _beeCollider2D.push_back(flower);
        // A flower can't be found twice in one set; `_beeCollider2D` remembers it for `Reshuffle`
        // to enable again.
        flower->SetEnabled(false);
    } else {
        ++_inCorrectClickCount;
    }
    if (_inCorrectClickCount >= 2) {
        _inCorrectClickCount = 0;
        PlayActionSound(scenario::ActionSound::WrongAction, true);
    }
}

void FirstGameController::Visit()
{
    PlayAnimation(_context.MainBee, AnimationBee::Sit_and_Buzzing, true);
    ResetAfk();
    _waitCallback->WaitForSec(1.5f, [this] {
        ResetAfk();
        _beeIsMoving = false;
        // The count already includes this flower: 1 and 2 go on within the set, 3 and 6 lead to a
        // reshuffle, and 9 ends the game.
        if (_currentFlowerIndex % SetSize != 0)
            return ChooseNextFlower();
        if (_currentFlowerIndex >= SetSize * Sets)
            return EndScenario();
        FadeDiscoveredFlowers();
        _discoveredFlowers.clear();
        Reshuffle();
    });
}

void FirstGameController::ChooseNextFlower()
{
    std::vector<Renderer*> left;
    for (Renderer* flower : _context.YellowFlowers) {
        if (std::ranges::find(_discoveredFlowers, flower) == _discoveredFlowers.end())
            left.push_back(flower);
    }
    if (!left.empty())
        _nextFlowerToPoint = left[static_cast<size_t>(Random::Range(0, static_cast<int>(left.size())))];
}

void FirstGameController::Reshuffle()
{
    // Raised again because `Visit` has just lowered it; clicks stay blocked until she is back at
    // her waiting place.
    _beeIsMoving = true;
    PlayAnimation(_context.MainBee, AnimationBee::Idle_Fly, true);
    MoveBeeToPoint(_context.FinalPoints.at(1)->Position(), 2).OnComplete([this] {
        ShufflePlaces(_context.AllFlowers);
        // Undoes the fades. Those last 1 s and the flight out 2 s, so none is still running to
        // overwrite the white.
        for (Renderer* flower : _context.YellowFlowers)
            flower->SetColor(Color::White);
        for (Collider* flower : _beeCollider2D)
            flower->SetEnabled(true);
        _beeCollider2D.clear();
        // The jump comes before the flight in, which starts from her position and turns her by it.
        _context.MainBee->GetNode()->SetPosition(_context.FinalPoints.at(0)->Position());
        MoveBeeToPoint(_context.FinalPoints.at(2)->Position(), 1).OnComplete([this] { _beeIsMoving = false; });
    });
}

Tween FirstGameController::MoveBeeToPoint(Vec3 finishPos, float seconds)
{
    Node* bee = _context.MainBee->GetNode();
    Face(bee, finishPos);
    return TweenMove(bee, finishPos, seconds);
}

void FirstGameController::FadeDiscoveredFlowers()
{
    for (Renderer* flower : _discoveredFlowers)
        TweenFade(flower, 0.6f, 1);
}

void FirstGameController::AfkCallback()
{
    const float time = _afkCallback->AfkTimer();
    const Vec2 flower = Vec2(_nextFlowerToPoint->GetNode()->Position());
    if (IsAtRung(time, 4)) {
        PlayHighlightParticlesAtPoint(flower);
    } else if (IsAtRung(time, 6)) {
        // The count restarts here, so an idle child sees the glow again 4 s later, then the
        // finger.
        _afkCallback->ResetTimer();
        minigame::Finger* finger = _context.HelpFinger;
        finger->InitInPoint(flower).OnComplete([finger] {
            finger->TapAnimation();
            finger->Hide().SetDelay(2);
        });
    }
}

void FirstGameController::ResetAfk()
{
    _context.HelpFinger->Hide();
    _afkCallback->ResetTimer();
}

} // namespace content::bee
