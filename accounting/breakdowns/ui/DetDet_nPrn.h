// The prints of a detail account broken down by one detail number: a
// range of subject details, each with its breakdown (the totals: one row
// per detail of number n; the grouped: its lines by that detail with the
// group and running remainders), on the breakdowns' print base
// (BreakdownPrn.h). Rights 247 and 248; the output splits per subject
// detail for files and mail.
#pragma once

#include "accounting/breakdowns/ui/BreakdownPrn.h"
#include "accounting/breakdowns/ui/DetDet_nRep.h"

class TDBal4RangeFrame;

inline constexpr char SDetDetNPrnTitle[] = "گزارش تفكيك عمليات تفصيلي(ها) به يك شماره تفصيلي (سرجمع)";
inline constexpr char SDetTransDetNPrnTitle[] = "گزارش تفكيك عمليات تفصيلي(ها) به يك شماره تفصيلي (گروه بندي شده)";
inline constexpr char SDetDetNReportTitle[] = "تفكيك عمليات تفصيلي به تفصيلي %d (سرجمع)";
inline constexpr char SDetTransDetNReportTitle[] = "تفكيك عمليات تفصيلي به تفصيلي %d (گروهبندي شده)";

// The print's content page: the range of subject details, which of them
// print, the print options, and the detail choices of the screen's page.
class TDetDet_n_PrnContentFrame : public TDetNPrnContentFrame {
  VIVUR_CLASS(TDetDet_n_PrnContentFrame)
 public:
  explicit TDetDet_n_PrnContentFrame(TComponent* owner) : TDetNPrnContentFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_StCode = nullptr, *lbl_EndCode = nullptr;
  TZfdCodeEdit *edt_StCode = nullptr, *edt_EndCode = nullptr;
  TLabel* lbl_MstMode = nullptr;
  TComboBox* cb_MstMode = nullptr;
  TLabel* lbl_MstLevel = nullptr;
  TZfdNumEdit* edt_MstLevel = nullptr;
  TCheckBox *cb_MstIPL = nullptr, *cb_HideEmptyDets = nullptr;

  void cb_MstModeChange(TObject*) { MstModeChanged(); }
};

// The template of both prints; a descendant names its kind.
class TDetDetNPrnTmpl : public TBreakdownFamilyPrnTmpl<TDetDetNParams> {
  VIVUR_CLASS(TDetDetNPrnTmpl)
 public:
  // The print: facilities 247 and 248 (the refusal message and a silent
  // stop without them).
  TDetDetNPrnTmpl(TComponent* owner, bool grouped);
  // The design only.
  TDetDetNPrnTmpl(TComponent* owner, TDataDef* dataDef, bool grouped);

 protected:
  void afterOpen(TClientDataSet* master, TClientDataSet* lines) override;
  QString reportTitle() const override;
};

class TDetDet_n_PrnTmpl : public TDetDetNPrnTmpl {
  VIVUR_CLASS(TDetDet_n_PrnTmpl)
 public:
  explicit TDetDet_n_PrnTmpl(TComponent* owner) : TDetDetNPrnTmpl(owner, false) {}
  TDetDet_n_PrnTmpl(TComponent* owner, TDataDef* dataDef) : TDetDetNPrnTmpl(owner, dataDef, false) {}
};

class TDetTransDet_n_PrnTmpl : public TDetDetNPrnTmpl {
  VIVUR_CLASS(TDetTransDet_n_PrnTmpl)
 public:
  explicit TDetTransDet_n_PrnTmpl(TComponent* owner) : TDetDetNPrnTmpl(owner, true) {}
  TDetTransDet_n_PrnTmpl(TComponent* owner, TDataDef* dataDef) : TDetDetNPrnTmpl(owner, dataDef, true) {}
};

extern template class TBreakdownFamilyPrnDlg<TDetDet_n_PrnContentFrame, TDBal4RangeFrame, TDetDetNParams>;

class TDetDetNPrnDlg : public TBreakdownFamilyPrnDlg<TDetDet_n_PrnContentFrame, TDBal4RangeFrame, TDetDetNParams> {
  VIVUR_CLASS(TDetDetNPrnDlg)
 public:
  TDetDetNPrnDlg(TComponent* owner, bool grouped);

 protected:
  // The refusal of a breakdown number that is the only subject number.
  void checkRangeChoices() override;
};

class TDetDet_n_PrnDlg : public TDetDetNPrnDlg {
  VIVUR_CLASS(TDetDet_n_PrnDlg)
 public:
  explicit TDetDet_n_PrnDlg(TComponent* owner) : TDetDetNPrnDlg(owner, false) {}
};

class TDetTransDet_n_PrnDlg : public TDetDetNPrnDlg {
  VIVUR_CLASS(TDetTransDet_n_PrnDlg)
 public:
  explicit TDetTransDet_n_PrnDlg(TComponent* owner) : TDetDetNPrnDlg(owner, true) {}
};
