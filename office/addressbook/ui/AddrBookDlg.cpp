/*
 * Builds the address book's parameter page in code and carries its values between a
 * TAddrBookParams and the controls, once inside the report dialog and once inside the print
 * dialog. Both dialogs take the same path: load the parameters into the content, filter and sort
 * pages, validate the entries, then write them back. Validation and saving are separate steps, and
 * the first bad entry raises an exception. The report dialog works on the parameters of its report
 * frame, the print dialog on those of the print template, whose query is prepared after the write.
 */
#include "office/addressbook/ui/AddrBookDlg.h"

#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "office/addressbook/ui/AddrBookCDSFrame.h"
#include "office/addressbook/ui/AddrBookDD_DM.h"
#include "office/addressbook/ui/AddrBookParams.h"
#include "office/addressbook/ui/AddrBookPrn.h"
#include "office/geo/ui/GeoLocPickers.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TAddrBookContentFrame, TFrame, nullptr, [](TClassBuilder<TAddrBookContentFrame>&) {})
VIVUR_DEFINE_CLASS(TAddrBookDlg, TReportDlg, nullptr, [](TClassBuilder<TAddrBookDlg>&) {})
VIVUR_DEFINE_CLASS(TAddrBookPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TAddrBookPrnDlg>&) {})

namespace {

// The report dialog derives its sizes from these: a client area of 540 by 530 and a page control
// of 528 by 476. A taller page therefore grows the dialog with it.
constexpr int kFrameWidth = 520, kFrameHeight = 420;

[[noreturn]] void fail(const char* text) { throw Exception(u(text)); }

TOrvaCltApp& abdApp() {
  // Raises instead of answering null, so callers use the reference without a check of their own.
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// Labels start at 10 and are 180 wide, which leaves a gap of 10 before the inputs at 200.
TLabel* label(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top) {
  return PlaceCaptioned<TLabel>(owner, parent, name, caption, 10, top, 180);
}

TComboBox* formCombo(TComponent* owner, TWinControl* parent, const char* name, int top) {
  auto* c = PlaceControl<TComboBox>(owner, parent, name, 200, top, 240, 24);
  // With the drop-down list style the user can only pick an item, not type a text that has no form
  // number behind it.
  c->SetStyle(csDropDownList);
  return c;
}

int comboKey(const TComboBox* combo) {
  // The form number is kept as an integer in the item's object pointer, so it is cast back and
  // never dereferenced. With nothing selected the result is -1.
  const int i = combo->ItemIndex();
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

void checkDates(const TZfdDateEdit* st, const TZfdDateEdit* end) {
  // A date of zero or less counts as not given, so a range open at either end passes, as do equal
  // dates. A start of 45000 with an end of 0 is accepted; with an end of 44999 it raises.
  const TDateTime a = st->GetDate(), b = end->GetDate();
  if (a > 0 && b > 0 && a > b)
    fail(SABBadDateRange);
}

// No stored form of the kind: the built-in one.
void checkForm(const TComboBox* combo, const char* text) {
  // Fails only when a choice was possible and not made. A disabled combo passes, so the print
  // dialog and an already built report are not held up by their form fields.
  if (combo->Enabled() && combo->Items()->Count() > 0 && combo->ItemIndex() < 0)
    fail(text);
}

TDDField* firmKindField() { return RequireAddrBookDD().dsd_AddrBook->FindField(QStringLiteral("ab_FirmKind")); }

template <class Frame>
Frame* embed(TComponent* owner, TTabSheet* sheet, const char* name) {
  // The dialog owns the frame while the sheet is its parent.
  auto* f = MakeControl<Frame>(owner, sheet, QString::fromLatin1(name));
  f->SetAlign(alClient);
  return f;
}

}  // namespace

// ---- the content page ----

void TAddrBookContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, kFrameWidth, kFrameHeight);
  label(this, this, "lbl_IsFirm", "شامل", 8);
  cb_IsFirm = PlaceControl<TComboBox>(this, this, "cb_IsFirm", 200, 6, 240, 24);
  cb_IsFirm->SetStyle(csDropDownList);
  // The item order is the value stored in IsFirm: 0 both, 1 natural persons, 2 legal persons.
  // Reordering the items would change which entries the list selects.
  for (const char* i : {"اشخاص حقيقي و حقوقي", "اشخاص حقيقي", "اشخاص حقوقي"})
    cb_IsFirm->Items()->Add(u(i));
  label(this, this, "lbl_FirmKinds", "انواع شركت (سازمان)", 38);
  cb_FirmKinds = PlaceControl<TCheckListBox>(this, this, "cb_FirmKinds", 200, 36, 240, 90);
  label(this, this, "lbl_SurnameFirm", "نام خانوادگي يا نام شركت", 136);
  edt_SurnameFirmSrchStr = PlaceControl<TEdit>(this, this, "edt_SurnameFirmSrchStr", 200, 134, 200, 24);
  cb_SurnameFirmSrchStartOnly =
      PlaceCaptioned<TCheckBox>(this, this, "cb_SurnameFirmSrchStartOnly", "فقط در ابتداي عبارت", 410, 134, 110);
  label(this, this, "lbl_BusinessField", "زمينه فعاليت", 166);
  edt_BusinessFieldSrchStr = PlaceControl<TEdit>(this, this, "edt_BusinessFieldSrchStr", 200, 164, 200, 24);
  label(this, this, "lbl_GeoLoc", "محل جغرافيايي", 196);
  edt_GeoLoc = PlaceControl<TZfdCodeEdit>(this, this, "edt_GeoLoc", 200, 194, 140, 24);
  if (TZfdNoDataEllipsisBtn* b = edt_GeoLoc->EllipsisBtn()) {
    b->SetExists(true);
    b->OnClick = [this](TObject*) {
      // Without the common services the click does nothing.
      if (ICommonDDServices* s = CommonDDServices())
        s->GeoLocCodeEditBtnClick(edt_GeoLoc);
    };
  }
  label(this, this, "lbl_RelDates", "دوره ارتباط", 226);
  edt_RelStDate = PlaceControl<TZfdDateEdit>(this, this, "edt_RelStDate", 200, 224, 100, 24);
  edt_RelEndDate = PlaceControl<TZfdDateEdit>(this, this, "edt_RelEndDate", 310, 224, 100, 24);
  label(this, this, "lbl_LastCallDates", "تاريخ آخرين تماس", 256);
  edt_LastCallStDate = PlaceControl<TZfdDateEdit>(this, this, "edt_LastCallStDate", 200, 254, 100, 24);
  edt_LastCallEndDate = PlaceControl<TZfdDateEdit>(this, this, "edt_LastCallEndDate", 310, 254, 100, 24);
  // The box gets its caption in LoadParams, since the text depends on the entries the list is
  // related to.
  cb_UseRelList = PlaceControl<TCheckBox>(this, this, "cb_UseRelList", 10, 286, kFrameWidth - 20, 22);
  lbl_ListZfd = label(this, this, "lbl_ListZfd", "فرم نمايش فهرست", 318);
  cb_ListZfd = formCombo(this, this, "cb_ListZfd", 316);
  lbl_DlgZfd = label(this, this, "lbl_DlgZfd", "فرم محاوره", 348);
  cb_DlgZfd = formCombo(this, this, "cb_DlgZfd", 346);
}

void TAddrBookContentFrame::LoadParams(const TAddrBookParams& p, bool withForms) {
  // A value outside 0 to 2 is shown as the first item, both kinds of person.
  cb_IsFirm->SetItemIndex(p.IsFirm >= 0 && p.IsFirm <= 2 ? p.IsFirm : 0);
  // Cleared first, so that loading the page again does not double the items.
  cb_FirmKinds->Items()->Clear();
  if (const TDDField* f = firmKindField())
    for (int i = 0; i < f->PickList()->Count(); ++i) {
      cb_FirmKinds->Items()->Add(f->PickList()->Strings(i));
      // Bit i of the mask belongs to pick-list item i: a mask of 5 checks items 0 and 2.
      // SaveParams rebuilds the mask by the same rule.
      cb_FirmKinds->SetChecked(i, p.FirmKinds & (1 << i));
    }
  edt_SurnameFirmSrchStr->SetText(p.SurnameFirmSrchStr);
  cb_SurnameFirmSrchStartOnly->SetChecked(p.SurnameFirmSrchStartOnly);
  edt_BusinessFieldSrchStr->SetText(p.BusinessFieldSrchStr);
  edt_GeoLoc->SetCode(p.GeoLoc);
  edt_RelStDate->SetDate(p.RelStDate);
  edt_RelEndDate->SetDate(p.RelEndDate);
  edt_LastCallStDate->SetDate(p.LastCallStDate);
  edt_LastCallEndDate->SetDate(p.LastCallEndDate);
  // Without related keys there is nothing to restrict to, so the box is hidden.
  cb_UseRelList->SetVisible(!p.RelKeyList.isEmpty());
  cb_UseRelList->SetCaption(u("فقط ") + p.RelListCaption());
  cb_UseRelList->SetChecked(p.UseRelList);
  TOrvaCltApp& a = abdApp();
  a.FillFormDefCombo(AddrBookListKind, cb_ListZfd, p.ZfdNum);
  a.FillFormDefCombo(AddrBookDlgKind, cb_DlgZfd, p.DlgZfdNum);
  // The labels are disabled along with their combos. Being disabled also exempts the combos from
  // the form check in ValidateParams.
  for (TControl* c : std::initializer_list<TControl*>{cb_ListZfd, cb_DlgZfd, lbl_ListZfd, lbl_DlgZfd})
    c->SetEnabled(withForms);
}

void TAddrBookContentFrame::ValidateParams() {
  checkDates(edt_RelStDate, edt_RelEndDate);
  checkDates(edt_LastCallStDate, edt_LastCallEndDate);
  bool any = false;
  for (int i = 0; i < cb_FirmKinds->Items()->Count(); ++i)
    any = any || cb_FirmKinds->Checked(i);
  // An empty choice would be saved as mask 0, and the condition built from it would match no
  // entry.
  if (!any)
    fail(SABNoFirmKinds);
  // An empty code means no location condition and skips the lookup. Otherwise the resolver may
  // change the code through its reference, and the result goes back into the control because
  // SaveParams reads it from there. The key and level are not used here.
  if (QString code = edt_GeoLoc->GetCode().trimmed(); !code.isEmpty()) {
    int key = -1, level = 0;
    ResolveGeoLocCode(nullptr, GeoPickAny, key, code, level);
    edt_GeoLoc->SetCode(code);
  }
  checkForm(cb_ListZfd, SABNoListForm);
  checkForm(cb_DlgZfd, SABNoDlgForm);
}

void TAddrBookContentFrame::SaveParams(TAddrBookParams& p, bool withForms) {
  // No selection gives -1, which is stored as 0, both kinds of person.
  p.IsFirm = std::max(0, cb_IsFirm->ItemIndex());
  int bits = 0;
  for (int i = 0; i < cb_FirmKinds->Items()->Count(); ++i)
    if (cb_FirmKinds->Checked(i))
      bits |= 1 << i;
  // With items 0 and 2 checked the loop gives 1 + 4 = 5.
  p.FirmKinds = bits;
  p.SurnameFirmSrchStr = edt_SurnameFirmSrchStr->GetText();
  p.SurnameFirmSrchStartOnly = cb_SurnameFirmSrchStartOnly->Checked();
  p.BusinessFieldSrchStr = edt_BusinessFieldSrchStr->GetText();
  p.GeoLoc = edt_GeoLoc->GetCode().trimmed();
  p.RelStDate = edt_RelStDate->GetDate();
  p.RelEndDate = edt_RelEndDate->GetDate();
  p.LastCallStDate = edt_LastCallStDate->GetDate();
  p.LastCallEndDate = edt_LastCallEndDate->GetDate();
  // With no keys the box was hidden, so the flag keeps the value it had.
  if (!p.RelKeyList.isEmpty())
    p.UseRelList = cb_UseRelList->Checked();
  if (withForms) {
    // An empty combo gives -1 and leaves the stored form number untouched, so a kind without
    // stored forms does not lose its setting.
    if (const int n = comboKey(cb_ListZfd); n != -1 || cb_ListZfd->Items()->Count() > 0)
      p.ZfdNum = n;
    if (const int n = comboKey(cb_DlgZfd); n != -1 || cb_DlgZfd->Items()->Count() > 0)
      p.DlgZfdNum = n;
  }
}

// ---- the report dialog ----

void TAddrBookDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetClientWidth(kFrameWidth + 20);
  SetClientHeight(kFrameHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kFrameWidth + 8, kFrameHeight + 56);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = embed<TAddrBookContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = embed<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Sort = AddPage(this, PageCtrl, "ts_Sort", "ترتيب");
  SortFrame = embed<TSortOrderFrame>(this, ts_Sort, "SortFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TAddrBookDlg::ParamsToControls(TComponent* reportFrame) {
  // The cast is unchecked: this dialog may be opened only for a TAddrBookCDSFrame.
  // ControlsToParams relies on the same.
  auto& p = static_cast<TAddrBookCDSFrame*>(reportFrame)->AddrParams();
  // The forms can be chosen only until the report is created; ControlsToParams uses the same test,
  // so afterwards the form numbers are not written.
  ContentFrame->LoadParams(p, !ReportCreated);
  TDataSetDef* dsd = RequireAddrBookDD().dsd_AddrBook;
  FilterFrame->LoadFilterDef(dsd, p.FilterDef, false);
  SortFrame->LoadFields(p.SortDef, dsd, true, false);
}

void TAddrBookDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->ValidateParams();
}

void TAddrBookDlg::ControlsToParams(TComponent* reportFrame) {
  auto& p = static_cast<TAddrBookCDSFrame*>(reportFrame)->AddrParams();
  ContentFrame->SaveParams(p, !ReportCreated);
  // The sort list is read from its frame and set on the parameters' own SortDef. The filter frame
  // was handed the FilterDef pointer itself when it was loaded.
  p.SortDef->SetSortList(SortFrame->GetSortList(), RequireAddrBookDD().dsd_AddrBook);
}

// ---- the print dialog ----

void TAddrBookPrnDlg::AfterConstruction() {
  // The base runs first because the page control used below is not made in this class.
  TZpdPrintDlg::AfterConstruction();
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = embed<TAddrBookContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = embed<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  OrderFrame = embed<TSortOrderFrame>(this, ts_Order, "OrderFrame");
  // The pages added above come after the existing ones, so the setup page is moved to the end:
  // with four pages its index becomes 3. It may be absent.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TAddrBookPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  // A target of another type, or a template without parameters, leaves the three added pages
  // unloaded. ApplySetup makes the same test and writes nothing back.
  auto* t = dynamic_cast<TAddrBookPrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  ContentFrame->LoadParams(*t->Params, false);
  TDataSetDef* dsd = RequireAddrBookDD().dsd_AddrBook;
  FilterFrame->LoadFilterDef(dsd, t->Params->FilterDef, true);
  // The sortable fields come from the template's run-time definition when it has a dataset, else
  // from the module's definition. ApplySetup must choose the same way, so that the sort list is
  // set against the fields it was picked from.
  OrderFrame->LoadFields(t->Params->SortDef, t->DynCDS ? t->DynCDS->GetDataSetDef() : dsd, true, true);
}

void TAddrBookPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  ContentFrame->ValidateParams();
}

void TAddrBookPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TAddrBookPrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  ContentFrame->SaveParams(*t->Params, false);
  t->Params->SortDef->SetSortList(OrderFrame->GetSortList(),
                                  t->DynCDS ? t->DynCDS->GetDataSetDef() : RequireAddrBookDD().dsd_AddrBook);
  // Comes last, once the parameters hold the new choices.
  t->PrepareQuery();
}
