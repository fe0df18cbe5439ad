// Alpha of BGRA pixels.
#include "AlphaPixels.h"

// Recovers a picture's alpha from its renderings on white and black, and scales colours by alpha
// in integer arithmetic.
uint8_t AlphaFromWhiteAndBlack(const uint8_t* white, const uint8_t* black) {
    unsigned sum = 0;
    for (int i = 0; i < 3; ++i) sum += static_cast<uint8_t>(white[i] - black[i]);
    return static_cast<uint8_t>(255 - sum / 3);
}

void DeriveAlpha(const uint8_t* white, uint8_t* black, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount; ++i)
        black[i * 4 + 3] = AlphaFromWhiteAndBlack(white + i * 4, black + i * 4);
}

uint8_t Premultiply(uint8_t colour, uint8_t alpha) {
    // Adding 127 rounds to nearest: 5 * 128 gives 3, where plain division gives 2.
    return static_cast<uint8_t>((colour * alpha + 127) / 255);
}
