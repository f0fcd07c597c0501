// The view's environment in the editor: the fonts of the user settings, the script and the
// direction of the application, the switches of the command line.
#include "AppViewEnvironment.h"

#include "ChineseByteScript.h"
#include "HANSWAP.h"
#include "WXBApp.h"

namespace {

// The six setting keys of one font. The type key is only written, and FontSettings never reads it
// back.
struct FontKeys {
    SettingKey height, weight, faceName, colour, pitchAndFamily, type;
};

// By FontSection.
const FontKeys kFontKeys[] = {
    {SettingKey::JapaneseFontHeight, SettingKey::JapaneseFontWeight, SettingKey::JapaneseFontFaceName,
     SettingKey::JapaneseFontColor, SettingKey::JapaneseFontPitchAndFamily, SettingKey::JapaneseFontType},
    {SettingKey::GbFontHeight, SettingKey::GbFontWeight, SettingKey::GbFontFaceName, SettingKey::GbFontColor,
     SettingKey::GbFontPitchAndFamily, SettingKey::GbFontType},
    {SettingKey::Big5FontHeight, SettingKey::Big5FontWeight, SettingKey::Big5FontFaceName, SettingKey::Big5FontColor,
     SettingKey::Big5FontPitchAndFamily, SettingKey::Big5FontType},
};

} // namespace

// Reads one font from the user store through that section's key row. The section indexes kFontKeys
// directly, so it must be 0, 1 or 2, in the order Japanese, GB, Big5.
FontSettingValues CAppViewEnvironment::FontSettings(int section) const {
    const FontKeys& keys = kFontKeys[section];
    const CSettingsStore& store = m_app.UserStore();
    FontSettingValues values;
    values.height = store.GetInt(keys.height);
    values.weight = store.GetInt(keys.weight);
    values.faceName = store.GetString(keys.faceName);
    values.colourName = store.GetString(keys.colour);
    values.pitchAndFamily = store.GetInt(keys.pitchAndFamily);
    return values;
}

// Writes the same fields that FontSettings reads, and also resets the type. The method can be
// const because the store is reached through the application reference.
void CAppViewEnvironment::WriteFontSettings(int section, const FontSettingValues& values) const {
    const FontKeys& keys = kFontKeys[section];
    const CSettingsStore& store = m_app.UserStore();
    store.WriteInt(keys.height, values.height);
    store.WriteInt(keys.weight, values.weight);
    store.WriteInt(keys.pitchAndFamily, values.pitchAndFamily);
    store.WriteString(keys.faceName, values.faceName);
    // The type is written as 0 on every save, whatever was stored before.
    store.WriteInt(keys.type, 0);
    store.WriteString(keys.colour, values.colourName);
}

int CAppViewEnvironment::ChineseScript() const { return m_app.ChineseScript(); }

// 1 means a Chinese source and 0 a Japanese one: Chinese-to-Japanese gives 1, and every other
// direction gives 0.
int CAppViewEnvironment::SourceLanguage() const { return m_app.Direction() == kChineseToJapanese ? 1 : 0; }

// Comes from the command-line switches, not from the settings store.
bool CAppViewEnvironment::ReadOnlyMark() const { return m_app.Switches().readOnlyMark; }

SegmentationValues CAppViewEnvironment::Segmentation() const { return m_app.CurrentSegmentation(); }

// The library converts a NUL-terminated wide string in place.
void CAppViewEnvironment::ConvertScript(std::u16string& text, bool toTraditional) const {
    // Each UTF-16 unit is copied into a wchar_t. The result is copied back at the wide string's
    // full size, so the text keeps its length.
    std::wstring wide(text.begin(), text.end());
    if (toTraditional)
        JianTiToFanTi(wide.data());
    else
        FanTiToJianTi(wide.data());
    text.assign(wide.begin(), wide.end());
}

void CAppViewEnvironment::ConvertChineseBytes(std::string& text, bool toTraditional) const {
    ConvertChineseBytesByLibrary(text, toTraditional);
}

void CAppViewEnvironment::SetChineseScript(int script) { m_app.SetChineseScript(script); }

bool CAppViewEnvironment::ScriptSwitchedByLoad() const { return m_app.ScriptSwitchedByLoad(); }

InputSettings CAppViewEnvironment::CurrentInputSettings() const { return m_app.LoadInputSettings(); }

bool CAppViewEnvironment::DictionaryEditorOpen() const { return m_app.DictionaryEditorOpen(); }
// The topic is passed through unchanged as a context id.
void CAppViewEnvironment::ShowHelp(unsigned long topic) { m_app.WinHelp(topic, HELP_CONTEXT); }
bool CAppViewEnvironment::TakeClipboardInvocation() { return m_app.TakeClipboardInvocation(); }
// Reads print form, line spacing, four margins, header and footer. WritePageSetup writes the same
// keys, and the two must stay in step.
PageSetupValues CAppViewEnvironment::PageSetup() const {
    const CSettingsStore& store = m_app.UserStore();
    PageSetupValues values;
    values.printForm = store.GetInt(SettingKey::PrintForm);
    values.lineSpace = store.GetInt(SettingKey::LineSpace);
    values.margins.left = store.GetInt(SettingKey::LeftMargin);
    values.margins.right = store.GetInt(SettingKey::RightMargin);
    values.margins.top = store.GetInt(SettingKey::TopMargin);
    values.margins.bottom = store.GetInt(SettingKey::BottomMargin);
    values.header = store.GetString(SettingKey::Header);
    values.footer = store.GetString(SettingKey::Footer);
    return values;
}

// Writes back every field that PageSetup reads, key for key.
void CAppViewEnvironment::WritePageSetup(const PageSetupValues& values) {
    const CSettingsStore& store = m_app.UserStore();
    store.WriteInt(SettingKey::PrintForm, values.printForm);
    store.WriteInt(SettingKey::LineSpace, values.lineSpace);
    store.WriteInt(SettingKey::LeftMargin, values.margins.left);
    store.WriteInt(SettingKey::RightMargin, values.margins.right);
    store.WriteInt(SettingKey::TopMargin, values.margins.top);
    store.WriteInt(SettingKey::BottomMargin, values.margins.bottom);
    store.WriteString(SettingKey::Header, values.header);
    store.WriteString(SettingKey::Footer, values.footer);
}

void CAppViewEnvironment::ShowDialogHelp(unsigned dialogId) {
    // Dialog topics are numbered from 0x20000 by their dialog resource.
    m_app.WinHelp(0x20000 + dialogId, HELP_CONTEXT);
}
