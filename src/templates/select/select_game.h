#pragma once

#include "minigame/hinted_game.h"

#include <any>

namespace templates {

using namespace minigame;

/// One turn of the select game, with the scene's shared services.
struct SelectGameData final : IMiniGameData, IMiniGameDataContainer {
    SelectGameData() = default;
    SelectGameData(const IMiniGameData& services, AnyNode target, IGameScenario* startVoice, std::any data = {});
    SelectGameData(AnyNode target, minigame::Finger* finger, IGameScenario* startVoice, engine::Camera* camera,
                   CartoonAudioController* audio, minigame::ParticlePlayer* particlePlayer, std::any data = {});

    IMiniGameData GetMiniGameData() const override { return *this; }

    /// The template answers a touch on its 3D collider; a game may answer on a 2D one (the dog's find).
    Node* Target = nullptr;
    /// The request, which the game repeats as a hint.
    IGameScenario* StartVoiceScenario = nullptr;
    /// For a derived game.
    std::any Data;
};

/// The child is asked to tap one thing. Each `Initialize` queues a turn, and each start plays the next.
class SelectGame : public SteppedMiniGame<SelectGameData, SelectGameData, HintedGame> {
public:
    /// Names the request said again, `RepeatQuest`, for the rungs of any scene to give.
    SelectGame();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnInitialize() override;
    void OnStartScenario() override;

    void InitializeSteps() override {}
    void InitializeStep() override { Data = CurrentStep(); }
    /// The turn leaves the queue as it begins, so that the next start plays the next turn however this one ends.
    void ToNextStep() override;
    /// A right tap ends the turn, at once; a game that praises it ends it with its praise.
    virtual void EndTurn() { GameOver(); }

    /// Only counts: this game does not comment on a wrong tap.
    void MisTap() override { MisTapHelpInvoker.MisTap(); }
    void FingerHelp() override;
    void RepeatQuestHelp() const { Data.StartVoiceScenario->StartScenario({}); }

    /// Runs once, when the component is created: by default the template's ladders, for a scene that gives none.
    virtual void InitializeHints();
    virtual void BaseInputOnFingerDown(const FingerHit& hit);

private:
    void AnswerOtherTap(const Node& tapped);
    void RestartHints();
};

} // namespace templates
