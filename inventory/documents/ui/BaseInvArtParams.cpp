/*
 * Holds the settings of one inventory document kind along with the current document key,
 * department and fiscal year, and uses them to set up line pick lists, check warehouse codes and
 * move between documents. LoadKind has to run first, because the masks, limits and numbering mode
 * it reads steer the other methods. The navigation searches also need FYStart and FYEnd, which
 * SetFYRange sets either directly or through ReadArtDate. Each search builds its SQL on navHead,
 * takes one row through invNavFirstKey and hands back a key; only GoToSeriesNum stores that key in
 * ArtKey.
 */
#include "inventory/documents/ui/BaseInvArtParams.h"

#include "client/AccHU.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvArtKindsDD_DM.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace {

QString invNavText(const char* text) { return QString::fromUtf8(text); }

TAccCltApp& invNavApp() {
  TAccCltApp* app = AccCltApp();
  if (!app)
    throw Exception(QStringLiteral("Sys Error: no application object - TBaseInvArtParams"));
  return *app;
}

// Exclusive upper bound of the kind loops. Each kind is one bit of a uint64_t, so this cannot go
// above 64 without changing the set type.
constexpr int InvTransKindCount = 52;

}  // namespace

TBaseInvArtParams::TBaseInvArtParams(TDataDef* dataDef, int formIndex, int imageIndex, bool showWait,
                                     TDataSetDef* detailDSD)
    : TReportParams(dataDef, formIndex, imageIndex, showWait, detailDSD) {}

// DefaultStockKey is cleared on every call and set again only for class 0 or 1, when the default
// code is positive, lies in the warehouse range and exists in _Stocks. With a range of 100 to 199,
// a default code of 250 leaves the key at 0.
void TBaseInvArtParams::LoadKind(int kindKey) {
  DefaultStockKey = 0;
  TAccCltApp& app = invNavApp();
  // The flag is needed beside the key comparison: before the first load, a requested key could
  // equal KindKey by chance and the read would be skipped.
  if (!kindLoaded_ || kindKey != KindKey) {
    TReqQuery q(app,
                QStringLiteral("iak_Class, iak_TransKinds, iak_DefaultTransKind, iak_StStockCode, iak_EndStockCode, "
                               "iak_OppKinds, iak_NumberByStock, iak_DefaultSeries, iak_Zfd, iak_ZfdArtDlg, "
                               "iak_ZfdTransDlg, iak_MD, iak_NFZfd, iak_NFZfdArtDlg, iak_NFZfdTransDlg, iak_NFMD, "
                               "iak_DefaultStockCode from _InvArtKinds where iak_Key = ?"),
                {qpInt(kindKey)});
    // A missing row throws before the other kind settings are touched, so they still describe the
    // kind loaded earlier.
    if (!q.HasRow())
      throw Exception(invNavText(SInvArtKindNotFound));
    // The indexes follow the column order of the select above, so a column added in the middle
    // shifts all the later ones.
    Class = q.Int(0);
    TransKinds = q.Int(1);
    // For classes 0 and 1 the column holds a position in that class's kind list and must be
    // translated; for other classes it is taken as the kind itself.
    const int defPos = q.Int(2);
    if (Class == 0)
      DefaultTransKind = RequireInvArtKindsDD().RcvKindByIndex(defPos);
    else if (Class == 1)
      DefaultTransKind = RequireInvArtKindsDD().ExtKindByIndex(defPos);
    else
      DefaultTransKind = defPos;
    StStockCode = q.Int(3);
    EndStockCode = q.Int(4);
    OppKinds = q.Int(5);
    NumberByStock = q.Int(6) != 0;
    DefaultSeries = q.Int(7);
    KindZfd = q.Int(8);
    KindZfdArtDlg = q.Int(9);
    KindZfdTransDlg = q.Int(10);
    KindMD = q.Int(11);
    KindNFZfd = q.Int(12);
    KindNFZfdArtDlg = q.Int(13);
    KindNFZfdTransDlg = q.Int(14);
    KindNFMD = q.Int(15);
    defaultStockCode_ = q.Int(16);
    KindKey = kindKey;
    kindLoaded_ = true;
  }
  // The default warehouse is read again for the same kind too, so that a
  // second load of one kind keeps it.
  const bool inRange = (StStockCode <= 0 || defaultStockCode_ >= StStockCode) &&
                       (EndStockCode <= 0 || defaultStockCode_ <= EndStockCode);
  if ((Class == 0 || Class == 1) && defaultStockCode_ > 0 && inRange) {
    TReqQuery q(app, QStringLiteral("st_Key from _Stocks where st_Code = ?"), {qpInt(defaultStockCode_)});
    if (q.HasRow())
      DefaultStockKey = q.Int(0);
  }
}

// The order matters: ReadArtDate looks the document up by both ArtKey and KindKey, so both must be
// in place before it runs. It throws if the document does not belong to that kind.
void TBaseInvArtParams::AssignFrom(const TBaseInvArtParams& other) {
  LoadKind(other.KindKey);
  ArtKey = other.ArtKey;
  Dept = other.Dept;
  SelectMode = other.SelectMode;
  ReadArtDate();
}

// A zero date means no date was given, and the configured current year is used, or today's fiscal
// year if none is configured. FYEnd is the day before the next year starts, so both ends are
// inclusive.
void TBaseInvArtParams::SetFYRange(TDateTime date) {
  const TSysInf& inf = invNavApp().SysInf();
  if (date == 0)
    FYStart = inf.CurFYStart != 0 ? inf.CurFYStart : inf.GetFiscalYearStartOf(Date());
  else
    FYStart = inf.GetFiscalYearStartOf(date);
  FYEnd = inf.NextFiscalYearStart(FYStart) - 1;
}

void TBaseInvArtParams::ReadArtDate() {
  TDateTime date = 0;
  {
    TReqQuery q(invNavApp(),
                QStringLiteral("art_Date from _InvArts inner join _Arts on iart_ArtKey = art_Key "
                               "where (iart_Key = ?) and (iart_InvArtKindKey = ?)"),
                {qpInt(ArtKey), qpInt(KindKey)});
    if (!q.HasRow())
      throw Exception(invNavText(SInvArtNotFound));
    date = q.Date(0);
  }
  SetFYRange(date);
}

void TBaseInvArtParams::SetArtWhere(TDataSetDef* headerDef) const {
  headerDef->WhereClause = QStringLiteral("iart_Key = %1").arg(ArtKey);
}

// Bits in TransKinds are positions in the class's kind list, while bits in the result are the
// kinds themselves. If kind 14 sits at position 2, bit 2 of TransKinds (value 4) sets bit 14 here.
// Every class other than 0 is looked up as class 1, so callers should rule out other classes
// first.
uint64_t TBaseInvArtParams::AllowedTransKinds() const {
  const TInvArtKindsDD_DM& kinds = RequireInvArtKindsDD();
  uint64_t set = 0;
  for (int kind = 0; kind < InvTransKindCount; ++kind) {
    const int pos = Class == 0 ? kinds.RcvKindIndex(kind) : kinds.ExtKindIndex(kind);
    if (pos >= 0 && pos < 32 && (TransKinds & (1 << pos)) != 0)
      set |= uint64_t(1) << kind;
  }
  return set;
}

// PickList and ValueList are parallel, the shown name and the stored value at the same index, so
// each add or delete must touch both.
void TBaseInvArtParams::FillKindPickLists(TDataSetDef* lineDef) const {
  if (Class != 0 && Class != 1)
    return;
  const uint64_t allowed = AllowedTransKinds();
  if (TDDField* f = lineDef->FindField(QStringLiteral("itr_TransKind"))) {
    // Filled anew, so that a second call lists each kind once.
    f->PickList()->Clear();
    f->ValueList()->Clear();
    const auto add = [f](int kind) {
      f->PickList()->Add(InvArtKindName(kind, true));
      f->ValueList()->Add(QString::number(kind));
    };
    bool curReturn = false;
    for (int kind = 0; kind < InvTransKindCount; ++kind)
      if (allowed & (uint64_t(1) << kind)) {
        add(kind);
        curReturn = curReturn || (kind >= 12 && kind <= 23);
      }
    // Any allowed kind from 12 to 23 also brings in kind 48, unless the mask already listed it.
    if (curReturn && !(allowed & (uint64_t(1) << 48)))
      add(48);
  }
  // Runs backwards so that a deletion does not shift the entries still to be visited.
  if (TDDField* f = lineDef->FindField(QStringLiteral("itr_OppKind")))
    for (int i = f->ValueList()->Count() - 1; i >= 0; --i) {
      const int opp = f->ValueList()->Strings(i).toInt();
      if (opp < 0 || opp > 30 || !(OppKinds & (1 << opp))) {
        f->ValueList()->Delete(i);
        if (i < f->PickList()->Count())
          f->PickList()->Delete(i);
      }
    }
}

// The lower kind wins when both bits are set: OppKinds 6 gives 1, 4 gives 2, and 1 gives 0.
int TBaseInvArtParams::DefaultOppKind() const {
  if (OppKinds & 2)
    return 1;
  if (OppKinds & 4)
    return 2;
  return 0;
}

// A limit of zero or less leaves that end open. With limits 100 and 0, code 5000 passes and code
// 50 throws.
void TBaseInvArtParams::CheckStockCode(int code) const {
  if ((StStockCode <= 0 || code >= StStockCode) && (EndStockCode <= 0 || code <= EndStockCode))
    return;
  const QString from = StStockCode > 0 ? QString::number(StStockCode) : invNavText("ابتدا");
  const QString to = EndStockCode > 0 ? QString::number(EndStockCode) : invNavText("انتها");
  throw Exception(invNavText(SStockCodeOutOfRange).arg(code).arg(invNavText("از %1 تا %2").arg(from, to)));
}

// Works from the current fiscal year rather than FYStart and FYEnd, and covers documents of all
// kinds, narrowed only by a department above 0.
TDateTime TBaseInvArtParams::LastArtDate(int dept) const {
  const TSysInf& inf = invNavApp().SysInf();
  const TDateTime start = inf.CurFYStart != 0 ? inf.CurFYStart : inf.GetFiscalYearStartOf(Date());
  const TDateTime end = inf.NextFiscalYearStart(start) - 1;
  QString sql = QStringLiteral(
      "Max(art_Date) from _InvArts inner join _Arts on iart_ArtKey = art_Key where (art_Date >= ?) and (art_Date <= "
      "?)");
  TQueryParams params{qpDate(start), qpDate(end)};
  if (dept > 0) {
    sql += QStringLiteral(" AND art_Dept = ?");
    params.push_back(qpInt(dept));
  }
  TReqQuery q(invNavApp(), sql, params);
  return q.HasRow() ? q.Date(0) : TDateTime(0);
}

// ---- navigation ----

namespace {

// The first row's key of a navigation read; the trailing row limit stands
// for "Top 1" on both backends.
bool invNavFirstKey(const QString& sql, const TQueryParams& params, int& key) {
  key = 0;
  TReqQuery q(invNavApp(), sql + QStringLiteral(" limit 1"), params);
  if (!q.HasRow() || q.IsNull(0))
    return false;
  key = q.Int(0);
  return true;
}

}  // namespace

// The head every navigation read shares: the kind, [the warehouse key
// above 0], [the department above 0], with the warehouses joined when the
// kind numbers by warehouse.
QString TBaseInvArtParams::navHead(int stockKey, TQueryParams& params) const {
  QString sql = QStringLiteral("iart_Key from _InvArts inner join _Arts on iart_ArtKey = art_Key ");
  if (NumberByStock)
    sql += QStringLiteral("inner join _Stocks on iart_StockKey = st_Key ");
  sql += QStringLiteral("where (iart_InvArtKindKey = ?) and ");
  params = {qpInt(KindKey)};
  if (stockKey > 0) {
    sql += QStringLiteral("(iart_StockKey = ?) and ");
    params.push_back(qpInt(stockKey));
  }
  if (Dept > 0) {
    sql += QStringLiteral("(art_Dept = ?) and ");
    params.push_back(qpInt(Dept));
  }
  return sql;
}

// Finds the first document at or after the given number, not just an exact match: with 1/4, 1/7
// and 2/1 on file, asking for series 1, number 5 gives 1/7. When numbering is by warehouse, the
// lowest warehouse code comes first.
bool TBaseInvArtParams::FindBySeriesNum(int stockKey, int series, int num, int& key) const {
  TQueryParams params;
  QString sql = navHead(stockKey, params);
  sql += QStringLiteral(
      "(art_Date >= ?) and (art_Date <= ?) and ((iart_Series > ?) or ((iart_Series = ?) and (iart_Num >= ?))) order "
      "by ");
  if (NumberByStock)
    sql += QStringLiteral("st_Code, ");
  sql += QStringLiteral("iart_Series, iart_Num");
  params.insert(params.end(), {qpDate(FYStart), qpDate(FYEnd), qpInt(series), qpInt(series), qpInt(num)});
  return invNavFirstKey(sql, params, key);
}

bool TBaseInvArtParams::FindFirstLast(bool desc, int stockKey, int& key) const {
  const QString d = desc ? QStringLiteral(" desc") : QString();
  TQueryParams params;
  QString sql = navHead(stockKey, params);
  sql += QStringLiteral("(art_Date >= ?) and (art_Date <= ?) order by art_Date%1, ").arg(d);
  if (NumberByStock)
    sql += QStringLiteral("st_Code%1, ").arg(d);
  sql += QStringLiteral("iart_Series%1, iart_Num%1").arg(d);
  params.insert(params.end(), {qpDate(FYStart), qpDate(FYEnd)});
  return invNavFirstKey(sql, params, key);
}

// Compares date, warehouse code (if numbering uses it), series and number in turn, each deciding
// only when those before it are equal. The comparison is strict, so the current document is not
// found again. Going back reverses the sort as well, so that the single row read is the nearest
// one. The warehouse is not filtered, so steps can cross from one to another.
bool TBaseInvArtParams::FindNextPrev(bool next, int stockCode, int num, int series, TDateTime date, int& key) const {
  const QString cmp = next ? QStringLiteral(">") : QStringLiteral("<");
  const QString d = next ? QString() : QStringLiteral(" desc");
  TQueryParams params;
  QString sql = navHead(0, params);
  sql += QStringLiteral("(art_Date >= ?) and (art_Date <= ?) and ");
  params.insert(params.end(), {qpDate(FYStart), qpDate(FYEnd)});
  if (NumberByStock) {
    sql += QStringLiteral(
               "((art_Date %1 ?) or ((art_Date = ?) and (st_Code %1 ?)) or ((art_Date = ?) and (st_Code = ?) and "
               "(iart_Series %1 ?)) or ((art_Date = ?) and (st_Code = ?) and (iart_Series = ?) and (iart_Num %1 ?))) "
               "order by art_Date%2, st_Code%2, iart_Series%2, iart_Num%2")
               .arg(cmp, d);
    // One group of values for each "or" branch, in the order of the question marks; the branches
    // and this list must change together.
    params.insert(params.end(), {qpDate(date), qpDate(date), qpInt(stockCode), qpDate(date), qpInt(stockCode),
                                 qpInt(series), qpDate(date), qpInt(stockCode), qpInt(series), qpInt(num)});
  } else {
    sql += QStringLiteral(
               "((art_Date %1 ?) or ((art_Date = ?) and (iart_Series %1 ?)) or ((art_Date = ?) and (iart_Series = ?) "
               "and (iart_Num %1 ?))) order by art_Date%2, iart_Series%2, iart_Num%2")
               .arg(cmp, d);
    params.insert(params.end(), {qpDate(date), qpDate(date), qpInt(series), qpDate(date), qpInt(series), qpInt(num)});
  }
  return invNavFirstKey(sql, params, key);
}

// If nothing lies at or after the number, falls back to the last document of the year in any
// warehouse, still within Dept. When that fails too it throws with ArtKey unchanged, though the
// fiscal year range has already moved.
void TBaseInvArtParams::GoToSeriesNum(int stockKey, int series, int num, TDateTime date) {
  SetFYRange(date);
  int key = 0;
  if (!FindBySeriesNum(stockKey, series, num, key) && !FindFirstLast(true, 0, key))
    throw Exception(invNavText(SInvArtSeriesNumNotFound).arg(series).arg(num));
  ArtKey = key;
}
