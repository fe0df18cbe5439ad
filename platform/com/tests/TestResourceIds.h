// Resource ids of the COM layer's test server: the composite test control's dialog and items.
#pragma once

#define IDD_TEST_COMPOSITE 110
#define IDC_TEST_DRAWN 1001
#define IDC_TEST_PLAIN 1002
