#include "engine/platform/system_volume.h"
#include "engine/ui/canvas.h"
#include "scenario/step.h"

namespace scenario {

/// Watches whether the device itself can be heard.
class SystemAudioCheck : public Entity {
public:
    /// On a device that is silent already, `onSoundOff` runs at once.
    SystemAudioCheck(Action onSoundOff, Action onSoundOn)
        : _onSoundOff(std::move(onSoundOff)), _onSoundOn(std::move(onSoundOn))
    {
        if (!SystemVolume::IsSupported()) {
            Log::Warning("Native System Volume is not supported on this platform.");
            return;
        }
        SystemVolume::OnChanged().Add(this, &SystemAudioCheck::InvokeAction);
        InvokeAction(SystemVolume::Current());
    }

private:
    void InvokeAction(VolumeLevel level)
    {
        const bool isAudible = !level.IsMuted && level.Volume > 0;
        if (std::exchange(_isSoundEnabled, isAudible) != isAudible)
            (isAudible ? _onSoundOn : _onSoundOff)();
    }

    bool _isSoundEnabled = true;
    Action _onSoundOff;
    Action _onSoundOn;
};

/// The sign that asks a grown-up to turn the sound on.
class TollsView : public Component {
public:
    void ShowAudioPopup() { _soundPopup->SetActive(true); }
    void HideAudioPopup() { _soundPopup->SetActive(false); }
    void LockPopup() { _canvasGroup->SetAlpha(0); }
    void Unlock() { _canvasGroup->SetAlpha(1); }

private:
    Node* _soundPopup = nullptr;
    CanvasGroup* _canvasGroup = nullptr;

    FIELDS(Component, Required(_soundPopup), Required(_canvasGroup))
};

/// Lives for the process, and shows that sign in the episodes while the device is silent.
class GameTools : public Component {
public:
    TollsView* ToolsView() const { return _tollsView; }

private:
    void OnFirstFrame() override
    {
        GetNode()->MakePersistent();
        _audioChecker.emplace([this] { _tollsView->ShowAudioPopup(); }, [this] { _tollsView->HideAudioPopup(); });
        Scenes::OnLoaded().Add(this, &GameTools::OnSceneChange);
        _tollsView->LockPopup();
    }

    void OnSceneChange(const std::string& scene)
    {
        if (std::ranges::find(_scenesWithoutPopup, scene) != _scenesWithoutPopup.end())
            _tollsView->LockPopup();
        else
            _tollsView->Unlock();
    }

    TollsView* _tollsView = nullptr;
    std::vector<std::string> _scenesWithoutPopup;
    std::optional<SystemAudioCheck> _audioChecker;

    FIELDS(Component, Required(_tollsView), _scenesWithoutPopup)
};

REGISTER_TYPE(TollsView);
REGISTER_TYPE(GameTools);

} // namespace scenario
