// Statement XML files on both backends, in process and over vivur-server:
// the statement lines and the voucher lines under reconciliation written
// as the file an independent reader (xmllint, Python's parser) reads, with
// the decimal point "." under Persian format settings; the file read into
// a new statement (reversed, a root of another name, only its range); the
// file's messages; the save button's flow.
#include "admin/ShippedDefinitions.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "treasury/reconciliation/ReconShippedForms.h"
#include "treasury/reconciliation/ui/ExtTransToEARDlg.h"
#include "treasury/reconciliation/ui/ReconFrame.h"
#include "treasury/reconciliation/ui/ReconXML.h"
#include "treasury/reconciliation/ui/tests/ReconLinesFixture.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

namespace {

QString rxu(const char* s) { return QString::fromUtf8(s); }

class ReconXML : public ReconLinesTest {
 protected:
  void SetUp() override {
    ReconLinesTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // Line 1: 100 debit, number 7; line 2: 100 credit; line 3: 250 credit,
    // cleared, referral 5 on day 6, a description.
    extLine(3, 6, 0, 0, 250);
    conn->execute(QStringLiteral("update _ExtTranses set etr_Checked = 1, etr_RefNum = 5, etr_RefDate = ?, etr_Desc = "
                                 "'چك 12' where etr_OrderNum = 3"),
                  {DbValue::fromDateTime(day(6))});
    params.AccCode = QStringLiteral("1");
    params.AccName = QStringLiteral("bank");
    params.CurrName = rxu("ريال");
    // The lists on their shipped forms (the voucher lines' shows the
    // voucher's number and date).
    WriteShippedDefinitions(*conn, PrnDefShippedPrints());
    WriteShippedDefinitions(*conn, ReconShippedForms());
    openLists();
  }
  void TearDown() override {
    TBaseReconXMLExporter::SetFileChooser({});
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    ReconLinesTest::TearDown();
  }
  QString file(const char* name) { return testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name); }
  // The statement lines saved through the save button into `path`.
  void saveLines(const QString& path) {
    QFile::remove(path);
    TBaseReconXMLExporter::SetFileChooser([path](QString& f) {
      f = path;
      return true;
    });
    lines->btn_ApplyUpdates->Click();
  }
  // What Python's own parser reads: the root's attributes and each line's.
  QJsonObject pythonRead(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-c"),
                                        QStringLiteral("import sys, json, xml.etree.ElementTree as ET\n"
                                                       "r = ET.parse(sys.argv[1]).getroot()\n"
                                                       "print(json.dumps({'root': r.tag, 'attrs': dict(r.attrib),\n"
                                                       "  'lines': [dict(e.attrib) for e in r.findall('_XTrans')]}))"),
                                        path});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
  }
  // A new statement over days 1-30 filled from the file; its lines as
  // "debit/credit".
  QStringList readInto(const QString& path, bool reverse, int from = 1, int to = 30) {
    // Each on an account of its own: statements of one account never overlap.
    ++accounts;
    conn->execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (?, ?, 1, 'b')"),
                  {DbValue(10 + accounts), DbValue(QString::number(10 + accounts))});
    const int key = statement(count(QStringLiteral("select max(acc_Key) from _Accs")), 0, 9, from, to);
    lines->CurrentBatch = [key] { return std::pair<int, int>{key, 9}; };
    lines->ImportXML(key, 9, day(from), day(to), path, reverse);
    QStringList out;
    auto rows = conn->query(QStringLiteral("select etr_Deb, etr_Cre from _ExtTranses where etr_BatchKey = ? order by "
                                           "etr_OrderNum"),
                            {DbValue(key)});
    while (rows->next())
      out << QStringLiteral("%1/%2").arg(rows->value(0).toInt64() / 10000).arg(rows->value(1).toInt64() / 10000);
    return out;
  }
  int accounts = 0;
  void picture(TControl* c, const char* name) {
    const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + QString::fromLatin1(name);
    SaveScreenshot(c, path);
    EXPECT_GT(QFileInfo(path).size(), 0) << name;
  }
  QString said(const std::function<void()>& f) {
    try {
      f();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
};

// The statement lines' file under Persian format settings ("/" as the
// decimal separator): well formed, the header, Desc and Note, per line
// the attributes the line has and no others.
TEST_P(ReconXML, TheStatementLinesFileReadsAsWrittenByAnIndependentReader) {
  FormatSettings().DecimalSeparator = QChar(0x066B);
  const QString path = file("statement-lines.xml");
  saveLines(path);
  ASSERT_TRUE(QFile::exists(path));
  QProcess lint;
  lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
  ASSERT_TRUE(lint.waitForFinished(30000));
  EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
  const QJsonObject o = pythonRead(path);
  EXPECT_EQ(o.value(QStringLiteral("root")).toString(), QStringLiteral("_VQXML"));
  const QJsonObject root = o.value(QStringLiteral("attrs")).toObject();
  for (const char* a : {"AppId", "Ver", "CrtTime"})
    EXPECT_TRUE(root.contains(QLatin1String(a))) << a;
  EXPECT_EQ(root.value(QStringLiteral("Desc")).toString(), rxu("سطرهاي صورتحساب XML متصل به حساب 1  bank"));
  EXPECT_EQ(root.value(QStringLiteral("Note")).toString(), rxu("مبتني بر ") + params.GetCurrencyText());
  const QJsonArray got = o.value(QStringLiteral("lines")).toArray();
  ASSERT_EQ(got.size(), 3);
  const QJsonObject first = got[0].toObject(), second = got[1].toObject(), third = got[2].toObject();
  EXPECT_EQ(first.value(QStringLiteral("Num")).toString(), QStringLiteral("7"));
  EXPECT_EQ(first.value(QStringLiteral("Deb")).toString(), QStringLiteral("100.0000"));
  EXPECT_FALSE(first.contains(QStringLiteral("Cre")));
  EXPECT_DOUBLE_EQ(first.value(QStringLiteral("Date")).toString().toDouble(), double(day(2)));
  EXPECT_FALSE(second.contains(QStringLiteral("Num"))) << "number 0 is not written";
  // The credit of 250: Cre and no Deb; cleared; its referral and text.
  EXPECT_EQ(third.value(QStringLiteral("Cre")).toString(), QStringLiteral("250.0000"));
  EXPECT_FALSE(third.contains(QStringLiteral("Deb")));
  EXPECT_EQ(third.value(QStringLiteral("Chk")).toString(), QStringLiteral("1"));
  EXPECT_EQ(third.value(QStringLiteral("RNum")).toString(), QStringLiteral("5"));
  EXPECT_DOUBLE_EQ(third.value(QStringLiteral("RDate")).toString().toDouble(), double(day(6)));
  EXPECT_EQ(third.value(QStringLiteral("Desc")).toString(), rxu("چك 12"));
  // The uncleared lines carry no Chk, those without a referral no RNum.
  for (const QJsonObject& l : {first, second}) {
    for (const char* a : {"Chk", "RNum", "RDate"})
      EXPECT_FALSE(l.contains(QLatin1String(a))) << a;
  }
}

// Read back into a new statement: reversed, the credit of 250 is a debit;
// the cleared mark and referral come with it; only the range's lines.
TEST_P(ReconXML, TheFileReadsIntoANewStatement) {
  const QString path = file("statement-in.xml");
  saveLines(path);
  EXPECT_EQ(readInto(path, true), (QStringList{"0/100", "100/0", "250/0"}));
  EXPECT_EQ(count(QStringLiteral("select count(*) from _ExtTranses where etr_BatchKey = (select max(eb_Key) from "
                                 "_ExtBatches) and etr_Checked = 1 and etr_RefNum = 5")),
            1);
  EXPECT_EQ(readInto(path, false, 5, 30), QStringList{"0/250"}) << "only day 6 lies in 5-30";
  // A root of another name holding the lines.
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QString text = QString::fromUtf8(f.readAll());
  f.close();
  text.replace(QStringLiteral("<_VQXML"), QStringLiteral("<Other"))
      .replace(QStringLiteral("</_VQXML>"), QStringLiteral("</Other>"));
  const QString other = file("other-root.xml");
  QFile o(other);
  ASSERT_TRUE(o.open(QIODevice::WriteOnly | QIODevice::Truncate));
  o.write(text.toUtf8());
  o.close();
  EXPECT_EQ(readInto(other, false).size(), 3);
  // Its date range.
  TDateTime first = 0, last = 0;
  ScanXMLDateRange(first, last, other);
  EXPECT_EQ(int(first), int(day(2)));
  EXPECT_EQ(int(last), int(day(6)));
}

// The voucher lines under reconciliation saved as a statement file read
// in as a statement: their amounts, the running order.
TEST_P(ReconXML, TheVoucherLinesSavedAsXMLReadInAsAStatement) {
  // The workspace's list, on its shipped form (the voucher's number and
  // date among its columns).
  auto* window = new TReconFrame(nullptr, nullptr, nullptr);
  window->AfterConstruction();
  window->RunDeferredCreate();
  struct FreeWindow {
    TReconFrame* w;
    ~FreeWindow() { w->Free(); }
  } freeWindow{window};
  TReconParams& p = window->Params();
  p.AccKey = acc;
  p.AccCode = QStringLiteral("1");
  p.AccName = QStringLiteral("bank");
  p.TransClearState = 1;
  p.ExtClearState = 1;
  p.ArtParams().Assign(params.ArtParams());
  window->ApplyParams();
  TReconTransXMLExporter e(*window->TransesFrame(), p);
  e.Build();
  const TDOMNode root = e.Document().documentElement();
  EXPECT_TRUE(root.getAttribute(QStringLiteral("Desc")).startsWith(rxu("صورتحساب XML شامل رخدادهاي حساب 1  bank")));
  EXPECT_TRUE(root.getAttribute(QStringLiteral("Note")).startsWith(rxu("نوع تصفيه: ")));
  const QString path = file("voucher-lines.xml");
  e.Document().save(path);
  const QJsonArray got = pythonRead(path).value(QStringLiteral("lines")).toArray();
  ASSERT_EQ(got.size(), 2);
  EXPECT_EQ(got[0].toObject().value(QStringLiteral("Ord")).toString(), QStringLiteral("1"));
  EXPECT_EQ(got[1].toObject().value(QStringLiteral("Ord")).toString(), QStringLiteral("2"));
  EXPECT_EQ(got[0].toObject().value(QStringLiteral("RNum")).toString(), QStringLiteral("7"));
  EXPECT_DOUBLE_EQ(got[0].toObject().value(QStringLiteral("Date")).toString().toDouble(), double(day(10)))
      << QJsonDocument(got).toJson().toStdString();
  EXPECT_EQ(readInto(path, false), (QStringList{"100/0", "0/100"}));
  // The list's save menu writes the same file.
  const QString saved = file("voucher-lines-menu.xml");
  QFile::remove(saved);
  TBaseReconXMLExporter::SetFileChooser([saved](QString& f) {
    f = saved;
    return true;
  });
  EXPECT_TRUE(window->TransesFrame()->btn_ApplyUpdates->Visible());
  window->TransesFrame()->mi_XMLSave->Click();
  EXPECT_EQ(pythonRead(saved).value(QStringLiteral("lines")).toArray().size(), 2);
}

// The file's messages: no rows, not this program's file, no lines; the
// save dialog given up after its question writes nothing.
TEST_P(ReconXML, TheFilesMessages) {
  const QString bad = file("bad.xml"), empty = file("empty.xml");
  QFile b(bad);
  ASSERT_TRUE(b.open(QIODevice::WriteOnly | QIODevice::Truncate));
  b.write("<not xml");
  b.close();
  QFile e(empty);
  ASSERT_TRUE(e.open(QIODevice::WriteOnly | QIODevice::Truncate));
  e.write("<_VQXML AppId=\"1\"/>");
  e.close();
  TDateTime first = 0, last = 0;
  EXPECT_EQ(said([&] { ScanXMLDateRange(first, last, bad); }), rxu(SReconXMLBadFile));
  EXPECT_EQ(said([&] { ScanXMLDateRange(first, last, file("missing.xml")); }), rxu(SReconXMLBadFile));
  EXPECT_EQ(said([&] { ScanXMLDateRange(first, last, empty); }), rxu(SReconXMLNoTranses));
  const QString path = file("given-up.xml");
  QFile::remove(path);
  int asked = 0;
  TBaseReconXMLExporter::SetFileChooser([&](QString&) {
    ++asked;
    return false;
  });
  {
    ModalSteps steps;
    steps.Answer(mrNo).Answer(mrYes);
    lines->btn_ApplyUpdates->Click();
    EXPECT_EQ(steps.Messages, (QStringList{rxu(SReconXMLCancelQuestion), rxu(SReconXMLCancelQuestion)}));
  }
  EXPECT_EQ(asked, 2) << "No asks for the name again";
  EXPECT_FALSE(QFile::exists(path));
  conn->execute(QStringLiteral("delete from _ExtTranses"));
  lines->LoadLines();
  TExtTransXMLExporter none(*lines, params);
  EXPECT_EQ(said([&] { none.Build(); }), rxu(SReconXMLNoLines));
}

// The incoming-voucher file: in another currency a debit is 1 at rate 0
// and the amount at the rate otherwise (10 at 42000.5 is 420005), the
// true amount in CurrAmount; conversion 4 puts the line's number in RefN
// and its referral number in DueN; the appearance picks the lines; the
// menu item writes the file after its question.
TEST_P(ReconXML, TheIncomingVoucherFileOfTheStatementLines) {
  extLine(4, 7, 0, 10, 0);
  lines->LoadLines();
  TReconParams foreign;
  foreign.Assign(params);
  foreign.MainCurr = false;
  foreign.CurrUnit = 2;
  foreign.CurrCode = 840;
  auto build = [&](const TReconParams& p, double rate, int appCtrl, int numCnv) {
    TExtTransToEAROptions o;
    o.Rate = rate;
    o.AppCtrl = appCtrl;
    o.NumCnv = numCnv;
    o.Desc = rxu("سند بانك");
    TExtTransEARExporter e(*lines, p, o);
    e.Build();
    QStringList out;
    EXPECT_EQ(e.Document().documentElement().getAttribute(QStringLiteral("Desc")), rxu("سند بانك"));
    EXPECT_TRUE(e.Document().documentElement().getAttribute(QStringLiteral("Note")).isEmpty());
    for (const TDOMNode& n : e.Document().documentElement().childElements("_FTrans")) {
      QStringList attrs;
      for (const char* a : {"Acc", "Deb", "Cre", "CurrAmount", "Curr", "DueN", "RefN", "OtherN"})
        if (!n.getAttribute(QString::fromLatin1(a)).isEmpty())
          attrs << QString::fromLatin1(a) + QLatin1Char('=') + n.getAttribute(QString::fromLatin1(a));
      out << attrs.join(QLatin1Char(' '));
    }
    return out;
  };
  EXPECT_EQ(build(foreign, 0, 1, 0), (QStringList{"Acc=1 Deb=1.0000 CurrAmount=100.0000 Curr=840 DueN=7",
                                                  "Acc=1 Cre=1.0000 CurrAmount=100.0000 Curr=840",
                                                  "Acc=1 Cre=1.0000 CurrAmount=250.0000 Curr=840 OtherN=5",
                                                  "Acc=1 Deb=1.0000 CurrAmount=10.0000 Curr=840"}));
  EXPECT_EQ(build(foreign, 42000.5, 0, 0).last(), QStringLiteral("Acc=1 Deb=420005.0000 CurrAmount=10.0000 Curr=840"));
  EXPECT_EQ(build(params, 0, 2, 4), QStringList{"Acc=1 Cre=250.0000 DueN=5"}) << "only the cleared line";
  EXPECT_EQ(build(params, 0, 0, 4).first(), QStringLiteral("Acc=1 Deb=100.0000 RefN=7"));
  conn->execute(QStringLiteral("update _ExtTranses set etr_Checked = 0"));
  lines->LoadLines();
  EXPECT_TRUE(build(params, 0, 2, 0).isEmpty()) << "no cleared line: the header alone";
  // The menu item: its question, then the file.
  const QString path = file("incoming.xml");
  QFile::remove(path);
  TBaseReconXMLExporter::SetFileChooser([path](QString& f) {
    f = path;
    return true;
  });
  bool asked = false;
  SetEAROptionsQuestion([&](bool hasDetail, bool otherCurr, TExtTransToEAROptions& o) {
    asked = true;
    EXPECT_FALSE(hasDetail);
    EXPECT_FALSE(otherCurr);
    o.AppCtrl = 1;
    return true;
  });
  struct Reset {
    ~Reset() { SetEAROptionsQuestion({}); }
  } reset;
  lines->mi_SaveEAR->Click();
  EXPECT_TRUE(asked);
  QProcess p;
  p.start(QStringLiteral("python3"), {QStringLiteral("-c"),
                                      QStringLiteral("import sys, xml.etree.ElementTree as ET\n"
                                                     "print(len(ET.parse(sys.argv[1]).getroot().findall('_FTrans')))"),
                                      path});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(QString::fromLatin1(p.readAllStandardOutput()).trimmed(), QStringLiteral("4"));
}

// The dialog: the detail level only with a detail, the rate only in
// another currency with its caption, the values taken back.
TEST_P(ReconXML, TheIncomingVoucherDialog) {
  auto* d = Create<TExtTransToEARDlg>(nullptr);
  struct Guard {
    TExtTransToEARDlg* d;
    ~Guard() { d->Free(); }
  } guard{d};
  TExtTransToEAROptions o;
  o.Rate = 42000.5;
  d->Load(false, true, o, rxu("دلار"), rxu("ريال"));
  EXPECT_EQ(d->GetText(), rxu("ذخيره سطرهاي صورتحسابها در فايل سند وارده VQ"));
  EXPECT_FALSE(d->cb_DetNum->Enabled());
  EXPECT_TRUE(d->edt_CurrCnv->Enabled());
  EXPECT_EQ(d->msg_CurrCnv->Caption(), rxu("از دلار به واحد پول اصلي سيستم (ريال)"));
  EXPECT_EQ(d->cb_NumCnv->Items()->Count(), 6);
  d->cb_NumCnv->SetItemIndex(4);
  d->cb_AppCtrl->SetItemIndex(2);
  d->edt_Desc->SetText(QStringLiteral("x"));
  TExtTransToEAROptions back;
  back.DetLevel = 3;
  d->Store(back);
  EXPECT_EQ(back.DetLevel, 3) << "no detail: the level stays";
  EXPECT_DOUBLE_EQ(back.Rate, 42000.5);
  EXPECT_EQ(back.NumCnv, 4);
  EXPECT_EQ(back.AppCtrl, 2);
  EXPECT_EQ(back.Desc, QStringLiteral("x"));
  picture(d, "ExtTransToEARDlg.png");
}

}  // namespace

VIVUR_ACC_ROADS(ReconXML);
