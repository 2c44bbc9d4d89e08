// One voucher of known amounts (12,345 rials and half a rial on account
// 101 and detail 1001) read as the user sees it, on both backends: the
// cells of the journals (by line, voucher and day), the account and detail
// ledgers and their monthly summaries show the amounts as they are stored,
// never a hundred or ten thousand times them, and the ledger's workbook
// holds them as numbers of the same scale.
#include "../JrnlFixture.h"
#include "../ShippedFormsKit.h"
#include "accounting/ledgers/LedgerShippedForms.h"
#include "accounting/ledgers/LedgersServer.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "accounting/ledgers/ui/JrnlPrn.h"
#include "accounting/ledgers/ui/LedgerMDRep.h"
#include "admin/ShippedDefinitions.h"
#include "client/Settings.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "designer/print/PrnDefServer.h"
#include "platform/sheet/SheetCellRef.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/testkit/ShownText.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DesktopServices.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdHTMLExporter.h"
#include "report/ui/tests/ExportRig.h"
#include "ui/framework/GridToExcel.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdPrintDlg.h"
#include "ui/framework/tests/ExportedWorkbook.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <initializer_list>

namespace {

using testkit::ShownAmounts;
using testkit::ShownNumberText;
using testkit::ShownPlainText;

// The grids of a screen (a grid alone is its own).
std::vector<TZfdDBGrid*> gridsOf(QWidget* screen) {
  std::vector<TZfdDBGrid*> grids;
  if (auto* g = dynamic_cast<TZfdDBGrid*>(screen))
    grids.push_back(g);
  else if (screen)
    for (QWidget* w : screen->findChildren<QWidget*>())
      if (auto* g = dynamic_cast<TZfdDBGrid*>(w))
        grids.push_back(g);
  return grids;
}

// The texts of the cells of every column of one of the types over the
// rows of the screen's grids.
QStringList cellTexts(QWidget* screen, std::initializer_list<TDDFieldDataType> types) {
  QStringList out;
  for (TZfdDBGrid* grid : gridsOf(screen)) {
    TDataSet* ds = grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
    if (!ds || !ds->Active())
      continue;
    for (ds->First(); !ds->Eof(); ds->Next())
      for (int i = 0; i < grid->Columns()->Count(); ++i) {
        TZfdColumn* c = grid->ZfdColumns(i);
        const TDDField* fd = c->FieldDef();
        if (c->Visible() && fd && std::find(types.begin(), types.end(), fd->DataType()) != types.end())
          out << ShownPlainText(c->DisplayText());
      }
  }
  return out;
}
QStringList amountTexts(QWidget* screen) {
  QStringList out;
  for (const QString& t : cellTexts(screen, {dftCurrency}))
    out << ShownNumberText(t);
  return out;
}

// The HTML export as the preview's save offers it, its settings taken as
// they stand and the file not opened.
class TAmountsHTMLExporter : public TZpdHTMLExporter {
 public:
  using TZpdHTMLExporter::TZpdHTMLExporter;
  bool ShowSettings() override {
    ShowFile = false;
    return true;
  }
};

}  // namespace

class AmountsAsShownTest : public JrnlReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterDateLedgerDDModules();
    JrnlReportTest::SetUpTestSuite();
    RegisterShippedDefinitions(QStringLiteral("ledgers"), LedgerShippedForms);
  }
  void SetUp() override {
    JrnlReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    // The screens open on the forms the program ships.
    shippedforms::Upgrade(*conn);
    app->GetSettings()->LedgerKind = 0;
    app->GetSettings()->LedgerTillSumState = 2;
    // In the range, in A3 of 2024-05-10: 12,345 and half a rial on 101,
    // their sum on 2.
    line("A3", "101", Currency::fromString(QStringLiteral("12345")).raw(), 0);
    line("A3", "101", Currency::fromString(QStringLiteral("0.5")).raw(), 0);
    line("A3", "2", 0, Currency::fromString(QStringLiteral("12345.5")).raw());
    // 101's two new lines carry detail 1001.
    conn->execute(QStringLiteral("update _Transes set tr_Det1Key = ? where tr_ArtKey = ? and tr_AccKey = ? and "
                                 "tr_Deb > 0"),
                  {Dets.at(QStringLiteral("1001")), Arts.at("A3"), Accs.at(QStringLiteral("101"))});
  }
  void TearDown() override {
    if (host)
      while (!host->Frames.empty()) {
        auto* f = host->Frames.back();
        if (static_cast<void*>(f) == static_cast<void*>(frame))
          frame = nullptr;
        f->Free();
      }
    JrnlReportTest::TearDown();
  }
  // The amounts shown must hold each expected amount and none at a hundred
  // or ten thousand times one of them.
  static void expectShown(const QStringList& texts, const QStringList& expected, const char* screen) {
    const std::vector<Currency> shown = ShownAmounts(texts);
    const auto has = [&shown](Currency c) { return std::find(shown.begin(), shown.end(), c) != shown.end(); };
    for (const QString& e : expected) {
      const Currency amount = Currency::fromString(e);
      EXPECT_TRUE(has(amount)) << screen << ": no " << e.toStdString() << " in "
                               << texts.join(QLatin1Char(' ')).toStdString();
      EXPECT_FALSE(has(amount * int64_t(100))) << screen << ": " << e.toStdString() << " a hundred times";
      EXPECT_FALSE(has(amount * int64_t(10000))) << screen << ": " << e.toStdString() << " ten thousand times";
    }
  }
};

TEST_P(AmountsAsShownTest, EveryLedgerScreenShowsTheAmountsAsStored) {
  TArtParams art;
  rangeParams(art);
  struct Case {
    const char* screen;
    std::function<QWidget*()> open;
    QStringList expected;
  } cases[] = {
      {"journal",
       [&] { return open(jkLines, 0, 2); },
       {QStringLiteral("12345"), QStringLiteral("0.5"), QStringLiteral("12345.5")}},
      {"account ledger",
       [&] { return ShowAccLedger(Accs.at(QStringLiteral("101")), &art, false, 0); },
       {QStringLiteral("12345"), QStringLiteral("0.5")}},
      {"journal by voucher", [&] { return open(jkAggArt, 0, 2); }, {QStringLiteral("12345.5")}},
      {"journal by day", [&] { return open(jkAggDay, 0, 2); }, {QStringLiteral("12345.5")}},
      {"monthly summary",
       [&] { return ShowAccDateLedger(Accs.at(QStringLiteral("101")), &art, nullptr, false); },
       {QStringLiteral("12345.5")}},
      {"detail ledger",
       [&] { return ShowDetLedger(Dets.at(QStringLiteral("1001")), &art, false, 0); },
       {QStringLiteral("12345"), QStringLiteral("0.5")}},
      {"detail monthly summary",
       [&] { return ShowDetDateLedger(Dets.at(QStringLiteral("1001")), &art, nullptr, false); },
       {QStringLiteral("12345.5")}},
  };
  // The books keep a solar calendar: every date shown is a solar date of
  // 1402 to 1404, with no time after a date that has none.
  static const QRegularExpression solarDate(QStringLiteral("^140[234]/\\d\\d/\\d\\d$"));
  for (const Case& c : cases) {
    QWidget* screen = c.open();
    ASSERT_NE(screen, nullptr) << c.screen;
    ASSERT_FALSE(gridsOf(screen).empty()) << c.screen;
    expectShown(amountTexts(screen), c.expected, c.screen);
    for (const QString& d : cellTexts(screen, {dftDate, dftDateTime}))
      if (!d.isEmpty()) {
        EXPECT_TRUE(solarDate.match(d).hasMatch()) << c.screen << ": " << d.toStdString();
      }
  }
}

TEST_P(AmountsAsShownTest, TheLedgersWorkbookHoldsTheAmountsAsNumbersOfTheirScale) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  TArtParams art;
  rangeParams(art);
  TLedgerMDRepCDSFrame* f = ShowAccLedger(Accs.at(QStringLiteral("101")), &art, false, 0);
  ASSERT_NE(f, nullptr);
  // The grid of the ledger's lines: the one whose amounts hold 12,345.
  TZfdDBGrid* grid = nullptr;
  for (TZfdDBGrid* g : gridsOf(f))
    for (Currency c : ShownAmounts(amountTexts(g)))
      if (c == Currency::fromInt64(12345))
        grid = g;
  ASSERT_NE(grid, nullptr);
  const QJsonObject cells = ExportedSheetCells([grid] {
    TGridToExcel x(nullptr, grid);
    x.Export();
  });
  ASSERT_FALSE(cells.isEmpty());
  QList<double> numbers;
  bool solarDate = false;
  QStringList marked;
  for (auto it = cells.begin(); it != cells.end(); ++it) {
    const QJsonObject cell = it.value().toObject();
    const QJsonValue v = cell[QStringLiteral("value")];
    if (v.isDouble())
      numbers << v.toDouble();
    // A voucher's date is a date cell shown in the solar calendar.
    if (cell[QStringLiteral("format")].toString().startsWith(QLatin1String("[$-fa-IR,16]")) &&
        v.toString().startsWith(QLatin1String("2024-05-10")))
      solarDate = true;
    // Texts and codes carry no hidden direction mark.
    if (v.isString() && (v.toString().contains(QChar(0x200F)) || v.toString().contains(QChar(0x200E)) ||
                         v.toString().contains(QChar(31))))
      marked << it.key();
  }
  EXPECT_TRUE(numbers.contains(12345.0)) << "cells: " << numbers.size();
  EXPECT_TRUE(numbers.contains(0.5));
  EXPECT_FALSE(numbers.contains(1234500.0));
  EXPECT_TRUE(solarDate);
  EXPECT_TRUE(marked.isEmpty()) << marked.join(QLatin1Char(' ')).toStdString();
}

// The journal's shipped print, confirmed in its dialog and exported to
// HTML: the cells a browser reads hold the amounts at their scale.
TEST_P(AmountsAsShownTest, TheJournalsHtmlExportShowsTheAmountsAsStored) {
  VIVUR_REQUIRE(exporttest::html5libReady(), "python3-html5lib");
  // The print the program ships for the journal's lines, chosen as in the
  // print dialog.
  {
    TShippedDefinitions prints = PrnDefShippedPrints();
    AppendShippedDefinitions(prints, LedgerShippedPrints());
    DbTransaction tr(*conn);
    ASSERT_FALSE(UpdateShippedPrints(*conn, prints).isEmpty());
    tr.commit();
  }
  const int printKind = JrnlFormKind(jkLines);
  const int shipped =
      conn->scalar(QStringLiteral("select min(pmd_Num) from _PrnMetaData where pmd_Kind = ?"), {DbValue(printKind)})
          .toInt();
  ASSERT_GT(shipped, 0);
  app->GetSettings()->SetUserMDDef(printKind, shipped, false);
  TJrnlCDSFrame* f = open(jkLines, 0, 2);
  TPrnTemplate* t = f->CreatePrnTemplate();
  ASSERT_NE(t, nullptr);
  struct Free {
    TPrnTemplate* t;
    ~Free() { t->Free(); }
  } free{t};
  f->PreparePrnTemplate(t);
  // The print dialog confirmed as it opens: the journal's content and range.
  {
    TZpdPrintDlg* dlg = f->CreatePrnDlg();
    ASSERT_NE(dlg, nullptr);
    dlg->LoadSetup(f, t);
    dlg->ApplySetup(t);
    dlg->Free();
  }
  t->PrepareTheReport(false);
  ASSERT_GT(t->DynCDS->RecordCount(), 0);
  const QString file = testkit::tempDir() + QStringLiteral("/journal-amounts.html");
  QFile::remove(file);
  TAmountsHTMLExporter html(file);
  {
    exporttest::FeedbackCapture feedback;
    t->Report->ExportToFilter(&html);
  }
  ASSERT_TRUE(QFile::exists(file));
  const QJsonObject read = exporttest::readHtml(file);
  // Each cell of the page's tables as a browser reads it.
  QStringList cells;
  for (const QJsonObject& td : exporttest::elementsNamed(read[QStringLiteral("root")].toObject(), QStringLiteral("td")))
    cells << ShownNumberText(exporttest::textOf(td));
  expectShown(cells, {QStringLiteral("12345"), QStringLiteral("0.5"), QStringLiteral("12345.5")}, "journal html");
}

VIVUR_BOOKS_BACKENDS(AmountsAsShownTest);
