#include "ui/framework/SimpleSelDlg.h"

#include "client/ui/ControlRoutines.h"
#include "client/ui/MessageDlg.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FrameworkForms.h"

VIVUR_DEFINE_CLASS(TSimpleSelDlg, TForm, CreatableFactory<TSimpleSelDlg>(), [](TClassBuilder<TSimpleSelDlg>& b) {
  b.MemberField("lbl_Title", &TSimpleSelDlg::lbl_Title);
  b.MemberField("lb_Select", &TSimpleSelDlg::lb_Select);
  b.MemberField("btn_OK", &TSimpleSelDlg::btn_OK);
  b.MemberField("btn_Cancel", &TSimpleSelDlg::btn_Cancel);
  b.Method("lb_SelectDblClick", &TSimpleSelDlg::lb_SelectDblClick);
  b.Method("FormCloseQuery", &TSimpleSelDlg::FormCloseQuery);
})

QStringList TSimpleSelDlg::DfmResources() const { return {FrameworkFormText("TSimpleSelDlg")}; }

void TSimpleSelDlg::SetTitle(const QString& text) { lbl_Title->SetCaption(text); }

void TSimpleSelDlg::ClearItems() {
  lb_Select->Clear();
  values_.clear();
}

void TSimpleSelDlg::AddItem(const QString& text, int value) {
  lb_Select->Items()->Add(text);
  values_.push_back(value);
}

void TSimpleSelDlg::FitListWidth() { FitListBoxScrollWidth(lb_Select); }

void TSimpleSelDlg::SelectValue(int value) {
  if (values_.empty())
    return;
  int index = 0;
  for (int i = 0; i < int(values_.size()); ++i)
    if (values_[i] == value) {
      index = i;
      break;
    }
  lb_Select->SetItemIndex(index);
}

int TSimpleSelDlg::GetSelectedValue() const {
  const int i = lb_Select->ItemIndex();
  return i >= 0 && i < int(values_.size()) ? values_[i] : -1;
}

QString TSimpleSelDlg::GetSelectedText() const {
  const int i = lb_Select->ItemIndex();
  return i >= 0 && i < lb_Select->Count() ? lb_Select->Items()->Strings(i) : QString();
}

void TSimpleSelDlg::lb_SelectDblClick(TObject*) { SetModalResult(mrOk); }

void TSimpleSelDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() == mrOk && lb_Select->ItemIndex() < 0) {
    ShowMessageDlg(QString::fromUtf8(SNoRowSelected), mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}
