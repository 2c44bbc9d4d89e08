// The designed columns' conditions run through the inventory line list on
// both backends, in process and over vivur-server: each condition, read
// from its XML, selects exactly the lines an independent filter of the
// fixture's own values selects; the column numbers of a list of
// conditions give each line the position of the first condition it meets;
// the aggregated parameters leave out the lines without a centre or batch.
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/tests/sheetdefs/SheetDefModules.h"
#include "inventory/reports/ui/InvVQAggedParams.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "server/AccTreeProcs.h"

#include <functional>
#include <map>
#include <optional>

namespace {

// What the fixture knows of a line, independently of any SQL.
struct TLineFacts {
  // The generated itr_Key, by which the filter's answer is matched with the list's.
  int Key = 0;
  int TransKind = 0;
  int Class = 0;
  int KindKey = 0;
  TDateTime Date = 0;
  QString Mat, Center;  // empty centre: none
  int Stock = 0;
  int Batch = 0;  // batch code, 0: none
  // Codes as the account trees store them, not keys, since the conditions compare codes. Det1 is
  // empty when the line has no detail account.
  QString Acc, Det1;
  int Dept = 0, State = 0;
};

// A like pattern's match, "%" any run and "_" one character.
bool likeMatch(const QString& text, const QString& pat, int t = 0, int p = 0) {
  // t and p are the positions reached in text and pattern. A "%" first tries to match nothing,
  // then takes one more character of the text. "1_2" meets 112, 1x2, 1_2 and 1'2 but not 1120,
  // which has a character left when the pattern ends.
  if (p == pat.size())
    return t == text.size();
  if (pat[p] == QLatin1Char('%'))
    return likeMatch(text, pat, t, p + 1) || (t < text.size() && likeMatch(text, pat, t + 1, p));
  return t < text.size() && (pat[p] == QLatin1Char('_') || pat[p] == text[t]) && likeMatch(text, pat, t + 1, p + 1);
}

// Stores eight inventory lines and keeps the same values in facts, so a test can compare what the
// list's SQL returns with what plain C++ picks. read opens the list with a test's joins and WHERE
// clause, selected runs one condition through it, and expected filters facts.
class ColConds : public InvSheetServedTest {
 protected:
  static void SetUpTestSuite() { MakeSheetDefModules(); }
  void SetUp() override {
    InvSheetServedTest::SetUp();
    // A skip or fatal failure in the base's SetUp ends that function alone, so it is checked here
    // before app and conn are used.
    if (IsSkipped() || HasFatalFailure())
      return;
    const TSysInf& inf = app->SysInf();
    y1 = inf.GetFiscalYearStartOf(EncodeDate(2023, 6, 1));
    st1 = key("insert into _Stocks (st_Code, st_Name) values (12, 'central') returning st_Key");
    st2 = key("insert into _Stocks (st_Code, st_Name) values (15, 'east') returning st_Key");
    std::map<QString, int> centres;
    // Centre codes are text and compare as text: "4" sorts after "31", so a range from 31 takes in
    // both 31 and 4 and leaves out 3.
    for (const char* c : {"3", "31", "4"})
      centres[QString::fromLatin1(c)] =
          key("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values (?, ?, 'c') returning ic_Key",
              {DbValue(QString::fromLatin1(c)), DbValue(QString::fromLatin1(c).toInt())});
    std::map<int, int> batches;
    // Codes 3 and 7 lie on either side of 5, the bound the batch ranges use, so a range tells the
    // two apart.
    for (int code : {3, 7})
      batches[code] = key("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (?, ?, 'b') returning ib_Key",
                          {DbValue(code), DbValue::fromDateTime(y1)});
    const int a1 = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 3}, {"acc_name", "stock"}});
    const int a2 = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 4}, {"acc_name", "goods"}});
    const int t1 = AccTrees::InsertRow(*conn, AccTrees::Dets(), {{"det_num", 1}, {"det_name", "d1"}});
    const int t2 = AccTrees::InsertRow(*conn, AccTrees::Dets(), {{"det_num", 2}, {"det_name", "d2"}});
    // InsertRow is given numbers and names without codes, so the codes are read back from the rows
    // instead of being worked out here.
    auto code = [&](const char* sql, int k) { return conn->scalar(QString::fromUtf8(sql), {DbValue(k)}).toString(); };
    acc = {{a1, code("select acc_Code from _Accs where acc_Key = ?", a1)},
           {a2, code("select acc_Code from _Accs where acc_Key = ?", a2)}};
    det = {{t1, code("select det_Code from _Dets where det_Key = ?", t1)},
           {t2, code("select det_Code from _Dets where det_Key = ?", t2)}};
    const int unit = key("insert into _Units (ut_Code, ut_Name) values (5, 'kilo') returning ut_Num");
    const int pat =
        key("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (8, 'fifo', 3) returning mfp_Key");
    std::map<QString, int> goods;
    // Some codes hold "_", "%" or a quote as ordinary characters, so a pattern read wrongly picks
    // other lines: 1_2 is a stored code and also a pattern that meets 112.
    for (const char* m : {"01", "112", "1x2", "1_2", "1%9", "1'2", "20", "1120"})
      goods[QString::fromUtf8(m)] =
          key("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) values (?, 'g', ?, ?) returning mat_Key",
              {DbValue(QString::fromUtf8(m)), DbValue(unit), DbValue(pat)});
    auto kind = [&](int code, int cls) {
      return key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (?, 'k', ?) returning iak_Key",
                 {DbValue(code), DbValue(cls)});
    };
    rc = kind(900, 0);
    is = kind(901, 1);
    op = kind(902, 2);
    const std::map<int, int> classOf = {{rc, 0}, {is, 1}, {op, 2}};
    // The dates lie 10, 40 and 70 days after the fiscal year's start, so a range bounded by d1 has
    // lines on both sides.
    d0 = y1 + 10;
    d1 = y1 + 40;
    d2 = y1 + 70;
    struct Row {
      int transKind, kindKey;
      TDateTime date;
      const char *mat, *center;
      int stock, batch, acc, det, dept, state;
    };
    // The third row is dated d1 + 0.9, late in that day, so an EndDate of d1 has to cover the
    // whole day to select it. The first row must not be of kind 12 or 51, because rows of those
    // kinds refer back to the first line.
    const Row rows[] = {
        {0, rc, d0, "01", "3", st1, 0, a1, t1, 1, 0},       {51, is, d1, "112", "31", st2, 3, a2, t2, 2, 1},
        {36, is, d1 + 0.9, "1x2", "", st1, 7, a1, 0, 1, 2}, {12, op, d2, "1_2", "4", st2, 0, a2, t1, 2, 0},
        {33, rc, d0, "1%9", "3", st1, 7, a1, t2, 1, 1},     {0, rc, d2, "1'2", "31", st1, 3, a2, 0, 1, 0},
        {37, is, d2, "20", "", st2, 0, a1, t1, 2, 2},       {51, op, d0, "1120", "4", st1, 7, a2, t2, 1, 1},
    };
    int order = 0;
    for (const Row& r : rows) {
      const QString center = QString::fromUtf8(r.center);
      const int c = center.isEmpty() ? 0 : centres.at(center);
      // Where the line has no centre, the sheet is still given centre 3. A condition that read the
      // sheet's centre instead of the line's would then select goods 1x2 and 20 for the pattern 3%
      // and fail. Braced values are evaluated left to right, so ++order comes before the two reads
      // that follow it.
      const int s = insertSheet(
          {r.kindKey, r.date, r.dept, r.stock, c ? c : centres.at(QStringLiteral("3")), 1, ++order, order, order, 0});
      // insertSheet gives the sheet's key, while the state and the lines below need the voucher's,
      // which is read from the sheet's row.
      const int art =
          conn->scalar(QStringLiteral("select iart_ArtKey from _InvArts where iart_Key = ?"), {DbValue(s)}).toInt();
      conn->execute(QStringLiteral("update _Arts set art_State = ? where art_Key = ?"),
                    {DbValue(r.state), DbValue(art)});
      // The voucher line carries the account, the detail account and the tr_InvKind of 1 that the
      // tests' WHERE clauses ask for. The inventory line below refers to it by tr_Key. A detail
      // key of 0 is stored as null.
      const int trans = key(
          "insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det1Key, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, "
          "tr_OrgArtKey) values (?, ?, ?, ?, ?, 0, 2, 1, ?) returning tr_Key",
          {DbValue(art), DbValue(order), DbValue(r.acc), r.det ? DbValue(r.det) : DbValue::fromVariant(QVariant()),
           DbValue(Currency(100)), DbValue(art)});
      TLineFacts f;
      f.Key =
          key("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, "
              "itr_InvCenterKey, itr_MatKey, itr_InvBatchKey, itr_Order, itr_Amount, itr_Price, itr_DiffRefKey, "
              "itr_OppKind) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 2) returning itr_Key",
              {DbValue(trans), DbValue(art), DbValue::fromDateTime(r.date), DbValue(r.transKind), DbValue(r.stock),
               c ? DbValue(c) : DbValue::fromVariant(QVariant()), DbValue(goods.at(QString::fromUtf8(r.mat))),
               r.batch ? DbValue(batches.at(r.batch)) : DbValue::fromVariant(QVariant()), DbValue(order),
               // Price corrections change no quantity.
               DbValue(Currency(r.transKind == 51 ? 0 : 1)), DbValue(Currency(100)),
               // Returns and corrections refer to the first line.
               r.transKind == 12 || r.transKind == 51 ? DbValue(facts.front().Key) : DbValue::fromVariant(QVariant())});
      f.TransKind = r.transKind;
      f.Class = classOf.at(r.kindKey);
      f.KindKey = r.kindKey;
      f.Date = r.date;
      f.Mat = QString::fromUtf8(r.mat);
      f.Center = center;
      f.Stock = r.stock;
      f.Batch = r.batch;
      f.Acc = acc.at(r.acc);
      f.Det1 = r.det ? det.at(r.det) : QString();
      f.Dept = r.dept;
      f.State = r.state;
      // Appended last, because the insert above may refer to facts.front(), which needs an earlier
      // line to be there. facts thus keeps the order of insertion.
      facts.push_back(f);
    }
  }
  int key(const char* sql, const QVector<DbValue>& params = {}) { return insertKey(sql, params); }

  // The list's lines as the screen reads them, with `extra` integer fields
  // of the given expressions: key to the extra fields' values (null: none).
  std::map<int, std::vector<std::optional<int>>> read(const std::function<void(TDataSetDef*)>& prepare,
                                                      const std::vector<std::pair<QString, QString>>& extra = {}) {
    TDynamicCDS ds;
    ds.SetDataDef(RequireInvArtsDD().dd_InvTransList);
    ds.ProviderName = QString::fromLatin1(TheDSPName);
    // The dataset reads through the application's connection, so the same code serves the
    // in-process road and the one over the server.
    ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds.Host = app;
    TDataSetDef* def = ds.GetDataSetDef();
    // The extra fields are added to the definition first, because UseField below asks for them by
    // name.
    for (const auto& [name, expr] : extra) {
      TDDField* f = def->Fields()->Add();
      f->FieldName = name;
      f->SetDataType(dftInteger);
      f->SQLExpr = expr;
    }
    QStringList names{QStringLiteral("itr_Key")};
    for (const auto& e : extra)
      names << e.first;
    for (QString n : names)
      def->UseField(n, nullptr, QString());
    // The list's run-time expressions, as every report's parameters give
    // them; the conditions of the test come on top.
    TInvTransParams plain;
    plain.AddJoins(def, false);
    // prepare runs after the plain joins, so a test adds its own joins to them and sets the WHERE
    // clause before the dataset is opened.
    prepare(def);
    def->OrderByClause = QStringLiteral("itr_Key");
    ds.OpenOrCreate();
    std::map<int, std::vector<std::optional<int>>> out;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::vector<std::optional<int>> cells;
      for (const auto& e : extra) {
        TField* f = ds.FieldByName(e.first);
        // Null is kept apart from 0: 0 is the position of a first condition, while null means the
        // line met none.
        cells.push_back(f->IsNull() ? std::nullopt : std::optional<int>(f->AsInteger()));
      }
      out[ds.FieldByName(QStringLiteral("itr_Key"))->AsInteger()] = cells;
    }
    return out;
  }
  // The lines a condition selects through the list.
  QList<int> selected(const TIATColCond& cond) {
    QList<int> out;
    for (const auto& r : read([&](TDataSetDef* def) {
           // The condition's joins go in with it, because its text may name tables that the plain
           // list does not read. The text follows an "and", so even empty conditions have to yield
           // a complete expression, as the case without conditions checks.
           cond.AddJoins(def);
           def->WhereClause = QStringLiteral("(tr_InvKind = 1) and ") + cond.GetCondition();
         }))
      out << r.first;
    return out;
  }
  // Gives the keys in the order of insertion, while selected gives them in rising order. The two
  // lists can be compared directly as long as generated keys rise from one insert to the next.
  QList<int> expected(const std::function<bool(const TLineFacts&)>& keep) const {
    QList<int> out;
    for (const TLineFacts& f : facts)
      if (keep(f))
        out << f.Key;
    return out;
  }
  // Wraps the attributes in the single element that the conditions are read from, so a case writes
  // just the attributes it is about.
  static QString xml(const QString& attrs) { return QStringLiteral("<_VQXML %1/>").arg(attrs); }
  // Writes the day number without a fraction or an exponent for the StDate and EndDate attributes.
  static QString date(TDateTime d) { return QString::number(double(d), 'f', 0); }

  TDateTime y1 = 0, d0 = 0, d1 = 0, d2 = 0;
  // Keys of the two warehouses, then of the sheet kinds of classes 0, 1 and 2 in that order.
  int st1 = 0, st2 = 0, rc = 0, is = 0, op = 0;
  // Stored codes by key, for filling the facts and for building the account cases.
  std::map<int, QString> acc, det;
  std::vector<TLineFacts> facts;
};

// Sets are bit masks, bit n for value n: 6 is 1 and 2, and kinds 0 and 51 give 2251799813685249,
// beyond 32 bits. The range 112 to 1x2 takes 112, 1120, 1_2 and 1x2. 1%9 and 1'2 fall out because
// "%" and the quote sort before "1", so the databases have to order codes by character value as
// the filter does.
TEST_P(ColConds, EachConditionSelectsTheLinesAnIndependentFilterSelects) {
  // Both maps are ordered by key, so these are the codes of the smaller account key and the larger
  // detail key. A case and its filter share the same code, so the check holds whichever row it
  // belongs to.
  const QString a1 = acc.begin()->second, t2 = std::next(det.begin())->second;
  struct Case {
    const char* name;
    QString attrs;
    std::function<bool(const TLineFacts&)> keep;
  } cases[] = {
      {"no condition: every line", QString(), [](const TLineFacts&) { return true; }},
      {"kinds 0 and 51 of the 64-bit set",
       QStringLiteral("InvTransKinds=\"%1\"").arg(qulonglong((uint64_t(1) << 51) | 1)),
       [](const TLineFacts& f) { return f.TransKind == 0 || f.TransKind == 51; }},
      {"sheet classes 1 and 2", QStringLiteral("InvArtClasses=\"6\""),
       [](const TLineFacts& f) { return f.Class == 1 || f.Class == 2; }},
      {"sheet-kind keys rebuilt from their integers", QStringLiteral("InvArtKinds=\" %1, x'y\"").arg(op),
       [&](const TLineFacts& f) { return f.KindKey == op; }},
      {"a kind-key list of no integer selects nothing", QStringLiteral("InvArtKinds=\"1) or (1 = 1\""),
       [](const TLineFacts&) { return false; }},
      {"one day, its whole last day", QStringLiteral("StDate=\"%1\" EndDate=\"%1\"").arg(date(d1)),
       [&](const TLineFacts& f) { return int(f.Date) == int(d1); }},
      {"from a date on", QStringLiteral("StDate=\"%1\"").arg(date(d1)),
       [&](const TLineFacts& f) { return f.Date >= d1; }},
      {"a goods code range", QStringLiteral("MatStCode=\"112\" MatEndCode=\"1x2\""),
       [](const TLineFacts& f) { return f.Mat >= QLatin1String("112") && f.Mat <= QLatin1String("1x2"); }},
      {"a pattern with _ is a like", QStringLiteral("MatCodePat=\"1_2\""),
       [](const TLineFacts& f) { return likeMatch(f.Mat, QStringLiteral("1_2")); }},
      {"a pattern with % is a like", QStringLiteral("MatCodePat=\"11%\""),
       [](const TLineFacts& f) { return f.Mat.startsWith(QLatin1String("11")); }},
      {"a pattern without a wildcard is the code itself", QStringLiteral("MatCodePat=\"112\""),
       [](const TLineFacts& f) { return f.Mat == QLatin1String("112"); }},
      {"a quote in a pattern is only a character", QStringLiteral("MatCodePat=\"1'2\""),
       [](const TLineFacts& f) { return f.Mat == QLatin1String("1'2"); }},
      {"centre codes from 31: lines without a centre left out", QStringLiteral("ICStCode=\"31\""),
       [](const TLineFacts& f) { return !f.Center.isEmpty() && f.Center >= QLatin1String("31"); }},
      {"a centre pattern", QStringLiteral("ICCodePat=\"3%\""),
       [](const TLineFacts& f) { return f.Center.startsWith(QLatin1Char('3')); }},
      {"one warehouse", QStringLiteral("SingleStock=\"1\" StockKey=\"%1\"").arg(st2),
       [&](const TLineFacts& f) { return f.Stock == st2; }},
      {"a warehouse key without the single choice restricts nothing", QStringLiteral("StockKey=\"%1\"").arg(st2),
       [](const TLineFacts&) { return true; }},
      {"batch control 0 with a range: lines without a batch and batches from 5",
       QStringLiteral("BatchCtrl=\"0\" BatchStCode=\"5\""),
       [](const TLineFacts& f) { return f.Batch == 0 || f.Batch >= 5; }},
      {"batched lines of codes 1 to 5", QStringLiteral("BatchCtrl=\"1\" BatchStCode=\"1\" BatchEndCode=\"5\""),
       [](const TLineFacts& f) { return f.Batch >= 1 && f.Batch <= 5; }},
      {"lines without a batch, the range aside", QStringLiteral("BatchCtrl=\"2\" BatchEndCode=\"5\""),
       [](const TLineFacts& f) { return f.Batch == 0; }},
      {"both with a batch and without", QStringLiteral("BatchCtrl=\"3\""), [](const TLineFacts&) { return true; }},
      {"an account code", QStringLiteral("AccCodePat=\"%1\"").arg(a1),
       [&](const TLineFacts& f) { return f.Acc == a1; }},
      {"a detail account of the first level", QStringLiteral("Det1StCode=\"%1\" Det1EndCode=\"%1\"").arg(t2),
       [&](const TLineFacts& f) { return f.Det1 == t2; }},
      {"one department", QStringLiteral("SingleDept=\"1\" DeptNum=\"2\""),
       [](const TLineFacts& f) { return f.Dept == 2; }},
      {"voucher states 1 and 2", QStringLiteral("ArtStates=\"6\""),
       [](const TLineFacts& f) { return f.State == 1 || f.State == 2; }},
      {"several parts together",
       QStringLiteral("InvTransKinds=\"%1\" MatCodePat=\"11%\" BatchCtrl=\"1\" SingleDept=\"1\" DeptNum=\"1\" "
                      "Category=\"2\" CondsActive=\"1\"")
           .arg(qulonglong(uint64_t(1) << 51)),
       [](const TLineFacts& f) {
         // Of the two lines of kind 51, goods 112 and 1120, the department leaves 1120. Category
         // and CondsActive are absent from this filter because they must not narrow the selection.
         return f.TransKind == 51 && f.Mat.startsWith(QLatin1String("11")) && f.Batch != 0 && f.Dept == 1;
       }},
  };
  for (const Case& c : cases) {
    // Without attributes the conditions are built from an empty string, not from an empty element.
    const TIATColCond cond(c.attrs.isEmpty() ? QString() : xml(c.attrs));
    // The message carries the condition's SQL, so a failure shows which text selected the wrong
    // lines.
    EXPECT_EQ(selected(cond), expected(c.keep)) << c.name << ": " << cond.GetCondition().toStdString();
  }
}

// Two columns of one amount kind with identical conditions share position
// 0; a line meeting the conditions of two columns counts in the first
// registered only; a column without conditions reads nothing.
TEST_P(ColConds, ALineCountsInTheFirstColumnWhoseConditionItMeets) {
  TInvAggedTransParams p;
  // These kinds meet 01, 112, 1'2 and 1120. The states mask below is bit 1, so it meets state 1:
  // 112, 1%9 and 1120. The overlap, 112 and 1120, is what puts the first-column rule to the test.
  const QString kinds = xml(QStringLiteral("InvTransKinds=\"%1\"").arg(qulonglong((uint64_t(1) << 51) | 1)));
  const QString states = xml(QStringLiteral("ArtStates=\"2\""));
  struct Use {
    const char* field;
    QString xml;
    const char* name;
  } uses[] = {
      {"itr_DebAmount_", kinds, "itr_DebAmount_0"},
      {"itr_DebAmount_", states, "itr_DebAmount_1"},
      // The same lines written otherwise: the same condition.
      {"itr_DebAmount_",
       xml(QStringLiteral("InvTransKinds=\"%1\" Category=\"1\"").arg(qulonglong((uint64_t(1) << 51) | 1))),
       "itr_DebAmount_0"},
      {"itr_DebAmount_", QString(), "itr_DebAmount_Null"},
      {"itr_CreAmount_", states, "itr_CreAmount_0"},
      {"itr_Amount", kinds, "itr_Amount"},
  };
  for (const Use& u : uses) {
    // UseField rewrites the name to the column it assigned, so each use starts from fresh copies.
    // Positions count per amount kind: the states condition is 1 for the debit amount, after the
    // kinds, but 0 for the credit amount, where it comes first.
    QString name = QString::fromLatin1(u.field), sql = QStringLiteral("itr_Amount");
    bool handled = false;
    p.UseField(name, sql, handled, u.xml);
    EXPECT_EQ(name, QString::fromLatin1(u.name));
    // handled has to be true just when the name was rewritten; itr_Amount, without the trailing
    // underscore, keeps its name and is left unhandled.
    EXPECT_EQ(handled, name != QLatin1String("itr_Amount")) << u.name;
  }
  // Four debit uses leave two conditions, since the repeated one is merged and the empty one
  // registers nothing. The positions checked below rest on these counts, so a mismatch ends the
  // test here.
  ASSERT_EQ(p.ColConds(0).Count(), 2);
  ASSERT_EQ(p.ColConds(1).Count(), 1);

  auto item = [&](int k) {
    // The expression comes in the form "ColNum0 = ...", while read adds it as a field with a name
    // of its own, so the head is cut off and the bare expression is returned.
    const QString e = p.ColConds(k).GetColNumExpr();
    const QString head = QStringLiteral("ColNum%1 = ").arg(k);
    EXPECT_TRUE(e.startsWith(head)) << e.toStdString();
    return e.mid(head.size());
  };
  const auto rows = read(
      [&](TDataSetDef* def) {
        // The joins of all the amount kinds go into one definition, because the three numbers are
        // read by a single statement.
        for (int k = 0; k < InvAggedAmountKinds; ++k)
          p.ColConds(k).AddJoins(def);
        def->WhereClause = QStringLiteral("tr_InvKind = 1");
      },
      {{QStringLiteral("ColNum0"), item(0)},
       {QStringLiteral("ColNum1"), item(1)},
       {QStringLiteral("ColNum2"), item(2)}});
  // Stops here if a line was lost, because rows.at below would throw for its key.
  ASSERT_EQ(rows.size(), facts.size());
  for (const TLineFacts& f : facts) {
    const bool inKinds = f.TransKind == 0 || f.TransKind == 51, inStates = f.State == 1;
    // Goods 112, of kind 51 and state 1, meets both conditions and gets 0; 1%9, of kind 33 and
    // state 1, gets 1; 1x2, of kind 36 and state 2, gets null.
    const std::optional<int> first = inKinds ? std::optional<int>(0) : inStates ? std::optional<int>(1) : std::nullopt;
    const auto& cells = rows.at(f.Key);
    EXPECT_EQ(cells[0], first) << f.Mat.toStdString();
    // The credit amount has the states condition alone, so 1%9, numbered 1 for the debit amount,
    // is numbered 0 here.
    EXPECT_EQ(cells[1], inStates ? std::optional<int>(0) : std::nullopt) << f.Mat.toStdString();
    // A kind without designed columns numbers every line 0.
    EXPECT_EQ(cells[2], std::optional<int>(0)) << f.Mat.toStdString();
  }
}

// Totals by centre without the lines of no centre, by batch without the
// lines of no batch; other kinds keep both.
TEST_P(ColConds, TheAggregatedParametersLeaveOutTheLinesOfNoAggregate) {
  struct Case {
    int aggKind;
    bool hideCenters, hideBatches;
    std::function<bool(const TLineFacts&)> keep;
  } cases[] = {
      {1, true, true, [](const TLineFacts& f) { return !f.Center.isEmpty(); }},
      {1, false, true, [](const TLineFacts&) { return true; }},
      {3, true, true, [](const TLineFacts& f) { return f.Batch != 0; }},
      {3, true, false, [](const TLineFacts&) { return true; }},
      {2, true, true, [](const TLineFacts&) { return true; }},
  };
  // Without 1x2 and 20, which have no centre, kind 1 keeps six of the eight lines; without 01, 1_2
  // and 20, which have no batch, kind 3 keeps five. A flag belonging to another kind changes
  // nothing, as kind 2 shows with both set.
  for (const Case& c : cases) {
    TInvAggedTransParams p;
    // The settings from here to EstPriceCtrl keep the parameters' other rules from dropping or
    // merging lines, so what disappears is due to the aggregate kind and its flags.
    p.AllDepts = true;
    p.SingleFY = false;
    p.ProcessOpenning = false;
    p.HideNoRemains = p.HideSolds = false;
    p.MergeRets = p.MergeAdjPrices = p.MergeAdjAmounts = p.UseArtRangeInDiffs = false;
    p.EstPriceCtrl = 15;
    p.AggKind = c.aggKind;
    p.HideNoCenters = c.hideCenters;
    p.HideNoBatches = c.hideBatches;
    QList<int> got;
    for (const auto& r : read([&](TDataSetDef* def) {
           // read has already added the joins of its plain parameters, so AddJoins meets a
           // definition that holds joins and must still leave a statement that runs.
           p.AddJoins(def, false);
           QString where = QStringLiteral("tr_InvKind = 1");
           // BuildWhere extends the text it is given, so the test on tr_InvKind goes in first and
           // the result is handed to the definition afterwards.
           EXPECT_TRUE(p.BuildWhere(where, iapRange));
           def->WhereClause = where;
         }))
      got << r.first;
    EXPECT_EQ(got, expected(c.keep)) << c.aggKind << c.hideCenters << c.hideBatches;
  }
}

// The TEST_P bodies above run once for each parameter, and this line supplies the suite's
// parameters.
VIVUR_ACC_ROADS(ColConds);

}  // namespace
