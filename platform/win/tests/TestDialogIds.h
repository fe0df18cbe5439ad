// Resource ids of the window layer's test dialogs.
#pragma once

#define IDD_TEST_PLAIN 900
#define IDC_TEST_EDIT 901
