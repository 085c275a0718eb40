#pragma once

#include "content/cast/cat.h"
#include "content/cast/cow.h"
#include "content/cast/dog.h"
#include "content/cast/mouse.h"
#include "content/farm/cow/audio_names.h"
#include "engine/render/particle_system.h"
#include "foundation/collections/pointers.h"
#include "foundation/feature.h"
#include "minigame/hinted_game.h"
#include "toolkit/button_behaviours.h"

namespace content::cow {

constexpr Vec3 HoleOutOfView{0, 20, 0};
constexpr float HoleLeanDegrees = 30;
constexpr float HiderAlpha = 0.4f;
constexpr float HiderFadeSeconds = 0.4f;

/// The wrong answer in a row at which the animals are sad, not only cross.
constexpr int WrongAnswerThatSaddens = 4;

constexpr Vec2 PointAboveFeet{0, 1};
constexpr float PointSeconds = 1;

void Flash(Renderer* animal)
{
    constexpr float brightest = 0.7f;
    constexpr float lapSeconds = 0.4f;
    constexpr int laps = 9;

    Material* material = &animal->GetMaterial();
    material->SetShader(Shader::Fill);
    material->SetColor("_FillColor", Color::White);
    const auto fill = [material](float phase) { material->SetFloat("_FillPhase", phase); };
    TweenValue(animal, brightest, 0, lapSeconds, fill).SetLoops(laps, Loop::Yoyo);
}

using namespace minigame;

/// The button that seems to play the question, with notes flying out of it.
class VoiceButton : public toolkit::SquashOnTap {
public:
    void OnClick(Entity* sender, const ClickArgs& args = {}) override
    {
        Press();
        _notesParticle->Play();
    }

    /// Without the notes.
    void Press() { SquashOnTap::OnClick(this); }

private:
    ParticleSystem* _notesParticle = nullptr;

    FIELDS(SquashOnTap, Required(_notesParticle))
};

/// What a wrong answer queues: its own turn again, or one of the others.
ENUM(AddedTurn, Same, Other);

/// One turn of the voice game.
struct GameRecordingStep {
    SkeletonRenderer* Target = nullptr;
    /// The mother's answer.
    AudioNames RightPhrase{};
    /// The animal's call: first the question, then what it says when it is found.
    AudioNames VoiceRecord{};
    Name TalkAnimation;
    Name IdleAnimation;

    RECORD_FIELDS(Required(Target), RightPhrase, VoiceRecord, TalkAnimation, IdleAnimation)
};

/// The child hears a call, and taps the animal that makes it. Wrong answers add turns, for more practice: the scene
/// says which, by their count in a row, beside its ladder of wrong answers.
class VoiceGame : public SteppedMiniGame<NoGameData, GameRecordingStep*, HintedGame> {
    static constexpr float ButtonHiddenY = -10;
    static constexpr float ButtonRiseSeconds = 0.3f;
    static constexpr float ButtonShownSeconds = 3;
    static constexpr float ButtonSinkDelay = 0.1f;
    static constexpr float ButtonSinkSeconds = 0.4f;

    using ClickedAnimalArgs = AnimatedObjectClickBehaviour::AnimatedObjectClickArgs;

    void OnInitialize() override
    {
        _recordingButtonStartPosition = _recordingButton->GetNode()->Position();
        _recordingButton->GetNode()->Translate(Vec2(0, ButtonHiddenY));
        _animatedObjectClickArgs.ClickEvent.Add(this, &VoiceGame::OnAnimalTapped);
        InitializeSteps();
    }

    void OnStartScenario() override
    {
        ListenTo(&VoiceGame::OnFingerDown);
        InitializeStep();
    }

    void OnFingerDown(const FingerHit& hit)
    {
        TimeHelpInvoker.Reset();
        if (!hit.Hit2D && !hit.Hit3D)
            return MisTapHelpInvoker.MisTap();
        BaseInput::Click(hit, this, _animatedObjectClickArgs);
        MisTapHelpInvoker.Reset();
    }

    // The scene's hints count taps on nothing since the last tap on anything, and the idle time since the question.
    void TaskHelp() override { RepeatQuest(CurrentStep(), 0); }
    void PulseHelp() override { Flash(CurrentStep()->Target); }
    void FingerHelp() override
    {
        HintFinger()->TapOnceAt(Vec2(CurrentStep()->Target->GetNode()->Position()) + PointAboveFeet, PointSeconds);
    }

    void GameOver() override
    {
        _voiceTween.Kill();
        SteppedMiniGame::GameOver();
    }

    void InitializeStep() override
    {
        AllowInput(true);
        ShowButton();
        PlayRecordedClip(CurrentStep());
    }

    void ToNextStep() override
    {
        // A repeat that is still due would play this turn's call as the next one's question.
        _voiceTween.Kill();
        HiderEnabled(false);
        AdvanceSteps();
    }

    void PlayRecordedClip(const GameRecordingStep* turn)
    {
        After(Say(AudioNames::Mother_40),
              [this, turn] { Say(turn->VoiceRecord, [this] { TimeHelpInvoker.Reset(); }); });
    }

    void RepeatQuest(const GameRecordingStep* turn, float delay)
    {
        _voiceTween.Kill();
        _voiceTween = After(delay, [this, turn] {
            _voiceTween = After(Say(AudioNames::Mother_45), [this, turn] { Say(turn->VoiceRecord); });
        });
    }

    void ShowButton()
    {
        TweenMove(_recordingButton, _recordingButtonStartPosition, ButtonRiseSeconds);
        _recordingButton->OnClick(this);
        After(ButtonShownSeconds, [this] {
            _recordingButton->Press();
            TweenLocalMoveY(_recordingButton, ButtonHiddenY, ButtonSinkSeconds).SetDelay(ButtonSinkDelay);
        });
    }

    void OnAnimalTapped(AnimatedObjectClickBehaviour& animal)
    {
        if (IsInputLocked)
            return;
        PlayShortParticlesAtPoint(BaseInput.LastHit().Point());
        // The right answer's sound is for the right animal alone: a wrong one hears only the wrong answer's.
        if (animal.SkeletonAnimation == CurrentStep()->Target) {
            PlayActionSound(ActionSound::RightAction, true);
            AcceptAnswer(CurrentStep());
        } else {
            RefuseAnswer(CurrentStep());
        }
    }

    void AcceptAnswer(const GameRecordingStep* turn)
    {
        AllowInput(false);
        HiderEnabled(true);
        SetupHole(turn->Target->GetNode());
        RightAnswer();

        // The last animal's praise is the game's end; its answer and its call follow.
        const float praiseEnds = PraiseOrEnd(GameSteps.size() == 1, {.Confetti = false});
        const float answerEnds = praiseEnds + LengthOf(ClipOf(turn->RightPhrase));
        const float callEnds = answerEnds + LengthOf(ClipOf(turn->VoiceRecord));
        _voiceTween.Kill();
        _voiceTween = After(praiseEnds, [this, turn] { Say(turn->RightPhrase); });
        After(answerEnds,
              [this, turn] { Say(turn->Target, turn->VoiceRecord, turn->TalkAnimation, turn->IdleAnimation); });
        After(callEnds, [this] { ToNextStep(); });
    }

    /// The try-again of the scene's ladder asks the question again after it.
    float AnswerHelp(AnswerHint hint) override
    {
        if (hint != AnswerHint::TryAgain)
            return SteppedMiniGame::AnswerHelp(hint);
        const float seconds = PlayTryAgain();
        RepeatQuest(CurrentStep(), seconds);
        return seconds;
    }

    void RefuseAnswer(GameRecordingStep* turn)
    {
        const int count = WrongAnswer();
        for (Reaction* reaction : count == WrongAnswerThatSaddens ? _sadReactions : _negativeReactions)
            reaction->PlayReaction();
        PlayActionSound(ActionSound::WrongAction, true);
        if (_addedStepsCount >= _addThreshold || count > std::ssize(_addedTurns))
            return;
        ++_addedStepsCount;
        const auto others = foundation::Feature::Distinct(foundation::AddressesOf<GameRecordingStep>(Steps), {turn});
        GameSteps.push_back(_addedTurns[count - 1] == AddedTurn::Same ? turn : foundation::Feature::Some(others));
    }

    void HiderEnabled(bool isOn)
    {
        _hole->SetLocalPosition(HoleOutOfView);
        KillTweens(_grayHider);
        TweenFade(_grayHider, isOn ? HiderAlpha : 0, HiderFadeSeconds);
    }

    void SetupHole(const Node* target)
    {
        // The animals face the middle of the view, so the hole leans that way, over their heads.
        _hole->SetPosition(target->Position());
        _hole->SetAngle(Sign(_hole->LocalPosition().x) * HoleLeanDegrees);
    }

    /// Dims all but what lies in the `_hole`.
    Renderer* _grayHider = nullptr;
    Node* _hole = nullptr;
    VoiceButton* _recordingButton = nullptr;
    std::vector<Reaction*> _negativeReactions;
    std::vector<Reaction*> _sadReactions;
    /// The most turns that wrong answers may add.
    int _addThreshold = 0;
    /// What the first wrong answer in a row queues, the second, and so on; those after the list queue nothing.
    std::vector<AddedTurn> _addedTurns;

    ClickedAnimalArgs _animatedObjectClickArgs = ClickedAnimalArgs::DefaultClickEvent();
    Vec3 _recordingButtonStartPosition{};
    /// The mother's next line, which anything newer that she has to say cancels.
    Tween _voiceTween;
    int _addedStepsCount = 0;

    FIELDS(SteppedMiniGame, Required(_grayHider), Required(_hole), Required(_recordingButton), _negativeReactions,
           _sadReactions, _addThreshold, _addedTurns)
};

REGISTER_TYPE(VoiceButton);
REGISTER_TYPE(VoiceGame);

} // namespace content::cow
