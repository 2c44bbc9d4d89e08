/*
 * Supplies the organisation-unit tree with its queries, captions and pictures, while the base
 * frame loads nodes and handles jumps. The queries leave a %s where the test on the parent key
 * goes. A derived tree narrows the same children query to a single branch through
 * GetExtraCondition, so both trees load nodes in the same way.
 */
#include "payroll/definitions/ui/WOrgUnitTreeFrame.h"

#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/WOrgUnitsDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/CodeJumpForm.h"

VIVUR_DEFINE_CLASS(TWOrgUnitTreeFrame, TBaseTreeFrame, CreatableFactory<TWOrgUnitTreeFrame>(),
                   [](TClassBuilder<TWOrgUnitTreeFrame>&) {})
VIVUR_DEFINE_CLASS(TSingleWOrgUnitTreeFrame, TWOrgUnitTreeFrame, CreatableFactory<TSingleWOrgUnitTreeFrame>(),
                   [](TClassBuilder<TSingleWOrgUnitTreeFrame>&) {})

namespace {

QString outu(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& outApp() { return WOrgUnitsApp(); }

}  // namespace

TWOrgUnitTreeFrame::TWOrgUnitTreeFrame(TComponent* owner) : TBaseTreeFrame(owner) {}

void TWOrgUnitTreeFrame::AfterConstruction() {
  // Checked before the base builds anything, so a user without the right gets no tree; a form
  // designer is exempt.
  if (!(ComponentState() & csDesigning))
    outApp().RequireRight(FacWOrgUnits);
  TBaseTreeFrame::AfterConstruction();
  lbl_Caption->SetCaption(outu("درخت واحدهاي سازماني"));
  btn_EditChildren->SetHint(outu("احضار فهرست واحدهاي زيرگروه واحد تحت مکان نما (F11)"));
  btn_Edit->SetHint(outu("انتقال مكاننماي فهرست به واحد فعلي درخت"));
  btn_Sync->SetHint(outu("انتقال مكاننماي درخت به واحد فعلي فهرست"));
  btn_SearchCode->SetHint(outu("پرش به کد موردنظر"));
  btn_SearchName->SetHint(outu("جستجو در اسامي واحدهاي سازماني"));
  btn_SelectByName->SetHint(outu("ارائه فهرست واحدهاي هم نام"));
  NameJumpForm->SetCaption(outu("جستجو در اسامي واحدهاي سازماني و پرش"));
}

QString TWOrgUnitTreeFrame::GetChildrenSQL() {
  // Counting i2.ou_Key gives 0 for a unit without children, since the outer join leaves that key
  // null. The extra condition should test i1 only: it then limits the rows without changing their
  // child counts. Every plain column taken from i1 must also stand in the group by.
  return QStringLiteral(
             "i1.ou_Key, i1.ou_Code, i1.ou_Name, i1.ou_Level, Count(i2.ou_Key), i1.ou_CDC, i1.ou_Num, 0, "
             "cast(1 as bit) from _WOrgUnits i1 left outer join _WOrgUnits i2 on (i1.ou_Key = i2.ou_ParentKey) "
             "where (i1.ou_ParentKey %s) ") +
         GetExtraCondition() +
         QStringLiteral(
             " group by i1.ou_Key, i1.ou_CDC, i1.ou_Name, i1.ou_Code, i1.ou_Level, i1.ou_Num order by i1.ou_Num");
}

QString TWOrgUnitTreeFrame::GetChildCountSQL() {
  return QStringLiteral("Count(ou_Key) from _WOrgUnits where (ou_ParentKey %s)");
}

QString TWOrgUnitTreeFrame::GetMaxChildNumSQL() {
  return QStringLiteral("Max(ou_Num) from _WOrgUnits where ou_ParentKey %s");
}

QString TWOrgUnitTreeFrame::GetRootCaption() { return outu(SWOrgUnitTreeRoot); }

int TWOrgUnitTreeFrame::GetRootChildDigitCount() { return outApp().SysInf().OURootDigitCount; }

void TWOrgUnitTreeFrame::NodeUpdated(TItemNode* Node) {
  // The picture follows the digit count, not the number of children: a unit that may have children
  // but has none yet still shows as a group.
  const int image = Node->ItemKey == -1 ? OUImgRoot : Node->ChildDigitCount > 0 ? OUImgGroup : OUImgLeaf;
  Node->SetImageIndex(image);
  Node->SetSelectedIndex(image);
}

// With a code condition the statement takes two parameters, the code first and then the name;
// without one, only the name. From 1/05, a repeated forward search asks for codes above 1/05 in
// rising order, a backward one for codes below it in falling order, so the one row returned is the
// nearest match.
QString TWOrgUnitTreeFrame::GetNameSearchSQL(int Scope, bool Again) {
  // From the start, forward, backward; strict when the current node is
  // skipped.
  static const char* const ops[3][2] = {{nullptr, ">"}, {">=", ">"}, {"<=", "<"}};
  const char* op = Scope >= 0 && Scope <= 2 ? ops[Scope][Again ? 1 : 0] : nullptr;
  QString sql = QStringLiteral("ou_Code from _WOrgUnits where ");
  if (op)
    sql += QStringLiteral("(ou_Code %1 ?) and ").arg(QString::fromLatin1(op));
  return sql + QStringLiteral("(ou_Name like ?) order by ou_Code") +
         (Scope == 2 ? QStringLiteral(" desc") : QString()) + QStringLiteral(" limit 1");
}

void TWOrgUnitTreeFrame::SetupCodeEdit(TZfdCodeEdit* Edit) {
  TBaseTreeFrame::SetupCodeEdit(Edit);
  // The ellipsis of the jump's code edit: the unit chooser at its text.
  if (Edit)
    WOrgUnitsDD().ou_CodeEditBtnClick(Edit);
}

int TWOrgUnitTreeFrame::GetDefDept(int key) {
  return WOrgUnitsScalar(QStringLiteral("ou_DefDept from _WOrgUnits where ou_Key = ?"), {key});
}

// ---- one branch ----

QString TSingleWOrgUnitTreeFrame::GetExtraCondition() {
  if (branch_.isEmpty())
    return QString();
  // The row's code begins the branch's (an ancestor, or the unit itself),
  // or the branch's begins the row's (a unit below it). The code goes in
  // quoted and compared by its characters: nothing in it is a pattern.
  const QString code = TOrvaVQParams::QuotedText(branch_);
  // For branch 1/05, %1 is 4. Row 1/0512 passes the first test, as its first 4 characters are
  // 1/05; row 1 passes the second, as the branch's first character is 1; row 1/06 fails both.
  return QStringLiteral("and ((substr(i1.ou_Code, 1, %1) = %2) or (substr(%2, 1, length(i1.ou_Code)) = i1.ou_Code))")
      .arg(branch_.size())
      .arg(code);
}

void TSingleWOrgUnitTreeFrame::ShowBranch(const QString& code) {
  // Set before loading, because the children query reads it; the jump comes last, when the
  // branch's nodes can be reached. An empty code loads the whole tree and jumps nowhere.
  branch_ = code;
  LoadTree(-1);
  if (!code.isEmpty())
    JumpToCode(code, true);
}
