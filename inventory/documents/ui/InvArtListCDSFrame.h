// The inventory sheet list (facility 500): the sheets the dialog's range,
// conditions and sort choose, one row each, read-only; also the picker of
// one sheet. A row opens in its class's editor; marked sheets of one kind
// are renumbered from here (538, at most 1000) and the unused numbers of a
// kind listed (537). Printed with facility 501.
//
//   ShowInvArtList();                               // docked; an open one comes forward
//   int key = 0; QString text;
//   if (SelectInvArtFromList(params, true, key, text)) ...
#pragma once

#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "accounting/accounts/ui/DetListDlg.h"
#include "inventory/documents/ui/InvArtListParams.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocListFrames.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>

class TFilterCDSFrame;
class TMenuItem;
class TPopupMenu;
class TInvArtParamsFrame;
class TSortOrderFrame;

inline constexpr int FacInvArtList = 500, FacInvArtListPrint = 501;
inline constexpr char SInvArtListCaption[] = "فهرست برگههاي انبار";
inline constexpr char SInvArtListPrintCaption[] = "چاپ فهرست برگههاي انبار";
inline constexpr char SInvArtListViewHint[] = "ملاحظه برگه تحت مكاننما";
// Moving a sheet one place in the numbering of its date (112): with
// facility 455, and 462 for a sheet of another department.
inline constexpr int FacInvArtMove = 455, FacInvArtMoveOtherDept = 462;
inline constexpr char SInvArtMoveOp[] = "جابجايي سند";
inline constexpr char SInvArtNoMstArt[] =
    "سند تحت مكاننما، فاقد سند حسابداري مربوط ميباشد. اين سند هنوز در هيچ سند حسابداري منعكس نشده است (تاييد نشده "
    "است).";
inline constexpr char SInvArtMoveUserSort[] =
    "مرتب سازي براساس فيلدهاي مورد نظر کاربر انجام شده است.\rجابجايي برگه (سند) انبار امكانپذير نيست.";
inline constexpr char SInvArtMoveNextOtherDate[] =
    "برگه انبار بعدي مربوط به تاريخ ديگري است.\rجابجايي برگه (سند) انبار امكانپذير نيست.";
inline constexpr char SInvArtMovePrevOtherDate[] =
    "برگه انبار قبلي مربوط به تاريخ ديگري است.\rجابجايي برگه (سند) انبار امكانپذير نيست.";

// A draft sheet's new date (183): facility 558 as an independent user, a
// date of the sheet's fiscal year, a holiday only with facility 6.
inline constexpr int FacInvArtEditDate = 558, FacInvArtHolidayDate = 6;
inline constexpr char SInvArtEditDateOp[] = "اصلاح تاريخ برگه انبار";
inline constexpr char SInvArtEditDateNotDraft[] = "تغيير تاريخ برگه يا سند انبار غيرپيشنويس ميسر نيست.";
inline constexpr char SInvArtEditDateCaption[] = "تغيير تاريخ برگه انبار";
inline constexpr char SInvArtEditDatePrompt[] = "تاريخ جديد برگه را تعيين نماييد.";

// The state buttons' hints: the current sheet, or the number marked.
inline constexpr char SInvArtOperCurrentHint[] = "تبديل برگه تحت مكاننما به عملياتي";
inline constexpr char SInvArtDraftCurrentHint[] = "تبديل برگه تحت مكاننما به پيش نويس";
inline constexpr char SInvArtOperMarkedHint[] = "تبديل %d برگه علامتگذاري شده به عملياتي";
inline constexpr char SInvArtDraftMarkedHint[] = "تبديل %d برگه علامتگذاري شده به پيش نويس";

class TInvArtListCDSFrame : public TPickListCDSFrame, public IInvListVDataSource {
  VIVUR_CLASS(TInvArtListCDSFrame)
 public:
  explicit TInvArtListCDSFrame(bool pickMode);
  QStringList DfmResources() const override;

  TToolButton *btn_EditDate = nullptr, *btn_MissingList = nullptr;
  TToolButton *btn_MoveInvArtUp = nullptr, *btn_MoveInvArtDown = nullptr;
  TToolButton *btn_Operationalize = nullptr, *btn_Deoperationalize = nullptr;
  // The view button's menu: the sheet, its inventory voucher, the
  // accounting voucher that reflects it, the unused numbers.
  TPopupMenu* menu_View = nullptr;
  TMenuItem *mi_View = nullptr, *mi_ViewArt = nullptr, *mi_ViewMstArt = nullptr, *mi_MissingList = nullptr;
  // The edit button's menu: the current sheet's date (with no marks), the
  // marked sheets' numbers (with marks).
  TPopupMenu* menu_Edit = nullptr;
  TMenuItem *mi_EditDate = nullptr, *mi_Renumber = nullptr;
  // The series and first number of the last renumbering, offered again.
  int RenumSeries = 0, RenumNum = 0;

  TInvArtListParams& ListParams() const { return static_cast<TInvArtListParams&>(*Params); }
  // The marked rows' keys in the list's row order.
  QList<int> MarkedKeys();

  TInvList InvList() const override { return TInvList::Arts; }
  void GetInvListVData(int contentId, QVariant& value) override { ListParams().GetPrintVarValue(contentId, value); }

  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void RefreshData(bool closeOnFail) override;
  void WndProc(TMessage& message) override;

  // The row's sheet in its class's editor.
  void btn_ViewClick(TObject* Sender);
  // With no row marked the current draft sheet's date, asked within its
  // fiscal year; with marks the button's menu.
  void btn_EditDateClick(TObject* Sender);
  void EditInvArtDate();
  // The marked sheets (one kind, at most 1000) from a series and number.
  void mi_RenumberClick(TObject* Sender);
  void mi_MissingListClick(TObject* Sender);
  // The row's voucher as an inventory voucher; the accounting voucher that
  // reflects it (refused while there is none).
  void mi_ViewArtClick(TObject* Sender);
  void mi_ViewMstArtClick(TObject* Sender);
  // The current sheet one place up or down among the sheets of its date
  // (Ctrl+Up, Ctrl+Down); the first row up and the last down do nothing.
  void btn_MoveInvArtUpClick(TObject* Sender);
  void btn_MoveInvArtDownClick(TObject* Sender);
  void MoveInvArt(bool down);
  // The marked sheets, or the current one with none marked, to operational
  // or back to draft (379/380, 381/382 for other departments' sheets).
  void btn_OperationalizeClick(TObject* Sender);
  void btn_DeoperationalizeClick(TObject* Sender);
  // The state buttons' hints and the edit menu's items by the marks.
  void UpdateMarkedCommands();
  // art_CalcNum: the overall number when the list covers every
  // department, else the number in the department.
  void DynCDSCalcFields(TDataSet* DataSet);
};

class TInvArtListDlg : public TListDlgBase {
  VIVUR_CLASS(TInvArtListDlg)
 public:
  explicit TInvArtListDlg(TComponent* owner) : TListDlgBase(owner) {}
  void AfterConstruction() override;

  TInvArtParamsFrame* RangeFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// The list's print: made with facility 501 over the list's definition,
// with parameters of its own that the print dialog edits and
// PrepareForPrint turns into the template's clauses.
class TInvArtListPrnTmpl : public TSimpleTemplate, public IInvListVDataSource {
  VIVUR_CLASS(TInvArtListPrnTmpl)
 public:
  explicit TInvArtListPrnTmpl(TComponent* owner);
  ~TInvArtListPrnTmpl() override;
  // The spreadsheet path: the rights as exceptions, fresh parameters.
  void CreateParams(TDataDef* dataDef) override;
  // Joins, condition, order and captions of the template's own definition.
  void PrepareForPrint();
  TInvList InvList() const override { return TInvList::Arts; }
  void GetInvListVData(int contentId, QVariant& value) override;
  std::unique_ptr<TInvArtListParams> Params;
};

class TInvArtListPrnDlg : public TInvListPrnDlg {
  VIVUR_CLASS(TInvArtListPrnDlg)
 public:
  explicit TInvArtListPrnDlg(TComponent* owner) : TInvListPrnDlg(owner) {}
  void AfterConstruction() override;

  TInvArtParamsFrame* RangeFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// After an inventory sheet was saved or deleted in its editor: the open
// sheet list reads again when it is next activated.
void MarkInvArtListsStale();

// Facility 500; an open list comes forward (null then), else a new one runs
// its dialog and docks.
TInvArtListCDSFrame* ShowInvArtList();
// The picker: the caller's parameters copied in, the dialog when asked, the
// row of LocateSeriesNum when there is one; true with the chosen sheet's
// key and "series/number - date".
bool SelectInvArtFromList(const TInvArtListParams& params, bool showDlg, int& key, QString& text);
// The main window's command.
void RegisterInvArtListCommands();
