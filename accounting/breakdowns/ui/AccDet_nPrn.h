// The prints of the account broken down by one detail number: a range of
// accounts, each with its breakdown (the totals: one row per detail; the
// grouped: its lines by detail with the group and running remainders), on
// the breakdowns' print base (BreakdownPrn.h):
//
//   auto* t = Create<TAccDet_n_PrnTmpl>(nullptr);   // 245 and 248, else the refusal and a silent stop
//   frame->PreparePrnTemplate(t);
//   dlg->LoadSetup(frame, t); ... dlg->ApplySetup(t);  // PrepareQuery
//   RunPrnTemplate(t, PrnModePrint);
//
// The print options (empty accounts, new page and page numbers per
// account) are the user's settings, written when a print is prepared.
#pragma once

#include "accounting/breakdowns/ui/AccDet_nRep.h"
#include "accounting/breakdowns/ui/BreakdownPrn.h"

inline constexpr char SAccDetNPrnTitle[] = "گزارش تفكيك عمليات حساب(ها) به يك شماره تفصيلي (سرجمع)";
inline constexpr char SAccTransDetNPrnTitle[] = "گزارش تفكيك عمليات حساب(ها) به يك شماره تفصيلي (گروهبندي شده)";
inline constexpr char SAccDetNReportTitle[] = "تفكيك عمليات حساب به تفصيلي %d (سرجمع)";
inline constexpr char SAccTransDetNReportTitle[] = "تفكيك عمليات حساب به تفصيلي %d (گروهبندي شده)";

// The print's content page: the range of accounts, which of them print,
// the print options, and the detail choices of the screen's page.
class TAccDet_n_PrnContentFrame : public TDetNPrnContentFrame {
  VIVUR_CLASS(TAccDet_n_PrnContentFrame)
 public:
  explicit TAccDet_n_PrnContentFrame(TComponent* owner) : TDetNPrnContentFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_StAccCode = nullptr, *lbl_EndAccCode = nullptr;
  TZfdCodeEdit *edt_StAccCode = nullptr, *edt_EndAccCode = nullptr;
  TLabel* lbl_AccMode = nullptr;
  TComboBox* cb_AccMode = nullptr;
  TLabel* lbl_AccLevel = nullptr;
  TZfdNumEdit* edt_AccLevel = nullptr;
  TCheckBox *cb_AccIPL = nullptr, *cb_HideEmptyAccs = nullptr;

  void cb_AccModeChange(TObject*) { MstModeChanged(); }
};

// The template of both prints; a descendant names its kind.
class TAccDetNPrnTmpl : public TBreakdownFamilyPrnTmpl<TAccDetNParams> {
  VIVUR_CLASS(TAccDetNPrnTmpl)
 public:
  // The print: facilities 245 and 248 (the refusal message and a silent
  // stop without them).
  TAccDetNPrnTmpl(TComponent* owner, bool grouped);
  // The design only.
  TAccDetNPrnTmpl(TComponent* owner, TDataDef* dataDef, bool grouped);

 protected:
  void afterOpen(TClientDataSet* master, TClientDataSet* lines) override;
  QString reportTitle() const override;
};

class TAccDet_n_PrnTmpl : public TAccDetNPrnTmpl {
  VIVUR_CLASS(TAccDet_n_PrnTmpl)
 public:
  explicit TAccDet_n_PrnTmpl(TComponent* owner) : TAccDetNPrnTmpl(owner, false) {}
  TAccDet_n_PrnTmpl(TComponent* owner, TDataDef* dataDef) : TAccDetNPrnTmpl(owner, dataDef, false) {}
};

class TAccTransDet_n_PrnTmpl : public TAccDetNPrnTmpl {
  VIVUR_CLASS(TAccTransDet_n_PrnTmpl)
 public:
  explicit TAccTransDet_n_PrnTmpl(TComponent* owner) : TAccDetNPrnTmpl(owner, true) {}
  TAccTransDet_n_PrnTmpl(TComponent* owner, TDataDef* dataDef) : TAccDetNPrnTmpl(owner, dataDef, true) {}
};

extern template class TBreakdownFamilyPrnDlg<TAccDet_n_PrnContentFrame, TBal4RangeFrame, TAccDetNParams>;

class TAccDetNPrnDlg : public TBreakdownFamilyPrnDlg<TAccDet_n_PrnContentFrame, TBal4RangeFrame, TAccDetNParams> {
  VIVUR_CLASS(TAccDetNPrnDlg)
 public:
  TAccDetNPrnDlg(TComponent* owner, bool grouped);
};

class TAccDet_n_PrnDlg : public TAccDetNPrnDlg {
  VIVUR_CLASS(TAccDet_n_PrnDlg)
 public:
  explicit TAccDet_n_PrnDlg(TComponent* owner) : TAccDetNPrnDlg(owner, false) {}
};

class TAccTransDet_n_PrnDlg : public TAccDetNPrnDlg {
  VIVUR_CLASS(TAccTransDet_n_PrnDlg)
 public:
  explicit TAccTransDet_n_PrnDlg(TComponent* owner) : TAccDetNPrnDlg(owner, true) {}
};
