#include "engine/platform/host.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/formats/pattern.h"

namespace engine {
namespace {

struct InstalledHost {
    std::unique_ptr<Host> Instance = std::make_unique<NullHost>();
};

} // namespace

Host& Host::Current()
{
    return *State<InstalledHost>().Instance;
}

void Host::Install(std::unique_ptr<Host> host)
{
    State<InstalledHost>().Instance = std::move(host);
}

bool Host::OpenLink(const std::string& address)
{
    // Addresses can come from a server, and the desktop's opener would as readily start a local file.
    if (!Pattern(R"((?i)\A(https?://|mailto:|market://|itms-apps://)[^\x00-\x1f]+\z)").IsFoundIn(address)) {
        Log::Warning("Refused to open \"{}\": it is no web, mail or store address", address);
        return false;
    }
    return Launch(address);
}

bool NullHost::Launch(const std::string& address)
{
    OpenedLinks.push_back(address);
    return true;
}

} // namespace engine
