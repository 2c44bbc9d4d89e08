// What leaves the detailed operations of an account, on both backends, in
// process and over HTTP: the print of a code range with each account on a
// page of its own, read back from the PDF with pdftotext; the export into a
// prepared workbook, read back by openpyxl; and the voucher a line opens
// with Enter.
#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/vouchers/ui/AccUpdateArtFrame.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/SingleArtFrame.h"
#include "client/Settings.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Literal.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "reports/BooksFixture.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/XLExport.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>

namespace {

const char kPrepared[] = R"PY(
import sys
import openpyxl
from openpyxl.worksheet.table import Table
wb = openpyxl.Workbook()
accs = wb.active
accs.title = "Accs"
accs.append(["XKEY", "acc_Code", "acc_Name"])
accs.add_table(Table(displayName="OrvaATRAcc", ref="A1:C2"))
lines = wb.create_sheet("Lines")
lines.append(["XKEY", "XMKEY", "tr_Desc", "tr_RemDebPos"])
lines.add_table(Table(displayName="OrvaATRAccDet", ref="A1:D2"))
wb.save(sys.argv[1])
)PY";

}  // namespace

class AccTransPrintTest : public BooksTest {
 protected:
  static void SetUpTestSuite() {
    RegisterVouchersDDModules();
    RegisterLedgersDDModules();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    BooksTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    host = Create<TParentForm>(nullptr);
    host->SetBounds(0, 0, 900, 560);
    host->Show();
    TReportParams::MainWindow = host;
    // 101: L1 a debit of 12,300, L3 a credit of 4,500, L6 a debit of 700;
    // 1_1: L2 a debit of 900.
    struct Line {
      const char* label;
      qint64 deb, cre;
      const char* desc;
    };
    for (const Line& l : {Line{"L1", 123000000, 0, "شرح يكم"}, Line{"L3", 0, 45000000, "شرح سوم"},
                          Line{"L6", 7000000, 0, "شرح ششم"}, Line{"L2", 9000000, 0, "شرح دوم"}})
      conn->execute(QStringLiteral("update _Transes set tr_Deb = ?, tr_Cre = ?, tr_Desc = ? where tr_Key = ?"),
                    {DbValue(Currency::fromRaw(l.deb)), DbValue(Currency::fromRaw(l.cre)), u(l.desc), key(l.label)});
  }
  void TearDown() override {
    TReportParams::MainWindow = nullptr;
    TArtDispatcher::MainWindow = nullptr;
    if (host) {
      while (!host->Frames.empty())
        host->Frames.back()->Free();
      host->Free();
    }
    BooksTest::TearDown();
  }
  int key(const char* label) const {
    for (const auto& [k, l] : Labels)
      if (l == QLatin1String(label))
        return k;
    return 0;
  }
  // The accounts of the range, each with its lines, in the year.
  void setUpParams(TTransMDRepParams& p) {
    p.ArtParams().SetupForSW(0, true, 15, 15, D1, true, FY1403(), FY1404() - 1, 0, 0);
    auto& m = static_cast<TMstAccParams&>(p.MasterParams());
    m.FromCode = QStringLiteral("101");
    m.ToCode = QStringLiteral("2");
    p.SetEachMasterInNewPage(true);
    p.SetPrintEmptyMasters(false);
    p.SetCreLineIndent(12);
  }
  // A column set of the report's kind: the account's name heading it, each
  // line's description and running remainder under it.
  int columnSet() {
    const QString dfm = MasterDetailColumnSetDfm({90, 40}, AccTransDD_DM->dsd_AccBase, {"acc_Name", "acc_Code"},
                                                 AccTransDD_DM->dsd_Transes, {"tr_Desc", "tr_RemDebPos"});
    const int num = StoreColumnSet(*conn, AccTransKind, "TMDTemplate", dfm);
    app->GetSettings()->SetUserMDDef(AccTransKind, num, false);
    return num;
  }

  // The first page's lines by the amount printed on them (pdftotext -bbox):
  // the rightmost point of the other text on the line.
  static std::map<QString, double> textRightEdges(const QString& pdf) {
    std::vector<std::tuple<double, double, QString>> words;  // yMin, xMax, text
    for (const cupsqueue::TPdfWord& w : cupsqueue::PdfWords(pdf, 1))
      words.emplace_back(w.yMin, w.xMax, w.text);
    std::map<QString, double> out;
    for (const auto& [y, x, text] : words) {
      if (!text.contains(QLatin1Char('/')))
        continue;
      double edge = 0;
      for (const auto& [y2, x2, other] : words)
        if (std::abs(y2 - y) < 2 && !other.contains(QLatin1Char('/')))
          edge = std::max(edge, x2);
      out[text] = edge;
    }
    return out;
  }

  TParentForm* host = nullptr;
};

// Each account with lines on a page of its own, headed by its name, with
// its lines' descriptions and running remainders (123, 78, 85).
TEST_P(AccTransPrintTest, EachAccountPrintsOnItsOwnPageWithItsRunningSums) {
  columnSet();
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  auto* t = Create<TAccTransMDRepPrnTmpl>(nullptr);
  struct Free {
    TPrnTemplate* t;
    ~Free() {
      t->Free();
      SetPrnPageAnalyzer({});
    }
  } guard{t};
  setUpParams(t->AccParams());
  t->PrepareQuery();
  const QString pdf = testkit::tempDir() + QStringLiteral("/acctrans.pdf");
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QStringList pages = cupsqueue::PdfPageTexts(pdf, true);
  ASSERT_GE(pages.size(), 2) << pages.join(QStringLiteral("\n----\n")).toStdString();
  const QString first = cupsqueue::BareText(pages[0]), second = cupsqueue::BareText(pages[1]);
  // Amounts print as the screens show them, as stored.
  EXPECT_TRUE(first.contains(cupsqueue::BareText(u("صندوق")))) << pages[0].toStdString();
  for (const char* text : {"شرح يكم", "شرح سوم", "شرح ششم", "12300", "7800", "8500"})
    EXPECT_TRUE(first.contains(cupsqueue::BareText(u(text)))) << text << "\n" << pages[0].toStdString();
  EXPECT_FALSE(first.contains(cupsqueue::BareText(u("شرح دوم"))));
  EXPECT_FALSE(first.contains(cupsqueue::BareText(u("زير گروه ويژه"))));
  EXPECT_TRUE(second.contains(cupsqueue::BareText(u("زير گروه ويژه")))) << pages[1].toStdString();
  EXPECT_TRUE(second.contains(cupsqueue::BareText(u("شرح دوم"))));
  EXPECT_TRUE(second.contains(QStringLiteral("900")));
  EXPECT_FALSE(second.contains(cupsqueue::BareText(u("شرح يكم"))));
  // The bank account has no line in the range: with empty masters hidden it
  // prints nowhere.
  const qsizetype printed = pages.size() - (pages.last().trimmed().isEmpty() ? 1 : 0);  // text ends with a form feed
  EXPECT_EQ(printed, 2) << pages.join(QStringLiteral("\n----\n")).toStdString();
  for (const QString& page : pages)
    EXPECT_FALSE(cupsqueue::BareText(page).contains(cupsqueue::BareText(u("بانك")))) << page.toStdString();
  // The descriptions the credit lines indent: the right edge of the credit
  // line's description (the remainder 7800) stands 12 mm left of the debit
  // lines' (12300, 8500).
  EXPECT_EQ(t->DescControls.size(), 1u);
  const auto right = textRightEdges(pdf);
  for (const char* amount : {"12300/00", "7800/00", "8500/00"})
    ASSERT_TRUE(right.count(QString::fromLatin1(amount))) << amount;
  const double debit = right.at(QStringLiteral("12300/00")), credit = right.at(QStringLiteral("7800/00"));
  EXPECT_NEAR(right.at(QStringLiteral("8500/00")), debit, 1.0);
  EXPECT_NEAR(debit - credit, 12 * 72 / 25.4, 1.5);
}

// The export fills the tables named after the definition: the accounts,
// and under each its lines with their running remainders.
TEST_P(AccTransPrintTest, TheExportFillsTheNamedTablesWithTheRunningSums) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  const QString path = testkit::tempDir() + QStringLiteral("/acctrans.xlsx");
  ASSERT_EQ(sheettest::RunPython(QString::fromUtf8(kPrepared), {path}), QString());
  {
    TXlsxEditor book;
    book.Open(path);
    auto x =
        CreateForExcel([](IAppServer*, TDataDef*) -> TPrnTemplate* { return Create<TAccTransMDRepPrnTmpl>(nullptr); },
                       AccTransDD_DM->dd_AccBase, book.Tables());
    EXPECT_EQ(x->ListObjectNames, QStringLiteral("OrvaATRAcc;OrvaATRAccDet"));
    auto* t = static_cast<TAccTransMDRepPrnTmpl*>(x->Template);
    setUpParams(t->AccParams());
    t->PrepareQuery();
    x->XL_Export({});
    book.Save();
  }
  const QJsonObject book = sheettest::ReadWorkbook(path);
  ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
  QStringList tables;
  QMap<QString, QJsonObject> cells;
  for (const QJsonValue& s : book[QStringLiteral("sheets")].toArray()) {
    const QJsonObject sheet = s.toObject();
    for (const QJsonValue& tv : sheet[QStringLiteral("tables")].toArray())
      tables << tv.toObject()[QStringLiteral("name")].toString();
    cells[sheet[QStringLiteral("title")].toString()] = sheet[QStringLiteral("cells")].toObject();
  }
  EXPECT_EQ(tables, (QStringList{"OrvaATRAcc", "OrvaATRAccDet"}));
  auto value = [&](const char* sheet, const char* cell) {
    return cells[QString::fromLatin1(sheet)][QString::fromLatin1(cell)].toObject()[QStringLiteral("value")].toVariant();
  };
  // The range's leaf accounts in code order.
  EXPECT_EQ(value("Accs", "B2").toString(), QStringLiteral("101"));
  EXPECT_EQ(value("Accs", "C2").toString(), u("صندوق"));
  EXPECT_EQ(value("Accs", "B3").toString(), QStringLiteral("102"));
  EXPECT_EQ(value("Accs", "C4").toString(), u("زير گروه ويژه"));
  // Lines under masters 1 and 3; amounts as the screens show them.
  struct Row {
    int master;
    const char* desc;
    double rem;
  };
  const Row rows[] = {{1, "شرح يكم", 123}, {1, "شرح سوم", 78}, {1, "شرح ششم", 85}, {3, "شرح دوم", 9}};
  int r = 2;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.desc);
    const QByteArray n = QByteArray::number(r++);
    EXPECT_EQ(value("Lines", QByteArray("B" + n).constData()).toInt(), row.master);
    EXPECT_EQ(value("Lines", QByteArray("C" + n).constData()).toString(), u(row.desc));
    EXPECT_DOUBLE_EQ(value("Lines", QByteArray("D" + n).constData()).toDouble(), row.rem * 100);
  }
}

// Enter on a line opens its voucher standing on that line; the grid's
// button does the same.
TEST_P(AccTransPrintTest, EnterOpensTheVoucherOfTheLine) {
  RegisterAccArtEditor();
  TArtDispatcher::MainWindow = host;
  auto art = std::make_unique<TArtParams>();
  art->SetupForSW(0, true, 15, 15, D1, true, FY1403(), FY1404() - 1, 0, 0);
  auto* f = ShowAccTransMDRep(Accs.at(QStringLiteral("101")), art.get(), nullptr, key("L3"), false);
  ASSERT_EQ(f->LinesCDS()->GetFieldInt(QStringLiteral("tr_Key")), key("L3"));
  const size_t frames = host->Frames.size();
  quint16 enter = 13;
  f->FrameKeyDown(enter, 0);
  EXPECT_EQ(enter, 0);
  ASSERT_EQ(host->Frames.size(), frames + 1);
  auto* voucher = dynamic_cast<TSingleArtFrame*>(host->Frames.back());
  ASSERT_TRUE(voucher);
  EXPECT_EQ(voucher->ArtKey, f->LinesCDS()->GetFieldInt(QStringLiteral("tr_EffArtKey")));
  voucher->Free();
  f->btn_DetView->Click();
  ASSERT_EQ(host->Frames.size(), frames + 1);
  EXPECT_TRUE(dynamic_cast<TSingleArtFrame*>(host->Frames.back()));
}

VIVUR_CDSFRAME_ROADS(AccTransPrintTest);
