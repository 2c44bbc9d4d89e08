// The goods-request sheet list (facility 514): the sheets the dialog's
// range, conditions and sort choose, one row each, read-only; also the
// picker of one sheet. A row opens in the request editor, a new sheet of
// the row's kind starts at its date (Alt+F9), marked sheets of one kind are
// renumbered (540, at most 1000) and the unused numbers of a range listed
// (539).
//
//   ShowInvPreArtList();                              // docked; an open one comes forward
//   int key = 0; QString text;
//   if (SelectInvPreArtFromList(params, true, key, text)) ...
#pragma once

#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "accounting/accounts/ui/DetListDlg.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocListFrames.h"
#include "inventory/requests/ui/InvPreArtListParams.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>

class TFilterCDSFrame;
class TInvPreArtParamsFrame;
class TSortOrderFrame;

inline constexpr int FacInvPreArtList = 514, FacInvPreArtListPrint = 515;
inline constexpr char SInvPreArtListCaption[] = "فهرست برگههاي درخواست کالا";
inline constexpr char SInvPreArtListPrintCaption[] = "چاپ فهرست برگههاي درخواست کالا";
inline constexpr char SInvPreArtListViewPickHint[] = "ملاحظه برگه تحت مكاننما";
inline constexpr char SInvPreArtListInsertHint[] = "تنظيم برگه جديد (Alt+F9)";

class TInvPreArtListCDSFrame : public TPickListCDSFrame, public IInvListVDataSource {
  VIVUR_CLASS(TInvPreArtListCDSFrame)
 public:
  explicit TInvPreArtListCDSFrame(bool pickMode);
  QStringList DfmResources() const override;

  TToolButton *btn_Renumber = nullptr, *btn_MissingList = nullptr;
  // The series and first number of the last renumbering, offered again.
  int RenumSeries = 0, RenumNum = 0;

  TInvPreArtListParams& ListParams() const { return static_cast<TInvPreArtListParams&>(*Params); }
  // The marked rows' keys in the list's row order; their kinds' keys in
  // kinds when asked.
  QList<int> MarkedKeys(QList<int>* kinds = nullptr);

  TInvList InvList() const override { return TInvList::PreArts; }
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

  // The row's sheet in the request editor; a new sheet of the row's kind
  // at the row's date.
  void btn_ViewClick(TObject* Sender);
  void btn_InsertClick(TObject* Sender) override;
  void btn_RenumberClick(TObject* Sender);
  void mi_MissingListClick(TObject* Sender);
  // The new-sheet button with full use of inventory or sales; the renumber
  // button with that and marked rows.
  void UpdateButtons();
};

class TInvPreArtListDlg : public TListDlgBase {
  VIVUR_CLASS(TInvPreArtListDlg)
 public:
  explicit TInvPreArtListDlg(TComponent* owner) : TListDlgBase(owner) {}
  void AfterConstruction() override;

  TInvPreArtParamsFrame* ContentFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// The list's print: made with the print facility (515), over the list's
// definition, with parameters of its own that the print dialog edits and
// PrepareForPrint turns into the template's clauses.
class TInvPreArtListPrnTmpl : public TSimpleTemplate, public IInvListVDataSource {
  VIVUR_CLASS(TInvPreArtListPrnTmpl)
 public:
  explicit TInvPreArtListPrnTmpl(TComponent* owner);
  ~TInvPreArtListPrnTmpl() override;
  // The spreadsheet path: the rights as exceptions, fresh parameters.
  void CreateParams(TDataDef* dataDef) override;
  // Joins, condition, order and captions of the template's own definition.
  void PrepareForPrint();
  TInvList InvList() const override { return TInvList::PreArts; }
  void GetInvListVData(int contentId, QVariant& value) override;
  std::unique_ptr<TInvPreArtListParams> Params;
};

// The print dialog: the list's range, the conditions and the order, over
// the template's parameters.
class TInvPreArtListPrnDlg : public TInvListPrnDlg {
  VIVUR_CLASS(TInvPreArtListPrnDlg)
 public:
  explicit TInvPreArtListPrnDlg(TComponent* owner) : TInvListPrnDlg(owner) {}
  void AfterConstruction() override;

  TInvPreArtParamsFrame* RangeFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// After a request sheet was saved or deleted in its editor: the open list
// reads again when it is next activated.
void MarkInvPreArtListsStale();

// Facility 514; an open list comes forward (nullptr), else a new one runs
// its dialog and docks.
TInvPreArtListCDSFrame* ShowInvPreArtList();
// The picker: the caller's parameters copied in, the dialog when asked;
// true with the chosen sheet's key and "series/number - date (نوع kind)".
bool SelectInvPreArtFromList(const TInvPreArtListParams& params, bool showDlg, int& key, QString& text);
// The main window's command.
void RegisterInvPreArtListCommands();
