// The table window's pane set-up (InitPanes) as one ordered sequence of steps, each run even
// when an earlier one failed; portable, so that the order is tested without windows.
#pragma once

#include <array>

enum class EPaneStep {
    CreateVelmotImp,     // the game manager makes the table driver for the lobby's sub type
    PassGameTypes,       // the types, then the counted-player, review and double-table flags
    CreateSocket,        // the socket control (and the table bitmaps)
    CreateShowBoard,     // the score board
    CreatePersonList,    // the person list and its columns
    CreateChat,          // the chat (none in review mode)
    CreateTableDriver,   // the table and rules controls; the connection starts
    ApplyPaneSkins,      // every pane takes its skin
    GiveChatColour,      // the chat's colour (not in review mode)
    GiveDialogColours,   // the driver's dialog colour set
    ArmAdvertPageTimer,  // timer 230, which loads the advertisement page once
};

// The steps in the order they run. The panes exist before the driver's controls, which start
// the connection; the skins follow the panes; the advertisement page comes last.
constexpr std::array<EPaneStep, 11> kPaneSteps = {
    EPaneStep::CreateVelmotImp,   EPaneStep::PassGameTypes,      EPaneStep::CreateSocket,
    EPaneStep::CreateShowBoard,   EPaneStep::CreatePersonList,   EPaneStep::CreateChat,
    EPaneStep::CreateTableDriver, EPaneStep::ApplyPaneSkins,     EPaneStep::GiveChatColour,
    EPaneStep::GiveDialogColours, EPaneStep::ArmAdvertPageTimer,
};

// What carries the steps out: the table window, or a test's fake.
class IPaneSteps {
public:
    // False when the step failed in a way that fails the table's start.
    virtual bool RunPaneStep(EPaneStep step) = 0;

protected:
    ~IPaneSteps() = default;
};

// Runs every step in order, also after a failed one; false when any failed.
bool RunPaneSteps(IPaneSteps& steps);
