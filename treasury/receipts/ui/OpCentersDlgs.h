// The dialogs of the centre list: its content frame (the kinds shown and,
// outside print mode, the list's and the edit dialog's forms), the report
// dialog that holds it, and the print dialog with its content page. A bad
// entry raises its message and keeps the dialog open.
#pragma once

#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

class TComboBox;
class TLabel;
class TOpCentersParams;
class TTabSheet;
class TZfdCheckListBox;

inline constexpr char SOpCentersNoKind[] = "هيچ يک از انواع مراکز عمليات مالي انتخاب نشده است";
inline constexpr char SOpCentersNoListForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SOpCentersNoDlgForm[] = "فرم محاوره انتخاب نشده است.";

class TOpCentersContentFrame : public TFrame {
  VIVUR_CLASS(TOpCentersContentFrame)
 public:
  explicit TOpCentersContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_OpKinds = nullptr, *lbl_Zfd = nullptr, *lbl_DlgZfd = nullptr;
  TZfdCheckListBox* ZfdClb_OpKinds = nullptr;
  TComboBox *cb_Zfd = nullptr, *cb_DlgZfd = nullptr;

  // Raises, in order: no kind, no list form, no dialog form (the forms
  // only where they are offered).
  void CheckParams();
  void ControlsToParams(TOpCentersParams& p);
  // lockForms: the forms of an open list cannot change; printMode: the
  // forms are not offered.
  void ParamsToControls(const TOpCentersParams& p, bool lockForms, bool printMode);

 private:
  bool printMode_ = false;
};

class TOpCentersReportDlg : public TReportDlg {
  VIVUR_CLASS(TOpCentersReportDlg)
 public:
  explicit TOpCentersReportDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TOpCentersContentFrame* ContentFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TOpCentersPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TOpCentersPrnDlg)
 public:
  explicit TOpCentersPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet* ts_Content = nullptr;
  TOpCentersContentFrame* ContentFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};
