/*
 * Tells the mango story in five parts that play in the order Initialize adds them. The first plays
 * at the starting view, three pages share PagesView and are swapped by ShowPage, and the little
 * tree has a view of its own. Tumo's pose and place carry over from part to part until a step
 * changes them, which is why GrowALittleTree sets both before it shows him.
 */
#include "content/nature/mango/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/story/game_scenario.h"

namespace content::mango {

using namespace minigame;

/// The animations of the episode's little tree.
ENUM(AnimationMangoTree, Born, Idle);

struct MangoGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Little_Mango_Tree),
            (engine::SpriteRenderer*, Mango), (Node*, Part), (Node*, Part_2), (Node*, Part_3),
            (MangoGameAudio, GameAudio))
};

/// A ripe mango drops from the tree into Tumo's paw; the mother tells where mangoes grow and what is inside, and a
/// little mango tree grows from a seed.
class MangoGameScenario : public GameScenario<MangoGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;
    using Tree = AnimationMangoTree;

    static constexpr Vec2 PagesView{33.9f, 0};

    void Initialize() override
    {
        // Speech may start while a page is still fading in. This comes first so that it is in
        // force before any part is added.
        Defaults.WaitForFadeIn = false;
        CatchAMango();
        WhereMangoesGrow();
        LookInside();
        GrowALittleTree();
        WhoLovesMangoes();
    }

    /// Shows one page of the mother's and hides the others.
    void ShowPage(Node* page) { ShowOnly(page, {Context.Part, Context.Part_2, Context.Part_3}); }

    void CatchAMango()
    {
        // The fall takes 1 second, and Hide comes after Move so that the mango goes only when it
        // has arrived. Idle_Mango_Hand then takes over from the falling clip.
        Add({
            Checkpoint("t2_c1_a3_p2_Mango", true),
            Talk(Context.Tumo, MANGO_KID_1, Idle_Look_Top_Talk, {.Idle = Idle_Look_Top}),
            Voice(MANGO_MOM_2),
            Talk(Context.Tumo, MANGO_KID_3, Idle_Look_Top_Talk, {.Idle = Idle_Look_Top}),
            Voice(MANGO_MOM_4),
            Talk(Context.Tumo, MANGO_KID_5, Idle_Look_Top_Talk, {.Idle = Idle_Look_Top}),
            Voice(MANGO_MOM_6),
            Wait(2),
            Animate(Context.Tumo, Idle_Mango_Down),
            Move(Context.Mango, {-2, -1.47f}, {.Time = 1}),
            Hide(Context.Mango),
            Animate(Context.Tumo, Idle_Mango_Hand),
            Wait(1),
            FadeOut(),
        });
    }

    void WhereMangoesGrow()
    {
        Add({
            Checkpoint("t2_c1_a3_p2_Mango1", true),
            FadeInAt(PagesView, [this] { ShowPage(Context.Part); }),
            Voice(MANGO_MOM_7),
            Voice(MANGO_MOM_8),
            Voice(MANGO_MOM_9),
            FadeOut(),
        });
    }

    void LookInside()
    {
        Add({
            Checkpoint("t2_c1_a3_p2_Mango2", true),
            FadeInAt(PagesView, [this] { ShowPage(Context.Part_2); }),
            Voice(MANGO_MOM_15),
            Voice(MANGO_MOM_15_1),
            FadeOut(),
        });
    }

    void GrowALittleTree()
    {
        // The first part left Tumo in Idle_Mango_Hand, so he is set to Idle before the fade-in.
        // The tree plays Born once and is put into its own Idle before Tumo starts to talk.
        Add({
            Checkpoint("t2_c1_a3_p2_Mango3", true),
            Animate(Context.Tumo, Idle),
            FadeInAt({71.1f, 0.07f},
                     [this] {
                         // Tumo stands 71.1 - 65.3 = 5.8 units left of the view's centre, slightly
                         // enlarged.
                         Place(Context.Tumo, {65.3f, -4.275f}, 1.03f);
                     }),
            AnimateOnce(Context.Little_Mango_Tree, Tree::Born),
            Animate(Context.Little_Mango_Tree, Tree::Idle),
            Talk(Context.Tumo, MANGO_KID_19, Idle_Show_Bottom_Talk, {.Idle = Idle_Look_Bottom}),
            Talk(Context.Tumo, MANGO_KID_19_1, Idle_Show_Bottom_Talk, {.Idle = Idle_Look_Bottom}),
            Voice(MANGO_MOM_20),
            Talk(Context.Tumo, MANGO_KID_21, Idle_Show_Bottom_Talk, {.Idle = Idle_Look_Bottom}),
            FadeOut(),
        });
    }

    void WhoLovesMangoes()
    {
        // The view is PagesView again, where LookInside left Part_2 showing, so ShowPage has to
        // put Part_3 in its place.
        Add({
            Checkpoint("t2_c1_a3_p2_Mango4", true),
            FadeInAt(PagesView, [this] { ShowPage(Context.Part_3); }),
            Voice(MANGO_MOM_22),
            Voice(MANGO_MOM_23),
            FadeOut(),
        });
    }
};

REGISTER_TYPE(MangoGameScenario);

} // namespace content::mango
