#pragma once

#include "engine/core/enum.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "scenario/audio/action_sounds.h"
#include "standalone_games/band_walkers.h"
#include "standalone_games/minigame_controller.h"
#include "standalone_games/state_core.h"

namespace standalone_games::bear_fishing {

ENUM(EnumBearState, BearDecideState = 0, CameraMovingState = 1, ReshuffleState = 2, CatchFishState = 3);

/// The eight colours of fish come first; the others are never wanted.
ENUM(EnumWaterObjectType, Blue = 0, Gray = 1, Green = 2, Pink = 3, Purple = 4, Red = 5, Regular = 6, Yellow = 7,
     JellyFish = 8, Boot = 9, Decoy = 10);

/// The rules of one turn.
struct RuleStruct {
    int FishCount = 0;
    int JellyfishCount = 0;
    int BootCount = 0;
    int DecoyCount = 0;
    /// Fish of the wanted colour to catch.
    int FinishScore = 0;
    /// Kept with the rules; the game does not read it.
    float Speed = 0;
};

/// Everything swims between these heights.
inline constexpr float SwimBandBottom = -16.9f;
inline constexpr float SwimBandTop = -8.3f;
inline constexpr WalkBand SwimBand{SwimBandBottom, SwimBandTop, 20};

/// One thing in the water: a fish of some colour, a jellyfish, a boot or a decoy. It crosses the field from side to
/// side at a slowly changing height, turning at each side.
class FishImplementor : public BandWalker {
public:
    FishImplementor() : BandWalker(SwimBand) {}

    EnumWaterObjectType CurrentFishType() const { return _currentFishType; }
    void Tap();

private:
    EnumWaterObjectType _currentFishType = EnumWaterObjectType::Regular;
    SkeletonRenderer* _skeleton = nullptr;
    Name _tapAnimName = "Tap";
    Name _swimAnimName = "Swim";

    FIELDS(BandWalker, _currentFishType, _skeleton, _tapAnimName, _swimAnimName)
};

/// Puts the things of a turn in the water and takes them out again.
class FishFactory : public BandFactory<FishImplementor> {
public:
    Event<> OnFishFinished;

    bool IsAnyFish() const { return !_creatures.empty(); }
    const std::vector<FishImplementor*>& WaterObjects() const { return _creatures; }

    void CreateFishes(const RuleStruct& rules, EnumWaterObjectType wanted);
    void RemoveFishes() { SendAway(); }
    /// The boot goes after the nearest other thing.
    void BootHunt(FishImplementor* boot) { Hunt(boot); }
    /// A fish swims out where it faces, and a new one comes in there a second later.
    void MoveOut(FishImplementor* fish) { SendOut(fish); }

    void CheckFields() const override;

private:
    void OnCreate() override;
    BandPlaces Places() const override
    {
        return {_fishParents, _gameFieldX, _fishPoints, _fishStartPoints, _particlePrefab};
    }
    void RaiseFinished() override { OnFishFinished.Raise(); }
    const FishImplementor* Replacement() const override { return RandomColourFish(); }
    void OnSpawned(FishImplementor& made) override;
    const FishImplementor* RandomColourFish(std::optional<EnumWaterObjectType> except = {}) const;

    FishImplementor* _fishBluePrefab = nullptr;
    FishImplementor* _fishGrayPrefab = nullptr;
    FishImplementor* _fishGreenPrefab = nullptr;
    FishImplementor* _fishPinkPrefab = nullptr;
    FishImplementor* _fishPurplePrefab = nullptr;
    FishImplementor* _fishRedPrefab = nullptr;
    FishImplementor* _fishRegularPrefab = nullptr;
    FishImplementor* _fishYellowPrefab = nullptr;
    Node* _fishParents = nullptr;
    std::vector<Node*> _gameFieldX;
    std::vector<Node*> _fishPoints;
    std::vector<Node*> _fishStartPoints;
    std::vector<FishImplementor*> _jellyfishPrefab;
    FishImplementor* _bootPrefab = nullptr;
    FishImplementor* _decoyPrefab = nullptr;
    Node* _particlePrefab = nullptr;

    std::vector<FishImplementor*> _fishMapper;

    FIELDS(Component, Required(_fishBluePrefab), Required(_fishGrayPrefab), Required(_fishGreenPrefab),
           Required(_fishPinkPrefab), Required(_fishPurplePrefab), Required(_fishRedPrefab),
           Required(_fishRegularPrefab), Required(_fishYellowPrefab), Required(_fishParents), Required(_gameFieldX),
           Required(_fishPoints), Required(_fishStartPoints), Required(_jellyfishPrefab), Required(_bootPrefab),
           Required(_decoyPrefab), Required(_particlePrefab))
};

/// The bear's thought: clouds rise one by one up to the fish it wants.
class BearImplementor : public Component {
public:
    static constexpr float CloudSeconds = 0.5f;
    static constexpr float ThinkingSeconds = 2;

    Event<> OnTimeEnd;
    Event<> OnTaskPlay;

    EnumWaterObjectType CurrentFishType() const { return _fishType; }
    void SetCurrentFishType(EnumWaterObjectType type);
    void SetShowFish(bool show);

    void CheckFields() const override;

private:
    void ShowClouds();

    std::vector<Node*> _clouds;
    /// By the value of the type.
    std::vector<Node*> _allFishes;
    EnumWaterObjectType _fishType = EnumWaterObjectType::Regular;

    FIELDS(Component, Required(_clouds), Required(_allFishes), _fishType)
};

/// The view above the water and the one under it.
using CameraImplementor = standalone_games::CameraImplementor;

/// The bear thinks of a fish of one colour, the camera goes under the water, and the child taps the fish of that
/// colour among the others until the turn's count is caught; then all swim away and the bear wants another colour.
class BearHuntsEngine : public MinigameController, public INextState {
public:
    static constexpr float StarsPerFood = 0.1f;

    /// The visit is reported by "fishing_started" and "fishing_played" alone.
    BearHuntsEngine() : MinigameController(VisitEvents::GamesOwnOnly) {}

    void StartNextState(int nextState) override;

    const RuleStruct& Rules() const { return _rules; }
    EnumWaterObjectType CurrentFishType() const { return _currentFishType; }
    void SetCurrentFishType(EnumWaterObjectType type) { _currentFishType = type; }
    int GameStep() const { return _gameStep; }
    int HoodScore() const { return _score; }
    bool IsHoodActive() const { return _gameUI->IsActive(); }
    void SetHoodActive(bool active);
    void IncrementScore();
    void ResetScore() { SetHoodScore(0); }
    void CompleteTurn();
    void PlayCorrect();
    void PlayIncorrect();
    void PlayNo();
    void PlayTask();
    void PlayCatch() const { _actionSounds->PlaySound(scenario::ActionSound::RightAction); }

    Event<const minigame::FingerHit&> OnClick;

    FishFactory& Factory() const { return *_fishFactoryObject; }
    BearImplementor& Bubble() const { return *_bearImplementorObject; }
    CameraImplementor& CameraPoints() const { return *_cameraImplementorObject; }

    void CheckFields() const override;

private:
    void OnInitializeGame(bool forceStart) override;
    void OnGameEnded(int timesPlayed) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void SetHoodScore(int value);
    bool ChangeSkin(EnumWaterObjectType type) const;
    bool IsVoiceBusy() const { return _momAudioSource->IsPlaying(); }

    FishFactory* _fishFactoryObject = nullptr;
    BearImplementor* _bearImplementorObject = nullptr;
    CameraImplementor* _cameraImplementorObject = nullptr;
    Node* _gameUI = nullptr;
    UiText* _gameScore = nullptr;
    AudioSource* _momAudioSource = nullptr;
    scenario::ActionSoundsPlayer* _actionSounds = nullptr;
    AudioClip* _taskClip = nullptr;
    std::vector<AudioClip*> _correctClip;
    /// The last of them says no.
    std::vector<AudioClip*> _wrongClip;
    std::vector<AudioClip*> _fishNameClip;
    SkeletonRenderer* _fishGraphic = nullptr;

    RuleStruct _rules;
    EnumWaterObjectType _currentFishType = EnumWaterObjectType::Regular;
    std::array<std::vector<RuleStruct>, 4> _allRules;
    int _currentGameIndex = 0;
    float _time = 0;
    std::map<EnumWaterObjectType, std::string> _uiFishMapper;
    std::map<EnumWaterObjectType, int> _soundFishMapper;
    std::map<EnumBearState, std::unique_ptr<StateCore>> _stateMapper;
    int _gameStep = 0;
    int _score = 0;

    FIELDS(MinigameController, Required(_fishFactoryObject), Required(_bearImplementorObject),
           Required(_cameraImplementorObject), Required(_gameUI), Required(_gameScore), Required(_momAudioSource),
           Required(_actionSounds), Required(_taskClip), Required(_correctClip), Required(_wrongClip),
           Required(_fishNameClip), _fishGraphic)
};

} // namespace standalone_games::bear_fishing
