/*
 * Lets the user set up one print run covering inventory sheets and, when VoucherTmpl is set, their
 * accounting vouchers. LoadSetup fills the content, filter, order and printer pages from the sheet
 * template, CheckSetup validates them, and ApplySetup writes the choices back to both templates.
 * VoucherTmpl has to be assigned before LoadSetup, because its presence decides whether the
 * voucher option and voucher column set are offered. Clicks on the two print choices travel from
 * the content page through OnPrintChoiceChange to the dialog, which enables or disables the
 * printer page's column sets.
 */
#include "inventory/documents/ui/InvArtPrintDlg.h"

#include "accounting/vouchers/ui/ArtPrnTmpl.h"
#include "client/ui/OrvaCltApp.h"
#include "core/DataDef.h"
#include "inventory/documents/ui/BaseInvArtsPrnTmpl.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TInvArtPrnParamsFrame, TBaseInvArtParamsFrame, CreatableFactory<TInvArtPrnParamsFrame>(),
                   [](TClassBuilder<TInvArtPrnParamsFrame>& b) {
                     b.Method("cb_OptionClick", &TInvArtPrnParamsFrame::cb_OptionClick);
                   })
VIVUR_DEFINE_CLASS(TInvArtPrinterSetupFrame, TPrinterSetupFrame, CreatableFactory<TInvArtPrinterSetupFrame>(),
                   [](TClassBuilder<TInvArtPrinterSetupFrame>& b) {
                     b.Method("cb_ArtMDChange", &TInvArtPrinterSetupFrame::cb_ArtMDChange);
                   })
VIVUR_DEFINE_CLASS(TInvArtPrintDlg, TZpdPrintDlg, CreatableFactory<TInvArtPrintDlg>(),
                   [](TClassBuilder<TInvArtPrintDlg>&) {})

namespace {

QString iprText(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// ---- the content page ----

void TInvArtPrnParamsFrame::AfterConstruction() {
  // The inherited step has to run first: cb_ProcessOpenning, used right after it, starts out null.
  TBaseInvArtParamsFrame::AfterConstruction();
  // A print of sheets has no opening to process.
  cb_ProcessOpenning->SetVisible(false);
  // The lowest row, the indent box, starts at 356 and is 24 high, so it ends at 380. The dialog
  // derives its own minimum size from this frame's.
  SetHeight(400);
  // All six boxes share one click handler, so a change to one re-evaluates what the others allow.
  // At 285 wide, the column at 10 ends at 295, clear of the one at 310.
  const auto box = [this](const char* name, const char* caption, int left, int top) {
    auto* c = PlaceCaptioned<TCheckBox>(this, this, name, caption, left, top, 285);
    c->OnClick = [this](TObject* s) { cb_OptionClick(s); };
    return c;
  };
  cb_PrintInvArts = box("cb_PrintInvArts", "برگه(هاي) انبار چاپ شوند", 310, 282);
  cb_EachInvArtInNewPage = box("cb_EachInvArtInNewPage", "هر برگه در يك صفحه جداگانه چاپ شود", 310, 306);
  cb_InvArtsResetPageNum = box("cb_InvArtsResetPageNum", "شماره صفحه در هر برگه از \"يك\" آغاز شود", 310, 330);
  cb_PrintArts = box("cb_PrintArts", "سند(هاي) انبار چاپ شوند", 10, 282);
  cb_EachArtInNewPage = box("cb_EachArtInNewPage", "هر سند در يك صفحه جداگانه چاپ شود", 10, 306);
  cb_ArtsResetPageNum = box("cb_ArtsResetPageNum", "شماره صفحه در هر سند از \"يك\" آغاز شود", 10, 330);
  lbl_CreLineIndent =
      PlaceCaptioned<TLabel>(this, this, "lbl_CreLineIndent", "فرورفتگي سطرهاي بستانكار (ميليمتر)", 80, 358, 215);
  edt_CreLineIndent = PlaceControl<TEdit>(this, this, "edt_CreLineIndent", 10, 356, 60, 24);
  // Limits only the length of the entry; the numeric range is enforced by CreIndent.
  edt_CreLineIndent->SetMaxLength(5);
  edt_CreLineIndent->SetText(QStringLiteral("12.0"));
}

void TInvArtPrnParamsFrame::LoadPrnParams(TInvPrnArtParams& params, bool withVouchers) {
  // Kept because ValidateInput and SavePrnParams must also disregard the voucher box when there is
  // no voucher print.
  withVouchers_ = withVouchers;
  LoadFromParams(params.Range);
  cb_PrintInvArts->SetChecked(params.PrintInvArts);
  cb_EachInvArtInNewPage->SetChecked(params.InvArtsNewPage);
  cb_InvArtsResetPageNum->SetChecked(params.InvArtsResetPageNum);
  cb_PrintArts->SetChecked(params.PrintArts && withVouchers);
  cb_PrintArts->SetEnabled(withVouchers);
  cb_EachArtInNewPage->SetChecked(params.ArtsNewPage);
  cb_ArtsResetPageNum->SetChecked(params.ArtsResetPageNum);
  // Shown with one decimal, so a stored 12.34 appears as 12.3 and is saved back as 12.3.
  edt_CreLineIndent->SetText(QString::number(params.CreIndent, 'f', 1));
  UpdateOptions();
}

// CreIndent runs last and throws on a bad entry, when the other values are already written.
// ValidateInput should therefore have passed before this is called.
void TInvArtPrnParamsFrame::SavePrnParams(TInvPrnArtParams& params) {
  SaveToParams(params.Range);
  params.PrintInvArts = cb_PrintInvArts->Checked();
  params.InvArtsNewPage = cb_EachInvArtInNewPage->Checked();
  params.InvArtsResetPageNum = cb_InvArtsResetPageNum->Checked();
  params.PrintArts = withVouchers_ && cb_PrintArts->Checked();
  params.ArtsNewPage = cb_EachArtInNewPage->Checked();
  params.ArtsResetPageNum = cb_ArtsResetPageNum->Checked();
  params.CreIndent = CreIndent();
}

// Empty text counts as 0, since ok then starts true and parsing is skipped. Both limits are
// included: "50" passes, while "50.1", "-1" and "abc" raise the range message.
double TInvArtPrnParamsFrame::CreIndent() const {
  const QString text = edt_CreLineIndent->GetText().trimmed();
  bool ok = text.isEmpty();
  const double v = ok ? 0 : text.toDouble(&ok);
  if (!ok || v < 0 || v > InvArtPrnMaxIndent)
    throw Exception(FormatV(iprText(SInvArtPrnIndentRange), 0, InvArtPrnMaxIndent));
  return v;
}

void TInvArtPrnParamsFrame::ValidateInput() {
  TBaseInvArtParamsFrame::ValidateInput();
  // A ticked voucher box counts as a choice only when a voucher print exists.
  if (!cb_PrintInvArts->Checked() && !(withVouchers_ && cb_PrintArts->Checked())) {
    if (cb_PrintInvArts->CanFocus())
      cb_PrintInvArts->SetFocus();
    throw Exception(iprText(SInvArtPrnNoKind));
  }
  // Called only for its exception, which is caught to move the focus and then rethrown unchanged.
  // The indent is checked even with vouchers off, because SavePrnParams reads it either way; its
  // box is disabled then, hence the CanFocus test.
  try {
    CreIndent();
  } catch (const Exception&) {
    if (edt_CreLineIndent->CanFocus())
      edt_CreLineIndent->SetFocus();
    throw;
  }
}

// Restarting page numbers depends on the new-page option, which depends on its print choice. Only
// the enabled state changes: the ticks survive, so switching a print choice off and on again
// brings back the earlier options.
void TInvArtPrnParamsFrame::UpdateOptions() {
  const bool sheets = cb_PrintInvArts->Checked();
  cb_EachInvArtInNewPage->SetEnabled(sheets);
  cb_InvArtsResetPageNum->SetEnabled(sheets && cb_EachInvArtInNewPage->Checked());
  const bool vouchers = cb_PrintArts->Checked();
  cb_EachArtInNewPage->SetEnabled(vouchers);
  lbl_CreLineIndent->SetEnabled(vouchers);
  edt_CreLineIndent->SetEnabled(vouchers);
  cb_ArtsResetPageNum->SetEnabled(vouchers && cb_EachArtInNewPage->Checked());
}

void TInvArtPrnParamsFrame::cb_OptionClick(TObject* Sender) {
  // The page options never affect the column sets, so only the two print choices are passed on.
  UpdateOptions();
  if ((Sender == cb_PrintInvArts || Sender == cb_PrintArts) && OnPrintChoiceChange)
    OnPrintChoiceChange(Sender);
}

// ---- the printer page ----

void TInvArtPrinterSetupFrame::Loaded() {
  TPrinterSetupFrame::Loaded();
  // Loaded from the frame's own form, then again as the dialog's page.
  if (lbl_ArtMD)
    return;
  // Under the sheets' column set, as wide as it.
  lbl_ArtMD = PlaceCaptioned<TLabel>(this, this, "lbl_ArtMD", "فرم گزارش چاپي سند انبار:", 320, 330, 116);
  cb_ArtMD = PlaceControl<TComboBox>(this, this, "cb_ArtMD", 4, 326, 312, 24);
  cb_ArtMD->SetStyle(csDropDownList);
  cb_ArtMD->OnChange = [this](TObject* s) { cb_ArtMDChange(s); };
}

void TInvArtPrinterSetupFrame::LoadArtSetup(int kind, int number) {
  ArtKind = kind;
  // Cleared before the early return, so no entries of an earlier kind remain behind a hidden
  // combo.
  cb_ArtMD->Items()->Clear();
  const bool shown = kind > 0;
  lbl_ArtMD->SetVisible(shown);
  cb_ArtMD->SetVisible(shown);
  if (!shown)
    return;
  if (TOrvaCltApp* app = OrvaCltApp())
    app->FillMDDefCombo(kind, cb_ArtMD, number);
}

// Returns 0 without a voucher kind or a valid selection; ApplySetup then leaves the voucher
// template's column set as it is.
int TInvArtPrinterSetupFrame::ArtMDNum() const {
  const int i = cb_ArtMD->ItemIndex();
  return ArtKind > 0 && i >= 0 && i < cb_ArtMD->Items()->Count() ? LookupKeyOf(cb_ArtMD->Items(), i) : 0;
}

void TInvArtPrinterSetupFrame::CheckSetup() {
  TPrinterSetupFrame::CheckSetup();
  // Depends on ArtKind alone: with a voucher print present a column set must be selected, even if
  // the voucher box is unticked. An empty list fails here too.
  if (ArtKind > 0 && (cb_ArtMD->ItemIndex() < 0 || cb_ArtMD->ItemIndex() >= cb_ArtMD->Items()->Count()))
    throw Exception(iprText(SInvArtPrnNoArtMD));
}

void TInvArtPrinterSetupFrame::cb_ArtMDChange(TObject* Sender) { cb_MDChange(Sender); }

// ---- the dialog ----

QStringList TInvArtPrintDlg::DfmResources() const {
  // The base dialog's form, its printer page the one with the voucher
  // column set.
  RegisterClass(TInvArtPrinterSetupFrame::StaticClassInfo());
  // The replacement matches the form text exactly and changes only the class, keeping the name
  // PrnSetupFrame. If the text no longer matches, the page keeps its base class and
  // AfterConstruction raises the error.
  QStringList texts = TZpdPrintDlg::DfmResources();
  for (QString& t : texts)
    t.replace(QStringLiteral("inline PrnSetupFrame: TPrinterSetupFrame"),
              QStringLiteral("inline PrnSetupFrame: TInvArtPrinterSetupFrame"));
  return texts;
}

void TInvArtPrintDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetCaption(iprText(SInvArtPrintCaption));
  SetPosition(poMainFormCenter);
  InvArtPrnSetupFrame = dynamic_cast<TInvArtPrinterSetupFrame*>(PrnSetupFrame);
  if (!InvArtPrnSetupFrame)
    throw Exception(QStringLiteral("Sys Error: the print dialog's printer page is of another class"));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TInvArtPrnParamsFrame>(this, ts_Content, "ContentFrame");
  ContentFrame->OnPrintChoiceChange = [this](TObject*) { printChoiceChanged(); };
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  OrderFrame = FillPage<TSortOrderFrame>(this, ts_Order, "OrderFrame");
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  // The content page grows by the options' rows.
  SetClientHeight(std::max(ClientHeight(), ContentFrame->Height() + 90));
  SetClientWidth(std::max(ClientWidth(), ContentFrame->Width() + 16));
  PageCtrl->SetActivePage(ts_Content);
}

void TInvArtPrintDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  auto* sheets = dynamic_cast<TBaseInvArtsPrnTmpl*>(tpl);
  if (!sheets)
    throw Exception(QStringLiteral("Sys Error: the print dialog of the sheets prints the sheets"));
  ContentFrame->LoadPrnParams(sheets->Params, VoucherTmpl != nullptr);
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  // Kind 0 hides the voucher column set and exempts it from the printer page's check.
  if (VoucherTmpl)
    InvArtPrnSetupFrame->LoadArtSetup(VoucherTmpl->TargetKind(), VoucherTmpl->TargetMDNum());
  else
    InvArtPrnSetupFrame->LoadArtSetup(0, 0);
  FilterFrame->LoadFilterDef(sheets->HeaderDef(), sheets->FilterDef, true);
  OrderFrame->LoadFields(sheets->SortDef, sheets->HeaderDef(), true, true);
  // Needed at the end because LoadPrnParams sets the boxes and calls UpdateOptions, which does not
  // raise OnPrintChoiceChange.
  printChoiceChanged();
}

void TInvArtPrintDlg::CheckSetup() {
  // Content errors are reported before the base check gets to raise its own.
  ContentFrame->ValidateInput();
  TZpdPrintDlg::CheckSetup();
}

void TInvArtPrintDlg::ApplySetup(IZpdPrintTarget* tpl) {
  auto* sheets = dynamic_cast<TBaseInvArtsPrnTmpl*>(tpl);
  if (!sheets)
    return;
  TZpdPrintDlg::ApplySetup(tpl);
  if (VoucherTmpl) {
    int ignored = 0;
    // The vouchers' report takes the same printer page settings as the sheets. The number passed
    // back is dropped, as the vouchers' column set comes from their own combo.
    PrnSetupFrame->ApplySetup(VoucherTmpl->TargetReport(), ignored);
    if (const int number = InvArtPrnSetupFrame->ArtMDNum(); number > 0)
      VoucherTmpl->SetMDNum(number);
  }
  sheets->SortDef->SetSortList(OrderFrame->GetSortList(), sheets->HeaderDef());
  // Has to precede both ApplyParams and the voucher settings below, which read these params. An
  // indent typed as 7.5 goes through CreIndent into Params.CreIndent and from there to
  // PrnCreIndent.
  ContentFrame->SavePrnParams(sheets->Params);
  sheets->ApplyParams();
  if (VoucherTmpl) {
    // The vouchers' pages as the content page set them.
    VoucherTmpl->PrnNewPage = sheets->Params.ArtsNewPage;
    VoucherTmpl->PrnResetPageNum = sheets->Params.ArtsResetPageNum;
    VoucherTmpl->PrnCreIndent = sheets->Params.CreIndent;
  }
}

// Runs after loading and on each change of a print choice. It uses the content and printer frames
// unchecked, so it is valid only once AfterConstruction has set them.
void TInvArtPrintDlg::printChoiceChanged() {
  const bool sheets = ContentFrame->cb_PrintInvArts->Checked();
  PrnSetupFrame->lbl_MD->SetEnabled(sheets);
  PrnSetupFrame->cb_MD->SetEnabled(sheets);
  const bool vouchers = VoucherTmpl && ContentFrame->cb_PrintArts->Checked();
  InvArtPrnSetupFrame->lbl_ArtMD->SetEnabled(vouchers);
  InvArtPrnSetupFrame->cb_ArtMD->SetEnabled(vouchers);
}
