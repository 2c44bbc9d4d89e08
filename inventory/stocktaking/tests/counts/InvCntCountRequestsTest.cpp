// The stock-taking editor's tools on many lines as the server carries them
// out: add goods by conditions (175) or by goods set (176), fill a series
// (177), empty series (178), empty final counts to zero (317), on the lines the client's condition chooses within the
// sheet the request names, under the caller's lock and facilities, in process and over vivur-server, on both backends.
#include "core/XMLUtils.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/stocktaking/InvCntRequests.h"
#include "platform/xml/DOMDocument.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

namespace {

// One line's counts in whole units ("-" empty) and its second count's and
// final count's descriptions.
struct TLineSeed {
  std::optional<int> C1, C2, C3, Final;
  const char* Desc1 = nullptr;
  const char* Desc3 = nullptr;
};

class InvCntCountRequests : public InvSheetServedTest {
 protected:
  void SetUp() override {
    InvSheetServedTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    stock = insertKey("insert into _Stocks (st_Code, st_Name) values (1, 's') returning st_Key");
    other = insertKey("insert into _Stocks (st_Code, st_Name) values (2, 't') returning st_Key");
    sheet = insertKey(
        "insert into _InvCntArts (icart_Code, icart_StockKey, icart_Date) values (1, ?, ?) returning icart_Key",
        {DbValue(stock), DbValue::fromDateTime(EncodeDate(2022, 2, 1))});
    otherSheet = insertKey(
        "insert into _InvCntArts (icart_Code, icart_StockKey, icart_Date) values (2, ?, ?) returning icart_Key",
        {DbValue(other), DbValue::fromDateTime(EncodeDate(2022, 2, 1))});
    lock();
  }

  void lock() { sessions->AddActLock(app->Sid, InvCntArtEditLockKind, QVariant(QString::number(sheet))); }

  // The sheet's lines anew, one goods item each (codes 01, 02, ...), and
  // one line of the other sheet with counts 1 and an empty final count.
  void seed(const std::vector<TLineSeed>& lines) {
    conn->execute(QStringLiteral("delete from _InvCntTranses"));
    conn->execute(QStringLiteral("delete from _Mats"));
    keys.clear();
    const auto money = [](std::optional<int> v) { return v ? DbValue(qint64(*v) * 10000) : DbValue(); };
    const auto text = [](const char* s) { return s ? DbValue(QString::fromUtf8(s)) : DbValue(); };
    int n = 0;
    for (const TLineSeed& l : lines) {
      const QString code = QStringLiteral("%1").arg(++n, 2, 10, QLatin1Char('0'));
      const int mat =
          insertKey("insert into _Mats (mat_Code, mat_Name) values (?, 'm') returning mat_Key", {DbValue(code)});
      keys << insertKey(
          "insert into _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey, ictr_Cnt1, ictr_Cnt2, ictr_Cnt3, "
          "ictr_CntFinal, ictr_Desc1, ictr_Desc3) values (?, ?, ?, ?, ?, ?, ?, ?) returning ictr_Key",
          {DbValue(sheet), DbValue(mat), money(l.C1), money(l.C2), money(l.C3), money(l.Final), text(l.Desc1),
           text(l.Desc3)});
    }
    const int mat = insertKey("insert into _Mats (mat_Code, mat_Name) values ('99', 'x') returning mat_Key");
    otherLine = insertKey(
        "insert into _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey, ictr_Cnt1, ictr_Cnt2, ictr_Cnt3) values (?, ?, "
        "10000, 10000, 10000) returning ictr_Key",
        {DbValue(otherSheet), DbValue(mat)});
  }

  // Every line as "c1/c2/c3/final desc1/desc2/desc3/descFinal", in key
  // order, the other sheet's last.
  QStringList lines() {
    QStringList out;
    auto cur = conn->query(QStringLiteral(
        "select ictr_Cnt1, ictr_Cnt2, ictr_Cnt3, ictr_CntFinal, ictr_Desc1, ictr_Desc2, ictr_Desc3, ictr_DescFinal "
        "from _InvCntTranses order by ictr_Key"));
    while (cur->next()) {
      QStringList c, d;
      for (int i = 0; i < 4; ++i)
        c << (cur->isNull(i) ? QStringLiteral("-") : QString::number(cur->value(i).toCurrency().raw() / 10000));
      for (int i = 4; i < 8; ++i)
        d << (cur->isNull(i) ? QStringLiteral("-") : cur->value(i).toString());
      out << c.join(QLatin1Char('/')) + QLatin1Char(' ') + d.join(QLatin1Char('/'));
    }
    return out;
  }

  // The request's refusal, empty when it was carried out.
  QString send(int reqNo, const std::vector<std::pair<const char*, QString>>& attrs, TTestAccApp* a = nullptr) {
    auto doc = (a ? a : app)->CreateRequestDoc();
    TDOMNode root = doc->documentElement();
    root.setAttribute(QStringLiteral("InvCntArtKey"), sheet);
    for (const auto& [name, value] : attrs)
      root.setAttribute(QString::fromLatin1(name),
                        QLatin1String(name) == QLatin1String("WhereClause") ? EscapeXMLText(value) : value);
    try {
      (a ? a : app)->SendRequest(reqNo, *doc);
      const TDOMNode reply = doc->documentElement();
      counts = QStringLiteral("%1 %2").arg(GetXMLAttrRawStr(reply, QStringLiteral("MatsToInsertCount")),
                                           GetXMLAttrRawStr(reply, QStringLiteral("MatsErrorCnt")));
    } catch (const Exception& e) {
      return e.Message.isEmpty() ? QStringLiteral("refused") : e.Message;
    }
    return QString();
  }
  QString copy(int mode, int src, int dst, const QString& where = QString()) {
    return send(InvCntCopyColReqNo, {{"CDSFrameMode", QString::number(mode)},
                                     {"SrcCntNo", QString::number(src)},
                                     {"DstCntNo", QString::number(dst)},
                                     {"WhereClause", where}});
  }
  QString clear(int bits, const QString& where = QString()) {
    return send(InvCntClearColReqNo,
                {{"CDSFrameMode", QStringLiteral("0")}, {"CntsToNull", QString::number(bits)}, {"WhereClause", where}});
  }
  QString zero(const QString& where = QString()) { return send(InvCntFCNullToZeroReqNo, {{"WhereClause", where}}); }
  QString keyIn(std::initializer_list<int> which) {
    QStringList k;
    for (int i : which)
      k << QString::number(keys[i]);
    return QStringLiteral("(ictr_Key in (%1))").arg(k.join(QStringLiteral(", ")));
  }

  int stock = 0, other = 0, sheet = 0, otherSheet = 0, otherLine = 0;
  QVector<int> keys;
  QString counts;  // the last reply's MatsToInsertCount and MatsErrorCnt
  static constexpr char kOther[] = "1/1/1/- -/-/-/-";
};

constexpr std::nullopt_t _ = std::nullopt;

// The common value is the value the other non-empty counts agree on; lines
// where they differ or are all empty keep their target, and the
// description follows the first count that has one. A single series is
// copied with its description where it has a value. The other sheet's
// line never changes.
TEST_P(InvCntCountRequests, FillingASeriesTakesTheSourceWhereItHasAValue) {
  const std::vector<TLineSeed> seedLines = {
      {5, _, 5, _, "a", "b"},      // 1 and 3 agree
      {5, _, 6, _, "a"},           // they differ
      {_, 2, 7, _, nullptr, "c"},  // only 3 has a value
      {_, 4, _, _},                // none has one
      {5, 9, 5, 1},                // agree over an old value
  };
  const struct {
    const char* what;
    int mode, src, dst;
    std::vector<const char*> after;
  } cases[] = {
      {"count 2 from the common value of 1 and 3",
       0,
       0,
       1,
       {"5/5/5/- a/a/b/-", "5/-/6/- a/-/-/-", "-/7/7/- -/c/c/-", "-/4/-/- -/-/-/-", "5/5/5/1 -/-/-/-"}},
      {"count 2 from count 1",
       0,
       1,
       1,
       {"5/5/5/- a/a/b/-", "5/5/6/- a/a/-/-", "-/2/7/- -/-/c/-", "-/4/-/- -/-/-/-", "5/5/5/1 -/-/-/-"}},
      {"count 1 from count 3",
       0,
       3,
       0,
       {"5/-/5/- b/-/b/-", "6/-/6/- -/-/-/-", "7/2/7/- c/-/c/-", "-/4/-/- -/-/-/-", "5/9/5/1 -/-/-/-"}},
      {"the final count from the common value of all three",
       1,
       0,
       0,
       {"5/-/5/5 a/-/b/a", "5/-/6/- a/-/-/-", "-/2/7/- -/-/c/-", "-/4/-/4 -/-/-/-", "5/9/5/1 -/-/-/-"}},
      {"the final count from count 2 in the errors' mode",
       2,
       2,
       0,
       {"5/-/5/- a/-/b/-", "5/-/6/- a/-/-/-", "-/2/7/2 -/-/c/-", "-/4/-/4 -/-/-/-", "5/9/5/9 -/-/-/-"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    seed(seedLines);
    EXPECT_EQ(copy(c.mode, c.src, c.dst), QString());
    QStringList want;
    for (const char* l : c.after)
      want << QString::fromUtf8(l);
    want << QString::fromLatin1(kOther);
    EXPECT_EQ(lines(), want);
  }
}

// A series is not filled from itself, nor the final count in the first
// counts' mode, nor a count series in the final count's.
TEST_P(InvCntCountRequests, ASeriesIsNotFilledFromItselfOrAcrossModes) {
  seed({{5, 6, 7, _}});
  const QStringList before = lines();
  for (auto [mode, src, dst] : {std::tuple{0, 2, 1}, {0, 1, 3}, {1, 0, 1}, {3, 0, 0}, {0, 4, 0}}) {
    SCOPED_TRACE(testing::Message() << mode << " " << src << " " << dst);
    EXPECT_FALSE(copy(mode, src, dst).isEmpty());
  }
  EXPECT_EQ(lines(), before);
}

// Clearing empties the ticked series with their descriptions; zeroing gives
// only the empty final counts a 0.
TEST_P(InvCntCountRequests, ClearingAndZeroingTouchOnlyWhatTheyName) {
  const std::vector<TLineSeed> seedLines = {{5, 6, 7, 8, "a", "b"}, {1, _, _, _}};
  seed(seedLines);
  EXPECT_EQ(clear(CntNull1 | CntNull3), QString());
  EXPECT_EQ(lines(), QStringList({"-/6/-/8 -/-/-/-", "-/-/-/- -/-/-/-", kOther}));
  seed(seedLines);
  EXPECT_EQ(clear(CntNullFinal), QString());
  EXPECT_EQ(lines(), QStringList({"5/6/7/- a/-/b/-", "1/-/-/- -/-/-/-", kOther}));
  seed(seedLines);
  EXPECT_EQ(zero(), QString());
  EXPECT_EQ(lines(), QStringList({"5/6/7/8 a/-/b/-", "1/-/-/0 -/-/-/-", kOther}));
  for (int bits : {0, 16, -1}) {
    seed(seedLines);
    EXPECT_FALSE(clear(bits).isEmpty()) << bits;
    EXPECT_EQ(lines(), QStringList({"5/6/7/8 a/-/b/-", "1/-/-/- -/-/-/-", kOther})) << bits;
  }
}

// The client's condition chooses among the sheet's lines by the lines'
// columns and joins (money compared in whole units); a condition that
// writes, leaves its clause or reaches for another sheet's lines changes
// nothing beyond the sheet.
TEST_P(InvCntCountRequests, TheConditionChoosesOnlyAmongTheSheetsLines) {
  const std::vector<TLineSeed> seedLines = {{1, _, _, _}, {6, _, _, _}, {9, _, _, _}};
  const struct {
    const char* what;
    QString where;
    bool refused;
    std::vector<const char*> after;
  } cases[] = {
      {"the marked rows", QStringLiteral("%marked"), false, {"1/-/-/0", "6/-/-/-", "9/-/-/0"}},
      {"a count above 5", QStringLiteral("ictr_Cnt1 > 5"), false, {"1/-/-/-", "6/-/-/0", "9/-/-/0"}},
      {"a goods code range",
       QStringLiteral("(mat_Code >= N'02') and (mat_Code <= N'02')"),
       false,
       {"1/-/-/-", "6/-/-/0", "9/-/-/-"}},
      {"the error rows' goods",
       QStringLiteral("mat_Key in (select ictr_MatKey from _InvCntTranses where ictr_Cnt1 = 1)"),
       false,
       {"1/-/-/0", "6/-/-/-", "9/-/-/-"}},
      {"no marked row", QStringLiteral("ictr_Key is Null"), false, {"1/-/-/-", "6/-/-/-", "9/-/-/-"}},
      {"a stock the lines' goods do not have",
       QStringLiteral("MatEffAmnt > 0"),
       false,
       {"1/-/-/-", "6/-/-/-", "9/-/-/-"}},
      {"goods without stock",
       QStringLiteral("(MatEffAmnt is null) and (ictr_Cnt1 < 9)"),
       false,
       {"1/-/-/0", "6/-/-/0", "9/-/-/-"}},
      {"every line of every sheet", QStringLiteral("1 = 1) or (1 = 1"), true, {"1/-/-/-", "6/-/-/-", "9/-/-/-"}},
      {"another sheet's line", QStringLiteral("ictr_Key = %1 or 1 = 1"), false, {"1/-/-/0", "6/-/-/0", "9/-/-/0"}},
      {"a second statement",
       QStringLiteral("1 = 1; update _InvCntTranses set ictr_CntFinal = 3"),
       true,
       {"1/-/-/-", "6/-/-/-", "9/-/-/-"}},
      {"a clause closed inside a bracketed name",
       QStringLiteral("[x)] = 1) or (1 = 1"),
       true,
       {"1/-/-/-", "6/-/-/-", "9/-/-/-"}},
      {"a statement after a backslash before a quote",
       QStringLiteral("mat_Code = E'\\' or 1 = 1; update _InvCntTranses set ictr_CntFinal = 3 --'"),
       true,
       {"1/-/-/-", "6/-/-/-", "9/-/-/-"}},
      {"a write inside",
       QStringLiteral("ictr_Key in (with w as (update _InvCntTranses set ictr_Cnt2 = 4 returning "
                      "ictr_Key) select ictr_Key from w)"),
       true,
       {"1/-/-/-", "6/-/-/-", "9/-/-/-"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    seed(seedLines);
    QString where = c.where.contains(QLatin1String("%1")) ? c.where.arg(otherLine) : c.where;
    if (where == QLatin1String("%marked"))
      where = keyIn({0, 2});
    EXPECT_EQ(zero(where).isEmpty(), !c.refused);
    QStringList want;
    for (const char* l : c.after)
      want << QString::fromLatin1(l) + QStringLiteral(" -/-/-/-");
    want << QString::fromLatin1(kOther);
    EXPECT_EQ(lines(), want);
  }
}

// Each tool needs the facility of the counts it writes and the caller's
// lock on the sheet; another session's lock refuses naming its holder. A
// refused request changes nothing; the same request with the right passes.
TEST_P(InvCntCountRequests, EachToolNeedsItsFacilityAndTheLock) {
  const std::vector<TLineSeed> seedLines = {{5, _, 5, _}};
  const struct {
    const char* what;
    std::function<QString()> send;
    std::vector<int> without;
    const char* after;
  } cases[] = {
      {"a first count filled", [&] { return copy(0, 0, 1); }, {522}, "5/5/5/-"},
      {"a final count filled", [&] { return copy(1, 0, 0); }, {523}, "5/-/5/5"},
      {"first counts cleared", [&] { return clear(CntNull1); }, {522}, "-/-/5/-"},
      {"the final count cleared", [&] { return clear(CntNullFinal); }, {523}, "5/-/5/-"},
      {"both cleared", [&] { return clear(CntNull3 | CntNullFinal); }, {523}, "5/-/-/-"},
      {"empty finals zeroed", [&] { return zero(); }, {523}, "5/-/5/0"},
      {"empty finals zeroed without reading sheets", [&] { return zero(); }, {518}, "5/-/5/0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    seed(seedLines);
    withoutFacilities(c.without);
    EXPECT_FALSE(c.send().isEmpty());
    EXPECT_EQ(lines(), QStringList({"5/-/5/- -/-/-/-", kOther}));
    withoutFacilities({});
    EXPECT_EQ(c.send(), QString());
    EXPECT_EQ(lines(), QStringList({QString::fromLatin1(c.after) + QStringLiteral(" -/-/-/-"), kOther}));
  }

  seed(seedLines);
  sessions->ReleaseActLock(app->Sid, InvCntArtEditLockKind, QVariant(QString::number(sheet)));
  EXPECT_TRUE(zero().contains(QString::fromUtf8("برگه شمارش پيش از اصلاح بايد براي اصلاح باز شود.")))
      << zero().toStdString();
  app2 = login(1);
  sessions->AddActLock(app2->Sid, InvCntArtEditLockKind, QVariant(QString::number(sheet)));
  const QString held = zero();
  EXPECT_TRUE(held.contains(QString::fromUtf8("کاربر ديگري در حال اصلاح اين برگه شمارش است."))) << held.toStdString();
  EXPECT_EQ(lines(), QStringList({"5/-/5/- -/-/-/-", kOther}));
}

VIVUR_ACC_ROADS(InvCntCountRequests);

// The goods of the adding requests: group 1 kept by the sheet's warehouse
// with its goods 101 to 103, goods 201 kept by the warehouse itself, goods
// 301 kept by none, service 104.
class InvCntAddGoods : public InvCntCountRequests {
 protected:
  void SetUp() override {
    InvCntCountRequests::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    seed({});
    conn->execute(QStringLiteral("delete from _InvCntTranses"));
    const struct {
      const char* code;
      const char* name;
      int cdc, service, batch, unit;
    } goods[] = {{"1", "group", 1, 0, 0, 1},   {"101", "bolt", 0, 1, 0, 1},   {"102", "nut", 0, 1, 0, 2},
                 {"103", "board", 0, 1, 1, 1}, {"104", "boring", 0, 2, 0, 1}, {"201", "bolt 2", 0, 1, 0, 1},
                 {"301", "bolt 3", 0, 1, 0, 1}};
    conn->execute(QStringLiteral("delete from _Units where ut_Num > 0"));
    for (int unit : {1, 2})
      units << insertKey("insert into _Units (ut_Code, ut_Name) values (?, 'u') returning ut_Num", {DbValue(unit)});
    for (const auto& g : goods)
      mats[QString::fromLatin1(g.code)] = insertKey(
          "insert into _Mats (mat_Code, mat_Name, mat_CDC, mat_IsService, mat_BatchBased, mat_Unit) values (?, ?, "
          "?, ?, ?, ?) returning mat_Key",
          {DbValue(QString::fromLatin1(g.code)), DbValue(QString::fromLatin1(g.name)), DbValue(g.cdc),
           DbValue(g.service), DbValue(g.batch), DbValue(units[g.unit - 1])});
    for (const char* kept : {"1", "201"})
      conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                    {DbValue(mats[QString::fromLatin1(kept)]), DbValue(stock)});
    // Goods 301 is kept by the other warehouse: not this sheet's.
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(mats[QStringLiteral("301")]), DbValue(other)});
  }
  // The goods codes of the sheet's lines in the order of their keys.
  QStringList sheetGoods(int which = 0) {
    QStringList out;
    auto cur = conn->query(QStringLiteral("select mat_Code from _InvCntTranses inner join _Mats on mat_Key = "
                                          "ictr_MatKey where ictr_InvCntArtKey = ? order by ictr_Key"),
                           {DbValue(which ? which : sheet)});
    while (cur->next())
      out << cur->value(0).toString();
    return out;
  }
  QString add(std::vector<std::pair<const char*, QString>> attrs) {
    if (std::none_of(attrs.begin(), attrs.end(), [](const auto& a) { return QLatin1String(a.first) == "Kind"; }))
      attrs.insert(attrs.begin(), {"Kind", QStringLiteral("0")});
    attrs.push_back({"FrameWhereClause", QStringLiteral("ictr_Key is Null")});
    counts.clear();
    return send(InvCntInsertMultiMatReqNo, attrs);
  }
  void lineOf(const char* code, int onSheet) {
    conn->execute(QStringLiteral("insert into _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey) values (?, ?)"),
                  {DbValue(onSheet), DbValue(mats[QString::fromLatin1(code)])});
  }
  // One inventory line of goods 101 in the sheet's warehouse.
  void invLine(const char* code, int kind, TDateTime date) {
    if (number(QStringLiteral("select count(*) from _Arts")) == 0) {
      conn->execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')"));
      conn->execute(
          QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_Level) values (1, '1', 'a', 1)"));
      conn->execute(QStringLiteral("insert into _Arts (art_Date, art_Dept, art_Num, art_NumInDept) select ?, "
                                   "min(u_Dept), 1, 1 from _Users"),
                    {DbValue::fromDateTime(date)});
    }
    conn->execute(
        QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order) select max(art_Key), "
                       "max(acc_Key), 1 from _Arts, _Accs"));
    conn->execute(
        QStringLiteral("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_Order, "
                       "itr_TransKind, itr_MatKey, itr_StockKey, itr_InvCenterKey, itr_Amount, itr_Price, "
                       "itr_OppKind) select max(tr_Key), max(tr_ArtKey), ?, 1, ?, ?, ?, %1, 10000, 0, 1 "
                       "from _Transes, _InvCenters")
            // Opening stock names no centre.
            .arg(kind == InvOpeningTransKind ? QStringLiteral("NULL") : QStringLiteral("max(ic_Key)")),
        {DbValue::fromDateTime(date), DbValue(kind), DbValue(mats[QString::fromLatin1(code)]), DbValue(stock)});
  }
  int number(const QString& sql) { return conn->scalar(sql).toInt(); }
  static QString day(int y, int m, int d) { return QString::number(EncodeDate(y, m, d), 'f', 1); }

  QHash<QString, int> mats;
  QVector<int> units;
};

// The goods of the last level that the warehouse keeps, by the request's
// conditions, go onto the sheet in code order; services, groups and goods
// the warehouse does not keep never do.
TEST_P(InvCntAddGoods, TheConditionsChooseTheGoodsTheWarehouseKeeps) {
  const struct {
    const char* what;
    std::vector<std::pair<const char*, QString>> attrs;
    QStringList added;
  } cases[] = {
      {"every goods item", {}, {"101", "102", "103", "201"}},
      {"a code range", {{"Kind", "0"}, {"StCode", "102"}, {"EndCode", "103"}}, {"102", "103"}},
      {"a name search", {{"Kind", "1"}, {"NameSrch", "bo"}}, {"101", "103", "201"}},
      {"a name holding a LIKE sign", {{"Kind", "1"}, {"NameSrch", "b%t"}}, {}},
      {"a code pattern", {{"Kind", "2"}, {"CodeSrch", "10?"}}, {"101", "102", "103"}},
      {"batch-based goods", {{"Kind", "0"}, {"BatchedOnly", "1"}}, {"103"}},
      {"one unit", {{"Kind", "0"}, {"UnitNum", "%unit2"}}, {"102"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    conn->execute(QStringLiteral("delete from _InvCntTranses"));
    auto attrs = c.attrs;
    for (auto& a : attrs)
      if (a.second == QLatin1String("%unit2"))
        a.second = QString::number(units[1]);
    EXPECT_EQ(add(attrs), QString());
    EXPECT_EQ(sheetGoods(), c.added);
    EXPECT_EQ(counts, QStringLiteral("%1 0").arg(c.added.size()));
  }
}

// The activity choice: goods with a transaction in the warehouse between
// the dates, or with one other than opening stock.
TEST_P(InvCntAddGoods, TheActivityChoiceLooksAtTheWarehousesTransactions) {
  invLine("101", InvOpeningTransKind, EncodeDate(2022, 1, 1));
  invLine("102", 0, EncodeDate(2022, 12, 31));
  invLine("103", 0, EncodeDate(2023, 1, 1));  // after the dates
  const struct {
    int activity;
    QStringList added;
  } cases[] = {{0, {"101", "102", "103", "201"}}, {1, {"101", "102"}}, {2, {"102"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.activity);
    conn->execute(QStringLiteral("delete from _InvCntTranses"));
    EXPECT_EQ(add({{"Kind", "0"},
                   {"ActivityCtrl", QString::number(c.activity)},
                   {"StDate", day(2022, 1, 1)},
                   {"EndDate", day(2022, 12, 31)}}),
              QString());
    EXPECT_EQ(sheetGoods(), c.added);
  }
}

// Goods already on this sheet or on another sheet of the warehouse are
// counted as errors and not added again; a sheet of another warehouse
// does not count. With every candidate on a sheet both counts are equal.
TEST_P(InvCntAddGoods, GoodsOnASheetOfTheWarehouseAreErrors) {
  const int second =
      insertKey("insert into _InvCntArts (icart_Code, icart_StockKey, icart_Date) values (3, ?, ?) returning icart_Key",
                {DbValue(stock), DbValue::fromDateTime(EncodeDate(2022, 3, 1))});
  lineOf("101", sheet);
  lineOf("102", second);
  lineOf("103", otherSheet);
  EXPECT_EQ(add({}), QString());
  EXPECT_EQ(counts, QStringLiteral("4 2"));
  EXPECT_EQ(sheetGoods(), QStringList({"101", "103", "201"}));
  EXPECT_EQ(add({}), QString());
  EXPECT_EQ(counts, QStringLiteral("4 4"));
  EXPECT_EQ(sheetGoods(), QStringList({"101", "103", "201"}));
  EXPECT_EQ(sheetGoods(second), QStringList({"102"}));

  // A goods set: its goods the warehouse keeps, services left out.
  const int set = insertKey("insert into _MatSets (ms_Name) values ('s') returning ms_Key");
  for (const char* code : {"102", "104", "301", "201"})
    conn->execute(QStringLiteral("insert into _MatSetLines (msl_SetKey, msl_MatKey) values (?, ?)"),
                  {DbValue(set), DbValue(mats[QString::fromLatin1(code)])});
  conn->execute(QStringLiteral("delete from _InvCntTranses where ictr_InvCntArtKey = ?"), {DbValue(sheet)});
  counts.clear();
  EXPECT_EQ(send(InvCntInsertSetMatsReqNo, {{"SetKey", QString::number(set)}, {"FrameWhereClause", QString()}}),
            QString());
  EXPECT_EQ(counts, QStringLiteral("2 1"));
  EXPECT_EQ(sheetGoods(), QStringList({"201"}));
}

// Adding needs 521 and either count facility and the caller's lock; a
// refused request adds nothing.
TEST_P(InvCntAddGoods, AddingNeedsItsFacilitiesAndTheLock) {
  const struct {
    std::vector<int> without;
    bool refused;
  } cases[] = {{{521}, true}, {{522, 523}, true}, {{522}, false}, {{523}, false}, {{518}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.without.front());
    conn->execute(QStringLiteral("delete from _InvCntTranses"));
    withoutFacilities(c.without);
    EXPECT_EQ(add({}).isEmpty(), !c.refused);
    EXPECT_EQ(sheetGoods().size(), c.refused ? 0 : 4);
  }
  withoutFacilities({});
  conn->execute(QStringLiteral("delete from _InvCntTranses"));
  sessions->ReleaseActLock(app->Sid, InvCntArtEditLockKind, QVariant(QString::number(sheet)));
  EXPECT_FALSE(add({}).isEmpty());
  EXPECT_EQ(sheetGoods(), QStringList());
}

VIVUR_ACC_ROADS(InvCntAddGoods);

}  // namespace
