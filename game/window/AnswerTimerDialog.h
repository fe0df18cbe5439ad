// CAnswerTimerDialog: a timer question whose time-out ends it the way its Cancel does, so that a
// subclass's Cancel (a refusal it reports) runs for the time-out too.
#pragma once

#include "TimerDialog.h"

class CAnswerTimerDialog : public CTimerDialog {
public:
    using CTimerDialog::CTimerDialog;

protected:
    void OnTimer(UINT_PTR id) override;
};
