// The module's table maker: the one store of how the control makes its table.
#include "TableOperations.h"

namespace {

ITableOperations* MakeNoTable(HWND) { return nullptr; }

TableMaker g_maker = &MakeNoTable;

}  // namespace

TableMaker GetTableMaker() { return g_maker; }

void SetTableMaker(TableMaker maker) { g_maker = maker ? maker : &MakeNoTable; }
