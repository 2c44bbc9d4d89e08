// The centre card ("عمليات مركز مصرف يا تامين كالا", facility 397): one
// consumption or supply centre, or the centres under a tree node by level,
// over its inventory lines, its lines summed by centre, goods or batch, or
// its date ledger; and the openers the main window, the lists, the sheet
// editors and the goods card use.
//
//   NewICTransReport(-1, 0);                   // the dialog, docked
//   OpenICTransReport(key, 0, lineKey, false, false, nullptr, nullptr);
//   RegisterICTransReports();                  // menu commands and hooks
//
// Every opener first requires facility 397 (the refusal message and a
// silent abort) and frees its frame when the run fails.
#pragma once

#include "inventory/reports/ui/InvTransMDRepCDSFrame.h"

class TFilterDef;
class TInvAggedTransParams;

inline constexpr int FacICTrans = 397;
inline constexpr char SICTransCaption[] = "عمليات مركز مصرف يا تامين كالا";
inline constexpr char SICDLCaption[] = "خلاصه عمليات يك مركز مصرف يا تامين كالا";

class TICTransCDSFrame : public TInvTransMDRepCDSFrame {
  VIVUR_CLASS(TICTransCDSFrame)
 public:
  // Set to the kind's definitions, form index and tree image.
  explicit TICTransCDSFrame(int aggKind = 0);
  TICTransParams& ICParams() const { return static_cast<TICTransParams&>(GetParams()); }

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
  static int TreeImageOfKind(int aggKind);
  static TDataSetDef* DetailOfKind(int aggKind);
  static int FormIndexOfKind(int aggKind);

 protected:
  TDataSetDef* DayTotalsDSD() const override;
};

TICTransCDSFrame* NewICTransReport(int centreKey, int aggKind);
// The active frame opens the report itself when it answers the message of
// the kind; else the report opens on the centre the active frame names.
void ICTransReportForActive(int aggKind);
// Without the dialog: the centre, the kind, the line to stand on; the
// filter and the transaction parameters, when given, are copied.
TICTransCDSFrame* OpenICTransReport(int centreKey, int aggKind, int lineKey, bool prePeriod, bool floating,
                                    const TFilterDef* filter, const TInvAggedTransParams* trans);
// Modal, without the dialog; an unknown centre raises.
void ShowICTransReport(int centreKey, int aggKind);

// The centre card's screen kinds (415-417, the quantity-only 427-429).
void RegisterICTransFormKinds();

// The menu commands, the main window's buttons, the goods card's and the
// voucher editors' hooks.
void RegisterICTransReports();
