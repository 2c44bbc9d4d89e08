// The dialogs of the goods-request balance: the report dialog and the
// print dialog share their pages (the rows of the kind on the content
// page, the request sheets with the history start, the request lines,
// the three condition pages and the order). A bad entry raises its message
// and keeps the dialog open.
#pragma once

#include "inventory/reports/ui/InvBalDlg.h"
#include "inventory/requests/ui/InvPreArtParamsFrame.h"
#include "ui/framework/ZpdPrintDlg.h"

class TInvPreBalParams;
class TInvPreBalRepParams;
class TInvPreTransParamsFrame;

// The goods, goods-set and centre panels of the inventory balance's
// content frame, and the lines without a centre.
class TInvPreBalContentFrame : public TInvBalContentFrame {
  VIVUR_CLASS(TInvPreBalContentFrame)
 public:
  explicit TInvPreBalContentFrame(TComponent* owner) : TInvBalContentFrame(owner) {}
  void AfterConstruction() override;

  TCheckBox* cb_RightJoin = nullptr;

  // Shows the panel of the kind, without the balance controls.
  void SetPreKind(int kind);
  void LoadPre(const TInvPreBalParams& p);
  void SavePre(TInvPreBalParams& p) const;

 private:
  int preKind_ = 0;
};

// The request sheets' parameters: the period's controls name the period,
// the history start begins the lines read.
class TInvPreBalArtParamsFrame : public TInvPreArtParamsFrame {
  VIVUR_CLASS(TInvPreBalArtParamsFrame)
 public:
  explicit TInvPreBalArtParamsFrame(TComponent* owner) : TInvPreArtParamsFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_HistoryStDate = nullptr;
  TZfdDateEdit* edt_HistoryStDate = nullptr;

  void SaveToParams(TVivURParams& params) override;
  void LoadFromParams(TVivURParams& params) override;
};

// The pages both dialogs show, on the page control they are built on.
class TInvPreBalPages {
 public:
  TTabSheet *ts_Content = nullptr, *ts_InvArts = nullptr, *ts_InvTranses = nullptr, *ts_BalFilter = nullptr,
            *ts_TransFilter = nullptr, *ts_AggFilter = nullptr, *ts_Sort = nullptr;
  TInvPreBalContentFrame* ContentFrame = nullptr;
  TInvPreBalArtParamsFrame* ArtFrame = nullptr;
  TInvPreTransParamsFrame* TransFrame = nullptr;
  TFilterCDSFrame *BalFilterFrame = nullptr, *TransFilterFrame = nullptr, *AggFilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  // The content frame at `contentTop` of the content page.
  void Build(TComponent* owner, TPageControl* pages, int contentTop);
  void Load(TInvPreBalRepParams& p);
  void Check();
  void Save(TInvPreBalRepParams& p);
};

class TInvPreBalDlg : public TReportDlg {
  VIVUR_CLASS(TInvPreBalDlg)
 public:
  explicit TInvPreBalDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TInvPreBalPages Pages;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TInvPreBalPrnTmpl;

class TInvPreBalPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TInvPreBalPrnDlg)
 public:
  explicit TInvPreBalPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TInvPreBalPages Pages;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};
