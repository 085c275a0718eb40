/*
 * Takes an animal from a frozen wait to a living one at its target. NightSortingTask::Initialize
 * puts it at the start point and freezes it, GlideHome carries it over, and OnTargetReached sets
 * its time running and switches its objects before passing control back to the game.
 */
#include "content/sky/night/night_animals.h"

#include "engine/tween/tweens.h"
#include "foundation/feature.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::night {

using foundation::Feature;

void NightSortableAnimal::Initialize()
{
    IsSorted = false;
    _animator->SetEnabled(true);
    _animator->PlayLooped(_idleAnimationName);
    // The idle animation is set but its time stands still, until OnTargetReached puts the scale
    // back to 1.
    _animator->SetTimeScale(0);
}

void NightSortableAnimal::Tap()
{
    if (IsSorted && !_tapAnimationName.Text().empty())
        return PlayAnimation(_tapAnimationName, _sortedIdleAnimationName);
    SortableObject::Tap();
}

void NightSortableAnimal::OnTargetReached(const Action& onComplete)
{
    for (Node* object : _objectsToTurnOff)
        object->SetActive(false);
    for (Node* object : _objectsToActivate)
        object->SetActive(true);
    IsSorted = true;
    _animator->SetTimeScale(1);
    PlayAnimation(_sortedIdleAnimationName, {});
    if (onComplete)
        onComplete();
}

void NightSortableAnimal::PlayAnimation(const Name& animation, const Name& transition) const
{
    // Repeated taps do not restart a tap animation that is still playing, and an animal without a
    // name for the animation stays as it is.
    if (animation.Text().empty() || _animator->CurrentAnimation() == animation.Text())
        return;
    if (transition.Text().empty())
        scenario::LoopAnimation(_animator, animation);
    else
        scenario::PlayAnimationOnce(_animator, animation, transition);
}

void NightSortingTask::Initialize()
{
    for (NightSortableAnimal* animal : TaskObjects()) {
        Node* node = animal->GetNode();
        node->SetActive(true);
        node->SetPosition(_startPoint.Position());
        node->SetLocalScale(_startPoint.Scale());
        node->SetRotation(_startPoint.Rotation());
        animal->SetSortingLayer(_startPoint.SortingLayer());
        animal->SetInteractive(true);
        animal->Initialize();
        animal->PrepareToSorting();
    }
}

void GlideHome(NightSortableAnimal* animal, const NightSortingTask& task, float speed, Action onHome)
{
    animal->SetInteractive(false);
    Node* node = animal->GetNode();
    const toolkit::RendererObjectPoint& point = task.TargetPoint();
    // Speed is distance per second and must not be zero: 30 units at speed 15 take 2 seconds. The
    // move, the scaling and the turn share this time, so they end together.
    const float seconds = glm::distance(node->Position(), point.Position()) / speed;
    Sequence glide(node);
    glide.Append(TweenMove(node, point.Position(), seconds).SetEase(Ease::Linear));
    glide.Join(TweenScale(node, point.Scale(), seconds).SetEase(Ease::Linear));
    glide.Join(TweenRotate(node, ToEuler(point.Rotation()), seconds).SetEase(Ease::Linear));
    // `point` is held by reference, so the task must outlive the glide. Until arrival the animal
    // keeps its waiting layer, and it stays untouchable until the caller makes it interactive
    // again.
    glide.OnComplete([animal, &point, onHome = std::move(onHome)] {
        animal->SetSortingLayer(point.SortingLayer());
        animal->SetSortingOrder(point.SortingOrder());
        animal->OnTargetReached(onHome);
    });
}

void ShuffleWaitingPlaces(std::vector<const toolkit::RendererObjectPoint*> points)
{
    std::vector<float> xs;
    for (const toolkit::RendererObjectPoint* point : points)
        xs.push_back(point->Position().x);
    // All x values are gathered before the first write, so none is lost: -4, 0, 4 may become 4,
    // -4, 0. Call this before the tasks are initialized, since they read the start points then.
    Feature::Shuffle(xs);
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 at = points[i]->Position();
        points[i]->SetPosition({xs[i], at.y, 0});
    }
}

REGISTER_TYPE(NightSortableAnimal);

} // namespace content::night
