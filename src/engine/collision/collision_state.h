#pragma once

#include "engine/collision/collider.h"

#include <utility>

namespace engine {

/// The enabled colliders and bodies, and which of them overlapped in the last physics step.
class CollisionState {
public:
    CollisionState();

    void Add(Collider* collider) { _colliders.push_back(collider); }
    void Remove(Collider* collider);
    void Add(Body* body) { _bodies.push_back(body); }
    void Remove(Body* body) { std::erase(_bodies, body); }

    const std::vector<Collider*>& Colliders() const { return _colliders; }

private:
    using Contact = std::pair<Collider*, Collider*>;

    void Step();
    void FindContactsOf(const Body& body, Collider* collider);

    std::vector<Collider*> _colliders;
    std::vector<Body*> _bodies;
    std::vector<Contact> _contacts;
    std::vector<Contact> _earlierContacts;
    std::vector<Contact> _newContacts;
};

} // namespace engine
