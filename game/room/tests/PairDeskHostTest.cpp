// The partner-desk wait over the play table: its play state reaches the score board, the deal
// the table control, the waiting notice the table's pending notice; without a board or control
// those calls do nothing.
#include "PlayTableFakes.h"

#include "LeaveTexts.h"
#include "PairDeskHost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PairDeskHostTest : public ::testing::Test {
protected:
    CPairDeskHost::PendingNotice Notices() {
        return [this](const char* text, int ms) {
            m_host.m_log.push_back(std::string("notice ") + text + " " + std::to_string(ms));
        };
    }

    CFakePlayTableHost m_host;
    CPlayTable m_table{m_host};
    CRecordingBoard m_board{m_host.m_log};
};

TEST_F(PairDeskHostTest, TheWaitReachesTheBoardTheNoticeAndTheTable) {
    CPlayTableSetup setup;
    setup.m_bPlayer = true;
    m_table.SetSetup(setup);
    ASSERT_EQ(m_table.Create(), 1);
    m_table.SetPanes(&m_board, nullptr);
    const std::string notice = std::string("notice ") + kTextWaitOtherTables + " 90000";
    const struct {
        int flag;
        short desk;
        CallLog expected;
    } cases[] = {
        {0, 4, {"board.ShowPlayState(0)"}},
        {0, 5, {"board.ShowPlayState(1)", notice}},
        {1, 4, {"board.ShowPlayState(1)", notice}},
        {2, 5, {"board.ShowPlayState(0)"}},
    };
    CPairDeskHost host(m_table, Notices());
    CPairDeskWait pair(host);
    for (const auto& c : cases) {
        m_host.m_log.clear();
        pair.WaitOtherTables(c.flag, c.desk);
        EXPECT_EQ(m_host.m_log, c.expected) << "flag " << c.flag << " desk " << c.desk;
    }
    m_host.m_log.clear();
    pair.StartDeal(0);
    pair.StartDeal(1);
    EXPECT_EQ(m_host.m_log, CallLog{"table.StartDeal()"});
    EXPECT_FALSE(pair.IsDealing());
}

TEST_F(PairDeskHostTest, WithoutBoardControlOrNoticeNothingIsCalled) {
    CPairDeskHost host(m_table, nullptr);  // not created: no controls, no board, no notice
    CPairDeskWait pair(host);
    pair.WaitOtherTables(0, 5);
    pair.StartDeal(0);
    EXPECT_TRUE(pair.IsDealing()) << "the flag follows the request, drawn or not";
    EXPECT_EQ(m_host.m_log, CallLog{});
}

}  // namespace
