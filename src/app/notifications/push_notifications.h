#pragma once

#include "engine/formats/date_time.h"
#include "engine/scene/scene.h"
#include "foundation/storage/player_prefs.h"

#include <algorithm>
#include <map>

namespace app {

using namespace engine;

struct NotificationDescriptor {
    std::string Title;
    std::string Body;
    /// Empty fits every period.
    std::vector<int> RequiredSchedulePeriods;

    RECORD_FIELDS(Required(Title), Required(Body), RequiredSchedulePeriods)
};

/// Its title takes the session's number for {0}.
struct GrowthPlanNotificationDescriptor : NotificationDescriptor {
    /// The body takes the title of a kind of play for {0}.
    bool IsUncompletedMessage = false;
    bool IsScienceTopic = false;
    bool IsDiscoveringTopic = false;

    FIELDS(NotificationDescriptor, IsUncompletedMessage, IsScienceTopic, IsDiscoveringTopic)
};

/// The reminders that a parent may get, and when (settings/notifications).
class LocalPushNotificationsStorage : public DataAsset {
public:
    bool IsEnabled = true;
    /// Seconds after the game was left; one reminder each.
    std::vector<int> SchedulePeriods;
    std::vector<NotificationDescriptor> Notifications;
    std::vector<GrowthPlanNotificationDescriptor> GrowthPlanReadyNotifications;
    std::vector<GrowthPlanNotificationDescriptor> GrowthPlanAlertNotifications;
    std::vector<GrowthPlanNotificationDescriptor> GrowthPlanExpiredNotifications;

    FIELDS(DataAsset, IsEnabled, SchedulePeriods, Notifications, GrowthPlanReadyNotifications,
           GrowthPlanAlertNotifications, GrowthPlanExpiredNotifications)
};

struct LocalNotificationData {
    std::string Title;
    std::string Body;

    bool operator==(const LocalNotificationData&) const = default;
};

struct MessageEventArgs {
    std::map<std::string, std::string> Data;
};

/// The system's side of notifications. A port plugs its own in with `SetImplementer`.
class IPushNotificationImplementer {
public:
    virtual ~IPushNotificationImplementer() = default;

    virtual void Initialize(bool registerRemoteNotifications) = 0;
    virtual void ScheduleNotification(const LocalNotificationData& data, DateTime fireTime) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual bool GetPermission() = 0;
    virtual void RequestPermission() = 0;

    Event<const MessageEventArgs&> OnMessageReceive;
};

/// Shows nothing, and needs nobody's permission for that.
class NullPushNotificationImplementer final : public IPushNotificationImplementer {
public:
    void Initialize(bool) override {}
    void ScheduleNotification(const LocalNotificationData&, DateTime) override {}
    void CancelAllNotifications() override {}
    bool GetPermission() override { return true; }
    void RequestPermission() override {}
};

/// Schedules the reminders when the game goes to the background or ends, and cancels them when it is back.
/// None fires outside the day's sending hours. There is one, for the whole process.
class PushNotificationManager final : public Component {
public:
    static PushNotificationManager* Instance();

    Event<const MessageEventArgs&> OnMessageReceive;

    /// Drops the custom notifications.
    void SetData(const LocalPushNotificationsStorage* storage);
    const LocalPushNotificationsStorage* Storage() const { return _localPushNotificationsStorage; }
    /// One of the same class as the current one changes nothing.
    void SetImplementer(std::unique_ptr<IPushNotificationImplementer> implementer);

    void Initialize(bool registerRemoteNotifications);
    bool IsInitialized() const { return _isInitialized; }
    bool GetPermission() { return _pushNotificationImplementer->GetPermission(); }
    void RequestPermission() { _pushNotificationImplementer->RequestPermission(); }

    int MinSendingHoursTime() const { return std::clamp(_minSendingHoursProperty.Value(), 0, HoursPerDay); }
    void SetMinSendingHoursTime(int hour) { _minSendingHoursProperty.SetValue(hour); }
    int MaxSendingHoursTime() const { return std::clamp(_maxSendingHoursProperty.Value(), 0, HoursPerDay); }
    void SetMaxSendingHoursTime(int hour) { _maxSendingHoursProperty.SetValue(hour); }

    void SetStandardNotificationsDelay(int days) { _standardNotificationsDaysDelay = days; }
    /// Adding the same notification again moves it. The time is local.
    void AddCustomNotification(const LocalNotificationData& data, DateTime fireTime);
    void RemoveAllCustomNotifications() { _customNotifications.clear(); }

private:
    struct CustomNotification {
        LocalNotificationData Data;
        DateTime FireTime;
    };

    void OnAppPause(bool paused) override;
    void OnAppQuit() override { ScheduleAllNotifications(); }

    void CancelAllNotifications();
    void ScheduleAllNotifications();
    void ScheduleStandardNotifications();
    void ScheduleNotification(const LocalNotificationData& data, std::int64_t seconds);
    DateTime GetCorrectFireTime(std::int64_t seconds) const;

    static constexpr int HoursPerDay = 24;

    foundation::PlayerPrefsInt _minSendingHoursProperty{"MinPushNotificationSendingHour", 11,
                                                        foundation::WhenAbsent::LeaveAbsent};
    foundation::PlayerPrefsInt _maxSendingHoursProperty{"MaxPushNotificationSendingHour", 19,
                                                        foundation::WhenAbsent::LeaveAbsent};
    std::unique_ptr<IPushNotificationImplementer> _pushNotificationImplementer =
        std::make_unique<NullPushNotificationImplementer>();
    const LocalPushNotificationsStorage* _localPushNotificationsStorage = nullptr;
    std::vector<CustomNotification> _customNotifications;
    int _standardNotificationsDaysDelay = 0;
    bool _isInitialized = false;
    bool _notificationsScheduled = false;
};

using IPushNotificationManager = PushNotificationManager;

} // namespace app
