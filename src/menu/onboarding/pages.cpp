/*
 * Shows and hides onboarding pages together with their root object, and plays a loading bar that
 * only imitates work. Initialize takes the settings and the closing action, Show starts a routine
 * that moves the bar frame by frame, and ChangeProgress updates the bar, the percentage and the
 * ticked points. When the bar is full and the last delay is over, the routine calls the closing
 * action.
 */
#include "menu/onboarding/pages.h"

#include "engine/scene/scene.h"
#include "foundation/storage/json_form.h"

namespace menu {

REGISTER_TYPE(OnBoardingPageView);
REGISTER_TYPE(PersonalPlanLoadingView);

void OnBoardingPageView::Show()
{
    Root()->GetNode()->SetActive(true);
    WindowView::Show();
}

void OnBoardingPageView::Hide()
{
    Root()->GetNode()->SetActive(false);
    WindowView::Hide();
}

PersonalPlanLoadingView::LoadingImitationSettings
PersonalPlanLoadingView::LoadingImitationSettings::FromJson(const Json& json)
{
    LoadingImitationSettings settings;
    foundation::ReadMember(json, "Duration", settings.Duration);
    foundation::ReadMember(json, "Speed", settings.Speed);
    foundation::ReadMember(json, "CompleteDelay", settings.CompleteDelay);
    foundation::ReadMember(json, "StartDelay", settings.StartDelay);
    return settings;
}

void PersonalPlanLoadingView::LoadingPoint::SetCompleted(bool isCompleted)
{
    IsCompleted = isCompleted;
    Toggle->SetOn(isCompleted);
}

void PersonalPlanLoadingView::LoadingPoint::CheckCompleted(float progress)
{
    if (progress >= CompleteProgress)
        SetCompleted(true);
}

void PersonalPlanLoadingView::Initialize(const Arguments& args)
{
    const Json data = foundation::ArgumentsExtension::TryGetValue<Json>(args).value_or(Json());
    _settings = foundation::TryFromJson<LoadingImitationSettings>(data).value_or(_defaultSettings);
    // A bar without speed would never fill, and the page has no other way out.
    if (_settings.Speed <= 0)
        _settings.Speed = _defaultSettings.Speed;
    _onClose = foundation::ArgumentsExtension::TryGetValue<Action>(args).value_or(_onClose);
}

void PersonalPlanLoadingView::Show()
{
    ChangeProgress(_startProgressValue);
    OnBoardingPageView::Show();
    _imitation = StartRoutine(Imitate(_settings));
}

void PersonalPlanLoadingView::Hide()
{
    // Otherwise the routine could still call the closing action after the page has been left.
    _imitation.Stop();
    OnBoardingPageView::Hide();
}

Routine PersonalPlanLoadingView::Imitate(LoadingImitationSettings settings)
{
    constexpr float CloseEnough = 0.01f;

    float target = _startProgressValue;
    float progress = _startProgressValue;
    float elapsed = 0;
    co_await Seconds(settings.StartDelay);
    // Without a positive duration the bar is not moved at all; the two delays pass and the page
    // closes.
    while (!_isComplete && settings.Duration > 0) {
        // With a duration of 10 seconds, a start at 0 and points at 0.3 and 0.7, the first frames
        // set the target to a little over 0.3, say 0.31. It stays there until 3.1 seconds have
        // passed, and if the first point is ticked by then, it leaps to about 1.01.
        elapsed += Time::Delta();
        // Whenever the time overtakes the target, that leaps past the next step.
        if (const float share = elapsed / settings.Duration; share > target)
            target = NextStepValue() + share;
        // Each frame covers a part of the remaining gap, so the bar slows down as it nears the
        // target. The last hundredth is skipped for that reason.
        progress = Lerp(progress, target, Time::Delta() * settings.Speed);
        if (progress >= _completeProgressValue - CloseEnough)
            progress = _completeProgressValue;
        ChangeProgress(progress);
        co_await NextFrame();
    }
    co_await Seconds(settings.CompleteDelay);
    // A copy, because the next page may be this one again.
    if (const Action onClose = _onClose)
        onClose();
}

float PersonalPlanLoadingView::NextStepValue() const
{
    // The first unticked point in list order, which need not be the lowest.
    const auto step = std::ranges::find(_loadingPoints, false, &LoadingPoint::IsCompleted);
    return step != _loadingPoints.end() ? step->CompleteProgress : _completeProgressValue;
}

void PersonalPlanLoadingView::ChangeProgress(float progress)
{
    // This flag ends the routine's loop.
    _isComplete = progress >= _completeProgressValue;
    progress = std::min(progress, _completeProgressValue);
    _progress->SetFillAmount(progress);
    _progressPercent->SetText(fmt::format("{0}%", RoundToInt(progress * 100)));
    for (LoadingPoint& point : _loadingPoints)
        point.CheckCompleted(progress);
}

} // namespace menu
