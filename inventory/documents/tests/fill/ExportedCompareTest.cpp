// A draft stock-count sheet compared on the server with a goods amounts
// file another installation exported (request 208), in process and over
// vivur-server on both backends: surplus and shortage lines for exactly
// the differences per goods, batch and incoming line of specially
// identified goods, the lists of what the file names and this database
// lacks, and every refusal (rights, the sheet, the year, a doctored or
// oversized file) leaving the sheet as it was.
#include "core/OrvaDSP.h"
#include "core/XMLUtils.h"
#include "inventory/documents/InvArtFillRequests.h"
#include "inventory/documents/tests/fill/FillSheetsFixture.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/QStringPrint.h"
#include "platform/xml/DOMDocument.h"

#include <map>

namespace {

using namespace InvArtFillRequests;

// Warehouse 12 (code 12) in 2024 up to the count sheet of 30 June holds:
// 01 11 (10 and 1 on the sheet's day; last year's, July's and warehouse
// 15's lines do not count), 02 none (5 in, 5 out), 03 by batch 1 4 and
// batch 2 2, 04 priced by specific identification 2 of the line of serial
// A7 (3 in, 1 out of it) and 2 of B8, 06 7. 05 follows a pattern without
// a stock row; 9 is a group, 08 a service.
class ExportedCompare : public FillSheetsTest {
 protected:
  void SetUp() override {
    FillSheetsTest::SetUp();
    LineDesc = QStringLiteral("counted <a>");
    if (IsSkipped() || HasFatalFailure())
      return;
    insertSheetPlaces(st12, st15, center);
    stockAcc = insertKey("insert into _Accs (acc_Num, acc_Name) values (91, 'stock') returning acc_Key");
    countKind = kind(940, 4);
    receiptKind = kind(900, 0);
    issueKind = kind(910, 1);
    openingKind = kind(920, 2);
    const int average = pattern(1, 1), special = pattern(2, 4), bare = pattern(3, 1);
    for (int p : {average, special})
      insertKey(
          "insert into _MatFinPatStock (mfpst_MatFinPatKey, mfpst_AccKey, mfpst_Kind, mfpst_UseStockDet) values (?, "
          "?, 0, 0) returning mfpst_Key",
          {DbValue(p), DbValue(stockAcc)});
    const struct {
      const char* Code;
      int Pattern, Cdc, Service, Batched;
    } goods[] = {{"01", average, 0, 1, 0}, {"02", average, 0, 1, 0}, {"03", average, 0, 1, 1}, {"04", special, 0, 1, 0},
                 {"05", bare, 0, 1, 0},    {"06", average, 0, 1, 0}, {"08", average, 0, 2, 0}, {"9", 0, 1, 1, 0}};
    for (const auto& g : goods)
      mats[QString::fromLatin1(g.Code)] = insertKey(
          "insert into _Mats (mat_Code, mat_Name, mat_CDC, mat_IsService, mat_BatchBased, mat_FinPatKey) values (?, "
          "'g', ?, ?, ?, ?) returning mat_Key",
          {DbValue(QString::fromLatin1(g.Code)), DbValue(g.Cdc), DbValue(g.Service), DbValue(g.Batched),
           g.Pattern ? DbValue(g.Pattern) : DbValue::fromVariant(QVariant())});
    for (int i = 1; i <= 2; ++i)
      batches.push_back(
          insertKey("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (?, ?, 'b') returning ib_Key",
                    {DbValue(i), DbValue::fromDateTime(EncodeDate(2024, 1, 1))}));

    const int in = sheet(EncodeDate(2024, 2, 1), 1, receiptKind, st12);
    line(in, 0, "01", "10", "100");
    line(in, 0, "02", "5", "50");
    line(in, 0, "03", "4", "40", batches[0]);
    line(in, 0, "03", "2", "20", batches[1]);
    refA7 = line(in, 0, "04", "3", "300", 0, 0, "A7");
    line(in, 0, "06", "7", "70");
    refB8 = line(sheet(EncodeDate(2024, 3, 1), 1, receiptKind, st12), 0, "04", "2", "200", 0, 0, "B8");
    const int out = sheet(EncodeDate(2024, 4, 1), 1, issueKind, st12);
    line(out, 6, "02", "5", "50");
    const int fromA7 = line(out, 6, "04", "1", "100");
    conn->execute(QStringLiteral("update _InvTranses set itr_PriceRefKey = ? where itr_Key = ?"),
                  {DbValue(refA7), DbValue(fromA7)});
    // The sheet's own day counts; the year before, later days and the
    // other warehouse do not.
    line(sheet(EncodeDate(2024, 6, 30), 0, receiptKind, st12), 0, "01", "1", "10");
    line(sheet(EncodeDate(2023, 5, 1), 1, receiptKind, st12), 0, "01", "100", "1");
    line(sheet(EncodeDate(2024, 7, 1), 1, receiptKind, st12), 0, "01", "100", "1");
    line(sheet(EncodeDate(2024, 2, 1), 1, receiptKind, st15), 0, "01", "100", "1", 0, st15);
    count = sheet(EncodeDate(2024, 6, 30), 0, countKind, st12);
  }

  using TAttrs = std::map<QString, QString>;
  struct TReply {
    QString Refusal;
    int Added = -1;
    QString Missed, MissedBatches, SpMismatches;
  };
  static QString codes(const TDOMNode& root, const char* path) {
    QStringList out;
    for (const TDOMNode& e : root.selectNodes(QString::fromLatin1(path)))
      out << GetXMLAttrStr(e, QStringLiteral("Code"));
    return out.join(QLatin1Char(' '));
  }
  // Request 208 with the attributes (over the sound ones) and the file's
  // root element as text.
  TReply send(const QString& file, const TAttrs& over = {}) {
    TAttrs a{{"MatStCode", ""},
             {"MatEndCode", ""},
             {"MatCodePat", ""},
             {"TransDesc", EscapeXMLText(QStringLiteral("counted <a>"))},
             {"CFYStDate", QString::number(int(EncodeDate(2024, 1, 1)))},
             {"CFYEndDate", QString::number(int(EncodeDate(2024, 12, 31)))},
             {"ArtKey", QString::number(count)},
             {"StockKey", QString::number(st12)}};
    for (const auto& [k, v] : over)
      a[k] = v;
    auto doc = app->CreateRequestDoc();
    for (const auto& [k, v] : a)
      doc->documentElement().setAttribute(k, v);
    TReply r;
    if (!file.isEmpty()) {
      TDOMDocument f;
      if (!f.loadXML(file)) {
        ADD_FAILURE() << f.parseError().reason.toStdString();
        return r;
      }
      doc->moveUnderRoot(f, f.documentElement());
    }
    try {
      app->SendRequest(ExportedCompareReqNo, *doc);
      const TDOMNode root = doc->documentElement();
      r.Added = GetXMLAttrInt(root, QStringLiteral("AddedCnt"));
      r.Missed = codes(root, "_MissedMats/_Mat");
      r.MissedBatches = codes(root, "_MissedInvBatches/_InvBatch");
      r.SpMismatches = codes(root, "_SpMismatches/_Mat");
    } catch (const Exception& e) {
      r.Refusal = e.Message;
    }
    return r;
  }
  // A file of warehouse 12 with the lines of the two lists.
  static QString file(const QString& plain, const QString& special = QString(), const char* stock = "12") {
    return QStringLiteral(
               "<_VQXML StockCode=\"%1\" Desc=\"d\"><_NonSpDetMats>%2</_NonSpDetMats><_SpDetMats>%3"
               "</_SpDetMats></_VQXML>")
        .arg(QLatin1String(stock), plain, special);
  }
  // The count sheet's lines in their order: kind code[/batch]:amount
  // [@price][#serial of a new rest][>serial of the line a shortage takes
  // from], each on a stock voucher line of the sheet with the description.
  QString lines() {
    QString s;
    auto c = conn->query(
        QStringLiteral("select i.itr_TransKind, m.mat_Code, b.ib_Code, i.itr_Amount, i.itr_Price, i.itr_SerialNum, "
                       "r.itr_SerialNum, t.tr_ArtKey, t.tr_AccKey, t.tr_Desc, i.itr_Date, a.art_Date, "
                       "i.itr_InvCenterKey from _InvTranses i inner join _Mats m on m.mat_Key = i.itr_MatKey inner "
                       "join _Transes t on t.tr_Key = i.itr_TransKey inner join _Arts a on a.art_Key = i.itr_ArtKey "
                       "left outer join _InvBatches b on b.ib_Key = i.itr_InvBatchKey left outer join _InvTranses r "
                       "on r.itr_Key = i.itr_PriceRefKey where i.itr_ArtKey = ? order by i.itr_Order"),
        {DbValue(count)});
    while (c->next()) {
      s += countLineText(*c) + QStringLiteral(", ");
      EXPECT_EQ(c->value(7).toInt(), count);
      EXPECT_EQ(c->value(8).toInt(), stockAcc);
      EXPECT_EQ(c->value(9).toString(), QStringLiteral("counted <a>"));
      EXPECT_EQ(c->value(10).toDateTime(), c->value(11).toDateTime());
      EXPECT_TRUE(c->isNull(12));
    }
    EXPECT_EQ(conn->scalar(QStringLiteral("select coalesce(sum(tr_Deb) - sum(tr_Cre), 0) from _Transes where "
                                          "tr_ArtKey = ?"),
                           {DbValue(count)})
                  .toCurrency(),
              Currency())
        << "the voucher balances";
    s.chop(2);
    return s;
  }
  void clearCount() {
    conn->execute(QStringLiteral("delete from _InvTranses where itr_ArtKey = ?"), {DbValue(count)});
    conn->execute(QStringLiteral("delete from _Transes where tr_ArtKey = ?"), {DbValue(count)});
  }
  static QString mat(const char* code, const char* amount, const char* price, const char* batch = "") {
    return QStringLiteral("<_MatInh MatCode=\"%1\" InvBatchCode=\"%2\" Amount=\"%3\" Price=\"%4\"/>")
        .arg(QLatin1String(code), QLatin1String(batch), QLatin1String(amount), QLatin1String(price));
  }
  static QString sp(const char* code, const char* serial, TDateTime day, const char* amount, const char* price) {
    return QStringLiteral(
               "<_MatInh MatCode=\"%1\" InvBatchCode=\"\" SerialNum=\"%2\" ItrDate=\"%3\" Amount=\"%4\" "
               "Price=\"%5\"/>")
        .arg(QLatin1String(code), QLatin1String(serial), QString::number(double(day)), QLatin1String(amount),
             QLatin1String(price));
  }

  int countKind = 0, receiptKind = 0, issueKind = 0, openingKind = 0, count = 0, refA7 = 0, refB8 = 0;
  std::vector<int> batches;
};

// Each file against the stock it is compared with: equal places add
// nothing, an excess comes in at the file's value of it, a lack or a place
// the file leaves out goes out; the lists name what this database lacks.
TEST_P(ExportedCompare, TheFileIsComparedWithTheStock) {
  const TDateTime feb = EncodeDate(2024, 2, 1), mar = EncodeDate(2024, 3, 1);
  struct TCase {
    const char* What;
    QString File;
    TAttrs Over;
    const char* Lines;
    const char* Missed;
    const char* MissedBatches;
    const char* SpMismatches;
  };
  const TAttrs only01{{"MatStCode", "01"}, {"MatEndCode", "01"}}, only03{{"MatStCode", "03"}, {"MatEndCode", "03"}},
      only04{{"MatStCode", "04"}, {"MatEndCode", "04"}};
  const TCase cases[] = {
      {"equal amounts, the sheet's own day counted", file(mat("01", "11", "110")), only01, "", "", "", ""},
      {"more in the file: the excess at its value", file(mat("01", "15", "300")), only01, "39 01:4@80", "", "", ""},
      {"two lines of one place are summed", file(mat("01", "5", "50") + mat("01", "8", "80")), only01, "39 01:2@20", "",
       "", ""},
      {"less in the file", file(mat("01", "6", "60")), only01, "38 01:5", "", "", ""},
      {"a fraction", file(mat("01", "11.0625", "1")), only01, "39 01:0.0625@0.0056", "", "", ""},
      {"per batch", file(mat("03", "4", "40", "1") + mat("03", "5", "50", "2")), only03, "39 03/2:3@30", "", "", ""},
      {"a batch this database lacks, and a batch-kept item without one",
       file(mat("03", "4", "40", "7") + mat("03", "2", "20", "")), only03, "38 03/1:4, 38 03/2:2", "", "7 03", ""},
      {"a place the file leaves out", file(QString()), {{"MatCodePat", "%6"}}, "38 06:7", "", "", ""},
      {"per incoming line of specially identified goods",
       file(QString(),
            sp("04", "A7", feb, "2", "200") + sp("04", "B8", mar, "1", "100") + sp("04", "C9", feb, "1", "90")),
       only04, "38 04:1>B8, 39 04:1@90#C9", "", "", ""},
      {"the serial number names the line, whatever the day",
       file(QString(), sp("04", "A7", mar, "3", "300") + sp("04", "B8", mar, "2", "200")), only04, "39 04:1@100#A7", "",
       "", ""},
      {"specific identification differing from the file",
       file(mat("04", "9", "9") + mat("01", "1", "1"), sp("01", "A7", feb, "1", "1")),
       {{"MatEndCode", "04"}, {"MatCodePat", "0_"}},
       "38 03/1:4, 38 03/2:2",
       "",
       "",
       "04 01"},
      {"codes of nothing, of a group and of a service",
       file(mat("77", "1", "1") + mat("9", "1", "1") + mat("08", "1", "1")),
       {{"MatStCode", "07"}, {"MatEndCode", "99"}},
       "",
       "77 9 08",
       "",
       ""},
      {"the range and pattern leave the rest alone",
       file(mat("01", "99", "9") + mat("06", "8", "80")),
       {{"MatStCode", "05"}, {"MatCodePat", "_6"}},
       "39 06:1@10",
       "",
       "",
       ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const TReply r = send(c.File, c.Over);
    ASSERT_EQ(r.Refusal, QString());
    const QString got = lines();
    EXPECT_EQ(got, QString::fromLatin1(c.Lines));
    // The voucher's own screen reads the lines by their origin.
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and (tr_OrgArtKey is "
                                          "null or tr_OrgArtKey <> tr_ArtKey)"),
                           {DbValue(count)})
                  .toInt(),
              0);
    EXPECT_EQ(r.Added, got.isEmpty() ? 0 : int(got.split(QStringLiteral(", ")).size()));
    EXPECT_EQ(r.Missed, QString::fromLatin1(c.Missed));
    EXPECT_EQ(r.MissedBatches, QString::fromLatin1(c.MissedBatches));
    EXPECT_EQ(r.SpMismatches, QString::fromLatin1(c.SpMismatches));
    clearCount();
  }
}

// The sheet's own lines are stock: the same file a second time finds
// nothing more, and the new lines follow the sheet's old ones.
TEST_P(ExportedCompare, ASecondRunFindsNothingMore) {
  line(count, 39, "06", "1", "10");
  const QString f =
      file(mat("01", "15", "150") + mat("03", "4", "40", "1") + mat("03", "2", "20", "2") + mat("06", "6", "60"),
           sp("04", "A7", EncodeDate(2024, 2, 1), "2", "2") + sp("04", "B8", EncodeDate(2024, 3, 1), "3", "3"));
  TReply r = send(f);
  ASSERT_EQ(r.Refusal, QString());
  EXPECT_EQ(r.Added, 3);
  const QString first = lines();
  r = send(f);
  ASSERT_EQ(r.Refusal, QString());
  EXPECT_EQ(r.Added, 0);
  EXPECT_EQ(lines(), first);
  // 06 had 8 with the sheet's own surplus; the file says 6.
  EXPECT_TRUE(first.startsWith(QStringLiteral("39 06:1@10, 39 01:4@40, 39 04:1@1#B8, 38 06:2"))) << first.toStdString();
}

// Every refusal names its reason, and the sheet keeps what it had.
TEST_P(ExportedCompare, ARefusalLeavesTheSheetAsItWas) {
  line(count, 39, "01", "1", "1");
  const int operational = sheet(EncodeDate(2024, 6, 30), 1, countKind, st12);
  const int opening = sheet(EncodeDate(2024, 6, 30), 0, openingKind, st12);
  const int otherDept = sheet(EncodeDate(2024, 6, 30), 0, countKind, st12);
  conn->execute(QStringLiteral("update _Arts set art_Dept = 2 where art_Key = ?"), {DbValue(otherDept)});
  const QString sound = file(mat("01", "15", "150") + mat("06", "1", "1"));
  QString tooMany = QStringLiteral("<_VQXML StockCode=\"12\"><_NonSpDetMats>");
  for (int i = 0; i <= MaxExportedLines; ++i)
    tooMany += QStringLiteral("<_MatInh MatCode=\"01\" Amount=\"1\"/>");
  tooMany += QStringLiteral("</_NonSpDetMats></_VQXML>");
  struct TCase {
    const char* What;
    QString File;
    TAttrs Over;
    QString Refusal;
    std::vector<int> Without;
  };
  const auto key = [](int k) { return QString::number(k); };
  const TCase cases[] = {
      {"without 497", sound, {}, QString(), {FacInvArtAmounts}},
      {"without editing count sheets", sound, {}, QString(), {FacCountingInvArtEdit}},
      {"another department's without 506", sound, {{"ArtKey", key(otherDept)}}, QString(), {FacInvArtOtherDeptEdit}},
      // The caller's own read decides whether the sheet is there at all.
      {"another department's, unseen without 216", sound, {{"ArtKey", key(otherDept)}}, u8(SFillSheetMissing), {216}},
      {"an operational sheet", sound, {{"ArtKey", key(operational)}}, u8(SFillNotDraft), {}},
      {"an opening sheet", sound, {{"ArtKey", key(opening)}}, u8(SFillWrongClass), {}},
      {"no sheet", sound, {{"ArtKey", "999999"}}, u8(SFillSheetMissing), {}},
      {"SQL in a key", sound, {{"ArtKey", key(count) + " or 1=1"}}, "ArtKey", {}},
      {"another warehouse's key", sound, {{"StockKey", key(st15)}}, "StockKey", {}},
      {"a year not beginning on its first day",
       sound,
       {{"CFYStDate", key(int(EncodeDate(2024, 1, 2)))}},
       "CFYStDate",
       {}},
      {"a year without its last day", sound, {{"CFYEndDate", key(int(EncodeDate(2024, 12, 30)))}}, "CFYEndDate", {}},
      {"a year the sheet is not in",
       sound,
       {{"CFYStDate", key(int(EncodeDate(2023, 1, 1)))}, {"CFYEndDate", key(int(EncodeDate(2023, 12, 31)))}},
       "CFYStDate",
       {}},
      {"a file of another warehouse",
       file(mat("01", "15", "150"), QString(), "15"),
       {},
       u8(SFillExportedOtherStock),
       {}},
      {"a goods item whose pattern has no stock row",
       file(mat("05", "1", "1")),
       {},
       u8(SFillClosingNoAccount).arg(QStringLiteral("05")),
       {}},
      {"no file", QString(), {}, "_VQXML", {}},
      {"two files", QString(), {}, "_VQXML", {}},
      {"an unknown list", QStringLiteral("<_VQXML StockCode=\"12\"><_Other/></_VQXML>"), {}, "_Other", {}},
      {"a line with a child",
       QStringLiteral("<_VQXML StockCode=\"12\"><_NonSpDetMats><_MatInh MatCode=\"01\" Amount=\"1\"><_MatInh/>"
                      "</_MatInh></_NonSpDetMats></_VQXML>"),
       {},
       "_MatInh",
       {}},
      {"an amount that is not a number", file(mat("01", "1e", "1")), {}, "Amount", {}},
      {"a line without a code", file(mat("", "1", "1")), {}, "MatCode", {}},
      {"amounts summing beyond money",
       file(mat("01", "900000000000000", "1") + mat("01", "900000000000000", "1")),
       {},
       "Amount",
       {}},
      {"too many lines",
       tooMany,
       {},
       u8(SFillExportedTooLarge).arg(int(MaxExportedLines)).arg(int(MaxExportedBytes)),
       {}},
  };
  const QString before = lines();
  const int n = rows();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    withoutFacilities(c.Without);
    TReply r;
    if (QLatin1String(c.What) == QLatin1String("two files")) {
      auto doc = app->CreateRequestDoc();
      TAttrs a{{"CFYStDate", key(int(EncodeDate(2024, 1, 1)))},
               {"CFYEndDate", key(int(EncodeDate(2024, 12, 31)))},
               {"ArtKey", key(count)},
               {"StockKey", key(st12)}};
      for (const auto& [k, v] : a)
        doc->documentElement().setAttribute(k, v);
      for (int i = 0; i < 2; ++i) {
        TDOMDocument f;
        ASSERT_TRUE(f.loadXML(sound));
        doc->moveUnderRoot(f, f.documentElement());
      }
      try {
        app->SendRequest(ExportedCompareReqNo, *doc);
      } catch (const Exception& e) {
        r.Refusal = e.Message;
      }
    } else {
      r = send(c.File, c.Over);
    }
    EXPECT_FALSE(r.Refusal.isEmpty());
    EXPECT_TRUE(r.Refusal.contains(c.Refusal)) << r.Refusal.toStdString();
    EXPECT_EQ(rows(), n);
  }
  withoutFacilities({});
  // Open in another session, then inside the protected period.
  expectRefusedWhileOpenOrProtected(
      count, EncodeDate(2024, 6, 30), [&] { return send(sound).Refusal; }, [&] { return lines(); });
  EXPECT_EQ(lines(), before);
  EXPECT_EQ(send(sound).Refusal, QString());
  EXPECT_NE(lines(), before);
}

// A shortage of specially identified goods takes from the oldest incoming
// line of the serial number first, each part naming the line it takes
// from; an excess under that number is one new line.
TEST_P(ExportedCompare, AShortageTakesFromTheOldestLinesFirst) {
  const int later = line(sheet(EncodeDate(2024, 5, 1), 1, receiptKind, st12), 0, "04", "4", "400", 0, 0, "A7");
  const TAttrs only04{{"MatStCode", "04"}, {"MatEndCode", "04"}};
  const QString b8 = sp("04", "B8", EncodeDate(2024, 3, 1), "2", "200");
  TReply r = send(file(QString(), sp("04", "A7", EncodeDate(2024, 2, 1), "1", "100") + b8), only04);
  ASSERT_EQ(r.Refusal, QString());
  EXPECT_EQ(lines(), QStringLiteral("38 04:2>A7, 38 04:3>A7"));
  std::vector<int> refs;
  auto c =
      conn->query(QStringLiteral("select itr_PriceRefKey from _InvTranses where itr_ArtKey = ? order by itr_Order"),
                  {DbValue(count)});
  while (c->next())
    refs.push_back(c->value(0).toInt());
  EXPECT_EQ(refs, (std::vector<int>{refA7, later}));
  clearCount();
  r = send(file(QString(), sp("04", "A7", EncodeDate(2024, 5, 1), "9", "900") + b8), only04);
  ASSERT_EQ(r.Refusal, QString());
  EXPECT_EQ(lines(), QStringLiteral("39 04:3@300#A7"));
}

// A request whose text declares a DTD (an external entity in the goods
// code) is refused by the server's reader before any handler runs, on the
// session's own road; the sheet keeps what it had and nothing is read.
TEST_P(ExportedCompare, ADtdBearingRequestIsRefusedByTheServer) {
  std::shared_ptr<IAppServer> road;
  if (isHttp())
    road = app->OpenOwnConnection();
  IAppServer* server = isHttp() ? road.get() : &local->Broker().GetServer();
  ASSERT_NE(server, nullptr);
  const int n = rows();
  const QString sound =
      QStringLiteral(
          "<_RQST ReqNo=\"%1\" _Sid=\"%2\" MatStCode=\"01\" MatEndCode=\"01\" TransDesc=\"counted "
          "&amp;lt;a&amp;gt;\" CFYStDate=\"%3\" CFYEndDate=\"%4\" ArtKey=\"%5\" StockKey=\"%6\">"
          "<_VQXML StockCode=\"12\"><_NonSpDetMats><_MatInh MatCode=\"%7\" Amount=\"15\" Price=\"15\"/>"
          "</_NonSpDetMats></_VQXML></_RQST>")
          .arg(ExportedCompareReqNo)
          .arg(app->Sid)
          .arg(int(EncodeDate(2024, 1, 1)))
          .arg(int(EncodeDate(2024, 12, 31)))
          .arg(count)
          .arg(st12);
  const auto answer = [&](const QString& text, QString& err) {
    TDOMDocument doc;
    return LoadXMLReply(doc, server->AS_DataRequest(QString::fromLatin1(FreeCmdDPName), text), err);
  };
  QString err;
  EXPECT_NE(answer(QStringLiteral("<!DOCTYPE _RQST [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>") +
                       sound.arg(QStringLiteral("&e;")),
                   err),
            0);
  EXPECT_TRUE(err.contains(QStringLiteral("DTD"))) << err.toStdString();
  EXPECT_FALSE(err.contains(QStringLiteral("root:"))) << err.toStdString();
  EXPECT_EQ(rows(), n);
  // The same text without the declaration is served.
  EXPECT_EQ(answer(sound.arg(QStringLiteral("01")), err), 0) << err.toStdString();
  EXPECT_EQ(lines(), QStringLiteral("39 01:4@4"));
}

VIVUR_ACC_ROADS(ExportedCompare);

}  // namespace
