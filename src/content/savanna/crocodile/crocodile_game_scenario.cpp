#include "content/cast/crocodile.h"
#include "content/savanna/crocodile/clean_crocodiles_teeth.h"
#include "content/savanna/crocodile/find_crocodile.h"
#include "content/savanna/crocodile/lead_crocodile_to_water.h"
#include "minigame/story/game_scenario.h"

namespace content::crocodile {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct CrocodileGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Crocodile_main),
            (SkeletonRenderer*, Crocodile_head), (SkeletonRenderer*, Palm), (Node*, bonePalm),
            (crocodile::FindCrocodile*, FindCrocodile), (crocodile::CleanCrocodilesTeeth*, CleanCrocodilesTeeth),
            (crocodile::LeadCrocodileToWater*, LeadCrocodileToWater), (CrocodileGameAudio, GameAudio))
};

/// Tumo strolls by the river, whistling, and meets a crocodile that opens its jaws wide: he leaps up into a palm.
/// The child counts the crocodiles on the bank, brushes a crocodile's teeth, and leads it back to the water.
class CrocodileGameScenario : public GameScenario<CrocodileGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Surprise, AnimationTumo::Jump, AnimationTumo::Sit_Confused,
        AnimationTumo::Walk, AnimationTumo::Walk_Talk, AnimationTumo::Walk_Whistle;

    static constexpr Vec2 TumoByTheRiver{21.9f, -4.88f};
    static constexpr Vec2 InThePalm{23.15f, 1.63f};
    static constexpr float SmallInThePalm = 0.5f;
    static constexpr float JumpSeconds = 0.16f;
    static constexpr Vec2 CountingView{60, 0};
    static constexpr Vec2 TeethView{95, 0};
    static constexpr Vec2 WaterView{130, 0};

    /// What Tumo stands in when the story is built, and goes back into when he leaves the palm.
    Node* _tumoContainer = nullptr;

    void Initialize() override
    {
        Defaults.LevelPrefix = "t3_c12_a1_";
        _tumoContainer = Context.Tumo->GetNode()->Parent();
        MeetTheCrocodile();
        CountTheCrocodiles();
        TalkAboutTeeth();
        BrushTheTeeth();
        LeadToTheWater();
    }

    void MeetTheCrocodile()
    {
        using AnimationCrocodile_Main::Open_jaws;
        Node* tumo = Context.Tumo->GetNode();
        Add({
            Checkpoint("t3_c12_a1_p1_crocodile_intro_1", true),
            Level("p1_crocodile_intro_1",
                  {
                      Together({
                          MoveCamera({25.4f, 0}, {.Time = 8}),
                          WalkTo(Context.Tumo, TumoByTheRiver, Walk_Whistle, NameOf(Idle),
                                 {.Speed = 3, .NormalSpeed = 3}),
                          InTurn({
                              Talk(Context.Tumo, CD_KID_1, Walk_Whistle, {.Idle = NameOf(Walk)}),
                              Talk(Context.Tumo, CD_KID_2, Walk_Talk, {.Idle = NameOf(Walk)}),
                          }),
                      }),
                      Voice(CD_MOM_3),
                      // It opens its jaws at Tumo, and settles again.
                      AnimateOnce(Context.Crocodile_main, Open_jaws, NameOf(AnimationCrocodile_Main::Idle)),
                      Animate(Context.Tumo, Idle_Surprise),
                      Together({
                          Voice(CD_MOM_4),
                          InTurn({
                              Animate(Context.Crocodile_main, Open_jaws, {.Loop = false, .WaitForEnd = true}),
                              Animate(Context.Crocodile_main, AnimationCrocodile_Main::Idle),
                          }),
                      }),
                      Animate(Context.Tumo, Jump),
                      Wait(0.15f),
                      Together({
                          InTurn({
                              Together({
                                  Move(tumo, InThePalm, {.Time = JumpSeconds, .Ease = Ease::InOutSine}),
                                  Scale(tumo, SmallInThePalm, {.Time = JumpSeconds, .Ease = Ease::InOutSine}),
                              }),
                              Together({
                                  Animate(Context.Palm, AnimationPalm::Top, {.Loop = false, .WaitForEnd = true}),
                                  Do([this] { Context.Tumo->GetNode()->SetParent(Context.bonePalm, Keep::WorldPose); }),
                                  Animate(Context.Tumo, Sit_Confused),
                              }),
                              Animate(Context.Palm, AnimationPalm::Idle),
                          }),
                          Voice(JUMP),
                      }),
                      Wait(2),
                  }),
            FadeOut(),
        });
    }

    void CountTheCrocodiles()
    {
        // The task is said in the lead-in, and the game that repeats it is made after it.
        const Script leadIn{Voice(CD_MOM_5), Voice(CD_MOM_5_1), Task(CD_MOM_5_2)};
        const Step game = Play(Context.FindCrocodile);
        Add({
            Checkpoint(),
            FadeInAt(CountingView, [this] { Context.Tumo->GetNode()->SetParent(_tumoContainer, Keep::WorldPose); }),
            GameLevel("p2_crocodile_find", leadIn, game),
            FadeOut(),
        });
    }

    void TalkAboutTeeth()
    {
        // Tumo and the mother talk over the crocodile's head, close up.
        Add({
            Checkpoint(),
            FadeInAt(TeethView),
            Level("p3_crocodile_intro_2", {Voice(CD_KID_13), Voice(CD_MOM_14), Voice(CD_KID_15)}),
        });
    }

    void BrushTheTeeth()
    {
        using enum AnimationCrocodile_Head;
        Add({
            Checkpoint(),
            // Coming from the talk the view is there already, and this only waits as long as the fade.
            FadeInAt(TeethView),
            GameLevel("p4_crocodile_teeth",
                      {Animate(Context.Crocodile_head, Open_mouth,
                               {.Loop = false, .WaitForEnd = true, .Then = NameOf(Sit_Open_mouth)})},
                      Play(Context.CleanCrocodilesTeeth, {}, CD_MOM_16_1)),
            FadeOut(),
        });
    }

    void LeadToTheWater()
    {
        Add({
            Checkpoint(),
            FadeInAt(WaterView),
            GameLevel("p5_crocodile_lead", {Voice(CD_MOM_30)}, Play(Context.LeadCrocodileToWater, {}, CD_MOM_31)),
        });
    }
};

REGISTER_TYPE(CrocodileGameScenario);

} // namespace content::crocodile
