/*
 * Adds the voucher lines chosen in another grid to a mean-date worksheet and gives each an
 * effective date picked by the user's priority of date kinds. The drop asks for the priority,
 * collects the keys not yet in the worksheet, reads their dates in batches, appends the lines,
 * then saves and reads the worksheet again. A second class applies the same kind of priority to
 * the marked lines already in the worksheet, without saving. Both keep the kind field writable
 * only while they work and can be stopped from a progress window.
 */
#include "accounting/ledgers/ui/TransDropper.h"

#include "accounting/ledgers/ui/MeanDateDocCDSFrame.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/WaitForm.h"

namespace {

// Keys bound in one request; a drop of more reads in several.
constexpr int kKeysPerRequest = 20000;

TDataSet* gridDataSet(TDBGrid* grid) {
  return grid && grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
}

// The kind field written by code only: writable for the guard's life.
struct WritableKind {
  // The destructor locks the field again on every way out, including an exception or a stop. It
  // sets ReadOnly to true whatever the value was before.
  explicit WritableKind(TDataSet* lines) : f(lines->FieldByName(QStringLiteral("mdl_EffDateKind"))) {
    f->ReadOnly = false;
  }
  ~WritableKind() { f->ReadOnly = true; }
  TField* f;
};

// Progress at rows 1, 6, 11 and so on; a confirmed stop ends silently.
void step(TWaitForm* wait, int total, int done, bool everyRow) {
  // Lets the window handle a click on its stop button before Cancelled is read. The stop is tested
  // at each row; only the progress display is thinned out.
  ProcessMessages();
  if (wait->Cancelled())
    Abort();
  if (everyRow || (done - 1) % 5 == 0)
    wait->SetProgress(total, done);
}

}  // namespace

TTransDropper::TTransDropper(TMeanDateDocCDSFrame* frame, TDBGrid* source) : frame_(frame), source_(source) {}

// Frees the progress window when Execute was left by an exception. On the normal path Execute has
// already freed it and set wait_ to null.
TTransDropper::~TTransDropper() {
  if (query_)
    query_->Close();
  if (wait_)
    wait_->Free();
}

QList<int> TTransDropper::presentKeys() {
  QList<int> keys;
  TOrvaCDS* lines = frame_->TransCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return keys;
  TField* key = lines->FieldByName(QStringLiteral("mdl_TransKey"));
  ForEachLineKept(lines, [&] { keys << key->AsInteger(); });
  return keys;
}

// present is input and output: each key taken is added to it, so duplicates among the marked rows
// are dropped too. With 5 present and 5, 7, 7 marked, the result is 7 and present becomes 5, 7.
// Reading marked rows moves the source dataset and leaves it on the last valid one. A closed
// dataset or one without tr_Key gives an empty list.
QList<int> TTransDropper::SourceKeys(TDBGrid* source, QList<int>& present) {
  QList<int> keys;
  TDataSet* ds = gridDataSet(source);
  TField* key = ds && ds->Active() ? ds->FindField(QStringLiteral("tr_Key")) : nullptr;
  if (!key)
    return keys;
  auto take = [&] {
    if (ds->IsEmpty() || key->IsNull())
      return;
    const int k = key->AsInteger();
    if (k > 0 && !present.contains(k)) {
      present << k;
      keys << k;
    }
  };
  // Without marks, the current row alone is taken.
  TBookmarkList* marked = source->SelectedRows();
  if (!marked || marked->Count() == 0) {
    take();
    return keys;
  }
  for (int i = 0; i < marked->Count(); ++i)
    if (ds->BookmarkValid(marked->Items(i))) {
      // Marks whose row can no longer be found are passed over by the test above.
      ds->GotoBookmark(marked->Items(i));
      take();
    }
  return keys;
}

// addLines reads the columns by position, so the key must stay first and the five dates in the
// order of their kinds. A count of 3 gives "?, ?, ?"; the count must be at least 1, as the list in
// the condition may not be empty. The outer join keeps lines without a _CFCDocs row, with a null
// cfcd_Date.
QString TTransDropper::DatesRequest(int count) {
  QStringList marks;
  marks.reserve(count);
  for (int i = 0; i < count; ++i)
    marks << QStringLiteral("?");
  // A line of the accounting's own voucher names it in tr_ArtKey only.
  return QStringLiteral(
             "tr_Key, tr_DueDate, tr_RefDate, tr_OtherDate, cfcd_Date, art_Date from _Transes inner join _Arts on "
             "coalesce(tr_OrgArtKey, tr_ArtKey) = art_Key left outer join _CFCDocs on tr_CFCDocKey = cfcd_Key "
             "where tr_Key in (%1) order by art_Date, art_OwnerSW, art_Num, tr_Order")
      .arg(marks.join(QStringLiteral(", ")));
}

void TTransDropper::readDates(const QList<int>& keys) {
  TOrvaCDS* req = AccCltApp() ? AccCltApp()->ReqCDS() : nullptr;
  if (!req)
    throw Exception(QStringLiteral("Sys Error: the worksheet's drop needs the application's request dataset"));
  // A dataset of its own for each batch, with the connection settings copied, so the application's
  // shared request dataset keeps its command and parameters.
  query_ = std::make_unique<TOrvaCDS>();
  query_->ProviderName = req->ProviderName;
  query_->AppServer = req->AppServer;
  query_->Host = req->Host;
  query_->CommandText = DatesRequest(int(keys.size()));
  query_->Params().Clear();
  // One parameter for each mark that DatesRequest wrote for the same number of keys.
  for (int i = 0; i < keys.size(); ++i)
    query_->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P%1").arg(i + 1)).Value = keys[i];
  query_->Open();
}

void TTransDropper::Execute() {
  frame_->Dropping = true;
  Finally notDropping{[this] { frame_->Dropping = false; }};
  TBookmarkList* marked = source_ ? source_->SelectedRows() : nullptr;
  // No marks count as 1, matching the current row that SourceKeys takes. The number shown is that
  // of the marks, so fewer lines may be added once known keys are dropped.
  const int count = marked && marked->Count() > 0 ? marked->Count() : 1;
  if (!TMeanDateKindDlg::Execute(true, count, priority_))
    return;
  QList<int> present = presentKeys();
  const QList<int> keys = SourceKeys(source_, present);
  if (keys.isEmpty())
    throw Exception(u8(SDropNoTrans));
  wait_ = ShowStoppableProgressForm(nullptr);
  wait_->lbl_Mes1->SetCaption(u8(SDropWaitCaption));
  wait_->pnl_Mes2->SetVisible(true);
  wait_->lbl_Mes2->SetCaption(u8(SDropReading));
  wait_->FitHeight();
  TOrvaCDS* lines = frame_->TransCDS();
  lines->Last();
  lines->DisableControls();
  Finally on{[&] { lines->EnableControls(); }};
  {
    WritableKind kind(lines);
    int read = 0;
    // 45,000 keys make three requests, of 20,000, 20,000 and 5,000. The rows are sorted within
    // each request only, not across them.
    for (qsizetype at = 0; at < keys.size(); at += kKeysPerRequest) {
      readDates(keys.mid(at, kKeysPerRequest));
      read += query_->RecordCount();
      addLines(kind.f);
      query_->Close();
    }
    // The keys existed in the grid, but the server returned no row for them in any batch. Rows
    // that addLines failed to post still count as read.
    if (read == 0)
      throw Exception(u8(SDropNoTrans));
  }
  // The save and the read show wait windows of their own: two windows
  // that each hold the application would take the focus from each other.
  wait_->Free();
  // Cleared so that the destructor does not free the window a second time.
  wait_ = nullptr;
  // Saved (an existing worksheet leaves edit mode, a new one is shown as
  // saved), then read again; a worksheet gone meanwhile closes its frame.
  frame_->ApplyUpdates();
  frame_->RefreshData(true);
}

int TTransDropper::addLines(TField* kind) {
  TOrvaCDS* lines = frame_->TransCDS();
  TField* transKey = lines->FieldByName(QStringLiteral("mdl_TransKey"));
  TField* effDate = lines->FieldByName(QStringLiteral("mdl_EffDate"));
  // Counts the current batch only, so the progress starts again with each request.
  const int total = query_->RecordCount();
  wait_->lbl_Mes2->SetCaption(FormatV(u8(SDropAdding), total));
  int done = 0, added = 0;
  for (query_->First(); !query_->Eof(); query_->Next()) {
    try {
      lines->Append();
      transKey->SetAsInteger(query_->Fields()[0]->AsInteger());
      // Columns 2 to 6 hold the dates of kinds 0 to 4.
      auto dateOf = [this](int k) {
        // Column 0 is the key, so kind 0 is read from column 1 and kind 4 from column 5. A null
        // date is passed on as zero.
        TField* f = query_->Fields()[k + 1];
        return f->IsNull() ? TDateTime(0) : f->AsDateTime();
      };
      // With no kind picked, the line is still posted, without a kind or an effective date.
      if (const int k = PickMeanDateKind(priority_, dateOf); k >= 0) {
        kind->SetAsInteger(k);
        effDate->SetAsDateTime(dateOf(k));
      }
      lines->Post();
      ++added;
    } catch (const EAbort&) {
      // Passed on ahead of the general handler, so that a silent stop is not reported as a line
      // error.
      throw;
    } catch (const Exception& e) {
      // Drops the half-filled line before asking. Yes goes on with the next row; any other answer
      // aborts, and Execute then never reaches ApplyUpdates.
      lines->Cancel();
      if (ShowMessageDlg(FormatV(u8(SDropLineError), e.message()), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
        Abort();
    }
    step(wait_, total, ++done, false);
  }
  return added;
}

// ---- many marked lines at once ----

void TMultiEffDateEditor::Execute() {
  // Unlike the drop, this does nothing without marks; the current line is not used instead.
  TZfdDBGrid* grid = frame_->dbg_Lines;
  TOrvaCDS* lines = frame_->TransCDS();
  TBookmarkList* marked = grid ? grid->SelectedRows() : nullptr;
  if (!lines || !lines->Active() || !marked || marked->Count() == 0)
    return;
  TMeanDateKindList priority{};
  if (!TMeanDateKindDlg::Execute(false, marked->Count(), priority))
    return;
  lines->DisableControls();
  TWaitForm* wait = nullptr;
  // Set up before the window is opened, so the controls are enabled again even if opening it
  // fails; wait is still null then.
  Finally done{[&] {
    if (wait)
      wait->Free();
    lines->EnableControls();
  }};
  wait = ShowStoppableProgressForm(nullptr);
  wait->lbl_Mes1->SetCaption(frame_->mi_MultiEdit ? frame_->mi_MultiEdit->Caption() : u8(SMultiEditCaption));
  wait->FitHeight();
  {
    WritableKind kind(lines);
    TField* effDate = lines->FieldByName(QStringLiteral("mdl_EffDate"));
    // The marks are copied: posting may reorder the lines' index.
    std::vector<TBookmark> rows;
    for (int i = 0; i < marked->Count(); ++i)
      rows.push_back(marked->Items(i));
    const int total = int(rows.size());
    int n = 0;
    for (const TBookmark& b : rows) {
      if (lines->BookmarkValid(b)) {
        lines->GotoBookmark(b);
        // The kind is picked for each line from its own dates, so lines may end with different
        // kinds. A line for which none is picked is not edited and keeps its values.
        const int k = PickMeanDateKind(priority, [lines](int kindNo) { return MeanDateOfKind(lines, kindNo); });
        if (k >= 0) {
          lines->Edit();
          kind.f->SetAsInteger(k);
          effDate->SetAsDateTime(MeanDateOfKind(lines, k));
          lines->Post();
        }
      }
      // Lines that were skipped count as well, so the progress reaches the total.
      step(wait, total, ++n, true);
    }
  }
  // Reached only after a full pass: a stop or an error leaves the marks in place.
  marked->Clear();
}
