/*
 * Moves children to the index that their name has in a remote list, from 0 upwards; without a list
 * the order stays as it is.
 */
#include "menu/config_sibling_order.h"

#include "menu/remote_config.h"

namespace menu {

REGISTER_TYPE(ConfigSiblingOrder);

void ConfigSiblingOrder::SortSiblingOrder()
{
    const auto names = RemoteConfig<std::vector<std::string>>(_remoteKey);
    if (!names)
        return;
    // A local copy, so moving siblings does not disturb the loop.
    const std::vector<Node*> children = GetNode()->Children();
    for (int place = 0; place < std::ssize(*names); ++place) {
        for (Node* child : children) {
            if (child->GetName() == (*names)[place])
                child->SetSiblingIndex(place);
        }
    }
}

} // namespace menu
