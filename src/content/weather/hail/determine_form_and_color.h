#pragma once

#include "content/weather/hail/audio_names.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/hinted_game.h"

namespace content::hail {

using namespace minigame;

/// A place where one of the things lies, and how it is drawn there.
class ObjectPoint {
public:
    Vec3 Position() const { return _transform->Position(); }
    Quat Rotation() const { return _transform->Rotation(); }
    int PointOrder() const { return _pointOrder; }

private:
    Node* _transform = nullptr;
    int _pointOrder = 0;

    RECORD_FIELDS(Required(_transform), _pointOrder)
};

struct DetermineFormAndTargetGameData {};

/// A hailstone lies beside many things, and the child finds those that are like it: a stone, rice, an orange and an
/// egg. Anything else is wrong, and all the things change places. The hailstone itself lets snow fall.
class DetermineFormAndColor : public MiniGame<DetermineFormAndTargetGameData, HintedGame> {
public:
    /// A thing on the table, and what it does when it is picked.
    class InteractiveObject {
    public:
        InteractiveObject(SpriteRenderer* renderer, bool lockOnSelection, std::function<void(Action done)> tapAction)
            : Transform(renderer->GetNode()), _tapAction(std::move(tapAction)), _objectRenderer(renderer),
              _lockOnSelection(lockOnSelection)
        {
        }

        Node* Transform;

        void SetSortingOrder(int order) const { _objectRenderer->SetSortingOrder(order); }
        /// Nothing while its action runs, or for good once a locked one has run.
        void Select(Action onDone = {});
        void Pulse(float value, float duration, int vibrato);

    private:
        std::function<void(Action done)> _tapAction;
        SpriteRenderer* _objectRenderer;
        bool _lockOnSelection;
        bool _isScaleLocked = false;
        bool _isInteractive = true;
    };

private:
    static constexpr float FoundAlpha = 0.5f;
    static constexpr float FoundFadeSeconds = 0.5f;
    static constexpr float SnowSeconds = 3;
    static constexpr float PauseBeforeTheEnd = 0.5f;

    void OnInitialize() override;
    void OnStartScenario() override;
    void PulseHelp() override;
    void FingerHelp() override;

    std::function<void(Action)> CreateRightObjectTapAction(SpriteRenderer* renderer, AudioNames phrase);
    void OnFingerDown(const FingerHit& hit);
    void ShuffleObjects();
    /// Each thing takes its place: spot i for thing i.
    void LayOut(bool atOnce);
    Routine Win();

    std::vector<ObjectPoint> _objectsPoints;
    /// Units a second.
    float _shuffleProductsSpeed = 10;
    SpriteRenderer* _stone = nullptr;
    SpriteRenderer* _rice = nullptr;
    SpriteRenderer* _egg = nullptr;
    SpriteRenderer* _orange = nullptr;
    SpriteRenderer* _hail = nullptr;
    ParticleSystem* _snowfall = nullptr;
    std::vector<SpriteRenderer*> _wrongObjects;

    std::optional<InteractiveObject> _interactiveHail;
    /// The right things that are not found yet, as pointers into `_allAvailableObjects`.
    std::vector<InteractiveObject*> _objectsToDeterminate;
    /// The right things first, then the wrong ones.
    std::vector<InteractiveObject> _allAvailableObjects;

    FIELDS(HintedGame, Required(_objectsPoints), _shuffleProductsSpeed, Required(_stone), Required(_rice),
           Required(_egg), Required(_orange), Required(_hail), Required(_snowfall), Required(_wrongObjects))
};

} // namespace content::hail
