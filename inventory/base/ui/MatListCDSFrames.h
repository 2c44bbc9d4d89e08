// The three per-goods lists: the minor units of a goods item or service,
// the warehouses a goods item is related to (with its place in each) and
// its standard prices by starting date. Each screen shows one goods item
// over its list, steps to the previous or next item in code order, copies
// the list of another item (rows already present skipped) and prints a
// range of goods with their lists. One base, TMatRelListCDSFrame, carries the
// family; a table (TMatRelListDef) holds what differs between the three.
//
//   OpenMatMinorUnits(nullptr, matKey);   // facility 390, modal, freed on close
//
// The goods tree's grid opens them (SetMatListOpener).
#pragma once

#include "inventory/base/ui/InvMstParams.h"
#include "ui/framework/ReportCDSFrame.h"

#include <memory>

class TClientDataSet;
class TDynamicCDS;
class TSortDef;
class TZfdDBGrid;
class TZfdDBEdit;
class TPanel;
enum class TMatRelListScreen;

// The settings' form indexes (screen and print) of the three screens.
inline constexpr int MatMinorUnitsFormKind = 327;
inline constexpr int MatStockFormKind = 326;
inline constexpr int MatStdPricesFormKind = 329;
inline constexpr int FacMatMinorUnits = 390;
inline constexpr int FacMatStockRels = 557;
inline constexpr int FacMatStdPrices = 383;
inline constexpr char SMatStockNotSet[] = "انبار تعيين نشده است.";

// What differs between the three screens.
struct TMatRelListDef {
  const char* Caption;
  int Facility;
  int FormKind;
  // Editable with full use of sales as well as of inventory.
  bool SalesMayEdit;
  const char* DetailDSName;
  const char* DetailOrder;
  const char* KeyColumn;  // the goods key of the list's rows
  const char* RowWord;    // of the delete question
  const char* CopyHint;
  // The copied columns and their query (chosen key, current key).
  const char* CopyColumns;
  const char* CopyQuery;
  // The copy picker: the goods tree only (no name search), and whether
  // services may be chosen.
  bool CopyTreeOnly;
  bool CopyServices;
  // The print template's own facility check (0: none).
  int PrintFacility;
  const char* PrintTitle;
};

const TMatRelListDef& MatMinorUnitsDef();
const TMatRelListDef& MatStockDef();
const TMatRelListDef& MatStdPricesDef();

// The parameters of one screen or of its print (range mode): the goods,
// the order and the three print options, which start from the user's
// settings of the goods master-detail prints.
class TMatRelListParams : public TReportParams {
 public:
  TMatRelListParams(const TMatRelListDef& def, TDataDef* dataDef, TDataSetDef* detailDSD);
  ~TMatRelListParams() override;

  const TMatRelListDef& Def;
  bool RangeMode = false;
  TMstMatParams Mst;
  TSortDef* SortDef = nullptr;
  bool PrintEmptyMats = true;
  bool EachMatInNewPage = false;
  bool ResetPageNum = false;

  // The goods, the order and the options; the mode stays.
  void Assign(const TMatRelListParams& source);
  // The master WHERE of the screen's one item or of the print's range, in
  // range mode the order too (the sort list, then mat_Code).
  void ApplyTo(TDynamicCDS* cds, TDataSetDef* masterDSD) const;
};

class TMatMinorUnitsParams : public TMatRelListParams {
 public:
  TMatMinorUnitsParams();
};
class TMatStockParams : public TMatRelListParams {
 public:
  TMatStockParams();
};
class TMatStdPricesParams : public TMatRelListParams {
 public:
  TMatStdPricesParams();
};

class TMatRelListCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TMatRelListCDSFrame)
 public:
  TMatRelListCDSFrame(const TMatRelListDef& def, std::unique_ptr<TMatRelListParams> params);
  void AfterConstruction() override;

  TPanel* pnl_Mat = nullptr;
  TZfdDBEdit *edt_MatCode = nullptr, *edt_MatName = nullptr;
  TZfdDBGrid* dbg_Detail = nullptr;
  TToolButton *sep_Mat = nullptr, *btn_PrevMat = nullptr, *btn_NextMat = nullptr, *btn_Copy = nullptr;

  const TMatRelListDef& Def() const { return def_; }
  TMatRelListParams& MatParams() const { return static_cast<TMatRelListParams&>(*Params); }
  // The list of the goods item.
  TClientDataSet* DetailCDS() const;
  bool ListEditable() const;

  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool ExecuteReportDlg() override { return false; }
  void ApplyParams() override;
  bool PrepareReport(bool askParams) override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // To the previous or next goods item; at the end the message, the item
  // kept.
  void StepMat(bool next);
  // The rows of another goods item appended to the list, each saved.
  void CopyFromMat(int matKey);
  void btn_NextPrevClick(TObject* Sender);
  void btn_CopyClick(TObject* Sender);

 protected:
  // The list's events, set each time it opens.
  virtual void SetUpDetail(TClientDataSet* detail);
  // Editable or read-only by the user's software kinds.
  void applyEditRights();

 private:
  const TMatRelListDef& def_;
};

class TMatMinorUnitsCDSFrame : public TMatRelListCDSFrame {
  VIVUR_CLASS(TMatMinorUnitsCDSFrame)
 public:
  TMatMinorUnitsCDSFrame();
  QStringList DfmResources() const override;
  void DynCDSSetUpRunTime();

 protected:
  void SetUpDetail(TClientDataSet* detail) override;
};

class TMatStockCDSFrame : public TMatRelListCDSFrame {
  VIVUR_CLASS(TMatStockCDSFrame)
 public:
  TMatStockCDSFrame();
  QStringList DfmResources() const override;
  bool PrepareReport(bool askParams) override;
  void btn_PrevMatClick(TObject* Sender);
  void btn_NextMatClick(TObject* Sender);
  void btn_StockCopyClick(TObject* Sender);

 protected:
  void SetUpDetail(TClientDataSet* detail) override;
};

class TMatStdPricesCDSFrame : public TMatRelListCDSFrame {
  VIVUR_CLASS(TMatStdPricesCDSFrame)
 public:
  TMatStdPricesCDSFrame();
  QStringList DfmResources() const override;
  void DynCDSSetUpRunTime();
};

// The facility of the screen is asked first. The screen is shown modally and
// freed when it closes; an error after it was made frees it and goes on.
void OpenMatMinorUnits(int matKey);
void OpenMatStockRels(int matKey);
void OpenMatStdPrices(int matKey);
// The screen made and read for the goods item (the facility asked first),
// not shown: the openers and the tests; the caller frees it.
TMatRelListCDSFrame* CreateMatListFrame(TMatRelListScreen screen, int matKey);
// The three openers given to the goods tree's grid.
void RegisterMatListOpeners();
