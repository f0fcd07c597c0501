// The layout display's keyboards: kinds, sizes, key places and labels.
#include "KeyboardPicture.h"

#include <gtest/gtest.h>

namespace {

// Returns the match numbered occurrence among keys bearing that character, counting from 0. In the
// double-pinyin picture, occurrence 1 finds the key on the second keyboard.
const PictureKey* FindKey(const KeyboardPicture& picture, char character, int occurrence = 0) {
    for (const PictureKey& key : picture.keys)
        if (key.character == character && occurrence-- == 0)
            return &key;
    return nullptr;
}

} // namespace

TEST(KeyboardPicture, KindsAreOneAndTwo) {
    EXPECT_FALSE(IsLayoutKind(0));
    EXPECT_TRUE(IsLayoutKind(1));
    EXPECT_TRUE(IsLayoutKind(2));
    EXPECT_FALSE(IsLayoutKind(3));
}

TEST(KeyboardPicture, DoublePinyinShowsInitialsThenFirstFinals) {
    // Two keyboards of 30 keys each, one under the other. Keys are 42 wide and 50 high, inside a
    // 10-pixel margin with the first row at y 30. The second title sits below the first keyboard's
    // three rows.
    KeyboardPicture picture = DoublePinyinPicture(KTypePreset());
    ASSERT_EQ(picture.keys.size(), 60u);
    ASSERT_EQ(picture.titles.size(), 2u);
    EXPECT_EQ(picture.titles[0].text, "声母用キーボード配列");
    EXPECT_EQ(picture.titles[0].x, 10);
    EXPECT_EQ(picture.titles[0].y, 5);
    EXPECT_EQ(picture.titles[1].text, "韻母用キーボード配列");
    EXPECT_EQ(picture.titles[1].y, 30 + 3 * 50 + 5);
    EXPECT_FALSE(picture.chineseLabels);

    const PictureKey* q = FindKey(picture, 'Q');
    const PictureKey* a = FindKey(picture, 'A');
    const PictureKey* z = FindKey(picture, 'Z');
    ASSERT_TRUE(q && a && z);
    EXPECT_EQ(q->left, 10);
    EXPECT_EQ(q->top, 30);
    EXPECT_EQ(q->width, 42);
    EXPECT_EQ(q->height, 50);
    // Each row starts half a key further right than the one above: the second row by 21, the third
    // by 42.
    EXPECT_EQ(a->left, 10 + 21);
    EXPECT_EQ(z->left, 10 + 42);
    EXPECT_EQ(z->top, 130);
    EXPECT_EQ(a->label.text, "  zh");
    EXPECT_EQ(a->label.x, 2);
    EXPECT_EQ(a->label.y, 14);
    EXPECT_EQ(FindKey(picture, 'E')->label.text, ""); // no initial

    // Occurrence 1 is the 'Y' key of the finals keyboard, the one below the second title.
    const PictureKey* finalsY = FindKey(picture, 'Y', 1);
    ASSERT_TRUE(finalsY);
    EXPECT_GT(finalsY->top, picture.titles[1].y);
    EXPECT_EQ(finalsY->label.text, "iong"); // the second final is not shown
    EXPECT_EQ(FindKey(picture, ';', 1)->label.text, " ing");

    // Eleven key widths plus a 10-pixel margin on each side. Every key must also leave that margin
    // inside the client area.
    EXPECT_EQ(picture.clientWidth, 10 + 11 * 42 + 10);
    for (const PictureKey& key : picture.keys) {
        EXPECT_LE(key.left + key.width, picture.clientWidth - 10) << key.character;
        EXPECT_LE(key.top + key.height, picture.clientHeight - 10) << key.character;
    }
}

TEST(KeyboardPicture, FiveStrokeLabelsTwentySixLetterKeys) {
    KeyboardPicture picture = FiveStrokePicture();
    // One keyboard of 30 keys, 40 wide. Only the 26 letter keys carry a two-byte label; the other
    // four keys have none.
    ASSERT_EQ(picture.keys.size(), 30u);
    EXPECT_TRUE(picture.chineseLabels);
    EXPECT_EQ(picture.titles.at(0).text, "五筆字型キーボード配列");
    EXPECT_EQ(picture.clientWidth, 10 + 11 * 40 + 10);
    EXPECT_EQ(picture.clientHeight, 30 + 3 * 40 + 10);
    int labelled = 0;
    for (const PictureKey& key : picture.keys) {
        EXPECT_EQ(key.width, 40);
        if (!key.label.text.empty()) {
            ++labelled;
            EXPECT_EQ(key.label.text.size(), 2u) << key.character;
            EXPECT_GE(uint8_t(key.label.text[0]), 0xA1) << key.character;
        }
    }
    EXPECT_EQ(labelled, 26);
    EXPECT_EQ(FindKey(picture, 'G')->label.text, "\xCD\xF5"); // 王
    EXPECT_EQ(FindKey(picture, 'M')->label.text, "\xC9\xBD"); // 山
    EXPECT_EQ(FindKey(picture, 'M')->label.x, 17);
    for (char unlabelled : {'@', ';', ',', '.'})
        EXPECT_EQ(FindKey(picture, unlabelled)->label.text, "") << unlabelled;
}
