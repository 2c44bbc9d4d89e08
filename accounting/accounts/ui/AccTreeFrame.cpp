/*
 * Writes the queries behind the accounts tree, picks its node images and reads the values a new
 * account takes from its group. The children query travels in two steps: GetChildrenSQL appends
 * the extra condition's text and keeps its values in pendingParams_, then SetChildrenQuery lets
 * the base set the statement and binds them. The statements begin without "select".
 * TSingleAccTreeFrame uses the same route: its code becomes the extra condition that narrows each
 * level to one lineage.
 */
#include "accounting/accounts/ui/AccTreeFrame.h"

#include "accounting/accounts/ui/TreeFrameParts_p.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "platform/rtl/Exception.h"

VIVUR_DEFINE_CLASS(TAccTreeFrame, TBaseTreeFrame, CreatableFactory<TAccTreeFrame>(), [](TClassBuilder<TAccTreeFrame>&) {})
VIVUR_DEFINE_CLASS(TSingleAccTreeFrame, TAccTreeFrame, CreatableFactory<TSingleAccTreeFrame>(),
                   [](TClassBuilder<TSingleAccTreeFrame>&) {})

namespace {

constexpr int FacViewAccTree = 141;

}  // namespace

TAccTreeFrame::TAccTreeFrame(TComponent* owner) : TBaseTreeFrame(owner) {}

void TAccTreeFrame::AfterConstruction() {
  // Asked before the base class builds the tree, so a user without the right is stopped before
  // that work starts.
  RequireAccApp().RequireRight(FacViewAccTree);
  TBaseTreeFrame::AfterConstruction();
}

QString TAccTreeFrame::GetChildrenSQL() {
  // The values wait in pendingParams_ because only text can be returned here; the condition stands
  // after the department's, and the order of binding depends on that.
  const TSqlCond extra = GetExtraChildrenCondition();
  pendingParams_ = extra.Params;
  // The self join counts the children in the same read. The outer join keeps accounts without
  // children, and Count over a2.acc_Key skips nulls, so such an account gets 0 and not 1.
  return QStringLiteral(
             "a1.acc_Key, a1.acc_Code, a1.acc_Name, a1.acc_Level, Count(a2.acc_Key), a1.acc_ChildrenDigitCount, "
             "a1.acc_Num, 0, a1.acc_DeptFree from _Accs a1 left outer join _Accs a2 on (a1.acc_Key = a2.acc_ParentKey) "
             "where  (a1.acc_ParentKey %s)") +
         AddDeptCondition(QStringLiteral("a1.")) + (extra.IsEmpty() ? QString() : QStringLiteral(" and ") + extra.Text) +
         QStringLiteral(" group by a1.acc_Key, a1.acc_ChildrenDigitCount, a1.acc_Name, a1.acc_Code, "
                        "a1.acc_Level, a1.acc_Num, a1.acc_DeptFree order by a1.acc_Num");
}

QString TAccTreeFrame::GetChildCountSQL() {
  // This statement has no extra condition, so values left by a children query must not be bound to
  // it.
  pendingParams_.clear();
  return QStringLiteral("Count(acc_Key) from _Accs where (acc_ParentKey %s)") + AddDeptCondition(QString());
}

QString TAccTreeFrame::GetMaxChildNumSQL() { return QStringLiteral("Max(acc_Num) from _Accs where acc_ParentKey %s"); }

QString TAccTreeFrame::GetRootCaption() { return QStringLiteral("حسابها"); }

int TAccTreeFrame::GetRootChildDigitCount() { return RequireAccApp().SysInf().AccRootDigitCount; }

void TAccTreeFrame::NodeUpdated(TItemNode* Node) {
  int image = AccImgRoot;
  if (Node->ItemKey != -1) {
    const bool general = RequireAccApp().IsGeneralAcc(Node->Level, Node->ChildDigitCount);
    // The digit count decides, not the presence of children: an account with ChildDigitCount 3 and
    // no child yet still gets a group image.
    if (Node->ChildDigitCount > 0)
      image = general ? AccImgGeneralGroup : AccImgGroup;
    else
      image = general ? AccImgGeneralLeaf : AccImgLeaf;
  }
  Node->SetImageIndex(image);
  Node->SetSelectedIndex(image);
}

QString TAccTreeFrame::GetNameSearchSQL(int Scope, bool Again) {
  // Scope 2 sorts the codes downwards, so the limit of 1 gives the highest matching code inside
  // the bound; the other scopes give the lowest.
  return QStringLiteral("acc_Code from _Accs where ") + NameSearchCodeBound(QStringLiteral("acc_Code"), Scope, Again) +
         QStringLiteral("(acc_Name like ?)") + AddDeptCondition(QString()) + QStringLiteral(" order by acc_Code") +
         (Scope == 2 ? QStringLiteral(" desc") : QString()) + QStringLiteral(" limit 1");
}

void TAccTreeFrame::SetupCodeEdit(TZfdCodeEdit* Edit) {
  TBaseTreeFrame::SetupCodeEdit(Edit);
  ICommonDDServices* pickers = CommonDDServices();
  if (!pickers || !Edit)
    return;
  QString code = Edit->GetCode();
  int key = 0;
  // The edit changes only when the picker reports a choice; the chosen key is not used, as the
  // edit works by code.
  if (pickers->SelectAcc(0, -1, code, key))
    Edit->SetCode(code);
}

void TAccTreeFrame::SetChildrenQuery(int parentKey, const QString& sql) {
  TBaseTreeFrame::SetChildrenQuery(parentKey, sql);
  AddCondParams(QueryCDS.get(), pendingParams_);
  pendingParams_.clear();
}

QString TAccTreeFrame::AddDeptCondition(const QString& prefix) {
  return TreeDeptCondition(RequireAccApp(), TTreeKind::Accounts, prefix, FilterValue);
}

TAccGroupDefaults TAccTreeFrame::ReadGroupDefaults(int groupKey) {
  TAccGroupDefaults d;
  const TKeyRow row(QueryCDS.get(),
                    QStringLiteral("acc_DeptFree, acc_Dept, acc_Name, acc_OCode, acc_GovPatKey from _Accs where acc_Key %s"),
                    groupKey);
  if (!row.Found())
    return d;
  d.DeptFree = row.Col(0)->AsInteger() != 0;
  d.Dept = row.Col(1)->IsNull() ? -1 : row.Col(1)->AsInteger();
  d.NamePrefix = row.Col(2)->IsNull() ? QString() : row.Col(2)->AsString() + QStringLiteral(" - ");
  d.OCode = row.Col(3)->AsString();
  d.GovPatKey = row.Col(4)->IsNull() ? 0 : row.Col(4)->AsInteger();
  return d;
}

// ---- one branch ----

void TSingleAccTreeFrame::ShowBranch(const QString& code) {
  // Set before the load, since the children queries read Code through GetExtraChildrenCondition.
  Code = code;
  LoadTree(-1);
  JumpToCode(code, false);
}

TSqlCond TSingleAccTreeFrame::GetExtraChildrenCondition() { return CodeLineageCond(QStringLiteral("a1.acc_Code"), Code); }
