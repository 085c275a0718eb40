#pragma once

#include "content/cast/fox.h"
#include "content/forest/fox/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/mini_game.h"
#include "scenario/steps/awaited_step.h"
#include "templates/follow_line/follow_line_game.h"

namespace content::fox {

using namespace minigame;

using enum AudioNames;
namespace {

constexpr float WalkSpeed = 3;
constexpr Vec3 FirstPathCamera{60, -0.5f, -10};
constexpr float CameraSeconds = 2;
constexpr float FoodFadeSeconds = 0.3f;
constexpr float NapSeconds = 3;
constexpr float LineDotSeconds = 0.1f;
constexpr float LineShownSeconds = 1;
/// As far from the path as the drawing takes a touch for one on it.
constexpr float PathReach = 3;

} // namespace

struct HoleGameData {
    SkeletonRenderer* Fox = nullptr;
    /// They greet her at the end of the last path.
    std::vector<SkeletonRenderer*> Puppys;
};

/// One path: the child traces it, and then the fox walks it.
struct HoleGameStep {
    /// Its dots are the fox's way.
    templates::LineHelper TargetLine;
    /// Set when the game starts.
    IGameScenario* FollowLineGame = nullptr;
    /// The path's task.
    Line Qest = AudioNames::KID_01;
    /// Said as the fox sets off; drawn when the game starts.
    Name Praise;

    RECORD_FIELDS(TargetLine, Qest)
};

/// The child draws the fox's way three times, and she walks it: to her food, to her bed, and home to her puppies.
/// A tap on her while the child draws makes her sniff; a touch away from the path counts as a wrong one.
class HoleGame : public SteppedMiniGame<HoleGameData, HoleGameStep*> {
public:
    void CheckFields() const override
    {
        if (_gameSteps.size() < Paths)
            throw std::invalid_argument("the fox walks three paths");
    }

private:
    static constexpr size_t Paths = 3;

    void OnInitialize() override
    {
        if (!Data.Fox || Data.Puppys.size() < 2 || !dynamic_cast<VoiceLines*>(AudioList))
            throw std::invalid_argument("the hole game needs the fox, two puppies and the episode's lines");
        for (HoleGameStep& step : _gameSteps)
            step.TargetLine.Initialize();
        BaseInput.OnClick.Add(this, &HoleGame::BaseInput_OnClick);
        BaseInput.OnFingerDown.Add(this, &HoleGame::BaseInput_OnFingerDown);
        // The drawing's own finger shows the way again after every idle while, not only after the first.
        minigame::TimeHelpInvoker& drawingIdle = _followLineGame->TimeHelp();
        drawingIdle.OnInvoke.Add(this, [&drawingIdle](float) { drawingIdle.Reset(); });

        // Touches away from the path count here; the drawing counts its own misses for its finger.
        NameHint("WrongSound", [this] { PlayActionSound(ActionSound::WrongAction, true); });
        NameHint("TryAgain", [this] { AudioList->PlayIncorrectAudio(VoiceSource()); });
        TimeHelpInvoker.OnReset.Add(this, [this] {
            if (HoleGameStep* step = CurrentStep())
                step->TargetLine.Hide(true);
        });
    }

    void OnStartScenario() override
    {
        InitializeSteps();
        InitializeStep();
    }

    void InitializeSteps() override
    {
        GameSteps.clear();
        for (HoleGameStep& step : _gameSteps) {
            step.FollowLineGame = _followLineGame->Initialize({*CommonData, &step.TargetLine});
            step.Praise = dynamic_cast<VoiceLines&>(*AudioList).GetCorrectKey();
            GameSteps.push_back(&step);
        }
    }

    void InitializeStep() override
    {
        ShowLine();
        StartRoutine(PlayPath(CurrentStep(), GameSteps.size() == _gameSteps.size()));
    }

    void ToNextStep() override { AdvanceSteps(); }

    // The scene's ladder of wrong touches shows the line, and at last says the task and starts again.
    void FingerHelp() override { ShowLine(); }
    void TaskHelp() override
    {
        if (const HoleGameStep* step = CurrentStep())
            Say(step->Qest);
    }

    void ShowLine()
    {
        HoleGameStep* step = CurrentStep();
        if (!step)
            return;
        step->TargetLine.Show(LineDotSeconds);
        Delay(this, LineShownSeconds, [step] { step->TargetLine.Hide(true); }).Unscaled();
    }

    void BaseInput_OnClick(const FingerHit& hit)
    {
        SkeletonRenderer* fox = Data.Fox;
        if (hit.Hit3D.GetNode() != fox->GetNode() || fox->CurrentAnimation() == NameOf(AnimationFox::Sniff))
            return;
        PlayAnimationOnce(fox, AnimationFox::Sniff, NameOf(AnimationFox::Idle));
    }

    /// A touch that starts away from the path is a wrong one.
    void BaseInput_OnFingerDown(const FingerHit& hit)
    {
        const HoleGameStep* step = CurrentStep();
        if (!step || hit.Hit3D.GetNode() == Data.Fox->GetNode())
            return;
        const std::vector<Vec3>& path = step->TargetLine.WayPoints();
        const auto isNear = [at = hit.Point()](const Vec3& dot) { return glm::distance(Vec2(dot), at) <= PathReach; };
        if (std::ranges::none_of(path, isNear))
            MisTapHelpInvoker.MisTap();
    }

    Routine PlayPath(HoleGameStep* step, bool isFirst)
    {
        IGameScenario* tracing = step->FollowLineGame;
        // The walk before does not count as idle time of the drawing.
        _followLineGame->TimeHelp().Reset();
        MisTapHelpInvoker.Reset();
        co_await Perform(tracing);

        BaseInput.IsLock = true;
        Line praise;
        praise.Id = step->Praise;
        Say(praise);
        if (isFirst)
            MoveCamera(FirstPathCamera, CameraSeconds, Ease::Linear);
        const std::vector<Vec3>& way = step->TargetLine.WayPoints();
        for (size_t i = 0; i < way.size(); ++i)
            co_await Walking(Data.Fox, way[i], AnimationFox::Walk,
                             NameOf(i + 1 < way.size() ? AnimationFox::Walk : AnimationFox::Idle), WalkSpeed);
        const auto path = static_cast<size_t>(step - _gameSteps.data());
        if (path < Paths)
            co_await Ending(path);
        BaseInput.IsLock = false;
        ToNextStep();
    }

    Routine Ending(size_t path)
    {
        SkeletonRenderer* fox = Data.Fox;
        switch (path) {
        case 0:
            for (SpriteRenderer* food : _foodRenderers)
                TweenFade(food, 0, FoodFadeSeconds);
            co_await PerformAnimation(fox, AnimationFox::Eat);
            LoopAnimation(fox, AnimationFox::Idle);
            fox->SetSkeletonScaleX(-fox->SkeletonScale().x);
            Say(MOM_09);
            break;
        case 1:
            PlayAnimationOnce(fox, AnimationFox::Sleep);
            co_await Seconds(NapSeconds);
            LoopAnimation(fox, AnimationFox::Idle);
            Say(MOM_10);
            break;
        default: {
            // The ending waits for the longest of the three.
            RoutineHandle mother = StartRoutine(Rejoice(fox, AnimationFox::Happy, 2, NameOf(AnimationFox::Idle)));
            RoutineHandle first =
                StartRoutine(Rejoice(Data.Puppys[0], AnimationFoxpuppy::Jump, 1, NameOf(AnimationFoxpuppy::Idle)));
            RoutineHandle second =
                StartRoutine(Rejoice(Data.Puppys[1], AnimationFoxpuppy::Jump, 1, NameOf(AnimationFoxpuppy::Idle)));
            co_await mother;
            co_await first;
            co_await second;
            LoopAnimation(fox, AnimationFox::Idle);
        }
        }
    }

    Routine Rejoice(SkeletonRenderer* who, AnimationId animation, int times, Name then)
    {
        for (int i = 0; i < times; ++i)
            co_await PerformAnimation(who, animation);
        LoopAnimation(who, {then});
    }

    std::vector<HoleGameStep> _gameSteps;
    templates::FollowLineGame* _followLineGame = nullptr;
    /// At the end of the first path.
    std::vector<SpriteRenderer*> _foodRenderers;

    FIELDS(SteppedMiniGame, _gameSteps, Required(_followLineGame), _foodRenderers)
};

REGISTER_TYPE(HoleGame);

} // namespace content::fox
