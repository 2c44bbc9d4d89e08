/*
 * Builds the screens where a user sets up an account or detail ledger and its print, and carries
 * the values between the controls and TLedgerMDRepParams. Account and detail variants share one
 * implementation: each AfterConstruction runs the inherited one, then a build call that picks the
 * texts, the content page and the range frame. Values travel in three steps: parameters are loaded
 * into the controls, the entries are checked, then the controls are saved back. The check has to
 * come before the save, because the report page saves the key, level and code that its check
 * resolved, not the text in the edit. The controls for the sum before the range are handled by
 * free functions that both the report and the print pages call.
 */
#include "accounting/ledgers/ui/LedgerMDRepDlg.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/LedgerMDRep.h"
#include "accounting/ledgers/ui/LedgerMDRepPrn.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "core/ui/DynamicCDS.h"
#include "platform/ui/ExtCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TLedgerMDRepContentFrame, TFrame, nullptr, [](TClassBuilder<TLedgerMDRepContentFrame>&) {})
VIVUR_DEFINE_CLASS(TAccLedgerMDRepContentFrame, TLedgerMDRepContentFrame, nullptr,
                   [](TClassBuilder<TAccLedgerMDRepContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDetLedgerMDRepContentFrame, TLedgerMDRepContentFrame, nullptr,
                   [](TClassBuilder<TDetLedgerMDRepContentFrame>&) {})
VIVUR_DEFINE_CLASS(TLedgerMDRepDlg, TReportDlg, nullptr, [](TClassBuilder<TLedgerMDRepDlg>&) {})
VIVUR_DEFINE_CLASS(TAccLedgerMDRepDlg, TLedgerMDRepDlg, nullptr, [](TClassBuilder<TAccLedgerMDRepDlg>&) {})
VIVUR_DEFINE_CLASS(TDetLedgerMDRepDlg, TLedgerMDRepDlg, nullptr, [](TClassBuilder<TDetLedgerMDRepDlg>&) {})
VIVUR_DEFINE_CLASS(TLedgerMDRepPrnContentFrame, TTransMDRepPrnContentFrame, nullptr,
                   [](TClassBuilder<TLedgerMDRepPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TAccLedgerMDRepPrnContentFrame, TLedgerMDRepPrnContentFrame, nullptr,
                   [](TClassBuilder<TAccLedgerMDRepPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDetLedgerMDRepPrnContentFrame, TLedgerMDRepPrnContentFrame, nullptr,
                   [](TClassBuilder<TDetLedgerMDRepPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TLedgerMDRepPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TLedgerMDRepPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccLedgerMDRepPrnDlg, TLedgerMDRepPrnDlg, nullptr, [](TClassBuilder<TAccLedgerMDRepPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetLedgerMDRepPrnDlg, TLedgerMDRepPrnDlg, nullptr, [](TClassBuilder<TDetLedgerMDRepPrnDlg>&) {})

namespace {

using namespace transmdreps;

// Turns the component a dialog is run by into a ledger frame. Any other frame, or null, raises
// here, so the callers can use the reference without a test.
TLedgerMDRepCDSFrame& ledgerOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TLedgerMDRepCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the ledger dialog is not run by a ledger"));
  return *f;
}

}  // namespace

namespace {
// The order is the meaning: the selected index is stored as TillSumState, so 0 is the start, 1 the
// end and 2 not at all.
const char* const kTillSumStates[] = {"در ابتداي گزارش منعكس شود", "در انتهاي گزارش منعكس شود", "در گزارش منعكس نشود"};

}  // namespace

// The place of the sum before the range and its start date, which the
// third place (none) disables.
void BuildLedgerTillSum(TComponent* owner, TWinControl* parent, int top, TRadioGroup*& group, TLabel*& dateLabel,
                        TZfdDateEdit*& date) {
  // The three controls take 148 units from top: the group 96, the label from 100, the edit from
  // 124 to 148. On the report page, where top is 172, they end at 320.
  group = PlaceControl<TRadioGroup>(owner, parent, "rg_TillSumState", 10, top, kWidth - 20, 96);
  group->SetCaption(u(" جمع عمليات تا ابتداي محدوده"));
  for (const char* s : kTillSumStates)
    group->Items()->Add(u(s));
  dateLabel = PlaceControl<TLabel>(owner, parent, "lbl_TillSumStDate", 10, top + 100, kWidth - 20, 20);
  dateLabel->SetCaption(u("عمليات پيش از ابتداي محدوده گزارش از تاريخ زير تا ابتداي محدوده گزارش محاسبه خواهد شد"));
  date = PlaceControl<TZfdDateEdit>(owner, parent, "edt_TillSumStDate", kWidth - 220, top + 124, 120, 24);
}

void LoadLedgerTillSum(TRadioGroup* group, TZfdDateEdit* date, const TLedgerMDRepParams& p) {
  // A state outside the list still selects an item: 5 becomes 2 and -1 becomes 0.
  group->SetItemIndex(std::clamp(p.TillSumState, 0, 2));
  // Zero means from the first voucher and is shown as an empty edit, which LedgerTillSumDate reads
  // back as 0, so the value survives a load and a save unchanged.
  if (int(p.TillSumStDate) > 0)
    date->SetDate(p.TillSumStDate);
  else
    date->SetText(QString());
}

void EnableLedgerTillSumDate(TRadioGroup* group, TLabel* dateLabel, TZfdDateEdit* date) {
  // With no item selected the index is -1, which counts as dated and leaves the date enabled.
  const bool dated = group->ItemIndex() != lomNone;
  dateLabel->SetEnabled(dated);
  date->SetEnabled(dated);
}

// The date edit reads its text: a date it cannot read raises its error.
TDateTime LedgerTillSumDate(const TRadioGroup* group, const TZfdDateEdit* date) {
  // Returns before the edit is read, so unreadable text left in the disabled date does not stop
  // the dialog.
  if (group->ItemIndex() == lomNone)
    return 0;
  // Empty or blank text gives 0, from the first voucher. Otherwise the time of day is cut off:
  // 45000.75 becomes 45000.
  return date->GetText().trimmed().isEmpty() ? TDateTime(0) : TDateTime(std::trunc(double(date->GetDate())));
}

void SaveLedgerTillSum(const TRadioGroup* group, const TZfdDateEdit* date, TLedgerMDRepParams& p) {
  // No selection (-1) is saved as 0, the start of the master.
  p.SetTillSum(std::max(0, group->ItemIndex()), LedgerTillSumDate(group, date));
}

// ---- the content page ----

void TLedgerMDRepContentFrame::build(bool detail) {
  // Kept for later calls: Check picks the code resolver by it and FillForms the form kind.
  detail_ = detail;
  SetBounds(0, 0, kWidth, kHeight);
  lbl_Code = label(this, this, "lbl_Code", detail ? "دفتر تفصيلي - كد" : "دفتر حساب - كد", 10);
  edt_Code = codeEdit(this, this, detail ? "edt_DetCode" : "edt_AccCode", 10, !detail);
  lbl_Mode = label(this, this, "lbl_Mode", detail ? "در حركت بين تفصيليها" : "در حركت بين حسابها", 42);
  cb_Mode = choices(this, this, "cb_Mode", 42, 320);
  if (detail)
    for (const char* m :
         {"فقط تفصيليهاي عملياتي (سطح آخر) در نظر گرفته شوند", "فقط تفصيليهاي يك سطح خاص درنظر گرفته شوند"})
      cb_Mode->Items()->Add(u(m));
  else
    for (const char* m : {"فقط حسابهاي عملياتي (سطح آخر) در نظر گرفته شوند", "فقط حسابهاي كل درنظر گرفته شوند",
                          "فقط حسابهاي يك سطح خاص درنظر گرفته شوند"})
      cb_Mode->Items()->Add(u(m));
  // Index of the last mode, the one for a particular level. The detail list has two items, so it
  // is 1; the account list has three, so it is 2.
  levelItem_ = detail ? 1 : 2;
  cb_IPL = check(this, this, "cb_IPL",
                 detail ? "به علاوه تفصيليهاي عملياتي سطوح قبل" : "به علاوه حسابهاي عملياتي سطوح قبل", 72);
  lbl_Kind = label(this, this, "lbl_Kind", "نحوه محاسبه", 104);
  cb_Kind = choices(this, this, "cb_Kind", 104, 240);
  for (const char* k : {"بدون اخذ سرجمع", "اخذ سرجمع برحسب اسناد"})
    cb_Kind->Items()->Add(u(k));
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", 136);
  cb_Zfd = choices(this, this, "cb_Zfd", 136, 240);
  BuildLedgerTillSum(this, this, 172, rg_TillSumState, lbl_TillSumStDate, edt_TillSumStDate);
  cb_Mode->OnChange = [this](TObject*) { UpdateControls(); };
  rg_TillSumState->OnClick = [this](TObject*) { UpdateControls(); };
  // The forms depend on the kind, so another kind refills the list; -1 asks for the user's own
  // form, since the number chosen before belonged to the other kind.
  cb_Kind->OnChange = [this](TObject*) { FillForms(-1); };
}

void TLedgerMDRepContentFrame::UpdateControls() {
  // Upper leaves only matter when one level is chosen. Disabling the box does not clear it, and
  // Save stores its check either way.
  cb_IPL->SetEnabled(cb_Mode->ItemIndex() == levelItem_);
  EnableLedgerTillSumDate(rg_TillSumState, lbl_TillSumStDate, edt_TillSumStDate);
}

// Anything but the second item, no selection included, counts as one row per line.
int TLedgerMDRepContentFrame::Kind() const { return cb_Kind->ItemIndex() == 1 ? 1 : 0; }

// A negative key is returned as 0, so the saved form number is never below 0.
int TLedgerMDRepContentFrame::FormNumber() const { return std::max(0, comboKey(cb_Zfd)); }

void TLedgerMDRepContentFrame::FillForms(int formNumber) {
  // Reads the kind from cb_Kind, so the kind has to be selected before this is called, as Load
  // does.
  app().FillFormDefCombo(LedgerFormKind(detail_, Kind()), cb_Zfd, formNumber);
}

void TLedgerMDRepContentFrame::Load(TLedgerMDRepParams& p, bool reportCreated) {
  TMstTreeParams& m = treeOf(p);
  // A key of 0 or less means no master is chosen yet, and the code starts empty.
  edt_Code->SetCode(m.MstKey > 0 ? m.FromCode : QString());
  // Save writes these three fields, not the edit's text. They hold the loaded master until Check
  // replaces them, so a Save without a Check would put the old master back.
  key_ = m.MstKey;
  level_ = m.Level;
  code_ = m.FromCode;
  // Kept within this page's own list: a mode of 2 stays 2 for accounts but becomes 1 for details,
  // which have only items 0 and 1.
  cb_Mode->SetItemIndex(std::clamp(m.LevelMode, 0, cb_Mode->Items()->Count() - 1));
  cb_IPL->SetChecked(m.IncludeUpperLeaves);
  cb_Kind->SetItemIndex(p.LedgerKind == 1 ? 1 : 0);
  FillForms(p.ZfdNum);
  // Once the report exists its kind and form are fixed. ControlsToParams skips both in the same
  // case, and Check does not ask for a form while the combo is disabled.
  for (TControl* c : {static_cast<TControl*>(lbl_Kind), static_cast<TControl*>(cb_Kind),
                      static_cast<TControl*>(lbl_Zfd), static_cast<TControl*>(cb_Zfd)})
    c->SetEnabled(!reportCreated);
  LoadLedgerTillSum(rg_TillSumState, edt_TillSumStDate, p);
  UpdateControls();
}

void TLedgerMDRepContentFrame::Check() {
  // The resolver works on local copies, so if it raises, the fields keep the last master that was
  // accepted.
  QString code = edt_Code->GetCode();
  int key = -1, level = 1;
  if (detail_)
    TSelectDetByTreeDlg::ResolveDetCodeInCombo(cb_Mode, key, code, level);
  else
    TSelectAccByTreeDlg::ResolveAccCodeInCombo(cb_Mode, key, code, level);
  key_ = key;
  level_ = level;
  code_ = code;
  // Shows the code as resolved, so the edit and the saved code agree.
  edt_Code->SetCode(code);
  // A form is demanded only when one can be picked: a disabled combo or a kind without forms
  // passes.
  if (cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SNoTransRepForm));
  // Called only for its error: an unreadable date has to raise here, before ControlsToParams
  // starts changing the parameters.
  LedgerTillSumDate(rg_TillSumState, edt_TillSumStDate);
}

void TLedgerMDRepContentFrame::Save(TLedgerMDRepParams& p) const {
  TMstTreeParams& m = treeOf(p);
  // The list index is the stored LevelMode; no selection is saved as 0.
  m.LevelMode = std::max(0, cb_Mode->ItemIndex());
  m.Level = level_;
  m.IncludeUpperLeaves = cb_IPL->Checked();
  // The ledger shows one master, so the code range starts and ends at the same code.
  m.FromCode = m.ToCode = code_;
  m.MstKey = key_;
  SaveLedgerTillSum(rg_TillSumState, edt_TillSumStDate, p);
}

void TAccLedgerMDRepContentFrame::AfterConstruction() {
  TLedgerMDRepContentFrame::AfterConstruction();
  build(false);
  // A second name for the same control, not another edit.
  edt_AccCode = edt_Code;
}

void TDetLedgerMDRepContentFrame::AfterConstruction() {
  TLedgerMDRepContentFrame::AfterConstruction();
  build(true);
  edt_DetCode = edt_Code;
}

// ---- the report dialogs ----

template <class ContentFrame, class Range>
void TLedgerMDRepDlg::build(const char* caption) {
  // The template arguments supply the account or detail frames. They are kept in members of the
  // base types, which lets the checking, loading and saving below serve both dialogs.
  SetCaption(u(caption));
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  ts_Content = sheet(this, PageCtrl, "ts_Content", "محتوي");
  Content = embed<ContentFrame>(this, ts_Content, "ContentFrame");
  ts_Range = sheet(this, PageCtrl, "ts_Range", "محدوده");
  RangeFrame = embed<Range>(this, ts_Range, "RangeFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TLedgerMDRepDlg::CheckParams() {
  // The order decides which message the user sees first when several entries are bad: the
  // inherited checks, the content page, then the range.
  TReportDlg::CheckParams();
  Content->Check();
  RangeFrame->ValidateRange();
}

void TLedgerMDRepDlg::ParamsToControls(TComponent* reportFrame) {
  TLedgerMDRepParams& p = ledgerOf(reportFrame).LedgerParams();
  Content->Load(p, ReportCreated);
  RangeFrame->LoadRange(p.ArtParams());
}

void TLedgerMDRepDlg::ControlsToParams(TComponent* reportFrame) {
  TLedgerMDRepCDSFrame& f = ledgerOf(reportFrame);
  TLedgerMDRepParams& p = f.LedgerParams();
  Content->Save(p);
  RangeFrame->SaveRange(p.ArtParams());
  // Mode, master, sum and range may change on an existing report; its kind and form may not.
  if (ReportCreated)
    return;
  // The kind is switched before the form number is stored, because the number refers to the forms
  // of the new kind. p is used again after the switch, so SetLedgerKind has to keep the same
  // parameter object.
  if (Content->Kind() != p.LedgerKind)
    f.SetLedgerKind(Content->Kind());
  p.ZfdNum = Content->FormNumber();
}

void TAccLedgerMDRepDlg::AfterConstruction() {
  TLedgerMDRepDlg::AfterConstruction();
  build<TAccLedgerMDRepContentFrame, TBal4RangeFrame>(SAccLedgerCaption);
}

void TDetLedgerMDRepDlg::AfterConstruction() {
  TLedgerMDRepDlg::AfterConstruction();
  build<TDetLedgerMDRepContentFrame, TDBal4RangeFrame>(SDetLedgerCaption);
}

// ---- the print content pages ----

void TLedgerMDRepPrnContentFrame::buildLedger(const Texts& texts, bool accounts) {
  build(texts, accounts);
  // The page ends with the sum before the range where the currency was.
  useLedgerNames();
  // These are copies of the inherited pointers, so they can be taken only after the shared page
  // has been built; no new controls are made.
  cb_Mode = cb_LedgerMode;
  edt_Level = edt_LevelNum;
  cb_IPL = cb_IncludePrevLeaves;
  cb_HideEmptyAccs = cb_HideEmpty;
  cb_ForceNewPage = cb_EachInNewPage;
  BuildLedgerTillSum(this, this, 290, rg_TillSumState, lbl_TillSumStDate, edt_TillSumStDate);
  rg_TillSumState->OnClick = [this](TObject*) { UpdateLedgerControls(); };
}

void TLedgerMDRepPrnContentFrame::UpdateLedgerControls() {
  // The inherited page sets the state of its own controls first; the date of the sum is added to
  // that.
  UpdateControls();
  EnableLedgerTillSumDate(rg_TillSumState, lbl_TillSumStDate, edt_TillSumStDate);
}

void TLedgerMDRepPrnContentFrame::LoadLedger(TLedgerMDRepParams& p) {
  Load(p);
  LoadLedgerTillSum(rg_TillSumState, edt_TillSumStDate, p);
  // Comes last because the enabled states follow from the values just loaded.
  UpdateLedgerControls();
}

void TLedgerMDRepPrnContentFrame::CheckLedger() const {
  Check();
  // The result is dropped; the call is there to raise on an unreadable date.
  LedgerTillSumDate(rg_TillSumState, edt_TillSumStDate);
}

void TLedgerMDRepPrnContentFrame::SaveLedger(TLedgerMDRepParams& p) const {
  Save(p);
  SaveLedgerTillSum(rg_TillSumState, edt_TillSumStDate, p);
}

void TAccLedgerMDRepPrnContentFrame::AfterConstruction() {
  TLedgerMDRepPrnContentFrame::AfterConstruction();
  buildLedger(AccTexts, true);
}

void TDetLedgerMDRepPrnContentFrame::AfterConstruction() {
  TLedgerMDRepPrnContentFrame::AfterConstruction();
  buildLedger(DetTexts, false);
}

// ---- the print dialogs ----

template <class ContentFrame, class Range>
void TLedgerMDRepPrnDlg::build(bool accounts) {
  // PageCtrl belongs to the inherited print dialog and is not created here, so the inherited
  // AfterConstruction has to run before build.
  ts_Masters = sheet(this, PageCtrl, "ts_Masters", accounts ? "حسابها" : "تفصيليها");
  pc_Masters = embed<TPageControl>(this, ts_Masters, "pc_Masters");
  ts_Content = sheet(this, pc_Masters, "ts_Content", "محدوده");
  Content = embed<ContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = sheet(this, pc_Masters, "ts_Filter", "شرايط");
  FilterFrame = embed<TFilterCDSFrame>(this, ts_Filter, accounts ? "AccFilterFrame" : "DetFilterFrame");
  ts_Sort = sheet(this, pc_Masters, "ts_Sort", "ترتيب");
  SortFrame = embed<TSortOrderFrame>(this, ts_Sort, accounts ? "AccSortFrame" : "DetSortFrame");
  ts_Range = sheet(this, PageCtrl, "ts_Range", "محدوده عمليات");
  RangeFrame = embed<Range>(this, ts_Range, "RangeFrame");
  // The printer page stays last.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  // The pages were added in tab order, so both the inner and the outer control are set to open on
  // the master range.
  pc_Masters->SetActivePage(ts_Content);
  PageCtrl->SetActivePage(ts_Masters);
}

void TLedgerMDRepPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  // For a target that is not a ledger template, or one without parameters or a dataset, only the
  // inherited setup is loaded and the ledger pages stay as built.
  auto* t = dynamic_cast<TLedgerMDRepPrnTmpl*>(tpl);
  if (!t || !t->Params || !t->DynCDS)
    return;
  TLedgerMDRepParams& p = t->LedgerParams();
  // Chosen from both flags: a detail ledger with LedgerKind 1 gets SDetArtLedgerPrnCaption, an
  // account ledger with 0 gets SAccLedgerPrnCaption.
  SetCaption(u(p.Detail ? (p.LedgerKind == 1 ? SDetArtLedgerPrnCaption : SDetLedgerPrnCaption)
                        : (p.LedgerKind == 1 ? SAccArtLedgerPrnCaption : SAccLedgerPrnCaption)));
  TDataSetDef* master = t->DynCDS->GetDataSetDef(nullptr);
  Content->LoadLedger(p);
  FilterFrame->LoadFilterDef(master, p.MstFilter(), true);
  SortFrame->LoadFields(p.MstSort(), master, true, true);
  RangeFrame->LoadRange(p.ArtParams());
  if (t->ForExcel)
    Content->SetExcelMode();
}

void TLedgerMDRepPrnDlg::CheckSetup() {
  // The ledger pages are checked before the inherited page, so their messages come first.
  Content->CheckLedger();
  RangeFrame->ValidateRange();
  TZpdPrintDlg::CheckSetup();
}

void TLedgerMDRepPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  // Same condition as in LoadSetup, but here it skips only the ledger part; the inherited
  // ApplySetup still runs.
  if (auto* t = dynamic_cast<TLedgerMDRepPrnTmpl*>(tpl); t && t->Params && t->DynCDS) {
    TLedgerMDRepParams& p = t->LedgerParams();
    p.MstSort()->SetSortList(SortFrame->GetSortList(), t->DynCDS->GetDataSetDef(nullptr));
    RangeFrame->SaveRange(p.ArtParams());
    Content->SaveLedger(p);
    // Has to follow the three saves above, so that the query is prepared from the new order, range
    // and master choice.
    t->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

void TAccLedgerMDRepPrnDlg::AfterConstruction() {
  TLedgerMDRepPrnDlg::AfterConstruction();
  build<TAccLedgerMDRepPrnContentFrame, TBal4RangeFrame>(true);
}

void TDetLedgerMDRepPrnDlg::AfterConstruction() {
  TLedgerMDRepPrnDlg::AfterConstruction();
  build<TDetLedgerMDRepPrnContentFrame, TDBal4RangeFrame>(false);
}
