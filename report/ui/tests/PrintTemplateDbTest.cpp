// A print template end to end (the rows are units, whose definition the
// server lets every user read: the other name groups them, the code is
// the amount): two stored templates in `_PrnTemplate` (a
// child over a root, their parents a cycle) of print components, read
// through the application object's single-template dataset, bound by the
// dynamic dataset to rows of the database, printed on the test queue and
// read back from the PDF; on both backends, through the in-process broker
// and through HTTP.
#include "client/tests/CltAppFixture.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/db/DbSchema.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Forms.h"
#include "platform/testkit/TestEnv.h"
#include "report/ui/BRPreview.h"
#include "report/ui/BRPrinter.h"

#include <QTimer>
#include "report/ui/BandReport.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdTemplateReader.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/PrintFixture.h"

#include <QDir>

#include <QRegularExpression>

namespace {

// The data definition the template and the dataset share. The group on SaleDS.ut_OtherName takes
// its prefix from DSName and needs OrderByClause to bring the rows of one group together; a
// different order would break a group into pieces, each with its own footer.
class TTstSaleDD : public TDataModule {
 public:
  explicit TTstSaleDD(TComponent* owner) : TDataModule(owner) {}
  QStringList DfmResources() const override { return {QString::fromUtf8(kText)}; }
  // The cast is unchecked, so the name here and the object name in kText must change together.
  TDataDef* dd() const { return static_cast<TDataDef*>(FindComponent(QStringLiteral("dd_Sale"))); }
  TDataSetDef* dsd() const { return static_cast<TDataSetDef*>(FindComponent(QStringLiteral("dsd_Sale"))); }
  static constexpr const char* kText = R"(object TstSaleDD: TDataModule
  object dd_Sale: TDataDef
    _DataSetDef = dsd_Sale
    DDId = 7
  end
  object dsd_Sale: TDataSetDef
    Desc = 'Sales'
    DSName = 'SaleDS'
    TableName = '_Units'
    OrderByClause = 'ut_OtherName, ut_Code'
    Fields = <
      item
        DataType = dftInteger
        FieldName = 'ut_Num'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'گروه'
        DataType = dftWideString
        Size = 30
        FieldName = 'ut_OtherName'
        AlwaysUsed = True
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 30
        FieldName = 'ut_Name'
      end
      item
        Desc = 'مبلغ'
        DataType = dftInteger
        FieldName = 'ut_Code'
      end>
  end
end
)";
};

// A word longer than its column (no space to break at).
const QString kLongWord = QStringLiteral("حسابداريهاينامتناهيبرايآزمايش");
// Shared by the inserts, the size of groupSums and the search for the memo's last line. At 9
// points a line, 120 lines come to 1080 points, more than the 842 of an A4 page, which is what
// makes the memo cross a page.
const int kGroups = 4, kPerGroup = 30, kMemoLines = 120;

// The root template: company and page number, a field text and amount per
// row, a group sum in each group's footer, the grand total and a memo
// longer than a page in the summary.
QString rootTemplate(TTstSaleDD* dd) {
  // The test body later reads the written text back into components by class name, so the classes
  // have to be registered by then.
  RegisterZpdComponentClasses();
  // Owner of the components made below, so the one Free at the end releases them all.
  auto* form = Create<TForm>(nullptr);
  form->SetName(QStringLiteral("PrnForm"));
  auto* report = Create<TBandReport>(form);
  report->SetName(QStringLiteral("Report"));
  report->SetParent(form);
  report->SetDataSetDef(dd->dsd());
  // The names are part of the contract with kChild: its inherited entries find Report, Title and
  // CompanyLbl by name, and a rename on one side would break the override.
  auto band = [&](TBRCustomBand* b, const char* name, double height) {
    b->SetName(QString::fromLatin1(name));
    b->Size()->SetHeight(height);
    return b;
  };
  TBRCustomBand* title = band(report->CreateBand(rbTitle), "Title", 12);
  TBRCustomBand* detail = band(report->CreateBand(rbDetail), "Detail", 6);
  TBRCustomBand* summary = band(report->CreateBand(rbSummary), "Summary", 10);
  TBRCustomBand* footer = band(report->CreateBand(rbPageFooter), "PageFooter", 8);
  auto* group = Create<TBRGroup>(form);
  group->SetName(QStringLiteral("ByGrp"));
  group->SetParent(report);
  group->Expression = QStringLiteral("SaleDS.ut_OtherName");
  group->SetMaster(report);
  group->Size()->SetHeight(6);
  auto* groupFooter = Create<TBRBand>(form);
  groupFooter->SetName(QStringLiteral("ByGrpFooter"));
  groupFooter->SetParent(report);
  // Ties the footer to the group, so that GroupSum prints where ut_OtherName changes.
  group->SetFooterBand(groupFooter);
  groupFooter->Size()->SetHeight(7);

  // Common look and position of the printed fields. It sets the top to 1 and the height to 5,
  // which fits the detail band's 6; a field that needs another top has to set it after this call.
  auto place = [&](TBRCustomLabel* c, const char* name, TBRCustomBand* on, double left, double width) {
    c->SetName(QString::fromLatin1(name));
    c->SetParent(on);
    c->SetBiDiMode(bdRightToLeft);
    c->Font()->SetName(QStringLiteral("DejaVu Sans"));
    c->Font()->SetSize(9);
    c->Size()->SetLeft(left);
    c->Size()->SetTop(1);
    c->Size()->SetWidth(width);
    c->Size()->SetHeight(5);
  };
  auto* company = Create<TZpdLabel>(form);
  place(company, "CompanyLbl", title, 100, 80);
  company->SetContentId(60008);
  company->SetContentName(QStringLiteral("نام شركت يا سيستم اطلاعاتي"));
  // The caption that the child replaces. The test expects it to be missing from the output.
  company->SetFixCap(QStringLiteral("عنوان: "));
  auto* name = Create<TZpdDBText>(form);
  place(name, "NameTxt", detail, 120, 25);
  name->SetDataSetDef(dd->dsd());
  name->SetFieldName(QStringLiteral("ut_Name"));
  // The column is too narrow for kLongWord, so the text has to wrap inside the word and the field
  // has to grow with the extra lines.
  name->SetWordWrap(true);
  name->SetAutoStretch(true);
  auto* amount = Create<TZpdDBText>(form);
  place(amount, "AmountTxt", detail, 60, 40);
  amount->SetDataSetDef(dd->dsd());
  amount->SetFieldName(QStringLiteral("ut_Code"));
  // The test searches for numbers made by QString::number, which writes ASCII digits.
  // Normalization does not turn Persian digits into those, so the shape is fixed here.
  amount->FormatDef()->Format().DigitShape = dsLatin;
  // Adds a SUM over ut_Code. The variable's id must be the name used in the expression, A1, and
  // perGroup decides whether the sum belongs to the current group or to the whole report.
  auto sum = [&](const char* id, TBRCustomBand* on, const QString& caption, bool perGroup) {
    auto* e = Create<TZpdExpr>(form);
    place(e, id, on, 60, 120);
    e->SetDataSetDef(dd->dsd());
    e->SetFixCap(caption);
    e->SetDesignKind(edkSum);
    e->GroupContexted = perGroup;
    e->FormatDef()->Format().DigitShape = dsLatin;
    TZpdExprVar* v = e->ExprVars()->Add();
    v->SetIdStr(QStringLiteral("A1"));
    v->SetDataSetDef(dd->dsd());
    v->SetFieldName(QStringLiteral("ut_Code"));
    e->SetExpression(QStringLiteral("SUM(A1)"));
    return e;
  };
  sum("GroupSum", groupFooter, QStringLiteral("جمع گروه"), true);
  sum("Total", summary, QStringLiteral("جمع كل"), false);
  auto* memo = Create<TZpdExprMemo>(form);
  place(memo, "LongMemo", summary, 20, 160);
  // Replaces the top of 1 that place gave it: Total fills 1 to 6 of the same band, so the memo
  // starts right below it.
  memo->Size()->SetTop(6);
  memo->SetAutoStretch(true);
  QStringList lines;
  for (int i = 1; i <= kMemoLines; ++i) lines << QStringLiteral("يادداشت %1").arg(i);
  memo->SetMemoText(lines.join(QLatin1Char('\n')));
  auto* page = Create<TZpdLabel>(form);
  place(page, "PageLbl", footer, 80, 60);
  page->SetContentId(60100);
  page->SetContentName(QStringLiteral("شماره صفحه"));
  page->SetFixCap(QStringLiteral("صفحه"));
  page->FormatDef()->Format().DigitShape = dsLatin;
  const QString text = TDfmWriter().WriteRoot(form, nullptr);
  form->Free();
  return text;
}

// The child: another caption for the company.
const QString kChild = QStringLiteral(
    "inherited PrnForm: TForm\n"
    "  inherited Report: TBandReport\n"
    "    inherited Title: TBRBand\n"
    "      inherited CompanyLbl: TZpdLabel\n"
    "        FixCap = 'فروشنده: '\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "end\n");

// Stores the rows and both templates, logs the application in and keeps the expected sums, which
// are added up while the rows are inserted and so don't depend on the report's own arithmetic.
class PrintTemplateDbTest : public CltAppTest {
 protected:
  void SetUp() override {
    CltAppTest::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function alone, so it has to be
    // checked here. TearDown still runs afterwards, which is why it tests its pointers for null.
    if (IsSkipped() || HasFatalFailure()) return;
    VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
    RegisterDataDefClasses();
    for (int g = 0; g < kGroups; ++g)
      for (int i = 0; i < kPerGroup; ++i) {
        // Group 0 gets 100 to 129, which sums to 3435; the next groups give 6435, 9435 and 12435,
        // and the total is 31740.
        const int amount = (g + 1) * 100 + i;
        groupSums[g] += amount;
        total += amount;
        // The long word goes to the fourth row of the second group, the one with amount 203.
        const QString rowName = g == 1 && i == 3 ? kLongWord : QStringLiteral("كالاي %1-%2").arg(g + 1).arg(i + 1);
        conn->execute(QStringLiteral("insert into _Units (ut_OtherName, ut_Name, ut_Code) values (?, ?, ?)"),
                      {DbValue(QStringLiteral("گروه %1").arg(g + 1)), DbValue(rowName), DbValue(amount)});
      }
    dm = Create<TTstSaleDD>(nullptr);
    // Child over root, and the root's parent the child again: each is read once.
    root = insertTemplate(rootTemplate(dm), QStringLiteral("فروش پايه"), 0);
    // The child needs the root's key, so the root goes in first without a parent and the update
    // below closes the cycle.
    child = insertTemplate(kChild, QStringLiteral("فروش"), root);
    conn->execute(QStringLiteral("update _PrnTemplate set pt_ParentNum = ? where pt_Num = ?"),
                  {DbValue(child), DbValue(root)});
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
    // The accounting application reads the company's name with the system
    // information after login; the plain application object has none.
    app->SetCName(QStringLiteral("شركت نمونه"));
    // The lookup captures the fixture and reads its app, so TearDown clears it before anything
    // else is released.
    SetAppVirtualFieldLookup([this](int id, bool forPrint) {
      return (forPrint ? app->PrnVirtualFields() : app->FormVirtualFields())->FindByContentId(id);
    });
  }
  void TearDown() override {
    SetAppVirtualFieldLookup({});
    // The dataset goes first: it was given the form's report, the data module's definition and the
    // application's connection, all of which are released after it.
    cds.reset();
    if (form) form->Free();
    if (dm) dm->Free();
    CltAppTest::TearDown();
  }
  // Returns the new row's key. A parent of 0 is stored as null, meaning a root.
  int insertTemplate(const QString& dfm, const QString& desc, int parent) {
    DbCommand cmd(*conn, QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order, pt_Dfm, pt_ParentNum) "
                                        "values (?, 7, 1, ?, ?) returning pt_Num"));
    cmd.bindAll({DbValue(desc), DbValue(dfm), parent ? DbValue(parent) : DbValue()});
    return int(cmd.executeReturningKey());
  }

  TTstSaleDD* dm = nullptr;
  TForm* form = nullptr;
  std::unique_ptr<TDynamicCDS> cds;
  int root = 0, child = 0;
  qint64 groupSums[kGroups] = {};
  qint64 total = 0;
};

TEST_P(PrintTemplateDbTest, AStoredChainPrintsItsRowsTotalsAndPagesOnTheQueue) {
  form = Create<TForm>(nullptr);
  form->SetName(QStringLiteral("PrnForm"));
  const QString desc = ReadTemplateText(form, app->SingleZpdCDS(), child);
  EXPECT_EQ(desc, QStringLiteral("فروش"));
  auto* report = dynamic_cast<TBandReport*>(form->FindComponent(QStringLiteral("Report")));
  ASSERT_NE(report, nullptr);
  // GroupSum is in the root's text and not in the child's, so finding it shows that the chain was
  // followed.
  ASSERT_NE(form->FindComponent(QStringLiteral("GroupSum")), nullptr);
  report->SetTemplateDesc(desc);
  // The title is the key by which the queue's PDF is found and also names the second PDF, so it
  // carries the parameter name and the process id to keep runs apart.
  report->ReportTitle = QStringLiteral("sales-%1-%2").arg(CltAppParamName(testing::TestParamInfo<std::tuple<DbBackend, Road>>(GetParam(), 0)).c_str()).arg(getpid());

  cds = std::make_unique<TDynamicCDS>();
  cds->Name = QStringLiteral("SaleCDS");
  cds->AppServer = app->DCOMConn();
  cds->ProviderName = QString::fromLatin1(TheDSPName);
  cds->SetDataDef(dm->dd());
  cds->RegisterReport(report);
  cds->OpenOrCreate();
  ASSERT_EQ(report->DataSet(), cds.get());

  report->PrinterSettings()->PrinterIndex = int(PrinterNames().indexOf(qEnvironmentVariable("VIVUR_CUPS_PRINTER")));
  report->Print();
  const QString queued = cupsqueue::WaitForPdf(report->ReportTitle);
  ASSERT_FALSE(queued.isEmpty());
  const int pageCount = cupsqueue::PdfPages(queued);
  EXPECT_GE(pageCount, 2);
  // The queue's PDF keeps the glyphs but not their text (its filters draw
  // them as pictures); the same recorded pages written by Qt's PDF writer
  // give the text back.
  const QString pdf = testkit::tempDir() + QStringLiteral("/%1.pdf").arg(report->ReportTitle);
  int previewPages = 0;
  QImage firstPage;
  // Runs inside Preview. The handler returns before the first tick, so timer and preview are
  // captured by value; the rest are locals of the test, and the checks after Preview need the poll
  // to have finished by then.
  report->OnPreview = [&](TObject*) {
    auto* preview = Create<TBRPreview>(form);
    preview->AttachPrinter(report->BRPrinter());
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [&, timer, preview] {
      TBRPrinter* p = report->BRPrinter();
      if (!report->Available() || !p || p->Status() != TBRPrinterStatus::Finished) return;
      // Stopped before the printing below, so that no further tick can start it again. The timer
      // is still emitting its signal here, hence deleteLater and not delete.
      timer->stop();
      timer->deleteLater();
      previewPages = p->PageCount();
      firstPage = PageImage(*p, 1);
      p->Job().SetOutputFile(pdf);
      p->PrintRecordedPages();
      // Detached last, after the page count, the image and the PDF have been taken from the
      // printer.
      preview->AttachPrinter(nullptr);
    });
    timer->start(10);
  };
  report->Preview();
  EXPECT_EQ(previewPages, pageCount);
  // A picture of the first printed page, to look at.
  ASSERT_FALSE(firstPage.isNull());
  // Samples every third pixel both ways, a ninth of the page, so 200 hits stand for about 1800
  // dark pixels: enough to tell a printed page from an empty one.
  int dark = 0;
  for (int y = 0; y < firstPage.height(); y += 3)
    for (int x = 0; x < firstPage.width(); x += 3) dark += qGray(firstPage.pixel(x, y)) < 100;
  EXPECT_GT(dark, 200);
  // One parameter combination saves the picture, so the others don't overwrite the same file name.
  if (std::get<0>(GetParam()) == DbBackend::SQLite && !isHttp()) {
    const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    QDir().mkpath(dir);
    EXPECT_TRUE(firstPage.save(dir + QStringLiteral("/print-template-page1.png")));
  }
  const QStringList pages = cupsqueue::PdfPageTexts(pdf);
  const QString all = pages.join(QLatin1Char('\n'));
  // Compatibility normalization turns Arabic presentation forms into plain letters. It is applied
  // to the wanted string and not to the page text.
  auto has = [&](const QString& text, const QString& s) { return text.contains(s.normalized(QString::NormalizationForm_KC)); };
  // The child's caption over the root's company label.
  EXPECT_TRUE(has(all, QStringLiteral("فروشنده"))) << all.left(400).toStdString();
  EXPECT_TRUE(has(all, QStringLiteral("شركت نمونه"))) << all.left(300).toStdString();
  EXPECT_FALSE(has(all, QStringLiteral("عنوان")));
  for (qint64 s : groupSums) EXPECT_TRUE(has(all, QString::number(s))) << s;
  EXPECT_TRUE(has(all, QStringLiteral("جمع كل")));
  EXPECT_TRUE(has(all, QString::number(total))) << total;
  // The number of the last page equals the page count. Extraction of right-to-left text may put it
  // on either side of the word, so both orders are accepted.
  EXPECT_TRUE(has(all, QStringLiteral("صفحه %1").arg(pageCount)) || has(all, QStringLiteral("%1 صفحه").arg(pageCount)))
      << all.right(300).toStdString();
  // The long word is cut into lines but nothing is lost.
  QString joined = all;
  // Works on a copy, because the memo search below still needs the line breaks.
  joined.remove(QRegularExpression(QStringLiteral("\\s")));
  EXPECT_TRUE(has(joined, kLongWord));
  // The memo begins on one page and ends on a later one.
  int first = -1, last = -1;
  for (int p = 0; p < pages.size(); ++p) {
    if (first < 0 && has(pages[p], QStringLiteral("يادداشت 1\n"))) first = p;
    if (has(pages[p], QStringLiteral("يادداشت %1").arg(kMemoLines))) last = p;
  }
  EXPECT_GE(first, 0);
  // Also fails when the last line was not found, since last is then still -1.
  EXPECT_GT(last, first);
}

}  // namespace

// A TEST_P body runs just for the values instantiated for it, here tuples of database backend and
// road.
VIVUR_CLTAPP_ROADS(PrintTemplateDbTest);
