#pragma once

#include "content/cast/whale_listener.h"
#include "content/holidays/thanksgiving/audio_names.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "templates/running/running_game_with_parallax.h"

namespace content::thanksgiving {

using namespace minigame;

/// The masks' ranges move with the renderers, an end at a time so that a range never turns over.
inline void ShiftMasks(const std::vector<SpriteMask*>& masks, int delta)
{
    for (SpriteMask* mask : masks)
        mask->ShiftRange(delta);
}

/// The ship that the child steers from lane to lane.
class BoatRunner : public templates::RunningObject {
public:
    void SetSortingOrder(int orderToSet) override
    {
        ChangeSortingOrder(orderToSet + SortingOrderOffset - _mainRenderer->SortingOrder());
    }

    void ChangeSortingOrder(int changedDelta) override
    {
        toolkit::ShiftSortingOrders(_renderers, changedDelta);
        ShiftMasks(_spriteMasks, changedDelta);
    }

private:
    Renderer* _mainRenderer = nullptr;
    std::vector<Renderer*> _renderers;
    std::vector<SpriteMask*> _spriteMasks;

    FIELDS(RunningObject, Required(_mainRenderer), Required(_renderers), _spriteMasks)
};

/// A whale that surfaces in the ship's way, blows its fountain when it is in the way, and splashes while it is out.
class WhaleRunningObstacle : public templates::RunningSpineObstacle {
public:
    void ResetPoolItem() override
    {
        for (ParticleSystem* bubbles : _bubbles)
            bubbles->Stop();
        RunningSpineObstacle::ResetPoolItem();
        _eventListener->SetEnabled(false);
    }

    void Tap() override
    {
        RunningSpineObstacle::Tap();
        _fountainParticle->Play();
    }

    void SetSortingOrder(int orderToSet) override
    {
        const int delta = orderToSet - MainRenderer()->SortingOrder();
        toolkit::ShiftSortingOrders(Renderers(), delta);
        ShiftMasks(_spriteMasks, delta);
    }

    void PrepareObstacle() override
    {
        for (ParticleSystem* bubbles : _bubbles) {
            bubbles->Play();
            bubbles->Emit(20);
        }
        RunningSpineObstacle::PrepareObstacle();
        _eventListener->SetEnabled(true);
    }

    void ResetObstacleParent() override
    {
        RunningSpineObstacle::ResetObstacleParent();
        _eventListener->SetEnabled(false);
    }

private:
    ParticleSystem* _fountainParticle = nullptr;
    std::vector<ParticleSystem*> _bubbles;
    std::vector<SpriteMask*> _spriteMasks;
    WhaleSpineEventListener* _eventListener = nullptr;

    FIELDS(RunningSpineObstacle, Required(_fountainParticle), _bubbles, _spriteMasks, Required(_eventListener))
};

struct LeadShipToLandGameData {};

/// The ship sails for the land while the sea goes by. Whales surface on its lanes, and the child taps another lane or
/// drags the ship there; each whale passed counts, and when enough are passed the ship sails off to the land.
class LeadShipToLand : public templates::RunningGameWithParallax<LeadShipToLandGameData> {
public:
    /// The count shows once the mother has said how to pass the first whale.
    LeadShipToLand() { Moves.ShowsLater = true; }

private:
    void OnInitialize() override { ObstaclePassed.Add(this, &LeadShipToLand::ObstaclePassedHandler); }

    void OnStartScenario() override
    {
        const Camera* camera = CommonData->Camera;
        _swimAwayXPosition = camera->GetNode()->Position().x + camera->ViewSize().x / 2 + _swimAwayCameraOffset;
        Moves.Needed = Random::Range(_minTargetObstaclesToPass, _maxTargetObstaclesToPass);
        Moves.Done = 0;
        _shuffleObstacleTimer = 0;
        Runner->Initialize();
        Runner->SetScale(GetScaleForTrack(StartTrack));
        BaseInput.IsLock = true;
        ParallaxRunningRules::OnInitialize();
        ParallaxRunningRules::OnStartScenario();
        After(1, [this] {
            Say(AudioNames::TD_MOM_5, [this] {
                _isTutorialPlaying = true;
                ForceSpawnObstacle(1);
                After(0.7f, [this] {
                    Say(AudioNames::TD_MOM_5_1, [this] {
                        ShowArrow();
                        OpenTheTutorial();
                    });
                });
            });
        });
    }

    void OpenTheTutorial()
    {
        TaskTrackIndex = 0;
        BaseInput.IsLock = false;
        Moves.Show();
        TimeHelpInvoker.Reset();
    }

    void OnTrackChangingStart() override
    {
        if (!std::exchange(_isTutorialPlaying, false))
            return;
        TaskTrackIndex = templates::lanes::None;
        Moves.Done = 0;
    }

    void ObstaclePassedHandler()
    {
        Moves.Count();
        if (Moves.Done == Moves.Needed)
            Win();
    }

    void OnRunnerMoved() override
    {
        if (Moves.Done < _passedObstaclesToShuffle)
            return;
        _shuffleObstacleTimer += Time::Delta();
        if (_shuffleObstacleTimer < _shuffleObstacleDelta)
            return;
        ShuffleObstacle(true);
        _shuffleObstacleTimer = 0;
    }

    void OnRunnerStopped() override
    {
        if (CurrentTrack->HasObstacleInDistance(Runner->GetNode()->Position(), StopDistanceToObstacle,
                                                MinDistanceToObstacle)) {
            CurrentTaskSound = ClipOf(CurrentTrackIndex == 0 ? AudioNames::TD_MOM_7 : AudioNames::TD_MOM_6);
            PlayTaskSound(true);
        }
        const float runnerX = Runner->GetNode()->Position().x;
        for (templates::RunningGameObstacle* whale : ObstaclesMover->GetMovedObjects()) {
            if (whale->GetNode()->Position().x > runnerX)
                return whale->Tap();
        }
    }

    void OnRunnerStartMoving() override { CurrentTaskSound = nullptr; }

    /// The ship stops, and then sails off to the land under the praise; the game is over when it is there.
    void Win()
    {
        Moves.FadeOut();
        BaseInput.IsLock = true;
        SetIsMoving(false);
        Runner->Stop();
        Runner->ResetRunningObject();
        ObstaclePassed.RemoveAll(this);
        End({.RunsOn = true, .LastPart = [this](float, Action over) {
                 TweenMoveX(Runner->GetNode(), _swimAwayXPosition, 4).SetEase(Ease::Linear).OnComplete(std::move(over));
             }});
    }

    int _minTargetObstaclesToPass = 5;
    int _maxTargetObstaclesToPass = 7;
    int _passedObstaclesToShuffle = 5;
    float _shuffleObstacleDelta = 2.5f;
    float _shuffleObstacleTimer = 0;
    bool _isTutorialPlaying = false;
    float _swimAwayXPosition = 0;
    float _swimAwayCameraOffset = 5;

    FIELDS(ParallaxRunningRules, _minTargetObstaclesToPass, _maxTargetObstaclesToPass, _passedObstaclesToShuffle,
           _shuffleObstacleDelta, _swimAwayCameraOffset)
};

REGISTER_TYPE(BoatRunner);
REGISTER_TYPE(WhaleRunningObstacle);
REGISTER_TYPE(LeadShipToLand);

} // namespace content::thanksgiving
