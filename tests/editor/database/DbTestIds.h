// Ids of the database tests' own dialogs.
#pragma once

#define IDD_TEST_DBPAGE 5990
#define IDD_TEST_DBOTHER 5991

#define IDC_T_DBLIST 5992
#define IDC_T_DBCOMBO 5993
