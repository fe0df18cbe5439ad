// GDI+ for PNG and GIF images: started once per process, images owned by CGdiPlusImage.
#pragma once

#include <windows.h>

// Starts GDI+ the first time it is called (image loading calls it); true when GDI+ runs. Not
// from DllMain: the first image load of a DLL starts it.
bool StartGdiPlus();
// Stops GDI+ at the program's end, after every image is gone. A DLL never calls it.
void StopGdiPlus();

// An owned GDI+ image (the first frame of a GIF). An image whose file did not load is empty and
// draws nothing.
class CGdiPlusImage {
public:
    CGdiPlusImage() = default;
    ~CGdiPlusImage();
    CGdiPlusImage(CGdiPlusImage&& other) noexcept;
    CGdiPlusImage& operator=(CGdiPlusImage&& other) noexcept;
    CGdiPlusImage(const CGdiPlusImage&) = delete;
    CGdiPlusImage& operator=(const CGdiPlusImage&) = delete;

    // Replaces the image with the file at an ANSI (GBK) path; false, and empty, when it fails.
    bool LoadFromFile(const char* ansiPath);
    void Reset();
    bool IsLoaded() const { return m_image != nullptr; }
    UINT GetWidth() const;
    UINT GetHeight() const;
    // Draws the image stretched over (x, y, width, height); false when nothing was drawn.
    bool Draw(HDC dc, int x, int y, int width, int height) const;
    // A copy of one rectangle of the image (cells of an image strip); empty when it fails.
    CGdiPlusImage CloneArea(int x, int y, int width, int height) const;

private:
    void* m_image = nullptr;  // GpImage*; kept opaque so users need no GDI+ headers
};
