// The secret string: no byte of a secret is left where it was once it is replaced, wiped, moved or
// destroyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <string>

#include "SecretString.h"

namespace {

// Room for a string object, looked at after the object has gone.
struct alignas(CSecretString) SRawObject {
    unsigned char bytes[sizeof(CSecretString)] = {};

    CSecretString* Make() { return new (bytes) CSecretString(); }
    // Reads the storage byte by byte as it is now (volatile: the compiler may not assume what a
    // destroyed object left there).
    bool Holds(const std::string& text) const {
        const volatile unsigned char* p = bytes;
        std::string now(sizeof bytes, '\0');
        for (size_t i = 0; i < sizeof bytes; ++i) now[i] = static_cast<char>(p[i]);
        return now.find(text) != std::string::npos;
    }
};

bool AllZero(const char* data, size_t from, size_t to) {
    return std::all_of(data + from, data + to, [](char c) { return c == 0; });
}

}  // namespace

TEST(SecretStringTest, ReplacingOrWipingOverwritesTheOldTextInItsBuffer) {
    const std::string longSecret(40, 'S');  // on the heap, not inside the object
    CSecretString secret(longSecret);
    const char* buffer = secret.Get().data();
    secret.Assign("ab");
    ASSERT_EQ(secret.Get().data(), buffer) << "a shorter text reuses the buffer";
    EXPECT_EQ(secret.Get(), "ab");
    EXPECT_TRUE(AllZero(buffer, 3, 40)) << "the old text's tail is gone";

    CSecretString other(longSecret);
    const char* otherBuffer = other.Get().data();
    other = secret;
    EXPECT_EQ(other.Get(), "ab");
    EXPECT_TRUE(AllZero(otherBuffer, 3, 40)) << "copy assignment wipes the old text too";

    secret.Wipe();
    EXPECT_TRUE(secret.IsEmpty());
    EXPECT_TRUE(AllZero(buffer, 0, 40));
    EXPECT_EQ(other.Get(), "ab") << "a copy is a secret of its own";
}

TEST(SecretStringTest, NoCopyStaysInsideAnObjectThatWasDestroyedOrMovedFrom) {
    const std::string shortSecret = "pw12345";  // short enough to live inside the object
    SRawObject destroyed;
    CSecretString* secret = destroyed.Make();
    secret->Assign(shortSecret);
    ASSERT_TRUE(destroyed.Holds(shortSecret)) << "the test looks where the text is";
    secret->~CSecretString();
    EXPECT_FALSE(destroyed.Holds(shortSecret));

    SRawObject movedFrom;
    CSecretString* source = movedFrom.Make();
    source->Assign(shortSecret);
    CSecretString target(std::move(*source));
    EXPECT_EQ(target.Get(), shortSecret);
    EXPECT_FALSE(movedFrom.Holds(shortSecret)) << "move construction";
    source->Assign(shortSecret);
    CSecretString assigned;
    assigned = std::move(*source);
    EXPECT_EQ(assigned.Get(), shortSecret);
    EXPECT_FALSE(movedFrom.Holds(shortSecret)) << "move assignment";
    source->~CSecretString();
}
