#pragma once

// The LED sign: the one plug-in object of this library. Created by QelCreate, destroyed by
// QelDestroy; 500 x 50 pixels after construction.

#include "sign/QelObject.h"

#include <cstdint>

class Sign : public QelObject {
public:
    Sign(void* host, const HostCallbacks* callbacks);
    ~Sign() override;

    [[nodiscard]] QelBitmap* Image() override;
    [[nodiscard]] const char* ClassName() override;
    [[nodiscard]] const char* Description() override;
    // Fills the object's area of `surface` (clipped to it) with the background colour.
    void Draw(QelSurface& surface) override;

private:
    static constexpr int32_t kWidth = 500;
    static constexpr int32_t kHeight = 50;

    uint32_t m_background = 0x000000; // 0x00BBGGRR, behind the cells
};
