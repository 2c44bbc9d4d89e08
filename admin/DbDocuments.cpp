// The statistics of a database and the deletion of its documents by fiscal
// year (DbAdmin.h). Dates go into the statements as parameters; table names
// only from the lists below, and only when the database has the table.
#include "admin/DbAdmin.h"

#include "admin/BackupLog.h"
#include "client/AccHU.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbServer.h"
#include "platform/rtl/DateTime.h"

#include <QRegularExpression>
#include <QSet>

namespace {

QString s(const char* text) { return QString::fromLatin1(text); }

// The date column of each document table, in counting order.
struct TDocTable {
  // The name is pasted into the SQL text and cannot be a parameter, so it has to come from this
  // list and not from outside.
  const char* Table;
  const char* Date;
  // False only for _VoidInvoices: its rows are counted and deleted by date, but they do not
  // lengthen the list of years that yearsOf builds.
  bool InLatest;  // takes part in the latest document date
};

const TDocTable kDocTables[] = {
    {"_Arts", "art_Date", true},
    {"_Proformas", "pr_Date", true},
    {"_VoidInvoices", "vi_Date", false},
    {"_InvPreArts", "ipart_Date", true},
    {"_InvQrtArts", "iqart_Date", true},
    {"_SrvPreArts", "srpart_Date", true},
    {"_SrvArts", "srart_Date", true},
    {"_CostArts", "ca_Date", true},
    {"_CostContracts", "cc_Date", true},
};

// One figure of the statistics: a query per table, whose columns add up
// over the tables; a table the database lacks adds nothing. Rows are
// counted with count(*), which the engines answer from the smallest index
// (the keys are never null).
struct TFigure {
  const char* Name;
  // How many columns each query of the figure has to return; statistics reads this many from the
  // row.
  int Columns;
  // Several entries are summed column by column: with 10 rows in _SalesTranses, 4 in
  // _SalesADTranses and no _SalesAuxTranses table, SalesTransCount is 14.
  std::vector<std::pair<const char*, const char*>> Queries;  // table, query
};

// Built on the first call and then shared. WLastMonth holds a maximum, not a count; it comes out
// unchanged because its single table is added to 0, and a second table there would add two months
// together.
const std::vector<TFigure>& figures() {
  static const std::vector<TFigure> list = {
      {"ArtCount", 1, {{"_Arts", "select count(*) from _Arts"}}},
      {"TransCount", 1, {{"_Transes", "select count(*) from _Transes"}}},
      {"AccCount", 1, {{"_Accs", "select count(*) from _Accs"}}},
      {"DetCount", 1, {{"_Dets", "select count(*) from _Dets"}}},
      {"CostArtCount", 1, {{"_CostArts", "select count(*) from _CostArts"}}},
      {"CostTransCount", 1, {{"_CostTranses", "select count(*) from _CostTranses"}}},
      {"CostOppCount", 1, {{"_CostArtOpps", "select count(*) from _CostArtOpps"}}},
      {"CostContractCount", 1, {{"_CostContracts", "select count(*) from _CostContracts"}}},
      {"InvPreArtCount", 1, {{"_InvPreArts", "select count(*) from _InvPreArts"}}},
      {"InvPreTransCount", 1, {{"_InvPreTranses", "select count(*) from _InvPreTranses"}}},
      {"InvQrtArtCount", 1, {{"_InvQrtArts", "select count(*) from _InvQrtArts"}}},
      {"InvQrtTransCount", 1, {{"_InvQrtTranses", "select count(*) from _InvQrtTranses"}}},
      {"InvArtCount", 1, {{"_InvArts", "select count(*) from _InvArts"}}},
      {"InvTransCount", 1, {{"_InvTranses", "select count(*) from _InvTranses"}}},
      {"MatCount", 1, {{"_Mats", "select count(*) from _Mats"}}},
      {"ICCount", 1, {{"_InvCenters", "select count(*) from _InvCenters"}}},
      {"StockCount", 1, {{"_Stocks", "select count(*) from _Stocks"}}},
      {"SrvPreArtCount", 1, {{"_SrvPreArts", "select count(*) from _SrvPreArts"}}},
      {"SrvPreTransCount", 1, {{"_SrvPreTranses", "select count(*) from _SrvPreTranses"}}},
      {"SrvArtCount", 1, {{"_SrvArts", "select count(*) from _SrvArts"}}},
      {"SrvTransCount", 1, {{"_SrvTranses", "select count(*) from _SrvTranses"}}},
      {"ProformaCount", 1, {{"_Proformas", "select count(*) from _Proformas"}}},
      {"ProformaTransCount", 1, {{"_ProformaTranses", "select count(*) from _ProformaTranses"}}},
      {"SalesArtCount", 1, {{"_SalesArts", "select count(*) from _SalesArts"}}},
      {"SalesTransCount",
       1,
       {{"_SalesTranses", "select count(*) from _SalesTranses"},
        {"_SalesADTranses", "select count(*) from _SalesADTranses"},
        {"_SalesAuxTranses", "select count(*) from _SalesAuxTranses"}}},
      {"WLastMonth", 1, {{"_WMainLog", "select Max(ml_Month) from _WMainLog"}}},
      {"WFixInf", 1, {{"_WFixInf", "select count(*) from _WFixInf"}}},
      {"WFixImage", 1, {{"_WFixImages", "select count(*) from _WFixImages"}}},
      {"WMainInf",
       3,
       {{"_WMainInf", "select Count(mi_Key), Count(distinct mi_MainLogKey), Count(distinct mi_Month) from _WMainInf"}}},
      {"WBPInf",
       3,
       {{"_WBPInf", "select Count(bpi_Key), Count(distinct bpi_BPLogKey), Count(distinct bpi_Month) from _WBPInf"}}},
      {"WBPWRInf", 2, {{"_WBPWRInf", "select Count(bpwri_Key), Count(distinct bpwri_Month) from _WBPWRInf"}}},
      {"WOrgUnit", 1, {{"_WOrgUnits", "select count(*) from _WOrgUnits"}}},
      {"WEnum", 2, {{"_WEnums", "select Count(en_Key), Count(distinct en_GroupKey) from _WEnums"}}},
      {"WFixDef", 1, {{"_WFixDef", "select count(*) from _WFixDef"}}},
      {"WWRDef", 1, {{"_WWRDef", "select count(*) from _WWRDef"}}},
      {"WMainDef", 1, {{"_WMainDef", "select count(*) from _WMainDef"}}},
      {"WTransDef", 1, {{"_WTransDef", "select count(*) from _WTransDef"}}},
  };
  return list;
}

bool has(const QHash<QString, QString>& present, const QString& table) { return present.contains(table.toLower()); }

// The payroll transaction kinds whose transaction table the database has.
QVector<qint64> transactionKinds(DbConnection& conn, const QHash<QString, QString>& present) {
  // The keys come from _WTransKinds alone; whether a key's own _WTransInf table exists is not
  // asked here. statistics checks that with has, and the deletion leaves it to ready.
  QVector<qint64> kinds;
  if (!has(present, s("_WTransKinds")))
    return kinds;
  auto cur = conn.query(s("select trk_Key from _WTransKinds order by trk_Key"));
  while (cur->next())
    kinds << cur->value(0).toInt64();
  return kinds;
}

struct TSysDates {
  bool Solar = true;
  TDateTime Start = 0;
};

TSysDates sysDates(DbConnection& conn) {
  auto cur = conn.query(s("select orvsys_StartDate, orvsys_StartDateIsFarsi from _orva_SysInf"));
  TSysDates d;
  if (cur->next()) {
    d.Start = cur->value(0).toDateTime();
    d.Solar = cur->value(1).toBool();
  }
  return d;
}

TDateTime latestDate(DbConnection& conn, const QHash<QString, QString>& present) {
  TDateTime latest = 0;
  for (const TDocTable& t : kDocTables)
    if (t.InLatest && has(present, s(t.Table)))
      latest = std::max(latest, conn.scalar(QStringLiteral("select Max(%1) from %2").arg(s(t.Date), s(t.Table))).toDateTime());
  return latest;
}

// Gives the first day of each fiscal year up to the one holding the latest document. With a
// non-solar start of 1 January 2021 and a latest date of 15 March 2023 the list is 1 January of
// 2021, 2022 and 2023; the next start is past the latest date and ends the loop.
QVector<TDateTime> yearsOf(DbConnection& conn, const QHash<QString, QString>& present) {
  QVector<TDateTime> years;
  const TDateTime latest = latestDate(conn, present);
  // This comes before the start date is asked for, so a database with neither documents nor a
  // start date gives an empty list and no error.
  if (latest == 0)
    return years;
  const TSysDates d = sysDates(conn);
  if (d.Start == 0)
    throw EAdminNoSysInf(QStringLiteral("The information system has no start date"));
  // The test on isEmpty puts the first year in even when the start date lies after the latest
  // document. int cuts off the time of day, so whole days are compared.
  for (TDateTime y = d.Start; years.isEmpty() || int(y) <= int(latest); y = NextFiscalYearStart(d.Solar, y))
    years << y;
  return years;
}

// The condition of a date column over the range, its dates added to the
// parameters; empty for all years.
QString cond(const TDocumentRange& r, const char* column, QVector<DbValue>& params) {
  // Nothing is added to params either, and the caller has to cope with the empty text: the
  // function where drops its keyword, and the statements that write the keyword themselves are
  // built for a single year only.
  if (r.allYears())
    return QString();
  // End is the last day of the range, so the upper bound is the day after it, exclusive. For the
  // year 2022 the parameters are 1 January 2022 and 1 January 2023, and a document of 31 December
  // at 18:00 still falls inside.
  params << DbValue::fromDateTime(r.Start) << DbValue::fromDateTime(r.End + 1);
  return QStringLiteral("%1 >= ? and %1 < ?").arg(s(column));
}

QString where(const TDocumentRange& r, const char* column, QVector<DbValue>& params) {
  const QString c = cond(r, column, params);
  return c.isEmpty() ? c : QStringLiteral(" where ") + c;
}

// One statement of the deletion and the tables it needs.
struct TStep {
  // Has to list every table whose columns Sql names, since ready looks the columns up in these
  // tables only.
  QStringList Tables;
  QString Sql;
  // In the order of the question marks in Sql; cond and where append to it while the text is put
  // together.
  QVector<DbValue> Params;
};

using TPart = std::vector<TStep>;

TPart deletePart(const TDocumentRange& r, const char* table, const char* date) {
  TStep st{{s(table)}, QString(), {}};
  st.Sql = QStringLiteral("delete from %1").arg(s(table)) + where(r, date, st.Params);
  return {st};
}

// A reference of a table cleared where it names a document of the range.
TStep clearReference(const TDocumentRange& r, const char* table, const char* column, const char* docTable,
                     const char* docKey, const char* docDate) {
  // For a single year only, as an empty cond would leave a bare where at the end. For the cost
  // sheets it reads: update _CostArts set ca_ArtKey = NULL where ca_ArtKey in (select art_Key from
  // _Arts where art_Date >= ? and art_Date < ?).
  TStep st{{s(table), s(docTable)}, QString(), {}};
  st.Sql = QStringLiteral("update %1 set %2 = NULL where %2 in (select %3 from %4 where ")
               .arg(s(table), s(column), s(docKey), s(docTable)) +
           cond(r, docDate, st.Params) + s(")");
  return st;
}

// The 18 parts of the deletion, in order.
std::vector<TPart> deletionParts(const TDocumentRange& r, const QVector<qint64>& kinds) {
  // References to a document are cleared before the part that deletes it: parts 1 to 3 precede the
  // vouchers in part 4, 6 precedes 7, 10 precedes 11, 12 and 13 precede 14, 15 precedes 16, and 17
  // precedes 18. A new reference has to be cleared ahead of its deletion in the same way.
  const bool year = !r.allYears();
  // Part n sits at index n - 1. The size is fixed, so parts 10, 12, 13, 15 and 17, filled for a
  // single year only, stay empty for all years and the numbers reported to the caller do not
  // shift.
  std::vector<TPart> parts(18);
  // 1: cost sheets lose their vouchers.
  parts[0] = {year ? clearReference(r, "_CostArts", "ca_ArtKey", "_Arts", "art_Key", "art_Date")
                   : TStep{{s("_CostArts")}, s("update _CostArts set ca_ArtKey = NULL"), {}}};
  // 2: payroll rows lose their references to payroll vouchers.
  {
    // set holds the assignments and column the reference that the condition tests; for all years
    // there is no condition and every row is updated. _Arts is listed either way, so a database
    // without it skips the step.
    const auto payroll = [&](const QString& table, const QString& set, const char* column) {
      TStep st{{table, s("_Arts")}, QStringLiteral("update %1 set %2").arg(table, set), {}};
      if (year)
        st.Sql += QStringLiteral(" where %1 in (select art_Key from _Arts where (art_OwnerSW = 4) and ").arg(s(column)) +
                  cond(r, "art_Date", st.Params) + s(")");
      parts[1].push_back(st);
    };
    payroll(s("_WMainInf"), s("mi_ArtKey = NULL"), "mi_ArtKey");
    if (year) {
      // Two statements, because each reference has its own condition: a row whose bpi_ArtKey falls
      // in the year can have a bpi_MainArtKey of another year, which has to stay. For all years
      // one update clears both.
      payroll(s("_WBPInf"), s("bpi_ArtKey = NULL"), "bpi_ArtKey");
      payroll(s("_WBPInf"), s("bpi_MainArtKey = NULL"), "bpi_MainArtKey");
    } else {
      payroll(s("_WBPInf"), s("bpi_ArtKey = NULL, bpi_MainArtKey = NULL"), "bpi_ArtKey");
    }
    // One step per kind, on a table such as _WTransInf7 for key 7; a kind without its table does
    // not hold up the others.
    for (qint64 k : kinds)
      payroll(QStringLiteral("_WTransInf%1").arg(k), s("wtr_ArtKey = NULL"), "wtr_ArtKey");
  }
  // 3: inventory requests and temporary receipts lose their return
  // references to the vouchers' inventory lines.
  for (const auto& [table, column] : {std::pair{"_InvPreTranses", "iptr_ReturnRefKey"}, std::pair{"_InvQrtTranses", "iqtr_ReturnRefKey"}}) {
    TStep st{{s(table), s("_InvTranses"), s("_Arts")}, QString(), {}};
    // The return reference leads to an inventory line and on to its voucher, whose date decides.
    // For all years the condition vanishes and the inner join alone picks the lines that have a
    // voucher. It has to run before part 4, while the vouchers are still there to join.
    st.Sql = QStringLiteral("update %1 set %2 = null where %2 in (select itr_Key from _InvTranses inner join _Arts on itr_ArtKey = art_Key")
                 .arg(s(table), s(column)) +
             where(r, "art_Date", st.Params) + s(")");
    parts[2].push_back(st);
  }
  parts[3] = deletePart(r, "_Arts", "art_Date");
  parts[4] = deletePart(r, "_VoidInvoices", "vi_Date");
  // 6: return references to the service performances' lines.
  {
    const auto performed = [&](TStep& st) {
      return s("select srtr_Key from _SrvTranses inner join _SrvArts on srtr_SrvArtKey = srart_Key") +
             where(r, "srart_Date", st.Params);
    };
    TStep pre{{s("_SrvPreTranses"), s("_SrvTranses"), s("_SrvArts")}, QString(), {}};
    pre.Sql = s("update _SrvPreTranses set srptr_ReturnRefKey = null where srptr_ReturnRefKey in (") + performed(pre) + s(")");
    parts[5].push_back(pre);
    if (year) {
      TStep own{{s("_SrvTranses"), s("_SrvArts")}, QString(), {}};
      own.Sql = s("update _SrvTranses set srtr_ReturnRefKey = null where srtr_ReturnRefKey in (") + performed(own) + s(")");
      parts[5].push_back(own);
    }
  }
  parts[6] = deletePart(r, "_SrvArts", "srart_Date");
  parts[7] = deletePart(r, "_InvQrtArts", "iqart_Date");
  parts[8] = deletePart(r, "_InvPreArts", "ipart_Date");
  if (year) {
    // A _SrvTranses line of a year that stays can name a _SrvPreTranses line of the deleted year.
    // The reference is emptied before part 11, while the join to _SrvPreArts can still find it.
    TStep st{{s("_SrvTranses"), s("_SrvPreTranses"), s("_SrvPreArts")}, QString(), {}};
    st.Sql = s("update _SrvTranses set srtr_SrvPreTransKey = null where srtr_SrvPreTransKey in (select srptr_Key from "
               "_SrvPreTranses inner join _SrvPreArts on srptr_SrvPreArtKey = srpart_Key where ") +
             cond(r, "srpart_Date", st.Params) + s(")");
    parts[9] = {st};
  }
  parts[10] = deletePart(r, "_SrvPreArts", "srpart_Date");
  if (year) {
    const auto lines = [&](TStep& st) {
      return s("select prtr_Key from _ProformaTranses inner join _Proformas on prtr_ProformaKey = pr_Key where ") +
             cond(r, "pr_Date", st.Params);
    };
    const QStringList pro = {s("_ProformaTranses"), s("_Proformas")};
    // Has to run before ref: it finds its rows through prtr_ProformaTransKey, which ref sets to
    // null. The other way round the subselect would match nothing and prtr_PriceOrg would stay 2.
    TStep price{pro, QString(), {}};
    price.Sql = s("update _ProformaTranses set prtr_PriceOrg = 0 where (prtr_PriceOrg = 2) and (prtr_ProformaTransKey in (") +
                lines(price) + s("))");
    TStep ref{pro, QString(), {}};
    ref.Sql = s("update _ProformaTranses set prtr_ProformaTransKey = null where prtr_ProformaTransKey in (") + lines(ref) + s(")");
    // A step of its own with one more table, so that a database without _InvPreTranses still gets
    // price and ref; srv is kept apart for the same reason.
    TStep inv{pro + QStringList{s("_InvPreTranses")}, QString(), {}};
    inv.Sql = s("update _InvPreTranses set iptr_ProformaTransKey = null where iptr_ProformaTransKey in (") + lines(inv) + s(")");
    TStep srv{pro + QStringList{s("_SrvPreTranses")}, QString(), {}};
    srv.Sql = s("update _SrvPreTranses set srptr_ProformaTransKey = null where srptr_ProformaTransKey in (") + lines(srv) + s(")");
    parts[11] = {price, ref, inv, srv};
    parts[12] = {clearReference(r, "_SalesArts", "sart_ContractKey", "_Proformas", "pr_Key", "pr_Date")};
  }
  parts[13] = deletePart(r, "_Proformas", "pr_Date");
  // The year's own vouchers went in part 4; this reaches the _Transes rows that are left and name
  // a cost sheet which part 16 is about to delete.
  if (year)
    parts[14] = {clearReference(r, "_Transes", "tr_CostArtKey", "_CostArts", "ca_Key", "ca_Date")};
  parts[15] = deletePart(r, "_CostArts", "ca_Date");
  if (year)
    parts[16] = {clearReference(r, "_CostArts", "ca_ContractKey", "_CostContracts", "cc_Key", "cc_Date")};
  parts[17] = deletePart(r, "_CostContracts", "cc_Date");
  return parts;
}

// The columns of the tables the database has, lower-case, by lower-case
// table name.
QHash<QString, QSet<QString>> columnsOf(DbConnection& conn, const QHash<QString, QString>& present,
                                         const std::vector<TPart>& parts) {
  QHash<QString, QSet<QString>> out;
  for (const TPart& part : parts)
    for (const TStep& st : part)
      for (const QString& t : st.Tables) {
        const QString key = t.toLower();
        if (out.contains(key) || !present.contains(key))
          continue;
        // The condition holds for no row, so the cursor brings the column names without any data.
        // The name goes in as the database spells it, since quoting can make upper and lower case
        // count.
        auto cur = conn.query(QStringLiteral("select * from %1 where 1 = 0").arg(conn.dialect().quoteIdentifier(present.value(key))));
        QSet<QString>& cols = out[key];
        for (int i = 0; i < cur->fieldCount(); ++i)
          cols.insert(cur->fieldName(i).toLower());
      }
  return out;
}

// Whether the database has every table of the step and every column its
// statement names (columns are written prefix_Name): a module whose tables
// or columns have not come yet is passed over.
bool ready(const TStep& st, const QHash<QString, QSet<QString>>& columns) {
  QSet<QString> known;
  for (const QString& t : st.Tables) {
    if (!columns.contains(t.toLower()))
      return false;
    known += columns.value(t.toLower());
  }
  // Table names do not match, as they begin with an underscore and the pattern wants a lower-case
  // letter at the start of the word. In the statement of part 15 it finds tr_CostArtKey, ca_Key
  // and ca_Date; if one of them is missing, the step is skipped.
  static const QRegularExpression column(QStringLiteral("\\b[a-z]+_[A-Za-z0-9]+\\b"));
  for (auto it = column.globalMatch(st.Sql); it.hasNext();)
    if (!known.contains(it.next().captured(0).toLower()))
      return false;
  return true;
}

}  // namespace

const QStringList& DocumentTables() {
  static const QStringList list = [] {
    QStringList l;
    for (const TDocTable& t : kDocTables)
      l << s(t.Table);
    return l;
  }();
  return list;
}

TDBStatistics DbAdmin::statistics(const QString& name) const {
  auto conn = open(name);
  TDBStatistics st;
  conn->beginTransaction(DbTransactionMode::ReadOnly);
  try {
    auto cur = conn->query(s("select orvsys_StartDateIsFarsi, orvsys_StartDate, orvsys_PostedDate, orvsys_LockedDate, "
                             "orvsys_WDateIsLatin, orvsys_WBaseYear, orvsys_WBaseMonth from _orva_SysInf"));
    if (!cur->next())
      throw EAdminNoSysInf(QStringLiteral("Could not read SysInf for %1").arg(name));
    st.StartDateIsFarsi = cur->value(0).toBool();
    st.StartDate = cur->value(1).toDateTime();
    st.PostedDate = cur->value(2).toDateTime();
    st.LockedDate = cur->value(3).toDateTime();
    st.WDateIsLatin = cur->value(4).toBool();
    st.WBaseYear = cur->value(5).toInt();
    st.WBaseMonth = cur->value(6).toInt();
    cur.reset();
    st.LastArtDate = conn->scalar(s("select max(art_Date) from _Arts")).toDateTime();
    st.Files = files(*conn, name);
    if (const auto b = LastFullBackup(server(), name); b && b->Taken.isValid()) {
      // The time is turned to local time before its day is taken: at UTC+3 a backup of 22:00 UTC
      // counts for the next day. Without a valid full backup LastBackupDate keeps its default.
      const QDate day = b->Taken.toLocalTime().date();
      st.LastBackupDate = EncodeDate(day.year(), day.month(), day.day());
    }
    const QHash<QString, QString> present = tables(*conn);
    for (const TFigure& f : figures()) {
      // Starts at zeros, so a figure whose tables are all missing is still entered. A null, as Max
      // gives for an empty table, adds 0 as well.
      QVector<qint64> values(f.Columns, 0);
      for (const auto& [table, sql] : f.Queries) {
        if (!has(present, s(table)))
          continue;
        auto row = conn->query(s(sql));
        if (row->next())
          for (int i = 0; i < f.Columns; ++i)
            values[i] += row->value(i).isNull() ? 0 : row->value(i).toInt64();
      }
      st.Figures.insert(s(f.Name), values);
    }
    const QVector<qint64> kinds = transactionKinds(*conn, present);
    // First the rows over all _WTransInf tables, then the number of kinds. A kind without a table
    // counts only in the second: kinds 1, 2 and 3 with 5 rows, 8 rows and no table give 13 and 3.
    QVector<qint64> trans = {0, kinds.size()};
    for (qint64 k : kinds) {
      const QString t = QStringLiteral("_WTransInf%1").arg(k);
      if (has(present, t))
        trans[0] += conn->scalar(QStringLiteral("select count(*) from %1").arg(present.value(t.toLower()))).toInt64();
    }
    st.Figures.insert(s("WTransInf"), trans);
    conn->commit();
  } catch (...) {
    conn->rollback();
    throw;
  }
  return st;
}

TDocumentYears DbAdmin::documentYears(const QString& name) const {
  auto conn = open(name);
  const QHash<QString, QString> present = tables(*conn);
  TDocumentYears out;
  auto cur = conn->query(s("select orvsys_Name, orvsys_StartDate, orvsys_StartDateIsFarsi, orvsys_PostedDate, orvsys_LockedDate "
                           "from _orva_SysInf"));
  if (!cur->next())
    throw EAdminNoSysInf(QStringLiteral("Could not read SysInf for %1").arg(name));
  out.CompanyName = cur->value(0).toString();
  out.StartDate = cur->value(1).toDateTime();
  out.StartDateIsFarsi = cur->value(2).toBool();
  out.PostedDate = cur->value(3).toDateTime();
  out.LockedDate = cur->value(4).toDateTime();
  cur.reset();
  out.LastDate = latestDate(*conn, present);
  // Positions in this list are the yearIndex that documentRange takes, as both come from yearsOf.
  // It throws when there are documents but no start date.
  out.Years = yearsOf(*conn, present);
  return out;
}

TDocumentRange DbAdmin::documentRange(const QString& name, int yearIndex) const {
  if (yearIndex < 0)
    return {};
  auto conn = open(name);
  const QVector<TDateTime> years = yearsOf(*conn, tables(*conn));
  if (yearIndex >= years.size())
    throw Exception(QStringLiteral("The information system %1 has no fiscal year %2 with documents").arg(name).arg(yearIndex + 1));
  const TDateTime start = years[yearIndex];
  // End is the last day itself: for a start of 1 January 2022 it is 31 December 2022, and cond
  // adds the day back.
  return {start, NextFiscalYearStart(sysDates(*conn).Solar, start) - 1};
}

QVector<qint64> DbAdmin::countDocuments(const QString& name, const TDocumentRange& range) const {
  auto conn = open(name);
  const QHash<QString, QString> present = tables(*conn);
  QVector<qint64> counts;
  for (const TDocTable& t : kDocTables) {
    // A missing table still puts in its 0, so that the counts keep the positions of
    // DocumentTables().
    if (!has(present, s(t.Table))) {
      counts << 0;
      continue;
    }
    QVector<DbValue> params;
    counts << conn->scalar(QStringLiteral("select count(*) from %1").arg(s(t.Table)) + where(range, t.Date, params), params)
                  .toInt64();
  }
  return counts;
}

void DbAdmin::deleteDocuments(const QString& name, const TDocumentRange& range,
                              const std::function<void(int part)>& beforePart) const {
  auto conn = open(name);
  const QHash<QString, QString> present = tables(*conn);
  const int timeout = conn->commandTimeout();
  conn->setCommandTimeout(0);
  DbTransaction t(*conn);
  {
    // The inner braces end job before the commit, so its destructor still runs inside the
    // transaction.
    TAdminJobScope job(*conn);
    if (range.allYears())
      conn->execute(s("update _orva_SysInf set orvsys_PostedDate = NULL, orvsys_LockedDate = NULL"));
    const std::vector<TPart> parts = deletionParts(range, transactionKinds(*conn, present));
    // Read once before the first part runs; the parts update and delete rows but change no
    // columns, so ready can go by this for all of them.
    const QHash<QString, QSet<QString>> columns = columnsOf(*conn, present, parts);
    for (size_t i = 0; i < parts.size(); ++i) {
      // Called with 1 to 18, also for a part that is empty or whose steps are all skipped. The
      // transaction is still open at this point, and nothing is final before the commit.
      if (beforePart)
        beforePart(int(i) + 1);
      for (const TStep& st : parts[i])
        if (ready(st, columns))
          conn->execute(st.Sql, st.Params);
    }
  }
  t.commit();
  conn->setCommandTimeout(timeout);
}
