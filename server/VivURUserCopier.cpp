#include "server/VivURUserCopier.h"

#include "client/AccRequestEval.h"
#include "client/RequestEval.h"
#include "core/XMLUtils.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/xml/DOMDocument.h"
#include "server/DefinitionProviders.h"
#include "server/OrvaVQSrvDM.h"
#include "server/RowLookup.h"

namespace {

// The users' rows as the rights rules read them: on the request's connection.
class TUserRows : public TDeltaRowValues {
 public:
  explicit TUserRows(DbConnection& conn) : conn_(conn) {}
  QVariant OldValue(const QString&) const override { return QVariant(); }
  bool NewValue(const QString&, QVariant&) const override { return false; }
  QVariant Lookup(const QString& sql, const QVariantList& params) const override {
    return LookupFirstValue(conn_, sql, params);
  }

 private:
  DbConnection& conn_;
};

}  // namespace

// One list: its table, the user column, the column of the key it lists and
// the other columns copied.
struct TVivURUserCopier::TList {
  const char* Table;
  const char* UserField;
  const char* KeyField;
  const char* Columns;  // after the key
};

TVivURUserCopier::TVivURUserCopier(DbConnection& conn, const TDOMNode& r) : conn_(conn) {
  SrcNum = GetXMLAttrInt(r, l1("SrcNum"));
  DstNum = GetXMLAttrInt(r, l1("DstNum"));
  Stocks = GetXMLAttrInt(r, l1("Stocks"));
  ICs = GetXMLAttrInt(r, l1("ICs"));
  Depts = GetXMLAttrInt(r, l1("Depts"));
  WTRKs = GetXMLAttrInt(r, l1("WTRKs"));
  DefIC = GetXMLAttrBool(r, l1("DefIC"));
  DefServicer = GetXMLAttrBool(r, l1("DefServicer"));
}

void TVivURUserCopier::copy(const TList& list, int mode, const QString& values) {
  if (mode != cmReplace && mode != cmAdd)
    return;
  const QString table = QString::fromLatin1(list.Table), user = QString::fromLatin1(list.UserField),
                key = QString::fromLatin1(list.KeyField);
  if (mode == cmReplace)
    conn_.execute(QStringLiteral("delete from %1 where %2 = ?").arg(table, user), {DbValue(DstNum)});
  QString sql = QStringLiteral("insert into %1 (%2, %3, %4) select ?, s.%3, %5 from %1 s where (s.%2 = ?)")
                    .arg(table, user, key, QString::fromLatin1(list.Columns), values);
  QVector<DbValue> params{DbValue(DstNum), DbValue(SrcNum)};
  if (mode == cmAdd) {
    // The target's own rows stay, with their flags. A centre row without a
    // centre (all centres) is one the target has when it has such a row:
    // "in" would never match it, and a null among the target's keys would
    // keep every row out.
    sql += QStringLiteral(
               " and not exists (select 1 from %1 d where d.%2 = ? and (d.%3 = s.%3 or (d.%3 is null and "
               "s.%3 is null)))")
               .arg(table, user, key);
    params << DbValue(DstNum);
  }
  conn_.execute(sql, params);
}

void TVivURUserCopier::CopyAll() {
  // Copying a user onto himself would empty the lists it replaces.
  if (SrcNum == DstNum)
    return;
  // A group has no default centres.
  if (conn_.scalar(QStringLiteral("select count(*) from _Users where u_Num = ? and u_IsGroup <> 0"), {DbValue(DstNum)})
          .toInt() > 0)
    DefIC = DefServicer = false;
  DbSavepoint sp(conn_);
  const TList stocks{"_UserStock", "us_UserNum", "us_StockKey", "us_Deny"};
  const TList ics{"_UserInvCenter", "ui_UserNum", "ui_InvCenterKey", "ui_IsDefault, ui_IsDefServicer"};
  const TList depts{"_UserDept", "ud_UserNum", "ud_DeptNum", "ud_Deny, ud_ReportOnly"};
  const TList wtrks{"_UserWTransKind", "uwtrk_UserNum", "uwtrk_WTransKindKey", "uwtrk_Deny"};
  copy(stocks, Stocks, QString::fromLatin1(stocks.Columns));
  copy(ics, ICs,
       QStringLiteral("%1, %2").arg(DefIC ? QStringLiteral("ui_IsDefault") : QStringLiteral("0"),
                                    DefServicer ? QStringLiteral("ui_IsDefServicer") : QStringLiteral("0")));
  copy(depts, Depts, QString::fromLatin1(depts.Columns));
  copy(wtrks, WTRKs, QString::fromLatin1(wtrks.Columns));
  sp.release();
}

void RegisterUserCopierRequest(TOrvaVQSrvDM& dm) {
  TOrvaVQSrvDM* m = &dm;
  dm.RegisterXMLRequest(280, [m](int, TDOMDocument& req, TDOMDocument&, int&, QString&, bool&) {
    if (!m->RequestEval().HasFacility(7))
      throw Exception(QString::fromUtf8(SAccessLevelError));
    TVivURUserCopier copier(m->Connection(), req.documentElement());
    // The target's lists follow the rules of its row.
    auto* eval = dynamic_cast<TAccRequestEval*>(&m->RequestEval());
    const bool allowed =
        eval ? eval->MayChangeUserRow(TUserRows(m->Connection()), copier.DstNum) : m->RequestEval().UserInf().IsOwner;
    if (!allowed)
      throw Exception(QString::fromUtf8(SAccessLevelError));
    copier.CopyAll();
  });
}
