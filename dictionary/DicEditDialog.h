// "辞書編集": the entries of a user dictionary of the current direction for one source word,
// registered, changed, deleted and reordered through the engine; modeless, one at a time.
#pragma once

#include "Dialog.h"
#include "DictionaryHost.h"
#include "EntryRecords.h"

#include <functional>
#include <string>
#include <vector>

class CDicEditDialog : public CDialog {
public:
    // initialWord in the code page of the source language; closed is called as the window goes.
    CDicEditDialog(HWND parent, CDictionaryHost& host, std::string initialWord, std::function<void()> closed);
    ~CDicEditDialog() override;

    // Creates the window and tells the controller program that the dictionaries are busy.
    bool Open();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    struct Dictionary {
        std::string name;
        int32_t identifier = 0;
        int32_t count = 0;
    };

    bool IsCj() const { return m_host.Direction() == kChineseToJapanese; }
    UINT SourceCodePage() const;
    UINT TargetCodePage() const;
    size_t RecordSize() const { return IsCj() ? kCjEntryRecordSize : kJcEntryRecordSize; }
    uint8_t* RecordAt(int row) { return &m_records[size_t(row) * RecordSize()]; }
    const Dictionary* ChosenDictionary() const;

    void SetFonts();
    void FillPosCombos();
    void FillDictionaries();
    // Shows the chosen dictionary's count again; false when the engine answers with an error.
    bool ShowCount();
    void FillList();
    void AddRow(int row);
    void SetRow(int row);
    int SelectedRow() const;
    void SelectRow(int row);
    void LeaveModifyMode();
    void EnableRowButtons();

    void Register();
    bool BuildJcEntry(JcEntryRecord& record);
    bool BuildCjEntry(CjEntryRecord& record);
    void AfterUpdate(int32_t result, const uint8_t* record);
    void LoadSelectedEntry();
    void DeleteSelectedEntry();
    void MoveSelectedEntry(int step);
    void ConvertSourceCharacters();
    void OnSourcePosChanged();
    // An engine error: the dialog closes.
    void CloseOnError();

    CDictionaryHost& m_host;
    std::string m_initialWord;
    std::function<void()> m_closed;
    std::vector<Dictionary> m_dictionaries;
    std::vector<uint8_t> m_records;  // the entries listed, one record a row
    int m_rows = 0;
    int32_t m_modifiedIdentifier = 0;  // 0: new entries
    JcEntry m_loadedJc;                // the entry being modified
    CjEntry m_loadedCj;
    HFONT m_fonts[2] = {};
    LOGFONTW m_fontDescriptions[2] = {};
    bool m_filling = false;
    bool m_refillPending = false;
};
