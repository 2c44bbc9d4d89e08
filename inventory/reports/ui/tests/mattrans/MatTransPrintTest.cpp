// The goods card's print on both backends, in process and over
// vivur-server: every goods item of a code range with its lines and
// running remainders, read back from the PDF with pdftotext; empty items
// left out; the issues' descriptions indented; a quantity-only user's
// print without values; the export into a prepared workbook read back by
// openpyxl; the facilities the template needs.
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/MatListPrnTmpls.h"
#include "inventory/reports/ui/InvTransMDRepPrnDlg.h"
#include "inventory/reports/ui/InvTransMDRepPrnTmpl.h"
#include "inventory/reports/ui/tests/mattrans/MatTransFixture.h"
#include "platform/db/DbStatementWatch.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/testkit/SheetCheck.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/XLExport.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <algorithm>
#include <atomic>
#include <map>

namespace {

QString mpBare(const QString& s) { return cupsqueue::BareText(s); }

const char kMatTransBook[] = R"PY(
import sys
import openpyxl
from openpyxl.worksheet.table import Table
wb = openpyxl.Workbook()
mats = wb.active
mats.title = "Mats"
mats.append(["XKEY", "mat_Code", "mat_Name"])
mats.add_table(Table(displayName="OrvaITRMatList", ref="A1:C2"))
lines = wb.create_sheet("Lines")
lines.append(["XKEY", "XMKEY", "itr_Key", "itr_DebRemAmount", "itr_DebRemPrice"])
lines.add_table(Table(displayName="OrvaITRMatListDet", ref="A1:E2"))
params = wb.create_sheet("Params")
params.append(["XKEY"])
params.add_table(Table(displayName="OrvaITRMatListP", ref="A1:A2"))
wb.save(sys.argv[1])
)PY";

class MatTransPrint : public MatTransScreen {
 protected:
  void SetUp() override {
    MatTransScreen::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // Each line's description names its day; a goods item without lines.
    auto q = conn->query(QStringLiteral("select itr_TransKey, itr_Date from _InvTranses"));
    std::vector<std::pair<int, int>> days;
    while (q->next())
      days.emplace_back(q->value(0).toInt(), int(q->value(1).toDateTime() - F));
    for (const auto& [trans, day] : days)
      conn->execute(QStringLiteral("update _Transes set tr_Desc = ? where tr_Key = ?"),
                    {DbValue(QStringLiteral("day%1").arg(day)), DbValue(trans)});
    insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) select '73', 'gamma', mat_Unit, "
        "mat_FinPatKey from _Mats where mat_Key = ? returning mat_Key",
        {DbValue(gA)});
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    MatTransScreen::TearDown();
  }
  // The goods' name and code heading each item, its lines' description,
  // running quantity and running value under it.
  void storeColumnSet() {
    TInvTransRepDD_DM& dm = RequireInvTransRepDD();
    const QString dfm = MasterDetailColumnSetDfm({80, 30, 30}, dm.dsd_MTMats, {"mat_Name", "mat_Code"},
                                                 dm.dsd_MTTranses, {"tr_Desc", "itr_DebRemAmount", "itr_DebRemPrice"});
    const int num = StoreColumnSet(*conn, InvTransPrnFormIndex, "TMatTransPrnTmpl", dfm);
    app->GetSettings()->SetUserMDDef(InvTransPrnFormIndex, num, false);
  }
  // Goods 71 to 73 from day 3 with the row before it, a page each.
  void setUp(TMatTransPrnTmpl* t, bool printEmpty) {
    TMatTransParams& p = t->MatParams();
    range(p.TransParams, 3, true);
    p.MatMaster().StCode = QStringLiteral("71");
    p.MatMaster().EndCode = QStringLiteral("73");
    p.SetEachMasterInNewPage(true);
    p.SetResetPageNum(true);
    p.SetPrintEmptyMasters(printEmpty);
    p.SetCreLineIndent(12);
  }
  // A template on the stored column set over goods 71 to 73, freed with
  // the guard.
  struct TFreed {
    explicit TFreed(TMatTransPrnTmpl* tmpl) : t(tmpl) {}
    TFreed(const TFreed&) = delete;
    TFreed& operator=(const TFreed&) = delete;
    ~TFreed() { t->Free(); }
    TMatTransPrnTmpl* t;
  };
  TFreed newTemplate(bool printEmpty) {
    storeColumnSet();
    auto* t = Create<TMatTransPrnTmpl>(nullptr);
    setUp(t, printEmpty);
    return TFreed(t);
  }
  // Prints to a PDF and answers its pages' texts.
  QStringList print(bool printEmpty) {
    const TFreed guard = newTemplate(printEmpty);
    TMatTransPrnTmpl* t = guard.t;
    const QString pdf = testkit::tempDir() + QStringLiteral("/mattrans.pdf");
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    lastPdf = pdf;
    indentControls = t->IndentControls.size();
    if (!QFileInfo::exists(pdf))
      return {};
    QStringList pages = cupsqueue::PdfPageTexts(pdf, true);
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
      pages.removeLast();  // the text ends with a form feed
    return pages;
  }
  // An item's rows from day 3 by an independent sum: the row before the
  // range when there were operations before it, then each line with its
  // description and the running quantity and value.
  struct TRow {
    QString desc;
    Currency qty, value;
  };
  std::vector<TRow> runningOf(int mat) {
    std::vector<TRow> out;
    Currency qty, value;
    const std::vector<TLine> before = linesOf(mat, "art_Date < ?");
    for (const TLine& l : before) {
      qty += l.qty;
      value += l.value;
    }
    if (!before.empty())
      out.push_back({mtFa(SInvHistoryRowDesc), qty, value});
    for (const TLine& l : linesOf(mat, "art_Date >= ?")) {
      qty += l.qty;
      value += l.value;
      const QString desc = conn->scalar(QStringLiteral("select tr_Desc from _Transes inner join _InvTranses on "
                                                       "itr_TransKey = tr_Key where itr_Key = ?"),
                                        {DbValue(l.key)})
                               .toString();
      out.push_back({desc, qty, value});
    }
    return out;
  }
  // The printed line that shows a description.
  static QString lineOf(const QString& page, const QString& desc) {
    for (const QString& line : page.split(QLatin1Char('\n')))
      if (mpBare(line).contains(mpBare(desc)))
        return line;
    return QString();
  }
  // Goods 74 to 84 of the print's packets test after alpha and beta, with
  // lines before the range and in it out of date order, their keys in the
  // opposite order of their codes (the masters' order); the goods' keys,
  // sorted, and that of 84.
  std::vector<int> seedPacketGoods(int& code84) {
    std::vector<int> mats{gA, gB};
    for (int i = 0; i < 11; ++i) {
      const int mat = insertKey(
          "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) select ?, 'm', mat_Unit, mat_FinPatKey "
          "from _Mats where mat_Key = ? returning mat_Key",
          {DbValue(QString::number(84 - i)), DbValue(gA)});
      mats.push_back(mat);
      if (i == 0)
        code84 = mat;
      // Items 3, 6 and 9 have nothing before the range.
      if (i % 3 != 2)
        line(1 + i % 2, mat, 0, i + 1, 10 * (i + 1), c3);
      line(9 - i % 3, mat, 0, 2, 5, c9);
      line(4 + i % 3, mat, 6, 1, 3, c3);
    }
    std::sort(mats.begin(), mats.end());
    return mats;
  }
  // Opens the print's data and steps through its goods: every item's rows
  // are the row before the range and its lines in the card's order with
  // their running sums, as an independent statement per item gives them;
  // each goods item of the range (those of seedPacketGoods and gamma)
  // comes once, in the order of their codes.
  void expectEveryItemsOwnRows(TMatTransPrnTmpl* t, const std::vector<int>& mats, int code84) {
    t->OpenData(false);
    TDataSet* masters = t->DynCDS.get();
    std::vector<int> seen;
    for (; !t->DSEof(masters); t->DSNext(masters)) {
      const int mat = masters->FieldByName(QStringLiteral("mat_Key"))->AsInteger();
      SCOPED_TRACE(mat);
      seen.push_back(mat);
      TDataSet* rows = t->LinesDataSet();
      ASSERT_TRUE(rows);
      // The independent rows: the sum before the range, then the lines.
      struct TWant {
        int key;  // 0: the row before the range
        Currency qty, value;
      };
      std::vector<TWant> want;
      Currency qty, value;
      const std::vector<TLine> before = linesOf(mat, "art_Date < ?");
      for (const TLine& l : before)
        qty += l.qty, value += l.value;
      if (!before.empty())
        want.push_back({0, qty, value});
      for (const TLine& l : linesOf(mat, "art_Date >= ?")) {
        qty += l.qty, value += l.value;
        want.push_back({l.key, qty, value});
      }
      std::vector<TWant> got;
      for (rows->First(); !rows->Eof(); rows->Next())
        got.push_back({rows->FieldByName(QStringLiteral("itr_Key"))->AsInteger(),
                       rows->FieldByName(QStringLiteral("itr_DebRemAmount"))->AsCurrency(),
                       rows->FieldByName(QStringLiteral("itr_DebRemPrice"))->AsCurrency()});
      ASSERT_EQ(got.size(), want.size());
      for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].key, want[i].key) << i;
        EXPECT_EQ(got[i].qty, want[i].qty) << i;
        EXPECT_EQ(got[i].value, want[i].value) << i;
      }
    }
    // Every goods item of the range, gamma (73) without lines among them,
    // once each, in the order of their codes.
    std::vector<int> sorted = seen;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted.size(), mats.size() + 1);
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), gA);
    EXPECT_EQ(seen.back(), code84);
  }
  QString lastPdf;
  size_t indentControls = 0;
};

// Each goods item with lines on a page of its own under its name, every
// line with the running quantity and value an independent sum gives; the
// item without lines is left out unless empty items print.
TEST_P(MatTransPrint, EachGoodsPrintsOnItsOwnPageWithItsRunningRemainders) {
  const QStringList pages = print(false);
  ASSERT_EQ(pages.size(), 2) << pages.join(QStringLiteral("\n----\n")).toStdString();
  struct Item {
    int mat;
    const char* name;
    size_t rows;
  };
  // Alpha: the row before the range and four lines; beta: one line.
  const Item items[] = {{gA, "alpha", 5}, {gB, "beta", 1}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(items[i].name);
    const QString page = pages[i];
    EXPECT_TRUE(page.contains(QLatin1String(items[i].name))) << page.toStdString();
    EXPECT_FALSE(page.contains(QLatin1String(items[1 - i].name)));
    const std::vector<TRow> rows = runningOf(items[i].mat);
    ASSERT_EQ(rows.size(), items[i].rows);
    for (const TRow& r : rows) {
      const QString line = lineOf(page, r.desc);
      ASSERT_FALSE(line.isEmpty()) << r.desc.toStdString() << "\n" << page.toStdString();
      const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      EXPECT_TRUE(words.contains(r.qty.toString())) << line.toStdString();
      EXPECT_TRUE(words.contains(r.value.toString() + QStringLiteral("/00"))) << line.toStdString();
    }
  }
  EXPECT_EQ(cupsqueue::PdfPages(lastPdf), 2);
  for (const QString& page : pages)
    EXPECT_FALSE(page.contains(QLatin1String("gamma")));
  const QStringList all = print(true);
  ASSERT_EQ(all.size(), 3);
  EXPECT_TRUE(all[2].contains(QLatin1String("gamma"))) << all[2].toStdString();
}

// Goods of one or more packets of the print, each with lines before the
// range and in it out of date order, their keys in the opposite order of
// their codes (the masters' order): every item's rows are the row before
// the range and its lines in the card's order with their running sums, as
// an independent statement per item gives them; the server reads each
// packet's lines in one statement, and the rows before the range of every
// item in one with the first packet. A print's own packet takes all
// fourteen goods at once; smaller ones split them, the last packet short.
TEST_P(MatTransPrint, EachPacketOfGoodsIsReadInOneStatementWithEveryItemsOwnRows) {
  int code84 = 0;
  const std::vector<int> mats = seedPacketGoods(code84);
  const struct {
    int packet;  // 0: the print's own
    int packets;
  } cases[] = {{0, 1}, {10, 2}, {4, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.packet);
    const TFreed guard = newTemplate(true);
    TMatTransPrnTmpl* t = guard.t;
    t->MatParams().MatMaster().EndCode = QStringLiteral("84");
    if (c.packet > 0)
      t->DynCDS->PacketRecords = c.packet;
    std::atomic<int> linesRead{0}, beforeRead{0};
    SetDbStatementWatch([&](const QString& sql, const QVector<DbValue>&) {
      if (sql.startsWith(QLatin1String("select iart_Key")))
        ++linesRead;
      else if (sql.startsWith(QLatin1String("select Sum(DebAmount)")))
        ++beforeRead;
    });
    struct Unwatch {
      ~Unwatch() { SetDbStatementWatch({}); }
    } unwatch;
    expectEveryItemsOwnRows(t, mats, code84);
    EXPECT_EQ(linesRead.load(), c.packets);
    EXPECT_EQ(beforeRead.load(), 1);
  }
}

// Over the server, calls whose budget holds a few goods with their lines
// and not the print's packet: the server ends each packet of the print
// where its lines near the budget, and the print reads on from the goods
// left out, with every item's rows as they are in one packet (in process
// no budget is set: the packet is whole).
class MatTransPrintInABudget : public MatTransPrint {
 protected:
  // The print's packet is charged some 30 KB (a line about 1 KB); the
  // other calls of a print far less.
  MatTransPrintInABudget() { callLimits.MaxAnswerBytes = 16 * 1024; }
};

TEST_P(MatTransPrintInABudget, APacketTheServerEndsEarlyPrintsTheSameRows) {
  int code84 = 0;
  const std::vector<int> mats = seedPacketGoods(code84);
  const TFreed guard = newTemplate(true);
  TMatTransPrnTmpl* t = guard.t;
  t->MatParams().MatMaster().EndCode = QStringLiteral("84");
  std::atomic<int> linesRead{0};
  SetDbStatementWatch([&](const QString& sql, const QVector<DbValue>&) {
    if (sql.startsWith(QLatin1String("select iart_Key")))
      ++linesRead;
  });
  struct Unwatch {
    ~Unwatch() { SetDbStatementWatch({}); }
  } unwatch;
  expectEveryItemsOwnRows(t, mats, code84);
  if (isHttp())
    EXPECT_GT(linesRead.load(), 1);
  else
    EXPECT_EQ(linesRead.load(), 1);
}

VIVUR_ACC_ROADS(MatTransPrintInABudget);

// The issues lower the stock's value: their descriptions stand the chosen
// 12 mm plus the one every row has from the cell's edge, the receipts' 1 mm.
TEST_P(MatTransPrint, TheIssuesDescriptionsAreIndented) {
  ASSERT_EQ(print(false).size(), 2);
  EXPECT_EQ(indentControls, 1u);
  std::map<QString, double> right;
  for (const cupsqueue::TPdfWord& w : cupsqueue::PdfWords(lastPdf, 1))
    right[w.text] = w.xMax;
  for (const char* d : {"day3", "day4", "day5", "day6"})
    ASSERT_TRUE(right.count(QLatin1String(d))) << d;
  const double receipt = right.at(QStringLiteral("day3"));
  EXPECT_NEAR(right.at(QStringLiteral("day4")), receipt, 1.0);
  EXPECT_NEAR(right.at(QStringLiteral("day6")), right.at(QStringLiteral("day5")), 1.0);
  EXPECT_NEAR(receipt - right.at(QStringLiteral("day5")), 12 * cupsqueue::PointsPerMm, 1.5);
}

// A user without the monetary inventory reports prints the quantities
// and no value; without the print facility or the goods report's nothing
// is made.
TEST_P(MatTransPrint, MoneyAndTheTemplateFollowTheFacilities) {
  withoutFacilities({FacInvMonetaryReps});
  const QStringList pages = print(false);
  ASSERT_EQ(pages.size(), 2);
  for (const TRow& r : runningOf(gA)) {
    const QString line = lineOf(pages[0], r.desc);
    ASSERT_FALSE(line.isEmpty()) << r.desc.toStdString();
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_TRUE(words.contains(r.qty.toString())) << line.toStdString();
    EXPECT_FALSE(line.contains(QLatin1Char('/'))) << line.toStdString();
  }
  for (int facility : {FacPrintInvBooks, FacMatTrans}) {
    SCOPED_TRACE(facility);
    withoutFacilities({facility});
    ModalSteps refused;
    refused.Answer(mrOk);
    EXPECT_EQ(mtRaised([] { Create<TMatTransPrnTmpl>(nullptr)->Free(); }), QStringLiteral("<silent>"));
  }
}

// The export fills the tables named after the goods card's definition:
// the goods of the range, under each its rows with the running sums an
// independent sum gives, and the parameters' table; the values only for a
// user who may see them.
TEST_P(MatTransPrint, TheExportFillsTheCardsTablesWithTheRunningSums) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  // A user without the monetary inventory reports gets the quantities and
  // empty value cells.
  for (const bool money : {true, false}) {
    SCOPED_TRACE(money ? "with values" : "quantity-only");
    if (!money)
      withoutFacilities({FacInvMonetaryReps});
    const QString path = testkit::tempDir() + QStringLiteral("/mattrans.xlsx");
    ASSERT_EQ(sheettest::RunPython(QString::fromUtf8(kMatTransBook), {path}), QString());
    {
      TXlsxEditor book;
      book.Open(path);
      auto x = TMatTransPrnTmpl::CreateForExcel(RequireInvTransRepDD().dd_MatTranses, book.Tables());
      auto* t = static_cast<TMatTransPrnTmpl*>(x->Template);
      setUp(t, false);
      t->PrepareQuery();
      x->XL_Export({});
      book.Save();
      // The rows the workbook was written from: without 378 the server
      // gave the lines no value, whichever columns the template writes.
      TDynamicCDS* data = t->DynCDS.get();
      ASSERT_TRUE(data && data->Active());
      int valued = 0, lines = 0;
      for (data->First(); !data->Eof(); data->Next()) {
        auto* nestedField = dynamic_cast<TDataSetField*>(data->FindField(RequireInvTransRepDD().dsd_MTTranses->DSName));
        ASSERT_NE(nestedField, nullptr);
        TDataSet* rows = nestedField->NestedDataSet();
        for (rows->First(); !rows->Eof(); rows->Next(), ++lines)
          for (const char* name : {"itr_DebPrice", "itr_CrePrice", "itr_Price"})
            if (TField* v = rows->FindField(QString::fromLatin1(name)); v && v->AsCurrency() != Currency())
              ++valued;
      }
      EXPECT_GT(lines, 0);
      EXPECT_EQ(valued > 0, money) << valued << " values in " << lines << " lines";
    }
    const QJsonObject book = sheettest::ReadWorkbook(path);
    ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
    QStringList tables;
    QMap<QString, QJsonObject> cells;
    for (const QJsonValue& sv : book[QStringLiteral("sheets")].toArray()) {
      const QJsonObject sheet = sv.toObject();
      for (const QJsonValue& tv : sheet[QStringLiteral("tables")].toArray())
        tables << tv.toObject()[QStringLiteral("name")].toString();
      cells[sheet[QStringLiteral("title")].toString()] = sheet[QStringLiteral("cells")].toObject();
    }
    EXPECT_EQ(tables, (QStringList{"OrvaITRMatList", "OrvaITRMatListDet", "OrvaITRMatListP"}));
    auto value = [&](const char* sheet, const QString& cell) {
      return cells[QString::fromLatin1(sheet)][cell].toObject()[QStringLiteral("value")].toVariant();
    };
    // The goods of the range in code order, the item without lines too.
    const char* codes[] = {"71", "72", "73"};
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(value("Mats", QStringLiteral("B%1").arg(i + 2)).toString(), QLatin1String(codes[i]));
    // Rows under their goods (1 and 2) in order, amounts as the print shows them.
    int r = 2;
    for (const auto& [master, mat] : {std::pair{1, gA}, std::pair{2, gB}})
      for (const TRow& row : runningOf(mat)) {
        SCOPED_TRACE(row.desc.toStdString());
        EXPECT_EQ(value("Lines", QStringLiteral("B%1").arg(r)).toInt(), master);
        EXPECT_EQ(Currency(value("Lines", QStringLiteral("D%1").arg(r)).toDouble()), row.qty);
        const QVariant cell = value("Lines", QStringLiteral("E%1").arg(r));
        if (money)
          EXPECT_EQ(Currency(cell.toDouble()), row.value);
        else
          EXPECT_TRUE(cell.toString().isEmpty()) << cell.toString().toStdString();
        ++r;
      }
    EXPECT_TRUE(value("Lines", QStringLiteral("B%1").arg(r)).isNull()) << "no rows of the item without lines";
  }
}

// The card's print button: the dialog offers the card's goods, the user
// widens the range to 71-73 with empty items hidden and a page for each,
// and the file printed holds alpha's and beta's pages.
TEST_P(MatTransPrint, TheCardsPrintButtonPrintsTheChosenRange) {
  storeColumnSet();
  TMatTransCDSFrame* f = open(gA, 0, 3, true);
  const QString pdf = testkit::tempDir() + QStringLiteral("/mattrans-dlg.pdf");
  QFile::remove(pdf);
  SetPrintFileChooser([&](const QString&, const QString&, const QString&, const QString&) { return pdf; });
  bool seen = false;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TMatTransPrnDlg*>(form);
      ASSERT_NE(d, nullptr);
      seen = true;
      TMatMDRepPrnContentFrame* c = d->ContentFrame;
      EXPECT_EQ(c->edt_StCode->GetCode(), QStringLiteral("71"));
      EXPECT_EQ(c->edt_EndCode->GetCode(), QStringLiteral("71"));
      c->edt_EndCode->SetCode(QStringLiteral("73"));
      c->cb_HideEmptyMats->SetChecked(true);
      c->cb_EachMatInNewPage->SetChecked(true);
      c->UpdateControls();
      TPrinterSetupFrame* p = d->PrnSetupFrame;
      p->cb_Printers->SetItemIndex(int(p->cb_Printers->Items()->IndexOf(qEnvironmentVariable("VIVUR_CUPS_PRINTER"))));
      p->cb_PrintersChange(p->cb_Printers);
      p->cb_PrintToFile->SetChecked(true);
      p->cb_PrintToFileClick(p->cb_PrintToFile);
      p->btn_BrowseClick(nullptr);
      d->btn_Print->Click();
    });
    f->btn_PrintClick(nullptr);
  }
  SetPrintFileChooser({});
  ASSERT_TRUE(seen);
  ASSERT_TRUE(QFileInfo::exists(pdf));
  QStringList pages = cupsqueue::PdfPageTexts(pdf, true);
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
    pages.removeLast();
  ASSERT_EQ(pages.size(), 2) << pages.join(QStringLiteral("\n----\n")).toStdString();
  EXPECT_TRUE(pages[0].contains(QLatin1String("alpha")));
  EXPECT_TRUE(pages[1].contains(QLatin1String("beta")));
  EXPECT_FALSE(pages.join(QString()).contains(QLatin1String("gamma")));
  // The card itself still shows its one item.
  EXPECT_EQ(f->MatParams().MatMaster().MstKey, gA);
}

// The content page refuses a level outside 1-20, a start code after the
// end code and an indent outside 0-50 mm, each with its message; the
// limits themselves pass.
TEST_P(MatTransPrint, TheContentPageRefusesBadEntries) {
  storeColumnSet();
  TMatTransCDSFrame* f = open(gA, 0, 3, true);
  struct Case {
    const char *st, *end;
    int level;
    double indent;
    QString message;
  };
  const Case cases[] = {
      {"71", "73", 0, 12, mtFa(SMatLevelRange)},
      {"71", "73", 21, 12, mtFa(SMatLevelRange)},
      {"73", "71", 1, 12, mtFa(SMatCodeRangeOrder)},
      {"71", "73", 1, 50.5, QStringLiteral("ميزان فرورفتگي بايد بين 0 و 50 ميليمتر باشد.")},
      {"71", "73", 20, 50, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    auto* t = static_cast<TMatTransPrnTmpl*>(f->CreatePrnTemplate());
    f->PreparePrnTemplate(t);
    auto* d = static_cast<TMatTransPrnDlg*>(f->CreatePrnDlg());
    d->LoadSetup(f, t);
    d->ContentFrame->edt_StCode->SetCode(QLatin1String(c.st));
    d->ContentFrame->edt_EndCode->SetCode(QLatin1String(c.end));
    d->ContentFrame->cb_LedgerMode->SetItemIndex(1);
    d->ContentFrame->UpdateControls();
    d->ContentFrame->edt_LevelNum->SetAsInteger(c.level);
    d->ContentFrame->edt_CreLineIndent->SetAsFloat(c.indent);
    EXPECT_EQ(mtRaised([&] { d->CheckSetup(); }), c.message);
    d->Free();
    t->Free();
  }
}

VIVUR_ACC_ROADS(MatTransPrint);

}  // namespace
