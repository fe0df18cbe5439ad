// The poke type to hand style table.
#include "PokeStyles.h"

#include "Cfdh_Poke.h"
#include "Color_Seperator_Poke.h"
#include "Mix_Poke.h"
#include "NmgA_Poke.h"
#include "PokeTypes.h"
#include "RealJoke_Poke.h"
#include "Royal_Poke.h"
#include "Three_Five_Poke1.h"
#include "Value_Seperator_Poke.h"
#include "Wind_Poke.h"

#include <new>

namespace {

// Maps a poke type number to a newly allocated style, returned through the common base type. The
// non-throwing new yields null when memory runs out, and the style's constructor does not run in
// that case.
template <typename Style>
CCommPoke* New() {
    return new (std::nothrow) Style;
}

}  // namespace

// Constructors write the process-wide settings, so creating one hand affects the others: type 14
// sets the trump suit to 0 through its base class, then the sort-with-colour flag to 0.
std::unique_ptr<CCommPoke> CreatePokeStyle(int16_t pokeType) {
    switch (pokeType) {
        case kPokeTypeValueSeperator:
            return std::unique_ptr<CCommPoke>(New<CValue_Seperator_Poke>());
        case kPokeTypeThreeFive:
            return std::unique_ptr<CCommPoke>(New<CThree_Five_Poke>());
        case kPokeTypeWind:
            return std::unique_ptr<CCommPoke>(New<CWind_Poke>());
        case kPokeTypeMix:
            return std::unique_ptr<CCommPoke>(New<CMix_Poke>());
        case kPokeTypeRealJoke:
            return std::unique_ptr<CCommPoke>(New<CRealJoke_Poke>());
        case kPokeTypeThreeFive1:
            return std::unique_ptr<CCommPoke>(New<CThree_Five_Poke1>());
        case kPokeTypeRoyal:
            return std::unique_ptr<CCommPoke>(New<CRoyal_Poke>());
        case kPokeTypeNmgA:
            return std::unique_ptr<CCommPoke>(New<CNmgA_Poke>());
        case kPokeTypeCfdh:
            return std::unique_ptr<CCommPoke>(New<CCfdh_Poke>());
        case kPokeTypeColorSeperator:
        // Unlisted numbers such as 4 or 13 land here too, so null never means an unknown type.
        default:
            return std::unique_ptr<CCommPoke>(New<CColor_Seperator_Poke>());
    }
}
