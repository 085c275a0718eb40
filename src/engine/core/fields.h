#pragma once

#include "engine/core/data.h"
#include "engine/core/entity.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <typeinfo>

/// Declares the fields that scene files set, cloning copies and baking checks. It goes last in a class:
/// `FIELDS(Component, _speed, Required(_target))`. Data names a field without its underscore, in any case.
#define FIELDS(Base, ...)                                                                                              \
public:                                                                                                                \
    void VisitFields(::engine::FieldVisitor& visitor)                                                                  \
    {                                                                                                                  \
        Base::VisitFields(visitor);                                                                                    \
        VISIT_FIELDS(visitor, __VA_ARGS__);                                                                            \
    }

/// The same for a record that has no base class.
#define RECORD_FIELDS(...)                                                                                             \
public:                                                                                                                \
    void VisitFields(::engine::FieldVisitor& visitor)                                                                  \
    {                                                                                                                  \
        VISIT_FIELDS(visitor, __VA_ARGS__);                                                                            \
    }

/// For a `VisitFields` written in a source file, where the fields' classes are complete.
#define VISIT_FIELDS(visitor, ...)                                                                                     \
    do {                                                                                                               \
        [[maybe_unused]] constexpr ::engine::MarkRequired Required;                                                    \
        ::engine::VisitAll(visitor, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                          \
    } while (false)

namespace engine {

class Asset;
class FieldVisitor;

/// Turns the texts of data into the things they name. The scene loader knows objects; the default knows only assets.
class Resolver {
public:
    using Filter = bool (*)(Entity*);

    virtual ~Resolver() = default;
    /// The first entity at the path that `accepts`; fails when there is none.
    virtual Entity* FindEntity(const Data& path, Filter accepts, const std::type_info& wanted);
    /// The paths that a pattern such as "Flowers/*" stands for.
    virtual std::vector<Data> Expand(const Data& pattern);
    /// Hears of every asset that the data refers to.
    virtual void OnAsset(Asset&) {}
};

/// How the engine reads, copies and checks one C++ type of field. `FieldTypeOf<T>` makes it.
struct FieldType {
    enum class Kind { Value, Reference, Record, List, Map, Optional, Polymorphic };

    Kind Shape;
    const std::type_info& Type;

    // Values and references.
    void (*Read)(void* field, const Data& data, Resolver& resolver) = nullptr;
    void (*Copy)(const void* from, void* to) = nullptr;
    bool (*IsEmpty)(const void* field) = nullptr;
    const EnumInfo& (*Enum)() = nullptr;
    // References, and polymorphic records (which `SetEntity` takes over). `SetEntity` refuses a wrong class.
    Entity* (*GetEntity)(const void* field) = nullptr;
    bool (*SetEntity)(void* field, Entity* entity) = nullptr;
    // Records.
    void (*Visit)(void* field, FieldVisitor& visitor) = nullptr;
    void (*Check)(const void* field) = nullptr;
    // Lists, maps (whose items are their values) and optional values (lists of at most one).
    const FieldType& (*Element)() = nullptr;
    size_t (*Size)(const void* field) = nullptr;
    void* (*At)(void* field, size_t index) = nullptr;
    void (*Resize)(void* field, size_t size) = nullptr;
    /// For a list of one length only, `std::array`: that length. Data of another is refused.
    size_t FixedSize = 0;
    // Maps.
    std::string (*KeyAt)(const void* field, size_t index) = nullptr;
    void* (*Insert)(void* field, const Data& key) = nullptr;
};

struct Field {
    /// As declared, less a leading underscore.
    std::string_view Name;
    void* Address;
    const FieldType& Type;
    bool IsRequired = false;
};

class FieldVisitor {
public:
    virtual void Visit(const Field& field) = 0;

protected:
    ~FieldVisitor() = default;
};

// A type becomes a plain value of scene data by an overload of `ReadValue` in its namespace.
void ReadValue(const Data& data, bool& value);
void ReadValue(const Data& data, std::string& value);
void ReadValue(const Data& data, Name& value);
void ReadValue(const Data& data, Data& value);
/// `[x, y]`, or one number for both.
void ReadValue(const Data& data, Vec2& value);
/// `[x, y]` keeps z; one number sets x and y.
void ReadValue(const Data& data, Vec3& value);
void ReadValue(const Data& data, Vec4& value);
void ReadValue(const Data& data, Int2& value);
/// "#rrggbb", "#rrggbbaa", or three or four numbers.
void ReadValue(const Data& data, Color& value);
/// `[left, bottom, right, top]`.
void ReadValue(const Data& data, Rect& value);
/// A list of `[time, value]`, or of `[time, value, in slope, out slope]`; one number is a constant.
void ReadValue(const Data& data, Curve& value);
int ReadEnum(const Data& data, const EnumInfo& info);

template <class T>
requires std::is_arithmetic_v<T>
void ReadValue(const Data& data, T& value)
{
    if constexpr (std::is_integral_v<T>)
        value = static_cast<T>(data.AsInt());
    else
        value = static_cast<T>(data.AsDouble());
}

template <NamedEnum E>
void ReadValue(const Data& data, E& value)
{
    value = static_cast<E>(ReadEnum(data, DescribeEnum(value)));
}

template <class T>
const FieldType& FieldTypeOf();

/// Reads data into a field. A record takes a map of its fields, a list of them in order, or the first one alone.
void ReadField(const Field& field, const Data& data, Resolver& resolver);
void CopyField(const Field& from, const Field& to, const std::function<Entity*(Entity*)>& remap);
/// Fails at `place` when a required field, however deeply nested, is empty, or a record's `CheckFields` throws.
void CheckField(const Field& field, const Data& place);

/// The declared fields of a record or entity; nothing for other fields.
std::vector<Field> FieldsOf(const Field& record);
/// An entity seen as a record.
Field AsField(Entity& entity);
std::optional<Field> FindField(const Field& record, std::string_view name);

template <class T>
requires(!std::derived_from<T, Entity>) Field AsField(T& value)
{
    return {"", &value, FieldTypeOf<T>()};
}

/// Reads data that refers to no scene objects.
template <class T>
T Read(const Data& data)
{
    T value{};
    Resolver resolver;
    ReadField(AsField(value), data, resolver);
    CheckField(AsField(value), data);
    return value;
}

/// Defined by the asset module.
template <class T>
T* ResolveAsset(const Data& name, Resolver& resolver);

namespace detail {

template <class T, template <class...> class Template>
constexpr bool IsA = false;
template <template <class...> class Template, class... Args>
constexpr bool IsA<Template<Args...>, Template> = true;

template <class T>
constexpr bool IsArray = false;
template <class T, size_t N>
constexpr bool IsArray<std::array<T, N>> = true;

template <class T>
T& As(const void* field)
{
    return *static_cast<T*>(const_cast<void*>(field));
}

template <class T>
constexpr FieldType DescribeValue()
{
    FieldType type{FieldType::Kind::Value, typeid(T)};
    type.Read = [](void* field, const Data& data, Resolver&) { ReadValue(data, As<T>(field)); };
    type.Copy = [](const void* from, void* to) { As<T>(to) = As<T>(from); };
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Name>)
        type.IsEmpty = [](const void* field) { return std::string_view(As<T>(field)).empty(); };
    if constexpr (NamedEnum<T>)
        type.Enum = []() -> const EnumInfo& { return DescribeEnum(T{}); };
    return type;
}

template <class T>
constexpr FieldType DescribePointer()
{
    FieldType type{FieldType::Kind::Reference, typeid(T*)};
    type.Read = [](void* field, const Data& data, Resolver& resolver) {
        if constexpr (std::derived_from<T, Asset>) {
            As<T*>(field) = data.IsNull() ? nullptr : ResolveAsset<std::remove_const_t<T>>(data, resolver);
        } else {
            const auto accepts = [](Entity* entity) { return dynamic_cast<T*>(entity) != nullptr; };
            As<T*>(field) = data.IsNull() ? nullptr : dynamic_cast<T*>(resolver.FindEntity(data, accepts, typeid(T)));
        }
    };
    type.GetEntity = [](const void* field) { return const_cast<Entity*>(dynamic_cast<const Entity*>(As<T*>(field))); };
    type.SetEntity = [](void* field, Entity* entity) { return (As<T*>(field) = dynamic_cast<T*>(entity)) != nullptr; };
    return type;
}

template <class T>
constexpr FieldType DescribePolymorphic()
{
    using Base = typename T::element_type;
    FieldType type{FieldType::Kind::Polymorphic, typeid(Base)};
    type.GetEntity = [](const void* field) -> Entity* { return As<T>(field).get(); };
    type.SetEntity = [](void* field, Entity* entity) {
        As<T>(field).reset(dynamic_cast<Base*>(entity));
        return As<T>(field) != nullptr;
    };
    return type;
}

template <class T>
constexpr FieldType DescribeList()
{
    FieldType type{FieldType::Kind::List, typeid(T)};
    type.Element = FieldTypeOf<typename T::value_type>;
    type.Size = [](const void* field) { return As<T>(field).size(); };
    type.At = [](void* field, size_t index) -> void* { return &As<T>(field)[index]; };
    type.Resize = [](void* field, size_t size) { As<T>(field) = T(size); };
    return type;
}

template <class T>
constexpr FieldType DescribeArray()
{
    FieldType type{FieldType::Kind::List, typeid(T)};
    type.Element = FieldTypeOf<typename T::value_type>;
    type.Size = [](const void*) { return std::tuple_size_v<T>; };
    type.At = [](void* field, size_t index) -> void* { return &As<T>(field)[index]; };
    type.Resize = [](void* field, size_t) { As<T>(field) = T{}; };
    type.FixedSize = std::tuple_size_v<T>;
    return type;
}

template <class T>
constexpr FieldType DescribeOptional()
{
    FieldType type{FieldType::Kind::Optional, typeid(T)};
    type.Element = FieldTypeOf<typename T::value_type>;
    type.Size = [](const void* field) -> size_t { return As<T>(field).has_value(); };
    type.At = [](void* field, size_t) -> void* { return &*As<T>(field); };
    type.Resize = [](void* field, size_t size) { As<T>(field) = size ? T(typename T::value_type{}) : T(); };
    return type;
}

template <class T>
constexpr FieldType DescribeMap()
{
    using Key = typename T::key_type;
    FieldType type{FieldType::Kind::Map, typeid(T)};
    type.Element = FieldTypeOf<typename T::mapped_type>;
    type.Size = [](const void* field) { return As<T>(field).size(); };
    type.At = [](void* field, size_t index) -> void* { return &std::next(As<T>(field).begin(), index)->second; };
    type.Resize = [](void* field, size_t) { As<T>(field).clear(); };
    type.KeyAt = [](const void* field, size_t index) -> std::string {
        const Key& key = std::next(As<T>(field).begin(), index)->first;
        if constexpr (std::is_integral_v<Key>)
            return std::to_string(key);
        else
            return Name(key).Text();
    };
    type.Insert = [](void* field, const Data& name) -> void* {
        Key key{};
        ReadValue(name, key);
        return &As<T>(field)[key];
    };
    return type;
}

template <class T>
constexpr FieldType DescribeRecord()
{
    FieldType type{FieldType::Kind::Record, typeid(T)};
    type.Visit = [](void* field, FieldVisitor& visitor) { As<T>(field).VisitFields(visitor); };
    if constexpr (requires(const T& record) { record.CheckFields(); })
        type.Check = [](const void* field) { As<T>(field).CheckFields(); };
    return type;
}

template <class T>
constexpr FieldType Describe()
{
    if constexpr (std::is_pointer_v<T>)
        return DescribePointer<std::remove_pointer_t<T>>();
    else if constexpr (requires(const Data& data, T& value) { ReadValue(data, value); })
        return DescribeValue<T>();
    else if constexpr (IsA<T, std::vector> || IsA<T, std::deque>)
        return DescribeList<T>();
    else if constexpr (IsArray<T>)
        return DescribeArray<T>();
    else if constexpr (IsA<T, std::optional>)
        return DescribeOptional<T>();
    else if constexpr (IsA<T, std::map>)
        return DescribeMap<T>();
    else if constexpr (IsA<T, std::unique_ptr>)
        return DescribePolymorphic<T>();
    else
        return DescribeRecord<T>();
}

/// Takes the first name off a list such as "_speed, Required(_target)".
std::string_view TakeDeclaredName(std::string_view& names);

template <class T>
struct RequiredField {
    T& Value;
};

template <class T>
Field Declared(T& value)
{
    return {"", &value, FieldTypeOf<T>()};
}

template <class T>
Field Declared(RequiredField<T>& field)
{
    return {"", &field.Value, FieldTypeOf<T>(), true};
}

void VisitDeclared(FieldVisitor& visitor, std::string_view names, std::initializer_list<Field> fields);

} // namespace detail

template <class T>
const FieldType& FieldTypeOf()
{
    static constexpr FieldType type = detail::Describe<T>();
    return type;
}

struct MarkRequired {
    template <class T>
    detail::RequiredField<T> operator()(T& field) const
    {
        return {field};
    }
};

template <class... Fields>
void VisitAll(FieldVisitor& visitor, std::string_view names, Fields&&... fields)
{
    detail::VisitDeclared(visitor, names, {detail::Declared(fields)...});
}

} // namespace engine
