#pragma once

#include "menu/framework/window_controller.h"

namespace menu {

class FeedbackView final : public WindowView {
public:
    /// With the e-mail address and the message.
    Event<std::string, std::string> OnSend;
    Event<> OnDiscard;
    Event<> OnClose;

    void Show() override;
    /// While a message is on its way, it can be neither changed nor sent again.
    void SetSending(bool isSending);
    /// A line under the form; empty for none.
    void SetStatus(std::string text) { _status->SetText(std::move(text)); }
    /// Empties the form.
    void ShowThanks();

private:
    void OnCreate() override;
    void Validate();
    void OnSend_BtnClick() { OnSend.Raise(_mailField->Text(), _bodyField->Text()); }
    void OnDiscard_BtnClick() { OnDiscard.Raise(); }
    void OnClose_BtnClick() { OnClose.Raise(); }

    Canvas* _feedback = nullptr;
    Canvas* _thanks = nullptr;
    TextField* _mailField = nullptr;
    TextField* _bodyField = nullptr;
    UiText* _status = nullptr;
    Button* _sendButton = nullptr;
    std::vector<Graphic*> _sendButtonGraphic;
    Color _activeSendButtonColor;
    Color _deactiveSendButtonColor;
    bool _isSending = false;

    FIELDS(WindowView, Required(_feedback), Required(_thanks), Required(_mailField), Required(_bodyField),
           Required(_status), Required(_sendButton), _sendButtonGraphic, _activeSendButtonColor,
           _deactiveSendButtonColor)
    METHODS(WindowView, &FeedbackView::OnSend_BtnClick, &FeedbackView::OnDiscard_BtnClick,
            &FeedbackView::OnClose_BtnClick)
};

/// Sends a parent's message to the maker. The text stays in the form until the server has taken it.
class FeedbackController final : public WindowController<FeedbackView> {
public:
    FeedbackController(FeedbackView* view, MenuUiView* menuUiView, IMenuContext* menuContext);

    void Initialize(const Arguments& args) override;

private:
    void TryToSendFeedback(const std::string& mail, const std::string& message);
    void OnConnectionChecked(bool isReachable, const std::string& mail, const std::string& message);
    Routine SendFeedback(std::string mail, std::string message);
    void EndSending(std::string status);

    bool _isSending = false;
};

} // namespace menu
