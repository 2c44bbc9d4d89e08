// The pay slip on both backends, in process and over vivur-server, over
// salaries posted by the post runner (the pay twice a rate that changes
// from month to month): the slip shows one person's salary of a month and
// steps by month within the posted months and by person among those with a
// salary of the month; its dialog refuses without a display form; the
// slips of three persons over two months print to one PDF, six slips with
// the persons' names and pay, in embedded fonts; the per-person file
// options of one month and of a month range and the names they give; the
// slip needs 965 and its print 973 besides.
#include "client/Settings.h"
#include "core/DataSetDef.h"
#include "core/NumberWords.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/reports/ui/WMainRecCDSFrame.h"
#include "payroll/reports/ui/WPayBillCDSFrame.h"
#include "payroll/reports/ui/tests/WReportsTestKit.h"
#include "payroll/runtime/ui/WPrgRunners.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WBaseRecViews.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WMMParamsFrames.h"
#include "platform/data/Field.h"
#include "platform/mail/SmtpClient.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/MailCheck.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdMailMaker.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/ZpdPDFExporter.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/ExportRig.h"
#include "report/ui/tests/SmtpEmailList.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainForm.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

namespace {

QString wpbt(const char* s) { return QString::fromUtf8(s); }

// The text of a message's PDF attachment: decoded by Python's e-mail
// package, read by pdftotext.
QString mailAttachmentText(const QByteArray& message) {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"),
          {QStringLiteral("-c"),
           QStringLiteral("import sys,email\nfrom email import policy\n"
                          "m=email.message_from_bytes(sys.stdin.buffer.read(),policy=policy.default)\n"
                          "[sys.stdout.buffer.write(p.get_payload(decode=True)) for p in m.walk() "
                          "if p.get_content_disposition()=='attachment']")});
  p.write(message);
  p.closeWriteChannel();
  p.waitForFinished(60000);
  return exporttest::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-"), QStringLiteral("-")},
                             p.readAllStandardOutput());
}

// The PDF export as a user answers it: a file for each person, named by
// the option at the given place of the list, not shown.
class TWpbtPdfExporter : public TZpdPDFExporter {
 public:
  using TZpdPDFExporter::TZpdPDFExporter;
  int Naming = 0;
  bool ShowSettings() override {
    ShowFile = false;
    FilePerSubject = true;
    ChosenMode = Naming;
    return true;
  }
};

const char* const kWpbtSurnames[] = {"احمدی", "بهرامی", "تهرانی"};

class WPayBillTest : public WRatedPayrollTest {
 protected:
  void prepareDatabase() override {
    WRatedPayrollTest::prepareDatabase();
    persons(1, 3);
    for (int n = 1; n <= 3; ++n)
      conn->execute("update _WFixInf set fi_Surname = ? where fi_Num = ?",
                    {DbValue(wpbt(kWpbtSurnames[n - 1])), DbValue(n)});
  }
  void SetUp() override {
    WRatedPayrollTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    programs(1);
    form = storedForm(WPayBillFormKind, {"fi_Num", "fi_Surname", "mi_Month", "mi_MA20"});
  }
  TWPayBillCDSFrame* open(int num, int month) {
    TWPayBillCDSFrame* f = nullptr;
    auto* created = Create<TWPayBillCDSFrame>();
    TWPayBillParams* p = created->PayBillParams();
    p->Month = p->EndMonth = month;
    p->ZfdNum = form;
    p->MstFixParams->SetMasterKey(fixKey(num));
    frames.push_back(created);
    EXPECT_TRUE(created->PrepareReport(false));
    f = created;
    return f;
  }
  // "person/month: pay" of the slip's row; "-" without one.
  static QString shown(TWPayBillCDSFrame* f) {
    TDynamicCDS& ds = *f->DynCDS;
    if (!ds.Active() || ds.IsEmpty())
      return QStringLiteral("-");
    return ds.FieldByName(QStringLiteral("fi_Num"))->AsString() + QLatin1Char('/') +
           ds.FieldByName(QStringLiteral("mi_Month"))->AsString() + QStringLiteral(": ") +
           QString::number(ds.FieldByName(QStringLiteral("mi_MA20"))->AsCurrency().trunc());
  }
  template <class F>
  static QString said(F&& step, bool expected) {
    ModalSteps steps;
    if (expected)
      steps.Answer(mrOk);
    try {
      step();
    } catch (const EAbort&) {
    }
    return steps.Messages.join(QLatin1Char('|'));
  }
  // A column set of the slip: by default the surname, month and pay of
  // each row, 40 mm a column past the first two; the column `inWords`
  // prints its amount in Persian words.
  int slipColumnSet(TWPayBillPrnTmpl* t,
                    const std::vector<const char*>& fields = {"fi_Surname", "mi_MonthStr", "mi_MA20"},
                    int inWords = -1) {
    RegisterZpdMetaDataClasses();
    TDataSetDef* dsd = t->DDMngr->MstDSD();
    auto* md = Create<TZpdMetaData>(nullptr, false);
    md->SetName(QStringLiteral("MD"));
    for (size_t i = 0; i < fields.size(); ++i)
      md->AppendColumn()->SetWidth(i < 2 ? 50.0 : 40.0);
    TZpdRow* r = md->Rows()->Add();
    for (int i = 0; i < int(fields.size()); ++i) {
      r->Cells()->Add();
      r->Cell(i)->SetCellContentKind(ckField);
      r->Cell(i)->SetDataSetDef(dsd);
      r->Cell(i)->SetFieldName(QString::fromLatin1(fields[size_t(i)]));
      if (i == inWords)
        r->Cell(i)->FormatDef()->Format().NumToText = ntFarsi;
    }
    r->SetBandName(QStringLiteral("DetailBand"));
    r->SetBandType(btSubDet);
    r->SetHeight(8);
    const QString text = TDfmWriter().WriteRoot(md, nullptr);
    md->Free();
    return StoreColumnSet(*conn, t->Kind, "TSimpleTemplate", text);
  }
  int form = 0;
};

}  // namespace

TEST_P(WPayBillTest, TheSlipStepsByMonthWithinThePostedMonthsAndByPerson) {
  post(1, 1, 2);
  post(2, 1, 3);
  TWPayBillCDSFrame* f = open(2, 1);
  EXPECT_EQ(shown(f), QStringLiteral("2/1: %1").arg(pay(2, 1)));
  EXPECT_EQ(f->Caption(), wpbt(SWPayBillCaption));
  struct Step {
    const char* name;
    TToolButton* TWPayBillCDSFrame::*button;
    const char* message;
    const char* shown;
  } steps[] = {
      {"before month 1", &TWPayBillCDSFrame::btn_FirstPage, SWNoPriorMonth, "2/1"},
      {"no one after person 2 in month 1", &TWPayBillCDSFrame::btn_NextPage, SWNoNextFix, "2/1"},
      {"to month 2", &TWPayBillCDSFrame::btn_LastPage, nullptr, "2/2"},
      {"past the last posted month", &TWPayBillCDSFrame::btn_LastPage, SWNoNextMonth, "2/2"},
      {"person 3 in month 2", &TWPayBillCDSFrame::btn_NextPage, nullptr, "3/2"},
      {"back to person 2", &TWPayBillCDSFrame::btn_PrevPage, nullptr, "2/2"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    TToolButton* b = f->*s.button;
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Visible());
    EXPECT_EQ(said([&] { f->btn_NextPrevClick(b); }, s.message), s.message ? wpbt(s.message) : QString());
    const QStringList at = QString::fromLatin1(s.shown).split(QLatin1Char('/'));
    EXPECT_EQ(shown(f), QStringLiteral("%1: %2").arg(QLatin1String(s.shown)).arg(pay(at[0].toInt(), at[1].toInt())));
  }
  EXPECT_EQ(int(f->Perform(fmPersonKey)), fixKey(2));
  // F9: the person's salary record of the slip's month.
  wdefstest::TDockHost host;
  quint16 key = 120;
  f->FrameKeyDown(key, 0);
  EXPECT_EQ(key, 0);
  ASSERT_FALSE(host.Form->Frames.empty());
  auto* rec = dynamic_cast<TWMainRecCDSFrame*>(host.Form->Frames.back());
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->MainRecParams()->Month, 2);
  f->SetBounds(0, 0, 760, 300);
  EXPECT_FALSE(wdefstest::SavePicture(f, QStringLiteral("WPayBillCDSFrame.png")).isEmpty());
}

TEST_P(WPayBillTest, TheDialogRefusesWithoutAPersonOrADisplayForm) {
  post(1, 1, 3);
  auto* f = Create<TWPayBillCDSFrame>();
  frames.push_back(f);
  struct Case {
    const char* name;
    const char* num;
    bool form;
    const char* refusal;
  } cases[] = {{"no person", "", true, SWFixNumMissing},
               {"no display form", "1", false, SWRecNoDisplayForm},
               {"enough", "3", true, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* dlg = static_cast<TWPayBillDlg*>(f->CreateReportDlg());
    struct Free {
      TWPayBillDlg* d;
      ~Free() { d->Free(); }
    } guard{dlg};
    dlg->ParamsToControls(f);
    EXPECT_EQ(dlg->GetText(), wpbt(SWPayBillCaption));
    EXPECT_EQ(dlg->MstFixParamsFrame->lbl_PNum->Caption(), wpbt(SWPayBillPNumCaption));
    dlg->MstFixParamsFrame->edt_PNum->SetText(QLatin1String(c.num));
    if (!c.form)
      dlg->cb_Zfd->SetItemIndex(-1);
    QString refusal;
    try {
      dlg->CheckParams();
    } catch (const Exception& e) {
      refusal = e.message();
    }
    EXPECT_EQ(refusal, c.refusal ? wpbt(c.refusal) : QString());
    if (!c.refusal)
      dlg->ControlsToParams(f);
  }
  ASSERT_TRUE(f->PrepareReport(false));
  EXPECT_EQ(shown(f), QStringLiteral("3/1: %1").arg(pay(3, 1)));
}

// Three persons over two months: six slips in one file, each person's
// surname twice and each slip's pay once; the fonts travel with the file.
TEST_P(WPayBillTest, SlipsOfThreePersonsOverTwoMonthsPrintToOnePdf) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  post(1, 1, 3);
  post(2, 1, 3);
  TWPayBillCDSFrame* f = open(1, 1);
  auto* t = static_cast<TWPayBillPrnTmpl*>(f->CreatePrnTemplate());
  f->PreparePrnTemplate(t);
  // The net pay once in figures and once in words.
  const int columns = slipColumnSet(t, {"fi_Surname", "mi_MonthStr", "mi_MA20", "mi_MA20"}, 3);
  app->GetSettings()->SetUserMDDef(WPayBillFormKind, columns, false);
  auto* dlg = static_cast<TWPayBillPrnDlg*>(f->CreatePrnDlg());
  dlg->LoadSetup(f, t);
  EXPECT_EQ(dlg->GetText(), wpbt(SWPayBillPrnDlgCaption));
  EXPECT_FALSE(dlg->EndMonthFrame->IsSingleMonth());
  dlg->MstFixParamsFrame->edt_StPNum->SetText(QStringLiteral("1"));
  dlg->MstFixParamsFrame->edt_EndPNum->SetText(QStringLiteral("3"));
  dlg->EndMonthFrame->SetMonth(2);
  dlg->PrnSetupFrame->FillPrintForms(WPayBillFormKind, columns);
  dlg->CheckSetup();
  dlg->ApplySetup(t);
  dlg->Free();
  EXPECT_EQ(t->MDNum, columns);
  EXPECT_EQ(t->PayBillParams()->EndMonth, 2);
  // A month range offers the row number and the month-prefixed names only.
  QStringList modes;
  t->ReportGetHTMLFileNameModes(modes);
  EXPECT_EQ(modes.size(), 8);
  EXPECT_EQ(t->OptionAt(1), 8);
  EXPECT_EQ(t->OptionAt(7), 14);
  TPrnTemplate* run = t;
  QString pdf;
  const QString text = wdefstest::PrintToText(run, app, QStringLiteral("wpaybill.pdf"), &pdf);
  ASSERT_FALSE(text.isEmpty());
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(text.count(wdefstest::Printed(wpbt(kWpbtSurnames[n - 1]))), 2) << n << "\n" << text.toStdString();
    for (int m = 1; m <= 2; ++m) {
      EXPECT_TRUE(text.contains(QStringLiteral("%1/00").arg(pay(n, m)))) << n << " " << m << "\n" << text.toStdString();
      const QString words = wdefstest::Printed(IntToWords(true, pay(n, m)));
      EXPECT_TRUE(text.contains(words)) << words.toStdString() << "\n" << text.toStdString();
    }
  }
  const QStringList lines = cupsqueue::Tool("pdffonts", {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_GT(lines.size(), 2);
  for (qsizetype i = 2; i < lines.size(); ++i) {
    const QStringList cols = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_GE(cols.size(), 5) << lines[i].toStdString();
    EXPECT_EQ(cols[cols.size() - 5], QStringLiteral("yes")) << lines[i].toStdString();
  }
}

// One month offers all fifteen options, each at its own place.
TEST_P(WPayBillTest, OneMonthOffersEveryFileNameOption) {
  post(1, 1, 1);
  TWPayBillCDSFrame* f = open(1, 1);
  auto* t = static_cast<TWPayBillPrnTmpl*>(f->CreatePrnTemplate());
  std::unique_ptr<TPrnTemplate, void (*)(TPrnTemplate*)> keep(t, [](TPrnTemplate* p) { p->Free(); });
  f->PreparePrnTemplate(t);
  QStringList modes;
  t->ReportGetHTMLFileNameModes(modes);
  ASSERT_EQ(modes.size(), 15);
  for (int i = 0; i < 15; ++i)
    EXPECT_EQ(t->OptionAt(i), i);
  EXPECT_EQ(modes[0], wpbt("شماره رديف"));
  EXPECT_EQ(modes[3], wpbt("ترکيب شماره پرسنلي، نام خانوادگي و نام"));
  EXPECT_EQ(modes[12], wpbt("ترکيب ماه و کد تفصيلي"));
  // Option 0 leaves the engine's own name.
  QString name = QStringLiteral("base");
  bool finalized = true;
  t->ReportGetHTMLFileName(name, finalized, 0);
  EXPECT_EQ(name, QStringLiteral("base"));
  EXPECT_FALSE(finalized);
}

// Each slip on its own page, exported one PDF a person: for one month by
// number, surname and name, for a month range with the month before them.
// A surname holding "/" or "../" stays one name inside the folder, without
// the separator and the "..".
TEST_P(WPayBillTest, PerPersonFilesAreNamedByThePersonAndStayInTheFolder) {
  post(1, 1, 3);
  post(2, 1, 3);
  conn->execute("update _WFixInf set fi_Surname = 'a/b' where fi_Num = 2");
  conn->execute("update _WFixInf set fi_Surname = '../up' where fi_Num = 3");
  struct Case {
    const char* name;
    int endMonth, place, option, files;
  } cases[] = {{"one month by number, surname and name", 1, 3, 3, 3},
               {"two months with the month before", 2, 3, 10, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TWPayBillCDSFrame* f = open(1, 1);
    auto* t = static_cast<TWPayBillPrnTmpl*>(f->CreatePrnTemplate());
    f->PreparePrnTemplate(t);
    const int columns = slipColumnSet(t);
    t->Free();
    app->GetSettings()->SetUserMDDef(WPayBillFormKind, columns, false);
    t = static_cast<TWPayBillPrnTmpl*>(f->CreatePrnTemplate());
    f->PreparePrnTemplate(t);
    t->PayBillParams()->MstFixParams->FromNum = 1;
    t->PayBillParams()->MstFixParams->ToNum = 3;
    t->PayBillParams()->EndMonth = c.endMonth;
    t->PrepareQuery();
    t->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    t->DynCDS->Host = app;
    t->PrepareTheReport(false);
    // Each slip on its own page.
    t->DetailBand->ForceNewPage = true;
    QStringList modes;
    ASSERT_TRUE(bool(t->Report->OnGetHTMLFileNameModes));
    t->Report->OnGetHTMLFileNameModes(modes);
    EXPECT_EQ(t->OptionAt(c.place), c.option);
    t->Report->OnValidateHtmlFileMode(c.place);
    const QString dir = testkit::tempDir() + QStringLiteral("/wpaybill-files/in");
    QDir(dir + QStringLiteral("/..")).removeRecursively();
    QDir().mkpath(dir);
    {
      exporttest::FeedbackCapture feedback;
      TWpbtPdfExporter pdf(dir + QStringLiteral("/slips.pdf"));
      pdf.Naming = c.place;
      t->Report->ExportToFilter(&pdf);
    }
    t->Free();
    const QStringList files = QDir(dir).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    EXPECT_EQ(files.size(), c.files) << files.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QDir(dir + QStringLiteral("/..")).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
    const QString monthPart =
        c.option > 7 ? CleanFileNamePart(app->GetWageMonthText(2)) + QStringLiteral(" - ") : QString();
    const QString first = QStringLiteral("slips - ") + monthPart + QStringLiteral("1 - ") + wpbt(kWpbtSurnames[0]) +
                          QStringLiteral(" - n.pdf");
    EXPECT_TRUE(files.contains(first)) << first.toStdString() << "\n" << files.join(QLatin1Char('|')).toStdString();
    for (const QString& name : files) {
      EXPECT_FALSE(name.contains(QLatin1Char('/')));
      EXPECT_FALSE(name.contains(QLatin1String(".."))) << name.toStdString();
    }
    EXPECT_EQ(files.filter(QStringLiteral("2 - a")).size(), c.files / 3) << files.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(files.filter(QStringLiteral("up - n")).size(), c.files / 3) << files.join(QLatin1Char('|')).toStdString();
  }
}

// The slips mailed one a person: each person's slip of the month goes to
// the address of his detail account's address-book entry, through the
// loopback SMTP server of the test services, with his slip alone attached
// as a PDF; an address holding a line break is refused before anything
// goes.
TEST_P(WPayBillTest, MailedSlipsReachEachPersonsAddressWithHisSlipAttached) {
  const mailtest::SmtpServers servers = mailtest::TestSmtpServers();
  VIVUR_REQUIRE(servers.Ready(), "test SMTP servers (scripts/test-services.sh)");
  VIVUR_REQUIRE(exporttest::popplerReady() && mailtest::PythonReady(), "poppler-utils and python3");
  post(1, 1, 3);
  for (int n = 1; n <= 3; ++n) {
    conn->execute("insert into _AddressBook (ab_SurnameFirm, ab_MainEmail) values (?, ?)",
                  {DbValue(wpbt(kWpbtSurnames[n - 1])), DbValue(QStringLiteral("p%1@example.com").arg(n))});
    const int ab = number("select max(ab_Key) from _AddressBook");
    conn->execute(
        "insert into _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount, "
        "det_AddressBookKey) values (?, ?, 1, ?, 0, ?)",
        {DbValue(n), DbValue(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'))), DbValue(wpbt(kWpbtSurnames[n - 1])),
         DbValue(ab)});
    conn->execute("update _WFixInf set fi_DetKey = (select max(det_Key) from _Dets) where fi_Num = ?", {DbValue(n)});
  }
  // The messages as the office's e-mail list sends them, here at once.
  std::vector<exporttest::TSentMail> sent;
  SetZpdEmailListFactory([&] { return std::make_unique<exporttest::TSmtpPdfEmailList>(servers, sent); });
  struct TSlipMailer : TZpdMailMaker {
    using TZpdMailMaker::TZpdMailMaker;
    bool ShowSettings() override {
      FilePerSubject = true;
      Subject = QString::fromUtf8("فيش حقوق ماه");
      BodyText = QString::fromUtf8("<p>فيش حقوق شما پيوست است.</p>");
      FileName = QStringLiteral("PayBill");
      return true;
    }
  };
  // The print of one month over persons 1 to 3, the names and address on
  // the slip (the mailing needs them on the form).
  const auto mailSlips = [&] {
    TWPayBillCDSFrame* f = open(1, 1);
    auto* t = static_cast<TWPayBillPrnTmpl*>(f->CreatePrnTemplate());
    f->PreparePrnTemplate(t);
    const int columns = slipColumnSet(t, {"fi_Surname", "fi_Name", "ab_MainEmail_Fix", "mi_MonthStr"});
    t->Free();
    app->GetSettings()->SetUserMDDef(WPayBillFormKind, columns, false);
    t = static_cast<TWPayBillPrnTmpl*>(f->CreatePrnTemplate());
    f->PreparePrnTemplate(t);
    t->PayBillParams()->MstFixParams->FromNum = 1;
    t->PayBillParams()->MstFixParams->ToNum = 3;
    t->PrepareQuery();
    t->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    t->DynCDS->Host = app;
    t->PrepareTheReport(false);
    t->DetailBand->ForceNewPage = true;
    exporttest::FeedbackCapture feedback;
    TSlipMailer mailer(false);
    try {
      t->Report->ExportToFilter(&mailer);
    } catch (...) {
      t->Free();
      throw;
    }
    t->Free();
  };
  const int before = int(mailtest::SpoolMessages(servers.Spool).size());
  mailSlips();
  ASSERT_EQ(sent.size(), 3u);
  const QStringList mails = mailtest::SpoolMessages(servers.Spool).mid(before);
  ASSERT_EQ(mails.size(), 3);
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const QByteArray raw = mailtest::ReadFile(mails[n - 1]);
    const QJsonObject o = mailtest::ParseWithPython(raw);
    EXPECT_EQ(o["to"].toArray(), QJsonArray({QStringLiteral("p%1@example.com").arg(n)}));
    EXPECT_EQ(o["subject"].toString(), wpbt("فيش حقوق ماه"));
    ASSERT_EQ(o["attachments"].toArray().size(), 1);
    EXPECT_EQ(o["attachments"].toArray()[0].toObject()["type"].toString(), QStringLiteral("application/pdf"));
    // His slip and no one else's.
    const QString text = mailAttachmentText(raw);
    for (int other = 1; other <= 3; ++other)
      EXPECT_EQ(text.contains(wpbt(kWpbtSurnames[other - 1])), other == n) << other << "\n" << text.toStdString();
  }
  // A second address smuggled in after a line break: nothing goes.
  conn->execute("update _AddressBook set ab_MainEmail = ? where ab_SurnameFirm = ?",
                {DbValue(QStringLiteral("p2@example.com\r\nBcc: x@example.com")), DbValue(wpbt(kWpbtSurnames[1]))});
  sent.clear();
  const int beforeBad = int(mailtest::SpoolMessages(servers.Spool).size());
  QString refusal;
  try {
    mailSlips();
  } catch (const Exception& e) {
    refusal = e.message();
  }
  EXPECT_TRUE(refusal.contains(wpbt(kWpbtSurnames[1]))) << refusal.toStdString();
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(int(mailtest::SpoolMessages(servers.Spool).size()), beforeBad);
  SetZpdEmailListFactory(nullptr);
}

TEST_P(WPayBillTest, TheSlipNeeds965AndItsPrint973) {
  post(1, 1, 1);
  withoutFacilities({WPayBillFacility});
  EXPECT_FALSE(
      said([&] { TWPayBillCDSFrame::DoRepHot(fixKey(1), 1, false, nullptr, nullptr, nullptr); }, true).isEmpty());
  withoutFacilities(std::vector<int>{});
  TWPayBillCDSFrame* f = open(1, 1);
  withoutFacilities({WRepPrintFacility});
  EXPECT_FALSE(said([&] { f->CreatePrnTemplate(); }, true).isEmpty());
}

VIVUR_ACC_ROADS(WPayBillTest);
