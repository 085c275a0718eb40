/*
 * Moves values between authored data and typed fields, which are described by an address and a set
 * of type operations. `ReadField` picks a reader by the field's shape, and the readers of records,
 * lists and other containers call it again for their parts, so one call fills a whole tree.
 * `CopyField` and `CheckField` walk the same kind of tree to duplicate it or to find empty
 * required fields and failed checks. All three learn a record's members from `FieldsOf`, while a
 * `Resolver` supplies the expansion of patterns.
 */
#include "engine/core/fields.h"

#include "engine/core/log.h"
#include "engine/core/types.h"

namespace engine {
namespace {

using FieldKind = FieldType::Kind;

// Returns the items only if their count is in range, so callers may use any index below `fewest`
// without checking.
std::span<const Data> Numbers(const Data& data, size_t fewest, size_t most)
{
    if (!data.IsList() || data.Children().size() < fewest || data.Children().size() > most)
        data.Fail(fewest == most ? fmt::format("expected a list of {} numbers", most)
                                 : fmt::format("expected a list of {} to {} numbers", fewest, most));
    return data.Children();
}

bool IsSameFieldName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// An item takes over the container's name and required mark, so a null entry in a required list of
// references fails the check just as an empty field does.
Field ItemOf(const Field& container, size_t index)
{
    return {container.Name, container.Type.At(container.Address, index), container.Type.Element(),
            container.IsRequired};
}

// Data may give a record by name, as a map, or by position: `[1, 2]` fills the first two fields
// and a lone scalar fills the first. Fields left out keep the values they had, and null changes
// nothing.
void ReadRecord(const Field& record, const Data& data, Resolver& resolver, std::string_view ignoredKey = {})
{
    const std::vector<Field> fields = FieldsOf(record);
    if (data.IsScalar() || data.IsList()) {
        const std::span<const Data> values = data.IsList() ? data.Children() : std::span(&data, 1);
        if (values.size() > fields.size())
            data.Fail(fmt::format("expected at most {} values", fields.size()));
        for (size_t i = 0; i < values.size(); ++i)
            ReadField(fields[i], values[i], resolver);
        return;
    }
    for (const Data& entry : data.AsMap()) {
        if (entry.Key() == ignoredKey)
            continue;
        const auto field =
            std::ranges::find_if(fields, [&](const Field& f) { return IsSameFieldName(f.Name, entry.Key()); });
        if (field == fields.end()) {
            std::string known;
            for (const Field& each : fields)
                known += fmt::format(" {}", each.Name);
            entry.Fail(fmt::format("unknown field '{}'; there are:{}", entry.Key(), known));
        }
        ReadField(*field, entry, resolver);
    }
}

void ReadList(const Field& list, const Data& data, Resolver& resolver)
{
    std::vector<Data> items;
    // A scalar or a map stands for a list of one, and null for an empty list.
    for (const Data& item : data.IsScalar() || data.IsMap() ? std::span(&data, 1) : data.AsList()) {
        // Patterns are expanded before counting, so `FixedSize` applies to what they yield. A list
        // of plain values keeps a text ending in `*` as it is.
        if (item.IsScalar() && item.AsText().ends_with("*") && list.Type.Element().Shape != FieldKind::Value)
            std::ranges::move(resolver.Expand(item), std::back_inserter(items));
        else
            items.push_back(item);
    }
    if (list.Type.FixedSize && items.size() != list.Type.FixedSize)
        data.Fail(fmt::format("'{}' takes {} items, not {}", list.Name, list.Type.FixedSize, items.size()));
    list.Type.Resize(list.Address, items.size());
    for (size_t i = 0; i < items.size(); ++i)
        ReadField(ItemOf(list, i), items[i], resolver);
}

// The data is either a bare type name or a map whose `type` entry names the type and whose other
// entries fill its fields.
void ReadPolymorphic(const Field& field, const Data& data, Resolver& resolver)
{
    field.Type.SetEntity(field.Address, nullptr);
    if (data.IsNull())
        return;
    const Data& name = data.IsScalar() ? data : data.At("type");
    const TypeInfo* type = Types::Find(name.AsText());
    if (!type || !type->Create)
        name.Fail(fmt::format("unknown type '{}'", name.AsText()));
    std::unique_ptr<Entity> made = type->Create();
    // On a mismatch `made` still owns the entity and destroys it as the error unwinds; `release`
    // comes only after the field has accepted it.
    if (!field.Type.SetEntity(field.Address, made.get()))
        name.Fail(fmt::format("{} is not a {}", type->Name, TypeName(field.Type.Type)));
    Entity& record = *made.release();
    if (data.IsMap())
        ReadRecord(AsField(record), data, resolver, "type");
}

bool IsLeftEmpty(const Field& field)
{
    if (field.Type.GetEntity)
        return !field.Type.GetEntity(field.Address);
    if (field.Type.Size)
        return field.Type.Size(field.Address) == 0;
    return field.Type.IsEmpty && field.Type.IsEmpty(field.Address);
}

// Where a part of a field was written, so that a fault in it names its own line; where it was not written, the whole.
const Data& PlaceOfMember(const Data& record, const Field& member, size_t index)
{
    if (record.IsMap()) {
        for (const Data& entry : record.AsMap()) {
            if (IsSameFieldName(member.Name, entry.Key()))
                return entry;
        }
    } else if (record.IsList() && index < record.Children().size()) {
        return record.Children()[index];
    }
    return record;
}

const Data& PlaceOfItem(const Data& items, const Field& field, size_t index, size_t count)
{
    if (field.Type.Shape == FieldKind::Map && items.IsMap()) {
        // Entries are matched by key, so this does not depend on the container keeping the order
        // in which they were written.
        const std::string key = field.Type.KeyAt(field.Address, index);
        for (const Data& entry : items.AsMap()) {
            if (entry.Key() == key)
                return entry;
        }
    } else if (field.Type.Shape == FieldKind::List && items.IsList() && items.Children().size() == count) {
        // A list that names a pattern holds more items than were written, and cannot be matched up.
        return items.Children()[index];
    }
    return items;
}

} // namespace

Entity* Resolver::FindEntity(const Data& path, Filter, const std::type_info&)
{
    path.Fail("only a scene or a prefab can refer to objects");
}

std::vector<Data> Resolver::Expand(const Data& pattern)
{
    return {pattern};
}

void ReadValue(const Data& data, bool& value)
{
    value = data.AsBool();
}

void ReadValue(const Data& data, std::string& value)
{
    value = data.IsNull() ? "" : data.AsText();
}

void ReadValue(const Data& data, Name& value)
{
    value = Read<std::string>(data);
}

void ReadValue(const Data& data, Data& value)
{
    value = data;
}

void ReadValue(const Data& data, Vec2& value)
{
    value = data.IsScalar() ? Vec2(data.AsFloat())
                            : Vec2(Numbers(data, 2, 2)[0].AsFloat(), Numbers(data, 2, 2)[1].AsFloat());
}

void ReadValue(const Data& data, Vec3& value)
{
    // A scalar or a pair leaves z alone: over (1, 1, 1), `2` gives (2, 2, 1) and `[2, 3]` gives
    // (2, 3, 1).
    if (data.IsScalar()) {
        value.x = value.y = data.AsFloat();
        return;
    }
    int axis = 0;
    for (const Data& number : Numbers(data, 2, 3))
        value[axis++] = number.AsFloat();
}

void ReadValue(const Data& data, Vec4& value)
{
    for (int axis = 0; axis < 4; ++axis)
        value[axis] = (data.IsScalar() ? data : Numbers(data, 4, 4)[axis]).AsFloat();
}

void ReadValue(const Data& data, Int2& value)
{
    value = {Numbers(data, 2, 2)[0].AsInt(), Numbers(data, 2, 2)[1].AsInt()};
}

void ReadValue(const Data& data, Color& value)
{
    if (data.IsList()) {
        const auto n = Numbers(data, 3, 4);
        value = {n[0].AsFloat(), n[1].AsFloat(), n[2].AsFloat(), n.size() == 4 ? n[3].AsFloat() : 1};
        return;
    }
    const std::optional<Color> color = data.IsScalar() ? Color::Parse(data.AsText()) : std::nullopt;
    // The quotes matter because YAML takes an unquoted `#` after a space as the start of a
    // comment, which leaves null here.
    if (!color)
        data.Fail("expected a colour such as \"#ffb03b\", in quotes");
    value = *color;
}

void ReadValue(const Data& data, Rect& value)
{
    const auto n = Numbers(data, 4, 4);
    value = {{n[0].AsFloat(), n[1].AsFloat()}, {n[2].AsFloat(), n[3].AsFloat()}};
}

// A scalar makes a single key. Otherwise each item is a time and a value, optionally followed by
// slopes: `[0, 1, 2]` uses 2 on both sides, `[0, 1, 2, 3]` goes in at 2 and out at 3.
void ReadValue(const Data& data, Curve& value)
{
    if (data.IsScalar()) {
        value.Keys = {{.Value = data.AsFloat()}};
        return;
    }
    std::vector<Vec2> points;
    for (const Data& key : data.AsList()) {
        const auto numbers = Numbers(key, 2, 4);
        points.emplace_back(numbers[0].AsFloat(), numbers[1].AsFloat());
        if (points.size() > 1 && points.back().x < points[points.size() - 2].x)
            key.Fail("the keys of a curve go in the order of their times");
    }
    // Written slopes replace those that `Through` set, so they are applied after it. This relies
    // on its keys matching the points one to one, in order.
    value = Curve::Through(points);
    for (size_t i = 0; i < points.size(); ++i) {
        const auto numbers = data.Children()[i].Children();
        if (numbers.size() > 2) {
            value.Keys[i].InSlope = numbers[2].AsFloat();
            value.Keys[i].OutSlope = numbers.back().AsFloat();
        }
    }
}

// Only names match, exactly and with their case; a number such as `5` is refused.
int ReadEnum(const Data& data, const EnumInfo& info)
{
    const std::optional<int> value = info.ValueOf(data.AsText());
    if (!value)
        data.Fail(fmt::format("{} has no member '{}'", info.Name(), data.AsText()));
    return *value;
}

void ReadField(const Field& field, const Data& data, Resolver& resolver)
{
    switch (field.Type.Shape) {
    case FieldKind::Value:
    case FieldKind::Reference: return field.Type.Read(field.Address, data, resolver);
    case FieldKind::Record: return ReadRecord(field, data, resolver);
    case FieldKind::List: return ReadList(field, data, resolver);
    case FieldKind::Polymorphic: return ReadPolymorphic(field, data, resolver);
    case FieldKind::Optional:
        field.Type.Resize(field.Address, data.IsNull() ? 0 : 1);
        if (!data.IsNull())
            ReadField(ItemOf(field, 0), data, resolver);
        return;
    case FieldKind::Map:
        // Emptied first, so that the data replaces earlier entries instead of adding to them.
        field.Type.Resize(field.Address, 0);
        for (const Data& entry : data.AsMap()) {
            // The key becomes a scalar that counts as written where its entry was, so a fault in
            // the key can name that line.
            void* value = field.Type.Insert(field.Address, entry.MakeScalar(entry.Key()));
            ReadField({field.Name, value, field.Type.Element()}, entry, resolver);
        }
        return;
    }
}

void CopyField(const Field& from, const Field& to, const std::function<Entity*(Entity*)>& remap)
{
    const FieldType& type = from.Type;
    switch (type.Shape) {
    case FieldKind::Value: return type.Copy(from.Address, to.Address);
    // The reference goes through `remap`, so a caller copying a whole group can point it at the
    // copy instead of the original.
    case FieldKind::Reference: type.SetEntity(to.Address, remap(type.GetEntity(from.Address))); return;
    case FieldKind::Polymorphic: {
        const Entity* original = type.GetEntity(from.Address);
        // A new entity like the original is made first, then the record case below copies its
        // members. With a null original neither side has fields, so that loop does nothing.
        type.SetEntity(to.Address, original ? Types::CreateLike(*original).release() : nullptr);
        [[fallthrough]];
    }
    case FieldKind::Record: {
        // Members pair up by position, which requires both sides to list the same fields in the
        // same order.
        const std::vector<Field> sources = FieldsOf(from);
        const std::vector<Field> targets = FieldsOf(to);
        for (size_t i = 0; i < sources.size(); ++i)
            CopyField(sources[i], targets[i], remap);
        return;
    }
    case FieldKind::List:
    case FieldKind::Optional:
    case FieldKind::Map:
        type.Resize(to.Address, type.Size(from.Address));
        for (size_t i = 0; i < type.Size(from.Address); ++i) {
            if (type.Insert)
                type.Insert(to.Address, Data().MakeScalar(type.KeyAt(from.Address, i)));
            CopyField(ItemOf(from, i), ItemOf(to, i), remap);
        }
        return;
    }
}

// `place` is where the field was written. It narrows with each step down where a match is found,
// so a fault names the closest line known. Parts are checked before the whole, so `Check` runs
// only on a value whose parts have passed.
void CheckField(const Field& field, const Data& place)
{
    if (field.IsRequired && IsLeftEmpty(field))
        place.Fail(fmt::format("the required field '{}' is empty", field.Name));
    const std::vector<Field> members = FieldsOf(field);
    for (size_t i = 0; i < members.size(); ++i)
        CheckField(members[i], PlaceOfMember(place, members[i], i));
    const size_t count = field.Type.Size ? field.Type.Size(field.Address) : 0;
    for (size_t i = 0; i < count; ++i)
        CheckField(ItemOf(field, i), PlaceOfItem(place, field, i, count));
    // Only this field's own check is inside the `try`: faults from the parts already carry their
    // place and need no second one.
    try {
        if (field.Type.Check)
            field.Type.Check(field.Address);
    } catch (const std::exception& fault) {
        place.Fail(fault.what());
    }
}

// Lists direct members only; other shapes and a null entity give none. The addresses belong to
// this very record, so the result describes it and not a copy.
std::vector<Field> FieldsOf(const Field& record)
{
    struct Collector final : FieldVisitor {
        std::vector<Field> Fields;
        void Visit(const Field& field) override { Fields.push_back(field); }
    } collector;

    if (record.Type.Shape == FieldKind::Record) {
        record.Type.Visit(record.Address, collector);
    } else if (record.Type.Shape == FieldKind::Polymorphic) {
        if (Entity* entity = record.Type.GetEntity(record.Address))
            entity->VisitFields(collector);
    }
    return std::move(collector.Fields);
}

// Lets an entity be read through the same record code as any field; `ReadPolymorphic` uses it for
// the entity it has just made.
Field AsField(Entity& entity)
{
    return {"", &entity, FieldTypeOf<Entity>()};
}

std::optional<Field> FindField(const Field& record, std::string_view name)
{
    // Declared names lose their leading underscore, so it is dropped here too: `_speed` and
    // `Speed` both find a member declared as `_speed`.
    if (name.starts_with('_'))
        name.remove_prefix(1);
    for (const Field& field : FieldsOf(record)) {
        if (IsSameFieldName(field.Name, name))
            return field;
    }
    return std::nullopt;
}

// Given `_speed, Wrap(_target)`, the first call returns `speed` and advances `names` past the
// comma; the second cuts at `)`, keeps what follows `(` and returns `target`. A declaration must
// hold no comma of its own, or the names slip against the fields.
std::string_view detail::TakeDeclaredName(std::string_view& names)
{
    const size_t comma = names.find(',');
    std::string_view name = names.substr(0, comma);
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    name = name.substr(0, name.find(')'));
    name.remove_prefix(name.find_last_of("(.: ") + 1);
    return name.starts_with('_') ? name.substr(1) : name;
}

void detail::VisitDeclared(FieldVisitor& visitor, std::string_view names, std::initializer_list<Field> fields)
{
    // Names and fields pair up by order alone. Each field is copied because the elements of an
    // initializer list are const.
    for (Field field : fields) {
        field.Name = TakeDeclaredName(names);
        visitor.Visit(field);
    }
}

} // namespace engine
