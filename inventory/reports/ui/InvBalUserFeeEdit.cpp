/*
 * Asks for a price source and writes the resulting unit fee into rows of the balance screen's
 * dataset. The editor's Execute runs the dialog over the frame's FeeParams, and Run then reads the
 * choices from there, so they also preset the dialog next time. Run visits the marked rows, or
 * just the current one, and has editRow compute and post each fee.
 */
#include "inventory/reports/ui/InvBalUserFeeEdit.h"

#include "accounting/vouchers/ui/ArtCopier.h"
#include "client/AmountArith.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "inventory/documents/ui/InvArtMultiTransEditor.h"
#include "inventory/reports/ui/InvBalCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/WaitForm.h"

#include <vector>

VIVUR_DEFINE_CLASS(TInvBalUserFeeEditDlg, TForm, nullptr, [](TClassBuilder<TInvBalUserFeeEditDlg>& b) {
  b.Method("rb_FeeKindClick", &TInvBalUserFeeEditDlg::rb_FeeKindClick);
  b.Method("FormCloseQuery", &TInvBalUserFeeEditDlg::FormCloseQuery);
})

namespace {

QString ibuText(const char* s) { return QString::fromUtf8(s); }

constexpr int kIbuWidth = 380, kIbuHeight = 360, kIbuRow = 26;

// Entries stand in the order of TIBUserFeeKind, since the index of a button serves as the stored
// kind. A new kind needs its entry at the same place, or its button gets the wrong caption or
// none.
const struct {
  const char* name;
  const char* caption;
} kIbuKinds[ibfkCount] = {{"rb_FixedFee", "يک بهاي ثابت"},
                          {"rb_LastRcvPrice", "آخرين بهاي وارده"},
                          {"rb_MaxRcvPrice", "بيشترين بهاي وارده"},
                          {"rb_LastFactorPrice", "آخرين بهاي خالص كالا"},
                          {"rb_MaxFactorPrice", "بيشترين بهاي خالص كالا"},
                          {"rb_StdPrice", "بهاي استاندارد کالا"},
                          {"rb_NormalPrice", "بهاي نرمال کالا"},
                          {"rb_PercentFee", "افزايش (کاهش) بهاي کالاها"},
                          {"rb_Tariff", "بهای فروش (از یک تعرفه)"}};

}  // namespace

// ---- the dialog ----

void TInvBalUserFeeEditDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, kIbuWidth, kIbuHeight);
  SetCaption(ibuText(SIBUserFeeCaption));
  lbl_Count = PlaceControl<TLabel>(this, this, "lbl_Count", 10, 10, kIbuWidth - 20, 20);
  gb_Fee = PlaceControl<TGroupBox>(this, this, "gb_Fee", 10, 36, kIbuWidth - 20, kIbuHeight - 90);
  gb_Fee->SetCaption(ibuText(SIBUserFeeGroup));
  for (int k = 0; k < ibfkCount; ++k) {
    auto* rb = PlaceCaptioned<TRadioButton>(this, gb_Fee, kIbuKinds[k].name, kIbuKinds[k].caption, kIbuWidth - 230,
                                            22 + k * kIbuRow, 200);
    rb->OnClick = [this](TObject* s) { rb_FeeKindClick(s); };
    rb_Kinds[k] = rb;
  }
  rb_FixedFee = rb_Kinds[ibfkFixed];
  rb_PercentFee = rb_Kinds[ibfkPercent];
  rb_Tariff = rb_Kinds[ibfkTariff];
  edt_FixedFee = PlaceControl<TZfdNumEdit>(this, gb_Fee, "edt_FixedFee", 20, 20, 120, 22);
  edt_FixedFee->SetFracCount(2);
  edt_FixedFee->SetCommaSep(true);
  // Shares the row of its radio button: ibfkPercent is 7, so the edit sits at 20 + 7 * 26 = 202
  // and the button at 22 + 7 * 26 = 204.
  edt_PercentFee = PlaceControl<TZfdNumEdit>(this, gb_Fee, "edt_PercentFee", 60, 20 + ibfkPercent * kIbuRow, 80, 22);
  edt_PercentFee->SetAllowNegative(true);
  lbl_Percent = PlaceCaptioned<TLabel>(this, gb_Fee, "lbl_Percent", "درصد ", 20, 22 + ibfkPercent * kIbuRow, 36);
  // The tariffs need their picker, which this program does not have yet.
  rb_Tariff->SetVisible(false);
  AddOkCancel(this, kIbuWidth, kIbuHeight, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

bool TInvBalUserFeeEditDlg::Execute(TIBUserFeeEditParams& params, int markedCount) {
  return RunDialog<TInvBalUserFeeEditDlg>([&](TInvBalUserFeeEditDlg* d) { d->Fill(params, markedCount); },
                                          [&](TInvBalUserFeeEditDlg* d) { d->writeBack(params); });
}

void TInvBalUserFeeEditDlg::Fill(const TIBUserFeeEditParams& params, int markedCount) {
  lbl_Count->SetCaption(markedCount > 0 ? ibuText(SIBUserFeeMarked) + QString::number(markedCount)
                                        : ibuText(SIBUserFeeCurrent));
  // A stored kind outside the range falls back to the fixed fee, and so does one whose button is
  // hidden, such as ibfkTariff, as the user could not see what is chosen.
  int kind = params.FeeKind >= 0 && params.FeeKind < ibfkCount ? params.FeeKind : ibfkFixed;
  if (!rb_Kinds[kind]->Visible())
    kind = ibfkFixed;
  rb_Kinds[kind]->SetChecked(true);
  edt_FixedFee->SetAsCurrency(params.FixedFee);
  edt_PercentFee->SetAsInteger(params.Percent);
  // Called directly so that the edits match the chosen kind even if checking the button raises no
  // click.
  rb_FeeKindClick(rb_Kinds[kind]);
}

int TInvBalUserFeeEditDlg::FeeKind() const {
  for (int k = 0; k < ibfkCount; ++k)
    if (rb_Kinds[k]->Checked())
      return k;
  return -1;
}

// Ignores the sender and reads the buttons, which lets Fill call it as well; only the edit
// belonging to the chosen kind is enabled.
void TInvBalUserFeeEditDlg::rb_FeeKindClick(TObject*) {
  const int kind = FeeKind();
  edt_FixedFee->SetEnabled(kind == ibfkFixed);
  edt_PercentFee->SetEnabled(kind == ibfkPercent);
}

void TInvBalUserFeeEditDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Any result other than OK closes without a check, so unfinished entries don't hold up a cancel.
  if (ModalResult() != mrOk)
    return;
  CanClose = RunDialogCheck([this] {
    const int kind = FeeKind();
    // Zero counts as no entry for both values. A negative percentage passes, as it lowers the fee.
    if (kind == ibfkFixed && edt_FixedFee->GetAsCurrency().isZero())
      throw Exception(ibuText(SIBUserFeeNoFixed));
    if (kind == ibfkPercent && edt_PercentFee->GetAsInteger() == 0)
      throw Exception(ibuText(SIBUserFeeNoPercent));
  });
}

// Overwrites only the value of the chosen kind; the other one keeps what an earlier run stored.
void TInvBalUserFeeEditDlg::writeBack(TIBUserFeeEditParams& params) const {
  params.FeeKind = FeeKind();
  if (params.FeeKind == ibfkFixed)
    params.FixedFee = edt_FixedFee->GetAsCurrency();
  else if (params.FeeKind == ibfkPercent)
    params.Percent = edt_PercentFee->GetAsInteger();
}

// ---- the editor ----

bool TInvBalUserFeeEditor::Execute() {
  if (!frame_ || !frame_->DynCDS)
    return false;
  if (!TInvBalUserFeeEditDlg::Execute(frame_->FeeParams, marked_))
    return false;
  Run();
  return true;
}

void TInvBalUserFeeEditor::Run() {
  TClientDataSet* rows = frame_->DynCDS.get();
  if (!rows->FindField(QStringLiteral("bal_UserFee")))
    throw Exception(ibuText(SIBUserFeeNoField));
  // The result is dropped: the call is there for the error it raises on a missing field, before
  // any row is changed.
  rows->FieldByName(QStringLiteral("mat_Key"));
  rows->CheckBrowseMode();
  TZfdDBGrid* grid = frame_->GetMstGrid();
  // The bookmarks are copied out first, so moving through the rows doesn't depend on the grid's
  // selection. If the list stays empty, the current row is edited instead.
  std::vector<TBookmark> marked;
  if (marked_ > 0 && grid)
    for (int i = 0; i < grid->SelectedRows()->Count(); ++i)
      marked.push_back(grid->SelectedRows()->Items(i));
  TWaitForm* wait = ShowStoppableProgressForm(nullptr);
  Finally freeWait{[wait] { wait->Free(); }};
  if (frame_->btn_UserFeeMultiEdit)
    wait->lbl_Mes1->SetCaption(frame_->btn_UserFeeMultiEdit->Hint());
  rows->DisableControls();
  // Declared after freeWait and therefore run before it: the controls come back first, then the
  // wait form is freed, also when an exception leaves the method.
  Finally enable{[rows] { rows->EnableControls(); }};
  // A failing row is cancelled and the user asked whether to go on.
  const auto one = [&] { RunLineStep(rows, wait, ibuText(SIAMultiEditError), [&] { editRow(rows); }); };
  if (marked.empty()) {
    one();
  } else {
    int done = 0;
    for (const TBookmark& b : marked) {
      // A mark whose row is gone is passed over and not counted in done.
      if (!rows->BookmarkValid(b))
        continue;
      rows->GotoBookmark(b);
      one();
      // Progress and the stop button are looked at after rows 1, 6, 11 and so on. Stopping undoes
      // nothing: rows already posted keep their new fee, and the marks stay because the clearing
      // below is not reached.
      if (++done % 5 == 1) {
        if (wait->Cancelled())
          Abort();
        wait->SetProgress(int(marked.size()), done);
      }
    }
  }
  if (grid)
    grid->SelectedRows()->Clear();
}

void TInvBalUserFeeEditor::editRow(TClientDataSet* rows) {
  const TIBUserFeeEditParams& p = frame_->FeeParams;
  TField* fee = rows->FieldByName(QStringLiteral("bal_UserFee"));
  Currency value;
  switch (p.FeeKind) {
    case ibfkFixed: value = p.FixedFee; break;
    case ibfkPercent:
      // A row without a fee enters as zero. A percentage of 10 is passed as 110 and one of -10 as
      // 90, beside the base of 100.
      value = VQMulDiv(4, fee->IsNull() ? Currency() : fee->AsCurrency(), Currency(100), Currency(100 + p.Percent));
      break;
    default: {
      // The kind goes to InvMatUnitPrice as it stands, so the numbers of TIBUserFeeKind can't be
      // changed here alone. A row without a positive goods key is left as it is.
      const int mat = rows->FieldByName(QStringLiteral("mat_Key"))->AsInteger();
      // No price from the source: the row keeps its fee.
      if (mat <= 0 || !InvMatUnitPrice(p.FeeKind, mat, 0, value))
        return;
      break;
    }
  }
  // Editing starts only once the value is known, so the early return above leaves no row in edit
  // state.
  rows->Edit();
  fee->SetAsCurrency(value);
  rows->Post();
}
