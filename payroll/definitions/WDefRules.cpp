/*
 * Two row rules stand around the writes of _WTransKinds and _WEnums, and Attach hooks them to the
 * module. For an event kind, BeforeRow only refuses deletes, by counting the rows that still
 * depend on the kind, while AfterRow does the table and copy work that follows an insert or
 * delete. Both work on the connection handed to them and keep nothing between rows. A refusal is
 * an EDbError of kind Raised.
 */
#include "payroll/definitions/WDefRules.h"

#include "payroll/runtime/WDataTables.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbSchema.h"
#include "platform/rtl/SysUtils.h"
#include "server/ModuleSeam.h"

#include <QStringList>

#include <memory>

namespace {

bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

// toInt turns a null into 0, so without the throw a row lacking its key would be treated as kind
// 0, and table names, counts and deletes would be built on that.
int kindKeyOf(const QVariant& v) {
  if (isNullValue(v))
    throw EDbError(QStringLiteral("Sys Error: an event kind written without its key"), DbErrorKind::Raised);
  return v.toInt();
}

class TWTransKindsRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() != TUpdateKind::ukDelete)
      return;
    // A deleted row is known by its old values, so the key comes from Old here and in AfterRow,
    // and from New on an insert.
    const int key = kindKeyOf(row.Old(QStringLiteral("trk_Key")));
    const int fields =
        conn.scalar(QStringLiteral("select count(*) from _WTransDef where trd_TransKindKey = ?"), {DbValue(key)})
            .toInt();
    if (fields > 0)
      throw EDbError(Format(QString::fromUtf8(WDefRules::SWTransKindHasFields), {fields}), DbErrorKind::Raised);
    // The events of a kind without fields are still a person's records:
    // dropping the table would lose them.
    const QString table = WDataTables::TransInfTableName(key);
    // Counting in a table that does not exist would fail as an SQL error, so a kind without its
    // table counts as having no events.
    if (DbSchemaRunner::tableExists(conn, table)) {
      const int events = conn.scalar(QStringLiteral("select count(*) from ") + table).toInt();
      if (events > 0)
        throw EDbError(Format(QString::fromUtf8(WDefRules::SWTransKindHasEvents), {events}), DbErrorKind::Raised);
    }
  }
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    if (row.Kind() == TUpdateKind::ukInsert) {
      const int key = kindKeyOf(row.New(QStringLiteral("trk_Key")));
      WDataTables::CreateTransInfTable(conn, key);
      copyShippedColumnSets(conn, key);
      copyShippedForms(conn, key);
    } else if (row.Kind() == TUpdateKind::ukDelete) {
      const int key = kindKeyOf(row.Old(QStringLiteral("trk_Key")));
      if (DbSchemaRunner::tableExists(conn, WDataTables::TransInfTableName(key)))
        WDataTables::DropTransInfTable(conn, key);
      // A key given again later must not find the old kind's sets.
      conn.execute(QStringLiteral("delete from _PrnMetaData where pmd_WTransKindKey = ?"), {DbValue(key)});
      // Matching on the key leaves the shipped originals alone: their kind is null, and null
      // equals no bound value.
      conn.execute(QStringLiteral("delete from _FormDef where fd_WTransKindKey = ?"), {DbValue(key)});
    }
  }

 private:
  // The copies keep the maker id, the template and the text: they are the
  // shipped rows of the kind, brought up with the shipped ones.
  static void copyShippedColumnSets(DbConnection& conn, int key) {
    QStringList kinds;
    for (int k : WDefRules::WTransKindPrintKinds)
      kinds << QString::number(k);
    // The bound key stands in the select list, so each copy is born with its kind. The null test
    // keeps copies from being copied: a second new kind again starts from the shipped rows, not
    // from those of the first. The kinds go into the text as constants, giving "in (830, 832, 858,
    // 859, 892)".
    conn.execute(QStringLiteral("insert into _PrnMetaData (pmd_OrvaId, pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, "
                                "pmd_Dfm, pmd_WTransKindKey) select pmd_OrvaId, pmd_TemplateNum, pmd_Desc, pmd_Kind, "
                                "pmd_Order, pmd_Dfm, ? from _PrnMetaData where pmd_WTransKindKey is null and "
                                "pmd_OrvaId is not null and pmd_Kind in (%1) order by pmd_Num")
                     .arg(kinds.join(QStringLiteral(", "))),
                 {DbValue(key)});
  }
  // Likewise the shipped screen forms of the kinds' own form kinds.
  static void copyShippedForms(DbConnection& conn, int key) {
    QStringList kinds;
    for (int k : WDefRules::WTransKindFormKinds)
      kinds << QString::number(k);
    // Here the list becomes "in (859, 892)". Each copy takes over fd_PrgKey unchanged, so it
    // refers to the same value as its original.
    conn.execute(
        QStringLiteral("insert into _FormDef (fd_Order, fd_OrvaId, fd_Name, fd_Kind, fd_FormDfm, fd_MstHdrDfm, "
                       "fd_DetHdrDfm, fd_DetDfm, fd_DetFtrDfm, fd_MstFtrDfm, fd_PrgKey, fd_WTransKindKey) "
                       "select fd_Order, fd_OrvaId, fd_Name, fd_Kind, fd_FormDfm, fd_MstHdrDfm, fd_DetHdrDfm, "
                       "fd_DetDfm, fd_DetFtrDfm, fd_MstFtrDfm, fd_PrgKey, ? from _FormDef where "
                       "fd_WTransKindKey is null and fd_OrvaId is not null and fd_Kind in (%1) order by fd_Num")
            .arg(kinds.join(QStringLiteral(", "))),
        {DbValue(key)});
  }
};

class TWEnumsRule : public TRowRule {
 public:
  void BeforeRow(DbConnection&, TRowRuleRow& row, bool&) override {
    // Inserts and deletes pass, and so does a modification that leaves the group as it was.
    if (row.Kind() == TUpdateKind::ukModify && row.Changed(QStringLiteral("en_GroupKey")))
      throw EDbError(QString::fromLatin1(WDefRules::SWEnumGroupKeyReadOnly), DbErrorKind::Raised);
  }
};

}  // namespace

namespace WDefRules {

void Attach(TModuleSeam& seam) {
  seam.RowRules().Add(QStringLiteral("_WTransKinds"), std::make_shared<TWTransKindsRule>());
  seam.RowRules().Add(QStringLiteral("_WEnums"), std::make_shared<TWEnumsRule>());
}

}  // namespace WDefRules
