/*
 * Fills strips of ground with pooled plants and moves the strips ahead of the camera. A strip
 * draws plants from FoodObjectPool, sets them on its spawn points and offers those of the target
 * kind to TooltipObjectPool for a marker. Plants and markers are reused, not destroyed, so a plant
 * has to be restored, and its marker given back, before it serves again.
 */
#include "standalone_games/harvest/harvest_field.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

#include <numbers>

namespace standalone_games::harvest {
namespace {

constexpr int FrontOrder = 12;
constexpr int BackOrder = 10;

} // namespace

REGISTER_TYPE(Tooltip);
REGISTER_TYPE(LadybugTooltip);
REGISTER_TYPE(TooltipObjectPool);
REGISTER_TYPE(FoodView);
REGISTER_TYPE(FoodObjectPool);
REGISTER_TYPE(MovableEnvironmentPart);

// Has to come before Assign or Reset, because Reset returns the marker to the parent given here.
void Tooltip::Init(Node* defaultParent)
{
    _defaultParent = defaultParent;
    Reset();
}

void Tooltip::Reset()
{
    GetNode()->SetParent(_defaultParent, Keep::LocalPose);
    GetNode()->SetActive(false);
    _isAssigned = false;
}

void Tooltip::Assign(Node* parent)
{
    GetNode()->SetParent(parent, Keep::LocalPose);
    GetNode()->SetLocalPosition(Vec3(0));
    GetNode()->SetActive(true);
    _isAssigned = true;
}

void LadybugTooltip::OnCreate()
{
    _initialScale = GetNode()->LocalScale();
    _initialHeight = GetNode()->LocalPosition().y;
    // A random start keeps several ladybugs from circling in step.
    _currentAngle = Random::Range(0.f, 360.f);
}

void LadybugTooltip::OnFrame()
{
    Node* skeleton = _skeletonAnimation->GetNode();
    const Vec3 facing = skeleton->LocalScale();
    // The absolute value keeps the size and sets only the sign, so repeating this each frame
    // doesn't flip the skeleton back and forth.
    skeleton->SetLocalScale(Vec3(_currentAngle <= 180 ? std::abs(facing.x) : -std::abs(facing.x), facing.y, facing.z));

    float theta = _currentAngle * std::numbers::pi_v<float> / 180;
    if (_hourDirection)
        theta = -theta;
    // With the defaults and no `_hourDirection`, 90 degrees gives x = 0 and y = 2 * 0.5 = 1 above
    // the initial height.
    GetNode()->SetLocalPosition(
        Vec3(std::cos(theta) * _flyAmplitude, std::sin(theta) * _flyAmplitude * _eccentricity + _initialHeight, 0));

    // The distance to 90 degrees the short way round, from 0 to 180: an angle of 350 gives 260,
    // which becomes 100.
    float fromTop = std::abs(_currentAngle - 90);
    if (fromTop > 180)
        fromTop = 360 - fromTop;
    float t = fromTop / 180;
    // Negating theta puts 90 degrees at the bottom of the path, so the share is turned round to
    // keep the ladybug large there.
    if (_hourDirection)
        t = 1 - t;
    // An amplitude of 2 gives factors from 0.5 to 2, with 1.25 halfway.
    const float smallest = 1 / _scaleAmplitude;
    GetNode()->SetLocalScale(_initialScale * (smallest + (_scaleAmplitude - smallest) * t));

    // Wrapped below 360, as the facing and the distance from the top both rely on it.
    _currentAngle = std::fmod(_currentAngle + _flySpeed * Time::Delta(), 360.f);
}

void TooltipObjectPool::OnCreate()
{
    for (Tooltip* tooltip : _tooltips)
        tooltip->Init(GetNode());
}

void TooltipObjectPool::AssignTooltip(FoodView& food)
{
    if (Random::Value() > _tooltipChance)
        return;
    const auto free = std::ranges::find_if(_tooltips, [](const Tooltip* tooltip) { return !tooltip->IsAssigned(); });
    // With no free marker the food simply goes without. The assignment goes through the food,
    // which remembers the marker in order to give it back.
    if (free != _tooltips.end())
        food.AssignTooltip(**free);
}

void TooltipObjectPool::ResetAll()
{
    for (Tooltip* tooltip : _tooltips) {
        if (tooltip->IsAssigned())
            tooltip->Reset();
    }
}

void FoodView::OnCreate()
{
    _picking.Record(_foodSprites, _objectsToHide);
}

void FoodView::Setup(Vec3 position, bool isFront)
{
    // The exchange reads and clears the flag in one step. Only a picked plant has lost its pieces,
    // so an unpicked one needs no restoring.
    if (std::exchange(_isPicked, false))
        _picking.Restore(_groundRenderer->GetNode(), _foodSprites, _objectsToHide);
    GetNode()->SetPosition(position);
    _groundRenderer->SetSortingOrder(isFront ? FrontOrder : BackOrder);
    GetNode()->SetActive(true);
}

void FoodView::Hide()
{
    GetNode()->SetActive(false);
    ResetTooltip();
}

void FoodView::Pick(Node* basketPoint, Action onCompleted)
{
    // The marker is freed at the tap and can serve another food while the pieces still fly.
    ResetTooltip();
    // The pieces leave the plant behind, and come back to it when the plant is grown anew.
    food::PlantPicking::Pick(this, _foodSprites, _objectsToHide, GetNode()->Parent(), basketPoint, _scaleMultiplier,
                             std::move(onCompleted));
    // Makes the controller ignore further taps and tells Setup to restore the plant.
    _isPicked = true;
}

void FoodView::Shake()
{
    _wobble.Shake(GetNode());
}

void FoodView::AssignTooltip(Tooltip& tooltip)
{
    _tooltip = &tooltip;
    tooltip.Assign(GetNode());
}

void FoodView::ResetTooltip()
{
    if (_tooltip)
        _tooltip->Reset();
    // Forgotten once returned, so that this food can't later take the marker away from its next
    // holder.
    _tooltip = nullptr;
}

void FoodObjectPool::OnCreate()
{
    for (FoodView* prefab : _foodPrefabs) {
        for (int i = 0; i < _instancesCount; ++i) {
            FoodView* copy = Clone(prefab, GetNode());
            copy->GetNode()->SetActive(false);
            _foodPool.push_back(copy);
        }
    }
    // Shuffles the pool by sorting on random keys; otherwise the copies of one prefab would be
    // handed out in a row. Only the key is compared, not the pointer.
    std::vector<std::pair<float, FoodView*>> keyed;
    for (FoodView* view : _foodPool)
        keyed.emplace_back(Random::Value(), view);
    std::ranges::stable_sort(keyed, {}, &std::pair<float, FoodView*>::first);
    for (size_t i = 0; i < keyed.size(); ++i)
        _foodPool[i] = keyed[i].second;
}

FoodView& FoodObjectPool::GetNext()
{
    if (_foodPool.empty())
        throw std::runtime_error("The food pool has nothing to hand out");
    // The turn wraps round: with 90 plants, the 91st call gives the first again, even if it still
    // stands in a row. The pool must therefore hold more plants than are on show at once.
    FoodView& view = *_foodPool[static_cast<size_t>(_currentFoodView) % _foodPool.size()];
    ++_currentFoodView;
    return view;
}

void MovableEnvironmentPart::CheckFields() const
{
    // The jump is twice this width, so a strip without one would stay where it is.
    if (_partSize <= 0)
        throw std::runtime_error("A strip needs a width");
}

void MovableEnvironmentPart::OnCreate()
{
    if (!_camera)
        _camera = Camera::Main();
}

void MovableEnvironmentPart::OnFirstFrame()
{
    // Half the width of the view, measured once; OnFrame uses it to find the view's left edge.
    _cameraSideOffset = _camera->ShownBounds().Size().x / 2;
    if (_partSize < 2 * _cameraSideOffset)
        Log::Error("A strip of {} units is narrower than the view of {}: a gap would show", _partSize,
                   2 * _cameraSideOffset);
}

void MovableEnvironmentPart::Activate(bool active)
{
    if (active)
        ResetPart();
    else
        _tooltipObjectPool->ResetAll();
    GetNode()->SetActive(active);
}

void MovableEnvironmentPart::ResetPart()
{
    // The old plants are hidden before new ones are drawn, since the pool may hand the same plant
    // out again and a later Hide would remove it from its new place.
    for (FoodView* view : _viewes)
        view->Hide();
    _viewes.clear();
    FillRow(_frontFoodSpawnPoints, true);
    FillRow(_backFoodSpawnPoints, false);
}

void MovableEnvironmentPart::FillRow(const std::vector<Node*>& points, bool isFront)
{
    for (Node* point : points) {
        FoodView& view = _foodObjectPool->GetNext();
        _viewes.push_back(&view);
        view.Setup(point->Position(), isFront);
        if (TargetFood && *TargetFood == view.Type())
            _tooltipObjectPool->AssignTooltip(view);
    }
}

void MovableEnvironmentPart::OnFrame()
{
    const float cameraLeft = _camera->GetNode()->Position().x - _cameraSideOffset;
    // The strip's position is its middle. At x = 0 with a width of 10, it stays until the view's
    // left edge passes 5, then jumps to 20, just beyond a twin that stands at 10.
    if (cameraLeft <= GetNode()->Position().x + _partSize / 2)
        return;
    GetNode()->Translate(Vec3(2 * _partSize, 0, 0));
    ResetPart();
}

} // namespace standalone_games::harvest
