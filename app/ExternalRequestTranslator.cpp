// Another program's text translated in one piece into the result work file.
#include "ExternalRequestTranslator.h"

#include "EngineAlertBox.h"
#include "EngineExchange.h"
#include "JAZHXL.h"
#include "ResourceText.h"
#include "ServiceTexts.h"
#include "TranslationRun.h"
#include "WaitingMessages.h"
#include "ZHJAXL.h"
#include "resource.h"

#include <cstdio>
#include <memory>
#include <new>

namespace {

// The Hanvell form of simplified Chinese: what other programs have always been given.
constexpr int32_t kExternalChineseTarget = 10932;

// Lets the unique_ptr close the result file on every early return.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

// A start opens the result file, reads the Chinese code marker, asks the engine for one
// translation of the whole text and writes the contents. A failed open, out of memory, a short
// write or a failed close all give kFailed.
int CExternalRequestTranslator::Translate(Step step, const std::string& request, const std::string& resultPath,
                                          const Context& context) {
    // Nothing stays open between two calls, so resume and abort find nothing to finish.
    if (step == kResume)
        return kDone;
    if (step == kAbort)
        return kFailed;

    // Only Chinese-to-Japanese takes a kind from the hook code, and the request's code marker can
    // still replace it.
    int kind = m_direction == kChineseToJapanese ? KindOfHookCode(context.hookCode) : 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(resultPath.c_str(), "wb"));
    if (!file) {
        ::MessageBeep(MB_ICONWARNING);
        ShowMessageBox(context.owner, L"出力ファイル" + LoadResourceString(IDS_CANNOT_OPEN),
                       MB_OK | MB_ICONWARNING);
        return kFailed;
    }
    size_t start = 0;
    if (m_direction == kChineseToJapanese) {
        // The marker gives both the source kind and the offset where the text begins, so the
        // marker itself never reaches the engine.
        ChineseRequestSource source = ReadChineseCodeMarker(request, kind);
        kind = source.kind;
        start = source.textStart;
    }
    std::string translation;
    try {
        // Leading blanks of every line but the first never reach the engine.
        translation = EngineTranslation(EngineSourceText(std::string_view(request).substr(start)), kind, context);
    } catch (const std::bad_alloc&) {
        // The file is closed before the message box. After the message, the owner window, if there
        // is one, is destroyed.
        file.reset();
        ::MessageBeep(MB_ICONHAND);
        ShowMessageBox(context.owner, IDS_OUT_OF_MEMORY, MB_OK | MB_ICONHAND);
        if (context.owner)
            ::DestroyWindow(context.owner);
        return kFailed;
    }
    const std::string contents = ResultFileContents(m_direction, translation);
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size();
    // release() hands the file to fclose so that a close error is seen. A short write also fails,
    // even when the close succeeds.
    if (std::fclose(file.release()) != 0 || !written)
        return kFailed;
    // A waiting message turns success into kDoneInputWaiting.
    return MessageWaiting() ? kDoneInputWaiting : kDone;
}

// Japanese-to-Chinese uses mode 2 for a kanji run and 1 otherwise, with code page 932 into the
// fixed Chinese target. Chinese-to-Japanese either converts kanzi or translates from the marker's
// code page into 932.
std::string CExternalRequestTranslator::EngineTranslation(const std::string& text, int sourceKind,
                                                          const Context& context) const {
    CEngineAlertBox alerts(context.owner);
    if (m_direction == kJapaneseToChinese) {
        CEngineExchange engine(kJapaneseToChinese, JC_Transfer, Japanese_Chinese_Kanzi_Process, alerts);
        TransMode mode = {context.kanjiRun ? 2 : 1, 932, kExternalChineseTarget, 0};
        return engine.Translate(mode, text.c_str()).text;
    }
    CEngineExchange engine(kChineseToJapanese, CJ_Transfer, Chinese_Japanese_Kanzi_Process, alerts);
    if (context.kanjiRun)
        return engine.ConvertKanzi(text.c_str(), context.chineseScript == 1 ? 950 : 936).text;
    TransMode mode = {1, ChineseSourceCodePage(sourceKind), 932, 0};
    return engine.Translate(mode, text.c_str()).text;
}
