/*
 * Builds SQL pieces with positional "?" marks and supplies their values, so parameters have to be
 * added in the order in which the marks stand in the finished statement.
 */
#include "accounting/accounts/ui/TreeFrameParts_p.h"

#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/OrvaCDS.h"

QString TreeDeptCondition(TAccCltApp& app, TTreeKind kind, const QString& prefix, int filterValue) {
  const QString col = prefix + (kind == TTreeKind::Accounts ? QStringLiteral("acc") : QStringLiteral("det"));
  QString where;
  // Prefix "a." with Accounts gives "(a.acc_DeptFree = 1) or (a.acc_Dept = ?)"; filterValue itself
  // is not bound here.
  if (filterValue > 0)
    AppendAndCond(where, QStringLiteral("(%1_DeptFree = 1) or (%1_Dept = ?)").arg(col));
  if (kind == TTreeKind::Accounts)
    app.AddAccDeptCondition(where, prefix);
  else
    app.AddDetDeptCondition(where, prefix);
  return where.isEmpty() ? QString() : QStringLiteral(" and ") + where;
}

QString NameSearchCodeBound(const QString& codeColumn, int scope, bool again) {
  // The current node itself is skipped on a repeated search.
  static const char* const ops[3][2] = {{nullptr, ">"}, {">=", ">"}, {"<=", "<"}};
  // A first search of the whole tree and a scope outside 0 to 2 both give no bound; scope 2
  // repeated gives "(col < ?) and ".
  const char* op = scope >= 0 && scope <= 2 ? ops[scope][again ? 1 : 0] : nullptr;
  return op ? QStringLiteral("(%1 %2 ?) and ").arg(codeColumn, QString::fromLatin1(op)) : QString();
}

// Names continue from the current count: with two parameters present the next is P2.
void AddCondParams(TOrvaCDS* dataSet, const std::vector<TSqlParam>& params) {
  TParams& p = dataSet->Params();
  for (const TSqlParam& v : params)
    p.CreateParam(v.Type, QStringLiteral("P%1").arg(p.Count())).Value = v.Value;
}

TKeyRow::TKeyRow(TOrvaCDS* dataSet, const QString& sql, int key) : ds_(dataSet) {
  ds_->Close();
  QString text = sql;
  ds_->CommandText = text.replace(QLatin1String("%s"), key > 0 ? QStringLiteral("= ?") : QStringLiteral("is null"));
  // Parameters of the dataset's previous statement would otherwise stand before the key.
  ds_->Params().Clear();
  if (key > 0)
    ds_->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("Key")).Value = key;
  ds_->Open();
  ds_->First();
}

TKeyRow::~TKeyRow() { ds_->Close(); }

bool TKeyRow::Found() const { return !ds_->IsEmpty(); }

TField* TKeyRow::Col(int index) const { return ds_->Fields()[index]; }
