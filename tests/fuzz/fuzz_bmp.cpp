// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The BMP decoder (plain and run-length encoded 8-bit pictures) on any bytes:
// it decodes them or refuses them, and never reads or writes outside the
// file or the picture. So does the check of the bitmaps left to Qt's reader.

#include "BmpDecoder.h"
#include "PictureBox.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Reused from one picture to the next, as the picture box reuses it.
    static QImage image;
    const bool inside = BmpDecoder::withinBounds(data, size);
    // What the decoder takes, it took only from inside the file.
    if (BmpDecoder::decode8Bit(data, size, image, PictureBox::kLargestPicture) == BmpDecoder::Result::Decoded) {
        BmpDecoder::Layout layout;
        if (BmpDecoder::readLayout(data, size, PictureBox::kLargestPicture, layout) != BmpDecoder::Result::Decoded
            || image.size() != QSize(layout.width, layout.height) || !inside)
            __builtin_trap();
    }
    return 0;
}
