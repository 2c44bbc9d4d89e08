/*
 * Shows the vouchers of one software kind in a grid and runs the work started from it: viewing,
 * editing, verifying, posting, printing and renumbering. The same frame class serves two uses,
 * told apart by MoveMode: the plain list, and a list of swappable neighbours for changing numbers.
 * Parameters go from SetParams into ArtParams().List, and ApplyTo turns them into the query's
 * clauses and the report texts. The data set is read-only; a state or number change goes through
 * the application object first, and SetRowValues then copies the result into the local row, so the
 * list needs no reload. buildMenus has to run before updateButtons can do anything, and
 * updateButtons ends by rebuilding the grid's popup menu. Marked rows are bookmarks kept by the
 * grid, so RefreshData clears them before loading.
 */
#include "accounting/vouchers/ui/ArtListCDSFrame.h"

#include "accounting/vouchers/ui/ArtBaseDD_DM.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtListDlg.h"
#include "accounting/vouchers/ui/ArtListPrnTmpl.h"
#include "accounting/vouchers/ui/ArtMarkedStates.h"
#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"
#include "accounting/vouchers/ui/ArtRefNumMissingDlg.h"
#include "accounting/vouchers/ui/OtherSWArtVerifier.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/ActMngr.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/db/DbDialect.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/MainCommands.h"

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>

// Publishes the grid field and the click handlers under string names. The menus and buttons set up
// in buildMenus call the handlers through lambdas and do not depend on this table.
VIVUR_DEFINE_CLASS(TArtListCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TArtListCDSFrame>& b) {
  using F = TArtListCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
  b.Method("btn_ViewClick", &F::btn_ViewClick);
  b.Method("btn_EditByDlgClick", &F::btn_EditByDlgClick);
  b.Method("btn_VerifyClick", &F::btn_VerifyClick);
  b.Method("mi_VerifySingleArtClick", &F::mi_VerifySingleArtClick);
  b.Method("mi_PostSingleArtClick", &F::mi_PostSingleArtClick);
  b.Method("mi_DeverifySingleArtClick", &F::mi_DeverifySingleArtClick);
  b.Method("mi_DepostSingleArtClick", &F::mi_DepostSingleArtClick);
  b.Method("mi_VerifyArtsClick", &F::mi_VerifyArtsClick);
  b.Method("mi_PostArtsClick", &F::mi_PostArtsClick);
  b.Method("mi_ViewMstArtClick", &F::mi_ViewMstArtClick);
  b.Method("mi_MissedRefNumClick", &F::mi_MissedRefNumClick);
})

namespace {

QString solarText(TDateTime d) { return SolarDateToStr(DateTimeToSolar(d)); }

// True when exactly the given modifier is held, or none of the three for a negative state. Other
// bits of the shift state are masked off first. With Ctrl and Shift both down, a test for ssCtrl
// fails because two bits remain.
bool onlyShift(TShiftState shift, int state) {
  return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (state < 0 ? 0u : (1u << state));
}

// The row index is the software kind, so the row order must follow it. The numbers of the first
// and third columns are written out again in showList, and 110 and 130 again in the single and
// bulk verify, so a change here has to be repeated there.
const TArtListFacilities kFacilities[ArtModuleCount] = {
    {116, 117, 114, 134, 110, 130},  // accounting (its verify facility: the single and bulk verify)
    {312, 313, 310, 319, 309, 318},  // receipts and payments
    {457, 458, 455, 462, 454, 461},  // inventory
    {615, 616, 613, 620, 612, 619},  // sales
    {884, 885, 882, 891, 881, 890},  // payroll
};

// The user's date rights over a voucher date, as the single change applies
// them (852: any date, else only today; 853: any fiscal year, else the
// current one).
bool dateRightsAllow(TAccCltApp& a, TDateTime date) {
  // DateOf drops the time of day, so a voucher stamped earlier today still counts as today. This
  // test comes first: right 853 does not make up for a missing 852.
  if (!a.HasRight(852) && DateOf(date) != Date())
    return false;
  if (a.HasRight(853))
    return true;
  // The current fiscal year is the one holding the last active date, not the one holding today's
  // date. Comparing the two year starts avoids working out year ends.
  TSysInf& inf = a.SysInf();
  return inf.GetFiscalYearStartOf(date) == inf.GetFiscalYearStartOf(inf.GetLastActiveDate());
}

// Items appear in the order of the calls. A null caption gives "-", the menu separator, and such a
// call passes an empty click handler.
TMenuItem* addItem(TComponent* owner, TPopupMenu* menu, const char* name, const char* caption,
                   std::function<void(TObject*)> click, const char* shortCut = nullptr) {
  auto* mi = Create<TMenuItem>(owner);
  mi->SetName(QString::fromLatin1(name));
  mi->SetCaption(caption ? u(caption) : QStringLiteral("-"));
  mi->OnClick = std::move(click);
  if (shortCut)
    mi->SetShortCut(TextToShortCut(QString::fromLatin1(shortCut)));
  menu->Items()->Add(mi);
  return mi;
}

// Buttons join the bar in the order of the calls. The separator uses this too, with a null hint,
// image -1 and an empty handler, and gets its style afterwards.
TToolButton* addButton(TComponent* owner, TToolBar* bar, const char* name, const char* hint, int image,
                       std::function<void(TObject*)> click) {
  auto* b = Create<TToolButton>(owner);
  b->SetName(QString::fromLatin1(name));
  b->SetParent(bar);
  if (hint)
    b->SetHint(u(hint));
  b->SetImageIndex(image);
  b->OnClick = std::move(click);
  return b;
}

}  // namespace

// The range test stands before the array read, so a kind such as -1 raises an exception instead of
// reading outside the table.
const TArtListFacilities& ArtListFacilities(int swKind) {
  if (swKind < 0 || swKind >= ArtModuleCount)
    throw Exception(QStringLiteral("Software not implemented."));
  return kFacilities[swKind];
}

// ---- the parameters ----

static TDataDef* artListDD() { return ArtBaseDD_DM ? ArtBaseDD_DM->dd_Art : nullptr; }

// The data definition is null when ArtBaseDD_DM has not been created yet, so parameters made that
// early have no definition to work on.
TArtListFrameParams::TArtListFrameParams() : TListParamsBase(artListDD(), ArtListKind, ArtListKind) {
  // The list reads at most 8000 rows, all at once.
  PacketRecords = -1;
}

// Starts from a fresh TArtListParams, so any number range, date range or filter setting held in
// List before the call is dropped. The remaining values come from the user's settings and
// department.
void TArtListFrameParams::InitDefaults(int swKind, bool moveMode) {
  TAccCltApp& a = app();
  TSettings* s = a.GetSettings();
  List = TArtListParams();
  List.SWKind = swKind;
  List.AllFYs = s->ArtParamsAllFYs;
  List.AllDepts = s->ArtParamsAllDepts;
  List.Dept = a.GetUserInf().Dept;
  // Reads as (moveMode or the draft setting) ? 15 : 14. 15 is binary 1111 and 14 is 1110, so only
  // the lowest state bit, the drafts, depends on the setting; the move list includes them
  // regardless.
  List.StatesMask = moveMode || s->ArtParamsIncludeDraft ? 15 : 14;
  List.MoveMode = moveMode;
}

// The report texts are not assigned here. They are derived values which ApplyTo works out from
// List and the definitions, so a copy has to be applied before it is printed.
void TArtListFrameParams::Assign(const TArtListFrameParams& s) {
  List = s.List;
  assignDefs(s);
}

// ByNumber is the inverse of AllFYs: a number range is used when the list is confined to one
// fiscal year, a date range when it spans all of them. SetRequest reverses the same mapping, so a
// field added to one belongs in the other.
TArtPrnRequest TArtListFrameParams::Request() const {
  TArtPrnRequest r;
  r.SW = List.SWKind;
  r.ByNumber = !List.AllFYs;
  r.FromNum = List.FromNum;
  r.ToNum = List.ToNum;
  r.FromDate = List.StartDate;
  r.ToDate = List.EndDate;
  r.AllDepts = List.AllDepts;
  r.Dept = List.Dept;
  r.Kinds = List.KindsMask;
  r.States = List.StatesMask;
  r.AllOpCenters = List.AllOpCenters;
  r.OpCenterKey = List.OpCenterKey;
  // Without an application object the request keeps its default fiscal year start.
  if (TAccCltApp* a = AccCltApp())
    r.FYStart = a->SysInf().CurFYStart;
  return r;
}

// FYStart is not taken back, since List has it from the application each time Request runs.
// MoveMode is left as it was, because a print request carries no such setting.
void TArtListFrameParams::SetRequest(const TArtPrnRequest& r) {
  List.SWKind = r.SW;
  List.AllFYs = !r.ByNumber;
  List.FromNum = r.FromNum;
  List.ToNum = r.ToNum;
  List.StartDate = r.FromDate;
  List.EndDate = r.ToDate;
  List.AllDepts = r.AllDepts;
  List.Dept = r.Dept;
  List.KindsMask = r.Kinds;
  List.StatesMask = r.States;
  List.AllOpCenters = r.AllOpCenters;
  List.OpCenterKey = r.OpCenterKey;
}

// Writes the where, order and join parts into the data set definition, then computes the texts
// that GetVirtualData hands to the report. Both come from the same List, so the printed heading
// describes the rows that were queried.
void TArtListFrameParams::ApplyTo(TDataSetDef* dsd, TArtListParams::TUse use) {
  TAccCltApp& a = app();
  QString fyCond;
  a.GetFiscalYearArtCond(fyCond);
  const DbDialect& d = DbDialect::forBackend(DbBackend::SQLite);
  // These fields are read by the frame's own code, whatever columns the grid shows: the key,
  // department and state for state changes, the numbers and date for moving, art_MstArtKey for
  // opening the related accounting voucher.
  for (const char* n : {"art_Key", "art_Num", "art_NumInDept", "art_Date", "art_Dept", "art_State", "art_Version",
                        "art_MstArtKey", "art_OwnerSW", "art_VerifierName", "art_PosterName"})
    dsd->UseFieldByName(QString::fromLatin1(n), true);
  // The base condition leaves out the user's filter. It is kept apart because the line count join
  // below takes it alone, while the main where clause gets the filter as well.
  const QString own = List.BaseWhere(d, fyCond, use);
  dsd->WhereClause = List.Where(d, fyCond, FilterDef->AsWhereStr(dsd, false), use);
  // In move mode the user's sort is ignored and an empty list goes in, since swapping neighbours
  // makes sense only in number order. Otherwise the sort text is split at commas, so "a,b" gives
  // two entries, and an empty text gives none rather than one blank entry.
  dsd->OrderByClause =
      List.OrderBy(List.MoveMode ? QStringList()
                                 : SortDef->AsOrderStr(dsd, false, true).split(QLatin1Char(','), Qt::SkipEmptyParts));
  // The join is looked up by name and skipped when the definition lacks it. Its SQL is replaced on
  // each call because it depends on the software kind and on the base condition.
  if (TDSDJoinTable* j = dsd->FindJoinTable(QStringLiteral("_ATSSQ")))
    j->TableSQL = TArtBaseDD_DM::LineCountJoinSQL(List.SWKind, own);
  // The report variables' texts.
  TArtParams texts;
  // As in Request, the third argument choice between numbers and dates is the inverse of AllFYs.
  texts.SetupForSW(List.SWKind, !List.AllFYs, List.StatesMask, List.KindsMask, List.Dept, List.AllDepts, List.StartDate,
                   List.EndDate, List.FromNum, List.ToNum);
  SWName = a.GetSWName(List.SWKind);
  RangeText = texts.GetPeriodText();
  RangeStart = texts.GetStartDate();
  RangeEnd = texts.GetEndDate();
  KindsText = texts.GetSWKindsText();
  StatesText = texts.GetSWStatesText();
  DeptText = texts.GetDeptText();
  FilterText = FilterDef->AsCaptionStr();
  SortText = SortDef->AsCaptionStr(dsd);
}

// An id not listed here leaves the value as the caller passed it, so unknown report variables are
// not blanked.
void TArtListFrameParams::GetVirtualData(int id, QVariant& value) const {
  // A date whose whole-day part is 0 counts as not set and becomes an empty variant, so the report
  // does not print day zero.
  auto date = [](TDateTime d) { return int(d) == 0 ? QVariant() : QVariant(double(d)); };
  switch (id) {
    case 101: value = RangeText; break;
    case 102: value = KindsText; break;
    case 103: value = StatesText; break;
    case 104: value = DeptText; break;
    case 105: value = FilterText; break;
    case 106: value = SortText; break;
    case 107: value = SWName; break;
    case 135: value = date(RangeStart); break;
    case 136: value = date(RangeEnd); break;
    default: break;
  }
}

// ---- the frame ----

struct TArtListCDSFrame::TStateStep {
  // The state the current row must be in; any other value raises StateError before rights are
  // looked at. Verifying requires 1, for example, and posting requires 2.
  int Required;
  const char* StateError;
  // The first right is needed for every such change, the second in addition when the voucher
  // belongs to a department other than the user's.
  int Facility, OtherDeptFacility;
  void (TAccCltApp::*Send)(int key, int dept);
  int NewState;
  const char* NameField;
  // True writes the user's name into NameField; false empties that field, as when a verification
  // is taken back.
  bool SetsName;
  // A format text that must take six arguments in this order: number in department, overall
  // number, date as text, key, base number, version. The date is the only %s.
  const char* Confirmation;
};

TArtListCDSFrame::TArtListCDSFrame(bool moveMode)
    : TReportCDSFrame(std::make_unique<TArtListFrameParams>()), MoveMode(moveMode) {
  // Starts on the user's preferred software kind; SetParams may replace it later.
  ArtParams().InitDefaults(app().PrefSW, moveMode);
  if (moveMode)
    ArtParams().List.KindsMask = 15;
}

// Follows the kind in the current parameters, so the answer changes when SetParams switches to
// other software.
int TArtListCDSFrame::FacilityForKind(bool otherDept) const {
  const TArtListFacilities& f = ArtListFacilities(ArtParams().List.SWKind);
  return otherDept ? f.MoveOtherDept : f.Move;
}

void TArtListCDSFrame::DoCreate() {
  // The grid is built here only when dbg_List has not already been set and the frame is not a
  // design instance. Later code still tests dbg_List for null because a design instance may have
  // none.
  if (!DesignInstance && !dbg_List) {
    dbg_List = Create<TZfdDBGrid>(this);
    dbg_List->SetName(QStringLiteral("dbg_List"));
    dbg_List->SetDataSetDef(ArtBaseDD_DM->dsd_Art);
    for (const char* name : {"art_CalcNum", "art_Date", "art_Desc", "art_State", "art_Kind", "art_DeptName",
                             "art_ATSCount", "art_ATSDeb", "art_ATSCre", "art_VerifierName"})
      dbg_List->ZfdColumns(dbg_List->Columns()->Add()->Index())->SetDesignFieldName(QString::fromLatin1(name));
    dbg_List->SetParent(this);
    dbg_List->SetAlign(alClient);
    // The sums hold a voucher's whole turnover, in the money format: room
    // for twelve digits of rials in groups, two decimals and a sign in the
    // grid's font.
    const int sumWidth = QFontMetrics(dbg_List->font()).horizontalAdvance(QStringLiteral("(999,999,999,999.99)")) + 8;
    for (int i = 0; i < dbg_List->Columns()->Count(); ++i)
      if (TZfdColumn* c = dbg_List->ZfdColumns(i);
          c->DesignFieldName() == QLatin1String("art_ATSDeb") || c->DesignFieldName() == QLatin1String("art_ATSCre")) {
        // Only widens: a column already broader than the sample text keeps its width.
        c->SetWidth(std::max(c->Width(), sumWidth));
        c->Format().CommaSep = true;
      }
  }
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  MstSearchField = QStringLiteral("art_Desc");
  // At most 8000 rows; a fetch of exactly that many warns.
  DynCDS->SetTopRecCount(8000);
  // Users cannot type into the list. SetRowValues lifts this for the moment of a local update and
  // puts it back.
  DynCDS->ReadOnly = true;
  // A handler set earlier is kept and called first; plain assignment would silently drop it.
  // OnCalcFields is chained the same way below.
  auto afterOpen = DynCDS->AfterOpen;
  DynCDS->AfterOpen = [this, afterOpen](TDataSet* ds) {
    if (afterOpen)
      afterOpen(ds);
    DynCDSAfterOpen(ds);
  };
  auto calc = DynCDS->OnCalcFields;
  DynCDS->OnCalcFields = [this, calc](TDataSet* ds) {
    if (calc)
      calc(ds);
    DynCDSCalcFields(ds);
  };
  // Creates btn_Verify, the move buttons and GridMenu, so it must come before the visibility
  // settings and updateButtons. That is also why the move buttons further down are used without a
  // null test.
  buildMenus();
  if (dbg_List)
    dbg_List->OnDblClick = [this](TObject* s) { btn_ViewClick(s); };
  for (TToolButton* b : {btn_Insert, btn_EditByDlg, btn_Print, btn_Verify})
    if (b)
      b->SetVisible(!MoveMode);
  for (TToolButton* b : {btn_MoveArtUp, btn_MoveArtDown})
    b->SetVisible(MoveMode);
  if (btn_View)
    btn_View->SetVisible(!MoveMode);
  // The local index re-sorts rows when a number changes, which is how a swap in MoveArt becomes
  // visible without a reload.
  if (MoveMode)
    DynCDS->SetIndexFieldNames(QStringLiteral("art_Date;art_Num"));
  updateButtons();
}

// The separate menus are made first, because the toolbar buttons created afterwards take them as
// drop-down menus.
void TArtListCDSFrame::buildMenus() {
  auto menu = [this](const char* name) {
    auto* m = Create<TPopupMenu>(this);
    m->SetName(QString::fromLatin1(name));
    return m;
  };
  menu_Verify = menu("menu_Verify");
  mi_VerifySingleArt = addItem(this, menu_Verify, "mi_VerifySingleArt", "تاييد سند تحت مكاننما",
                               [this](TObject* s) { mi_VerifySingleArtClick(s); });
  mi_PostSingleArt = addItem(this, menu_Verify, "mi_PostSingleArt", "نهايي كردن سند تحت مكاننما",
                             [this](TObject* s) { mi_PostSingleArtClick(s); });
  addItem(this, menu_Verify, "mi_VerifySep", nullptr, {});
  mi_VerifyArts = addItem(this, menu_Verify, "mi_VerifyArts", "تاييد اسناد علامتگذاري شده",
                          [this](TObject* s) { mi_VerifyArtsClick(s); });
  mi_PostArts = addItem(this, menu_Verify, "mi_PostArts", "نهايي كردن اسناد علامتگذاري شده",
                        [this](TObject* s) { mi_PostArtsClick(s); });
  menu_Verify->OnPopup = [this](TObject* s) { menu_VerifyPopup(s); };

  menu_Deverify = menu("menu_Deverify");
  mi_DeverifySingleArt = addItem(this, menu_Deverify, "mi_DeverifySingleArt", "خارج كردن سند از وضعيت \"تاييد شده\"",
                                 [this](TObject* s) { mi_DeverifySingleArtClick(s); });
  mi_DepostSingleArt = addItem(this, menu_Deverify, "mi_DepostSingleArt", "خارج كردن سند از وضعيت \"نهايي شده\"",
                               [this](TObject* s) { mi_DepostSingleArtClick(s); });

  menu_Print = menu("menu_Print");
  mi_PrintList = addItem(
      this, menu_Print, "mi_PrintList", "چاپ فهرست اسناد", [this](TObject* s) { btn_ListPrintClick(s); }, "Ctrl+P");
  mi_PrintArts = addItem(this, menu_Print, "mi_PrintArts", "چاپ اسناد موجود در گزارش",
                         [this](TObject* s) { mi_PrintArtsClick(s); });
  if (btn_Print) {
    btn_Print->SetStyle(tbsDropDown);
    btn_Print->SetDropdownMenu(menu_Print);
    btn_Print->OnClick = [this](TObject* s) { btn_ListPrintClick(s); };
  }
  if (btn_View) {
    btn_View->SetHint(u("ملاحظه سند تحت مكاننما (Enter)"));
    btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  }
  if (btn_EditByDlg) {
    btn_EditByDlg->SetHint(u("اصلاح سند تحت مكاننما (F9)"));
    btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  }
  if (btn_Insert)
    btn_Insert->SetHint(u("تنظيم سند جديد (Alt+F9)"));

  sep_Art = addButton(this, tb_Master, "sep_Art", nullptr, -1, {});
  sep_Art->SetStyle(tbsSeparator);
  btn_Verify = addButton(this, tb_Master, "btn_Verify", "تاييد يا نهايي كردن سند(ها) - (Ctrl+Enter)", 31,
                         [this](TObject* s) { btn_VerifyClick(s); });
  // The button has no action of its own: a click on its face opens the same menu as its arrow,
  // leaving the user to choose which state to undo.
  btn_Deverify = addButton(this, tb_Master, "btn_Deverify", "خارج كردن سند از وضعيت \"تاييد شده\" يا \"نهايي شده\"", 32,
                           [this](TObject*) { btn_Deverify->DropDown(); });
  btn_Deverify->SetStyle(tbsDropDown);
  btn_Deverify->SetDropdownMenu(menu_Deverify);
  btn_MoveArtUp = addButton(this, tb_Master, "btn_MoveArtUp", "انتقال سند به بالا (Ctrl+Up)", 33,
                            [this](TObject* s) { btn_MoveArtUpClick(s); });
  btn_MoveArtDown = addButton(this, tb_Master, "btn_MoveArtDown", "انتقال سند به پايين (Ctrl+Down)", 34,
                              [this](TObject* s) { btn_MoveArtDownClick(s); });

  menu_Grid = menu("menu_Grid");
  mi_ViewArt =
      addItem(this, menu_Grid, "mi_ViewArt", "ملاحظه سند تحت مكاننما", [this](TObject* s) { btn_ViewClick(s); });
  mi_ViewMstArt = addItem(this, menu_Grid, "mi_ViewMstArt", "ملاحظه سند حسابداري مربوط",
                          [this](TObject* s) { mi_ViewMstArtClick(s); });
  mi_MissedRefNum = addItem(this, menu_Grid, "mi_MissedRefNum", "شماره عطفهاي استفاده نشده يا تکراري",
                            [this](TObject* s) { mi_MissedRefNumClick(s); });
  // This is the menu the grid shows. menu_Grid is not attached to the grid; it holds the items
  // that rebuildGridMenu wraps into this one.
  GridMenu = Create<TZfdPopUpMenu>(this);
  GridMenu->SetName(QStringLiteral("menu_GridAll"));
  if (dbg_List)
    dbg_List->SetPopupMenu(GridMenu);
}

// Empties the menu and fills it again from the toolbar plus the frame's own items. It runs at the
// end of updateButtons because the visible buttons and their hints depend on the software kind.
void TArtListCDSFrame::rebuildGridMenu() {
  GridMenu->Items()->Clear();
  GridMenu->AddToolBarButtons(tb_Master);
  bool first = true;
  for (TMenuItem* own : {mi_ViewMstArt, mi_MissedRefNum}) {
    if (!own->Visible())
      continue;
    // The separator is placed only before the first visible own item, and only if the toolbar
    // supplied something above it. For accounting mi_ViewMstArt is hidden, so the line ends up
    // before mi_MissedRefNum.
    if (first && GridMenu->Items()->Count() > 0) {
      auto* sep = Create<TZfdMenuItem>(this);
      sep->SetCaption(QStringLiteral("-"));
      GridMenu->Items()->Add(sep);
    }
    first = false;
    GridMenu->Items()->Add(Create<TZfdMenuItemBasedMenuItem>(this, own));
  }
}

// Rights for the new software kind are checked before List is replaced, so an exception there
// leaves the former parameters in force.
void TArtListCDSFrame::SetParams(const TArtListParams& p) {
  TAccCltApp& a = app();
  const TArtListFacilities& f = ArtListFacilities(p.SWKind);
  a.RequireRight(f.View);
  if (MoveMode)
    a.RequireRight(f.Move);
  ArtParams().List = p;
  // The frame's own mode wins over whatever the caller's parameters say. The masks are forced
  // again below because the assignment has just overwritten those set in the constructor.
  ArtParams().List.MoveMode = MoveMode;
  if (MoveMode) {
    ArtParams().List.KindsMask = 15;
    ArtParams().List.StatesMask = 15;
  }
  FullUse = a.IsSWFullUse(p.SWKind);
  if (!DesignInstance)
    updateButtons();
}

void TArtListCDSFrame::updateButtons() {
  // btn_Verify is made in buildMenus, so this covers calls to SetParams that come before the frame
  // is built.
  if (!btn_Verify)
    return;
  TAccCltApp& a = app();
  const TArtListParams& p = ArtParams().List;
  FullUse = a.IsSWFullUse(p.SWKind);
  if (dbg_List) {
    // Marking several rows is switched on only for the plain list with full use of the software,
    // since the bulk actions are the ones that need marks.
    TDBGridOptions o = dbg_List->Options();
    if (FullUse && !MoveMode)
      o |= 1u << dgMultiSelect;
    else
      o &= ~(1u << dgMultiSelect);
    dbg_List->SetOptions(o);
  }
  if (btn_Insert)
    btn_Insert->SetEnabled(FullUse);
  if (btn_EditByDlg)
    btn_EditByDlg->SetEnabled(FullUse);
  // Kind 0 is accounting. Verifying vouchers of other software reflects them in an accounting
  // voucher, so full use of accounting is needed as well as of the listed software.
  btn_Verify->SetEnabled(FullUse && a.IsSWFullUse(0));
  btn_Deverify->SetEnabled(FullUse);
  const bool accounting = p.SWKind == 0;
  mi_ViewMstArt->SetVisible(!accounting);
  btn_Deverify->SetVisible(accounting && !MoveMode);
  // For accounting the button opens a menu for one voucher or the marked ones. For other software
  // it is a plain button with one action, so the menu is detached.
  if (accounting) {
    btn_Verify->SetStyle(tbsDropDown);
    btn_Verify->SetDropdownMenu(menu_Verify);
    btn_Verify->SetHint(u("تاييد يا نهايي كردن سند(ها) - (Ctrl+Enter)"));
  } else {
    btn_Verify->SetDropdownMenu(nullptr);
    btn_Verify->SetStyle(tbsButton);
    btn_Verify->SetHint(u("تاييد اسناد علامتگذاري شده (انعكاس در يك سند حسابداري)"));
  }
  const QString name = a.GetSWName(p.SWKind);
  QString caption = u(SArtListTitle);
  // The software's name is added only if the title does not already contain it, which avoids
  // printing it twice.
  if (!caption.contains(name))
    caption += QLatin1Char(' ') + name;
  if (MoveMode)
    caption += u(SArtMoveListSuffix);
  SetCaption(caption);
  rebuildGridMenu();
}

void TArtListCDSFrame::ApplyParams() { ArtParams().ApplyTo(MainDSD, TArtListParams::ForList); }

TReportDlg* TArtListCDSFrame::CreateReportDlg() {
  if (MoveMode)
    return Create<TArtMoveListDlg>(nullptr);
  return Create<TArtListDlg>(nullptr);
}

TPrnTemplate* TArtListCDSFrame::CreatePrnTemplate() { return TArtListPrnTmpl::Make(nullptr, false); }

// The template gets its own copy of the parameters and must then apply them, because Assign copies
// settings but not the clauses and texts worked out from them.
void TArtListCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TArtListPrnTmpl*>(tmpl)) {
    t->Params->Assign(ArtParams());
    t->ApplyParams();
  }
}

TZpdPrintDlg* TArtListCDSFrame::CreatePrnDlg() { return Create<TArtListPrnDlg>(nullptr); }

// Marks are bookmarks into the rows about to be replaced, so they are cleared before the reload
// rather than after it.
void TArtListCDSFrame::RefreshData(bool closeOnFail) {
  if (dbg_List)
    dbg_List->SelectedRows()->Clear();
  TReportCDSFrame::RefreshData(closeOnFail);
}

// The parameter is the move mode as a boolean. An invalid variant matches either mode; otherwise a
// plain list and a move list count as different frames and can be open side by side.
bool TArtListCDSFrame::IsSameFrame(TFrameClass frameClass, const QVariant& params) const {
  return ClassInfo() == frameClass && (!params.isValid() || params.toBool() == MoveMode);
}

void TArtListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  bool done = false;
  // Key codes: 13 is Enter, 120 is F9, 38 is Up and 40 is Down. Each shortcut goes through its
  // toolbar button instead of calling the handler directly.
  if (key == 13 && onlyShift(shift, -1))
    done = ClickBarButton(tb_Master, btn_View);
  else if (key == 120 && onlyShift(shift, -1))  // F9
    done = ClickBarButton(tb_Master, btn_EditByDlg);
  else if (key == 120 && onlyShift(shift, ssAlt))
    done = ClickBarButton(tb_Master, btn_Insert);
  else if (key == 13 && onlyShift(shift, ssCtrl))
    done = ClickBarButton(tb_Master, btn_Verify);
  else if (key == 38 && onlyShift(shift, ssCtrl))
    done = ClickBarButton(tb_Master, btn_MoveArtUp);
  else if (key == 40 && onlyShift(shift, ssCtrl))
    done = ClickBarButton(tb_Master, btn_MoveArtDown);
  // Zeroing the key marks it as used up. If the button did not take the click, the key goes on to
  // the base class unchanged.
  if (done) {
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

void TArtListCDSFrame::DynCDSAfterOpen(TDataSet*) { app().SysInf().RefreshLimitDates(); }

void TArtListCDSFrame::DynCDSCalcFields(TDataSet* ds) {
  TField* calc = ds->FindField(QStringLiteral("art_CalcNum"));
  if (!calc)
    return;
  // The number shown depends on the list's scope: a voucher with art_Num 57 and art_NumInDept 12
  // shows 57 in a list of all departments and 12 in a list of one. A null number stays empty
  // rather than turning into 0.
  TField* num = ds->FindField(ArtParams().List.AllDepts ? QStringLiteral("art_Num") : QStringLiteral("art_NumInDept"));
  ForceFieldValue(calc, num && !num->IsNull() ? QVariant(num->AsInteger()) : QVariant());
}

// A single mark on the current row counts as no mark, because an action on the current row covers
// it anyway. One mark on another row, or two marks anywhere, gives true.
bool TArtListCDSFrame::HasMarks() const {
  if (!dbg_List)
    return false;
  const TBookmarkList* marks = dbg_List->SelectedRows();
  return marks->Count() > 1 || (marks->Count() == 1 && !marks->CurrentRowSelected());
}

// Picks the same number field as DynCDSCalcFields, so it matches what the grid shows. A closed or
// empty list gives 0.
int TArtListCDSFrame::CurrentNum() const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  return DynCDS->GetFieldInt(ArtParams().List.AllDepts ? QStringLiteral("art_Num") : QStringLiteral("art_NumInDept"));
}

// Returns the keys in the order of the grid's bookmark list. Reading them moves the data set's
// cursor, which is left on the last marked row.
std::vector<int> TArtListCDSFrame::MarkedKeys() {
  std::vector<int> keys;
  if (!dbg_List)
    return keys;
  const TBookmarkList* marks = dbg_List->SelectedRows();
  for (int i = 0; i < marks->Count(); ++i) {
    DynCDS->GotoBookmark(marks->Items(i));
    keys.push_back(DynCDS->GetFieldInt(QStringLiteral("art_Key")));
  }
  return keys;
}

// Changes the current row of the local data set only; nothing is sent from here. Callers use it
// after the real change has succeeded, and must have the cursor on the right row beforehand.
void TArtListCDSFrame::SetRowValues(const std::vector<std::pair<const char*, QVariant>>& values) {
  TDynamicCDS& ds = *DynCDS;
  // Both settings are saved and restored rather than assumed. Change logging is off during the
  // write so that the row is not recorded as an edit still to be applied.
  const bool readOnly = ds.ReadOnly, log = ds.LogChanges();
  ds.ReadOnly = false;
  ds.SetLogChanges(false);
  auto restore = [&] {
    ds.SetLogChanges(log);
    ds.ReadOnly = readOnly;
  };
  try {
    ds.Edit();
    for (const auto& [name, value] : values)
      ForceFieldValue(ds.FindField(QString::fromLatin1(name)), value);
    ds.Post();
  } catch (...) {
    // The edit is cancelled before the settings go back, so the row is not left in edit mode once
    // the data set is read-only again. The exception then goes on to the caller.
    ds.Cancel();
    restore();
    throw;
  }
  restore();
}

// For actions that touch only the current row: with marks set, the user must agree that they are
// ignored. Without marks it returns true and shows no question.
bool TArtListCDSFrame::askAboutMarks() {
  return !HasMarks() || ShowMessageDlg(u(SArtListOnlyCurrent), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// ---- view, edit, new ----

void TArtListCDSFrame::btn_ViewClick(TObject*) {
  // A row with key 0 is treated like an empty list, as there is no voucher behind it to open.
  if (!DynCDS->Active() || DynCDS->IsEmpty() || DynCDS->GetFieldInt(QStringLiteral("art_Key")) == 0)
    return;
  if (!askAboutMarks())
    return;
  const TArtListParams& p = ArtParams().List;
  TArtDispatcher::ShowArt(DynCDS->GetFieldInt(QStringLiteral("art_Key")), p.AllDepts, 0, false, false, p.SWKind,
                          DynCDS->GetFieldInt(QStringLiteral("art_Dept")));
}

void TArtListCDSFrame::btn_EditByDlgClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty() || DynCDS->GetFieldInt(QStringLiteral("art_Key")) == 0)
    return;
  if (!askAboutMarks())
    return;
  const TArtListParams& p = ArtParams().List;
  TArtDispatcher::EditArtByKey(DynCDS->GetFieldInt(QStringLiteral("art_Key")), p.AllDepts, false, p.SWKind,
                               DynCDS->GetFieldInt(QStringLiteral("art_Dept")));
}

void TArtListCDSFrame::btn_InsertClick(TObject*) {
  // A new voucher is offered the date of the current row; with no row the date is 0, meaning none
  // was chosen.
  const TDateTime date = DynCDS->Active() && !DynCDS->IsEmpty()
                             ? DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime()
                             : TDateTime(0);
  TArtDispatcher::NewArt(ArtParams().List.SWKind, date);
}

void TArtListCDSFrame::mi_ViewMstArtClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TField* mst = DynCDS->FieldByName(QStringLiteral("art_MstArtKey"));
  // Null and anything below 1 both mean that no accounting voucher is linked. The message is
  // raised before the question about marks, so the user is not asked in vain.
  if (mst->IsNull() || mst->AsInteger() < 1)
    throw Exception(u(SArtListNoMstArt));
  if (!askAboutMarks())
    return;
  // The kind passed is 0, not the list's own, because the linked voucher belongs to accounting.
  TArtDispatcher::ShowArt(mst->AsInteger(), ArtParams().List.AllDepts, 0, false, false, 0,
                          DynCDS->GetFieldInt(QStringLiteral("art_Dept")));
}

void TArtListCDSFrame::mi_MissedRefNumClick(TObject*) {
  TArtRefNumMissingDlg* d = TArtRefNumMissingDlg::Make(nullptr, ArtParams().List.SWKind);
  // The destructor frees the dialog on leaving the method, also when ShowModal throws.
  struct Free {
    TArtRefNumMissingDlg* d;
    ~Free() { d->Free(); }
  } free{d};
  d->ShowModal();
}

// ---- printing ----

void TArtListCDSFrame::btn_ListPrintClick(TObject* s) {
  // Printing covers the whole list whatever is marked, so the user confirms that first. Closing
  // the question without choosing Yes also stops.
  if (HasMarks() && ShowMessageDlg(u(SArtListPrintIgnoresMarks), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  btn_PrintClick(s);
}

void TArtListCDSFrame::mi_PrintArtsClick(TObject*) {
  if (HasMarks() && ShowMessageDlg(u(SArtListPrintIgnoresMarks), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  PrintListedArts(this);
}

// ---- state changes ----

void TArtListCDSFrame::changeSingleState(const TStateStep& step) {
  // Shared path of the four single changes: check the state, the rights and the date, ask, check
  // the edit lock, send, then update the row. A failure before or during the send leaves the row
  // showing its old state.
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TAccCltApp& a = app();
  TDynamicCDS& ds = *DynCDS;
  const int key = ds.GetFieldInt(QStringLiteral("art_Key"));
  const int dept = ds.GetFieldInt(QStringLiteral("art_Dept"));
  const TDateTime date = ds.FieldByName(QStringLiteral("art_Date"))->AsDateTime();
  if (ds.GetFieldInt(QStringLiteral("art_State")) != step.Required)
    throw Exception(u(step.StateError));
  a.RequireIndependentUser(step.Facility);
  a.RequireRight(step.Facility);
  if (dept != a.GetUserInf().Dept)
    a.RequireRight(step.OtherDeptFacility);
  a.CheckArtDateAllowed(u(SArtStateChangeOp), true, date);
  // The order must match the placeholders in the step's confirmation text. The closing sentence
  // depends on the marks, so one dialog both confirms the change and warns that only the current
  // voucher is affected.
  const QString text = FormatV(u(step.Confirmation), ds.GetFieldInt(QStringLiteral("art_NumInDept")),
                               ds.GetFieldInt(QStringLiteral("art_Num")), solarText(date), key, a.ArtKeyToBaseNum(key),
                               ds.GetFieldInt(QStringLiteral("art_Version"))) +
                       (HasMarks() ? u(SArtListOnlyCurrent) : u(SArtListConfirm));
  if (ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // The lock is tested after the question has been answered, directly before the change is sent,
  // because the dialog may stay open for a long time.
  TActMngr::CheckArtEditLock(key);
  (a.*step.Send)(key, dept);
  SetRowValues(
      {{"art_State", step.NewState}, {step.NameField, step.SetsName ? QVariant(a.GetUserInf().Name) : QVariant()}});
}

// Moves a voucher from state 1 to 2 and records the user as verifier. The braces fill TStateStep
// in the order its fields are declared.
void TArtListCDSFrame::mi_VerifySingleArtClick(TObject*) {
  changeSingleState({1, "سند بايد در وضعيت \"عملياتي\" باشد.", 110, 130, &TAccCltApp::VerifyArt, 2, "art_VerifierName",
                     true,
                     "تبديل سند به وضعيت \"تاييد شده\"\r\rشماره سند در بخش: %d (در كل: %d)\rتاريخ سند: %s\rشماره "
                     "توالي: %d\rشماره مبنا: %d\rنسخه سند: %d\r\r"});
}

// Moves a voucher from state 2 to 3 and records the user as poster, leaving the verifier's name
// alone.
void TArtListCDSFrame::mi_PostSingleArtClick(TObject*) {
  changeSingleState({2, "سند بايد در وضعيت \"تاييد شده\" باشد.", 111, 131, &TAccCltApp::PostArt, 3, "art_PosterName",
                     true,
                     "تبديل سند به وضعيت \"نهايي شده\"\r\rشماره سند در بخش: %d (در كل: %d)\rتاريخ سند: %s\rشماره "
                     "توالي: %d\rشماره مبنا: %d\rنسخه سند: %d\r\r"});
}

// The reverse of verifying: from 2 back to 1, with the verifier's name emptied.
void TArtListCDSFrame::mi_DeverifySingleArtClick(TObject*) {
  changeSingleState({2, "سند بايد در وضعيت \"تاييد شده\" باشد.", 112, 132, &TAccCltApp::DeverifyArt, 1,
                     "art_VerifierName", false,
                     "خارج كردن سند از وضعيت \"تاييد شده\" (برگشت به وضعيت \"عملياتي\")\r\rشماره سند در بخش: %d (در "
                     "كل: %d)\rتاريخ سند: %s\rشماره توالي: %d\rشماره مبنا: %d\rنسخه سند: %d\r\r"});
}

// Goes one step back, from 3 to 2, and empties only the poster's name. The voucher stays verified,
// so returning it to 1 takes a second change.
void TArtListCDSFrame::mi_DepostSingleArtClick(TObject*) {
  changeSingleState({3, "سند بايد در وضعيت \"نهايي شده\" باشد.", 113, 133, &TAccCltApp::DepostArt, 2, "art_PosterName",
                     false,
                     "خارج كردن سند از وضعيت \"نهايي شده\" (برگشت به وضعيت \"تاييد شده\")\r\rشماره سند در بخش: %d "
                     "(در كل: %d)\rتاريخ سند: %s\rشماره توالي: %d\rشماره مبنا: %d\rنسخه سند: %d\r\r"});
}

void TArtListCDSFrame::btn_VerifyClick(TObject* s) {
  // Other software has no choice of single or marked here; the work goes to VerifyOtherSWArts,
  // provided the list has rows.
  if (ArtParams().List.SWKind != 0) {
    if (DynCDS->Active() && !DynCDS->IsEmpty())
      VerifyOtherSWArts();
    return;
  }
  if (HasMarks())
    ChangeMarkedStates(false);
  else
    mi_VerifySingleArtClick(s);
}

// Marks change as the user clicks around the grid, so the two bulk items are set each time the
// menu opens instead of being kept up to date.
void TArtListCDSFrame::menu_VerifyPopup(TObject*) {
  const bool marks = HasMarks();
  mi_VerifyArts->SetEnabled(marks);
  mi_PostArts->SetEnabled(marks);
}

// Works in two passes over the marks: the first counts what can be converted and why others
// cannot, the second does the work after the user agrees. Splitting them lets the message give
// totals before anything has changed.
void TArtListCDSFrame::ChangeMarkedStates(bool post) {
  if (!HasMarks())
    return;
  TAccCltApp& a = app();
  const int facility = post ? 111 : 110;
  a.RequireIndependentUser(facility);
  a.RequireRight(facility);
  a.SysInf().RefreshLimitDates();
  TArtBulkRules rules;
  rules.Post = post;
  // Without the right for other departments their vouchers are skipped, whereas the single change
  // refuses outright. One such row therefore does not stop the whole batch.
  rules.SkipOtherDepts = !a.HasRight(post ? 131 : 130);
  rules.UserDept = a.GetUserInf().Dept;
  rules.LckDate = a.SysInf().LockedDate;
  rules.PDate = a.SysInf().PostedDate;
  rules.IsEdited = [](int key) { return TActMngr::IsArtLocked(key); };
  rules.DateAllowed = [&a](TDateTime date) { return dateRightsAllow(a, date); };
  TArtMarkedStates walk(rules);
  TDynamicCDS& ds = *DynCDS;
  auto row = [&ds]() {
    return TArtMarkedRow{ds.GetFieldInt(QStringLiteral("art_Key")), ds.GetFieldInt(QStringLiteral("art_State")),
                         ds.GetFieldInt(QStringLiteral("art_Dept")),
                         ds.FieldByName(QStringLiteral("art_Date"))->AsDateTime()};
  };
  const TBookmarkList* marks = dbg_List->SelectedRows();
  const int count = marks->Count();
  // processEvents below lets clicks through, and the frame is disabled so that they cannot change
  // the marks or start another action during the loops.
  SetEnabled(false);
  TWaitForm* wait = ShowStoppableProgressForm(nullptr);
  // Holds a reference to the pointer, not a copy, so on any exit it frees whichever progress form
  // is open at that time and enables the frame again.
  struct Done {
    TArtListCDSFrame* f;
    TWaitForm*& w;
    ~Done() {
      if (w)
        w->Free();
      f->SetEnabled(true);
    }
  } done{this, wait};
  wait->lbl_Mes1->SetCaption(u(SArtListBulkChecking));
  for (int i = 0; i < count; ++i) {
    ds.GotoBookmark(marks->Items(i));
    walk.Count(row());
    wait->SetProgress(count, i + 1);
    QApplication::processEvents();
    // Stopping during the count has no effect on the vouchers, as this pass only reads.
    if (wait->Cancelled())
      return;
  }
  wait->Free();
  // The form is closed before the message appears. Without the null, the guard would free it a
  // second time when the method returns here.
  wait = nullptr;
  if (walk.Convertible() == 0) {
    ShowMessageDlg(walk.Message(), mtInformation, MsgBtn(mbOK));
    return;
  }
  if (ShowMessageDlg(walk.Message(), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  wait = ShowStoppableProgressForm(nullptr);
  wait->lbl_Mes1->SetCaption(u(SArtListBulkWorking));
  const QString userName = a.GetUserInf().Name;
  for (int i = 0; i < count; ++i) {
    ds.GotoBookmark(marks->Items(i));
    const TArtMarkedRow r = row();
    // The rules are applied again to the row as it now stands instead of reusing the first pass,
    // so a voucher that no longer qualifies is passed over.
    if (walk.Skip(r) == TArtSkip::None) {
      if (post)
        a.PostArt(r.Key, r.Dept);
      else
        a.VerifyArt(r.Key, r.Dept);
      SetRowValues({{"art_State", walk.NewState()}, {post ? "art_PosterName" : "art_VerifierName", userName}});
    }
    wait->SetProgress(count, i + 1);
    QApplication::processEvents();
    // Stopping here ends the work after the current voucher. Those already converted keep their
    // new state, and their rows already show it.
    if (wait->Cancelled())
      return;
  }
}

// ---- renumbering ----

void TArtListCDSFrame::checkLockOf(int key) {
  // Kinds 2 and 3, inventory and sales, have lock checks of their own. Accounting, receipts and
  // payroll (0, 1 and 4) share the default.
  switch (ArtParams().List.SWKind) {
    case 2: TActMngr::CheckInvArtEditLock(key); break;
    case 3: TActMngr::CheckSalesArtEditLock(key); break;
    default: TActMngr::CheckArtEditLock(key); break;
  }
}

// Swaps the current voucher's number with that of the row above or below. Rights, locks and dates
// are checked for both rows before MoveArt is sent, and the two local rows are then given each
// other's numbers.
void TArtListCDSFrame::MoveArt(bool down) {
  TDynamicCDS& ds = *DynCDS;
  if (!ds.Active() || ds.IsEmpty())
    return;
  TAccCltApp& a = app();
  const int userDept = a.GetUserInf().Dept;
  a.RequireRight(FacilityForKind(false));
  const int srcDept = ds.GetFieldInt(QStringLiteral("art_Dept"));
  if (srcDept != userDept)
    a.RequireRight(FacilityForKind(true));
  // RecNo counts from 1, so the first row cannot go up and the last cannot go down; the call then
  // does nothing.
  if (down ? ds.RecNo() >= ds.RecordCount() : ds.RecNo() <= 1)
    return;
  const int key = ds.GetFieldInt(QStringLiteral("art_Key"));
  checkLockOf(key);
  const TDateTime date = ds.FieldByName(QStringLiteral("art_Date"))->AsDateTime();
  const int num = ds.GetFieldInt(QStringLiteral("art_Num")),
            numInDept = ds.GetFieldInt(QStringLiteral("art_NumInDept"));
  // Remembers the moved row, since the cursor goes to its neighbour next and the re-sorting later
  // changes its position.
  const TBookmark moved = ds.GetBookmark();
  if (down)
    ds.Next();
  else
    ds.Prior();
  // int() drops the time, so only the day is compared. Numbers run along with dates, and a swap
  // across two days would break that order.
  if (int(ds.FieldByName(QStringLiteral("art_Date"))->AsDateTime()) != int(date))
    throw Exception(u(down ? SArtMoveNextOtherDate : SArtMovePrevOtherDate));
  const int otherKey = ds.GetFieldInt(QStringLiteral("art_Key"));
  checkLockOf(otherKey);
  const int dstDept = ds.GetFieldInt(QStringLiteral("art_Dept"));
  if (dstDept != userDept)
    a.RequireRight(FacilityForKind(true));
  // One date check is enough for both vouchers, because they have just been found to lie on the
  // same day.
  a.CheckArtDateAllowed(u(SArtMoveOp), true, date);
  const TArtListParams& p = ArtParams().List;
  a.MoveArt(key, !down, !p.AllDepts, p.SWKind, srcDept, dstDept);
  SetEnabled(false);
  struct Enable {
    TArtListCDSFrame* f;
    ~Enable() { f->SetEnabled(true); }
  } enable{this};
  // The cursor is still on the neighbour. Its old numbers are read now because the first
  // SetRowValues overwrites them.
  const int otherNum = ds.GetFieldInt(QStringLiteral("art_Num"));
  const int otherNumInDept = ds.GetFieldInt(QStringLiteral("art_NumInDept"));
  // Numbers within a department run separately for each one. Between two departments only art_Num
  // is exchanged, and each voucher keeps its own art_NumInDept.
  const bool sameDept = srcDept == dstDept;
  // The sort on date and number moves the rows as their numbers change.
  ds.DisableControls();
  try {
    // Moving voucher 7 down past 8 first gives the neighbour 7, then the moved row 8. For a moment
    // both rows hold 7, and the bookmark, not the number, finds the moved one.
    SetRowValues(sameDept
                     ? std::vector<std::pair<const char*, QVariant>>{{"art_Num", num}, {"art_NumInDept", numInDept}}
                     : std::vector<std::pair<const char*, QVariant>>{{"art_Num", num}});
    ds.GotoBookmark(moved);
    SetRowValues(sameDept ? std::vector<std::pair<const char*, QVariant>>{{"art_Num", otherNum},
                                                                          {"art_NumInDept", otherNumInDept}}
                          : std::vector<std::pair<const char*, QVariant>>{{"art_Num", otherNum}});
    // The new number may have shifted the row under the index, so the cursor is set again.
    // Pressing the shortcut repeatedly thus keeps moving the same voucher.
    ds.GotoBookmark(moved);
  } catch (...) {
    ds.EnableControls();
    throw;
  }
  ds.EnableControls();
}

// The leading :: is required: inside the class the plain name finds this method, which takes no
// argument.
void TArtListCDSFrame::VerifyOtherSWArts() { ::VerifyOtherSWArts(this); }

// ---- report variables ----

namespace {

// Finds the object a report variable belongs to: the given component if it has the wanted type,
// otherwise the sender or the nearest of its owners that has. Null when none matches.
template <class T>
T* asker(TObject* sender, TComponent* comp) {
  if (auto* t = dynamic_cast<T*>(comp))
    return t;
  for (auto* c = dynamic_cast<TComponent*>(sender); c; c = c->Owner())
    if (auto* t = dynamic_cast<T*>(c))
      return t;
  return nullptr;
}

}  // namespace

// If no list frame is found, VData keeps the value it came with. ArtListGetVDataInTmpl does the
// same for the print template, which carries its own copy of the parameters.
void ArtListGetVDataInFrame(TObject* Sender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  if (auto* f = asker<TArtListCDSFrame>(Sender, AComp))
    f->ArtParams().GetVirtualData(VField->ContentId, VData);
}

void ArtListGetVDataInTmpl(TObject* Sender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  if (auto* t = asker<TArtListPrnTmpl>(Sender, AComp); t && t->Params)
    t->Params->GetVirtualData(VField->ContentId, VData);
}

// ---- entry points ----

namespace {

TArtListCDSFrame* showList(bool moveMode) {
  TAccCltApp& a = app();
  // Any one software's view right is enough to open the list, and the move list needs a move right
  // as well. The rights for the kind finally chosen are checked in SetParams.
  if (!a.HasAnyRight({116, 312, 457, 615, 884}) || (moveMode && !a.HasAnyRight({114, 310, 455, 613, 882}))) {
    const bool view = !a.HasAnyRight({116, 312, 457, 615, 884});
    ShowMessageDlg(u(view ? SArtListNoViewRight : SArtListNoMoveRight) + QStringLiteral("\r\r") + a.GetUserText(),
                   mtError, MsgBtn(mbOK));
    // Abort leaves by an exception after the message, so callers do not receive a null frame.
    Abort();
  }
  // A frame already open in the same mode is brought forward instead of creating a second one;
  // IsSameFrame compares the mode passed here.
  if (TParentForm* main = TReportParams::MainWindow)
    if (auto* open = dynamic_cast<TArtListCDSFrame*>(main->FindFrame(&TArtListCDSFrame::StaticClassInfo(), moveMode))) {
      main->ActivateFrame(&TArtListCDSFrame::StaticClassInfo(), moveMode);
      return open;
    }
  auto* f = Create<TArtListCDSFrame>(moveMode);
  try {
    f->RunReport(true, false);
  } catch (...) {
    // If the report fails to start or is given up by an exception, the new frame has no other user
    // yet and is freed before the exception goes on.
    f->Free();
    throw;
  }
  return f;
}

}  // namespace

TArtListCDSFrame* ShowArtList() { return showList(false); }

TArtListCDSFrame* ShowArtMoveList() { return showList(true); }

// Ties the two main commands to the entry points by name. The lambdas discard the returned frame.
void RegisterArtListCommands() {
  RegisterMainCommand(QStringLiteral("mi_ArtList"), [] { ShowArtList(); });
  RegisterMainCommand(QStringLiteral("mi_ChangeArtNum"), [] { ShowArtMoveList(); });
}
