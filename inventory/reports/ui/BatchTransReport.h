// The batch card ("عمليات بچ كالا", facility 398): one batch over its
// inventory lines, its lines summed by centre, goods or batch, or its date
// ledger; and the openers of the main window and of the other reports.
//
//   NewBatchTransReport(-1);                   // the dialog, docked
//   OpenBatchTransReport(key, 0, false, false, nullptr, nullptr);
//   RegisterBatchTransReports();               // the menu command
//
// Every opener first requires facility 398 (the refusal message and a
// silent abort) and frees its frame when the run fails.
#pragma once

#include "inventory/reports/ui/InvTransMDRepCDSFrame.h"

class TFilterDef;
class TInvAggedTransParams;

inline constexpr int FacBatchTrans = 398;
inline constexpr char SBatchTransCaption[] = "عمليات بچ كالا";
inline constexpr char SBatchTransNotFound[] = "بچ مورد نظر يافت نشد (يا حذف شده است)";

class TBatchTransCDSFrame : public TInvTransMDRepCDSFrame {
  VIVUR_CLASS(TBatchTransCDSFrame)
 public:
  // Set to the kind's definitions and form index.
  explicit TBatchTransCDSFrame(int aggKind = 0);
  TBatchTransParams& BatchParams() const { return static_cast<TBatchTransParams&>(GetParams()); }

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

// The dialog over the batch of the key (none: -1), docked.
TBatchTransCDSFrame* NewBatchTransReport(int batchKey);
// Without the dialog: the batch and the kind; the filter and the
// transaction parameters, when given, are copied. An unknown batch raises.
TBatchTransCDSFrame* OpenBatchTransReport(int batchKey, int aggKind, bool prePeriod, bool floating,
                                          const TFilterDef* filter, const TInvAggedTransParams* trans);

// The batch card's screen kinds (442-444, the quantity-only 445-447).
void RegisterBatchTransFormKinds();
void RegisterBatchTransReports();
