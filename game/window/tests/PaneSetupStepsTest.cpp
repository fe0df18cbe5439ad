// The pane set-up's order, and every step run after a failed one.
#include "PaneSetupSteps.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Stands in for the pane: it notes each step it is asked to run and reports failure for the chosen
// ones.
class CFakePaneSteps : public IPaneSteps {
public:
    explicit CFakePaneSteps(std::set<EPaneStep> failing) : m_failing(std::move(failing)) {}
    bool RunPaneStep(EPaneStep step) override {
        // Recorded before the result is decided, so a failing step also counts as run.
        m_ran.push_back(step);
        return m_failing.count(step) == 0;
    }
    std::vector<EPaneStep> m_ran;

private:
    std::set<EPaneStep> m_failing;
};

using S = EPaneStep;
// Written out here, not taken from kPaneSteps: a reordering there must fail this test.
const std::vector<EPaneStep> kExpectedOrder = {
    S::CreateVelmotImp,  S::PassGameTypes,     S::CreateSocket,       S::CreateShowBoard,
    S::CreatePersonList, S::CreateChat,        S::CreateTableDriver,  S::ApplyPaneSkins,
    S::GiveChatColour,   S::GiveDialogColours, S::ArmAdvertPageTimer,
};

TEST(PaneSetupStepsTest, EveryStepRunsInOrderWhateverFails) {
    // The expected result is true only when no step fails; the last row fails them all.
    const struct {
        std::set<EPaneStep> failing;
        bool expected;
    } rows[] = {
        {{}, true},
        {{S::CreateVelmotImp}, false},
        {{S::CreateSocket}, false},
        {{S::CreateShowBoard}, false},
        {{S::CreatePersonList}, false},
        {{S::CreateChat}, false},
        {{S::CreateTableDriver}, false},
        {{S::ArmAdvertPageTimer}, false},
        {{S::CreateShowBoard, S::CreatePersonList, S::CreateChat, S::CreateTableDriver}, false},
        {std::set<EPaneStep>(kExpectedOrder.begin(), kExpectedOrder.end()), false},
    };
    int row = 0;
    for (const auto& r : rows) {
        // A new fake for each row, so m_ran starts empty.
        CFakePaneSteps steps(r.failing);
        EXPECT_EQ(RunPaneSteps(steps), r.expected) << "row " << row;
        // Comparing whole vectors catches a skipped, repeated or moved step. In row 2
        // CreateSocket, the third step, fails: the result is false, yet all eleven steps must be
        // listed.
        EXPECT_EQ(steps.m_ran, kExpectedOrder) << "row " << row;
        ++row;
    }
}

}  // namespace
