#pragma once

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Bad content. Its text is "file:line: reason".
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Authored data: a tree of texts, lists and ordered maps in which every value knows where it was written.
/// Reading a value as what it is not throws a `ContentError` that names the place.
class Data {
public:
    enum class Kind : uint8_t { Null, Scalar, List, Map };

    Data() = default;

    static Data ParseYaml(std::string_view text, std::string_view file);
    /// Reads the compact form that `Serialize` writes and bundles hold.
    static Data Deserialize(std::string_view bytes);
    std::string Serialize() const;

    // New values that count as written where this one was.
    Data MakeScalar(std::string text) const;
    Data MakeList() const;
    Data MakeMap() const;

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    const std::string& AsText() const;
    bool AsBool() const;
    int64_t AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    std::optional<double> TryNumber() const;
    /// Null counts as an empty list or map.
    std::span<const Data> AsList() const;
    std::span<const Data> AsMap() const;

    /// The key under which this stands in its map.
    const std::string& Key() const { return _key; }
    const Data* Find(std::string_view key) const;
    Data* Find(std::string_view key);
    /// Fails when the key is missing.
    const Data& At(std::string_view key) const;
    /// The items of a list or the entries of a map; nothing for other kinds.
    std::span<const Data> Children() const { return _children; }
    std::span<Data> Children() { return _children; }

    void Append(Data item);
    /// Replaces the entry in its place, or adds it at the end.
    Data& Set(std::string key, Data value);
    std::optional<Data> Take(std::string_view key);

    const std::string& File() const;
    int Line() const { return _line; }
    [[noreturn]] void Fail(std::string_view reason) const;
    /// Fails on a key of this map that is not among the known ones.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

private:
    friend struct DataCodec;

    Data MakeEmpty(Kind kind) const;

    Kind _kind = Kind::Null;
    int _line = 0;
    std::shared_ptr<const std::string> _file;
    std::string _key;
    std::string _text;
    std::vector<Data> _children;
};

} // namespace engine
