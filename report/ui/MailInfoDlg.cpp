/*
 * Shows the settings of an e-mail export in a modal dialog and writes them back to the mail filter
 * if the user accepts. ExecuteMailInfoDlg creates the form, loads it from the filter, shows it and
 * stores the controls after OK. Load also keeps a pointer to the filter, through which the close
 * check reaches the report, so it must run before the dialog is shown. The check box decides
 * between addresses supplied by the report and one typed recipient.
 */
#include "report/ui/MailInfoDlg.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdMailMaker.h"
#include "report/ui/ZpdPDFExportDlg.h"

VIVUR_DEFINE_CLASS(TMailInfoDlg, TForm, CreatableFactory<TMailInfoDlg>(), [](TClassBuilder<TMailInfoDlg>& b) {
  using D = TMailInfoDlg;
  b.MemberField("lbl_Subject", &D::lbl_Subject);
  b.MemberField("lbl_BodyText", &D::lbl_BodyText);
  b.MemberField("lbl_FileName", &D::lbl_FileName);
  b.MemberField("lbl_RcptAddr", &D::lbl_RcptAddr);
  b.MemberField("lbl_Author", &D::lbl_Author);
  b.MemberField("lbl_Title", &D::lbl_Title);
  b.MemberField("lbl_Keywords", &D::lbl_Keywords);
  b.MemberField("lbl_JPG", &D::lbl_JPG);
  b.MemberField("edt_Subject", &D::edt_Subject);
  b.MemberField("edt_FileName", &D::edt_FileName);
  b.MemberField("edt_RcptAddr", &D::edt_RcptAddr);
  b.MemberField("edt_Author", &D::edt_Author);
  b.MemberField("edt_Title", &D::edt_Title);
  b.MemberField("edt_Keywords", &D::edt_Keywords);
  b.MemberField("mem_BodyText", &D::mem_BodyText);
  b.MemberField("cb_NewMailForced", &D::cb_NewMailForced);
  b.MemberField("Bevel1", &D::Bevel1);
  b.MemberField("edt_JPG", &D::edt_JPG);
  b.MemberField("btn_OK", &D::btn_OK);
  b.MemberField("btn_Cancel", &D::btn_Cancel);
  b.Method("cb_NewMailForcedClick", &D::cb_NewMailForcedClick);
  b.Method("FormCloseQuery", &D::FormCloseQuery);
})

QStringList TMailInfoDlg::DfmResources() const { return {ReportFormText("TMailInfoDlg")}; }

// False before Load, for a report of another type, in a design preview and when no OnGetEmailAddr
// handler is set.
bool TMailInfoDlg::reportGivesAddresses() const {
  auto* r = filter_ ? dynamic_cast<TCustomBandReport*>(filter_->Report) : nullptr;
  return r && !r->DesignPreview && r->OnGetEmailAddr;
}

void TMailInfoDlg::Load(TZpdMailMaker& filter, TDateTime now) {
  filter_ = &filter;
  edt_Subject->SetText(filter.Subject);
  mem_BodyText->SetText(filter.Title);
  edt_RcptAddr->SetText(filter.RcptAddr);
  edt_Author->SetText(filter.Author);
  edt_Title->SetText(filter.Title);
  edt_Keywords->SetText(filter.Keywords);
  edt_JPG->SetAsInteger(filter.JPEGQuality);
  edt_FileName->SetText(ProposedMailFileName(now));
  const bool addresses = reportGivesAddresses();
  // The box starts checked when the report can supply addresses. Otherwise it is cleared and
  // disabled, which leaves the single recipient as the one choice.
  cb_NewMailForced->SetChecked(addresses);
  cb_NewMailForced->SetEnabled(addresses);
  UpdateEnabling();
}

void TMailInfoDlg::UpdateEnabling() {
  const bool single = !cb_NewMailForced->Checked();
  lbl_RcptAddr->SetEnabled(single);
  edt_RcptAddr->SetEnabled(single);
}

void TMailInfoDlg::cb_NewMailForcedClick(TObject*) { UpdateEnabling(); }

void TMailInfoDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Cancel and other ways of closing need no complete input.
  if (ModalResult() != mrOk) return;
  auto ask = [&](bool empty, const char* question) {
    // After the first answer other than Yes, the remaining questions are skipped.
    if (!CanClose || !empty) return;
    if (ShowMessageDlg(QString::fromUtf8(question), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      CanClose = false;
  };
  ask(edt_Subject->GetText().trimmed().isEmpty(), SMailAskNoSubject);
  ask(mem_BodyText->GetText().trimmed().isEmpty(), SMailAskNoBody);
  ask(edt_FileName->GetText().trimmed().isEmpty(), SMailAskNoFileName);
  if (!CanClose) return;
  if (cb_NewMailForced->Checked()) {
    if (!reportGivesAddresses()) return;
    auto* r = dynamic_cast<TCustomBandReport*>(filter_->Report);
    QString addr, id;
    try {
      // A trial call: the returned address and id are discarded, and what counts is whether the
      // handler raises an Exception, whose message then keeps the dialog open.
      r->OnGetEmailAddr(true, addr, id);
    } catch (const Exception& e) {
      ShowMessageDlg(e.Message, mtError, MsgBtn(mbOK));
      CanClose = false;
    }
  } else if (edt_RcptAddr->GetText().trimmed().isEmpty()) {
    ShowMessageDlg(QString::fromUtf8(SMailNoRcptAddr), mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}

void TMailInfoDlg::Store(TZpdMailMaker& filter) const {
  filter.Subject = edt_Subject->GetText();
  filter.BodyText = mem_BodyText->GetText();
  filter.FileName = edt_FileName->GetText().trimmed();
  filter.Author = edt_Author->GetText();
  filter.Title = edt_Title->GetText();
  filter.Keywords = edt_Keywords->GetText();
  filter.JPEGQuality = edt_JPG->GetAsInteger();
  filter.FilePerSubject = cb_NewMailForced->Checked();
  // A typed recipient is dropped when the report supplies the addresses, even though its text is
  // still in the disabled field.
  filter.RcptAddr = filter.FilePerSubject ? QString() : edt_RcptAddr->GetText().trimmed();
}

bool ExecuteMailInfoDlg(TZpdMailMaker& filter) {
  auto* dlg = Create<TMailInfoDlg>(nullptr);
  // Frees the form on each way out: cancel, OK and an exception from Load, ShowModal or Store.
  struct Guard {
    TMailInfoDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  dlg->Load(filter, Now());
  if (dlg->ShowModal() != mrOk) return false;
  dlg->Store(filter);
  return true;
}
