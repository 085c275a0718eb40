/*
 * Takes fish and rubbish through one round in the water and recycles them. CreateObject reuses a
 * pooled object or clones a template, the caller places it and starts it with SpawnObject or
 * MoveObject, and StartTimer lets it float until its life runs out or ClickObject catches it. Both
 * ends lead to ReturnToPool, which cancels what is pending and gives the id to RemoveObject. An
 * object can be caught just while _lifeTimer is alive, so that handle is cleared before the
 * sinking or the catch begins.
 */
#include "standalone_games/trash_hunt/water_objects.h"

#include "engine/core/random.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tweens.h"
#include "foundation/dev_log.h"
#include "scenario/steps/awaited_step.h"

namespace standalone_games::trash_hunt {
namespace {

/// A life longer than this is a hint's, which waits for the child.
constexpr float HintThresholdSeconds = 100;
/// Of the rising, when the splash comes.
constexpr float SplashShare = 0.7f;
constexpr float CaughtPause = 0.2f;
constexpr float CaughtFishSinkSeconds = 1;
// A squared distance, which saves the root: 1e-10 stands for 0.00001 units between an object and a
// surfacing point.
constexpr float SamePlaceSquared = 1e-10f;

/// The eight coats of the fish.
constexpr std::array<std::string_view, 8> FishSkins{"Gold",   "Clown",      "Blue",          "Blue_Spots",
                                                    "Yellow", "Pink_Spots", "Green_Stripes", "Purple"};

/// Counts down the parts of a step that run together, and calls back when the last is done.
Action AfterBoth(Action done)
{
    return scenario::AfterAll(2, std::move(done));
}

} // namespace

REGISTER_TYPE(WaterObjectImplementor);
REGISTER_TYPE(ObjectPoolEngine);

std::string WaterObjectImplementor::Skin() const
{
    auto* skeleton = dynamic_cast<SkeletonRenderer*>(_objectSkeleton);
    return skeleton && !skeleton->Skins().empty() ? skeleton->Skins().front() : std::string();
}

void WaterObjectImplementor::Initialize(IFactoryRemove* remover, int id)
{
    _factoryRemove = remover;
    _id = id;
}

void WaterObjectImplementor::SetDeepFill(float phase)
{
    // Phase 1 is the full colour of the water and 0 plain white; with the default _deepColor,
    // phase 0.5 gives a red of (1 + 0.357) / 2, about 0.68.
    _objectSkeleton->SetColor(Lerp(Color::White, _deepColor, phase));
}

void WaterObjectImplementor::SpawnObject(bool spawn, float lifeTimer)
{
    if (spawn) {
        SetDeepFill(1);
        // Floating starts once the FloatUp state is left and the colour has cleared, whichever
        // comes later, so the rise takes nothing off lifeTimer.
        const Action both = AfterBoth([this, lifeTimer] { StartTimer(lifeTimer); });
        RunState(FloatUp, both);
        Delay(this, SplashShare * _appearDuration, [this] { _appearEffect->Play(); });
        // InCirc changes little at first: halfway through the rise the phase is still about 0.87,
        // and most of the clearing comes at the end.
        TweenValue(this, 1, 0, _appearDuration, [this](float phase) { SetDeepFill(phase); })
            .SetEase(Ease::InCirc)
            .OnComplete(both);
        return;
    }
    _disappearEffect->Play();
    const Action both = AfterBoth([this] {
        _disappearEffect->Stop();
        ReturnToPool();
    });
    RunState(FloatDown, both);
    TweenValue(this, 0, 1, _disappearDuration, [this](float phase) { SetDeepFill(phase); }).OnComplete(both);
}

void WaterObjectImplementor::StartTimer(float lifeTimer)
{
    if (lifeTimer > HintThresholdSeconds && HelpAction)
        HelpAction();
    // Drops the timer handle first, so that ClickObject refuses the object as soon as it begins to
    // sink.
    _finalAction = [this] {
        _lifeTimer = {};
        SpawnObject(false, 0);
    };
    _lifeTimer = Delay(this, lifeTimer, [this] {
        // Taken out of the member before it runs, so one life ends only once.
        if (const Action final = std::exchange(_finalAction, {}))
            final();
    });
}

bool WaterObjectImplementor::ClickObject()
{
    // No timer is alive while the object first rises, sinks or is already being caught, so a
    // second call during a catch changes nothing.
    if (!_lifeTimer.IsAlive())
        return false;
    _finalAction = {};
    // Without this the life could run out in the middle of the catch and sink the object as well.
    _lifeTimer.Kill();
    _lifeTimer = {};
    const bool isTrash = WaterType == EnumWaterObjectType::Trash;
    RunState(isTrash ? CatchJar : WrongCatching, [this, isTrash] {
        if (!isTrash) {
            SpawnObject(false, CaughtFishSinkSeconds);
            return;
        }
        _objectSkeleton->GetNode()->SetActive(false);
        // The picture comes back on only after ReturnToPool has made the object inactive, so it
        // does not flash up, and the next use finds it visible.
        Delay(this, CaughtPause, [this] {
            ReturnToPool();
            _objectSkeleton->GetNode()->SetActive(true);
        });
    });
    return true;
}

void WaterObjectImplementor::MoveObject(Vec3 position, float seconds, bool spawn, float lifeTimer)
{
    if (spawn)
        FinalPos = position;
    TweenMove(GetNode(), position, seconds).SetEase(Ease::Linear).OnComplete([this, spawn, lifeTimer] {
        if (spawn)
            StartTimer(lifeTimer);
        else
            ReturnToPool();
    });
}

void WaterObjectImplementor::ChangeFishSkin()
{
    auto* skeleton = dynamic_cast<SkeletonRenderer*>(_objectSkeleton);
    if (WaterType != EnumWaterObjectType::Fish || !skeleton)
        return;
    skeleton->SetSkin(std::string(FishSkins.at(Random::Range(0, static_cast<int>(FishSkins.size())))));
    skeleton->ResetSlots();
}

void WaterObjectImplementor::RunState(std::string_view state, Action onLeft)
{
    const Name name(state);
    _mainAnimator->SetBool(name, true);
    // The values are parameters because those live in the coroutine's frame, while captures would
    // die with the temporary lambda at the first wait. The first Until is needed since the
    // animator may still be in its former state after SetBool; without it the second would be met
    // at once and onLeft would run too early.
    StartRoutine([](Animator* animator, std::string name, Action onLeft) -> Routine {
        co_await Until([&] { return animator->StateName() == name; });
        co_await Until([&] { return animator->StateName() != name; });
        if (onLeft)
            onLeft();
    }(_mainAnimator, std::string(state), std::move(onLeft)));
}

void WaterObjectImplementor::ReturnToPool()
{
    // Delays and colour tweens belong to the component and the move to its node, so both are
    // killed. Anything left over, HelpAction included, would act on the object in its next use.
    KillTweens(this);
    KillTweens(GetNode());
    StopRoutines();
    _lifeTimer = {};
    _finalAction = {};
    HelpAction = {};
    _factoryRemove->RemoveObject(_id);
}

void ObjectPoolEngine::CheckFields() const
{
    if (_finalPoints.empty())
        throw std::runtime_error("The water needs places for things to come up");
}

// Pieces still rising, sinking or being caught count too, since they leave the list only in
// RemoveObject.
int ObjectPoolEngine::GetInGameTrashCount() const
{
    return static_cast<int>(
        std::ranges::count(_inGameObjects, EnumWaterObjectType::Trash, &WaterObjectImplementor::WaterType));
}

// Goes through the points in list order and reserves nothing: the caller must put an object on the
// point before asking again, or it gets the same one. With every point taken it logs an error and
// returns the origin.
Vec3 ObjectPoolEngine::GetFreeFinalPoint() const
{
    for (const Node* point : _finalPoints) {
        const Vec3 at = point->Position();
        const bool isTaken = std::ranges::any_of(_inGameObjects, [&](const WaterObjectImplementor* object) {
            const Vec3 offset = object->GetNode()->Position() - at;
            return glm::dot(offset, offset) < SamePlaceSquared;
        });
        if (!isTaken)
            return at;
    }
    foundation::DevLog::Error("Can't find free pos");
    return Vec3(0);
}

WaterObjectImplementor* ObjectPoolEngine::TemplateOf(EnumWaterObjectType type,
                                                     std::optional<EnumTrashType> trashType) const
{
    if (type == EnumWaterObjectType::Fish)
        return _fish;
    if (!trashType)
        return nullptr;
    switch (*trashType) {
    case EnumTrashType::Boot: return _boot;
    case EnumTrashType::Jar: return _jar;
    case EnumTrashType::Net: return _net;
    case EnumTrashType::Package: return _package;
    }
    throw std::invalid_argument("an unknown kind of rubbish");
}

WaterObjectImplementor* ObjectPoolEngine::CreateObject(EnumWaterObjectType type, std::optional<EnumTrashType> trashType)
{
    if (type != EnumWaterObjectType::Fish && type != EnumWaterObjectType::Trash)
        throw std::invalid_argument("an unknown kind of water object");
    WaterObjectImplementor* made = nullptr;
    const auto pooled = std::ranges::find_if(_outGamePoolObjects, [&](const WaterObjectImplementor* object) {
        return object->WaterType == type && object->TrashType == trashType;
    });
    if (pooled != _outGamePoolObjects.end()) {
        made = *pooled;
        _outGamePoolObjects.erase(pooled);
        made->GetNode()->SetActive(true);
    } else if (const WaterObjectImplementor* original = TemplateOf(type, trashType)) {
        made = Clone(original, _objectsParent);
        // Ids start at 1 and stay with the object through the pool: the third clone is 3 in its
        // later uses too.
        made->Initialize(this, ++_madeObjects);
        made->TrashType = type == EnumWaterObjectType::Trash ? trashType : std::nullopt;
        made->GetNode()->SetLocalScale(Vec3(1));
        made->GetNode()->SetActive(true);
    }
    if (!made) {
        foundation::DevLog::Error("Can't create waterObject");
        return nullptr;
    }
    // Pooled fish get a new skin as well. The object is now active, but placing it and making it
    // rise is left to the caller.
    made->ChangeFishSkin();
    _inGameObjects.push_back(made);
    return made;
}

void ObjectPoolEngine::RemoveObject(int id)
{
    const auto found = std::ranges::find(_inGameObjects, id, &WaterObjectImplementor::Id);
    // An id that is not in play is ignored, so a second return cannot put the same object into the
    // pool twice.
    if (found == _inGameObjects.end())
        return;
    WaterObjectImplementor* object = *found;
    _inGameObjects.erase(found);
    object->GetNode()->SetActive(false);
    _outGamePoolObjects.push_back(object);
}

WaterObjectImplementor* ObjectPoolEngine::GetImplementorByGameObject(const Node* target) const
{
    const auto found = std::ranges::find_if(
        _inGameObjects, [target](const WaterObjectImplementor* object) { return object->GetNode() == target; });
    return found == _inGameObjects.end() ? nullptr : *found;
}

} // namespace standalone_games::trash_hunt
