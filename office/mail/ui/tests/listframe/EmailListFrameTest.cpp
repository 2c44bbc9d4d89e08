// The e-mail list screen against a real server module and the test SMTP
// servers, on both backends, locally and over HTTP: rows come only from
// AddEmail, the program's fields stay read-only, the send commands with
// their confirmation, the rights (sending needs 53 only; deleting the sent
// rows needs 56), the run-time texts, saving without the sent rows and
// loading, the closing question and the colours.
#include "office/mail/ui/EmailCDSFrame.h"
#include "office/mail/ui/EmailDD_DM.h"
#include "office/mail/ui/EmailListData.h"
#include "office/mail/ui/tests/MailAppFixture.h"

#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DesktopServices.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "platform/rtl/Literal.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFile>

namespace {

// Runs the commands of one list screen, created anew for each test, and checks its rows, texts and
// messages. Rows enter through AddEmail; ModalSteps is given the answer to a question before the
// command that asks it and keeps the messages shown. Entries in mail->Denied take rights away, and
// spooled and mailAt tell what reached the SMTP server. The helpers move the cursor of the
// screen's own dataset, and several commands act on the current row, so tests place the cursor
// before they call them.
class EmailListFrameTest : public MailAppTest {
 protected:
  void SetUp() override {
    MailAppTest::SetUp();
    // A skip or fatal failure in the base setup returns only from that function, so it is asked
    // for here before a screen is created.
    if (IsSkipped() || HasFatalFailure())
      return;
    // A failed ASSERT leaves frame null, which TearDown allows for.
    ASSERT_TRUE(RequireEmailDD().dd_EmailList);
    ASSERT_TRUE(RequireEmailDD().dsd_EmailList);
    frame = TEmailCDSFrame::CreateList();
  }
  void TearDown() override {
    // The screen goes before the application it works with is torn down.
    if (frame)
      frame->Free();
    frame = nullptr;
    CltAppTest::TearDown();
  }
  void addTwo() {
    // The text is 10 bytes, so 1014 more make 1024, shown as 1 KB. The second row has 10 + 1526 =
    // 1536 bytes.
    frame->AddEmail(u8("صورتحساب A"), QStringLiteral("<p>A</p>"), QStringLiteral("A"), QStringLiteral("ID-A"),
                    QStringLiteral("a@example.com"), QByteArray("%PDF-1.4 A") + QByteArray(1014, 'a'));
    frame->AddEmail(u8("صورتحساب B"), QStringLiteral("<p>B</p>"), QStringLiteral("B"), QStringLiteral("ID-B"),
                    QStringLiteral("b@example.com"), QByteArray("%PDF-1.4 B") + QByteArray(1526, 'b'));
  }
  // Looked up through frame at each call, so it follows a screen that a test replaces midway.
  TDynamicCDS& ds() { return *frame->DynCDS; }
  // The first row marked sent, as sending marks it.
  void markFirstSent() {
    ds().First();
    ds().FieldByName(l1(el_Status))->ReadOnly = false;
    // This edit is subject to the user's edit right, so call the helper while that right is still
    // granted.
    ds().Edit();
    ds().FieldByName(l1(el_Status))->SetAsInteger(esSent);
    ds().Post();
    PrepareEmailListDataSet(ds());
  }
  std::vector<int> statuses() {
    // The walk ends past the last row; a caller that needs a current row has to move the cursor
    // again.
    std::vector<int> out;
    for (ds().First(); !ds().Eof(); ds().Next())
      out.push_back(ds().FieldByName(l1(el_Status))->AsInteger());
    return out;
  }
  TEmailCDSFrame* frame = nullptr;
};

TEST_P(EmailListFrameTest, RowsComeFromAddEmailWithTheProgramsFieldsReadOnly) {
  EXPECT_EQ(frame->DynCDS->DataDef()->DDId, EmailListDDId);
  EXPECT_TRUE(ds().Active());
  EXPECT_TRUE(ds().IsEmpty());
  EXPECT_FALSE(ds().LogChanges());
  addTwo();
  ASSERT_EQ(ds().RecordCount(), 2);
  EXPECT_EQ(ds().RecNo(), 1);  // back on the first row
  EXPECT_EQ(ds().FieldByName(l1(el_PdfSize))->AsString(), QChar(0x200E) + QStringLiteral("1 KB"));
  for (const char* n : {el_Pdf, el_PdfSize, el_Status, el_Sending, el_ErrorMsg})
    EXPECT_TRUE(ds().FieldByName(l1(n))->ReadOnly) << n;
  for (const char* n : {el_Id, el_To, el_Subject, el_BodyText, el_FileName})
    EXPECT_FALSE(ds().FieldByName(l1(n))->ReadOnly) << n;
  // The user cannot insert a row of his own.
  EXPECT_THROW(ds().Append(), EAbort);
  // The aborted Append must leave no empty row behind.
  EXPECT_EQ(ds().RecordCount(), 2);
  // A failed add leaves the list as it was.
  EXPECT_EQ(statuses(), (std::vector<int>{esNew, esNew}));
}

TEST_P(EmailListFrameTest, RunTimeTextsFollowTheSelection) {
  addTwo();
  // With no row selected the texts speak of the current e-mail.
  EXPECT_EQ(frame->mi_SendEmail->Caption(), u8(SSendCurrentEmail));
  EXPECT_EQ(frame->btn_Delete->Hint(), u8(SDeleteCurrentEmail));
  TZfdDBGrid* grid = frame->GetMstGrid();
  ASSERT_TRUE(grid);
  ds().First();
  // Selecting works on the row under the cursor, so the cursor moves between the two calls.
  grid->SelectedRows()->SetCurrentRowSelected(true);
  ds().Next();
  grid->SelectedRows()->SetCurrentRowSelected(true);
  // The texts are brought up to date in UpdateOnIdle, called by hand here. Two selected rows put
  // the number 2 into each of them.
  frame->UpdateOnIdle();
  EXPECT_EQ(frame->mi_SendEmail->Caption(), u8("ارسال 2 Email انتخاب شده"));
  EXPECT_EQ(frame->btn_SendEmail->Hint(), u8("ارسال 2 Email انتخاب شده"));
  EXPECT_EQ(frame->mi_ResendEmail->Caption(), u8("ارسال مجدد 2 Email انتخاب شده"));
  EXPECT_EQ(frame->mi_Delete->Caption(), u8("حذف 2 Email انتخاب شده"));
}

TEST_P(EmailListFrameTest, SendingAllNeedsTheSendRightOnlyAndTurnsTheRowsGreen) {
  VIVUR_REQUIRE(serversReady(), "test SMTP servers (scripts/test-services.sh) and python3");
  storeTestServer();
  addTwo();
  // A user who may send but not edit rows.
  mail->Denied = {EditEmailFacility};
  // The spool may already hold messages, so arrivals are counted from here.
  const int before = spooled();
  {
    ModalSteps steps;
    // The answer must be ready beforehand, since SendEmails returns only once its question is
    // answered.
    steps.Answer(mrYes);
    frame->SendEmails(TEmailSendKind::All);
    EXPECT_EQ(steps.Messages, QStringList{u8("تاييد ارسال همه Emailها")});
  }
  // Both statuses were written although the edit right is denied: sending writes them for the
  // program, not as an edit by the user.
  EXPECT_EQ(statuses(), (std::vector<int>{esSent, esSent}));
  EXPECT_EQ(spooled(), before + 2);
  TColor c = 0;
  ds().First();
  // The colour counts only when CellColor returns true, hence the ASSERT before it is compared.
  // The row asked about is the current one.
  ASSERT_TRUE(frame->CellColor(l1(el_Status), c));
  EXPECT_EQ(c, EmailSentColor);
  EXPECT_FALSE(frame->CellColor(l1(el_Sending), c));
  // Sending the sent rows again with a plain send asks, sends nothing.
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    frame->SendEmails(TEmailSendKind::All);
  }
  EXPECT_EQ(spooled(), before + 2);
  // The user's own edit of a row still needs the edit right.
  {
    ModalSteps steps;
    // Answers the message that comes before the abort.
    steps.Answer(mrOk);
    EXPECT_THROW(ds().Edit(), EAbort);
  }
}

TEST_P(EmailListFrameTest, TheSelectedRowsAreSentInListOrderAndAResendSendsASentRowAgain) {
  VIVUR_REQUIRE(serversReady(), "test SMTP servers (scripts/test-services.sh) and python3");
  storeTestServer();
  addTwo();
  // A third row lets the selection leave out the one in the middle.
  frame->AddEmail(QStringLiteral("C"), QStringLiteral("<p>C</p>"), QStringLiteral("C"), QStringLiteral("ID-C"),
                  QStringLiteral("c@example.com"), QByteArray("%PDF-1.4 C"));
  TZfdDBGrid* grid = frame->GetMstGrid();
  // C selected before A: they go in the list's order.
  ds().Last();
  grid->SelectedRows()->SetCurrentRowSelected(true);
  ds().First();
  grid->SelectedRows()->SetCurrentRowSelected(true);
  frame->UpdateOnIdle();
  const int before = spooled();
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    frame->SendEmails(TEmailSendKind::Current);
    EXPECT_EQ(steps.Messages, QStringList{u8("تاييد ارسال 2 Email انتخاب شده")});
  }
  // B was not selected and stays new.
  EXPECT_EQ(statuses(), (std::vector<int>{esSent, esNew, esSent}));
  ASSERT_EQ(spooled(), before + 2);
  // Messages are numbered from 0 in order of arrival, so index before is the first one of this
  // run. It is A, although C was selected first.
  EXPECT_EQ(mailAt(before)["subject"].toString(), u8("صورتحساب A"));
  EXPECT_EQ(mailAt(before + 1)["subject"].toString(), QStringLiteral("C"));
  // None selected: the current row alone, sent or not with a resend.
  grid->SelectedRows()->Clear();
  frame->UpdateOnIdle();
  // statuses left the cursor past the end; the resend needs A, which is already sent, as its
  // current row.
  ds().First();
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    frame->SendEmails(TEmailSendKind::Resend);
    EXPECT_EQ(steps.Messages, QStringList{u8("تاييد ارسال مجدد Email تحت مکاننما")});
  }
  // Only A goes again: two messages from the first run and one from the resend.
  EXPECT_EQ(spooled(), before + 3);
  EXPECT_EQ(statuses(), (std::vector<int>{esSent, esNew, esSent}));
}

TEST_P(EmailListFrameTest, AMissingServerStopsBeforeAnyRowAndNoAnswerStopsSilently) {
  addTwo();
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    // A no makes SendEmails return without an exception.
    frame->SendEmails(TEmailSendKind::Current);
  }
  EXPECT_EQ(statuses(), (std::vector<int>{esNew, esNew}));
  // Without a server name no sender can be created. The error comes after the yes but before the
  // first row, so the rows stay new instead of failing one by one.
  mail->Server.clear();
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_THROW(frame->SendEmails(TEmailSendKind::ResendAll), Exception);
  }
  EXPECT_EQ(statuses(), (std::vector<int>{esNew, esNew}));
  // Without the sending right nothing is asked.
  mail->Denied = {SendMailFacility};
  ModalSteps steps;
  steps.Answer(mrOk);
  // The server name is still empty here, yet the call ends in EAbort and not in the settings
  // error: the right is checked before the sender is created.
  EXPECT_THROW(frame->SendEmails(TEmailSendKind::All), EAbort);
}

TEST_P(EmailListFrameTest, DeletingTheSentRowsNeedsTheDeleteRight) {
  addTwo();
  markFirstSent();
  mail->Denied = {DeleteEmailFacility};
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(frame->DeleteSentEmails(), EAbort);
  }
  // The refusal comes before any row is removed.
  EXPECT_EQ(ds().RecordCount(), 2);
  mail->Denied.clear();
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    frame->DeleteSentEmails();
    EXPECT_EQ(steps.Messages, QStringList{u8("تاييد حذف همه Emailهاي ارسال شده")});
  }
  // The first row was the sent one, so B is what remains.
  EXPECT_EQ(statuses(), (std::vector<int>{esNew}));
  // Deleting the current row asks with its own text.
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    // A no ends in EAbort here, unlike SendEmails, which just returns.
    EXPECT_THROW(frame->DeleteEmails(), EAbort);  // silent in the screen
    EXPECT_EQ(steps.Messages, QStringList{u8("تاييد حذف Email تحت مکاننما")});
  }
  EXPECT_EQ(ds().RecordCount(), 1);
}

TEST_P(EmailListFrameTest, SavingWithoutTheSentRowsAndLoadingGiveTheRest) {
  addTwo();
  markFirstSent();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("list.oel"));
  {
    ModalSteps steps;
    // No means without the sent rows and does not cancel the saving: SaveListTo still returns
    // true.
    steps.Answer(mrNo);
    EXPECT_TRUE(frame->SaveListTo(path));
    EXPECT_EQ(steps.Messages, QStringList{u8(SSaveSentEmailsToo)});
  }
  EXPECT_EQ(ds().RecordCount(), 2);  // the screen keeps them
  // A new screen proves that the rows come from the file. The pointer is replaced at once, so
  // TearDown frees the new screen and not the old one again.
  frame->Free();
  frame = TEmailCDSFrame::CreateList();
  frame->LoadListFrom(path);
  EXPECT_TRUE(frame->ListUnchangedSinceLoading());
  ASSERT_EQ(ds().RecordCount(), 1);
  EXPECT_EQ(ds().FieldByName(l1(el_FileName))->AsString(), QStringLiteral("B"));
  EXPECT_EQ(ds().FieldByName(l1(el_Pdf))->AsBytes(), QByteArray("%PDF-1.4 B") + QByteArray(1526, 'b'));
  EXPECT_TRUE(ds().FieldByName(l1(el_Status))->ReadOnly);
  // Unchanged since loading: it closes without asking.
  EXPECT_TRUE(frame->CanClose());
  // A truncated file is refused and the list stays.
  QFile file(path);
  // ReadWrite keeps the content; WriteOnly alone would empty the file before resize could cut its
  // last 7 bytes.
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  file.resize(file.size() - 7);
  file.close();
  EXPECT_THROW(frame->LoadListFrom(path), Exception);
  EXPECT_EQ(ds().RecordCount(), 1);
}

TEST_P(EmailListFrameTest, ClosingAsksOnlyWhenUnsentRowsWouldBeLost) {
  EXPECT_TRUE(frame->CanClose());  // empty
  addTwo();
  {
    ModalSteps steps;
    // Cancel keeps the screen open, while a no further down closes it without saving.
    steps.Answer(mrCancel);
    EXPECT_FALSE(frame->CanClose());
    // The message is read by index next, so its presence is asserted first.
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].contains(u8("آيا مايل به ذخيرهسازي فهرست Emailها در يک فايل ميباشيد؟")));
  }
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_TRUE(frame->CanClose());
  }
}

TEST_P(EmailListFrameTest, ARowsPdfIsWrittenAsPdfAndOpenedOnlyWhenItIsOne) {
  addTwo();
  QTemporaryDir dir;
  QList<QUrl> opened;
  // The hook takes the place of the desktop: addresses are collected and nothing is really opened.
  SetOpenUrlHook([&](const QUrl& u) {
    opened << u;
    return true;
  });
  // The ending is added, not exchanged: invoice.exe becomes invoice.exe.pdf. The returned path is
  // the one written, so use it and not the one asked for.
  const QString written = frame->SaveRowPdf(dir.filePath(QStringLiteral("invoice.exe")));
  EXPECT_TRUE(written.endsWith(QLatin1String(".exe.pdf")));
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toLocalFile(), written);
  // A row whose bytes are no PDF is written but not opened.
  frame->AddEmail(QStringLiteral("x"), QString(), QStringLiteral("X"), QString(), QStringLiteral("x@example.com"),
                  QByteArray("MZ not a pdf"));
  ds().Last();
  EXPECT_THROW(frame->SaveRowPdf(dir.filePath(QStringLiteral("x.pdf"))), Exception);
  // Still the one address from the first row.
  EXPECT_EQ(opened.size(), 1);
  // The hook refers to the local list opened, so it is removed before that list goes away.
  SetOpenUrlHook(nullptr);
}

TEST_P(EmailListFrameTest, TheExcelExportColoursTheStatusCellsOnly) {
  addTwo();
  markFirstSent();
  TZfdDBGrid* grid = frame->GetMstGrid();
  ASSERT_TRUE(grid);
  // Columns are found by field name, as their positions are not fixed here; -1 means not found and
  // stops the test below.
  int statusCol = -1, sendingCol = -1;
  for (int i = 0; i < grid->Columns()->Count(); ++i) {
    const QString name = grid->Columns()->Items(i)->FieldName();
    if (name == l1(el_Status))
      statusCol = i;
    if (name == l1(el_Sending))
      sendingCol = i;
  }
  ASSERT_GE(statusCol, 0);
  ASSERT_GE(sendingCol, 0);
  struct Case {
    int row, column;
    TColor want;
  };
  // A marker colour: it is passed in and has to come back unchanged from cells that get no colour
  // of their own.
  const TColor none = 0x123456;
  // Row 1 is sent and row 2 new, so only the status cell of row 1 may change the colour. Its
  // sending cell must not.
  for (const Case& c : {Case{1, statusCol, EmailSentColor}, Case{2, statusCol, none}, Case{1, sendingCol, none}}) {
    // GridToExcelCell is given a column but no row and uses the current one. With two rows, Last
    // is row 2.
    if (c.row == 1)
      ds().First();
    else
      ds().Last();
    // Starts as true and must stay so: colouring a cell does not keep it out of the export.
    bool exported = true;
    TColor color = none;
    frame->GridToExcelCell(c.column, exported, color);
    EXPECT_EQ(color, c.want) << c.row << " " << c.column;
    EXPECT_TRUE(exported);
  }
}

TEST_P(EmailListFrameTest, TheRowDialogEditsTheCurrentRow) {
  addTwo();
  ds().Last();
  QString caption;
  ModalSteps steps;
  // The step runs while the dialog is open, inside EditEmail.
  steps.Then([&](TCustomForm* form) {
    // Copied out here, because the form may be gone when EditEmail returns.
    caption = form->GetText();
    // What the user types goes into the row; OK posts it.
    ds().Edit();
    ds().FieldByName(l1(el_Subject))->SetAsString(QStringLiteral("edited"));
    form->SetModalResult(mrOk);
  });
  frame->EditEmail();
  EXPECT_EQ(caption, u8(SEmailDlgCaption));
  EXPECT_EQ(ds().FieldByName(l1(el_Subject))->AsString(), QStringLiteral("edited"));
  // Browse state shows that OK posted the edit and left nothing pending.
  EXPECT_EQ(ds().State(), TDataSetState::dsBrowse);
}

TEST_P(EmailListFrameTest, TheMainWindowsListNeedsItsRight) {
  mail->Denied = {ViewEmailListFacility};
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(ShowEmailList(), EAbort);
  // The user is told once, then the call aborts.
  EXPECT_EQ(steps.Messages.size(), 1);
}

// TEST_P bodies run only for the parameters their fixture is instantiated with.
VIVUR_CLTAPP_ROADS(EmailListFrameTest);

}  // namespace
