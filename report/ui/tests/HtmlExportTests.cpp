#include "report/ui/BRExpr.h"
#include "report/ui/BRShape.h"
#include "report/ui/ZpdHTMLExporter.h"
#include "report/ui/ZpdHtmlExportDlg.h"
#include "report/ui/ZpdHtmlSeams.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/ZpdDrawBox.h"
#include "report/ui/ZpdFieldGrid.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/tests/ExportRig.h"

#include "controls/ZfdBaseEdit.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/OrvaBRExporter.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <gtest/gtest.h>

using namespace exporttest;

namespace {

class TTestHTMLExporter : public TZpdHTMLExporter {
 public:
  using TZpdHTMLExporter::TZpdHTMLExporter;
  // Called while the export runs, so what it sets replaces values given to the filter beforehand.
  std::function<void(TTestHTMLExporter&)> Settings;
  // False plays the user who cancels the settings dialog.
  bool Confirm = true;
  bool ShowSettings() override {
    // Cleared before Settings is called, so a test doesn't open its file unless it asks for that.
    ShowFile = false;
    if (Settings) Settings(*this);
    return Confirm;
  }
};

// A picture control of the system's kind, as the export sees it.
class TTestPicture : public TBRPrintable, public IZpdHtmlPicture {
 public:
  using TBRPrintable::TBRPrintable;
  // The encoded image file as a whole. The export has to tell the kind from these bytes, as no
  // format is given beside them.
  QByteArray Bytes;
  bool Stretch = false, Proportional = false, Center = false;
  QByteArray HtmlPictureBytes() const override { return Bytes; }
  bool HtmlStretch() const override { return Stretch; }
  bool HtmlProportional() const override { return Proportional; }
  bool HtmlCenter() const override { return Center; }
  // Draws nothing in a normal run. Only while the report is exported through a TOrvaBRExporter
  // does the control pass itself on, and from there the export asks it for bytes and fitting.
  void Print(int, int) override {
    TCustomBandReport* r = ParentReport();
    if (r && r->ExportIsOrva())
      if (auto* e = dynamic_cast<TOrvaBRExporter*>(r->ExportFilter())) e->ExportControl(this, QString());
  }
};

// A plain red image encoded in memory. The tests use the result both as the picture's contents and
// as the data expected back from the HTML file.
QByteArray imageBytes(int w, int h, const char* format) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::red);
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, format);
  return out;
}

struct HtmlRig : ReportRig {
  std::unique_ptr<TClientDataSet> ds;
  // Consecutive rows share a group because of the whole-number division: five rows give G0, G0,
  // G1, G1, G2, with amounts from 0 to 4.
  explicit HtmlRig(int rows = 5) {
    std::vector<std::pair<QString, int>> data;
    for (int i = 0; i < rows; ++i) data.push_back({QStringLiteral("G%1").arg(i / 2), i});
    ds = MakeRows(data);
    report->SetDataSet(ds.get());
    // The exporter keeps these settings outside its objects; without the reset, the choices of an
    // earlier test could show up in this one.
    TZpdHTMLExporter::Remembered() = {};
  }
  TBRLabel* label(TBRCustomBand* on, const QString& caption, double left = 0) {
    auto* l = Create<TBRLabel>(form);
    l->SetParent(on);
    // A fixed font name and size make the style sheet's text predictable.
    l->Font()->SetName(QStringLiteral("DejaVu Sans"));
    l->Font()->SetSize(10);
    l->Size()->SetLeft(left);
    l->Size()->SetWidth(40);
    l->Size()->SetHeight(6);
    l->SetCaption(caption);
    return l;
  }
  TBRExpr* expr(TBRCustomBand* on, const QString& expression, double left = 0) {
    auto* e = Create<TBRExpr>(form);
    e->SetParent(on);
    e->Size()->SetLeft(left);
    e->Size()->SetWidth(40);
    e->Size()->SetHeight(6);
    e->SetExpression(expression);
    return e;
  }
  // Title, page header, tall details over three pages, page footer.
  void standardBands() {
    label(band(rbTitle, 10), QStringLiteral("TITLE"));
    label(band(rbPageHeader, 10), QStringLiteral("HEADER"));
    expr(band(rbDetail, 80), QStringLiteral("Rows.Name"));
    label(band(rbPageFooter, 10), QStringLiteral("FOOTER"));
  }
  QString exportTo(TTestHTMLExporter& filter) {
    // The pages have to exist before the export. This run also gives the page count that tests
    // compare with the file.
    run();
    // Lives until the export is over, catching messages and opened files, and puts the earlier
    // hooks back when it goes out of scope.
    FeedbackCapture feedback;
    report->ExportToFilter(&filter);
    return filter.FileName;
  }
};

// The texts of the body's band blocks, in order.
QStringList bandTexts(const QJsonObject& root) {
  QStringList out;
  const QList<QJsonObject> bodies = elementsNamed(root, QStringLiteral("body"));
  if (bodies.isEmpty()) return out;
  const QJsonObject container = bodies[0]["children"].toArray()[0].toObject();
  for (const QJsonValue& b : container["children"].toArray()) out << textOf(b.toObject()).trimmed();
  return out;
}

// Takes the first style element only and gives an empty text if there is none.
QString styleSheet(const QJsonObject& root) {
  const QList<QJsonObject> styles = elementsNamed(root, QStringLiteral("style"));
  return styles.isEmpty() ? QString() : styles[0]["text"].toString();
}

#define REQUIRE_HTML5LIB() VIVUR_REQUIRE(html5libReady(), "python3-html5lib")

TEST(HtmlExport, ContinuousShowsTitleAndHeaderOnceAtTheTopAndSummaryAndFooterOnceAtTheEnd) {
  REQUIRE_HTML5LIB();
  HtmlRig rig(7);
  rig.standardBands();
  rig.label(rig.band(rbSummary, 10), QStringLiteral("SUMMARY"));
  TTestHTMLExporter filter(testkit::tempDir() + QStringLiteral("/continuous.htm"));
  rig.exportTo(filter);
  // At least three pages prove that header and footer were printed several times, so finding each
  // of them once in the file means something.
  ASSERT_GE(rig.pages(), 3);
  const QJsonObject html = readHtml(filter.FileName)["root"].toObject();
  // The header comes before the title, as on the first page.
  EXPECT_EQ(bandTexts(html),
            (QStringList{"HEADER", "TITLE", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "SUMMARY", "FOOTER"}));
}

TEST(HtmlExport, PagedGivesEveryLaterPageHeaderAPageBreak) {
  REQUIRE_HTML5LIB();
  HtmlRig rig;
  rig.standardBands();
  TTestHTMLExporter filter(testkit::tempDir() + QStringLiteral("/paged.htm"));
  filter.Settings = [](TTestHTMLExporter& f) {
    // Set from within the export, since this is the point where the real dialog would supply its
    // values.
    f.Paged = true;
    f.ExportMargins = true;
  };
  rig.exportTo(filter);
  const QJsonObject html = readHtml(filter.FileName)["root"].toObject();
  const QStringList texts = bandTexts(html);
  EXPECT_EQ(texts.count(QStringLiteral("HEADER")), rig.pages());
  EXPECT_EQ(texts.count(QStringLiteral("FOOTER")), rig.pages());
  int headers = 0;
  const QJsonObject container = elementsNamed(html, QStringLiteral("body"))[0]["children"].toArray()[0].toObject();
  for (const QJsonValue& v : container["children"].toArray()) {
    const QJsonObject b = v.toObject();
    // Bands are recognised by their text; only page headers are of interest here.
    if (textOf(b).trimmed() != QStringLiteral("HEADER")) continue;
    const QString style = b["attrs"].toObject()["style"].toString();
    EXPECT_TRUE(style.contains(QStringLiteral("margin-top: ")));
    // The first header begins the document and must not carry a break; each later one must, as it
    // starts a new page.
    EXPECT_EQ(style.contains(QStringLiteral("page-break-before: always;")), headers > 0) << headers;
    ++headers;
  }
  EXPECT_EQ(headers, rig.pages());
  // Paged content leaves the top margin to the page headers.
  const QString body = container["attrs"].toObject()["style"].toString();
  EXPECT_TRUE(body.contains(QStringLiteral("margin-left: ")));
  EXPECT_FALSE(body.contains(QStringLiteral("margin-top: ")));
}

// Labels with equal fonts have to share one class. Font0 belongs to the container, the two labels
// both get Font1, and the absence of Font2 shows that no second class was made for the same font.
TEST(HtmlExport, FontsShareClassesAndScaleWithTheZoom) {
  REQUIRE_HTML5LIB();
  HtmlRig rig(1);
  TBRCustomBand* title = rig.band(rbTitle, 20);
  TBRLabel* a = rig.label(title, QStringLiteral("a"));
  TBRLabel* b = rig.label(title, QStringLiteral("b"), 50);
  for (TBRLabel* l : {a, b}) {
    // The labels are to use the font set here and not the one of their band.
    l->SetParentFont(false);
    l->Font()->SetSize(9);
    // The style is a bit set with one bit for each flag. Strike-out is switched on although the
    // export is expected to leave it out, as the check for "line-through" shows.
    l->Font()->SetStyle((1u << fsBold) | (1u << fsItalic) | (1u << fsStrikeOut));
  }
  TTestHTMLExporter filter(testkit::tempDir() + QStringLiteral("/fonts.htm"));
  // The size follows the zoom: 9 points at 125 % are 11.25, written as 11pt.
  filter.Settings = [](TTestHTMLExporter& f) { f.Zoom = 125; };
  rig.exportTo(filter);
  const QJsonObject html = readHtml(filter.FileName)["root"].toObject();
  // A browser reads the style sheet's carriage returns as line feeds.
  const QString css = styleSheet(html);
  EXPECT_TRUE(css.contains(QStringLiteral(".Font1 {font-family: DejaVu Sans;\nfont-size: 11pt;\ncolor: #"))) << css.toStdString();
  EXPECT_TRUE(css.contains(QStringLiteral("font-style: Italic;\nfont-weight: Bold;}"))) << css.toStdString();
  EXPECT_FALSE(css.contains(QStringLiteral("line-through")));
  EXPECT_FALSE(css.contains(QStringLiteral(".Font2")));
  QStringList classes;
  walk(html, [&](const QJsonObject& e) {
    const QString t = textOf(e).trimmed();
    // Only a div without children is taken. A div wrapped around it has the same text and would
    // otherwise be counted as well.
    if (e["tag"].toString() == QStringLiteral("div") && (t == "a" || t == "b") && e["children"].toArray().isEmpty())
      classes << e["attrs"].toObject()["class"].toString().section(u' ', 0, 0);
  });
  EXPECT_EQ(classes, (QStringList{"Font1", "Font1"}));
  const QJsonObject container = elementsNamed(html, QStringLiteral("body"))[0]["children"].toArray()[0].toObject();
  EXPECT_TRUE(container["attrs"].toObject()["class"].toString().startsWith(QStringLiteral("Font0")));
}

TEST(HtmlExport, LineStyles) {
  // Widths are tenths of a millimetre times the zoom: 5 at 100 % gives 0.5mm and 3 at 200 % gives
  // 0.6mm. A solid line of width 1 would be 0.1mm but comes out as 0.2mm, while width 0 stays 0mm.
  const std::tuple<TPenStyle, int, int, const char*> cases[] = {
      {psSolid, 1, 100, "border: 0.2mm solid #000000"},  {psSolid, 0, 100, "border: 0mm solid #000000"},
      {psDash, 5, 100, "border: 0.5mm dashed #000000"},  {psDashDot, 3, 200, "border: 0.6mm dashed #000000"},
      {psDot, 2, 100, "border: 0.2mm dotted #000000"},   {psDashDotDot, 2, 100, "border: 0.2mm dotted #000000"},
      {psInsideFrame, 2, 100, "border: 0.2mm groove #000000"}, {psClear, 2, 100, "border: 0.2mm none #000000"}};
  for (auto [style, width, zoom, css] : cases)
    EXPECT_EQ(TLineBank::LineCss(QStringLiteral("border"), style, clBlack, width, zoom), QString::fromLatin1(css));
  TLineBank top(TZpdLineKind::Top);
  // Asking twice for the same line returns the same class. Numbers are given in the order in which
  // new lines appear, and the bank's kind decides which border the rule names.
  EXPECT_EQ(top.ClassOf(psSolid, clBlack, 1, 100), "TLine0");
  EXPECT_EQ(top.ClassOf(psSolid, clBlack, 1, 100), "TLine0");
  EXPECT_EQ(top.ClassOf(psDash, clBlack, 1, 100), "TLine1");
  EXPECT_EQ(top.Items()[0], "border-top: 0.2mm solid #000000");
}

TEST(HtmlExport, PicturesAreFittedAndEmbeddedByTheirBytesKind) {
  REQUIRE_HTML5LIB();
  struct Case {
    const char* what;
    QByteArray bytes;
    bool stretch, proportional;
    const char* style;  // nullptr: no IMG
    const char* kind;
  };
  // The frame is 100 x 100 pixels. Proportional fitting uses the smaller ratio: 200 x 100 is
  // scaled by 0.5 to 100 x 50, and 50 x 200 by 0.5 to 25 x 100. Stretching ignores the ratio, and
  // with neither flag a smaller picture keeps its own size.
  const Case cases[] = {
      {"wide into a square, proportional", imageBytes(200, 100, "BMP"), false, true, "height: 50px; width: 100px;", "Bmp"},
      {"smaller keeps its size", imageBytes(40, 30, "JPEG"), false, false, "height: 30px; width: 40px;", "JPEG"},
      {"stretched", imageBytes(40, 30, "JPEG"), true, false, "height: 100px; width: 100px;", "JPEG"},
      {"tall, proportional", imageBytes(50, 200, "BMP"), false, true, "height: 100px; width: 25px;", "Bmp"},
      {"PNG is left out", imageBytes(10, 10, "PNG"), false, false, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    HtmlRig rig(1);
    TBRCustomBand* title = rig.band(rbTitle, 40);
    auto* pic = Create<TTestPicture>(rig.form);
    pic->SetParent(title);
    // 100 x 100 screen pixels.
    pic->Size()->SetWidth(26.4583);
    // Sizes are in millimetres: 26.4583 x 96 / 25.4 gives 100 pixels at 96 dpi.
    pic->Size()->SetHeight(26.4583);
    pic->Bytes = c.bytes;
    pic->Stretch = c.stretch;
    pic->Proportional = c.proportional;
    TTestHTMLExporter filter(testkit::tempDir() + QStringLiteral("/pic.htm"));
    rig.exportTo(filter);
    const QList<QJsonObject> imgs = elementsNamed(readHtml(filter.FileName)["root"].toObject(), QStringLiteral("img"));
    // A null style marks a kind that is not exported; the control then leaves no img element
    // behind.
    if (!c.style) {
      EXPECT_TRUE(imgs.isEmpty()) << c.what;
      continue;
    }
    ASSERT_EQ(imgs.size(), 1) << c.what;
    const QJsonObject attrs = imgs[0]["attrs"].toObject();
    EXPECT_EQ(attrs["style"].toString(), QString::fromLatin1(c.style)) << c.what;
    const QString src = attrs["src"].toString();
    EXPECT_TRUE(src.startsWith(QStringLiteral("data:image/%1;base64,").arg(QLatin1String(c.kind)))) << c.what;
    // The payload starts after the first comma. Line breaks left in it do no harm, because
    // fromBase64 skips characters outside its alphabet. Equal bytes show that the picture is
    // embedded as it was and not encoded anew.
    EXPECT_EQ(QByteArray::fromBase64(src.section(u',', 1).remove(QStringLiteral("\r\n")).toLatin1()), c.bytes) << c.what;
  }
}

TEST(HtmlExport, DataModeIsLeftToRightAtFullSizeAndContinuous) {
  REQUIRE_HTML5LIB();
  HtmlRig rig;
  rig.standardBands();
  rig.report->SetBiDiMode(bdRightToLeft);
  auto* dlg = Create<TZpdHtmlExportDlg>(nullptr);
  TTestHTMLExporter filter(testkit::tempDir() + QStringLiteral("/data.htm"));
  // Zoom and paging start with values that the data mode has to override, so the checks below
  // can't pass on defaults.
  filter.Zoom = 150;
  filter.Paged = true;
  dlg->Load(filter);
  // The second choice puts the weight on the data; zoom and paging are then fixed and their
  // controls disabled.
  dlg->rg_FocusOnData->SetItemIndex(1);
  dlg->UpdateEnabling();
  EXPECT_FALSE(dlg->edt_Zoom->Enabled());
  EXPECT_FALSE(dlg->rg_Paged->Enabled());
  // Store runs in the middle of the export, as if the dialog had just been confirmed. The dialog
  // is therefore freed only after exportTo has returned.
  filter.Settings = [dlg](TTestHTMLExporter& f) { dlg->Store(f); };
  rig.exportTo(filter);
  dlg->Free();
  EXPECT_TRUE(filter.DataMode);
  EXPECT_EQ(filter.Zoom, 100);
  EXPECT_FALSE(filter.Paged);
  const QJsonObject html = readHtml(filter.FileName)["root"].toObject();
  // The report itself is right-to-left, so "ltr" can only come from the data mode.
  EXPECT_EQ(elementsNamed(html, QStringLiteral("html"))[0]["attrs"].toObject()["dir"].toString(), "ltr");
  // One header over several bands of detail shows the continuous form, in line with Paged being
  // false.
  EXPECT_EQ(bandTexts(html).count(QStringLiteral("HEADER")), 1);
}

TEST(HtmlExport, OneFilePerSubjectAndCancelLeavesNoFile) {
  // Six rows make three groups of two, and with a new page for each group there are three
  // subjects: n1 and n2, n3 and n4, n5 and n6.
  HtmlRig rig(6);
  TBRGroup* group = rig.add<TBRGroup>(QStringLiteral("G"));
  group->Expression = QStringLiteral("Rows.Grp");
  group->ForceNewPage = true;
  rig.expr(rig.band(rbDetail, 10), QStringLiteral("Rows.Name"));
  // Answers "A" as a final name for group G0 and "B" as an unfinished one for the other two, which
  // so ask for the same name.
  rig.report->OnGetHTMLFileName = [&](QString& name, bool& finalized, int) {
    name = rig.ds->FieldByName(QStringLiteral("Grp"))->AsString() == QStringLiteral("G0") ? QStringLiteral("A")
                                                                                          : QStringLiteral("B");
    finalized = name == QStringLiteral("A");
  };
  const QString dir = testkit::tempDir() + QStringLiteral("/html-subjects");
  // A folder of its own, so the listing below holds nothing but the files of this export.
  QDir().mkpath(dir);
  TTestHTMLExporter filter(dir + QStringLiteral("/Rep.htm"));
  filter.Settings = [](TTestHTMLExporter& f) { f.FilePerSubject = true; };
  rig.exportTo(filter);
  // The final name is used as it is, after the "Rep" of the file name. The unfinished ones get a
  // six-digit number that keeps them apart; it matches the subject's place in the run, so the
  // first "B" has 2 and not 1.
  EXPECT_EQ(filesIn(dir), (QStringList{"RepA.htm", "RepB-000002.htm", "RepB-000003.htm"}));
  QFile second(dir + QStringLiteral("/RepB-000002.htm"));
  ASSERT_TRUE(second.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(second.readAll());
  // The second file holds the records of its own group and none of the first.
  EXPECT_TRUE(text.contains(QStringLiteral("n3")) && text.contains(QStringLiteral("n4")) && !text.contains(QStringLiteral("n1")));

  const QString cancelDir = testkit::tempDir() + QStringLiteral("/html-cancel");
  QDir().mkpath(cancelDir);
  TTestHTMLExporter cancelled(cancelDir + QStringLiteral("/Rep.htm"));
  cancelled.Confirm = false;
  rig.exportTo(cancelled);
  // Refusing the settings must end the export before a file is created, not leave an empty one.
  EXPECT_TRUE(filesIn(cancelDir).isEmpty());
  EXPECT_TRUE(rig.report->Cancelled);
}

// A column set built over a sub-detail: a header row whose first cell
// spans two columns and rows of three cells that say how their vertical
// and top lines go.
TEST(HtmlExport, ABuiltColumnSetBecomesTableRowsWithTheirLines) {
  REQUIRE_HTML5LIB();
  RegisterZpdComponentClasses();
  HtmlRig rig(1);
  rig.report->SetBiDiMode(bdRightToLeft);
  auto lines = MakeRows({{"a", 1}, {"b", 2}, {"c", 3}}, QStringLiteral("Lines"));
  // Answers for "Lines" only; other names get null.
  rig.report->DataSetByNameHook = [&](const QString& n) { return n == QLatin1String("Lines") ? lines.get() : nullptr; };
  auto* sd = rig.add<TBRSubDetail>(QStringLiteral("SubDetail1"), 6);
  sd->SetDataSet(lines.get());
  sd->Bands()->SetHasHeader(true);
  // Header and sub-detail need these names, because the rows below say by name which band they
  // belong to.
  sd->HeaderBand()->SetName(QStringLiteral("Hdr1"));
  auto* md = Create<TZpdMetaData>(rig.form, false);
  md->BiDiMode = bdRightToLeft;
  // Switches the vertical line on for the whole model; a cell that sets no state of its own
  // follows this.
  md->VLine()->SetExists(true);
  for (double w : {30.0, 40.0, 40.0}) md->AppendColumn()->SetWidth(w);
  // The expandable column gets no fixed width, which is why the style sheet has an empty rule for
  // c2 but 30mm and 40mm for the other two.
  md->Cols()->Items(2)->SetExpandable(true);
  // Adds a row with one cell for each column. The columns therefore have to exist before the first
  // call, or Cell(0) to Cell(2) would have nothing to return.
  auto row = [&](const char* name, TZpdMetaDataBandType type) {
    TZpdRow* r = md->Rows()->Add();
    for (int i = 0; i < md->Cols()->Count(); ++i) r->Cells()->Add();
    r->SetBandName(QString::fromLatin1(name));
    r->SetBandType(type);
    r->SetHeight(6);
    return r;
  };
  TZpdRow* hdr = row("Hdr1", btHdr);
  hdr->Cell(0)->SetFixCap(QStringLiteral("first <b>&</b>"));
  // The first cell covers the second as well, so the header row is written with two cells, not
  // three.
  hdr->Cell(0)->SetColSpan(2);
  hdr->Cell(2)->SetFixCap(QStringLiteral("third"));
  TZpdRow* body = row("SubDetail1", btSubDet);
  body->Cell(0)->SetCellContentKind(ckExpr);
  body->Cell(0)->SetExpression(QStringLiteral("Lines.Name"));
  body->Cell(0)->SetVLineState(cvDraw);
  body->Cell(1)->SetFixCap(QStringLiteral("second"));
  body->Cell(1)->TopLine()->SetExists(true);
  body->Cell(2)->SetCellContentKind(ckExpr);
  body->Cell(2)->SetExpression(QStringLiteral("Lines.Amount"));
  body->Cell(2)->SetVLineState(cvHide);
  // Comes after the whole model is filled in, since this is the step that turns it into controls
  // on the report's bands.
  md->BuildBands(rig.report);

  TTestHTMLExporter filter(testkit::tempDir() + QStringLiteral("/columns.htm"));
  rig.exportTo(filter);
  const QJsonObject html = readHtml(filter.FileName)["root"].toObject();
  const QList<QJsonObject> rows = elementsNamed(html, QStringLiteral("tr"));
  // One header row and one row for each of the three records in Lines.
  ASSERT_EQ(rows.size(), 4);
  const auto tdClass = [](const QJsonObject& td) { return td["attrs"].toObject()["class"].toString(); };
  const QJsonArray head = rows[0]["children"].toArray();
  ASSERT_EQ(head.size(), 2);
  EXPECT_EQ(head[0].toObject()["attrs"].toObject()["colspan"].toString(), "2");
  EXPECT_EQ(textOf(head[0].toObject()), QStringLiteral("first <b>&</b>"));
  // The markup in the caption has to arrive as text: the characters are read back unchanged and no
  // b element comes into being.
  EXPECT_TRUE(elementsNamed(head[0].toObject(), QStringLiteral("b")).isEmpty()) << "data stays text";
  EXPECT_EQ(tdClass(head[1].toObject()), "LineTD");
  for (int r = 1; r <= 3; ++r) {
    const QJsonArray tds = rows[r]["children"].toArray();
    ASSERT_EQ(tds.size(), 3);
    // The first cell never draws the line, whatever it asks; a default one
    // follows the model; a hidden one draws none.
    EXPECT_EQ(tdClass(tds[0].toObject()), "");
    EXPECT_EQ(tdClass(tds[1].toObject()), "LineTD");
    EXPECT_EQ(tdClass(tds[2].toObject()), "");
    EXPECT_EQ(textOf(tds[0].toObject()).trimmed(), QStringLiteral("n%1").arg(r));
    // The top line sits on the block inside the cell, whereas the vertical line is a class of the
    // cell itself.
    EXPECT_TRUE(tds[1].toObject()["children"].toArray()[0].toObject()["attrs"].toObject()["class"].toString().contains(
        QStringLiteral("TLine0")));
  }
  const QList<QJsonObject> cols = elementsNamed(html, QStringLiteral("col"));
  // Four rows of three columns make twelve col elements, so each row carries its own set of
  // columns.
  ASSERT_EQ(cols.size(), 12);
  EXPECT_EQ(cols[2]["attrs"].toObject()["class"].toString(), "c2");
  const QString css = styleSheet(html);
  for (const char* rule : {".LineTD {border-Right: 0.2mm solid #000000}", ".c0 {width: 30mm}", ".c1 {width: 40mm}",
                           ".c2 {}", ".TLine0 {border-top: 0.2mm solid #000000}"})
    EXPECT_TRUE(css.contains(QString::fromLatin1(rule))) << rule << "\n" << css.toStdString();
}

TEST(HtmlExport, EmptyBlocksSwallowNothingAndShapesRenderAsSvg) {
  REQUIRE_HTML5LIB();
  HtmlRig rig(1);
  TBRCustomBand* title = rig.band(rbTitle, 40);
  // The empty label is the point of the test: it must still be written as a properly closed block.
  rig.label(title, QString());
  auto* shape = Create<TBRShape>(rig.form);
  shape->SetParent(title);
  shape->SetName(QStringLiteral("Shape1"));
  shape->Size()->SetLeft(50);
  shape->Size()->SetWidth(20);
  shape->Size()->SetHeight(10);
  // A cross-hatched brush has no plain colour to stand for it, so the SVG needs a pattern.
  shape->Brush()->SetStyle(bsCross);
  rig.label(title, QStringLiteral("after"), 80);
  TTestHTMLExporter filter(testkit::tempDir() + QStringLiteral("/svg.htm"));
  rig.exportTo(filter);
  const QJsonObject read = readHtml(filter.FileName);
  const QJsonObject html = read["root"].toObject();
  const QJsonObject container = elementsNamed(html, QStringLiteral("body"))[0]["children"].toArray()[0].toObject();
  const QJsonObject block = container["children"].toArray()[0].toObject();
  // HTML ignores the self-closing form on a div. An empty label written that way would take the
  // shape and the last label in as its children, and the band would have fewer than three.
  ASSERT_EQ(block["children"].toArray().size(), 3) << "each control a block of its own";
  EXPECT_EQ(textOf(block["children"].toArray()[2].toObject()).trimmed(), "after");
  const QJsonArray svgs = read["svgs"].toArray();
  ASSERT_EQ(svgs.size(), 1);
  const QString svg = svgs[0].toString();
  // The drawing's coordinates are the shape's own millimetres, starting at 0 and 20 wide.
  EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 20"))) << svg.toStdString();
  EXPECT_TRUE(svg.contains(QStringLiteral("<pattern"))) << svg.toStdString();
  // A second reader takes the SVG on its own, apart from the page around it.
  QSvgRenderer renderer(svg.toUtf8());
  EXPECT_TRUE(renderer.isValid()) << svg.toStdString();
}

// A grid with fixed answers: the test fills Rows, while caption width, middle lines and stretching
// are constants. As with the picture, Print acts only during an export and hands the control over
// as a field grid.
class TTestFieldGrid : public TBRPrintable, public IZpdHtmlFieldGrid {
 public:
  using TBRPrintable::TBRPrintable;
  std::vector<TRow> Rows;
  std::vector<TRow> HtmlRows() const override { return Rows; }
  double HtmlCaptionColWidth() const override { return 25; }
  bool HtmlDrawMidLines() const override { return true; }
  bool HtmlAutoStretch() const override { return false; }
  void Print(int, int) override {
    TCustomBandReport* r = ParentReport();
    if (r && r->ExportIsOrva())
      if (auto* e = dynamic_cast<TOrvaBRExporter*>(r->ExportFilter())) e->ExportFieldGrid(this);
  }
};

TEST(HtmlExport, AFieldGridBecomesATableOfCaptionsAndValues) {
  REQUIRE_HTML5LIB();
  HtmlRig rig(1);
  rig.report->SetBiDiMode(bdRightToLeft);
  TBRCustomBand* title = rig.band(rbTitle, 40);
  auto* grid = Create<TTestFieldGrid>(rig.form);
  grid->SetParent(title);
  grid->Size()->SetWidth(80);
  grid->Size()->SetHeight(20);
  grid->Frame()->SetDrawTop(true);
  IZpdHtmlFieldGrid::TRow name;
  name.Caption.Text = QStringLiteral("نام");
  name.Value.Text = QStringLiteral("علي <رضايي>");
  name.Value.Alignment = taRightJustify;
  // A copy of the first row, so the alignment carries over and only the differences are set below.
  IZpdHtmlFieldGrid::TRow code = name;
  code.Caption.Text = QStringLiteral("كد");
  // The line break has to become a br element, which textOf reads back as a single line feed.
  code.Value.Text = QStringLiteral("12\r\n34");
  code.Value.Transparent = false;
  // The colour is stored with red in the lowest byte: 0x00FFFF has blue 00, green FF and red FF,
  // which is #FFFF00 in CSS.
  code.Value.Color = 0x00FFFF;
  grid->Rows = {name, code};
  TTestHTMLExporter filter(testkit::tempDir() + QStringLiteral("/grid.htm"));
  rig.exportTo(filter);
  const QJsonObject html = readHtml(filter.FileName)["root"].toObject();
  const QList<QJsonObject> rows = elementsNamed(html, QStringLiteral("tr"));
  ASSERT_EQ(rows.size(), 2);
  auto td = [&](int r, int c) { return rows[r]["children"].toArray()[c].toObject(); };
  // The class names list the sides that are not drawn. A caption keeps its left side, the line
  // towards its value in a right-to-left grid. The second row also keeps the top side, the line
  // between the rows, which the first row must not have.
  EXPECT_EQ(td(0, 0)["attrs"].toObject()["class"].toString(), "Line0 NoBottom NoRight NoTop");
  EXPECT_EQ(td(0, 1)["attrs"].toObject()["class"].toString(), "");
  EXPECT_EQ(td(1, 0)["attrs"].toObject()["class"].toString(), "Line0 NoBottom NoRight");
  EXPECT_EQ(td(1, 1)["attrs"].toObject()["class"].toString(), "Line0 NoBottom NoRight NoLeft");
  EXPECT_EQ(td(1, 1)["attrs"].toObject()["style"].toString(), "background-color: #FFFF00;");
  EXPECT_EQ(textOf(td(0, 1)), QStringLiteral("علي <رضايي>"));
  EXPECT_EQ(textOf(td(1, 1)), QStringLiteral("12\n34"));
  const QJsonObject valueDiv = td(0, 1)["children"].toArray()[0].toObject();
  EXPECT_EQ(valueDiv["attrs"].toObject()["style"].toString(), "text-align: Left;") << "right-justified in a right-to-left grid";
  const QList<QJsonObject> cols = elementsNamed(html, QStringLiteral("col"));
  ASSERT_EQ(cols.size(), 2);
  EXPECT_EQ(cols[0]["attrs"].toObject()["style"].toString(), "width: 25mm;");
}

TEST(HtmlExport, ATemplatesDrawBoxAndFieldGridExportTheirDrawingAndTable) {
  REQUIRE_HTML5LIB();
  HtmlRig rig(1);
  rig.report->SetBiDiMode(bdRightToLeft);
  TBRCustomBand* title = rig.band(rbTitle, 40);
  auto* box = Create<TZpdDrawBox>(rig.form);
  box->SetName(QStringLiteral("Drawing"));
  box->SetParent(title);
  box->Size()->SetWidth(40);
  box->Size()->SetHeight(20);
  auto* cellBox = static_cast<TZpdZDElement*>(box->DrawElements()->Add());
  cellBox->BrushStyle = bsSolid;
  cellBox->BrushColor = clYellow;
  // Edges are a bit set too; only the top one is chosen, so a single stroke is expected further
  // down.
  cellBox->BoxEdges = 1u << feTop;
  // Only the right and bottom sides are placed, which gives a box 30 mm wide and 10 mm high from
  // the default left and top.
  cellBox->SetMM(TZpdZDElement::sRight, 30);
  cellBox->SetMM(TZpdZDElement::sBottom, 10);
  auto* grid = Create<TZpdFieldGrid>(rig.form);
  grid->SetParent(title);
  grid->Size()->SetLeft(50);
  grid->Size()->SetWidth(80);
  grid->Size()->SetHeight(20);
  grid->SetCaptionColWidth(25);
  for (const char* caption : {"نام", "كد"}) {
    TZPFGField* f = grid->Fields()->Add();
    f->Caption = QString::fromUtf8(caption);
    // The fields have no value here. With this flag left on, their captions could disappear and
    // the row with them.
    f->HideCaptionIfEmpty = false;
  }
  grid->Fields()->Items(1)->Enabled = false;
  TTestHTMLExporter filter(testkit::tempDir() + QStringLiteral("/template.htm"));
  rig.exportTo(filter);
  const QJsonObject read = readHtml(filter.FileName);
  const QList<QJsonObject> rows = elementsNamed(read["root"].toObject(), QStringLiteral("tr"));
  ASSERT_EQ(rows.size(), 1) << "a disabled row shows nothing";
  EXPECT_EQ(textOf(rows[0]["children"].toArray()[0].toObject()), QStringLiteral("نام"));
  const QList<QJsonObject> cols = elementsNamed(read["root"].toObject(), QStringLiteral("col"));
  ASSERT_EQ(cols.size(), 2);
  EXPECT_EQ(cols[0]["attrs"].toObject()["style"].toString(), "width: 25mm;");
  const QJsonArray svgs = read["svgs"].toArray();
  ASSERT_EQ(svgs.size(), 1);
  const QString svg = svgs[0].toString();
  EXPECT_TRUE(svg.contains(QStringLiteral("#FFFF00"))) << svg.toStdString();
  // One stroke: the top side only, across the box.
  EXPECT_EQ(svg.count(QStringLiteral("Stroke:")), 1) << svg.toStdString();
  // The stroke is drawn slightly inside the box: it starts 0.1 from both edges and ends at 29.8 of
  // the 30 mm.
  EXPECT_TRUE(svg.contains(QStringLiteral("d=\"M0.1 0.1 L29.8 0.1 \""))) << svg.toStdString();
  EXPECT_TRUE(QSvgRenderer(svg.toUtf8()).isValid()) << svg.toStdString();
}

TEST(HtmlExport, TheDialogRefusesAndRemembers) {
  HtmlRig rig(1);
  // An empty file name is what the first refusal below depends on.
  TTestHTMLExporter filter{QString()};
  filter.Report = rig.report;
  auto* dlg = Create<TZpdHtmlExportDlg>(nullptr);
  dlg->Load(filter);
  EXPECT_FALSE(dlg->cb_Modes->Visible());
  // Stands for a press of OK. FormCloseQuery is then called directly, so the dialog is never
  // really shown.
  dlg->SetModalResult(mrOk);
  {
    ModalSteps steps;
    // The answer is prepared before the query is made, because the message it belongs to appears
    // inside that call.
    steps.Answer(mrOk);
    bool canClose = true;
    dlg->FormCloseQuery(dlg, canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(steps.Messages, QStringList{"نام فايل html تعيين نشده است."});
  }
  // With a file name in place, the zoom is the only reason left to refuse.
  dlg->edt_FileName->SetText(QStringLiteral("/tmp/x.htm"));
  // The two values just outside the allowed range of 20 to 500. ModalSteps is new in each pass, so
  // its list holds the message of that pass alone.
  for (int zoom : {19, 501}) {
    dlg->edt_Zoom->SetAsInteger(zoom);
    ModalSteps steps;
    steps.Answer(mrOk);
    bool canClose = true;
    dlg->FormCloseQuery(dlg, canClose);
    EXPECT_FALSE(canClose) << zoom;
    EXPECT_EQ(steps.Messages, QStringList{"بزرگنمايي بايد بين 20 و 500 باشد."});
  }
  // The arrows step the zoom within its range.
  dlg->edt_Zoom->SetAsInteger(499);
  // True steps up and false steps down. The second click at each end must change nothing: 499 goes
  // to 500 and stays, 21 goes to 20 and stays.
  dlg->up_Zoom->Click(true);
  EXPECT_EQ(dlg->edt_Zoom->GetAsInteger(), 500);
  dlg->up_Zoom->Click(true);
  EXPECT_EQ(dlg->edt_Zoom->GetAsInteger(), 500);
  dlg->edt_Zoom->SetAsInteger(21);
  dlg->up_Zoom->Click(false);
  dlg->up_Zoom->Click(false);
  EXPECT_EQ(dlg->edt_Zoom->GetAsInteger(), 20);
  dlg->rg_FocusOnData->SetItemIndex(1);
  dlg->UpdateEnabling();
  EXPECT_FALSE(dlg->up_Zoom->Enabled()) << "the data mode keeps 100 %";
  // Back to the first choice, as the data mode disables paging too and would hide the effect of
  // the next setting.
  dlg->rg_FocusOnData->SetItemIndex(0);
  dlg->UpdateEnabling();
  dlg->cb_ExportInNewFile->SetChecked(true);
  dlg->UpdateEnabling();
  EXPECT_FALSE(dlg->rg_Paged->Enabled());
  // Being disabled is not enough; the choice is also put back to the first item.
  EXPECT_EQ(dlg->rg_Paged->ItemIndex(), 0);
  bool canClose = true;
  // The zoom is 20 and the file name is filled in by now, so the query agrees without a message
  // and no answer has to be prepared.
  dlg->FormCloseQuery(dlg, canClose);
  EXPECT_TRUE(canClose);
  dlg->Free();
}

}  // namespace
