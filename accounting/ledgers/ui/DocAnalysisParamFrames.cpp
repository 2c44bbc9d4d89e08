/*
 * Builds the option pages of the report dialogs in code and moves their values between the
 * controls and the parameter objects. On the instrument and master pages, ParamsToControls fills
 * the controls, CheckParams refuses bad input, and ControlsToParams writes the values back, in
 * that order. The single-master frame depends on this order, because its check also resolves the
 * typed code into the key that is later stored. The account and detail variants share one build
 * method each for a single master and for a print range, and differ by a flag. The last frame adds
 * an opening-voucher option to an inherited range page and keeps the voucher kinds in step with
 * it.
 */
#include "accounting/ledgers/ui/DocAnalysisParamFrames.h"

#include "accounting/accounts/ui/DetListDlg.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/AccTransMDRepDlg.h"
#include "accounting/ledgers/ui/CFCDocAnalysisDD_DM.h"
#include "accounting/ledgers/ui/DocAnalysis.h"
#include "accounting/ledgers/ui/SWArtParamsFrame.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdCheckListBox.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/MstParams.h"

#include <cmath>

VIVUR_DEFINE_CLASS(TDocAnalysisContentFrame, TFrame, nullptr, [](TClassBuilder<TDocAnalysisContentFrame>& b) {
  b.Method("edt_DetCodeBtnClick", &TDocAnalysisContentFrame::edt_DetCodeBtnClick);
})
VIVUR_DEFINE_CLASS(TMstParamsFrame, TFrame, nullptr, [](TClassBuilder<TMstParamsFrame>& b) {
  b.Method("cb_ModeChange", &TMstParamsFrame::cb_ModeChange);
})
VIVUR_DEFINE_CLASS(TMstAccParamsFrame, TMstParamsFrame, nullptr, [](TClassBuilder<TMstAccParamsFrame>&) {})
VIVUR_DEFINE_CLASS(TMstDetParamsFrame, TMstParamsFrame, nullptr, [](TClassBuilder<TMstDetParamsFrame>&) {})
VIVUR_DEFINE_CLASS(TMstPrnParamsFrame, TFrame, nullptr, [](TClassBuilder<TMstPrnParamsFrame>& b) {
  b.Method("edt_CodeElpBtnClick", &TMstPrnParamsFrame::edt_CodeElpBtnClick);
})
VIVUR_DEFINE_CLASS(TMstAccPrnParamsFrame, TMstPrnParamsFrame, nullptr, [](TClassBuilder<TMstAccPrnParamsFrame>&) {})
VIVUR_DEFINE_CLASS(TMstDetPrnParamsFrame, TMstPrnParamsFrame, nullptr, [](TClassBuilder<TMstDetPrnParamsFrame>&) {})
VIVUR_DEFINE_CLASS(TDetPOBArtParamsFrame, TDBal4RangeFrame, nullptr, [](TClassBuilder<TDetPOBArtParamsFrame>& b) {
  b.Method("cb_ProcessInitArtsClick", &TDetPOBArtParamsFrame::cb_ProcessInitArtsClick);
})

using namespace transmdreps;

namespace {

// The position in this list is the value stored in the parameters: 0 shows the rows as one total,
// 1 leaves them out, 2 shows them. Reordering the texts would change the meaning of stored
// options.
const char* const STreatments[] = {"به صورت سرجمع ظاهر شوند", "در گزارش ظاهر نشوند", "در گزارش ظاهر شوند"};

TComboBox* treatmentCombo(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top) {
  // cb_X is labelled by lbl_X.
  auto* l = PlaceControl<TLabel>(owner, parent, QStringLiteral("lbl_") + QLatin1String(name + 3), kWidth - 150, top + 2,
                                 140, 20);
  l->SetCaption(u(caption));
  auto* c = PlaceControl<TComboBox>(owner, parent, name, kWidth - 360, top, 200, 24);
  c->SetStyle(csDropDownList);
  for (const char* t : STreatments)
    c->Items()->Add(u(t));
  return c;
}

TZfdCheckListBox* docsList(TComponent* owner, TWinControl* parent, const char* name, const char* field, int left) {
  auto* l = PlaceControl<TZfdCheckListBox>(owner, parent, name, left, 110, 130, 110);
  // Without the data module the list is still created but stays unbound, so the frame can be built
  // before the module exists.
  if (CFCDocAnalysisDD_DM) {
    l->SetDataSetDef(CFCDocAnalysisDD_DM->dsd_Docs);
    l->SetFieldName(QString::fromLatin1(field));
  }
  return l;
}

void pickCode(TObject* sender, bool accounts) {
  // The edit, or the button inside it.
  auto* edit = dynamic_cast<TZfdCodeEdit*>(sender);
  // The parent is tried only when the sender is not itself a code edit; otherwise an edit would be
  // passed over for the panel it sits on.
  if (auto* btn = dynamic_cast<TControl*>(sender); !edit && btn)
    edit = dynamic_cast<TZfdCodeEdit*>(btn->Parent());
  ICommonDDServices* s = CommonDDServices();
  if (!edit || !s)
    return;
  QString code = edit->GetCode();
  int key = 0;
  // The chosen code is written back only when the selection succeeds, so a cancelled choice leaves
  // the edit as it was. The key is not used here; only the code is kept.
  if (accounts ? s->SelectAcc(0, -1, code, key) : s->SelectDet(0, -1, code, key))
    edit->SetCode(code);
}

// The ellipsis of `edit` calls `handler`.
template <class Handler>
void routeEllipsis(TZfdCodeEdit* edit, Handler handler) {
  // The edit itself is handed on as the sender, so pickCode finds it without going through the
  // button. An edit without an ellipsis button is left alone.
  if (TZfdNoDataEllipsisBtn* b = edit->EllipsisBtn()) {
    b->SetExists(true);
    b->OnClick = [edit, handler](TObject*) { handler(edit); };
  }
}

// A combo with nothing selected has index -1, which is stored as 0, the first choice.
int comboIndex(const TComboBox* c) { return std::max(0, c->ItemIndex()); }

// The master modes of accounts (operational, general, of a level) or of
// detail accounts (operational, of a level); answers the level mode's item.
int fillModes(TComboBox* combo, bool accounts) {
  const char* const accModes[] = {"فقط حسابهاي عملياتي (سطح آخر) در نظر گرفته شوند", "فقط حسابهاي كل درنظر گرفته شوند",
                                  "فقط حسابهاي يك سطح خاص درنظر گرفته شوند"};
  const char* const detModes[] = {"فقط تفصيليهاي عملياتي (سطح آخر) در نظر گرفته شوند",
                                  "فقط تفصيليهاي يك سطح خاص درنظر گرفته شوند"};
  // The level mode must stay the last item, because its index is worked out from the count:
  // accounts have three items and answer 2, details have two and answer 1. The combo must be empty
  // on entry.
  if (accounts)
    for (const char* m : accModes)
      combo->Items()->Add(u(m));
  else
    for (const char* m : detModes)
      combo->Items()->Add(u(m));
  return combo->Items()->Count() - 1;
}

}  // namespace

TDateTime DateOfEdit(const TZfdDateEdit* e) {
  // A blank edit gives 0, which stands for no date throughout these pages. The fraction of a date
  // is its time of day and is cut off, so 45000.75 becomes 45000 and range checks compare whole
  // days.
  return e->GetText().trimmed().isEmpty() ? 0 : std::trunc(e->GetDate());
}

void SetDateOfEdit(TZfdDateEdit* e, TDateTime d) {
  // The reverse of DateOfEdit: zero or less clears the text, so an open bound shows as blank and
  // not as a date.
  if (d > 0)
    e->SetDate(d);
  else
    e->SetText(QString());
}

void CheckDueRange(TDateTime st, TDateTime end) {
  // An open bound on either side passes, and so does a range of one day; only a start after the
  // end is refused.
  if (st > 0 && end > 0 && st > end)
    fail(u(SBadDueRange));
}

void CheckCodeOrder(const QString& st, const QString& end, const char* message) {
  // Codes are compared as text, character by character and not by their numeric value: "0100" to
  // "02" is in order, since "1" comes before "2". An empty code leaves its side open and is not
  // checked.
  if (!st.isEmpty() && !end.isEmpty() && QString::compare(st, end, Qt::CaseSensitive) > 0)
    fail(u(message));
}

// ---- the instrument options ----

void TDocAnalysisContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, kWidth, 420);
  label(this, this, "lbl_StDate", "محدوده تاريخ سررسيد از", 10);
  edt_StDate = PlaceControl<TZfdDateEdit>(this, this, "edt_StDate", kWidth - 310, 10, 90, 24);
  auto* to = PlaceControl<TLabel>(this, this, "lbl_EndDate", kWidth - 350, 12, 30, 20);
  to->SetCaption(u("تا"));
  edt_EndDate = PlaceControl<TZfdDateEdit>(this, this, "edt_EndDate", kWidth - 450, 10, 90, 24);
  cb_IncludeWaitDays = check(this, this, "cb_IncludeWaitDays", "زمان انتظار مدارك (تعداد روز تا نقد شدن) لحاظ شود", 42);
  auto* kinds = PlaceControl<TLabel>(this, this, "lbl_DocsKinds", kWidth - 150, 86, 140, 20);
  kinds->SetCaption(u("نوع مدرك"));
  clb_DocsKinds = docsList(this, this, "clb_DocsKinds", "cfcd_Kind", kWidth - 150);
  auto* types = PlaceControl<TLabel>(this, this, "lbl_DocsTypes", kWidth - 300, 86, 140, 20);
  types->SetCaption(u("ماهيت مدرك"));
  clb_DocsTypes = docsList(this, this, "clb_DocsTypes", "cfcd_Type", kWidth - 300);
  auto* detSt = PlaceControl<TLabel>(this, this, "lbl_DetStCode", 150, 86, 120, 20);
  detSt->SetCaption(u(" كد تفصيلي مدرك از "));
  edt_DetStCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_DetStCode", 10, 110, 130, 24);
  auto* detEnd = PlaceControl<TLabel>(this, this, "lbl_DetEndCode", 150, 144, 120, 20);
  detEnd->SetCaption(u("تا"));
  edt_DetEndCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_DetEndCode", 10, 142, 130, 24);
  auto* pat = PlaceControl<TLabel>(this, this, "lbl_DetCodePat", 150, 176, 120, 20);
  pat->SetCaption(u("الگو"));
  edt_DetCodePat = PlaceControl<TZfdCodeEdit>(this, this, "edt_DetCodePat", 10, 174, 130, 24);
  // The three edits share one handler, which receives the edit whose button was clicked.
  for (TZfdCodeEdit* e : {edt_DetStCode, edt_DetEndCode, edt_DetCodePat})
    routeEllipsis(e, [this](TZfdCodeEdit* edit) { edt_DetCodeBtnClick(edit); });
  cb_GroupByDocDet = check(this, this, "cb_GroupByDocDet", "گروهبندي برحسب تفصيلي مدرك", 232);
  cb_HideNoDocs = check(this, this, "cb_HideNoDocs", "عمليات فاقد مدرک در گزارش ظاهر نشوند", 258);
  cb_NoRemState = treatmentCombo(this, this, "cb_NoRemState", "مدارک فاقد مانده", 290);
  cb_NoDueState = treatmentCombo(this, this, "cb_NoDueState", "عمليات فاقد سررسيد", 320);
  cb_OldDueState = treatmentCombo(this, this, "cb_OldDueState", "عمليات سررسيد گذشته", 350);
  cb_WillDueState = treatmentCombo(this, this, "cb_WillDueState", "عمليات سررسيد آينده", 380);
}

void TDocAnalysisContentFrame::edt_DetCodeBtnClick(TObject* Sender) { pickCode(Sender, false); }

// Fills the controls from the parameters; ControlsToParams is its mirror, so a new option has to
// be added to both or it is lost when the dialog closes.
void TDocAnalysisContentFrame::ParamsToControls(TDocAnalysisParams& p) {
  SetDateOfEdit(edt_StDate, p.StDate);
  SetDateOfEdit(edt_EndDate, p.EndDate);
  cb_IncludeWaitDays->SetChecked(p.IncludeWaitDays);
  cb_HideNoDocs->SetChecked(p.HideNoDocs);
  // The list's items must be loaded before its marks are set, since the marks refer to the items.
  clb_DocsKinds->LoadPickList();
  // The cast keeps the bit pattern, and ControlsToParams casts back the same way: a stored -1
  // becomes 0xFFFFFFFF here and is read back as -1 if the list answers the same bits.
  clb_DocsKinds->SetCheckedBits(quint32(p.DocsKinds));
  clb_DocsTypes->LoadPickList();
  clb_DocsTypes->SetCheckedBits(quint32(p.DocsTypes));
  // A value outside the three treatments is brought to the nearest one, so 7 selects item 2 and -1
  // selects item 0 instead of leaving the combo empty.
  cb_NoRemState->SetItemIndex(std::clamp(p.NoRemState, 0, 2));
  cb_NoDueState->SetItemIndex(std::clamp(p.NoDueState, 0, 2));
  cb_OldDueState->SetItemIndex(std::clamp(p.OldDueState, 0, 2));
  cb_WillDueState->SetItemIndex(std::clamp(p.WillDueState, 0, 2));
  edt_DetStCode->SetCode(p.DocDetFromCode);
  edt_DetEndCode->SetCode(p.DocDetToCode);
  edt_DetCodePat->SetCode(p.DocDetCodePattern);
  cb_GroupByDocDet->SetChecked(p.GroupByDocDet);
}

// Only reads the controls and fails on a reversed range of dates or codes. The code pattern is not
// checked. It has to run before ControlsToParams, which stores whatever the controls hold.
void TDocAnalysisContentFrame::CheckParams() const {
  CheckDueRange(DateOfEdit(edt_StDate), DateOfEdit(edt_EndDate));
  CheckCodeOrder(edt_DetStCode->GetCode(), edt_DetEndCode->GetCode(), SBadDetPrnRange);
}

void TDocAnalysisContentFrame::ControlsToParams(TDocAnalysisParams& p) const {
  p.StDate = DateOfEdit(edt_StDate);
  p.EndDate = DateOfEdit(edt_EndDate);
  p.IncludeWaitDays = cb_IncludeWaitDays->Checked();
  p.HideNoDocs = cb_HideNoDocs->Checked();
  p.DocsKinds = int(clb_DocsKinds->GetCheckedBits());
  p.DocsTypes = int(clb_DocsTypes->GetCheckedBits());
  p.NoRemState = comboIndex(cb_NoRemState);
  p.NoDueState = comboIndex(cb_NoDueState);
  p.OldDueState = comboIndex(cb_OldDueState);
  p.WillDueState = comboIndex(cb_WillDueState);
  p.DocDetFromCode = edt_DetStCode->GetCode();
  p.DocDetToCode = edt_DetEndCode->GetCode();
  p.DocDetCodePattern = edt_DetCodePat->GetCode();
  p.GroupByDocDet = cb_GroupByDocDet->Checked();
}

// ---- one master ----

void TMstParamsFrame::build(bool accounts) {
  // Called by the derived frames after the base construction. The flag picks the texts, the name
  // of the code edit, the kind of code its button selects and the list of modes.
  SetBounds(0, 0, kWidth, Height);
  lbl_Code = label(this, this, "lbl_Code", accounts ? "عمليات حساب - كد" : "عمليات تفصيلي - كد", 10);
  edt_Code = PlaceControl<TZfdCodeEdit>(this, this, accounts ? "edt_AccCode" : "edt_DetCode", kWidth - 400, 10, 180, 24);
  routeEllipsis(edt_Code, [accounts](TZfdCodeEdit* e) { pickCode(e, accounts); });
  if (TZfdNoDataEllipsisBtn* b = edt_Code->EllipsisBtn())
    b->SetHint(u(accounts ? "انتخاب حساب" : "انتخاب تفصيلي"));
  lbl_Mode = label(this, this, "lbl_Mode", accounts ? "در حركت بين حسابها" : "در حركت بين تفصيليها", 42);
  cb_Mode = choices(this, this, "cb_Mode", 42, 320);
  levelItem_ = fillModes(cb_Mode, accounts);
  cb_IPL = check(this, this, "cb_IPL",
                 accounts ? "به علاوه حسابهاي عملياتي سطوح قبل" : "به علاوه تفصيليهاي عملياتي سطوح قبل", 72);
  // Hooked last, because the handler uses cb_IPL and levelItem_, which are set just above.
  cb_Mode->OnChange = [this](TObject* s) { cb_ModeChange(s); };
}

// Including the operational masters of upper levels has a meaning only when one level is chosen.
// The box is disabled but not unchecked, and ControlsToParams stores its mark in every mode.
void TMstParamsFrame::cb_ModeChange(TObject*) { cb_IPL->SetEnabled(cb_Mode->ItemIndex() == levelItem_); }

void TMstParamsFrame::ParamsToControls(const TMstTreeParams& m) {
  // Detail accounts have one mode fewer, so a mode of 2 kept from an account report becomes 1
  // here.
  cb_Mode->SetItemIndex(std::clamp(m.LevelMode, 0, cb_Mode->Items()->Count() - 1));
  cb_IPL->SetChecked(m.IncludeUpperLeaves);
  // A code is shown only for a real master; with a key of zero or less the edit starts blank. The
  // key, level and code are still remembered below as they came.
  edt_Code->SetCode(m.MstKey > 0 ? m.FromCode : QString());
  key_ = m.MstKey;
  level_ = m.Level;
  code_ = m.FromCode;
  // Called directly so that the box matches the mode even if setting the index raised no change
  // event.
  cb_ModeChange(nullptr);
}

void TMstParamsFrame::CheckParams() {
  QString code = edt_Code->GetCode();
  int key = -1, level = 1;
  // The derived frame turns the typed code into a key and a level, and may change the code too. It
  // works on local copies, so the members keep their previous values if it throws.
  resolve(key, code, level);
  key_ = key;
  level_ = level;
  code_ = code;
  // The resolved code is written back, so the edit shows the master that will be used.
  edt_Code->SetCode(code);
}

void TMstParamsFrame::ControlsToParams(TMstTreeParams& m) const {
  // The key, code and level come from the last CheckParams and not from the edit, so text typed
  // after that check is not taken over.
  m.MstKey = key_;
  // Both ends of the code range are the same, since this frame stands for one master.
  m.FromCode = m.ToCode = code_;
  m.LevelMode = comboIndex(cb_Mode);
  m.Level = level_;
  m.IncludeUpperLeaves = cb_IPL->Checked();
}

void TMstAccParamsFrame::AfterConstruction() {
  TMstParamsFrame::AfterConstruction();
  build(true);
  // Another pointer to the same control, not a second edit.
  edt_AccCode = edt_Code;
}

void TMstAccParamsFrame::resolve(int& key, QString& code, int& level) {
  // The selected mode is passed along with the code, since the combo decides which accounts may
  // match.
  TSelectAccByTreeDlg::ResolveAccCodeInCombo(cb_Mode, key, code, level);
}

void TMstDetParamsFrame::AfterConstruction() {
  TMstParamsFrame::AfterConstruction();
  build(false);
  edt_DetCode = edt_Code;
}

void TMstDetParamsFrame::resolve(int& key, QString& code, int& level) {
  // The counterpart of the account frame: the same references are filled, but from detail
  // accounts.
  TSelectDetByTreeDlg::ResolveDetCodeInCombo(cb_Mode, key, code, level);
}

// ---- the masters of a print ----

void TMstPrnParamsFrame::build(bool accounts) {
  // Kept because edt_CodeElpBtnClick needs it later to choose between accounts and details.
  accounts_ = accounts;
  SetBounds(0, 0, kWidth, Height);
  lbl_StCode = label(this, this, "lbl_StCode", accounts ? "محدوده كد حساب - از" : "محدوده كد تفصيلي - از", 10);
  edt_StCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_StCode", kWidth - 400, 10, 180, 24);
  lbl_EndCode = label(this, this, "lbl_EndCode", "تا", 40);
  edt_EndCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_EndCode", kWidth - 400, 40, 180, 24);
  for (TZfdCodeEdit* e : {edt_StCode, edt_EndCode})
    routeEllipsis(e, [this](TZfdCodeEdit* edit) { edt_CodeElpBtnClick(edit); });
  lbl_Mode = label(this, this, "lbl_Mode", accounts ? "درحين چاپ حسابها" : "درحين چاپ تفصيليها", 72);
  cb_Mode = choices(this, this, "cb_Mode", 72, 320);
  levelItem_ = fillModes(cb_Mode, accounts);
  lbl_Level = label(this, this, "lbl_Level", accounts ? "چاپ حسابهاي سطح " : "چاپ تفصيليهاي سطح ", 102);
  edt_Level = PlaceControl<TZfdNumEdit>(this, this, "edt_Level", kWidth - 300, 102, 80, 24);
  cb_IPL = check(this, this, "cb_IPL",
                 accounts ? "به علاوه حسابهاي عملياتي سطوح قبل" : "به علاوه تفصيليهاي عملياتي سطوح قبل", 130);
  cb_HideEmpty = check(this, this, accounts ? "cb_HideEmptyAccs" : "cb_HideEmptyDets",
                       accounts ? "حسابهاي فاقد عمليات چاپ نشوند" : "تفصيليهاي فاقد عمليات چاپ نشوند", 160);
  cb_ForceNewPage = check(this, this, "cb_ForceNewPage",
                          accounts ? "هر حساب در يك صفحه جداگانه چاپ شود" : "هر تفصيلي در يك صفحه جداگانه چاپ شود", 184);
  cb_ResetPageNum =
      check(this, this, "cb_ResetPageNum",
            accounts ? "شماره صفحه در هر حساب از يك آغاز شود" : "شماره صفحه در هر تفصيلي از يك آغاز شود", 208);
  // Remembered so that CheckParams, which is shared, can name accounts or details in its message.
  badRange_ = accounts ? SBadAccPrnRange : SBadDetPrnRange;
  // The mode and the new-page box both feed the same refresh, because each of them enables or
  // disables other controls.
  cb_Mode->OnChange = [this](TObject*) { UpdateControls(); };
  cb_ForceNewPage->OnClick = [this](TObject*) { UpdateControls(); };
}

void TMstPrnParamsFrame::edt_CodeElpBtnClick(TObject* Sender) { pickCode(Sender, accounts_); }

void TMstPrnParamsFrame::UpdateControls() {
  // The level and the upper-level box go with the level mode only.
  const bool level = cb_Mode->ItemIndex() == levelItem_;
  lbl_Level->SetEnabled(level);
  edt_Level->SetEnabled(level);
  cb_IPL->SetEnabled(level);
  // Restarting page numbers makes sense only when each master begins a new page, so the box needs
  // the new-page option to be both available and marked.
  cb_ResetPageNum->SetEnabled(cb_ForceNewPage->Enabled() && cb_ForceNewPage->Checked());
}

void TMstPrnParamsFrame::FixPageOptions() {
  // Takes the choice of page breaks away from the user. UpdateControls then sees the disabled box
  // and disables the page-number box as well, even if the new-page option is marked.
  cb_ForceNewPage->SetEnabled(false);
  UpdateControls();
}

// The refresh comes last, once the mode and the new-page mark it looks at have been set.
void TMstPrnParamsFrame::ParamsToControls(const TMstTreeParams& m, const TMstPageOptions& o) {
  edt_StCode->SetCode(m.FromCode);
  edt_EndCode->SetCode(m.ToCode);
  edt_Level->SetAsInteger(m.Level);
  cb_Mode->SetItemIndex(std::clamp(m.LevelMode, 0, cb_Mode->Items()->Count() - 1));
  cb_IPL->SetChecked(m.IncludeUpperLeaves);
  // The control says hide while the option says print, so the value is inverted here and inverted
  // again in ControlsToParams.
  cb_HideEmpty->SetChecked(!o.PrintEmptyMasters);
  cb_ForceNewPage->SetChecked(o.EachMasterInNewPage);
  cb_ResetPageNum->SetChecked(o.ResetPageNum);
  UpdateControls();
}

void TMstPrnParamsFrame::CheckParams() const {
  // The level is checked whatever the mode.
  const int level = edt_Level->GetAsInteger();
  // Levels run from 1 to kMaxLevel inclusive, so a 0 left in the field fails even while the field
  // is disabled.
  if (level < 1 || level > kMaxLevel)
    fail(u(SBadTransRepLevel));
  CheckCodeOrder(edt_StCode->GetCode(), edt_EndCode->GetCode(), badRange_);
}

void TMstPrnParamsFrame::ControlsToParams(TMstTreeParams& m, TMstPageOptions& o) const {
  // The codes are stored as typed and may be empty, which leaves that end of the range open in
  // CheckCodeOrder. Nothing is resolved to a key here, unlike in the single-master frame.
  m.FromCode = edt_StCode->GetCode();
  m.ToCode = edt_EndCode->GetCode();
  m.LevelMode = comboIndex(cb_Mode);
  m.Level = edt_Level->GetAsInteger();
  m.IncludeUpperLeaves = cb_IPL->Checked();
  o.PrintEmptyMasters = !cb_HideEmpty->Checked();
  o.EachMasterInNewPage = cb_ForceNewPage->Checked();
  o.ResetPageNum = cb_ResetPageNum->Checked();
}

void TMstAccPrnParamsFrame::AfterConstruction() {
  TMstPrnParamsFrame::AfterConstruction();
  build(true);
  // The box has a different name for accounts and details, and this pointer gives the derived
  // frame access to the shared control under its own name.
  cb_HideEmptyAccs = cb_HideEmpty;
}

void TMstDetPrnParamsFrame::AfterConstruction() {
  TMstPrnParamsFrame::AfterConstruction();
  build(false);
  cb_HideEmptyDets = cb_HideEmpty;
}

// ---- the detail range page ----

void TDetPOBArtParamsFrame::AfterConstruction() {
  TDBal4RangeFrame::AfterConstruction();
  // NextTop is the first free position the base layout left. If it is 100, the box goes to 104,
  // NextTop becomes 128 and the frame becomes 368 high, so the base must have built its controls
  // first.
  cb_ProcessInitArts = PlaceCaptioned<TCheckBox>(this, pnl_Top, "cb_ProcessInitArts",
                                                 "پردازش ويژه اسناد افتتاحيه انجام شود", 10, NextTop + 4, 300);
  NextTop += 28;
  pnl_Top->SetBounds(0, 0, 480, NextTop);
  SetBounds(0, 0, 480, NextTop + 240);
  cb_ProcessInitArts->OnClick = [this](TObject* s) { cb_ProcessInitArtsClick(s); };
}

void TDetPOBArtParamsFrame::applyOption() {
  // Both conditions are tested because the box can stay marked while a single fiscal year is
  // chosen, when it is only disabled.
  const bool applies = cb_ProcessInitArts->Checked() && rb_AllFYs->Checked();
  // Across the years with the special processing the opening vouchers are
  // always read and the closing ones may be chosen; otherwise the closing
  // and profit-and-loss vouchers are left out.
  SWsFrame->LockOpeningKind(applies);
  SWsFrame->EnableClosingKinds(applies);
}

// The base handles the click first; then the box is made available for all years only, and the
// voucher kinds are brought in line with the new choice.
void TDetPOBArtParamsFrame::rb_FYClick(TObject* Sender) {
  TDBal4RangeFrame::rb_FYClick(Sender);
  cb_ProcessInitArts->SetEnabled(rb_AllFYs->Checked());
  applyOption();
}

void TDetPOBArtParamsFrame::cb_ProcessInitArtsClick(TObject*) { applyOption(); }

void TDetPOBArtParamsFrame::SaveRange(TArtParams& P) {
  TDBal4RangeFrame::SaveRange(P);
  // The mark is saved as it stands, even while the box is disabled, so it is still there when all
  // years are chosen again.
  P.OpeningSpecial = cb_ProcessInitArts->Checked();
}

void TDetPOBArtParamsFrame::LoadRange(const TArtParams& P) {
  // The box first: the base's fiscal-year click applies the option.
  cb_ProcessInitArts->SetChecked(P.OpeningSpecial);
  TDBal4RangeFrame::LoadRange(P);
  // Set once more so that the loaded value stands whatever the base's handlers did in between, and
  // then applied to the voucher kinds with the final year choice.
  cb_ProcessInitArts->SetChecked(P.OpeningSpecial);
  applyOption();
}
