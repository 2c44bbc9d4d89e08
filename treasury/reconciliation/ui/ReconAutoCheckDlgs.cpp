/*
 * Builds and runs the yes/no questions asked before an automatic clearing. The base class lays out
 * the labels, box and buttons, and each derived class adds its own caption and box text after it.
 * A static Execute makes the dialog, has Prepare write the names and counts into the labels, and
 * hands it to the shared run, which shows it, reads the answer and frees it. Prepare needs the
 * labels that AfterConstruction makes, so it can't come earlier.
 */
#include "treasury/reconciliation/ui/ReconAutoCheckDlgs.h"

#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TReconAutoCheckDlg, TForm, nullptr, [](TClassBuilder<TReconAutoCheckDlg>& b) {
  b.Method("cb_ConfirmEachClick", &TReconAutoCheckDlg::cb_ConfirmEachClick);
})
VIVUR_DEFINE_CLASS(TRTAutoCheckDlg, TReconAutoCheckDlg, CreatableFactory<TRTAutoCheckDlg>(),
                   [](TClassBuilder<TRTAutoCheckDlg>&) {})
VIVUR_DEFINE_CLASS(TETAutoCheckDlg, TReconAutoCheckDlg, CreatableFactory<TETAutoCheckDlg>(),
                   [](TClassBuilder<TETAutoCheckDlg>&) {})

namespace {

QString acu(const char* s) { return QString::fromUtf8(s); }
// The texts break their lines with \r.
QString lines(QString s) { return s.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

constexpr int kAutoWidth = 460, kAutoHeight = 250;

}  // namespace

void TReconAutoCheckDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, kAutoWidth, kAutoHeight);
  lbl_FocusedNum = PlaceControl<TLabel>(this, this, "lbl_FocusedNum", 10, 10, kAutoWidth - 20, 64);
  lbl_TransCount = PlaceControl<TLabel>(this, this, "lbl_TransCount", 10, 80, kAutoWidth - 20, 40);
  cb_ConfirmEach = PlaceControl<TCheckBox>(this, this, "cb_ConfirmEach", 10, 124, kAutoWidth - 20, 20);
  lbl_SortMsg = PlaceControl<TLabel>(this, this, "lbl_SortMsg", 10, 148, kAutoWidth - 20, 40);
  lbl_Confirm = PlaceCaptioned<TLabel>(this, this, "lbl_Confirm", "آيا تاييد ميكنيد؟", 10, 192, kAutoWidth - 20);
  for (TLabel* l : {lbl_FocusedNum, lbl_TransCount, lbl_SortMsg})
    l->SetWordWrap(true);
  btn_Yes = MakeControl<TBitBtn>(this, this, QStringLiteral("btn_Yes"));
  // Both buttons are placed from the right and bottom edges: with a 460 by 250 frame Yes covers x
  // 354 to 450 and No 250 to 346, 8 apart, and both end at y 240. A new frame size moves them
  // along, but the labels keep their fixed tops.
  btn_Yes->SetBounds(kAutoWidth - 106, kAutoHeight - 38, 96, 28);
  btn_Yes->SetCaption(acu("بله"));
  btn_Yes->SetModalResult(mrYes);
  btn_Yes->SetDefault(true);
  btn_No = MakeControl<TBitBtn>(this, this, QStringLiteral("btn_No"));
  btn_No->SetBounds(kAutoWidth - 210, kAutoHeight - 38, 96, 28);
  btn_No->SetCaption(acu("خير"));
  btn_No->SetModalResult(mrNo);
  btn_No->SetCancel(true);
  cb_ConfirmEach->OnClick = [this](TObject* s) { cb_ConfirmEachClick(s); };
}

void TReconAutoCheckDlg::cb_ConfirmEachClick(TObject*) { lbl_SortMsg->SetVisible(cb_ConfirmEach->Checked()); }

// Takes over dlg, which must not be used after the call: the guard frees it on each way out, an
// exception from ShowModal included.
bool TReconAutoCheckDlg::run(TReconAutoCheckDlg* dlg, bool& confirmEach) {
  struct Guard {
    TReconAutoCheckDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  dlg->cb_ConfirmEach->SetChecked(confirmEach);
  // Set directly as well as in the click handler, so the note fits the starting state before the
  // user has touched the box.
  dlg->lbl_SortMsg->SetVisible(confirmEach);
  // A result other than mrYes counts as No, and confirmEach then keeps the caller's value even if
  // the box was changed.
  if (dlg->ShowModal() != mrYes)
    return false;
  confirmEach = dlg->cb_ConfirmEach->Checked();
  return true;
}

void TRTAutoCheckDlg::AfterConstruction() {
  // The base makes cb_ConfirmEach; before this call the pointer is still null.
  TReconAutoCheckDlg::AfterConstruction();
  SetCaption(acu("تصفيه خودكار رخدادها با هم"));
  cb_ConfirmEach->SetCaption(acu("قبل از تصفيه هر سري از رخدادها تاييد اخذ شود"));
}

void TRTAutoCheckDlg::Prepare(const QString& kindName, int count) {
  lbl_FocusedNum->SetCaption(acu("درخواست تصفيه خودكار رخدادها برحسب %1").arg(kindName));
  lbl_TransCount->SetCaption(acu("تعداد رخدادهايي كه تصفيه خواهند شد: %1").arg(count));
  lbl_SortMsg->SetCaption(acu("توجه: تاييد عمليات تصفيه مستلزم مرتبسازي رخدادها بر حسب %1 خواهد بود.").arg(kindName));
}

bool TRTAutoCheckDlg::Execute(const QString& kindName, int count, bool& confirmEach) {
  auto* dlg = Create<TRTAutoCheckDlg>(nullptr);
  dlg->Prepare(kindName, count);
  return run(dlg, confirmEach);
}

void TETAutoCheckDlg::AfterConstruction() {
  TReconAutoCheckDlg::AfterConstruction();
  SetCaption(acu("تصفيه خودكار سطرهاي صورتحسابها با رخدادها"));
  cb_ConfirmEach->SetCaption(acu("قبل از تصفيه هر سري از سطرها و رخدادها تاييد اخذ شود"));
}

void TETAutoCheckDlg::Prepare(const QString& transKindName, const QString& extKindName, int extCount, int transCount) {
  // The statement name fills %1 and the voucher name %2, the reverse of the parameter order. The
  // two-argument arg replaces both in one pass, so a %2 inside the first name is left alone.
  lbl_FocusedNum->SetCaption(lines(acu("درخواست تصفيه خودكار سطرهاي صورتحسابها با رخدادهاي مالي\r\rبرحسب %1 در  "
                                       "سطرهاي صورتحسابها\rبرحسب %2 در رخدادهاي مالي")
                                       .arg(extKindName, transKindName)));
  // Chained arg calls fill the lowest marker left: with extCount 12 and transCount 9, %1 becomes
  // 12 and then %2 becomes 9.
  lbl_TransCount->SetCaption(lines(acu("تعداد سطرهايي كه تصفيه خواهند شد: %1\rتعداد رخدادهايي كه تصفيه خواهند شد: %2")
                                       .arg(extCount)
                                       .arg(transCount)));
  lbl_SortMsg->SetCaption(acu("توجه: تاييد عمليات تصفيه مستلزم مرتبسازي سطرهاي صورتحسابها بر حسب %1 و مرتبسازي "
                              "رخدادها بر حسب %2 خواهد بود.  ")
                              .arg(extKindName, transKindName));
}

bool TETAutoCheckDlg::Execute(const QString& transKindName, const QString& extKindName, bool& confirmEach, int extCount,
                              int transCount) {
  auto* dlg = Create<TETAutoCheckDlg>(nullptr);
  dlg->Prepare(transKindName, extKindName, extCount, transCount);
  return run(dlg, confirmEach);
}
