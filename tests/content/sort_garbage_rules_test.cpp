/*
 * Plays the garbage sorting scene with simulated taps and checks how levels are won, lost and
 * followed by others. The fixture loads the scene and finds its controller; PlayLevel then taps
 * one kind of piece, or none, until the controller stops running, and the tests read the
 * controller's counters between levels.
 */
#include "content/episode_test.h"
#include "standalone_games/sort_garbage/sort_garbage_controller.h"

namespace sort_garbage_rules_test {

using namespace engine;
using namespace tests;
using standalone_games::sort_garbage::Garbage;
using standalone_games::sort_garbage::SortGarbageController;

/// What the child taps while one level runs: the pieces that the X-ray does not want, those that it wants, or none.
enum class Taps { Others, Wanted, Nothing };

class SortGarbageRules : public EpisodeTest {
protected:
    SortGarbageRules()
    {
        // The controller is looked up in the loaded scene, so the load has to come first.
        MountBundles();
        Scenes::LoadNow("SortGarbage");
        Game = FindComponent<SortGarbageController>();
    }

    // Compares with the level current at the time of the call, so the answer for a piece can
    // change once the next level is drawn.
    bool IsWanted(const Garbage* piece) const { return piece->Type() == Game->CurrentLevel().TargetGarbageData->Type; }

    /// Plays one level to its end, tapping what `taps` says as soon as it is on the belt in view.
    void PlayLevel(Taps taps)
    {
        ASSERT_TRUE(RunUntil([&] { return Game->IsRunning(); }));
        // Each pass steps ten frames, and the count rises by the same ten, so a level gets at most
        // 7200 frames.
        for (int frames = 0; Game->IsRunning(); frames += 10) {
            ASSERT_LT(frames, 60 * 120) << "the level is never decided";
            for (const Garbage* piece : Game->Conveyor().AllGarbage()) {
                const Vec3 at = piece->GetNode()->Position();
                if (taps == Taps::Nothing || !piece->Interactive() || at.x < -9 || at.x > 3.5f)
                    continue;
                if (IsWanted(piece) == (taps == Taps::Wanted)) {
                    TapAt({at.x, at.y});
                    if (taps == Taps::Wanted)
                        ++WantedTaps;
                    // One tap a pass: the belt moves on before the next piece is chosen.
                    break;
                }
            }
            Step(10);
        }
    }

    SortGarbageController* Game = nullptr;
    int WantedTaps = 0;
};

TEST_F(SortGarbageRules, OnlyTheWantedKindCountsAndALevelEndsOnceItIsDecided)
{
    struct Row {
        Taps Does;
        bool Won;
    };
    // The expected count of wins after each row is 1, 1, 1, 2: the two lost levels leave it where
    // it was.
    const Row rows[] = {{Taps::Others, true}, {Taps::Nothing, false}, {Taps::Wanted, false}, {Taps::Others, true}};
    int completed = 0;
    int row = 0;
    for (const Row& level : rows) {
        SCOPED_TRACE(row);
        // Read before playing, because by the time PlayLevel returns the current level is already
        // the next one.
        const int itemsToCollect = Game->CurrentLevel().ItemsToCollect;
        PlayLevel(level.Does);
        // Decided: the belt stops and the next level is drawn, on the next row only after a win.
        completed += level.Won ? 1 : 0;
        EXPECT_EQ(Game->TimesPlayed(), completed);
        // The index equals the number of wins only up to three; a fourth win would take it back to
        // 2.
        EXPECT_EQ(Game->DifficultyIndex(), completed);
        if (level.Won) {
            EXPECT_EQ(Game->MistakesCount(), 0) << "tapped pieces are never judged";
        }
        if (level.Does == Taps::Wanted) {
            EXPECT_GT(WantedTaps, 0);
            EXPECT_GT(itemsToCollect, 0);
        }
        ++row;
    }
}

TEST_F(SortGarbageRules, AfterTheFirstTwoRowsTheTableCyclesFromTheThird)
{
    std::vector<int> rows;
    for (int level = 0; level < 6; ++level) {
        // Noted before the level is played, so the first entry is the starting row and the sixth
        // win's effect is not looked at.
        rows.push_back(Game->DifficultyIndex());
        PlayLevel(Taps::Others);
    }
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 3, 2, 3}));
}

TEST_F(SortGarbageRules, ATappedWantedPieceStaysOnTheBelt)
{
    ASSERT_TRUE(RunUntil([&] { return Game->IsRunning(); }));
    for (int frames = 0; frames < 600; frames += 10) {
        for (const Garbage* piece : Game->Conveyor().AllGarbage()) {
            const Vec3 at = piece->GetNode()->Position();
            if (piece->Interactive() && IsWanted(piece) && at.x > -9 && at.x < 2) {
                TapAt({at.x, at.y});
                // Forty frames give the tap time to act before the piece is looked at again.
                Step(40);
                EXPECT_FALSE(piece->IsChecked());
                EXPECT_GT(piece->GetNode()->LocalScale().x, 0.5f);
                return;
            }
        }
        Step(10);
    }
    FAIL() << "no wanted piece came by";
}

} // namespace sort_garbage_rules_test
