#pragma once

#include "app/profile/audio_settings.h"
#include "foundation/storage/savable_base.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

using namespace engine;

struct Cartoon;
struct CartoonPart;

struct PayerGrowthPlanData {
    int SuccessIndex = 0;
    std::vector<std::string> OpenedLevels;

    Json ToJson() const;
    static PayerGrowthPlanData FromJson(const Json& json);
};

template <class Number>
struct ProgressData {
    Number Current{};
    Number Max{};
};

using ProgressIntData = ProgressData<int>;
using ProgressFloatData = ProgressData<float>;

/// All that is saved of one child. Every setter writes the file; what was never set reads as empty, 0 or false.
/// Episodes are named by their scenes.
class Profile : public foundation::SavableBase {
public:
    using SavableBase::SavableBase;

    /// Not saved.
    bool OnBoardingInProgress = false;

    /// Whether onboarding has been finished.
    bool IsLoggedIn() const;
    void SetLoggedIn(bool loggedIn);
    std::string Name() const;
    void SetName(std::string_view name);
    int Age() const;
    void SetAge(int age);
    bool Sex() const;
    void SetSex(bool sex);
    std::string PlayerSkin() const;
    void SetPlayerSkin(std::string_view key);
    std::optional<PayerGrowthPlanData> GrowthPlanData() const;
    void SetGrowthPlanData(const PayerGrowthPlanData& data);

    /// Always the same object, so its listeners stay. A change to it is written by `SaveProgress` or the next set.
    AudioSettings& GetAudioSettings();
    void SetAudioSettings(const AudioSettings& settings);

    /// Whether the episode has been played to its end.
    bool GetCartoonPartCondition(std::string_view scene) const;
    void SetCartoonPartCondition(std::string_view scene, bool done);
    std::vector<std::pair<const CartoonPart*, bool>> GetCartoonCondition(const Cartoon& cartoon) const;

    int GetStars(std::string_view scene) const;
    int GetStars(const CartoonPart& part) const;
    /// Only ever raises the count: playing again cannot cost stars.
    void SetStars(std::string_view scene, int count);
    void SetStars(const CartoonPart& part, int count);
    void AddStars(std::string_view scene, int count);
    void AddStars(const CartoonPart& part, int count);

    /// Where the story resumes; empty for its beginning.
    std::string GetCheckpointKey(std::string_view scene) const;
    void SetCheckpointKey(std::string_view scene, std::string_view key);
    float GetCheckpointRatingKey(std::string_view scene) const;
    void SetCheckpointRatingKey(std::string_view scene, float rating);
    /// Keeps the rating.
    void ClearCheckpointData(std::string_view scene);
};

} // namespace app
