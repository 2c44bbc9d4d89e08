// The instruments' own rules on both backends, in process and over
// vivur-server: the database refuses what breaks them whoever writes (a
// client that skips the screens sends its delta straight to the provider),
// the rights rows judge each change, the remainders count the lines the
// list's scope names, and the standard texts are kept for every user.
#include "../ReceiptsFixture.h"

#include "client/tests/DefinitionApply.h"

#include "core/AccSrvErrorsU.h"
#include "core/DynamicDSP.h"
#include "core/XMLUtils.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataPacket.h"
#include "platform/db/DbError.h"
#include "platform/xml/DOMDocument.h"
#include "server/TransesBySW.h"
#include "server/tests/DeltaRows.h"
#include "treasury/receipts/ReceiptsServer.h"

namespace {

// The columns a doctored delta of the instrument list sends, in order.
const std::vector<TApplyColumn> kDocColumns = {
    {"cfcd_Key", TFieldType::ftInteger, dftInteger},      {"cfcd_ChequeBookKey", TFieldType::ftInteger, dftInteger},
    {"cfcd_Type", TFieldType::ftInteger, dftInteger},     {"cfcd_Kind", TFieldType::ftInteger, dftInteger},
    {"cfcd_Num", TFieldType::ftInteger, dftInteger},      {"cfcd_Date", TFieldType::ftDateTime, dftDateTime},
    {"cfcd_Amount", TFieldType::ftCurrency, dftCurrency}, {"cfcd_Void", TFieldType::ftBoolean, dftBoolean},
    {"cfcd_DetKey", TFieldType::ftInteger, dftInteger},
};
enum { cKey, cBook, cType, cKind, cNum, cDate, cAmount, cVoid, cDet };

class InstrumentRules : public ReceiptsTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    acc = account({{"acc_num", 1}, {"acc_name", "a"}});
    bank = centre(QStringLiteral("10"), 1, "bank");
    conn->execute(
        QStringLiteral("insert into _CFCChequeBooks (cfccb_CenterKey, cfccb_StNum, cfccb_Count) values (?, 100, 3)"),
        {DbValue(bank)});
    book = number(QStringLiteral("select max(cfccb_Key) from _CFCChequeBooks"));
  }
  // An instrument as the table keeps it; its key.
  int doc(int type, int kind, int num, int chequeBook = 0, qint64 amount = 1000) {
    conn->execute(QStringLiteral("insert into _CFCDocs (cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Date, cfcd_Amount, "
                                 "cfcd_ChequeBookKey) values (?, ?, ?, ?, ?, ?)"),
                  {DbValue(type), DbValue(kind), DbValue(num), DbValue::fromDateTime(day), DbValue(money(amount)),
                   chequeBook ? DbValue(chequeBook) : DbValue()});
    return number(QStringLiteral("select max(cfcd_Key) from _CFCDocs"));
  }
  static Currency money(qint64 units) { return Currency::fromRaw(units * 10000); }
  // A voucher of the department, kind and date; its key.
  int voucher(TDateTime date, int dept = 1, int kind = 0) {
    ++vouchers;
    conn->execute(
        QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Kind, art_OwnerSW) "
                       "values (?, ?, ?, ?, ?, 1)"),
        {DbValue(vouchers), DbValue(vouchers), DbValue::fromDateTime(date), DbValue(dept), DbValue(kind)});
    return number(QStringLiteral("select max(art_Key) from _Arts"));
  }
  // A line of the voucher naming the instrument with the relation.
  void line(int art, int docKey, int rel, qint64 deb, qint64 cre) {
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_OwnerSW, tr_Order, tr_Deb, tr_Cre, "
                                 "tr_DueDate, tr_CFCDocKey, tr_CFCDocRel) values (?, ?, 1, ?, ?, ?, ?, ?, ?)"),
                  {DbValue(art), DbValue(acc), DbValue(++order * 1024), DbValue(money(deb)), DbValue(money(cre)),
                   rel == 2 ? DbValue::fromDateTime(day) : DbValue(), DbValue(docKey), DbValue(rel)});
  }
  // The refusals of one apply of the instrument list, in the user's words.
  QStringList apply(const std::vector<TDeltaRow>& rows) {
    return ApplyThroughDefinition(*app, 158, QStringLiteral("CFCDocsDS"), QStringLiteral("_CFCDocs"),
                                  KeyedApplyFields(kDocColumns), rows);
  }
  // The stored row of an instrument as the delta's old values.
  std::vector<QVariant> stored(int key) {
    auto cur =
        conn->query(QStringLiteral("select cfcd_Key, cfcd_ChequeBookKey, cfcd_Type, cfcd_Kind, cfcd_Num, "
                                   "cfcd_Date, cfcd_Amount, cfcd_Void, cfcd_DetKey from _CFCDocs where cfcd_Key = ?"),
                    {DbValue(key)});
    std::vector<QVariant> v;
    if (cur->next())
      for (int i = 0; i < int(kDocColumns.size()); ++i) {
        const DbValue x = cur->value(i);
        if (x.isNull())
          v.push_back(QVariant());
        else if (i == cAmount)
          v.push_back(QVariant::fromValue(x.toCurrency()));
        else if (i == cDate)
          v.push_back(double(x.toDateTime()));
        else if (i == cVoid)
          v.push_back(x.toBool());
        else
          v.push_back(x.toInt());
      }
    return v;
  }
  static std::vector<QVariant> newRow(int type, int kind, int num, int chequeBook = 0) {
    return {QVariant(),
            chequeBook ? QVariant(chequeBook) : QVariant(),
            type,
            kind,
            num,
            QVariant(double(EncodeDate(2024, 5, 1))),
            QVariant::fromValue(money(1000)),
            false,
            QVariant()};
  }
  // The messages of the error names, as the user reads them.
  static QString says(const char* name) {
    QString m = QString::fromLatin1(name);
    TranslateAccSrvError(m);
    return m;
  }
  int acc = 0, bank = 0, book = 0, vouchers = 0, order = 0;
  TDateTime day = EncodeDate(2024, 5, 1);
};

// Each rule of the instruments refuses a doctored delta with its message,
// and the table keeps what it held.
TEST_P(InstrumentRules, EachRuleRefusesADoctoredDelta) {
  const int held = doc(0, 1, 7);
  line(voucher(day), held, 2, 1000, 0);
  const int issued = doc(1, 1, 100, book);
  line(voucher(day), issued, 2, 0, 1000);
  const int cashed = doc(3, 1, 101, book);
  line(voucher(day), cashed, 1, 0, 1000);
  const int fresh = doc(1, 5, 9);
  const int paidOut = doc(1, 5, 10);
  {
    const int a = voucher(day);
    line(a, paidOut, 2, 0, 1000);
    line(a, paidOut, 2, 1000, 0);
  }
  const struct {
    const char* what;
    std::function<TDeltaRow()> row;
    const char* name;
  } cases[] = {
      {"kind 7", [] { return inserted(1, newRow(0, 7, 5)); }, "CK__CFCDocs_Kind"},
      {"type 4", [] { return inserted(1, newRow(4, 1, 5)); }, "CK__CFCDocs_Type"},
      {"a book on a received cheque", [&] { return inserted(1, newRow(0, 1, 102, book)); }, "CK__CFCDocs_ChequeBook"},
      {"an issued cheque without a book", [] { return inserted(1, newRow(1, 1, 5)); }, "CK__CFCDocs_PayCheque"},
      {"a sheet outside the book", [&] { return inserted(1, newRow(1, 1, 103, book)); }, "_CFCDocNumNotInCBNumRange"},
      {"a sheet used twice", [&] { return inserted(1, newRow(1, 1, 100, book)); }, "_CFCDocNumChequeBookRepeated"},
      {"a book changed",
       [&] {
         return modified(1, stored(fresh), {{cBook, book}});
       },
       "_CFCDoc_ChequeBookReadOnly"},
      {"a voided instrument with lines",
       [&] {
         return modified(1, stored(paidOut), {{cVoid, true}});
       },
       "_VoidCFCDocWithTrans"},
      {"a number changed with lines",
       [&] {
         return modified(1, stored(paidOut), {{cNum, 11}});
       },
       "_CFCDocWTKindNumReadOnly"},
      {"a received one's amount",
       [&] {
         return modified(1, stored(held), {{cAmount, QVariant::fromValue(money(5))}});
       },
       "_CFCDocWTRcvDataReadOnly"},
      {"a cashed one's date",
       [&] {
         return modified(1, stored(cashed), {{cDate, double(EncodeDate(2024, 6, 1))}});
       },
       "_CFCDocWTCashedDataReadOnly"},
      {"an issued one made received",
       [&] {
         return modified(1, stored(paidOut), {{cType, 0}});
       },
       "_CFCDocWTTypeChangeError"},
      {"a held one's amount",
       [&] {
         return modified(1, stored(issued), {{cAmount, QVariant::fromValue(money(5))}});
       },
       "_CFCDocWRDataReadOnly"},
  };
  const int rows = number(QStringLiteral("select count(*) from _CFCDocs"));
  for (const auto& c : cases) {
    EXPECT_EQ(apply({c.row()}), QStringList{says(c.name)}) << c.what;
    EXPECT_NE(says(c.name), QString::fromLatin1(c.name)) << c.what << ": the name has a message";
    EXPECT_EQ(number(QStringLiteral("select count(*) from _CFCDocs")), rows) << c.what;
  }
  EXPECT_EQ(number(QStringLiteral("select cfcd_Num from _CFCDocs where cfcd_Key = ?"), {DbValue(paidOut)}), 10);
  // What the rules leave open passes: a new sheet of the book, an issued
  // one's payee data once it is out, the same number in another book.
  EXPECT_EQ(apply({inserted(1, newRow(1, 1, 102, book))}), QStringList());
  EXPECT_EQ(apply({modified(1, stored(paidOut), {{cAmount, QVariant::fromValue(money(7))}})}), QStringList());
  EXPECT_EQ(apply({inserted(1, newRow(0, 1, 100))}), QStringList());
  // The book is full now (its three sheets issued): a number within it is
  // refused as a sheet of a full book before it counts as used twice.
  EXPECT_EQ(apply({inserted(1, newRow(1, 1, 101, book))}), QStringList{says("_CFCDocChequeBookIsFull")});
}

// The lines' own rules on an instrument, whoever writes the line.
TEST_P(InstrumentRules, ALineKeepsItsRelationToTheInstrument) {
  const int key = doc(0, 1, 7);
  const int voided = doc(0, 1, 8);
  conn->execute(QStringLiteral("update _CFCDocs set cfcd_Void = 1 where cfcd_Key = ?"), {DbValue(voided)});
  const int art = voucher(day);
  const auto refusal = [&](const QString& sql, const QVector<DbValue>& params) {
    try {
      conn->execute(sql, params);
    } catch (const EDbError& e) {
      QString m = e.message();
      TranslateAccSrvError(m);
      return m;
    }
    return QString();
  };
  const QString insert = QStringLiteral(
      "insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Cre, tr_DueDate, "
      "tr_CFCDocKey, tr_CFCDocRel) values (?, ?, 1, 0, 0, ?, ?, ?)");
  const DbValue due = DbValue::fromDateTime(day);
  const struct {
    DbValue due;
    DbValue doc;
    int rel;
    const char* name;
  } cases[] = {
      {DbValue(), DbValue(key), 3, "CK__Transes_CFCDocRelEnum"},
      {due, DbValue(key), 1, "CK__Transes_CFCDocRelDueDate"},
      {DbValue(), DbValue(key), 0, "CK__Transes_CFCDocRelDocKey"},
      {DbValue(), DbValue(voided), 1, "_VoidCFCDocInTrans"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(refusal(insert, {DbValue(art), DbValue(acc), c.due, c.doc, DbValue(c.rel)}), says(c.name)) << c.name;
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes")), 0);
  // A line moved onto the voided instrument is refused too.
  line(art, key, 1, 5, 0);
  EXPECT_EQ(refusal(QStringLiteral("update _Transes set tr_CFCDocKey = ?"), {DbValue(voided)}),
            says("_VoidCFCDocInTrans"));
}

// The rights rows: each change its facility and full use; voiding 573.
TEST_P(InstrumentRules, EachChangeNeedsItsFacilityAndVoidingItsOwn) {
  const int key = doc(0, 1, 7);
  const struct {
    const char* what;
    std::initializer_list<int> without;
    int level;
    std::function<TDeltaRow()> row;
  } refused[] = {
      {"insert without 341", {341}, 3, [] { return inserted(1, newRow(0, 1, 5)); }},
      {"insert without full use", {}, 2, [] { return inserted(1, newRow(0, 1, 5)); }},
      {"edit without 342",
       {342},
       3,
       [&] {
         return modified(1, stored(key), {{cNum, 8}});
       }},
      {"void without 573",
       {573},
       3,
       [&] {
         return modified(1, stored(key), {{cVoid, true}});
       }},
      {"insert voided without 573",
       {573},
       3,
       [] {
         std::vector<QVariant> v = newRow(0, 1, 5);
         v[cVoid] = true;
         return inserted(1, v);
       }},
      {"delete without 343", {343}, 3, [&] { return deleted(1, stored(key)); }},
  };
  for (const auto& c : refused) {
    withoutFacilities(c.without);
    setReceiptsUse(c.level);
    EXPECT_EQ(apply({c.row()}).size(), 1) << c.what;
    EXPECT_EQ(number(QStringLiteral("select count(*) from _CFCDocs")), 1) << c.what;
    EXPECT_EQ(number(QStringLiteral("select cfcd_Num + 10 * cfcd_Void from _CFCDocs")), 7) << c.what;
  }
  // Without 573 the rest of a row still changes.
  withoutFacilities({573});
  setReceiptsUse(3);
  EXPECT_EQ(apply({modified(1, stored(key), {{cNum, 8}})}), QStringList());
  withoutFacilities({});
  EXPECT_EQ(apply({modified(1, stored(key), {{cVoid, true}})}), QStringList());
  EXPECT_EQ(number(QStringLiteral("select cfcd_Num + 10 * cfcd_Void from _CFCDocs")), 18);
}

// The remainders of the list's scope: the lines of due-dated relations,
// within the department and dates, opening vouchers only in their window.
TEST_P(InstrumentRules, TheRemaindersCountTheLinesOfTheScope) {
  const int cashOnly = doc(2, 1, 1), received = doc(0, 1, 2), fresh = doc(0, 1, 3), otherDept = doc(0, 1, 4),
            opened = doc(0, 1, 5);
  line(voucher(EncodeDate(2024, 3, 1)), cashOnly, 1, 500, 0);
  // Received last year, deposited this year.
  line(voucher(EncodeDate(2023, 12, 1)), received, 2, 800, 0);
  line(voucher(EncodeDate(2024, 2, 1)), received, 2, 0, 800);
  line(voucher(EncodeDate(2024, 2, 1), 2), otherDept, 2, 300, 0);
  // One opening voucher inside this year's window, one after it.
  line(voucher(EncodeDate(2024, 1, 1), 1, 1), opened, 2, 200, 0);
  line(voucher(EncodeDate(2025, 1, 1), 1, 1), opened, 2, 50, 0);
  // Lines under an auxiliary voucher count by it for the modules 0 to 3,
  // by their own for the others: (own voucher's date, auxiliary's, module).
  const int aux = doc(0, 1, 6);
  const struct {
    TDateTime own, auxiliary;
    int module;
    qint64 deb, cre;
  } auxLines[] = {
      {EncodeDate(2023, 11, 1), EncodeDate(2024, 3, 1), 1, 100, 0},  // counts this year, by its auxiliary
      {EncodeDate(2024, 3, 1), EncodeDate(2023, 11, 1), 5, 0, 30},   // counts this year, by its own
      {EncodeDate(2024, 3, 1), EncodeDate(2023, 11, 1), 2, 7, 0},    // counts last year, by its auxiliary
  };
  for (const auto& l : auxLines) {
    line(voucher(l.own), aux, 2, l.deb, l.cre);
    conn->execute(QStringLiteral("update _Transes set tr_AuxArtKey = ?, tr_OwnerSW = ? where tr_Key = ?"),
                  {DbValue(voucher(l.auxiliary)), DbValue(l.module),
                   DbValue(number(QStringLiteral("select max(tr_Key) from _Transes")))});
  }
  const auto remainders = [&](const QString& args) {
    const QString sql = QStringLiteral(
                            "select cfcd_Key, cfcdr_Rem from _CFCDocs left outer join zsf_CFCDocRemains(%1) X on "
                            "cfcd_Key = cfcdr_Key order by cfcd_Key")
                            .arg(args);
    std::map<int, QVariant> out;
    auto cur = conn->query(conn->dialect().translate(sql, {}, TransesBySWFunctions(*conn)));
    while (cur->next())
      out[cur->value(0).toInt()] = cur->isNull(1) ? QVariant() : QVariant(qlonglong(cur->value(1).toInt64() / 10000));
    return out;
  };
  // All years and departments, the opening window the system's first year.
  auto all = remainders(
      QStringLiteral("'', '', '', '', '', '', 0, 0, 0, '2023-01-01 00:00:00.000', '2024-12-31 00:00:00.000'"));
  EXPECT_EQ(all[cashOnly], QVariant(0)) << "a cash event counts but moves nothing";
  EXPECT_EQ(all[received], QVariant(0));
  EXPECT_FALSE(all[fresh].isValid()) << "no line, no row";
  EXPECT_EQ(all[otherDept], QVariant(-300));
  EXPECT_EQ(all[opened], QVariant(-200)) << "the opening voucher after the window does not count";
  EXPECT_EQ(all[aux], QVariant(-77));
  // This year of department 1: last year's receipt is out of the window.
  auto year = remainders(QStringLiteral(
      "'', '', '', '', '', '', 1, '2024-01-01', '2024-12-31', '2024-01-01 00:00:00.000', '2024-12-31 00:00:00.000'"));
  EXPECT_EQ(year[received], QVariant(800));
  EXPECT_FALSE(year[otherDept].isValid());
  EXPECT_EQ(year[aux], QVariant(-70)) << "each line by its effective voucher";
  // A prefix that no account has leaves nothing; its quote stays a text.
  EXPECT_TRUE(remainders(QStringLiteral("'9'' or 1=1 --', '', '', '', '', '', 0, 0, 0, '', ''"))[received].isNull());
  EXPECT_THROW(remainders(QStringLiteral("'', '', '', '', '', '', 0, '1403/01/01', 0, '', ''")), EDbTranslateError);
  // SQLite sums the lines as its instrument index gives them: nothing
  // copied aside, no sort for the grouping.
  if (conn->dialect().isSQLite()) {
    auto plan =
        conn->query(QStringLiteral("explain query plan ") +
                    conn->dialect().translate(
                        QStringLiteral("select cfcdr_Key, cfcdr_Rem from zsf_CFCDocRemains('1', '', '', '', '', "
                                       "'', 1, '2024-01-01', '2024-12-31', '', '') X"),
                        {}, TransesBySWFunctions(*conn)));
    QStringList steps;
    while (plan->next())
      steps << plan->value(3).toString();
    const QString shape = steps.join(QStringLiteral("; "));
    EXPECT_TRUE(shape.contains(QLatin1String("USING INDEX IX__Transes_CFCDocKey"))) << qPrintable(shape);
    EXPECT_FALSE(shape.contains(QLatin1String("TEMP B-TREE")) || shape.contains(QLatin1String("MATERIALIZE")))
        << qPrintable(shape);
  }
  // PostgreSQL has the function of the same name for SQL the server does
  // not translate; it gives the same rows.
  if (conn->dialect().isPostgreSQL()) {
    auto cur = conn->query(QStringLiteral(
        "select cfcdr_Key, cfcdr_Rem from zsf_CFCDocRemains('', '', '', '', '', '', 1, '2024-01-01', '2024-12-31', "
        "'2024-01-01', '2024-12-31') order by 1"));
    std::map<int, qint64> pg;
    while (cur->next())
      pg[cur->value(0).toInt()] = cur->value(1).toInt64() / 10000;
    EXPECT_EQ(pg, (std::map<int, qint64>{{cashOnly, 0}, {received, 800}, {opened, -200}, {aux, -70}}));
  }
}

// The standard texts: written whole by a holder of 574, read unchanged by
// every user; an empty memo empties its list.
TEST_P(InstrumentRules, TheStandardTextsAreKeptForEveryUser) {
  const auto send = [&](int reqNo, const QString& dueTo, const QString& about) {
    TDOMDocument doc;
    doc.loadXML(QStringLiteral("<RQST/>"));
    if (reqNo == CFCStdTextsWriteReqNo) {
      doc.documentElement().setAttribute(QStringLiteral("DueTo"), dueTo);
      doc.documentElement().setAttribute(QStringLiteral("About"), about);
    }
    app->SendRequest(reqNo, doc);
    return std::pair{GetXMLAttrStr(doc.documentElement(), QStringLiteral("DueTo")),
                     GetXMLAttrStr(doc.documentElement(), QStringLiteral("About"))};
  };
  EXPECT_EQ(send(209, {}, {}), (std::pair{QString(), QString()}));
  const QString payees = t("شركت الف\r\n\r\nAli  \r\nشركت الف");
  send(210, payees, t("خريد كالا"));
  EXPECT_EQ(send(209, {}, {}), (std::pair{payees, t("خريد كالا")}));
  send(210, payees, QString());
  EXPECT_EQ(send(209, {}, {}), (std::pair{payees, QString()}));
  // Without 574 nothing is written; reading needs none.
  withoutFacilities({574});
  EXPECT_THROW(send(210, QString(), QString()), Exception);
  EXPECT_EQ(send(209, {}, {}).first, payees);
}

VIVUR_ACC_ROADS(InstrumentRules);

}  // namespace
