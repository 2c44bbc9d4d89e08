// The inventory line groups on both backends, in process and over
// vivur-server: their shape after the module's creation, and a read of the
// complete line group over a sheet of receipts, issues, a transfer with its
// counter line, a return, price corrections and their effect, with the
// markers filled as their users fill them; each value against what the
// fixture wrote.
#include "InvBaseFixture.h"
#include "client/AccHU.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/SysUtils.h"

namespace {

class LineGroups : public InvBaseTest {
 protected:
  void TearDown() override {
    ds.reset();
    if (module)
      module->Free();
    module = nullptr;
    InvBaseTest::TearDown();
  }

  int key(const QString& sql) { return number(sql); }
  // One voucher line and its inventory line; the inventory line's key.
  int line(int kind, qint64 amount, qint64 price, const std::vector<std::pair<const char*, DbValue>>& more = {},
           qint64 deb = 0, qint64 cre = 0) {
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Cre, tr_InvKind, "
                                 "tr_OrgArtKey) values (?, ?, ?, ?, ?, 1, ?)"),
                  {DbValue(art), DbValue(acc1), DbValue(++order), DbValue(deb), DbValue(cre), DbValue(art)});
    const int tr = key(QStringLiteral("select max(tr_Key) from _Transes"));
    QString cols = QStringLiteral(
        "itr_TransKey, itr_ArtKey, itr_Date, itr_Order, itr_TransKind, itr_MatKey, "
        "itr_StockKey, itr_Amount, itr_Price");
    QString marks = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?");
    QVector<DbValue> values = {DbValue(tr),     DbValue(art),    DbValue::fromDateTime(EncodeDate(2022, 3, 5)),
                               DbValue(order),  DbValue(kind),   DbValue(mat),
                               DbValue(stock1), DbValue(amount), DbValue(price)};
    bool stockGiven = false;
    for (const auto& [name, v] : more) {
      if (QLatin1String(name) == QLatin1String("itr_StockKey")) {
        values[6] = v;
        stockGiven = true;
        continue;
      }
      cols += QStringLiteral(", ") + QLatin1String(name);
      marks += QStringLiteral(", ?");
      values << v;
    }
    (void)stockGiven;
    conn->execute(QStringLiteral("insert into _InvTranses (%1) values (%2)").arg(cols, marks), values);
    return key(QStringLiteral("select max(itr_Key) from _InvTranses"));
  }
  int trOf(int itr) {
    return number(QStringLiteral("select itr_TransKey from _InvTranses where itr_Key = %1").arg(itr));
  }

  // Goods with a posting pattern, two warehouses, a centre, two accounts,
  // a detail, and sheet 3/12 of warehouse 1.
  void fixture() {
    conn->execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (1, 'p')"));
    conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (77, 'u')"));
    conn->execute(
        QStringLiteral("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) "
                       "select '1', 'm', max(ut_Num), max(mfp_Key) from _Units, _MatFinPats"));
    mat = key(QStringLiteral("select mat_Key from _Mats"));
    conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 's1')"));
    conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (2, 's2')"));
    stock1 = key(QStringLiteral("select st_Key from _Stocks where st_Code = 1"));
    stock2 = key(QStringLiteral("select st_Key from _Stocks where st_Code = 2"));
    conn->execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')"));
    centre = key(QStringLiteral("select ic_Key from _InvCenters"));
    conn->execute(
        QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_Level) values (1, '11', 'a1', 1)"));
    conn->execute(
        QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_Level) values (2, '22', 'a2', 1)"));
    acc1 = key(QStringLiteral("select acc_Key from _Accs where acc_Code = '11'"));
    acc2 = key(QStringLiteral("select acc_Key from _Accs where acc_Code = '22'"));
    conn->execute(QStringLiteral("insert into _Dets (det_Num, det_Code, det_Name, det_Level) values (1, '5', 'd', 1)"));
    det = key(QStringLiteral("select det_Key from _Dets"));
    conn->execute(QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name) values (1, 'k')"));
    conn->execute(QStringLiteral("insert into _Arts (art_Date, art_Dept, art_Num, art_NumInDept) values (?, ?, 40, 4)"),
                  {DbValue::fromDateTime(EncodeDate(2022, 3, 5)), DbValue(kUserDept)});
    art = key(QStringLiteral("select max(art_Key) from _Arts"));
    conn->execute(QStringLiteral("insert into _InvArts (iart_InvArtKindKey, iart_StockKey, iart_ArtKey, iart_Series, "
                                 "iart_Num) select max(iak_Key), ?, ?, 3, 12 from _InvArtKinds"),
                  {DbValue(stock1), DbValue(art)});
    // A confirmed request 2/7 of 1 March for 5.
    conn->execute(QStringLiteral("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (901, 'k')"));
    conn->execute(QStringLiteral("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, "
                                 "ipart_Date, ipart_Dept) select max(ipak_Key), 2, 7, ?, ? from _InvPreArtKinds"),
                  {DbValue::fromDateTime(EncodeDate(2022, 3, 1)), DbValue(kUserDept)});
    conn->execute(QStringLiteral("insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, "
                                 "iptr_MatKey, iptr_Amount, iptr_Inserter) select max(ipart_Key), 0, 1, ?, 50000, "
                                 "min(u_Num) from _InvPreArts, _Users"),
                  {DbValue(mat)});
    const int request = key(QStringLiteral("select max(iptr_Key) from _InvPreTranses"));

    // Receipt of 3 for 1,000 against the request, with price parts; an
    // issue of 1 with a dedicated counterparty; a price correction of the
    // receipt (90) and its effect on the issue (30 debit); a transfer of 1
    // to warehouse 2 with its counter line; a return of 1 of the receipt.
    receipt = line(
        0, 30000, 10000000,
        {{"itr_InvCenterKey", DbValue(centre)}, {"itr_OppKind", DbValue(1)}, {"itr_InvPreTransKey", DbValue(request)}});
    conn->execute(QStringLiteral("insert into _InvTransPriceParts (itrpp_InvTransKey, itrpp_Transport, "
                                 "itrpp_Discount) values (?, 500000, 200000)"),
                  {DbValue(receipt)});
    issue = line(6, 10000, 3333333, {{"itr_InvCenterKey", DbValue(centre)}, {"itr_OppKind", DbValue(2)}});
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Det1Key, tr_Order, tr_InvKind, "
                                 "tr_OppTransKey) values (?, ?, ?, 90, 2, ?)"),
                  {DbValue(art), DbValue(acc2), DbValue(det), DbValue(trOf(issue))});
    // The sheet's general counterparty.
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_InvKind, tr_OrgArtKey) "
                                 "values (?, ?, 91, 0, ?)"),
                  {DbValue(art), DbValue(acc2), DbValue(art)});
    correction = line(40, 0, 900000, {{"itr_DiffRefKey", DbValue(receipt)}, {"itr_OppKind", DbValue(0)}});
    effect = line(43, 0, 0, {{"itr_DiffRefKey", DbValue(issue)}, {"itr_OppKind", DbValue(1)}}, 300000, 0);
    out = line(44, 10000, 3333333);
    in = line(46, 10000, 3333333, {{"itr_StockKey", DbValue(stock2)}, {"itr_OppRefKey", DbValue(out)}});
    ret = line(
        12, 10000, 3333333,
        {{"itr_InvCenterKey", DbValue(centre)}, {"itr_OppKind", DbValue(1)}, {"itr_DiffRefKey", DbValue(receipt)}});
  }

  // The complete line group read as a client definition of the lines.
  void open(const QStringList& fields, const QString& where = QString()) {
    module = Create<TComponent>(nullptr);
    auto* lines = Create<TDataSetDef>(module);
    lines->TableName = QStringLiteral("_Transes");
    lines->MergeDef(RequireInvCommonDD().dsd_InvTransesComplete);
    // What the sheet editors and line lists complete: later changes by the
    // lines that refer to a line.
    TDSDJoinTable* diff = lines->FindJoinTable(QStringLiteral("_ITDiff"));
    diff->TableSQL = QStringLiteral(
        "(select itr_DiffRefKey as ITDKey, Sum(itr_Amount) as itr_DiffAmount, Sum(itr_Price) as itr_DiffPrice, "
        "Sum(itr_Price) as itr_PriceChanges, 0 as itr_DiffEstPrice, 0 as itr_DiffRetAmount, 0 as itr_DiffAdjAmount "
        "from _InvTranses where itr_TransKind = 40 group by itr_DiffRefKey) _ITDiff");
    diff->JoinExp = QStringLiteral("ITDKey = itr_Key");
    // ... and the unit that quantities are shown in: the goods' own.
    lines->FindField(QStringLiteral("itr_SU"))->SQLExpr = QStringLiteral("mat_Unit");
    auto* dd = Create<TDataDef>(module);
    dd->SetDataSetDef(lines);
    // Read as the voucher lines' list reads: a client-written statement
    // over the lines, confined to what the caller may read.
    dd->DDId = 109;
    ds = definitionDataSet(dd, fields);
    TDataSetDef* main = ds->GetDataSetDef(nullptr);
    main->WhereClause = where.isEmpty() ? QStringLiteral("tr_InvKind = 1") : where;
    main->OrderByClause = QStringLiteral("itr_Key");
    ds->OpenOrCreate();
  }
  // The open lines as "key:a|b|..." texts.
  QStringList read(const QStringList& fields) {
    QStringList out;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      QStringList cells;
      for (const QString& f : fields)
        cells << ds->FieldByName(f)->AsString();
      out << cells.join(QLatin1Char('|'));
    }
    return out;
  }

  TComponent* module = nullptr;
  std::unique_ptr<TDynamicCDS> ds;
  int mat = 0, stock1 = 0, stock2 = 0, centre = 0, acc1 = 0, acc2 = 0, det = 0, art = 0, order = 0;
  int receipt = 0, issue = 0, correction = 0, effect = 0, out = 0, in = 0, ret = 0;
};

// After the module's creation the complete group holds every line group,
// the sheet's voucher key as art_Key and the two address placeholders its
// users expand; the kind lists are whole.
TEST_P(LineGroups, TheGroupsAreCompletedAtCreation) {
  const TInvCommonDD_DM& c = RequireInvCommonDD();
  const QStringList complete = DefFieldNames(c.dsd_InvTransesComplete);
  EXPECT_TRUE(complete.contains(QStringLiteral("art_Key")));
  EXPECT_FALSE(complete.contains(QStringLiteral("tr_EffArtKey")));
  QStringList placeholders;
  for (const QString& n : complete)
    if (n.startsWith(QLatin1String("dsd_")))
      placeholders << n;
  EXPECT_EQ(placeholders, (QStringList{"dsd_DetToAddrTmpl_ICD", "dsd_DetToAddrTmpl_ICT"}));
  EXPECT_FALSE(DefFieldNames(c.dsd_InvTransBaseInf).contains(QStringLiteral("dsd_DetToAddrTmpl_ICT")));
  for (const char* name : {"iart_Series", "itr_Fee", "itr_DebPrice", "tr_Deb", "itac_SumACPrice", "icc_Amount",
                           "itr_OAccCode", "itr_XFRStockCode"})
    EXPECT_TRUE(complete.contains(QString::fromLatin1(name))) << name;
  // The counterparty and transfer groups stand at the end, whole.
  EXPECT_EQ(complete.mid(complete.size() - c.dsd_InvTransXferInf->Fields()->Count()),
            DefFieldNames(c.dsd_InvTransXferInf));
  EXPECT_TRUE(c.dsd_InvTransesComplete->FindField(QStringLiteral("art_DeptCode"))->CanGroup);
  EXPECT_TRUE(c.dsd_InvTransesComplete->FindField(QStringLiteral("tr_ArtBaseNum"))->OnCalc);
  // The absorbed costs carry the cost system's view of the line.
  EXPECT_TRUE(DefFieldNames(c.dsd_InvTransAbsorbedCostInf).contains(QStringLiteral("icc_FactorFee")));
  EXPECT_NE(c.dsd_InvTransAbsorbedCostInf->FindJoinTable(QStringLiteral("_InvATCISQ")), nullptr);

  const struct {
    const TDataSetDef* def;
    const char* field;
    int count;
    bool period;  // returns named with their period
  } lists[] = {
      {c.dsd_InvTransBaseInf, "itr_TransKind", 52, true},
      {c.dsd_InvTransBaseInf, "itr_TransKind_CL", 52, true},
      {c.dsd_InvTransBaseInf, "itr_PriceRefTransKind", 52, true},
      {c.dsd_InvTransBaseInf, "itr_DiffRefTransKind", 52, true},
      {c.dsd_InvTransXferInf, "itr_XFRTransKind", 52, true},
      {c.dsd_InvPreTransesComplete, "iptr_TransKind", 24, false},
      {c.dsd_InvPreTransesComplete, "iptr_ReturnRefTransKind", 52, false},
      {c.dsd_InvQrtTransesComplete, "iqtr_TransKind", 52, false},
      {c.dsd_InvQrtTransesComplete, "iqtr_ReturnRefTransKind", 52, false},
  };
  for (const auto& l : lists) {
    const TDDField* f = l.def->FindField(QString::fromLatin1(l.field));
    ASSERT_NE(f, nullptr) << l.field;
    EXPECT_EQ(f->PickList()->Count(), l.count) << l.field;
    EXPECT_EQ(f->ValueList()->Count(), l.count) << l.field;
    EXPECT_EQ(f->ValueList()->Strings(l.count - 1), QString::number(l.count - 1)) << l.field;
    EXPECT_EQ(f->PickList()->Strings(12), InvArtKindName(12, l.period)) << l.field;
  }
}

TEST_P(LineGroups, TheCompleteLineReadsItsReferencesCounterpartiesAndFees) {
  fixture();
  const QStringList fields = {"itr_Key",
                              "art_Key",
                              "itr_TransKind",
                              "itr_Fee",
                              "itr_InvPreTransSeriesNum",
                              "itr_InvPreTransDateDiff",
                              "itr_PriceRefSeriesNum",
                              "itr_PriceRefArtNum",
                              "itr_DiffRefSeriesNum",
                              "itr_DiffRefTransKind",
                              "itr_OAccCode",
                              "itr_ODet1Code",
                              "itr_XFRStockCode",
                              "itr_XFRFee",
                              "itrpp_FactorPrice",
                              "itrpp_FactorFee",
                              "itr_DebPrice",
                              "itr_CrePrice",
                              "itr_EffAmount",
                              "itr_ChangedPrice",
                              "iart_Series",
                              "iart_Num",
                              "itr_StockCode"};
  open(fields);
  auto row = [&](int line, const char* rest) {
    return QStringLiteral("%1|%2|").arg(line).arg(art) + QLatin1String(rest);
  };
  // Each line as the fixture wrote it. Fees to four decimals; the net price
  // is the price less transport plus the discount, without parts the price
  // itself; the counterparty general (the sheet's 22) or dedicated (22 with
  // detail 5); the price changes take the later correction of 90 off the
  // receipt, and the voucher line's 30 debit for the effect (kind 43); the
  // counter line of the transfer names the source's warehouse and fee; the
  // correction, effect and return name their reference line's sheet 3/12.
  const QStringList expected = {
      row(receipt, "0|333.3333|2/7|4|||||22||||970|323.3333|910|0|3|910|3|12|1"),
      row(issue, "6|333.3333|||||||22|5|||333.3333|333.3333|0|333.3333|1|333.3333|3|12|1"),
      row(correction, "40|0|||3/12|40|3/12|0|||||90|0|90|0|0|90|3|12|1"),
      row(effect, "43|0|||3/12|40|3/12|6|22||||0|0|30|0|0|0|3|12|1"),
      row(out, "44|333.3333|||||||||||333.3333|333.3333|0|333.3333|1|333.3333|3|12|1"),
      row(in, "46|333.3333|||||||||1|333.3333|333.3333|333.3333|333.3333|0|1|333.3333|3|12|2"),
      row(ret, "12|333.3333|||3/12|40|3/12|0|22||||333.3333|333.3333|0|333.3333|1|333.3333|3|12|1"),
  };
  const QStringList got = read(fields);
  ASSERT_EQ(got.size(), expected.size());
  for (int i = 0; i < got.size(); ++i) {
    const QStringList g = got[i].split(QLatin1Char('|')), e = expected[i].split(QLatin1Char('|'));
    for (int j = 0; j < fields.size(); ++j)
      EXPECT_EQ(g.value(j).toStdString(), e.value(j).toStdString()) << "line " << i << ": " << fields[j].toStdString();
  }
}

// The cost system's view sums the adjustments (49, 50) and the price
// corrections (40, 42) that refer to a line, and no other later line; the
// costs a line absorbed come by their relation to inventory, the discount
// negative, and their differences are against that view.
TEST_P(LineGroups, TheCostViewCountsOnlyItsKindsAndTheAbsorbedCosts) {
  fixture();
  line(49, 5000, 0,
       {{"itr_InvCenterKey", DbValue(centre)}, {"itr_OppKind", DbValue(1)}, {"itr_DiffRefKey", DbValue(receipt)}});
  line(50, 2000, 0,
       {{"itr_InvCenterKey", DbValue(centre)}, {"itr_OppKind", DbValue(1)}, {"itr_DiffRefKey", DbValue(issue)}});
  line(42, 0, 150000,
       {{"itr_InvCenterKey", DbValue(centre)},
        {"itr_DiffRefKey", DbValue(receipt)},
        {"itr_OppKind", DbValue(0)},
        {"itr_EstimatedPrice", DbValue(1)}});
  // The cost module's tables, with the columns the group reads.
  conn->executeBatch(
      QStringLiteral("create table _CostTranses (ct_Key integer primary key, ct_InvRel integer not null);"
                     "create table _CostInvCross (cic_Key integer primary key, cic_CostTransKey integer not null, "
                     "cic_InvTransKey integer not null, cic_Price bigint not null)"));
  if (std::get<0>(GetParam()) == DbBackend::PostgreSQL)
    for (const char* table : {"_CostTranses", "_CostInvCross"})
      conn->execute(QStringLiteral("grant select on %1 to public").arg(QLatin1String(table)));
  int costKey = 0;
  for (auto [rel, price] : {std::pair{1, 9000000}, {2, 600000}, {6, 250000}}) {
    ++costKey;
    conn->execute(QStringLiteral("insert into _CostTranses (ct_Key, ct_InvRel) values (?, ?)"),
                  {DbValue(costKey), DbValue(rel)});
    conn->execute(QStringLiteral("insert into _CostInvCross (cic_Key, cic_CostTransKey, cic_InvTransKey, cic_Price) "
                                 "values (?, ?, ?, ?)"),
                  {DbValue(costKey), DbValue(costKey), DbValue(receipt), DbValue(price)});
  }
  const QStringList fields = {"itr_Key",        "icc_Amount",    "icc_Price",      "icc_FactorPrice", "icc_Fee",
                              "icc_Transport",  "itac_Price",    "itac_Transport", "itac_Discount",   "itac_SumACPrice",
                              "itdc_Transport", "itdc_Discount", "itdc_Price",     "itdc_FactorPrice"};
  open(fields, QStringLiteral("itr_Key in (%1, %2)").arg(receipt).arg(issue));
  // The receipt: 3 + 0.5 received, 1,000 + 90 + 15 its price (the return
  // and the effect on the issue not counted), net of 50 transport and 20
  // discount; absorbed 900, 60 transport, 25 discount. Fees are amounts:
  // the quotient cut to four decimals.
  EXPECT_EQ(read(fields),
            (QStringList{QStringLiteral("%1|3.5|1105|1075|315.7142|50|900|60|25|935|10|5|-170|-175").arg(receipt),
                         QStringLiteral("%1|1.2|333.3333|333.3333|277.7777||||||0|0|-333.3333|-333.3333").arg(issue)}));
}

// A set of kinds is one mask over the power of two of each line's kind,
// kinds above 31 included.
TEST_P(LineGroups, AKindSetSelectsItsLinesByOneMask) {
  fixture();
  const struct {
    std::vector<int> kinds;
    std::vector<int*> lines;
  } cases[] = {
      {{44, 46}, {&out, &in}},
      {{0, 40, 43}, {&receipt, &correction, &effect}},
      {{6, 12}, {&issue, &ret}},
      {{51}, {}},
  };
  for (const auto& c : cases) {
    qint64 mask = 0;
    for (int k : c.kinds)
      mask |= qint64(1) << k;
    ds.reset();
    if (module)
      module->Free();
    open({"itr_Key", "itr_TransKind_CL"},
         QStringLiteral("(tr_InvKind = 1) and ((power(cast(2 as bigint), itr_TransKind) & %1) <> 0)").arg(mask));
    QStringList got, want;
    for (ds->First(); !ds->Eof(); ds->Next())
      got << ds->FieldByName(QStringLiteral("itr_Key"))->AsString();
    for (int* l : c.lines)
      want << QString::number(*l);
    EXPECT_EQ(got, want) << c.kinds.front();
  }
}

VIVUR_ACC_ROADS(LineGroups);

}  // namespace
