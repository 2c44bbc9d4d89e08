/*
 * Keeps an editable account list bound to one group of the tree: the group's values are copied
 * into Group, and the filter, number range, defaults and rights are worked out from that copy. An
 * edit passes through the dataset events in order: rights before insert, edit or delete, defaults
 * after insert, checks and rights again before posting, and a tree update after the change is
 * applied. Group has to be filled before the dataset opens, because the open handler takes its
 * limits from it. The tree comes from a derived class through GetTreeFrame.
 */
#include "accounting/accounts/ui/AccTreeBaseCDSFrame.h"

#include "accounting/accounts/ui/AccTreeDD_DM.h"
#include "accounting/accounts/ui/AccTreeFrame.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "client/AccRequestEval.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ParentForm.h"

// The strings are the names under which the form resource finds these members and handlers, so
// renaming one here needs the same change in the resource.
VIVUR_DEFINE_CLASS(TAccTreeBaseCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TAccTreeBaseCDSFrame>& b) {
  b.MemberField("dbg_Accs", &TAccTreeBaseCDSFrame::dbg_Accs);
  b.MemberField("btn_DetRel", &TAccTreeBaseCDSFrame::btn_DetRel);
  b.Method("btn_DetRelClick", &TAccTreeBaseCDSFrame::btn_DetRelClick);
  b.Method("btn_RefreshClick", &TAccTreeBaseCDSFrame::btn_RefreshClick);
})

namespace {

// Facilities of the account screens.
enum : int {
  // Numbers passed to RequireRight and HasRight. A right with General in its name is asked on top
  // of its plain partner, never in its place, when the group lies above the main level.
  FacNewAcc = 142, FacNewGeneralAcc = 143, FacEditAcc = 144, FacEditGeneralAcc = 145, FacDeleteAcc = 146,
  FacDeleteGeneralAcc = 147, FacRenameAcc = 150, FacFreeAccNew = 152, FacFreeGeneralAccNew = 153,
  FacNewUnderFreeAcc = 154, FacBoundUnderFreeAcc = 155, FacFreeAccDelete = 156, FacFreeGeneralAccDelete = 157,
  FacOtherDeptAcc = 162, FacOtherDeptGeneralAcc = 163, FacOtherDeptAccDelete = 164,
  FacOtherDeptGeneralAccDelete = 165
};

// A local static is built on first use, so the function can be installed at any moment of
// start-up. Until then it is empty, which btn_DetRelClick tests before calling it.
TShowAccDetRel& showAccDetRel() {
  static TShowAccDetRel show;
  return show;
}

// Called while the base constructor's arguments are being built, so a missing data module ends the
// construction before the frame has any state to undo.
TDataDef* accBaseDef() {
  if (!AccTreeDD_DM)
    throw Exception(QStringLiteral("Sys Error: TAccTreeDD_DM is not made"));
  return AccTreeDD_DM->dd_AccBase;
}

// Gives 1000 for 3, and 1 for zero or a negative count. The 64-bit result matters to
// ProposeAccNum, which compares against it without narrowing.
int64_t powerOfTen(int count) {
  int64_t p = 1;
  for (int i = 0; i < count; ++i)
    p *= 10;
  return p;
}

}  // namespace

// Replaces the function installed before; an empty one turns the command off again.
void SetShowAccDetRel(TShowAccDetRel show) { showAccDetRel() = std::move(show); }

// The application object must exist already, since the connection and the dataset settings are
// taken from it. A null mainForm is allowed and leaves the frame without a parent.
TAccTreeBaseCDSFrame::TAccTreeBaseCDSFrame(TParentForm* mainForm, int formDef)
    : TMasterCDSFrame(mainForm, accBaseDef(), RequireAccApp().DCOMConn(), RequireAccApp().SingleZfdCDS(), formDef, mainForm,
                      mainForm ? mainForm->MainFrame : nullptr, 3, -1, -1, -1, nullptr, true, false) {
  initAccountsFormResources();
  MstSearchField = QStringLiteral("acc_Name");
  // These four events are attached by hand, while the checks before insert, edit and delete come
  // in as overrides of the base frame's methods. The lambdas hold a bare this, so they must not
  // fire after the frame is gone.
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->BeforePost = [this](TDataSet* ds) { DynCDSBeforePost(ds); };
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->OnAfterAutoApply = [this](TOrvaCDS* s, bool afterDelete) { DynCDSAfterAutoApply(s, afterDelete); };
}

QStringList TAccTreeBaseCDSFrame::DfmResources() const {
  return TMasterCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TAccTreeBaseCDSFrame.dfm"));
}

void TAccTreeBaseCDSFrame::AfterConstruction() { TMasterCDSFrame::AfterConstruction(); }

void TAccTreeBaseCDSFrame::DoCreate() {
  // The grid is bound before the base step looks for it.
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // Without full use of the software the dataset itself is read-only, so editing is closed even on
  // paths that don't go through the disabled buttons.
  const bool fullUse = RequireAccApp().HasAnyFullSW();
  DynCDS->ReadOnly = !fullUse;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete, btn_CancelUpdates})
    b->SetEnabled(fullUse);
  // Viewing has its own condition and can stay available when editing is off.
  btn_View->SetEnabled(RequireAccApp().IsSWUsable(0));
  btn_DetRel->SetVisible(true);
}

// ---- the group ----

bool TAccTreeBaseCDSFrame::groupIsGeneralLevel() const { return Group.Level < RequireAccApp().SysInf().AccMainLevel; }

// Prepares the query text only; the caller has to load the rows afterwards. Key 12 gives
// "(acc_ParentKey = 12)", while the root's -1 selects the accounts whose parent is null, as no row
// stores -1 as its parent.
void TAccTreeBaseCDSFrame::applyGroupFilter() {
  QString where = Group.Key > 0 ? QStringLiteral("(acc_ParentKey = %1)").arg(Group.Key)
                                : QStringLiteral("(acc_ParentKey is null)");
  RequireAccApp().AddAccDeptCondition(where, QString());
  DynCDS->SetWhereStr(where);
  DynCDS->SetOrderByStr(QStringLiteral("acc_Num"));
}

// Takes values and not the node pointer, so the list keeps working after the tree has reloaded or
// removed the node. Later steps look the node up again by key and level.
void TAccTreeBaseCDSFrame::SetGroup(TItemNode* node) {
  Group.Key = node->ItemKey;
  Group.Code = node->Code;
  Group.Name = node->Name;
  Group.Level = node->Level;
  Group.ChildDigitCount = node->ChildDigitCount;
  Group.DeptFree = node->DeptFree;
  // Group.Key starts at -1, which is also the root's key. Without this flag the first ShowGroup of
  // the root would count as shown already and load nothing.
  groupShown_ = true;
  applyGroupFilter();
}

void TAccTreeBaseCDSFrame::ShowGroup(TItemNode* node) {
  if (!node || (groupShown_ && node->ItemKey == Group.Key))
    return;
  // The group is changed inside the callback, so the base frame decides at which point of its
  // reload the new filter takes over.
  ShowRowsOfGroup([&] { SetGroup(node); });
}

// Runs at every open, because both limits belong to the group and the group may have changed since
// the last one.
void TAccTreeBaseCDSFrame::DynCDSAfterOpen(TDataSet*) {
  // A department-free account is made only under a department-free group.
  if (TField* f = DynCDS->FindField(QStringLiteral("acc_DeptFree")))
    f->ReadOnly = !Group.DeptFree;
  DynCDS->EnableFieldCtrls(QStringLiteral("acc_DeptFree"), Group.DeptFree, nullptr, false);
  // The number stays within the group's digits.
  if (TDDField* num = DynCDS->GetDataSetDef(nullptr)->FindField(QStringLiteral("acc_Num"))) {
    // A group with 3 child digits allows numbers up to 999, and one with 0 digits allows only 0.
    num->RangeInf()->MaxInt = int(powerOfTen(Group.ChildDigitCount) - 1);
    num->RangeInf()->RangeCtrl = drcMax;
  }
}

int TAccTreeBaseCDSFrame::ProposeAccNum() {
  // Counting up from the largest number leaves gaps unfilled: children 1, 2 and 7 give 8. The sum
  // is made in 64 bits so that a largest int can't wrap round.
  const int64_t next = int64_t(GetTreeFrame()->GetMaxChildNum(Group.Key)) + 1;
  // With 2 digits, 41 leads to 42, but 99 leads to 100, which isn't below 100 and so gives -1.
  return next < powerOfTen(Group.ChildDigitCount) ? int(next) : -1;
}

bool TAccTreeBaseCDSFrame::LocateAcc(int key) { return DynCDS->Locate(QStringLiteral("acc_Key"), key); }

void TAccTreeBaseCDSFrame::GetVirtualValue(int contentId, QVariant& value) {
  switch (contentId) {
    case 1:
      value = Group.Code;
      break;
    case 2:
      value = Group.Name;
      break;
    case 3:
      value = Group.Level + 1;
      break;
    case 4:
      value = Group.ChildDigitCount;
      break;
    // An unknown id leaves the caller's value as it was.
    default:
      break;
  }
}

// ---- rights ----

void TAccTreeBaseCDSFrame::requireDeptRights(bool deptFree, int dept, int free, int freeGeneral, int other,
                                             int otherGeneral) {
  // A row bound to the user's own department passes without any question. General is judged by the
  // group, so the answer is the same for all rows of the list.
  TAccCltApp& a = RequireAccApp();
  const bool general = groupIsGeneralLevel();
  // Tested first because a department-free row has no department to compare; it would otherwise
  // look like one of another department.
  if (deptFree) {
    a.RequireRight(free);
    if (general)
      a.RequireRight(freeGeneral);
  } else if (dept != a.GetUserInf().Dept) {
    a.RequireRight(other);
    if (general)
      a.RequireRight(otherGeneral);
  }
}

// The new row doesn't exist yet, so only rights that depend on the group can be asked here. Those
// that depend on its department follow in fillNewAccount.
void TAccTreeBaseCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeInsert(DataSet);
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(FacNewAcc);
  if (groupIsGeneralLevel())
    a.RequireRight(FacNewGeneralAcc);
  if (Group.DeptFree)
    a.RequireRight(FacNewUnderFreeAcc);
}

// The department is read while the row still holds its stored values, and DynCDSBeforePost asks
// again with the edited ones. Moving an account between departments therefore needs the rights for
// both the old and the new state.
void TAccTreeBaseCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeEdit(DataSet);
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(FacEditAcc);
  if (groupIsGeneralLevel())
    a.RequireRight(FacEditGeneralAcc);
  requireDeptRights(DynCDS->GetFieldBool(QStringLiteral("acc_DeptFree")), DynCDS->GetFieldInt(QStringLiteral("acc_Dept")),
                    FacFreeAccNew, FacFreeGeneralAccNew, FacOtherDeptAcc, FacOtherDeptGeneralAcc);
}

// Rights come before the question, so nobody confirms a delete that is then refused.
void TAccTreeBaseCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeDelete(DataSet);
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(FacDeleteAcc);
  if (groupIsGeneralLevel())
    a.RequireRight(FacDeleteGeneralAcc);
  requireDeptRights(DynCDS->GetFieldBool(QStringLiteral("acc_DeptFree")), DynCDS->GetFieldInt(QStringLiteral("acc_Dept")),
                    FacFreeAccDelete, FacFreeGeneralAccDelete, FacOtherDeptAccDelete, FacOtherDeptGeneralAccDelete);
  // Abort leaves by a silent exception: the delete stops and no error is shown.
  if (ShowMessageDlg(QString::fromUtf8(SAccDeleteConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  // Kept because the row is gone when DynCDSAfterAutoApply has to tell the tree which node to
  // remove.
  DeletedKey = DynCDS->GetFieldInt(QStringLiteral("acc_Key"));
}

// ---- a new account ----

void TAccTreeBaseCDSFrame::DynCDSAfterInsert(TDataSet*) {
  // The dataset is already in insert state here. If a right is missing or a lookup fails, Cancel
  // drops the half-filled row, and the exception goes on to the caller.
  try {
    fillNewAccount();
  } catch (...) {
    DynCDS->Cancel();
    throw;
  }
}

void TAccTreeBaseCDSFrame::fillNewAccount() {
  TAccCltApp& a = RequireAccApp();
  TOrvaCDS& ds = *DynCDS;
  // a. Its place and number.
  if (Group.Key > 0)
    ds.ForceFieldInt(QStringLiteral("acc_ParentKey"), Group.Key, true);
  // At -1 the number stays empty for the user to fill in.
  if (const int num = ProposeAccNum(); num >= 0)
    ds.ForceFieldInt(QStringLiteral("acc_Num"), num, true);
  // b. The structure of its level.
  const TLevelDefaults shape = a.SysInf().GetAccLevelDefaults(Group.Level + 1);
  ds.ForceFieldInt(QStringLiteral("acc_ChildrenDigitCount"), shape.DigitCount, false);
  ds.ForceFieldBool(QStringLiteral("acc_DashChildrenCode"), shape.DashChildrenCode, false);
  // c. What it takes from its group.
  TAccGroupDefaults group;
  // At the root there is nothing to inherit, so group keeps its initial values and no name, other
  // code or pattern is set.
  if (Group.Key > 0) {
    group = GetTreeFrame()->ReadGroupDefaults(Group.Key);
    ds.ForceFieldStr(QStringLiteral("acc_Name"), group.NamePrefix, false);
    if (!group.OCode.isEmpty())
      ds.ForceFieldStr(QStringLiteral("acc_OCode"), group.OCode, false);
    if (group.GovPatKey != 0)
      ds.ForceFieldInt(QStringLiteral("acc_GovPatKey"), group.GovPatKey, false);
  }
  // d. Its department.
  const int userDept = a.GetUserInf().Dept;
  bool free = false;
  int dept = userDept;
  // Three outcomes: a bound group passes on its own department, a free group gives a free account
  // if the user may make one, and otherwise the account is bound to the user's department.
  if (!Group.DeptFree) {
    dept = group.Dept;
    // For a group of department 3 and a user of department 5 the account goes to 3, and the user
    // needs the rights for other departments.
    if (dept != userDept) {
      a.RequireRight(FacOtherDeptAcc);
      if (groupIsGeneralLevel())
        a.RequireRight(FacOtherDeptGeneralAcc);
    }
  } else if (a.HasRight(FacFreeAccNew) && (a.HasRight(FacFreeGeneralAccNew) || !groupIsGeneralLevel())) {
    free = true;
  } else {
    // The fallback is a right of its own: a user with neither this nor the rights for free
    // accounts can't add anything under a free group.
    a.RequireRight(FacBoundUnderFreeAcc);
  }
  ds.ForceFieldBool(QStringLiteral("acc_DeptFree"), free, true);
  if (free)
    ds.ForceFieldClear(QStringLiteral("acc_Dept"), true);
  else
    ds.ForceFieldInt(QStringLiteral("acc_Dept"), dept, true);
  // e. Quantities, currencies and control as the plainest account has them.
  ds.ForceFieldInt(QStringLiteral("acc_UnitState"), 0, true);
  // State 0 also keeps the row clear of the checks in DynCDSBeforePost, which demand a default
  // unit or currency only for state 1.
  ds.ForceFieldInt(QStringLiteral("acc_CurrState"), 0, true);
  ds.ForceFieldBool(QStringLiteral("acc_HasDueDate"), false, false);
  ds.ForceFieldInt(QStringLiteral("acc_TransCtrl"), 0, false);
  ds.ForceFieldBool(QStringLiteral("acc_Blocked"), false, false);
  ds.ForceFieldInt(QStringLiteral("acc_BalKind"), 0, false);
  ds.ForceFieldInt(QStringLiteral("acc_SourceKind"), 0, false);
  // f. Left untouched, it asks nothing.
  ds.ClearModified();
}

// ---- posting ----

void TAccTreeBaseCDSFrame::DynCDSBeforePost(TDataSet*) {
  // Completeness is checked first, then rights against the values about to be saved, and tags
  // last. Any exception on the way keeps the row unposted and still in editing.
  TAccCltApp& a = RequireAccApp();
  TOrvaCDS& ds = *DynCDS;
  const bool free = ds.GetFieldBool(QStringLiteral("acc_DeptFree"));
  const int dept = ds.GetFieldInt(QStringLiteral("acc_Dept"));
  if (!free && dept == 0)
    throw Exception(QString::fromUtf8(SAccDeptMissing));
  if (ds.GetFieldInt(QStringLiteral("acc_UnitState")) == 1 && ds.GetFieldInt(QStringLiteral("acc_DefaultUnit")) == 0)
    throw Exception(QString::fromUtf8(SAccUnitMissing));
  if (ds.GetFieldInt(QStringLiteral("acc_CurrState")) == 1 && ds.GetFieldInt(QStringLiteral("acc_DefaultCurr")) == 0)
    throw Exception(QString::fromUtf8(SAccCurrMissing));
  // A field absent from the dataset gives an empty variant, so the size check also works for a
  // form that doesn't load these texts.
  auto value = [&ds](const char* name) {
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f ? f->AsVariant() : QVariant();
  };
  CheckAccTextSizes(false, value("acc_Note"), value("acc_StdDescs"));
  requireDeptRights(free, dept, FacFreeAccNew, FacFreeGeneralAccNew, FacOtherDeptAcc, FacOtherDeptGeneralAcc);
  // Catches a row switched from free to bound by hand, which the defaults of a new account can't
  // foresee.
  if (Group.DeptFree && !free)
    a.RequireRight(FacBoundUnderFreeAcc);
  // A positive key marks an account already saved, so naming a new one needs no rename right.
  // HasRight is asked first to skip the comparison for users who may rename; RequireRight then
  // makes the refusal.
  if (!a.HasRight(FacRenameAcc) && ds.GetFieldInt(QStringLiteral("acc_Key")) > 0)
    if (TField* name = ds.FindField(QStringLiteral("acc_Name")); name && name->OldValue() != name->Value())
      a.RequireRight(FacRenameAcc);
  checkTags();
}

// All mandatory tags are checked before any field is cleared, so a failed check leaves the row's
// tags as the user entered them.
void TAccTreeBaseCDSFrame::checkTags() {
  TOrvaCDS& ds = *DynCDS;
  TATTagsDef* tags = RequireAccApp().TagsDef();
  // Bit n - 1 stands for tag n: a value of 5, binary 101, makes tags 1 and 3 mandatory.
  const int mandatory = ds.GetFieldInt(QStringLiteral("acc_GovPatManTags"));
  if (mandatory != 0 && tags) {
    for (int n = 1; n <= 30 && n <= tags->AccTags()->Count(); ++n) {
      const TATTag* tag = tags->AccTags()->Items(n - 1);
      if (!tag->Enabled || (mandatory & (1 << (n - 1))) == 0)
        continue;
      TField* value = ds.FindField(QStringLiteral("acc_Tag%1").arg(n));
      if (!value)
        value = ds.FindField(QStringLiteral("acc_TagPL%1").arg(n));
      // A stored 0 counts as not set, the same as null.
      if (!value || value->IsNull() || value->AsInteger() < 1)
        throw Exception(FormatV(QString::fromUtf8(SAccTagNotSet), tag->Desc));
    }
  }
  // Removes values left from an earlier pattern. A tag that passed the mandatory check lies inside
  // the pattern and is kept.
  for (int n = 1; n <= 30; ++n)
    if (IsTagOutsidePattern(n))
      ClearTagField(n);
}

// With mandatory bits 1 and optional bits 4 the union is 5, so tags 1 and 3 are inside and tag 2
// is outside. A tag that is undefined or disabled counts as outside whatever the bits say.
bool TAccTreeBaseCDSFrame::IsTagOutsidePattern(int n) {
  TATTagsDef* tags = RequireAccApp().TagsDef();
  const TATTag* tag = tags && n >= 1 && n <= tags->AccTags()->Count() ? tags->AccTags()->Items(n - 1) : nullptr;
  const int pattern = DynCDS->GetFieldInt(QStringLiteral("acc_GovPatManTags")) |
                      DynCDS->GetFieldInt(QStringLiteral("acc_GovPatOpTags"));
  return !tag || !tag->Enabled || (pattern & (1 << (n - 1))) == 0;
}

void TAccTreeBaseCDSFrame::ClearTagField(int n) {
  TField* f = DynCDS->FindField(QStringLiteral("acc_TagPL%1").arg(n));
  if (!f)
    f = DynCDS->FindField(QStringLiteral("acc_Tag%1").arg(n));
  // An empty field is left alone, so the row isn't changed for nothing.
  if (!f || f->IsNull())
    return;
  DynCDS->ForceFieldClear(f->FieldName, true);
}

// ---- after each saved change the tree follows ----

void TAccTreeBaseCDSFrame::DynCDSAfterAutoApply(TOrvaCDS*, bool AfterDelete) {
  TAccTreeFrame* tree = GetTreeFrame();
  if (!tree)
    return;
  // The node is searched anew because the tree may have been rebuilt since SetGroup. If it isn't
  // loaded, there is nothing on screen to correct.
  TItemNode* groupNode = tree->FindItemNode(Group.Key, Group.Level);
  if (!groupNode)
    return;
  if (AfterDelete) {
    tree->RemoveItemNode(groupNode, DeletedKey);
    return;
  }
  TOrvaCDS& ds = *DynCDS;
  // Read after the save, so a new account's node gets the values the row holds by then, its key
  // and code included.
  tree->RefreshItemNode(groupNode, ds.GetFieldInt(QStringLiteral("acc_Key")), ds.GetFieldStr(QStringLiteral("acc_Code")),
                        ds.GetFieldStr(QStringLiteral("acc_Name")), ds.GetFieldInt(QStringLiteral("acc_ChildrenDigitCount")),
                        ds.GetFieldInt(QStringLiteral("acc_Num")), ds.GetFieldBool(QStringLiteral("acc_DeptFree")), 0);
}

// ---- commands and keys ----

void TAccTreeBaseCDSFrame::btn_DetRelClick(TObject*) {
  // The relation is stored against an account key, which a row still being inserted doesn't have.
  // It is posted first, with the user's consent; an exception from the post ends the command.
  if (DynCDS->State() == TDataSetState::dsInsert) {
    if (ShowMessageDlg(QString::fromUtf8(SAccDetRelPostsNewAcc), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      return;
    DynCDS->Post();
  }
  const int key = DynCDS->Active() ? DynCDS->GetFieldInt(QStringLiteral("acc_Key")) : 0;
  if (key > 0 && showAccDetRel())
    showAccDetRel()(key);
}

// The filter is rebuilt before loading, and the tree node's children are reloaded last, so that
// both sides show the same state.
void TAccTreeBaseCDSFrame::btn_RefreshClick(TObject*) {
  applyGroupFilter();
  RefreshData(true);
  if (TAccTreeFrame* tree = GetTreeFrame())
    if (TItemNode* node = tree->FindItemNode(Group.Key, Group.Level))
      tree->ReloadChildren(node);
}

// Setting key to 0 marks it as used. When the button can't be clicked, the key goes on to the base
// frame instead of being swallowed.
void TAccTreeBaseCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  const bool ctrl = shift & (1u << ssCtrl);
  const bool plain = !(shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)));
  if (plain && key == 45 && ClickBarButton(tb_Master, btn_Insert)) {  // Insert
    key = 0;
    return;
  }
  if (ctrl && !(shift & ((1u << ssShift) | (1u << ssAlt))) && key == 'R' && ClickBarButton(tb_Master, btn_DetRel)) {
    key = 0;
    return;
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

void TAccTreeBaseCDSFrame::WndProc(TMessage& message) {
  if (message.Msg == WM_ASKACCKEY) {
    // A closed or empty list answers 0, which the asker can tell from a real key.
    message.Result = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->GetFieldInt(QStringLiteral("acc_Key")) : 0;
    return;
  }
  TMasterCDSFrame::WndProc(message);
}
