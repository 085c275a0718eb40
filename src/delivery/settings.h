#pragma once

#include "engine/assets/asset.h"
#include "engine/net/http.h"
#include "engine/net/network.h"

namespace delivery {

/// The names that the printables have on a server unless the settings say otherwise.
struct PrintablesConstants {
    static constexpr char PrintablesDirectory[] = "Printables";
    static constexpr char ProdDirectory[] = "Prod";
    static constexpr char ConfigName[] = "PrintablesConfig.txt";
    static constexpr char ManifestName[] = "PrintablesManifest.txt";
};

/// Where the printables lie on the server. The paths are below its address, and below build/site when baked.
struct PrintablesSettings {
    std::string ServerUrl = engine::Network::LocalSite;
    std::string PrintablesRemoteDirectory = PrintablesConstants::PrintablesDirectory;
    std::string ProdDirectory = PrintablesConstants::ProdDirectory;
    std::string ConfigName = PrintablesConstants::ConfigName;
    std::string ManifestName = PrintablesConstants::ManifestName;

    std::string ConfigPath() const;
    std::string ManifestPath(std::string_view version) const;
    std::string PicturePath(std::string_view version, std::string_view language, std::string_view category,
                            std::string_view fileName) const;

    RECORD_FIELDS(ServerUrl, PrintablesRemoteDirectory, ProdDirectory, ConfigName, ManifestName)
};

/// Where content comes from; assets/settings/delivery.yaml explains each setting.
class DeliverySettings final : public engine::DataAsset {
public:
    static constexpr char AssetPath[] = "settings/delivery";
    /// The probe page's name on the site.
    static constexpr char ProbeName[] = "probe.txt";

    /// The shipped settings, or these defaults while no bundle is mounted.
    static DeliverySettings& Current();

    std::string PingUrl = std::string(engine::Network::LocalSite) + "/" + ProbeName;
    std::string BundlesServerUrl = engine::Network::LocalSite;
    std::vector<std::string> DownloadedEpisodes;
    PrintablesSettings Printables;
    std::string OlderPrintablesServerUrl = engine::Network::LocalSite;
    std::string AppStoreHost;
    std::string PlayStoreHost;

    void CheckFields() const override;

    FIELDS(DataAsset, PingUrl, BundlesServerUrl, DownloadedEpisodes, Printables, OlderPrintablesServerUrl, AppStoreHost,
           PlayStoreHost)
};

/// Gets an address that begins with one of the settings above. Nothing else may ask the local site.
/// With `countsStalls` the time-out counts only the time in which nothing arrives.
engine::Task<engine::HttpResponse> FetchShippedAddress(std::string address, float timeout, bool countsStalls = false);
/// The same for a request that says more: where its body goes, how large and how slow it may be.
engine::Task<engine::HttpResponse> FetchShippedAddress(engine::HttpRequest request);

} // namespace delivery
