/*
 * Judges whether an address can be reached from this device, and keeps the folder behind the local
 * site in shared State. The system's interfaces are listed afresh for each question, but only for
 * an address that lies outside this machine.
 */
#include "engine/net/network.h"

#include "engine/assets/bundles.h"
#include "engine/core/runtime.h"
#include "engine/net/url.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace engine {
namespace {

struct LocalSiteSetting {
    std::string Folder = Bundles::ProgramFolder() + "/site";
};

bool HasConnectedInterface()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return true; // Unknown, so a request has to find out.
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        // An interface may come without an address; AF_UNSPEC then rules it out.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Loopback alone is no network: with both flags set, the masked value differs from
        // IFF_RUNNING.
        const bool isConnected = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        found = isConnected && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return found;
}

} // namespace

std::string Network::LocalSiteFolder()
{
    return State<LocalSiteSetting>().Folder;
}

void Network::SetLocalSiteFolder(std::string folder)
{
    State<LocalSiteSetting>().Folder = std::move(folder);
}

bool Network::IsPresentFor(const std::string& address)
{
    // An address that does not parse gives an empty host, so the interfaces decide.
    const std::string host = Url::Parse(address).value_or(Url()).Host;
    const bool isThisMachine = host == "localhost" || host == "127.0.0.1" || host == "[::1]";
    return address.starts_with(LocalSite) || isThisMachine || HasConnectedInterface();
}

} // namespace engine
