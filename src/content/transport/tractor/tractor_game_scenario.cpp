#include "content/cast/tractor.h"
#include "content/transport/tractor/find_ladle_tractor.h"
#include "content/transport/tractor/find_tractors_differences.h"
#include "content/transport/tractor/repair_tractor.h"
#include "content/transport/tractor/transport_image_puzzle.h"
#include "minigame/story/game_scenario.h"

namespace content::tractor {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct TractorGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (std::vector<SkeletonRenderer*>, Tractor),
            (tractor::RepairTractor*, RepairTractor), (tractor::FindTractorsDifferences*, FindTractorsDifferences),
            (tractor::FindLadleTractor*, FindLadleTractor), (tractor::TransportImagePuzzle*, TransportImagePuzzle),
            (std::vector<TransportImagePuzzleTask>, PuzzleTasks), (TractorGameAudio, GameAudio))
};

/// Tumo meets a tractor on the farm. Then the child puts a tractor's wheels back, finds what two tractors do not have
/// alike, taps the tractors whose scoops are full of hay, and puts together pictures of things that go.
class TractorGameScenario : public GameScenario<TractorGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    static constexpr Vec2 RepairCamera{28.4f, 0};
    static constexpr Vec2 DifferencesCamera{57.2f, 0};
    /// Where the tractor of the farm stands as the right-hand picture.
    static constexpr Vec2 SecondPicture{62.34f, -3.61f};
    static constexpr float PictureScale = 0.67f;
    static constexpr Vec2 ScoopCamera{85.15f, 0};
    static constexpr Vec2 PuzzleCamera{112.4f, 0};
    /// Before each picture, for the view to be set up behind the cover.
    static constexpr float PuzzleDelay = 0.01f;

    void Initialize() override
    {
        Defaults.LevelPrefix = "t6_c23_a3_";
        MeetTheTractor();
        MendTheWheels();
        FindTheDifferences();
        TapTheFullScoops();
        Defaults.LevelPrefix.clear();
        PutThePicturesTogether();
    }

    void MeetTheTractor()
    {
        Add({
            Level("p1_Tractor_intro_1",
                  {
                      Voice(MOM_01),
                      Talk(Context.Tumo, KID_02, Wow_Talk, {.Idle = NameOf(Idle)}),
                      Voice(MOM_03),
                      Talk(Context.Tumo, KID_04, Idle_Show_Talk, {.Idle = NameOf(Idle)}),
                      Voice(MOM_05),
                  }),
            FadeOut(),
        });
    }

    void MendTheWheels()
    {
        Add({
            Checkpoint("t6_c23_a3_p2_Tractor_repair"),
            FadeInAt(RepairCamera, {}, {.WaitForEnd = false}),
            GameLevel("p2_Tractor_repair", Play(Context.RepairTractor)),
            FadeOut(),
        });
    }

    void FindTheDifferences()
    {
        SkeletonRenderer* tractor = Context.Tractor.at(0);
        Add({
            Checkpoint("t6_c23_a3_p3_Tractor_differencies"),
            FadeInAt(DifferencesCamera, [tractor] { Place(tractor, SecondPicture, PictureScale); },
                     {.WaitForEnd = false}),
            GameLevel("p3_Tractor_differencies", Play(Context.FindTractorsDifferences)),
            FadeOut(),
        });
    }

    void TapTheFullScoops()
    {
        Add({
            Checkpoint("t6_c23_a3_p4_Tractor_scoop"),
            FadeInAt(ScoopCamera, {}, {.WaitForEnd = false}),
            GameLevel("p4_Tractor_scoop", Play(Context.FindLadleTractor)),
            FadeOut(),
        });
    }

    /// A passage for each picture of the scene, in its order, each named after the vehicle in it.
    void PutThePicturesTogether()
    {
        TransportImagePuzzle* puzzle = Context.TransportImagePuzzle;
        const size_t count = Context.PuzzleTasks.size();
        for (size_t i = 0; i < count; ++i) {
            const TransportImagePuzzleTask& task = Context.PuzzleTasks[i];
            const std::string name{NameOf(task.GetTransportAnalytic())};
            const size_t left = count - i;
            Add({
                Checkpoint(name),
                Wait(PuzzleDelay),
                FadeInAt(PuzzleCamera, [puzzle, left] { puzzle->SetStepsCount(left); }, {.WaitForEnd = false}),
                GameLevel(name, Play(puzzle, TransportPuzzleGameData({task}))),
                FadeOut(),
            });
        }
    }
};

REGISTER_TYPE(TractorGameScenario);

} // namespace content::tractor
