#pragma once

#include "engine/animator/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

#include <optional>

namespace standalone_games::trash_hunt {

using namespace engine;

ENUM(EnumWaterObjectType, Fish, Trash);
ENUM(EnumTrashType, Boot, Jar, Net, Package);

/// What takes a water object back when it leaves play.
class IFactoryRemove {
public:
    virtual void RemoveObject(int id) = 0;

protected:
    ~IFactoryRemove() = default;
};

/// A fish or a piece of rubbish that comes up out of the deep water, floats a while, and sinks again unless it is
/// caught. The water's colour lies over it while it rises and sinks.
class WaterObjectImplementor : public Component {
public:
    static constexpr std::string_view FloatUp = "FloatUp";
    static constexpr std::string_view FloatDown = "FloatDown";
    static constexpr std::string_view CatchJar = "CatchJar";
    static constexpr std::string_view WrongCatching = "WrongCatching";

    EnumWaterObjectType WaterType = EnumWaterObjectType::Trash;
    std::optional<EnumTrashType> TrashType;
    /// Where its last surfacing move took it.
    Vec3 FinalPos{0};
    /// Run when it starts to float for as long as a hint lasts.
    Action HelpAction;

    int Id() const { return _id; }
    /// Floating, and so there to be caught.
    bool IsAfloat() const { return _lifeTimer.IsAlive(); }
    /// The skin of a fish; empty for rubbish.
    std::string Skin() const;

    void Initialize(IFactoryRemove* remover, int id);
    /// Rises and floats for `lifeTimer` seconds, or sinks.
    void SpawnObject(bool spawn, float lifeTimer);
    /// False unless it is afloat; then it is caught.
    bool ClickObject();
    /// Moves there, then floats (with `spawn`) or goes back to the pool.
    void MoveObject(Vec3 position, float seconds, bool spawn, float lifeTimer);
    void ChangeFishSkin();

private:
    void StartTimer(float lifeTimer);
    /// Sets the animator's bool and calls back when the state of that name is left.
    void RunState(std::string_view state, Action onLeft);
    void SetDeepFill(float phase);
    void ReturnToPool();

    Animator* _mainAnimator = nullptr;
    /// The picture: a rig for the fish, a prop for rubbish.
    Renderer* _objectSkeleton = nullptr;
    Color _deepColor{0.35686275f, 0.5372549f, 0.7372549f, 1};
    ParticleSystem* _appearEffect = nullptr;
    ParticleSystem* _disappearEffect = nullptr;
    float _appearDuration = 1.5f;
    float _disappearDuration = 1.5f;

    IFactoryRemove* _factoryRemove = nullptr;
    int _id = 0;
    Tween _lifeTimer;
    Action _finalAction;

    FIELDS(Component, WaterType, Required(_mainAnimator), Required(_objectSkeleton), _deepColor,
           Required(_appearEffect), Required(_disappearEffect), _appearDuration, _disappearDuration)
};

/// Hands water objects out by kind, finds them a free place to come up, and takes them back.
class ObjectPoolEngine : public Component, public IFactoryRemove {
public:
    int GetInGameActiveObjects() const { return static_cast<int>(_inGameObjects.size()); }
    int GetInGameTrashCount() const;
    /// The first surfacing point that nothing in play stands on.
    Vec3 GetFreeFinalPoint() const;
    /// None, with an error in the log, when nothing can be made of the kind.
    WaterObjectImplementor* CreateObject(EnumWaterObjectType type, std::optional<EnumTrashType> trashType = {});
    void RemoveObject(int id) override;
    WaterObjectImplementor* GetImplementorByGameObject(const Node* target) const;
    const std::vector<WaterObjectImplementor*>& InGameObjects() const { return _inGameObjects; }

    void CheckFields() const override;

private:
    WaterObjectImplementor* TemplateOf(EnumWaterObjectType type, std::optional<EnumTrashType> trashType) const;

    Node* _objectsParent = nullptr;
    WaterObjectImplementor* _fish = nullptr;
    WaterObjectImplementor* _boot = nullptr;
    WaterObjectImplementor* _jar = nullptr;
    WaterObjectImplementor* _net = nullptr;
    WaterObjectImplementor* _package = nullptr;
    std::vector<Node*> _finalPoints;
    Node* _startPoint = nullptr;

    std::vector<WaterObjectImplementor*> _inGameObjects;
    std::vector<WaterObjectImplementor*> _outGamePoolObjects;
    int _madeObjects = 0;

    FIELDS(Component, Required(_objectsParent), Required(_fish), Required(_boot), Required(_jar), Required(_net),
           Required(_package), _finalPoints, _startPoint)
};

} // namespace standalone_games::trash_hunt
