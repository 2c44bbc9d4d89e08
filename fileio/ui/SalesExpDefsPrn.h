// The print of the sales export methods with their lines: the methods of a
// code range (and of the conditions and order the dialog sets) as master
// rows, each with its lines below, or without them. A line prints its
// destination column and variable by name: before the lines of each method
// the pick lists are read from that method's Access table and variables.
//
//   TSalesExpDefsPrnTmpl* t = CreateSalesExpDefsPrnTmpl(code);   // facility 1126
//   // a TSalesExpDefsPrnDlg: LoadSetup, CheckSetup, ApplySetup; then RunPrnTemplate
#pragma once

#include "fileio/ui/ExpDefScreens.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>

class TBRCustomBand;
class TCheckBox;
class TDataSetDef;
class TFilterCDSFrame;
class TFilterDef;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TZfdNumEdit;

inline constexpr char SSalesExpDefsPrnCaption[] = "چاپ روشهاي صدور اطلاعات فروش به فايل Access";

class TSalesExpDefsPrnParams {
 public:
  // The filter and sort definitions are owned by `owner`.
  explicit TSalesExpDefsPrnParams(TComponent* owner);

  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  // 0 is open.
  int StCode = 0, EndCode = 0;
  bool NoExpLines = false;

  QString WhereText(TDataSetDef* dsd) const;
  QString OrderText(TDataSetDef* dsd) const;
};

class TSalesExpDefsPrnTmpl : public TMDTemplate {
  VIVUR_CLASS(TSalesExpDefsPrnTmpl)
 public:
  TSalesExpDefsPrnTmpl(TComponent* owner, int mdNum);
  // The design only (the print designer); it cannot run.
  TSalesExpDefsPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TSalesExpDefsPrnTmpl() override;

  std::unique_ptr<TSalesExpDefsPrnParams> Params;
  // The template dataset's definitions of the methods and of their lines.
  TDataSetDef *MasterDSD = nullptr, *LinesDSD = nullptr;

  // The conditions and order of the parameters on the dataset.
  void PrepareQuery();
  void PrepareTheReport(bool background) override;
  void DetailBndBeforePrint(TBRCustomBand* band, bool& print);

 protected:
  void BindDataDef(TDataDef* dataDef) override;

 private:
  int pickListsOf_ = 0;
};

// "محدوده کد از ... تا" and whether the lines are left out.
class TSalesExpDefsPrnContentFrame : public TExpDefsPrnContentBase {
  VIVUR_CLASS(TSalesExpDefsPrnContentFrame)
 public:
  using TExpDefsPrnContentBase::TExpDefsPrnContentBase;
  void LoadFrom(const TSalesExpDefsPrnParams& p) { LoadRange(p.StCode, p.EndCode, p.NoExpLines); }
  void ApplyTo(TSalesExpDefsPrnParams& p) const { ApplyRange(p.StCode, p.EndCode, p.NoExpLines); }
};

class TSalesExpDefsPrnDlg : public TExpDefsPrnDlgBase {
  VIVUR_CLASS(TSalesExpDefsPrnDlg)
 public:
  explicit TSalesExpDefsPrnDlg(TComponent* owner) : TExpDefsPrnDlgBase(owner) {}
  void AfterConstruction() override;

  TSalesExpDefsPrnContentFrame* ContentFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// The print (facility 1126) with the column set of the settings, its code
// range preset to `code` when above 0 (from the lines of a method).
TSalesExpDefsPrnTmpl* CreateSalesExpDefsPrnTmpl(int code);
