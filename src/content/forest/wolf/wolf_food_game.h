#pragma once

#include "content/cast/wolf.h"
#include "content/forest/wolf/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "foundation/scene/object_pool.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/tap_reactions.h"
#include "templates/guide_line/line_helper.h"
#include "toolkit/button_behaviours.h"
#include <numbers>

namespace content::wolf {

using namespace minigame;

namespace {

constexpr Color Clear{1, 1, 1, 0};
constexpr Color Opaque{1, 1, 1, 1};

} // namespace

/// One turn: which cub is to be fed, and its request, which the game repeats as a hint.
struct WolfFoodGameData {
    SkeletonRenderer* Wolfing = nullptr;
    IGameScenario* Quest = nullptr;
};

/// Dots for an arc, copies of the scene's one, which stays hidden; a dot that is not in use is put away.
class LinePartPool final : public templates::ILinePartFactory {
public:
    void SetOrigin(SpriteRenderer* part)
    {
        part->GetNode()->SetActive(false);
        _pool.emplace(part);
        _pool->Root = part->GetNode()->Parent();
    }

    SpriteRenderer* GetPart(int type) override
    {
        if (_inUse.empty())
            _inUse.push_back(Take());
        return _inUse.front();
    }

    const std::vector<SpriteRenderer*>& GetParts(int type, int partsCount) override
    {
        const auto count = static_cast<size_t>(std::max(partsCount, 0));
        while (_inUse.size() < count)
            _inUse.push_back(Take());
        while (_inUse.size() > count) {
            _pool->Release(_inUse.front());
            _inUse.erase(_inUse.begin());
        }
        return _inUse;
    }

    /// Every dot in use goes back.
    void ReturnAll()
    {
        for (SpriteRenderer* part : std::exchange(_inUse, {}))
            _pool->Release(part);
    }

private:
    SpriteRenderer* Take()
    {
        SpriteRenderer* part = _pool->Get();
        part->GetNode()->SetActive(true);
        part->SetColor(Opaque);
        return part;
    }

    std::optional<foundation::ObjectPool<SpriteRenderer>> _pool;
    std::vector<SpriteRenderer*> _inUse;
};

/// The child pulls back from the food like a slingshot: a dotted arc shows where the bone would land, the cub that
/// was asked for stands up when the arc reaches it, and letting go then throws the bone to it.
class WolfFoodGame : public SteppedMiniGame<WolfFoodGameData, WolfFoodGameData, HintedGame>,
                     public templates::ILineFormProvider {
public:
    Vec2 Evaluate(float value) const override
    {
        const Vec2 food = _food->Position();
        return {food.x + _dist * value, food.y + std::sin(value * std::numbers::pi_v<float>) * ArcHeight};
    }

private:
    static constexpr float ShortestArc = 7;
    static constexpr float LongestArc = 17;
    static constexpr float ArcPerUnitPulled = 4;
    static constexpr float ArcHeight = 4;
    static constexpr float AimTolerance = 1.5f;
    /// Along the arc, in world units of x.
    static constexpr float ArcSampleStep = 0.2f;
    static constexpr float FlightSeconds = 1;

    void OnCreate() override
    {
        _linePartPool.SetOrigin(_linePart);
        BaseInput.OnDrag.Add(this, &WolfFoodGame::OnDrag);
        BaseInput.OnFingerUp.Add(this, &WolfFoodGame::OnFingerUp);
        BaseInput.OnFingerDown.Add(this, &WolfFoodGame::OnFingerDown);
        SteppedMiniGame::OnCreate();
        TimeHelpInvoker.OnReset.Add(this, [this] { _sequence.Kill(); });
    }

    /// Beside the usual hints of the scene's ladders: the wrong sound, and the cub's sadness while nobody pulls.
    void OnInitializeHelpers() override
    {
        NameHint("WrongSound", [this] { PlayActionSound(ActionSound::WrongAction); });
        NameHint("Sad", [this] { WolfSad(); });
    }

    void OnInitialize() override
    {
        if (!Data.Wolfing || !Data.Quest)
            throw std::invalid_argument("a turn of the food game needs its cub and the cub's request");
        GameSteps.push_back(Data);
    }

    /// The turn leaves the queue as it begins, so that the next start plays the next turn however this one ends.
    void OnStartScenario() override
    {
        Data = CurrentStep();
        ToNextStep();
    }

    void GameOver() override
    {
        // The story may end a turn before its throw: the request stops all the same.
        if (!HasEnded())
            StopAsking();
        SteppedMiniGame::GameOver();
    }

    /// The bone flies to the cub, and the turn is over when it lands.
    void Throw()
    {
        // A turn is thrown once: neither a second release nor a pause and resume during the flight throws again.
        if (HasEnded())
            return;
        EndPlay();
        StopAsking();
        if (AudioSource* voice = VoiceSource())
            voice->Stop();

        _bone->GetNode()->SetPosition(_food->Position());
        _bone->SetColor(Opaque);
        const std::vector<Vec3> path = FlightPath();
        // Without an arc to fly along, the turn ends without the flight.
        if (path.empty())
            return FinishTurn();
        TweenPath(_bone, path, FlightSeconds).SetEase(Ease::Linear).OnComplete([this] { FinishTurn(); });
    }

    void InitializeSteps() override {}
    void InitializeStep() override {}
    void ToNextStep() override
    {
        if (!GameSteps.empty())
            GameSteps.pop_front();
    }

    void OnFrame() override
    {
        TimeHelpInvoker.Update();
        BaseInput.Update();
    }

    void OnFingerDown(const FingerHit& hit)
    {
        TimeHelpInvoker.Reset();
        if (auto* clicked = hit.Get<IClickedObject>(); clicked && hit.Hit3D) {
            clicked->OnClick(this, AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent());
            return;
        }
        if (hit.Hit2D.GetNode() != _food)
            return MisTapHelpInvoker.MisTap();
        _boneClick.OnClick(_food);
        MisTapHelpInvoker.Reset();
    }

    void OnDrag(const FingerHit& hit)
    {
        if (hit.Point().x > _food->Position().x)
            return;
        TimeHelpInvoker.Reset();
        MisTapHelpInvoker.Reset();
        LayOutArc(hit.Point().x);
        Aim();
    }

    void OnFingerUp(const FingerHit& hit)
    {
        _linePartPool.ReturnAll();
        if (Data.Wolfing->CurrentAnimation() == NameOf(AnimationWolfing::Stand))
            return Throw();
        if (hit.Point().x >= _food->Position().x)
            return;
        Misthrow();
    }

    /// The arc for a finger at that x.
    void LayOutArc(float fingerX)
    {
        _dist = std::clamp((_food->Position().x - fingerX) * ArcPerUnitPulled + ShortestArc, ShortestArc, LongestArc);
        _lineHelper.Initialize(_linePartPool, *this, 1 / _dist);
    }

    /// The cub stands up while the arc reaches it, and letting go then throws.
    void Aim() const
    {
        SkeletonRenderer* cub = Data.Wolfing;
        const bool reaches = Reaches();
        const bool stands = cub->CurrentAnimation() == NameOf(AnimationWolfing::Stand);
        if (reaches && !stands)
            LoopAnimation(cub, AnimationWolfing::Stand);
        else if (!reaches && stands)
            LoopAnimation(cub, AnimationWolfing::Idle);
    }

    /// Whether the arc as drawn reaches the cub: it comes down on the grass before it, or passes over its picture.
    bool Reaches() const
    {
        const Node& cub = *Data.Wolfing->GetNode();
        if (std::abs(cub.Position().x - _food->Position().x - _dist) < AimTolerance)
            return true;
        return FirstOnCub().has_value();
    }

    /// Of the arc laid out, the share of the way at which it first meets the cub's picture, looked at closer than the
    /// dots stand, for the bone flies the whole curve.
    std::optional<float> FirstOnCub() const
    {
        const Node& cub = *Data.Wolfing->GetNode();
        const int samples = static_cast<int>(std::ceil(_dist / ArcSampleStep));
        for (int i = 1; i <= samples; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(samples);
            if (IsOnPicture(cub, Evaluate(share)))
                return share;
        }
        return std::nullopt;
    }

    void Misthrow()
    {
        _bone->GetNode()->SetPosition(_food->Position());
        _bone->SetColor(Opaque);
        // Counted over the whole episode, by the scene's ladder of wrong answers.
        WrongAnswer();
        PlayAnimationOnce(Data.Wolfing, AnimationWolfing::Sad, NameOf(AnimationWolfing::Idle));
        constexpr size_t shortestFlight = 4;
        if (const std::vector<Vec3> path = FlightPath(); path.size() > shortestFlight) {
            SpriteRenderer* bone = _bone;
            TweenPath(bone, path, FlightSeconds).SetEase(Ease::Linear).OnComplete([bone] { bone->SetColor(Clear); });
        }
    }

    /// The arc's dots above the cub, in order, up to where the arc meets the cub's picture, where the bone comes down.
    std::vector<Vec3> FlightPath() const
    {
        const float cubY = Data.Wolfing->GetNode()->Position().y;
        const std::optional<float> onCub = FirstOnCub();
        std::vector<Vec3> path;
        for (const Vec3& point : _lineHelper.WayPoints()) {
            if (onCub && point.x > _food->Position().x + *onCub * _dist) {
                path.push_back(WithZ(Evaluate(*onCub)));
                break;
            }
            if (point.y > cubY)
                path.push_back(point);
        }
        return path;
    }

    void FinishTurn()
    {
        _bone->SetColor(Clear);
        GameOver();
    }

    void StopAsking()
    {
        _sequence.Kill();
        _startRepeatQuest = false;
        // The cub's request stops here, so that its closing idle cannot replace the eating that follows.
        Data.Quest->TerminateScenario();
    }

    /// The food swells, to be pulled.
    void PulseHelp() override { engine::PunchScale(_food, Vec3(1), 0.3f, {.Vibrato = 3, .Elasticity = 1}); }
    void TaskHelp() override { RepeatQuest(); }

    void RepeatQuest()
    {
        if (std::exchange(_startRepeatQuest, true))
            return;
        Data.Quest->StartScenario([this] { _startRepeatQuest = false; });
        MisTapHelpInvoker.Reset();
    }

    void WolfSad() const { PlayAnimationOnce(Data.Wolfing, AnimationWolfing::Sad, NameOf(AnimationWolfing::Idle)); }

    void FingerHelp() override
    {
        _sequence.Kill();
        Finger* finger = CommonData->Finger;
        const Vec3 food = _food->Position();
        finger->InitInPoint(food);
        const Vec3 pulled = food + Vec3(-2, -1, 0);
        _sequence = Sequence(this)
                        .Append(TweenMove(finger, pulled, 1)
                                    .OnStart([finger] { finger->TapAnimation(); })
                                    .OnUpdate([this, finger] { LayOutArc(finger->GetNode()->Position().x); })
                                    .OnComplete([this, finger] {
                                        _linePartPool.ReturnAll();
                                        finger->UnTapAnimation();
                                    }))
                        .Append(TweenMove(finger, food, 0.3f).SetDelay(1));
        _sequence.SetLoops(Endless).OnKill([finger] { finger->Hide(); });
    }

    SpriteRenderer* _linePart = nullptr;
    SpriteRenderer* _bone = nullptr;
    Node* _food = nullptr;

    LinePartPool _linePartPool;
    templates::LineHelper _lineHelper;
    toolkit::ButtonClickBehaviour _boneClick;
    float _dist = ShortestArc;
    bool _startRepeatQuest = false;
    Sequence _sequence;

    FIELDS(SteppedMiniGame, Required(_linePart), Required(_bone), Required(_food))
};

REGISTER_TYPE(WolfFoodGame);

} // namespace content::wolf
