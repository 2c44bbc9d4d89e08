// The previews of a template and of a column set, in a program of their
// own: the report engine's preview loop runs once per process here.
#include "designer/print/tests/MDDefFixture.h"

namespace {

// Runs the report's preview; once its pages are made, a picture of the
// first goes to `shot` and the pages are printed to `pdf`. Answers the
// picture.
QImage PreviewPages(TPrnTemplate* t, const QString& shot, const QString& pdf) {
  QImage page;
  EXPECT_NE(t->Report, nullptr);
  if (!t->Report) return page;
  EXPECT_TRUE(t->Report->DesignPreview);
  TBandReport* report = t->Report;
  report->OnPreview = [&, report, t](TObject*) {
    auto* preview = Create<TBRPreview>(t);
    preview->AttachPrinter(report->BRPrinter());
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [&, timer, preview, report] {
      TBRPrinter* p = report->BRPrinter();
      if (!report->Available() || !p || p->Status() != TBRPrinterStatus::Finished) return;
      // Stopped at once: the preview's wait loop runs no deferred deletes.
      timer->stop();
      timer->deleteLater();
      RunShowingException([&] {
        page = PageImage(*p, 1);
        page.save(shot);
        p->Job().SetOutputFile(pdf);
        p->PrintRecordedPages();
      });
      preview->AttachPrinter(nullptr);
    });
    timer->start(10);
  };
  report->Preview();
  return page;
}

// The text of a PDF without direction marks.
QString PdfText(const QString& pdf) {
  QString text = runTool("pdftotext", {pdf, QStringLiteral("-")});
  text.remove(QRegularExpression(QStringLiteral("[\u200E\u200F\u202A-\u202E]")));
  return text.normalized(QString::NormalizationForm_KC);
}

// The child's preview shows the root's label and its own title, on screen
// and printed.
TEST_P(ZpdDefDialog, ThePreviewOfAChildShowsItsRootsLabelAndItsTitle) {
  const TTemplateTexts texts(app->dd_Units);
  const int root = insert("root", 0, -1, -1, 1, texts.Root);
  const int child = insert("child", Kind, root, -1, 1, texts.Child);
  open();
  select(child);
  const QString dir = testkit::tempDir();
  const QString shot = dir + QStringLiteral("/child-preview-%1.png").arg(isHttp() ? "http" : "local");
  const QString pdf = dir + QStringLiteral("/child-preview-%1.pdf").arg(isHttp() ? "http" : "local");
  QImage page;
  dlg->OnPreview = [&](TPrnTemplate* t) { page = PreviewPages(t, shot, pdf); };
  click(dlg->btn_Preview);
  EXPECT_EQ(dlg->Previewed, 1);
  ASSERT_FALSE(page.isNull());
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
  const QString text = PdfText(pdf);
  for (const QString& s : {u8("برچسب ريشه"), u8("عنوان فرزند")})
    EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
  // Ctrl on Preview moves the row to another kind instead.
  keys = Ctrl;
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* box) {
      EXPECT_QEQ(box->Caption(), QStringLiteral("Change Zpd Kind"));
      box->SetModalResult(mrCancel);
    });
    click(dlg->btn_Preview);
  }
  EXPECT_EQ(dlg->Previewed, 1);
}

// A column set's preview shows its template's label and its own header
// cell, on screen and printed.
TEST_P(MDDefDialog, ThePreviewOfASetShowsItsTemplateAndItsCells) {
  const TTemplateTexts texts(app->dd_Units);
  const int root = insert("root", 0, -1, -1, 1, texts.Root);
  const int child = insert("child", Kind, root, -1, 1);
  const int set = insertSet("set", child, -1, 1, ColumnSetText(app->dd_Units, u8("سرستون اول")));
  openSets();
  current(set);
  const QString dir = testkit::tempDir();
  const QString shot = dir + QStringLiteral("/set-preview-%1.png").arg(isHttp() ? "http" : "local");
  const QString pdf = dir + QStringLiteral("/set-preview-%1.pdf").arg(isHttp() ? "http" : "local");
  QImage page;
  md->OnPreview = [&](TPrnTemplate* t) { page = PreviewPages(t, shot, pdf); };
  click(md->btn_Preview);
  EXPECT_EQ(md->Previewed, 1);
  ASSERT_FALSE(page.isNull());
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
  const QString text = PdfText(pdf);
  for (const QString& s : {u8("برچسب ريشه"), u8("سرستون اول")})
    EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
}

VIVUR_CDSFRAME_ROADS(ZpdDefDialog);
VIVUR_CDSFRAME_ROADS(MDDefDialog);

}  // namespace
