// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The frame decoder against decoding each picture whole: the input is a
// sequence of pictures (split at kSeparator), decoded in place one after
// another. For each, both decoders must agree on whether it is damaged, the
// picture decoded in place must be the picture decoded whole, every pixel
// that changed must lie in the rectangle reported, and a refused picture
// must leave the image as it was.

#include "BmpDecoder.h"
#include "FrameDecoder.h"
#include "ImageDifference.h"
#include "PictureBox.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kSeparator = "ZvFrame!";
constexpr int kMostPictures = 6;

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    FrameDecoder decoder(PictureBox::kLargestPicture);
    QImage before;
    QImage whole;
    std::size_t from = 0;
    for (int n = 0; n < kMostPictures && from <= input.size(); ++n) {
        const std::size_t found = input.find(kSeparator, from);
        const std::size_t to = found == std::string_view::npos ? input.size() : found;
        std::vector<unsigned char> file(data + from, data + to);
        from = to + kSeparator.size();

        const auto expected = BmpDecoder::decode8Bit(file.data(), file.size(), whole, PictureBox::kLargestPicture);
        QRect changed(-1, -1, 1, 1);
        const auto result = decoder.decode(file, changed);
        check(result == expected);
        if (result != BmpDecoder::Result::Decoded) {
            check(decoder.image() == before);
            continue;
        }
        check(decoder.image() == whole);
        if (before.size() == whole.size())
            check(changed.contains(imageDifference(before, whole)) || imageDifference(before, whole).isNull());
        else
            check(changed == whole.rect());
        before = decoder.image().copy();
    }
    return 0;
}
