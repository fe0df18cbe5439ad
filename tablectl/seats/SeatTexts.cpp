// A seat's texts from its person record.
#include "SeatTexts.h"

#include <cstring>

namespace {

template <size_t N>
std::string FieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

}  // namespace

CSeatTexts SeatTexts(const CPersonRecord& person) {
    return CSeatTexts{"[" + FieldText(person.username) + "]", FieldText(person.nickname)};
}
