// Ids of the test dialogs.
#pragma once

// Dialog template ids, passed as the resource to the dialog base constructors in the tests.
#define IDD_TEST_RECORD 900
#define IDD_TEST_PAGE1 901
#define IDD_TEST_PAGE2 902
#define IDD_TEST_TALL_PAGE 903

// Control ids inside those templates; the test dialogs bind their items to these ids.
#define IDC_T_HP 2001
#define IDC_T_HP_SPIN 2002
#define IDC_T_RATE 2003
#define IDC_T_ELEM 2004
#define IDC_T_FLAG 2005
#define IDC_T_VOLUME 2006
#define IDC_T_VOLUME_EDIT 2007
#define IDC_T_TEXT 2008
#define IDC_T_KIND 2009
#define IDC_T_LEVEL 2010
#define IDC_T_BUTTON 2011
#define IDC_T_UFLAG 2012
#define IDC_T_VIEW 2013
#define IDC_T_NAME 2014
