/*
 * Lets the user build a sort order by moving fields between two lists, and writes it back to a
 * TSortDef when the dialog is accepted. The frame keeps two vectors in step with its list boxes,
 * row for row: allFields_ for the fields still available and sortNums_ for the chosen numbers.
 * LoadFields fills both; the button handlers change vector and list box together and then call
 * UpdateActions. ExecuteSortOrderDlg runs the sequence of loading, showing, reading the list and
 * freeing the dialog, while the close query holds back an empty order that is not allowed.
 */
#include "ui/framework/SortOrderFrame.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/SortDef.h"

#include <algorithm>

namespace {

const char* const SAllFieldsOf = "فيلدهاي %s";
const char* const SSortedBy = "مرتب سازي بر حسب";
const char* const SSofDescendingMark = " (نزولي)";
const char* const STooManySortFields = "تعداد فيلدهاي \"ترتيب\" به حداكثر (%d) رسيده است.";
const char* const SNoSortOrder = "نحوه مرتب سازي تعيين نشده است.";
const char* const SSortDlgCaption = "تعيين نحوه مرتب سازي";

int sofPositionOf(int n) { return n >= SortDescending ? n - SortDescending : n; }

}  // namespace

VIVUR_DEFINE_CLASS(TSortOrderFrame, TFrame, CreatableFactory<TSortOrderFrame>(), [](TClassBuilder<TSortOrderFrame>& b) {
  b.Method("act_LeftExecute", &TSortOrderFrame::act_LeftExecute);
  b.Method("act_RightExecute", &TSortOrderFrame::act_RightExecute);
  b.Method("act_UpExecute", &TSortOrderFrame::act_UpExecute);
  b.Method("act_DownExecute", &TSortOrderFrame::act_DownExecute);
  b.Method("act_AscendingExecute", &TSortOrderFrame::act_AscendingExecute);
  b.Method("act_DescendingExecute", &TSortOrderFrame::act_DescendingExecute);
})

void TSortOrderFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 470, 300);
  auto label = [this](const char* name, int left) {
    auto* l = Create<TLabel>(this);
    l->SetName(QString::fromLatin1(name));
    l->SetParent(this);
    l->SetBounds(left, 4, 200, 18);
    return l;
  };
  // The available fields get the bounds 262 to 462 and the chosen ones 8 to 208, with the buttons
  // from 219 to 251 between them. That is why the left arrow adds a field and the right arrow
  // removes one.
  lbl_AllFields = label("lbl_AllFields", 262);
  lbl_SortFields = label("lbl_SortFields", 8);
  lbl_SortFields->SetCaption(u(SSortedBy));
  lb_AllFields = Create<TListBox_Srch>(this);
  lb_AllFields->SetName(QStringLiteral("lb_AllFields"));
  lb_AllFields->SetParent(this);
  lb_AllFields->SetBounds(262, 24, 200, 268);
  lb_AllFields->OnDblClick = [this](TObject* s) { act_LeftExecute(s); };
  lb_AllFields->OnClick = [this](TObject*) { UpdateActions(); };
  lb_SortFields = Create<TListBox>(this);
  lb_SortFields->SetName(QStringLiteral("lb_SortFields"));
  lb_SortFields->SetParent(this);
  lb_SortFields->SetBounds(8, 24, 200, 268);
  lb_SortFields->OnDblClick = [this](TObject* s) { act_RightExecute(s); };
  lb_SortFields->OnClick = [this](TObject*) { UpdateActions(); };
  // Each row ties a member pointer to its name, glyph, hint and handler, so a new button needs one
  // row here. The order of rows is the order on screen, 36 apart from the top 40 down to 220.
  const std::tuple<TSpeedButton**, const char*, const char*, const char*, void (TSortOrderFrame::*)(TObject*)>
      buttons[] = {
          {&btn_Select, "btn_Select", "←", "افزودن فيلد به فهرست", &TSortOrderFrame::act_LeftExecute},
          {&btn_Deselect, "btn_Deselect", "→", "حذف فيلد از فهرست", &TSortOrderFrame::act_RightExecute},
          {&btn_Up, "btn_Up", "▲", "انتقال فيلد به بالا", &TSortOrderFrame::act_UpExecute},
          {&bn_Down, "bn_Down", "▼", "انتقال فيلد به پايين", &TSortOrderFrame::act_DownExecute},
          {&btn_Ascending, "btn_Ascending", "↑", "مرتب سازي صعودي", &TSortOrderFrame::act_AscendingExecute},
          {&btn_Descending, "btn_Descending", "↓", "مرتب سازي نزولي", &TSortOrderFrame::act_DescendingExecute},
      };
  int top = 40;
  for (const auto& [member, name, glyph, hint, handler] : buttons) {
    auto* b = Create<TSpeedButton>(this);
    b->SetName(QString::fromLatin1(name));
    b->SetParent(this);
    b->SetBounds(219, top, 32, 28);
    b->SetCaption(QString::fromUtf8(glyph));
    b->SetHint(u(hint));
    b->SetShowHint(true);
    // The handler is copied into the closure because the loop's binding is gone by the time a
    // click comes.
    b->OnClick = [this, handler = handler](TObject* s) { (this->*handler)(s); };
    *member = b;
    top += 36;
  }
  // Must come after the loop, since it uses all six button pointers.
  UpdateActions();
}

// Decides which fields are offered as available. LoadFields does not ask it about fields that the
// stored order already holds, so those stay chosen even when they would fail here.
bool TSortOrderFrame::isSortable(const TDDField* f, bool print) const {
  if (!f->Visible)
    return false;
  const TDDFieldKind k = f->Kind();
  if (k != dfkData && k != dfkCltIntCalc && k != dfkLookUp)
    return false;
  const TDDFieldDataType t = f->DataType();
  if (t == dftBlob || t == dftMemo || t == dftBinary || t == dftAnsiMemo)
    return false;
  switch (f->Sortability) {
    case dsAlways: break;
    case dsNever: return false;
    case dsByUsageCtrl:
      // A field limited to the other medium is left out: with print true a ducScrOnly field fails,
      // with print false a ducPrnOnly one.
      if (f->UsageCtrl == ducNone || f->UsageCtrl == (print ? ducScrOnly : ducPrnOnly))
        return false;
      break;
  }
  // The key is read while LoadFields runs, so it has to be set before that call. At its default of
  // 0 the application is not asked.
  if (FieldAccessKey > 0)
    if (TOrvaCltApp* app = OrvaCltApp())
      return app->IsFieldAllowed(FieldAccessKey, const_cast<TDDField*>(f));
  return true;
}

QString TSortOrderFrame::sortCaption(int number) const {
  QString s = DataSetDef->Fields()->GetItem(sofPositionOf(number))->Desc;
  if (number >= SortDescending)
    s += u(SSofDescendingMark);
  return s;
}

void TSortOrderFrame::setSortNumber(int row, int number) {
  // The number and the visible text change together; the row must already exist in both.
  sortNums_[size_t(row)] = number;
  lb_SortFields->Items()->SetString(row, sortCaption(number));
}

void TSortOrderFrame::LoadFields(TSortDef* sort, TDataSetDef* def, bool allowEmpty, bool print) {
  lb_AllFields->Items()->Clear();
  lb_SortFields->Items()->Clear();
  allFields_.clear();
  sortNums_.clear();
  // Set before the loops because sortCaption looks up its texts through DataSetDef.
  DataSetDef = def;
  AllowEmpty = allowEmpty;
  lbl_AllFields->SetCaption(FormatV(u(SAllFieldsOf), def->Desc));
  lb_AllFields->SrchCaption = def->Desc;
  // The numbers arrive already matched to def, with lost fields dropped, so GetSortList returns
  // the repaired order even if the user changes nothing.
  for (int n : sort->GetFieldList(def)) {
    sortNums_.push_back(n);
    lb_SortFields->Items()->Add(sortCaption(n));
  }
  if (!sortNums_.empty())
    lb_SortFields->SetItemIndex(0);
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    TDDField* f = def->Fields()->GetItem(i);
    // A chosen field is kept out of the available list, whatever its direction, so that it cannot
    // be picked twice.
    const bool chosen = std::any_of(sortNums_.begin(), sortNums_.end(), [i](int n) { return sofPositionOf(n) == i; });
    if (chosen || !isSortable(f, print))
      continue;
    allFields_.push_back(f);
    lb_AllFields->Items()->Add(f->Desc);
  }
  if (!allFields_.empty())
    lb_AllFields->SetItemIndex(0);
  UpdateActions();
}

// The row order is the sort priority: position 3 descending followed by position 1 ascending gives
// "10003,1", the form that SetSortList takes.
QString TSortOrderFrame::GetSortList() const {
  QStringList parts;
  for (int n : sortNums_)
    parts << QString::number(n);
  return parts.join(QLatin1Char(','));
}

// Reports an empty order by throwing; TSortOrderDlg::FormCloseQuery turns the exception into a
// message.
void TSortOrderFrame::CheckSortList() const {
  if (sortNums_.empty() && !AllowEmpty)
    throw Exception(u(SNoSortOrder));
}

void TSortOrderFrame::act_LeftExecute(TObject*) {
  const int i = lb_AllFields->ItemIndex();
  if (i < 0 || i >= int(allFields_.size()))
    return;
  // Tested before anything is changed, so the exception on the eleventh field leaves both lists as
  // they were.
  if (int(sortNums_.size()) >= MaxSortFields)
    throw Exception(FormatV(u(STooManySortFields), MaxSortFields));
  TDDField* f = allFields_[size_t(i)];
  // A bare position means ascending, the direction in which a field enters the list.
  sortNums_.push_back(DataSetDef->Fields()->IndexOfItem(f));
  lb_SortFields->Items()->Add(sortCaption(sortNums_.back()));
  lb_SortFields->SetItemIndex(int(sortNums_.size()) - 1);
  allFields_.erase(allFields_.begin() + i);
  lb_AllFields->Items()->Delete(i);
  const int n = int(allFields_.size());
  // The selection stays on the same row, now the next field, so repeated clicks add one field
  // after another. After taking row 4 of five, n is 4 and row 3 is selected; an emptied list gets
  // -1.
  lb_AllFields->SetItemIndex(n == 0 ? -1 : std::min(i, n - 1));
  UpdateActions();
}

void TSortOrderFrame::act_RightExecute(TObject*) {
  const int i = lb_SortFields->ItemIndex();
  if (i < 0 || i >= int(sortNums_.size()))
    return;
  // Read before the erase, which removes the number that identifies the field.
  const int position = sofPositionOf(sortNums_[size_t(i)]);
  sortNums_.erase(sortNums_.begin() + i);
  lb_SortFields->Items()->Delete(i);
  const int n = int(sortNums_.size());
  lb_SortFields->SetItemIndex(n == 0 ? -1 : std::min(i, n - 1));
  // Back in the definition's order, ascending when chosen again.
  TDDField* f = DataSetDef->Fields()->GetItem(position);
  int at = 0;
  // allFields_ is kept in ascending definition order, as LoadFields fills it. With positions 0, 2
  // and 5 available, a returning 3 stops at index 2, before 5.
  while (at < int(allFields_.size()) && DataSetDef->Fields()->IndexOfItem(allFields_[size_t(at)]) < position)
    ++at;
  allFields_.insert(allFields_.begin() + at, f);
  lb_AllFields->Items()->Insert(at, f->Desc);
  lb_AllFields->SetItemIndex(at);
  UpdateActions();
}

void TSortOrderFrame::act_UpExecute(TObject*) {
  const int i = lb_SortFields->ItemIndex();
  if (i <= 0 || i >= int(sortNums_.size()))
    return;
  // Both numbers are copied first, because the first write would overwrite one that the second
  // still needs. The selection then follows the moved field, so repeated clicks carry it further
  // up.
  const int a = sortNums_[size_t(i - 1)], b = sortNums_[size_t(i)];
  setSortNumber(i - 1, b);
  setSortNumber(i, a);
  lb_SortFields->SetItemIndex(i - 1);
  UpdateActions();
}

void TSortOrderFrame::act_DownExecute(TObject*) {
  const int i = lb_SortFields->ItemIndex();
  // The size is cast before 1 is subtracted, so an empty list gives -1 and not a huge unsigned
  // value.
  if (i < 0 || i >= int(sortNums_.size()) - 1)
    return;
  const int a = sortNums_[size_t(i)], b = sortNums_[size_t(i + 1)];
  setSortNumber(i, b);
  setSortNumber(i + 1, a);
  lb_SortFields->SetItemIndex(i + 1);
  UpdateActions();
}

void TSortOrderFrame::act_AscendingExecute(TObject*) {
  const int i = lb_SortFields->ItemIndex();
  // A number that is already ascending must be left alone: subtracting from 3 would give -9997,
  // which is no position.
  if (i < 0 || i >= int(sortNums_.size()) || sortNums_[size_t(i)] < SortDescending)
    return;
  setSortNumber(i, sortNums_[size_t(i)] - SortDescending);
  lb_SortFields->SetItemIndex(i);
  UpdateActions();
}

void TSortOrderFrame::act_DescendingExecute(TObject*) {
  const int i = lb_SortFields->ItemIndex();
  // Without the last test a second click would turn 10003 into 20003, which reads as position
  // 10003.
  if (i < 0 || i >= int(sortNums_.size()) || sortNums_[size_t(i)] >= SortDescending)
    return;
  setSortNumber(i, sortNums_[size_t(i)] + SortDescending);
  lb_SortFields->SetItemIndex(i);
  UpdateActions();
}

// The conditions for moving and for direction mirror the early returns of the handlers. Adding and
// removing only need a non-empty list here; their handlers check the selected row themselves.
void TSortOrderFrame::UpdateActions() {
  const int s = lb_SortFields->ItemIndex();
  const int n = int(sortNums_.size());
  const bool selected = s >= 0 && s < n;
  btn_Select->SetEnabled(!allFields_.empty());
  btn_Deselect->SetEnabled(n > 0);
  btn_Up->SetEnabled(selected && s > 0);
  bn_Down->SetEnabled(selected && s < n - 1);
  // The test of selected comes first and guards the index into sortNums_.
  btn_Ascending->SetEnabled(selected && sortNums_[size_t(s)] >= SortDescending);
  btn_Descending->SetEnabled(selected && sortNums_[size_t(s)] < SortDescending);
}

// ---- the dialog ----------------------------------------------------------------------

VIVUR_DEFINE_CLASS(TSortOrderDlg, TForm, CreatableFactory<TSortOrderDlg>(), [](TClassBuilder<TSortOrderDlg>& b) {
  b.Method("FormCloseQuery", &TSortOrderDlg::FormCloseQuery);
})

void TSortOrderDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBorderStyle(bsDialog);
  SetPosition(poMainFormCenter);
  SetText(u(SSortDlgCaption));
  TheFrame = Create<TSortOrderFrame>(this);
  TheFrame->SetName(QStringLiteral("TheFrame"));
  TheFrame->SetParent(this);
  SetClientWidth(TheFrame->Width());
  // The 44 are a gap of 8, a button of 28 and a margin of 8. With the frame at 470 by 300, the
  // buttons start at 308, OK at 366 and Cancel at 262.
  SetClientHeight(TheFrame->Height() + 44);
  auto button = [this](const char* name, const char* caption, TModalResult result, int left) {
    auto* b = Create<TBitBtn>(this);
    b->SetName(QString::fromLatin1(name));
    b->SetParent(this);
    b->SetCaption(u(caption));
    b->SetModalResult(result);
    b->SetBounds(left, TheFrame->Height() + 8, 96, 28);
    return b;
  };
  btn_OK = button("btn_OK", "تصويب", mrOk, TheFrame->Width() - 104);
  btn_OK->SetDefault(true);
  btn_Cancel = button("btn_Cancel", "لغو", mrCancel, TheFrame->Width() - 208);
  btn_Cancel->SetCancel(true);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TSortOrderDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Only OK is checked; every other way of closing passes, even with an empty order.
  if (ModalResult() != mrOk)
    return;
  try {
    TheFrame->CheckSortList();
  } catch (const Exception& e) {
    ShowMessageDlg(e.message(), mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}

bool ExecuteSortOrderDlg(TSortDef* sort, TDataSetDef* def, bool print, bool allowEmpty) {
  TSortOrderDlg* dlg = Create<TSortOrderDlg>(nullptr);
  try {
    dlg->TheFrame->LoadFields(sort, def, allowEmpty, print);
    const bool ok = dlg->ShowModal() == mrOk;
    // The list is read while the dialog still exists. Passing def stores the field names beside
    // the numbers, which later lets a moved field be found again.
    if (ok)
      sort->SetSortList(dlg->TheFrame->GetSortList(), def);
    dlg->Free();
    return ok;
  } catch (...) {
    // The dialog was created without an owner, so it has to be freed here as well before the
    // exception goes on to the caller.
    dlg->Free();
    throw;
  }
}
