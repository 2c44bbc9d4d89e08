// The dialogs of the grouped multi-level balance: the report's (the form,
// the grouping levels and code ranges, the voucher range, the lines'
// conditions over the voucher-line list and the tag columns) and the
// print's (the same pages without the form, and the print setup). A bad
// entry raises its message and keeps the dialog open.
#pragma once

#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <functional>

class TBal4RangeFrame;
class TComboBox;
class TFilterCDSFrame;
class TLabel;
class TMLBalContentFrame;
class TMLBalParams;
class TPageControl;
class TTabSheet;
class TWinControl;

inline constexpr char SMLBalNoForm[] = "فرم گزارش انتخاب نشده است.";

// The tag-column page ("برچسبها") is the breakdowns' (a module above this
// one): the program registers how to make it and exchange its two masks.
struct TMLBalTagsPage {
  std::function<TFrame*(TComponent* owner, TWinControl* parent)> Make;
  std::function<void(TFrame* page, int transMask, int accMask)> SetMasks;
  std::function<void(TFrame* page, int& transMask, int& accMask)> GetMasks;
};
void RegisterMLBalTagsPage(TMLBalTagsPage page);

// The four pages both dialogs share (the tags page only when registered).
struct TMLBalPages {
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Tags = nullptr;
  TMLBalContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TFrame* TagsAggFrame = nullptr;

  // contentTop: where the content frame starts on its page.
  void Build(TComponent* owner, TPageControl* pc, int contentTop);
  void Load(TMLBalParams& p, bool print);
  void Check();
  void Save(TMLBalParams& p);
};

class TMLBalDlg : public TReportDlg {
  VIVUR_CLASS(TMLBalDlg)
 public:
  explicit TMLBalDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TMLBalPages Pages;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TMLBalPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TMLBalPrnDlg)
 public:
  explicit TMLBalPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TMLBalPages Pages;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};
