/*
 * Gives document lines their order values, and moves or renumbers the lines, working through the
 * dataset's current row. A new line first tries the space between its neighbours; following rows
 * are rewritten only when that space is used up. The dataset is indexed on the field being
 * written, so a post can move a row, and the shifting and renumbering loops pick their direction
 * and interim values to prevent that. 0 stands both for a missing neighbour and for no room, so
 * stored orders must stay above it.
 */
#include "accounting/vouchers/ui/OrderMngr.h"

#include "accounting/vouchers/ui/VouchersUi_p.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/WaitForm.h"

#include <memory>

namespace {

// A progress window the manager made itself, freed on every exit path.
struct OwnedWait {
  TWaitForm* Form = nullptr;
  ~OwnedWait() {
    if (Form)
      Form->Free();
  }
};

void showCount(TWaitForm* wait, const QString& text, int count) {
  if (wait && wait->lbl_Mes1)
    wait->lbl_Mes1->SetCaption(FormatV(text, count));
}

}  // namespace

TOrderMngr::TOrderMngr(TClientDataSet* lines, const QString& waitText, int waitThreshold, int mostShifted, int minGap,
                       int step, const QString& orderField)
    : lines_(lines),
      waitText_(waitText),
      orderField_(orderField),
      waitThreshold_(waitThreshold),
      mostShifted_(mostShifted),
      minGap_(minGap),
      step_(step) {}

int TOrderMngr::orderAt() const {
  TField* f = lines_->FieldByName(orderField_);
  return f->IsNull() ? 0 : f->AsInteger();
}

void TOrderMngr::setOrder(int value) {
  lines_->Edit();
  try {
    lines_->FieldByName(orderField_)->SetAsInteger(value);
    lines_->Post();
  } catch (...) {
    // A failed post must not leave the dataset in edit state, so the change is dropped before the
    // error goes on.
    lines_->Cancel();
    throw;
  }
}

int TOrderMngr::NewOrder(int rowNo, bool append) {
  const int order = OrderBetween(rowNo, append);
  return order ? order : ShiftFollowing(rowNo);
}

// Neighbours 1024 and 2048 give 1536, a first row of 1024 gives 512 before it, and 5 and 6 give 0.
// A closed or empty dataset gives the step. With append the cursor stays on the last row,
// otherwise it returns to where it was.
int TOrderMngr::OrderBetween(int rowNo, bool append) {
  int prev = 0, next = 0;
  if (lines_->Active() && !lines_->IsEmpty()) {
    const int here = lines_->RecNo();
    if (append) {
      if (!lines_->Eof())
        lines_->Last();
      prev = orderAt();
    } else {
      lines_->SetRecNo(rowNo);
      next = orderAt();
      if (rowNo >= 2) {
        lines_->Prior();
        prev = orderAt();
      }
      lines_->SetRecNo(here);
    }
  }
  if (prev == 0 && next == 0)
    return step_;
  if (next == 0)
    return prev + step_;
  if (prev == 0)
    return next == 1 ? 0 : next / 2;
  return prev >= next - 1 ? 0 : int((qint64(prev) + next) / 2);
}

// With 10 above, a minimum gap of 32 and rows 11, 12, 500 below, the scan stops at 500 (at least
// 10 + 4 x 32) with k = 3. The new row gets 42, and 11 and 12 become 74 and 106.
int TOrderMngr::ShiftFollowing(int rowNo) {
  if (!lines_->Active() || lines_->IsEmpty())
    return 0;
  lines_->DisableControls();
  Finally enable{[&] { lines_->EnableControls(); }};
  int base = 0;
  if (rowNo > 1) {
    lines_->SetRecNo(rowNo - 1);
    base = orderAt();
  }
  lines_->SetRecNo(rowNo);
  int k = 1;
  while (!lines_->Eof()) {
    if (qint64(orderAt()) >= qint64(base) + qint64(k + 1) * minGap_)
      break;
    if (++k > mostShifted_)
      break;
    lines_->Next();
  }
  // The limit is tested before the first post, so giving up leaves every order as it was.
  if (k > mostShifted_) {
    lines_->SetRecNo(rowNo);
    return 0;
  }
  // Past the last row nothing bounds the values, so the full step restores wide gaps there.
  const int gap = lines_->Eof() ? step_ : minGap_;
  const int result = base + gap;
  OwnedWait wait;
  if (k > waitThreshold_) {
    wait.Form = ShowProgressForm(nullptr);
    showCount(wait.Form, waitText_, k);
  }
  // The k - 1 rows passed take result + n x gap, walking back up: the n-th
  // row's old value lay below base + (n + 1) x minimum gap, so its new one
  // lies above the rows not yet moved and below those already moved, and
  // every row keeps its place in the index between posts.
  const int total = 2 * k;
  for (int n = k - 1; n >= 1; --n) {
    lines_->SetRecNo(rowNo + n - 1);
    setOrder(result + n * gap);
    if (wait.Form && (k - n) % 5 == 1)
      wait.Form->SetProgress(total, 2 * (k - n));
  }
  lines_->SetRecNo(rowNo);
  return result;
}

void TOrderMngr::move(bool up) {
  if (lines_->State() != TDataSetState::dsBrowse || lines_->IsEmpty())
    return;
  const int here = lines_->RecNo();
  if (up ? here <= 1 : here >= lines_->RecordCount())
    return;
  // After the first post both rows hold the same order, so a record number could point at either;
  // the bookmark still finds the row being moved.
  const TBookmark mark = lines_->GetBookmark();
  const int a = orderAt();
  if (up)
    lines_->Prior();
  else
    lines_->Next();
  const int b = orderAt();
  setOrder(a);
  lines_->GotoBookmark(mark);
  setOrder(b);
}

void TOrderMngr::MoveUp() { move(true); }
void TOrderMngr::MoveDown() { move(false); }

// Three rows first become -3, -2, -1 from the top, then 3072, 2048, 1024 from the bottom with a
// step of 1024. Writing the final values at once could carry a row past others still holding old
// orders. The cursor is not put back.
void TOrderMngr::RenumberAll(TWaitForm* wait) {
  lines_->DisableControls();
  Finally enable{[&] { lines_->EnableControls(); }};
  const int n = lines_->RecordCount();
  OwnedWait own;
  if (!wait && n > waitThreshold_)
    wait = own.Form = ShowProgressForm(nullptr);
  showCount(wait, waitText_, n);
  int count = 0;
  auto progress = [&] {
    if (wait && ++count % 5 == 1)
      wait->SetProgress(2 * n, count);
  };
  lines_->First();
  for (int no = 1; !lines_->Eof(); ++no) {
    setOrder(no - n - 1);
    progress();
    lines_->Next();
  }
  lines_->Last();
  for (int no = n; no >= 1 && !lines_->Bof(); --no) {
    setOrder(no * step_);
    progress();
    lines_->Prior();
  }
}

bool TOrderMngr::CheckRowOrder(TWaitForm* wait) {
  const int n = lines_->RecordCount();
  OwnedWait own;
  if (!wait && n > waitThreshold_)
    wait = own.Form = ShowProgressForm(nullptr);
  showCount(wait, QString::fromUtf8(SOrderCheckingRows), n);
  const int here = lines_->RecNo();
  lines_->DisableControls();
  Finally back{[&] {
    if (here > 0)
      lines_->SetRecNo(here);
    lines_->EnableControls();
  }};
  int prev = 0, count = 0;
  for (lines_->First(); !lines_->Eof(); lines_->Next()) {
    const int v = orderAt();
    // With prev starting at 0, a first row whose order is null, 0 or negative counts as out of
    // order too.
    if (v <= prev)
      return true;
    prev = v;
    if (wait && ++count % 5 == 1)
      wait->SetProgress(n, count);
  }
  return false;
}

void TOrderMngr::LocateFailedRow(TDataSet* failed, TUpdateKind kind) {
  TField* f = failed ? failed->FindField(orderField_) : nullptr;
  if (!f)
    return;
  QVariant v = f->NewValue();
  if (!v.isValid() || v.isNull() || v.toInt() < 1)
    v = f->OldValue();
  LocateFailedOrder(v.isValid() && !v.isNull() ? v.toInt() : 0, kind);
}

void TOrderMngr::LocateFailedOrder(int order, TUpdateKind kind) {
  if (order <= 0)
    return;
  if (kind == TUpdateKind::ukDelete)
    pending_ = order;
  else
    lines_->Locate(orderField_, order);
}

void TOrderMngr::LocatePendingRow() {
  if (!pending_)
    return;
  // Cleared before the search, so each remembered row is looked up once.
  const int value = pending_;
  pending_ = 0;
  lines_->Locate(orderField_, value);
}
