// CMoviePicture: the GIF or PNG a movie stands for, frame by frame, as premultiplied BGRA pixels.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

class CMoviePicture {
public:
    CMoviePicture() = default;
    ~CMoviePicture();
    CMoviePicture(const CMoviePicture&) = delete;
    CMoviePicture& operator=(const CMoviePicture&) = delete;

    // Loads the first candidate of the movie path that is readable and within the limits;
    // false (and empty) when none is.
    bool Load(const std::string& moviePath);
    void Unload();
    bool IsLoaded() const { return m_image != nullptr; }
    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    const std::vector<int32_t>& Delays() const { return m_delays; }
    // Decodes frame index (0 .. frame count - 1) into the pixels.
    bool SelectFrame(int32_t index);
    // Premultiplied BGRA, top row first, Width() x Height(); empty before a frame is selected.
    const std::vector<uint32_t>& Pixels() const { return m_pixels; }
    // Alpha of one pixel; 0 outside.
    uint8_t AlphaAt(int32_t x, int32_t y) const;
    // Draws the selected frame over dc (blended by its alpha) stretched into the rectangle.
    void Draw(HDC dc, const RECT& place) const;

private:
    bool LoadFile(const std::string& path);

    void* m_image = nullptr;  // GpImage*
    int32_t m_width = 0;
    int32_t m_height = 0;
    std::vector<int32_t> m_delays;
    std::vector<uint32_t> m_pixels;
};
