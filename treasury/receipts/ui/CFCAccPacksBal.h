// The entity balance ("تراز نهادهاي دريافت و پرداخت", facility 347): the
// receipt and payment entities with the turnover of the voucher lines on
// each entity's account and detail accounts, split by due date into four
// buckets (no due date, due before the due-date range, inside it, after
// it) and a total, with each bucket's balances. The server sums the lines
// by codes in a derived table and the entities over it; the client works
// out the balances, drops the entities the appearance leaves out and sorts.
// It drills down into the entity's reports.
//
//   TCFCAccPacksBalCDSFrame::ShowBalance();
#pragma once

#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"
#include "treasury/receipts/ui/CFCAccPacksDlgs.h"
#include "treasury/receipts/ui/CFCAccPacksParams.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

#include <functional>
#include <memory>

class TArtParams;
class TBal4RangeFrame;
class TClientDataSet;
class TMenuItem;
class TPopupMenu;
class TWaitForm;
class TZfdDateEdit;
class TZfdDBGrid;

inline constexpr int FacAccPacksBal = 347, FacPrintBalances = 237;
// The entity balance's kind: its forms, print forms and settings.
inline constexpr int AccPacksBalKind = 233;
inline constexpr int AccPacksBalDDId = 161;

inline constexpr char SAccPacksBalCaption[] = "تراز نهادهاي دريافت و پرداخت";
inline constexpr char SAccPacksBalPrnCaption[] = "چاپ تراز";
inline constexpr char SAccPacksBalIndex[] = "_RepIndexName";

// Which entities appear (AppCtrl).
enum : int { apbHideNoInRangeTurnover = 0, apbHideNoInRangeBalance = 1, apbAllWithTurnover = 2 };

class TCFCAccPacksBalDD_DM : public TDataModule {
  VIVUR_CLASS(TCFCAccPacksBalDD_DM)
 public:
  explicit TCFCAccPacksBalDD_DM(TComponent* owner);
  ~TCFCAccPacksBalDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_AccPacksBal = nullptr;
  TDataSetDef* dsd_AccPacksBal = nullptr;

  // The entity information merged in; the header values asked of the
  // showing frame's or template's parameters.
  void DataModuleCreate(TObject* Sender);
};

extern TCFCAccPacksBalDD_DM* CFCAccPacksBalDD_DM;
TCFCAccPacksBalDD_DM& RequireCFCAccPacksBalDD(TComponent* owner = nullptr);

class TCFCAccPacksBalParams : public TCFCAccPacksParams {
 public:
  TCFCAccPacksBalParams();
  ~TCFCAccPacksBalParams() override;

  TDateTime StDueDate = 0, EndDueDate = 0;
  int AppCtrl = apbHideNoInRangeTurnover;
  TArtParams& ArtParams() const { return *artParams_; }
  // Conditions on the vouchers and their lines (over dsd_TransList).
  TFilterDef* ArtConditions = nullptr;

  void Assign(const TCFCAccPacksBalParams& s);
  // The derived table X of the lines summed by account and detail codes,
  // each bucket by the due-date range; dates as the dialect's literals.
  QString BuildSubQuery() const;
  // X's sums that fall on the entity: its account's codes and, on each
  // level it names, its detail's codes, as ranges over X's codes.
  QString BuildJoinCondition() const;
  // The clauses of the definition: the entity WHERE, the sort's fields,
  // the derived table and its join.
  void ApplyToDataSetDef(TDataSetDef* dsd) const;
  // The client index of the sort, cfcap_Code last unless it is in it.
  void ApplyClientIndex(TDataSetDef* dsd, TClientDataSet* cds) const;
  void PrepareCaptions(TDataSetDef* dsd) override;
  void GetVirtualValue(int content, QVariant& value) const override;

 private:
  std::unique_ptr<TArtParams> artParams_;
  TComponent* holder_ = nullptr;
  QString periodText_, kindsText_, statesText_, deptText_, breakdownText_, swDetailText_, swSummaryText_, dueRangeText_,
      conditionsText_;
  TDateTime startDate_ = 0, endDate_ = 0;
};

// Each bucket's balances, the appearance, a stop aborting the open.
class TCFCAccPacksBalCalcer {
 public:
  TCFCAccPacksBalCalcer(TWaitForm* wait, int appCtrl, TClientDataSet* cds);
  void Run();

 private:
  TWaitForm* wait_;
  int appCtrl_;
  TClientDataSet* cds_;
};

// The entity's reports the balance opens: those of other families register
// their openers (key, voucher choice, voucher conditions, due-date range,
// floating) and their menu items stay hidden until then; an empty opener
// hides its item again.
enum TAccPacksBalDrill : int { apbdDueLedger, apbdDocsTotals, apbdDocsGrouped };
using TAccPacksBalOpener = std::function<void(int key, const TArtParams& art, const TFilterDef* conditions,
                                              TDateTime st, TDateTime end, bool floating)>;
void SetAccPacksBalOpener(TAccPacksBalDrill drill, TAccPacksBalOpener opener);

class TCFCAccPacksBalCDSFrame : public TReportCDSFrame, public IAccPacksParamsHolder {
  VIVUR_CLASS(TCFCAccPacksBalCDSFrame)
 public:
  TCFCAccPacksBalCDSFrame();
  ~TCFCAccPacksBalCDSFrame() override;
  QStringList DfmResources() const override;

  TZfdDBGrid* dbg_List = nullptr;
  TPopupMenu* ViewMenu = nullptr;
  TMenuItem *mi_CFCLedgerAccPack = nullptr, *mi_Trans = nullptr, *mi_Ledger = nullptr, *mi_DateLedger = nullptr,
            *mi_DueDateLedger = nullptr, *mi_CFCAPDoc = nullptr, *mi_CFCAPTransDoc = nullptr;

  TCFCAccPacksBalParams& BalParams() const { return static_cast<TCFCAccPacksBalParams&>(*Params); }
  TCFCAccPacksParams* AccPacksParams() const override { return &BalParams(); }

  // Facility 347 first; with the dialog, docked.
  static TCFCAccPacksBalCDSFrame* ShowBalance();

  void AfterConstruction() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void BeginReadWait() override;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  // 0x8067 the current entity's account, 0x8068 its first detail.
  void WndProc(TMessage& m) override;

  // ---- handlers (each on the current entity) ----
  void btn_ViewClick(TObject* Sender);
  void mi_TransClick(TObject* Sender);
  void mi_LedgerClick(TObject* Sender);
  void mi_DateLedgerClick(TObject* Sender);
  void mi_DueDateLedgerClick(TObject* Sender);
  void mi_CFCAPDocClick(TObject* Sender);
  void mi_CFCAPTransDocClick(TObject* Sender);
  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSBeforeClose(TDataSet* DataSet);

 private:
  int currentKey() const;
  void openBy(TAccPacksBalDrill drill);
};

// "محدوده نهادها": the entity choices, the display form (not in print),
// the due-date range and the appearance.
class TCFCAccPacksBalContentFrame : public TBaseCFCAccPacksContentFrame {
  VIVUR_CLASS(TCFCAccPacksBalContentFrame)
 public:
  explicit TCFCAccPacksBalContentFrame(TComponent* owner) : TBaseCFCAccPacksContentFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Zfd = nullptr, *lbl_StDueDate = nullptr, *lbl_EndDueDate = nullptr, *lbl_AppCtrl = nullptr;
  TComboBox *cb_Zfd = nullptr, *cb_AppCtrl = nullptr;
  TZfdDateEdit *edt_StDueDate = nullptr, *edt_EndDueDate = nullptr;

  // The entity choices, then the due range's order.
  void CheckParams() override;
  void ControlsToParams(TCFCAccPacksParams& p) override;
  void ParamsToControls(const TCFCAccPacksParams& p, bool printMode, bool lockForms) override;
};

class TCFCAccPacksBalReportDlg : public TReportDlg {
  VIVUR_CLASS(TCFCAccPacksBalReportDlg)
 public:
  explicit TCFCAccPacksBalReportDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl *PageCtrl = nullptr, *pc_Filter = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr,
            *ts_AccPackFilter = nullptr, *ts_ArtFilter = nullptr;
  TCFCAccPacksBalContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame *AccPackFilterFrame = nullptr, *ArtFilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TCFCAccPacksBalPrnTmpl : public TSimpleTemplate, public IAccPacksParamsHolder {
  VIVUR_CLASS(TCFCAccPacksBalPrnTmpl)
 public:
  // Needs facilities 237 and 347 (the refusal message and a silent abort).
  explicit TCFCAccPacksBalPrnTmpl(TComponent* owner);
  // The design only.
  TCFCAccPacksBalPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TCFCAccPacksBalPrnTmpl() override;
  // The spreadsheet path: both facilities checked, then the parameters.
  void CreateParams(TDataDef* dataDef) override;
  void BeginWait() override;
  // The clauses of the template's own definition.
  void PrepareQuery();
  TCFCAccPacksParams* AccPacksParams() const override { return Params.get(); }
  std::unique_ptr<TCFCAccPacksBalParams> Params;
};

class TCFCAccPacksBalPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TCFCAccPacksBalPrnDlg)
 public:
  explicit TCFCAccPacksBalPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* pc_Filter = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr,
            *ts_AccPackFilter = nullptr, *ts_ArtFilter = nullptr;
  TCFCAccPacksBalContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame *AccPackFilterFrame = nullptr, *ArtFilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// The kinds of the screen and the print.
void RegisterAccPacksBalKinds();
