// Resource ids of tarvek.dll (also read by the registration script and the registry).
#pragma once

#define IDS_PROJNAME 100    // the project name "tarvek"
#define IDB_ARITHMETIC 101  // toolbox bitmap of the control, named by ToolboxBitmap32
#define IDR_ARITHMETIC 102  // registration script of the class Arithmetic
