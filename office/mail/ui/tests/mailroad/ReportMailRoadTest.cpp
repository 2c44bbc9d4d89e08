// A report mailed one e-mail per subject, the whole road on both backends,
// locally and over HTTP, against the test SMTP server (STARTTLS and AUTH):
// the e-mail export fills a new list through the installed factory and
// shows it, "ارسال همه Emailها" sends its rows through the server, each
// message as Python's email package reads it, the rows turn green with
// status 2, and the list saved without its sent rows loads back as the
// rest. A screenshot of the list is left in the test's output folder.
#include "office/mail/ui/EmailCDSFrame.h"
#include "office/mail/ui/EmailDD_DM.h"
#include "office/mail/ui/EmailListData.h"
#include "office/mail/ui/tests/MailAppFixture.h"

#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/ui/Menus.h"
#include "platform/rtl/Literal.h"
#include "report/ui/ZpdMailMaker.h"
#include "report/ui/tests/ExportRig.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>

using namespace exporttest;

namespace {

class TTestMailMaker : public TZpdMailMaker {
 public:
  using TZpdMailMaker::TZpdMailMaker;
  bool ShowSettings() override {
    FilePerSubject = true;
    Subject = u8("صورتحساب ماه");
    BodyText = u8("<p>با سلام، صورتحساب پيوست است.</p>");
    FileName = QStringLiteral("Orva_Pdf_951119_1405");
    return true;
  }
};

// The window of the list the export showed floating.
TFloatChildForm* shownHost() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* host = dynamic_cast<TFloatChildForm*>(w))
      if (dynamic_cast<TEmailCDSFrame*>(host->Frame))
        return host;
  return nullptr;
}

class ReportMailRoadTest : public MailAppTest {
 protected:
  void SetUp() override {
    MailAppTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireEmailDD();
    RegisterEmailCommands();
  }
  void TearDown() override {
    if (list)
      list->Free();
    list = nullptr;
    SetZpdEmailListFactory(nullptr);
    CltAppTest::TearDown();
  }
  TEmailCDSFrame* list = nullptr;
};

TEST_P(ReportMailRoadTest, AReportMailedPerSubjectIsSentFromTheListAndItsRestIsKept) {
  VIVUR_REQUIRE(serversReady(), "test SMTP servers (scripts/test-services.sh) and python3");
  VIVUR_REQUIRE(popplerReady(), "poppler-utils");
  storeTestServer();
  SubjectRig rig({{"A", 1}, {"B", 2}});
  rig.run();
  rig.ds->First();
  rig.report->OnGetEmailAddr = [&](bool, QString& addr, QString& id) {
    addr = rig.currentGrp().toLower() + QStringLiteral("@example.com");
    id = QStringLiteral("ID-") + rig.currentGrp();
  };
  TTestMailMaker maker(true);
  rig.report->ExportToFilter(&maker);
  TFloatChildForm* host = shownHost();
  ASSERT_TRUE(host);
  list = static_cast<TEmailCDSFrame*>(host->Frame);
  TDynamicCDS& ds = *list->DynCDS;
  ASSERT_EQ(ds.RecordCount(), 2);
  const char* grps[] = {"A", "B"};
  ds.First();
  for (const char* g : grps) {
    EXPECT_EQ(ds.FieldByName(l1(el_To))->AsString(), QString::fromLatin1(g).toLower() + QStringLiteral("@example.com"));
    EXPECT_EQ(ds.FieldByName(l1(el_Id))->AsString(), QStringLiteral("ID-") + QString::fromLatin1(g));
    EXPECT_EQ(ds.FieldByName(l1(el_Status))->AsInteger(), esNew);
    EXPECT_TRUE(ds.FieldByName(l1(el_Pdf))->AsBytes().startsWith("%PDF-"));
    ds.Next();
  }

  const int before = spooled();
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    list->mi_SendAllEmail->Click();
    EXPECT_EQ(steps.Messages, QStringList{u8("تاييد ارسال همه Emailها")});
  }
  ASSERT_EQ(spooled(), before + 2);
  for (int i = 0; i < 2; ++i) {
    const QJsonObject m = mailAt(before + i);
    const QString g = QString::fromLatin1(grps[i]);
    EXPECT_EQ(m["to"].toArray(), QJsonArray({g.toLower() + QStringLiteral("@example.com")}));
    EXPECT_EQ(m["subject"].toString(), u8("صورتحساب ماه"));
    EXPECT_EQ(m["html_charset"].toString(), "utf-8");
    EXPECT_EQ(m["html_cte"].toString(), "base64");
    EXPECT_EQ(m["from"].toString(), QStringLiteral("Acc <%1>").arg(smtp.User));
    ASSERT_EQ(m["attachments"].toArray().size(), 1);
    const QJsonObject a = m["attachments"].toArray()[0].toObject();
    EXPECT_EQ(a["filename"].toString(), "Orva_Pdf_951119_1405.PDF");
    EXPECT_EQ(a["type"].toString(), "application/pdf");
  }
  TColor color = 0;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    EXPECT_EQ(ds.FieldByName(l1(el_Status))->AsInteger(), esSent);
    EXPECT_TRUE(ds.FieldByName(l1(el_ErrorMsg))->AsString().isEmpty());
    ASSERT_TRUE(list->CellColor(l1(el_Status), color));
    EXPECT_EQ(color, EmailSentColor);
  }
  ds.First();
  const QString shots = qEnvironmentVariable("VIVUR_TEST_OUT", QDir::tempPath());
  QDir().mkpath(shots);
  host->resize(1100, 260);
  ProcessMessages();
  EXPECT_TRUE(host->grab().save(shots + QStringLiteral("/email-list.png")));

  // A new row beside the sent ones; saved without them, it is what loads.
  list->AddEmail(QStringLiteral("C"), QStringLiteral("<p>C</p>"), QStringLiteral("C"), QStringLiteral("ID-C"),
                 QStringLiteral("c@example.com"), QByteArray("%PDF-1.4 C"));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("rest.oel"));
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_TRUE(list->SaveListTo(path));
  }
  TEmailCDSFrame* loaded = TEmailCDSFrame::CreateList();
  loaded->LoadListFrom(path);
  EXPECT_EQ(loaded->DynCDS->RecordCount(), 1);
  EXPECT_EQ(loaded->DynCDS->FieldByName(l1(el_Id))->AsString(), QStringLiteral("ID-C"));
  EXPECT_EQ(loaded->DynCDS->FieldByName(l1(el_Pdf))->AsBytes(), QByteArray("%PDF-1.4 C"));
  loaded->Free();
}

VIVUR_CLTAPP_ROADS(ReportMailRoadTest);

}  // namespace
