/*
 * Builds a master and detail report, on screen and on paper, of salary records over the back-pay
 * rows that belong to them. The frame and the print template work on separate TWMainBPRepParams
 * objects, which write conditions, order and captions into the dataset definitions. A step on
 * screen changes the parameters, then ApplyParams rewrites the definitions, and after that the XML
 * is marked stale and the data refreshed. For a print the frame copies its parameters into the
 * template, whose PrepareQuery applies them over a month range. Buttons, menus and shortcuts end
 * in the same click handlers, which take their keys from the dataset rows and open other screens.
 */
#include "payroll/reports/ui/WMainBPRepCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/Settings.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/WZpdDefDlg.h"
#include "payroll/reports/ui/WFixMainRepCDSFrame.h"
#include "payroll/reports/ui/WMainRecCDSFrame.h"
#include "payroll/reports/ui/WRepOpen_p.h"
#include "payroll/reports/ui/WWRRecCDSFrame.h"
#include "payroll/runtime/ui/WCltCPUEnv.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WKeyList.h"
#include "payroll/screens/ui/WMainParamsFrame.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/vouchers/ui/WArtListCDSFrame.h"
#include "payroll/worksheets/ui/WBaseRecPrnTmpl.h"
#include "payroll/worksheets/ui/WBaseRecViews.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WFixRecCDSFrame.h"
#include "payroll/worksheets/ui/WKeyBatches.h"
#include "payroll/worksheets/ui/WMMParamsFrames.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRCustomBand.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"

#include <functional>

// The handlers are registered here under their names and also wired directly in AfterConstruction,
// so a renamed handler has to be changed in both places.
VIVUR_DEFINE_CLASS(TWMainBPRepCDSFrame, TWRepCDSFrame, nullptr, [](TClassBuilder<TWMainBPRepCDSFrame>& b) {
  b.Method("btn_NextPrevClick", &TWMainBPRepCDSFrame::btn_NextPrevClick);
  b.Method("btn_ViewClick", &TWMainBPRepCDSFrame::btn_ViewClick);
  b.Method("mi_WArtListClick", &TWMainBPRepCDSFrame::mi_WArtListClick);
  b.Method("btn_DetViewClick", &TWMainBPRepCDSFrame::btn_DetViewClick);
  b.Method("mi_DetWArtListClick", &TWMainBPRepCDSFrame::mi_DetWArtListClick);
})
VIVUR_DEFINE_CLASS(TWMainBPRepDlg, TWPayBillDlg, nullptr, [](TClassBuilder<TWMainBPRepDlg>&) {})
VIVUR_DEFINE_CLASS(TWMainBPRepPrnTmpl, TWMDTmpl, nullptr, [](TClassBuilder<TWMainBPRepPrnTmpl>& b) {
  b.Method("MasterBndBeforePrint", &TWMainBPRepPrnTmpl::MasterBndBeforePrint);
})
VIVUR_DEFINE_CLASS(TWMainBPRepPrnDlg, TWPayBillPrnDlg, nullptr, [](TClassBuilder<TWMainBPRepPrnDlg>&) {})

namespace {

QString wmbText(const char* s) { return QString::fromUtf8(s); }
TAccCltApp& wmbApp() { return TVivURParams::App(); }

// Adds the variable unless its id is already there, so declaring twice on one definition makes no
// duplicate.
void wmbVariable(TDataDef* dd, int id, const char* caption) {
  if (!dd->VirtualFields()->FindByContentId(id))
    TVivURParams::AddDataDefVirtualField(dd, wmbText(caption), id, true, true, 0, dftWideString, ducFree);
}

// Zero stands for three cases alike: no dataset, no such field, and a null value. Callers
// therefore test for a key below 1 and need no null check of their own.
int wmbInt(TDataSet* ds, const char* name) {
  TField* f = ds ? ds->FindField(QString::fromLatin1(name)) : nullptr;
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// Each marked row of the dataset (the current one without marks), the
// dataset standing on it.
void wmbWalkMarked(TDataSet& ds, TBookmarkList* marks, const std::function<void()>& visit) {
  // Without marks the visit runs once on the current row and the cursor does not move.
  if (!marks || marks->Count() == 0) {
    visit();
    return;
  }
  // A mark whose bookmark is no longer valid is skipped, so the visit may run fewer times than
  // there are marks, or not at all. Afterwards the dataset stands on the last valid mark.
  for (int i = 0; i < marks->Count(); ++i)
    if (ds.BookmarkValid(marks->Items(i))) {
      ds.GotoBookmark(marks->Items(i));
      visit();
    }
}

}  // namespace

// ---- the parameters ----

TWMainBPRepParams::TWMainBPRepParams()
    : TWPayBillParams(WDataPatDD().MakeMainBPRepDDMngr(), WMainBPRepFormKind, WMainBPRepImageIndex) {
  // ShowForMain sets this value and MainState again after copying a caller's filters, because the
  // copy would replace them. A change to these two defaults belongs in both places.
  MainParams->HideBPedRecs = false;
  BPParams->MainState = 0;
  // With no application object or no settings, BPDataOnly keeps the value TWBPParams gave it.
  if (TAccCltApp* a = AccCltApp(); a && a->GetSettings())
    BPParams->BPDataOnly = a->GetSettings()->WHasBPData;
  DeclareReportVariables(DDMngr->DataDef());
}

// The condition is built from an empty string and replaces the old one, so calling this again
// after a step does not pile up conditions. Month and EndMonth have to be set before the call,
// since the run keys are resolved for that range.
void TWMainBPRepParams::ApplyDetailFilter(TDataSetDef* detail) {
  if (!detail)
    return;
  QString where;
  // The resolved keys are stored back, so the person step and the screens opened from here work
  // with the same list as the detail rows.
  BPParams->BPLogKeys = TWageVQParams::ResolveBPLogKeys(Month, EndMonth, BPParams->BPLogKeys);
  if (!BPParams->BPLogKeys.isEmpty())
    TOrvaVQParams::AddAndCondition(where, FormatV(QStringLiteral("%s in (%s)"), QStringLiteral("bpi_BPLogKey"),
                                                  WCheckedKeyList(BPParams->BPLogKeys)));
  // A row counts as carried by a voucher through its own key or, when that is null, through the
  // main one. With bpi_ArtKey null and bpi_MainArtKey 40, the row passes state 1 and fails state
  // 2. Other states add no condition.
  if (BPParams->BPArtStates == 1)
    TOrvaVQParams::AddAndCondition(where, FormatV(QStringLiteral("IsNull(%s, %s) is not null"),
                                                  QStringLiteral("bpi_ArtKey"), QStringLiteral("bpi_MainArtKey")));
  else if (BPParams->BPArtStates == 2)
    TOrvaVQParams::AddAndCondition(where, FormatV(QStringLiteral("IsNull(%s, %s) is null"),
                                                  QStringLiteral("bpi_ArtKey"), QStringLiteral("bpi_MainArtKey")));
  detail->WhereClause = where;
  // The runs in the order they were made, whatever the user's sort.
  TDDField* at = detail->FindField(QStringLiteral("bpi_BPLDateTime"));
  // The order below depends on this field, so it is switched into use by name even when the chosen
  // columns leave it out.
  if (at)
    detail->UseFieldByName(at->FieldName, true);
  // A field with an SQL expression is sorted by that expression in parentheses; one without, or a
  // missing field, falls back to the plain column name.
  detail->OrderByClause =
      at && !at->SQLExpr.isEmpty() ? QStringLiteral("(%1)").arg(at->SQLExpr) : QStringLiteral("bpi_BPLDateTime");
}

// EndMonth has to follow before the detail is filtered. Stepping from 7 to 8 with EndMonth left at
// 7 would resolve the runs for a range of 8 to 7.
void TWMainBPRepParams::StepMonth(bool next, TDataSetDef* master, TDataSetDef* detail) {
  TWPayBillParams::StepMonth(next, master);
  EndMonth = Month;
  ApplyDetailFilter(detail);
}

// The month variable serves as the sign that the work is done: if it is present, nothing more is
// declared. A variable added later needs to go below this test together with the others.
void TWMainBPRepParams::DeclareReportVariables(TDataDef* dd) {
  if (!dd || dd->VirtualFields()->FindByContentId(WMainBPRepMonthVar))
    return;
  // Id 350 being present is taken to mean that the variables of TWMstFixParams are declared
  // already, so they are not added a second time.
  if (!dd->VirtualFields()->FindByContentId(350))
    TWMstFixParams(0, 1071, 2).AddReportVariables(dd);
  wmbVariable(dd, WMainBPRepMonthVar, "محدوده ماه");
  wmbVariable(dd, WMainBPRepFilterVar, "شرايط پرسنل و دستمزد");
  wmbVariable(dd, WMainBPRepSortVar, "ترتيب پرسنل و دستمزد");
}

// The person parameters answer first and the three captions of this report then overwrite the
// value for their own ids. For an id known to neither, the value stays as the caller passed it.
void TWMainBPRepParams::GetReportVariable(int contentId, QVariant& value) const {
  MstFixParams->GetReportVariable(contentId, value);
  switch (contentId) {
    case WMainBPRepMonthVar: value = MonthCaption; break;
    case WMainBPRepFilterVar: value = FilterCaption; break;
    case WMainBPRepSortVar: value = SortCaption; break;
    default: break;
  }
}

// ---- the frame ----

TWMainBPRepCDSFrame::TWMainBPRepCDSFrame()
    : TWRepCDSFrame(TWActivity::MainBPRepActFlags(), [] { return std::make_unique<TWMainBPRepParams>(); }) {}

// Turns the general report toolbar into one for looking only: the record and edit buttons go, and
// the four page buttons get new meanings. The base construction runs first, as it is the buttons
// it leaves that are changed here; those that are null are passed over.
void TWMainBPRepCDSFrame::AfterConstruction() {
  TWRepCDSFrame::AfterConstruction();
  SetCaption(wmbText(SWMainBPRepCaption));
  for (TToolButton* b :
       {btn_Last,        btn_Next,         btn_Prev,         btn_First,      btn_Insert,        btn_Delete,
        btn_GridEdit,    btn_EditByDlg,    btn_ClearField,   btn_SaveAndNew, btn_CancelUpdates, btn_ApplyUpdates,
        btn_DetLast,     btn_DetNext,      btn_DetPrev,      btn_DetFirst,   btn_DetInsert,     btn_DetDelete,
        btn_DetGridEdit, btn_DetEditByDlg, btn_DetClearField})
    if (b)
      b->SetVisible(false);
  // First and last page step the month, next and previous page step the person. btn_NextPrevClick
  // and FrameKeyDown rely on this same mapping.
  const struct {
    TToolButton* button;
    const char* hint;
  } pages[] = {{btn_FirstPage, SWPrevMonthRecHint},
               {btn_LastPage, SWNextMonthRecHint},
               {btn_NextPage, SWNextFixRecHint},
               {btn_PrevPage, SWPrevFixRecHint}};
  for (const auto& p : pages)
    if (p.button) {
      p.button->SetVisible(true);
      p.button->SetHint(wmbText(p.hint));
      p.button->OnClick = [this](TObject* s) { btn_NextPrevClick(s); };
    }
  // Makes a menu item owned by the frame. A null shortCut leaves the item without one.
  auto item = [this](TPopupMenu* menu, const char* name, const char* caption, const char* shortCut,
                     std::function<void(TObject*)> click) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(wmbText(caption));
    if (shortCut)
      mi->SetShortCut(TextToShortCut(QString::fromLatin1(shortCut)));
    mi->OnClick = std::move(click);
    menu->Items()->Add(mi);
    return mi;
  };
  // One handler serves the button and six menu items and tells them apart by Sender, so the mi_
  // fields have to hold the very items that were made here.
  auto view = [this](TObject* s) { btn_ViewClick(s); };
  ViewMenu = Create<TPopupMenu>(this);
  ViewMenu->SetName(QStringLiteral("ViewMenu"));
  mi_ViewMainRec = item(ViewMenu, "mi_ViewMainRec", "رکورد کامل اطلاعات اصلي حقوق", "F9", view);
  mi_ViewBPRec = item(ViewMenu, "mi_ViewBPRec", "رکورد کامل تفاوتهاي معوقه", "Shift+F9", view);
  mi_ViewFixRec = item(ViewMenu, "mi_ViewFixRec", "رکورد کامل مشخصات پایه پرسنلی", "Alt+F9", view);
  mi_ViewWRRec = item(ViewMenu, "mi_ViewWRRec", "رکورد کامل اطلاعات متغیر ماهانه", "Ctrl+F9", view);
  mi_PayBill = item(ViewMenu, "mi_PayBill", "فيش حقوق", "F4", view);
  mi_WFixMain = item(ViewMenu, "mi_WFixMain", "گزارش ماهانه حقوق پرسنل", "Ctrl+F5", view);
  mi_WArtList =
      item(ViewMenu, "mi_WArtList", "مرور اسناد دستمزد (حقوق)", nullptr, [this](TObject* s) { mi_WArtListClick(s); });
  // A click on the button itself opens the same view as mi_ViewMainRec; the arrow beside it drops
  // the menu.
  if (btn_View) {
    btn_View->SetVisible(true);
    btn_View->SetHint(wmbText("رکورد کامل اطلاعات اصلی حقوق (F9)"));
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(ViewMenu);
    btn_View->OnClick = view;
  }
  DetViewMenu = Create<TPopupMenu>(this);
  DetViewMenu->SetName(QStringLiteral("DetViewMenu"));
  // These captions are starting values; UpdateOnIdle rewrites both according to the number of
  // marked rows.
  mi_DetBPRec =
      item(DetViewMenu, "mi_DetBPRec", SWMainBPRepDetViewCurrent, nullptr, [this](TObject* s) { btn_DetViewClick(s); });
  mi_DetWArtList = item(DetViewMenu, "mi_DetWArtList", SWMainBPRepArtCurrent, nullptr,
                        [this](TObject* s) { mi_DetWArtListClick(s); });
  if (btn_DetView) {
    btn_DetView->SetVisible(true);
    btn_DetView->SetStyle(tbsDropDown);
    btn_DetView->SetDropdownMenu(DetViewMenu);
    btn_DetView->OnClick = [this](TObject* s) { btn_DetViewClick(s); };
  }
}

void TWMainBPRepCDSFrame::DoCreate() {
  TWRepCDSFrame::DoCreate();
  // The month buttons read next before previous.
  if (btn_LastPage && btn_FirstPage)
    btn_LastPage->SetLeft(btn_FirstPage->Left() - 2);
  // The options are a bit set and dgMultiSelect is a bit position, hence the shift. Without that
  // bit the user could not mark several runs, and the marked-row commands would have nothing to
  // gather.
  if (TZfdDBGrid* g = GetDetGrid()) {
    g->SetOptions(g->Options() | (1u << dgMultiSelect));
    g->OnDblClick = [this](TObject*) { btn_DetViewClick(btn_DetView); };
  }
  // Matches the hidden insert, delete and edit buttons: the history is looked at, not changed.
  DynCDS->ReadOnly = true;
}

// The screen shows a single month, so EndMonth is pulled back to Month before the detail filter
// resolves its runs over the two. The captions come last, once the filters they describe are
// settled. PrepareQuery does the same work for the print with the flag set and the range kept.
void TWMainBPRepCDSFrame::ApplyParams() {
  TWMainBPRepParams* p = MainBPRepParams();
  p->EndMonth = p->Month;
  p->ApplyMonthFilters(MainDSD, false);
  p->ApplyWhere(MainDSD, false);
  p->ApplyDetailFilter(DetDSD);
  p->BuildCaptions(MainDSD);
}

// Gives 0 both for no marks and for no detail grid; callers treat either as "the current row".
int TWMainBPRepCDSFrame::markedDetCount() {
  TZfdDBGrid* g = GetDetGrid();
  return g ? g->SelectedRows()->Count() : 0;
}

// The captions follow the marks on idle, since no event of the marking itself is handled here.
// With three marked rows the %d in the text becomes 3; a single mark also uses the counted text,
// and no mark the text for the current row.
void TWMainBPRepCDSFrame::UpdateOnIdle() {
  TWRepCDSFrame::UpdateOnIdle();
  // The detail items are made in AfterConstruction, and an idle call may come before them.
  if (DesignInstance || !mi_DetBPRec)
    return;
  const int n = markedDetCount();
  const QString rec = n == 0 ? wmbText(SWMainBPRepDetViewCurrent) : FormatV(wmbText(SWMainBPRepDetViewMarked), n);
  if (btn_DetView)
    btn_DetView->SetHint(rec + QStringLiteral(" (Enter)"));
  mi_DetBPRec->SetCaption(rec + QStringLiteral(" (Enter)"));
  mi_DetWArtList->SetCaption(n == 0 ? wmbText(SWMainBPRepArtCurrent) : FormatV(wmbText(SWMainBPRepArtMarked), n));
}

void TWMainBPRepCDSFrame::btn_NextPrevClick(TObject* Sender) {
  TWMainBPRepParams* p = MainBPRepParams();
  // The last-page button means one month on, the first-page button one month back.
  if (Sender == btn_FirstPage || Sender == btn_LastPage) {
    p->StepMonth(Sender == btn_LastPage, MainDSD, DetDSD);
  } else {
    // Whatever is not a month button is a person step, forward for btn_NextPage and backward
    // otherwise. The month and the filters go along, so the step can choose among persons who
    // match them.
    p->MstFixParams->StepMasterEx(Sender == btn_NextPage, p->Month, p->BPParams->BPDataOnly,
                                  p->MainParams->HasMainDataMode, p->BPParams->BPLogKeys, p->MainParams->MainLogKeys);
  }
  // The order matters: the definitions take the new conditions first, then the XML built from the
  // old ones is dropped, and then the data is read. Refreshing earlier would bring back the
  // previous person or month.
  ApplyParams();
  DynCDS->MarkXMLStale();
  RefreshData(true);
}

// Person and month are read from the current master row, not from the parameters, so the view that
// opens belongs to the record in sight. Without a usable row nothing opens, and no message is
// shown.
void TWMainBPRepCDSFrame::btn_ViewClick(TObject* Sender) {
  const int fixKey = WCurrentFixKey(*DynCDS);
  const int month = wmbInt(DynCDS.get(), "mi_Month");
  if (fixKey <= 0 || month <= 0)
    return;
  TWMainBPRepParams* p = MainBPRepParams();
  TWDeptOUParams* depts = p->MstFixParams->DeptOU();
  if (Sender == mi_ViewBPRec)
    TWBPRecCDSFrame::ShowForFix(fixKey, month, depts, p->MainParams.get(), p->BPParams.get(), Floating);
  else if (Sender == mi_ViewFixRec)
    TWFixRecCDSFrame::ShowForFix(fixKey, depts, Floating);
  else if (Sender == mi_ViewWRRec)
    TWWRRecCDSFrame::ShowForFix(fixKey, depts, Floating);
  else if (Sender == mi_PayBill)
    TWPayBillCDSFrame::DoRepHot(fixKey, month, Floating, depts, p->BPParams.get(), p->MainParams.get());
  else if (Sender == mi_WFixMain)
    TWFixMainRepCDSFrame::ShowForFix(fixKey, p->BPParams.get(), Floating, depts);
  else if (Sender == mi_ViewMainRec || Sender == btn_View)
    TWMainRecCDSFrame::ShowForFix(fixKey, month, depts, p->MainParams.get(), Floating);
}

// An empty report is passed over silently, while a salary record without a voucher raises an
// exception with a message for the user.
void TWMainBPRepCDSFrame::mi_WArtListClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const int art = wmbInt(DynCDS.get(), "mi_ArtKey");
  if (art < 1)
    throw Exception(wmbText(SWMainBPRepNoArt));
  TWArtListCDSFrame::ShowList(QString::number(art));
}

// Keys come in the order of the marks and are not checked for repeats: rows of runs 12 and 15 give
// "12,15". A closed or empty detail gives an empty string.
QString TWMainBPRepCDSFrame::MarkedBPLogKeys() {
  TOrvaCDS* rows = GetDetCDS();
  QStringList keys;
  if (!rows || !rows->Active() || rows->IsEmpty())
    return QString();
  TZfdDBGrid* g = GetDetGrid();
  wmbWalkMarked(*rows, g ? g->SelectedRows() : nullptr, [&] { keys << QString::number(wmbInt(rows, "bpi_BPLogKey")); });
  return keys.join(QLatin1Char(','));
}

QString TWMainBPRepCDSFrame::MarkedArtKeys() {
  TOrvaCDS* rows = GetDetCDS();
  if (!rows || !rows->Active() || rows->IsEmpty())
    return QString();
  // ",12,15," while gathering: a key is looked up with its commas.
  QString list = QStringLiteral(",");
  TZfdDBGrid* g = GetDetGrid();
  // Vouchers 12, 15 and 12 again take the list from "," to ",12,", then to ",12,15,", and the
  // third adds nothing. Without the commas in the search, voucher 2 would be found inside 12 and
  // lost.
  wmbWalkMarked(*rows, g ? g->SelectedRows() : nullptr, [&] {
    // The same fallback as in the SQL of ApplyDetailFilter: the row's own voucher, else the main
    // one. Both have to change together.
    int art = wmbInt(rows, "bpi_ArtKey");
    if (art < 1)
      art = wmbInt(rows, "bpi_MainArtKey");
    if (art > 0 && !list.contains(QStringLiteral(",%1,").arg(art)))
      list += QStringLiteral("%1,").arg(art);
  });
  // Cuts the outer commas, so ",12,15," becomes "12,15". If no voucher was found the list is still
  // ",", and what is left after its first character is the empty string the caller tests for.
  return list.mid(1, list.size() - 2);
}

void TWMainBPRepCDSFrame::btn_DetViewClick(TObject*) {
  TOrvaCDS* rows = GetDetCDS();
  const int fixKey = WCurrentFixKey(*DynCDS);
  const int month = wmbInt(DynCDS.get(), "mi_Month");
  if (!rows || !rows->Active() || rows->IsEmpty() || fixKey <= 0)
    return;
  TWMainBPRepParams* p = MainBPRepParams();
  // The marked runs go into a local copy, because writing them into the frame's own parameters
  // would narrow the history itself at its next refresh. Passing the address of the local is fine:
  // TWBPRecCDSFrame::Prepare copies it before ShowForFix returns.
  TWBPParams runs(true);
  runs.Assign(*p->BPParams);
  runs.BPLogKeys = MarkedBPLogKeys();
  TWBPRecCDSFrame::ShowForFix(fixKey, month, p->MstFixParams->DeptOU(), p->MainParams.get(), &runs, Floating);
}

void TWMainBPRepCDSFrame::mi_DetWArtListClick(TObject*) {
  TOrvaCDS* rows = GetDetCDS();
  if (!rows || !rows->Active() || rows->IsEmpty())
    return;
  const QString keys = MarkedArtKeys();
  // Rows are there but none of the marked ones has a voucher, which the user is told by an
  // exception.
  if (keys.isEmpty())
    throw Exception(wmbText(SWMainBPRepNoArts));
  TWArtListCDSFrame::ShowList(keys);
}

// Keys are tried in a fixed order: Esc, the month keys, the base class, then Enter and the
// function keys. Setting key to 0 marks it as handled.
void TWMainBPRepCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  constexpr quint16 kEnter = 13, kEsc = 27, kUp = 38, kDown = 40, kF4 = 115, kF5 = 116, kF9 = 120;
  // Other bits of the shift state, such as mouse buttons, are masked out. The comparisons are
  // exact, so Ctrl+Shift+F9 matches none of the combinations below.
  const unsigned mods = shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt));
  const bool ctrl = mods == (1u << ssCtrl), alt = mods == (1u << ssAlt), sh = mods == (1u << ssShift);
  // Esc closes the frame when no detail row is marked; with marks it goes on to the base class.
  // After the close the method returns without touching the frame again.
  if (mods == 0 && key == kEsc && markedDetCount() == 0 && btn_Close) {
    key = 0;
    btn_CloseClick(btn_Close);
    return;
  }
  TToolButton* button = ctrl && key == kUp ? btn_FirstPage : ctrl && key == kDown ? btn_LastPage : nullptr;
  if (button) {
    key = 0;
    ClickBarButton(tb_Master, button);
    return;
  }
  // The base class gets its turn before Enter and the function keys, and a key it has set to 0 is
  // not handled twice.
  TWRepCDSFrame::FrameKeyDown(key, shift);
  if (key == 0)
    return;
  if (mods == 0 && key == kEnter && ClickBarButton(tb_Detail, btn_DetView)) {
    key = 0;
    return;
  }
  // These combinations repeat the shortcuts given to the menu items in AfterConstruction; a change
  // there has to be made here as well.
  TMenuItem* item = mods == 0 && key == kF4   ? mi_PayBill
                    : mods == 0 && key == kF9 ? mi_ViewMainRec
                    : ctrl && key == kF5      ? mi_WFixMain
                    : ctrl && key == kF9      ? mi_ViewWRRec
                    : alt && key == kF9       ? mi_ViewFixRec
                    : sh && key == kF9        ? mi_ViewBPRec
                                              : nullptr;
  if (item && ClickBarMenuItem(item, tb_Master, btn_View))
    key = 0;
}

// A message answered from the current row's person stops here; the rest take the usual way.
void TWMainBPRepCDSFrame::WndProc(TMessage& m) {
  if (!WAnswerPersonMessage(m, *DynCDS))
    TWRepCDSFrame::WndProc(m);
}

TWRepPrgRunnerClass TWMainBPRepCDSFrame::PrgRunnerClass() { return &TWRepPrgRunner::New<TWMMRepPrgRunner>; }

void TWMainBPRepCDSFrame::GetWPatReportVariable(int contentId, QVariant& value) {
  MainBPRepParams()->GetReportVariable(contentId, value);
}

TReportDlg* TWMainBPRepCDSFrame::CreateReportDlg() { return Create<TWMainBPRepDlg>(nullptr); }

TPrnTemplate* TWMainBPRepCDSFrame::CreatePrnTemplate() { return Create<TWMainBPRepPrnTmpl>(nullptr); }

// The range starts as the one month on screen; the print dialog may widen it later. The copy has
// to come before PrepareQuery, which reads the template's own parameters and not the frame's.
void TWMainBPRepCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TWMainBPRepPrnTmpl*>(tmpl);
  if (!t || !t->MainBPRepParams())
    return;
  MainBPRepParams()->EndMonth = MainBPRepParams()->Month;
  t->MainBPRepParams()->Assign(*MainBPRepParams());
  t->PrepareQuery();
}

TZpdPrintDlg* TWMainBPRepCDSFrame::CreatePrnDlg() { return Create<TWMainBPRepPrnDlg>(nullptr); }

TWMainBPRepCDSFrame* TWMainBPRepCDSFrame::ShowFromMenu() {
  wmbApp().RequireRight(WMainBPRepFacility);
  // Asked before the new frame exists, while the window the user came from is still the active
  // one.
  const int fixKey = WActivePersonKey();
  auto* f = Create<TWMainBPRepCDSFrame>();
  // The lambda sets the proposals. A false result means the user cancelled, and f is not used
  // after it.
  if (!WPrepareReport<TWMainBPRepCDSFrame>(f, true, [&](TWMainBPRepCDSFrame& r) {
        TWMainBPRepParams* p = r.MainBPRepParams();
        p->Month = p->EndMonth = TWCltCPUEnv::ReadLastPostedMonth();
        if (fixKey > 0)
          p->MstFixParams->SetMasterKey(fixKey);
      }))
    return nullptr;
  return WShowReport(f, false);
}

TWMainBPRepCDSFrame* TWMainBPRepCDSFrame::ShowForMain(int fixKey, int month, bool floating, const TWDeptOUParams* depts,
                                                      const TWBPParams* bp, const TWMainParams* main) {
  wmbApp().RequireRight(WMainBPRepFacility);
  auto* f = Create<TWMainBPRepCDSFrame>();
  // No dialog is asked for, so there is no cancel to test. Null depts, bp or main leave the
  // frame's own defaults in place.
  WPrepareReport<TWMainBPRepCDSFrame>(f, false, [&](TWMainBPRepCDSFrame& r) {
    TWMainBPRepParams* p = r.MainBPRepParams();
    p->Month = p->EndMonth = month;
    p->MstFixParams->SetMasterKey(fixKey);
    if (depts)
      p->MstFixParams->DeptOU()->Assign(*depts);
    // The copy brings the caller's HideBPedRecs along, so it is set back afterwards and not
    // before; the same goes for MainState below.
    if (main) {
      p->MainParams->Assign(*main);
      p->MainParams->HideBPedRecs = false;
    }
    if (bp) {
      p->BPParams->Assign(*bp);
      p->BPParams->MainState = 0;
    }
  });
  return WShowReport(f, floating);
}

// ---- the dialog ----

void TWMainBPRepDlg::AfterConstruction() {
  TWPayBillDlg::AfterConstruction();
  SetText(wmbText(SWMainBPRepCaption));
  // Set after the base construction, so this report's kind stands and not that of the pay slip
  // dialog.
  FormKind = WMainBPRepFormKind;
  MstFixParamsFrame->lbl_PNum->SetCaption(wmbText("سوابق معوقه یکی از پرسنل - شماره پرسنلی"));
  MonthFrame->lbl_Month->SetCaption(wmbText(SWMainBPRepMonthLabel));
}

// ---- the print ----

namespace {

// Called while the arguments of the base constructor are evaluated, so the rights are demanded
// before any part of the template is built. Without settings the column set is 0.
int wmbColumnSet() {
  TAccCltApp& a = wmbApp();
  a.RequireRight(WMainBPRepFacility);
  a.RequireRight(WRepPrintFacility);
  return a.Settings ? a.Settings->GetMDDefNum(WMainBPRepFormKind) : 0;
}

}  // namespace

TWMainBPRepPrnTmpl::TWMainBPRepPrnTmpl(TComponent* owner)
    : TWMDTmpl(owner, WMainBPRepFormKind, wmbColumnSet(), [] { return std::make_unique<TWMainBPRepParams>(); }) {
  DynCDS->PacketRecords = MainsPerPacket;
}

// The rights are checked here too, since the constructor that takes a ready TDataDef does not pass
// through wmbColumnSet.
void TWMainBPRepPrnTmpl::CreateParams(TDataDef* dataDef) {
  TAccCltApp& a = wmbApp();
  a.CheckRight(WMainBPRepFacility);
  a.CheckRight(WRepPrintFacility);
  TWMDTmpl::CreateParams(dataDef);
  RepParams = std::make_unique<TWMainBPRepParams>();
  // DDMngr and the name lookup hold a plain pointer into RepParams. Replacing RepParams without
  // renewing both would leave them pointing at a destroyed object.
  TWDDMngr* m = DDMngr = RepParams->DDMngr.get();
  FindComponentInstance = [m](const QString& name) { return m->ResolveStoredName(name); };
}

void TWMainBPRepPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TWMDTmpl::BindDataDef(dataDef);
  MasterBnd->Desc = wmbText("اطلاعات پرسنل و دستمزد");
  DetailBnd->Desc = wmbText("سطرهاي سوابق معوقه");
  // The handler looks at the detail rows, so it is attached when there is a dataset to look at.
  if (DynCDS)
    MasterBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { MasterBndBeforePrint(band, print); };
}

TWRepPrgRunnerClass TWMainBPRepPrnTmpl::PrgRunnerClass() { return &TWRepPrgRunner::New<TWMMRepPrgRunner>; }

int TWMainBPRepPrnTmpl::GetEndMonth() { return MainBPRepParams() ? MainBPRepParams()->EndMonth : 0; }

// Before the parameters exist the value is dropped, and GetEndMonth answers 0.
void TWMainBPRepPrnTmpl::SetEndMonth(int month) {
  if (MainBPRepParams())
    MainBPRepParams()->EndMonth = month;
}

// Unlike ApplyParams this keeps EndMonth, so Month 7 with EndMonth 9 covers three months. It also
// sets the master order, and marks the XML stale last, when the definitions are complete.
void TWMainBPRepPrnTmpl::PrepareQuery() {
  TWMainBPRepParams* p = MainBPRepParams();
  if (!DynCDS || !p)
    return;
  TDataSetDef* master = DynCDS->GetDataSetDef();
  p->ApplyMonthFilters(master, true);
  p->ApplyWhere(master, true);
  p->BuildOrderBy(master);
  // A form may have no detail in effect; then the master alone is filtered.
  if (DDMngr->EffDetDSD())
    p->ApplyDetailFilter(DynCDS->GetDataSetDef(DDMngr->EffDetDSD()));
  p->BuildCaptions(master);
  DynCDS->MarkXMLStale();
}

// Any missing link, from the manager to the bound dataset, gives null, which MasterBndBeforePrint
// takes as no rows.
TDataSet* TWMainBPRepPrnTmpl::detailRows() {
  TDataSetDef* detail = DDMngr && DDMngr->EffDetDSD() && DynCDS ? DynCDS->GetDataSetDef(DDMngr->EffDetDSD()) : nullptr;
  return detail ? detail->BoundDataSet() : nullptr;
}

void TWMainBPRepPrnTmpl::PrepareTheReport(bool background) {
  TWMDTmpl::PrepareTheReport(background);
  WApplyMasterPrintOptions(*this, *MainBPRepParams()->MstFixParams, masterPrinted_);
}

// When empty masters are to be printed, PrintIt stays as the caller set it. Otherwise it depends
// on the detail: a missing, closed or empty one holds the master band back. The outcome is kept in
// masterPrinted_, which PrepareTheReport hands to the master print options.
void TWMainBPRepPrnTmpl::MasterBndBeforePrint(TBRCustomBand*, bool& PrintIt) {
  if (!MainBPRepParams()->MstFixParams->PrintEmptyMasters) {
    TDataSet* rows = detailRows();
    PrintIt = rows && rows->Active() && !rows->IsEmpty();
  }
  masterPrinted_ = PrintIt;
}

void TWMainBPRepPrnTmpl::GetWPatReportVariable(int contentId, QVariant& value) {
  if (MainBPRepParams())
    MainBPRepParams()->GetReportVariable(contentId, value);
}

void TWMainBPRepPrnDlg::AfterConstruction() {
  TWPayBillPrnDlg::AfterConstruction();
  SetText(wmbText(SWMainBPRepPrnDlgCaption));
  // The persons' print options are this print's own.
  for (TCheckBox* c :
       {MstFixParamsFrame->cb_NoEmptyMasters, MstFixParamsFrame->cb_NewPagePerFix, MstFixParamsFrame->cb_ResetPageNum})
    c->SetVisible(true);
  // The three check boxes need room, so the person frame grows by 80 and the four frames below it
  // move down by the same amount: one with its top at 130 ends at 210. Changing one without the
  // other would make them overlap.
  constexpr int kOptionsHeight = 80;
  MstFixParamsFrame->SetHeight(MstFixParamsFrame->Height() + kOptionsHeight);
  for (TControl* c : std::initializer_list<TControl*>{StMonthFrame, EndMonthFrame, MainParamsFrame, BPParamsFrame})
    c->SetTop(c->Top() + kOptionsHeight);
  MainParamsFrame->lbl_HasMainData->SetCaption(wmbText("رکوردهای چاپ شده شامل"));
  BPParamsFrame->cb_HasBPData->SetCaption(wmbText("فقط رکوردهای دارای سابقه معوقه چاپ شوند"));
  FilterFrame->SetName(QStringLiteral("FixFilterFrame"));
  OrderFrame->SetName(QStringLiteral("FixOrderFrame"));
}

// Targets of another type are ignored. For this template the query is rebuilt from its parameters.
void TWMainBPRepPrnDlg::PrepareTemplate(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TWMainBPRepPrnTmpl*>(tpl))
    t->PrepareQuery();
}

// Ties the form kind to two makers: one for the screen frame, one for a print template built on a
// ready TDataDef, which uses the second constructor of TWMainBPRepPrnTmpl.
void RegisterWMainBPRepDefKind() {
  TFormDefFrameClass frame;
  frame.Class = &TWMainBPRepCDSFrame::StaticClassInfo();
  frame.Construct = []() -> TBaseCDSFrame* { return new TWMainBPRepCDSFrame(); };
  RegisterWPatDefKind(WMainBPRepFormKind, frame, [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TWMainBPRepPrnTmpl>(owner, dataDef);
  });
}
