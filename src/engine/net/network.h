#pragma once

#include <string>

namespace engine::Network {

/// An address that the game answers itself, from a folder that is laid out like a web server's: with it, all that is
/// downloaded works without a network. Only a request that allows it is served (HttpRequest::MayBeLocal).
inline constexpr char LocalSite[] = "local://site";

/// The folder behind LocalSite: "site" beside the program, until another is set.
std::string LocalSiteFolder();
void SetLocalSiteFolder(std::string folder);

/// Whether the device has a network over which the address could be reached; not whether anything answers there.
/// The local site and this machine's own ports need none.
bool IsPresentFor(const std::string& address);

} // namespace engine::Network
