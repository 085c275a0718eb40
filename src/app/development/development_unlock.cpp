#include "app/config/configs_provider.h"
#include "app/config/remote_records.h"
#include "app/development/development.h"
#include "app/development/development_view.h"
#include "app/device/device_data.h"
#include "delivery/web/internet_checker.h"
#include "engine/ui/text_field.h"
#include "foundation/service_container.h"

// The way into development mode: twenty quick taps on a hidden button, then a password that only a server knows.
namespace app {

/// Runs an action when some time has passed since the last `Act`.
class TimeOutAction final : public Entity {
public:
    TimeOutAction(float seconds, Action onTimeOut) : _actionTime(seconds), _onTimeOut(std::move(onTimeOut)) {}

    void Act()
    {
        _wait.Stop();
        _wait = StartRoutine(this, Wait());
    }

private:
    Routine Wait()
    {
        co_await RealSeconds(_actionTime);
        _onTimeOut();
    }

    float _actionTime;
    Action _onTimeOut;
    RoutineHandle _wait;
};

class UnlockDevelopmentView final : public DevelopmentView {
public:
    Event<> OnClick;

private:
    void OnEnable() override
    {
        _unlockButton->OnClick.Add(this, [this] { OnClick.Raise(); });
    }

    void OnDisable() override { _unlockButton->OnClick.RemoveAll(this); }

    Button* _unlockButton = nullptr;

    FIELDS(DevelopmentView, Required(_unlockButton))
};

class PasswordView final : public DevelopmentView {
public:
    Event<> OnContinueClick;
    Event<const std::string&> OnInputValueChanged;
    Event<> OnSomethingWrongClosed;

    void Show() override
    {
        EnableLoading(false);
        EnableSomethingWrong(false);
        DevelopmentView::Show();
    }

    void Hide() override
    {
        ResetInput();
        DevelopmentView::Hide();
    }

    void ResetInput() { _input->SetText(""); }
    void EnableLoading(bool enable) { _loadingView->SetActive(enable); }
    void EnableSomethingWrong(bool enable) { _somethingWrongView->SetActive(enable); }

private:
    void OnCreate() override
    {
        _input->OnValueChanged.Add(this, [this](const std::string& text) { OnInputValueChanged.Raise(text); });
        _continue->OnClick.Add(this, [this] { OnContinueClick.Raise(); });
        for (Button* button : _somethingWrongCloseButtons)
            button->OnClick.Add(this, [this] { OnSomethingWrongClosed.Raise(); });
    }

    TextField* _input = nullptr;
    Button* _continue = nullptr;
    Node* _loadingView = nullptr;
    Node* _somethingWrongView = nullptr;
    std::vector<Button*> _somethingWrongCloseButtons;

    FIELDS(DevelopmentView, Required(_input), Required(_continue), Required(_loadingView),
           Required(_somethingWrongView), _somethingWrongCloseButtons)
};

/// Runs the dialog, and asks the server about what was typed. Only status 200 accepts it.
class PasswordController final : public Entity {
public:
    PasswordController(PasswordView& view, delivery::Endpoint endpoint, const IDeviceData& deviceData)
        : _view(view), _endpoint(std::move(endpoint)), _deviceData(deviceData)
    {
        _view.OnInputValueChanged.Add(this, [this](const std::string& text) { _input = text; });
        _view.OnContinueClick.Add(this, [this] { ValidatePassword(); });
        _view.OnCloseClick.Add(this, [this] { OnValidate.Raise(false); });
        _view.OnSomethingWrongClosed.Add(this, [this] { OnValidate.Raise(false); });
    }

    /// False when the dialog is closed without an accepted password.
    Event<bool> OnValidate;

    void Initialize() { _view.Show(); }

    void Complete()
    {
        _validation.Stop();
        _view.Hide();
    }

private:
    struct PasswordValidationRequestData : delivery::BaseRequestData {
        /// The web log leaves out what a member with "secret" in its name holds.
        static constexpr char PasswordKey[] = "secretString";

        PasswordValidationRequestData(const std::string& password, const IDeviceData& deviceData)
            : BaseRequestData(deviceData)
        {
            AddRequestParameter(PasswordKey, password);
        }
    };

    void ValidatePassword()
    {
        if (!_validation.IsRunning())
            _validation = StartRoutine(this, ValidatePasswordAsync(_input));
    }

    Routine ValidatePasswordAsync(std::string password)
    {
        if (_endpoint.Url().empty()) {
            _view.EnableSomethingWrong(true);
            co_return;
        }

        _view.EnableLoading(true);
        if (!co_await _connectionChecker.CheckConnectionAsync())
            co_return;

        const PasswordValidationRequestData request(password, _deviceData);
        delivery::BaseRequestExecutor executor(_endpoint);
        const delivery::TransporterResponse response = co_await executor.RequestAsync(request);
        _view.EnableLoading(false);
        if (response.StatusCode == delivery::StatusOk)
            OnValidate.Raise(true);
        else
            _view.EnableSomethingWrong(true);
    }

    PasswordView& _view;
    delivery::Endpoint _endpoint;
    const IDeviceData& _deviceData;
    delivery::DefaultConnectionChecker _connectionChecker;
    /// Emptied with the field, when the dialog closes.
    std::string _input;
    RoutineHandle _validation;
};

/// Counts the taps. While development mode is on, the same taps switch it off.
class UnlockDevelopmentConfigurator final : public Component, public IDevelopmentUnLocker {
private:
    static constexpr int UnHideClicks = 20;
    /// A pause as long as this, in seconds, starts the count afresh.
    static constexpr float MinTimeForClick = 0.3f;

    void OnFirstFrame() override
    {
        auto* configs = foundation::ServiceContainer::Instance().GetService<IConfigsProvider>();
        if (!configs)
            return;
        // Only an outermost canvas covers the screen, whatever holds the button.
        _passwordView->GetNode()->SetParent(nullptr, Keep::LocalPose);
        if (_dontDestroyable) {
            GetNode()->MakePersistent();
            _passwordView->GetNode()->MakePersistent();
        }
        Development::AddDevelopmentModeUnLocker(this);

        const auto settings = configs->GetConfig<DevelopmentSettings>(SettingsKeys::DevelopmentSettingsKey);
        _passwordController.emplace(*_passwordView, settings.PasswordValidationEndpoint,
                                    *DeviceDataFactory::GetDeviceData());
        _passwordController->OnValidate.Add(this, &UnlockDevelopmentConfigurator::OnValidatePassword);
        _passwordController->Complete();
        _unlockView->OnClick.Add(this, &UnlockDevelopmentConfigurator::OnClickUnlock);
        _unlockView->Show();
    }

    void OnDestroy() override { Development::RemoveDevelopmentModeUnLocker(this); }

    void OnClickUnlock()
    {
        _timeOutAction.Act();
        if (++_clicks < UnHideClicks)
            return;

        _clicks = 0;
        if (Development::Enabled())
            OnRequest.Raise(false);
        else
            _passwordController->Initialize();
    }

    void OnValidatePassword(bool success)
    {
        _passwordController->Complete();
        if (success)
            OnRequest.Raise(true);
    }

    bool _dontDestroyable = false;
    PasswordView* _passwordView = nullptr;
    UnlockDevelopmentView* _unlockView = nullptr;

    std::optional<PasswordController> _passwordController;
    int _clicks = 0;
    TimeOutAction _timeOutAction{MinTimeForClick, [this] { _clicks = 0; }};

    FIELDS(Component, _dontDestroyable, Required(_passwordView), Required(_unlockView))
};

REGISTER_TYPE(UnlockDevelopmentView);
REGISTER_TYPE(PasswordView);
REGISTER_TYPE(UnlockDevelopmentConfigurator);

} // namespace app
