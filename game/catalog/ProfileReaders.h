// The number readers of the catalogue files: an int, a pair and a rectangle of a profile value.
#pragma once

#include <cstdint>
#include <string>

class ICatalogueFiles;

// The leading decimal number of text (blanks, an optional sign, digits): 0 when text does not
// start with one; a number past 32 bits saturates.
int32_t LeadingNumber(const char* text);

// Each reads the value with an empty default into a buffer of its size (10, 12 and 25 bytes), so
// only that much of a value counts. A missing key reads 0 (and the rectangle four zeros).
void ReadProfileInt(ICatalogueFiles& files, const char* section, const char* key, int32_t* value,
                    const char* file);
// "first,second": false (both unchanged) when the value holds no comma.
bool ReadProfilePair(ICatalogueFiles& files, const char* section, const char* key, int32_t* first,
                     int32_t* second, const char* file);
// "left,top,right,bottom": each of the first three takes the text before the next comma, or 0
// when none is left; the fourth takes what remains ("1,2" gives 1, 0, 0, 2).
void ReadProfileRect(ICatalogueFiles& files, const char* section, const char* key,
                     int32_t values[4], const char* file);
// A text value read into a buffer of bufferSize bytes.
std::string ReadProfileText(ICatalogueFiles& files, const char* section, const char* key,
                            size_t bufferSize, const char* file);
