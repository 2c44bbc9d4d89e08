#include "inventory/base/ui/InvCenterTreeFrame.h"

#include "client/RequestEval.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/CodeJumpForm.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TInvCenterTreeFrame, TBaseTreeFrame, CreatableFactory<TInvCenterTreeFrame>(),
                   [](TClassBuilder<TInvCenterTreeFrame>&) {})

namespace {

QString ctu(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TInvCenterTreeFrame::TInvCenterTreeFrame(TComponent* owner) : TBaseTreeFrame(owner) {}

void TInvCenterTreeFrame::AfterConstruction() {
  // The tree panel is a facility of its own.
  if (!(ComponentState() & csDesigning))
    RequireInvApp().RequireRight(FacViewInvCenterTree);
  TBaseTreeFrame::AfterConstruction();
  lbl_Caption->SetCaption(ctu("درخت مراكز مصرف يا تامين كالا و خدمات"));
  btn_EditChildren->SetHint(ctu("احضار فهرست مراكز زيرگروه مركز تحت مکان نما"));
  btn_Edit->SetHint(ctu("پرش به مركز تحت مکان نما (در درخت)"));
  btn_Sync->SetHint(ctu("پرش به مركز تحت مکان نما (در جدول)"));
  btn_Delete->SetHint(ctu("حذف مركز تحت مکان نما"));
  btn_SearchCode->SetHint(ctu("پرش به کد موردنظر"));
  btn_SearchName->SetHint(ctu("جستجو در اسامي مراكز"));
  btn_SelectByName->SetHint(ctu("ارائه فهرست مراكز هم نام"));
  NameJumpForm->SetCaption(ctu(SInvCenterNameSearchTitle));
}

bool TInvCenterTreeFrame::UserCentreCodes(const TUserInf& user, QStringList& codes) {
  codes.clear();
  if (user.IsOwner)
    return true;
  for (int i = 0; i < user.AuxList.Count(); ++i) {
    const TUserAuxInf& e = user.AuxList[i];
    if (e.Id != auxInvCenters || e.Grant)
      continue;
    if (e.Text.isEmpty()) {
      codes.clear();
      return true;
    }
    codes << e.Text;
  }
  return false;
}

QString TInvCenterTreeFrame::UserRestriction(const TUserInf& user) {
  QStringList codes;
  if (UserCentreCodes(user, codes))
    return QString();
  QStringList conds;
  for (const QString& text : codes) {
    // An ancestor of the allowed centre, or a centre under it, in the SQL
    // both backends share. The code is the database's; it still goes in as
    // a quoted literal.
    const QString code = TOrvaVQParams::QuotedText(text);
    conds << QStringLiteral("((substr($ic_Code, 1, %1) = %2) or (substr(%2, 1, length($ic_Code)) = $ic_Code)) ")
                 .arg(text.size())
                 .arg(code);
  }
  if (conds.isEmpty())
    return QStringLiteral(" and ($ic_Key < 0)");
  return QStringLiteral(" and (") + conds.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

void TInvCenterTreeFrame::SetFilter(bool restrictToUser, int role) {
  UserCondition = restrictToUser ? UserRestriction(RequireInvApp().GetUserInf()) : QString();
  Role = role >= 0 && role <= 31 ? role : -1;
  NameJumpForm->SetCaption(ctu(Role >= 0 ? SInvCenterLeafNameSearchTitle : SInvCenterNameSearchTitle));
  loadRoleGroups();
  LoadTree(-1);
}

void TInvCenterTreeFrame::loadRoleGroups() {
  roleGroups_.clear();
  if (Role < 0)
    return;
  // The role's bit as an integer: the backends agree on "&" of integers.
  RunInvQuery(QStringLiteral("distinct pi.ic_Code from _InvCenters ci inner join _InvCenters pi on ci.ic_ParentKey = "
                             "pi.ic_Key where ((ci.ic_Roles & ?) <> 0) order by pi.ic_Code"),
              {1 << Role}, [this](TOrvaCDS& ds) {
                for (ds.First(); !ds.Eof(); ds.Next())
                  roleGroups_ << ds.Fields()[0]->AsString();
              });
  // The search below compares as the program does, not as the database.
  std::sort(roleGroups_.begin(), roleGroups_.end());
}

QString TInvCenterTreeFrame::FilterConditions(const QString& alias) const {
  QString s = QString(UserCondition).replace(QLatin1Char('$'), alias);
  // The role is a number of this program, 0 to 31; its bit goes in whole.
  if (Role >= 0)
    s += QStringLiteral(" and ((%1ic_CDC > 0) or ((%1ic_Roles & %2) <> 0))").arg(alias).arg(qint64(1) << Role);
  return s;
}

QString TInvCenterTreeFrame::GetChildrenSQL() {
  const QString i1 = QStringLiteral("i1.");
  return QStringLiteral(
             "i1.ic_Key, i1.ic_Code, i1.ic_Name, i1.ic_Level, Count(i2.ic_Key), i1.ic_CDC, i1.ic_Num, 0, "
             "cast(1 as bit) from _InvCenters i1 left outer join _InvCenters i2 on (i1.ic_Key = i2.ic_ParentKey) "
             "where (i1.ic_ParentKey %s) ") +
         FilterConditions(i1) + QLatin1Char(' ') + GetExtraChildrenCondition() +
         QStringLiteral(
             " group by i1.ic_Key, i1.ic_CDC, i1.ic_Name, i1.ic_Code, i1.ic_Level, i1.ic_Num order by i1.ic_Num");
}

QString TInvCenterTreeFrame::GetChildCountSQL() {
  return QStringLiteral("Count(ic_Key) from _InvCenters where (ic_ParentKey %s) ") + FilterConditions(QString());
}

QString TInvCenterTreeFrame::GetMaxChildNumSQL() {
  return QStringLiteral("Max(ic_Num) from _InvCenters where ic_ParentKey %s");
}

QString TInvCenterTreeFrame::GetRootCaption() { return ctu(SInvCenterTreeRoot); }

int TInvCenterTreeFrame::GetRootChildDigitCount() { return RequireInvApp().SysInf().ICRootDigitCount; }

void TInvCenterTreeFrame::NodeUpdated(TItemNode* Node) {
  const int image = Node->ItemKey == -1 ? ICImgRoot : Node->ChildDigitCount > 0 ? ICImgGroup : ICImgLeaf;
  Node->SetImageIndex(image);
  Node->SetSelectedIndex(image);
}

QString TInvCenterTreeFrame::GetNameSearchSQL(int Scope, bool Again) {
  // From the start, forward, backward; strict when the current node is
  // skipped.
  static const char* const ops[3][2] = {{nullptr, ">"}, {">=", ">"}, {"<=", "<"}};
  const char* op = Scope >= 0 && Scope <= 2 ? ops[Scope][Again ? 1 : 0] : nullptr;
  QString sql = QStringLiteral("ic_Code from _InvCenters where ");
  if (op)
    sql += QStringLiteral("(ic_Code %1 ?) and ").arg(QString::fromLatin1(op));
  if (Role >= 0)
    sql += QStringLiteral("(ic_CDC = 0) and ");
  return sql + QStringLiteral("(ic_Name like ?) ") + FilterConditions(QString()) + QStringLiteral(" order by ic_Code") +
         (Scope == 2 ? QStringLiteral(" desc") : QString()) + QStringLiteral(" limit 1");
}

void TInvCenterTreeFrame::SetupCodeEdit(TZfdCodeEdit* Edit) {
  TBaseTreeFrame::SetupCodeEdit(Edit);
  if (Edit)
    RequireInvCommonDD().ic_CodeEditBtnClick(Edit);
}

bool TInvCenterTreeFrame::AcceptRow() {
  if (Role < 0)
    return true;
  TFields& f = QueryCDS->Fields();
  // Operational centres were filtered by the query; a group stays when it
  // lies on the path to a group that holds a centre of the role.
  if (f[5]->AsInteger() == 0)
    return true;
  return SortedCodesHoldPrefix(roleGroups_, f[1]->AsString());
}

QString TInvCenterTreeFrame::NameNotFoundText(const QString& Name) {
  QString text = TBaseTreeFrame::NameNotFoundText(Name);
  if (Role >= 0)
    text += QStringLiteral("\r") + ctu(SInvCenterRoleModeSearch);
  return text;
}

// ---- one branch ----

VIVUR_DEFINE_CLASS(TSingleInvCenterTreeFrame, TInvCenterTreeFrame, CreatableFactory<TSingleInvCenterTreeFrame>(),
                   [](TClassBuilder<TSingleInvCenterTreeFrame>&) {})

QString TSingleInvCenterTreeFrame::GetExtraChildrenCondition() {
  if (branch_.isEmpty())
    return QString();
  // The row's code begins the branch's (an ancestor, or the centre), or
  // the branch's begins the row's (a centre under it); the code goes in
  // as a quoted literal and no pattern character is involved.
  const QString code = TOrvaVQParams::QuotedText(branch_);
  return QStringLiteral("and ((substr(i1.ic_Code, 1, %1) = %2) or (substr(%2, 1, length(i1.ic_Code)) = i1.ic_Code))")
      .arg(branch_.size())
      .arg(code);
}

void TSingleInvCenterTreeFrame::ShowBranch(const QString& code) {
  branch_ = code;
  LoadTree(-1);
  if (!code.isEmpty())
    JumpToCode(code, true);
}
