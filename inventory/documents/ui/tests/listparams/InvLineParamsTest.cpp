// The inventory sheet and line parameters run through the inventory line
// list (216) on both backends, in process and over vivur-server: a fixture
// of sheets over two fiscal years and two departments, each parameter set
// reading exactly the lines an independent query of the tables reads; the
// folded changes of a line, the remainder after specific issues, a unit
// whose factor is zero; the texts of the conditions and the captions.
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/tests/listparams/ListParamsKit.h"
#include "inventory/documents/ui/tests/sheetdefs/SheetDefModules.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "server/AccTreeProcs.h"

#include <functional>
#include <map>

namespace {

// Fills the tables anew for each test with seven sheets and nine lines, reads the line list
// through TInvTransParams and checks which lines come back. SetUp works through sheet and line and
// keeps each line's key in L under a label from 1 to 9. A test starts from neutral, sets the
// fields it is about and calls listed, which lets the parameters write the joins and the
// condition. The keys are held against labels worked out by hand and, in two of the tests, against
// independent, a hand-written query. Sheets must exist before their lines, and a line before those
// that refer to it.
class InvLineParams : public InvSheetServedTest {
 protected:
  // gtest calls this once, before the first test's SetUp, so what it makes is shared by the tests
  // of the suite, while the rows below are inserted again for each one.
  static void SetUpTestSuite() { MakeSheetDefModules(); }
  void SetUp() override {
    InvSheetServedTest::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function. Without this
    // check the inserts below would go on with a conn and an app that may not be ready.
    if (IsSkipped() || HasFatalFailure())
      return;
    const TSysInf& inf = app->SysInf();
    // Dates count in days and y1 and y2 start consecutive fiscal years. So y2 - 1 is the last day
    // of the first year, y2 - 1 + 0.9 is late on that same day, and y2 already belongs to the
    // second year.
    y1 = inf.GetFiscalYearStartOf(EncodeDate(2023, 6, 1));
    y2 = inf.NextFiscalYearStart(y1);
    stock = key("insert into _Stocks (st_Code, st_Name) values (12, 'central') returning st_Key");
    c3 = key("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('3', 3, 'shop') returning ic_Key");
    // The doubled quote is SQL escaping; the stored code is 3'x. Pasted unescaped into a
    // condition, it would end the string literal early.
    cq = key("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('3''x', 4, 'quote') returning ic_Key");
    acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 3}, {"acc_name", "stock"}});
    unit = key("insert into _Units (ut_Code, ut_Name) values (5, 'kilo') returning ut_Num");
    box = key("insert into _Units (ut_Code, ut_Name) values (6, 'box') returning ut_Num");
    const int pat =
        key("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (8, 'fifo', 3) returning mfp_Key");
    auto goods = [&](const char* code) {
      return key(
          "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) values (?, ?, ?, ?) returning mat_Key",
          {DbValue(QString::fromUtf8(code)), DbValue(QString::fromUtf8(code)), DbValue(unit), DbValue(pat)});
    };
    // The codes collide under LIKE: 10x fits the pattern 1%x just as the third code does, so a
    // lookup of 1%x that took % for a wildcard would also bring the lines of m2. The code 01 does
    // not begin with 1 and sorts before 9.
    m1 = goods("01");
    m2 = goods("10x");
    m3 = goods("1%x");
    // Four kilos of the first goods make a box; a kilo of the second
    // fills twelve.
    key("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_Factor, mmu_PerMainUnit) values (?, ?, ?, 1) "
        "returning mmu_Key",
        {DbValue(m1), DbValue(box), DbValue(Currency(4))});
    // mmu_PerMainUnit turns the factor round. With 1, as above, 10 kilos of m1 are 10 / 4 = 2.5
    // boxes; with 0, as here, 5 kilos of m2 are 5 * 12 = 60. m3 gets no row and so cannot be
    // expressed in boxes.
    key("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_Factor, mmu_PerMainUnit) values (?, ?, ?, 0) "
        "returning mmu_Key",
        {DbValue(m2), DbValue(box), DbValue(Currency(12))});
    auto kind = [&](int code, int cls) {
      return key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (?, 'k', ?) returning iak_Key",
                 {DbValue(code), DbValue(cls)});
    };
    // The second argument is iak_Class, 2 for the opening kind and 3 for the closing one. The
    // independent conditions go by this class, while the case of the sheet-kind keys looks its two
    // kinds up by the codes 902 and 903.
    const int receipt = kind(900, 0), issue = kind(901, 1), opening = kind(902, 2), closing = kind(903, 3);

    const int s1 = sheet(receipt, y1 + 10, 1, c3, 1);
    // Dated at 0.9 of the first year's last day. A range whose end were compared with midnight of
    // y2 - 1 would lose this sheet.
    const int s2 = sheet(issue, y2 - 1 + 0.9, 2, cq, 2);
    // A centre of 0 means none, for the sheet and for its line alike; both end up null in the
    // tables.
    const int s3 = sheet(opening, y1, 1, 0, 3);
    const int s4 = sheet(closing, y2 - 1, 1, 0, 4);
    const int s5 = sheet(opening, y2, 1, 0, 5);
    const int s6 = sheet(receipt, y2 + 20, 1, c3, 6);
    // The last argument makes this the one sheet whose art_State is set to 1, which the case of
    // the operational vouchers relies on.
    const int s7 = sheet(receipt, y2 + 30, 2, c3, 7, 1);
    L[1] = line(s1, 0, m1, 10, c3);
    // itr_PriceRefKey ties this issue of 6 to the receipt of 10, so the receipt's key has to be
    // known by now.
    L[2] = line(s2, 6, m1, 6, cq, {{"itr_PriceRefKey", DbValue(L[1])}});
    L[3] = line(s3, 37, m2, 5, 0);
    L[4] = line(s4, 36, m2, 5, 0);
    L[5] = line(s5, 37, m2, 6, 0);
    L[6] = line(s6, 33, m3, 2, c3);
    // A return of 3 (kind 12) and, on the next line, an adjustment of 1 (kind 49), both tied to
    // L[1] by itr_DiffRefKey. They stand on a sheet of the second fiscal year, so folding them
    // into the receipt reaches over the year's end.
    L[7] = line(s6, 12, m1, 3, c3, {{"itr_DiffRefKey", DbValue(L[1])}});
    L[8] = line(s6, 49, m1, 1, c3, {{"itr_DiffRefKey", DbValue(L[1])}});
    L[9] = line(s7, 0, m2, 7, c3);
  }
  int key(const char* sql, const QVector<DbValue>& params = {}) { return insertKey(sql, params); }
  int number(const char* sql) { return conn->scalar(QString::fromUtf8(sql)).toInt(); }
  int sheet(int kind, TDateTime date, int dept, int center, int num, int state = 0) {
    // insertSheet is given a real centre even when none is wanted, and the update below then
    // clears it.
    const int s = insertSheet({kind, date, dept, stock, center ? center : c3, 1, num, num, num, 0});
    if (!center)
      conn->execute(QStringLiteral("update _InvArts set iart_InvCenterKey = null where iart_Key = ?"), {DbValue(s)});
    // The state belongs to the _Arts row behind the sheet, reached through iart_ArtKey. With 0 the
    // update is skipped and the state stays as insertSheet left it.
    if (state)
      conn->execute(QStringLiteral("update _Arts set art_State = ? where art_Key = (select iart_ArtKey from _InvArts "
                                   "where iart_Key = ?)"),
                    {DbValue(state), DbValue(s)});
    return s;
  }
  int line(int sheet, int transKind, int mat, int amount, int center,
           const std::vector<std::pair<const char*, DbValue>>& more = {}) {
    const int art =
        conn->scalar(QStringLiteral("select iart_ArtKey from _InvArts where iart_Key = ?"), {DbValue(sheet)}).toInt();
    // The line takes over its sheet's date, fraction of the day included, so itr_Date and art_Date
    // agree when the line is written.
    const DbValue date = conn->scalar(QStringLiteral("select art_Date from _Arts where art_Key = ?"), {DbValue(art)});
    // This row goes in first because the inventory line stores its key in itr_TransKey. tr_InvKind
    // is 1, the value listed filters on; with another one the line would not be read. The debit is
    // amount * 100, the same figure as itr_Price below.
    const int trans = key(
        "insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, tr_OrgArtKey) "
        "values (?, ?, ?, ?, 0, 2, 1, ?) returning tr_Key",
        {DbValue(art), DbValue(++order), DbValue(acc), DbValue(Currency(amount * 100)), DbValue(art)});
    QString cols = QStringLiteral(
        "itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, itr_InvCenterKey, itr_MatKey, itr_Order, "
        "itr_Amount, itr_Price, itr_OppKind");
    QString marks = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 2");
    // One value for each question mark, in the order of cols. itr_OppKind is the literal 2 at the
    // end of marks and takes no value, so a column added to the list needs its mark and its value
    // at the same place.
    QVector<DbValue> values = {DbValue(trans),
                               DbValue(art),
                               date,
                               DbValue(transKind),
                               DbValue(stock),
                               center ? DbValue(center) : DbValue::fromVariant(QVariant()),
                               DbValue(mat),
                               DbValue(order),
                               DbValue(Currency(amount)),
                               DbValue(Currency(amount * 100))};
    // Each extra adds a column, a mark and a value in one pass, which keeps the three in step. The
    // name becomes part of the statement's text, so it has to be a column name written in the
    // test; only the value is bound.
    for (const auto& [name, v] : more) {
      cols += QStringLiteral(", ") + QLatin1String(name);
      marks += QStringLiteral(", ?");
      values << v;
    }
    DbCommand cmd(*conn, QStringLiteral("insert into _InvTranses (%1) values (%2) returning itr_Key").arg(cols, marks));
    cmd.bindAll(values);
    return int(cmd.executeReturningKey());
  }
  // Parameters that restrict nothing, whatever the user's settings say.
  static void neutral(TInvTransParams& p) {
    // Fields not set here, such as ArtStates, TransKinds and the code ranges, keep the values of a
    // new TInvTransParams. A test calls this before it sets its own fields, since a later call
    // would put several of them back.
    p.AllDepts = true;
    p.SingleFY = false;
    p.ProcessOpenning = false;
    p.FactoredCtrl = 0;
    p.HideNoRemains = p.HideSolds = false;
    p.MergeRets = p.MergeAdjPrices = p.MergeAdjAmounts = p.UseArtRangeInDiffs = false;
    p.CostAbsorbCtrl = 0;
    p.EstPriceCtrl = 15;
  }
  // The list read as its screen reads it with the parameters applied: the
  // lines' keys and the named fields of each, by key.
  std::map<int, QStringList> listed(TInvTransParams& p, const QStringList& fields = {}) {
    return ReadListRows(app, RequireInvArtsDD().dd_InvTransList, QStringLiteral("itr_Key"),
                        fields,
                        {QStringLiteral("_Arts"), QStringLiteral("_InvArts"), QStringLiteral("_InvArtKinds")},
                        [&](TDataSetDef* def) {
                          p.AddJoins(def, false);
                          // BuildWhere extends the text it is handed, so the restriction to
                          // tr_InvKind 1 holds together with whatever the parameters add.
                          QString where = QStringLiteral("tr_InvKind = 1");
                          EXPECT_TRUE(p.BuildWhere(where, iapRange));
                          def->WhereClause = where;
                          def->OrderByClause = QStringLiteral("itr_Key");
                        });
  }
  static QList<int> keys(const std::map<int, QStringList>& rows) { return RowKeys(rows); }
  // The lines an independent query of the tables reads.
  QList<int> independent(const QString& cond, const QVector<DbValue>& params = {}) {
    QList<int> out;
    // The centres come by an outer join because the opening and closing lines have none; an inner
    // join would lose L[3], L[4] and L[5]. The condition follows the word where directly, so it
    // may hold an "or" at its top level without brackets.
    auto cur = conn->query(
        QStringLiteral("select itr_Key from _InvTranses inner join _Arts on itr_ArtKey = art_Key inner join _InvArts "
                       "on iart_ArtKey = art_Key inner join _InvArtKinds on iak_Key = iart_InvArtKindKey inner join "
                       "_Mats on mat_Key = itr_MatKey left outer join _InvCenters c on c.ic_Key = itr_InvCenterKey "
                       "where ") +
            cond + QStringLiteral(" order by itr_Key"),
        params);
    while (cur->next())
      out << cur->value(0).toInt();
    return out;
  }
  QList<int> lines(std::initializer_list<int> labels) const { return LabelledKeys(L, labels); }

  TDateTime y1 = 0, y2 = 0;
  // order runs on over the whole fixture and does not start again for each sheet; line raises it
  // once per call and writes it to both tr_Order and itr_Order.
  int stock = 0, c3 = 0, cq = 0, acc = 0, unit = 0, box = 0, m1 = 0, m2 = 0, m3 = 0, order = 0;
  std::map<int, int> L;
};

// Each case reads the list once and compares it twice. The query ties the parameters to the
// tables, and the labels tie the query to what the case means, so a mistake made alike in both
// conditions still shows.
TEST_P(InvLineParams, EachParameterSetReadsWhatAnIndependentQueryReads) {
  const DbValue from1 = DbValue::fromDateTime(y1), from2 = DbValue::fromDateTime(y2),
                lastDay = DbValue::fromDateTime(y2 - 1);
  struct Case {
    const char* name;
    std::function<void(TInvTransParams&)> set;
    QString cond;
    QVector<DbValue> params;
    // The numbers behind an initializer_list live only as long as the array cases that is
    // brace-initialised with them. The loop therefore takes each Case by reference, and a copy
    // must not outlive the array.
    std::initializer_list<int> expected;
  } cases[] = {
      {"several years: no closing sheet, openings of the first year only",
       [&](TInvTransParams& p) {
         // L[4] goes because its sheet is of class 3, and L[5] because its opening sheet is dated
         // y2, after the first year. L[3], an opening dated y1, stays.
         p.ProcessOpenning = true;
         p.StDate = y1;
       },
       "art_Date >= ? and iak_Class <> 3 and (iak_Class <> 2 or art_Date < ?)",
       {from1, from2},
       {1, 2, 3, 6, 7, 8, 9}},
      {"one fiscal year of one department",
       [&](TInvTransParams& p) {
         // L[2] lies in this year as well, and it is the department that removes it.
         p.SingleFY = true;
         p.FYDate = y1;
         p.AllDepts = false;
         p.Dept = 1;
       },
       "art_Date >= ? and art_Date < ? and art_Dept = 1",
       {from1, from2},
       {1, 3, 4}},
      {"a range ends with its whole last day",
       [&](TInvTransParams& p) { p.StDate = p.EndDate = y2 - 1; },
       "art_Date >= ? and art_Date < ?",
       {lastDay, from2},
       {2, 4}},
      {"a centre code with a quote, lines without a centre too",
       [](TInvTransParams& p) { p.ICStCode = p.ICEndCode = QStringLiteral("3'x"); },
       "c.ic_Code is null or c.ic_Code = ?",
       {DbValue(QStringLiteral("3'x"))},
       {2, 3, 4, 5}},
      {"a goods code holding % is only itself",
       [](TInvTransParams& p) { p.MatStCode = p.MatEndCode = QStringLiteral("1%x"); },
       "mat_Code = ?",
       {DbValue(QStringLiteral("1%x"))},
       {6}},
      {"a goods pattern's % is a wildcard",
       [](TInvTransParams& p) { p.MatCodePat = QStringLiteral("1%"); },
       "mat_Code like '1%'",
       {},
       {3, 4, 5, 6, 9}},
      {"kinds of the upper word",
       [](TInvTransParams& p) { p.TransKinds = (uint64_t(1) << 33) | (uint64_t(1) << 49); },
       "itr_TransKind in (33, 49)",
       {},
       {6, 8}},
      {"returns folded into their source alone",
       [](TInvTransParams& p) { p.MergeRets = true; },
       "not (itr_TransKind between 12 and 23 or itr_TransKind = 48)",
       {},
       {1, 2, 3, 4, 5, 6, 8, 9}},
      {"adjustments folded too",
       [](TInvTransParams& p) { p.MergeRets = p.MergeAdjAmounts = true; },
       "not (itr_TransKind between 12 and 23 or itr_TransKind in (48, 49, 50, 51))",
       {},
       {1, 2, 3, 4, 5, 6, 9}},
      {"one goods item over the code range",
       [&](TInvTransParams& p) {
         // The code 01 of m1 sorts before 9, so this range alone would shut the goods out. The
         // four lines come back only because MatKey overrides it.
         p.MatKey = m1;
         p.MatStCode = QStringLiteral("9");
       },
       "itr_MatKey = ?",
       {DbValue(m1)},
       {1, 2, 7, 8}},
      {"operational vouchers only", [](TInvTransParams& p) { p.ArtStates = 2; }, "art_State = 1", {}, {9}},
      {"sheet-kind keys rebuilt from their integers",
       [&](TInvTransParams& p) {
         // The piece x'y is dropped and the blanks do no harm, so the keys of the kinds 902 and
         // 903 remain. Their sheets hold L[3], L[4] and L[5].
         p.ArtKindKeys = QStringLiteral(" %1, x'y, %2")
                             .arg(number("select iak_Key from _InvArtKinds where iak_Code = 902"))
                             .arg(number("select iak_Key from _InvArtKinds where iak_Code = 903"));
       },
       "iak_Class in (2, 3)",
       {},
       {3, 4, 5}},
      // The receipt's 10 less the return's 3, the adjustment's 1 and the
      // specific issue's 6 leaves nothing.
      {"lines with something remaining",
       [](TInvTransParams& p) { p.HideNoRemains = true; },
       "itr_Key <> ?",
       {DbValue(L.at(1))},
       {2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    // Adds the case's name to a failure, since the checks below have the same line numbers for
    // each case.
    SCOPED_TRACE(c.name);
    TInvTransParams p;
    neutral(p);
    c.set(p);
    const QList<int> got = keys(listed(p));
    EXPECT_EQ(got, independent(c.cond, c.params));
    EXPECT_EQ(got, lines(c.expected));
  }
}

// What the list shows of a receipt whose return, adjustment and specific
// issue refer to it: the folded amounts only for what is folded, the
// remainder after all three; with nothing folded the changes' table is
// still joined and gives zeros; amounts in another unit by its factor.
TEST_P(InvLineParams, TheFoldedChangesAndTheUnitOfALine) {
  // The texts in each case's receipt follow the order of these fields.
  const QStringList fields = {QStringLiteral("itr_DiffAmount"), QStringLiteral("itr_DiffRetAmount"),
                              QStringLiteral("itr_DiffAdjAmount"), QStringLiteral("itr_DiffPrice"),
                              QStringLiteral("itr_SpDetAmount")};
  // Only the first and fourth texts change with the folding. The return alone gives 3 and its
  // price 300; the adjustment adds 1 and 100, which makes 4 and 400.
  struct Case {
    const char* name;
    bool rets, adjs;
    QStringList receipt;
  } cases[] = {
      {"nothing folded", false, false, {"0", "3", "1", "0", "6"}},
      {"returns folded", true, false, {"3", "3", "1", "300", "6"}},
      {"returns and adjustments folded", true, true, {"4", "3", "1", "400", "6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TInvTransParams p;
    neutral(p);
    p.MergeRets = c.rets;
    p.MergeAdjAmounts = c.adjs;
    p.MatKey = m1;
    const auto rows = listed(p, fields);
    // Fatal, because rows.at below would throw if the receipt were not listed.
    ASSERT_EQ(rows.count(L.at(1)), 1u);
    QStringList got = rows.at(L.at(1));
    // A cell may carry trailing decimals, so a text like 3.0000 is brought to 3 before the
    // comparison. Cells without a point are left as they are.
    for (QString& v : got)
      if (v.contains(QLatin1Char('.')))
        v = QString::number(v.toDouble());
    EXPECT_EQ(got, c.receipt);
  }

  TInvTransParams p;
  neutral(p);
  p.SingleUnit = true;
  p.Unit = box;
  const auto rows = listed(p, {QStringLiteral("itr_SUAmount"), QStringLiteral("itr_SU")});
  // Only the goods convertible to the box.
  EXPECT_EQ(keys(rows), lines({1, 2, 3, 4, 5, 7, 8, 9}));
  // The kilos of m1 are divided by 4 and those of m2 multiplied by 12: L[7] gives 3 / 4 = 0.75 and
  // L[9] gives 7 * 12 = 84. L[6] has no entry, as its goods have no box.
  const std::map<int, double> boxes = {{L.at(1), 2.5}, {L.at(2), 1.5}, {L.at(3), 60},  {L.at(4), 60},
                                       {L.at(5), 72},  {L.at(7), 0.75}, {L.at(8), 0.25}, {L.at(9), 84}};
  // Walks the rows that came back, so a line that is absent is noticed only by the check of the
  // keys above. boxes.at throws for a line that has no entry.
  for (const auto& [k, cells] : rows) {
    EXPECT_DOUBLE_EQ(cells.at(0).toDouble(), boxes.at(k)) << k;
    EXPECT_EQ(cells.at(1), QString::number(box)) << k;
  }
}

// A user without the other departments' documents (216) who asks for all
// departments, as a doctored frame would: the server reads only the lines
// of the user's own department, whatever the condition says.
TEST_P(InvLineParams, TheServerConfinesADoctoredChoiceOfDepartments) {
  // The facility has to go before the list is read. AllDepts stays on, so L[2] and L[9], the lines
  // of department 2, are absent because of the confinement and not because of the choice.
  withoutFacilities({216});
  TInvTransParams p;
  neutral(p);
  p.AllDepts = true;
  const QList<int> got = keys(listed(p));
  EXPECT_EQ(got, independent(QStringLiteral("art_Dept = ?"), {DbValue(int(kUserDept))}));
  EXPECT_EQ(got, lines({1, 3, 4, 5, 6, 7, 8}));
}

// TEST_P bodies run only for the parameter values their suite is instantiated with, so the tests
// above depend on this line.
VIVUR_ACC_ROADS(InvLineParams);

}  // namespace
