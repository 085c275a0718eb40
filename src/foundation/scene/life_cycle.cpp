/*
 * Makes a component's wired calls once when a lifecycle moment is listed, even if listed twice.
 */
#include "foundation/scene/life_cycle.h"

namespace foundation {

REGISTER_TYPE(DontDestroyOnLoad);
REGISTER_TYPE(OnEventAction);

void OnEventAction::Invoke(Events moment) const
{
    if (std::ranges::count(_event, moment) > 0)
        engine::Invoke(_action);
}

} // namespace foundation
