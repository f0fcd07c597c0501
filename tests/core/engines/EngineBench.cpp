// The engines measured: sentences per second in each direction, load time and memory of the
// system dictionaries, coverage, and chrF against human translations.
//
// engine_bench [--system FOLDER] [MEASUREMENT_SET...] [--ja-text FILE] [--zh-text FILE CODEPAGE]
//              [--zh-catalogs FOLDER CODEPAGE]             the report, for each set, and the share
//              [--ja-catalogs FOLDER]                      of output lines in the target language
//                                                          over the sets, the texts and the
//                                                          Chinese or Japanese lines of the
//                                                          folder's message catalogs (none when
//                                                          it is missing)
// engine_bench [--system FOLDER] translate jc|cj [CODEPAGE]  UTF-8 lines from standard input
// engine_bench [--system FOLDER] check jc|cj [CODEPAGE]      the lines of standard input whose
//                                                          translation the checker finds foreign
// engine_bench [--system FOLDER] prose [jc|cj]               only the 99,999-sentence documents
// FOLDER defaults to SYSTEMDIC beside the program.
#include "../../bench/ProseParagraphs.h"
#include "ChrF.h"
#include "EngineText.h"
#include "MessageCatalogs.h"
#include "SegmentationBaseline.h"
#include "TargetLanguageCheck.h"
#include "TransferEngine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

using transfer::CTransferEngine;

namespace {

using Clock = std::chrono::steady_clock;

// Wall time since the given point in seconds, on the steady clock so that clock changes cannot
// make a measurement negative.
double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// One aligned pair of a measurement set; the Japanese side is the source for Japanese to Chinese
// and the reference for Chinese to Japanese, and the reverse for the Chinese side.
struct Pair {
    std::string japanese, chinese;  // UTF-8
};

// Each line needs at least two tabs: the field before the first tab is skipped, the Japanese runs
// to the second tab and the Chinese is all the rest, further tabs included. For example,
// "id\tこんにちは\t你好" gives こんにちは and 你好. Lines with fewer tabs are dropped, and a file that cannot be
// opened gives an empty set.
std::vector<Pair> ReadSet(const std::string& path) {
    std::vector<Pair> pairs;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const size_t a = line.find('\t'), b = line.find('\t', a + 1);
        if (a == std::string::npos || b == std::string::npos)
            continue;
        pairs.push_back({line.substr(a + 1, b - a - 1), line.substr(b + 1)});
    }
    return pairs;
}

// Sentences of a paragraph, cut after 。！？ as the editor's segmentation would.
std::vector<std::string> Sentences(const std::vector<std::string>& paragraphs) {
    std::vector<std::string> out;
    for (const std::string& p : paragraphs) {
        const std::u16string t = Utf16FromUtf8(p);
        size_t start = 0;
        for (size_t i = 0; i < t.size(); ++i) {
            // The work is in UTF-16 so each comparison sees a whole character; the mark stays with
            // its sentence, and the paragraph's last character also ends one, so "A。B" gives "A。"
            // and "B" while "A。" gives no empty second sentence. An empty paragraph gives nothing.
            if (t[i] == u'。' || t[i] == u'！' || t[i] == u'？' || i + 1 == t.size()) {
                out.push_back(Utf8FromUtf16(t.substr(start, i + 1 - start)));
                start = i + 1;
            }
        }
    }
    return out;
}

// Resident memory in kilobytes from the VmRSS line of the Linux process status file; stol skips
// the spaces after the colon and stops at the unit. Where the file or the line is missing the
// result is -1.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Japanese is always Shift-JIS; the Chinese side takes the given code page, GB2312 when none is
// given. The engine's result flag is not looked at, so the text returned is whatever the target
// holds after the call.
std::string Translate(CTransferEngine& engine, TransDirection direction, const std::string& utf8,
                      int32_t chineseCodePage = transfer::kGb2312) {
    const int32_t from = direction == kJapaneseToChinese ? int32_t(transfer::kShiftJis) : chineseCodePage;
    const int32_t to = direction == kJapaneseToChinese ? chineseCodePage : int32_t(transfer::kShiftJis);
    transfer::TargetText target;
    engine.Translate(TransMode{0, from, to, 1}, ToCodePage(engine.Tables(), from, utf8), target);
    return FromCodePage(engine.Tables(), to, target.bytes);
}

// "cj" selects Chinese to Japanese and any other word Japanese to Chinese; each line of standard
// input becomes one line of output. The exit code is 1 when the dictionary cannot be loaded.
int TranslateLines(const std::string& folder, const std::string& direction, int32_t codePage) {
    const TransDirection d = direction == "cj" ? kChineseToJapanese : kJapaneseToChinese;
    CTransferEngine engine(d, folder);
    if (!engine.EnsureLoaded()) {
        std::fprintf(stderr, "no system dictionary in %s\n", folder.c_str());
        return 1;
    }
    std::string line;
    while (std::getline(std::cin, line))
        std::cout << Translate(engine, d, line, codePage) << "\n";
    return 0;
}

// The lines whose translation holds something foreign, with what it is and the translation.
int CheckLines(const std::string& folder, const std::string& direction, int32_t codePage) {
    const TransDirection d = direction == "cj" ? kChineseToJapanese : kJapaneseToChinese;
    CTransferEngine engine(d, folder);
    if (!engine.EnsureLoaded()) {
        std::fprintf(stderr, "no system dictionary in %s\n", folder.c_str());
        return 1;
    }
    const transfer::CCharacterTables& tables = engine.Tables();
    const int32_t from = d == kJapaneseToChinese ? int32_t(transfer::kShiftJis) : codePage;
    const int32_t to = d == kJapaneseToChinese ? codePage : int32_t(transfer::kShiftJis);
    ForeignShare share;
    std::string line;
    while (std::getline(std::cin, line)) {
        // The source is decoded back from the bytes the engine gets, so a character the code page
        // lacked shows there as it reached the engine. The checker then excuses the same text in
        // the output: "a?" against the source "a?" is None, but against an empty source it is
        // Unencodable.
        const std::string source = ToCodePage(tables, from, line);
        transfer::TargetText target;
        engine.Translate(TransMode{0, from, to, 1}, source, target);
        const std::string sourceSeen = FromCodePage(tables, from, source);
        const ForeignText found = d == kJapaneseToChinese ? ForeignInChinese(tables, to, target.bytes, sourceSeen)
                                                          : ForeignInJapanese(tables, target.bytes, sourceSeen);
        const std::string output = FromCodePage(tables, to, target.bytes);
        share.Add(found, output);
        if (found != ForeignText::None)
            std::cout << ForeignTextName(found) << "\t" << line << "\t" << output << "\n";
    }
    // Printed after all input, whether or not any line was foreign.
    std::cout << share.foreign << " of " << share.lines << " lines (" << share.Percent() << " %)\n";
    return 0;
}

// The yardsticks: kanji converted, kana dropped (JC); characters converted to kanji (CJ).
std::string Yardstick(CTransferEngine& engine, TransDirection direction, const std::string& utf8) {
    const transfer::CCharacterTables& t = engine.Tables();
    std::u16string out;
    for (char16_t c : Utf16FromUtf8(utf8)) {
        // Japanese to Chinese keeps kanji mapped to simplified forms, drops hiragana and katakana
        // and keeps everything else, such as punctuation and Latin letters. Chinese to Japanese
        // maps only kanji and keeps the rest. Either way no dictionary or grammar is used, which
        // gives a floor for the chrF of real translations.
        if (direction == kJapaneseToChinese) {
            if (transfer::IsKanji(c))
                out.push_back(t.Map(transfer::CharMap::JapaneseToSimplified, c));
            else if (!transfer::IsHiragana(c) && !transfer::IsKatakana(c))
                out.push_back(c);
        } else {
            out.push_back(transfer::IsKanji(c) ? t.Map(transfer::CharMap::SimplifiedToJapanese, c) : c);
        }
    }
    return Utf8FromUtf16(out);
}

void Report(const std::string& folder, const std::string& setPath) {
    const std::vector<Pair> set = ReadSet(setPath);
    std::printf("Measurement set: %s, %zu paragraph pairs\n\n", setPath.c_str(), set.size());
    const long before = ResidentKilobytes();
    for (TransDirection d : {kJapaneseToChinese, kChineseToJapanese}) {
        const char* name = d == kJapaneseToChinese ? "Japanese to Chinese" : "Chinese to Japanese";
        // Resident memory is read right before the engine is built and right after it loads, so
        // the difference, shown in megabytes after dividing by 1024, covers the dictionary load.
        const long rssBefore = ResidentKilobytes();
        const Clock::time_point loadStart = Clock::now();
        CTransferEngine engine(d, folder);
        if (!engine.EnsureLoaded()) {
            std::printf("%s: no system dictionary in %s\n", name, folder.c_str());
            continue;
        }
        const double load = Seconds(loadStart);
        const long rssAfter = ResidentKilobytes();
        std::vector<std::string> sources, references;
        for (const Pair& p : set) {
            sources.push_back(d == kJapaneseToChinese ? p.japanese : p.chinese);
            references.push_back(d == kJapaneseToChinese ? p.chinese : p.japanese);
        }
        // Only the speed run uses sentences; chrF and coverage below take whole paragraphs, since
        // the references are aligned by paragraph.
        const std::vector<std::string> sentences = Sentences(sources);
        // Speed: the sentences over and over, each call a fresh translation.
        size_t translated = 0;
        const Clock::time_point runStart = Clock::now();
        std::vector<std::string> encoded;
        const int32_t from = d == kJapaneseToChinese ? int32_t(transfer::kShiftJis) : int32_t(transfer::kGb2312);
        for (const std::string& s : sentences)
            encoded.push_back(ToCodePage(engine.Tables(), from, s));
        // Whole passes over the sentences repeat until two seconds have passed. The clock is
        // checked only between passes, so the run can go over by one pass, and the rate divides by
        // the time that actually elapsed. With no sentences the loop still waits two seconds and
        // the rate is zero.
        while (Seconds(runStart) < 2.0) {
            for (const std::string& s : encoded) {
                transfer::TargetText target;
                engine.Translate(TransMode{0, from, d == kJapaneseToChinese ? 936 : 932, 1}, s, target);
                ++translated;
            }
        }
        const double rate = double(translated) / Seconds(runStart);
        CChrF score, yardstick;
        transfer::Coverage coverage;
        // Each paragraph adds to three measures: chrF of the translation, chrF of the yardstick
        // against the same reference, and the coverage counts.
        for (size_t i = 0; i < sources.size(); ++i) {
            score.Add(Utf16FromUtf8(Translate(engine, d, sources[i])), Utf16FromUtf8(references[i]));
            yardstick.Add(Utf16FromUtf8(Yardstick(engine, d, sources[i])), Utf16FromUtf8(references[i]));
            coverage += engine.Measure(TransMode{0, from, 0, 0}, ToCodePage(engine.Tables(), from, sources[i]));
        }
        std::printf("%s\n", name);
        std::printf("  system dictionary: %zu words, %.1f MB in files, loaded in %.0f ms, "
                    "%.1f MB in memory (resident +%.1f MB)\n",
                    engine.System().Words().EntryCount(), engine.System().FileBytes() / 1e6,
                    load * 1000, engine.System().Words().MemoryBytes() / 1e6,
                    (rssAfter - rssBefore) / 1024.0);
        // The time for 99,999 sentences is that count divided by the rate; for example, 5,000
        // sentences per second gives 20.0 s, and with a 200 ms load that is 100 times the load.
        std::printf("  speed: %.0f sentences per second (%zu sentences of the set); "
                    "99,999 sentences take %.1f s, %.0f times the load\n",
                    rate, sentences.size(), 99999 / rate, (99999 / rate) / load);
        // The four categories are summed so each percentage is a share of every counted character.
        const double counted = double(coverage.dictionary + coverage.grammar + coverage.converted +
                                      coverage.carried);
        std::printf("  coverage: %.1f %% by dictionary words, %.1f %% by the grammar table, "
                    "%.1f %% converted character by character, %.1f %% carried over "
                    "(of %.0f characters)\n",
                    100 * coverage.dictionary / counted, 100 * coverage.grammar / counted,
                    100 * coverage.converted / counted, 100 * coverage.carried / counted, counted);
        std::printf("  chrF: %.1f (yardstick %s: %.1f)\n\n", score.Score(),
                    d == kJapaneseToChinese ? "kanji converted, kana dropped" : "characters converted",
                    yardstick.Score());
    }
    (void)before;
}

// A document of ordinary prose at the editor's limit of 99,999 sentences (the editor's load
// benchmark's texts): loading and segmenting it as the editor does, against translating every
// sentence.
void ProseReport(const std::string& folder, const std::string& only = std::string()) {
    // The text is made of whole copies of the prose paragraph, added while the next copy still
    // fits, so it never goes over 10 MiB; a paragraph larger than that leaves the text empty.
    const size_t kTextBytes = 10 * 1024 * 1024;
    const std::u16string& japanese = kJapaneseProse;
    const std::u16string& chinese = kChineseProse;
    std::printf("Documents of 99,999 sentences of prose\n");
    for (TransDirection d : {kJapaneseToChinese, kChineseToJapanese}) {
        const bool ja = d == kJapaneseToChinese;
        if ((only == "jc" && !ja) || (only == "cj" && ja))
            continue;
        const std::string paragraph = EncodeForSegmentation(ja ? japanese : chinese, ja);
        std::string text;
        while (text.size() + paragraph.size() <= kTextBytes)
            text += paragraph;
        const EditorLoad editorLoad = LoadLikeTheEditor(ja ? japanese : chinese, kTextBytes, ja);
        // The best of three runs of each, as the machine may be busy with other work.
        SegmentedText segmented = SegmentLikeTheEditor(text, ja);
        // Two more runs after the first give the best of three; the sentences are those of the
        // first run and only its time is replaced.
        for (int k = 0; k < 2; ++k)
            segmented.seconds = std::min(segmented.seconds, SegmentLikeTheEditor(text, ja).seconds);
        const Clock::time_point loadStart = Clock::now();
        CTransferEngine engine(d, folder);
        if (!engine.EnsureLoaded()) {
            std::printf("no system dictionary in %s\n", folder.c_str());
            // This returns instead of skipping one direction, so a failure for Japanese to Chinese
            // also leaves out Chinese to Japanese.
            return;
        }
        const double load = Seconds(loadStart);
        const int32_t from = ja ? int32_t(transfer::kShiftJis) : int32_t(transfer::kGb2312);
        const TransMode mode{0, from, ja ? 936 : 932, 1};
        transfer::TargetText target;
        // Starting far above any real time lets the first run's time win the first minimum.
        double run = 1e9;
        for (int k = 0; k < 3; ++k) {
            const Clock::time_point runStart = Clock::now();
            for (const std::string& s : segmented.sentences)
                engine.Translate(mode, s, target);
            run = std::min(run, Seconds(runStart));
        }
        // The ratio is taken to the warm load: the first one also builds the program's code-page
        // tables, which the editor has built long before a document is opened.
        std::printf("  %s: %zu sentences (%.1f MB) loaded by the editor in %.0f ms (%s, best of three; "
                    "%.0f ms the first time), segmented in %.0f ms; dictionary loaded in %.0f ms; "
                    "translated in %.0f ms, %.1f times the editor's load, %.1f times the segmentation, "
                    "%.1f times the dictionary load\n",
                    ja ? "Japanese to Chinese" : "Chinese to Japanese", segmented.sentences.size(),
                    text.size() / 1048576.0, editorLoad.warm * 1000, ja ? "Shift-JIS" : "UTF-8",
                    editorLoad.first * 1000, segmented.seconds * 1000, load * 1000, run * 1000,
                    run / editorLoad.warm, run / segmented.seconds, run / load);
    }
    // A blank line separates this report from the next.
    std::printf("\n");
}

// A text to translate line by line: its lines in UTF-8 and the code page of its source.
struct CheckedText {
    // Shown in the report's first column; texts from one measurement set share a name and differ
    // by direction.
    std::string name;
    // Chooses the engine that translates the lines.
    TransDirection direction;
    // The code page the lines are encoded to before they are translated; for Chinese, Big5 lines
    // are only given as Big5.
    int32_t sourceCodePage;
    // UTF-8, without line ends or blank lines.
    std::vector<std::string> lines;
};

// A trailing carriage return is dropped, so CRLF files give the same lines as LF files;
// "a\r\n\r\nb" gives "a" and "b".
std::vector<std::string> NonEmptyLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

// The whole file as raw bytes, decoded by the caller; a file that cannot be opened gives an empty
// string.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// When there is no slash, find_last_of gives npos and npos + 1 wraps to 0, so the whole path is
// returned; "sets/udhr.tsv" gives "udhr.tsv".
std::string BaseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Every line of every text through its engine: Chinese output in GB2312 and in Big5, Japanese
// output from simplified and traditional sources, and the share of lines that hold something
// of the other language.
void TargetLanguageReport(const std::string& folder, const std::vector<CheckedText>& texts) {
    std::printf("Output in the target language (lines holding kana or characters outside GB2312 or "
                "Big5; Chinese-only words or forms in Japanese)\n");
    // Both engines must load or nothing is reported; the character tables of the
    // Japanese-to-Chinese engine serve every conversion, including those for the other engine.
    CTransferEngine jc(kJapaneseToChinese, folder), cj(kChineseToJapanese, folder);
    if (!jc.EnsureLoaded() || !cj.EnsureLoaded()) {
        std::printf("  no system dictionary in %s\n\n", folder.c_str());
        return;
    }
    const transfer::CCharacterTables& tables = jc.Tables();
    ForeignShare jcTotal, cjTotal;
    // The example, the kind of foreign text and the output line that the share keeps, is printed
    // only when at least one line was foreign.
    auto print = [](const std::string& name, const char* what, const ForeignShare& share) {
        std::printf("  %-28s %-24s %5.1f %% of %zu lines", name.c_str(), what, share.Percent(), share.lines);
        if (share.foreign)
            std::printf("  (%s: %s)", ForeignTextName(share.exampleKind), share.example.c_str());
        std::printf("\n");
    };
    for (const CheckedText& text : texts) {
        if (text.direction == kJapaneseToChinese) {
            // Each Japanese line is translated once for GB2312 and once for Big5, so the total
            // counts every line twice.
            for (int32_t page : {int32_t(transfer::kGb2312), int32_t(transfer::kBig5)}) {
                ForeignShare share;
                for (const std::string& line : text.lines) {
                    transfer::TargetText target;
                    jc.Translate(TransMode{0, transfer::kShiftJis, page, 1},
                                 ToCodePage(tables, transfer::kShiftJis, line), target);
                    const ForeignText found = ForeignInChinese(tables, page, target.bytes, line);
                    share.Add(found, FromCodePage(tables, page, target.bytes));
                    jcTotal.Add(found, FromCodePage(tables, page, target.bytes));
                }
                print(text.name, page == transfer::kBig5 ? "Japanese to traditional" : "Japanese to simplified",
                      share);
            }
        } else {
            ForeignShare share;
            for (const std::string& line : text.lines) {
                // A simplified source is also given as traditional, as the other script's users would.
                for (int32_t page : {int32_t(transfer::kGb2312), int32_t(transfer::kBig5)}) {
                    // A Big5 source is given only as Big5; any other source is given both in
                    // GB2312 and in Big5.
                    if (page != text.sourceCodePage && text.sourceCodePage == transfer::kBig5)
                        continue;
                    std::string source = ToCodePage(tables, page, line);
                    // For a source that is not Big5, the Big5 pass first maps the line from
                    // simplified to traditional characters and encodes the result.
                    if (page == transfer::kBig5 && text.sourceCodePage != transfer::kBig5)
                        source = ToCodePage(tables, page,
                                            Utf8FromUtf16(tables.Map(transfer::CharMap::SimplifiedToTraditional,
                                                                     Utf16FromUtf8(line))));
                    transfer::TargetText target;
                    cj.Translate(TransMode{0, page, transfer::kShiftJis, 1}, source, target);
                    // What the code page lacked reached the engine as "?" already.
                    const ForeignText found =
                        ForeignInJapanese(tables, target.bytes, FromCodePage(tables, page, source));
                    share.Add(found, FromCodePage(tables, transfer::kShiftJis, target.bytes));
                    cjTotal.Add(found, FromCodePage(tables, transfer::kShiftJis, target.bytes));
                }
            }
            print(text.name, "Chinese to Japanese", share);
        }
    }
    // Totals over every text of each direction, with the first foreign line any of them held as
    // the example.
    print("all texts", "Japanese to Chinese", jcTotal);
    print("all texts", "Chinese to Japanese", cjTotal);
    std::printf("\n");
}

// The catalogs' lines that hold Japanese (kana or kanji), each once; none where the folder is missing.
std::vector<std::string> JapaneseCatalogLines(const transfer::CCharacterTables& tables, const std::string& folder) {
    // Catalog bytes are decoded as Shift-JIS; a line is kept when any character is kanji, hiragana
    // or katakana. The set keeps only the first copy of a repeated line, since insert reports
    // false for a duplicate.
    std::vector<std::string> lines;
    std::unordered_set<std::string> seen;
    const auto fromShiftJis = [&](const std::string& bytes) { return FromCodePage(tables, transfer::kShiftJis, bytes); };
    for (std::string& line : CatalogTranslationLines(folder, fromShiftJis)) {
        const std::u16string text = Utf16FromUtf8(line);
        const bool japanese = std::any_of(text.begin(), text.end(), [](char16_t c) {
            return transfer::IsKanji(c) || transfer::IsHiragana(c) || transfer::IsKatakana(c);
        });
        if (japanese && seen.insert(line).second)
            lines.push_back(std::move(line));
    }
    return lines;
}

// The sets' sources in both directions, the prose documents' paragraphs and the texts named.
std::vector<CheckedText> TextsToCheck(const std::vector<std::string>& sets,
                                      const std::vector<std::pair<std::string, int32_t>>& files,
                                      const std::vector<std::pair<std::string, int32_t>>& catalogs,
                                      const transfer::CCharacterTables& tables) {
    // Each set gives two texts of the same name: its Japanese lines as Shift-JIS and its Chinese
    // lines as GB2312.
    std::vector<CheckedText> texts;
    for (const std::string& path : sets) {
        CheckedText ja{BaseName(path), kJapaneseToChinese, transfer::kShiftJis, {}};
        CheckedText zh{BaseName(path), kChineseToJapanese, transfer::kGb2312, {}};
        for (const Pair& p : ReadSet(path)) {
            ja.lines.push_back(p.japanese);
            zh.lines.push_back(p.chinese);
        }
        texts.push_back(std::move(ja));
        texts.push_back(std::move(zh));
    }
    texts.push_back({"prose paragraphs", kJapaneseToChinese, transfer::kShiftJis,
                     NonEmptyLines(Utf8FromUtf16(kJapaneseProse))});
    texts.push_back({"prose paragraphs", kChineseToJapanese, transfer::kGb2312,
                     NonEmptyLines(Utf8FromUtf16(kChineseProse))});
    // A file in Shift-JIS is taken as Japanese; a file in any other code page is taken as Chinese
    // in that page.
    for (const auto& [path, page] : files) {
        const TransDirection d = page == transfer::kShiftJis ? kJapaneseToChinese : kChineseToJapanese;
        texts.push_back({BaseName(path), d, page, NonEmptyLines(FromCodePage(tables, page, FileBytes(path)))});
    }
    for (const auto& [folder, page] : catalogs) {
        // Catalog folders with no matching lines add nothing, so a missing folder leaves no empty
        // entry in the report.
        if (page == transfer::kShiftJis) {
            std::vector<std::string> lines = JapaneseCatalogLines(tables, folder);
            if (!lines.empty())
                texts.push_back({"catalogs (Japanese)", kJapaneseToChinese, page, std::move(lines)});
            continue;
        }
        std::vector<std::string> lines = CatalogLines(folder);
        if (!lines.empty())
            texts.push_back({page == transfer::kBig5 ? "catalogs (traditional)" : "catalogs (simplified)",
                             kChineseToJapanese, page, std::move(lines)});
    }
    return texts;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string folder = SystemDicFolder(argv[0]);
    // The folder option is only recognised as the first two arguments.
    if (args.size() >= 2 && args[0] == "--system") {
        folder = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    // A code page that is not a number reads as 0 through atoi.
    if (args.size() >= 2 && args[0] == "translate")
        return TranslateLines(folder, args[1], args.size() >= 3 ? std::atoi(args[2].c_str()) : transfer::kGb2312);
    if (args.size() >= 2 && args[0] == "check")
        return CheckLines(folder, args[1], args.size() >= 3 ? std::atoi(args[2].c_str()) : transfer::kGb2312);
    if (!args.empty() && args[0] == "prose") {
        ProseReport(folder, args.size() >= 2 ? args[1] : std::string());
        return 0;
    }
    std::vector<std::string> sets;
    std::vector<std::pair<std::string, int32_t>> files, catalogs;
    // An option missing its values falls to the last branch and is taken as a set path, as are its
    // values; "--zh-text a.txt" with no code page gives two sets, "--zh-text" and "a.txt".
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--ja-text" && i + 1 < args.size())
            files.emplace_back(args[++i], transfer::kShiftJis);
        else if (args[i] == "--zh-text" && i + 2 < args.size())
            files.emplace_back(args[i + 1], std::atoi(args[i + 2].c_str())), i += 2;
        else if (args[i] == "--zh-catalogs" && i + 2 < args.size())
            catalogs.emplace_back(args[i + 1], std::atoi(args[i + 2].c_str())), i += 2;
        else if (args[i] == "--ja-catalogs" && i + 1 < args.size())
            catalogs.emplace_back(args[++i], transfer::kShiftJis);
        else
            sets.push_back(args[i]);
    }
    if (sets.empty())
        sets.push_back("udhr-ja-zh.tsv");
    // The prose report runs first, then the target-language check, then one report for each set.
    ProseReport(folder);
    // This engine is loaded only for its character tables, which decode the named files and
    // catalogs.
    CTransferEngine tablesOnly(kJapaneseToChinese, folder);
    if (tablesOnly.EnsureLoaded())
        TargetLanguageReport(folder, TextsToCheck(sets, files, catalogs, tablesOnly.Tables()));
    for (const std::string& set : sets)
        Report(folder, set);
    return 0;
}
