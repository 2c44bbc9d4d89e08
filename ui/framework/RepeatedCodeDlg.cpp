/*
 * Warns about two clashing codes and lets the user jump to the row of either one.
 * ShowRepeatedCodeDlg creates the form, passes the codes and the dataset to Setup, and returns the
 * modal result after freeing the form. Both code buttons end in locateCode, which moves the
 * caller's own dataset, so the cursor stays on the found row after the form has closed.
 */
#include "ui/framework/RepeatedCodeDlg.h"

#include "client/ui/MessageDlg.h"
#include "platform/data/DataSet.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FrameworkForms.h"

// Controls and click handlers are registered by name for the form text that DfmResources returns,
// so a control or handler renamed there must be renamed here too.
VIVUR_DEFINE_CLASS(TRepeatedCodeDlg, TForm, CreatableFactory<TRepeatedCodeDlg>(),
                   [](TClassBuilder<TRepeatedCodeDlg>& b) {
                     b.MemberField("pnl_Msg", &TRepeatedCodeDlg::pnl_Msg);
                     b.MemberField("lbl_Msg", &TRepeatedCodeDlg::lbl_Msg);
                     b.MemberField("pnl_Code1", &TRepeatedCodeDlg::pnl_Code1);
                     b.MemberField("lbl_Code1", &TRepeatedCodeDlg::lbl_Code1);
                     b.MemberField("btn_Code1", &TRepeatedCodeDlg::btn_Code1);
                     b.MemberField("pnl_Code2", &TRepeatedCodeDlg::pnl_Code2);
                     b.MemberField("lbl_Code2", &TRepeatedCodeDlg::lbl_Code2);
                     b.MemberField("btn_Code2", &TRepeatedCodeDlg::btn_Code2);
                     b.MemberField("lbl_Question", &TRepeatedCodeDlg::lbl_Question);
                     b.MemberField("btn_Yes", &TRepeatedCodeDlg::btn_Yes);
                     b.MemberField("btn_No", &TRepeatedCodeDlg::btn_No);
                     b.Method("btn_Code1Click", &TRepeatedCodeDlg::btn_Code1Click);
                     b.Method("btn_Code2Click", &TRepeatedCodeDlg::btn_Code2Click);
                   })

QStringList TRepeatedCodeDlg::DfmResources() const { return {FrameworkFormText("TRepeatedCodeDlg")}; }

// Must run before the form is shown: the code buttons work from the dataset, field name and codes
// stored here. The dataset is the caller's; the form keeps a plain pointer and does not free it,
// so it must outlive the modal run.
void TRepeatedCodeDlg::Setup(TDataSet* dataSet, const QString& codeField, const QString& kindWord,
                             const QString& code1, const QString& code2) {
  dataSet_ = dataSet;
  codeField_ = codeField;
  code1_ = code1;
  code2_ = code2;
  SetCaption(QStringLiteral("اخطار - %1 تكراري يا وابسته").arg(kindWord));
  // Equality alone chooses the wording. Two different codes are taken as parent and child in that
  // order without a test, so the caller must pass the parent first.
  if (code1 == code2) {
    pnl_Code2->SetVisible(false);
    lbl_Msg->SetCaption(QStringLiteral("%1 تكراري در مجموعه درج شده است.").arg(kindWord));
    // Giving both values to one arg call fills the places in a single pass, so a percent sign with
    // a digit inside the first value is not taken for a place.
    lbl_Code1->SetCaption(QStringLiteral("كد %1: %2").arg(kindWord, code1));
  } else {
    pnl_Code2->SetVisible(true);
    lbl_Msg->SetCaption(QStringLiteral("دو %1 كه يكي زيرگروه ديگري است در مجموعه درج شدهاند.").arg(kindWord));
    lbl_Code1->SetCaption(QStringLiteral("كد %1 سرگروه: %2").arg(kindWord, code1));
    lbl_Code2->SetCaption(QStringLiteral("كد %1 زيرگروه: %2").arg(kindWord, code2));
  }
}

void TRepeatedCodeDlg::locateCode(const QString& code) {
  // A missing dataset is reported like a code that is not found. In both cases the modal result
  // stays unset, so the form remains open and the other button can be tried.
  if (!dataSet_ || !dataSet_->Locate(codeField_, code)) {
    ShowMessageDlg(QString::fromUtf8(SRepeatedCodeNotFound).replace(QLatin1String("%s"), code), mtError,
                   MsgBtn(mbOK));
    return;
  }
  SetModalResult(mrNo);
}

void TRepeatedCodeDlg::btn_Code1Click(TObject*) { locateCode(code1_); }
void TRepeatedCodeDlg::btn_Code2Click(TObject*) { locateCode(code2_); }

TModalResult ShowRepeatedCodeDlg(TDataSet* dataSet, const QString& codeField, const QString& kindWord,
                                 const QString& code1, const QString& code2) {
  auto* dlg = Create<TRepeatedCodeDlg>(nullptr);
  dlg->Setup(dataSet, codeField, kindWord, code1, code2);
  const TModalResult result = dlg->ShowModal();
  dlg->Free();
  return result;
}
