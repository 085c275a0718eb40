/*
 * Scripts the tram story as a list of steps. Initialize only builds the list, one method for each
 * part; what stands in the lambdas runs later, when the story reaches that step. Each part begins
 * with a checkpoint from which the story may be resumed, so the parts after the wires put trams,
 * Tumo and camera in order themselves and do not count on the earlier ones having been played. The
 * camera size and the second tram's goal are read once, before the parts that use them are built.
 */
#include "content/cast/locomotive.h"
#include "content/transport/tram/clean_tram_path_game.h"
#include "content/transport/tram/fix_track_game.h"
#include "content/transport/tram/fix_wheels_game.h"
#include "content/transport/tram/sort_animals_to_trams.h"
#include "content/transport/tram/tram_draw_line_game.h"
#include "minigame/story/game_scenario.h"

namespace content::tram {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct TramGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (std::vector<SkeletonRenderer*>, Tram), (SpriteRenderer*, Wire),
            (Node*, AnimatedObjectsContainer), (tram::TramDrawLineGame*, TramDrawLineGame),
            (tram::FixWheelsGame*, FixWheelsGame), (tram::FixTrackGame*, FixTrackGame),
            (tram::CleanTramPathGame*, CleanTramPathGame), (tram::SortAnimalsToTrams*, SortAnimalsToTrams),
            (std::vector<templates::LineHelper>, LineHelpers), (TramGameAudio, GameAudio))
};

/// Tumo and the mother talk about trams until the overhead wire breaks. Riding on a tram, Tumo watches the child
/// mend three wires; then the child puts a tram's wheels back, turns the rails into place, clears the rubbish from the
/// tram's way and takes the animals home by tram.
class TramGameScenario : public GameScenario<TramGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    // A factor on the camera size, unlike TrackZoom, which is added to it. From a size of 5 this
    // gives 4, and TrackZoom gives 5.5.
    static constexpr float CloseIn = 0.8f;
    static constexpr float CloseInSeconds = 12;
    static constexpr float BackSeconds = 5;
    static constexpr float TramSpeed = 4;

    static constexpr Vec2 WiresCamera{36.11f, 0};
    static constexpr Vec2 FirstTramThere{41.8f, -4.17f};
    static constexpr float FirstTramScale = 0.6f;
    static constexpr Vec2 TumoInTheTram{41.2f, 1.52f};
    static constexpr float TumoScaleInTheTram = 0.2f;
    static constexpr Vec2 FirstTramGone{19.8f, -4.17f};
    // A distance along x from where the tram stands at first, not a place like FirstTramGone.
    static constexpr float SecondTramGoes = 22;
    static constexpr Vec2 SecondWireCamera{36.11f, 1.8f};
    static constexpr Vec2 ThirdWireCamera{36.11f, 3};
    static constexpr Vec2 WheelsCamera{66, 0};
    static constexpr Vec2 TrackCamera{98, -0.2f};
    static constexpr float TrackZoom = 0.5f;
    static constexpr Vec2 StreetCamera{99.21f, -28.63f};
    static constexpr Vec2 SortingCamera{0, -26};

    void Initialize() override
    {
        _size = Context.MainCamera->Size();
        // Taken before any tram has moved. Worked out later, after the ride, it would add the
        // distance a second time. A tram that starts at x = 10 is sent to 32.
        _secondTramGone = Vec2(Context.Tram.at(1)->GetNode()->Position()) + Vec2(SecondTramGoes, 0);
        // Steps take the prefix as they are built, so it has to be set before the first five parts
        // and cleared before the last, whose level name stands without one. Checkpoint names are
        // written out in full.
        Defaults.LevelPrefix = "t6_c23_a3_";
        TalkAboutTrams();
        MendTheWires();
        FixTheWheels();
        FixTheTrack();
        CleanThePath();
        Defaults.LevelPrefix.clear();
        SortTheAnimals();
    }

    /// The tram drives there, humming, and falls quiet when it arrives.
    Script Ride(SkeletonRenderer* tram, Vec2 to)
    {
        // The sound starts beside the ride and its step ends at once, so the group lasts as long
        // as the drive. Only then does the second step stop the sound.
        return {
            Together({
                WalkTo(tram, to, AnimationTrain::Drive, NameOf(AnimationTrain::Idle),
                       {.Speed = TramSpeed, .NormalSpeed = TramSpeed}),
                Custom([this](Action next) {
                    // Made when the step runs and not when the script is built, so the audio
                    // source is one that is free at that moment.
                    _tramMovingSound =
                        Voice(TRAM_RIDES, {.Source = Context.Audio->GetFreeCustomSource(), .WaitForEnd = false});
                    _tramMovingSound->StartScenario({});
                    next();
                }),
            }),
            Custom([this](Action next) {
                if (_tramMovingSound)
                    _tramMovingSound->TerminateScenario();
                next();
            }),
        };
    }

    minigame::Step Zoom(float size, float seconds, bool wait = true)
    {
        return ZoomCamera(size, {.Time = seconds, .Ease = Ease::InOutSine, .WaitForEnd = wait});
    }

    // The camera closes in slowly while the first six lines are spoken, and the talk goes on when
    // both are over. The wire's fade is not waited for, so it vanishes as the camera draws back
    // and Tumo shows his surprise.
    void TalkAboutTrams()
    {
        Add({
            Checkpoint("t6_c23_a3_p1_Tram_intro_1", true),
            Level("p1_Tram_intro_1",
                  {
                      Together({
                          Zoom(CloseIn * _size, CloseInSeconds),
                          InTurn({
                              Talk(Context.Tumo, KID_01, Idle_Talk, {.Idle = NameOf(Idle)}),
                              Voice(MOM_02),
                              Talk(Context.Tumo, KID_03, Idle_Surprise_Talk, {.Idle = NameOf(Idle)}),
                              Voice(MOM_04),
                              Talk(Context.Tumo, KID_05, Idle_Talk, {.Idle = NameOf(Idle)}),
                              Voice(MOM_06),
                          }),
                      }),
                      Talk(Context.Tumo, KID_07, Idle_Talk, {.Idle = NameOf(Idle)}),
                      Voice(MOM_08),
                      Fade(Context.Wire, 0, {.Time = 1, .WaitForEnd = false}),
                      Together({
                          Zoom(_size, BackSeconds),
                          InTurn({
                              Together({
                                  Animate(Context.Tumo, Idle_Surprise),
                                  InTurn({Voice(KID_09), Wait(1.5f), Animate(Context.Tumo, Idle_Talk)}),
                              }),
                              Animate(Context.Tumo, Idle),
                              Voice(MOM_10),
                          }),
                      }),
                  }),
            FadeOut(),
        });
    }

    void MendTheWires()
    {
        SkeletonRenderer* tumo = Context.Tumo;
        SkeletonRenderer* first = Context.Tram.at(0);
        SkeletonRenderer* second = Context.Tram.at(1);
        Node* ridden = Context.Tram.at(2)->GetNode();
        // Gives the one game the dotted line of this stage. The game counts its wires itself, so
        // the stages have to be played in the order 0, 1, 2.
        const auto wire = [this](size_t stage) {
            return templates::FollowLineGameData(Context.GetMiniGameData(), &Context.LineHelpers.at(stage));
        };
        // The full lead-in is for the first wire only; the other two have a short line of their
        // own before the game starts again.
        const Script firstWire{Voice(MOM_13), Task(MOM_14)};
        Add({
            Checkpoint("t6_c23_a3_p2_Tram_wires"),
            FaceLeft(tumo),
            // In front of the tram's window.
            SortAt(tumo, 12),
            FadeInAt(WiresCamera,
                     [this, tumo, first, ridden] {
                         Place(first, FirstTramThere, FirstTramScale);
                         // Tumo is given his new parent before he is placed, so that his place and
                         // size are set with the tram already carrying him. He rides the third
                         // tram, which does not drive off in this part, and the fade out at the
                         // end takes him off it.
                         tumo->GetNode()->SetParent(ridden);
                         Place(tumo, TumoInTheTram, TumoScaleInTheTram);
                     }),
            GameLevel("p2_Tram_wires", firstWire,
                      InTurn({
                          Play(Context.TramDrawLineGame, wire(0)),
                          Ride(first, FirstTramGone),
                          MoveCamera(SecondWireCamera, {.Time = 1, .WaitForEnd = false}),
                          Voice(MOM_15),
                          Play(Context.TramDrawLineGame, wire(1), MOM_14),
                          Ride(second, _secondTramGone),
                          MoveCamera(ThirdWireCamera, {.Time = 1, .WaitForEnd = false}),
                          Voice(MOM_16),
                          Play(Context.TramDrawLineGame, wire(2), MOM_14),
                          Talk(tumo, KID_11, Idle_Talk, {.Idle = NameOf(Idle)}),
                      })),
            FadeOut([this, tumo] { tumo->GetNode()->SetParent(Context.AnimatedObjectsContainer); }),
        });
    }

    /// What the wires' passage leaves where the story is resumed: the first two trams have driven off, and Tumo has
    /// got off his.
    void AfterTheWires() const
    {
        // These are fixed places and not moves from the present ones, so it does no harm that four
        // parts call this in turn when the story is played straight through.
        Place(Context.Tram.at(0), FirstTramGone, FirstTramScale);
        // The second tram has gone on, out of the wires' view and of every other.
        Place(Context.Tram.at(1), _secondTramGone);
        Context.Tram.at(1)->GetNode()->SetActive(false);
        Context.Tumo->GetNode()->SetParent(Context.AnimatedObjectsContainer);
    }

    void FixTheWheels()
    {
        // No lead-in, since FixWheelsGame says its opening lines itself while the wheels can
        // already be dragged.
        const Script leadIn{};
        Add({
            Checkpoint("t6_c23_a3_p3_Tram_wheels"),
            SortAt(Context.Tumo, 22),
            FadeInAt(WheelsCamera, [this] { AfterTheWires(); }),
            GameLevel("p3_Tram_wheels", leadIn, Play(Context.FixWheelsGame, {}, MOM_26)),
            Voice(MOM_27),
            FadeOut(),
        });
    }

    void FixTheTrack()
    {
        // The wider view is set in no time, ahead of the fade in. It stays after this part, which
        // is why the next one sets the size back.
        Add({
            Checkpoint("t6_c23_a3_p4_Tram_repair"),
            Zoom(_size + TrackZoom, 0, false),
            FadeInAt(TrackCamera, [this] { AfterTheWires(); }, {.WaitForEnd = false}),
            GameLevel("p4_Tram_repair", Script{}, Play(Context.FixTrackGame, {}, MOM_12_2)),
            FadeOut(),
        });
    }

    void CleanThePath()
    {
        // Sets the plain size again, whether the story comes from the track's wider view or is
        // resumed here. The first tram goes into the game, after AfterTheWires has put it at its
        // known place.
        Add({
            Checkpoint("t6_c23_a3_p5_Tram_clean"),
            Zoom(_size, 0, false),
            // The street and its rubbish are laid out as the game begins, when the view is clear.
            FadeInAt(StreetCamera, [this] { AfterTheWires(); }),
            GameLevel("p5_Tram_clean", Script{},
                      Play(Context.CleanTramPathGame, {.Tumo = Context.Tumo, .Tram = Context.Tram.at(0)}, MOM_24)),
            FadeOut(),
        });
    }

    void SortTheAnimals()
    {
        // The size is set here too, as the story may be resumed at this checkpoint. Being the last
        // part, it ends with the game and has no fade out.
        Add({
            Checkpoint("sort_animals_gameplay"),
            Zoom(_size, 0, false),
            FadeInAt(SortingCamera,
                     [this] {
                         // Run first, so that Tumo is back under his usual container before he is
                         // hidden.
                         AfterTheWires();
                         // Tumo stays behind in the street.
                         Context.Tumo->GetNode()->SetActive(false);
                     }),
            GameLevel("sort_animals_gameplay", Script{}, Play(Context.SortAnimalsToTrams, {}, MOM_30)),
        });
    }

    // The default stands only until Initialize reads the real size from the main camera.
    float _size = Camera::DefaultSize;
    Vec2 _secondTramGone{0};
    // Shared by the two sound steps of Ride. One pointer is enough because the rides follow one
    // another and do not overlap.
    PlaySoundScenario* _tramMovingSound = nullptr;
};

REGISTER_TYPE(TramGameScenario);

} // namespace content::tram
