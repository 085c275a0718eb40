/*
 * A scene of animals that perform on request, driven by a table that links nodes to functions
 * making scenarios. The table is filled at initialization and handed to the base game through
 * AnimalActions(). Three entries make short performances of one animation; the fourth starts a
 * coroutine in which two cubs climb onto a third and come down in reverse order. That routine
 * moves the nodes itself and keeps drawing order, tilt, shadow and facing in step with the jumps.
 * Marker nodes set in the scene give the take-off and landing places.
 */
#pragma once

#include "content/cast/bear.h"
#include "content/cast/fox.h"
#include "content/cast/wolf.h"
#include "content/forest/bear/audio_names.h"
#include "engine/tween/path.h"
#include "scenario/companion/slot_setters.h"
#include "scenario/steps/awaited_step.h"
#include "scenario/steps/flow_steps.h"
#include "templates/animal_actions/animal_actions_game.h"

namespace content::bear {

using namespace minigame;

struct BearAnimalDancingGameData {
    SkeletonRenderer* Bear = nullptr;
    /// The little cub, the middle one and the biggest.
    std::vector<SkeletonRenderer*> BearCubs;
};

/// Everyone plays for a while: the fox chases its tail, the wolf howls, the mother bear stamps and growls, and the
/// cubs climb onto each other's backs and down again.
class BearAnimalDancing : public templates::AnimalActionsGame<BearAnimalDancingGameData> {
    // Matched to the jump animation: the node stays put this long after the animation starts, then
    // flies. A changed animation needs new values here and in MiddleFlight.
    static constexpr float MiddleTakeOff = 0.53f;
    static constexpr float MiddleFlight = 0.62f;
    static constexpr float LittleTakeOff = 0.9f;
    static constexpr float LittleFlight = 0.4f;
    /// Into the flight, the jumper goes behind the one it lands on.
    static constexpr float OrderChange = 0.3f;
    static constexpr float MiddleTilt = -10;
    static constexpr float LittleTilt = -29;
    static constexpr float LittleWalkSpeed = 2;
    static constexpr float TopWait = 1;
    // These orders count against each other: 5 and 4 hold on the pile, 7 and 8 on the ground, so
    // the little cub changes from behind the middle one to in front of it.
    static constexpr int MiddleOnTopOrder = 5;
    static constexpr int LittleOnTopOrder = 4;
    static constexpr int MiddleOrder = 7;
    static constexpr int LittleOrder = 8;

    static void SortAt(SkeletonRenderer* cub, int order)
    {
        SkeletonOrderInLayerScenarioData{.SkeletonAnimation = cub, .SortingOrder = order}.Apply();
    }

    static void Face(SkeletonRenderer* cub, float scaleX) { cub->SetSkeletonScale({scaleX, 1}); }

    float GameTime() const override { return 15; }
    const std::vector<CharacterAction>& AnimalActions() const override { return _animalActions; }
    void OnInitialize() override
    {
        AnimalActionsRules::OnInitialize();
        // Exactly three, because the cubs are told apart by index: 0 jumps last and comes down
        // first, 1 jumps first, and 2 is left standing by the routine.
        if (!Data.Bear || Data.BearCubs.size() != 3)
            throw std::invalid_argument("the bear dances with her three cubs");
        // Assigned afresh, so a second initialization does not add entries twice. The cubs' entry
        // starts with no nodes and must stay last, since the loop below reaches it through back().
        _animalActions = {
            {{_fox->GetNode()}, [this] { return FoxScenario(); }},
            {{_wolf->GetNode()}, [this] { return WolfScenario(); }},
            {{Data.Bear->GetNode()}, [this] { return BearScenario(); }},
            {{}, [this] { return BearcubsScenario(); }},
        };
        _bearcubsShadows.clear();
        for (SkeletonRenderer* cub : Data.BearCubs) {
            _animalActions.back().Characters.push_back(cub->GetNode());
            // Pushed even when null, which keeps the index equal to the cub's index in BearCubs.
            _bearcubsShadows.push_back(cub->Attached<scenario::ShadowAttachmen>());
        }
    }

    IGameScenario* FoxScenario() const
    {
        // A local copy of the pointer lets the lambda capture the fox without capturing this.
        SkeletonRenderer* fox = _fox;
        return Make<CustomScenario>(CustomScenarioData{[fox](Action next) {
            PlayAnimationOnce(fox, AnimationFox::Bites_the_tail, NameOf(AnimationFox::Idle), next);
        }});
    }

    // With every voice busy they only move, and stand idle again after it.
    IGameScenario* WolfScenario()
    {
        const Name idle = NameOf(AnimationWolf::Idle);
        return TalkOnFreeVoice(_wolf, AnimationWolf::Howl, idle, AudioNames::WOLF_07, idle);
    }

    IGameScenario* BearScenario()
    {
        const Name idle = NameOf(AnimationBear::Idle);
        return TalkOnFreeVoice(Data.Bear, AnimationBear::Growling_Steps, idle, AudioNames::BEAR_05, idle);
    }

    IGameScenario* BearcubsScenario()
    {
        // The scenario's next goes into the coroutine as done, so the scenario lasts until the
        // whole climb and descent are over.
        return Make<CustomScenario>(CustomScenarioData{[this](Action next) { StartRoutine(Pyramid(next)); }});
    }

    Routine Pyramid(Action done)
    {
        using enum AnimationBearCub;
        SkeletonRenderer* little = Data.BearCubs[0];
        SkeletonRenderer* middle = Data.BearCubs[1];
        Node* littleNode = little->GetNode();
        Node* middleNode = middle->GetNode();
        const Vec2 littleHome = littleNode->Position();
        const Vec2 middleHome = middleNode->Position();
        // Takes the cub's index in BearCubs and does nothing for a cub that has no shadow.
        const auto showShadow = [this](size_t cub, bool visible) {
            if (_bearcubsShadows[cub])
                _bearcubsShadows[cub]->SetVisible(visible);
        };

        // The middle cub leaps onto the biggest one's back.
        PlayAnimationOnce(middle, Jump_Up);
        co_await Seconds(MiddleTakeOff);
        showShadow(1, false);
        // Runs beside the flight: 0.3 s of 0.62 s, so the cub passes behind the biggest one while
        // in the air. Changing the order at take-off would show it behind too early.
        Delay(this, OrderChange, [middle] { SortAt(middle, MiddleOnTopOrder); });
        TweenRotate(middleNode, MiddleTilt, MiddleFlight);
        // The path starts at the cub's present position and passes over the arc marker; the
        // CatmullRom shape bends it into a curve through the three points.
        const std::vector<Vec3> leap{middleNode->Position(), Vec3(_middleArc->Position()),
                                     Vec3(_middleOnTop->Position())};
        const Tween up = TweenPath(middleNode, leap, MiddleFlight, PathShape::CatmullRom);
        co_await up;
        co_await RealSeconds(0.2f);
        LoopAnimation(middle, Idle);

        // The little one walks up and jumps onto the middle one.
        co_await Walking(little, Vec2(_littleStart->Position()), Walk, NameOf(Idle), LittleWalkSpeed);
        {
            // Each jump of the little cub has its own Completion in its own block, so the end of
            // the first jump cannot count for the second.
            const Completion jumped;
            PlayAnimationOnce(little, Jump_Up, {}, jumped.Callback());
            co_await Seconds(LittleTakeOff);
            showShadow(0, false);
            Delay(this, OrderChange, [little] { SortAt(little, LittleOnTopOrder); });
            TweenRotate(littleNode, LittleTilt, LittleFlight);
            co_await TweenMove(littleNode, Vec2(_littleOnTop->Position()), LittleFlight);
            // The flight takes 0.4 s after a take-off at 0.9 s; if the animation lasts longer than
            // 1.3 s, the cub finishes it on the spot before idle starts.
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
            // At 0.3 s of the 0.4 s flight the cub returns to its ground order, shortly before it
            // lands.
            Delay(this, OrderChange, [little] { SortAt(little, LittleOrder); });
            TweenRotate(littleNode, 0, LittleFlight);
            co_await TweenMove(littleNode, littleHome, LittleFlight);
            // The shadow comes back after the landing, since it was hidden for as long as the cub
            // was off the ground.
            showShadow(0, true);
            co_await jumped.Wait();
        }
        Face(little, 1);
        LoopAnimation(little, Idle);

        // The middle cub may leave now, because the little one that stood on it is already home.
        Face(middle, -1);
        PlayAnimationOnce(middle, Jump_Up);
        co_await Seconds(MiddleTakeOff);
        Delay(this, OrderChange, [middle] { SortAt(middle, MiddleOrder); });
        TweenRotate(middleNode, 0, MiddleFlight);
        co_await TweenMove(middleNode, middleHome, MiddleFlight);
        co_await RealSeconds(0.1f);
        // Follows the landing by a tenth of a second, and the cub turns to its usual facing in the
        // same moment.
        showShadow(1, true);
        Face(middle, 1);
        LoopAnimation(middle, Idle);
        done();
    }

    SkeletonRenderer* _fox = nullptr;
    SkeletonRenderer* _wolf = nullptr;
    /// The middle cub leaps over this onto the biggest one's back.
    Node* _middleArc = nullptr;
    // The end of the leap; the cub then stays here until the little one has climbed up and gone
    // down again.
    Node* _middleOnTop = nullptr;
    /// Where the little cub jumps from, and where it lands on the middle one.
    Node* _littleStart = nullptr;
    Node* _littleOnTop = nullptr;

    // Same order and length as BearCubs; entries may be null.
    std::vector<scenario::ShadowAttachmen*> _bearcubsShadows;
    // AnimalActions() returns this by reference, and its lambdas capture this, so the table
    // belongs to this one object.
    std::vector<CharacterAction> _animalActions;

    FIELDS(AnimalActionsRules, Required(_fox), Required(_wolf), Required(_middleArc), Required(_middleOnTop),
           Required(_littleStart), Required(_littleOnTop))
};

REGISTER_TYPE(BearAnimalDancing);

} // namespace content::bear
