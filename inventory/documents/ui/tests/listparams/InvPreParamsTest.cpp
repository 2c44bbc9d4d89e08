// The goods-request sheet and line parameters run through the request
// sheet list (204) and line list (205) on both backends, in process and
// over vivur-server: requests of two fiscal years and two departments,
// lines delivered in full, in part and not at all, one line also taken by
// an open temporary receipt; each parameter set reads exactly what an
// independent query of the tables reads.
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvPreArtsParams.h"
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

// Checks that the request list filters select the right rows by asking the same question three
// ways. SetUp builds three request sheets with five lines between them, and a test starts from
// parameters that filter nothing, changes the few under test and passes them to listed(), which
// reads the list through its data definition. The filter tests compare the keys that come back
// with a plain SQL query on the same connection and with rows named by label in R and P; the two
// amount tests compare computed columns with figures worked out by hand. The tests lean on the
// exact amounts, dates and states set in SetUp, so a change there moves their expected rows.
class InvPreParams : public InvSheetServedTest {
 protected:
  static void SetUpTestSuite() { MakeSheetDefModules(); }
  void SetUp() override {
    InvSheetServedTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so without this
    // check the inserts below would run on a fixture that was not set up.
    if (IsSkipped() || HasFatalFailure())
      return;
    const TSysInf& inf = app->SysInf();
    // y1 and y2 are the starts of two consecutive fiscal years, so dates given as offsets from
    // them fall in a known year whatever calendar the system settings use.
    y1 = inf.GetFiscalYearStartOf(EncodeDate(2023, 6, 1));
    y2 = inf.NextFiscalYearStart(y1);
    user = conn->scalar(QStringLiteral("select min(u_Num) from _Users where u_IsGroup = 0")).toInt();
    stock = key("insert into _Stocks (st_Code, st_Name) values (12, 'central') returning st_Key");
    c3 = key("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('3', 3, 'shop') returning ic_Key");
    // The doubled quote is SQL escaping: the stored code is 3'x. It differs from the plain centre
    // code 3 only after the first character, and the centre cases search for it.
    cq = key("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('3''x', 4, 'quote') returning ic_Key");
    acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 3}, {"acc_name", "stock"}});
    const int unit = key("insert into _Units (ut_Code, ut_Name) values (5, 'kilo') returning ut_Num");
    mat = key("insert into _Mats (mat_Code, mat_Name, mat_Unit) values ('01', 'bolt', ?) returning mat_Key",
              {DbValue(unit)});
    k1 = key("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (901, 'ask') returning ipak_Key");
    k2 = key("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (902, 'other') returning ipak_Key");

    // R1 lies in the first fiscal year, R2 and R3 in the second. R2 alone has department 2, kind
    // k2 and no warehouse; R1 alone has a centre. The filter cases tell the sheets apart by these
    // differences.
    R[1] = request(k1, y1 + 10, 1, stock, c3, 1);
    R[2] = request(k2, y2 + 5, 2, 0, 0, 2);
    R[3] = request(k1, y2 + 1, 1, stock, 0, 3);
    // The arguments after the sheet are kind, amount, state, confirmed and reserved. P2 and P4
    // have state 1, only P1 is confirmed, only P3 is reserved, and only P4 has a centre of its
    // own.
    P[1] = requestLine(R[1], 6, 10, 0, 1, 0);
    P[2] = requestLine(R[1], 7, 5, 1, 0, 0);
    P[3] = requestLine(R[2], 6, 8, 0, 0, 1);
    P[4] = requestLine(R[2], 18, 4, 1, 0, 0, cq);
    P[5] = requestLine(R[3], 6, 3, 0, 0, 0);
    // P1 delivered in full, P3 in part; an accepted temporary receipt not
    // yet taken into a warehouse holds the rest of P3.
    const int issueKind =
        key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'issue', 1) returning iak_Key");
    // Both deliveries hang on this one sheet. It is dated in the second fiscal year although P1
    // was requested in the first, so a year filter that went by delivery date would lose P1.
    const int sheet = insertSheet({issueKind, y2 + 6, 1, stock, c3, 1, 1, 1, 1, 0});
    deliver(sheet, P[1], 10);
    deliver(sheet, P[3], 5);
    const int qrt = key(
        "insert into _InvQrtArts (iqart_InvCenterKey, iqart_StockKey, iqart_Series, iqart_Num, iqart_Dept, iqart_Date) "
        "values (?, ?, 1, 1, 1, ?) returning iqart_Key",
        {DbValue(c3), DbValue(stock), DbValue::fromDateTime(y2 + 6)});
    // The amount 3 is what is left of P3 after the delivery: 8 - 5. State 1 passes the iqtr_State
    // < 2 test of kIppInQrt, and no inventory line names this row, so it counts as an open
    // receipt.
    key("insert into _InvQrtTranses (iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, iqtr_MatKey, iqtr_InvCenterKey, "
        "iqtr_StockKey, iqtr_Amount, iqtr_InvPreTransKey, iqtr_Inserter, iqtr_State, iqtr_Inspector, "
        "iqtr_InspectDate) values (?, 0, 1, ?, ?, ?, ?, ?, ?, 1, ?, ?) returning iqtr_Key",
        {DbValue(qrt), DbValue(mat), DbValue(c3), DbValue(stock), DbValue(Currency(3)), DbValue(P[3]), DbValue(user),
         DbValue(user), DbValue::fromDateTime(y2 + 6)});
  }
  int key(const char* sql, const QVector<DbValue>& params = {}) { return insertKey(sql, params); }
  // Key 0 stands for "none" in this fixture and is stored as null, which the "without a warehouse"
  // and "without a centre" conditions look for.
  static DbValue keyOrNull(int k) { return k ? DbValue(k) : DbValue::fromVariant(QVariant()); }
  int request(int kind, TDateTime date, int dept, int stockKey, int center, int num) {
    return key(
        "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept, "
        "ipart_StockKey, ipart_InvCenterKey) values (?, 1, ?, ?, ?, ?, ?) returning ipart_Key",
        {DbValue(kind), DbValue(num), DbValue::fromDateTime(date), DbValue(dept), keyOrNull(stockKey),
         keyOrNull(center)});
  }
  // The confirmer is filled in only for a confirmed line and is null otherwise. The centre
  // defaults to 0, so the line stores null and the queries fall back to its sheet's centre.
  int requestLine(int request, int kind, int amount, int state, int confirmed, int reserved, int center = 0) {
    return key(
        "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
        "iptr_Inserter, iptr_State, iptr_Confirmed, iptr_Confirmer, iptr_Reserved, iptr_InvCenterKey) values (?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?) returning iptr_Key",
        {DbValue(request), DbValue(kind), DbValue(++order), DbValue(mat), DbValue(Currency(amount)), DbValue(user),
         DbValue(state), DbValue(confirmed), confirmed ? DbValue(user) : DbValue::fromVariant(QVariant()),
         DbValue(reserved), keyOrNull(center)});
  }
  // Records a delivery as two rows: a voucher line with zero debit and credit, then the inventory
  // line that points to it. The voucher key is read from the sheet first because both rows need
  // it.
  void deliver(int sheet, int preTrans, int amount) {
    const int art =
        conn->scalar(QStringLiteral("select iart_ArtKey from _InvArts where iart_Key = ?"), {DbValue(sheet)}).toInt();
    const int trans = key(
        "insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, tr_OrgArtKey) "
        "values (?, ?, ?, 0, 0, 2, 1, ?) returning tr_Key",
        {DbValue(art), DbValue(++order), DbValue(acc), DbValue(art)});
    // The last column, itr_InvPreTransKey, ties the delivery to the request line; kIppDelivered
    // sums by it, so without it the line would still read as undelivered.
    key("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, itr_InvCenterKey, "
        "itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind, itr_InvPreTransKey) values (?, ?, ?, 6, ?, ?, ?, "
        "?, "
        "?, 0, 2, ?) returning itr_Key",
        {DbValue(trans), DbValue(art), DbValue::fromDateTime(y2 + 6), DbValue(stock), DbValue(c3), DbValue(mat),
         DbValue(order), DbValue(Currency(amount)), DbValue(preTrans)});
  }
  template <class Params>
  static void neutral(Params& p) {
    p.AllDepts = true;
    p.SingleFY = false;
    p.HideClosedArts = p.IncQrtArts = false;
    p.FactoredCtrl = 0;
  }
  // Opens up the line filters as well. In the two controls 1 selects the lines with the mark and 2
  // those without, so 3 lets both through; the cases below use 1 and 2 singly.
  static void neutralLines(TInvPreTransParams& p) {
    neutral(p);
    p.States = InvPreAllStates;
    p.ConfirmedCtrl = p.ReservedCtrl = 3;
    p.HasRemain = p.LineIncQrtArts = p.NotInvoiced = false;
  }
  // The keys a list reads with the parameters applied, and what it shows
  // of the named fields.
  std::map<int, QStringList> listed(TDataDef* dd, const char* keyField, TInvPreArtsParams& p,
                                    const QStringList& fields = {}) {
    // The callback runs after the key, the named fields and the join are marked as used and before
    // the data set opens, so the parameters' joins and condition are in the definition when the
    // rows are read.
    return ReadListRows(app, dd, QString::fromLatin1(keyField), fields, {QStringLiteral("_InvPreArts")},
                        [&](TDataSetDef* def) {
                          p.AddJoins(def, false);
                          QString where;
                          p.BuildWhere(where, false);
                          def->WhereClause = where;
                        });
  }
  static QList<int> keys(const std::map<int, QStringList>& rows) { return RowKeys(rows); }
  // Runs the SQL straight on the connection, past the list definition and the parameters. The
  // result is sorted because the keys from listed() come out of a map in ascending order and the
  // lists are compared element by element.
  QList<int> independent(const QString& sql, const QVector<DbValue>& params = {}) {
    QList<int> out;
    auto cur = conn->query(sql, params);
    while (cur->next())
      out << cur->value(0).toInt();
    std::sort(out.begin(), out.end());
    return out;
  }
  // Keeps the order of the labels, so expected labels must be written in ascending order; this
  // matches the sorted keys as long as later inserts get higher keys. An unknown label throws from
  // at().
  static QList<int> of(const std::map<int, int>& m, std::initializer_list<int> labels) {
    return LabelledKeys(m, labels);
  }

  TDateTime y1 = 0, y2 = 0;
  // order is one running counter for request lines and voucher lines alike, raised before each
  // use, so no two of them share an order number within a test.
  int user = 0, stock = 0, c3 = 0, cq = 0, acc = 0, mat = 0, k1 = 0, k2 = 0, order = 0;
  // Labels to database keys, both counted from 1. The database assigns the keys, so the tests name
  // rows by label.
  std::map<int, int> R, P;
};

// What was delivered of a line, by inventory lines and (when they count)
// by open temporary receipts.
const char kIppDelivered[] =
    "coalesce((select sum(itr_Amount) from _InvTranses where itr_InvPreTransKey = iptr_Key), 0)";
// The not exists part drops a receipt already taken into an inventory line, whose amount
// kIppDelivered counts already. In both texts coalesce turns the null sum of a line without rows
// into 0; a comparison with null would lose that line. For P3 this gives 3.
const char kIppInQrt[] =
    "coalesce((select sum(iqtr_Amount) from _InvQrtTranses where iqtr_InvPreTransKey = iptr_Key and iqtr_State < 2 "
    "and iqtr_Returned = 0 and not exists (select 1 from _InvTranses where itr_InvQrtTransKey = iqtr_Key)), 0)";

TEST_P(InvPreParams, EachLineParameterSetReadsWhatAnIndependentQueryReads) {
  // The line's own centre goes before its sheet's: P4 gives 3'x, P1 and P2 take 3 from R1, and P3
  // and P5 give null.
  const QString lc = QStringLiteral(
      "(select ic_Code from _InvCenters where ic_Key = coalesce(iptr_InvCenterKey, ipart_InvCenterKey))");
  struct Case {
    const char* name;
    std::function<void(TInvPreTransParams&)> set;
    QString cond;
    // Values for the question marks in cond, in the order they stand there.
    QVector<DbValue> params;
    std::initializer_list<int> expected;
  } cases[] = {
      {"lines with something undelivered",
       [](TInvPreTransParams& p) { p.HasRemain = true; },
       QStringLiteral("iptr_Amount > %1").arg(QLatin1String(kIppDelivered)),
       {},
       {2, 3, 4, 5}},
      {"open temporary receipts count as delivered",
       [](TInvPreTransParams& p) { p.HasRemain = p.LineIncQrtArts = true; },
       QStringLiteral("iptr_Amount > %1 + %2").arg(QLatin1String(kIppDelivered), QLatin1String(kIppInQrt)),
       {},
       {2, 4, 5}},
      {"current lines only", [](TInvPreTransParams& p) { p.States = 1; }, "iptr_State = 0", {}, {1, 3, 5}},
      {"confirmed lines only", [](TInvPreTransParams& p) { p.ConfirmedCtrl = 1; }, "iptr_Confirmed = 1", {}, {1}},
      {"lines not reserved", [](TInvPreTransParams& p) { p.ReservedCtrl = 2; }, "iptr_Reserved = 0", {}, {1, 2, 4, 5}},
      {"lines without a warehouse",
       [](TInvPreTransParams& p) { p.StockCtrl = 2; },
       "coalesce(iptr_StockKey, ipart_StockKey) is null",
       {},
       {3, 4}},
      {"one fiscal year of one department",
       [&](TInvPreTransParams& p) {
         // The year is taken as a half-open range, from y1 up to but not including y2, so a sheet
         // dated on the first day of the next year would stay out. Only R1 fits, with P1 and P2.
         p.SingleFY = true;
         p.FYDate = y1;
         p.AllDepts = false;
         p.Dept = 1;
       },
       "ipart_Date >= ? and ipart_Date < ? and ipart_Dept = 1",
       {DbValue::fromDateTime(y1), DbValue::fromDateTime(y2)},
       {1, 2}},
      {"issue requests only",
       [](TInvPreTransParams& p) { p.TransKinds = uint64_t(1) << 6; },
       "iptr_TransKind = 6",
       {},
       {1, 3, 5}},
      {"a centre code with a quote, lines without a centre too",
       [](TInvPreTransParams& p) { p.ICStCode = p.ICEndCode = QStringLiteral("3'x"); },
       lc + QStringLiteral(" is null or ") + lc + QStringLiteral(" = ?"),
       {DbValue(QStringLiteral("3'x"))},
       {3, 4, 5}},
      {"the centre strictly",
       [](TInvPreTransParams& p) {
         p.ICStCode = p.ICEndCode = QStringLiteral("3'x");
         // Strict drops the lines whose centre is null, so P3 and P5 go and P4 alone remains.
         p.ICStrict = true;
       },
       lc + QStringLiteral(" = ?"),
       {DbValue(QStringLiteral("3'x"))},
       {4}},
  };
  TInvArtsDD_DM& dm = RequireInvArtsDD();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TInvPreTransParams p;
    // The parameters are made afresh and opened up for each case before its own settings go in, so
    // nothing carries over from the case before.
    neutralLines(p);
    c.set(p);
    const QList<int> got = keys(listed(dm.dd_InvPreTransList, "iptr_Key", p));
    EXPECT_EQ(got, independent(QStringLiteral("select iptr_Key from _InvPreTranses inner join _InvPreArts on ipart_Key "
                                              "= iptr_InvPreArtKey where ") +
                                   c.cond,
                               c.params));
    // The fixed labels guard against the list and the query being wrong in the same way, for
    // example both returning nothing.
    EXPECT_EQ(got, of(P, c.expected));
  }
}

// The remainder of each line with and without the temporary receipts.
TEST_P(InvPreParams, TheRemainderOfALine) {
  TInvArtsDD_DM& dm = RequireInvArtsDD();
  for (bool qrt : {false, true}) {
    SCOPED_TRACE(qrt);
    TInvPreTransParams p;
    neutralLines(p);
    // HasRemain stays off, so P1 is listed even with a remainder of 0. Only P3 changes with this
    // flag: 8 - 5 = 3 without the receipt, 8 - 5 - 3 = 0 with it.
    p.LineIncQrtArts = qrt;
    const auto rows = listed(dm.dd_InvPreTransList, "iptr_Key", p, {QStringLiteral("iptr_Remain")});
    std::map<int, double> remain;
    for (const auto& [k, cells] : rows)
      remain[k] = cells.at(0).toDouble();
    const std::map<int, double> want = {{P[1], 0}, {P[2], 5}, {P[3], qrt ? 0 : 3}, {P[4], 4}, {P[5], 3}};
    EXPECT_EQ(remain, want);
  }
}

// A line's amount in one chosen unit, the box: a line in the box's own
// minor unit by its minor amount, other lines by their goods' factor (four
// kilos of bolts a box; a kilo of nuts fills twelve); goods that do not
// convert to the box are left out.
TEST_P(InvPreParams, TheAmountOfALineInAChosenUnit) {
  TInvArtsDD_DM& dm = RequireInvArtsDD();
  const int kilo = conn->scalar(QStringLiteral("select mat_Unit from _Mats where mat_Key = ?"), {DbValue(mat)}).toInt();
  const int box = key("insert into _Units (ut_Code, ut_Name) values (6, 'box') returning ut_Num");
  const int nut = key("insert into _Mats (mat_Code, mat_Name, mat_Unit) values ('02', 'nut', ?) returning mat_Key",
                      {DbValue(kilo)});
  const int washer =
      key("insert into _Mats (mat_Code, mat_Name, mat_Unit) values ('03', 'washer', ?) returning mat_Key",
          {DbValue(kilo)});
  // The last argument gives the direction of the factor. With 1 the factor is main units in one
  // minor unit, so the amount is divided; with 0 it is minor units in one main unit, so it is
  // multiplied.
  const auto convert = [&](int goods, int factor, int perMainUnit) {
    key("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_Factor, mmu_PerMainUnit) values (?, ?, ?, ?) "
        "returning mmu_Key",
        {DbValue(goods), DbValue(box), DbValue(Currency(factor)), DbValue(perMainUnit)});
  };
  convert(mat, 4, 1);
  convert(nut, 12, 0);
  // The stored half box differs on purpose from what the factor would give, 3 / 4 = 0.75, so the
  // test shows which of the two the list uses.
  conn->execute(QStringLiteral("update _InvPreTranses set iptr_MinorUnit = ?, iptr_MinorAmount = ? where iptr_Key = ?"),
                {DbValue(box), DbValue(Currency::fromDouble(0.5)), DbValue(P[5])});
  // requestLine always writes the bolt, so the goods are changed afterwards.
  const auto lineOf = [&](int goods, int amount) {
    const int l = requestLine(R[3], 6, amount, 0, 0, 0);
    conn->execute(QStringLiteral("update _InvPreTranses set iptr_MatKey = ? where iptr_Key = ?"),
                  {DbValue(goods), DbValue(l)});
    return l;
  };
  const int nuts = lineOf(nut, 2);
  // The key is not kept because the washer has no conversion row and must not be listed; an extra
  // row would make the map comparison fail.
  lineOf(washer, 7);

  TInvPreTransParams p;
  neutralLines(p);
  p.SingleUnit = true;
  p.Unit = box;
  const auto rows =
      listed(dm.dd_InvPreTransList, "iptr_Key", p, {QStringLiteral("iptr_EffAmount"), QStringLiteral("iptr_EffUnit")});
  std::map<int, double> boxes;
  for (const auto& [k, cells] : rows) {
    boxes[k] = cells.at(0).toDouble();
    EXPECT_EQ(cells.at(1), QString::number(box)) << k;
  }
  // Bolts are divided by 4, so P1 gives 10 / 4 = 2.5 and P2 gives 5 / 4 = 1.25. P5 shows its own
  // 0.5, and the nuts give 2 * 12 = 24.
  const std::map<int, double> want = {{P[1], 2.5}, {P[2], 1.25}, {P[3], 2}, {P[4], 1}, {P[5], 0.5}, {nuts, 24}};
  EXPECT_EQ(boxes, want);
}

TEST_P(InvPreParams, EachSheetParameterSetReadsWhatAnIndependentQueryReads) {
  // A sheet counts as open through a line in state 0 only. R1 is therefore closed: P1 is fully
  // delivered, and P2 has 5 undelivered but is in state 1. The second placeholder takes the
  // receipts' sum or stays empty; with it P3 has 8 against 5 + 3, so R2 closes too.
  const QString open = QStringLiteral(
      "exists (select 1 from _InvPreTranses where iptr_InvPreArtKey = ipart_Key and iptr_State = 0 and iptr_Amount > "
      "%1%2)");
  struct Case {
    const char* name;
    std::function<void(TInvPreArtsParams&)> set;
    QString cond;
    std::initializer_list<int> expected;
  } cases[] = {
      {"sheets with an open line",
       [](TInvPreArtsParams& p) { p.HideClosedArts = true; },
       open.arg(QLatin1String(kIppDelivered), QString()),
       {2, 3}},
      {"open temporary receipts count as delivered",
       [](TInvPreArtsParams& p) { p.HideClosedArts = p.IncQrtArts = true; },
       open.arg(QLatin1String(kIppDelivered), QStringLiteral(" + ") + QLatin1String(kIppInQrt)),
       {3}},
      {"one request kind, its key list rebuilt",
       [&](TInvPreArtsParams& p) { p.PreArtKindKeys = QStringLiteral("%1,1) or (1=1").arg(k2); },
       QStringLiteral("ipart_InvPreArtKindKey = %1").arg(k2),
       {2}},
      {"a list of no key reads nothing",
       [](TInvPreArtsParams& p) { p.PreArtKindKeys = QStringLiteral("x"); },
       "1 = 0",
       {}},
      {"sheets with a warehouse", [&](TInvPreArtsParams& p) { p.StockCtrl = 1; }, "ipart_StockKey is not null", {1, 3}},
  };
  TInvArtsDD_DM& dm = RequireInvArtsDD();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TInvPreArtsParams p;
    // Only the shared settings are needed here, as the sheet parameters are used without the line
    // filters.
    neutral(p);
    c.set(p);
    const QList<int> got = keys(listed(dm.dd_InvPreArtList, "ipart_Key", p));
    EXPECT_EQ(got, independent(QStringLiteral("select ipart_Key from _InvPreArts where ") + c.cond));
    // The kind case depends on this: its text closes a bracket and adds 1=1, so pasted unchanged
    // into a key list it could read all three sheets, while only R2 is expected.
    EXPECT_EQ(got, of(R, c.expected));
  }
}

VIVUR_ACC_ROADS(InvPreParams);

}  // namespace
