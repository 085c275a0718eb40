/*
 * Each animal, or the group of cubs, gets an entry in a table that pairs its nodes with a function
 * making its scenario. The fox, the wolf and the bear play one animation and return to idle, the
 * last two with a voice when one is free. The cubs run a coroutine that builds a pile and takes it
 * apart again, awaiting animations, walks and flights in turn. The routine ends with the callback
 * it was given, and that lets the cubs' scenario finish.
 */
#include "content/forest/bear/bear_animal_dancing.h"

#include "engine/tween/path.h"
#include "scenario/steps/awaited_step.h"
#include "scenario/steps/flow_steps.h"

namespace content::bear {
namespace {

// Seconds from the start of the jump animation until the cub's node starts to move; the flight
// times count from there.
constexpr float MiddleTakeOff = 0.53f;
constexpr float MiddleFlight = 0.62f;
constexpr float LittleTakeOff = 0.9f;
constexpr float LittleFlight = 0.4f;
/// Into the flight, the jumper goes behind the one it lands on.
constexpr float OrderChange = 0.3f;
constexpr float MiddleTilt = -10;
constexpr float LittleTilt = -29;
constexpr float LittleWalkSpeed = 2;
constexpr float TopWait = 1;
// A lower order lies further back. On the pile the little cub (4) is behind the middle one (5); on
// the ground it is in front, 8 against 7.
constexpr int MiddleOnTopOrder = 5;
constexpr int LittleOnTopOrder = 4;
constexpr int MiddleOrder = 7;
constexpr int LittleOrder = 8;

void SortAt(SkeletonRenderer* cub, int order)
{
    SkeletonOrderInLayerScenarioData{.SkeletonAnimation = cub, .SortingOrder = order}.Apply();
}

void Face(SkeletonRenderer* cub, float scaleX)
{
    cub->SetSkeletonScale({scaleX, 1});
}

} // namespace

REGISTER_TYPE(BearAnimalDancing);

void BearAnimalDancing::OnInitialize()
{
    AnimalActionsRules::OnInitialize();
    // Pyramid indexes the cubs and their shadows without checking, so a wrong count is refused
    // here, before the table is built.
    if (!Data.Bear || Data.BearCubs.size() != 3)
        throw std::invalid_argument("the bear dances with her three cubs");
    _animalActions = {
        {{_fox->GetNode()}, [this] { return FoxScenario(); }},
        {{_wolf->GetNode()}, [this] { return WolfScenario(); }},
        {{Data.Bear->GetNode()}, [this] { return BearScenario(); }},
        {{}, [this] { return BearcubsScenario(); }},
    };
    // The shadows keep the order of the cubs, so one index serves both lists; a cub without a
    // shadow leaves a null in its place. The cubs' entry must stay last in the table, because the
    // loop fills it through back().
    _bearcubsShadows.clear();
    for (SkeletonRenderer* cub : Data.BearCubs) {
        _animalActions.back().Characters.push_back(cub->GetNode());
        _bearcubsShadows.push_back(cub->Attached<scenario::ShadowAttachmen>());
    }
}

IGameScenario* BearAnimalDancing::FoxScenario() const
{
    SkeletonRenderer* fox = _fox;
    return Make<CustomScenario>(CustomScenarioData{[fox](Action next) {
        PlayAnimationOnce(fox, AnimationFox::Bites_the_tail, NameOf(AnimationFox::Idle), next);
    }});
}

IGameScenario* BearAnimalDancing::WolfScenario() const
{
    return Calling(_wolf, AnimationWolf::Howl, AudioNames::WOLF_07, NameOf(AnimationWolf::Idle));
}

IGameScenario* BearAnimalDancing::BearScenario() const
{
    return Calling(Data.Bear, AnimationBear::Growling_Steps, AudioNames::BEAR_05, NameOf(AnimationBear::Idle));
}

IGameScenario* BearAnimalDancing::Calling(SkeletonRenderer* who, AnimationId call, AudioNames line, Name idle) const
{
    // The voice is picked when the scenario is made, not when it plays. With none free the
    // animation runs without sound and still calls next, so the scenario ends either way.
    AudioSource* voice = GetFreeAudioSource();
    if (!voice) {
        return Make<CustomScenario>(
            CustomScenarioData{[who, call, idle](Action next) { PlayAnimationOnce(who, call, idle, next); }});
    }
    return Make<SkeletonAnimationTalkScenario>(SkeletonAnimationTalkScenarioData{
        .Character = who,
        .TalkAnimation = call,
        .IdleAnimation = idle,
        .Source = voice,
        .Clip = ClipOf(line),
        .ParentComponent = const_cast<BearAnimalDancing*>(this),
        .WaitForEnd = true,
    });
}

IGameScenario* BearAnimalDancing::BearcubsScenario()
{
    return Make<CustomScenario>(CustomScenarioData{[this](Action next) { StartRoutine(Pyramid(next)); }});
}

Routine BearAnimalDancing::Pyramid(Action done)
{
    using enum AnimationBearCub;
    SkeletonRenderer* little = Data.BearCubs[0];
    SkeletonRenderer* middle = Data.BearCubs[1];
    Node* littleNode = little->GetNode();
    Node* middleNode = middle->GetNode();
    // Both homes are read before the first leap, because the way down must end where the cubs
    // stood.
    const Vec2 littleHome = littleNode->Position();
    const Vec2 middleHome = middleNode->Position();
    const auto showShadow = [this](size_t cub, bool visible) {
        if (_bearcubsShadows[cub])
            _bearcubsShadows[cub]->SetVisible(visible);
    };

    // The middle cub leaps onto the biggest one's back.
    PlayAnimationOnce(middle, Jump_Up);
    co_await Seconds(MiddleTakeOff);
    showShadow(1, false);
    // The delay and the rotation are not awaited: the order changes 0.3 s into the 0.62 s flight
    // while the path tween runs.
    Delay(this, OrderChange, [middle] { SortAt(middle, MiddleOnTopOrder); });
    TweenRotate(middleNode, MiddleTilt, MiddleFlight);
    const std::vector<Vec3> leap{middleNode->Position(), Vec3(_middleArc->Position()), Vec3(_middleOnTop->Position())};
    const Tween up = TweenPath(middleNode, leap, MiddleFlight, PathShape::CatmullRom);
    co_await up;
    co_await RealSeconds(0.2f);
    LoopAnimation(middle, Idle);

    // The little one walks up and jumps onto the middle one.
    IGameScenario* walk = Make<SkeletonMoveScenario>(SkeletonMoveScenarioData{
        .Target = little,
        .Point = Vec3(Vec2(_littleStart->Position()), littleNode->Position().z),
        .StartAnimation = Walk,
        .EndAnimation = NameOf(Idle),
        .Speed = LittleWalkSpeed,
        .NormalSpeed = LittleWalkSpeed,
        .WaitForEnd = true,
    });
    co_await Perform(walk);
    {
        // The cub lands about 1.3 s after the animation starts (0.9 + 0.4). The routine waits for
        // the flight and the animation, so that idle does not cut the jump short.
        const Completion jumped;
        PlayAnimationOnce(little, Jump_Up, {}, jumped.Callback());
        co_await Seconds(LittleTakeOff);
        showShadow(0, false);
        Delay(this, OrderChange, [little] { SortAt(little, LittleOnTopOrder); });
        TweenRotate(littleNode, LittleTilt, LittleFlight);
        co_await TweenMove(littleNode, Vec2(_littleOnTop->Position()), LittleFlight);
        co_await jumped.Wait();
    }
    LoopAnimation(little, Idle);
    co_await Seconds(TopWait);

    // And down again, the little one first.
    Face(little, -1);
    {
        const Completion jumped;
        PlayAnimationOnce(little, Jump_Up, {}, jumped.Callback());
        co_await Seconds(LittleTakeOff);
        Delay(this, OrderChange, [little] { SortAt(little, LittleOrder); });
        TweenRotate(littleNode, 0, LittleFlight);
        co_await TweenMove(littleNode, littleHome, LittleFlight);
        showShadow(0, true);
        co_await jumped.Wait();
    }
    // The cub is turned back after the jump animation has ended, so it does not flip in mid-air.
    Face(little, 1);
    LoopAnimation(little, Idle);

    Face(middle, -1);
    PlayAnimationOnce(middle, Jump_Up);
    co_await Seconds(MiddleTakeOff);
    Delay(this, OrderChange, [middle] { SortAt(middle, MiddleOrder); });
    TweenRotate(middleNode, 0, MiddleFlight);
    co_await TweenMove(middleNode, middleHome, MiddleFlight);
    co_await RealSeconds(0.1f);
    showShadow(1, true);
    Face(middle, 1);
    LoopAnimation(middle, Idle);
    // The cubs' scenario goes on through this call alone, so an added early exit would have to
    // make it too.
    done();
}

} // namespace content::bear
