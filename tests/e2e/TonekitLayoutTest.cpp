// The layout display driven through tonekithost: its size per kind, and its closing.
#include "TonekitHost.h"

#include "TopWindows.h"

#include <gtest/gtest.h>

TEST(TonekitLayout, EachKindOpensAWindowSizedToItsKeyboardAndClosesWithTwo) {
    // Case 1 expects a client area of 482 by 370 (10 + 462 + 10 wide, 30 + 150 + 30 + 150 + 10
    // high), case 2 one of 460 by 160.
    struct Case {
        const wchar_t* kind;
        LONG width, height;
    } cases[] = {
        {L"1", 10 + 11 * 42 + 10, 30 + 3 * 50 + 30 + 3 * 50 + 10},
        {L"2", 10 + 11 * 40 + 10, 30 + 3 * 40 + 10},
    };
    for (const Case& c : cases) {
        TonekitHost host(L"GBKeyHairetuCrt", c.kind);
        HWND display = host.WaitForDialog(L"キーボード配列表示");
        ASSERT_NE(display, nullptr) << c.kind;
        RECT client = {};
        ::GetClientRect(display, &client);
        EXPECT_EQ(client.right, c.width) << c.kind;
        EXPECT_EQ(client.bottom, c.height) << c.kind;
        ::PostMessageW(display, WM_CLOSE, 0, 0);
        // A posted WM_CLOSE ends the host with exit code 2.
        EXPECT_EQ(host.WaitForExit(), 2u) << c.kind;
    }
}

TEST(TonekitLayout, AnUnknownKindShowsNothing) {
    TonekitHost host(L"GBKeyHairetuCrt", L"3");
    // Kind 3 opens no window, so the host ends with 2 without being driven.
    EXPECT_EQ(host.WaitForExit(), 2u);
}
