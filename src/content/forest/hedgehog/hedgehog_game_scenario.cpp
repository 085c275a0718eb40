/*
 * Writes the whole story as a script: Initialize calls one method for each part, in the order they
 * are played, and each adds its steps with Add. Told parts and games alternate, and the parts
 * before the last end in a fade-out, so the next one can move its cast in the dark. The same
 * hedgehogs and Tumo are used again from view to view, so a part places whomever it shows and
 * relies on no position left by the one before. The views lie side by side along x, and the
 * meeting view at 80 is used by two parts.
 */
#include "content/cast/hedgehog.h"
#include "content/forest/hedgehog/feed_hedgehogs.h"
#include "content/forest/hedgehog/remove_apples_from_hedgehog.h"
#include "content/forest/hedgehog/sort_hard_and_soft_objects.h"
#include "minigame/story/game_scenario.h"

namespace content::hedgehog {

using namespace minigame;

// The scene's objects that the script moves and the games it plays. The script only borrows these
// pointers.
struct HedgehogGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Hedgehog),
            (std::vector<SkeletonRenderer*>, Hedgehog_little), (Node*, Apple),
            (hedgehog::RemoveApplesFromHedgehog*, RemoveApplesFromHedgehog),
            (hedgehog::SortHardAndSoftObjects*, SoftnessSortableObject), (hedgehog::FeedHedgehogs*, FeedHedgehogs),
            (HedgehogGameAudio, GameAudio))
};

/// An apple falls on a hedgehog's back and it walks off with it. The child takes the apples off its prickles, Tumo
/// sees it curl into a ball, the child tells soft things from hard ones, the mother shows the four little hedgehogs,
/// the child feeds them, and the family walks away into the wood.
class HedgehogGameScenario : public GameScenario<HedgehogGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;
    using Hedgehog = AnimationHedgehog;

    /// Where a little hedgehog stands, how big it is, and whether it faces right.
    struct Spot {
        Vec2 At;
        float Scale;
        // Turned into a skeleton x scale by Stand: true gives -1, false gives 1.
        bool FacesRight;
    };

    // Shared by both of Tumo's places in TheHedgehogCurlsUp, so he keeps his size across the cut
    // between them.
    static constexpr float TumoScale = 0.64f;
    static constexpr Vec2 ApplePlace{-3.59f, -3.1f};
    static constexpr Vec2 HedgehogAwayPlace{-6.86f, -4.35f};
    static constexpr Vec2 TumoBySide{-3.15f, -4.85f};
    static constexpr Vec2 MeetingView{80, 0};
    // Its y is the one the big hedgehog starts from in the last part, so she walks level while the
    // little ones drift towards her line.
    static constexpr Vec2 FamilyWalksTo{230.26f, -4.31f};
    // Paired by index with the lines below and with the spots in TheLittleOnes. A value has to be
    // above the scale given there for the little one to grow: the third goes from 1.1 to 1.3, the
    // others from 1.6 to 1.85.
    static constexpr std::array LittleOnesGrowTo{1.85f, 1.85f, 1.3f, 1.85f};
    static constexpr std::array LittleOnesLines{MOM_29, MOM_30, MOM_31, MOM_32};

    void Initialize() override
    {
        // Set before any level is named. With "p1_hedgehog_intro_1" it makes the name that
        // TheAppleFalls writes out in full for its checkpoint.
        Defaults.LevelPrefix = "t2_c6_a2_";
        // Checked before the first step is added, since the sizes, the voice lines and the spots
        // all come in fours. With three, LittleOne(3) would throw later on; with five, the last
        // would never be placed.
        if (Context.Hedgehog_little.size() != LittleOnesGrowTo.size())
            throw std::invalid_argument("the hedgehog has four little ones");
        TheAppleFalls();
        GameView({40, 0}, "p2_hedgehog_apple", Play(Context.RemoveApplesFromHedgehog));
        TheHedgehogCurlsUp();
        GameView({120, 0}, "p4_hedgehog_objects", Play(Context.SoftnessSortableObject));
        TheLittleOnes();
        GameView({160, 0}, "p6_hedgehog_feed", Play(Context.FeedHedgehogs));
        TheFamilyWalksAway();
    }

    SkeletonRenderer* LittleOne(size_t index) const { return Context.Hedgehog_little.at(index); }

    // The skeleton's x scale is only ever 1 or -1 here, so it sets the direction and the size
    // comes from the scale alone. Unflipped, the figure faces left.
    static void Stand(SkeletonRenderer* who, Vec2 at, float scale, bool facesRight)
    {
        Place(who, at, scale);
        who->SetSkeletonScaleX(facesRight ? -1 : 1);
    }

    // List all four spots at each call: a shorter list still compiles, and the spots left out get
    // a scale of 0, which makes those little ones vanish.
    void PlaceLittleOnes(const std::array<Spot, 4>& spots) const
    {
        for (size_t i = 0; i < spots.size(); ++i)
            Stand(LittleOne(i), spots[i].At, spots[i].Scale, spots[i].FacesRight);
    }

    /// A game on a view of its own. It begins once the view has cleared, so that nothing is touched in the dark.
    void GameView(Vec2 camera, const std::string& level, minigame::Step game)
    {
        // The closing fade-out leaves the view dark for the part that follows, which opens with a
        // fade-in of its own.
        Add({
            Checkpoint(),
            FadeInAt(camera),
            GameLevel(level, game),
            FadeOut(),
        });
    }

    // The apple becomes the hedgehog's child before it falls, so the later walk carries it along
    // without a move of its own. The fall takes 0.3 seconds and is not waited for; the pause of
    // 0.4 after it lets the apple land before the hedgehog sets off.
    void TheAppleFalls()
    {
        Add({
            Checkpoint("t2_c6_a2_p1_hedgehog_intro_1", true),
            Level("p1_hedgehog_intro_1",
                  {
                      Do([this] { Context.Apple->SetParent(Context.Hedgehog->GetNode()); }),
                      LookAt(Context.Tumo, {-5.1f, 0}, {.FadeIn = 0.3f, .FadeOut = 0.3f}),
                      LookAt(Context.Tumo, {-5.1f, 1.31f},
                             {.With = SkeletonControllerType::Hand, .FadeIn = 0.3f, .FadeOut = 0.3f}),
                      Talk(Context.Tumo, KID_01, Idle_Show_Talk, {.Idle = Name(Idle_Rub_Head), .HoldPrevious = true}),
                      Voice(MOM_02),
                      Move(Context.Apple, ApplePlace, {.Time = 0.3f, .WaitForEnd = false}),
                      Wait(0.4f),
                      WalkTo(Context.Hedgehog, HedgehogAwayPlace, Hedgehog::Walk, NameOf(Hedgehog::Idle),
                             {.Speed = 4, .NormalSpeed = 3}),
                      LookAway(Context.Tumo, SkeletonControllerType::Hand),
                      Together({
                          Voice(MOM_05),
                          WalkTo(Context.Tumo, TumoBySide, Walk, Name(Idle_Sit), {.Speed = 3, .NormalSpeed = 3}),
                      }),
                      Talk(Context.Tumo, KID_06, Idle_Sit_Talk_Hand, {.Idle = Name(Idle_Look_Bottom)}),
                      Voice(MOM_07),
                  }),
            FadeOut(),
            Do([this] {
                // Done after the fade-out, so the apple isn't seen to vanish. The same hedgehog
                // comes back in later views and would otherwise bring it along.
                Context.Apple->SetParent(nullptr);
                Context.Apple->SetActive(false);
            }),
        });
    }

    void TheHedgehogCurlsUp()
    {
        // Local copies of the pointers, which the callbacks below capture by value: they run after
        // this method has returned, when a reference to a local would dangle.
        SkeletonRenderer* hedgehog = Context.Hedgehog;
        SkeletonRenderer* tumo = Context.Tumo;
        // Tumo is seated and his look is set before the fade-in, so the view opens on him already
        // sitting.
        Add({
            Checkpoint(),
            Animate(tumo, Sit),
            LookAt(tumo, {-5.1f, -1}, {.FadeIn = 0.3f, .FadeOut = 0.3f}),
            FadeInAt(MeetingView,
                     [hedgehog, tumo] {
                         // The two face each other: the hedgehog at 78.7 looks right, and Tumo at
                         // 81.25 looks left.
                         Stand(hedgehog, {78.7f, -4.27f}, 1.4f, true);
                         Stand(tumo, {81.25f, -4.05f}, TumoScale, false);
                     }),
            Level("p3_hedgehog_intro_2",
                  {
                      Wait(1),
                      Together({Animate(tumo, Sit_Hand), AnimateOnce(hedgehog, Hedgehog::Curled_Up)}),
                      Animate(hedgehog, Hedgehog::Curled),
                      Talk(tumo, KID_11, Sit_Laugh, {.Idle = Name(Sit)}),
                      Talk(tumo, KID_12, Sit_Talk, {.Idle = Name(Sit)}),
                      Voice(MOM_13),
                      AnimateOnce(hedgehog, Hedgehog::Unfolds, NameOf(Hedgehog::Idle)),
                      Talk(tumo, KID_14, Sit_Hand_Talk, {.Idle = Name(Sit_Hand), .HoldPrevious = true}),
                      Talk(hedgehog, HEDGEHOG_15, Hedgehog::Sniffing_Hand, {.Idle = NameOf(Hedgehog::Idle)}),
                      FadeOut(),
                      LookAway(tumo),
                      Animate(tumo, Idle),
                      Animate(hedgehog, Hedgehog::Idle),
                      FadeInAt(MeetingView,
                               [this, hedgehog, tumo] {
                                   // A second staging in the same view, inside the same level. The
                                   // fade around it hides Tumo's jump from 81.25 to 75.23 and his
                                   // change from sitting to standing, and brings in the little
                                   // ones, whom this script places here for the first time.
                                   Stand(tumo, {75.23f, -4.12f}, TumoScale, true);
                                   Stand(hedgehog, {79.94f, -3.26f}, 1.4f, true);
                                   PlaceLittleOnes({{
                                       {{82.12f, -2.99f}, 1.05f, false},
                                       {{77.16f, -4.11f}, 1.9f, false},
                                       {{78.2f, -2.85f}, 1.2f, true},
                                       {{82.55f, -3.82f}, 1.75f, false},
                                   }});
                               }),
                      Voice(MOM_17),
                      Talk(tumo, KID_18, Idle_Talk, {.Idle = Name(Idle)}),
                      Talk(tumo, KID_19, Idle_Sit_Talk_Hand, {.Idle = Name(Idle_Sit)}),
                      Voice(MOM_20),
                  }),
            FadeOut(),
        });
    }

    void TheLittleOnes()
    {
        Script shown;
        for (size_t i = 0; i < LittleOnesGrowTo.size(); ++i) {
            // Each pass puts the script so far in front of three new steps, so the little ones
            // come one by one: grow, pause, voice. The list is built from the old value before it
            // is assigned, so nothing is lost. After the second pass it holds the steps of the
            // first little one, then those of the second.
            shown = {
                shown,
                Scale(LittleOne(i), LittleOnesGrowTo[i], {.Time = 0.3f, .Ease = Ease::OutElastic}),
                Wait(0.5f),
                Voice(LittleOnesLines[i]),
            };
        }
        Add({
            Checkpoint(),
            FadeInAt(MeetingView,
                     [this] {
                         Stand(Context.Hedgehog, {74.55f, -4.53f}, 1.8f, true);
                         // These scales are the starting sizes for the growth above, so change
                         // them together with LittleOnesGrowTo.
                         PlaceLittleOnes({{
                             {{78.44f, -4.33f}, 1.6f, true},
                             {{84.43f, -4.31f}, 1.6f, false},
                             {{81.3f, -3.02f}, 1.1f, false},
                             {{82.56f, -4.05f}, 1.6f, true},
                         }});
                         // Tumo has no part in what follows, and no later step of this script
                         // turns him on again.
                         Context.Tumo->GetNode()->SetActive(false);
                     }),
            Level("p5_hedgehog_intro_3", {Voice(MOM_27), Wait(0.5f), Voice(MOM_28), shown}),
            FadeOut(),
        });
    }

    void TheFamilyWalksAway()
    {
        // One goal and one speed for the whole family, so they stay in file roughly as they were
        // placed: the first little one has about 22 units to go, the mother 27 and the last little
        // one 33.
        const auto walk = [this](SkeletonRenderer* who) {
            return WalkTo(who, FamilyWalksTo, Hedgehog::Walk, NameOf(Hedgehog::Idle), {.Speed = 3, .NormalSpeed = 3});
        };
        // The only part that adds no fade-out at its end, as no other view follows it.
        Add({
            Checkpoint(),
            FadeInAt({220, 0},
                     [this] {
                         // She and those behind her start beyond every window, and walk in.
                         Stand(Context.Hedgehog, {203.2f, -4.31f}, 1.4f, true);
                         // They all face the way they go.
                         PlaceLittleOnes({{
                             {{208.23f, -4.05f}, 1.3f, true},
                             {{200.21f, -4.14f}, 1.3f, true},
                             {{199.05f, -3.47f}, 1.3f, true},
                             {{196.89f, -4.21f}, 1.3f, true},
                         }});
                     }),
            Level("p7_hedgehog_intro_4", {Together({
                                             Voice(MOM_39),
                                             walk(LittleOne(0)),
                                             walk(LittleOne(1)),
                                             walk(LittleOne(2)),
                                             walk(Context.Hedgehog),
                                             walk(LittleOne(3)),
                                         })}),
        });
    }
};

REGISTER_TYPE(HedgehogGameScenario);

} // namespace content::hedgehog
