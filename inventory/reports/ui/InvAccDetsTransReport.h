// The inventory card of one account with detail accounts ("عمليات انبار يك
// تركيب حساب و تفصيلي", facilities 378 and 400): the inventory lines whose
// account and details (their own, their dedicated or their general
// counterparty's) lie under the chosen ones, summed by centre, goods or
// batch, or by date period. One master; no stepping.
//
//   NewInvAccDetsTransReport();                // the dialog, docked
//   RegisterInvAccDetsTransReports();          // the menu command
#pragma once

#include "inventory/reports/ui/InvTransMDRepCDSFrame.h"

inline constexpr int FacInvAccDetsTrans = 400;
inline constexpr char SInvAccDetsTransCaption[] = "عمليات انبار يك تركيب حساب و تفصيلي";

class TInvAccDetsTransCDSFrame : public TInvTransMDRepCDSFrame {
  VIVUR_CLASS(TInvAccDetsTransCDSFrame)
 public:
  // Set to the kind's definitions and form index.
  explicit TInvAccDetsTransCDSFrame(int aggKind = 0);
  TInvAccDetsTransParams& AccDetsParams() const { return static_cast<TInvAccDetsTransParams&>(GetParams()); }

  void SetMode(int aggKind) override;
  // "حساب: " and the account's name.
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

  // The definitions, tree image and form index of a kind; the monetary
  // right is the report's own, so it has no quantity-only forms.
  static TDataDef* DataDefOfKind(int aggKind);
  static int TreeImageOfKind(int) { return 3; }
  static TDataSetDef* DetailOfKind(int aggKind);
  static int FormIndexOfKind(int aggKind);

 protected:
  TDataSetDef* DayTotalsDSD() const override;
};

TInvAccDetsTransCDSFrame* NewInvAccDetsTransReport();

// The screen kinds 421-423.
void RegisterInvAccDetsTransFormKinds();
void RegisterInvAccDetsTransReports();
