// What the view asks of the program around it: the font settings, the Chinese script, the
// direction and the display flags. The application implements it.
#pragma once

#include "InputSettings.h"
#include "PageSetupValues.h"
#include "SegmentationValues.h"
#include "WordRecordLookup.h"

#include <string>

// Settings sections of the three text fonts: "JapaneseFontNew", "ChineseFontGB", "ChineseFontBIG5".
enum FontSection { kFontSectionJapanese = 0, kFontSectionSimplified = 1, kFontSectionTraditional = 2 };

struct FontSettingValues {
    int height = 0;  // 0 means 12 points
    int weight = 400;
    std::string faceName;    // Shift-JIS; empty takes the default face
    std::string colourName;  // Shift-JIS, "自動" or a name of the colour table
    int pitchAndFamily = 1;
};

class CViewEnvironment {
public:
    virtual ~CViewEnvironment() = default;

    virtual FontSettingValues FontSettings(int section) const = 0;
    // Writes the values and "FontType" 0.
    virtual void WriteFontSettings(int section, const FontSettingValues& values) const = 0;
    // 0 simplified (GB2312), 1 traditional (Big5).
    virtual int ChineseScript() const = 0;
    // The language of the source pane: 0 Japanese, 1 Chinese.
    virtual int SourceLanguage() const = 0;
    virtual bool ThreePaneDisplay() const = 0;
    // Started with "/READONLY": the number column is drawn in highlight colours.
    virtual bool ReadOnlyMark() const = 0;

    // The segmentation values of the direction in force, for text pasted into the source pane.
    virtual SegmentationValues Segmentation() const = 0;
    // Simplified characters of UTF-16 text to traditional ones (or back), in place.
    virtual void ConvertScript(std::u16string& text, bool toTraditional) const = 0;
    // GB2312 text to Big5 (or back), in place.
    virtual void ConvertChineseBytes(std::string& text, bool toTraditional) const = 0;
    // The script switch has converted the document: the setting and the frame follow.
    virtual void SetChineseScript(int script) = 0;
    // A file being loaded has set the script already and brings its own texts: the script
    // switch only lets the fonts follow.
    virtual bool ScriptSwitchedByLoad() const { return false; }
    // The input system and its settings as stored now; no system means no switching.
    virtual IInputSystem* InputSystem() = 0;
    virtual InputSettings CurrentInputSettings() const = 0;
    // A topic of the program's help.
    virtual void ShowHelp(unsigned long topic) { (void)topic; }
    // Started with "/CLIP": true once, and the view then translates the clipboard.
    virtual bool TakeClipboardInvocation() { return false; }
    // The dictionary-editing window is open: the word choice waits for it to close.
    virtual bool DictionaryEditorOpen() const { return false; }
    // The page-setup values of the settings, and their writing after the page-setup dialog.
    virtual PageSetupValues PageSetup() const { return {}; }
    virtual void WritePageSetup(const PageSetupValues& values) { (void)values; }
    // The help topic of a dialog of the view.
    virtual void ShowDialogHelp(unsigned dialogId) { (void)dialogId; }
    // A service translation for another program is under way: printing waits.
    virtual bool ServiceTranslationBusy() const { return false; }

    // The word-selection dialog: true with the new translation when the user changed it.
    virtual bool ChooseTranslationWord(const WordChoice& choice, std::string& newTranslation) {
        (void)choice, (void)newTranslation;
        return false;
    }
};
