// Removing a closing stock sheet (request 184) as a client of our own sends
// it, doctored or not, in process and over vivur-server on both backends:
// an operational closing sheet goes with its voucher and lines and the
// stock it took is back; every refusal, judged from the stored rows,
// leaves the sheet as it was.
#include "inventory/documents/ClosingInvArtRequests.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/QStringPrint.h"
#include "platform/xml/DOMDocument.h"

namespace {

using namespace ClosingInvArtRequests;

class ClosingRequests : public InvSheetServedTest {
 protected:
  void SetUp() override {
    InvSheetServedTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    insertSheetPlaces(st12, st15, center);
    const int pattern =
        insertKey("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (1, 'p', 3) returning mfp_Key");
    mat = insertKey("insert into _Mats (mat_Code, mat_Name, mat_FinPatKey) values ('01', 'm', ?) returning mat_Key",
                    {DbValue(pattern)});
    acc = insertKey("insert into _Accs (acc_Num, acc_Name) values (91, 'closing') returning acc_Key");
    closingKind = insertKey(
        "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (930, 'closing', 3) returning iak_Key");
    openingKind = insertKey(
        "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (920, 'opening', 2) returning iak_Key");
    // 10 brought in at the start of the year.
    const int opening = sheetOf(openingKind, EncodeDate(2022, 1, 1), 1, kUserDept, 0);
    line(opening, 37, 10);
  }

  // A sheet's voucher key, of the state and department given, by the
  // inserter given (0: the first user).
  int sheetOf(int kind, TDateTime date, int state, int dept, int inserter) {
    TSheetRow r;
    r.Kind = kind;
    r.Date = date;
    r.Dept = dept;
    r.Stock = st12;
    r.Center = center;
    r.Series = 1;
    r.Num = ++num;
    r.ArtNum = num;
    r.ArtNumInDept = num;
    r.Inserter = inserter > 0 ? inserter : firstUser();
    const int sheet = insertSheet(r);
    const int art =
        conn->scalar(QStringLiteral("select iart_ArtKey from _InvArts where iart_Key = ?"), {DbValue(sheet)}).toInt();
    conn->execute(QStringLiteral("update _Arts set art_State = ? where art_Key = ?"), {DbValue(state), DbValue(art)});
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_AccKey, tr_InvKind, tr_OwnerSW, "
                                 "tr_Deb, tr_Cre) values (?, ?, ?, 0, 2, 0, 0)"),
                  {DbValue(art), DbValue(art), DbValue(acc)});
    return art;
  }
  // A goods line of the kind and amount in warehouse 12.
  void line(int art, int kind, int amount) {
    const TDateTime date =
        conn->scalar(QStringLiteral("select art_Date from _Arts where art_Key = ?"), {DbValue(art)}).toDateTime();
    const int trans = insertKey(
        "insert into _Transes (tr_ArtKey, tr_AccKey, tr_InvKind, tr_OwnerSW, tr_Deb, tr_Cre) values (?, ?, 1, 2, 0, "
        "0) returning tr_Key",
        {DbValue(art), DbValue(acc)});
    insertKey(
        "insert into _InvTranses (itr_ArtKey, itr_TransKey, itr_Order, itr_Date, itr_TransKind, itr_MatKey, "
        "itr_StockKey, itr_Amount, itr_Price, itr_OppKind) values (?, ?, 1, ?, ?, ?, ?, ?, 0, 1) returning itr_Key",
        {DbValue(art), DbValue(trans), DbValue::fromDateTime(date), DbValue(kind), DbValue(mat), DbValue(st12),
         DbValue(Currency(amount))});
  }
  int firstUser() { return conn->scalar(QStringLiteral("select min(u_Num) from _Users where u_IsGroup = 0")).toInt(); }
  // The goods' stock in warehouse 12 from every stored line: kind 36 takes
  // away, the others here bring in.
  Currency stock() {
    return conn
        ->scalar(QStringLiteral("select coalesce(sum(case when itr_TransKind = 36 then -itr_Amount else itr_Amount "
                                "end), 0) from _InvTranses where itr_MatKey = ? and itr_StockKey = ?"),
                 {DbValue(mat), DbValue(st12)})
        .toCurrency();
  }
  int rowsOf(int art) {
    return conn
        ->scalar(QStringLiteral("select (select count(*) from _Arts where art_Key = ?) + (select count(*) from "
                                "_InvArts where iart_ArtKey = ?) + (select count(*) from _Transes where tr_ArtKey = "
                                "?) + (select count(*) from _InvTranses where itr_ArtKey = ?)"),
                 {DbValue(art), DbValue(art), DbValue(art), DbValue(art)})
        .toInt();
  }
  // The request's refusal, empty when it was carried out.
  QString send(TTestAccApp* a, const QString& key) {
    auto doc = a->CreateRequestDoc();
    doc->documentElement().setAttribute(QStringLiteral("Key"), key);
    try {
      a->SendRequest(ClosingInvArtDeleteReqNo, *doc);
    } catch (const Exception& e) {
      return e.Message;
    }
    return QString();
  }
  QString send(int art) { return send(app, QString::number(art)); }
  // A closing sheet at the year's end taking the 10 away.
  int closing(int state = 1, int dept = kUserDept, int inserter = 0, TDateTime date = EncodeDate(2022, 12, 31)) {
    const int art = sheetOf(closingKind, date, state, dept, inserter);
    line(art, 36, 10);
    return art;
  }

  int st12 = 0, st15 = 0, center = 0, mat = 0, acc = 0, closingKind = 0, openingKind = 0, num = 0;
};

// The sheet, its voucher, its counterparty and goods lines go; the 10 it
// took are in stock again; the vouchers after it close up their numbers.
TEST_P(ClosingRequests, AnOperationalClosingSheetGoesWithItsLinesAndTheStockIsBack) {
  const int art = closing();
  EXPECT_EQ(stock(), Currency());
  ASSERT_EQ(rowsOf(art), 5);
  ASSERT_EQ(send(art), QString());
  EXPECT_EQ(rowsOf(art), 0);
  EXPECT_EQ(stock(), Currency(10));
  // The opening sheet stays.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _InvArts")).toInt(), 1);
}

// A sheet dated before the books' start goes as well: the vouchers before
// the start, numbered as one year, close up their numbers with it.
TEST_P(ClosingRequests, ASheetBeforeTheBooksStartGoes) {
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0, "
                               "orvsys_ResetArtNumEachYear = 1"),
                {DbValue::fromDateTime(EncodeDate(2022, 1, 1))});
  // The 20 the two sheets take, in stock before them: what the removal
  // leaves is judged again.
  line(sheetOf(openingKind, EncodeDate(2021, 1, 1), 1, kUserDept, 0), 37, 20);
  const int early = closing(1, kUserDept, 0, EncodeDate(2021, 6, 1));
  const int later = closing(1, kUserDept, 0, EncodeDate(2021, 9, 1));
  conn->execute(QStringLiteral("update _Arts set art_Num = 1 where art_Key = ?"), {DbValue(early)});
  conn->execute(QStringLiteral("update _Arts set art_Num = 2 where art_Key = ?"), {DbValue(later)});
  ASSERT_EQ(send(early), QString());
  EXPECT_EQ(rowsOf(early), 0);
  EXPECT_EQ(rowsOf(later), 5);
  EXPECT_EQ(conn->scalar(QStringLiteral("select art_Num from _Arts where art_Key = ?"), {DbValue(later)}).toInt(), 1);
}

// Each refusal names its reason and leaves the sheet whole.
TEST_P(ClosingRequests, ARefusedRemovalLeavesTheSheetAsItWas) {
  const int operational = closing();
  const int draft = closing(0);
  const int opening =
      conn->scalar(QStringLiteral("select min(art_Key) from _Arts")).toInt();  // the opening sheet, class 2
  const int otherDept = closing(1, 2);
  const int otherYear = closing(1, kUserDept, 0, EncodeDate(2023, 12, 31));
  // 20 more brought in, so that the year's three closing sheets leave no
  // stock below zero: what a removal leaves is judged again.
  line(opening, 37, 20);
  const Currency held = stock();
  struct TCase {
    const char* What;
    QString Key;
    QString Refusal;
    std::vector<int> Without;
  };
  const QString missing = u8(SClosingSheetMissing);
  const TCase cases[] = {
      {"a draft closing sheet", QString::number(draft), u8(SClosingDeleteState), {}},
      {"a sheet of another class", QString::number(opening), u8(SClosingSheetNotClosing), {}},
      {"a key that is text", QStringLiteral("x"), u8(SClosingBadKey), {}},
      {"SQL in the key", QStringLiteral("%1 or 1=1").arg(operational), u8(SClosingBadKey), {}},
      {"a signed key", QStringLiteral("+%1").arg(operational), u8(SClosingBadKey), {}},
      {"key 0", QStringLiteral("0"), u8(SClosingBadKey), {}},
      {"no sheet of the key", QStringLiteral("999999"), missing, {}},
      {"without the facility of removal", QString::number(operational), QString(), {FacClosingInvArtDelete}},
      {"another department without 507", QString::number(otherDept), QString(), {FacInvArtOtherDeptDelete}},
      {"another department without reading it", QString::number(otherDept), missing, {216}},
      {"a sheet of another year",
       QString::number(otherYear),
       u8("فقط برگههايي قابل اصلاح يا حذف ميباشند"),
       {FacChangeFiscalYear}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    withoutFacilities(c.Without);
    bool ok = false;
    const int key = c.Key.toInt(&ok);
    const int before = ok ? rowsOf(key) : 0;
    const QString refusal = send(app, c.Key);
    EXPECT_FALSE(refusal.isEmpty());
    if (!c.Refusal.isEmpty()) {
      EXPECT_TRUE(refusal.contains(c.Refusal)) << refusal.toStdString();
    }
    if (ok) {
      EXPECT_EQ(rowsOf(key), before);
    }
  }
  withoutFacilities({});
  EXPECT_EQ(stock(), held) << "the four closing sheets' lines stay";
  // With 507 the other department's sheet goes, with 217 the other year's.
  EXPECT_EQ(send(otherDept), QString());
  EXPECT_EQ(send(otherYear), QString());
}

// A closing sheet whose removal takes the goods below zero later in the
// year stays, with every row of every sheet as it was: the stock is judged
// again after the removal, before the request's transaction commits.
TEST_P(ClosingRequests, ARemovalThatTakesTheStockBelowZeroIsRefused) {
  // 10 more brought in on 30 December by a closing sheet, and 20 taken on
  // the 31st: removing the first leaves -10 at the year's end.
  const int bringsIn = sheetOf(closingKind, EncodeDate(2022, 12, 30), 1, kUserDept, 0);
  line(bringsIn, 37, 10);
  const int takes = sheetOf(closingKind, EncodeDate(2022, 12, 31), 1, kUserDept, 0);
  line(takes, 36, 20);
  ASSERT_EQ(stock(), Currency());
  const auto everyRow = [&] {
    return conn
        ->scalar(QStringLiteral("select (select count(*) from _Arts) + (select count(*) from _InvArts) + (select "
                                "count(*) from _Transes) + (select count(*) from _InvTranses)"))
        .toInt();
  };
  const int rows = everyRow();
  const QString refusal = send(bringsIn);
  EXPECT_EQ(refusal, u8("موجودي كالا منفي ميشود."));
  EXPECT_EQ(rowsOf(bringsIn), 5);
  EXPECT_EQ(everyRow(), rows);
  EXPECT_EQ(stock(), Currency());
  // Once the sheet that takes is gone, the other may go.
  EXPECT_EQ(send(takes), QString());
  EXPECT_EQ(send(bringsIn), QString());
  EXPECT_EQ(rowsOf(bringsIn), 0);
  EXPECT_EQ(stock(), Currency(10));
}

// Another user's sheet needs 496; a sheet another session has open, or one
// dated within the protected period, stays.
TEST_P(ClosingRequests, AnotherUsersOpenOrProtectedSheetStays) {
  const int otherUser =
      insertKey("insert into _Users (u_sid, u_Name, u_IsGroup) values ('s-other', 'other', 0) returning u_Num");
  const int others = closing(1, kUserDept, otherUser);
  withoutFacilities({FacInvArtOtherUserDelete});
  EXPECT_NE(send(others), QString());
  EXPECT_EQ(rowsOf(others), 5);
  withoutFacilities({});
  EXPECT_EQ(send(others), QString());

  const int art = closing();
  expectRefusedWhileOpenOrProtected(
      art, EncodeDate(2022, 12, 31), [&] { return send(art); }, [&] { return QString::number(rowsOf(art)); });
  EXPECT_EQ(rowsOf(art), 5);
  EXPECT_EQ(send(art), QString());
  EXPECT_EQ(rowsOf(art), 0);
}

VIVUR_ACC_ROADS(ClosingRequests);

}  // namespace
