// Inventory sheets written through their views on both backends, as the
// resolver writes a client's delta: the voucher and sheet rows the server
// makes of them, the numbers it gives, the checks of the lines' table, the
// refusals of non-draft sheets and stale versions, the stock rules, two
// sessions saving at once, and a database of the earlier tables' shape
// upgraded with its sheets.
#include "core/AccSrvErrorsU.h"
#include "inventory/base/tests/schema/EarlierSchema.h"
#include "inventory/documents/InvLineRules.h"
#include "inventory/documents/InvSheetRules.h"
#include "inventory/documents/MatAmounts.h"
#include "platform/data/Resolver.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbProcedures.h"
#include "platform/db/DbSchema.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/QStringPrint.h"
#include "server/AccArtProcs.h"
#include "server/tests/SchemaDatabase.h"

#include <chrono>
#include <functional>
#include <set>
#include <thread>

// Texts in the failures as text.
namespace {

// A refusal in the editor's own words: no error table names it.
QString editors(const char* s) { return QStringLiteral("<untranslated> ") + QString::fromUtf8(s); }

using TVals = TRowRuleValues::Values;

class InvSheets : public SchemaDbTest {
 protected:
  void SetUp() override {
    ServerSchema::registerFunctions();
    SchemaDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    AccArts::AddRules(rules);
    TSheetCaller caller;
    caller.UserNum = [this] { return userNum; };
    caller.LockedByOther = [this](int, QString& holder) {
      holder = lockHolder;
      return !lockHolder.isEmpty();
    };
    caller.HasFacility = [this](int facility) { return lacking.count(facility) == 0; };
    caller.AmountsConfirmed = [this] { return amountsConfirmed; };
    InvSheetRules::AddRules(rules, std::move(caller));
    seed(*conn);
  }
  void seed(DbConnection& c) {
    dept = key(c, "insert into _Depts (dpt_Code, dpt_Name) values (7, 'd') returning dpt_Num");
    userNum = key(c, "insert into _Users (u_sid, u_Name, u_IsGroup) values ('s-writer', 'writer', 0) returning u_Num");
    otherUser =
        key(c, "insert into _Users (u_sid, u_Name, u_IsGroup) values ('s-changer', 'changer', 0) returning u_Num");
    acc = key(c, "insert into _Accs (acc_Num, acc_Name) values (1, 'stock') returning acc_Key");
    stock = key(c, "insert into _Stocks (st_Code, st_Name) values (1, 's') returning st_Key");
    stock2 = key(c, "insert into _Stocks (st_Code, st_Name) values (2, 't') returning st_Key");
    center = key(c, "insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c') returning ic_Key");
    // Costed first in, first out; the special-identification test costs it
    // by specific identification, whose issues name the receipt they take
    // from (a sheet's issues of such goods need one).
    const int pattern = key(c,
                            "insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (1, 'p', 3) "
                            "returning mfp_Key");
    mat = key(c, "insert into _Mats (mat_Code, mat_Name, mat_FinPatKey) values ('01', 'm', ?) returning mat_Key",
              {DbValue(pattern)});
    kind = key(c, "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'k', 0) returning iak_Key");
    byStock = key(c,
                  "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_NumberByStock) "
                  "values (901, 'w', 1, 1) returning iak_Key");
  }
  static int key(DbConnection& c, const char* sql, const QVector<DbValue>& params = {}) {
    DbCommand cmd(c, QString::fromUtf8(sql));
    cmd.bindAll(params);
    return int(cmd.executeReturningKey());
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  static QString translated(const Exception& e) {
    QString s = e.message();
    return TranslateAccSrvError(s) ? s : QStringLiteral("<untranslated> ") + s;
  }

  // One write of the view rows, in a transaction of its own as each call of
  // the client is: the refusal's text, or empty. back: the values the
  // server gave each row.
  QString write(DbConnection& c, const QString& view, std::vector<TRowRuleValues>& rows) {
    try {
      DbTransaction tx(c);
      for (TRowRuleValues& r : rows) {
        bool applied = false;
        rules.Before(view, c, r, applied);
        if (!applied)
          return QStringLiteral("<not written by the view's rule>");
        rules.After(view, c, r);
      }
      RunWriteChecks(c);
      tx.commit();
    } catch (const Exception& e) {
      return translated(e);
    }
    return QString();
  }
  QString write(const char* view, TUpdateKind kind, TVals old, TVals changes, TVals* back = nullptr) {
    std::vector<TRowRuleValues> rows{TRowRuleValues(kind, std::move(old), std::move(changes))};
    const QString r = write(*conn, QString::fromLatin1(view), rows);
    if (back)
      *back = rows[0].Changes();
    return r;
  }
  TVals header(TDateTime date, int kindKey = 0, QVariant num = QVariant(), int st = 0) {
    return {{"art_key", -1},
            {"art_date", DbValue::fromDateTime(date).toVariant()},
            {"art_dept", dept},
            {"art_desc", QStringLiteral("sheet")},
            {"iart_key", -1},
            {"iart_invartkindkey", kindKey ? kindKey : kind},
            {"iart_stockkey", st ? st : stock},
            {"iart_num", num}};
  }
  // A new sheet's voucher key; fails the test when refused.
  int newSheet(TDateTime date, TVals* back = nullptr, int kindKey = 0, int st = 0) {
    TVals got;
    const QString r = write("nv_InvArts", TUpdateKind::ukInsert, {}, header(date, kindKey, QVariant(), st), &got);
    EXPECT_EQ(r, QString());
    if (back)
      *back = got;
    return got["art_key"].toInt();
  }
  // A return or adjustment takes its price from the line it changes.
  TVals line(int art, int transKind, int amount, int order, QVariant diffRef = QVariant()) {
    const bool pricedBy = (transKind >= 12 && transKind <= 23) || transKind == 49 || transKind == 50;
    return {{"tr_key", -1},
            {"itr_pricerefkey", pricedBy ? diffRef : QVariant()},
            {"tr_artkey", art},
            {"tr_acckey", acc},
            {"tr_deb", 0},
            {"itr_key", -1},
            {"itr_transkind", transKind},
            {"itr_stockkey", stock},
            {"itr_invcenterkey", center},
            {"itr_matkey", mat},
            {"itr_order", order},
            {"itr_amount", QVariant::fromValue(Currency(amount))},
            {"itr_price", 0},
            {"itr_oppkind", 1},
            {"itr_diffrefkey", diffRef}};
  }
  QString addLine(int art, int transKind, int amount, int order, TVals* back = nullptr, QVariant diffRef = QVariant()) {
    return write("nv_InvTranses", TUpdateKind::ukInsert, {}, line(art, transKind, amount, order, diffRef), back);
  }
  // A voucher line of a sheet (a counterparty line) through the rules of
  // _Transes, inserted as the resolver inserts it.
  void addVoucherLine(TRowRuleValues& row) {
    bool applied = false;
    rules.Before(QStringLiteral("_Transes"), *conn, row, applied);
    QStringList cols, marks;
    QVector<DbValue> values;
    for (const auto& [c, v] : row.Changes()) {
      cols << c;
      marks << QStringLiteral("?");
      values << DbValue::fromVariant(v);
    }
    conn->execute(QStringLiteral("insert into _Transes (%1) values (%2)").arg(cols.join(','), marks.join(',')), values);
    rules.After(QStringLiteral("_Transes"), *conn, row);
  }
  int stockOf() {
    return number(QStringLiteral("select coalesce(sum(zsf_SignedAmount(itr_TransKind, itr_Amount)), 0) / 10000 "
                                 "from _InvTranses where itr_MatKey = ?"),
                  {DbValue(mat)});
  }

  TRowRules rules;
  // The caller of the writes, and the holder of another session's lock of
  // every sheet (none when empty).
  int userNum = -1, otherUser = -1;
  QString lockHolder;
  // The facilities the caller lacks.
  std::set<int> lacking;
  // Whether the apply says the user went on past the goods' limits.
  bool amountsConfirmed = false;
  int dept = 0, acc = 0, stock = 0, stock2 = 0, center = 0, mat = 0, kind = 0, byStock = 0;
  const TDateTime day = 45000;
};

TEST_P(InvSheets, AHeaderAndItsLinesBecomeOneNumberedDraftVoucher) {
  TVals got;
  const int art = newSheet(day, &got);
  ASSERT_GT(art, 0);
  EXPECT_GT(got["iart_key"].toInt(), 0);
  EXPECT_EQ(got["iart_num"].toInt(), 1);
  EXPECT_EQ(got["art_num"].toInt(), 1);
  EXPECT_EQ(got["art_version"].toInt(), 1);
  EXPECT_EQ(
      number(QStringLiteral("select art_OwnerSW * 100 + art_State * 10 + art_Version from _Arts where art_Key = ?"),
             {DbValue(art)}),
      201);
  // The next sheet of the kind takes the next number; no key of -1 is kept.
  TVals second;
  newSheet(day + 1, &second);
  EXPECT_EQ(second["iart_num"].toInt(), 2);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvArts where iart_Key < 0 or iart_ArtKey < 0")), 0);

  TVals l;
  ASSERT_EQ(addLine(art, 0, 3, 1024, &l), QString());
  const int trans = l["tr_key"].toInt();
  EXPECT_GT(trans, 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes inner join _InvTranses on itr_TransKey = tr_Key "
                                  "where tr_Key = ? and tr_OwnerSW = 2 and tr_InvKind = 1 and itr_ArtKey = ?"),
                   {DbValue(trans), DbValue(art)}),
            1);
  // The counterparty lines: the general one names the sheet's voucher, the
  // dedicated one its goods line.
  for (const auto& [invKind, opp] : {std::pair{0, QVariant()}, std::pair{2, QVariant(trans)}}) {
    TRowRuleValues row(TUpdateKind::ukInsert, {},
                       {{"tr_artkey", art},
                        {"tr_acckey", acc},
                        {"tr_ownersw", 2},
                        {"tr_invkind", invKind},
                        {"tr_opptranskey", opp},
                        {"tr_orgartkey", -1}});
    addVoucherLine(row);
  }
  EXPECT_EQ(
      number(QStringLiteral("select count(*) from _Transes where tr_InvKind = 0 and tr_OrgArtKey = ?"), {DbValue(art)}),
      1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_InvKind = 2 and tr_OppTransKey = ?"),
                   {DbValue(trans)}),
            1);

  // A new date moves the lines with the voucher; the version goes up, as
  // it did with each save of a line (the goods line and its two
  // counterparty lines).
  TVals moved;
  EXPECT_EQ(
      write("nv_InvArts", TUpdateKind::ukModify, {{"art_key", art}, {"art_version", 4}, {"iart_key", got["iart_key"]}},
            {{"art_date", DbValue::fromDateTime(day + 5).toVariant()}}, &moved),
      QString());
  EXPECT_EQ(moved["art_version"].toInt(), 5);
  EXPECT_EQ(
      DbValue(conn->scalar(QStringLiteral("select itr_Date from _InvTranses where itr_TransKey = ?"), {DbValue(trans)}))
          .toDateTime(),
      day + 5);
  // Deleting a line takes its counterparty with it; deleting the voucher
  // the sheet.
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukDelete, {{"tr_key", trans}, {"itr_key", l["itr_key"]}}, {}),
            QString());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_OppTransKey = ?"), {DbValue(trans)}), 0);
  EXPECT_EQ(write("nv_InvArts", TUpdateKind::ukDelete, {{"art_key", art}, {"art_version", 6}}, {}), QString());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvArts where iart_ArtKey = ?"), {DbValue(art)}), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ?"), {DbValue(art)}), 0);
}

TEST_P(InvSheets, TheViewsReadTheSheetAndItsLines) {
  const int art = newSheet(day);
  ASSERT_EQ(addLine(art, 0, 3, 1024), QString());
  EXPECT_EQ(number(QStringLiteral("select count(*) from nv_InvArts where art_Key = ? and iart_StockKey = ?"),
                   {DbValue(art), DbValue(stock)}),
            1);
  EXPECT_EQ(number(QStringLiteral("select itr_Amount / 10000 from nv_InvTranses where tr_ArtKey = ?"), {DbValue(art)}),
            3);
}

// Every transaction kind with the columns its checks ask for is stored; one
// column against its rule is refused under the rule's name.
TEST_P(InvSheets, EachKindKeepsTheChecksOfItsLines) {
  const int art = newSheet(day);
  ASSERT_EQ(addLine(art, 0, 100, 1), QString());
  const int ref = number(QStringLiteral("select max(itr_Key) from _InvTranses"));
  const auto within = [](int k, std::initializer_list<std::pair<int, int>> ranges) {
    for (auto [lo, hi] : ranges)
      if (k >= lo && k <= hi)
        return true;
    return false;
  };
  int order = 100;
  const auto insert = [&](int k, std::map<QString, QVariant> over) {
    std::map<QString, QVariant> v{
        {"itr_TransKind", k},
        {"itr_InvCenterKey", within(k, {{36, 41}, {43, 48}, {51, 51}}) ? QVariant() : QVariant(center)},
        {"itr_DiffRefKey", within(k, {{12, 23}, {40, 43}, {48, 51}}) ? QVariant(ref) : QVariant()},
        {"itr_OppKind", within(k, {{44, 44}, {46, 47}}) ? QVariant() : QVariant(1)},
        {"itr_OppRefKey", within(k, {{46, 47}}) ? QVariant(ref) : QVariant()},
        {"itr_Amount", within(k, {{40, 43}, {48, 48}, {51, 51}}) ? 0 : 10000},
        {"itr_EstimatedPrice", k == 42 ? 1 : 0}};
    for (auto& [c, x] : over)
      v[c] = x;
    const int t = key(*conn, "insert into _Transes (tr_ArtKey, tr_AccKey) values (?, ?) returning tr_Key",
                      {DbValue(art), DbValue(acc)});
    QStringList cols{"itr_TransKey", "itr_ArtKey", "itr_Order", "itr_MatKey", "itr_StockKey", "itr_Price"};
    QVector<DbValue> values{DbValue(t), DbValue(art), DbValue(++order), DbValue(mat), DbValue(stock), DbValue(0)};
    for (auto& [c, x] : v) {
      cols << c;
      values << DbValue::fromVariant(x);
    }
    QStringList marks;
    for (int i = 0; i < cols.size(); ++i)
      marks << QStringLiteral("?");
    try {
      DbSavepoint sp(*conn);
      conn->execute(QStringLiteral("insert into _InvTranses (%1) values (%2)").arg(cols.join(','), marks.join(',')),
                    values);
      sp.release();
    } catch (const EDbError& e) {
      return translated(e);
    }
    return QString();
  };
  DbTransaction tx(*conn);
  for (int k = 0; k <= 51; ++k)
    EXPECT_EQ(insert(k, {}), QString()) << "kind " << k;
  struct Case {
    int kind;
    const char* column;
    QVariant value;
    const char* text;
  } refused[] = {
      {52, "itr_TransKind", 52, "نوع رخداد انبار نادرست است."},
      {0, "itr_EstimatedPrice", 1, "تبديل غير برآوردي به واقعي رخداد انبار نادرست است."},
      {42, "itr_EstimatedPrice", 0, "تبديل برآوردي به واقعي رخداد انبار نادرست است."},
      {6, "itr_EstimatedPrice", -1, "بهاي برآوردي غير مجاز رخداد انبار نادرست است."},
      {6, "itr_OppKind", 0, "نوع طرف حساب آزاد رخداد انبار نادرست است."},
      {40, "itr_Amount", 10000, "مقدار غير صفر رخداد انبار نادرست است."},
      {6, "itr_Amount", 0, "مقدار صفر رخداد انبار نادرست است."},
      {12, "itr_DiffRefKey", QVariant(), "مرجع تفاوت رخداد انبار بايد مشخص شود."},
      {6, "itr_DiffRefKey", ref, "در اين حالت مرجع تفاوت رخداد انبار نبايد مشخص شود."},
      {37, "itr_InvCenterKey", center, "مركز مصرف يا تامين كالاي رخداد انبار بايد مشخص شود."},
      {6, "itr_InvCenterKey", QVariant(), "در اين حالت مركز مصرف يا تامين كالاي رخداد انبار نبايد مشخص شود."},
      {46, "itr_OppKind", 1, "در اين حالت نوع طرف حساب رخداد انبار نبايد مشخص شود."},
      {6, "itr_OppKind", QVariant(), "نوع طرف حساب رخداد انبار بايد مشخص شود."},
      {47, "itr_OppRefKey", QVariant(), "مرجع مقابل رخداد انبار بايد مشخص شود."},
      {45, "itr_OppRefKey", ref, "در اين حالت مرجع مقابل رخداد انبار نبايد مشخص شود."},
      {6, "itr_OppKind", 3, "نوع طرف حساب رخداد انبار نادرست است."},
      {6, "itr_MinorAmount", 10000, "در اين حالت مقدار فرعي رخداد انبار نبايد مشخص شود."},
  };
  const int before = number(QStringLiteral("select count(*) from _InvTranses"));
  for (const Case& c : refused)
    EXPECT_EQ(insert(c.kind, {{c.column, c.value}}), u8(c.text)) << c.kind << " " << c.column;
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses")), before);
  // A receipt line may be estimated.
  EXPECT_EQ(insert(3, {{"itr_EstimatedPrice", -1}}), QString());
}

TEST_P(InvSheets, RequestLinesKeepTheirChecks) {
  const int kindKey =
      key(*conn, "insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (950, 'r') returning ipak_Key");
  const int user = key(*conn, "insert into _Users (u_sid, u_Name) values ('S-1-22-1-5000', 'u') returning u_Num");
  const int req = key(*conn,
                      "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Date, ipart_Dept) values (?, ?, ?) "
                      "returning ipart_Key",
                      {DbValue(kindKey), DbValue::fromDateTime(day), DbValue(dept)});
  const auto insert = [&](int k, const char* extra, const QVector<DbValue>& values) {
    QString cols =
        QStringLiteral("iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, iptr_Inserter");
    QString marks = QStringLiteral("?, ?, 1, ?, 10000, ?");
    QVector<DbValue> params{DbValue(req), DbValue(k), DbValue(mat), DbValue(user)};
    if (*extra) {
      cols += QStringLiteral(", ") + QString::fromLatin1(extra);
      for (const DbValue& v : values) {
        marks += QStringLiteral(", ?");
        params << v;
      }
    }
    try {
      DbSavepoint sp(*conn);
      conn->execute(QStringLiteral("insert into _InvPreTranses (%1) values (%2)").arg(cols, marks), params);
      sp.release();
    } catch (const EDbError& e) {
      return translated(e);
    }
    return QString();
  };
  DbTransaction tx(*conn);
  EXPECT_EQ(insert(6, "iptr_Reserved, iptr_InvBatchKey", {DbValue(1), DbValue(5)}), QString());
  EXPECT_EQ(insert(12, "iptr_ReturnRefKey", {DbValue(1)}), QString());
  EXPECT_EQ(insert(24, "", {}), u8("نوع رخداد درخواست كالا نادرست است."));
  EXPECT_EQ(insert(0, "iptr_Reserved", {DbValue(1)}), u8("رزرو خروج رخداد درخواست كالا نادرست است."));
  EXPECT_EQ(insert(6, "iptr_InvBatchKey", {DbValue(5)}), u8("بچ كالاي رخداد درخواست كالا بايد مشخص شود."));
  EXPECT_EQ(insert(11, "iptr_ReturnRefKey", {DbValue(1)}), u8("مرجع برگشت رخداد درخواست كالا بايد مشخص شود."));
  EXPECT_EQ(insert(6, "iptr_Confirmed", {DbValue(1)}), u8("تاييد كننده رخداد درخواست كالا بايد مشخص شود."));
  EXPECT_EQ(insert(6, "iptr_Confirmer", {DbValue(user)}),
            u8("در اين حالت تاييد كننده رخداد درخواست كالا نبايد مشخص شود."));
  EXPECT_EQ(insert(6, "iptr_State", {DbValue(3)}), u8("وضعيت رخداد درخواست كالا نادرست است."));
  // A request goes with its lines.
  conn->execute(QStringLiteral("delete from _InvPreArts where ipart_Key = ?"), {DbValue(req)});
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreTranses")), 0);
}

TEST_P(InvSheets, TwoHeadersInOneWriteLeaveNothing) {
  std::vector<TRowRuleValues> rows{TRowRuleValues(TUpdateKind::ukInsert, {}, header(day)),
                                   TRowRuleValues(TUpdateKind::ukInsert, {}, header(day))};
  EXPECT_TRUE(write(*conn, QStringLiteral("nv_InvArts"), rows).endsWith(QString::fromLatin1(SMultipleInvArts)));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts")), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvArts")), 0);
}

TEST_P(InvSheets, NumbersFollowKindSeriesYearAndWarehouse) {
  // A number given stays; one taken in its scope is refused.
  EXPECT_EQ(write("nv_InvArts", TUpdateKind::ukInsert, {}, header(day, 0, 10)), QString());
  EXPECT_EQ(write("nv_InvArts", TUpdateKind::ukInsert, {}, header(day, 0, 10)), u8("شماره برگه انبار تكراري است."));
  TVals got;
  newSheet(day, &got);
  EXPECT_EQ(got["iart_num"].toInt(), 11);
  // A kind numbered by warehouse counts each warehouse by itself.
  TVals a, b, c;
  newSheet(day, &a, byStock, stock);
  newSheet(day, &b, byStock, stock2);
  newSheet(day, &c, byStock, stock);
  EXPECT_EQ(a["iart_num"].toInt(), 1);
  EXPECT_EQ(b["iart_num"].toInt(), 1);
  EXPECT_EQ(c["iart_num"].toInt(), 2);
}

// The version counts every save of a sheet: one that writes only lines,
// goods or counterparty lines, raises it and stamps the writer, once a
// write whatever it holds; a new sheet saved with its lines stays at 1.
TEST_P(InvSheets, ASaveOfLinesAloneRaisesTheVersionOnce) {
  const int art = newSheet(day);
  const auto stamp = [&] {
    return number(
        QStringLiteral("select art_Version * 1000 + coalesce(art_ModifierNum, 0) from _Arts where art_Key = ?"),
        {DbValue(art)});
  };
  userNum = otherUser;
  std::vector<TRowRuleValues> two{TRowRuleValues(TUpdateKind::ukInsert, {}, line(art, 0, 2, 1)),
                                  TRowRuleValues(TUpdateKind::ukInsert, {}, line(art, 0, 2, 2))};
  ASSERT_EQ(write(*conn, QStringLiteral("nv_InvTranses"), two), QString());
  EXPECT_EQ(stamp(), 2000 + otherUser);
  // The header read before the lines' save is stale now.
  QString changed = QString::fromLatin1(SRecordChanged);
  TranslateAccSrvError(changed);
  EXPECT_EQ(write("nv_InvArts", TUpdateKind::ukModify, {{"art_key", art}, {"art_version", 1}},
                  {{"art_desc", QStringLiteral("x")}}),
            changed);
  // A line and the header in one write: one raise, from the version read.
  {
    DbTransaction tx(*conn);
    TRowRuleValues l(TUpdateKind::ukInsert, {}, line(art, 0, 2, 3));
    TRowRuleValues h(TUpdateKind::ukModify, {{"art_key", art}, {"art_version", 2}},
                     {{"art_desc", QStringLiteral("y")}});
    for (auto& [view, row] : {std::pair{"nv_InvTranses", &l}, std::pair{"nv_InvArts", &h}}) {
      bool applied = false;
      rules.Before(QString::fromLatin1(view), *conn, *row, applied);
      rules.After(QString::fromLatin1(view), *conn, *row);
    }
    EXPECT_EQ(h.New(QStringLiteral("art_version")).toInt(), 3);
    RunWriteChecks(*conn);
    tx.commit();
  }
  EXPECT_EQ(stamp(), 3000 + otherUser);
  // A counterparty line alone.
  {
    DbTransaction tx(*conn);
    TRowRuleValues row(TUpdateKind::ukInsert, {},
                       {{"tr_artkey", art}, {"tr_acckey", acc}, {"tr_ownersw", 2}, {"tr_invkind", 0}});
    addVoucherLine(row);
    RunWriteChecks(*conn);
    tx.commit();
  }
  EXPECT_EQ(stamp(), 4000 + otherUser);
  // A line refused raises nothing.
  EXPECT_NE(addLine(art, 0, 1, 1), QString());
  EXPECT_EQ(stamp(), 4000 + otherUser);

  // A new sheet and its lines in one write.
  int fresh = 0;
  {
    DbTransaction tx(*conn);
    TRowRuleValues h(TUpdateKind::ukInsert, {}, header(day));
    bool applied = false;
    rules.Before(QStringLiteral("nv_InvArts"), *conn, h, applied);
    fresh = h.New(QStringLiteral("art_key")).toInt();
    TRowRuleValues l(TUpdateKind::ukInsert, {}, line(fresh, 0, 1, 1));
    rules.Before(QStringLiteral("nv_InvTranses"), *conn, l, applied);
    RunWriteChecks(*conn);
    tx.commit();
  }
  EXPECT_EQ(number(QStringLiteral("select art_Version from _Arts where art_Key = ?"), {DbValue(fresh)}), 1);
}

TEST_P(InvSheets, OnlyADraftSheetAtItsVersionChanges) {
  TVals got;
  const int art = newSheet(day, &got);
  ASSERT_EQ(addLine(art, 0, 5, 1), QString());
  // A stale version: another session saved the sheet meanwhile.
  const QString stale = write("nv_InvArts", TUpdateKind::ukModify, {{"art_key", art}, {"art_version", 0}},
                              {{"art_desc", QStringLiteral("x")}});
  QString changed = QString::fromLatin1(SRecordChanged);
  TranslateAccSrvError(changed);
  EXPECT_EQ(stale, changed);
  // At the version the line's save gave it.
  EXPECT_EQ(number(QStringLiteral("select art_Version from _Arts where art_Key = ?"), {DbValue(art)}), 2);
  // Two lines of a sheet share no order.
  EXPECT_EQ(addLine(art, 0, 1, 1), u8("ترتيب سطر برگه انبار تكراري است."));
  conn->execute(QStringLiteral("update _Arts set art_State = 1 where art_Key = ?"), {DbValue(art)});
  struct Case {
    const char* what;
    std::function<QString()> run;
    const char* text;
  } refused[] = {
      {"a line", [&] { return addLine(art, 0, 1, 2); }, "برگه انبار پيش نويس نيست و سطرهاي آن قابل تغيير نيستند."},
      {"the date",
       [&] {
         return write("nv_InvArts", TUpdateKind::ukModify, {{"art_key", art}, {"art_version", 2}},
                      {{"art_date", DbValue::fromDateTime(day + 1).toVariant()}});
       },
       "برگه انبار پيش نويس نيست و تاريخ آن قابل تغيير نيست."},
      {"the warehouse",
       [&] {
         return write("nv_InvArts", TUpdateKind::ukModify,
                      {{"art_key", art}, {"art_version", 2}, {"iart_stockkey", stock}}, {{"iart_stockkey", stock2}});
       },
       "برگه انبار پيش نويس نيست و انبار و مركز آن قابل تغيير نيست."},
      {"a deletion",
       [&] {
         return write("nv_InvArts", TUpdateKind::ukDelete, {{"art_key", art}, {"art_version", 2}}, {});
       },
       "برگه انبار در وضعيت پيش نويس نيست و قابل حذف نيست."},
  };
  for (const Case& c : refused)
    EXPECT_EQ(c.run(), u8(c.text)) << c.what;
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ?"), {DbValue(art)}), 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts where art_Key = ?"), {DbValue(art)}), 1);
}

TEST_P(InvSheets, StockNeverFallsBelowZero) {
  const int in = newSheet(day);
  ASSERT_EQ(addLine(in, 0, 5, 1), QString());
  const int out = newSheet(day + 1);
  const QString negative = u8("موجودي كالا منفي ميشود.");
  // Issuing more than is in hand, and issuing before the goods come.
  EXPECT_EQ(addLine(out, 6, 6, 1), negative);
  const int early = newSheet(day - 1);
  EXPECT_EQ(addLine(early, 6, 1, 1), negative);
  TVals l;
  ASSERT_EQ(addLine(out, 6, 5, 1, &l), QString());
  EXPECT_EQ(stockOf(), 0);
  // Raising the issue, moving the receipt after it, deleting the receipt.
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukModify, {{"tr_key", l["tr_key"]}, {"itr_key", l["itr_key"]}},
                  {{"itr_amount", QVariant::fromValue(Currency(6))}}),
            negative);
  // The receipt is at the version its line's save gave it.
  EXPECT_EQ(write("nv_InvArts", TUpdateKind::ukModify, {{"art_key", in}, {"art_version", 2}},
                  {{"art_date", DbValue::fromDateTime(day + 2).toVariant()}}),
            negative);
  EXPECT_EQ(write("nv_InvArts", TUpdateKind::ukDelete, {{"art_key", in}, {"art_version", 2}}, {}), negative);
  EXPECT_EQ(stockOf(), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses")), 2);
  // A return of the issue (kind 18) brings the goods back, but no more
  // than the issue took out; nor is the issue cut below its returns.
  EXPECT_EQ(addLine(out, 18, 6, 2, nullptr, l["itr_key"]), u8("مقدار موثر رخداد انبار منفي ميشود."));
  TVals back;
  EXPECT_EQ(addLine(out, 18, 2, 2, &back, l["itr_key"]), QString());
  EXPECT_EQ(stockOf(), 2);
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukModify, {{"tr_key", l["tr_key"]}, {"itr_key", l["itr_key"]}},
                  {{"itr_amount", QVariant::fromValue(Currency(1))}}),
            u8("مقدار موثر رخداد انبار منفي ميشود."));
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukModify, {{"tr_key", back["tr_key"]}, {"itr_key", back["itr_key"]}},
                  {{"itr_amount", QVariant::fromValue(Currency(6))}}),
            u8("مقدار موثر رخداد انبار منفي ميشود."));
  EXPECT_EQ(stockOf(), 2);
}

// Two sessions issue the last 5 units at once on sheets of their own: the
// second waits for the first's transaction and, reading the stock with
// the first's issue, is refused.
TEST_P(InvSheets, OfTwoSessionsIssuingTheLastUnitsOneIsRefused) {
  const int in = newSheet(day);
  ASSERT_EQ(addLine(in, 0, 5, 1), QString());
  const int first = newSheet(day + 1), second = newSheet(day + 1);
  auto other = db->open();
  {
    DbTransaction held(*other);
    TRowRuleValues row(TUpdateKind::ukInsert, {}, line(first, 6, 5, 1));
    bool applied = false;
    rules.Before(QStringLiteral("nv_InvTranses"), *other, row, applied);
    ASSERT_TRUE(applied);
    rules.After(QStringLiteral("nv_InvTranses"), *other, row);
    RunWriteChecks(*other);
    QString refused;
    std::thread t([&] { refused = addLine(second, 6, 5, 1); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    held.commit();
    t.join();
    EXPECT_EQ(refused, u8("موجودي كالا منفي ميشود."));
  }
  EXPECT_EQ(stockOf(), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses")), 2);
}

// The goods' limits are tested again after the write's lines, with what
// the write changes: a breach is refused unless the apply carries the
// user's confirmation and the user holds its facility; a changed amount
// weighs its difference, a removed line gives its amount back.
TEST_P(InvSheets, TheGoodsLimitsAreTestedAgainAfterTheWrite) {
  const int in = newSheet(day);
  ASSERT_EQ(addLine(in, 0, 10, 1), QString());
  conn->execute(QStringLiteral("update _Mats set mat_MinAmount = ? where mat_Key = ?"),
                {DbValue(Currency(4)), DbValue(mat)});
  const int out = newSheet(day + 1);
  const auto report = [](const char* message) {
    return editors("") +
           FormatV(QString::fromUtf8(SMatAmntReport), QStringLiteral("01"), QStringLiteral("m"),
                   QString::fromUtf8(message)) +
           QString::fromUtf8(SMatAmntStop);
  };
  // 10 - 7 = 3, below 4.
  EXPECT_EQ(addLine(out, 6, 7, 1), report(SMatAmntBelowMin));
  amountsConfirmed = true;
  lacking = {FacMatBelowMin};
  EXPECT_EQ(addLine(out, 6, 7, 1), report(SMatAmntBelowMin));
  EXPECT_EQ(stockOf(), 10);
  lacking.clear();
  TVals l;
  ASSERT_EQ(addLine(out, 6, 7, 1, &l), QString());
  EXPECT_EQ(stockOf(), 3);
  // 7 becomes 8 (3 becomes 2); a change of its description alone weighs
  // nothing.
  amountsConfirmed = false;
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukModify, {{"tr_key", l["tr_key"]}, {"itr_key", l["itr_key"]}},
                  {{"itr_amount", QVariant::fromValue(Currency(8))}}),
            report(SMatAmntBelowMin));
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukModify, {{"tr_key", l["tr_key"]}, {"itr_key", l["itr_key"]}},
                  {{"tr_desc", QStringLiteral("again")}}),
            QString());
  // The issue goes: 10 again, above a maximum of 5.
  conn->execute(QStringLiteral("update _Mats set mat_MaxAmount = ? where mat_Key = ?"),
                {DbValue(Currency(5)), DbValue(mat)});
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukDelete, {{"tr_key", l["tr_key"]}, {"itr_key", l["itr_key"]}}, {}),
            report(SMatAmntAboveMax));
  EXPECT_EQ(stockOf(), 3);
  amountsConfirmed = true;
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukDelete, {{"tr_key", l["tr_key"]}, {"itr_key", l["itr_key"]}}, {}),
            QString());
  EXPECT_EQ(stockOf(), 10);
}

// The amount adjustments of a line (kinds 49 and 50) take their prices
// from its price, which may not fall below zero: not by a further
// adjustment, a larger one, nor by lowering the line's own price; an
// adjustment that gives back (a negative one) makes room.
TEST_P(InvSheets, AnAdjustedLineKeepsAPrice) {
  const int in = newSheet(day);
  TVals r = line(in, 0, 5, 1);
  r["itr_price"] = QVariant::fromValue(Currency(100));
  TVals ref;
  ASSERT_EQ(write("nv_InvTranses", TUpdateKind::ukInsert, {}, r, &ref), QString());
  const int adjSheet = newSheet(day + 1);
  const auto adjust = [&](int order, int amount, int price, TVals* back = nullptr) {
    TVals a = line(adjSheet, 49, amount, order, ref["itr_key"]);
    a["itr_price"] = QVariant::fromValue(Currency(price));
    return write("nv_InvTranses", TUpdateKind::ukInsert, {}, a, back);
  };
  const QString negative = u8("بهاي رخداد مرجع تعديل منفي ميشود.");
  TVals first;
  EXPECT_EQ(adjust(1, 1, 30, &first), QString());
  EXPECT_EQ(adjust(2, 1, 80), negative);
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukModify, {{"tr_key", first["tr_key"]}, {"itr_key", first["itr_key"]}},
                  {{"itr_price", QVariant::fromValue(Currency(101))}}),
            negative);
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukModify, {{"tr_key", ref["tr_key"]}, {"itr_key", ref["itr_key"]}},
                  {{"itr_price", QVariant::fromValue(Currency(20))}}),
            negative);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_TransKind = 49")), 1);
  EXPECT_EQ(number(QStringLiteral("select itr_Price / 10000 from _InvTranses where itr_Key = ?"),
                   {DbValue(ref["itr_key"].toInt())}),
            100);
  EXPECT_EQ(adjust(2, -1, -10), QString());
  EXPECT_EQ(adjust(3, 1, 80), QString());
}

// The rows of one write are judged together, in the stock's own order
// whatever the order they are written in: an issue written before the
// earlier receipt that covers it passes; a write that leaves the stock
// below zero anywhere leaves nothing.
TEST_P(InvSheets, StockIsJudgedOnceAfterTheWholeWrite) {
  const int in = newSheet(day), out = newSheet(day + 1);
  const QString view = QString::fromLatin1(InvTransesView);
  std::vector<TRowRuleValues> rows{TRowRuleValues(TUpdateKind::ukInsert, {}, line(out, 6, 5, 1)),
                                   TRowRuleValues(TUpdateKind::ukInsert, {}, line(in, 0, 5, 1))};
  EXPECT_EQ(write(*conn, view, rows), QString());
  EXPECT_EQ(stockOf(), 0);
  rows = {TRowRuleValues(TUpdateKind::ukInsert, {}, line(out, 6, 1, 2)),
          TRowRuleValues(TUpdateKind::ukInsert, {}, line(in, 0, 3, 2)),
          TRowRuleValues(TUpdateKind::ukInsert, {}, line(out, 6, 3, 3))};
  EXPECT_EQ(write(*conn, view, rows), u8("موجودي كالا منفي ميشود."));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses")), 2);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes")), 2);
  // Lines of another warehouse or another fiscal year are walked apart.
  rows = {TRowRuleValues(TUpdateKind::ukInsert, {}, line(out, 0, 4, 4)),
          TRowRuleValues(TUpdateKind::ukInsert, {}, line(out, 6, 4, 5))};
  rows[1].SetNew(QStringLiteral("itr_stockkey"), stock2);
  EXPECT_EQ(write(*conn, view, rows), u8("موجودي كالا منفي ميشود."));
  EXPECT_EQ(stockOf(), 0);

  // Two lines of a sheet trade their entry orders in one write; a write
  // that leaves two lines at one order is refused.
  const auto keyOf = [&](int art, int order) {
    return number(QStringLiteral("select itr_TransKey from _InvTranses where itr_ArtKey = ? and itr_Order = ?"),
                  {DbValue(art), DbValue(order)});
  };
  ASSERT_EQ(addLine(in, 0, 1, 2), QString());
  const int first = keyOf(in, 1), second = keyOf(in, 2);
  const auto reorder = [&](int trans, int order) {
    return TRowRuleValues(TUpdateKind::ukModify, {{"tr_key", trans}}, {{"itr_order", order}});
  };
  rows = {reorder(first, 2), reorder(second, 1)};
  EXPECT_EQ(write(*conn, view, rows), QString());
  EXPECT_EQ(keyOf(in, 2), first);
  rows = {reorder(first, 1), reorder(second, 3), reorder(first, 3)};
  EXPECT_EQ(write(*conn, view, rows), u8("ترتيب سطر برگه انبار تكراري است."));
  EXPECT_EQ(keyOf(in, 1), second);
}

// What is left of a special-identification receipt after the issues that
// take from it, net of their returns, and after its own returns and
// adjustments, may not go below zero, from either side.
TEST_P(InvSheets, ASpecialIdentificationReceiptIsNotOverdrawn) {
  conn->execute(QStringLiteral("update _MatFinPats set mfp_PriceMethod = 4"));
  const int in = newSheet(day), out = newSheet(day + 1);
  TVals r, plain, first;
  ASSERT_EQ(addLine(in, 0, 5, 1, &r), QString());
  ASSERT_EQ(addLine(in, 0, 10, 2, &plain), QString());
  const auto takeFrom = [&](int amount, int order, TVals* back = nullptr) {
    TVals l = line(out, 6, amount, order);
    l["itr_pricerefkey"] = r["itr_key"];
    return write("nv_InvTranses", TUpdateKind::ukInsert, {}, l, back);
  };
  const QString overdrawn = u8("مانده كالاي با شناسايي ويژه منفي ميشود.");
  ASSERT_EQ(takeFrom(3, 1, &first), QString());
  EXPECT_EQ(takeFrom(3, 2), overdrawn);
  // A return of the first issue gives one back to the receipt.
  ASSERT_EQ(addLine(out, 18, 1, 3, nullptr, first["itr_key"]), QString());
  EXPECT_EQ(takeFrom(3, 2), QString());
  // The receipt cut below what is taken from it, or a return of it beyond.
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukModify, {{"tr_key", r["tr_key"]}},
                  {{"itr_amount", QVariant::fromValue(Currency(4))}}),
            overdrawn);
  EXPECT_EQ(addLine(in, 12, 1, 3, nullptr, r["itr_key"]), overdrawn);
  EXPECT_EQ(number(QStringLiteral(
                "select count(*) from _InvTranses where itr_PriceRefKey is not null and itr_TransKind = 6")),
            2);
  EXPECT_EQ(number(QStringLiteral("select itr_Amount / 10000 from _InvTranses where itr_Key = ?"),
                   {DbValue(r["itr_key"].toInt())}),
            5);
}

// One write that adds a line, moves its sheet to another day and adds
// another: both lines stand on the sheet's new day.
TEST_P(InvSheets, LinesOfOneWriteFollowTheirSheetMovedInIt) {
  const int art = newSheet(day);
  {
    DbTransaction tx(*conn);
    const auto apply = [&](const char* view, TRowRuleValues row) {
      bool applied = false;
      rules.Before(QString::fromLatin1(view), *conn, row, applied);
      rules.After(QString::fromLatin1(view), *conn, row);
    };
    apply("nv_InvTranses", TRowRuleValues(TUpdateKind::ukInsert, {}, line(art, 0, 2, 1)));
    apply("nv_InvArts", TRowRuleValues(TUpdateKind::ukModify, {{"art_key", art}, {"art_version", 1}},
                                       {{"art_date", DbValue::fromDateTime(day + 3).toVariant()}}));
    apply("nv_InvTranses", TRowRuleValues(TUpdateKind::ukInsert, {}, line(art, 0, 2, 2)));
    RunWriteChecks(*conn);
    tx.commit();
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses inner join _Arts on art_Key = itr_ArtKey where "
                                  "itr_Date = art_Date and art_Key = ?"),
                   {DbValue(art)}),
            2);
  EXPECT_EQ(number(QStringLiteral("select art_Version from _Arts where art_Key = ?"), {DbValue(art)}), 2);
}

// The protected date a write read holds for every later line of it, until
// the write moves the date: by the procedure, or by a row of the system
// information through its rules.
TEST_P(InvSheets, EachLineOfAWriteMeetsTheProtectedDateAsItStandsThen) {
  AccArts::RegisterProcedures();
  const int early = newSheet(day), late = newSheet(day + 10), later = newSheet(day + 20);
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"), {DbValue::fromDateTime(day + 5)});
  const DbValue moved = DbValue::fromDateTime(day + 15);
  struct Case {
    const char* Name;
    std::function<void()> Between;  // after the write's first line
    int Art;
    bool Refused;
  };
  const Case cases[] = {
      {"a sheet dated before the date", [] {}, early, true},
      {"a sheet dated after it", [] {}, later, false},
      {"the date moved by the procedure",
       [&] {
         DbProcParams p;
         p.add(QStringLiteral("ADate"), moved);
         conn->callProcedure(QStringLiteral("zsp_LockArts"), p);
       },
       late, true},
      {"the date moved through the rules",
       [&] {
         TRowRuleValues row(TUpdateKind::ukModify, {{"orvsys_lockeddate", DbValue::fromDateTime(day + 5).toVariant()}},
                            {{"orvsys_lockeddate", moved.toVariant()}});
         bool applied = false;
         rules.Before(QStringLiteral("_orva_SysInf"), *conn, row, applied);
         conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"), {moved});
         rules.After(QStringLiteral("_orva_SysInf"), *conn, row);
       },
       late, true},
  };
  int order = 1;
  for (const Case& k : cases) {
    DbTransaction tx(*conn);
    const auto add = [&](int art) {
      TRowRuleValues row(TUpdateKind::ukInsert, {}, line(art, 0, 1, order++));
      bool applied = false;
      rules.Before(QStringLiteral("nv_InvTranses"), *conn, row, applied);
    };
    add(later);
    k.Between();
    QString refusal;
    try {
      add(k.Art);
    } catch (const EDbError& e) {
      refusal = e.Message;
    }
    EXPECT_EQ(refusal, k.Refused ? QStringLiteral("_ModifyArtLocked") : QString()) << k.Name;
    tx.rollback();
  }
}

// A price or difference reference lies in the fiscal year of the line that
// names it, whichever side the write moves: a new line, its sheet moved to
// another year, the referenced line's sheet moved.
TEST_P(InvSheets, AReferenceLiesInTheFiscalYearOfItsLine) {
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
                {DbValue::fromDateTime(day)});
  QString otherYear = QStringLiteral("_PriceRefOrDiffRefInDiffFY");
  ASSERT_TRUE(TranslateAccSrvError(otherYear));
  const int in = newSheet(day + 10);
  TVals received;
  ASSERT_EQ(addLine(in, 0, 5, 1, &received), QString());
  const QVariant ref = received["itr_key"];
  const int sameYear = newSheet(day + 20), nextYear = newSheet(day + 400);
  EXPECT_EQ(addLine(sameYear, 12, 1, 1, nullptr, ref), QString());
  EXPECT_EQ(addLine(nextYear, 12, 1, 1, nullptr, ref), otherYear);
  // Versions: each sheet saved with one line.
  EXPECT_EQ(write("nv_InvArts", TUpdateKind::ukModify, {{"art_key", sameYear}, {"art_version", 2}},
                  {{"art_date", DbValue::fromDateTime(day + 400).toVariant()}}),
            otherYear);
  EXPECT_EQ(write("nv_InvArts", TUpdateKind::ukModify, {{"art_key", in}, {"art_version", 2}},
                  {{"art_date", DbValue::fromDateTime(day + 380).toVariant()}}),
            otherYear);
  EXPECT_EQ(write("nv_InvArts", TUpdateKind::ukModify, {{"art_key", sameYear}, {"art_version", 2}},
                  {{"art_date", DbValue::fromDateTime(day + 30).toVariant()}}),
            QString());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_DiffRefKey = ?"), {DbValue(ref.toInt())}),
            1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ?"), {DbValue(nextYear)}), 0);
}

// A line costs a write the statements that store it and no more: its
// voucher line and inventory line, and its dedicated counterparty line;
// the sheet, the protected dates and the stock are read once a write.
TEST_P(InvSheets, ALineCostsAWriteOnlyTheStatementsThatStoreIt) {
  const auto statementsOf = [&](int lines) {
    const int art = newSheet(day);
    const uint64_t before = conn->statementRunCount();
    DbTransaction tx(*conn);
    for (int i = 0; i < lines; ++i) {
      TRowRuleValues goods(TUpdateKind::ukInsert, {}, line(art, 0, 1, i + 1));
      goods.SetNew(QStringLiteral("itr_oppkind"), 2);
      bool applied = false;
      rules.Before(QStringLiteral("nv_InvTranses"), *conn, goods, applied);
      TRowRuleValues opp(TUpdateKind::ukInsert, {},
                         {{"tr_artkey", art},
                          {"tr_acckey", acc},
                          {"tr_ownersw", 2},
                          {"tr_invkind", 2},
                          {"tr_opptranskey", goods.New(QStringLiteral("tr_key"))}});
      addVoucherLine(opp);
    }
    RunWriteChecks(*conn);
    tx.commit();
    return int(conn->statementRunCount() - before);
  };
  const int ten = statementsOf(10), twenty = statementsOf(20);
  EXPECT_EQ(twenty - ten, 10 * 3);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_InvKind = 2")), 30);
}

// The version, the inserter and the modifier are the server's stamps, from
// the caller, not from what the client sends; another session's lock keeps
// the sheet and its lines as they are.
TEST_P(InvSheets, TheServerStampsTheWriterAndKeepsAnotherSessionsLock) {
  TVals h = header(day);
  // What a client would forge: another user as its maker and checker.
  for (const char* c : {"art_inserternum", "art_modifiernum", "art_checkernum"})
    h[c] = otherUser;
  h["art_version"] = 7;
  TVals got;
  ASSERT_EQ(write("nv_InvArts", TUpdateKind::ukInsert, {}, h, &got), QString());
  const int art = got["art_key"].toInt();
  const QString stamps = QStringLiteral(
      "select art_Version * 1000000 + coalesce(art_InserterNum, 0) * 10000 + coalesce(art_ModifierNum, 0) * 100 + "
      "coalesce(art_CheckerNum, 0) from _Arts where art_Key = ?");
  const int writer = userNum, changer = otherUser;
  ASSERT_LT(changer, 100);
  EXPECT_EQ(number(stamps, {DbValue(art)}), 1000000 + writer * 10000);
  EXPECT_EQ(got["art_inserternum"].toInt(), writer);
  userNum = changer;
  EXPECT_EQ(write("nv_InvArts", TUpdateKind::ukModify, {{"art_key", art}, {"art_version", 1}},
                  {{"art_inserternum", changer}, {"art_modifiernum", writer}, {"art_desc", QStringLiteral("renamed")}}),
            QString());
  EXPECT_EQ(number(stamps, {DbValue(art)}), 2000000 + writer * 10000 + changer * 100);

  TVals l;
  ASSERT_EQ(addLine(art, 0, 3, 1, &l), QString());
  // The line's save is one more change, by the changer.
  EXPECT_EQ(number(stamps, {DbValue(art)}), 3000000 + writer * 10000 + changer * 100);
  lockHolder = QStringLiteral("ali\rpc-7");
  const QString locked =
      u8("کاربر ديگري در حال اصلاح اين برگه انبار يا سند مربوط به آن ميباشد.\rنام کاربر: "
         "ali\rنام رايانه: pc-7");
  EXPECT_EQ(write("nv_InvArts", TUpdateKind::ukModify, {{"art_key", art}, {"art_version", 3}},
                  {{"art_desc", QStringLiteral("again")}}),
            locked);
  EXPECT_EQ(write("nv_InvArts", TUpdateKind::ukDelete, {{"art_key", art}, {"art_version", 3}}, {}), locked);
  EXPECT_EQ(addLine(art, 0, 3, 2), locked);
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukModify, {{"tr_key", l["tr_key"]}, {"itr_key", l["itr_key"]}},
                  {{"itr_amount", QVariant::fromValue(Currency(4))}}),
            locked);
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukDelete, {{"tr_key", l["tr_key"]}, {"itr_key", l["itr_key"]}}, {}),
            locked);
  EXPECT_EQ(number(stamps, {DbValue(art)}), 3000000 + writer * 10000 + changer * 100);
  EXPECT_EQ(stockOf(), 3);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses")), 1);
}

// Whatever the client checked, every goods line the server stores passes
// the editor's line rules with the caller's facilities, each refusal in
// the editor's own words, and nothing of a refused line is kept.
TEST_P(InvSheets, EveryStoredLinePassesTheEditorsLineRules) {
  const int in = newSheet(day), out = newSheet(day + 1);
  TVals receipt;
  ASSERT_EQ(addLine(in, 0, 50, 1, &receipt), QString());
  const QVariant ref = receipt["itr_key"];
  const QString noRight = editors(SInvLineNoRight);
  struct TCase {
    const char* What;
    int Kind;
    std::function<void(TVals&)> Change;
    std::set<int> Lacking;
    QString Refusal;
  };
  const auto set = [](const char* c, QVariant v) { return [c, v](TVals& l) { l[c] = v; }; };
  const std::vector<TCase> cases = {
      {"an ordinary receipt", 0, nullptr, {}, QString()},
      {"a receipt without a temporary receipt", 0, nullptr, {1161}, noRight},
      {"another receipt without one", 2, nullptr, {1162}, noRight},
      {"another receipt, 1161 lacking", 2, nullptr, {1161}, QString()},
      {"a receipt without a request", 0, nullptr, {569}, noRight},
      {"a sale without a request", 6, nullptr, {580}, noRight},
      {"an issue without a request", 7, nullptr, {570}, noRight},
      {"a sale, 570 lacking", 6, nullptr, {570}, QString()},
      {"a sales return without a request", 18, set("itr_diffrefkey", ref), {581}, noRight},
      {"no kind", 0, set("itr_transkind", QVariant()), {}, editors(SInvLineNoKind)},
      {"kind 52", 52, nullptr, {}, editors("Sys Error - Invalid TransKind: 52")},
      {"an adjustment without its price reference", 49, set("itr_diffrefkey", ref), {}, editors(SInvLineNeedsPriceRef)},
      {"a price correction without its line", 40, nullptr, {}, editors(SInvLineNeedsDiffRef)},
      {"a return without its line", 12, nullptr, {}, editors(SInvLineNeedsPriceRef)},
      {"an estimate on an issue", 6, set("itr_estimatedprice", -1), {}, editors(SInvLineEstimateOnReceipts)},
      {"a transfer with a counterparty kind",
       44,
       set("itr_invcenterkey", QVariant()),
       {},
       editors(SInvLineTransferNoOppKind)},
      {"a receipt without a counterparty kind", 0, set("itr_oppkind", QVariant()), {}, editors(SInvLineNoOppKind)},
      {"a free counterparty on an issue", 6, set("itr_oppkind", 0), {}, editors(SInvLineFreeOppKinds)},
      {"a free counterparty on an estimated receipt",
       0,
       [](TVals& l) {
         l["itr_oppkind"] = 0;
         l["itr_estimatedprice"] = -1;
       },
       {},
       editors(SInvLineFreeOppKinds)},
      {"a centre on the start stock", 37, nullptr, {}, editors(SInvLineNoCenterKinds)},
      {"an issue without a centre", 6, set("itr_invcenterkey", QVariant()), {}, editors(SInvLineNoCenter)},
      {"a request on the end stock",
       36,
       [](TVals& l) {
         l["itr_invcenterkey"] = QVariant();
         l["itr_invpretranskey"] = 1;
       },
       {},
       editors(SInvLineRequestKinds)},
  };
  int order = 10;
  for (const TCase& c : cases) {
    lacking = c.Lacking;
    TVals l = line(c.Kind < 6 ? in : out, c.Kind, 1, ++order);
    if (c.Change)
      c.Change(l);
    const int before = number(QStringLiteral("select count(*) from _InvTranses"));
    EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukInsert, {}, l), c.Refusal) << c.What;
    EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses")), before + (c.Refusal.isEmpty() ? 1 : 0))
        << c.What;
  }
  lacking.clear();
  // What the rules settle is stored: a receipt keeps no references, a
  // return changes the line it takes its price from.
  TVals stray = line(in, 0, 1, 90), got;
  stray["itr_pricerefkey"] = ref;
  stray["itr_diffrefkey"] = ref;
  ASSERT_EQ(write("nv_InvTranses", TUpdateKind::ukInsert, {}, stray, &got), QString());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_Key = ? and itr_PriceRefKey is null "
                                  "and itr_DiffRefKey is null"),
                   {DbValue(got["itr_key"].toInt())}),
            1);
  TVals ret = line(out, 18, 1, 91);
  ret["itr_pricerefkey"] = ref;
  ASSERT_EQ(write("nv_InvTranses", TUpdateKind::ukInsert, {}, ret, &got), QString());
  EXPECT_EQ(number(QStringLiteral("select itr_DiffRefKey from _InvTranses where itr_Key = ?"),
                   {DbValue(got["itr_key"].toInt())}),
            ref.toInt());
  // A change is judged on the stored line under it.
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukModify, {{"tr_key", receipt["tr_key"]}},
                  {{"itr_invcenterkey", QVariant()}}),
            editors(SInvLineNoCenter));
}

// Without facility 497 the lines of a sheet of any class but 6 are not
// added, changed in their amounts or keys, nor deleted; their other
// columns change.
TEST_P(InvSheets, GoodsAmountsOfLinesNeedTheirFacility) {
  const int correction =
      key(*conn, "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (906, 'c', 6) returning iak_Key");
  const int art = newSheet(day), other = newSheet(day, nullptr, correction);
  TVals l;
  ASSERT_EQ(addLine(art, 0, 5, 1, &l), QString());
  lacking = {497};
  const QString noRight = editors(SInvLineNoRight);
  EXPECT_EQ(addLine(art, 0, 5, 2), noRight);
  EXPECT_EQ(addLine(other, 0, 5, 1), QString());
  const TVals old{{"tr_key", l["tr_key"]}};
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukModify, old, {{"itr_amount", QVariant::fromValue(Currency(4))}}),
            noRight);
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukModify, old, {{"itr_stockkey", stock2}}), noRight);
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukDelete, old, {}), noRight);
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukModify, old, {{"tr_desc", QStringLiteral("noted")}}), QString());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses inner join _Transes on tr_Key = itr_TransKey "
                                  "where itr_ArtKey = ? and itr_Amount = 50000 and itr_StockKey = ? and tr_Desc = "
                                  "'noted'"),
                   {DbValue(art), DbValue(stock)}),
            1);
}

// The counterparty lines keep the turnover control of their accounts and
// details; a free line carries one amount, and on a sheet past draft one
// that is not 0.
TEST_P(InvSheets, CounterpartyLinesKeepTheirAccountsTurnover) {
  const int debOnly =
      key(*conn, "insert into _Accs (acc_Num, acc_Name, acc_TransCtrl) values (5, 'deb', 3) returning acc_Key");
  const int creOnly =
      key(*conn, "insert into _Accs (acc_Num, acc_Name, acc_TransCtrl) values (6, 'cre', 4) returning acc_Key");
  const int det =
      key(*conn, "insert into _Dets (det_Num, det_Name, det_TransCtrl) values (7, 'd', 3) returning det_Key");
  const int art = newSheet(day);
  const auto opp = [&](QVariant invKind, int account, int deb, int cre, QVariant det2 = QVariant()) -> QString {
    TRowRuleValues row(TUpdateKind::ukInsert, {},
                       {{"tr_artkey", art},
                        {"tr_acckey", account},
                        {"tr_det2key", det2},
                        {"tr_ownersw", 2},
                        {"tr_invkind", invKind},
                        {"tr_deb", QVariant::fromValue(Currency(deb))},
                        {"tr_cre", QVariant::fromValue(Currency(cre))}});
    try {
      DbTransaction tx(*conn);
      addVoucherLine(row);
      RunWriteChecks(*conn);
      tx.commit();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  };
  struct TCase {
    QVariant InvKind;
    int Account, Deb, Cre;
    QVariant Det2;
    const char* Refusal;
  };
  const QVariant free;
  const std::vector<TCase> cases = {
      {free, acc, 5, 5, {}, SInvFreeLineBothAmounts},
      {free, acc, 0, 0, {}, nullptr},  // a draft
      {free, debOnly, 5, 0, {}, nullptr},
      {free, debOnly, 0, 5, {}, SInvOppAccDebOnly},
      {free, creOnly, 5, 0, {}, SInvOppAccCreOnly},
      {0, debOnly, 0, 5, {}, SInvOppAccDebOnly},
      {0, acc, 0, 0, {}, nullptr},  // the general line is not free
      {free, acc, 0, 5, det, "detail 2"},
  };
  for (const TCase& c : cases) {
    const QString want = c.Refusal == nullptr ? QString()
                         : QLatin1String(c.Refusal) == QLatin1String("detail 2")
                             ? u8(SInvOppDetDebOnly).replace(QStringLiteral("%d"), QStringLiteral("2"))
                             : u8(c.Refusal);
    EXPECT_EQ(opp(c.InvKind, c.Account, c.Deb, c.Cre, c.Det2), want) << c.Account << " " << c.Deb << " " << c.Cre;
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ?"), {DbValue(art)}), 3);
}

// A line's goods are goods, not a service, and it names a batch exactly
// when its goods are kept by batch; judged on the lines as the write
// leaves them.
TEST_P(InvSheets, ALineSuitsItsGoods) {
  const int service =
      key(*conn, "insert into _Mats (mat_Code, mat_Name, mat_IsService) values ('02', 's', 2) returning mat_Key");
  const int batched =
      key(*conn, "insert into _Mats (mat_Code, mat_Name, mat_BatchBased) values ('03', 'b', 1) returning mat_Key");
  const int art = newSheet(day);
  const QString notGoods = u8("كالاي رخداد انبار بايد كالا باشد.");
  const QString mismatch = u8("بچ دار بودن كالا با بچ رخداد انبار مطابقت ندارد.");
  struct Case {
    const char* what;
    int goods;
    QVariant batch;
    QString refused;
  } cases[] = {
      {"a service", service, QVariant(), notGoods},
      {"goods kept by batch, without one", batched, QVariant(), mismatch},
      {"goods without batches, with one", mat, 7, mismatch},
      {"goods kept by batch, with one", batched, 7, QString()},
      {"plain goods", mat, QVariant(), QString()},
  };
  int order = 0;
  for (const Case& c : cases) {
    TVals l = line(art, 0, 1, ++order);
    l["itr_matkey"] = c.goods;
    l["itr_invbatchkey"] = c.batch;
    EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukInsert, {}, l), c.refused) << c.what;
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses")), 2);
  // A stored line moved to a service, or its batch taken away, stays.
  const int plain = number(QStringLiteral("select itr_TransKey from _InvTranses where itr_MatKey = ?"), {DbValue(mat)});
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukModify, {{"tr_key", plain}}, {{"itr_matkey", service}}), notGoods);
  const int kept =
      number(QStringLiteral("select itr_TransKey from _InvTranses where itr_MatKey = ?"), {DbValue(batched)});
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukModify, {{"tr_key", kept}}, {{"itr_invbatchkey", QVariant()}}),
            mismatch);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_MatKey = ? and itr_InvBatchKey = 7"),
                   {DbValue(batched)}),
            1);
}

// A minor unit a line names is one of its goods' minor units, as the line
// stands after the write: a unit of other goods, or any unit once the line
// moves to goods without it, is refused and nothing is stored.
TEST_P(InvSheets, ALineCountsItsGoodsInTheirOwnMinorUnits) {
  const int box = key(*conn, "insert into _Units (ut_Code, ut_Name) values (11, 'box') returning ut_Num");
  const int crate = key(*conn, "insert into _Units (ut_Code, ut_Name) values (12, 'crate') returning ut_Num");
  const int loose = key(*conn, "insert into _Units (ut_Code, ut_Name) values (13, 'loose') returning ut_Num");
  const int other = key(*conn, "insert into _Mats (mat_Code, mat_Name) values ('04', 'o') returning mat_Key");
  conn->execute(QStringLiteral("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_Factor) values (?, ?, 120000)"),
                {DbValue(mat), DbValue(box)});
  conn->execute(QStringLiteral("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_Factor) values (?, ?, 60000)"),
                {DbValue(other), DbValue(crate)});
  const int art = newSheet(day);
  const QString invalid = u8("واحد فرعي رخداد انبار نادرست است.");
  struct Case {
    const char* what;
    QVariant unit;
    QString refused;
  } cases[] = {
      {"no minor unit", QVariant(), QString()},
      {"a minor unit of its goods", box, QString()},
      {"a minor unit of other goods", crate, invalid},
      {"a unit no goods count in", loose, invalid},
  };
  int order = 0;
  for (const Case& c : cases) {
    TVals l = line(art, 0, 12, ++order);
    l["itr_minorunit"] = c.unit;
    l["itr_minoramount"] = !c.unit.isValid() ? QVariant() : QVariant::fromValue(Currency(1));
    EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukInsert, {}, l), c.refused) << c.what;
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses")), 2);
  const int boxed =
      number(QStringLiteral("select itr_TransKey from _InvTranses where itr_MinorUnit = ?"), {DbValue(box)});
  // A stored line takes another unit, or other goods that are not counted
  // in its unit: refused, the line as it was.
  for (const TVals& change : {TVals{{"itr_minorunit", crate}}, TVals{{"itr_matkey", other}}})
    EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukModify, {{"tr_key", boxed}}, change), invalid);
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukModify, {{"tr_key", boxed}},
                  {{"itr_matkey", other}, {"itr_minorunit", crate}}),
            QString());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_MatKey = ? and itr_MinorUnit = ?"),
                   {DbValue(other), DbValue(crate)}),
            1);

  // A request line likewise, as the resolver writes it.
  const int reqKind =
      key(*conn, "insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (950, 'r') returning ipak_Key");
  const int req = key(*conn,
                      "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Date, ipart_Dept) values (?, ?, ?) "
                      "returning ipart_Key",
                      {DbValue(reqKind), DbValue::fromDateTime(day), DbValue(dept)});
  const QString invalidRequest = u8("واحد فرعي رخداد درخواست كالا نادرست است.");
  const auto request = [&](TUpdateKind kind, TVals old, TVals changes) {
    TRowRuleValues row(kind, std::move(old), std::move(changes));
    try {
      bool applied = false;
      rules.Before(QStringLiteral("_InvPreTranses"), *conn, row, applied);
    } catch (const Exception& e) {
      return translated(e);
    }
    return QString();
  };
  const TVals requested{{"iptr_invpreartkey", req}, {"iptr_transkind", 7}, {"iptr_matkey", mat},
                        {"iptr_minorunit", box},    {"iptr_minoramount", 1}};
  EXPECT_EQ(request(TUpdateKind::ukInsert, {}, requested), QString());
  TVals elsewhere = requested;
  elsewhere["iptr_minorunit"] = crate;
  EXPECT_EQ(request(TUpdateKind::ukInsert, {}, elsewhere), invalidRequest);
  EXPECT_EQ(request(TUpdateKind::ukModify, {{"iptr_key", 1}, {"iptr_matkey", mat}, {"iptr_minorunit", box}},
                    {{"iptr_matkey", other}}),
            invalidRequest);
  EXPECT_EQ(request(TUpdateKind::ukModify, {{"iptr_key", 1}, {"iptr_matkey", mat}, {"iptr_minorunit", box}},
                    {{"iptr_desc", QStringLiteral("d")}}),
            QString());
}

// The books' start may not move after the first goods request.
TEST_P(InvSheets, TheStartDateStaysBeforeTheFirstRequest) {
  const int kindKey =
      key(*conn, "insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (951, 'r') returning ipak_Key");
  key(*conn,
      "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Date, ipart_Dept) values (?, ?, ?) returning ipart_Key",
      {DbValue(kindKey), DbValue::fromDateTime(day), DbValue(dept)});
  const auto moveStart = [&](TDateTime start) {
    TRowRuleValues row(TUpdateKind::ukModify, {{"orvsys_startdate", QVariant()}},
                       {{"orvsys_startdate", DbValue::fromDateTime(start).toVariant()}});
    try {
      bool applied = false;
      rules.Before(QStringLiteral("_orva_SysInf"), *conn, row, applied);
    } catch (const Exception& e) {
      return translated(e);
    }
    return QString();
  };
  EXPECT_EQ(moveStart(day + 1), u8("تاريخ شروع سال مالي نبايد بعد از تاريخ نخستين برگه درخواست كالا باشد."));
  EXPECT_EQ(moveStart(day), QString());
  EXPECT_EQ(moveStart(day - 30), QString());
}

// A goods request as the provider writes it: numbered by the server when
// its number is empty, within its kind, series and fiscal year; its kind
// fixed; its date within the books; its centre one without sub-centres.
TEST_P(InvSheets, RequestsAreNumberedAndKeepTheirRules) {
  const int kindKey =
      key(*conn, "insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (952, 'r') returning ipak_Key");
  const int other =
      key(*conn, "insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (953, 'o') returning ipak_Key");
  const int parent =
      key(*conn, "insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('2', 2, 'p') returning ic_Key");
  key(*conn,
      "insert into _InvCenters (ic_Code, ic_Num, ic_Name, ic_ParentKey) values ('21', 1, 'c', ?) returning ic_Key",
      {DbValue(parent)});
  // One request through the table's rules and the provider's statement:
  // its number, or the refusal's text.
  const auto request = [&](TUpdateKind kind, TVals old, TVals changes) -> QString {
    TRowRuleValues row(kind, old, changes);
    try {
      DbTransaction tx(*conn);
      bool applied = false;
      rules.Before(QStringLiteral("_InvPreArts"), *conn, row, applied);
      QStringList cols, marks;
      QVector<DbValue> values;
      for (const auto& [c, v] : row.Changes()) {
        cols << c;
        marks << QStringLiteral("?");
        values << (c == QLatin1String("ipart_date") ? DbValue::fromDateTime(DbValue::fromVariant(v).toDateTime())
                                                    : DbValue::fromVariant(v));
      }
      if (kind == TUpdateKind::ukInsert) {
        conn->execute(QStringLiteral("insert into _InvPreArts (%1) values (%2)").arg(cols.join(','), marks.join(',')),
                      values);
      } else {
        QStringList sets;
        for (const QString& c : cols)
          sets << c + QStringLiteral(" = ?");
        values << DbValue(old.at("ipart_key").toInt());
        conn->execute(QStringLiteral("update _InvPreArts set %1 where ipart_Key = ?").arg(sets.join(',')), values);
      }
      tx.commit();
    } catch (const Exception& e) {
      return translated(e);
    }
    return row.New(QStringLiteral("ipart_num")).toString();
  };
  const auto fresh = [&](int k, int series, TDateTime date, QVariant num = QVariant()) {
    return TVals{{"ipart_invpreartkindkey", k},
                 {"ipart_series", series},
                 {"ipart_date", DbValue::fromDateTime(date).toVariant()},
                 {"ipart_dept", dept},
                 {"ipart_num", num}};
  };
  EXPECT_EQ(request(TUpdateKind::ukInsert, {}, fresh(kindKey, 0, day)), QStringLiteral("1"));
  EXPECT_EQ(request(TUpdateKind::ukInsert, {}, fresh(kindKey, 0, day + 1)), QStringLiteral("2"));
  EXPECT_EQ(request(TUpdateKind::ukInsert, {}, fresh(kindKey, 1, day)), QStringLiteral("1"));
  EXPECT_EQ(request(TUpdateKind::ukInsert, {}, fresh(other, 0, day)), QStringLiteral("1"));
  EXPECT_EQ(request(TUpdateKind::ukInsert, {}, fresh(kindKey, 0, day, 2)), u8("شماره برگه درخواست كالا تكراري است."));
  EXPECT_EQ(request(TUpdateKind::ukInsert, {}, fresh(kindKey, 0, day, 9)), QStringLiteral("9"));
  TVals centred = fresh(kindKey, 0, day);
  centred["ipart_invcenterkey"] = parent;
  EXPECT_EQ(request(TUpdateKind::ukInsert, {}, centred),
            u8("مركز برگه درخواست كالا بايد عملياتي (فاقد زيرگروه) باشد."));
  const int first = number(QStringLiteral("select ipart_Key from _InvPreArts where ipart_InvPreArtKindKey = ? and "
                                          "ipart_Series = 0 and ipart_Num = 1"),
                           {DbValue(kindKey)});
  EXPECT_EQ(request(TUpdateKind::ukModify, {{"ipart_key", first}, {"ipart_invpreartkindkey", kindKey}},
                    {{"ipart_invpreartkindkey", other}}),
            u8("نوع برگه درخواست كالا قابل تغيير نيست."));
  // Emptied, the number is given again: the next one of the scope.
  EXPECT_EQ(request(TUpdateKind::ukModify,
                    {{"ipart_key", first},
                     {"ipart_invpreartkindkey", kindKey},
                     {"ipart_series", 0},
                     {"ipart_date", DbValue::fromDateTime(day).toVariant()},
                     {"ipart_num", 1}},
                    {{"ipart_num", QVariant()}}),
            QStringLiteral("10"));
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?"), {DbValue::fromDateTime(day)});
  EXPECT_EQ(request(TUpdateKind::ukInsert, {}, fresh(kindKey, 0, day - 1)),
            u8("تاريخ برگه درخواست كالا نبايد قبل از تاريخ شروع سال مالي باشد."));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreArts")), 5);
}

TEST_P(InvSheets, TwoSessionsSavingAtOnceTakeDistinctNumbers) {
  auto other = db->open();
  QString first, second;
  TVals a, b;
  std::thread t([&] {
    std::vector<TRowRuleValues> rows{TRowRuleValues(TUpdateKind::ukInsert, {}, header(day))};
    second = write(*other, QStringLiteral("nv_InvArts"), rows);
    b = rows[0].Changes();
  });
  {
    std::vector<TRowRuleValues> rows{TRowRuleValues(TUpdateKind::ukInsert, {}, header(day))};
    first = write(*conn, QStringLiteral("nv_InvArts"), rows);
    a = rows[0].Changes();
  }
  t.join();
  EXPECT_EQ(first, QString());
  EXPECT_EQ(second, QString());
  EXPECT_NE(a["iart_num"].toInt(), b["iart_num"].toInt());
  EXPECT_EQ(number(QStringLiteral("select count(distinct iart_Num) from _InvArts")), 2);
}

// A database whose sheet tables have the earlier shape (number required,
// warehouse optional, lines tied to the voucher, no request columns)
// upgrades with its sheets.
TEST_P(InvSheets, AnEarlierDatabaseKeepsItsSheets) {
  QVector<DbSchemaStep> earlier = ServerSchema::steps();
  for (DbSchemaStep& s : earlier) {
    if (s.Version == 200) {
      const int from = s.Script.indexOf("/*\n  Inventory sheets and goods requests.");
      const int to = s.Script.indexOf("/*\n  zsf_SignedAmount(kind, amount)");
      ASSERT_GT(to, from);
      s.Script.replace(
          from, to - from,
          "CREATE TABLE _InvArts (\n  iart_Key {IDENTITY},\n  iart_ArtKey INTEGER NOT NULL,\n"
          "  iart_InvArtKindKey INTEGER NOT NULL,\n  iart_Series INTEGER NOT NULL DEFAULT 1,\n"
          "  iart_Num INTEGER NOT NULL,\n  iart_StockKey INTEGER,\n"
          "  CONSTRAINT \"FK__InvArts__Arts\" FOREIGN KEY (iart_ArtKey) REFERENCES _Arts (art_Key) ON DELETE "
          "CASCADE)\nGO\n"
          "CREATE INDEX \"IX__InvArts_ArtKey\" ON _InvArts (iart_ArtKey)\nGO\n"
          "CREATE TABLE _InvTranses (\n  itr_Key {IDENTITY},\n  itr_ArtKey INTEGER NOT NULL,\n"
          "  itr_TransKey INTEGER,\n  itr_Order INTEGER NOT NULL DEFAULT 0,\n  itr_Date {DATETIME} NOT NULL,\n"
          "  itr_TransKind INTEGER NOT NULL,\n  itr_MatKey INTEGER NOT NULL,\n  itr_StockKey INTEGER NOT NULL,\n"
          "  itr_Amount {MONEY} NOT NULL DEFAULT 0,\n  itr_PriceRefKey INTEGER,\n  itr_DiffRefKey INTEGER,\n"
          "  CONSTRAINT \"FK__InvTranses__Transes\" FOREIGN KEY (itr_TransKey) REFERENCES _Transes (tr_Key))\nGO\n"
          "CREATE INDEX \"IX__InvTranses_ArtOrder\" ON _InvTranses (itr_ArtKey, itr_Order)\nGO\n"
          "CREATE TABLE _InvPreTranses (\n  iptr_Key {IDENTITY},\n  iptr_InvPreArtKey INTEGER NOT NULL,\n"
          "  iptr_Order INTEGER NOT NULL DEFAULT 0)\nGO\n");
    }
    if (s.Version == 209) {
      // Neither the temporary receipts nor the views.
      ASSERT_TRUE(CutTemporaryReceipts(s.Script));
      const int from = s.Script.indexOf("/*\n  The views through which the client reads and writes inventory sheets");
      const int to = s.Script.indexOf("CREATE TABLE _SrvPreTranses");
      ASSERT_GT(from, 0);
      ASSERT_GT(to, from);
      s.Script.remove(from, to - from);
    }
  }
  DbTesting::TestDatabase empty(*DbTesting::serverConfig(GetParam()));
  auto e = empty.open();
  SchemaTesting::upgradeWith(*e, earlier);
  seed(*e);
  const int art =
      key(*e,
          "insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW) values (1, 1, ?, ?, 2) "
          "returning art_Key",
          {DbValue::fromDateTime(day), DbValue(dept)});
  key(*e,
      "insert into _InvArts (iart_ArtKey, iart_InvArtKindKey, iart_Num, iart_StockKey) values (?, ?, 4, ?) returning "
      "iart_Key",
      {DbValue(art), DbValue(kind), DbValue(stock)});
  const int trans = key(*e, "insert into _Transes (tr_ArtKey, tr_AccKey) values (?, ?) returning tr_Key",
                        {DbValue(art), DbValue(acc)});
  const int line =
      key(*e,
          "insert into _InvTranses (itr_ArtKey, itr_TransKey, itr_Order, itr_Date, itr_TransKind, itr_MatKey, "
          "itr_StockKey, itr_Amount) values (?, ?, 1, ?, 0, ?, ?, 70000) returning itr_Key",
          {DbValue(art), DbValue(trans), DbValue::fromDateTime(day), DbValue(mat), DbValue(stock)});

  ServerSchema::upgrade(*e);
  EXPECT_TRUE(ServerSchema::isCurrent(*e));
  EXPECT_TRUE(ServerSchema::missingObjects(*e).isEmpty());
  // The sheet and its line are kept, under their keys, and read through
  // the views.
  EXPECT_EQ(e->scalar("select iart_Num from nv_InvArts where art_Key = ?", {DbValue(art)}).toInt(), 4);
  EXPECT_EQ(e->scalar("select itr_Amount from nv_InvTranses where itr_Key = ?", {DbValue(line)}).toInt64(), 70000);
  EXPECT_EQ(e->scalar("select itr_Price from _InvTranses where itr_Key = ?", {DbValue(line)}).toInt(), 0);
  // The new shape holds: a sheet without number, the line following its
  // voucher line into a deletion, new rows checked.
  key(*e, "insert into _InvArts (iart_ArtKey, iart_InvArtKindKey, iart_StockKey) values (?, ?, ?) returning iart_Key",
      {DbValue(art), DbValue(kind), DbValue(stock)});
  EXPECT_THROW(e->execute("update _InvTranses set itr_TransKind = 52 where itr_Key = ?", {DbValue(line)}), EDbError);
  const int fresh = key(*e,
                        "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Order, itr_TransKind, itr_MatKey, "
                        "itr_StockKey, itr_InvCenterKey, itr_Amount, itr_Price, itr_OppKind) "
                        "values (?, ?, 2, 0, ?, ?, ?, 10000, 0, 1) returning itr_Key",
                        {DbValue(trans), DbValue(art), DbValue(mat), DbValue(stock), DbValue(center)});
  EXPECT_GT(fresh, line);
  e->execute("delete from _Transes where tr_Key = ?", {DbValue(trans)});
  EXPECT_EQ(e->scalar("select count(*) from _InvTranses").toInt(), 0);
}

// A receipt line's price parts as the server keeps them: one row a line,
// the net price computed from the line's price, never below zero however
// the line's price or the parts change, only on a kind that takes parts
// and a draft sheet.
TEST_P(InvSheets, PricePartsStandOnTheirLineAsTheServerJudgesThem) {
  const int art = newSheet(day);
  TVals l = line(art, 0, 5, 1);
  l["itr_price"] = QVariant::fromValue(Currency(1000));
  TVals got;
  ASSERT_EQ(write("nv_InvTranses", TUpdateKind::ukInsert, {}, l, &got), QString());
  const int lineKey = got["itr_key"].toInt(), transKey = got["tr_key"].toInt();
  const auto parts = [&](TUpdateKind k, TVals old, TVals changes) {
    try {
      DbTransaction tx(*conn);
      TRowRuleValues row(k, std::move(old), std::move(changes));
      bool applied = false;
      rules.Before(QStringLiteral("_InvTransPriceParts"), *conn, row, applied);
      QStringList cols, marks;
      QVector<DbValue> values;
      for (const auto& [c, v] : row.Changes())
        if (!v.isNull()) {
          cols << c;
          marks << QStringLiteral("?");
          values << DbValue::fromVariant(v);
        }
      if (k == TUpdateKind::ukInsert)
        conn->execute(
            QStringLiteral("insert into _InvTransPriceParts (%1) values (%2)").arg(cols.join(','), marks.join(',')),
            values);
      else if (k == TUpdateKind::ukModify) {
        QStringList sets;
        for (const QString& c : cols)
          sets << c + QStringLiteral(" = ?");
        values << DbValue(row.Old(QStringLiteral("itrpp_key")).toInt());
        conn->execute(QStringLiteral("update _InvTransPriceParts set %1 where itrpp_Key = ?").arg(sets.join(',')),
                      values);
      }
      RunWriteChecks(*conn);
      tx.commit();
    } catch (const Exception& e) {
      return translated(e);
    }
    return QString();
  };
  const auto money = [](int v) { return QVariant::fromValue(Currency(v)); };
  const auto net = [&] {
    return number(QStringLiteral("select (itr_Price - itrpp_Transport - itrpp_Release - itrpp_Custom - itrpp_Other "
                                 "+ itrpp_Discount) / 10000 from _InvTranses inner join _InvTransPriceParts on "
                                 "itrpp_InvTransKey = itr_Key where itr_Key = ?"),
                  {DbValue(lineKey)});
  };
  ASSERT_EQ(parts(TUpdateKind::ukInsert, {},
                  {{"itrpp_key", -1},
                   {"itrpp_invtranskey", lineKey},
                   {"itrpp_transport", money(100)},
                   {"itrpp_discount", money(10)}}),
            QString());
  EXPECT_EQ(net(), 910);
  const int partsKey = number(QStringLiteral("select itrpp_Key from _InvTransPriceParts"));
  EXPECT_GT(partsKey, 0);
  const struct {
    const char* what;
    std::function<QString()> write;
    QString refusal;
  } cases[] = {
      {"a second row of the line",
       [&] {
         return parts(TUpdateKind::ukInsert, {}, {{"itrpp_invtranskey", lineKey}});
       },
       editors(SInvPricePartsTwice)},
      {"parts above the price",
       [&] {
         return parts(TUpdateKind::ukModify, {{"itrpp_key", partsKey}, {"itrpp_invtranskey", lineKey}},
                      {{"itrpp_transport", money(2000)}});
       },
       editors(SInvPricePartsNegative)},
      {"the price below the parts",
       [&] {
         return write("nv_InvTranses", TUpdateKind::ukModify, {{"tr_key", transKey}}, {{"itr_price", money(50)}});
       },
       editors(SInvPricePartsNegative)},
      {"the parts moved to another line",
       [&] {
         return parts(TUpdateKind::ukModify, {{"itrpp_key", partsKey}, {"itrpp_invtranskey", lineKey}},
                      {{"itrpp_invtranskey", lineKey + 1}});
       },
       QStringLiteral("<untranslated> _InvTransPricePartsLineReadOnly")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.write(), c.refusal) << c.what;
  EXPECT_EQ(net(), 910);
  // The price and its parts changed together in one write pass.
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukModify, {{"tr_key", transKey}}, {{"itr_price", money(2000)}}),
            QString());
  EXPECT_EQ(net(), 1910);
  // A kind that takes no parts (an issue, written past the rules), and a
  // sheet past draft.
  conn->execute(QStringLiteral("update _InvTranses set itr_TransKind = 6 where itr_Key = ?"), {DbValue(lineKey)});
  EXPECT_EQ(parts(TUpdateKind::ukModify, {{"itrpp_key", partsKey}, {"itrpp_invtranskey", lineKey}},
                  {{"itrpp_other", money(1)}}),
            editors(SInvPricePartsKind));
  conn->execute(QStringLiteral("update _InvTranses set itr_TransKind = 0 where itr_Key = ?"), {DbValue(lineKey)});
  conn->execute(QStringLiteral("update _Arts set art_State = 1 where art_Key = ?"), {DbValue(art)});
  EXPECT_NE(parts(TUpdateKind::ukModify, {{"itrpp_key", partsKey}, {"itrpp_invtranskey", lineKey}},
                  {{"itrpp_other", money(1)}}),
            QString());
  EXPECT_EQ(number(QStringLiteral("select itrpp_Other from _InvTransPriceParts")), 0);
}

// A transfer's counter lines stand on a transfer line of their own sheet
// of the matching kind (44 with 46, 45 with 47), a transfer without price
// change has one at most, and the stock moves into their warehouses.
TEST_P(InvSheets, CounterLinesPairWithTheirTransferLines) {
  const int in = newSheet(day);
  ASSERT_EQ(addLine(in, 0, 10, 1), QString());
  const int xferKind =
      key(*conn, "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (905, 'x', 5) returning iak_Key");
  const int art = newSheet(day + 1, nullptr, xferKind);
  const auto transfer = [&](int kind, int amount, int order, TVals* back) {
    TVals l = line(art, kind, amount, order);
    l["itr_oppkind"] = kind == 44 ? QVariant() : QVariant(1);
    l["itr_invcenterkey"] = QVariant();
    return write("nv_InvTranses", TUpdateKind::ukInsert, {}, l, back);
  };
  const auto counter = [&](const TVals& of, int kind, int amount, int order, int st) {
    TVals l = line(art, kind, amount, order);
    l["itr_opprefkey"] = of.at(QStringLiteral("itr_key"));
    l["itr_stockkey"] = st;
    l["itr_oppkind"] = QVariant();
    l["itr_invcenterkey"] = QVariant();
    return write("nv_InvTranses", TUpdateKind::ukInsert, {}, l);
  };
  TVals plain, priced;
  ASSERT_EQ(transfer(44, 3, 1024, &plain), QString());
  ASSERT_EQ(transfer(45, 4, 2048, &priced), QString());
  const QString tooMany = u8("رخداد مرجع مقابل بدون بها نميتواند بيش از يك رخداد مرتبط داشته باشد.");
  const QString mismatch = u8("رخداد مرجع مقابل با رخداد مقابل آن مطابقت ندارد.");
  const struct {
    const char* what;
    const TVals* of;
    int kind, amount, order, stock;
    QString refusal;
  } cases[] = {
      {"one counter line of a plain transfer", &plain, 46, 3, 1025, stock2, QString()},
      {"a second one", &plain, 46, 1, 1026, stock2, tooMany},
      {"a priced counter line of a plain transfer", &priced, 46, 1, 2049, stock2, mismatch},
      {"a plain counter line of a priced transfer", &plain, 47, 1, 1027, stock2, mismatch},
      {"a priced transfer into two warehouses", &priced, 47, 1, 2050, stock2, QString()},
      {"", &priced, 47, 3, 2051, stock, QString()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(counter(*c.of, c.kind, c.amount, c.order, c.stock), c.refusal) << c.what;
  // Stock per warehouse as an independent sum: 10 in, 7 out and 3 back in
  // the first; 3 + 1 into the second.
  const auto stockIn = [&](int st) {
    return number(QStringLiteral("select coalesce(sum(case when itr_TransKind in (44, 45) then -itr_Amount else "
                                 "itr_Amount end), 0) / 10000 from _InvTranses where itr_StockKey = ?"),
                  {DbValue(st)});
  };
  EXPECT_EQ(stockIn(stock), 6);
  EXPECT_EQ(stockIn(stock2), 4);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_OppRefKey is not null")), 3);
  // A transfer line turned plain under its priced counter lines.
  EXPECT_EQ(write("nv_InvTranses", TUpdateKind::ukModify, {{"tr_key", priced["tr_key"]}},
                  {{"itr_transkind", 44}, {"itr_oppkind", QVariant()}}),
            mismatch);
}

VIVUR_DB_BACKENDS(InvSheets);

}  // namespace
