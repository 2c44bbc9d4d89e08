// Registering a stock-taking sheet into stock-count sheets (request 182)
// in process and over vivur-server, on both backends: the new drafts'
// lines equal the differences the test works out itself from the counts
// and the receipts and issues it stored, split as asked; a second
// registration finds nothing; every refusal, judged from the stored rows,
// leaves nothing behind.
#include "core/XMLUtils.h"
#include "inventory/documents/InvArtStateRequests.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/stocktaking/InvCntRegister.h"
#include "inventory/stocktaking/InvCntRules.h"
#include "platform/xml/DOMDocument.h"

#include <map>

namespace {

// Stores goods movements and a counted stock-taking sheet straight in the tables, sends the
// registration request, and reads the resulting sheets back to compare them with differences
// worked out in the test. SetUp lays down the rows common to the tests and takes the sheet's edit
// lock, which the request demands. The helpers goods, batch, invLine and line must fill in stock
// and counts before send is called. attrs builds a request that is valid as it stands, so a test
// names only what it changes, and linesOf and sheetCount show what was written.
class InvCntRegister : public InvSheetServedTest {
 protected:
  void SetUp() override {
    InvSheetServedTest::SetUp();
    // A return in the base SetUp leaves only the base function, so a skip or failure there has to
    // be tested again before the connection and session are used.
    if (IsSkipped() || HasFatalFailure())
      return;
    stock = insertKey("insert into _Stocks (st_Code, st_Name) values (1, 's') returning st_Key");
    other = insertKey("insert into _Stocks (st_Code, st_Name) values (2, 't') returning st_Key");
    center = insertKey("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c') returning ic_Key");
    stockAcc = insertKey("insert into _Accs (acc_Num, acc_Name) values (91, 'stock') returning acc_Key");
    oppAcc = insertKey("insert into _Accs (acc_Num, acc_Name) values (92, 'count') returning acc_Key");
    pattern =
        insertKey("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (1, 'p', 1) returning mfp_Key");
    insertKey(
        "insert into _MatFinPatStock (mfpst_MatFinPatKey, mfpst_AccKey, mfpst_Kind) values (?, ?, 0) returning "
        "mfpst_Key",
        {DbValue(pattern), DbValue(stockAcc)});
    // Class 0 here and class 4 for the next kind: the request takes a class 4 kind and refuses
    // this one, which RefusalsLeaveNothing relies on.
    receiptKind =
        insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'in', 0) returning iak_Key");
    countKind = insertKey(
        "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (940, 'count', 4) returning iak_Key");
    // Dated 1 June 2022, after invLine's movements of 1 March and a day before the 2 June that
    // attrs sends, so the default request is not earlier than the count.
    sheet = insertKey(
        "insert into _InvCntArts (icart_Code, icart_StockKey, icart_Date) values (1, ?, ?) returning icart_Key",
        {DbValue(stock), DbValue::fromDateTime(EncodeDate(2022, 6, 1))});
    // The lock's key is the sheet key as a string variant; releasing it or taking it for another
    // session uses the same form.
    sessions->AddActLock(app->Sid, InvCntArtEditLockKind, QVariant(QString::number(sheet)));
  }
  int goods(const char* code, bool batchBased = false) {
    return insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_BatchBased, mat_FinPatKey) values (?, 'g', ?, ?) returning "
        "mat_Key",
        {DbValue(QString::fromLatin1(code)), DbValue(batchBased ? 1 : 0), DbValue(pattern)});
  }
  // Returns the key, which invLine and line take, while linesOf prints the batch's code.
  int batch(int code) {
    return insertKey("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (?, ?, 'b') returning ib_Key",
                     {DbValue(code), DbValue::fromDateTime(EncodeDate(2022, 1, 5))});
  }
  // A receipt (kind 0) or issue (6) of the goods on a sheet of its own;
  // its itr_Key.
  int invLine(int mat, int kind6, double amount, int batchKey = 0, int stockKey = 0) {
    TSheetRow r;
    r.Kind = receiptKind;
    r.Date = EncodeDate(2022, 3, 1);
    r.Dept = kUserDept;
    // A default argument cannot name a member, so 0 stands for the fixture's first warehouse.
    r.Stock = stockKey ? stockKey : stock;
    r.Center = center;
    r.Series = 7;
    // Incremented before use, so each stored sheet gets its own number within series 7, starting
    // from 1.
    r.Num = ++num;
    return insertStoredLine(r, stockAcc, kind6, mat, Currency::fromDouble(amount), batchKey);
  }
  // An invalid variant stores null, meaning not counted, which differs from 0, a count that found
  // nothing. A batch or reference of 0 is stored as null too.
  void line(int mat, QVariant final, int batchKey = 0, int ref = 0) {
    insertKey(
        "insert into _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey, ictr_InvBatchKey, ictr_PriceRefKey, "
        "ictr_CntFinal) values (?, ?, ?, ?, ?) returning ictr_Key",
        {DbValue(sheet), DbValue(mat), batchKey ? DbValue(batchKey) : DbValue(), ref ? DbValue(ref) : DbValue(),
         final.isValid() ? DbValue(Currency::fromDouble(final.toDouble())) : DbValue()});
  }

  using TAttrs = std::map<QString, QString>;
  TAttrs attrs(const TAttrs& over = {}) {
    // The date travels as a whole day number. The limit of 3 lines a sheet is what splits six
    // differences into two sheets in the first test.
    TAttrs a{{"InvCntArtKey", QString::number(sheet)},
             {"InvArtKind", QString::number(countKind)},
             {"ArtDate", QString::number(double(int(EncodeDate(2022, 6, 2))))},
             {"ArtSeries", "1"},
             {"InvArtNum", ""},
             {"ArtDesc", "counted"},
             {"ArtODesc", ""},
             {"ArtDept", QString::number(kUserDept)},
             {"ArtRefNum", ""},
             {"InvArtRefNum", ""},
             {"InvArtONum", ""},
             {"OppAccKey", QString::number(oppAcc)},
             {"OppDet1Key", "0"},
             {"OppDet2Key", "0"},
             {"OppDet3Key", "0"},
             {"OppDet4Key", "0"},
             {"OppDet5Key", "0"},
             {"OppDesc", "count"},
             {"OppODesc", ""},
             {"LmtdTransCount", "3"},
             {"InDesc", "surplus"},
             {"OutDesc", "shortage"}};
    for (const auto& [k, v] : over)
      a[k] = v;
    return a;
  }
  // The sheets made (art_Key), or the refusal.
  struct TReply {
    // With no refusal, an empty list of sheets means the request passed and had nothing to settle.
    QString Refusal;
    std::vector<int> Arts;
  };
  TReply send(const TAttrs& a) {
    auto doc = app->CreateRequestDoc();
    for (const auto& [k, v] : a)
      doc->documentElement().setAttribute(k, v);
    TReply r;
    try {
      // The answer comes back in the document that carried the request, so the sheets made are
      // read from doc below.
      app->SendRequest(InvCntRegisterReqNo, *doc);
    } catch (const Exception& e) {
      // The exception ends here and becomes text, so a refused request does not stop the test;
      // callers look at Refusal before they use Arts.
      r.Refusal = e.Message;
      return r;
    }
    for (const TDOMNode& e : doc->documentElement().childElements("ASavedArtInf"))
      r.Arts.push_back(GetXMLAttrInt(e, QStringLiteral("ArtKey")));
    return r;
  }
  // A sheet's lines as "code kind amount batch desc", in their order.
  // The sheet's goods lines in their order: code kind amount batch
  // description; each one's voucher line names the sheet's voucher as its
  // origin, as the voucher's own screen reads its lines.
  QStringList linesOf(int art) {
    QStringList out;
    // The inner join to _Transes drops a goods line that has no voucher line, which then shows up
    // as a missing line in the comparison. Batches are joined from the left, so goods without one
    // stay and print 0.
    auto c =
        conn->query(QStringLiteral("select mat_Code, itr_TransKind, itr_Amount, coalesce(ib_Code, 0), tr_Desc, "
                                   "tr_OrgArtKey from _InvTranses inner join _Mats on mat_Key = itr_MatKey inner join "
                                   "_Transes on tr_Key = itr_TransKey left outer join _InvBatches on ib_Key = "
                                   "itr_InvBatchKey where itr_ArtKey = ? order by itr_Order"),
                    {DbValue(art)});
    while (c->next()) {
      // The amount is formatted as a double, like the expected text, so 2.0000 prints as 2 on both
      // sides.
      out << QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(c->value(0).toString())
                 .arg(c->value(1).toInt())
                 .arg(c->value(2).toCurrency().toDouble())
                 .arg(c->value(3).toInt())
                 .arg(c->value(4).toString());
      EXPECT_EQ(c->value(5).toInt(), art) << "origin of " << out.last().toStdString();
    }
    return out;
  }
  // Counts the whole table, not just registered sheets, so tests compare it with a figure taken
  // beforehand.
  int sheetCount() { return conn->scalar(QStringLiteral("select count(*) from _InvArts")).toInt(); }

  int stock = 0, other = 0, center = 0, stockAcc = 0, oppAcc = 0, pattern = 0, receiptKind = 0, countKind = 0,
      sheet = 0, num = 0;
};

// What each goods item holds and counts, and the line the test expects
// from the two: a difference of kind 38 (shortage) or 39 (surplus).
TEST_P(InvCntRegister, TheDifferencesBecomeDraftSheetsOfTheLimit) {
  const int b1 = batch(1), b2 = batch(2);
  struct TCase {
    const char* code;
    bool batched;
    std::vector<std::pair<int, double>> moves;  // kind, amount
    double counted;
  };
  // Item 06 holds 5 - 2 = 3 and counts 1, so its difference is -2 and its line "06 38 2 0
  // shortage". Item 03 comes to 0 and gives none.
  const TCase cases[] = {
      {"01", false, {{0, 5}}, 3},          // 2 short
      {"02", false, {{0, 1}}, 4},          // 3 over
      {"03", false, {{0, 4}}, 4},          // as counted
      {"04", false, {{0, 2}}, 0},          // all gone
      {"05", false, {}, 2},                // found without stock
      {"06", false, {{0, 5}, {6, 2}}, 1},  // 3 left, 2 short
  };
  std::map<QString, double> held;
  for (const TCase& c : cases) {
    const int m = goods(c.code, c.batched);
    for (const auto& [k, a] : c.moves) {
      invLine(m, k, a);
      // Kind 0 adds to the stock and any other kind takes away from it; the table uses only 0 and
      // 6.
      held[QString::fromLatin1(c.code)] += k == 0 ? a : -a;
    }
    // If these 9 were taken in, item 01 would hold 14 and come out 11 short instead of 2.
    invLine(m, 0, 9, 0, other);  // another warehouse counts for nothing
    line(m, c.counted);
  }
  // Batch-based goods: batch 1 as counted, batch 2 one over.
  const int bm = goods("07", true);
  invLine(bm, 0, 2, b1);
  line(bm, 2.0, b1);
  // Nothing was received of batch 2, so its difference is 1 - 0 = 1, and the line must name that
  // batch.
  line(bm, 1.0, b2);
  // Not counted: no line.
  const int uncounted = goods("08");
  invLine(uncounted, 0, 3);
  // Were the null read as a count of 0, the 3 received would appear as a seventh line, a shortage.
  line(uncounted, QVariant());

  QStringList expected;
  for (const TCase& c : cases) {
    // Item 05 has no movements, so the lookup creates a 0 for it and its difference is the full
    // count of 2. The amounts are small whole numbers, so the test against 0 is exact.
    const double diff = c.counted - held[QString::fromLatin1(c.code)];
    if (diff != 0)
      expected << QStringLiteral("%1 %2 %3 0 %4")
                      .arg(QLatin1String(c.code))
                      .arg(diff > 0 ? 39 : 38)
                      .arg(diff > 0 ? diff : -diff)
                      .arg(QLatin1String(diff > 0 ? "surplus" : "shortage"));
  }
  expected << QStringLiteral("07 39 1 2 surplus");
  // Checks the test's own arithmetic: five lines from the table and one from batch 2. The two
  // sheets of three lines below depend on this number.
  ASSERT_EQ(expected.size(), 6);

  const TReply r = send(attrs());
  ASSERT_EQ(r.Refusal, QString()) << r.Refusal.toStdString();
  ASSERT_EQ(r.Arts.size(), 2u);
  QStringList made;
  for (int art : r.Arts) {
    const QStringList l = linesOf(art);
    EXPECT_EQ(l.size(), 3);
    made << l;
    auto c = conn->query(QStringLiteral("select art_State, art_Date, iart_InvArtKindKey, iart_StockKey from _Arts "
                                        "inner join _InvArts on iart_ArtKey = art_Key where art_Key = ?"),
                         {DbValue(art)});
    ASSERT_TRUE(c->next());
    EXPECT_EQ(c->value(0).toInt(), 0);
    EXPECT_EQ(int(c->value(1).toDateTime()), int(EncodeDate(2022, 6, 2)));
    EXPECT_EQ(c->value(2).toInt(), countKind);
    EXPECT_EQ(c->value(3).toInt(), stock);
  }
  // The sheets' lines are joined in the order of the reply, so this also checks that the split
  // keeps the goods in code order.
  EXPECT_EQ(made, expected);

  // The drafts are stock now: nothing is left to settle.
  const int before = sheetCount();
  // Item 01 now holds 5 - 2 = 3, the same as its count, and the others are level in the same way.
  const TReply again = send(attrs());
  EXPECT_EQ(again.Refusal, QString());
  EXPECT_TRUE(again.Arts.empty());
  EXPECT_EQ(sheetCount(), before);
}

// The sheets are drafts: a shortage has no price until its sheet is made
// operational, when the goods' costing method prices it (the average of
// the warehouse: 5 received for 500.00, 2 short cost 200.00) and the
// general counterparty takes its value.
TEST_P(InvCntRegister, AShortageIsPricedWhenItsSheetGoesOperational) {
  const int m = goods("01");
  const int receipt = invLine(m, 0, 5);
  // The price is that of the whole line, not of one unit: 500 for 5 makes 100 each, hence 200 for
  // the 2 short.
  conn->execute(QStringLiteral("update _InvTranses set itr_Price = ? where itr_Key = ?"),
                {DbValue(Currency(500)), DbValue(receipt)});
  conn->execute(
      QStringLiteral("update _Arts set art_State = 1 where art_Key = (select itr_ArtKey from _InvTranses where "
                     "itr_Key = ?)"),
      {DbValue(receipt)});
  line(m, 3.0);
  const TReply r = send(attrs());
  ASSERT_EQ(r.Refusal, QString()) << r.Refusal.toStdString();
  ASSERT_EQ(r.Arts.size(), 1u);
  // Queries afresh at each call, so the same lambda shows the price before and after the change of
  // state.
  const auto priced = [&] {
    auto c = conn->query(QStringLiteral("select itr_TransKind, itr_Price from _InvTranses where itr_ArtKey = ?"),
                         {DbValue(r.Arts[0])});
    QStringList out;
    while (c->next())
      out << QStringLiteral("%1 %2").arg(c->value(0).toInt()).arg(c->value(1).toCurrency().toString());
    return out;
  };
  EXPECT_EQ(priced(), QStringList{QStringLiteral("38 0")});

  auto doc = app->CreateRequestDoc();
  doc->documentElement().setAttribute(QStringLiteral("Key"), QString::number(r.Arts[0]));
  QString refusal;
  try {
    app->SendRequest(InvArtStateRequests::InvArtOperationalizeReqNo, *doc);
  } catch (const Exception& e) {
    refusal = e.Message;
  }
  ASSERT_EQ(refusal, QString()) << refusal.toStdString();
  EXPECT_EQ(priced(), QStringList{QStringLiteral("38 200")});
  // The row with tr_InvKind 0 is the counterparty's; its debit must equal the price the goods line
  // has just received.
  EXPECT_EQ(conn->scalar(QStringLiteral("select tr_Deb from _Transes where tr_ArtKey = ? and tr_InvKind = 0"),
                         {DbValue(r.Arts[0])})
                .toCurrency(),
            Currency(200));
}

// Goods priced by specific identification are counted by the receipt a
// rest belongs to: a shortage names its receipt, a rest as counted gives
// no line.
TEST_P(InvCntRegister, AShortageNamesItsReference) {
  const int special = insertKey(
      "insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (2, 'special', 4) returning mfp_Key");
  insertKey(
      "insert into _MatFinPatStock (mfpst_MatFinPatKey, mfpst_AccKey, mfpst_Kind) values (?, ?, 0) returning "
      "mfpst_Key",
      {DbValue(special), DbValue(stockAcc)});
  const int m = goods("01");
  // goods gives each item the shared pattern, so this one is moved to price method 4 before any
  // movement of it is stored.
  conn->execute(QStringLiteral("update _Mats set mat_FinPatKey = ? where mat_Key = ?"), {DbValue(special), DbValue(m)});
  const int r1 = invLine(m, 0, 3), r2 = invLine(m, 0, 2);
  // Each receipt has its own count: r1 holds 3 and counts 1, so it is 2 short, while r2 holds 2
  // and counts 2.
  line(m, 1.0, 0, r1);
  line(m, 2.0, 0, r2);
  const TReply r = send(attrs());
  ASSERT_EQ(r.Refusal, QString()) << r.Refusal.toStdString();
  ASSERT_EQ(r.Arts.size(), 1u);
  EXPECT_EQ(linesOf(r.Arts[0]), QStringList({QStringLiteral("01 38 2 0 shortage")}));
  EXPECT_EQ(
      conn->scalar(QStringLiteral("select itr_PriceRefKey from _InvTranses where itr_ArtKey = ?"), {DbValue(r.Arts[0])})
          .toInt(),
      r1);
  EXPECT_TRUE(send(attrs()).Arts.empty());
}

// Each refusal leaves no sheet behind.
TEST_P(InvCntRegister, RefusalsLeaveNothing) {
  const int m = goods("01");
  invLine(m, 0, 5);
  // A real shortage of 2 is waiting, so a request that got past its check would make a sheet and
  // raise the count.
  line(m, 3.0);
  static constexpr char kNoRight[] = "خطاي سطح دستيابي كاربر به اطلاعات";
  // Of class 4 like countKind, so it is refused for its menu position of 3 and not for its class.
  const int disabled = insertKey(
      "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_PositionInMenu) values (941, 'off', 4, 3) "
      "returning iak_Key");
  struct TCase {
    const char* what;
    std::vector<int> without;
    TAttrs over;
    const char* says;  // part of the refusal, or empty for any
  };
  // Each case departs from a valid request in one respect. Another department is the exception: it
  // needs both the foreign department and the missing right.
  const TCase cases[] = {
      {"no registration right", {InvCntRegisterFacility}, {}, kNoRight},
      {"no new count sheet right", {InvCountingArtNewFacility}, {}, kNoRight},
      {"no goods amounts right", {InvArtAmountsFacility}, {}, kNoRight},
      {"before the count", {}, {{"ArtDate", QString::number(int(EncodeDate(2022, 5, 31)))}}, SInvCntRegisterEarlyDate},
      {"another year", {}, {{"ArtDate", QString::number(int(EncodeDate(2023, 6, 1)))}}, SInvCntRegisterOutsideFY},
      {"not a count kind", {}, {{"InvArtKind", QString::number(receiptKind)}}, "InvArtKind"},
      {"a disabled kind", {}, {{"InvArtKind", QString::number(disabled)}}, SInvCntRegisterKindDisabled},
      {"another sheet", {}, {{"InvCntArtKey", QString::number(sheet + 100)}}, ""},
      {"no counterparty", {}, {{"OppAccKey", "0"}}, ""},
      {"another department", {InvArtOtherDeptNewFacility}, {{"ArtDept", "2"}}, kNoRight},
  };
  const int before = sheetCount();
  for (const TCase& c : cases) {
    // Set anew for each case, even with an empty list, so that a right withheld in one case does
    // not cause the refusal in the next.
    withoutFacilities(c.without);
    const TReply r = send(attrs(c.over));
    EXPECT_NE(r.Refusal, QString()) << c.what;
    EXPECT_TRUE(r.Refusal.contains(QString::fromUtf8(c.says))) << c.what << ": " << r.Refusal.toStdString();
    EXPECT_EQ(sheetCount(), before) << c.what;
  }
  withoutFacilities({});
  // Without the sheet's edit lock, and while another session holds it.
  sessions->ReleaseActLock(app->Sid, InvCntArtEditLockKind, QVariant(QString::number(sheet)));
  // The second send runs only if the check fails, since the message is not evaluated otherwise.
  EXPECT_TRUE(send(attrs()).Refusal.contains(QString::fromUtf8("پيش از اصلاح بايد براي اصلاح باز شود")))
      << send(attrs()).Refusal.toStdString();
  sessions->AddActLock(second()->Sid, InvCntArtEditLockKind, QVariant(QString::number(sheet)));
  EXPECT_NE(send(attrs()).Refusal, QString());
  EXPECT_EQ(sheetCount(), before);
  sessions->ReleaseActLock(second()->Sid, InvCntArtEditLockKind, QVariant(QString::number(sheet)));
  sessions->AddActLock(app->Sid, InvCntArtEditLockKind, QVariant(QString::number(sheet)));
  // With the rights and the lock back, the same stored rows register and give one sheet, which
  // shows that the refusals came from their own causes and not from the data.
  const TReply r = send(attrs());
  EXPECT_EQ(r.Arts.size(), 1u) << r.Refusal.toStdString();
}

// TEST_P only defines the tests; they run for the parameters that the suite is instantiated with
// here.
VIVUR_ACC_ROADS(InvCntRegister);

}  // namespace
