/*
 * Builds the SQL and picks the node images for the trees of detail accounts. A method that writes
 * a statement leaves its row-condition values in pendingParams_; SetChildrenQuery or
 * SetNameSearchQuery then binds them after the base frame's own values and empties the list, so
 * the text has to be built first. The one-class and one-lineage trees reuse these statements and
 * change the rows through RowCondition or GetExtraChildrenCondition. Kind, Code and the code list
 * must be set before LoadTree, because the conditions read them while the SQL is built.
 */
#include "accounting/accounts/ui/DetTreeFrame.h"

#include "accounting/accounts/ui/TreeFrameParts_p.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"

VIVUR_DEFINE_CLASS(TDetTreeFrame, TBaseTreeFrame, CreatableFactory<TDetTreeFrame>(), [](TClassBuilder<TDetTreeFrame>&) {})
VIVUR_DEFINE_CLASS(TFilteredDetTreeFrame, TDetTreeFrame, CreatableFactory<TFilteredDetTreeFrame>(),
                   [](TClassBuilder<TFilteredDetTreeFrame>&) {})
VIVUR_DEFINE_CLASS(TSingleDetTreeFrame, TDetTreeFrame, CreatableFactory<TSingleDetTreeFrame>(),
                   [](TClassBuilder<TSingleDetTreeFrame>&) {})

namespace {

constexpr int FacViewDetTree = 171;

// A function-local static is constructed on first use, so the picker can be installed at startup
// whatever the order of static initialisation. It is shared by the filtered trees and stays empty
// until installed.
TFilteredDetPicker& filteredPicker() {
  static TFilteredDetPicker picker;
  return picker;
}

}  // namespace

void SetFilteredDetPicker(TFilteredDetPicker picker) { filteredPicker() = std::move(picker); }

// Class 2 gives images[2] = 4. A class outside 0 to 7 gets image 10, the same as class 0, so a new
// class needs both a new entry and a wider bound.
int DetClassImage(int detClass) {
  static const int images[] = {10, 3, 4, 5, 6, 7, 8, 9};
  return detClass >= 0 && detClass < 8 ? images[detClass] : images[0];
}

TDetTreeFrame::TDetTreeFrame(TComponent* owner) : TBaseTreeFrame(owner) {}

void TDetTreeFrame::AfterConstruction() {
  RequireAccApp().RequireRight(FacViewDetTree);
  TBaseTreeFrame::AfterConstruction();
}

QString TDetTreeFrame::GetChildrenSQL() {
  const TSqlCond rows = RowCondition(QStringLiteral("d1."));
  const TSqlCond extra = GetExtraChildrenCondition();
  // The values go in the order of their "?" marks in the text: row condition first, extra
  // condition last. Changing one order without the other binds values to the wrong marks.
  pendingParams_ = rows.Params;
  pendingParams_.insert(pendingParams_.end(), extra.Params.begin(), extra.Params.end());
  // The outer join keeps details without children, for which Count(d2.det_Key) is 0. The
  // conditions apply to d1, so the count covers children that the filter itself would hide.
  return QStringLiteral(
             "d1.det_Key, d1.det_Code, d1.det_Name, d1.det_Level, Count(d2.det_Key), d1.det_ChildrenDigitCount, "
             "d1.det_Num, d1.det_Kind, d1.det_DeptFree from _Dets d1 left outer join _Dets d2 on "
             "(d1.det_Key = d2.det_ParentKey) where  (d1.det_ParentKey %s)") +
         DeptCondition(QStringLiteral("d1.")) + joined(rows) + QLatin1Char(' ') + joined(extra) +
         QStringLiteral(" group by d1.det_Key, d1.det_ChildrenDigitCount, d1.det_Name, d1.det_Code, "
                        "d1.det_Level, d1.det_Num, d1.det_Kind, d1.det_DeptFree order by d1.det_Num");
}

QString TDetTreeFrame::GetChildCountSQL() {
  const TSqlCond rows = RowCondition(QString());
  pendingParams_ = rows.Params;
  return QStringLiteral("Count(det_Key) from _Dets where (det_ParentKey %s)") + DeptCondition(QString()) + joined(rows);
}

QString TDetTreeFrame::GetMaxChildNumSQL() { return QStringLiteral("Max(det_Num) from _Dets where (det_ParentKey %s)"); }

QString TDetTreeFrame::GetRootCaption() { return QStringLiteral("تفصيلي ها"); }

int TDetTreeFrame::GetRootChildDigitCount() { return RequireAccApp().SysInf().DetRootDigitCount; }

void TDetTreeFrame::NodeUpdated(TItemNode* Node) {
  // Key -1 is the root. At level 1 the class decides, so Kind 3 shows image 5; deeper nodes are
  // groups when their children have digits, otherwise leaves.
  int image = DetImgRoot;
  if (Node->ItemKey != -1)
    image = Node->Level == 1 ? DetClassImage(Node->Kind) : Node->ChildDigitCount > 0 ? DetImgGroup : DetImgLeaf;
  Node->SetImageIndex(image);
  Node->SetSelectedIndex(image);
}

QString TDetTreeFrame::GetNameSearchSQL(int Scope, bool Again) {
  const TSqlCond rows = RowCondition(QString());
  pendingParams_ = rows.Params;
  // With limit 1 the sort direction picks the nearest match: scope 2 sorts descending and so gets
  // the last matching code within its bound.
  return QStringLiteral("det_Code from _Dets where ") + NameSearchCodeBound(QStringLiteral("det_Code"), Scope, Again) +
         QStringLiteral("(det_Name like ?)") + DeptCondition(QString()) + joined(rows) +
         QStringLiteral(" order by det_Code") + (Scope == 2 ? QStringLiteral(" desc") : QString()) +
         QStringLiteral(" limit 1");
}

void TDetTreeFrame::SetNameSearchQuery(const QString& Name, int SearchKind, int Scope, bool Again) {
  TBaseTreeFrame::SetNameSearchQuery(Name, SearchKind, Scope, Again);
  AddCondParams(QueryCDS.get(), pendingParams_);
  pendingParams_.clear();
}

void TDetTreeFrame::SetChildrenQuery(int parentKey, const QString& sql) {
  TBaseTreeFrame::SetChildrenQuery(parentKey, sql);
  AddCondParams(QueryCDS.get(), pendingParams_);
  pendingParams_.clear();
}

void TDetTreeFrame::SetupCodeEdit(TZfdCodeEdit* Edit) {
  TBaseTreeFrame::SetupCodeEdit(Edit);
  ICommonDDServices* pickers = CommonDDServices();
  if (!pickers || !Edit)
    return;
  QString code = Edit->GetCode();
  int key = 0;
  // The edit changes only when the picker returns true; the key it also yields is not needed here.
  if (pickers->SelectDet(0, -1, code, key))
    Edit->SetCode(code);
}

QString TDetTreeFrame::DeptCondition(const QString& prefix) {
  return TreeDeptCondition(RequireAccApp(), TTreeKind::Details, prefix, FilterValue);
}

TSqlCond TDetTreeFrame::CodeCondition(const QString& prefix) {
  return CodeListCond(prefix + QStringLiteral("det_Code"), codeFilter_);
}

void TDetTreeFrame::LoadWithCodes(int dept, const QStringList& codes) {
  // The list must be in place before the load, since RowCondition reads it for the queries.
  SetCodeFilter(codes);
  LoadTree(dept);
}

// A missing row returns the defaults of TDetParentInf. A null department becomes -1, and the read
// goes through QueryCDS, the dataset the tree's own queries use.
TDetParentInf TDetTreeFrame::ReadParentInf(int detKey) {
  TDetParentInf inf;
  const TKeyRow row(QueryCDS.get(), QStringLiteral("det_DeptFree, det_Dept, det_Name from _Dets where det_Key %s"), detKey);
  if (!row.Found())
    return inf;
  inf.DeptFree = row.Col(0)->AsInteger() != 0;
  inf.Dept = row.Col(1)->IsNull() ? -1 : row.Col(1)->AsInteger();
  inf.NamePrefix = row.Col(2)->IsNull() ? QString() : row.Col(2)->AsString() + QStringLiteral(" - ");
  return inf;
}

// ---- one class ----

void TFilteredDetTreeFrame::LoadForClass(int kind, int dept) {
  Kind = kind;
  LoadTree(dept);
}

// Takes the place of the code-list condition instead of adding to it, so a list given to
// SetCodeFilter has no effect on this tree.
TSqlCond TFilteredDetTreeFrame::RowCondition(const QString& prefix) {
  return {QStringLiteral("(%1det_Kind = ?)").arg(prefix), {{TFieldType::ftInteger, Kind}}};
}

void TFilteredDetTreeFrame::SetupCodeEdit(TZfdCodeEdit* Edit) {
  if (!Edit || !filteredPicker())
    return;
  QString code = Edit->GetCode();
  if (filteredPicker()(Kind, code))
    Edit->SetCode(code);
}

// ---- one lineage ----

void TSingleDetTreeFrame::AfterConstruction() {
  TDetTreeFrame::AfterConstruction();
  pnl_Top->SetVisible(false);
}

void TSingleDetTreeFrame::ShowLineage(const QString& code) {
  // Code comes first because the load filters by it; the jump comes last because it needs the
  // loaded tree.
  Code = code;
  LoadTree(-1);
  JumpToCode(code, false);
}

TSqlCond TSingleDetTreeFrame::GetExtraChildrenCondition() { return CodeLineageCond(QStringLiteral("d1.det_Code"), Code); }
