/*
 * Builds the jellyfish story as a script of steps, grouped into six scenes that Initialize adds in
 * playing order. The lambdas inside the steps run only when the story reaches them, so building a
 * scene moves nothing. The scenes share one boat, one Tumo, one set of fish, one set of clouds and
 * two background sounds, and so the setup at the start of each view puts what it needs in place
 * and hides the rest. Four of the six scenes hand control to mini-games taken from the context,
 * and the story goes on when those end.
 */
#include "content/cast/jellyfish.h"
#include "content/sea/jellyfish/draw_jellyfish.h"
#include "content/sea/jellyfish/drive_jellyfish.h"
#include "content/sea/jellyfish/seabed_research.h"
#include "content/sea/jellyfish/select_jellyfish_color.h"
#include "engine/animator/animator.h"
#include "engine/tween/tweens.h"
#include "minigame/story/game_scenario.h"

namespace content::jellyfish {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct JellyfishGameContext : BaseContext {
    // The order of the objects in Jellyfish matters: index i swims to UnderTheBoat[i], and index 1
    // is the one turned to face right in the last scene.
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (std::vector<SkeletonRenderer*>, Jellyfish), (Animator*, Boat),
            (Node*, TumoPointOnBoat), (Node*, CloudsParticle), (Node*, Intro1CloudsPoint), (Node*, Intro2CloudsPoint),
            (Node*, Intro3CloudsPoint), (ParticleSystem*, BoatBubbles), (Node*, FishParticles),
            (Node*, Intro2FishPoint), (Node*, SeabedResearchFishPoint), (Node*, Intro3FishPoint),
            (Node*, DrawJellyfishFishPoint), (Node*, SelectColorFishPoint), (float, SeaSoundVolume),
            (AudioSource*, SeaSound), (float, UnderwaterSoundVolume), (AudioSource*, UnderwaterSound),
            (jellyfish::SeabedResearch*, SeabedResearch), (jellyfish::SelectJellyfishColor*, SelectJellyfishColor),
            (jellyfish::DrawJellyfishContour*, DrawJellyfishContour),
            (jellyfish::PaintJellyfishAlpha*, PaintJellyfishAlpha),
            (jellyfish::DriveJellyfishInWater*, DriveJellyfishInWater), (JellyfishGameAudio, GameAudio))
};

/// Tumo and the mother sail out in a boat and dive to the seabed. The child finds stones, shells and seaweed, meets
/// four jellyfish, draws and paints one of them, finds each by its colour, and leads one away from the cold water.
class JellyfishGameScenario : public GameScenario<JellyfishGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    /// Where the four jellyfish swim to under the boat.
    static constexpr std::array<Vec2, 4> UnderTheBoat{
        Vec2{106.95f, -2.79f}, {111.63f, -3.41f}, {98.29f, -3}, {102.44f, -3.24f}};

    void Initialize() override
    {
        // The scenes index Jellyfish without a bounds check, up to 3 in the loops, so a list of
        // three would be read past its end. A list of five passes, and its fifth jellyfish is
        // never placed here.
        if (Context.Jellyfish.size() < UnderTheBoat.size())
            throw ContentError("the jellyfish's story needs its four jellyfish");
        // The letter after "t4_" is a Cyrillic es, as the ids have always been sent and stored.
        Defaults.LevelPrefix = "t4_\u0441"
                               "14_a1_";
        // Must follow the assignment of LevelPrefix, because SailOut reads the prefix at once to
        // build its checkpoint key.
        SailOut();
        LookAtTheSeabed();
        MeetTheJellyfish();
        DrawAndPaint();
        FindTheColours();
        LeadToWarmWater();
    }

    // What is passed as idle becomes the Idle option of Talk. The calls leave it at Idle, except
    // for SL_KID_2, which passes Wow_Talk.
    minigame::Step Say(AudioNames line, AnimationTumo talk, AnimationTumo idle = Idle)
    {
        return Talk(Context.Tumo, line, talk, {.Idle = NameOf(idle)});
    }

    void SeaOn() const { FadeSoundIn(Context.SeaSound, Context.SeaSoundVolume); }
    void UnderwaterOn() const { FadeSoundIn(Context.UnderwaterSound, Context.UnderwaterSoundVolume); }

    // Activates as well as moves, because an earlier view may have switched the same fish or
    // clouds off.
    static void ShowAt(Node* thing, const Node* point)
    {
        thing->SetActive(true);
        thing->SetPosition(point->Position());
    }

    void RestartBubbles() const
    {
        Context.BoatBubbles->Clear();
        Context.BoatBubbles->Play();
        // Has to come after Clear, which would wipe these twenty bubbles. They are there at once,
        // so the view does not open on an empty trail.
        Context.BoatBubbles->Emit(20);
    }

    /// Tumo stands in the boat, and the boat floats there at that size.
    void InTheBoat(Vec2 boatAt, float boatScale) const
    {
        Node* tumo = Context.Tumo->GetNode();
        // The local position and scale are set right after this, so the result does not depend on
        // how SailOut left him: there he keeps his world pose and is scaled towards 0.3. Later
        // moves are given to the boat alone, and he rides along through this parent.
        tumo->SetParent(Context.TumoPointOnBoat, Keep::LocalPose);
        tumo->SetLocalPosition(Vec3(0));
        tumo->SetLocalScale(0.35f);
        Place(Context.Boat, boatAt, boatScale);
    }

    // One level spans both views of the voyage, with the fade between them inside it.
    void SailOut()
    {
        Add({
            Checkpoint(Defaults.LevelPrefix + "p1_jellyfish_intro_1", true),
            Level(
                "p1_jellyfish_intro_1",
                {
                    Do([this] {
                        // No fade-in opens this first view, so its setup is a step of its own.
                        SeaOn();
                        Context.FishParticles->SetActive(false);
                        ShowAt(Context.CloudsParticle, Context.Intro1CloudsPoint);
                    }),
                    Voice(SL_MOM_1),
                    Say(SL_KID_2, Idle_Talk, Wow_Talk),
                    Together({
                        WalkTo(Context.Tumo, {4.3f, -3}, Walk, NameOf(Idle), {.Speed = 3, .NormalSpeed = 3}),
                        // He climbs in, and the boat dips under him.
                        Custom([this](const Action& next) {
                            // The delay runs beside the scaling below and does not hold up the
                            // step.
                            Delay(this, 1.1f, [this] { Context.Boat->SetTrigger("MoveDown"); });
                            // He is in full view and still walking here, so his world pose is
                            // kept; taking over the local pose would make him jump.
                            Context.Tumo->GetNode()->SetParent(Context.TumoPointOnBoat, Keep::WorldPose);
                            // The custom step ends only when next is called, here after the 3.5
                            // seconds of scaling. Without that call the group around it would
                            // never finish.
                            TweenScale(Context.Tumo, 0.3f, 3.5f).OnComplete(next);
                        }),
                        Voice(SL_MOM_3),
                    }),
                    Do([this] { Context.Boat->SetTrigger("MoveFast"); }),
                    Move(Context.Boat, {15.41f, -1.77f}, {.Time = 3, .Ease = Ease::InOutSine}),
                    FadeOut(),
                    FadeInAt({30, 0},
                             [this] {
                                 RestartBubbles();
                                 ShowAt(Context.FishParticles, Context.Intro2FishPoint);
                                 ShowAt(Context.CloudsParticle, Context.Intro2CloudsPoint);
                                 Context.Boat->SetTrigger("MoveSlow");
                                 // The boat starts 1.18 left of the camera's centre (30 - 28.82)
                                 // and ends 1.76 left of it (45.8 - 44.04). Both moves take 7
                                 // seconds with the same easing, so it stays in view; change one
                                 // and the other must follow.
                                 InTheBoat({28.82f, 0.98f}, 1);
                             },
                             {.WaitForEnd = false}),
                    Together({
                        MoveCamera({45.8f, 0}, {.Time = 7, .Ease = Ease::InOutSine}),
                        Move(Context.Boat, {44.04f, 0.98f}, {.Time = 7, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                        InTurn({Say(SL_KID_4, Idle_Talk), Voice(SL_MOM_5)}),
                    }),
                }),
            FadeOut([this] { FadeSoundOut(Context.SeaSound); }),
        });
    }

    void LookAtTheSeabed()
    {
        Add({
            Checkpoint(),
            FadeInAt({75, 0},
                     [this] {
                         UnderwaterOn();
                         ShowAt(Context.FishParticles, Context.SeabedResearchFishPoint);
                         // Stays off until the next boat view shows the clouds again through
                         // ShowAt.
                         Context.CloudsParticle->SetActive(false);
                     }),
            GameLevel("p2_jellyfish_surface", Play(Context.SeabedResearch)),
            FadeOut([this] { FadeSoundOut(Context.UnderwaterSound); }),
        });
    }

    /// The boat above, and the water under it.
    Action TheBoatScene(bool jellyfishThere)
    {
        // Captures the flag by value, since the action runs long after this method has returned.
        // With false the jellyfish are left where they are, to swim up in view; with true they are
        // placed, so the later view does not rely on that swim.
        return [this, jellyfishThere] {
            RestartBubbles();
            SeaOn();
            ShowAt(Context.FishParticles, Context.Intro3FishPoint);
            ShowAt(Context.CloudsParticle, Context.Intro3CloudsPoint);
            InTheBoat({105, 3.18f}, 0.7f);
            // Found there already, once they have swum up.
            for (size_t i = 0; jellyfishThere && i < UnderTheBoat.size(); ++i)
                Place(Context.Jellyfish[i], UnderTheBoat[i]);
        };
    }

    void MeetTheJellyfish()
    {
        std::vector<minigame::Step> swimUp;
        // Swim is both the moving and the resting animation, so a jellyfish that arrives while the
        // talk goes on keeps swimming.
        for (size_t i = 0; i < UnderTheBoat.size(); ++i)
            swimUp.push_back(WalkTo(Context.Jellyfish[i], UnderTheBoat[i], AnimationJellyfish::Swim,
                                    NameOf(AnimationJellyfish::Swim), {.Speed = 0.2f, .NormalSpeed = 3}));
        // The swim and the talk run side by side, while the lines of the talk follow one another.
        // The camera stands at the same point as in FindTheColours, so both views show the same
        // place.
        Add({
            Checkpoint(),
            FadeInAt({106, 1.2f}, TheBoatScene(false)),
            Level("p3_jellyfish_intro_2",
                  {
                      Together({
                          Together(swimUp),
                          InTurn({Say(KID_1, Idle_Talk), Voice(MOM_2), Say(KID_3, Idle_Talk), Voice(MOM_4),
                                  Say(KID_5, Wow_Talk), Voice(MOM_6), Say(KID_7, Wow_Talk)}),
                      }),
                  }),
            FadeOut([this] { FadeSoundOut(Context.SeaSound); }),
        });
    }

    void DrawAndPaint()
    {
        // The contour comes first, then the mother's line, then the painting, all within one timed
        // level.
        Add({
            Checkpoint(),
            FadeInAt({136.52f, 1.2f},
                     [this] {
                         UnderwaterOn();
                         ShowAt(Context.FishParticles, Context.DrawJellyfishFishPoint);
                         Context.CloudsParticle->SetActive(false);
                     },
                     {.WaitForEnd = false}),
            TimedLevel("p4_jellyfish_paint",
                       {Play(Context.DrawJellyfishContour), Voice(MOM_11), Play(Context.PaintJellyfishAlpha)}),
            FadeOut([this] { FadeSoundOut(Context.UnderwaterSound); }),
        });
    }

    // One checkpoint covers two levels: the talk in the boat and the game. The first also holds
    // the cut under water, so the game starts with its view already set up.
    void FindTheColours()
    {
        Add({
            Checkpoint(),
            FadeInAt({106, 1.2f}, TheBoatScene(true)),
            Level("p5_jellyfish_guessthecolor_preview",
                  {
                      Say(KID_13, Idle_Talk),
                      Voice(MOM_14),
                      Say(KID_15, Idle_Talk),
                      Voice(MOM_16),
                      FadeOut([this] { FadeSoundOut(Context.SeaSound); }),
                      FadeInAt({172.48f, 1.2f},
                               [this] {
                                   // The fade that closes this scene does not stop this sound, so
                                   // it plays on into the last one.
                                   UnderwaterOn();
                                   ShowAt(Context.FishParticles, Context.SelectColorFishPoint);
                                   Context.CloudsParticle->SetActive(false);
                               },
                               {.WaitForEnd = false}),
                  }),
            GameLevel("p5_jellyfish_guessthecolor", Play(Context.SelectJellyfishColor)),
            FadeOut(),
        });
    }

    void LeadToWarmWater()
    {
        Add({
            Checkpoint(),
            FaceRight(Context.Jellyfish[1]),
            FadeInAt({230, 0.5f},
                     [this] {
                         // Coming from the colour game the sound is still playing and must not be
                         // faded in afresh; when the story starts at this checkpoint it is silent
                         // and has to be started.
                         if (!Context.UnderwaterSound->IsPlaying())
                             UnderwaterOn();
                         Context.FishParticles->SetActive(false);
                         Context.CloudsParticle->SetActive(false);
                     },
                     {.WaitForEnd = false}),
            GameLevel("p6_jellyfish_warm_water", Play(Context.DriveJellyfishInWater)),
        });
    }
};

REGISTER_TYPE(JellyfishGameScenario);

} // namespace content::jellyfish
