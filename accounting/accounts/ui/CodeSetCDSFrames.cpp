/*
 * Lets a user keep lists of code-pattern sets, for account codes or detail codes, and edit the
 * ordered lines of one set. A TCodeSetSpec supplies the names, rights and texts that differ
 * between the two kinds, so the frames and entry points are written once. The list frame saves
 * each change at once and opens the editor as a second modal frame, refreshing itself afterwards.
 * The editor keeps its changes pending until ApplyUpdates. Its lines are indexed by an order
 * number with gaps, and the flags bulk_ and commandInsert_ with pendingOrder_ settle who numbers a
 * new line.
 */
#include "accounting/accounts/ui/CodeSetCDSFrames.h"

#include "accounting/accounts/GappedOrder.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/CodeSetDD_DM.h"
#include "accounting/accounts/ui/SetFrames_p.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/SimpleSelDlg.h"
#include "ui/framework/WaitForm.h"

#include <algorithm>

namespace {

enum : quint16 { CscfVkReturn = 13, CscfVkInsert = 45, CscfVkUp = 38, CscfVkDown = 40, CscfVkI = 73 };
// The flag enumerators are bit positions, not masks, hence the shift before the test.
bool has(TShiftState s, TShiftStateFlag f) { return s & (1u << f); }

// The initializers are positional, so kAcc and kDet must list their values in the same sequence as
// the struct declares them.
const TCodeSetSpec kAcc{false,
                        "acs",
                        "acsl",
                        267,
                        268,
                        193,
                        "مجموعه الگوي كد حساب جديد",
                        "فهرست مجموعههاي الگوي كد حساب",
                        "انتخاب يك مجموعه الگوي كد حساب",
                        "تاييد حذف مجموعه الگوي كد حساب تحت مكاننما.\rتوجه: مجموعه حذف شده قابل بازگشت نخواهد بود.",
                        "مرتب كردن سطرهاي مجموعه بر حسب الگوى كد حساب"};
const TCodeSetSpec kDet{true,
                        "dcs",
                        "dcsl",
                        269,
                        270,
                        194,
                        "مجموعه الگوي كد تفصيلي جديد",
                        "فهرست مجموعههاي الگوي كد تفصيلي",
                        "انتخاب يك مجموعه الگوي كد تفصيلي",
                        "تاييد حذف مجموعه الگوي كد تفصيلي تحت مكاننما.\rتوجه: مجموعه حذف شده قابل بازگشت نخواهد بود.",
                        "مرتب كردن سطرهاي مجموعه بر حسب الگوى كد تفصيلي"};

// Raises when the definitions module does not exist yet, which keeps a frame constructor from
// reading through a null pointer.
TDataDef* setDef(const TCodeSetSpec& s) {
  if (!CodeSetDD_DM)
    throw Exception(QStringLiteral("The code-set definitions are not made"));
  return s.Detail ? CodeSetDD_DM->dd_DetCodeSet : CodeSetDD_DM->dd_AccCodeSet;
}
TDataDef* listDef(const TCodeSetSpec& s) {
  // Called for its check alone; the result is dropped.
  setDef(s);
  return s.Detail ? CodeSetDD_DM->dd_SimpleDetCodeSet : CodeSetDD_DM->dd_SimpleAccCodeSet;
}
TDataSetDef* linesDef(const TCodeSetSpec& s) {
  setDef(s);
  return s.Detail ? CodeSetDD_DM->dsd_DetCodeSetLines : CodeSetDD_DM->dsd_AccCodeSetLines;
}

// The rows of a read-only query, the values bound as parameters.
std::vector<QVariantList> readRows(const QString& sql, const QVariantList& params) {
  std::vector<QVariantList> rows;
  // Both callers pass the text from the column list on, without the select keyword. Values are
  // copied out by column position, so a caller reads row.value(0) for the first column it named,
  // after the query's dataset is out of reach.
  ReadFreeQuery(sql, params, [&](TOrvaCDS& ds) {
    for (ds.First(); !ds.Eof(); ds.Next()) {
      QVariantList row;
      for (int i = 0; i < ds.Fields().Count(); ++i)
        row << ds.Fields()[i]->Value();
      rows.push_back(std::move(row));
    }
  });
  return rows;
}

bool cscfEditing(TDataSet* ds) {
  return ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert;
}

}  // namespace

// Joins prefix and stem: for the account kind "Name" gives acs_Name, for the detail kind dcs_Name.
QString TCodeSetSpec::SetField(const char* stem) const {
  return QString::fromLatin1(SetPrefix) + QLatin1Char('_') + QString::fromLatin1(stem);
}
// The same for the fields of a line: "Order" gives acsl_Order or dcsl_Order.
QString TCodeSetSpec::LineField(const char* stem) const {
  return QString::fromLatin1(LinePrefix) + QLatin1Char('_') + QString::fromLatin1(stem);
}
QString TCodeSetSpec::SetsTable() const { return QString::fromLatin1(Detail ? "_DetCodeSets" : "_AccCodeSets"); }
QString TCodeSetSpec::LinesTable() const {
  return QString::fromLatin1(Detail ? "_DetCodeSetLines" : "_AccCodeSetLines");
}

const TCodeSetSpec& AccCodeSetSpec() { return kAcc; }
const TCodeSetSpec& DetCodeSetSpec() { return kDet; }

// ---- the editor ----

VIVUR_DEFINE_CLASS(TCodeSetLinesCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TCodeSetLinesCDSFrame>& b) {
  using F = TCodeSetLinesCDSFrame;
  b.MemberField("edt_Name", &F::edt_Name);
  b.MemberField("edt_OName", &F::edt_OName);
  b.MemberField("dbg_Lines", &F::dbg_Lines);
  b.MemberField("btn_InsertMenu", &F::btn_InsertMenu);
  b.MemberField("btn_OrderMenu", &F::btn_OrderMenu);
  b.MemberField("btn_LineUp", &F::btn_LineUp);
  b.MemberField("btn_LineDown", &F::btn_LineDown);
  b.MemberField("mi_InsertAtCursor", &F::mi_InsertAtCursor);
  b.MemberField("mi_AppendAtEnd", &F::mi_AppendAtEnd);
  b.MemberField("mi_AppendOtherSet", &F::mi_AppendOtherSet);
  b.MemberField("mi_CopyPrevLine", &F::mi_CopyPrevLine);
  b.MemberField("mi_OrderByPattern", &F::mi_OrderByPattern);
  b.MemberField("mi_OrderByDesc", &F::mi_OrderByDesc);
  b.MemberField("mi_Rebuild", &F::mi_Rebuild);
})
VIVUR_DEFINE_CLASS(TAccCodeSetLinesCDSFrame, TCodeSetLinesCDSFrame, nullptr,
                   [](TClassBuilder<TAccCodeSetLinesCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetCodeSetLinesCDSFrame, TCodeSetLinesCDSFrame, nullptr,
                   [](TClassBuilder<TDetCodeSetLinesCDSFrame>&) {})

TCodeSetLinesCDSFrame::TCodeSetLinesCDSFrame(TComponent* owner, const TCodeSetSpec& spec, bool newSet)
    : TMasterCDSFrame(owner, setDef(spec), RequireAccApp().DCOMConn(), RequireAccApp().SingleZfdCDS(),
                      SetEditorFormDef(spec.FormKind), nullptr, nullptr, 0, 1, 1, 1, linesDef(spec), true, false),
      NewSetMode(newSet),
      spec_(spec) {
  initAccountsFormResources();
  // Edits stay in the client until ApplyUpdates, so a set and its lines are saved or cancelled
  // together.
  DynCDS->AutoApply = false;
  DynCDS->OrvaBeforeApplyUpdates = [this](TOrvaCDS*, TDOMDocument& req) { beforeApply(req); };
  // The lines, a nested dataset, are made anew by each open.
  DynCDS->AfterOpen = [this](TDataSet*) {
    TOrvaCDS* lines = LinesCDS();
    if (!lines)
      return;
    // This index is what makes the record number stand for the position in the set: MoveLine takes
    // RecNo ± 1 as the neighbour, and the result of numbers() lines up with the record numbers.
    lines->SetIndexFieldNames(spec_.LineField("Order"));
    // These two handlers work as a pair: the first chooses a number into pendingOrder_, the second
    // writes it into the line when it is posted.
    lines->BeforeInsert = [this](TDataSet* ds) { linesBeforeInsert(ds); };
    lines->BeforePost = [this](TDataSet* ds) { linesBeforePost(ds); };
  };
}

TAccCodeSetLinesCDSFrame::TAccCodeSetLinesCDSFrame(TComponent* owner, bool newSet)
    : TCodeSetLinesCDSFrame(owner, kAcc, newSet) {}
TDetCodeSetLinesCDSFrame::TDetCodeSetLinesCDSFrame(TComponent* owner, bool newSet)
    : TCodeSetLinesCDSFrame(owner, kDet, newSet) {}

QStringList TCodeSetLinesCDSFrame::DfmResources() const {
  return TMasterCDSFrame::DfmResources() << DfmResourceText(
             spec_.Detail ? QStringLiteral(":/accountsforms/TDetCodeSetLinesCDSFrame.dfm")
                          : QStringLiteral(":/accountsforms/TAccCodeSetLinesCDSFrame.dfm"));
}

void TCodeSetLinesCDSFrame::AfterConstruction() {
  TMasterCDSFrame::AfterConstruction();
  SetCaption(u(spec_.Detail ? "مجموعه الگوي كد تفصيلي" : "مجموعه الگوي كد حساب"));
}

void TCodeSetLinesCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  // In the form designer no handlers are wired and no right is asked for.
  if (DesignInstance)
    return;
  // Without the facility both datasets are read-only.
  DynCDS->ReadOnly = !RequireAccApp().HasRight(spec_.DefineRight);
  DynCDS->OnPendingAnounceMsg = [](TOrvaCDS*, QString& m) { m = u(SCodeSetModified); };
  // An item that is null is passed over.
  auto bind = [](TMenuItem* item, std::function<void()> run) {
    if (item)
      item->OnClick = [run](TObject*) { run(); };
  };
  bind(mi_InsertAtCursor, [this] { InsertLine(); });
  bind(mi_AppendAtEnd, [this] { AppendLine(); });
  bind(mi_AppendOtherSet, [this] { AppendOtherSet(); });
  bind(mi_CopyPrevLine, [this] { CopyPrevLine(); });
  bind(mi_OrderByPattern, [this] { ReorderLines(ByPattern); });
  bind(mi_OrderByDesc, [this] { ReorderLines(ByDesc); });
  bind(mi_Rebuild, [this] { ReorderLines(Rebuild); });
  if (mi_OrderByPattern)
    mi_OrderByPattern->SetCaption(u(spec_.ByPatternCaption));
  if (btn_LineUp)
    btn_LineUp->OnClick = [this](TObject*) { MoveLine(true); };
  if (btn_LineDown)
    btn_LineDown->OnClick = [this](TObject*) { MoveLine(false); };
  if (edt_Name)
    edt_Name->OnExit = [this](TObject*) {
      // A new set still carrying the placeholder name is not posted by merely leaving the field.
      // Its row stays in insert state until the name is changed or ApplyUpdates posts it.
      if (DynCDS->Active() && DynCDS->State() != TDataSetState::dsBrowse &&
          DynCDS->FieldByName(spec_.SetField("Name"))->AsString() != u(spec_.NewName))
        postMaster();
    };
  if (edt_OName)
    edt_OName->OnExit = [this](TObject*) {
      // Posts after a real change only; OpenNewSet clears the modified mark, so tabbing through a
      // fresh set does not post it.
      if (DynCDS->Active() && DynCDS->State() != TDataSetState::dsBrowse && DynCDS->Modified())
        postMaster();
    };
}

// Does nothing in browse state, so it can be called without testing the state first.
void TCodeSetLinesCDSFrame::postMaster() {
  if (cscfEditing(DynCDS.get()))
    DynCDS->Post();
}

// Returns 0 when there is no key field or its value is null, as for a set that has no key yet.
int TCodeSetLinesCDSFrame::SetKey() {
  TField* key = DynCDS->FindField(spec_.SetField("Key"));
  return key && !key->IsNull() ? key->AsInteger() : 0;
}

void TCodeSetLinesCDSFrame::OpenSet(int key) {
  NewSetMode = false;
  DynCDS->Close();
  DynCDS->SetWhereStr(QStringLiteral("%1 = %2").arg(spec_.SetField("Key")).arg(key));
  OpenData();
}

// The condition on key -1 serves to open the dataset without an existing set, and the new row is
// then appended. NewSetMode stays on until ApplyUpdates succeeds or OpenSet is called.
void TCodeSetLinesCDSFrame::OpenNewSet() {
  NewSetMode = true;
  DynCDS->Close();
  DynCDS->SetWhereStr(QStringLiteral("%1 = -1").arg(spec_.SetField("Key")));
  OpenData();
  DynCDS->Append();
  DynCDS->FieldByName(spec_.SetField("Name"))->SetAsString(u(spec_.NewName));
  // The placeholder name is not the user's change, so it must not count as one.
  DynCDS->ClearModified();
}

// Collects the order numbers in index order: element k belongs to record k + 1. An empty set gives
// an empty vector. The scan moves the cursor and puts it back, so the commands that use it leave
// edit state first with CheckBrowseMode.
std::vector<int> TCodeSetLinesCDSFrame::numbers() {
  std::vector<int> out;
  TOrvaCDS* lines = LinesCDS();
  TField* order = lines->FieldByName(spec_.LineField("Order"));
  const TBookmark at = lines->GetBookmark();
  lines->DisableControls();
  for (lines->First(); !lines->Eof(); lines->Next())
    out.push_back(order->AsInteger());
  if (lines->BookmarkValid(at))
    lines->GotoBookmark(at);
  lines->EnableControls();
  return out;
}

// r is the count of lines before the insert position and so also the record number of the line
// just above it. With the cursor on record 4, r is 3 and the texts of record 3 are kept for
// CopyPrevLine. At the top, or in an empty set, hasPrev_ stays false.
void TCodeSetLinesCDSFrame::rememberPrevLine(int r) {
  hasPrev_ = false;
  TOrvaCDS* lines = LinesCDS();
  if (r <= 0 || lines->IsEmpty())
    return;
  const TBookmark at = lines->GetBookmark();
  lines->SetRecNo(std::min(r, lines->RecordCount()));
  prevPattern_ = lines->FieldByName(spec_.LineField("SrchStr"))->AsString();
  prevDesc_ = lines->FieldByName(spec_.LineField("Desc"))->AsString();
  prevODesc_ = lines->FieldByName(spec_.LineField("ODesc"))->AsString();
  hasPrev_ = true;
  if (lines->BookmarkValid(at))
    lines->GotoBookmark(at);
}

// Finds a number for a line between records r and r + 1 and leaves it in pendingOrder_ for
// linesBeforePost. Where the gap is used up, neighbouring lines are renumbered first. Returns
// false, with a message and nothing changed, when no number can be found.
bool TCodeSetLinesCDSFrame::placeBefore(int r) {
  TOrvaCDS* lines = LinesCDS();
  const std::vector<int> nums = numbers();
  const TGapPlace place = GapPlaceBefore(nums, r);
  if (!place.Ok) {
    ShowMessageDlg(u(SCodeSetNoRoom), mtError, MsgBtn(mbOK));
    return false;
  }
  if (!place.Moves.empty()) {
    // The lines passed all go to p + 1 first, then take their numbers from
    // the last back, so that the index keeps them together in their order.
    TField* order = lines->FieldByName(spec_.LineField("Order"));
    // Each move holds a zero-based line index and its new number. All bookmarks are taken before
    // the first change, because every post can shift a line under the index and make record
    // numbers stale.
    std::vector<TBookmark> marks;
    for (const auto& m : place.Moves)
      marks.push_back(lines->BookmarkAt(m.first + 1));
    const TBookmark target = lines->BookmarkAt(r + 1);
    std::unique_ptr<TSetProgress> progress;
    if (place.Moves.size() >= 100)
      progress = std::make_unique<TSetProgress>(this, SetCountText(SCodeSetRenumbering, int(place.Moves.size())));
    // The number of the line above the gap, or 0 at the top. Say p is 10 and two lines are to
    // become 20 and 30: both first become 11, then the second gets 30, then the first gets 20.
    const int p = r > 0 ? nums[size_t(r - 1)] : 0;
    // Keeps linesBeforeInsert and linesBeforePost out of the way while numbers are written
    // directly. It must be cleared on the error path too, or later inserts would get no number.
    bulk_ = true;
    try {
      for (const TBookmark& b : marks) {
        lines->GotoBookmark(b);
        lines->Edit();
        order->SetAsInteger(p + 1);
        lines->Post();
      }
      for (size_t i = place.Moves.size(); i-- > 0;) {
        lines->GotoBookmark(marks[i]);
        lines->Edit();
        order->SetAsInteger(place.Moves[i].second);
        lines->Post();
      }
    } catch (...) {
      bulk_ = false;
      throw;
    }
    bulk_ = false;
    // InsertLine inserts at the cursor, so the cursor has to be back on the line that will follow
    // the new one.
    lines->GotoBookmark(target);
  }
  pendingOrder_ = place.Number;
  return true;
}

// Inserts above the current line. With the cursor on record 3, r is 2 and the new line goes
// between records 2 and 3. The previous line is remembered before the cursor moves on to the new
// record.
void TCodeSetLinesCDSFrame::InsertLine() {
  TOrvaCDS* lines = LinesCDS();
  lines->CheckBrowseMode();
  const int r = lines->IsEmpty() ? 0 : lines->RecNo() - 1;
  rememberPrevLine(r);
  if (!placeBefore(r))
    return;
  // Tells linesBeforeInsert that pendingOrder_ is already chosen; otherwise it would replace it
  // with a number after the last line. Reset on failure as well, so that an insert by the grid is
  // numbered again.
  commandInsert_ = true;
  try {
    // In an empty set r and the record count are both 0, and the line is appended.
    if (r >= lines->RecordCount())
      lines->Append();
    else
      lines->Insert();
  } catch (...) {
    commandInsert_ = false;
    throw;
  }
  commandInsert_ = false;
}

void TCodeSetLinesCDSFrame::AppendLine() {
  TOrvaCDS* lines = LinesCDS();
  lines->CheckBrowseMode();
  const std::vector<int> nums = numbers();
  // Under the order index the last element is the largest number; an empty set counts from 0.
  pendingOrder_ = GapNumberAfter(nums.empty() ? 0 : nums.back());
  commandInsert_ = true;
  try {
    lines->Append();
  } catch (...) {
    commandInsert_ = false;
    throw;
  }
  commandInsert_ = false;
}

// Inserts a line and fills it with the texts of the line above. The new line is left in insert
// state, so the user can still change or cancel it.
void TCodeSetLinesCDSFrame::CopyPrevLine() {
  TOrvaCDS* lines = LinesCDS();
  if (lines->State() != TDataSetState::dsBrowse)
    return;
  InsertLine();
  // InsertLine may have been refused for lack of room, or there may be no line above; in the
  // latter case the new line simply stays empty.
  if (!cscfEditing(lines) || !hasPrev_)
    return;
  lines->FieldByName(spec_.LineField("SrchStr"))->SetAsString(prevPattern_);
  lines->FieldByName(spec_.LineField("Desc"))->SetAsString(prevDesc_);
  TField* odesc = lines->FieldByName(spec_.LineField("ODesc"));
  // An empty second description is stored as null, not as an empty string.
  if (prevODesc_.isEmpty())
    odesc->Clear();
  else
    odesc->SetAsString(prevODesc_);
}

void TCodeSetLinesCDSFrame::linesBeforeInsert(TDataSet*) {
  // Bulk operations write their own numbers, and the insert commands have already set
  // pendingOrder_.
  if (bulk_ || commandInsert_)
    return;
  // An insert by the grid itself goes after the largest number.
  const std::vector<int> nums = numbers();
  pendingOrder_ = GapNumberAfter(nums.empty() ? 0 : *std::max_element(nums.begin(), nums.end()));
}

void TCodeSetLinesCDSFrame::linesBeforePost(TDataSet* ds) {
  TField* order = ds->FieldByName(spec_.LineField("Order"));
  // Zero counts as not numbered, like null. A number the line already holds is kept, and posts of
  // existing lines do not touch it.
  if (!bulk_ && ds->State() == TDataSetState::dsInsert && (order->IsNull() || order->AsInteger() == 0))
    order->SetAsInteger(pendingOrder_);
  // A pending number serves one post and is then spent.
  if (!bulk_)
    pendingOrder_ = 0;
}

void TCodeSetLinesCDSFrame::AppendOtherSet() {
  int key = 0;
  QString name;
  // key and name are filled only when the user confirms a choice.
  if (!ChooseCodeSet(spec_, key, name))
    return;
  // A new code set has no key to compare.
  if (!NewSetMode && key == SetKey()) {
    ShowMessageDlg(u(SCodeSetDiffSet), mtError, MsgBtn(mbOK));
    return;
  }
  AppendLinesOf(key);
}

// Copies the lines of a stored set behind the present ones. The source is read from the database
// table, so changes still pending in an editor are not included. The copies are ordinary inserted
// lines, pending until ApplyUpdates.
void TCodeSetLinesCDSFrame::AppendLinesOf(int key) {
  TOrvaCDS* lines = LinesCDS();
  lines->CheckBrowseMode();
  std::vector<QVariantList> rows;
  {
    // The block ends the reading message before the append progress is made.
    TSetProgress reading(this, u(SCodeSetReadSource));
    rows = readRows(QStringLiteral("%1, %2, %3 from %4 where %5 = ? order by %6")
                        .arg(spec_.LineField("SrchStr"), spec_.LineField("Desc"), spec_.LineField("ODesc"),
                             spec_.LinesTable(), spec_.LineField("SetKey"), spec_.LineField("Order")),
                    {key});
  }
  if (rows.empty())
    return;
  const std::vector<int> nums = numbers();
  const int last = nums.empty() ? 0 : *std::max_element(nums.begin(), nums.end());
  TField* order = lines->FieldByName(spec_.LineField("Order"));
  TField* pattern = lines->FieldByName(spec_.LineField("SrchStr"));
  TField* desc = lines->FieldByName(spec_.LineField("Desc"));
  TField* odesc = lines->FieldByName(spec_.LineField("ODesc"));
  const int total = int(rows.size());
  TSetProgress progress(this, SetCountText(SCodeSetAppending, total));
  // The numbers are set in the loop, so the handlers must not choose any.
  bulk_ = true;
  lines->DisableControls();
  auto done = [&] {
    bulk_ = false;
    lines->EnableControls();
  };
  try {
    for (int i = 1; i <= total; ++i) {
      const QVariantList& row = rows[size_t(i - 1)];
      lines->Append();
      // With 40 as the largest number, the first copied line gets 40 + GapOrderStep and the second
      // 40 + 2 * GapOrderStep. The source's sequence is kept and the gaps are even again.
      order->SetAsInteger(last + GapOrderStep * i);
      // Copied as variants, so a null in the source stays null.
      pattern->SetValue(row.value(0));
      desc->SetValue(row.value(1));
      odesc->SetValue(row.value(2));
      lines->Post();
      if (i % 5 == 1)
        progress.Step(total, i);
    }
  } catch (...) {
    // Drops the half-filled line while bulk_ is still on; lines posted before the failure remain
    // pending.
    if (cscfEditing(lines))
      lines->Cancel();
    done();
    throw;
  }
  done();
}

// Gives the lines new numbers in steps of GapOrderStep, following the pattern, the description or,
// for Rebuild, the order they already have. The sorting is left to the dataset: the index is
// switched to the wanted fields and the lines are walked in that sequence.
void TCodeSetLinesCDSFrame::ReorderLines(int kind) {
  TOrvaCDS* lines = LinesCDS();
  lines->CheckBrowseMode();
  if (lines->IsEmpty())
    return;
  const QString order = spec_.LineField("Order");
  // The order number as second key keeps lines with equal patterns or descriptions in their
  // present sequence.
  const QString fields = kind == ByPattern ? spec_.LineField("SrchStr") + QLatin1Char(';') + order
                         : kind == ByDesc  ? spec_.LineField("Desc") + QLatin1Char(';') + order
                                           : order;
  const int oldRecNo = lines->RecNo();
  const QString oldIndex = lines->IndexFieldNames();
  lines->DisableControls();
  // Its destructor puts back index, cursor and controls on each way out: already ordered, refused
  // by the user, failed or finished. The cursor returns to the same position, which may now hold
  // another line.
  struct Restore {
    TOrvaCDS* l;
    QString index;
    int recNo;
    ~Restore() {
      l->SetIndexFieldNames(index);
      if (recNo > 0 && recNo <= l->RecordCount())
        l->SetRecNo(recNo);
      l->EnableControls();
    }
  } restore{lines, oldIndex, oldRecNo};
  lines->SetIndexFieldNames(fields);
  TField* number = lines->FieldByName(order);
  // If the numbers rise strictly along the chosen index, the lines already stand in that sequence.
  // Numbers 10, 30, 20 fail at the third line, since 20 <= 30. Rebuild skips the test, because it
  // walks the order index itself and is wanted for its even spacing.
  if (kind != Rebuild) {
    bool rising = true;
    int prev = 0;
    bool first = true;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      // The first line has nothing to be compared with, so even a zero or negative number passes
      // there.
      if (!first && number->AsInteger() <= prev)
        rising = false;
      prev = number->AsInteger();
      first = false;
    }
    if (rising) {
      ShowMessageDlg(u(SCodeSetAlreadyOrdered), mtInformation, MsgBtn(mbOK));
      return;
    }
  }
  if (ShowMessageDlg(u(kind == Rebuild ? SCodeSetConfirmRebuild : SCodeSetConfirmReorder), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // Marks of the lines in the chosen order: the numbers change under the
  // index, the marks do not.
  std::vector<TBookmark> marks;
  for (lines->First(); !lines->Eof(); lines->Next())
    marks.push_back(lines->GetBookmark());
  const int count = int(marks.size());
  std::unique_ptr<TSetProgress> progress;
  if (count > 100)
    progress = std::make_unique<TSetProgress>(this, SetCountText(SCodeSetRenumbering, count));
  bulk_ = true;
  try {
    for (int i = 0; i < count; ++i) {
      lines->GotoBookmark(marks[size_t(i)]);
      lines->Edit();
      // Equals i - count: three lines get -3, -2, -1. This moves every line out of the positive
      // range, in the chosen sequence, so the final numbers do not meet old positive ones.
      number->SetAsInteger(i + 1 - count - 1);
      lines->Post();
    }
    // Working from the last line back, three lines get 3, 2 and 1 times GapOrderStep. The lines
    // still waiting are negative and sort before those already done.
    for (int i = count; i-- > 0;) {
      lines->GotoBookmark(marks[size_t(i)]);
      lines->Edit();
      number->SetAsInteger((i + 1) * GapOrderStep);
      lines->Post();
      // count - i is the number of lines finished: of 200 lines, i = 195 reports 5. Only this
      // second pass reports.
      if (progress && i % 5 == 0)
        progress->Step(count, count - i);
    }
  } catch (...) {
    bulk_ = false;
    throw;
  }
  bulk_ = false;
}

// Swaps the order numbers of the current line and its neighbour; the index then shows them
// swapped. At the first line going up, or the last going down, nothing happens.
void TCodeSetLinesCDSFrame::MoveLine(bool up) {
  TOrvaCDS* lines = LinesCDS();
  lines->CheckBrowseMode();
  if (lines->IsEmpty())
    return;
  const int recNo = lines->RecNo();
  const int other = up ? recNo - 1 : recNo + 1;
  if (other < 1 || other > lines->RecordCount())
    return;
  TField* number = lines->FieldByName(spec_.LineField("Order"));
  // Bookmarks rather than record numbers, since each post below can change the positions.
  const TBookmark self = lines->GetBookmark(), neighbour = lines->BookmarkAt(other);
  const int n = number->AsInteger();
  lines->GotoBookmark(neighbour);
  const int m = number->AsInteger();
  // Taken before the first of the three posts, so that a failure undoes them all and never leaves
  // the parked negative number behind.
  const int64_t savePoint = lines->SavePoint();
  bulk_ = true;
  try {
    // Moving a line with 20 below one with 30: the line is parked at -20, the neighbour takes 20,
    // then the line takes 30. Parking keeps the two from holding the same number in between.
    lines->GotoBookmark(self);
    lines->Edit();
    number->SetAsInteger(-n);
    lines->Post();
    lines->GotoBookmark(neighbour);
    lines->Edit();
    number->SetAsInteger(n);
    lines->Post();
    lines->GotoBookmark(self);
    lines->Edit();
    number->SetAsInteger(m);
    lines->Post();
  } catch (...) {
    bulk_ = false;
    // The unfinished edit is cancelled before the dataset goes back to the save point.
    if (cscfEditing(lines))
      lines->Cancel();
    lines->SetSavePoint(savePoint);
    throw;
  }
  bulk_ = false;
  lines->GotoBookmark(self);
}

// Carries the decision in reread_ from ApplyUpdates into the request. The attribute is removed,
// not just left unset, when no reread is wanted. A request without a DD element is left alone.
void TCodeSetLinesCDSFrame::beforeApply(TDOMDocument& req) {
  TDOMNode dd = req.selectSingleNode(QStringLiteral("//DD"));
  if (dd.isNull())
    return;
  if (reread_)
    dd.setAttribute(QStringLiteral("CWRAU"), 1);
  else
    dd.removeAttribute(QStringLiteral("CWRAU"));
}

// Posts the line being edited and then the set row before saving, so that what is on the screen is
// included. Returns false when the dataset is closed or the save is refused.
bool TCodeSetLinesCDSFrame::ApplyUpdates() {
  if (!DynCDS->Active())
    return false;
  TOrvaCDS* lines = LinesCDS();
  if (lines && cscfEditing(lines))
    lines->Post();
  postMaster();
  // Inserted lines still pending: over 100 are read back from the server.
  int inserted = 0;
  if (lines) {
    const TBookmark at = lines->IsEmpty() ? TBookmark() : lines->GetBookmark();
    lines->DisableControls();
    // Must run before the base call, while the lines still have their inserted status. 100 new
    // lines are not reread, 101 are.
    for (lines->First(); !lines->Eof(); lines->Next())
      if (lines->UpdateStatus() == TUpdateStatus::usInserted)
        ++inserted;
    if (!lines->IsEmpty() && lines->BookmarkValid(at))
      lines->GotoBookmark(at);
    lines->EnableControls();
  }
  reread_ = inserted > 100;
  // Cleared so that a refusal from an earlier attempt does not move the cursor;
  // DynCDSReconcileError sets it during the base call.
  gotoOrder_ = 0;
  const bool ok = TMasterCDSFrame::ApplyUpdates();
  if (!ok) {
    if (gotoOrder_ != 0)
      locateOrder(gotoOrder_);
    return false;
  }
  // The saved set now has a key, so the condition on -1 is replaced by one on that key. This has
  // to come before the reread below, which would otherwise ask for key -1.
  if (NewSetMode) {
    const int key = SetKey();
    DynCDS->SetWhereStr(QStringLiteral("%1 = %2").arg(spec_.SetField("Key")).arg(key));
    NewSetMode = false;
  }
  if (reread_)
    TMasterCDSFrame::RefreshData(true);
  return true;
}

bool TCodeSetLinesCDSFrame::CancelUpdates(bool noAsk) {
  if (!TMasterCDSFrame::CancelUpdates(noAsk))
    return false;
  // Cancelling also takes away the appended set row, so a fresh one with the placeholder name is
  // made.
  if (NewSetMode)
    OpenNewSet();
  return true;
}

void TCodeSetLinesCDSFrame::RefreshData(bool closeOnFail) {
  // An unsaved set has nothing on the server to read back, and its condition still asks for key
  // -1.
  if (NewSetMode) {
    ShowMessageDlg(u(SCodeSetNewRefresh), mtError, MsgBtn(mbOK));
    return;
  }
  TMasterCDSFrame::RefreshData(closeOnFail);
}

void TCodeSetLinesCDSFrame::locateOrder(int order) {
  if (TOrvaCDS* lines = LinesCDS())
    lines->Locate(spec_.LineField("Order"), order);
}

void TCodeSetLinesCDSFrame::DynCDSReconcileError(TClientDataSet* DataSet, EReconcileError& E, TUpdateKind UpdateKind,
                                                 TReconcileAction& Action) {
  // With several refused lines each call overwrites gotoOrder_, so the last one decides where
  // ApplyUpdates puts the cursor after the failure.
  TMasterCDSFrame::DynCDSReconcileError(DataSet, E, UpdateKind, Action);
  // The refused line's number; a refused set row has none.
  const QVariant v = DataSet ? DataSet->ReconcileValue(spec_.LineField("Order")) : QVariant();
  if (!v.isValid() || v.isNull())
    return;
  // A refused deletion comes back with the reconcile; the cursor goes to
  // it afterwards.
  gotoOrder_ = v.toInt();
  if (UpdateKind != TUpdateKind::ukDelete)
    locateOrder(gotoOrder_);
}

void TCodeSetLinesCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (LinesCDS() && LinesCDS()->Active()) {
    const bool ctrl = has(shift, ssCtrl), alt = has(shift, ssAlt);
    // Runs the command and sets the key to 0 to mark it as used; the base handler is then not
    // called. Keys not matched here, or pressed while the lines are closed, go on to the base.
    auto run = [&](auto f) {
      f();
      key = 0;
    };
    if (key == CscfVkInsert && !ctrl && !alt)
      return run([this] { InsertLine(); });
    if (key == CscfVkInsert && ctrl)
      return run([this] { AppendLine(); });
    if (key == CscfVkReturn && alt)
      return run([this] { CopyPrevLine(); });
    if (key == CscfVkI && ctrl)
      return run([this] { AppendOtherSet(); });
    if ((key == CscfVkUp || key == CscfVkDown) && ctrl)
      return run([this, up = key == CscfVkUp] { MoveLine(up); });
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

// ---- the list ----

VIVUR_DEFINE_CLASS(TCodeSetListCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TCodeSetListCDSFrame>& b) {
  using F = TCodeSetListCDSFrame;
  b.MemberField("dbg_SetList", &F::dbg_SetList);
  b.MemberField("btn_Select", &F::btn_Select);
  b.MemberField("btn_Up", &F::btn_Up);
  b.MemberField("btn_Down", &F::btn_Down);
})
VIVUR_DEFINE_CLASS(TAccCodeSetListCDSFrame, TCodeSetListCDSFrame, nullptr,
                   [](TClassBuilder<TAccCodeSetListCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetCodeSetListCDSFrame, TCodeSetListCDSFrame, nullptr,
                   [](TClassBuilder<TDetCodeSetListCDSFrame>&) {})

TCodeSetListCDSFrame::TCodeSetListCDSFrame(TComponent* owner, const TCodeSetSpec& spec, bool selectMode)
    : TMasterCDSFrame(owner, listDef(spec), RequireAccApp().DCOMConn(), RequireAccApp().SingleZfdCDS(), 0, nullptr,
                      nullptr, 0, -1, -1, -1, nullptr, true, false),
      SelectMode(selectMode),
      spec_(spec) {
  initAccountsFormResources();
  // The list is shown in the order that MoveSet changes.
  DynCDS->SetOrderByStr(spec.SetField("Order"));
  // Each change is saved at once.
  DynCDS->AutoApply = true;
}

TAccCodeSetListCDSFrame::TAccCodeSetListCDSFrame(TComponent* owner, bool selectMode)
    : TCodeSetListCDSFrame(owner, kAcc, selectMode) {}
TDetCodeSetListCDSFrame::TDetCodeSetListCDSFrame(TComponent* owner, bool selectMode)
    : TCodeSetListCDSFrame(owner, kDet, selectMode) {}

QStringList TCodeSetListCDSFrame::DfmResources() const {
  return TMasterCDSFrame::DfmResources() << DfmResourceText(
             spec_.Detail ? QStringLiteral(":/accountsforms/TDetCodeSetListCDSFrame.dfm")
                          : QStringLiteral(":/accountsforms/TAccCodeSetListCDSFrame.dfm"));
}

void TCodeSetListCDSFrame::AfterConstruction() {
  TMasterCDSFrame::AfterConstruction();
  SetCaption(u(spec_.ListCaption));
}

void TCodeSetListCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  // Before the base builds the grid's menu from the visible buttons.
  if (btn_Select && !DesignInstance)
    btn_Select->SetVisible(SelectMode);
  TMasterCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  EscCloses = true;
  if (btn_Select) {
    btn_Select->OnClick = [this](TObject* s) { btn_SelectClick(s); };
  }
  if (btn_EditByDlg)
    btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  if (btn_Up)
    btn_Up->OnClick = [this](TObject*) { MoveSet(true); };
  if (btn_Down)
    btn_Down->OnClick = [this](TObject*) { MoveSet(false); };
  if (dbg_SetList)
    dbg_SetList->OnDblClick = [this](TObject* s) { dbg_SetListDblClick(s); };
}

// Returns 0 for a closed or empty list; callers take any value not above 0 as no set.
int TCodeSetListCDSFrame::CurrentKey() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  return DynCDS->GetFieldInt(spec_.SetField("Key"));
}

void TCodeSetListCDSFrame::btn_SelectClick(TObject*) {
  // An empty list cannot be confirmed, so the dialog stays open.
  if (DynCDS->Active() && !DynCDS->IsEmpty())
    SetModalResult(mrOk);
}

void TCodeSetListCDSFrame::btn_EditByDlgClick(TObject*) {
  const int key = CurrentKey();
  if (key <= 0)
    return;
  EditCodeSet(spec_, key);
  // The editor works on its own data, so the list is read again. The cursor is then found by key,
  // as the refresh does not promise the same row.
  RefreshData(true);
  DynCDS->Locate(spec_.SetField("Key"), key);
}

void TCodeSetListCDSFrame::btn_InsertClick(TObject*) {
  NewCodeSet(spec_);
  RefreshData(true);
  // Goes to the last row, whether or not the new set was saved.
  DynCDS->Last();
}

void TCodeSetListCDSFrame::dbg_SetListDblClick(TObject* s) {
  // In select mode a double click chooses the set; with the button hidden or disabled it opens the
  // editor.
  if (btn_Select && btn_Select->Visible() && btn_Select->Enabled())
    btn_SelectClick(s);
  else
    btn_EditByDlgClick(s);
}

void TCodeSetListCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeDelete(DataSet);
  // Deleting needs a right of its own, beyond the one that opens the list. The right is checked
  // before the question, and Abort stops the deletion without an error message.
  RequireAccApp().RequireRight(spec_.DeleteRight);
  if (ShowMessageDlg(u(spec_.DeleteConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

// Swaps the order numbers of a set and its neighbour. Moving up a set numbered 3 over one numbered
// 2, the neighbour gets 3 and the set gets 2. At either end of the list nothing happens.
void TCodeSetListCDSFrame::MoveSet(bool up) {
  DynCDS->CheckBrowseMode();
  if (DynCDS->IsEmpty())
    return;
  const int recNo = DynCDS->RecNo(), other = up ? recNo - 1 : recNo + 1;
  if (other < 1 || other > DynCDS->RecordCount())
    return;
  TField* order = DynCDS->FieldByName(spec_.SetField("Order"));
  const TBookmark self = DynCDS->GetBookmark(), neighbour = DynCDS->BookmarkAt(other);
  const int n = order->AsInteger();
  DynCDS->GotoBookmark(neighbour);
  const int m = order->AsInteger();
  DynCDS->Edit();
  order->SetAsInteger(n);
  DynCDS->Post();
  DynCDS->GotoBookmark(self);
  DynCDS->Edit();
  order->SetAsInteger(m);
  DynCDS->Post();
  // m is now the moved set's own number, so this keeps the cursor on it.
  DynCDS->Locate(spec_.SetField("Order"), m);
}

void TCodeSetListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (DynCDS->Active() && has(shift, ssCtrl) && (key == CscfVkUp || key == CscfVkDown)) {
    MoveSet(key == CscfVkUp);
    key = 0;
    return;
  }
  if (DynCDS->Active() && key == CscfVkReturn && !has(shift, ssCtrl) && !has(shift, ssAlt)) {
    // In select mode Enter chooses and Shift+Enter opens the editor; otherwise both open the
    // editor.
    if (SelectMode && !has(shift, ssShift))
      btn_SelectClick(this);
    else
      btn_EditByDlgClick(this);
    key = 0;
    return;
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

// ---- entry points ----

namespace {

// Frees the frame or dialog through its Free method when the scope ends, also when an exception
// passes. Results must be read from the frame before the function returns.
template <class F>
struct TFreeFrame {
  F* f;
  ~TFreeFrame() { f->Free(); }
};

TCodeSetListCDSFrame* makeList(const TCodeSetSpec& spec, bool selectMode) {
  if (spec.Detail)
    return Create<TDetCodeSetListCDSFrame>(&RequireAccApp(), selectMode);
  return Create<TAccCodeSetListCDSFrame>(&RequireAccApp(), selectMode);
}

TCodeSetLinesCDSFrame* makeEditor(const TCodeSetSpec& spec, bool newSet) {
  if (spec.Detail)
    return Create<TDetCodeSetLinesCDSFrame>(&RequireAccApp(), newSet);
  return Create<TAccCodeSetLinesCDSFrame>(&RequireAccApp(), newSet);
}

}  // namespace

// On entry a positive key places the cursor; on success it receives the chosen key. When false is
// returned it is unchanged.
bool SelectCodeSet(const TCodeSetSpec& spec, int& key) {
  RequireAccApp().RequireRight(spec.DefineRight);
  TCodeSetListCDSFrame* list = makeList(spec, true);
  TFreeFrame<TCodeSetListCDSFrame> free{list};
  list->OpenData();
  if (key > 0)
    list->DynCDS->Locate(spec.SetField("Key"), key);
  if (list->ShowModalFrame() != mrOk || list->CurrentKey() <= 0)
    return false;
  key = list->CurrentKey();
  return true;
}

// Opens the same list without the select button, so Enter and double click lead to the editor.
void ShowCodeSetList(const TCodeSetSpec& spec, int key) {
  RequireAccApp().RequireRight(spec.DefineRight);
  TCodeSetListCDSFrame* list = makeList(spec, false);
  TFreeFrame<TCodeSetListCDSFrame> free{list};
  list->OpenData();
  if (key > 0)
    list->DynCDS->Locate(spec.SetField("Key"), key);
  list->ShowModalFrame();
}

// Offers the sets by name in a simple selection dialog instead of the list frame. The key passed
// in is preselected; key and name are written only on a confirmed choice.
bool ChooseCodeSet(const TCodeSetSpec& spec, int& key, QString& name) {
  const std::vector<QVariantList> rows =
      readRows(QStringLiteral("%1, %2 from %3 order by %4")
                   .arg(spec.SetField("Key"), spec.SetField("Name"), spec.SetsTable(), spec.SetField("Order")),
               {});
  auto* dlg = Create<TSimpleSelDlg>(nullptr);
  TFreeFrame<TSimpleSelDlg> free{dlg};
  dlg->SetCaption(u(spec.ChooseCaption));
  dlg->SetTitle(u(spec.ListCaption));
  dlg->ClearItems();
  for (const QVariantList& r : rows)
    dlg->AddItem(r.value(1).toString(), r.value(0).toInt());
  dlg->FitListWidth();
  dlg->SelectValue(key);
  // A negative value means that nothing is selected, even if the dialog was confirmed.
  if (dlg->ShowModal() != mrOk || dlg->GetSelectedValue() < 0)
    return false;
  key = dlg->GetSelectedValue();
  name = dlg->GetSelectedText();
  return true;
}

// Returns nothing about what was saved, so a caller showing sets has to refresh, as
// btn_EditByDlgClick does.
void EditCodeSet(const TCodeSetSpec& spec, int key) {
  TCodeSetLinesCDSFrame* editor = makeEditor(spec, false);
  TFreeFrame<TCodeSetLinesCDSFrame> free{editor};
  editor->OpenSet(key);
  editor->ShowModalFrame();
}

void NewCodeSet(const TCodeSetSpec& spec) {
  TCodeSetLinesCDSFrame* editor = makeEditor(spec, true);
  TFreeFrame<TCodeSetLinesCDSFrame> free{editor};
  editor->OpenNewSet();
  editor->ShowModalFrame();
}

bool SelectAccCodeSet(int& key) { return SelectCodeSet(kAcc, key); }
void ShowAccCodeSetList(int key) { ShowCodeSetList(kAcc, key); }
bool ChooseAccCodeSet(int& key, QString& name) { return ChooseCodeSet(kAcc, key, name); }
void EditAccCodeSet(int key) { EditCodeSet(kAcc, key); }
void NewAccCodeSet() { NewCodeSet(kAcc); }
bool SelectDetCodeSet(int& key) { return SelectCodeSet(kDet, key); }
void ShowDetCodeSetList(int key) { ShowCodeSetList(kDet, key); }
bool ChooseDetCodeSet(int& key, QString& name) { return ChooseCodeSet(kDet, key, name); }
void EditDetCodeSet(int key) { EditCodeSet(kDet, key); }
void NewDetCodeSet() { NewCodeSet(kDet); }
