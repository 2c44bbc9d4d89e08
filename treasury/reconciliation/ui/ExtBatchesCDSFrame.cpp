/*
 * Keeps the list of one account's statements and runs the three actions that change it: adding a
 * statement, deleting one, and deleting some of its lines. LoadStatements filters and sorts the
 * shared dataset DynCDS from the parameters, and the other methods work on that dataset's current
 * row. A new row gets in only while AddStatement holds adding_, because DynCDSBeforeInsert aborts
 * any other insert. OnLinesChanged is raised after either kind of deletion, and OnImportStatement
 * once a statement that has a file is stored.
 */
#include "treasury/reconciliation/ui/ExtBatchesCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "ui/framework/ReconParams.h"

// The %d is filled by FormatV with the integer line count, so a reworded text must keep exactly
// that one placeholder.
const char* const SDelExtBatchWithLines = "حذف صورتحساب منجر به حذف %d سطر آن نيز خواهد شد. آيا تاييد ميكنيد؟";
const char* const SDelExtBatchEmpty = "تاييد حذف صورتحساب تحت مكاننما.";
const char* const SExtBatchHasNoLines = "اين صورتحساب فاقد سطر است.";

VIVUR_DEFINE_CLASS(TExtBatchesCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TExtBatchesCDSFrame>&) {})

namespace {

QString ebu(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& ebApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

}  // namespace

// The base class is built before this body runs, so the test on params in its arguments keeps a
// null pointer from being read before the exception below can report it.
TExtBatchesCDSFrame::TExtBatchesCDSFrame(TComponent* owner, const TReconParams* params)
    : TMasterCDSFrame(owner, RequireReconDD().dd_ExtBatches, ebApp().DCOMConn(), ebApp().SingleZfdCDS(),
                      params ? params->FormDefNums[2] : -1, nullptr, nullptr, 3, -1, -1, -1, nullptr, true, false),
      params_(params) {
  if (!params_)
    throw Exception(QStringLiteral("Sys Error: the statements' list needs the reconciliation parameters"));
  // The lines go with their statement.
  DynCDS->OnAfterAutoApply = [this](TOrvaCDS*, bool afterDelete) {
    // Applying an insert or an edit leaves the statement lines as they were, so only a deletion is
    // passed on. The handler may be unset.
    if (afterDelete && OnLinesChanged)
      OnLinesChanged();
  };
}

void TExtBatchesCDSFrame::AfterConstruction() {
  TMasterCDSFrame::AfterConstruction();
  SetCaption(ebu("فهرست صورتحسابها"));
}

// The delete menu exists only at run time: a design instance returns early, and pm_Delete and both
// menu items stay null there.
void TExtBatchesCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  for (TToolButton* b :
       {btn_First, btn_Prev, btn_Next, btn_Last, btn_GridEdit, btn_EditByDlg, btn_View, btn_CancelUpdates,
        btn_ApplyUpdates, btn_Print, btn_Options, btn_FirstPage, btn_PrevPage, btn_NextPage, btn_LastPage})
    if (b)
      b->SetVisible(false);
  if (tb_Detail)
    tb_Detail->SetVisible(false);
  pm_Delete = Create<TPopupMenu>(this);
  pm_Delete->SetName(QStringLiteral("pm_Delete"));
  // Each item's OnClick keeps its own copy of run, so the handlers go on working after this local
  // helper is gone. A null shortCut leaves the item without a key.
  auto item = [this](const char* name, const char* caption, const char* shortCut, std::function<void()> run) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(ebu(caption));
    if (shortCut)
      mi->SetShortCut(TextToShortCut(QString::fromLatin1(shortCut)));
    mi->OnClick = [run](TObject*) { run(); };
    pm_Delete->Items()->Add(mi);
    return mi;
  };
  mi_DelExtBatch = item("mi_DelExtBatch", "حذف صورتحساب", "Ctrl+Del", [this] { DeleteRecord(); });
  mi_DelExtBatchLines =
      item("mi_DelExtBatchLines", "حذف (برخي از) سطرهاي صورتحساب", nullptr, [this] { DeleteStatementLines(); });
  if (btn_Delete) {
    btn_Delete->SetHint(ebu("حذف صورتحساب تحت مكان نما (Ctrl+Del)"));
    btn_Delete->SetStyle(tbsDropDown);
    btn_Delete->SetDropdownMenu(pm_Delete);
  }
  if (btn_Insert)
    btn_Insert->SetHint(ebu("افزودن صورتحساب جديد (Ins)"));
}

// Locks or unlocks the fields of the open dataset. eb_Desc stays writable in both cases, since it
// is the one column typed in the grid. A closed dataset is left alone, so the call has to follow
// opening.
void TExtBatchesCDSFrame::setFieldsReadOnly(bool readOnly) {
  if (!DynCDS->Active())
    return;
  for (int i = 0; i < DynCDS->Fields().Count(); ++i) {
    TField* f = DynCDS->Fields()[i];
    f->ReadOnly = readOnly && f->FieldName.compare(QStringLiteral("eb_Desc"), Qt::CaseInsensitive) != 0;
  }
}

// Can be called again whenever the parameters change: the where clause is rebuilt from an empty
// string each time, and an open dataset is refreshed instead of opened twice.
void TExtBatchesCDSFrame::LoadStatements() {
  formApplied_ = true;
  QString where;
  params_->AddBatchWhere(where);
  DynCDS->SetWhereStr(where);
  DynCDS->SetOrderByStr(QString::fromLatin1(SExtBatchesOrder));
  if (DynCDS->Active())
    RefreshData(false);
  else
    OpenData();
  // The local index repeats the order of the server query, so a row appended later also falls into
  // its place by number, with eb_Key deciding between equal numbers.
  DynCDS->SetIndexFieldNames(QStringLiteral("eb_Num;eb_Key"));
  setFieldsReadOnly(true);
}

std::vector<int> TExtBatchesCDSFrame::ListedNums() const {
  std::vector<int> nums;
  if (!DynCDS->Active())
    return nums;
  // The clone has a cursor of its own, so walking through the rows does not move the current row
  // of the grid.
  TClientDataSet clone;
  clone.CloneCursor(DynCDS.get(), true);
  for (clone.First(); !clone.Eof(); clone.Next())
    nums.push_back(clone.FieldByName(QStringLiteral("eb_Num"))->AsInteger());
  return nums;
}

// Asks the server each time and does not rely on anything loaded here. The result arrives in the
// application's shared request dataset, so the number is copied out before that dataset is closed.
int TExtBatchesCDSFrame::StatementLineCount(int key) const {
  TAccCltApp& a = ebApp();
  a.OpenReqSQL(QStringLiteral("Count(etr_Key) from _ExtTranses where etr_BatchKey = ?"), {key});
  TOrvaCDS* ds = a.ReqCDS();
  const int n = ds->IsEmpty() ? 0 : ds->Fields()[0]->AsInteger();
  ds->Close();
  return n;
}

void TExtBatchesCDSFrame::AddStatement() {
  // Settles an edit still pending on the current row before the dialog opens and a new row is
  // appended.
  DynCDS->CheckBrowseMode();
  TExtBatchChoice choice = ProposedStatement(ListedNums(), *params_);
  const TReconParams& p = *params_;
  if (!ExecuteExtBatchDlg(p.MainCurr ? p.GetCurrencyText() : p.CurrName, p, choice))
    return;
  // Opens the way for one insert: adding_ lets Append through DynCDSBeforeInsert, and the unlocked
  // fields accept the values set below. The destructor undoes both, also when an exception leaves
  // the block.
  struct Adding {
    TExtBatchesCDSFrame* f;
    explicit Adding(TExtBatchesCDSFrame* frame) : f(frame) {
      f->adding_ = true;
      f->setFieldsReadOnly(false);
    }
    ~Adding() {
      f->adding_ = false;
      f->setFieldsReadOnly(true);
    }
  };
  int key = 0;
  {
    Adding guard(this);
    try {
      DynCDS->Append();
      // Values that do not apply are stored as null, not as 0: the detail key when it is not
      // positive, the currency unit for the main currency, and the definition key unless the
      // source is an import definition. With DefKey 7 and eskXML, for example, eb_ImpDefKey is
      // null.
      auto set = [this](const char* name, const QVariant& v) {
        DynCDS->FieldByName(QString::fromLatin1(name))->SetAsVariant(v);
      };
      set("eb_AccKey", p.AccKey);
      set("eb_DetKey", p.DetKey > 0 ? QVariant(p.DetKey) : QVariant());
      set("eb_StDate", QVariant(choice.Start));
      set("eb_EndDate", QVariant(choice.End));
      set("eb_Num", choice.Num);
      set("eb_ImpDate", QVariant(Now()));
      set("eb_Desc", choice.Desc.isEmpty() ? QVariant() : QVariant(choice.Desc));
      set("eb_CurrUnit", p.MainCurr ? QVariant() : QVariant(p.CurrUnit));
      set("eb_ImpDefKey", choice.SourceKind == eskImpDef && choice.DefKey > 0 ? QVariant(choice.DefKey) : QVariant());
      DynCDS->Post();
    } catch (...) {
      // The order matters: Cancel drops a row still being inserted, then CancelUpdates drops one
      // that was posted locally but not applied. Otherwise the failed row would stay in the list.
      if (DynCDS->State() == TDataSetState::dsInsert)
        DynCDS->Cancel();
      if (DynCDS->ChangeCount() > 0)
        DynCDS->CancelUpdates();
      throw;
    }
    if (DynCDS->ChangeCount() > 0) {
      // The server refused the row: it is not kept, and nothing is read.
      DynCDS->CancelUpdates();
      // Abort raises the silent exception, so the import step below is never reached for a row
      // that was not stored.
      Abort();
    }
    key = DynCDS->FieldByName(QStringLiteral("eb_Key"))->AsInteger();
  }
  // Runs after the guard has ended, so the importer finds the fields locked and inserts barred
  // again.
  if (choice.SourceKind != eskEmpty && OnImportStatement)
    OnImportStatement(key, choice);
}

void TExtBatchesCDSFrame::DeleteStatementLines() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const int key = DynCDS->FieldByName(QStringLiteral("eb_Key"))->AsInteger();
  const int count = StatementLineCount(key);
  if (count == 0)
    throw Exception(ebu(SExtBatchHasNoLines));
  // These are the dialog's opening choices: both sides, cleared lines only, and no date limit, as
  // 0 stands for no date.
  int amountKind = dakBoth;
  bool checkedOnly = true;
  TDateTime from = 0, to = 0;
  if (!ExecuteDelExtBatchLinesDlg(DynCDS->FieldByName(QStringLiteral("eb_Desc"))->AsString(), count,
                                  DynCDS->FieldByName(QStringLiteral("eb_StDate"))->AsDateTime(),
                                  DynCDS->FieldByName(QStringLiteral("eb_EndDate"))->AsDateTime(), amountKind,
                                  checkedOnly, from, to))
    return;
  ebApp().DeleteExtBatchLines(key, from, to, checkedOnly, amountKind);
  // The statement row itself stays, so the dataset's own delete notification does not fire and the
  // listeners are told here.
  if (OnLinesChanged)
    OnLinesChanged();
}

void TExtBatchesCDSFrame::btn_InsertClick(TObject*) { AddStatement(); }

void TExtBatchesCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeInsert(DataSet);
  if (!adding_)
    Abort();
}

// The count is read just before asking, so the question names the lines that would go too: 12
// lines give the text with the number, 0 lines the plain one. Any answer but Yes aborts the
// deletion.
void TExtBatchesCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeDelete(DataSet);
  const int count = StatementLineCount(DynCDS->FieldByName(QStringLiteral("eb_Key"))->AsInteger());
  const QString question =
      count > 0 ? FormatV(QString::fromUtf8(SDelExtBatchWithLines), count) : QString::fromUtf8(SDelExtBatchEmpty);
  if (ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}
