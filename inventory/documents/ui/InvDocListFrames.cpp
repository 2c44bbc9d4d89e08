/*
 * Shared helpers for inventory document lists and their dialogs. The list functions work from the
 * marks in the grid: they collect the marked keys, renumber those sheets on request, handle Return
 * and Escape, and enable a button while something is marked. The dialog functions add filter and
 * sort pages around a content page, which must exist beforehand because it is made the active one
 * at the end.
 */
#include "inventory/documents/ui/InvDocListFrames.h"

#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "accounting/accounts/ui/DetListDlg.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/InvRenumRequests.h"
#include "inventory/documents/ui/InvRenumDlg.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TInvListPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TInvListPrnDlg>&) {})

namespace {

// A missing field and a null value both give 0.
int idlInt(TDataSet* ds, const char* name) {
  TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

}  // namespace

// Keys come back in list order, not in the order of marking. Kinds, when asked for, are appended
// in step with the keys; the caller's list is not cleared first.
QList<int> InvListMarkedKeys(TZfdDBGrid* grid, TDataSet* ds, const char* keyName, const char* kindName,
                             QList<int>* kinds) {
  QList<int> keys;
  TBookmarkList* marks = grid->SelectedRows();
  if (marks->Count() == 0)
    return keys;
  const TBookmark here = ds->GetBookmark();
  ds->DisableControls();
  struct Restore {
    TDataSet* ds;
    TBookmark at;
    ~Restore() {
      // Returns to the old row before controls are enabled, so the walk does not show; being a
      // destructor, it also runs on an exception.
      ds->GotoBookmark(at);
      ds->EnableControls();
    }
  } restore{ds, here};
  for (ds->First(); !ds->Eof(); ds->Next())
    if (marks->Contains(ds->GetBookmark())) {
      keys << idlInt(ds, keyName);
      if (kinds && kindName)
        *kinds << idlInt(ds, kindName);
    }
  return keys;
}

// Returns true when the key was dealt with. Escape with marked rows closes nothing here but still
// counts as handled.
bool InvListFrameKey(TPickListCDSFrame* f, unsigned short key) {
  enum : unsigned short { IdlVkReturn = 13, IdlVkEscape = 27 };
  if (key == IdlVkReturn)
    return f->ClickBarButton(f->tb_Master, f->SelectMode ? f->btn_Select : f->btn_View);
  if (key != IdlVkEscape)
    return false;
  if (f->dbg_List->SelectedRows()->Count() == 0) {
    if (f->SelectMode)
      f->SetModalResult(mrCancel);
    else
      f->btn_CloseClick(f);
  }
  return true;
}

bool InvListRenumberMarked(TPickListCDSFrame* f, const TInvListRenumbering& how, int& series, int& num) {
  TAccCltApp* app = AccCltApp();
  if (!app)
    throw Exception(QStringLiteral("Sys Error: no session"));
  app->RequireRight(how.Facility);
  const int marked = f->dbg_List->SelectedRows()->Count();
  if (marked == 0)
    return false;
  // The limit is checked before the walk through the list and before the dialog opens.
  if (marked > InvRenumMaxSheets)
    throw Exception(QString::fromUtf8(SInvRenumTooMany));
  QList<int> kinds;
  const QList<int> keys = InvListMarkedKeys(f->dbg_List, f->DynCDS.get(), how.KeyName, how.KindName, &kinds);
  // Without a KindName the list of kinds is empty and this check passes.
  for (int kind : kinds)
    if (kind != kinds.first())
      throw Exception(QString::fromUtf8(SInvRenumKindsDiffer));
  QStringList list;
  for (int key : keys)
    list << QString::number(key);
  // The dialog works on copies, so cancelling or a failed request leaves the caller's series and
  // number as they were.
  int s = series, n = num;
  if (!ExecInvRenumDlg(how.Family, marked, s, n))
    return false;
  // Keys travel as one text, such as 12,15,18. Number comes before series here, the reverse of the
  // dialog call.
  RequestRenumberArts(how.RequestNo, list.join(QLatin1Char(',')), n, s);
  series = s;
  num = n;
  return true;
}

// Takes over the grid's OnMarksChange, replacing an earlier handler. The button must live as long
// as that handler, and allowed must hold a function, since it is called whenever a row is marked.
void InvListFollowMarks(TPickListCDSFrame* f, TToolButton* button, std::function<bool()> allowed) {
  TZfdDBGrid* grid = f->dbg_List;
  auto follow = [grid, button, allowed = std::move(allowed)](TObject*) {
    button->SetEnabled(grid->SelectedRows()->Count() > 0 && allowed());
  };
  // Sets the button's first state without waiting for a change of marks.
  follow(grid);
  grid->OnMarksChange = follow;
}

void InvListDlgAddFilterAndSort(TListDlgBase* d) {
  d->ts_Filter = AddPage(d, d->PageCtrl, "ts_Filter", "شرايط");
  d->FilterFrame = FillPage<TFilterCDSFrame>(d, d->ts_Filter, "FilterFrame");
  d->ts_Sort = AddPage(d, d->PageCtrl, "ts_Sort", "ترتيب");
  d->SortFrame = FillPage<TSortOrderFrame>(d, d->ts_Sort, "SortFrame");
  d->PageCtrl->SetActivePage(d->ts_Content);
}

TTabSheet* TInvListPrnDlg::AddContentPage(const char* caption) {
  ts_Content = AddPage(this, PageCtrl, "ts_Content", caption);
  return ts_Content;
}

// Call after AddContentPage, whose page is activated here. The print setup page, if present, moves
// behind the new ones: with four pages it gets index 3.
void TInvListPrnDlg::AddFilterAndOrderPages() {
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  OrderFrame = FillPage<TSortOrderFrame>(this, ts_Order, "OrderFrame");
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

// Needs the frames made by AddFilterAndOrderPages, as neither pointer is checked.
void TInvListPrnDlg::LoadFilterAndOrder(TDataSetDef* dsd, TFilterDef* filter, TSortDef* sort) {
  FilterFrame->LoadFilterDef(dsd, filter, true);
  OrderFrame->LoadFields(sort, dsd, true, true);
}
