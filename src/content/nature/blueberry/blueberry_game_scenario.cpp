/*
 * Tells the blueberry story in five parts, each with its own place along the x axis. The camera
 * goes from view to view, so no page has to show or hide anything and the setup argument of Page
 * stays empty. Each part follows its last spoken line with LeaveFor, which sets the checkpoint for
 * the part to come.
 */
#include "content/nature/blueberry/audio_names.h"
#include "minigame/story/game_scenario.h"

namespace content::blueberry {

using namespace minigame;

/// The robot, the alien, the dragon and the turnip are pictures that the mother talks about.
struct BlueberryGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (Node*, Robot), (Node*, Alien), (Node*, Dragon), (Node*, Turnip),
            (BlueberryGameAudio, GameAudio))
};

/// Tumo tastes blueberries; the mother shows where they grow, Tumo's toys eat blueberry pie, and the colours of the
/// garden.
class BlueberryGameScenario : public GameScenario<BlueberryGameContext> {
    using enum AudioNames;
    using Tumo = AnimationTumo;

    static constexpr Vec2 Garden{0, 0};
    static constexpr Vec2 Woods{40.9f, 0};
    static constexpr Vec2 Party{86.2f, 0};
    static constexpr Vec2 Colours{126, 0};
    static constexpr Vec2 Goodbye{159.7f, 0};

    void Initialize() override
    {
        TasteThem();
        Add(Page("t2_c1_a3_p2_Blueberry2", {}, Woods, {}, {Voice(BB_MOM_6), Voice(BB_MOM_7), LeaveFor(3, Woods)}));
        Add(Page("t2_c1_a3_p2_Blueberry3", {}, Party, {},
                 {Voice(BB_MOM_8), Voice(BB_MOM_9), Voice(BB_MOM_10), LeaveFor(4, Party)}));
        Add(Page("t2_c1_a3_p2_Blueberry4", {}, Colours, {},
                 {Voice(BB_MOM_11), Voice(BB_MOM_12), LeaveFor(5, Colours)}));
        Add(Page("t2_c1_a3_p2_Blueberry5", {}, Goodbye, {}, {Voice(BB_MOM_13), LeaveFor(6, Goodbye)}));
    }

    void TasteThem()
    {
        Add({
            Checkpoint("t2_c1_a3_p2_Blueberry", true),
            Voice(BB_MOM_1),
            AnimateOnce(Context.Tumo, Tumo::Idle_Blueberries_Eat),
            Talk(Context.Tumo, BB_KID_2, Tumo::Idle_Talk, {.Idle = Tumo::Idle}),
            Voice(BB_MOM_3),
            Talk(Context.Tumo, BB_KID_4, Tumo::Idle_Blueberries_Show_Talk, {.Idle = Tumo::Idle}),
            Voice(BB_MOM_5),
            LeaveFor(2, Garden),
            FadeOut(),
        });
    }

    // The number is that of the part to come, but the view is that of the part being left:
    // LeaveFor(3, Woods) names the checkpoint Part_3 and has the camera placed at Woods. The view
    // is captured by value because the callback can run after this call has returned.
    Script LeaveFor(int nextPart, Vec2 view)
    {
        return CheckpointOnTheWayOut(fmt::format("Part_{}", nextPart), [this, view] { PlaceCamera(view); });
    }
};

REGISTER_TYPE(BlueberryGameScenario);

} // namespace content::blueberry
