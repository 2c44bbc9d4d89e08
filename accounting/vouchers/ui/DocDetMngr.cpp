/*
 * Manages the lines grid of a document editor: inserting, deleting, moving, sorting, finding and
 * replacing lines. An insert runs in two steps that share newLineOrder_: BeforeInsertLine picks
 * the order value and SetNewLineOrder writes it into the new record. Init has to come first, since
 * it binds the lines definition and creates the order manager the other steps call. Refusals leave
 * through Abort, so cleanup sits in Finally blocks. Replacing, resorting and sorting by choice are
 * free functions taking the dataset as an argument, and the class wraps them with its own texts.
 */
#include "accounting/vouchers/ui/DocDetMngr.h"

#include "accounting/vouchers/ui/OrderMngr.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/BaseCDSFrame.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/RecNumLocateDlg.h"
#include "ui/framework/ReplaceDlg.h"
#include "ui/framework/SearchDlg.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/TreeBulkCmds.h"
#include "ui/framework/WaitForm.h"

#include <algorithm>
#include <vector>

namespace {

// The order manager's settings for document lines.
constexpr int kWaitThreshold = 50, kMostShifted = 600, kMinGap = 32, kStep = 1024;

// Whether the record being inserted is appended: the dataset knows it from
// the before-insert event on.
struct TInsertKind : TDataSet {
  // A member pointer formed through the derived struct may name a protected base member and still
  // be applied to a plain TDataSet, so no TInsertKind object is needed.
  static bool Appending(const TDataSet* ds) { return (ds->*(&TInsertKind::InsertAppending))(); }
};

// Whether the text matches the search: contains, equals or begins with it;
// an empty search matches only an empty text.
bool matches(const QString& text, const QString& search, int kind) {
  // Has to come before the switch: startsWith and contains hold for an empty search, so every row
  // would match.
  if (search.isEmpty())
    return text.isEmpty();
  switch (kind) {
    case 1: return text == search;
    case 2: return text.startsWith(search);
    default: return text.contains(search);
  }
}

// The rows of a replace's scope by record number, in the order visited.
std::vector<int> scopeRows(TClientDataSet* lines, TDBGrid* grid, int scope) {
  // Record numbers start at 1. With 10 rows and the cursor on row 4, forward gives 4 to 10 and
  // backward gives 4 down to 1.
  std::vector<int> rows;
  if (lines->IsEmpty())
    return rows;
  const int here = lines->RecNo(), count = lines->RecordCount();
  switch (scope) {
    case rsForward:
      for (int r = here; r <= count; ++r)
        rows.push_back(r);
      break;
    case rsBackward:
      for (int r = here; r >= 1; --r)
        rows.push_back(r);
      break;
    case rsMarkedRows: {
      // A mark's record number is known only by going there, so the cursor is moved and put back
      // afterwards. Marks whose bookmark is no longer valid are passed over, and without a grid
      // the result is empty.
      const TBookmark back = lines->GetBookmark();
      for (int i = 0; grid && i < grid->SelectedRows()->Count(); ++i)
        if (lines->BookmarkValid(grid->SelectedRows()->Items(i))) {
          lines->GotoBookmark(grid->SelectedRows()->Items(i));
          rows.push_back(lines->RecNo());
        }
      lines->GotoBookmark(back);
      break;
    }
    default:
      for (int r = 1; r <= count; ++r)
        rows.push_back(r);
  }
  return rows;
}

}  // namespace

bool ReplaceInLines(TClientDataSet* lines, TDBGrid* grid, TField* field, const TReplaceOptions& o,
                    const QString& caption, const QString& question) {
  // Settles a pending edit first, because the row numbers gathered next must fit the lines as they
  // stand.
  lines->CheckBrowseMode();
  const std::vector<int> rows = scopeRows(lines, grid, o.Scope);
  lines->DisableControls();
  TWaitForm* wait = ShowStoppableProgressForm(nullptr);
  wait->lbl_Mes1->SetCaption(caption);
  // Runs on the Abort exits too, so the wait window is freed and the DisableControls above is
  // undone however the loop ends.
  Finally done{[&] {
    wait->Free();
    lines->EnableControls();
  }};
  bool replaced = false;
  int step = 0;
  for (int r : rows) {
    lines->SetRecNo(r);
    const QString text = field->AsString();
    if (matches(text, o.SearchText, o.SearchKind)) {
      if (o.Confirm) {
        // The question is about the current row, so the grid must be able to show it and the wait
        // window must not cover it.
        wait->Hide();
        lines->EnableControls();
        const int answer = ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel));
        // Put back before the answer is looked at: the cleanup undoes exactly one DisableControls,
        // also when Cancel aborts. Rows already posted keep their replacement.
        lines->DisableControls();
        wait->Show();
        if (answer == mrCancel)
          Abort();
        if (answer != mrYes)
          continue;
      }
      lines->Edit();
      // An empty search got here through an empty text, which takes the replacement whole.
      // Otherwise the search kind only picks the row, and replace changes each occurrence in it:
      // searching "ab" for "x" turns "abcab" into "xcx". The copy is needed because
      // QString::replace works in place.
      field->SetAsString(o.SearchText.isEmpty() ? o.ReplaceText : QString(text).replace(o.SearchText, o.ReplaceText));
      lines->Post();
      replaced = true;
      // Stops after the first row really changed; a row answered with No does not count, so the
      // search goes on past it.
      if (!o.AllOccurrences)
        break;
    }
    ProcessMessages();
    if (wait->Cancelled())
      Abort();
    wait->SetProgress(int(rows.size()), ++step);
  }
  if (!replaced) {
    wait->Hide();
    ShowMessageDlg(FormatV(u(SReplaceNotFound), o.SearchText), mtInformation, MsgBtn(mbOK));
  }
  return replaced;
}

TDocDetMngr::TDocDetMngr(TBaseCDSFrame* owner) : owner_(owner), sortDef_(std::make_unique<TSortDef>(nullptr)) {}

// Defined here because the header only forward-declares TOrderMngr and TSortDef, and unique_ptr
// needs the complete types to delete them.
TDocDetMngr::~TDocDetMngr() = default;

void TDocDetMngr::Init(const QString& orderField, TDataSetDef* linesDef, bool dialogOnlyWithRows,
                       TChildFrame* lineDlgFrame) {
  orderField_ = orderField;
  linesDef_ = linesDef;
  dialogOnlyWithRows_ = dialogOnlyWithRows;
  lineDlgFrame_ = lineDlgFrame;
  // LinesDataSet reads linesDef_, so the assignment above must precede this call.
  TOrvaCDS* lines = LinesDataSet();
  if (!lines)
    throw Exception(QStringLiteral("The lines definition is bound to no dataset"));
  orderMngr_ =
      std::make_unique<TOrderMngr>(lines, u(SDocMovingLines), kWaitThreshold, kMostShifted, kMinGap, kStep, orderField);
  if (TZfdDBGrid* grid = Grid()) {
    orderMngr_->SetGrid(grid);
    // Multi-select gives the grid the marked rows that MarkedCount, DeleteLines and the
    // marked-rows scope of a replace work on.
    grid->SetOptions(grid->Options() | (1u << dgMultiSelect));
  }
}

TOrvaCDS* TDocDetMngr::LinesDataSet() const {
  // Null when there is no definition, nothing is bound, or the bound dataset is of another class;
  // callers have to allow for that.
  return linesDef_ ? dynamic_cast<TOrvaCDS*>(linesDef_->BoundDataSet()) : nullptr;
}

TZfdDBGrid* TDocDetMngr::Grid() const { return owner_ ? owner_->GetDetGrid() : nullptr; }

bool TDocDetMngr::headerReadOnly() const {
  // A missing header counts as writable, while linesReadOnly below treats missing lines as
  // read-only. That is why callers that have passed linesReadOnly use the lines pointer without a
  // test of its own.
  TOrvaCDS* header = owner_ ? owner_->GetMstCDS() : nullptr;
  return header && header->ReadOnly;
}

bool TDocDetMngr::linesReadOnly() const {
  TOrvaCDS* lines = LinesDataSet();
  return !lines || lines->ReadOnly;
}

// ---- the lines' events and buttons ----

void TDocDetMngr::BeforeInsertLine(TDataSet* dataSet) {
  ClearMarks();
  // Taken while the cursor still stands on the old row. An insert into an empty dataset or at its
  // end counts as an append.
  const bool atEnd = TInsertKind::Appending(dataSet) || dataSet->IsEmpty() || dataSet->Eof();
  const int rowNo = dataSet->IsEmpty() ? 0 : dataSet->RecNo();
  if (!skipOrder_) {
    // With 5 rows and the cursor on row 3, an insert asks for NewOrder(3, false) and records row 2
    // below; an append asks for NewOrder(5, true) and records the cursor's row as it is.
    newLineOrder_ = orderMngr_->NewOrder(atEnd ? dataSet->RecordCount() : rowNo, atEnd);
    // Zero means that no order value is free at this place. Aborting here stops the insert before
    // the recorded position changes.
    if (newLineOrder_ == 0) {
      ShowMessageDlg(u(SDocNoRoomForLine), mtError, MsgBtn(mbOK));
      Abort();
    }
  }
  insertAtEnd_ = atEnd;
  insertRowNo_ = atEnd ? rowNo : rowNo - 1;
}

void TDocDetMngr::SetNewLineOrder(TDataSet* dataSet) {
  if (skipOrder_)
    return;
  TField* f = dataSet->FindField(orderField_);
  // Zero stands for "not set", so an order value already given to the record is kept.
  if (f && f->AsInteger() == 0)
    f->SetAsInteger(newLineOrder_);
}

void TDocDetMngr::ConfirmDeleteLine(TDataSet* dataSet) {
  // Disabled controls mark bulk work such as DeleteLines on marked rows, which has asked its one
  // question already.
  if (dataSet->ControlsDisabled())
    return;
  if (!ask(u(SDocConfirmDeleteLine)))
    Abort();
}

void TDocDetMngr::ConfirmLeaveLine(TDataSet* dataSet) {
  // A record nobody has changed is left without a question, as are moves made by code with the
  // controls disabled.
  if (dataSet->ControlsDisabled() || !dataSet->Modified())
    return;
  const TDataSetState state = dataSet->State();
  if (state != TDataSetState::dsInsert && state != TDataSetState::dsEdit)
    return;
  // Leaving a new record drops it altogether, hence the delete question; leaving an edited one
  // loses just the changes.
  if (!ask(u(state == TDataSetState::dsInsert ? SDocConfirmDeleteLine : SDocConfirmCancelEdit)))
    Abort();
}

void TDocDetMngr::InsertLine() {
  TOrvaCDS* lines = LinesDataSet();
  // Also covers a missing dataset, so lines is not null from here on.
  if (linesReadOnly() || !lines->CanModify())
    return;
  lines->Insert();
  // Without editing in the grid, the new record is filled in the line dialog. An Abort during the
  // insert skips this step.
  if (!editMode_)
    EditLineInDialog();
}

void TDocDetMngr::AppendLine() {
  TOrvaCDS* lines = LinesDataSet();
  if (linesReadOnly() || !lines->CanModify())
    return;
  // Goes to the last row first, so that BeforeInsertLine records that row's number and not the one
  // the cursor happened to be on.
  lines->Last();
  lines->Append();
  if (!editMode_)
    EditLineInDialog();
}

void TDocDetMngr::NewLine() {
  TOrvaCDS* lines = LinesDataSet();
  filling_ = true;
  // Resets the flag even if InitNewLine throws; Filling() is true just while the new line is being
  // filled.
  Finally done{[&] { filling_ = false; }};
  // A record already in insert or edit state is filled as it is, without starting another.
  if (lines->State() == TDataSetState::dsBrowse)
    lines->Insert();
  InitNewLine();
}

void TDocDetMngr::DeleteLines() {
  TOrvaCDS* lines = LinesDataSet();
  if (!lines)
    return;
  const int n = MarkedCount();
  if (n > 0) {
    if (!ask(FormatV(u(SDocConfirmDeleteMarked), n)))
      Abort();
    // One question for all: the per-row question stays quiet meanwhile.
    lines->DisableControls();
    Finally enable{[&] { lines->EnableControls(); }};
    Grid()->SelectedRows()->Delete();
    return;
  }
  // No question here: the dataset's delete event is where ConfirmDeleteLine can ask about a single
  // row.
  if (!lines->ReadOnly && !lines->IsEmpty() && lines->CanModify())
    lines->Delete();
}

void TDocDetMngr::MoveLine(bool up) {
  if (linesReadOnly())
    return;
  ClearMarks();
  if (up)
    orderMngr_->MoveUp();
  else
    orderMngr_->MoveDown();
}

void TDocDetMngr::EditLineInDialog() {
  TOrvaCDS* lines = LinesDataSet();
  if (!lines)
    return;
  // Settles an edit begun in the grid: changes are posted, an untouched edit is cancelled. A
  // record being inserted stays open, so the dialog fills that very record.
  if (!headerReadOnly() && lines->State() != TDataSetState::dsInsert) {
    if (lines->Modified())
      lines->Post();
    else if (lines->State() == TDataSetState::dsEdit)
      lines->Cancel();
  }
  if (!lineDlgFrame_ || (dialogOnlyWithRows_ && lines->IsEmpty()))
    return;
  lineDlgFrame_->ShowModalFrame();
}

void TDocDetMngr::UpdateDeleteHints(TControl* deleteButton, TControl* upButton, TControl* downButton) {
  const int n = MarkedCount();
  const QString shortcut = QStringLiteral(" (Ctrl+Del)");
  if (deleteButton)
    deleteButton->SetHint((n == 0 ? u(SDocDeleteLineHint) : FormatV(u(SDocDeleteMarkedHint), n)) + shortcut);
  TOrvaCDS* lines = LinesDataSet();
  const bool movable = lines && !headerReadOnly() && lines->Active() && lines->State() == TDataSetState::dsBrowse;
  // Zero stands for "no row to move" and disables both buttons. Of 5 rows, row 1 can only go down
  // and row 5 only up; a single row can do neither.
  const int recNo = movable && !lines->IsEmpty() ? lines->RecNo() : 0;
  if (upButton)
    upButton->SetEnabled(movable && recNo > 1);
  if (downButton)
    downButton->SetEnabled(movable && recNo >= 1 && recNo <= lines->RecordCount() - 1);
}

// ---- ordering ----

void ResortDocLines(TClientDataSet* lines, TOrderMngr* order, const QString& orderField, const QString& index,
                    bool renumber, bool isIndexName, const TLinesOrderTexts& texts) {
  if (!lines || !lines->Active() || !order)
    return;
  // The index applies to the open dataset: closing a nested lines dataset
  // would put its pending edits at risk for nothing.
  lines->CheckBrowseMode();
  lines->DisableControls();
  const int recNo = lines->IsEmpty() ? 0 : lines->RecNo();
  // The order field's index is restored before the row, since a row number has meaning only within
  // an index. It is the number that is restored, not the record: a cursor on row 3 returns to row
  // 3, whichever line sorting put there.
  Finally done{[&] {
    lines->SetIndexName(QString());
    lines->SetIndexFieldNames(orderField);
    if (recNo > 0 && recNo <= lines->RecordCount())
      lines->SetRecNo(recNo);
    lines->EnableControls();
  }};
  if (isIndexName)
    lines->SetIndexName(index);
  else
    lines->SetIndexFieldNames(index);
  // Renumbering keeps the order shown, so CheckRowOrder, which tells whether rows stand out of
  // order, is not asked.
  if (renumber) {
    if (ask(texts.ConfirmRenumber))
      order->RenumberAll();
    return;
  }
  if (!order->CheckRowOrder()) {
    ShowMessageDlg(texts.AlreadySorted, mtInformation, MsgBtn(mbOK));
    return;
  }
  // RenumberAll has to run while the requested index is in force, as that is the order it writes
  // down. After a No the order values are untouched and the old order comes back.
  if (ask(texts.ConfirmSort))
    order->RenumberAll();
}

void SortDocLinesByChoice(TClientDataSet* lines, TOrderMngr* order, const QString& orderField,
                          const TDataSetDef* linesDef, TSortDef* sort, const TLinesOrderTexts& texts) {
  if (!linesDef || !lines || !lines->Active() || !order || !sort)
    return;
  // Works on a copy, because the loop below changes Sortability and the shared definition must
  // keep its own.
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  Finally freeDef{[&] { def->Free(); }};
  def->Assign(const_cast<TDataSetDef*>(linesDef));
  TDDFields* fields = def->Fields();
  for (int i = 0; i < fields->Count(); ++i) {
    TDDField* f = fields->GetItem(i);
    // A field the dataset lacks cannot be part of an index, so the dialog must not offer it.
    if (!lines->FindField(f->FieldName))
      f->Sortability = dsNever;
  }
  if (!ExecuteSortOrderDlg(sort, def, false, false))
    return;
  QString indexFields, desc;
  sort->AsIndexFieldNames(def, indexFields, desc);
  // Choosing A and B gives "A;B;" followed by the order field; choosing nothing leaves the order
  // field alone.
  indexFields += (indexFields.isEmpty() ? QString() : QStringLiteral(";")) + orderField;
  const QString index = QString::fromLatin1(SDocRepIndexName);
  lines->CheckBrowseMode();
  // Index names are unique, so one left under this name has to go before AddIndex.
  if (lines->GetIndexNames().contains(index))
    lines->DeleteIndex(index);
  lines->AddIndex(index, indexFields, TIndexOptions(ixCaseInsensitive), desc);
  Finally drop{[&] {
    if (lines->GetIndexNames().contains(index)) {
      // The index must not be in use when it is deleted. This also runs when a step in
      // ResortDocLines throws.
      if (lines->IndexName() == index)
        lines->SetIndexName(QString());
      lines->DeleteIndex(index);
    }
    lines->SetIndexFieldNames(orderField);
  }};
  ResortDocLines(lines, order, orderField, index, false, true, texts);
}

namespace {

// The values follow the member order of TLinesOrderTexts; swapping two would show the wrong
// question.
TLinesOrderTexts docOrderTexts() { return {u(SDocAlreadySorted), u(SDocConfirmSort), u(SDocConfirmRenumber)}; }

}  // namespace

void TDocDetMngr::ResortLines(const QString& index, bool renumber, bool isIndexName) {
  ClearMarks();
  ResortDocLines(LinesDataSet(), orderMngr_.get(), orderField_, index, renumber, isIndexName, docOrderTexts());
}

void TDocDetMngr::SortLines() {
  ClearMarks();
  SortDocLinesByChoice(LinesDataSet(), orderMngr_.get(), orderField_, linesDef_, sortDef_.get(), docOrderTexts());
}

// ---- pages, rows and search ----

void TDocDetMngr::FirstPage() { LinesDataSet()->GotoFirstPage(); }
void TDocDetMngr::LastPage() { LinesDataSet()->GotoLastPage(); }
void TDocDetMngr::NextPage() { LinesDataSet()->GotoNextPage(); }
void TDocDetMngr::PriorPage() { LinesDataSet()->GotoPriorPage(); }

void TDocDetMngr::GoToLine() {
  TOrvaCDS* lines = LinesDataSet();
  if (!lines || !lines->Active())
    return;
  // Created on first use and kept for later calls, with owner_ as its owner.
  if (!locateDlg_)
    locateDlg_ = Create<TRecNumLocateDlg>(owner_);
  locateDlg_->Fill(lines->GetTotalRecCount(), lines->GetAbsRecNo());
  if (locateDlg_->ShowModal() != mrOk)
    return;
  bool relative = false;
  int count = 0;
  locateDlg_->GetLocateRequest(relative, count);
  // Relative: from the current row; absolute: negatives count from the end.
  const int target =
      relative ? lines->GetAbsRecNo() + count : (count < 0 ? count + lines->GetTotalRecCount() + 1 : count);
  // With 100 rows and the cursor on 40, a relative -50 gives -10 and is raised to row 1. An
  // absolute -1 gives 100 and -100 gives 1, while 0 or -101 gives no valid row and is ignored.
  if (relative || target > 0)
    lines->SetAbsRecNo(std::max(target, 1));
}

void TDocDetMngr::FindLine() {
  TOrvaCDS* lines = LinesDataSet();
  if (!lines || !lines->Active())
    return;
  if (!searchDlg_) {
    searchDlg_ = Create<TSearchDlg>(owner_);
    // Loaded once, when the dialog is created; later searches reuse the same field list.
    searchDlg_->LoadFields(linesDef_, DescFieldName());
  }
  if (searchDlg_->ShowModal() != mrOk)
    return;
  // Kept for FindNextLine, which does nothing until a search marked Active is stored.
  lastSearch_ = searchDlg_->LocateInf;
  lines->SearchAndTell(false, lastSearch_);
}

void TDocDetMngr::FindNextLine() {
  TOrvaCDS* lines = LinesDataSet();
  if (lines && lines->Active() && lastSearch_.Active)
    lines->SearchAndTell(true, lastSearch_);
}

bool TDocDetMngr::ReplaceText(bool replaceAll, bool confirmEach, const QString& caption, const QString& fieldName,
                              const QString& replacement, const QString& searchText, int scope, int matchKind) {
  TOrvaCDS* lines = LinesDataSet();
  TField* field = lines ? lines->FieldByName(fieldName) : nullptr;
  if (!field)
    return false;
  TReplaceOptions o;
  o.SearchText = searchText;
  o.ReplaceText = replacement;
  o.Scope = scope;
  o.SearchKind = matchKind;
  o.Confirm = confirmEach;
  o.AllOccurrences = replaceAll;
  return ReplaceInLines(lines, Grid(), field, o, caption, u(SDocReplaceLineQuestion));
}

// ---- queries and setters ----

int TDocDetMngr::MarkedCount() const {
  TZfdDBGrid* grid = Grid();
  return grid ? grid->SelectedRows()->Count() : 0;
}

bool TDocDetMngr::MarkedAndFocused() const { return MarkedCount() > 0 && GridFocused(); }

bool TDocDetMngr::GridFocused() const {
  TZfdDBGrid* grid = Grid();
  return grid && grid->Focused();
}

bool TDocDetMngr::GridShowing() const {
  TZfdDBGrid* grid = Grid();
  return grid && grid->Showing();
}

void TDocDetMngr::SetEditMode(bool editing) {
  editMode_ = editing;
  if (TZfdDBGrid* grid = Grid()) {
    const TDBGridOptions o = grid->Options();
    // Changes the one bit and keeps the other options, including the multi-select set in Init.
    grid->SetOptions(editing ? o | (1u << dgEditing) : o & ~(1u << dgEditing));
  }
}

void TDocDetMngr::ClearMarks() {
  if (TZfdDBGrid* grid = Grid())
    grid->SelectedRows()->Clear();
}
