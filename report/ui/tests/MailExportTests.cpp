/*
 * Exports small grouped reports through the mail maker and checks what arrives at the other end.
 * The maker takes its settings from the test, gets a list from the factory set by
 * SetZpdEmailListFactory, queues PDFs with AddPdfEmail and then shows the list. One test sends
 * real messages through the SMTP test servers and reads them back from the spool, while others
 * only record the calls. The factory is shared state, so a test that sets it must clear it before
 * its locals go. The last two tests cover the proposed file name and the settings dialog and need
 * no server.
 */
#include "report/ui/MailInfoDlg.h"
#include "report/ui/ZpdMailMaker.h"
#include "report/ui/tests/ExportRig.h"

#include "controls/ZfdBaseEdit.h"
#include "core/SolarDate.h"
#include "platform/mail/SmtpClient.h"
#include "platform/testkit/MailCheck.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace exporttest;

namespace {

// The e-mail list as the office tools will keep it: each row sent through
// the mail layer (here at once, to the test server).
class TSendingList : public IZpdPdfEmailList {
 public:
  // The list is handed over as a unique_ptr, so a test cannot look into it afterwards. It writes
  // to rows and shown, which it does not own and which must outlive it.
  TSendingList(TSmtpSettings settings, std::vector<QStringList>* rows, bool* shown)
      : client_(std::move(settings)), rows_(rows), shown_(shown) {}
  void AddPdfEmail(const QString& subject, const QString& body, const QByteArray& pdf, const QString& recipient,
                   const QString& id, const QString& fileName) override {
    TMailMessage m;
    m.From = {QStringLiteral("حسابداري"), QStringLiteral("acc@example.com")};
    m.To = ParseMailAddressList(recipient);
    m.Subject = subject;
    m.HtmlBody = body;
    // The file name arrives without an extension: "Orva_Pdf_951119_1405" goes out as
    // "Orva_Pdf_951119_1405.PDF".
    m.Attachments.push_back({fileName + QStringLiteral(".PDF"), "application/pdf", pdf});
    client_.Send(m);
    // Recorded after Send, so an e-mail whose address or sending throws leaves no row.
    rows_->push_back({recipient, id, fileName});
  }
  void Show(bool floating) override { *shown_ = true; }

 private:
  TSmtpClient client_;
  std::vector<QStringList>* rows_;
  bool* shown_;
};

// Fills in the settings in code, so that an export runs without opening the dialog.
class TTestMailMaker : public TZpdMailMaker {
 public:
  using TZpdMailMaker::TZpdMailMaker;
  bool PerSubject = true;
  QString Recipient;
  // PerSubject and Recipient are copied here, during the export, so a test has to set them before
  // calling ExportToFilter.
  bool ShowSettings() override {
    FilePerSubject = PerSubject;
    RcptAddr = Recipient;
    Subject = QStringLiteral("صورتحساب ماه");
    BodyText = QStringLiteral("<p>با سلام، صورتحساب پيوست است.</p>");
    FileName = QStringLiteral("Orva_Pdf_951119_1405");
    return true;
  }
};

// The factory keeps this object's address, so it must stay in place, uncopied, until the export is
// over. The destructor clears the factory even when a failed ASSERT leaves the test early.
struct ListInstall {
  std::vector<QStringList> rows;
  bool shown = false;
  explicit ListInstall(const TSmtpSettings& settings) {
    SetZpdEmailListFactory([this, settings] { return std::make_unique<TSendingList>(settings, &rows, &shown); });
  }
  ~ListInstall() { SetZpdEmailListFactory(nullptr); }
};

// Implicit TLS has a port of its own; STARTTLS begins on the plain port and upgrades there.
TSmtpSettings serverSettings(const mailtest::SmtpServers& s, TSmtpTls tls) {
  TSmtpSettings t;
  t.Server = s.Host;
  t.Port = tls == TSmtpTls::Implicit ? s.TlsPort : s.Port;
  t.Tls = tls;
  t.UserName = s.User;
  t.Password = s.Password;
  t.CAFile = s.CAFile;
  t.TimeOutSeconds = 20;
  t.TrustedServer = true;  // the test servers listen on loopback
  return t;
}

// Python writes the decoded attachments one after another, so the result is a readable PDF only
// for a message with a single attachment. The two "-" arguments make pdftotext read standard input
// and write standard output.
QString attachmentText(const QByteArray& message) {
  // The attachment, decoded by Python, then read by pdftotext.
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"),
          {QStringLiteral("-c"),
           QStringLiteral("import sys,email\nfrom email import policy\n"
                          "m=email.message_from_bytes(sys.stdin.buffer.read(),policy=policy.default)\n"
                          "[sys.stdout.buffer.write(p.get_payload(decode=True)) for p in m.walk() "
                          "if p.get_content_disposition()=='attachment']")});
  p.write(message);
  // The script reads standard input to its end; without this close it would wait until the
  // timeout.
  p.closeWriteChannel();
  p.waitForFinished(60000);
  return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-"), QStringLiteral("-")}, p.readAllStandardOutput());
}

TEST(MailExport, EachSubjectGoesToItsOwnRecipientWithOnlyItsOwnPages) {
  const mailtest::SmtpServers s = mailtest::TestSmtpServers();
  VIVUR_REQUIRE(s.Ready(), "test SMTP servers (scripts/test-services.sh)");
  VIVUR_REQUIRE(popplerReady() && mailtest::PythonReady(), "poppler-utils and python3");
  for (TSmtpTls tls : {TSmtpTls::StartTls, TSmtpTls::Implicit}) {
    SubjectRig rig({{"A", 1}, {"B", 2}, {"C", 3}});
    rig.run();
    ASSERT_EQ(rig.pages(), 3);
    // A row added after the preview: a new subject between A and B.
    rig.ds->AppendRecord({QStringLiteral("AB"), QStringLiteral("n4"), QVariant::fromValue(Currency(4))});
    // The new row was appended last; the index moves AB between A and B, and First puts the cursor
    // back at the start. The preview had three pages, so four e-mails prove that the export ran
    // over the data again.
    rig.ds->SetIndexFieldNames(QStringLiteral("Grp"));
    rig.ds->First();
    rig.report->OnGetEmailAddr = [&](bool toValidate, QString& addr, QString& id) {
      addr = rig.currentGrp().toLower() + QStringLiteral("@example.com");
      id = QStringLiteral("ID-") + rig.currentGrp();
    };
    ListInstall list(serverSettings(s, tls));
    // The spool still holds the messages of the first TLS round, so only those after this count
    // belong to the present one.
    const int before = int(mailtest::SpoolMessages(s.Spool).size());
    TTestMailMaker maker(true);
    rig.report->ExportToFilter(&maker);
    EXPECT_TRUE(list.shown);
    ASSERT_EQ(list.rows.size(), 4u);
    EXPECT_EQ(list.rows[1], (QStringList{"ab@example.com", "ID-AB", "Orva_Pdf_951119_1405"}));
    const QStringList mails = mailtest::SpoolMessages(s.Spool).mid(before);
    ASSERT_EQ(mails.size(), 4);
    const char* grps[] = {"A", "AB", "B", "C"};
    for (int i = 0; i < 4; ++i) {
      const QByteArray raw = mailtest::ReadFile(mails[i]);
      const QJsonObject o = mailtest::ParseWithPython(raw);
      const QString grp = QString::fromLatin1(grps[i]);
      EXPECT_EQ(o["to"].toArray(), QJsonArray({grp.toLower() + QStringLiteral("@example.com")}));
      EXPECT_EQ(o["subject"].toString(), QStringLiteral("صورتحساب ماه"));
      EXPECT_EQ(o["html_charset"].toString(), "utf-8");
      EXPECT_EQ(o["html_cte"].toString(), "base64");
      EXPECT_TRUE(o["html"].toString().contains(QStringLiteral("صورتحساب پيوست است")));
      ASSERT_EQ(o["attachments"].toArray().size(), 1);
      const QJsonObject att = o["attachments"].toArray()[0].toObject();
      EXPECT_EQ(att["filename"].toString(), "Orva_Pdf_951119_1405.PDF");
      // Checked on the raw bytes as well, because the parser would also accept other spellings of
      // this header.
      EXPECT_TRUE(raw.contains("Content-Disposition: attachment;filename=\"Orva_Pdf_951119_1405.PDF\"\r\n"));
      const QString text = attachmentText(raw);
      // A subject's page carries its name between two M's, as in MABM for AB. One match means that
      // no other subject's page slipped into the PDF, and the next line checks that it is the
      // right one.
      EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("M[A-Z]+M"))), 1) << text.toStdString();
      EXPECT_TRUE(text.contains(u'M' + grp + u'M')) << grp.toStdString() << "\n" << text.toStdString();
    }
  }
}

TEST(MailExport, WithoutAddressesTheWholeReportIsOneEmailToTheGivenRecipient) {
  SubjectRig rig({{"A", 1}, {"B", 2}});
  rig.run();
  struct Rows : IZpdPdfEmailList {
    std::vector<QStringList>* rows;
    void AddPdfEmail(const QString& subject, const QString&, const QByteArray& pdf, const QString& to,
                     const QString& id, const QString&) override {
      // The first five bytes are enough to tell that a PDF was passed.
      rows->push_back({subject, to, id, pdf.left(5)});
    }
    void Show(bool) override {}
  };
  std::vector<QStringList> rows;
  SetZpdEmailListFactory([&] {
    auto r = std::make_unique<Rows>();
    r->rows = &rows;
    return r;
  });
  TTestMailMaker maker(false);
  maker.PerSubject = false;
  maker.Recipient = QStringLiteral("boss@example.com");
  rig.report->ExportToFilter(&maker);
  // Cleared before the ASSERT, which would leave the test on failure with a factory that refers to
  // dead locals.
  SetZpdEmailListFactory(nullptr);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (QStringList{"صورتحساب ماه", "boss@example.com", "", "%PDF-"}));
}

TEST(MailExport, AFailureWhileQueueingDropsTheListAndPassesTheError) {
  SubjectRig rig({{"A", 1}, {"B", 2}});
  rig.run();
  // The line break inside the address makes ParseMailAddressList throw, and so the error starts
  // within AddPdfEmail, in the middle of the export.
  rig.report->OnGetEmailAddr = [&](bool, QString& addr, QString& id) { addr = QStringLiteral("x\r\n@example.com"); };
  bool destroyed = false, shown = false;
  struct Failing : IZpdPdfEmailList {
    bool* destroyed;
    bool* shown;
    ~Failing() override { *destroyed = true; }
    void AddPdfEmail(const QString&, const QString&, const QByteArray&, const QString& to, const QString&,
                     const QString&) override {
      ParseMailAddressList(to);
    }
    void Show(bool) override { *shown = true; }
  };
  SetZpdEmailListFactory([&] {
    auto f = std::make_unique<Failing>();
    f->destroyed = &destroyed;
    f->shown = &shown;
    return f;
  });
  TTestMailMaker maker(false);
  EXPECT_THROW(rig.report->ExportToFilter(&maker), EMailError);
  SetZpdEmailListFactory(nullptr);
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(shown);
  // The report must leave its exporting state on the error path too.
  EXPECT_FALSE(rig.report->Exporting());
}

TEST(MailExport, TheProposedAttachmentName) {
  // The solar date 1395/11/19 at 14:05 gives 951119_1405: two digits each for year, month and day,
  // then hour and minute.
  const TDateTime at = SolarToDateTime(EncodeSolarDate(1395, 11, 19)) + EncodeTime(14, 5, 0, 0);
  EXPECT_EQ(ProposedMailFileName(at), QStringLiteral("Orva_Pdf_951119_1405"));
}

// Drives the dialog without showing it: Load fills the controls from the maker, FormCloseQuery is
// called by hand with the modal result already set, and Store writes the controls back.
TEST(MailExport, TheDialogProposesAndRefusesAsItShould) {
  SubjectRig rig({{"A", 1}});
  TZpdMailMaker maker(false);
  maker.Report = rig.report;
  maker.Title = QStringLiteral("گزارش مشتريان");
  maker.JPEGQuality = 50;
  auto* dlg = Create<TMailInfoDlg>(nullptr);
  const TDateTime at = SolarToDateTime(EncodeSolarDate(1395, 11, 19)) + EncodeTime(14, 5, 0, 0);

  // Without OnGetEmailAddr: one e-mail, the recipient required.
  dlg->Load(maker, at);
  EXPECT_EQ(dlg->edt_FileName->GetText(), QStringLiteral("Orva_Pdf_951119_1405"));
  EXPECT_EQ(dlg->mem_BodyText->GetText().trimmed(), QStringLiteral("گزارش مشتريان"));
  EXPECT_FALSE(dlg->cb_NewMailForced->Checked());
  EXPECT_FALSE(dlg->cb_NewMailForced->Enabled());
  EXPECT_TRUE(dlg->edt_RcptAddr->Enabled());
  EXPECT_EQ(dlg->edt_JPG->GetAsInteger(), 50);
  dlg->edt_Subject->SetText(QStringLiteral("موضوع"));
  dlg->SetModalResult(mrOk);
  {
    // A fresh ModalSteps for each question keeps Messages down to the one message expected there.
    ModalSteps steps;
    steps.Answer(mrOk);
    bool canClose = true;
    dlg->FormCloseQuery(dlg, canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(steps.Messages, QStringList{"آدرس گيرنده تعيين نشده است."});
  }
  // An empty subject asks first; No keeps the dialog open.
  dlg->edt_Subject->SetText(QString());
  dlg->edt_RcptAddr->SetText(QStringLiteral("a@example.com"));
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    bool canClose = true;
    dlg->FormCloseQuery(dlg, canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(steps.Messages, QStringList{"\"موضوع\" تعيين نشده است. آيا تاييد ميکنيد؟"});
  }
  dlg->Free();

  // With OnGetEmailAddr: one e-mail per subject, validated by the report.
  int validations = 0;
  // Counts the validating calls alone and leaves the address untouched; one subject must give
  // exactly one such call.
  rig.report->OnGetEmailAddr = [&](bool toValidate, QString&, QString&) {
    if (toValidate) ++validations;
  };
  dlg = Create<TMailInfoDlg>(nullptr);
  dlg->Load(maker, at);
  EXPECT_TRUE(dlg->cb_NewMailForced->Checked());
  EXPECT_FALSE(dlg->edt_RcptAddr->Enabled());
  dlg->edt_Subject->SetText(QStringLiteral("موضوع"));
  dlg->SetModalResult(mrOk);
  bool canClose = true;
  dlg->FormCloseQuery(dlg, canClose);
  EXPECT_TRUE(canClose);
  EXPECT_EQ(validations, 1);
  dlg->Store(maker);
  EXPECT_TRUE(maker.NewMailForced());
  EXPECT_TRUE(maker.RcptAddr.isEmpty());
  dlg->Free();
}

}  // namespace
