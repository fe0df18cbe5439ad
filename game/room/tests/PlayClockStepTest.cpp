// The play clock's step: the table control gets the setup's step with the play time, so that a
// test's period hook can run my clock faster while an installation keeps one second a step.
#include "PlayTableFakes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PlayClockStep, TheTableControlCountsThePlayTimeInTheSetupsSteps) {
    struct Row {
        const char* what;
        long stepMs;  // 0: the setup's own default
        short playTime;
        const char* call;
    } rows[] = {
        {"shipped step", 0, 20, "table.SetTimerOut(1000,20)"},
        {"a test's short step", 40, 1, "table.SetTimerOut(40,1)"},
        {"a long step", 5000, 3, "table.SetTimerOut(5000,3)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CFakePlayTableHost host;
        CPlayTable table(host);
        CPlayTableSetup setup;
        if (row.stepMs != 0) setup.m_nClockStepMs = row.stepMs;
        setup.m_nPlayTime = row.playTime;
        table.SetSetup(setup);
        ASSERT_EQ(table.Create(), 1);
        const auto calls = Only(host.m_log, "table.SetTimerOut");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], row.call);
    }
}

// Rule kept: without a play time the control keeps its own clock, whatever the step.
TEST(PlayClockStep, NoPlayTimeSendsNoStepEither) {
    CFakePlayTableHost host;
    CPlayTable table(host);
    CPlayTableSetup setup;
    setup.m_nClockStepMs = 40;
    setup.m_nPlayTime = 0;
    table.SetSetup(setup);
    ASSERT_EQ(table.Create(), 1);
    EXPECT_TRUE(Only(host.m_log, "table.SetTimerOut").empty());
}

}  // namespace
