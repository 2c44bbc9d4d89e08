/*
 * Edits one account set or detail set in a modal frame: its names, its lines and their order. The
 * lines are a dataset nested in DynCDS and sorted by an order number, so placing a line means
 * finding it a number, and OpenSet or OpenNewSet must run before the lines can be used. InsertLine
 * leaves the number in pendingOrder_ for linesBeforePost to write, while bulk commands write
 * numbers themselves under TBulk, which silences both that hook and the module's validations.
 * Changes wait on the client until ApplyUpdates, except that long sets are saved first and
 * renumbered by the server. The two sides differ in a TSetLinesSpec and in their multiple-add
 * dialogs.
 */
#include "accounting/accounts/ui/AccSetLinesCDSFrame.h"

#include "accounting/accounts/SetLineOrder.h"
#include "accounting/accounts/ui/AccSetDD_DM.h"
#include "accounting/accounts/ui/AccSetListCDSFrame.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/InfoDlgs.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/accounts/ui/SetFrames_p.h"
#include "accounting/accounts/ui/SetMultiAddDlg.h"
#include "accounting/accounts/ui/SetMultiAddParams.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/RepeatedCodeDlg.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TSetLinesCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TSetLinesCDSFrame>& b) {
  using F = TSetLinesCDSFrame;
  b.MemberField("edt_Name", &F::edt_Name);
  b.MemberField("edt_OtherName", &F::edt_OtherName);
  b.MemberField("dbg_Lines", &F::dbg_Lines);
  b.MemberField("btn_InsertMenu", &F::btn_InsertMenu);
  b.MemberField("btn_OrderMenu", &F::btn_OrderMenu);
  b.MemberField("btn_LineUp", &F::btn_LineUp);
  b.MemberField("btn_LineDown", &F::btn_LineDown);
  b.MemberField("mi_InsertAtCursor", &F::mi_InsertAtCursor);
  b.MemberField("mi_Append", &F::mi_Append);
  b.MemberField("mi_MultiAppend", &F::mi_MultiAppend);
  b.MemberField("mi_AppendAnotherSet", &F::mi_AppendAnotherSet);
  b.MemberField("mi_OrderByCode", &F::mi_OrderByCode);
  b.MemberField("mi_OrderByName", &F::mi_OrderByName);
  b.MemberField("mi_OrderByLevelAndName", &F::mi_OrderByLevelAndName);
  b.MemberField("mi_CheckDependancy", &F::mi_CheckDependancy);
  b.MemberField("mi_Rebuild", &F::mi_Rebuild);
  b.Method("mi_AppendAnotherSetClick", &F::mi_AppendAnotherSetClick);
  b.Method("mi_CheckDependancyClick", &F::mi_CheckDependancyClick);
})
VIVUR_DEFINE_CLASS(TAccSetLinesCDSFrame, TSetLinesCDSFrame, nullptr, [](TClassBuilder<TAccSetLinesCDSFrame>& b) {
  b.Method("mi_MultiAppendClick", &TAccSetLinesCDSFrame::mi_MultiAppendClick);
})
VIVUR_DEFINE_CLASS(TDetSetLinesCDSFrame, TSetLinesCDSFrame, nullptr, [](TClassBuilder<TDetSetLinesCDSFrame>& b) {
  b.Method("mi_MultiAppendClick", &TDetSetLinesCDSFrame::mi_MultiAppendClick);
})

namespace {

enum : quint16 {
  AslcfVkReturn = 13,
  AslcfVkInsert = 45,
  AslcfVkUp = 38,
  AslcfVkDown = 40,
  VkI = 'I',
  VkF2 = 113,
  VkF7 = 118,
  VkF8 = 119
};

// The values are matched to the fields of TSetLinesSpec by position, so both tables must change
// together with it. The last flag picks the detail or the account functions of the server and the
// dialogs, and the key before it is the one that shows a member's information with Alt.
const TSetLinesSpec kAccLines{"as",
                              "asl",
                              "acc",
                              "_Accs",
                              "asl_AccKey",
                              FacAccSetDefine,
                              132,
                              SNewAccSetName,
                              "حساب",
                              "استخراج فهرست حسابهاي مورد نظر",
                              "استخراج فهرست حسابهاي موجود در مجموعه مبداء",
                              "افزودن حسابها به مجموعه (تعداد = %d)",
                              VkF7,
                              false};
const TSetLinesSpec kDetLines{"ds",
                              "dsl",
                              "det",
                              "_Dets",
                              "dsl_DetKey",
                              FacDetSetDefine,
                              133,
                              SNewDetSetName,
                              "تفصيلي",
                              "استخراج فهرست تفصيليهاي مورد نظر",
                              "استخراج فهرست تفصيليهاي موجود در مجموعه مبداء",
                              "افزودن تفصيليها به مجموعه (تعداد = %d)",
                              VkF8,
                              true};

// An answer other than Yes, closing the box included, counts as a refusal.
bool confirmed(const char* text) {
  return ShowMessageDlg(u(text), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// The counter of the bulk additions, and the frame's flag that keeps the
// numbering out of the way, for the length of a scope.
struct TBulk {
  TSetLinesCDSFrame* f;
  // This is a plain flag and not a counter, so two scopes must not overlap on one frame: the end
  // of the inner one would switch numbering back on under the outer one.
  bool& flag;
  TBulk(TSetLinesCDSFrame* frame, bool& bulk) : f(frame), flag(bulk) {
    f->BeginBulkAdd();
    flag = true;
  }
  ~TBulk() {
    flag = false;
    f->EndBulkAdd();
  }
};

bool editing(TDataSet* ds) { return ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert; }

// Lines changed under a savepoint: a step that fails or is stopped takes
// every change of the command back, so that no two lines share a number.
template <class F>
void underSavePoint(TClientDataSet* lines, F&& run) {
  const int64_t point = lines->SavePoint();
  try {
    run();
  } catch (...) {
    // A row still being edited is not in the change log yet, so it is dropped first; going back to
    // the savepoint then undoes the rows already posted.
    if (editing(lines))
      lines->Cancel();
    lines->SetSavePoint(point);
    throw;
  }
}

}  // namespace

TSetLinesCDSFrame::TSetLinesCDSFrame(const TSetLinesSpec& spec, TSetDDBase* module, TDataDef* dataDef,
                                     TDataSetDef* linesDef, bool newSet)
    : TMasterCDSFrame(nullptr, dataDef, RequireAccApp().DCOMConn(), RequireAccApp().SingleZfdCDS(),
                      SetEditorFormDef(spec.FormKind), nullptr, nullptr, 3, 1, 1, 1, linesDef, true, false),
      spec_(spec),
      module_(module),
      linesDef_(linesDef),
      newSet_(newSet) {
  initAccountsFormResources();
  // The user saves; a set is read one record at a time.
  DynCDS->SetAutoApply(false);
  DynCDS->OrvaBeforeApplyUpdates = [this](TOrvaCDS*, TDOMDocument& req) { beforeApply(req); };
  // Without the right both the set and its lines are read-only.
  DynCDS->ReadOnly = !RequireAccApp().HasRight(spec_.Define);
  DynCDS->OnPendingAnounceMsg = [](TOrvaCDS*, QString& m) { m = u(SSetModified); };
  // The lines, a nested dataset, are made anew by each open.
  DynCDS->AfterOpen = [this](TDataSet*) {
    if (TClientDataSet* lines = LinesCDS()) {
      // InsertLine, MoveLine and orders() take a line's record number as its place in the set,
      // which holds only while the lines are sorted by their order number.
      lines->SetIndexFieldNames(orderField());
      lines->BeforePost = [this](TDataSet* ds) { linesBeforePost(ds); };
    }
  };
}

TSetLinesCDSFrame::~TSetLinesCDSFrame() = default;

QString TSetLinesCDSFrame::setField(const char* name) const {
  return QString::fromLatin1(spec_.SetPrefix) + QLatin1Char('_') + QString::fromLatin1(name);
}
QString TSetLinesCDSFrame::lineField(const char* name) const {
  return QString::fromLatin1(spec_.LinePrefix) + QLatin1Char('_') + QString::fromLatin1(name);
}
QString TSetLinesCDSFrame::refField(const char* name) const {
  return QString::fromLatin1(spec_.RefPrefix) + QLatin1Char('_') + QString::fromLatin1(name);
}
// Indexes 0 and 1 belong to the set, 2 and 3 to the line, 4 to 7 to the joined account or detail.
// For accounts 2 gives asl_Order and 5 gives acc_Code; an index outside the list throws, whereas
// GetText answers with an empty string.
QString TSetLinesCDSFrame::GetFieldName(int index) const {
  switch (index) {
    case 0: return setField("Key");
    case 1: return setField("Name");
    case 2: return lineField("Order");
    case 3: return QString::fromLatin1(spec_.LineRefKey);
    case 4: return refField("Level");
    case 5: return refField("Code");
    case 6: return refField("Name");
    case 7: return refField("OtherName");
  }
  throw Exception(QStringLiteral("Sys Error: no set field [%1] - TSetLinesCDSFrame.GetFieldName").arg(index));
}

QString TSetLinesCDSFrame::GetText(int index) const {
  switch (index) {
    case 0: return u(spec_.NewName);
    case 1: return u(spec_.KindWord);
    case 2: return u(SSetCheckDone);
  }
  return QString();
}

void TSetLinesCDSFrame::CheckEditRight() { RequireAccApp().RequireRight(spec_.Define); }

void TSetLinesCDSFrame::ReorderOnServer(const QString& order) {
  if (spec_.Details)
    RequireAccApp().ReorderDetSet(SetKey(), order);
  else
    RequireAccApp().ReorderAccSet(SetKey(), order);
}

// The source row must hold key, code, name, other name and level in exactly this order, since its
// columns are read by position. With i = 3, column 4 (the level) goes to GetFieldName(4).
void TSetLinesCDSFrame::CopyQueryRow(TDataSet* rows, TDataSet* line) {
  line->FieldByName(memberKeyField())->SetValue(rows->Fields()[0]->Value());
  // The member's columns are shown read-only and not stored; a set's
  // screen may leave some out.
  static const int kShown[] = {5, 6, 7, 4};
  for (int i = 0; i < 4; ++i)
    if (TField* f = line->FindField(GetFieldName(kShown[i])))
      ForceFieldValue(f, rows->Fields()[i + 1]->Value());
}

void TSetLinesCDSFrame::BeginBulkAdd() { module_->BeginBulkAdd(); }
void TSetLinesCDSFrame::EndBulkAdd() { module_->EndBulkAdd(); }

void TSetLinesCDSFrame::ShowMemberInfo(int key) {
  if (spec_.Details)
    ShowDetInfo(key);
  else
    ShowAccInfo(key);
}

bool TSetLinesCDSFrame::ChooseOtherSet(int& key, QString& name) {
  return spec_.Details ? ChooseDetSet(key, name) : ChooseAccSet(key, name);
}

QString TSetLinesCDSFrame::commandCaption(TMenuItem* item) const { return item ? item->Caption() : QString(); }

// Null while the set is closed or its lines have no definition bound; a command that can run in
// that state has to test for it.
TClientDataSet* TSetLinesCDSFrame::LinesCDS() const {
  if (!DynCDS->Active())
    return nullptr;
  TDataSetDef* def = DynCDS->GetDataSetDef(linesDef_);
  return def ? def->BoundDataSet() : nullptr;
}

// Gives 0 for a closed or empty dataset and for a set without a key, so 0 never stands for a set
// that can be opened.
int TSetLinesCDSFrame::SetKey() const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  TField* key = DynCDS->FindField(GetFieldName(0));
  return key && !key->IsNull() ? key->AsInteger() : 0;
}

void TSetLinesCDSFrame::reopen() {
  DynCDS->Close();
  OpenData();
}

void TSetLinesCDSFrame::OpenSet(int key) {
  newSet_ = false;
  DynCDS->SetWhereStr(QStringLiteral("%1 = %2").arg(GetFieldName(0)).arg(key));
  reopen();
}

void TSetLinesCDSFrame::OpenNewSet() {
  newSet_ = true;
  // The query asks for key -1 so as to open the dataset without an existing set; the one row of
  // the new set is then inserted by hand.
  DynCDS->SetWhereStr(QStringLiteral("%1 = -1").arg(GetFieldName(0)));
  reopen();
  DynCDS->Insert();
  DynCDS->FieldByName(GetFieldName(1))->SetAsString(GetText(0));
  DynCDS->Post();
  // The default name was put in by the program. Without this the untouched new set would already
  // count as modified by the user.
  DynCDS->ClearModified();
}

// ---- numbering ----

QVector<int> TSetLinesCDSFrame::orders() const {
  // Walks a clone, which shares the lines but has its own cursor, so the row shown to the user
  // does not move. The clone sets its own index because the lines may be sorted otherwise. Entry i
  // of the result is the number of the line at record i + 1.
  QVector<int> out;
  TClientDataSet clone;
  clone.CloneCursor(LinesCDS(), false, true);
  clone.SetIndexFieldNames(orderField());
  for (clone.First(); !clone.Eof(); clone.Next())
    out << clone.FieldByName(orderField())->AsInteger();
  return out;
}

// Opens a new row at the end or before the current line, and returns with that row still unposted
// for the user or the caller to fill. False means that no number could be given and no row was
// opened.
bool TSetLinesCDSFrame::InsertLine(bool atEnd) {
  CheckEditRight();
  TClientDataSet* lines = LinesCDS();
  // Settles a row still being edited before the numbers are read, so that the list and the record
  // number agree.
  lines->CheckBrowseMode();
  const QVector<int> numbers = orders();
  // The zero-based place of the new line. With the cursor on the second of three lines, RecNo is 2
  // and row is 1, so the new line goes between the first and the second; at the end row would be
  // 3.
  const int row = atEnd || lines->IsEmpty() ? int(numbers.size()) : lines->RecNo() - 1;
  const SetLines::TSetLinePlace place = SetLines::PlaceSetLine(numbers, row);
  if (!place.Given) {
    ShowMessageDlg(u(SSetInsertRefused), mtError, MsgBtn(mbOK));
    return false;
  }
  if (!place.Moved.isEmpty()) {
    // The lines passed all go to p + 1 first, then take their numbers from
    // the last back, so that the index keeps them together in their order.
    const int count = int(place.Moved.size());
    std::vector<TBookmark> marks;
    // The bookmarks are taken while the old numbers still tell the lines apart; once several lines
    // share p + 1, Locate could no longer find a given one.
    for (int j = 0; j < count; ++j) {
      lines->Locate(orderField(), numbers[place.FirstMoved + j]);
      marks.push_back(lines->GetBookmark());
    }
    std::unique_ptr<TSetProgress> progress;
    if (count >= SetLines::ProgressCount)
      progress = std::make_unique<TSetProgress>(this, SetCountText(SSetRenumbering, count));
    TField* order = lines->FieldByName(orderField());
    // The number of the line before the gap, or 0 when there is none. With 1024, 1025, 1026 and
    // row 2, p is 1025 and the moved lines wait at 1026.
    const int p = row > 0 ? numbers[row - 1] : 0;
    // Silences linesBeforePost and the key validation for the renumbering only. The scope ends
    // before the new row is opened, so that row is numbered and validated as usual.
    TBulk bulk(this, bulk_);
    lines->DisableControls();
    Finally enable{[&] { lines->EnableControls(); }};
    underSavePoint(lines, [&] {
      for (const TBookmark& b : marks) {
        lines->GotoBookmark(b);
        lines->Edit();
        order->SetAsInteger(p + 1);
        lines->Post();
      }
      for (int j = count - 1; j >= 0; --j) {
        lines->GotoBookmark(marks[size_t(j)]);
        lines->Edit();
        order->SetAsInteger(place.Moved[j]);
        lines->Post();
        // Reports after the first line and then after each fifth one: 1, 6, 11 and so on. Stopping
        // the progress here ends in underSavePoint, which takes the renumbering back.
        if (progress && (count - j) % 5 == 1)
          progress->Step(count, count - j);
      }
    });
  }
  // The row is posted later, perhaps after the user has filled it in, so its number is kept here
  // until linesBeforePost picks it up.
  pendingOrder_ = place.Order;
  if (row >= numbers.size()) {
    lines->Append();
  } else {
    // Insert puts the row before the current one, so the cursor goes to the line that is to
    // follow. That line has its old number, or the first of the new ones if lines were moved.
    lines->Locate(orderField(), place.Moved.isEmpty() ? numbers[row] : place.Moved.first());
    lines->Insert();
  }
  return true;
}

// Numbers a row that has none, where null and 0 both count as none; an existing line that is
// merely edited keeps its number. It must stay out of bulk work, where the numbers are set by the
// command itself.
void TSetLinesCDSFrame::linesBeforePost(TDataSet* ds) {
  if (bulk_)
    return;
  TField* order = ds->FieldByName(orderField());
  if (order->IsNull() || order->AsInteger() == 0) {
    // A row the grid itself inserted goes after the last line.
    int number = pendingOrder_;
    // No number is waiting, as InsertLine did not open this row. An empty set counts from 0.
    if (number == 0) {
      const QVector<int> numbers = orders();
      number = SetLines::AppendedOrder(numbers.isEmpty() ? 0 : *std::max_element(numbers.begin(), numbers.end()));
    }
    order->SetAsInteger(number);
  }
  pendingOrder_ = 0;
}

// Moves a line by deleting it and inserting it anew beside its neighbour, so InsertLine does all
// the numbering. The first line cannot go up nor the last one down.
void TSetLinesCDSFrame::MoveLine(bool up) {
  CheckEditRight();
  TClientDataSet* lines = LinesCDS();
  lines->CheckBrowseMode();
  const int row = lines->RecNo(), count = lines->RecordCount();
  if (lines->IsEmpty() || (up ? row <= 1 : row >= count))
    return;
  // Only the member's key is carried over to the new row; setting it below runs the key
  // validation, which reads the code and name again.
  const QVariant key = lines->FieldByName(memberKeyField())->Value();
  lines->Delete();
  // The neighbour passed now stands at row - 1 (up) or row (down).
  const int target = up ? row - 1 : row + 1;
  bool placed;
  if (target > count - 1) {
    placed = InsertLine(true);
  } else {
    lines->First();
    for (int i = 1; i < target; ++i)
      lines->Next();
    placed = InsertLine(false);
  }
  if (!placed)
    return;
  lines->FieldByName(memberKeyField())->SetValue(key);
  lines->Post();
}

// ---- single lines ----

void TSetLinesCDSFrame::btn_DetInsertClick(TObject*) { InsertLine(false); }

bool TSetLinesCDSFrame::PickMember(QString& code, int& key) const {
  // Any account (detail), whatever its department.
  return spec_.Details ? SelectDet(0, -1, code, key) : SelectAcc(0, -1, code, key);
}

// Expects the current line to be in edit or insert state. If the key is refused or the post fails,
// the row is cancelled, so no half-filled line stays behind, and the error goes on to the caller.
void TSetLinesCDSFrame::postLineAccount(int key) {
  TClientDataSet* lines = LinesCDS();
  try {
    lines->FieldByName(memberKeyField())->SetAsInteger(key);
    lines->Post();
  } catch (...) {
    if (editing(lines))
      lines->Cancel();
    throw;
  }
}

void TSetLinesCDSFrame::AppendByPicker() {
  CheckEditRight();
  QString code;
  int key = 0;
  // The picker comes first: a cancelled choice then opens no row and renumbers no line.
  if (PickMember(code, key) && InsertLine(true))
    postLineAccount(key);
}

void TSetLinesCDSFrame::EditLineByPicker() {
  CheckEditRight();
  TClientDataSet* lines = LinesCDS();
  if (!lines || lines->IsEmpty())
    return;
  lines->CheckBrowseMode();
  // The picker starts from the code the line has now.
  QString code = lines->FieldByName(GetFieldName(5))->AsString();
  int key = 0;
  if (!PickMember(code, key))
    return;
  lines->Edit();
  postLineAccount(key);
}

int TSetLinesCDSFrame::MarkedCount() const { return dbg_Lines ? dbg_Lines->SelectedRows()->Count() : 0; }

// With no marked lines the current one is deleted without a question; marked lines are deleted
// together after one confirmation.
void TSetLinesCDSFrame::DeleteLines() {
  CheckEditRight();
  TClientDataSet* lines = LinesCDS();
  if (!lines || lines->IsEmpty() || DynCDS->ReadOnly)
    return;
  const int n = MarkedCount();
  if (n == 0) {
    lines->Delete();
    return;
  }
  if (ShowMessageDlg(FormatV(u(SSetDeleteMarked), n), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  lines->CheckBrowseMode();
  TBookmarkList* marks = dbg_Lines->SelectedRows();
  // The bookmarks are copied because Clear empties the list they are read from, and the marks have
  // to go before their rows do.
  std::vector<TBookmark> rows;
  for (int i = 0; i < marks->Count(); ++i)
    rows.push_back(marks->Items(i));
  marks->Clear();
  lines->DisableControls();
  Finally enable{[&] { lines->EnableControls(); }};
  for (const TBookmark& b : rows)
    if (lines->BookmarkValid(b)) {
      lines->GotoBookmark(b);
      lines->Delete();
    }
}

// ---- bulk additions ----

int TSetLinesCDSFrame::AppendLinesFromSQL(const QString& sql, const QVariantList& params, const char* readText,
                                          const QString& caption) {
  // Reads through the application's shared request dataset, which is closed again on every way
  // out, also when a row is refused or the user stops.
  TAccCltApp& a = RequireAccApp();
  TOrvaCDS* rows = a.ReqCDS();
  Finally close{[rows] { rows->Close(); }};
  // The query is handed over as a function so that it runs only after the right is checked and the
  // progress window is up.
  return AppendLinesFromRows(
      [&]() -> TDataSet* {
        a.OpenReqSQL(sql, params);
        return rows;
      },
      readText, caption);
}

// Appends one line per source row and returns how many were added. The joined values come with the
// rows, so the lines need no lookup of their own on the server.
int TSetLinesCDSFrame::AppendLinesFromRows(const std::function<TDataSet*()>& read, const char* readText,
                                           const QString& caption) {
  CheckEditRight();
  TClientDataSet* lines = LinesCDS();
  lines->CheckBrowseMode();
  TSetProgress progress(this, u(readText ? readText : spec_.MultiAddReading),
                        caption.isEmpty() ? commandCaption(mi_MultiAppend) : caption);
  TDataSet* rows = read();
  const int total = rows->RecordCount();
  progress.SetText(SetCountText(spec_.Appending, total));
  // Read before the first append, so that last is the highest number the set had. If it is 3072
  // and the step 1024, the new lines get 4096, 5120 and so on, after all existing lines and in the
  // order of the source.
  const QVector<int> numbers = orders();
  const int last = numbers.isEmpty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
  TBulk bulk(this, bulk_);
  lines->DisableControls();
  Finally enable{[&] { lines->EnableControls(); }};
  TField* order = nullptr;
  int n = 0;
  try {
    for (rows->First(); !rows->Eof(); rows->Next()) {
      lines->Append();
      if (!order)
        order = lines->FieldByName(orderField());
      ++n;
      order->SetAsInteger(last + SetLines::Step * n);
      CopyQueryRow(rows, lines);
      lines->Post();
      if (n % 5 == 1)
        progress.Step(total, n);
    }
  } catch (...) {
    // Stopped or refused: the lines appended before stay pending.
    if (editing(lines))
      lines->Cancel();
    throw;
  }
  return n;
}

int TSetLinesCDSFrame::AppendAnotherSet(int sourceKey) {
  const QString ref = QString::fromLatin1(spec_.RefPrefix);
  // The text starts at the column list, without a select, and keeps the column order CopyQueryRow
  // expects. For accounts it reads acc_Key, acc_Code and so on from _Accs, joined to _AccSetLines
  // on acc_Key = asl_AccKey, where asl_SetKey is the source set, ordered by asl_Order.
  const QString sql =
      QStringLiteral(
          "%1_Key, %1_Code, %1_Name, %1_OtherName, %1_Level from %2 inner join %3 on "
          "%1_Key = %4 where %5 = ? order by %6")
          .arg(ref, QString::fromLatin1(spec_.RefTable),
               QStringLiteral("_") + (spec_.Details ? QStringLiteral("DetSetLines") : QStringLiteral("AccSetLines")),
               QString::fromLatin1(spec_.LineRefKey), lineField("SetKey"), lineField("Order"));
  return AppendLinesFromSQL(sql, {sourceKey}, spec_.OtherSetReading, commandCaption(mi_AppendAnotherSet));
}

void TSetLinesCDSFrame::mi_AppendAnotherSetClick(TObject*) {
  CheckEditRight();
  int key = newSet_ ? 0 : SetKey();
  QString name;
  if (!ChooseOtherSet(key, name))
    return;
  // A new set has no key to compare.
  if (!newSet_ && key == SetKey())
    throw Exception(u(SSetChooseOther));
  AppendAnotherSet(key);
}

// ---- reordering ----

void TSetLinesCDSFrame::ReorderLines(TOrderKind kind) {
  // The order number closes each sort key to settle ties: two lines of the same name keep the
  // order they have now. By level and name the accounts are sorted on
  // acc_Level;acc_Name;asl_Order.
  const QString order = orderField();
  switch (kind) {
    case ByCode: return ReorderLines(GetFieldName(5) + QLatin1Char(';') + order);
    case ByName: return ReorderLines(GetFieldName(6) + QLatin1Char(';') + order);
    case ByLevelAndName:
      return ReorderLines(GetFieldName(4) + QLatin1Char(';') + GetFieldName(6) + QLatin1Char(';') + order);
    case Rebuild: return ReorderLines(QString());
  }
}

void TSetLinesCDSFrame::ReorderLines(const QString& fields) {
  CheckEditRight();
  TClientDataSet* lines = LinesCDS();
  lines->CheckBrowseMode();
  // No sort fields means a rebuild: the lines stay in their present order and only get evenly
  // spaced numbers again.
  const bool rebuild = fields.isEmpty();
  const QString index = rebuild ? orderField() : fields;
  const int count = lines->RecordCount();
  const int oldRecNo = lines->IsEmpty() ? 0 : lines->RecNo();
  // Puts the normal index and the cursor's position back on every way out, including a refused
  // question. It is the position that returns, not the line that stood there.
  struct Restore {
    TClientDataSet* ds;
    QString order;
    int recNo;
    ~Restore() {
      if (!ds->Active())
        return;
      ds->SetIndexFieldNames(order);
      if (recNo > 0 && recNo <= ds->RecordCount())
        ds->SetRecNo(recNo);
    }
  } restore{lines, orderField(), oldRecNo};
  // From here the lines stand in the wanted order, so walking them from the first gives each its
  // new place.
  lines->SetIndexFieldNames(index);
  if (!rebuild) {
    // If the numbers already rise in the new order, there is nothing to change. Meeting 1024,
    // 3072, 2048 ends the walk at the third line with rising false. An empty set stays rising and
    // gets the same message. A rebuild walks by number, so the test would tell nothing there.
    bool rising = true;
    int prev = 0;
    for (lines->First(); !lines->Eof() && rising; lines->Next()) {
      const int o = lines->FieldByName(orderField())->AsInteger();
      rising = lines->RecNo() == 1 || o > prev;
      prev = o;
    }
    if (rising) {
      ShowMessageDlg(u(SSetAlreadyOrdered), mtInformation, MsgBtn(mbOK));
      return;
    }
  }
  if (!confirmed(rebuild ? SSetConfirmRebuild : SSetConfirmOrder))
    return;
  if (count <= SetLines::MaxMoved) {
    // Every line first takes a negative number by its new place (below any
    // line not yet written, so the walk keeps its order), then, from the
    // last back, its place × 1024.
    std::vector<TBookmark> marks;
    for (lines->First(); !lines->Eof(); lines->Next())
      marks.push_back(lines->GetBookmark());
    std::unique_ptr<TSetProgress> progress;
    if (count > SetLines::ProgressCount)
      progress = std::make_unique<TSetProgress>(this, SetCountText(SSetRenumbering, count));
    TField* order = lines->FieldByName(orderField());
    TBulk bulk(this, bulk_);
    lines->DisableControls();
    Finally enable{[&] { lines->EnableControls(); }};
    underSavePoint(lines, [&] {
      for (int i = 0; i < count; ++i) {
        lines->GotoBookmark(marks[size_t(i)]);
        lines->Edit();
        // Three lines first get -3, -2 and -1, and then, from the last back, 3072, 2048 and 1024.
        // While some are still negative they sort before those already done, so no two lines share
        // a number on the way.
        order->SetAsInteger(i - count);
        lines->Post();
      }
      for (int i = count; i-- > 0;) {
        lines->GotoBookmark(marks[size_t(i)]);
        lines->Edit();
        order->SetAsInteger((i + 1) * SetLines::Step);
        lines->Post();
        if (progress && (count - i) % 5 == 1)
          progress->Step(count, count - i);
      }
    });
    return;
  }
  // Over 1000 lines the server renumbers the saved set.
  if ((DynCDS->ChangeCount() > 0 || DynCDS->Modified()) && !confirmed(SSetSaveBeforeOrder))
    return;
  // Tells ApplyUpdates that this save belongs to a reordering: it then does not count the inserted
  // lines, and a saved set is not reopened just for the reread, as that happens below.
  reread_ = true;
  // A false result with nothing pending is no obstacle; only changes that remain unsaved stop the
  // reordering.
  if (!ApplyUpdates() && DynCDS->ChangeCount() > 0)
    return;
  QString order = index;
  // An index separates its fields with semicolons, the server's order list with commas:
  // acc_Code;asl_Order becomes acc_Code,asl_Order.
  order.replace(QLatin1Char(';'), QLatin1Char(','));
  // Read after the save, since a new set has no key before it.
  const int key = SetKey();
  {
    TWaitForm* wait = ShowWaitForm(this, SetCountText(SSetRenumbering, count));
    Finally free{[&] { wait->Free(); }};
    SetTempCursor(crHourGlass);
    Finally cursor{[&] { RestoreCursor(); }};
    ReorderOnServer(order);
  }
  // The numbers were changed on the server only, so the set is read again to show them.
  OpenSet(key);
}

// ---- the check of repeated or nested codes ----

bool TSetLinesCDSFrame::CheckDependancy() {
  TClientDataSet* lines = LinesCDS();
  lines->CheckBrowseMode();
  // The codes are collected from a clone sorted by code, so the grid keeps its own order.
  TClientDataSet copy;
  copy.CloneCursor(lines, false, true);
  copy.SetIndexFieldNames(GetFieldName(5));
  QVector<QString> codes;
  for (copy.First(); !copy.Eof(); copy.Next())
    codes << copy.FieldByName(GetFieldName(5))->AsString();
  const auto pairs = SetLines::DependentCodes(codes);
  TSetProgress progress(this, commandCaption(mi_CheckDependancy), commandCaption(mi_CheckDependancy));
  const TBookmark at = lines->IsEmpty() ? TBookmark() : lines->GetBookmark();
  // Puts the cursor back where the user had it, since the dialog is given the lines themselves and
  // may move it. The bookmark is tested because the line may be gone by then.
  Finally back{[&] {
    if (lines->Active() && !lines->IsEmpty() && lines->BookmarkValid(at))
      lines->GotoBookmark(at);
  }};
  const int comparisons = std::max(0, int(codes.size()) - 1);
  // Pairs are taken in step with i, the index of the later code. This relies on their coming in
  // rising order of second: one out of order would hold up all that follow.
  auto next = pairs.cbegin();
  for (int i = 1; i <= comparisons; ++i) {
    if (i % 5 == 0)
      progress.Step(comparisons, i);
    for (; next != pairs.cend() && next->second == i; ++next)
      if (ShowRepeatedCodeDlg(lines, GetFieldName(5), GetText(1), codes[next->first], codes[next->second]) != mrYes)
        return false;
  }
  if (pairs.isEmpty())
    ShowMessageDlg(GetText(2), mtInformation, MsgBtn(mbOK));
  return pairs.isEmpty();
}

// ---- saving ----

void TSetLinesCDSFrame::beforeApply(TDOMDocument& req) {
  // The attribute is set or removed on each request to match reread_, so an earlier value cannot
  // linger.
  TDOMNode dd = req.selectSingleNode(QStringLiteral("//DD"));
  if (dd.isNull())
    return;
  if (reread_)
    dd.setAttribute(QStringLiteral("CWRAU"), 1);
  else
    dd.removeAttribute(QStringLiteral("CWRAU"));
}

void TSetLinesCDSFrame::postSetRow() {
  if (editing(DynCDS.get()))
    DynCDS->Post();
}

// Posts the row being edited in the lines and then the set's own row, so that both are part of the
// save. False means that the dataset is closed or that the base class did not complete the save.
bool TSetLinesCDSFrame::ApplyUpdates() {
  if (!DynCDS->Active())
    return false;
  TClientDataSet* lines = LinesCDS();
  if (lines)
    lines->CheckBrowseMode();
  postSetRow();
  const bool forReorder = reread_;
  if (!forReorder && lines) {
    // Inserted lines still pending: over 100 are read back from the server.
    int inserted = 0;
    TClientDataSet clone;
    clone.CloneCursor(lines, false, true);
    for (clone.First(); !clone.Eof(); clone.Next())
      if (clone.UpdateStatus() == TUpdateStatus::usInserted)
        ++inserted;
    // With a limit of 100, a hundred pending insertions are saved without a reread and a hundred
    // and one with it.
    reread_ = inserted > SetRereadInserts;
  }
  // The flag holds for one save only and is lowered on every way out from here, so a failed save
  // does not pass it on to the next.
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{reread_};
  const bool reread = reread_;
  // Reset first, because DynCDSReconcileError fills it during the call below; what it holds after
  // a failure is then the last line refused by this very save.
  gotoOrder_ = 0;
  if (!TMasterCDSFrame::ApplyUpdates()) {
    if (gotoOrder_ != 0)
      locateOrder(gotoOrder_);
    return false;
  }
  const int key = SetKey();
  // A new set is opened by the key it has now, which also ends its state as new. After a
  // reordering save the reopening is left to ReorderLines, which does it once the server has
  // renumbered.
  if (newSet_ || (reread && !forReorder))
    OpenSet(key);
  return true;
}

void TSetLinesCDSFrame::locateOrder(int order) {
  if (TClientDataSet* lines = LinesCDS())
    lines->Locate(orderField(), order);
}

void TSetLinesCDSFrame::DynCDSReconcileError(TClientDataSet* DataSet, EReconcileError& E, TUpdateKind UpdateKind,
                                             TReconcileAction& Action) {
  TMasterCDSFrame::DynCDSReconcileError(DataSet, E, UpdateKind, Action);
  // The refused line's number; a refused set row has none.
  const QVariant v = DataSet ? DataSet->ReconcileValue(orderField()) : QVariant();
  if (!v.isValid() || v.isNull())
    return;
  // A refused deletion comes back with the reconcile; the cursor goes to it
  // afterwards.
  gotoOrder_ = v.toInt();
  // For an insertion or a change the line is still there and can be shown at once.
  if (UpdateKind != TUpdateKind::ukDelete)
    locateOrder(gotoOrder_);
}

bool TSetLinesCDSFrame::CancelUpdates(bool noAsk) {
  if (!TMasterCDSFrame::CancelUpdates(noAsk))
    return false;
  // Cancelling also throws away the starting row of a new set, so that row has to be made again.
  if (newSet_)
    OpenNewSet();
  return true;
}

void TSetLinesCDSFrame::RefreshData(bool closeOnFail) {
  // A new set is not on the server yet, so there is nothing to read back.
  if (newSet_) {
    ShowMessageDlg(u(SSetNewRefresh), mtError, MsgBtn(mbOK));
    return;
  }
  TMasterCDSFrame::RefreshData(closeOnFail);
}

// ---- window, menus and keys ----

void TSetLinesCDSFrame::AfterConstruction() {
  TMasterCDSFrame::AfterConstruction();
  FloatAsDialog();
}

void TSetLinesCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // A menu item a screen leaves out is a null pointer and is passed over; the buttons, grid and
  // edits below are tested for the same reason.
  auto bind = [](TMenuItem* item, std::function<void()> run) {
    if (item)
      item->OnClick = [run](TObject*) { run(); };
  };
  bind(mi_InsertAtCursor, [this] { InsertLine(false); });
  bind(mi_Append, [this] { AppendByPicker(); });
  bind(mi_MultiAppend, [this] { MultiAppend(); });
  bind(mi_AppendAnotherSet, [this] { mi_AppendAnotherSetClick(nullptr); });
  bind(mi_OrderByCode, [this] { ReorderLines(ByCode); });
  bind(mi_OrderByName, [this] { ReorderLines(ByName); });
  bind(mi_OrderByLevelAndName, [this] { ReorderLines(ByLevelAndName); });
  bind(mi_CheckDependancy, [this] { CheckDependancy(); });
  bind(mi_Rebuild, [this] { ReorderLines(Rebuild); });
  if (btn_LineUp)
    btn_LineUp->OnClick = [this](TObject*) { MoveLine(true); };
  if (btn_LineDown)
    btn_LineDown->OnClick = [this](TObject*) { MoveLine(false); };
  if (btn_DetDelete)
    btn_DetDelete->OnClick = [this](TObject*) { DeleteLines(); };
  if (btn_DetEditByDlg)
    btn_DetEditByDlg->OnClick = [this](TObject*) { EditLineByPicker(); };
  if (dbg_Lines) {
    // Adds multiple selection to the options already set; DeleteLines depends on the rows marked
    // this way.
    dbg_Lines->SetOptions(dbg_Lines->Options() | (1u << dgMultiSelect));
    dbg_Lines->OnDblClick = [this](TObject*) { EditLineByPicker(); };
  }
  if (edt_Name)
    edt_Name->OnExit = [this](TObject*) {
      // A set row that still has the default name is not posted when the user merely leaves the
      // field.
      if (DynCDS->Active() && editing(DynCDS.get()) && DynCDS->Modified() &&
          DynCDS->FieldByName(GetFieldName(1))->AsString() != GetText(0))
        postSetRow();
    };
  if (edt_OtherName)
    edt_OtherName->OnExit = [this](TObject*) {
      if (DynCDS->Active() && editing(DynCDS.get()) && DynCDS->Modified())
        postSetRow();
    };
}

void TSetLinesCDSFrame::UpdateOnIdle() {
  TMasterCDSFrame::UpdateOnIdle();
  if (!btn_DetDelete)
    return;
  const int n = MarkedCount();
  btn_DetDelete->SetHint((n == 0 ? u(SSetDeleteLineHint) : FormatV(u(SSetDeleteMarkedHint), n)) +
                         QStringLiteral(" (Ctrl+Del)"));
}

void TSetLinesCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Compares Ctrl, Shift and Alt only and demands an exact match, with -1 for none of them:
  // only(ssCtrl) is false for Ctrl+Shift, and other bits of the shift state do not matter.
  const auto only = [shift](int state) {
    return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (state < 0 ? 0u : (1u << state));
  };
  TClientDataSet* lines = LinesCDS();
  // Commands that work on the current line are taken only while no row is being edited; otherwise
  // the key goes on to the base class.
  const bool browsing = lines && lines->State() == TDataSetState::dsBrowse;
  const bool gridEditing = dbg_Lines && dbg_Lines->EditorMode();
  bool done = true;
  if (key == AslcfVkInsert && only(-1) && browsing)
    InsertLine(false);
  else if (key == AslcfVkInsert && only(ssCtrl) && browsing)
    AppendByPicker();
  else if (key == AslcfVkInsert && only(ssAlt))
    MultiAppend();
  else if ((key == AslcfVkUp || key == AslcfVkDown) && only(ssCtrl) && browsing)
    MoveLine(key == AslcfVkUp);
  else if (key == VkI && only(ssCtrl))
    mi_AppendAnotherSetClick(nullptr);
  else if (key == AslcfVkReturn && (only(-1) || only(ssShift)) && browsing && !gridEditing)
    EditLineByPicker();
  else if (key == spec_.InfoKey && only(ssAlt)) {
    TField* ref = lines && !lines->IsEmpty() ? lines->FindField(memberKeyField()) : nullptr;
    const int k = ref && !ref->IsNull() ? ref->AsInteger() : 0;
    if (k > 0)
      ShowMemberInfo(k);
  } else if (key == VkF2 && only(-1))
    ApplyUpdates();
  else
    done = false;
  if (done) {
    // A zero key tells the caller that the keystroke has been used up.
    key = 0;
    return;
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

template <class Frame>
static void showEditor(bool newSet, int key) {
  auto* f = Create<Frame>(newSet);
  // Frees the frame also when opening the set throws before the window is shown.
  struct Free {
    Frame* f;
    ~Free() { f->Free(); }
  } free{f};
  if (newSet)
    f->OpenNewSet();
  else
    f->OpenSet(key);
  f->ShowModalFrame();
}

// The definition module AccSetDD_DM must exist by now, and DetSetDD_DM for the detail sets: the
// frame's constructor reads its definitions through that pointer without a test.
void EditAccSet(int key) { showEditor<TAccSetLinesCDSFrame>(false, key); }
void NewAccSet() { showEditor<TAccSetLinesCDSFrame>(true, 0); }
void EditDetSet(int key) { showEditor<TDetSetLinesCDSFrame>(false, key); }
void NewDetSet() { showEditor<TDetSetLinesCDSFrame>(true, 0); }

// ---- the two sides ----

TAccSetLinesCDSFrame::TAccSetLinesCDSFrame(bool newSet)
    : TSetLinesCDSFrame(kAccLines, AccSetDD_DM, AccSetDD_DM->dd_AccSet, AccSetDD_DM->dsd_AccSetLines, newSet),
      MultiAddParams(std::make_unique<TAccSetMultiAddParams>()) {}

TAccSetLinesCDSFrame::~TAccSetLinesCDSFrame() = default;

QStringList TAccSetLinesCDSFrame::DfmResources() const {
  return TSetLinesCDSFrame::DfmResources()
         << DfmResourceText(QStringLiteral(":/accountsforms/TSetLinesCDSFrame.dfm"))
         << DfmResourceText(QStringLiteral(":/accountsforms/TAccSetLinesCDSFrame.dfm"));
}

// The query built from the dialog must return key, code, name, other name and level in that order,
// as CopyQueryRow reads by position, and may hold no parameters, since none are passed. The
// parameter object belongs to the frame and is handed to the dialog each time.
void TAccSetLinesCDSFrame::MultiAppend() {
  CheckEditRight();
  if (ShowAccSetMultiAddDlg(*MultiAddParams))
    AppendLinesFromSQL(MultiAddParams->BuildSQL(), {}, spec_.MultiAddReading, commandCaption(mi_MultiAppend));
}

TDetSetLinesCDSFrame::TDetSetLinesCDSFrame(bool newSet)
    : TSetLinesCDSFrame(kDetLines, DetSetDD_DM, DetSetDD_DM->dd_DetSet, DetSetDD_DM->dsd_DetSetLines, newSet),
      MultiAddParams(std::make_unique<TDetSetMultiAddParams>()) {}

TDetSetLinesCDSFrame::~TDetSetLinesCDSFrame() = default;

QStringList TDetSetLinesCDSFrame::DfmResources() const {
  return TSetLinesCDSFrame::DfmResources()
         << DfmResourceText(QStringLiteral(":/accountsforms/TSetLinesCDSFrame.dfm"))
         << DfmResourceText(QStringLiteral(":/accountsforms/TDetSetLinesCDSFrame.dfm"));
}

// Works as on the account side, with the detail dialog and its own parameter object; the same
// column order applies.
void TDetSetLinesCDSFrame::MultiAppend() {
  CheckEditRight();
  if (ShowDetSetMultiAddDlg(*MultiAddParams))
    AppendLinesFromSQL(MultiAddParams->BuildSQL(), {}, spec_.MultiAddReading, commandCaption(mi_MultiAppend));
}
