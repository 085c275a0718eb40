#pragma once

#include "content/cast/owl.h"
#include "content/woodland_birds/owl/audio_names.h"
#include "minigame/tap_game.h"
#include "toolkit/effects/camera_effects.h"

namespace content::owl {

using namespace minigame;

struct CatchGameData {
    SkeletonRenderer* Owl = nullptr;
};

/// Where an animal waits hidden, and where it peeps out.
struct Hollow {
    Node* StartPosition = nullptr;
    Node* EndPosition = nullptr;

    RECORD_FIELDS(Required(StartPosition), Required(EndPosition))
};

/// Animals peep out one at a time, and the child taps the owl while it is out, five times; the squirrel and the hare
/// are not to be tapped. The first owl stays out until it is tapped, in a spotlight. The time an animal stays out
/// follows the child: shorter for each owl caught, longer for each one missed.
class CatchGame : public MiniGame<CatchGameData, TapGame> {
public:
    void CheckFields() const override;

private:
    static constexpr int OwlsToCatch = 5;
    static constexpr float MinShowingTime = 2;
    static constexpr float MaxShowingTime = 4;
    /// Above a hollow's end, where the tutorial's spotlight shines.
    static constexpr float HollowCenterOffset = 2.5f;
    static constexpr float PauseSeconds = 1;
    static constexpr float RiseSeconds = 1;

    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;

    bool IsOwlShown() const { return _currentAnimal == Data.Owl; }
    bool IsTutorial() const { return Moves.Done == 0; }
    void NextAnimal();
    void ShowAnimal();
    void OnAnimalShown();
    void HideAnimal();
    void OnAnimalHidden();
    void OnTap(const FingerHit& hit) override;
    Routine RightDecision();
    Routine WrongDecision(SkeletonRenderer* animal);
    /// The finger shows the owl when it is out, or when it next comes out.
    void FingerHelp() override;
    /// Tapping in a loop, where a touch reaches it.
    void ShowFingerOnOwl() const;
    void ChangeShowingTime(float difference);

    std::vector<Hollow> _hollows;
    toolkit::MeshFadeHelperEffect* _tutorialEffect = nullptr;
    float _wrongAnimalChance = 0.3f;
    SkeletonRenderer* _squirrel = nullptr;
    SkeletonRenderer* _hare = nullptr;

    SkeletonRenderer* _currentAnimal = nullptr;
    Hollow _currentHollow;
    float _showAnimalPeriod = MaxShowingTime;
    float _showTimer = 0;
    bool _animalShown = false;
    bool _needFinger = false;

    FIELDS(MiniGame, Required(_hollows), Required(_tutorialEffect), _wrongAnimalChance, Required(_squirrel),
           Required(_hare))
};

} // namespace content::owl
