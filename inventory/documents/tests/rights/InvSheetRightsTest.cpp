// The server judges every write of an inventory sheet with the caller's
// rights, whatever the client checked: a client of our own that skips the
// screens' checks sends the sheet's header straight to the dynamic
// provider, in process and over vivur-server, on both backends.
#include "client/tests/AccAppServerFixture.h"
#include "client/tests/DefinitionApply.h"
#include "core/AccSrvErrorsU.h"
#include "core/DynamicDSP.h"
#include "inventory/documents/InvArtStateRequests.h"
#include "inventory/documents/InvLineRules.h"
#include "inventory/documents/InvSheetRules.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "platform/data/Resolver.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/QStringPrint.h"
#include "server/tests/DeltaRows.h"

#include <QRegularExpression>

// Texts in the failures as text.
namespace {

const std::vector<TApplyField> kHeader = {
    {"art_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
    {"art_Date", TFieldType::ftDateTime, dftDateTime, pfInUpdate | pfInWhere},
    {"art_Dept", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"art_Desc", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
    {"art_Version", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iart_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iart_InvArtKindKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iart_StockKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iart_Num", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
};
enum { cKey, cDate, cDept, cDesc, cVersion, cSheetKey, cKind, cStock, cNum };

class InvSheetRights : public InvSheetServedTest {
 protected:
  void SetUp() override {
    InvSheetServedTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 's')"));
    conn->execute(QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'k', 1)"));
    stock = number(QStringLiteral("select st_Key from _Stocks"));
    kind = number(QStringLiteral("select iak_Key from _InvArtKinds where iak_Code = 900"));
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }

  // The refusals of one apply of the issue sheets' definition, translated
  // where the system names them.
  QStringList apply(const std::vector<TDeltaRow>& rows, int ddId = 207) {
    return ApplyThroughDefinition(*app, ddId, QStringLiteral("InvArtDS"), QStringLiteral("nv_InvArts"), kHeader, rows);
  }
  TDeltaRow newSheet(int dept = kUserDept) {
    return inserted(
        1, {-1, EncodeDate(2022, 2, 1), dept, QStringLiteral("sheet"), QVariant(), -1, kind, stock, QVariant()});
  }
  std::vector<QVariant> stored(int art) {
    auto cur =
        conn->query(QStringLiteral("select art_Key, art_Date, art_Dept, art_Desc, art_Version, iart_Key, "
                                   "iart_InvArtKindKey, iart_StockKey, iart_Num from nv_InvArts where art_Key = ?"),
                    {DbValue(art)});
    std::vector<QVariant> out;
    if (cur->next())
      for (int i = 0; i < cur->fieldCount(); ++i)
        out.push_back(i == cDate ? QVariant(EncodeDate(2022, 2, 1)) : cur->value(i).toVariant());
    return out;
  }
  // The accounts, goods and centre of sheets with lines.
  void seedGoods() {
    conn->execute(QStringLiteral("insert into _Accs (acc_Num, acc_Name) values (1, 'stock'), (2, 'vendor')"));
    conn->execute(QStringLiteral("insert into _Mats (mat_Code, mat_Name) values ('01', 'm')"));
    conn->execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')"));
    stockAcc = number(QStringLiteral("select acc_Key from _Accs where acc_Num = 1"));
    vendorAcc = number(QStringLiteral("select acc_Key from _Accs where acc_Num = 2"));
    mat = number(QStringLiteral("select mat_Key from _Mats"));
    center = number(QStringLiteral("select ic_Key from _InvCenters"));
  }
  // The refusals of one apply of a sheet with its lines (nested in the
  // sheet's row: 9 its goods lines, each with 17 its dedicated
  // counterparties; 10 the general ones), through the client's write path.
  QStringList applySheet(const TDeltaRow& sheet, int maxErrors = -1,
                         const std::vector<TApplyField>& headerFields = kHeader) {
    const int kInt = dftInteger, kMoney = dftCurrency, kAll = pfInUpdate | pfInWhere, kKey = kAll | pfInKey;
    const auto fd = [](const char* name, int type, int flags, const char* master = nullptr) {
      return QStringLiteral("<FD FieldName=\"%1\" DataType=\"%2\" ProviderFlags=\"%3\"%4/>")
          .arg(QString::fromLatin1(name))
          .arg(type)
          .arg(flags)
          .arg(master ? QStringLiteral(" MasterFieldName=\"%1\"").arg(QString::fromLatin1(master)) : QString());
    };
    QString header;
    for (const TApplyField& f : headerFields)
      header += fd(f.Name, f.DataType, f.Flags);
    const QString opp = fd("tr_Key", kInt, kKey) + fd("tr_ArtKey", kInt, kAll, "%1") + fd("tr_AccKey", kInt, kAll) +
                        fd("tr_OwnerSW", kInt, kAll) + fd("tr_InvKind", kInt, kAll) +
                        fd("tr_OppTransKey", kInt, kAll, "%2") + fd("tr_OrgArtKey", kInt, kAll) +
                        fd("tr_Cre", kMoney, kAll);
    const QString lines =
        fd("tr_Key", kInt, kKey) + fd("tr_ArtKey", kInt, kAll, "art_Key") + fd("tr_AccKey", kInt, kAll) +
        fd("tr_Deb", kMoney, kAll) + fd("itr_Key", kInt, kAll) + fd("itr_TransKind", kInt, kAll) +
        fd("itr_StockKey", kInt, kAll) + fd("itr_InvCenterKey", kInt, kAll) + fd("itr_MatKey", kInt, kAll) +
        fd("itr_Order", kInt, kAll) + fd("itr_Amount", kMoney, kAll) + fd("itr_Price", kMoney, kAll) +
        fd("itr_OppKind", kInt, kAll) + fd("itr_MinorUnit", kInt, kAll) + fd("itr_MinorAmount", kMoney, kAll) +
        fd("itr_DiffRefKey", kInt, kAll) + fd("itr_PriceRefKey", kInt, kAll) + fd("itr_InvBatchKey", kInt, kAll);
    const QString def =
        QStringLiteral(
            "<DD DDId=\"207\" UpdateMode=\"2\"><DSD IDX=\"0\" DSName=\"InvArtDS\" TableName=\"nv_InvArts\">"
            "<FDS>%1</FDS><DSDS>"
            "<DSD IDX=\"1\" DSName=\"InHandTransesDS\" TableName=\"nv_InvTranses\"><FDS>%2</FDS><DSDS>"
            "<DSD IDX=\"2\" DSName=\"DedOppTransDS\" TableName=\"_Transes\"><FDS>%3</FDS></DSD></DSDS></DSD>"
            "<DSD IDX=\"3\" DSName=\"GenOppTransDS\" TableName=\"_Transes\"><FDS>%4</FDS></DSD>"
            "</DSDS></DSD></DD>")
            .arg(header, lines,
                 QString(opp)
                     .replace(QStringLiteral("%1"), QStringLiteral("tr_ArtKey"))
                     .replace(QStringLiteral("%2"), QStringLiteral("tr_Key")),
                 QString(opp)
                     .replace(QStringLiteral(" MasterFieldName=\"%1\""), QStringLiteral(" MasterFieldName=\"art_Key\""))
                     .replace(QStringLiteral(" MasterFieldName=\"%2\""), QString()));
    const auto columns = [](const QString& fields) {
      std::vector<TPacketColumn> out;
      static const QRegularExpression name(QStringLiteral("FieldName=\"(\\w+)\" DataType=\"(\\d+)\""));
      for (auto it = name.globalMatch(fields); it.hasNext();) {
        const auto m = it.next();
        TPacketColumn c;
        c.Name = m.captured(1);
        c.DataType = m.captured(2).toInt() == dftCurrency ? TFieldType::ftCurrency : TFieldType::ftInteger;
        out.push_back(c);
      }
      return out;
    };
    TDelta delta = ApplyDeltaOf(headerFields);
    TPacketColumn linesCol, genCol, dedCol;
    linesCol.Name = QStringLiteral("InHandTransesDS");
    linesCol.DataType = TFieldType::ftDataSet;
    linesCol.Children = columns(lines);
    dedCol.Name = QStringLiteral("DedOppTransDS");
    dedCol.DataType = TFieldType::ftDataSet;
    dedCol.Children = columns(opp);
    linesCol.Children.push_back(dedCol);
    genCol.Name = QStringLiteral("GenOppTransDS");
    genCol.DataType = TFieldType::ftDataSet;
    genCol.Children = columns(opp);
    delta.Columns.push_back(linesCol);
    delta.Columns.push_back(genCol);
    delta.Rows = {sheet};
    return ApplyDeltaThroughDefinition(*app, def, delta, maxErrors);
  }
  // A goods line of a sheet: kind, amount (whole units) and entry order;
  // with a minor unit, one of it; the price in whole units and the line it
  // changes.
  TDeltaRow goodsLine(int rowId, int transKind, int amount, int order, QVariant minorUnit = QVariant(), int price = 0,
                      QVariant diffRef = QVariant(), QVariant batch = QVariant()) {
    const QVariant minorAmount = minorUnit.isValid() ? QVariant::fromValue(Currency(1)) : QVariant();
    return inserted(rowId, {-1, -1, stockAcc, QVariant::fromValue(Currency(0)), -1, transKind, stock, center, mat,
                            order, QVariant::fromValue(Currency(amount)), QVariant::fromValue(Currency(price)), 1,
                            minorUnit, minorAmount, diffRef, priceRef(transKind, diffRef), batch, QVariant()});
  }
  // A return or adjustment takes its price from the line it changes.
  static QVariant priceRef(int transKind, const QVariant& diffRef) {
    return (transKind >= 12 && transKind <= 23) || transKind == 49 || transKind == 50 ? diffRef : QVariant();
  }
  TDeltaRow sheetOf(std::vector<TDeltaRow> lines) {
    TDeltaRow sheet = inserted(1, {-1, EncodeDate(2022, 2, 1), kUserDept, QStringLiteral("sheet"), QVariant(), -1, kind,
                                   stock, QVariant(), QVariant(), QVariant()});
    sheet.Details.push_back({9, std::move(lines)});
    return sheet;
  }
  int stockAcc = 0, vendorAcc = 0, mat = 0, center = 0;
  int stock = 0, kind = 0;
};

TEST_P(InvSheetRights, EachChangeOfASheetNeedsItsFacilities) {
  const QString count = QStringLiteral("select count(*) from _InvArts");
  // A new issue sheet: the class's new facility and the amounts' one.
  for (int without : {468, 497, 467}) {
    withoutFacilities({without});
    EXPECT_EQ(apply({newSheet()}).size(), 1) << without;
    EXPECT_EQ(number(count), 0) << without;
  }
  // After today, or outside the session's fiscal year (2022), each with
  // its facility.
  const auto dated = [&](TDateTime when) {
    TDeltaRow r = newSheet();
    r.New[cDate] = when;
    return r;
  };
  withoutFacilities({852});
  EXPECT_EQ(apply({dated(Date() + 2)}).size(), 1);
  withoutFacilities({853});
  EXPECT_EQ(apply({dated(EncodeDate(2021, 12, 1))}).size(), 1);
  EXPECT_EQ(number(count), 0);
  // Another definition that does not serve sheets does not pass either.
  withoutFacilities({});
  EXPECT_EQ(apply({newSheet()}, 191).size(), 1);
  EXPECT_EQ(number(count), 0);
  // In another department with its facilities; numbered by the server.
  EXPECT_EQ(apply({newSheet(2)}), QStringList());
  ASSERT_EQ(number(count), 1);
  const int art = number(QStringLiteral("select art_Key from _Arts"));
  EXPECT_EQ(number(QStringLiteral("select iart_Num * 10 + art_OwnerSW from _InvArts inner join _Arts on art_Key = "
                                  "iart_ArtKey where art_Key = ?"),
                   {DbValue(art)}),
            12);

  const auto rename = [&] { return modified(1, stored(art), {{cDesc, QStringLiteral("renamed")}}); };
  const QString renamed = QStringLiteral("select count(*) from _Arts where art_Desc = 'renamed'");
  for (int without : {469, 506, 504}) {
    withoutFacilities({without});
    EXPECT_EQ(apply({rename()}).size(), 1) << without;
    EXPECT_EQ(number(renamed), 0) << without;
  }
  // A change that carries a stale version: another session saved first.
  withoutFacilities({});
  std::vector<QVariant> stale = stored(art);
  stale[cVersion] = 0;
  EXPECT_EQ(apply({modified(1, stale, {{cDesc, QStringLiteral("renamed")}})}).size(), 1);
  EXPECT_EQ(number(renamed), 0);
  EXPECT_EQ(apply({rename()}), QStringList());
  EXPECT_EQ(number(renamed), 1);
  EXPECT_EQ(number(QStringLiteral("select art_Version from _Arts where art_Key = ?"), {DbValue(art)}), 2);

  for (int without : {470, 497, 507}) {
    withoutFacilities({without});
    EXPECT_EQ(apply({deleted(1, stored(art))}).size(), 1) << without;
    EXPECT_EQ(number(count), 1) << without;
  }
  withoutFacilities({});
  EXPECT_EQ(apply({deleted(1, stored(art))}), QStringList());
  EXPECT_EQ(number(count), 0);
}

// Who made and who changed a sheet is the server's to say, and a sheet
// another session edits (its lock of kind 3) is neither changed nor
// deleted, whatever the client sends.
TEST_P(InvSheetRights, TheServerStampsTheWriterAndKeepsAnotherSessionsLock) {
  const int me = app->GetUserInf().Num;
  ASSERT_GT(me, 0);
  TDeltaRow forged = newSheet();
  forged.New[cVersion] = 9;
  ASSERT_EQ(apply({forged}), QStringList());
  const int art = number(QStringLiteral("select art_Key from _Arts"));
  const QString stamps = QStringLiteral(
      "select art_Version * 100000 + coalesce(art_InserterNum, 0) * 100 + coalesce(art_ModifierNum, 0) from _Arts");
  EXPECT_EQ(number(stamps), 100000 + me * 100);
  EXPECT_EQ(apply({modified(1, stored(art), {{cDesc, QStringLiteral("renamed")}})}), QStringList());
  EXPECT_EQ(number(stamps), 200000 + me * 100 + me);

  app2 = login(1);
  sessions->AddActLock(app2->Sid, 3, QVariant(QString::number(art)));
  const QString locked = u8("کاربر ديگري در حال اصلاح اين برگه انبار يا سند مربوط به آن ميباشد.");
  for (const TDeltaRow& r : {modified(1, stored(art), {{cDesc, QStringLiteral("again")}}), deleted(1, stored(art))}) {
    const QStringList refused = apply({r});
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains(locked)) << refused[0].toStdString();
  }
  EXPECT_EQ(number(stamps), 200000 + me * 100 + me);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts where art_Desc = 'renamed'")), 1);
}

// A new sheet with its line, the line's dedicated counterparty and the
// sheet's general counterparty, every key -1: one numbered draft voucher
// whose rows name their new parents.
TEST_P(InvSheetRights, ASheetWithItsLinesIsStoredWithTheKeysTheServerGives) {
  seedGoods();
  const QVariant three = QVariant::fromValue(Currency(3)), tenThousand = QVariant::fromValue(Currency(10000));
  std::vector<QVariant> head{-1,         EncodeDate(2022, 2, 1),
                             kUserDept,  QStringLiteral("sheet"),
                             QVariant(), -1,
                             kind,       stock,
                             QVariant(), QVariant(),
                             QVariant()};
  TDeltaRow sheet = inserted(1, head);
  TDeltaRow line = inserted(2, {-1, -1, stockAcc, tenThousand, -1, 0, stock, center, mat, 1024, three, tenThousand, 2,
                                QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
  line.Details.push_back({18, {inserted(3, {-1, -1, vendorAcc, 2, 2, -1, QVariant(), tenThousand})}});
  sheet.Details.push_back({9, {line}});
  sheet.Details.push_back({10, {inserted(4, {-1, -1, vendorAcc, 2, 0, QVariant(), -1, QVariant()})}});
  const QStringList failed = applySheet(sheet);
  ASSERT_EQ(failed, QStringList());
  const int art = number(QStringLiteral("select art_Key from _Arts"));
  EXPECT_EQ(
      number(QStringLiteral("select count(*) from _Arts where art_OwnerSW = 2 and art_State = 0 and art_Version = 1 "
                            "and art_Num = 1")),
      1);
  EXPECT_EQ(number(QStringLiteral("select iart_Num from _InvArts where iart_ArtKey = ?"), {DbValue(art)}), 1);
  const int trans = number(QStringLiteral("select itr_TransKey from _InvTranses where itr_ArtKey = ?"), {DbValue(art)});
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses inner join _Arts on art_Key = itr_ArtKey "
                                  "where itr_Date = art_Date")),
            1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_InvKind = 2 and tr_OppTransKey = ? "
                                  "and tr_ArtKey = ?"),
                   {DbValue(trans), DbValue(art)}),
            1);
  EXPECT_EQ(
      number(QStringLiteral("select count(*) from _Transes where tr_InvKind = 0 and tr_OrgArtKey = ?"), {DbValue(art)}),
      1);
  EXPECT_EQ(number(QStringLiteral(
                "select count(*) from _Transes where tr_Key < 0 or tr_OppTransKey < 0 or tr_OrgArtKey < 0")),
            0);
}

// The sheet's voucher, as its own screen reads it (the lines that name it
// as their origin), holds every line the save wrote: two goods lines, the
// dedicated counterparty of one and the general counterparty of the other;
// once the sheet is operational they carry its postings and balance.
TEST_P(InvSheetRights, TheSavedSheetsVoucherHoldsEveryLineTheSaveWrote) {
  seedGoods();
  const int receipts =
      insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (901, 'in', 0) returning iak_Key");
  const auto money = [](int units) { return QVariant::fromValue(Currency(units)); };
  TDeltaRow sheet = inserted(1, {-1, EncodeDate(2022, 2, 1), kUserDept, QStringLiteral("sheet"), QVariant(), -1,
                                 receipts, stock, QVariant(), QVariant(), QVariant()});
  TDeltaRow dedicated = inserted(2, {-1, -1, stockAcc, money(0), -1, 0, stock, center, mat, 1024, money(3), money(9000),
                                     2, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
  dedicated.Details.push_back({18, {inserted(3, {-1, -1, vendorAcc, 2, 2, -1, QVariant(), money(0)})}});
  const TDeltaRow general =
      inserted(4, {-1, -1, stockAcc, money(0), -1, 0, stock, center, mat, 2048, money(1), money(1000), 1, QVariant(),
                   QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
  sheet.Details.push_back({9, {dedicated, general}});
  sheet.Details.push_back({10, {inserted(5, {-1, -1, vendorAcc, 2, 0, QVariant(), -1, QVariant()})}});
  ASSERT_EQ(applySheet(sheet), QStringList());
  const int art = number(QStringLiteral("select art_Key from _Arts"));
  // What the voucher lists, line kind by line kind: debit/credit.
  const auto listed = [&] {
    QStringList out;
    auto c = conn->query(QStringLiteral("select tr_InvKind, tr_Deb, tr_Cre from _Transes where tr_OrgArtKey = ? "
                                        "order by tr_InvKind, tr_Deb, tr_Cre"),
                         {DbValue(art)});
    while (c->next())
      out << QStringLiteral("%1:%2/%3")
                 .arg(c->value(0).toInt())
                 .arg(c->value(1).toCurrency().toString(), c->value(2).toCurrency().toString());
    return out.join(' ');
  };
  EXPECT_EQ(listed(), QStringLiteral("0:0/0 1:0/0 1:0/0 2:0/0"));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ?"), {DbValue(art)}), 4);

  auto doc = app->CreateRequestDoc();
  doc->documentElement().setAttribute(QStringLiteral("Key"), QString::number(art));
  app->SendRequest(InvArtStateRequests::InvArtOperationalizeReqNo, *doc);
  EXPECT_EQ(listed(), QStringLiteral("0:0/1000 1:1000/0 1:9000/0 2:0/9000"));
}

// The stock of a delta is judged on what the whole delta leaves: a line
// that issues what a later row of the same delta receives earlier in the
// sheet's order passes; a delta that issues more than it receives leaves
// nothing behind.
TEST_P(InvSheetRights, StockIsJudgedOnTheWholeDelta) {
  seedGoods();
  ASSERT_EQ(applySheet(sheetOf({goodsLine(2, 6, 5, 2048), goodsLine(3, 0, 5, 1024)})), QStringList());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses")), 2);
  const QStringList refused = applySheet(sheetOf({goodsLine(2, 6, 6, 2048), goodsLine(3, 0, 5, 1024)}));
  ASSERT_FALSE(refused.isEmpty());
  EXPECT_TRUE(refused.join(' ').contains(u8("موجودي كالا منفي ميشود."))) << refused.join(' ').toStdString();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts")), 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes")), 2);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses")), 2);
}

// A line counted in a minor unit its goods do not have is refused by the
// server, whatever the client let through, and the sheet is not stored.
TEST_P(InvSheetRights, ALineInAMinorUnitOfOtherGoodsLeavesNothing) {
  seedGoods();
  conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (11, 'box'), (12, 'crate')"));
  const int box = number(QStringLiteral("select ut_Num from _Units where ut_Code = 11"));
  const int crate = number(QStringLiteral("select ut_Num from _Units where ut_Code = 12"));
  conn->execute(QStringLiteral("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_Factor) values (?, ?, 120000)"),
                {DbValue(mat), DbValue(box)});
  const QStringList refused = applySheet(sheetOf({goodsLine(2, 0, 12, 1024, crate)}));
  ASSERT_FALSE(refused.isEmpty());
  EXPECT_TRUE(refused.join(' ').contains(u8("واحد فرعي رخداد انبار نادرست است."))) << refused.join(' ').toStdString();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts")), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses")), 0);
  ASSERT_EQ(applySheet(sheetOf({goodsLine(2, 0, 12, 1024, box)})), QStringList());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_MinorUnit = ?"), {DbValue(box)}), 1);
}

// An amount adjustment that would take its line's price below zero is
// refused by the server, and its sheet is not stored.
TEST_P(InvSheetRights, AnAdjustmentBeyondItsLinesPriceLeavesNothing) {
  seedGoods();
  ASSERT_EQ(applySheet(sheetOf({goodsLine(2, 0, 5, 1024, QVariant(), 100)})), QStringList());
  const int ref = number(QStringLiteral("select itr_Key from _InvTranses"));
  const QStringList refused = applySheet(sheetOf({goodsLine(2, 49, 1, 1024, QVariant(), 101, ref)}));
  ASSERT_FALSE(refused.isEmpty());
  EXPECT_TRUE(refused.join(' ').contains(u8("بهاي رخداد مرجع تعديل منفي ميشود."))) << refused.join(' ').toStdString();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts")), 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses")), 1);
  ASSERT_EQ(applySheet(sheetOf({goodsLine(2, 49, 1, 1024, QVariant(), 100, ref)})), QStringList());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_DiffRefKey = ?"), {DbValue(ref)}), 1);
}

// A line's centre must be one of the writer's centres, whatever the client
// checked: outside his list, or with no list at all, the sheet is refused
// and nothing is stored.
TEST_P(InvSheetRights, ALinesCentreOutsideTheWritersListLeavesNothing) {
  seedGoods();
  conn->execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('2', 2, 'other')"));
  const int other = number(QStringLiteral("select ic_Key from _InvCenters where ic_Code = '2'"));
  const struct {
    const char* name;
    std::vector<int> allowed;
    bool stored;
  } cases[] = {{"another centre only", {other}, false}, {"no list", {}, false}, {"the line's centre", {center}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    conn->execute(QStringLiteral("delete from _UserInvCenter"));
    for (int k : c.allowed)
      conn->execute(QStringLiteral("insert into _UserInvCenter (ui_UserNum, ui_InvCenterKey) select u_Num, ? from "
                                   "_Users where u_IsGroup = 0"),
                    {DbValue(k)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
    // Saved as the screens save: one refused row stores nothing.
    EXPECT_EQ(applySheet(sheetOf({goodsLine(2, 0, 5, 1024)}), 0).isEmpty(), c.stored);
    EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses")), c.stored ? 1 : 0);
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts")), c.stored ? 1 : 0);
  }
  // The sheet's own centre likewise.
  std::vector<TApplyField> withCentre = kHeader;
  withCentre.push_back({"iart_InvCenterKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere});
  for (const int sheetCentre : {other, center}) {
    TDeltaRow sheet = sheetOf({goodsLine(2, 0, 5, 1024)});
    sheet.New[withCentre.size() - 1] = sheetCentre;
    sheet.Changed[withCentre.size() - 1] = 1;
    // The lines' column follows the header's fields.
    sheet.Details.front().first = int(withCentre.size());
    const QStringList refused = applySheet(sheet, 0, withCentre);
    EXPECT_EQ(refused.isEmpty(), sheetCentre == center) << refused.join(QLatin1Char(' ')).toStdString();
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvArts where iart_InvCenterKey = ?"), {DbValue(center)}), 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts")), 2);
}

// A client that skips the editor's line checks gets the editor's refusal
// from the server, and nothing of the sheet is stored (saved as the editor
// saves, all or nothing): a receipt without a
// temporary receipt needs facility 1161, the start stock carries no centre.
TEST_P(InvSheetRights, ADoctoredLineIsRefusedInTheEditorsWords) {
  seedGoods();
  const auto refusedWith = [&](const TDeltaRow& sheet, const char* text) {
    const QStringList refused = applySheet(sheet, 0);
    EXPECT_TRUE(refused.join(' ').contains(u8(text))) << refused.join(' ').toStdString();
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts")), 0);
    EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses")), 0);
  };
  withoutFacilities({1161});
  refusedWith(sheetOf({goodsLine(2, 0, 5, 1024)}), SInvLineNoRight);
  withoutFacilities({});
  refusedWith(sheetOf({goodsLine(2, 37, 5, 1024)}), SInvLineNoCenterKinds);
  ASSERT_EQ(applySheet(sheetOf({goodsLine(2, 0, 5, 1024)})), QStringList());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses")), 1);
}

// Without facility 494 the server refuses a sheet dated before the latest
// sheet of its department in the year, new or moved back, whatever the
// client checked.
TEST_P(InvSheetRights, ASheetBeforeItsDepartmentsLastNeedsItsFacility) {
  ASSERT_EQ(apply({newSheet()}), QStringList());
  const int art = number(QStringLiteral("select art_Key from _Arts"));
  TDeltaRow earlier = newSheet();
  earlier.New[cDate] = EncodeDate(2022, 1, 15);
  const QString refusal = u8("تنظيم برگه به تاريخ قبل از");
  withoutFacilities({494});
  for (const TDeltaRow& r : {earlier, modified(1, stored(art), {{cDate, EncodeDate(2022, 1, 10)}})}) {
    const QStringList refused = apply({r});
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].startsWith(refusal)) << refused[0].toStdString();
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts")), 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts where art_Date < ?"),
                   {DbValue::fromDateTime(EncodeDate(2022, 2, 1))}),
            0);
  withoutFacilities({});
  EXPECT_EQ(apply({earlier}), QStringList());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts")), 2);
}

// The lines of an issue sheet at the server: a batch-based goods item
// needs its batch (in the goods rules' words); an issue of a batch expired before the sheet's date
// needs facility 868 or 869; a refusal leaves nothing.
TEST_P(InvSheetRights, TheLinesBatchesAreJudgedAsTheEditorJudgesThem) {
  seedGoods();
  conn->execute(QStringLiteral("update _Mats set mat_BatchBased = 1"));
  const QVariant batch = insertKey(
      "insert into _InvBatches (ib_Code, ib_Date, ib_Name, ib_ExpireDate) values (1, ?, 'b', ?) returning ib_Key",
      {DbValue::fromDateTime(EncodeDate(2021, 6, 1)), DbValue::fromDateTime(EncodeDate(2022, 1, 20))});
  const auto withBatch = [&] {
    return sheetOf({goodsLine(2, 0, 5, 1024, QVariant(), 0, QVariant(), batch),
                    goodsLine(3, 7, 1, 2048, QVariant(), 0, QVariant(), batch)});
  };
  const QString count = QStringLiteral("select count(*) from _InvTranses");
  struct TCase {
    std::initializer_list<int> Without;
    bool Batch;
    const char* Refusal;  // null: stored
  };
  const TCase cases[] = {
      {{}, false, "بچ دار بودن كالا با بچ رخداد انبار مطابقت ندارد."},
      {{FacInvLineExpiredBatch, FacInvLineExpiredBatchUnasked}, true, SInvLineNoExpiredBatchRight},
      {{FacInvLineExpiredBatchUnasked}, true, nullptr},
      {{FacInvLineExpiredBatch}, true, nullptr},
  };
  int stored = 0;
  for (const TCase& c : cases) {
    withoutFacilities(c.Without);
    const QStringList refused = applySheet(c.Batch ? withBatch() : sheetOf({goodsLine(2, 0, 5, 1024)}), 0);
    if (c.Refusal) {
      EXPECT_TRUE(refused.join(' ').contains(u8(c.Refusal))) << refused.join(' ').toStdString();
    } else {
      EXPECT_EQ(refused, QStringList());
      stored += 2;
    }
    EXPECT_EQ(number(count), stored);
  }
}

TEST_P(InvSheetRights, TwoHeadersInOneApplyLeaveNothing) {
  TDeltaRow second = newSheet();
  second.RowId = 2;
  const QStringList refused = apply({newSheet(), second});
  ASSERT_FALSE(refused.isEmpty());
  EXPECT_TRUE(refused.join(' ').contains(QString::fromLatin1(SMultipleInvArts)));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts")), 0);
}

VIVUR_ACC_ROADS(InvSheetRights);

}  // namespace
