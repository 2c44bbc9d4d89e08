// What leaves the voucher split report: the print of a column set whose
// cells carry their own conditions, read back from the PDF (the added rows
// printed, the balancing row empty) and computed as the screen computes;
// the print's facility; the print dialog and the report dialog, whose
// opening-voucher box keeps the rows before the range on; and the export
// to a workbook read back by openpyxl, the added rows green and the
// balancing row empty.
#include "artsplit/ArtSplitFixture.h"
#include "ModalSteps.h"
#include "accounting/breakdowns/ui/ArtSplitPrn.h"
#include "accounting/ledgers/ui/Bal8RangeFrame.h"
#include "client/Settings.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DesktopServices.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/GridToExcel.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <climits>

namespace {

QString bare(QString s) { return s.remove(QRegularExpression(QStringLiteral("[\\s()\u200E\u200F\u202A-\u202E]"))); }

// A column set over dsd_ArtSplit: the period in the header, one detail row
// of the columns, each cell with its condition text.
QString columnSetDfm(const std::vector<Col>& cols) {
  RegisterZpdMetaDataClasses();
  auto* md = Create<TZpdMetaData>(nullptr, false);
  md->SetName(QStringLiteral("MD"));
  TDataSetDef* dsd = ArtSplitDD_DM->dsd_ArtSplit;
  // The description is wide enough for the added rows' texts.
  for (const Col& c : cols)
    md->AppendColumn()->SetWidth(qstrcmp(c.field, "art_Desc") == 0 ? 70 : 30);
  auto row = [&](const char* band, TZpdMetaDataBandType type) {
    TZpdRow* r = md->Rows()->Add();
    for (int i = 0; i < md->Cols()->Count(); ++i)
      r->Cells()->Add();
    r->SetBandName(QString::fromLatin1(band));
    r->SetBandType(type);
    r->SetHeight(6);
    return r;
  };
  TZpdRow* hdr = row("HdrBand", btHdr);
  hdr->Cell(1)->SetCellContentKind(ckVField);
  hdr->Cell(1)->SetContentId(101);
  hdr->Cell(1)->SetDataSetDef(dsd);
  TZpdRow* det = row("DetailBand", btSubDet);
  for (int i = 0; i < int(cols.size()); ++i) {
    TZpdCell* c = det->Cell(i);
    c->SetCellContentKind(ckField);
    c->SetDataSetDef(dsd);
    c->SetFieldName(QString::fromLatin1(cols[size_t(i)].field));
    c->SetXMLData(cols[size_t(i)].xml);
  }
  const QString text = TDfmWriter().WriteRoot(md, nullptr);
  md->Free();
  return text;
}

template <class T>
struct Owned {
  T* p;
  ~Owned() {
    if (p)
      p->Free();
  }
  T* operator->() const { return p; }
};

}  // namespace

class ArtSplitPrintTest : public ArtSplitTest {
 protected:
  void SetUp() override {
    ArtSplitTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
  }
  void TearDown() override {
    SetPrnPageAnalyzer(nullptr);
    ArtSplitTest::TearDown();
  }
  // The print's own columns: the account 101 debit outside the screen's
  // form, the remainder of the accounts "5..." and the row sum.
  int printColumns() {
    const int num = StoreColumnSet(
        *conn, ArtSplitKind, "TSimpleTemplate",
        columnSetDfm({{"art_Desc", {}},
                      {"art_Deb_", vq(QStringLiteral("AccStCode=\"101\" AccEndCode=\"101\" ApplySum=\"1\""))},
                      {"art_RemDebPos_", vq(QStringLiteral("AccCodePat=\"5%\" ApplySum=\"1\""))},
                      {"art_SumDeb", {}}}));
    app->GetSettings()->SetUserMDDef(ArtSplitKind, num, false);
    return num;
  }
  // Each row's kind and its first columns, for comparing two reports.
  static std::vector<std::vector<qint64>> figures(TDataSet* ds) {
    std::vector<std::vector<qint64>> out;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::vector<qint64> r{ds->FieldByName(QStringLiteral("art_LineKind"))->AsInteger()};
      for (const char* name : {"art_Deb_0", "art_RemDebPos_0", "art_SumDeb"}) {
        const TField* f = ds->FindField(QString::fromLatin1(name));
        r.push_back(!f ? -2 : f->IsNull() ? -1 : f->AsCurrency().raw());
      }
      out.push_back(std::move(r));
    }
    return out;
  }
};

// The print reads its columns from its own column set, computes what the
// screen computes over the same range, and prints the total and history
// rows; the balancing row's labels are off, so its amounts never print.
// A column set puts its cells on a child band of the detail band: the
// colours and the switches reach every band of that chain.
TEST_P(ArtSplitPrintTest, ThePrintComputesItsOwnColumnsAndPrintsTheBalancingRowEmpty) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  printColumns();
  const TDateTime from = EncodeDate(2024, 6, 1);
  TArtSplitCDSFrame* f = open(formOf({{"art_Desc", {}},
                                      {"art_Deb_", vq(QStringLiteral("AccStCode=\"101\" AccEndCode=\"101\" ApplySum=\"1\""))},
                                      {"art_RemDebPos_", vq(QStringLiteral("AccCodePat=\"5%\" ApplySum=\"1\""))},
                                      {"art_SumDeb", {}}}),
                              from);
  ASSERT_TRUE(f);
  Owned<TPrnTemplate> run{f->CreatePrnTemplate()};
  f->PreparePrnTemplate(run.p);
  auto* t = static_cast<TArtSplitPrnTmpl*>(run.p);
  EXPECT_EQ(t->GetParams().ArtParams().FromDate, from);
  const QString pdf = testkit::tempDir() + QStringLiteral("/artsplit.pdf");
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  RunPrnTemplate(run.p, PrnModePrint);
  ASSERT_TRUE(run.p);
  EXPECT_EQ(figures(t->DynCDS.get()), figures(f->DynCDS.get()));
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QStringList lines = cupsqueue::PdfPageTexts(pdf, true).join(QLatin1Char('\n')).split(QLatin1Char('\n'));
  const QString text = bare(lines.join(QString()));
  for (const char* desc : {SArtSplitInRange, SArtSplitBeforeRange})
    EXPECT_TRUE(text.contains(bare(u(desc)))) << desc << "\n" << lines.join(QLatin1Char('\n')).toStdString();
  // The balancing row holds minus the range totals: printed, it would
  // repeat the total row's figures (whatever their sign and format) on a
  // line of its own.
  TDynamicCDS* ds = t->DynCDS.get();
  std::vector<int> kinds;
  for (ds->First(); !ds->Eof(); ds->Next())
    kinds.push_back(ds->FieldByName(QStringLiteral("art_LineKind"))->AsInteger());
  ASSERT_EQ(std::count(kinds.begin(), kinds.end(), int(aslBalancing)), 1);
  auto figuresOf = [](const QString& line) {
    QStringList out;
    for (QString w : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      if (w.remove(QRegularExpression(QStringLiteral("[^0-9]"))).toInt() != 0)
        out << w;
    return out;
  };
  const QString inRange = bare(u(SArtSplitInRange));
  QStringList totals;
  for (const QString& l : lines)
    if (bare(l).contains(inRange))
      totals = figuresOf(l);
  ASSERT_FALSE(totals.isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
  for (const QString& l : lines) {
    if (bare(l).contains(inRange))
      continue;
    for (const QString& w : figuresOf(l))
      EXPECT_FALSE(totals.contains(w)) << w.toStdString() << " of the total row also on: " << l.toStdString();
  }

  // Row by row: green and printed for the added rows, the cells off for
  // the balancing row, white for a voucher.
  std::vector<TBRCustomBand*> chain;
  std::vector<TBRPrintable*> cells;
  for (TBRCustomBand* b = t->DetailBand; b; b = b->GetChildBand()) {
    chain.push_back(b);
    for (TBRPrintable* c : b->Printables())
      cells.push_back(c);
  }
  ASSERT_GE(chain.size(), 2u) << "the column set's own band follows the detail band";
  ASSERT_EQ(cells.size(), 4u) << "one cell per column";
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int kind = ds->FieldByName(QStringLiteral("art_LineKind"))->AsInteger();
    SCOPED_TRACE(kind);
    bool print = true;
    t->DetailBandBeforePrint(t->DetailBand, print);
    for (TBRCustomBand* b : chain)
      EXPECT_EQ(b->Color(), kind == aslRangeTotal || kind == aslHistory ? ArtSplitPrintSumColor : TColor(0xFFFFFF));
    for (TBRPrintable* c : cells)
      EXPECT_EQ(c->Enabled(), kind != aslBalancing);
  }
}

// Without facility 840 no template is made.
TEST_P(ArtSplitPrintTest, ThePrintNeedsTheReportsFacility) {
  if (holdsEveryRight())
    GTEST_SKIP() << "in process the tests run as root, who holds every right";
  withoutFacilities({FacArtSplit});
  ModalSteps modal;
  modal.Answer(mrOk);
  EXPECT_THROW(Create<TArtSplitPrnTmpl>(nullptr), EAbort);
  EXPECT_EQ(modal.Messages.size(), 1);
}

// Both dialogs: the opening-voucher box ticks the rows before the range and
// locks them; declining the range frame's question keeps both; confirming
// frees the box again. The print dialog hands its choices to the template.
TEST_P(ArtSplitPrintTest, TheOpeningVoucherBoxKeepsTheRowsBeforeTheRange) {
  printColumns();
  TArtSplitCDSFrame* f = Create<TArtSplitCDSFrame>(-1);
  Owned<TArtSplitCDSFrame> freeFrame{f};
  f->GetParams().ArtParams().Assign(*art);
  f->GetParams().IncludeHistory = false;
  f->GetParams().HideInactive = false;
  Owned<TPrnTemplate> tmpl{f->CreatePrnTemplate()};
  f->PreparePrnTemplate(tmpl.p);
  auto* t = static_cast<TArtSplitPrnTmpl*>(tmpl.p);
  Owned<TArtSplitDlg> screen{Create<TArtSplitDlg>(nullptr)};
  screen->ParamsToControls(f);
  Owned<TZpdPrintDlg> printDlg{f->CreatePrnDlg()};
  auto* print = dynamic_cast<TArtSplitPrnDlg*>(printDlg.p);
  ASSERT_TRUE(print);
  EXPECT_EQ(print->GetText(), u(SArtSplitPrnDlgCaption));
  print->LoadSetup(f, t);
  struct Dialog {
    const char* name;
    TBal8RangeFrame* range;
    TCheckBox* history;
  } dialogs[] = {{"report", screen->RangeFrame, screen->cb_IncludeHistory},
                 {"print", print->RangeFrame, print->cb_IncludeHistory}};
  for (const Dialog& d : dialogs) {
    SCOPED_TRACE(d.name);
    EXPECT_FALSE(d.history->Checked());
    EXPECT_TRUE(d.history->Enabled());
    d.range->cb_ProcessInitArts->SetChecked(true);
    EXPECT_TRUE(d.history->Checked());
    EXPECT_FALSE(d.history->Enabled());
    {
      ModalSteps no;
      no.Answer(mrNo);
      d.range->cb_ProcessInitArts->SetChecked(false);
      EXPECT_EQ(no.Messages.size(), 1);
    }
    EXPECT_TRUE(d.range->cb_ProcessInitArts->Checked());
    EXPECT_FALSE(d.history->Enabled());
    {
      ModalSteps yes;
      yes.Answer(mrYes);
      d.range->cb_ProcessInitArts->SetChecked(false);
    }
    EXPECT_TRUE(d.history->Enabled());
    EXPECT_TRUE(d.history->Checked()) << "unlocked, the box keeps its tick";
  }
  // The print dialog's choices reach the template.
  print->RangeFrame->cb_ProcessInitArts->SetChecked(true);
  print->cb_HideInactive->SetChecked(true);
  const TDDField* date = t->RunTimeDef()->FindField(QStringLiteral("art_Date"));
  ASSERT_TRUE(date);
  t->GetParams().Sort()->SetSortList(QString::number(date->Index() + SortDescending), t->RunTimeDef());
  print->SortFrame->LoadFields(t->GetParams().Sort(), t->RunTimeDef(), true, true);
  print->CheckSetup();
  print->ApplySetup(t);
  EXPECT_TRUE(t->GetParams().IncludeHistory);
  EXPECT_TRUE(t->GetParams().HideInactive);
  EXPECT_TRUE(t->GetParams().ArtParams().OpeningSpecial);
  EXPECT_TRUE(t->GetParams().HistoryShown());
  t->GetParams().ApplyToDataSetDef(t->RunTimeDef(), true);
  EXPECT_TRUE(t->RunTimeDef()->OrderByClause.startsWith(QLatin1String("art_Date DESC")))
      << t->RunTimeDef()->OrderByClause.toStdString();
}

// The export: a voucher's cells as the grid shows them, the total and
// history rows green, the balancing row a row of empty cells.
TEST_P(ArtSplitPrintTest, TheWorkbookHasGreenAddedRowsAndAnEmptyBalancingRow) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  TArtSplitCDSFrame* f = open(standardForm(), EncodeDate(2024, 6, 1));
  ASSERT_TRUE(f);
  std::vector<int> kinds;
  TDynamicCDS* ds = f->DynCDS.get();
  for (ds->First(); !ds->Eof(); ds->Next())
    kinds.push_back(ds->FieldByName(QStringLiteral("art_LineKind"))->AsInteger());
  QStringList files;
  SetExcelExportFolder(testkit::tempDir());
  SetOpenUrlHook([&files](const QUrl& url) {
    files << url.toLocalFile();
    return true;
  });
  ExportGridToExcel(f, f->GetMstGrid());
  SetOpenUrlHook(nullptr);
  SetExcelExportFolder(QString());
  ASSERT_EQ(files.size(), 1);
  const QJsonObject book = sheettest::ReadWorkbook(files[0]);
  ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
  const QJsonObject cells = book[QStringLiteral("sheets")].toArray()[0].toObject()[QStringLiteral("cells")].toObject();
  std::map<int, int> greenCells, filledCells;
  int firstRow = INT_MAX;
  for (auto it = cells.begin(); it != cells.end(); ++it) {
    const int row = it.key().mid(it.key().indexOf(QRegularExpression(QStringLiteral("[0-9]")))).toInt();
    const QJsonObject c = it.value().toObject();
    if (c[QStringLiteral("fill")].toString() == QStringLiteral("C0DCC0"))
      ++greenCells[row];
    if (!c[QStringLiteral("value")].toVariant().toString().isEmpty())
      ++filledCells[row];
  }
  // The data rows follow the title and the column heads, in the grid's
  // order: the grid's rows are the last rows of the sheet.
  const int last = filledCells.empty() ? 0 : filledCells.rbegin()->first;
  firstRow = last - int(kinds.size()) + 1;
  ASSERT_GT(firstRow, 1);
  for (size_t i = 0; i < kinds.size(); ++i) {
    const int row = firstRow + int(i);
    SCOPED_TRACE(testing::Message() << "row " << row << " kind " << kinds[i]);
    switch (kinds[i]) {
      case aslBalancing: EXPECT_EQ(filledCells.count(row), 0u); break;
      case aslRangeTotal:
      case aslHistory:
        EXPECT_GT(greenCells[row], 0);
        EXPECT_GT(filledCells[row], 0);
        break;
      default:
        EXPECT_EQ(greenCells.count(row), 0u);
        EXPECT_GT(filledCells[row], 0);
    }
  }
}

VIVUR_CDSFRAME_ROADS(ArtSplitPrintTest);
