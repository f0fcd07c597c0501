// Another program's text translated in one piece by the engine of one direction, without
// sentences and without the view; the translation goes into the result work file.
#pragma once

#include "SegmentationValues.h"

#include <windows.h>

#include <string>

class CExternalRequestTranslator {
public:
    enum Step { kStart = 0, kResume = 1, kAbort = 2 };
    enum Result { kFailed = 0, kDone = 1, kDoneInputWaiting = 2 };

    // What a start needs of the editor: the main window, the kanji conversion run, the Chinese
    // script (0 simplified, 1 traditional) and the hook-code setting.
    struct Context {
        HWND owner = nullptr;
        bool kanjiRun = false;
        int chineseScript = 0;
        int hookCode = 0;
    };

    explicit CExternalRequestTranslator(TransDirection direction) : m_direction(direction) {}

    // Start translates the request into the result file; resume and abort have nothing left to
    // do. kDoneInputWaiting lets the caller finish from idle time.
    int Translate(Step step, const std::string& request, const std::string& resultPath, const Context& context);

private:
    // The engine's translation of the text, with the code markers already read.
    std::string EngineTranslation(const std::string& text, int sourceKind, const Context& context) const;

    TransDirection m_direction;
};
