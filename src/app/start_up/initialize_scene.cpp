/*
 * Runs the intro and the start of the services side by side and joins them through flags:
 * whichever ends second, the services or the closing fade, loads the menu. The closing begins with
 * a tap on the skip button, the end of the video's countdown or a failure of the intro, and only
 * the first of these counts. The skip button is brought up only once the services have started, so
 * that a tap on it leads to the menu without a further wait.
 */
#include "app/config/config.h"
#include "app/profile/profile_manager.h"
#include "app/start_up/services.h"
#include "delivery/printables/catalogue.h"
#include "engine/core/screen.h"
#include "engine/platform/host.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "engine/video/video_player.h"
#include "foundation/text/string_extensions.h"

namespace app {

/// The first scene: plays the intro while the services start, and loads the menu when both are done.
class InitializeScene final : public Component {
    static constexpr char MenuSceneName[] = "MenuScene";
    // In seconds.
    static constexpr float CoverOpeningTime = 1;
    static constexpr float SoundRisingTime = 4;
    // The whole closing: 1.2 seconds for the cover, then 0.8 for the name and the loading text,
    // while the sound falls through all 2.
    static constexpr float ClosingTime = 2;
    /// Of the closing, the cover's part: the name comes up on it in the rest.
    static constexpr float CoverClosingTime = 1.2f;
    static constexpr float SkipButtonFadeTime = 1;

    void OnFirstFrame() override
    {
        // A child who watches and listens touches nothing for a long time.
        Host::Current().KeepScreenAwake(true);
        // The listeners are added before the clip is set, so that neither its readiness nor its
        // failure can come too early to be heard.
        _skipButton->OnClick.Add(this, &InitializeScene::FadeScene);
        _videoPlayer->OnPrepared.Add(this, &InitializeScene::OnVideoPrepared);
        _videoPlayer->OnFailed.Add(this, &InitializeScene::FadeScene);
        try {
            LoadIntro();
        } catch (const std::exception&) {
            Log::CurrentException("loading the intro", this);
            // Without an intro the scene goes straight to its closing, and the menu still follows.
            FadeScene();
        }
        // Outside the try block, because the menu waits for the services whether or not there is
        // an intro.
        StartRoutine(InitializeServices());
    }

    void OnAppPause(bool paused) override
    {
        // The countdown begins when the video is prepared, so a pause before that, or after the
        // countdown has ended, leaves the player alone.
        if (!_videoCountdown.IsAlive())
            return;
        if (paused)
            PauseVideo();
        else
            ResumeVideo();
    }

    void PauseVideo()
    {
        // The countdown stands in for the clip's end, so it must stop and go on together with the
        // picture, or the closing would come too early.
        _videoCountdown.Pause();
        _videoPlayer->Pause();
    }

    void ResumeVideo()
    {
        _videoCountdown.Resume();
        _videoPlayer->Play();
    }

    /// Upright before onboarding, which is upright too.
    void LoadIntro()
    {
        const bool isLandscape = ProfileManager::CurrentProfile()->IsLoggedIn();
        Screen::SetOrientation(isLandscape ? Orientation::Landscape : Orientation::Portrait);
        _background->SetColor(isLandscape ? _horizontalBackgroundColor : _verticalBackgroundColor);

        const std::string path = foundation::StringExtensions::FormatOrOriginal(
            Config::Get("IntroPath"), isLandscape ? "HorizontalIntro" : "VerticalIntro");
        // The renderer's prefab is found by the clip's own path with an ending added, so the two
        // have to be kept side by side.
        Instantiate<VideoImage>(Assets::Load<Prefab>(path + "Renderer"), _introRendererContainer)
            ->SetPlayer(_videoPlayer);
        _videoPlayer->SetClip(Assets::Load<VideoClip>(path));
    }

    void OnVideoPrepared()
    {
        // A clip that was slow to load may have been skipped already.
        if (_sceneFading)
            return;
        // The closing is timed by the clip's length; the player is not asked when it has finished.
        _videoCountdown = Delay(this, _videoPlayer->Length(), [this] { FadeScene(); });
        _startInitializationTime = Time::Now();
        // Kept in a field so that the closing can stop it: the sound goes on rising for 3 seconds
        // after the cover has opened.
        _opening = Sequence(this)
                       .Append(TweenFade(_fader, 0, CoverOpeningTime))
                       .Join(TweenFade(_faderLogo, 0, CoverOpeningTime))
                       .Join(TweenVolume(_audioPlayer, _targetAudioVolume, SoundRisingTime));
    }

    Routine InitializeServices()
    {
        co_await StartServices(_printablesDataStorage);
        _initialized = true;
        // If the closing is under way but not over, nothing is done here: `OnSceneFaded` will find
        // `_initialized` set and load the menu.
        if (_sceneFaded)
            LoadNextScene();
        else if (!_sceneFading)
            EnableSkipping();
    }

    void EnableSkipping()
    {
        constexpr float SkipButtonAlpha = 0.75f;
        const float elapsed = Time::Now() - _startInitializationTime;
        // The least time counts from when the video was prepared. If the services are ready 1
        // second after that, the default of 3 leaves a delay of 2, and the button takes touches
        // after 1 more second of fading.
        _skipButtonAppearing = TweenFade(SkipButtonLook(), SkipButtonAlpha, SkipButtonFadeTime)
                                   .SetDelay(_minSkipButtonAppearingTime - elapsed)
                                   .OnComplete([this] { _skipButton->SetInteractable(true); });
    }

    void FadeScene()
    {
        // A tap, the countdown and a failure can each arrive here. A second closing would load the
        // menu twice.
        if (std::exchange(_sceneFading, true))
            return;
        // The opening drives the same cover, logo and volume towards the opposite values, so it
        // has to stop before the closing takes them over.
        _opening.Kill();
        _skipButtonAppearing.Kill();
        _skipButton->SetInteractable(false);
        // The cover hides the intro first and the name comes up on it after, so that the intro's own title, which the
        // window's shape stretches, never shows through behind it as a second one, a little larger and aside.
        Sequence(this)
            .Append(TweenFade(_fader, 1, CoverClosingTime))
            .Join(TweenFade(SkipButtonLook(), 0, SkipButtonFadeTime))
            .Join(TweenVolume(_audioPlayer, 0, ClosingTime))
            .Insert(CoverClosingTime, TweenFade(_faderLogo, 1, ClosingTime - CoverClosingTime))
            .Insert(CoverClosingTime, TweenFade(_loadingText, 1, ClosingTime - CoverClosingTime))
            .OnComplete([this] { OnSceneFaded(); });
    }

    void OnSceneFaded()
    {
        _sceneFaded = true;
        // Still running if a tap ended the intro early.
        _videoCountdown.Kill();
        _videoPlayer->Stop();
        if (_initialized)
            LoadNextScene();
    }

    static void LoadNextScene()
    {
        // Done before the load, as the tweens act on this scene's nodes.
        KillAllTweens();
        Scenes::Load(MenuSceneName);
    }

    CanvasGroup* SkipButtonLook() const { return _skipButton->GetNode()->EnsureComponent<CanvasGroup>(); }

    UiImage* _background = nullptr;
    Color _verticalBackgroundColor;
    Color _horizontalBackgroundColor;
    Node* _introRendererContainer = nullptr;
    VideoPlayer* _videoPlayer = nullptr;
    AudioSource* _audioPlayer = nullptr;
    float _targetAudioVolume = 0.7f;
    UiImage* _fader = nullptr;
    UiImage* _faderLogo = nullptr;
    UiText* _loadingText = nullptr;
    Button* _skipButton = nullptr;
    // In seconds from when the video was prepared.
    float _minSkipButtonAppearingTime = 3;
    // May be null, and then the printables are not started.
    delivery::PrintablesDataStorage* _printablesDataStorage = nullptr;

    bool _initialized = false;
    // Set once and never cleared, so the closing cannot be undone.
    bool _sceneFading = false;
    bool _sceneFaded = false;
    /// When the video was prepared.
    float _startInitializationTime = 0;
    // Also tells `OnAppPause` whether there is a video to pause.
    Tween _videoCountdown;
    Tween _opening;
    Tween _skipButtonAppearing;

    FIELDS(Component, Required(_background), _verticalBackgroundColor, _horizontalBackgroundColor,
           Required(_introRendererContainer), Required(_videoPlayer), Required(_audioPlayer), _targetAudioVolume,
           Required(_fader), Required(_faderLogo), Required(_loadingText), Required(_skipButton),
           _minSkipButtonAppearingTime, _printablesDataStorage)
};
REGISTER_TYPE(InitializeScene);

} // namespace app
