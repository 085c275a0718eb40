/*
 * Two pickers on snap scrolls: a vertical one that unrolls when touched and rolls in after a
 * pause, and a horizontal row whose labels fade with distance. In the vertical one, drags and taps
 * that open or close it end in Roll, and _isRollOut flips when its tween completes. A single
 * delayed call, _escapeRoll, brings the picker back in. InitializeContent has to run before the
 * first roll, because it records the size and place to return to.
 */
#include "menu/onboarding/pickers.h"

#include "engine/scene/scene.h"
#include "foundation/feature.h"

namespace menu {

REGISTER_TYPE(OnBoardingVerticalScroll);
REGISTER_TYPE(AgeScroll);

void OnBoardingVerticalScroll::OnCreate()
{
    InitializeContent();
    for (RectTransform* item : ContentItems)
        item->Attached<Button>()->OnClick.Add(this, [this, item] { SelectItem(item); });
}

void OnBoardingVerticalScroll::InitializeContent()
{
    VerticalSnapScroll::InitializeContent();
    _startScrollSizeDelta = _scrollRectTransform->SizeDelta();
    _startScrollAnchoredPosition = _scrollRectTransform->AnchoredPosition();
    _texts.clear();
    for (const RectTransform* item : ContentItems)
        _texts.push_back(item->GetNode()->FindBelow<UiText>(Inactive::Include));
}

void OnBoardingVerticalScroll::UpdateView()
{
    TopDirectionView->SetActive(SelectedViewId > 0);
    // The signed size matters for an empty list: 0 < -1 is false, so the arrow stays hidden. With
    // three items it shows at 0 and 1 and hides at 2.
    BottomDirectionView->SetActive(SelectedViewId < std::ssize(ContentItems) - 1);
    for (int index = 0; index < std::ssize(_texts); ++index)
        _texts[index]->SetColor(index == SelectedViewId ? _selectedColor : _deselectedColor);
}

void OnBoardingVerticalScroll::Scrolling(bool scroll)
{
    // The first drag only unrolls the picker and does not reach the base class.
    if (scroll && !_isRollOut)
        return RollOut();
    if (_inRolling)
        return;
    if (scroll)
        _escapeRoll.Stop();
    else
        RollInAfter(_escapeRollTime);
    VerticalSnapScroll::Scrolling(scroll);
}

void OnBoardingVerticalScroll::SelectItem(RectTransform* item)
{
    if (!_isRollOut)
        return RollOut();
    const auto index = static_cast<int>(std::ranges::find(ContentItems, item) - ContentItems.begin());
    // Tapping the current choice confirms it, so the picker closes without the usual wait.
    if (index == SelectedViewId)
        return RollInAfter(0);
    RollInAfter(_escapeRollTime);
    SetItem(index);
}

void OnBoardingVerticalScroll::RollOut()
{
    if (!_isRollOut)
        Roll(true);
}

void OnBoardingVerticalScroll::RollIn()
{
    if (_isRollOut)
        Roll(false);
}

void OnBoardingVerticalScroll::Roll(bool out)
{
    const Vec2 place = out ? _rollOutRect->AnchoredPosition() : _startScrollAnchoredPosition;
    const Vec2 size = out ? _rollOutRect->SizeDelta() : _startScrollSizeDelta;
    _inRolling = true;
    // A roll can start while another is under way; two sets of tweens would pull the rect to
    // different places.
    KillTweens(_scrollRectTransform);
    TweenAnchoredMove(_scrollRectTransform, place, _rollDuration).SetEase(_rollEase);
    // Both tweens last equally long, so the end of this one stands for the whole roll.
    TweenSizeDelta(_scrollRectTransform, size, _rollDuration).SetEase(_rollEase).OnComplete([this, out] {
        _isRollOut = out;
        _inRolling = false;
        if (out)
            RollInAfter(_escapeRollTime);
    });
    for (Node* object : _hidingObjects)
        object->SetActive(!out);
}

void OnBoardingVerticalScroll::RollInAfter(float seconds)
{
    // At most one roll-in is pending, and each call starts the countdown afresh.
    _escapeRoll.Stop();
    _escapeRoll = foundation::Feature::Invoke(seconds, std::bind_front(&OnBoardingVerticalScroll::RollIn, this), this);
}

void AgeScroll::OnCreate()
{
    HorizontalSnapScroll::OnCreate();
    RebuildAllLayouts();
    // Measured after the layouts are rebuilt, since it depends on where they put the content.
    _alphaDistance = _maskBound->AnchoredPosition().x - Content->AnchoredPosition().x;
}

void AgeScroll::SetAge(int age)
{
    constexpr int FirstAge = 2;

    // Age 5 is index 3. The checked access comes before anything moves.
    const float x = ViewsPositions.at(age - FirstAge).x;
    SetValue(age - FirstAge);
    Content->SetAnchoredPosition({x, ContentVector.y});
}

void AgeScroll::UpdateContent()
{
    HorizontalSnapScroll::UpdateContent();
    for (size_t index = 0; index < ViewsPositions.size(); ++index) {
        const float distance = std::abs(Content->AnchoredPosition().x - ViewsPositions[index].x);
        // With an _alphaDistance of 200, a label 50 away gets 0.75 and one 300 away is clamped to
        // 0.
        _ageViews.at(index).Text->SetAlpha(Clamp01(1 - distance / _alphaDistance));
    }
}

} // namespace menu
