// The table window's pane set-up sequence.
#include "PaneSetupSteps.h"

bool RunPaneSteps(IPaneSteps& steps) {
    bool allRan = true;
    // A failed pane fails the start, and the remaining steps still run: the window gets every
    // pane that can be made, and the frame closes at once when it is shown.
    for (EPaneStep step : kPaneSteps) {
        if (!steps.RunPaneStep(step)) allRan = false;
    }
    return allRan;
}
