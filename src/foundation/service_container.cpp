/*
 * Keeps the current container and, beside it, an owning list of what was registered, in one
 * process-wide state. Registering puts a getter in the container and the owner in that list.
 * Clearing or replacing a container therefore loses the lookups but not the objects.
 */
#include "foundation/service_container.h"

namespace foundation {
namespace {

struct ProcessServices {
    std::shared_ptr<ServiceContainer> Current = std::make_shared<ServiceContainer>();
    std::vector<std::shared_ptr<void>> Owned;

    /// A service may use those that were added before it until its own end.
    ~ProcessServices()
    {
        Current->Dispose();
        // Taking from the back releases services in reverse order of registration: with a logger
        // added before a store, the store goes first and can still use a logger pointer that it
        // holds.
        while (!Owned.empty()) {
            const std::shared_ptr<void> newest = std::move(Owned.back());
            Owned.pop_back();
        }
    }
};

} // namespace

ServiceContainer& ServiceContainer::Instance()
{
    return *State<ProcessServices>().Current;
}

void ServiceContainer::SetInstance(std::shared_ptr<ServiceContainer> container)
{
    State<ProcessServices>().Current = container ? std::move(container) : std::make_shared<ServiceContainer>();
}

void ServiceContainer::ContainerRegister(std::shared_ptr<ServiceContainer> container)
{
    Instance().Dispose();
    SetInstance(std::move(container));
}

void ServiceContainer::WarnCannotCreate()
{
    DevLog::Warning("Cannot create Service");
}

void ServiceContainer::TryToBuild(const Action& build)
{
    try {
        build();
    } catch (const std::exception&) {
        WarnCannotCreate();
    }
}

void ServiceContainer::Register(const std::type_info& type, Getter getter, std::shared_ptr<void> owned)
{
    // A duplicate leaves the existing entry alone and throws before the new owner is listed.
    if (!_services.emplace(type, std::move(getter)).second)
        throw std::invalid_argument(fmt::format("A service of the type {} has already been added", TypeName(type)));
    State<ProcessServices>().Owned.push_back(std::move(owned));
}

} // namespace foundation
