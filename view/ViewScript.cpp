// The third-pane commands and the switch of the document's Chinese script (Ctrl+J).
#include "WXBView.h"

#include "Document.h"
#include "ScriptSwitch.h"
#include "WXBDocData.h"
#include "resource.h"

// Every item is disabled while a translation runs. The mode is copied with an init-capture because
// C++17 lambdas cannot capture a structured binding. Each mode item is checked when it is the
// current mode and disabled then, so choosing it again is not offered.
void CWXBView::RegisterScriptCommands() {
    OnCommand(ID_SCRIPT_CONVERT, [this] { OnScriptConvert(); });
    CCommandTarget::OnUpdate(ID_SCRIPT_CONVERT, [this](CCommandUI& ui) {
        ui.Enable(!m_translationRunning && !m_environment->DictionaryEditorOpen());
    });
    OnCommand(ID_THIRD_PANE_OFF, [this] { OnTwoPanes(); });
    CCommandTarget::OnUpdate(ID_THIRD_PANE_OFF, [this](CCommandUI& ui) {
        ui.Enable(!m_translationRunning && m_threePanes);
        ui.SetCheck(!m_threePanes);
    });
    const std::pair<UINT, ThirdPaneMode> modes[] = {{ID_THIRD_PANE_BACK_TRANSLATION, ThirdPaneMode::BackTranslation},
                                                    {ID_THIRD_PANE_SCRIPT, ThirdPaneMode::Conversion},
                                                    {ID_THIRD_PANE_PINYIN, ThirdPaneMode::Pinyin}};
    for (const auto& [id, mode] : modes) {
        OnCommand(id, [this, mode = mode] { OnThirdPaneMode(mode); });
        CCommandTarget::OnUpdate(id, [this, mode = mode](CCommandUI& ui) {
            ui.Enable(!m_translationRunning && m_thirdPaneMode != mode);
            ui.SetCheck(m_thirdPaneMode == mode);
        });
    }
    OnCommand(ID_THIRD_PANE_CLEAR, [this] { OnClearThirdPanes(); });
    CCommandTarget::OnUpdate(ID_THIRD_PANE_CLEAR,
                             [this](CCommandUI& ui) { ui.Enable(!m_translationRunning && m_threePanes); });
}

// The third panes are hidden and the mode is reset, but their texts stay in the document.
void CWXBView::OnTwoPanes() {
    if (m_translationRunning)
        return;
    SetThreePaneDisplay(false);
    SetThirdPaneMode(ThirdPaneMode::None);
}

// The three panes are shown even when the mode is unchanged; only a real change of mode empties
// them.
void CWXBView::OnThirdPaneMode(ThirdPaneMode mode) {
    if (m_translationRunning || !Data())
        return;
    SetThreePaneDisplay(true);
    if (mode == m_thirdPaneMode)
        return;
    SetThirdPaneMode(mode);
    // The texts of another mode mean nothing in this one.
    OnClearThirdPanes();
}

void CWXBView::OnClearThirdPanes() {
    CWXBDocData* data = Data();
    if (m_translationRunning || !data)
        return;
    // The edit buffer is committed first, so the clearing works on the texts the document really
    // holds.
    CommitEditBuffer();
    for (int s = 0; s < data->SentenceCount(); ++s)
        data->SetThirdPane(s, std::string());
    m_editor.ClearUndo();  // its snapshots would bring the old texts back
    // Every sentence may change height, so all of them are laid out again.
    RelayoutAll();
}

void CWXBView::ShowChineseScript(int script) {
    if (script == m_fonts.ChineseScript())
        return;
    // The measurer's cached metrics for each slot are dropped before the fonts are recreated, so
    // no widths of the old script's fonts survive.
    for (int slot = 0; slot < kFontSlotCount; ++slot)
        m_measurer.Forget(slot);
    m_fonts.Create(*m_environment, script, m_measurer.Dc());
    UpdateEditPanes();
    UpdateLineHeights();
}

void CWXBView::OnScriptConvert() {
    CWXBDocData* data = Data();
    if (m_translationRunning || !data)
        return;
    if (m_environment->ScriptSwitchedByLoad()) {
        // The document is being replaced and the loader has set the script: its texts are left
        // alone (the view catches up with them when the load is done), the fonts follow now.
        ShowChineseScript(m_environment->ChineseScript() == 1 ? 1 : 0);
        m_rows.MarkAllForLayout();
        if (m_hWnd)
            ::InvalidateRect(m_hWnd, nullptr, TRUE);
        return;
    }
    CommitEditBuffer();
    // The conversion toggles: simplified (0) goes to traditional, anything else goes back to
    // simplified.
    const bool toTraditional = m_fonts.ChineseScript() == 0;
    CViewEnvironment* environment = m_environment.get();
    ChineseBytesConverter convert = [environment, toTraditional](std::string& text) {
        environment->ConvertChineseBytes(text, toTraditional);
    };
    // The caret and the selection keep their characters in a pane whose text is converted.
    const int chinesePane = m_sourceLanguage == 1 ? 0 : 1;
    const bool thirdPanes = m_thirdPaneMode == ThirdPaneMode::BackTranslation && m_sourceLanguage == 1;
    const int pane = CurrentPane();
    const bool paneConverted = pane == chinesePane || (pane == 2 && thirdPanes);
    const CharSelection& selection = Selection();
    const bool selected = !selection.IsEmpty();
    TextPosition caret = m_editor.Caret();
    TextPosition anchor = caret;
    // The anchor is the end of the selection away from the caret. For example, with the caret at
    // the selection's end, the anchor is its start.
    if (selected) {
        const bool caretAtEnd = caret.sentence == selection.endSentence && caret.offset == selection.endOffset;
        anchor = caretAtEnd ? TextPosition{selection.startSentence, selection.startOffset}
                            : TextPosition{selection.endSentence, selection.endOffset};
    }
    // Offsets are mapped with ConvertedOffset against the pane's text before conversion, so this
    // must run before ConvertChineseTexts changes that text.
    auto carry = [&](TextPosition& at) {
        if (paneConverted && data->IsSentence(at.sentence))
            at.offset = int(ConvertedOffset(PaneText(at.sentence, pane), size_t(at.offset), convert));
    };
    carry(caret);
    carry(anchor);

    ConvertChineseTexts(*data, convert, thirdPanes);
    // Its snapshots hold the old script's bytes.
    m_editor.ClearUndo();
    m_environment->SetChineseScript(toTraditional ? 1 : 0);

    ShowChineseScript(toTraditional ? 1 : 0);
    // The caret is placed first and the selection then rebuilt from anchor to caret, which keeps
    // the side the caret was on.
    m_editor.GoTo(caret.sentence, pane, caret.offset);
    if (selected)
        m_editor.Select(anchor, caret);
    RelayoutAll();
    // Without a window there is no composition font, caret or input to refresh.
    if (m_hWnd) {
        SetCompositionFont();
        if (::GetFocus() == m_hWnd)
            RemakeCaret();
        SwitchPaneInput(false);
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
    }
}
