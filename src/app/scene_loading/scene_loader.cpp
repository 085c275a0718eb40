/*
 * Carries out a scene change as one routine: close the curtain, give an interrupter its turn, pass
 * through the transition scene, load the target in the background, and open the curtain again. The
 * loader, the running routine's handle and the previous scene's name are kept in the runtime's
 * state, which the static methods share. The handle is what turns away a second request while a
 * load is under way.
 */
#include "app/scene_loading/scene_loader.h"

#include "app/scene_loading/game_interrupters.h"
#include "app/scene_loading/transition_view.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "foundation/dev_log.h"

namespace app {

REGISTER_TYPE(SceneLoader);

namespace {

constexpr std::string_view SceneLoaderPath = "SceneLoader";
constexpr std::string_view TransitionViewPath = "SceneTransition/CloudTransitionView";
constexpr float DelayBeforeFreeingAssets = 0.1f;

struct SceneLoading {
    Ref<SceneLoader> Loader;
    std::string PreviousSceneName;
    RoutineHandle Load;
};

/// Starts something that reports its end through a callback, and waits for that.
Routine UntilCalledBack(std::function<void(Action)> start)
{
    // The lambda's copy and the one awaited here share one result, so a callback made during
    // `start` itself, as when there is no interrupter, still ends the wait.
    const Future<bool> called;
    start([called] { called.Set(true); });
    co_await called;
}

/// The new scene's pictures are decoded behind the curtain, which goes on moving meanwhile.
Routine UntilViewIsReady()
{
    // A picture that never gets ready holds the curtain for a second at most, counted in unscaled
    // time.
    constexpr float LongestWait = 1;
    const float deadline = Time::UnscaledNow() + LongestWait;
    while (!Graphics::IsViewReady() && Time::UnscaledNow() < deadline)
        co_await NextFrame();
}

} // namespace

SceneLoader* SceneLoader::Instance()
{
    Ref<SceneLoader>& loader = State<SceneLoading>().Loader;
    if (!loader)
        loader = Instantiate<SceneLoader>(Assets::Load<Prefab>(SceneLoaderPath));
    return loader.Get();
}

void SceneLoader::LoadScene(std::string sceneName, Action onComplete)
{
    if (IsLoading()) {
        foundation::DevLog::Warning("SceneLoader", fmt::format("Not loading {}: another load is under way", sceneName));
        return;
    }
    SceneLoader* loader = Instance();
    State<SceneLoading>().Load = loader->StartRoutine(loader->Load(std::move(sceneName), std::move(onComplete)));
}

void SceneLoader::LoadMenu()
{
    // The menu's name is a field of the loader, so asking for it creates the loader if there is
    // none yet.
    LoadScene(Instance()->_menuSceneName);
}

bool SceneLoader::IsLoading()
{
    return State<SceneLoading>().Load.IsRunning();
}

const std::string& SceneLoader::PreviousSceneName()
{
    return State<SceneLoading>().PreviousSceneName;
}

void SceneLoader::SetPreviousSceneName(std::string name)
{
    State<SceneLoading>().PreviousSceneName = std::move(name);
}

void SceneLoader::OnCreate()
{
    // The routine of a load runs on this component, so it has to outlive the scenes that the
    // routine replaces.
    GetNode()->MakePersistent();
}

Routine SceneLoader::Load(std::string sceneName, Action onComplete)
{
    // Taken first, while the old scene is still the current one; later it would name the
    // transition scene.
    SetPreviousSceneName(Scenes::CurrentName());
    co_await CloseCurtain();
    Graphics::SetViewCovered(true);
    co_await PassThroughTransitionScene();

    // The engine logs why a scene could not be loaded.
    const Future<bool> target = Scenes::LoadInBackground(sceneName);
    const bool arrived = co_await target;
    // A menu that fails to load is not tried a second time.
    if (!arrived && sceneName != _menuSceneName) {
        const Future<bool> menu = Scenes::LoadInBackground(_menuSceneName);
        co_await menu;
    }

    co_await UntilViewIsReady();
    Graphics::SetViewCovered(false);

    // The callback may ask for the next load, for which the curtain closes again.
    State<SceneLoading>().Load = {};
    // After a fall back to the menu the callback is dropped, since it was meant for the scene that
    // did not arrive.
    if (arrived && onComplete)
        Guarded("the callback of a scene load", this, onComplete);
    // True at this point only if the callback has started another load, and then the curtain is
    // that load's to move.
    if (!IsLoading())
        _transitionView->FadeOut();
}

Routine SceneLoader::CloseCurtain()
{
    // Made at the first load and used again for the later ones.
    if (!_transitionView)
        _transitionView =
            Instantiate<TransitionView>(Assets::Load<Prefab>(TransitionViewPath), _transitionViewContainer);

    const auto close = [this](Action done) { _transitionView->FadeIn(std::move(done)); };
    co_await UntilCalledBack(close);

    const auto interrupt = [this](Action done) {
        _gameInterruptersMediation->TryToInterruptGame(_transitionView, std::move(done));
    };
    if (_gameInterruptersMediation)
        co_await UntilCalledBack(interrupt);
}

Routine SceneLoader::PassThroughTransitionScene()
{
    const Future<bool> transition = Scenes::Load(_transitionSceneName);
    co_await transition;
    // The old scene may have left time slowed or stopped, and the next one must not inherit that.
    Time::SetScale(1);
    KillAllTweens();

    co_await RealSeconds(DelayBeforeFreeingAssets);
    Assets::ReleaseUnused();
    // The two waits add up to the transition time: with the default of 2 seconds, 0.1 before the
    // assets are freed and 1.9 after.
    co_await RealSeconds(_transitionTime - DelayBeforeFreeingAssets);
}

} // namespace app
