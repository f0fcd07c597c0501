// The application's side of the engines: user dictionaries at start-up and the configuration.
#include "EngineAlertBox.h"
#include "EngineConfig.h"
#include "FrameWindow.h"
#include "JAZHXL.h"
#include "WXBApp.h"
#include "ZHJAXL.h"

namespace {

// The settings keys of one direction: its user-dictionary folder and its three dictionary slots.
struct DirectionKeys {
    SettingKey folder;
    SettingKey slots[3];
};

// Indexed by the direction value, so the JC entry must sit at kJapaneseToChinese's index and the
// CJ entry at kChineseToJapanese's.
const DirectionKeys kKeys[2] = {
    {SettingKey::JcUserDicFolder, {SettingKey::JcUserDic1, SettingKey::JcUserDic2, SettingKey::JcUserDic3}},
    {SettingKey::CjUserDicFolder, {SettingKey::CjUserDic1, SettingKey::CjUserDic2, SettingKey::CjUserDic3}},
};

} // namespace

// For each direction, reads the folder and hands the shared check three callbacks: read a slot's
// stored path, test a path with that direction's engine, and blank a slot's key.
void CWXBApp::CheckUserDictionaries() {
    // Chinese to Japanese first, as the engines were always asked.
    for (int direction : {kChineseToJapanese, kJapaneseToChinese}) {
        const DirectionKeys& keys = kKeys[direction];
        m_userDicFolder[direction] = m_userStore.GetString(keys.folder);
        m_docFolder = m_userStore.GetString(SettingKey::DocFolder);
        UserDictionarySource source{
            [&](int slot) { return m_userStore.GetString(keys.slots[slot]); },
            [direction](const std::string& path) {
                return (direction == kChineseToJapanese ? CheckIfUDicFile_CJ(path.c_str())
                                                        : CheckIfUDicFile_JC(path.c_str())) != 0;
            },
            [&](int slot) { m_userStore.WriteString(keys.slots[slot], ""); }};
        ::CheckUserDictionaries(direction, source, m_userDics);
    }
}

// A slot outside 0 to 2 is ignored; otherwise the stored key and the in-memory table get the same
// path, so they keep agreeing.
void CWXBApp::StoreUserDicSlot(int direction, int slot, const std::string& path) {
    if (slot < 0 || slot > 2)
        return;
    m_userStore.WriteString(kKeys[direction].slots[slot], path);
    m_userDics.paths[size_t(direction)][size_t(slot)] = path;
}

// The current direction's accepted count and the assigned count both take the same value.
void CWXBApp::SetUserDicSlotsInUse(int slotsInUse) {
    m_userDics.accepted[size_t(m_direction)] = slotsInUse;
    m_userDics.assignedCount = slotsInUse;
}

// Uses the direction's stored segmentation values, not the current ones, together with the log
// settings and that direction's slot paths.
bool CWXBApp::ConfigureEngine(int direction) const {
    EngineSettings settings;
    settings.segmentation = m_segmentation[direction];
    settings.writeLog = m_writeLog;
    settings.logFileName = m_logFileName;
    settings.userDics = m_userDics.paths[size_t(direction)];
    const TransConfig record = BuildTransConfig(TransDirection(direction), settings);
    return direction == kChineseToJapanese ? Set_CJTrans_Configure(record) != 0 : Set_JCTrans_Configure(record) != 0;
}

// The && short-circuits: if the JC engine refuses, the CJ engine is never configured.
bool CWXBApp::ConfigureEngines() const {
    return ConfigureEngine(kJapaneseToChinese) && ConfigureEngine(kChineseToJapanese);
}

// Code pages: Japanese is 932, and Chinese is 950 when the script is 1, otherwise 936. For
// example, a Japanese source kanji run gives the mode {2, 932, 936, 0} under script 0.
EngineTranslation CWXBApp::TranslateWithEngine(int sourceLanguage, bool kanjiRun, const std::string& text) {
    CEngineAlertBox alerts(MainFrame() ? MainFrame()->GetSafeHwnd() : nullptr);
    const int32_t chinese = m_chineseScript == 1 ? 950 : 936;
    if (sourceLanguage == kLangJapanese) {
        CEngineExchange engine(kJapaneseToChinese, JC_Transfer, Japanese_Chinese_Kanzi_Process, alerts);
        // The kanji conversion is the engine's mode 2, without word records.
        TransMode mode = {kanjiRun ? 2 : 0, 932, chinese, kanjiRun ? 0 : 1};
        return engine.Translate(mode, text.c_str());
    }
    CEngineExchange engine(kChineseToJapanese, CJ_Transfer, Chinese_Japanese_Kanzi_Process, alerts);
    // A Chinese-source kanji run bypasses Translate and converts with the Chinese code page alone.
    if (kanjiRun)
        return engine.ConvertKanzi(text.c_str(), chinese);
    TransMode mode = {0, chinese, 932, 1};
    return engine.Translate(mode, text.c_str());
}
