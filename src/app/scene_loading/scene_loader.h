#pragma once

#include "engine/scene/component.h"

#include <string>

namespace app {

using namespace engine;

class IGameInterruptersMediation;
class TransitionView;

/// Changes scenes behind the cloud curtain, by way of an empty scene in which the old one's pictures and sounds are
/// freed. There is one, for the whole process.
class SceneLoader : public Component {
public:
    static SceneLoader* Instance();

    /// `onComplete` runs in the new scene, before the curtain opens, so it must hold nothing of the old one.
    /// A request during a load is ignored. A scene that cannot be loaded leads to the menu, without the callback.
    static void LoadScene(std::string sceneName, Action onComplete = {});
    static void LoadMenu();
    /// From the request until the new scene stands.
    static bool IsLoading();

    /// The scene in which the last load began.
    static const std::string& PreviousSceneName();
    static void SetPreviousSceneName(std::string name);

    /// Asked, behind the closed curtain, whether to show something first. Null for none.
    void SetGameInterruptersMediation(IGameInterruptersMediation* mediation) { _gameInterruptersMediation = mediation; }

private:
    void OnCreate() override;

    Routine Load(std::string sceneName, Action onComplete);
    Routine CloseCurtain();
    Routine PassThroughTransitionScene();

    std::string _transitionSceneName = "TransitionScene";
    std::string _menuSceneName = "MenuScene";
    float _transitionTime = 2;
    Node* _transitionViewContainer = nullptr;

    TransitionView* _transitionView = nullptr;
    IGameInterruptersMediation* _gameInterruptersMediation = nullptr;

    FIELDS(Component, _transitionSceneName, _menuSceneName, _transitionTime, Required(_transitionViewContainer))
};

} // namespace app
