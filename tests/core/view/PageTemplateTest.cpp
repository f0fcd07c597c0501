// Header and footer templates expanded for a page.
#include "PageTemplate.h"

#include <gtest/gtest.h>

namespace {

TemplateFields Fields() {
    TemplateFields f;
    f.fileName = "C:\\訳文\\wagahai.wxb";
    f.page = 12;
    f.year = 2026;
    f.month = 3;
    f.day = 7;
    f.hour = 9;
    f.minute = 5;
    f.second = 0;
    return f;
}

TEST(PageTemplate, EveryCodeAndPlainText) {
    struct Case {
        const char* pattern;
        const char* text;
        LineAlignment alignment;
    } cases[] = {
        {"&[ﾌｧｲﾙ名]", "C:\\訳文\\wagahai.wxb", LineAlignment::Left},
        {"- &[ﾍﾟｰｼﾞ番号] -", "- 12 -", LineAlignment::Left},
        {"&[時刻]", "9時5分0秒", LineAlignment::Left},
        {"&[日付]", "2026年3月7日", LineAlignment::Left},
        {"&[左端]左", "左", LineAlignment::Left},
        {"&[ﾍﾟｰｼﾞ番号]&[中央]", "12", LineAlignment::Centre},
        {"&[右端]&[日付]", "2026年3月7日", LineAlignment::Right},
        // Several alignment codes: the last one counts.
        {"&[右端]a&[中央]b&[左端]c", "abc", LineAlignment::Left},
        {"&[左端]&[右端]", "", LineAlignment::Right},
        // An "&" that starts no code is printed and the text after it read on.
        {"A&B", "A&B", LineAlignment::Left},
        {"&&[ﾍﾟｰｼﾞ番号]", "&12", LineAlignment::Left},
        {"&[ページ番号]", "&[ページ番号]", LineAlignment::Left},  // full-width kana is no code
        {"&[ﾌｧｲﾙ名", "&[ﾌｧｲﾙ名", LineAlignment::Left},
        {"&", "&", LineAlignment::Left},
        {"", "", LineAlignment::Left},
    };
    for (const Case& c : cases) {
        ExpandedTemplate e = ExpandTemplate(c.pattern, Fields());
        EXPECT_EQ(c.text, e.text) << c.pattern;
        EXPECT_EQ(c.alignment, e.alignment) << c.pattern;
    }
}

TEST(PageTemplate, ExpansionStopsAtThreeHundredBytesOnACharacterBoundary) {
    TemplateFields f = Fields();
    f.fileName.clear();
    for (int i = 0; i < 200; ++i)
        f.fileName += "語";
    ExpandedTemplate e = ExpandTemplate("x&[ﾌｧｲﾙ名]y", f);
    // "x" then 149 two-byte characters fill 299 bytes; the next would pass 300, "y" fits.
    EXPECT_EQ(300u, e.text.size());
    EXPECT_EQ('x', e.text.front());
    EXPECT_EQ('y', e.text.back());
}

}  // namespace
