// Dialog, control, string and icon numbers of Tonekit.
#pragma once

#define IDD_TONEKIT_VERSION 100
#define IDS_VERSION_MENU 101
#define IDD_KEY_CUSTOM 102
#define IDD_SOUPIN_KEY 129
#define IDD_KEY_TYPE_CREATE 132
#define IDD_KEY_LAYOUT 134
#define IDI_BROWSE 136

// Window-menu commands 16 to 31 open the version dialog.
#define IDM_VERSION_FIRST 16
#define IDM_VERSION_LAST 31

// Key table dialog.
#define IDC_KEY_TYPE_NAME 1000
#define IDC_INPUT_STATE 1002
#define IDC_FUNCTION_LIST 1003
#define IDC_ASSIGNED_KEYS 1004
#define IDC_SHIFT 1005
#define IDC_CTRL 1006
#define IDC_KEY_CHOOSER 1007
#define IDC_CHANGE_KEY 1008
#define IDC_ADD_KEY 1009
#define IDC_DELETE_KEY 1010

// Double-pinyin dialog: key buttons 1014 + row.
#define IDC_K_TYPE_PRESET 1001
#define IDC_M_TYPE_PRESET 1002
#define IDC_FIRST_SOUPIN_KEY 1014
#define IDC_LAST_SOUPIN_KEY 1043
#define IDC_INITIAL 1045
#define IDC_FIRST_FINAL 1050
#define IDC_SECOND_FINAL 1051

// New input type dialog.
#define IDC_SOURCE_TYPE 1000
#define IDC_BROWSE_SOURCE 1001
#define IDC_NEW_TYPE_NAME 1057
