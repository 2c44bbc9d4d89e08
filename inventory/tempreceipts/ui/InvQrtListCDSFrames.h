// The temporary-receipt sheet list (facility 1147): the sheets the dialog's
// range, conditions and sort choose, one row each, read-only; also the
// picker of one sheet. Marked sheets are renumbered from here (1150, at
// most 1000) and the unused numbers of a range listed (1149).
//
//   ShowInvQrtArtList();                              // docked; an open one comes forward
//   int key = 0; QString text;
//   if (SelectInvQrtArtFromList(params, true, key, text)) ...
#pragma once

#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "accounting/accounts/ui/DetListDlg.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocListFrames.h"
#include "inventory/tempreceipts/ui/InvQrtListParams.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <functional>
#include <memory>

class TFilterCDSFrame;
class TInvQrtArtParamsFrame;
class TInvQrtTransParamsFrame;
class TSortOrderFrame;

inline constexpr int FacInvQrtArtList = 1147, FacInvQrtArtListPrint = 1148;
inline constexpr int FacInvQrtTransList = 1151, FacInvQrtTransListPrint = 1152;
inline constexpr char SInvQrtArtListCaption[] = "فهرست برگههاي رسيد موقت";
inline constexpr char SInvQrtTransListCaption[] = "فهرست رخدادهاي رسيد موقت";
inline constexpr char SInvQrtArtListPrintCaption[] = "چاپ فهرست برگههاي رسيد موقت";
inline constexpr char SInvQrtTransListPrintCaption[] = "چاپ فهرست رخدادهاي رسيد موقت";
inline constexpr char SInvQrtTransNoKeyList[] = "System Error - TInvQrtTransListCDSFrame.DoMultiSelect";

// The temporary receipt's editor: on a sheet (its key, the list's
// department or -1 for all, the line to focus or 0, floating) and a new
// sheet at a date; given by the editor's screens. Until then the lists'
// view and new-sheet buttons stay hidden.
using TInvQrtArtOpener = std::function<void(int sheetKey, int dept, int lineKey, bool floating)>;
using TInvQrtArtMaker = std::function<void(TDateTime date)>;
void SetInvQrtArtEditors(TInvQrtArtOpener open, TInvQrtArtMaker make);

class TInvQrtArtListCDSFrame : public TPickListCDSFrame, public IInvListVDataSource {
  VIVUR_CLASS(TInvQrtArtListCDSFrame)
 public:
  explicit TInvQrtArtListCDSFrame(bool pickMode);
  QStringList DfmResources() const override;

  TToolButton *btn_Renumber = nullptr, *btn_MissingList = nullptr;
  // The series and first number of the last renumbering, offered again.
  int RenumSeries = 0, RenumNum = 0;

  TInvQrtArtListParams& ListParams() const { return static_cast<TInvQrtArtListParams&>(*Params); }
  // The marked rows' keys in the list's row order.
  QList<int> MarkedKeys();

  TInvList InvList() const override { return TInvList::QrtArts; }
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

  // The row's sheet in its editor; a new sheet at the row's date.
  void btn_ViewClick(TObject* Sender);
  void btn_InsertClick(TObject* Sender) override;
  void btn_RenumberClick(TObject* Sender);
  void mi_MissingListClick(TObject* Sender);
  // The renumber button with marked rows and full use of inventory.
  void UpdateRenumber();
};

class TInvQrtArtListDlg : public TListDlgBase {
  VIVUR_CLASS(TInvQrtArtListDlg)
 public:
  explicit TInvQrtArtListDlg(TComponent* owner) : TListDlgBase(owner) {}
  void AfterConstruction() override;

  TInvQrtArtParamsFrame* ContentFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// The temporary-receipt line list (facility 1151): a new frame each time,
// several rows marked at once; the picker of one line or of the marked
// ones; the serial numbers used more than once among its lines.
class TInvQrtTransListCDSFrame : public TPickListCDSFrame, public IInvListVDataSource {
  VIVUR_CLASS(TInvQrtTransListCDSFrame)
 public:
  TInvQrtTransListCDSFrame(bool pickMode, bool multiSelect);
  QStringList DfmResources() const override;

  TToolButton* btn_DuplicateList = nullptr;
  TToolButton* btn_InvArt = nullptr;
  TToolButton* btn_SalesTransTree = nullptr;
  const bool MultiSelect;

  TInvQrtTransListParams& ListParams() const { return static_cast<TInvQrtTransListParams&>(*Params); }
  // The marked rows' keys in the list's row order; the current row's when
  // none is marked.
  QList<int> ChosenKeys();

  TInvList InvList() const override { return TInvList::QrtTranses; }
  void GetInvListVData(int contentId, QVariant& value) override { ListParams().GetPrintVarValue(contentId, value); }

  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;

  // The row's sheet in its editor, on the row's line.
  void btn_ViewClick(TObject* Sender);
  // The repeated serial numbers of the lines the parameters choose.
  void mi_DuplicateListClick(TObject* Sender);
  // The receipt sheet made from the row's line, on its voucher line.
  void mi_InvArtClick(TObject* Sender);
  // The row's line in the trace tree seen from the sales side.
  void mi_SalesTransTreeClick(TObject* Sender);
};

class TInvQrtTransListDlg : public TListDlgBase {
  VIVUR_CLASS(TInvQrtTransListDlg)
 public:
  explicit TInvQrtTransListDlg(TComponent* owner) : TListDlgBase(owner) {}
  void AfterConstruction() override;

  TTabSheet* ts_Lines = nullptr;
  TInvQrtArtParamsFrame* RangeFrame = nullptr;
  TInvQrtTransParamsFrame* LinesFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// The prints of the two lists: made with the print facility (1148, 1152),
// over the list's definition, with parameters of their own that the print
// dialog edits and PrepareForPrint turns into the template's clauses.
class TInvQrtListPrnTmpl : public TSimpleTemplate, public IInvListVDataSource {
  VIVUR_CLASS(TInvQrtListPrnTmpl)
 public:
  TInvQrtListPrnTmpl(TComponent* owner, TInvList list);
  ~TInvQrtListPrnTmpl() override;
  // The spreadsheet path: the rights as exceptions, fresh parameters.
  void CreateParams(TDataDef* dataDef) override;
  // Joins, condition, order and captions of the template's own definition.
  void PrepareForPrint();
  TInvList InvList() const override { return list_; }
  void GetInvListVData(int contentId, QVariant& value) override;
  std::unique_ptr<TInvQrtListParams> Params;

 private:
  TInvList list_;
};

class TInvQrtArtListPrnTmpl : public TInvQrtListPrnTmpl {
  VIVUR_CLASS(TInvQrtArtListPrnTmpl)
 public:
  explicit TInvQrtArtListPrnTmpl(TComponent* owner) : TInvQrtListPrnTmpl(owner, TInvList::QrtArts) {}
};

class TInvQrtTransListPrnTmpl : public TInvQrtListPrnTmpl {
  VIVUR_CLASS(TInvQrtTransListPrnTmpl)
 public:
  explicit TInvQrtTransListPrnTmpl(TComponent* owner) : TInvQrtListPrnTmpl(owner, TInvList::QrtTranses) {}
};

// The print dialogs: the list's range (and for lines its content), the
// conditions and the order, over the template's parameters.
class TInvQrtArtListPrnDlg : public TInvListPrnDlg {
  VIVUR_CLASS(TInvQrtArtListPrnDlg)
 public:
  explicit TInvQrtArtListPrnDlg(TComponent* owner) : TInvListPrnDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet* ts_Lines = nullptr;
  TInvQrtArtParamsFrame* RangeFrame = nullptr;
  TInvQrtTransParamsFrame* LinesFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 protected:
  // The line list's dialog adds its content page.
  virtual bool withLines() const { return false; }
};

class TInvQrtTransListPrnDlg : public TInvQrtArtListPrnDlg {
  VIVUR_CLASS(TInvQrtTransListPrnDlg)
 public:
  explicit TInvQrtTransListPrnDlg(TComponent* owner) : TInvQrtArtListPrnDlg(owner) {}

 protected:
  bool withLines() const override { return true; }
};

// After a temporary receipt was saved, deleted or changed state in its
// editor: the open sheet list reads again when it is next activated.
void MarkInvQrtArtListsStale();

// Facility 1151; a new list each time, rows markable.
TInvQrtTransListCDSFrame* ShowInvQrtTransList();
// The one-line picker, positioned on "series;number" when given: true with
// the chosen line's key.
bool SelectInvQrtTransFromList(const TInvQrtTransListParams& params, bool showDlg, const QString& seriesNum, int& key);
// The many-line picker: the marked lines' keys (the current one's when
// none is marked) added to keys; raises without a list.
bool SelectInvQrtTransesFromList(const TInvQrtTransListParams& params, bool showDlg, QList<int>* keys);

// Facility 1147; an open list comes forward, else a new one runs its dialog
// and docks.
TInvQrtArtListCDSFrame* ShowInvQrtArtList();
// The picker: the caller's parameters copied in, the dialog when asked;
// true with the chosen sheet's key and "series/number - date".
bool SelectInvQrtArtFromList(const TInvQrtArtListParams& params, bool showDlg, int& key, QString& text);
// The main window's command.
void RegisterInvQrtListCommands();
