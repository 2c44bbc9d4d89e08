// A column set end to end on both backends: a print template with a draw
// box and a field grid, and a column set over its sub-detail (header, a
// group with its footer, lines, a running-total footer, vertical lines, a
// span and a group indent), each read from its stored text as the print
// template loads them, built into bands, bound by the dynamic dataset to
// 500 lines from the in-process server and printed on the test queue; the
// recorded pages are read back with pdftotext.
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/tests/OrvaTestTable.h"
#include "core/ui/DynamicCDS.h"
#include "platform/db/DbSchema.h"
#include "platform/testkit/DbFixture.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Forms.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdDrawBox.h"
#include "report/ui/ZpdFieldGrid.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/ZpdTemplateReader.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/LedgerDD.h"
#include "report/ui/tests/LineRecorder.h"
#include "report/ui/tests/PrintFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <map>

using namespace orvatest;

namespace {

const char kSchema[] = R"SQL(
CREATE TABLE _TstLedger (m_Num {IDENTITY}, m_Code INTEGER NOT NULL, m_Name VARCHAR(40), m_Note VARCHAR(4000))
GO
CREATE TABLE _TstLedgerLines (l_Num {IDENTITY}, l_MstNum INTEGER NOT NULL, l_Grp VARCHAR(20), l_Desc VARCHAR(40),
  l_Qty INTEGER)
)SQL";

constexpr int kLines = 500, kGroups = 5, kNoteWords = 300;
const QString kCarriedIn = QStringLiteral("جمع منقول از صفحه قبل");
const QString kCarriedOut = QStringLiteral("جمع نقل به صفحه بعد");

// Lines are stored in an order other than their groups', so the group's
// order field must sort them.
int groupOf(int i) { return (i * 3) % kGroups + 1; }
int amountOf(int i) { return i % 97 + 1; }
QString descOf(int i) { return QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0')); }

void setFont(TFont* f, int size = 9) {
  f->SetName(QStringLiteral("DejaVu Sans"));
  f->SetSize(size);
}

// The template: a draw box and the ledger's name in the title, the lines'
// sub-detail with empty header and footer bands, the field grid of the
// ledger's note in the summary and a page footer.
QString templateText(TTstLedgerDD* dd) {
  auto* form = Create<TForm>(nullptr);
  form->SetName(QStringLiteral("PrnForm"));
  auto* report = Create<TBandReport>(form);
  report->SetName(QStringLiteral("Report"));
  report->SetParent(form);
  report->SetBiDiMode(bdRightToLeft);
  report->Page()->SetPaperSize(TBRPaperSize::A4);
  report->SetDataSetDef(dd->mst());
  auto band = [&](TBRBandType type, const char* name, double height) {
    TBRCustomBand* b = report->CreateBand(type);
    b->SetName(QString::fromLatin1(name));
    b->Size()->SetHeight(height);
    return b;
  };
  TBRCustomBand* title = band(rbTitle, "Title", 22);
  TBRCustomBand* summary = band(rbSummary, "Summary", 12);
  TBRCustomBand* footer = band(rbPageFooter, "PageFooter", 7);
  auto* sd = Create<TBRSubDetail>(form);
  sd->SetName(QStringLiteral("Lines"));
  sd->SetParent(report);
  sd->SetMaster(report);
  sd->SetDataSetDef(dd->lines());
  sd->Size()->SetHeight(5);
  sd->Bands()->SetHasHeader(true);
  sd->Bands()->SetHasFooter(true);
  sd->HeaderBand()->SetName(QStringLiteral("LinesHdr"));
  sd->FooterBand()->SetName(QStringLiteral("LinesFtr"));

  auto* box = Create<TZpdDrawBox>(form);
  box->SetName(QStringLiteral("Drawing"));
  box->SetParent(title);
  box->Size()->SetLeft(5);
  box->Size()->SetTop(2);
  box->Size()->SetWidth(40);
  box->Size()->SetHeight(18);
  auto* cellBox = static_cast<TZpdZDElement*>(box->DrawElements()->Add());
  cellBox->Shape = zdsBox;
  cellBox->BrushStyle = bsSolid;
  cellBox->BrushColor = clYellow;
  cellBox->SetMM(TZpdZDElement::sLeft, 1);
  cellBox->SetMM(TZpdZDElement::sTop, 1);
  cellBox->SetMM(TZpdZDElement::sRight, 39);
  cellBox->SetMM(TZpdZDElement::sBottom, 17);
  auto* name = Create<TZpdDBText>(form);
  name->SetName(QStringLiteral("LedgerName"));
  name->SetParent(title);
  name->SetBiDiMode(bdRightToLeft);
  setFont(name->Font(), 12);
  name->Size()->SetLeft(60);
  name->Size()->SetTop(4);
  name->Size()->SetWidth(120);
  name->Size()->SetHeight(8);
  name->SetDataSetDef(dd->mst());
  name->SetFieldName(QStringLiteral("m_Name"));

  auto* grid = Create<TZpdFieldGrid>(form);
  grid->SetName(QStringLiteral("NoteGrid"));
  grid->SetParent(summary);
  grid->SetBiDiMode(bdRightToLeft);
  setFont(grid->Font());
  grid->Size()->SetLeft(10);
  grid->Size()->SetTop(1);
  grid->Size()->SetWidth(60);
  grid->Size()->SetHeight(10);
  grid->SetAutoStretch(true);
  grid->SetDrawMidLines(true);
  grid->SetCaptionColWidth(25);
  for (const char* field : {"m_Code", "m_Note"}) {
    TZPFGField* row = grid->Fields()->Add();
    row->SetDataSetDef(dd->mst());
    row->FieldName = QString::fromLatin1(field);
    row->Caption = dd->mst()->FindField(row->FieldName)->Desc;
    row->WordWrap = true;
    row->FormatDef()->Format().DigitShape = dsLatin;
  }

  auto* foot = Create<TZpdLabel>(form);
  foot->SetName(QStringLiteral("FooterCaption"));
  foot->SetParent(footer);
  foot->SetContentId(60007);
  foot->SetContentName(QStringLiteral("خالي"));
  foot->SetFixCap(QStringLiteral("پايان صفحه"));
  setFont(foot->Font());
  foot->Size()->SetLeft(140);
  foot->Size()->SetTop(1);
  foot->Size()->SetWidth(40);
  foot->Size()->SetHeight(5);
  const QString text = TDfmWriter().WriteRoot(form, nullptr);
  form->Free();
  return text;
}

TZpdCell* fieldCell(TZpdRow* row, int col, TDataSetDef* def, const char* field) {
  TZpdCell* c = row->Cell(col);
  c->SetCellContentKind(ckField);
  c->SetDataSetDef(def);
  c->SetFieldName(QString::fromLatin1(field));
  c->SetFieldDesc(def->FindField(c->FieldName())->Desc);
  c->FormatDef()->Format().DigitShape = dsLatin;
  return c;
}

// The column set: description, amount and twice the amount; a header, a
// group by l_Grp (its caption over two columns, indenting the description
// by 5 mm) with the group's sum in its footer, and the running total of the
// amounts in the sub-detail's footer, carried from page to page.
QString columnSetText(TTstLedgerDD* dd) {
  auto* md = Create<TZpdMetaData>(nullptr, false);
  md->SetName(QStringLiteral("MetaData"));
  md->VLine()->SetExists(true);
  md->VLine()->SetWidth(3);
  const double widths[] = {70, 40, 40};
  for (double w : widths) {
    TZpdCol* c = md->AppendColumn();
    c->SetWidth(w);
  }
  md->Cols()->Items(0)->SetExpandable(true);
  md->Cols()->Items(0)->SetGroupIndent(true);
  auto row = [&](const char* name, TZpdMetaDataBandType type, const char* related) {
    TZpdRow* r = md->Rows()->Add();
    for (int i = 0; i < md->Cols()->Count(); ++i) r->Cells()->Add();
    r->SetBandName(QString::fromLatin1(name));
    r->SetBandType(type);
    r->SetRelatedBandName(QString::fromLatin1(related));
    r->SetHeight(5);
    r->SetParentFont(false);
    setFont(r->Font());
    for (int i = 0; i < md->Cols()->Count(); ++i) {
      r->Cell(i)->SetParentFont(false);
      setFont(r->Cell(i)->Font());
    }
    return r;
  };
  TZpdRow* hdr = row("LinesHdr", btHdr, "");
  const char* captions[] = {"شرح", "مقدار", "دو برابر"};
  for (int i = 0; i < 3; ++i) {
    hdr->Cell(i)->SetFixCap(QString::fromUtf8(captions[i]));
    hdr->Cell(i)->BottomLine()->SetExists(true);
    hdr->Cell(i)->BottomLine()->SetWidth(5);
  }
  TZpdRow* grp = row("ByGrp", btGrp, "Lines");
  grp->SetGrpFieldName(QStringLiteral("l_Grp"));
  grp->SetGrpFieldDesc(QStringLiteral("گروه"));
  grp->SetGrpIndentVal(5);
  fieldCell(grp, 0, dd->lines(), "l_Grp")->SetFixCap(QStringLiteral("سرگروه "));
  grp->Cell(0)->SetColSpan(2);
  TZpdRow* body = row("Lines", btSubDet, "");
  fieldCell(body, 0, dd->lines(), "l_Desc");
  fieldCell(body, 1, dd->lines(), "l_Qty");
  TZpdCell* twice = body->Cell(2);
  twice->SetCellContentKind(ckExpr);
  twice->SetDataSetDef(dd->lines());
  twice->FormatDef()->Format().DigitShape = dsLatin;
  TZpdExprVar* v = twice->ExprVars()->Add();
  v->SetIdStr(QStringLiteral("A1"));
  v->SetDataSetDef(dd->lines());
  v->SetFieldName(QStringLiteral("l_Qty"));
  twice->SetExpression(QStringLiteral("A1 * 2"));
  TZpdRow* grpFtr = row("ByGrpFtr", btGrpFtr, "ByGrp");
  grpFtr->Cell(0)->SetFixCap(QStringLiteral("جمع گروه"));
  TZpdCell* grpSum = fieldCell(grpFtr, 1, dd->lines(), "l_Qty");
  grpSum->SetAggOp(paoSum);
  grpSum->SetResetAfterPrint(true);
  TZpdRow* ftr = row("LinesFtr", btFtr, "");
  ftr->Cell(0)->SetFixCap(QStringLiteral("جمع كل"));
  ftr->Cell(0)->SetUseForMovingSumStr(true);
  ftr->Cell(0)->SetHdrMovingSumStr(kCarriedIn);
  ftr->Cell(0)->SetFtrMovingSumStr(kCarriedOut);
  fieldCell(ftr, 1, dd->lines(), "l_Qty")->SetAggOp(paoMovingSum);
  const QString text = TDfmWriter().WriteRoot(md, nullptr);
  md->Free();
  return text;
}

class ColumnSetDbTest : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
    RegisterDataDefClasses();
    RegisterZpdComponentClasses();
    RegisterZpdDrawClasses();
    RegisterZpdMetaDataClasses();
    DbSchemaRunner(*conn).runScript(QString::fromUtf8(kSchema));
    QStringList words;
    for (int w = 1; w <= kNoteWords; ++w) words << QStringLiteral("W%1").arg(w, 3, 10, QLatin1Char('0'));
    conn->beginTransaction();
    conn->execute(QStringLiteral("insert into _TstLedger (m_Code, m_Name, m_Note) values (?, ?, ?)"),
                  {DbValue(qlonglong(7)), DbValue(QStringLiteral("دفتر فروش")), DbValue(words.join(' '))});
    for (int i = 1; i <= kLines; ++i)
      conn->execute(QStringLiteral("insert into _TstLedgerLines (l_MstNum, l_Grp, l_Desc, l_Qty) "
                                   "select m_Num, ?, ?, ? from _TstLedger where m_Code = 7"),
                    {DbValue(QStringLiteral("گروه %1").arg(groupOf(i))), DbValue(descOf(i)),
                     DbValue(qlonglong(amountOf(i)))});
    conn->commit();
    module = std::make_unique<TServerModule>(db->server(), db->name());
    module->AddProvider(OpenDynamicDSP());
    broker = std::make_unique<TLocalBroker>(*module);
    dm = Create<TTstLedgerDD>(nullptr);
  }
  void TearDown() override {
    cds.reset();
    if (form) form->Free();
    if (dm) dm->Free();
    broker.reset();
    module.reset();
    DbBackendTest::TearDown();
  }
  // What the print template does when it loads a column set: the template
  // text, then the model read from its own text, right to left, built into
  // the report and freed.
  TBandReport* loadTemplate() {
    form = Create<TForm>(nullptr);
    TDfmReader().ReadRoot(templateText(dm), form);
    auto* report = dynamic_cast<TBandReport*>(form->FindComponent(QStringLiteral("Report")));
    if (!report) return nullptr;
    auto* md = Create<TZpdMetaData>(nullptr, false);
    ReadColumnSetText(columnSetText(dm), md);
    md->BiDiMode = bdRightToLeft;
    md->BuildBands(report);
    md->Free();
    return report;
  }

  TestHost host;
  HostScope scope{&host};
  std::unique_ptr<TServerModule> module;
  std::unique_ptr<TLocalBroker> broker;
  TTstLedgerDD* dm = nullptr;
  TForm* form = nullptr;
  std::unique_ptr<TDynamicCDS> cds;
};

// The whole tokens of a text that read as numbers.
QList<qint64> numbersIn(const QString& text) {
  QList<qint64> out;
  QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("(?<![\\w.,])(\\d+)(?![\\w.,])")).globalMatch(text);
  while (it.hasNext()) out << it.next().captured(1).toLongLong();
  return out;
}

QString lineWith(const QString& page, const QString& caption) {
  for (const QString& l : page.split(QLatin1Char('\n')))
    if (l.contains(caption)) return l;
  return {};
}

TEST_P(ColumnSetDbTest, ABuiltColumnSetBoundByTheDynamicDatasetPrintsOnTheQueue) {
  TBandReport* report = loadTemplate();
  ASSERT_NE(report, nullptr);
  report->ReportTitle =
      QStringLiteral("colset-%1-%2").arg(DbTesting::backendName(GetParam())).arg(QCoreApplication::applicationPid());
  cds = std::make_unique<TDynamicCDS>();
  cds->Name = QStringLiteral("LedgerCDS");
  cds->AppServer = broker.get();
  cds->ProviderName = QString::fromLatin1(TheDSPName);
  cds->SetDataDef(dm->dd());
  cds->RegisterReport(report);
  cds->OpenOrCreate();
  ASSERT_EQ(report->DataSet(), cds.get());

  report->PrinterSettings()->PrinterIndex = int(PrinterNames().indexOf(qEnvironmentVariable("VIVUR_CUPS_PRINTER")));
  report->Print();
  const QString queued = cupsqueue::WaitForPdf(report->ReportTitle);
  ASSERT_FALSE(queued.isEmpty());
  // The queue's Ghostscript step keeps the glyphs but loses the text of
  // many of them; the same report recorded as the preview records it and
  // written by Qt's PDF writer gives the text back.
  TLineRecorder recorder{report};
  report->SetExportFilter(&recorder);
  ASSERT_TRUE(report->NewPrinter());
  report->CreateReport(false);
  report->SetExportFilter(nullptr);
  TBRPrinter* printer = report->BRPrinter();
  ASSERT_EQ(printer->PageCount(), cupsqueue::PdfPages(queued));
  const QString pdf = testkit::tempDir() + QStringLiteral("/%1.pdf").arg(report->ReportTitle);
  printer->Job().SetOutputFile(pdf);
  printer->PrintRecordedPages();
  const QStringList pages = cupsqueue::PdfPageTexts(pdf, true);
  ASSERT_EQ(pages.size(), printer->PageCount());
  ASSERT_GE(pages.size(), 5);
  const auto nf = [](const QString& s) { return s.normalized(QString::NormalizationForm_KC); };

  // Which lines each page holds, in the group order the query was given.
  std::map<int, int> pageOfLine;
  const QRegularExpression lineRef(QStringLiteral("\\bR(\\d{4})\\b"));
  for (int p = 0; p < pages.size(); ++p)
    for (auto it = lineRef.globalMatch(pages[p]); it.hasNext();) pageOfLine[it.next().captured(1).toInt()] = p;
  ASSERT_EQ(int(pageOfLine.size()), kLines);
  int lastGroup = 0, lastPage = 0;
  for (int g = 1; g <= kGroups; ++g)
    for (int i = 1; i <= kLines; ++i) {
      if (groupOf(i) != g) continue;
      EXPECT_GE(pageOfLine[i], lastPage) << "line " << i << " of group " << g;
      lastPage = pageOfLine[i];
      lastGroup = g;
    }
  EXPECT_EQ(lastGroup, kGroups);
  const int tablePages = lastPage + 1;

  // Each page: the header, and what it carries in and out.
  qint64 carried = 0;
  for (int p = 0; p < tablePages; ++p) {
    const QString& t = pages[p];
    for (const char* caption : {"شرح", "مقدار", "دو برابر"})
      EXPECT_TRUE(t.contains(nf(QString::fromUtf8(caption)))) << caption << " on page " << p + 1;
    if (p > 0) {
      const QString in = lineWith(t, nf(kCarriedIn));
      EXPECT_TRUE(numbersIn(in).contains(carried)) << "page " << p + 1 << " carries in " << carried << ": "
                                                   << in.toStdString();
    } else {
      EXPECT_FALSE(t.contains(nf(kCarriedIn)));
    }
    for (const auto& [line, page] : pageOfLine)
      if (page == p) carried += amountOf(line);
    if (p < tablePages - 1) {
      const QString out = lineWith(t, nf(kCarriedOut));
      EXPECT_TRUE(numbersIn(out).contains(carried)) << "page " << p + 1 << " carries out " << carried << ": "
                                                    << out.toStdString();
    }
  }
  qint64 total = 0;
  for (int i = 1; i <= kLines; ++i) total += amountOf(i);
  EXPECT_EQ(carried, total);
  EXPECT_TRUE(numbersIn(lineWith(pages[tablePages - 1], nf(QStringLiteral("جمع كل")))).contains(total));
  EXPECT_FALSE(pages[tablePages - 1].contains(nf(kCarriedOut)));

  // Group captions with their sums, values and their doubles.
  const QString all = pages.join(QLatin1Char('\n'));
  for (int g = 1; g <= kGroups; ++g) {
    qint64 sum = 0;
    for (int i = 1; i <= kLines; ++i)
      if (groupOf(i) == g) sum += amountOf(i);
    EXPECT_TRUE(all.contains(nf(QStringLiteral("سرگروه گروه %1").arg(g))) ||
                all.contains(nf(QStringLiteral("گروه %1 سرگروه").arg(g))))
        << "group " << g;
    QList<qint64> sums;
    for (const QString& l : all.split(QLatin1Char('\n')))
      if (l.contains(nf(QStringLiteral("جمع گروه")))) sums << numbersIn(l);
    const bool found = sums.contains(sum);
    EXPECT_TRUE(found) << "sum of group " << g << " = " << sum;
  }
  const QString line37 = lineWith(all, descOf(37));
  EXPECT_TRUE(numbersIn(line37).contains(amountOf(37)) && numbersIn(line37).contains(2 * amountOf(37)))
      << line37.toStdString();
  EXPECT_TRUE(all.contains(nf(QStringLiteral("دفتر فروش"))));

  // The field grid of the note starts after the table and goes on to a
  // later page.
  int first = -1, last = -1;
  for (int p = 0; p < pages.size(); ++p) {
    if (first < 0 && pages[p].contains(QStringLiteral("W001"))) first = p;
    if (pages[p].contains(QStringLiteral("W%1").arg(kNoteWords))) last = p;
  }
  EXPECT_GE(first, tablePages - 1);
  EXPECT_GT(last, first);
  for (int w = 1; w <= kNoteWords; ++w)
    EXPECT_TRUE(all.contains(QStringLiteral("W%1").arg(w, 3, 10, QLatin1Char('0')))) << "word " << w;

  // The preview's pages: the table right to left (the description at the
  // right, the doubled amount at the left) and the draw box's yellow cell.
  const auto at = std::find_if(recorder.Lines.begin(), recorder.Lines.end(),
                               [](const ExportedLine& l) { return l.Text == descOf(37); });
  ASSERT_NE(at, recorder.Lines.end());
  std::map<QString, double> xOnLine;
  for (const ExportedLine& l : recorder.Lines)
    if (l.Page == at->Page && std::abs(l.Y - at->Y) < 1) xOnLine[QString(l.Text).remove(QRegularExpression(QStringLiteral("[^\\w]")))] = l.X;
  const QString amount = QString::number(amountOf(37)), twice2 = QString::number(2 * amountOf(37));
  ASSERT_TRUE(xOnLine.count(amount) && xOnLine.count(twice2)) << recorder.Texts().mid(0, 40).join(' ').toStdString();
  EXPECT_GT(at->X, xOnLine[amount]);
  EXPECT_GT(xOnLine[amount], xOnLine[twice2]);
  const QImage first_ = PageImage(*printer, 1);
  ASSERT_FALSE(first_.isNull());
  int yellow = 0;
  for (int y = 0; y < first_.height() / 6; ++y)
    for (int x = 0; x < first_.width() / 3; ++x) {
      const QColor c = first_.pixelColor(x, y);
      yellow += c.red() > 200 && c.green() > 200 && c.blue() < 80;
    }
  EXPECT_GT(yellow, 100) << "the draw box's cell";
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  QDir().mkpath(dir);
  for (int p = 1; p <= 2; ++p)
    EXPECT_TRUE(PageImage(*printer, p)
                    .save(dir + QStringLiteral("/column-set-%1-page%2.png").arg(DbTesting::backendName(GetParam())).arg(p)));
}

}  // namespace

VIVUR_DB_BACKENDS(ColumnSetDbTest);
