// The goods-request line list (facility 516): the request lines the
// dialog's sheet range, line conditions, free conditions and sort choose,
// one row each with its sheet, read-only. A row opens its sheet in the
// request editor on the row's line. The same frame is the picker of one
// line (positioned on a series/number) and of many (the marked rows in
// mark order). Printed with facility 517 on the column set of kind 339.
//
//   ShowInvPreTransList();                                   // the menu's command
//   int key = 0;
//   if (SelectInvPreTrans(key, &params, true, "3/12")) ...   // one line
//   QList<int> keys;
//   TInvPreTransListCDSFrame::DoMultiSelect(&keys, &params, false);
#pragma once

#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "accounting/accounts/ui/DetListDlg.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocListFrames.h"
#include "inventory/requests/ui/InvPreTransListParams.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>

class TFilterDef;
class TInvPreArtParamsFrame;
class TInvPreTransParams;
class TInvPreTransParamsFrame;
class TMenuItem;
class TPopupMenu;

inline constexpr int FacInvPreTransList = 516, FacInvPreTransListPrint = 517;
inline constexpr char SInvPreTransListCaption[] = "فهرست رخدادهاي درخواست کالا";
inline constexpr char SInvPreTransListPrintCaption[] = "چاپ فهرست رخدادهاي درخواست کالا";
inline constexpr char SInvPreTransListViewPickHint[] = "ملاحظه برگه تحت مكاننما";
inline constexpr char SInvPreTransNoList[] = "System Error - TInvPreTransListCDSFrame.DoMultiSelect";

class TInvPreTransListCDSFrame : public TPickListCDSFrame, public IInvListVDataSource {
  VIVUR_CLASS(TInvPreTransListCDSFrame)
 public:
  TInvPreTransListCDSFrame(bool pickMode, bool multiSelect);
  QStringList DfmResources() const override;

  const bool MultiSelect;

  TInvPreTransListParams& ListParams() const { return static_cast<TInvPreTransListParams&>(*Params); }
  int MarkedCount() const;
  // The marked rows' line keys in the order they were marked; the current
  // row's when none is marked; nothing from an empty list.
  QList<int> ChosenKeys();

  TInvList InvList() const override { return TInvList::PreTranses; }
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

  // The row's sheet in the request editor, on the row's line, with the
  // filter's department (none over every department).
  void btn_ViewClick(TObject* Sender);
  // The row's line in the trace tree seen from the sales side.
  void mi_SalesTransTreeClick(TObject* Sender);
  TToolButton* btn_SalesTransTree = nullptr;

  // The many-line picker: the chosen keys added to lines; raises without a
  // list. True when OK was chosen.
  static bool DoMultiSelect(QList<int>* lines, const TInvPreTransListParams* params, bool showDlg);
};

// Pages "برگهها" (the form and the sheet range), "رخدادها" (the lines'
// conditions), "شرايط" and the sort.
class TInvPreTransListDlg : public TListDlgBase {
  VIVUR_CLASS(TInvPreTransListDlg)
 public:
  explicit TInvPreTransListDlg(TComponent* owner) : TListDlgBase(owner) {}
  void AfterConstruction() override;

  TTabSheet* ts_Lines = nullptr;
  TInvPreArtParamsFrame* RangeFrame = nullptr;
  TInvPreTransParamsFrame* ContentFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// The list's print: made with facility 517 over the list's definition, on
// the column set of 339, with parameters of its own that the print dialog
// edits and PrepareForPrint turns into the template's clauses.
class TInvPreTransListPrnTmpl : public TSimpleTemplate, public IInvListVDataSource {
  VIVUR_CLASS(TInvPreTransListPrnTmpl)
 public:
  explicit TInvPreTransListPrnTmpl(TComponent* owner);
  ~TInvPreTransListPrnTmpl() override;
  // The spreadsheet path: the rights as exceptions, fresh parameters.
  void CreateParams(TDataDef* dataDef) override;
  void PrepareForPrint();
  TInvList InvList() const override { return TInvList::PreTranses; }
  void GetInvListVData(int contentId, QVariant& value) override;
  std::unique_ptr<TInvPreTransListParams> Params;
};

class TInvPreTransListPrnDlg : public TInvListPrnDlg {
  VIVUR_CLASS(TInvPreTransListPrnDlg)
 public:
  explicit TInvPreTransListPrnDlg(TComponent* owner) : TInvListPrnDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet* ts_Lines = nullptr;
  TInvPreArtParamsFrame* RangeFrame = nullptr;
  TInvPreTransParamsFrame* ContentFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// Facility 516; a new list each time after its dialog, rows markable,
// docked.
TInvPreTransListCDSFrame* ShowInvPreTransList();
// Facility 516; the given line filter and conditions (when given) in
// place of the defaults, read without the dialog, docked or floating, on
// the given line.
TInvPreTransListCDSFrame* ShowInvPreTransListFor(const TInvPreTransParams& filter, const TFilterDef* conds, int lineKey,
                                                 bool floating);
// The one-line picker over a copy of the caller's parameters (none: the
// user's defaults): the dialog when asked, then the first line of the
// series/number when one is given. True with the chosen line's key.
bool SelectInvPreTrans(int& key, const TInvPreTransListParams* params, bool showDlg,
                       const QString& seriesNum = QString());
// The main window's command.
void RegisterInvPreTransListCommands();
