// Resource ids of Sembra.dll (also read by the registration script and the registry); dialog
// 104 and the sounds come with the table's resources (TableResourceIds.h).
#pragma once

#define IDS_PROJNAME 100     // the project name "Sembra"
#define IDB_TARVEKTABLE 102  // toolbox bitmap of the control, named by ToolboxBitmap32
#define IDR_TARVEKTABLE 103  // registration script of the class TarvekTable
