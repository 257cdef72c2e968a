// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The icon decoder on any bytes: each picture of the directory is decoded or
// refused, and nothing is read outside the file.

#include "IcoDecoder.h"
#include "PictureBox.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<QSize> sizes = IcoDecoder::pictureSizes(data, size);
    // A few past the directory's end as well, which must be refused.
    const int count = std::min(int(sizes.size()), 8) + 2;
    for (int index = -1; index < count; ++index) {
        QImage image;
        const auto result = IcoDecoder::decode32Bit(data, size, image, PictureBox::kLargestPicture, index);
        if (result == BmpDecoder::Result::Decoded
            && (index < 0 || index >= int(sizes.size()) || image.isNull()
                || image.width() > PictureBox::kLargestPicture.width()
                || image.height() > PictureBox::kLargestPicture.height()))
            __builtin_trap();
    }
    return 0;
}
