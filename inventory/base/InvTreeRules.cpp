/*
 * Supplies the row rules that judge writes to the goods tree, the centre tree and the replacement
 * view. AddRules registers one code tree rule per tree, built from the names that namesOf derives
 * from the tree's spec, and adds the picture limit to the goods table as a second rule. The
 * picture rule only checks a row and leaves the writing to the caller, while the replacement rule
 * stores the row itself and reports it as applied.
 */
#include "inventory/base/InvTreeRules.h"

#include "platform/data/AppServer.h"
#include "platform/data/Resolver.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Variant.h"
#include "server/CodeTree.h"

#include <cstdlib>
#include <memory>

namespace {

const InvTrees::TSpec kMats{"_Mats", "mat", "Mat", "Mat", "orvsys_MatRootDigitCount"};
// The two nouns differ here: the digit error becomes _TooManyICNumDigits, the parent error
// _RecursiveParentInvCenter.
const InvTrees::TSpec kCenters{"_InvCenters", "ic", "IC", "InvCenter", "orvsys_ICRootDigitCount"};

[[noreturn]] void raise(const QString& name) { throw EDbError(name, DbErrorKind::Raised); }

// The names of the tree's table, columns and errors.
TCodeTreeNames namesOf(const InvTrees::TSpec& spec) {
  auto col = [&](const char* stem) {
    return QString::fromLatin1(spec.Prefix) + QLatin1Char('_') + QString::fromLatin1(stem);
  };
  const QString table = QString::fromLatin1(spec.Table), noun = QString::fromLatin1(spec.DigitsNoun);
  // The names fill TCodeTreeNames by position, so their order must follow its fields. Only %1 is
  // replaced here; [%d] and {%s} stay in the error names. For _Mats the last two become
  // IX__Mats_ParentKeyNum and FK__Mats__Mats.
  return {table,
          col("Key"),
          col("ParentKey"),
          col("Num"),
          col("Code"),
          col("Level"),
          col("CDC"),
          col("DCC"),
          QString::fromLatin1(spec.RootDigitsColumn),
          QStringLiteral("_TooMany%1NumDigits [%d] under {%s}").arg(noun),
          QStringLiteral("_TooMany%1Levels [%d] under {%s}").arg(noun),
          QStringLiteral("_RecursiveParent%1").arg(QString::fromLatin1(spec.ParentNoun)),
          QStringLiteral("IX_%1_ParentKeyNum").arg(table),
          QStringLiteral("FK_%1_%1").arg(table)};
}

QString col(const char* name) { return QString::fromLatin1(name); }

// A stored row 12 with goods 5 and 8 appears in the view as 12 (5, 8) and as -12 (8, 5); edits of
// either side end in row 12.
class TMatReplRule : public TRowRule {
 public:
  bool WritesInstead() const override { return true; }

  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool& Applied) override {
    // Tells the caller that the row is already written, so that it runs no statement of its own
    // against the view.
    Applied = true;
    // Both sides lead to the same stored key. A null old key gives 0, which leaves the reverse
    // check below with no row to exclude.
    const int stored = std::abs(row.Old(col("nmtrp_Key")).toInt());
    if (row.Kind() == TUpdateKind::ukDelete) {
      // Deleting either side removes the one stored row and with it both view rows. No row deleted
      // means that it was gone already, which is reported as a changed record.
      if (conn.execute(QStringLiteral("delete from _MatRepl where mtrp_Key = ?"), {DbValue(stored)}) < 1)
        throw EAppServerError(QString::fromLatin1(SRecordChanged));
      return;
    }
    QVariant first = row.New(col("nmtrp_MatKey1")), second = row.New(col("nmtrp_MatKey2"));
    const bool mirrored = row.New(col("nmtrp_IsRev")).toInt() != 0;
    // A mirrored row (8, 5) is turned back to (5, 8), the order in which the pair is stored.
    if (mirrored)
      std::swap(first, second);
    const DbValue a = DbValue::fromVariant(first), b = DbValue::fromVariant(second);
    // The pair read from the other side is the same pair.
    if (!a.isNull() && !b.isNull() &&
        conn.scalar(QStringLiteral("select count(*) from _MatRepl where mtrp_MatKey1 = ? and mtrp_MatKey2 = ? and "
                                   "mtrp_Key <> ?"),
                    {b, a, DbValue(stored)})
                .toInt() > 0)
      raise(QString::fromLatin1(InvTrees::SMatReplRevDuplicated));
    int key;
    if (row.Kind() == TUpdateKind::ukInsert) {
      DbCommand cmd(
          conn, QStringLiteral("insert into _MatRepl (mtrp_MatKey1, mtrp_MatKey2) values (?, ?) returning mtrp_Key"));
      cmd.bindAll({a, b});
      key = int(cmd.executeReturningKey());
    } else {
      if (conn.execute(QStringLiteral("update _MatRepl set mtrp_MatKey1 = ?, mtrp_MatKey2 = ? where mtrp_Key = ?"),
                       {a, b, DbValue(stored)}) < 1)
        throw EAppServerError(QString::fromLatin1(SRecordChanged));
      key = stored;
    }
    // The sign follows the side that was written: row 12 edited from its mirrored side stays -12.
    // The key is set anew only for an insert or when it differs from the old one, as when
    // nmtrp_IsRev changes.
    const int shown = mirrored ? -key : key;
    if (row.Kind() == TUpdateKind::ukInsert || row.Old(col("nmtrp_Key")).toInt() != shown)
      row.SetNew(col("nmtrp_Key"), shown);
  }
};

// The picture's size, whatever definition writes it.
class TMatImageRule : public TRowRule {
 public:
  // A change that does not assign the picture is not measured.
  void BeforeRow(DbConnection&, TRowRuleRow& row, bool&) override {
    if (row.Kind() == TUpdateKind::ukDelete || !row.Assigned(col("mat_Image")))
      return;
    const QVariant image = row.New(col("mat_Image"));
    const qint64 size = image.isNull() ? 0 : image.toByteArray().size();
    const qint64 limit = qint64(InvTrees::MaxMatImageKB) * 1024;
    // The limit is 50 * 1024 = 51200 bytes: 51200 passes and 51201 is refused. A null picture
    // counts as 0 bytes.
    if (size > limit)
      throw EDbError(QString::fromUtf8(InvTrees::SMatImageTooLarge)
                         .arg(InvTrees::MaxMatImageKB)
                         .arg(limit)
                         .arg(size / 1024)
                         .arg(size),
                     DbErrorKind::Raised);
  }
};

}  // namespace

namespace InvTrees {

const TSpec& Mats() { return kMats; }
const TSpec& Centers() { return kCenters; }

void AddRules(TRowRules& rules) {
  rules.Add(QString::fromLatin1(kMats.Table), std::make_shared<TCodeTreeRule>(namesOf(kMats)));
  rules.Add(QString::fromLatin1(kCenters.Table), std::make_shared<TCodeTreeRule>(namesOf(kCenters)));
  rules.Add(QString::fromLatin1(kMats.Table), std::make_shared<TMatImageRule>());
  rules.Add(QStringLiteral("nv_MatRepl"), std::make_shared<TMatReplRule>());
}

}  // namespace InvTrees
