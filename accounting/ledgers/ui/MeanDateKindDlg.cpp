/*
 * Lets the user decide which date of a voucher line counts as its effective date. One dialog
 * orders and ticks the date kinds to give a priority list, which PickMeanDateKind turns into a
 * kind for a given line. The other lists the dates a single line really has, and EditOneEffDate
 * writes the choice into the current row. Throughout, a date of 0 means no date and a kind of -1
 * means no kind.
 */
#include "accounting/ledgers/ui/MeanDateKindDlg.h"

#include "accounting/ledgers/ui/MeanDateDocCalcer.h"
#include "core/SolarDate.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TMeanDateKindDlg, TForm, CreatableFactory<TMeanDateKindDlg>(),
                   [](TClassBuilder<TMeanDateKindDlg>&) {})
VIVUR_DEFINE_CLASS(TMeanDateEditEffDateDlg, TForm, CreatableFactory<TMeanDateEditEffDateDlg>(),
                   [](TClassBuilder<TMeanDateEditEffDateDlg>&) {})

namespace {

// Frees the dialog when the scope ends, so early returns and exceptions need no cleanup of their
// own.
template <class D>
struct Freed {
  D* d;
  ~Freed() { d->Free(); }
};

}  // namespace

// The first kind in the list that has a date wins. With priority 1, -1, 0 and no date for kind 1,
// the -1 is skipped and kind 0 is returned if it has a date. Unusable entries are skipped before
// dateOf is called.
int PickMeanDateKind(const TMeanDateKindList& priority, const std::function<TDateTime(int kind)>& dateOf) {
  for (int kind : priority)
    if (kind >= 0 && kind < MeanDateKindCount && dateOf(kind) != 0)
      return kind;
  return -1;
}

// A missing field and a null both give 0. A kind out of range reads the voucher date, because
// MeanDateKindColumn falls back to that column.
TDateTime MeanDateOfKind(TDataSet* line, int kind) {
  TField* f = line->FindField(QString::fromLatin1(MeanDateKindColumn(kind)));
  return f && !f->IsNull() ? f->AsDateTime() : TDateTime(0);
}

// Calls fn on each row and then returns to the starting row, also when fn throws. The callback
// works on the current row and must leave the cursor there, or rows would be skipped or repeated.
void ForEachLineKept(TDataSet* lines, const std::function<void()>& fn) {
  const TBookmark here = lines->GetBookmark();
  lines->DisableControls();
  Finally back{[&] {
    // The starting row may be gone after the callbacks, so the bookmark is tested first. The
    // cursor goes back before the controls are enabled, so the walk does not show on screen.
    if (lines->BookmarkValid(here))
      lines->GotoBookmark(here);
    lines->EnableControls();
  }};
  for (lines->First(); !lines->Eof(); lines->Next())
    fn();
}

// ---- the priority dialog ----

void TMeanDateKindDlg::AfterConstruction() {
  TForm::AfterConstruction();
  const int w = 330, h = 230;
  SetDialogFrame(this, w, h);
  SetPosition(poMainFormCenter);
  lbl_Count = PlaceControl<TLabel>(this, this, "lbl_Count", 10, 8, w - 20, 20);
  lbl_EffDateKind = PlaceCaptioned<TLabel>(this, this, "lbl_EffDateKind", SMeanDateKindLabel, 10, 34, w - 20);
  clb_EffDateKind = PlaceControl<TCheckListBox>(this, this, "clb_EffDateKind", 50, 58, w - 60, 110);
  btn_Up = PlaceControl<TSpeedButton>(this, this, "btn_Up", 10, 70, 30, 30);
  btn_Up->SetCaption(QStringLiteral("▲"));
  btn_Up->OnClick = [this](TObject*) { MoveSelected(-1); };
  btn_Down = PlaceControl<TSpeedButton>(this, this, "btn_Down", 10, 110, 30, 30);
  btn_Down->SetCaption(QStringLiteral("▼"));
  btn_Down->OnClick = [this](TObject*) { MoveSelected(1); };
  AddOkCancel(this, w, h, btn_OK, btn_Cancel);
  // Names are added in kind order, so at this point a row's index equals its kind and mdkArtDate
  // can be used as a row number below.
  for (int kind = 0; kind < MeanDateKindCount; ++kind)
    clb_EffDateKind->Items()->Add(MeanDateKindName(kind));
  for (int i = 0; i < MeanDateKindCount; ++i)
    clb_EffDateKind->SetChecked(i, false);
  // The voucher date is always a line's last resort.
  clb_EffDateKind->SetChecked(mdkArtDate, true);
  // Disabling the row keeps its tick from being removed. The row can still be moved up or down,
  // and MoveSelected carries the disabled state along.
  clb_EffDateKind->SetItemEnabled(mdkArtDate, false);
  clb_EffDateKind->SetItemIndex(0);
}

void TMeanDateKindDlg::Prepare(bool addMode, int count) {
  SetCaption(u8(addMode ? SMeanDateKindAddCaption : SMeanDateKindEditCaption));
  lbl_Count->SetCaption(FormatV(u8(addMode ? SMeanDateKindAddCount : SMeanDateKindEditCount), count));
}

void TMeanDateKindDlg::MoveSelected(int delta) {
  const int from = clb_EffDateKind->ItemIndex();
  const int to = from + delta;
  // Does nothing without a selection, or when the first row would move up or the last one down.
  if (from < 0 || to < 0 || to >= clb_EffDateKind->Count())
    return;
  TStrings* items = clb_EffDateKind->Items();
  const QString text = items->Strings(from);
  const bool checked = clb_EffDateKind->Checked(from), enabled = clb_EffDateKind->ItemEnabled(from);
  const QString otherText = items->Strings(to);
  const bool otherChecked = clb_EffDateKind->Checked(to), otherEnabled = clb_EffDateKind->ItemEnabled(to);
  // Both texts first: a text change may rebuild the items' states.
  items->SetString(to, text);
  items->SetString(from, otherText);
  clb_EffDateKind->SetChecked(to, checked);
  clb_EffDateKind->SetItemEnabled(to, enabled);
  clb_EffDateKind->SetChecked(from, otherChecked);
  clb_EffDateKind->SetItemEnabled(from, otherEnabled);
  // Keeps kinds_ in step with the rows, since Priority reads the kind of a row from it and not
  // from the text. The selection then follows the moved row, so repeated clicks keep moving the
  // same one.
  std::swap(kinds_[size_t(from)], kinds_[size_t(to)]);
  clb_EffDateKind->SetItemIndex(to);
}

// An unticked row leaves -1 in its place instead of closing the gap. Rows showing kinds 1, 0, 2,
// 3, 4 with the first and last ticked give 1, -1, -1, -1, 4.
TMeanDateKindList TMeanDateKindDlg::Priority() const {
  TMeanDateKindList p;
  for (int i = 0; i < MeanDateKindCount; ++i)
    p[size_t(i)] = clb_EffDateKind->Checked(i) ? kinds_[size_t(i)] : -1;
  return p;
}

// The caller's list is changed on OK and left alone on cancel.
bool TMeanDateKindDlg::Execute(bool addMode, int count, TMeanDateKindList& priority) {
  auto* dlg = Create<TMeanDateKindDlg>(nullptr);
  Freed<TMeanDateKindDlg> freed{dlg};
  dlg->Prepare(addMode, count);
  if (dlg->ShowModal() != mrOk)
    return false;
  priority = dlg->Priority();
  return true;
}

// ---- the one-line dialog ----

TMeanDateEditEffDateDlg::~TMeanDateEditEffDateDlg() = default;

void TMeanDateEditEffDateDlg::AfterConstruction() {
  TForm::AfterConstruction();
  const int w = 330, h = 200;
  SetDialogFrame(this, w, h);
  SetPosition(poMainFormCenter);
  SetCaption(u8(SEditEffDateCaption));
  lbl_EffDate = PlaceCaptioned<TLabel>(this, this, "lbl_EffDate", SEditEffDateLabel, 10, 8, w - 20);
  lb_EffDate = PlaceControl<TListBox>(this, this, "lb_EffDate", 10, 32, w - 20, h - 80);
  // A double-click picks the item as OK does.
  lb_EffDate->OnDblClick = [this](TObject*) {
    // A double-click on the empty part of the list, with no item selected, does not close the
    // dialog.
    if (lb_EffDate->ItemIndex() >= 0)
      SetModalResult(mrOk);
  };
  AddOkCancel(this, w, h, btn_OK, btn_Cancel);
}

void TMeanDateEditEffDateDlg::Fill(TDataSet* line) {
  // The list is emptied before infs_, because its items hold plain pointers to the objects infs_
  // owns.
  lb_EffDate->Clear();
  infs_.clear();
  for (int kind = 0; kind < MeanDateKindCount; ++kind) {
    const TDateTime date = MeanDateOfKind(line, kind);
    if (date == 0)
      continue;
    // Each entry is allocated on its own, so the pointer given to the list stays valid when the
    // vector grows.
    infs_.push_back(std::make_unique<TEffDateInf>(kind, date));
    lb_EffDate->Items()->AddObject(
        FormatV(QStringLiteral("%s (%s)"), MeanDateKindName(kind), SolarDateToStr(DateTimeToSolar(date))),
        infs_.back().get());
  }
  if (lb_EffDate->Count() > 0)
    lb_EffDate->SetItemIndex(0);
}

// Kinds without a date were left out, so a row number is not a kind; the choice is read from the
// object attached to the row. Null means that nothing is selected.
const TEffDateInf* TMeanDateEditEffDateDlg::Chosen() const {
  const int i = lb_EffDate->ItemIndex();
  return i >= 0 && i < int(infs_.size()) ? static_cast<const TEffDateInf*>(lb_EffDate->Items()->Objects(i)) : nullptr;
}

// Works on the current row and leaves it in edit state; posting is up to the caller. A closed or
// empty dataset, a cancel or an empty choice changes nothing.
void EditOneEffDate(TDataSet* lines) {
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  auto* dlg = Create<TMeanDateEditEffDateDlg>(nullptr);
  Freed<TMeanDateEditEffDateDlg> freed{dlg};
  dlg->Fill(lines);
  if (dlg->ShowModal() != mrOk || !dlg->Chosen())
    return;
  const TEffDateInf chosen = *dlg->Chosen();
  // A row already being edited or inserted is used as it is, so its pending changes are kept.
  if (lines->State() != TDataSetState::dsEdit && lines->State() != TDataSetState::dsInsert)
    lines->Edit();
  TField* kind = lines->FieldByName(QStringLiteral("mdl_EffDateKind"));
  const bool readOnly = kind->ReadOnly;
  // The kind field may be read-only, so the flag is lifted for this one assignment and put back on
  // both the normal and the failing path.
  kind->ReadOnly = false;
  try {
    kind->SetAsInteger(chosen.Kind);
  } catch (...) {
    kind->ReadOnly = readOnly;
    throw;
  }
  kind->ReadOnly = readOnly;
  // The date is written together with the kind so that the row agrees with itself at once. A later
  // run of the calculator derives the date from the kind again.
  lines->FieldByName(QStringLiteral("mdl_EffDate"))->SetAsDateTime(chosen.Date);
}
