#include "engine/core/random.h"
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

TEST_F(LabyrinthTest, AWanderingFingerNeverPullsTheRunnerOffThePaths)
{
    Open("ExampleLabyrinth");
    const auto* mouse = FindNode("Points/Mouse")->GetComponent<RoutePoint>();
    const auto isOnPath = [&] {
        for (const RoutePoint* from : FindComponents<RoutePoint>()) {
            for (const RoutePoint* to : from->NeighborPoints()) {
                const Rect path = Rect{from->WorldPosition(), from->WorldPosition()}.Including(to->WorldPosition());
                if (from != mouse && to != mouse && path.Overlaps(Rect::Around(mouse->WorldPosition(), Vec2(0.01f))))
                    return true;
            }
        }
        return false;
    };

    Press(mouse->WorldPosition());
    for (int stroke = 0; stroke < 300; ++stroke) {
        MoveTo({Random::Range(-10.0f, 2.0f), Random::Range(-5.0f, 5.0f)});
        for (int frames = Random::Range(5, 40); frames > 0; --frames) {
            Step();
            ASSERT_TRUE(isOnPath()) << "stroke " << stroke;
        }
    }
}

} // namespace labyrinth_test
