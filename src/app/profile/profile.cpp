/*
 * Gives typed access to a child's saved data, which lives as values under string keys. The plain
 * getters and setters wrap GetObject and SetObject; stars and checkpoints build their keys from
 * the scene name. Audio settings differ: they are a live record, changed in place so that its
 * listeners hear of it. Overloads taking a CartoonPart only pass its scene on, so both forms reach
 * the same value.
 */
#include "app/profile/profile.h"

#include "app/game_structure.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace app {
namespace {

namespace ProfileKeys {

// Reader and writer share these names; changing one cuts the profile off from values stored under
// the old name.
constexpr std::string_view IsLoggedIn = "IsLoggedIn";
constexpr std::string_view Name = "Name";
constexpr std::string_view Age = "Age";
constexpr std::string_view Sex = "Sex";
constexpr std::string_view PlayerSkin = "PlayerSkin";
constexpr std::string_view GrowthPlan = "GrowthPlan";
constexpr std::string_view Audio = "AudioSettings";

// The prefix keeps a scene's stars apart from its done mark, which is stored under the bare scene
// name.
std::string Stars(std::string_view scene)
{
    return fmt::format("_stars_{}", scene);
}

std::string Checkpoint(std::string_view scene)
{
    return fmt::format("_checkpoint_{}", scene);
}

std::string CheckpointRating(std::string_view scene)
{
    return fmt::format("_checkpoint_rating_{}", scene);
}

} // namespace ProfileKeys
} // namespace

Json PayerGrowthPlanData::ToJson() const
{
    // The names must match those in FromJson, or a saved plan would not be read back.
    return Json::Object({{"SuccessIndex", SuccessIndex}, {"OpenedLevels", foundation::ToJson(OpenedLevels)}});
}

PayerGrowthPlanData PayerGrowthPlanData::FromJson(const Json& json)
{
    PayerGrowthPlanData data;
    foundation::ReadMember(json, "SuccessIndex", data.SuccessIndex);
    foundation::ReadMember(json, "OpenedLevels", data.OpenedLevels);
    return data;
}

bool Profile::IsLoggedIn() const
{
    return GetObject<bool>(ProfileKeys::IsLoggedIn);
}

void Profile::SetLoggedIn(bool loggedIn)
{
    SetObject(ProfileKeys::IsLoggedIn, loggedIn);
}

std::string Profile::Name() const
{
    return GetObject<std::string>(ProfileKeys::Name);
}

void Profile::SetName(std::string_view name)
{
    SetObject(ProfileKeys::Name, name);
}

int Profile::Age() const
{
    return GetObject<int>(ProfileKeys::Age);
}

void Profile::SetAge(int age)
{
    SetObject(ProfileKeys::Age, age);
}

bool Profile::Sex() const
{
    return GetObject<bool>(ProfileKeys::Sex);
}

void Profile::SetSex(bool sex)
{
    SetObject(ProfileKeys::Sex, sex);
}

std::string Profile::PlayerSkin() const
{
    return GetObject<std::string>(ProfileKeys::PlayerSkin);
}

void Profile::SetPlayerSkin(std::string_view key)
{
    SetObject(ProfileKeys::PlayerSkin, key);
}

std::optional<PayerGrowthPlanData> Profile::GrowthPlanData() const
{
    return TryGetObject<PayerGrowthPlanData>(ProfileKeys::GrowthPlan);
}

void Profile::SetGrowthPlanData(const PayerGrowthPlanData& data)
{
    SetObject(ProfileKeys::GrowthPlan, data);
}

AudioSettings& Profile::GetAudioSettings()
{
    // Created on first use, so this getter may write to the profile and cannot be const.
    if (!GetRecord<AudioSettings>(ProfileKeys::Audio))
        SetRecord(ProfileKeys::Audio, std::make_shared<AudioSettings>());
    return *GetRecord<AudioSettings>(ProfileKeys::Audio);
}

void Profile::SetAudioSettings(const AudioSettings& settings)
{
    // Copying the volumes, not replacing the record, keeps the listeners attached to it, and each
    // setter announces its value.
    GetAudioSettings().SetVoiceVolume(settings.VoiceVolume());
    GetAudioSettings().SetMusicVolume(settings.MusicVolume());
    // The setters changed the record directly; storing the same one again passes the change
    // through SetRecord.
    SetRecord(ProfileKeys::Audio, GetRecord<AudioSettings>(ProfileKeys::Audio));
}

bool Profile::GetCartoonPartCondition(std::string_view scene) const
{
    return GetObject<bool>(scene);
}

void Profile::SetCartoonPartCondition(std::string_view scene, bool done)
{
    SetObject(scene, done);
}

std::vector<std::pair<const CartoonPart*, bool>> Profile::GetCartoonCondition(const Cartoon& cartoon) const
{
    std::vector<std::pair<const CartoonPart*, bool>> conditions;
    // The pointers lead into the caller's cartoon, so the result is valid only while that list of
    // parts lives unchanged.
    for (const CartoonPart& part : cartoon.CartoonParts)
        conditions.emplace_back(&part, GetCartoonPartCondition(part.Scene));
    return conditions;
}

int Profile::GetStars(std::string_view scene) const
{
    return GetObject<int>(ProfileKeys::Stars(scene));
}

int Profile::GetStars(const CartoonPart& part) const
{
    return GetStars(part.Scene);
}

void Profile::SetStars(std::string_view scene, int count)
{
    // Keeps the best result: with 3 held, a 2 is ignored and a 5 replaces it.
    if (count > GetStars(scene))
        SetObject(ProfileKeys::Stars(scene), count);
}

void Profile::SetStars(const CartoonPart& part, int count)
{
    SetStars(part.Scene, count);
}

void Profile::AddStars(std::string_view scene, int count)
{
    // A damaged file may hold any number.
    const std::int64_t sum = std::int64_t{GetStars(scene)} + count;
    // Summed in 64 bits because int overflow is undefined; 2147483647 plus 1 stays at 2147483647.
    // Unlike in SetStars, a negative count lowers the total.
    SetObject(ProfileKeys::Stars(scene), static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX)));
}

void Profile::AddStars(const CartoonPart& part, int count)
{
    AddStars(part.Scene, count);
}

std::string Profile::GetCheckpointKey(std::string_view scene) const
{
    return GetObject<std::string>(ProfileKeys::Checkpoint(scene));
}

void Profile::SetCheckpointKey(std::string_view scene, std::string_view key)
{
    SetObject(ProfileKeys::Checkpoint(scene), key);
}

float Profile::GetCheckpointRatingKey(std::string_view scene) const
{
    return GetObject<float>(ProfileKeys::CheckpointRating(scene));
}

void Profile::SetCheckpointRatingKey(std::string_view scene, float rating)
{
    SetObject(ProfileKeys::CheckpointRating(scene), rating);
}

void Profile::ClearCheckpointData(std::string_view scene)
{
    // The rating has its own key and stays.
    SetCheckpointKey(scene, "");
}

} // namespace app
