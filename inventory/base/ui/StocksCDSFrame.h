// The warehouse list: _Stocks in code order, edited in its grid or in the
// dialog of one warehouse (TStocksSlvCDSFrame) by users with full use of
// inventory and the facilities 406 to 408, printed with conditions and an
// order of its own, and shown in select mode as the warehouse picker of the
// code fields. Every save and every opening reloads the cached list of
// TStocksDD_DM.
//
//   int key = 0, code = 1234;
//   if (SelectStockByDlg(key, code)) ...   // starts on 123, else 12, else 1
#pragma once

#include "inventory/base/ui/InvDlgFrame.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ZpdPrintDlg.h"

class TFilterCDSFrame;
class TFilterDef;
class TSortDef;
class TSortOrderFrame;
class TStocksSlvCDSFrame;
class TTabSheet;
class TToolButton;
class TZfdDBGrid;

inline constexpr char SStockItem[] = "انبار";
inline constexpr char SStocksPrintTitle[] = "چاپ فهرست انبارها";

// The designable numbers of the list (its print too) and of the dialog,
// and the condition-set group of the print.
inline constexpr int StocksFormKind = 310;
inline constexpr int StockDlgFormKind = 311;
inline constexpr int StocksFilterGroup = 17;

class TStocksCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TStocksCDSFrame)
 public:
  explicit TStocksCDSFrame(bool selectMode);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_Stocks = nullptr;
  TToolButton* btn_Select = nullptr;
  TStocksSlvCDSFrame* DlgFrame = nullptr;

  bool SelectMode() const { return selectMode_; }
  // The row of the code, else of the code less its last digit, and so on;
  // the cursor stays where it was when no length matches.
  void LocateNearestCode(int code);

  // ---- overrides ----
  void ApplyParams() override {}
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool ExecuteReportDlg() override { return false; }
  void DoCreate() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void GetCloseAction(TCloseAction& action) override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // ---- handlers ----
  void DynCDSAfterInsert(TDataSet* DataSet);
  void DynCDSAfterOpen(TDataSet* DataSet);
  void btn_SelectClick(TObject* Sender);
  void btn_EditByDlgClick(TObject* Sender);

 private:
  bool selectMode_ = false;
};

// The dialog of one warehouse, on the list's dataset.
class TStocksSlvCDSFrame : public TInvDlgFrame {
  VIVUR_CLASS(TStocksSlvCDSFrame)
 public:
  explicit TStocksSlvCDSFrame(TStocksCDSFrame* list);
  QStringList DfmResources() const override;
  // The dialog of the definition dialogs' default form.
  static TStocksSlvCDSFrame* CreateForDefinitions();
};

// The print of the list: its conditions (group 17) and order, st_Code
// appended to the order; making it needs facility 405.
class TStocksPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TStocksPrnTmpl)
 public:
  // The template the print designer lays out over the definition.
  TStocksPrnTmpl(TComponent* owner, TDataDef* dataDef);
  TStocksPrnTmpl(TComponent* owner, bool showWait, int mdNum, TOrvaCDS* mdDataSet, TOrvaCDS* templateDataSet,
                 IAppServer* broker, TDataDef* dataDef);

  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  // The order and the conditions onto the print's own definition.
  void ApplySortAndFilter();
  // The ORDER BY of a sort list: the list, st_Code appended unless named.
  QString OrderText() const;
};

class TStocksPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TStocksPrnDlg)
 public:
  explicit TStocksPrnDlg(TComponent* owner);
  void AfterConstruction() override;
  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

  TTabSheet* ts_Filter = nullptr;
  TTabSheet* ts_SortOrder = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;
};

// The maintenance list, floating, on the key when above 0 (facility 405).
TStocksCDSFrame* OpenStocksList(int key);
// The picker modally at the code; OK gives the row's key and code.
bool SelectStockByDlg(int& key, int& code);
