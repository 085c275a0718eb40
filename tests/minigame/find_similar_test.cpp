/*
 * Plays FindSimilarObjectsMinigame with two groups of two objects and compares the exact order of
 * the calls that it makes on them. Tap hands an object straight to the game, the object writes
 * what it is told into a shared log, and TakeNotes empties that log for the next comparison.
 * Feedback ends at once, so a whole exchange is over when Tap returns and no time has to run.
 */
#include "minigame/find_similar_objects.h"
#include "support/engine_test.h"

namespace find_similar_test {

using namespace minigame;
using testing::ElementsAre;

// Reached through State, so objects that the scene creates can write to it without knowing the
// test.
struct PickLog {
    std::vector<std::string> Lines;
};

void Note(std::string line)
{
    State<PickLog>().Lines.push_back(std::move(line));
}

/// Says what the game asks of it, and ends its feedback at once.
class Pick : public SimilarMinigameObject {
    void SetInteractable(bool interactable) override { Say(interactable ? "on" : "off"); }
    void ResetObject() override { Say("reset"); }
    void ResetSelection() override { Say("undo"); }
    void OnAllSimilarObjectsFound() override { Say("found"); }
    void Select(Action onComplete, bool isRight) override
    {
        Say(isRight ? "right" : "wrong");
        if (onComplete)
            onComplete();
    }

    void Say(std::string_view what) const { Note(GetNode()->GetName() + " " + std::string(what)); }
};
REGISTER_TYPE(Pick);

class Pairs : public FindSimilarObjectsMinigame<NoGameData> {
    void OnInitializeHelpers() override
    {
        // Looped at 1, so it comes with each mistap and not with the first alone.
        MisTapHelpInvoker.ActionRegistration(
            1, [] { Note("try again"); }, HintRepeat::Looped);
    }

    void OnStartScenario() override
    {
        InitializeTasks();
        FindSimilarObjectsMinigame::OnStartScenario();
        SetObjectsPoints();
    }
};
REGISTER_TYPE(Pairs);

class FindSimilarTest : public tests::EngineTest {
protected:
    FindSimilarTest()
    {
        MountBundles();
        // The starred names take in both copies of an object, as A1 and A2. The four places lie 2
        // apart, at x 0, 2, 4 and 6.
        LoadScene(R"({
            Stage: {prefab: prefabs/stage},
            Game: {
                find_similar_test::Pairs: {matchTasks: [[0, A*], [1, B*]], objectPoints: Place*},
                children: {
                    Place: {repeat: {count: 4, step: [2, 0]}},
                    A: {find_similar_test::Pick: , repeat: {count: 2, step: [0, 1]}},
                    B: {find_similar_test::Pick: , repeat: {count: 2, step: [0, 1]}}}}})");
        Game = FindComponent<Pairs>();
        Game->Initialize({}, IMiniGameData{})->StartScenario([this] { ++Completions; });
    }

    void Tap(std::string_view name) const { Game->TryToSelectObject(FindNode(name)->Attached<Pick>(), {}); }
    static std::vector<std::string> TakeNotes() { return std::exchange(State<PickLog>().Lines, {}); }

    Pairs* Game = nullptr;
    int Completions = 0;
};

TEST_F(FindSimilarTest, AGroupIsFoundInARowAndAWrongPickSpoilsTheAttempt)
{
    Tap("A1");
    Tap("A1");
    Tap("B1");
    // Tapping A1 twice is a mistap that leaves it selected; B1 is a wrong pick that undoes both,
    // so the group has to be begun again.
    EXPECT_THAT(TakeNotes(), ElementsAre("A1 right", "try again", "B1 wrong", "B1 undo", "A1 undo", "try again"));

    Tap("A2");
    Tap("A1");
    EXPECT_THAT(TakeNotes(), ElementsAre("A2 right", "A1 off", "A2 off", "A1 right", "A1 found", "A2 found"));

    Tap("B2");
    Tap("B1");
    // The pick that ends the game gets no "right": its group is switched off and found, then the
    // objects of both groups are reset.
    EXPECT_THAT(TakeNotes(), ElementsAre("B2 right", "B1 off", "B2 off", "B1 found", "B2 found", "A1 reset", "A2 reset",
                                         "B1 reset", "B2 reset"));
    EXPECT_EQ(Completions, 1);
}

TEST_F(FindSimilarTest, TheObjectsTakeThePlacesInTurn)
{
    // A set drops equal values, so two objects on one place would leave fewer than four entries.
    // Which object stands where is not compared.
    std::set<float> places;
    for (const char* name : {"A1", "A2", "B1", "B2"})
        places.insert(FindNode(name)->Position().x);
    EXPECT_THAT(places, ElementsAre(0, 2, 4, 6));
}

} // namespace find_similar_test
