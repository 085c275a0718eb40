/*
 * Tells the kiwi story in six parts, added in playing order, each opening with a checkpoint and
 * closing with a FadeOut. From the second part on, FadeInAt sets the view and takes a callback
 * that places Tumo, picks a page or does both, so these changes fall between two fades. Four parts
 * share PagesView and rely on ShowPage to leave just one of the four pages visible, while the
 * hedgehog's part has WoodView to itself.
 */
#include "content/cast/hedgehog.h"
#include "content/nature/kiwi/audio_names.h"
#include "minigame/story/game_scenario.h"

namespace content::kiwi {

using namespace minigame;

struct KiwiGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Hedgehog), (Node*, PART_2_GAMEPLAY),
            (Node*, PART_3_GAMEPLAY), (Node*, PART_4_GAMEPLAY), (Node*, PART_6_GAMEPLAY), (KiwiGameAudio, GameAudio))
};

/// Tumo holds a kiwi and strokes its fuzzy skin; the mother shows where kiwis grow, what is inside and how to eat
/// one; and at the edge of the wood a hedgehog walks by with an apple.
class KiwiGameScenario : public GameScenario<KiwiGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;
    using Hedgehog = AnimationHedgehog;

    static constexpr Vec2 PagesView{45.45f, 0};
    static constexpr Vec2 WoodView{87.11f, -1.33f};

    void Initialize() override
    {
        // Set before any part is added: the steps after a FadeInAt need not wait for the picture
        // to be fully in.
        Defaults.WaitForFadeIn = false;
        HoldTheKiwi();
        SeeTheVine();
        LookInside();
        EatWithASpoon();
        MeetTheHedgehog();
        SayGoodbye();
    }

    /// Shows one page of the mother's and hides the others.
    void ShowPage(Node* page)
    {
        ShowOnly(page,
                 {Context.PART_2_GAMEPLAY, Context.PART_3_GAMEPLAY, Context.PART_4_GAMEPLAY, Context.PART_6_GAMEPLAY});
    }

    void HoldTheKiwi()
    {
        // KIWI_MOM_3 runs together with the stroking clip, and the Talk after it brings Tumo back
        // to Kiwi_Idle.
        Add({
            Checkpoint("t2_c1_a3_p2_KIWI", true),
            Animate(Context.Tumo, Kiwi_Idle),
            Voice(KIWI_MOM_1),
            Talk(Context.Tumo, KIWI_KID_2, Kiwi_Idle_Talk, {.Idle = Kiwi_Idle}),
            Together({Voice(KIWI_MOM_3), Animate(Context.Tumo, Kiwi_Idle_Toch)}),
            Talk(Context.Tumo, KIWI_KID_4, Kiwi_Idle_Talk, {.Idle = Kiwi_Idle}),
            Voice(KIWI_MOM_5),
            Talk(Context.Tumo, KIWI_KID_6, Kiwi_Idle_Talk, {.Idle = Kiwi_Idle}),
            Voice(KIWI_MOM_7),
            Checkpoint("NEXT>"),
            FadeOut(),
        });
    }

    void SeeTheVine()
    {
        Add({
            Checkpoint("t2_c1_a3_p5_KIWI1"),
            FadeInAt(PagesView,
                     [this] {
                         // Tumo stands by the page here, 45.45 - 42.3 = 3.15 units left of the
                         // view's centre.
                         Place(Context.Tumo, {42.3f, -2.7f}, 0.84f);
                         ShowPage(Context.PART_2_GAMEPLAY);
                     }),
            Voice(KIWI_MOM_8),
            Talk(Context.Tumo, KIWI_KID_9, Idle_Talk, {.Idle = Idle}),
            FadeOut(),
        });
    }

    void LookInside()
    {
        Add({
            Checkpoint("t2_c1_a3_p5_KIWI2"),
            FadeInAt(PagesView,
                     [this] {
                         // This takes Tumo about 45 units left of the view's centre, away from the
                         // page he stood by in the part before. EatWithASpoon does not place him,
                         // so in a straight run he is still here then.
                         Place(Context.Tumo, {-0.03f, -4.16f});
                         ShowPage(Context.PART_3_GAMEPLAY);
                     }),
            Voice(KIWI_MOM_10),
            Voice(KIWI_MOM_11),
            Voice(KIWI_MOM_12),
            FadeOut(),
        });
    }

    void EatWithASpoon()
    {
        Add({
            Checkpoint("t2_c1_a3_p5_KIWI3"),
            FadeInAt(PagesView, [this] { ShowPage(Context.PART_4_GAMEPLAY); }),
            Voice(KIWI_MOM_14),
            Voice(KIWI_MOM_15),
            FadeOut(),
        });
    }

    /// The hedgehog walks in and stops before Tumo, then goes on past him; his eyes stay on where it came from.
    void MeetTheHedgehog()
    {
        // Read while the script is being built, before the hedgehog has moved, so it holds the
        // starting point. Read after the first walk, it would give the stopping point, and Tumo
        // would look there instead.
        const Vec2 cameFrom = Context.Hedgehog->GetNode()->Position();
        const WalkOptions walk{.Speed = 3, .NormalSpeed = 3};
        // Tumo is seated before the fade-in, so the change of pose is not seen. The hedgehog first
        // stops at x 82.91, left of Tumo at 88.97, and its second walk ends at 102.09, right of
        // him. LookAway ends the look that LookAt began, so that it does not last beyond this
        // part.
        Add({
            Checkpoint("t2_c1_a3_p5_KIWI4"),
            ScaleSkeleton(Context.Tumo, 1),
            Animate(Context.Tumo, Sit),
            FadeInAt(WoodView,
                     [this] {
                         Place(Context.Tumo, {88.97f, -3.69f}, 0.8f);
                     }),
            WalkTo(Context.Hedgehog, {82.91f, -5.11f}, Hedgehog::Walk_Apple, Name(Hedgehog::Idle_Apple), walk),
            Talk(Context.Tumo, KIWI_KID_16, Sit_Look_Bottom_Talk, {.Idle = Sit_Look_Bottom}),
            Voice(KIWI_MOM_17),
            LookAt(Context.Tumo, cameFrom, {.Space = BoneOverrideSpace::World, .FadeIn = 0.3f, .FadeOut = 0.3f}),
            WalkTo(Context.Hedgehog, {102.09f, -5.11f}, Hedgehog::Walk_Apple, Name(Hedgehog::Idle_Apple),
                   {.Speed = 4, .NormalSpeed = 4}),
            LookAway(Context.Tumo),
            FadeOut(),
        });
    }

    void SayGoodbye()
    {
        Add({
            Checkpoint("t2_c1_a3_p5_KIWI5"),
            FadeInAt(PagesView, [this] { ShowPage(Context.PART_6_GAMEPLAY); }),
            Voice(KIWI_MOM_18),
            Voice(KIWI_MOM_19),
            FadeOut(),
        });
    }
};

REGISTER_TYPE(KiwiGameScenario);

} // namespace content::kiwi
