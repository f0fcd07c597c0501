// The print dialog with a range of sentence numbers beside the page range.
#pragma once

#include "PrintDialog.h"
#include "ViewPrintJob.h"

class CPrintExDialog : public CPrintDialog {
public:
    // The selection radio is offered only when some sentence is marked.
    explicit CPrintExDialog(bool anyMarked);

    // After OK: the sentence range or the selection this job prints.
    PrintRequest Request() const;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code) override;

private:
    void EnableSentenceRange(bool on);
    // Reads both numbers; false (after the message) when one is outside 1 to 99,999.
    bool ReadSentenceNumbers();

    bool m_sentenceRange = false;
    int m_firstNumber = 1, m_lastNumber = 1;
};
