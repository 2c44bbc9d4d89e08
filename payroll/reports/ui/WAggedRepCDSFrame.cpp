// The aggregated payroll report's parameters, frame and dialog.
#include "payroll/reports/ui/WAggedRepCDSFrame.h"

#include "payroll/reports/ui/WARCalcer.h"
#include "payroll/reports/ui/WARLevelsCDSFrame.h"
#include "payroll/reports/ui/WAggedRepDD_DM.h"
#include "payroll/reports/ui/WAggedRepDlgs_p.h"
#include "payroll/reports/ui/WMainRepCDSFrame.h"

#include "client/AccHU.h"
#include "client/Settings.h"
#include "client/WARLevels.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdPopUpMenu.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/FreeQuery.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WMainParamsFrame.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WScreensQuery.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WMMParamsFrames.h"
#include "payroll/worksheets/ui/WTransListCDSFrame.h"
#include "payroll/worksheets/ui/WTransParamsFrame.h"
#include "platform/chart/ChartData.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/WaitForm.h"

// Shows the aggregated payroll report, over salary records or over the events of one kind, with
// its parameters, dialogs and chart. A dialog moves the parameters to its controls and back,
// ApplyParams prepares captions and level fields, and once the dataset has opened empty afterOpen
// lets TWARCalcer::Execute fill it. After that the rows carry the state: agr_Kind steers colours
// and export, agr_LevelNum the level filter and the chart, and the level key fields the drill-down
// into the detail reports. The parameter objects of the other variant stay null, so code branches
// on the variant before using them.
VIVUR_DEFINE_CLASS(TWAggedRepCDSFrame, TWRepCDSFrame, nullptr, [](TClassBuilder<TWAggedRepCDSFrame>& b) {
  b.Method("btn_ViewClick", &TWAggedRepCDSFrame::btn_ViewClick);
})
VIVUR_DEFINE_CLASS(TWARChartDlg, TInvTwoDimChartDlg, CreatableFactory<TWARChartDlg>(),
                   [](TClassBuilder<TWARChartDlg>&) {})
VIVUR_DEFINE_CLASS(TWTRAggedRepDlg, TReportDlg, CreatableFactory<TWTRAggedRepDlg>(),
                   [](TClassBuilder<TWTRAggedRepDlg>&) {})
VIVUR_DEFINE_CLASS(TWAggedRepDlg, TReportDlg, CreatableFactory<TWAggedRepDlg>(), [](TClassBuilder<TWAggedRepDlg>&) {})

namespace {

QString war(const char* s) { return QString::fromUtf8(s); }
TAccCltApp& warApp() { return TVivURParams::App(); }

constexpr int kWarImage = 108;
constexpr TColor kWarTotalColor = 0xC0DCC0;  // clMoneyGreen
constexpr TColor kWarTitleColor = 0xAAFFFF;
// The bits of agr_Kind that matter to this frame; CurrentRowKind masks the others away, so 0 there
// means an ordinary row.
constexpr int kWarRowFlags = warkTotal | warkCancel | warkTitle;

// Adds a variable unless its content id is already declared, so declaring twice on one definition
// leaves a single field.
void warVariable(TDataDef* dd, int id, const char* caption) {
  if (!dd->VirtualFields()->FindByContentId(id))
    TVivURParams::AddDataDefVirtualField(dd, war(caption), id, true, true, 0, dftWideString, ducFree);
}

// The text a drill-down condition shows of a code: a right-to-left mark,
// the unit separator and the code written left to right.
QString warCodeInf(const QString& code) { return QString(QChar(0x200F)) + QChar(31) + code; }

}  // namespace

// ---- the parameters ----

std::unique_ptr<TWDDMngr> TWAggedRepParams::CreateDDMngr(int transKindKey) {
  // Runs as a base constructor's argument, while the object is still being built, so the choice
  // rests on the argument and not on the TransKindKey member.
  return transKindKey > 0 ? WAggedRepDD().MakeTRARDDMngr(transKindKey) : WAggedRepDD().MakeARDDMngr();
}

// Starts from the user's saved levels and title option. Without an application or its settings the
// levels stay empty, which WARCheckLevels later refuses, and AddNamePathTitle keeps its default of
// true.
TWAggedRepParams::TWAggedRepParams(int transKindKey)
    : TWRepParams(CreateDDMngr(transKindKey), transKindKey > 0 ? WTRAggedRepFormKind : WAggedRepFormKind, kWarImage),
      TWARSourceParams(transKindKey) {
  // Owns the filter definition, because the FilterDef pointer of TWARSourceParams owns nothing;
  // the destructor frees the holder and the definition goes with it.
  holder_ = Create<TComponent>(nullptr);
  FilterDef = Create<TFilterDef>(holder_);
  // Each event kind gets a filter kind of its own, the base plus its key, so kinds 3 and 4 do not
  // share one.
  FilterDef->Kind = FromTranses ? WTRAggedRepFilterKindBase + TransKindKey : WAggedRepFilterKind;
  if (TAccCltApp* a = AccCltApp(); a && a->GetSettings()) {
    TSettings* s = a->GetSettings();
    Levels->Assign(FromTranses ? s->WTRARLevels() : s->WARLevels());
    AddNamePathTitle = FromTranses ? s->WTRARAddNamePathTitle : s->WARAddNamePathTitle;
    if (FromTranses)
      ZfdNum = s->GetWTRFormDef(TransKindKey, WTRAggedRepFormKind);
  }
  DeclareReportVariables(DDMngr->DataDef(), FromTranses);
}

TWAggedRepParams::~TWAggedRepParams() { holder_->Free(); }

// Copies the user's choices between two parameter sets of the same variant and kind. The test
// comes before the first copy, so a mismatch raises with the target unchanged, and it also makes
// sure that the variant's objects dereferenced below exist on both sides. ReportPrgKey is not
// copied here; afterOpen sets it from the frame.
void TWAggedRepParams::Assign(const TWRepParams& source) {
  const auto* s = dynamic_cast<const TWAggedRepParams*>(&source);
  if (!s || s->TransKindKey != TransKindKey)
    throw Exception(war(SWAggedRepTransKindMismatch));
  TWRepParams::Assign(source);
  ZfdNum = s->ZfdNum;
  StMonth = s->StMonth;
  EndMonth = s->EndMonth;
  AddNamePathTitle = s->AddNamePathTitle;
  FixParams->Assign(*s->FixParams);
  DeptOUParams->Assign(*s->DeptOUParams);
  Levels->Assign(s->Levels.get());
  FilterDef->Assign(s->FilterDef);
  if (FromTranses) {
    TransParams->Assign(*s->TransParams);
  } else {
    MainParams->Assign(*s->MainParams);
    BPParams->Assign(*s->BPParams);
  }
}

// Brings the values derived from the parameters up to date, so it has to run again after each
// change of them. The definition may be null, in which case just the captions are made; with one,
// the level data fields are added to it for the present number of levels.
void TWAggedRepParams::Prepare(TDataSetDef* def) {
  Month = StMonth;
  if (def)
    WARAddLevelDataFields(*def, Levels->Count());
  FixParams->UpdateCaptions();
  if (FromTranses) {
    TransParams->UpdateCaptions();
    MonthCaption.clear();
  } else {
    MainParams->UpdateCaptions();
    BPParams->UpdateCaptions();
    // A single month is shown by its own text and a longer span as a range: 5 to 5 gives the text
    // of month 5, 5 to 8 the range of both. The event variant clears the caption, as its period
    // lies in TransParams.
    MonthCaption =
        StMonth == EndMonth ? warApp().GetWageMonthText(StMonth) : TWageVQParams::FormatMonthRange(StMonth, EndMonth);
  }
  QStringList captions;
  for (int i = 0; i < Levels->Count(); ++i)
    captions << TWARLevelBind(*Levels->Items(i), FromTranses, Context).GetCaption();
  LevelsCaption = captions.join(QString::fromUtf8(SWARPathSeparator));
  FilterCaption = FilterDef->AsCaptionStr();
}

// Reached through the dataset's OnUseField while the designed form's columns are bound. It hands
// the column to Conds, whose Prepare later tells ApplyToSourceDef which source fields the columns
// read.
void TWAggedRepParams::UseField(QString& fieldName, QString& sqlExpr, const TDDField* fieldDef,
                                const QString& paramText, bool& changed) {
  WARUseField(*Conds, fieldName, sqlExpr, fieldDef, paramText, changed);
}

// The parameter parts are asked first and the report's own variables last, so these win for their
// ids. An id that is unknown here leaves the value as the parts left it.
void TWAggedRepParams::GetReportVariable(int contentId, QVariant& value) const {
  FixParams->GetReportVariable(contentId, value);
  if (FromTranses) {
    TransParams->GetReportVariable(contentId, value);
  } else {
    MainParams->GetReportVariable(contentId, value);
    BPParams->GetReportVariable(contentId, value);
  }
  switch (contentId) {
    case WAggedRepLevelsVar: value = LevelsCaption; break;
    case WAggedRepMonthVar:
      if (!FromTranses)
        value = MonthCaption;
      break;
    case WAggedRepFilterVar: value = FilterCaption; break;
    default: break;
  }
}

// The levels variable serves as the mark that a definition has been done: when it is found,
// nothing more is added. It is therefore declared first, and a second call returns at once.
void TWAggedRepParams::DeclareReportVariables(TDataDef* dd, bool fromTranses) {
  if (!dd || dd->VirtualFields()->FindByContentId(WAggedRepLevelsVar))
    return;
  warVariable(dd, WAggedRepLevelsVar, "سطوح سرجمع");
  // One id stands for a whole group here: if 300 is present, the personnel variables are taken as
  // declared. Ids 310 and 320 do the same below for the main and back-pay groups. The temporary
  // parameter objects serve just to declare their variables.
  if (!dd->VirtualFields()->FindByContentId(300))
    TWFixParams().AddReportVariables(dd);
  if (fromTranses) {
    TWTransParams(-1, true).AddReportVariables(dd);
  } else {
    warVariable(dd, WAggedRepMonthVar, "محدوده ماه");
    if (!dd->VirtualFields()->FindByContentId(310))
      TWMainParams(false, true).AddReportVariables(dd);
    if (!dd->VirtualFields()->FindByContentId(320))
      TWBPParams(true).AddReportVariables(dd);
  }
  warVariable(dd, WAggedRepFilterVar, "شرايط پرسنل و دستمزد");
}

// Raises on the first level the report cannot be built with. At least one level is needed, and a
// level over a user-defined field needs that field to exist still and to be of the enum type,
// since either may have changed after the levels were saved.
void WARCheckLevels(const TWARLevels& levels, const TWARContext& ctx) {
  if (levels.Count() == 0)
    throw Exception(war(SWAggedRepNoLevels));
  for (int i = 0; i < levels.Count(); ++i) {
    const TWARLevel& l = *levels.Items(i);
    if (l.Kind != walEnum && l.Kind != walEnumAcc && l.Kind != walEnumDet)
      continue;
    // A context without a lookup function gives null as well, so its enum levels are reported as
    // missing fields rather than passed.
    const TWFieldDef* f = ctx.FindField ? ctx.FindField(l.EnumWFC, l.EnumFieldNum) : nullptr;
    if (!f)
      throw Exception(war(SWAggedRepEnumFieldGone));
    if (f->DataType != wdtEnum)
      throw Exception(FormatV(war(SWAggedRepNotEnumField), f->Name));
  }
}

// ---- opening ----

TWAggedRepCDSFrame* ShowWAggedRep(int transKindKey) {
  // The right is checked before a frame is built, with a separate facility for each variant.
  warApp().RequireRight(transKindKey > 0 ? WTRAggedRepFacility : WAggedRepFacility);
  auto* f = Create<TWAggedRepCDSFrame>(transKindKey);
  try {
    // A false result frees the frame and returns null, so callers must expect null. An exception,
    // from docking too, frees the frame before it goes on, so no half-opened frame is left behind.
    if (!f->PrepareReport(true)) {
      f->Free();
      return nullptr;
    }
    f->Dock();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// ---- the frame ----

int TWAggedRepCDSFrame::ActFlagsOf(int transKindKey) {
  return transKindKey > 0 ? TWAggedRepDD_DM::TRARActFlags() : TWAggedRepDD_DM::ARActFlags();
}

// The factory captures the argument by value, not the frame, because it is handed to the base
// constructor before the TransKindKey member is set. A key below 0 is stored as 0, the salary
// variant.
TWAggedRepCDSFrame::TWAggedRepCDSFrame(int transKindKey)
    : TWRepCDSFrame(ActFlagsOf(transKindKey),
                    [transKindKey] { return std::make_unique<TWAggedRepParams>(transKindKey); }),
      TransKindKey(transKindKey > 0 ? transKindKey : 0) {
  MstSearchField = QStringLiteral("agr_Name");
}

TWAggedRepCDSFrame::~TWAggedRepCDSFrame() = default;

// The unchecked cast holds because the factory given to the base constructor makes
// TWAggedRepParams; a change of that factory must keep to this type.
TWAggedRepParams* TWAggedRepCDSFrame::GetAggedRepParams() const {
  return static_cast<TWAggedRepParams*>(GetRepParams());
}

TWRepPrgRunnerClass TWAggedRepCDSFrame::PrgRunnerClass() { return &TWRepPrgRunner::New<TWMMRepPrgRunner>; }

void TWAggedRepCDSFrame::AfterConstruction() {
  TWRepCDSFrame::AfterConstruction();
  // The columns of the designed form: every control's field goes through
  // the columns' list.
  DynCDS->OnUseField = [this](QString& name, QString& sql, const TDDField* fd, TDataSetDef*, TObject*,
                              const QString& xml,
                              bool& changed) { GetAggedRepParams()->UseField(name, sql, fd, xml, changed); };
  // A design instance needs the column hook above but none of the menus, buttons and fill below,
  // so code that may run for it has to test FilterMenu and the items for null.
  if (DesignInstance)
    return;
  SetCaption(war(TransKindKey > 0 ? SWTRAggedRepTitle : SWAggedRepTitle));
  // Record moves, edits and paging are taken off the bar, as the rows are calculated and not
  // stored records.
  for (TToolButton* b : {btn_First, btn_Prev, btn_Next, btn_Last, btn_Delete, btn_Insert, btn_GridEdit, btn_EditByDlg,
                         btn_CancelUpdates, btn_ApplyUpdates, btn_FirstPage, btn_PrevPage, btn_NextPage, btn_LastPage})
    if (b)
      b->SetVisible(false);
  // The rows are the calculator's, filled after the (empty) read.
  DynCDS->AfterOpen = [this](TDataSet*) { afterOpen(); };
  auto item = [this](TPopupMenu* menu, const char* name, const char* caption, TNotifyEvent click) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(war(caption));
    mi->OnClick = std::move(click);
    menu->Items()->Add(mi);
    return mi;
  };
  auto view = [this](TObject* s) { btn_ViewClick(s); };
  DisplayMenu = Create<TPopupMenu>(this);
  DisplayMenu->SetName(QStringLiteral("DisplayMenu"));
  mi_MainRep = item(DisplayMenu, "mi_MainRep", "جزییات سطر تحت مکاننما (گزارش اصلی دستمزد)", view);
  // FrameKeyDown handles Enter and Ctrl+Enter itself, so a change of a shortcut here has to be
  // made there too.
  mi_MainRep->SetShortCut(TextToShortCut(QStringLiteral("Enter")));
  mi_BPRep = item(DisplayMenu, "mi_BPRep", "جزییات سطر تحت مکان نما (گزارش مقایسهای معوقه)", view);
  mi_BPRep->SetShortCut(TextToShortCut(QStringLiteral("Ctrl+Enter")));
  if (btn_View) {
    btn_View->SetVisible(true);
    btn_View->SetHint(war("جزييات سطر تحت مكان نما (Enter)"));
    // The salary variant has two targets to drill into and so gets a drop-down; the event variant
    // has one, the event list, and keeps a plain button.
    if (TransKindKey == 0) {
      btn_View->SetStyle(tbsDropDown);
      btn_View->SetDropdownMenu(DisplayMenu);
    }
    btn_View->OnClick = view;
  }
  FilterMenu = Create<TPopupMenu>(this);
  FilterMenu->SetName(QStringLiteral("FilterMenu"));
  // This item, the separator and the all-levels item hold positions 0 to 2 of the menu.
  // RebuildLevelMenu deletes from position 3 on and ShowLevel treats position 2 as all levels, so
  // a new fixed item means changing both.
  mi_ReportParams = item(FilterMenu, "mi_ReportParams", "تغيير شرايط گزارش", [this](TObject*) { ChangeParams(); });
  mi_FilterSep = item(FilterMenu, "mi_FilterSep", "-", {});
  mi_AllLevels = item(FilterMenu, "mi_AllLevels", "تمام سطوح", [this](TObject*) { ShowLevel(0); });
  mi_AllLevels->SetRadioItem(true);
  mi_AllLevels->SetGroupIndex(1);
  mi_AllLevels->SetChecked(true);
  if (btn_Filter) {
    btn_Filter->SetStyle(tbsDropDown);
    btn_Filter->SetDropdownMenu(FilterMenu);
  }
  btn_Chart = Create<TToolButton>(this);
  btn_Chart->SetName(QStringLiteral("btn_Chart"));
  btn_Chart->SetParent(tb_Master);
  btn_Chart->SetHint(war("رسم نمودار (Ctrl+F9)"));
  btn_Chart->OnClick = [this](TObject* s) { btn_ChartClick(s); };
}

void TWAggedRepCDSFrame::DoCreate() {
  TWRepCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  if (TZfdDBGrid* g = GetMstGrid()) {
    g->SetOptions(g->Options() | (1u << dgMultiSelect));
    g->OnDblClick = [this](TObject*) { btn_ViewClick(btn_View); };
    // With default drawing off, the handler below paints every cell itself. That is what lets a
    // cancelled row stay blank: the handler returns before it draws.
    g->SetDefaultDrawing(false);
    g->OnDrawColumnCell = [this, g](TObject*, const QRect& rect, int col, TColumn* column, TGridDrawState state) {
      const int kind = CurrentRowKind();
      if (kind & warkCancel)
        return;  // drawn empty
      const TColor c = RowColor(kind);
      // The row colour gives way on selected and focused cells, so that the cursor and the marked
      // rows can still be seen on total and title rows.
      if (c != clNone && !(state & (1u << gdSelected)) && !(state & (1u << gdFocused)))
        g->Canvas()->setBrush(ColorToQColor(c));
      g->DefaultDrawColumnCell(rect, col, column, state);
    };
  }
  DynCDS->ReadOnly = true;
}

void TWAggedRepCDSFrame::ApplyParams() {
  TWAggedRepParams* p = GetAggedRepParams();
  // Runs after the parameters have changed, so the level items are made anew before the read.
  // Prepare comes last and puts the level fields into MainDSD, which must have them before the
  // dataset opens.
  RebuildLevelMenu();
  // A chosen form stays; the default for the form kind and event kind is looked up just when none
  // is set.
  if (p->ZfdNum <= 0)
    p->ZfdNum = GetDefaultFormNum(p->FormIndex, TransKindKey);
  p->Prepare(MainDSD);
}

TReportDlg* TWAggedRepCDSFrame::CreateReportDlg() {
  if (TransKindKey > 0)
    return Create<TWTRAggedRepDlg>(nullptr);
  return Create<TWAggedRepDlg>(nullptr);
}

void TWAggedRepCDSFrame::afterOpen() {
  // The calculator fills the dataset from here, with the frame's checks suspended and InAfterOpen
  // set for the whole fill.
  PreviewMode = false;
  RestoreCursor();
  InAfterOpen = true;
  BeginSuspendChecks();
  // Undoes both marks on leaving the method, also when the calculator raises; without it a failed
  // fill would leave the checks suspended and InAfterOpen set.
  struct End {
    TWAggedRepCDSFrame* f;
    ~End() {
      f->EndSuspendChecks();
      f->InAfterOpen = false;
    }
  } end{this};
  TWAggedRepParams* p = GetAggedRepParams();
  // Must be set before Execute: LeavesOutTexts and ApplyToSourceDef read it to decide whether the
  // source rows keep the full columns that a report program needs.
  p->ReportPrgKey = ReportPrgKey;
  // Changing the parameters on an open report reads with the shown level
  // taken off.
  if (DynCDS->Filtered())
    DynCDS->SetFiltered(false);
  // The filter was taken off directly and not through ShowLevel, so the radio mark has to be moved
  // here.
  if (mi_AllLevels)
    mi_AllLevels->SetChecked(true);
  TWARCalcer::Execute(*p, *DynCDS, WaitForm);
}

TMenuItem* TWAggedRepCDSFrame::FilterMirror() {
  // Before the report's form is read there is no grid (and asking for one
  // then would keep the answer).
  if (!btn_Filter || !DynCDS->Active())
    return nullptr;
  // The answer is null when there is no grid or its context menu is of another class, and
  // RebuildLevelMenu then works on the button's menu alone.
  TZfdDBGrid* g = GetMstGrid();
  auto* menu = g ? dynamic_cast<TZfdPopUpMenu*>(g->PopupMenu()) : nullptr;
  return menu ? menu->FindButtonItem(btn_Filter) : nullptr;
}

void TWAggedRepCDSFrame::RebuildLevelMenu() {
  if (!FilterMenu)
    return;
  TMenuItem* items = FilterMenu->Items();
  // The grid's context menu mirrors the filter button's items: its level
  // items follow the button's.
  TMenuItem* mirror = FilterMirror();
  // The mirrored items are built upon the button's items, so they are removed first, while those
  // still exist.
  if (mirror)
    while (mirror->Count() > 3)
      mirror->Delete(3);
  while (items->Count() > 3)
    items->Delete(3);
  TWAggedRepParams* p = GetAggedRepParams();
  for (int i = 0; i < p->Levels->Count(); ++i) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QStringLiteral("mi_AggLvl%1").arg(i));
    // The tag is the 1-based level number as agr_LevelNum holds it: the level at index 0 gets tag
    // 1 and its click filters on agr_LevelNum = 1. The value 0 stays free for all levels.
    mi->Tag = i + 1;
    mi->SetCaption(TWARLevelBind(*p->Levels->Items(i), p->FromTranses, p->Context).GetCaption());
    mi->SetRadioItem(true);
    mi->SetGroupIndex(1);
    mi->OnClick = [this, mi](TObject*) { ShowLevel(int(mi->Tag)); };
    items->Add(mi);
    if (mirror)
      mirror->Add(Create<TZfdMenuItemBasedMenuItem>(this, mi));
  }
  // The new parameters may have fewer levels than before. If level 3 was shown and 2 remain, the
  // filter would match no row, so all levels are shown again.
  if (ShownLevel() > p->Levels->Count())
    ShowLevel(0);
}

// The shown level is kept nowhere but in the dataset's filter text, and is read back from behind
// the last equals sign: "agr_LevelNum = 2" gives 2. The format must therefore match the one
// ShowLevel writes. No active filter gives 0.
int TWAggedRepCDSFrame::ShownLevel() const {
  if (!DynCDS->Filtered())
    return 0;
  const QString f = DynCDS->Filter();
  const int at = f.lastIndexOf(QLatin1Char('='));
  return at < 0 ? 0 : f.mid(at + 1).trimmed().toInt();
}

void TWAggedRepCDSFrame::ShowLevel(int levelNum) {
  // With no filter on there is nothing to switch, and the method ends before it touches the index
  // or moves the cursor; it still puts the mark back on the all-levels item.
  if (levelNum <= 0 && !DynCDS->Filtered()) {
    if (mi_AllLevels)
      mi_AllLevels->SetChecked(true);
    return;
  }
  // The filter is switched while the rows are in their calculated order.
  DynCDS->SetIndexFieldNames(QStringLiteral("fi_Key"));
  if (levelNum <= 0) {
    DynCDS->SetFiltered(false);
  } else {
    DynCDS->SetFilter(FormatV(QStringLiteral("%s = %d"), QStringLiteral("agr_LevelNum"), levelNum));
    DynCDS->SetFiltered(true);
  }
  // The index was needed just for the switch and is taken off again.
  DynCDS->SetIndexFieldNames(QString());
  TMenuItem* items = FilterMenu->Items();
  // Starts at 2 to pass over the parameters item and the separator. Position 2 is marked for a
  // level of 0 or less, the others by comparing their tag.
  for (int i = 2; i < items->Count(); ++i)
    items->Items(i)->SetChecked(i == 2 ? levelNum <= 0 : items->Items(i)->Tag == levelNum);
  if (DynCDS->Active())
    DynCDS->First();
}

// Gives 0 for a closed or empty dataset and for a missing or null agr_Kind, so callers may test
// the bits without checks of their own.
int TWAggedRepCDSFrame::CurrentRowKind() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  TField* f = DynCDS->FindField(QStringLiteral("agr_Kind"));
  return f && !f->IsNull() ? f->AsInteger() & kWarRowFlags : 0;
}

// A row with both marks is coloured as a total, since that bit is tested first. With a single
// level shown the colours are dropped, as they serve to tell the levels' rows apart.
TColor TWAggedRepCDSFrame::RowColor(int rowKind) const {
  if (DynCDS->Filtered())
    return clNone;
  if (rowKind & warkTotal)
    return kWarTotalColor;
  if (rowKind & warkTitle)
    return kWarTitleColor;
  return clNone;
}

// Uses the colours of the screen, and leaves the exporter's own colour alone when the row has
// none.
void TWAggedRepCDSFrame::GridToExcelRow(bool&, TColor& Color) {
  const TColor c = RowColor(CurrentRowKind());
  if (c != clNone)
    Color = c;
}

void TWAggedRepCDSFrame::GridToExcelCell(int, bool& Export, TColor& Color) {
  const int kind = CurrentRowKind();
  // Matches the screen, where cancelled rows are drawn empty: their cells are kept out of the
  // export.
  if (kind & warkCancel) {
    Export = false;
    return;
  }
  const TColor c = RowColor(kind);
  if (c != clNone)
    Color = c;
}

void TWAggedRepCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  constexpr quint16 kEnter = 13, kEscape = 27, kF9 = 120;
  const bool alt = shift & (1u << ssAlt), ctrl = shift & (1u << ssCtrl), sh = shift & (1u << ssShift);
  // Counting the modifiers makes the match exact: Ctrl+Enter gives 1 and opens the back-pay
  // comparison, while Ctrl+Shift+Enter gives 2 and goes on to the base class. A handled key is set
  // to 0; a click that is not taken leaves the key to the base as well.
  const int mods = int(alt) + int(ctrl) + int(sh);
  if (mods == 0 && key == kEnter) {
    if (btn_View && btn_View->Visible() && btn_View->Enabled() && ClickBarButton(tb_Master, btn_View)) {
      key = 0;
      return;
    }
  } else if (mods == 0 && key == kEscape) {
    TZfdDBGrid* g = GetMstGrid();
    if (g && g->SelectedRows()->Count() > 1)
      return;  // the grid's own: the marks go
  } else if (mods == 1 && ctrl && key == kEnter && TransKindKey == 0) {
    if (ClickBarMenuItem(mi_BPRep, tb_Master, btn_View)) {
      key = 0;
      return;
    }
  } else if (mods == 1 && ctrl && key == kF9) {
    if (btn_Chart && btn_Chart->Visible() && ClickBarButton(tb_Master, btn_Chart)) {
      key = 0;
      return;
    }
  }
  TWRepCDSFrame::FrameKeyDown(key, shift);
}

void TWAggedRepCDSFrame::GetReportVariable(int contentId, QVariant& value) {
  GetAggedRepParams()->GetReportVariable(contentId, value);
}

// ---- drilling into the main report ----

bool TWAggedRepCDSFrame::drillLevels(TFilterDef& filter, TWDeptOUParams& depts, const TWARDrillHooks& hooks) {
  // Turns the current row back into filters: it starts from the report's own conditions and
  // narrows them by the key of each level taken. False means there is no row to drill into, and
  // btn_ViewClick then opens nothing.
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return false;
  const int kind = CurrentRowKind();
  if (kind & warkCancel)
    return false;
  TWAggedRepParams& p = *GetAggedRepParams();
  TField* levelNum = DynCDS->FindField(QStringLiteral("agr_LevelNum"));
  // A total belongs to its own level and those above it: with 3 levels, a row of level 2 takes 2
  // keys and leaves the third open, so its detail covers the whole group. A title row or a missing
  // level field takes the keys of all levels.
  const int taken =
      (kind & warkTitle) || !levelNum ? p.Levels->Count() : std::min(p.Levels->Count(), levelNum->AsInteger());
  // The report's own filters are copied before the loop, because the levels add to them or replace
  // parts of them; copying later would wipe out what the row contributes.
  depts.Assign(*p.DeptOUParams);
  filter.Assign(p.FilterDef);
  bool monthSet = false, ouDone = false;
  int deepestOU = 0;
  for (int i = 0; i < taken; ++i) {
    const TWARLevel& l = *p.Levels->Items(i);
    TField* kf = DynCDS->FindField(TWARCalcer::LevelDataFieldName(i));
    // A missing or null key counts as 0, which the code levels below read as a group without a
    // value.
    const int k = kf && !kf->IsNull() ? kf->AsInteger() : 0;
    const TWARLevelBind bind(l, p.FromTranses, p.Context);
    switch (l.Kind) {
      case walEnum:
      case walEnumAcc:
      case walEnumDet:
      case walIC:
      case walFixDet: {
        if (k < 0)
          break;
        // Indexed by the level kind, so walEnum, walEnumAcc and walEnumDet must keep the values 0,
        // 1 and 2. The two other kinds of this case have fixed field names and do not reach the
        // array.
        static const int suffixes[] = {1, 7, 10};
        const QString field = l.Kind == walIC       ? QStringLiteral("fi_ICCode")
                              : l.Kind == walFixDet ? QStringLiteral("ab_DetCode_Fix")
                                                    : WFieldColName(l.EnumWFC, l.EnumFieldNum, suffixes[l.Kind]);
        auto* c = static_cast<TFilterCond*>(filter.Conds()->Add());
        c->Kind = fkAccurate;
        c->FieldName = field;
        c->InfFieldDesc = FormatV(war(SWAggedRepCodeDesc), bind.GetCaption());
        // The group without a value has no code to look up, so its rows are asked for with an
        // is-null condition.
        if (k == 0) {
          c->Operator = foIsNull;
          break;
        }
        c->Operator = foEQ;
        // Also indexed by the level kind: the empty entries hold the places 3 to 6 so that walIC
        // finds its query at 7 and walFixDet at 8. Renumbering the kinds or adding one in between
        // would pick the wrong query.
        static const char* const lookups[] = {"en_Code from _WEnums where en_Key = ?",
                                              "acc_Code from _Accs where acc_Key = ?",
                                              "det_Code from _Dets where det_Key = ?",
                                              "",
                                              "",
                                              "",
                                              "",
                                              "ic_Code from _InvCenters where ic_Key = ?",
                                              "det_Code from _Dets where det_Key = ?"};
        QString code;
        WFirstFreeRow(QLatin1String(lookups[l.Kind]), {k}, [&](TOrvaCDS& ds) { code = ds.Fields()[0]->AsString(); });
        c->InfStr = warCodeInf(code);
        c->InfStrLTR = true;
        // An enum's code is compared as a number and the other codes as text, so the value goes
        // into the field that suits the column.
        if (l.Kind == walEnum)
          c->CondInt = code.toInt();
        else
          c->CondStr = code;
        break;
      }
      case walMonth:
        hooks.Month(k);
        monthSet = true;
        break;
      case walYear: {
        // A month taken from an earlier level is already narrower than its year; applying the year
        // as well could not narrow it further.
        if (monthSet)
          break;
        // Months are counted on through the years, so year 2 covers months 13 (12 * 2 - 11) to 24
        // (12 * 2).
        hooks.Year(k > 0 ? 12 * k - 11 : 12 * k, k > 0 ? 12 * k : 12 * k + 11);
        break;
      }
      // The row's department takes the place of the departments copied from the report's filter,
      // rather than being added to them.
      case walDept: depts.DeptNums = QString::number(k); break;
      case walOrgUnit: {
        // Several levels may each bring a unit. Once an exact unit is set, the later ones are
        // passed over, as is a level without a unit key.
        if (ouDone || k <= 0)
          break;
        QString code;
        int level = 0, cdc = 0;
        WFirstFreeRow(QStringLiteral("ou_Code, ou_Level, ou_CDC, ou_Name from _WOrgUnits where ou_Key = ?"), {k},
                      [&](TOrvaCDS& ds) {
                        code = ds.Fields()[0]->AsString();
                        level = ds.Fields()[1]->AsInteger();
                        cdc = ds.Fields()[2]->AsInteger();
                      });
        // A unit with ou_CDC 0 is matched by its exact code and drops a pattern set by an earlier
        // level. The others are matched by the beginning of their code, so that the units below
        // them are included.
        if (cdc == 0) {
          depts.OUCodeFrom = depts.OUCodeTo = code;
          depts.OUCodePattern.clear();
          ouDone = true;
        } else if (level >= deepestOU) {
          // The deepest unit wins whatever the order of the levels: after code 1203 of level 2 has
          // set the pattern 1203%, code 12 of level 1 no longer replaces it. At equal depth the
          // later one is taken.
          deepestOU = level;
          depts.OUCodePattern = code + QLatin1Char('%');
        }
        break;
      }
      case walFix:
        // Person is the one hook tested before its call, so a caller may leave it empty, but Month
        // and Year have to be set.
        if (k > 0 && hooks.Person)
          hooks.Person(k);
        break;
      default: break;
    }
  }
  return true;
}

bool TWAggedRepCDSFrame::DrillParams(TWMainRepParams& m) {
  TWAggedRepParams& p = *GetAggedRepParams();
  // The report's own range and parameters go in first, since the hooks then narrow what is there.
  // MainParams and BPParams exist in the salary variant alone, so this must not be called for the
  // event variant.
  m.Month = p.StMonth;
  m.EndMonth = p.EndMonth;
  m.MainParams->Assign(*p.MainParams);
  m.BPParams->Assign(*p.BPParams);
  m.FixParams->Assign(*p.FixParams);
  TWARDrillHooks hooks;
  hooks.Month = [&m](int k) { m.Month = m.EndMonth = k; };
  // Cuts the range down to the part it shares with the year: months 10 to 20 and year 2 (13 to 24)
  // leave 13 to 20. An end month of 0 counts as open and takes the year's last month.
  hooks.Year = [&m](int first, int last) {
    if (m.Month < first)
      m.Month = first;
    if (m.EndMonth == 0 || m.EndMonth > last)
      m.EndMonth = last;
  };
  return drillLevels(*m.FilterDef, *m.DeptOUParams, hooks);
}

bool TWAggedRepCDSFrame::DrillTransParams(TWTransListParams& t) {
  TWAggedRepParams& p = *GetAggedRepParams();
  if (!p.TransParams)
    return false;
  t.TransParams->Assign(*p.TransParams);
  t.FixParams.Assign(*p.FixParams);
  TAccCltApp& a = warApp();
  TWTransParams& e = *t.TransParams;
  TWARDrillHooks hooks;
  // The event list is bounded by dates, so a month becomes its first and last day in the wage
  // calendar. The hooks hold references to locals of this method, which is sound because
  // drillLevels uses them before it returns.
  hooks.Month = [&](int k) {
    e.FromDate = a.GetWageMonthStart(k);
    e.ToDate = a.GetWageMonthEnd(k);
  };
  // The same cut as in DrillParams, made on dates; a ToDate of 0 is an open end and takes the end
  // of the year.
  hooks.Year = [&](int first, int last) {
    const TDateTime start = a.GetWageMonthStart(first), end = a.GetWageMonthEnd(last);
    if (e.FromDate < start)
      e.FromDate = start;
    if (e.ToDate == 0 || e.ToDate > end)
      e.ToDate = end;
  };
  // The row holds the person's key while the list is filtered by personnel number, so the number
  // is looked up and set as both ends of the range.
  hooks.Person = [&t](int fixKey) {
    WFirstFreeRow(QStringLiteral("fi_Num, fi_Dept from _WFixInf where fi_Key = ?"), {fixKey},
                  [&t](TOrvaCDS& ds) { t.FixParams.FromNum = t.FixParams.ToNum = ds.Fields()[0]->AsLargeInt(); });
  };
  return drillLevels(*t.FilterDef, *t.DeptOUParams, hooks);
}

void TWAggedRepCDSFrame::btn_ViewClick(TObject* Sender) {
  // The view button, the menu items and a double click on the grid all lead here. The event
  // variant has one target, so the sender does not matter to it.
  if (TransKindKey > 0) {
    TWTransListParams t(TransKindKey, true);
    if (DrillTransParams(t))
      TWTransListCDSFrame::ShowListWithParams(t, Floating);
    return;
  }
  // Just the back-pay menu item chooses the comparison; any other sender, the button and the
  // double click included, opens the main report.
  const int mode = Sender == mi_BPRep ? wmrmBP : wmrmMain;
  TWMainRepParams m(mode);
  if (!DrillParams(m))
    return;
  TWMainRepCDSFrame::ShowWithParams(mode, m, Floating);
}

// ---- the chart ----

void TWAggedRepCDSFrame::btn_ChartClick(TObject*) {
  TWAggedRepParams& p = *GetAggedRepParams();
  const QString first =
      p.Levels->Count() > 0 ? TWARLevelBind(*p.Levels->Items(0), p.FromTranses, p.Context).GetCaption() : QString();
  // The text is copied so that the function making the dialog holds its own and does not depend on
  // the frame's parameters.
  const QString months = p.MonthCaption;
  ShowTwoDimChartDlg(
      [months] {
        auto* d = Create<TWARChartDlg>(nullptr);
        d->MonthCaption = months;
        return static_cast<TTwoDimChartDlg*>(d);
      },
      DynCDS.get(), Floating, this, false, first, Caption());
}

// Limits the chart to the form's value columns: afld_3 or AFLD_3 is offered, while agr_Name is
// not, being the source of the labels.
bool TWARChartDlg::IsChartableColumn(const QString& fieldName) {
  return fieldName.startsWith(QLatin1String("afld_"), Qt::CaseInsensitive);
}

// Takes the rows of the first level alone, which is why btn_ChartClick passes that level's
// caption. Deeper rows break down the same amounts and would be drawn a second time beside their
// group.
bool TWARChartDlg::AcceptRecord() {
  TField* f = DataSet ? DataSet->FindField(QStringLiteral("agr_LevelNum")) : nullptr;
  return f && !f->IsNull() && f->AsInteger() == 1;
}

TField* TWARChartDlg::LabelField() { return DataSet ? DataSet->FindField(QStringLiteral("agr_Name")) : nullptr; }

void TWARChartDlg::NoChartFieldsError() { throw Exception(war(SWARChartNoFields)); }

// The factor alone, without a currency's name.
void TWARChartDlg::GetFactorText(QString& text) { TBaseChartDlg::GetFactorText(text); }

void TWARChartDlg::ApplyToChart(TChartData& chart) {
  // The base fills the chart first and the footers are replaced afterwards; in the other order its
  // texts could overwrite these. The month line is empty for the event variant, whose MonthCaption
  // is cleared.
  TInvTwoDimChartDlg::ApplyToChart(chart);
  chart.Texts[ctpFoot].Lines = {};
  chart.Texts[ctpSubFoot].Lines = {MonthCaption};
}

void TWARChartDlg::Setup(TDataSet* dataSet, bool floating, TBaseCDSFrame* reportFrame, bool useDetailGrid,
                         const QString& subTitle, const QString& frameCaption) {
  TInvTwoDimChartDlg::Setup(dataSet, floating, reportFrame, useDetailGrid, subTitle, frameCaption);
  lbl_SingleUnit->SetVisible(false);
}

// ---- the dialog ----

void TWAggedRepDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetText(war(SWAggedRepTitle));
  SetClientWidth(560);
  SetClientHeight(560);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 548, 500);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  MonthFrame = PlaceControl<TWMonthFrame>(this, ts_Content, "MonthFrame", 10, 6, 500, 40);
  MonthFrame->lbl_Month->SetCaption(war("اطلاعات اصلی حقوق - از ماه"));
  EndMonthFrame = PlaceControl<TWEndMonthFrame>(this, ts_Content, "EndMonthFrame", 10, 48, 500, 40);
  EndMonthFrame->lbl_Month->SetCaption(war("تا ماه"));
  MainParamsFrame = PlaceControl<TWMMMainParamsFrame>(this, ts_Content, "MainParamsFrame", 10, 92, 500, 90);
  BPParamsFrame = PlaceControl<TWMMBPParamsFrame>(this, ts_Content, "BPParamsFrame", 10, 186, 500, 70);
  lbl_Levels = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_Levels", "سطوح سرجمع", 400, 262, 100);
  LevelsFrame = PlaceControl<TWARLevelsCDSFrame>(this, ts_Content, "LevelsFrame", 10, 280, 500, 100);
  cb_AddGroupTitle = PlaceCaptioned<TCheckBox>(this, ts_Content, "cb_AddGroupTitle",
                                               "اسامي سطوح قبل به عنوان سرگروه بازنمايي شوند", 10, 386, 500);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_Zfd", "فرم نمايش گزارش", 400, 416, 110);
  cb_Zfd = PlaceControl<TComboBox>(this, ts_Content, "cb_Zfd", 80, 414, 310, 24);
  cb_Zfd->SetStyle(csDropDownList);
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "پرسنل، بخش و سازمان");
  DeptOUParamsFrame = PlaceControl<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUParamsFrame", 10, 6, 520, 300);
  FixParamsFrame = PlaceControl<TWFixParamsFrame>(this, ts_DeptOU, "FixParamsFrame", 10, 310, 520, 100);
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  PageCtrl->SetActivePage(ts_Content);
  // CheckParams looks up the fields of enum levels through this context, so it has to be set
  // before the dialog is confirmed.
  context_ = TWARContext::FromApp();
}

void TWAggedRepDlg::ParamsToControls(TComponent* reportFrame) {
  TWAggedRepParams& p = *static_cast<TWAggedRepCDSFrame*>(reportFrame)->GetAggedRepParams();
  WARLoadSalaryControls(*this, p, sourceMngr_, false);
  warApp().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
  // The form can be chosen until the report is created. Afterwards the combo is disabled, and both
  // CheckParams and ControlsToParams pass over a disabled combo, so the form in use stays.
  lbl_Zfd->SetEnabled(!ReportCreated);
  cb_Zfd->SetEnabled(!ReportCreated);
}

void TWAggedRepDlg::CheckParams() {
  TReportDlg::CheckParams();
  // The shared checks of the salary controls come first, so a missing form is reported once these
  // have passed.
  WARValidateSalaryControls(*this, context_);
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() < 0)
    throw Exception(war(SWAggedRepNoForm));
}

void TWAggedRepDlg::ControlsToParams(TComponent* reportFrame) {
  TWAggedRepParams& p = *static_cast<TWAggedRepCDSFrame*>(reportFrame)->GetAggedRepParams();
  WARStoreSalaryControls(*this, p);
  // The combo keeps each form's number in the item's object slot, as an integer cast to a pointer
  // and not an address; it must not be dereferenced or freed. A negative number is stored as 0,
  // which makes ApplyParams look up the default form.
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() >= 0)
    p.ZfdNum = std::max(0, int(reinterpret_cast<intptr_t>(cb_Zfd->Items()->Objects(cb_Zfd->ItemIndex()))));
}

// ---- the event variant's dialog ----

void TWTRAggedRepDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetText(war(SWTRAggedRepTitle));
  SetClientWidth(560);
  SetClientHeight(560);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 548, 500);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  TransParamsFrame = PlaceControl<TWTransParamsFrame>(this, ts_Content, "TransParamsFrame", 10, 6, 500, 200);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_Zfd", "فرم گزارش", 400, 214, 110);
  cb_Zfd = PlaceControl<TComboBox>(this, ts_Content, "cb_Zfd", 80, 212, 310, 24);
  cb_Zfd->SetStyle(csDropDownList);
  lbl_Levels = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_Levels", "سطوح سرجمع", 400, 244, 100);
  LevelsFrame = PlaceControl<TWARLevelsCDSFrame>(this, ts_Content, "LevelsFrame", 10, 262, 500, 120);
  cb_AddGroupTitle = PlaceCaptioned<TCheckBox>(this, ts_Content, "cb_AddGroupTitle",
                                               "اسامي سطوح قبل به عنوان سرگروه بازنمايي شوند", 10, 390, 500);
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "پرسنل، بخش و سازمان");
  DeptOUParamsFrame = PlaceControl<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUParamsFrame", 10, 6, 520, 300);
  FixParamsFrame = PlaceControl<TWFixParamsFrame>(this, ts_DeptOU, "FixParamsFrame", 10, 310, 520, 100);
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  PageCtrl->SetActivePage(ts_Content);
  context_ = TWARContext::FromApp();
}

void TWTRAggedRepDlg::ParamsToControls(TComponent* reportFrame) {
  TWAggedRepParams& p = *static_cast<TWAggedRepCDSFrame*>(reportFrame)->GetAggedRepParams();
  // The dialog edits a copy of the levels. The report's own change in ControlsToParams, so leaving
  // the dialog without confirming keeps them as they were.
  Levels = std::make_unique<TWARLevels>(nullptr, true);
  Levels->Assign(p.Levels.get());
  LevelsFrame->LoadLevels(Levels.get(), true);
  cb_AddGroupTitle->SetChecked(p.AddNamePathTitle);
  FixParamsFrame->SetParams(*p.FixParams);
  DeptOUParamsFrame->SetParams(*p.DeptOUParams);
  TransParamsFrame->SetParams(*p.TransParams);
  // The forms of the event kind, in the users' order.
  cb_Zfd->Items()->Clear();
  int selected = -1;
  RunFreeQuery(*warApp().ReqCDS(),
               QStringLiteral("fd_Num, fd_Name from _FormDef where fd_Kind = ? and fd_WTransKindKey = ? "
                              "order by fd_Order"),
               {p.FormIndex, p.TransKindKey}, [&](TOrvaCDS& ds) {
                 for (ds.First(); !ds.Eof(); ds.Next()) {
                   const int num = ds.Fields()[0]->AsInteger();
                   // The count before the item is added is the index it will get: the third form
                   // is found while the count is 2.
                   if (num == p.ZfdNum)
                     selected = cb_Zfd->Items()->Count();
                   cb_Zfd->Items()->AddObject(ds.Fields()[1]->AsString(), reinterpret_cast<TObject*>(intptr_t(num)));
                 }
               });
  // When the saved form is not in the list, the first one is chosen; an empty list gives -1, which
  // CheckParams refuses while the combo is enabled.
  cb_Zfd->SetItemIndex(selected >= 0 ? selected : cb_Zfd->Items()->Count() > 0 ? 0 : -1);
  lbl_Zfd->SetEnabled(!ReportCreated);
  cb_Zfd->SetEnabled(!ReportCreated);
  // The filter is edited over the source rows' fields and not the report's columns, so it needs
  // the source definition. The manager is kept in a member so that this definition lives on while
  // the dialog is in use.
  sourceMngr_ = p.MakeSourceMngr();
  FilterFrame->LoadFilterDef(sourceMngr_->MstDSD(), p.FilterDef, false);
}

void TWTRAggedRepDlg::CheckParams() {
  TReportDlg::CheckParams();
  // Checks the dialog's copy, as the report's levels are not yet changed at this point; the first
  // check that fails raises and the later ones do not run.
  WARCheckLevels(*Levels, context_);
  FixParamsFrame->Validate();
  DeptOUParamsFrame->Validate();
  TransParamsFrame->Validate();
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() < 0)
    throw Exception(war(SWAggedRepNoForm));
}

void TWTRAggedRepDlg::ControlsToParams(TComponent* reportFrame) {
  TWAggedRepParams& p = *static_cast<TWAggedRepCDSFrame*>(reportFrame)->GetAggedRepParams();
  // Expects CheckParams to have passed, since the levels and frames are copied here without
  // further checks.
  p.Levels->Assign(Levels.get());
  p.AddNamePathTitle = cb_AddGroupTitle->Checked();
  FixParamsFrame->GetParams(*p.FixParams);
  DeptOUParamsFrame->GetParams(*p.DeptOUParams);
  TransParamsFrame->GetParams(*p.TransParams);
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() >= 0)
    p.ZfdNum = std::max(0, int(reinterpret_cast<intptr_t>(cb_Zfd->Items()->Objects(cb_Zfd->ItemIndex()))));
}
