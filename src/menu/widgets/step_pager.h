#pragma once

#include "engine/animator/animator.h"
#include "engine/ui/button.h"

namespace menu {

using namespace engine;

/// An arrow button that beckons for as long as there is somewhere to go.
class NextScrollPageBtn final : public Component {
public:
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Rest(); }
    void Beckon();
    void Rest();

    RectTransform* _arrow = nullptr;
    Button* _button = nullptr;
    bool _interactable = true;

    Tween _sequence;
    Vec2 _startSize{};
    Vec2 _startPosition{};

    FIELDS(Component, Required(_arrow), Required(_button))
};

/// Pages through objects two at a time, by arrows and by swipes. Its animator has the states "Idle", "Hide Left" and
/// "Hide Right". The last two send the clip event "Next" or "Previous" while the slots are hidden, and "Unlock" at the
/// end.
class Scroll final : public Component {
public:
    /// With `showOnly` they are shown at once; otherwise they replace the current ones in a step forwards.
    void SetObjects(bool showOnly, std::vector<Node*> objects);
    /// `force` steps on even from the last pair.
    void ToNext(bool force);
    void Back();
    void UpdateItem(int shift);
    void Unlock() { _lockInput = false; }
    void Clear();

    /// The new step.
    Event<int> OnShift;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    bool HasNext() const { return _index * 2 + 2 < std::ssize(_objects); }
    int LastStep() const { return std::max(0, (static_cast<int>(_objects.size()) - 1) / 2); }
    void Slide(int fromStep);
    void Fill(const RectTransform& slot, int objectIndex);

    RectTransform* Item0 = nullptr;
    RectTransform* Item1 = nullptr;
    Animator* _animator = nullptr;
    float _swipeDistance = 100;
    NextScrollPageBtn* _nextScrollPageBtn = nullptr;
    NextScrollPageBtn* _prevScrollPageBtn = nullptr;
    /// Told how far through the steps it is, from 0 to 1, while it slides.
    ValueCalls OnSlide;

    std::vector<Node*> _objects;
    std::optional<std::vector<Node*>> _nextObjects;
    Tween _slide;
    int _index = -1;
    bool _lockInput = false;
    std::optional<float> _yTapPos;
    float _initTime = 0;

    FIELDS(Component, Required(Item0), Required(Item1), Required(_animator), _swipeDistance,
           Required(_nextScrollPageBtn), Required(_prevScrollPageBtn), OnSlide)
    METHODS(Component, &Scroll::ToNext, &Scroll::Back)
};

} // namespace menu
