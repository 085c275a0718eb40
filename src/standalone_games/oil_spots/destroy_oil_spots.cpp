/*
 * Drives a loop of levels: NextLevel resets the state and draws a formation of fish, Introduction
 * brings it in, and BeginPlay opens spawning and input. Pooled spots drift from right to left
 * until they are tapped, reach a fish or leave the view. Bursting the target number leads to
 * WinLevel, too many dirty fish lead to LoseLevel, and both end in FinishLevel, which fades out
 * and calls NextLevel again. A moving spot is listed in _activeOilSpots, a stuck one in
 * _dirtyReceivers beside its fish. The level flags and the input lock decide which taps and late
 * callbacks still count.
 */
#include "standalone_games/oil_spots/destroy_oil_spots.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "scenario/steps/awaited_step.h"

namespace standalone_games::oil_spots {
namespace {

constexpr int ParticlePoolCapacity = 5;
constexpr int SpotsMoverCapacity = 3;
constexpr float FadeSeconds = 0.5f;
constexpr float SwimInSeconds = 2;
constexpr float CastleRiseSeconds = 2;
// Seconds between the starts of two neighbouring fish on their way to the castle.
constexpr float LeavingStagger = 0.4f;
constexpr int RouteResolution = 10;
/// More dirty fish than this at once lose the level.
constexpr int MostDirtyReceivers = 2;
constexpr float FingerHideDelay = 2;
// Part of the spot's own scale, so large and small spots pulse in proportion.
constexpr float PunchShare = 0.4f;
constexpr float PunchSeconds = 0.4f;

} // namespace

REGISTER_TYPE(DifficultyConfigurator);
REGISTER_TYPE(DestroyOilSpots);

void DifficultyConfigurator::CheckFields() const
{
    // After the list is used up the game draws from its second row on, which a single row lacks.
    if (_difficultySettings.size() < 2)
        throw std::runtime_error("The difficulty table needs at least two rows");
    for (const DifficultySettings& row : _difficultySettings) {
        // The speed is also a divisor in OnSpotReceived, so zero must not get through.
        if (row.MaxOilSpotsCount < 1 || row.TargetDestroySpots < 1 || row.GameSpeed <= 0)
            throw std::runtime_error("A difficulty row needs a spot in play, a spot to burst and a speed");
    }
}

// Hands out the rows once in order, then draws at random without the first. With three rows, the
// first three calls give rows 0, 1 and 2, and later calls give 1 or 2.
DifficultySettings DifficultyConfigurator::GetNext()
{
    if (_next < _difficultySettings.size())
        return _difficultySettings[_next++];
    return _difficultySettings[Random::Range(1, static_cast<int>(_difficultySettings.size()))];
}

void DestroyOilSpots::CheckFields() const
{
    MinigameController::CheckFields();
    if (_availableReceiversRanks.empty() || _availableSpots.empty())
        throw std::runtime_error("The game needs a formation of fish and a kind of spot");
    if (_finalRoute.empty())
        throw std::runtime_error("The fish need a way into the castle");
    // RegisterLadders wires up the idle and wrong-tap hints alone, so a list of answer hints would
    // go unheard; it is refused at once.
    if (!_hints.Answers.empty())
        throw std::invalid_argument("The oil spots count no wrong answers in a row");
}

void DestroyOilSpots::OnGameEnded(int timesPlayed)
{
    BaseInput.OnFingerDown.Remove(this, &DestroyOilSpots::OnTouch);
}

// Prepares what lasts for the whole game, in order of need: the camera before the spawn geometry,
// and the pools and random lists before NextLevel, which draws from them. Input stays locked until
// BeginPlay.
void DestroyOilSpots::OnFirstFrame()
{
    RegisterLadders();
    BaseInput.IsLock = true;
    // The random lists built here keep pointers into _availableReceiversRanks and _availableSpots,
    // so neither vector may change its size afterwards.
    std::vector<SpotsReceiversGroup*> formations;
    for (SpotsReceiversGroup& group : _availableReceiversRanks) {
        formations.push_back(&group);
        group.GroupContainer->SetActive(false);
    }
    _randomizedReceiversGroups = foundation::RandomList<SpotsReceiversGroup*>(formations);

    _camera = Camera::Main();
    BaseInput.SetCamera(_camera);
    BaseInput.OnFingerDown.Add(this, &DestroyOilSpots::OnTouch);
    _backgroundParallax->SetCameraSettings(_camera);
    _backgroundParallax->Initialize();
    PrepareSpawnGeometry();

    std::vector<const ObstaclesPoolTask*> kinds;
    for (const ObstaclesPoolTask& task : _availableSpots) {
        _obstaclesPool->AddGroupToPool(task);
        kinds.push_back(&task);
    }
    _oilSpotsSpawnKeys = foundation::RandomList<const ObstaclesPoolTask*>(kinds);
    _particlesPool = std::make_unique<foundation::PoolFactory>(_tapParticlePrefab->GetNode(), ParticlePoolCapacity,
                                                               _obstaclesPool->GetNode());
    NextLevel(true);
}

void DestroyOilSpots::RegisterLadders()
{
    // The actions look for the spot when the hint fires, not when it is registered, so they follow
    // the current state and the finger and pulse do nothing while no fish is dirty.
    const std::map<std::string, Action, std::less<>> hints{
        {"Finger",
         [this] {
             OilSpot* spot = HelpedSpot();
             if (!spot)
                 return;
             const Vec3 at = spot->GetNode()->Position();
             _fingerHelper->InitInPoint({at.x, at.y}).OnComplete([this] {
                 _fingerHelper->TapAnimation();
                 _fingerHelper->Hide().SetDelay(FingerHideDelay);
             });
         }},
        {"Pulse",
         [this] {
             if (OilSpot* spot = HelpedSpot()) {
                 // Ends a pulse still under way first; otherwise the new one would take its size
                 // from a scale caught in mid-swing.
                 CompleteTweens(spot->GetNode());
                 PunchScale(spot->GetNode(), spot->GetNode()->LocalScale() * PunchShare, PunchSeconds,
                            {.Vibrato = 4, .Elasticity = 1});
             }
         }},
        {"HintLine",
         [this] {
             // Keeps quiet while another line is playing, so the hint does not cut it off.
             if (!_audioSource->IsPlaying() && _isAnyDirtyReceiver)
                 _gameAudio.PlayAudio(_audioSource, Name(HintLine));
         }},
        {"HideFinger", [this] { _fingerHelper->Hide(); }},
    };
    // Refers to the local map, so it must not be called after this method returns. An unknown name
    // throws during setup instead of being silently ignored in play.
    const minigame::HintByName named = [&hints](const std::string& name) {
        const auto hint = hints.find(name);
        if (hint == hints.end())
            throw std::invalid_argument(
                fmt::format("a rung gives the hint \"{}\", which the oil spots have not", name));
        return hint->second;
    };
    minigame::RegisterRungs(TimeHelpInvoker, minigame::RoundOfIdleHints(_hints.Idle), named);
    minigame::RegisterRungs(MisTapHelpInvoker, _hints.Wrong, named);
}

// Derives the positions from the visible area, so they fit the screen's shape. With a right edge
// at 10 and a spawn offset of 2, spots start at x = 12, out of sight. The castle rests in the
// lower right corner and waits further right by its own offset.
void DestroyOilSpots::PrepareSpawnGeometry()
{
    const Rect view = _camera->ViewBounds();
    const Vec2 centre = view.Center();
    _castleShownPosition = Vec3(view.Max.x, view.Min.y, 0);
    _castleHiddenPosition = Vec3(view.Max.x + _castleCameraOffset, view.Min.y, 0);
    _oilSpotsMover = std::make_unique<templates::HorizontalObstaclesMover<OilSpot>>(
        Vec2(view.Max.x + _spawnObstaclesOffset, centre.y), Vec2(view.Min.x - _destroyObstaclesOffset, centre.y),
        SpotsMoverCapacity);
    // The last two arguments are margins, not heights: with the view's top at 5 and the upper
    // anchor at 3, the upper margin is 2.
    _pointsProvider = std::make_unique<templates::HorizontalSpawnPointsProvider>(
        _camera, _spawnCellSize, view.Max.x + _spawnObstaclesOffset, view.Max.y - _maxHeightSpawnAnchor->Position().y,
        _minHeightSpawnAnchor->Position().y - view.Min.y);
}

void DestroyOilSpots::OnFrame()
{
    MinigameController::OnFrame();
    if (!BaseInput.IsLock)
        BaseInput.Update();
    _backgroundParallax->MoveParallax(Vec3(-_currentSpeed * Time::Delta(), 0, 0));
    // A lost level freezes the spots where they are, while after a win the mover keeps running.
    if (!_isLevelDecided || _allTaskSpotsDestroyed)
        _oilSpotsMover->Update();
    SpawnProcess();
    // Idle time counts only while there is a fish to clean and the child is able to tap it.
    if (!BaseInput.IsLock && _isAnyDirtyReceiver)
        TimeHelpInvoker.Update();
}

// Clears the old level before setting up the new one. After a loss withNextDifficulty is false, so
// the same row is played again; the first call passes true because no row has been drawn yet.
void DestroyOilSpots::NextLevel(bool withNextDifficulty)
{
    ++_levelsDrawn;
    _backgroundParallax->Reset();
    ClearSpots();
    _isAnyDirtyReceiver = false;
    _allTaskSpotsDestroyed = false;
    _allReceiversChecked = false;
    _isLevelDecided = false;
    _isLevelFinishing = false;
    _castle->SetPosition(_castleHiddenPosition);
    if (withNextDifficulty)
        _difficultySettings = _difficultyConfigurator->GetNext();
    _leftSpots = _difficultySettings.TargetDestroySpots;
    _currentSpeed = _difficultySettings.GameSpeed;
    _targetSpotsCountText->SetText(fmt::format("X{}", _leftSpots));
    ChangeFormation();
    Introduction();
}

void DestroyOilSpots::ClearSpots()
{
    // Stuck spots have already been taken off the mover, so they go back to the pool directly. The
    // list is emptied before the loop, and code called from it finds no dirty fish.
    for (const auto& [receiver, spot] : std::exchange(_dirtyReceivers, {}))
        spot->ReturnToPool();
    // Each end action takes its spot out of the list.
    for (OilSpot* spot : std::vector<OilSpot*>(_activeOilSpots))
        _oilSpotsMover->RemoveObject(spot);
}

void DestroyOilSpots::ChangeFormation()
{
    // The outgoing formation is unhooked first. The random list may hand out the same one again,
    // and a handler added twice would count one spot as two.
    if (_receiversGroup) {
        _receiversGroup->GroupContainer->SetActive(false);
        for (SpotsReceiver* receiver : _receiversGroup->Receivers)
            receiver->OnSpotReceived.Remove(this, &DestroyOilSpots::OnSpotReceived);
        _receiversGroup->Reset();
    }
    _receiversGroup = _randomizedReceiversGroups.Get();
    // Placed at the start point here; Introduction then moves it to the game point.
    _receiversGroup->GroupContainer->SetPosition(_startPoint->Position());
    _receiversGroup->GroupContainer->SetActive(true);
    _receiversGroup->Reset();
    for (SpotsReceiver* receiver : _receiversGroup->Receivers) {
        receiver->Enabled(true);
        receiver->OnSpotReceived.Add(this, &DestroyOilSpots::OnSpotReceived);
    }
}

void DestroyOilSpots::Introduction()
{
    Sequence intro(this);
    intro.Append(TweenFade(_fadeImage, 0, FadeSeconds))
        .Append(
            TweenMove(_receiversGroup->GroupContainer, _gamePoint->Position(), SwimInSeconds).SetEase(Ease::Linear));
    intro.OnComplete([this] {
        // Reads the flag and sets it in one go. If it was already set, play begins at once;
        // otherwise the opening line is heard first and play waits for its length.
        if (std::exchange(_isFirstLaunch, true)) {
            BeginPlay();
            return;
        }
        const float length = _gameAudio.PlayAudio(_audioSource, Name(OpeningLine));
        Delay(this, length, [this] { BeginPlay(); });
    });
}

void DestroyOilSpots::BeginPlay()
{
    _isSpawnAllowed = true;
    TweenFade(_targetSpotsCanvasGroup, 1, FadeSeconds);
    ShowStarsCounter();
    BaseInput.IsLock = false;
}

// The clock runs even while spawning is off, and the gap is measured from the last spot. With a
// gap of 3 seconds and a spot at 10, the next comes at 13 at the earliest, or later if the mover
// already carries the most allowed.
void DestroyOilSpots::SpawnProcess()
{
    _spawnTimer += Time::Delta();
    if (!_isSpawnAllowed || _spawnTimer < _lastSpawnTime + _difficultySettings.SpawnDelta ||
        _oilSpotsMover->GetMovedObjectsCount() >= _difficultySettings.MaxOilSpotsCount)
        return;
    const ObstaclesPoolTask* kind = _oilSpotsSpawnKeys.Get();
    auto* spot = _obstaclesPool->GetObjectFromPool<OilSpot>(kind->ItemKey());
    // An empty pool leaves _lastSpawnTime alone, so the next frame tries again, with a newly drawn
    // kind.
    if (!spot)
        return;
    _lastSpawnTime = _spawnTimer;
    spot->GetNode()->SetPosition(_pointsProvider->GetRandomSpawnPosition());
    spot->GetNode()->SetActive(true);
    // Takes a burst spot off the mover, whoever burst it.
    spot->OnDestroyed.Add(this, [this](OilSpot* destroyed) { _oilSpotsMover->RemoveObject(destroyed); });
    _activeOilSpots.push_back(spot);
    _oilSpotsMover->BindObject(spot, _currentSpeed, [this](OilSpot* ended) { OnSpotEnd(ended); });
}

void DestroyOilSpots::OnSpotEnd(OilSpot* spot)
{
    // Spots are reused, so the handler from SpawnProcess has to go, or it would pile up with each
    // use.
    spot->OnDestroyed.RemoveAll(this);
    std::erase(_activeOilSpots, spot);
    if (!spot->IsDestroyed())
        spot->ReturnToPool();
}

void DestroyOilSpots::OnTouch(const minigame::FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    if (!hit.Hit2D) {
        _actionSounds->PlaySound(scenario::ActionSound::WrongAction, true);
        return;
    }
    Node* node = hit.Hit2D.GetNode();
    const Vec3 at(hit.Ray.Origin.x, hit.Ray.Origin.y, 0);
    // The fish is sought up through the parents, so a hit on one of its child nodes counts too. It
    // is also handled before the level check below, because dirty fish may still be cleaned after
    // a win.
    if (auto* receiver = node->FindAbove<SpotsReceiver>()) {
        OnReceiverTap(receiver, at);
        return;
    }
    auto* spot = node->Attached<OilSpot>();
    // Loose spots stop counting once the level is decided, and a burst one cannot count twice.
    if (!spot || spot->IsDestroyed() || _isLevelDecided)
        return;
    _actionSounds->PlaySound(scenario::ActionSound::RightAction);
    PlayTapParticle(at);
    --_leftSpots;
    spot->Destroy();
    IncreaseStars();
    _targetSpotsCountText->SetText(fmt::format("X{}", std::max(_leftSpots, 0)));
    if (_leftSpots < 1) {
        // With dirty fish left the praise waits for ClosingCheck, after the last one is clean.
        if (_dirtyReceivers.empty())
            _gameAudio.PlayCorrectAudio(_audioSource);
        WinLevel();
    }
}

void DestroyOilSpots::PlayTapParticle(Vec3 position)
{
    auto* particle = dynamic_cast<toolkit::PoolableParticle*>(_particlesPool->GetFreeObject());
    // With no free particle the tap still counts, just without the effect.
    if (!particle)
        return;
    particle->GetNode()->SetLocalRotation(FromEuler({-90, 0, 0}));
    particle->GetNode()->SetPosition(position);
    particle->Play(true);
}

void DestroyOilSpots::OnReceiverTap(SpotsReceiver* receiver, Vec3 position)
{
    const auto dirty = std::ranges::find(_dirtyReceivers, receiver, &DirtyReceiver::first);
    // A fish that is clean, or whose cleaning has already begun, has no entry in the list and
    // merely answers the tap.
    if (!receiver->IsReceivedSpot() || dirty == _dirtyReceivers.end()) {
        receiver->Tap();
        return;
    }
    TimeHelpInvoker.Reset();
    _fingerHelper->Hide();
    _actionSounds->PlaySound(scenario::ActionSound::RightAction);
    PlayTapParticle(position);
    // Copied out before the erase, which makes the iterator invalid.
    OilSpot* spot = dirty->second;
    _dirtyReceivers.erase(dirty);
    _isAnyDirtyReceiver = !_dirtyReceivers.empty();
    // After a win this was the last fish to clean, so no further taps are needed.
    if (_allTaskSpotsDestroyed && _dirtyReceivers.empty())
        BaseInput.IsLock = true;
    // The last argument is read at the tap, but the callback reads the flag when recovery ends. A
    // fish tapped just before the win therefore still swims off to the castle.
    receiver->RecoverFromOil(
        [this, receiver, spot] {
            spot->Destroy();
            if (_allTaskSpotsDestroyed)
                SwimToCastle(receiver, 0, [this] { ClosingCheck(); });
        },
        !_allTaskSpotsDestroyed);
}

void DestroyOilSpots::OnSpotReceived(SpotsReceiver* receiver, OilSpot* spot)
{
    // Once a level is decided, nothing that drifts into a fish counts.
    if (_isLevelDecided || spot->IsDestroyed())
        return;
    // Switched off while the spot settles, so the fish does not take a second one meanwhile.
    receiver->Enabled(false);
    _gameAudio.PlayAudio(_audioSource, receiver->ReceiveOilSound());
    const Vec3 target = receiver->SpotTarget()->Position();
    // Keeps the spot at its drifting pace: 3 units away at speed 1.5 gives 2 seconds.
    const float seconds = std::abs(spot->GetNode()->Position().x - target.x) / _currentSpeed;
    spot->StuckOnObject(
        seconds, target, receiver->SpotSizeArea(), ToEuler(receiver->SpotTarget()->Rotation()),
        [this, receiver] {
            if (!_allTaskSpotsDestroyed)
                receiver->Enabled(true);
        },
        Ease::Linear);
    _oilSpotsMover->RemoveObject(spot);
    _dirtyReceivers.emplace_back(receiver, spot);
    _isAnyDirtyReceiver = true;
    // The limit itself is still allowed: with 2, the third fish dirty at once loses the level.
    if (DirtyCount() > MostDirtyReceivers)
        LoseLevel();
}

// The common end of a win and a loss. It locks the input; after a win, the callback in WinLevel
// opens it again if fish are left to clean.
void DestroyOilSpots::StopPlay()
{
    _isLevelDecided = true;
    _isSpawnAllowed = false;
    BaseInput.IsLock = true;
    TweenFade(_targetSpotsCanvasGroup, 0, FadeSeconds);
    HideStarsCounter();
    _fingerHelper->Hide();
}

void DestroyOilSpots::WinLevel()
{
    OnLevelCompleted();
    // Raised before the spots burst and the fish leave, so callbacks that run from here on already
    // see a won level.
    _allTaskSpotsDestroyed = true;
    // Walks a copy, because a burst leads through OnDestroyed to the mover, and its end action
    // shortens the list.
    for (OilSpot* spot : std::vector<OilSpot*>(_activeOilSpots)) {
        if (!spot->IsDestroyed())
            spot->Destroy();
    }
    StopPlay();
    TweenMove(_castle, _castleShownPosition, CastleRiseSeconds).SetEase(Ease::Linear);
    ReceiversLeave([this] {
        // Nothing left to clean and no fish still recovering means the level can end now. A
        // recovering fish ends it later through ClosingCheck.
        if (_dirtyReceivers.empty() && std::ranges::none_of(_receiversGroup->Receivers, &SpotsReceiver::IsRecovering)) {
            FinishLevel(0, true);
            return;
        }
        // The dirty ones are still to clean; each swims off once it is, and the last one ends the level.
        TimeHelpInvoker.Reset();
        // Opens the input just for cleaning; if the remaining fish are merely recovering, it stays
        // locked.
        BaseInput.IsLock = _dirtyReceivers.empty();
    });
}

// The fade waits for the spoken line, and the same difficulty is then repeated.
void DestroyOilSpots::LoseLevel()
{
    StopPlay();
    const float length = _gameAudio.PlayIncorrectAudio(_audioSource);
    FinishLevel(length, false);
}

// Sends the fish without a spot to the castle and calls back when the last has arrived. The others
// stay behind for cleaning.
void DestroyOilSpots::ReceiversLeave(Action onGone)
{
    BaseInput.IsLock = true;
    std::vector<SpotsReceiver*> leaving;
    for (SpotsReceiver* receiver : _receiversGroup->Receivers) {
        if (!receiver->IsReceivedSpot())
            leaving.push_back(receiver);
    }
    // With no fish leaving there is no arrival to wait for, so the callback runs right away.
    if (leaving.empty()) {
        onGone();
        return;
    }
    const Action gone = scenario::AfterAll(leaving.size(), onGone);
    float delay = 0;
    for (SpotsReceiver* receiver : leaving) {
        SwimToCastle(receiver, delay, gone);
        // Three fish set off after 0, 0.4 and 0.8 seconds, forming a line and not a heap.
        delay += LeavingStagger;
    }
}

void DestroyOilSpots::SwimToCastle(SpotsReceiver* receiver, float delay, Action onArrived)
{
    // A fish on its way must not pick up more oil.
    receiver->Enabled(false);
    std::vector<Vec3> route;
    for (const Node* point : _finalRoute)
        route.push_back(point->Position());
    TweenPath(receiver->GetNode(), std::move(route), _hideReceiversDuration)
        .SetEase(Ease::InQuad)
        .SetDelay(delay)
        .OnComplete(std::move(onArrived));
}

// Runs as each cleaned fish arrives. While another is dirty or recovering it leaves the ending to
// that one's arrival, and _allReceiversChecked lets the praise and the ending happen once.
void DestroyOilSpots::ClosingCheck()
{
    if (!_allTaskSpotsDestroyed || _allReceiversChecked || !_dirtyReceivers.empty() ||
        std::ranges::any_of(_receiversGroup->Receivers, &SpotsReceiver::IsRecovering))
        return;
    _allReceiversChecked = true;
    FinishLevel(_gameAudio.PlayCorrectAudio(_audioSource), true);
}

void DestroyOilSpots::FinishLevel(float delay, bool withNextDifficulty)
{
    // The first ending wins; later calls are dropped until NextLevel lowers the flag, so two fades
    // cannot start two levels.
    if (std::exchange(_isLevelFinishing, true))
        return;
    Sequence(this)
        .AppendPause(delay)
        .Append(TweenFade(_fadeImage, 1, FadeSeconds))
        .OnComplete([this, withNextDifficulty] { NextLevel(withNextDifficulty); });
}

// Entries are added at the back, so the front is the fish that has been dirty the longest. Null
// means there is nothing to help with.
OilSpot* DestroyOilSpots::HelpedSpot() const
{
    return _dirtyReceivers.empty() ? nullptr : _dirtyReceivers.front().second;
}

} // namespace standalone_games::oil_spots
