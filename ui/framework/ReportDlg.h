// The base of every report's parameter dialog: the user sets what a report
// shows before it is built. Descendants add their content, filter and sort
// frames and copy them to and from the report frame's parameters; OK runs
// CheckParams, whose exception keeps the dialog open with its entries.
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;

class TReportDlg : public TForm {
  VIVUR_CLASS(TReportDlg)
 public:
  explicit TReportDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  // The report frame has already read its stored form and built the
  // report: choices fixed by then are shown disabled.
  bool ReportCreated = false;
  void SetReportCreated(bool v) { ReportCreated = v; }

  // Raises an exception with a message for the user on a bad entry.
  virtual void CheckParams() {}
  virtual void ControlsToParams(TComponent* reportFrame) = 0;
  virtual void ParamsToControls(TComponent* reportFrame) = 0;

  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

// Runs a check of a dialog closing with OK: an exception is shown (an abort
// silently) and the dialog stays open.
bool RunDialogCheck(const std::function<void()>& check);
