// The editor view: one custom-drawn window showing the document's sentences as numbered rows of
// source, translation and third pane, with its own vertical scroll bar.
#pragma once

#include "GdiHandles.h"
#include "GdiMeasurer.h"
#include "LineBreaker.h"
#include "PaneGeometry.h"
#include "PaneShowing.h"
#include "RowLayout.h"
#include "View.h"
#include "ViewEnvironment.h"
#include "ViewFonts.h"
#include "ClipboardText.h"
#include "SentenceEditor.h"
#include "TranslationRun.h"

struct SentenceRequest;
#include "ViewSelection.h"
#include "ViewPrintJob.h"

#include <memory>
#include <string>
#include <string_view>

class CViewFrameLink;
class CFindDialog;
class CReplaceDialog;
class CWXBDocData;

class CWXBView : public CView, private CRowMeasure {
public:
    explicit CWXBView(std::unique_ptr<CViewEnvironment> environment);
    ~CWXBView() override;

    // Layout and painting.
    int SlotOf(int sentence) { return m_rows.SlotOf(sentence); }
    void LayoutSlot(int slot) { m_rows.LayoutSlot(slot); }
    // Paints the rows from the sentence down to the window bottom.
    void RedrawFrom(int sentence);
    // After wholesale changes: everything laid out and drawn again, the current sentence in sight.
    void RelayoutAll();
    void EnsureVisible(int sentence);
    // Draws the current sentence's number and the edit buffer in the current pane; returns the
    // buffer's new text height.
    int RedrawCurrent();
    // Fills the line-start table for the text in the font last selected for measuring.
    int CountLines(std::string_view text, int width, unsigned codePage, LineBreaking breaking);
    const LineStartTable& LineStarts() const { return m_lineStarts; }
    // Status pane 2 "%5d /%5d" and pane 4, the margin label.
    void UpdateSentenceStatus();
    // After the settings dialog's font page: new logical fonts and colour names of the three slots.
    void RenewFonts(const LOGFONTW fonts[kFontSlotCount], const std::string colourNames[kFontSlotCount]);

    // Display state the third-pane commands change.
    void SetThreePaneDisplay(bool on);
    bool ThreePaneDisplay() const { return m_threePanes; }
    void SetThirdPaneMode(ThirdPaneMode mode);
    ThirdPaneMode ThirdPane() const { return m_thirdPaneMode; }
    // The language of the source pane (0 Japanese, 1 Chinese); the translation pane has the other.
    int SourceLanguage() const { return m_sourceLanguage; }
    void SetSourceLanguage(int language);
    int ChineseScript() const { return m_fonts.ChineseScript(); }
    // Font slot, code page and line breaking of a pane.
    PaneShowing ShowingOf(int pane) const;
    std::string_view PaneText(int sentence, int pane) const;

    const PaneGeometry& Geometry() const { return m_geometry; }
    CRowLayout& Rows() { return m_rows; }
    const CViewFonts& Fonts() const { return m_fonts; }
    HWND ScrollBarWindow() const { return m_scrollBar; }
    bool HasPainted() const { return m_painted; }

    // Caret, selection, marks and locks, kept here and worked by the editing and translation code.
    int CurrentSentence() const { return m_editor.Sentence(); }
    int CurrentPane() const { return m_editor.Pane(); }
    int CaretOffset() const { return m_editor.Offset(); }
    // Moves the caret to a sentence's pane, at the character under a client point when one is
    // given and at its start otherwise, and loads it into the edit buffer.
    void GoToSentence(int sentence, int pane, const POINT* point = nullptr);
    const CharSelection& Selection() const { return m_editor.Selection(); }
    // Selects from..to in the caret's pane, the caret at `to`.
    void SetSelection(TextPosition from, TextPosition to);
    CSentenceBits& SentenceMarks() { return m_marks; }
    CSentenceBits& LockBits() { return m_locks; }
    const std::string& EditBuffer() const { return m_editor.Buffer(); }
    void LoadEditBuffer();
    void CommitEditBuffer();
    void PlaceCaret();
    CSentenceEditor& Editor() { return m_editor; }
    // Set while a translation run goes on: edits are disabled, moves are not.
    bool IsTranslationRunning() const { return m_translationRunning; }
    bool IsKanjiRun() const { return m_kanjiRun; }

    // The translation run (ViewTranslation.cpp).
    void StartTranslationRun();
    // The engine's answer for the sentence at the run's cursor; the next request follows.
    void StoreResultAndContinue(TransResult result);
    // Stores the answer and moves on: the request for the next sentence (the caller's now), or
    // null when the run has ended. Nothing is drawn until ShowRunProgress.
    SentenceRequest* StoreResult(TransResult result);
    // The same, the next sentence's text put into a request the caller keeps; false at the end.
    bool StoreResult(TransResult result, SentenceRequest& next);
    // The caret, the window and the status bar catch up with the run.
    void ShowRunProgress();
    void FinishTranslationRun();
    int NextSelectedSentence(int sentence) { return m_run.NextSelectedSentence(sentence, m_marks, m_locks); }
    bool IsLocked(int sentence) const { return m_locks.Test(sentence); }
    int TranslationCursor() const { return m_run.Cursor(); }
    // The sentence the caret goes back to when the run ends.
    int ReturnSentence() const { return m_returnSentence; }

    // Editing that other parts of the editor use; each is one undo step.
    std::string SelectedText() const { return m_editor.SelectedText(); }
    bool DeleteSelection();
    bool InsertText(const std::string& text);
    // Cut into sentences by the source's splitter in pane 0 and at line feeds elsewhere.
    bool InsertTextSplit(const std::string& text);
    bool ReplaceSelection(const std::string& text);
    // The selection cut for a new dictionary entry.
    std::string DictionaryPrefill() const { return m_editor.DictionaryPrefill(); }

    // Search, replace and jump (ViewSearch.cpp). scope: the pane searched, 0 source, 1
    // translation. Each remembers the text, scope and case flag for F3 and Shift+F3.
    bool FindNext(const std::string& what, int scope, bool down, bool matchCase);
    bool ReplaceNext(const std::string& what, const std::string& replacement, int scope, bool matchCase);
    void ReplaceAll(const std::string& what, const std::string& replacement, int scope, bool matchCase);
    // The input system for a search dialog's fields.
    void SwitchSearchInput(HWND dialog, bool japanese);
    void ShowHelpTopic(DWORD topic);
    CFindDialog* FindDialog() const { return m_findDialog.get(); }
    CReplaceDialog* ReplaceDialog() const { return m_replaceDialog.get(); }

    void OnUpdate(CView* sender, LPARAM hint) override;

    // Printing (ViewPrint.cpp): the framework's hooks over the view's print job.
    bool OnPreparePrinting(CPrintInfo& info) override;
    void OnBeginPrinting(HDC dc, CPrintInfo& info) override;
    void OnPrepareDC(HDC dc, CPrintInfo* info) override;
    void OnPrint(HDC dc, CPrintInfo& info) override;
    void OnEndPrinting(HDC dc, CPrintInfo& info) override;
    UINT PreviewStartPage(CPrintInfo& info) override;
    // The sentence range or selection the next job prints (set by the print dialog).
    void SetPrintRequest(const PrintRequest& request) { m_printRequest = request; }
    CViewPrintJob* PrintJob() const { return m_printJob.get(); }
    bool IsMarked(int sentence) const { return m_marks.Test(sentence); }
    CWXBDocData* DocumentData() const { return Data(); }
    CViewEnvironment& Environment() const { return *m_environment; }

protected:
    const wchar_t* WindowClassName() const override { return L"TwinWXBView"; }
    DWORD WindowStyle() const override { return WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN; }
    void OnDraw(HDC dc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Messages.
    int OnCreate();
    void OnSize(int width, int height);
    void OnVScroll(int code, int position);
    void OnMouseWheel(int delta);
    void OnSetFocus();
    void OnKillFocus();

    void ResetForNewDocument();
    void FirstPaint();
    void ShowDirection();
    void ApplyGeometry();
    void UpdateLineHeights();
    int EmptyTextHeight() const;
    void UpdateScrollBar();
    void RemakeCaret();
    void SetCompositionFont();
    CViewFrameLink* FrameLink() const;
    CWXBDocData* Data() const;
    void UpdateEditPanes();

    // Row measuring for the layout.
    int SentenceCount() const override;
    int PaneLines(int sentence, int pane, int width) override;
    void SelectMeasuringFont(int pane);

    // Painting (ViewPaint.cpp).
    void PaintFrom(HDC dc, int sentence);
    void DrawColumns(HDC dc, int y);
    void DrawNumber(HDC dc, int sentence, int top);
    void DrawPaneText(HDC dc, int sentence, int pane, std::string_view text, int top,
                      const CharSelection* highlight = nullptr);
    void FillRect(HDC dc, int left, int top, int right, int bottom, COLORREF colour);

    // The caret's place and its moves (ViewCaret.cpp).
    int CaretLineHeight() const;
    // The line of the text and the x of the caret in the current pane.
    void CaretLineAndX(int& line, int& x);
    // Brings the caret's line into the window; true when the rows moved.
    bool ScrollCaretIntoView();
    void PlaceCompositionWindow(int x, int y);
    // The place a client point hits in a sentence's text of the pane.
    TextPosition HitTest(int sentence, int pane, POINT point);
    // The sentence whose row holds y, or -1.
    int SentenceAt(int y) const;
    void MoveCaret(TextPosition to, bool extend);
    void MoveVertically(bool up, bool extend);
    void MoveToPane(int sentence, int pane);
    void PageDownCaret(bool extend);
    void PageUpCaret(bool extend);
    // The language index of a pane for input switching.
    int InputLanguageOf(int pane) const;
    void SwitchPaneInput(bool onlyWhenExchanged);
    // Repaints after a move; the selection's highlight follows.
    void AfterMove(int oldSentence, int oldPane, bool hadSelection);

    // Keys and input-method results (ViewKeys.cpp).
    void OnKeyDown(UINT key);
    void OnChar(wchar_t c);
    bool OnImeComposition(LPARAM flags);
    // Every edit ends here: beep when refused, otherwise relayout, redraw and caret.
    bool AfterEdit(EditResult result);

    // Mouse (ViewMouse.cpp).
    void OnLButtonDown(POINT point, UINT flags);
    void OnMouseMove(POINT point);
    void OnLButtonUp();
    void OnLButtonDblClk(POINT point);
    void OnRButtonUp(POINT point);
    void ClickNumberColumn(int sentence, UINT flags);
    void HighlightWordUnderCaret();

    // The run's commands and steps (ViewTranslation.cpp).
    void RegisterRunCommands();
    void OnTranslateSelected(bool kanjiRun);
    void OnTranslateAll();
    void OnTranslateStop();
    // WM_READING_STEP and WM_CONVERT_STEP: 1 takes the run's deferred request up again through
    // the frame, 2 cancels it.
    void OnThirdPaneStep(WPARAM step);
    void OnTranslateClipboard();
    void OnNonTranslationSpan();
    // The clipboard's text in the caret pane's code page; false (after the message) when there
    // is none.
    bool ReadClipboardText(PastedText& pasted);
    // The request for the cursor's sentence, empty translations of empty sentences stored on the
    // way; null when the run has ended.
    SentenceRequest* NextRequest();
    bool FillNextRequest(SentenceRequest& request);
    // Sends the first request of a run, posts the later ones.
    void SendRequest(SentenceRequest* request, bool first);
    void StoreTranslation(int sentence, std::string text, std::vector<WordRecord> records);
    // The next sentence of the run; false when the run has ended.
    bool AdvanceRun();
    void ShowRunStatus();
    void ShowRunMessage(UINT messageId);

    // Page setup, print and preview commands (ViewPrint.cpp).
    void RegisterPrintCommands();
    void OnPageSetup();
    bool IsIdleForPrinting() const;

    // The third-pane commands and the script switch (ViewScript.cpp).
    void RegisterScriptCommands();
    void OnTwoPanes();
    void OnThirdPaneMode(ThirdPaneMode mode);
    void OnClearThirdPanes();
    void OnScriptConvert();
    // Font slots 1 and 2 follow the script: their fonts, colours and line heights.
    void ShowChineseScript(int script);

    // Search and jump (ViewSearch.cpp).
    void RegisterSearchCommands();
    bool DocumentHasText();
    void OnEditFind();
    void OnEditReplace();
    void OnSearchAgain(bool down);
    void OnJumpTo();
    void JumpToSentence(int sentence);
    // Searches from the caret and selects the hit; false when there is none.
    bool SearchAndSelect(const std::string& what, int scope, bool down, bool matchCase);
    void ShowNotFound();

    // Commands (ViewCommands.cpp) and the clipboard (ViewClipboard.cpp).
    void RegisterEditCommands();
    void OnEditUndo();
    void OnSelectAll();
    void OnMarkBackward();
    void OnMarkForward();
    void OnWordChoice();
    bool CopySelection();
    void OnEditCut();
    void OnEditPaste();
    SplitText SplitForPane(const std::string& text) const;
    ScriptConversion PasteScriptConversion() const;
    void WarnClipboard(UINT messageId);

    std::unique_ptr<CViewEnvironment> m_environment;
    CViewFonts m_fonts;
    CGdiMeasurer m_measurer;
    CRowLayout m_rows{*this};
    PaneGeometry m_geometry;
    LineStartTable m_lineStarts{};
    HWND m_scrollBar = nullptr;
    BitmapHandle m_lockBitmap;

    int m_sourceLanguage = 0;
    bool m_threePanes = false;
    ThirdPaneMode m_thirdPaneMode = ThirdPaneMode::None;
    bool m_sized = false;
    bool m_painted = false;

    bool m_hasCaret = false;
    CSentenceBits m_marks;
    CSentenceBits m_locks;
    CSentenceEditor m_editor{m_locks, m_marks};
    int m_desiredX = 0;          // the caret's column, kept through moves up and down
    bool m_keepDesiredX = false;
    bool m_dragging = false;
    int m_markAnchor = -1;       // the sentence a plain click in the number column marked
    bool m_translationRunning = false;
    CRunCursor m_run;
    int m_returnSentence = 0;
    bool m_kanjiRun = false;
    int m_lastStored = -1;  // the sentence the caret catches up with
    wchar_t m_highSurrogate = 0;
    POINT m_contextPoint = {};   // where the popup menu was opened

    struct LastSearch {
        std::string text;  // empty until the first search
        int scope = 0;
        bool matchCase = false;
    } m_lastSearch;
    std::unique_ptr<CFindDialog> m_findDialog;
    std::unique_ptr<CReplaceDialog> m_replaceDialog;
    PrintRequest m_printRequest;
    std::unique_ptr<CViewPrintJob> m_printJob;
};
