// The program editor's text search and replace: the options of the last
// find and of the last replace (one record each for the whole program,
// shared by every open editor), the two dialogs that edit them, and the
// forward buffer search the editor's find steps run.
//
//   if (TWEditorSearchDlg::Execute(WEditorFindInf())) editor->FindText(WEditorFindInf(), false);
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TCheckBox;
class TEdit;
class TLabel;

inline constexpr char SWEditorNotFound[] = "جستجو براي \"%s\" يافتهاي نداشت.";
inline constexpr char SWEditorNoMore[] = "جستجو براي \"%s\" يافته ديگري نداشت.";
inline constexpr char SWEditorReplaceConfirm[] = "آيا جايگزيني در اين سطر را تاييد ميکنيد؟";
inline constexpr char SWEditorReplaced[] = "%d عبارت جايگزين شد.";

struct TWEditorSearchInf {
  QString SearchText;
  QString ReplaceText;
  bool CaseSensitive = false;
  bool WholeWord = false;
  bool FromBeginning = false;
  bool SelectedOnly = false;
  bool Confirm = false;
  bool ReplaceAll = false;
};

// The program's two records: the last find's and the last replace's.
TWEditorSearchInf& WEditorFindInf();
TWEditorSearchInf& WEditorReplaceInf();

// The first match of the record's text in text[from, limit), by its case
// and whole-word options; -1 when none.
qsizetype WEditorSearchBuf(const QString& text, const TWEditorSearchInf& inf, qsizetype from, qsizetype limit);

class TWEditorSearchDlg : public TForm {
  VIVUR_CLASS(TWEditorSearchDlg)
 public:
  explicit TWEditorSearchDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_SrchStr = nullptr;
  TEdit* edt_SrchStr = nullptr;
  TCheckBox *cb_CaseSensitive = nullptr, *cb_WholeWord = nullptr, *cb_FromBeginning = nullptr,
            *cb_SelectedTextOnly = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Load(const TWEditorSearchInf& inf);
  void Store(TWEditorSearchInf& inf) const;
  void UpdateOK();

  static bool Execute(TWEditorSearchInf& inf);
};

class TWEditorReplaceDlg : public TForm {
  VIVUR_CLASS(TWEditorReplaceDlg)
 public:
  explicit TWEditorReplaceDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_SrchStr = nullptr, *lbl_Replace = nullptr;
  TEdit *edt_SrchStr = nullptr, *edt_Replace = nullptr;
  TCheckBox *cb_CaseSensitive = nullptr, *cb_WholeWord = nullptr, *cb_FromBeginning = nullptr,
            *cb_SelectedTextOnly = nullptr, *cb_Confirm = nullptr, *cb_ReplaceAll = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Load(const TWEditorSearchInf& inf);
  void Store(TWEditorSearchInf& inf) const;

  static bool Execute(TWEditorSearchInf& inf);
};
