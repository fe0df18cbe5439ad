// The module's table maker: the one store of how the control makes its table.
#include "PigTableOperations.h"
#include "TableOperations.h"

namespace {

ITableOperations* MakePigTable(HWND controlWindow) {
    return controlWindow ? new CPigTableOperations(controlWindow) : nullptr;
}

TableMaker g_maker = &MakePigTable;

}  // namespace

TableMaker GetTableMaker() { return g_maker; }

void SetTableMaker(TableMaker maker) { g_maker = maker ? maker : &MakePigTable; }
