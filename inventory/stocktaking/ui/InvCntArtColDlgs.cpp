/*
 * Builds three modal dialogs that ask how count columns of a stock-taking sheet should be filled,
 * cleared or turned from empty to zero. They change no lines themselves; the answer goes back to
 * the caller as a choice structure or a flag. Each Exec function gives RunDialog two callbacks,
 * one that calls Prepare with the marked-row count and one that copies the answer out. Prepare
 * must come before the answers are read, because it sets the defaults and, in the fill and clear
 * dialogs, the mode that the close check depends on. List positions serve directly as answer
 * values, so the order in which items are added matters.
 */
#include "inventory/stocktaking/ui/InvCntArtColDlgs.h"

#include "client/ui/MessageDlg.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/RadioGroupItems.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TInvCntArtCopyColDlg, TForm, CreatableFactory<TInvCntArtCopyColDlg>(),
                   [](TClassBuilder<TInvCntArtCopyColDlg>&) {})
VIVUR_DEFINE_CLASS(TInvCntArtClearColDlg, TForm, CreatableFactory<TInvCntArtClearColDlg>(),
                   [](TClassBuilder<TInvCntArtClearColDlg>&) {})
VIVUR_DEFINE_CLASS(TInvCntArtFCNullToZeroDlg, TForm, CreatableFactory<TInvCntArtFCNullToZeroDlg>(),
                   [](TClassBuilder<TInvCntArtFCNullToZeroDlg>&) {})

namespace {

constexpr int kColDlgWidth = 360;

// Clearing canClose keeps the dialog open after the message, so the user can correct the choice
// instead of starting again.
void iccRefuseClose(const char* text, bool& canClose) {
  ShowMessageDlg(u(text), mtError, MsgBtn(mbOK));
  canClose = false;
}

// The marked-rows box: enabled, ticked and counted with marks; without
// them disabled and clear.
TCheckBox* iccSelectedOnly(TForm* f, int top) {
  return PlaceCaptioned<TCheckBox>(f, f, "cb_SelectedOnly", "فقط در سطرهاي انتخاب شده", 10, top, kColDlgWidth - 20);
}

// Marked rows make the restricted scope the default. With none, the box is both disabled and
// unticked, so the answer read from it is false and the caption stays as it was.
void iccPrepareSelectedOnly(TCheckBox* box, int markedCount) {
  if (markedCount > 0)
    box->SetCaption(Format(u("فقط در %d سطر انتخاب شده"), {markedCount}));
  box->SetEnabled(markedCount > 0);
  box->SetChecked(markedCount > 0);
}

}  // namespace

// ---- fill a count series ----

void TInvCntArtCopyColDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, kColDlgWidth, 170);
  lbl_DstCopyCnt = PlaceCaptioned<TLabel>(this, this, "lbl_DstCopyCnt", "پرکردن", 270, 14, 80);
  cb_DstCopyCnt = PlaceControl<TComboBox>(this, this, "cb_DstCopyCnt", 10, 12, 250, 24);
  cb_DstCopyCnt->SetStyle(csDropDownList);
  lbl_SrcCopyCnt = PlaceCaptioned<TLabel>(this, this, "lbl_SrcCopyCnt", "با", 270, 46, 80);
  cb_SrcCopyCnt = PlaceControl<TComboBox>(this, this, "cb_SrcCopyCnt", 10, 44, 250, 24);
  cb_SrcCopyCnt->SetStyle(csDropDownList);
  // The position is the source number handed back: 0 takes the values the other counts share, 1 to
  // 3 the first to third count.
  for (const char* item : {"مقادير مشترک ساير شمارشها", "مقادير شمارش اول", "مقادير شمارش دوم", "مقادير شمارش سوم"})
    cb_SrcCopyCnt->Items()->Add(u(item));
  cb_SelectedOnly = iccSelectedOnly(this, 82);
  AddOkCancel(this, kColDlgWidth, 170, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TInvCntArtCopyColDlg::Prepare(int mode, int markedCount) {
  mode_ = mode;
  cb_DstCopyCnt->Items()->Clear();
  if (mode == 0) {
    SetCaption(u("پر کردن يک سري شمارش"));
    for (const char* item : {"شمارش سري اول", "شمارش سري دوم", "شمارش سري سوم"})
      cb_DstCopyCnt->Items()->Add(u(item));
  } else {
    SetCaption(u("پر کردن شمارش نهايي"));
    cb_DstCopyCnt->Items()->Add(u("شمارش نهايي"));
  }
  // Outside mode 0 the list holds the final count alone, so there is nothing to choose.
  cb_DstCopyCnt->SetEnabled(mode == 0);
  lbl_DstCopyCnt->SetEnabled(mode == 0);
  cb_DstCopyCnt->SetItemIndex(0);
  cb_SrcCopyCnt->SetItemIndex(0);
  iccPrepareSelectedOnly(cb_SelectedOnly, markedCount);
}

// The two numbers have different bases: filling the second series from the third gives SrcCntNo 3
// and DstCntNo 1. Outside mode 0 DstCntNo is 0 as well, but there it means the final count, so the
// caller has to read it together with the mode.
TInvCntCopyColChoice TInvCntArtCopyColDlg::Answers() const {
  TInvCntCopyColChoice c;
  c.SrcCntNo = cb_SrcCopyCnt->ItemIndex();
  c.DstCntNo = cb_DstCopyCnt->ItemIndex();
  c.SelectedOnly = cb_SelectedOnly->Checked();
  return c;
}

void TInvCntArtCopyColDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  // Refuses to fill a series from itself. The source list has an extra entry at the top, so the
  // second series is 1 as destination and 2 as source, and 2 == 1 + 1 matches. The mode test is
  // needed because destination 0 is otherwise the final count, which may well be filled from the
  // first count.
  if (mode_ == 0 && cb_SrcCopyCnt->ItemIndex() == cb_DstCopyCnt->ItemIndex() + 1)
    iccRefuseClose(SInvCntCopySameSeries, CanClose);
}

bool ExecInvCntArtCopyColDlg(int mode, int markedCount, TInvCntCopyColChoice& choice) {
  return RunDialog<TInvCntArtCopyColDlg>([&](TInvCntArtCopyColDlg* d) { d->Prepare(mode, markedCount); },
                                         [&](TInvCntArtCopyColDlg* d) { choice = d->Answers(); });
}

// ---- clear count series ----

void TInvCntArtClearColDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, kColDlgWidth, 210);
  SetCaption(u("پاک کردن مقادير شمارش"));
  lbl_InvCnt = PlaceCaptioned<TLabel>(this, this, "lbl_InvCnt", "پاک کردن", 270, 12, 80);
  cb_InvCnt = PlaceControl<TCheckListBox>(this, this, "cb_InvCnt", 10, 10, 250, 90);
  // The position of an item is also its bit number in CntsToNull.
  for (const char* item : {"شمارش اول", "شمارش دوم", "شمارش سوم", "شمارش نهايي"})
    cb_InvCnt->Items()->Add(u(item));
  cb_SelectedOnly = iccSelectedOnly(this, 120);
  AddOkCancel(this, kColDlgWidth, 210, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// Mode 0 leaves the first three series to the user and bars the final one. Other modes tick the
// final count alone and lock the whole list, so only the row scope remains open.
void TInvCntArtClearColDlg::Prepare(int mode, int markedCount) {
  mode_ = mode;
  constexpr int final = 3;
  if (mode == 0) {
    cb_InvCnt->SetItemEnabled(final, false);
  } else {
    for (int i = 0; i < 4; ++i)
      cb_InvCnt->SetChecked(i, i == final);
    cb_InvCnt->SetEnabled(false);
    lbl_InvCnt->SetEnabled(false);
  }
  iccPrepareSelectedOnly(cb_SelectedOnly, markedCount);
}

TInvCntClearColChoice TInvCntArtClearColDlg::Answers() const {
  TInvCntClearColChoice c;
  // Ticking the first and third counts gives 1 | 4 = 5. In mode 0 the i < 3 test keeps the final
  // count's bit, 8, out of the mask whatever its box shows.
  for (int i = 0; i < 4; ++i)
    if (cb_InvCnt->Checked(i) && (mode_ != 0 || i < 3))
      c.CntsToNull |= 1 << i;
  // The final-count modes empty the final count only.
  if (mode_ != 0)
    c.CntsToNull = 8;
  c.SelectedOnly = cb_SelectedOnly->Checked();
  return c;
}

void TInvCntArtClearColDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // An empty mask is possible only in mode 0, since the other modes always answer 8. Cancelling is
  // never held back.
  if (ModalResult() == mrOk && mode_ == 0 && Answers().CntsToNull == 0)
    iccRefuseClose(SInvCntNoSeriesChosen, CanClose);
}

bool ExecInvCntArtClearColDlg(int mode, int markedCount, TInvCntClearColChoice& choice) {
  return RunDialog<TInvCntArtClearColDlg>([&](TInvCntArtClearColDlg* d) { d->Prepare(mode, markedCount); },
                                          [&](TInvCntArtClearColDlg* d) { choice = d->Answers(); });
}

// ---- empty final counts to zero ----

void TInvCntArtFCNullToZeroDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 460, height = 250;
  SetDialogFrame(this, width, height);
  SetCaption(u("صفر کردن مقادیر شمارش نهایی خالی (وارد نشده)"));
  lbl_Explain1 = PlaceControl<TLabel>(this, this, "lbl_Explain1", 10, 10, width - 20, 36);
  lbl_Explain1->SetWordWrap(true);
  // The two texts tell the user why the choice matters: an empty final count has no effect when
  // the sheet is registered, while a zero means the goods are absent and produces a shortage of
  // their whole system stock.
  lbl_Explain1->SetCaption(u("مقادیر شمارش نهایی خالی (پاک شده) در فرآیند ثبت برگه انبارگردانی تاثیر داده نمیشوند."));
  lbl_Explain2 = PlaceControl<TLabel>(this, this, "lbl_Explain2", 10, 50, width - 20, 52);
  lbl_Explain2->SetWordWrap(true);
  lbl_Explain2->SetCaption(
      u("در مقابل، شمارش نهایی با مقدار صفر به معنی عدم وجود کالا بوده و منجر به رخداد کسر انبارگردانی به اندازه کل "
        "موجودی کالا (در سیستم) خواهد شد."));
  rg_Operation = PlaceControl<TRadioGroup>(this, this, "rg_Operation", 10, 108, width - 20, 84);
  // Prepare and SelectedOnly rely on this order: 0 is all displayed lines, 1 the marked ones.
  rg_Operation->Items()->Add(u("صفر کردن در همه سطرهای نمایش داده شده"));
  rg_Operation->Items()->Add(u("صفر کردن در سطرهای انتخاب شده"));
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
}

// With 5 marked rows the second option names the 5 and is preselected; with 0 it is disabled and
// the first option is chosen, so SelectedOnly gives false.
void TInvCntArtFCNullToZeroDlg::Prepare(int markedCount) {
  if (markedCount > 0)
    rg_Operation->Items()->SetString(1, Format(u("صفر کردن %d سطر انتخاب شده"), {markedCount}));
  SetRadioGroupItemEnabled(rg_Operation, 1, markedCount > 0);
  rg_Operation->SetItemIndex(markedCount > 0 ? 1 : 0);
}

bool TInvCntArtFCNullToZeroDlg::SelectedOnly() const { return rg_Operation->ItemIndex() == 1; }

bool ExecInvCntArtFCNullToZeroDlg(int markedCount, bool& selectedOnly) {
  return RunDialog<TInvCntArtFCNullToZeroDlg>([&](TInvCntArtFCNullToZeroDlg* d) { d->Prepare(markedCount); },
                                              [&](TInvCntArtFCNullToZeroDlg* d) { selectedOnly = d->SelectedOnly(); });
}
