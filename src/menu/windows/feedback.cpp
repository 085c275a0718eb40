/*
 * Takes a message from the form to the server and tells the parent how that went. The view raises
 * OnSend with both texts; the controller locks the form, checks the connection and then sends in a
 * routine. Each outcome passes through EndSending, which unlocks the form, and only success goes
 * on to empty it and show the thanks. Both classes keep their own _isSending, and the controller
 * changes the two together.
 */
#include "menu/windows/feedback.h"

#include "app/analytics/statistic.h"
#include "app/device/device_data.h"
#include "delivery/web/feedback.h"
#include "delivery/web/internet_checker.h"
#include "engine/scene/scene.h"
#include "menu/remote_config.h"

namespace menu {
namespace {

/// None while its address is empty.
std::optional<delivery::Endpoint> FeedbackEndpoint()
{
    // Missing settings and an empty address come to the same for the caller, which then reports
    // that there is nowhere to send to.
    const auto settings = RemoteConfig<delivery::FeedbackSettings>(delivery::FeedbackSettings::ConfigKey);
    if (!settings || settings->Endpoint().Url().empty())
        return std::nullopt;
    return settings->Endpoint();
}

} // namespace

REGISTER_TYPE(FeedbackView);

void FeedbackView::OnCreate()
{
    _bodyField->OnValueChanged.Add(this, [this] { Validate(); });
}

void FeedbackView::Show()
{
    // The last opening may have ended on the thanks, so the form is brought back each time.
    _feedback->SetEnabled(true);
    _thanks->SetEnabled(false);
    WindowView::Show();
    Validate();
}

void FeedbackView::SetSending(bool isSending)
{
    _isSending = isSending;
    _mailField->SetReadOnly(isSending);
    _bodyField->SetReadOnly(isSending);
    Validate();
}

void FeedbackView::ShowThanks()
{
    _bodyField->SetText("");
    _mailField->SetText("");
    _feedback->SetEnabled(false);
    _thanks->SetEnabled(true);
}

void FeedbackView::Validate()
{
    // Only an empty text disables the button. A message of spaces can still be sent from here and
    // is turned down by the controller, with a status line.
    const bool canSend = !_isSending && !_bodyField->Text().empty();
    _sendButton->SetInteractable(canSend);
    for (Graphic* graphic : _sendButtonGraphic)
        graphic->SetColor(canSend ? _activeSendButtonColor : _deactiveSendButtonColor);
}

FeedbackController::FeedbackController(FeedbackView* view, MenuUiView* menuUiView, IMenuContext* menuContext)
    : WindowController(view, menuUiView, menuContext)
{
    view->OnSend.Add(this, &FeedbackController::TryToSendFeedback);
    view->OnDiscard.Add(this, &FeedbackController::Complete);
    view->OnClose.Add(this, &FeedbackController::Complete);
}

void FeedbackController::Initialize(const Arguments&)
{
    EnableView();
    _view->Show();
}

void FeedbackController::TryToSendFeedback(const std::string& mail, const std::string& message)
{
    // Holds off a second send between the start of the connection check and EndSending, whatever
    // the button allows.
    if (_isSending)
        return;
    if (foundation::StringExtensions::IsNullOrWhiteSpace(message))
        return _view->SetStatus("Please write a message first.");

    _isSending = true;
    _view->SetSending(true);
    _view->SetStatus("Sending...");
    // The answer may come after this call has returned, so the callback holds copies of both texts
    // and not the references.
    delivery::InternetChecker::Game().CheckConnection(
        this, [this, mail, message](bool isReachable) { OnConnectionChecked(isReachable, mail, message); });
}

void FeedbackController::OnConnectionChecked(bool isReachable, const std::string& mail, const std::string& message)
{
    if (isReachable) {
        StartRoutine(this, SendFeedback(mail, message));
        return;
    }
    EndSending("Not sent: there was no connection.");
    // Once the parent has left the form, the child may be at the screen.
    if (IsShown())
        MenuContext()->ShowNewMenuWindow(MenuWindowType::NoInternetPopUp);
}

// The texts are taken by value because the routine goes on after its caller has returned.
Routine FeedbackController::SendFeedback(std::string mail, std::string message)
{
    const std::optional<delivery::Endpoint> endpoint = FeedbackEndpoint();
    if (!endpoint) {
        EndSending("Not sent: this copy of Tumo has no address for messages.");
        co_return;
    }
    delivery::Feedback feedback(*app::DeviceDataFactory::GetDeviceData(), *endpoint);
    const delivery::TransporterResponse response = co_await feedback.SendMailAsync(mail, message);
    // Any other status leaves the text in the form, unlocked, so that the parent can try again.
    if (response.StatusCode != delivery::StatusOk) {
        EndSending("Sorry, that did not get through. Please try again later.");
        co_return;
    }
    EndSending("");
    app::Statistic::Send("feedback_sent_popup_view");
    _view->ShowThanks();
}

// Every way out of a started sending must come through here. Otherwise the fields stay read-only
// and later attempts are ignored.
void FeedbackController::EndSending(std::string status)
{
    _isSending = false;
    _view->SetSending(false);
    _view->SetStatus(std::move(status));
}

} // namespace menu
