// The additional questions of "辞書編集": small modal dialogs owned by the entry dialog, each
// given the word (and the stored answer of an entry being modified) and keeping the answer
// that OK gives. Words are UTF-16 here; the rules are in core/PosQuestions.
#pragma once

#include "Dialog.h"
#include "PosQuestions.h"

#include <string>

// 136: the transitivity and conjugation of a Japanese source verb.
class CSourceVerbQuestionDialog : public CDialog {
public:
    CSourceVerbQuestionDialog(HWND owner, const std::u16string& word, int transitivity, int storedType);
    int Transitivity() const { return m_transitivity; }
    int Type() const { return m_type; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ShowImperative();
    SourceVerbChoices m_choices;
    int m_transitivity;
    int m_type = 0;
};

// 1548: whether an adjectival noun is used with の.
class CAdjVerbQuestionDialog : public CDialog {
public:
    CAdjVerbQuestionDialog(HWND owner, const std::u16string& stem, int conjugation);
    int Conjugation() const { return m_conjugation; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::u16string m_stem;
    int m_conjugation;
};

// 1547: the kind of a Chinese verb.
class CChineseVerbQuestionDialog : public CDialog {
public:
    CChineseVerbQuestionDialog(HWND owner, const std::string& storedCode);
    const std::string& Code() const { return m_code; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_code;
};

// 273: how a Japanese time noun goes with a verb.
class CTimeNounQuestionDialog : public CDialog {
public:
    CTimeNounQuestionDialog(HWND owner, const std::u16string& word, const std::string& storedCode);
    const std::string& Code() const { return m_code; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::u16string m_word;
    std::string m_code;
};

// 1549: a Japanese target verb given in its past or negative form, and its transitivity.
class CVerbFormQuestionDialog : public CDialog {
public:
    CVerbFormQuestionDialog(HWND owner, const std::u16string& word, bool past, const std::string& storedCode);
    const std::string& Code() const { return m_code; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::u16string m_word;
    bool m_past;
    std::string m_code;
};

// 274: the conjugation and transitivity of a Japanese target verb.
class CTargetVerbQuestionDialog : public CDialog {
public:
    CTargetVerbQuestionDialog(HWND owner, const std::u16string& word, const std::string& storedCode);
    const std::string& Code() const { return m_code; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ShowPast();
    TargetVerbChoices m_choices;
    std::string m_code;
};
