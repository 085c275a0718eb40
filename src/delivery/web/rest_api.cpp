/*
 * Forwards the static calls of RestAPI and Web to two separate sets of transporters, one for the
 * library and one for the game. Each call picks the plain or the logging transporter by its
 * client's flag at that moment, so switching one client's log leaves the other alone. Web first
 * wraps its address and key in an Endpoint; from there both take the same path.
 */
#include "delivery/web/rest_api.h"

#include "delivery/web/transporter.h"

namespace delivery {
namespace {

// The client is a template argument because engine::State is asked for its object by type: two
// types give two flags and two pairs of transporters.
template <WebClient Client>
struct Transporters {
    bool LogEnabled = false;
    DataTransporter Plain{Client};
    // Holds a reference to the Plain next to it, so a copied struct would still log through the
    // old one's Plain.
    DebugWebTransporter Logging{Plain, Client};

    // The cast gives the two branches a common type, which pointers to two sibling classes lack.
    IWebTransporter* operator->() { return LogEnabled ? static_cast<IWebTransporter*>(&Logging) : &Plain; }
};

auto& LibraryTransporter()
{
    return engine::State<Transporters<WebClient::Library>>();
}

auto& GameTransporter()
{
    return engine::State<Transporters<WebClient::Game>>();
}

} // namespace

bool RestAPI::LogEnabled()
{
    return LibraryTransporter().LogEnabled;
}

void RestAPI::SetLogEnabled(bool enabled)
{
    LibraryTransporter().LogEnabled = enabled;
}

TransporterResponse RestAPI::Get(const Endpoint& endpoint)
{
    return LibraryTransporter()->Get(endpoint);
}

engine::Task<TransporterResponse> RestAPI::GetAsync(const Endpoint& endpoint)
{
    return LibraryTransporter()->GetAsync(endpoint);
}

TransporterResponse RestAPI::Post(const Endpoint& endpoint, const std::string& data)
{
    return LibraryTransporter()->Post(endpoint, data);
}

engine::Task<TransporterResponse> RestAPI::PostAsync(const Endpoint& endpoint, const std::string& data)
{
    return LibraryTransporter()->PostAsync(endpoint, data);
}

engine::Routine RestAPI::PostRoutine(const Endpoint& endpoint, const std::string& data, ResponseCallback callback)
{
    return LibraryTransporter()->PostRoutine(endpoint, data, std::move(callback));
}

engine::Routine RestAPI::GetRoutine(const Endpoint& endpoint, ResponseCallback callback)
{
    return LibraryTransporter()->GetRoutine(endpoint, std::move(callback));
}

bool Web::LogEnabled()
{
    return GameTransporter().LogEnabled;
}

void Web::SetLogEnabled(bool enabled)
{
    GameTransporter().LogEnabled = enabled;
}

TransporterResponse Web::Get(const std::string& uri, const std::string& key)
{
    return GameTransporter()->Get(Endpoint::Unchecked(uri, key));
}

engine::Task<TransporterResponse> Web::GetAsync(const std::string& uri, const std::string& key)
{
    // The endpoint is a temporary that dies with this statement; GetAsync takes its argument by
    // value, so the task has its own.
    return GameTransporter()->GetAsync(Endpoint::Unchecked(uri, key));
}

TransporterResponse Web::Post(const std::string& uri, const std::string& key, const std::string& data)
{
    return GameTransporter()->Post(Endpoint::Unchecked(uri, key), data);
}

engine::Task<TransporterResponse> Web::PostAsync(const std::string& uri, const std::string& key,
                                                 const std::string& data)
{
    return GameTransporter()->PostAsync(Endpoint::Unchecked(uri, key), data);
}

engine::Routine Web::PostRoutine(const std::string& uri, const std::string& key, const std::string& data,
                                 ResponseCallback callback)
{
    return GameTransporter()->PostRoutine(Endpoint::Unchecked(uri, key), data, std::move(callback));
}

engine::Routine Web::GetRoutine(const std::string& uri, const std::string& key, ResponseCallback callback)
{
    return GameTransporter()->GetRoutine(Endpoint::Unchecked(uri, key), std::move(callback));
}

} // namespace delivery
