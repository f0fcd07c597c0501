// Plain-text files read into the document and written from it.
#include "HanvellText.h"
#include "TableFiles.h"
#include "TextCodes.h"
#include "TextFileReader.h"
#include "TextFileWriter.h"

#include "../text/TextTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Builds the sentence-splitting settings used for both languages; Request below passes
// spaceCutFlag 0 for the Japanese settings and 2 for the Chinese ones, and every other field is
// the same.
SegmentationValues Values(int spaceCutFlag) {
    SegmentationValues v;
    v.periodOnly = v.questionMark = v.exclamationMark = 1;
    v.lineFlag = 2;
    v.lineLength = 36;
    v.spaceCutFlag = spaceCutFlag;
    v.spaceCutLength = 1;
    return v;
}

// An inputIndex of 0 leaves the code to detection, as WriteCase's comment says; the tests below
// force a code with other indexes, such as 2 for GB2312 and 4 for Hanvell.
TextReadRequest Request(TransDirection direction, int inputIndex = 0) {
    TextReadRequest r;
    r.direction = direction;
    r.inputIndex = inputIndex;
    r.japaneseValues = Values(0);
    r.chineseValues = Values(2);
    return r;
}

FileBytes Bytes(const std::string& s) { return FileBytes(s.begin(), s.end()); }

// Each text holds two sentences ending in the ideographic full stop, so every read below expects a
// count of 2.
const std::u16string kJapanese = u"吾輩は猫である。名前はまだ無い。";
const std::u16string kSimplified = u"我们今天去公园散步。天气很好。";
const std::u16string kTraditional = u"我們今天去公園散步。天氣很好。";
// First sentences; outside the test macros, whose own text must be Shift-JIS.
const std::u16string kFirstSimplified = u"我们今天去公园散步。";
const std::u16string kFirstTraditional = u"我們今天去公園散步。";

// Each test gets a new fixture, so document starts as a new store, and Read fills it with the
// system code pages and the generated tables.
class TextFileTest : public testing::Test {
protected:
    TextReadOutcome Read(const std::string& bytes, const TextReadRequest& request) {
        return ReadTextFile(Bytes(bytes), request, SystemCodePages(), GeneratedTables(), document);
    }
    // Decodes the stored bytes of sentence i with the given code page, so expectations can be
    // written as UTF-16 literals.
    std::u16string Sentence(int i, int language, unsigned codePage) {
        return Decode(std::string(document.Text(i, language)), codePage);
    }
    CWXBDocData document;
};

// Shift-JIS bytes (code page 932) read in the Japanese-to-Chinese direction match that direction,
// so the read keeps the direction and marks the document as loaded from Japanese text.
TEST_F(TextFileTest, JapaneseTextStaysInTheJapaneseDirection) {
    TextReadOutcome r = Read(Encode(kJapanese, 932), Request(kJapaneseToChinese));
    EXPECT_EQ(r.textCode, kTextJapanese);
    EXPECT_FALSE(r.directionSwitched);
    ASSERT_EQ(document.SentenceCount(), 2);
    EXPECT_EQ(Sentence(1, kLangJapanese, 932), u"名前はまだ無い。");
    EXPECT_EQ(document.LastLoadForm(), kFileJapaneseText);
    EXPECT_TRUE(document.FromText());
}

// GB2312 bytes (code page 936) read under a Japanese-to-Chinese request are detected as simplified
// Chinese. The direction then flips, the text goes to the Chinese column and the Japanese column
// is left empty.
TEST_F(TextFileTest, ChineseTextSwitchesTheDirection) {
    TextReadOutcome r = Read(Encode(kSimplified, 936), Request(kJapaneseToChinese));
    EXPECT_EQ(r.textCode, kTextSimplified);
    EXPECT_TRUE(r.directionSwitched);
    EXPECT_EQ(r.direction, kChineseToJapanese);
    EXPECT_FALSE(r.scriptChangeNeeded);
    ASSERT_EQ(document.SentenceCount(), 2);
    EXPECT_EQ(Sentence(0, kLangChinese, 936), kFirstSimplified);
    EXPECT_EQ(document.Japanese(0), "");
}

// With detection off nothing is switched, and the text still lands in the Chinese column because
// the request already reads Chinese to Japanese.
TEST_F(TextFileTest, WithoutAutoFileCheckTheDirectionStays) {
    TextReadRequest request = Request(kChineseToJapanese);
    request.autoFileCheck = false;
    TextReadOutcome r = Read(Encode(kSimplified, 936), request);
    EXPECT_FALSE(r.directionSwitched);
    EXPECT_EQ(Sentence(0, kLangChinese, 936), kFirstSimplified);
}

// Big5 bytes (code page 950) are reported as traditional and flag a script change, while the
// sentence is stored in its Big5 bytes as read.
TEST_F(TextFileTest, Big5TextInSimplifiedModeAsksForTheScriptChange) {
    TextReadOutcome r = Read(Encode(kTraditional, 950), Request(kChineseToJapanese));
    EXPECT_EQ(r.textCode, kTextTraditional);
    EXPECT_TRUE(r.scriptChangeNeeded);
    EXPECT_EQ(Sentence(0, kLangChinese, 950), kFirstTraditional);
}

// The three UTF-8 signature bytes set unicodeForm 2 and add kTextUtf8 to the Japanese code. The
// stored sentence decodes with 932, so it is kept as Shift-JIS.
TEST_F(TextFileTest, SignatureDecidesTheUnicodeForm) {
    TextReadOutcome r = Read("\xEF\xBB\xBF" + EncodeUtf8(kJapanese), Request(kJapaneseToChinese));
    EXPECT_EQ(r.unicodeForm, 2);
    EXPECT_EQ(r.textCode, kTextJapanese | kTextUtf8);
    EXPECT_EQ(Sentence(0, kLangJapanese, 932), u"吾輩は猫である。");
}

TEST_F(TextFileTest, ForcedCodeIsReadWithoutDetection) {
    // Shift-JIS bytes forced as GB2312 are read as Chinese, whatever they look like.
    TextReadOutcome r = Read(Encode(kJapanese, 932), Request(kJapaneseToChinese, 2));
    EXPECT_EQ(r.textCode, kTextSimplified);
    EXPECT_EQ(r.direction, kChineseToJapanese);
}

// The reader turns Hanvell back into GB2312: the two stored Chinese sentences joined equal the
// original GB2312 bytes.
TEST_F(TextFileTest, HanvellIsReadAsGb2312) {
    std::string gb = Encode(kSimplified, 936);
    std::string hanvell = GbTextToSimplifiedHanvell(gb);
    TextReadOutcome r = Read(hanvell, Request(kChineseToJapanese, 4));
    EXPECT_EQ(r.textCode, kTextSimplified | kTextHanvell);
    EXPECT_EQ(std::string(document.Chinese(0)) + std::string(document.Chinese(1)), gb);
}

// A zero byte in the middle is one more byte of the text: everything after it is read too.
TEST_F(TextFileTest, HanvellReadingGoesOnPastAZeroByte) {
    const std::string gb = Encode(kSimplified, 936);
    const std::string hanvell = GbTextToSimplifiedHanvell(gb);
    // The same document is read twice. The count of 4 on the second pass therefore needs the read
    // to replace the first pass's sentences rather than add to them.
    for (int index : {4, 5}) {
        Read(hanvell + std::string(1, '\0') + hanvell, Request(kChineseToJapanese, index));
        std::string all;
        for (int i = 0; i < document.SentenceCount(); ++i)
            all += std::string(document.Separator(i)) + std::string(document.Chinese(i));
        // Two sentences come from each copy, so a count of 4 shows the copy after the zero byte
        // was read.
        EXPECT_EQ(document.SentenceCount(), 4) << index;
        EXPECT_GT(all.size(), 2 * gb.size()) << index;
    }
}

// The std::string length of 15 is needed because the data begins with a zero byte, which would
// otherwise end the string at once.
TEST_F(TextFileTest, BilingualFileLeavesTheDocumentAlone) {
    document.SetJapanese(0, "kept");
    TextReadOutcome r = Read(std::string("\0Velmarind/JC #", 15), Request(kJapaneseToChinese));
    // Bytes that open like a bilingual file stop the text reader with BilingualFile before the
    // store is touched, so the text set beforehand survives.
    EXPECT_EQ(r.end, SegmentationEnd::BilingualFile);
    EXPECT_EQ(document.Japanese(0), "kept");
}

struct WriteCase {
    const char* name;
    int language;
    int unicodeForm;
    int saveCode;
    // The value readIndex has to match how the file was written, as with the Hanvell case below.
    int readIndex;  // the forced code that reads the file back, 0 for detection
};

class TextWriteTest : public TextFileTest, public testing::WithParamInterface<WriteCase> {};

// Round trip: two copies joined by a blank line give four sentences. These are written in one
// language and form, then read into a new document with the same unicodeForm and forced code, and
// each text and separator must match.
TEST_P(TextWriteTest, WrittenFileReadsBackTheSameSentences) {
    const WriteCase& c = GetParam();
    bool chinese = c.language == kLangChinese;
    TransDirection direction = chinese ? kChineseToJapanese : kJapaneseToChinese;
    std::string text = chinese ? Encode(kSimplified, 936) : Encode(kJapanese, 932);
    Read(text + "\r\n\r\n" + text, Request(direction));
    ASSERT_EQ(document.SentenceCount(), 4);

    TextWriteRequest w;
    w.language = c.language;
    w.unicodeForm = c.unicodeForm;
    w.chineseSaveCode = c.saveCode;
    // Separators are written in the code page of the language read, 936 for Chinese and 932 for
    // Japanese.
    w.separatorCodePage = chinese ? 936 : 932;
    FileBytes file = WriteTextFile(document, w, SystemCodePages(), GeneratedTables());

    CWXBDocData reread;
    TextReadRequest request = Request(direction, c.readIndex);
    request.unicodeForm = c.unicodeForm;
    ReadTextFile(file, request, SystemCodePages(), GeneratedTables(), reread);
    ASSERT_EQ(reread.SentenceCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(reread.Text(i, c.language), document.Text(i, c.language)) << i;
        EXPECT_EQ(reread.Separator(i), document.Separator(i)) << i;
    }
}

// Each case's name becomes its test name. SimplifiedHanvell (saveCode 1) is read back with index
// 4, since the tests above force that index for Hanvell.
INSTANTIATE_TEST_SUITE_P(Forms, TextWriteTest,
                         testing::Values(WriteCase{"ShiftJis", kLangJapanese, 0, 0, 0},
                                         WriteCase{"JapaneseUtf16", kLangJapanese, 1, 0, 0},
                                         WriteCase{"JapaneseUtf8", kLangJapanese, 2, 0, 0},
                                         WriteCase{"Gb2312", kLangChinese, 0, 0, 0},
                                         WriteCase{"SimplifiedHanvell", kLangChinese, 0, 1, 4},
                                         WriteCase{"ChineseUtf8", kLangChinese, 2, 0, 0}),
                         [](const testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

// The new store's first sentence has an empty separator, and the inserted one's "\r\n" is replaced
// by "". With unicodeForm 1 the writer emits the FF FE signature and then 'a' and 'b' as
// little-endian UTF-16 units, with nothing written for the empty strings.
TEST_F(TextFileTest, WriterSkipsEmptyStringsAndSignsUnicode) {
    document.SetJapanese(0, "a");
    document.InsertSentence(1);
    document.SetSeparator(1, "");
    document.SetJapanese(1, "b");
    TextWriteRequest w;
    w.unicodeForm = 1;
    FileBytes file = WriteTextFile(document, w, SystemCodePages(), GeneratedTables());
    EXPECT_EQ(file, FileBytes({0xFF, 0xFE, 'a', 0, 'b', 0}));
}

// In the Japanese-to-Chinese direction the lines go to the Chinese column. Each sentence's
// separator is the line ending that follows it: "\r\n" after "one", and none for the empty fourth
// sentence after the final "\n".
TEST(LinePerSentenceTest, ThreeLinesEndingInLineFeedGiveFourSentencesOnTheTranslationSide) {
    CWXBDocData document;
    std::string text = "one\r\ntwo\nthree\n";
    LineFileOutcome r = ReadLinePerSentenceFile(Bytes(text), kJapaneseToChinese, true, document);
    ASSERT_EQ(document.SentenceCount(), 4);
    EXPECT_EQ(document.Chinese(0), "one");
    EXPECT_EQ(document.Chinese(2), "three");
    EXPECT_EQ(document.Chinese(3), "");
    EXPECT_EQ(document.Japanese(0), "");
    EXPECT_EQ(document.Separator(0), "\r\n");
    EXPECT_EQ(document.Separator(3), "");
    EXPECT_FALSE(r.switchToJapaneseSource);
    EXPECT_FALSE(document.FromText());
}

// The 511 'a' bytes are followed by two bytes that form one character. The cut falls before that
// character, so it starts the second sentence with "z".
TEST(LinePerSentenceTest, LongLinesGoOnWithoutSplittingACharacter) {
    CWXBDocData document;
    std::string line = std::string(511, 'a') + "\x82\xA0" + "z";
    LineFileOutcome r = ReadLinePerSentenceFile(Bytes(line), kChineseToJapanese, true, document);
    ASSERT_EQ(document.SentenceCount(), 2);
    EXPECT_EQ(document.Japanese(0), std::string(511, 'a'));
    EXPECT_EQ(document.Japanese(1), "\x82\xA0z");
    EXPECT_TRUE(r.switchToJapaneseSource);
}

// Only a name whose last extension is .jpn, in any letter case, counts. A name of just "JPN", with
// no dot, does not.
TEST(LinePerSentenceTest, NamesEndingInJpnInAnyCase) {
    EXPECT_TRUE(IsLinePerSentenceName(L"C:\\work\\lines.jPn"));
    EXPECT_FALSE(IsLinePerSentenceName(L"C:\\work\\lines.jpn.txt"));
    EXPECT_FALSE(IsLinePerSentenceName(L"JPN"));
}

} // namespace
