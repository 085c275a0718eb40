#include "app/development/development_view.h"
#include "app/development/key_value_list_view.h"
#include "app/device/device_data.h"
#include "foundation/dev_log.h"

namespace app {

/// Lists what the game knows of the device.
class DeviceInfo final : public DevelopmentView {
    void OnFirstFrame() override
    {
        const IDeviceData& device = *DeviceDataFactory::GetDeviceData();
        AddRow("UserIdentifier", device.UserIdentifier());
        AddRow("DeviceIdentifier", device.DeviceIdentifier());
        AddRow("AdvertisingIdentifier", device.AdvertisingIdentifier());
        AddRow("AdvertisingTrackingEnabled", device.AdvertisingTrackingEnabled() ? "True" : "False");
        AddRow("ApplicationVersion", device.ApplicationVersion());
        AddRow("BuildVersion", device.BuildVersion());
        AddRow("DeviceOSVersion", device.DeviceOSVersion());
        AddRow("PackageName", device.PackageName());
        AddRow("InstallDate", device.InstallDate());
        AddRow("DeviceModel", device.DeviceModel());
        AddRow("SystemLanguage", device.SystemLanguage());
        AddRow("DeviceBrand", device.DeviceBrand());
        AddRow("DeviceManufacturer", device.DeviceManufacturer());
        AddRow("DevicePlatform", device.DevicePlatform());
        if (const auto* apple = dynamic_cast<const IIOSDeviceData*>(&device)) {
            AddRow("VendorIdentifier", apple->VendorIdentifier());
            AddRow("AdTrackingStatus", NameOf(apple->AdTrackingStatus()));
            AddRow("AttributionData", apple->AttributionData());
        }
        if (const auto* android = dynamic_cast<const IAndroidDeviceData*>(&device))
            AddRow("InstallSource", android->InstallSource());
    }

    void AddRow(std::string key, std::string value) { _listView->Add({std::move(key), std::move(value)}, true); }

    KeyValueListView* _listView = nullptr;

    FIELDS(DevelopmentView, Required(_listView))
};

/// A panel with an area of options that can be folded away.
class SwitchOptionsView final : public DevelopmentView {
public:
    void Show() override
    {
        DevelopmentView::Show();
        SetOptionsState(false);
    }

    void SwitchOptions() { SetOptionsState(!_optionPanel->IsSwitchedOn()); }

    void SetOptionsState(bool shown)
    {
        _optionPanel->SetActive(shown);
        _closeSettingsButton->GetNode()->SetActive(shown);
        _openSettingsButton->GetNode()->SetActive(!shown);
    }

private:
    void OnCreate() override
    {
        _openSettingsButton->OnClick.Add(this, &SwitchOptionsView::SwitchOptions);
        _closeSettingsButton->OnClick.Add(this, &SwitchOptionsView::SwitchOptions);
    }

    Node* _optionPanel = nullptr;
    Button* _openSettingsButton = nullptr;
    Button* _closeSettingsButton = nullptr;

    FIELDS(DevelopmentView, Required(_optionPanel), Required(_openSettingsButton), Required(_closeSettingsButton))
};

/// Opens a panel from its prefab; after that, it hides and shows it by turns until the panel is closed.
class PanelInvoker : public Component, public IDevelopmentFeature, public IDevelopmentPanel {
public:
    void Invoke() override
    {
        if (!_developmentView)
            Open();
        else if (_developmentView->IsShown())
            _developmentView->Hide();
        else
            _developmentView->Show();
    }

    void Dispose() override { Hide(); }
    const std::string& Path() const { return _path; }

    virtual void Hide()
    {
        DevelopmentView* view = std::exchange(_developmentView, nullptr).Get();
        if (!view)
            return;
        view->Hide();
        Destroy(view->GetNode());
        OnHide.Raise();
    }

private:
    void Open()
    {
        const Prefab* prefab = Assets::Find<Prefab>(_path);
        _developmentView = prefab ? Instantiate<DevelopmentView>(prefab, _root) : nullptr;
        if (!_developmentView) {
            foundation::DevLog::Error("PanelInvoker", "Not found panel at: " + _path);
            return;
        }
        _developmentView->Show();
        _developmentView->OnCloseClick.Add(this, &PanelInvoker::Hide);
        OnShown.Raise();
    }

    std::string _path = "Development/";
    Node* _root = nullptr;
    Ref<DevelopmentView> _developmentView;

    FIELDS(Component, _path, _root)
};

REGISTER_TYPE(DeviceInfo);
REGISTER_TYPE(SwitchOptionsView);
REGISTER_TYPE(PanelInvoker);

} // namespace app
