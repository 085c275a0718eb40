/*
 * Turns analytics into the JSON that is buffered and uploaded, and reads it back. The two bundle
 * constructors take a snapshot of the device's facts, and `EventBundle` takes the session's state
 * as well. Each `FromJson` mirrors its `ToJson`, so a member name changed in one must change in
 * the other, and text already saved under the old name no longer matches. Members read with
 * `RequiredMember` must be there; those read with `ReadMember` go into fields that already hold a
 * default.
 */
#include "app/analytics/analytics_records.h"

#include "app/analytics/session_manager.h"
#include "app/device/device_data.h"
#include "engine/platform/wall_clock.h"
#include "foundation/storage/json_form.h"

namespace app {

using foundation::ReadMember;
using foundation::RequiredMember;

AnalyticEvent::AnalyticEvent() : Timestamp(WallClock::UnixMilliseconds()) {}

Json AnalyticEvent::ToJson() const
{
    return Json::Object({
        {"event", Key},
        {"parameters", Data},
        {"type", Type},
        {"timestamp", Timestamp},
        {"session_timestamp", SessionTimestamp},
        {"counter", SessionId},
        {"event_id", EventId},
    });
}

AnalyticEvent AnalyticEvent::FromJson(const Json& json)
{
    AnalyticEvent event;
    event.Key = RequiredMember(json, "event").AsText();
    event.Type = RequiredMember(json, "type").AsText();
    // Replaces the time that the constructor has just taken. `EventBuffer::Remove` finds an event
    // by this value and its id, so both must survive saving and loading unchanged.
    event.Timestamp = RequiredMember(json, "timestamp").AsInt64();
    ReadMember(json, "parameters", event.Data);
    ReadMember(json, "session_timestamp", event.SessionTimestamp);
    ReadMember(json, "counter", event.SessionId);
    ReadMember(json, "event_id", event.EventId);
    return event;
}

Json UserPropertyData::ToJson() const
{
    return Json::Object({{"Action", Action}, {"Key", Key}, {"Value", Value}});
}

UserPropertyData UserPropertyData::FromJson(const Json& json)
{
    UserPropertyData change;
    ReadMember(json, "Action", change.Action);
    ReadMember(json, "Key", change.Key);
    ReadMember(json, "Value", change.Value);
    return change;
}

UserPropertyBundle::UserPropertyBundle(const IDeviceData& device, const std::vector<UserPropertyData>& changes)
    : BundleId(device.PackageName()), DeviceId(device.DeviceIdentifier())
{
    // Some of these facts have other names in `EventBundle`: the language is "language" here and
    // "lang" there, so the two objects are not interchangeable.
    DeviceData = Json::Object({
        {"device_model", device.DeviceModel()},
        {"device_manufacturer", device.DeviceManufacturer()},
        {"device_brand", device.DeviceBrand()},
        {"app_version", device.ApplicationVersion()},
        {"os_name", device.DeviceOSVersion()},
        {"platform", device.DevicePlatform()},
        {"language", device.SystemLanguage()},
        {"user_id", device.AdvertisingIdentifier()},
        {"device_id", device.DeviceIdentifier()},
        {"uid", device.UserIdentifier()},
    });

    for (const UserPropertyData& change : changes) {
        // The inner object must exist before the next statement, which dereferences what `Find`
        // returns. The changes setVal level 3, setVal level 4 and addVal coins 5 become {"setVal":
        // {"level": 4}, "addVal": {"coins": 5}}.
        if (!Properties.Find(change.Action))
            Properties.Set(change.Action, Json::Object());
        Properties.Find(change.Action)->Set(change.Key, change.Value);
    }
}

Json UserPropertyBundle::ToJson() const
{
    return Json::Object({
        {"bundle_id", BundleId},
        {"device_id", DeviceId},
        {"properties", Properties},
        {"additional", DeviceData},
    });
}

UserPropertyBundle UserPropertyBundle::FromJson(const Json& json)
{
    UserPropertyBundle bundle;
    bundle.BundleId = RequiredMember(json, "bundle_id").AsText();
    bundle.DeviceId = RequiredMember(json, "device_id").AsText();
    bundle.Properties = RequiredMember(json, "properties");
    bundle.DeviceData = RequiredMember(json, "additional");
    return bundle;
}

// The flag is read and cleared in one step, so a second bundle made from the same session reports
// false unless the session has become dirty again in between.
EventBundle::EventBundle(const IDeviceData& device, std::vector<AnalyticEvent> events, SessionManager& session)
    : DeviceUniqueIdentifier(device.DeviceIdentifier()), IsUpdateRequired(std::exchange(session.IsDirty, false)),
      AnalyticEvents(std::move(events))
{
    // The counter is the session's number at this moment and can be negative; the events keep
    // their own. "type" is the device model here, not the kind of an event.
    DeviceData = Json::Object({
        {"lang", device.SystemLanguage()},
        {"os", device.DeviceOSVersion()},
        {"type", device.DeviceModel()},
        {"platform", device.DevicePlatform()},
        {"counter", session.Session()},
        {"inst_date", device.InstallDate()},
        {"aie", device.AdvertisingTrackingEnabled()},
        {"udid", device.DeviceIdentifier()},
        {"package", device.PackageName()},
        {"version", device.ApplicationVersion()},
        {"uid", device.UserIdentifier()},
    });

    // The platform decides which of the two identifier fields is filled. The other stays empty,
    // yet `ToJson` writes both names; a device that is neither leaves both empty.
    if (const auto* ios = dynamic_cast<const IIOSDeviceData*>(&device)) {
        IOSAdvertisingIdentifier = device.AdvertisingIdentifier();
        DeviceData.Set("apple_search_ads", ios->AttributionData());
        DeviceData.Set("att", static_cast<int>(ios->AdTrackingStatus()));
        DeviceData.Set("idfv", ios->VendorIdentifier());
    } else if (const auto* android = dynamic_cast<const IAndroidDeviceData*>(&device)) {
        AndroidAdvertisingIdentifier = device.AdvertisingIdentifier();
        DeviceData.Set("app_store", android->InstallSource());
    }
}

Json EventBundle::ToJson() const
{
    return Json::Object({
        {"udid", DeviceUniqueIdentifier},
        {"idfa", IOSAdvertisingIdentifier},
        {"aaid", AndroidAdvertisingIdentifier},
        {"update_required", IsUpdateRequired},
        {"general", DeviceData},
        {"events", foundation::ToJson(AnalyticEvents)},
    });
}

EventBundle EventBundle::FromJson(const Json& json)
{
    EventBundle bundle;
    bundle.DeviceUniqueIdentifier = RequiredMember(json, "udid").AsText();
    bundle.DeviceData = RequiredMember(json, "general");
    bundle.AnalyticEvents = foundation::FromJson<std::vector<AnalyticEvent>>(RequiredMember(json, "events"));
    ReadMember(json, "idfa", bundle.IOSAdvertisingIdentifier);
    ReadMember(json, "aaid", bundle.AndroidAdvertisingIdentifier);
    ReadMember(json, "update_required", bundle.IsUpdateRequired);
    return bundle;
}

} // namespace app
