/*
 * Builds two rule lists on one shared base frame, each with a dialog for a single rule, a print
 * template and a print dialog. The derived constructors hand the base a data definition, a set of
 * rights and the name of the code field; DoCreate then sets whether the list can be changed and
 * makes the dialog through CreateDlgFrame. A change first passes the insert, edit or delete
 * handler, which asks for the matching right, and then BeforePost, where each list throws to
 * refuse an incomplete rule. The entry points at the end ask for the view right and show the list.
 */
#include "inventory/base/ui/InvDescRulesCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvArtDescRulesDD_DM.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvTransDescRulesDD_DM.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/CodeListFrames.h"

// The handler is published by name, so the string and the method must be renamed together.
VIVUR_DEFINE_CLASS(TInvDescRulesCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TInvDescRulesCDSFrame>& b) {
  b.Method("btn_EditByDlgClick", &TInvDescRulesCDSFrame::btn_EditByDlgClick);
})
VIVUR_DEFINE_CLASS(TInvArtDescRulesCDSFrame, TInvDescRulesCDSFrame, nullptr,
                   [](TClassBuilder<TInvArtDescRulesCDSFrame>& b) {
                     b.MemberField("dbg_InvArtDescRules", &TInvArtDescRulesCDSFrame::dbg_InvArtDescRules);
                   })
VIVUR_DEFINE_CLASS(TInvArtDescRuleDlg, TInvDlgFrame, nullptr, [](TClassBuilder<TInvArtDescRuleDlg>&) {})
VIVUR_DEFINE_CLASS(TInvArtDescRulesPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TInvArtDescRulesPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TInvTransDescRulesCDSFrame, TInvDescRulesCDSFrame, nullptr,
                   [](TClassBuilder<TInvTransDescRulesCDSFrame>& b) {
                     b.MemberField("dbg_InvTransDescRules", &TInvTransDescRulesCDSFrame::dbg_InvTransDescRules);
                   })
VIVUR_DEFINE_CLASS(TInvTransDescRulesDlgFrame, TInvDlgFrame, nullptr, [](TClassBuilder<TInvTransDescRulesDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TInvTransDescRulesPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TInvTransDescRulesPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TInvTransDescRulesPrnTmpl, TSimpleTemplate, nullptr,
                   [](TClassBuilder<TInvTransDescRulesPrnTmpl>&) {})

namespace {

// Filled in the declared order View, Edit, Insert, Delete: 411 views, 412 edits, 413 inserts and
// 414 deletes. Reordering the struct would silently swap the rights.
constexpr TDescRulesRights kIdrArtRights{411, 412, 413, 414};
constexpr TDescRulesRights kIdrTransRights{415, 416, 417, 418};
constexpr int kIdrInventorySW = 2;
constexpr quint16 kIdrEnter = 13;

std::unique_ptr<TReportParams> idrParams(TDataDef* dataDef, int formKind) {
  return std::make_unique<TReportParams>(dataDef, formKind, 3, false, nullptr);
}

int idrForm(int kind) { return RequireInvApp().GetSettings()->GetFormDefNum(kind); }

// "" for 0: no range bound.
void idrZeroAsEmpty(TDataSet* ds, const char* name) {
  // A null field is left untouched; only a stored 0 is cleared, so a bound of 12 stays 12.
  TField* f = ds->FieldByName(QString::fromLatin1(name));
  if (!f->IsNull() && f->AsInteger() == 0)
    f->Clear();
}

// Asks for the view right before anything is made, so printing needs the same right as opening the
// list.
template <class Tmpl>
TSimpleTemplate* idrBoundTemplate(int kind, TDataDef* dataDef, int viewRight) {
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(viewRight);
  return Create<Tmpl>(nullptr, true, kind, a.GetSettings()->GetMDDefNum(kind), a.SingleMDCDS(), a.SingleZpdCDS(),
                      static_cast<IAppServer*>(a.DCOMConn()), dataDef);
}

// The right is asked for before Create runs, so a refused user never causes a list to be built.
template <class List>
List* idrOpen(int viewRight, const char* keyField, int key) {
  RequireInvApp().RequireRight(viewRight);
  return ShowListFrame(Create<List>(), keyField, key);
}

}  // namespace

// ---- what both lists share ----

TInvDescRulesCDSFrame::TInvDescRulesCDSFrame(std::unique_ptr<TReportParams> params, TDescRulesRights rights,
                                             const char* codeField)
    : TReportCDSFrame(std::move(params)), Rights(rights), codeField_(QString::fromLatin1(codeField)) {
  InitInvBaseForms();
  // DynCDSAfterInsert is no virtual override, so without this assignment a new rule would get no
  // code.
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
}

void TInvDescRulesCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here: it asks for no application settings and its DlgFrame stays null,
  // which btn_EditByDlgClick allows for.
  if (DesignInstance)
    return;
  // Full use of inventory decides whether the list can be changed at all; the numbered rights are
  // asked for later, at each insert, edit or delete. The data set is made read-only too, so the
  // limit does not rest on the disabled buttons alone.
  const bool editable = RequireInvApp().IsSWFullUse(kIdrInventorySW);
  DynCDS->ReadOnly = !editable;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete})
    b->SetEnabled(editable);
  // The list opens in grid edit for a user who may change it: the grid
  // itself, not the button alone.
  if (editable)
    EnterGridEdit();
  else
    LeaveGridEdit();
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  // CreateDlgFrame is pure virtual in this class, so the call belongs in this later step and
  // cannot move into the constructor, where the derived override is not yet reachable.
  DlgFrame = CreateDlgFrame();
  if (TZfdDBGrid* grid = GetMstGrid())
    grid->OnDblClick = [this](TObject* s) { btn_EditByDlgClick(s); };
}

void TInvDescRulesCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  RequireInvApp().RequireRight(Rights.Insert);
}

void TInvDescRulesCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  RequireInvApp().RequireRight(Rights.Edit);
}

// The right is checked before the question, so a user without it is not asked to confirm.
// Answering no ends in Abort, which stops the deletion.
void TInvDescRulesCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  RequireInvApp().RequireRight(Rights.Delete);
  if (!ConfirmDeleteAtCursor(u(SDescRuleItem)))
    Abort();
}

void TInvDescRulesCDSFrame::DynCDSAfterInsert(TDataSet*) {
  // The highest code of the list plus 1; an untouched new rule is no change.
  DynCDS->FieldByName(codeField_)->SetAsInteger(DynCDS->GetNextFieldNum(codeField_));
  // Has to come after the code is set, since that assignment itself changes the row. With 7 as the
  // highest code the new rule shows 8 and still counts as untouched.
  DynCDS->ClearModified();
}

// Does nothing while the data set is closed or no dialog was made. The button and a double click
// on the grid both arrive here.
void TInvDescRulesCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

// The base goes first and may change the key, which is passed by reference; only an Enter that is
// left over is handled here.
void TInvDescRulesCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  if (key != kIdrEnter)
    return;
  const bool gridEditing = btn_GridEdit && btn_GridEdit->Down();
  // Shift+Enter opens the dialog in both lists, even during grid editing. Plain Enter does so only
  // where EnterOpensDialog is set and the grid edit button is up, so that it stays available to
  // the grid while cells are edited. The key is zeroed only when the button click was carried out;
  // otherwise Enter remains for further handling.
  if (OnlyModifier(shift, ssShift) || (EnterOpensDialog && OnlyModifier(shift, -1) && !gridEditing))
    if (ClickBarButton(tb_Master, btn_EditByDlg))
      key = 0;
}

// ---- general counterparty rules ----

TInvArtDescRulesCDSFrame::TInvArtDescRulesCDSFrame()
    : TInvDescRulesCDSFrame(idrParams(RequireInvArtDescRulesDD().dd_InvArtDescRules, InvArtDescRulesFormKind),
                            kIdrArtRights, "iadr_Code") {
  // Hooked in each derived constructor and not in the base, because the two lists check different
  // fields.
  DynCDS->BeforePost = [this](TDataSet* ds) { DynCDSBeforePost(ds); };
}

QStringList TInvArtDescRulesCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << InvBaseFormText("TInvArtDescRulesCDSFrame");
}

void TInvArtDescRulesCDSFrame::AfterConstruction() {
  TInvDescRulesCDSFrame::AfterConstruction();
  SetCaption(u("قوانين طرف حساب عمومي برگههاي انبار"));
  DynCDS->SetOrderByStr(QStringLiteral("iadr_Code"));
}

TMstDlgFrame* TInvArtDescRulesCDSFrame::CreateDlgFrame() { return Create<TInvArtDescRuleDlg>(this); }

// Throwing here stops the post, so the account test comes before any field is changed.
void TInvArtDescRulesCDSFrame::DynCDSBeforePost(TDataSet* DataSet) {
  if (DataSet->FieldByName(QStringLiteral("iadr_AccKey"))->IsNull())
    throw Exception(u(SDescRuleNoAcc));
  // Only receipts and issues have kinds: other classes keep no kind range.
  TField* cls = DataSet->FieldByName(QStringLiteral("iadr_InvArtClass"));
  // Class 2 with kinds 10 to 20 is posted with both kind bounds empty, while classes 0 and 1 and a
  // null class keep them.
  if (!cls->IsNull() && cls->AsInteger() > 1)
    for (const char* name : {"iadr_StInvArtKindCode", "iadr_EndInvArtKindCode"})
      DataSet->FieldByName(QString::fromLatin1(name))->Clear();
  // Stocks 0 to 50 become an empty start and 50. Kind bounds cleared just above are already null
  // and are skipped.
  for (const char* name : {"iadr_StInvArtKindCode", "iadr_EndInvArtKindCode", "iadr_StStockCode", "iadr_EndStockCode"})
    idrZeroAsEmpty(DataSet, name);
}

TPrnTemplate* TInvArtDescRulesCDSFrame::CreatePrnTemplate() {
  return idrBoundTemplate<TInvArtDescRulesPrnTmpl>(InvArtDescRulesFormKind,
                                                   RequireInvArtDescRulesDD().dd_InvArtDescRules, Rights.View);
}

void TInvArtDescRulesCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) { PreviewOverList(tmpl, this); }

TZpdPrintDlg* TInvArtDescRulesCDSFrame::CreatePrnDlg() { return CreateListPrintDlg(u(SInvArtDescRulesPrintTitle)); }

TInvArtDescRuleDlg::TInvArtDescRuleDlg(TInvArtDescRulesCDSFrame* list)
    : TInvDlgFrame(list, list->ZfdCDS, idrForm(InvArtDescRuleDlgFormKind), nullptr, nullptr, 3) {
  InitInvBaseForms();
}

QStringList TInvArtDescRuleDlg::DfmResources() const {
  return TMstDlgFrame::DfmResources() << InvBaseFormText("TInvArtDescRuleDlg");
}

TInvArtDescRuleDlg* TInvArtDescRuleDlg::CreateForDefinitions() {
  // The list is made only to serve this dialog, which takes it over and frees it.
  return OnOwnList<TInvArtDescRuleDlg>(new TInvArtDescRulesCDSFrame());
}

// ---- line description rules ----

TInvTransDescRulesCDSFrame::TInvTransDescRulesCDSFrame()
    : TInvDescRulesCDSFrame(idrParams(RequireInvTransDescRulesDD().dd_InvTransDescRules, InvTransDescRulesFormKind),
                            kIdrTransRights, "itdr_Code") {
  // Plain Enter opens the dialog in this list; the counterparty list leaves the flag false and
  // reacts to Shift+Enter alone.
  EnterOpensDialog = true;
  DynCDS->BeforePost = [this](TDataSet* ds) { DynCDSBeforePost(ds); };
}

QStringList TInvTransDescRulesCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << InvBaseFormText("TInvTransDescRulesCDSFrame");
}

void TInvTransDescRulesCDSFrame::AfterConstruction() {
  TInvDescRulesCDSFrame::AfterConstruction();
  SetCaption(u("قوانين شرح رخدادهاي انبار"));
  DynCDS->SetOrderByStr(QStringLiteral("itdr_Code"));
}

TMstDlgFrame* TInvTransDescRulesCDSFrame::CreateDlgFrame() { return Create<TInvTransDescRulesDlgFrame>(this); }

void TInvTransDescRulesCDSFrame::DynCDSBeforePost(TDataSet* DataSet) {
  TField* kinds = DataSet->FieldByName(QStringLiteral("itdr_TransKinds"));
  // Null and 0 both mean that no kind is chosen. This test runs first, so a rule lacking both
  // kinds and description reports the kinds.
  if (kinds->IsNull() || kinds->AsInteger() == 0)
    throw Exception(u(SDescRuleNoKinds));
  // Trimming serves the test only: a description of blanks is refused, but one with outer blanks
  // is posted as typed.
  if (DataSet->FieldByName(QStringLiteral("itdr_TransDesc"))->AsString().trimmed().isEmpty())
    throw Exception(u(SDescRuleNoDesc));
}

TPrnTemplate* TInvTransDescRulesCDSFrame::CreatePrnTemplate() {
  return idrBoundTemplate<TInvTransDescRulesPrnTmpl>(InvTransDescRulesFormKind,
                                                     RequireInvTransDescRulesDD().dd_InvTransDescRules, Rights.View);
}

void TInvTransDescRulesCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) { PreviewOverList(tmpl, this); }

TZpdPrintDlg* TInvTransDescRulesCDSFrame::CreatePrnDlg() { return Create<TInvTransDescRulesPrnDlg>(nullptr); }

TInvTransDescRulesDlgFrame::TInvTransDescRulesDlgFrame(TInvTransDescRulesCDSFrame* list)
    : TInvDlgFrame(list, list->ZfdCDS, idrForm(InvTransDescRulesDlgFormKind), nullptr, nullptr, 3) {
  InitInvBaseForms();
}

QStringList TInvTransDescRulesDlgFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << InvBaseFormText("TInvTransDescRulesDlgFrame");
}

TInvTransDescRulesDlgFrame* TInvTransDescRulesDlgFrame::CreateForDefinitions() {
  return OnOwnList<TInvTransDescRulesDlgFrame>(new TInvTransDescRulesCDSFrame());
}

TInvTransDescRulesPrnDlg::TInvTransDescRulesPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

void TInvTransDescRulesPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(u(SInvTransDescRulesPrintTitle));
  // The page is tested first, so a form without it keeps whatever page it opened on.
  if (ts_PrintSetup)
    PageCtrl->SetActivePage(ts_PrintSetup);
}

// ---- entry points ----

TInvArtDescRulesCDSFrame* OpenInvArtDescRules(int key) {
  // The key is matched against iadr_Key, not against the rule code in iadr_Code that orders the
  // list.
  return idrOpen<TInvArtDescRulesCDSFrame>(kIdrArtRights.View, "iadr_Key", key);
}

TInvTransDescRulesCDSFrame* OpenInvTransDescRules(int key) {
  return idrOpen<TInvTransDescRulesCDSFrame>(kIdrTransRights.View, "itdr_Key", key);
}
