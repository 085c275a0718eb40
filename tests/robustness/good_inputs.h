/*
 * Holds JSON texts as raw string literals, so their quotes need no escapes and line breaks are
 * mere white space between tokens. The mutation tests pass them to Mutator::SpoilJson, which
 * parses a text before it spoils it, so they have to stay valid JSON.
 */
#pragma once

// What the game writes and what a server of its own would send, whole, for the mutation tests to spoil.
namespace tests::good_inputs {

// Both volumes start within 0 to 1, the range that the saves test still expects after spoiling.
// With eleven members at the top, a fault picks AudioSettings with a chance of 11/12 times 1/11,
// or 1 in 12.
inline constexpr char Profile[] = R"({
    "IsLoggedIn": true, "Name": "Kid", "Age": 2, "Sex": false, "PlayerSkin": "TUMO",
    "AudioSettings": {"VoiceVolume": 0.5, "MusicVolume": 1.0}, "GrowthPlan": {"SuccessIndex": 1, "OpenedLevels": ["Cat"]},
    "Cat": true, "_stars_Cat": 3, "_checkpoint_Cat": "", "_checkpoint_rating_Cat": 0.0})";

inline constexpr char Preferences[] = R"({
    "LastProfileName": "Profile", "IsFirstLaunched": 1, "PushPermissionRequested": 1, "Session": 4,
    "MinPushNotificationSendingHour": 11, "MaxPushNotificationSendingHour": 19, "app_version_launched": "1.0.0",
    "remote_server_bundles_directory": "1.0.0", "customUidKey_nugvIO*(&^&fg8h": "1700000000000-1234567",
    "instDateKey_ty9va9858d6f97vgh": "2026-01-01_000000+0000"})";

/// The shipped records, and a promotion. None of them has an address.
inline constexpr char Configs[] = R"({
    "OnBoarding": {"IsEnabled": true, "IsSkipAvailable": true, "SplitGroup": "a", "SplitName": "b", "PageSettings": [
        {"IsEnabled": true, "OrderIndex": 4, "Data": {"Duration": 0.5, "Speed": 1, "CompleteDelay": 0, "StartDelay": 0}},
        {"IsEnabled": true, "OrderIndex": 1}]},
    "TextValueConstants": {"KeyTextPair": {"Continue": "On we go"}},
    "FeedbackSettings": {"Endpoint": {"Production": {"Url": "", "Key": ""}}},
    "DevelopmentSettings": {"TestDevices": [{"UID": "1"}], "PasswordValidationEndpoint": {"Url": "", "Key": ""}},
    "CrossPromoItems": {"CrossPromoItems": [{"Topic": "DomesticAnimals", "IndexInTopic": 2, "ShowInsteadLevel": false,
        "IconsNames": ["Icon"], "PopUpName": "PopUp", "PromotedAppId": "org.example.other"}]}})";

inline constexpr char SocketSettings[] =
    R"({"Enable": {"Default": true}, "SessionKey": "Session", "BufferKey": "Events",
    "Connection": {"Production": "ws://127.0.0.1:9/{0}"}})";

// The array's name is the BufferKey that the socket test configures.
inline constexpr char Buffer[] = R"({
    "Events": [{"event": "old", "type": "event", "timestamp": 1, "parameters": {"a": 1}, "counter": -1, "event_id": 1},
               {"event": "new", "type": "event", "timestamp": 2, "parameters": {}, "counter": 3, "event_id": 2}],
    "PropertyBuffer_AKosuiud9j": [{"Action": "setVal", "Key": "age", "Value": 2}]})";

// The counter is text, so a fault may make it "-1" or "2147483647". The socket test also sends
// this reply unspoilt, once its queue of spoilt ones is empty.
inline constexpr char Reply[] =
    R"({"code": 200, "error": null, "data": {"counter": "4", "udid": "u", "bundle_id": "b"}})";

} // namespace tests::good_inputs
