/*
 * Builds the paths of the printables on a server, finds the settings in force and starts fetches
 * to addresses taken from them. The paths begin with the remote directory and hold no server
 * address, so a caller has to put one in front. Both fetch functions end in the one that takes a
 * whole request, where leave to ask the local site is given.
 */
#include "delivery/settings.h"

#include "engine/net/url.h"

namespace delivery {

REGISTER_TYPE(DeliverySettings);

std::string PrintablesSettings::ConfigPath() const
{
    return PrintablesRemoteDirectory + "/" + ConfigName;
}

std::string PrintablesSettings::ManifestPath(std::string_view version) const
{
    return fmt::format("{}/{}/{}/{}", PrintablesRemoteDirectory, version, ProdDirectory, ManifestName);
}

std::string PrintablesSettings::PicturePath(std::string_view version, std::string_view language,
                                            std::string_view category, std::string_view fileName) const
{
    return fmt::format("{}/{}/{}/{}/{}/{}", PrintablesRemoteDirectory, version, ProdDirectory, language, category,
                       fileName);
}

DeliverySettings& DeliverySettings::Current()
{
    // The lookup runs on each call. A reference kept from before the asset was found goes on
    // pointing at the defaults.
    DeliverySettings* shipped = engine::Assets::Find<DeliverySettings>(AssetPath);
    return shipped ? *shipped : engine::State<DeliverySettings>();
}

void DeliverySettings::CheckFields() const
{
    for (const std::string& server : {BundlesServerUrl, Printables.ServerUrl, OlderPrintablesServerUrl}) {
        // An empty address passes and stands for no server.
        if (!server.empty() && (server.ends_with('/') || !engine::Url::Parse(server)))
            throw std::invalid_argument(fmt::format("'{}' must be a whole address without a '/' at its end", server));
    }
}

engine::Task<engine::HttpResponse> FetchShippedAddress(std::string address, float timeout, bool countsStalls)
{
    return FetchShippedAddress({.Url = std::move(address), .Timeout = timeout, .TimeoutCountsStalls = countsStalls});
}

engine::Task<engine::HttpResponse> FetchShippedAddress(engine::HttpRequest request)
{
    request.MayBeLocal = true;
    return engine::Http::Fetch(std::move(request));
}

} // namespace delivery
