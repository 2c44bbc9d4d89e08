/*
 * Stores rows written to the two address-book views in the tables beneath them, and refuses a
 * geographic location that has sub-groups. The view rules answer true to WritesInstead and set
 * Applied first, so their own statements do the writing; the location rule just checks before the
 * row is written. A statement that touches no row is raised as a changed record.
 */
#include "server/AddrBookRelsRule.h"

#include "platform/data/AppServer.h"
#include "platform/data/Resolver.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/Variant.h"

#include <cstdlib>

namespace {

DbValue value(const QVariant& v) { return DbValue::fromVariant(v); }

class TAddrBookRelsRule : public TRowRule {
 public:
  bool WritesInstead() const override { return true; }

  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool& Applied) override {
    Applied = true;
    // Both sides of a relation lead to one stored row: 12 and -12 give 12. An insert does not use
    // this value.
    const int stored = std::abs(row.Old(l1("nabr_Key")).toInt());
    if (row.Kind() == TUpdateKind::ukDelete) {
      if (conn.execute(QStringLiteral("delete from _AddressBookRels where abr_Key = ?"), {DbValue(stored)}) < 1)
        throw EAppServerError(QString::fromLatin1(SRecordChanged));
      return;
    }
    QVariant first = row.New(l1("nabr_ABKey1")), second = row.New(l1("nabr_ABKey2"));
    int kind = row.New(l1("nabr_RelKind")).toInt();
    // A missing kind is left to the table's check; only a read kind mirrors.
    const bool mirrored = !VarIsNull(row.New(l1("nabr_RelKind"))) && kind >= AddrBookRelKindCount;
    // Entries A, B with kind 18 are stored as B, A with kind 3.
    if (mirrored) {
      std::swap(first, second);
      kind -= AddrBookRelKindCount;
    }
    // A null kind is bound as null, since toInt has turned it into 0, which would pass for a real
    // kind.
    const QVector<DbValue> values{value(first), value(second),
                                  VarIsNull(row.New(l1("nabr_RelKind"))) ? DbValue() : DbValue(kind),
                                  value(row.New(l1("nabr_Desc"))), value(row.New(l1("nabr_ODesc")))};
    int key;
    if (row.Kind() == TUpdateKind::ukInsert) {
      DbCommand cmd(conn, QStringLiteral("insert into _AddressBookRels (abr_ABKey1, abr_ABKey2, abr_RelKind, abr_Desc, abr_ODesc) "
                                         "values (?, ?, ?, ?, ?) returning abr_Key"));
      cmd.bindAll(values);
      key = int(cmd.executeReturningKey());
    } else {
      QVector<DbValue> params = values;
      params << DbValue(stored);
      if (conn.execute(QStringLiteral("update _AddressBookRels set abr_ABKey1 = ?, abr_ABKey2 = ?, abr_RelKind = ?, abr_Desc = ?, "
                                      "abr_ODesc = ? where abr_Key = ?"),
                       params) < 1)
        throw EAppServerError(QString::fromLatin1(SRecordChanged));
      key = stored;
    }
    // If the row shown as -12 is saved with kind 3, it is now stored unmirrored and its key goes
    // back as 12. With kind 18 the key stays -12 and nothing is set.
    const int shown = mirrored ? -key : key;
    if (row.Kind() == TUpdateKind::ukInsert || row.Old(l1("nabr_Key")).toInt() != shown)
      row.SetNew(l1("nabr_Key"), shown);
  }
};

// The relation names: each row of the view is a relation's name and its
// reverse reading, two check marks of kind 1. Only names change; the rows
// themselves are fixed.
class TAddrBookRelNamesRule : public TRowRule {
 public:
  bool WritesInstead() const override { return true; }

  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool& Applied) override {
    Applied = true;
    if (row.Kind() != TUpdateKind::ukModify)
      throw EAppServerError(QStringLiteral("Sys Error: Ins/Del forbidden for _CheckMarks"));
    const int num = row.Old(l1("cm_Num")).toInt();
    // Outside 0 to 14 the pair of numbers would hit the wrong marks: 16 is itself a reverse
    // reading, and its own reverse would be sought at 31.
    if (num < 0 || num >= AddrBookRelKindCount)
      throw EAppServerError(QString::fromLatin1(SRecordChanged));
    const QString sql = QStringLiteral("update _CheckMarks set cm_Name = ? where cm_Kind = 1 and cm_Num = ?");
    // Row 3 writes its name to mark 3 and its reverse to mark 18. A column the client did not
    // assign is skipped.
    for (const auto& [column, at] : {std::pair{"cm_Name", num}, std::pair{"cm_RevName", num + AddrBookRelKindCount}})
      if (row.Assigned(l1(column)) && conn.execute(sql, {value(row.New(l1(column))), DbValue(at)}) < 1)
        throw EAppServerError(QString::fromLatin1(SRecordChanged));
  }
};

class TAddrBookGeoLocRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    const QString column = l1("ab_GeoLocKey");
    // An unchanged location is not tested again, so an entry whose location has since become a
    // group can still be edited in its other columns.
    if (row.Kind() == TUpdateKind::ukDelete || (row.Kind() == TUpdateKind::ukModify && !row.Changed(column)))
      return;
    const QVariant key = row.New(column);
    if (VarIsNull(key))
      return;
    // A missing location is the foreign key's to refuse.
    const DbValue cdc =
        conn.scalar(QStringLiteral("select gl_CDC from _GeoLocs where gl_Key = ?"), {DbValue(key.toInt())});
    // A count above 0 marks a group.
    if (!cdc.isNull() && cdc.toInt() > 0)
      throw EDbError(QString::fromLatin1(SAddressBookGeoLocShouldBeLeaf), DbErrorKind::Raised);
  }
};

}  // namespace

void AddAddrBookGeoLocRule(TRowRules& rules) {
  rules.Add(QStringLiteral("_AddressBook"), std::make_shared<TAddrBookGeoLocRule>());
}

void AddAddrBookRelsRule(TRowRules& rules) {
  rules.Add(QString::fromLatin1(AddrBookRelsView), std::make_shared<TAddrBookRelsRule>());
  rules.Add(QString::fromLatin1(AddrBookRelNamesView), std::make_shared<TAddrBookRelNamesRule>());
}
