/*
 * Builds in code the dialogs that ask for the parameters of the account and detail transaction
 * reports, one pair for the screen report and one for printing, and carries the choices between
 * their controls and a TTransMDRepParams. A shared base of each kind does the loading, checking
 * and saving; the account and detail descendants supply the texts, the voucher range frame and, on
 * screen, the code lookup. Parameters are loaded into the pages first, then checked, then saved.
 * On screen the check also resolves the typed code into the key and level that the save writes, so
 * saving relies on the check having run. The print dialogs find their parameters through the print
 * template and have it prepare its query once the choices are stored.
 */
#include "accounting/ledgers/ui/AccTransMDRepDlg.h"

#include "accounting/accounts/ui/DetListDlg.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/CnvCurrDlg.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

// Each class names its parent as the second argument and comes after that parent. The builder
// lambdas are empty because the controls are created by the build methods rather than described
// here.
VIVUR_DEFINE_CLASS(TTransMDRepContentFrame, TFrame, nullptr, [](TClassBuilder<TTransMDRepContentFrame>&) {})
VIVUR_DEFINE_CLASS(TAccTransMDRepContentFrame, TTransMDRepContentFrame, nullptr,
                   [](TClassBuilder<TAccTransMDRepContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDetTransMDRepContentFrame, TTransMDRepContentFrame, nullptr,
                   [](TClassBuilder<TDetTransMDRepContentFrame>&) {})
VIVUR_DEFINE_CLASS(TTransMDRepDlg, TReportDlg, nullptr, [](TClassBuilder<TTransMDRepDlg>&) {})
VIVUR_DEFINE_CLASS(TAccTransMDRepDlg, TTransMDRepDlg, nullptr, [](TClassBuilder<TAccTransMDRepDlg>&) {})
VIVUR_DEFINE_CLASS(TDetTransMDRepDlg, TTransMDRepDlg, nullptr, [](TClassBuilder<TDetTransMDRepDlg>&) {})
VIVUR_DEFINE_CLASS(TTransMDRepPrnContentFrame, TFrame, nullptr, [](TClassBuilder<TTransMDRepPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TAccTransMDRepPrnContentFrame, TTransMDRepPrnContentFrame, nullptr,
                   [](TClassBuilder<TAccTransMDRepPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDetTransMDRepPrnContentFrame, TTransMDRepPrnContentFrame, nullptr,
                   [](TClassBuilder<TDetTransMDRepPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TTransMDRepPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TTransMDRepPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccTransMDRepPrnDlg, TTransMDRepPrnDlg, nullptr, [](TClassBuilder<TAccTransMDRepPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetTransMDRepPrnDlg, TTransMDRepPrnDlg, nullptr, [](TClassBuilder<TDetTransMDRepPrnDlg>&) {})

namespace {

using namespace transmdreps;

// The dynamic_cast also yields null for a null frame, so both a missing caller and a frame of
// another class end in the exception. Callers may use the returned reference without checking it.
TTransMDRepParams& paramsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TTransMDRepCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the report dialog is not run by a transaction report"));
  return f->GetParams();
}

}  // namespace

// ---- the report's content frames ----

void TTransMDRepContentFrame::build(bool accounts) {
  // The accounts flag selects the texts, the component name of the code box and the list of modes;
  // the layout is the same for both masters. Enabled states are not set here: Load ends with
  // UpdateControls, which does that.
  SetBounds(0, 0, kWidth, kHeight);
  lbl_Code =
      label(this, this, "lbl_Code", accounts ? "گزارش ريز عمليات حساب - كد" : "گزارش ريز عمليات تفصيلي - كد", 10);
  edt_Code = codeEdit(this, this, accounts ? "edt_AccCode" : "edt_DetCode", 10, accounts);
  if (TZfdNoDataEllipsisBtn* b = edt_Code->EllipsisBtn())
    b->SetHint(u(accounts ? "انتخاب حساب" : "انتخاب تفصيلي"));
  lbl_LedgerMode = label(this, this, "lbl_LedgerMode",
                         accounts ? " در حين حركت در بين حسابها " : " در حين حركت در بين تفصيليها ", 44);
  cb_LedgerMode = choices(this, this, "cb_LedgerMode", 44, 320);
  const char* const accModes[] = {"فقط حسابهاي عملياتي (سطح آخر) در نظر گرفته شوند", "فقط حسابهاي كل درنظر گرفته شوند",
                                  "فقط حسابهاي يك سطح خاص درنظر گرفته شوند"};
  const char* const detModes[] = {"فقط تفصيليهاي عملياتي (سطح آخر) در نظر گرفته شوند",
                                  "فقط تفصيليهاي يك سطح خاص درنظر گرفته شوند"};
  if (accounts)
    for (const char* m : accModes)
      cb_LedgerMode->Items()->Add(u(m));
  else
    for (const char* m : detModes)
      cb_LedgerMode->Items()->Add(u(m));
  // Position of the "one particular level" entry, the last in its list: index 2 of the three
  // account modes, index 1 of the two detail modes. It must be changed together with the lists
  // above.
  levelItem_ = accounts ? 2 : 1;
  cb_IncludePrevLeaves =
      check(this, this, "cb_IncludePrevLeaves",
            accounts ? "به علاوه حسابهاي عملياتي سطوح قبل" : "به علاوه تفصيليهاي عملياتي سطوح قبل", 76);
  cb_CnvCurr = check(this, this, "cb_CnvCurr", "مبالغ ارزي به واحد پول زير تبديل شوند", 112);
  cb_CurrUnits = choices(this, this, "cb_CurrUnits", 140, 240);
  cb_LedgerMode->OnChange = [this](TObject*) { UpdateControls(); };
  cb_CnvCurr->OnClick = [this](TObject*) { UpdateControls(); };
}

// Upper-level leaves can be added only when one level is chosen, and the currency unit matters
// only when conversion is ticked. In the account dialog, for example, entry 2 enables the leaves
// box, while entries 0 and 1 disable it. Disabling does not clear the tick, so Save still stores
// it.
void TTransMDRepContentFrame::UpdateControls() {
  cb_IncludePrevLeaves->SetEnabled(cb_LedgerMode->ItemIndex() == levelItem_);
  cb_CurrUnits->SetEnabled(cb_CnvCurr->Checked());
}

// Resolves into locals first and copies them to the members afterwards, so an exception from
// resolve leaves the previous key, level and code untouched. The code is passed by reference and
// may come back changed, hence it is put back into the edit box.
void TTransMDRepContentFrame::Check() {
  QString code = edt_Code->GetCode();
  int key = -1, level = 1;
  resolve(key, code, level);
  key_ = key;
  level_ = level;
  code_ = code;
  edt_Code->SetCode(code);
  checkForm();
  checkCnvCurr(cb_CnvCurr, cb_CurrUnits);
}

// Writes the key, level and code remembered by the last Check or Load, not the present text of the
// edit box; a code typed after Check would not be saved.
void TTransMDRepContentFrame::Save(TTransMDRepParams& p) const {
  TMstTreeParams& m = treeOf(p);
  // The combo gives -1 when nothing is selected, which is stored as mode 0, operational masters
  // only.
  m.LevelMode = std::max(0, cb_LedgerMode->ItemIndex());
  m.Level = level_;
  m.IncludeUpperLeaves = cb_IncludePrevLeaves->Checked();
  // The report covers a single master, so both ends of the code range get the same code.
  m.FromCode = m.ToCode = code_;
  m.MstKey = key_;
  saveCnvCurr(cb_CnvCurr, cb_CurrUnits, p.ArtParams());
}

void TTransMDRepContentFrame::Load(TTransMDRepParams& p) {
  TMstTreeParams& m = treeOf(p);
  // A stored mode beyond the list falls back to the last entry: 2 loaded into the two detail modes
  // becomes 1. The list has to be filled by then, since std::clamp needs an upper bound that is
  // not below 0.
  cb_LedgerMode->SetItemIndex(std::clamp(m.LevelMode, 0, cb_LedgerMode->Items()->Count() - 1));
  cb_IncludePrevLeaves->SetChecked(m.IncludeUpperLeaves);
  // Without a positive master key the box is shown empty, even if the parameters still hold a
  // code.
  edt_Code->SetCode(m.MstKey > 0 ? m.FromCode : QString());
  key_ = m.MstKey;
  level_ = m.Level;
  code_ = m.FromCode;
  loadCnvCurr(cb_CnvCurr, cb_CurrUnits, p.ArtParams());
  UpdateControls();
}

// edt_AccCode is a second pointer to the control already held in edt_Code, not another edit box.
// The form combo belongs to this frame; the detail dialog places its own on the page instead.
void TAccTransMDRepContentFrame::AfterConstruction() {
  TTransMDRepContentFrame::AfterConstruction();
  build(true);
  edt_AccCode = edt_Code;
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", 180);
  cb_Zfd = choices(this, this, "cb_Zfd", 180, 240);
}

// The lookup receives the mode combo itself besides the code, so the chosen mode takes part in
// resolving. Key, code and level are all returned through the reference arguments.
void TAccTransMDRepContentFrame::resolve(int& key, QString& code, int& level) {
  TSelectAccByTreeDlg::ResolveAccCodeInCombo(cb_LedgerMode, key, code, level);
}

void TAccTransMDRepContentFrame::checkForm() const {
  // No stored form of the kind: the built-in one.
  if (cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SNoTransRepForm));
}

void TDetTransMDRepContentFrame::AfterConstruction() {
  TTransMDRepContentFrame::AfterConstruction();
  build(false);
  edt_DetCode = edt_Code;
}

void TDetTransMDRepContentFrame::resolve(int& key, QString& code, int& level) {
  TSelectDetByTreeDlg::ResolveDetCodeInCombo(cb_LedgerMode, key, code, level);
}

// ---- the report dialogs ----

template <class ContentFrame, class Range>
void TTransMDRepDlg::build(const char* contentCaption) {
  // With kWidth + 20 across, the page control starts at 6 and ends at kWidth + 14, leaving a
  // margin of 6 on the right. Down, it ends at kHeight + 62 of kHeight + 110, which leaves 48 free
  // under the pages.
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  ts_Content = sheet(this, PageCtrl, "ts_Content", contentCaption);
  auto* content = embed<ContentFrame>(this, ts_Content, "ContentFrame");
  // The shared load, check and save methods reach the content page through this base pointer; the
  // descendants cast it back to their own frame type after build.
  Content = content;
  ts_Range = sheet(this, PageCtrl, "ts_Range", "اسناد");
  RangeFrame = embed<Range>(this, ts_Range, "RangeFrame");
  ts_Rates = sheet(this, PageCtrl, "ts_Rates", "نرخهای ارز");
  RatesFrame = embed<TCnvCurrCDSFrame>(this, ts_Rates, "RatesFrame");
  ts_Filter = sheet(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = embed<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Sort = sheet(this, PageCtrl, "ts_Sort", "ترتيب");
  SortFrame = embed<TSortOrderFrame>(this, ts_Sort, "SortFrame");
  PageCtrl->SetActivePage(ts_Content);
}

// An empty combo passes, because then there is no stored form to choose from. This serves the
// detail dialog, whose combo lies outside the content frame and so is not covered by a checkForm
// there.
void TTransMDRepDlg::checkZfd() const {
  if (cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SNoTransRepForm));
}

// The filter and rates frames are handed the parameters' own filter and the address of their
// currency list, so the parameters must outlive the use of these pages.
void TTransMDRepDlg::ParamsToControls(TComponent* reportFrame) {
  TTransMDRepParams& p = paramsOf(reportFrame);
  FilterFrame->LoadFilterDef(p.DetailDSD, p.DetFilter(), false);
  SortFrame->LoadFields(p.DetSort(), p.DetailDSD, true, false);
  Content->Load(p);
  app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
  // The form can be chosen only until the report has been created. Afterwards the combo just shows
  // it, and ControlsToParams leaves ZfdNum as it is.
  cb_Zfd->SetEnabled(!ReportCreated);
  lbl_Zfd->SetEnabled(!ReportCreated);
  RangeFrame->LoadRange(p.ArtParams());
  RatesFrame->LoadList(&p.CnvCurrList);
}

// Content->Check must run before ControlsToParams, because it fills the key, level and code that
// Content->Save writes.
void TTransMDRepDlg::CheckParams() {
  TReportDlg::CheckParams();
  Content->Check();
  RangeFrame->ValidateRange();
}

void TTransMDRepDlg::ControlsToParams(TComponent* reportFrame) {
  TTransMDRepParams& p = paramsOf(reportFrame);
  p.DetSort()->SetSortList(SortFrame->GetSortList(), p.DetailDSD);
  Content->Save(p);
  if (!ReportCreated)
    p.ZfdNum = std::max(0, comboKey(cb_Zfd));
  RangeFrame->SaveRange(p.ArtParams());
}

// The content frame creates the form label and combo in its own AfterConstruction, so the pointers
// are taken only after build. Through them the base dialog's form handling works on the frame's
// controls.
void TAccTransMDRepDlg::AfterConstruction() {
  TTransMDRepDlg::AfterConstruction();
  build<TAccTransMDRepContentFrame, TBal4RangeFrame>("حساب");
  ContentFrame = static_cast<TAccTransMDRepContentFrame*>(Content);
  lbl_Zfd = ContentFrame->lbl_Zfd;
  cb_Zfd = ContentFrame->cb_Zfd;
}

void TDetTransMDRepDlg::AfterConstruction() {
  TTransMDRepDlg::AfterConstruction();
  build<TDetTransMDRepContentFrame, TDBal4RangeFrame>("تفصيلي");
  ContentFrame = static_cast<TDetTransMDRepContentFrame*>(Content);
  // Alignment is switched off so that the explicit bounds hold. The frame then ends at kHeight -
  // 40, and the form combo sits on the page itself at kHeight - 30, a gap of 10 below it.
  ContentFrame->SetAlign(alNone);
  ContentFrame->SetBounds(0, 0, kWidth, kHeight - 40);
  lbl_Zfd = label(this, ts_Content, "lbl_Zfd", "فرم گزارش ", kHeight - 30);
  cb_Zfd = choices(this, ts_Content, "cb_Zfd", kHeight - 30, 240);
}

// Calls TReportDlg directly rather than the parent's version, which would check the content and
// range a second time. The form choice is tested before the code is resolved.
void TDetTransMDRepDlg::CheckParams() {
  TReportDlg::CheckParams();
  checkZfd();
  Content->Check();
  RangeFrame->ValidateRange();
}

// ---- the print content frames ----

void TTransMDRepPrnContentFrame::build(const Texts& t, bool accounts) {
  SetBounds(0, 0, kWidth, kHeight);
  lbl_StCode = label(this, this, "lbl_StCode", t.stCode, 10);
  edt_StCode = codeEdit(this, this, "edt_StCode", 10, accounts);
  lbl_EndCode = label(this, this, "lbl_EndCode", "تا", 40);
  edt_EndCode = codeEdit(this, this, "edt_EndCode", 40, accounts);
  lbl_LedgerMode = label(this, this, "lbl_LedgerMode", accounts ? "درحين چاپ حسابها" : "درحين چاپ تفصيليها", 74);
  cb_LedgerMode = choices(this, this, "cb_LedgerMode", 74, 320);
  // Only the non-null texts become entries, and the last one added is taken as the single-level
  // mode: three account texts give levelItem_ 2, two detail texts give 1. A new mode therefore has
  // to go before the level entry.
  int items = 0;
  for (const char* m : t.modes)
    if (m) {
      cb_LedgerMode->Items()->Add(u(m));
      ++items;
    }
  levelItem_ = items - 1;
  lbl_LevelNum = label(this, this, "lbl_LevelNum", accounts ? "چاپ حسابهاي سطح " : "چاپ تفصيليهاي سطح ", 104);
  edt_LevelNum = PlaceControl<TZfdNumEdit>(this, this, "edt_LevelNum", kWidth - 300, 104, 80, 24);
  cb_IncludePrevLeaves =
      check(this, this, "cb_IncludePrevLeaves",
            accounts ? "به علاوه حسابهاي عملياتي سطوح قبل" : "به علاوه تفصيليهاي عملياتي سطوح قبل", 134);
  cb_HideEmpty = check(this, this, accounts ? "cb_HideEmptyAccs" : "cb_HideEmptyDets", t.hideEmpty, 170);
  cb_EachInNewPage = check(this, this, accounts ? "cb_EachAccInNewPage" : "cb_EachDetInNewPage", t.eachInNewPage, 196);
  cb_ResetPageNum = check(this, this, "cb_ResetPageNum", t.resetPageNum, 222);
  lbl_CreLineIndent = label(this, this, "lbl_CreLineIndent", "فرورفتگي سطرهاي بستانكار (ميليمتر)", 256);
  edt_CreLineIndent = PlaceControl<TZfdNumEdit>(this, this, "edt_CreLineIndent", kWidth - 300, 256, 80, 24);
  edt_CreLineIndent->SetFracCount(1);
  edt_CreLineIndent->SetAsFloat(kDefaultIndent);
  cb_CnvCurr = check(this, this, "cb_CnvCurr", "مبالغ ارزي به واحد پول زير تبديل شوند", 292);
  cb_CurrUnits = choices(this, this, "cb_CurrUnits", 320, 240);
  badRange_ = t.badRange;
  cb_LedgerMode->OnChange = [this](TObject*) { UpdateControls(); };
  cb_EachInNewPage->OnClick = [this](TObject*) { UpdateControls(); };
  cb_CnvCurr->OnClick = [this](TObject*) { UpdateControls(); };
}

// The page-number reset needs a new page for each master, so it follows that box. Testing Enabled
// as well as Checked keeps it off in spreadsheet mode, where the box may be ticked but is
// disabled.
void TTransMDRepPrnContentFrame::UpdateControls() {
  const bool level = cb_LedgerMode->ItemIndex() == levelItem_;
  lbl_LevelNum->SetEnabled(level);
  edt_LevelNum->SetEnabled(level);
  cb_IncludePrevLeaves->SetEnabled(level);
  cb_ResetPageNum->SetEnabled(cb_EachInNewPage->Enabled() && cb_EachInNewPage->Checked());
  cb_CurrUnits->SetEnabled(cb_CnvCurr->Checked());
}

// Page breaks and the credit indent have no use in a spreadsheet. Save takes the disabled
// cb_EachInNewPage as the sign to leave all three of these parameters alone, so enabling it again
// would also bring back their saving.
void TTransMDRepPrnContentFrame::SetExcelMode() {
  for (TControl* c : {static_cast<TControl*>(cb_EachInNewPage), static_cast<TControl*>(cb_ResetPageNum),
                      static_cast<TControl*>(lbl_CreLineIndent), static_cast<TControl*>(edt_CreLineIndent)})
    c->SetEnabled(false);
}

void TTransMDRepPrnContentFrame::Check() const {
  // The level is checked whatever the mode.
  const int level = edt_LevelNum->GetAsInteger();
  if (level < 1 || level > kMaxLevel)
    fail(u(SBadTransRepLevel));
  // An empty end leaves the range open on that side and skips the comparison. Codes are compared
  // as text, character by character: from 12 to 2 is accepted, while from 9 to 10 is refused.
  // Equal ends are allowed and select one code.
  const QString st = edt_StCode->GetCode(), end = edt_EndCode->GetCode();
  if (!st.isEmpty() && !end.isEmpty() && QString::compare(st, end, Qt::CaseSensitive) > 0)
    fail(u(badRange_));
  // When the indent has been dropped, the minimum stands in for it and passes the range test
  // below, so a hidden box cannot block the dialog.
  const long double indent = indent_ ? edt_CreLineIndent->GetAsFloat() : kMinIndent;
  if (indent < kMinIndent || indent > kMaxIndent)
    fail(FormatV(u(SBadCreLineIndent), kMinIndent, kMaxIndent));
  checkCnvCurr(cb_CnvCurr, cb_CurrUnits);
}

void TTransMDRepPrnContentFrame::Save(TTransMDRepParams& p) const {
  TMstTreeParams& m = treeOf(p);
  m.LevelMode = std::max(0, cb_LedgerMode->ItemIndex());
  m.Level = edt_LevelNum->GetAsInteger();
  m.IncludeUpperLeaves = cb_IncludePrevLeaves->Checked();
  m.FromCode = edt_StCode->GetCode();
  m.ToCode = edt_EndCode->GetCode();
  // In spreadsheet mode the page and indent settings keep the values they had in the parameters.
  // The indent is also kept when dropIndent has removed its box.
  if (cb_EachInNewPage->Enabled()) {
    p.SetEachMasterInNewPage(cb_EachInNewPage->Checked());
    p.SetResetPageNum(cb_ResetPageNum->Checked());
    if (indent_)
      p.SetCreLineIndent(double(edt_CreLineIndent->GetAsFloat()));
  }
  // The box says "hide" while the parameter says "print", so the value is inverted here and again
  // in Load.
  p.SetPrintEmptyMasters(!cb_HideEmpty->Checked());
  saveCnvCurr(cb_CnvCurr, cb_CurrUnits, p.ArtParams());
}

// UpdateControls comes last because the enabled states depend on the mode and ticks just loaded.
void TTransMDRepPrnContentFrame::Load(TTransMDRepParams& p) {
  TMstTreeParams& m = treeOf(p);
  cb_LedgerMode->SetItemIndex(std::clamp(m.LevelMode, 0, cb_LedgerMode->Items()->Count() - 1));
  edt_LevelNum->SetAsInteger(m.Level);
  cb_IncludePrevLeaves->SetChecked(m.IncludeUpperLeaves);
  edt_StCode->SetCode(m.FromCode);
  edt_EndCode->SetCode(m.ToCode);
  cb_HideEmpty->SetChecked(!p.PrintEmptyMasters());
  cb_EachInNewPage->SetChecked(p.EachMasterInNewPage());
  cb_ResetPageNum->SetChecked(p.ResetPageNum());
  edt_CreLineIndent->SetAsFloat(p.CreLineIndent());
  loadCnvCurr(cb_CnvCurr, cb_CurrUnits, p.ArtParams());
  UpdateControls();
}

// Only the component names change; the member pointers stay, so the shared load, check and save
// code works as before. The currency controls are merely hidden and still take part in all three.
void TTransMDRepPrnContentFrame::useLedgerNames() {
  cb_LedgerMode->SetName(QStringLiteral("cb_Mode"));
  edt_LevelNum->SetName(QStringLiteral("edt_Level"));
  cb_IncludePrevLeaves->SetName(QStringLiteral("cb_IPL"));
  cb_EachInNewPage->SetName(QStringLiteral("cb_ForceNewPage"));
  cb_CnvCurr->SetVisible(false);
  cb_CurrUnits->SetVisible(false);
}

// Besides hiding the box, clearing indent_ makes Check skip its value and Save leave the stored
// indent unchanged.
void TTransMDRepPrnContentFrame::dropIndent() {
  indent_ = false;
  lbl_CreLineIndent->SetVisible(false);
  edt_CreLineIndent->SetVisible(false);
}

// The order of the mode texts is the meaning of the stored LevelMode: 0 operational accounts, 1
// general accounts, 2 one particular level. Reordering them would change what saved parameters
// select.
const TTransMDRepPrnContentFrame::Texts TTransMDRepPrnContentFrame::AccTexts = {
    "محدوده كد حساب - از",
    {"فقط حسابهاي عملياتي (سطح آخر) چاپ شوند", "فقط حسابهاي كل چاپ شوند", "فقط حسابهاي يك سطح خاص چاپ شوند"},
    "حسابهاي فاقد عمليات چاپ نشوند",
    "هر حساب در يك صفحه جداگانه چاپ شود",
    "شماره صفحه در هر حساب از يك آغاز شود",
    SBadAccPrnRange};

// Details have no "general" mode, so one particular level is 1 here, not 2 as for accounts. The
// closing null marks the unused third slot, which build skips.
const TTransMDRepPrnContentFrame::Texts TTransMDRepPrnContentFrame::DetTexts = {
    "محدوده كد تفصيلي - از",
    {"فقط تفصيليهاي عملياتي (سطح آخر) چاپ شوند", "فقط تفصيليهاي يك سطح خاص چاپ شوند", nullptr},
    "تفصيليهاي فاقد عمليات چاپ نشوند",
    "هر تفصيلي در يك صفحه جداگانه چاپ شود",
    "شماره صفحه در هر تفصيلي از يك آغاز شود",
    SBadDetPrnRange};

void TAccTransMDRepPrnContentFrame::AfterConstruction() {
  TTransMDRepPrnContentFrame::AfterConstruction();
  build(AccTexts, true);
}

void TDetTransMDRepPrnContentFrame::AfterConstruction() {
  TTransMDRepPrnContentFrame::AfterConstruction();
  build(DetTexts, false);
}

// ---- the print dialogs ----

template <class ContentFrame, class Range>
void TTransMDRepPrnDlg::build(const char* contentCaption, const char* mastersCaption) {
  // PageCtrl is used but not created here, so the inherited AfterConstruction has to run before
  // build. Filter and sort each get a nested page control, because masters and voucher lines are
  // filtered and ordered separately.
  ts_Content = sheet(this, PageCtrl, "ts_Content", contentCaption);
  Content = embed<ContentFrame>(this, ts_Content, "ContentFrame");
  ts_Range = sheet(this, PageCtrl, "ts_Range", "اسناد");
  RangeFrame = embed<Range>(this, ts_Range, "RangeFrame");
  ts_Rates = sheet(this, PageCtrl, "ts_Rates", "نرخهای ارز");
  RatesFrame = embed<TCnvCurrCDSFrame>(this, ts_Rates, "RatesFrame");
  ts_Filter = sheet(this, PageCtrl, "ts_Filter", "شرايط");
  pc_Filter = embed<TPageControl>(this, ts_Filter, "pc_Filter");
  ts_MstFilter = sheet(this, pc_Filter, "ts_MstFilter", mastersCaption);
  MstFilterFrame = embed<TFilterCDSFrame>(this, ts_MstFilter, "MstFilterFrame");
  ts_DetFilter = sheet(this, pc_Filter, "ts_DetFilter", "اسناد");
  DetFilterFrame = embed<TFilterCDSFrame>(this, ts_DetFilter, "DetFilterFrame");
  ts_Sort = sheet(this, PageCtrl, "ts_Sort", "ترتيب");
  pc_Sort = embed<TPageControl>(this, ts_Sort, "pc_Sort");
  ts_MstSort = sheet(this, pc_Sort, "ts_MstSort", mastersCaption);
  MstSortFrame = embed<TSortOrderFrame>(this, ts_MstSort, "MstSortFrame");
  ts_DetSort = sheet(this, pc_Sort, "ts_DetSort", "اسناد");
  DetSortFrame = embed<TSortOrderFrame>(this, ts_DetSort, "DetSortFrame");
  // The printer page stays last.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

namespace {

// Plain pointers into the template, owning nothing and fetched anew for each call. Lines is null
// when the template names no lines definition.
struct TPrnTarget {
  TBaseTransMDRepPrnTmpl* Tmpl;
  TTransMDRepParams* Params;
  TDataSetDef *Master, *Lines;
};

// Gives all nulls unless the target is a transaction report template holding TTransMDRepParams and
// a dynamic data set. Callers need to test only Tmpl; when it is set, Params is set too.
TPrnTarget targetOf(IZpdPrintTarget* tpl) {
  auto* t = dynamic_cast<TBaseTransMDRepPrnTmpl*>(tpl);
  auto* p = t ? dynamic_cast<TTransMDRepParams*>(t->Params.get()) : nullptr;
  if (!p || !t->DynCDS)
    return {nullptr, nullptr, nullptr, nullptr};
  TDataSetDef* lines = t->LinesDataSetDef ? t->DynCDS->GetDataSetDef(t->LinesDataSetDef) : nullptr;
  return {t, p, t->DynCDS->GetDataSetDef(nullptr), lines};
}

}  // namespace

// For a target of another kind only the inherited setup is loaded, and the pages added here stay
// as they were built.
void TTransMDRepPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  const TPrnTarget t = targetOf(tpl);
  if (!t.Tmpl)
    return;
  TTransMDRepParams& p = *t.Params;
  Content->Load(p);
  RangeFrame->LoadRange(p.ArtParams());
  RatesFrame->LoadList(&p.CnvCurrList);
  MstFilterFrame->LoadFilterDef(t.Master, p.MstFilter(), true);
  DetFilterFrame->LoadFilterDef(t.Lines, p.DetFilter(), true);
  MstSortFrame->LoadFields(p.MstSort(), t.Master, true, true);
  DetSortFrame->LoadFields(p.DetSort(), t.Lines, true, true);
  if (t.Tmpl->ForExcel)
    Content->SetExcelMode();
}

// The voucher range and content are checked ahead of the inherited printer setup, so their
// messages come first.
void TTransMDRepPrnDlg::CheckSetup() {
  RangeFrame->ValidateRange();
  Content->Check();
  TZpdPrintDlg::CheckSetup();
}

void TTransMDRepPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  const TPrnTarget t = targetOf(tpl);
  if (t.Tmpl) {
    TTransMDRepParams& p = *t.Params;
    Content->Save(p);
    RangeFrame->SaveRange(p.ArtParams());
    p.MstSort()->SetSortList(MstSortFrame->GetSortList(), t.Master);
    p.DetSort()->SetSortList(DetSortFrame->GetSortList(), t.Lines);
    // The query is prepared only after content, range and both sort lists are in the parameters,
    // and before the inherited ApplySetup runs. Choices stored after this call would come too late
    // for it.
    t.Tmpl->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

void TAccTransMDRepPrnDlg::AfterConstruction() {
  TTransMDRepPrnDlg::AfterConstruction();
  build<TAccTransMDRepPrnContentFrame, TBal4RangeFrame>("حسابها", "حسابها");
}

// Differs from the account dialog only in the content frame, the voucher range frame and the
// captions; the loading and saving are shared.
void TDetTransMDRepPrnDlg::AfterConstruction() {
  TTransMDRepPrnDlg::AfterConstruction();
  build<TDetTransMDRepPrnContentFrame, TDBal4RangeFrame>("تفصيليها", "تفصيليها");
}
