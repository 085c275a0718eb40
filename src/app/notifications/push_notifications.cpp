/*
 * Keeps the app's local reminders and hands them to the platform's implementer while the app is
 * away. Leaving the app, by pause or quit, schedules the custom notifications and then a standard
 * one for each period that has a fitting descriptor; coming back cancels them. Both kinds pass
 * through ScheduleNotification, which moves the time into the sending hours. Nothing is scheduled
 * until SetData has supplied a storage, and nothing is cancelled before Initialize.
 */
#include "app/notifications/push_notifications.h"

#include "engine/platform/wall_clock.h"
#include "foundation/dev_log.h"
#include "foundation/feature.h"

namespace app {
namespace {

using foundation::DevLog;

constexpr std::string_view NotificationsLogTag = "PushNotificationManager";
constexpr std::int64_t SecondsPerDay = 86400;

bool FitsPeriod(const NotificationDescriptor& descriptor, int period)
{
    const std::vector<int>& periods = descriptor.RequiredSchedulePeriods;
    return periods.empty() || std::ranges::count(periods, period) > 0;
}

} // namespace

REGISTER_TYPE(LocalPushNotificationsStorage);

PushNotificationManager* PushNotificationManager::Instance()
{
    // Taken by reference, so that the component made on the first call stays in the state for
    // later calls.
    auto& instance = State<Ref<PushNotificationManager>>();
    if (!instance) {
        Node* node = Node::Create("Push Notification Manager");
        node->MakePersistent();
        instance = node->AddComponent<PushNotificationManager>();
    }
    return instance.Get();
}

void PushNotificationManager::SetData(const LocalPushNotificationsStorage* storage)
{
    _localPushNotificationsStorage = storage;
    RemoveAllCustomNotifications();
}

void PushNotificationManager::SetImplementer(std::unique_ptr<IPushNotificationImplementer> implementer)
{
    if (!implementer)
        implementer = std::make_unique<NullPushNotificationImplementer>();
    if (typeid(*implementer) == typeid(*_pushNotificationImplementer))
        return;
    // Must run before the swap, since it is the outgoing implementer that was given the reminders.
    CancelAllNotifications();
    _pushNotificationImplementer = std::move(implementer);
    _pushNotificationImplementer->OnMessageReceive.Add(
        this, [this](const MessageEventArgs& message) { OnMessageReceive.Raise(message); });
}

void PushNotificationManager::Initialize(bool registerRemoteNotifications)
{
    DevLog::Log(NotificationsLogTag, "Register For Notifications");
    _pushNotificationImplementer->Initialize(registerRemoteNotifications);
    // Set first, because CancelAllNotifications returns at once while this is false.
    _isInitialized = true;
    CancelAllNotifications();
}

void PushNotificationManager::AddCustomNotification(const LocalNotificationData& data, DateTime fireTime)
{
    // Title and body together identify a notification, so a changed text adds a second one.
    const auto known = std::ranges::find(_customNotifications, data, &CustomNotification::Data);
    if (known != _customNotifications.end())
        known->FireTime = fireTime;
    else
        _customNotifications.push_back({data, fireTime});
}

void PushNotificationManager::OnAppPause(bool paused)
{
    if (paused)
        ScheduleAllNotifications();
    else
        CancelAllNotifications();
}

void PushNotificationManager::CancelAllNotifications()
{
    if (!_isInitialized)
        return;
    DevLog::Log(NotificationsLogTag, "Cancel all Push notifications...");
    _pushNotificationImplementer->CancelAllNotifications();
    _notificationsScheduled = false;
}

void PushNotificationManager::ScheduleAllNotifications()
{
    // A quit that follows a pause finds the flag set and does not schedule everything twice. The
    // storage test also covers ScheduleStandardNotifications, which reads it unchecked.
    if (_notificationsScheduled || !Storage() || !Storage()->IsEnabled)
        return;
    DevLog::Log(NotificationsLogTag, "Schedule notifications");
    for (const auto& [data, fireTime] : _customNotifications)
        ScheduleNotification(data, (fireTime - WallClock::Now()).Ticks / TimeSpan::TicksPerSecond);
    ScheduleStandardNotifications();
    _notificationsScheduled = true;
}

void PushNotificationManager::ScheduleStandardNotifications()
{
    std::vector<const NotificationDescriptor*> used;
    for (const int period : Storage()->SchedulePeriods) {
        std::vector<const NotificationDescriptor*> candidates;
        for (const NotificationDescriptor& descriptor : Storage()->Notifications) {
            // A descriptor serves one period per round. With three periods and two unrestricted
            // descriptors, the third period is logged and skipped.
            if (FitsPeriod(descriptor, period) && std::ranges::count(used, &descriptor) == 0)
                candidates.push_back(&descriptor);
        }

        const NotificationDescriptor* chosen = foundation::Feature::Some(candidates);
        if (!chosen) {
            DevLog::Warning(NotificationsLogTag, fmt::format("Unable to schedule notification for {} seconds. There "
                                                             "are no available notification descriptors.",
                                                             period));
            continue;
        }
        used.push_back(chosen);
        // A period of 3600 with a delay of 2 days gives 3600 + 172800 = 176400 seconds.
        ScheduleNotification({chosen->Title, chosen->Body}, period + _standardNotificationsDaysDelay * SecondsPerDay);
    }
}

void PushNotificationManager::ScheduleNotification(const LocalNotificationData& data, std::int64_t seconds)
{
    DevLog::Log(NotificationsLogTag,
                fmt::format("Schedule push notification with message '{}' in '{}' seconds", data.Body, seconds));
    _pushNotificationImplementer->ScheduleNotification(data, GetCorrectFireTime(seconds));
}

DateTime PushNotificationManager::GetCorrectFireTime(std::int64_t seconds) const
{
    const DateTime fire = WallClock::Now() + TimeSpan{seconds * TimeSpan::TicksPerSecond};
    const CalendarTime time = fire.Calendar();
    // The opening hour on the day of fire; only hours and minutes are reset, so the seconds stay.
    const DateTime opening =
        fire + TimeSpan::FromHours(MinSendingHoursTime() - time.Hour) - TimeSpan::FromMinutes(time.Minute);
    if (time.Hour < MinSendingHoursTime())
        return opening;
    // The closing hour is itself outside. With hours 11 to 19, 08:30 moves to 11:00 that day,
    // 18:59 stays, and 19:00 or 20:15 moves to 11:00 the next day.
    return time.Hour < MaxSendingHoursTime() ? fire : opening + TimeSpan::FromDays(1);
}

} // namespace app
