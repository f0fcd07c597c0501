// The modeless find (153) and replace (154) dialogs of the editor view, and the modal jump
// dialog (190).
#pragma once

#include "Dialog.h"

#include <string>

class CWXBView;

// Kept while the program runs, shared by both dialogs and by F3.
struct SearchOptions {
    bool findDown = true;
    bool findMatchCase = false;
    bool replaceMatchCase = false;
    bool wrap = false;
};
SearchOptions& ProcessSearchOptions();

// What the two dialogs share: the search text field, the scope buttons with their labels and the
// text fields' font, which follows the scope's language.
class CSearchDialog : public CDialog {
public:
    ~CSearchDialog() override;
    bool IsOpen() const { return m_hWnd && ::IsWindow(m_hWnd); }
    int Scope() const;

protected:
    struct Controls {
        int text, replacement, source, translation, help;
        DWORD helpTopic;
    };
    CSearchDialog(UINT templateId, const Controls& controls, CWXBView& view, HWND parent);

    bool OnInitDialog() override;
    void OnCancel() override { EndDialog(IDCANCEL); }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;
    std::string FieldText(int id) const;

    CWXBView& m_view;

private:
    // The scope's language: 0 Japanese, 1 Chinese in the view's script.
    int ScopeLanguage(int scope) const;
    // A font of the scope's language for the text fields; with clear the fields are emptied.
    void ApplyScopeFont(bool clear);
    void OnScopeChosen();

    Controls m_controls;
    LOGFONTW m_fieldFont = {};  // the fields keep a pointer to it
    HFONT m_font = nullptr;
    int m_fontScript = -1;      // the Chinese script the font was made for
};

class CFindDialog : public CSearchDialog {
public:
    CFindDialog(CWXBView& view, HWND parent);

protected:
    bool OnInitDialog() override;

private:
    void OnFindNext();
};

class CReplaceDialog : public CSearchDialog {
public:
    CReplaceDialog(CWXBView& view, HWND parent);

protected:
    bool OnInitDialog() override;

private:
    bool MatchCase() const;
    // False after the beep for an empty search text.
    bool ReadSearchText(std::string& text) const;
};

// The sentence number to jump to, 1 to 99,999.
class CJumpDialog : public CDialog {
public:
    explicit CJumpDialog(HWND parent);
    int Number() const { return m_number; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    int m_number = 0;
};
