// The print dialog of the inventory transaction reports: the masters'
// range and the print options with the report's totals, the sheets' and
// the lines' conditions, the masters' and the lines' filters and orders,
// and the printer. A bad entry raises its message and keeps the dialog
// open; a new kind lists the print forms of its form-setting index.
#pragma once

#include "ui/framework/ZpdPrintDlg.h"

class TCheckBox;
class TComboBox;
class TDataDef;
class TDataSetDef;
class TFilterCDSFrame;
class TInvAggedTransParamsFrame;
class TInvArtParamsFrame;
class TInvTransMDRepParams;
class TInvTransMDRepPrnTmpl;
class TInvTransParamsFrame;
class TLabel;
class TMatMDRepPrnContentFrame;
class TSortDef;
class TSortOrderFrame;
class TZfdCodeEdit;
class TZfdNumEdit;

class TInvTransMDRepPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TInvTransMDRepPrnDlg)
 public:
  explicit TInvTransMDRepPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

  TTabSheet *ts_Content = nullptr, *ts_InvArts = nullptr, *ts_InvTranses = nullptr, *ts_Filter = nullptr,
            *ts_Sort = nullptr, *ts_MasterFilter = nullptr, *ts_TransesFilter = nullptr, *ts_MasterSort = nullptr,
            *ts_TransesSort = nullptr;
  TPageControl *pc_Filter = nullptr, *pc_Sort = nullptr;
  TInvAggedTransParamsFrame* AggedTransFrame = nullptr;
  TInvArtParamsFrame* ArtFrame = nullptr;
  TInvTransParamsFrame* TransFrame = nullptr;
  TFilterCDSFrame *MasterFilterFrame = nullptr, *TransesFilterFrame = nullptr;
  TSortOrderFrame *MasterSortFrame = nullptr, *TransesSortFrame = nullptr;

  // ---- class operations ----
  virtual int FormSettingIndex(int aggKind) const = 0;
  virtual TDataSetDef* DetailDataSetDef(int aggKind) const = 0;
  virtual TDataDef* DataDefOfKind(int aggKind) const = 0;

  void CheckSetup() override;
  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
  void SetExcelMode() override;
  void AggedTransFramecb_AggKindChange(TObject* Sender);

 protected:
  // The pages; the totals stand below the family's content frame, which
  // takes `contentHeight` of the content page.
  void build(int contentHeight);
  // The family's content frame and master pages.
  virtual void CheckContent() {}
  virtual void LoadContent(TInvTransMDRepParams& p) {}
  virtual void SaveContent(TInvTransMDRepParams& p) {}
  // The masters' definition (for their filter and order); none: no pages.
  virtual TDataSetDef* MasterFilterDSD() const { return nullptr; }
  // The caption of the masters' filter and order pages.
  virtual const char* MasterPagesCaption() const { return "كالاها"; }

  TInvTransMDRepPrnTmpl* tmpl_ = nullptr;

 private:
  TSortDef* sortOfKind(int kind) const;
  int chosenKind() const;
  int kind_ = 0, index_ = -1;
};

class TMatTransPrnDlg : public TInvTransMDRepPrnDlg {
  VIVUR_CLASS(TMatTransPrnDlg)
 public:
  explicit TMatTransPrnDlg(TComponent* owner) : TInvTransMDRepPrnDlg(owner) {}
  void AfterConstruction() override;

  TMatMDRepPrnContentFrame* ContentFrame = nullptr;

  int FormSettingIndex(int aggKind) const override;
  TDataSetDef* DetailDataSetDef(int aggKind) const override;
  TDataDef* DataDefOfKind(int aggKind) const override;

 protected:
  void CheckContent() override;
  void LoadContent(TInvTransMDRepParams& p) override;
  void SaveContent(TInvTransMDRepParams& p) override;
  TDataSetDef* MasterFilterDSD() const override;
};
