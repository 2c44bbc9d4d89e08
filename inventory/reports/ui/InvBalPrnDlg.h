// The print dialog of the inventory balance report: the report dialog's
// pages (the rows of the kind with the balance controls, the sheets, the
// lines, the three condition pages and the order) beside the printer's,
// over the print template's parameters. A bad entry raises its message and
// keeps the dialog open. A print with the screen's user prices has the
// plain dialog instead: its rows are the screen's.
#pragma once

#include "ui/framework/ZpdPrintDlg.h"

class TFilterCDSFrame;
class TInvBalArtParamsFrame;
class TInvBalContentFrame;
class TInvBalPrnTmpl;
class TInvTransParamsFrame;
class TSortOrderFrame;
class TTabSheet;

class TInvBalPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TInvBalPrnDlg)
 public:
  explicit TInvBalPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_InvArts = nullptr, *ts_InvTranses = nullptr, *ts_BalFilter = nullptr,
            *ts_TransFilter = nullptr, *ts_AggFilter = nullptr, *ts_Sort = nullptr;
  TInvBalContentFrame* ContentFrame = nullptr;
  TInvBalArtParamsFrame* ArtFrame = nullptr;
  TInvTransParamsFrame* TransFrame = nullptr;
  TFilterCDSFrame *BalFilterFrame = nullptr, *TransFilterFrame = nullptr, *AggFilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void CheckSetup() override;
  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 private:
  TInvBalPrnTmpl* tmpl_ = nullptr;
};
