#include "menu/config_sibling_order.h"

#include "app/config/configs_provider.h"
#include "foundation/service_container.h"

namespace menu {

REGISTER_TYPE(ConfigSiblingOrder);

void ConfigSiblingOrder::SortSiblingOrder()
{
    auto* configs = foundation::ServiceContainer::Instance().GetService<app::IConfigsProvider>();
    const auto names = configs ? configs->TryGetConfig<std::vector<std::string>>(_remoteKey) : std::nullopt;
    if (!names)
        return;
    const std::vector<Node*> children = GetNode()->Children();
    for (int place = 0; place < std::ssize(*names); ++place) {
        for (Node* child : children) {
            if (child->GetName() == (*names)[place])
                child->SetSiblingIndex(place);
        }
    }
}

} // namespace menu
