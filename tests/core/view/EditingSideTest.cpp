// The clipboard's text forms with the paste conversion, and the word records behind the
// double-click highlight and the change of a translation word.
#include "ClipboardText.h"
#include "HanswapCore.h"
#include "WordRecordLookup.h"

#include <gtest/gtest.h>

namespace {

// The process's code page converter, shared by every test below.
const CCodePages& codePages = SystemCodePages();

// Takes the text in code page 936 with ANSI page 932 and checks its UTF-16 form; encoding that
// form back to 936 must give the original bytes.
TEST(ClipboardTextTest, ChineseCopiedRoundTripsThroughUnicode) {
    const std::string gb = "\xC4\xE3\xBA\xC3\xA3\xA1";  // 你好！
    ClipboardTexts texts = MakeClipboardTexts(gb, 936, 932, codePages);
    EXPECT_EQ(texts.unicode, u"\u4F60\u597D\uFF01");
    EXPECT_EQ(codePages.FromUtf16(texts.unicode, 936), gb);
    // Japanese text is in the ANSI code page already.
    ClipboardTexts japanese = MakeClipboardTexts("猫", 932, 932, codePages);
    EXPECT_EQ(japanese.multibyte, "猫");
    EXPECT_EQ(japanese.unicode, u"\u732B");
}

// The script conversion is kept only when it leaves fewer characters unconvertible in the pane's
// code page. ASCII is unchanged, and converting to traditional for 950 loses nothing here.
TEST(ClipboardTextTest, PastedTraditionalTextIsConvertedForASimplifiedPaneWhenThatLosesLess) {
    // The conversion rewrites the UTF-16 text in place through its buffer.
    ScriptConversion toSimplified = [](std::u16string& text) { ConvertTraditionalToSimplified(text.data()); };
    PastedText pasted = ConvertPastedText(u"\u6211\u5011\u8AAA\u8A71", 936, toSimplified, codePages);
    EXPECT_EQ(pasted.text, "\xCE\xD2\xC3\xC7\xCB\xB5\xBB\xB0");  // 我们说话 in GB2312
    // Text the conversion cannot better stays as it came.
    PastedText plain = ConvertPastedText(u"abc", 936, toSimplified, codePages);
    EXPECT_EQ(plain.text, "abc");
    ScriptConversion toTraditional = [](std::u16string& text) { ConvertSimplifiedToTraditional(text.data()); };
    PastedText big5 = ConvertPastedText(u"\u6211\u4EEC", 950, toTraditional, codePages);
    EXPECT_EQ(codePages.ToUtf16(big5.text, 950), u"\u6211\u5011");
    EXPECT_EQ(big5.lost, 0u);
}

// In code page 950 each "?" counts as unconvertible. With no script conversion, kanji and kana
// into 936 lose nothing, while a Hangul syllable into 932 loses one character.
TEST(ClipboardTextTest, UnconvertibleCharactersAreCountedByTheCodePagesRule) {
    EXPECT_EQ(CountUnconvertible("a?b?", 950), 2u);
    EXPECT_EQ(CountUnconvertible("\x82\x40\xC4\xE3", 936), 1u);  // a GBK pair outside GB2312
    EXPECT_EQ(CountUnconvertible("\x82\x40\xC4\xE3", 950), 0u);
    PastedText lost = ConvertPastedText(u"\u732B\u3042", 936, nullptr, codePages);
    EXPECT_EQ(lost.lost, 0u);
    PastedText korean = ConvertPastedText(u"\uD55C", 932, nullptr, codePages);
    EXPECT_EQ(korean.lost, 1u);
}

// Builds a zeroed record with only the target and source spans set; all other fields stay 0.
WordRecord Record(int targetStart, int targetLength, int sourceStart, int sourceLength) {
    WordRecord r{};
    r.m_nTargetStart = targetStart;
    r.m_nTargetLength = targetLength;
    r.m_nSourceStart = sourceStart;
    r.m_nSourceLength = sourceLength;
    return r;
}

// 猫が好き → 喜欢猫 (GB2312: 喜 CF B2, 欢 BB B6, 猫 C3 A8)
const std::string kSource = "猫が好き";
const std::string kTarget = "\xCF\xB2\xBB\xB6\xC3\xA8";
// Record 0: source character 0 to target character 2. Record 1: source character 1 with no target.
// Record 2: source characters 2 and 3 to target characters 0 and 1. Spans are in characters, while
// WordAt answers in bytes.
const std::vector<WordRecord> kRecords = {Record(2, 1, 0, 1), Record(0, 0, 1, 1), Record(0, 2, 2, 2)};

// The caret offset is in bytes. Source byte 0 falls in record 0, spanning bytes 0 to 2, and target
// character 2 is bytes 4 to 6. In the target, byte 2 is the second character, inside record 2,
// whose source characters 2 and 3 are bytes 4 to 8.
TEST(WordRecordTest, TheWordUnderTheCaretAndItsCounterpart) {
    WordMatch cat = WordAt(kRecords, 0, kSource, 932, kTarget, 936, 0);
    EXPECT_EQ(cat.record, 0);
    EXPECT_EQ(cat.from, 0);
    EXPECT_EQ(cat.to, 2);
    EXPECT_EQ(cat.otherFrom, 4);
    EXPECT_EQ(cat.otherTo, 6);
    WordMatch particle = WordAt(kRecords, 0, kSource, 932, kTarget, 936, 2);
    EXPECT_EQ(particle.record, 1);
    EXPECT_EQ(particle.otherFrom, particle.otherTo);  // nothing to highlight on the other side
    WordMatch like = WordAt(kRecords, 1, kTarget, 936, kSource, 932, 2);
    EXPECT_EQ(like.record, 2);
    EXPECT_EQ(like.otherFrom, 4);
    EXPECT_EQ(like.otherTo, 8);
}

// Source bytes 4 to 8 are exactly record 2's word. Replacing its two-character translation with
// one character shortens that record's target to 1 and moves record 0's target start from 2 to 1.
TEST(WordRecordTest, ChangingATranslationMovesTheRecordsAfterIt) {
    WordChoice choice = FindWordChoice(kRecords, 0, kSource, 932, kTarget, 936, 4, 8);
    EXPECT_FALSE(choice.changesForbidden);
    EXPECT_EQ(choice.word, "好き");
    EXPECT_EQ(choice.translation, "\xCF\xB2\xBB\xB6");
    std::vector<WordRecord> records = kRecords;
    std::string target = kTarget;
    ApplyWordChoice(choice, "\xB0\xAE", 936, target, records);  // 爱
    EXPECT_EQ(target, "\xB0\xAE\xC3\xA8");
    EXPECT_EQ(records[2].m_nTargetLength, 1);
    EXPECT_EQ(records[0].m_nTargetStart, 1);

    struct Case {
        int pane, from, to;
    } forbidden[] = {{0, 2, 4} /* が has no translation */, {0, 0, 4} /* no single record */};
    for (const Case& c : forbidden)
        EXPECT_TRUE(FindWordChoice(kRecords, c.pane, kSource, 932, kTarget, 936, c.from, c.to).changesForbidden);
    EXPECT_TRUE(FindWordChoice({}, 0, kSource, 932, kTarget, 936, 0, 2).changesForbidden);
}

// Three records make a 120-byte block. On reading back, each record's m_nFollowing is the number
// of records after it: 2 for the first.
TEST(WordRecordTest, AttachmentBlocksRoundTrip) {
    std::unique_ptr<CAttachment> block = AttachmentOf(kRecords);
    ASSERT_EQ(block->Bytes().size(), 120u);
    std::vector<WordRecord> back = WordRecordsOf(block.get());
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].m_nFollowing, 2);
    EXPECT_EQ(back[2].m_nSourceStart, 2);
    EXPECT_TRUE(WordRecordsOf(nullptr).empty());
}

// An existing block of the view's kind is refilled in place, keeping the object and its byte
// buffer, and the counts of following records are renumbered for two records.
TEST(WordRecordTest, ANewTranslationsRecordsFillTheBlockOfTheOldOne) {
    std::unique_ptr<CAttachment> old = AttachmentOf(kRecords);
    const CAttachment* oldBlock = old.get();
    const unsigned char* oldBytes = old->Bytes().data();
    std::vector<WordRecord> fewer(kRecords.begin(), kRecords.begin() + 2);
    std::unique_ptr<CAttachment> block = AttachmentOf(fewer, std::move(old));
    EXPECT_EQ(block.get(), oldBlock);
    EXPECT_EQ(block->Bytes().data(), oldBytes);
    std::vector<WordRecord> back = WordRecordsOf(block.get());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].m_nFollowing, 1);
    EXPECT_EQ(back[1].m_nFollowing, 0);
    EXPECT_EQ(back[1].m_nSourceStart, kRecords[1].m_nSourceStart);

    // A block of another kind is not the view's to fill.
    struct COtherKind : CAttachment {};
    auto other = std::make_unique<COtherKind>();
    const CAttachment* otherBlock = other.get();
    std::unique_ptr<CAttachment> made = AttachmentOf(kRecords, std::move(other));
    EXPECT_NE(made.get(), otherBlock);
    EXPECT_EQ(WordRecordsOf(made.get()).size(), 3u);
}

} // namespace

#include "ReplaceAll.h"

namespace {

// Counts the replacements in column 0 under code page 932. FindText answers in bytes: "a" is 1
// byte and the kanji 2, so "b" is at 3.
TEST(ReplaceAllTest, EveryOccurrenceOnACharacterBoundaryIsReplaced) {
    CWXBDocData data;
    data.ReplaceAll({{"猫と猫", "", "", "", ""}, {"犬", "", "", "", ""}, {"\x82\x4C\x82\x4C", "", "", "", ""}});
    EXPECT_EQ(ReplaceAllInColumn(data, 0, 932, "猫", "[[猫]]"), 2);
    EXPECT_EQ(data.Japanese(0), "[[猫]]と[[猫]]");
    EXPECT_EQ(data.Japanese(1), "犬");
    // "\x4C\x82" spans two characters: it is no occurrence.
    EXPECT_EQ(ReplaceAllInColumn(data, 0, 932, "\x4C\x82", "x"), 0);
    EXPECT_EQ(FindText("a猫b", "b", 0, 932), 3u);
}

} // namespace
