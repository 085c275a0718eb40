#pragma once

#include "content/cast/wolf.h"
#include "content/forest/wolf/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/scene/object_pool.h"
#include "minigame/hinted_game.h"
#include "templates/guide_line/line_helper.h"
#include "toolkit/button_behaviours.h"

namespace content::wolf {

using namespace minigame;

/// One turn: which cub is to be fed, and its request, which the game repeats as a hint.
struct WolfFoodGameData {
    SkeletonRenderer* Wolfing = nullptr;
    IGameScenario* Quest = nullptr;
};

/// Dots for an arc, copies of the scene's one, which stays hidden; a dot that is not in use is put away.
class LinePartPool final : public templates::ILinePartFactory {
public:
    void SetOrigin(SpriteRenderer* part);
    SpriteRenderer* GetPart(int type) override;
    const std::vector<SpriteRenderer*>& GetParts(int type, int partsCount) override;
    /// Every dot in use goes back.
    void ReturnAll();

private:
    SpriteRenderer* Take();

    std::optional<foundation::ObjectPool<SpriteRenderer>> _pool;
    std::vector<SpriteRenderer*> _inUse;
};

/// The child pulls back from the food like a slingshot: a dotted arc shows where the bone would land, the cub that
/// was asked for stands up when the arc reaches it, and letting go then throws the bone to it.
class WolfFoodGame : public SteppedMiniGame<WolfFoodGameData, WolfFoodGameData, HintedGame>,
                     public templates::ILineFormProvider {
public:
    Vec2 Evaluate(float value) const override;

private:
    static constexpr float ShortestArc = 7;
    static constexpr float LongestArc = 17;
    static constexpr float ArcPerUnitPulled = 4;
    static constexpr float ArcHeight = 4;
    static constexpr float AimTolerance = 1.5f;
    static constexpr float FlightSeconds = 1;

    void OnCreate() override;
    void OnInitialize() override;
    void OnStartScenario() override;
    void GameOver() override;
    void InitializeSteps() override {}
    void InitializeStep() override {}
    void ToNextStep() override;
    void OnFrame() override;

    void OnFingerDown(const FingerHit& hit);
    void OnDrag(const FingerHit& hit);
    void OnFingerUp(const FingerHit& hit);
    /// The arc for a finger at that x.
    void LayOutArc(float fingerX);
    void Aim() const;
    void Misthrow();
    /// The arc's dots above the cub, in order.
    std::vector<Vec3> FlightPath() const;
    void FinishTurn();

    void RepeatQuest();
    void WolfSad() const;
    void FingerHelp();

    SpriteRenderer* _linePart = nullptr;
    SpriteRenderer* _bone = nullptr;
    Node* _food = nullptr;

    LinePartPool _linePartPool;
    templates::LineHelper _lineHelper;
    toolkit::ButtonClickBehaviour _boneClick;
    float _dist = ShortestArc;
    bool _startRepeatQuest = false;
    Sequence _sequence;
    bool _isThrowing = false;

    FIELDS(SteppedMiniGame, Required(_linePart), Required(_bone), Required(_food))
};

} // namespace content::wolf
