/*
 * Builds a Christmas story as one long list of steps in which mini-games and talking scenes take
 * turns. Initialize adds the passages in story order; the actions inside them run later, as the
 * story reaches them, and share the figures, places and sounds in Context. A story may resume at a
 * passage's checkpoint, so each passage after the first sets up what it needs behind its own
 * marker and does not rely on the one before. The scenes in the room share SetUpTheRoom for this.
 */
#include "content/cast/cat.h"
#include "content/cast/dog.h"
#include "content/cast/santa.h"
#include "content/holidays/christmas/christmas_tree_decoration.h"
#include "content/holidays/christmas/create_christmas_location.h"
#include "content/holidays/christmas/drop_gifts_to_chimney.h"
#include "content/holidays/christmas/fix_christmas_card.h"
#include "content/holidays/christmas/throw_coin_to_sock.h"
#include "engine/render/particle_system.h"
#include "minigame/story/game_scenario.h"
#include "scenario/companion/skeleton_listeners.h"
#include "scenario/companion/skins.h"
#include "scenario/companion/slot_setters.h"

namespace content::christmas {

using namespace engine;
using namespace scenario;
using namespace minigame;

// The scenario uses these pointers without testing them for null. They have to be filled in before
// Initialize, because many are read while the list of steps is being built, not when the steps are
// played.
struct ChristmasGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Dog), (SkeletonRenderer*, Cat),
            (std::vector<SkeletonRenderer*>, Fawns), (SkeletonRenderer*, Santa), (Node*, Sleigh), (Node*, Lolipop),
            (Node*, Boxes), (Node*, ChristmasTree), (Node*, ChristmasTreeContainer),
            (scenario::TumoSkinSetter*, TumoSkinSetter), (scenario::SpineColorChanger*, TumoNightEffect),
            (scenario::ShadowAttachmen*, TumoShadoAttachment), (templates::DecoratedItem*, TreeDecoration),
            (ParticleSystem*, ChimneyParticle), (std::vector<ChristmasLocationObject*>, LocationObjects),
            (AudioClip*, LastPartMusic), (AudioSource*, FireplaceSoundSource), (float, FireplaceSoundVolume),
            (AudioSource*, SleightSoundSource), (float, SleightSoundVolume),
            (christmas::CreateChristmasLocation*, CreateChristmasLocation),
            (christmas::ChristmasTreeDecoration*, ChristmasTreeDecoration),
            (christmas::ThrowCoinToSock*, ThrowCoinToSock), (christmas::FixChristmasCard*, FixChristmasCard),
            (christmas::DropGiftsToChimney*, DropGiftsToChimney), (ChristmasGameAudio, GameAudio))
};

/// Christmas. The child builds a snowy place with a little house, and Tumo and the dog hurry home to decorate the tree.
/// The mother tells of Santa, who flies over the roofs with his reindeer and slides down a chimney; the child fills a
/// Christmas sock with chocolate coins, mends a card for Santa and helps him drop presents down the chimneys of the
/// town; and in the morning there are presents under the tree.
class ChristmasGameScenario : public GameScenario<ChristmasGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Talk, AnimationTumo::Idle_Present, AnimationTumo::Idle_Present_Talk;

    // Where the picture opens on the room in WaitForSanta and GoToBed; Tumo's place is 2.29 units
    // to the right of it.
    static constexpr Vec2 Room{77.89f, 0};
    static constexpr Vec2 TumoInTheRoom{80.18f, -2.86f};
    static constexpr float TumoInTheRoomScale = 0.63f;

    void Initialize() override
    {
        Defaults.LevelPrefix = "";
        // The order of these calls is the order of the story.
        BuildTheSnowyPlace();
        HurryHome();
        DecorateTheTree();
        WaitForSanta();
        FillTheSock();
        GoToBed();
        MendTheCard();
        ShowTheCard();
        HelpSanta();
        OpenThePresents();
    }

    // Speaks as Tumo and leaves him in the given idle. A pose that should outlast the line has to
    // be passed as the idle too, as Idle_Think is for KID_07; otherwise he goes back to the plain
    // Idle.
    Step Say(AudioNames line, AnimationTumo talk, AnimationTumo idle = Idle, bool holdPrevious = false)
    {
        return Talk(Context.Tumo, line, talk, {.Idle = NameOf(idle), .HoldPrevious = holdPrevious});
    }

    void WinterClothesOn() const
    {
        // The two skins take each other's place, so one is added and the other removed; adding
        // alone would leave both on.
        Context.TumoSkinSetter->AppendSkin(TumoSkinType::Winter);
        Context.TumoSkinSetter->RemoveSkin(TumoSkinType::Sweater);
    }

    void WinterClothesOff() const
    {
        Context.TumoSkinSetter->RemoveSkin(TumoSkinType::Winter);
        Context.TumoSkinSetter->AppendSkin(TumoSkinType::Sweater);
    }

    /// Each part of the snowy place in its place, as the first game leaves it, wherever the story resumes.
    void PlaceTheLocation() const
    {
        // Every passage after the first does this in its setup, also in a story played straight
        // through, so OnTargetReached has to bear being called again on a part that is already in
        // place.
        for (ChristmasLocationObject* part : Context.LocationObjects)
            part->OnTargetReached({});
    }

    void EnableFireplaceSound(bool enableState) const
    {
        if (!enableState)
            return FadeSoundOut(Context.FireplaceSoundSource);
        // Left alone when it is already playing, so a setup that asks for the fire again does not
        // fade it in a second time.
        if (!Context.FireplaceSoundSource->IsPlaying())
            FadeSoundIn(Context.FireplaceSoundSource, Context.FireplaceSoundVolume);
    }

    void EnableSleighSound(bool enableState) const
    {
        if (enableState)
            FadeSoundIn(Context.SleightSoundSource, Context.SleightSoundVolume);
        else
            FadeSoundOut(Context.SleightSoundSource);
    }

    void SetChristmasTreeToRoom() const
    {
        Node* tree = Context.ChristmasTree;
        // Under the container, a zero position, no rotation and a scale of 1 put the tree exactly
        // where the container is. The values are absolute, so calling this again does not move it
        // further.
        tree->SetParent(Context.ChristmasTreeContainer, Keep::LocalPose);
        tree->SetLocalPosition(Vec3(0));
        tree->SetLocalRotation(Quat(1, 0, 0, 0));
        tree->SetLocalScale(1);
    }

    // Santa and the fawns are switched on for the two passages that show them, and off again after
    // the fade-out, when their stopping is not seen.
    void EnableSantaAnimator(bool enableState) const
    {
        Context.Santa->SetEnabled(enableState);
        for (SkeletonRenderer* fawn : Context.Fawns)
            fawn->SetEnabled(enableState);
    }

    /// The room by the fireplace, with the tree decorated and Tumo on the rug.
    void SetUpTheRoom(bool nightTintOff = true) const
    {
        PlaceTheLocation();
        EnableFireplaceSound(true);
        // GoToBed passes false and takes the tint off itself a moment later.
        if (nightTintOff)
            Context.TumoNightEffect->SetChanged(false);
        Context.TreeDecoration->SetUninstalledSlots();
        SetChristmasTreeToRoom();
        Context.TumoShadoAttachment->SetSlot();
        Place(Context.Tumo, TumoInTheRoom, TumoInTheRoomScale);
    }

    void BuildTheSnowyPlace()
    {
        Add({
            Checkpoint("christmas_location", true),
            GameLevel("christmas_location", Play(Context.CreateChristmasLocation)),
            FadeOut(),
            Do([this] { WinterClothesOff(); }),
        });
    }

    void HurryHome()
    {
        const auto setUp = [this] {
            PlaceTheLocation();
            Place(Context.Tumo, {-3.78f, -4.09f});
            WinterClothesOn();
        };
        // The dog's run is not waited for, so Tumo's next line can start while it is still on its
        // way. The change of clothes comes after the fade-out so that it is not seen.
        Add({
            Checkpoint("christmas_p1_intro_1"),
            FadeIn(setUp),
            Level("christmas_p1_intro_1",
                  {
                      Say(KID_01, AnimationTumo::Idle_Look_Talk),
                      Voice(MOM_02),
                      WalkTo(Context.Dog, {-17.5f, -1.87f}, AnimationDog::Run, NameOf(AnimationDog::Idle),
                             {.Speed = 6, .NormalSpeed = 6, .WaitForEnd = false}),
                      Say(KID_03, Idle_Talk),
                      Voice(MOM_04),
                  }),
            FadeOut(),
            Do([this] { WinterClothesOff(); }),
        });
    }

    void DecorateTheTree()
    {
        // The fade-in is not waited for, so the game can start while the picture is still opening.
        Add({
            Checkpoint("christmas_p2_tree"),
            FadeInAt({42.25f, 0}, [this] { PlaceTheLocation(); }, {.WaitForEnd = false}),
            GameLevel("christmas_p2_tree", Play(Context.ChristmasTreeDecoration, {}, MOM_06)),
            FadeOut(),
        });
    }

    /// Santa's flight over the roofs: the camera follows the sleigh, and Santa jumps down a chimney.
    Step SantaFliesToTheChimney()
    {
        constexpr float flight = 6;
        constexpr Vec2 chimney{302.162f, 1.62f};
        // Shared by the camera and the sleigh, so that they set off and arrive together.
        constexpr TweenOptions eased{.Time = flight, .Ease = Ease::InOutSine};
        // The jump sound gets the effects source, apart from the mother's voice, which may still
        // be telling MOM_08_1.
        AudioSource* effects = Context.Audio->ActionSoundsPlayer()->MainAudioSource();
        // Santa's part begins when the sleigh arrives at 6: he waits 0.36, hops to 2.82 in 0.3 and
        // falls to -12.77 in 0.5, so he is down at about 7.16. The sort order changes at the top,
        // between hop and fall. The Jump animation runs beside these moves, so a change in its
        // timing calls for a change in theirs.
        return Together({
            Voice(MOM_08_1),
            Together({
                MoveCamera({309.33f, 1.84f}, eased),
                InTurn({
                    Move(Context.Sleigh, chimney, eased),
                    Together({
                        Animate(Context.Santa, AnimationSanta::Jump, {.Loop = false, .WaitForEnd = true}),
                        InTurn({
                            Wait(0.36f),
                            Together({
                                Move(Context.Santa, {chimney.x, 2.82f}, {.Time = 0.3f, .Ease = Ease::InOutSine}),
                                Voice(JUMP_TO_CHIMNEY, {.Source = effects, .WaitForEnd = false}),
                            }),
                            SortAt(Context.Santa, 0),
                            Together({
                                Move(Context.Santa, {chimney.x, -12.77f}, {.Time = 0.5f, .Ease = Ease::InOutSine}),
                                Do([this] { Context.ChimneyParticle->Play(); }),
                            }),
                        }),
                    }),
                }),
            }),
        });
    }

    void WaitForSanta()
    {
        // The poses are set before the fade-in, so the room opens on figures already in them. The
        // level cuts away from the room and back: the fire fades out and the sleigh sounds during
        // the flight, then the other way round. The return repeats only a part of SetUpTheRoom, as
        // the location is still in place from the start of the passage.
        Add({
            Checkpoint("christmas_p3_intro_2"),
            Animate(Context.Cat, AnimationCat::Tap, {.Immediate = true}),
            Animate(Context.Tumo, AnimationTumo::Idle_Think, {.Immediate = true}),
            ScaleSkeleton(Context.Tumo, 1, 1),
            FadeInAt(Room, [this] { SetUpTheRoom(); }),
            Level("christmas_p3_intro_2",
                  {
                      Say(KID_07, AnimationTumo::Idle_Think_Talk, AnimationTumo::Idle_Think, true),
                      Together({
                          Voice(MOM_08),
                          InTurn({
                              Wait(2),
                              Animate(Context.Tumo, AnimationTumo::Sit),
                              Animate(Context.Cat, AnimationCat::Tap_Idle,
                                      {.Loop = false, .WaitForEnd = true, .Then = NameOf(AnimationCat::Sit)}),
                          }),
                      }),
                      Do([this] { EnableFireplaceSound(false); }),
                      FadeOut(),
                      FadeInAt({210, 1.84f},
                               [this] {
                                   // On before the flight begins, because its Jump step waits for
                                   // Santa's animation to end.
                                   EnableSantaAnimator(true);
                                   EnableSleighSound(true);
                               }),
                      SantaFliesToTheChimney(),
                      Do([this] { EnableSleighSound(false); }),
                      FadeOut(),
                      FadeInAt(Room,
                               [this] {
                                   EnableFireplaceSound(true);
                                   Context.TumoShadoAttachment->SetSlot();
                                   SetChristmasTreeToRoom();
                                   Place(Context.Tumo, TumoInTheRoom, TumoInTheRoomScale);
                               }),
                      Together({Voice(MOM_08_2), InTurn({Wait(1), Animate(Context.Tumo, AnimationTumo::Idle_Wow)})}),
                  }),
            Do([this] { EnableFireplaceSound(false); }),
            FadeOut(),
            Do([this] { EnableSantaAnimator(false); }),
        });
    }

    void FillTheSock()
    {
        // Unlike the tree and card games, this one does not tell the fade-in to go on without
        // waiting.
        Add({
            Checkpoint("christmas_p4_socks"),
            FadeInAt({113.7f, 0}, [this] { PlaceTheLocation(); }),
            GameLevel("christmas_p4_socks", Play(Context.ThrowCoinToSock)),
            FadeOut(),
        });
    }

    void GoToBed()
    {
        const auto setUp = [this] {
            SetUpTheRoom(false);
            // The tint comes off a moment after the cut has begun.
            Delay(this, 0.01f, [this] { Context.TumoNightEffect->SetChanged(false); });
        };
        // The cat's Ready_Sleep is played once and waited for, then passes into Sleep. ShowTheCard
        // sets that same pose again for a story resumed there.
        Add({
            Checkpoint("christmas_p5_intro_3"),
            // The cat sits where the last passage left her, also in a story resumed here.
            Animate(Context.Cat, AnimationCat::Sit, {.Immediate = true}),
            Animate(Context.Tumo, AnimationTumo::Idle_Look_Far, {.Immediate = true}),
            ScaleSkeleton(Context.Tumo, 1, 1),
            FadeInAt(Room, setUp),
            Level("christmas_p5_intro_3",
                  {
                      Voice(MOM_11),
                      Say(KID_12, Idle_Talk),
                      Together({
                          Voice(MOM_13),
                          Animate(Context.Cat, AnimationCat::Ready_Sleep,
                                  {.Loop = false, .WaitForEnd = true, .Then = NameOf(AnimationCat::Sleep)}),
                      }),
                      Say(KID_14, Idle_Talk),
                      Voice(MOM_15),
                      Say(KID_16, Idle_Talk),
                  }),
            Do([this] { EnableFireplaceSound(false); }),
            FadeOut(),
        });
    }

    void MendTheCard()
    {
        Add({
            Checkpoint("christmas_p6_puzzle"),
            FadeInAt({176.9f, 0}, [this] { PlaceTheLocation(); }, {.WaitForEnd = false}),
            GameLevel("christmas_p6_puzzle", Play(Context.FixChristmasCard, {}, MOM_18)),
            FadeOut(),
        });
    }

    void ShowTheCard()
    {
        // The fire was faded out at the end of GoToBed, so SetUpTheRoom brings it back along with
        // Tumo's place. The picture opens at 77.5, 0.39 to the left of Room.
        Add({
            Checkpoint("christmas_p7_intro_4"),
            Animate(Context.Cat, AnimationCat::Sleep, {.Immediate = true}),
            ScaleSkeleton(Context.Tumo, 1, 1),
            FadeInAt({77.5f, 0}, [this] { SetUpTheRoom(); }),
            Level("christmas_p7_intro_4",
                  {
                      Say(KID_19, AnimationTumo::Idle_Show_Top_Talk),
                      Voice(MOM_20),
                      Say(KID_21, AnimationTumo::Win_Talk, AnimationTumo::Win),
                  }),
            Do([this] { EnableFireplaceSound(false); }),
            FadeOut(),
        });
    }

    void HelpSanta()
    {
        const auto setUp = [this] {
            PlaceTheLocation();
            EnableSleighSound(true);
            // Both are put at one point afresh: the flight in WaitForSanta left the sleigh at the
            // chimney and Santa far below it, and a resumed story has not moved them at all.
            Place(Context.Sleigh, {204.6f, -28});
            Place(Context.Santa, {204.6f, -28});
        };
        Add({
            Checkpoint("christmas_p8_gift"),
            // After the marker, so that a story resumed here has Santa moving too: his throw waits for his animation.
            Do([this] { EnableSantaAnimator(true); }),
            Animate(Context.Santa, AnimationSanta::Sit_Present),
            SortAt(Context.Santa, 3),
            FadeInAt({211.4f, -28.95f}, setUp, {.WaitForEnd = false}),
            GameLevel("christmas_p8_gift", Play(Context.DropGiftsToChimney, {}, MOM_23)),
            Do([this] { EnableSleighSound(false); }),
            FadeOut(),
            Do([this] { EnableSantaAnimator(false); }),
        });
    }

    void OpenThePresents()
    {
        const auto setUp = [this] {
            SetUpTheRoom();
            // The presents are switched on in this passage alone, so the earlier scenes in the
            // room do not touch them.
            Context.Boxes->SetActive(true);
            Context.Lolipop->SetActive(true);
        };
        // The two dances are started without asking to wait for their end, so Wait(3) gives them
        // their time before the level is over. No fade-out follows, as this passage is the last.
        Add({
            Checkpoint("christmas_p9_intro_5"),
            Music(Context.LastPartMusic, 0),
            Animate(Context.Tumo, Idle_Present, {.Immediate = true}),
            Animate(Context.Cat, AnimationCat::Jump),
            ScaleSkeleton(Context.Tumo, 1, 1),
            FadeInAt({77.5f, 0}, setUp),
            Level("christmas_p9_intro_5",
                  {
                      Say(KID_25, Idle_Present_Talk, Idle_Present, true),
                      Voice(MOM_26),
                      Say(KID_27, Idle_Present_Talk, Idle_Present, true),
                      Animate(Context.Tumo, AnimationTumo::Dance_Present),
                      Animate(Context.Cat, AnimationCat::Dance),
                      Wait(3),
                  }),
        });
    }
};

REGISTER_TYPE(ChristmasGameScenario);

} // namespace content::christmas
