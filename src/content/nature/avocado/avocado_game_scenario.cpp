/*
 * Tells the avocado story in four parts, added in the order they play. The last three use the same
 * camera view, so what changes between them is which of Part2, Part3 and Part4 is shown and where
 * Tumo stands. The callbacks passed to Page make those changes when the page comes up, not while
 * Initialize builds the script.
 */
#include "content/nature/avocado/audio_names.h"
#include "minigame/story/game_scenario.h"

namespace content::avocado {

using namespace minigame;

struct AvocadoGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (Node*, Part2), (Node*, Part3), (Node*, Part4),
            (AvocadoGameAudio, GameAudio))
};

/// Tumo finds an avocado in the garden; the mother shows where avocados grow, Tumo mashes one in the kitchen, and
/// the mother says why it is good to eat.
class AvocadoGameScenario : public GameScenario<AvocadoGameContext> {
    using enum AudioNames;
    using Tumo = AnimationTumo;

    static constexpr Vec2 Views{44.56f, 1.38f};
    static constexpr Vec2 TumoFinds{0.71f, -4.32f};
    static constexpr Vec2 TumoCooks{37.36f, -4.18f};
    static constexpr float CookScale = 1.028f;
    static constexpr Vec2 TumoAway{-14.66f, -4.32f};
    static constexpr float TumoWalkSpeed = 3;

    void Initialize() override
    {
        FindAnAvocado();
        SeeTheTrees();
        MashIt();
        EatItUp();
    }

    void FindAnAvocado()
    {
        Add({
            Checkpoint("t2_c1_a3_p2_Avocado", true),
            WalkTo(Context.Tumo, TumoFinds, "Walk", "Idle", {.Speed = TumoWalkSpeed, .NormalSpeed = TumoWalkSpeed}),
            Talk(Context.Tumo, AVO_KID_1, Tumo::Idle_Show_Bottom_Talk, {.Idle = Tumo::Idle}),
            Voice(AVO_MOM_2),
            Talk(Context.Tumo, AVO_KID_3, Tumo::Idle_Look_Bottom_Talk, {.Idle = Tumo::Idle}),
            Voice(AVO_MOM_4),
            Talk(Context.Tumo, AVO_KID_5, Tumo::Idle_Look_Bottom_Talk, {.Idle = Tumo::Idle}),
            FadeOut(),
        });
    }

    // No setup is passed and nothing in this class shows Part2, so the page relies on the scene
    // having it visible already.
    void SeeTheTrees() { Add(Page("t2_c1_a3_p2_Avocado2", {}, Views, {}, {Voice(AVO_MOM_6), Voice(AVO_MOM_7)})); }

    void MashIt()
    {
        Add(Page("t2_c1_a3_p2_Avocado3", Animate(Context.Tumo, Tumo::Cook_Mini_G_Idle), Views,
                 [this] {
                     // Tumo stands 44.56 - 37.36 = 7.2 units left of the view's centre.
                     Place(Context.Tumo, TumoCooks, CookScale);
                     // The list names the shown part as well as the hidden ones, so one call
                     // settles all three.
                     ShowOnly(Context.Part3, {Context.Part2, Context.Part3, Context.Part4});
                 },
                 {
                     Voice(AVO_MOM_9),
                     Talk(Context.Tumo, AVO_KID_10, Tumo::Cook_Mini_G_Idle_Talk, {.Idle = Tumo::Cook_Mini_G_Idle}),
                     Voice(AVO_MOM_11),
                 }));
    }

    void EatItUp()
    {
        Add(Page("t2_c1_a3_p2_Avocado4", {}, Views,
                 [this] {
                     // At x -14.66 he is 59.22 units left of the view's centre, well away from the
                     // page.
                     Place(Context.Tumo, TumoAway);
                     // The trees are gone by now when the story comes here; a story resumed here hides them too.
                     ShowOnly(Context.Part4, {Context.Part2, Context.Part3, Context.Part4});
                 },
                 {Voice(AVO_MOM_17), Voice(AVO_MOM_18)}));
    }
};

REGISTER_TYPE(AvocadoGameScenario);

} // namespace content::avocado
