/*
 * Shows objects in two slots, one pair a step, and changes the pair while an animation hides it. A
 * swipe or an arrow only locks the input and starts a clip; the clip's events then call
 * UpdateItem, which moves the step and refills the slots, and Unlock. A new set of objects waits
 * in _nextObjects until the next UpdateItem takes it in. The arrows pulse while there is a step in
 * their direction.
 */
#include "menu/widgets/step_pager.h"

#include "engine/input/input.h"
#include "foundation/dev_log.h"

namespace menu {

REGISTER_TYPE(NextScrollPageBtn);
REGISTER_TYPE(Scroll);

void NextScrollPageBtn::SetInteractable(bool interactable)
{
    if (std::exchange(_interactable, interactable) == interactable)
        return;
    _button->SetInteractable(interactable);
    // Out of play only the flag and the button change; OnEnable reads the flag later and starts
    // the pulse.
    if (!IsInPlay())
        return;
    if (interactable)
        Beckon();
    else
        Rest();
}

void NextScrollPageBtn::OnCreate()
{
    // Taken before the first pulse, as Rest puts the arrow back to these values.
    _startSize = _arrow->SizeDelta();
    _startPosition = _arrow->AnchoredPosition();
}

void NextScrollPageBtn::OnEnable()
{
    if (_interactable)
        Beckon();
}

void NextScrollPageBtn::Beckon()
{
    constexpr float Reach = 30;
    constexpr Vec2 StretchedSize{70, 133};
    constexpr float StrokeSeconds = 0.3f;
    constexpr float FirstPause = 2;
    // Move and stretch run together, back and forth until killed. The sign makes an arrow mirrored
    // by a negative x scale move to -30 instead of 30.
    _sequence = Sequence(this)
                    .Append(TweenAnchoredMoveX(_arrow, Reach * Sign(_arrow->GetNode()->LocalScale().x), StrokeSeconds))
                    .Join(TweenSizeDelta(_arrow, StretchedSize, StrokeSeconds))
                    .SetLoops(Endless, Loop::Yoyo)
                    .SetDelay(FirstPause);
}

void NextScrollPageBtn::Rest()
{
    // Killing can leave the arrow in the middle of a stroke, so its size and position are restored
    // afterwards.
    _sequence.Kill();
    KillTweens(_arrow);
    _arrow->SetSizeDelta(_startSize);
    _arrow->SetAnchoredPosition(_startPosition);
}

void Scroll::OnCreate()
{
    _animator->OnClipEvent.Add(this, [this](const std::string& name) {
        if (name == "Unlock")
            Unlock();
        else if (name == "Next" || name == "Previous")
            UpdateItem(name == "Next" ? 1 : -1);
    });
}

void Scroll::OnEnable()
{
    constexpr float JustFilled = 0.05f;
    // A clip that was cut short by hiding the pager will never unlock it.
    Unlock();
    // Refills the slots, unless SetObjects did so a moment ago. It also takes in a set whose clip
    // was cut short. Nothing happens while the step is -1, before the first filling.
    if (_index >= 0 && Time::Now() - _initTime > JustFilled)
        UpdateItem(0);
}

void Scroll::OnFrame()
{
    const float y = Input::PointerPosition().y;
    if (Input::WasPointerPressed())
        _yTapPos = y;
    if (!Input::WasPointerReleased())
        return;
    // Pressed at 300 and released at 180, the travel is -120, which at a distance of 100 steps
    // forwards. A release without a noted press counts as no travel.
    const float travel = y - std::exchange(_yTapPos, std::nullopt).value_or(y);
    if (travel >= _swipeDistance)
        Back();
    else if (travel <= -_swipeDistance)
        ToNext(false);
}

void Scroll::SetObjects(bool showOnly, std::vector<Node*> objects)
{
    _nextObjects = std::move(objects);
    // While the input is locked ToNext does nothing, and the set waits for the next UpdateItem.
    if (!showOnly)
        return ToNext(true);
    _animator->Play("Idle");
    // "Idle" may replace a clip that had yet to send its "Unlock".
    Unlock();
    UpdateItem(1);
    _initTime = Time::Now();
}

void Scroll::ToNext(bool force)
{
    if (_lockInput || !(force || HasNext()))
        return;
    _lockInput = true;
    _animator->Play("Hide Left");
}

void Scroll::Back()
{
    if (_lockInput || _index <= 0)
        return;
    _lockInput = true;
    foundation::DevLog::Log("Back");
    _animator->Play("Hide Right");
}

void Scroll::UpdateItem(int shift)
{
    // Clear sets the step to -1, so a shift of 1 lands on step 0 of the new objects.
    if (_nextObjects) {
        Clear();
        _objects = *std::exchange(_nextObjects, std::nullopt);
    }
    // Five objects make steps 0 to 2, so a step forwards from 2 stays at 2. Without objects the
    // step is 0.
    const int from = std::clamp(_index, 0, LastStep());
    _index = std::clamp(_index + shift, 0, LastStep());
    OnShift.Raise(_index);
    Slide(from);

    _prevScrollPageBtn->SetInteractable(_index > 0);
    _nextScrollPageBtn->SetInteractable(HasNext());
    // Step 2 of five objects asks for indices 4 and 5; Fill leaves the second slot empty.
    Fill(*Item0, _index * 2);
    Fill(*Item1, _index * 2 + 1);
}

void Scroll::Slide(int fromStep)
{
    constexpr float SlideSeconds = 0.3f;
    const auto progressAt = [this](int step) {
        return InverseLerp(0, static_cast<float>(LastStep()), static_cast<float>(step));
    };
    _slide.Kill();
    _slide = TweenValue(this, progressAt(fromStep), progressAt(_index), SlideSeconds,
                        [this](float value) { Invoke(OnSlide, value); });
}

void Scroll::Fill(const RectTransform& slot, int objectIndex)
{
    // A copy, because SetParent changes the list of children during the loop.
    for (Node* held : std::vector(slot.GetNode()->Children())) {
        held->SetActive(false);
        held->SetParent(GetNode());
    }
    if (objectIndex >= std::ssize(_objects))
        return;
    Node* object = _objects[objectIndex];
    object->SetParent(slot.GetNode());
    object->SetActive(true);
    object->SetLocalPosition(Vec3(0));
    object->SetLocalAngle(0);
    object->SetLocalScale(1);
}

void Scroll::Clear()
{
    for (Node* object : std::exchange(_objects, {}))
        object->SetActive(false);
    _index = -1;
}

} // namespace menu
