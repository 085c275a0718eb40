/*
 * Records the local poses of a plant's pieces and leaves, animates a pick and undoes it. Record
 * and Restore match nodes by index, so both need the same lists in the same order. Pick is static
 * and leaves the record alone.
 */
#include "standalone_games/food/plant_picking.h"

#include "engine/tween/tweens.h"

namespace standalone_games::food {
namespace {

constexpr float HideLeavesSeconds = 0.3f;
constexpr float LiftHeight = 2;
constexpr float LiftSeconds = 0.5f;
constexpr float FlySeconds = 0.7f;

} // namespace

void PlantPicking::Record(const std::vector<Node*>& pieces, const std::vector<Node*>& leaves)
{
    for (const Node* piece : pieces) {
        _positions.push_back(piece->LocalPosition());
        _scales.push_back(piece->LocalScale());
    }
    for (const Node* leaf : leaves)
        _leafScales.push_back(leaf->LocalScale());
}

void PlantPicking::Restore(Node* ground, const std::vector<Node*>& pieces, const std::vector<Node*>& leaves) const
{
    for (size_t i = 0; i < leaves.size(); ++i) {
        // A tween still running would overwrite the scale put back below.
        KillTweens(leaves[i]);
        leaves[i]->SetLocalScale(_leafScales.at(i));
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        KillTweens(pieces[i]);
        pieces[i]->SetParent(ground, Keep::LocalPose);
        pieces[i]->SetLocalScale(_scales.at(i));
        pieces[i]->SetLocalPosition(_positions.at(i));
    }
}

void PlantPicking::Pick(const Component* host, const std::vector<Node*>& pieces, const std::vector<Node*>& leaves,
                        Node* flightParent, Node* basketPoint, float scaleMultiplier, Action onCompleted,
                        bool inFromTheSide)
{
    for (Node* leaf : leaves)
        TweenScale(leaf, 0, HideLeavesSeconds);
    for (Node* piece : pieces) {
        // A piece that was hidden on the plant shows only for its flight.
        const bool wasShown = piece->IsSwitchedOn();
        piece->SetActive(true);
        // Taken before the change of parent; the flight later starts from this lifted point.
        const Vec3 start = piece->Position() + Vec3(0, LiftHeight, 0);
        piece->SetParent(flightParent, Keep::WorldPose);
        Sequence(piece)
            .Append(TweenMove(piece, start, LiftSeconds))
            .Join(TweenScale(piece, piece->LocalScale() * scaleMultiplier, LiftSeconds))
            .Append(TweenScale(piece, 0, FlySeconds).SetEase(Ease::InBack))
            .Join(TweenValue(piece, 0, 1, FlySeconds,
                             [piece, start, basketPoint, inFromTheSide](float t) {
                                 // Read at each step, so a basket that moves is still met.
                                 const Vec3 way = basketPoint->Position() - start;
                                 t = std::clamp(t, 0.f, 1.f);
                                 // Both curves agree at 0 and 1. Halfway, at t = 0.5, a piece
                                 // coming from the side has gone 0.25 of the way across but 0.75
                                 // of the way down.
                                 const float across = inFromTheSide ? t * t : t;
                                 const float down = inFromTheSide ? 1 - (1 - t) * (1 - t) : t;
                                 piece->SetPosition(start + Vec3(way.x * across, way.y * down, way.z * t));
                             }))
            .OnComplete([piece, wasShown] { piece->SetActive(wasShown); });
    }
    // Lift and flight take 0.5 + 0.7 = 1.2 s, so the callback comes 0.3 s after the pieces arrive.
    Delay(host, PickSeconds, std::move(onCompleted));
}

} // namespace standalone_games::food
