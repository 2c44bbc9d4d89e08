/*
 * Runs small reports through the PDF export and checks what reaches the disk and the user. Most
 * tests build a SubjectRig, run it, and hand ExportToFilter a filter whose dialog answers are
 * preset. They then list the written files or read them back with the poppler tools, while
 * FeedbackCapture collects the messages shown and the files opened. Rounding, file naming and the
 * settings dialog are tested without an export. Two tests replace the shared progress factory with
 * one that refers to their local variables, so they must reset it before they end.
 */
#include "report/ui/ZpdPDFExporter.h"
#include "report/ui/tests/ExportRig.h"

#include "controls/ZfdBaseEdit.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/ZpdPDFExportDlg.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QRegularExpression>
#include <optional>
#include <gtest/gtest.h>

using namespace exporttest;

namespace {

// The filter with the dialog's answers given by the test.
class TTestPDFExporter : public TZpdPDFExporter {
 public:
  using TZpdPDFExporter::TZpdPDFExporter;
  bool Confirm = true;
  bool PerSubject = false;
  int SettingsShown = 0;
  // Fills the filter's fields in place of a user, and its result decides whether the export goes
  // on. The counter lets a test prove that the settings are asked for once per export and not once
  // per file.
  bool ShowSettings() override {
    ++SettingsShown;
    FilePerSubject = PerSubject;
    Subject = QStringLiteral("مانده حساب");
    Keywords = QStringLiteral("فروش, مشتري");
    return Confirm;
  }
};

// The final "-" makes pdftotext write to standard output, so the text comes back as the result and
// no second file appears beside the PDF.
QString pdfText(const QString& file) { return runTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}); }

TEST(PdfExport, PointsFromPixelsRoundHalfUp) {
  // The factor is 72/96, or 0.75: 794 pixels give 595.5 and round up to 596, while 1123 give
  // 842.25 and round down to 842. One pixel gives 0.75 and so becomes 1 point; only 0 stays 0.
  const std::pair<int, int> cases[] = {{794, 596}, {1123, 842}, {96, 72}, {1, 1}, {2, 2}, {0, 0}};
  for (auto [px, pt] : cases) EXPECT_EQ(TZpdPdfDocument::PixelsToPoints(px), pt) << px;
}

TEST(PdfExport, APersianReportOfThreePagesBecomesOnePdfWithItsInformationAndEmbeddedFonts) {
  VIVUR_REQUIRE(popplerReady(), "poppler-utils");
  SubjectRig rig({{"الف", 1}, {"ب", 2}, {"پ", 3}});
  rig.run();
  ASSERT_EQ(rig.pages(), 3);
  FeedbackCapture feedback;
  const QString file = testkit::tempDir() + QStringLiteral("/Rep.pdf");
  TTestPDFExporter filter(file);
  rig.report->ExportToFilter(&filter);
  EXPECT_EQ(filter.Title, QStringLiteral("گزارش مشتريان"));
  EXPECT_EQ(feedback.Opened, QStringList{file}) << "show-file opens the one file";
  EXPECT_TRUE(feedback.Messages.isEmpty());

  const QString info = runTool(QStringLiteral("pdfinfo"), {file});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
  // These are the 794 by 1123 pixels of the rounding test, so truncating instead of rounding would
  // show here as 595.
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+596 x 842 pts")))) << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("گزارش مشتريان"))) << "Title";
  // No application object in this test: the Creator names no application.
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Unknown Application")))) << info.toStdString();
  const QString meta = runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), file});
  for (const QString& entry : {QStringLiteral("مانده حساب"), QStringLiteral("فروش, مشتري"),
                               QStringLiteral("Orva PDF engine"), QStringLiteral("گزارش مشتريان")})
    EXPECT_TRUE(meta.contains(entry)) << entry.toStdString() << "\n" << meta.toStdString();

  // pdffonts prints a heading and a line of dashes before the fonts, and mid(2) drops both. The
  // assertion after it keeps the loop from passing with no font checked.
  const QStringList fonts = runTool(QStringLiteral("pdffonts"), {file}).split(u'\n', Qt::SkipEmptyParts).mid(2);
  ASSERT_FALSE(fonts.isEmpty());
  for (const QString& line : fonts) {
    // name type encoding emb sub uni object ID: the "emb" column is the
    // fourth from the end.
    const QStringList cols = line.split(u' ', Qt::SkipEmptyParts);
    ASSERT_GE(cols.size(), 7) << line.toStdString();
    // The column is counted from the end because a font type such as "CID TrueType" contains a
    // blank and shifts everything after it. The object ID prints as two numbers, so a row ends in
    // emb, sub, uni, number, generation, which puts emb at size - 5.
    EXPECT_EQ(cols[cols.size() - 5], QStringLiteral("yes")) << "not embedded: " << line.toStdString();
  }
  // pdftotext wraps runs in directional embeddings; the words within a run
  // must come in logical order.
  QString text = pdfText(file);
  text.remove(QRegularExpression(QStringLiteral("[\u200E\u200F\u202A-\u202E]")));
  // The wanted strings are brought to NFKC before the search, which folds Arabic presentation
  // forms into their base letters. The extracted text has only lost its direction marks.
  for (const QString& s : {QStringLiteral("مشتري الف"), QStringLiteral("مشتري ب"), QStringLiteral("مشتري پ"),
                           QStringLiteral("n1"), QStringLiteral("n3")})
    EXPECT_TRUE(text.contains(s.normalized(QString::NormalizationForm_KC))) << s.toStdString() << "\n"
                                                                          << text.toStdString();
}

// Per subject: the names come from the run that made the pages, and every
// name lands in the chosen file's folder.
TEST(PdfExport, OneFilePerSubjectNamesEachFileAndKeepsItsOwnPagesWhenTheDataChanged) {
  VIVUR_REQUIRE(popplerReady(), "poppler-utils");
  SubjectRig rig({{"A", 1}, {"B", 2}, {"a/b:c", 3}});
  rig.run();
  ASSERT_EQ(rig.pages(), 3);
  // A customer added after the preview: the preview's pages no longer
  // match the data.
  rig.ds->AppendRecord({QStringLiteral("AA"), QStringLiteral("n4"), QVariant::fromValue(Currency(4))});
  // Sorted by Grp, the new AA falls between A and B. Files paired with the old three pages would
  // therefore be off by one from the second subject on.
  rig.ds->SetIndexFieldNames(QStringLiteral("Grp"));
  rig.ds->First();
  int modesAsked = 0;
  rig.report->OnGetHTMLFileNameModes = [&](QStringList& modes) {
    // Counts the calls, since the modes belong to the whole export and must be asked for once
    // however many subjects follow.
    ++modesAsked;
    modes << QStringLiteral("كد") << QStringLiteral("نام");
  };
  rig.report->OnGetHTMLFileName = [&](QString& name, bool& finalized, int mode) {
    // The name is read from the record current at the time of the call. Only A is declared final,
    // so the other subjects must get a counter added to their names.
    name = rig.currentGrp();
    finalized = name == QStringLiteral("A");
  };
  FeedbackCapture feedback;
  const QString dir = testkit::tempDir() + QStringLiteral("/per-subject");
  QDir().mkpath(dir);
  TTestPDFExporter filter(dir + QStringLiteral("/Rep.pdf"));
  filter.PerSubject = true;
  rig.report->ExportToFilter(&filter);
  EXPECT_EQ(modesAsked, 1);
  EXPECT_EQ(filter.SettingsShown, 1);
  // The counter is the subject's position and also advances for a final name: A is 1 but shows no
  // number, so AA gets 000002. In the last name the slash and the colon have become dashes, which
  // keeps the file in this folder.
  EXPECT_EQ(filesIn(dir), (QStringList{"RepA.pdf", "RepAA-000002.pdf", "RepB-000003.pdf", "Repa-b-c-000004.pdf"}));
  const std::pair<const char*, const char*> owners[] = {
      {"RepA.pdf", "MAM"}, {"RepAA-000002.pdf", "MAAM"}, {"RepB-000003.pdf", "MBM"}, {"Repa-b-c-000004.pdf", "Ma/b:cM"}};
  for (auto [file, mark] : owners) {
    const QString text = pdfText(dir + u'/' + QString::fromLatin1(file));
    // Each page carries its group between two M letters. Exactly one such mark proves that no
    // neighbour's page slipped in, and the next check proves that it is the right one.
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("M[A-Za-z/:]+M"))), 1) << file << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromLatin1(mark))) << file << "\n" << text.toStdString();
  }
  // Several files give one closing message with their number and the chosen path, and none of them
  // is opened, unlike the export to a single file.
  ASSERT_EQ(feedback.Messages.size(), 1);
  EXPECT_TRUE(feedback.Messages[0].startsWith(QStringLiteral("گزارش چاپي در 4 فايل PDF ذخيره گرديد.")));
  EXPECT_TRUE(feedback.Messages[0].contains(dir + QStringLiteral("/Rep.pdf")));
  EXPECT_TRUE(feedback.Opened.isEmpty());
}

TEST(PdfExport, FileNamesOfSubjects) {
  struct Case {
    const char* chosen;
    std::vector<std::tuple<const char*, bool, int>> subjects;
    QStringList paths;
  };
  // Each case gives the chosen path, then the subjects as name, final flag and counter, then the
  // expected paths. A final name goes without its counter unless it was used before. The case with
  // .pdf twice must end in a single .pdf, and a path without an extension gets none.
  const Case cases[] = {
      {"/out/Rep.pdf", {{"A", true, 1}, {"B", false, 2}}, {"/out/RepA.pdf", "/out/RepB-000002.pdf"}},
      {"Rep.pdf", {{"A", true, 1}}, {"RepA.pdf"}},
      // The same finalized name twice: the second takes the counter.
      {"/out/Rep.pdf", {{"X", true, 1}, {"X", true, 2}}, {"/out/RepX.pdf", "/out/RepX-000002.pdf"}},
      {"/out/Rep.pdf.x.pdf", {{"A", true, 1}}, {"/out/RepA.pdf"}},
      {"/out/Rep", {{"A", false, 7}}, {"/out/RepA-000007"}},
  };
  for (const Case& c : cases) {
    // The object remembers the names it has given out, which is how the second X is noticed. A new
    // one for each case keeps the cases apart, and the subjects must be passed in order.
    TZpdSubjectFiles files(QString::fromUtf8(c.chosen));
    QStringList got;
    for (auto [name, finalized, counter] : c.subjects)
      got << files.PathFor(CleanSubjectName(QString::fromUtf8(name)), finalized, counter);
    EXPECT_EQ(got, c.paths) << c.chosen;
  }
  // The name rule is the platform's (CleanFileNamePart), at 200 bytes.
  EXPECT_EQ(CleanSubjectName(QStringLiteral("../a/b")), QStringLiteral("-a-b"));
  // U+0628 takes two bytes in UTF-8, so the limit of 200 bytes keeps 100 of the 300 letters.
  // Counting characters instead would keep 200.
  EXPECT_EQ(CleanSubjectName(QString(300, QChar(0x0628))), QString(100, QChar(0x0628)));
}

TEST(PdfExport, CancelWritesNothingAndAnUnwritableFileSaysWhichAndWhy) {
  SubjectRig rig({{"A", 1}, {"B", 2}});
  rig.run();
  FeedbackCapture feedback;
  const QString dir = testkit::tempDir() + QStringLiteral("/cancel");
  QDir().mkpath(dir);
  TTestPDFExporter cancelled(dir + QStringLiteral("/Rep.pdf"));
  // A refused dialog must end the export before anything is created, so the folder stays empty and
  // the user sees neither a message nor an opened file.
  cancelled.Confirm = false;
  rig.report->ExportToFilter(&cancelled);
  EXPECT_TRUE(filesIn(dir).isEmpty());
  EXPECT_TRUE(feedback.Messages.isEmpty() && feedback.Opened.isEmpty());

  const QString missing = dir + QStringLiteral("/no/such/folder/Rep.pdf");
  TTestPDFExporter unwritable(missing);
  try {
    rig.report->ExportToFilter(&unwritable);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    // The message separates its lines with a bare carriage return: a heading, an empty line, the
    // file name and the reason. The last is checked only by its beginning, because the system's
    // own text varies.
    const QStringList lines = e.Message.split(u'\r');
    ASSERT_EQ(lines.size(), 4) << e.Message.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("خطا حين ذخيره فايل PDF"));
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_EQ(lines[2], QStringLiteral("نام فايل: \u200F") + missing);
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("پيغام خطا: \u200F")));
  }
  // The exception must not leave the report marked as exporting.
  EXPECT_FALSE(rig.report->Exporting());
}

TEST(PdfExport, InDesignPreviewTheReportIsNotAskedForNames) {
  SubjectRig rig({{"A", 1}, {"B", 2}});
  rig.run();
  rig.report->DesignPreview = true;
  bool asked = false;
  // Both handlers set the same flag, so a call to either one fails the test.
  rig.report->OnGetHTMLFileNameModes = [&](QStringList&) { asked = true; };
  rig.report->OnGetHTMLFileName = [&](QString&, bool&, int) { asked = true; };
  FeedbackCapture feedback;
  const QString dir = testkit::tempDir() + QStringLiteral("/design");
  QDir().mkpath(dir);
  TTestPDFExporter filter(dir + QStringLiteral("/Rep.pdf"));
  filter.PerSubject = true;
  // The report is set by hand because UsesRecordedPages is asked here before ExportToFilter has
  // been called.
  filter.Report = rig.report;
  EXPECT_TRUE(filter.UsesRecordedPages());
  rig.report->ExportToFilter(&filter);
  EXPECT_FALSE(asked);
  EXPECT_EQ(filter.ChosenMode, 0);
  EXPECT_TRUE(filter.FileNameModes.isEmpty());
  // The preview's pages, with the subject ends the run marked.
  EXPECT_EQ(filesIn(dir), (QStringList{"Rep-000001.pdf", "Rep-000002.pdf"}));
}

// A wait form whose stop button the test presses after some pages.
class TStoppingProgress : public IZpdExportProgress {
 public:
  // The log stays the test's property and must outlive the form, which only keeps a pointer to it.
  TStoppingProgress(int stopAfter, QStringList* log) : stopAfter_(stopAfter), log_(log) {}
  void SetMessage(const QString& text) override { *log_ << text; }
  void SetProgress(int total, int done) override { *log_ << QStringLiteral("%1/%2").arg(done).arg(total); }
  // Becomes true at the poll numbered stopAfter and stays so. With 2, the first poll lets the
  // export go on and the second stops it.
  bool Cancelled() override { return ++polls_ >= stopAfter_; }

 private:
  int stopAfter_, polls_ = 0;
  QStringList* log_;
};

TEST(PdfExport, StoppingOnTheWaitFormEndsSilentlyAndKeepsTheFilesWritten) {
  SubjectRig rig({{"A", 1}, {"B", 2}, {"C", 3}});
  rig.run();
  rig.report->OnGetHTMLFileName = [&](QString& name, bool& finalized, int) {
    name = rig.currentGrp();
    finalized = true;
  };
  QStringList log;
  SetZpdExportProgressFactory([&] { return std::make_unique<TStoppingProgress>(2, &log); });
  FeedbackCapture feedback;
  const QString dir = testkit::tempDir() + QStringLiteral("/stopped");
  QDir().mkpath(dir);
  TTestPDFExporter filter(dir + QStringLiteral("/Rep.pdf"));
  filter.PerSubject = true;
  rig.report->ExportToFilter(&filter);
  // The factory holds a reference to this test's log, so leaving it set would let a later export
  // write to a variable that is gone.
  SetZpdExportProgressFactory(nullptr);
  // The stop comes after two of three subjects: A and B stay on disk, C is not written, and no
  // closing message claims a finished export.
  EXPECT_EQ(log, (QStringList{"تشکيل و ذخيرهسازي فايلهاي PDF", "2/3"}));
  EXPECT_EQ(filesIn(dir), (QStringList{"RepA.pdf", "RepB.pdf"}));
  EXPECT_TRUE(feedback.Messages.isEmpty() && feedback.Opened.isEmpty());
}

TEST(PdfExport, TheRunsWaitFormHidesWhileThePagesAreConverted) {
  SubjectRig rig({{"A", 1}, {"B", 2}});
  rig.run();
  rig.report->OnGetHTMLFileName = [&](QString& name, bool& finalized, int) {
    name = rig.currentGrp();
    finalized = true;
  };
  TForm* wait = nullptr;
  rig.report->ShowProgress = true;
  // The hook hands the form to the report through its reference argument and keeps a second
  // pointer for the test to look at.
  rig.report->ZpdCreateWaitForm = [&](TCustomBandReport*, bool, TForm*& form) { form = wait = Create<TForm>(nullptr); };
  // Stays empty if the progress factory is not called at all, which a plain bool could not tell
  // apart from a hidden form.
  std::optional<bool> shownWhileConverting;
  QStringList log;
  SetZpdExportProgressFactory([&] {
    // A missing form also gives false here, so the assertion below that the form exists is what
    // gives this value its meaning.
    shownWhileConverting = wait && wait->Visible();
    return std::make_unique<TStoppingProgress>(100, &log);
  });
  FeedbackCapture feedback;
  const QString dir = testkit::tempDir() + QStringLiteral("/waitform");
  QDir().mkpath(dir);
  TTestPDFExporter filter(dir + QStringLiteral("/Rep.pdf"));
  filter.PerSubject = true;
  rig.report->ExportToFilter(&filter);
  SetZpdExportProgressFactory(nullptr);
  ASSERT_NE(wait, nullptr) << "the run through the filter shows its wait form";
  ASSERT_TRUE(shownWhileConverting.has_value());
  EXPECT_FALSE(*shownWhileConverting);
  EXPECT_EQ(filesIn(dir), (QStringList{"RepA.pdf", "RepB.pdf"}));
}

TEST(PdfExport, TheSystemFiltersAreOfferedHtmlFirst) {
  RegisterZpdExportFilters();
  // Registering a second time must not add the filters again: the list below still holds two
  // entries.
  RegisterZpdExportFilters();
  QStringList names;
  for (const TBRExportFilterLibraryEntry& e : ExportFilterLibrary().Filters()) names << e.FilterName + u'.' + e.Extension;
  EXPECT_EQ(names, (QStringList{"HTML document.HTM", "PDF.PDF"}));
}

}  // namespace

namespace {

TEST(PdfExport, TheDialogShowsModesOnlyForSubjectsAndRefusesAnEmptyName) {
  SubjectRig rig({{"A", 1}});
  TZpdPDFExporter filter{QString()};
  // The dialog reaches the report through the filter, and the report's handler judges the chosen
  // mode further down.
  filter.Report = rig.report;
  filter.FileNameModes = QStringList{QStringLiteral("كد"), QStringLiteral("نام")};
  auto* dlg = Create<TZpdPDFExportDlg>(nullptr);
  dlg->Load(filter);
  EXPECT_EQ(dlg->edt_JPG->GetAsInteger(), 90);
  EXPECT_TRUE(dlg->cb_ShowFile->Enabled());
  EXPECT_FALSE(dlg->cb_Modes->Enabled());
  dlg->cb_ExportInNewFile->SetChecked(true);
  // The boxes depend on each other: one file per subject turns the mode list on and the show-file
  // box off. The test calls the update itself after changing the check box in code.
  dlg->UpdateEnabling();
  EXPECT_FALSE(dlg->cb_ShowFile->Enabled());
  EXPECT_TRUE(dlg->cb_Modes->Enabled());
  dlg->SetModalResult(mrOk);
  {
    ModalSteps steps;
    // Prepares the answer to the message box that the refusal will show, so the test does not wait
    // for a user.
    steps.Answer(mrOk);
    bool canClose = true;
    dlg->FormCloseQuery(dlg, canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(steps.Messages, QStringList{"نام فايل PDF تعيين نشده است."});
  }
  // The report refuses the second mode: the dialog stays open with its text.
  rig.report->OnValidateHtmlFileMode = [](int mode) {
    if (mode == 1) throw Exception(QStringLiteral("اين حالت مجاز نيست."));
  };
  // With a file name given, the check for an empty name passes, and the refusal below can only
  // come from the mode.
  dlg->edt_FileName->SetText(QStringLiteral("/tmp/Rep.pdf"));
  dlg->cb_Modes->SetItemIndex(1);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    bool canClose = true;
    dlg->FormCloseQuery(dlg, canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(steps.Messages, QStringList{"اين حالت مجاز نيست."});
  }
  dlg->cb_Modes->SetItemIndex(0);
  bool canClose = true;
  dlg->FormCloseQuery(dlg, canClose);
  EXPECT_TRUE(canClose);
  // Only Store carries the dialog's answers back to the filter, so they are compared after it.
  dlg->Store(filter);
  EXPECT_TRUE(filter.FilePerSubject);
  EXPECT_EQ(filter.ChosenMode, 0);
  EXPECT_EQ(filter.FileName, QStringLiteral("/tmp/Rep.pdf"));
  dlg->Free();
}

}  // namespace
