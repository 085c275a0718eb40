#pragma once

#include "menu/framework/window_controller.h"
#include "menu/widgets/state_button.h"
#include "menu/widgets/text_views.h"

namespace menu {

/// The links in the texts name a document by these names.
ENUM(LegalType, PrivacyPolicy = 0, TermsOfService = 2);

/// The legal documents (menu/legal_texts), each in the parts in which it is shown.
class LegalData final : public DataAsset {
public:
    std::vector<LegalType> GetAllKeys() const;
    /// The running platform's variant, if there is one.
    const std::vector<std::string>& GetInfo(LegalType key) const;

    void CheckFields() const override;

private:
    struct PlatformData {
        PlatformKind Platform = PlatformKind::Android;
        std::vector<std::string> Content;

        RECORD_FIELDS(Platform, Content)
    };

    struct Data {
        LegalType Key = LegalType::PrivacyPolicy;
        std::vector<std::string> Content;
        std::vector<LegalData::PlatformData> PlatformData;

        RECORD_FIELDS(Key, Required(Content), PlatformData)
    };

    std::vector<Data> _data;

    FIELDS(DataAsset, _data)
};

class LegalView final : public WindowView {
public:
    /// The document to show at the next opening.
    LegalType Model = LegalType::PrivacyPolicy;

    void Show() override;
    void Hide() override;

private:
    void OnCreate() override { _legalsText->OnTextLinkClicked.Add(this, &LegalView::FollowLink); }
    void SelectPrivacyPolicy_OnBtnClick() { SwitchTo(LegalType::PrivacyPolicy); }
    void SelectTermsOfUse_OnBtnClick() { SwitchTo(LegalType::TermsOfService); }
    void FollowLink(const TextLink& link);
    void SwitchTo(LegalType document);
    void Select(LegalType document, float speed, bool force);
    Routine Load();

    LegalData* _legalData = nullptr;
    ScrollView* _scrollView = nullptr;
    /// Seconds.
    float _buttonsStateChangingSpeed = 0;
    LargeTMPView* _legalsText = nullptr;
    CanvasGroup* _buttonsCanvasGroup = nullptr;
    StateButton* _privacyPolicyButton = nullptr;
    StateButton* _termsOfUseButton = nullptr;
    Node* _loadingView = nullptr;
    LegalType _selectedInfoKey = LegalType::PrivacyPolicy;
    RoutineHandle _loading;

    FIELDS(WindowView, Required(_legalData), Required(_scrollView), _buttonsStateChangingSpeed, Required(_legalsText),
           Required(_buttonsCanvasGroup), Required(_privacyPolicyButton), Required(_termsOfUseButton),
           Required(_loadingView))
    METHODS(WindowView, &LegalView::SelectPrivacyPolicy_OnBtnClick, &LegalView::SelectTermsOfUse_OnBtnClick)
};

/// A `LegalType` as the only argument chooses the document, for later openings too.
class LegalController final : public WindowController<LegalView> {
public:
    LegalController(LegalView* view, MenuUiView* menuUiView, IMenuContext* menuContext);

    void Initialize(const Arguments& args) override;
};

} // namespace menu
