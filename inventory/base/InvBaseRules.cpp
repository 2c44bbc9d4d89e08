/*
 * Checks rows of four tables as an apply writes them and either refuses the row by throwing or,
 * for one table, fills in a value. Each rule class overrides BeforeRow, which first returns for
 * the kinds of change it has no interest in, then compares old and new values, and queries the
 * database only when the change could matter. The classes hold no state of their own; what they
 * need comes from the row and the connection handed in. AddRules ties each class to its table.
 */
#include "inventory/base/InvBaseRules.h"

#include "inventory/base/InvKindMaps.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"

#include <QStringList>
#include <memory>

namespace {

// Throws, so a caller needs no return after it. The text raised is one of the identifiers from the
// header, not a sentence for the user.
[[noreturn]] void refuse(const char* name) { throw EDbError(QString::fromLatin1(name), DbErrorKind::Raised); }

QString s(const char* text) { return QString::fromLatin1(text); }

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Guards modifications of a sheet kind; inserts and deletes pass untouched. The checks run from
// the cheapest to the dearest: the class needs no query, the numbering a count of sheets, the
// transaction kinds a join with the sheets' lines.
class TInvArtKindRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() != TUpdateKind::ukModify)
      return;
    if (row.Changed(s("iak_Class")))
      refuse(InvBaseRules::SKindClassReadOnly);
    const QVariant key = row.Old(s("iak_Key"));
    if (isNull(key))
      return;
    const DbValue k(key.toLongLong());
    const QString sheets = s("select count(*) from _InvArts where iart_InvArtKindKey = ?");
    // The changed flag is tested first, so the count runs only when the numbering really changes.
    if (row.Changed(s("iak_NumberByStock")) && conn.scalar(sheets, {k}).toInt() > 0)
      refuse(InvBaseRules::SKindNumberingReadOnly);
    if (!row.Changed(s("iak_TransKinds")))
      return;
    // Receipt and issue kinds hold positions: the kinds whose positions
    // were taken away may not be carried by the lines of the kind's sheets.
    const int cls = row.Old(s("iak_Class")).toInt();
    if (cls != 0 && cls != 1)
      return;
    // Only bits that go from set to clear matter; adding kinds is free. For example old 7 and new
    // 5 leave removed = 2, that is position 1, which is kind 1 for class 0 and kind 7 for class 1.
    const qint64 removed = row.Old(s("iak_TransKinds")).toLongLong() & ~row.New(s("iak_TransKinds")).toLongLong();
    QStringList kinds;
    for (int pos = 0; pos < 31; ++pos)
      if (removed & (qint64(1) << pos)) {
        const int kind = cls == 0 ? InvKindMaps::RcvKindByIndex(pos) : InvKindMaps::ExtKindByIndex(pos);
        // Positions without a kind map to -1 and are skipped, so they never reach the SQL list.
        if (kind >= 0)
          kinds << QString::number(kind);
      }
    if (kinds.isEmpty())
      return;
    // The kinds are numbers of this program, never a client's text.
    const QString used = s("select count(*) from _InvTranses inner join _InvArts on iart_ArtKey = itr_ArtKey "
                           "where iart_InvArtKindKey = ? and itr_TransKind in (%1)")
                             .arg(kinds.join(QLatin1Char(',')));
    if (conn.scalar(used, {k}).toInt() > 0)
      refuse(InvBaseRules::SKindTransKindUsed);
  }
};

// Lets one row without a warehouse stand per pattern and purpose. Rows that name a warehouse, and
// deletes, are passed over.
class TMatFinPatStockRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() == TUpdateKind::ukDelete || !isNull(row.New(s("mfpst_StockKey"))))
      return;
    // An edit that touches none of the three identifying columns can't create a duplicate, so it
    // is let through without a query.
    if (row.Kind() == TUpdateKind::ukModify && !row.Changed(s("mfpst_StockKey")) && !row.Changed(s("mfpst_Kind")) &&
        !row.Changed(s("mfpst_MatFinPatKey")))
      return;
    const QVariant own = row.Old(s("mfpst_Key"));
    // The row must not count itself. When it has no old key, -1 is bound instead of null, because
    // a comparison with null is never true in SQL and the count would then come out as 0 even with
    // a duplicate present.
    const int others =
        conn.scalar(s("select count(*) from _MatFinPatStock where mfpst_MatFinPatKey = ? and mfpst_StockKey is null "
                      "and mfpst_Kind = ? and mfpst_Key <> ?"),
                    {DbValue(row.New(s("mfpst_MatFinPatKey")).toLongLong()), DbValue(row.New(s("mfpst_Kind")).toInt()),
                     DbValue(isNull(own) ? qint64(-1) : own.toLongLong())})
            .toInt();
    if (others > 0)
      refuse(InvBaseRules::SPatStockKindRepeated);
  }
};

// Gives an inserted rule its order when it brings none; an order other than 0 is kept as sent.
class TOppRuleOrderRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() != TUpdateKind::ukInsert)
      return;
    const QVariant order = row.New(s("mfpor_Order"));
    if (!isNull(order) && order.toLongLong() != 0)
      return;
    const QVariant pattern = row.New(s("mfpor_MatFinPatKey"));
    if (isNull(pattern))
      return;  // the schema refuses it
    const DbValue p(pattern.toLongLong());
    // Two applies adding rules to one pattern take their turns on its row.
    if (conn.backend() == DbBackend::PostgreSQL)
      conn.query(s("select mfp_Key from _MatFinPats where mfp_Key = ? for update"), {p})->next();
    // Read after the lock, so that the highest order can't be taken by two applies at once. Orders
    // 1, 2 and 5 give 6; a pattern without rules gives 1 through the coalesce.
    const int next =
        conn.scalar(s("select coalesce(max(mfpor_Order), 0) + 1 from _MatFinPatOppRules where mfpor_MatFinPatKey = ?"),
                    {p})
            .toInt();
    row.SetNew(s("mfpor_Order"), next);
  }
  void AfterRow(DbConnection&, TRowRuleRow& row) override {
    if (row.Kind() == TUpdateKind::ukInsert)
      row.SetNew(s("mfpor_Order"), row.New(s("mfpor_Order")));
  }
};

// Protects a minor unit in use: a modification is checked only if it touches one of the five
// listed columns, a delete is checked in every case.
class TMatMinorUnitRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    const bool del = row.Kind() == TUpdateKind::ukDelete;
    if (row.Kind() == TUpdateKind::ukInsert)
      return;
    if (!del) {
      bool changed = false;
      for (const char* c : {"mmu_MatKey", "mmu_Unit", "mmu_PerMainUnit", "mmu_Factor", "mmu_Approx"})
        changed |= row.Changed(s(c));
      if (!changed)
        return;
    }
    // The stored row decides which lines count, whatever the delta says.
    auto stored = conn.query(s("select mmu_MatKey, mmu_Unit from _MatMinorUnits where mmu_Key = ?"),
                             {DbValue(row.Old(s("mmu_Key")).toLongLong())});
    // No stored row means there is nothing whose use could be counted, so the rule steps aside.
    if (!stored->next())
      return;
    const QVector<DbValue> unit{stored->value(0), stored->value(1)};
    const struct {
      const char* sql;
      const char* readOnly;
      const char* deleted;
    } users[] = {
        {"select count(*) from _InvTranses where itr_MatKey = ? and itr_MinorUnit = ?",
         InvBaseRules::SMinorUnitInTransReadOnly, InvBaseRules::SMinorUnitInTransDelete},
        {"select count(*) from _InvPreTranses where iptr_MatKey = ? and iptr_MinorUnit = ?",
         InvBaseRules::SMinorUnitInPreTransReadOnly, InvBaseRules::SMinorUnitInPreTransDelete},
    };
    // Inventory lines are looked at before request lines, so a unit used by both is refused with
    // the inventory message.
    for (const auto& u : users)
      if (conn.scalar(s(u.sql), unit).toInt() > 0)
        refuse(del ? u.deleted : u.readOnly);
  }
};

}  // namespace

namespace InvBaseRules {

// The names are the tables whose rows each rule sees. One shared instance serves all rows of its
// table, so a rule must not keep anything between rows.
void AddRules(TRowRules& rules) {
  rules.Add(s("_InvArtKinds"), std::make_shared<TInvArtKindRule>());
  rules.Add(s("_MatFinPatStock"), std::make_shared<TMatFinPatStockRule>());
  rules.Add(s("_MatFinPatOppRules"), std::make_shared<TOppRuleOrderRule>());
  rules.Add(s("_MatMinorUnits"), std::make_shared<TMatMinorUnitRule>());
}

}  // namespace InvBaseRules
