/*
 * Gives the general lazy tree its location side: the SQL for children, counts, largest numbers and
 * name searches, the root's caption and digits, and the node images. The SQL texts begin after the
 * word select and leave %s where the comparison with the parent key goes. GetChildrenSQL collects
 * the values of any extra condition in pending_, and SetChildrenQuery then binds them, so the two
 * must run in that order. The single-code tree narrows the children query to one code's lineage
 * through that extra condition.
 */
#include "office/geo/ui/GeoLocTreeFrame.h"

#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/OrvaCDS.h"
#include "platform/rtl/Exception.h"

VIVUR_DEFINE_CLASS(TGeoLocTreeFrame, TBaseTreeFrame, CreatableFactory<TGeoLocTreeFrame>(),
                   [](TClassBuilder<TGeoLocTreeFrame>&) {})
VIVUR_DEFINE_CLASS(TSingleGeoLocTreeFrame, TGeoLocTreeFrame, CreatableFactory<TSingleGeoLocTreeFrame>(),
                   [](TClassBuilder<TSingleGeoLocTreeFrame>&) {})

namespace {

constexpr int GltfFacViewGeoLocs = 25;

TOrvaCltApp& gltfApp() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

}  // namespace

TGeoLocTreeFrame::TGeoLocTreeFrame(TComponent* owner) : TBaseTreeFrame(owner) {}

void TGeoLocTreeFrame::AfterConstruction() {
  // The right is asked for before the base step, so a refusal stops the construction early.
  gltfApp().RequireRight(GltfFacViewGeoLocs);
  TBaseTreeFrame::AfterConstruction();
}

QString TGeoLocTreeFrame::GetChildrenSQL() {
  // Values left from a query that was built but never set must not be bound to this one.
  pending_.clear();
  // The outer join keeps locations without children. Count(i2.gl_Key) skips nulls and gives 0 for
  // them, where Count(*) would give 1.
  return QStringLiteral(
             "i1.gl_Key, i1.gl_Code, i1.gl_Name, i1.gl_Level, Count(i2.gl_Key), i1.gl_CDC, i1.gl_Num, 0, "
             "cast(1 as bit) from _GeoLocs i1 left outer join _GeoLocs i2 on (i1.gl_Key = i2.gl_ParentKey) "
             "where (i1.gl_ParentKey %s) ") +
         GetChildrenCondition(pending_) +
         QStringLiteral(
             " group by i1.gl_Key, i1.gl_CDC, i1.gl_Name, i1.gl_Code, i1.gl_Level, i1.gl_Num "
             "order by i1.gl_Num");
}

void TGeoLocTreeFrame::SetChildrenQuery(int parentKey, const QString& sql) {
  TBaseTreeFrame::SetChildrenQuery(parentKey, sql);
  TParams& p = QueryCDS->Params();
  // The values are added in the order of their question marks, after any parameters the base has
  // set. The current count makes each name distinct: with none there yet, two values become C0 and
  // C1.
  for (const QVariant& v : pending_)
    p.CreateParam(TFieldType::ftWideString, QStringLiteral("C%1").arg(p.Count())).Value = v;
  pending_.clear();
}

QString TGeoLocTreeFrame::GetChildCountSQL() {
  return QStringLiteral("Count(gl_Key) from _GeoLocs where (gl_ParentKey %s)");
}

QString TGeoLocTreeFrame::GetMaxChildNumSQL() {
  return QStringLiteral("Max(gl_Num) from _GeoLocs where gl_ParentKey %s");
}

QString TGeoLocTreeFrame::GetRootCaption() { return QStringLiteral("محلهاي جغرافيايي"); }

// The root has no row of its own to hold a digit count, so the login's setting supplies it.
int TGeoLocTreeFrame::GetRootChildDigitCount() { return gltfApp().GeoLocRootDigits; }

void TGeoLocTreeFrame::NodeUpdated(TItemNode* Node) {
  // The root is tested first because it can have child digits too and would otherwise get the
  // group image.
  const int image = Node->ItemKey == -1 ? GeoImgRoot : Node->ChildDigitCount > 0 ? GeoImgGroup : GeoImgLeaf;
  Node->SetImageIndex(image);
  Node->SetSelectedIndex(image);
}

QString TGeoLocTreeFrame::GetNameSearchSQL(int Scope, bool Again) {
  // The current node itself is skipped on a repeated search.
  static const char* const ops[3][2] = {{nullptr, ">"}, {">=", ">"}, {"<=", "<"}};
  // Scope 1 searches forward from the current code and scope 2 backward; a repeat uses the strict
  // operator. Scope 0 has no code condition at first and ">" on a repeat, and any other scope has
  // none. With an operator the query takes two values, the code and then the name pattern; without
  // one it takes the pattern alone.
  const char* op = Scope >= 0 && Scope <= 2 ? ops[Scope][Again ? 1 : 0] : nullptr;
  QString sql = QStringLiteral("gl_Code from _GeoLocs where ");
  if (op)
    sql += QStringLiteral("(gl_Code %1 ?) and ").arg(QString::fromLatin1(op));
  // Going backward, the descending order makes limit 1 return the nearest earlier match instead of
  // the first in the table.
  return sql + QStringLiteral("(gl_Name like ?) order by gl_Code") +
         (Scope == 2 ? QStringLiteral(" desc") : QString()) + QStringLiteral(" limit 1");
}

void TGeoLocTreeFrame::SetupCodeEdit(TZfdCodeEdit* Edit) {
  TBaseTreeFrame::SetupCodeEdit(Edit);
  if (Edit)
    gltfApp().GeoLocCodeEditBtnClick(Edit);
}

// ---- one code's lineage ----

QString TSingleGeoLocTreeFrame::GetChildrenCondition(std::vector<QVariant>& values) {
  // The code's length is the program's own number; the code itself is a value.
  values = {Code, Code};
  // For the code "05/007" the length is 6. The first test accepts codes that begin with it, such
  // as "05/007/01", and the second accepts its ancestors, such as "05", because "05/007" cut to 2
  // characters equals it.
  return QStringLiteral("and ((substr(i1.gl_Code, 1, %1) = ?) or (substr(?, 1, length(i1.gl_Code)) = i1.gl_Code))")
      .arg(Code.size());
}

void TSingleGeoLocTreeFrame::ShowCode(const QString& code) {
  // The code is stored before the reload because GetChildrenCondition reads it for each children
  // query. The jump comes last, when the tree holds the new lineage.
  Code = code;
  LoadTree(-1);
  JumpToCode(code, false);
}
