/*
 * Lets drops fall on a ladybug that the child drags along the ground, and counts those that miss.
 * Introduce opens the game in stages: first the rain moves, then touches, hits and further drops
 * are allowed. From then on each frame moves the rain, and CheckRain passes every miss to the
 * counter, which ends in Win. A drop's IsChecked is shared by both outcomes: a counted drop can no
 * longer hit her, and one that has hit her is not counted.
 */
#include "content/weather/rain/save_ladybug_from_rain.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "toolkit/draggable/drop_place.h"

namespace content::rain {

using enum AudioNames;
using templates::Obstacle;

constexpr Vec2 TallestWindow{4, 3};

// With the default of 3 the count starts at 2. The first hit makes it 3, she speaks and it returns
// to 0, so hits 1, 4 and 7 have a voice.
void Ladybug::OnCreate()
{
    AvoidingObject::OnCreate();
    // The first drop of the game already makes her speak.
    _receivedObstacles = _receiveObstaclesToTalk - 1;
}

void Ladybug::StartDrag()
{
    _isWalking = true;
    LoopMoving();
}

void Ladybug::StopDrag()
{
    _isWalking = false;
    LoopMoving();
}

void Ladybug::LoopMoving() const
{
    // The loop follows the flag and not the caller, so the end of a reaction brings back walking
    // or standing, whichever holds then. StartDrag and StopDrag must therefore set the flag first.
    _animator->PlayLooped(NameOf(_isWalking ? AnimationLadybug::Walk : AnimationLadybug::Idle));
}

void Ladybug::MoveTo(Vec2 targetPosition)
{
    if (_isLockedByObstacle)
        return;
    const Vec2 position = GetNode()->Position();
    const Vec2 way = targetPosition - position;
    // Both sides are squared, which saves a root: 0.01 means a distance of 0.1. Without this limit
    // she would flicker from side to side when the finger is almost upon her.
    if (glm::dot(way, way) > _minFlipDistance) {
        // A positive scale faces left.
        const float facing = _animator->SkeletonScale().x;
        // Turning only changes the sign and keeps the size. At scale 1 she faces left, so a target
        // to the right makes it -1. A target straight above or below counts as left.
        if ((way.x > 0 && facing > 0) || (way.x <= 0 && facing <= 0))
            _animator->SetSkeletonScaleX(-facing);
    }
    const float step = MovingSmooth() * Time::Delta();
    const float length = glm::length(way);
    // The last bit is taken whole, so she does not run past the target: with a step of 0.1, a way
    // of 0.05 ends on it and a way of 2 moves her 0.1. It also keeps a way of length zero from
    // being divided by.
    const Vec2 next = length <= step ? targetPosition : position + way / length * step;
    Rb->MovePosition(next);
}

bool Ladybug::CanReceiveObstacle(Obstacle* obstacle)
{
    // A drop already counted as a miss is refused, and so is one that comes while she is still
    // reacting to another. The pointer is tested before it is read.
    return AllowReceivingObstacles() && !_isLockedByObstacle && obstacle && !obstacle->IsChecked;
}

void Ladybug::CollideWithObstacle(Obstacle* obstacle)
{
    AvoidingObject::CollideWithObstacle(obstacle);
    obstacle->SetInteractive(false);
    SetInteractive(false);
    _isLockedByObstacle = true;
    const bool talks = ++_receivedObstacles >= _receiveObstaclesToTalk;
    if (talks)
        _receivedObstacles = 0;
    // The playback is kept so that Recover can take its handlers off again.
    _reaction = &_animator->Play(NameOf(talks ? AnimationLadybug::Start_Fly_Talk : AnimationLadybug::Start_Fly));
    // Whatever comes over the reaction (a touch sets her walking or standing) ends it as well as its own end does.
    _reaction->Completed.Add(this, [this] {
        // Recover comes first: it removes the handlers, so the loop started next cannot set off
        // Interrupted on this reaction.
        Recover();
        LoopMoving();
    });
    // No loop is started here, because the animation that broke in has to go on.
    _reaction->Interrupted.Add(this, [this] { Recover(); });
    if (talks)
        _voiceSource->PlayAlongside(_obstacleReactionSpeech);
    obstacle->DestroyObstacle();
}

void Ladybug::Recover()
{
    // The pointer is cleared as it is taken, so a second call finds no reaction and only unlocks
    // her.
    if (Playback* reaction = std::exchange(_reaction, nullptr)) {
        reaction->Completed.RemoveAll(this);
        reaction->Interrupted.RemoveAll(this);
    }
    _isLockedByObstacle = false;
    SetInteractive(true);
}

void WaterDrop::DestroyObstacle()
{
    // A drop bursts once; a second call must not play the particles again or set a second return.
    if (IsDestroyed())
        return;
    Obstacle::DestroyObstacle();
    IsChecked = true;
    KillTweens(GetNode());
    SetInteractive(false);
    // Only the picture is hidden. The drop itself stays until its particles have played, and then
    // goes back to the pool.
    _renderer->SetEnabled(false);
    _destroyParticle->Play();
    _return = Delay(this, _destroyParticle->Duration(), [this] { ReturnToPool(); });
}

void WaterDrop::ResetPoolItem()
{
    // A return still pending from the last burst is stopped first, or it would send the drop back
    // to the pool in the middle of its next fall.
    _return.Kill();
    Obstacle::ResetPoolItem();
    _renderer->SetEnabled(true);
    _destroyParticle->Stop();
    _destroyParticle->Clear();
    _destroyParticle->SetTime(0);
}

void SaveLadybugFromRain::OnInitialize()
{
    AvoidObstaclesMiniGame::OnInitialize();
    Moves.Needed = _targetAvoidObstacles;
}

void SaveLadybugFromRain::OnStartScenario()
{
    TheLadybug()->SetVoiceSource(SpareSource());
    // Touches stay locked until Introduce has finished; CheckRain waits for the same lock, so
    // nothing is counted before then.
    BaseInput.IsLock = true;
    Speed = _minRainSpeed;
    AvoidingObject->GetNode()->SetPosition(_ladybugStartPoint->Position());
    AvoidObstaclesMiniGame::OnStartScenario();
    Moves.Hide();
    CurrentTaskSound = ClipOf(RAIN_MOM_11);
    StartRoutine(Introduce());
}

Routine SaveLadybugFromRain::Introduce()
{
    co_await Seconds(1);
    const float said = Say(RAIN_MOM_11);
    TweenFade(_arrow, 0.7f, 0.7f);
    _isArrowShown = true;
    co_await Seconds(_tutorialDelay);
    // One drop right above her, and the finger shows the way out from under it.
    const Vec3 above(AvoidingObject->GetNode()->Position().x, _heldObstacleHeight, 0);
    // The drop must exist before FingerHelp, which looks for one above her and shows nothing
    // without it. It hangs still, because OnFrame moves the rain only once _isRainAllowed is set.
    ForceSpawnObstacle(above);
    // The mover sets out every drop from the usual height.
    if (!ActiveObstacles.empty())
        ActiveObstacles.back()->GetNode()->SetPosition(above);
    FingerHelp();
    co_await Seconds(1.5f);
    _isRainAllowed = true;
    Moves.Show();
    // The line began before both waits, so they are taken off its length. A line of 5 seconds with
    // a delay of 1.5 leaves 2; a shorter line than the waits leaves nothing.
    const float left = said - _tutorialDelay - 1.5f;
    if (left > 0)
        co_await Seconds(left);
    BaseInput.IsLock = false;
    AvoidingObject->SetAllowReceivingObstacles(true);
    IsSpawnAllowed = true;
}

void SaveLadybugFromRain::SetSpawnPositions()
{
    const Camera* camera = CommonData->Camera;
    const Vec2 eye = camera->GetNode()->Position();
    // With the camera at height 0, a size of 5 and an offset of 2, drops start at 7 and are done
    // with at -7, both out of view.
    _spawnObstaclesBound = eye.y + camera->Size() + _destroyObstaclesOffset;
    _destroyObstaclesBound = eye.y - camera->Size() - _destroyObstaclesOffset;
    // The first drop waits while the finger shows the way, above the tallest window, where none shows it hanging.
    _heldObstacleHeight =
        eye.y + camera->Size() * Screen::ShownIn(TallestWindow).Height() / Screen::Height() + _destroyObstaclesOffset;
    PointsProvider = std::make_unique<templates::VerticalSpawnPointsProvider>(
        camera, _spawnCellSize, _spawnObstaclesBound, _rightScreenSpawnOffset, _leftScreenSpawnOffset);
    ObstaclesMover = std::make_unique<templates::VerticalObstaclesMover<Obstacle>>(
        Vec2(eye.x, _spawnObstaclesBound), Vec2(eye.x, _destroyObstaclesBound), 3);
}

void SaveLadybugFromRain::SetAvoidingBounds()
{
    const Rect view = CommonData->Camera->ViewBounds();
    const float height = _ladybugStartPoint->Position().y;
    // Equal lower and upper bounds hold her to the ground, so she moves only sideways. A view from
    // -8 to 8 with an offset of 2 lets her go from -6 to 6.
    MinAvoidingBoundY = MaxAvoidingBoundY = height;
    MinAvoidingBoundX = view.Min.x + _ladybugScreenOffset;
    MaxAvoidingBoundX = view.Max.x - _ladybugScreenOffset;
}

Vec3 SaveLadybugFromRain::GetObstacleSpawnPosition(const Name&)
{
    // Every drop falls right above her, in the column nearest to her.
    const float x = AvoidingObject->GetNode()->Position().x;
    const std::vector<Vec3>& columns = PointsProvider->GetAllSpawnPositions();
    // There must be at least one column. With columns at 0, 1.5 and 3, a ladybug at 2 gets the one
    // at 1.5; of two equally near, the earlier in the list is taken.
    return *std::ranges::min_element(columns, {}, [x](const Vec3& column) { return std::abs(column.x - x); });
}

void SaveLadybugFromRain::OnFrame()
{
    BaseInput.Update();
    if (_isRainAllowed) {
        ObstaclesMover->Update();
        SpawnProcess();
    }
    if (BaseInput.IsLock || HasEnded())
        return;
    CheckRain();
    TimeHelpInvoker.Update();
}

void SaveLadybugFromRain::CheckRain()
{
    const float height = AvoidingObject->GetNode()->Position().y;
    for (Obstacle* drop : ActiveObstacles) {
        if (drop->IsChecked || drop->IsDestroyed() || drop->GetNode()->Position().y > height)
            continue;
        // Marked before it is counted, so that the next frame passes it over while it is still
        // falling.
        drop->IsChecked = true;
        OnAvoidObstacleHandler();
        // Two drops that pass in one frame make one win.
        if (HasEnded() || BaseInput.IsLock)
            return;
    }
}

void SaveLadybugFromRain::OnAvoidObstacleHandler()
{
    // Count tells whether the needed number is reached, and the win comes before the praise. With
    // 8 needed and praise at every 4, she is praised after the fourth, and the eighth goes
    // straight to Win. A praise step of 0 turns praise off and avoids a division by zero.
    const bool won = Moves.Count();
    if (won)
        return Win();
    if (_avoidObstaclesToPraise > 0 && Moves.Done % _avoidObstaclesToPraise == 0)
        PlayPraise();
}

void SaveLadybugFromRain::Win()
{
    // Her movement and the drag are ended here, since a finger may still be holding her when the
    // last drop passes.
    AvoidingObject->ResetAutoMovement();
    AvoidingObject->StopDrag();
    IsDragging = false;
    BaseInput.IsLock = true;
    AvoidingObject->SetAllowReceivingObstacles(false);
    IsSpawnAllowed = false;
    // Everything stands still while the mother speaks.
    End({.LastPart = [this](float praise, Action over) {
        StartRoutine(SayingThen(praise, RAIN_MOM_13, std::move(over)));
    }});
}

templates::Obstacle* SaveLadybugFromRain::GetHelpedObstacle()
{
    const float height = AvoidingObject->GetNode()->Position().y;
    Obstacle* helped = nullptr;
    for (Obstacle* drop : ObstaclesMover->GetMovedObjects()) {
        const Vec2 at = drop->GetNode()->Position();
        // Of the drops still above her the leftmost is chosen; if all have passed, the result is
        // null and FingerHelp shows nothing.
        if (at.y > height && (!helped || at.x < helped->GetNode()->Position().x))
            helped = drop;
    }
    return helped;
}

void SaveLadybugFromRain::FingerHelp()
{
    const Obstacle* drop = GetHelpedObstacle();
    if (!drop)
        return;
    const Vec2 at = AvoidingObject->GetNode()->Position();
    const float offset = FingerHelperOffset();
    const bool toTheRight = drop->GetNode()->Position().x > at.x || at.x - offset < MinAvoidingBoundX;
    const Vec2 target(toTheRight ? at.x + offset : at.x - offset, at.y);
    const Vec2 way = target - at;
    // She stands on her feet: the finger takes her by the middle of her picture, and leads her along the ground.
    const Node& ladybug = *AvoidingObject->GetNode();
    const toolkit::Silhouette seen(ladybug);
    // The same lift is added to both ends of the stroke, which keeps it level with the ground. If
    // her picture has no silhouette, her own position stands in for its centre.
    const Vec2 lift = toolkit::OnItsPicture(ladybug, seen.IsEmpty() ? at : seen.Bounds().Center()) - at;
    CommonData->Finger->ShowStroke({at + lift, target + lift}, glm::dot(way, way) / _fingerSpeed, {}, {.Delay = 0.5f});
}

void SaveLadybugFromRain::ResetHelpers()
{
    // The arrow shows only until the first touch.
    if (std::exchange(_isArrowShown, false))
        TweenFade(_arrow, 0, 0.7f);
    // Runs on every call, whether or not the arrow was still showing.
    AvoidObstaclesRules::ResetHelpers();
}

REGISTER_TYPE(Ladybug);
REGISTER_TYPE(WaterDrop);
REGISTER_TYPE(SaveLadybugFromRain);

} // namespace content::rain
