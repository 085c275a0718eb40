/*
 * Packs a mail address, a message and the device data into one JSON body and posts it through
 * RestAPI. A blank message is answered with a failure before any request is made. The outcome is
 * logged, and the response goes back to the caller either way.
 */
#include "delivery/web/feedback.h"

#include "delivery/web/rest_api.h"
#include "foundation/dev_log.h"
#include "foundation/storage/json_form.h"

namespace delivery {
namespace {

// A coroutine of its own because SendMailAsync is none and has to return a task even for a
// refusal.
engine::Task<TransporterResponse> RefuseEmptyFeedback()
{
    co_return TransporterResponse::Failure("Input massage can`t be empty");
}

engine::Task<TransporterResponse> PostFeedback(Endpoint endpoint, std::string body)
{
    TransporterResponse response = co_await RestAPI::PostAsync(endpoint, body);
    if (response.StatusCode == StatusOk)
        foundation::DevLog::Log("Feedback sent successfully");
    else
        foundation::DevLog::Error("Feedback sent failed with error: " + response.Error);
    co_return response;
}

} // namespace

FeedbackSettings FeedbackSettings::FromJson(const engine::Json& json)
{
    FeedbackSettings settings;
    foundation::ReadMember(json, "Endpoint", settings._endpoint);
    return settings;
}

engine::Task<TransporterResponse> Feedback::SendMailAsync(const std::string& mailInput, const std::string& messageInput)
{
    if (foundation::StringExtensions::IsNullOrWhiteSpace(messageInput))
        return RefuseEmptyFeedback();
    const engine::Json body = engine::Json::Object({
        {"email", mailInput},
        {"feedback_message", messageInput},
        {BaseRequestData::DeviceDataKey, _deviceData.ToJson()},
    });
    // The endpoint and the body are handed over by value, so the task does not depend on this
    // object or the caller's strings.
    return PostFeedback(_endpoint, body.Write());
}

} // namespace delivery
