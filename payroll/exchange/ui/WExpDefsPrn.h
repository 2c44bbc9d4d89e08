// The print of the payroll export methods of one kind with their lines:
// the methods of a code range (and of the conditions and order the dialog
// sets) as master rows, each with its lines below, or without them. A line
// prints its program variable, file field and method variable by name:
// before the lines of each method the pick lists are read for it.
//
//   TWExpDefsPrnTmpl* t = CreateWExpDefsPrnTmpl(kind, code);   // 1029 and 973
//   // a TWExpDefsPrnDlg: LoadSetup, CheckSetup, ApplySetup; then RunPrnTemplate
#pragma once

#include "fileio/ui/ExpDefScreens.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>

class TBRCustomBand;
class TDataSetDef;
class TFilterDef;
class TSortDef;

inline constexpr char SWExpDefsPrnCaption[] = "چاپ روشهاي صدور %s به فايل %s";

// The print dialog's caption of a kind.
QString WExpDefsPrnCaption(int kind);

class TWExpDefsPrnParams {
 public:
  // The filter and sort definitions are owned by `owner`.
  TWExpDefsPrnParams(TComponent* owner, int kind);

  const int Kind;
  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  // 0 is open.
  int StCode = 0, EndCode = 0;
  bool NoExpLines = false;

  // The kind's condition, the user's filter and the code range.
  QString WhereText(TDataSetDef* dsd) const;
  QString OrderText(TDataSetDef* dsd) const;
};

class TWExpDefsPrnTmpl : public TMDTemplate {
  VIVUR_CLASS(TWExpDefsPrnTmpl)
 public:
  TWExpDefsPrnTmpl(TComponent* owner, int kind, int mdNum);
  // The design only (the print designer); it cannot run.
  TWExpDefsPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TWExpDefsPrnTmpl() override;

  const int Kind;
  std::unique_ptr<TWExpDefsPrnParams> Params;
  // The template dataset's definitions of the methods and of their lines.
  TDataSetDef *MasterDSD = nullptr, *LinesDSD = nullptr;

  void PrepareQuery();
  void PrepareTheReport(bool background) override;
  void DetailBndBeforePrint(TBRCustomBand* band, bool& print);

 protected:
  void BindDataDef(TDataDef* dataDef) override;

 private:
  int pickListsOf_ = 0;
};

// "محدوده کد از ... تا" and whether the lines are left out.
class TWExpDefsPrnContentFrame : public TExpDefsPrnContentBase {
  VIVUR_CLASS(TWExpDefsPrnContentFrame)
 public:
  using TExpDefsPrnContentBase::TExpDefsPrnContentBase;
  void LoadFrom(const TWExpDefsPrnParams& p) { LoadRange(p.StCode, p.EndCode, p.NoExpLines); }
  void ApplyTo(TWExpDefsPrnParams& p) const { ApplyRange(p.StCode, p.EndCode, p.NoExpLines); }
};

class TWExpDefsPrnDlg : public TExpDefsPrnDlgBase {
  VIVUR_CLASS(TWExpDefsPrnDlg)
 public:
  TWExpDefsPrnDlg(TComponent* owner, int kind) : TExpDefsPrnDlgBase(owner), Kind(kind) {}
  void AfterConstruction() override;

  const int Kind;
  TWExpDefsPrnContentFrame* ContentFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// The print (facilities 1029 and 973) with the column set of the settings,
// its code range preset to `code` when above 0 (from the lines of a method).
TWExpDefsPrnTmpl* CreateWExpDefsPrnTmpl(int kind, int code);
TWExpDefsPrnDlg* CreateWExpDefsPrnDlg(int kind);
