#pragma once

#include "minigame/story/base_context.h"
#include "scenario/abstract_game_scenario.h"
#include "scenario/audio/audio_list.h"
#include "scenario/steps/object_steps.h"
#include "scenario/steps/skeleton_steps.h"
#include "scenario/steps/sound_steps.h"

namespace minigame {

using Step = IGameScenario*;

/// A step or several. Lists of these are flattened, so a word of the vocabulary may stand for more than one step.
class Script {
public:
    Script() = default;
    Script(IGameScenario* step) : _steps{step} {}
    Script(std::vector<Step> steps) : _steps(std::move(steps)) {}
    Script(std::initializer_list<Script> parts);

    const std::vector<Step>& Steps() const { return _steps; }

private:
    std::vector<Step> _steps;
};

/// Whether a level's id takes the episode's prefix, or is sent as it stands.
enum class LevelIdForm { Prefixed, AsGiven };

/// What an episode's steps do unless one of them says otherwise.
struct StoryDefaults {
    /// The beginning of every level id of the episode, such as "t1_c1_a1_".
    std::string LevelPrefix;
    float WalkSpeed = 4;
    float NormalWalkSpeed = 3;
    float CutSeconds = 1;
    /// How long the covered view waits before it clears.
    float FadeInDelay = 0;
    /// Whether the story goes on only when the new view is fully there.
    bool WaitForFadeIn = true;
    float GazeFadeSeconds = 0.3f;
    Name IdleAnimation = "Idle";
    /// The hint finger's size in this episode, against the frame's.
    float FingerScale = 1;
};

struct SoundOptions {
    /// The voice's source unless given.
    AudioSource* Source = nullptr;
    bool WaitForEnd = true;
    bool Loop = false;
};

struct TalkOptions {
    Name Idle;
    AudioSource* Source = nullptr;
    bool WaitForEnd = true;
    bool HoldPrevious = false;
};

struct AnimateOptions {
    bool Loop = true;
    bool WaitForEnd = false;
    int Track = 0;
    Name Then;
    bool Immediate = false;
    bool HoldPrevious = false;
};

struct WalkOptions {
    std::optional<float> Speed;
    std::optional<float> NormalSpeed;
    /// In place of the speeds; measured from where the character stands when the story is built.
    std::optional<float> Time;
    bool WaitForEnd = true;
    bool HoldPrevious = false;
};

struct TweenOptions {
    /// For a move, 0 takes the time from the distance.
    float Time = 0;
    engine::Ease Ease = engine::Ease::Linear;
    bool WaitForEnd = true;
};

struct CutOptions {
    std::optional<float> Time;
    /// Before the fade begins, after the set-up.
    std::optional<float> Delay;
    std::optional<bool> WaitForEnd;
};

struct GazeOptions {
    SkeletonControllerType With = SkeletonControllerType::Eyes;
    /// For a point; a node is always followed in the world.
    BoneOverrideSpace Space = BoneOverrideSpace::Local;
    std::optional<float> FadeIn;
    std::optional<float> FadeOut;
};

/// The words in which stories are written. Each builds ordinary steps, and waits for its end unless it says otherwise.
class StoryVocabulary : public AbstractGameScenario {
public:
    /// How long a resumed story stays covered, for its steps to set up the view, unless a cut of its own comes first.
    static constexpr float ResumedViewHold = 0.5f;
    /// How long a page resumed at its last checkpoint is in view before it fades out.
    static constexpr float PageInViewBeforeItsEnd = 0.1f;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnResume() override;
    virtual BaseContext& Stage() = 0;
    virtual VoiceLines& Lines() = 0;

    /// Appends a passage to the story.
    void Add(const Script& passage);

    // Flow
    /// A checkpoint named as the next level of its passage, less "_preview" at its end.
    Step Checkpoint();
    /// A checkpoint with a name of its own, as it stands.
    static Step Checkpoint(std::string key, bool isStart = false);
    static Step Wait(float seconds);
    static Step InTurn(const Script& steps);
    static Step Together(const Script& steps);
    /// One step for each of them, in their order.
    static Script Each(const std::vector<SkeletonRenderer*>& who, const std::function<Step(SkeletonRenderer*)>& step);
    /// Does something, such as setting up a view, and goes on at once.
    static Step Do(Action action);
    static Step Custom(std::function<void(Action next)> action);

    // Levels. Their ids are given without the episode's prefix, unless `AsGiven` says that one is sent as it stands.
    Step LevelStart(const std::string& id, LevelIdForm form = LevelIdForm::Prefixed);
    Step LevelEnd(const std::string& id, LevelIdForm form = LevelIdForm::Prefixed)
    {
        return SendLevelCompletedEventAsScenario(LevelId(id, form));
    }
    /// A stretch of story between its two level events.
    Script Level(const std::string& id, const Script& steps);
    /// A mini-game between its level events, timed. What leads in to it comes after the first event, untimed.
    Script GameLevel(const std::string& id, Step game) { return GameLevel(id, std::vector<Step>{}, game); }
    Script GameLevel(const std::string& id, const Script& leadIn, Step game);
    /// Several games and what comes between them, as one level timed from its start to its end.
    Script TimedLevel(const std::string& id, const Script& steps);

    /// Says the line that states the next game's task: the game repeats it as a hint.
    Step Task(const Line& line);
    /// A mini-game as a step, with the episode's lines. Its task is the line of the `Task` before it, or the one given
    /// here, which is not said first.
    template <class Game>
    Step Play(Game* game, typename Game::GameData data = {}, const Line& task = {})
    {
        return game->Initialize(std::move(data), Stage().GetMiniGameData(), &Lines(), TaskClip(task));
    }
    /// A mini-game as a step, without the episode's lines: one that says only what its record and scene give it.
    template <class Game>
    static Step Start(Game* game, const typename Game::GameData& data)
    {
        return game->Initialize(data);
    }

    // Sound
    AudioClip* ClipOf(const Line& line) { return Lines().ClipOf(line); }
    float SecondsOf(std::initializer_list<Line> lines);
    PlaySoundScenario* Voice(const Line& line, SoundOptions options = {});
    static Step StopSound(PlaySoundScenario* sound);
    /// Lines said at once: the first on the voice's source, each of the others on a custom source that is free when it
    /// starts (while the story is built all are free, and would be one). It ends when all have.
    Step Chorus(std::initializer_list<Line> lines);
    /// Plays a sound over and over, on the effects' source unless given, for as long as the passage lasts.
    Script Looping(const Line& sound, const Script& passage, AudioSource* source = nullptr);
    // These three go on at once. Music without a clip is the scene's own.
    Step Music(AudioClip* tune = nullptr, float fadeSeconds = 2);
    Step Ambience(EnvironmentSoundType type, float fadeSeconds = 0);
    Step Ambience(const Line& sound, float fadeSeconds = 0, bool loop = true);

    // Characters
    Step Talk(SkeletonRenderer* who, const Line& line, AnimationId talk, const TalkOptions& options = {});
    /// Loops it and goes on at once.
    static Step Animate(SkeletonRenderer* who, AnimationId animation, AnimateOptions options = {});
    static Step AnimateOnce(SkeletonRenderer* who, AnimationId animation, Name then = {});
    Step WalkTo(SkeletonRenderer* who, Vec2 point, AnimationId walk, Name then = {}, WalkOptions options = {});
    static Step ScaleSkeleton(SkeletonRenderer* who, float x, float y = 1);
    static Step FaceLeft(SkeletonRenderer* who) { return ScaleSkeleton(who, 1); }
    static Step FaceRight(SkeletonRenderer* who) { return ScaleSkeleton(who, -1); }
    static Step SortAt(SkeletonRenderer* who, int order, SortingLayer layer = SortingLayer::Game);
    Step LookAt(SkeletonRenderer* who, Vec2 point, GazeOptions options = {});
    Step LookAt(SkeletonRenderer* who, AnyNode target, GazeOptions options = {});
    static Step LookAway(SkeletonRenderer* who, SkeletonControllerType with = SkeletonControllerType::Eyes);

    // Things and the camera. Depth stays as it is.
    static Step Move(AnyNode thing, Vec2 to, TweenOptions options = {});
    static Step Throw(AnyNode thing, Vec2 to, float seconds, float curvature = 0.1f);
    /// Along a smooth curve through the points, ending at the last.
    static Step MoveAlong(AnyNode thing, std::vector<Vec2> points, float seconds, TweenOptions options = {});
    static Step Scale(AnyNode thing, float to, TweenOptions options);
    static Step Fade(FadeTarget thing, float alpha, TweenOptions options);
    static Step Show(AnyNode thing, float afterSeconds = 0);
    static Step Hide(AnyNode thing, float afterSeconds = 0);
    Step MoveCamera(Vec2 to, TweenOptions options) { return Move(Stage().MainCamera, to, options); }
    Step ZoomCamera(float size, TweenOptions options);

    // Cuts. The set-up happens while the view is covered.
    Step FadeOut(CutOptions options = {});
    /// Does something, such as stopping what follows the camera, as the cut begins.
    Step FadeOut(Action setUp, CutOptions options = {});
    Step FadeIn(Action setUp = {}, CutOptions options = {});
    Step FadeInAt(Vec2 camera, Action setUp = {}, CutOptions options = {});
    /// A view of its own: a checkpoint named as the level in it, the cut to the camera's place (with the set-up done
    /// while the view is covered), the passage, and the fade out.
    Script View(Vec2 camera, Action setUp, const Script& passage)
    {
        return View(camera, {}, std::move(setUp), passage);
    }
    Script View(Vec2 camera, const Script& passage) { return View(camera, {}, {}, passage); }
    /// The same with what must be so before the view shows, such as the pose that a character is found in: it comes
    /// between the checkpoint and the cut, so that a story resumed there does it too.
    Script View(Vec2 camera, const Script& before, Action setUp, const Script& passage);
    /// A page of a story without games: a checkpoint of that name that the story may start from (covered), what must be
    /// so before the view shows, the cut to the camera's place (with the set-up done while covered), the passage, and
    /// the fade out.
    Script Page(std::string checkpoint, const Script& before, Vec2 camera, Action setUp, const Script& passage);
    /// A checkpoint at the end of a page, named as the page that follows: a story resumed there is first set up as
    /// this page stands, and so fades out of the same view as one that came there.
    Script CheckpointOnTheWayOut(std::string key, Action setUp)
    {
        return CheckpointOnTheWayOut(std::move(key), {}, setUp);
    }
    /// The same with the steps that put things as they stand, such as the pose that a character is in, done first.
    Script CheckpointOnTheWayOut(std::string key, const Script& pose, Action setUp);
    /// Covers the view and marks a checkpoint named as the next level: a story resumed there starts covered too.
    Script CutToCheckpoint(std::string key = {});
    /// Covers the view at once.
    Step Cover();

    // Not steps: for use inside a set-up.
    void PlaceCamera(Vec2 point) { Place(Stage().MainCamera, point); }
    static void Place(AnyNode thing, Vec2 point) { thing->SetPosition(point); }
    static void Place(AnyNode thing, Vec2 point, float scale);
    /// Of a story's pictures that share a view, shows `shown` and hides the others.
    static void ShowOnly(const Node* shown, std::initializer_list<Node*> pictures);
    /// Starts a sound of the scene, such as the wind or the sea, and brings it up to that volume.
    static void FadeSoundIn(AudioSource* source, float volume, float seconds = 1);
    /// Takes it down to silence, and then stops it.
    static void FadeSoundOut(AudioSource* source, float seconds = 1);

    StoryDefaults Defaults;

private:
    std::string LevelId(const std::string& id, LevelIdForm form = LevelIdForm::Prefixed) const
    {
        return form == LevelIdForm::AsGiven ? id : Defaults.LevelPrefix + id;
    }
    AudioClip* TaskClip(const Line& given);
    Step Cut(float alpha, Action setUp, float delay, float seconds, bool waitForEnd);
    void UncoverResumedView();

    /// While a resumed story's first view is covered: when that began.
    std::optional<float> _resumedCoverStart;
    Step Gaze(SkeletonRenderer* who, ControlOverrideData gaze, const GazeOptions& options) const;

    /// The checkpoints that the next level of their passage names, and the first step of each level with its id.
    std::vector<SkipScenario*> _unnamedCheckpoints;
    std::unordered_map<Step, std::string> _levelStarts;
    /// The line of a `Task` that no game has taken yet.
    std::optional<Line> _saidTask;
};

/// An episode's story. `TContext` derives from `BaseContext` and has the episode's lines as `GameAudio`; the scene
/// gives its fields as if they were the story's own.
template <class TContext>
class GameScenario : public StoryVocabulary {
public:
    TContext Context;

    void VisitFields(FieldVisitor& visitor) override
    {
        StoryVocabulary::VisitFields(visitor);
        Context.VisitFields(visitor);
    }

private:
    BaseContext& Stage() final { return Context; }
    VoiceLines& Lines() final { return Context.GameAudio; }
};

} // namespace minigame
