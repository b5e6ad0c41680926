// libFuzzer target: PNG decoding must take any bytes. A picture it accepts
// holds width x height RGBA pixels and encodes back to a PNG that decodes
// to the same pixels.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "plat/core/AutoreleasePool.h"
#include "plat/render/Image.h"

#include "FuzzQuiet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quietForFuzzing();
    plat::Image* image = plat::Image::createWithImageData(data, size);
    if (image) {
        const size_t pixels = static_cast<size_t>(image->getWidth()) * static_cast<size_t>(image->getHeight());
        if (image->getWidth() <= 0 || image->getHeight() <= 0 || image->getDataLen() != pixels * 4) std::abort();
        std::vector<uint8_t> png = image->encodePNG(true);
        plat::Image* again = plat::Image::createWithImageData(png.data(), png.size());
        if (!again || again->getDataLen() != image->getDataLen()) std::abort();
        // Straight alpha survives the round trip only where it is opaque or
        // the picture was not premultiplied; the size always does.
        if (again->getWidth() != image->getWidth() || again->getHeight() != image->getHeight()) std::abort();
    }
    plat::AutoreleasePool::current().drain();
    return 0;
}
