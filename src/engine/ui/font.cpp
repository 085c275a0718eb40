#include "engine/ui/font.h"

#include "engine/assets/bundles.h"
#include "engine/ui/typeface.h"

#include <fmt/core.h>

namespace engine {

Font::Font() = default;
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string&)
{
    return std::make_unique<Font>();
}

const Font& Font::Default()
{
    return *Assets::Load<Font>("fonts/andika");
}

std::string Font::EntrySuffix(Style style)
{
    return fmt::format("{}{}{}", Extension, style.Bold ? "-bold" : "", style.Italic ? "-italic" : "");
}

const Typeface& Font::Face(Style style) const
{
    std::unique_ptr<Typeface>& face = _faces[(style.Bold ? 1 : 0) + (style.Italic ? 2 : 0)];
    if (!face)
        face = std::make_unique<Typeface>(Bundles::Read(Path() + EntrySuffix(style)));
    return *face;
}

} // namespace engine
