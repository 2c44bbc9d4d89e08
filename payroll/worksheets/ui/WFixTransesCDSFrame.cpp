/*
 * Shows one person as the master row and that person's events of one kind as detail rows, and lets
 * the user filter, edit, confirm, process and print them. One parameter object carries the
 * choices: the dialogs fill it, and its ApplyTo turns it into conditions, orders and needed
 * columns on the master and detail definitions, for the screen and the print alike. After data is
 * prepared or refreshed, the frame attaches its rules to the event set, so rights, default values
 * and stamps apply however a change is started. A deletion also leaves a record that the next
 * update request consumes to name the back-pay keys it affects. The print template works on its
 * own copy of the parameters, and its query must be prepared again after that copy changes.
 */
#include "payroll/worksheets/ui/WFixTransesCDSFrame.h"

#include "client/RequestEval.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/definitions/ui/WTransMenuMngr.h"
#include "payroll/definitions/ui/WZpdDefDlg.h"
#include "payroll/logs/ui/WLogsLinks.h"
#include "payroll/runtime/ui/WCltCPUEnv.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WFixHTMLFileMngr.h"
#include "payroll/screens/ui/WMainParamsFrame.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/worksheets/ui/WBaseRecPrnTmpl.h"
#include "payroll/worksheets/ui/WBaseRecViews.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WFixRecCDSFrame.h"
#include "payroll/worksheets/ui/WProcessRunners.h"
#include "payroll/worksheets/ui/WRecEditors.h"
#include "payroll/worksheets/ui/WTransListCDSFrame.h"
#include "payroll/worksheets/ui/WTransListDlgs.h"
#include "payroll/worksheets/ui/WTransParamsFrame.h"
#include "payroll/worksheets/ui/WTransRecCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/db/DbValue.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "ui/framework/CodeListFrames.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/main/MainForm.h"

#include <QStringList>

VIVUR_DEFINE_CLASS(TWFixTransesCDSFrame, TWRepCDSFrame, nullptr, [](TClassBuilder<TWFixTransesCDSFrame>& b) {
  b.MemberField("dbg_Events", &TWFixTransesCDSFrame::dbg_Events);
})
VIVUR_DEFINE_CLASS(TWFixTransesDlg, TReportDlg, nullptr, [](TClassBuilder<TWFixTransesDlg>&) {})
VIVUR_DEFINE_CLASS(TWFixTransDlgFrame, TDetDlgFrame, nullptr, [](TClassBuilder<TWFixTransDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TWFixTransesPrnTmpl, TWMDTmpl, nullptr, [](TClassBuilder<TWFixTransesPrnTmpl>& b) {
  b.Method("MasterBndBeforePrint", &TWFixTransesPrnTmpl::MasterBndBeforePrint);
})
VIVUR_DEFINE_CLASS(TWFixTransesPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TWFixTransesPrnDlg>&) {})

namespace {

constexpr int kWftPayrollSW = 4;

QString wft(const char* s) { return QString::fromUtf8(s); }

// Throws when there is no session, so callers can use the reference without a test. Code that must
// also work without a session, such as wftSettingsForm, calls AccCltApp directly.
TAccCltApp& wftApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: no session (TWFixTransesCDSFrame)"));
  return *a;
}

// Gives 0 without a logged-in session or settings. DoCreate of the frame and of the dialog take a
// form number of 0 or less as the sign to build a plain layout themselves.
int wftSettingsForm(int transKindKey, int formKind) {
  TAccCltApp* a = AccCltApp();
  TSettings* settings = a && a->IsLoggedIn() ? a->GetSettings() : nullptr;
  return settings ? settings->GetWTRFormDef(transKindKey, formKind) : 0;
}

// A missing column and a null value both read as 0, so callers accept a key only when it is above
// 0. A stored 0 can't be told from null here.
int wftInt(TDataSet& ds, const char* column) {
  TField* f = ds.FindField(QString::fromLatin1(column));
  return !f || f->IsNull() ? 0 : f->AsInteger();
}

// The form number is kept in the pointer slot of the combo item, not in its text. No selection
// gives 0 and a negative number is raised to 0: a slot holding 7 gives 7, one holding -1 gives 0.
int wftComboNum(TComboBox* cb) {
  return cb->ItemIndex() < 0 ? 0 : std::max(0, int(reinterpret_cast<intptr_t>(cb->Items()->Objects(cb->ItemIndex()))));
}

// These ids tie the virtual fields added in the constructor of TWFixTransesParams to the cases of
// its GetReportVariable. A new id needs both places, and must stay clear of 330 to 332 and 350,
// which go to the nested parameter objects.
enum : int {
  kWftMonthVar = 400,
  kWftTransFilterVar = 401,
  kWftTransSortVar = 402,
  kWftFixFilterVar = 403,
  kWftFixSortVar = 404
};

}  // namespace

// ---- the parameters ----

TWFixTransesParams::TWFixTransesParams(int transKindKey)
    : TWRepParams(WDataPatDD().MakeFixTransesDDMngr(transKindKey), WFixTransesFormKind, 102) {
  // Owner of the filter and the two sort definitions created below, so that they live exactly as
  // long as the parameters.
  holder_ = Create<TComponent>(nullptr);
  MstFix = std::make_unique<TWMstFixParams>(46, WAllDeptsRepFacility, 0);
  TransParams = std::make_unique<TWTransParams>(transKindKey, false);
  MainParams = std::make_unique<TWMainParams>(false, false);
  TransFilter = Create<TFilterDef>(holder_);
  TransFilter->Kind = WTransFilterKind(transKindKey);
  TransSort = Create<TSortDef>(holder_);
  FixSort = Create<TSortDef>(holder_);
  // Both form numbers come from the settings for this event kind, and are 0 when nobody is logged
  // in. The dialog may replace them later, but only before the report is created.
  ZfdNum = wftSettingsForm(transKindKey, WFixTransesFormKind);
  DlgFormNum = wftSettingsForm(transKindKey, WFixTransesDlgFormKind);
  if (TDataDef* dd = DataDef) {
    TransParams->AddReportVariables(dd);
    const struct {
      int id;
      const char* caption;
    } vars[] = {{kWftMonthVar, "ماه (اطلاعات اصلي حقوق)"},
                {kWftTransFilterVar, "شرايط رخدادها"},
                {kWftTransSortVar, "ترتيب رخدادها"},
                {kWftFixFilterVar, "شرايط پرسنل"},
                {kWftFixSortVar, "ترتيب پرسنل"}};
    // The lookup by id keeps a definition that already has the variable from getting it twice.
    // Without a DataDef the whole block is skipped and no report variables are offered.
    for (const auto& v : vars)
      if (!dd->FindVirtualField(v.id))
        TVivURParams::AddDataDefVirtualField(dd, wft(v.caption), v.id, true, true, 0, dftWideString, ducFree);
  }
}

// One Free is enough: TransFilter, TransSort and FixSort belong to holder_, and the other parts
// are held by unique_ptr.
TWFixTransesParams::~TWFixTransesParams() { holder_->Free(); }

// Filters and sorts name columns of one event kind, so a source of another kind or type is refused
// before anything has been changed. The caption texts are not copied here; the next ApplyTo builds
// them again.
void TWFixTransesParams::Assign(const TWRepParams& source) {
  const auto* s = dynamic_cast<const TWFixTransesParams*>(&source);
  if (!s || s->TransKindKey() != TransKindKey())
    throw Exception(QString::fromLatin1(SWFixTransesKindMismatch));
  TWRepParams::Assign(source);
  MstFix->Assign(*s->MstFix);
  TransParams->Assign(*s->TransParams);
  MainParams->Assign(*s->MainParams);
  TransFilter->Assign(s->TransFilter);
  TransSort->Assign(s->TransSort);
  FixSort->Assign(s->FixSort);
  DlgFormNum = s->DlgFormNum;
}

// Either definition may be null, and its part is then skipped. The captions at the end are
// refreshed in both cases, with an empty person order text when there is no master.
void TWFixTransesParams::ApplyTo(TDataSetDef* master, TDataSetDef* events) {
  if (master) {
    MstFix->MarkJoinTables(master);
    // A negative month counts as 0, the value this code uses for no month chosen.
    MainParams->ApplyToMonth(std::max(0, Month), master);
    // The last argument is true while no single person is fixed, that is with MasterKey at 0 or
    // less. The printing paths reset MasterKey to 0 to get there, while StepFix passes false for
    // the one person it found.
    MstFix->ApplyMasterWhere(master, MstFix->MasterKey <= 0);
    // The frame reads these columns by name even if no grid shows them: fi_Key links new events,
    // fi_Num starts the stepping, fi_Dept decides the department rights, and the other two answer
    // window messages. Left out of the query, they would count as 0 in wftInt.
    for (const char* c : {"fi_Key", "fi_Num", "fi_Dept", "fi_DetKey", "fi_ICKey"})
      if (master->FindField(QLatin1String(c)))
        master->UseFieldByName(QLatin1String(c), true);
  }
  if (events) {
    // The filter's condition is taken first and the event parameters add theirs to the same
    // string. The clause is then replaced, not extended, so calling ApplyTo again does not pile up
    // conditions.
    QString where = TransFilter->AsWhereStr(events, false);
    TransParams->AddWhere(where);
    events->WhereClause = where;
    // The user's order leads, and date, series and number follow it. Events that are equal in the
    // chosen order therefore still come in a definite sequence.
    QString order = TransSort->AsOrderStr(events, false, true);
    for (const char* column : {"wtr_EffDate", "wtr_Series", "wtr_Num"})
      AddOrderByField(order, QString::fromLatin1(column), false);
    events->OrderByClause = order;
    // The rules and stamps read these whichever the form shows.
    for (const char* c :
         {"wtr_Key", "wtr_FixKey", "wtr_EffDate", "wtr_Series", "wtr_Num", "wtr_Confirmed", "wtr_Confirmer",
          "wtr_Inserter", "wtr_Modifier", "wtr_DateTime", "wtr_ModifyDateTime", "wtr_ArtKey", "wtr_HasArt"})
      if (events->FindField(QLatin1String(c)))
        events->UseFieldByName(QLatin1String(c), true);
    TransFilterText = TransFilter->AsCaptionStr();
    TransSortText = TransSort->AsCaptionStr(events);
  }
  TransParams->UpdateCaptions();
  MstFix->UpdateCaptions();
  FixFilterText = MstFix->Filter()->AsCaptionStr();
  // FixSort is only put into words here. The print's PrepareQuery is what turns it into an order
  // clause, since the screen shows a single person.
  FixSortText = master ? FixSort->AsCaptionStr(master) : QString();
}

// An id not listed leaves value as the caller passed it. The month text is empty when no month is
// chosen or there is no session, and the filter and sort texts are those of the last ApplyTo.
void TWFixTransesParams::GetReportVariable(int contentId, QVariant& value) {
  TAccCltApp* a = AccCltApp();
  switch (contentId) {
    case 330:
    case 331:
    case 332: TransParams->GetReportVariable(contentId, value); break;
    case 350: MstFix->GetReportVariable(contentId, value); break;
    case kWftMonthVar: value = Month > 0 && a ? a->GetWageMonthText(Month) : QString(); break;
    case kWftTransFilterVar: value = TransFilterText; break;
    case kWftTransSortVar: value = TransSortText; break;
    case kWftFixFilterVar: value = FixFilterText; break;
    case kWftFixSortVar: value = FixSortText; break;
    default: break;
  }
}

// ---- the frame ----

TWFixTransesCDSFrame::TWFixTransesCDSFrame(int transKindKey)
    : TWRepCDSFrame(TWActivity::FixTransesActFlags(),
                    [transKindKey] { return std::make_unique<TWFixTransesParams>(transKindKey); }),
      transKindKey_(transKindKey) {
  // The handler already in place is captured and run first, so replacing it loses nothing. Calling
  // BackPayKeys consumes the recorded deletion, so it must be called once per request.
  DynCDS->OrvaBeforeApplyUpdates = [this, base = DynCDS->OrvaBeforeApplyUpdates](TOrvaCDS* s, TDOMDocument& req) {
    if (base)
      base(s, req);
    const QString keys = BackPayKeys();
    // With no affected keys the attribute is left out altogether instead of being sent empty.
    if (!keys.isEmpty())
      req.documentElement().setAttribute(QStringLiteral("BPNMKeys"), keys);
  };
}

TWFixTransesCDSFrame::~TWFixTransesCDSFrame() = default;

void TWFixTransesCDSFrame::AfterConstruction() {
  TWRepCDSFrame::AfterConstruction();
  SetCaption(FixTransesParams()->TransParams->TransKindName);
  for (auto [b, hint, forward] :
       {std::tuple{btn_NextPage, SWFixTransesNextFix, true}, std::tuple{btn_PrevPage, SWFixTransesPrevFix, false}})
    if (b) {
      b->SetVisible(true);
      b->SetHint(wft(hint));
      // The structured binding is copied into a capture of its own, because before C++20 a lambda
      // can't capture such a name directly.
      b->OnClick = [this, forward = forward](TObject*) { StepFix(forward); };
    }
  // Builds a menu item owned by JumpMenu, and moves the action into its click handler so that the
  // handler doesn't depend on this local function's lifetime.
  auto item = [this](const char* name, const char* caption, std::function<void()> run) {
    auto* mi = Create<TMenuItem>(JumpMenu);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(wft(caption));
    mi->OnClick = [run = std::move(run)](TObject*) { run(); };
    JumpMenu->Items()->Add(mi);
    return mi;
  };
  mi_DetCopyCurrLine =
      item("mi_DetCopyCurrLine", "افزودن سطر جدید با کپی سطر تحت مکاننما (Alt+Enter)", [this] { CopyCurrLine(); });
  mi_DetConfirmTR = item("mi_DetConfirmTR", "تاييد يکباره رخداد(هاي) کاربرگ", [this] { Confirm(); });
  mi_WTransRec = item("mi_WTransRec", "رکورد کامل رخداد", [this] { ViewRecord(); });
  // The caption is left empty because it depends on the marked rows; updateCaptions writes it.
  mi_WArtList = item("mi_WArtList", "", [this] { ShowArtList(); });
  // The key is read at the click, so the item follows the person shown after a step. Alt+F9
  // arrives here too, because FrameKeyDown clicks this item.
  mi_WFixRec = item("mi_WFixRec", "رکورد کامل مشخصات پایه پرسنلی (Alt+F9)", [this] {
    TField* key = DynCDS->Active() ? DynCDS->FindField(QStringLiteral("fi_Key")) : nullptr;
    if (key && !key->IsNull() && key->AsInteger() > 0)
      TWFixRecCDSFrame::ShowForFix(key->AsInteger(), FixTransesParams()->MstFix->DeptOU(), Floating);
  });
  // The person's screens of the month that other modules own, shown once
  // they register their openers.
  auto month = [this, &item](const char* name, const char* caption, const WFixInfLinks::TMonthScreen* screen) {
    // The address of the opener is captured, not its present value. An opener registered after
    // this frame was built is therefore found at the click, and one still empty makes the click do
    // nothing.
    return item(name, caption, [this, screen] {
      const int key = DynCDS->Active() && !DynCDS->IsEmpty() ? wftInt(*DynCDS, "fi_Key") : 0;
      if (key > 0 && *screen)
        (*screen)(key, FixTransesParams()->Month, FixTransesParams()->MstFix->DeptOU(),
                  FixTransesParams()->MainParams.get(), Floating);
    });
  };
  mi_WWRRec = month("mi_WWRRec", "رکورد کامل اطلاعات متغير ماهانه (Ctrl+F9)", &WFixInfLinks::ShowWRRec);
  mi_WMainRec = month("mi_WMainRec", "رکورد کامل اطلاعات اصلي حقوق (F9)", &WFixInfLinks::ShowMainRec);
  mi_WPayBill = month("mi_WPayBill", "فيش حقوق (F4)", &WFixInfLinks::ShowPayBill);
  mi_WFixMain = month("mi_WFixMain", "گزارش حقوق ماهانه (Ctrl+F5)", &WFixInfLinks::ShowFixMain);
  mi_RunProcess = item("mi_RunProcess", SWTransProcessCurrent, [this] { RunProcess(false); });
  mi_RunProcessAll = item("mi_RunProcessAll", "اجرای پردازه اضافی برای همه رکوردها", [this] { RunProcess(true); });
  // The detail bar is preferred and the master bar is the fallback. With neither there is no
  // button, which is why later code tests btn_RunProcess before using it.
  if (TToolBar* bar = tb_Detail ? tb_Detail : tb_Master) {
    btn_RunProcess = Create<TToolButton>(this);
    btn_RunProcess->SetName(QStringLiteral("btn_RunProcess"));
    btn_RunProcess->SetParent(bar);
    btn_RunProcess->SetHint(wft(SWTransProcessCurrent));
    btn_RunProcess->SetImageIndex(15);
    btn_RunProcess->OnClick = [this](TObject*) { RunProcess(false); };
  }
  // Marks may have changed since the menu was last open, so the captions are brought up to date
  // just before it shows. The earlier popup handler still runs first.
  JumpMenu->OnPopup = [this, base = JumpMenu->OnPopup](TObject* s) {
    if (base)
      base(s);
    updateCaptions();
  };
}

// Counts the rows marked in the events grid. A result of 0, also given when there is no grid,
// tells the commands to work on the current row instead.
int TWFixTransesCDSFrame::MarkedCount() const {
  return dbg_Events && dbg_Events->SelectedRows() ? dbg_Events->SelectedRows()->Count() : 0;
}

TReportDlg* TWFixTransesCDSFrame::CreateReportDlg() { return Create<TWFixTransesDlg>(nullptr); }

void TWFixTransesCDSFrame::ApplyParams() {
  // The licence state is read again with each application of the parameters, so bindEventRules,
  // which runs later, sets ReadOnly from a fresh value.
  fullUse_ = wftApp().IsSWFullUse(kWftPayrollSW);
  FixTransesParams()->ApplyTo(MainDSD, DetDSD);
  // Three of the four month screens need a chosen month; the one for the variable monthly data
  // needs just its opener.
  const bool month = FixTransesParams()->Month > 0;
  mi_WWRRec->SetVisible(bool(WFixInfLinks::ShowWRRec));
  mi_WMainRec->SetVisible(month && bool(WFixInfLinks::ShowMainRec));
  mi_WPayBill->SetVisible(month && bool(WFixInfLinks::ShowPayBill));
  mi_WFixMain->SetVisible(month && bool(WFixInfLinks::ShowFixMain));
}

// An absent, closed or empty event set ends the call quietly before rights are asked. Otherwise
// both the edit right and the process right are required, since a process may change events.
void TWFixTransesCDSFrame::RunProcess(bool allRows) {
  TOrvaCDS* events = EventsCDS();
  if (!events || !events->Active() || events->IsEmpty())
    return;
  TAccCltApp& a = wftApp();
  a.RequireRight(WTransEditFacility);
  a.RequireRight(WFixTransesProcessFacility);
  TWTransProcessRunner::RunProcess(FixTransesParams()->TransParams->TransKindName, this, allRows);
}

bool TWFixTransesCDSFrame::PrepareReport(bool askParams) {
  if (!TWRepCDSFrame::PrepareReport(askParams))
    return false;
  // The rules are attached after the base has prepared the data, when the event set can be
  // expected to exist. Attaching assigns the handlers anew, so doing it again after a refresh does
  // not stack them.
  bindEventRules();
  return true;
}

void TWFixTransesCDSFrame::RefreshData(bool closeOnFail) {
  // The marks are bookmarks into the rows about to be replaced, so they are dropped before the new
  // data arrives.
  if (dbg_Events)
    dbg_Events->SelectedRows()->Clear();
  TWRepCDSFrame::RefreshData(closeOnFail);
  bindEventRules();
}

void TWFixTransesCDSFrame::DoCreate() {
  fullUse_ = wftApp().IsSWFullUse(kWftPayrollSW);
  // Without a saved form, two plain grids are built from the definitions. A design instance is
  // left alone, because its layout belongs to the designer.
  if (!DesignInstance && ZfdNum() <= 0 && !dbg_Events) {
    auto grid = [this](const char* name, TDataSetDef* def, TAlign align, QStringList columns) {
      auto* g = Create<TZfdDBGrid>(this);
      g->SetName(QString::fromLatin1(name));
      g->SetParent(this);
      g->SetAlign(align);
      g->SetDataSetDef(def);
      // A column the definition lacks is passed over, so the same list can be used for event kinds
      // with different fields.
      for (const QString& c : columns)
        if (def->FindField(c)) {
          auto* col = static_cast<TZfdColumn*>(g->Columns()->Add());
          col->SetDesignFieldName(c);
          col->SetWidth(c == QLatin1String("fi_Surname") ? 140 : 90);
        }
      return g;
    };
    TZfdDBGrid* master = grid("dbg_Master", MainDSD, alTop, {"fi_Num", "fi_Surname", "fi_Name"});
    master->SetHeight(48);
    QStringList columns{"wtr_EffDate", "wtr_Series", "wtr_Num", "wtr_Confirmed"};
    // The fields that vary with the event kind share the prefix wtr_TR, so collecting them by
    // prefix gives a usable grid for a kind this code has no list for.
    for (int i = 0; i < DetDSD->Fields()->Count(); ++i)
      if (const QString n = DetDSD->Fields()->GetItem(i)->FieldName; n.startsWith(QLatin1String("wtr_TR")))
        columns << n;
    dbg_Events = grid("dbg_Events", DetDSD, alClient, columns);
    DynCDS->RegisterFrame(this);
  }
  TWRepCDSFrame::DoCreate();
  // A design instance stops here and gets no event dialog, which is why EditInDlg tests DlgFrame.
  if (DesignInstance)
    return;
  // With a saved form the grid may not have been bound to dbg_Events, and the base's detail grid
  // is taken. It may still be null, as for a form without such a grid.
  if (!dbg_Events)
    dbg_Events = GetDetGrid();
  if (dbg_Events) {
    // dgMultiSelect is a bit position in the option set, hence the shift. Multiple selection is
    // what lets MarkedCount exceed 0 and the commands act on marked rows.
    dbg_Events->SetOptions(dbg_Events->Options() | (1u << dgMultiSelect));
    dbg_Events->OnDblClick = [this](TObject*) { EditInDlg(); };
  }
  // The person is only read here (DynCDSBeforeInsert and -Delete); the
  // master's edit commands are not offered.
  for (TToolButton* b :
       {btn_First, btn_Prev, btn_Next, btn_Last, btn_Insert, btn_Delete, btn_GridEdit, btn_EditByDlg, btn_ClearField})
    if (b)
      b->SetVisible(false);
  // The events grid starts in edit mode for full use: its options with the
  // button.
  if (btn_DetGridEdit && fullUse_)
    EnterDetGridEdit();
  else if (btn_DetGridEdit)
    LeaveDetGridEdit();
  // Without full use the editing buttons are disabled here, and bindEventRules also makes the
  // event set read-only, so that keys and grid typing are covered too.
  for (TToolButton* b : {btn_DetGridEdit, btn_DetInsert, btn_DetDelete, btn_RunProcess})
    if (b)
      b->SetEnabled(fullUse_);
  // The standard click is replaced so that marked rows are deleted together after one question.
  if (btn_DetDelete)
    btn_DetDelete->OnClick = [this](TObject*) { DeleteEvents(); };
  if (btn_DetEditByDlg) {
    btn_DetEditByDlg->SetHint(wft("اصلاح رخداد تحت مکاننما با محاوره (Shift+Enter)"));
    btn_DetEditByDlg->OnClick = [this](TObject*) { EditInDlg(); };
  }
  for (TMenuItem* mi :
       {mi_DetMultiRecEdit, mi_DetDefValue, mi_DetConfirmTR, mi_DetCopyCurrLine, mi_RunProcess, mi_RunProcessAll})
    if (mi)
      mi->SetEnabled(fullUse_);
  // Visibility tells whether an editor for the command exists at all, while the enabled state
  // above tells whether this user's licence allows it. The two are independent.
  if (mi_DetMultiRecEdit)
    mi_DetMultiRecEdit->SetVisible(HasWMultiRecEditor());
  if (mi_DetDefValue)
    mi_DetDefValue->SetVisible(HasWDefValueEditor());
  // Created late because the dialog's constructor takes this frame's data set and form number. The
  // frame is its owner.
  DlgFrame = Create<TWFixTransDlgFrame>(this);
  updateCaptions();
}

void TWFixTransesCDSFrame::WndProc(TMessage& m) {
  // Answers requests for the shown person's keys from the current master row, so other screens can
  // open on the same person. ShowFixTranses asks the active window with fmPersonKey in this way.
  // Other messages go to the base.
  const char* column = m.Msg == fmPersonKey ? "fi_Key"
                       : m.Msg == fmDetKey  ? "fi_DetKey"
                       : m.Msg == fmICKey   ? "fi_ICKey"
                                            : nullptr;
  if (!column) {
    TWRepCDSFrame::WndProc(m);
    return;
  }
  // A closed or empty master gives 0, which the asking side reads as no person.
  m.Result = DynCDS->Active() && !DynCDS->IsEmpty() ? wftInt(*DynCDS, column) : 0;
}

void TWFixTransesCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // The mask keeps Ctrl, Shift and Alt and drops other state bits, so the comparisons below can
  // demand an exact combination. Alt+Enter gives just the ssAlt bit and copies the line, while
  // Ctrl+Alt+Enter matches no branch here.
  const unsigned mods = shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt));
  // In grid edit mode a plain Enter is left to the grid. Outside it, Enter opens the dialog;
  // Shift+Enter does so in both modes.
  const bool gridEdit = btn_DetGridEdit && btn_DetGridEdit->Down();
  std::function<void()> act;
  if (key == 13 && mods == (1u << ssAlt))
    act = [this] { CopyCurrLine(); };
  else if (key == 13 && (mods == (1u << ssShift) || (mods == 0 && !gridEdit)))
    act = [this] { EditInDlg(); };
  else if (key == 45 && mods == 0 && btn_DetInsert && btn_DetInsert->Enabled())
    act = [this] { btn_DetInsertClick(btn_DetInsert); };
  else if (key == 'H' && mods == (1u << ssCtrl))
    act = [this] { ReplaceInColumn(wrkTrans, transKindKey_, true); };
  else if (key == 120 && mods == (1u << ssAlt))
    act = [this] { mi_WFixRec->Click(); };
  if (act) {
    // The key is cleared before the action runs, so it counts as handled even when the action ends
    // in an exception, such as a refused right.
    key = 0;
    act();
    return;
  }
  TWRepCDSFrame::FrameKeyDown(key, shift);
}

void TWFixTransesCDSFrame::UpdateOnIdle() {
  TWRepCDSFrame::UpdateOnIdle();
  // Marking rows raises no handler in this frame, so the captions follow the marks by being
  // refreshed when the program is idle.
  if (!DesignInstance)
    updateCaptions();
}

// Words the commands by what they will act on: with 0 marks they speak of the current row, with 3
// marks the texts carry the number 3.
void TWFixTransesCDSFrame::updateCaptions() {
  const int n = MarkedCount();
  const QString event = wft("رخداد");
  if (mi_WArtList)
    mi_WArtList->SetCaption(n == 0 ? FormatV(wft(SWTransArtListCurrent), event)
                                   : FormatV(wft(SWTransArtListMarked), n, event));
  const QString run = n == 0 ? wft(SWTransProcessCurrent) : FormatV(wft(SWTransProcessMarked), n);
  if (mi_RunProcess)
    mi_RunProcess->SetCaption(run);
  if (btn_RunProcess)
    btn_RunProcess->SetHint(run);
  if (btn_DetDelete)
    btn_DetDelete->SetHint((n == 0 ? wft(SWTransDeleteCurrent) : FormatV(wft(SWTransDeleteMarked), n)) +
                           QStringLiteral(" (Ctrl+Del)"));
}

void TWFixTransesCDSFrame::GetWPatReportVariable(int contentId, QVariant& value) {
  FixTransesParams()->GetReportVariable(contentId, value);
}

// ---- the event rules ----

void TWFixTransesCDSFrame::DynCDSBeforeInsert(TDataSet*) { Abort(); }

// Abort raises a silent exception, so the master row stays and no error is shown. The person may
// be changed in other screens, not in this one.
void TWFixTransesCDSFrame::DynCDSBeforeDelete(TDataSet*) { Abort(); }

// An owner passes for every department. For others the shown person's department must be in the
// user's own list; a row without a department is looked up as 0.
bool TWFixTransesCDSFrame::otherDept() const {
  TUserInf& u = wftApp().GetUserInf();
  return !u.IsOwner && !u.HasAuxItem(auxDepts, wftInt(*DynCDS, "fi_Dept"));
}

// True when the current user neither entered nor confirmed the event. With inserter 5 and
// confirmer 8 it is false for users 5 and 8 and true for user 9.
bool TWFixTransesCDSFrame::notMine(TDataSet& ds) const {
  const int me = wftApp().GetUserNum();
  return wftInt(ds, "wtr_Inserter") != me && wftInt(ds, "wtr_Confirmer") != me;
}

void TWFixTransesCDSFrame::bindEventRules() {
  TOrvaCDS* events = EventsCDS();
  if (!events)
    return;
  events->ReadOnly = !fullUse_;
  // BackPayKeys handles one edited row or one recorded deletion per request, so changes have to go
  // out one at a time, not gathered into a batch.
  events->AutoApply = true;
  // The same handler serves the event set, so a request sent from it carries the back-pay keys as
  // well.
  events->OrvaBeforeApplyUpdates = DynCDS->OrvaBeforeApplyUpdates;
  events->BeforeInsert = [this](TDataSet*) {
    TAccCltApp& a = wftApp();
    a.RequireRight(WTransInsertFacility);
    a.RequireIndependentUser(WTransInsertFacility);
    if (otherDept())
      a.RequireRight(WTransOtherDeptInsertFacility);
  };
  events->AfterInsert = [this](TDataSet* ds) {
    TAccCltApp& a = wftApp();
    // The user's defaults go in first, so they can't override the person, the series and the
    // unconfirmed state written after them.
    ApplyDefaultValues();
    ds->FieldByName(QStringLiteral("wtr_FixKey"))->SetAsInteger(wftInt(*DynCDS, "fi_Key"));
    ds->FieldByName(QStringLiteral("wtr_Series"))->SetAsInteger(FixTransesParams()->TransParams->DefSeries);
    ds->FieldByName(QStringLiteral("wtr_Confirmed"))->SetAsBoolean(false);
    WWriteEventStamp(*ds, "wtr_Inserter", a.GetUserNum());
    WWriteEventStamp(*ds, "wtr_HasArt", false);
    // The values written so far come from the program. Clearing the mark last means a new row the
    // user has not touched does not count as changed.
    if (auto* o = dynamic_cast<TOrvaCDS*>(ds))
      o->ClearModified();
  };
  events->BeforeEdit = [this](TDataSet* ds) {
    CheckNotPreview();
    // Edits the program makes itself, during opening or while checks are suspended, skip the right
    // checks. The preview check above still applies to them.
    if (InAfterOpen || CheckSuspendCount > 0)
      return;
    TAccCltApp& a = wftApp();
    a.CheckRight(WTransEditFacility);
    a.CheckIndependentUser(WTransEditFacility);
    if (otherDept())
      a.CheckRight(WTransOtherDeptEditFacility);
    if (notMine(*ds))
      a.CheckRight(WTransOtherUserEditFacility);
    // An event that already carries an article key is closed to editing, whatever rights the user
    // holds.
    if (wftInt(*ds, "wtr_ArtKey") > 0)
      throw Exception(wft(SWTransInArt));
  };
  events->BeforeDelete = [this](TDataSet* ds) {
    CheckNotPreview();
    TAccCltApp& a = wftApp();
    a.RequireRight(WTransDeleteFacility);
    if (otherDept())
      a.RequireRight(WTransOtherDeptDeleteFacility);
    if (notMine(*ds))
      a.RequireRight(WTransOtherUserDeleteFacility);
    // Disabled controls mean DeleteEvents is running and has already asked once for the whole
    // group. A single deletion is asked about here.
    if (!ds->ControlsDisabled() && ShowMessageDlg(wft(SWTransConfirmPrefix) + wft(SWTransDeleteCurrent), mtConfirmation,
                                                  MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      Abort();
    // The row will be gone when the request is built, so the values BackPayKeys needs are kept
    // now. This comes after the last refusal, so a deletion the user declines leaves no record.
    deleted_.Valid = true;
    deleted_.FixKey = wftInt(*ds, "wtr_FixKey");
    deleted_.Series = wftInt(*ds, "wtr_Series");
    deleted_.Num = wftInt(*ds, "wtr_Num");
    deleted_.EffDate = ds->FieldByName(QStringLiteral("wtr_EffDate"))->AsDateTime();
    deleted_.Recorded = ds->FieldByName(QStringLiteral("wtr_DateTime"))->AsDateTime();
  };
  events->BeforePost = [this](TDataSet* ds) {
    // Required fields are checked even while the set is in its opening phase; the stamps below are
    // skipped then.
    if (CheckSuspendCount == 0)
      CheckDetailRequired();
    if (InAfterOpen || CheckSuspendCount > 0)
      return;
    TAccCltApp& a = wftApp();
    // The server's clock is used, so stamps from different workstations can be compared.
    const TDateTime now = a.GetServerNow();
    // The entry time is written once, on insert. An edit writes its own time and user and leaves
    // wtr_DateTime alone, and BackPayKeys relies on it as the time the event was recorded.
    if (ds->State() == TDataSetState::dsInsert) {
      WWriteEventStamp(*ds, "wtr_DateTime", QVariant(now));
    } else {
      WWriteEventStamp(*ds, "wtr_ModifyDateTime", QVariant(now));
      WWriteEventStamp(*ds, "wtr_Modifier", a.GetUserNum());
    }
    const bool confirmed = ds->FieldByName(QStringLiteral("wtr_Confirmed"))->AsBoolean();
    // The confirmer is the user who set the flag, not the last one to save. If user 5 confirms and
    // user 8 edits later, the confirmer stays 5 and the modifier becomes 8; removing the
    // confirmation sets the confirmer back to null.
    if (confirmed && wftInt(*ds, "wtr_Confirmer") == 0)
      WWriteEventStamp(*ds, "wtr_Confirmer", a.GetUserNum());
    else if (!confirmed && wftInt(*ds, "wtr_Confirmer") != 0)
      WWriteEventStamp(*ds, "wtr_Confirmer", QVariant());
  };
}

// ---- the back-pay keys ----

QString TWFixTransesCDSFrame::BackPayKeys() {
  TWTransParams& t = *FixTransesParams()->TransParams;
  TOrvaCDS* events = EventsCDS();
  // A current row with changes decides the case: the request is then taken to be about that row,
  // and a deletion record left over is dropped below.
  const bool modified =
      events && events->Active() && !events->IsEmpty() && events->UpdateStatus() == TUpdateStatus::usModified;
  if (!modified) {
    // The change being sent deletes another row: the keys of the values
    // stored at its deletion.
    if (!deleted_.Valid)
      return QString();
    // The record is copied and cleared before use, so it serves one request and can't attach its
    // keys to a later, unrelated one.
    const TDeleted d = deleted_;
    deleted_ = TDeleted();
    return t.GetAffectedMainKeys(d.FixKey, d.Recorded, d.EffDate, d.Series, d.Num);
  }
  deleted_ = TDeleted();
  TField* eff = events->FieldByName(QStringLiteral("wtr_EffDate"));
  const QVariant oldDate = eff->OldValue();
  // Only a moved effective date needs extra keys. Changing an event from 1 May to 1 June passes on
  // the old date of 1 May, with the old series and number, to find what it affected there;
  // changing only an amount gives an empty result.
  if (oldDate.isNull() || eff->AsDateTime() == DbValue::fromVariant(oldDate).toDateTime())
    return QString();
  // Reads the value a column had before the edit, with null as 0, because series and number may
  // have been changed together with the date.
  auto oldInt = [&](const char* column) {
    const QVariant v = events->FieldByName(QString::fromLatin1(column))->OldValue();
    return v.isNull() ? 0 : v.toInt();
  };
  return t.GetAffectedMainKeys(wftInt(*events, "wtr_FixKey"),
                               events->FieldByName(QStringLiteral("wtr_DateTime"))->AsDateTime(),
                               DbValue::fromVariant(oldDate).toDateTime(), oldInt("wtr_Series"), oldInt("wtr_Num"));
}

// ---- commands ----

void TWFixTransesCDSFrame::StepFix(bool forward) {
  TWMstFixParams& m = *FixTransesParams()->MstFix;
  // The range is narrowed to the person shown, so the step starts from that number. With nothing
  // shown the range in the parameters is kept as the starting point.
  if (const int num = DynCDS->Active() && !DynCDS->IsEmpty() ? wftInt(*DynCDS, "fi_Num") : 0; num > 0)
    m.FromNum = m.ToNum = num;
  // At the end: the message, then a silent stop with the person kept.
  m.StepMaster(forward, 0);
  // No key means no further person was found. Returning before the condition is changed keeps the
  // present person on the screen.
  if (m.MasterKey <= 0)
    return;
  m.ApplyMasterWhere(MainDSD, false);
  // The master's condition has just changed, so the query built from the old one must be marked
  // stale before the refresh.
  DynCDS->MarkXMLStale();
  RefreshData(true);
}

void TWFixTransesCDSFrame::CopyCurrLine() {
  TOrvaCDS* events = EventsCDS();
  // Browse state is required, so an edit in progress is not posted as a side effect of adding the
  // copy.
  if (!events || !events->Active() || events->IsEmpty() || events->State() != TDataSetState::dsBrowse)
    return;
  // The source position is taken before Append, which moves the cursor to the new row.
  const int source = events->RecNo();
  // Append runs the insert rights and default values first, and the copied values then go over
  // them. Post finally runs the required-field check and the stamps, so the copy obeys the same
  // rules as a typed event.
  events->Append();
  TWCurrLineCopier::CopyLine(events, DetDSD, source);
  events->Post();
}

void TWFixTransesCDSFrame::DeleteEvents() {
  TOrvaCDS* events = EventsCDS();
  if (!events || !events->Active() || events->IsEmpty())
    return;
  const int n = MarkedCount();
  // With nothing marked, the question to the user comes from the BeforeDelete rule, so none is
  // asked here.
  if (n == 0) {
    events->Delete();
    return;
  }
  if (ShowMessageDlg(wft(SWTransConfirmPrefix) + FormatV(wft(SWTransDeleteMarked), n), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // The bookmarks are collected before the first deletion, since deleting rows may disturb the
  // grid's own list.
  std::vector<TBookmark> rows;
  for (int i = 0; i < n; ++i)
    rows.push_back(dbg_Events->SelectedRows()->Items(i));
  // Controls disabled: the events are not asked about one by one.
  events->DisableControls();
  // The destructor turns the controls on again even when a deletion throws, for example on a
  // refused right; otherwise the grids would stay frozen. In that case rows before the refused one
  // are already deleted and the rest remain.
  struct Enable {
    TDataSet* ds;
    ~Enable() { ds->EnableControls(); }
  } enable{events};
  for (const TBookmark& b : rows) {
    events->GotoBookmark(b);
    events->Delete();
  }
  dbg_Events->SelectedRows()->Clear();
}

void TWFixTransesCDSFrame::Confirm() { TWBaseRecEditor::Execute<TWTRConfirmer>(this); }

void TWFixTransesCDSFrame::ViewRecord() {
  TOrvaCDS* events = EventsCDS();
  if (!events || !events->Active() || events->IsEmpty())
    return;
  // A row without a key, such as a new one not yet saved, has no record to show, and the command
  // does nothing.
  if (const int key = wftInt(*events, "wtr_Key"); key > 0)
    TWTransRecCDSFrame::ShowRecord(transKindKey_, key, Floating, FixTransesParams()->MstFix->DeptOU());
}

void TWFixTransesCDSFrame::ShowArtList() {
  TOrvaCDS* events = EventsCDS();
  if (!events || !events->Active() || events->IsEmpty())
    return;
  QStringList keys;
  // Collects article keys without repeats and skips events without one. Marked rows with the keys
  // 12, 0, 12 and 15 give the list 12,15.
  auto add = [&] {
    const int art = wftInt(*events, "wtr_ArtKey");
    if (art > 0 && !keys.contains(QString::number(art)))
      keys << QString::number(art);
  };
  if (const int n = MarkedCount(); n > 0) {
    // Walking the marked rows moves the cursor, so the place is kept and restored, with the
    // controls disabled to spare the grids the movement.
    const TBookmark here = events->GetBookmark();
    events->DisableControls();
    for (int i = 0; i < n; ++i) {
      events->GotoBookmark(dbg_Events->SelectedRows()->Items(i));
      add();
    }
    events->GotoBookmark(here);
    events->EnableControls();
  } else {
    add();
  }
  // No article among the chosen events is reported to the user instead of opening an empty list.
  if (keys.isEmpty())
    throw Exception(wft(SWTransArtListEmpty));
  if (WLogsLinks::ShowWArtList)
    WLogsLinks::ShowWArtList(keys.join(QLatin1Char(',')), Floating);
}

void TWFixTransesCDSFrame::EditInDlg() {
  TOrvaCDS* events = EventsCDS();
  if (events && events->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

// ---- entry ----

TWFixTransesCDSFrame* TWFixTransesCDSFrame::ShowFixTranses(int transKindKey) {
  wftApp().RequireRight(WFixTransesFacility);
  TParentForm* w = TReportParams::MainWindow;
  // The person is asked from the active window before the new frame is docked; afterwards this
  // frame could be the one to answer.
  const int fixKey = w ? int(w->AskActiveFrameResult(fmPersonKey)) : 0;
  auto* f = Create<TWFixTransesCDSFrame>(transKindKey);
  try {
    // Set before PrepareReport, so the parameters already name this person when they are shown and
    // applied. Without an active person they keep their defaults.
    if (fixKey > 0)
      f->FixTransesParams()->MstFix->SetMasterKey(fixKey);
    if (!f->PrepareReport(true)) {
      // Until it is docked the frame belongs to this method, so both a cancelled dialog and an
      // exception have to free it. Null tells the caller that the user cancelled.
      f->Free();
      return nullptr;
    }
  } catch (...) {
    f->Free();
    throw;
  }
  f->Dock();
  return f;
}

void TWFixTransesCDSFrame::RegisterMenuOpener() {
  // A silent abort, as from a cancelled operation, ends the menu command quietly. Other exceptions
  // pass through to the caller.
  RegisterWTransMenuOpener(wmkPersonEvents, [](int kindKey) {
    try {
      ShowFixTranses(kindKey);
    } catch (const EAbort&) {
    }
  });
}

// Registers the list form and the event dialog as definable kinds, under the same two constants
// the parameters use to look up form numbers. The dialog kind is tied to the list kind, because
// its fields come from the list's event definition.
void RegisterWFixTransesDefKinds() {
  TFormDefFrameClass frame;
  frame.Class = &TWFixTransesCDSFrame::StaticClassInfo();
  RegisterWPatDefKind(
      WFixTransesFormKind, frame,
      [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* { return Create<TWFixTransesPrnTmpl>(owner, dataDef); },
      [](int transKindKey) -> TBaseCDSFrame* { return new TWFixTransesCDSFrame(transKindKey); });
  TFormDefFrameClass dlg;
  dlg.Class = &TWFixTransDlgFrame::StaticClassInfo();
  RegisterWPatDlgDefKind(WFixTransesDlgFormKind, WFixTransesFormKind, dlg, [](int transKindKey) -> TBaseCDSFrame* {
    return TWFixTransDlgFrame::CreateForDefinitions(transKindKey);
  });
}

// ---- the dialog ----

void TWFixTransesDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetText(wft(SWFixTransesDlgCaption));
  SetClientWidth(560);
  SetClientHeight(560);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 548, 500);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  MstFixParamsFrame = PlaceControl<TWMstFixParamsFrame>(this, ts_Content, "MstFixParamsFrame", 4, 4, 520, 36);
  TransParamsFrame = PlaceControl<TWTransParamsFrame>(this, ts_Content, "TransParamsFrame", 4, 44, 520, 190);
  MonthFrame = PlaceControl<TWMonthFrame>(this, ts_Content, "MonthFrame", 4, 238, 520, 40);
  MonthFrame->lbl_Month->SetCaption(wft("اطلاعات اصلی حقوق - ماه"));
  MainParamsFrame = PlaceControl<TWMainParamsFrame>(this, ts_Content, "MainParamsFrame", 4, 280, 520, 118);
  MonthFrame->Followers.push_back(MainParamsFrame);
  MonthFrame->Followers.push_back(MstFixParamsFrame);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_Zfd", "فرم نمايش فهرست", 400, 408, 120);
  cb_Zfd = PlaceControl<TComboBox>(this, ts_Content, "cb_Zfd", 80, 406, 310, 24);
  cb_Zfd->SetStyle(csDropDownList);
  lbl_ZfdDlg = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_ZfdDlg", "فرم محاوره", 400, 438, 120);
  cb_ZfdDlg = PlaceControl<TComboBox>(this, ts_Content, "cb_ZfdDlg", 80, 436, 310, 24);
  cb_ZfdDlg->SetStyle(csDropDownList);
  ts_Dept = AddPage(this, PageCtrl, "ts_Dept", "بخش");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_Dept, "DeptOUParamsFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Sort = AddPage(this, PageCtrl, "ts_Sort", "ترتيب");
  OrderFrame = FillPage<TSortOrderFrame>(this, ts_Sort, "OrderFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TWFixTransesDlg::ParamsToControls(TComponent* reportFrame) {
  // The cast is unchecked: this dialog must be used only with the frame whose CreateReportDlg
  // makes it.
  auto* f = static_cast<TWFixTransesCDSFrame*>(reportFrame);
  TWFixTransesParams& p = *f->FixTransesParams();
  MstFixParamsFrame->SetParams(*p.MstFix);
  TransParamsFrame->SetParams(*p.TransParams);
  MonthFrame->Setup(wmrPosted, p.Month, TWCltCPUEnv::ReadLastPostedMonth());
  MainParamsFrame->SetMonth(p.Month);
  MainParamsFrame->SetParams(*p.MainParams);
  DeptOUParamsFrame->SetParams(*p.MstFix->DeptOU());
  TDataSetDef* events = f->DDMngr()->EffDetDSD();
  FilterFrame->LoadFilterDef(events, p.TransFilter, false);
  OrderFrame->LoadFields(p.TransSort, events, true, false);
  // Only the forms made for this event kind fit its fields.
  FillWTRFormDefCombo(p.TransKindKey(), WFixTransesFormKind, cb_Zfd, p.ZfdNum);
  FillWTRFormDefCombo(p.TransKindKey(), WFixTransesDlgFormKind, cb_ZfdDlg, p.DlgFormNum);
  // The forms shape the frame when it is built, so they can be chosen only before that.
  // ControlsToParams has the matching test and leaves both numbers alone afterwards.
  for (TControl* c : std::initializer_list<TControl*>{lbl_Zfd, cb_Zfd, lbl_ZfdDlg, cb_ZfdDlg})
    c->SetEnabled(!ReportCreated);
}

void TWFixTransesDlg::CheckParams() {
  TReportDlg::CheckParams();
  MstFixParamsFrame->Validate();
  TransParamsFrame->Validate();
  MainParamsFrame->Validate();
  DeptOUParamsFrame->Validate();
  // An empty list of forms is accepted: the number then becomes 0 and the built-in layout is used.
  // A selection is demanded just when there is something to select and the combo is enabled.
  if (cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    throw Exception(wft(SWFixInfNoListForm));
  if (cb_ZfdDlg->Enabled() && cb_ZfdDlg->Items()->Count() > 0 && cb_ZfdDlg->ItemIndex() < 0)
    throw Exception(wft(SWFixInfNoDlgForm));
}

void TWFixTransesDlg::ControlsToParams(TComponent* reportFrame) {
  auto* f = static_cast<TWFixTransesCDSFrame*>(reportFrame);
  TWFixTransesParams& p = *f->FixTransesParams();
  MstFixParamsFrame->GetParams(*p.MstFix);
  TransParamsFrame->GetParams(*p.TransParams);
  // No selected month is stored as 0, which hides the month screens and leaves the month variable
  // empty.
  p.Month = MonthFrame->cb_Month->ItemIndex() < 0 ? 0 : MonthFrame->GetMonth();
  MainParamsFrame->GetParams(*p.MainParams);
  DeptOUParamsFrame->GetParams(*p.MstFix->DeptOU());
  if (!ReportCreated) {
    p.ZfdNum = wftComboNum(cb_Zfd);
    p.DlgFormNum = wftComboNum(cb_ZfdDlg);
  }
  p.TransSort->SetSortList(OrderFrame->GetSortList(), f->DDMngr()->EffDetDSD());
}

// ---- the event's dialog ----

TWFixTransDlgFrame::TWFixTransDlgFrame(TWFixTransesCDSFrame* screen)
    : TDetDlgFrame(screen, screen->ZfdCDS, screen->FixTransesParams()->DlgFormNum, nullptr, nullptr, -1),
      screen_(screen) {}

// ownedScreen_ is set only for a dialog made by CreateForDefinitions. In normal use the screen
// owns the dialog, and freeing it from here would be the wrong way round.
TWFixTransDlgFrame::~TWFixTransDlgFrame() {
  if (ownedScreen_)
    ownedScreen_->Free();
}

// The dialog can't exist without a screen to give it data and parameters, so one is made just for
// it. If the dialog's constructor throws, the screen is freed here; after the assignment the
// dialog's destructor takes that over.
TWFixTransDlgFrame* TWFixTransDlgFrame::CreateForDefinitions(int transKindKey) {
  auto* screen = new TWFixTransesCDSFrame(transKindKey);
  try {
    auto* dlg = new TWFixTransDlgFrame(screen);
    dlg->ownedScreen_ = screen;
    return dlg;
  } catch (...) {
    screen->Free();
    throw;
  }
}

void TWFixTransDlgFrame::DoCreate() {
  // Without a saved dialog form, edits are placed for the date, series, number and the wtr_TR
  // fields of the kind. Confirmation is not among them, unlike in the built-in grid.
  if (!DesignInstance && ZfdNum() <= 0) {
    TDataSetDef* def = screen_->DDMngr()->EffDetDSD();
    QStringList names;
    for (const char* c : {"wtr_EffDate", "wtr_Series", "wtr_Num"})
      names << QLatin1String(c);
    for (int i = 0; i < def->Fields()->Count(); ++i)
      if (const QString n = def->Fields()->GetItem(i)->FieldName; n.startsWith(QLatin1String("wtr_TR")))
        names << n;
    WPlaceDlgEdits(this, def, names);
    if (TDynamicCDS* cds = GetFrameCDS())
      cds->RegisterFrame(this);
  }
  TDetDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(screen_->FixTransesParams()->TransParams->TransKindName);
  FloatAsDialog();
  if (btn_DetInsert) {
    btn_DetInsert->SetHint(wft("افزودن رخداد جديد"));
    // Follows the same licence state as the list's buttons, so the dialog offers no way round the
    // read-only list.
    btn_DetInsert->SetEnabled(screen_->FullUse());
  }
  if (btn_DetDelete) {
    btn_DetDelete->SetHint(wft("حذف رخداد (Ctrl+Del)"));
    btn_DetDelete->SetEnabled(screen_->FullUse());
  }
}

// ---- the print ----

TPrnTemplate* TWFixTransesCDSFrame::CreatePrnTemplate() { return Create<TWFixTransesPrnTmpl>(nullptr, transKindKey_); }

void TWFixTransesCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TWFixTransesPrnTmpl*>(tmpl);
  if (!t || !t->FixTransesParams())
    return;
  t->FixTransesParams()->Assign(*FixTransesParams());
  // The print starts on the person shown; its range may widen.
  t->FixTransesParams()->MstFix->MasterKey = 0;
  // The template's constructor prepared a query from default parameters. It has to be built again
  // now that the screen's choices have been copied in.
  t->PrepareQuery();
  PreviewOverList(t, this);
}

TZpdPrintDlg* TWFixTransesCDSFrame::CreatePrnDlg() { return Create<TWFixTransesPrnDlg>(nullptr); }

namespace {

// Called while the base constructor's arguments are evaluated, so a refused right stops the
// template before any part of it is built. Without settings the column set is 0.
int wftPrintColumnSet(int transKindKey) {
  TAccCltApp& a = wftApp();
  a.RequireRight(WFixTransesFacility);
  a.RequireRight(WFixTransesPrintFacility);
  TSettings* settings = a.GetSettings();
  return settings ? settings->GetWTRMDDef(transKindKey, WFixTransesFormKind) : 0;
}

}  // namespace

TWFixTransesPrnTmpl::TWFixTransesPrnTmpl(TComponent* owner, int transKindKey)
    : TWMDTmpl(owner, WFixTransesFormKind, wftPrintColumnSet(transKindKey),
               [transKindKey] { return std::make_unique<TWFixTransesParams>(transKindKey); }) {
  PrepareQuery();
}

void TWFixTransesPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The spreadsheet's path: the refusal as an error.
  TAccCltApp& a = wftApp();
  a.CheckRight(WFixTransesFacility);
  a.CheckRight(WFixTransesPrintFacility);
  TWMDTmpl::CreateParams(dataDef);
}

void TWFixTransesPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TWMDTmpl::BindDataDef(dataDef);
  if (DynCDS)
    MasterBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { MasterBndBeforePrint(band, print); };
  // A file or a message for each person, named and addressed by him.
  TWFixHTMLFileMngr::BindReport(Report, [this] { return DynCDS ? DynCDS->GetDataSetDef() : nullptr; });
}

// Rebuilds the conditions and order from the present parameters, so it must run after each change
// of them: the constructor, PreparePrnTemplate and ApplySetup all end their changes with it or
// call it next. Before a definition is bound there is nothing to do.
void TWFixTransesPrnTmpl::PrepareQuery() {
  TWFixTransesParams* p = FixTransesParams();
  TDataSetDef* master = boundMaster();
  if (!p || !master)
    return;
  p->ApplyTo(master, boundDetail());
  // The chosen order of persons leads, and the order of the master parameters is added after it.
  QString order = p->FixSort->AsOrderStr(master, false, true);
  p->MstFix->AddOrderBy(order);
  master->OrderByClause = order;
  DynCDS->MarkXMLStale();
}

void TWFixTransesPrnTmpl::PrepareTheReport(bool background) {
  TWMDTmpl::PrepareTheReport(background);
  // The options are applied after the base has prepared the report. masterPrinted_ goes along
  // because it holds whether the latest person's band was printed.
  WApplyMasterPrintOptions(*this, *FixTransesParams()->MstFix, masterPrinted_);
}

// Unless persons without events are wanted, a person's band is printed only when the detail set is
// open and has rows. If they are wanted, the decision passed in stands. The outcome is kept in
// masterPrinted_ in both cases.
void TWFixTransesPrnTmpl::MasterBndBeforePrint(TBRCustomBand*, bool& PrintIt) {
  if (!FixTransesParams()->MstFix->PrintEmptyMasters) {
    TDataSetDef* events = boundDetail();
    TDataSet* ds = events ? events->BoundDataSet() : nullptr;
    PrintIt = ds && ds->Active() && !ds->IsEmpty();
  }
  masterPrinted_ = PrintIt;
}

void TWFixTransesPrnTmpl::GetWPatReportVariable(int contentId, QVariant& value) {
  if (FixTransesParams())
    FixTransesParams()->GetReportVariable(contentId, value);
}

void TWFixTransesPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(wft("چاپ رخدادهاي پرسنل"));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  MstFixPrnFrame = PlaceControl<TWMstFixParamsPrnFrame>(this, ts_Content, "MstFixPrnFrame", 4, 4, 500, 120);
  MonthFrame = PlaceControl<TWMonthFrame>(this, ts_Content, "MonthFrame", 4, 128, 500, 40);
  MonthFrame->lbl_Month->SetCaption(wft("اطلاعات اصلی حقوق - ماه"));
  MainParamsFrame = PlaceControl<TWMainParamsFrame>(this, ts_Content, "MainParamsFrame", 4, 170, 500, 118);
  MonthFrame->Followers.push_back(MainParamsFrame);
  ts_Trans = AddPage(this, PageCtrl, "ts_Trans", "رخدادها");
  TransParamsFrame = FillPage<TWTransParamsFrame>(this, ts_Trans, "TransParamsFrame");
  ts_Dept = AddPage(this, PageCtrl, "ts_Dept", "بخش");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_Dept, "DeptOUParamsFrame");
  ts_FixFilter = AddPage(this, PageCtrl, "ts_FixFilter", "شرايط پرسنل");
  FixFilterFrame = FillPage<TFilterCDSFrame>(this, ts_FixFilter, "FixFilterFrame");
  ts_FixSort = AddPage(this, PageCtrl, "ts_FixSort", "ترتيب پرسنل");
  FixSortFrame = FillPage<TSortOrderFrame>(this, ts_FixSort, "FixSortFrame");
  ts_TransFilter = AddPage(this, PageCtrl, "ts_TransFilter", "شرايط رخدادها");
  TransFilterFrame = FillPage<TFilterCDSFrame>(this, ts_TransFilter, "TransFilterFrame");
  ts_TransSort = AddPage(this, PageCtrl, "ts_TransSort", "ترتيب رخدادها");
  TransSortFrame = FillPage<TSortOrderFrame>(this, ts_TransSort, "TransSortFrame");
  // The print setup page came from the base and would stand before the pages added here. Page
  // indexes start at 0, so with eight pages it moves to index 7, the last.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TWFixTransesPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  auto* t = dynamic_cast<TWFixTransesPrnTmpl*>(tpl);
  // The print forms are the event kind's own column sets.
  if (t && t->FixTransesParams() && PrnSetupFrame) {
    const int key = t->FixTransesParams()->TransKindKey();
    // Set before the base LoadSetup, so it is in place while that runs. The lambda holds the
    // kind's key by value and so does not depend on the template.
    PrnSetupFrame->OnFillPrintForms = [key](TComboBox* combo, int kind, int number) {
      FillWTRMDDefCombo(key, kind, combo, number);
    };
  }
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  // Another kind of print target gets the base's setup and nothing more, since the pages below
  // have no parameters to show for it.
  if (!t || !t->FixTransesParams())
    return;
  TWFixTransesParams& p = *t->FixTransesParams();
  MstFixPrnFrame->SetParams(*p.MstFix);
  TransParamsFrame->SetParams(*p.TransParams);
  MonthFrame->Setup(wmrPosted, p.Month, TWCltCPUEnv::ReadLastPostedMonth());
  MainParamsFrame->SetMonth(p.Month);
  MainParamsFrame->SetParams(*p.MainParams);
  DeptOUParamsFrame->SetParams(*p.MstFix->DeptOU());
  // The definitions are those of the template, not of the screen, so the chosen fields fit the
  // query that will be printed.
  TDataSetDef* master = t->DDMngr->MstDSD();
  TDataSetDef* events = t->DDMngr->EffDetDSD();
  FixFilterFrame->LoadFilterDef(master, p.MstFix->Filter(), true);
  FixSortFrame->LoadFields(p.FixSort, master, true, true);
  TransFilterFrame->LoadFilterDef(events, p.TransFilter, true);
  TransSortFrame->LoadFields(p.TransSort, events, true, true);
}

void TWFixTransesPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  MstFixPrnFrame->Validate();
  DeptOUParamsFrame->Validate();
  TransParamsFrame->Validate();
  MainParamsFrame->Validate();
}

void TWFixTransesPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TWFixTransesPrnTmpl*>(tpl);
  if (!t || !t->FixTransesParams())
    return;
  TWFixTransesParams& p = *t->FixTransesParams();
  MstFixPrnFrame->GetParams(*p.MstFix);
  // Cleared after the controls are read, so that the print follows the range entered in the dialog
  // and not one fixed person.
  p.MstFix->MasterKey = 0;
  TransParamsFrame->GetParams(*p.TransParams);
  p.Month = MonthFrame->cb_Month->ItemIndex() < 0 ? 0 : MonthFrame->GetMonth();
  MainParamsFrame->GetParams(*p.MainParams);
  DeptOUParamsFrame->GetParams(*p.MstFix->DeptOU());
  p.FixSort->SetSortList(FixSortFrame->GetSortList(), t->DDMngr->MstDSD());
  p.TransSort->SetSortList(TransSortFrame->GetSortList(), t->DDMngr->EffDetDSD());
  // Comes last, because the query must see the range, month, department and both sort lists just
  // stored.
  t->PrepareQuery();
}
