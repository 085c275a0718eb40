/*
 * Supplies the words in which a story is written: most methods build steps or scripts and return
 * them, and the effects come later, when the steps run. `Add` checks a finished passage, names its
 * open checkpoints and appends it to `Scenario`. Building therefore leaves notes behind:
 * `LevelStart` and `Checkpoint` record steps for `Add`, and `Task` holds a line until `TaskClip`
 * takes it. At run time `Cut` and the uncovering of a resumed view share the fade screen, and
 * `_resumedCoverStart` tells whether the latter is still under way.
 */
#include "minigame/story/game_scenario.h"

namespace minigame {
namespace {

// The depth is read at the call, usually while the story is being built, so a later change of the
// thing's z is not taken into account. A thing at z = -2 sent to (3, 4) gets (3, 4, -2).
Vec3 AtDepthOf(AnyNode thing, Vec2 point)
{
    return {point, thing->Position().z};
}

} // namespace

// Flattens its parts into one list, so scripts nested in braces end up as steps of the outer
// script, where `Add` can find their checkpoints and levels.
Script::Script(std::initializer_list<Script> parts)
{
    for (const Script& part : parts)
        _steps.insert(_steps.end(), part._steps.begin(), part._steps.end());
}

void StoryVocabulary::OnFirstFrame()
{
    // Must come first: the lines below read references that this call fills in.
    Stage().Validate();
    Initialize([screen = Stage().GameOverController] {
        if (screen)
            screen->ShowGameOverMenu();
    });
    // Multiplies the scale that the scene gave the finger: 2 with a `FingerScale` of 0.5 becomes
    // 1.
    if (Node* finger = Stage().Finger ? Stage().Finger->GetNode() : nullptr; finger && Defaults.FingerScale != 1)
        finger->SetLocalScale(finger->LocalScale() * Defaults.FingerScale);
}

void StoryVocabulary::OnResume()
{
    // A story that goes on from a checkpoint opens on its view as after a cut, not on the scene as it was built:
    // behind the cover while its steps set the view up, and then fading in, unless a cut of its own does that.
    if (!Stage().FadeScreen)
        return;
    Stage().FadeScreen->SetAlpha(1);
    _resumedCoverStart = Time::Now();
    // Called at once as well as from `OnFrame`, so that the cover is already over the camera
    // before the next frame.
    UncoverResumedView();
}

void StoryVocabulary::OnFrame()
{
    // If a cut starts during the base's frame, it clears `_resumedCoverStart`, and the test below
    // then leaves the cover to it.
    AbstractGameScenario::OnFrame();
    if (_resumedCoverStart)
        UncoverResumedView();
}

// Works out the cover's alpha from the time since the resume; `_resumedCoverStart` must be set, as
// both callers ensure. With a hold of 0.2 and `CutSeconds` of 0.5, after 0.45 seconds `fade` is
// 0.25 / 0.5 = 0.5 and alpha 0.5.
void StoryVocabulary::UncoverResumedView()
{
    Renderer* cover = Stage().FadeScreen;
    const float fade = std::max(Time::Now() - *_resumedCoverStart - ResumedViewHold, 0.0f) / Defaults.CutSeconds;
    // Repeated on each call because the steps that set up the view may move the camera.
    Place(cover, Stage().MainCamera->GetNode()->Position());
    cover->SetAlpha(std::clamp(1 - fade, 0.0f, 1.0f));
    if (fade >= 1)
        _resumedCoverStart.reset();
}

// Accepts a passage whose steps are already built. The checks come before the insertion, so a
// passage that throws adds nothing to `Scenario`.
void StoryVocabulary::Add(const Script& passage)
{
    const std::vector<Step>& steps = passage.Steps();
    for (auto step = steps.begin(); step != steps.end(); ++step) {
        const auto unnamed = std::ranges::find(_unnamedCheckpoints, *step);
        if (unnamed == _unnamedCheckpoints.end())
            continue;
        // Searches forward only, from the checkpoint on: a level that started earlier does not
        // count, and two checkpoints ahead of the same level get the same key.
        const auto level = std::find_if(step, steps.end(), [this](Step later) { return _levelStarts.contains(later); });
        if (level == steps.end())
            throw ContentError("a checkpoint that takes its level's name has no level after it in its passage");
        constexpr std::string_view preview = "_preview";
        // A copy, so cutting the suffix leaves the recorded level id as it was: "cat_preview"
        // gives the checkpoint the key "cat".
        std::string key = _levelStarts.at(*level);
        if (key.ends_with(preview))
            key.resize(key.size() - preview.size());
        (*unnamed)->SetKey(std::move(key));
        _unnamedCheckpoints.erase(unnamed);
    }
    // Only the passage's own list was searched. A checkpoint wrapped in `InTurn` or `Together` is
    // hidden inside their single step and ends up here, as does one that was made but left out of
    // the passage.
    if (!_unnamedCheckpoints.empty())
        throw ContentError("a checkpoint that takes its level's name is not in its passage's own list of steps");
    // A task and the game that takes it have to be built before the same `Add`; a task cannot wait
    // for a game in the next passage.
    if (_saidTask)
        throw ContentError(fmt::format("the task '{}' is said, but no game follows it", _saidTask->Id.Text()));
    Scenario.insert(Scenario.end(), passage.Steps().begin(), passage.Steps().end());
}

// Has no key yet. It is noted for `Add`, which names it after the first level start that follows
// it.
Step StoryVocabulary::Checkpoint()
{
    return _unnamedCheckpoints.emplace_back(Make<SkipScenario>(SkipScenarioData{}));
}

Step StoryVocabulary::Checkpoint(std::string key, bool isStart)
{
    return Make<SkipScenario>(SkipScenarioData{std::move(key), isStart});
}

Step StoryVocabulary::Wait(float seconds)
{
    return Make<WaitScenario>(WaitScenarioData{seconds});
}

// Packs the steps into a single one that plays them one after another, for instance as one of the
// parts of `Together`.
Step StoryVocabulary::InTurn(const Script& steps)
{
    SequenceScenarioData sequence;
    for (Step step : steps.Steps())
        sequence.Append(step);
    return Make<SequenceScenario>(std::move(sequence));
}

// Calls `step` right away, once for each character in the order of the list; an empty list gives
// an empty script.
Script StoryVocabulary::Each(const std::vector<SkeletonRenderer*>& who,
                             const std::function<Step(SkeletonRenderer*)>& step)
{
    std::vector<Step> steps;
    for (SkeletonRenderer* one : who)
        steps.push_back(step(one));
    return steps;
}

Step StoryVocabulary::Together(const Script& steps)
{
    SequenceScenarioData sequence;
    for (Step step : steps.Steps()) {
        // The first step has to open a group before others can join it: a, b, c become Append(a),
        // Join(b), Join(c).
        if (sequence.Groups().empty())
            sequence.Append(step);
        else
            sequence.Join(step);
    }
    return Make<SequenceScenario>(std::move(sequence));
}

Step StoryVocabulary::Do(Action action)
{
    return CustomScenario::Immediate(std::move(action));
}

// The action receives `next` and must call it, now or later, for the story to go on.
Step StoryVocabulary::Custom(std::function<void(Action next)> action)
{
    return Make<CustomScenario>(CustomScenarioData{std::move(action)});
}

Step StoryVocabulary::LevelStart(const std::string& id, LevelIdForm form)
{
    Step start = SendLevelStartedEventAsScenario(LevelId(id, form));
    // Remembers the step itself as the key, so that `Add` can recognise it in a passage and look
    // up the level's id.
    _levelStarts.emplace(start, LevelId(id, form));
    return start;
}

Script StoryVocabulary::Level(const std::string& id, const Script& steps)
{
    return {LevelStart(id), steps, LevelEnd(id)};
}

// The timer starts after the lead-in, so only the game is measured, whereas `TimedLevel` measures
// all its steps. The completion event comes before the timer is reset, because it is given that
// timer.
Script StoryVocabulary::GameLevel(const std::string& id, const Script& leadIn, Step game)
{
    return {LevelStart(id),
            leadIn,
            StartNewTimerPeriodAsScenario(),
            game,
            SendLevelCompletedEventAsScenario(LevelId(id), &LevelTimer()),
            StopAndResetTimerAsScenario()};
}

Script StoryVocabulary::TimedLevel(const std::string& id, const Script& steps)
{
    return {LevelStart(id), StartNewTimerPeriodAsScenario(), steps,
            SendLevelCompletedEventAsScenario(LevelId(id), &LevelTimer()), StopAndResetTimerAsScenario()};
}

// Says the line and keeps it for the next game built, which collects it through `TaskClip`. The
// order of building matters: in a braced list the entries are evaluated from left to right, so a
// task written before its game is noted in time.
Step StoryVocabulary::Task(const Line& line)
{
    if (_saidTask)
        throw ContentError(fmt::format("the task '{}' is said, but no game follows it", _saidTask->Id.Text()));
    _saidTask = line;
    return Voice(line);
}

// Takes the line given to the game, or else the one left by `Task`; having both is an error. With
// neither, `ClipOf` gets an empty line.
AudioClip* StoryVocabulary::TaskClip(const Line& given)
{
    // Either an id or a clip makes a line count as given.
    const bool isGiven = !given.Id.IsEmpty() || given.Clip;
    if (isGiven && _saidTask)
        throw ContentError(fmt::format("a game is given its task after '{}' was said for it", _saidTask->Id.Text()));
    const Line task = isGiven ? given : _saidTask.value_or(Line{});
    // Used up here, so that the next game does not inherit this task and `Add` does not report it.
    _saidTask.reset();
    return ClipOf(task);
}

float StoryVocabulary::SecondsOf(std::initializer_list<Line> lines)
{
    float seconds = 0;
    for (const Line& line : lines)
        seconds += LengthOf(ClipOf(line));
    return seconds;
}

// Returns the concrete step rather than a plain `Step`, because `StopSound` needs the very step
// that plays the sound.
PlaySoundScenario* StoryVocabulary::Voice(const Line& line, SoundOptions options)
{
    return Make<PlaySoundScenario>(
        PlaySoundScenarioData{.Clip = ClipOf(line),
                              .Source = options.Source ? options.Source : Stage().VoiceSource(),
                              .ParentComponent = this,
                              .WaitForEnd = options.WaitForEnd,
                              .IsLoop = options.Loop});
}

Step StoryVocabulary::StopSound(PlaySoundScenario* sound)
{
    return Make<PlaySoundScenario::KillSoundScenario>(sound);
}

// The first line uses the voice source and the others custom sources, all started together.
Step StoryVocabulary::Chorus(std::initializer_list<Line> lines)
{
    std::vector<Step> voices;
    for (const Line& line : lines) {
        if (voices.empty()) {
            voices.push_back(Voice(line));
            continue;
        }
        // The source is chosen when the step runs, not when it is built: which one is free is only
        // known then, and each voice asks for its own.
        voices.push_back(Custom([this, clip = ClipOf(line)](Action next) {
            Voice(clip, {.Source = Stage().CustomSoundSource()})->StartScenario(std::move(next));
        }));
    }
    return Together(voices);
}

Script StoryVocabulary::Looping(const Line& sound, const Script& passage, AudioSource* source)
{
    // Does not wait for the end: a loop has none, and the passage would never begin.
    PlaySoundScenario* loop = Voice(
        sound,
        {.Source = source ? source : Stage().EffectSource()->DefaultAudioSource(), .WaitForEnd = false, .Loop = true});
    return {loop, passage, StopSound(loop)};
}

// A null `tune` means a return to the default music.
Step StoryVocabulary::Music(AudioClip* tune, float fadeSeconds)
{
    return Make<BackgroundSoundScenario>(BackgroundSoundScenarioData{.BackgroundPlayer = Stage().BackgroundMusic(),
                                                                     .TransitionPeriod = fadeSeconds,
                                                                     .UseDefaultMusic = !tune,
                                                                     .CustomBackgroundMusic = tune});
}

Step StoryVocabulary::Ambience(EnvironmentSoundType type, float fadeSeconds)
{
    return Make<EnvironmentSoundScenario>(
        EnvironmentSoundScenarioData{.EnvironmentSoundsPlayer = Stage().Audio->EnvironmentSoundsPlayer(),
                                     .EnvironmentSoundType = type,
                                     .TransitionPeriod = fadeSeconds});
}

Step StoryVocabulary::Ambience(const Line& sound, float fadeSeconds, bool loop)
{
    return Make<EnvironmentSoundScenario>(
        EnvironmentSoundScenarioData{.EnvironmentSoundsPlayer = Stage().Audio->EnvironmentSoundsPlayer(),
                                     .CustomSound = ClipOf(sound),
                                     .TransitionPeriod = fadeSeconds,
                                     .Loop = loop});
}

Step StoryVocabulary::Talk(SkeletonRenderer* who, const Line& line, AnimationId talk, const TalkOptions& options)
{
    return Make<SkeletonAnimationTalkScenario>(SkeletonAnimationTalkScenarioData{
        .Character = who,
        .TalkAnimation = std::move(talk),
        .IdleAnimation = options.Idle.IsEmpty() ? Defaults.IdleAnimation : options.Idle,
        .Source = options.Source ? options.Source : Stage().VoiceSource(),
        .Clip = ClipOf(line),
        .ParentComponent = this,
        .WaitForEnd = options.WaitForEnd,
        .HoldPreviousAnimation = options.HoldPrevious});
}

Step StoryVocabulary::Animate(SkeletonRenderer* who, AnimationId animation, AnimateOptions options)
{
    return Make<SkeletonAnimationScenario>(
        SkeletonAnimationScenarioData{.SkeletonAnimation = who,
                                      .Animation = std::move(animation),
                                      .IsLoop = options.Loop,
                                      .WaitForEnd = options.WaitForEnd,
                                      .TrackIndex = options.Track,
                                      .TransitionAnimationName = std::move(options.Then),
                                      .ImmediateTransition = options.Immediate,
                                      .HoldPreviousAnimation = options.HoldPrevious});
}

Step StoryVocabulary::AnimateOnce(SkeletonRenderer* who, AnimationId animation, Name then)
{
    return Animate(who, std::move(animation), {.Loop = false, .WaitForEnd = true, .Then = std::move(then)});
}

// Options left out are taken from `Defaults` while the step is being built, so changing `Defaults`
// later affects only steps made after that. An empty `then` ends the walk in the default idle
// animation.
Step StoryVocabulary::WalkTo(SkeletonRenderer* who, Vec2 point, AnimationId walk, Name then, WalkOptions options)
{
    return Make<SkeletonMoveScenario>(
        SkeletonMoveScenarioData{.Target = who,
                                 .Point = AtDepthOf(who, point),
                                 .StartAnimation = std::move(walk),
                                 .EndAnimation = then.IsEmpty() ? Defaults.IdleAnimation : std::move(then),
                                 .Speed = options.Speed.value_or(Defaults.WalkSpeed),
                                 .NormalSpeed = options.NormalSpeed.value_or(Defaults.NormalWalkSpeed),
                                 .Duration = options.Time,
                                 .WaitForEnd = options.WaitForEnd,
                                 .HoldPreviousAnimation = options.HoldPrevious});
}

Step StoryVocabulary::ScaleSkeleton(SkeletonRenderer* who, float x, float y)
{
    return Make<SkeletonScaleScenario>(SkeletonScaleScenarioData{who, x, y});
}

Step StoryVocabulary::SortAt(SkeletonRenderer* who, int order, SortingLayer layer)
{
    return Make<SkeletonOrderInLayerScenario>(SkeletonOrderInLayerScenarioData{who, layer, order});
}

Step StoryVocabulary::LookAt(SkeletonRenderer* who, Vec2 point, GazeOptions options)
{
    return Gaze(who, {.TargetPoint = WithZ(point), .OverrideSpace = options.Space}, options);
}

// Always works in world space; `options.Space` counts only for the overload that takes a point.
Step StoryVocabulary::LookAt(SkeletonRenderer* who, AnyNode target, GazeOptions options)
{
    return Gaze(who, {.Target = target, .OverrideSpace = BoneOverrideSpace::World}, options);
}

Step StoryVocabulary::Gaze(SkeletonRenderer* who, ControlOverrideData gaze, const GazeOptions& options) const
{
    gaze.FadeInDuration = options.FadeIn.value_or(Defaults.GazeFadeSeconds);
    gaze.FadeOutDuration = options.FadeOut.value_or(Defaults.GazeFadeSeconds);
    gaze.FadeInEase = gaze.FadeOutEase = Ease::InOutSine;
    return Make<StartControlOverrideScenario>(StartControlOverrideScenarioData{who, options.With, gaze});
}

Step StoryVocabulary::LookAway(SkeletonRenderer* who, SkeletonControllerType with)
{
    return Make<HideControlOverrideScenario>(HideControlOverrideScenarioData{who, with});
}

Step StoryVocabulary::Move(AnyNode thing, Vec2 to, TweenOptions options)
{
    return Make<MoveObjectScenario>(
        MoveObjectScenarioData{thing, AtDepthOf(thing, to), options.Time, options.Ease, options.WaitForEnd});
}

Step StoryVocabulary::Throw(AnyNode thing, Vec2 to, float seconds, float curvature)
{
    return Make<ThrowObjectScenario>(ThrowObjectScenarioData{.Transform = thing,
                                                             .TargetPosition = AtDepthOf(thing, to),
                                                             .Duration = seconds,
                                                             .WaitForEnd = true,
                                                             .TrajectoryCurvature = curvature});
}

Step StoryVocabulary::MoveAlong(AnyNode thing, std::vector<Vec2> points, float seconds, TweenOptions options)
{
    return Make<PathMoveScenario>(PathMoveScenarioData{.Transform = thing,
                                                       .Points = std::move(points),
                                                       .Duration = seconds,
                                                       .Ease = options.Ease,
                                                       .WaitForEnd = options.WaitForEnd});
}

Step StoryVocabulary::Scale(AnyNode thing, float to, TweenOptions options)
{
    return Make<ScaleScenario>(ScaleScenarioData{thing, Vec3(to), options.Time, options.Ease, options.WaitForEnd});
}

Step StoryVocabulary::Fade(FadeTarget thing, float alpha, TweenOptions options)
{
    return Make<FadeScenario>(
        FadeScenarioData{std::move(thing), alpha, options.Time, options.Ease, options.WaitForEnd});
}

Step StoryVocabulary::Show(AnyNode thing, float afterSeconds)
{
    return Make<ShowObjectScenario>(
        ShowObjectScenarioData{.Object = thing, .Show = true, .Duration = afterSeconds, .WaitForEnd = true});
}

Step StoryVocabulary::Hide(AnyNode thing, float afterSeconds)
{
    return Make<ShowObjectScenario>(
        ShowObjectScenarioData{.Object = thing, .Show = false, .Duration = afterSeconds, .WaitForEnd = true});
}

Step StoryVocabulary::ZoomCamera(float size, TweenOptions options)
{
    return Make<ScaleCameraScenario>(
        ScaleCameraScenarioData{Stage().MainCamera, size, options.Time, options.Ease, options.WaitForEnd});
}

Step StoryVocabulary::FadeOut(CutOptions options)
{
    return FadeOut({}, options);
}

// Unless told otherwise it starts without delay and holds the story until the view is covered; for
// `FadeIn` both choices come from `Defaults`.
Step StoryVocabulary::FadeOut(Action setUp, CutOptions options)
{
    return Cut(1, std::move(setUp), options.Delay.value_or(0), options.Time.value_or(Defaults.CutSeconds),
               options.WaitForEnd.value_or(true));
}

Step StoryVocabulary::FadeIn(Action setUp, CutOptions options)
{
    return Cut(0, std::move(setUp), options.Delay.value_or(Defaults.FadeInDelay),
               options.Time.value_or(Defaults.CutSeconds), options.WaitForEnd.value_or(Defaults.WaitForFadeIn));
}

Step StoryVocabulary::FadeInAt(Vec2 camera, Action setUp, CutOptions options)
{
    const Action placeAll = [this, camera, setUp = std::move(setUp)] {
        // The camera moves before `setUp` runs, so `setUp` can rely on its new position; both
        // happen before `Cut` lays the cover over the camera.
        PlaceCamera(camera);
        if (setUp)
            setUp();
    };
    return FadeIn(placeAll, options);
}

// Its checkpoint has no key, so a level start must follow in the same passage. It ends covered,
// and the `before` steps of a view that comes next run behind that cover.
Script StoryVocabulary::View(Vec2 camera, const Script& before, Action setUp, const Script& passage)
{
    return {Checkpoint(), before, FadeInAt(camera, std::move(setUp)), passage, FadeOut()};
}

// Unlike `View` it names its checkpoint, marks it as a start and covers the screen itself, so it
// does not depend on a fade-out before it.
Script StoryVocabulary::Page(std::string checkpoint, const Script& before, Vec2 camera, Action setUp,
                             const Script& passage)
{
    return {Checkpoint(std::move(checkpoint), true), Cover(), before,
            FadeInAt(camera, std::move(setUp)),      passage, FadeOut()};
}

Script StoryVocabulary::CheckpointOnTheWayOut(std::string key, const Script& pose, Action setUp)
{
    // The page is in view when the story comes here; a story resumed here shows it too, as it fades out.
    return {Checkpoint(std::move(key)), pose, Do([this, setUp = std::move(setUp)] {
                setUp();
                // Without this the next `OnFrame` would go on with the resumed fade and overwrite
                // the alpha set below.
                _resumedCoverStart.reset();
                Stage().FadeScreen->SetAlpha(0);
            }),
            Wait(PageInViewBeforeItsEnd)};
}

// Covers again after the checkpoint, since a story resumed there has not run the fade-out in front
// of it. An empty key makes a checkpoint that takes its level's name.
Script StoryVocabulary::CutToCheckpoint(std::string key)
{
    return {FadeOut(), key.empty() ? Checkpoint() : Checkpoint(std::move(key)), Cover()};
}

Step StoryVocabulary::Cover()
{
    return Do([this] { Stage().FadeScreen->SetAlpha(1); });
}

// Fades the cover to `alpha`, 1 hiding the view and 0 showing it. `setUp` runs as soon as the step
// starts; `delay` holds back only the fade.
Step StoryVocabulary::Cut(float alpha, Action setUp, float delay, float seconds, bool waitForEnd)
{
    return Custom([=, this, setUp = std::move(setUp)](const Action& next) {
        _resumedCoverStart.reset(); // The story's own cut takes over.
        if (setUp)
            setUp();
        Renderer* cover = Stage().FadeScreen;
        // Comes after `setUp`, which may have moved the camera; placed earlier, the cover could
        // miss the view.
        Place(cover, Stage().MainCamera->GetNode()->Position());
        TweenFade(cover, alpha, seconds).SetDelay(delay).OnComplete(next);
        if (!waitForEnd)
            next();
    });
}

void StoryVocabulary::Place(AnyNode thing, Vec2 point, float scale)
{
    Place(thing, point);
    thing->SetLocalScale(scale);
}

// With null, or a node that is not in the list, all the pictures are switched off.
void StoryVocabulary::ShowOnly(const Node* shown, std::initializer_list<Node*> pictures)
{
    for (Node* picture : pictures)
        picture->SetActive(picture == shown);
}

// Sets no starting volume: for a rise from silence the source must already be at 0, as
// `FadeSoundOut` leaves it.
void StoryVocabulary::FadeSoundIn(AudioSource* source, float volume, float seconds)
{
    source->Play();
    TweenVolume(source, volume, seconds);
}

void StoryVocabulary::FadeSoundOut(AudioSource* source, float seconds)
{
    // Stops only once the fade is complete, since stopping at once would cut the sound off.
    TweenVolume(source, 0, seconds).OnComplete([source] { source->Stop(); });
}

} // namespace minigame
