/*
 * Turns a record into an XML tree and back by walking its field descriptions, with no code per
 * type. `SaveFrom` builds the tree and writes it; `LoadInto` reads and parses the file, checks the
 * root's name and fills the record in place. Both directions recurse through records, maps and
 * lists down to scalars, so `ToXml` and `ReadXml` must change together. The two sides also share a
 * set of paths that failed to read, which `SaveFrom` will not write to.
 */
#include "foundation/storage/save_data.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/formats/xml.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "foundation/reflection/reflection_utility.h"

#include <fmt/format.h>

#include <set>

namespace foundation {
namespace {

using FieldShape = FieldType::Kind;

// The result names both the file and the root element. Renaming a type therefore cuts it off from
// its old file, and two types with the same short name would share one.
std::string RecordNameOf(const std::type_info& type)
{
    return std::string(ReflectionUtility::ShortName(TypeName(type)));
}

std::string RecordPathOf(const std::type_info& type)
{
    return Files::PathInside(Folders::Data(), RecordNameOf(type) + ".xml");
}

// Tries the listed types in turn and throws std::logic_error when none is left. For an int field
// the bool test fails, the next call matches int, and 5 becomes "5".
template <class T, class... Others>
std::string ScalarText(const Field& field)
{
    if (field.Type.Type == typeid(T))
        return fmt::to_string(*static_cast<const T*>(field.Address));
    if constexpr (sizeof...(Others) > 0)
        return ScalarText<Others...>(field);
    else
        throw std::logic_error(TypeName(field.Type.Type) + " has no XML form");
}

std::string ValueText(const Field& field)
{
    if (!field.Type.Enum)
        return ScalarText<bool, int, std::int64_t, float, double, std::string>(field);
    int value = 0;
    // The enumeration's own type is not known here, so its bytes are copied into an int; the
    // enumeration has to be as wide as an int.
    std::memcpy(&value, field.Address, sizeof value);
    return field.Type.Enum().NameOf(value);
}

Field ItemOf(const Field& container, void* item)
{
    return {"Item", item, container.Type.Element()};
}

XmlElement ToXml(const Field& field)
{
    XmlElement element{.Name = std::string(field.Name), .Text = {}, .Children = {}};
    if (field.Type.Shape == FieldShape::Record) {
        for (const Field& member : FieldsOf(field))
            element.Children.push_back(ToXml(member));
    } else if (field.Type.Element) {
        for (size_t i = 0; i < field.Type.Size(field.Address); ++i) {
            // A map is written flat, keys and items by turns: {a: 1, b: 2} gives Key a, Item 1,
            // Key b, Item 2. `ReadXml` pairs them by position and does not look at these names.
            if (field.Type.Shape == FieldShape::Map)
                element.Children.push_back({"Key", field.Type.KeyAt(field.Address, i), {}});
            element.Children.push_back(ToXml(ItemOf(field, field.Type.At(field.Address, i))));
        }
    } else {
        element.Text = ValueText(field);
    }
    return element;
}

void ReadXml(const XmlElement& element, const Field& field)
{
    const std::vector<XmlElement>& children = element.Children;
    if (field.Type.Shape == FieldShape::Record) {
        for (const Field& member : FieldsOf(field)) {
            // A member without an element keeps the value it had, so a file saved before a field
            // was added still loads, with the default in that field.
            if (const XmlElement* child = element.Find(member.Name))
                ReadXml(*child, member);
        }
    } else if (field.Type.Shape == FieldShape::Map) {
        // Emptied first, so that entries the record had by default do not mix with those of the
        // file.
        field.Type.Resize(field.Address, 0);
        // The bound skips a last key that has no item: of five children, the pairs at 0 and 2 are
        // read and the fifth is ignored.
        for (size_t i = 0; i + 1 < children.size(); i += 2) {
            void* item = field.Type.Insert(field.Address, Data().MakeScalar(children[i].Text));
            ReadXml(children[i + 1], ItemOf(field, item));
        }
    } else if (field.Type.Element) {
        // Resizing comes first to give each item an address to be read into. An element without
        // children leaves the list empty, whatever its default held.
        field.Type.Resize(field.Address, children.size());
        for (size_t i = 0; i < field.Type.Size(field.Address); ++i)
            ReadXml(children[i], ItemOf(field, field.Type.At(field.Address, i)));
    } else {
        Resolver resolver;
        ReadField(field, Data().MakeScalar(element.Text), resolver);
    }
}

/// The files that could not be read in this run, which are not to be written over.
std::set<std::string>& UnreadableFiles()
{
    struct Unreadable {
        std::set<std::string> Paths;
    };
    return State<Unreadable>().Paths;
}

} // namespace

bool SaveData::LoadInto(const Field& record)
{
    const std::string path = RecordPathOf(record.Type.Type);
    std::optional<std::string> document;
    try {
        document = Files::ReadSave(path);
    } catch (const FileError& error) {
        Files::ReportUnreadableSave(error);
        UnreadableFiles().insert(path);
        return false;
    }
    // A missing file is no failure: its path is not marked unreadable, so a later save goes ahead.
    if (!document)
        return false;

    try {
        const XmlElement root = XmlElement::Parse(*document);
        // XML can be well formed and still hold another record; throwing here treats it like a
        // file that does not parse.
        if (root.Name != RecordNameOf(record.Type.Type))
            throw XmlError(fmt::format("it holds a {}", root.Name));
        ReadXml(root, record);
        return true;
    } catch (const std::runtime_error& error) {
        // The record may be half filled by now; `Load` discards it on false.
        Files::SetAside(path, error.what());
        return false;
    }
}

bool SaveData::SaveFrom(const Field& record)
{
    XmlElement root = ToXml(record);
    // Replaces the field's name with the one that `LoadInto` checks for.
    root.Name = RecordNameOf(record.Type.Type);
    const std::string path = RecordPathOf(record.Type.Type);
    // Only a failed read in `LoadInto` adds to this set, so a type that is saved without being
    // loaded first is not held back.
    if (UnreadableFiles().contains(path))
        return false;
    try {
        Files::WriteSave(path, root.Write());
        return true;
    } catch (const FileError& error) {
        Files::ReportSaveFailure(error);
        return false;
    }
}

void SaveData::DeleteFileOf(const std::type_info& type)
{
    Files::Remove(RecordPathOf(type));
}

void SaveData::WriteToFile(std::string_view text, const std::string& path)
{
    Files::Write(path, fmt::format("{}\n", text));
}

std::string SaveData::ReadFromFile(const std::string& path)
{
    if (std::optional<std::string> text = Files::Read(path))
        return std::move(*text);
    throw FileError("There is no file " + path);
}

} // namespace foundation
