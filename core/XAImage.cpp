/*
 * Decodes images into RGBA bitmaps with stb_image and encodes them as PNG, JPEG or BMP with
 * stb_image_write. An XAImage holds a size and a list of bitmaps; bestRepresentation picks the one
 * of largest area, and the size query, the encoders and the base64 output all work from that one.
 * Reading checks the pixel count from the header before decoding, so an oversized image is refused
 * before its pixels are allocated.
 */
#include "core/XAImage.h"

#include "core/XAFileKind.h"
#include "core/XAImageLimits.h"
#include "core/XAURLEncoding.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <limits>

// Negative sizes become 0 and give an empty buffer; otherwise 4 zeroed bytes per pixel, so 3 × 2
// gives 24 bytes.
XABitmap XABitmap::blank(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    return {width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0)};
}

XAImage::XAImage(XASize size, std::vector<XABitmap> representations)
    : size_(size), representations_(std::move(representations)) {}

XAImage::XAImage(XABitmap bitmap)
    : size_{static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)}, representations_{
                                                                                        std::move(bitmap)} {}

std::optional<XAImage> XAImage::imageWithData(std::string_view bytes, XAError *error) {
    // stb takes the length as an int, so longer data cannot be passed to it.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        XASetError(error, "The image data is too large");
        return std::nullopt;
    }
    // The product is taken in 64 bits: 70,000 × 70,000 is 4.9 billion, past an int. When the
    // header cannot be read the check is skipped and the full load below reports the failure.
    int width = 0, height = 0, components = 0;
    // The header tells the size: an image of a few hundred kilobytes may stand for gigabytes of pixels.
    if (stbi_info_from_memory(reinterpret_cast<const stbi_uc *>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, &components) &&
        static_cast<std::int64_t>(width) * height > XAImageMaximumPixels) {
        XASetError(error,
                   "The image is " + std::to_string(width) + " × " + std::to_string(height) +
                       " pixels, more than the " + std::to_string(XAImageMaximumPixels) + " pixels that are read",
                   XAImageTooLargeErrorCode);
        return std::nullopt;
    }
    // The last argument asks for 4 channels whatever the file holds; `components` only reports the
    // file's own count.
    stbi_uc *pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc *>(bytes.data()),
                                            static_cast<int>(bytes.size()), &width, &height, &components, 4);
    if (!pixels) {
        XASetError(error, std::string("The data is no readable image: ") + stbi_failure_reason());
        return std::nullopt;
    }
    // The pixels are copied out of stb's buffer, which is then freed.
    XABitmap bitmap{width, height, std::vector<std::uint8_t>(pixels, pixels + static_cast<size_t>(width) * height * 4)};
    stbi_image_free(pixels);
    return XAImage(std::move(bitmap));
}

std::optional<XAImage> XAImage::imageWithContentsOfFile(const std::string &path, XAError *error) {
    const std::optional<std::string> bytes = XAContentsOfFile(path, error, XAFileKindImage);
    if (!bytes) {
        return std::nullopt;
    }
    // Read into a separate error so that the message gains the path in front while its code, such
    // as the too-large one, is kept.
    XAError readError;
    std::optional<XAImage> image = imageWithData(*bytes, &readError);
    if (!image) {
        XASetError(error, path + ": " + readError.message, readError.code);
    }
    return image;
}

// Ties keep the earlier bitmap; no bitmaps gives null.
const XABitmap *XAImage::bestRepresentation() const {
    const XABitmap *best = nullptr;
    for (const XABitmap &bitmap : representations_) {
        if (!best || bitmap.area() > best->area()) {
            best = &bitmap;
        }
    }
    return best;
}

// An image without bitmaps gives a zero size.
XASize xa_largestRepresentedSize(const XAImage &image) {
    const XABitmap *best = image.bestRepresentation();
    return best ? XASize{static_cast<double>(best->width), static_cast<double>(best->height)} : XASize{};
}

// ---- Output ----

namespace {

// The sink for stb's writers, which hand over the encoded bytes in chunks.
void appendToString(void *context, void *data, int size) {
    static_cast<std::string *>(context)->append(static_cast<const char *>(data), static_cast<size_t>(size));
}

} // namespace

std::optional<std::string> xa_bitmapData(const XAImage &image, XABitmapFileType type,
                                         const XABitmapProperties &properties) {
    const XABitmap *bitmap = image.bestRepresentation();
    // No bitmap, or one of zero area, cannot be encoded.
    if (!bitmap || bitmap->area() == 0) {
        return std::nullopt;
    }
    std::string data;
    int written = 0;
    switch (type) {
    case XABitmapFileType::PNG:
        // Rows are packed: width × 4 bytes each.
        written = stbi_write_png_to_func(appendToString, &data, bitmap->width, bitmap->height, 4, bitmap->pixels.data(),
                                         bitmap->width * 4);
        break;
    case XABitmapFileType::JPEG: {
        // The factor defaults to 0.9, giving 90; 1.5 is clamped to 100, and 0.004 gives 0, raised
        // to 1 below.
        const int quality = static_cast<int>(std::clamp(properties.compressionFactor.value_or(0.9), 0.0, 1.0) * 100);
        written = stbi_write_jpg_to_func(appendToString, &data, bitmap->width, bitmap->height, 4, bitmap->pixels.data(),
                                         std::max(quality, 1));
        break;
    }
    case XABitmapFileType::BMP:
        written =
            stbi_write_bmp_to_func(appendToString, &data, bitmap->width, bitmap->height, 4, bitmap->pixels.data());
        break;
    }
    // stb's writers return 0 on failure.
    return written ? std::optional(std::move(data)) : std::nullopt;
}

bool xa_writeToFile(const XAImage &image, const std::string &path, XABitmapFileType type,
                    const XABitmapProperties &properties, XAError *error) {
    const std::optional<std::string> data = xa_bitmapData(image, type, properties);
    if (!data) {
        XASetError(error, "The image cannot be encoded");
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << *data;
    // Closed before the check so that a failure while flushing shows in the stream's state.
    file.close();
    if (!file) {
        XASetError(error, "Cannot write the image file " + path);
        return false;
    }
    return true;
}

bool xa_writeToPNGFile(const XAImage &image, const std::string &path, XAError *error) {
    return xa_writeToFile(image, path, XABitmapFileType::PNG, {}, error);
}

std::string xa_base64PNGString(const XAImage &image) {
    // An image that cannot be encoded gives the base64 of an empty string.
    return xa_base64String(xa_bitmapData(image, XABitmapFileType::PNG, {}).value_or(""));
}

// Equal when the other holds the same bitmaps in the same order; the declared sizes are not
// compared, and a null other is never equal.
bool xa_isEqualToImage(const XAImage &image, const XAImage *other) {
    return other && image.representations() == other->representations();
}
