// The prints of a detail account broken down by accounts: a range of
// details, each with its breakdown (the totals: one row per account; the
// grouped: its lines by account with the group and running remainders),
// on the breakdowns' print base (BreakdownPrn.h). Rights 246 and 248; the
// output splits per detail for files and mail.
#pragma once

#include "accounting/breakdowns/ui/BreakdownPrn.h"
#include "accounting/breakdowns/ui/DetAccRep.h"

class TDBal4RangeFrame;

inline constexpr char SDetAccPrnTitle[] = "گزارش تفكيك عمليات تفصيلي(ها) به حسابها (سرجمع)";
inline constexpr char SDetTransAccPrnTitle[] = "گزارش تفكيك عمليات تفصيلي(ها) به حسابها (گروه بندي شده)";
inline constexpr char SDetAccReportTitle[] = "تفكيك عمليات تفصيلي به حسابها (سرجمع)";
inline constexpr char SDetTransAccReportTitle[] = "تفكيك عمليات تفصيلي به حسابها (گروه بندي شده)";

// The print's content page: the range of details, which of them print,
// the print options, and how the accounts are taken.
class TDetAccPrnContentFrame : public TBreakdownPrnContentFrame {
  VIVUR_CLASS(TDetAccPrnContentFrame)
 public:
  explicit TDetAccPrnContentFrame(TComponent* owner) : TBreakdownPrnContentFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_StCode = nullptr, *lbl_EndCode = nullptr;
  TZfdCodeEdit *edt_StCode = nullptr, *edt_EndCode = nullptr;
  TLabel* lbl_MstMode = nullptr;
  TComboBox* cb_MstMode = nullptr;
  TLabel* lbl_MstLevel = nullptr;
  TZfdNumEdit* edt_MstLevel = nullptr;
  TCheckBox *cb_MstIPL = nullptr, *cb_HideEmptyDets = nullptr;
  TLabel* lbl_AccMode = nullptr;
  TComboBox* cb_AccMode = nullptr;
  TLabel* lbl_AccLevel = nullptr;
  TZfdNumEdit* edt_AccLevel = nullptr;
  TCheckBox *cb_AccIPL = nullptr, *cb_NoZeroRem = nullptr;

  // Both levels from 1 to 20, then the range's order.
  void CheckParams() const;
  void ControlsToParams(TMstAccDefRec& mst, TAccLevelDefRec& lvl) const;
  void ParamsToControls(const TMstAccDefRec& mst, const TAccLevelDefRec& lvl);

  void cb_MstModeChange(TObject*) { MstModeChanged(); }
  void cb_AccModeChange(TObject* Sender);
};

// The template of both prints; a descendant names its kind.
class TDetAccBasePrnTmpl : public TBreakdownFamilyPrnTmpl<TDetAccParams> {
  VIVUR_CLASS(TDetAccBasePrnTmpl)
 public:
  // The print: facilities 246 and 248 (the refusal message and a silent
  // stop without them).
  TDetAccBasePrnTmpl(TComponent* owner, bool grouped);
  // The design only.
  TDetAccBasePrnTmpl(TComponent* owner, TDataDef* dataDef, bool grouped);

 protected:
  void afterOpen(TClientDataSet* master, TClientDataSet* lines) override;
  QString reportTitle() const override;
};

class TDetAccPrnTmpl : public TDetAccBasePrnTmpl {
  VIVUR_CLASS(TDetAccPrnTmpl)
 public:
  explicit TDetAccPrnTmpl(TComponent* owner) : TDetAccBasePrnTmpl(owner, false) {}
  TDetAccPrnTmpl(TComponent* owner, TDataDef* dataDef) : TDetAccBasePrnTmpl(owner, dataDef, false) {}
};

class TDetTransAccPrnTmpl : public TDetAccBasePrnTmpl {
  VIVUR_CLASS(TDetTransAccPrnTmpl)
 public:
  explicit TDetTransAccPrnTmpl(TComponent* owner) : TDetAccBasePrnTmpl(owner, true) {}
  TDetTransAccPrnTmpl(TComponent* owner, TDataDef* dataDef) : TDetAccBasePrnTmpl(owner, dataDef, true) {}
};

extern template class TBreakdownFamilyPrnDlg<TDetAccPrnContentFrame, TDBal4RangeFrame, TDetAccParams>;

class TDetAccBasePrnDlg : public TBreakdownFamilyPrnDlg<TDetAccPrnContentFrame, TDBal4RangeFrame, TDetAccParams> {
  VIVUR_CLASS(TDetAccBasePrnDlg)
 public:
  TDetAccBasePrnDlg(TComponent* owner, bool grouped);
};

class TDetAccPrnDlg : public TDetAccBasePrnDlg {
  VIVUR_CLASS(TDetAccPrnDlg)
 public:
  explicit TDetAccPrnDlg(TComponent* owner) : TDetAccBasePrnDlg(owner, false) {}
};

class TDetTransAccPrnDlg : public TDetAccBasePrnDlg {
  VIVUR_CLASS(TDetTransAccPrnDlg)
 public:
  explicit TDetTransAccPrnDlg(TComponent* owner) : TDetAccBasePrnDlg(owner, true) {}
};
