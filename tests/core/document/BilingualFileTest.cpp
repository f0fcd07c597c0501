// The bilingual file written and read back, its signatures, damaged files, and the Unicode text.
#include "BilingualFile.h"
#include "BilingualText.h"

#include "../text/TextTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Bytes and Text convert between std::string and FileBytes, so expected files can be written as
// string literals that hold zero bytes.
FileBytes Bytes(const std::string& s) { return FileBytes(s.begin(), s.end()); }
std::string Text(const FileBytes& b) { return std::string(b.begin(), b.end()); }

// Because ASSERT_TRUE sits in a helper, a failed ReplaceAll only returns from Fill, and the
// calling test keeps running with the document as it is.
void Fill(CWXBDocData& d, const std::vector<SentenceTexts>& sentences) { ASSERT_TRUE(d.ReplaceAll(sentences)); }

TEST(BilingualFileTest, OneEmptySentenceWritesTheShortestFile) {
    CWXBDocData d;
    // The 31 bytes are a zero byte, the 24-character signature and a zero byte, then the count "1"
    // with its zero, then three empty zero-ended strings for the one sentence's separator, Chinese
    // and Japanese.
    std::string expected("\0Velmarind/JC #0000000000\0" "1\0\0\0\0", 31);
    EXPECT_EQ(Text(WriteBilingualFile(d, kJapaneseToChinese, 0)), expected);
    // Indices 11 and 12 hold the direction letters, so JC becomes CJ; index 16 is the second digit
    // after '#', which the signature table below ties to the Chinese script.
    expected[11] = 'C', expected[12] = 'J', expected[16] = '1';
    EXPECT_EQ(Text(WriteBilingualFile(d, kChineseToJapanese, 1)), expected);
}

TEST(BilingualFileTest, WriteThenReadKeepsEveryByteTheDirectionAndTheScript) {
    // The rows cover an empty Japanese, an empty Chinese, separators of line ends, spaces and a
    // tab, and both texts at exactly kMaxSentenceBytes, so nothing may be cut; the third-pane text
    // "third" is given but must read back empty.
    const std::vector<SentenceTexts> sentences = {
        {Encode(u"吾輩は猫である。", 932), Encode(u"我是猫。", 936), "", "third", ""},
        {"", Encode(u"名前", 936), "\r\n\r\n  ", "", ""},
        {Encode(u"まだ無い。", 932), "", Encode(u"　", 932) + "\t", "", ""},
        {std::string(kMaxSentenceBytes, 'x'), std::string(kMaxSentenceBytes, 'y'), "\r\n", "", ""},
    };
    // Every direction and script pair is written, so each one must come back through the header.
    for (TransDirection direction : {kJapaneseToChinese, kChineseToJapanese}) {
        for (int script : {0, 1}) {
            CWXBDocData written;
            Fill(written, sentences);
            FileBytes file = WriteBilingualFile(written, direction, script);
            BilingualHeader header = ReadBilingualHeader(file);
            ASSERT_TRUE(header.accepted);
            EXPECT_EQ(header.direction, direction);
            EXPECT_EQ(header.chineseScript, script);
            EXPECT_FALSE(header.keepThreePane);
            CWXBDocData read;
            ASSERT_EQ(ReadBilingualBody(file, header, read), BilingualBodyEnd::Read);
            ASSERT_EQ(read.SentenceCount(), int(sentences.size()));
            for (int i = 0; i < read.SentenceCount(); ++i) {
                EXPECT_EQ(read.Japanese(i), sentences[i].japanese) << i;
                EXPECT_EQ(read.Chinese(i), sentences[i].chinese) << i;
                EXPECT_EQ(read.Separator(i), sentences[i].separator) << i;
                EXPECT_EQ(read.ThirdPane(i), "") << i;  // third-pane texts are not kept
            }
            EXPECT_EQ(read.DocKind(), kFileBilingual);
            // Writing what was read must give the same bytes, so the reader keeps everything the
            // writer puts in the file.
            EXPECT_EQ(WriteBilingualFile(read, direction, script), file);
        }
    }
}

TEST(BilingualFileTest, SignaturesDecideDirectionScriptAndThirdPane) {
    struct Case {
        const char* signature;
        bool accepted;
        TransDirection direction;
        int script;
        bool keepThreePane;
    } cases[] = {
        {"Velmarind/JC #0000000000", true, kJapaneseToChinese, 0, false},
        {"Velmarind/CJ #0100000000", true, kChineseToJapanese, 1, false},
        {"Velmarind/JC #10", true, kJapaneseToChinese, 0, true},
        {"Velmarind/CJ #11xyz", true, kChineseToJapanese, -1, true},
        {"Velmarind/JC #02", false, kJapaneseToChinese, -1, false},
        {"Velmarind/JC #2000000000", false, kJapaneseToChinese, -1, false},
        {"Velmarind/XY #0000000000", false, kJapaneseToChinese, -1, false},
        {"Velmarind/JC #0", false, kJapaneseToChinese, -1, false},
        {"", false, kJapaneseToChinese, -1, false},
    };
    // From the rows, the first digit after '#' sets keepThreePane and the second sets the script;
    // two digits are enough, while a single digit, a digit of 2 in either place, or other
    // direction letters reject the signature.
    for (const Case& c : cases) {
        // Each signature is wrapped in zero bytes the way a file holds it, with no body after it.
        BilingualHeader h = ReadBilingualHeader(Bytes(std::string(1, '\0') + c.signature + std::string(1, '\0')));
        EXPECT_EQ(h.accepted, c.accepted) << c.signature;
        // Rejected rows only check acceptance; their other fields are never compared.
        if (!c.accepted)
            continue;
        EXPECT_EQ(h.direction, c.direction) << c.signature;
        EXPECT_EQ(h.chineseScript, c.script) << c.signature;
        EXPECT_EQ(h.keepThreePane, c.keepThreePane) << c.signature;
    }
}

TEST(BilingualFileTest, DamagedFilesReadSafely) {
    struct Case {
        std::string body;  // after the signature
        BilingualBodyEnd end;
        int count;
        std::string firstChinese, lastJapanese, firstThirdPane;
    } cases[] = {
        {std::string("0\0", 2), BilingualBodyEnd::Empty, 1, "", "", ""},
        {"", BilingualBodyEnd::Empty, 1, "", "", ""},
        {std::string("2\0s\0c\0", 6), BilingualBodyEnd::Read, 2, "c", "", ""},
        {std::string("1\0s\0c\0j\0t", 9), BilingualBodyEnd::Read, 1, "c", "j", "t"},
        // A huge count in a tiny file: capped, the missing strings empty.
        {std::string("123456789012345678901234567890\0", 31), BilingualBodyEnd::Read, kMaxSentences, "", "", ""},
        {std::string("100000\0s\0c\0", 11), BilingualBodyEnd::Read, kMaxSentences, "c", "", ""},
        {std::string("3x\0", 3), BilingualBodyEnd::Read, 3, "", "", ""},
    };
    // A zero count and an empty body both end as Empty but still leave one empty sentence; strings
    // missing at the end read as empty; a fourth string after the Japanese becomes the first
    // third-pane text; and "3x" still gives a count of 3.
    for (const Case& c : cases) {
        FileBytes file = Bytes(std::string("\0Velmarind/JC #0000000000\0", 26) + c.body);
        CWXBDocData d;
        EXPECT_EQ(ReadBilingualBody(file, ReadBilingualHeader(file), d), c.end) << c.body;
        // ASSERT rather than EXPECT, because the next lines index sentence count - 1.
        ASSERT_EQ(d.SentenceCount(), c.count) << c.body;
        EXPECT_EQ(d.Chinese(0), c.firstChinese);
        EXPECT_EQ(d.Japanese(c.count - 1), c.lastJapanese);
        EXPECT_EQ(d.ThirdPane(0), c.firstThirdPane);
    }
}

TEST(BilingualFileTest, StringsLongerThanASentenceHoldsAreCutAndTheRestStayInPlace) {
    // The separator is 5 bytes longer than a sentence holds: the reader keeps the first
    // kMaxSentenceBytes and skips the rest up to its zero, so the Chinese and Japanese still read
    // as "c" and "j".
    FileBytes file = Bytes(std::string("\0Velmarind/JC #0000000000\0" "1\0", 28) +
                           std::string(kMaxSentenceBytes + 5, 'a') + std::string("\0c\0j", 5));
    CWXBDocData d;
    ASSERT_EQ(ReadBilingualBody(file, ReadBilingualHeader(file), d), BilingualBodyEnd::Read);
    EXPECT_EQ(d.Separator(0), std::string(kMaxSentenceBytes, 'a'));
    EXPECT_EQ(d.Chinese(0), "c");
    EXPECT_EQ(d.Japanese(0), "j");
}

TEST(BilingualFileTest, UnicodeTextHasHeaderCreditAndLinesPerSentence) {
    CWXBDocData d;
    // The fields are Japanese, Chinese, separator and third-pane text, as the round-trip test
    // reads them.
    Fill(d, {{Encode(u"猫です。", 932), Encode(u"是猫。", 936), "\r\n", Encode(u"ねこ", 932), ""}});
    BilingualTextRequest r;
    r.unicodeForm = 1;
    // Form 1 gives the FF FE mark and UTF-16 text: a language line, the credit line, then the
    // Japanese and the Chinese on lines of their own; neither the separator nor the third-pane
    // text is written without a third-pane request.
    EXPECT_EQ(Text(WriteBilingualText(d, r, SystemCodePages())),
              "\xFF\xFE" + Utf16Bytes(u"原文:日本語  訳文:中国語\r\n(Translation by Velmarind パーソナル)\r\n"
                                      u"猫です。\r\n是猫。\r\n"));
    // With form 2 and a back-translation pane, the output starts with the EF BB BF mark and is
    // UTF-8; the header names the third pane's language, an empty line follows the credit, and the
    // third-pane text becomes a third line of the sentence.
    r.unicodeForm = 2;
    r.threePanes = true;
    r.thirdPane = ThirdPaneContent::BackTranslation;
    EXPECT_EQ(Text(WriteBilingualText(d, r, SystemCodePages())),
              "\xEF\xBB\xBF" + Utf8Bytes(u"原文:日本語  訳文:中国語 第三面文：日本語\r\n"
                                         u"(Translation by Velmarind パーソナル)\r\n\r\n"
                                         u"猫です。\r\n是猫。\r\nねこ\r\n"));
}

TEST(BilingualFileTest, ThirdPaneLanguageFollowsItsContent) {
    struct Case {
        TransDirection direction;
        int script;
        ThirdPaneContent content;
        unsigned codePage;
    } cases[] = {
        {kJapaneseToChinese, 0, ThirdPaneContent::Pinyin, 936},
        {kJapaneseToChinese, 1, ThirdPaneContent::Pinyin, 936},
        {kJapaneseToChinese, 0, ThirdPaneContent::Conversion, 950},
        {kChineseToJapanese, 1, ThirdPaneContent::Conversion, 936},
        {kJapaneseToChinese, 1, ThirdPaneContent::BackTranslation, 932},
        {kChineseToJapanese, 1, ThirdPaneContent::BackTranslation, 950},
        {kChineseToJapanese, 1, ThirdPaneContent::None, 936},
        {kJapaneseToChinese, 1, ThirdPaneContent::None, 932},
    };
    // In these rows pinyin always gives 936; conversion gives the other Chinese script (950 from
    // script 0, 936 from script 1); back-translation gives the source language (932 for a Japanese
    // source, 950 for a script-1 Chinese source); None gives 932 for J→C and 936 for C→J.
    for (const Case& c : cases) {
        BilingualTextRequest r;
        r.direction = c.direction;
        r.chineseScript = c.script;
        r.thirdPane = c.content;
        EXPECT_EQ(ThirdPaneCodePage(r), c.codePage) << int(c.content) << c.direction << c.script;
    }
}

// Exported and read back in both forms, with and without a third pane: every text comes back,
// and so do the direction and the third pane's language.
TEST(BilingualFileTest, UnicodeTextReadsBackWhatWasWritten) {
    const struct {
        TransDirection direction;
        int script;
        int form;
        ThirdPaneContent third;
    } cases[] = {
        {kJapaneseToChinese, 0, 1, ThirdPaneContent::None},
        {kJapaneseToChinese, 0, 2, ThirdPaneContent::BackTranslation},
        {kChineseToJapanese, 1, 2, ThirdPaneContent::None},
        {kChineseToJapanese, 1, 1, ThirdPaneContent::BackTranslation},
    };
    for (const auto& c : cases) {
        // 950 for script 1 and 936 otherwise, so the Chinese text, and a Chinese third pane, are
        // encoded in the script the request names.
        const unsigned chinese = c.script == 1 ? 950 : 936;
        CWXBDocData d;
        // A back-translation is in the source language: Chinese for C→J and Japanese for J→C.
        const std::string third = c.direction == kChineseToJapanese ? Encode(u"猫", chinese) : Encode(u"ねこ", 932);
        // The second sentence has empty Japanese and separator, and the third has empty Chinese
        // and third-pane "x", so empty texts must survive the round trip as well.
        Fill(d, {{Encode(u"猫です。", 932), Encode(u"是猫。", chinese), "\r\n", third, ""},
                 {"", Encode(u"名前", chinese), "", "", ""},
                 {Encode(u"まだ無い。", 932), "", "\r\n", "x", ""}});
        BilingualTextRequest r;
        r.direction = c.direction;
        r.chineseScript = c.script;
        r.unicodeForm = c.form;
        r.threePanes = c.third != ThirdPaneContent::None;
        r.thirdPane = c.third;
        const FileBytes file = WriteBilingualText(d, r, SystemCodePages());

        CWXBDocData back;
        // The script passed in is the one the file was written with, so the outcome must report
        // that same script back.
        BilingualTextOutcome outcome = ReadBilingualText(file, c.script, SystemCodePages(), back);
        ASSERT_TRUE(outcome.recognised);
        EXPECT_EQ(outcome.direction, c.direction);
        EXPECT_EQ(outcome.unicodeForm, c.form);
        EXPECT_EQ(outcome.chineseScript, c.script);
        EXPECT_EQ(outcome.thirdPane, r.threePanes);
        EXPECT_EQ(outcome.substitutedCharacters, 0u);
        ASSERT_EQ(back.SentenceCount(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(back.Japanese(i), d.Japanese(i)) << i;
            EXPECT_EQ(back.Chinese(i), d.Chinese(i)) << i;
            // Without a third pane in the request nothing of it is written, so it reads back
            // empty.
            EXPECT_EQ(back.ThirdPane(i), r.threePanes ? d.ThirdPane(i) : "") << i;
        }
        // Writing the read document with the same request must reproduce the exported file
        // exactly.
        EXPECT_EQ(Text(WriteBilingualText(back, r, SystemCodePages())), Text(file));
    }
}

// Chinese that only the other script holds takes that script; anything that is not an exported
// text is left to the text reader; a header without sentences gives one empty sentence.
TEST(BilingualFileTest, UnicodeTextOfTheOtherScriptOrNoneAtAll) {
    CWXBDocData d;
    // The header names Chinese as the source and script 1 is asked for; the outcome reports script
    // 0, and the Chinese comes back encoded in 936.
    BilingualTextOutcome outcome = ReadBilingualText(
        Bytes("\xFF\xFE" + Utf16Bytes(u"原文:中国語  訳文:日本語\r\n(Translation by Velmarind パーソナル)\r\n我们。\r\n")),
        1, SystemCodePages(), d);
    ASSERT_TRUE(outcome.recognised);
    EXPECT_EQ(outcome.chineseScript, 0);
    const std::string simplified = Encode(u"我们。", 936);  // 们 is no character of the narrow literals
    EXPECT_EQ(d.Chinese(0), simplified);
    EXPECT_EQ(d.Japanese(0), "");

    // Each of these is rejected: a header line without the translation label, a header without the
    // credit line, and a full header with no byte-order mark.
    for (const std::string& other : {"\xFF\xFE" + Utf16Bytes(u"原文:日本語\r\n猫\r\n"),
                                     "\xEF\xBB\xBF" + Utf8Bytes(u"原文:日本語  訳文:中国語\r\n猫\r\n"),
                                     Utf8Bytes(u"原文:日本語  訳文:中国語\r\n(Translation by Velmarind パーソナル)\r\n")}) {
        CWXBDocData untouched;
        EXPECT_FALSE(ReadBilingualText(Bytes(other), 0, SystemCodePages(), untouched).recognised);
    }
    CWXBDocData empty;
    // A header, the credit and one empty line are still recognised, and give one empty sentence.
    ASSERT_TRUE(ReadBilingualText(Bytes("\xEF\xBB\xBF" + Utf8Bytes(u"原文:日本語  訳文:中国語\r\n(Translation by Velmarind パーソナル)\r\n\r\n")),
                                  0, SystemCodePages(), empty).recognised);
    EXPECT_EQ(empty.SentenceCount(), 1);
    EXPECT_EQ(empty.Japanese(0), "");
    // Broken UTF-8 and a lone UTF-16 byte read safely.
    CWXBDocData broken;
    // After a valid header, malformed bytes do not stop recognition, and the reader still yields
    // exactly one sentence.
    EXPECT_TRUE(ReadBilingualText(Bytes("\xEF\xBB\xBF" + Utf8Bytes(u"原文:日本語  訳文:中国語\r\n(Translation by Velmarind パーソナル)\r\n") + "\xE3\x81\r\n\xFF\xC0\x80"),
                                  0, SystemCodePages(), broken).recognised);
    EXPECT_EQ(broken.SentenceCount(), 1);
}

} // namespace
