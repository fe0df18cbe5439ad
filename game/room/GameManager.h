// CGameManager: the game's manager of the table window's components; so far the table driver
// (its session part) on top of the socket control. The panes (score board, person list, chat)
// and the table driver's controls come with their own components.
#pragma once

#include "OrvPokeGameManager.h"
#include "OrvPokeVelmotImp.h"

#include <memory>

class CLobbySettings;
class ITableTimers;

class CGameManager : public COrvPokeGameManager {
public:
    CGameManager() = default;
    // The table driver goes first, then the socket (the base).
    ~CGameManager() override;

    // The table driver for the lobby's sub type (not used to choose yet).
    void CreateVelmotImp(short subtype, CLobbySettings& app);
    // The table driver's Create; outside review mode it gets the socket and connects. Gives 0
    // when there is no table driver, its Create fails or (outside review mode) no socket exists.
    int CreateTableDriver(HWND parent, ITableTimers& timers);
    COrvPokeVelmotImp* GetTableDriver() const { return m_pTableDriver.get(); }

private:
    std::unique_ptr<COrvPokeVelmotImp> m_pTableDriver;
};
