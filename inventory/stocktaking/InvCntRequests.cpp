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
#include <memory>
#include <optional>

namespace {

using D = TDOMDocument;

[[noreturn]] void icrRefuse(const char* text) { throw Exception(QString::fromUtf8(text)); }

// The counts of one line: index 0 to 2 the first to third, 3 the final
// one; an empty count has no value.
struct TCntLine {
  int Key = 0;
  std::array<std::optional<qint64>, 4> Cnt;
  std::array<DbValue, 4> Desc;
};

constexpr const char* kCntCols[4] = {"ictr_Cnt1", "ictr_Cnt2", "ictr_Cnt3", "ictr_CntFinal"};
constexpr const char* kDescCols[4] = {"ictr_Desc1", "ictr_Desc2", "ictr_Desc3", "ictr_DescFinal"};
constexpr int kFinal = 3;
// Keys per statement of the writes.
constexpr int kChunk = 400;

// The lines the client's condition chooses in the sheet the request names,
// read under the caller's own reading rights.
class TCntScope {
 public:
  TCntScope(const TModuleSeam& seam, const TCntCaller& caller, const TDOMNode& root)
      : dm_(seam.Accounting()),
        sheet_(GetXMLAttrInt(root, QStringLiteral("InvCntArtKey"))),
        where_(GetXMLAttrStr(root, QStringLiteral("WhereClause")).trimmed()) {
    DbConnection& read = dm_.ReadOnlyConnection();
    if (sheet_ <= 0 ||
        read.scalar(QStringLiteral("select count(*) from _InvCntArts where icart_Key = ?"), {DbValue(sheet_)})
                .toInt() != 1)
      icrRefuse(SInvCntReqNoSheet);
    QString holder;
    if (caller.LockedByOther && caller.LockedByOther(sheet_, holder))
      throw EDbError(QStringLiteral("%1 {%2}").arg(QString::fromLatin1(SInvCntArtEditLockedByOther), holder),
                     DbErrorKind::Raised);
    if (!caller.HoldsLock || !caller.HoldsLock(sheet_))
      throw EDbError(QString::fromLatin1(SInvCntArtEditNotLocked), DbErrorKind::Raised);
    if (!where_.isEmpty() && !DbIsOneClause(where_, DbSqlRulesOf(read.backend())))
      icrRefuse(SInvCntReqBadScope);
  }

  // The keys of the chosen lines, in key order.
  QVector<int> Keys() {
    DbConnection& read = dm_.ReadOnlyConnection();
    auto sheet = dm_.UnconfinedReadOnlyConnection().query(
        QStringLiteral("select icart_StockKey, icart_Date from _InvCntArts where icart_Key = ?"), {DbValue(sheet_)});
    if (!sheet->next())
      icrRefuse(SInvCntReqNoSheet);
    const int stock = sheet->value(0).toInt();
    const TDateTime date = sheet->value(1).toDateTime();
    sheet.reset();

    QVector<DbValue> params;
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
      from += QStringLiteral(
          "left outer join (select itr_MatKey as MatAmntKey, sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) as "
          "MatEffAmnt from _InvTranses where (itr_Date >= ?) and (itr_Date <= ?) and (itr_StockKey = ?) group by "
          "itr_MatKey) MatAmount on (ictr_InvBatchKey is null) and (ictr_PriceRefKey is null) and (ictr_MatKey = "
          "MatAmntKey) ");
      params << DbValue::fromDateTime(fiscalYearStart(date)) << DbValue::fromDateTime(date) << DbValue(stock);
    }
    QString sql = QStringLiteral("select distinct ictr_Key ") + from + QStringLiteral("where (ictr_InvCntArtKey = ?)");
    params << DbValue(sheet_);
    if (!where_.isEmpty())
      sql += QStringLiteral(" and (%1)").arg(where_);
    sql += QStringLiteral(" order by ictr_Key");

    QVector<int> keys;
    auto cur = read.query(read.dialect().translate(sql, types()), params);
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
  TDateTime fiscalYearStart(TDateTime date) {
    auto cur = dm_.UnconfinedReadOnlyConnection().query(
        QStringLiteral("select orvsys_StartDate, orvsys_StartDateIsFarsi from _orva_SysInf"));
    TDateTime booksStart = 0;
    bool solar = false;
    if (cur->next()) {
      booksStart = cur->isNull(0) ? 0 : cur->value(0).toDateTime();
      solar = cur->value(1).toInt() != 0;
    }
    return FiscalYearStartOf(solar, booksStart, date);
  }

  TVivURSrvDM& dm_;
  int sheet_;
  QString where_;
};

// The marks of a key list of one statement and its values.
QString icrMarks(const QVector<int>& keys, int at, int n, QVector<DbValue>& params) {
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
  for (int at = 0; at < keys.size(); at += kChunk) {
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
  if (mode < 0 || mode > 2 || src < CntSrcCommon || src > 3)
    icrRefuse(SInvCntReqBadArgs);
  int target = kFinal;
  if (mode == 0) {
    if (dst < 0 || dst > 2 || src == dst + 1)
      icrRefuse(SInvCntReqBadArgs);
    target = dst;
  } else if (dst != 0) {
    icrRefuse(SInvCntReqBadArgs);
  }
  seam.Need(target == kFinal ? InvCntFinalFacility : InvCntCountsFacility);
  TCntScope scope(seam, caller, root);
  const QVector<int> keys = scope.Keys();

  DbConnection& conn = seam.Accounting().Connection();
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
      for (int i = 0; i < 3 && agree; ++i) {
        if (i == target || !l.Cnt[i])
          continue;
        if (!value) {
          value = l.Cnt[i];
          desc = l.Desc[i];
        } else if (*value != *l.Cnt[i]) {
          agree = false;
        } else if (desc.isNull()) {
          desc = l.Desc[i];
        }
      }
      if (!agree)
        value.reset();
    }
    if (!value)
      continue;
    update.bindAll({DbValue(Currency::fromRaw(*value)), desc, DbValue(l.Key)});
    changed += int(update.execute());
  }
  rep.documentElement().setAttribute(QStringLiteral("Cnt"), changed);
}

// Runs one update over the chosen keys, a chunk at a time.
int icrUpdateKeys(DbConnection& conn, const QString& set, const QString& cond, int sheet, const QVector<int>& keys) {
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
  if (bits <= 0 || bits > (CntNull1 | CntNull2 | CntNull3 | CntNullFinal))
    icrRefuse(SInvCntReqBadArgs);
  if (bits & (CntNull1 | CntNull2 | CntNull3))
    seam.Need(InvCntCountsFacility);
  if (bits & CntNullFinal)
    seam.Need(InvCntFinalFacility);
  TCntScope scope(seam, caller, root);
  const QVector<int> keys = scope.Keys();
  QStringList set;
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
  rep.documentElement().setAttribute(
      QStringLiteral("Cnt"), icrUpdateKeys(seam.Accounting().Connection(), QStringLiteral("ictr_CntFinal = 0"),
                                           QStringLiteral(" and (ictr_CntFinal is null)"), scope.Sheet(), keys));
}

}  // namespace

void AddInvCntCountRequests(TModuleSeam& seam, TCntCaller caller) {
  auto c = std::make_shared<const TCntCaller>(std::move(caller));
  seam.Request(InvCntCopyColReqNo, 0, [seam, c](int, D& req, D& rep) { icrCopyCol(seam, *c, req, rep); });
  seam.Request(InvCntClearColReqNo, 0, [seam, c](int, D& req, D& rep) { icrClearCols(seam, *c, req, rep); });
  seam.Request(InvCntFCNullToZeroReqNo, 0, [seam, c](int, D& req, D& rep) { icrFinalNullToZero(seam, *c, req, rep); });
}
