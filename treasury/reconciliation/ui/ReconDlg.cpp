/*
 * Collects what a reconciliation covers: account and detail, currency, clearing kind, voucher
 * range, conditions and sort orders. TReconDlg::Load spreads a TReconParams over the page frames,
 * the conditions going through copies owned by the dialog. CheckParams must succeed before Store,
 * because it resolves the typed codes and the statement date into private members, and Store
 * writes those members rather than the edit texts. The other choices Store reads straight from the
 * controls and frames. Load and Store both need the reconciliation data module for its field
 * definitions, and ExecuteReconDlg runs the whole sequence.
 */
#include "treasury/reconciliation/ui/ReconDlg.h"

#include "accounting/accounts/ui/DetListDlg.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/POBArtParamsFrame.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "treasury/reconciliation/ui/ReconUi_p.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ReconParams.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

const char* const SReconNoAcc = "حساب انتخاب نشده است.";
// The %s receives the detail code of the first statement found, in eb_Key order; further ones are
// not listed.
const char* const SReconDetBatchesExist =
    "يك (يا چند) صورتحساب از قبل براي اين حساب به همراه \"تفصيلي\" در سيستم وجود دارد. \r\rكد تفصيلي: "
    "%s\r\rآيا تصفيه رخدادهاي اين حساب \"بدون تفصيلي\" را تاييد ميكنيد؟";
const char* const SReconNoDetBatchesExist =
    "يك (يا چند) صورتحساب از قبل براي اين حساب \"بدون تفصيلي\" در سيستم وجود دارد.\rآيا تصفيه رخدادهاي اين حساب "
    "به همراه \"تفصيلي\" را تاييد ميكنيد؟";
const char* const SReconNoCurr = "واحد پول (ارز) تعيين نشده است.";
const char* const SReconNoBitNum = "نوع تصفيه انتخاب نشده است.";
const char* const SReconNoTransZfd = "فرم نمايش رخدادها انتخاب نشده است.";
const char* const SReconNoExtTransZfd = "فرم نمايش سطرهاي صورتحساب انتخاب نشده است.";
const char* const SReconNoExtBatchZfd = "فرم نمايش صورتحسابها انتخاب نشده است.";

VIVUR_DEFINE_CLASS(TReconContentFrame, TFrame, nullptr, [](TClassBuilder<TReconContentFrame>&) {})
VIVUR_DEFINE_CLASS(TReconDlg, TReportDlg, nullptr, [](TClassBuilder<TReconDlg>&) {})

namespace {

// Size of the content page, from which the dialog is derived: a client area of 580 by 550 (560 +
// 20, 440 + 110) and a page control of 568 by 496 at (6, 6), which leaves the strip below y = 502
// for the buttons.
constexpr int kRdWidth = 560, kRdHeight = 440;

TAccCltApp& rdApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

int rdChosen(const TComboBox* combo) { return reconui::ChosenKey(combo); }

TLabel* rdLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top) {
  return reconui::DialogLabel(owner, parent, name, caption, top, kRdWidth);
}

TComboBox* rdCombo(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width) {
  return reconui::DialogCombo(owner, parent, name, left, top, width);
}

// The first row of a free select with one parameter; an empty variant
// without a row.
QVariantList rdFirstRow(const QString& sql, int key, int columns) {
  // The callers' sql begins at the column list, without the word select, and its single ? takes
  // key. Rows after the first are not read, so the query's order by decides which one comes back.
  TAccCltApp& a = rdApp();
  a.OpenReqSQL(sql, {key});
  TOrvaCDS* ds = a.ReqCDS();
  // Stays empty when nothing matches, so callers test isEmpty() before they index a column.
  QVariantList row;
  if (!ds->IsEmpty())
    for (int i = 0; i < columns; ++i)
      row << ds->Fields()[i]->AsVariant();
  // The dataset is the application object's, not ours, so the values are copied into row before it
  // is closed here.
  ds->Close();
  return row;
}

// Any result other than mrYes counts as a refusal.
bool rdConfirm(const QString& text) {
  return ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

}  // namespace

// ---- content ----

void TReconContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, kRdWidth, kRdHeight);
  // Left edge shared by the inputs: 560 - 380 = 180, so those 180 wide end at 360.
  const int code = kRdWidth - 380;
  rdLabel(this, this, "lbl_AccCode", "كد حساب:", 10);
  edt_AccCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_AccCode", code, 10, 180, 24);
  AttachCodePicker(edt_AccCode, true);
  edt_AccCode->SetHint(u("انتخاب حساب"));
  rdLabel(this, this, "lbl_DetCode", "كد تفصيلي (اختياري):", 42);
  edt_DetCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_DetCode", code, 42, 180, 24);
  AttachCodePicker(edt_DetCode, false);
  edt_DetCode->SetHint(u("انتخاب تفصيلي"));
  cb_OtherCurr = PlaceControl<TCheckBox>(this, this, "cb_OtherCurr", 10, 76, kRdWidth - 20, 22);
  cb_OtherCurr->SetCaption(u("بجاي واحد پول (ارز) اصلي سيستم از واحد زير استفاده شود"));
  cb_OtherCurr->OnClick = [this](TObject* s) { cb_OtherCurrClick(s); };
  rdLabel(this, this, "lbl_Curr", "واحد پول (ارز):", 104);
  cb_Curr = rdCombo(this, this, "cb_Curr", code, 104, 180);
  rdLabel(this, this, "lbl_BitNum", "نوع تصفيه:", 136);
  cb_BitNum = rdCombo(this, this, "cb_BitNum", code, 136, 180);
  rdLabel(this, this, "lbl_TransAppCtrl", "نحوه ظهور رخدادها:", 168);
  cb_TransAppCtrl = rdCombo(this, this, "cb_TransAppCtrl", code, 168, 180);
  gb_Ext = PlaceControl<TGroupBox>(this, this, "gb_Ext", 10, 200, kRdWidth - 20, 88);
  gb_Ext->SetCaption(u("صورتحسابها"));
  rdLabel(this, gb_Ext, "lbl_ExtDate", "تاريخ (اختياري):", 22);
  edt_ExtDate = PlaceControl<TZfdDateEdit>(this, gb_Ext, "edt_ExtDate", code, 22, 110, 24);
  rdLabel(this, gb_Ext, "lbl_ExtTransAppCtrl", "نحوه ظهور سطرها:", 54);
  cb_ExtTransAppCtrl = rdCombo(this, gb_Ext, "cb_ExtTransAppCtrl", code, 54, 180);
  // The item order is the stored value. Store saves the ItemIndex as TransClearState or
  // ExtClearState and Load selects by it: 0 is uncleared only, 1 is both, 2 is cleared only.
  // Reordering the items would change what existing parameters mean.
  for (TComboBox* c : {cb_TransAppCtrl, cb_ExtTransAppCtrl})
    for (const char* item : {"فقط تصفيه نشده", "تصفيه شده و نشده", "فقط تصفيه شده"})
      c->Items()->Add(u(item));
  gb_Forms = PlaceControl<TGroupBox>(this, this, "gb_Forms", 10, 296, kRdWidth - 20, 120);
  gb_Forms->SetCaption(u("فرمهاي نمايش"));
  rdLabel(this, gb_Forms, "lbl_TransZfd", "رخدادها:", 22);
  cb_TransZfd = rdCombo(this, gb_Forms, "cb_TransZfd", 20, 22, kRdWidth - 230);
  rdLabel(this, gb_Forms, "lbl_ExtTransZfd", "سطرهاي صورتحساب:", 54);
  cb_ExtTransZfd = rdCombo(this, gb_Forms, "cb_ExtTransZfd", 20, 54, kRdWidth - 230);
  rdLabel(this, gb_Forms, "lbl_ExtBatchZfd", "صورتحسابها:", 86);
  cb_ExtBatchZfd = rdCombo(this, gb_Forms, "cb_ExtBatchZfd", 20, 86, kRdWidth - 230);
}

void TReconContentFrame::cb_OtherCurrClick(TObject*) { cb_Curr->SetEnabled(cb_OtherCurr->Checked()); }

void TReconContentFrame::Load(const TReconParams& p, bool gridBuilt) {
  TAccCltApp& a = rdApp();
  edt_AccCode->SetText(p.AccCode);
  // A DetKey of 0 means no detail, so a leftover DetCode is not shown.
  edt_DetCode->SetText(p.DetKey > 0 ? p.DetCode : QString());
  cb_OtherCurr->SetChecked(!p.MainCurr);
  // With the main currency the list is filled but left without a selection. Ticking the box later
  // then still requires a unit to be picked before CheckParams passes.
  a.FillCurrUnitCombo(cb_Curr, p.MainCurr ? -1 : p.CurrUnit);
  if (p.MainCurr)
    cb_Curr->SetItemIndex(-1);
  cb_Curr->SetEnabled(!p.MainCurr);
  a.FillCheckMarkCombo(0, cb_BitNum, p.ClearingKind);
  // Out-of-range states are pulled to the nearest item, for example -1 to 0 and 5 to 2, so that
  // one of the three is selected.
  cb_TransAppCtrl->SetItemIndex(std::clamp(p.TransClearState, 0, 2));
  cb_ExtTransAppCtrl->SetItemIndex(std::clamp(p.ExtClearState, 0, 2));
  // 0 stands for no statement date. The edit is then blank, and CheckParams turns a blank edit
  // back into 0.
  if (p.StatementDate > 0)
    edt_ExtDate->SetDate(p.StatementDate);
  else
    edt_ExtDate->SetText(QString());
  // Same order as FormDefNums: voucher lines, statement lines, statements. Store writes the keys
  // back in this order, so the two arrays here and the list in Store must change together.
  const int kinds[3] = {ReconTransDDId, ReconExtDDId, ReconBatchDDId};
  TComboBox* forms[3] = {cb_TransZfd, cb_ExtTransZfd, cb_ExtBatchZfd};
  for (int i = 0; i < 3; ++i) {
    a.FillFormDefCombo(kinds[i], forms[i], p.FormDefNums[size_t(i)]);
    forms[i]->SetEnabled(!gridBuilt);
  }
}

// ---- the dialog ----

TReconDlg::TReconDlg(TComponent* owner) : TReportDlg(owner) {
  // holder_ has no owner of its own and owns both filter copies, so the single Free in the
  // destructor releases all three objects.
  holder_ = Create<TComponent>(nullptr);
  transFilter_ = Create<TFilterDef>(holder_);
  transFilter_->Kind = ReconTransFilterKind;
  extFilter_ = Create<TFilterDef>(holder_);
  extFilter_->Kind = ReconExtFilterKind;
}

TReconDlg::~TReconDlg() { holder_->Free(); }

void TReconDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetText(u("تصفيه رخدادها و صورت مغايرت"));
  SetClientWidth(kRdWidth + 20);
  SetClientHeight(kRdHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kRdWidth + 8, kRdHeight + 56);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TReconContentFrame>(this, ts_Content, "ContentFrame");
  ts_Range = AddPage(this, PageCtrl, "ts_Range", "محدوده");
  RangeFrame = FillPage<TPOBArtParamsFrame>(this, ts_Range, "RangeFrame");
  // Each side's conditions and order, one above the other.
  auto halves = [this](TTabSheet* sheet, const char* topName, const char* topCaption, const char* bottomName,
                       const char* bottomCaption) {
    auto* top = MakeControl<TGroupBox>(this, sheet, QString::fromLatin1(topName));
    top->SetAlign(alTop);
    // (440 + 20) / 2 = 230 for the top half; the bottom group takes what is left through alClient.
    top->SetHeight((kRdHeight + 20) / 2);
    top->SetCaption(u(topCaption));
    auto* bottom = MakeControl<TGroupBox>(this, sheet, QString::fromLatin1(bottomName));
    bottom->SetAlign(alClient);
    bottom->SetCaption(u(bottomCaption));
    return std::pair<TGroupBox*, TGroupBox*>{top, bottom};
  };
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  auto [ft, fb] = halves(ts_Filter, "gb_TransFilter", "شرايط رخدادها", "gb_ExtFilter", "شرايط سطرهاي صورتحسابها");
  TransFilterFrame = MakeControl<TFilterCDSFrame>(this, ft, QStringLiteral("TransFilterFrame"));
  TransFilterFrame->SetAlign(alClient);
  ExtFilterFrame = MakeControl<TFilterCDSFrame>(this, fb, QStringLiteral("ExtFilterFrame"));
  ExtFilterFrame->SetAlign(alClient);
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  auto [ot, ob] = halves(ts_Order, "gb_TransSort", "رخدادها", "gb_ExtSort", "سطرهاي صورتحسابها");
  TransSortFrame = MakeControl<TSortOrderFrame>(this, ot, QStringLiteral("TransSortFrame"));
  TransSortFrame->SetAlign(alClient);
  ExtSortFrame = MakeControl<TSortOrderFrame>(this, ob, QStringLiteral("ExtSortFrame"));
  ExtSortFrame->SetAlign(alClient);
  PageCtrl->SetActivePage(ts_Content);
  // The buttons come from the base dialog and may be absent. OK spans x 474 to 570 and Cancel 370
  // to 466, both at y 510, below the page control.
  if (btn_OK)
    btn_OK->SetBounds(kRdWidth - 86, kRdHeight + 70, 96, 28);
  if (btn_Cancel)
    btn_Cancel->SetBounds(kRdWidth - 190, kRdHeight + 70, 96, 28);
}

void TReconDlg::Load(const TReconParams& p, bool gridBuilt) {
  TReconDD_DM& dm = RequireReconDD();
  ContentFrame->Load(p, gridBuilt);
  RangeFrame->LoadRange(p.ArtParams());
  // The copies are refreshed before LoadFilterDef hands them to the frames; the other way round
  // the frames would load the previous contents.
  transFilter_->Assign(p.TransFilter());
  extFilter_->Assign(p.ExtFilter());
  TransFilterFrame->LoadFilterDef(dm.dsd_Transes, transFilter_, false);
  ExtFilterFrame->LoadFilterDef(dm.dsd_ExtTranses, extFilter_, false);
  TransSortFrame->LoadFields(p.TransSort(), dm.dsd_Transes, true, false);
  ExtSortFrame->LoadFields(p.ExtSort(), dm.dsd_ExtTranses, true, false);
}

// A throw or Abort at any step leaves the parameters untouched, since only Store writes them.
// Members set before a later step fails belong to an unfinished check, and the next OK sets them
// again from the controls.
void TReconDlg::CheckParams() {
  TAccCltApp& a = rdApp();
  TReconContentFrame& c = *ContentFrame;
  // 1. The account: a full code, a jump code, or the picker.
  // The code as typed, without the edit's direction and separator marks.
  QString code = c.edt_AccCode->GetCleanText().trimmed();
  if (code.isEmpty())
    throw Exception(u(SReconNoAcc));
  int key = -1, level = 0;
  // Turns what was typed into an account code, which goes back into the edit so that the user sees
  // what was taken. The account members are set only after this call and the lookup below have
  // both returned.
  TSelectAccByTreeDlg::ResolveAccCode(2, key, code, level);
  c.edt_AccCode->SetText(code);
  int childDigits = 0, dept = 0;
  bool deptFree = false;
  QString name;
  a.GetAccInfByCode(code, key, level, childDigits, dept, name, deptFree);
  accCode_ = code;
  accName_ = name;
  accKey_ = key;
  // 2 and 3. The detail, against the statements the account has already.
  QString det = c.edt_DetCode->GetCleanText().trimmed();
  if (det.isEmpty()) {
    // No detail was typed. The inner join drops statements whose eb_DetKey is null, so a row here
    // means the account already has a statement made with a detail, and the user must confirm
    // working without one.
    const QVariantList row = rdFirstRow(
        QStringLiteral("eb_Key, det_Code from _ExtBatches inner join _Dets on eb_DetKey = det_Key where eb_AccKey = ? "
                       "order by eb_Key"),
        accKey_, 2);
    if (!row.isEmpty() && !rdConfirm(FormatV(u(SReconDetBatchesExist), row[1].toString())))
      Abort();
    // Reset so that a detail resolved by an earlier, failed check cannot reach Store.
    detKey_ = 0;
    detCode_.clear();
    detName_.clear();
  } else {
    // The opposite case: a detail was typed, but the account has a statement without one. The
    // question comes before the code is resolved, so a refusal leaves the edit as typed.
    const QVariantList row = rdFirstRow(
        QStringLiteral("eb_Key from _ExtBatches where (eb_AccKey = ?) and (eb_DetKey is null) order by eb_Key"),
        accKey_, 1);
    if (!row.isEmpty() && !rdConfirm(u(SReconNoDetBatchesExist)))
      Abort();
    int detKey = -1, detLevel = 0;
    TSelectDetByTreeDlg::ResolveDetCode(0, detKey, det, detLevel);
    c.edt_DetCode->SetText(det);
    QString detName;
    a.GetDetInfByCode(det, detKey, detLevel, childDigits, dept, detName, deptFree);
    // More digits below this code mean it is a group and not a leaf, and only a leaf detail is
    // accepted.
    if (childDigits > 0)
      throw Exception(FormatV(u(SDetNotLeaf), det, detName));
    detKey_ = detKey;
    detCode_ = det;
    detName_ = detName;
  }
  // 4 to 7.
  if (c.cb_OtherCurr->Checked() && rdChosen(c.cb_Curr) <= 0)
    throw Exception(u(SReconNoCurr));
  // A clearing kind of 0 is accepted, hence < 0 here. The currency check uses <= 0, because 0 is
  // what Store writes for the main currency.
  if (rdChosen(c.cb_BitNum) < 0)
    throw Exception(u(SReconNoBitNum));
  // Cleared first, so that an empty edit ends as 0 and not as the date of a previous check.
  extDate_ = 0;
  if (!c.edt_ExtDate->GetText().trimmed().isEmpty()) {
    // A date that cannot be read ends the check through Abort; the text of the edit's own
    // exception is not passed on.
    try {
      extDate_ = c.edt_ExtDate->GetDate();
    } catch (const Exception&) {
      Abort();
    }
    if (extDate_ <= 0)
      Abort();
  }
  if (c.cb_TransZfd->ItemIndex() < 0)
    throw Exception(u(SReconNoTransZfd));
  if (c.cb_ExtTransZfd->ItemIndex() < 0)
    throw Exception(u(SReconNoExtTransZfd));
  if (c.cb_ExtBatchZfd->ItemIndex() < 0)
    throw Exception(u(SReconNoExtBatchZfd));
  // 8.
  RangeFrame->ValidateRange();
}

void TReconDlg::Store(TReconParams& p) {
  TReconContentFrame& c = *ContentFrame;
  TReconDD_DM& dm = RequireReconDD();
  p.AccCode = accCode_;
  p.AccName = accName_;
  p.AccKey = accKey_;
  p.DetCode = detCode_;
  p.DetName = detName_;
  p.DetKey = detKey_;
  p.MainCurr = !c.cb_OtherCurr->Checked();
  // A unit still selected under an unticked box is dropped here, since unticking only disables the
  // list.
  p.CurrUnit = p.MainCurr ? 0 : rdChosen(c.cb_Curr);
  p.ClearingKind = rdChosen(c.cb_BitNum);
  p.TransClearState = c.cb_TransAppCtrl->ItemIndex();
  p.ExtClearState = c.cb_ExtTransAppCtrl->ItemIndex();
  p.StatementDate = extDate_;
  // Load enables or disables the three form lists together, so one stands for all. Once the grid
  // is built they are disabled, and FormDefNums keeps the forms the lists were made with.
  if (c.cb_TransZfd->Enabled()) {
    p.FormDefNums = {rdChosen(c.cb_TransZfd), rdChosen(c.cb_ExtTransZfd), rdChosen(c.cb_ExtBatchZfd)};
  }
  RangeFrame->SaveRange(p.ArtParams());
  p.TransFilter()->Assign(transFilter_);
  p.ExtFilter()->Assign(extFilter_);
  // The sort lists are resolved against the same field definitions that Load gave the frames.
  p.TransSort()->SetSortList(TransSortFrame->GetSortList(), dm.dsd_Transes);
  p.ExtSort()->SetSortList(ExtSortFrame->GetSortList(), dm.dsd_ExtTranses);
}

// p is captured by reference and written only in the second callback, so a cancelled dialog leaves
// it as it was.
bool ExecuteReconDlg(TReconParams& p, bool gridBuilt) {
  return RunDialog<TReconDlg>([&](TReconDlg* d) { d->Load(p, gridBuilt); }, [&](TReconDlg* d) { d->Store(p); });
}
