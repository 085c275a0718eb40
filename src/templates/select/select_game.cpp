/*
 * Queues turns, plays one per start and judges each touch against that turn's target. Data has two
 * uses: at initialization it holds the turn to be queued, and from the start on it holds the turn
 * being played, which the hints and the touch handler read. A touch on the target ends the turn,
 * while other touches go to a reaction of the tapped thing or count as mistakes.
 */
#include "templates/select/select_game.h"

#include "scenario/companion/tap_reactions.h"

namespace templates {

SelectGameData::SelectGameData(const IMiniGameData& services, AnyNode target, IGameScenario* startVoice, std::any data)
    : IMiniGameData(services), Target(target), StartVoiceScenario(startVoice), Data(std::move(data))
{
}

// Packs the loose services into an IMiniGameData and delegates to the constructor above. The named
// initializers must keep the order in which the members are declared.
SelectGameData::SelectGameData(AnyNode target, minigame::Finger* finger, IGameScenario* startVoice,
                               engine::Camera* camera, CartoonAudioController* audio,
                               minigame::ParticlePlayer* particlePlayer, std::any data)
    : SelectGameData({.Audio = audio, .Camera = camera, .ParticlePlayer = particlePlayer, .Finger = finger}, target,
                     startVoice, std::move(data))
{
}

SelectGame::SelectGame()
{
    NameHint("RepeatQuest", [this] { RepeatQuestHelp(); });
}

void SelectGame::OnCreate()
{
    SteppedMiniGame::OnCreate();
    BaseInput.OnFingerDown.Add(this, &SelectGame::BaseInputOnFingerDown);
    InitializeHints();
}

void SelectGame::OnFrame()
{
    TimeHelpInvoker.Update();
    BaseInput.Update();
}

void SelectGame::OnInitialize()
{
    // Checked before the turn is queued, because the hints and the repeated request use both
    // pointers without a test.
    if (!Data.Target || !Data.StartVoiceScenario)
        throw std::invalid_argument("A turn of the select game needs a target and a voice that asks for it");
    GameSteps.push_back(Data);
}

void SelectGame::OnStartScenario()
{
    RestartHints();
    // The turn must be copied into Data before it is popped. With turns A and B queued, this start
    // plays A and leaves B for the next.
    InitializeStep();
    ToNextStep();
}

void SelectGame::ToNextStep()
{
    // Popping from an empty queue would be undefined behaviour.
    if (!GameSteps.empty())
        GameSteps.pop_front();
}

void SelectGame::InitializeHints()
{
    DefaultHints("Select");
}

void SelectGame::FingerHelp()
{
    constexpr float pressSeconds = 1;
    constexpr float lingerSeconds = 2.3f;

    // The callbacks keep this pointer, so they still release and hide the same finger if Data has
    // meanwhile been replaced by another turn.
    Finger* finger = Data.Finger;
    finger->InitInPoint(Data.Target->Position()).OnComplete([this, finger] {
        finger->TapAnimation();
        Delay(this, pressSeconds, [finger] { finger->UnTapAnimation(); }).Unscaled();
        // Both delays count from the finger's arrival: it lifts after 1 second and starts to hide
        // after 2.3. The hints begin counting again only when it has hidden.
        finger->Hide().SetDelay(lingerSeconds).OnComplete([this] { RestartHints(); });
    });
}

void SelectGame::RestartHints()
{
    MisTapHelpInvoker.Reset();
    TimeHelpInvoker.Reset();
}

void SelectGame::BaseInputOnFingerDown(const FingerHit& hit)
{
    // Even a touch that hits nothing shows that the child is active, so it puts off the timed
    // hint.
    TimeHelpInvoker.Reset();
    const Node* tapped = hit.Hit3D.GetNode();
    if (!tapped)
        return MisTap();
    if (tapped != Data.Target)
        return AnswerOtherTap(*tapped);

    Data.ParticlePlayer->PlayShort(hit.Hit3D.Point);
    Data.Audio->ActionSoundsPlayer()->PlaySound(ActionSound::RightAction, true);
    // Comes last, since by default it ends the game at once.
    EndTurn();
}

void SelectGame::AnswerOtherTap(const Node& tapped)
{
    if (ClickWithDefault(&tapped, this))
        return MisTap();
    // The first reaction described exactly as "Tap" answers, and the tap then returns before it is
    // counted as a mistake.
    for (BaseReactionComponent* reaction : tapped.AllAttached<BaseReactionComponent>()) {
        if (reaction->Description == "Tap")
            return reaction->PlayReaction();
    }
    MisTap();
}

REGISTER_TYPE(SelectGame);

} // namespace templates
