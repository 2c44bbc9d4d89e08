/*
 * Keeps the value columns of the payroll fields in step with their definitions and refuses changes
 * that would strand stored values or break links between fields. One rule class serves four
 * tables; each instance is bound to an entry of kFdrTables, which supplies names, column prefix
 * and refusals. Before a write, the rule checks held values and links and refuses by throwing.
 * After it, the same row, read as stored or new, tells WDataTables which columns to add, reshape
 * or drop.
 */
#include "payroll/definitions/WFieldDefRules.h"

#include "client/RequestEval.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/WDataTables.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/SysUtils.h"
#include "server/ModuleSeam.h"
#include "server/OrvaVQSrvDM.h"

#include <memory>

namespace {

using WDataTables::TWFieldOwner;
using WDataTables::TWValueField;

// One definition table: its names and the names of its refusals.
struct TFieldDefTable {
  // The rule branches on this number: 1 and 7 carry a text length, 3 a reference to another
  // table's field, 7 an event kind.
  int Kind;
  const char* Table;
  const char* Prefix;
  TWFieldOwner Owner;
  int HasDataFacility;
  // A UTF-8 text with one %d for the count of held values, unlike the Latin-1 names below, which
  // fdrRefuse throws as they stand.
  const char* HasDataText;
  const char* TypeReadOnly;
  const char* EnumGroupReadOnly;
  const char* CurrFieldMismatch;     // the named currency field is no currency field
  const char* AmntFieldMismatch;     // the named unit field is no unit field
  const char* CurrFieldRefMismatch;  // a field named as another's currency field stops being one
  const char* AmntFieldRefMismatch;
  // Null for kinds 3 and 7, since main fields refer to fields of kinds 1 and 2 only; checkAsLinked
  // stops on the null.
  const char* MainRefMismatch;  // a main field that refers to this one no longer matches it
};

// The rules made in Attach keep references to these entries, so the table must live as long as the
// program.
const TFieldDefTable kFdrTables[] = {
    {1, "_WFixDef", "fd_", TWFieldOwner::Fix, 1115, WFieldDefRules::SWFixFieldHasData,
     "_WFixFieldHasData_DataTypeReadOnly", "_WFixFieldHasData_EnumGroupReadOnly", "_WFixDefCurrUnitFieldMismatch",
     "_WFixDefAmntUnitFieldMismatch", "_WFixDefCurrUnitFieldRefMismatch", "_WFixDefAmntUnitFieldRefMismatch",
     "_WFixDefMainRefMismatch"},
    {2, "_WWRDef", "wrd_", TWFieldOwner::WR, 1116, WFieldDefRules::SWWRFieldHasData,
     "_WWRFieldHasData_DataTypeReadOnly", "_WWRFieldHasData_EnumGroupReadOnly", "_WWRDefCurrUnitFieldMismatch",
     "_WWRDefAmntUnitFieldMismatch", "_WWRDefCurrUnitFieldRefMismatch", "_WWRDefAmntUnitFieldRefMismatch",
     "_WWRDefMainRefMismatch"},
    {3, "_WMainDef", "md_", TWFieldOwner::Main, 1117, WFieldDefRules::SWMainFieldHasData,
     "_WMainFieldHasData_DataTypeReadOnly", "_WMainFieldHasData_EnumGroupReadOnly", "_WMainDefCurrUnitFieldMismatch",
     "_WMainDefAmntUnitFieldMismatch", "_WMainDefCurrUnitRefKindMismatch_R", "_WMainDefAmntUnitRefKindMismatch_R",
     nullptr},
    {7, "_WTransDef", "trd_", TWFieldOwner::Trans, 1118, WFieldDefRules::SWTransFieldHasData,
     "_WTRFieldHasData_DataTypeReadOnly", "_WTRFieldHasData_EnumGroupReadOnly", "_WTransDefCurrUnitFieldMismatch",
     "_WTransDefAmntUnitFieldMismatch", "_WTransDefCurrUnitFieldRefMismatch", "_WTransDefAmntUnitFieldRefMismatch",
     nullptr},
};

[[noreturn]] void fdrRefuse(const char* name) { throw EDbError(QString::fromLatin1(name), DbErrorKind::Raised); }

bool fdrIsNull(const QVariant& v) { return !v.isValid() || v.isNull(); }
// Null reads as 0, so an empty key and a key of 0 mean the same to the checks below.
int fdrInt(const QVariant& v) { return fdrIsNull(v) ? 0 : v.toInt(); }
int fdrInt(const DbValue& v) { return v.isNull() ? 0 : v.toInt(); }

class TFieldDefRule : public TRowRule {
 public:
  TFieldDefRule(TOrvaVQSrvDM& module, const TFieldDefTable& t) : module_(module), t_(t) {}

  // An insert has no held values to guard, so only its links are checked; a delete is judged only
  // by the values the field holds.
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    switch (row.Kind()) {
      case TUpdateKind::ukInsert: checkLinks(conn, row); break;
      case TUpdateKind::ukModify: beforeModify(conn, row); break;
      case TUpdateKind::ukDelete: beforeDelete(conn, row); break;
    }
  }

  // An insert is described by the new values and a delete by the old ones, the only side on which
  // each has a field. A change needs both, to find the existing columns and give them their new
  // form.
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    switch (row.Kind()) {
      case TUpdateKind::ukInsert: WDataTables::AddFieldColumns(conn, field(row, false)); break;
      case TUpdateKind::ukModify: {
        const TWValueField from = field(row, true), to = field(row, false);
        // A change of a unit field key alone leaves the columns untouched. The event kind needs no
        // comparison, because beforeModify has already refused a change of it.
        if (from.Num != to.Num || from.DataType != to.DataType || from.StrLen != to.StrLen || from.IsRef != to.IsRef)
          WDataTables::ChangeFieldColumns(conn, from, to);
        break;
      }
      case TUpdateKind::ukDelete: WDataTables::DropFieldColumns(conn, field(row, true)); break;
    }
  }

 private:
  QString col(const char* name) const { return QLatin1String(t_.Prefix) + QLatin1String(name); }
  QVariant value(const TRowRuleRow& row, const char* name, bool old) const {
    return old ? row.Old(col(name)) : row.New(col(name));
  }

  // The field's value columns as the row describes them, stored or new.
  TWValueField field(const TRowRuleRow& row, bool old) const {
    TWValueField f;
    f.Owner = t_.Owner;
    f.Num = fdrInt(value(row, "Num", old));
    f.DataType = fdrInt(value(row, "DataType", old));
    // The length counts for text only. A field of another type whose StrLen goes from 20 to 0
    // gives 0 both times, so AfterRow sees no change of columns.
    if (t_.Kind == 1 || t_.Kind == 7)
      f.StrLen = f.DataType == wdtText ? fdrInt(value(row, "StrLen", old)) : 0;
    // Any reference kind but 0 counts as a reference, so going from kind 1 to kind 2 does not by
    // itself reshape the columns.
    if (t_.Kind == 3)
      f.IsRef = fdrInt(value(row, "RefKind", old)) != 0;
    if (t_.Kind == 7)
      f.TransKindKey = fdrInt(value(row, "TransKindKey", old));
    return f;
  }

  // Counts by the stored description, because before the write the columns still have their old
  // number and type.
  int countValues(DbConnection& conn, const TRowRuleRow& row) const {
    return WDataTables::CountFieldValues(conn, field(row, true));
  }

  void beforeModify(DbConnection& conn, TRowRuleRow& row) {
    if (t_.Kind == 7 && row.Changed(col("TransKindKey")))
      fdrRefuse("_WTransDefTransKindKeyReadOnly");
    // When both the type and the group change on a field with values, the refusal names the type.
    const bool typeChanged = row.Changed(col("DataType")), groupChanged = row.Changed(col("EnumGroupKey"));
    if (typeChanged || groupChanged) {
      // The values were written for the old type or group.
      if (countValues(conn, row) > 0)
        fdrRefuse(typeChanged ? t_.TypeReadOnly : t_.EnumGroupReadOnly);
      checkAsLinked(conn, row);
    }
    // Checked even when the type stays, since the row may name another currency or unit field or
    // another reference.
    checkLinks(conn, row);
  }

  // With no values held, or with the facility, the delete goes on and AfterRow drops the columns.
  // Otherwise the refusal joins two texts: 12 held values give the count text with 12, an empty
  // line, then the denial.
  void beforeDelete(DbConnection& conn, TRowRuleRow& row) {
    const int held = countValues(conn, row);
    if (held > 0 && !module_.RequestEval().HasFacility(t_.HasDataFacility))
      throw EDbError(Format(QString::fromUtf8(t_.HasDataText), {held}) + QStringLiteral("\r\r") +
                         QString::fromUtf8(WFieldDefRules::SWFieldHasDataDeleteDenied),
                     DbErrorKind::Raised);
  }

  // A row of the table by key: data type, group, event kind and, for main
  // fields, the reference; false when there is none.
  struct TDefRow {
    int DataType = 0, EnumGroupKey = 0, TransKindKey = 0, RefKind = 0, RefFixKey = 0, RefWRKey = 0;
  };
  // Takes the table, prefix and kind as arguments rather than from t_, because a main field's
  // check also reads the personnel and monthly-variable tables. The extra columns follow the two
  // common ones, so index 2 is the event kind for kind 7 and the reference kind for kind 3.
  static bool readDef(DbConnection& conn, const char* table, const char* prefix, int kind, int key, TDefRow& out) {
    const QString p = QLatin1String(prefix);
    QString cols = p + QStringLiteral("DataType, ") + p + QStringLiteral("EnumGroupKey");
    if (kind == 7)
      cols += QStringLiteral(", trd_TransKindKey");
    if (kind == 3)
      cols += QStringLiteral(", md_RefKind, md_RefFixFieldKey, md_RefWRFieldKey");
    auto r = conn.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3Key = ?").arg(cols, QLatin1String(table), p),
                        {DbValue(key)});
    if (!r->next())
      return false;
    out.DataType = fdrInt(r->value(0));
    out.EnumGroupKey = fdrInt(r->value(1));
    if (kind == 7)
      out.TransKindKey = fdrInt(r->value(2));
    if (kind == 3) {
      out.RefKind = fdrInt(r->value(2));
      out.RefFixKey = fdrInt(r->value(3));
      out.RefWRKey = fdrInt(r->value(4));
    }
    return true;
  }

  // The currency and unit fields the row names, and a main field's
  // reference.
  void checkLinks(DbConnection& conn, TRowRuleRow& row) {
    const int type = fdrInt(row.New(col("DataType")));
    const struct {
      const char* column;
      int wantedType;
      const char* refusal;
    } links[] = {{"CurrUnitFieldKey", wdtCurrUnit, t_.CurrFieldMismatch},
                 {"AmntUnitFieldKey", wdtAmntUnit, t_.AmntFieldMismatch}};
    // The named field is looked up as stored in the same table, so a new currency or unit field
    // must be written before the field that names it.
    for (const auto& l : links) {
      const int key = fdrInt(row.New(col(l.column)));
      // No key means no unit field is named, which this check allows.
      if (key == 0)
        continue;
      TDefRow unit;
      if (!readDef(conn, t_.Table, t_.Prefix, t_.Kind, key, unit) || unit.DataType != l.wantedType ||
          (t_.Kind == 7 && unit.TransKindKey != fdrInt(row.New(col("TransKindKey")))))
        fdrRefuse(l.refusal);
    }
    // Comes after the loop because checkMainRef passes over a unit field it cannot find, counting
    // on the loop to have refused a named one.
    if (t_.Kind == 3)
      checkMainRef(conn, row, type);
  }

  // A main field referring to a personnel (1) or monthly-variable (2)
  // field has its type and group; an amount or quantity names as its
  // currency or unit field the main field that refers to the referenced
  // field's own.
  void checkMainRef(DbConnection& conn, TRowRuleRow& row, int type) {
    // With any other reference kind the main field stands on its own and nothing ties its type or
    // group.
    const int refKind = fdrInt(row.New(QStringLiteral("md_RefKind")));
    if (refKind != 1 && refKind != 2)
      return;
    const bool fix = refKind == 1;
    const char* table = fix ? "_WFixDef" : "_WWRDef";
    const char* prefix = fix ? "fd_" : "wrd_";
    const char* mismatch = fix ? "_WMainDefFixRefMismatch" : "_WMainDefWRRefMismatch";
    const int refKey = fdrInt(row.New(QLatin1String(fix ? "md_RefFixFieldKey" : "md_RefWRFieldKey")));
    TDefRow ref;
    // A referenced field that is not found is refused with the same name as one of another type or
    // group.
    if (!readDef(conn, table, prefix, fix ? 1 : 2, refKey, ref) || ref.DataType != type ||
        ref.EnumGroupKey != fdrInt(row.New(QStringLiteral("md_EnumGroupKey"))))
      fdrRefuse(mismatch);
    const struct {
      int dataType;
      const char* column;
      const char* kindMismatch;
      const char* fieldMismatch;
    } units[] = {
        {wdtCurrAmount, "CurrUnitFieldKey", "_WMainDefCurrUnitRefKindMismatch", "_WMainDefCurrUnitFieldRefMismatch"},
        {wdtQuantity, "AmntUnitFieldKey", "_WMainDefAmntUnitRefKindMismatch", "_WMainDefAmntUnitFieldRefMismatch"}};
    // Example: a main amount refers to personnel field 10, whose currency field is personnel field
    // 4. The currency field the amount names must then be a main field with reference kind 1 and
    // md_RefFixFieldKey 4. Another kind gives the first refusal, another key the second.
    for (const auto& u : units) {
      if (type != u.dataType)
        continue;
      const QString p = QLatin1String(prefix);
      const int refUnit = fdrInt(conn.scalar(
          QStringLiteral("SELECT %1%2 FROM %3 WHERE %1Key = ?").arg(p, QLatin1String(u.column), QLatin1String(table)),
          {DbValue(refKey)}));
      TDefRow unit;
      if (!readDef(conn, "_WMainDef", "md_", 3, fdrInt(row.New(QStringLiteral("md_") + QLatin1String(u.column))), unit))
        continue;  // the unit field's own check refuses it
      if (unit.RefKind != refKind)
        fdrRefuse(u.kindMismatch);
      if ((fix ? unit.RefFixKey : unit.RefWRKey) != refUnit)
        fdrRefuse(u.fieldMismatch);
    }
  }

  // A new type or group of a field others name: as a currency or unit field
  // it stays one, as a referenced field its main fields follow it.
  void checkAsLinked(DbConnection& conn, TRowRuleRow& row) {
    // Other rows name this field by its stored key, so the old one is looked up.
    const int key = fdrInt(row.Old(col("Key")));
    const int type = fdrInt(row.New(col("DataType")));
    const QString p = QLatin1String(t_.Prefix), table = QLatin1String(t_.Table);
    const struct {
      const char* column;
      int keptType;
      const char* refusal;
    } named[] = {{"CurrUnitFieldKey", wdtCurrUnit, t_.CurrFieldRefMismatch},
                 {"AmntUnitFieldKey", wdtAmntUnit, t_.AmntFieldRefMismatch}};
    // Example: a currency unit field turned into text is refused while a row of the same table
    // still names it in CurrUnitFieldKey.
    for (const auto& n : named)
      if (type != n.keptType &&
          conn.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2%3 = ?").arg(table, p, QLatin1String(n.column)),
                      {DbValue(key)})
                  .toInt() > 0)
        fdrRefuse(n.refusal);
    if (!t_.MainRefMismatch)
      return;
    // Only kinds 1 and 2 get here, so the choice between two columns covers them.
    const QString refColumn = QLatin1String(t_.Kind == 1 ? "md_RefFixFieldKey" : "md_RefWRFieldKey");
    const int group = fdrInt(row.New(col("EnumGroupKey")));
    auto r =
        conn.query(QStringLiteral("SELECT md_DataType, md_EnumGroupKey FROM _WMainDef WHERE %1 = ?").arg(refColumn),
                   {DbValue(key)});
    // One main field that differs is enough to refuse. As checkMainRef holds the main field to the
    // same match from its side, the type or group of a referenced field can change only after its
    // main fields have stopped referring to it.
    while (r->next())
      if (fdrInt(r->value(0)) != type || fdrInt(r->value(1)) != group)
        fdrRefuse(t_.MainRefMismatch);
  }

  TOrvaVQSrvDM& module_;
  const TFieldDefTable& t_;
};

}  // namespace

namespace WFieldDefRules {

// Searches the table that beforeDelete takes its facility from, so both give the same answer: kind
// 3 gives 1117, kind 5 gives 0.
int HasDataDeleteFacility(int kind) {
  for (const TFieldDefTable& t : kFdrTables)
    if (t.Kind == kind)
      return t.HasDataFacility;
  return 0;
}

// Each rule keeps a reference to the module for its facility checks, so the module must outlive
// the registered rules.
void Attach(TModuleSeam& seam) {
  for (const TFieldDefTable& t : kFdrTables)
    seam.RowRules().Add(QString::fromLatin1(t.Table), std::make_shared<TFieldDefRule>(seam.Module(), t));
}

}  // namespace WFieldDefRules
