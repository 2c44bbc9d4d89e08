/*
 * Runs a payroll report screen whose columns come from a data-definition manager and whose stored
 * form may attach a program that works over the rows. Loading the form settles its number, reads
 * the program key and binds the program's columns; each opening of the dataset then runs the
 * program. During a run the dataset's guards, change log and read-only flag are set aside and
 * given back afterwards, and the frame's suspend count silences the required-value checks. Outside
 * a run, a user's changes pass through those checks. Search and replace works on the same
 * datasets, and the record editors are reached through registered runners.
 */
#include "payroll/screens/ui/WRepCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/runtime/ui/WReplaceInf.h"
#include "payroll/screens/ui/WScreensQuery.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/WaitForm.h"

#include <functional>
#include <vector>

VIVUR_DEFINE_CLASS(TWRepCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TWRepCDSFrame>& b) {
  using F = TWRepCDSFrame;
  b.MemberField("mi_MultiRecEdit", &F::mi_MultiRecEdit);
  b.MemberField("mi_DetMultiRecEdit", &F::mi_DetMultiRecEdit);
  b.MemberField("mi_DefValue", &F::mi_DefValue);
  b.MemberField("mi_DetDefValue", &F::mi_DetDefValue);
  // The master and detail items share these handlers, which compare Sender with the detail item to
  // learn which side is meant.
  b.Method("mi_MultiRecEditClick", &F::mi_MultiRecEditClick);
  b.Method("mi_DefValueClick", &F::mi_DefValueClick);
})

namespace {

QString wrc(const char* s) { return QString::fromUtf8(s); }

// Built on first use, so an editor can register during static initialisation whatever the order of
// the units.
TWRecEditorRunner& multiRecEditorSlot() {
  static TWRecEditorRunner runner;
  return runner;
}

TWRecEditorRunner& defValueEditorSlot() {
  static TWRecEditorRunner runner;
  return runner;
}

// The parameters made only once the activity mask allows the screen.
std::unique_ptr<TReportParams> wrcCheckedParams(int actFlags, const TWRepCDSFrame::TParamsFactory& make) {
  // This runs while the frame's base is being initialised, so a refusal leaves no half-made
  // screen. The manager is tested here because the frame later uses DDMngr() without a test.
  TActMngr::CheckPayrollActivity(actFlags);
  std::unique_ptr<TWRepParams> p = make();
  if (!p || !p->DDMngr)
    throw Exception(QStringLiteral("Sys Error: a payroll screen without its data-definition manager (TWRepCDSFrame)"));
  return p;
}

// What a program run switches off on one dataset, given back afterwards.
struct TWRunState {
  // Null marks a dataset that was never prepared; wrcRestore then does nothing.
  TClientDataSet* ds = nullptr;
  bool logChanges = true, readOnly = false;
  TDataSetNotifyEvent beforeEdit, beforePost;
};

void wrcPrepare(TWRunState& s, TClientDataSet* ds) {
  s.ds = ds;
  s.logChanges = ds->LogChanges();
  s.readOnly = ds->ReadOnly;
  // The screen's own guards judge a user's edits, not the program's.
  s.beforeEdit = ds->BeforeEdit;
  s.beforePost = ds->BeforePost;
  ds->BeforeEdit = nullptr;
  ds->BeforePost = nullptr;
  // With the log off, the rows the program writes do not become pending updates to be applied like
  // a user's edits.
  ds->SetLogChanges(false);
  ds->ReadOnly = false;
  ds->DisableControls();
  // Only a TOrvaCDS has this hold. wrcRestore makes the same cast, which keeps begin and end
  // paired.
  if (auto* orva = dynamic_cast<TOrvaCDS*>(ds))
    orva->BeginNotifyHold();
}

void wrcRestore(TWRunState& s) {
  if (!s.ds)
    return;
  TClientDataSet* ds = s.ds;
  ds->SetLogChanges(s.logChanges);
  ds->ReadOnly = s.readOnly;
  ds->BeforeEdit = s.beforeEdit;
  ds->BeforePost = s.beforePost;
  // The run moves the cursor through the rows. It goes back to the first one while the controls
  // are still disabled, so the grid does not follow the move.
  if (ds->Active())
    ds->First();
  ds->EnableControls();
  if (auto* orva = dynamic_cast<TOrvaCDS*>(ds))
    orva->EndNotifyHold();
  s.ds = nullptr;
}

// Totals are recomputed from the rows the program wrote.
void wrcReactivateAggregates(TClientDataSet* ds) {
  // Only aggregates already active are switched off and on; those the screen keeps inactive stay
  // so.
  for (int i = 0; i < ds->Fields().Count(); ++i)
    if (auto* agg = dynamic_cast<TAggregateField*>(ds->Fields()[i]); agg && agg->Active) {
      agg->Active = false;
      agg->Active = true;
    }
  if (ds->AggregatesActive()) {
    ds->SetAggregatesActive(false);
    ds->SetAggregatesActive(true);
  }
}

// The base group and further groups of a manager whose columns are a field
// kind's alone.
void wrcGroupsOfKind(int kind, int& base, unsigned& groups) {
  // For wrkMainRef the base is wrkMain and the groups hold the single bit 1 << wrkMainRef. A kind
  // not listed is its own base, with no further groups.
  groups = 0;
  switch (kind) {
    case wrkWR: base = wrkFix, groups = 1u << wrkWR; break;
    case wrkMainDiff:
    case wrkMainOther:
    case wrkMainRef: base = wrkMain, groups = 1u << kind; break;
    default: base = kind;
  }
}

bool wrcMatches(const QString& text, const TWReplaceInf& inf) {
  // Every string contains and starts with the empty one, so without this case an empty search text
  // would match all rows instead of the empty ones.
  if (inf.SrchStr.isEmpty())
    return text.isEmpty();
  switch (inf.SearchKind) {
    case 1: return text == inf.SrchStr;
    case 2: return text.startsWith(inf.SrchStr);
    default: return text.contains(inf.SrchStr);
  }
}

QString wrcReplaced(QString text, const TWReplaceInf& inf) {
  // wrcMatches let only an empty value through for an empty search text, so the replacement
  // becomes the whole value.
  if (inf.SrchStr.isEmpty())
    return inf.ReplaceStr;
  // Only the leading match is replaced. With "ab" to "x", "abcab" becomes "xcab" here, while the
  // last line would give "xcx".
  if (inf.SearchKind == 2)
    return text.replace(0, inf.SrchStr.size(), inf.ReplaceStr);
  return text.replace(inf.SrchStr, inf.ReplaceStr);
}

// The text column of the field kind (of the event kind) the user picks:
// its name and caption; false when cancelled.
bool wrcChooseColumn(const TWFieldChooser& choose, int fieldKind, int transKindKey, QString& column, QString& caption) {
  TWDDParams p;
  wrcGroupsOfKind(fieldKind, p.MstBaseGroup, p.MstGroups);
  // Zero stands for no particular event kind, and a negative key is taken the same way.
  p.TransKindKey = transKindKey > 0 ? transKindKey : 0;
  p.FieldsOnly = true;
  std::unique_ptr<TWDDMngr> mngr = TWDDMngr::New(p);
  TWFSParams fs;
  fs.Mngr = mngr.get();
  fs.DataTypes = 1u << wdtText;
  fs.DataTypesLocked = true;
  // The manager may also carry the fields of the base group. Only categories that hold a field of
  // the wanted kind are offered, and they are locked together with the text type so that the
  // chooser cannot widen them.
  unsigned categories = 0;
  for (int i = 0; i < mngr->MstDSD()->Fields()->Count(); ++i)
    if (auto* f = dynamic_cast<TWDDField*>(mngr->MstDSD()->Fields()->Items(i)); f && f->Group == fieldKind)
      categories |= 1u << TWFSParams::FieldCategory(f);
  fs.Categories = categories;
  fs.CategoriesLocked = true;
  QList<TDDField*> chosen;
  if (!choose(fs, chosen) || chosen.isEmpty())
    return false;
  // Name and caption are copied out because the manager behind the chosen fields is destroyed on
  // return.
  column = chosen.first()->FieldName;
  caption = chosen.first()->Desc;
  return true;
}

// The rows of a scope in their order, each visited until the visit answers
// stop: 0 all from the first, 1 from the current on, 2 from the current
// back to the first, 3 the marked ones.
void wrcWalkRows(TClientDataSet* ds, int scope, const std::vector<TBookmark>& marked,
                 const std::function<bool()>& visit) {
  switch (scope) {
    case 0:
    case 1:
      if (scope == 0)
        ds->First();
      // The visit comes before the move, so a stop leaves the cursor on the row that caused it.
      while (!ds->Eof() && !visit())
        ds->Next();
      break;
    case 2:
      // The current row belongs to the scope and is visited before the first move. Row 1 ends the
      // walk, and so does a Prior that leaves the row number unchanged, which would otherwise loop
      // for ever.
      while (!visit()) {
        const int at = ds->RecNo();
        if (at <= 1)
          break;
        ds->Prior();
        if (ds->RecNo() == at)
          break;
      }
      break;
    default:
      // A mark whose row is no longer valid is passed over, though it was counted in the caller's
      // progress total.
      for (const TBookmark& b : marked)
        if (ds->BookmarkValid(b)) {
          ds->GotoBookmark(b);
          if (visit())
            break;
        }
  }
}

}  // namespace

// Each call replaces the runner set before. The Has functions below tell whether a slot is filled,
// and a click on an item with an empty slot does nothing.
void SetWMultiRecEditor(TWRecEditorRunner runner) { multiRecEditorSlot() = std::move(runner); }
void SetWDefValueEditor(TWRecEditorRunner runner) { defValueEditorSlot() = std::move(runner); }
bool HasWMultiRecEditor() { return bool(multiRecEditorSlot()); }
bool HasWDefValueEditor() { return bool(defValueEditorSlot()); }

// ---- TWRepParams ----

TWRepParams::TWRepParams(std::unique_ptr<TWDDMngr> ddMngr, int formKind, int imageIndex)
    : TReportParams(ddMngr->DataDef(), formKind, imageIndex, true, ddMngr->EffDetDSD()), DDMngr(std::move(ddMngr)) {}

// Defined in this unit because deleting the manager through unique_ptr needs its complete type.
TWRepParams::~TWRepParams() = default;

// ---- the report program's runners ----

TWRepPrgRunner::TWRepPrgRunner(TWaitForm* waitForm, int prgKey, TWDDMngr* mngr, TClientDataSet* ds, int month)
    : TWDDMngrPrgRunner(month, ReportRunMode, ds, mngr, prgKey), PrgKey(prgKey) {
  WaitForm = waitForm;
  // A screen's dataset carries the run-time copies of the manager's
  // definitions: the program writes their columns.
  if (auto* dyn = dynamic_cast<TDynamicCDS*>(ds)) {
    // When the dataset has no matching copy, MasterDef stays as the base constructor left it.
    if (auto* m = dynamic_cast<TWDataSetDef*>(dyn->GetDataSetDef(mngr->MstDSD())))
      MasterDef = m;
    if (mngr->EffDetDSD())
      if (auto* d = dynamic_cast<TWDataSetDef*>(dyn->GetDataSetDef(mngr->EffDetDSD()))) {
        DetailDef = d;
        // The program's detail rows are read and written through the dataset bound to the copy.
        // Run tests DetailSet before it uses it.
        DetailSet = d->BoundDataSet();
      }
  }
}

void TWRepPrgRunner::LoadProgram(QByteArray& code, QString& title) {
  int num = 0;
  QString name;
  // Code and name are read along with the byte code because the refusal below has to name a
  // program that has none.
  const bool found = WFirstFreeRow(QStringLiteral("op_Zex, op_Code, op_Name from _WOtherPrgs where op_Key = ?"),
                                   {PrgKey}, [&](TOrvaCDS& ds) {
                                     code = ds.Fields()[0]->AsBytes();
                                     num = ds.Fields()[1]->AsInteger();
                                     name = ds.Fields()[2]->AsString();
                                   });
  if (!found)
    throw Exception(wrc(SWReportPrgNotFound));
  // A row without its byte code runs nothing: refused as not compiled.
  if (code.isEmpty() || !TWCPU::Verify(code))
    throw Exception(Format(wrc(SWPrgNotCompiled), {num, name}));
  title = Format(wrc(SWOtherPrgTitle), {num, name});
}

void TWRepPrgRunner::Run() {
  // Restore gives both back on every way out, an exception from the program included, in the
  // reverse of the order in which they were prepared.
  TWRunState master, detail;
  struct Restore {
    TWRunState &m, &d;
    ~Restore() {
      wrcRestore(d);
      wrcRestore(m);
    }
  } restore{master, detail};
  wrcPrepare(master, CDS);
  // When the program runs on the master rows, the detail state keeps its null dataset and Restore
  // passes over it.
  if (DDMngr->GetRunPrgOnDet() && DetailSet)
    wrcPrepare(detail, DetailSet);
  TWDDMngrPrgRunner::Run();
  // Done before Restore fires, so the totals are rebuilt while the controls are still disabled. A
  // run that throws does not get here.
  wrcReactivateAggregates(DDMngr->GetRunPrgOnDet() && DetailSet ? DetailSet : CDS);
}

void TWRepPrgRunner::RunOnData(TWRepPrgRunnerClass runnerClass, TWaitForm* waitForm, int month, int prgKey,
                               TWDDMngr* mngr, TClientDataSet* ds) {
  // Callers come here after each opening without testing the key; zero or less means that no
  // program is attached.
  if (prgKey <= 0)
    return;
  // The frame passes null when it reads without a wait form, and the program runs all the same.
  if (waitForm) {
    waitForm->lbl_Mes1->SetCaption(wrc(SWProcessingData));
    waitForm->lbl_Progress1->SetEnabled(true);
    waitForm->btn_Stop->SetEnabled(true);
  }
  // The caller supplies the factory, so a screen or template can run its own subclass by
  // overriding PrgRunnerClass.
  std::unique_ptr<TWRepPrgRunner> runner = runnerClass(waitForm, prgKey, mngr, ds, month);
  runner->Run();
}

TWMMRepPrgRunner::TWMMRepPrgRunner(TWaitForm* waitForm, int prgKey, TWDDMngr* mngr, TClientDataSet* ds, int month)
    : TWRepPrgRunner(waitForm, prgKey, mngr, ds, month), ReportMonth(month) {
  // Looks for a column in the dataset that carries its group, master or detail. Null when the
  // manager lacks the group, the dataset is absent or the column is not in it; GetMonth allows for
  // each of these.
  auto fieldOf = [&](int group, const char* name) -> TField* {
    bool inDetail = false;
    if (!mngr->GetFieldGroupSet(group, &inDetail))
      return nullptr;
    TDataSet* set = inDetail ? static_cast<TDataSet*>(DetailSet) : CDS;
    return set ? set->FindField(QString::fromLatin1(name)) : nullptr;
  };
  MonthField = fieldOf(wrkMain, "mi_Month");
  EffDateField = fieldOf(wrkTrans, "wtr_EffDate");
}

// The event date decides first, then the row's own month, then the month of the report. Payroll
// months start at 1, so a date for which the application answers 0 or less counts as month 1.
// Without an application object the date is passed over.
int TWMMRepPrgRunner::GetMonth() {
  if (EffDateField && !EffDateField->IsNull())
    if (TAccCltApp* app = AccCltApp())
      return std::max(1, app->DateToWageMonth(EffDateField->AsDateTime()));
  if (MonthField && !MonthField->IsNull())
    return MonthField->AsInteger();
  // Month follows the rows as they run: a row of no month would take the
  // one before it.
  return ReportMonth;
}

// ---- the frame ----

TWRepCDSFrame::TWRepCDSFrame(int actFlags, const TParamsFactory& makeParams)
    : TReportCDSFrame(wrcCheckedParams(actFlags, makeParams)), ActFlags(actFlags) {
  // Stored forms name the manager's definitions.
  FindComponentInstance = [this](TDfmReader*, const QString& name, TComponent*& instance) {
    // A name the manager does not know leaves instance untouched, so whatever the reader found
    // itself stands.
    if (TComponent* c = DDMngr()->ResolveStoredName(name))
      instance = c;
  };
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->BeforePost = [this](TDataSet* ds) { DynCDSBeforePost(ds); };
}

TWRepCDSFrame::~TWRepCDSFrame() = default;

void TWRepCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  // The record editors' items, shown by the screens that allow them once
  // the editors are registered.
  auto item = [this](TPopupMenu* menu, const char* name, const char* caption, bool multi) {
    auto* mi = Create<TMenuItem>(menu);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(wrc(caption));
    mi->SetVisible(false);
    // The flag is captured by value because the handler outlives this call.
    mi->OnClick = [this, multi](TObject* s) {
      if (multi)
        mi_MultiRecEditClick(s);
      else
        mi_DefValueClick(s);
    };
    menu->Items()->Add(mi);
    return mi;
  };
  mi_MultiRecEdit = item(JumpMenu, "mi_MultiRecEdit", SWMultiRecEditCaption, true);
  mi_DefValue = item(JumpMenu, "mi_DefValue", SWDefValueCaption, false);
  mi_DetMultiRecEdit = item(DetJumpMenu, "mi_DetMultiRecEdit", SWMultiRecEditCaption, true);
  mi_DetDefValue = item(DetJumpMenu, "mi_DetDefValue", SWDefValueCaption, false);
}

// The cast holds because the constructor takes its parameters only from wrcCheckedParams, which
// makes a TWRepParams.
TWRepParams* TWRepCDSFrame::GetRepParams() const { return static_cast<TWRepParams*>(Params.get()); }

TWDDMngr* TWRepCDSFrame::DDMngr() const { return GetRepParams()->DDMngr.get(); }

// The suspensions are counted, so nested ones end with the outermost. An extra call cannot take
// the count below zero and upset a later pair.
void TWRepCDSFrame::EndSuspendChecks() {
  if (CheckSuspendCount > 0)
    --CheckSuspendCount;
}

// ---- the stored form and its program ----

int TWRepCDSFrame::GetDefaultFormNum(int formKind, int transKindKey) {
  // "top 1" as the shared SQL subset writes it.
  QString sql = QStringLiteral("fd_Num from _FormDef where (fd_Kind = ?) ");
  // The values are bound by position, so each must be appended in the order in which its "?" joins
  // the text.
  QVariantList params{formKind};
  // Without an event kind, the forms of all event kinds compete and the lowest fd_Order wins.
  if (transKindKey > 0) {
    sql += QStringLiteral("and (fd_WTransKindKey = ?) ");
    params << transKindKey;
  }
  sql += QStringLiteral("order by fd_Order limit 1");
  // Stays 0 when no form is stored, which BeforeLoadFrameDfm takes as nothing to load.
  int num = 0;
  WFirstFreeRow(sql, params, [&](TOrvaCDS& ds) { num = ds.Fields()[0]->AsInteger(); });
  return num;
}

void TWRepCDSFrame::BeforeLoadFrameDfm() {
  TReportCDSFrame::BeforeLoadFrameDfm();
  // A number chosen beforehand is kept; the default only fills the gap.
  if (ZfdNum() != 0)
    return;
  const int num = GetDefaultFormNum(Params->FormIndex, 0);
  if (num == 0)
    return;
  // The number is read just after this hook, while the frame already counts
  // its definition as being loaded.
  FormDefLoaded = false;
  SetZfdNum(num);
  FormDefLoaded = true;
}

void TWRepCDSFrame::ApplyFormDfm() {
  if (!MadeInDesigner && ZfdCDS && ZfdCDS->Active() && !ZfdCDS->IsEmpty()) {
    TField* prg = ZfdCDS->FindField(QStringLiteral("fd_PrgKey"));
    // Reset to 0 when the form names no program, so the key of a form loaded earlier does not
    // linger.
    ReportPrgKey = prg && !prg->IsNull() ? prg->AsInteger() : 0;
    if (!DesignInstance) {
      TWDDMngr* m = DDMngr();
      // Bound before the base applies the stored form, which may name the program's columns.
      m->BindReportProgram(ReportPrgKey, dynamic_cast<TWDataSetDef*>(DynCDS->GetDataSetDef(m->VarsDef())));
      DynCDS->MarkXMLStale();
    }
  }
  TReportCDSFrame::ApplyFormDfm();
}

void TWRepCDSFrame::BeginReadWait() {
  if (!ShowReadWait) {
    // Cleared so that DynCDSAfterOpen does not pass on a form from an earlier read.
    WaitForm = nullptr;
    return;
  }
  WaitForm = TWBasePrgRunner::CreateWaitForm(this);
  // The cursor set here is given back by DynCDSAfterOpen.
  SetTempCursor(crHourGlass);
}

void TWRepCDSFrame::DynCDSAfterOpen(TDataSet*) {
  // Freshly opened rows are real data, so CheckNotPreview lets changes through again.
  PreviewMode = false;
  RestoreCursor();
  InAfterOpen = true;
  BeginSuspendChecks();
  // Ends the suspension and clears InAfterOpen even when the program throws; otherwise the
  // required-value checks would stay off for the life of the screen.
  struct End {
    TWRepCDSFrame* f;
    ~End() {
      f->EndSuspendChecks();
      f->InAfterOpen = false;
    }
  } end{this};
  TWRepPrgRunner::RunOnData(PrgRunnerClass(), WaitForm, GetRepParams()->Month, ReportPrgKey, DDMngr(), DynCDS.get());
}

// ---- previewed and required data ----

void TWRepCDSFrame::CheckNotPreview() {
  if (PreviewMode)
    throw Exception(wrc(SWPreviewNoChange));
}

// In this guard and the two after it the base handler comes first, so its refusal is raised before
// the preview one.
void TWRepCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  CheckNotPreview();
}

void TWRepCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  CheckNotPreview();
}

void TWRepCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  CheckNotPreview();
}

void TWRepCDSFrame::DynCDSBeforePost(TDataSet*) { CheckMasterRequired(); }

void TWRepCDSFrame::CheckMasterRequired() {
  // Rows the manager does not open to editing are not checked, since the user could not fill the
  // gap.
  if (DDMngr()->Params().MstEditable && MainDSD)
    CheckRequiredFields(MainDSD);
}

void TWRepCDSFrame::CheckDetailRequired() {
  if (DDMngr()->Params().DetEditable && DetDSD)
    CheckRequiredFields(DetDSD);
}

void TWRepCDSFrame::CheckRequiredFields(TDataSetDef* def) {
  // Also returns for definitions that are not payroll ones, as the rules below rest on payroll
  // field properties.
  if (CheckSuspendCount > 0 || !dynamic_cast<TWDataSetDef*>(def))
    return;
  auto refuse = [](TField* f) {
    // The focus moves before the error is raised, so the user lands on the field that needs a
    // value.
    f->FocusControl();
    DatabaseError(Format(wrc(SWFieldMustHaveValue), {f->DisplayName()}));
  };
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    auto* fd = dynamic_cast<TWDDField*>(def->Fields()->Items(i));
    TField* f = fd ? fd->BoundField() : nullptr;
    // A column not bound to a field, or one the user cannot write, is left out of both the
    // required-value and the unit check.
    if (!f || fd->ReadOnly)
      continue;
    if (fd->MustEnter) {
      const TFieldType t = f->DataType();
      // An empty string and a zero date count as missing. A numeric 0 does not: for an integer
      // field holding 0 all three tests are false and the row passes.
      const bool empty = f->IsNull() || (IsStringType(t) && f->AsString().isEmpty()) ||
                         ((t == TFieldType::ftDate || t == TFieldType::ftDateTime) && f->AsDateTime() == 0);
      if (empty)
        refuse(f);
    }
    // A value in a currency or unit names its unit.
    if (!f->IsNull())
      if (TField* unit = fd->UnitIdField(); unit && unit->IsNull())
        refuse(unit);
  }
}

void TWRepCDSFrame::ApplyDefaultValues() {
  TWDDMngr* m = DDMngr();
  // The defaults go to the level the program runs on: the detail definition when it runs on detail
  // rows, else the main one.
  TDataSetDef* def = m->GetRunPrgOnDet() ? DetDSD : MainDSD;
  if (!def)
    return;
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    auto* fd = dynamic_cast<TWDDField*>(def->Fields()->Items(i));
    TField* f = fd ? fd->BoundField() : nullptr;
    // Leaves only plain data columns that the user may write and that are stored with the row.
    // Auto-increment values, columns tied to a master field, joined columns and those without
    // provider flags get their values elsewhere or are not saved.
    if (!f || !fd->FieldDef || fd->Kind() != dfkData || fd->AutoGenerateValue() == TAutoRefreshFlag::arAutoInc ||
        !fd->MasterFieldName.isEmpty() || fd->ReadOnly || !fd->JoinTableName().isEmpty() || fd->ProviderFlags == 0)
      continue;
    fd->FieldDef->AssignDefault(*f);
  }
}

// ---- the record editors ----

void TWRepCDSFrame::mi_MultiRecEditClick(TObject* Sender) {
  // The second argument tells the editor whether to work on the detail rows.
  if (const TWRecEditorRunner& run = multiRecEditorSlot())
    run(this, Sender == mi_DetMultiRecEdit);
}

void TWRepCDSFrame::mi_DefValueClick(TObject* Sender) {
  if (const TWRecEditorRunner& run = defValueEditorSlot())
    run(this, Sender == mi_DetDefValue);
}

// ---- search and replace ----

TClientDataSet* TWRepCDSFrame::replaceDataSet(bool inDetail) {
  // May be null for the detail side, so ReplaceInColumn tests the result.
  return inDetail ? static_cast<TClientDataSet*>(GetDetCDS()) : DynCDS.get();
}

TZfdDBGrid* TWRepCDSFrame::replaceGrid(bool inDetail) { return inDetail ? GetDetGrid() : GetMstGrid(); }

// Cancelling either dialog returns without a change. Once the walk has begun, cancelling leaves
// through Abort, and rows already posted keep their new text.
void TWRepCDSFrame::ReplaceInColumn(int fieldKind, int transKindKey, bool inDetail) {
  // 1. The column: a text field of the kind alone.
  const TWFieldChooser& choose = WFieldChooser();
  const TWReplaceDialog& ask = WReplaceDialog();
  if (!choose || !ask)
    throw Exception(QStringLiteral("Sys Error: no payroll field chooser or replace dialog (TWRepCDSFrame)"));
  QString column, caption;
  if (!wrcChooseColumn(choose, fieldKind, transKindKey, column, caption))
    return;
  // 2. The column on the screen.
  TClientDataSet* ds = replaceDataSet(inDetail);
  // The column was picked from a manager made for the choice alone, so this screen need not show
  // it.
  TField* field = ds && ds->Active() ? ds->FindField(column) : nullptr;
  if (!field)
    throw Exception(Format(wrc(SWReplaceColumnMissing), {caption}));
  // 3. The settings.
  TZfdDBGrid* grid = replaceGrid(inDetail);
  TBookmarkList* marks = grid ? grid->SelectedRows() : nullptr;
  TWReplaceInf& inf = WReplaceInf();
  if (!ask(caption, inf, marks ? marks->Count() : 0))
    return;
  // 4. The rows.
  std::vector<TBookmark> rows;
  // The marks are copied before the walk, so moving and posting cannot disturb the list being
  // walked.
  if (inf.SearchScope == 3 && marks)
    for (int i = 0; i < marks->Count(); ++i)
      rows.push_back(marks->Items(i));
  int total = 0;
  switch (inf.SearchScope) {
    case 0: total = ds->RecordCount(); break;
    // Both ends are counted. On row 4 of 10, scope 1 covers 10 - 4 + 1 = 7 rows and scope 2 covers
    // rows 4 down to 1, which is 4.
    case 1: total = ds->RecordCount() - ds->RecNo() + 1; break;
    case 2: total = ds->RecNo(); break;
    default: total = int(rows.size());
  }
  TMenuItem* item = inDetail ? mi_DetReplace : mi_Replace;
  TWaitForm* wait = ShowStoppableProgressForm(this);
  wait->lbl_Mes1->SetCaption(item ? item->Caption() : QString());
  ds->DisableControls();
  // Enables the controls and frees the wait form on every way out, Abort included.
  struct End {
    TClientDataSet* ds;
    TWaitForm* wait;
    ~End() {
      ds->EnableControls();
      wait->Free();
    }
  } end{ds, wait};
  bool replaced = false, skipped = false, stop = false;
  int done = 0;
  // 5. Each row: compared, asked about, replaced.
  auto visit = [&] {
    // Counts the rows looked at, not those changed, to keep in step with the total.
    ++done;
    if (wait->Cancelled())
      Abort();
    wait->SetProgress(total, done);
    ProcessMessages();
    const QString text = field->AsString();
    if (!wrcMatches(text, inf))
      return;
    if (inf.Confirm) {
      // The wait form steps aside and the controls come back so that the grid shows the row being
      // asked about. Both are reversed before the answer is acted on, which keeps the enable and
      // disable calls paired for End.
      wait->Hide();
      ds->EnableControls();
      const int answer =
          ShowMessageDlg(wrc(SWReplaceRowAsk), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel));
      ds->DisableControls();
      wait->Show();
      // No passes over this row alone and the walk goes on. An answer other than Yes or No,
      // closing the dialog included, ends the whole operation.
      if (answer == mrNo) {
        skipped = true;
        return;
      }
      if (answer != mrYes)
        Abort();
    }
    // Unlike a program run, nothing suspends the frame's checks here: posting a master row can
    // raise for an empty required column and so end the walk.
    ds->Edit();
    field->SetAsString(wrcReplaced(text, inf));
    ds->Post();
    replaced = true;
    // Without ReplaceAll the first replaced row ends the walk; rows that did not match or were
    // declined do not.
    stop = !inf.ReplaceAll;
  };
  // The visit returns early in several places, so the stop flag is handed to the walk separately.
  wrcWalkRows(ds, inf.SearchScope, rows, [&] {
    visit();
    return stop;
  });
  // 6. Nothing replaced nor declined.
  if (!replaced && !skipped) {
    wait->Hide();
    ShowMessageDlg(Format(wrc(SWReplaceNotFound), {inf.SrchStr}), mtInformation, MsgBtn(mbOK));
  }
}
