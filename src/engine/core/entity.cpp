#include "engine/core/entity.h"

#include <vector>

namespace engine {
namespace {

struct EntityTable {
    struct Slot {
        Entity* Occupant = nullptr;
        uint32_t Generation = 0;
    };
    std::vector<Slot> Slots{1}; // Slot 0 stays empty: it is where the empty id points.
    std::vector<uint32_t> Free;
};

/// Outlives every runtime, so that a reference kept from an earlier one reads as empty.
EntityTable& Entities()
{
    static auto* table = new EntityTable;
    return *table;
}

} // namespace

Entity* EntityId::Find() const
{
    const EntityTable::Slot& slot = Entities().Slots[Slot];
    return slot.Generation == Generation ? slot.Occupant : nullptr;
}

Entity::Entity()
{
    EntityTable& table = Entities();
    if (table.Free.empty()) {
        table.Free.push_back(static_cast<uint32_t>(table.Slots.size()));
        table.Slots.emplace_back();
    }
    _id.Slot = table.Free.back();
    table.Free.pop_back();
    _id.Generation = table.Slots[_id.Slot].Generation;
    table.Slots[_id.Slot].Occupant = this;
}

Entity::~Entity()
{
    MarkDead();
}

void Entity::MarkDead()
{
    if (!IsAlive())
        return;
    EntityTable& table = Entities();
    table.Slots[_id.Slot] = {nullptr, _id.Generation + 1};
    table.Free.push_back(_id.Slot);
}

} // namespace engine
