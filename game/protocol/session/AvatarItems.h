// Avatar items that the session makes for the persons at the table.
#pragma once

#include "Avact_Adv_Item.h"

#include <memory>
#include <string>

class IAvact_Manager;
struct CPersonRecord;

constexpr int32_t kAvatarSeconds = 60;

// An animated-image item of the person, 60 seconds, the catalogue's core rectangle, the path
// (at most 250 characters kept).
std::unique_ptr<CAvact_Adv_Item> MakeAvatarItem(IAvact_Manager& avatars,
                                                const CPersonRecord& person,
                                                const std::string& path);

// A file name from the server that may name a file in the avatar folder: not empty, at most
// maxChars, no path separators, no drive colon, no "..", not a device name (CON, PRN, AUX, NUL,
// COM1 to COM9, LPT1 to LPT9, in any case, with or without an extension) and not ending in a dot
// or a space (Windows drops those, so the name would open another file). Anything else is
// refused.
bool IsPlainFileName(const char* name, size_t maxChars);

// The avatar path for a server file name: "<base>\kvshow\<name>" when the name is plain and the
// file exists, else the person's default avatar.
std::string AvatarPathFor(IAvact_Manager& avatars, const CPersonRecord& person,
                          const char* fileName);
