// CPigShowBoardImp: the game's score board: the hand and trick line, one row per seat with the
// player's name and the score cards he has taken, and the play state.
#pragma once

#include "OrvPokeShowBoardImp.h"
#include "SessionPeers.h"

class CPigShowBoardImp : public COrvPokeShowBoardImp {
public:
    // persons: the application's persons (the players' names of ClearScoreLines).
    explicit CPigShowBoardImp(IVelmotApp& persons) : m_persons(persons) {}

    // "组件版本不符,请重新下载游戏" and false without the board's type library 1.1.
    bool CreateBoardControl() override;
    // Skin module, card pictures, colour (skin value 104), display value, the header item in
    // row 0, row 151, then "第 1 局".
    void InitBoard() override;
    // The score board keeps its seat lines when play starts.
    void ClearSeatLines() override {}

    // A seat's name and, with a count and cards, its score cards; the row made on first use.
    void ShowScoreLine(const char* text, int seat, long count, const card* cards);
    // The cards and names of the rows in use cleared, then every seat's playing person's
    // nickname shown again; an empty seat is left alone.
    void ClearScoreLines();

private:
    IVelmotApp& m_persons;
};
