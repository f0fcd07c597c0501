// The application's side of the translation service for other programs: starting and stopping
// the DDE server, the external requests through the translation chain, and the dictionary reloads.
#include "DictionaryFileReplacement.h"
#include "EngineConfig.h"
#include "FrameWindow.h"
#include "JAZHXL.h"
#include "ServiceTexts.h"
#include "TranslationService.h"
#include "WXBApp.h"
#include "WXBView.h"
#include "ZHJAXL.h"

// Wires the request handler's callbacks back into the application, then attaches the external path
// and starts the service. The handler must exist before SetExternalPath's end callback can use it,
// and before Start receives its pointer.
void CWXBApp::StartTranslationService() {
    CServiceRequests::Editor editor;
    editor.log = [this](const std::string& line) { WriteLog(line); };
    editor.reload = [this](int digit) { return ReloadDictionary(digit); };
    editor.translate = [this](const std::string& text) {
        // A request without a view: the chain takes it the file-based way.
        m_translator.OnTranslateRequest(0, new SentenceRequest{text, false}, nullptr);
    };
    editor.resultWorkFile = [this] { return m_resultWorkFile; };
    editor.postAdvise = [] { CTranslationService::Instance().PostAdvise(); };
    editor.beep = [] { ::MessageBeep(MB_ICONHAND); };
    // The application owns the handler; the service gets only its raw pointer.
    m_serviceRequests = std::make_unique<CServiceRequests>(std::move(editor));
    m_translator.SetExternalPath({[this](int step, const std::string& text) { return TranslateExternal(step, text); },
                                  [this](int result) { m_serviceRequests->OnExternalEnd(result); }});
    CTranslationService::Instance().Start(m_serviceName, m_serviceRequests.get(),
                                          [this](const std::string& line) { WriteLog(line); });
}

void CWXBApp::StopTranslationService() { CTranslationService::Instance().Stop(); }

int CWXBApp::ReadHookCode() {
    // Read again on each request, so a changed setting applies to the next one.
    m_hookCode = m_userStore.GetInt(SettingKey::ChnCodeForVMHook);
    return m_hookCode;
}

bool CWXBApp::TakeClipboardInvocation() {
    // Take-and-clear: a pending invocation reads true exactly once.
    bool pending = m_clipboardInvocationPending;
    m_clipboardInvocationPending = false;
    return pending;
}

int CWXBApp::TranslateExternal(int step, const std::string& text) {
    CExternalRequestTranslator::Context context;
    context.owner = MainFrame() ? MainFrame()->GetSafeHwnd() : nullptr;
    CWXBView* view = DocumentView();
    context.kanjiRun = view && view->IsKanjiRun();
    context.chineseScript = m_chineseScript;
    context.hookCode = ReadHookCode();
    // The translator is chosen by indexing with the current direction.
    return m_externalTranslators[m_direction].Translate(CExternalRequestTranslator::Step(step), text,
                                                         m_resultWorkFile, context);
}

// Digit 0 is the main dictionary; digits 1 to 3 are user slots paths[digit - 1], so digit 2 uses
// paths[1].
std::string CWXBApp::ReloadDictionary(int digit) {
    const UserDictionarySlots& slots = m_userDics;
    if (m_direction == kChineseToJapanese) {
        if (digit == 0)
            return kReloadMainNotSupported;
        const std::array<std::string, 3>& paths = slots.paths[kChineseToJapanese];
        if (paths[size_t(digit - 1)].empty())
            return kReloadEmptySlot;
        // All user dictionaries are closed before their files are replaced. All three are reopened
        // afterwards, even when the replacement failed, since failure puts the old files back.
        DCJ_CloseAllUserDic();
        int result = ReplaceDictionaryFiles(paths[size_t(digit - 1)], DictionaryFileSet::User);
        DCJ_OpenAllUserDic(paths[0].c_str(), paths[1].c_str(), paths[2].c_str());
        return ReloadAnswer(result);
    }
    if (digit == 0) {
        // The Japanese-to-Chinese main dictionary is replaced by its stored path without closing
        // anything first.
        std::string mainDic = m_userStore.GetString(SettingKey::JcMainDic);
        if (mainDic.empty())
            return kReloadEmptySlot;
        return ReloadAnswer(ReplaceDictionaryFiles(mainDic, DictionaryFileSet::Main));
    }
    const std::array<std::string, 3>& paths = slots.paths[kJapaneseToChinese];
    if (paths[size_t(digit - 1)].empty())
        return kReloadEmptySlot;
    DJC_CloseAllUserDic();
    int result = ReplaceDictionaryFiles(paths[size_t(digit - 1)], DictionaryFileSet::User);
    // The engine takes the slots again with its configuration, then opens them for lookups.
    if (!ConfigureEngines())
        return kReloadEmptySlot;
    DJC_OpenAllUserDic(paths[0].c_str(), paths[1].c_str(), paths[2].c_str());
    return ReloadAnswer(result);
}
