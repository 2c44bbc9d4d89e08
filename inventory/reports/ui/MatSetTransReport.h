// The goods-set card ("عمليات مجموعه كالا", facility 399): the lines of
// every operational goods item under a goods set's lines, summed by
// centre, goods or batch, or by date period; without the row of the
// operations before the range.
//
//   NewMatSetTransReport();                    // the dialog, docked
//   RegisterMatSetTransReports();              // the menu command
//
// The opener first requires facility 399 (the refusal message and a
// silent abort) and frees its frame when the run fails.
#pragma once

#include "inventory/reports/ui/InvTransMDRepCDSFrame.h"

inline constexpr int FacMatSetTrans = 399;
inline constexpr char SMatSetTransCaption[] = "عمليات مجموعه كالا";

class TMatSetTransCDSFrame : public TInvTransMDRepCDSFrame {
  VIVUR_CLASS(TMatSetTransCDSFrame)
 public:
  // Set to the kind's definitions and form index.
  explicit TMatSetTransCDSFrame(int aggKind = 0);
  TMatSetTransParams& MatSetParams() const { return static_cast<TMatSetTransParams&>(GetParams()); }

  void SetMode(int aggKind) override;
  QString GetMasterCaption() override;
  TInvTransMDRepCDSFrame* CreateSameFrame() override;
  int FormSettingIndex(int aggKind) const override;
  TDataSetDef* DetailDataSetDef(int aggKind) const override;
  TReportDlg* CreateReportDlg() override;
  // The print of the card's masters with this card's choices.
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DoCreate() override;

  // The definitions, tree image and form index of a kind.
  static TDataDef* DataDefOfKind(int aggKind);
  static int TreeImageOfKind(int) { return 3; }
  static TDataSetDef* DetailOfKind(int aggKind);
  static int FormIndexOfKind(int aggKind);

 protected:
  TDataSetDef* DayTotalsDSD() const override;
};

TMatSetTransCDSFrame* NewMatSetTransReport();

// The goods-set card's screen kinds (418-420, the quantity-only 430-432).
void RegisterMatSetTransFormKinds();
void RegisterMatSetTransReports();
