/*
 * Checks when local reminders fire and what they say, tests the growth plan's settings, and plays
 * a session of two scenes to its end. The Reminders fixture replaces the platform's notifications
 * with a tray that keeps them as text, and fixes the local time, so that pausing the application
 * gives a list that can be compared word for word. The manager is one shared instance that works
 * on the fixture's storage by address, so the fixture has to take that address back. GrowthSession
 * instead mounts two small scenes and drives the launcher through them.
 */
#include "app/growth_plan/growth_plan.h"
#include "app/notifications/push_notifications.h"
#include "app/scene_loading/scene_loader.h"
#include "app/services_test.h"
#include "engine/platform/wall_clock.h"
#include "scenario/game_play_launcher.h"

namespace reminders_test {

using namespace app;
using namespace tests;
using testing::ElementsAre;

struct NotificationTray : IPushNotificationImplementer {
    void Initialize(bool) override {}
    void ScheduleNotification(const LocalNotificationData& data, DateTime fireTime) override
    {
        // A title of In time with the body b, due on 1 June at 18:40, becomes "01 18:40 In time:
        // b"; the month is left out.
        Scheduled.push_back(fmt::format("{} {}: {}", fireTime.Format("dd HH:mm"), data.Title, data.Body));
    }
    void CancelAllNotifications() override { Scheduled.clear(); }
    bool GetPermission() override { return true; }
    void RequestPermission() override {}

    std::vector<std::string> Scheduled;
};

struct FixedPlan : IGrowthPlanManager {
    void Initialize(const GrowthPlanSettings&, delivery::AssetBundleUsageManager&) override {}
    bool IsGrowthPlanExpired() const override { return false; }
    void GeneratePlan(const GrowthPlanQuizData&, std::function<void(const GrowthPlanData&)>) override {}
    void ClearGrowthPlanProgress(bool) override {}
    std::map<GamePlayType, ProgressIntData> GetGrowthPlanProgress() const override { return {}; }
    std::string GetGamePlayTypeTitle(GamePlayType) const override { return {}; }
    const GrowthPlanData& GetGrowthPlan() const override { return Plan; }
    GrowthPlanState GetCurrentGrowthPlanState() const override { return {1, 0, DateTime({2024, 6, 2})}; }
    void StartSession(int) override {}
    void StartControlSessionScenes() override {}
    bool CheckSessionAvailability() override { return false; }

    // The first session is done, so the reminder has to be about the second, whose Colors gives
    // the word "colours" in the text.
    GrowthPlanData Plan{.Sessions = {{.IsCompleted = true}, {.PrimaryGamePlayTypes = {GamePlayType::Colors}}}};
};

class Reminders : public ServicesTest {
protected:
    static constexpr int Hour = 3600;

    Reminders()
    {
        WallClock::Simulate(DateTime({2024, 6, 1, 8, 40}, TimeZone::Local));
        // Ownership passes to the manager here; _tray stays a plain pointer for reading what was
        // scheduled.
        _manager->SetImplementer(std::unique_ptr<NotificationTray>(_tray));
        _manager->SetData(&_storage);
        _manager->Initialize(false);
    }

    // The manager schedules once more when the runtime ends, which is after these members have gone.
    ~Reminders() override { _manager->SetData(nullptr); }

    LocalPushNotificationsStorage _storage;
    NotificationTray* _tray = new NotificationTray;
    PushNotificationManager* _manager = PushNotificationManager::Instance();
    const GrowthPlanSettings& _settings = *Assets::Load<GrowthPlanSettings>("settings/growth_plan");
};

TEST_F(Reminders, EachTextIsUsedOnceAndFiresWithinTheSendingHours)
{
    // From 08:40 these fall at 09:40, 18:40 and 19:40 on the 1st, and at 10:40 on the 3rd. The
    // first is put off to 11:00 and the third to 11:00 on the next day. The fourth gives nothing,
    // because Early, the one text that allows 50 hours, has been used.
    _storage.SchedulePeriods = {Hour, 10 * Hour, 11 * Hour, 50 * Hour};
    _storage.Notifications = {
        {"Early", "a", {Hour, 50 * Hour}}, {"In time", "b", {10 * Hour}}, {"Late", "c", {11 * Hour}}};
    Application::SetPaused(true);
    EXPECT_THAT(_tray->Scheduled, ElementsAre("01 11:00 Early: a", "01 18:40 In time: b", "02 11:00 Late: c"));
    Application::SetPaused(false);
    EXPECT_THAT(_tray->Scheduled, testing::IsEmpty());
}

TEST_F(Reminders, ThePlansReminderComesFirstAndPutsOffTheOthers)
{
    _storage.SchedulePeriods = {5 * Hour};
    _storage.Notifications = {{"Hello", "a"}};
    _storage.GrowthPlanReadyNotifications = {{{"Session {0}", "On {0}"}, true}};
    const FixedPlan plan;
    GrowthPlanNotificationManager(plan, _settings).ScheduleNotifications();
    Application::SetPaused(true);
    // Five hours after 08:40 is 13:40 on the 1st. With the plan's reminder on the 2nd, the other
    // keeps its time of day but moves to the 3rd.
    EXPECT_THAT(_tray->Scheduled, ElementsAre("02 15:00 Session 1: On colours", "03 13:40 Hello: a"));
}

TEST_F(Reminders, ThePlansSettingsAnswerForEveryAgeAndSkill)
{
    EXPECT_EQ(_settings.GetDifficultyRange(1), (DifficultyRange{1, 1}));
    EXPECT_EQ(_settings.GetDifficultyRange(3), (DifficultyRange{2, 3}));
    EXPECT_EQ(_settings.GetDifficultyRange(9), (DifficultyRange{3, 5}));
    for (const GamePlayType skill : ValuesOf<GamePlayType>()) {
        EXPECT_THAT(_settings.GetGamePlayTypes(GameCategoryView::ConvertToCategoryType(skill)),
                    testing::Contains(skill));
        EXPECT_NO_THROW(_settings.GetGamePlayTitle(skill));
    }
}

using GrowthSession = ServicesTest;

TEST_F(GrowthSession, ItsEpisodesPlayInARow)
{
    for (const std::string name : {"First", "Second"}) {
        const Data scene = Data::ParseYaml(fmt::format("{{scene: {}, objects: {{Game: {{}}}}}}", name), name);
        Bundles::MountEntries(name, {{Scenes::EntryOf(name), scene.Serialize()}});
    }
    bool isCompleted = false;
    auto* launcher = Node::Create("Launcher")->AddComponent<scenario::GamePlayLauncher>();
    launcher->Launch({{"First"}, {"Second"}}, [&] { isCompleted = true; }, {});

    for (const std::string_view name : {"First", "Second"}) {
        ASSERT_TRUE(RunUntil([&] { return Scenes::CurrentName() == name && !SceneLoader::IsLoading(); }));
        // Still false on reaching Second, so the end of the first episode alone does not report
        // completion.
        EXPECT_FALSE(isCompleted);
        // Looked up afresh, so the loop does not rely on the first pointer outliving a change of
        // scene.
        FindComponent<scenario::GamePlayLauncher>()->OnGamePlayCompleted();
    }
    EXPECT_TRUE(isCompleted);
}

} // namespace reminders_test
