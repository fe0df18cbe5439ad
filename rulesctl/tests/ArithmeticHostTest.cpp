// A host window creates the rules control through the container side, as the game's table
// window does, and receives its events routed by control id and dispatch id.
#include "ControlContainer.h"
#include "TarvekTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The control id the game gives the rules control in its table window.
const UINT kRulesControlId = 32769;

}  // namespace

TEST(ArithmeticHost, CreatesTheControlAsAHostedControlAndRoutesItsEvents) {
    HWND host = CreateHostWindow();
    ASSERT_NE(host, nullptr);
    {
        CControlContainer controls(host);
        std::vector<short> hands, tricks;
        std::vector<std::pair<short, short>> plays;
        CInterfacePtr<IArithmetic> rules;
        controls.Events().On(
            kRulesControlId, DISPID_ARITHMETIC_STARTNEWHAND, [&](const CEventArgs& args) {
                hands.push_back(args.Short(0));
                rules->StartOneTrick(args.Short(0));  // the host's start of the first trick
            });
        controls.Events().On(kRulesControlId, DISPID_ARITHMETIC_STARTNEWTRICK,
                             [&](const CEventArgs& args) { tricks.push_back(args.Short(0)); });
        controls.Events().On(kRulesControlId, DISPID_ARITHMETIC_ONRECEIVECARDS,
                             [&](const CEventArgs& args) {
                                 plays.push_back({args.Short(0), args.Short(1)});
                             });
        // An event of another control id does not reach these handlers.
        controls.Events().On(
            kRulesControlId + 1, DISPID_ARITHMETIC_STARTNEWHAND,
            [&](const CEventArgs&) { ADD_FAILURE() << "routed to the wrong control"; });

        ASSERT_EQ(controls.CreateControl(CLSID_Arithmetic, kRulesControlId, RECT{}), S_OK);
        EXPECT_EQ(controls.ControlWindow(kRulesControlId), nullptr) << "no picture, no window";
        ASSERT_EQ(controls.QueryControl(kRulesControlId, rules), S_OK);
        CInterfacePtr<ICommArithmetic> common;
        ASSERT_EQ(controls.QueryControl(kRulesControlId, common), S_OK);

        rules->SetSubType(1);
        card hand[] = {{3, 12}, {1, 7}};
        rules->AddCardsToMyHand(2, hand);
        rules->StartOneHand(0, 1);
        card play[] = {{1, 9}};
        common->SetRecvCards(1, 1, 2, 1, play);
        EXPECT_EQ(hands, std::vector<short>{1});
        EXPECT_EQ(tricks, std::vector<short>{1});
        EXPECT_EQ(plays, (std::vector<std::pair<short, short>>{{1, 2}}));

        rules.Reset();
        common.Reset();
        controls.DestroyControl(kRulesControlId);
        EXPECT_FALSE(controls.HasControl(kRulesControlId));
        // A second control by ProgID, as another table would make it.
        CLSID clsid;
        ASSERT_EQ(CLSIDFromProgID(L"Tarvek.Arithmetic", &clsid), S_OK);
        EXPECT_EQ(controls.CreateControl(L"Tarvek.Arithmetic", kRulesControlId, RECT{}), S_OK);
    }
    DestroyWindow(host);
}
