// The dialogs of the set analyses: the content page (the screen form, the
// set and, for the account-set report, the detail levels its columns look
// at), the voucher range, the lines' conditions over the voucher-line list
// and the members' order. The print dialog has the same pages and the
// print setup; its form choice is hidden.
#pragma once

#include "accounting/ledgers/ui/SetTransMDRepDlg.h"

class TBaseSetAnalysisParams;
class TCheckListBox;

inline constexpr char SNoDetLevelChosen[] = "هيچيک از انواع تفصيلي 1 تا 5 انتخاب نشدهاند.";

class TSetAnalysisContentFrame : public TFrame {
  VIVUR_CLASS(TSetAnalysisContentFrame)
 public:
  explicit TSetAnalysisContentFrame(TComponent* owner) : TFrame(owner) {}

  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TSetChoice Set;
  // The account-set report only.
  TLabel* lbl_Dets = nullptr;
  TCheckListBox* clb_Dets = nullptr;

  // print: the form choice hidden.
  void Build(bool detail, bool print);
  void Load(TBaseSetAnalysisParams& p, bool reportCreated);
  // The set, the levels, then the visible form choice.
  void Check() const;
  void Save(TBaseSetAnalysisParams& p, bool reportCreated) const;
};

class TAccSetDetContentFrame : public TSetAnalysisContentFrame {
  VIVUR_CLASS(TAccSetDetContentFrame)
 public:
  using TSetAnalysisContentFrame::TSetAnalysisContentFrame;
};

class TDetSetAccContentFrame : public TSetAnalysisContentFrame {
  VIVUR_CLASS(TDetSetAccContentFrame)
 public:
  using TSetAnalysisContentFrame::TSetAnalysisContentFrame;
};

class TSetAnalysisDlg : public TReportDlg {
  VIVUR_CLASS(TSetAnalysisDlg)
 public:
  explicit TSetAnalysisDlg(TComponent* owner) : TReportDlg(owner) {}

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TSetAnalysisContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TAccSetDetDlg : public TSetAnalysisDlg {
  VIVUR_CLASS(TAccSetDetDlg)
 public:
  explicit TAccSetDetDlg(TComponent* owner) : TSetAnalysisDlg(owner) {}
  void AfterConstruction() override;
};

class TDetSetAccDlg : public TSetAnalysisDlg {
  VIVUR_CLASS(TDetSetAccDlg)
 public:
  explicit TDetSetAccDlg(TComponent* owner) : TSetAnalysisDlg(owner) {}
  void AfterConstruction() override;
};

class TSetAnalysisPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TSetAnalysisPrnDlg)
 public:
  explicit TSetAnalysisPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TSetAnalysisContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  // The pages into the template's parameters, then its definitions rebuilt.
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

class TAccSetDetPrnDlg : public TSetAnalysisPrnDlg {
  VIVUR_CLASS(TAccSetDetPrnDlg)
 public:
  explicit TAccSetDetPrnDlg(TComponent* owner) : TSetAnalysisPrnDlg(owner) {}
  void AfterConstruction() override;
};

class TDetSetAccPrnDlg : public TSetAnalysisPrnDlg {
  VIVUR_CLASS(TDetSetAccPrnDlg)
 public:
  explicit TDetSetAccPrnDlg(TComponent* owner) : TSetAnalysisPrnDlg(owner) {}
  void AfterConstruction() override;
};
