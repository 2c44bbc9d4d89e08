// The dialogs of the balance by account operation patterns: the report's
// (the form, the remainder control and code ranges, the voucher range, the
// rows' conditions over the report's definition, the lines' conditions over
// the voucher-line list, the rows' order) and the print's (the same pages
// without the form, and the print setup). A bad entry raises its message
// and keeps the dialog open.
#pragma once

#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

class TAPBalParams;
class TBal4RangeFrame;
class TBaseLBalContentFrame;
class TComboBox;
class TFilterCDSFrame;
class TLabel;
class TPageControl;
class TSortOrderFrame;
class TTabSheet;

// The content page: the remainder control over the code ranges and the
// switch that hides rows without remainder.
class TAPBalContentFrame : public TFrame {
  VIVUR_CLASS(TAPBalContentFrame)
 public:
  explicit TAPBalContentFrame(TComponent* owner);

  TLabel* lbl_AVKind = nullptr;
  TComboBox* cb_AVKind = nullptr;
  TBaseLBalContentFrame* BaseLBalContentFrame = nullptr;

  void LoadFromParams(const TAPBalParams& params);
  void Validate() const;
  void SaveToParams(TAPBalParams& params) const;
};

// The five pages both dialogs share.
struct TAPBalPages {
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_RowFilter = nullptr, *ts_TransFilter = nullptr,
            *ts_Order = nullptr;
  TAPBalContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame *RowFilterFrame = nullptr, *TransFilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  // contentTop: where the content frame starts on its page.
  void Build(TComponent* owner, TPageControl* pc, int contentTop);
  void Load(TAPBalParams& p, bool print);
  void Check();
  void Save(TAPBalParams& p);
};

class TAPBalDlg : public TReportDlg {
  VIVUR_CLASS(TAPBalDlg)
 public:
  explicit TAPBalDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TAPBalPages Pages;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TAPBalPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TAPBalPrnDlg)
 public:
  explicit TAPBalPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TAPBalPages Pages;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  // Ends with the template's PrepareDataSet.
  void ApplySetup(IZpdPrintTarget* tpl) override;
};
