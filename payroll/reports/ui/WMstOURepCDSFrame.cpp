/*
 * Builds a payroll report in two levels, an organizational unit above and its rows below, in two
 * variants told apart by an event kind's key: zero means salary records, a positive key the events
 * of that kind. TWMstOURepParams holds the user's choices and turns them into the WHERE and ORDER
 * BY clauses of a master and a detail dataset definition. The screen frame, the print template and
 * the dialogs share this class: a dialog writes into such an object, and Apply must run before the
 * changed choices reach the query. The frame shows one unit and steps to its neighbours, while a
 * print runs over the selected units. The template has its own parameter object, copied from the
 * frame's or, for a workbook, set up from the table's comment.
 */
#include "payroll/reports/ui/WMstOURepCDSFrame.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/definitions/ui/WMstOUParamsFrame.h"
#include "payroll/definitions/ui/WMstOURepDDMngr.h"
#include "payroll/definitions/ui/WOrgUnitsDD_DM.h"
#include "payroll/definitions/ui/WZfdDefDlg.h"
#include "payroll/definitions/ui/WZpdDefDlg.h"
#include "payroll/logs/ui/WLogsLinks.h"
#include "payroll/reports/ui/WFixMainRepCDSFrame.h"
#include "payroll/reports/ui/WMainRecCDSFrame.h"
#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/reports/ui/WPayBillCDSFrame.h"
#include "payroll/reports/ui/WRepOpen_p.h"
#include "payroll/reports/ui/WWRRecCDSFrame.h"
#include "payroll/runtime/ui/WCltCPUEnv.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WBaseRecPrnTmpl.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WFixRecCDSFrame.h"
#include "payroll/worksheets/ui/WMMParamsFrames.h"
#include "payroll/worksheets/ui/WTransListDlgs.h"
#include "payroll/worksheets/ui/WTransParamsFrame.h"
#include "payroll/worksheets/ui/WTransRecCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"
#include "ui/main/MainForm.h"

#include <algorithm>

// The handlers are registered here under text names that repeat the C++ names, so renaming a
// method means changing its string too.
VIVUR_DEFINE_CLASS(TWMstOURepCDSFrame, TWRepCDSFrame, nullptr, [](TClassBuilder<TWMstOURepCDSFrame>& b) {
  b.Method("btn_NextPrevClick", &TWMstOURepCDSFrame::btn_NextPrevClick);
  b.Method("btn_DetViewClick", &TWMstOURepCDSFrame::btn_DetViewClick);
  b.Method("mi_DetArtListClick", &TWMstOURepCDSFrame::mi_DetArtListClick);
})
VIVUR_DEFINE_CLASS(TWOUMainRepDlg, TReportDlg, nullptr, [](TClassBuilder<TWOUMainRepDlg>&) {})
VIVUR_DEFINE_CLASS(TWOUTransRepDlg, TReportDlg, nullptr, [](TClassBuilder<TWOUTransRepDlg>&) {})
VIVUR_DEFINE_CLASS(TWMstOURepPrnTmpl, TWMDTmpl, nullptr, [](TClassBuilder<TWMstOURepPrnTmpl>& b) {
  b.Method("MasterBndBeforePrint", &TWMstOURepPrnTmpl::MasterBndBeforePrint);
})
VIVUR_DEFINE_CLASS(TWOUMainRepPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TWOUMainRepPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TWOUTransRepPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TWOUTransRepPrnDlg>&) {})

namespace {

// The literals hold Persian text encoded as UTF-8; reading them as Latin-1 would turn each letter
// into two wrong characters.
QString wouText(const char* s) { return QString::fromUtf8(s); }
TAccCltApp& wouApp() { return TVivURParams::App(); }

// The department of the salary record, else the person's; events: the person's.
constexpr int kWouMainDeptColumn = 2, kWouTransDeptColumn = 0;

// The sign of the key makes the choice here and in the factories below: 7 gives the events'
// facility, 0 or -1 the salary report's.
int wouFacility(int transKindKey) { return transKindKey > 0 ? WOUTransRepFacility : WOUMainRepFacility; }
int wouFormKind(int transKindKey) { return transKindKey > 0 ? WOUTransRepFormKind : WOUMainRepFormKind; }

// An id that is already declared is skipped, so repeated calls on one definition leave a single
// field.
void wouVariable(TDataDef* dd, int id, const char* caption, TDDUsageCtrl usage) {
  if (!dd->VirtualFields()->FindByContentId(id))
    TVivURParams::AddDataDefVirtualField(dd, wouText(caption), id, true, true, 0, dftWideString, usage);
}

// The choices of a dialog's form combo; 0 without one.
int wouComboForm(const TComboBox* combo) {
  // The form number sits in the item's object slot as an integer cast to a pointer, so the slot
  // must not be dereferenced. With no selection the index is -1 and the result 0; a negative
  // number is raised to 0 as well.
  const int i = combo->ItemIndex();
  return i < 0 ? 0 : std::max(0, int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i))));
}

// Event forms are looked up by event kind and form kind, salary forms by form kind alone. The
// current ZfdNum goes along in both cases.
void wouFillForms(TWMstOURepParams& p, TComboBox* combo) {
  if (p.FromTranses())
    FillWTRFormDefCombo(p.TransKindKey, WOUTransRepFormKind, combo, p.ZfdNum);
  else
    wouApp().FillFormDefCombo(WOUMainRepFormKind, combo, p.ZfdNum);
}

}  // namespace

// ---- the parameters ----

std::unique_ptr<TWDDMngr> TWMstOURepParams::CreateDDMngr(int transKindKey) {
  // Takes the kind as an argument because the constructor calls it for the base class, before the
  // TransKindKey member has been set.
  if (transKindKey > 0)
    return MakeOUTransRepDDMngr(transKindKey);
  return MakeOUMainRepDDMngr();
}

// A negative kind is stored as 0, so -3 and 0 both give the salary report. The base gets its
// definition manager first, and the body relies on that manager when it declares the report
// variables.
TWMstOURepParams::TWMstOURepParams(int transKindKey)
    : TWRepParams(CreateDDMngr(transKindKey), wouFormKind(transKindKey), WOURepImageIndex),
      TransKindKey(std::max(0, transKindKey)),
      MstOUParams(std::make_unique<TWMstOUParams>()),
      FixParams(std::make_unique<TWFixParams>()),
      DeptOUParams(std::make_unique<TWDeptOUParams>(transKindKey > 0 ? kWouTransDeptColumn : kWouMainDeptColumn,
                                                    WAllDeptsRepFacility, true)) {
  // The three definitions below are created with holder_ as their owner. It has no owner itself,
  // so the destructor has to free it.
  holder_ = Create<TComponent>(nullptr);
  OUSortDef = Create<TSortDef>(holder_);
  RowSortDef = Create<TSortDef>(holder_);
  RowFilterDef = Create<TFilterDef>(holder_);
  // Adding the key to the base number gives an event kind a filter number of its own: kind 7 uses
  // base + 7, kind 8 base + 8. Salary filters have one number.
  RowFilterDef->Kind = FromTranses() ? WOUTransRepFilterKindBase + TransKindKey : WOUMainRepFilterKind;
  // One group of parameters is created and the other stays null: TransParams for events,
  // MainParams and BPParams for salaries. Code that uses them must branch on FromTranses() or test
  // the pointer first.
  if (FromTranses()) {
    TransParams = std::make_unique<TWTransParams>(TransKindKey, true);
    TransParams->LoadTransKind();
  } else {
    MainParams = std::make_unique<TWMainParams>(false, true);
    BPParams = std::make_unique<TWBPParams>(true);
  }
  // Both ends start at the last posted month, so a new report covers a single month.
  Month = EndMonth = TWCltCPUEnv::ReadLastPostedMonth();
  // The form saved for this event kind is taken over when the application and its settings are
  // there; otherwise ZfdNum keeps the value it had after the base constructor.
  if (TAccCltApp* a = AccCltApp(); a && a->GetSettings() && FromTranses())
    ZfdNum = a->GetSettings()->GetWTRFormDef(TransKindKey, WOUTransRepFormKind);
  // Comes last because it extends the data definition of the manager that the base class now
  // holds.
  DeclareReportVariables(DDMngr->DataDef(), TransKindKey);
}

// Frees the owner of the two sort definitions and the row filter; the parameter groups are
// released by their unique_ptr members.
TWMstOURepParams::~TWMstOURepParams() { holder_->Free(); }

// Copies the choices from another object of the same kind. The kinds must match because the other
// variant's groups are null and its filter and sort definitions refer to other fields. The test
// stands before the first copy, so a mismatch throws and leaves this object unchanged.
void TWMstOURepParams::Assign(const TWRepParams& source) {
  const auto* s = dynamic_cast<const TWMstOURepParams*>(&source);
  if (!s || s->TransKindKey != TransKindKey)
    throw Exception(wouText(SWMstOURepKindMismatch));
  TWRepParams::Assign(source);
  EndMonth = s->EndMonth;
  MstOUParams->Assign(*s->MstOUParams);
  FixParams->Assign(*s->FixParams);
  DeptOUParams->Assign(*s->DeptOUParams);
  // The kinds are equal at this point, so the group tested here exists on both sides.
  if (FromTranses()) {
    TransParams->Assign(*s->TransParams);
  } else {
    MainParams->Assign(*s->MainParams);
    BPParams->Assign(*s->BPParams);
  }
  RowFilterDef->Assign(s->RowFilterDef);
  OUSortDef->Assign(s->OUSortDef);
  RowSortDef->Assign(s->RowSortDef);
}

// Turns the choices into clauses: the master's condition, its order when printing, then the
// detail's joins, conditions and order. The captions come last and are kept in members, where
// GetReportVariable reads them, so a report shows the texts of the latest Apply. A null detail is
// allowed; the master is required.
void TWMstOURepParams::Apply(TDataSetDef* master, TDataSetDef* detail, bool forPrint) {
  // 1: the one unit on screen, the selected units in print.
  MstOUParams->ApplyMasterWhere(master, forPrint);
  // 2: the units' order.
  if (forPrint) {
    // The user's order comes first, then MstOUParams gets the same string to extend. The clause is
    // assigned after that, so both parts reach it. On screen there is a single unit and the clause
    // is left alone.
    QString order = OUSortDef->AsOrderStr(master, false, true);
    MstOUParams->AddOrderBy(order);
    master->OrderByClause = order;
  }
  if (detail)
    applyDetail(detail);
  // 6: the captions.
  MstOUParams->UpdateCaptions();
  FixParams->UpdateCaptions();
  if (FromTranses()) {
    TransParams->UpdateCaptions();
    // Events have no month range, so the caption is emptied.
    MonthCaption.clear();
  } else {
    MainParams->UpdateCaptions();
    BPParams->UpdateCaptions();
    MonthCaption = TWageVQParams::FormatMonthRange(Month, EndMonth);
  }
  OUFilterCaption = MstOUParams->Filter()->AsCaptionStr();
  RowFilterCaption = RowFilterDef->AsCaptionStr();
  OUSortCaption = OUSortDef->AsCaptionStr(master);
  // The sort caption is worked out against a dataset definition, so without a detail it stays
  // empty.
  RowSortCaption = detail ? RowSortDef->AsCaptionStr(detail) : QString();
}

// Writes the detail's part of the query and needs a detail that is not null. Both clauses are
// built in local strings and assigned whole, so a second call replaces the earlier conditions
// instead of adding to them.
void TWMstOURepParams::applyDetail(TDataSetDef* detail) {
  // 3: the joins of the departments' and units' filter and of the months.
  DeptOUParams->MarkJoinTables(detail);
  if (!FromTranses()) {
    // BPParams works on the payroll type of definition, so the cast is checked first. Another type
    // is a programming error and throws before the month range is applied.
    auto* wdetail = dynamic_cast<TWDataSetDef*>(detail);
    if (!wdetail)
      throw Exception(QStringLiteral("Sys Error: no payroll dataset definition (TWMstOURepParams)."));
    // Both calls get the same two months, so salary records and back-pay cover the same range.
    MainParams->ApplyToMonthRange(Month, EndMonth, detail);
    BPParams->ApplyToDataSetDef(Month, EndMonth, wdetail);
  }
  // 4: the rows' conditions and their link to the master row's unit.
  QString where = RowFilterDef->AsWhereStr(detail, false);
  // The string already holds the user's row filter, and the groups add their own conditions to it
  // in turn. The clause is set once, after the link to the unit.
  FixParams->AddWhere(where);
  DeptOUParams->AddWhere(where);
  if (FromTranses()) {
    TransParams->AddWhere(where);
    // Without this link a unit would list the rows of other units too. Events are linked by
    // MstOUParams' Fix link, salary rows by its Main link.
    TOrvaVQParams::AddAndCondition(where, MstOUParams->GetFixDetailLink());
  } else {
    MainParams->AddWhere(where);
    BPParams->AddWhere(where);
    TOrvaVQParams::AddAndCondition(where, MstOUParams->GetMainDetailLink());
  }
  detail->WhereClause = where;
  // 5: the rows' order.
  QString order = RowSortDef->AsOrderStr(detail, false, true);
  // The date, series and number come after the user's own order and settle ties. If the user sorts
  // by person, events of one person still come in date order, then by series and number.
  if (FromTranses()) {
    for (const char* f : {"wtr_EffDate", "wtr_Series", "wtr_Num"})
      AddOrderByField(order, QString::fromLatin1(f), false);
  } else if (Month != EndMonth) {
    // The month is needed as a sort key when the range has more than one: months 3 to 5 give a
    // person up to three rows to put in order. With equal ends the key would change nothing.
    AddOrderByField(order, QStringLiteral("(wm_Month)"), false);
  }
  detail->OrderByClause = order;
}

// Declares on a data definition the variables that GetReportVariable answers. The row filter's
// variable is added in both variants, so finding it means this has run before, and the call ends
// there. A null definition is ignored.
void TWMstOURepParams::DeclareReportVariables(TDataDef* dd, int transKindKey) {
  if (!dd || dd->VirtualFields()->FindByContentId(WOURepRowFilterVar))
    return;
  // The tested id stands for its whole group: if it is present, the group counts as declared and
  // is not added twice. The parameter object is a temporary, needed just for the call that adds
  // the fields.
  if (!dd->VirtualFields()->FindByContentId(300))
    TWFixParams().AddReportVariables(dd);
  if (!dd->VirtualFields()->FindByContentId(350))
    TWMstOUParams().AddReportVariables(dd);
  // The temporaries are built with the same arguments as the constructor uses for its members, so
  // the declared variables belong to the same variant of the group. A change in one place needs
  // the same change in the other.
  if (transKindKey > 0) {
    if (!dd->VirtualFields()->FindByContentId(330))
      TWTransParams(transKindKey, true).AddPrintReportVariables(dd);
  } else {
    if (!dd->VirtualFields()->FindByContentId(310))
      TWMainParams(false, true).AddReportVariables(dd);
    if (!dd->VirtualFields()->FindByContentId(320))
      TWBPParams(true).AddReportVariables(dd);
    // Declared for the salary report alone, matching GetReportVariable, which leaves this value
    // untouched for events.
    wouVariable(dd, WOURepMonthVar, "محدوده ماه", ducFree);
  }
  wouVariable(dd, WOURepRowFilterVar, "شرايط سطرها", ducFree);
  wouVariable(dd, WOURepRowSortVar, "ترتيب سطرها", ducFree);
  // The units' filter and order are declared for print only: the screen shows one unit at a time,
  // and Apply sets no unit order for it.
  wouVariable(dd, WOURepOUFilterVar, "شرايط واحدهاي سازماني", ducPrnOnly);
  wouVariable(dd, WOURepOUSortVar, "ترتيب واحدهاي سازماني", ducPrnOnly);
}

// Offers the id to the parameter groups of this variant, then to this class's own captions. The
// value is passed through by reference; an id outside the switch leaves it as the groups left it.
// The captions are those of the last Apply and are empty before it.
void TWMstOURepParams::GetReportVariable(int contentId, QVariant& value) const {
  FixParams->GetReportVariable(contentId, value);
  MstOUParams->GetReportVariable(contentId, value);
  if (FromTranses()) {
    TransParams->GetReportVariable(contentId, value);
  } else {
    MainParams->GetReportVariable(contentId, value);
    BPParams->GetReportVariable(contentId, value);
  }
  switch (contentId) {
    case WOURepMonthVar:
      if (!FromTranses())
        value = MonthCaption;
      break;
    case WOURepRowFilterVar: value = RowFilterCaption; break;
    case WOURepRowSortVar: value = RowSortCaption; break;
    case WOURepOUFilterVar: value = OUFilterCaption; break;
    case WOURepOUSortVar: value = OUSortCaption; break;
    default: break;
  }
}

// ---- the frame ----

TWMstOURepCDSFrame::TWMstOURepCDSFrame(int transKindKey)
    : TWRepCDSFrame(transKindKey > 0 ? OUTransRepActFlags : OUMainRepActFlags,
                    [transKindKey] { return std::make_unique<TWMstOURepParams>(transKindKey); }),
      TransKindKey(std::max(0, transKindKey)) {}

// Adapts the inherited bars to a report that is read, not edited: record navigation and editing
// buttons are hidden, the two page buttons step through the units, and the detail view button gets
// a menu built here.
void TWMstOURepCDSFrame::AfterConstruction() {
  TWRepCDSFrame::AfterConstruction();
  const bool events = FromTranses();
  SetCaption(wouText(events ? SWOUTransRepCaption : SWOUMainRepCaption));
  // The list mixes buttons of the master and the detail bar. A pointer may be null, hence the test
  // in the loop.
  for (TToolButton* b :
       {btn_Last,     btn_Next,      btn_Prev,       btn_First,       btn_Insert,        btn_Delete,
        btn_GridEdit, btn_EditByDlg, btn_ClearField, btn_SaveAndNew,  btn_CancelUpdates, btn_ApplyUpdates,
        btn_LastPage, btn_FirstPage, btn_View,       btn_DetLast,     btn_DetNext,       btn_DetPrev,
        btn_DetFirst, btn_DetInsert, btn_DetDelete,  btn_DetGridEdit, btn_DetEditByDlg,  btn_DetClearField})
    if (b)
      b->SetVisible(false);
  const QString what = wouText(events ? "رخدادهاي" : "حقوق");
  const struct {
    TToolButton* button;
    const char* hint;
  } pages[] = {{btn_NextPage, "گزارش %s واحد سازماني بعدي (Ctrl+PgDn)"},
               {btn_PrevPage, "گزارش %s واحد سازماني قبلي (Ctrl+PgUp)"}};
  // The hint's %s is replaced by the word for events or for salaries, so one pair of texts serves
  // both variants. Both buttons share one handler, which tells them apart by Sender.
  for (const auto& p : pages)
    if (p.button) {
      p.button->SetVisible(true);
      p.button->SetHint(FormatV(wouText(p.hint), what));
      p.button->OnClick = [this](TObject* s) { btn_NextPrevClick(s); };
    }
  // The frame is the owner of the menu and its items, so they are released together with it.
  DetViewMenu = Create<TPopupMenu>(this);
  DetViewMenu->SetName(QStringLiteral("DetViewMenu"));
  // Creates an item, hangs it under the given parent and returns it. An empty shortcut text sets
  // none, and an empty click function makes an item that merely opens a submenu.
  auto item = [this](TMenuItem* parent, const char* name, const char* caption, const char* shortCut,
                     std::function<void(TObject*)> click) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(wouText(caption));
    if (*shortCut)
      mi->SetShortCut(TextToShortCut(QString::fromLatin1(shortCut)));
    mi->OnClick = std::move(click);
    parent->Add(mi);
    return mi;
  };
  // Both handlers decide by comparing Sender with the item members, so a new item must be stored
  // in a member and given a branch in its handler.
  auto view = [this](TObject* s) { btn_DetViewClick(s); };
  auto arts = [this](TObject* s) { mi_DetArtListClick(s); };
  TMenuItem* root = DetViewMenu->Items();
  mi_DetViewMainRec = item(root, "mi_DetViewMainRec", "رکورد کامل اطلاعات اصلی حقوق", "F9", view);
  mi_DetViewBPRec = item(root, "mi_DetViewBPRec", "رکورد کامل تفاوت ناشی از معوقه", "Shift+F9", view);
  mi_DetViewFixRec = item(root, "mi_DetViewFixRec", "رکورد کامل مشخصات پایه پرسنلی", "Alt+F9", view);
  mi_DetViewWRRec = item(root, "mi_DetViewWRRec", "رکورد کامل اطلاعات متغیر ماهانه", "Ctrl+F9", view);
  mi_DetTransRec = item(root, "mi_DetTransRec", "رکورد کامل رخداد", "", view);
  mi_DetMainBPRep = item(root, "mi_DetMainBPRep", "سوابق معوقه", "Shift+F5", view);
  mi_DetPayBill = item(root, "mi_DetPayBill", "فيش حقوق", "F4", view);
  mi_DetFixMain = item(root, "mi_DetFixMain", "گزارش ماهانه حقوق پرسنل", "Ctrl+F5", view);
  // The caption is empty here because it depends on the number of marked rows;
  // refreshArtListCaptions fills it, and that of mi_DetTRArtList.
  mg_DetArtList = item(root, "mg_DetArtList", "", "", {});
  mi_DetArtList_Main = item(mg_DetArtList, "mi_DetArtList_Main", "منعکس شده در اطلاعات اصلی حقوق", "", arts);
  mi_DetArtList_BP = item(mg_DetArtList, "mi_DetArtList_BP", "منعکس شده در سوابق معوقه", "", arts);
  mi_DetTRArtList = item(root, "mi_DetTRArtList", "", "", arts);
  // These items need salary data, which event rows do not have. The personal record and the
  // monthly variable record stay visible in both variants, as they need nothing but the person's
  // key. Hiding an item also turns off its key in FrameKeyDown.
  for (TMenuItem* salary :
       {mi_DetViewMainRec, mi_DetViewBPRec, mi_DetMainBPRep, mi_DetPayBill, mi_DetFixMain, mg_DetArtList})
    salary->SetVisible(!events);
  mi_DetTransRec->SetVisible(events);
  mi_DetTRArtList->SetVisible(events);
  // The back-pay history is another screen's and shows once it is there.
  mi_DetMainBPRep->SetVisible(false);
  // The voucher list is the vouchers module's.
  if (!WLogsLinks::ShowWArtList) {
    // Has to follow the lines that set visibility by variant, or those would show the items again.
    mg_DetArtList->SetVisible(false);
    mi_DetTRArtList->SetVisible(false);
  }
  // A click on the button itself opens the event or the main salary record, and its arrow opens
  // the menu. The handler is the one the menu items use, with the button as Sender.
  if (btn_DetView) {
    btn_DetView->SetVisible(true);
    btn_DetView->SetHint(wouText(events ? "رکورد کامل رخداد (Enter)" : "رکورد کامل اطلاعات اصلي حقوق (Enter)"));
    btn_DetView->SetStyle(tbsDropDown);
    btn_DetView->SetDropdownMenu(DetViewMenu);
    btn_DetView->OnClick = view;
  }
  // The grid is not there yet: the captions of no selection.
  refreshArtListCaptions(0);
}

// Does the work that needs the detail grid and the dataset, which are there once the base has run.
void TWMstOURepCDSFrame::DoCreate() {
  TWRepCDSFrame::DoCreate();
  if (TZfdDBGrid* g = GetDetGrid()) {
    // Options is a set of bits, so multiple selection is added without touching the others. It
    // lets the user mark several rows for the voucher list.
    g->SetOptions(g->Options() | (1u << dgMultiSelect));
    // The button is passed as Sender in place of the grid, so a double click opens the same record
    // as the button does.
    g->OnDblClick = [this](TObject*) { btn_DetViewClick(btn_DetView); };
  }
  DynCDS->ReadOnly = true;
}

// Passes false for print, so the master is limited to the one unit on screen.
void TWMstOURepCDSFrame::ApplyParams() { MstOURepParams()->Apply(MainDSD, DetDSD, false); }

// Moves to the next unit if the sender is btn_NextPage, otherwise to the previous one.
void TWMstOURepCDSFrame::btn_NextPrevClick(TObject* Sender) {
  TWMstOURepParams* p = MstOURepParams();
  // No such unit: the message, the move abandoned, the unit kept.
  p->MstOUParams->StepMaster(Sender == btn_NextPage);
  // The master's condition alone is rewritten: the rows follow the unit through the link in their
  // own clause, so filters, joins and orders stay valid for the new unit.
  p->MstOUParams->ApplyMasterWhere(MainDSD, false);
  // The clause has changed, so the dataset is marked stale before the refresh.
  DynCDS->MarkXMLStale();
  RefreshData(true);
}

// Opens the screen that belongs to the clicked item for the current detail row, passing on this
// report's department choices. With no open dataset, no rows or no usable key it does nothing and
// gives no message. The checks go from the person's key to the event's key or the month, as the
// later screens need more.
void TWMstOURepCDSFrame::btn_DetViewClick(TObject* Sender) {
  TOrvaCDS* rows = GetDetCDS();
  if (!rows || !rows->Active() || rows->IsEmpty())
    return;
  // A missing field and a null both read as 0, which the tests below treat as no key. The two
  // variants have different fields, so a missing one is normal.
  auto intOf = [rows](const char* name) {
    TField* f = rows->FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsInteger() : 0;
  };
  const int fixKey = intOf("fi_Key");
  if (fixKey <= 0)
    return;
  TWMstOURepParams* p = MstOURepParams();
  const TWDeptOUParams* depts = p->DeptOUParams.get();
  // These two screens need the person's key and no month, so they are handled before the variants
  // part.
  if (Sender == mi_DetViewFixRec) {
    TWFixRecCDSFrame::ShowForFix(fixKey, depts, Floating);
    return;
  }
  if (Sender == mi_DetViewWRRec) {
    TWWRRecCDSFrame::ShowForFix(fixKey, depts, Floating);
    return;
  }
  // Events leave here in every case. The code below uses MainParams and BPParams, which are null
  // for events.
  if (FromTranses()) {
    const int eventKey = intOf("wtr_Key");
    if (eventKey > 0 && (Sender == mi_DetTransRec || Sender == btn_DetView))
      TWTransRecCDSFrame::ShowRecord(TransKindKey, eventKey, Floating, depts);
    return;
  }
  // The remaining screens belong to a salary row. They take its own month, which in a report over
  // several months tells apart the rows of one person.
  const int month = intOf("mi_Month");
  if (month <= 0)
    return;
  if (Sender == mi_DetViewBPRec)
    TWBPRecCDSFrame::ShowForFix(fixKey, month, depts, p->MainParams.get(), p->BPParams.get(), Floating);
  else if (Sender == mi_DetPayBill)
    TWPayBillCDSFrame::DoRepHot(fixKey, month, Floating, depts, p->BPParams.get(), p->MainParams.get());
  else if (Sender == mi_DetFixMain)
    TWFixMainRepCDSFrame::ShowForFix(fixKey, p->BPParams.get(), Floating, p->DeptOUParams.get());
  else if (Sender == mi_DetViewMainRec || Sender == btn_DetView)
    TWMainRecCDSFrame::ShowForFix(fixKey, month, depts, p->MainParams.get(), Floating);
}

// Counts the marked rows of the detail grid; before the grid exists the count is 0, as it is with
// nothing marked.
int TWMstOURepCDSFrame::SelectedDetailCount() {
  TZfdDBGrid* g = GetDetGrid();
  return g ? g->SelectedRows()->Count() : 0;
}

// Gathers the values of one key field from the marked rows into a single string. It is empty when
// there is no open dataset or no row.
QString TWMstOURepCDSFrame::CollectDetailKeys(const QString& field) {
  TOrvaCDS* rows = GetDetCDS();
  if (!rows || !rows->Active() || rows->IsEmpty())
    return QString();
  return WCollectMarkedKeys(*rows, GetDetGrid(), field);
}

// Collects the voucher keys of the marked rows and hands them to the vouchers module as one list.
void TWMstOURepCDSFrame::mi_DetArtListClick(TObject* Sender) {
  TOrvaCDS* rows = GetDetCDS();
  if (!rows || !rows->Active() || rows->IsEmpty())
    return;
  QString keys;
  // Back-pay vouchers are not on the rows themselves: the keys of the salary records are collected
  // first and then translated, together with the chosen BPLogKeys, into voucher keys. The other
  // two items read the voucher key straight from the row.
  if (Sender == mi_DetArtList_BP)
    keys = WBPArtKeysOfMains(CollectDetailKeys(QStringLiteral("mi_Key")), MstOURepParams()->BPParams->BPLogKeys);
  else
    keys = CollectDetailKeys(QString::fromLatin1(Sender == mi_DetTRArtList ? "wtr_ArtKey" : "mi_ArtKey"));
  // Rows can exist without leading to a voucher. The user then gets a message instead of an empty
  // list.
  if (keys.isEmpty())
    throw Exception(wouText(SWOURepArtListEmpty));
  if (WLogsLinks::ShowWArtList)
    WLogsLinks::ShowWArtList(keys, Floating);
}

// Marking rows does not call this frame, so the captions are brought up to date at idle time. The
// pointer test covers idle calls before the menu is built.
void TWMstOURepCDSFrame::UpdateOnIdle() {
  TWRepCDSFrame::UpdateOnIdle();
  if (!DesignInstance && mg_DetArtList)
    refreshArtListCaptions(SelectedDetailCount());
}

// With nothing marked the caption speaks of the row under the cursor; with three marked rows it
// contains the number 3. Both items get the text, whichever is visible, so both must exist before
// the call.
void TWMstOURepCDSFrame::refreshArtListCaptions(int n) {
  const QString what = wouText(FromTranses() ? "رخداد" : "رکورد");
  const QString caption = n == 0 ? FormatV(wouText("مرور اسناد دستمزد مربوط به %s تحت مکاننما"), what)
                                 : FormatV(wouText("مرور اسناد دستمزد مربوط به %d %s انتخاب شده"), n, what);
  mg_DetArtList->SetCaption(caption);
  mi_DetTRArtList->SetCaption(caption);
}

// Gives the menu's keys their effect in the frame. A key that was used is set to 0 so that it is
// not handled again; the others go on to the base class.
void TWMstOURepCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  constexpr quint16 kEnter = 13, kF4 = 115, kF5 = 116, kF9 = 120;
  // Keeps just the Ctrl, Shift and Alt bits, because the shift state can also carry mouse buttons.
  // The comparisons are exact: Ctrl+F9 finds the monthly variable record, while Ctrl+Shift+F9
  // matches nothing here.
  const unsigned mods = shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt));
  const bool ctrl = mods == (1u << ssCtrl), alt = mods == (1u << ssAlt), sh = mods == (1u << ssShift);
  if (mods == 0 && key == kEnter && ClickBarButton(tb_Detail, btn_DetView)) {
    key = 0;
    return;
  }
  TMenuItem* item = mods == 0 && key == kF4   ? mi_DetPayBill
                    : mods == 0 && key == kF9 ? mi_DetViewMainRec
                    : ctrl && key == kF9      ? mi_DetViewWRRec
                    : alt && key == kF9       ? mi_DetViewFixRec
                    : sh && key == kF9        ? mi_DetViewBPRec
                    : sh && key == kF5        ? mi_DetMainBPRep
                    : ctrl && key == kF5      ? mi_DetFixMain
                                              : nullptr;
  // A hidden item is passed over, so F4 for the pay slip does nothing here in the event report and
  // goes to the base class.
  if (item && item->Visible() && ClickBarMenuItem(item, tb_Detail, btn_DetView)) {
    key = 0;
    return;
  }
  TWRepCDSFrame::FrameKeyDown(key, shift);
}

TWRepPrgRunnerClass TWMstOURepCDSFrame::PrgRunnerClass() { return &TWRepPrgRunner::New<TWMMRepPrgRunner>; }

// Supplies the report variables on screen from the frame's own parameters; the template has a
// counterpart that uses its copy.
void TWMstOURepCDSFrame::GetWOrgUnitVData(const TDataDef*, int contentId, QVariant& value) {
  MstOURepParams()->GetReportVariable(contentId, value);
}

TReportDlg* TWMstOURepCDSFrame::CreateReportDlg() {
  if (FromTranses())
    return Create<TWOUTransRepDlg>(nullptr);
  return Create<TWOUMainRepDlg>(nullptr);
}

// The template gets the kind alone and builds its own parameters from it. The choices arrive
// later, in PreparePrnTemplate.
TPrnTemplate* TWMstOURepCDSFrame::CreatePrnTemplate() { return Create<TWMstOURepPrnTmpl>(nullptr, TransKindKey); }

// Copies the screen's choices into the template, so changes made in the print dialog stay out of
// the frame. The clauses are written after the copy; in the other order they would come from the
// template's defaults.
void TWMstOURepCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TWMstOURepPrnTmpl*>(tmpl);
  if (!t || !t->MstOURepParams())
    return;
  t->MstOURepParams()->Assign(*MstOURepParams());
  t->PrepareQuery();
}

TZpdPrintDlg* TWMstOURepCDSFrame::CreatePrnDlg() {
  if (FromTranses())
    return Create<TWOUTransRepPrnDlg>(nullptr);
  return Create<TWOUMainRepPrnDlg>(nullptr);
}

// The right is required before the frame is created. The result is null when WPrepareReport
// returns false; otherwise it is the shown frame.
TWMstOURepCDSFrame* ShowWMstOURep(int transKindKey) {
  wouApp().RequireRight(wouFacility(transKindKey));
  auto* f = Create<TWMstOURepCDSFrame>(transKindKey);
  if (!WPrepareReport<TWMstOURepCDSFrame>(f, true, [](TWMstOURepCDSFrame&) {}))
    return nullptr;
  return WShowReport(f, false);
}

// ---- the dialogs ----

void TWOUMainRepDlg::AfterConstruction() {
  // The controls are created in code, so their order and positions here are the layout.
  TReportDlg::AfterConstruction();
  SetText(wouText(SWOUMainRepCaption));
  SetClientWidth(560);
  SetClientHeight(520);
  // The page control ends at 6 + 460 = 466 of a height of 520, which leaves 54 free below it. A
  // change of one height needs the same change of the other.
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 548, 460);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  MstOUParamsFrame = PlaceControl<TWMstOUParamsFrame>(this, ts_Content, "MstOUParamsFrame", 4, 4, 530, 110);
  FixParamsFrame = PlaceControl<TWFixParamsFrame>(this, ts_Content, "FixParamsFrame", 10, 116, 500, 100);
  StMonthFrame = PlaceControl<TWMonthFrame>(this, ts_Content, "StMonthFrame", 10, 220, 500, 40);
  StMonthFrame->lbl_Month->SetCaption(wouText("اطلاعات اصلی حقوق - ماه"));
  EndMonthFrame = PlaceControl<TWEndMonthFrame>(this, ts_Content, "EndMonthFrame", 10, 262, 500, 60);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_Zfd", "فرم نمايش گزارش", 400, 340, 120);
  cb_Zfd = PlaceControl<TComboBox>(this, ts_Content, "cb_Zfd", 80, 338, 310, 24);
  cb_Zfd->SetStyle(csDropDownList);
  ts_Main = AddPage(this, PageCtrl, "ts_Main", "حقوق");
  MainParamsFrame = PlaceControl<TWMMMainParamsFrame>(this, ts_Main, "MainParamsFrame", 10, 6, 500, 90);
  BPParamsFrame = PlaceControl<TWMMBPParamsFrame>(this, ts_Main, "BPParamsFrame", 10, 100, 500, 70);
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "بخش و سازمان");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUParamsFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  OrderFrame = FillPage<TSortOrderFrame>(this, ts_Order, "OrderFrame");
  PageCtrl->SetActivePage(ts_Content);
}

// Fills the controls from the frame's parameters. The cast is unchecked, and MainParams and
// BPParams are dereferenced, so the frame must be a salary report.
void TWOUMainRepDlg::ParamsToControls(TComponent* reportFrame) {
  TWMstOURepParams& p = *static_cast<TWMstOURepCDSFrame*>(reportFrame)->MstOURepParams();
  MstOUParamsFrame->SetParams(*p.MstOUParams);
  FixParamsFrame->SetParams(*p.FixParams);
  const int last = TWCltCPUEnv::ReadLastPostedMonth();
  StMonthFrame->Setup(wmrPosted, p.Month, last);
  // Equal months are shown as a single month; otherwise the frame shows the range's end. The last
  // posted month is passed to both month frames.
  EndMonthFrame->SetRange(p.EndMonth == p.Month, wmrPosted, last, p.EndMonth);
  MainParamsFrame->SetParams(*p.MainParams);
  BPParamsFrame->SetParams(*p.BPParams);
  DeptOUParamsFrame->SetParams(*p.DeptOUParams);
  wouFillForms(p, cb_Zfd);
  // The form can be chosen until the report has been created; after that the combo is disabled,
  // and the check and the read-back skip it.
  lbl_Zfd->SetEnabled(!ReportCreated);
  cb_Zfd->SetEnabled(!ReportCreated);
  TDataSetDef* detail = p.DDMngr->EffDetDSD();
  // The filter frame is given the filter definition itself, and ControlsToParams has no step for
  // it. The order has one, because its list must be stored explicitly.
  FilterFrame->LoadFilterDef(detail, p.RowFilterDef, true);
  OrderFrame->LoadFields(p.RowSortDef, detail, true, true);
}

// Lets the frames check their input one by one. The unit is handled by ResolveCode, which works on
// the code entered in its frame.
void TWOUMainRepDlg::CheckParams() {
  TReportDlg::CheckParams();
  MstOUParamsFrame->ResolveCode();
  FixParamsFrame->Validate();
  StMonthFrame->Validate();
  EndMonthFrame->Validate();
  MainParamsFrame->Validate();
  BPParamsFrame->Validate();
  DeptOUParamsFrame->Validate();
  // A disabled combo may be without a selection, as its value is not read then. An enabled one
  // must have a selection, or wouComboForm would give 0.
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() < 0)
    throw Exception(wouText(SWOURepNoForm));
}

// The reverse of ParamsToControls. It writes the parameters but does not touch the query, which
// follows in the frame's ApplyParams.
void TWOUMainRepDlg::ControlsToParams(TComponent* reportFrame) {
  TWMstOURepParams& p = *static_cast<TWMstOURepCDSFrame*>(reportFrame)->MstOURepParams();
  MstOUParamsFrame->GetParams(*p.MstOUParams);
  FixParamsFrame->GetParams(*p.FixParams);
  p.Month = StMonthFrame->GetMonth();
  // For a single month the end is copied from p.Month, so the start must be read first. A start of
  // month 4 with the single choice gives 4 to 4.
  p.EndMonth = EndMonthFrame->IsSingleMonth() ? p.Month : EndMonthFrame->GetMonth();
  MainParamsFrame->GetParams(*p.MainParams);
  BPParamsFrame->GetParams(*p.BPParams);
  DeptOUParamsFrame->GetParams(*p.DeptOUParams);
  if (cb_Zfd->Enabled())
    p.ZfdNum = wouComboForm(cb_Zfd);
  // The sort list is stored together with the detail definition, the same one the order frame took
  // its fields from.
  p.RowSortDef->SetSortList(OrderFrame->GetSortList(), p.DDMngr->EffDetDSD());
}

void TWOUTransRepDlg::AfterConstruction() {
  // Same structure as the salary dialog, but with event parameters in place of the months and the
  // salary page. It is 40 higher, 560 with pages 500 high, so the free strip below stays 54.
  TReportDlg::AfterConstruction();
  SetText(wouText(SWOUTransRepCaption));
  SetClientWidth(560);
  SetClientHeight(560);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 548, 500);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوی");
  MstOUParamsFrame = PlaceControl<TWMstOUParamsFrame>(this, ts_Content, "MstOUParamsFrame", 4, 4, 530, 110);
  TransParamsFrame = PlaceControl<TWTransParamsFrame>(this, ts_Content, "TransParamsFrame", 10, 116, 500, 200);
  FixParamsFrame = PlaceControl<TWFixParamsFrame>(this, ts_Content, "FixParamsFrame", 10, 320, 500, 100);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_Zfd", "فرم نمايش", 400, 430, 120);
  cb_Zfd = PlaceControl<TComboBox>(this, ts_Content, "cb_Zfd", 80, 428, 310, 24);
  cb_Zfd->SetStyle(csDropDownList);
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "بخش و سازمان");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUParamsFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  OrderFrame = FillPage<TSortOrderFrame>(this, ts_Order, "OrderFrame");
  PageCtrl->SetActivePage(ts_Content);
}

// Works like the salary dialog's method but dereferences TransParams, so it must be given a frame
// of an event kind.
void TWOUTransRepDlg::ParamsToControls(TComponent* reportFrame) {
  TWMstOURepParams& p = *static_cast<TWMstOURepCDSFrame*>(reportFrame)->MstOURepParams();
  MstOUParamsFrame->SetParams(*p.MstOUParams);
  TransParamsFrame->SetParams(*p.TransParams);
  FixParamsFrame->SetParams(*p.FixParams);
  DeptOUParamsFrame->SetParams(*p.DeptOUParams);
  wouFillForms(p, cb_Zfd);
  lbl_Zfd->SetEnabled(!ReportCreated);
  cb_Zfd->SetEnabled(!ReportCreated);
  TDataSetDef* detail = p.DDMngr->EffDetDSD();
  FilterFrame->LoadFilterDef(detail, p.RowFilterDef, true);
  OrderFrame->LoadFields(p.RowSortDef, detail, true, true);
}

// There are no months to check here; the event parameters take their place.
void TWOUTransRepDlg::CheckParams() {
  TReportDlg::CheckParams();
  MstOUParamsFrame->ResolveCode();
  TransParamsFrame->Validate();
  FixParamsFrame->Validate();
  DeptOUParamsFrame->Validate();
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() < 0)
    throw Exception(wouText(SWOURepNoForm));
}

void TWOUTransRepDlg::ControlsToParams(TComponent* reportFrame) {
  TWMstOURepParams& p = *static_cast<TWMstOURepCDSFrame*>(reportFrame)->MstOURepParams();
  MstOUParamsFrame->GetParams(*p.MstOUParams);
  TransParamsFrame->GetParams(*p.TransParams);
  FixParamsFrame->GetParams(*p.FixParams);
  DeptOUParamsFrame->GetParams(*p.DeptOUParams);
  // Once the report exists the combo is disabled, and ZfdNum keeps the form in use.
  if (cb_Zfd->Enabled())
    p.ZfdNum = wouComboForm(cb_Zfd);
  p.RowSortDef->SetSortList(OrderFrame->GetSortList(), p.DDMngr->EffDetDSD());
}

// ---- the print ----

namespace {

// Gives the number of the column set to print with. The constructor calls it while preparing the
// base class, so both rights are required before the template is built. Without settings the
// number is 0.
int wouColumnSet(int transKindKey) {
  TAccCltApp& a = wouApp();
  a.RequireRight(WRepPrintFacility);
  a.RequireRight(wouFacility(transKindKey));
  TSettings* s = a.GetSettings();
  if (!s)
    return 0;
  return transKindKey > 0 ? s->GetWTRMDDef(transKindKey, WOUTransRepFormKind) : s->GetMDDefNum(WOUMainRepFormKind);
}

}  // namespace

// The lambda copies the kind, so the parameters it makes belong to the same variant as the form
// kind and column set passed beside it.
TWMstOURepPrnTmpl::TWMstOURepPrnTmpl(TComponent* owner, int transKindKey)
    : TWMDTmpl(owner, wouFormKind(transKindKey), wouColumnSet(transKindKey),
               [transKindKey] { return std::make_unique<TWMstOURepParams>(transKindKey); }) {}

namespace {

// Recognizes the salary report by comparing the definition's id with that of the pattern. A null
// definition gives false, and the callers then ask for an event kind.
bool wouIsSalaryDef(const TDataDef* dataDef) {
  return dataDef && dataDef->DDId == WOrgUnitsDD().dd_WOUMainRepPat->DDId;
}

void wouCheckRights(int transKindKey) {
  TAccCltApp& a = wouApp();
  a.CheckRight(WRepPrintFacility);
  a.CheckRight(wouFacility(transKindKey));
}

// The workbook's side: the filters and the month range carried on.
class TWMstOURepXLExport : public TXLTemplateExport {
 public:
  using TXLTemplateExport::TXLTemplateExport;
  // Adds the parameter groups to the objects the workbook export works with. The list gets plain
  // pointers while the template and its parameters keep the ownership, so the template must
  // outlive the use of the list. The tests skip the groups of the other variant.
  void AddExtraDataSets(std::vector<TObject*>& list) override {
    TXLTemplateExport::AddExtraDataSets(list);
    // The cast holds because the factory in CreateForExcel makes templates of this class.
    auto* t = static_cast<TWMstOURepPrnTmpl*>(Template);
    TWMstOURepParams* p = t->MstOURepParams();
    list.push_back(p->FixParams.get());
    list.push_back(p->DeptOUParams.get());
    if (p->MainParams)
      list.push_back(p->MainParams.get());
    if (p->BPParams)
      list.push_back(p->BPParams.get());
    if (p->TransParams)
      list.push_back(p->TransParams.get());
    if (t->XLMonths)
      list.push_back(t->XLMonths.get());
  }
};

}  // namespace

// Starts from a workbook table instead of the screen: the kind is found first, then the rights are
// checked, and the template is created after that, so nothing is built for a user without them.
std::unique_ptr<TXLTemplateExport> TWMstOURepPrnTmpl::CreateForExcel(TDataDef* dataDef,
                                                                     const TXLListObjects& listObjects) {
  // The comment is looked up by the base name in the definition; with no definition an empty name
  // is passed. It is needed to find the event kind, as the salary report is recognized by its
  // definition.
  const QString comment = XLTableComment(dataDef ? dataDef->XL_BaseLOName : QString(), listObjects);
  const int kind = wouIsSalaryDef(dataDef) ? 0 : XLTransKindKeyOf(comment);
  wouCheckRights(kind);
  // The leading colons are needed: inside this method the plain name would find the member
  // function and not the global one.
  auto x = ::CreateForExcel(
      [kind, comment](IAppServer*, TDataDef*) -> TPrnTemplate* {
        auto* t = Create<TWMstOURepPrnTmpl>(nullptr, kind);
        // Set as soon as the template exists, so the comment is there before the export is built
        // around it.
        t->XLComment = comment;
        return t;
      },
      dataDef, listObjects,
      [](TPrnTemplate* t, TDataDef* def, const TXLListObjects& objects) {
        // The export gets the definition after the template has adjusted it, not the one that came
        // in.
        return std::make_unique<TWMstOURepXLExport>(t, t->AdjustDataDef(def), objects);
      });
  auto* t = static_cast<TWMstOURepPrnTmpl*>(x->Template);
  // The template takes its settings from the comment before the query is prepared. In the other
  // order the clauses would not reflect them.
  t->PrepareForExcel(comment);
  t->PrepareQuery();
  return x;
}

void TWMstOURepPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The workbook's template: the salary definition is kind 0, the events'
  // the kind the export names; the rights as errors.
  const int kind = wouIsSalaryDef(dataDef) ? 0 : GetXLTransKindKey();
  wouCheckRights(kind);
  // If the parameters are already of this kind they are kept, so choices already stored in them
  // are not lost when a definition is bound again.
  if (DynCDS && MstOURepParams() && MstOURepParams()->TransKindKey == kind)
    return;
  TWMDTmpl::CreateParams(dataDef);
  // Replacing RepParams destroys the old manager with it. DDMngr and the name lookup both hold a
  // plain pointer to that manager, so they are set anew right after; left alone, they would point
  // to freed memory.
  RepParams = std::make_unique<TWMstOURepParams>(kind);
  TWDDMngr* m = DDMngr = RepParams->DDMngr.get();
  FindComponentInstance = [m](const QString& name) { return m->ResolveStoredName(name); };
}

// Names the bands for the variant and hooks up the print check. The header and footer bands may be
// missing and are tested; the master and detail bands are required.
void TWMstOURepPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TWMDTmpl::BindDataDef(dataDef);
  const bool events = dataDef && dataDef->DDId == WOrgUnitsDD().dd_WOUTransRepPat->DDId;
  MasterBnd->Desc = wouText("اطلاعات واحدهاي سازماني");
  if (DetailHdrBnd)
    DetailHdrBnd->Desc = wouText(events ? "سرنويس اطلاعات رخدادها" : "سرنويس اطلاعات حقوق");
  DetailBnd->Desc = wouText(events ? "اطلاعات رخدادها" : "اطلاعات حقوق");
  if (DetailFtrBnd)
    DetailFtrBnd->Desc = wouText(events ? "پانويس اطلاعات رخدادها" : "پانويس اطلاعات حقوق");
  // The handler is attached when there is a dataset, since it asks whether the unit has rows.
  if (DynCDS)
    MasterBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { MasterBndBeforePrint(band, print); };
}

// Events have no month range and use the plain runner. Salary prints use the runner for months, as
// does a template without parameters.
TWRepPrgRunnerClass TWMstOURepPrnTmpl::PrgRunnerClass() {
  if (MstOURepParams() && MstOURepParams()->FromTranses())
    return &TWRepPrgRunner::New<TWRepPrgRunner>;
  return &TWRepPrgRunner::New<TWMMRepPrgRunner>;
}

// Without parameters the end month reads as 0, and the setter below ignores the value.
int TWMstOURepPrnTmpl::GetEndMonth() { return MstOURepParams() ? MstOURepParams()->EndMonth : 0; }

void TWMstOURepPrnTmpl::SetEndMonth(int month) {
  if (MstOURepParams())
    MstOURepParams()->EndMonth = month;
}

// Writes the clauses for printing, with true for the selected units in their order. It must run
// again after a change of the parameters. A template not yet bound to a master definition is left
// as it is.
void TWMstOURepPrnTmpl::PrepareQuery() {
  TWMstOURepParams* p = MstOURepParams();
  TDataSetDef* master = boundMaster();
  if (!p || !master)
    return;
  p->Apply(master, boundDetail(), true);
  DynCDS->MarkXMLStale();
}

// Tells whether the unit being printed has detail rows. It looks at the dataset bound to the
// detail, so the answer is for the current master row; a missing or closed dataset counts as no
// rows.
bool TWMstOURepPrnTmpl::unitHasRows() {
  TDataSetDef* detail = boundDetail();
  TDataSet* rows = detail ? detail->BoundDataSet() : nullptr;
  return rows && rows->Active() && !rows->IsEmpty();
}

// The master print options are applied after the base has prepared the report. The parameters are
// used unchecked, so they must exist by now.
void TWMstOURepPrnTmpl::PrepareTheReport(bool background) {
  TWMDTmpl::PrepareTheReport(background);
  WApplyMasterPrintOptions(*this, *MstOURepParams()->MstOUParams, masterPrinted_);
}

// Skips units without rows unless the user asked for them: with PrintEmptyMasters off, a unit with
// 0 rows is left out and one with 1 row is printed. With it on, the decision that came in stands.
// The outcome is kept in masterPrinted_ for the print options.
void TWMstOURepPrnTmpl::MasterBndBeforePrint(TBRCustomBand*, bool& PrintIt) {
  if (!MstOURepParams()->MstOUParams->PrintEmptyMasters)
    PrintIt = unitHasRows();
  masterPrinted_ = PrintIt;
}

// A template may be asked for a variable before it has parameters; the value is then left
// untouched.
void TWMstOURepPrnTmpl::GetWOrgUnitVData(const TDataDef*, int contentId, QVariant& value) {
  if (MstOURepParams())
    MstOURepParams()->GetReportVariable(contentId, value);
}

namespace {

// The print dialogs' shared pages: the units' and the rows' conditions and
// orders, on the master and the detail definitions.
struct TWOUPrnPages {
  // The members are references to the dialog's own pointers, so creating the pages through this
  // struct fills the dialog's fields. It is built from a plain list, and the order must match:
  // filters, orders, unit filter, row filter, unit order, row order. Swapping two of the same type
  // still compiles.
  TPageControl *&filters, *&orders;
  TFilterCDSFrame *&ouFilter, *&rowFilter;
  TSortOrderFrame *&ouOrder, *&rowOrder;
};

// Adds a filter page and an order page to a print dialog, each with an inner set of two pages, one
// for the units and one for the rows. The rows' caption is the part that differs between the
// variants.
void wouAddPrnPages(TZpdPrintDlg* dlg, TTabSheet*& ts_Filter, TTabSheet*& ts_Order, const TWOUPrnPages& p,
                    const char* rowsCaption) {
  ts_Filter = AddPage(dlg, dlg->PageCtrl, "ts_Filter", "شرايط");
  p.filters = PlaceControl<TPageControl>(dlg, ts_Filter, "pc_Filter", 0, 0, 500, 380);
  // Aligned to fill the page, so the size given above is just a starting value.
  p.filters->SetAlign(alClient);
  p.ouFilter = FillPage<TFilterCDSFrame>(dlg, AddPage(dlg, p.filters, "ts_OUFilter", "واحد سازمانی"), "OUFilterFrame");
  p.rowFilter = FillPage<TFilterCDSFrame>(dlg, AddPage(dlg, p.filters, "ts_RowFilter", rowsCaption), "RowFilterFrame");
  ts_Order = AddPage(dlg, dlg->PageCtrl, "ts_Order", "ترتيب");
  p.orders = PlaceControl<TPageControl>(dlg, ts_Order, "pc_Order", 0, 0, 500, 380);
  p.orders->SetAlign(alClient);
  p.ouOrder = FillPage<TSortOrderFrame>(dlg, AddPage(dlg, p.orders, "ts_OUOrder", "واحد سازماني"), "OUOrderFrame");
  p.rowOrder = FillPage<TSortOrderFrame>(dlg, AddPage(dlg, p.orders, "ts_RowOrder", rowsCaption), "RowOrderFrame");
  // Moves the print setup page behind the pages just added: with six pages its index becomes 5.
  if (dlg->ts_PrintSetup)
    dlg->ts_PrintSetup->SetPageIndex(dlg->PageCtrl->PageCount() - 1);
}

// Unit conditions and orders are loaded against the master definition, those of the rows against
// the detail. Mixing them up would offer the fields of the wrong level.
void wouLoadPrnPages(TWMstOURepPrnTmpl& t, const TWOUPrnPages& p) {
  TWMstOURepParams& r = *t.MstOURepParams();
  TDataSetDef* master = t.DDMngr->MstDSD();
  TDataSetDef* detail = t.DDMngr->EffDetDSD();
  p.ouFilter->LoadFilterDef(master, r.MstOUParams->Filter(), true);
  p.rowFilter->LoadFilterDef(detail, r.RowFilterDef, true);
  p.ouOrder->LoadFields(r.OUSortDef, master, true, true);
  p.rowOrder->LoadFields(r.RowSortDef, detail, true, true);
}

// Stores the two orders. The filters have no step here, as their frames were given the filter
// definitions when loading.
void wouStorePrnPages(TWMstOURepPrnTmpl& t, const TWOUPrnPages& p) {
  TWMstOURepParams& r = *t.MstOURepParams();
  r.OUSortDef->SetSortList(p.ouOrder->GetSortList(), t.DDMngr->MstDSD());
  r.RowSortDef->SetSortList(p.rowOrder->GetSortList(), t.DDMngr->EffDetDSD());
}

// For a workbook the paging choices are disabled, as they concern printed pages.
void wouLoadPrnUnits(TWMstOURepPrnTmpl& t, TWMstOUParamsPrnFrame* frame) {
  frame->SetParams(*t.MstOURepParams()->MstOUParams);
  if (t.ForExcel)
    frame->DisablePaging();
}

}  // namespace

// Builds the salary print dialog inside the page control that the base creates, so the base method
// has to run first.
void TWOUMainRepPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(wouText(SWOUMainRepPrnDlgCaption));
  ts_ContentFrame = AddPage(this, PageCtrl, "ts_ContentFrame", "محتوي");
  MstOUParamsFrame = PlaceControl<TWMstOUParamsPrnFrame>(this, ts_ContentFrame, "MstOUParamsFrame", 4, 4, 530, 200);
  FixParamsFrame = PlaceControl<TWFixParamsFrame>(this, ts_ContentFrame, "FixParamsFrame", 10, 206, 500, 100);
  StMonthFrame = PlaceControl<TWMonthFrame>(this, ts_ContentFrame, "StMonthFrame", 10, 308, 500, 40);
  StMonthFrame->lbl_Month->SetCaption(wouText("اطلاعات اصلی حقوق - ماه"));
  EndMonthFrame = PlaceControl<TWEndMonthFrame>(this, ts_ContentFrame, "EndMonthFrame", 10, 350, 500, 60);
  ts_Main = AddPage(this, PageCtrl, "ts_Main", "حقوق");
  MainParamsFrame = PlaceControl<TWMMMainParamsFrame>(this, ts_Main, "MainParamsFrame", 10, 6, 500, 90);
  BPParamsFrame = PlaceControl<TWMMBPParamsFrame>(this, ts_Main, "BPParamsFrame", 10, 100, 500, 70);
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "بخش و سازمان");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUParamsFrame");
  // The braces follow the member order of TWOUPrnPages; the same list is used again for loading
  // and storing.
  wouAddPrnPages(this, ts_Filter, ts_Order,
                 {pc_Filter, pc_Order, OUFilterFrame, RowFilterFrame, OUOrderFrame, RowOrderFrame}, "اطلاعات حقوق");
  PageCtrl->SetActivePage(ts_ContentFrame);
}

// Fills the dialog from the template's parameters, not the frame's. If the target is another kind
// of template or has no parameters, just the base part is loaded.
void TWOUMainRepPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TWMstOURepPrnTmpl*>(tpl);
  if (!t || !t->MstOURepParams())
    return;
  TWMstOURepParams& p = *t->MstOURepParams();
  wouLoadPrnUnits(*t, MstOUParamsFrame);
  FixParamsFrame->SetParams(*p.FixParams);
  const int last = TWCltCPUEnv::ReadLastPostedMonth();
  StMonthFrame->Setup(wmrPosted, p.Month, last);
  EndMonthFrame->SetRange(p.EndMonth == p.Month, wmrPosted, last, p.EndMonth);
  MainParamsFrame->SetParams(*p.MainParams);
  BPParamsFrame->SetParams(*p.BPParams);
  DeptOUParamsFrame->SetParams(*p.DeptOUParams);
  wouLoadPrnPages(*t, {pc_Filter, pc_Order, OUFilterFrame, RowFilterFrame, OUOrderFrame, RowOrderFrame});
}

// Checks the input of the content, salary and department pages. The filter and order pages have no
// check in this method.
void TWOUMainRepPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  MstOUParamsFrame->Validate();
  FixParamsFrame->Validate();
  StMonthFrame->Validate();
  EndMonthFrame->Validate();
  MainParamsFrame->Validate();
  BPParamsFrame->Validate();
  DeptOUParamsFrame->Validate();
}

// Writes the dialog back into the template's parameters. As in the screen dialog, the start month
// is read before the end month, which may be copied from it.
void TWOUMainRepPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TWMstOURepPrnTmpl*>(tpl);
  if (!t || !t->MstOURepParams())
    return;
  TWMstOURepParams& p = *t->MstOURepParams();
  MstOUParamsFrame->GetParams(*p.MstOUParams);
  FixParamsFrame->GetParams(*p.FixParams);
  p.Month = StMonthFrame->GetMonth();
  p.EndMonth = EndMonthFrame->IsSingleMonth() ? p.Month : EndMonthFrame->GetMonth();
  MainParamsFrame->GetParams(*p.MainParams);
  BPParamsFrame->GetParams(*p.BPParams);
  DeptOUParamsFrame->GetParams(*p.DeptOUParams);
  wouStorePrnPages(*t, {pc_Filter, pc_Order, OUFilterFrame, RowFilterFrame, OUOrderFrame, RowOrderFrame});
  // Comes last, so that the clauses are built from the values just stored.
  t->PrepareQuery();
}

// The event counterpart of the salary print dialog, without months and with the event parameters
// on the content page.
void TWOUTransRepPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(wouText(SWOUTransRepPrnDlgCaption));
  ts_ContentFrame = AddPage(this, PageCtrl, "ts_ContentFrame", "محتوي");
  MstOUParamsFrame = PlaceControl<TWMstOUParamsPrnFrame>(this, ts_ContentFrame, "MstOUParamsFrame", 4, 4, 530, 200);
  TransParamsFrame = PlaceControl<TWTransParamsFrame>(this, ts_ContentFrame, "TransParamsFrame", 10, 206, 500, 200);
  FixParamsFrame = PlaceControl<TWFixParamsFrame>(this, ts_ContentFrame, "FixParamsFrame", 10, 410, 500, 100);
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "بخش و سازمان");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUParamsFrame");
  wouAddPrnPages(this, ts_Filter, ts_Order,
                 {pc_Filter, pc_Order, OUFilterFrame, RowFilterFrame, OUOrderFrame, RowOrderFrame}, "رخدادها");
  PageCtrl->SetActivePage(ts_ContentFrame);
}

void TWOUTransRepPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  auto* t = dynamic_cast<TWMstOURepPrnTmpl*>(tpl);
  // The print forms are the event kind's own column sets.
  if (t && t->MstOURepParams() && PrnSetupFrame) {
    // The key is copied, so the callback keeps working without a pointer to the template. It is
    // installed before the base LoadSetup below, so that the list of print forms is already filled
    // for this event kind when the base sets up its page.
    const int key = t->MstOURepParams()->TransKindKey;
    PrnSetupFrame->OnFillPrintForms = [key](TComboBox* combo, int kind, int number) {
      FillWTRMDDefCombo(key, kind, combo, number);
    };
  }
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  // The base part has been loaded by now, so a foreign target still gets the general print
  // settings.
  if (!t || !t->MstOURepParams())
    return;
  TWMstOURepParams& p = *t->MstOURepParams();
  wouLoadPrnUnits(*t, MstOUParamsFrame);
  TransParamsFrame->SetParams(*p.TransParams);
  FixParamsFrame->SetParams(*p.FixParams);
  DeptOUParamsFrame->SetParams(*p.DeptOUParams);
  wouLoadPrnPages(*t, {pc_Filter, pc_Order, OUFilterFrame, RowFilterFrame, OUOrderFrame, RowOrderFrame});
}

void TWOUTransRepPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  MstOUParamsFrame->Validate();
  TransParamsFrame->Validate();
  FixParamsFrame->Validate();
  DeptOUParamsFrame->Validate();
}

// Writes the event choices into the template. TransParams is used without a test, so the template
// must be of an event kind.
void TWOUTransRepPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TWMstOURepPrnTmpl*>(tpl);
  if (!t || !t->MstOURepParams())
    return;
  TWMstOURepParams& p = *t->MstOURepParams();
  MstOUParamsFrame->GetParams(*p.MstOUParams);
  TransParamsFrame->GetParams(*p.TransParams);
  FixParamsFrame->GetParams(*p.FixParams);
  DeptOUParamsFrame->GetParams(*p.DeptOUParams);
  wouStorePrnPages(*t, {pc_Filter, pc_Order, OUFilterFrame, RowFilterFrame, OUOrderFrame, RowOrderFrame});
  t->PrepareQuery();
}

// ---- the definition dialogs ----

void RegisterWMstOURepDefKinds() {
  // Registers both variants with one body: the first pass is the salary report, the second the
  // events.
  for (const bool events : {false, true}) {
    const int kind = events ? WOUTransRepFormKind : WOUMainRepFormKind;
    // The lambda copies events and kind because it is called after the loop has ended, when the
    // loop's own variables are gone.
    RegisterWDefKind(kind, &TWMstZfdDefDlg::StaticClassInfo(), true, [events, kind] {
      TWDefDlgArgs a;
      a.DepSet = events ? OUTransRepActFlags : OUMainRepActFlags;
      a.Kind = kind;
      if (events)
        a.CreateWDDMngr = [](int transKindKey) -> std::unique_ptr<TWDDMngr> {
          // The event definitions depend on the kind and get it passed on; the salary branch below
          // ignores its argument.
          return MakeOUTransRepDDMngr(transKindKey);
        };
      else
        a.CreateWDDMngr = [](int) -> std::unique_ptr<TWDDMngr> { return MakeOUMainRepDDMngr(); };
      a.DataModule = &WOrgUnitsDD();
      a.FrameClass.Class = &TWMstOURepCDSFrame::StaticClassInfo();
      // The salary report's screen is one; the events' is the kind's.
      a.FrameForKind = [events](int transKindKey) -> TBaseCDSFrame* {
        // For the salary report 0 is passed whatever kind comes in, as a positive key would make
        // an event frame.
        return new TWMstOURepCDSFrame(events ? transKindKey : 0);
      };
      a.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
        // The template is made from the data definition here, not from a kind; CreateParams works
        // the kind out from that definition.
        return Create<TWMstOURepPrnTmpl>(owner, dataDef);
      };
      return a;
    });
  }
}
