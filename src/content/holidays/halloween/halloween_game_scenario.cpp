/*
 * Lays out the Halloween story as a sequence of eight parts, each opened by its own checkpoint,
 * with mini-games and conversations taking turns. Initialize calls the part methods once, in story
 * order; they only add steps, and changes to the scene wait in lambdas until their step is played.
 * Positions, the light and the active kitchen game carry over from one part to the next, so from
 * the pumpkins on each part sets what it relies on in the lambda given to FadeInAt.
 */
#include "content/cast/bat.h"
#include "content/cast/wolf.h"
#include "content/holidays/halloween/create_location.h"
#include "content/holidays/halloween/cut_pumpkins.h"
#include "content/holidays/halloween/sweets_decoration.h"
#include "content/holidays/halloween/trick_or_treating.h"
#include "minigame/story/game_scenario.h"

namespace content::halloween {

using namespace engine;
using namespace scenario;
using namespace minigame;

// Bats and cobwebs are addressed by index, so their order in these lists decides which one goes
// where: bat 0 and bat 1 get different perches, and each of the three webs its own scale.
struct HalloweenGameContext : BaseContext {
    // The game types are written with their namespace because the fields bear the same names; an
    // unqualified CreateLocation would change its meaning inside the struct.
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Wolf), (std::vector<SkeletonRenderer*>, Bat),
            (std::vector<SpriteRenderer*>, Web), (Node*, CutPumpkinsGamePlay), (Node*, SweetsGamePlay), (Node*, Light),
            (Node*, Caramel), (halloween::CreateLocation*, CreateLocation), (halloween::CutPumpkins*, CutPumpkins),
            (halloween::SweetsDecoration*, SweetsDecoration), (halloween::TrickOrTreating*, TrickOrTreating),
            (HalloweenGameAudio, GameAudio))
};

/// The child gets a Halloween night ready, dragging its trees, moon and friends into place. Tumo comes along with his
/// lamp, the wolf runs home and two bats settle down to rest; the child carves pumpkin faces and decorates cookies,
/// and then hands out sweets to Tumo's friends, who come to the door in costumes. At the end Tumo has a sweet too.
class HalloweenGameScenario : public GameScenario<HalloweenGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;
    using Wolf = AnimationWolf;
    using Bat = AnimationBat;

    static constexpr WalkOptions TumoPace{.Speed = 3, .NormalSpeed = 3, .HoldPrevious = true};
    // Does not wait for the landing, so the second bat sets off right behind the first and the
    // mother speaks while both are in the air.
    static constexpr WalkOptions BatFlight{.Speed = 3, .NormalSpeed = 3, .WaitForEnd = false};
    // For a fade-in that leads straight into a game: the next step does not wait for the fade to
    // end.
    static constexpr CutOptions RunsOn{.WaitForEnd = false};
    static constexpr float WebSeconds = 2;
    // Applied by PlaceTumoAtHome together with the position, so each part set at home shows him at
    // the same size.
    static constexpr float TumoScaleAtHome = 0.64f;
    static constexpr Vec2 TumoAtHome{60.16f, -3.09f};
    /// Where Tumo stays with his lamp once the night is made, while the pumpkin and the cookies are seen to.
    static constexpr Vec2 TumoInTheNight{2.39f, -2.65f};
    // Shared by the pumpkins and the cookies, which is why each of those parts activates its own
    // game node and deactivates the other's.
    static constexpr Vec2 KitchenCamera{30, 0};

    void Initialize() override
    {
        // Checked before any step is built, since the parts below use bats 0 and 1 and webs 0 to 2
        // without looking at the sizes again.
        if (Context.Bat.size() < 2 || Context.Web.size() < 3)
            throw ContentError("Halloween needs two bats and three cobwebs");
        MakeTheNight();
        TumoComesAlong();
        CarvePumpkins();
        LookOut();
        DecorateCookies();
        WaitForFriends();
        TrickOrTreat();
        ASweetForTumo();
    }

    SkeletonRenderer* TheBat(size_t index) const { return Context.Bat[index]; }

    // Sets position, scale and light together, so the result does not depend on which part was
    // played before. It is called again in each part from the look-out on, even where Tumo should
    // already be standing there.
    void PlaceTumoAtHome(Vec2 at = TumoAtHome)
    {
        Place(Context.Tumo, at, TumoScaleAtHome);
        // The light is switched off here and not switched on again by a later part.
        Context.Light->SetActive(false);
    }

    static void PlaceBat(SkeletonRenderer* bat, Vec2 at)
    {
        Place(bat, at, 1);
        // Overwrites whatever turn the bat had from an earlier part; the position alone would
        // leave it tilted.
        bat->GetNode()->SetRotation(Quat(1, 0, 0, 0));
    }

    // The lambda returns nothing and drops the tween, so the step is over at once. Three of these
    // in a row make the webs grow together for two seconds while the talk goes on.
    minigame::Step GrowWeb(size_t index, Vec3 scale)
    {
        SpriteRenderer* web = Context.Web[index];
        return Do([web, scale] { TweenScale(web, scale, WebSeconds); });
    }

    // No fade-out closes this part: the finished landscape stays in view, and the next part begins
    // in it.
    void MakeTheNight()
    {
        Add({
            Checkpoint("Halloween_p1_location", true),
            GameLevel("Halloween_p1_location", Play(Context.CreateLocation, {&Context.GameAudio})),
        });
    }

    // The wolf's run is not waited for, so the mother's line is heard while he is still running.
    // Tumo's walks use TumoPace, which leaves waiting at its default, and his last one ends at
    // TumoInTheNight, the spot the pumpkin part puts him back on.
    void TumoComesAlong()
    {
        SkeletonRenderer* tumo = Context.Tumo;
        Add({
            Checkpoint("Halloween_p2_intro_1"),
            // The night as the child made it, for a story that comes back to it here too.
            Do([this] { Context.CreateLocation->CompleteLocation(); }),
            Level("Halloween_p2_intro_1",
                  {
                      WalkTo(tumo, {4.96f, -3.26f}, Walk_Lamp, NameOf(Idle_Lamp_Talk), TumoPace),
                      Voice(HW_KID_3),
                      Animate(tumo, Idle_Lamp, {.HoldPrevious = true}),
                      Together({
                          WalkTo(Context.Wolf, {-12.21f, -0.3f}, Wolf::Run, NameOf(Wolf::Idle),
                                 {.Speed = 3, .NormalSpeed = 4, .WaitForEnd = false}),
                          Voice(HW_MOM_4),
                      }),
                      Talk(tumo, HW_KID_5, Idle_Lamp_Talk, {.Idle = NameOf(Idle_Lamp), .HoldPrevious = true}),
                      WalkTo(tumo, TumoInTheNight, Walk_Lamp, NameOf(Idle_Lamp_Look), TumoPace),
                      WalkTo(TheBat(0), {12.2f, 2.21f}, Bat::Fly, NameOf(Bat::Sit_Sleep), BatFlight),
                      WalkTo(TheBat(1), {14.71f, 5}, Bat::Fly, NameOf(Bat::Sit_Sleep), BatFlight),
                      Voice(HW_MOM_6),
                      GrowWeb(0, {0.23f, 0.39f, 0.23f}),
                      GrowWeb(1, {0.43f, 0.36f, 0.43f}),
                      GrowWeb(2, {0.43f, 0.53f, 0.43f}),
                      Talk(tumo, HW_KID_7, Idle_Lamp_Talk, {.Idle = NameOf(Idle_Lamp_Look), .HoldPrevious = true}),
                      Voice(HW_MOM_8),
                      Talk(tumo, HW_KID_9, Idle_Lamp_Happy, {.Idle = NameOf(Idle_Lamp_Happy), .HoldPrevious = true}),
                  }),
            FadeOut(),
        });
    }

    void CarvePumpkins()
    {
        Add({
            Checkpoint("Halloween_p3_cutpumpkins"),
            FadeInAt(KitchenCamera,
                     [this] {
                         // Out in the night, as he is when the story gets here: not waiting by the kitchen.
                         Node* tumo = Context.Tumo->GetNode();
                         // Only x and y change, to 2.39 and -2.65; z is read back from the node so
                         // that his depth stays as it was.
                         tumo->SetPosition(Vec3(TumoInTheNight, tumo->Position().z));
                         Context.CutPumpkinsGamePlay->SetActive(true);
                         Context.SweetsGamePlay->SetActive(false);
                     }),
            // The mother says the task just before the game, which repeats it as a hint.
            GameLevel("Halloween_p3_cutpumpkins", {Voice(HW_MOM_10)},
                      Play(Context.CutPumpkins, {&Context.GameAudio, Context.FadeScreen}, HW_MOM_10)),
            FadeOut(),
        });
    }

    // The far look is set with Immediate ahead of the fade-in, so he is already in that pose when
    // the view opens. Inside the level it is played once more, without looping and waited for,
    // before he speaks.
    void LookOut()
    {
        SkeletonRenderer* tumo = Context.Tumo;
        Add({
            Checkpoint("Halloween_p4_intro_2"),
            Animate(tumo, Idle_Look_Far, {.Immediate = true}),
            FadeInAt({60, 0}, [this] { PlaceTumoAtHome(); }),
            Level("Halloween_p4_intro_2",
                  {
                      Animate(tumo, Idle_Look_Far, {.Loop = false, .WaitForEnd = true}),
                      Talk(tumo, HW_KID_21, Idle_Talk, {.Idle = NameOf(Idle)}),
                      Voice(HW_MOM_22),
                      Talk(tumo, HW_KID_23, Wow_Talk, {.Idle = NameOf(Idle_Talk)}),
                      Talk(tumo, HW_KID_23_1, Idle_Talk, {.Idle = NameOf(Idle)}),
                      Voice(HW_MOM_24),
                  }),
            FadeOut(),
        });
    }

    void DecorateCookies()
    {
        Add({
            Checkpoint("Halloween_p5_cookies"),
            FadeInAt(
                KitchenCamera,
                [this] {
                    // At home, where he has looked out, and not by the kitchen.
                    PlaceTumoAtHome();
                    // The reverse of the switch made for the pumpkins: both games are seen from
                    // KitchenCamera, so only one of the two nodes may be active.
                    Context.CutPumpkinsGamePlay->SetActive(false);
                    Context.SweetsGamePlay->SetActive(true);
                },
                RunsOn),
            GameLevel("Halloween_p5_cookies", Play(Context.SweetsDecoration, {&Context.GameAudio}, HW_MOM_27)),
            FadeOut(),
        });
    }

    // Only bat 0 is given a pose and a place here. With the camera at x 64.23 it sits 6.75 to the
    // right of the centre at 70.98, while Tumo stands 4.07 to the left at 60.16, facing right.
    void WaitForFriends()
    {
        SkeletonRenderer* tumo = Context.Tumo;
        Add({
            Checkpoint("Halloween_p6_guests"),
            Animate(tumo, Idle),
            FaceRight(tumo),
            Animate(TheBat(0), Bat::Sit_Sleep),
            FadeInAt({64.23f, 0},
                     [this] {
                         PlaceTumoAtHome();
                         PlaceBat(TheBat(0), {70.98f, 2.54f});
                     }),
            Level("Halloween_p6_guests",
                  {
                      Voice(HW_MOM_28),
                      Talk(tumo, HW_KID_29, Idle_Talk, {.Idle = NameOf(Idle)}),
                      Voice(HW_MOM_30),
                      Talk(tumo, HW_KID_31, Idle_Think_Talk, {.Idle = NameOf(Idle)}),
                      Voice(HW_MOM_32),
                  }),
            FadeOut(),
        });
    }

    // The camera goes to the game's own place at x 92.7, while Tumo is put at home, far to the
    // left at 60.16.
    void TrickOrTreat()
    {
        Add({
            Checkpoint("Halloween_p7_Trick-or-Treating"),
            FadeInAt(
                {92.7f, 0.82f}, [this] { PlaceTumoAtHome(); }, RunsOn),
            GameLevel("Halloween_p7_Trick-or-Treating", Play(Context.TrickOrTreating, {&Context.GameAudio})),
            FadeOut(),
        });
    }

    // Poses are set before the fade-in and places within it. This part ends without a fade-out, so
    // the story closes on the open view.
    void ASweetForTumo()
    {
        SkeletonRenderer* tumo = Context.Tumo;
        Add({
            Checkpoint("Halloween_p8_intro_3"),
            Animate(TheBat(0), Bat::Sit_Sleep),
            Animate(TheBat(1), Bat::Sit_Sleep),
            FaceRight(tumo),
            Animate(tumo, Idle_Caramel),
            FadeInAt({60, 0},
                     [this] {
                         Context.Caramel->SetActive(true);
                         // Further left than his usual place, 58.51 instead of 60.16, at the same
                         // height; scale and light are set as in the other parts at home.
                         PlaceTumoAtHome({58.51f, -3.09f});
                         // The bats frame the view around the camera at x 60: bat 1 is 8.78 to the
                         // right and bat 0 is 8.79 to the left. Both are placed anew, as bat 0 was
                         // last put at 70.98 for the guests.
                         PlaceBat(TheBat(1), {68.78f, 2.5f});
                         PlaceBat(TheBat(0), {51.21f, 2.25f});
                     }),
            Level("Halloween_p8_intro_3",
                  {
                      Voice(HW_MOM_39),
                      Talk(tumo, HW_KID_40, Idle_Caramel_Talk, {.Idle = NameOf(Idle_Caramel)}),
                  }),
        });
    }
};

REGISTER_TYPE(HalloweenGameScenario);

} // namespace content::halloween
