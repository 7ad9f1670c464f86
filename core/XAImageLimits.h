#pragma once

// The most pixels an image that is read may have (8192 × 8192). Its header is looked at before it is decoded, since a
// few hundred kilobytes of PNG can stand for gigabytes of pixels; a larger one is refused with an error of code
// XAImageTooLargeErrorCode that gives its size.

#include <cstdint>

inline constexpr std::int64_t XAImageMaximumPixels = std::int64_t(8192) * 8192;
inline constexpr int XAImageTooLargeErrorCode = 27; // EFBIG
