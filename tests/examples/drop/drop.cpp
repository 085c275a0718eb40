/*
 * Lets a helicopter cross the view and drop apples from a pool into baskets. The game takes an
 * apple by the key of its group, the helicopter makes it fall and fills the basket, and
 * IsTargetReached counts it towards the goal. Helicopter and basket both give their reach as a
 * range of x around their own position.
 */
#include "examples/cheering.h"
#include "templates/drop/drop_game.h"

namespace examples::drop {

using namespace templates;

class Basket : public DropTarget {
public:
    float MinX() const override { return TargetPoint()->Position().x - HalfWidth; }
    float MaxX() const override { return TargetPoint()->Position().x + HalfWidth; }
    /// The basket has the collider.
    Node* Touched() const override { return TargetPoint(); }

private:
    static constexpr float HalfWidth = 1;
};

/// Crosses the view again and again.
class Helicopter : public DroppingObject {
public:
    float MinDropBound() const override { return X() - Reach; }
    /// It hovers over the basket while the finger shows the child when to tap.
    bool WaitForTheTap(bool waits) override
    {
        // While this is set, OnFrame leaves the helicopter where it is.
        _waits = waits;
        return true;
    }
    float MaxDropBound() const override { return X() + Reach; }
    Node* StartDropPoint() const override { return GetNode(); }

    void DropObjectToTarget(DroppedObject* object, Node* target, Action onComplete) override
    {
        constexpr float fallSeconds = 0.8f;
        SetIsDropping(true);
        // Placed before it is shown, so that a pooled apple does not flash up where it was last.
        object->GetNode()->SetPosition(StartDropPoint()->Position());
        object->GetNode()->SetActive(true);
        TweenMoveX(object, target->Position().x, fallSeconds);
        // The height speeds up like a real fall. Both tweens last equally long, so the end of this
        // one stands for both.
        TweenMoveY(object, target->Position().y, fallSeconds)
            .SetEase(Ease::InQuad)
            .OnComplete([this, target, onComplete] {
                SetIsDropping(false);
                // The target needs a child named Load, which shows the basket as full.
                target->Find("Load")->SetActive(true);
                engine::PunchScale(target, Vec3(0.3f), 0.4f);
                onComplete();
            });
    }

private:
    static constexpr float Reach = 1;
    static constexpr float Speed = 1.8f;
    /// Beyond the widest window, so that it never vanishes or appears in view.
    static constexpr float Turnaround = 16;

    bool _waits = false;

    void OnFrame() override
    {
        if (_waits)
            return;
        // Past 16 it starts again at -16. These 32 units take about 18 seconds at 1.8 a second.
        const float x = X() > Turnaround ? -Turnaround : X() + Speed * Time::Delta();
        GetNode()->SetPosition(Vec2(x, GetNode()->Position().y));
    }

    float X() const { return GetNode()->Position().x; }
};

class DeliveryGame : public Counting<DropMiniGame<NoGameData, Basket>> {
    void OnInitialize() override
    {
        Counting::OnInitialize();
        // The group has to be in the pool before GetObjectToDrop asks for its key.
        _pool->AddGroupToPool(_apples);
    }
    DroppedObject* GetObjectToDrop() override { return _pool->GetObjectFromPool<DroppedObject>(_apples.ItemKey()); }
    /// A basket stays full, so that each gets its apple.
    void CheckLockedObject(DropTarget& basket) override {}

    bool IsTargetReached() override
    {
        PlayActionSound(ActionSound::RightAction);
        // Returns true with the apple that reaches the goal, and leaves it to the caller to end
        // the game.
        return Count();
    }

    foundation::PoolController* _pool = nullptr;
    foundation::BasePoolTask _apples;

    FIELDS(Counting, Required(_pool), _apples)
};

struct Story : ExampleStory<DeliveryGame> {};

REGISTER_TYPE(Helicopter);
REGISTER_TYPE(DeliveryGame);
REGISTER_TYPE(Story);

} // namespace examples::drop
