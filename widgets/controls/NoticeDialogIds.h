// Resource and timer ids of the notice dialogs (dialog templates 160-199, timers 213-214).
#pragma once

#define IDD_TIMERDIALOG 164
#define IDD_MESSAGEDIALOG 180

// Timers of CTimerDialog: the self-close time-out and the one-second counter tick.
#define TIMER_DLG_TIMEOUT 213
#define TIMER_DLG_TICK 214
