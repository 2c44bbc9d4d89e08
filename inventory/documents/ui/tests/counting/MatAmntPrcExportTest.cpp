// The goods amounts and prices file of a warehouse, written from the main
// menu's command on both backends, in process and over vivur-server: the
// file is well formed, each of its goods lines equals an independent
// grouping of the stock, only what the caller may read goes in, and the
// stock-count comparison of another warehouse of that code with the file
// adds count lines for exactly the differences.
#include "inventory/documents/tests/fill/FillSheetsFixture.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"

#include "client/SysInf.h"
#include "controls/ZfdBaseEdit.h"
#include "core/XMLUtils.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/MatAmntPrcExpMngr.h"
#include "inventory/documents/ui/MatAmntPrcXMLImporter.h"
#include "platform/rtl/Finally.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

namespace {

QString mexU(const char* s) { return QString::fromUtf8(s); }

// The file's lines as python's ElementTree reads them, one per _MatInh:
// list, goods code, batch, serial, date, amount, price ("-": absent).
constexpr char kMexReader[] = R"PY(
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
print("root", root.tag, root.get("StockCode"), " ".join(c.tag for c in root))
for lst in root:
    for e in lst:
        print("\t".join([lst.tag] + [e.get(a, "-") for a in
              ("MatCode", "InvBatchCode", "SerialNum", "ItrDate", "Amount", "Price")]))
)PY";

// Warehouse 12 in 2024: 01 10 in at 100 with a price correction of 20 and
// 1 in on 1 July; 02 5 in, 5 out; 03 4 of batch 1 and 2 of batch 2; 04,
// priced by specific identification, the lines A<7 (3 in, 1 out of it),
// B8 (2) and C9 (1, used up); 06 7 in on a voucher of department 2.
// Warehouse 15 and the year before hold goods the file must not show.
class MatAmntPrcExport : public FillSheetsTest {
 protected:
  static void SetUpTestSuite() {
    FillSheetsTest::SetUpTestSuite();
    makeEditorModules();
  }
  void SetUp() override {
    FillSheetsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    ASSERT_TRUE(dir.isValid());
    app->SysInf().SetCurrentFiscalYear(EncodeDate(2024, 1, 1));
    insertSheetPlaces(st12, st15, center);
    RequireStocksDD().RefreshStocksCache();
    stockAcc = insertKey("insert into _Accs (acc_Num, acc_Name) values (91, 'stock') returning acc_Key");
    countKind = kind(940, 4);
    receiptKind = kind(900, 0);
    issueKind = kind(910, 1);
    const int average = pattern(1, 1), special = pattern(2, MatPriceMethodSpecific);
    for (int p : {average, special})
      insertKey(
          "insert into _MatFinPatStock (mfpst_MatFinPatKey, mfpst_AccKey, mfpst_Kind, mfpst_UseStockDet) values (?, "
          "?, 0, 0) returning mfpst_Key",
          {DbValue(p), DbValue(stockAcc)});
    const struct {
      const char* Code;
      int Pattern, Batched;
    } goods[] = {{"01", average, 0}, {"02", average, 0}, {"03", average, 1}, {"04", special, 0}, {"06", average, 0}};
    for (const auto& g : goods)
      mats[QString::fromLatin1(g.Code)] = insertKey(
          "insert into _Mats (mat_Code, mat_Name, mat_CDC, mat_IsService, mat_BatchBased, mat_FinPatKey) values (?, "
          "'g', 0, 1, ?, ?) returning mat_Key",
          {DbValue(QString::fromLatin1(g.Code)), DbValue(g.Batched), DbValue(g.Pattern)});
    for (int i = 1; i <= 2; ++i)
      batches.push_back(
          insertKey("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (?, ?, 'b') returning ib_Key",
                    {DbValue(i), DbValue::fromDateTime(EncodeDate(2024, 1, 1))}));
    const TDateTime feb = EncodeDate(2024, 2, 1);
    const int in = sheet(feb, 1, receiptKind, st12);
    const int l01 = line(in, 0, "01", "10", "100");
    correction(in, l01, "20");
    line(in, 0, "02", "5", "50");
    line(in, 0, "03", "4", "40", batches[0]);
    line(in, 0, "03", "2", "20", batches[1]);
    const int a7 = line(in, 0, "04", "3", "300", 0, 0, QStringLiteral("A<7"));
    const int c9 = line(in, 0, "04", "1", "90", 0, 0, QStringLiteral("C9"));
    line(sheet(EncodeDate(2024, 3, 1), 1, receiptKind, st12), 0, "04", "2", "200", 0, 0, QStringLiteral("B8"));
    const int out = sheet(EncodeDate(2024, 4, 1), 1, issueKind, st12);
    line(out, 6, "02", "5", "50");
    for (int ref : {a7, c9})
      conn->execute(QStringLiteral("update _InvTranses set itr_PriceRefKey = ? where itr_Key = ?"),
                    {DbValue(ref), DbValue(line(out, 6, "04", "1", ref == a7 ? "100" : "90"))});
    dept2 = sheet(feb, 1, receiptKind, st12);
    conn->execute(QStringLiteral("update _Arts set art_Dept = 2 where art_Key = ?"), {DbValue(dept2)});
    line(dept2, 0, "06", "7", "70");
    line(sheet(EncodeDate(2024, 7, 1), 1, receiptKind, st12), 0, "01", "1", "10");
    line(sheet(EncodeDate(2023, 5, 1), 1, receiptKind, st12), 0, "01", "100", "1");
    line(sheet(feb, 1, receiptKind, st15), 0, "03", "9", "9", batches[0], st15);
    RegisterMatAmntPrcExport();
    TBaseXMLExpMngr::SetFileChooser([this](QString& name) {
      name = dir.filePath(QStringLiteral("stock.xml"));
      return true;
    });
  }
  void TearDown() override {
    TBaseXMLExpMngr::SetFileChooser({});
    FillSheetsTest::TearDown();
  }

  // A price correction (43) of the line, with no amount of its own.
  void correction(int art, int of, const char* price) {
    const int trans = insertKey(
        "insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_InvKind, tr_OwnerSW, tr_Deb, tr_Cre) values (?, ?, "
        "?, 1, 2, 0, 0) returning tr_Key",
        {DbValue(art), DbValue(++order), DbValue(stockAcc)});
    insertKey(
        "insert into _InvTranses (itr_ArtKey, itr_TransKey, itr_Order, itr_Date, itr_TransKind, itr_MatKey, "
        "itr_StockKey, itr_Amount, itr_Price, itr_OppKind, itr_DiffRefKey) select itr_ArtKey, ?, ?, itr_Date, 43, "
        "itr_MatKey, itr_StockKey, 0, ?, 1, itr_Key from _InvTranses where itr_Key = ? returning itr_Key",
        {DbValue(trans), DbValue(order), DbValue(Currency::fromString(QString::fromLatin1(price))), DbValue(of)});
  }
  // The menu command, its dialog answered with warehouse 12, the end date
  // (0: none) and a note; the messages it showed.
  QStringList runCommand(TDateTime end, const QStringList& answers = {},
                         const QString& stock = QStringLiteral("(12) central")) {
    ModalSteps steps;
    steps.Then([end, stock](TCustomForm* f) {
      auto* d = dynamic_cast<TMatAmntPrcExpDlg*>(f);
      if (!d) {
        ADD_FAILURE() << "not the export dialog";
        f->SetModalResult(mrCancel);
        return;
      }
      d->cb_Stocks->SetItemIndex(d->cb_Stocks->Items()->IndexOf(stock));
      if (end != 0)
        d->edt_EndDate->SetDate(end);
      d->mem_Note->SetText(QStringLiteral("count <1>"));
      d->SetModalResult(mrOk);
    });
    for (const QString& a : answers)
      steps.Answer(a == QLatin1String("yes") ? mrYes : a == QLatin1String("no") ? mrNo : mrOk);
    const TMainCommand* command = FindMainCommand(QStringLiteral("mi_ExportMatsAmntPrc"));
    if (!command) {
      ADD_FAILURE() << "the command is not registered";
      return {};
    }
    QStringList shown;
    try {
      (*command)();
    } catch (const EAbort&) {
      shown << QStringLiteral("<silent>");
    } catch (const Exception& e) {
      shown << e.Message;
    }
    return steps.Messages + shown;
  }
  QString file() const { return dir.filePath(QStringLiteral("stock.xml")); }

  // The file's lines as the independent reader sees them; the first is the
  // root's name, StockCode and its children's names.
  QStringList readBack() {
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file()});
    EXPECT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
    QProcess py;
    py.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kMexReader), file()});
    EXPECT_TRUE(py.waitForFinished(30000));
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    return QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  // A read line in the form the expected lines are built in: amounts and
  // dates compared as values, not as texts.
  static QString normal(const QString& line) {
    QStringList f = line.split(QLatin1Char('\t'));
    if (f.size() != 7)
      return line;
    // Texts travel escaped once more than XML asks (EscapeXMLText).
    if (f[3] != QLatin1String("-"))
      f[3] = UnescapeXMLText(f[3]);
    if (f[4] != QLatin1String("-"))
      f[4] = QString::number(int(f[4].toDouble()));
    f[5] = Currency::fromString(f[5]).toString();
    f[6] = Currency::fromString(f[6]).toString();
    return f.join(QLatin1Char('\t'));
  }
  // The same grouping written apart from the exporter's: the plain goods by
  // code and batch, each line's value less the corrections that point at
  // it; the incoming lines of specially identified goods less what went
  // out of them. `allDepts`: the vouchers of every department count.
  QStringList expected(TDateTime end, bool allDepts) {
    const QString dept = allDepts ? QString() : QStringLiteral(" and a.art_Dept = %1").arg(kUserDept);
    QStringList out;
    auto plain = conn->query(
        QStringLiteral("select m.mat_Code, b.ib_Code, sum(zsf_SignedAmount(i.itr_TransKind, i.itr_Amount)), "
                       "sum(zsf_SignedPrice(i.itr_TransKind, i.itr_Price - coalesce((select cast(sum(c.itr_Price) as "
                       "bigint) from _InvTranses c where c.itr_DiffRefKey = i.itr_Key and c.itr_TransKind in (43, "
                       "48, 51)), 0))) "
                       "from _InvTranses i inner join _Arts a on a.art_Key = i.itr_ArtKey inner join _Mats m on "
                       "m.mat_Key = i.itr_MatKey inner join _MatFinPats p on p.mfp_Key = m.mat_FinPatKey left outer "
                       "join _InvBatches b on b.ib_Key = i.itr_InvBatchKey where i.itr_StockKey = ? and "
                       "i.itr_TransKind not in (43, 48, 51) and p.mfp_PriceMethod <> 4 and i.itr_Date >= ? and "
                       "i.itr_Date <= ?") +
            dept + QStringLiteral(" group by m.mat_Code, b.ib_Code"),
        {DbValue(st12), DbValue::fromDateTime(EncodeDate(2024, 1, 1)), DbValue::fromDateTime(end)});
    while (plain->next())
      out << QStringList{QStringLiteral("_NonSpDetMats"),
                         plain->value(0).toString(),
                         plain->isNull(1) ? QStringLiteral("-") : plain->value(1).toString(),
                         QStringLiteral("-"),
                         QStringLiteral("-"),
                         Currency::fromRaw(plain->value(2).toInt64()).toString(),
                         Currency::fromRaw(plain->value(3).toInt64()).toString()}
                 .join(QLatin1Char('\t'));
    auto special = conn->query(
        QStringLiteral("select m.mat_Code, i.itr_SerialNum, i.itr_Date, i.itr_Amount - coalesce((select "
                       "sum(u.itr_Amount) from _InvTranses u where u.itr_PriceRefKey = i.itr_Key), 0), i.itr_Price - "
                       "coalesce((select sum(u.itr_Price) from _InvTranses u where u.itr_PriceRefKey = i.itr_Key), 0) "
                       "from _InvTranses i inner join _Arts a on a.art_Key = i.itr_ArtKey inner join _Mats m on "
                       "m.mat_Key = i.itr_MatKey inner join _MatFinPats p on p.mfp_Key = m.mat_FinPatKey where "
                       "i.itr_StockKey = ? and p.mfp_PriceMethod = 4 and i.itr_PriceRefKey is null and "
                       "i.itr_DiffRefKey is null and a.art_Date >= ? and a.art_Date <= ?") +
            dept,
        {DbValue(st12), DbValue::fromDateTime(EncodeDate(2024, 1, 1)), DbValue::fromDateTime(end)});
    while (special->next()) {
      const Currency left = Currency::fromRaw(special->value(3).toInt64());
      if (left <= Currency())
        continue;
      out << QStringList{QStringLiteral("_SpDetMats"),
                         special->value(0).toString(),
                         QStringLiteral("-"),
                         special->value(1).toString(),
                         QString::number(int(special->value(2).toDateTime())),
                         left.toString(),
                         Currency::fromRaw(special->value(4).toInt64()).toString()}
                 .join(QLatin1Char('\t'));
    }
    out.sort();
    return out;
  }
  QStringList readLines() {
    QStringList lines = readBack();
    if (!lines.isEmpty())
      lines.removeFirst();
    for (QString& l : lines)
      l = normal(l);
    lines.sort();
    return lines;
  }

  int countKind = 0, receiptKind = 0, issueKind = 0, dept2 = 0;
  std::vector<int> batches;
  QTemporaryDir dir;
};

// Each end date: the file's goods lines are the grouping's, the root
// names warehouse 12 and its description says up to when.
TEST_P(MatAmntPrcExport, TheFileHoldsTheWarehousesBalances) {
  const struct {
    const char* What;
    TDateTime End;
    const char* YearText;
  } cases[] = {{"the end of the year", 0, ""}, {"up to 30 June", EncodeDate(2024, 6, 30), " (تا تاريخ"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    QFile::remove(file());
    EXPECT_EQ(runCommand(c.End), QStringList());
    const QStringList read = readBack();
    ASSERT_FALSE(read.isEmpty());
    EXPECT_EQ(read.first(), QStringLiteral("root _VQXML 12 _NonSpDetMats _SpDetMats"));
    const QStringList want = expected(c.End != 0 ? c.End : EncodeDate(2024, 12, 31), true);
    EXPECT_EQ(readLines(), want);
    // 02 went out as it came in: it is there with nothing; C9 is used up.
    EXPECT_TRUE(want.contains(QStringLiteral("_NonSpDetMats\t02\t-\t-\t-\t0\t0")));
    EXPECT_FALSE(want.join(QLatin1Char(' ')).contains(QStringLiteral("C9")));
    EXPECT_EQ(
        std::count_if(want.begin(), want.end(), [](const QString& l) { return l.contains(QStringLiteral("\t01\t")); }),
        1);
    TDOMDocument doc;
    ASSERT_TRUE(doc.load(file()));
    const TDOMNode root = doc.documentElement();
    // The memo's text ends its last line as the platform's memo does.
    EXPECT_EQ(GetXMLAttrStr(root, QStringLiteral("Note")).trimmed(), QStringLiteral("count <1>"));
    const QString desc = GetXMLAttrStr(root, QStringLiteral("Desc"));
    EXPECT_TRUE(desc.startsWith(mexU("فايل صادره از موجودي كالاهاي انبار central (12)"))) << desc.toStdString();
    EXPECT_TRUE(desc.endsWith(QStringLiteral("%1").arg(want.size()))) << desc.toStdString();
    EXPECT_EQ(desc.contains(mexU(" (تا تاريخ")), *c.YearText != 0) << desc.toStdString();
    EXPECT_GT(GetXMLAttrInt(root, QStringLiteral("AppId")), 0);
  }
}

// Without the reading of other departments' vouchers (216) the line on a
// voucher of department 2 stays out; without 575 the command writes
// nothing; a warehouse with nothing in the year gives the message alone.
TEST_P(MatAmntPrcExport, OnlyWhatTheCallerMayReadGoesIn) {
  withoutFacilities({216});
  EXPECT_EQ(runCommand(0), QStringList());
  const QStringList lines = readLines();
  EXPECT_EQ(lines, expected(EncodeDate(2024, 12, 31), false));
  EXPECT_FALSE(lines.join(QLatin1Char(' ')).contains(QStringLiteral("\t06\t")));

  QFile::remove(file());
  withoutFacilities({575});
  {
    ModalSteps refusal;
    refusal.Answer(mrOk);
    EXPECT_THROW((*FindMainCommand(QStringLiteral("mi_ExportMatsAmntPrc")))(), EAbort);
    EXPECT_EQ(refusal.Messages, QStringList{app->GetNoRightText(575)});
  }
  EXPECT_FALSE(QFile::exists(file()));

  withoutFacilities({});
  for (const char* lines : {"itr_DiffRefKey is not null or itr_PriceRefKey is not null", "1 = 1"})
    conn->execute(QStringLiteral("delete from _InvTranses where itr_StockKey = ? and (%1)").arg(QLatin1String(lines)),
                  {DbValue(st12)});
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TMatAmntPrcExpDlg*>(f);
    if (d)
      d->cb_Stocks->SetItemIndex(d->cb_Stocks->Items()->IndexOf(QStringLiteral("(12) central")));
    f->SetModalResult(mrOk);
  });
  steps.Answer(mrOk);
  EXPECT_THROW((*FindMainCommand(QStringLiteral("mi_ExportMatsAmntPrc")))(), EAbort);
  EXPECT_EQ(steps.Messages, QStringList{mexU(SMatAmntPrcExpNothing)});
  EXPECT_FALSE(QFile::exists(file()));
}

// The dialog keeps the user there on a date outside the year; an empty
// date passes as the year's end.
TEST_P(MatAmntPrcExport, TheDialogRefusesADateOutsideTheYear) {
  auto* d = Create<TMatAmntPrcExpDlg>(nullptr);
  Finally free{[d] { d->Free(); }};
  TMatAmntPrcExpMngr m;
  m.StockKey = st15;
  d->LoadParams(m);
  EXPECT_EQ(d->cb_Stocks->GetText(), QStringLiteral("(15) east"));
  EXPECT_EQ(d->lbl_DateRange->GetText(), mexU(SMatAmntPrcExpYearRange).arg(app->SysInf().CurFYText));
  const struct {
    TDateTime Date;
    const char* Refusal;
  } cases[] = {{0, ""},
               {EncodeDate(2024, 1, 1), ""},
               {EncodeDate(2024, 12, 31), ""},
               {EncodeDate(2023, 12, 31), SMatAmntPrcExpDateOutside},
               {EncodeDate(2025, 1, 1), SMatAmntPrcExpDateOutside}};
  for (const auto& c : cases) {
    if (c.Date != 0)
      d->edt_EndDate->SetDate(c.Date);
    else
      d->edt_EndDate->SetText(QString());
    EXPECT_EQ(d->Validate(), mexU(c.Refusal)) << int(c.Date);
  }
  d->edt_EndDate->SetText(QString());
  d->StoreParams(m);
  EXPECT_EQ(m.StockKey, st15);
  EXPECT_EQ(m.EndDate, 0);
  d->cb_Stocks->SetItemIndex(-1);
  EXPECT_EQ(d->Validate(), mexU(SStockNotSet));
}

// The round trip: warehouse 12's file, compared on a count sheet of
// another warehouse that took over code 12 and whose stock differs by a
// few amounts, gives count lines for exactly those differences.
TEST_P(MatAmntPrcExport, TheFileComparedWithAnotherWarehouseGivesTheDifferences) {
  const TDateTime june = EncodeDate(2024, 6, 30);
  EXPECT_EQ(runCommand(june), QStringList());
  ASSERT_TRUE(QFile::exists(file()));
  // Warehouse 15: 01 13 (3 more), 02 none, 03 batch 1 4 and batch 2 none
  // (2 less), 04 A<7 3 (1 more) and no B8 (2 less), 06 7 (the same, a
  // voucher of department 1 this time); its 9 of 03 batch 1 moved away.
  conn->execute(QStringLiteral("delete from _InvTranses where itr_StockKey = ?"), {DbValue(st15)});
  const int in = sheet(EncodeDate(2024, 2, 1), 1, receiptKind, st15);
  line(in, 0, "01", "13", "130", 0, st15);
  line(in, 0, "03", "4", "40", batches[0], st15);
  line(in, 0, "04", "3", "300", 0, st15, QStringLiteral("A<7"));
  line(in, 0, "06", "7", "70", 0, st15);
  conn->execute(QStringLiteral("update _Stocks set st_Code = 99 where st_Key = ?"), {DbValue(st12)});
  conn->execute(QStringLiteral("update _Stocks set st_Code = 12 where st_Key = ?"), {DbValue(st15)});
  const int count = sheet(june, 0, countKind, st15);

  TMatAmntPrcXMLImporter im;
  im.FileName = file();
  im.TransDesc = QStringLiteral("counted");
  im.LoadExportFile();
  ASSERT_TRUE(im.StockMatches(12));
  auto req = app->CreateRequestDoc();
  im.WriteRequest(*req, EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), count, st15);
  app->SendRequest(MatAmntPrcImportReqNo, *req);
  EXPECT_EQ(GetXMLAttrInt(req->documentElement(), QStringLiteral("AddedCnt")), 4);

  QStringList lines;
  auto c = conn->query(
      QStringLiteral("select i.itr_TransKind, m.mat_Code, b.ib_Code, i.itr_Amount, i.itr_Price, i.itr_SerialNum, "
                     "r.itr_SerialNum from _InvTranses i inner join _Mats m on m.mat_Key = i.itr_MatKey left outer "
                     "join _InvBatches b on b.ib_Key = i.itr_InvBatchKey left outer join _InvTranses r on r.itr_Key = "
                     "i.itr_PriceRefKey where i.itr_ArtKey = ?"),
      {DbValue(count)});
  while (c->next()) {
    lines << countLineText(*c);
  }
  lines.sort();
  EXPECT_EQ(lines, (QStringList{QStringLiteral("38 01:3"), QStringLiteral("38 04:1>A<7"),
                                QStringLiteral("39 03/2:2@20"), QStringLiteral("39 04:2@200#B8")}));
}

// Giving up the file asks first (No: the dialog again); a file that cannot
// be written shows the error and the dialog again.
TEST_P(MatAmntPrcExport, SavingAsksAgainUntilAFileOrAGivingUp) {
  const QString bad = dir.filePath(QStringLiteral("no/such/folder/stock.xml"));
  const struct {
    const char* What;
    QStringList Choices, Answers;
    bool Written;
    int Asked;
  } cases[] = {
      {"given up at the second asking", {"", ""}, {"no", "yes"}, false, 2},
      {"a folder that is not there, then the file", {bad, file()}, {"ok"}, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    QFile::remove(file());
    std::deque<QString> choices(c.Choices.begin(), c.Choices.end());
    TBaseXMLExpMngr::SetFileChooser([&choices](QString& name) {
      if (choices.empty())
        return false;
      name = choices.front();
      choices.pop_front();
      return !name.isEmpty();
    });
    const QStringList shown = runCommand(0, c.Answers);
    EXPECT_TRUE(choices.empty());
    EXPECT_EQ(QFile::exists(file()), c.Written);
    ASSERT_EQ(shown.size(), c.Asked) << shown.join(QLatin1Char('|')).toStdString();
    for (const QString& m : shown)
      EXPECT_TRUE(c.Written ? m.startsWith(mexU(SExpSaveError).section(QLatin1Char('%'), 0, 0))
                            : m == mexU(SExpCancelFileQuestion))
          << m.toStdString();
  }
}

// A warehouse holding only specially identified goods gives that list
// alone; a warehouse that is gone when the header is written ends the run.
TEST_P(MatAmntPrcExport, OnlySpecialGoodsGiveTheirListAlone) {
  for (const char* lines : {"itr_DiffRefKey is not null or itr_PriceRefKey is not null", "1 = 1"})
    conn->execute(QStringLiteral("delete from _InvTranses where itr_StockKey = ? and (%1)").arg(QLatin1String(lines)),
                  {DbValue(st15)});
  line(sheet(EncodeDate(2024, 5, 1), 1, receiptKind, st15), 0, "04", "1.5", "15", 0, st15, QStringLiteral("Z1"));
  EXPECT_EQ(runCommand(0, {}, QStringLiteral("(15) east")), QStringList());
  const QStringList read = readBack();
  ASSERT_EQ(read.size(), 2);
  EXPECT_EQ(read[0], QStringLiteral("root _VQXML 15 _SpDetMats"));
  EXPECT_EQ(normal(read[1]), QStringLiteral("_SpDetMats\t04\t-\tZ1\t%1\t1.5\t15").arg(int(EncodeDate(2024, 5, 1))));

  TMatAmntPrcExpMngr gone;
  gone.StockKey = st15 + 1000;
  try {
    gone.WriteStockHeader();
    ADD_FAILURE() << "a warehouse that is not there was written";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, mexU(SMatAmntPrcExpStockGone));
  }
}

VIVUR_ACC_ROADS(MatAmntPrcExport);

}  // namespace
