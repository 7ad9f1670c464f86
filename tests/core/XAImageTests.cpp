/*
 * Tests image handling: comparing, PNG writing and reading, tinting, padding, resizing, grey
 * conversion, icon corner rounding, and the pixel limit checked against a file's header. Bitmaps
 * are built in memory at four bytes per pixel: red, green, blue, alpha. They are read back through
 * the image's best representation, so each test checks single pixels or sizes. The header test
 * builds a PNG by hand whose data ends early, so every load must fail, and only the kind of error
 * tells the size check apart from the decoder's failure.
 */
#include "core/XAImage.h"
#include "core/XAImageLimits.h"

#include "core/XAPathsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Copies the four channel values into every four-byte group of the blank bitmap, so each pixel
// gets the same colour.
XABitmap filled(int width, int height, std::array<std::uint8_t, 4> rgba) {
    XABitmap bitmap = XABitmap::blank(width, height);
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        std::copy(rgba.begin(), rgba.end(), bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return bitmap;
}

std::array<std::uint8_t, 4> pixelAt(const XAImage &image, int x, int y) {
    // pixel() points at the pixel's four bytes in the best representation; they are copied into an
    // array so that tests can compare them with ==.
    const std::uint8_t *pixel = image.bestRepresentation()->pixel(x, y);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

constexpr std::array<std::uint8_t, 4> kOpaqueRed{255, 0, 0, 255};

// A PNG file whose header gives the size, followed by a little compressed data that does not fill it: what a reader
// decides from the header alone shows, without gigabytes of pixels behind it.
std::string pngWithHeaderSize(std::uint32_t width, std::uint32_t height) {
    // Splits a 32-bit value into four bytes, most significant first, as PNG stores numbers.
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // Builds a PNG chunk: the length of the data, the type, the data, and a CRC computed over the
    // type and data only.
    const auto chunk = [&bigEndian](const std::string &type, const std::string &data) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (const char byte : type + data) {
            crc ^= static_cast<std::uint8_t>(byte);
            for (int bit = 0; bit < 8; ++bit) {
                // Bitwise CRC-32: 0u - (crc & 1u) is all ones when the low bit is set and zero
                // otherwise, so the polynomial is XORed in only when a 1 is shifted out; the
                // register is inverted when it is stored.
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            }
        }
        return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(~crc);
    };
    // Width and height come first in the header chunk, followed by fixed bytes that this test does
    // not vary.
    const std::string header = bigEndian(width) + bigEndian(height) + std::string("\x08\x00\x00\x00\x00", 5);
    const std::string compressed("\x78\x9c\x63\x00\x00", 5); // a zlib stream cut short
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", compressed) + chunk("IEND", "");
}

} // namespace

TEST(XAImage, TheLargestSizeIsThatOfTheBitmapWithTheMostPixels) {
    // The areas are 256, 1024 and 512 pixels, so the 32 × 32 bitmap gives the largest size even
    // though it is not first; an empty image gives 0 × 0.
    const XAImage image({16, 16}, {XABitmap::blank(16, 16), XABitmap::blank(32, 32), XABitmap::blank(8, 64)});
    EXPECT_EQ(xa_largestRepresentedSize(image), (XASize{32, 32})) << "the first of equal areas wins";
    EXPECT_EQ(xa_largestRepresentedSize(XAImage()), (XASize{0, 0}));
}

TEST(XAImage, AWrittenPNGReadsBackEqual) {
    XAScratchFolder folder;
    XABitmap bitmap = filled(3, 2, kOpaqueRed);
    // One fully transparent pixel checks that alpha survives the round trip.
    bitmap.pixel(2, 1)[3] = 0;
    const XAImage image(bitmap);
    XAError error;
    ASSERT_TRUE(xa_writeToPNGFile(image, folder / "red.png", &error)) << error.message;
    const auto first = XAImage::imageWithContentsOfFile(folder / "red.png", &error);
    // Reading the file twice and comparing both results with each other and with the source checks
    // that decoding gives the same pixels each time; a null image compares unequal.
    const auto second = XAImage::imageWithContentsOfFile(folder / "red.png", &error);
    ASSERT_TRUE(first && second) << error.message;
    EXPECT_TRUE(xa_isEqualToImage(*first, &*second));
    EXPECT_TRUE(xa_isEqualToImage(*first, &image));
    EXPECT_FALSE(xa_isEqualToImage(*first, nullptr));
    EXPECT_EQ(xa_base64PNGString(image).substr(0, 11), "iVBORw0KGgo") << "the PNG signature";
    // An image with no bitmap gives an empty string instead of a PNG.
    EXPECT_EQ(xa_base64PNGString(XAImage()), "");

    // A file that starts like a PNG but holds no valid chunks fails to load, and the error names
    // the file.
    folder.write("broken.png", "\x89PNG not really");
    EXPECT_FALSE(XAImage::imageWithContentsOfFile(folder / "broken.png", &error));
    EXPECT_NE(error.message.find("broken.png"), std::string::npos) << error.message;
    // Writing into a folder that does not exist fails.
    EXPECT_FALSE(xa_writeToFile(image, folder / "missing/red.jpg", XABitmapFileType::JPEG, {0.5}, &error));
}

TEST(XAImage, TintingKeepsTransparencyAndDropsTheTemplateFlag) {
    XABitmap bitmap = filled(2, 1, {0, 0, 0, 255});
    bitmap.pixel(1, 0)[3] = 0;
    XAImage shape(bitmap);
    // The template flag is set only to show that tinting clears it.
    shape.setTemplate(true);
    const XAImage tinted = xa_imageColorizedWithColor(shape, XAColor::blueColor());
    EXPECT_FALSE(tinted.isTemplate());
    // Opaque black becomes the tint colour at full alpha, while the transparent pixel stays
    // transparent.
    EXPECT_EQ(pixelAt(tinted, 0, 0), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
    EXPECT_EQ(pixelAt(tinted, 1, 0)[3], 0);
}

TEST(XAImage, PaddingGrowsTheImageByItsInsetsAndKeepsTheTopAtTheTop) {
    const XAImage image(filled(100, 100, kOpaqueRed));
    // Ten pixels on each side grow 100 × 100 to 120 × 120, both in the image's size and in its
    // bitmap.
    const XAImage padded = xa_imageByPaddingWithInsets(image, {10, 10, 10, 10});
    EXPECT_EQ(padded.size(), (XASize{120, 120}));
    EXPECT_EQ(xa_largestRepresentedSize(padded), (XASize{120, 120}));

    // The 3 goes above the picture and the 1 to its right: 4 + 1 = 5 wide and 4 + 3 = 7 high. Rows
    // 0 to 2 are transparent, row 3 starts the red, and column 4 is padding.
    const XAImage topOnly = xa_imageByPaddingWithInsets(XAImage(filled(4, 4, kOpaqueRed)), {3, 0, 0, 1});
    EXPECT_EQ(topOnly.size(), (XASize{5, 7}));
    EXPECT_EQ(pixelAt(topOnly, 0, 2)[3], 0);
    EXPECT_EQ(pixelAt(topOnly, 0, 3), kOpaqueRed);
    EXPECT_EQ(pixelAt(topOnly, 3, 6), kOpaqueRed);
    EXPECT_EQ(pixelAt(topOnly, 4, 6)[3], 0);
}

TEST(XAImage, ResizingFollowsTheGivenSize) {
    // A 4 × 2 image is stretched to 8 × 8, and the far corner is still red, so the content fills
    // the new bitmap.
    const XAImage resized = xa_imageResizedToSize(XAImage(filled(4, 2, kOpaqueRed)), {8, 8});
    EXPECT_EQ(resized.size(), (XASize{8, 8}));
    EXPECT_EQ(xa_largestRepresentedSize(resized), (XASize{8, 8}));
    EXPECT_EQ(pixelAt(resized, 7, 7), kOpaqueRed);
}

TEST(XAImage, MonochromeIsGreyByLuminance) {
    const XAImage grey =
        xa_monochromeImage(XAImage({1, 1}, {filled(1, 1, {255, 0, 0, 128}), filled(2, 2, kOpaqueRed)}));
    EXPECT_EQ(grey.representations().size(), 1u);
    EXPECT_EQ(pixelAt(grey, 1, 1), (std::array<std::uint8_t, 4>{38, 38, 38, 255}));
}

TEST(XAImage, TheIOS7IconShapeRoundsAllFourCornersAlike) {
    const int side = 100;
    const XAImage icon = xa_imageByRoundingCornersLikeiOS7AppIcons(XAImage(filled(side, side, kOpaqueRed)));
    ASSERT_EQ(xa_largestRepresentedSize(icon), (XASize{side, side}));
    // The corner pixels and one just inside the top-left corner are transparent, while the centre
    // and the midpoints of the edges stay nearly opaque.
    for (const auto &[x, y] : std::vector<std::pair<int, int>>{{0, 0}, {99, 0}, {0, 99}, {99, 99}, {3, 3}}) {
        EXPECT_EQ(pixelAt(icon, x, y)[3], 0) << x << "," << y;
    }
    for (const auto &[x, y] : std::vector<std::pair<int, int>>{{50, 50}, {50, 0}, {0, 50}, {99, 50}, {50, 99}}) {
        EXPECT_GE(pixelAt(icon, x, y)[3], 250) << x << "," << y;
    }
    // Every pixel's alpha must match its mirror across both axes to within 2, so all four corners
    // are rounded alike.
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int alpha = pixelAt(icon, x, y)[3];
            EXPECT_NEAR(alpha, pixelAt(icon, side - 1 - x, y)[3], 2) << x << "," << y;
            EXPECT_NEAR(alpha, pixelAt(icon, x, side - 1 - y)[3], 2) << x << "," << y;
        }
    }
}

// An image's size is taken from its header before it is decoded: one of more pixels than are read is refused with its
// size (a few hundred kilobytes of PNG can stand for gigabytes of pixels); a smaller one goes on to be decoded.
TEST(XAImage, ImagesWithMorePixelsThanAreReadAreRefusedFromTheirHeader) {
    // 8193 × 8192 = 67,117,056 and 70000 × 1000 = 70,000,000 both exceed the 67,108,864 limit in
    // the message, as does 22000 × 22000. 8192 × 8000 = 65,536,000 and 640 × 480 stay below it, so
    // they are passed on and fail only in decoding.
    struct Case {
        std::uint32_t width;
        std::uint32_t height;
        bool refusedForSize;
    } cases[] = {{22000, 22000, true}, {8193, 8192, true}, {70000, 1000, true}, {8192, 8000, false}, {640, 480, false}};
    for (const Case &c : cases) {
        const std::string size = std::to_string(c.width) + " × " + std::to_string(c.height);
        SCOPED_TRACE(size);
        XAError error;
        // Every case fails because the data is cut short; only the error code and message show
        // whether the size check or the decoder refused it.
        EXPECT_FALSE(XAImage::imageWithData(pngWithHeaderSize(c.width, c.height), &error)) << "the data is cut short";
        EXPECT_EQ(error.code == XAImageTooLargeErrorCode, c.refusedForSize) << error.message;
        EXPECT_EQ(error.message.find("The image is " + size + " pixels, more than the 67108864 pixels that are read") !=
                      std::string::npos,
                  c.refusedForSize)
            << error.message;
    }
    XAScratchFolder folder;
    // Loading from a file goes through the same check, and the message starts with the file path.
    folder.write("huge.png", pngWithHeaderSize(22000, 22000));
    XAError error;
    EXPECT_FALSE(XAImage::imageWithContentsOfFile(folder / "huge.png", &error));
    EXPECT_EQ(error.code, XAImageTooLargeErrorCode);
    EXPECT_NE(error.message.find("huge.png: The image is 22000 × 22000 pixels"), std::string::npos) << error.message;
}
