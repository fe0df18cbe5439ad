// Shared pieces of the table's Windows-side tests: the image folder of the default skin and a
// top-level host window on the display.
#pragma once

#include "Window.h"

#include <windows.h>

#include <string>

// The image folder the build puts beside the skin libraries.
std::string ImageFolder();

// A visible top-level window at (40, 40) of the given client size, kept above the others.
class CTestHost : public CWindow {
public:
    CTestHost(int width, int height);
};
