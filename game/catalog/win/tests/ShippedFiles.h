// Where the Wine tests find the build's default skin files and catalogues, as Windows names them.
#pragma once

#include <string>

// The build tree's dist folder of the skin art (TARVEK_SKIN_DIST, a Unix path) on drive Z:.
inline std::string ShippedDistFolder() {
    std::string path = std::string("Z:") + TARVEK_SKIN_DIST;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}
