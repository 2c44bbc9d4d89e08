/*
 * Lets the user list, edit, order and check the lines of a voucher pattern, for two families whose
 * columns start with fpl_ (salary) and trfpl_ (wage events). The shared list frame opens the lines
 * and binds the dataset's events; those events call back into the family's subclass to check a
 * line, clear dependent columns and word its content. Opening and refreshing both end by binding
 * the events and then calling LinesOpened, because each needs the opened lines. The counter
 * movingLines_ is shared state: while it is above zero, the edit right, the line check and the
 * column handlers stay out. A dialog frame edits the list's current line through the same dataset,
 * so the same events guard it.
 */
#include "payroll/vouchers/ui/WFPLinesCDSFrame.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "fileio/ui/ExpDefScreens.h"
#include "payroll/programs/WPrgKinds.h"
#include "payroll/programs/ui/WPrgInf.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/vouchers/ui/WFinPatsPrn.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/DirMarks.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Strings.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/CodeListFrames.h"
#include "ui/framework/FrameworkForms.h"
#include "ui/framework/ParentForm.h"

VIVUR_DEFINE_CLASS(TWFinPatLinesFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TWFinPatLinesFrame>& b) {
  using F = TWFinPatLinesFrame;
  b.MemberField("pnl_Header", &F::pnl_Header);
  b.MemberField("dbg_Lines", &F::dbg_Lines);
  b.MemberField("btn_DetMoveUp", &F::btn_DetMoveUp);
  b.MemberField("btn_DetMoveDown", &F::btn_DetMoveDown);
  b.Method("btn_DetMoveUpClick", &F::btn_DetMoveUpClick);
  b.Method("btn_DetMoveDownClick", &F::btn_DetMoveDownClick);
})
VIVUR_DEFINE_CLASS(TWFPLinesCDSFrame, TWFinPatLinesFrame, nullptr, [](TClassBuilder<TWFPLinesCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWTRFPLinesCDSFrame, TWFinPatLinesFrame, nullptr, [](TClassBuilder<TWTRFPLinesCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWFinPatLineDlgBase, TDetDlgFrame, nullptr, [](TClassBuilder<TWFinPatLineDlgBase>&) {})
VIVUR_DEFINE_CLASS(TWFPLineDlgFrame, TWFinPatLineDlgBase, nullptr, [](TClassBuilder<TWFPLineDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TWTRFPLineDlgFrame, TWFinPatLineDlgBase, nullptr, [](TClassBuilder<TWTRFPLineDlgFrame>&) {})

namespace {

// Throws instead of returning null, so the callers can chain on the result without a test of their
// own.
TAccCltApp& wfplApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

bool wfplFullUse() { return wfplApp().IsSWFullUse(WFinPatPayrollSWKind); }

std::unique_ptr<TReportParams> wfplParams(const TWFinPatFamily& f) {
  return std::make_unique<TReportParams>(f.SingleDef(), f.LinesKind, 3, false, f.LinesDSD());
}

QString wfplName(const char* s) { return QString::fromLatin1(s); }

bool isEmptyValue(TField* f) { return f->IsNull() || f->AsString().trimmed().isEmpty(); }

// A column the dataset lacks and a null value both read as 0, which the checks below take as
// "nothing selected".
int intOf(TDataSet* ds, const QString& name) {
  TField* f = ds->FindField(name);
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// Writes only when the value would differ, with null counted as different from 0. A write that
// changes nothing would needlessly run the column's OnChange handler.
void setInt(TDataSet* ds, const QString& name, int value) {
  if (TField* f = ds->FindField(name); f && (f->IsNull() || f->AsInteger() != value))
    f->SetAsInteger(value);
}

// Null is turned into false as well, so a cleared flag ends up with a definite value.
void setFalse(TDataSet* ds, const QString& name) {
  if (TField* f = ds->FindField(name); f && (f->IsNull() || f->AsBoolean()))
    f->SetAsBoolean(false);
}

// The caption of a value in a field's pick list.
QString pickCaption(TDataSetDef* dsd, const QString& field, int value) {
  TDDField* f = dsd ? dsd->FindField(field) : nullptr;
  if (!f)
    return {};
  // The value list and the pick list run in parallel: the index found in one is used in the other.
  // The bound test covers a pick list shorter than its values.
  const int at = f->ValueList()->IndexOf(QString::number(value));
  if (at >= 0 && at < f->PickList()->Count())
    return f->PickList()->Strings(at);
  return {};
}

// One column that a type column's value selects: the values that select
// it, the column that holds it and the column a missing value is named by;
// a variable's -1 counts as missing.
struct TWFPLDependent {
  // Column is the one tested and cleared, Shown only lends its display label to the message. For a
  // key column the two differ, because the user sees the field's name and not its key.
  QString Column, Shown;
  int First, Last;
  bool Variable = false;
};
struct TWFPLTypePair {
  QString Type;
  std::vector<TWFPLDependent> Dependents;
};

// Step 1 of a line's check: each dependent column given when its type
// selects it, cleared otherwise.
void checkDependents(TDataSet* ds, TDataSetDef* dsd, const QString& line, const std::vector<TWFPLTypePair>& pairs) {
  // A null type reads as 0, and none of the ranges built by linePairs contains 0, so an unset type
  // clears all its dependents. With salary content type 4, the main field key (3 to 5) is
  // required, while the fixed field, WR field and variable are cleared. The first missing value
  // throws; columns cleared before that stay cleared in the row being edited.
  for (const TWFPLTypePair& p : pairs) {
    TField* type = ds->FieldByName(line + p.Type);
    const int value = type->IsNull() ? 0 : type->AsInteger();
    for (const TWFPLDependent& d : p.Dependents) {
      TField* column = ds->FieldByName(line + d.Column);
      if (value >= d.First && value <= d.Last) {
        // The -1 is the placeholder that ReadVariables offers when the program has no variable. It
        // is not null, so without this test choosing it would pass as a real variable.
        if (isEmptyValue(column) || (d.Variable && column->AsInteger() == -1)) {
          QString caption = pickCaption(dsd, type->FieldName, value);
          // The type's value may have no entry in its pick list; the message then still needs some
          // text for it.
          if (caption.isEmpty())
            caption = QStringLiteral("Unknown Type");
          throw Exception(FormatV(u8(SWFPLRequired), type->DisplayLabel(), caption,
                                  ds->FieldByName(line + d.Shown)->DisplayLabel()));
        }
      } else if (!column->IsNull()) {
        column->Clear();
      }
    }
  }
}

// The type columns of a line with the columns each selects, in the order
// of the check: the amount, currency and quantity contents (a salary line's
// by the field of its group, an event line's by the event's field; then the
// variable and its unit), the six code-pattern sources with their personnel
// field (2) and pattern (1 and 2), the two enumerators.
std::vector<TWFPLTypePair> linePairs(bool events) {
  std::vector<TWFPLTypePair> pairs;
  // The type value that selects a program variable: 2 on an event line, 6 on a salary line.
  // ContentText of each family switches on the same numbers, so they must change together.
  const int var = events ? 2 : 6;
  for (const char* purpose : {"_Content", "_CurrContent", "_AmntContent"}) {
    const QString p = wfplName(purpose);
    TWFPLTypePair pair{p + QStringLiteral("Type"), {}};
    // The column names are completed with the purpose: for "_CurrContent", "FixFieldKey" becomes
    // "_CurrContentFixFieldKey". The line's prefix is added only in checkDependents.
    auto add = [&](const char* column, const char* shown, int first, int last) {
      pair.Dependents.push_back({p + wfplName(column), p + wfplName(shown), first, last});
    };
    if (events) {
      add("FieldKey", "FieldNumName", 1, 1);
    } else {
      add("FixFieldKey", "FixFieldNumName", 1, 1);
      add("WRFieldKey", "WRFieldNumName", 2, 2);
      add("MainFieldKey", "MainFieldNumName", 3, 5);
    }
    pair.Dependents.push_back({p + QStringLiteral("Var"), p + QStringLiteral("Var"), var, var, true});
    if (p != QLatin1String("_Content")) {
      // Cutting the 7 letters of "Content" turns "_CurrContent" into "_Curr", which gives
      // "_CurrVarUnit"; the quantity gives "_AmntVarUnit" the same way. The plain "_Content" is
      // skipped above, as it has no unit column.
      const QString unit = p.chopped(7) + QStringLiteral("VarUnit");
      pair.Dependents.push_back({unit, unit, var, var});
    }
    pairs.push_back(std::move(pair));
  }
  static const char* const sources[][5] = {
      {"_AccSrc", "_AccFixFieldKey", "_AccFixFieldNumName", "_AccCodePattern"},
      {"_Det1Src", "_Det1FixFieldKey", "_Det1FixFieldNumName", "_Det1CodePattern"},
      {"_Det2Src", "_Det2FixFieldKey", "_Det2FixFieldNumName", "_Det2CodePattern"},
      {"_Det3Src", "_Det3FixFieldKey", "_Det3FixFieldNumName", "_Det3CodePattern"},
      {"_Det4Src", "_Det4FixFieldKey", "_Det4FixFieldNumName", "_Det4CodePattern"},
      {"_Det5Src", "_Det5FixFieldKey", "_Det5FixFieldNumName", "_Det5CodePattern"}};
  // Source 1 needs only the code pattern, source 2 needs the personnel field and the pattern, and
  // the field is reported first when both are missing. Any other source clears both.
  for (const auto& src : sources)
    pairs.push_back(
        {wfplName(src[0]), {{wfplName(src[1]), wfplName(src[2]), 2, 2}, {wfplName(src[3]), wfplName(src[3]), 1, 2}}});
  // An enumerator's third source: a main field (3 and 4) or the event's own
  // field (3).
  const QString third = events ? QStringLiteral("TR") : QStringLiteral("Main");
  // For enumerator 1 the third column is "_Enum1MainFieldKey" on a salary line, needed for 3 and
  // 4, and "_Enum1TRFieldKey" on an event line, needed for 3 only.
  for (const char* n : {"1", "2"}) {
    const QString e = QStringLiteral("_Enum") + wfplName(n);
    pairs.push_back(
        {QStringLiteral("_UseEnum") + wfplName(n),
         {{e + QStringLiteral("FixFieldKey"), e + QStringLiteral("FixFieldNumName"), 1, 1},
          {e + QStringLiteral("WRFieldKey"), e + QStringLiteral("WRFieldNumName"), 2, 2},
          {e + third + QStringLiteral("FieldKey"), e + third + QStringLiteral("FieldNumName"), 3, events ? 3 : 4}}});
  }
  return pairs;
}

// Suffixes only: the callers put the family's prefix before them, so both families share the list.
const char* const kSixSources[] = {"_AccSrc", "_Det1Src", "_Det2Src", "_Det3Src", "_Det4Src", "_Det5Src"};

// The refuse-when-missing flags cleared when their use flags are off.
void clearRefusals(TDataSet* ds, const QString& line,
                   std::initializer_list<std::pair<const char*, const char*>> flags) {
  // A null use flag counts as off. A use flag the dataset lacks leaves its refusal flag untouched.
  for (const auto& [use, refuse] : flags)
    if (TField* u = ds->FindField(line + wfplName(use)); u && (u->IsNull() || !u->AsBoolean()))
      setFalse(ds, line + wfplName(refuse));
}

void setWFPLHint(TToolButton* b, const char* hint) {
  if (b)
    b->SetHint(u8(hint));
}

}  // namespace

// Turns a stored field key into its caption. The kind of field is read from the column's name
// alone, so a new key column must follow the same naming to be found; a name that matches nothing,
// a missing column and a null key all give an empty text.
QString WFinPatFieldCaption(TDataSet* lines, const QString& keyColumn) {
  TField* key = lines ? lines->FindField(keyColumn) : nullptr;
  if (!key || key->IsNull())
    return {};
  TWCltFieldMngrs& m = WCltFieldMngrs();
  const bool events = keyColumn.startsWith(QLatin1String("trfpl_"));
  // The order of the tests matters. An event line also has FixField and WRField columns for its
  // enumerators, so the trfpl_ prefix may decide only after those names were ruled out:
  // "trfpl_Enum1FixFieldKey" goes to Fix, "trfpl_ContentFieldKey" falls through to Trans.
  TWCltFieldMngr* mngr = keyColumn.contains(QLatin1String("FixField"))        ? &m.Fix
                         : keyColumn.contains(QLatin1String("WRField"))       ? &m.WR
                         : keyColumn.contains(QLatin1String("MainField"))     ? &m.Main
                         : events || keyColumn.contains(QLatin1String("DTR")) ? &m.Trans
                                                                              : nullptr;
  QString text;
  if (mngr)
    mngr->GetCaptionByKey(key->AsInteger(), text);
  return text;
}

// ---- the lines ----

TWFinPatLinesFrame::TWFinPatLinesFrame(const TWFinPatFamily& family, int finPatKey)
    : TReportCDSFrame(wfplParams(family)), Family(family), FinPatKey(finPatKey) {}

QStringList TWFinPatLinesFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(
             Family.Events ? QStringLiteral(":/wvouchersforms/TWTRFPLinesCDSFrame.dfm")
                           : QStringLiteral(":/wvouchersforms/TWFPLinesCDSFrame.dfm"));
}

void TWFinPatLinesFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(Family.Events ? u8("سطرهاي روش تشکيل سند از رخدادهاي دستمزد") : u8("سطرهاي روش تشکيل سند دستمزد"));
}

// Read from the pattern's current row, so it has a meaningful value only after the report was run.
int TWFinPatLinesFrame::FinPatCode() { return CurrentRowInt(*DynCDS, Family.H("_Code")); }

void TWFinPatLinesFrame::ApplyParams() {
  DynCDS->SetWhereStr(FormatV(QStringLiteral("%s = %d"), Family.H("_Key"), FinPatKey));
  // Every column of a line: its dialog and the pickers work on whichever
  // the form shows.
  if (DetDSD) {
    for (int i = 0; i < DetDSD->Fields()->Count(); ++i)
      DetDSD->UseFieldByName(DetDSD->Fields()->GetItem(i)->FieldName, true);
    // The three description columns get their text from ContentText for the row being shown. The
    // handler outlives this loop, which is fine for purpose because it points to a string literal.
    for (const char* purpose : {"_ContentDesc", "_CurrContentDesc", "_AmntContentDesc"})
      if (TDDField* f = DetDSD->FindField(Family.L(purpose)))
        f->OnGetText = [this, purpose](TField* field, QString& text, bool) {
          text = ContentText(field->DataSet(), purpose);
        };
  }
}

// Rebuilds the choices of the three variable columns from the symbols of the pattern's program. An
// empty list gets one entry with the value -1, which shows the user why there is nothing to choose
// and which checkDependents refuses.
void TWFinPatLinesFrame::ReadVariables() {
  TDataSetDef* dsd = DetDSD ? DetDSD : Family.LinesDSD();
  QString source, symbols;
  TWPrgInf inf(Family.PrgKind, FinPatKey);
  inf.ReadSourceAndSymbols(source, symbols);
  for (const char* column : {"_ContentVar", "_CurrContentVar", "_AmntContentVar"}) {
    TWPrgsDD_DM::FillProgramVariableList(symbols, dsd, Family.L(column));
    // A program that names fields only offers no variable either.
    if (TDDField* f = dsd ? dsd->FindField(Family.L(column)) : nullptr; f && f->ValueList()->Count() == 0)
      f->AddPickItem(-1, u8(SWNoPrgVariable));
  }
}

bool TWFinPatLinesFrame::PrepareReport(bool askParams) {
  if (!TReportCDSFrame::PrepareReport(askParams))
    return false;
  // These steps need the lines opened by the base call. LinesOpened comes last because
  // bindLineEvents sets ReadOnly and AutoApply, which it must save and put back.
  ReadVariables();
  bindLineEvents();
  LinesOpened();
  return true;
}

// Runs after each open and each refresh. It sets the dataset's editing mode and routes its events
// to this frame and the family's overrides.
void TWFinPatLinesFrame::bindLineEvents() {
  TOrvaCDS* lines = LinesCDS();
  if (!lines)
    return;
  lines->ReadOnly = !wfplFullUse();
  lines->AutoApply = true;
  // Sorting by the order column makes the grid show the lines in the sequence that MoveLine
  // changes.
  lines->SetIndexFieldNames(Family.L("_Order"));
  // f refers to the member Family and not to a local copy, so the handlers that capture it by
  // reference hold as long as the frame lives.
  const TWFinPatFamily& f = Family;
  lines->BeforeInsert = [&f](TDataSet*) { wfplApp().RequireRight(f.FacNewLine); };
  // The right is not asked while movingLines_ is set: MoveLine has asked for it already, and
  // LinesOpened changes rows for display only, which must also work for a user who may just view
  // them.
  lines->BeforeEdit = [this, &f](TDataSet*) {
    if (!movingLines_)
      wfplApp().RequireRight(f.FacEditLine);
  };
  // The right is asked before the question, so a user without it is not asked to confirm. Any
  // answer but Yes aborts the deletion.
  lines->BeforeDelete = [&f](TDataSet*) {
    wfplApp().RequireRight(f.FacDeleteLine);
    if (ShowMessageDlg(u8(SConfirmWFinPatLineDelete), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      Abort();
  };
  lines->BeforePost = [this](TDataSet* ds) {
    if (!movingLines_)
      ValidateLine(ds);
  };
  lines->AfterInsert = [this](TDataSet* ds) { LinesAfterInsert(ds); };
  // The columns that clear others when they change.
  for (const char* column : {"_TotalState", "_UseDTR", "_UseEnum1", "_UseEnum2"})
    if (TField* field = lines->FindField(Family.L(column))) {
      // A handler already on the field is kept and runs first; the frame's own reaction is added
      // after it.
      auto before = field->OnChange;
      field->OnChange = [this, before](TField* changed) {
        if (before)
          before(changed);
        if (!movingLines_)
          LineFieldChanged(changed);
      };
    }
}

void TWFinPatLinesFrame::RefreshData(bool closeOnFail) {
  // The choices are read again before the lines, since the program may have been changed since
  // they were opened. The steps after the base refresh repeat those of PrepareReport: freshly read
  // rows hold their stored values again and need LinesOpened once more.
  ReadVariables();
  TReportCDSFrame::RefreshData(closeOnFail);
  bindLineEvents();
  LinesOpened();
}

void TWFinPatLinesFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here, before the code that asks the application for its licence state
  // and creates the dialog.
  if (DesignInstance)
    return;
  const bool fullUse = wfplFullUse();
  EnableExpLinesButtons(*this, fullUse, btn_DetMoveUp, btn_DetMoveDown);
  // The lines are edited in the grid; navigation, filter and pages are not
  // offered.
  for (TToolButton* b :
       {btn_First,         btn_Prev,         btn_Next,          btn_Last,        btn_Jump,    btn_ClearField,
        btn_GridEdit,      btn_EditByDlg,    btn_View,          btn_Insert,      btn_Delete,  btn_Filter,
        btn_CancelUpdates, btn_ApplyUpdates, btn_SaveAndNew,    btn_Excel,       btn_Options, btn_FirstPage,
        btn_PrevPage,      btn_NextPage,     btn_LastPage,      btn_DetFirst,    btn_DetPrev, btn_DetNext,
        btn_DetLast,       btn_DetJump,      btn_DetClearField, btn_DetGridEdit, btn_DetView, btn_DetRefresh})
    if (b)
      b->SetVisible(false);
  setWFPLHint(btn_DetDelete, "حذف سطر تحت مكان نما (Ctrl+Del)");
  setWFPLHint(btn_DetInsert, "افزودن سطر جديد (Ins)");
  setWFPLHint(btn_DetEditByDlg, "اصلاح سطر سند تحت مكان نما با محاوره");
  btn_DetEditByDlg->OnClick = [this](TObject* s) { btn_DetEditByDlgClick(s); };
  // The dialog's class must match the family, because each reads its own form and column set. It
  // is made once here and reused by the button and by a double click.
  if (Family.Events)
    DlgFrame = Create<TWTRFPLineDlgFrame>(this);
  else
    DlgFrame = Create<TWFPLineDlgFrame>(this);
  dbg_Lines->OnDblClick = [this](TObject* s) { btn_DetEditByDlgClick(s); };
}

void TWFinPatLinesFrame::UpdateOnIdle() {
  TReportCDSFrame::UpdateOnIdle();
  TOrvaCDS* lines = LinesCDS();
  if (!lines || !btn_DetMoveUp)
    return;
  // Moving is offered only while no row is being edited or inserted. RecNo counts from 1: with
  // three lines the first can only go down and the third only up, and a single line can do
  // neither.
  const bool can = lines->Active() && !lines->ReadOnly && !lines->IsEmpty() &&
                   lines->State() != TDataSetState::dsEdit && lines->State() != TDataSetState::dsInsert;
  btn_DetMoveUp->SetEnabled(can && lines->RecNo() > 1);
  btn_DetMoveDown->SetEnabled(can && lines->RecNo() < lines->RecordCount());
}

void TWFinPatLinesFrame::MoveLine(bool up) {
  TOrvaCDS* lines = LinesCDS();
  if (!lines || !lines->Active() || lines->ReadOnly || lines->IsEmpty())
    return;
  // The move posts rows itself, so it is refused while the user has an unfinished edit that it
  // would otherwise post or disturb.
  if (lines->State() == TDataSetState::dsEdit || lines->State() == TDataSetState::dsInsert)
    return;
  // Asked here because BeforeEdit skips the question while movingLines_ is set.
  wfplApp().RequireRight(Family.FacEditLine);
  // The two posts change only the order: the line's own checks stay out.
  ++movingLines_;
  // The counter must come down on failure too. Left above zero, it would switch off the right and
  // the line check for every later edit in this frame.
  try {
    MoveExpDefLine(lines, Family.L("_Key"), Family.L("_Order"), up);
  } catch (...) {
    --movingLines_;
    throw;
  }
  --movingLines_;
}

void TWFinPatLinesFrame::LinesAfterInsert(TDataSet* ds) {
  // The line is tied to its pattern only when nothing has set the owner yet.
  if (TField* owner = ds->FindField(Family.L("_FinPatKey")); owner && owner->IsNull())
    owner->SetAsInteger(FinPatKey);
  // Order 0: the server gives the line its key as order.
  for (const char* column :
       {"_Order", "_ContentType", "_CurrContentType", "_AmntContentType", "_TransWageKind", "_TotalState", "_AccSrc",
        "_Det1Src", "_Det2Src", "_Det3Src", "_Det4Src", "_Det5Src", "_UseEnum1", "_UseEnum2"})
    setInt(ds, Family.L(column), 0);
  // All flags start as false instead of null. The use flags and their refusal flags are set
  // together, so a new line already satisfies clearRefusals.
  for (const char* flag :
       {"_UseStaffDet", "_ErrorOnNoStaffDet", "_UseEnum1Acc", "_ErrorOnNoEnum1Acc", "_UseEnum1Det",
        "_ErrorOnNoEnum1Det", "_UseEnum2Acc", "_ErrorOnNoEnum2Acc", "_UseEnum2Det", "_ErrorOnNoEnum2Det"})
    setFalse(ds, Family.L(flag));
  for (const char* place : {"_StaffDetNum", "_Enum1DetNum", "_Enum2DetNum"})
    setInt(ds, Family.L(place), 1);
  // The family adds the defaults of columns that only its own lines have.
  InitNewLine(ds);
  // Has to be the last step. The defaults written above would otherwise count as changes by the
  // user, and a new line nobody touched would look modified.
  if (auto* o = dynamic_cast<TOrvaCDS*>(ds))
    o->ClearModified();
}

void TWFinPatLinesFrame::btn_DetEditByDlgClick(TObject*) {
  TOrvaCDS* lines = LinesCDS();
  if (lines && lines->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

void TWFinPatLinesFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (ExpLinesKey(*this, LinesCDS(), key, shift, btn_DetMoveUp, btn_DetMoveDown)) {
    // Setting the key to 0 marks it as handled, so it is not acted on a second time.
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

TPrnTemplate* TWFinPatLinesFrame::CreatePrnTemplate() { return CreateWFinPatsPrnTmpl(Family, FinPatCode(), 7); }

TZpdPrintDlg* TWFinPatLinesFrame::CreatePrnDlg() { return CreateWFinPatsPrnDlg(Family); }

namespace {

// The lines of a pattern: an open screen of it comes forward unless a
// floating one is asked; the title ends with the pattern's code.
template <class Lines, class... Args>
Lines* showLines(const TWFinPatFamily& family, int finPatKey, bool floating, Args... args) {
  // Asked first, so that even a screen that is already open comes forward only for a user with the
  // right to view lines.
  wfplApp().RequireRight(family.FacViewLines);
  TParentForm* main = TReportParams::MainWindow ? TReportParams::MainWindow : FindMainParentForm();
  if (!floating && main) {
    std::vector<TChildFrame*> open;
    main->FindFrames(open, &Lines::StaticClassInfo(), QVariant());
    // The search is by class, so a salary and an event pattern with the same key are not confused.
    // A screen found here is returned as it is: the extra arguments, such as the pattern kind,
    // count only for a new one.
    for (TChildFrame* f : open)
      if (auto* lines = dynamic_cast<Lines*>(f); lines && lines->FinPatKey == finPatKey) {
        main->ShowFrame(lines);
        return lines;
      }
  }
  auto* lines = Create<Lines>(finPatKey, args...);
  try {
    lines->RunReport(false, floating);
    // Possible only after RunReport, since the code comes from the opened pattern row. The
    // right-to-left mark after the caption keeps the bracketed code in its place at the end of the
    // Persian title.
    lines->SetCaption(FormatV(QStringLiteral("%s (%d)"), lines->Caption() + RLMChar, lines->FinPatCode()));
  } catch (...) {
    // Until RunReport succeeds nobody else has been handed the frame, so it is freed here before
    // the error goes on.
    lines->Free();
    throw;
  }
  return lines;
}

}  // namespace

// ---- the salary patterns' lines ----

TWFPLinesCDSFrame::TWFPLinesCDSFrame(int finPatKey, int finPatKind)
    : TWFinPatLinesFrame(WFinPatFamily(false), finPatKey), FinPatKind(finPatKind) {}

TWFPLinesCDSFrame* TWFPLinesCDSFrame::ShowLines(int finPatKey, int finPatKind, bool floating) {
  return showLines<TWFPLinesCDSFrame>(WFinPatFamily(false), finPatKey, floating, finPatKind);
}

bool TWFPLinesCDSFrame::PrepareReport(bool askParams) {
  // A salary voucher's pattern offers neither the last values (3) nor the
  // back-pay differences (5) of the main fields.
  if (FinPatKind == 0 && DetDSD)
    for (const char* column :
         {"fpl_ContentType", "fpl_CurrContentType", "fpl_AmntContentType", "fpl_UseEnum1", "fpl_UseEnum2"}) {
      TDDField* f = DetDSD->FindField(wfplName(column));
      if (!f)
        continue;
      // The entries are copied out first, because both lists are emptied and refilled. Values 0 to
      // 6 would come back as 0, 1, 2, 4 and 6, with 4 under the general main field caption.
      QList<std::pair<int, QString>> items;
      for (int i = 0; i < f->ValueList()->Count() && i < f->PickList()->Count(); ++i)
        items.push_back({f->ValueList()->Strings(i).toInt(), f->PickList()->Strings(i)});
      f->PickList()->Clear();
      f->ValueList()->Clear();
      for (const auto& [value, caption] : items)
        if (value != 3 && value != 5)
          f->AddPickItem(value, value == 4 ? u8(SWFPLMainFieldItem) : caption);
    }
  // The base call opens the lines, so the lists have to be narrowed before it.
  return TWFinPatLinesFrame::PrepareReport(askParams);
}

void TWFPLinesCDSFrame::LinesOpened() {
  TOrvaCDS* lines = LinesCDS();
  // Only kind 0 has the narrowed lists, so only its rows can hold a 3 or 5 that has no entry to
  // show.
  if (FinPatKind != 0 || !lines || !lines->Active() || lines->IsEmpty())
    return;
  // Stored 3 and 5 read as 4; nothing is logged, checked or applied, so
  // the rows stay as the database holds them.
  static const char* const columns[] = {"fpl_ContentType", "fpl_CurrContentType", "fpl_AmntContentType", "fpl_UseEnum1",
                                        "fpl_UseEnum2"};
  // AutoApply, ReadOnly and the current row are saved, because the pass below changes all three
  // and the user should not notice it.
  const bool readOnly = lines->ReadOnly, autoApply = lines->AutoApply;
  const int at = lines->RecNo();
  lines->ReadOnly = false;
  lines->AutoApply = false;
  lines->SetLogChanges(false);
  // Without this, Edit would ask for the edit right and Post would run ValidateLine, so one
  // incomplete stored line could keep the whole list from opening.
  ++movingLines_;
  auto restore = [&] {
    --movingLines_;
    lines->SetLogChanges(true);
    lines->AutoApply = autoApply;
    lines->ReadOnly = readOnly;
  };
  try {
    lines->DisableDecideEvents();
    for (lines->First(); !lines->Eof(); lines->Next()) {
      bool edited = false;
      for (const char* column : columns) {
        TField* f = lines->FindField(wfplName(column));
        if (!f || f->IsNull() || (f->AsInteger() != 3 && f->AsInteger() != 5))
          continue;
        // A row enters edit state only at its first 3 or 5, so rows without one are neither edited
        // nor posted.
        if (!edited) {
          lines->Edit();
          edited = true;
        }
        f->SetAsInteger(4);
      }
      if (edited)
        lines->Post();
    }
    lines->EnableDecideEvents();
    lines->ClearModified();
    // The loop ends behind the last row. The order column was not touched, so the saved number
    // still names the same line.
    lines->SetRecNo(at);
  } catch (...) {
    // An edit left open by the failure is cancelled while the dataset is still writable and
    // unlogged; only then are the settings put back.
    if (lines->State() == TDataSetState::dsEdit)
      lines->Cancel();
    lines->EnableDecideEvents();
    restore();
    throw;
  }
  restore();
}

void TWFPLinesCDSFrame::LineFieldChanged(TField* field) {
  TDataSet* ds = field->DataSet();
  const QString name = field->FieldName;
  if (name == QLatin1String("fpl_TotalState")) {
    const int total = field->IsNull() ? 0 : field->AsInteger();
    // A total line has no account or detail sources of its own and no personnel detail, so they
    // are reset for each state but 0.
    if (total != 0) {
      for (const char* source : kSixSources)
        setInt(ds, Family.L(source), 0);
      setFalse(ds, QStringLiteral("fpl_UseStaffDet"));
    }
    // State 1 also drops every grouping, while state 2 keeps them, as ValidateLine demands one
    // there. Resetting fpl_UseEnum1 from 2 to 0 fires its own OnChange, which comes back into this
    // method and clears fpl_UseEnum1Acc and fpl_UseEnum1Det.
    if (total == 1) {
      setFalse(ds, QStringLiteral("fpl_UseDTR"));
      setInt(ds, QStringLiteral("fpl_UseEnum1"), 0);
      setInt(ds, QStringLiteral("fpl_UseEnum2"), 0);
    }
  } else if (name == QLatin1String("fpl_UseDTR")) {
    if (field->IsNull() || !field->AsBoolean()) {
      setFalse(ds, QStringLiteral("fpl_UseDTRAcc"));
      setFalse(ds, QStringLiteral("fpl_UseDTRDet"));
    }
  } else if (name == QLatin1String("fpl_UseEnum1") || name == QLatin1String("fpl_UseEnum2")) {
    if (field->IsNull() || field->AsInteger() == 0) {
      // The last character is the enumerator's number: "fpl_UseEnum2" gives "2" and so
      // "fpl_UseEnum2Acc" and "fpl_UseEnum2Det".
      const QString n = name.right(1);
      setFalse(ds, QStringLiteral("fpl_UseEnum%1Acc").arg(n));
      setFalse(ds, QStringLiteral("fpl_UseEnum%1Det").arg(n));
    }
  }
}

void TWFPLinesCDSFrame::InitNewLine(TDataSet* ds) {
  for (const char* flag :
       {"fpl_UseDTR", "fpl_UseDTRAcc", "fpl_ErrorOnNoDTRAcc", "fpl_UseDTRDet", "fpl_ErrorOnNoDTRDet"})
    setFalse(ds, wfplName(flag));
  setInt(ds, QStringLiteral("fpl_DTRDetNum"), 1);
}

void TWFPLinesCDSFrame::ValidateLine(TDataSet* ds) {
  // Runs from BeforePost, so an exception here keeps the line from being posted. The empty name
  // gives just the family's prefix, which checkDependents puts before each suffix.
  checkDependents(ds, DetDSD, Family.L(""), linePairs(false));
  const bool useDTR = ds->FieldByName(QStringLiteral("fpl_UseDTR"))->AsBoolean();
  // A subtotal (2) needs something to be grouped by: either enumerator or the DTR columns will do.
  if (intOf(ds, QStringLiteral("fpl_TotalState")) == 2 && !useDTR && intOf(ds, QStringLiteral("fpl_UseEnum1")) == 0 &&
      intOf(ds, QStringLiteral("fpl_UseEnum2")) == 0)
    throw Exception(u8(SWFPLSubTotalEnum));
  // The two DTR keys go together: both are required when fpl_UseDTR is on, and both are emptied
  // when it is off, so no stale key is stored.
  TField* dtrEnum = ds->FieldByName(QStringLiteral("fpl_DTREnumFieldKey"));
  TField* dtrValue = ds->FieldByName(QStringLiteral("fpl_DTRValueFieldKey"));
  if (useDTR && (dtrEnum->IsNull() || dtrValue->IsNull()))
    throw Exception(u8(SWFPLDTRFields));
  if (!useDTR) {
    if (!dtrEnum->IsNull())
      dtrEnum->Clear();
    if (!dtrValue->IsNull())
      dtrValue->Clear();
  }
  clearRefusals(ds, Family.L(""),
                {{"_UseDTRAcc", "_ErrorOnNoDTRAcc"},
                 {"_UseDTRDet", "_ErrorOnNoDTRDet"},
                 {"_UseEnum1Acc", "_ErrorOnNoEnum1Acc"},
                 {"_UseEnum1Det", "_ErrorOnNoEnum1Det"},
                 {"_UseEnum2Acc", "_ErrorOnNoEnum2Acc"},
                 {"_UseEnum2Det", "_ErrorOnNoEnum2Det"},
                 {"_UseStaffDet", "_ErrorOnNoStaffDet"}});
  // Only the amount's content is compulsory; the currency and quantity contents may stay 0.
  if (intOf(ds, QStringLiteral("fpl_ContentType")) == 0)
    throw Exception(u8(SWFPLNoContent));
}

QString TWFPLinesCDSFrame::ContentText(TDataSet* ds, const char* purpose) {
  // "_ContentDesc" names the purpose "_Content".
  const QString p = Family.L(purpose).chopped(4);
  // The type picks which column describes the content, by the same numbers as in linePairs.
  // "fpl_CurrContentDesc" has become "fpl_CurrContent" here, so the type is read from
  // "fpl_CurrContentType".
  const int type = intOf(ds, p + QStringLiteral("Type"));
  switch (type) {
    case 1: return WFinPatFieldCaption(ds, p + QStringLiteral("FixFieldKey"));
    case 2: return WFinPatFieldCaption(ds, p + QStringLiteral("WRFieldKey"));
    case 3:
    case 4:
    case 5: return WFinPatFieldCaption(ds, p + QStringLiteral("MainFieldKey"));
    case 6: {
      TField* var = ds->FindField(p + QStringLiteral("Var"));
      if (!var || var->IsNull())
        return {};
      const QString unitColumn = p == QLatin1String("fpl_CurrContent")   ? QStringLiteral("fpl_CurrVarUnit")
                                 : p == QLatin1String("fpl_AmntContent") ? QStringLiteral("fpl_AmntVarUnit")
                                                                         : QString();
      const int unit = unitColumn.isEmpty() ? 0 : intOf(ds, unitColumn);
      QString text;
      // The unit is passed in one of two places: first for a currency, second for a quantity. For
      // "fpl_AmntContent" with unit 5 the call gets 0 and 5; for the plain amount both are 0.
      TWPrgsDD_DM::FormatProgramVariable(DetDSD ? DetDSD->FindField(p + QStringLiteral("Var")) : nullptr,
                                         var->AsInteger(), p == QLatin1String("fpl_CurrContent") ? unit : 0,
                                         p == QLatin1String("fpl_AmntContent") ? unit : 0, text);
      return text;
    }
    default: return {};
  }
}

// ---- the event patterns' lines ----

TWTRFPLinesCDSFrame::TWTRFPLinesCDSFrame(int finPatKey) : TWFinPatLinesFrame(WFinPatFamily(true), finPatKey) {}

TWTRFPLinesCDSFrame* TWTRFPLinesCDSFrame::ShowLines(int finPatKey, bool floating) {
  return showLines<TWTRFPLinesCDSFrame>(WFinPatFamily(true), finPatKey, floating);
}

void TWTRFPLinesCDSFrame::LineFieldChanged(TField* field) {
  TDataSet* ds = field->DataSet();
  const QString name = field->FieldName;
  if (name == QLatin1String("trfpl_TotalState")) {
    const int total = field->IsNull() ? 0 : field->AsInteger();
    // Unlike on a salary line, state 3 keeps the account sources and the personnel detail; only
    // the other totals lose them.
    if (total != 0 && total != 3) {
      for (const char* source : kSixSources)
        setInt(ds, Family.L(source), 0);
      setFalse(ds, QStringLiteral("trfpl_UseStaffDet"));
    }
    if (total == 1) {
      setInt(ds, QStringLiteral("trfpl_UseEnum1"), 0);
      setInt(ds, QStringLiteral("trfpl_UseEnum2"), 0);
    }
  } else if (name == QLatin1String("trfpl_UseEnum1") || name == QLatin1String("trfpl_UseEnum2")) {
    if (field->IsNull() || field->AsInteger() == 0) {
      const QString n = name.right(1);
      setFalse(ds, QStringLiteral("trfpl_UseEnum%1Acc").arg(n));
      setFalse(ds, QStringLiteral("trfpl_UseEnum%1Det").arg(n));
    }
  }
}

void TWTRFPLinesCDSFrame::InitNewLine(TDataSet*) {}

void TWTRFPLinesCDSFrame::ValidateLine(TDataSet* ds) {
  checkDependents(ds, DetDSD, Family.L(""), linePairs(true));
  const int total = intOf(ds, QStringLiteral("trfpl_TotalState"));
  // In state 3 an enumerator may come from a fixed or WR field (1 or 2) but not from the event's
  // own field (3). The message names the enumerator column at fault.
  for (const char* column : {"trfpl_UseEnum1", "trfpl_UseEnum2"})
    if (total == 3 && intOf(ds, wfplName(column)) == 3)
      throw Exception(FormatV(u8(SWTRFPLEnumInStaffTotal), ds->FieldByName(wfplName(column))->DisplayLabel()));
  // The same rule as for a salary subtotal, but an event line has no DTR columns, so only the two
  // enumerators can satisfy it.
  if (total == 2 && intOf(ds, QStringLiteral("trfpl_UseEnum1")) == 0 &&
      intOf(ds, QStringLiteral("trfpl_UseEnum2")) == 0)
    throw Exception(u8(SWTRFPLSubTotalEnum));
  clearRefusals(ds, Family.L(""),
                {{"_UseEnum1Acc", "_ErrorOnNoEnum1Acc"},
                 {"_UseEnum1Det", "_ErrorOnNoEnum1Det"},
                 {"_UseEnum2Acc", "_ErrorOnNoEnum2Acc"},
                 {"_UseEnum2Det", "_ErrorOnNoEnum2Det"},
                 {"_UseStaffDet", "_ErrorOnNoStaffDet"}});
  if (intOf(ds, QStringLiteral("trfpl_ContentType")) == 0)
    throw Exception(u8(SWFPLNoContent));
}

QString TWTRFPLinesCDSFrame::ContentText(TDataSet* ds, const char* purpose) {
  const QString p = Family.L(purpose).chopped(4);
  // An event line knows just two contents: 1 is the event's field and 2 a program variable, which
  // is 6 on a salary line. Any other value shows an empty text.
  switch (intOf(ds, p + QStringLiteral("Type"))) {
    case 1: return WFinPatFieldCaption(ds, p + QStringLiteral("FieldKey"));
    case 2: {
      TField* var = ds->FindField(p + QStringLiteral("Var"));
      if (!var || var->IsNull())
        return {};
      const int curr = p == QLatin1String("trfpl_CurrContent") ? intOf(ds, QStringLiteral("trfpl_CurrVarUnit")) : 0;
      const int unit = p == QLatin1String("trfpl_AmntContent") ? intOf(ds, QStringLiteral("trfpl_AmntVarUnit")) : 0;
      QString text;
      TWPrgsDD_DM::FormatProgramVariable(DetDSD ? DetDSD->FindField(p + QStringLiteral("Var")) : nullptr,
                                         var->AsInteger(), curr, unit, text);
      return text;
    }
    default: return {};
  }
}

// ---- the line's dialog ----

TWFinPatLineDlgBase::TWFinPatLineDlgBase(TWFinPatLinesFrame* lines, bool ownsLines)
    : TDetDlgFrame(lines, lines->ZfdCDS, wfplApp().GetSettings()->GetFormDefNum(lines->Family.LineDlgKind), nullptr,
                   nullptr, 3),
      Family(lines->Family),
      ownedLines_(ownsLines ? lines : nullptr) {}

TWFinPatLineDlgBase::~TWFinPatLineDlgBase() {
  // Set only when the dialog was built with ownsLines. Otherwise the list belongs to someone else,
  // and freeing it here would destroy a frame still in use.
  if (ownedLines_)
    ownedLines_->Free();
}

QStringList TWFinPatLineDlgBase::DfmResources() const {
  return TDetDlgFrame::DfmResources() << DfmResourceText(Family.Events
                                                             ? QStringLiteral(":/wvouchersforms/TWTRFPLineDlgFrame.dfm")
                                                             : QStringLiteral(":/wvouchersforms/TWFPLineDlgFrame.dfm"));
}

void TWFinPatLineDlgBase::DoCreate() {
  // The dialog's controls show the list's current line.
  if (!DesignInstance)
    if (TDynamicCDS* cds = GetFrameCDS())
      cds->RegisterFrame(this);
  TDetDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  setWFPLHint(btn_DetDelete, "حذف سطر (Ctrl+Del)");
  // Without full use the list's dataset is read-only, so inserting and deleting are switched off
  // here too.
  const bool fullUse = wfplFullUse();
  btn_DetInsert->SetEnabled(fullUse);
  btn_DetDelete->SetEnabled(fullUse);
}

namespace {

template <class Dlg, class Lines, class... Args>
Dlg* lineDlgForDefinitions(Args... args) {
  // The dialog takes its family, dataset and settings from a list frame, so one is made with
  // pattern key 0 only to serve it. No report is run on it here.
  auto* lines = new Lines(0, args...);
  try {
    // On success the dialog owns the list and frees it in its destructor. If the constructor
    // throws, that destructor never runs, so the list is freed in the handler below.
    return new Dlg(lines, true);
  } catch (...) {
    lines->Free();
    throw;
  }
}

}  // namespace

TWFPLineDlgFrame* TWFPLineDlgFrame::CreateForDefinitions() {
  // Any kind but 0 leaves the main field choices 3 and 5 alone, so this dialog is not tied to the
  // narrowed lists of kind 0.
  return lineDlgForDefinitions<TWFPLineDlgFrame, TWFPLinesCDSFrame>(1);
}

TWTRFPLineDlgFrame* TWTRFPLineDlgFrame::CreateForDefinitions() {
  return lineDlgForDefinitions<TWTRFPLineDlgFrame, TWTRFPLinesCDSFrame>();
}
