// Ids of the list controls' test dialogs.
#pragma once

#define IDD_TEST_LISTS 910
#define IDD_TEST_CHILD 911

#define IDC_T_LIST1 2101
#define IDC_T_LIST2 2102
