// The inventory event list (facility 502): the inventory lines the
// dialog's sheet range, line content, conditions and sort choose, one row
// each with its sheet and voucher, read-only. A row opens its sheet on the
// line or its voucher; the repeated serial numbers of the chosen lines are
// listed from here; rows drag to other windows. The same frame is the
// picker of one line (positioned by series/number and serial number) and
// of many. Printed with facility 503 on the column set of kind 357, or of
// 409 when the user's inventory reports carry quantities only.
// In its third use it chooses the receipts a specifically identified goods
// line takes its amount from (form 530): every candidate with what is left
// of it, the line's amount spread over them from the first on, only the
// amounts to take editable; on OK the sheet gets one line per receipt
// used.
//
//   OpenInvTransList();                                   // the menu's command
//   int key = 0; Currency remain;
//   if (SelectInvTrans(key, remain, &params, true)) ...   // one line
//   QList<int> keys;
//   DoSimpleMultiSelect(&keys, &params, false);           // the marked lines
//   AutoSpDetRefs(editor);                                // the sheet's assistant
#pragma once

#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "accounting/accounts/ui/DetListDlg.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocListFrames.h"
#include "inventory/documents/ui/InvTransListParams.h"
#include "platform/rtl/Currency.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <functional>
#include <memory>

class TInvArtParamsFrame;
class TInvTransParamsFrame;
class TMenuItem;
class TOrvaDragDBGridObject;
class TPopupMenu;

inline constexpr int FacInvTransList = 502, FacInvTransListPrint = 503;
// The kind of the rows the list's grid drags to other windows.
inline constexpr int InvTransListDragKind = 102;
inline constexpr char SInvTransListCaption[] = "فهرست رخدادهاي انبار";
inline constexpr char SInvTransListPrintCaption[] = "چاپ فهرست رخدادهاي انبار";
inline constexpr char SInvTransListViewHint[] = "ملاحظه برگه تحت مكاننما";
inline constexpr char SInvTransListNoZfd[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SInvTransMultiPriceHint[] = "تعيين يکباره بهاي رخدادهاي انتخاب شده";
inline constexpr char SInvTransMultiPriceCountHint[] = "تعيين يکباره بهاي %1 رخداد انتخاب شده";
inline constexpr char SInvTransNoKeyList[] = "System Error - TInvTransListCDSFrame.DoSimpleMultiSelect";
inline constexpr char SInvTransNoInfList[] = "System Error - TInvTransListCDSFrame.DoMultiSelect";
inline constexpr int FacInvArtAutoSpDet = 567;
inline constexpr char SSpDetCaption[] = "تعيين خودكار مرجع شناسايي ويژه";
inline constexpr char SSpDetNotSpDet[] = "كالاي تحت مكاننما داراي روش تعيين بهاي شناسايي ويژه نميباشد.";
inline constexpr char SSpDetWrongKind[] = "تعيين خودکار رخداد مرجع براي اين نوع رخداد ميسر نيست.";
inline constexpr char SSpDetNoRemain[] = "هيچيک از رخدادهاي مرجع اين كالا داراي مانده نميباشند.";
inline constexpr char SSpDetProgress[] = "پردازش %d رخداد مرجع براي افزودن به برگه";
inline constexpr char SSpDetNothingSet[] =
    "مقدار مصرف از هيچيک از رخدادهاي مرجع تعيين نشده است. هيچ تغييري در سطر(هاي) برگه داده نشد.";

// A chosen line: its key and what is left of it to take.
struct TTransInf {
  int Key = 0;
  Currency SpDetRemain;
};

class TBaseInvArtCDSFrame;
class TBitBtn;
class TPanel;
class TInvTransListCDSFrame;
// The multi-line price setting of the marked lines, given by its manager;
// until then the list's multi-price button stays hidden.
using TInvTransMultiPricer = std::function<void(TInvTransListCDSFrame* list)>;
void SetInvTransMultiPricer(TInvTransMultiPricer pricer);

class TInvTransListCDSFrame : public TPickListCDSFrame, public IInvListVDataSource {
  VIVUR_CLASS(TInvTransListCDSFrame)
 public:
  TInvTransListCDSFrame(bool pickMode, bool multiSelect, bool spDet = false);
  ~TInvTransListCDSFrame() override;
  QStringList DfmResources() const override;

  TToolButton *btn_DuplicateList = nullptr, *btn_MultiPrice = nullptr;
  TPopupMenu* ViewMenu = nullptr;
  TMenuItem *mi_View = nullptr, *mi_ViewArt = nullptr;
  // The trace trees of the line under the cursor; there while the report
  // screens that show them are in the program.
  TMenuItem *mi_InvTransTree = nullptr, *mi_SalesTransTree = nullptr;
  const bool MultiSelect;
  // The specific-identification assistant's list: its OK and cancel
  // buttons, and the amount the line asks for.
  const bool SpDet;
  Currency RequiredAmount;
  TPanel* pnl_Bottom = nullptr;
  TBitBtn *btn_Ok = nullptr, *btn_Cancel = nullptr;
  // The report's rows drag to other windows.
  std::unique_ptr<TOrvaDragDBGridObject> GridDrag;

  TInvTransListParams& ListParams() const { return static_cast<TInvTransListParams&>(*Params); }
  // The number of marked rows.
  int MarkedCount() const;
  // The marked rows in the list's order; the current row when none is
  // marked.
  QList<TTransInf> ChosenLines();

  TInvList InvList() const override { return TInvList::Transes; }
  void GetInvListVData(int contentId, QVariant& value) override { ListParams().GetPrintVarValue(contentId, value); }

  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void GetCloseAction(TCloseAction& action) override;
  void RefreshData(bool closeOnFail) override;
  void WndProc(TMessage& message) override;

  // The row's sheet in its class's editor, on the row's line.
  void btn_ViewClick(TObject* Sender);
  // The row's voucher, on the row's voucher line.
  void mi_ViewArtClick(TObject* Sender);
  void mi_InvTransTreeClick(TObject* Sender);
  // The serial numbers used more than once among the chosen lines.
  void mi_DuplicateListClick(TObject* Sender);
  void btn_MultiPriceClick(TObject* Sender);
  // The multi-price button's hint and state by the marked rows.
  void UpdateMultiPrice();
  // art_CalcNum: the overall number when the list covers every
  // department, else the number in the department.
  void DynCDSCalcFields(TDataSet* DataSet);
  // The required amount over the rows from the first on, each taking what
  // is left of it up to what is still required; the other rows keep their
  // amounts. No row: refused.
  void DynCDSAfterOpen(TDataSet* DataSet);

 private:
  void makeSpDetEditable();
};

// Pages "برگهها" (the form and the sheet range), "رخدادها" (the lines'
// content), "شرايط" and the sort.
class TInvTransListDlg : public TListDlgBase {
  VIVUR_CLASS(TInvTransListDlg)
 public:
  explicit TInvTransListDlg(TComponent* owner) : TListDlgBase(owner) {}
  void AfterConstruction() override;

  TTabSheet* ts_Lines = nullptr;
  TInvArtParamsFrame* RangeFrame = nullptr;
  TInvTransParamsFrame* ContentFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// The list's print: made with facility 503 over the list's definition, on
// the column set of ReportKind(), with parameters of its own that the
// print dialog edits and PrepareForPrint turns into the template's
// clauses.
class TInvTransListPrnTmpl : public TSimpleTemplate, public IInvListVDataSource {
  VIVUR_CLASS(TInvTransListPrnTmpl)
 public:
  explicit TInvTransListPrnTmpl(TComponent* owner);
  ~TInvTransListPrnTmpl() override;
  // The background and spreadsheet path: the rights as exceptions, fresh
  // parameters.
  void CreateParams(TDataDef* dataDef) override;
  // A control of a monetary field prints only with facility 378.
  bool CanPrint(TComponent* control, TComponent* dataSetDef) override;
  void PrepareTheReport(bool background) override;
  void PrepareForPrint();
  TInvList InvList() const override { return TInvList::Transes; }
  void GetInvListVData(int contentId, QVariant& value) override;
  std::unique_ptr<TInvTransListParams> Params;
};

class TInvTransListPrnDlg : public TInvListPrnDlg {
  VIVUR_CLASS(TInvTransListPrnDlg)
 public:
  explicit TInvTransListPrnDlg(TComponent* owner) : TInvListPrnDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet* ts_Lines = nullptr;
  TInvArtParamsFrame* RangeFrame = nullptr;
  TInvTransParamsFrame* ContentFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// Facility 502; a new list each time after its dialog, rows markable.
TInvTransListCDSFrame* OpenInvTransList();
// The one-line picker over a copy of the caller's parameters (none: the
// user's defaults, not positioned): the dialog when asked, then the line
// of the parameters' series/number and serial number, else of the
// series/number, else of the serial number. True with the chosen line's
// key and, when the list has it, its remainder; both 0 otherwise.
bool SelectInvTrans(int& key, Currency& remain, const TInvTransListParams* params, bool showDlg);
// The many-line pickers: the marked lines (the current one when none is
// marked) added to the list; raise without a list.
bool DoSimpleMultiSelect(QList<int>* keys, const TInvTransListParams* params, bool showDlg);
bool DoMultiSelect(QList<TTransInf>* lines, const TInvTransListParams* params, bool showDlg);
// The sheet editor's specific-identification assistant for its current
// line: the receipts of the line's goods with something left, the line's
// amount spread over them; on OK one line per receipt the user left an
// amount on, the first in the current line, each further a copy of the one
// before it.
void AutoSpDetRefs(TBaseInvArtCDSFrame* editor);
// The main window's command.
void RegisterInvTransListCommands();
