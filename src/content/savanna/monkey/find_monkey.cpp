/*
 * Runs a search for monkeys in a jungle that scrolls past a still view. Monkeys from a fixed pool
 * are seated on points of the parallax parts, and each find is counted aloud until the counting
 * sounds run out. A find speeds the jungle up and a miss slows it down, except that the first find
 * ends a tutorial, during which three layers are held, and the last one starts the ending. A tap
 * on a hidden monkey locks input until its number has been spoken and dealt with, which keeps the
 * count and the sounds in step.
 */
#include "content/savanna/monkey/find_monkey.h"

#include "engine/input/input.h"
#include "foundation/dev_log.h"
#include "foundation/feature.h"
#include "scenario/companion/controller_override.h"
#include "scenario/companion/skeleton_extensions.h"
#include "scenario/steps/flow_steps.h"

namespace content::monkey {

REGISTER_TYPE(HidingMonkey);
REGISTER_TYPE(FindMonkeyParallaxLayerPart);
REGISTER_TYPE(FindMonkey);

using foundation::Feature;
using scenario::SpineExtensions;

// The other methods use both parts without a check, so the node must carry a skeleton and a box
// collider.
void HidingMonkey::OnCreate()
{
    _animator = Attached<SkeletonRenderer>();
    _collider = Attached<HitBox2D>();
}

void HidingMonkey::SitToPoint(Node* point)
{
    _collider->SetOffset(_colliderOffset);
    _collider->SetSize(_colliderSize);
    _collider->SetEnabled(true);
    _animator->SetSortingOrder(-1);
    _sittingPoint = point;
    GetNode()->SetLocalScale(SittingScale);
    // Keeping the world pose rewrites the local position and scale, so the reset has to come after
    // this: it puts the monkey right on the point, at the sitting scale.
    GetNode()->SetParent(point, Keep::WorldPose);
    ResetToSitPose();
}

void HidingMonkey::ResetToSitPose()
{
    // Appear hangs its delay on this object and its move on the node. Both are stopped first, or a
    // jump still under way would pull the monkey off its point and bring its shadow back.
    KillTweens(this);
    KillTweens(GetNode());
    SpineExtensions::SetShadowVisibility(_animator, false);
    // MovePart passes over monkeys without this flag, so setting it lets this one be missed again.
    WasGenerated = true;
    IsFound = false;
    GetNode()->SetLocalPosition(Vec3(0));
    GetNode()->SetLocalScale(SittingScale);
    _animator->PlayLooped(AnimationMonkey::Sit);
}

void HidingMonkey::Appear(Name dance, Action onComplete)
{
    // Set before the jump begins, so a tap during the jump already counts as one on a found
    // monkey, and scrolling away is no miss.
    IsFound = true;
    _animator->Play(AnimationMonkey::Jump_Down);
    // Queued behind the jump, so the dance starts when the jump animation ends. The node itself
    // moves down on its own timer, and the shadow shows once it has landed.
    _animator->Queue(dance, {.Loop = true});
    Delay(this, JumpDownAfterSeconds, [this, onComplete = std::move(onComplete)] {
        TweenLocalMoveY(GetNode(), JumpDownY, JumpDownSeconds).OnComplete([this, onComplete] {
            SpineExtensions::SetShadowVisibility(_animator, true);
            if (onComplete)
                onComplete();
        });
    });
}

void HidingMonkey::Pulse(float value, float seconds)
{
    _collider->SetEnabled(false);
    PunchScale(GetNode(), Vec3(value), seconds, {.Vibrato = 4, .Elasticity = 1}).OnComplete([this] {
        _collider->SetEnabled(true);
    });
}

void FindMonkeyParallaxLayerPart::AddMonkeyToPart(HidingMonkey* monkey, Node* point)
{
    monkey->SitToPoint(point);
    _monkeysOnPart.push_back(monkey);
}

void FindMonkeyParallaxLayerPart::MovePart(Vec3 cameraPosition, Vec3 scrollDelta, float viewZone)
{
    // The base moves the part first, so the test below uses this frame's positions.
    ParallaxLayerPart::MovePart(cameraPosition, scrollDelta, viewZone);
    for (HidingMonkey* monkey : _monkeysOnPart) {
        // The limit lies to the left of the camera by both distances together. With the camera at
        // 0, an offset of 2 and a zone of 10, a monkey at -13 has gone by, while one at -12 or -11
        // has not.
        if (!monkey->WasGenerated ||
            monkey->GetNode()->Position().x >= cameraPosition.x - (MonkeyResetScreenOffset + viewZone))
            continue;
        if (!monkey->IsFound)
            OnMonkeyMissed.Raise();
        monkey->StopSearch();
    }
}

void FindMonkeyParallaxLayerPart::ResetPart()
{
    // Found monkeys are hidden again too, so one monkey can be found and counted more than once in
    // a game.
    for (HidingMonkey* monkey : _monkeysOnPart)
        monkey->ResetToSitPose();
}

void FindMonkey::OnInitialize()
{
    // The count shows once the first monkey has been found and Tumo has said so.
    Moves.ShowsLater = true;
    // There is one sound for each number, so the length of this list decides how many finds win
    // the game.
    Moves.Needed = static_cast<int>(_counterSounds.size());
    BlockJunglesParallaxBlock(true);
    // Speed is kept as a negative x, which carries the jungle to the left; ChangeSpeed relies on
    // this sign.
    _currentMovingSpeed = {-_minMovingSpeed, 0, 0};
    SetTutorialSettings();
    FillLayerPartByMonkeys();
    // The number of dances goes with the bounds given to Random::Range in OnMonkeyCounted; change
    // them together.
    _randomDances = {AnimationMonkey::Dance_1, AnimationMonkey::Dance_2, AnimationMonkey::Dance_3,
                     AnimationMonkey::Dance_4, AnimationMonkey::Dance_5};
}

void FindMonkey::OnInitializeHelpers()
{
    NameHint("TapOnTumo", [this] { TapOnTumo(); });
}

void FindMonkey::SetTutorialSettings()
{
    // These same three fields are replaced by SetSearchSettings after the first find, and the
    // later task and taps on Tumo follow them.
    CurrentTaskSound = ClipOf(AudioNames::MOM_4);
    _onTumoTapAnimation = AnimationTumo::Idle_Listen;
    _tumoIdleSearchAnimation = AnimationTumo::Idle_Look_Top;
}

void FindMonkey::SetSearchSettings()
{
    CurrentTaskSound = ClipOf(AudioNames::MOM_6);
    _onTumoTapAnimation = AnimationTumo::Walk_Show_Tail;
    _tumoIdleSearchAnimation = AnimationTumo::Walk_Look;
}

void FindMonkey::FillLayerPartByMonkeys()
{
    // Runs on across the parts, so no monkey is seated twice. If the pool is too small, each point
    // left over logs an error and stays empty. The test against 3 comes before the increase and so
    // covers four monkeys, 0 to 3.
    size_t next = 0;
    for (FindMonkeyParallaxLayerPart* part : _monkeysParallaxLayerParts) {
        for (Node* point : part->MonkeyPoints()) {
            if (next >= _hiddenMonkeysPool.size()) {
                foundation::DevLog::Error("Monkeys in pool are not enough for filling parts");
                continue;
            }
            HidingMonkey* monkey = _hiddenMonkeysPool[next];
            part->AddMonkeyToPart(monkey, point);
            // The first ones are in view, or close to it, from the start: they are not missed on their first pass.
            if (next <= 3)
                monkey->StopSearch();
            ++next;
        }
    }
}

void FindMonkey::BlockJunglesParallaxBlock(bool blockState) const
{
    // Acts on layers 0, 1 and 2 only; any others keep their state.
    for (int layer = 0; layer < 3; ++layer)
        _parallax->SetParallaxLayerBlock(layer, blockState);
}

void FindMonkey::OnStartScenario()
{
    const Camera* camera = CommonData->Camera;
    const float halfWidth = camera->ViewSize().x / 2;
    const float cameraX = camera->GetNode()->Position().x;
    // Taken once, at the start, as it is the jungle that moves. With the camera at 0 and a view 20
    // wide, the bounds are -10 and 10.
    _leftCameraBound = cameraX - halfWidth;
    _rightCameraBound = cameraX + halfWidth;
    _parallax->SetCameraSettings(camera);
    ListenTo(&FindMonkey::OnFingerDown);
    // One subscription for each part, in the order of the parts; GameOver pairs them up again by
    // index.
    for (FindMonkeyParallaxLayerPart* part : _monkeysParallaxLayerParts)
        _missedSubscriptions.push_back(part->OnMonkeyMissed.Add(this, [this] { MonkeyMissedHandler(); }));
    BaseInput.IsLock = true;
    PlayTaskSound(true, [this] { BaseInput.IsLock = false; });
}

void FindMonkey::OnFrame()
{
    const bool takesTouches = ReadTouches();
    // The jungle goes on by after the last find too, until the view is clear for the ending.
    _parallax->MoveParallax(_currentMovingSpeed);
    // The time that leads to a hint does not run while touches are not taken.
    if (takesTouches)
        TimeHelpInvoker.Update();
}

void FindMonkey::OnFingerDown(const FingerHit& hit)
{
    // A tap while locked or over the interface is dropped whole: it is no mistake and does not put
    // off the next hint.
    if (BaseInput.IsLock || Input::IsPointerOverUi())
        return;
    TimeHelpInvoker.Reset();
    Node* tapped = hit.Hit2D.GetNode();
    if (tapped) {
        if (auto* monkey = tapped->Attached<HidingMonkey>())
            return TapOnMonkey(hit.Point(), monkey);
        // While Tumo is still answering a tap, another one on him goes on to the default click and
        // then counts as a mistake, like a tap on anything else in the scene.
        if (tapped == Data.Tumo->GetNode() && !_isTumoTouched)
            return TapOnTumo();
        ClickWithDefault(tapped, this);
    }
    MisTap();
}

void FindMonkey::TapOnTumo()
{
    _isTumoTouched = true;
    scenario::SequenceScenarioData run;
    run.Append(scenario::CustomScenario::Immediate([this] { PlayAnimationOnce(Data.Tumo, _onTumoTapAnimation); }));
    run.Append(Make<scenario::WaitScenario>(scenario::WaitScenarioData{TumoTapSeconds}));
    // The animation is read when this step runs, so if the search settings came in during the
    // wait, Tumo goes over to the new one.
    run.Append(scenario::CustomScenario::Immediate([this] { LoopAnimation(Data.Tumo, _tumoIdleSearchAnimation); }));
    Make<scenario::SequenceScenario>(run)->StartScenario([this] { _isTumoTouched = false; });
}

void FindMonkey::TapOnMonkey(Vec2 touchPoint, HidingMonkey* monkey)
{
    if (monkey->IsFound) {
        // Taps on found monkeys are no mistakes; after enough of them the task is said again and
        // the tally starts over.
        if (++_alreadyFoundMonkeysTaps >= FoundMonkeyTapsForTask) {
            _alreadyFoundMonkeysTaps = 0;
            PlayTaskSound();
        }
        return;
    }
    ResetHelpers();
    PlayShortParticlesAtPoint(touchPoint);
    PlayActionSound(ActionSound::RightAction);
    BaseInput.IsLock = true;
    Moves.Count();
    // The count has not gone up yet, so the first find plays sound 0. It goes up only in the
    // callback, and the lock set above keeps a second tap from using the same number.
    PlayCountPhrase(_counterSounds.at(static_cast<size_t>(_foundMonkeysCount)),
                    [this, monkey] { OnMonkeyCounted(monkey); });
}

void FindMonkey::OnMonkeyCounted(HidingMonkey* monkey)
{
    // The number may finish after the game is over, and then nothing more may start.
    if (HasEnded())
        return;
    ++_foundMonkeysCount;
    _lastTouchedMonkey = monkey;
    // The first and tenth finds have a fixed dance; the others draw one.
    if (_foundMonkeysCount == 1 || _foundMonkeysCount == 10) {
        _lastDanceAnimation = _defaultDance;
    } else {
        Feature::Shuffle(_randomDances);
        _lastDanceAnimation = _randomDances[static_cast<size_t>(Random::Range(0, 5))];
    }
    scenario::SpineControllerOverride* gaze = SpineExtensions::GetSpineControllerOverride(Data.Tumo);
    gaze->StartOverride(scenario::SkeletonControllerType::Eyes,
                        {.Target = monkey->GetNode(), .OverrideSpace = scenario::BoneOverrideSpace::World}, true);
    // Tumo's eyes follow the monkey until it has landed.
    monkey->Appear(Name(_lastDanceAnimation),
                   [this, gaze] { gaze->StopOverride(scenario::SkeletonControllerType::Eyes, true); });
    const int total = static_cast<int>(_counterSounds.size());
    if (_foundMonkeysCount == 1) {
        const float tumoX = Data.Tumo->GetNode()->Position().x;
        // A scale of -1 turns Tumo towards greater x, here towards a monkey on his right.
        Data.Tumo->SetSkeletonScaleX(monkey->GetNode()->Position().x > tumoX ? -1 : 1);
        TutorialFinalAction();
    } else if (_foundMonkeysCount >= total) {
        EndPlayRunningOn();
        // Input stays locked on this path, as it does after the first find until Tumo has spoken;
        // only finds in between unlock it at once.
        StartRoutine(OnAllMonkeysFound());
    } else {
        ChangeSpeed(_movingSpeedChangingDelta);
        BaseInput.IsLock = false;
    }
}

void FindMonkey::ChangeSpeed(float by)
{
    // The change applies to the size of the speed, and the sign is put back afterwards. With
    // limits 1 and 3, a speed of -2 changed by 0.5 becomes -2.5, and changed by -1.5 it stops at
    // -1.
    _currentMovingSpeed.x = -std::clamp(std::abs(_currentMovingSpeed.x) + by, _minMovingSpeed, _maxMovingSpeed);
}

void FindMonkey::TutorialFinalAction()
{
    scenario::SequenceScenarioData run;
    run.Append(Make<scenario::WaitScenario>(scenario::WaitScenarioData{TutorialTalkAfterSeconds}));
    run.Append(Make<scenario::CustomScenario>(scenario::CustomScenarioData{[this](Action next) {
        Say(Data.Tumo, AudioNames::MOM_5, AnimationTumo::Dance, Name(AnimationTumo::Walk_Look), std::move(next));
    }}));
    // The search opens only after Tumo's line: the new task and animations are set, the layers are
    // freed, then input is unlocked and the count shown.
    Make<scenario::SequenceScenario>(run)->StartScenario([this] {
        if (HasEnded())
            return;
        Data.Tumo->SetSkeletonScaleX(-1);
        SetSearchSettings();
        BlockJunglesParallaxBlock(false);
        BaseInput.IsLock = false;
        TimeHelpInvoker.Reset();
        Moves.Show();
    });
}

void FindMonkey::MonkeyMissedHandler()
{
    ChangeSpeed(-_movingSpeedChangingDelta);
    if (++_missedMonkeysCount >= MissedMonkeysForTask) {
        _missedMonkeysCount = 0;
        PlayTaskSound();
    }
}

std::vector<HidingMonkey*> FindMonkey::GetVisibleMonkeys() const
{
    std::vector<HidingMonkey*> visible;
    for (HidingMonkey* monkey : _hiddenMonkeysPool) {
        const float x = monkey->GetNode()->Position().x;
        // A monkey exactly on a bound is left out, and so are the found ones.
        if (!monkey->IsFound && x > _leftCameraBound && x < _rightCameraBound)
            visible.push_back(monkey);
    }
    // Sorted from left to right, so that FingerHelp can take the last one as the rightmost.
    std::ranges::sort(visible, {}, [](const HidingMonkey* monkey) { return monkey->GetNode()->Position().x; });
    return visible;
}

void FindMonkey::PulseHelp()
{
    for (HidingMonkey* monkey : GetVisibleMonkeys())
        monkey->Pulse(PulseValue, PulseSeconds);
}

void FindMonkey::FingerHelp()
{
    const std::vector<HidingMonkey*> visible = GetVisibleMonkeys();
    if (visible.empty()) {
        _finger.Stop();
        return HideFinger();
    }
    // The rightmost stays longest in view.
    _finger.TapOn(this, HintFinger(), visible.back()->GetNode());
}

void FindMonkey::ResetHelpers()
{
    _finger.Stop();
    HideFinger();
    TimeHelpInvoker.Reset();
}

Routine FindMonkey::OnAllMonkeysFound()
{
    // Measured from x = 0 of the world, not from the camera. With no obstacles listed, the wait
    // below ends at once.
    const auto obstacleInTheWay = [this] {
        return std::ranges::any_of(
            _viewObstacles, [](const Node* obstacle) { return std::abs(obstacle->Position().x) < ObstacleClearance; });
    };
    while (obstacleInTheWay())
        co_await NextFrame();
    // Comes only after the wait, which needs the jungle still moving to clear the view.
    BlockJunglesParallaxBlock(true);
    const float tumoX = Data.Tumo->GetNode()->Position().x;
    Data.Tumo->SetSkeletonScaleX(_lastTouchedMonkey->GetNode()->Position().x < tumoX ? 1 : -1);
    while (_lastTouchedMonkey->Animator()->CurrentAnimation() == Name(AnimationMonkey::Jump_Down)) {
        // Idle is started only if it is not already playing, as doing so each frame would keep
        // restarting it.
        if (scenario::SpineExtensions::GetCurrentMixAnimation(Data.Tumo) != Name(AnimationTumo::Idle))
            LoopAnimation(Data.Tumo, AnimationTumo::Idle);
        co_await NextFrame();
    }
    LoopAnimation(Data.Tumo, AnimationTumo::Dance);
    End({.RunsOn = true, .LastPart = [this](float praise, Action over) {
             // The full count stays up through the praise and the closing line, and goes when the game is over.
             Moves.Show();
             StartRoutine(SayingThen(praise, AudioNames::MOM_10, std::move(over)));
         }});
}

void FindMonkey::GameOver()
{
    _finger.Stop();
    Moves.Hide();
    // Relies on the list of parts being the same as when the subscriptions were made.
    for (size_t i = 0; i < _missedSubscriptions.size(); ++i)
        _monkeysParallaxLayerParts[i]->OnMonkeyMissed.Remove(_missedSubscriptions[i]);
    _missedSubscriptions.clear();
    HintedGame::GameOver();
}

} // namespace content::monkey
