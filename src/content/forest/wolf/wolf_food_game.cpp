/*
 * Turns a pull back from the food into a dotted arc, and the release into a thrown bone. OnDrag
 * sets _dist through LayOutArc, Evaluate shapes the curve from it, and Aim sets the cub's
 * animation; OnFingerUp reads that animation to choose between GameOver, the hit, and Misthrow.
 * Both throws follow the way points of the last arc laid out. Turns wait in GameSteps:
 * OnStartScenario reads the front one and ToNextStep drops it once the throw is done.
 */
#include "content/forest/wolf/wolf_food_game.h"

#include "engine/tween/tweens.h"
#include "scenario/companion/tap_reactions.h"

#include <numbers>

namespace content::wolf {

REGISTER_TYPE(WolfFoodGame);

namespace {

constexpr Color Clear{1, 1, 1, 0};
constexpr Color Opaque{1, 1, 1, 1};

} // namespace

// Has to run before a part is taken, since _pool is empty until the emplace here. The origin is
// switched off, so Take switches each part on and makes it opaque.
void LinePartPool::SetOrigin(SpriteRenderer* part)
{
    part->GetNode()->SetActive(false);
    _pool.emplace(part);
    _pool->Root = part->GetNode()->Parent();
}

SpriteRenderer* LinePartPool::Take()
{
    SpriteRenderer* part = _pool->Get();
    part->GetNode()->SetActive(true);
    part->SetColor(Opaque);
    return part;
}

SpriteRenderer* LinePartPool::GetPart(int)
{
    if (_inUse.empty())
        _inUse.push_back(Take());
    return _inUse.front();
}

const std::vector<SpriteRenderer*>& LinePartPool::GetParts(int, int partsCount)
{
    // A negative count is treated as zero. The list is then grown or shrunk to fit: with 9 in use
    // and 7 asked for, the two at the front go back to the pool.
    const auto count = static_cast<size_t>(std::max(partsCount, 0));
    while (_inUse.size() < count)
        _inUse.push_back(Take());
    while (_inUse.size() > count) {
        _pool->Release(_inUse.front());
        _inUse.erase(_inUse.begin());
    }
    return _inUse;
}

void LinePartPool::ReturnAll()
{
    for (SpriteRenderer* part : std::exchange(_inUse, {}))
        _pool->Release(part);
}

Vec2 WolfFoodGame::Evaluate(float value) const
{
    // x runs evenly from the food to _dist beyond it while y follows half a sine wave: at 0.5 the
    // point is ArcHeight above the food, and at 1 it is level with the food again.
    const Vec2 food = _food->Position();
    return {food.x + _dist * value, food.y + std::sin(value * std::numbers::pi_v<float>) * ArcHeight};
}

void WolfFoodGame::OnCreate()
{
    _linePartPool.SetOrigin(_linePart);
    BaseInput.OnDrag.Add(this, &WolfFoodGame::OnDrag);
    BaseInput.OnFingerUp.Add(this, &WolfFoodGame::OnFingerUp);
    BaseInput.OnFingerDown.Add(this, &WolfFoodGame::OnFingerDown);
    SteppedMiniGame::OnCreate();

    MisTapHelpInvoker.ActionRegistration(2, [this] { PlayActionSound(ActionSound::WrongAction); });
    MisTapHelpInvoker.ActionRegistration(4, [this] { RepeatQuest(); });
    TimeHelpInvoker.ActionRegistration(5, [this] { WolfSad(); });
    TimeHelpInvoker.ActionRegistration(7, [this] { RepeatQuest(); });
    TimeHelpInvoker.ActionRegistration(
        8, [this] { engine::PunchScale(_food, Vec3(1), 0.3f, {.Vibrato = 3, .Elasticity = 1}); });
    TimeHelpInvoker.ActionRegistration(10, [this] { FingerHelp(); });
    // Killing the sequence also hides the helping finger, through the OnKill set in FingerHelp, so
    // a touch ends the demonstration.
    TimeHelpInvoker.OnReset.Add(this, [this] { _sequence.Kill(); });
}

void WolfFoodGame::OnInitialize()
{
    if (!Data.Wolfing || !Data.Quest)
        throw std::invalid_argument("a turn of the food game needs its cub and the cub's request");
    GameSteps.push_back(Data);
}

void WolfFoodGame::OnStartScenario()
{
    _isThrowing = false;
    Data = CurrentStep();
}

void WolfFoodGame::OnFrame()
{
    TimeHelpInvoker.Update();
    BaseInput.Update();
}

void WolfFoodGame::OnFingerDown(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    if (auto* clicked = hit.Get<IClickedObject>(); clicked && hit.Hit3D) {
        clicked->OnClick(this, AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent());
        return;
    }
    if (hit.Hit2D.GetNode() != _food)
        return MisTapHelpInvoker.MisTap();
    _boneClick.OnClick(_food);
    MisTapHelpInvoker.Reset();
}

void WolfFoodGame::OnDrag(const FingerHit& hit)
{
    if (hit.Point().x > _food->Position().x)
        return;
    TimeHelpInvoker.Reset();
    MisTapHelpInvoker.Reset();
    LayOutArc(hit.Point().x);
    Aim();
}

void WolfFoodGame::LayOutArc(float fingerX)
{
    // With the header's constants, a pull of 1 unit gives 1 * 4 + 7 = 11, and from 2.5 units on
    // the arc stays at 17. _dist is set before Initialize because Evaluate reads it.
    _dist = std::clamp((_food->Position().x - fingerX) * ArcPerUnitPulled + ShortestArc, ShortestArc, LongestArc);
    _lineHelper.Initialize(_linePartPool, *this, 1 / _dist);
}

void WolfFoodGame::Aim() const
{
    // The animation doubles as the aiming state that OnFingerUp tests. A cub 10 units from the
    // food stands for a _dist between 8.5 and 11.5, a pull of 0.375 to 1.125. Checking stands
    // first keeps a drag from restarting a loop that already plays.
    SkeletonRenderer* cub = Data.Wolfing;
    const float miss = std::abs(cub->GetNode()->Position().x - _food->Position().x - _dist);
    const bool stands = cub->CurrentAnimation() == NameOf(AnimationWolfing::Stand);
    if (miss < AimTolerance && !stands)
        LoopAnimation(cub, AnimationWolfing::Stand);
    else if (miss > AimTolerance && stands)
        LoopAnimation(cub, AnimationWolfing::Idle);
}

void WolfFoodGame::OnFingerUp(const FingerHit& hit)
{
    _linePartPool.ReturnAll();
    if (Data.Wolfing->CurrentAnimation() == NameOf(AnimationWolfing::Stand))
        return GameOver();
    // A release level with the food or to its right is no throw, so it costs no wrong answer.
    if (hit.Point().x >= _food->Position().x)
        return;
    Misthrow();
}

void WolfFoodGame::Misthrow()
{
    _bone->GetNode()->SetPosition(_food->Position());
    _bone->SetColor(Opaque);
    // Counted over the whole episode, by the scene's ladder of wrong answers.
    WrongAnswer();
    PlayAnimationOnce(Data.Wolfing, AnimationWolfing::Sad, NameOf(AnimationWolfing::Idle));
    // The wrong answer counts whatever the path; the flight itself needs at least five points.
    constexpr size_t shortestFlight = 4;
    if (const std::vector<Vec3> path = FlightPath(); path.size() > shortestFlight) {
        SpriteRenderer* bone = _bone;
        TweenPath(bone, path, FlightSeconds).SetEase(Ease::Linear).OnComplete([bone] { bone->SetColor(Clear); });
    }
}

std::vector<Vec3> WolfFoodGame::FlightPath() const
{
    const float cubY = Data.Wolfing->GetNode()->Position().y;
    std::vector<Vec3> path;
    for (const Vec3& point : _lineHelper.WayPoints()) {
        // Points level with the cub or below it are dropped, so the bone's flight ends at about
        // the cub's height.
        if (point.y > cubY)
            path.push_back(point);
    }
    return path;
}

void WolfFoodGame::GameOver()
{
    // A turn is thrown once: neither a second release nor a pause and resume during the flight throws again.
    if (std::exchange(_isThrowing, true))
        return;
    _sequence.Kill();
    // Cleared by hand because RepeatQuest otherwise relies on the request's end callback, and the
    // request is cut short below. A flag left set would block the hint in the next turn.
    _startRepeatQuest = false;
    EndPlay();
    // The cub's request stops here, so that its closing idle cannot replace the eating that follows.
    Data.Quest->TerminateScenario();
    if (AudioSource* voice = VoiceSource())
        voice->Stop();

    _bone->GetNode()->SetPosition(_food->Position());
    _bone->SetColor(Opaque);
    const std::vector<Vec3> path = FlightPath();
    // Without an arc to fly along, the turn ends without the flight.
    if (path.empty())
        return FinishTurn();
    TweenPath(_bone, path, FlightSeconds).SetEase(Ease::Linear).OnComplete([this] { FinishTurn(); });
}

void WolfFoodGame::FinishTurn()
{
    _bone->SetColor(Clear);
    ToNextStep();
    MiniGameBase::GameOver();
}

void WolfFoodGame::ToNextStep()
{
    if (!GameSteps.empty())
        GameSteps.pop_front();
    TimeHelpInvoker.Reset();
}

void WolfFoodGame::RepeatQuest()
{
    if (std::exchange(_startRepeatQuest, true))
        return;
    Data.Quest->StartScenario([this] { _startRepeatQuest = false; });
    MisTapHelpInvoker.Reset();
}

void WolfFoodGame::WolfSad() const
{
    PlayAnimationOnce(Data.Wolfing, AnimationWolfing::Sad, NameOf(AnimationWolfing::Idle));
}

void WolfFoodGame::FingerHelp()
{
    _sequence.Kill();
    Finger* finger = CommonData->Finger;
    const Vec3 food = _food->Position();
    finger->InitInPoint(food);
    const Vec3 pulled = food + Vec3(-2, -1, 0);
    // Loops until killed. The finger moves 2 units left, so the arc grows to 2 * 4 + 7 = 15. Aim
    // is not called, so the cub does not stand up for the demonstration.
    _sequence = Sequence(this)
                    .Append(TweenMove(finger, pulled, 1)
                                .OnStart([finger] { finger->TapAnimation(); })
                                .OnUpdate([this, finger] { LayOutArc(finger->GetNode()->Position().x); })
                                .OnComplete([this, finger] {
                                    _linePartPool.ReturnAll();
                                    finger->UnTapAnimation();
                                }))
                    .Append(TweenMove(finger, food, 0.3f).SetDelay(1));
    _sequence.SetLoops(Endless).OnKill([finger] { finger->Hide(); });
}

} // namespace content::wolf
