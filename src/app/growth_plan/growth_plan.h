#pragma once

#include "app/game_category_view.h"
#include "app/profile/profile.h"
#include "delivery/printables/catalogue.h"
#include "engine/formats/date_time.h"

namespace delivery {
class AssetBundleUsageManager;
}

// A child's learning plan: sessions of a few episodes each, some days apart. No screen offers one yet.
namespace app {

ENUM(ChildGender, None, Male, Female);

ENUM(ChildKnowledgeType, None = 0, ABC = 1, Colors = 2, Numbers = 4, Animals = 8, SeaLife = 16, Nature = 32,
     KitchenUtensils = 64, Transport = 128, Weather = 256, Fruits = 512, Sport = 1024, Phonics = 2048,
     MusicalInstruments = 4096, Professions = 8192);
FLAGS_ENUM(ChildKnowledgeType);

ENUM(ChildInterestType, None = 0, Draw = 1, Sing = 2, Dance = 4, Read = 8, Listen = 16, Cartoons = 32, Toys = 64,
     ActiveGames = 128, BoardGames = 256);
FLAGS_ENUM(ChildInterestType);

/// The parent's answers.
struct GrowthPlanQuizData {
    std::string Name;
    int Age = 0;
    ChildGender Gender{};
    delivery::Language Language{};
    ChildKnowledgeType KnowledgeTypes{};
    ChildInterestType InterestTypes{};
    GamePlayCategoryType LearnRequirements{};
    int DaysBetweenLearning = 0;
    float LearningDuration = 0;
};

struct GrowthPlanEpisodeData {
    /// The episode's scene.
    std::string CartoonName;
    std::string CheckpointKey;
};

struct GrowthPlanLearningSession {
    std::vector<GamePlayType> PrimaryGamePlayTypes;
    std::vector<GrowthPlanEpisodeData> Episodes;
    int Index = 0;
    bool IsCompleted = false;
    bool IsShown = false;
    std::string ViewImageName;
};

struct GrowthPlanData {
    int DaysBetweenLearning = 0;
    std::vector<GrowthPlanLearningSession> Sessions;
    bool IsCompleteViewShown = false;
};

struct GrowthPlanState {
    int CurrentSessionIndex = 0;
    int CurrentEpisodeIndex = 0;
    /// When the current session becomes available, in local time.
    DateTime SessionDate;
};

struct DifficultyRange {
    int Min = 1;
    int Max = 1;

    bool operator==(const DifficultyRange&) const = default;
};

/// settings/growth_plan
class GrowthPlanSettings : public DataAsset {
public:
    struct AgeDescriptor {
        int Age = 0;
        int MinDifficulty = 1;
        int MaxDifficulty = 1;

        app::DifficultyRange DifficultyRange() const { return {MinDifficulty, MaxDifficulty}; }

        RECORD_FIELDS(Age, MinDifficulty, MaxDifficulty)
    };

    struct GamePlayCategoryDescriptor {
        GamePlayCategoryType Category{};
        std::vector<GamePlayType> GamePlayTypes;

        RECORD_FIELDS(Category, GamePlayTypes)
    };

    struct GamePlayTypeTitleDescriptor {
        std::string Title;
        app::GamePlayType GamePlayType{};

        RECORD_FIELDS(Required(Title), GamePlayType)
    };

    int LearningSessions = 7;
    int MaxSessionCompletionDays = 1;

    /// That of the oldest age which the child has reached.
    DifficultyRange GetDifficultyRange(int age) const;
    /// Those of every descriptor whose category lies wholly within `categories`.
    std::vector<GamePlayType> GetGamePlayTypes(GamePlayCategoryType categories) const;
    /// Throws std::out_of_range for a type without one.
    const std::string& GetGamePlayTitle(GamePlayType type) const;

private:
    std::vector<AgeDescriptor> _ageDescriptors;
    std::vector<GamePlayCategoryDescriptor> _gamePlayCategoryDescriptors;
    std::vector<GamePlayTypeTitleDescriptor> _gamePlayTypeTitleDescriptors;

    FIELDS(DataAsset, LearningSessions, MaxSessionCompletionDays, _ageDescriptors, _gamePlayCategoryDescriptors,
           _gamePlayTypeTitleDescriptors)
};

/// Makes a plan and keeps track of it.
class IGrowthPlanManager {
public:
    virtual ~IGrowthPlanManager() = default;

    virtual void Initialize(const GrowthPlanSettings& settings, delivery::AssetBundleUsageManager& bundles) = 0;
    virtual bool IsGrowthPlanExpired() const = 0;
    virtual void GeneratePlan(const GrowthPlanQuizData& quiz,
                              std::function<void(const GrowthPlanData&)> onComplete) = 0;
    virtual void ClearGrowthPlanProgress(bool clearPreviousProgress) = 0;
    virtual std::map<GamePlayType, ProgressIntData> GetGrowthPlanProgress() const = 0;
    virtual std::string GetGamePlayTypeTitle(GamePlayType type) const = 0;
    virtual const GrowthPlanData& GetGrowthPlan() const = 0;
    virtual GrowthPlanState GetCurrentGrowthPlanState() const = 0;
    virtual void StartSession(int sessionIndex) = 0;
    virtual void StartControlSessionScenes() = 0;
    virtual bool CheckSessionAvailability() = 0;

    Event<> OnSessionAvailable;
};

struct GrowthPlanNotificationDescriptor;

/// Reminds the parent on the day on which the next session is ready.
class GrowthPlanNotificationManager {
public:
    GrowthPlanNotificationManager(const IGrowthPlanManager& growthPlanManager, const GrowthPlanSettings& settings)
        : _growthPlanManager(growthPlanManager), _growthPlanSettings(settings)
    {
    }

    /// Throws std::out_of_range when the state names a session that the plan lacks.
    void ScheduleNotifications() const;
    void CancelAllNotifications() const;

private:
    std::string BodyOf(const GrowthPlanNotificationDescriptor& descriptor,
                       const std::vector<GamePlayType>& sessionTypes) const;

    const IGrowthPlanManager& _growthPlanManager;
    const GrowthPlanSettings& _growthPlanSettings;
};

} // namespace app
