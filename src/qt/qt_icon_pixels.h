#pragma once
// The pixels of the program's pictures, painted once at build time (tarnwick_paint_icons from
// qt/icon_drawings.cpp) and compiled in: ARGB32 premultiplied, one 32-bit word a pixel, row by
// row.

#include <cstdint>

namespace tw {

struct ShippedPicture {
    const char* key;  // the picture key, or "logo"
    int size;         // square
    const std::uint32_t* pixels;
};

extern const ShippedPicture kShippedToolbarPictures[];
extern const int kShippedToolbarPictureCount;
extern const ShippedPicture kShippedLogos[];
extern const int kShippedLogoCount;

}  // namespace tw
