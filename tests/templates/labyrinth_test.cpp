#include "templates/example_test.h"
#include "templates/labyrinth/path_finder.h"

namespace labyrinth_test {

using namespace templates;
using testing::ElementsAre;
using testing::IsEmpty;

class LabyrinthTest : public tests::ExampleTest {};

TEST_F(LabyrinthTest, TheSearchTakesTheShorterWayEvenWhenItSetsOffBackwards)
{
    LoadScene(R"({
        Finder: {templates::PathFinder: {availableRoutePoints: Maze/*}},
        Maze: {children: {
            Start: {at: [0, 0], templates::RoutePoint: {neighborPoints: [Lure, Back]}},
            Lure: {at: [4, 0], templates::RoutePoint: {neighborPoints: [Start, Detour]}},
            Detour: {at: [4, 9], templates::RoutePoint: {neighborPoints: [Lure, End]}},
            Back: {at: [-1, -2], templates::RoutePoint: {neighborPoints: [Start, End]}},
            End: {at: [6, 0], templates::RoutePoint: }}}})");
    const auto search = [](Vec2 from, Vec2 to) {
        std::vector<std::string> names;
        for (const RoutePoint* point : FindComponent<PathFinder>()->FindPath(from, to))
            names.push_back(point->GetNode()->GetName());
        return names;
    };
    EXPECT_THAT(search({0.4f, 0.4f}, {7, 0}), ElementsAre("Start", "Back", "End"));
    EXPECT_THAT(search({4, 9}, {0, 0}), ElementsAre("Detour", "Lure", "Start"));
    EXPECT_THAT(search({6, 0}, {0, 0}), IsEmpty());
}

TEST_F(LabyrinthTest, ARunnerPulledOntoACrossingFromBesideTheCorridorTurnsThereAndNotThroughTheHedge)
{
    Open("ExampleLabyrinth");
    const Node* mouse = FindNode("Points/Mouse");
    const auto dragTo = [](std::initializer_list<Vec2> points) {
        for (const Vec2& point : points) {
            MoveTo(point);
            RunFor(1);
        }
    };
    Press(mouse->Position());
    // Half-way from B to C it turns back, and a finger far above the corridor then draws it to C after all, and
    // on up the road there, the way the finger is, as far as it goes.
    dragTo({{-3.5f, -3}, {-4, 0.5f}, {-2, 0}, {-3, 0}, {0.5f, 4.5f}});
    ASSERT_EQ(mouse->Position(), FindNode("Points/D")->Position());
    dragTo({{0.2f, -4}});
    EXPECT_EQ(mouse->Position(), FindNode("Points/Puddle")->Position());
}

TEST_F(LabyrinthTest, AFingerThatWaitsRoundACornerDrawsTheRunnerOnRoundIt)
{
    Open("ExampleLabyrinth");
    const Node* mouse = FindNode("Points/Mouse");
    Press(mouse->Position());
    MoveTo({-5, -3});
    RunFor(0.1f);
    // The finger is round the corner at A before the runner is there, and stays.
    MoveTo({-4, -1.5f});
    RunFor(3);
    EXPECT_LT(glm::distance(Vec2(mouse->Position()), Vec2(-4, -1.5f)), 0.01f);
}

TEST_F(LabyrinthTest, AFingerAHairShortOfACornerStillTakesTheRunnerRoundIt)
{
    Open("ExampleLabyrinth");
    const Node* mouse = FindNode("Points/Mouse");
    Press(mouse->Position());
    MoveTo({-6, -3});
    MoveTo({-4.05f, -3});
    RunFor(2);
    MoveTo({-4.05f, -2});
    RunFor(2);
    EXPECT_LT(glm::distance(Vec2(mouse->Position()), Vec2(-4, -2)), 0.01f);
}

} // namespace labyrinth_test
