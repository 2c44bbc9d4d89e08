/*
 * Shows the events of one kind in either of two modes: an editable worksheet, or a read-only list
 * that can also lead to vouchers and exports. The parameters object turns the user's choices into
 * where, order and caption texts, which ApplyParams puts on the main definition. Edits then pass
 * through the dataset's events: before-insert, edit and delete check rights, the new-record step
 * fills defaults, and before-post writes the time and user stamps. A few members carry state
 * between these events, namely the chosen person, the copying flag and the last deleted row, so
 * their order matters. When updates are sent, the affected back-pay keys are added to the request.
 */
#include "payroll/worksheets/ui/WTransListCDSFrame.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/WTransMenuMngr.h"
#include "payroll/logs/ui/WLogsLinks.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WScreensQuery.h"
#include "payroll/vouchers/ui/WArtMaker.h"
#include "payroll/vouchers/ui/WFinPatsCDSFrame.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixRecCDSFrame.h"
#include "payroll/worksheets/ui/WFixSelDlg.h"
#include "payroll/worksheets/ui/WProcessRunners.h"
#include "payroll/worksheets/ui/WRecEditors.h"
#include "payroll/worksheets/ui/WTransListDlgs.h"
#include "payroll/worksheets/ui/WTransRecCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/db/DbValue.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/CodeListFrames.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/VivURParams.h"
#include "ui/main/MainForm.h"

#include <QSet>
#include <QStringList>

VIVUR_DEFINE_CLASS(TWTransListCDSFrame, TWRepCDSFrame, nullptr, [](TClassBuilder<TWTransListCDSFrame>& b) {
  b.MemberField("dbg_List", &TWTransListCDSFrame::dbg_List);
  b.Method("btn_EditByDlgClick", &TWTransListCDSFrame::btn_EditByDlgClick);
})
VIVUR_DEFINE_CLASS(TWTransDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TWTransDlgFrame>&) {})

namespace {

QString wtl(const char* s) { return QString::fromUtf8(s); }

// For code that cannot go on without a session; wtlSettingsForm asks for the session itself
// because the parameters may do without one.
TAccCltApp& wtlApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: no session (TWTransListCDSFrame)"));
  return *a;
}

// The keys of the key map, as the platform codes them.
constexpr quint16 kWtlReturn = 13, kWtlInsert = 45, kWtlF9 = 120;

// The payroll software kind, whose full use writes events.
constexpr int kWtlPayrollSW = 4;

// Returns 0 when there is no session, no settings or no form set; DoCreate takes 0 as the sign to
// look for a default form.
int wtlSettingsForm(int transKindKey, int formKind) {
  TAccCltApp* a = AccCltApp();
  TSettings* settings = a ? a->GetSettings() : nullptr;
  return settings ? settings->GetWTRFormDef(transKindKey, formKind) : 0;
}

// Treats a column the dataset lacks like an empty one, so callers need no separate test for a
// reduced column set.
bool wtlIsNull(TField* f) { return !f || f->IsNull(); }

// Gives 0 for a missing or null column, which is why keys read through it are tested with > 0.
int wtlInt(TDataSet& ds, const char* column) {
  TField* f = ds.FindField(QString::fromLatin1(column));
  return wtlIsNull(f) ? 0 : f->AsInteger();
}

void wtlWrite(TDataSet& ds, const char* column, const QVariant& value) { WWriteEventStamp(ds, column, value); }

TDateTime wtlDate(const QVariant& v) { return DbValue::fromVariant(v).toDateTime(); }

// Runs a query on each call, so otherDept uses the row's own fi_Dept when it has one. The result
// stays 0 when no row is handed to the callback.
int wtlFixDept(int fixKey) {
  int dept = 0;
  WFirstFreeRow(QStringLiteral("fi_Dept from _WFixInf where fi_Key = ?"), {fixKey},
                [&](TOrvaCDS& ds) { dept = ds.Fields()[0]->AsInteger(); });
  return dept;
}

}  // namespace

// Writes a column that the user may not type into. A column absent from the dataset is passed
// over, and a null value clears the field.
void WWriteEventStamp(TDataSet& ds, const char* column, const QVariant& value) {
  TField* f = ds.FindField(QString::fromLatin1(column));
  if (!f)
    return;
  // The earlier flag is remembered rather than assumed, so a column that was writable before stays
  // writable.
  const bool readOnly = f->ReadOnly;
  f->ReadOnly = false;
  if (value.isNull())
    f->Clear();
  else
    f->SetValue(value);
  f->ReadOnly = readOnly;
}

// ---- the parameters ----

TWTransListParams::TWTransListParams(int transKindKey, bool listMode)
    : TWRepParams(
          listMode ? WDataPatDD().MakeTransRepDDMngr(transKindKey) : WDataPatDD().MakeTransListDDMngr(transKindKey),
          listMode ? WTransListFormKind : WTransWorksheetFormKind, listMode ? 111 : 101),
      ListMode(listMode) {
  TransParams = std::make_unique<TWTransParams>(transKindKey, listMode);
  DeptOUParams = std::make_unique<TWDeptOUParams>(0, WAllDeptsRepFacility, listMode);
  // holder_ owns the filter and sort definitions; freeing it in the destructor frees both, so they
  // must not be freed on their own.
  holder_ = Create<TComponent>(nullptr);
  FilterDef = Create<TFilterDef>(holder_);
  FilterDef->Kind = WTransFilterKind(transKindKey);
  SortDef = Create<TSortDef>(holder_);
  ZfdNum = wtlSettingsForm(transKindKey, FormKind());
  // The record dialog exists for the worksheet alone, so a list needs no dialog form.
  if (!listMode)
    DlgFormNum = wtlSettingsForm(transKindKey, WTransDlgFormKind);
  DeclareReportVariables(DataDef);
}

TWTransListParams::~TWTransListParams() { holder_->Free(); }

void TWTransListParams::Assign(const TWRepParams& source) {
  TWRepParams::Assign(source);
  // The cast gives null for parameters of another class, which are refused just like those of
  // another event kind: filter and sort refer to one kind's columns. ListMode is not copied and
  // keeps its value from construction.
  const auto* s = dynamic_cast<const TWTransListParams*>(&source);
  if (!s || s->TransKindKey() != TransKindKey())
    throw Exception(QString::fromLatin1(SWTransListKindMismatch));
  FixParams.Assign(s->FixParams);
  TransParams->Assign(*s->TransParams);
  DeptOUParams->Assign(*s->DeptOUParams);
  FilterDef->Assign(s->FilterDef);
  SortDef->Assign(s->SortDef);
  VoucherMode = s->VoucherMode;
  LastRowPerFix = s->LastRowPerFix;
}

void TWTransListParams::AddJoins(TDataSetDef* def) { DeptOUParams->MarkJoinTables(def); }

// Replaces the definition's whole where clause. The text starts from the user's filter, and each
// parameter group then adds its own conditions to it.
void TWTransListParams::BuildWhere(TDataSetDef* def) {
  QString where = FilterDef->AsWhereStr(def, false);
  FixParams.AddWhere(where);
  // A voucher is made from confirmed events that are in none yet, whatever
  // the states asked.
  if (VoucherMode == 1) {
    // These are set in TransParams itself, not in a copy, and so remain after the call. They must
    // come before AddWhere, which turns them into text.
    TransParams->ConfirmState = 1;
    TransParams->ArtState = 2;
  }
  TransParams->AddWhere(where);
  DeptOUParams->AddWhere(where);
  def->WhereClause = where;
}

void TWTransListParams::BuildOrder(TDataSetDef* def) {
  QString order = SortDef->AsOrderStr(def, false, true);
  // Date, series and number follow the user's own order, so events that tie there still come out
  // in a fixed sequence. KeepLastRowPerFix relies on the row order to tell which row is a person's
  // last.
  for (const char* column : {"wtr_EffDate", "wtr_Series", "wtr_Num"})
    AddOrderByField(order, QString::fromLatin1(column), false);
  def->OrderByClause = order;
}

// Stores the texts that GetReportVariable later hands out for ids 400 and 401, so it must run
// again after filter or sort change.
void TWTransListParams::BuildCaptions(TDataSetDef* def) {
  TransParams->UpdateCaptions();
  FixParams.UpdateCaptions();
  FilterText = FilterDef->AsCaptionStr();
  SortText = SortDef->AsCaptionStr(def);
}

void TWTransListParams::DeclareReportVariables(TDataDef* dd) {
  if (!dd)
    return;
  const struct {
    int id;
    const char* caption;
  } vars[] = {{330, "نوع رخداد"},
              {331, "محدوده تاريخ رخدادها"},
              {332, "محدوده شماره/سري رخدادها"},
              {300, "محدوده شماره پرسنلي"},
              {301, "عبارت جستجو در نام خانوادگي، نام"},
              {400, "شرايط رخدادها"},
              {401, "ترتيب رخدادها"}};
  // The ids must match the cases in GetReportVariable. One already present is skipped, so
  // declaring on the same definition twice adds no duplicates.
  for (const auto& v : vars)
    if (!dd->FindVirtualField(v.id))
      TVivURParams::AddDataDefVirtualField(dd, wtl(v.caption), v.id, true, true, 0, dftWideString, ducFree);
}

// An id that is not handled leaves value as the caller passed it.
void TWTransListParams::GetReportVariable(int contentId, QVariant& value) {
  switch (contentId) {
    case 330:
    case 331:
    case 332: TransParams->GetReportVariable(contentId, value); break;
    case 300:
    case 301: FixParams.GetReportVariable(contentId, value); break;
    case 400: value = FilterText; break;
    case 401: value = SortText; break;
    default: break;
  }
}

// Walks from the last row back to the first and deletes each row whose person was already met, so
// one row per person stays: the last in the current order. With persons 7, 9, 7 the rows kept are
// 9 and the second 7.
void TWTransListParams::KeepLastRowPerFix(TClientDataSet& ds) {
  if (!ds.Active() || ds.IsEmpty())
    return;
  const bool logging = ds.LogChanges(), readOnly = ds.ReadOnly;
  // With logging off the deletions do not become changes to send to the server. DynCDSBeforeDelete
  // also sees this and returns at once, skipping its rights checks and its question.
  ds.SetLogChanges(false);
  ds.ReadOnly = false;
  ds.DisableControls();
  // Puts the three settings back on every way out, including an exception, so the dataset cannot
  // stay writable or unlogged.
  struct Restore {
    TClientDataSet& ds;
    bool logging, readOnly;
    ~Restore() {
      ds.SetLogChanges(logging);
      ds.ReadOnly = readOnly;
      ds.EnableControls();
    }
  } restore{ds, logging, readOnly};
  TField* fix = ds.FieldByName(QStringLiteral("wtr_FixKey"));
  QSet<int> seen;
  ds.Last();
  while (!ds.Bof()) {
    const int key = fix->AsInteger();
    if (seen.contains(key)) {
      // The row after it moves up: the one before is read next.
      ds.Delete();
      if (ds.Bof())
        break;
      // After the delete the cursor stands on the following row, whose person is already in seen.
      // Without stepping back, the loop would take that row for a duplicate and delete it as well.
      if (!ds.Eof())
        ds.Prior();
      else
        ds.Last();
      continue;
    }
    seen.insert(key);
    ds.Prior();
  }
  ds.First();
}

// ---- the frame ----

TWTransListCDSFrame::TWTransListCDSFrame(int transKindKey, bool listMode)
    : TWRepCDSFrame(listMode ? TWActivity::TransRepActFlags() : TWActivity::TransListActFlags(),
                    [transKindKey, listMode] { return std::make_unique<TWTransListParams>(transKindKey, listMode); }),
      transKindKey_(transKindKey),
      listMode_(listMode) {
  MstSearchField = QStringLiteral("fi_Surname_Name");
  DynCDS->OnNewRecord = [this](TDataSet* ds) { DynCDSNewRecord(ds); };
  // The base handler is captured before the assignment replaces it, and runs first; losing it
  // would drop the base frame's own checks.
  DynCDS->BeforePost = [this, base = DynCDS->BeforePost](TDataSet* ds) {
    if (base)
      base(ds);
    DynCDSBeforePostTR(ds);
  };
  // Replaces the base handler without capturing it, because DynCDSAfterOpenTR calls the base step
  // itself once the rows are thinned out.
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpenTR(ds); };
  DynCDS->OrvaBeforeApplyUpdates = [this, base = DynCDS->OrvaBeforeApplyUpdates](TOrvaCDS* s, TDOMDocument& req) {
    if (base)
      base(s, req);
    // BackPayKeys clears the remembered deletion as it reads it, so it is called once per request.
    // The attribute is left out when no key is affected.
    const QString keys = BackPayKeys();
    if (!keys.isEmpty())
      req.documentElement().setAttribute(QStringLiteral("BPNMKeys"), keys);
  };
}

// Empty until the import code installs itself; the import button is then hidden and its click does
// nothing.
std::function<void(TWRepCDSFrame*, int, int)> WTransListLinks::RunImport;

TWTransListCDSFrame::~TWTransListCDSFrame() = default;

// The cast holds because the factory passed to the base constructor creates a TWTransListParams.
TWTransListParams* TWTransListCDSFrame::ListParams() const { return static_cast<TWTransListParams*>(GetRepParams()); }

void TWTransListCDSFrame::AfterConstruction() {
  TWRepCDSFrame::AfterConstruction();
  // The menu owns the items it creates, and the handler is moved into the item, so it lives as
  // long as the item does.
  auto item = [this](const char* name, const char* caption, std::function<void()> run) {
    auto* mi = Create<TMenuItem>(JumpMenu);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(wtl(caption));
    mi->OnClick = [run = std::move(run)](TObject*) { run(); };
    JumpMenu->Items()->Add(mi);
    return mi;
  };
  mi_WTransRec = item("mi_WTransRec", "رکورد کامل رخداد", [this] { ViewRecord(); });
  // Gives 0 when there is no current row; the two person commands then do nothing.
  auto rowFix = [this] { return DynCDS->Active() && !DynCDS->IsEmpty() ? wtlInt(*DynCDS, "wtr_FixKey") : 0; };
  mi_WFixRec = item("mi_WFixRec", "رکورد کامل مشخصات پایه پرسنلی (Alt+F9)", [this, rowFix] {
    if (const int fix = rowFix(); fix > 0)
      TWFixRecCDSFrame::ShowForFix(fix, ListParams()->DeptOUParams.get(), Floating);
  });
  mi_WWRRec = item("mi_WWRRec", "رکورد کامل اطلاعات متغير ماهانه (Ctrl+F9)", [this, rowFix] {
    if (const int fix = rowFix(); fix > 0 && WFixInfLinks::ShowWRRec)
      WFixInfLinks::ShowWRRec(fix, 0, ListParams()->DeptOUParams.get(), nullptr, Floating);
  });
  mi_CopyCurrLine =
      item("mi_CopyCurrLine", "افزودن سطر جديد با مقادير سطر جاري (Alt+Enter)", [this] { CopyCurrLine(false); });
  mi_CopyCurrLineKeepFix = item("mi_CopyCurrLineKeepFix", "افزودن سطر جديد با مقادير سطر جاري براي همان پرسنل",
                                [this] { CopyCurrLine(true); });
  // Starts without a caption, as the text depends on the number of marks and is set by
  // UpdateCaptions.
  mi_WArtList = item("mi_WArtList", "", [this] { ShowArtList(); });
  mi_ConfirmTR = item("mi_ConfirmTR", "تاييد رخدادها", [this] { Confirm(); });
  mi_RunProcess = item("mi_RunProcess", SWTransProcessCurrent, [this] { RunProcess(false); });
  mi_RunProcessAll = item("mi_RunProcessAll", SWTransProcessAll, [this] { RunProcess(true); });
  // Search and replace in one text field of the kind's events.
  if (mi_Replace) {
    mi_Replace->SetShortCut(TShortCut(0x4000 | 'H'));  // Ctrl+H
    mi_Replace->OnClick = [this](TObject*) { ReplaceInColumn(wrkTrans, transKindKey_, false); };
  }
  const TWArtMakeCommand art = AddWArtMakeCommand(this, tb_Master, [this](TObject* s) { btn_MakeArtClick(s); });
  btn_MakeArt = art.Button;
  MakeArtMenu = art.Menu;
  mi_MakeArt = art.Marked;
  mi_MakeArtAll = art.All;
  // Marks can change without any notice to the menu, so the captions are worked out each time it
  // opens.
  MakeArtMenu->OnPopup = [this](TObject*) { UpdateCaptions(); };
  JumpMenu->OnPopup = [this, base = JumpMenu->OnPopup](TObject* s) {
    if (base)
      base(s);
    // Looked up at every opening, because the viewer may be installed after this frame was made.
    mi_WWRRec->SetVisible(bool(WFixInfLinks::ShowWRRec));
    UpdateCaptions();
  };
  // Import adds rows and so belongs to the worksheet; export, further down, is built for the list.
  if (!listMode_ && tb_Master) {
    btn_WImp = Create<TToolButton>(this);
    btn_WImp->SetName(QStringLiteral("btn_WImp"));
    btn_WImp->SetParent(tb_Master);
    btn_WImp->SetHint(wtl("افزودن رخدادهای جدید با فراخوانی از فایل Text یا DBF"));
    btn_WImp->SetImageIndex(16);
    btn_WImp->SetVisible(bool(WTransListLinks::RunImport));
    btn_WImp->OnClick = [this](TObject* s) { btn_WImpClick(s); };
  }
  if (listMode_ && tb_Master) {
    Export.Build(this, tb_Master, 2);
    Export.ExportMenu->OnPopup = [this](TObject*) { UpdateCaptions(); };
  }
}

// Words the commands for the current row when nothing is marked and for n rows otherwise. It uses
// the menu items without testing them, so it must not run before AfterConstruction has created
// them.
void TWTransListCDSFrame::UpdateCaptions() {
  TZfdDBGrid* grid = GetMstGrid();
  const int n = grid && grid->SelectedRows() ? grid->SelectedRows()->Count() : 0;
  const QString event = wtl("رخداد");
  mi_WArtList->SetCaption(n == 0 ? FormatV(wtl(SWTransArtListCurrent), event)
                                 : FormatV(wtl(SWTransArtListMarked), n, event));
  mi_RunProcess->SetCaption(n == 0 ? wtl(SWTransProcessCurrent) : FormatV(wtl(SWTransProcessMarked), n));
  Export.UpdateCaptions(n);
  if (btn_Delete)
    btn_Delete->SetHint((n == 0 ? wtl(SWTransDeleteCurrent) : FormatV(wtl(SWTransDeleteMarked), n)) +
                        QStringLiteral(" (Ctrl+Del)"));
  // A worksheet counts as mode 0, which gives the voucher command no title.
  const int voucherMode = listMode_ ? ListParams()->VoucherMode : 0;
  UpdateWArtMakeCommand({btn_MakeArt, MakeArtMenu, mi_MakeArt, mi_MakeArtAll},
                        voucherMode == 1   ? wtl("تشکيل سند دستمزد از رخدادها")
                        : voucherMode == 2 ? wtl("تشکيل سند دستمزد آزاد")
                                           : QString(),
                        n);
}

void TWTransListCDSFrame::btn_WImpClick(TObject*) {
  if (listMode_ || !DynCDS->Active() || !WTransListLinks::RunImport)
    return;
  TAccCltApp& a = wtlApp();
  // Import needs both rights, the one to insert events and the one to import them, since it
  // creates rows.
  a.RequireRight(WTransInsertFacility);
  a.RequireRight(WTransImportFacility);
  WTransListLinks::RunImport(this, ListParams()->TransParams->DefSeries, transKindKey_);
}

void TWTransListCDSFrame::btn_MakeArtClick(TObject* Sender) {
  TWTransListParams* p = ListParams();
  // Tested again here, not just through the button's look: ApplyParams may have reset the mode to
  // 0.
  if (!listMode_ || p->VoucherMode < 1 || p->VoucherMode > 2 || DynCDS->IsEmpty())
    return;
  // Each voucher mode has its own right: mode 1 asks for 957 and mode 2 for 958.
  wtlApp().RequireRight(p->VoucherMode == 1 ? 957 : 958);
  int code = 0, key = 0;
  if (!TWTransFinPatsCDSFrame::SelectTransFinPat(transKindKey_, code, key))
    return;
  const TWTransArtInf inf{p->VoucherMode, transKindKey_, p->DeptOUParams->DeptNums};
  // Only the "all" menu item passes true; the button and the other item pass false and leave the
  // choice of rows to the marks.
  TWTransArtMaker::MakeFromEvents(this, inf, key, Sender == mi_MakeArtAll);
}

TReportDlg* TWTransListCDSFrame::CreateReportDlg() { return Create<TWTransListDlg>(this); }

TPrnTemplate* TWTransListCDSFrame::CreatePrnTemplate() {
  return Create<TWTransListPrnTmpl>(nullptr, transKindKey_, listMode_);
}

void TWTransListCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TWTransListPrnTmpl*>(tmpl);
  if (!t || !t->ListParams())
    return;
  // The template gets its own copy of the parameters, and the query is prepared from that copy, so
  // the assignment has to come first.
  t->ListParams()->Assign(*ListParams());
  t->PrepareQuery();
  PreviewOverList(t, this);
}

TZpdPrintDlg* TWTransListCDSFrame::CreatePrnDlg() { return Create<TWTransListPrnDlg>(nullptr); }

void TWTransListCDSFrame::ApplyParams() {
  TWTransListParams* p = ListParams();
  // The parameters are applied before the creation step reads the rest.
  fullUse_ = wtlApp().IsSWFullUse(kWtlPayrollSW);
  // Without full use of the payroll software no voucher can be made. The mode is reset before
  // BuildWhere, which would otherwise narrow the rows to confirmed events without a voucher.
  if (!fullUse_)
    p->VoucherMode = 0;
  p->AddJoins(MainDSD);
  p->BuildWhere(MainDSD);
  p->BuildOrder(MainDSD);
  // Comes after BuildWhere, which may change the states in the parameters that the captions are
  // updated from.
  p->BuildCaptions(MainDSD);
}

void TWTransListCDSFrame::DoCreate() {
  TAccCltApp& a = wtlApp();
  fullUse_ = a.IsSWFullUse(kWtlPayrollSW);
  // Picks the form in three steps: the number from the settings, else the default for this kind,
  // else a grid built here. With 0 in the settings and a default of 12, form 12 is used; with 0 in
  // both, the grid is built. This precedes the base step, which needs the result.
  if (!DesignInstance && !dbg_List && ZfdNum() == 0 && GetDefaultFormNum(Params->FormIndex, transKindKey_) == 0)
    buildDefaultGrid();
  else if (!DesignInstance && ZfdNum() == 0)
    SetZfdNum(GetDefaultFormNum(Params->FormIndex, transKindKey_));
  TWRepCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // Two separate conditions: the mode decides what is visible, while full use decides what is
  // enabled. A worksheet without full use shows its edit commands greyed out.
  const bool worksheet = !listMode_, edits = worksheet && fullUse_;
  if (btn_View)
    btn_View->SetHint(mi_WTransRec->Caption() + (listMode_ ? QStringLiteral(" (Enter)") : QString()));
  for (TToolButton* b : {btn_Delete, btn_Insert, btn_GridEdit, btn_EditByDlg})
    if (b) {
      b->SetVisible(worksheet);
      b->SetEnabled(edits);
    }
  for (TMenuItem* mi :
       {mi_CopyCurrLine, mi_CopyCurrLineKeepFix, mi_ConfirmTR, mi_Replace, mi_MultiRecEdit, mi_DefValue})
    if (mi) {
      // The two bulk commands also need an editor behind them, so they stay hidden when none was
      // registered.
      mi->SetVisible(worksheet && (mi != mi_MultiRecEdit || HasWMultiRecEditor()) &&
                     (mi != mi_DefValue || HasWDefValueEditor()));
      mi->SetEnabled(edits);
    }
  if (TZfdDBGrid* grid = GetMstGrid()) {
    // Added to the options already there, since the marks are what the delete, confirm, process
    // and voucher commands work on.
    grid->SetOptions(grid->Options() | TDBGridOptions(dgMultiSelect));
    // A double click edits where editing is possible and otherwise opens the full record for
    // viewing.
    grid->OnDblClick = [this](TObject*) {
      if (!listMode_ && fullUse_ && btn_EditByDlg)
        ClickBarButton(tb_Master, btn_EditByDlg);
      else
        ViewRecord();
    };
  }
  if (worksheet) {
    if (btn_EditByDlg)
      btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
    // Made for the worksheet alone, so DlgFrame can be null and is tested before use.
    DlgFrame = Create<TWTransDlgFrame>(this);
  }
  // Closes the dataset itself to changes, as hiding buttons would still leave typing in the grid
  // possible.
  DynCDS->ReadOnly = !edits;
  UpdateCaptions();
}

void TWTransListCDSFrame::btn_EditByDlgClick(TObject*) {
  if (!listMode_ && DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

// ---- the record dialog ----

TWTransDlgFrame::TWTransDlgFrame(TWTransListCDSFrame* worksheet)
    : TMstDlgFrame(worksheet, worksheet->ZfdCDS, worksheet->ListParams()->DlgFormNum, nullptr, nullptr, -1),
      worksheet_(worksheet) {}

// Places a date, series and number edit followed by the kind's own fields. Names the definition
// lacks are left out, so the dialog fits whatever columns this kind has.
void TWTransDlgFrame::buildDefaultEdits() {
  TDataSetDef* def = worksheet_->DDMngr()->MstDSD();
  QStringList names;
  for (const char* c : {"wtr_EffDate", "wtr_Series", "wtr_Num"})
    if (def->FindField(QLatin1String(c)))
      names << QLatin1String(c);
  // The kind's fields, as the worksheet's own grid shows them.
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    const QString name = def->Fields()->GetItem(i)->FieldName;
    if (name.startsWith(QLatin1String("wtr_TR")))
      names << name;
  }
  WPlaceDlgEdits(this, def, names);
}

void TWTransDlgFrame::DoCreate() {
  // Only when no stored form is set. The edits must exist before the base step runs, and the frame
  // registers itself with the dataset so that they are bound to it.
  if (!DesignInstance && ZfdNum() <= 0) {
    buildDefaultEdits();
    GetFrameCDS()->RegisterFrame(this);
  }
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(wtl(SWTransWorksheetTitle));
  FloatAsDialog();
  KeepInsertDeleteOnly(*this);
  // Applies the worksheet's full-use rule here as well, because the dialog has insert and delete
  // buttons of its own.
  for (TToolButton* b : {btn_Insert, btn_Delete})
    if (b)
      b->SetEnabled(worksheet_->FullUse());
}

// Used when neither the settings nor the defaults name a form. The fixed columns come first, then
// every wtr_TR column of the kind in definition order.
void TWTransListCDSFrame::buildDefaultGrid() {
  dbg_List = Create<TZfdDBGrid>(this);
  dbg_List->SetName(QStringLiteral("dbg_List"));
  dbg_List->SetParent(this);
  dbg_List->SetAlign(alClient);
  TDataSetDef* def = DDMngr()->MstDSD();
  dbg_List->SetDataSetDef(def);
  QStringList names{"fi_Num", "fi_Surname_Name", "wtr_EffDate", "wtr_Series", "wtr_Num", "wtr_Confirmed"};
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    const QString name = def->Fields()->GetItem(i)->FieldName;
    if (name.startsWith(QLatin1String("wtr_TR")))
      names << name;
  }
  for (const QString& name : names) {
    // The list names columns that a kind's definition may lack; a grid column for such a name
    // would have no field behind it.
    if (!def->FindField(name))
      continue;
    auto* c = static_cast<TZfdColumn*>(dbg_List->Columns()->Add());
    c->SetDesignFieldName(name);
    c->SetWidth(name == QLatin1String("fi_Surname_Name") ? 180 : 90);
  }
  // The frame's own grid: the dataset binds it as it binds a stored form's.
  DynCDS->RegisterFrame(this);
}

// Gives the query for the current person its answer from wtr_FixKey; a message it does not answer
// goes on to the base frame.
void TWTransListCDSFrame::WndProc(TMessage& m) {
  if (!WAnswerPersonQuery(m, *DynCDS, "wtr_FixKey"))
    TWRepCDSFrame::WndProc(m);
}

void TWTransListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Compares just the Ctrl, Shift and Alt bits, so other bits in the state, such as mouse buttons,
  // do not matter. Alt+Ctrl is neither plain nor altOnly.
  const bool plain = (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == 0;
  const bool altOnly = (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (1u << ssAlt);
  const bool shiftOnly = (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (1u << ssShift);
  if (key == kWtlReturn && plain && listMode_) {
    // Setting the key to 0 marks it as used up. It is done before the command runs, so that the
    // key stays consumed even if the command aborts.
    key = 0;
    ViewRecord();
    return;
  }
  if (key == kWtlReturn && altOnly && !listMode_) {
    key = 0;
    CopyCurrLine(false);
    return;
  }
  // Goes through the button rather than the dialog, so a shortcut follows the same path as a
  // click.
  if (key == kWtlReturn && shiftOnly && !listMode_ && btn_EditByDlg) {
    key = 0;
    ClickBarButton(tb_Master, btn_EditByDlg);
    return;
  }
  if (key == kWtlInsert && plain && !listMode_ && btn_Insert) {
    key = 0;
    ClickBarButton(tb_Master, btn_Insert);
    return;
  }
  const bool ctrlOnly = (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (1u << ssCtrl);
  // Alt+F9 opens the person's record and Ctrl+F9 the monthly variables, as the menu captions say;
  // both keys together match neither and pass to the base.
  if (key == kWtlF9 && (altOnly || ctrlOnly)) {
    key = 0;
    (altOnly ? mi_WFixRec : mi_WWRRec)->Click();
    return;
  }
  TWRepCDSFrame::FrameKeyDown(key, shift);
}

// ---- the checks ----

bool TWTransListCDSFrame::otherDept(TDataSet& ds) const {
  // A row just inserted may have no department yet, as fi_Dept comes from the person; it is then
  // looked up by the person key.
  TField* dept = ds.FindField(QStringLiteral("fi_Dept"));
  const int d = !wtlIsNull(dept) ? dept->AsInteger() : wtlFixDept(wtlInt(ds, "wtr_FixKey"));
  TAccCltApp& a = wtlApp();
  // The owner passes for every department; another user passes only for those in the auxDepts
  // list.
  return !a.GetUserInf().IsOwner && !a.GetUserInf().HasAuxItem(auxDepts, d);
}

bool TWTransListCDSFrame::notMine(TDataSet& ds) const {
  // Either role makes the event one's own. If user 5 entered it and user 8 confirmed it, both may
  // treat it as theirs, while for user 6 it is another user's.
  const int me = wtlApp().GetUserNum();
  return wtlInt(ds, "wtr_Inserter") != me && wtlInt(ds, "wtr_Confirmer") != me;
}

void TWTransListCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TWRepCDSFrame::DynCDSBeforeInsert(DataSet);
  // A list takes no new rows whatever triggers the insert, be it a key in the grid or a command.
  if (listMode_)
    Abort();
  // The import checks its rights once in btn_WImpClick and supplies the person itself, so it must
  // not be asked for each row.
  if (Importing)
    return;
  TAccCltApp& a = wtlApp();
  a.RequireRight(WTransInsertFacility);
  a.RequireIndependentUser(WTransInsertFacility);
  // CopyCurrLine has settled the person before appending; a second question here would come in the
  // middle of the copy.
  if (copying_)
    return;
  int64_t num = 0;
  int key = 0;
  // Cancelling the choice aborts the insert before a row exists, so there is nothing to undo.
  if (!TWFixSelDlg::ChooseFix(WTransOtherDeptInsertFacility, num, key))
    Abort();
  // Kept for DynCDSNewRecord, which runs next and writes the person into the row.
  chosenFix_ = key;
  chosenFixNum_ = num;
}

void TWTransListCDSFrame::DynCDSNewRecord(TDataSet* DataSet) {
  if (listMode_ || Importing)
    return;
  TAccCltApp& a = wtlApp();
  TDataSet& ds = *DataSet;
  // A copied row takes its values from the source line, so defaults, series, person and
  // confirmation are left to CopyCurrLine.
  if (!copying_) {
    ApplyDefaultValues();
    const TWTransParams& t = *ListParams()->TransParams;
    ds.FieldByName(QStringLiteral("wtr_Series"))->SetAsInteger(t.DefSeries);
    if (chosenFix_ > 0)
      ds.FieldByName(QStringLiteral("wtr_FixKey"))->SetAsInteger(chosenFix_);
    // Decided from the chosen person, since the new row does not carry a department of its own at
    // this point.
    const bool other =
        chosenFix_ > 0 && !a.GetUserInf().IsOwner && !a.GetUserInf().HasAuxItem(auxDepts, wtlFixDept(chosenFix_));
    // A new event starts out confirmed when the user may confirm it: the general right is enough
    // within the user's departments, and outside them the other-department right is needed too.
    ds.FieldByName(QStringLiteral("wtr_Confirmed"))
        ->SetAsBoolean(a.HasRight(WTransConfirmedFacility) && (!other || a.HasRight(WTransOtherDeptConfirmedFacility)));
  }
  wtlWrite(ds, "wtr_Inserter", a.GetUserNum());
  wtlWrite(ds, "wtr_HasArt", false);
  // The values filled in here are not the user's input. With the flag off, leaving the untouched
  // row cancels it instead of posting an empty event.
  DynCDS->SetModified(false);
}

void TWTransListCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TWRepCDSFrame::DynCDSBeforeEdit(DataSet);
  if (listMode_)
    Abort();
  // Bulk editors suspend the checks while they run; asking again for each row would stop them
  // midway.
  if (CheckSuspendCount > 0)
    return;
  TAccCltApp& a = wtlApp();
  TDataSet& ds = *DataSet;
  a.CheckRight(WTransEditFacility);
  a.CheckIndependentUser(WTransEditFacility);
  // A confirmed event needs the confirming right even for an unrelated change, and the
  // other-department variant as well when the person is outside the user's departments.
  const bool confirmed = ds.FieldByName(QStringLiteral("wtr_Confirmed"))->AsBoolean();
  if (confirmed)
    a.CheckRight(WTransConfirmedFacility);
  if (otherDept(ds)) {
    a.CheckRight(WTransOtherDeptEditFacility);
    if (confirmed)
      a.CheckRight(WTransOtherDeptConfirmedFacility);
  }
  if (notMine(ds))
    a.CheckRight(WTransOtherUserEditFacility);
  // An event already in a voucher stays closed to editing even for a user who holds every right
  // above.
  if (wtlInt(ds, "wtr_ArtKey") > 0)
    throw Exception(wtl(SWTransInArt));
}

void TWTransListCDSFrame::DynCDSBeforePostTR(TDataSet* DataSet) {
  if (listMode_ || CheckSuspendCount > 0)
    return;
  TAccCltApp& a = wtlApp();
  TDataSet& ds = *DataSet;
  // Server time, so that stamps from different workstations can be compared.
  const TDateTime now = a.GetServerNow();
  // An insert sets the entry time and leaves the modifier columns empty; a later edit sets those
  // and leaves the entry time alone.
  if (ds.State() == TDataSetState::dsInsert) {
    wtlWrite(ds, "wtr_DateTime", QVariant(now));
  } else {
    wtlWrite(ds, "wtr_ModifyDateTime", QVariant(now));
    wtlWrite(ds, "wtr_Modifier", a.GetUserNum());
  }
  const bool confirmed = ds.FieldByName(QStringLiteral("wtr_Confirmed"))->AsBoolean();
  // Checked again at post, because the user may have set the confirmation during this edit, after
  // DynCDSBeforeEdit looked at its earlier state.
  if (confirmed) {
    a.RequireRight(WTransConfirmedFacility);
    if (otherDept(ds))
      a.RequireRight(WTransOtherDeptConfirmedFacility);
    // Written only while empty, so a later change by someone else does not replace the first
    // confirmer.
    if (wtlInt(ds, "wtr_Confirmer") == 0)
      wtlWrite(ds, "wtr_Confirmer", a.GetUserNum());
  } else if (wtlInt(ds, "wtr_Confirmer") != 0) {
    // Withdrawing the confirmation also removes the confirmer, which keeps the two columns in
    // step; the next confirmation records its own user.
    wtlWrite(ds, "wtr_Confirmer", QVariant());
  }
}

void TWTransListCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  // The rows the last-row flag leaves out are no changes.
  if (!DynCDS->LogChanges())
    return;
  TWRepCDSFrame::DynCDSBeforeDelete(DataSet);
  if (listMode_)
    Abort();
  TAccCltApp& a = wtlApp();
  TDataSet& ds = *DataSet;
  a.RequireRight(WTransDeleteFacility);
  // The rights add up: a confirmed event of another department, entered and confirmed by others,
  // needs all five of the rights tested here.
  const bool confirmed = ds.FieldByName(QStringLiteral("wtr_Confirmed"))->AsBoolean();
  if (confirmed)
    a.RequireRight(WTransConfirmedFacility);
  if (otherDept(ds)) {
    a.RequireRight(WTransOtherDeptDeleteFacility);
    if (confirmed)
      a.RequireRight(WTransOtherDeptConfirmedFacility);
  }
  if (notMine(ds))
    a.RequireRight(WTransOtherUserDeleteFacility);
  // DeleteRecord asks once for all marked rows and then disables the controls; that state tells
  // this step not to ask again for each row.
  if (!ds.ControlsDisabled() && ShowMessageDlg(wtl(SWTransConfirmPrefix) + wtl(SWTransDeleteCurrent), mtConfirmation,
                                               MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  // Remembers the row while it can still be read. When the update request is built, the cursor is
  // already on another row, and BackPayKeys needs these values.
  deleted_.Valid = true;
  deleted_.FixKey = wtlInt(ds, "wtr_FixKey");
  deleted_.Series = wtlInt(ds, "wtr_Series");
  deleted_.Num = wtlInt(ds, "wtr_Num");
  deleted_.EffDate = ds.FieldByName(QStringLiteral("wtr_EffDate"))->AsDateTime();
  deleted_.Recorded = ds.FieldByName(QStringLiteral("wtr_DateTime"))->AsDateTime();
}

// Without marks the base deletes the current row, and DynCDSBeforeDelete asks the question. With
// marks one question covers them all.
bool TWTransListCDSFrame::DeleteRecord() {
  TZfdDBGrid* grid = GetMstGrid();
  TBookmarkList* marks = grid ? grid->SelectedRows() : nullptr;
  if (!marks || marks->Count() == 0)
    return TWRepCDSFrame::DeleteRecord();
  if (listMode_ || DynCDS->ReadOnly)
    return false;
  const int count = marks->Count();
  if (ShowMessageDlg(wtl(SWTransConfirmPrefix) + FormatV(wtl(SWTransDeleteMarked), count), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return false;
  // Copied first, because deleting rows can change the grid's list of marks while it is being
  // walked.
  std::vector<TBookmark> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back(marks->Items(i));
  DynCDS->DisableControls();
  struct Enable {
    TClientDataSet* ds;
    ~Enable() { ds->EnableControls(); }
  } enable{DynCDS.get()};
  // Each delete still passes the rights checks of DynCDSBeforeDelete. If one is refused the loop
  // ends there, and rows deleted before it are already gone.
  for (const TBookmark& b : rows) {
    DynCDS->GotoBookmark(b);
    DynCDS->Delete();
  }
  marks->Clear();
  return true;
}

void TWTransListCDSFrame::btn_InsertClick(TObject* Sender) {
  // A plain insert must ask for the person and fill the defaults, so the copying state is switched
  // off first.
  copying_ = false;
  TWRepCDSFrame::btn_InsertClick(Sender);
}

// ---- the back-pay keys ----

QString TWTransListCDSFrame::BackPayKeys() {
  TDataSet& ds = *DynCDS;
  TWTransParams& t = *ListParams()->TransParams;
  if (deleted_.Valid) {
    // A deletion leaves the current row unchanged: the keys are the
    // deleted row's.
    const TDeleted d = deleted_;
    // Cleared before use, so a later request about another row does not send the deleted row's
    // keys again.
    deleted_ = TDeleted();
    return t.GetAffectedMainKeys(d.FixKey, d.Recorded, d.EffDate, d.Series, d.Num);
  }
  if (!ds.Active() || ds.IsEmpty())
    return QString();
  const TUpdateStatus status = DynCDS->UpdateStatus();
  // A newly inserted row has no earlier state to compare with and yields no keys here.
  if (status != TUpdateStatus::usModified)
    return QString();
  TField* eff = ds.FieldByName(QStringLiteral("wtr_EffDate"));
  const QVariant oldDate = eff->OldValue();
  // Of an edited row's columns only a changed date matters here; changing other columns returns no
  // keys.
  if (oldDate.isNull() || eff->AsDateTime() == wtlDate(oldDate))
    return QString();
  auto oldInt = [&](const char* column) {
    const QVariant v = ds.FieldByName(QString::fromLatin1(column))->OldValue();
    return v.isNull() ? 0 : v.toInt();
  };
  // Passes the date, series and number from before the edit, which say where the event stood. If
  // an event moves from day 5 to day 20, day 5 is passed. Person and entry time are taken from the
  // row as it is now.
  return t.GetAffectedMainKeys(wtlInt(ds, "wtr_FixKey"), ds.FieldByName(QStringLiteral("wtr_DateTime"))->AsDateTime(),
                               wtlDate(oldDate), oldInt("wtr_Series"), oldInt("wtr_Num"));
}

// ---- opening ----

void TWTransListCDSFrame::DynCDSAfterOpenTR(TDataSet* DataSet) {
  // Thins out the rows before the base step, so whatever that step does on opening works with the
  // final set.
  if (ListParams()->LastRowPerFix)
    TWTransListParams::KeepLastRowPerFix(*DynCDS);
  TWRepCDSFrame::DynCDSAfterOpen(DataSet);
}

namespace {

// Shared by both modes. The right is checked before the frame is made, and a failure on the way to
// docking frees the frame and passes the exception on.
TWTransListCDSFrame* wtlShow(int transKindKey, int eventKey, bool listMode) {
  wtlApp().RequireRight(listMode ? WTransListFacility : WTransWorksheetFacility);
  auto* f = Create<TWTransListCDSFrame>(transKindKey, listMode);
  try {
    const bool onEvent = eventKey > 0;
    // Lifts the lower date limit, since the wanted event may be older than the usual range and
    // Locate would then not find it.
    if (onEvent)
      f->ListParams()->TransParams->FromDate = 0;
    if (!f->PrepareReport(!onEvent))
      Abort();
    if (onEvent)
      f->DynCDS->Locate(QStringLiteral("wtr_Key"), eventKey, {});
    f->Dock();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

}  // namespace

TWTransListCDSFrame* TWTransListCDSFrame::ShowWorksheet(int transKindKey, int eventKey) {
  return wtlShow(transKindKey, eventKey, false);
}

TWTransListCDSFrame* TWTransListCDSFrame::ShowList(int transKindKey, int eventKey) {
  return wtlShow(transKindKey, eventKey, true);
}

TWTransListCDSFrame* TWTransListCDSFrame::ShowListWithParams(const TWTransListParams& params, bool floating) {
  wtlApp().RequireRight(WTransListFacility);
  // Created with the kind of the given parameters, which is what Assign demands. The frame works
  // on its own copy, so the caller's object is left as it was.
  auto* f = Create<TWTransListCDSFrame>(params.TransKindKey(), true);
  try {
    f->ListParams()->Assign(params);
    if (!f->PrepareReport(false))
      Abort();
    if (floating)
      f->Float();
    else
      f->Dock();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// A refusal or a cancelled dialog arrives as EAbort and ends here quietly, while real errors go on
// to the caller. The key -1 means that no particular event is asked for.
void TWTransListCDSFrame::RegisterMenuOpeners() {
  RegisterWTransMenuOpener(wmkWorksheet, [](int kindKey) {
    try {
      ShowWorksheet(kindKey, -1);
    } catch (const EAbort&) {
    }
  });
  RegisterWTransMenuOpener(wmkList, [](int kindKey) {
    try {
      ShowList(kindKey, -1);
    } catch (const EAbort&) {
    }
  });
}

void TWTransListCDSFrame::GetWPatReportVariable(int contentId, QVariant& value) {
  ListParams()->GetReportVariable(contentId, value);
}

// ---- commands ----

void TWTransListCDSFrame::CopyCurrLine(bool keepFix) {
  // Only while browsing a non-empty worksheet: an edit under way is not
  // posted behind the user's back.
  if (listMode_ || !DynCDS->Active() || DynCDS->IsEmpty() || DynCDS->State() != TDataSetState::dsBrowse)
    return;
  TAccCltApp& a = wtlApp();
  a.RequireRight(WTransInsertFacility);
  // Read from the source row now, because after the append the current row is the new one.
  const bool other = otherDept(*DynCDS);
  if (other)
    a.RequireRight(WTransOtherDeptInsertFacility);
  // The row number, confirmation and person are all taken before Append moves the cursor off the
  // source row.
  const int source = DynCDS->RecNo();
  const bool wasConfirmed = DynCDS->FieldByName(QStringLiteral("wtr_Confirmed"))->AsBoolean();
  int fixKey = wtlInt(*DynCDS, "wtr_FixKey");
  if (!keepFix) {
    int64_t num = 0;
    // Cancelling the choice returns before anything was appended; with keepFix the source row's
    // person is used and no question is asked.
    if (!TWFixSelDlg::ChooseFix(WTransOtherDeptInsertFacility, num, fixKey))
      return;
  }
  // Tells DynCDSBeforeInsert and DynCDSNewRecord to skip the person question and the defaults.
  copying_ = true;
  struct End {
    bool& flag;
    // Resets the flag even when the append or post fails; left on, it would make a later insert
    // skip the defaults.
    ~End() { flag = false; }
  } end{copying_};
  DynCDS->Append();
  TWCurrLineCopier::CopyLine(DynCDS.get(), MainDSD, source);
  // Written after CopyLine so that it overrides a copied value: the copy is confirmed only if the
  // source was and the user holds the rights to confirm.
  DynCDS->FieldByName(QStringLiteral("wtr_Confirmed"))
      ->SetAsBoolean(wasConfirmed && a.HasRight(WTransConfirmedFacility) &&
                     (!other || a.HasRight(WTransOtherDeptConfirmedFacility)));
  // Also after CopyLine, which may have brought over the source's person; the chosen one has to
  // win.
  DynCDS->FieldByName(QStringLiteral("wtr_FixKey"))->SetAsInteger(fixKey);
  // Posting runs DynCDSBeforePostTR, which gives the copy its own entry time and, if it is
  // confirmed, its own confirmer.
  DynCDS->Post();
}

void TWTransListCDSFrame::ViewRecord() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TWTransRecCDSFrame::ShowRecord(transKindKey_, wtlInt(*DynCDS, "wtr_Key"), Floating, ListParams()->DeptOUParams.get());
}

// Gathers the vouchers of the marked events, or of the current one, each once. Voucher keys 12, 0,
// 12 and 15 give "12,15", the 0 standing for an event in no voucher.
void TWTransListCDSFrame::ShowArtList() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  QStringList keys;
  auto add = [&] {
    const int art = wtlInt(*DynCDS, "wtr_ArtKey");
    if (art > 0 && !keys.contains(QString::number(art)))
      keys << QString::number(art);
  };
  TZfdDBGrid* grid = GetMstGrid();
  TBookmarkList* marks = grid ? grid->SelectedRows() : nullptr;
  if (marks && marks->Count() > 0) {
    // Reading the marked rows moves the cursor, so the user's place is kept and restored, with the
    // controls off to prevent flicker.
    const TBookmark here = DynCDS->GetBookmark();
    DynCDS->DisableControls();
    for (int i = 0; i < marks->Count(); ++i) {
      DynCDS->GotoBookmark(marks->Items(i));
      add();
    }
    DynCDS->GotoBookmark(here);
    DynCDS->EnableControls();
  } else {
    add();
  }
  // Told to the user as an error rather than shown as an empty voucher list.
  if (keys.isEmpty())
    throw Exception(wtl(SWTransArtListEmpty));
  if (WLogsLinks::ShowWArtList)
    WLogsLinks::ShowWArtList(keys.join(QLatin1Char(',')), Floating);
}

void TWTransListCDSFrame::RunProcess(bool allRows) {
  if (listMode_ || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TAccCltApp& a = wtlApp();
  // Both rights are needed, since a process may change the events it runs over.
  a.RequireRight(WTransEditFacility);
  a.RequireRight(WTransProcessFacility);
  TWTransProcessRunner::RunProcess(ListParams()->TransParams->TransKindName, this, allRows);
}

void TWTransListCDSFrame::Confirm() {
  if (listMode_)
    return;
  // Execute raises EAbort when the user refuses or the worksheet is empty, so code placed after
  // this call would not run in those cases.
  TWBaseRecEditor::Execute<TWTRConfirmer>(this);
}
