/*
 * Runs the personnel worksheet: the list of persons, its parameter dialog, the record dialog, and
 * the print with its own dialog. The choices live in a TWFixInfParams, which the dialogs load,
 * check and store, and which ApplyTo turns into joins, conditions, order and captions on a dataset
 * definition. The list and the print template each hold their own parameters, so after a change
 * each needs ApplyTo run on its own definition. Changes to the list's rows pass through the
 * dataset's before-events, where rights are judged by the row's department. Other screens are
 * reached through the WFixInfLinks functions, which may be empty.
 */
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/RequestEval.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBitBtn.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/FreeQuery.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/definitions/ui/WMultiRecEditDlg.h"
#include "payroll/definitions/ui/WZpdDefDlg.h"
#include "payroll/runtime/ui/WCltCPUEnv.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WMainParamsFrame.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WFixRecCDSFrame.h"
#include "payroll/worksheets/ui/WProcessRunners.h"
#include "payroll/worksheets/ui/WRecEditors.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/CodeListFrames.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TWFixInfCDSFrame, TWRepCDSFrame, nullptr, [](TClassBuilder<TWFixInfCDSFrame>& b) {
  using F = TWFixInfCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
  b.Method("btn_EditByDlgClick", &F::btn_EditByDlgClick);
  b.Method("btn_DeleteClick", &F::btn_DeleteClick);
})
VIVUR_DEFINE_CLASS(TWFixInfDlg, TReportDlg, nullptr, [](TClassBuilder<TWFixInfDlg>&) {})
VIVUR_DEFINE_CLASS(TWFixInfPrnTmpl, TWSimpleTmpl, nullptr, [](TClassBuilder<TWFixInfPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWFixInfPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TWFixInfPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TWFixInfDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TWFixInfDlgFrame>&) {})

WFixInfLinks::TMonthScreen WFixInfLinks::ShowWRRec;
// An empty month link hides its menu entry in ApplyParams, and mi_MonthScreenClick tests the link
// again before calling it. A link assigned while a list is open shows its entry only after the
// next ApplyParams.
WFixInfLinks::TMonthScreen WFixInfLinks::ShowMainRec;
WFixInfLinks::TMonthScreen WFixInfLinks::ShowPayBill;
WFixInfLinks::TMonthScreen WFixInfLinks::ShowFixMain;
WFixInfLinks::TMonthScreen WFixInfLinks::ShowMainBP;
std::function<void(int, const TWDeptOUParams*)> WFixInfLinks::ShowImages;
// Tested for the import button's visibility in DoCreate, so it has to be assigned before the list
// is created for the button to show.
std::function<void(TWRepCDSFrame*)> WFixInfLinks::RunImport;
std::function<void(TWRepCDSFrame*)> WFixInfLinks::RunWRImport;
std::function<void(TWRepCDSFrame*)> WFixInfLinks::RunBPWRImport;

namespace {

constexpr int kWfiPayrollSW = 4;
constexpr int kWfiOtherDeptsData = WAllDeptsRepFacility;
enum : int { kWfiMonthVar = 400, kWfiFilterVar = 401, kWfiSortVar = 402 };

QString wfi(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& wfiApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

// Unlike wfiApp, this does not raise: without an application, a login or settings it returns 0, so
// parameters can be made outside a session. A number of 0 or less makes DoCreate build the default
// grid or edits.
int wfiFormNum(int kind) {
  TAccCltApp* a = AccCltApp();
  return a && a->IsLoggedIn() && a->Settings ? a->Settings->GetFormDefNum(kind) : 0;
}

// The columns the commands read whether the form shows them or not.
constexpr const char* kWfiUsedColumns[] = {"fi_Key",  "fi_Num",    "fi_CardNum", "fi_Surname",      "fi_Name",
                                           "fi_Dept", "fi_DetKey", "fi_ICKey",   "fi_Surname_Name", "fi_OrgUnitKey"};

// The list and dialog without a stored form: the fixed personnel columns,
// then every personnel field the users defined (chosen before the dataset
// opens, so by their definitions, not by bound fields).
QStringList wfiDefaultColumns(TDataSetDef* def) { return WFixSheetColumns(def, wrkFix); }

// A row's department is the user's own, or one he is given.
bool wfiOwnDept(const QVariant& dept) {
  TAccCltApp& a = wfiApp();
  TUserInf& u = a.GetUserInf();
  if (u.IsOwner)
    return true;
  // Stays false for a null department, because toInt is then not called at all. A row without a
  // department is therefore nobody's own except the owner's, and changing it needs the
  // other-department right.
  bool ok = false;
  const int d = dept.isNull() ? 0 : dept.toInt(&ok);
  return ok && u.HasAuxItem(auxDepts, d);
}

void wfiSetItem(TMenuItem* item, bool visible) {
  if (item)
    item->SetVisible(visible);
}

// A menu entry runs only when it and its toolbar button are visible and
// enabled.
bool wfiClickable(TMenuItem* item, TToolButton* button) {
  return item && item->Visible() && item->Enabled() && (!button || (button->Visible() && button->Enabled()));
}

}  // namespace

// Gives the column names in display order: first those fixed names the definition really has, then
// the fields of the given group that the multi-record editor accepts as editable. A definition
// that is not a TWDataSetDef yields the fixed names alone. The same list feeds the default grid
// and the default record dialog, so a change here shows in both.
QStringList WFixSheetColumns(TDataSetDef* def, int group) {
  QStringList out;
  for (const char* c :
       {"fi_Num", "fi_CardNum", "fi_Surname", "fi_Name", "fi_DeptNameLU", "fi_OrgUnitCode", "fi_OrgUnitName"})
    if (def->FindField(QLatin1String(c)))
      out << QLatin1String(c);
  if (auto* w = dynamic_cast<TWDataSetDef*>(def))
    for (int i = 0; i < w->WFields()->Count(); ++i) {
      TWDDField* f = w->WFields()->GetItem(i);
      // Before the open no field is bound: what the user may change.
      if (f->Group == group && TWMultiRecEditDlg::IsEditableColumn(f))
        out << f->FieldName;
    }
  return out;
}

// ---- parameters ----

TWFixInfParams::TWFixInfParams()
    : TWFixInfParams(CreateDDMngr(), WFixInfFormKind, WFixInfImageIndex, WFixInfDlgFormKind) {}

TWFixInfParams::TWFixInfParams(std::unique_ptr<TWDDMngr> mngr, int formKind, int imageIndex, int dlgFormKind)
    : TWRepParams(std::move(mngr), formKind, imageIndex) {
  // Owns FilterDef and SortDef, which are plain pointers to components; the destructor frees
  // holder_ and both go with it. The other parameter sets are held by smart pointers and need no
  // such care.
  holder_ = Create<TComponent>(nullptr);
  FilterDef = Create<TFilterDef>(holder_);
  FilterDef->Kind = WFixInfFilterKind;
  SortDef = Create<TSortDef>(holder_);
  FixParams = std::make_unique<TWFixParams>();
  DeptOUParams = std::make_unique<TWDeptOUParams>(0, kWfiOtherDeptsData, false);
  MainParams = std::make_unique<TWMainParams>(false, false);
  BPParams = std::make_unique<TWBP_Fix_Params>();
  ZfdNum = wfiFormNum(formKind);
  DlgZfdNum = wfiFormNum(dlgFormKind);
}

TWFixInfParams::~TWFixInfParams() { holder_->Free(); }

std::unique_ptr<TWDDMngr> TWFixInfParams::CreateDDMngr() {
  auto m = WDataPatDD().MakeFixInfDDMngr();
  DeclareReportVariables(m->DataDef());
  return m;
}

// Each id declared here comes back as contentId in GetReportVariable. A new variable needs an
// entry in both places, since an id without a case there leaves the value untouched.
void TWFixInfParams::DeclareReportVariables(TDataDef* dd) {
  const struct {
    const char* caption;
    int id;
  } vars[] = {{"محدوده شماره پرسنلي", 300},
              {"عبارت جستجو در نام خانوادگي، نام", 301},
              {"ماه (اطلاعات اصلي حقوق)", kWfiMonthVar},
              {"گزارش شامل (کنترل وجود اطلاعات اصلي حقوق)", 310},
              {"شرايط پرسنل", kWfiFilterVar},
              {"ترتيب پرسنل", kWfiSortVar}};
  for (const auto& v : vars)
    TVivURParams::AddDataDefVirtualField(dd, wfi(v.caption), v.id, true, true, 0, dftWideString, ducFree);
}

// Copies the contents of each parameter set and not the pointers, so source and target stay
// independent afterwards. A source of another class gives only the base part. The caption texts
// are not copied here; the next ApplyTo builds them anew.
void TWFixInfParams::Assign(const TWRepParams& source) {
  TWRepParams::Assign(source);
  const auto* s = dynamic_cast<const TWFixInfParams*>(&source);
  if (!s)
    return;
  FixParams->Assign(*s->FixParams);
  DeptOUParams->Assign(*s->DeptOUParams);
  MainParams->Assign(*s->MainParams);
  BPParams->Assign(*s->BPParams);
  DlgZfdNum = s->DlgZfdNum;
  FilterDef->Assign(s->FilterDef);
  SortDef->Assign(s->SortDef);
}

void TWFixInfParams::AddJoins(TDataSetDef* def) {
  DeptOUParams->MarkJoinTables(def);
  // Month 0 joins no main record: the main columns stay empty.
  MainParams->ApplyToMonth(std::max(0, Month), def);
  if (auto* w = dynamic_cast<TWDataSetDef*>(def))
    BPParams->ApplyToDataSetDef(w);
}

// Starts from the filter's own conditions and lets each parameter set add to the same string. The
// finished text replaces the former WhereClause as a whole, so running ApplyTo again does not pile
// up old conditions.
void TWFixInfParams::BuildWhere(TDataSetDef* def) {
  QString where = FilterDef->AsWhereStr(def, false);
  FixParams->AddWhere(where);
  DeptOUParams->AddWhere(where);
  // Without a month there is no main record to ask about.
  if (Month > 0)
    MainParams->AddWhere(where);
  def->WhereClause = where;
}

// fi_Num is added after the chosen columns to settle ties: with a sort by surname, two persons of
// the same surname come in the order of their numbers. Without a chosen sort the list still has a
// steady order.
void TWFixInfParams::BuildOrder(TDataSetDef* def) {
  QString order = SortDef->AsOrderStr(def, false, true);
  AddOrderByField(order, QStringLiteral("fi_Num"), false);
  def->OrderByClause = order;
}

// Fixes the texts at the moment the query is built, and GetReportVariable later just hands them
// out. What a print says about month, filter and sort thus belongs to the query last applied, not
// to choices altered since.
void TWFixInfParams::BuildCaptions(TDataSetDef* def) {
  FixParams->UpdateCaptions();
  MainParams->UpdateCaptions();
  TAccCltApp* a = AccCltApp();
  MonthText = Month > 0 && a ? a->GetWageMonthText(Month) : QString();
  FilterText = FilterDef->AsCaptionStr();
  SortText = SortDef->AsCaptionStr(def);
}

// Rewrites the query from the current choices; a null definition is ignored. It must run after a
// change of parameters and before the dataset opens, otherwise the rows follow the earlier
// choices.
void TWFixInfParams::ApplyTo(TDataSetDef* def) {
  if (!def)
    return;
  // Marked as used even when no grid column shows them, because commands, rights and key messages
  // read them from the row. Without fi_Dept, for example, isOwnDept would take every row for
  // another department's, except for an owner.
  for (const char* c : kWfiUsedColumns)
    if (def->FindField(QLatin1String(c)))
      def->UseFieldByName(QLatin1String(c), true);
  AddJoins(def);
  BuildWhere(def);
  BuildOrder(def);
  BuildCaptions(def);
}

// Ids 300 and 301 are answered by the person range and 310 by the main salary choices; the
// remaining ones return texts made by BuildCaptions. For an unknown id the value stays as the
// caller passed it.
void TWFixInfParams::GetReportVariable(int contentId, QVariant& value) {
  switch (contentId) {
    case 300:
    case 301: FixParams->GetReportVariable(contentId, value); break;
    case 310: MainParams->GetReportVariable(contentId, value); break;
    case kWfiMonthVar: value = MonthText; break;
    case kWfiFilterVar: value = FilterText; break;
    case kWfiSortVar: value = SortText; break;
    default: break;
  }
}

// ---- the worksheet ----

TWFixInfCDSFrame::TWFixInfCDSFrame()
    : TWRepCDSFrame(TWActivity::FixInfActFlags(), [] { return std::make_unique<TWFixInfParams>(); }) {
  MstSearchField = QStringLiteral("fi_Surname_Name");
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  // The event holds a single handler, so the base's own step is called explicitly and first; the
  // department check of this worksheet follows it. Dropping the base call would lose whatever the
  // base does before a post.
  DynCDS->BeforePost = [this](TDataSet* ds) {
    TWRepCDSFrame::DynCDSBeforePost(ds);
    DynCDSBeforePostFix(ds);
  };
}

TWFixInfCDSFrame::~TWFixInfCDSFrame() = default;

// Builds the extra buttons and menus in code. DoCreate and refreshCaptions use several of them
// without a null test, so this has to have run before either. The buttons inherited from the base
// are tested, since a form may lack them.
void TWFixInfCDSFrame::AfterConstruction() {
  TWRepCDSFrame::AfterConstruction();
  SetCaption(wfi(SWFixInfTitle));
  auto button = [this](const char* name, const char* hint, int image) {
    auto* b = Create<TToolButton>(this);
    b->SetName(QString::fromLatin1(name));
    b->SetParent(tb_Master);
    b->SetHint(wfi(hint));
    b->SetImageIndex(image);
    return b;
  };
  auto item = [this](TPopupMenu* menu, const char* name, const char* caption, std::function<void(TObject*)> click) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(wfi(caption));
    mi->OnClick = std::move(click);
    menu->Items()->Add(mi);
    return mi;
  };
  // The images button stands just left of the view button.
  btn_FixImages = button("btn_FixImages", "تصاوير پرسنل", 37);
  // A toolbar orders its buttons by their left edge, so one pixel less is enough: with the view
  // button at 100 the new one asks for 99 and lands before it.
  if (btn_View)
    btn_FixImages->SetLeft(btn_View->Left() - 1);
  btn_FixImages->OnClick = [this](TObject* s) { btn_FixImagesClick(s); };
  btn_RunProcess = button("btn_RunProcess", SWFixInfRunCurrent, 15);
  btn_WImp = button("btn_WImp", "اصلاح اطلاعات پرسنل از فايل ورودي", 16);
  btn_WImp->OnClick = [this](TObject* s) { btn_WImpClick(s); };

  ViewMenu = Create<TPopupMenu>(this);
  ViewMenu->SetName(QStringLiteral("ViewMenu"));
  mi_WFixRec = item(ViewMenu, "mi_WFixRec", "رکورد کامل مشخصات پایه پرسنلی (Alt+F9)",
                    [this](TObject* s) { mi_WFixRecClick(s); });
  // The link is read at the click and not copied into the menu, so one assigned after this menu
  // was built is still the one called.
  mi_WWRRec = item(ViewMenu, "mi_WWRRec", "رکورد کامل اطلاعات متغير ماهانه (Ctrl+F9)",
                   [this](TObject*) { mi_MonthScreenClick(WFixInfLinks::ShowWRRec); });
  mi_WMainRec = item(ViewMenu, "mi_WMainRec", "رکورد کامل اطلاعات اصلي حقوق (F9)",
                     [this](TObject*) { mi_MonthScreenClick(WFixInfLinks::ShowMainRec); });
  mi_WPayBill = item(ViewMenu, "mi_WPayBill", "فيش حقوق (F4)",
                     [this](TObject*) { mi_MonthScreenClick(WFixInfLinks::ShowPayBill); });
  mi_WFixMain = item(ViewMenu, "mi_WFixMain", "گزارش حقوق ماهانه (Ctrl+F5)",
                     [this](TObject*) { mi_MonthScreenClick(WFixInfLinks::ShowFixMain); });
  if (btn_View) {
    btn_View->SetHint(wfi("رکورد کامل مشخصات پایه پرسنلی (Alt+F9)"));
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(ViewMenu);
    btn_View->OnClick = [this](TObject* s) { mi_WFixRecClick(s); };
  }
  ProcessMenu = Create<TPopupMenu>(this);
  ProcessMenu->SetName(QStringLiteral("ProcessMenu"));
  mi_RunProcess = item(ProcessMenu, "mi_RunProcess", SWFixInfRunCurrent, [this](TObject*) { RunProcess(false); });
  mi_RunProcessAll = item(ProcessMenu, "mi_RunProcessAll", "اجراي پردازه اضافي براي تمامي رکوردها",
                          [this](TObject*) { RunProcess(true); });
  btn_RunProcess->SetStyle(tbsDropDown);
  btn_RunProcess->SetDropdownMenu(ProcessMenu);
  btn_RunProcess->OnClick = [this](TObject*) { RunProcess(false); };
  // The insert button's menu: a new row, or a copy of the current one.
  auto* insertMenu = Create<TPopupMenu>(this);
  insertMenu->SetName(QStringLiteral("InsertMenu"));
  mi_Insert = item(insertMenu, "mi_Insert", "افزودن پرسنل جديد (Ins)", [this](TObject* s) { btn_InsertClick(s); });
  mi_CopyCurrLine = item(insertMenu, "mi_CopyCurrLine", "افزودن سطر جديد و کپي اطلاعات سطر جاري (Alt+Enter)",
                         [this](TObject* s) { mi_CopyCurrLineClick(s); });
  if (btn_Insert) {
    btn_Insert->SetStyle(tbsDropDown);
    btn_Insert->SetDropdownMenu(insertMenu);
  }
  // The handler is set here so that the button goes through btn_DeleteClick, which knows about
  // marked rows, and not straight to the single-row delete.
  if (btn_Delete)
    btn_Delete->OnClick = [this](TObject* s) { btn_DeleteClick(s); };
  if (btn_EditByDlg)
    btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
}

// 0 stands for no person: a closed or empty list, a missing column or a null key. Callers test for
// a key above 0 before they open anything.
int TWFixInfCDSFrame::CurrentFixKey() const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  TField* f = DynCDS->FindField(QStringLiteral("fi_Key"));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// 0 also when there is no grid. The delete command and the captions read 0 as the current row
// being meant.
int TWFixInfCDSFrame::MarkedCount() const { return dbg_List ? dbg_List->SelectedRows()->Count() : 0; }

// True during the base's after-open work. Edits and posts made in that phase skip this worksheet's
// rights checks, because they do not come from the user; inserts and deletes are checked even
// then.
bool TWFixInfCDSFrame::filling() const { return InAfterOpen; }

bool TWFixInfCDSFrame::isOwnDept(TDataSet* ds) const {
  TField* f = ds->FindField(QStringLiteral("fi_Dept"));
  return wfiOwnDept(f && !f->IsNull() ? QVariant(f->AsInteger()) : QVariant());
}

TReportDlg* TWFixInfCDSFrame::CreateReportDlg() { return Create<TWFixInfDlg>(nullptr); }

void TWFixInfCDSFrame::ApplyParams() {
  TWFixInfParams& p = FixInfParams();
  p.ApplyTo(MainDSD);
  // The four month screens need both a month and an assigned link. The entry for the basic record
  // needs no month and is therefore not touched here.
  const bool month = p.Month > 0;
  wfiSetItem(mi_WWRRec, month && bool(WFixInfLinks::ShowWRRec));
  wfiSetItem(mi_WMainRec, month && bool(WFixInfLinks::ShowMainRec));
  wfiSetItem(mi_WPayBill, month && bool(WFixInfLinks::ShowPayBill));
  wfiSetItem(mi_WFixMain, month && bool(WFixInfLinks::ShowFixMain));
}

// Stands in for a stored form: one grid over the whole frame with the default columns, 140 wide
// for the surname and 90 for the others.
void TWFixInfCDSFrame::buildDefaultGrid() {
  dbg_List = Create<TZfdDBGrid>(this);
  dbg_List->SetName(QStringLiteral("dbg_List"));
  dbg_List->SetParent(this);
  dbg_List->SetAlign(alClient);
  dbg_List->SetDataSetDef(DDMngr()->MstDSD());
  for (const QString& name : wfiDefaultColumns(DDMngr()->MstDSD())) {
    auto* c = static_cast<TZfdColumn*>(dbg_List->Columns()->Add());
    c->SetDesignFieldName(name);
    c->SetWidth(name == QLatin1String("fi_Surname") ? 140 : 90);
  }
}

void TWFixInfCDSFrame::DoCreate() {
  // Read first, because the dataset, the buttons below and later the record dialog all take their
  // state from it.
  FullUse = wfiApp().IsSWFullUse(kWfiPayrollSW);
  if (btn_GridEdit)
    btn_GridEdit->SetDown(false);
  // Only when no form is stored and none has brought a dbg_List. The grid is made and the frame
  // registered with the dataset before the base's DoCreate, so the base finds them in place.
  if (!DesignInstance && ZfdNum() <= 0 && !dbg_List) {
    buildDefaultGrid();
    DynCDS->RegisterFrame(this);
  }
  TWRepCDSFrame::DoCreate();
  // A design instance ends here: it gets no record dialog, and neither links nor usage limits
  // change its buttons.
  if (DesignInstance)
    return;
  SetCaption(wfi(SWFixInfTitle));
  // A stored form may name its grid otherwise; the base's master grid then serves, so marking and
  // double click work there too.
  if (!dbg_List)
    dbg_List = GetMstGrid();
  if (dbg_List) {
    // Options is a set of bits numbered by option, so the shift adds this one and keeps the rest.
    // Without it no rows could be marked, and the commands for marked rows would have nothing to
    // work on.
    dbg_List->SetOptions(dbg_List->Options() | (1u << dgMultiSelect));
    dbg_List->OnDblClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  }
  DlgFrame = Create<TWFixInfDlgFrame>(this);
  btn_FixImages->SetVisible(bool(WFixInfLinks::ShowImages));
  btn_WImp->SetVisible(bool(WFixInfLinks::RunImport));
  wfiSetItem(mi_MultiRecEdit, HasWMultiRecEditor());
  wfiSetItem(mi_DefValue, HasWDefValueEditor());
  // The dataset itself refuses changes without full use; the disabled buttons and menu entries
  // below merely show it.
  DynCDS->ReadOnly = !FullUse;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete, btn_RunProcess, btn_WImp})
    if (b)
      b->SetEnabled(FullUse);
  for (TMenuItem* mi : {mi_MultiRecEdit, mi_DefValue, mi_Insert, mi_CopyCurrLine, mi_RunProcess, mi_RunProcessAll})
    if (mi)
      mi->SetEnabled(FullUse);
}

// Answers three messages that ask for a key of the current row: each is mapped to its column and
// the key is put in m.Result, with 0 for no row or a null key. These three stop here, and every
// other message goes to the base.
void TWFixInfCDSFrame::WndProc(TMessage& m) {
  const char* column = m.Msg == fmPersonKey ? "fi_Key"
                       : m.Msg == fmDetKey  ? "fi_DetKey"
                       : m.Msg == fmICKey   ? "fi_ICKey"
                                            : nullptr;
  if (!column) {
    TWRepCDSFrame::WndProc(m);
    return;
  }
  TField* f = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->FindField(QString::fromLatin1(column)) : nullptr;
  m.Result = f && !f->IsNull() ? f->AsInteger() : 0;
}

// The base sees the key first, and a key it has used arrives here as 0. The switch only chooses a
// command into act; it is run at the end, in one place.
void TWFixInfCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TWRepCDSFrame::FrameKeyDown(key, shift);
  if (key == 0)
    return;
  const bool sh = shift & (1u << ssShift), ctrl = shift & (1u << ssCtrl), alt = shift & (1u << ssAlt);
  const bool plain = !sh && !ctrl && !alt;
  std::function<void()> act;
  auto menu = [&](TMenuItem* item, TToolButton* b) {
    // A hidden or disabled entry leaves act empty, so the key is not taken and stays available to
    // others.
    if (wfiClickable(item, b))
      act = [item] { item->Click(); };
  };
  // Virtual key codes: 13 Enter, 45 Ins, 115 F4, 116 F5, 120 F9. The menu captions built in
  // AfterConstruction name these same shortcuts, so change both together.
  switch (key) {
    case 13:
      // Alt+Enter copies the current line. Plain Enter opens the record dialog unless grid editing
      // is switched on, when Enter is left to the grid; Shift+Enter opens the dialog in either
      // case.
      if (alt && !sh && !ctrl)
        menu(mi_CopyCurrLine, btn_Insert);
      else if ((plain && !(btn_GridEdit && btn_GridEdit->Down())) || (sh && !ctrl && !alt))
        act = [this] { btn_EditByDlgClick(nullptr); };
      break;
    case 45:
      if (plain)
        menu(mi_Insert, btn_Insert);
      break;
    case 115:
      if (plain)
        menu(mi_WPayBill, btn_View);
      break;
    case 116:
      if (ctrl && !sh && !alt)
        menu(mi_WFixMain, btn_View);
      break;
    case 120:
      if (plain)
        menu(mi_WMainRec, btn_View);
      else if (ctrl && !sh && !alt)
        menu(mi_WWRRec, btn_View);
      else if (alt && !sh && !ctrl)
        menu(mi_WFixRec, btn_View);
      break;
    case 'H':
      if (ctrl && !sh && !alt)
        act = [this] { ReplaceInColumn(wrkFix, 0, false); };
      break;
    default: break;
  }
  if (act) {
    // Cleared before the command runs, because the command may open a modal dialog or raise;
    // either way the key already counts as handled.
    key = 0;
    act();
  }
}

// Marks change without any notice to this frame, so the captions that mention them are brought up
// to date whenever the program is idle.
void TWFixInfCDSFrame::UpdateOnIdle() {
  TWRepCDSFrame::UpdateOnIdle();
  if (!DesignInstance && btn_RunProcess)
    refreshCaptions();
}

// With no marks the texts speak of the current row; with 3 marked rows the number 3 is put into
// the text for marked ones. The button's hint and the menu entry share one text, so they cannot
// disagree.
void TWFixInfCDSFrame::refreshCaptions() {
  const int n = MarkedCount();
  const QString run = n == 0 ? wfi(SWFixInfRunCurrent) : FormatV(wfi(SWFixInfRunMarked), n);
  btn_RunProcess->SetHint(run);
  mi_RunProcess->SetCaption(run);
  if (btn_Delete)
    btn_Delete->SetHint((n == 0 ? wfi(SWFixInfDeleteCurrent) : FormatV(wfi(SWFixInfDeleteMarked), n)) +
                        QStringLiteral(" (Ctrl+Del)"));
}

void TWFixInfCDSFrame::GetWPatReportVariable(int contentId, QVariant& value) {
  FixInfParams().GetReportVariable(contentId, value);
}

// ---- rights and new rows ----

void TWFixInfCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TWRepCDSFrame::DynCDSBeforeInsert(DataSet);
  // Only the general right is asked here. The new row has no settled department yet, so the right
  // for another department waits for DynCDSBeforePostFix.
  wfiApp().RequireRight(WFixInfRights::Insert);
}

void TWFixInfCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TWRepCDSFrame::DynCDSBeforeEdit(DataSet);
  if (filling())
    return;
  // Raised: the refusal travels to whatever began the edit.
  TAccCltApp& a = wfiApp();
  a.CheckRight(WFixInfRights::Edit);
  // A row of another department needs both rights: this one comes on top of the general edit right
  // and does not replace it.
  if (!isOwnDept(DataSet))
    a.CheckRight(WFixInfRights::OtherDeptEdit);
}

// Judges the department as it stands at the post, which may differ from the one the edit began
// with. A person moved from the user's own department to another passes DynCDSBeforeEdit, but is
// stopped here without the other-department right.
void TWFixInfCDSFrame::DynCDSBeforePostFix(TDataSet* DataSet) {
  if (filling() || isOwnDept(DataSet))
    return;
  TField* key = DataSet->FindField(QStringLiteral("fi_Key"));
  // A missing, null or non-positive key marks a row not stored yet, which decides whether the
  // insert or the edit right is asked.
  const bool isNew = !key || key->IsNull() || key->AsInteger() <= 0;
  wfiApp().RequireRight(isNew ? WFixInfRights::OtherDeptInsert : WFixInfRights::OtherDeptEdit);
}

void TWFixInfCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TWRepCDSFrame::DynCDSBeforeDelete(DataSet);
  TAccCltApp& a = wfiApp();
  a.RequireRight(WFixInfRights::Delete);
  if (!isOwnDept(DataSet))
    a.RequireRight(WFixInfRights::OtherDeptDelete);
  // Disabled controls mean that btn_DeleteClick is deleting marked rows and has already asked
  // once. The rights above are still checked for each of those rows.
  if (DataSet->ControlsDisabled())
    return;
  // Any answer but Yes, closing the box included, ends in Abort, and the row stays.
  if (ShowMessageDlg(wfi(SWFixInfConfirm) + wfi(SWFixInfDeleteCurrent), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) !=
      mrYes)
    Abort();
}

void TWFixInfCDSFrame::DynCDSAfterInsert(TDataSet*) {
  // The defaults come first, so the department and the two numbers set below win over a default
  // for the same field.
  ApplyDefaultValues();
  TAccCltApp& a = wfiApp();
  // A user without a department leaves fi_Dept as the defaults made it.
  if (const int dept = a.GetUserInf().Dept; dept > 0)
    DynCDS->FieldByName(QStringLiteral("fi_Dept"))->SetAsInteger(dept);
  int64_t num = 1, card = 1;
  // The two maxima named apart: PostgreSQL calls both columns "max".
  RunFreeQuery(*a.ReqCDS(),
               QStringLiteral("Max(%1) as MaxNum, Max(%2) as MaxCardNum from _WFixInf").arg("fi_Num", "fi_CardNum"), {},
               [&](TOrvaCDS& ds) {
                 if (ds.IsEmpty())
                   return;
                 // Max over an empty table gives one row of nulls, counted here as 0, so the first
                 // person gets number 1; a highest number of 120 gives 121. The fields are read by
                 // position, so the order in the select matters.
                 num = (ds.Fields()[0]->IsNull() ? 0 : ds.Fields()[0]->AsLargeInt()) + 1;
                 card = (ds.Fields()[1]->IsNull() ? 0 : ds.Fields()[1]->AsLargeInt()) + 1;
               });
  DynCDS->FieldByName(QStringLiteral("fi_Num"))->SetAsLargeInt(num);
  DynCDS->FieldByName(QStringLiteral("fi_CardNum"))->SetAsLargeInt(card);
  // An untouched new row is no change.
  DynCDS->ClearModified();
}

// ---- commands ----

void TWFixInfCDSFrame::btn_EditByDlgClick(TObject*) {
  // A design instance has no DlgFrame, and a closed list has no row to show.
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

void TWFixInfCDSFrame::btn_DeleteClick(TObject* Sender) {
  const int n = MarkedCount();
  // Without marks the current row goes through DeleteRecord, and DynCDSBeforeDelete puts the
  // question. With marks the question is put here, once and with their number.
  if (n == 0) {
    DeleteRecord();
    return;
  }
  if (ShowMessageDlg(wfi(SWFixInfConfirm) + FormatV(wfi(SWFixInfDeleteMarked), n), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // Controls disabled: the rows are not asked about one by one.
  DynCDS->DisableControls();
  // Enables the controls on every way out, also when a missing right or a failed delete raises
  // halfway. Otherwise the list would stay frozen, and later single deletes would go through
  // unasked, since DynCDSBeforeDelete takes disabled controls as already confirmed.
  struct Enable {
    TDataSet* ds;
    ~Enable() { ds->EnableControls(); }
  } enable{DynCDS.get()};
  dbg_List->SelectedRows()->Delete();
}

void TWFixInfCDSFrame::mi_CopyCurrLineClick(TObject*) {
  // Copies only from browse state, so that a new row is not begun on top of an unfinished edit.
  if (!DynCDS->Active() || DynCDS->IsEmpty() || DynCDS->State() != TDataSetState::dsBrowse)
    return;
  // Taken before Append, which moves the cursor to the new row; CopyLine needs the number to find
  // the row to copy from.
  const int recNo = DynCDS->RecNo();
  DynCDS->Append();
  TWCurrLineCopier::CopyLine(DynCDS.get(), MainDSD, recNo);
  // The post runs the department check as for a row typed by hand, so a copy of another
  // department's person needs the insert right for other departments.
  DynCDS->Post();
}

void TWFixInfCDSFrame::mi_WFixRecClick(TObject*) {
  const int key = CurrentFixKey();
  if (key > 0)
    TWFixRecCDSFrame::ShowForFix(key, FixInfParams().DeptOUParams.get(), Floating);
}

// Passes the month, department filter and main salary choices along with the person, so the opened
// screen can follow the list's choices. Without a person or a link nothing happens.
void TWFixInfCDSFrame::mi_MonthScreenClick(const WFixInfLinks::TMonthScreen& screen) {
  const int key = CurrentFixKey();
  if (key > 0 && screen)
    screen(key, FixInfParams().Month, FixInfParams().DeptOUParams.get(), FixInfParams().MainParams.get(), Floating);
}

void TWFixInfCDSFrame::btn_FixImagesClick(TObject*) {
  const int key = CurrentFixKey();
  if (key > 0 && WFixInfLinks::ShowImages)
    WFixInfLinks::ShowImages(key, FixInfParams().DeptOUParams.get());
}

void TWFixInfCDSFrame::RunProcess(bool allRows) {
  // A closed or empty list is turned away before the rights, so nobody is refused a command that
  // had nothing to do.
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TAccCltApp& a = wfiApp();
  a.RequireRight(WFixInfRights::Edit);
  a.RequireRight(WFixInfRights::RunProcess);
  TWFixProcessRunner::RunProcess(wfi(SWFixInfTitle), this, allRows);
}

void TWFixInfCDSFrame::btn_WImpClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty() || !WFixInfLinks::RunImport)
    return;
  TAccCltApp& a = wfiApp();
  a.RequireRight(WFixInfRights::Edit);
  a.RequireRight(WFixInfRights::Import);
  WFixInfLinks::RunImport(this);
}

// ---- print ----

TPrnTemplate* TWFixInfCDSFrame::CreatePrnTemplate() { return Create<TWFixInfPrnTmpl>(nullptr); }

void TWFixInfCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TWFixInfPrnTmpl*>(tmpl);
  if (!t || !t->FixInfParams())
    return;
  // The template's constructor has already built a query from default parameters. The list's
  // choices replace those parameters, and PrepareQuery must follow, or the print would still run
  // the default query.
  t->FixInfParams()->Assign(FixInfParams());
  t->PrepareQuery();
  PreviewOverList(t, this);
}

TZpdPrintDlg* TWFixInfCDSFrame::CreatePrnDlg() { return Create<TWFixInfPrnDlg>(nullptr); }

// ---- entry ----

TWFixInfCDSFrame* TWFixInfCDSFrame::ShowWorksheet(int fixKey) {
  // Asked before the frame is made, so a refusal leaves nothing to clean up.
  wfiApp().RequireRight(WFixInfRights::View);
  auto* f = Create<TWFixInfCDSFrame>();
  RunListOrFree(f, fixKey < 0);
  // A negative key, as the main menu's command passes, names no person, and the cursor stays where
  // the opening left it. The result of Locate is not used: a person who is not in the list does
  // not keep the list from opening.
  if (fixKey >= 0)
    f->DynCDS->Locate(QStringLiteral("fi_Key"), fixKey, {});
  return f;
}

// ---- dialog pages ----

namespace {

// The pages both dialogs share; the content page holds the person range,
// the month and the main salary choices (and the form combos of the
// parameter dialog).
template <class D>
void wfiAddPages(D* d, TPageControl* pc, bool withForms) {
  // A template, because the pages are stored in members of the same names in two different dialog
  // classes. What is placed here is filled by wfiLoad, checked by wfiCheck and read by wfiStore,
  // so a new parameter frame needs a line in each of them.
  d->ts_Content = AddPage(d, pc, "ts_Content", "محتوي");
  d->FixFrame = PlaceControl<TWFixParamsFrame>(d, d->ts_Content, "FixFrame", 4, 4, 500, 92);
  d->MonthFrame = PlaceControl<TWMonthFrame>(d, d->ts_Content, "MonthFrame", 4, 100, 500, 40);
  d->MonthFrame->lbl_Month->SetCaption(wfi("اطلاعات اصلی حقوق - ماه"));
  d->MainFrame = PlaceControl<TWMainParamsFrame>(d, d->ts_Content, "MainFrame", 4, 144, 500, 118);
  // Makes the main salary choices follow the month list, so they go with the month the user picks
  // in the dialog.
  d->MonthFrame->Followers.push_back(d->MainFrame);
  // Decided at compile time, because the combo members are asked of TWFixInfDlg alone; a mere
  // run-time test of withForms would require the print dialog to have them as well.
  if constexpr (std::is_same_v<D, TWFixInfDlg>) {
    if (withForms) {
      d->lbl_Zfd = PlaceCaptioned<TLabel>(d, d->ts_Content, "lbl_Zfd", "فرم نمايش فهرست", 380, 270, 120);
      d->cb_Zfd = PlaceControl<TComboBox>(d, d->ts_Content, "cb_Zfd", 60, 268, 310, 24);
      d->cb_Zfd->SetStyle(csDropDownList);
      d->lbl_DlgZfd = PlaceCaptioned<TLabel>(d, d->ts_Content, "lbl_DlgZfd", "فرم محاوره", 380, 300, 120);
      d->cb_DlgZfd = PlaceControl<TComboBox>(d, d->ts_Content, "cb_DlgZfd", 60, 298, 310, 24);
      d->cb_DlgZfd->SetStyle(csDropDownList);
    }
  }
  d->ts_DeptOU = AddPage(d, pc, "ts_DeptOU", "بخش و سازمان");
  d->DeptOUFrame = FillPage<TWDeptOUParamsFrame>(d, d->ts_DeptOU, "DeptOUFrame");
  d->ts_BP = AddPage(d, pc, "ts_BP", "معوقه");
  d->BPFrame = FillPage<TWBP_Fix_ParamsFrame>(d, d->ts_BP, "BPFrame");
  d->ts_Filter = AddPage(d, pc, "ts_Filter", "شرايط");
  d->FilterFrame = FillPage<TFilterCDSFrame>(d, d->ts_Filter, "FilterFrame");
  d->ts_Sort = AddPage(d, pc, "ts_Sort", "ترتيب");
  d->SortFrame = FillPage<TSortOrderFrame>(d, d->ts_Sort, "SortFrame");
}

template <class D>
void wfiLoad(D* d, TWFixInfParams& p, TDataSetDef* dsd, bool storedFilterSet) {
  d->FixFrame->SetParams(*p.FixParams);
  // The month list is set up with the posted months' mode, the current choice and the last posted
  // month.
  d->MonthFrame->Setup(wmrPosted, p.Month, TWCltCPUEnv::ReadLastPostedMonth());
  d->MainFrame->SetMonth(p.Month);
  d->MainFrame->SetParams(*p.MainParams);
  d->DeptOUFrame->SetParams(*p.DeptOUParams);
  d->BPFrame->SetParams(*p.BPParams);
  d->FilterFrame->LoadFilterDef(dsd, p.FilterDef, storedFilterSet);
  d->SortFrame->LoadFields(p.SortDef, dsd, true, storedFilterSet);
}

template <class D>
void wfiCheck(D* d) {
  d->FixFrame->Validate();
  d->DeptOUFrame->Validate();
  d->MainFrame->Validate();
  d->BPFrame->Validate();
}

template <class D>
void wfiStore(D* d, TWFixInfParams& p, TDataSetDef* dsd) {
  // Writes straight into the parameters with no way back, so wfiCheck has to have passed before;
  // otherwise a refusal could leave them half changed.
  d->FixFrame->GetParams(*p.FixParams);
  // No posted month leaves the month list empty: no month.
  p.Month = d->MonthFrame->cb_Month->ItemIndex() < 0 ? 0 : d->MonthFrame->GetMonth();
  d->MainFrame->GetParams(*p.MainParams);
  d->DeptOUFrame->GetParams(*p.DeptOUParams);
  d->BPFrame->GetParams(*p.BPParams);
  p.SortDef->SetSortList(d->SortFrame->GetSortList(), dsd);
}

int wfiComboNum(TComboBox* cb) {
  // The number is kept in the pointer stored beside each combo item and is cast back here. No
  // selection gives 0, and a negative number is raised to 0 as well, so -1 becomes 0, which means
  // no stored form.
  return cb->ItemIndex() < 0 ? 0 : std::max(0, int(reinterpret_cast<intptr_t>(cb->Items()->Objects(cb->ItemIndex()))));
}

}  // namespace

void TWFixInfDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetText(wfi(SWFixInfDlgCaption));
  SetClientWidth(540);
  SetClientHeight(440);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 528, 380);
  wfiAddPages(this, PageCtrl, true);
  PageCtrl->SetActivePage(ts_Content);
}

void TWFixInfDlg::ParamsToControls(TComponent* reportFrame) {
  auto* f = static_cast<TWRepCDSFrame*>(reportFrame);
  // Neither cast is checked: the dialog may be used only with a worksheet whose parameters are
  // TWFixInfParams or derived from it.
  auto& p = static_cast<TWFixInfParams&>(*f->GetRepParams());
  wfiLoad(this, p, f->DDMngr()->MstDSD(), false);
  TAccCltApp& a = wfiApp();
  a.FillFormDefCombo(ListFormKind, cb_Zfd, p.ZfdNum);
  a.FillFormDefCombo(DlgFormKind, cb_DlgZfd, p.DlgZfdNum);
  // A frame already made keeps the forms it was made with.
  for (TControl* c : std::initializer_list<TControl*>{lbl_Zfd, cb_Zfd, lbl_DlgZfd, cb_DlgZfd})
    c->SetEnabled(!ReportCreated);
}

void TWFixInfDlg::CheckParams() {
  TReportDlg::CheckParams();
  wfiCheck(this);
  // Refuses only a choice left open among existing forms. An empty combo passes, since the list
  // and the dialog can build their own columns, and so does a disabled one, whose form is already
  // settled.
  if (cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    throw Exception(wfi(SWFixInfNoListForm));
  if (cb_DlgZfd->Enabled() && cb_DlgZfd->Items()->Count() > 0 && cb_DlgZfd->ItemIndex() < 0)
    throw Exception(wfi(SWFixInfNoDlgForm));
}

void TWFixInfDlg::ControlsToParams(TComponent* reportFrame) {
  auto* f = static_cast<TWRepCDSFrame*>(reportFrame);
  auto& p = static_cast<TWFixInfParams&>(*f->GetRepParams());
  wfiStore(this, p, f->DDMngr()->MstDSD());
  // Once the list is made, the parameters keep the form numbers it was made with, whatever the
  // disabled combos show.
  if (!ReportCreated) {
    p.ZfdNum = wfiComboNum(cb_Zfd);
    p.DlgZfdNum = wfiComboNum(cb_DlgZfd);
  }
}

void TWFixInfPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(wfi(SWFixInfPrnDlgCaption));
  wfiAddPages(this, PageCtrl, false);
  // The base's setup page is moved behind the pages just added; with six pages in all it goes to
  // index 5, the last.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TWFixInfPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  // A target of another class, or a template without parameters, leaves the added pages unfilled;
  // ApplySetup makes the same test before it stores anything.
  if (auto* t = dynamic_cast<TWFixInfPrnTmpl*>(tpl); t && t->FixInfParams())
    wfiLoad(this, *t->FixInfParams(), t->DDMngr->MstDSD(), true);
}

void TWFixInfPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  wfiCheck(this);
}

void TWFixInfPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  if (auto* t = dynamic_cast<TWFixInfPrnTmpl*>(tpl); t && t->FixInfParams()) {
    wfiStore(this, *t->FixInfParams(), t->DDMngr->MstDSD());
    // Builds the query again from the choices just stored; without this the print would run with
    // the conditions from before the dialog.
    t->PrepareQuery();
  }
}

// ---- the print ----

namespace {

// Called while the base constructor's arguments are worked out, so a missing view or print right
// stops the template before any part of it exists. Without settings the column set is 0.
int wfiPrintColumnSet(int formKind, int viewRight, int printRight) {
  TAccCltApp& a = wfiApp();
  a.RequireRight(viewRight);
  a.RequireRight(printRight);
  return a.Settings ? a.Settings->GetMDDefNum(formKind) : 0;
}

}  // namespace

TWFixInfPrnTmpl::TWFixInfPrnTmpl(TComponent* owner)
    : TWFixInfPrnTmpl(owner, WFixInfFormKind, WFixInfRights::View, WFixInfRights::Print,
                      [] { return std::make_unique<TWFixInfParams>(); }) {}

TWFixInfPrnTmpl::TWFixInfPrnTmpl(TComponent* owner, int formKind, int viewRight, int printRight,
                                 const TParamsFactory& makeParams)
    : TWSimpleTmpl(owner, formKind, wfiPrintColumnSet(formKind, viewRight, printRight), makeParams),
      ViewRight(viewRight),
      PrintRight(printRight) {
  // Gives a fresh template a complete query from its default parameters, so it can run even if
  // nobody sets others.
  PrepareQuery();
}

void TWFixInfPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The spreadsheet's path: the refusal as an error.
  TAccCltApp& a = wfiApp();
  // The same two rights as in wfiPrintColumnSet, asked with CheckRight and before the base makes
  // the parameters, so a refused user gets none.
  a.CheckRight(ViewRight);
  a.CheckRight(PrintRight);
  TWSimpleTmpl::CreateParams(dataDef);
}

// May be called as often as the parameters change, since ApplyTo replaces the former clauses.
// Without a dataset or parameters it does nothing.
void TWFixInfPrnTmpl::PrepareQuery() {
  if (DynCDS && FixInfParams())
    FixInfParams()->ApplyTo(DynCDS->GetDataSetDef());
}

void TWFixInfPrnTmpl::GetWPatReportVariable(int contentId, QVariant& value) {
  if (FixInfParams())
    FixInfParams()->GetReportVariable(contentId, value);
}

// ---- the record dialog ----

TWFixInfDlgFrame::TWFixInfDlgFrame(TWFixInfCDSFrame* worksheet)
    : TMstDlgFrame(worksheet, worksheet->ZfdCDS, worksheet->FixInfParams().DlgZfdNum, nullptr, nullptr, -1),
      worksheet_(worksheet) {}

// Stacks one edit per name from 40 down in steps of 28, then the two buttons. With three names the
// edits stand at 40, 68 and 96, the buttons at 132, and the dialog becomes at least 204 high; a
// taller one keeps its height. A name the definition lacks still gets an edit, but no label.
void WPlaceDlgEdits(TFrame* dlg, TDataSetDef* def, const QStringList& names) {
  int top = 40;
  for (const QString& name : names) {
    auto* e = Create<TZfdDBEdit>(dlg);
    e->SetName(QStringLiteral("edt_") + name);
    e->SetParent(dlg);
    e->SetBounds(8, top, 320, 21);
    e->SetDataSetDef(def);
    e->SetFieldName(name);
    // Beside it, on the reading side, what the field is.
    if (const TDDField* f = def ? def->FindField(name) : nullptr) {
      auto* l = Create<TLabel>(dlg);
      l->SetName(QStringLiteral("lbl_") + name);
      l->SetParent(dlg);
      l->SetBounds(336, top + 3, 180, 17);
      l->SetAlignment(taRightJustify);
      // A field without a description is labelled with its name, so no edit is left with a blank
      // label.
      l->SetCaption(f->Desc.isEmpty() ? name : f->Desc);
      l->SetFocusControl(e);
    }
    top += 28;
  }
  // The buttons that keep or drop the row: without them the dialog's row
  // was settled only by how the window happened to be closed.
  for (const bool cancel : {false, true}) {
    auto* b = Create<TZfdBitBtn>(dlg);
    b->SetName(QLatin1String(cancel ? "btn_Cancel" : "btn_OK"));
    b->SetParent(dlg);
    b->SetBounds(cancel ? 10 : 100, top + 8, 80, 25);
    b->SetDataSetDef(def);
    b->SetZfdCancel(cancel);
    // Enter moves between the edits; it does not keep the row.
    b->SetZfdKeyActive(cancel);
    b->SetCaption(QString::fromUtf8(cancel ? SWDlgCancelCaption : SWDlgOKCaption));
  }
  top += 40;
  dlg->SetHeight(std::max(dlg->Height(), top + 40));
}

// Uses the list's own definition and the same default columns, so the dialog shows the fields the
// default grid shows.
void TWFixInfDlgFrame::buildDefaultEdits() {
  TDataSetDef* def = worksheet_->DDMngr()->MstDSD();
  WPlaceDlgEdits(this, def, wfiDefaultColumns(def));
}

void TWFixInfDlgFrame::DoCreate() {
  // As in the list, the edits are built and the frame registered before the base's DoCreate, and
  // only when no form is stored.
  if (!DesignInstance && ZfdNum() <= 0) {
    buildDefaultEdits();
    GetFrameCDS()->RegisterFrame(this);
  }
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(wfi(SWFixInfTitle));
  FloatAsDialog();
  KeepInsertDeleteOnly(*this);
  if (btn_Insert) {
    btn_Insert->SetHint(wfi(SWFixInfDlgInsert));
    // FullUse is already known, because the worksheet's DoCreate reads it before making this
    // dialog.
    btn_Insert->SetEnabled(worksheet_->FullUse);
  }
  if (btn_Delete) {
    btn_Delete->SetHint(wfi(SWFixInfDlgDelete));
    btn_Delete->SetEnabled(worksheet_->FullUse);
  }
}

// ---- registration ----

void RegisterWFixInfDefKinds() {
  TFormDefFrameClass frame;
  frame.Class = &TWFixInfCDSFrame::StaticClassInfo();
  frame.Construct = []() -> TBaseCDSFrame* { return new TWFixInfCDSFrame(); };
  RegisterWPatDefKind(WFixInfFormKind, frame, [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TWFixInfPrnTmpl>(owner, dataDef);
  });
  TFormDefFrameClass dlg;
  dlg.Class = &TWFixInfDlgFrame::StaticClassInfo();
  // The dialog's constructor takes its dataset and form number from a worksheet, so one is made
  // just to stand behind the dialog being designed.
  dlg.Construct = []() -> TBaseCDSFrame* { return TMstDlgFrame::OnOwnList<TWFixInfDlgFrame>(new TWFixInfCDSFrame()); };
  RegisterWPatDlgDefKind(WFixInfDlgFormKind, WFixInfFormKind, dlg);
}

void RegisterWFixInfScreens() {
  TClientModuleDef d;
  d.Name = QStringLiteral("payroll/worksheets/personnel");
  d.Requires = {QStringLiteral("payroll/definitions")};
  // The list's forms, prints and column sets (823) in the payroll
  // definition dialogs; the record dialog (824) builds its own edits while
  // no form of it is stored.
  d.Definitions = [] { RegisterWFixInfDefKinds(); };
  // The functions stored in the definition capture nothing, so they can be called long after this
  // one has returned.
  d.Commands = [](TMainForm*) {
    RegisterMainCommand(QStringLiteral("mi_WFixInf"), [] { TWFixInfCDSFrame::ShowWorksheet(-1); });
  };
  // The definition is moved away here, so every member has to be set above this line.
  AddClientModule(std::move(d));
}
