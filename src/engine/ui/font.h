#pragma once

#include "engine/assets/asset.h"

#include <array>

namespace engine {

class Typeface;

/// A family of typefaces. Each is read from its bundle when it is first used.
class Font final : public Asset {
public:
    static constexpr std::string_view Extension = ".font";

    struct Style {
        bool Bold = false;
        bool Italic = false;
    };

    static std::unique_ptr<Font> Load(const std::string& entry);
    static const Font& Default();
    /// What follows the asset's path in the name of a face's bundle entry.
    static std::string EntrySuffix(Style style);

    Font();
    ~Font() override;

    const Typeface& Face(Style style) const;

private:
    mutable std::array<std::unique_ptr<Typeface>, 4> _faces;
};

} // namespace engine
