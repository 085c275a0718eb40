#pragma once

#include "engine/ui/ui.h"
#include "menu/widgets/snap_scrolls.h"

namespace menu {

/// A picker that shows only its choice until it is touched, and rolls up again a while later.
/// Each item is a button with one label.
class OnBoardingVerticalScroll final : public VerticalSnapScroll {
public:
    /// Call it only while the picker is rolled in: that is the size to which it returns.
    void InitializeContent() override;
    void Scrolling(bool scroll) override;
    void SelectItem(RectTransform* item);
    void RollOut();
    void RollIn();

private:
    void OnCreate() override;
    void UpdateView() override;
    void Roll(bool out);
    void RollInAfter(float seconds);

    // Shown while there is an item above, or below, the chosen one.
    Node* TopDirectionView = nullptr;
    Node* BottomDirectionView = nullptr;
    Color _selectedColor;
    Color _deselectedColor;
    float _rollDuration = 0;
    float _escapeRollTime = 0;
    Ease _rollEase = Ease::Linear;
    RectTransform* _scrollRectTransform = nullptr;
    RectTransform* _rollOutRect = nullptr;
    /// What the rolled-out picker would cover.
    std::vector<Node*> _hidingObjects;

    /// In the order of the items.
    std::vector<UiText*> _texts;
    Vec2 _startScrollSizeDelta{};
    Vec2 _startScrollAnchoredPosition{};
    /// Changes when a roll ends.
    bool _isRollOut = false;
    bool _inRolling = false;
    RoutineHandle _escapeRoll;

    FIELDS(VerticalSnapScroll, Required(TopDirectionView), Required(BottomDirectionView), _selectedColor,
           _deselectedColor, _rollDuration, _escapeRollTime, _rollEase, Required(_scrollRectTransform),
           Required(_rollOutRect), _hidingObjects)
    METHODS(VerticalSnapScroll, &OnBoardingVerticalScroll::RollOut, &OnBoardingVerticalScroll::RollIn)
};

/// A row of ages, from two upwards, that fade with their distance from the middle.
class AgeScroll final : public HorizontalSnapScroll {
public:
    void SetAge(int age);
    void UpdateContent() override;

private:
    struct AgeView {
        UiText* Text = nullptr;

        RECORD_FIELDS(Required(Text))
    };

    void OnCreate() override;

    /// An age as far out as this is invisible.
    RectTransform* _maskBound = nullptr;
    std::vector<AgeView> _ageViews;
    float _alphaDistance = 0;

    FIELDS(HorizontalSnapScroll, Required(_maskBound), _ageViews)
};

} // namespace menu
