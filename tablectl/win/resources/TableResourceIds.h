// Resource ids of the table control's dialog: the dialog, its buttons and the score list.
#pragma once

#define IDD_TARVEKTABLE 104
#define IDC_SEND 106
#define IDC_EXPOSE 107
#define IDC_CONTROLBAR 108
#define IDC_START 112
#define IDC_PASS 113
#define IDC_PROMPT 201
#define IDC_SCORELIST 301
