/*
 * Answers five client requests that change many lines of a stock-taking sheet at once, each taking
 * its arguments from the request's root element and answering with row counts. Three fill or empty
 * counts: TCntScope turns the client's condition into line keys on the read-only connection, and
 * the updates then run by key on the call's connection. The other two add goods: they hand
 * conditions to icrInsertCandidates, which counts and inserts the matches. Facilities, the sheet
 * and its edit lock are checked before the first write.
 */
#include "inventory/stocktaking/InvCntRequests.h"

#include "client/AccHU.h"
#include "core/XMLUtils.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDialect.h"
#include "platform/db/DbError.h"
#include "platform/db/DbSqlScanner.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/ModuleSeam.h"
#include "server/VivURSrvDM.h"

#include <QRegularExpression>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace {

using D = TDOMDocument;

[[noreturn]] void icrRefuse(const char* text) { throw Exception(QString::fromUtf8(text)); }

// The counts of one line: index 0 to 2 the first to third, 3 the final
// one; an empty count has no value.
struct TCntLine {
  int Key = 0;
  // Raw Currency integers, so that two counts compare exactly and an empty count stays distinct
  // from 0.
  std::array<std::optional<qint64>, 4> Cnt;
  std::array<DbValue, 4> Desc;
};

// Index i here matches Cnt[i] and Desc[i] of TCntLine and bit 1 << i of CntsToNull, so the order
// of both arrays must not change.
constexpr const char* kCntCols[4] = {"ictr_Cnt1", "ictr_Cnt2", "ictr_Cnt3", "ictr_CntFinal"};
constexpr const char* kDescCols[4] = {"ictr_Desc1", "ictr_Desc2", "ictr_Desc3", "ictr_DescFinal"};
constexpr int kFinal = 3;
// Keys per statement of the writes.
constexpr int kChunk = 400;

// The sheet exists for the caller's reading, and the caller holds its edit
// lock while no other session does.
void icrCheckSheet(TVivURSrvDM& dm, const TCntCaller& caller, int sheet) {
  // On this connection a sheet the caller may not read counts as 0, so it gets the same refusal as
  // one that does not exist.
  DbConnection& read = dm.ReadOnlyConnection();
  if (sheet <= 0 ||
      read.scalar(QStringLiteral("select count(*) from _InvCntArts where icart_Key = ?"), {DbValue(sheet)}).toInt() !=
          1)
    icrRefuse(SInvCntReqNoSheet);
  QString holder;
  // Asked before the caller's own lock so that the refusal can name the holder. Without a
  // LockedByOther callback this test is passed over.
  if (caller.LockedByOther && caller.LockedByOther(sheet, holder))
    throw EDbError(QStringLiteral("%1 {%2}").arg(QString::fromLatin1(SInvCntArtEditLockedByOther), holder),
                   DbErrorKind::Raised);
  // A missing HoldsLock callback counts as no lock and is refused.
  if (!caller.HoldsLock || !caller.HoldsLock(sheet))
    throw EDbError(QString::fromLatin1(SInvCntArtEditNotLocked), DbErrorKind::Raised);
}

// The lines the client's condition chooses in the sheet the request names,
// read under the caller's own reading rights.
class TCntScope {
 public:
  // The members are read from the request before the body runs, and the sheet is checked before
  // the condition is looked at. An object that exists therefore stands for a sheet the caller
  // reads and has locked.
  TCntScope(const TModuleSeam& seam, const TCntCaller& caller, const TDOMNode& root)
      : dm_(seam.Accounting()),
        sheet_(GetXMLAttrInt(root, QStringLiteral("InvCntArtKey"))),
        where_(GetXMLAttrStr(root, QStringLiteral("WhereClause")).trimmed()) {
    icrCheckSheet(dm_, caller, sheet_);
    DbConnection& read = dm_.ReadOnlyConnection();
    // The text is written in the definitions' syntax, which the translation
    // reads; it must stay one clause by those rules and by the backend's.
    if (!where_.isEmpty() &&
        (!DbIsOneClause(where_, DbSqlRules::SqlServer) || !DbIsOneClause(where_, DbSqlRulesOf(read.backend()))))
      icrRefuse(SInvCntReqBadScope);
  }

  // The keys of the chosen lines, in key order.
  QVector<int> Keys() {
    DbConnection& read = dm_.ReadOnlyConnection();
    // Read past the caller's confinement: the constructor has already shown that the caller may
    // read this sheet.
    auto sheet = dm_.UnconfinedReadOnlyConnection().query(
        QStringLiteral("select icart_StockKey, icart_Date from _InvCntArts where icart_Key = ?"), {DbValue(sheet_)});
    if (!sheet->next())
      icrRefuse(SInvCntReqNoSheet);
    const int stock = sheet->value(0).toInt();
    const TDateTime date = sheet->value(1).toDateTime();
    sheet.reset();

    // The values must follow the question marks from left to right: the warehouse for _MatStock,
    // then the three of the stock sum if it is joined, then the sheet.
    QVector<DbValue> params;
    // Left joins keep lines that have no unit, batch, price reference or stock row. The warehouse
    // test sits in the join's condition for the same reason: in the where clause it would drop
    // goods without a _MatStock row.
    QString from = QStringLiteral(
        "from _InvCntTranses inner join _Mats on ictr_MatKey = mat_Key "
        "left outer join _Units on mat_Unit = ut_Num "
        "left outer join (select itr_Key as prtr_Key, itr_SerialNum as ictr_SerialNum, "
        "cast(iart_Series as varchar(10)) + '/' + cast(iart_Num as varchar(10)) as ictr_PriceRefSeriesNum "
        "from _InvTranses inner join _InvArts on itr_ArtKey = iart_ArtKey) PRTA on ictr_PriceRefKey = prtr_Key "
        "left outer join _InvBatches on ictr_InvBatchKey = ib_Key "
        "left outer join _MatFinPats on mat_FinPatKey = mfp_Key "
        "left outer join _MatStock on (ictr_MatKey = mst_MatKey) and (mst_StockKey = ?) ");
    params << DbValue(stock);
    // The system's stock of the goods, as the final-count editor shows it:
    // its warehouse's lines from the start of the sheet's fiscal year to
    // the sheet's date. Only a condition on it pays for the sum.
    static const QRegularExpression stockAmount(QStringLiteral("\\bMatEffAmnt\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (stockAmount.match(where_).hasMatch()) {
      // The sum joins only lines with neither batch nor price reference. On other lines MatEffAmnt
      // is null, so a plain comparison such as MatEffAmnt > 0 does not choose them.
      from += QStringLiteral(
          "left outer join (select itr_MatKey as MatAmntKey, sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) as "
          "MatEffAmnt from _InvTranses where (itr_Date >= ?) and (itr_Date <= ?) and (itr_StockKey = ?) group by "
          "itr_MatKey) MatAmount on (ictr_InvBatchKey is null) and (ictr_PriceRefKey is null) and (ictr_MatKey = "
          "MatAmntKey) ");
      params << DbValue::fromDateTime(InvCntFiscalYearStart(dm_.UnconfinedReadOnlyConnection(), date))
             << DbValue::fromDateTime(date) << DbValue(stock);
    }
    // Distinct, because a join that finds several rows for one line would repeat its key.
    QString sql = QStringLiteral("select distinct ictr_Key ") + from + QStringLiteral("where (ictr_InvCntArtKey = ?)");
    params << DbValue(sheet_);
    // The parentheses hold the client's condition together: with "a or b" unbracketed, b would
    // also choose lines of other sheets. An empty condition chooses the whole sheet.
    if (!where_.isEmpty())
      sql += QStringLiteral(" and (%1)").arg(where_);
    sql += QStringLiteral(" order by ictr_Key");

    QVector<int> keys;
    const QString translated = read.dialect().translate(sql, types());
    // Tests the finished text, after translation, since that is what the backend will run.
    if (DbCheckOneStatement(translated, DbSqlRulesOf(read.backend())) != DbStatementCheck::OneStatement)
      icrRefuse(SInvCntReqBadScope);
    auto cur = read.query(translated, params);
    while (cur->next())
      keys << cur->value(0).toInt();
    return keys;
  }

  int Sheet() const { return sheet_; }

 private:
  static const DbSqlTypes& types() {
    static const DbSqlTypes t = [] {
      DbSqlTypes out;
      for (const char* c : {"ictr_cnt1", "ictr_cnt2", "ictr_cnt3", "ictr_cntfinal", "mateffamnt"})
        out.insert(QString::fromLatin1(c), DbSqlType::Money);
      for (const char* c : {"ictr_desc1", "ictr_desc2", "ictr_desc3", "ictr_descfinal", "mat_code", "mat_name",
                            "mat_oname", "ib_name", "mst_location", "ut_name", "ictr_pricerefseriesnum"})
        out.insert(QString::fromLatin1(c), DbSqlType::Text);
      return out;
    }();
    return t;
  }
  TVivURSrvDM& dm_;
  int sheet_;
  QString where_;
};

// The marks of a key list of one statement and its values.
QString icrMarks(const QVector<int>& keys, int at, int n, QVector<DbValue>& params) {
  // Starts at index at, so at + n must not pass the end of keys. With keys 10, 11, 12, at 1 and n
  // 2 it returns "?,?" and appends 11 and 12 to params.
  QStringList marks;
  for (int i = at; i < at + n; ++i) {
    marks << QStringLiteral("?");
    params << DbValue(keys[i]);
  }
  return marks.join(QLatin1Char(','));
}

// The counts of the lines, read on the call's connection.
std::vector<TCntLine> icrReadLines(DbConnection& conn, int sheet, const QVector<int>& keys) {
  std::vector<TCntLine> out;
  // Chunks bound the number of parameters per statement: 950 keys go as 400, 400 and 150. No keys
  // means no statement and an empty result.
  for (int at = 0; at < keys.size(); at += kChunk) {
    // The sheet comes first because its mark precedes the key list.
    QVector<DbValue> params{DbValue(sheet)};
    const QString marks = icrMarks(keys, at, qMin(kChunk, int(keys.size()) - at), params);
    auto cur = conn.query(QStringLiteral("select ictr_Key, ictr_Cnt1, ictr_Cnt2, ictr_Cnt3, ictr_CntFinal, ictr_Desc1, "
                                         "ictr_Desc2, ictr_Desc3, ictr_DescFinal from _InvCntTranses where "
                                         "(ictr_InvCntArtKey = ?) and ictr_Key in (%1)")
                              .arg(marks),
                          params);
    while (cur->next()) {
      TCntLine l;
      l.Key = cur->value(0).toInt();
      for (int i = 0; i < 4; ++i) {
        if (!cur->isNull(1 + i))
          l.Cnt[i] = cur->value(1 + i).toCurrency().raw();
        l.Desc[i] = cur->value(5 + i);
      }
      out.push_back(std::move(l));
    }
  }
  return out;
}

// Request 177: the target series of each chosen line takes the source's
// count and description; from the common value, the value all the other
// non-empty counts agree on and the first description among them. A
// line whose source has no value keeps its target.
void icrCopyCol(const TModuleSeam& seam, const TCntCaller& caller, D& req, D& rep) {
  const TDOMNode root = req.documentElement();
  const int mode = GetXMLAttrInt(root, QStringLiteral("CDSFrameMode"));
  const int src = GetXMLAttrInt(root, QStringLiteral("SrcCntNo"));
  const int dst = GetXMLAttrInt(root, QStringLiteral("DstCntNo"));
  // Sources run from 0, the common value, through 1 to 3 for the first three series; the final
  // count is never a source.
  if (mode < 0 || mode > 2 || src < CntSrcCommon || src > 3)
    icrRefuse(SInvCntReqBadArgs);
  int target = kFinal;
  if (mode == 0) {
    // DstCntNo counts from 0 but SrcCntNo from 1, hence the + 1: destination 1 and source 2 both
    // mean ictr_Cnt2 and are refused.
    if (dst < 0 || dst > 2 || src == dst + 1)
      icrRefuse(SInvCntReqBadArgs);
    target = dst;
  } else if (dst != 0) {
    icrRefuse(SInvCntReqBadArgs);
  }
  // The facility follows the series written, not the one read.
  seam.Need(target == kFinal ? InvCntFinalFacility : InvCntCountsFacility);
  TCntScope scope(seam, caller, root);
  const QVector<int> keys = scope.Keys();

  DbConnection& conn = seam.Accounting().Connection();
  // Prepared once and run for each line. The column names come from the constant arrays at an
  // index checked above; the values are bound.
  DbCommand update(conn, QStringLiteral("update _InvCntTranses set %1 = ?, %2 = ? where ictr_Key = ?")
                             .arg(QString::fromLatin1(kCntCols[target]), QString::fromLatin1(kDescCols[target])));
  int changed = 0;
  for (const TCntLine& l : icrReadLines(conn, scope.Sheet(), keys)) {
    std::optional<qint64> value;
    DbValue desc;
    if (src != CntSrcCommon) {
      value = l.Cnt[src - 1];
      desc = l.Desc[src - 1];
    } else {
      bool agree = true;
      // Compares the first three series, leaving out the target and empty counts. Counts 5, empty
      // and 5 with the final count as target give 5; counts 5 and 4 give nothing.
      for (int i = 0; i < 3 && agree; ++i) {
        if (i == target || !l.Cnt[i])
          continue;
        if (!value) {
          value = l.Cnt[i];
          desc = l.Desc[i];
        } else if (*value != *l.Cnt[i]) {
          agree = false;
        } else if (desc.isNull()) {
          // The counts before this one had no description, so a later one that agrees may supply
          // it.
          desc = l.Desc[i];
        }
      }
      // On disagreement the first count found is still in value and must go, or it would be
      // copied.
      if (!agree)
        value.reset();
    }
    if (!value)
      continue;
    // A null description is bound too, so the target's old text does not stay beside a new count.
    update.bindAll({DbValue(Currency::fromRaw(*value)), desc, DbValue(l.Key)});
    changed += int(update.execute());
  }
  rep.documentElement().setAttribute(QStringLiteral("Cnt"), changed);
}

// Runs one update over the chosen keys, a chunk at a time.
int icrUpdateKeys(DbConnection& conn, const QString& set, const QString& cond, int sheet, const QVector<int>& keys) {
  // The texts set and cond go in as they are and must hold no parameter marks, since just the
  // sheet and the keys are bound.
  int changed = 0;
  for (int at = 0; at < keys.size(); at += kChunk) {
    QVector<DbValue> params{DbValue(sheet)};
    const QString marks = icrMarks(keys, at, qMin(kChunk, int(keys.size()) - at), params);
    changed += int(
        conn.execute(QStringLiteral("update _InvCntTranses set %1 where (ictr_InvCntArtKey = ?)%2 and ictr_Key in (%3)")
                         .arg(set, cond, marks),
                     params));
  }
  return changed;
}

// Request 178: the chosen series lose their counts and descriptions.
void icrClearCols(const TModuleSeam& seam, const TCntCaller& caller, D& req, D& rep) {
  const TDOMNode root = req.documentElement();
  const int bits = GetXMLAttrInt(root, QStringLiteral("CntsToNull"));
  // Limits the bits to 1 to 15, so at least one series is named and the set list built below
  // cannot be empty.
  if (bits <= 0 || bits > (CntNull1 | CntNull2 | CntNull3 | CntNullFinal))
    icrRefuse(SInvCntReqBadArgs);
  if (bits & (CntNull1 | CntNull2 | CntNull3))
    seam.Need(InvCntCountsFacility);
  if (bits & CntNullFinal)
    seam.Need(InvCntFinalFacility);
  TCntScope scope(seam, caller, root);
  const QVector<int> keys = scope.Keys();
  QStringList set;
  // CntsToNull 5 is bits 1 and 4, so i = 0 and i = 2 match and the first and third counts go, each
  // with its description.
  for (int i = 0; i < 4; ++i)
    if (bits & (1 << i))
      set << QStringLiteral("%1 = NULL, %2 = NULL")
                 .arg(QString::fromLatin1(kCntCols[i]), QString::fromLatin1(kDescCols[i]));
  rep.documentElement().setAttribute(
      QStringLiteral("Cnt"),
      icrUpdateKeys(seam.Accounting().Connection(), set.join(QStringLiteral(", ")), QString(), scope.Sheet(), keys));
}

// Request 317: an empty final count becomes 0 (the goods item is absent).
void icrFinalNullToZero(const TModuleSeam& seam, const TCntCaller& caller, D& req, D& rep) {
  seam.Need(InvCntFinalFacility);
  TCntScope scope(seam, caller, req.documentElement());
  const QVector<int> keys = scope.Keys();
  // The null test is part of the update itself, so a final count filled in after the keys were
  // read is not overwritten with 0.
  rep.documentElement().setAttribute(
      QStringLiteral("Cnt"), icrUpdateKeys(seam.Accounting().Connection(), QStringLiteral("ictr_CntFinal = 0"),
                                           QStringLiteral(" and (ictr_CntFinal is null)"), scope.Sheet(), keys));
}

// ---- adding goods ----

// A typed pattern as LIKE text: "*" any run, "?" one character, "!" the
// escape; every other character stands for itself.
QString icrLikePattern(const QString& typed, bool anywhere) {
  // With anywhere set, "*" and "?" lose their special meaning: "a*" gives "%a*%". Without it
  // "10*5_" gives "10%5!_", tied to both ends of the code. A query that uses the result must name
  // "!" as its escape.
  QString like = anywhere ? QStringLiteral("%") : QString();
  for (QChar c : typed) {
    if (!anywhere && c == QLatin1Char('*'))
      like += QLatin1Char('%');
    else if (!anywhere && c == QLatin1Char('?'))
      like += QLatin1Char('_');
    else {
      if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_'))
        like += QLatin1Char('!');
      like += c;
    }
  }
  if (anywhere)
    like += QLatin1Char('%');
  return like;
}

// The goods the conditions choose for a sheet: goods of the last level
// that the sheet's warehouse keeps (themselves or through a group), with
// the request's own conditions; and whether one is already on a sheet of
// the warehouse.
struct TCntCandidates {
  // The alias m is fixed: the conditions added later and icrOnSheets refer to it.
  QString Where = QStringLiteral("(m.mat_IsService = 1) and (m.mat_CDC = 0)");
  QVector<DbValue> Params;
  // Each condition gets its own parentheses, as the warehouse condition contains an "or". Params
  // grows along with Where, so values must be given in the order of their marks.
  void add(const QString& cond, const QVector<DbValue>& params = {}) {
    Where += QStringLiteral(" and (%1)").arg(cond);
    Params += params;
  }
};

// Has one mark, the warehouse, which a statement using it must bind at the place where this text
// appears.
QString icrOnSheets() {
  return QStringLiteral(
      "exists (select 1 from _InvCntTranses inner join _InvCntArts on icart_Key = ictr_InvCntArtKey where "
      "(icart_StockKey = ?) and (ictr_MatKey = m.mat_Key))");
}

// Counts the candidates and those already on a sheet of the warehouse,
// inserts the others as empty lines of the sheet in code order, and
// answers both counts.
void icrInsertCandidates(const TModuleSeam& seam, const TCntCaller& caller, int sheet, TCntCandidates c,
                         const std::function<void(TCntCandidates&, int stock)>& conditions, D& rep) {
  TVivURSrvDM& dm = seam.Accounting();
  seam.Need(InvCntEditFacility);
  // Having either count facility is enough: Need is called for the final one just when the first
  // is absent.
  if (!seam.Module().RequestEval().HasFacility(InvCntCountsFacility))
    seam.Need(InvCntFinalFacility);
  icrCheckSheet(dm, caller, sheet);
  DbConnection& conn = dm.Connection();
  const int stock =
      conn.scalar(QStringLiteral("select icart_StockKey from _InvCntArts where icart_Key = ?"), {DbValue(sheet)})
          .toInt();
  // Goods qualify by their own _MatStock row or by a group's. A group takes codes from its own up
  // to its code plus ':', the character after '9' in ASCII: group 12 takes 1205, as "12" <= "1205"
  // < "12:", but not 13.
  c.add(QStringLiteral("exists (select 1 from _MatStock where (mst_StockKey = ?) and (mst_MatKey = m.mat_Key)) or "
                       "exists (select 1 from _MatStock inner join _Mats g on g.mat_Key = mst_MatKey where "
                       "(mst_StockKey = ?) and (g.mat_CDC > 0) and (m.mat_Code >= g.mat_Code) and (m.mat_Code < "
                       "g.mat_Code || ':'))"),
        {DbValue(stock), DbValue(stock)});
  conditions(c, stock);
  // For the insert, where the sheet test follows the conditions and its warehouse comes last. The
  // count has that test in the select list, ahead of the conditions, so it binds the warehouse
  // first.
  QVector<DbValue> countParams = c.Params;
  countParams << DbValue(stock);
  // The coalesce covers the case of no candidates, where sum gives null.
  auto cur = conn.query(
      QStringLiteral("select count(*), coalesce(sum(case when %1 then 1 else 0 end), 0) from _Mats m where %2")
          .arg(icrOnSheets(), c.Where),
      QVector<DbValue>{DbValue(stock)} + c.Params);
  int all = 0, errors = 0;
  if (cur->next()) {
    all = cur->value(0).toInt();
    errors = cur->value(1).toInt();
  }
  cur.reset();
  // With 7 candidates of which 2 are on a sheet, 5 lines are inserted and the reply says 7 and 2.
  // Leaving those 2 out also keeps to the rule in TCntTransesRule that goods are on one sheet of a
  // warehouse.
  if (all > errors)
    conn.execute(QStringLiteral("insert into _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey) select ?, m.mat_Key from "
                                "_Mats m where %1 and not %2 order by m.mat_Code")
                     .arg(c.Where, icrOnSheets()),
                 QVector<DbValue>{DbValue(sheet)} + countParams);
  rep.documentElement().setAttribute(QStringLiteral("MatsToInsertCount"), all);
  rep.documentElement().setAttribute(QStringLiteral("MatsErrorCnt"), errors);
}

// Request 175: the goods of a code range, a name search or a code
// pattern, optionally batch-based only, of one unit, and with (or without
// counting opening stock) transactions in the warehouse between the dates.
void icrInsertMultiMat(const TModuleSeam& seam, const TCntCaller& caller, D& req, D& rep) {
  const TDOMNode root = req.documentElement();
  const int kind = GetXMLAttrInt(root, QStringLiteral("Kind"));
  const int activity =
      HasXMLAttr(root, QStringLiteral("ActivityCtrl")) ? GetXMLAttrInt(root, QStringLiteral("ActivityCtrl")) : 0;
  if (kind < 0 || kind > 2 || activity < 0 || activity > 2)
    icrRefuse(SInvCntReqBadArgs);
  const auto text = [&](const char* name) { return GetXMLAttrStr(root, QString::fromLatin1(name)); };
  // An absent date reads as 0, which the check below refuses as a start when activity is asked
  // for.
  const auto date = [&](const char* name) {
    return HasXMLAttr(root, QString::fromLatin1(name)) ? TDateTime(GetXMLAttrFloat(root, QString::fromLatin1(name)))
                                                       : TDateTime(0);
  };
  const bool batchedOnly =
      HasXMLAttr(root, QStringLiteral("BatchedOnly")) && GetXMLAttrBool(root, QStringLiteral("BatchedOnly"));
  // The presence of UnitNum switches the filter on, whatever number it holds.
  const bool oneUnit = HasXMLAttr(root, QStringLiteral("UnitNum"));
  const int unit = oneUnit ? GetXMLAttrInt(root, QStringLiteral("UnitNum")) : 0;
  const TDateTime from = date("StDate"), to = date("EndDate");
  if (activity > 0 && (from <= 0 || to < from))
    icrRefuse(SInvCntReqBadArgs);
  icrInsertCandidates(
      seam, caller, GetXMLAttrInt(root, QStringLiteral("InvCntArtKey")), {},
      [&](TCntCandidates& c, int stock) {
        // An empty bound leaves that end of the code range open; with both empty the range filters
        // nothing.
        if (kind == 0) {
          if (const QString st = text("StCode"); !st.isEmpty())
            c.add(QStringLiteral("m.mat_Code >= ?"), {DbValue(st)});
          if (const QString end = text("EndCode"); !end.isEmpty())
            c.add(QStringLiteral("m.mat_Code <= ?"), {DbValue(end)});
        } else if (kind == 1) {
          c.add(QStringLiteral("m.mat_Name like ? escape '!'"), {DbValue(icrLikePattern(text("NameSrch"), true))});
        } else if (const QString pattern = text("CodeSrch"); !pattern.isEmpty()) {
          c.add(QStringLiteral("m.mat_Code like ? escape '!'"), {DbValue(icrLikePattern(pattern, false))});
        }
        if (batchedOnly)
          c.add(QStringLiteral("m.mat_BatchBased = 1"));
        if (oneUnit)
          c.add(QStringLiteral("m.mat_Unit = ?"), {DbValue(unit)});
        // The end is exclusive at the next midnight, so the last day counts in full: 45000.75
        // becomes 45001. Choice 2 adds one more condition, whose value must then be bound last.
        if (activity > 0)
          c.add(QStringLiteral("exists (select 1 from _InvTranses where (itr_MatKey = m.mat_Key) and (itr_StockKey = "
                               "?) and (itr_Date >= ?) and (itr_Date < ?)%1)")
                    .arg(activity == 2 ? QStringLiteral(" and (itr_TransKind <> ?)") : QString()),
                activity == 2
                    ? QVector<DbValue>{DbValue(stock), DbValue::fromDateTime(from),
                                       DbValue::fromDateTime(TDateTime(int(to) + 1)), DbValue(InvOpeningTransKind)}
                    : QVector<DbValue>{DbValue(stock), DbValue::fromDateTime(from),
                                       DbValue::fromDateTime(TDateTime(int(to) + 1))});
      },
      rep);
}

// Request 176: the goods of a goods set.
void icrInsertSetMats(const TModuleSeam& seam, const TCntCaller& caller, D& req, D& rep) {
  const TDOMNode root = req.documentElement();
  const int set = GetXMLAttrInt(root, QStringLiteral("SetKey"));
  icrInsertCandidates(
      seam, caller, GetXMLAttrInt(root, QStringLiteral("InvCntArtKey")), {},
      [set](TCntCandidates& c, int) {
        // A set without lines matches nothing, and both counts then answer 0.
        c.add(QStringLiteral("exists (select 1 from _MatSetLines where (msl_SetKey = ?) and (msl_MatKey = m.mat_Key))"),
              {DbValue(set)});
      },
      rep);
}

}  // namespace

TDateTime InvCntFiscalYearStart(DbConnection& conn, TDateTime date) {
  auto cur = conn.query(QStringLiteral("select orvsys_StartDate, orvsys_StartDateIsFarsi from _orva_SysInf"));
  // These values stand when the settings table has no row.
  TDateTime booksStart = 0;
  bool solar = false;
  if (cur->next()) {
    booksStart = cur->isNull(0) ? 0 : cur->value(0).toDateTime();
    solar = cur->value(1).toInt() != 0;
  }
  return FiscalYearStartOf(solar, booksStart, date);
}

void AddInvCntCountRequests(TModuleSeam& seam, TCntCaller caller) {
  // One immutable copy is shared by the handlers, which keep it alive after this function returns.
  // Each handler also holds its own copy of seam.
  auto c = std::make_shared<const TCntCaller>(std::move(caller));
  seam.Request(InvCntInsertMultiMatReqNo, 0, [seam, c](int, D& req, D& rep) { icrInsertMultiMat(seam, *c, req, rep); });
  seam.Request(InvCntInsertSetMatsReqNo, 0, [seam, c](int, D& req, D& rep) { icrInsertSetMats(seam, *c, req, rep); });
  seam.Request(InvCntCopyColReqNo, 0, [seam, c](int, D& req, D& rep) { icrCopyCol(seam, *c, req, rep); });
  seam.Request(InvCntClearColReqNo, 0, [seam, c](int, D& req, D& rep) { icrClearCols(seam, *c, req, rep); });
  seam.Request(InvCntFCNullToZeroReqNo, 0, [seam, c](int, D& req, D& rep) { icrFinalNullToZero(seam, *c, req, rep); });
}

void InvCntNeedSheetLock(TVivURSrvDM& dm, const TCntCaller& caller, int sheet) { icrCheckSheet(dm, caller, sheet); }
