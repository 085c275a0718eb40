/*
 * Finds which colliders overlap and tells both of a pair when they begin to. In the collisions
 * phase, `Step` sets the last step's contacts aside, lets the bodies track their motion and
 * gathers the contacts of colliders on or below a body. A pair missing from the list set aside is
 * new, and its events are raised once the search is over.
 */
#include "engine/collision/collision_state.h"

namespace engine {
namespace {

// In either order, since two bodies can find the same pair from opposite sides.
bool ListsContact(const std::vector<std::pair<Collider*, Collider*>>& contacts, Collider* one, Collider* other)
{
    return std::ranges::any_of(contacts, [=](const auto& contact) {
        return contact == std::pair(one, other) || contact == std::pair(other, one);
    });
}

} // namespace

CollisionState::CollisionState()
{
    Runtime::On(Phase::Collisions, [this] { Step(); });
}

// Its contacts go with it, so that it enters anew when it is switched on again.
void CollisionState::Remove(Collider* collider)
{
    std::erase(_colliders, collider);
    std::erase_if(_contacts, [=](Contact contact) { return contact.first == collider || contact.second == collider; });
}

void CollisionState::Step()
{
    _earlierContacts.swap(_contacts);
    _contacts.clear();
    _newContacts.clear();
    for (Body* body : _bodies)
        body->Track();
    for (const Body* body : _bodies) {
        for (Collider* collider : _colliders) {
            if (collider->GetNode()->IsWithin(body->GetNode()))
                FindContactsOf(*body, collider);
        }
    }

    // Raised after the search, because a handler that switches colliders changes the list that the
    // search walks.
    for (const auto& [one, other] : _newContacts) {
        // The handlers of an earlier contact may have switched either off.
        if (!one->IsInPlay() || !other->IsInPlay())
            continue;
        one->OnOverlapEntered.Raise(other);
        other->OnOverlapEntered.Raise(one);
    }
}

void CollisionState::FindContactsOf(const Body& body, Collider* collider)
{
    for (Collider* other : _colliders) {
        // Colliders under this body are passed over, `collider` itself among them.
        if (other->GetNode()->IsWithin(body.GetNode()) || ListsContact(_contacts, collider, other) ||
            !collider->Overlaps(*other))
            continue;
        _contacts.emplace_back(collider, other);
        if (!ListsContact(_earlierContacts, collider, other))
            _newContacts.emplace_back(collider, other);
    }
}

} // namespace engine
