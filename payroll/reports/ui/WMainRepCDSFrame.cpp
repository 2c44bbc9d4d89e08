/*
 * Runs the payroll report in four modes (main, control before posting, depost and back pay) and,
 * in depost mode, removes salaries from the rows it lists. A parameter object holds the month
 * range, the departments and the filters; the dialog copies it to its controls and back, and the
 * frame turns it into joins, where clause, order and captions just before the rows are read. The
 * mode is fixed when the frame is built and decides the rights, the visible commands and which
 * parameters are forced. Settings that depend on each other are brought into line in
 * FinalizeParamsByMode, so that step must come before the dataset definition is built.
 */
#include "payroll/reports/ui/WMainRepCDSFrame.h"

#include "payroll/reports/ui/WFixMainRepCDSFrame.h"
#include "payroll/reports/ui/WMainBPRepCDSFrame.h"
#include "payroll/reports/ui/WMainRecCDSFrame.h"
#include "payroll/reports/ui/WPayBillCDSFrame.h"
#include "payroll/reports/ui/WPrePostRecCDSFrame.h"
#include "payroll/reports/ui/WPrePostRequest.h"
#include "payroll/reports/ui/WWRRecCDSFrame.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/FreeQuery.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/logs/ui/WLogsLinks.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WKeyList.h"
#include "payroll/screens/ui/WMainParamsFrame.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/vouchers/ui/WArtMaker.h"
#include "payroll/vouchers/ui/WFinPatsCDSFrame.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WFixRecCDSFrame.h"
#include "payroll/worksheets/ui/WKeyBatches.h"
#include "payroll/worksheets/ui/WMMParamsFrames.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/MainForm.h"

// No factory is passed here, unlike for the dialog below, because the frame's constructor needs a
// mode; frames are built through Create with that mode.
VIVUR_DEFINE_CLASS(TWMainRepCDSFrame, TWRepCDSFrame, nullptr, [](TClassBuilder<TWMainRepCDSFrame>& b) {
  b.Method("btn_ViewClick", &TWMainRepCDSFrame::btn_ViewClick);
  b.Method("btn_DepostClick", &TWMainRepCDSFrame::btn_DepostClick);
  b.Method("mi_WArtListClick", &TWMainRepCDSFrame::mi_WArtListClick);
})
VIVUR_DEFINE_CLASS(TWMainRepDlg, TReportDlg, CreatableFactory<TWMainRepDlg>(), [](TClassBuilder<TWMainRepDlg>&) {})

namespace {

constexpr int kWmrFilterKind = 46;
constexpr int kWmrPayrollSW = 4;
// The salary record's department, else the person's.
constexpr int kWmrDeptOfMain = 2;
constexpr int kWmrOtherDepts = 1071, kWmrDepostOtherDepts = 1083;

QString wmr(const char* s) { return QString::fromUtf8(s); }
TAccCltApp& wmrApp() { return TVivURParams::App(); }

// What a mode needs before its frame shows: the right number handed to RequireRight or CheckRight,
// and the base title of frame and dialog.
struct TWmrModeInf {
  int Facility;
  const char* Title;
};
// Indexed directly by the mode number, so the row order must stay in step with the wmrm constants,
// and a fifth mode needs both a row here and a wider range in wmrMode.
const TWmrModeInf kWmrModes[] = {{952, "گزارش اصلي دستمزد"},
                                 {960, "گزارش کنترلي قبل از ثبت"},
                                 {936, "گزارش اصلي دستمزد"},
                                 {959, "گزارش مقايسهاي معوقه"}};
// Gives null for a mode outside 0 to 3, which is why callers test the result before they read the
// title or the right.
const TWmrModeInf* wmrMode(int mode) { return mode >= 0 && mode <= 3 ? &kWmrModes[mode] : nullptr; }

// Picks the data definition by mode: 3 for back pay, 1 for the control before posting, 0 for both
// main and depost, which therefore share one definition.
std::unique_ptr<TWDDMngr> wmrMngr(int mode) {
  return WDataPatDD().MakeMainRepDDMngr(mode == wmrmBP ? 3 : mode == wmrmPrePost ? 1 : 0);
}

// Adds a text variable to the data definition unless its content id is there already, so repeated
// declaration makes no duplicates.
void wmrVariable(TDataDef* dd, int id, const char* caption) {
  if (!dd->VirtualFields()->FindByContentId(id))
    TVivURParams::AddDataDefVirtualField(dd, wmr(caption), id, true, true, 0, dftWideString, ducFree);
}

}  // namespace

// ---- the parameters ----

int TWMainRepParams::ImageOf(int mode) {
  switch (mode) {
    case wmrmMain:
    case wmrmPrePost: return 108;
    case wmrmDepost: return 104;
    case wmrmBP: return 109;
    default: return 3;
  }
}

// The base class gets the data definition manager first, because the body below already declares
// report variables on DDMngr->DataDef().
TWMainRepParams::TWMainRepParams(int mode) : TWRepParams(wmrMngr(mode), FormKindOf(mode), ImageOf(mode)), Mode(mode) {
  // Owns SortDef and FilterDef, which are raw pointers; the destructor frees this holder and they
  // go with it.
  holder_ = Create<TComponent>(nullptr);
  FixParams = std::make_unique<TWFixParams>();
  // Depost mode differs from the others twice here: it uses its own number for other departments
  // and passes false for the last flag.
  DeptOUParams = std::make_unique<TWDeptOUParams>(
      kWmrDeptOfMain, mode == wmrmDepost ? kWmrDepostOtherDepts : kWmrOtherDepts, mode != wmrmDepost);
  MainParams = std::make_unique<TWMainParams>(mode == wmrmPrePost, mode != wmrmDepost);
  BPParams = std::make_unique<TWBPParams>(mode != wmrmDepost);
  // Only the back pay report takes its starting value from the user's saved setting; without an
  // application or settings the default of BPParams stays.
  if (mode == wmrmBP)
    if (TAccCltApp* a = AccCltApp(); a && a->GetSettings())
      BPParams->BPDataOnly = a->GetSettings()->WHasBPData;
  SortDef = Create<TSortDef>(holder_);
  FilterDef = Create<TFilterDef>(holder_);
  FilterDef->Kind = kWmrFilterKind;
  // These are starting values only. The user can still change HideBPedRecs and ArtStates for a
  // depost in the dialog, where CheckParams asks for confirmation of the riskier choices.
  if (mode == wmrmPrePost) {
    MainParams->HasMainDataMode = 1;
  } else if (mode == wmrmDepost) {
    MainParams->HideBPedRecs = true;
    MainParams->ArtStates = 2;
  }
  DeclareReportVariables(DDMngr->DataDef());
  // Run once at the end so that a fresh object already obeys the rules of its mode, for example
  // EndMonth equal to Month in depost mode.
  FinalizeParamsByMode();
}

TWMainRepParams::~TWMainRepParams() { holder_->Free(); }

// Copies settings between two objects of the same mode. The parts are copied by value into the
// objects already owned here, so the two sides share no parameter objects; the caption texts are
// not copied, as PrepareDataSet builds them anew.
void TWMainRepParams::Assign(const TWRepParams& source) {
  // Tested before anything is copied, so a wrong type or a different mode throws and leaves this
  // object as it was.
  const auto* s = dynamic_cast<const TWMainRepParams*>(&source);
  if (!s || s->Mode != Mode)
    throw Exception(wmr(SWMainRepModeMismatch));
  TWRepParams::Assign(source);
  ArtMode = s->ArtMode;
  EndMonth = s->EndMonth;
  FixParams->Assign(*s->FixParams);
  DeptOUParams->Assign(*s->DeptOUParams);
  MainParams->Assign(*s->MainParams);
  BPParams->Assign(*s->BPParams);
  FilterDef->Assign(s->FilterDef);
  SortDef->Assign(s->SortDef);
}

// Forces the settings that follow from the mode and from ArtMode, and throws when the user's
// choice contradicts them. Running it twice gives the same result, which matters because both the
// constructor and every PrepareDataSet call it.
void TWMainRepParams::FinalizeParamsByMode() {
  if (Mode == wmrmDepost)
    MainParams->HasMainDataMode = 1;
  else if (Mode == wmrmPrePost)
    MainParams->HideBPedRecs = false;
  // Both of these modes work on a single month with no back pay condition, and no voucher can be
  // made from them, so a nonzero ArtMode is refused rather than silently reset.
  if (Mode == wmrmPrePost || Mode == wmrmDepost) {
    if (ArtMode != 0)
      throw Exception(wmr(SWMainRepNoArts));
    // Whatever end month was set is replaced: with Month 3 and EndMonth 5 the report covers month
    // 3 alone.
    EndMonth = Month;
    BPParams->MainState = 0;
    BPParams->BPLogKeys = QStringLiteral("-1");
    BPParams->BPDataOnly = false;
  }
  // Voucher setting 1 fixes the article states and the back pay conditions together. It cannot
  // work with HasMainDataMode 0, so that combination stops the report.
  if (ArtMode == 1) {
    MainParams->ArtStates = 2;
    if (MainParams->HasMainDataMode == 0)
      throw Exception(wmr(SWMainRepAllForMainArts));
    BPParams->MainState = 2;
    BPParams->BPLogKeys = QStringLiteral("AA");
    BPParams->BPArtStates = 1;
  } else if (ArtMode == 2) {
    // Voucher setting 2 keeps the user's log keys and main state and fixes just these two values.
    BPParams->BPArtStates = 2;
    // Voucher setting 3 changes no parameter but demands one month: 4 to 4 passes, 4 to 6 throws.
    BPParams->BPDataOnly = true;
  } else if (ArtMode == 3 && Month != EndMonth) {
    throw Exception(wmr(SWMainRepFreeArtsSingle));
  }
}

// The order of the steps matters. Forced values must be in place before the parts write their
// joins and conditions, and buildWhere looks for the log join that applyJoins has added or
// removed.
void TWMainRepParams::PrepareDataSet(TDataSetDef* def) {
  FinalizeParamsByMode();
  applyJoins(def);
  buildWhere(def);
  buildOrderBy(def);
  buildCaptions(def);
}

void TWMainRepParams::applyJoins(TDataSetDef* def) {
  DeptOUParams->MarkJoinTables(def);
  // Main and back pay parameters both get the whole month range, since the report can span several
  // months.
  MainParams->ApplyToMonthRange(Month, EndMonth, def);
  auto* wdef = dynamic_cast<TWDataSetDef*>(def);
  if (!wdef)
    throw Exception(QStringLiteral("Sys Error: no payroll dataset definition (TWMainRepParams)."));
  // Needs the payroll kind of dataset definition, hence the cast and the exception above when
  // another kind is handed in.
  BPParams->ApplyToDataSetDef(Month, EndMonth, wdef);
  const QString log = QStringLiteral("_WMainLog");
  // True for a user who may depost only salaries he or she posted; the posting user is found
  // through the main log table.
  const bool ownOnly = Mode == wmrmDepost && !wmrApp().HasRight(WDepostOthersFacility);
  // The definition may be used again after the parameters or rights change, so the join is brought
  // to the wanted state from either side: added when needed and absent, removed when present and
  // not needed.
  TDSDJoinTable* j = def->FindJoinTable(log);
  if (ownOnly && !j)
    wdef->AddJoin(log, QStringLiteral("mi_MainLogKey = ml_Key"), QString(), QString(), true, jkLeftOuter);
  else if (!ownOnly && j)
    def->RemoveJoinTable(log);
}

// Starts from the user's filter and lets each parameter group add its own conditions to the same
// string, which then replaces the definition's where clause as a whole.
void TWMainRepParams::buildWhere(TDataSetDef* def) {
  QString where = FilterDef->AsWhereStr(def, false);
  FixParams->AddWhere(where);
  DeptOUParams->AddWhere(where);
  MainParams->AddWhere(where);
  BPParams->AddWhere(where);
  // Such a user deposts only the salaries he or she posted.
  if (def->FindJoinTable(QStringLiteral("_WMainLog")) && Mode == wmrmDepost)
    TOrvaVQParams::AddAndCondition(
        where, FormatV(QStringLiteral("%s = %d"), QStringLiteral("ml_Inserter"), wmrApp().GetUserNum()));
  // Assigned rather than appended, so conditions from an earlier run do not pile up.
  def->WhereClause = where;
}

// The user's sort fields come first. The month is added only for a range of months, and the person
// number comes last so that rows equal in the chosen fields still have a settled order.
void TWMainRepParams::buildOrderBy(TDataSetDef* def) {
  QString order = SortDef->AsOrderStr(def, false, true);
  if (Month != EndMonth)
    AddOrderByField(order, QStringLiteral("(wm_Month)"), false);
  AddOrderByField(order, QStringLiteral("fi_Num"), false);
  def->OrderByClause = order;
}

// Builds the texts that GetReportVariable later hands out. They describe the parameters as they
// were at the last preparation, so changing a parameter alone does not alter them.
void TWMainRepParams::buildCaptions(TDataSetDef* def) {
  TAccCltApp& a = wmrApp();
  // One month shows its own text; a range shows both ends joined by the from-to pattern.
  MonthCaption = Month == EndMonth
                     ? a.GetWageMonthText(Month)
                     : FormatV(wmr("از %s تا %s"), a.GetWageMonthText(Month), a.GetWageMonthText(EndMonth));
  FilterCaption = FilterDef->AsCaptionStr();
  SortCaption = SortDef->AsCaptionStr(def);
  FixParams->UpdateCaptions();
  MainParams->UpdateCaptions();
  BPParams->UpdateCaptions();
}

// Each parameter group gets the chance to answer for the content id first, then the three captions
// held here are tried. An id known to none of them leaves value untouched by the switch.
void TWMainRepParams::GetReportVariable(int contentId, QVariant& value) const {
  FixParams->GetReportVariable(contentId, value);
  MainParams->GetReportVariable(contentId, value);
  BPParams->GetReportVariable(contentId, value);
  switch (contentId) {
    case WMainRepMonthVar: value = MonthCaption; break;
    case WMainRepFilterVar: value = FilterCaption; break;
    case WMainRepSortVar: value = SortCaption; break;
    default: break;
  }
}

// The month variable, which this class adds itself, serves as the mark that the definition was
// handled before, so a second object on the same definition returns at once.
void TWMainRepParams::DeclareReportVariables(TDataDef* dd) {
  if (!dd || dd->VirtualFields()->FindByContentId(WMainRepMonthVar))
    return;
  // The ids 300, 310 and 320 stand as marks for the three parameter groups: if one is present,
  // that group's variables are taken as declared. The temporary parameter objects exist just to
  // make the declaration.
  if (!dd->VirtualFields()->FindByContentId(300))
    TWFixParams().AddReportVariables(dd);
  wmrVariable(dd, WMainRepMonthVar, "ماه (اطلاعات اصلي حقوق)");
  if (!dd->VirtualFields()->FindByContentId(310))
    TWMainParams(false, true).AddReportVariables(dd);
  if (!dd->VirtualFields()->FindByContentId(320))
    TWBPParams(true).AddReportVariables(dd);
  wmrVariable(dd, WMainRepFilterVar, "شرايط سطرهاي گزارش");
  wmrVariable(dd, WMainRepSortVar, "ترتيب سطرهاي گزارش");
}

// ---- the frame ----

TWMainRepCDSFrame::TWMainRepCDSFrame(int mode)
    : TWRepCDSFrame(TWActivity::MainRepActFlags(), [mode] { return std::make_unique<TWMainRepParams>(mode); }),
      Mode(mode) {
  // The field the frame's search in the master rows works on.
  MstSearchField = QStringLiteral("fi_Surname_Name");
}

TWMainRepCDSFrame::~TWMainRepCDSFrame() = default;

// The cast relies on the factory given to the base constructor, which makes nothing but
// TWMainRepParams; a change there must keep to that type.
TWMainRepParams* TWMainRepCDSFrame::GetMainRepParams() const { return static_cast<TWMainRepParams*>(GetRepParams()); }

// The two modes that allow a range of months get a runner of their own; the single-month modes use
// the general one.
TWRepPrgRunnerClass TWMainRepCDSFrame::PrgRunnerClass() {
  if (Mode == wmrmMain || Mode == wmrmBP)
    return &TWRepPrgRunner::New<TWMMRepPrgRunner>;
  return &TWRepPrgRunner::New<TWRepPrgRunner>;
}

// Builds the toolbar commands and menus for every mode alike. Which of them show is settled later
// in DoCreate, so menu pointers can be used there without regard to the mode.
void TWMainRepCDSFrame::AfterConstruction() {
  TWRepCDSFrame::AfterConstruction();
  if (const TWmrModeInf* m = wmrMode(Mode))
    SetCaption(wmr(m->Title));
  // The report rows are not edited here, so the editing buttons of the base frame are hidden; a
  // button the base did not create is skipped.
  for (TToolButton* b : {btn_Delete, btn_Insert, btn_GridEdit, btn_EditByDlg, btn_CancelUpdates, btn_ApplyUpdates})
    if (b)
      b->SetVisible(false);
  // Creates one entry, owned by the frame, and appends it at the top level of the given menu; the
  // order of the calls is the order shown.
  auto item = [this](TPopupMenu* menu, const char* name, const char* caption, std::function<void(TObject*)> click) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(wmr(caption));
    mi->OnClick = std::move(click);
    menu->Items()->Add(mi);
    return mi;
  };
  // All view entries share one handler, which tells them apart by comparing Sender with the stored
  // item pointers.
  auto view = [this](TObject* s) { btn_ViewClick(s); };
  ViewMenu = Create<TPopupMenu>(this);
  ViewMenu->SetName(QStringLiteral("ViewMenu"));
  mi_ViewMainRec = item(ViewMenu, "mi_ViewMainRec", "رکورد کامل اطلاعات اصلي حقوق", view);
  mi_ViewBPRec = item(ViewMenu, "mi_ViewBPRec", "رکورد کامل تفاوتهاي معوقه", view);
  mi_ViewFixRec = item(ViewMenu, "mi_ViewFixRec", "رکورد کامل مشخصات پایه پرسنلی", view);
  mi_ViewWRRec = item(ViewMenu, "mi_ViewWRRec", "رکورد کامل اطلاعات متغیر ماهانه", view);
  mi_MainBPRep = item(ViewMenu, "mi_MainBPRep", "سوابق معوقه رکورد حقوق", view);
  mi_PayBill = item(ViewMenu, "mi_PayBill", "فيش حقوق", view);
  mi_WFixMain = item(ViewMenu, "mi_WFixMain", "گزارش ماهانه حقوق پرسنل", view);
  // Has no caption yet because its text depends on the number of marked rows; refreshCaptions
  // fills it in.
  mg_WArtList = item(ViewMenu, "mg_WArtList", "", {});
  mi_WArtList_Main =
      item(ViewMenu, "mi_WArtList_Main", "منعکس شده در اطلاعات اصلی حقوق", [this](TObject* s) { mi_WArtListClick(s); });
  mi_WArtList_BP =
      item(ViewMenu, "mi_WArtList_BP", "منعکس شده در سوابق معوقه", [this](TObject* s) { mi_WArtListClick(s); });
  // The helper puts every entry at the top level, so these two are taken out again before they
  // become children of the group: an item can have one parent only.
  for (TMenuItem* sub : {mi_WArtList_Main, mi_WArtList_BP}) {
    ViewMenu->Items()->Remove(sub);
    mg_WArtList->Add(sub);
  }
  mi_ViewFixRec->SetShortCut(TextToShortCut(QStringLiteral("Alt+F9")));
  if (btn_View) {
    btn_View->SetVisible(true);
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(ViewMenu);
    btn_View->OnClick = view;
  }
  DepostMenu = Create<TPopupMenu>(this);
  DepostMenu->SetName(QStringLiteral("DepostMenu"));
  auto depost = [this](TObject* s) { btn_DepostClick(s); };
  mi_Depost = item(DepostMenu, "mi_Depost", SWDepostCurrent, depost);
  mi_DepostAll = item(DepostMenu, "mi_DepostAll", "حذف همه رکوردهاي حقوق", depost);
  btn_Depost = Create<TToolButton>(this);
  btn_Depost->SetName(QStringLiteral("btn_Depost"));
  btn_Depost->SetParent(tb_Master);
  btn_Depost->SetImageIndex(2);
  btn_Depost->SetStyle(tbsDropDown);
  btn_Depost->SetDropdownMenu(DepostMenu);
  btn_Depost->SetHint(wmr(SWDepostCurrent));
  // Shown by DoCreate in depost mode only.
  btn_Depost->SetVisible(false);
  btn_Depost->OnClick = depost;
  Export.Build(this, tb_Master, 0);
  const TWArtMakeCommand art = AddWArtMakeCommand(this, tb_Master, [this](TObject* s) { btn_MakeArtClick(s); });
  btn_MakeArt = art.Button;
  MakeArtMenu = art.Menu;
  mi_MakeArt = art.Marked;
  mi_MakeArtAll = art.All;
  // The captions are brought up to date as the menu opens, in case the marks have changed since
  // the last idle turn.
  MakeArtMenu->OnPopup = [this](TObject*) { refreshCaptions(); };
}

void TWMainRepCDSFrame::RequireModeRight(int mode) {
  if (const TWmrModeInf* m = wmrMode(mode))
    wmrApp().RequireRight(m->Facility);
}

void TWMainRepCDSFrame::CheckModeRight(int mode) {
  if (const TWmrModeInf* m = wmrMode(mode))
    wmrApp().CheckRight(m->Facility);
}

// Asks for the right before building anything, then lets the user fill in the dialog. The caller
// gets a prepared frame that is not yet docked; if the preparation is refused or fails the frame
// is freed and the exception goes on.
TWMainRepCDSFrame* TWMainRepCDSFrame::PrepareReportOf(int mode) {
  RequireModeRight(mode);
  auto* f = Create<TWMainRepCDSFrame>(mode);
  try {
    // A false result, such as a cancelled dialog, becomes an Abort, so callers never receive a
    // null or half-prepared frame.
    if (!f->PrepareReport(true))
      Abort();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// Docks the prepared frame. The second try block is needed because PrepareReportOf no longer looks
// after the frame once it has returned it.
TWMainRepCDSFrame* TWMainRepCDSFrame::ShowReport(int mode) {
  TWMainRepCDSFrame* f = PrepareReportOf(mode);
  try {
    f->Dock();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// Common path for reports opened from other screens without the dialog. The set function writes
// the parameters before PrepareReport(false) reads them, and it runs before this call returns, so
// the callers' lambdas may capture their arguments by reference.
TWMainRepCDSFrame* TWMainRepCDSFrame::openPrepared(int mode, bool floating,
                                                   const std::function<void(TWMainRepParams&)>& set) {
  RequireModeRight(mode);
  auto* f = Create<TWMainRepCDSFrame>(mode);
  try {
    set(*f->GetMainRepParams());
    // Without the dialog, CheckParams has no say, so the parameters set above are checked by
    // FinalizeParamsByMode alone on this path.
    if (!f->PrepareReport(false))
      Abort();
    if (floating)
      f->Float();
    else if (TReportParams::MainWindow)
      f->Dock();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// Opens the main report limited to the given posting logs. Back pay conditions are set to the same
// neutral values that FinalizeParamsByMode uses for the single-month modes; a null depts keeps the
// default departments.
TWMainRepCDSFrame* TWMainRepCDSFrame::ShowForMainLog(int month, int endMonth, bool floating,
                                                     const TWDeptOUParams* depts, const QString& logKeys) {
  return openPrepared(wmrmMain, floating, [&](TWMainRepParams& p) {
    if (depts)
      p.DeptOUParams->Assign(*depts);
    p.Month = month;
    p.EndMonth = endMonth;
    p.MainParams->HasMainDataMode = 1;
    // The key text comes from the caller and ends up in SQL, so it passes through WCheckedKeyList
    // first.
    p.MainParams->MainLogKeys = WCheckedKeyList(logKeys);
    p.MainParams->HideBPedRecs = false;
    p.BPParams->MainState = 0;
    p.BPParams->BPLogKeys = QStringLiteral("-1");
    p.BPParams->BPDataOnly = false;
  });
}

// The counterpart for back pay logs: the log keys go to the back pay side, the main side is left
// open, and only rows with back pay data are asked for.
TWMainRepCDSFrame* TWMainRepCDSFrame::ShowForBPLog(int month, int endMonth, bool floating, const TWDeptOUParams* depts,
                                                   const QString& logKeys) {
  return openPrepared(wmrmBP, floating, [&](TWMainRepParams& p) {
    if (depts)
      p.DeptOUParams->Assign(*depts);
    p.Month = month;
    p.EndMonth = endMonth;
    p.MainParams->HasMainDataMode = 0;
    p.MainParams->MainLogKeys = QStringLiteral("AA");
    p.MainParams->HideBPedRecs = false;
    p.BPParams->BPLogKeys = WCheckedKeyList(logKeys);
    p.BPParams->BPDataOnly = true;
  });
}

// Mode must equal the mode of params, otherwise Assign throws and openPrepared frees the new
// frame.
TWMainRepCDSFrame* TWMainRepCDSFrame::ShowWithParams(int mode, const TWMainRepParams& params, bool floating) {
  return openPrepared(mode, floating, [&](TWMainRepParams& p) { p.Assign(params); });
}

// Fills the hooks that the log screens call, so those screens can open this report without
// depending on it. It has to run before a log screen uses the links.
void TWMainRepCDSFrame::RegisterLogLinks() {
  WLogsLinks::ShowForMainLog = [](int start, int end, bool floating, TWDeptOUParams& depts, const QString& keys) {
    ShowForMainLog(start, end, floating, &depts, keys);
  };
  WLogsLinks::ShowForBPLog = [](int start, int end, bool floating, TWDeptOUParams& depts, const QString& keys) {
    ShowForBPLog(start, end, floating, &depts, keys);
  };
}

void TWMainRepCDSFrame::ApplyParams() {
  TWMainRepParams* p = GetMainRepParams();
  // Without full use of the payroll software the voucher setting is switched off. This must come
  // before PrepareDataSet, which would otherwise force the article states that belong to the
  // setting.
  if (!wmrApp().IsSWFullUse(kWmrPayrollSW))
    p->ArtMode = 0;
  p->PrepareDataSet(MainDSD);
}

// Extends the base preparation and passes on its refusal, leaving the captions alone in that case.
bool TWMainRepCDSFrame::PrepareReport(bool askParams) {
  if (!TWRepCDSFrame::PrepareReport(askParams))
    return false;
  // The list form just loaded shows the commands of the setting at once,
  // not from the next idle turn.
  if (!DesignInstance && btn_Depost)
    refreshCaptions();
  return true;
}

TReportDlg* TWMainRepCDSFrame::CreateReportDlg() {
  auto* d = Create<TWMainRepDlg>(nullptr);
  d->Mode = Mode;
  return d;
}

// Finishes the frame for its mode once the base has been created; a design instance stops early
// and gets none of the hooks.
void TWMainRepCDSFrame::DoCreate() {
  TWRepCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // The parameters are fetched by a function at the time of each request, not captured now, so a
  // request works with the current ones.
  HookPrePostRequests(*DynCDS, [this] { return GetMainRepParams(); });
  if (TZfdDBGrid* g = GetMstGrid()) {
    // Multiple selection is what the commands for marked rows, both depost and article lists, rest
    // on.
    g->SetOptions(g->Options() | (1u << dgMultiSelect));
    g->OnDblClick = [this](TObject*) { btn_ViewClick(btn_View); };
  }
  if (const TWmrModeInf* m = wmrMode(Mode)) {
    QString title = wmr(m->Title);
    if (Mode == wmrmPrePost)
      title += wmr(" (کنترلي قبل از ثبت)");
    else if (Mode == wmrmDepost)
      title += wmr(" (حذف حقوق)");
    SetCaption(title);
  }
  // The record that Enter, double click and the button itself open, named in the hint; it must
  // agree with the choice made in btn_ViewClick.
  TMenuItem* enter = Mode == wmrmBP ? mi_ViewBPRec : mi_ViewMainRec;
  if (btn_View)
    btn_View->SetHint(enter->Caption() + QStringLiteral(" (Enter)"));
  // Nothing is back paid before posting: the control report's views are
  // the others, over its calculated rows.
  mi_MainBPRep->SetVisible(Mode != wmrmPrePost);
  mi_ViewBPRec->SetVisible(Mode != wmrmPrePost);
  btn_Depost->SetVisible(Mode == wmrmDepost);
  // Starts hidden; refreshCaptions passes the button to UpdateWArtMakeCommand with the text for
  // the current voucher setting.
  btn_MakeArt->SetVisible(false);
  // The article list is opened through a hook, so its menu group is offered only when something
  // has filled that hook.
  const bool arts = bool(WLogsLinks::ShowWArtList);
  mg_WArtList->SetVisible(Mode != wmrmPrePost && arts);
  // Rows are for viewing: even a depost goes through its runner and a fresh read, not through
  // edits in this dataset.
  DynCDS->ReadOnly = true;
}

// Makes vouchers from the listed rows. It needs a voucher setting of 1 to 3 and at least one row,
// then the right for that kind, then a pattern chosen by the user; a cancelled choice ends
// quietly.
void TWMainRepCDSFrame::btn_MakeArtClick(TObject* Sender) {
  TWMainRepParams* p = GetMainRepParams();
  if (p->ArtMode < 1 || p->ArtMode > 3 || DynCDS->IsEmpty())
    return;
  static constexpr int facilities[] = {954, 955, 956};
  // ArtMode starts at 1 and the table at 0, so setting 2 reads index 1 and asks for right 955.
  wmrApp().RequireRight(facilities[p->ArtMode - 1]);
  int code = 0, key = 0;
  if (!TWFinPatsCDSFrame::SelectFinPat(p->ArtMode, code, key))
    return;
  const TWArtReportInf inf{p->ArtMode, p->Month, p->EndMonth, p->DeptOUParams->DeptNums, p->BPParams->BPLogKeys};
  // The last argument tells whether all rows are meant or the marked ones, depending on the menu
  // entry that was clicked.
  TWArtMaker::MakeFromReport(this, inf, key, Sender == mi_MakeArtAll);
}

int TWMainRepCDSFrame::SelectedCount() {
  TZfdDBGrid* g = GetMstGrid();
  return g ? g->SelectedRows()->Count() : 0;
}

void TWMainRepCDSFrame::ClearSelection() {
  if (TZfdDBGrid* g = GetMstGrid())
    g->SelectedRows()->Clear();
}

// Marking rows changes the counts shown in captions, so they are worked out again in idle time.
void TWMainRepCDSFrame::UpdateOnIdle() {
  TWRepCDSFrame::UpdateOnIdle();
  if (!DesignInstance && btn_Depost)
    refreshCaptions();
}

void TWMainRepCDSFrame::refreshCaptions() {
  // Zero marks means the commands act on the current row, and the captions below switch their
  // wording accordingly.
  const int n = SelectedCount();
  Export.UpdateCaptions(n);
  if (Mode == wmrmDepost) {
    const QString text = n == 0 ? wmr(SWDepostCurrent) : FormatV(wmr(SWDepostSelected), n);
    mi_Depost->SetCaption(text);
    btn_Depost->SetHint(text);
  }
  static const char* const bases[] = {"تشکيل سند حقوق", "تشکيل سند معوقه", "تشکيل سند دستمزد آزاد"};
  // Any setting outside 1 to 3 gives an empty text, which also keeps the index into bases within
  // its three entries.
  const int artMode = GetMainRepParams()->ArtMode;
  UpdateWArtMakeCommand({btn_MakeArt, MakeArtMenu, mi_MakeArt, mi_MakeArtAll},
                        artMode >= 1 && artMode <= 3 ? wmr(bases[artMode - 1]) : QString(), n);
  if (Mode != wmrmPrePost)
    mg_WArtList->SetCaption(n == 0 ? FormatV(wmr("مرور اسناد دستمزد مربوط به %s تحت مکاننما"), wmr("رکورد"))
                                   : FormatV(wmr("مرور اسناد دستمزد مربوط به %d %s انتخاب شده"), n, wmr("رکورد")));
}

// Maps keys to the view commands. A key is consumed, by setting it to 0, only when the button or
// menu item was really clicked; otherwise the base frame gets its turn.
void TWMainRepCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  constexpr quint16 kEnter = 13, kF4 = 115, kF5 = 116, kF9 = 120;
  const bool alt = shift & (1u << ssAlt), ctrl = shift & (1u << ssCtrl), sh = shift & (1u << ssShift);
  // Counting the modifiers makes each combination exact: Ctrl+F9 gives 1 and matches, while
  // Ctrl+Shift+F9 gives 2 and falls through to the base frame.
  const int mods = int(alt) + int(ctrl) + int(sh);
  TMenuItem* item = nullptr;
  if (mods == 0 && key == kEnter) {
    if (ClickBarButton(tb_Master, btn_View)) {
      key = 0;
      return;
    }
  } else if (mods == 0 && key == kF4) {
    item = mi_PayBill;
  } else if (mods == 0 && key == kF9) {
    item = mi_ViewMainRec;
  } else if (mods == 1 && ctrl && key == kF5) {
    item = mi_WFixMain;
  } else if (mods == 1 && ctrl && key == kF9) {
    item = mi_ViewWRRec;
  } else if (mods == 1 && alt && key == kF9) {
    item = mi_ViewFixRec;
  } else if (mods == 1 && sh && key == kF5) {
    item = mi_MainBPRep;
  } else if (mods == 1 && sh && key == kF9) {
    item = mi_ViewBPRec;
  }
  if (item && ClickBarMenuItem(item, tb_Master, btn_View)) {
    key = 0;
    return;
  }
  TWRepCDSFrame::FrameKeyDown(key, shift);
}

// Messages asking for the person of the current row are answered from the dataset; the base
// handles the message only when that did not happen.
void TWMainRepCDSFrame::WndProc(TMessage& m) {
  if (!WAnswerPersonMessage(m, *DynCDS))
    TWRepCDSFrame::WndProc(m);
}

void TWMainRepCDSFrame::GetWPatReportVariable(int contentId, QVariant& value) {
  GetMainRepParams()->GetReportVariable(contentId, value);
}

// Opens the detail screen for the current row's person, chosen by Sender and mode. The control
// report's own cases come first because the same menu items would otherwise match the general
// branches and open the screens for posted data.
void TWMainRepCDSFrame::btn_ViewClick(TObject* Sender) {
  // Zero or less means there is no usable person on the current row, so there is nothing to open.
  const int fixKey = WCurrentFixKey(*DynCDS);
  if (fixKey <= 0)
    return;
  TWMainRepParams* p = GetMainRepParams();
  if (Mode == wmrmPrePost && Sender == mi_ViewFixRec) {
    TWPrePostFixRecCDSFrame::DoRep(fixKey, Floating, this);
  } else if (Mode == wmrmPrePost && (Sender == mi_ViewMainRec || Sender == btn_View)) {
    TWPrePostRecCDSFrame::DoRep(fixKey, p->Month, Floating, this);
  } else if (Sender == mi_ViewFixRec) {
    TWFixRecCDSFrame::ShowForFix(fixKey, p->DeptOUParams.get(), Floating);
  } else if (Sender == mi_ViewWRRec) {
    TWWRRecCDSFrame::ShowForFix(fixKey, p->DeptOUParams.get(), Floating);
  } else if (Sender == mi_WFixMain) {
    TWFixMainRepCDSFrame::ShowForFix(fixKey, p->BPParams.get(), Floating, p->DeptOUParams.get());
  } else if (Sender == mi_PayBill) {
    // The slip of the row's month.
    TField* month = DynCDS->FindField(QStringLiteral("mi_Month"));
    // In a report over several months each row has its own month: with a range of 3 to 5 and a row
    // of month 4, the slip is for 4. The first month of the report is used only if the field is
    // absent or null.
    const int m = month && !month->IsNull() ? month->AsInteger() : p->Month;
    // Tells the slip whether it comes from the control report, so it can work before posting; the
    // departments and both parameter groups go along from this report.
    TWPayBillCDSFrame::DoRepHot(fixKey, m, this, Mode == wmrmPrePost, Floating, p->DeptOUParams.get(),
                                p->BPParams.get(), p->MainParams.get());
  } else if (Mode != wmrmPrePost) {
    // The record of the row's month: Enter opens the mode's own.
    TField* month = DynCDS->FindField(QStringLiteral("mi_Month"));
    const int m = month && !month->IsNull() ? month->AsInteger() : p->Month;
    if (Sender == mi_MainBPRep) {
      TWMainBPRepCDSFrame::ShowForMain(fixKey, m, Floating, p->DeptOUParams.get(), p->BPParams.get(),
                                       p->MainParams.get());
      return;
    }
    // The toolbar button, Enter and double click all arrive with btn_View as Sender and mean the
    // default record of the mode.
    const bool enter = Sender == btn_View;
    if (Sender == mi_ViewBPRec || (enter && Mode == wmrmBP))
      TWBPRecCDSFrame::ShowForFix(fixKey, m, p->DeptOUParams.get(), p->MainParams.get(), p->BPParams.get(), Floating);
    else if (Sender == mi_ViewMainRec || enter)
      TWMainRecCDSFrame::ShowForFix(fixKey, m, p->DeptOUParams.get(), p->MainParams.get(), Floating);
  }
}

// Gathers the distinct positive values of a field as a comma list, from the marked rows or, with
// no marks or no grid, from the current row. Marked values 12, null, 7 and 12 give "12,7"; an
// empty result means no row had a usable key.
QString WCollectMarkedKeys(TDataSet& rows, TZfdDBGrid* grid, const QString& field) {
  QStringList keys;
  TField* f = rows.FieldByName(field);
  // Reads the field at the dataset's current position, so it must be called after each move.
  auto take = [&] {
    const int v = f->IsNull() ? 0 : f->AsInteger();
    if (v > 0 && !keys.contains(QString::number(v)))
      keys << QString::number(v);
  };
  TBookmarkList* marks = grid ? grid->SelectedRows() : nullptr;
  if (!marks || marks->Count() == 0) {
    take();
    return keys.join(QLatin1Char(','));
  }
  // Walking the marks moves the dataset, so bound controls are held still meanwhile.
  rows.DisableControls();
  // Puts the cursor back and switches the controls on again however the function ends, also when a
  // read throws. The position is saved before the loop moves away from it.
  struct Enable {
    TDataSet* ds;
    TBookmark at;
    ~Enable() {
      if (ds->BookmarkValid(at))
        ds->GotoBookmark(at);
      ds->EnableControls();
    }
  } enable{&rows, rows.GetBookmark()};
  // A mark whose row is no longer there is passed over.
  for (int i = 0; i < marks->Count(); ++i)
    if (rows.BookmarkValid(marks->Items(i))) {
      rows.GotoBookmark(marks->Items(i));
      take();
    }
  return keys.join(QLatin1Char(','));
}

// Finds the article keys reached through the back pay records of the given salaries. The record's
// own article key is preferred and the main one is the fallback; records with neither are left
// out.
QString WBPArtKeysOfMains(const QString& mainKeys, const QString& bpLogKeys) {
  // Returns early because an empty list would produce "in ()", which is not valid SQL.
  if (mainKeys.isEmpty())
    return QString();
  QString sql = QStringLiteral(
                    "distinct Coalesce(bpi_ArtKey, bpi_MainArtKey) from _WBPInf where (bpi_MainKey in (%1)) and "
                    "(Coalesce(bpi_ArtKey, bpi_MainArtKey) is not null)")
                    .arg(WCheckedKeyList(mainKeys));
  // The log condition is added only when the text is a real key list. Empty text or another
  // setting adds none, so back pay from all logs then counts.
  if (!bpLogKeys.isEmpty() && IsWKeyList(bpLogKeys))
    sql += QStringLiteral(" and (bpi_BPLogKey in (%1))").arg(WCheckedKeyList(bpLogKeys));
  QStringList found;
  RunFreeQuery(*wmrApp().ReqCDS(), sql, {}, [&](TOrvaCDS& ds) {
    for (ds.First(); !ds.Eof(); ds.Next())
      found << QString::number(ds.Fields()[0]->AsInteger());
  });
  return found.join(QLatin1Char(','));
}

QString TWMainRepCDSFrame::CollectSelectedKeys(const QString& field) {
  return WCollectMarkedKeys(*DynCDS, GetMstGrid(), field);
}

// Shows the articles behind the marked or current rows. The main entry reads the article keys
// straight from the rows; the back pay entry first collects salary keys and looks the articles up
// from them, within the logs the report is limited to.
void TWMainRepCDSFrame::mi_WArtListClick(TObject* Sender) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const QString keys = Sender == mi_WArtList_BP ? WBPArtKeysOfMains(CollectSelectedKeys(QStringLiteral("mi_Key")),
                                                                    GetMainRepParams()->BPParams->BPLogKeys)
                                                : CollectSelectedKeys(QStringLiteral("mi_ArtKey"));
  // Rows without any article lead to a message instead of an empty list screen.
  if (keys.isEmpty())
    throw Exception(wmr(SWWArtListEmpty));
  if (WLogsLinks::ShowWArtList)
    WLogsLinks::ShowWArtList(keys, Floating);
}

// ---- depost ----

void TWMainRepCDSFrame::btn_DepostClick(TObject* Sender) {
  if (Mode != wmrmDepost || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  if (Sender == mi_DepostAll)
    DepostAll();
  else if (SelectedCount() == 0)
    DepostCurrent();
  else
    DepostSelected();
}

void TWMainRepCDSFrame::DepostCurrent() {
  const QString month = wmrApp().GetWageMonthText(GetMainRepParams()->Month);
  if (ShowMessageDlg(FormatV(wmr(SWDepostCurrentAsk), month), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // One row runs without a progress form, and withWait false also makes depostRun walk the current
  // row only.
  depostRun(false, 1, false);
}

void TWMainRepCDSFrame::DepostSelected() {
  // Counted before the question so that the number the user confirms is also the total given to
  // the progress form.
  const int n = SelectedCount();
  const QString month = wmrApp().GetWageMonthText(GetMainRepParams()->Month);
  if (ShowMessageDlg(FormatV(wmr(SWDepostSelectedAsk), n, month), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) !=
      mrYes)
    return;
  depostRun(false, n, true);
}

void TWMainRepCDSFrame::DepostAll() {
  const int r = DynCDS->RecordCount();
  const QString month = wmrApp().GetWageMonthText(GetMainRepParams()->Month);
  if (ShowMessageDlg(FormatV(wmr(SWDepostAllAsk), month, r), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // Marks have no meaning when every row is taken, so they are dropped before the run.
  ClearSelection();
  depostRun(true, r, true);
}

// Hands the persons' keys to the depost runner in lists of at most 200;
// whatever happens the runner is freed, the marks cleared and the rows
// read again.
void TWMainRepCDSFrame::depostRun(bool allRows, int count, bool withWait) {
  auto runner = std::make_unique<TWDepostRunner>(GetMainRepParams()->Month);
  LastRunBatches.clear();
  // The clean-up order counts: the controls and cursor are restored and the runner is freed before
  // the rows are read again, since the read should show the result of the finished run. Being a
  // destructor, it also runs when a batch throws or the user stops.
  struct End {
    TWMainRepCDSFrame* f;
    std::unique_ptr<TWDepostRunner>& runner;
    ~End() {
      f->DynCDS->EnableControls();
      f->RestoreCursor();
      runner.reset();
      f->ClearSelection();
      f->RefreshData(false);
    }
  };
  DynCDS->DisableControls();
  // Declared before the wait form, as locals are destroyed in reverse order and the form must go
  // first.
  End end{this, runner};
  // Freed before the rows are read again (the read shows a wait form too).
  std::unique_ptr<TWaitForm, void (*)(TWaitForm*)> wait(nullptr, [](TWaitForm* w) {
    if (w)
      w->Free();
  });
  if (withWait) {
    wait.reset(ShowStoppableProgressForm(nullptr));
    wait->lbl_Mes1->SetCaption(FormatV(wmr(SWDepostWait), count));
  } else {
    SetTempCursor(crHourGlass);
  }
  int done = 0;
  TWKeyBatches batches([&](const QString& keys) {
    // Records the size of each list from its commas: "4,9,15" has two, so 3 is stored.
    LastRunBatches << int(keys.count(QLatin1Char(',')) + 1);
    // The wait pointer is null in a run for the current row.
    runner->RunDepostForPersons(keys, wait.get(), count, done);
  });
  // Walks the chosen rows and feeds each person key to batches, which calls the function above
  // whenever it hands over a list.
  WWalkRowKeys(*DynCDS, GetMstGrid() ? GetMstGrid()->SelectedRows() : nullptr,
               allRows    ? TWRowWalk::All
               : withWait ? TWRowWalk::Marked
                          : TWRowWalk::Current,
               QStringLiteral("fi_Key"), batches);
}

// ---- the dialog ----

void TWMainRepDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetClientWidth(560);
  SetClientHeight(520);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 548, 430);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  FixParamsFrame = PlaceControl<TWFixParamsFrame>(this, ts_Content, "FixParamsFrame", 10, 6, 500, 100);
  MonthFrame = PlaceControl<TWMonthFrame>(this, ts_Content, "MonthFrame", 10, 110, 500, 40);
  EndMonthFrame = PlaceControl<TWEndMonthFrame>(this, ts_Content, "EndMonthFrame", 10, 152, 500, 40);
  MainParamsFrame = PlaceControl<TWMMMainParamsFrame>(this, ts_Content, "MainParamsFrame", 10, 196, 500, 90);
  BPParamsFrame = PlaceControl<TWMMBPParamsFrame>(this, ts_Content, "BPParamsFrame", 10, 290, 500, 70);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_Zfd", "فرم نمايش فهرست", 380, 370, 120);
  cb_Zfd = PlaceControl<TComboBox>(this, ts_Content, "cb_Zfd", 80, 368, 290, 24);
  cb_Zfd->SetStyle(csDropDownList);
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "بخش و سازمان");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUParamsFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  OrderFrame = FillPage<TSortOrderFrame>(this, ts_Order, "OrderFrame");
  // The voucher setting sits on the dialog itself, below the pages, so it stays in view on every
  // page.
  lbl_ArtMode = PlaceCaptioned<TLabel>(this, this, "lbl_ArtMode", "تنظیم برای تشکیل سند دستمزد", 380, 446, 170);
  cb_ArtMode = PlaceControl<TComboBox>(this, this, "cb_ArtMode", 200, 444, 170, 24);
  cb_ArtMode->SetStyle(csDropDownList);
  cb_ArtMode->OnChange = [this](TObject*) { cb_ArtModeChange(); };
  PageCtrl->SetActivePage(ts_Content);
}

// The setting is kept in the item's object pointer, not read from its position. No selection
// counts as 0, so in the single-month modes, where the list is never filled, the result is 0 as
// FinalizeParamsByMode demands.
int TWMainRepDlg::artMode() const {
  const int i = cb_ArtMode->ItemIndex();
  return i < 0 ? 0 : int(reinterpret_cast<intptr_t>(cb_ArtMode->Items()->Objects(i)));
}

// Fills the dialog from the frame's parameters. The mode is taken from them first, because most of
// what follows depends on it.
void TWMainRepDlg::ParamsToControls(TComponent* reportFrame) {
  TWMainRepParams& p = *static_cast<TWMainRepCDSFrame*>(reportFrame)->GetMainRepParams();
  Mode = p.Mode;
  TAccCltApp& a = wmrApp();
  if (const TWmrModeInf* m = wmrMode(Mode))
    SetText(wmr(m->Title));
  FixParamsFrame->SetParams(*p.FixParams);
  DeptOUParamsFrame->SetParams(*p.DeptOUParams);
  const int last = TWMonthDlg::ReadLastPostedMonth();
  // Depost and control mode handle one month, so the end month is tied to the start and the back
  // pay and voucher controls are hidden.
  const bool single = Mode == wmrmDepost || Mode == wmrmPrePost;
  // The control report looks at the month still to be posted; the other modes are limited to
  // posted months.
  const int limitKind = Mode == wmrmPrePost ? wmrNextToPost : wmrPosted;
  MonthFrame->Setup(limitKind, p.Month, last);
  EndMonthFrame->SetRange(single || p.EndMonth == p.Month, limitKind, last, single ? p.Month : p.EndMonth);
  if (single) {
    EndMonthFrame->cb_SingleMonth->SetChecked(true);
    EndMonthFrame->cb_SingleMonth->SetEnabled(false);
  }
  if (Mode == wmrmDepost)
    MainParamsFrame->cb_HasMainData->SetEnabled(false);
  BPParamsFrame->SetVisible(!single);
  MainParamsFrame->SetParams(*p.MainParams);
  BPParamsFrame->SetParams(*p.BPParams);
  lbl_ArtMode->SetVisible(!single);
  cb_ArtMode->SetVisible(!single);
  if (!single) {
    const bool full = a.IsSWFullUse(kWmrPayrollSW);
    if (!full)
      p.ArtMode = 0;
    cb_ArtMode->Items()->Clear();
    int selected = 0;
    static const char* const settings[] = {"انجام نشود", "حقوق", "معوقه", "آزاد"};
    for (int i = 0; i < 4; ++i) {
      cb_ArtMode->Items()->AddObject(wmr(settings[i]), reinterpret_cast<TObject*>(intptr_t(i)));
      if (i == p.ArtMode)
        selected = i;
    }
    cb_ArtMode->SetItemIndex(selected);
    // Called directly because setting the index in code does not raise OnChange. It comes after
    // the month and parameter frames are filled, as it reads and may correct them.
    cb_ArtModeChange();
    lbl_ArtMode->SetEnabled(full);
    cb_ArtMode->SetEnabled(full);
  }
  a.FillFormDefCombo(TWMainRepParams::FormKindOf(Mode), cb_Zfd, p.ZfdNum);
  // The list form is loaded with the report, so it can be chosen only until the report has been
  // created.
  lbl_Zfd->SetEnabled(!ReportCreated);
  cb_Zfd->SetEnabled(!ReportCreated);
  TDataSetDef* dsd = p.DDMngr->MstDSD();
  FilterFrame->LoadFilterDef(dsd, p.FilterDef, false);
  OrderFrame->LoadFields(p.SortDef, dsd, true, false);
}

// Locks the controls whose values the voucher setting dictates, in line with FinalizeParamsByMode,
// and moves choices that would be refused there to allowed ones.
void TWMainRepDlg::cb_ArtModeChange() {
  const int a = artMode();
  MainParamsFrame->clb_HasArtCtrl->SetEnabled(a != 1);
  BPParamsFrame->clb_HasArtCtrl->SetEnabled(a != 1 && a != 2);
  BPParamsFrame->cb_RTMainState->SetEnabled(a != 1);
  BPParamsFrame->lbl_RTMainState->SetEnabled(a != 1);
  BPParamsFrame->bln_BPLogs->SetEnabled(a != 1);
  BPParamsFrame->cb_HasBPData->SetEnabled(a != 2);
  if (a == 1 && MainParamsFrame->cb_HasMainData->ItemIndex() == 0)
    MainParamsFrame->cb_HasMainData->SetItemIndex(1);
  // Setting 3 allows one month, and the end month is the one kept: a range of 3 to 5 becomes 5 to
  // 5.
  if (a == 3 && MonthFrame->GetMonth() != EndMonthFrame->GetMonth()) {
    MonthFrame->SetMonth(EndMonthFrame->GetMonth());
    EndMonthFrame->cb_SingleMonth->SetChecked(true);
  }
  // The check box is locked while setting 3 is chosen and freed again after; in the single-month
  // modes it stays locked for good.
  if (Mode != wmrmDepost && Mode != wmrmPrePost)
    EndMonthFrame->cb_SingleMonth->SetEnabled(a != 3);
}

// Throws or aborts to keep the dialog open with its input. The frames check themselves first, then
// come the questions and the rules that span several controls.
void TWMainRepDlg::CheckParams() {
  TReportDlg::CheckParams();
  FixParamsFrame->Validate();
  DeptOUParamsFrame->Validate();
  MonthFrame->Validate();
  EndMonthFrame->Validate();
  MainParamsFrame->Validate();
  // Hidden in the single-month modes, where its values are replaced anyway.
  if (BPParamsFrame->Visible())
    BPParamsFrame->Validate();
  // Any answer but Yes ends the check with Abort, which raises a silent exception, so no error
  // message follows the question.
  auto ask = [](const char* text) {
    if (ShowMessageDlg(wmr(text), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      Abort();
  };
  if (Mode == wmrmDepost && !MainParamsFrame->cb_HideBPedRecs->Checked())
    ask(SWMainRepKeepBPedAsk);
  if (Mode == wmrmDepost && MainParamsFrame->clb_HasArtCtrl->Checked(0))
    ask(SWMainRepArtedAsk);
  const int a = artMode();
  // A voucher is made for one department: the one ticked, even when it is
  // the only department of the list (the frame then speaks of "all").
  if (a != 0) {
    const QString depts = DeptOUParamsFrame->CheckedDeptNums();
    // Exactly one number passes: "12" does, while an empty text or "12,15" is refused.
    if (depts.isEmpty() || depts.contains(QLatin1Char(',')))
      throw Exception(wmr(SWMainRepArtNeedsOneDept));
  }
  if ((Mode == wmrmMain || Mode == wmrmBP) && a == 1 && MainParamsFrame->cb_HasMainData->ItemIndex() == 0)
    throw Exception(wmr(SWMainRepNoMainArtForAll));
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() < 0)
    throw Exception(wmr(SWMainRepNoForm));
}

// Copies the dialog back to the parameters after CheckParams has passed; the later steps overwrite
// some of what the frames deliver, so their order matters.
void TWMainRepDlg::ControlsToParams(TComponent* reportFrame) {
  TWMainRepParams& p = *static_cast<TWMainRepCDSFrame*>(reportFrame)->GetMainRepParams();
  FixParamsFrame->GetParams(*p.FixParams);
  DeptOUParamsFrame->GetParams(*p.DeptOUParams);
  // Must follow GetParams, whose result may stand for all departments, while a voucher needs the
  // number of the one ticked.
  if (artMode() != 0)
    p.DeptOUParams->DeptNums = DeptOUParamsFrame->CheckedDeptNums();
  p.Month = MonthFrame->GetMonth();
  p.EndMonth = EndMonthFrame->IsSingleMonth() ? p.Month : EndMonthFrame->GetMonth();
  MainParamsFrame->GetParams(*p.MainParams);
  if (BPParamsFrame->Visible())
    BPParamsFrame->GetParams(*p.BPParams);
  // A disabled combo leaves the form number as it is; a negative value stored with the item is
  // taken as 0.
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() >= 0)
    p.ZfdNum = std::max(0, int(reinterpret_cast<intptr_t>(cb_Zfd->Items()->Objects(cb_Zfd->ItemIndex()))));
  p.SortDef->SetSortList(OrderFrame->GetSortList(), p.DDMngr->MstDSD());
  p.ArtMode = artMode();
  // The same values that FinalizeParamsByMode forces, set here over what the locked controls
  // returned, so the parameters are consistent as soon as the dialog closes. Changes to these
  // rules have to be made in both places.
  if (p.ArtMode == 1) {
    p.MainParams->ArtStates = 2;
    p.BPParams->MainState = 2;
    p.BPParams->BPLogKeys = QStringLiteral("AA");
    p.BPParams->BPArtStates = 1;
  } else if (p.ArtMode == 2) {
    p.BPParams->BPArtStates = 2;
    p.BPParams->BPDataOnly = true;
  }
}
