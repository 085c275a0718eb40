/*
 * Two timed steps carry a cloud of wool across the screen: first off the sheep, then into a
 * finished item. Both read the positions and scales of their nodes when they start, build one
 * tween sequence from them and report their end through that sequence. The first step leaves the
 * cloud at the scale it had before; the second blows it up, fades it and switches the item on.
 */
#include "content/farm/sheep/wool_steps.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::sheep {
namespace {

constexpr float CutSeconds = 1.5f;
constexpr float CloudLeavesAfter = 0.3f;
constexpr float CloudFlightSeconds = 0.7f;
constexpr float CloudSwell = 1.3f;
constexpr float ItemFlightSeconds = 1;
constexpr float ItemSwell = 1.5f;
constexpr float ItemBurst = 3;
constexpr float BurstSeconds = 0.5f;

} // namespace

void CutFurScenario::OnStart()
{
    PlayAnimationOnce(_data.Scissors, "Scissors");
    if (_data.AudioSource && _data.AudioClip)
        _data.AudioSource->PlayClip(_data.AudioClip);

    // The first point goes in last, so points A, B, C give the path B, C, A. The list needs at
    // least one point, because front() on an empty vector is undefined.
    std::vector<Vec3> path;
    for (size_t point = 1; point < _data.ScissorsPath.size(); ++point)
        path.push_back(_data.ScissorsPath[point]->Position());
    path.push_back(_data.ScissorsPath.front()->Position());

    Sequence(this)
        .Append(TweenPath(_data.Scissors, path, CutSeconds))
        .Insert(CloudLeavesAfter, MoveCloud())
        .OnComplete(DoneCallback());
}

Tween CutFurScenario::MoveCloud() const
{
    Node* cloud = _data.WoolCloud;
    const Vec3 scale = cloud->LocalScale();
    // Swelling fills the first 0.35 s of the flight and shrinking the other 0.35 s, so the cloud
    // lands at its old scale.
    const float half = CloudFlightSeconds / 2;
    return Sequence(cloud)
        .Append(TweenMove(cloud, _data.WoolTargetPosition->Position(), CloudFlightSeconds))
        .Join(TweenScale(cloud, scale * CloudSwell, half))
        .Insert(half, TweenScale(cloud, scale, half));
}

void ProduceWoolItemScenario::OnStart()
{
    Node* cloud = _data.WoolCloud;
    Node* item = _data.ProducedItem;
    const float scale = cloud->LocalScale().x;
    Sequence sequence = Sequence(this)
                            .Append(TweenMove(cloud, item->Position(), ItemFlightSeconds))
                            .Join(TweenScale(cloud, scale * ItemSwell, ItemFlightSeconds))
                            .Append(TweenScale(cloud, scale * ItemBurst, BurstSeconds));
    // The fade runs from 1.2 s to 1.5 s and so ends together with the burst.
    if (auto* picture = cloud->Attached<SpriteRenderer>())
        sequence = sequence.Insert(ItemFlightSeconds + 0.2f, TweenFade(picture, 0, 0.3f));
    ActionSoundsPlayer* sounds = _data.ActionSounds;
    sequence.InsertCall(ItemFlightSeconds + 0.05f, [sounds] { sounds->PlaySound(ActionSound::Appear, true); })
        .InsertCall(ItemFlightSeconds + 0.2f, [item] { item->SetActive(true); });
    DoneWith(sequence, true);
}

} // namespace content::sheep
