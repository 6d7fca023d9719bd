#include "sign/Sign.h"

#include "sign/BitmapResource.h"

#include <algorithm>
#include <cstddef>

namespace {

// The model keeps colours as 0x00BBGGRR; surfaces hold 0x00RRGGBB.
uint32_t ToSurfaceColour(uint32_t colour)
{
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

// A surface whose rows do not fit its stride, or that has no pixels, is not drawn into.
bool IsUsable(const QelSurface& surface)
{
    return surface.pixels && surface.width > 0 && surface.height > 0 &&
           surface.stride >= surface.width;
}

} // namespace

Sign::Sign(void* host, const HostCallbacks* callbacks) : QelObject(host, callbacks)
{
    StoreSize(kWidth, kHeight);
}

Sign::~Sign() = default;

QelBitmap* Sign::Image()
{
    return BitmapResource::Load(BitmapResource::kSign);
}

const char* Sign::ClassName()
{
    return "Lumbra";
}

const char* Sign::Description()
{
    return "Lumbra Qel";
}

void Sign::Draw(QelSurface& surface)
{
    if (!IsUsable(surface))
        return;
    const QelSize size = SizeGet();
    const int32_t width = std::min(std::max(size.cx, 0), surface.width);
    const int32_t height = std::min(std::max(size.cy, 0), surface.height);
    const uint32_t pixel = ToSurfaceColour(m_background);
    for (int32_t y = 0; y < height; ++y) {
        uint32_t* row = surface.pixels + static_cast<ptrdiff_t>(y) * surface.stride;
        std::fill(row, row + width, pixel);
    }
}
