/*
 * Gathers a choice of voucher lines and one of six operations on three pages, turns it into one
 * selection text and sends that text to the server twice, first to count the lines and then to
 * change them. Apply fixes the order: CheckControls tests the controls and resolves the fixed
 * codes to keys, TakeControls copies the controls into params_, and Run works from params_ alone.
 * LoadControls is the way back, from params_ to the controls. cb_OpChange shows the rows that the
 * chosen operation uses, and restrictRange keeps the range page within what may be edited.
 */
#include "accounting/balances/ui/ArtsBatchModifyDlg.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/SWArtParamsFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ArtsBatchModifier.h"
#include "client/AccHU.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/XMLUtils.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ReportDlg.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TArtsBatchModifyDlg, TForm, nullptr, [](TClassBuilder<TArtsBatchModifyDlg>& b) {
  b.Method("cb_OpChange", &TArtsBatchModifyDlg::cb_OpChange);
  b.Method("btn_OKClick", &TArtsBatchModifyDlg::btn_OKClick);
  b.Method("btn_CancelClick", &TArtsBatchModifyDlg::btn_CancelClick);
})

namespace {

// The layout reads from right to left: edits run from 200 to 430 and their labels start at 440, so
// a wider edit would run under its label.
constexpr int kAbmdWidth = 640, kAbmdHeight = 520;
constexpr int kLabelLeft = 440, kEditLeft = 200, kEditWidth = 230;

// The items of cb_Op, in the order of the operations.
const char* const kOps[] = {
    "تغيير حساب تمام سطرها به يك حساب ثابت",
    "تغيير تفصيلي تمام سطرها به يك تفصيلي ثابت",
    "حذف تفصيلي از تمام سطرها",
    "كپي يكي از تفصيليها به يك تفصيلي ديگر در تمام سطرها",
    "تغيير تفصيلي از روي حساب در تمام سطرها (تبديل حساب به تفصيلي)",
    "تغيير حساب از روي تفصيلي در تمام سطرها (تبديل تفصيلي به حساب)",
};

TLabel* label(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top) {
  return PlaceCaptioned<TLabel>(owner, parent, name, caption, kLabelLeft, top + 2, kAbmdWidth - kLabelLeft - 20);
}

// The item index is the level minus one: LoadControls subtracts the one and TakeControls adds it
// back, so an entry put before level 1 would shift the levels.
TComboBox* levelCombo(TComponent* owner, TWinControl* parent, const char* name, int top) {
  auto* c = PlaceControl<TComboBox>(owner, parent, name, kEditLeft, top, 120, 24);
  c->SetStyle(csDropDownList);
  for (int level = 1; level <= 5; ++level)
    c->Items()->Add(u("تفصيلي %1").arg(level));
  return c;
}

// The two selection codes allow a pattern; the two fixed codes do not, because CheckControls must
// resolve each of them to a single key.
TZfdCodeEdit* codeEdit(TComponent* owner, TWinControl* parent, const char* name, int top, bool pattern) {
  auto* e = PlaceControl<TZfdCodeEdit>(owner, parent, name, kEditLeft, top, kEditWidth, 24);
  e->SetAllowPattern(pattern);
  e->SetBiDiMode(bdLeftToRight);
  return e;
}

// A label and its editor go in one list so that a row appears and disappears as a whole.
void showControls(bool on, std::initializer_list<TControl*> controls) {
  for (TControl* c : controls)
    c->SetVisible(on);
}

bool askYes(const QString& text) {
  return ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// The free conditions over a copy of the line list in which a line's
// voucher is its own (tr_ArtKey): the selection joins _Arts on tr_ArtKey.
QString freeConditions(const TFilterDef* filter) {
  // No conditions give an empty text, and this is decided before the definitions are looked at, so
  // an empty filter works even when the line list has not been made.
  if (!filter || filter->Conds()->Count() == 0)
    return QString();
  // Going on without the definitions would drop the user's conditions and so widen the selection;
  // raising stops the run before anything is sent.
  if (!TransListBaseDD_DM)
    throw Exception(QStringLiteral("Sys Error: the line list's definitions are not made"));
  // The holder owns the copied definition and takes it along when freed, also when building the
  // text raises.
  TComponent* holder = Create<TComponent>(nullptr);
  Finally freeHolder{[holder] { holder->Free(); }};
  // The field expression is changed on a copy because dsd_TransList is shared with the line list,
  // which needs its own expression kept.
  TDataSetDef* def = TransListBaseDD_DM->dsd_TransList->NewDataSetDef(holder);
  def->CopyFrom(TransListBaseDD_DM->dsd_TransList, false);
  if (TDDField* f = def->FindField(QStringLiteral("tr_EffArtKey")))
    f->SQLExpr = QStringLiteral("tr_ArtKey");
  return filter->AsWhereStr(def, false);
}

}  // namespace

// ---- the parameters ----

TArtBatchModifyParams::TArtBatchModifyParams()
    : artParams_(std::make_unique<TArtParams>(TArtParams::LimitToUsable)), holder_(Create<TComponent>(nullptr)) {
  // The filter belongs to holder_ and lives until the destructor frees that; filter_ is only a
  // pointer to it.
  filter_ = Create<TFilterDef>(holder_);
  filter_->Kind = TransFilterGroup;
  // Draft and operational vouchers of every module the user fully uses.
  TAccCltApp* a = AccCltApp();
  // The states are a bit set for each module. A module without full use gets 0, that is no state
  // at all, and so does each module when there is no application object.
  for (int m = 0; m < TSWArtParamsFrame::ModuleCount; ++m) {
    TSWArtParams& sw = artParams_->SWParams(m);
    sw.StateSet = a && a->IsSWFullUse(m) ? (1 << TSWArtParamsFrame::StateDraft) | (1 << TSWArtParamsFrame::StateOperational) : 0;
  }
}

// Defined here because the header only declares TArtParams, while the unique_ptr needs the whole
// type to delete it.
TArtBatchModifyParams::~TArtBatchModifyParams() { holder_->Free(); }

// Only what decides which lines are chosen goes into the text. The fixed keys and the source level
// are missing here on purpose of the split: send passes them as attributes of their own.
QString TArtBatchModifyParams::SelectionSQL(TDateTime lockedDate) const {
  TArtsBatchChoice c;
  c.AccPattern = AccPattern;
  c.DetPattern = DetPattern;
  c.PatternLevels = PatternLevels;
  c.Op = Op;
  c.TargetLevel = TargetLevel;
  c.NullOnly = NullOnly;
  c.AccPrefix = AccPrefix;
  c.DetPrefix = DetPrefix;
  TArtsBatchConds parts;
  parts.Conditions = freeConditions(filter_);
  // The flags tell which tables the filter's conditions touch; the joins and the detail levels
  // below are derived from them.
  const int joins = TTransListBaseDD_DM::JoinFlagsOfFilter(filter_);
  // The accounts come joined with an account pattern and for operation 4.
  if ((joins & tjAccs) && AccPattern.isEmpty() && Op != abmAccToDet)
    parts.ConditionJoins = QStringLiteral("inner join _Accs ac on (tr_AccKey = ac.acc_Key) ");
  parts.ConditionJoins += ArtJoinsSQL(joins);
  // Dividing by the lowest detail flag moves the five detail flags down to bits 0 to 4, and the
  // mask drops what lies above. Conditions on levels 2 and 3 give 2 + 4 = 6. This relies on the
  // five flags being adjacent, starting at tjDet1.
  parts.ConditionDetLevels = (joins / tjDet1) & 0x1F;
  artParams_->AddTransWhere(parts.RangeCondition);
  // The comparison is strict: a voucher dated on the locked date itself stays out of the
  // selection.
  if (lockedDate > 0)
    parts.ProtectionCondition = QStringLiteral("art_Date > ") + SqlDate(lockedDate);
  return ArtsBatchSelection(c, parts);
}

// ---- the dialog ----

TArtsBatchModifyDlg::TArtsBatchModifyDlg(TComponent* owner) : TForm(owner), params_(std::make_unique<TArtBatchModifyParams>()) {}

TArtsBatchModifyDlg::~TArtsBatchModifyDlg() = default;

// Makes the controls in code, moving top down row by row. No values are filled in here; Open calls
// LoadControls for that before the dialog is shown.
void TArtsBatchModifyDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, kAbmdWidth, kAbmdHeight);
  SetBorderStyle(bsSizeable);
  SetText(u(SArtsBatchModifyCaption));
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kAbmdWidth - 12, kAbmdHeight - 56);
  ts_Op = AddPage(this, PageCtrl, "ts_Op", "عمليات");
  int top = 10;
  lbl_AccCode = label(this, ts_Op, "lbl_AccCode", "الگوي كد حساب", top);
  edt_AccCode = codeEdit(this, ts_Op, "edt_AccCode", top, true);
  top += 30;
  lbl_DetCode = label(this, ts_Op, "lbl_DetCode", "الگوي كد تفصيلي", top);
  edt_DetCode = codeEdit(this, ts_Op, "edt_DetCode", top, true);
  top += 30;
  lbl_DetNums = label(this, ts_Op, "lbl_DetNums", "انواع تفصيلي مورد بررسي", top);
  // Item i stands for level i + 1, the same order as the bits of PatternLevels.
  cb_DetNums = PlaceControl<TCheckListBox>(this, ts_Op, "cb_DetNums", kEditLeft, top, 120, 92);
  for (int level = 1; level <= 5; ++level)
    cb_DetNums->Items()->Add(u("تفصيلي %1").arg(level));
  top += 100;
  lbl_Op = label(this, ts_Op, "lbl_Op", "عمليات", top);
  cb_Op = PlaceControl<TComboBox>(this, ts_Op, "cb_Op", 20, top, kLabelLeft - 30, 24);
  cb_Op->SetStyle(csDropDownList);
  for (const char* op : kOps)
    cb_Op->Items()->Add(u(op));
  cb_Op->OnChange = [this](TObject* s) { cb_OpChange(s); };
  top += 34;
  // The fixed account and the fixed detail share one row. cb_OpChange shows at most one of the two
  // pairs, so they do not cover each other.
  lbl_FixAccCode = label(this, ts_Op, "lbl_FixAccCode", "كد حساب جديد", top);
  edt_FixAccCode = codeEdit(this, ts_Op, "edt_FixAccCode", top, false);
  lbl_FixDetCode = label(this, ts_Op, "lbl_FixDetCode", "كد تفصيلي جديد", top);
  edt_FixDetCode = codeEdit(this, ts_Op, "edt_FixDetCode", top, false);
  top += 30;
  lbl_SourceDetNum = label(this, ts_Op, "lbl_SourceDetNum", "كپي از", top);
  cb_SourceDetNum = levelCombo(this, ts_Op, "cb_SourceDetNum", top);
  top += 30;
  lbl_DetNum = label(this, ts_Op, "lbl_DetNum", "درج در", top);
  cb_DetNum = levelCombo(this, ts_Op, "cb_DetNum", top);
  top += 30;
  cb_NullDetOnly = PlaceCaptioned<TCheckBox>(this, ts_Op, "cb_NullDetOnly", "فقط در سطرهايي كه تفصيلي مقصد خالي است",
                                             kEditLeft, top, kAbmdWidth - kEditLeft - 20);
  top += 30;
  lbl_AccCodePrefix = label(this, ts_Op, "lbl_AccCodePrefix", "پيشوند كد حساب", top);
  edt_AccCodePrefix = PlaceControl<TEdit>(this, ts_Op, "edt_AccCodePrefix", kEditLeft, top, kEditWidth, 24);
  edt_AccCodePrefix->SetBiDiMode(bdLeftToRight);
  top += 30;
  lbl_DetCodePrefix = label(this, ts_Op, "lbl_DetCodePrefix", "پيشوند كد تفصيلي", top);
  edt_DetCodePrefix = PlaceControl<TEdit>(this, ts_Op, "edt_DetCodePrefix", kEditLeft, top, kEditWidth, 24);
  edt_DetCodePrefix->SetBiDiMode(bdLeftToRight);
  ts_Range = AddPage(this, PageCtrl, "ts_Range", "محدوده اسناد");
  ArtFrame = FillPage<TBal4RangeFrame>(this, ts_Range, "ArtFrame");
  // The frame's own reaction to a change can bring back options that this operation must not
  // offer, so the restrictions are applied again each time.
  ArtFrame->OnChange = [this](TObject*) { restrictRange(); };
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  PageCtrl->SetActivePage(ts_Op);
  btn_OK = PlaceControl<TBitBtn>(this, this, "btn_OK", kAbmdWidth - 136, kAbmdHeight - 40, 126, 28);
  btn_OK->SetCaption(u("اجراي عمليات"));
  btn_OK->SetDefault(true);
  btn_OK->OnClick = [this](TObject* s) { btn_OKClick(s); };
  btn_Cancel = PlaceControl<TBitBtn>(this, this, "btn_Cancel", kAbmdWidth - 240, kAbmdHeight - 40, 96, 28);
  btn_Cancel->SetCaption(u("خروج"));
  btn_Cancel->SetCancel(true);
  btn_Cancel->OnClick = [this](TObject* s) { btn_CancelClick(s); };
  // Called by hand so that the visible rows agree with cb_Op from the start.
  cb_OpChange(cb_Op);
}

TArtsBatchModifyDlg* TArtsBatchModifyDlg::Open() {
  TParentForm* main = TReportParams::MainWindow;
  // Without a main window there is nowhere to look for an open dialog, and the new one is simply
  // shown on its own at the end.
  if (main)
    if (auto* open = dynamic_cast<TArtsBatchModifyDlg*>(main->FindChildForm(&StaticClassInfo()))) {
      // A dialog that is already open keeps what the user has entered: it is neither loaded again
      // nor is the right asked again.
      main->ShowChildForm(open);
      return open;
    }
  // The right is required before the dialog is created, so a refusal leaves nothing to clean up.
  TVivURParams::App().RequireRight(ArtsBatchModifyFacility);
  auto* dlg = Create<TArtsBatchModifyDlg>(main);
  // Closed, the dialog goes and the main window forgets it.
  dlg->OnClose = [main, dlg](TObject*, TCloseAction& action) {
    // The form is freed after closing, so the main window must drop its pointer too; otherwise the
    // next Open would find a form that is gone.
    action = caFree;
    if (main)
      main->RemoveChildForm(dlg);
  };
  dlg->LoadControls();
  if (main) {
    main->AddChildForm(dlg);
    main->ShowChildForm(dlg);
  } else {
    dlg->Show();
  }
  return dlg;
}

// The item index is the operation number, so the order of kOps must match the abm constants.
void TArtsBatchModifyDlg::cb_OpChange(TObject*) {
  const int op = cb_Op->ItemIndex();
  showControls(op == abmFixedAcc, {lbl_FixAccCode, edt_FixAccCode});
  showControls(op == abmFixedDet, {lbl_FixDetCode, edt_FixDetCode});
  showControls(op == abmCopyDet, {lbl_SourceDetNum, cb_SourceDetNum});
  // The range test relies on the operations being numbered in sequence: 1 to 4 (fixed detail,
  // remove, copy, account to detail) write to a target level, while 0 and 5 change the account.
  showControls(op >= abmFixedDet && op <= abmAccToDet, {lbl_DetNum, cb_DetNum});
  showControls(op == abmFixedDet || op == abmCopyDet || op == abmAccToDet, {cb_NullDetOnly});
  showControls(op == abmAccToDet || op == abmDetToAcc, {lbl_AccCodePrefix, edt_AccCodePrefix, lbl_DetCodePrefix, edt_DetCodePrefix});
  // The same row serves removal and insertion, so its caption says which of the two happens to the
  // chosen level.
  lbl_DetNum->SetCaption(u(op == abmRemoveDet ? "حذف" : "درج در"));
}

void TArtsBatchModifyDlg::restrictRange() {
  // Changing the frame's controls below can raise its OnChange, which leads back here; the flag
  // stops that recursion. The frame may also not have its module part yet.
  if (restricting_ || !ArtFrame || !ArtFrame->SWsFrame)
    return;
  restricting_ = true;
  // Cleared on every way out; a flag left set after an exception would switch the restrictions off
  // for good.
  Finally done{[this] { restricting_ = false; }};
  TSWArtParamsFrame* sw = ArtFrame->SWsFrame;
  sw->DisableBreakdownOption();
  sw->cb_Untotalize->SetChecked(false);
  sw->ClearNonNativeOptions();
  sw->DisableInvArtStates();
  sw->DisableSalesArtStates();
  sw->DisableWageArtStates();
  sw->RestrictToEditableStates();
}

void TArtsBatchModifyDlg::LoadControls() {
  const TArtBatchModifyParams& p = *params_;
  edt_AccCode->SetCode(p.AccPattern);
  edt_DetCode->SetCode(p.DetPattern);
  // Bit level - 1 stands for the level, so the initial value 31 (1 + 2 + 4 + 8 + 16) checks all
  // five.
  for (int level = 1; level <= 5; ++level)
    cb_DetNums->SetChecked(level - 1, p.PatternLevels & (1 << (level - 1)));
  cb_Op->SetItemIndex(p.Op);
  edt_FixAccCode->SetCode(p.FixAccCode);
  edt_FixDetCode->SetCode(p.FixDetCode);
  cb_DetNum->SetItemIndex(p.TargetLevel - 1);
  cb_SourceDetNum->SetItemIndex(p.SourceLevel - 1);
  cb_NullDetOnly->SetChecked(p.NullOnly);
  edt_AccCodePrefix->SetText(p.AccPrefix);
  edt_DetCodePrefix->SetText(p.DetPrefix);
  ArtFrame->LoadRange(p.ArtParams());
  // Loading the range may set options outside the limits, so the restrictions follow it.
  restrictRange();
  if (TransListBaseDD_DM)
    FilterFrame->LoadFilterDef(TransListBaseDD_DM->dsd_TransList, p.Filter(), false);
  cb_OpChange(cb_Op);
}

// Raises on the first failed check. Apart from the two fixed keys it leaves params_ alone, so a
// refused dialog does not overwrite the other parameters.
void TArtsBatchModifyDlg::CheckControls() {
  const int op = cb_Op->ItemIndex();
  int level = 0;
  if (op == abmFixedAcc) {
    QString code = edt_FixAccCode->GetCode();
    int key = -1;
    TSelectAccByTreeDlg::ResolveAccCode(2, key, code, level);
    // The code goes back into the edit so that the text TakeControls reads later belongs to the
    // key stored here.
    edt_FixAccCode->SetCode(code);
    params_->FixAccKey = key;
  }
  if (op == abmFixedDet) {
    QString code = edt_FixDetCode->GetCode();
    int key = -1;
    TSelectDetByTreeDlg::ResolveDetCode(1, key, code, level);
    edt_FixDetCode->SetCode(code);
    params_->FixDetKey = key;
  }
  if (op == abmCopyDet && cb_SourceDetNum->ItemIndex() == cb_DetNum->ItemIndex())
    throw Exception(u(SArtsBatchSameLevels));
  // Both directions exchange one prefix for the other, so both are needed whichever way the
  // conversion goes.
  if (op == abmAccToDet || op == abmDetToAcc) {
    if (edt_AccCodePrefix->GetText().isEmpty())
      throw Exception(u(SArtsBatchNoAccPrefix));
    if (edt_DetCodePrefix->GetText().isEmpty())
      throw Exception(u(SArtsBatchNoDetPrefix));
  }
  // The account is derived from a detail here, so at least one level must be checked to look for
  // it.
  if (op == abmDetToAcc) {
    bool any = false;
    for (int i = 0; i < 5; ++i)
      any = any || cb_DetNums->Checked(i);
    if (!any)
      throw Exception(u(SArtsBatchNoPatternLevel));
  }
  ArtFrame->ValidateRange();
}

void TArtsBatchModifyDlg::TakeControls() {
  TArtBatchModifyParams& p = *params_;
  p.AccPattern = edt_AccCode->GetCode();
  p.DetPattern = edt_DetCode->GetCode();
  // The mask is built from zero, otherwise a level unchecked since the last run would stay in.
  // Levels 1 and 3 checked give 1 + 4 = 5.
  p.PatternLevels = 0;
  for (int level = 1; level <= 5; ++level)
    if (cb_DetNums->Checked(level - 1))
      p.PatternLevels |= 1 << (level - 1);
  p.Op = cb_Op->ItemIndex();
  p.FixAccCode = edt_FixAccCode->GetCode();
  p.FixDetCode = edt_FixDetCode->GetCode();
  p.TargetLevel = cb_DetNum->ItemIndex() + 1;
  p.SourceLevel = cb_SourceDetNum->ItemIndex() + 1;
  p.NullOnly = cb_NullDetOnly->Checked();
  p.AccPrefix = edt_AccCodePrefix->GetText();
  p.DetPrefix = edt_DetCodePrefix->GetText();
  ArtFrame->SaveRange(p.ArtParams());
}

// The counting request and the changing request are built by the same code and differ in CntOnly
// alone, so both describe the same lines and limits.
int TArtsBatchModifyDlg::send(const QString& selection, bool countOnly) {
  TAccCltApp& app = TVivURParams::App();
  const TArtBatchModifyParams& p = *params_;
  auto doc = app.CreateRequestDoc();
  const TDOMNode r = doc->documentElement();
  // The text holds comparison signs, which would break the XML attribute if they were not escaped.
  r.setAttribute(QStringLiteral("SQL"), EscapeXMLText(selection));
  r.setAttribute(QStringLiteral("OP"), p.Op);
  // Each key is sent for its own operation only; a key kept from an earlier run with another
  // operation stays out of the request.
  if (p.Op == abmFixedAcc)
    r.setAttribute(QStringLiteral("AKey"), p.FixAccKey);
  if (p.Op == abmFixedDet)
    r.setAttribute(QStringLiteral("DKey"), p.FixDetKey);
  r.setAttribute(QStringLiteral("DN"), p.TargetLevel);
  if (p.Op == abmCopyDet)
    r.setAttribute(QStringLiteral("SDN"), p.SourceLevel);
  // What the server needs to hold the limits of the selection itself.
  if (p.NullOnly && (p.Op == abmFixedDet || p.Op == abmCopyDet || p.Op == abmAccToDet))
    r.setAttribute(QStringLiteral("NE"), 1);
  if (p.Op == abmAccToDet || p.Op == abmDetToAcc) {
    r.setAttribute(QStringLiteral("APfx"), EscapeXMLText(p.AccPrefix));
    r.setAttribute(QStringLiteral("DPfx"), EscapeXMLText(p.DetPrefix));
    r.setAttribute(QStringLiteral("DNs"), p.PatternLevels);
  }
  if (countOnly)
    r.setAttribute(QStringLiteral("CntOnly"), 1);
  Screen::SetCursor(crHourGlass);
  Finally restore{[] { Screen::SetCursor(crDefault); }};
  app.SendRequest(ArtsBatchModifyReqNo, *doc);
  // The reply arrives in the document that carried the request, so the root is asked for again
  // instead of using r, which was taken before sending.
  return GetXMLAttrInt(doc->documentElement(), QStringLiteral("Cnt"));
}

void TArtsBatchModifyDlg::Run() {
  // Only "do not stop" goes on.
  if (ShowMessageDlg(u(SArtsBatchBackup), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrNo)
    return;
  TAccCltApp& app = TVivURParams::App();
  // The dates are read again first, so that a lock moved while the dialog was open enters the
  // selection.
  app.SysInf().RefreshLimitDates();
  const QString selection = params_->SelectionSQL(app.SysInf().LockedDate);
  // The server counts: the selection is in the system's SQL, which only
  // the server's reader translates for the backend, and it counts under
  // the same limits as the change.
  const int count = send(selection, true);
  // With nothing to change the run ends here, before the confirmation and before the second
  // request.
  if (count == 0)
    throw Exception(u(SArtsBatchNothing));
  if (!askYes(FormatV(u(SArtsBatchConfirm), count)))
    return;
  // Sends the very text that was counted; building it anew could select by other dates than the
  // user confirmed.
  send(selection, false);
  ShowMessageDlg(u(SArtsBatchDone), mtInformation, MsgBtn(mbOK));
}

void TArtsBatchModifyDlg::Apply() {
  CheckControls();
  TakeControls();
  Run();
}

// Apply lets its exceptions through to the caller; for the button, RunDialogCheck takes them.
void TArtsBatchModifyDlg::btn_OKClick(TObject*) {
  RunDialogCheck([this] { Apply(); });
}

void TArtsBatchModifyDlg::btn_CancelClick(TObject*) { Close(); }

void RegisterArtsBatchModifyCommand() {
  RegisterMainCommand(QStringLiteral("mi_ArtsBatchModify"), [] { TArtsBatchModifyDlg::Open(); });
}
