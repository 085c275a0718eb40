/*
 * Builds the New Year story as a list of steps, to be played later in order. Initialize dresses
 * the cast at once, then one method for each stage appends its checkpoint, fades, talk and mini
 * games. Characters are placed in the callbacks given to FadeInAt, not while the list is built, so
 * that each stage sets its own picture when it is reached. The stages share the cast and games in
 * Context, and Tumo's chosen look in `_defaultTumoSkin`.
 */
#include "app/profile/player_skins.h"
#include "content/cast/squirrel.h"
#include "content/holidays/new_year/find_presents_game.h"
#include "content/holidays/new_year/fireworks_game.h"
#include "content/holidays/new_year/sled_game.h"
#include "content/holidays/new_year/snowballs_game.h"
#include "engine/tween/tweens.h"
#include "minigame/story/game_scenario.h"
#include "scenario/companion/skins.h"

namespace content::new_year {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct NewYearGameContext : BaseContext {
    // GameAudio is held by value, unlike its neighbours, and the games get its address, so the
    // context must outlive them.
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (std::vector<SkeletonRenderer*>, Characters),
            (SkeletonRenderer*, Squirrel), (app::PlayerSkins*, PlayerSkins), (NewYearGameAudio, GameAudio),
            (CustomAudioSourcePool*, CustomAudioPool), (new_year::FireworksGame*, FireworksGame),
            (new_year::FindPresentsGame*, FindPresentsGame), (new_year::SnowballsGame*, SnowballsGame),
            (new_year::SledGame*, SledGame))
};

/// Tumo and three friends run out to count down to the New Year under the fireworks. At home Tumo finds the
/// presents, outside the friends have a snowball fight, a squirrel hops by, Tumo rides his sled down the hill, and at
/// the end they all dance and laugh together.
class NewYearGameScenario : public GameScenario<NewYearGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    // Raising this needs more than a new number: the position arrays would fill their missing
    // entries with default points and still compile, and several stages name friends 0, 1 and 2
    // one by one.
    static constexpr size_t Friends = 3;
    // Where everyone runs to in the first stage, and afterwards where FriendsAt keeps the friends
    // while a stage has no part for them.
    static constexpr Vec2 RunAway{-13.63f, -4.049f};
    /// Where they watch the fireworks from, at the foot of the sky: Tumo on the left, child 0, 1 and 2 on the right.
    static constexpr Vec2 WatchingTumo{26.4f, -4.3f};
    static constexpr std::array<Vec2, Friends> WatchingFriends{{{37.4f, -4.1f}, {39.5f, -4.4f}, {41.4f, -4.1f}}};
    static constexpr float WatchingScale = 0.8f;
    static constexpr Vec2 AtHome{66.3f, -4.0499f};
    static constexpr Vec2 WithPresents{128.73f, -4.0499f};
    static constexpr Vec2 InTheSnow{196.63f, -2.24f};
    /// Up her tree, beyond what a 21:9 window shows of the snow.
    static constexpr Vec2 SquirrelHome{184.5f, 0.71f};
    /// Where the friends stand in the snowball fight, child 0, 1 and 2.
    static constexpr std::array<Vec2, Friends> BehindTheWalls{{{159.4f, -0.42f}, {163.92f, -2.16f}, {168.69f, -0.36f}}};

public:
    /// The child may have chosen any of the looks for Tumo, so every friend's look is known only with four of them.
    void CheckFields() const override
    {
        GameScenario::CheckFields();
        if (Context.PlayerSkins && Context.PlayerSkins->Keys().size() < Friends + 1)
            throw ContentError("Tumo's friends need a look each that is not Tumo's: four looks at least");
    }

private:
    void Initialize() override
    {
        // Has to come first: it checks that there are three friends, whom the stages below look up
        // by index, and stores the look that Winter puts on Tumo.
        DressTheFriends();
        RunOut();
        CountDown();
        ComeHome();
        FindThePresents();
        LookAtThePresents();
        ThrowSnowballs();
        MeetTheSquirrel();
        RideTheSled();
        DanceTogether();
    }

    SkeletonRenderer* Friend(size_t index) const { return Context.Characters.at(index); }
    // Throws rather than returning null, so callers use the result without a check.
    TumoSkinSetter* SkinSetterOf(SkeletonRenderer* who) const
    {
        auto* setter = who->Attached<TumoSkinSetter>();
        if (!setter)
            throw ContentError("Tumo and his friends are dressed by their skin setters");
        return setter;
    }

    /// Each friend in a look of its own, and never in the one that the child chose for Tumo; all in winter clothes.
    void DressTheFriends()
    {
        if (Context.Characters.size() != Friends)
            throw ContentError("the New Year has three friends of Tumo's");
        // Read before SetSkin overrides the base look, and kept because Winter sets it again in
        // later stages.
        _defaultTumoSkin = SkinSetterOf(Context.Tumo)->BaseSkin();
        std::vector<std::string> skins = Context.PlayerSkins->Keys();
        // Friends take their looks from the end of the key list. With keys A, B, C, D, E and Tumo
        // in D, the reversed list less D is E, C, B, A, so the friends get E, C and B.
        std::ranges::reverse(skins);
        if (const auto own = std::ranges::find(skins, _defaultTumoSkin); own != skins.end())
            skins.erase(own);
        // Counted after Tumo's look is taken out: four keys leave three, which is just enough.
        if (skins.size() < Friends)
            throw ContentError("Tumo's friends need a look each that is not Tumo's: four looks at least");
        for (size_t i = 0; i < Friends; ++i)
            SetSkin(Friend(i), skins[i], true);
        Winter(true);
    }

    void SetSkin(SkeletonRenderer* who, const std::string& skin, bool enableWinter) const
    {
        TumoSkinSetter* setter = SkinSetterOf(who);
        setter->OverrideBaseSkin(Name(skin));
        if (enableWinter)
            setter->AppendSkin(TumoSkinType::Winter);
        else
            setter->RemoveSkin(TumoSkinType::Winter);
    }

    // Changes Tumo alone. The friends keep the winter clothes they got in DressTheFriends, even in
    // the stages at home.
    void Winter(bool on) const { SetSkin(Context.Tumo, _defaultTumoSkin, on); }

    // `idle` is the pose Tumo has apart from the talking. A stage where he sits must pass Sit with
    // each line, as LookAtThePresents does, or he gets the default Idle.
    minigame::Step Say(AudioNames line, AnimationTumo talk, AnimationTumo idle = Idle)
    {
        return Talk(Context.Tumo, line, talk, {.Idle = NameOf(idle)});
    }

    /// From the countdown on, Tumo looks to the right, as the children do.
    void TumoAt(Vec2 point, float scale = 1) const
    {
        Place(Context.Tumo, point, scale);
        Context.Tumo->SetSkeletonScaleX(-1);
    }

    /// The friends where the story last left them: gone off with Tumo, or in the snow.
    void FriendsAt(bool inTheSnow) const
    {
        for (size_t i = 0; i < Friends; ++i) {
            // Half size in the snow matches the scale that MeetTheSquirrel and RideTheSled give
            // Tumo there.
            if (inTheSnow)
                Place(Friend(i), BehindTheWalls[i], 0.5f);
            else
                Place(Friend(i), RunAway, 1);
            // Replaces whatever animation a friend was left in, such as Run from the first stage.
            LoopAnimation(Friend(i), Idle);
        }
    }

    void RunOut()
    {
        // The runs are not waited for, so the spoken line beside them decides how long the group
        // lasts. The lambda is called only while this method builds its steps, and is not stored
        // in them.
        const auto run = [this](SkeletonRenderer* who, AnimationTumo animation) {
            return WalkTo(who, RunAway, animation, NameOf(Idle), {.Speed = 4, .NormalSpeed = 2, .WaitForEnd = false});
        };
        Add(Level("new_year_p1_intro_1", {
                                             Say(N_Y_KID_1, Jump),
                                             Say(N_Y_KID_2, Idle_Talk),
                                             FaceLeft(Context.Tumo),
                                             Together({
                                                 run(Context.Tumo, Run_Talk),
                                                 Voice(N_Y_KID_3),
                                                 run(Friend(0), Run),
                                                 run(Friend(1), Run),
                                                 run(Friend(2), Run),
                                             }),
                                         }));
        Add(FadeOut());
    }

    void CountDown()
    {
        Add({
            Checkpoint("new_year_p2_salute"),
            FaceRight(Context.Tumo),
            Animate(Context.Tumo, Idle),
            Animate(Friend(1), Idle),
            Animate(Friend(0), Idle),
            Animate(Friend(2), Idle),
            FadeInAt({32.67f, 0},
                     [this] {
                         // These places belong to the x of 32.67 given to FadeInAt: Tumo stands
                         // 6.27 to its left, the friends 4.73 to 8.73 to its right. Move one and
                         // the others must follow.
                         TumoAt(WatchingTumo, WatchingScale);
                         for (size_t i = 0; i < Friends; ++i)
                             Place(Friend(i), WatchingFriends[i], WatchingScale);
                     }),
            GameLevel("new_year_p2_salute", Play(Context.FireworksGame, {&Context.GameAudio, Context.CustomAudioPool})),
            FadeOut(),
        });
    }

    void ComeHome()
    {
        Add({
            Checkpoint("new_year_p3_intro_2"),
            FadeInAt({70.26f, -1},
                     [this] {
                         TumoAt(AtHome);
                         // Sends the friends to RunAway, about 84 units left of this view, so that
                         // only Tumo is at home.
                         FriendsAt(false);
                         // Indoors he goes without winter clothes, until MeetTheSquirrel puts them
                         // on again.
                         Winter(false);
                     }),
            Level("new_year_p3_intro_2",
                  {
                      Say(N_Y_KID_7, Idle_Talk),
                      Voice(N_Y_MOM_8),
                      Say(N_Y_KID_9, Idle_Look_Bottom_Talk),
                  }),
            FadeOut(),
        });
    }

    void FindThePresents()
    {
        // The timer period begins after the spoken line, so the time sent with the completed event
        // covers the play and not the talk. The reset has to follow the event, which is handed
        // that same timer.
        Add({
            Checkpoint("new_year_p4_gifts"),
            FadeInAt({101.1f, 0},
                     [this] {
                         // Tumo has no part in this game: he stays about 35 units left of the
                         // view.
                         TumoAt(AtHome);
                         FriendsAt(false);
                     }),
            LevelStart("new_year_p4_gifts"),
            Voice(N_Y_MOM_10),
            StartNewTimerPeriodAsScenario(),
            Play(Context.FindPresentsGame, {&Context.GameAudio}, N_Y_MOM_11),
            SendLevelCompletedEventAsScenario("new_year_p4_gifts", &LevelTimer()),
            StopAndResetTimerAsScenario(),
            FadeOut(),
        });
    }

    void LookAtThePresents()
    {
        // Tumo is set to sit before the fade in, so he is already seated when the picture appears.
        Add({
            Checkpoint("new_year_p5_intro_3"),
            Animate(Context.Tumo, Sit),
            FadeInAt({132.6f, 0},
                     [this] {
                         TumoAt(WithPresents);
                         FriendsAt(false);
                         Winter(false);
                     }),
            Level("new_year_p5_intro_3",
                  {
                      Say(N_Y_KID_12, Sit_Talk, Sit),
                      Voice(N_Y_MOM_13),
                      Say(N_Y_KID_14, Sit_Talk, Sit),
                  }),
            FadeOut(),
        });
    }

    void ThrowSnowballs()
    {
        Add({
            Checkpoint("new_year_p6_snowball"),
            FadeInAt({163.8f, 0},
                     [this] {
                         TumoAt(WithPresents);
                         // He goes on sitting by the presents, well to the left of this view; the
                         // next stage starts by setting him back to Idle.
                         LoopAnimation(Context.Tumo, Sit);
                         // The game is handed these same characters, so they must be at their
                         // walls before it starts.
                         FriendsAt(true);
                     }),
            LevelStart("new_year_p6_snowball"),
            Voice(N_Y_MOM_15),
            StartNewTimerPeriodAsScenario(),
            Play(Context.SnowballsGame, {Context.Characters, Context.CustomAudioPool}, N_Y_MOM_16),
            SendLevelCompletedEventAsScenario("new_year_p6_snowball", &LevelTimer()),
            StopAndResetTimerAsScenario(),
            FadeOut(),
        });
    }

    /// A hop of the squirrel's: the animation, and the leap of its node, which both end before the next.
    minigame::Step Hop(Vec2 to, float power)
    {
        // A local copy lets the callback below hold the pointer itself instead of reaching through
        // `this`.
        SkeletonRenderer* squirrel = Context.Squirrel;
        return Together({
            Animate(squirrel, AnimationSquirrel::Jump_Long,
                    {.Loop = false, .WaitForEnd = true, .Then = NameOf(AnimationSquirrel::Sit)}),
            Custom([squirrel, to, power](const Action& next) {
                // The step ends only when `next` is called, here as the leap lands: 0.3 seconds of
                // delay and 1 of flight, 1.3 in all. The delay lets the animation get under way
                // before the node moves.
                TweenJump(squirrel->GetNode(), Vec3(to, 0), 1, {.Power = power}).SetDelay(0.3f).OnComplete(next);
            }),
        });
    }

    void MeetTheSquirrel()
    {
        // The talk and the two hops run side by side, and the mother's last line waits for both.
        // The second hop ends at SquirrelHome, where the later stages place the squirrel.
        Add({
            Checkpoint("new_year_p7_intro_4"),
            Animate(Context.Tumo, Idle),
            FadeInAt({199.61f, 0.32f},
                     [this] {
                         TumoAt(InTheSnow, 0.5f);
                         FriendsAt(true);
                         Winter(true);
                     }),
            Level("new_year_p7_intro_4",
                  {
                      Say(N_Y_KID_17, Idle_Talk),
                      Together({
                          InTurn({Voice(N_Y_MOM_18), Say(N_Y_KID_19, Idle_Talk)}),
                          InTurn({Hop({194.9f, -2.6f}, 4), Hop(SquirrelHome, 2)}),
                      }),
                      Voice(N_Y_MOM_20),
                  }),
            FadeOut(),
        });
    }

    void RideTheSled()
    {
        // The fade in is not waited for, so the sled game begins while the picture is still coming
        // up.
        Add({
            Checkpoint("new_year_p8_sled"),
            FadeInAt({236.18f, -28.8f},
                     [this] {
                         // The camera is tilted for the hill and keeps that angle after the game;
                         // DanceTogether has to set it back to 0.
                         Context.MainCamera->GetNode()->SetAngle(6);
                         TumoAt(InTheSnow, 0.5f);
                         // Puts the squirrel where her hops would have ended, so this stage does
                         // not depend on them having played.
                         Place(Context.Squirrel, SquirrelHome);
                         FriendsAt(true);
                     },
                     {.WaitForEnd = false}),
            GameLevel("new_year_p8_sled", Play(Context.SledGame, {&Context.GameAudio, Context.Tumo}, N_Y_KID_24)),
            FadeOut(),
        });
    }

    void DanceTogether()
    {
        Add({
            Checkpoint("new_year_p9_intro_5"),
            FadeInAt({271.9f, 0.32f},
                     [this] {
                         // Undoes the tilt of the sled ride, without which the dance would be seen
                         // at a slant.
                         Context.MainCamera->GetNode()->SetAngle(0);
                         Place(Context.Squirrel, SquirrelHome);
                         TumoAt({271.48f, -2.29f}, 0.5f);
                         LoopAnimation(Context.Tumo, Idle);
                         // Friends 1 and 2 stand higher in the picture, at y -1.63 and -1.42, and
                         // are drawn at 0.46 instead of 0.5 so that they look further away.
                         // FriendsAt is not used because its places belong to the snowball fight.
                         Place(Friend(0), {268.28f, -1.9f}, 0.5f);
                         Place(Friend(2), {277.03f, -1.42f}, 0.46f);
                         Place(Friend(1), {274.04f, -1.63f}, 0.46f);
                     }),
            Level("new_year_p9_intro_5",
                  {
                      Say(N_Y_KID_26, Idle_Talk),
                      Voice(N_Y_MOM_27),
                      Say(N_Y_KID_28, Idle_Talk),
                      Voice(N_Y_MOM_29),
                      Animate(Context.Tumo, Jump),
                      Animate(Friend(0), Dance),
                      Animate(Friend(1), Idle_Laugh),
                      Animate(Friend(2), Dance),
                      Voice(KID_LAUGH, {.WaitForEnd = false}),
                      Wait(5),
                  }),
        });
    }

    // Written once by DressTheFriends; the callbacks that call Winter read it much later, so it is
    // a member and not a local.
    std::string _defaultTumoSkin;
};

REGISTER_TYPE(NewYearGameScenario);

} // namespace content::new_year
