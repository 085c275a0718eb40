/*
 * Builds a holiday story as one long row of steps: talk around a table at home, with four small
 * games in between. Initialize calls one method per part in story order, and each adds a
 * checkpoint, the set-up it needs and a level. Arguments of the steps are worked out while the row
 * is built, but the lambdas run only when their step comes up. The parts share the scene objects
 * in Context, so a place, pose or drawing order lasts until another part changes it. That is why
 * parts set up again what they show, which also serves a story that starts from their checkpoint.
 */
#include "app/profile/player_skins.h"
#include "content/cast/cat.h"
#include "content/holidays/thanksgiving/collect_pumpkins.h"
#include "content/holidays/thanksgiving/draw_turkey.h"
#include "content/holidays/thanksgiving/find_berries.h"
#include "content/holidays/thanksgiving/lead_ship_to_land.h"
#include "engine/skeleton/bone_links.h"
#include "engine/tween/tweens.h"
#include "foundation/random_list.h"
#include "minigame/story/game_scenario.h"
#include "scenario/companion/skins.h"
#include "scenario/companion/slot_setters.h"

namespace content::thanksgiving {

using namespace engine;
using namespace scenario;
using namespace minigame;

/// Beyond what a 21:9 window shows of the room, on the way to the garden.
constexpr Vec2 CatOffToTheMice{17.5f, -2.49f};

/// Dresses the guests in Tumo's other looks: each a different one while there are enough, and never the child's.
class ExceptSkinsSetter : public Component {
public:
    // Draws one look per guest from the known names, after taking out the one the child's figure
    // wears. The looks change at once, with no transition, so the call belongs where the guests
    // are not yet in view; TheFriendsCome makes it in the action of its fade-in.
    void SetSkins(SkeletonRenderer* objectToExceptSkin, const std::vector<SkeletonRenderer*>& objectsToSetSkin,
                  bool enableShadow) const
    {
        // With no guests there is nobody to dress, and without the child's figure its look could
        // not be held back, so in both cases nothing changes.
        if (objectsToSetSkin.empty() || !objectToExceptSkin)
            return;
        foundation::RandomList<std::string> skins(_playerData->Keys());
        // The look to hold back is read from the figure's TumoSkinSetter. A figure without that
        // component has nothing taken out of the list, and a guest may then draw the same look.
        if (const auto* setter = objectToExceptSkin->GetNode()->Attached<TumoSkinSetter>())
            skins.RemoveFromAll(setter->BaseSkin());
        for (SkeletonRenderer* guest : objectsToSetSkin) {
            const std::string skin = skins.Get();
            // A guest with a setter is dressed through it, so that the setter and the figure agree
            // on the base skin. A guest without one gets the name straight on its renderer.
            if (auto* setter = guest->GetNode()->Attached<TumoSkinSetter>())
                setter->OverrideBaseSkin(skin);
            else
                guest->SetSkin(skin);
            // The slots can still hold attachments of the former skin. Going back to the setup
            // pose fills them from the new one, so this has to follow the change of skin.
            guest->ResetToSetupPose();
            // A guest without the shadow component is skipped here but keeps the new look; with
            // enableShadow false the shadows are left as they were.
            if (auto* shadow = guest->GetNode()->Attached<ShadowAttachmen>(); shadow && enableShadow) {
                // The slot is set first, so that the shadow is in its place by the time it is
                // visible.
                shadow->SetSlot();
                shadow->SetVisible(true);
            }
        }
    }

private:
    // The keys of this collection are the skin names the guests draw from. The pointer is only
    // read here and is not deleted by this class.
    app::PlayerSkins* _playerData = nullptr;

    // SetSkins uses the pointer without a check of its own, so the field has to stay required.
    FIELDS(Component, Required(_playerData))
};

// The scene objects that the parts work on. Because the steps take these pointers while Initialize
// runs, for example in Animate(Context.Tumo, Sit), the fields must be filled before that. The
// lambdas read the same fields later, when they are played.
struct ThanksgivingDayGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Alien), (SkeletonRenderer*, Turnip),
            (SkeletonRenderer*, Robot), (SkeletonRenderer*, Dragon), (SkeletonRenderer*, Cat), (Node*, Turkey),
            (Node*, Potatoes), (Node*, PumpkinPie), (thanksgiving::ExceptSkinsSetter*, ExceptSkinsSetter),
            (SpriteRenderer*, CranberrySauce), (ParticleSystem*, CranberryParticleSystem),
            (ParticleSystem*, ParticleEffects), (Node*, PaperBig), (BoneFollower*, HandTumo),
            (thanksgiving::LeadShipToLand*, LeadShipToLand), (thanksgiving::CollectPumpkins*, CollectPumpkins),
            (thanksgiving::DrawTurkey*, DrawTurkey), (thanksgiving::FindBerries*, FindBerries),
            (AudioSource*, SeaSoundSource), (float, SeaSoundVolume), (ThanksgivingGameAudio, GameAudio))
};

/// Tumo and the cat get ready for Thanksgiving: the child sails a ship past the whales to the farm, picks pumpkins,
/// finds the mice with cranberries and draws a turkey for the card, and the friends come to dinner and dance.
class ThanksgivingDayGameScenario : public GameScenario<ThanksgivingDayGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;
    using Cat = AnimationCat;

    // The order of the calls is the order of the story. The places lie apart in one scene and the
    // fade-ins choose between them: the room at {0, 0}, the sea at {0, -26.6}, the pumpkin field
    // at {0, -53}, the garden at {28.67, 0} and the drawing at {57, 0}.
    void Initialize() override
    {
        // Levels are named without this prefix, but checkpoints spell it out: the level p1_intro_1
        // goes with the checkpoint Thanksgiving_Day_p1_intro_1. A change here has to be made in
        // the checkpoint names too.
        Defaults.LevelPrefix = "Thanksgiving_Day_";
        Defaults.CutSeconds = 1;
        TalkWithTheCat();
        SailToTheFarm();
        BackHome();
        PickThePumpkins();
        LookAtTheTable();
        FindTheBerries();
        TheBerrySauce();
        DrawTheTurkey();
        TheFriendsCome();
    }

    minigame::Step Say(SkeletonRenderer* who, AudioNames line, AnimationTumo talk, AnimationTumo idle)
    {
        // Talk takes the idle animation by name, hence NameOf. It is what the speaker goes on with
        // after the line, so it has to suit the pose he is in.
        return Talk(who, line, talk, {.Idle = NameOf(idle)});
    }
    minigame::Step Say(AudioNames line, AnimationTumo talk, AnimationTumo idle = Idle)
    {
        // Idle is the standing pose and the default. While Tumo sits at the table the caller has
        // to pass Sit or Sit_Show, or he would leave his seat when the line ends.
        return Say(Context.Tumo, line, talk, idle);
    }

    /// The dish swells and settles twice, to show it.
    minigame::Step PulseDish(Node* dish, float scale) const
    {
        // Four loops of a yoyo are four legs of 0.3 seconds: up, down, up, down, 1.2 seconds in
        // all. The count has to stay even, or the dish would end at the larger size. The scale is
        // the value the tween goes to, not a factor on the dish's own size.
        return Custom([dish, scale](const Action& next) {
            TweenScale(dish, scale, 0.3f).SetEase(Ease::InOutSine).SetLoops(4, Loop::Yoyo).OnComplete(next);
        });
    }

    minigame::Step Sparkle()
    {
        return Together({Voice(events), Do([this] { Context.ParticleEffects->Play(); })});
    }

    /// At the table, at his own size, whatever size the pumpkin field showed him at.
    void TumoAt(Vec3 point) const
    {
        // Moving and scaling go together because the parts at the table can follow the field or be
        // the first thing played after a resume.
        Context.Tumo->GetNode()->SetPosition(point);
        Context.Tumo->GetNode()->SetLocalScale(1);
    }

    /// The table is bare until the pumpkins are in: then the pie, the potatoes and the turkey are cooked.
    void ServeTheDishes() const
    {
        // LookAtTheTable, TheBerrySauce and TheFriendsCome each call this, so that the table is
        // laid whichever of their checkpoints the story starts from.
        for (Node* dish : {Context.PumpkinPie, Context.Potatoes, Context.Turkey})
            dish->SetActive(true);
    }

    /// Behind the table at home; in front of the rows of the field.
    static constexpr int TableOrder = 12;
    static constexpr int FieldOrder = 30;

    void TalkWithTheCat()
    {
        // The cat's tap goes along with the mother's line and leaves her in Sit, the pose that
        // BackHome gives her again.
        Add({
            Checkpoint("Thanksgiving_Day_p1_intro_1", true),
            Level("p1_intro_1",
                  {
                      Say(TD_KID_1, Idle_Talk),
                      Together({Voice(TD_MOM_2), AnimateOnce(Context.Cat, Cat::Tap, NameOf(Cat::Sit))}),
                      Say(TD_KID_3, Idle_Talk),
                      Voice(TD_MOM_4),
                  }),
            FadeOut(),
        });
    }

    void SailToTheFarm()
    {
        // The fade-in is not waited for, so the game starts while the picture is still opening.
        // The sound of the sea comes and goes with the view, and is faded out here because the
        // next part is back in the room.
        Add({
            Checkpoint("Thanksgiving_Day_p2_leadtheboat"),
            FadeInAt({0, -26.6f}, [this] { FadeSoundIn(Context.SeaSoundSource, Context.SeaSoundVolume); },
                     {.WaitForEnd = false}),
            GameLevel("p2_leadtheboat", Play(Context.LeadShipToLand)),
            FadeOut([this] { FadeSoundOut(Context.SeaSoundSource); }),
        });
    }

    void BackHome()
    {
        // The poses are set with Immediate before the fade-in, so that no change of pose is seen
        // when the room opens. In the second half Tumo's confusion and the cat's falling asleep
        // start one second into the mother's line.
        Add({
            Checkpoint("Thanksgiving_Day_p3_intro_2"),
            Animate(Context.Tumo, Sit, {.Immediate = true}),
            // The cat sits where the first part left her.
            Animate(Context.Cat, Cat::Sit, {.Immediate = true}),
            FadeInAt({0, 0},
                     [this] {
                         TumoAt({3.45f, -2.12f, 0});
                     }),
            Level("p3_intro_2",
                  {
                      Say(TD_KID_8, Sit_Talk, Sit),
                      Together({
                          Voice(TD_MOM_9),
                          InTurn({Wait(1), Together({Animate(Context.Tumo, Sit_Confused),
                                                     AnimateOnce(Context.Cat, Cat::Ready_Sleep, NameOf(Cat::Sleep))})}),
                      }),
                  }),
            FadeOut(),
        });
    }

    void PickThePumpkins()
    {
        // The facing and the drawing order set here outlast the part. LookAtTheTable turns Tumo
        // back to the left and returns him to TableOrder; without that he would be drawn in front
        // of the table.
        Add({
            Checkpoint("Thanksgiving_Day_p4_pumpkins"),
            Animate(Context.Tumo, Idle_Basket, {.Immediate = true}),
            FaceRight(Context.Tumo),
            // He walks along the path, in front of the rows.
            SortAt(Context.Tumo, FieldOrder),
            FadeInAt({0, -53}, {}, {.WaitForEnd = false}),
            GameLevel("p4_pumpkins", Play(Context.CollectPumpkins)),
            FadeOut(),
        });
    }

    void LookAtTheTable()
    {
        // The dishes swell as they are spoken of, so the waits are tied to the recordings. The pie
        // starts 6 seconds into Tumo's line; the potatoes start 3 seconds into the mother's and
        // take 1.2 seconds, so the turkey follows at 4.2. A new recording needs new waits. The
        // cat's run at the end is not waited for: the part closes when the line is over.
        Add({
            Checkpoint("Thanksgiving_Day_p5_intro_3"),
            FaceLeft(Context.Tumo),
            SortAt(Context.Tumo, TableOrder),
            Animate(Context.Tumo, Sit, {.Immediate = true}),
            Animate(Context.Cat, Cat::Idle),
            // Depth never changes the drawing order: Tumo still sits behind the table.
            FadeInAt({0, 0},
                     [this] {
                         TumoAt({3.31f, -2.2f, 12});
                         ServeTheDishes();
                     }),
            Level("p5_intro_3",
                  {
                      Voice(TD_MOM_13),
                      Together({
                          Say(TD_KID_14, Sit_Talk, Sit),
                          InTurn({Wait(6), PulseDish(Context.PumpkinPie, 1.35f)}),
                          AnimateOnce(Context.Cat, Cat::Tap_Idle, NameOf(Cat::Idle)),
                      }),
                      Together({
                          Voice(TD_MOM_15),
                          InTurn({Wait(3), PulseDish(Context.Potatoes, 1.7f), PulseDish(Context.Turkey, 0.9f)}),
                      }),
                      Animate(Context.Tumo, Sit_Look_Bottom, {.Loop = false, .WaitForEnd = true}),
                      Say(TD_KID_16, Sit_Talk_Show, Sit),
                      Together({
                          Voice(TD_MOM_17),
                          WalkTo(Context.Cat, CatOffToTheMice, Cat::Run, NameOf(Cat::Idle),
                                 {.Speed = 5, .NormalSpeed = 3, .WaitForEnd = false}),
                      }),
                  }),
            FadeOut(),
        });
    }

    void FindTheBerries()
    {
        // The game says its task itself, once the first mouse with a berry is there to be tapped.
        const minigame::Step game = Play(Context.FindBerries, {}, TD_MOM_19);
        // The cat hidden here stays hidden until TheFriendsCome shows her again. Hiding acts on
        // her node, so her animation and place can still be set meanwhile.
        Add({
            Checkpoint("Thanksgiving_Day_p6_find"),
            // The cat has run off beyond the room, where the garden's wide margin would show it.
            FadeInAt({28.67f, 0}, [this] { Context.Cat->GetNode()->SetActive(false); }),
            GameLevel("p6_find", game),
            FadeOut(),
        });
    }

    void TheBerrySauce()
    {
        SpriteRenderer* sauce = Context.CranberrySauce;
        // The sauce appears and grows to full size within the same second, while the particles
        // play. Both changes are made by these steps alone, so the later part that shows the sauce
        // has to set visibility and scale for itself.
        Add({
            Checkpoint("Thanksgiving_Day_p7_intro_4"),
            Animate(Context.Tumo, Sit, {.Immediate = true}),
            FaceLeft(Context.Tumo),
            FadeInAt({0, 0},
                     [this] {
                         // Tumo's place differs a little from one table part to the next, to fit
                         // the pose he sits in; the points are not interchangeable.
                         TumoAt({3.55f, -2.12f, 0});
                         ServeTheDishes();
                         // The cat has gone off to the mice.
                         Context.Cat->GetNode()->SetActive(false);
                     }),
            Level("p7_intro_4",
                  {
                      Together({Show(sauce, 1), Scale(sauce, 1, {.Time = 1}),
                                Do([this] { Context.CranberryParticleSystem->Play(); })}),
                      Voice(TD_MOM_20),
                      Say(TD_KID_21, Sit_Talk, Sit),
                      Voice(TD_MOM_22),
                      Say(TD_KID_23, Wow_Talk, Idle_Wow),
                  }),
            FadeOut(),
        });
    }

    void DrawTheTurkey()
    {
        // Neither Tumo nor the cat is set up here, because the view at {57, 0} is well away from
        // the room. The next part places them both.
        Add({
            Checkpoint("Thanksgiving_Day_p8_paint"),
            FadeInAt({57, 0}, {}, {.WaitForEnd = false}),
            GameLevel("p8_paint", Play(Context.DrawTurkey)),
            FadeOut(),
        });
    }

    /// Everybody walks in to the table and waits there.
    minigame::Step ComeIn(SkeletonRenderer* guest, Vec2 to)
    {
        // The wait for the arrival is kept, so a Together with several of these lasts until the
        // last guest is at the table.
        return WalkTo(guest, to, Walk, NameOf(Idle), {.Speed = 4, .NormalSpeed = 3});
    }

    void TheFriendsCome()
    {
        // This part may be the first one played, so it restores the results of the earlier ones:
        // sauce, dishes, poses and the cat. Sparkle follows the lines about the card. At the end
        // the dances are started one after another without waiting, and Wait(3) gives them their
        // time on screen.
        Add({
            Checkpoint("Thanksgiving_Day_p9_intro_5"),
            Show(Context.CranberrySauce),
            FaceLeft(Context.Cat),
            Animate(Context.Cat, Cat::Idle),
            Animate(Context.Tumo, Sit_Show, {.Immediate = true}),
            FaceLeft(Context.Tumo),
            FadeInAt({0, 0},
                     [this] {
                         // The guests are dressed before they walk in, with Tumo as the figure
                         // whose look is held back.
                         Context.ExceptSkinsSetter->SetSkins(
                             Context.Tumo, {Context.Alien, Context.Robot, Context.Turnip, Context.Dragon}, true);
                         // The sauce stands on the table as the berries' part left it.
                         Context.CranberrySauce->GetNode()->SetLocalScale(1);
                         ServeTheDishes();
                         // She was last sent to CatOffToTheMice and then hidden, so she is moved
                         // back into the room before she is shown.
                         Context.Cat->GetNode()->SetPosition({8.33f, -3, 0});
                         Context.Cat->GetNode()->SetActive(true);
                         Node* paper = Context.PaperBig;
                         // Under the hand's follower the paper goes along with Tumo's hand.
                         // Keep::WorldPose keeps its size as it was in the scene; its place and
                         // angle are then set anew, relative to the hand, so these calls must come
                         // after the change of parent.
                         paper->SetParent(Context.HandTumo->GetNode(), Keep::WorldPose);
                         // Held up beside his face, for everyone to see.
                         paper->SetLocalPosition({-0.9f, 0.6f, 0});
                         paper->SetAngle(0);
                         paper->SetActive(true);
                         TumoAt({3.34f, -2.12f, 0});
                     }),
            Level("p9_intro_5",
                  {
                      Voice(TD_MOM_25),
                      Say(TD_KID_26, Sit_Talk_Show, Sit_Show),
                      Sparkle(),
                      Say(TD_KID_27, Sit_Talk_Show, Sit_Show),
                      Sparkle(),
                      Voice(TD_MOM_28),
                      Together({
                          Say(TD_KID_29, Sit_Talk_Show, Sit_Show),
                          ComeIn(Context.Turnip, {-8.22f, -4.94f}),
                          ComeIn(Context.Robot, {-4.07f, -3}),
                          ComeIn(Context.Alien, {-1.22f, -3.04f}),
                          ComeIn(Context.Dragon, {-6.48f, -3.79f}),
                      }),
                      Sparkle(),
                      Say(Context.Turnip, TD_KID_30, Idle_Talk, Idle),
                      Say(TD_KID_31, Sit_Talk_Show, Sit_Show),
                      Sparkle(),
                      Say(Context.Robot, TD_KID_32, Wow_Talk, Idle),
                      Say(Context.Dragon, TD_KID_33, Idle_Talk, Idle),
                      Hide(Context.PaperBig),
                      Animate(Context.Tumo, Dance),
                      Animate(Context.Alien, Dance),
                      Animate(Context.Turnip, Dance),
                      Animate(Context.Dragon, Dance),
                      Animate(Context.Robot, Dance),
                      Animate(Context.Cat, Cat::Dance),
                      Wait(3),
                  }),
        });
    }
};

REGISTER_TYPE(ExceptSkinsSetter);
REGISTER_TYPE(ThanksgivingDayGameScenario);

} // namespace content::thanksgiving
