// Renumbering marked sheets (requests 187, 188 and 315), as a client of
// our own sends them, doctored or not, in process and over vivur-server on
// both backends: the sheets get the series and consecutive numbers in the
// order of the keys, and every refusal leaves every number as it was.
#include "inventory/documents/InvRenumRequests.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/QStringPrint.h"
#include "platform/xml/DOMDocument.h"

namespace {

enum TFamily { fInvArts, fInvPreArts, fInvQrtArts };

struct TFamilyInfo {
  TFamily Family;
  int ReqNo;
  const char* Name;
  // The sheets' "series/number" in key order.
  const char* Numbers;
};
const TFamilyInfo kFamilyInfos[] = {
    {fInvArts, InvArtsRenumReqNo, "inventory sheets",
     "select iart_Series || '/' || iart_Num from _InvArts order by iart_Key"},
    {fInvPreArts, InvPreArtsRenumReqNo, "request sheets",
     "select ipart_Series || '/' || ipart_Num from _InvPreArts order by ipart_Key"},
    {fInvQrtArts, InvQrtArtsRenumReqNo, "temporary receipts",
     "select iqart_Series || '/' || iqart_Num from _InvQrtArts order by iqart_Key"},
};

class InvRenumRequests : public InvSheetServedTest {
 protected:
  void SetUp() override {
    InvSheetServedTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    insertSheetPlaces(st12, st15, center);
    kinds[0] =
        insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'k', 1) returning iak_Key");
    kinds[1] =
        insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (901, 'l', 1) returning iak_Key");
    byStock = insertKey(
        "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_NumberByStock) values (902, 'w', 0, 1) "
        "returning iak_Key");
    preKinds[0] = insertKey("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (901, 'p') returning ipak_Key");
    preKinds[1] = insertKey("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (902, 'q') returning ipak_Key");
  }

  // A sheet of the family; kind index 0 or 1 (ignored by temporary
  // receipts), numbered series/num, dated in 2022 unless given.
  int sheet(TFamily f, int series, int num, int kindIndex = 0, int dept = kUserDept, TDateTime date = 0,
            int kindKey = 0, int stock = 0) {
    if (date == 0)
      date = EncodeDate(2022, 3, 1);
    if (stock == 0)
      stock = st12;
    switch (f) {
      case fInvArts: {
        TSheetRow r;
        r.Kind = kindKey ? kindKey : kinds[kindIndex];
        r.Date = date;
        r.Dept = dept;
        r.Stock = stock;
        r.Center = center;
        r.Series = series;
        r.Num = num;
        return insertSheet(r);
      }
      case fInvPreArts:
        return insertKey(
            "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept) "
            "values (?, ?, ?, ?, ?) returning ipart_Key",
            {DbValue(preKinds[kindIndex]), DbValue(series), DbValue(num), DbValue::fromDateTime(date), DbValue(dept)});
      case fInvQrtArts:
        return insertKey(
            "insert into _InvQrtArts (iqart_InvCenterKey, iqart_StockKey, iqart_Series, iqart_Num, iqart_Dept, "
            "iqart_Date) values (?, ?, ?, ?, ?, ?) returning iqart_Key",
            {DbValue(center), DbValue(stock), DbValue(series), DbValue(num), DbValue(dept),
             DbValue::fromDateTime(date)});
    }
    return 0;
  }

  // The request's refusal, empty when it was carried out.
  QString send(TTestAccApp* a, int reqNo, const QString& keys, const QString& series, const QString& num) {
    auto doc = a->CreateRequestDoc();
    TDOMNode root = doc->documentElement();
    root.setAttribute(QStringLiteral("Keys"), keys);
    root.setAttribute(QStringLiteral("Series"), series);
    root.setAttribute(QStringLiteral("Num"), num);
    try {
      a->SendRequest(reqNo, *doc);
    } catch (const Exception& e) {
      return e.Message;
    }
    return QString();
  }
  QString send(int reqNo, const QList<int>& keys, int series = 3, int num = 25) {
    QStringList k;
    for (int key : keys)
      k << QString::number(key);
    return send(app, reqNo, k.join(QLatin1Char(',')), QString::number(series), QString::number(num));
  }
  QStringList numbers(const TFamilyInfo& f) {
    QStringList out;
    auto cur = conn->query(QString::fromLatin1(f.Numbers));
    while (cur->next())
      out << cur->value(0).toString();
    return out;
  }

  int st12 = 0, st15 = 0, center = 0, byStock = 0;
  int kinds[2] = {}, preKinds[2] = {};
};

// Three marked sheets given as "3/25" take 3/25, 3/26 and 3/27 in the order
// the list sends them; a number the series holds outside its numbering
// scope (another kind, another year) is no collision.
TEST_P(InvRenumRequests, TheMarkedSheetsTakeTheSeriesAndConsecutiveNumbersInTheListsOrder) {
  QList<int> invSheets;
  for (const TFamilyInfo& f : kFamilyInfos) {
    SCOPED_TRACE(f.Name);
    const int a = sheet(f.Family, 1, 1), b = sheet(f.Family, 1, 2), c = sheet(f.Family, 1, 3);
    if (f.Family == fInvArts)
      invSheets = {a, b, c};
    // Outside the lists' scope for the two families that number by kind
    // and year; a temporary receipt's series is one scope.
    const int other = f.Family == fInvQrtArts ? sheet(f.Family, 3, 40) : sheet(f.Family, 3, 26, 1);
    const int lastYear =
        f.Family == fInvQrtArts ? sheet(f.Family, 4, 26) : sheet(f.Family, 3, 27, 0, kUserDept, EncodeDate(2021, 6, 1));
    (void)other;
    (void)lastYear;
    ASSERT_EQ(send(f.ReqNo, {c, a, b}), QString());
    const QStringList got = numbers(f);
    if (f.Family == fInvQrtArts)
      EXPECT_EQ(got, QStringList({"3/26", "3/27", "3/25", "3/40", "4/26"}));
    else
      EXPECT_EQ(got, QStringList({"3/26", "3/27", "3/25", "3/26", "3/27"}));
    // A list whose sheets swap numbers among themselves.
    ASSERT_EQ(send(f.ReqNo, {a, b, c}), QString());
    EXPECT_EQ(numbers(f).mid(0, 3), QStringList({"3/25", "3/26", "3/27"}));
  }
  // The inventory sheets' voucher changed: an editor holding the old
  // version saves nothing over it.
  for (int key : invSheets)
    EXPECT_EQ(conn->scalar(QStringLiteral("select art_Version from _Arts inner join _InvArts on iart_ArtKey = art_Key "
                                          "where iart_Key = ?"),
                           {DbValue(key)})
                  .toInt(),
              3);
}

// Every refusal leaves every number as it was.
TEST_P(InvRenumRequests, ADoctoredOrRefusedRequestChangesNothing) {
  for (const TFamilyInfo& f : kFamilyInfos) {
    SCOPED_TRACE(f.Name);
    conn->execute(QStringLiteral("delete from _InvArts"));
    conn->execute(QStringLiteral("delete from _Arts"));
    conn->execute(QStringLiteral("delete from _InvPreArts"));
    conn->execute(QStringLiteral("delete from _InvQrtArts"));
    const int a = sheet(f.Family, 1, 1), b = sheet(f.Family, 1, 2);
    const int otherKind = sheet(f.Family, 1, 3, 1);
    const int otherDept = sheet(f.Family, 1, 4, 0, 2);
    const int holder = sheet(f.Family, 3, 26);
    const QString ab = QStringLiteral("%1,%2").arg(a).arg(b);
    QStringList before = numbers(f);
    const auto unchanged = [&](const QString& refusal, const QString& expected, const char* what) {
      EXPECT_FALSE(refusal.isEmpty()) << what;
      if (!expected.isEmpty()) {
        EXPECT_TRUE(refusal.contains(expected)) << what << ": " << refusal.toStdString();
      }
      EXPECT_EQ(numbers(f), before) << what;
    };
    const QString badKeys = QString::fromLatin1(SInvRenumBadKeys), badNum = u8(SInvRenumBadSeriesNum);
    struct TDoctored {
      const char* What;
      QString Keys, Series, Num, Refusal;
    };
    const TDoctored doctored[] = {
        {"a text among the keys", QStringLiteral("%1,x").arg(a), "3", "1", badKeys},
        {"a signed key", QStringLiteral("+%1").arg(a), "3", "1", badKeys},
        {"a blank in the list", QStringLiteral("%1, %2").arg(a).arg(b), "3", "1", badKeys},
        {"no keys", QString(), "3", "1", badKeys},
        {"an empty place", QStringLiteral("%1,,%2").arg(a).arg(b), "3", "1", badKeys},
        {"key 0", QStringLiteral("0"), "3", "1", badKeys},
        {"a key twice", QStringLiteral("%1,%1").arg(a), "3", "1", badKeys},
        {"SQL in the keys", QStringLiteral("%1) or (1=1").arg(a), "3", "1", badKeys},
        {"number 0", ab, "3", "0", badNum},
        {"a negative series", ab, "-1", "5", badNum},
        {"a series that is text", ab, "x", "5", badNum},
        {"no sheet of the key", QStringLiteral("%1,999999").arg(a), "3", "1", u8(SInvRenumSheetMissing)},
        {"a number the series gives another sheet", ab, "3", "25", QString()},
    };
    for (const TDoctored& d : doctored)
      unchanged(send(app, f.ReqNo, d.Keys, d.Series, d.Num), d.Refusal, d.What);
    if (f.Family != fInvQrtArts)
      unchanged(send(f.ReqNo, {a, otherKind}), u8(SInvRenumKindsDiffer), "two kinds");
    else
      EXPECT_EQ(send(f.ReqNo, {a, otherKind}, 5, 1), QString()) << "temporary receipts have no kinds";
    before = numbers(f);
    // Too many keys are refused before any is looked up.
    QList<int> many;
    for (int i = 1; i <= InvRenumMaxSheets + 1; ++i)
      many << i;
    unchanged(send(f.ReqNo, many), u8(SInvRenumTooMany), "1001 keys");
    (void)holder;

    // Another department's sheet without facility 216 is one the caller
    // does not see.
    withoutFacilities({216});
    unchanged(send(f.ReqNo, {a, otherDept}), u8(SInvRenumSheetMissing), "another department");
    withoutFacilities({f.ReqNo == InvArtsRenumReqNo      ? FacInvArtsRenum
                       : f.ReqNo == InvPreArtsRenumReqNo ? FacInvPreArtsRenum
                                                         : FacInvQrtArtsRenum});
    unchanged(send(f.ReqNo, {a, b}), QString(), "without the family's facility");
    withoutFacilities({});
  }
}

// A sheet another session has open is not renumbered; the request names
// nothing else and changes nothing.
TEST_P(InvRenumRequests, ASheetOpenInAnotherSessionIsNotRenumbered) {
  for (const TFamilyInfo& f : kFamilyInfos) {
    SCOPED_TRACE(f.Name);
    const int a = sheet(f.Family, 1, 1), b = sheet(f.Family, 1, 2);
    int lockKind = 17, lockKey = b;
    if (f.Family == fInvArts) {
      lockKind = 3;
      lockKey =
          conn->scalar(QStringLiteral("select iart_ArtKey from _InvArts where iart_Key = ?"), {DbValue(b)}).toInt();
    } else if (f.Family == fInvPreArts) {
      lockKind = 2;
    }
    sessions->AddActLock(second()->Sid, lockKind, QVariant(QString::number(lockKey)));
    const QStringList before = numbers(f);
    const QString refused = send(f.ReqNo, {a, b});
    EXPECT_TRUE(refused.contains(u8("کاربر ديگري در حال اصلاح اين برگه"))) << refused.toStdString();
    EXPECT_EQ(numbers(f), before);
    // The lock released, the same request passes.
    sessions->ReleaseActLock(second()->Sid, lockKind, QVariant(QString::number(lockKey)));
    EXPECT_EQ(send(f.ReqNo, {a, b}), QString());
    EXPECT_EQ(numbers(f).mid(numbers(f).size() - 2), QStringList({"3/25", "3/26"}));
  }
}

// Full use of inventory is needed; request sheets are served with full use
// of sales as well. A kind numbered per warehouse judges a collision only
// within the warehouse.
TEST_P(InvRenumRequests, FullUseAndTheWarehousesNumbering) {
  const int a = sheet(fInvArts, 1, 1, 0, kUserDept, 0, byStock, st12);
  const int b = sheet(fInvArts, 1, 2, 0, kUserDept, 0, byStock, st12);
  const int east = sheet(fInvArts, 3, 25, 0, kUserDept, 0, byStock, st15);
  const int pre = sheet(fInvPreArts, 1, 1);
  (void)east;
  const auto setLevels = [&](int inventory, int sales) {
    conn->execute(QStringLiteral("update _Users set u_SWCtrl2 = ?, u_SWCtrl3 = ?"),
                  {DbValue(inventory), DbValue(sales)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->LogoutCurrent();
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
  };
  setLevels(2, 0);
  EXPECT_EQ(send(InvArtsRenumReqNo, {a, b}), u8("خطاي سطح دستيابي كاربر به اطلاعات."));
  EXPECT_EQ(send(InvPreArtsRenumReqNo, {pre}, 7, 1), u8("خطاي سطح دستيابي كاربر به اطلاعات."));
  // Sales is served by vivur-server only; in process its level is none.
  setLevels(2, 3);
  EXPECT_EQ(send(InvPreArtsRenumReqNo, {pre}, 7, 1), isHttp() ? QString() : u8("خطاي سطح دستيابي كاربر به اطلاعات."));
  EXPECT_NE(send(InvArtsRenumReqNo, {a, b}), QString());
  setLevels(3, 0);
  // 3/25 is taken in the east warehouse only.
  EXPECT_EQ(send(InvArtsRenumReqNo, {a, b}), QString());
  EXPECT_EQ(numbers(kFamilyInfos[0]), QStringList({"3/25", "3/26", "3/25"}));
  EXPECT_EQ(send(InvPreArtsRenumReqNo, {pre}, 7, 1), QString());
  EXPECT_EQ(conn->scalar(QStringLiteral("select ipart_Series * 100 + ipart_Num from _InvPreArts")).toInt(), 701);
}

VIVUR_ACC_ROADS(InvRenumRequests);

}  // namespace
