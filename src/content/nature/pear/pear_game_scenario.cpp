/*
 * Tells the pear story in five parts, added in the order they play. The two tree pages share
 * PagesView and differ in which of Part_2 and Part_3 is shown, while the last two parts give views
 * of their own straight to FadeInAt. Changes of page and of Tumo's place sit in the FadeInAt
 * callbacks, so they fall between the FadeOut of one part and the new picture.
 */
#include "content/nature/pear/audio_names.h"
#include "minigame/story/game_scenario.h"

namespace content::pear {

using namespace minigame;

struct PearGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (Node*, Part_2), (Node*, Part_3), (PearGameAudio, GameAudio))
};

/// Tumo finds a pear in the grass; the mother shows the pear tree in flower and in fruit, and under a big tree Tumo
/// sits down to eat one.
class PearGameScenario : public GameScenario<PearGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    static constexpr Vec2 PagesView{45.45f, -2.46f};

    void Initialize() override
    {
        Defaults.WaitForFadeIn = false;
        FindAPear();
        TheTreeInFlower();
        TheTreeInFruit();
        UnderTheBigTree();
        EatThePear();
    }

    void FindAPear()
    {
        Add({
            Checkpoint("t2_c1_a3_p2_KIWI", true),
            WalkTo(Context.Tumo, {-0.03f, -4.16f}, Walk, Name(Idle), {.Speed = 3, .NormalSpeed = 3}),
            Talk(Context.Tumo, PEAR_KID_1, Idle_Show_Bottom_Talk, {.Idle = Idle}),
            Voice(PEAR_MOM_2),
            Talk(Context.Tumo, PEAR_KID_3, Idle_Talk, {.Idle = Idle}),
            Voice(PEAR_MOM_4),
            FadeOut(),
        });
    }

    void TheTreeInFlower()
    {
        // Unlike the other parts, this one waits for the whole fade-in: WaitForEnd = true
        // overrides the default set in Initialize, so PEAR_MOM_5 starts on a full picture.
        Add({
            Checkpoint("t2_c1_a3_p2_KIWI2", true),
            FadeInAt(PagesView,
                     [this] {
                         ShowOnly(Context.Part_2, {Context.Part_2, Context.Part_3});
                     },
                     {.WaitForEnd = true}),
            Voice(PEAR_MOM_5),
            Voice(PEAR_MOM_6),
            FadeOut(),
        });
    }

    void TheTreeInFruit()
    {
        Add({
            Checkpoint("t2_c1_a3_p2_KIWI3", true),
            FadeInAt(PagesView,
                     [this] {
                         ShowOnly(Context.Part_3, {Context.Part_2, Context.Part_3});
                     }),
            Voice(PEAR_MOM_7),
            Voice(PEAR_MOM_8),
            FadeOut(),
        });
    }

    void UnderTheBigTree()
    {
        // Tumo starts 131.66 - 118.87 = 12.79 units left of the view's centre and walks to 1.92
        // left of it, level at y -5.662. The idle of his Talk is Sit_Look_Bottom, so he sits while
        // the mother's two lines play.
        Add({
            Checkpoint("t2_c1_a3_p2_KIWI4", true),
            FadeInAt({131.66f, -1.68f},
                     [this] {
                         Place(Context.Tumo, {118.87f, -5.662f}, 0.72f);
                     }),
            WalkTo(Context.Tumo, {129.74f, -5.662f}, Walk, Name(Idle), {.Speed = 3, .NormalSpeed = 3}),
            Talk(Context.Tumo, PEAR_KID_23, Idle_Look_Top_Talk, {.Idle = Sit_Look_Bottom}),
            Voice(PEAR_MOM_24),
            Voice(PEAR_MOM_25),
            FadeOut(),
        });
    }

    void EatThePear()
    {
        // Sit_Eat_Pear plays once and is then the idle of the Talk, so Tumo goes back to eating
        // after his line.
        Add({
            Checkpoint("t2_c1_a3_p2_KIWI5", true),
            ScaleSkeleton(Context.Tumo, 1),
            FadeInAt({169.4f, -2.9f},
                     [this] {
                         Place(Context.Tumo, {170.99f, -4.86f}, 0.72f);
                     }),
            AnimateOnce(Context.Tumo, Sit_Eat_Pear),
            Talk(Context.Tumo, PEAR_KID_26, Sit_Pear_Talk, {.Idle = Sit_Eat_Pear}),
            FadeOut(),
        });
    }
};

REGISTER_TYPE(PearGameScenario);

} // namespace content::pear
