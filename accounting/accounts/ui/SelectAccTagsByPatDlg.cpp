/*
 * Runs a modal dialog that sets an operation pattern's account tags on several accounts at once.
 * Execute makes the dialog, and LoadPattern reads the pattern's optional and mandatory tag masks
 * and hands them to the tag frame, which shows a control for each enabled tag named in either
 * mask. Tag n is bit n-1 of a mask and slot n-1 of the arrays. On OK, FormCloseQuery checks the
 * mandatory tags and asks for confirmation before the window may close; after that the frame's
 * values go back to the caller.
 */
#include "accounting/accounts/ui/SelectAccTagsByPatDlg.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/SingleTagColCondFrame.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TSelectAccTagsFrame, TFrame, CreatableFactory<TSelectAccTagsFrame>(),
                   [](TClassBuilder<TSelectAccTagsFrame>&) {})
VIVUR_DEFINE_CLASS(TSelectAccTagsByPatDlg, TForm, CreatableFactory<TSelectAccTagsByPatDlg>(),
                   [](TClassBuilder<TSelectAccTagsByPatDlg>&) {})

void TSelectAccTagsFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 440, 300);
  const TATTagsDef* defs = RequireAccApp().TagsDef();
  int order = 0;
  // Tags past 30 get no control, since TagFrames has 30 slots. A disabled tag leaves its slot
  // null, so the later loops test the pointer before using it.
  for (int n = 1; n <= defs->AccTags()->Count() && n <= 30; ++n) {
    if (!defs->AccTags()->GetTag(n)->Enabled)
      continue;
    auto* f = MakeControl<TSingleTagColCondFrame>(this, this, QStringLiteral("AccTagFrame%1").arg(n));
    f->SetAlign(alTop);
    // order counts just the tags that get a control: with tag 2 disabled, tags 1 and 3 take tab
    // orders 0 and 1.
    f->SetTabOrder(order++);
    f->Setup(TTagCondMode::Assignment, false, n);
    TagFrames[size_t(n - 1)] = f;
  }
  pnl_NoTags = MakeControl<TPanel>(this, this, QStringLiteral("pnl_NoTags"));
  pnl_NoTags->SetAlign(alClient);
  pnl_NoTags->SetCaption(u("هیچ برچسبی در الگوی عملیات تعریف نشده است"));
  pnl_NoTags->SetVisible(false);
  OnDblClick = [this](TObject*) { ShowMessageDlg(TabOrderText(), mtInformation, MsgBtn(mbOK)); };
}

void TSelectAccTagsFrame::LoadPattern(int optMask, int manMask, const TAccTagValues& values) {
  // Kept for CheckMandatory, which runs later, when the user presses OK.
  manMask_ = manMask;
  bool any = false;
  for (int n = 1; n <= 30; ++n) {
    TSingleTagColCondFrame* f = TagFrames[size_t(n - 1)];
    if (!f)
      continue;
    // An optional mask of 4 (bit 2) and a mandatory mask of 1 (bit 0) show tags 1 and 3 and hide
    // the others.
    const bool shown = ((optMask | manMask) & (1 << (n - 1))) != 0;
    f->SetVisible(shown);
    if (shown) {
      f->SetValue(values[size_t(n - 1)]);
      any = true;
    }
  }
  pnl_NoTags->SetVisible(!any);
}

// A mandatory tag without a visible control is passed over. An exception from a control's own
// check goes up to FormCloseQuery, which shows its message and keeps the dialog open.
void TSelectAccTagsFrame::CheckMandatory() {
  for (int n = 1; n <= 30; ++n)
    if (TSingleTagColCondFrame* f = TagFrames[size_t(n - 1)]; f && f->Visible() && (manMask_ & (1 << (n - 1))))
      f->CheckMandatory();
}

TAccTagValues TSelectAccTagsFrame::Values() const {
  // Starts with zeros, so hidden tags and empty slots come out as 0, which ChangesText takes as no
  // change.
  TAccTagValues out{};
  for (int n = 1; n <= 30; ++n)
    if (TSingleTagColCondFrame* f = TagFrames[size_t(n - 1)]; f && f->Visible())
      out[size_t(n - 1)] = f->GetValue();
  return out;
}

QString TSelectAccTagsFrame::ChangesText() const {
  const TATTagsDef* defs = RequireAccApp().TagsDef();
  const TAccTagValues v = Values();
  QString text;
  for (int n = 1; n <= 30; ++n) {
    const int value = v[size_t(n - 1)];
    if (value == 0)
      continue;
    // A non-zero value comes from a slot that has a control, so n is within the tag count here.
    const TATTag* tag = defs->AccTags()->GetTag(n);
    // The line break leads each entry because ConfirmText puts this text straight after the
    // pattern's caption. TagValueEmpty is a change too: it clears the tag.
    text += QLatin1Char('\r') + tag->Desc + QStringLiteral(": ") +
            (value == TagValueEmpty ? u("پاک (خالي) خواهد شد") : tag->ValueToText(value));
  }
  return text;
}

QString TSelectAccTagsFrame::TabOrderText() const {
  QStringList lines;
  for (TSingleTagColCondFrame* f : TagFrames)
    if (f && f->Visible())
      lines << QStringLiteral("%1: %2").arg(f->Caption()).arg(f->TabOrder());
  return lines.join(QLatin1Char('\r'));
}

void TSelectAccTagsByPatDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetCaption(u("تعیین یکباره الگوی عملیات و برچسبهای حساب"));
  SetBorderStyle(bsDialog);
  SetClientWidth(460);
  SetClientHeight(420);
  auto* top = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Top"));
  top->SetAlign(alTop);
  top->SetHeight(52);
  top->SetBevelOuter(bvNone);
  lbl_Count = MakeControl<TLabel>(this, top, QStringLiteral("lbl_Count"));
  lbl_Count->SetBounds(10, 6, 440, 18);
  lbl_Pat = MakeControl<TLabel>(this, top, QStringLiteral("lbl_Pat"));
  lbl_Pat->SetBounds(10, 28, 440, 18);
  auto* bottom = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Bottom"));
  bottom->SetAlign(alBottom);
  bottom->SetHeight(44);
  bottom->SetBevelOuter(bvNone);
  btn_OK = MakeControl<TBitBtn>(this, bottom, QStringLiteral("btn_OK"));
  btn_OK->SetBounds(354, 8, 96, 28);
  btn_OK->SetCaption(u("تصويب"));
  btn_OK->SetModalResult(mrOk);
  btn_OK->SetDefault(true);
  btn_Cancel = MakeControl<TBitBtn>(this, bottom, QStringLiteral("btn_Cancel"));
  btn_Cancel->SetBounds(250, 8, 96, 28);
  btn_Cancel->SetCaption(u("لغو"));
  btn_Cancel->SetModalResult(mrCancel);
  btn_Cancel->SetCancel(true);
  TagsFrame = MakeControl<TSelectAccTagsFrame>(this, this, QStringLiteral("TagsFrame"));
  TagsFrame->SetAlign(alClient);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TSelectAccTagsByPatDlg::LoadPattern(int accCount, int patKey, const TAccTagValues& values) {
  lbl_Count->SetCaption(QString::number(accCount));
  TAccCltApp& app = RequireAccApp();
  // The text starts at the column list, without "select". The fields are read below by position,
  // so the column order must stay as it is.
  app.OpenReqSQL(QStringLiteral("ap_Code, ap_Name, ap_AccOpTags, ap_AccManTags from _AccGovPats where ap_Key = ?"),
                 {patKey});
  TOrvaCDS* ds = app.ReqCDS();
  int opt = 0, man = 0;
  // An unknown pattern leaves both masks at 0, so the frame hides its tag controls and shows
  // pnl_NoTags.
  if (ds->IsEmpty()) {
    lbl_Pat->SetCaption(u("يافت نشد!"));
  } else {
    lbl_Pat->SetCaption(Format(QStringLiteral("%d - %s"), {ds->Fields()[0]->AsInteger(), ds->Fields()[1]->AsString()}));
    opt = ds->Fields()[2]->AsInteger();
    man = ds->Fields()[3]->AsInteger();
  }
  TagsFrame->LoadPattern(opt, man, values);
}

QString TSelectAccTagsByPatDlg::ConfirmText() const {
  const QString changes = u("الگوي عمليات حساب: ") + lbl_Pat->GetText() + TagsFrame->ChangesText();
  return Format(u("تغييرات زير در حسابهاي انتخاب شده داده خواهند شد:\r\r%s\r\rتوجه: مقادير قبلي مندرج در حساب(ها) با "
                  "مقادير فوق جايگزين خواهند شد.\r\rآيا تاييد ميکنيد؟"),
                {changes});
}

void TSelectAccTagsByPatDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Closing with any result but mrOk goes ahead without checks or questions.
  if (ModalResult() != mrOk)
    return;
  try {
    TagsFrame->CheckMandatory();
  } catch (const Exception& e) {
    ShowMessageDlg(e.Message, mtError, MsgBtn(mbOK));
    CanClose = false;
    return;
  }
  if (ShowMessageDlg(ConfirmText(), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    CanClose = false;
}

bool TSelectAccTagsByPatDlg::Execute(int accCount, int patKey, TAccTagValues& values) {
  auto* dlg = Create<TSelectAccTagsByPatDlg>(nullptr);
  // Frees the dialog on each way out, including an exception from LoadPattern.
  struct Guard {
    TSelectAccTagsByPatDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  dlg->LoadPattern(accCount, patKey, values);
  if (dlg->ShowModal() != mrOk)
    return false;
  // Written after OK alone, so a cancelled dialog leaves the caller's array as it was. The copy is
  // made before guard frees the dialog.
  values = dlg->TagsFrame->Values();
  return true;
}
