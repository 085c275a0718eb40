/*
 * Answers questions about the growth plan's settings and turns the plan's state into a dated
 * reminder. ScheduleNotifications looks for an unfinished session, picks a descriptor from the
 * notification storage, fills in its text with BodyOf and hands it to the push manager, which
 * passes it on only when the app is left. The settings supply the titles of kinds of play that
 * BodyOf needs. The storage must be set before scheduling, or nothing is added.
 */
#include "app/growth_plan/growth_plan.h"

#include "app/notifications/push_notifications.h"
#include "engine/platform/wall_clock.h"
#include "foundation/feature.h"

namespace app {
namespace {

using foundation::Feature;
using foundation::StringExtensions;

GamePlayType SomeScienceType()
{
    using enum GamePlayType;
    return Feature::Some(
        {QuickReaction, Colors, FoldingByExample, LeftRightUpDown, Numbers, ABC, SizesLearning, ShapesLearning});
}

GamePlayType SomeDiscoverType()
{
    using enum GamePlayType;
    return Feature::Some({LogicalThinking, AssociativeThinking, CausalRelationshipsModeling, StrategicThinking, Memory,
                          Concentration, SocialAdaptation, EnvironmentalResponsibility, LoveForNature, AnimalsLearning,
                          TransportLearning});
}

} // namespace

REGISTER_TYPE(GrowthPlanSettings);

DifficultyRange GrowthPlanSettings::GetDifficultyRange(int age) const
{
    const AgeDescriptor* oldest = nullptr;
    for (const AgeDescriptor& descriptor : _ageDescriptors) {
        // The list may be in any order; of two entries with the same age, the later wins. With
        // ages 2, 4 and 6, a child of 5 gets the entry for 4, and a child of 1 gets the default
        // range of 1 to 1.
        if (descriptor.Age <= age && (!oldest || descriptor.Age >= oldest->Age))
            oldest = &descriptor;
    }
    return oldest ? oldest->DifficultyRange() : DifficultyRange{};
}

std::vector<GamePlayType> GrowthPlanSettings::GetGamePlayTypes(GamePlayCategoryType categories) const
{
    std::vector<GamePlayType> types;
    for (const GamePlayCategoryDescriptor& descriptor : _gamePlayCategoryDescriptors) {
        // Matching descriptors are not merged, so a type listed under two of them appears twice.
        if (foundation::HasFlag(categories, descriptor.Category))
            std::ranges::copy(descriptor.GamePlayTypes, std::back_inserter(types));
    }
    return types;
}

const std::string& GrowthPlanSettings::GetGamePlayTitle(GamePlayType type) const
{
    const auto found =
        std::ranges::find(_gamePlayTypeTitleDescriptors, type, &GamePlayTypeTitleDescriptor::GamePlayType);
    if (found == _gamePlayTypeTitleDescriptors.end())
        throw std::out_of_range("There is no title for " + NameOf(type));
    return found->Title;
}

void GrowthPlanNotificationManager::ScheduleNotifications() const
{
    // The plan's own reminder comes first.
    constexpr int StandardNotificationsDelayDays = 2;

    const std::vector<GrowthPlanLearningSession>& sessions = _growthPlanManager.GetGrowthPlan().Sessions;
    const auto next = std::ranges::find(sessions, false, &GrowthPlanLearningSession::IsCompleted);
    // With every session completed, or no sessions at all, the standard delay is left as it was.
    if (next == sessions.end())
        return;

    const GrowthPlanState state = _growthPlanManager.GetCurrentGrowthPlanState();
    const std::vector<GamePlayType>& types = sessions.at(state.CurrentSessionIndex).PrimaryGamePlayTypes;
    IPushNotificationManager* manager = PushNotificationManager::Instance();
    if (!manager->Storage() || manager->Storage()->GrowthPlanReadyNotifications.empty())
        return;

    if (state.SessionDate > WallClock::Now()) {
        const auto descriptor = Feature::Some(manager->Storage()->GrowthPlanReadyNotifications);
        const std::string title = StringExtensions::FormatOrOriginal(descriptor.Title, next - sessions.begin());
        // The middle of the sending window: hours 11 and 19 give 15.0, so the reminder is set 15
        // hours after SessionDate.
        const double hour = (manager->MinSendingHoursTime() + manager->MaxSendingHoursTime()) / 2.0;
        manager->AddCustomNotification({title, BodyOf(descriptor, types)},
                                       state.SessionDate + TimeSpan::FromHours(hour));
    }
    manager->SetStandardNotificationsDelay(StandardNotificationsDelayDays);
}

void GrowthPlanNotificationManager::CancelAllNotifications() const
{
    PushNotificationManager::Instance()->RemoveAllCustomNotifications();
}

std::string GrowthPlanNotificationManager::BodyOf(const GrowthPlanNotificationDescriptor& descriptor,
                                                  const std::vector<GamePlayType>& sessionTypes) const
{
    if (!descriptor.IsUncompletedMessage)
        return descriptor.Body;
    // The science flag wins when both are set. Whichever type is picked needs a title in the
    // settings, since GetGamePlayTitle throws without one.
    const GamePlayType type = descriptor.IsScienceTopic       ? SomeScienceType()
                              : descriptor.IsDiscoveringTopic ? SomeDiscoverType()
                                                              : Feature::Some(sessionTypes);
    return StringExtensions::FormatOrOriginal(descriptor.Body, _growthPlanSettings.GetGamePlayTitle(type));
}

} // namespace app
