/*
 * Loads one font into two libraries: HarfBuzz picks and places the glyphs for a text, and FreeType
 * draws them. Shape returns glyph indices with lengths in ems, and Rasterize turns such an index
 * into coverage at a given size. Both libraries work on the same bytes, kept in Handles. Rasterize
 * is const but changes the size and glyph held by the shared FreeType face, so calls on one
 * Typeface must not overlap.
 */
#include "engine/ui/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// Makes a C library's free function the deleter of a unique_ptr, which doesn't call it for null.
template <auto Free>
struct FontLibraryDeleter {
    void operator()(auto* handle) const { Free(handle); }
};

template <class T, auto Free>
using FontLibraryHandle = std::unique_ptr<T, FontLibraryDeleter<Free>>;

// FreeType takes lengths as whole 64ths of a pixel: 12.5 pixels become 800.
FT_F26Dot6 ToSixtyFourths(float pixels)
{
    return std::lround(pixels * 64);
}

// Copies the rows in reverse, as FreeType's run from the top down and Coverage goes from the
// bottom up.
Typeface::Bitmap CopyGlyphBitmap(const FT_BitmapGlyphRec& glyph)
{
    const glm::ivec2 size(glyph.bitmap.width, glyph.bitmap.rows);
    // FreeType gives the top edge above the baseline. With a top of 10 and 14 rows, the lower edge
    // is at -4.
    Typeface::Bitmap bitmap{.Size = size, .Corner = {glyph.left, glyph.top - size.y}, .Coverage = {}};
    bitmap.Coverage.reserve(static_cast<std::size_t>(size.x) * size.y);
    for (int row = size.y - 1; row >= 0; --row) {
        // The pitch is the step between rows, which may be longer than the row's visible pixels.
        const unsigned char* source = glyph.bitmap.buffer + std::ptrdiff_t{row} * glyph.bitmap.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), source, source + size.x);
    }
    return bitmap;
}

} // namespace

// Members are destroyed from last to first, so the order matters: the face and the stroker go
// before the library that made them, and the bytes go last.
struct Typeface::Handles {
    std::string File; // Both libraries read from it for as long as they live.
    FontLibraryHandle<FT_LibraryRec_, FT_Done_FreeType> Library;
    FontLibraryHandle<FT_FaceRec_, FT_Done_Face> Face;
    FontLibraryHandle<FT_StrokerRec_, FT_Stroker_Done> Stroker;
    FontLibraryHandle<hb_font_t, hb_font_destroy> Shaper;
};

Typeface::Typeface(std::string file) : _handles(std::make_unique<Handles>())
{
    // The bytes reach their final place before the libraries receive pointers to them.
    const std::string& bytes = _handles->File = std::move(file);

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("FreeType does not start");
    // Each handle is stored as soon as it exists, so a throw further down still frees it.
    _handles->Library.reset(library);
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &face) != 0)
        throw std::runtime_error("Not a font file");
    _handles->Face.reset(face);
    FT_Stroker_New(library, &stroker);
    _handles->Stroker.reset(stroker);

    // The blob refers to the bytes without copying them. The font keeps its own reference to the
    // face, and the face to the blob, so both local handles may let go at the end.
    const FontLibraryHandle<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const FontLibraryHandle<hb_face_t, hb_face_destroy> shapingFace(hb_face_create(blob.get(), 0));
    _handles->Shaper.reset(hb_font_create(shapingFace.get()));
}

// Stands here because Handles is incomplete in the header.
Typeface::~Typeface() = default;

std::vector<Typeface::Glyph> Typeface::Shape(std::string_view utf8) const
{
    // Beginning readers are better off with separate letters, and a caret can stand between any two.
    static constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                              HB_FEATURE_GLOBAL_END};

    const FontLibraryHandle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), utf8.data(), static_cast<int>(utf8.size()), 0, -1);
    // Left to right keeps the glyphs in the order of their bytes, which the caret lookup in
    // TextLayout needs. The guess below fills in only what is still unset, here the script.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_handles->Shaper.get(), buffer.get(), &NoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // A new HarfBuzz font measures in the font's own units. With 2048 units to the em, an advance
    // of 1024 becomes 0.5.
    const float em = _handles->Face->units_per_EM;

    std::vector<Glyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index rather than a character, and `cluster`
        // the byte offset in `utf8`.
        glyphs[i] = {.Index = infos[i].codepoint,
                     .Byte = infos[i].cluster,
                     .Advance = static_cast<float>(positions[i].x_advance) / em,
                     .Offset = glm::vec2(positions[i].x_offset, positions[i].y_offset) / em};
    }
    return glyphs;
}

Typeface::Bitmap Typeface::Rasterize(std::uint32_t glyph, float pixelsPerEm, float grow) const
{
    FT_Face face = _handles->Face.get();
    // A width of zero follows the height, and resolutions of zero mean that the size is in pixels,
    // not points.
    FT_Size_RequestRec size{FT_SIZE_REQUEST_TYPE_NOMINAL, 0, ToSixtyFourths(pixelsPerEm), 0, 0};
    FT_Glyph shape = nullptr;
    // The stroker needs an outline, so embedded bitmaps are refused. Without hinting the shape
    // keeps the proportions that the advances were measured for. A failure gives an empty bitmap.
    if (FT_Request_Size(face, &size) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0)
        return {};

    // Both calls replace the glyph when they succeed, and leave it alone when they fail.
    if (grow > 0) {
        FT_Stroker_Set(_handles->Stroker.get(), ToSixtyFourths(grow), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border only, which gives a solid, wider glyph instead of a ring.
        FT_Glyph_StrokeBorder(&shape, _handles->Stroker.get(), false, true);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;

    // Ownership is taken only now because the calls above may have swapped the pointer. The pixels
    // are copied out before it is released.
    const FontLibraryHandle<FT_GlyphRec_, FT_Done_Glyph> owned(shape);
    return rendered ? CopyGlyphBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape)) : Bitmap{};
}

} // namespace engine
