#pragma once

#include "content/farm/hen/audio_names.h"
#include "minigame/mini_game.h"
#include "scenario/companion/slot_setters.h"

namespace content::hen {

using namespace minigame;

/// A chick that waits, hidden, for its egg to open. Its shadow comes on when it has landed.
class Chicken : public Component {
public:
    /// Its own node's, unless the scene says otherwise.
    SkeletonRenderer* Skeleton() const { return _skeleton ? _skeleton : GetNode()->Attached<SkeletonRenderer>(); }
    void ActivateShadow() const;

private:
    SkeletonRenderer* _skeleton = nullptr;
    scenario::ShadowAttachmen* _shadow = nullptr;

    FIELDS(Component, _skeleton, _shadow)
};

struct CrashEggsGameData {
    /// The first opens by itself, to show how.
    std::vector<SkeletonRenderer*> Eggs;
};

/// Each egg that the child taps hops out of the nest, cracks open and lets a chick out, which cheeps and walks to its
/// place. The game ends when every egg has hatched.
class CrashEggsGame : public MiniGame<CrashEggsGameData> {
public:
    void CheckFields() const override;

private:
    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;

    /// Hatches the egg with the next chick, hop target and walk target, whichever egg it is.
    Routine CrashEgg(SkeletonRenderer* egg, Action onCompleted);
    Routine Hop(SkeletonRenderer* egg, Vec3 to);
    Routine JumpOut(SkeletonRenderer* egg, Chicken* chick);
    void TryFinishGame();

    void PlayChickensAnimation(const Name& animation) const;
    /// The finger at an egg still to open.
    void FingerHelp() override;
    /// Sad chicks and shaking eggs.
    void PulseHelp() override;

    std::vector<Chicken*> _chickens;
    std::vector<Node*> _chickenPoints;
    std::vector<Node*> _eggFinalPoints;

    /// Eggs opened so far.
    int _currentEggIndex = 0;
    bool _isInputLock = true;
    /// Taps on nothing.
    int _mistapCount = 0;

    FIELDS(MiniGame, _chickens, _chickenPoints, _eggFinalPoints)
};

} // namespace content::hen
