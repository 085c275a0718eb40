/*
 * Builds a landscape from pieces that are dragged off a side panel to their places. FillLocation
 * draws the pieces at random and gives them points in the landscape and slots on the panel. It
 * keeps them in two lists: _chosenObjects holds the whole draw, while _activeObjects loses a piece
 * at each good drop, and the game ends when it is empty. LocationObject does the fitting, the
 * flight and the swap with its target picture. CompleteLocation brings about the finished
 * landscape at once, without any dragging.
 */
#include "content/holidays/halloween/create_location.h"

#include "foundation/random_list.h"
#include "toolkit/draggable/drop_place.h"

namespace content::halloween {

REGISTER_TYPE(Panel);
REGISTER_TYPE(LocationObject);
REGISTER_TYPE(CreateLocation);

void Panel::Move(Vec3 targetPosition, bool useTween, float duration, Action onComplete)
{
    // A slide still running is stopped on the instant path too, or it would carry the panel away
    // from the position just set.
    _move.Kill();
    if (!useTween) {
        GetNode()->SetPosition(targetPosition);
        if (onComplete)
            onComplete();
        return;
    }
    _move = TweenMove(GetNode(), targetPosition, duration).SetEase(Ease::OutQuad);
    if (onComplete)
        _move.OnComplete(std::move(onComplete));
}

void LocationObject::CheckFields() const
{
    // This class moves and reparents its own node, while the draggable does the shaking and the
    // return, so both must act on the same one.
    if (_draggableObject->GetNode() != GetNode())
        throw ContentError("a piece of the landscape is dragged by its own node");
}

// Gives the target picture the pose and layer of its point and shows it. It marks the place until
// Arrive hides it, and SetToTargetPlace and PlaceAtOnce later copy its pose and layer to the
// piece.
void LocationObject::SetTargetInLocation(int layerInLocation, int orderInLocation, Vec3 position, Vec3 scale,
                                         Quat rotation)
{
    _targetRenderer->SetSortingOrder(orderInLocation);
    _targetRenderer->SetSortingLayer(SortingLayerWithId(layerInLocation));
    Node* target = Target();
    target->SetPosition(position);
    target->SetLocalScale(scale);
    target->SetRotation(rotation);
    target->SetActive(true);
}

// Hangs the piece in a slot with a plain local pose and the base panel size. FitInto measures the
// piece as it then stands, so it has to follow the parent, position, rotation and scale.
void LocationObject::SetToPanelPoint(PanelPoint& pointToSet, int panelLayer, int panelOrder)
{
    _draggableObject->SetSortingLayer(panelLayer);
    _draggableObject->SetSortingOrder(panelOrder);
    Node* node = GetNode();
    node->SetParent(pointToSet.Transform(), Keep::LocalPose);
    node->SetLocalPosition(Vec3(0));
    // The identity quaternion, with w first: no turn against the slot.
    node->SetLocalRotation(Quat(1, 0, 0, 0));
    node->SetLocalScale(Vec3(_panelSize, 1));
    FitInto(pointToSet);
    pointToSet.IsEmployed = true;
}

void LocationObject::FitInto(const PanelPoint& point)
{
    // A slot without a size leaves the piece at _panelSize, with its pivot on the slot.
    if (!point.Size())
        return;
    // What it draws, in the slot's space: a tree stands up from its foot, a ghost floats about its middle, a bat
    // spreads its wings; each is made small enough for the box and is drawn in its middle.
    Node* node = GetNode();
    // The inverse takes world bounds into the slot's own space, where the box is measured, so a
    // scaled or moved panel does not change the fit.
    const Matrix toSlot = glm::inverse(point.Transform()->WorldMatrix());
    std::optional<Rect> drawn;
    for (const Renderer* renderer : node->FindAllBelow<Renderer>()) {
        const Rect bounds = renderer->Bounds().Transformed(toSlot);
        drawn = drawn ? drawn->Including(bounds) : bounds;
    }
    // With nothing drawn, or a flat picture, there is no size to divide by.
    if (!drawn || drawn->Width() <= 0 || drawn->Height() <= 0)
        return;
    const Vec2 box = *point.Size();
    // The 1 keeps small pieces from being enlarged: a picture 4 wide and 2 high in a box of 2 by 2
    // gives the least of 1, 0.5 and 1, so it is halved.
    const float factor = std::min({1.0f, box.x / drawn->Width(), box.y / drawn->Height()});
    node->SetLocalScale(Vec3(_panelSize * factor, 1));
    // The pivot is at the slot, so the picture shrinks towards it.
    node->SetLocalPosition(Vec3(-drawn->Center() * factor, 0));
}

void LocationObject::SetToTargetPlace(Action onComplete)
{
    _draggableObject->SetSortingLayer(_targetRenderer->GetSortingLayer());
    // One above the target picture, so that the piece covers it as it comes to lie on it.
    _draggableObject->SetSortingOrder(_targetRenderer->SortingOrder() + 1);
    _draggableObject->SetInteractive(false);
    Node* node = GetNode();
    // Taken out of the slot, the piece no longer follows the panel when that slides away and is
    // switched off.
    node->SetParent(_defaultParent);
    const Node* target = Target();
    Sequence(this)
        .Append(TweenMove(node, target->Position(), _moveToTargetDuration))
        .Join(TweenScale(node, target->LocalScale(), _moveToTargetDuration))
        .Join(TweenRotate(node, ToEuler(target->Rotation()), _moveToTargetDuration))
        .AppendCall([this, onComplete = std::move(onComplete)] {
            Arrive();
            if (onComplete)
                onComplete();
        });
}

// Reaches the same end as SetToTargetPlace without the flight. A target that is not switched on
// means that the piece was given no place or has already arrived, so nothing is done.
void LocationObject::PlaceAtOnce()
{
    if (!Target()->IsSwitchedOn())
        return;
    _draggableObject->SetSortingLayer(_targetRenderer->GetSortingLayer());
    _draggableObject->SetSortingOrder(_targetRenderer->SortingOrder() + 1);
    _draggableObject->SetInteractive(false);
    GetNode()->SetParent(_defaultParent);
    GetNode()->TakePlaceOf(Target());
    Arrive();
}

// The piece itself takes over from the picture: it starts to move, and the picture that marked the
// place goes.
void LocationObject::Arrive() const
{
    Wake();
    Target()->SetActive(false);
}

void LocationObject::Wake() const
{
    if (!_animator)
        return;
    // A skeleton is a renderer as well as an animation, so it is woken through its time scale;
    // another kind of animator is simply enabled.
    if (auto* skeleton = dynamic_cast<SkeletonRenderer*>(_animator))
        skeleton->SetTimeScale(1);
    else
        _animator->SetEnabled(true);
}

// Tests the position of the piece, not of the finger, so it does not matter by which edge the
// piece was grabbed.
bool LocationObject::IsInTarget() const
{
    // Where the child sees it over its place: on the place's picture, inside its outline or within a fingertip.
    return toolkit::Silhouette(*_targetRenderer->GetNode(), false)
        .IsOver(Vec2(GetNode()->Position()), Collision::Fingertip());
}

void LocationObject::OnSetObjectFailed() const
{
    toolkit::DraggableObject* draggable = _draggableObject;
    // The shake follows the size of the piece: 0.3 at a scale of 1, 0.12 at 0.4.
    const float strength = 0.3f * GetNode()->LocalScale().x;
    // A piece that never left its slot has no way to go back, so it only shakes.
    if (!draggable->HasLeftStartPosition()) {
        draggable->ShakeScale(0.4f, strength);
        return;
    }
    // The return waits for the shake to finish, so the two do not run at once.
    draggable->ShakeScale(0.4f, strength, [draggable] { draggable->ReturnToStartPosition({}, ReturnSpeed); },
                          {.BlockInteractive = true, .ForcePlay = true});
}

void LocationObject::PulseHelp() const
{
    // While the piece is already being scaled the hint is skipped, for the target picture too, so
    // pulses do not build on each other.
    if (_draggableObject->IsScaling)
        return;
    _draggableObject->PunchScale(0.4f, 0.5f, {}, 4);
    PunchScale(Target(), Target()->LocalScale() * 0.4f, 0.5f, {.Vibrato = 4, .Elasticity = 1});
}

bool CreateLocation::LocationObjectPoint::IsPointAvailableForObject(LocationObjectType objectType) const
{
    return !IsEmployed && std::ranges::any_of(_availableObjectsSettings, [objectType](const ObjectSettings& setting) {
        return setting.ObjectType == objectType;
    });
}

void CreateLocation::LocationObjectPoint::SetObjectToPoint(LocationObject& objectToSet)
{
    // The caller must first have had true from IsPointAvailableForObject for this type: the
    // setting found is used without a test for the end of the list.
    const auto setting = std::ranges::find_if(_availableObjectsSettings, [&](const ObjectSettings& candidate) {
        return candidate.ObjectType == objectToSet.ObjectType();
    });
    const Node* target = setting->ObjectTarget;
    objectToSet.SetTargetInLocation(_sortingLayerIndex, _sortingOrder, target->Position(), target->LocalScale(),
                                    target->Rotation());
    // Things that stand at this point only while it is empty make way for the piece.
    EnableDeactivatingObjects(false);
    // From now on IsPointAvailableForObject refuses this point, so the next draw cannot take it.
    IsEmployed = true;
}

void CreateLocation::LocationObjectPoint::EnableDeactivatingObjects(bool enableState) const
{
    for (Node* thing : _deactivateOnEmploy)
        thing->SetActive(enableState);
}

void CreateLocation::CheckFields() const
{
    HintedGame::CheckFields();
    // Every piece is drawn before the draws run out, so one with a place is always placed. Without any, the child
    // would face an empty panel with no way on.
    const bool anyHasAPlace = std::ranges::any_of(_availableObjects, [this](const LocationObject* piece) {
        return std::ranges::any_of(_objectsPoints, [piece](const LocationObjectPoint& point) {
            return point.IsPointAvailableForObject(piece->ObjectType());
        });
    });
    if (!anyHasAPlace || _panel->PanelPoints().empty())
        throw ContentError("no piece of the landscape has a place to go, or a slot on the panel to wait in");
}

void CreateLocation::OnInitialize()
{
    if (_backgroundWolf)
        _backgroundWolf->SetColor(_locationLight);
    // The landscape is drawn as the episode begins, so that a story resumed later finds the same one.
    FillLocation();
}

void CreateLocation::FillLocation()
{
    foundation::RandomList<LocationObject*> randomizedObjects(_availableObjects);
    _activeObjects.clear();
    _chosenObjects.clear();
    // Stops when enough pieces have a place or after as many draws as there are pieces. With 10
    // pieces, 6 wanted and 2 drawn that find no point, it takes 8 draws.
    for (size_t draws = 0;
         _chosenObjects.size() < static_cast<size_t>(_objectsOnSceneCount) && draws < _availableObjects.size();
         ++draws) {
        LocationObject* drawn = randomizedObjects.Get();
        const auto point = std::ranges::find_if(_objectsPoints, [drawn](const LocationObjectPoint& candidate) {
            return candidate.IsPointAvailableForObject(drawn->ObjectType());
        });
        // A piece without a free point is passed over, but its draw still counts towards the
        // limit.
        if (point == _objectsPoints.end())
            continue;
        point->SetObjectToPoint(*drawn);
        SetObjectToPanel(*drawn);
        _chosenObjects.push_back(drawn);
    }
    // A copy, because OnFingerUp erases from this list while CompleteLocation still needs the
    // whole draw.
    _activeObjects = _chosenObjects;
}

void CreateLocation::SetObjectToPanel(LocationObject& objectToSet)
{
    const auto free =
        std::ranges::find_if(_panel->PanelPoints(), [](const PanelPoint& point) { return !point.IsEmployed; });
    if (free == _panel->PanelPoints().end())
        return;
    objectToSet.SetToPanelPoint(*free, _panelSortingLayer, PanelOrder);
}

void CreateLocation::OnStartScenario()
{
    AllowInput(false);
    SetPanelSettings();
    ListenTo(&CreateLocation::OnFingerDown, &CreateLocation::OnDrag, &CreateLocation::OnFingerUp);
    StartRoutine(Introduce());
}

void CreateLocation::SetPanelSettings()
{
    const Camera* camera = CommonData->Camera;
    const Vec3 at = camera->GetNode()->Position();
    _rightCameraBound = at.x + camera->ViewSize().x / 2;
    // The shown and the hidden position lie equally far on either side of the right edge: a camera
    // at x 0, a view 18 wide and an offset of 2 give 7 and 11.
    _panelShownPosition = {_rightCameraBound - _panelBoundOffset.x, at.y + _panelBoundOffset.y, 0};
    _panelHiddenPosition = {_rightCameraBound + _panelBoundOffset.x, at.y + _panelBoundOffset.y, 0};
    // Beside the fixed screen a wider window would still show it: it is put away while hidden.
    _panel->Move(_panelHiddenPosition, false);
    _panel->GetNode()->SetActive(false);
}

Routine CreateLocation::Introduce()
{
    co_await Seconds(IntroDelay);
    co_await Saying(Line(AudioNames::HW_MOM_1));
    // SetPanelSettings switched the panel off, so it must be on before it slides in.
    _panel->GetNode()->SetActive(true);
    _panel->Move(_panelShownPosition, true, PanelSlideSeconds);
    co_await Saying(Line(AudioNames::HW_MOM_2));
    CurrentTaskSound = ClipOf(Line(AudioNames::HW_MOM_2));
    PrepareToCreation();
}

void CreateLocation::PrepareToCreation()
{
    for (const LocationObject* piece : _activeObjects)
        piece->PrepareToDrag();
    ResetHelpers();
    AllowInput(true);
}

void CreateLocation::OnFingerDown(const FingerHit& hit)
{
    if (IsInputLocked)
        return;
    TimeHelpInvoker.Reset();
    auto* piece = hit.Hit2D ? hit.Hit2D.GetNode()->Attached<LocationObject>() : nullptr;
    // A piece that has been dropped on its place is no longer in _activeObjects, so touching it
    // counts as a mistaken tap.
    if (!piece || std::ranges::count(_activeObjects, piece) == 0)
        return MisTap();
    _draggedObject = piece;
    piece->StartDrag();
    _previousDragPosition = WithZ(hit.Point());
}

void CreateLocation::OnDrag(const FingerHit& hit)
{
    if (IsInputLocked || !_draggedObject)
        return;
    TimeHelpInvoker.Reset();
    const Vec3 point = WithZ(hit.Point());
    // The piece moves by the finger's step since the last event, so it does not jump to put its
    // pivot under the finger: from (1, 1) to (1.5, 1) it goes 0.5 to the right.
    _draggedObject->GetNode()->Translate(point - _previousDragPosition);
    _previousDragPosition = point;
}

void CreateLocation::OnFingerUp(const FingerHit& hit)
{
    if (IsInputLocked || !_draggedObject)
        return;
    // Let go at once, so that later drag events cannot move the piece while it flies to its place
    // or shakes.
    LocationObject* piece = std::exchange(_draggedObject, nullptr);
    if (!piece->IsInTarget()) {
        piece->OnSetObjectFailed();
        return MisTap();
    }
    ResetHelpers();
    // Erased before the flight, not after it, so that the piece can be neither grabbed again nor
    // picked for a hint on its way.
    std::erase(_activeObjects, piece);
    piece->SetToTargetPlace([this, piece] { OnPlaced(piece); });
}

void CreateLocation::OnPlaced(LocationObject* placed)
{
    EnableLightReceiving(*placed);
    PlayShortParticlesAtPoint(placed->GetNode()->Position());
    PlayActionSound(ActionSound::RightAction);
    // Pieces leave the list when dropped, not when they land. Of two in flight, the first to land
    // may find it empty and finish the game, and HasEnded then keeps the second from finishing it
    // again.
    if (!_activeObjects.empty() || HasEnded())
        return;
    AllowInput(false);
    Finish();
}

void CreateLocation::EnableLightReceiving(const LocationObject& locationObject) const
{
    // The moon is the night's own light: it keeps its glow, and takes none of the night's shade.
    if (locationObject.ObjectType() == LocationObjectType::Moon)
        return;
    const Node* node = locationObject.GetNode();
    // Inactive parts are included, so that one shown later has the same tint as the rest.
    for (auto* skeleton : node->FindAllBelow<SkeletonRenderer>(Inactive::Include))
        skeleton->SetColor(_locationLight);
    // A sprite takes the colour of the light but keeps its own alpha, so half-transparent parts
    // stay so.
    for (auto* sprite : node->FindAllBelow<SpriteRenderer>(Inactive::Include))
        sprite->SetColor(_locationLight.WithAlpha(sprite->Alpha()));
}

void CreateLocation::Finish()
{
    // The panel is switched off only when the slide is over, or it would vanish instead of sliding
    // out.
    _panel->Move(_panelHiddenPosition, true, PanelSlideSeconds,
                 [panel = _panel->GetNode()] { panel->SetActive(false); });
    StopListening();
    End({.LastPart = [this](float praise, Action over) {
        StartRoutine(WaitingThen(praise + PraiseExtraSeconds, std::move(over)));
    }});
}

void CreateLocation::GameOver()
{
    StopListening();
    HintedGame::GameOver();
}

void CreateLocation::CompleteLocation()
{
    // Emptied first, so that no piece can be grabbed or picked for a hint any more.
    _activeObjects.clear();
    for (LocationObject* piece : _chosenObjects) {
        // Arrive switches the target off, so pieces that have already landed are passed over and
        // left as they are.
        if (!piece->Target()->IsSwitchedOn())
            continue;
        piece->PlaceAtOnce();
        EnableLightReceiving(*piece);
    }
}

void CreateLocation::PulseHelp()
{
    // A piece is picked from the list at random or otherwise by Some, so the list must hold at
    // least one.
    if (!_activeObjects.empty())
        foundation::Feature::Some(_activeObjects)->PulseHelp();
}

void CreateLocation::FingerHelp()
{
    if (_activeObjects.empty() || !HintFinger())
        return;
    const LocationObject* piece = foundation::Feature::Some(_activeObjects);
    // The stroke leads from where the piece is now to its place in the landscape, which shows the
    // drag to make.
    HintFinger()->ShowStroke({Vec2(piece->GetNode()->Position()), Vec2(piece->Target()->Position())},
                             FingerMoveSeconds);
}

} // namespace content::halloween
