// "辞書合成": the user dictionary to merge (source) and the one it goes into (destination),
// either two assigned dictionaries of the current direction or two other files, checked by
// the engine and confirmed. The merge itself is run by the caller after OK.
#pragma once

#include "Dialog.h"
#include "DictionaryHost.h"
#include "MergeChoice.h"

#include <string>

class CDicMergeDialog : public CDialog {
public:
    CDicMergeDialog(HWND parent, CDictionaryHost& host);

    // After OK: full paths without extension, and the kind chosen.
    const std::string& Source() const { return m_choice.source; }
    const std::string& Destination() const { return m_choice.destination; }
    MergeKind Kind() const { return m_kind; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    // Checks the radio of the kind and refills (assigned) or empties (other) both combos.
    void ShowKind(MergeKind kind);
    void Browse(int combo);
    void Start();
    void Refuse(const std::wstring& text, int combo);

    CDictionaryHost& m_host;
    MergeKind m_kind = MergeKind::Other;
    MergeChoice m_choice;
};
