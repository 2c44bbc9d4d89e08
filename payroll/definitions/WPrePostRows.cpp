#include "payroll/definitions/WPrePostRows.h"

#include "client/RequestEval.h"
#include "client/VQParams.h"
#include "core/DynamicDSP.h"
#include "payroll/definitions/WRequestArgs.h"
#include "payroll/definitions/WSrvEnv.h"
#include "payroll/language/WCPU.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WFieldMngr.h"
#include "payroll/language/WFieldValues.h"
#include "payroll/language/WRecMngr.h"
#include "payroll/language/WSymbols.h"
#include "payroll/runtime/WValueText.h"
#include "platform/data/AppServer.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDialect.h"
#include "platform/rtl/DateTime.h"
#include "server/ModuleSeam.h"
#include "server/OrvaVQSrvDM.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace WPrePostRows {

namespace {

constexpr int wppFirstFixColumn = 9;
constexpr int wppMaxText = 255;
constexpr int wppMaxDepts = 10000;

QString wppText(const char* s) { return QString::fromUtf8(s); }

qint64 wppNumAttr(const TDOMNode& root, const char* name) {
  const QString v = root.getAttribute(QString::fromLatin1(name));
  if (v.isEmpty())
    return 0;
  bool ok = false;
  const qint64 n = v.toLongLong(&ok);
  if (!ok || n < 0)
    throw Exception(QStringLiteral("Sys Error - Invalid %1").arg(QLatin1String(name)));
  return n;
}

QString wppTextAttr(const TDOMNode& root, const char* name) {
  const QString v = root.getAttribute(QString::fromLatin1(name));
  if (v.size() > wppMaxText || v.contains(QChar(0)))
    throw Exception(QStringLiteral("Sys Error - Invalid %1").arg(QLatin1String(name)));
  return v;
}

// An integer's decimal digits appended as they are, without a text of its own.
void wppAppendInt(QString& out, long long n) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out += QLatin1StringView(digits, end - digits);
}

QString wppKeyList(const QVector<qint64>& keys) {
  QString out;
  out.reserve(keys.size() * 8);
  for (int i = 0; i < keys.size(); ++i) {
    if (i > 0)
      out += QLatin1Char(',');
    wppAppendInt(out, keys[i]);
  }
  return out;
}

// The persons the filter selects that the caller may read, in number order.
QVector<qint64> pickPersons(DbConnection& confined, const TWPrePostFilter& f) {
  QString sql = QStringLiteral("select fi_Key from _WFixInf");
  QStringList where;
  QVector<DbValue> params;
  const bool units = !f.OUCodeFrom.isEmpty() || !f.OUCodeTo.isEmpty() || !f.OUCodePattern.isEmpty();
  if (units)
    sql += QStringLiteral(" left outer join _WOrgUnits on ou_Key = fi_OrgUnitKey");
  if (f.FromNum > 0) {
    where << QStringLiteral("fi_Num >= ?");
    params << DbValue(static_cast<long long>(f.FromNum));
  }
  if (f.ToNum > 0) {
    where << QStringLiteral("fi_Num <= ?");
    params << DbValue(static_cast<long long>(f.ToNum));
  }
  if (!f.NameSearch.isEmpty()) {
    QString text = f.NameSearch;
    where << QStringLiteral("fi_Surname_Name like ?");
    params << DbValue(f.SearchFromStart
                          ? text + QLatin1Char('%')
                          : QLatin1Char('%') + text.replace(QLatin1Char(' '), QLatin1Char('%')) + QLatin1Char('%'));
  }
  if (!f.DeptNums.isEmpty())
    where << QStringLiteral("fi_Dept in (%1)").arg(wppKeyList(f.DeptNums));
  if (!f.OUCodeFrom.isEmpty()) {
    where << QStringLiteral("ou_Code >= ?");
    params << DbValue(f.OUCodeFrom);
  }
  if (!f.OUCodeTo.isEmpty()) {
    where << QStringLiteral("ou_Code <= ?");
    params << DbValue(f.OUCodeTo);
  }
  if (!f.OUCodePattern.isEmpty()) {
    where << QStringLiteral("ou_Code like ? escape '!'");
    params << DbValue(TOrvaVQParams::CodeLikePattern(f.OUCodePattern));
  }
  if (!where.isEmpty())
    sql += QStringLiteral(" where (") + where.join(QStringLiteral(") and (")) + QLatin1Char(')');
  sql += QStringLiteral(" order by fi_Num");
  QVector<qint64> keys;
  auto cur = confined.query(sql, params);
  while (cur->next())
    keys << cur->value(0).toInt64();
  return keys;
}

// The keys as one bound parameter (a JSON array) and the subquery that
// reads them: one statement text whatever their number, which the backend
// reads faster than as many literals.
QString wppKeysJson(const QVector<qint64>& keys) { return QLatin1Char('[') + wppKeyList(keys) + QLatin1Char(']'); }

QString wppKeysSubquery(const DbDialect& d) {
  return d.isPostgreSQL() ? QStringLiteral("(select cast(json_array_elements_text(cast(? as json)) as bigint))")
                          : QStringLiteral("(select cast(value as integer) from json_each(?))");
}

struct TWPostPrg {
  QByteArray Code;
  QString Title;
};

TWPostPrg loadPostProgram(DbConnection& server, TWSrvFieldMngrs& fields, int month) {
  const DbDialect& d = server.dialect();
  auto cur = server.query(
      d.selectTop(QStringLiteral("select sp_Month, sp_PostZex, sp_PostSymbols from _WSysPrgs where (sp_Month <= ?) "
                                 "and (length(sp_PostSrc) > 0) order by sp_Month desc"),
                  1),
      {DbValue(month)});
  if (!cur->next())
    throw Exception(QString::fromUtf8(SWPrePostNoPrg).replace(QLatin1String("%s"), QString::number(month)));
  TWPostPrg p;
  const int prgMonth = cur->value(0).toInt();
  p.Code = cur->value(1).isNull() ? QByteArray() : cur->value(1).toBytes();
  const QString symbols = cur->value(2).isNull() ? QString() : cur->value(2).toString();
  cur.reset();
  p.Title = wppText(SWPrePostPrgTitle).arg(prgMonth);
  if (p.Code.isEmpty() || !TWCPU::Verify(p.Code) ||
      !TWSymbols::ValidateSymbols(symbols, false, &fields.Trans, &fields.Main, &fields.WR, &fields.Fix))
    throw Exception(QString::fromUtf8(SWPrePostPrgNotCompiled).replace(QLatin1String("%s"), QString::number(prgMonth)));
  return p;
}

QString columnsOf(const TWFieldMngr& mngr, int recKind, int& count) {
  QString text;
  count = 0;
  mngr.BuildColumnList(text, recKind, count);
  return text.isEmpty() ? text : QStringLiteral(", ") + text;
}

// A column of the computed rows, as _WMainInf (or the personnel table)
// declares it.
struct TWTmpColumn {
  QString Name;
  DbType Type = DbType::Null;
};

QString castType(const DbDialect& d, DbType t) {
  switch (t) {
    case DbType::Boolean: return d.booleanType();
    case DbType::Integer: return QStringLiteral("INTEGER");
    case DbType::LargeInt:
    case DbType::Currency: return QStringLiteral("BIGINT");
    case DbType::Float: return d.floatType();
    // SQLite keeps dates as text; a cast to its date type would make them numbers.
    case DbType::DateTime: return d.isSQLite() ? d.textType() : d.dateTimeType();
    case DbType::Blob: return d.blobType();
    default: return d.textType();
  }
}

// A value as JSON: numbers as they are stored, texts and dates as strings.
void appendJson(QString& out, const DbValue& v) {
  switch (v.type()) {
    case DbType::Null: out += QLatin1String("null"); return;
    case DbType::Boolean:
    case DbType::Integer:
    case DbType::LargeInt: wppAppendInt(out, v.toInt64()); return;
    // Money as its stored count of ten-thousandths.
    case DbType::Currency: wppAppendInt(out, v.toCurrency().raw()); return;
    case DbType::Float: out += QString::number(v.toDouble(), 'g', 17); return;
    default: break;
  }
  const QString text = v.type() == DbType::DateTime ? DateTimeToISO(v.toDateTime()) : v.toString();
  out += QLatin1Char('"');
  for (QChar c : text) {
    if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
      out += QLatin1Char('\\');
      out += c;
    } else if (c.unicode() < 0x20) {
      out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
    } else {
      out += c;
    }
  }
  out += QLatin1Char('"');
}

QVector<TWTmpColumn> columnsOfTable(DbConnection& server, const QString& table, const QStringList& only = {}) {
  QVector<TWTmpColumn> out;
  auto cur = server.query(QStringLiteral("select * from %1 where 1 = 0").arg(table));
  for (int i = 0; i < cur->fieldCount(); ++i) {
    const QString name = cur->fieldName(i);
    if (!only.isEmpty() && !only.contains(name, Qt::CaseInsensitive))
      continue;
    out.push_back({name, cur->fieldType(i)});
  }
  return out;
}

// Whether a value may stand as one literal for every row: the types whose
// literal reads the same on both backends as the row's own form.
bool wppFoldable(const DbValue& v) {
  switch (v.type()) {
    case DbType::Boolean:
    case DbType::Integer:
    case DbType::LargeInt:
    case DbType::Currency:
    case DbType::DateTime:
    case DbType::Text:
    case DbType::AnsiText: return true;
    default: return false;
  }
}

bool wppSameValue(const DbValue& a, const DbValue& b) {
  if (a.type() != b.type())
    return false;
  switch (a.type()) {
    case DbType::Boolean:
    case DbType::Integer:
    case DbType::LargeInt: return a.toInt64() == b.toInt64();
    case DbType::Currency: return a.toCurrency().raw() == b.toCurrency().raw();
    case DbType::DateTime: return DateTimeToISO(a.toDateTime()) == DateTimeToISO(b.toDateTime());
    case DbType::Text:
    case DbType::AnsiText: return a.toString() == b.toString();
    default: return false;
  }
}

// The rows as one parenthesized select, each column cast to its declared
// type, reading them from one JSON text (an array of arrays) bound to the
// parameter RowsParam: the backend parses the statement once whatever the
// rows, where literals of VALUES cost it more to read than the run to make.
// Money and integers travel as JSON integers (exact in both backends' JSON
// readers), dates as their stored text, nulls as null.
TWPrePostRowSource rowSource(const DbDialect& d, const QVector<TWTmpColumn>& columns,
                             const QVector<QVector<DbValue>>& rows) {
  // A column no row gives a value (the log, the voucher) is a typed null of
  // the select alone, and one whose every row holds the same value (the
  // month, mostly the clearing flag) a typed literal of it: the rows carry
  // only the others, which spares the backend most of its reading of them.
  QVector<int> carried;
  QVector<QString> fixed(columns.size(), QStringLiteral("NULL"));
  for (int i = 0; i < columns.size(); ++i) {
    const DbValue& first = rows.isEmpty() ? DbValue() : rows.front()[i];
    bool same = rows.size() > 1 && wppFoldable(first);
    bool any = !first.isNull();
    for (const QVector<DbValue>& row : rows) {
      any = any || !row[i].isNull();
      if (same && !wppSameValue(first, row[i]))
        same = false;
      if (any && !same)
        break;
    }
    if (same)
      fixed[i] = d.valueLiteral(first);
    else if (any)
      carried << i;
  }
  // The rows still need a column to be counted by.
  if (carried.isEmpty() && !rows.isEmpty())
    for (int i = 0; i < columns.size(); ++i)
      if (fixed[i] != QLatin1String("NULL")) {
        carried << i;
        break;
      }
  const QString param = QLatin1Char(':') + QLatin1String(RowsParam);
  // SQLite's table of bound rows reads the text once and gives each value
  // as a column; without it (PostgreSQL, or more columns than it has) each
  // row is an element of the JSON array.
  const QString table = d.boundRowsTable(param, int(carried.size()));
  QStringList select;
  for (int i = 0, k = 0; i < columns.size(); ++i) {
    const bool has = k < carried.size() && carried[k] == i;
    const QString value = !has               ? fixed[i]
                          : table.isEmpty() ? QStringLiteral("(value->>%1)").arg(k)
                                            : QStringLiteral("c%1").arg(k);
    if (has)
      ++k;
    select << QStringLiteral("CAST(%1 AS %2) AS %3").arg(value, castType(d, columns[i].Type), columns[i].Name);
  }
  TWPrePostRowSource out;
  if (rows.isEmpty()) {
    out.Select = QStringLiteral("(SELECT %1 WHERE 1 = 0)").arg(select.join(QStringLiteral(", ")));
    return out;
  }
  QString& json = out.Rows;
  json.reserve(rows.size() * (carried.size() * 8 + 3));
  json += QLatin1Char('[');
  for (int r = 0; r < rows.size(); ++r) {
    if (r > 0)
      json += QLatin1Char(',');
    json += QLatin1Char('[');
    for (int k = 0; k < carried.size(); ++k) {
      if (k > 0)
        json += QLatin1Char(',');
      appendJson(json, rows[r][carried[k]]);
    }
    json += QLatin1Char(']');
  }
  json += QLatin1Char(']');
  // PostgreSQL reads the text once into its binary form, where each row's
  // value k is found by position; as json it would parse the row's text
  // again for every column. Numbers keep their digits, so every value
  // reads back as it was written.
  const QString source = !table.isEmpty() ? table
                         : d.isSQLite()     ? QStringLiteral("json_each(%1)").arg(param)
                                            : QStringLiteral("jsonb_array_elements(CAST(%1 AS jsonb))").arg(param);
  // JSON rows are read into the statement's own table once (an open limit
  // keeps the select from being merged into the statement around it):
  // merged, every place the statement names a column would take its value
  // from the row's JSON again, in the joins and the sort as in the output.
  // The table of bound rows gives its values as they are, merged or not.
  const QString once = !table.isEmpty() ? QString()
                       : d.isSQLite()   ? QStringLiteral(" LIMIT -1")
                                        : QStringLiteral(" OFFSET 0");
  out.Select =
      QStringLiteral("(SELECT %1 FROM %2 AS wpp_rows%3)").arg(select.join(QStringLiteral(", ")), source, once);
  return out;
}

DbValue valueOf(const QVariant& v) { return v.isNull() ? DbValue() : DbValue::fromVariant(v); }

// The value of a field as the post stores it: money and integers exactly
// (an integer beyond 32 bits refused, as a post of it is), doubles as they
// are, date-times to the millisecond.
DbValue wppStoredValue(const TWFieldDef& def, const TField& f) {
  const int t = def.DataType;
  if (t >= wdtAmount && t <= wdtFreeAmount)
    return DbValue(WFieldValues::asCurr(f));
  if (t >= wdtInteger && t <= wdtAmntUnit) {
    const int64_t i = WFieldValues::asInt(f);
    if (i < INT32_MIN || i > INT32_MAX)
      throw Exception(QStringLiteral("Sys Error - Invalid payroll value stream: the value of %1").arg(f.FieldName));
    return DbValue(qlonglong(i));
  }
  const double d = WFieldValues::asFloat(f);
  if (!std::isfinite(d))
    throw Exception(QStringLiteral("Sys Error - A payroll value is not a finite number"));
  if (t == wdtDate || t == wdtTime || t == wdtDateTime) {
    TDateTime dt = 0;
    if (!WValueText::ToDateTime(WValueText::FromDateTime(d), dt))
      throw Exception(QStringLiteral("Sys Error - Invalid payroll value stream: the value of %1").arg(f.FieldName));
    return DbValue::fromDateTime(dt);
  }
  return DbValue(d);
}

// Calls put(field, value) for the values of a manager's fields that stand
// in consecutive columns of the dataset from first on (text fields have no
// column): with all, every non-null value that is not zero (what the post
// stores of a main record); else the values that differ from the record's
// old ones, compared as numbers with null as 0, a value that became null
// as null (what it stores of a personnel record).
template <typename Put>
void wppRunValues(const TWFieldMngr& mngr, TDataSet& ds, int first, bool all, Put&& put) {
  int column = first;
  for (int i = 0; i < mngr.Count(); ++i) {
    const TWFieldDef* def = mngr.Items(i);
    if (def->DataType == wdtText)
      continue;
    const TField& f = *ds.Fields()[column++];
    const int t = def->DataType;
    const bool curNull = f.IsNull();
    if (all) {
      if (curNull)
        continue;
      // An amount is read once: its value is what is stored.
      if (t >= wdtAmount && t <= wdtFreeAmount) {
        const Currency amount = WFieldValues::asCurr(f);
        if (amount != Currency())
          put(f, DbValue(amount));
        continue;
      }
      const bool zero = t >= wdtInteger && t <= wdtAmntUnit ? WFieldValues::asInt(f) == 0 : WFieldValues::asFloat(f) == 0;
      if (!zero)
        put(f, wppStoredValue(*def, f));
      continue;
    }
    const QVariant old = f.OldValue();
    const bool oldNull =
        old.isNull() || !old.isValid() || (old.typeId() == QMetaType::QString && old.toString().isEmpty());
    if (oldNull && curNull)
      continue;
    const double oldNumber = oldNull                                             ? 0
                             : old.metaType() == QMetaType::fromType<Currency>() ? old.value<Currency>().toDouble()
                                                                                 : old.toDouble();
    if (oldNumber == (curNull ? 0 : WFieldValues::asFloat(f)))
      continue;
    put(f, curNull ? DbValue() : wppStoredValue(*def, f));
  }
}

}  // namespace

TWPrePostFilter TWPrePostFilter::Read(const TDOMNode& root) {
  TWPrePostFilter f;
  bool ok = false;
  f.Month = root.getAttribute(QStringLiteral("Month")).toInt(&ok);
  if (!ok || f.Month == 0)
    throw Exception(QStringLiteral("Sys Error - Invalid Month"));
  f.FromNum = wppNumAttr(root, "FromNum");
  f.ToNum = wppNumAttr(root, "ToNum");
  f.NameSearch = wppTextAttr(root, "NameSearch");
  f.SearchFromStart = wreq::boolAttr(root, "SearchFromStart");
  const QString depts = root.getAttribute(QStringLiteral("DeptNums"));
  if (!depts.isEmpty()) {
    for (const QString& part : depts.split(QLatin1Char(','))) {
      // "-1" is the list of a caller without departments: it matches none.
      const qint64 n = part.trimmed().toLongLong(&ok);
      if (!ok || f.DeptNums.size() >= wppMaxDepts)
        throw Exception(QStringLiteral("Sys Error - Invalid DeptNums"));
      f.DeptNums << n;
    }
  }
  f.OUCodeFrom = wppTextAttr(root, "OUCodeFrom");
  f.OUCodeTo = wppTextAttr(root, "OUCodeTo");
  f.OUCodePattern = wppTextAttr(root, "OUCodePattern");
  return f;
}

TWPrePostRowSource ComputeRowSource(DbConnection& confined, DbConnection& server, TRequestEval& eval,
                                    const TWPrePostFilter& filter, int deadlineMs, int* personCount) {
  QElapsedTimer clock;
  clock.start();
  const QVector<qint64> picked = pickPersons(confined, filter);

  TWSrvFieldMngrs fields(server);
  fields.Load();
  // The main record's columns, then the personnel value columns whose
  // values the report reads from the run (the fields of kind 2).
  QVector<TWTmpColumn> columns = columnsOfTable(server, QStringLiteral("_WMainInf"));
  QStringList fixColumns;
  QVector<const TWFieldDef*> fixDefs;
  TWSrvCPUEnv env(server, fields, &eval.UserInf());
  for (int i = 0; i < fields.Fix.Count(); ++i)
    if (const auto* def = dynamic_cast<const TWFixFieldDef*>(fields.Fix.Items(i)); def && def->Kind == 2) {
      fixColumns << QStringLiteral("fi_FI%1").arg(def->Num);
      fixDefs << def;
    }
  if (!fixColumns.isEmpty())
    columns += columnsOfTable(server, QStringLiteral("_WFixInf"), fixColumns);
  QHash<QString, int> index;
  for (int i = 0; i < columns.size(); ++i)
    index.insert(columns[i].Name.toLower(), i);
  auto slotOf = [&](const QString& column) { return index.value(column.toLower(), -1); };

  QVector<QVector<DbValue>> rows;
  if (personCount)
    *personCount = 0;
  if (!picked.isEmpty()) {
    int fix = 0, wr = 0, main = 0;
    const QString lists =
        columnsOf(fields.Fix, wrkFix, fix) + columnsOf(fields.WR, wrkWR, wr) + columnsOf(fields.Main, wrkMain, main);
    const int firstMain = wppFirstFixColumn + fix + wr;
    // The picked persons without a main record of the month, judged on
    // the server's connection over every record (one of a department the
    // caller cannot read counts too).
    TWSrvQuery ds(server);
    ds.Native = true;
    ds.SQL = QStringLiteral(
                 "fi_Key, fi_Num, fi_CardNum, fi_Surname_Name, fi_Dept, fi_OrgUnitKey, mi_Key, mi_IsClear, mi_Dept%1 "
                 "from _WFixInf left outer join _WMainInf on (mi_FixKey = fi_Key) and (mi_Month = ?) "
                 "where (fi_Key in %2) and (mi_Key is null) order by fi_Num")
                 .arg(lists, wppKeysSubquery(server.dialect()));
    ds.Params = {filter.Month, wppKeysJson(picked)};
    ds.Open();
    // Every picked person posted: no program is needed.
    if (!ds.Eof()) {
      const TWPostPrg prg = loadPostProgram(server, fields, filter.Month);
      TWFixRecMngr fixRec(&ds, &fields.Fix, &env);
      TWWRRecMngr wrRec(&ds, &fields.WR, &env);
      TWMainRecMngr maRec(wrkMain, &ds, &fields.Main, &env);
      TWCPU cpu(prg.Code, prg.Title, filter.Month, &fixRec, &wrRec, nullptr, nullptr, nullptr, &maRec, nullptr, &env,
                0);
      // Where each value goes in a row, found once for the whole run.
      const int keySlot = slotOf(QStringLiteral("mi_Key")), fixKeySlot = slotOf(QStringLiteral("mi_FixKey")),
                monthSlot = slotOf(QStringLiteral("mi_Month")), deptSlot = slotOf(QStringLiteral("mi_Dept")),
                unitSlot = slotOf(QStringLiteral("mi_OrgUnitKey")), clearSlot = slotOf(QStringLiteral("mi_IsClear"));
      const TField* keyField = ds.FieldByName(QStringLiteral("fi_Key"));
      const TField* deptField = ds.FieldByName(QStringLiteral("fi_Dept"));
      const TField* unitField = ds.FieldByName(QStringLiteral("fi_OrgUnitKey"));
      const TField* isClear = ds.FieldByName(QStringLiteral("mi_IsClear"));
      struct TWFixValueSlot {
        const TField* Field;
        const TWFieldDef* Def;
        int Slot;
      };
      QVector<TWFixValueSlot> fixValueSlots;
      for (int i = 0; i < fixColumns.size(); ++i)
        if (const TField* f = ds.FindField(fixColumns[i]); f && slotOf(fixColumns[i]) >= 0)
          fixValueSlots.push_back({f, fixDefs[i], slotOf(fixColumns[i])});
      QHash<const TField*, int> fieldSlots;
      for (ds.First(); !ds.Eof(); ds.Next()) {
        if (deadlineMs > 0 && clock.elapsed() > deadlineMs)
          throw EAppServerError(wppText(SWPrePostTimeOut));
        const int fixKey = keyField->AsInteger();
        cpu.Run(fixKey);
        const bool changed = ds.State() == TDataSetState::dsEdit;
        QVector<DbValue> row(columns.size());
        auto put = [&row](int slot, const DbValue& v) {
          if (slot >= 0)
            row[slot] = v;
        };
        // A key no stored record has: the row is the run's, not the table's.
        put(keySlot, DbValue(-fixKey));
        put(fixKeySlot, DbValue(fixKey));
        put(monthSlot, DbValue(filter.Month));
        put(deptSlot, valueOf(deptField->Value()));
        put(unitSlot, valueOf(unitField->Value()));
        put(clearSlot, DbValue(!isClear->IsNull() && isClear->AsInteger() != 0 ? 1 : 0));
        // The values as the post would store them (all main values, the
        // personnel values the run changed), taken from the run's record.
        auto putRow = [&](const TField& f, const DbValue& v) {
          auto it = fieldSlots.constFind(&f);
          if (it == fieldSlots.constEnd())
            it = fieldSlots.insert(&f, slotOf(f.FieldName));
          put(*it, v);
        };
        if (changed)
          wppRunValues(fields.Main, ds, firstMain, true, putRow);
        // Typed as the field is: the run holds a date as a number of days.
        for (const TWFixValueSlot& v : fixValueSlots)
          put(v.Slot, v.Field->IsNull() ? DbValue() : wppStoredValue(*v.Def, *v.Field));
        if (changed)
          wppRunValues(fields.Fix, ds, wppFirstFixColumn, false, putRow);
        rows.push_back(std::move(row));
        if (changed)
          ds.Cancel();
      }
    }
    ds.Close();
    if (personCount)
      *personCount = int(rows.size());
  }
  return rowSource(server.dialect(), columns, rows);
}

void Attach(TModuleSeam& seam) {
  TOrvaVQSrvDM& module = seam.Module();
  auto* dsp = dynamic_cast<TDynamicDSP*>(module.FindProvider(QString::fromLatin1(TheDSPName)));
  if (!dsp)
    return;
  TDynOnPrepareRead before = dsp->OnPrepareRead;
  dsp->OnPrepareRead = [&module, before](TDynamicDSP* s, TDOMDocument& req) {
    if (before)
      before(s, req);
    if (s->DDId != PrePostDDId)
      return;
    const TDOMNode root = req.documentElement();
    // The filters travel as values; statement text is never taken.
    if (!root.getAttributeNode(QStringLiteral("AuxWhere")).isNull() ||
        !root.getAttributeNode(QStringLiteral("AuxJoin")).isNull())
      throw EAppServerError(wppText(SWPrePostAuxSQL));
    TRequestEval& eval = module.RequestEval();
    if (!eval.GetSWInf(wreq::PayrollSWKind).IsUsable() || !eval.HasFacility(PrePostFacility))
      wreq::refuse();
    // The name stands in the definition's join and in its columns'
    // expressions; nowhere else may it be read.
    const QString name = QString::fromLatin1(TmpMainName);
    const QString alias = QString::fromLatin1(TmpMainAlias);
    bool joined = false;
    const TDOMNodeList elements = root.selectNodes(QStringLiteral("descendant::*"));
    for (const TDOMNode& e : elements) {
      for (const TDOMNode& a : e.attributes()) {
        const QString v = a.text();
        if (!v.contains(QLatin1Char('#')))
          continue;
        if (a.nodeName() == QLatin1String("TableName") && v.trimmed().compare(name, Qt::CaseInsensitive) == 0) {
          e.setAttribute(QStringLiteral("TableName"), QStringLiteral("zsf_WTmpMainInf() %1").arg(alias));
          joined = true;
        } else {
          QString replaced = v;
          replaced.replace(name + QLatin1Char('.'), alias + QLatin1Char('.'), Qt::CaseInsensitive);
          e.setAttribute(a.nodeName(), replaced);
        }
      }
    }
    if (!joined)
      return;
    const TWPrePostFilter filter = TWPrePostFilter::Read(root);
    const TWPrePostRowSource rows =
        ComputeRowSource(module.ReadOnlyConnection(), module.Connection(), eval, filter, s->CmdTimeOut * 1000);
    if (!rows.Rows.isEmpty())
      s->CallParams.insert(QString::fromLatin1(RowsParam).toCaseFolded(), DbValue(rows.Rows));
    s->CallTableFunctions.insert(
        QStringLiteral("zsf_wtmpmaininf"), [select = rows.Select](const QVector<QVariant>& args) {
          if (!args.isEmpty())
            throw EDbTranslateError(QStringLiteral("the arguments of the control report's rows"), QString());
          return select;
        });
  };
}

}  // namespace WPrePostRows
