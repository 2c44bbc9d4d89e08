// A request written to its exchange file and read back into a new request
// by code, the goods code moved to another item in between; the kinds a
// file line may carry, the goods-only look-up and the empty request and
// file.
#include "inventory/requests/ui/InvPreArtEAR.h"
#include "inventory/requests/ui/tests/RequestFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/FileChooser.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Answers the next Qt file dialog with the file.
class RequestFileAnswer {
 public:
  // The click that opens the dialog returns only after the dialog closes, so the answer has to
  // come from a timer ticking inside the dialog's own event loop. Create the object before the
  // click.
  explicit RequestFileAnswer(QString file) : file_(std::move(file)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // A tick may find no modal widget or some other form. The cast then gives null and the timer
      // keeps polling, so dialogs of other types are left alone.
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!d || done_)
        return;
      // Set before the file is handed over, so that a further tick, even one during that call,
      // does not answer the same dialog again.
      done_ = true;
      testkit::GiveFileToChooser(d, file_);
    });
    timer_.start();
  }
  // The check runs at the end of the enclosing block, which is why the tests open a block around
  // each click that needs a file.
  ~RequestFileAnswer() { EXPECT_TRUE(done_) << "no file dialog opened"; }

 private:
  QString file_;
  // The lambda captures this object and is connected without a context object, so the connection
  // lives exactly as long as the timer and must not outlive the members it uses.
  QTimer timer_;
  bool done_ = false;
};

// Adds to the shared request screens what a round trip needs: files in the test directory, lines
// put in through the editor's dataset, stored rows as comparable text, and an import whose dialogs
// are answered in advance.
class RequestExchangeFile : public RequestScreens {
 protected:
  void SetUp() override {
    RequestScreens::SetUp();
    // A skip or fatal failure in the base set-up only returns from that function, so it is tested
    // here before the connection is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    // In this column 1 passes the goods-only look-up and 0 is refused as a service, as the item
    // 0301 shows further down.
    conn->execute(QStringLiteral("update _Mats set mat_IsService = 1 where mat_Key = ?"), {DbValue(mat)});
  }
  QString path(const char* name) { return testkit::tempDir() + QLatin1Char('/') + QLatin1String(name); }
  // Opening for writing truncates, so a path can be reused from case to case. The file is closed
  // when the helper returns, so the import reads complete contents.
  void writeFile(const QString& p, const QString& xml) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml.toUtf8());
  }
  // The amount comes as text and is parsed straight to Currency, so no binary fraction gets in.
  // The line stays in the editor's dataset until ApplyUpdates stores it.
  static void appendLine(TInvPreArtCDSFrame* f, int goods, int transKind, const char* amount, bool confirmed,
                         const char* desc) {
    TOrvaCDS* lines = f->TransCDS();
    lines->Append();
    lines->FieldByName(QStringLiteral("iptr_MatKey"))->SetAsInteger(goods);
    lines->FieldByName(QStringLiteral("iptr_TransKind"))->SetAsInteger(transKind);
    lines->FieldByName(QStringLiteral("iptr_Amount"))->SetAsCurrency(Currency::fromString(QString::fromLatin1(amount)));
    lines->FieldByName(QStringLiteral("iptr_Confirmed"))->SetAsBoolean(confirmed);
    // The kind's field choice may leave the description out.
    if (TField* d = lines->FindField(QStringLiteral("iptr_Desc")))
      d->SetAsString(QString::fromUtf8(desc));
    lines->Post();
  }
  // The stored lines of a request by code, in order.
  QStringList stored(int sheet) {
    // The join gives the item's present code instead of its key, so rows of two requests compare
    // equal even when their lines point to different items.
    auto c = conn->query(QStringLiteral("select iptr_TransKind, mat_Code, iptr_Amount, iptr_Confirmed, iptr_Desc from "
                                        "_InvPreTranses inner join _Mats on iptr_MatKey = mat_Key where "
                                        "iptr_InvPreArtKey = ? order by iptr_Order"),
                         {DbValue(sheet)});
    QStringList rows;
    // The description is filled in last, so a place marker inside its text cannot be replaced by a
    // later argument.
    while (c->next())
      rows << QStringLiteral("%1|%2|%3|%4|%5")
                  .arg(c->value(0).toInt())
                  .arg(c->value(1).toString(), c->value(2).toCurrency().toString())
                  .arg(c->value(3).toInt() != 0)
                  .arg(c->value(4).toString());
    return rows;
  }
  // Imports the file, the confirmation answered with OK after `prepare`;
  // `yes` line errors answered to go on, their texts in `messages`.
  QString import(TInvPreArtCDSFrame* f, const QString& file, int yes = 0, QStringList* messages = nullptr,
                 const std::function<void(TConfirmImportVQEInvPreArtDlg*)>& prepare = {}) {
    // The answers are queued before the import starts, because it blocks in its dialogs: first the
    // confirmation, then one Yes for each expected line error.
    ModalSteps steps;
    steps.Then([prepare](TCustomForm* form) {
      auto* d = dynamic_cast<TConfirmImportVQEInvPreArtDlg*>(form);
      ASSERT_NE(d, nullptr);
      if (prepare)
        prepare(d);
      d->btn_OK->Click();
    });
    for (int i = 0; i < yes; ++i)
      steps.Answer(mrYes);
    const QString raised = rqRaised([&] { TInvPreArtEARImporter(f).Import(file); });
    // Only the message boxes are recorded here. The confirmation form, handled by a step of its
    // own, leaves no entry.
    if (messages)
      *messages = steps.Messages;
    return raised;
  }
};

// Saved and imported through the editor's menu: the new request holds the
// lines by code (the other item's key), the header's description with its
// "&amp;" when chosen; an unconfirmed line has no Confirmed attribute.
TEST_P(RequestExchangeFile, ASavedRequestImportsIntoANewOneByCode) {
  TInvPreArtCDSFrame* f = fresh(EncodeDate(2024, 6, 1));
  ASSERT_NE(f, nullptr);
  // A field can be set only while the header is being edited or inserted, and a new request may
  // already be in such a state.
  if (f->DynCDS->State() == TDataSetState::dsBrowse)
    f->DynCDS->Edit();
  // The description holds the literal characters of an entity. In XML its ampersand must be
  // escaped once more, and a round trip that unescapes twice would give "tools & parts".
  f->DynCDS->FieldByName(QStringLiteral("ipart_Desc"))->SetAsString(QStringLiteral("tools &amp; parts"));
  f->DynCDS->Post();
  appendLine(f, mat, 6, "3.25", true, "first & only");
  appendLine(f, mat, 15, "1", false, "<return>");
  ASSERT_TRUE(f->ApplyUpdates());
  const QStringList before = stored(keyOf(f));
  ASSERT_EQ(before.size(), 2);
  const QString file = path("request-vq.xml");
  // A file left by an earlier run would satisfy the existence check below without anything having
  // been saved.
  QFile::remove(file);
  {
    RequestFileAnswer answer(file);
    EXPECT_EQ(rqRaised([&] { f->mi_SaveEAR->Click(); }), QString());
  }
  ASSERT_TRUE(QFileInfo::exists(file));
  // The outside check of well-formedness is made only where the tool is installed.
  if (!QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
    EXPECT_EQ(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file}), 0);
  {
    TDOMDocument doc;
    ASSERT_TRUE(doc.load(file));
    const TDOMNode root = doc.documentElement();
    EXPECT_FALSE(HasXMLAttr(root, QStringLiteral("Class")));
    ASSERT_EQ(root.selectNodes(QStringLiteral("_FInvPreTrans")).size(), 2u);
    const TDOMNode issue = root.selectSingleNode(QStringLiteral("_FInvPreTrans[@TransKind='6']"));
    const TDOMNode back = root.selectSingleNode(QStringLiteral("_FInvPreTrans[@TransKind='15']"));
    ASSERT_FALSE(issue.isNull());
    ASSERT_FALSE(back.isNull());
    // Amounts are written with four decimals, so 3.25 becomes 3.2500, and a true flag is written
    // as -1.
    EXPECT_EQ(issue.getAttribute(QStringLiteral("Amount")), QStringLiteral("3.2500"));
    EXPECT_EQ(issue.getAttribute(QStringLiteral("Confirmed")), QStringLiteral("-1"));
    EXPECT_EQ(issue.getAttribute(QStringLiteral("Mat")), QStringLiteral("0107"));
    EXPECT_FALSE(HasXMLAttr(back, QStringLiteral("Confirmed")));
    EXPECT_FALSE(HasXMLAttr(back, QStringLiteral("Reserved")));
  }
  // The old item gives up 0107 before the new one takes it. An import by key would still reach the
  // old item and show 0199 in the stored rows.
  conn->execute(QStringLiteral("update _Mats set mat_Code = '0199' where mat_Key = ?"), {DbValue(mat)});
  const int other =
      insertKey("insert into _Mats (mat_Code, mat_Name, mat_IsService) values ('0107', 'bolt2', 1) returning mat_Key");
  TInvPreArtCDSFrame* g = fresh(EncodeDate(2024, 6, 2));
  ASSERT_NE(g, nullptr);
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TConfirmImportVQEInvPreArtDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->lbl_TransCount->Caption(), QStringLiteral("2"));
      EXPECT_EQ(d->lbl_FileName->Caption(), file);
      EXPECT_FALSE(d->lbl_CrtTime->Caption().isEmpty());
      EXPECT_FALSE(d->cb_ImportInvPreArtInf->Checked());
      d->cb_ImportInvPreArtInf->SetChecked(true);
      d->btn_OK->Click();
    });
    // Both helpers are in place before the click, since the file dialog and the confirmation both
    // run before it returns.
    RequestFileAnswer answer(file);
    EXPECT_EQ(rqRaised([&] { g->mi_ImportVQEInvPreArt->Click(); }), QString());
  }
  ASSERT_TRUE(g->ApplyUpdates());
  // The first list was read while the old item still had 0107, so equality shows that kind, code,
  // amount, flag, description and order all came through.
  EXPECT_EQ(stored(keyOf(g)), QStringList({before[0], before[1]}).replaceInStrings(u("0199"), u("0107")));
  EXPECT_EQ(conn->scalar(QStringLiteral("select ipart_Desc from _InvPreArts where ipart_Key = ?"), {DbValue(keyOf(g))})
                .toString(),
            QStringLiteral("tools &amp; parts"));
  EXPECT_EQ(
      number(QStringLiteral("select count(*) from _InvPreTranses where iptr_InvPreArtKey = ? and iptr_MatKey = ?"),
             {DbValue(keyOf(g)), DbValue(other)}),
      2);
  g->Free();
  f->Free();
}

// A line of kind 30 or of a service is refused with its message, line by
// line; the others come in at orders 1024 apart, kind 15 as it is.
TEST_P(RequestExchangeFile, FileLinesAreRefusedOneByOne) {
  insertKey("insert into _Mats (mat_Code, mat_Name, mat_IsService) values ('0301', 'repair', 0) returning mat_Key");
  TInvPreArtCDSFrame* f = fresh(EncodeDate(2024, 6, 1));
  ASSERT_NE(f, nullptr);
  const QString file = path("request-kinds-vq.xml");
  // Lines one and four are acceptable, two has the refused kind and three the service. Line four
  // has no Confirmed attribute, which must read as false.
  writeFile(file, QStringLiteral("<_VQXML Desc=\"x\">"
                                 "<_FInvPreTrans TransKind=\"6\" Mat=\"0107\" Amount=\"2\" Confirmed=\"-1\"/>"
                                 "<_FInvPreTrans TransKind=\"30\" Mat=\"0107\" Amount=\"1\"/>"
                                 "<_FInvPreTrans TransKind=\"6\" Mat=\"0301\" Amount=\"1\"/>"
                                 "<_FInvPreTrans TransKind=\"15\" Mat=\"0107\" Amount=\"4\"/>"
                                 "</_VQXML>"));
  QStringList messages;
  EXPECT_EQ(import(f, file, 2, &messages), QString());
  EXPECT_EQ(messages,
            QStringList({FormatV(u(SInvEARLineError), FormatV(u(SInvEARUnknownKind), 30)),
                         FormatV(u(SInvEARLineError),
                                 u("وضعيت كالا يا خدمت بودن [0301 repair] تعيين نشده يا نادرست (خدمت) است."))}));
  TOrvaCDS* lines = f->TransCDS();
  QStringList got;
  for (lines->First(); !lines->Eof(); lines->Next())
    got << QStringLiteral("%1:%2:%3")
               .arg(lines->FieldByName(QStringLiteral("iptr_Order"))->AsInteger())
               .arg(lines->FieldByName(QStringLiteral("iptr_TransKind"))->AsInteger())
               .arg(lines->FieldByName(QStringLiteral("iptr_Confirmed"))->AsBoolean());
  // The order follows the position in the file: the fourth line gets 4 x 1024 = 4096, and the two
  // refused lines leave 2048 and 3072 unused.
  EXPECT_EQ(got, (QStringList{"1024:6:1", "4096:15:0"}));
  f->CancelUpdates(true);
  f->Free();
}

// An empty request is not saved to a file; a file without request lines
// and a bad amount are refused before anything is appended.
TEST_P(RequestExchangeFile, EmptyRequestsAndFilesAreRefused) {
  TInvPreArtCDSFrame* f = fresh(EncodeDate(2024, 6, 1));
  ASSERT_NE(f, nullptr);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    // The user is told by the message box, so the error that ends the save carries no text of its
    // own.
    EXPECT_EQ(rqRaised([&] { TInvPreArtEARSaver(f).Save(path("never.xml")); }), QStringLiteral("<silent>"));
    EXPECT_EQ(steps.Messages, QStringList{u(SInvPreEAREmptyArt)});
  }
  const QString file = path("request-empty-vq.xml");
  // The first file is well formed but holds another kind of element. The second has the right
  // element with an amount that is no number, reported with its line number, attribute and text.
  struct {
    const char* Xml;
    QString Message;
  } const cases[] = {
      {"<_VQXML><_InvTrans Mat=\"0107\"/></_VQXML>", u(SInvPreEAREmptyFile)},
      {"<_VQXML><_FInvPreTrans TransKind=\"6\" Mat=\"0107\" Amount=\"2..5\"/></_VQXML>",
       u(SEARBadValue).arg(1).arg(QStringLiteral("Amount"), QStringLiteral("2..5"))},
  };
  for (const auto& c : cases) {
    writeFile(file, QString::fromUtf8(c.Xml));
    // No answers are queued: these errors must end the import before its confirmation, unlike a
    // refused line, which asks whether to go on.
    ModalSteps none;
    EXPECT_EQ(rqRaised([&] { TInvPreArtEARImporter(f).Import(file); }), c.Message) << c.Xml;
    // Both cases share one request, so a line left by the first would also spoil the count of the
    // second.
    EXPECT_EQ(f->TransCDS()->RecordCount(), 0);
  }
  f->CancelUpdates(true);
  f->Free();
}

VIVUR_ACC_ROADS(RequestExchangeFile);

}  // namespace
