/*
 * Gives nodes, animators, particles and tweens their one-call helpers, and spreads longer work
 * over frames. The moves, the turn and `WaitFor` each build a step that answers whether work
 * remains; `StartStepping` hands it to a routine owned by the node, which repeats it frame by
 * frame and then calls the action. The `Invoke` overloads go through `CoroutineRunner` instead.
 */
#include "foundation/feature.h"

#include "engine/animator/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/routines.h"

namespace foundation {
namespace {

/// Does one frame's work on a node, or answers false when there is none left to do.
using NodeStep = std::function<bool(Node&)>;

// The step and the action are taken by value, since the routine goes on after the caller has
// returned.
Routine StepUntilDone(Node* node, NodeStep step, Action action)
{
    // The step runs before the first wait, so a node that is already done gets its action without
    // losing a frame.
    while (step(*node))
        co_await NextFrame();
    // The last step may run a caller's predicate, which could destroy the node, so it is checked
    // again here.
    if (action && node->IsAlive())
        action();
}

void StartStepping(Node* node, NodeStep step, Action action)
{
    if (IsAlive(node))
        StartRoutine(node, StepUntilDone(node, std::move(step), std::move(action)));
}

/// Moves whichever position the two methods read and write.
NodeStep MovingTowards(Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 target, float speed)
{
    // Under a scaled or turned parent a world position reads back a few roundings off what was set.
    const float arrivalDistance = 1e-5f + glm::length(target) * 1e-6f;
    // The tolerance grows with the target: at a length of 100 it is 0.00001 + 0.0001 = 0.00011.
    return [=](Node& node) {
        const Vec3 position = (node.*get)();
        if (glm::distance(position, target) < arrivalDistance)
            return false;
        (node.*set)(MoveTowards(position, target, speed * Time::Delta()));
        // The step that lands on the target still answers true; arrival is noticed a frame later,
        // and the action follows then.
        return true;
    };
}

} // namespace

float Feature::Angle2D(Vec2 start, Vec2 end)
{
    // Straight right is 0 - 90 = -90, which `Repeat` brings round to 270.
    return Repeat(AngleOf(end - start) - 90, 360);
}

void Feature::LookAt2D(AnyNode node, Vec3 point)
{
    const Quat look = LookRotation(point - node->Position(), node->Up());
    // Dropping x and y leaves a quaternion shorter than one, so it is normalised before use.
    node->SetRotation(glm::normalize(Quat(look.w, 0, 0, look.z)));
}

void Feature::RecursivelyAction(AnyNode node, const std::function<void(Node*)>& action)
{
    // An empty action throws std::bad_function_call here.
    action(node);
    for (int i = 0; i < node->ChildCount(); ++i)
        RecursivelyAction(node->Child(i), action);
}

void Feature::RecursiveColorSet(AnyNode node, Color color)
{
    RecursivelyAction(node, [color](Node* visited) {
        if (auto* sprite = visited->Attached<SpriteRenderer>())
            sprite->SetColor(color);
    });
}

void Feature::ResetParameters(Animator* animator)
{
    animator->ResetParameters();
}

float Feature::GetClipLength(const Animator* animator, std::string_view clipName)
{
    return animator->ClipLength(clipName).value_or(-1);
}

void Feature::Reset(ParticleSystem* particles, bool withChildren)
{
    constexpr int BurstSize = 20;
    const ParticleReach reach = withChildren ? ParticleReach::WithChildren : ParticleReach::Alone;
    particles->Clear(reach);
    particles->Play(reach);
    // Unlike the two calls before it, the burst is given no reach.
    particles->Emit(BurstSize);
}

void Feature::KillIfPlaying(const Tween& tween, bool complete)
{
    if (!tween.IsPlaying())
        return;
    if (complete)
        tween.Complete();
    else
        tween.Kill();
}

RoutineHandle Feature::Invoke(Routine routine)
{
    return CoroutineRunner::Invoke(std::move(routine));
}

RoutineHandle Feature::Invoke(float time, Action action, Owner owner)
{
    return StartRoutine(owner, CoroutineRunner::InvokeWithDelay(time, std::move(action)));
}

RoutineHandle Feature::Invoke(RoutineWait wait, Action action, Owner owner)
{
    return StartRoutine(owner, CoroutineRunner::InvokeWithPrecondition(std::move(wait), std::move(action)));
}

void Feature::MoveTowardsTo(AnyNode node, Vec3 target, float speed, Action action)
{
    StartStepping(node, MovingTowards(&Node::Position, &Node::SetPosition, target, speed), std::move(action));
}

void Feature::LocalyMoveTowardsTo(AnyNode node, Vec3 target, float speed, Action action)
{
    StartStepping(node, MovingTowards(&Node::LocalPosition, &Node::SetLocalPosition, target, speed), std::move(action));
}

void Feature::LerpTo(AnyNode node, Vec3 target, float speed, float delta, Action action)
{
    const auto step = [target, speed, delta](Node& moved) {
        const Vec3 remaining = target - moved.Position();
        // `delta` is compared with a square: 0.01 ends the move within 0.1 units.
        if (glm::dot(remaining, remaining) <= delta)
            return false;
        // The speed is a share of what remains: 5 at a 0.02 second frame covers a tenth, so 1 unit
        // becomes 0.9, then 0.81.
        moved.SetPosition(Lerp(moved.Position(), target, speed * Time::Delta()));
        return true;
    };
    StartStepping(node, step, std::move(action));
}

void Feature::Normolize(AnyNode node, Vec3 angles, float speed)
{
    const auto step = [target = FromEuler(angles), speed](Node& turned) {
        constexpr float Alike = 0.999999f;
        // A quaternion and its negative are the same rotation, hence the absolute value. The dot
        // product is the cosine of half the angle between them, so this ends within about 0.16
        // degrees.
        if (std::abs(glm::dot(turned.LocalRotation(), target)) > Alike)
            return false;
        turned.SetLocalRotation(RotateTowards(turned.LocalRotation(), target, speed * Time::Delta()));
        return true;
    };
    StartStepping(node, step, {});
}

void Feature::WaitFor(AnyNode node, std::function<bool(Node*)> predicate, Action action)
{
    // Calling an empty predicate would throw, so no routine starts without one. The answer is
    // negated because a step says true while there is still something to wait for.
    if (predicate)
        StartStepping(
            node, [predicate = std::move(predicate)](Node& watched) { return !predicate(&watched); },
            std::move(action));
}

} // namespace foundation
