// The goods card ("عمليات كالا", facility 396): one goods item, or the
// goods under a tree node by level, over its inventory lines, its lines
// summed by centre, goods or batch, or its date ledger; and the openers
// the main window, the pickers, the lists and the sheet editors use.
//
//   NewMatTransReport(-1, 0);                  // the dialog, docked
//   OpenMatTransReport(key, 0, lineKey, false, false, nullptr, nullptr);
//   RegisterMatTransReports();                 // menu commands and hooks
//
// Every opener first requires facility 396 (the refusal message and a
// silent abort) and frees its frame when the run fails.
#pragma once

#include "inventory/reports/ui/InvTransMDRepCDSFrame.h"

class TFilterDef;
class TInvAggedTransParams;

inline constexpr int FacMatTrans = 396;
inline constexpr int FacInvMonetaryReps = 378;
inline constexpr char SMatTransCaption[] = "عمليات كالا";
inline constexpr char SMatDLCaption[] = "خلاصه عمليات يك كالا";

class TMatTransCDSFrame : public TInvTransMDRepCDSFrame {
  VIVUR_CLASS(TMatTransCDSFrame)
 public:
  // Set to the kind's definitions, form index and tree image.
  explicit TMatTransCDSFrame(int aggKind = 0);
  TMatTransParams& MatParams() const { return static_cast<TMatTransParams&>(GetParams()); }

  void SetMode(int aggKind) override;
  QString GetMasterCaption() override;
  TInvTransMDRepCDSFrame* CreateSameFrame() override;
  int FormSettingIndex(int aggKind) const override;
  TDataSetDef* DetailDataSetDef(int aggKind) const override;
  TReportDlg* CreateReportDlg() override;
  // The print of every goods item of the ranges, with this card's choices.
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DoCreate() override;

  // The definitions and tree image of a kind.
  static TDataDef* DataDefOfKind(int aggKind);
  static int TreeImageOfKind(int aggKind);
  static TDataSetDef* DetailOfKind(int aggKind);
  static int FormIndexOfKind(int aggKind);

 protected:
  TDataSetDef* DayTotalsDSD() const override;
};

TMatTransCDSFrame* NewMatTransReport(int matKey, int aggKind);
// The active frame opens the report itself when it answers the message of
// the kind; else the report opens on the goods the active frame names.
void MatTransReportForActive(int aggKind);
// Without the dialog: the goods, the kind, the line to stand on; the
// filter and the transaction parameters, when given, are copied.
TMatTransCDSFrame* OpenMatTransReport(int matKey, int aggKind, int lineKey, bool prePeriod, bool floating,
                                      const TFilterDef* filter, const TInvAggedTransParams* trans);
// Modal, without the dialog; an unknown goods item raises.
void ShowMatTransReport(int matKey, int aggKind);

// The goods card's screen kinds (lines, summed rows, date ledger; then the
// same without money columns) for the form designer and the settings.
void RegisterMatTransFormKinds();

// The menu commands, the main window's buttons and the voucher editors'
// hook.
void RegisterMatTransReports();
