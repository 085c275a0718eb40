/*
 * Builds a narrated story as a queue of steps, one section for each view, with the views after the
 * opening one set 30 units apart along x. Initialize only queues the steps in playing order;
 * voices, animations and placements happen later, when the queue plays. Sections after the first
 * open with a checkpoint and fade in on their view, and the callback of that fade-in puts the
 * characters in place. The views share the same few characters, so a section places again those it
 * needs.
 */
#include "content/cast/butterfly.h"
#include "content/cast/lion.h"
#include "content/cast/raccoon.h"
#include "content/wild/racoon/audio_names.h"
#include "minigame/story/game_scenario.h"

namespace content::racoon {

using namespace minigame;

struct RacoonGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Racoon), (SkeletonRenderer*, Lion),
            (std::vector<SkeletonRenderer*>, Butterflyes), (RacoonGameAudio, GameAudio))
};

/// Tumo goes into the wood and meets a raccoon; the mother tells where raccoons live, what they eat, when they go
/// about, and how they climb.
class RacoonGameScenario : public GameScenario<RacoonGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;
    using Racoon = AnimationRacoon;

    // Paired by index with Context.Butterflyes. The points lie around x 120, where the view of
    // Butterflies stands: from 111.25, 8.75 to its left, to 128.23, 8.23 to its right. If that
    // view moves, these must move by the same amount.
    static constexpr std::array<Vec2, 6> ButterflyTargets{Vec2{116.37f, -0.26f}, {123, 2.7f},       {111.25f, 0},
                                                          {127.89f, -1.18f},     {123.65f, -3.04f}, {128.23f, 1.78f}};

    void Initialize() override
    {
        GoIntoTheWood();
        MeetTheRaccoon();
        ByTheWater();
        WhatRaccoonsEat();
        Butterflies();
        AtNight();
        UpTheTree();
    }

    void GoIntoTheWood()
    {
        // The walk and the scaling do not wait for their end, so the fade-out begins while Tumo is
        // still going away and shrinking.
        Add({
            Voice(MOM_01),
            Talk(Context.Tumo, KID_02, Win_Talk, {.Idle = Idle}),
            Talk(Context.Tumo, KID_02_1, Idle_Talk, {.Idle = Idle}),
            WalkTo(Context.Tumo, {-1.22f, -1.53f}, Walk, Name(Idle),
                   {.Speed = 5, .NormalSpeed = 3, .WaitForEnd = false}),
            Scale(Context.Tumo, 0.26f, {.Time = 1, .WaitForEnd = false}),
            FadeOut(),
        });
    }

    void MeetTheRaccoon()
    {
        // The section before shrinks Tumo to 0.26, so the callback gives him a size as well as a
        // place.
        Add({
            Checkpoint("2"),
            ScaleSkeleton(Context.Tumo, -1),
            Animate(Context.Tumo, Idle),
            FadeInAt({30, 0},
                     [this] {
                         Place(Context.Lion, {23.92f, -2.6f}, 0.57f);
                         Place(Context.Tumo, {29, -3.77f}, 0.52f);
                     }),
            Voice(MOM_03),
            Animate(Context.Racoon, Racoon::Wave_Hand),
            Talk(Context.Tumo, KID_04, Wow_Talk, {.Idle = Idle}),
            Talk(Context.Tumo, KID_04_1, Idle_Show_Talk, {.Idle = Idle}),
            Voice(MOM_05),
            Animate(Context.Racoon, Racoon::Idle),
            Talk(Context.Tumo, KID_06, Idle_Think_Talk, {.Idle = Idle_Think, .HoldPrevious = true}),
            FadeOut(),
        });
    }

    void ByTheWater()
    {
        Add({
            Checkpoint("3"),
            Animate(Context.Racoon, Racoon::Idle),
            FadeInAt({60, 0},
                     [this] {
                         Place(Context.Racoon, {59.83f, -2.24f}, 0.62f);
                     }),
            Voice(MOM_07),
            Voice(MOM_08),
            FadeOut(),
        });
    }

    void WhatRaccoonsEat()
    {
        Add({
            Checkpoint("4"),
            Animate(Context.Racoon, Racoon::Sit),
            FadeInAt({90, 0},
                     [this] {
                         Place(Context.Racoon, {88.73f, -3.58f}, 1.61f);
                     }),
            Voice(MOM_10),
            Voice(MOM_11),
            Voice(MOM_12),
            FadeOut(),
        });
    }

    void Butterflies()
    {
        std::vector<minigame::Step> flights;
        // at() throws std::out_of_range while the story is being built if the scene lists fewer
        // than six butterflies; a seventh would get no flight.
        for (size_t i = 0; i < ButterflyTargets.size(); ++i)
            flights.push_back(WalkTo(Context.Butterflyes.at(i), ButterflyTargets[i], AnimationButterfyes::Fly,
                                     Name(AnimationButterfyes::Fly), {.Speed = 8, .NormalSpeed = 8}));
        // InTurn keeps the two voices one after the other; put straight into Together they would
        // start at once, along with the flights.
        Add({
            Checkpoint("5"),
            FadeInAt({120, 0}),
            Together({InTurn({Voice(MOM_13), Voice(MOM_14)}), Together(flights)}),
            FadeOut(),
        });
    }

    void AtNight()
    {
        Add({
            Checkpoint("6"),
            FadeInAt({150, 0}),
            Voice(MOM_17),
            Voice(MOM_18),
            FadeOut(),
        });
    }

    void UpTheTree()
    {
        // The story ends here, so no fade-out follows and the raccoon stays in view, 8.8 units
        // left of the centre at 180.
        Add({
            Checkpoint("7"),
            ScaleSkeleton(Context.Racoon, -1),
            Animate(Context.Racoon, Racoon::Idle),
            FadeInAt({180, 0},
                     [this] {
                         Place(Context.Racoon, {171.2f, 1.6f}, 0.6f);
                     }),
            Voice(MOM_20),
            Voice(MOM_21),
        });
    }
};

REGISTER_TYPE(RacoonGameScenario);

} // namespace content::racoon
