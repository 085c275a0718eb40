/*
 * Holds content as a tree of `Data`, read from YAML or from a compact run of bytes, and checks it
 * as it is used. The nodes keep the file and line they came from, so the `As` methods, `At` and
 * `AllowOnly` can throw a `ContentError` that points there. `DataCodec` does the conversions; its
 * writing and reading halves must agree on the order and packing of the fields.
 */
#include "engine/core/data.h"

#include <charconv>
#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace engine {

/// Reads and writes the outer forms of `Data`.
struct DataCodec {
    // Bounds the recursion of `Read`, so that deeply nested bytes end in an error and not in an
    // exhausted stack.
    static constexpr int MaxDepth = 100;

    std::shared_ptr<const std::string> File;
    // What is still unread: the reading methods cut it off at the front. It does not own the
    // bytes, which must outlive the codec.
    std::string_view Input;

    Data FromYaml(const YAML::Node& node, int line) const
    {
        Data data;
        data._file = File;
        data._line = line;
        if (node.IsScalar()) {
            data._kind = Data::Kind::Scalar;
            data._text = node.Scalar();
        } else if (node.IsSequence()) {
            // Set here as well as in `Append`, so that a list without items is still a list.
            data._kind = Data::Kind::List;
            // YAML counts lines from 0, hence the 1 added. A null item takes the line of its list.
            for (const YAML::Node& item : node)
                data.Append(FromYaml(item, item.IsNull() ? line : item.Mark().line + 1));
        } else if (node.IsMap()) {
            data._kind = Data::Kind::Map;
            for (const auto& entry : node) {
                Data value = FromYaml(entry.second, entry.first.Mark().line + 1);
                // Checked before `Set`, which would quietly replace the first value. The error
                // names the line of the second key.
                if (data.Find(entry.first.Scalar()))
                    value.Fail(fmt::format("'{}' is given twice", entry.first.Scalar()));
                data.Set(entry.first.Scalar(), std::move(value));
            }
        }
        return data;
    }

    static void WriteNumber(std::string& out, size_t number)
    {
        // Seven bits to a byte, the lowest first, with the high bit set while more follow: 300
        // becomes AC 02, read back as 44 + 2 * 128.
        for (; number >= 0x80; number >>= 7)
            out += static_cast<char>(number | 0x80);
        out += static_cast<char>(number);
    }

    static void WriteText(std::string& out, const std::string& text)
    {
        WriteNumber(out, text.size());
        out += text;
    }

    static void Write(std::string& out, const Data& data)
    {
        WriteNumber(out, static_cast<size_t>(data._line) * 4 + static_cast<size_t>(data._kind));
        WriteText(out, data._key);
        WriteText(out, data._text);
        WriteNumber(out, data._children.size());
        for (const Data& child : data._children)
            Write(out, child);
    }

    static void Expect(bool sound)
    {
        if (!sound)
            throw ContentError("Baked data is damaged");
    }

    size_t ReadNumber()
    {
        size_t number = 0;
        for (int shift = 0;; shift += 7) {
            // Allows five bytes at most, with shifts from 0 to 28, so damaged input cannot shift
            // beyond the number's width.
            Expect(!Input.empty() && shift < 32);
            const auto byte = static_cast<uint8_t>(Input.front());
            Input.remove_prefix(1);
            number |= static_cast<size_t>(byte & 0x7f) << shift;
            if (byte < 0x80)
                return number;
        }
    }

    std::string ReadText()
    {
        const size_t size = ReadNumber();
        // Must come before the cut, since removing more than is left is undefined.
        Expect(size <= Input.size());
        std::string text(Input.substr(0, size));
        Input.remove_prefix(size);
        return text;
    }

    Data Read(int depth)
    {
        Expect(depth < MaxDepth);
        Data data;
        const size_t lineAndKind = ReadNumber();
        data._file = File;
        data._line = static_cast<int>(lineAndKind / 4);
        data._kind = static_cast<Data::Kind>(lineAndKind % 4);
        data._key = ReadText();
        data._text = ReadText();
        // A count too great for the input ends in an error when the bytes run out.
        for (size_t left = ReadNumber(); left > 0; --left)
            data._children.push_back(Read(depth + 1));
        return data;
    }
};

Data Data::ParseYaml(std::string_view text, std::string_view file)
{
    try {
        return DataCodec{.File = std::make_shared<std::string>(file)}.FromYaml(YAML::Load(std::string(text)), 1);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

Data Data::Deserialize(std::string_view bytes)
{
    DataCodec codec{.Input = bytes};
    // The file's name stands once, ahead of the tree, and is shared by the nodes read after it.
    codec.File = std::make_shared<std::string>(codec.ReadText());
    return codec.Read(0);
}

std::string Data::Serialize() const
{
    std::string bytes;
    DataCodec::WriteText(bytes, File());
    DataCodec::Write(bytes, *this);
    return bytes;
}

// Keeps the place but not the key or content, so that errors in data made from this one still
// point to its source.
Data Data::MakeEmpty(Kind kind) const
{
    Data data;
    data._kind = kind;
    data._file = _file;
    data._line = _line;
    return data;
}

Data Data::MakeScalar(std::string text) const
{
    Data data = MakeEmpty(Kind::Scalar);
    data._text = std::move(text);
    return data;
}

Data Data::MakeList() const
{
    return MakeEmpty(Kind::List);
}

Data Data::MakeMap() const
{
    return MakeEmpty(Kind::Map);
}

const std::string& Data::AsText() const
{
    if (!IsScalar())
        Fail("expected a single value");
    return _text;
}

bool Data::AsBool() const
{
    // `AsText` goes first, as it turns away what is not a single value.
    if (AsText() != "true" && _text != "false")
        Fail(fmt::format("expected true or false, not '{}'", _text));
    return _text == "true";
}

int64_t Data::AsInt() const
{
    int64_t number = 0;
    const char* end = AsText().data() + _text.size();
    const auto [stop, error] = std::from_chars(_text.data(), end, number);
    // Parsing stops at the first character that does not fit, so "12px" is refused for what is
    // left over.
    if (error != std::errc{} || stop != end)
        Fail(fmt::format("expected a whole number, not '{}'", _text));
    return number;
}

std::optional<double> Data::TryNumber() const
{
    double number = 0;
    const char* end = _text.data() + _text.size();
    // `std::from_chars` takes no leading plus, so it is skipped here.
    const auto [stop, error] = std::from_chars(_text.data() + (_text.starts_with('+') ? 1 : 0), end, number);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

double Data::AsDouble() const
{
    const std::optional<double> number = TryNumber();
    // For a list or a map, `AsText` throws its own error before this message is made.
    if (!number)
        Fail(fmt::format("expected a number, not '{}'", AsText()));
    return *number;
}

std::span<const Data> Data::AsList() const
{
    // Null passes as a list without items, so a key may be left without a value.
    if (!IsList() && !IsNull())
        Fail("expected a list");
    return _children;
}

std::span<const Data> Data::AsMap() const
{
    if (!IsMap() && !IsNull())
        Fail("expected keys with values");
    return _children;
}

const Data* Data::Find(std::string_view key) const
{
    // Searches in the order of the entries. The pointer holds only until the children change.
    const auto entry = std::ranges::find(_children, key, &Data::_key);
    return IsMap() && entry != _children.end() ? &*entry : nullptr;
}

Data* Data::Find(std::string_view key)
{
    return const_cast<Data*>(std::as_const(*this).Find(key));
}

const Data& Data::At(std::string_view key) const
{
    const Data* entry = Find(key);
    if (!entry)
        Fail(fmt::format("'{}' is missing", key));
    return *entry;
}

void Data::Append(Data item)
{
    _kind = Kind::List;
    // An item taken from a map would otherwise bring its old key along.
    item._key.clear();
    _children.push_back(std::move(item));
}

Data& Data::Set(std::string key, Data value)
{
    _kind = Kind::Map;
    // The key goes in before the search, since replacing an entry overwrites its key too. A
    // replaced entry keeps its place in the order.
    value._key = std::move(key);
    if (Data* existing = Find(value._key))
        return *existing = std::move(value);
    return _children.emplace_back(std::move(value));
}

std::optional<Data> Data::Take(std::string_view key)
{
    Data* entry = Find(key);
    if (!entry)
        return std::nullopt;
    Data taken = std::move(*entry);
    // Later entries move down, so pointers to them from `Find` no longer hold.
    _children.erase(_children.begin() + (entry - _children.data()));
    return taken;
}

const std::string& Data::File() const
{
    // Outlives the call, so that a reference can be returned without a file too.
    static const std::string nowhere;
    return _file ? *_file : nowhere;
}

void Data::Fail(std::string_view reason) const
{
    throw ContentError(fmt::format("{}:{}: {}", File(), _line, reason));
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    for (const Data& entry : AsMap()) {
        // The entry fails rather than the map, so the error gives the line of the unknown key.
        if (std::ranges::find(keys, entry._key) == keys.end())
            entry.Fail(fmt::format("unknown key '{}'", entry._key));
    }
}

} // namespace engine
