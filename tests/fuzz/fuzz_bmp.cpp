// The BMP decoder (plain and run-length encoded 8-bit pictures) on any bytes:
// it decodes them or refuses them, and never reads or writes outside the
// file or the picture.

#include "BmpDecoder.h"
#include "PictureBox.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Reused from one picture to the next, as the picture box reuses it.
    static QImage image;
    if (BmpDecoder::decode8Bit(data, size, image, PictureBox::kLargestPicture) == BmpDecoder::Result::Decoded) {
        BmpDecoder::Layout layout;
        if (BmpDecoder::readLayout(data, size, PictureBox::kLargestPicture, layout) != BmpDecoder::Result::Decoded
            || image.size() != QSize(layout.width, layout.height))
            __builtin_trap();
    }
    return 0;
}
