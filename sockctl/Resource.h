// Resource ids of OrvSock.dll (also read by its registration script).
#pragma once

#define IDS_PROJNAME 100  // the project name "OrvSock"
#define IDR_ORVSOCK 102   // registration script of the class OrvSock
