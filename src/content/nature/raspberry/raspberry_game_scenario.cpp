/*
 * Tells a story as a fixed row of steps and pages: Initialize runs six methods in story order, and
 * each adds its own stretch to the scenario. A page gets a key, a starting animation or {}, a
 * camera point, a setup callback or {}, and its spoken lines. The camera, Tumo's place and the
 * parts of the set switched on or off carry over from page to page, so the order of the calls
 * matters.
 */
#include "content/nature/raspberry/audio_names.h"
#include "minigame/story/game_scenario.h"

namespace content::raspberry {

using namespace minigame;

/// The worms only peep out of the soil.
struct RaspberryGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (Node*, Worm_1), (Node*, Worm_2), (Node*, Worm_3), (Node*, Worm_4),
            (Node*, Worm_5), (Node*, Worm_6), (Node*, Worm_7), (Node*, Part2), (Node*, Part5),
            (RaspberryGameAudio, GameAudio))
};

/// Tumo tastes a raspberry; the mother shows the canes in flower, Tumo picks the ripe berries, shares them from his
/// basket, and eats one more at the end of the day.
class RaspberryGameScenario : public GameScenario<RaspberryGameContext> {
    using enum AudioNames;
    using Tumo = AnimationTumo;

    // Camera points and Tumo's points come in pairs, because he stands or sits lower than the
    // middle of the view: at Picking he is 7.31 units left of the camera and 3.19 below it. If one
    // of a pair moves, the other has to follow.
    static constexpr Vec2 Garden{0, 0};
    static constexpr Vec2 Canes{39.2f, 0.07f};
    static constexpr Vec2 Picking{82.23f, -0.03f};
    static constexpr Vec2 TumoPicks{74.92f, -3.22f};
    static constexpr Vec2 Picnic{117.78f, -0.03f};
    static constexpr Vec2 TumoSitsUnderTheTree{116.15f, -3.75f};
    static constexpr Vec2 Evening{190.99f, -0.03f};
    static constexpr Vec2 TumoSitsAtEvening{190.8f, -3.75f};

    void Initialize() override
    {
        TasteOne();
        SeeTheFlowers();
        PickThem();
        FillTheBasket();
        SeeThemRipen();
        EatOneMore();
    }

    // The callback of Part_2 sets Garden, the view of this opening, and not Canes: a checkpoint on
    // the way out puts back the scene being left, and the next page brings its own camera point.
    void TasteOne()
    {
        Add({
            Checkpoint("t2_c1_a3_p2_Raspberry", true),
            AnimateOnce(Context.Tumo, Tumo::Idle_Malina_Eat),
            Talk(Context.Tumo, RB_KID_1, Tumo::Idle_Talk_Rotate, {.Idle = Tumo::Idle}),
            Voice(RB_MOM_2),
            Talk(Context.Tumo, RB_KID_3, Tumo::Idle_Talk, {.Idle = Tumo::Idle}),
            Voice(RB_MOM_4),
            Talk(Context.Tumo, RB_KID_5, Tumo::Idle_Malina_Show_Talk, {.Idle = Tumo::Idle}),
            Voice(RB_MOM_6),
            Talk(Context.Tumo, RB_KID_7, Tumo::Idle_Talk, {.Idle = Tumo::Idle}),
            Voice(RB_MOM_8),
            CheckpointOnTheWayOut("Part_2", [this] { PlaceCamera(Garden); }),
            FadeOut(),
        });
    }

    void SeeTheFlowers()
    {
        Add(Page("t2_c1_a3_p2_Raspberry2", {}, Canes, {},
                 {Voice(RB_MOM_9), Voice(RB_MOM_10), Voice(RB_MOM_11),
                  CheckpointOnTheWayOut("Part_3", [this] { PlaceCamera(Canes); })}));
    }

    // Both the setup of the picking page and the callback of Part_4 come here, so the camera and
    // Tumo stand alike whether the page is played through or its checkpoint sets the scene.
    void PutTumoToPick()
    {
        PlaceCamera(Picking);
        Place(Context.Tumo, TumoPicks);
    }

    // This page has its predecessor's key: a story resumed with it starts at the flowers.
    void PickThem()
    {
        Add(Page("t2_c1_a3_p2_Raspberry2", {}, Picking, [this] { PutTumoToPick(); },
                 {
                     Voice(RB_MOM_13),
                     Talk(Context.Tumo, RB_KID_14, Tumo::Idle_Show_Talk, {.Idle = Tumo::Idle}),
                     Voice(RB_MOM_15),
                     Voice(RB_MOM_16),
                     CheckpointOnTheWayOut("Part_4", [this] { PutTumoToPick(); }),
                 }));
    }

    // Tumo sits through this page, so each Talk names the sitting animation as its Idle; with the
    // standing one he would be on his feet after a line.
    void FillTheBasket()
    {
        Add(Page(
            "t2_c1_a3_p2_Raspberry3", Animate(Context.Tumo, Tumo::Sit_Malina_Basket), Picnic,
            [this] { Place(Context.Tumo, TumoSitsUnderTheTree); },
            {
                AnimateOnce(Context.Tumo, Tumo::Sit_Malina_Basket_Eat),
                Talk(Context.Tumo, RB_KID_17, Tumo::Sit_Malina_Basket_Talk, {.Idle = Tumo::Sit_Malina_Basket}),
                Voice(RB_MOM_18),
                Animate(Context.Tumo, Tumo::Sit_Malina_Basket_Down),
                Voice(RB_MOM_19),
                Talk(Context.Tumo, RB_KID_20, Tumo::Sit_Malina_Basket_Talk_Miska, {.Idle = Tumo::Sit_Malina_Basket}),
                Voice(RB_MOM_21),
                Talk(Context.Tumo, RB_KID_22, Tumo::Sit_Malina_Basket_Talk_Miska, {.Idle = Tumo::Sit_Malina_Basket}),
                Voice(RB_MOM_23),
            }));
    }

    void SeeThemRipen()
    {
        Add(Page(
            "t2_c1_a3_p2_Raspberry4", {}, Canes,
            [this] {
                // The camera is back at the canes of SeeTheFlowers, so the same spot has to look
                // different: one part goes as the other comes. No later step switches them back.
                Context.Part2->SetActive(false);
                Context.Part5->SetActive(true);
            },
            Voice(RB_MOM_13)));
    }

    // The two closing animations run one after the other, and the story ends on the second, with
    // no fade or checkpoint behind it.
    void EatOneMore()
    {
        Add(Page("t2_c1_a3_p2_Raspberry5", Animate(Context.Tumo, Tumo::Sit_Malina_Basket), Evening,
                 [this] { Place(Context.Tumo, TumoSitsAtEvening); },
                 {
                     Voice(RB_MOM_24),
                     Talk(Context.Tumo, RB_KID_26, Tumo::Sit_Malina_Basket_Talk, {.Idle = Tumo::Sit_Malina_Basket}),
                     AnimateOnce(Context.Tumo, Tumo::Sit_Malina_Basket_Eat),
                     AnimateOnce(Context.Tumo, Tumo::Sit_Malina_Basket_Like),
                 }));
    }
};

REGISTER_TYPE(RaspberryGameScenario);

} // namespace content::raspberry
