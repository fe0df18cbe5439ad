// The chat, show-board and person-list controls as the game calls them: their class ids, the
// interfaces the game asks for, and each interface's methods at their vtable positions (0 to 6
// are IUnknown's and IDispatch's). Addresses of records, texts and handles pass as pointer-sized
// integers; positions the game never calls are declared only to keep the later ones in place.
#pragma once

#include <oaidl.h>

#include <cstdint>

// {F0C79968-FBDF-4FDF-A878-CDCCF0E71ADC}, "Gamechat.GChat"
constexpr CLSID kClsidGameChat = {
    0xF0C79968, 0xFBDF, 0x4FDF, {0xA8, 0x78, 0xCD, 0xCC, 0xF0, 0xE7, 0x1A, 0xDC}};
// {D43B0655-64BC-4D4E-8E61-A2BC3B52F4A5}
constexpr IID kIidGameChat = {
    0xD43B0655, 0x64BC, 0x4D4E, {0x8E, 0x61, 0xA2, 0xBC, 0x3B, 0x52, 0xF4, 0xA5}};
// {DD3733EE-0F5E-44DA-9903-3EE05E985837}, "ShowBoard.Board"
constexpr CLSID kClsidShowBoard = {
    0xDD3733EE, 0x0F5E, 0x44DA, {0x99, 0x03, 0x3E, 0xE0, 0x5E, 0x98, 0x58, 0x37}};
// {38E6DB80-9BD0-4CE5-A438-D251DC5947E9}
constexpr IID kIidShowBoard = {
    0x38E6DB80, 0x9BD0, 0x4CE5, {0xA4, 0x38, 0xD2, 0x51, 0xDC, 0x59, 0x47, 0xE9}};
// {E479430D-8725-4718-861C-31ABE590BDC9}, version 1.1: the show board's type library.
constexpr GUID kLibidShowBoard = {
    0xE479430D, 0x8725, 0x4718, {0x86, 0x1C, 0x31, 0xAB, 0xE5, 0x90, 0xBD, 0xC9}};
// Major and minor stay separate WORDs, the form in which the Windows type-library functions take a
// version.
constexpr WORD kShowBoardLibMajor = 1, kShowBoardLibMinor = 1;
// {B58FDAA2-8E8B-49F0-8577-98CA71C19131}, "CPersonList.KvPersonList"
constexpr CLSID kClsidPersonList = {
    0xB58FDAA2, 0x8E8B, 0x49F0, {0x85, 0x77, 0x98, 0xCA, 0x71, 0xC1, 0x91, 0x31}};
// {BEB825A0-34E9-49B3-B005-FE92BA7E61B7}
constexpr IID kIidPersonList = {
    0xBEB825A0, 0x34E9, 0x49B3, {0xB0, 0x05, 0xFE, 0x92, 0xBA, 0x7E, 0x61, 0xB7}};

// Each use adds one pure virtual method, so the order of the lines alone fixes the vtable position
// and the names are free. Inserting, removing or reordering a line shifts every later call to the
// wrong method. On 32-bit Windows the called method pops its own arguments, so the parameter list
// must also match in number and size.
#define TARVEK_SLOT(name, ...) virtual HRESULT STDMETHODCALLTYPE name(__VA_ARGS__) = 0

// The chat control's interface.
struct IGameChatSlots : IDispatch {
    // The first own position is 7, after three IUnknown and four IDispatch methods. The methods
    // taking one LONG value, here 7, 9, 13 to 16, 20, 21, 29, 33 and 34, are the ones
    // IChatControl::SetSkinValue picks by number.
    TARVEK_SLOT(Slot7, LONG value);
    TARVEK_SLOT(Slot8);
    TARVEK_SLOT(Slot9, LONG value);
    TARVEK_SLOT(Slot10);
    // The style and text are addresses and need LONG_PTR, because LONG stays 32 bits wide on
    // 64-bit Windows and would cut them.
    TARVEK_SLOT(AddLine, LONG_PTR style, LONG flag, LONG_PTR text);  // 11
    TARVEK_SLOT(Slot12);
    TARVEK_SLOT(Slot13, LONG value);
    TARVEK_SLOT(Slot14, LONG value);
    TARVEK_SLOT(Slot15, LONG value);
    TARVEK_SLOT(Slot16, LONG value);
    TARVEK_SLOT(SetChatColour, LONG colour);  // 17
    TARVEK_SLOT(Slot18);
    // A link of 0 is allowed, since IChatControl::ShowAdvertLine accepts a null link.
    TARVEK_SLOT(ShowAdvertLine, LONG_PTR style, LONG_PTR link, LONG_PTR text);  // 19
    TARVEK_SLOT(Slot20, LONG value);
    TARVEK_SLOT(Slot21, LONG value);
    TARVEK_SLOT(SetChatTarget, LONG_PTR nickname);  // 22
    TARVEK_SLOT(Slot23);
    TARVEK_SLOT(Slot24);
    TARVEK_SLOT(Slot25);
    TARVEK_SLOT(Slot26);
    // Positions 27 and 30 are the two that IChatControl::CallWithoutArguments reaches by number.
    TARVEK_SLOT(Slot27);
    TARVEK_SLOT(Slot28);
    TARVEK_SLOT(Slot29, LONG value);
    TARVEK_SLOT(Slot30);
    TARVEK_SLOT(Slot31);
    TARVEK_SLOT(Slot32);
    TARVEK_SLOT(Slot33, LONG value);
    TARVEK_SLOT(Slot34, LONG value);
    TARVEK_SLOT(Slot35);
    TARVEK_SLOT(Slot36);
    TARVEK_SLOT(Slot37);
    TARVEK_SLOT(Slot38);
    // This is the 33rd declaration, and 7 + 32 gives position 39, a quick check that no line above
    // was lost. The second argument is passed as 0 but must stay in the signature.
    TARVEK_SLOT(ShowPreparedLine, LONG_PTR line, LONG zero);  // 39
};

// The show-board control's interface.
struct IShowBoardSlots : IDispatch {
    // Seven placeholders fill 7 to 13 so that CreateTextItem lands on 14.
    TARVEK_SLOT(Slot7);
    TARVEK_SLOT(Slot8);
    TARVEK_SLOT(Slot9);
    TARVEK_SLOT(Slot10);
    TARVEK_SLOT(Slot11);
    TARVEK_SLOT(Slot12);
    TARVEK_SLOT(Slot13);
    // The item comes before the row here, as in the card methods, while ShowText takes the row
    // first. Both are LONG, so the compiler does not notice a swap.
    TARVEK_SLOT(CreateTextItem, LONG item, LONG row, LONG, LONG, LONG, LONG, LONG);  // 14
    TARVEK_SLOT(Slot15);
    TARVEK_SLOT(Slot16);
    // There is one LONG more than in CreateTextItem, and the argument after the row is passed as
    // 10.
    TARVEK_SLOT(CreateCardItem, LONG item, LONG row, LONG, LONG, LONG, LONG, LONG, LONG);  // 17
    TARVEK_SLOT(CreateRow, LONG row, LONG, LONG);                                          // 18
    TARVEK_SLOT(Slot19);
    TARVEK_SLOT(SetBoardColour, LONG colour, LONG value);                    // 20
    TARVEK_SLOT(SetSkinModule, LONG_PTR module, LONG value);                 // 21
    // The row comes first here, unlike in CreateTextItem and ShowCards.
    TARVEK_SLOT(ShowText, LONG row, LONG item, LONG length, LONG_PTR text);  // 22
    TARVEK_SLOT(Slot23);
    TARVEK_SLOT(Slot24);
    // Position 38 has the same signature, and IBoardControl::SetCardBitmaps chooses between the
    // two by its method number.
    TARVEK_SLOT(SetCardBitmaps, LONG_PTR cardsSmall, LONG_PTR cardsBack);  // 25
    TARVEK_SLOT(SetDisplayValue, LONG value);                              // 26
    TARVEK_SLOT(Slot27);
    TARVEK_SLOT(Slot28);
    TARVEK_SLOT(Slot29);
    TARVEK_SLOT(Relay30);                                                                 // 30
    // IBoardControl::ShowCards has no counterpart for the last value, so the code implementing it
    // must supply one.
    TARVEK_SLOT(ShowCards, LONG item, LONG row, LONG count, LONG_PTR cards, LONG value);  // 31
    TARVEK_SLOT(ClearCards, LONG item, LONG row);                                         // 32
    TARVEK_SLOT(Relay33, LONG a, LONG b);                                                 // 33
    TARVEK_SLOT(Relay34, LONG item, LONG row, LONG c, LONG d);                            // 34
    TARVEK_SLOT(Slot35);
    TARVEK_SLOT(Slot36);
    TARVEK_SLOT(Slot37);
    TARVEK_SLOT(SetCardBitmaps38, LONG_PTR cardsSmall, LONG_PTR cardsBack);  // 38
};

// The person-list control's interface.
struct IPersonListSlots : IDispatch {
    // No placeholders are needed here, because the first own position is already a named method.
    TARVEK_SLOT(SetImageLists, LONG_PTR heads, LONG_PTR icons);  // 7
    TARVEK_SLOT(AddPerson, LONG_PTR person);                     // 8
    // Positions 9 to 15 share one signature and are chosen by number through
    // IPersonListControl::SetValue.
    TARVEK_SLOT(Slot9, LONG value);
    TARVEK_SLOT(Slot10, LONG value);
    TARVEK_SLOT(Slot11, LONG value);
    TARVEK_SLOT(Slot12, LONG value);
    TARVEK_SLOT(Slot13, LONG value);
    TARVEK_SLOT(Slot14, LONG value);
    TARVEK_SLOT(Slot15, LONG value);
    TARVEK_SLOT(Refresh);                       // 16
    TARVEK_SLOT(Relay17, LONG value);           // 17
    // The argument is the address of a CMakeFriendAndDislike object, not a command id.
    TARVEK_SLOT(AddCommand, LONG_PTR command);  // 18
    TARVEK_SLOT(Slot19);
    TARVEK_SLOT(Slot20);
    TARVEK_SLOT(SelectPerson, LONG_PTR person);               // 21
    // The same method sits at 21 on the show board, so the two interfaces cannot stand in for each
    // other.
    TARVEK_SLOT(SetSkinModule, LONG_PTR module, LONG value);  // 22
    TARVEK_SLOT(RemovePerson, LONG_PTR person);               // 23
    TARVEK_SLOT(AddColumn, LONG_PTR column);                  // 24: a CPersonColumnRecord
    TARVEK_SLOT(BeginColumns);                                // 25
    TARVEK_SLOT(Relay26);                                     // 26
    TARVEK_SLOT(Slot27);
    TARVEK_SLOT(SetListBitmap, LONG_PTR bitmap);         // 28
    TARVEK_SLOT(SetDoubleTable, LONG flag, LONG seats);  // 29
    TARVEK_SLOT(SetUp, LONG value);                      // 30
};

#undef TARVEK_SLOT

// The column record of method 24: the title's address and the column number.
struct CPersonColumnRecord {
    // Only the address is stored, so the title's text must stay alive while the control reads the
    // record. The pointer comes first and the number follows it; changing the order or a type
    // would move what the control reads.
    const char* m_pszTitle;
    int32_t m_nNumber;
};
