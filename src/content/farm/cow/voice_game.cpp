/*
 * Plays an animal's call and waits for the child to tap the animal that makes it. InitializeStep
 * opens a turn with the button and the question; OnFrame sends taps to the objects, and a tapped
 * animal comes back through ClickEvent to OnAnimalTapped. A right answer locks the input, plays
 * praise, phrase and call, and moves on through ToNextStep. Wrong answers and taps on nothing are
 * counted apart, and each count brings its own reactions. Wrong answers can also append turns to
 * GameSteps.
 */
#include "content/farm/cow/voice_game.h"

#include "content/cast/cat.h"
#include "content/cast/cow.h"
#include "content/cast/dog.h"
#include "content/cast/mouse.h"
#include "foundation/feature.h"

namespace content::cow {
namespace {

constexpr float ButtonHiddenY = -10;
constexpr float ButtonRiseSeconds = 0.3f;
constexpr float ButtonShownSeconds = 3;
constexpr float ButtonSinkDelay = 0.1f;
constexpr float ButtonSinkSeconds = 0.4f;

constexpr Vec3 HoleOutOfView{0, 20, 0};
constexpr float HoleLeanDegrees = 30;
constexpr float HiderAlpha = 0.4f;
constexpr float HiderFadeSeconds = 0.4f;

// Which wrong answer in a row does what.
constexpr int WrongAnswerThatRepeatsTheTurn = 1;
constexpr int WrongAnswerThatAddsAnother = 2;
constexpr int WrongAnswerThatAsksAgain = 2;
constexpr int WrongAnswerThatSaddens = 4;
constexpr int WrongAnswersInACycle = 5;

// Taps on nothing in a row: the third asks again, the fifth makes the animal flash, the seventh
// points at it and starts the count afresh.
constexpr int MissThatAsksAgain = 3;
constexpr int MissThatFlashes = 5;
constexpr int MissThatPoints = 7;
constexpr Vec2 PointAboveFeet{0, 1};
constexpr float PointSeconds = 1;

void Flash(Renderer* animal)
{
    constexpr float brightest = 0.7f;
    constexpr float lapSeconds = 0.4f;
    // The laps run to and fro, beginning at the brightest. An odd number ends on the way down, at
    // phase 0; an even one would leave the animal whitened. Nine laps take 3.6 seconds.
    constexpr int laps = 9;

    Material* material = &animal->GetMaterial();
    material->SetShader(Shader::Fill);
    material->SetColor("_FillColor", Color::White);
    const auto fill = [material](float phase) { material->SetFloat("_FillPhase", phase); };
    TweenValue(animal, brightest, 0, lapSeconds, fill).SetLoops(laps, Loop::Yoyo);
}

} // namespace

REGISTER_TYPE(VoiceButton);
REGISTER_TYPE(VoiceGame);

void VoiceButton::OnClick(Entity*, const ClickArgs&)
{
    Press();
    _notesParticle->Play();
}

void VoiceGame::OnInitialize()
{
    // Must be read before the button is moved down, since ShowButton raises it to this place.
    _recordingButtonStartPosition = _recordingButton->GetNode()->Position();
    _recordingButton->GetNode()->Translate(Vec2(0, ButtonHiddenY));
    // The event travels in the arguments that OnFrame passes to each clicked object; this is how a
    // tap on an animal reaches the game.
    _animatedObjectClickArgs.ClickEvent.Add(this, &VoiceGame::OnAnimalTapped);
    InitializeSteps();
}

void VoiceGame::InitializeSteps()
{
    using enum AudioNames;
    _allSteps = {
        {Data.Cat, Mother_44, С_1_CAT_1, AnimationCat::Idle_Talk, AnimationCat::Idle},
        {Data.Mouse, Mother_41, С_1_MOUSE_1, AnimationMouse::Idle_talk, AnimationMouse::Idle},
        {Data.Cow, Mother_42, COW_07, AnimationCow::Idle_Talk, AnimationCow::Idle},
        {Data.Dog, Mother_43, С_1_DOG_3, AnimationDog::Talk, AnimationDog::Idle},
    };
    // GameSteps holds pointers into _allSteps, and AddGameStep compares turns by address, so
    // _allSteps must stay as it is once filled.
    for (const GameRecordingStep& turn : _allSteps)
        GameSteps.push_back(&turn);
}

void VoiceGame::InitializeStep()
{
    AllowInput(true);
    ShowButton();
    PlayRecordedClip(CurrentStep());
}

void VoiceGame::ToNextStep()
{
    // A repeat that is still due would play this turn's call as the next one's question.
    _voiceTween.Kill();
    HiderEnabled(false);
    AdvanceSteps();
}

void VoiceGame::GameOver()
{
    _voiceTween.Kill();
    SteppedMiniGame::GameOver();
}

void VoiceGame::PlayRecordedClip(const GameRecordingStep* turn)
{
    After(Say(AudioNames::Mother_40), [this, turn] { Say(turn->VoiceRecord); });
}

// Speaks after the given delay: the mother's line first, then the call. Both waits are kept in
// _voiceTween, the second replacing the first, so one Kill cancels whichever is still due.
void VoiceGame::RepeatQuest(const GameRecordingStep* turn, float delay)
{
    _voiceTween.Kill();
    _voiceTween = After(delay, [this, turn] {
        _voiceTween = After(Say(AudioNames::Mother_45), [this, turn] { Say(turn->VoiceRecord); });
    });
}

// The button rises in 0.3 seconds and is clicked by the game itself, notes included. After 3
// seconds it is pressed without notes, and it sinks 0.1 seconds later, out of sight at 3.5.
void VoiceGame::ShowButton()
{
    TweenMove(_recordingButton, _recordingButtonStartPosition, ButtonRiseSeconds);
    _recordingButton->OnClick(this);
    After(ButtonShownSeconds, [this] {
        _recordingButton->Press();
        TweenLocalMoveY(_recordingButton, ButtonHiddenY, ButtonSinkSeconds).SetDelay(ButtonSinkDelay);
    });
}

void VoiceGame::OnFrame()
{
    if (!Input::WasPointerPressed())
        return;

    // 2D colliders come first, and the 3D ray is cast only when none was met.
    Hit hit = Collision::FirstAt2D(PointerPoint());
    if (!hit)
        hit = Collision::Cast3D(PointerRay());
    if (!hit) {
        ++_missTapCount;
        return MissTapReaction(CurrentStep());
    }
    if (auto* clicked = hit.Attached<IClickedObject>())
        clicked->OnClick(this, _animatedObjectClickArgs);
    // Any hit ends the row of misses, even on something that cannot be clicked.
    _missTapCount = 0;
}

void VoiceGame::OnAnimalTapped(AnimatedObjectClickBehaviour& animal)
{
    // Taps on animals are ignored from a right answer until InitializeStep allows input again.
    if (IsInputLocked)
        return;
    PlayShortParticlesAtPoint(PointerPoint());
    PlayActionSound(ActionSound::RightAction, true);
    if (animal.SkeletonAnimation == CurrentStep()->Target)
        AcceptAnswer(CurrentStep());
    else
        RefuseAnswer(CurrentStep());
}

void VoiceGame::AcceptAnswer(const GameRecordingStep* turn)
{
    AllowInput(false);
    HiderEnabled(true);
    // Has to follow HiderEnabled, which moves the hole out of view; the other way round, the
    // animal would be dimmed with the rest.
    SetupHole(turn->Target->GetNode());
    _wrongAnswerCount = 0;

    // All three times count from now, each adding the length of what comes before it. With praise
    // of 2 seconds, a phrase of 3 and a call of 1.5, the phrase starts at 2, the animal speaks at
    // 5 and the next turn comes at 6.5.
    const float praiseEnds = PlayPraise();
    const float answerEnds = praiseEnds + LengthOf(ClipOf(turn->RightPhrase));
    const float callEnds = answerEnds + LengthOf(ClipOf(turn->VoiceRecord));
    _voiceTween.Kill();
    _voiceTween = After(praiseEnds, [this, turn] { Say(turn->RightPhrase); });
    After(answerEnds, [this, turn] { LetTheAnimalSpeak(turn); });
    After(callEnds, [this] { ToNextStep(); });
}

void VoiceGame::LetTheAnimalSpeak(const GameRecordingStep* turn)
{
    turn->Target->PlayLooped(turn->TalkAnimation);
    After(Say(turn->VoiceRecord), [turn] { turn->Target->PlayLooped(turn->IdleAnimation); });
}

// Works through a cycle of five wrong answers. The second plays the try-again and repeats the
// question when that is over, the fourth brings the sad reactions, and the others the plain
// negative ones. A right answer sets the count back to 0.
void VoiceGame::RefuseAnswer(const GameRecordingStep* turn)
{
    ++_wrongAnswerCount;
    if (_wrongAnswerCount == WrongAnswerThatAsksAgain)
        RepeatQuest(turn, PlayTryAgain());
    for (Reaction* reaction : _wrongAnswerCount == WrongAnswerThatSaddens ? _sadReactions : _negativeReactions)
        reaction->PlayReaction();
    PlayActionSound(ActionSound::WrongAction, true);
    // Comes after the reactions but before AddGameStep: the fifth becomes 0 and adds no turn, and
    // a sixth in a row acts like the first.
    _wrongAnswerCount %= WrongAnswersInACycle;
    if (_addedStepsCount < _addThreshold)
        AddGameStep(turn);
}

// The first wrong answer queues the same turn again, the second one of the other three animals.
// Both go to the end of GameSteps, and the caller stops adding once _addedStepsCount has reached
// _addThreshold.
void VoiceGame::AddGameStep(const GameRecordingStep* turn)
{
    if (_wrongAnswerCount == WrongAnswerThatRepeatsTheTurn) {
        GameSteps.push_back(turn);
        ++_addedStepsCount;
    } else if (_wrongAnswerCount == WrongAnswerThatAddsAnother) {
        std::vector<const GameRecordingStep*> others;
        for (const GameRecordingStep& other : _allSteps) {
            if (&other != turn)
                others.push_back(&other);
        }
        GameSteps.push_back(foundation::Feature::Some(others));
        ++_addedStepsCount;
    }
}

void VoiceGame::MissTapReaction(const GameRecordingStep* turn)
{
    switch (_missTapCount) {
    case MissThatAsksAgain: return RepeatQuest(turn, 0);
    case MissThatFlashes: return Flash(turn->Target);
    case MissThatPoints:
        _missTapCount = 0;
        return _finger->TapOnceAt(Vec2(turn->Target->GetNode()->Position()) + PointAboveFeet, PointSeconds);
    }
}

void VoiceGame::HiderEnabled(bool isOn)
{
    // Done for switching on as well as off: the hole starts out of view, and SetupHole brings it
    // to an animal when one is to be shown. Running fades are killed so that two do not pull at
    // the same alpha.
    _hole->SetLocalPosition(HoleOutOfView);
    KillTweens(_grayHider);
    TweenFade(_grayHider, isOn ? HiderAlpha : 0, HiderFadeSeconds);
}

void VoiceGame::SetupHole(const Node* target)
{
    // The animals face the middle of the view, so the hole leans that way, over their heads.
    _hole->SetPosition(target->Position());
    // Reads the local position, so the hole must already have been moved. At x -4 the angle is -30
    // degrees, at x 3 it is 30.
    _hole->SetAngle(Sign(_hole->LocalPosition().x) * HoleLeanDegrees);
}

} // namespace content::cow
