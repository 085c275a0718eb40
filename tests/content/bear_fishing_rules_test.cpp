/*
 * Plays the fishing game by tapping in its water and checks what counts, what is said and what a
 * pause holds back. Fish swim where they like, so the tests look for a suitable one at the moment
 * of each tap, and wait and look again when there is none. Loops that do so are bounded, so that a
 * stuck game fails instead of hanging.
 */
#include "content/game_rules.h"
#include "engine/audio/audio_source.h"
#include "playtest/play_log.h"
#include "standalone_games/bear_fishing/bear_fishing.h"
#include "standalone_games/minigame_pause_controller.h"

namespace bear_fishing_rules_test {

using namespace engine;
using namespace tests;
using standalone_games::bear_fishing::BearHuntsEngine;
using standalone_games::bear_fishing::EnumWaterObjectType;
using standalone_games::bear_fishing::FishImplementor;
using standalone_games::bear_fishing::SwimBandBottom;
using standalone_games::bear_fishing::SwimBandTop;

/// What the child taps in a turn.
enum class Taps { Wanted, OtherColour, OpenWater, Jellyfish, AnythingElse };

// Loads the scene anew for each test. The turn is not yet open then, so tests begin with
// WaitForTheTurn.
class BearFishingRules : public EpisodeTest {
protected:
    BearFishingRules()
    {
        MountBundles();
        Scenes::LoadNow("BearFishing");
        Game = FindComponent<BearHuntsEngine>();
    }

    bool IsNearAWantedFish(const FishImplementor& other) const
    {
        // The fish itself is left out, and distance is measured in the plane, without depth.
        return std::ranges::any_of(Game->Factory().WaterObjects(), [&](const FishImplementor* swimmer) {
            return swimmer != &other && swimmer->CurrentFishType() == Game->CurrentFishType() &&
                   glm::distance(Vec2(swimmer->GetNode()->Position()), Vec2(other.GetNode()->Position())) < 2.5f;
        });
    }

    /// A thing in the water, in view and at full size, that the test may tap; a wrong one away from the wanted fish.
    FishImplementor* Find(Taps what) const
    {
        // Returns the first match, or null when nothing suitable is in view just now; a later call
        // may find one.
        for (FishImplementor* swimmer : Game->Factory().WaterObjects()) {
            const Vec3 at = swimmer->GetNode()->Position();
            // Leaves out what is marked for removal, what is below nine tenths of its height, and
            // what is near or past the sides.
            if (swimmer->RemoveFish || swimmer->GetNode()->LocalScale().y < 0.9f || std::abs(at.x) > 8.5f)
                continue;
            // A tap meant to be wrong could otherwise land on a wanted fish close by and be
            // counted.
            if (what != Taps::Wanted && IsNearAWantedFish(*swimmer))
                continue;
            const EnumWaterObjectType type = swimmer->CurrentFishType();
            const bool isWanted = type == Game->CurrentFishType();
            // Relies on the order of the enum: the colours come first and Yellow is the last of
            // them. A new kind placed before it would pass for a colour.
            const bool isColour = static_cast<int>(type) <= static_cast<int>(EnumWaterObjectType::Yellow);
            // AnythingElse takes other colours, jellyfish and whatever else is not wanted.
            // OpenWater never gets here, as TapOn deals with it.
            if ((what == Taps::Wanted && isWanted) || (what == Taps::OtherColour && isColour && !isWanted) ||
                (what == Taps::Jellyfish && type == EnumWaterObjectType::JellyFish) ||
                (what == Taps::AnythingElse && !isWanted))
                return swimmer;
        }
        return nullptr;
    }

    /// Taps once, and gives the game time to answer. False when there was nothing of that kind to tap.
    bool TapOn(Taps what, float seconds = 1)
    {
        if (what == Taps::OpenWater) {
            // A fixed point with nothing to look for, so this kind of tap never returns false.
            TapAt({0, -16.5f});
        } else {
            FishImplementor* swimmer = Find(what);
            if (!swimmer)
                return false;
            TapAt(Vec2(swimmer->GetNode()->Position()) + Vec2(0, 0.8f));
        }
        RunFor(seconds);
        return true;
    }

    void WaitForTheTurn()
    {
        // A failed ASSERT leaves only this method; the calling test carries on.
        ASSERT_TRUE(RunUntil([this] { return Game->IsHoodActive(); }, 30));
    }

    bool IsSaying(const std::string& clip) const
    {
        // A clip that has ended no longer counts, so ask soon after the tap.
        const auto* voice = FindNode("Frame/Audio/Voices")->Attached<AudioSource>();
        return voice->IsPlaying() && voice->Clip() == Assets::Load<AudioClip>("episodes/bear_fishing/voice/" + clip);
    }

    // Belongs to the scene and is only looked at here.
    BearHuntsEngine* Game = nullptr;
};

TEST_F(BearFishingRules, OnlyTheWantedColourCountsAndATurnEndsWithItsCount)
{
    WaitForTheTurn();
    EXPECT_EQ(Game->Rules().FinishScore, 6) << "the first turn asks for six";
    struct Row {
        Taps Does;
        int Counted;
    };
    const Row rows[] = {{Taps::OtherColour, 0}, {Taps::OpenWater, 0}, {Taps::Jellyfish, 0}, {Taps::Wanted, 1}};
    for (const Row& row : rows) {
        const int before = Game->HoodScore();
        // When nothing of that kind is about, the row is passed over and does not fail.
        if (TapOn(row.Does)) {
            EXPECT_EQ(Game->HoodScore(), before + row.Counted) << static_cast<int>(row.Does);
        }
    }
    // The turn needs its count, however few of the colour swim at once.
    for (int taps = 0; Game->IsHoodActive(); ++taps) {
        // Counts the attempts that found no fish too, each of which waits half a second.
        ASSERT_LT(taps, 400) << "the turn never ends";
        if (!TapOn(Taps::Wanted))
            RunFor(0.5f);
    }
    EXPECT_EQ(Game->GameStep(), 1);
    // The score of the finished turn can still be read here; it is back at 0 once the next turn
    // opens.
    EXPECT_GE(Game->HoodScore(), 6);
    WaitForTheTurn();
    EXPECT_EQ(Game->Rules().FinishScore, 8) << "the second turn is harder";
    EXPECT_EQ(Game->HoodScore(), 0);
}

TEST_F(BearFishingRules, WrongTapsSayNoFourTimesAndThenTryAgain)
{
    WaitForTheTurn();
    Witness witness;
    std::vector<bool> saidNo;
    std::vector<bool> triedAgain;
    // Collects six wrong taps. Attempts that found nothing add no entry, but do count towards the
    // limit of 200.
    for (int tries = 0; saidNo.size() < 6; ++tries) {
        ASSERT_LT(tries, 200) << "nothing else to tap";
        // Waits for silence, so that a NO heard below answers this tap and not the one before.
        ASSERT_TRUE(RunUntil([] { return !FindNode("Frame/Audio/Voices")->Attached<AudioSource>()->IsPlaying(); }));
        witness.BeginMove();
        // Only 0.2 seconds, because the answer must still be playing when IsSaying asks.
        if (!TapOn(Taps::AnythingElse, 0.2f)) {
            RunFor(0.5f);
            continue;
        }
        saidNo.push_back(IsSaying("NO"));
        triedAgain.push_back(witness.HeardTryAgain());
    }
    // The fifth wrong tap gets the try-again in place of NO, and the sixth starts the count over.
    EXPECT_EQ(saidNo, (std::vector<bool>{true, true, true, true, false, true}));
    EXPECT_EQ(triedAgain, (std::vector<bool>{false, false, false, false, true, false}));
}

TEST_F(BearFishingRules, TapsOnThePauseScreenCatchNothing)
{
    WaitForTheTurn();
    auto* pause = FindComponent<standalone_games::MinigamePauseController>(Inactive::Include);
    ASSERT_TRUE(pause);
    for (int tries = 0; tries < 200 && Game->HoodScore() == 0; ++tries) {
        // The pause screen stops the clock: only frames pass.
        pause->ShowPauseMenu();
        Step(30);
        // Taps every wanted fish, without the checks that Find makes for size and place, since
        // none of them may be caught now.
        for (const FishImplementor* fish : Game->Factory().WaterObjects()) {
            if (fish->CurrentFishType() == Game->CurrentFishType())
                TapAt(Vec2(fish->GetNode()->Position()) + Vec2(0, 0.8f));
        }
        Step(60);
        ASSERT_EQ(Game->HoodScore(), 0) << "a fish was caught behind the pause screen";
        pause->HidePauseMenu();
        RunFor(0.5f);
        // One tap in the running game is enough. If it misses, the check after the loop fails.
        if (TapOn(Taps::Wanted))
            break;
    }
    EXPECT_EQ(Game->HoodScore(), 1) << "the game goes on after the pause";
}

// Has no scene loaded beforehand, unlike BearFishingRules, whose constructor loads it before a
// test could start its log.
class BearFishingVisit : public EpisodeTest {};

TEST_F(BearFishingVisit, IsReportedByTheGamesOwnEventsAlone)
{
    MountBundles();
    // Must exist before the scene loads, or the start of the visit would not be in it.
    const playtest::PlayLog log;
    Scenes::LoadNow("BearFishing");
    RunFor(2);
    FindComponent<standalone_games::MinigamePauseController>(Inactive::Include)->BackToMenu();
    RunFor(2);
    EXPECT_THAT(log.Text(), testing::HasSubstr(R"("event":"fishing_started")"));
    EXPECT_THAT(log.Text(), testing::HasSubstr(R"("event":"fishing_played")"));
    // The name is left open at the end, so any event that begins with game_ fails the test.
    EXPECT_THAT(log.Text(), testing::Not(testing::HasSubstr(R"("event":"game_)")));
}

TEST_F(BearFishingRules, AJellyfishTappedOverAndOverStaysInTheWater)
{
    WaitForTheTurn();
    // Looked up once, so that all 300 taps go to the same jellyfish, wherever it has moved.
    FishImplementor* jellyfish = Find(Taps::Jellyfish);
    ASSERT_TRUE(jellyfish);
    // Each dart goes on from where the last one took it: they must not carry it out of the band it swims in.
    for (int taps = 0; taps < 300; ++taps) {
        TapAt(Vec2(jellyfish->GetNode()->Position()) + Vec2(0, 0.8f));
        Step(3);
        // Looks at where the dart is heading, not at where the jellyfish is: three frames are too
        // few to arrive, and the next tap sends it off again.
        const float y = jellyfish->MoveTo().y;
        ASSERT_GE(y, SwimBandBottom - 0.01f);
        ASSERT_LE(y, SwimBandTop + 0.01f);
    }
    // Lets the last dart play out, then checks the place itself.
    RunFor(3);
    EXPECT_GE(jellyfish->GetNode()->Position().y, SwimBandBottom - 0.01f);
}

} // namespace bear_fishing_rules_test
