/*
 * Checks how draggable sprites and skeletons are raised, scaled, faded and put back. Toy builds a
 * sprite with a hat and a mask as children and saves its defaults, the state that a return
 * restores; the skeleton tests build their own objects. Callbacks made by Note write into the list
 * Notes, whose order and content show which actions finished and which were refused.
 */
#include "support/engine_test.h"
#include "toolkit/draggable/draggable_skeletons.h"

namespace tests::draggable {

using namespace toolkit;
using testing::ElementsAre;

class DraggableTest : public EngineTest {
protected:
    static DraggableObject* Toy(std::string_view variant)
    {
        auto* toy = Build(fmt::format(R"(
            at: [1, 1]
            SpriteRenderer: {{order: 3}}
            HitBox2D: {{}}
            toolkit::{}: {{}}
            children:
              Hat: {{SpriteRenderer: {{order: 5}}}}
              Window: {{SpriteMask: {{backOrder: 4, frontOrder: 5}}}}
        )",
                                      variant))
                        ->Attached<DraggableObject>();
        // Taken before a test changes anything, so that the place (1, 1), the scale and the
        // sorting orders of 3, 4 and 5 are what the toy returns to.
        toy->SaveDefaultData();
        return toy;
    }

    // Looks among inactive nodes too, because hiding a toy can deactivate it together with its
    // hat.
    static Renderer* Hat() { return FindNode("Hat", Inactive::Include)->Attached<Renderer>(); }
    Action Note(std::string what)
    {
        return [this, what] { Notes.push_back(what); };
    }

    std::vector<std::string> Notes;
};

TEST_F(DraggableTest, IsLiftedAsAWholeAndReturnsAsItWas)
{
    DraggableObject* toy = Toy("UniversalDraggableObject");
    const SpriteMask* window = FindComponent<SpriteMask>();
    toy->SetSortingOrder(10);
    toy->GetNode()->SetPosition(Vec2(4, 5));
    toy->GetNode()->SetLocalScale(2);
    // The toy goes from order 3 to 10, and its children move by the same 7: the hat from 5 to 12
    // and the front of the mask likewise. Their order among themselves is kept.
    EXPECT_EQ(Hat()->SortingOrder(), 12);
    EXPECT_EQ(window->FrontOrder(), 12);

    toy->ReturnToStartPosition(Note("back"), 10);
    // From (4, 5) back to (1, 1) is a distance of 5, which at a speed of 10 takes half a second,
    // or 30 frames. The toy stays blocked up to the last of them.
    Step(29);
    EXPECT_FALSE(toy->IsInteractive());
    Step();
    EXPECT_THAT(Notes, ElementsAre("back"));
    EXPECT_TRUE(toy->IsInteractive());
    EXPECT_EQ(toy->GetNode()->Position(), Vec3(1, 1, 0));
    EXPECT_EQ(toy->GetNode()->LocalScale(), Vec3(1));
    EXPECT_EQ(Hat()->SortingOrder(), 5);
    EXPECT_EQ(window->BackOrder(), 4);
}

TEST_F(DraggableTest, ScaleFeedbacksNeverOverlap)
{
    DraggableObject* toy = Toy("DraggableSpriteObject");
    toy->ShakeScale(1, 0.4f, Note("shake"), {.BlockInteractive = true});
    // A feedback is already running, so this one and the next are dropped and their callbacks are
    // never called.
    toy->PunchScale(0.4f, 0.1f, Note("refused"));
    toy->ShakeScale(0.1f, 0.4f, Note("refused"));
    Step(10);
    // ForcePlay cuts the running shake short. Its callback still comes, ahead of the forced one,
    // and the toy must stay blocked although the first shake is over.
    toy->ShakeScale(0.5f, 0.4f, Note("forced"), {.BlockInteractive = true, .ForcePlay = true});
    EXPECT_TRUE(toy->IsScaling);
    EXPECT_FALSE(toy->IsInteractive());

    RunFor(1);
    EXPECT_THAT(Notes, ElementsAre("shake", "forced"));
    EXPECT_TRUE(toy->IsInteractive());
    EXPECT_EQ(toy->GetNode()->LocalScale(), Vec3(1));
}

TEST_F(DraggableTest, SpritesFadeAndThenDeactivate)
{
    DraggableObject* toy = Toy("DraggableSpriteObject");
    // The callback looks at the node when it is called, which shows that deactivation comes after
    // it.
    toy->SetVisibility(
        false, 1, [&] { Notes.push_back(toy->GetNode()->IsActive() ? "still active" : "gone"); }, true);
    Step(30);
    // Half of the time has passed but only a quarter of the alpha is left, so the fade is eased; a
    // linear one would be at 0.5.
    EXPECT_NEAR(Hat()->Alpha(), 0.25f, 1e-3f);
    Step(30);
    EXPECT_THAT(Notes, ElementsAre("still active"));
    EXPECT_FALSE(toy->GetNode()->IsActive());

    toy->SetVisibility(true);
    EXPECT_TRUE(toy->GetNode()->IsActive());
    EXPECT_EQ(Hat()->Alpha(), 1);
}

TEST_F(DraggableTest, ASkeletonIsResetWhereItStandsAndSwitchesAtOnceWithoutSlots)
{
    MountBundles();
    auto* puppet = Build("{rig: examples/puppet, order: 2, HitBox2D: {}, toolkit::DraggableSpineAnimation: {}}")
                       ->Attached<DraggableSpineAnimation>();
    EXPECT_TRUE(puppet->GetCollider()->Contains(puppet->SpineAnimator()->Bounds().Center()));
    puppet->ChangeOrder(7);
    puppet->SetInteractive(false);
    puppet->GetNode()->SetPosition(Vec2(3, 0));
    puppet->ResetObject();
    EXPECT_EQ(puppet->SpineAnimator()->SortingOrder(), 2);
    EXPECT_TRUE(puppet->IsInteractive());
    // The reset restores order and interactivity but does not move the puppet back.
    EXPECT_EQ(puppet->GetNode()->Position().x, 3);

    // Without a SlotVisibility there is nothing to fade, so the 5 seconds are ignored: the puppet
    // is inactive and the callback has run when the call returns.
    puppet->SetVisibility(false, 5, Note("hidden"));
    EXPECT_FALSE(puppet->GetNode()->IsActive());
    EXPECT_THAT(Notes, ElementsAre("hidden"));
}

TEST_F(DraggableTest, APieceOfASkeletonIsLiftedAloneAndFadesThroughItsSlots)
{
    MountBundles();
    const Node* puppet = Build(R"(
        rig: examples/puppet
        scenario::SlotVisibility: {slotNames: arm}
        children:
          Arm:
            SkeletonPiece: {parts: arm, order: 1}
            HitBox2D: {}
            toolkit::DraggableSpineSlot: {slotVisibility: ..})");
    auto* skeleton = puppet->Attached<SkeletonRenderer>();
    auto* arm = FindComponent<DraggableSpineSlot>();
    Step();
    arm->SetSortingOrder(9);
    // Only the piece is raised; the skeleton that it belongs to keeps its order of 0.
    EXPECT_EQ(FindComponent<SkeletonPiece>()->SortingOrder(), 9);
    EXPECT_EQ(skeleton->SortingOrder(), 0);

    arm->SetVisibility(false, 1, Note("hidden"));
    RunFor(0.5f);
    EXPECT_GT(skeleton->GetSlot("arm").Alpha(), 0);
    RunFor(0.6f);
    EXPECT_EQ(skeleton->GetSlot("arm").Alpha(), 0);
    // The fade works on the slot of the parent's skeleton, and here the node of the piece stays
    // active after it.
    EXPECT_TRUE(arm->GetNode()->IsActive());
    EXPECT_THAT(Notes, ElementsAre("hidden"));
}

} // namespace tests::draggable
