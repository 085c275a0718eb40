/*
 * Turns the bytes of picture files into an `Image` and back, through libpng, libwebp and libjpeg.
 * `Decode` picks a decoder by the first bytes, and each decoder checks the size in the header
 * before it allocates pixels. Files run from the top row down and `Image` from the bottom up, so
 * every path turns the rows over: by a negative stride, a decoder option, a reversed loop or a
 * flipped copy. Decoders answer a file they reject with nothing, whereas the encoders and
 * `SavePng` throw.
 */
#include "engine/render/image.h"

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>
#include <webp/decode.h>
#include <webp/encode.h>

namespace engine {
namespace {

/// Pictures also come from the network, and a few bytes of header can claim any size.
bool IsSaneImageSize(std::uint64_t width, std::uint64_t height)
{
    // Limits the area, not the sides: 16384 by 4096 just passes. A row of that many pixels, at 4
    // bytes each, still fits the int of a stride.
    constexpr std::uint64_t MostPixels = std::uint64_t{8192} * 8192;
    return width > 0 && height > 0 && width * height <= MostPixels;
}

const std::uint8_t* FileBytes(std::string_view file)
{
    return reinterpret_cast<const std::uint8_t*>(file.data());
}

/// Files hold their top row first; libpng takes a negative stride for our order.
int BottomUpStride(const Image& image)
{
    // The cast keeps the product signed; `sizeof` alone would make it unsigned.
    return -image.Width() * static_cast<int>(sizeof(Pixel));
}

std::optional<Image> DecodePng(std::string_view file)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size()))
        return std::nullopt;
    if (!IsSaneImageSize(png.width, png.height)) {
        // Only this exit has to free the reader: libpng does so itself when the beginning fails,
        // and when the finishing read ends either way.
        png_image_free(&png);
        return std::nullopt;
    }

    // Set after the beginning, which fills in the file's own format, and before the finish, which
    // converts to this one.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.Pixels().data(), BottomUpStride(image), nullptr))
        return std::nullopt;
    return image;
}

std::optional<Image> DecodeWebp(std::string_view file)
{
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) ||
        WebPGetFeatures(FileBytes(file), file.size(), &config.input) != VP8_STATUS_OK ||
        !IsSaneImageSize(config.input.width, config.input.height))
        return std::nullopt;

    Image image(config.input.width, config.input.height);
    config.options.flip = 1;
    config.output.colorspace = MODE_RGBA;
    config.output.is_external_memory = 1;
    // The decoder writes straight into the picture's pixels, so there is no output buffer of its
    // own to release. The two minus signs cancel out to a positive stride, since `flip` already
    // turns the rows over.
    config.output.u.RGBA = {&image.At(0, 0).R, -BottomUpStride(image), image.Pixels().size_bytes()};
    if (WebPDecode(FileBytes(file), file.size(), &config) != VP8_STATUS_OK)
        return std::nullopt;
    return image;
}

/// libjpeg reports a failure by a long jump, so everything that needs cleaning up lives in the caller.
bool ReadJpeg(jpeg_decompress_struct& jpeg, std::string_view file, Image& image)
{
    std::jmp_buf failure;
    jpeg.client_data = &failure;
    jpeg.err->error_exit = [](j_common_ptr self) { std::longjmp(*static_cast<std::jmp_buf*>(self->client_data), 1); };
    jpeg.err->output_message = [](j_common_ptr) {};
    // Must precede the first libjpeg call, for any of them may fail and jump back here. The
    // handlers and `client_data` are set earlier still; `jpeg_create_decompress` keeps both.
    if (setjmp(failure) != 0)
        return false;

    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, FileBytes(file), file.size());
    jpeg_read_header(&jpeg, TRUE);
    if (!IsSaneImageSize(jpeg.image_width, jpeg.image_height))
        return false;

    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    image = Image(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height));
    // Scanlines arrive from the top, so the first goes into the highest row.
    for (int y = image.Height() - 1; y >= 0; --y) {
        JSAMPROW row = &image.At(0, y).R;
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return true;
}

std::optional<Image> DecodeJpeg(std::string_view file)
{
    jpeg_error_mgr errors{};
    // Zeroed, so that destroying it is harmless even if creating it failed before anything was
    // allocated.
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    Image image;
    const bool isRead = ReadJpeg(jpeg, file, image);
    jpeg_destroy_decompress(&jpeg);
    if (!isRead)
        return std::nullopt;
    return image;
}

} // namespace

std::optional<Image> Image::Decode(std::string_view file)
{
    if (file.starts_with("\x89PNG"))
        return DecodePng(file);
    // RIFF holds other kinds of file too; `WebPGetFeatures` turns those away.
    if (file.starts_with("RIFF"))
        return DecodeWebp(file);
    if (file.starts_with("\xFF\xD8"))
        return DecodeJpeg(file);
    return std::nullopt;
}

std::string Image::EncodePng() const
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.format = PNG_FORMAT_RGBA;
    png.width = _width;
    png.height = _height;

    // An upper bound for the buffer. Writing replaces `size` with the true length, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string file(size, '\0');
    if (IsEmpty() ||
        !png_image_write_to_memory(&png, file.data(), &size, 0, _pixels.data(), BottomUpStride(*this), nullptr))
        throw std::runtime_error("The picture cannot be encoded as PNG");
    file.resize(size);
    return file;
}

std::string Image::EncodeWebp() const
{
    // From 0 to 9. More effort makes flat artwork hardly smaller, and the bake much slower.
    constexpr int Effort = 1;

    Image topDown = *this;
    topDown.FlipVertically();

    std::string file;
    WebPConfig config;
    WebPPicture picture;
    bool isEncoded = false;
    if (!IsEmpty() && WebPConfigInit(&config) && WebPConfigLosslessPreset(&config, Effort) &&
        WebPPictureInit(&picture)) {
        // Lossless encoding works on ARGB, and the import below fills whichever form is chosen
        // here.
        picture.use_argb = 1;
        picture.width = _width;
        picture.height = _height;
        picture.custom_ptr = &file;
        // The encoder may deliver the file in several pieces, so each is appended; returning 1
        // lets it go on.
        picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* self) {
            static_cast<std::string*>(self->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
            return 1;
        };
        isEncoded = WebPPictureImportRGBA(&picture, &topDown.At(0, 0).R, -BottomUpStride(topDown)) &&
                    WebPEncode(&config, &picture);
        WebPPictureFree(&picture);
    }
    if (!isEncoded)
        throw std::runtime_error("The picture cannot be encoded as WebP: a side must be 1 to 16383 pixels long");
    return file;
}

void Image::SavePng(const std::string& path) const
{
    std::ofstream file(path, std::ios::binary);
    file << EncodePng();
    // Closing flushes the buffer, so the one test below catches a failed opening, writing or
    // flushing.
    file.close();
    if (!file)
        throw std::runtime_error("Cannot write " + path);
}

} // namespace engine
