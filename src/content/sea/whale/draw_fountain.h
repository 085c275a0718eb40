/*
 * Runs a game in two stages: tracing the streams of a fountain one by one, then tapping water
 * while a whale swims about. Tracing loops between InitializeFountainContour and ShowFountain
 * until the last mask is gone, and StartSplashesMiniGame then opens the second stage. There the
 * frame timer and the tap counter both lead to StopSplashesMiniGame, which wins the game once. Two
 * flags, one for the finished fountain and one for the running splash stage, decide whether taps
 * and time count. The splashes are lent from a pool and come back when their animation completes.
 */
#pragma once

#include "content/cast/whale.h"
#include "content/sea/whale/audio_names.h"
#include "engine/core/time.h"
#include "engine/skeleton/bone_links.h"
#include "foundation/scene/pool_controller.h"
#include "minigame/mini_game.h"
#include "scenario/steps/skeleton_steps.h"
#include "templates/follow_line/follow_line_game.h"
#include "templates/movers/skeleton_movers.h"

namespace content::whale {

using namespace minigame;

/// The tracing of one stream of the fountain: the line game, whose misses start again where its scene's ladder says.
class FollowWhaleLine : public templates::FollowLineGame {
private:
    /// The misses start again only where the ladder says so.
    void OnFingerHelpDone() override {}
};

// Empty, because the settings of this game come from its own fields.
struct DrawFountainGameData {};

/// The whale's fountain stands still, hidden piece by piece. The child traces one stream after another, and each
/// stream traced shows its piece. Then the whale swims to and fro, spouting, and the child taps the water to splash,
/// until enough splashes are made or the time is up, and the whale swims away.
class DrawFountain : public MiniGame<DrawFountainGameData>, public foundation::IObjectsPooller<SkeletonRenderer*> {
public:
    // ShowFountain uses one index for both lists and takes its end from the masks. With 3 contours
    // and 4 masks it would ask for contour 3, and at() would throw in the middle of the game; this
    // check stops that beforehand.
    void CheckFields() const override
    {
        MiniGame::CheckFields();
        if (_fountainContours.empty() || _fountainMasks.size() != _fountainContours.size())
            throw ContentError("the fountain needs one mask for each stream to trace");
    }

    // The item enters both lists, so it counts as free from the start.
    void AddObject(SkeletonRenderer* item) override
    {
        AllObjects.push_back(item);
        NotInUseObjects.push_back(item);
    }

    void RemoveObject(SkeletonRenderer* item) override
    {
        std::erase(AllObjects, item);
        std::erase(NotInUseObjects, item);
    }

    // Lends the item that has been free the longest. When none is left, a new one is made and
    // listed only in AllObjects, since it is in use at once; it joins the free list on its first
    // return. With a capacity of 5, a sixth splash at the same time makes the pool grow to 6.
    SkeletonRenderer* GetFreeObject() override
    {
        if (NotInUseObjects.empty()) {
            SkeletonRenderer* made = CreateItem();
            AllObjects.push_back(made);
            return made;
        }
        SkeletonRenderer* item = NotInUseObjects.front();
        NotInUseObjects.erase(NotInUseObjects.begin());
        return item;
    }

    // Call it once for each item lent. A second call would list the item twice, and two splashes
    // would then share one skeleton.
    void ReturnObject(SkeletonRenderer* item) override
    {
        NotInUseObjects.push_back(item);
        item->GetNode()->SetLocalPosition(Vec3(0));
        item->GetNode()->SetActive(false);
    }

private:
    static constexpr float SecondsAfterThePraise = 2;

    void OnInitialize() override
    {
        InitializePool();
        // By reference, so that the stored helpers are set up and not copies of them; the tracing
        // later works on these same objects.
        for (templates::LineHelper& contour : _fountainContours)
            contour.Initialize();
    }

    void InitializePool()
    {
        // A pool that is already filled is kept, so initializing again does not add another set of
        // splashes.
        if (!AllObjects.empty())
            return;
        AllObjects.reserve(_defaultPoolCapacity);
        NotInUseObjects.reserve(_defaultPoolCapacity);
        for (int i = 0; i < _defaultPoolCapacity; ++i)
            AddObject(CreateItem());
    }

    // The splash is handed over inactive; WaterSplash switches it on after moving it to the tapped
    // point.
    SkeletonRenderer* CreateItem() const
    {
        SkeletonRenderer* splash = Clone(_waterSplashPrefab, _waterSplashContainer);
        splash->GetNode()->SetPosition(_waterSplashContainer->Position());
        splash->GetNode()->SetAngle(0);
        splash->GetNode()->SetActive(false);
        return splash;
    }

    void OnStartScenario() override
    {
        _currentContourIndex = 0;
        _waterSplashCount = 0;
        _splashesMiniGameTimer = 0;
        _isFountainDrawn = false;
        _isSplasheMiniGamePlaying = false;
        for (ParticleSystem* bubbles : _whalesParticles) {
            bubbles->Stop();
            bubbles->Clear();
        }
        _fountainParticle->Play();
        // _freezeTime is a share of the effect's duration, not a number of seconds: at 0.5, an
        // effect of 4 seconds is paused after 2, with its streams in mid-flow.
        After(_fountainParticle->Duration() * _freezeTime, [this] { _fountainParticle->Pause(); });
        BaseInput.IsLock = true;
        BaseInput.OnFingerDown.Add(this, &DrawFountain::OnFingerDown);
        Node* whale = _whale->GetNode();
        whale->SetPosition(_whalePoint->Position());
        whale->SetLocalScale(_whalePoint->LocalScale());
        _whale->SetSkeletonScaleX(1);
        // Holds the whale's skeleton still through the tracing; StartSplashesMiniGame sets it
        // going again.
        _whale->SetTimeScale(0);
        // A container that follows a bone of the whale is brought to where the whale now stands first.
        if (auto* follower = _fountainContainer->Attached<BoneFollower>())
            follower->Follow();
        // The fountain keeps its place in the world now and moves with the container from here on.
        // If the container were brought to the whale after this line, it would drag the fountain
        // along.
        _fountainParticle->GetNode()->SetParent(_fountainContainer, Keep::WorldPose);
        After(1, [this] { Say(AudioNames::MOM_30, [this] { InitializeFountainContour(); }); });
    }

    // Sets up the tracing of the current stream. The line game and the callback both hold on to
    // this element of _fountainContours, so the list must not be resized while a trace runs. The
    // index moves on only in ShowFountain, after the contour is hidden.
    void InitializeFountainContour()
    {
        templates::LineHelper& contour = _fountainContours.at(_currentContourIndex);
        contour.Show(0.1f);
        IGameScenario* trace = _followLineGame->Initialize(templates::FollowLineGameData(*CommonData, &contour, Data),
                                                           AudioList, ClipOf(AudioNames::MOM_31));
        trace->StartScenario([this, &contour] {
            PlayActionSound(ActionSound::RightAction);
            // Locked again for the pause before the next stream, or for the praise after the last
            // one.
            BaseInput.IsLock = true;
            contour.Hide(true);
            ShowFountain();
        });
    }

    void ShowFountain()
    {
        // A mask covers its piece of the fountain, so switching it off is what shows the piece.
        // With 3 masks the index goes to 1 and 2, each starting another trace, and then to 3,
        // which starts the splashes.
        _fountainMasks.at(_currentContourIndex)->SetActive(false);
        ++_currentContourIndex;
        if (_currentContourIndex < static_cast<int>(_fountainMasks.size())) {
            After(1, [this] { InitializeFountainContour(); });
            return;
        }
        _isFountainDrawn = true;
        StartSplashesMiniGame();
    }

    void StartSplashesMiniGame()
    {
        // Set before the routine starts, because its loop runs only while this flag is true.
        _isSplasheMiniGamePlaying = true;
        _whale->SetTimeScale(1);
        _whaleMover->SetEnabled(true);
        _fountainCoroutine = StartRoutine(FountainSplashesCoroutine());
        for (ParticleSystem* bubbles : _whalesParticles) {
            bubbles->Play();
            bubbles->Emit(3);
        }
        const float praise = PlayPraise();
        // Taps stay locked until the praise and then the spoken task are over.
        After(praise, [this] { Say(AudioNames::MOM_32, [this] { BaseInput.IsLock = false; }); });
    }

    // Each Play also wakes the fountain from the pause of the tracing stage. If only the flag is
    // cleared, as in GameOver, the routine ends at its next waking, up to _splashRegularity
    // seconds later.
    Routine FountainSplashesCoroutine()
    {
        while (_isSplasheMiniGamePlaying) {
            _fountainParticle->Play();
            co_await Seconds(_splashRegularity);
        }
    }

    void OnFrame() override
    {
        // ReadTouches stands first so that it is called on every frame, also while the streams are
        // traced; the flags hold back only the timer.
        if (!ReadTouches() || !_isFountainDrawn || !_isSplasheMiniGamePlaying)
            return;
        _splashesMiniGameTimer += Time::Delta();
        if (_splashesMiniGameTimer >= _splashesMinigameDuration)
            StopSplashesMiniGame();
    }

    void OnFingerDown(const FingerHit& hit)
    {
        if (!_isFountainDrawn || !_isSplasheMiniGamePlaying)
            return;
        // A tap beside the water makes no splash, but it still puts off the timed help.
        TimeHelpInvoker.Reset();
        if (hit.Hit2D.GetNode() != _water)
            return;
        WaterSplash(Vec3(hit.Point(), 0));
        // The splash is shown before the count is checked, so the tap that ends the game is
        // answered too: with a target of 5, the fifth one splashes and then stops the stage.
        if (++_waterSplashCount >= _targetWaterSplashCount)
            StopSplashesMiniGame();
    }

    void WaterSplash(Vec3 point)
    {
        SkeletonRenderer* splash = GetFreeObject();
        splash->GetNode()->SetPosition(point);
        splash->GetNode()->SetActive(true);
        // A splash from the pool may still hold the end of its last run. Clearing the tracks and
        // mixing over 0 seconds start it afresh, without a blend from the old pose.
        splash->ClearTracks();
        // Plays the first animation of the rig, so the prefab's rig must have at least one.
        splash->Play(splash->GetRig()->Animations().front().Name, {.Mix = 0}).Completed.Add(this, [this, splash] {
            ReturnObject(splash);
        });
    }

    /// Once only: at the count of splashes or at the end of the time, whichever comes first.
    void StopSplashesMiniGame()
    {
        if (!_isFountainDrawn || !_isSplasheMiniGamePlaying)
            return;
        // Cleared before anything else, so that a later tap or frame is turned away by the check
        // above and Win is not reached twice.
        _isSplasheMiniGamePlaying = false;
        if (!_fountainCoroutine.IsRunning())
            return;
        _fountainCoroutine.Stop();
        _fountainCoroutine = {};
        Win();
    }

    /// The whale swims off under the praise.
    void Win()
    {
        BaseInput.IsLock = true;
        HideWhale();
        End({.Seconds = SecondsAfterThePraise});
    }

    void GameOver() override
    {
        // Also when the story ends the game in the middle of the splashes: the fountain and the whale stop.
        _isSplasheMiniGamePlaying = false;
        // After a win HideWhale has done this already; it matters when the game is ended from
        // outside.
        _whaleMover->SetEnabled(false);
        MiniGame::GameOver();
    }

    /// Off the nearer edge of the view, facing that way.
    void HideWhale()
    {
        // The mover goes off first, or it would keep steering the whale against the swim below.
        _whaleMover->SetEnabled(false);
        const Node* camera = CommonData->Camera->GetNode();
        const float halfWidth = CommonData->Camera->ViewSize().x / 2;
        const Vec3 whale = _whale->GetNode()->Position();
        const bool toTheRight = camera->Position().x < whale.x;
        _whale->SetSkeletonScaleX(toTheRight ? -1.0f : 1.0f);
        // Two units past the edge. With the camera at 10 and a view 20 wide, a whale at 13 swims
        // to 22 and one at 7 to -2; a whale exactly at the middle goes left.
        const float goal = toTheRight ? camera->Position().x + halfWidth + 2 : camera->Position().x - halfWidth - 2;
        Make<SkeletonMoveScenario>(SkeletonMoveScenarioData{.Target = _whale,
                                                            .Point = {goal, whale.y, whale.z},
                                                            .StartAnimation = AnimationWhale::Swim,
                                                            .EndAnimation = NameOf(AnimationWhale::Wave),
                                                            .Duration = 3,
                                                            .WaitForEnd = true})
            ->StartScenario({});
    }

    float _freezeTime = 0.5f;
    ParticleSystem* _fountainParticle = nullptr;
    FollowWhaleLine* _followLineGame = nullptr;
    std::vector<templates::LineHelper> _fountainContours;
    std::vector<Node*> _fountainMasks;
    int _targetWaterSplashCount = 5;
    // Only the size at the start: GetFreeObject adds more when all are in use.
    int _defaultPoolCapacity = 5;
    SkeletonRenderer* _waterSplashPrefab = nullptr;
    Node* _waterSplashContainer = nullptr;
    Node* _water = nullptr;
    float _splashRegularity = 3;
    float _splashesMinigameDuration = 20;
    float _splashesMiniGameTimer = 0;
    RoutineHandle _fountainCoroutine;
    bool _isSplasheMiniGamePlaying = false;
    Node* _whalePoint = nullptr;
    Node* _fountainContainer = nullptr;
    SkeletonRenderer* _whale = nullptr;
    templates::PathMovableSpineAnimation* _whaleMover = nullptr;
    std::vector<ParticleSystem*> _whalesParticles;
    int _currentContourIndex = 0;
    bool _isFountainDrawn = false;
    int _waterSplashCount = 0;

    // The timer, the counters and the flags are left out, since OnStartScenario sets them anew.
    // The two lists of the tracing are not marked as required here because CheckFields looks at
    // their sizes.
    FIELDS(MiniGame, _freezeTime, Required(_fountainParticle), Required(_followLineGame), _fountainContours,
           _fountainMasks, _targetWaterSplashCount, _defaultPoolCapacity, Required(_waterSplashPrefab),
           Required(_waterSplashContainer), Required(_water), _splashRegularity, _splashesMinigameDuration,
           Required(_whalePoint), Required(_fountainContainer), Required(_whale), Required(_whaleMover),
           _whalesParticles)
};

REGISTER_TYPE(FollowWhaleLine);
REGISTER_TYPE(DrawFountain);

} // namespace content::whale
