/*
 * Builds the dialogs around the cheque books in code: the parameter dialogs of list and print, the
 * choice of a print form and the status summary of one book. The two parameter dialogs share one
 * content frame, which is loaded by ParamsToControls, tested by CheckParams and read back by
 * ControlsToParams. That order matters, because CheckParams turns the typed bank code into the key
 * that ControlsToParams stores. The status summary reads the book's cheques in number order, turns
 * them into text and shows that in a read-only memo.
 */
#include "treasury/receipts/ui/CFCCbDlgs.h"

#include "accounting/ledgers/ui/TransMDRep.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCCbCDSFrame.h"
#include "treasury/receipts/ui/CFCCbsDD_DM.h"
#include "treasury/receipts/ui/ChequeBooksParams.h"
#include "treasury/receipts/ui/OpCentersCDSFrame.h"
#include "treasury/receipts/ui/OpCentersDD_DM.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TCFCCbContentFrame, TFrame, nullptr, [](TClassBuilder<TCFCCbContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCCbReportDlg, TReportDlg, nullptr, [](TClassBuilder<TCFCCbReportDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCCbPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TCFCCbPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TSelectCFCCbPrnTmplDlg, TTmplSelectDlg, nullptr, [](TClassBuilder<TSelectCFCCbPrnTmplDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCCbStatusDlg, TForm, nullptr, [](TClassBuilder<TCFCCbStatusDlg>&) {})

namespace {

// Both sizes also drive the report dialog: its client width is 460 + 20 = 480 and its height 300 +
// 110 = 410.
constexpr int kCbdFrameWidth = 460, kCbdFrameHeight = 300;

TComboBox* cbdFormCombo(TFrame* f, const char* name, int top) {
  auto* c = PlaceControl<TComboBox>(f, f, name, 170, top, 270, 24);
  c->SetStyle(csDropDownList);
  return c;
}

// The form number sits in the item's object slot, stored as a pointer-sized integer and not as a
// real object. Nothing chosen gives -1.
int cbdComboKey(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

// A box with stored forms and none chosen; without stored forms the
// built-in one serves.
bool cbdFormMissing(const TComboBox* combo) {
  return combo->Enabled() && combo->Items()->Count() > 0 && combo->ItemIndex() < 0;
}

// The frame fills its page, so it follows the size of the page control.
template <class Frame>
Frame* cbdEmbed(TComponent* owner, TTabSheet* sheet, const char* name) {
  auto* f = MakeControl<Frame>(owner, sheet, QString::fromLatin1(name));
  f->SetAlign(alClient);
  return f;
}

}  // namespace

// ---- the content frame ----

void TCFCCbContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, kCbdFrameWidth, kCbdFrameHeight);
  auto* banks = PlaceCaptioned<TGroupBox>(this, this, "gb_Banks", "بانكها (مراكز عمليات مالي)", 10, 6, 440);
  banks->SetHeight(84);
  rb_AllBanks = PlaceCaptioned<TRadioButton>(this, banks, "rb_AllBanks", "تمام بانكها ", 10, 22, 160);
  rb_OneBank = PlaceCaptioned<TRadioButton>(this, banks, "rb_OneBank", "يک بانک خاص ", 10, 52, 160);
  edt_BankCode = PlaceControl<TZfdCodeEdit>(this, banks, "edt_BankCode", 180, 50, 160, 24);
  // The code box may come without its button, and then the code can still be typed.
  if (TZfdNoDataEllipsisBtn* b = edt_BankCode->EllipsisBtn()) {
    b->SetExists(true);
    b->SetHint(u("انتخاب مرکز عمليات بانک"));
    b->OnClick = [this](TObject*) {
      QString code = edt_BankCode->GetCode();
      int key = 0;
      // Only banks are offered. The key found here is dropped, because CheckParams looks it up
      // again from the code, which the user may still change.
      if (TOpCentersCDSFrame::SelectOpCenter(key, code, OpKindBank))
        edt_BankCode->SetCode(code);
    };
  }
  rb_AllBanks->OnClick = [this](TObject*) { updateBankControls(); };
  rb_OneBank->OnClick = [this](TObject*) { updateBankControls(); };
  rg_Status = PlaceControl<TRadioGroup>(this, this, "rg_Status", 10, 96, 440, 96);
  rg_Status->SetCaption(u("وضعيت دسته چكها"));
  // The item index is used directly as the Status number, so the order must stay unfinished,
  // finished, both.
  for (const char* c : {"فقط دسته چكهاي ناتمام", "فقط دسته چكهاي تمام شده", "هر دو"})
    rg_Status->Items()->Add(u(c));
  cb_HideDisabled =
      PlaceCaptioned<TCheckBox>(this, this, "cb_HideDisabled", "دسته چكهاي غيرفعال بازنمايي نشوند", 10, 200, 440);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, this, "lbl_Zfd", "فرم نمايش فهرست", 10, 234, 150);
  cb_Zfd = cbdFormCombo(this, "cb_Zfd", 232);
  lbl_DlgZfd = PlaceCaptioned<TLabel>(this, this, "lbl_DlgZfd", "فرم  محاوره", 10, 266, 150);
  cb_DlgZfd = cbdFormCombo(this, "cb_DlgZfd", 264);
}

// A fixed bank locks all three controls. Otherwise the code box opens only while one bank is
// chosen.
void TCFCCbContentFrame::updateBankControls() {
  rb_AllBanks->SetEnabled(!bankFixed_);
  rb_OneBank->SetEnabled(!bankFixed_);
  edt_BankCode->SetEnabled(!bankFixed_ && rb_OneBank->Checked());
}

void TCFCCbContentFrame::ParamsToControls(const TChequeBooksParams& p, bool lockForms, bool printMode) {
  // These three are kept for the later calls: CheckParams and ControlsToParams see the controls
  // but not what was fixed at loading. They must be set before updateBankControls, which reads
  // bankFixed_.
  printMode_ = printMode;
  bankFixed_ = p.BankFixed;
  bankKey_ = p.BankKey;
  rb_AllBanks->SetChecked(p.AllBanks);
  rb_OneBank->SetChecked(!p.AllBanks);
  edt_BankCode->SetCode(p.BankCode);
  updateBankControls();
  // A status outside 0 to 2 is shown as both, so that one button is lit.
  rg_Status->SetItemIndex(p.Status >= 0 && p.Status <= 2 ? p.Status : CbStatusBoth);
  rg_Status->SetEnabled(!p.StatusFixed);
  cb_HideDisabled->SetChecked(p.HideDisabled);
  for (TControl* c : std::initializer_list<TControl*>{lbl_Zfd, cb_Zfd, lbl_DlgZfd, cb_DlgZfd}) {
    // A print has its own form choice, so the boxes for list and dialog forms are hidden there. In
    // the list's dialog they are only greyed once forms are locked.
    c->SetVisible(!printMode);
    c->SetEnabled(!lockForms);
  }
  if (printMode)
    return;
  TAccCltApp& a = ReceiptsApp();
  a.FillFormDefCombo(ChequeBooksListKind, cb_Zfd, p.ZfdNum);
  a.FillFormDefCombo(ChequeBooksDlgKind, cb_DlgZfd, p.DlgFormNum);
}

void TCFCCbContentFrame::CheckParams() {
  // A fixed bank already has its key from the parameters, so only a freely typed code is checked.
  if (rb_OneBank->Checked() && !bankFixed_) {
    QString code = edt_BankCode->GetCode().trimmed();
    int key = 0;
    RequireOpCentersDD().ValidateBankCode(code, key);
    // The code goes back into the box as the check left it, so ControlsToParams reads the same
    // code that bankKey_ belongs to.
    edt_BankCode->SetCode(code);
    bankKey_ = key;
  }
  if (printMode_)
    return;
  if (cbdFormMissing(cb_Zfd))
    throw Exception(u(SCbNoListForm));
  if (cbdFormMissing(cb_DlgZfd))
    throw Exception(u(SCbNoDlgForm));
}

void TCFCCbContentFrame::ControlsToParams(TChequeBooksParams& p) {
  // A fixed bank's code, key and choice are left untouched in the parameters.
  if (!bankFixed_) {
    p.AllBanks = rb_AllBanks->Checked();
    p.BankCode = p.AllBanks ? QString() : edt_BankCode->GetCode().trimmed();
    // With all banks the key becomes -1 and the code empty, so no earlier bank lingers in the
    // parameters.
    p.BankKey = p.AllBanks ? -1 : bankKey_;
  }
  // A radio group without a choice has index -1, which is raised to 0.
  if (!p.StatusFixed)
    p.Status = std::max(0, rg_Status->ItemIndex());
  p.HideDisabled = cb_HideDisabled->Checked();
  if (printMode_)
    return;
  // A locked box or one without a choice keeps the form number the parameters had.
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() >= 0)
    p.ZfdNum = cbdComboKey(cb_Zfd);
  if (cb_DlgZfd->Enabled() && cb_DlgZfd->ItemIndex() >= 0)
    p.DlgFormNum = cbdComboKey(cb_DlgZfd);
}

// ---- the report dialog ----

void TCFCCbReportDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetClientWidth(kCbdFrameWidth + 20);
  SetClientHeight(kCbdFrameHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kCbdFrameWidth + 8, kCbdFrameHeight + 56);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = cbdEmbed<TCFCCbContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = cbdEmbed<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Sort = AddPage(this, PageCtrl, "ts_Sort", "ترتيب");
  SortFrame = cbdEmbed<TSortOrderFrame>(this, ts_Sort, "SortFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TCFCCbReportDlg::ParamsToControls(TComponent* reportFrame) {
  // The cast is unchecked, so this dialog must be opened for a TCFCCbCDSFrame and no other frame.
  auto& p = static_cast<TCFCCbCDSFrame*>(reportFrame)->CbParams();
  // Once the report exists its forms can no longer be changed, hence ReportCreated as the lock.
  ContentFrame->ParamsToControls(p, ReportCreated, false);
  TDataSetDef* dsd = RequireCFCCbsDD().dsd_ChequeBooks;
  FilterFrame->LoadFilterDef(dsd, p.Conditions, false);
  SortFrame->LoadFields(p.SortOrder, dsd, true, false);
}

void TCFCCbReportDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->CheckParams();
}

void TCFCCbReportDlg::ControlsToParams(TComponent* reportFrame) {
  auto& p = static_cast<TCFCCbCDSFrame*>(reportFrame)->CbParams();
  ContentFrame->ControlsToParams(p);
  // The sort list is resolved against the same dataset definition it was loaded with.
  p.SortOrder->SetSortList(SortFrame->GetSortList(), RequireCFCCbsDD().dsd_ChequeBooks);
}

// ---- the print dialog: the parameters without the forms ----

void TCFCCbPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = cbdEmbed<TCFCCbContentFrame>(this, ts_Content, "ContentFrame");
  // The content page was added last, so the setup page is moved behind it.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TCFCCbPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  // Hides and locks the form boxes. A target of another class leaves the content page at its
  // defaults.
  if (auto* t = dynamic_cast<TCFCCbPrnTmpl*>(tpl); t && t->Params)
    ContentFrame->ParamsToControls(*t->Params, true, true);
}

void TCFCCbPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  ContentFrame->CheckParams();
}

void TCFCCbPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TCFCCbPrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  ContentFrame->ControlsToParams(*t->Params);
  // The clauses were built from the earlier parameters, so they are built again after the user's
  // choices have been stored.
  t->PrepareQuery();
}

// ---- the print form of a book ----

void TSelectCFCCbPrnTmplDlg::AfterConstruction() {
  // Set before the base class builds the dialog, to leave room above the tree for the message
  // line.
  TreeTop = 44;
  TTmplSelectDlg::AfterConstruction();
  SetCaption(u("فرم چاپي دسته چک"));
  lbl_Msg = AddLabel("lbl_Msg", 6, u("فرم چاپى مربوط به دسته چک را از درخت زير انتخاب كنيد."));
}

// Num comes in as the form to stand on and is changed only when the user confirms a number above
// zero.
bool TSelectCFCCbPrnTmplDlg::SelectPrnTmpl(int& Num) {
  TAccCltApp& a = ReceiptsApp();
  auto* dlg = new TSelectCFCCbPrnTmplDlg(nullptr, ChequeSheetsPrintKind, static_cast<IAppServer*>(a.DCOMConn()));
  struct Free {
    TSelectCFCCbPrnTmplDlg* d;
    ~Free() { d->Free(); }
  } guard{dlg};
  dlg->SelectNum(Num);
  if (dlg->ShowModal() != mrOk)
    return false;
  const int chosen = dlg->GetSelectedNum();
  // OK on a tree node without a form number counts as no choice.
  if (chosen <= 0)
    return false;
  Num = chosen;
  return true;
}

// ---- the status summary ----

QString CFCCbStatusText(const QString& desc, int stNum, int count, const std::vector<TCFCCbSheet>& sheets) {
  QStringList unused;
  // The sheets must come in rising number order, as gaps are found by stepping from the last
  // number. A book from 101 with 5 leaves and sheets 101 and 103 starts with last = 100, finds 102
  // missing before 103, and then 104 and 105 at the end. That makes 2 used and 3 left.
  int last = stNum - 1, issued = 0, voided = 0;
  TDateTime first = 0, latest = 0;
  Currency sum;
  for (const TCFCCbSheet& s : sheets) {
    for (int n = last + 1; n < s.Num; ++n)
      unused << QString::number(n);
    last = s.Num;
    // Zero stands for a sheet without a date, which must not become the earliest one.
    if (s.Date != 0) {
      if (first == 0 || s.Date < first)
        first = s.Date;
      if (latest == 0 || s.Date > latest)
        latest = s.Date;
    }
    sum += s.Amount;
    ++(s.Void ? voided : issued);
  }
  // Leaves after the last sheet, up to the book's last number: 101 + 5 - 1 = 105. A book without
  // sheets lists all its numbers here.
  for (int n = last + 1; n <= stNum + count - 1; ++n)
    unused << QString::number(n);
  // Without a single dated sheet the whole line is left out of the text.
  const QString dates = first != 0 && latest != 0
                            ? FormatV(u("محدوده تاريخ چكهاي صادره از %s تا %s\r\r"),
                                      SolarDateToStr(DateTimeToSolar(first)), SolarDateToStr(DateTimeToSolar(latest)))
                            : QString();
  const QString free = unused.isEmpty() ? QString() : u("شماره برگهاي صادر نشده: \r") + unused.join(QLatin1Char('\r'));
  return FormatV(u("دسته چك: %s\r\rتعداد كل برگها: %d\rتعداد برگ مصرف شده: %d \r    صادره: %d\r    باطله: "
                   "%d\rتعداد برگ باقيمانده: %d\r\rجمع مبلغ چكهاي صادره: %s\r\r%s%s"),
                 desc, count, issued + voided, issued, voided, count - issued - voided,
                 FormatCurr(QStringLiteral("#,##0"), sum), dates, free);
}

void TCFCCbStatusDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBorderStyle(bsDialog);
  SetPosition(poMainFormCenter);
  SetCaption(u(SCbStatusTitle));
  SetClientWidth(420);
  SetClientHeight(420);
  mm_Status = PlaceControl<TMemo>(this, this, "mm_Status", 8, 8, 404, 364);
  mm_Status->SetReadOnly(true);
  btn_Exit = PlaceCaptioned<TButton>(this, this, "btn_Exit", "خروج", 170, 384, 80);
  // The button closes the modal form, and as the cancel button it also answers Escape.
  btn_Exit->SetModalResult(mrCancel);
  btn_Exit->SetCancel(true);
}

void TCFCCbStatusDlg::ShowStatus(int Key, int StNum, int Count, const QString& Desc) {
  TAccCltApp& a = ReceiptsApp();
  std::vector<TCFCCbSheet> sheets;
  // The order by clause is what CFCCbStatusText needs to find the gaps.
  a.OpenReqSQL(QStringLiteral("cfcd_Num, cfcd_Date, cfcd_Amount, cfcd_Void from _CFCDocs where cfcd_ChequeBookKey = ? "
                              "order by cfcd_Num"),
               {Key});
  {
    TOrvaCDS* ds = a.ReqCDS();
    // Closes the application's shared request dataset at the end of this block, even if a read
    // fails, and so before the modal dialog opens.
    struct Close {
      TOrvaCDS* ds;
      ~Close() { ds->Close(); }
    } close{ds};
    // Fields are taken by position, so the indexes below follow the column order of the select.
    auto f = [ds](int i) { return ds->Fields()[i]; };
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TCFCCbSheet s;
      s.Num = f(0)->AsInteger();
      // A null date becomes 0, which the summary passes over.
      s.Date = f(1)->IsNull() ? 0 : f(1)->AsDateTime();
      // Free SQL answers money as the stored whole ten-thousandths.
      s.Amount = ServerSumAmount(f(2));
      s.Void = f(3)->AsInteger() != 0;
      sheets.push_back(s);
    }
  }
  auto* dlg = Create<TCFCCbStatusDlg>(nullptr);
  struct Free {
    TCFCCbStatusDlg* d;
    ~Free() { d->Free(); }
  } guard{dlg};
  // The text is built with carriage returns, and the memo is given line feeds instead.
  dlg->mm_Status->SetText(CFCCbStatusText(Desc, StNum, Count, sheets).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  dlg->ShowModal();
}
