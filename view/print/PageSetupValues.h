// The page-setup values the settings store keeps in section "PageSet".
#pragma once

#include "PageArea.h"

#include <string>

struct PageSetupValues {
    int printForm = 2;  // PrintFormValue
    int lineSpace = 2;  // 0 none, 1 narrow, 2 standard, 3 wide
    PageMargins margins;
    std::string header = "&[ﾌｧｲﾙ名]";  // Shift-JIS templates, at most 300 characters
    std::string footer = "&[ﾍﾟｰｼﾞ番号]&[中央]";
};
