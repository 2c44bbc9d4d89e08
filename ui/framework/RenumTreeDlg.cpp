/*
 * Asks for the first number of a renumbering in a modal form built in code, and refuses a start
 * that would give the last child too many digits. ExecRenumTreeDlg fills the form through
 * PrepareRenumDlg, which also sets the limit and the confirmation text used later at closing.
 * Closing with OK goes through FormCloseQuery to CheckStartNumber, whose exceptions keep the form
 * open.
 */
#include "ui/framework/RenumTreeDlg.h"

#include "client/ui/MessageDlg.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

#include <cmath>

VIVUR_DEFINE_CLASS(TRenumTreeDlg, TForm, CreatableFactory<TRenumTreeDlg>(), [](TClassBuilder<TRenumTreeDlg>&) {})

void TRenumTreeDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 440, 250);
  int top = 10;
  // Each call places a label at the current top and moves top down by its height plus 6: the
  // first, 34 high at 10, puts the second at 50. The calls must follow the order on screen, and
  // the start number row uses the top they leave.
  auto label = [&](const char* name, int height) {
    auto* l = MakeControl<TLabel>(this, this, QString::fromLatin1(name));
    l->SetBounds(10, top, 420, height);
    l->SetWordWrap(true);
    top += height + 6;
    return l;
  };
  lbl_Msg1 = label("lbl_Msg1", 34);
  lbl_Parent = label("lbl_Parent", 18);
  lbl_Count = label("lbl_Count", 18);
  lbl_Msg2 = label("lbl_Msg2", 50);
  lbl_CodeCount = label("lbl_CodeCount", 18);
  lbl_StartNum = MakeControl<TLabel>(this, this, QStringLiteral("lbl_StartNum"));
  lbl_StartNum->SetBounds(250, top + 4, 180, 18);
  lbl_StartNum->SetCaption(u("شمارهگذاري با شروع از"));
  edt_StartNum = MakeControl<TSpinEdit>(this, this, QStringLiteral("edt_StartNum"));
  edt_StartNum->SetBounds(130, top, 110, 24);
  AddOkCancel(this, 440, 250, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TRenumTreeDlg::PrepareRenumDlg(const QString& item, const QString& itemsA, const QString& itemsB,
                                    const QString& parent, int childDigitCount, int childCount, int codeCount,
                                    int startNum) {
  SetCaption(Format(u("شمارهگذاري مجدد %s همگروه"), {itemsB}));
  lbl_Msg1->SetCaption(
      Format(u("تمامي %s همگروه از ابتدا و با شروع از شماره موردنظر کاربر شمارهگذاري خواهند شد."), {itemsB}));
  lbl_Parent->SetCaption(Format(u("%s سرگروه: %s"), {item, parent}));
  lbl_Count->SetCaption(Format(u("تعداد %s همگروه: %d"), {itemsB, childCount}));
  lbl_Msg2->SetCaption(Format(u("در اين فرآيند، کد تمامي %s تعريف شده در زيرگروه %s شمارهگذاري شده نيز تغيير خواهند "
                                "نمود. زمان موردنياز براي انجام اين عمليات بستگي به تعداد اين %s خواهد داشت."),
                              {itemsB, itemsB, itemsA}));
  lbl_CodeCount->SetCaption(Format(u("در اين فرآيند، کد %d %s تغيير خواهند کرد."), {codeCount, item}));
  // The last child's number, start + count - 1, must still fit the digits.
  maxStart_ = int(std::lround(std::pow(10.0, childDigitCount))) - childCount;
  edt_StartNum->SetMinValue(0);
  // With 2 digits and 5 children maxStart_ is 95, giving 95 to 99. The edit accepts one more, 96,
  // so that CheckStartNumber can refuse it with a message naming the limit. With more children
  // than numbers maxStart_ is negative; the bound then stays at 1, above the minimum, and every
  // entry is refused.
  edt_StartNum->SetMaxValue(std::max(maxStart_ + 1, 1));
  edt_StartNum->SetValue(startNum);
  // The text names the counts but not the start number, so it can be built before the user has
  // chosen one.
  confirm_ = Format(u("تاييد شمارهگذاري مجدد %d %s\r%s سرگروه: %s\r\rانجام اين عمل منجر به تغيير کد %d %s خواهد شد. "
                      "تغييرات قابل بازگشت نخواهند بود.\r\rآيا تاييد ميکنيد؟"),
                    {childCount, item, item, parent, codeCount, item});
}

// The limit is tested first, so the user is not asked to confirm a start that cannot be used. Any
// answer other than Yes aborts.
void TRenumTreeDlg::CheckStartNumber() {
  if (edt_StartNum->Value() > maxStart_)
    throw Exception(Format(QString::fromUtf8(SRenumStartTooLarge), {maxStart_}));
  if (ShowMessageDlg(confirm_, mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TRenumTreeDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  // EAbort is caught before its base Exception: a declined confirmation must keep the form open
  // without an error box, while a start above the limit shows its message.
  try {
    CheckStartNumber();
  } catch (const EAbort&) {
    CanClose = false;
  } catch (const Exception& e) {
    ShowMessageDlg(e.Message, mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}

bool ExecRenumTreeDlg(const QString& item, const QString& itemsA, const QString& itemsB, const QString& parent,
                      int childDigitCount, int childCount, int codeCount, int& startNum) {
  return RunDialog<TRenumTreeDlg>(
      [&](TRenumTreeDlg* d) {
        d->PrepareRenumDlg(item, itemsA, itemsB, parent, childDigitCount, childCount, codeCount, startNum);
      },
      [&](TRenumTreeDlg* d) { startNum = d->edt_StartNum->Value(); });
}
