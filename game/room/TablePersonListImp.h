// CTablePersonListImp: the game's person list: eight columns, the table's persons, the game's
// colours on top of the element's look, and a person's information menu.
#pragma once

#include "OrvPersonListImp.h"

#include <functional>

class CTablePersonListImp : public COrvPersonListImp {
public:
    static constexpr int kColumnCount = 8;
    // The record's level name from its game score.
    using CLevelNamer = std::function<void(CPersonRecord&)>;

    CTablePersonListImp(IVelmotApp& persons, CLevelNamer levelNamer)
        : m_persons(persons), m_levelNamer(std::move(levelNamer)) {}
    ~CTablePersonListImp() override = default;

    // The element's look, then: no list bitmap, the skin module, the person-list colour (skin
    // value 103), the caption text colour (skin value 137), 0 to method 14.
    void ApplySkin() override;
    bool CreateListControl() override;
    // Two command objects: {context, 50001, 1, 1} and {context, 50002, 1, 0}.
    void CreateCommands() override;
    // The information menu of the person (the control's event 1).
    void ShowPersonMenu(CPersonRecord* person) override;

    // Set-up (5), the columns, every person of the table (level name set), the double table,
    // then my record selected.
    void InitColumns(bool doubleTable, short seatNum, CPersonRecord* me);
    // Columns 0 to 7; number -1 for any other.
    static CPersonColumn GetColumnInfo(int number);

private:
    IVelmotApp& m_persons;
    CLevelNamer m_levelNamer;
};
