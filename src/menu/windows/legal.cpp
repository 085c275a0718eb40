/*
 * Shows one legal document at a time, chosen by button, by a link in the text or by the argument
 * at opening. All three ways end in Select, which marks the buttons and starts Load; Load fills in
 * the text after a short wait.
 */
#include "menu/windows/legal.h"

#include "engine/scene/scene.h"
#include "foundation/dev_log.h"

namespace menu {

REGISTER_TYPE(LegalData);
REGISTER_TYPE(LegalView);

std::vector<LegalType> LegalData::GetAllKeys() const
{
    std::vector<LegalType> keys;
    std::ranges::transform(_data, std::back_inserter(keys), &Data::Key);
    return keys;
}

const std::vector<std::string>& LegalData::GetInfo(LegalType key) const
{
    // The result of the search is used unchecked. It relies on CheckFields, which demands an entry
    // for each type.
    const Data& document = *std::ranges::find(_data, key, &Data::Key);
    const auto variant = std::ranges::find(document.PlatformData, Device::Platform, &PlatformData::Platform);
    // A platform variant with no content counts as absent, and the common text is used.
    return variant != document.PlatformData.end() && !variant->Content.empty() ? variant->Content : document.Content;
}

void LegalData::CheckFields() const
{
    // Order does not matter, but a missing, doubled or unknown key fails.
    if (!std::ranges::is_permutation(GetAllKeys(), ValuesOf<LegalType>()))
        throw std::invalid_argument("Each legal document needs exactly one entry");
}

void LegalView::Show()
{
    WindowView::Show();
    // Forced, because the effects would otherwise skip a state that they believe is already shown.
    Select(Model, 0, /*force=*/true);
}

void LegalView::Hide()
{
    // Stopped first, or the routine could fill in the text again after Clear.
    _loading.Stop();
    WindowView::Hide();
    _legalsText->Clear();
}

void LegalView::FollowLink(const TextLink& link)
{
    if (const std::optional<LegalType> document = ParseEnum<LegalType>(link.Id))
        SwitchTo(*document);
    else
        foundation::DevLog::Error(fmt::format("String \"{}\" cannot be converted to LegalType", link.Id));
}

void LegalView::SwitchTo(LegalType document)
{
    if (document != _selectedInfoKey)
        Select(document, _buttonsStateChangingSpeed, /*force=*/false);
}

void LegalView::Select(LegalType document, float speed, bool force)
{
    _selectedInfoKey = document;
    _privacyPolicyButton->SetState(document == LegalType::PrivacyPolicy, speed, force);
    _termsOfUseButton->SetState(document == LegalType::TermsOfService, speed, force);
    // Of two quick choices only the later may finish loading.
    _loading.Stop();
    _loading = StartRoutine(Load());
}

Routine LegalView::Load()
{
    constexpr float LoadingSeconds = 0.1f;

    _scrollView->SetNormalizedPosition(Axis::Vertical, 1);
    _loadingView->SetActive(true);
    _buttonsCanvasGroup->SetInteractable(false);
    co_await RealSeconds(LoadingSeconds);

    _legalsText->SetText(_legalData->GetInfo(_selectedInfoKey));
    _loadingView->SetActive(false);
    _buttonsCanvasGroup->SetInteractable(true);
    // The new text changes the height of the content, so the layout is rebuilt before the view is
    // scrolled to the top again.
    RebuildLayout(_legalsText);
    _scrollView->StopMovement();
    _scrollView->SetNormalizedPosition(Axis::Vertical, 1);
}

LegalController::LegalController(LegalView* view, MenuUiView* menuUiView, IMenuContext* menuContext)
    : WindowController(view, menuUiView, menuContext)
{
    IsRequestParentAccess = true;
}

void LegalController::Initialize(const Arguments& args)
{
    EnableView();
    ShowEventSend("legal_view");
    // Without an argument the document of the last opening stays chosen.
    _view->Model = OnlyArgument<LegalType>(args).value_or(_view->Model);
    _view->Show();
}

} // namespace menu
