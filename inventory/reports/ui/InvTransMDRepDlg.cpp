/*
 * Builds the dialogs that collect the parameters of the inventory transaction reports, one dialog
 * per kind of master. Parameters travel in a round: ParamsToControls loads them into the page
 * frames, CheckParams turns the typed codes into keys held by the content frame, and
 * ControlsToParams writes frames and keys back to the report. CheckParams therefore has to pass
 * before ControlsToParams, or the content frame would save the keys of its last load or check. The
 * remembered frame_, kind_ and index_ tie the form list and the sort page to the chosen
 * aggregation kind. The five dialogs at the end differ in the content frame they build, and the
 * goods-set one also fixes an option.
 */
#include "inventory/reports/ui/InvTransMDRepDlg.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/BatchParams.h"
#include "inventory/base/ui/InvBatchesDD_DM.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/InvMstParams.h"
#include "inventory/base/ui/MatListPrnTmpls.h"
#include "inventory/base/ui/MatSetLinesCDSFrame.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/documents/ui/InvArtParamsFrames.h"
#include "inventory/documents/ui/InvTransParamsFrames.h"
#include "inventory/reports/ui/InvAggedTransParamsFrame.h"
#include "inventory/reports/ui/InvTransMDRepCDSFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TInvMDRepContentFrame, TFrame, nullptr, [](TClassBuilder<TInvMDRepContentFrame>&) {})
VIVUR_DEFINE_CLASS(TMatMDRepContentFrame, TInvMDRepContentFrame, nullptr, [](TClassBuilder<TMatMDRepContentFrame>& b) {
  b.Method("btn_MatCodeClick", &TMatMDRepContentFrame::btn_MatCodeClick);
})
VIVUR_DEFINE_CLASS(TICMDRepContentFrame, TInvMDRepContentFrame, nullptr, [](TClassBuilder<TICMDRepContentFrame>& b) {
  b.Method("btn_ICCodeClick", &TICMDRepContentFrame::btn_ICCodeClick);
})
VIVUR_DEFINE_CLASS(TBatchMDRepContentFrame, TInvMDRepContentFrame, nullptr,
                   [](TClassBuilder<TBatchMDRepContentFrame>& b) {
                     b.Method("ib_CodeBtnClick", &TBatchMDRepContentFrame::ib_CodeBtnClick);
                   })
VIVUR_DEFINE_CLASS(TMatSetMDRepContentFrame, TInvMDRepContentFrame, nullptr,
                   [](TClassBuilder<TMatSetMDRepContentFrame>& b) {
                     b.Method("btn_SetClick", &TMatSetMDRepContentFrame::btn_SetClick);
                   })
VIVUR_DEFINE_CLASS(TInvAccDetsMDRepContentFrame, TInvMDRepContentFrame, nullptr,
                   [](TClassBuilder<TInvAccDetsMDRepContentFrame>& b) {
                     b.Method("btn_AccCodeClick", &TInvAccDetsMDRepContentFrame::btn_AccCodeClick);
                     b.Method("btn_DetCodeClick", &TInvAccDetsMDRepContentFrame::btn_DetCodeClick);
                   })
VIVUR_DEFINE_CLASS(TInvTransMDRepDlg, TReportDlg, nullptr, [](TClassBuilder<TInvTransMDRepDlg>& b) {
  b.Method("AggedTransFramecb_AggKindChange", &TInvTransMDRepDlg::AggedTransFramecb_AggKindChange);
})
VIVUR_DEFINE_CLASS(TMatTransDlg, TInvTransMDRepDlg, nullptr, [](TClassBuilder<TMatTransDlg>&) {})
VIVUR_DEFINE_CLASS(TICTransDlg, TInvTransMDRepDlg, nullptr, [](TClassBuilder<TICTransDlg>&) {})
VIVUR_DEFINE_CLASS(TBatchTransDlg, TInvTransMDRepDlg, nullptr, [](TClassBuilder<TBatchTransDlg>&) {})
VIVUR_DEFINE_CLASS(TMatSetTransDlg, TInvTransMDRepDlg, nullptr, [](TClassBuilder<TMatSetTransDlg>&) {})
VIVUR_DEFINE_CLASS(TInvAccDetsTransDlg, TInvTransMDRepDlg, nullptr, [](TClassBuilder<TInvAccDetsTransDlg>&) {})

namespace {

// The content frames place their controls leftwards from this width because they read right to
// left. A label at kItrDlgWidth - 170 starts at 450 and, being 150 wide, ends 20 short of the
// right edge. The dialog's client area comes to 640 by 580 from these two numbers.
constexpr int kItrDlgWidth = 620, kItrDlgHeight = 470;
constexpr int kItrContentHeight = 110;
// The widest indent of the decreasing rows in print, in millimetres.
constexpr double kItrIndentMax = 50;

// Throws instead of returning null, so callers can use the result without a check of their own.
TAccCltApp& itrDlgApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the transaction report dialog needs the application object"));
  return *a;
}

// The combo's items carry their integer key in the object slot, cast to a pointer, so the key is
// read back by the reverse cast. Without a selection the result is -1, which callers must tell
// apart from a key.
int itrComboKey(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

// Accepts an inventory transaction report alone: a null pointer or another component fails the
// dynamic_cast and raises, so the casts and calls that follow have a valid frame.
TInvTransMDRepCDSFrame& itrFrameOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TInvTransMDRepCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the report dialog is not run by an inventory transaction report"));
  return *f;
}

}  // namespace

// ---- the goods content frame ----

void TMatMDRepContentFrame::AfterConstruction() {
  TInvMDRepContentFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  lbl_MatCode = PlaceCaptioned<TLabel>(this, this, "lbl_MatCode", "گزارش كالا - كد", kItrDlgWidth - 170, 12, 150);
  edt_MatCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_MatCode", kItrDlgWidth - 360, 10, 180, 22);
  edt_MatCode->EllipsisBtn()->SetExists(true);
  edt_MatCode->EllipsisBtn()->OnClick = [this](TObject* s) { btn_MatCodeClick(s); };
  lbl_Mode = PlaceCaptioned<TLabel>(this, this, "lbl_Mode", " در حين حركت در بين كالاها", kItrDlgWidth - 170, 44, 150);
  cb_Mode = PlaceControl<TComboBox>(this, this, "cb_Mode", kItrDlgWidth - 520, 42, 340, 22);
  cb_Mode->SetStyle(csDropDownList);
  // The order of the two items is part of the logic: index 1 is the one-level mode that Load, Save
  // and UpdateControls test for. Another item has to go after these, or those tests must change
  // with it.
  cb_Mode->Items()->Add(QStringLiteral("فقط كالاهاي عملياتي (سطح آخر) در نظر گرفته شوند"));
  cb_Mode->Items()->Add(QStringLiteral("فقط كالاهاي يك سطح خاص درنظر گرفته شوند"));
  cb_Mode->SetItemIndex(0);
  cb_Mode->OnChange = [this](TObject*) { UpdateControls(); };
  cb_IPL =
      PlaceCaptioned<TCheckBox>(this, this, "cb_IPL", "به علاوه كالاهاي عملياتي سطوح قبل", kItrDlgWidth - 520, 74, 340);
  // Runs last because UpdateControls reads cb_Mode and writes to cb_IPL, so both must exist by
  // then.
  UpdateControls();
}

// The check box has a meaning in the one-level mode. Disabling it leaves its tick as it was, and
// Save still stores that tick.
void TMatMDRepContentFrame::UpdateControls() { cb_IPL->SetEnabled(cb_Mode->ItemIndex() == 1); }

// Text beginning with "//" goes to the search by text, anything else to the tree. The edit changes
// when the picker reports a choice; the key it returns is dropped here because Check resolves the
// code again.
void TMatMDRepContentFrame::btn_MatCodeClick(TObject*) {
  QString code = edt_MatCode->GetCode();
  int key = 0;
  const bool chosen = code.startsWith(QLatin1String("//"))
                          ? SelectMatByText(nullptr, MatPickAny, code, false, 0, MatKindAll, key)
                          : SelectMatByTree(nullptr, MatPickAny, code, false, 0, MatKindAll, key);
  if (chosen)
    edt_MatCode->SetCode(code);
}

// Resolves the trimmed code into a key and writes the code back to the edit, as the call may have
// changed it. key_ and code_ are assigned after the call, so an exception from it leaves the
// earlier pair intact. The mode combo is handed to the call too, hence the UpdateControls at the
// end.
void TMatMDRepContentFrame::Check() {
  QString code = edt_MatCode->GetCode().trimmed(), name;
  int key = 0;
  SetMatComboByCode(nullptr, cb_Mode, key, false, 0, MatKindAll, code, name);
  key_ = key;
  code_ = code;
  edt_MatCode->SetCode(code);
  UpdateControls();
}

// The static_cast relies on the report's master parameters being the goods type; the pairing of
// dialog and report family must guarantee it. A key of 0 or less shows an empty edit, while key_
// and code_ still take the stored values.
void TMatMDRepContentFrame::Load(TInvTransMDRepParams& p) {
  auto& m = static_cast<TMstMatParams&>(*p.MasterParams);
  edt_MatCode->SetCode(m.MstKey > 0 ? m.StCode : QString());
  cb_Mode->SetItemIndex(m.ByLevel ? 1 : 0);
  cb_IPL->SetChecked(m.OrEarlier);
  key_ = m.MstKey;
  code_ = m.StCode;
  UpdateControls();
}

// SetMat comes first so that the flags and codes assigned after it stand. With a real key the code
// range shrinks to one item: code_ "12" gives StCode and EndCode both "12". Without one the codes
// stay as SetMat leaves them.
void TMatMDRepContentFrame::Save(TInvTransMDRepParams& p) const {
  auto& m = static_cast<TMstMatParams&>(*p.MasterParams);
  m.SetMat(key_);
  m.ByLevel = cb_Mode->ItemIndex() == 1;
  m.OrEarlier = cb_IPL->Checked();
  if (m.MstKey > 0)
    m.StCode = m.EndCode = code_;
}

// ---- the centre content frame ----

void TICMDRepContentFrame::AfterConstruction() {
  TInvMDRepContentFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  lbl_ICCode = PlaceCaptioned<TLabel>(this, this, "lbl_ICCode", "گزارش مركز - كد", kItrDlgWidth - 170, 12, 150);
  edt_ICCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_ICCode", kItrDlgWidth - 360, 10, 180, 22);
  edt_ICCode->EllipsisBtn()->SetExists(true);
  edt_ICCode->EllipsisBtn()->OnClick = [this](TObject* s) { btn_ICCodeClick(s); };
  lbl_Mode = PlaceCaptioned<TLabel>(this, this, "lbl_Mode", " در حين حركت در بين مراكز", kItrDlgWidth - 170, 44, 150);
  cb_Mode = PlaceControl<TComboBox>(this, this, "cb_Mode", kItrDlgWidth - 520, 42, 340, 22);
  cb_Mode->SetStyle(csDropDownList);
  // As in the goods frame, index 1 must remain the one-level mode, since Load and Save translate
  // it to and from ByLevel.
  cb_Mode->Items()->Add(QStringLiteral("فقط مراكز عملياتي (سطح آخر) در نظر گرفته شوند"));
  cb_Mode->Items()->Add(QStringLiteral("فقط مراكز يك سطح خاص درنظر گرفته شوند"));
  cb_Mode->SetItemIndex(0);
  cb_Mode->OnChange = [this](TObject*) { UpdateControls(); };
  cb_IPL =
      PlaceCaptioned<TCheckBox>(this, this, "cb_IPL", "به علاوه مراكز عملياتي سطوح قبل", kItrDlgWidth - 520, 74, 340);
  UpdateControls();
}

void TICMDRepContentFrame::UpdateControls() { cb_IPL->SetEnabled(cb_Mode->ItemIndex() == 1); }

// Follows the goods picker's rule: a leading "//" searches by text, other input opens the tree,
// and a cancelled choice leaves the edit alone.
void TICMDRepContentFrame::btn_ICCodeClick(TObject*) {
  QString code = edt_ICCode->GetCode();
  int key = 0;
  const bool chosen = code.startsWith(QLatin1String("//"))
                          ? SelectInvCenterByText(ICPickAny, code, key, -1, false, false)
                          : SelectInvCenterByTree(ICPickAny, code, key, -1, false, false);
  if (chosen)
    edt_ICCode->SetCode(code);
}

// The lookup starts from key -1, not 0 as for goods. It also returns a level, which is not needed
// here. Members are updated once the lookup has returned, and the possibly changed code goes back
// to the edit.
void TICMDRepContentFrame::Check() {
  QString code = edt_ICCode->GetCode().trimmed();
  int key = -1, level = 0;
  SetInvCenterComboByCode(cb_Mode, key, level, code, -1, false);
  key_ = key;
  code_ = code;
  edt_ICCode->SetCode(code);
  UpdateControls();
}

void TICMDRepContentFrame::Load(TInvTransMDRepParams& p) {
  auto& m = static_cast<TMstICParams&>(*p.MasterParams);
  edt_ICCode->SetCode(m.MstKey > 0 ? m.StCode : QString());
  cb_Mode->SetItemIndex(m.ByLevel ? 1 : 0);
  cb_IPL->SetChecked(m.OrEarlier);
  key_ = m.MstKey;
  code_ = m.StCode;
  UpdateControls();
}

// Same order as for goods: SetIC first, then the flags, then the single code as both ends of the
// range when the key is above zero.
void TICMDRepContentFrame::Save(TInvTransMDRepParams& p) const {
  auto& m = static_cast<TMstICParams&>(*p.MasterParams);
  m.SetIC(key_);
  m.ByLevel = cb_Mode->ItemIndex() == 1;
  m.OrEarlier = cb_IPL->Checked();
  if (m.MstKey > 0)
    m.StCode = m.EndCode = code_;
}

// ---- the batch content frame ----

void TBatchMDRepContentFrame::AfterConstruction() {
  TInvMDRepContentFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  lbl_BatchCode = PlaceCaptioned<TLabel>(this, this, "lbl_BatchCode", "گزارش بچ - كد", kItrDlgWidth - 170, 12, 150);
  edt_BatchCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_BatchCode", kItrDlgWidth - 360, 10, 180, 22);
  edt_BatchCode->EllipsisBtn()->SetExists(true);
  edt_BatchCode->EllipsisBtn()->OnClick = [this](TObject* s) { ib_CodeBtnClick(s); };
}

// Batch codes are integers, so an empty or non-numeric edit opens the list with code 0.
void TBatchMDRepContentFrame::ib_CodeBtnClick(TObject*) {
  int code = edt_BatchCode->GetCode().trimmed().toInt(), key = 0;
  if (SelectBatchByDlg(nullptr, code, key))
    edt_BatchCode->SetCode(QString::number(code));
}

// Text that is empty, not a number or too large for an int becomes code 0 and still goes through
// ValidateBatchCode, which decides what to do with it. Both code and key can come back changed, so
// the edit is rewritten from the result.
void TBatchMDRepContentFrame::Check() {
  bool ok = false;
  int code = edt_BatchCode->GetCode().trimmed().toInt(&ok), key = 0;
  if (!ok)
    code = 0;
  if (!InvBatchesDD_DM)
    throw Exception(QStringLiteral("Sys Error: the batch card needs the batches' definitions"));
  InvBatchesDD_DM->ValidateBatchCode(code, key);
  key_ = key;
  code_ = code;
  edt_BatchCode->SetCode(QString::number(code));
}

void TBatchMDRepContentFrame::Load(TInvTransMDRepParams& p) {
  auto& m = static_cast<TMstBatchParams&>(*p.MasterParams);
  edt_BatchCode->SetCode(m.MstKey > 0 ? QString::number(m.BatchStCode) : QString());
  key_ = m.MstKey;
  code_ = m.BatchStCode;
}

void TBatchMDRepContentFrame::Save(TInvTransMDRepParams& p) const {
  auto& m = static_cast<TMstBatchParams&>(*p.MasterParams);
  m.SetBatch(key_);
}

// ---- the goods-set content frame ----

void TMatSetMDRepContentFrame::AfterConstruction() {
  TInvMDRepContentFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  lbl_Set = PlaceCaptioned<TLabel>(this, this, "lbl_Set", "مجموعه کالا: ", kItrDlgWidth - 170, 12, 150);
  cb_Set = PlaceControl<TComboBox>(this, this, "cb_Set", kItrDlgWidth - 460, 10, 280, 22);
  cb_Set->SetStyle(csDropDownList);
  btn_Set = PlaceControl<TButton>(this, this, "btn_Set", kItrDlgWidth - 490, 10, 26, 22);
  btn_Set->SetCaption(QStringLiteral("..."));
  btn_Set->SetHint(QStringLiteral("تعريف مجموعههاي كالا"));
  btn_Set->SetShowHint(true);
  btn_Set->OnClick = [this](TObject* s) { btn_SetClick(s); };
  // The sets are defined with full use of the inventory or the sales.
  TAccCltApp* a = AccCltApp();
  // Asks AccCltApp directly rather than through itrDlgApp, so a missing application object
  // disables the button instead of raising while the frame is being built.
  btn_Set->SetEnabled(a && (a->IsSWFullUse(2) || a->IsSWFullUse(3)));
  lbl_CreLineIndent = PlaceCaptioned<TLabel>(this, this, "lbl_CreLineIndent", "فرورفتگي سطرهاي بستانكار (ميليمتر)",
                                             kItrDlgWidth - 250, 44, 230);
  edt_CreLineIndent = PlaceControl<TZfdNumEdit>(this, this, "edt_CreLineIndent", kItrDlgWidth - 340, 42, 70, 22);
  edt_CreLineIndent->SetFracCount(1);
  edt_CreLineIndent->SetAsFloat(12.0);
}

// The current choice is passed in as the starting key, -1 if there is none. After a choice the
// whole combo is filled again, not merely repositioned, because the picker is also where sets are
// defined and the list may have changed.
void TMatSetMDRepContentFrame::btn_SetClick(TObject*) {
  int key = itrComboKey(cb_Set);
  if (SelectMatSet(key))
    itrDlgApp().FillMatSetCombo(cb_Set, key);
}

// The test for 0 or less catches both the -1 of an empty selection and an item without a real key.
// The indent limits are inclusive: 0 and 50 pass, 50.5 raises.
void TMatSetMDRepContentFrame::Check() {
  if (itrComboKey(cb_Set) <= 0)
    throw Exception(QString::fromUtf8(SMatSetNotChosen));
  const double indent = double(edt_CreLineIndent->GetAsFloat());
  if (indent < 0 || indent > kItrIndentMax)
    throw Exception(FormatV(QString::fromUtf8(SMatIndentRange), 0, int(kItrIndentMax)));
}

void TMatSetMDRepContentFrame::Load(TInvTransMDRepParams& p) {
  itrDlgApp().FillMatSetCombo(cb_Set, p.MasterParams->MstKey);
  edt_CreLineIndent->SetAsFloat(p.CreLineIndent());
}

void TMatSetMDRepContentFrame::Save(TInvTransMDRepParams& p) const {
  static_cast<TMstMatSetParams&>(*p.MasterParams).SetMatSet(itrComboKey(cb_Set));
}

// ---- the account and details content frame ----

void TInvAccDetsMDRepContentFrame::AfterConstruction() {
  TInvMDRepContentFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  // Makes one code edit with its label and button. Skipping four characters of the name drops
  // "edt_", so "edt_Det1" gets the label "lbl_Det1"; names passed in must keep that prefix. The
  // detail flag is captured by value and picks the click handler.
  const auto codeEdit = [this](const char* name, const char* caption, int x, int y, bool detail) {
    PlaceCaptioned<TLabel>(this, this, (QStringLiteral("lbl_") + QLatin1String(name + 4)).toLatin1().constData(),
                           caption, x + 130, y + 2, 80);
    auto* e = PlaceControl<TZfdCodeEdit>(this, this, name, x, y, 125, 22);
    e->EllipsisBtn()->SetExists(true);
    e->EllipsisBtn()->OnClick = [this, detail](TObject* s) { detail ? btn_DetCodeClick(s) : btn_AccCodeClick(s); };
    return e;
  };
  edt_Acc = codeEdit("edt_Acc", "كد حساب", kItrDlgWidth - 215, 6, false);
  static const char* const names[5] = {"edt_Det1", "edt_Det2", "edt_Det3", "edt_Det4", "edt_Det5"};
  static const char* const captions[5] = {"كد تفصيلي 1", "كد تفصيلي 2", "كد تفصيلي 3", "كد تفصيلي 4", "كد تفصيلي 5"};
  // Integer division staggers the five edits into two columns that read from right to left after
  // the account at x 405, y 6. Detail 1 falls at 190, 32; detail 2 at 405, 58 and detail 3 at 190,
  // 58; detail 4 at 405, 84 and detail 5 at 190, 84.
  for (int i = 0; i < 5; ++i)
    edt_Det[i] =
        codeEdit(names[i], captions[i], kItrDlgWidth - 215 - (i % 2 == 0 ? 215 : 0), 32 + (i + 1) / 2 * 26, true);
  rg_Mode = PlaceControl<TRadioGroup>(this, this, "rg_Mode", 10, 4, 170, 80);
  rg_Mode->SetCaption(QStringLiteral(" گزارش از "));
  rg_Mode->Items()->Add(QStringLiteral("حساب و تفصيليهاي اصلي"));
  rg_Mode->Items()->Add(QStringLiteral("طرف حساب اختصاصي"));
  rg_Mode->Items()->Add(QStringLiteral("طرف حساب عمومي"));
  rg_Mode->SetItemIndex(0);
  PlaceCaptioned<TLabel>(this, this, "lbl_CreLineIndent", "فرورفتگي سطرهاي بستانكار (ميليمتر)", 90, 88, 200);
  edt_CreLineIndent = PlaceControl<TZfdNumEdit>(this, this, "edt_CreLineIndent", 10, 86, 70, 22);
  edt_CreLineIndent->SetFracCount(1);
  edt_CreLineIndent->SetAsFloat(12.0);
}

namespace {

// The code edit an ellipsis button belongs to.
TZfdCodeEdit* itrEditOfButton(TObject* button, TZfdCodeEdit* const* edits, int count) {
  // Compares object addresses to find the edit. A sender that is none of the buttons falls back to
  // the first edit, so a call from elsewhere still has a target; null comes back for a count of
  // zero.
  for (int i = 0; i < count; ++i)
    if (edits[i] && static_cast<TObject*>(edits[i]->EllipsisBtn()) == button)
      return edits[i];
  return count > 0 ? edits[0] : nullptr;
}

}  // namespace

void TInvAccDetsMDRepContentFrame::btn_AccCodeClick(TObject*) {
  QString code = edt_Acc->GetCode();
  int key = -1;
  if (SelectAcc(0, -1, code, key))
    edt_Acc->SetCode(code);
}

// One handler serves all five detail edits, so the sender decides which of them is read and
// rewritten.
void TInvAccDetsMDRepContentFrame::btn_DetCodeClick(TObject* Sender) {
  TZfdCodeEdit* e = itrEditOfButton(Sender, edt_Det, 5);
  QString code = e->GetCode();
  int key = -1;
  if (SelectDet(0, -1, code, key))
    e->SetCode(code);
}

// A key of 0 marks a part that was not given. Blank codes are skipped, and one resolved code is
// enough: with just detail 3 filled in, accKey_ is 0, detKeys_ holds a key at index 2 and the
// check passes. Keys are reset and filled as the loop advances, so an exception midway leaves them
// partly updated; the next Check rebuilds them all from the edits.
void TInvAccDetsMDRepContentFrame::Check() {
  int level = 0;
  bool any = false;
  accKey_ = 0;
  accCode_ = edt_Acc->GetCode().trimmed();
  if (!accCode_.isEmpty()) {
    int key = -1;
    TSelectAccByTreeDlg::ResolveAccCode(0, key, accCode_, level);
    accKey_ = key;
    edt_Acc->SetCode(accCode_);
    any = true;
  }
  for (int i = 0; i < 5; ++i) {
    detKeys_[i] = 0;
    detCodes_[i] = edt_Det[i]->GetCode().trimmed();
    if (detCodes_[i].isEmpty())
      continue;
    int key = -1;
    TSelectDetByTreeDlg::ResolveDetCode(0, key, detCodes_[i], level);
    detKeys_[i] = key;
    edt_Det[i]->SetCode(detCodes_[i]);
    any = true;
  }
  if (!any)
    throw Exception(QString::fromUtf8(SInvAccDetsNoneGiven));
  const double indent = double(edt_CreLineIndent->GetAsFloat());
  if (indent < 0 || indent > kItrIndentMax)
    throw Exception(FormatV(QString::fromUtf8(SMatIndentRange), 0, int(kItrIndentMax)));
}

void TInvAccDetsMDRepContentFrame::Load(TInvTransMDRepParams& p) {
  auto& m = static_cast<TMstInvAccDetsParams&>(*p.MasterParams);
  accKey_ = m.AccKey;
  accCode_ = m.AccCode;
  edt_Acc->SetCode(m.AccKey > 0 ? m.AccCode : QString());
  for (int i = 0; i < 5; ++i) {
    detKeys_[i] = m.DetKeys[i];
    detCodes_[i] = m.DetCodes[i];
    edt_Det[i]->SetCode(m.DetKeys[i] > 0 ? m.DetCodes[i] : QString());
  }
  // The radio group has three items, so a stored side outside 0 to 2 is pulled to the nearest one:
  // 5 selects the last, -1 the first.
  rg_Mode->SetItemIndex(std::clamp(m.Side, 0, 2));
  edt_CreLineIndent->SetAsFloat(p.CreLineIndent());
}

// A code is stored along with a key above zero and is otherwise cleared, so no leftover code
// stands beside an empty key. An unselected radio group, index -1, is saved as side 0.
void TInvAccDetsMDRepContentFrame::Save(TInvTransMDRepParams& p) const {
  auto& m = static_cast<TMstInvAccDetsParams&>(*p.MasterParams);
  m.AccKey = accKey_;
  m.AccCode = accKey_ > 0 ? accCode_ : QString();
  for (int i = 0; i < 5; ++i) {
    m.DetKeys[i] = detKeys_[i];
    m.DetCodes[i] = detKeys_[i] > 0 ? detCodes_[i] : QString();
  }
  m.Side = std::max(rg_Mode->ItemIndex(), 0);
}

// ---- the dialog ----

template <class Content>
void TInvTransMDRepDlg::build(const char* caption) {
  // Controls are created parent first: the page control, then a page, then the frame on it.
  // Content decides the master's part; everything after it is common to the families and works
  // through the base class pointer.
  SetCaption(QString::fromUtf8(caption));
  SetClientWidth(kItrDlgWidth + 20);
  SetClientHeight(kItrDlgHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kItrDlgWidth + 8, kItrDlgHeight + 56);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = PlaceControl<Content>(this, ts_Content, "ContentFrame", 0, 0, kItrDlgWidth, kItrContentHeight);
  lbl_Zfd =
      PlaceCaptioned<TLabel>(this, ts_Content, "lbl_Zfd", "فرم گزارش", kItrDlgWidth - 170, kItrContentHeight + 4, 150);
  cb_Zfd = PlaceControl<TComboBox>(this, ts_Content, "cb_Zfd", kItrDlgWidth - 420, kItrContentHeight + 2, 240, 22);
  cb_Zfd->SetStyle(csDropDownList);
  AggedTransFrame = PlaceControl<TInvAggedTransParamsFrame>(this, ts_Content, "AggedTransFrame", 0,
                                                            kItrContentHeight + 34, kItrDlgWidth, 260);
  // After the frame's own handling of a new kind, the dialog's.
  if (AggedTransFrame->cb_AggKind) {
    // The present handler is copied into the lambda because the assignment below replaces it.
    // Reading OnChange inside the lambda instead would call the lambda itself without end.
    auto own = AggedTransFrame->cb_AggKind->OnChange;
    AggedTransFrame->cb_AggKind->OnChange = [this, own](TObject* s) {
      if (own)
        own(s);
      AggedTransFramecb_AggKindChange(s);
    };
  }
  ts_InvArts = AddPage(this, PageCtrl, "ts_InvArts", "برگهها");
  ArtFrame = FillPage<TInvArtParamsFrame>(this, ts_InvArts, "ArtFrame");
  ts_InvTranses = AddPage(this, PageCtrl, "ts_InvTranses", "رخدادها");
  TransFrame = FillPage<TInvTransParamsFrame>(this, ts_InvTranses, "TransFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Sort = AddPage(this, PageCtrl, "ts_Sort", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(this, ts_Sort, "SortFrame");
  PageCtrl->SetActivePage(ts_Content);
}

// The item index is the kind, so the combo's items must stand in the order of the kind numbers. No
// combo or no selection counts as kind 0, the plain lines.
int TInvTransMDRepDlg::chosenKind() const {
  return AggedTransFrame->cb_AggKind ? std::max(0, AggedTransFrame->cb_AggKind->ItemIndex()) : 0;
}

// Kinds 1 to 3 share one sort definition, while the lines and kind 4 have their own. Requires
// frame_, which ParamsToControls sets.
TSortDef* TInvTransMDRepDlg::sortOfKind(int kind) const {
  TInvTransMDRepParams& p = frame_->GetParams();
  return kind == 0 ? p.LinesSort : kind == 4 ? p.LedgerSort : p.AggSort;
}

// The three members are set before any loading because loading the totals can call the kind
// handler. An index_ of -1 tells that handler that the sort page holds nothing yet; otherwise it
// would write the page's stale list into the report's sort definition.
void TInvTransMDRepDlg::ParamsToControls(TComponent* reportFrame) {
  frame_ = &itrFrameOf(reportFrame);
  TInvTransMDRepParams& p = frame_->GetParams();
  kind_ = p.TransParams.AggKind;
  index_ = -1;
  ContentFrame->Load(p);
  ArtFrame->LoadFromParams(p.TransParams);
  TransFrame->LoadFromParams(p.TransParams);
  TDataSetDef* lines = RequireInvCommonDD().dsd_InvTransesComplete;
  FilterFrame->SetFieldAccessKey(p.FormIndex);
  FilterFrame->LoadFilterDef(lines, p.LinesFilter, false);
  // Loading the totals fires the kind change, which fills the form list
  // and the order of the kind.
  AggedTransFrame->LoadFromParams(p.TransParams);
  // Covers the case where the load raised no change event. If the event did come, the index
  // already matches and the call returns at once.
  AggedTransFramecb_AggKindChange(AggedTransFrame->cb_AggKind);
  // For a report that already ran, the kind handler leaves the form list alone, so it is filled
  // here with the report's own form number selected.
  if (ReportCreated) {
    itrDlgApp().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
    for (TControl* c :
         {static_cast<TControl*>(cb_Zfd), static_cast<TControl*>(lbl_Zfd),
          static_cast<TControl*>(AggedTransFrame->lbl_AggKind), static_cast<TControl*>(AggedTransFrame->cb_AggKind)})
      if (c)
        c->SetEnabled(false);
  }
}

// Swaps the sort page, and before the first run the form list, to those of the new kind. Changes
// are recognised by form index, not by kind, and kind_ moves along with it, so every kind of a
// family needs an index of its own. Events that arrive before ParamsToControls are ignored.
void TInvTransMDRepDlg::AggedTransFramecb_AggKindChange(TObject*) {
  if (!frame_)
    return;
  const int kind = chosenKind();
  const int index = frame_->FormSettingIndex(kind);
  if (index == index_)
    return;
  // The order on the page still belongs to the kind being left, so it is stored before LoadFields
  // replaces it. Going from 0 to 4, the list goes to LinesSort, then LedgerSort is shown and kind_
  // becomes 4. Between 1 and 2 the same AggSort is saved with the rows of kind 1 and loaded with
  // those of kind 2.
  if (index_ >= 0)
    sortOfKind(kind_)->SetSortList(SortFrame->GetSortList(), frame_->DetailDataSetDef(kind_));
  if (!ReportCreated)
    itrDlgApp().FillFormDefCombo(index, cb_Zfd, itrDlgApp().GetSettings()->GetFormDefNum(index));
  SortFrame->FieldAccessKey = index;
  SortFrame->LoadFields(sortOfKind(kind), frame_->DetailDataSetDef(kind), true, false);
  kind_ = kind;
  index_ = index;
}

// The first failing part throws and the rest are not looked at. Checking the content also stores
// the resolved keys that its Save uses later. A form list without items passes; one with items
// needs a selection.
void TInvTransMDRepDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->Check();
  AggedTransFrame->Validate();
  ArtFrame->ValidateInput();
  TransFrame->ValidateInput();
  if (cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    throw Exception(QString::fromUtf8(SInvNoRepForm));
}

// Must get the same report that ParamsToControls was given: the parameters come from the argument,
// but sortOfKind works on the remembered frame_.
void TInvTransMDRepDlg::ControlsToParams(TComponent* reportFrame) {
  TInvTransMDRepCDSFrame& f = itrFrameOf(reportFrame);
  TInvTransMDRepParams& p = f.GetParams();
  AggedTransFrame->SaveToParams(p.TransParams);
  ArtFrame->SaveToParams(p.TransParams);
  TransFrame->SaveToParams(p.TransParams);
  sortOfKind(kind_)->SetSortList(SortFrame->GetSortList(), f.DetailDataSetDef(kind_));
  if (!ReportCreated) {
    // SetMode goes first because it also picks a form from the settings; the user's form, stored
    // after it, then prevails. Once the report exists, mode, kind and form are left as they are. A
    // combo without a selection gives form number 0 instead of -1.
    f.SetMode(kind_);
    p.TransParams.AggKind = kind_;
    p.ZfdNum = std::max(0, itrComboKey(cb_Zfd));
  }
  ContentFrame->Save(p);
}

void TMatTransDlg::AfterConstruction() {
  TInvTransMDRepDlg::AfterConstruction();
  build<TMatMDRepContentFrame>("عمليات كالا");
}

void TICTransDlg::AfterConstruction() {
  TInvTransMDRepDlg::AfterConstruction();
  build<TICMDRepContentFrame>("عمليات مركز مصرف يا تامين كالا");
}

void TBatchTransDlg::AfterConstruction() {
  TInvTransMDRepDlg::AfterConstruction();
  build<TBatchMDRepContentFrame>("عمليات بچ");
}

void TMatSetTransDlg::AfterConstruction() {
  TInvTransMDRepDlg::AfterConstruction();
  build<TMatSetMDRepContentFrame>("عمليات مجموعه كالا");
}

void TMatSetTransDlg::ParamsToControls(TComponent* reportFrame) {
  // Cleared in the parameters before the base class loads them, so the controls are filled from
  // the cleared value. The check box is disabled after the load, so that nothing in the load can
  // enable it again.
  itrFrameOf(reportFrame).GetParams().TransParams.PrePeriod = false;
  TInvTransMDRepDlg::ParamsToControls(reportFrame);
  if (AggedTransFrame->cb_IncludeHistory)
    AggedTransFrame->cb_IncludeHistory->SetEnabled(false);
}

void TInvAccDetsTransDlg::AfterConstruction() {
  TInvTransMDRepDlg::AfterConstruction();
  build<TInvAccDetsMDRepContentFrame>("عمليات انبار يك تركيب حساب و تفصيلي");
}
