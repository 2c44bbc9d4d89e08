// The temporary-receipt sheet and line parameters run through the sheet
// list (454) and line list (455) on both backends, in process and over
// vivur-server: sheets of two fiscal years and two departments with lines
// pending, accepted and received, accepted and waiting, rejected,
// returned and carried over to the next year; each parameter set reads
// exactly what an independent query of the tables reads.
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvQrtArtsParams.h"
#include "inventory/base/ui/tests/InvBaseFixture.h"
#include "inventory/tempreceipts/ui/InvQrtArtsDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "server/AccTreeProcs.h"

#include <functional>
#include <map>

namespace {

// Plants a small fixed set of sheets and lines for each test, runs the two list definitions under
// chosen parameters, and compares the keys read with those from plain SQL and with a hand-written
// expectation. SetUp fills Q and T, which map the small labels used in the expectations to the
// generated keys. Each case starts from neutral parameters, changes its own setting, and goes
// through listed, which turns the parameters into joins and a where text before opening the data
// set. The definitions must be registered and created before a test asks for one.
class InvQrtParams : public InvBaseTest {
 protected:
  // This hides the base version, so the base has to be called explicitly. Registration comes
  // before CreateDDModules, so that the module is known when the modules are created.
  static void SetUpTestSuite() {
    InvBaseTest::SetUpTestSuite();
    RegisterInvQrtArtsDDModule();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    InvBaseTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it is checked
    // here before app and conn are used.
    if (IsSkipped() || HasFatalFailure())
      return;
    const TSysInf& inf = app->SysInf();
    // y1 is the start of the fiscal year holding 1 June 2023 and y2 the start of the next, so y2
    // also serves as the exclusive end of the first year.
    y1 = inf.GetFiscalYearStartOf(EncodeDate(2023, 6, 1));
    y2 = inf.NextFiscalYearStart(y1);
    user = number(QStringLiteral("select min(u_Num) from _Users where u_IsGroup = 0"));
    stock = key("insert into _Stocks (st_Code, st_Name) values (3, 'main') returning st_Key");
    c7 = key("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('7', 7, 'supplier') returning ic_Key");
    // The doubled quote is SQL escaping: the stored code is 7'x, which a where text built from the
    // parameters has to escape or bind properly.
    cq = key("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('7''x', 8, 'quote') returning ic_Key");
    const int unit = key("insert into _Units (ut_Code, ut_Name) values (6, 'each') returning ut_Num");
    mat =
        key("insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_Unit) values ('01', 'bolt', 1, ?) returning "
            "mat_Key",
            {DbValue(unit)});
    // Sheet 1 falls in the first year and sheets 2 and 3 in the second; sheets 1 and 3 share
    // department 1. Lines follow in pairs, two to a sheet, and must come after the sheets because
    // they store the sheet's key.
    Q[1] = sheet(y1 + 5, 1, c7, 1);
    Q[2] = sheet(y2 + 3, 2, cq, 2);
    Q[3] = sheet(y2 + 9, 1, c7, 3);
    T[1] = line(Q[1], 0, c7, 0, false, false);
    T[2] = line(Q[1], 0, c7, 1, false, false);
    T[3] = line(Q[2], 0, cq, 1, false, false);
    T[4] = line(Q[2], 19, cq, 2, false, false);
    T[5] = line(Q[3], 0, c7, 2, true, false);
    T[6] = line(Q[3], 0, c7, 1, false, true);
    receive(T[2]);
  }
  // The statement must end in a returning clause, since the generated key is the result; it is
  // narrowed to int.
  int key(const char* sql, const QVector<DbValue>& params = {}) {
    DbCommand cmd(*conn, QString::fromUtf8(sql));
    cmd.bindAll(params);
    return int(cmd.executeReturningKey());
  }
  int sheet(TDateTime date, int dept, int center, int num) {
    return key(
        "insert into _InvQrtArts (iqart_InvCenterKey, iqart_StockKey, iqart_Series, iqart_Num, iqart_Dept, iqart_Date) "
        "values (?, ?, 1, ?, ?, ?) returning iqart_Key",
        {DbValue(center), DbValue(stock), DbValue(num), DbValue(dept), DbValue::fromDateTime(date)});
  }
  // Inspector and inspection date are filled only for a nonzero state, and returner and return
  // date only for a returned line; otherwise they are bound as null. The order number runs on
  // across sheets, so the six lines get 1 to 6.
  int line(int sheet, int kind, int center, int state, bool returned, bool moved) {
    const DbValue none = DbValue::fromVariant(QVariant());
    const DbValue day = DbValue::fromDateTime(y2);
    return key(
        "insert into _InvQrtTranses (iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, iqtr_MatKey, iqtr_InvCenterKey, "
        "iqtr_StockKey, iqtr_Amount, iqtr_Inserter, iqtr_State, iqtr_Inspector, iqtr_InspectDate, iqtr_Returned, "
        "iqtr_Returner, iqtr_ReturnDate, iqtr_MovedToNFY) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "returning iqtr_Key",
        {DbValue(sheet), DbValue(kind), DbValue(++order), DbValue(mat), DbValue(center), DbValue(stock),
         DbValue(Currency(2)), DbValue(user), DbValue(state), state ? DbValue(user) : none, state ? day : none,
         DbValue(returned ? 1 : 0), returned ? DbValue(user) : none, returned ? day : none, DbValue(moved ? 1 : 0)});
  }
  // A warehouse receipt takes the line in.
  void receive(int qrtLine) {
    // Each insert supplies a key to a later one, so the order matters. What marks the line as
    // received is the last row, whose itr_InvQrtTransKey holds the line's key.
    const int kind =
        key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'in', 0) returning iak_Key");
    const int acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 3}, {"acc_name", "stock"}});
    const DbValue date = DbValue::fromDateTime(y2 + 4);
    const int art =
        key("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Desc, art_OwnerSW, art_State, "
            "art_Version) values (1, 1, ?, 1, 'in', 2, 0, 1) returning art_Key",
            {date});
    key("insert into _InvArts (iart_ArtKey, iart_InvArtKindKey, iart_StockKey, iart_InvCenterKey, iart_Series, "
        "iart_Num) values (?, ?, ?, ?, 1, 1) returning iart_Key",
        {DbValue(art), DbValue(kind), DbValue(stock), DbValue(c7)});
    const int trans = key(
        "insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, tr_OrgArtKey) "
        "values (?, 1, ?, 0, 0, 2, 1, ?) returning tr_Key",
        {DbValue(art), DbValue(acc), DbValue(art)});
    key("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, itr_InvCenterKey, "
        "itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind, itr_InvQrtTransKey) values (?, ?, ?, 0, ?, ?, ?, "
        "1, "
        "?, 0, 2, ?) returning itr_Key",
        {DbValue(trans), DbValue(art), date, DbValue(stock), DbValue(c7), DbValue(mat), DbValue(Currency(2)),
         DbValue(qrtLine)});
  }
  // Lifts the department, year and state limits, so that a case narrows the list only by what it
  // sets afterwards.
  template <class Params>
  static void neutral(Params& p) {
    p.AllDepts = true;
    p.SingleFY = false;
    p.StateCntCtrl = 0;
  }
  // For the three controls the cases use 1 for lines having the property and 2 for lines lacking
  // it; 3 lets both through.
  static void neutralLines(TInvQrtTransParams& p) {
    neutral(p);
    p.States = InvQrtAllStates;
    p.RctCtrl = p.ReturnedCtrl = p.MovedCtrl = 3;
  }
  // Line parameters are passed here too, through their sheet parameter base.
  QList<int> listed(TDataDef* dd, const char* keyField, TInvQrtArtsParams& p) {
    auto ds = definitionDataSet(dd, {QString::fromLatin1(keyField)});
    TDataSetDef* def = ds->GetDataSetDef(nullptr);
    // Only the key field is requested, yet the where text may name sheet columns such as
    // iqart_Date, so a joined sheet table is forced into the query.
    if (TDSDJoinTable* j = def->FindJoinTable(QStringLiteral("_InvQrtArts")))
      j->AlwaysJoint = true;
    // Joins and where text must be in the definition before the data set opens, or the rows would
    // come back unfiltered.
    p.AddJoins(def);
    QString where;
    p.BuildWhere(where);
    def->WhereClause = where;
    ds->OpenOrCreate();
    QList<int> out;
    for (ds->First(); !ds->Eof(); ds->Next())
      out << ds->FieldByName(QString::fromLatin1(keyField))->AsInteger();
    // Sorting makes the comparison independent of row order. Duplicates are kept, so a join that
    // doubled a row would still show up as a difference.
    std::sort(out.begin(), out.end());
    return out;
  }
  QList<int> independent(const QString& sql, const QVector<DbValue>& params = {}) {
    QList<int> out;
    auto cur = conn->query(sql, params);
    while (cur->next())
      out << cur->value(0).toInt();
    std::sort(out.begin(), out.end());
    return out;
  }
  // The result is not sorted, so labels must be given in ascending order and rely on keys growing
  // with insertion. An unknown label throws from at.
  static QList<int> of(const std::map<int, int>& m, std::initializer_list<int> labels) {
    QList<int> out;
    for (int l : labels)
      out << m.at(l);
    return out;
  }

  TDateTime y1 = 0, y2 = 0;
  int user = 0, stock = 0, c7 = 0, cq = 0, mat = 0, order = 0;
  std::map<int, int> Q, T;
};

// A line's needs: accepted and not received, pending, rejected and not
// returned; a line carried over to the next year needs nothing here.
TEST_P(InvQrtParams, EachSheetStateReadsWhatAnIndependentQueryReads) {
  // The inner query is tied to the outer sheet by iqart_Key, so a sheet qualifies as soon as one
  // of its lines meets the condition put in place of %1.
  const QString lineOf =
      QStringLiteral("exists (select 1 from _InvQrtTranses where iqtr_InvQrtArtKey = iqart_Key and %1)");
  const QString received = QStringLiteral("exists (select 1 from _InvTranses where itr_InvQrtTransKey = iqtr_Key)");
  struct Case {
    int state;
    QString cond;
    std::initializer_list<int> expected;
  } cases[] = {
      {0, QStringLiteral("1 = 1"), {1, 2, 3}},
      {1, lineOf.arg(QStringLiteral("iqtr_State = 1 and iqtr_MovedToNFY = 0 and not ") + received), {2}},
      {2, lineOf.arg(QStringLiteral("iqtr_State = 0 and iqtr_Returned = 0 and iqtr_MovedToNFY = 0")), {1}},
      {3, lineOf.arg(QStringLiteral("iqtr_State = 2 and iqtr_Returned = 0 and iqtr_MovedToNFY = 0")), {2}},
      {4, lineOf.arg(QStringLiteral("iqtr_Returned = 1")), {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    TInvQrtArtsParams p;
    neutral(p);
    p.StateCntCtrl = c.state;
    const QList<int> got = listed(RequireInvQrtArtsDD().dd_InvQrtArtList, "iqart_Key", p);
    EXPECT_EQ(got, independent(QStringLiteral("select iqart_Key from _InvQrtArts where ") + c.cond));
    // The fixed labels guard against both queries being wrong in the same way, for instance both
    // coming back empty.
    EXPECT_EQ(got, of(Q, c.expected));
  }
}

TEST_P(InvQrtParams, EachLineParameterSetReadsWhatAnIndependentQueryReads) {
  const QString received = QStringLiteral("exists (select 1 from _InvTranses where itr_InvQrtTransKey = iqtr_Key)");
  // States and TransKinds are bit masks: value 1 selects state 0, and bit 19 selects kind 19,
  // shifted as a 64-bit value. The setter is a std::function because the last case captures the
  // fixture to reach y1.
  struct Case {
    const char* name;
    std::function<void(TInvQrtTransParams&)> set;
    QString cond;
    QVector<DbValue> params;
    std::initializer_list<int> expected;
  } cases[] = {
      {"taken into a warehouse receipt", [](TInvQrtTransParams& p) { p.RctCtrl = 1; }, received, {}, {2}},
      {"not yet received", [](TInvQrtTransParams& p) { p.RctCtrl = 2; }, "not " + received, {}, {1, 3, 4, 5, 6}},
      {"returned", [](TInvQrtTransParams& p) { p.ReturnedCtrl = 1; }, "iqtr_Returned = 1", {}, {5}},
      {"not returned", [](TInvQrtTransParams& p) { p.ReturnedCtrl = 2; }, "iqtr_Returned = 0", {}, {1, 2, 3, 4, 6}},
      {"carried over", [](TInvQrtTransParams& p) { p.MovedCtrl = 1; }, "iqtr_MovedToNFY = 1", {}, {6}},
      {"pending", [](TInvQrtTransParams& p) { p.States = 1; }, "iqtr_State = 0", {}, {1}},
      {"a return kind",
       [](TInvQrtTransParams& p) { p.TransKinds = uint64_t(1) << 19; },
       "iqtr_TransKind = 19",
       {},
       {4}},
      {"a centre code with a quote",
       [](TInvQrtTransParams& p) { p.ICStCode = p.ICEndCode = QStringLiteral("7'x"); },
       "iqtr_InvCenterKey = (select ic_Key from _InvCenters where ic_Code = ?)",
       {DbValue(QStringLiteral("7'x"))},
       {3, 4}},
      {"one fiscal year of one department",
       [&](TInvQrtTransParams& p) {
         p.SingleFY = true;
         p.FYDate = y1;
         p.AllDepts = false;
         p.Dept = 1;
       },
       "iqart_Date >= ? and iqart_Date < ? and iqart_Dept = 1",
       {DbValue::fromDateTime(y1), DbValue::fromDateTime(y2)},
       {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TInvQrtTransParams p;
    neutralLines(p);
    // The setter runs after the neutral values, which would otherwise overwrite its choice.
    c.set(p);
    const QList<int> got = listed(RequireInvQrtArtsDD().dd_InvQrtTransList, "iqtr_Key", p);
    // The sheet table is joined here because the fiscal year case filters on iqart_Date and
    // iqart_Dept.
    EXPECT_EQ(got, independent(QStringLiteral("select iqtr_Key from _InvQrtTranses inner join _InvQrtArts on "
                                              "iqart_Key = iqtr_InvQrtArtKey where ") +
                                   c.cond,
                               c.params));
    EXPECT_EQ(got, of(T, c.expected));
  }
}

// TEST_P bodies run only for a suite that has been instantiated with parameter values.
VIVUR_ACC_ROADS(InvQrtParams);

}  // namespace
