/*
 * Checks the heap on its own and then a grid of 5 by 3 cells with its pathfinding, obstacles and
 * fader. The fixture builds the grid from a prefab, fills its object pool from a task and creates
 * field 0 before each test. Tests then create other fields or move obstacles and compare paths,
 * colliders and callbacks.
 */
#include "support/engine_test.h"
#include "toolkit/grid/grid.h"
#include "toolkit/heap.h"

namespace tests::grid {

using namespace toolkit;

TEST(HeapTest, GivesItsItemsBestFirstAfterOneHasRisen)
{
    struct Item {
        int Worth;
        // Starts beyond the capacity of 7, so Contains must also answer for an item that was never
        // added.
        int HeapIndex = 99;
        int CompareTo(const Item& other) const { return Worth - other.Worth; }
    };
    Item items[]{{3}, {9}, {1}, {7}, {7}, {2}, {5}};
    Heap<Item> heap(7);
    EXPECT_FALSE(heap.Contains(&items[0]));
    for (Item& item : items)
        heap.Add(&item);
    items[2].Worth = 8;
    // The heap holds pointers and cannot notice that the worth went from 1 to 8; this call moves
    // the item to its new rank.
    heap.UpdateItem(&items[2]);

    std::vector<int> order;
    while (heap.Count() > 0)
        order.push_back(heap.RemoveFirst()->Worth);
    EXPECT_THAT(order, testing::ElementsAre(9, 8, 7, 7, 5, 3, 2));
    EXPECT_FALSE(heap.Contains(&items[5]));
}

class GridTest : public EngineTest {
protected:
    GridTest()
    {
        MountBundles();
        // Placed off the origin, so that a mix-up of local and world positions shows in the
        // checks.
        Field = Build("{prefab: prefabs/grid, at: [3, 1]}")->Attached<Grid>();
        Field->InitializeGridObjectsPool(Assets::Load<GridTask>("examples/grid/task"));
        Field->CreateGrid(0);
    }

    // Writes each cell as column and row, so "01" is column 0, row 1. An empty string means that
    // there is no path.
    std::string Path() const
    {
        std::string path;
        for (const Cell* cell :
             Field->FindPath(Field->GridStart()->WorldPosition(), Field->GridFinish()->WorldPosition()))
            path += fmt::format("{}{} ", cell->GridCoordinates().x, cell->GridCoordinates().y);
        return path;
    }

    Grid* Field;
};

TEST_F(GridTest, CellsFillTheBackgroundWithinItsBorder)
{
    // Five cells and a border of 0.08 of a cell share a width of 14, which makes a cell about 2.76
    // wide.
    const float size = 14 / 5.08f;
    EXPECT_NEAR(FindNode("Background")->LocalScale().y, size * 3.08f, 1e-3f);
    // The middle cell (2, 1) lies at the grid's own place (3, 1), so cell (0, 0) is two cells to
    // the left and one up: rows count downwards.
    EXPECT_TRUE(Approximately(Field->GetCellByIndex(0, 0)->WorldPosition(), {3 - 2 * size, 1 + size, 0}));
    // A point near any edge of a cell's square is still that cell, in the middle of the field as at its edge.
    for (const Cell* cell : FindComponents<Cell>()) {
        for (const Vec2& towards : {Vec2(0, 0), Vec2(0.45f, 0.45f), Vec2(-0.45f, -0.45f), Vec2(0.45f, -0.45f)})
            EXPECT_EQ(Field->GetNodeFromWorldPoint(Vec2(cell->WorldPosition()) + towards * size), cell);
    }
    // A world point outside the field gives the nearest corner cell, whereas an index outside it
    // gives null.
    EXPECT_EQ(Field->GetNodeFromWorldPoint({99, -99}), Field->GetCellByIndex(4, 2));
    EXPECT_EQ(Field->GetCellByIndex(5, 0), nullptr);
}

TEST_F(GridTest, APathGoesRoundRocksAndThroughWhatCanBeMoved)
{
    EXPECT_EQ(Path(), "01 02 12 22 21 31 41 ");
    // A rock cannot be touched, while the obstacle in an employed cell can.
    EXPECT_FALSE(Field->GetCellByIndex(1, 0)->Obstacle()->Attached<Collider2D>()->IsEnabled());
    EXPECT_TRUE(Field->GetCellsByState(CellState::Employed).at(0)->Obstacle()->Attached<Collider2D>()->IsEnabled());

    Field->CreateGrid(1);
    EXPECT_EQ(Path(), "");
    Field->CreateGrid(0);
    EXPECT_EQ(Path(), "01 02 12 22 21 31 41 ");
    // The field has been created three times, yet the pool has no more children than one field
    // needs, 15 of them for the cells: objects are reused.
    EXPECT_EQ(FindNode("Pool")->ChildCount(), 15 + 3 + 1);
}

TEST_F(GridTest, AnObstacleCannotBeTouchedWhileItMoves)
{
    GridObstacle* obstacle = Field->GetCellsByState(CellState::Employed).at(0)->Obstacle();
    const Collider2D* collider = obstacle->Attached<Collider2D>();
    obstacle->MoveToPoint(obstacle->GetNode()->Position() + Vec3(3, 0, 0), 9);
    // The distance is 3 and its square 9, so at a speed of 9 the move takes 1 second. By the plain
    // distance it would be over after a third of that.
    RunFor(0.9f);
    EXPECT_FALSE(collider->IsEnabled()) << "the time goes by the squared distance";
    RunFor(0.2f);
    EXPECT_TRUE(collider->IsEnabled());
}

TEST_F(GridTest, AWrongIndexLeavesTheFieldEmpty)
{
    Field->CreateGrid(-1);
    // The field made by the fixture is cleared even though no new one takes its place.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("You are trying to create grid with wrong index -1"));
    EXPECT_EQ(FindComponent<Cell>(), nullptr);
    EXPECT_EQ(FindComponent<GridObstacle>(), nullptr);
    EXPECT_TRUE(Field->FindPath({0, 0}, {1, 1}).empty());
}

TEST_F(GridTest, TheFaderAnswersOnlyTheCallThatChangesIt)
{
    std::string calls;
    const Renderer* fader = FindNode("HelpFader")->Attached<Renderer>();
    Field->ShowHelpFader([&] { calls += "shown "; }, true, 1);
    // The fader is already being shown, so this call changes nothing, its callback is dropped and
    // the running fade goes on to 0.7.
    Field->ShowHelpFader([&] { calls += "again "; }, false, 0);
    RunFor(1);
    EXPECT_EQ(fader->Alpha(), 0.7f);
    // With false the change is made at once, whatever the duration, so alpha and callback can be
    // checked without a step.
    Field->HideHelpFader([&] { calls += "hidden"; }, false, 1);
    EXPECT_EQ(fader->Alpha(), 0);
    EXPECT_EQ(calls, "shown hidden");
}

} // namespace tests::grid
