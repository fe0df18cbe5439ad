// Per-pixel alpha of 32-bit BGRA pictures: from a picture drawn on white and on black, and the
// premultiplied colour a layered window expects.
#pragma once

#include <cstddef>
#include <cstdint>

// 255 minus the mean of the three colour differences white - black, each taken as an unsigned
// byte (modulo 256), the sum divided with truncation. Opaque pixels read the same on both
// backgrounds (alpha 255); a pixel that is fully transparent reads 255 apart (alpha 0).
uint8_t AlphaFromWhiteAndBlack(const uint8_t* whiteBgra, const uint8_t* blackBgra);

// Writes that alpha into the fourth byte of every pixel of the black picture.
void DeriveAlpha(const uint8_t* whiteBgra, uint8_t* blackBgra, size_t pixelCount);

// colour * alpha / 255, rounded: a colour as a premultiplied-alpha picture stores it.
uint8_t Premultiply(uint8_t colour, uint8_t alpha);
