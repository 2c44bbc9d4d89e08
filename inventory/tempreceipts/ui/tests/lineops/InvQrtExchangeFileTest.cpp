// A temporary receipt written to its exchange file and read back into a
// new sheet by code, the goods code moved to another item in between; the
// attributes a plain, a confirmed and a returned line carry; file lines
// refused one by one (kinds, unknown and group codes) while the others
// come in after the sheet's last order value; the empty sheet and file,
// and files refused as outside input.
#include "QrtSheetsFixture.h"

#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtArtEAR.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/FileChooser.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace {

const TDateTime kEarDay = EncodeDate(2022, 3, 2);

// Answers the next Qt file dialog with the file.
class QrtFileAnswer {
 public:
  explicit QrtFileAnswer(QString file) : file_(std::move(file)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!d || done_)
        return;
      done_ = true;
      testkit::GiveFileToChooser(d, file_);
    });
    timer_.start();
  }
  ~QrtFileAnswer() { EXPECT_TRUE(done_) << "no file dialog opened"; }

 private:
  QString file_;
  QTimer timer_;
  bool done_ = false;
};

// An external tool's exit code and its output, trimmed.
std::pair<int, QString> qrtTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000))
    return {-1, QString()};
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()).trimmed()};
}

class InvQrtExchangeFile : public QrtSheetsTest {
 protected:
  QString path(const char* name) { return testkit::tempDir() + QLatin1Char('/') + QLatin1String(name); }
  void writeFile(const QString& p, const QString& xml) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml.toUtf8());
  }
  // The stored lines of a sheet by code, in order: kind, goods code,
  // amount, state, inspection number and text, returned, return number and
  // text, description.
  QStringList stored(int sheetKey) {
    auto q = conn->query(QStringLiteral("select iqtr_TransKind, mat_Code, iqtr_Amount, iqtr_State, iqtr_InspectNum, "
                                        "iqtr_InspectDesc, iqtr_Returned, iqtr_ReturnNum, iqtr_ReturnDesc, iqtr_Desc "
                                        "from _InvQrtTranses inner join _Mats on iqtr_MatKey = mat_Key where "
                                        "iqtr_InvQrtArtKey = ? order by iqtr_Order"),
                         {DbValue(sheetKey)});
    QStringList rows;
    while (q->next()) {
      QStringList cols;
      for (int i = 0; i < 10; ++i)
        cols << q->value(i).toString();
      rows << cols.join(QLatin1Char('|'));
    }
    return rows;
  }
  // The lines in the editor: order and kind.
  static QStringList orders(TInvQrtArtCDSFrame* f) {
    TClientDataSet* lines = f->LinesCDS();
    QStringList got;
    for (lines->First(); !lines->Eof(); lines->Next())
      got << QStringLiteral("%1:%2")
                 .arg(lines->FieldByName(QStringLiteral("iqtr_Order"))->AsInteger())
                 .arg(lines->FieldByName(QStringLiteral("iqtr_TransKind"))->AsInteger());
    return got;
  }
  // Imports the file with the confirmation answered OK, `yes` line errors
  // answered to go on; their texts in `messages`.
  QString import(TInvQrtArtCDSFrame* f, const QString& file, int yes, QStringList* messages) {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TConfirmImportVQEInvQrtArtDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->btn_OK->Click();
    });
    for (int i = 0; i < yes; ++i)
      steps.Answer(mrYes);
    const QString raised = seRaised([&] { TInvQrtArtEARImporter(f).Import(file); });
    *messages = steps.Messages;
    return raised;
  }
};

// Saved from the editor's menu and imported from the new sheet's insert
// menu: the new sheet holds the lines by code (the other item's key) with
// their inspection and return, and the header's description when chosen.
TEST_P(InvQrtExchangeFile, ASavedSheetImportsIntoANewOneByCode) {
  const int source = sheet(kEarDay, 1, 1, kUserDept, "bolts & nuts");
  const int plain = line(source, 1024, 30000, "plain");
  const int confirmed = line(source, 2048, 40000, "<checked>");
  const int returned = line(source, 3072, 50000, "back &amp; forth &lt;");
  (void)plain;
  conn->execute(QStringLiteral("update _InvQrtTranses set iqtr_State = 1, iqtr_Inspector = iqtr_Inserter, "
                               "iqtr_InspectDate = ?, iqtr_InspectNum = 17, iqtr_InspectDesc = 'fine' where iqtr_Key "
                               "= ?"),
                {DbValue::fromDateTime(kEarDay), DbValue(confirmed)});
  conn->execute(QStringLiteral("update _InvQrtTranses set iqtr_TransKind = 2, iqtr_State = 2, iqtr_Inspector = "
                               "iqtr_Inserter, iqtr_InspectDate = ?, iqtr_Returned = 1, iqtr_Returner = iqtr_Inserter, "
                               "iqtr_ReturnDate = ?, iqtr_ReturnNum = 9, iqtr_ReturnDesc = 'sent back' where iqtr_Key "
                               "= ?"),
                {DbValue::fromDateTime(kEarDay), DbValue::fromDateTime(kEarDay), DbValue(returned)});
  const QStringList before = stored(source);
  ASSERT_EQ(before.size(), 3);
  TInvQrtArtCDSFrame* f = editSheet(source);
  const QString file = path("qrt-vq.xml");
  QFile::remove(file);
  {
    ModalSteps none;
    QrtFileAnswer answer(file);
    ASSERT_TRUE(f->mi_SaveEAR->Visible());
    EXPECT_EQ(seRaised([&] { f->mi_SaveEAR->Click(); }), QString());
  }
  ASSERT_TRUE(QFileInfo::exists(file));
  // Tools other than ours read the file as we wrote it.
  EXPECT_EQ(qrtTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file}).first, 0);
  const auto xpath = [&](const char* expr) {
    return qrtTool(QStringLiteral("xmlstarlet"), {QStringLiteral("sel"), QStringLiteral("-t"), QStringLiteral("-v"),
                                                  QString::fromLatin1(expr), file});
  };
  EXPECT_EQ(xpath("count(/_VQXML/_FInvQrtTrans)"), std::make_pair(0, QStringLiteral("3")));
  EXPECT_EQ(xpath("count(/_VQXML/_FInvQrtTrans[1]/@State)"), std::make_pair(0, QStringLiteral("0")))
      << "no attribute for an empty value";
  // Texts go into the file escaped once more than XML asks, as every
  // reader of these files expects.
  EXPECT_EQ(xpath("/_VQXML/_FInvQrtTrans[2]/@Desc"), std::make_pair(0, QStringLiteral("&lt;checked&gt;")));
  EXPECT_EQ(xpath("/_VQXML/_FInvQrtTrans[3]/@Returned"), std::make_pair(0, QStringLiteral("-1")));
  {
    TDOMDocument doc;
    ASSERT_TRUE(doc.load(file));
    const TDOMNode root = doc.documentElement();
    EXPECT_EQ(root.nodeName(), QStringLiteral("_VQXML"));
    EXPECT_EQ(root.getAttribute(QStringLiteral("Stock")), QStringLiteral("1"));
    EXPECT_TRUE(root.getAttribute(QStringLiteral("Note")).contains(QStringLiteral("1/1")));
    const TDOMNodeList lines = root.selectNodes(QStringLiteral("_FInvQrtTrans"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].getAttribute(QStringLiteral("Mat")), QStringLiteral("01"));
    EXPECT_EQ(lines[0].getAttribute(QStringLiteral("Amount")), QStringLiteral("3.0000"));
    for (const char* absent : {"TransKind", "State", "MinorUnit", "MinorAmount", "InspectDate", "InspectNum",
                               "InspectDesc", "Returned", "ReturnDate", "ReturnNum", "ReturnDesc"})
      EXPECT_FALSE(HasXMLAttr(lines[0], QString::fromLatin1(absent))) << absent;
    EXPECT_EQ(lines[1].getAttribute(QStringLiteral("State")), QStringLiteral("1"));
    EXPECT_EQ(lines[1].getAttribute(QStringLiteral("InspectNum")), QStringLiteral("17"));
    EXPECT_TRUE(HasXMLAttr(lines[1], QStringLiteral("InspectDate")));
    EXPECT_FALSE(HasXMLAttr(lines[1], QStringLiteral("Returned")));
    EXPECT_EQ(lines[2].getAttribute(QStringLiteral("TransKind")), QStringLiteral("2"));
    EXPECT_EQ(lines[2].getAttribute(QStringLiteral("Returned")), QStringLiteral("-1"));
    EXPECT_EQ(lines[2].getAttribute(QStringLiteral("ReturnNum")), QStringLiteral("9"));
    EXPECT_TRUE(HasXMLAttr(lines[2], QStringLiteral("ReturnDate")));
  }
  f->CancelUpdates(true);
  f->Free();
  conn->execute(QStringLiteral("update _Mats set mat_Code = '09' where mat_Key = ?"), {DbValue(mat)});
  const int other = insertKey(
      "insert into _Mats (mat_Code, mat_Name, mat_IsService) values ('01', 'copper wire 2', 1) returning mat_Key");
  conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                {DbValue(other), DbValue(stock)});
  const int target = sheet(kEarDay, 1, 2);
  TInvQrtArtCDSFrame* g = editSheet(target);
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TConfirmImportVQEInvQrtArtDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->lbl_TransCount->Caption(), QStringLiteral("3"));
      EXPECT_EQ(d->lbl_FileName->Caption(), file);
      EXPECT_FALSE(d->lbl_CrtTime->Caption().isEmpty());
      EXPECT_FALSE(d->cb_ImportInvQrtArtInf->Checked());
      d->cb_ImportInvQrtArtInf->SetChecked(true);
      d->btn_OK->Click();
    });
    QrtFileAnswer answer(file);
    ASSERT_NE(g->mi_ImportVQEInvQrtArt, nullptr);
    EXPECT_TRUE(g->mi_ImportVQEInvQrtArt->Enabled());
    EXPECT_EQ(seRaised([&] { g->mi_ImportVQEInvQrtArt->Click(); }), QString());
    EXPECT_EQ(steps.Unexpected, QStringList());
  }
  {
    ModalSteps none;
    ASSERT_TRUE(g->ApplyUpdates());
  }
  EXPECT_EQ(stored(target), before);
  EXPECT_EQ(
      number(QStringLiteral("select count(*) from _InvQrtTranses where iqtr_InvQrtArtKey = ? and iqtr_MatKey = ?"),
             {DbValue(target), DbValue(other)}),
      3);
  EXPECT_EQ(conn->scalar(QStringLiteral("select iqart_Desc from _InvQrtArts where iqart_Key = ?"), {DbValue(target)})
                .toString(),
            QStringLiteral("bolts & nuts"));
  g->Free();
}

// Each refused element is named by its message and dropped; the others,
// a nested one too, come in from the last order value on, an unknown minor
// unit left out.
TEST_P(InvQrtExchangeFile, FileLinesAreRefusedOneByOne) {
  conn->execute(
      QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name, ic_CDC) values ('2', 2, 'group', "
                     "1)"));
  const int s = sheet(kEarDay, 1, 1);
  line(s, 3072, 10000, "own");
  TInvQrtArtCDSFrame* f = editSheet(s);
  const QString file = path("qrt-lines-vq.xml");
  writeFile(file, QStringLiteral("<_VQXML Desc=\"x\">"
                                 "<_FInvQrtTrans Stock=\"1\" IC=\"1\" Mat=\"01\" Amount=\"2\"/>"
                                 "<_FInvQrtTrans TransKind=\"6\" Stock=\"1\" IC=\"1\" Mat=\"01\" Amount=\"1\"/>"
                                 "<_FInvQrtTrans TransKind=\"60\" Stock=\"1\" IC=\"1\" Mat=\"01\" Amount=\"1\"/>"
                                 "<_FInvQrtTrans Stock=\"1\" IC=\"1\" Mat=\"77\" Amount=\"1\"/>"
                                 "<_FInvQrtTrans Stock=\"1\" IC=\"2\" Mat=\"01\" Amount=\"1\"/>"
                                 "<_FInvQrtTrans Stock=\"5\" IC=\"1\" Mat=\"01\" Amount=\"1\"/>"
                                 "<Group><_FInvQrtTrans TransKind=\"18\" Stock=\"1\" IC=\"1\" Mat=\"01\" Amount=\"4\" "
                                 "MinorUnit=\"99\" MinorAmount=\"3\"/></Group>"
                                 "</_VQXML>"));
  QStringList messages;
  EXPECT_EQ(import(f, file, 5, &messages), QString());
  auto lineError = [](const QString& m) { return FormatV(u(SInvEARLineError), m); };
  EXPECT_EQ(messages,
            QStringList({lineError(FormatV(u(SInvQrtEARKindRefused), InvArtKindName(6))),
                         lineError(FormatV(u(SInvEARUnknownKind), 60)),
                         lineError(FormatV(u(SInvEARNoMat), QStringLiteral("77"))),
                         lineError(FormatV(u(SInvEARCenterNotLeaf), QStringLiteral("2"), QStringLiteral("group"))),
                         lineError(FormatV(u(SInvEARNoStock), 5))}));
  EXPECT_EQ(orders(f), (QStringList{"3072:0", "4096:0", "10240:18"}));
  TClientDataSet* lines = f->LinesCDS();
  lines->Last();
  EXPECT_TRUE(lines->FieldByName(QStringLiteral("iqtr_MinorUnit"))->IsNull() ||
              lines->FieldByName(QStringLiteral("iqtr_MinorUnit"))->AsInteger() == 0);
  EXPECT_TRUE(lines->FieldByName(QStringLiteral("iqtr_MinorAmount"))->IsNull() ||
              lines->FieldByName(QStringLiteral("iqtr_MinorAmount"))->AsFloat() == 0);
  f->CancelUpdates(true);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvQrtTranses where iqtr_InvQrtArtKey = ?"), {DbValue(s)}), 1)
      << "nothing is stored before the editor's save";
  f->Free();
}

// The general data, when chosen, are taken as a whole or not at all: a
// group centre in the root refuses them with the header's question, the
// header's own description stays, and Yes goes on to the lines.
TEST_P(InvQrtExchangeFile, AFailedHeaderLeavesTheSheetsHeaderAndGoesOn) {
  conn->execute(
      QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name, ic_CDC) values ('2', 2, 'group', "
                     "1)"));
  const int s = sheet(kEarDay, 1, 1, kUserDept, "own text");
  TInvQrtArtCDSFrame* f = editSheet(s);
  const QString file = path("qrt-header-vq.xml");
  writeFile(file, QStringLiteral("<_VQXML Desc=\"from file\" IC=\"2\" RefNum=\"8\">"
                                 "<_FInvQrtTrans Stock=\"1\" IC=\"1\" Mat=\"01\" Amount=\"2\"/>"
                                 "</_VQXML>"));
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TConfirmImportVQEInvQrtArtDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->mem_Desc->Lines()->Text().trimmed(), QStringLiteral("from file"));
    d->cb_ImportInvQrtArtInf->SetChecked(true);
    d->btn_OK->Click();
  });
  steps.Answer(mrYes);
  EXPECT_EQ(seRaised([&] { TInvQrtArtEARImporter(f).Import(file); }), QString());
  EXPECT_EQ(steps.Messages,
            QStringList{FormatV(u(SInvEARHeaderError),
                                FormatV(u(SInvEARCenterNotLeaf), QStringLiteral("2"), QStringLiteral("group")))});
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("iqart_Desc"))->AsString(), QStringLiteral("own text"));
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("iqart_RefNum"))->AsInteger(), 0);
  EXPECT_EQ(orders(f), QStringList{"1024:0"});
  f->CancelUpdates(true);
  f->Free();
}

// An empty sheet is not saved to a file; a file without line elements
// (with header data only) and a bad amount are refused before anything is
// appended.
TEST_P(InvQrtExchangeFile, EmptySheetsAndFilesAreRefused) {
  const int s = sheet(kEarDay, 1, 1);
  TInvQrtArtCDSFrame* f = editSheet(s);
  const QString never = path("qrt-never.xml");
  QFile::remove(never);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_EQ(seRaised([&] { TInvQrtArtEARSaver(f).Save(never); }), QStringLiteral("<silent>"));
    EXPECT_EQ(steps.Messages, QStringList{u(SInvQrtEAREmptyArt)});
  }
  EXPECT_FALSE(QFileInfo::exists(never));
  const QString file = path("qrt-empty-vq.xml");
  struct {
    const char* Xml;
    QString Message;
  } const cases[] = {
      {"<_VQXML Desc=\"d\" Stock=\"1\" IC=\"1\" RefNum=\"4\"><_FInvPreTrans Mat=\"01\"/></_VQXML>",
       u(SInvQrtEAREmptyFile)},
      {"<_VQXML><_FInvQrtTrans Mat=\"01\" Amount=\"2..5\"/></_VQXML>",
       u(SEARBadValue).arg(1).arg(QStringLiteral("Amount"), QStringLiteral("2..5"))},
  };
  // Outside input: a document type declaration, a file above the size cap
  // and one with too many elements are refused before any line comes in.
  const QString doctype = path("qrt-dtd-vq.xml");
  writeFile(doctype, QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE _VQXML [<!ENTITY x \"01\">]>"
                                    "<_VQXML><_FInvQrtTrans Mat=\"&x;\" Amount=\"1\"/></_VQXML>"));
  const QString large = path("qrt-large-vq.xml");
  {
    QFile f(large);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<_VQXML>");
    ASSERT_TRUE(f.resize(InvEARMaxFileSize + 1));  // sparse: nothing written
  }
  const QString many = path("qrt-many-vq.xml");
  {
    QFile f(many);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<_VQXML>");
    const QByteArray one("<_FInvQrtTrans Mat=\"01\" Amount=\"1\"/>");
    for (int i = 0; i < InvEARMaxElements; ++i)
      f.write(one);
    f.write("</_VQXML>");
  }
  const std::pair<QString, QString> outside[] = {
      {doctype, u(SEARBadFile)},
      {large, u(SInvEARFileTooLarge).arg(InvEARMaxFileSize / (1024 * 1024))},
      {many, u(SInvEARTooManyElements).arg(InvEARMaxElements)},
  };
  for (const auto& [name, message] : outside) {
    ModalSteps none;
    EXPECT_EQ(seRaised([&] { TInvQrtArtEARImporter(f).Import(name); }), message) << name.toStdString();
    EXPECT_EQ(f->LinesCDS()->RecordCount(), 0);
  }
  QFile::remove(large);
  QFile::remove(many);
  for (const auto& c : cases) {
    writeFile(file, QString::fromUtf8(c.Xml));
    ModalSteps none;
    EXPECT_EQ(seRaised([&] { TInvQrtArtEARImporter(f).Import(file); }), c.Message) << c.Xml;
    EXPECT_EQ(f->LinesCDS()->RecordCount(), 0);
  }
  f->CancelUpdates(true);
  f->Free();
}

VIVUR_ACC_ROADS(InvQrtExchangeFile);

}  // namespace
