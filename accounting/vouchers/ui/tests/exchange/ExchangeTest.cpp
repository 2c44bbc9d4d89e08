// The voucher exchange file on both backends, in process and over
// vivur-server: the server's completion of a document's codes (which codes
// qualify, the reasons of those that do not, a fixed number of statements
// whatever the line count), a voucher written to a file that Python reads
// and imported into an empty draft with the same lines, the lines of
// unknown codes left out with their orders, and a file whose amount does
// not read refused before anything is appended.
#include "ExchangeFixture.h"

#include "accounting/vouchers/EARCompleter.h"
#include "accounting/vouchers/ui/ArtEAR.h"
#include "accounting/vouchers/ui/EARDlgs.h"
#include "core/XMLUtils.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

class Exchange : public ExchangeTest {
 protected:
  // A completion request's document of the lines (attribute maps).
  std::unique_ptr<TDOMDocument> document(const std::vector<std::map<QString, QString>>& lines, int dept) {
    auto doc = std::make_unique<TDOMDocument>();
    doc->loadXML(QStringLiteral("<_VQXML/>"));
    doc->documentElement().setAttribute(QStringLiteral("Dept"), dept);
    for (const auto& l : lines) {
      TDOMNode e = doc->createElement(QStringLiteral("_FTrans"));
      for (const auto& [k, v] : l)
        e.setAttribute(k, v);
      doc->documentElement().appendChild(e);
    }
    return doc;
  }
  std::vector<TDOMNode> linesOf(TDOMDocument& doc) {
    std::vector<TDOMNode> v;
    for (TDOMNode c = doc.documentElement().firstChild(); !c.isNull(); c = c.nextSibling())
      v.push_back(c);
    return v;
  }
  void writeFile(const QString& path, const QString& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
  }
  // Imports the file into the editor (editing), answering the confirmation
  // with OK; more steps (the error dialog) follow it.
  void importFile(const QString& path, ModalSteps& steps) {
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    FileDialogAnswer answer(path);
    TArtEARImporter(editor, QStringLiteral("import")).ImportFromFile();
  }
  // The stored lines of a voucher as text rows, in order.
  QStringList storedLines(int art) {
    auto c =
        conn->query(QStringLiteral("select tr_Order, tr_AccKey, tr_Det1Key, tr_Deb, tr_Cre, tr_Desc, tr_OtherDesc, "
                                   "tr_CurrAmount, tr_Curr, tr_DueNum, tr_DueDate, tr_RefNum from _Transes "
                                   "where tr_ArtKey = ? order by tr_Order"),
                    {DbValue(art)});
    QStringList rows;
    while (c->next()) {
      QStringList r;
      for (int i = 1; i < 12; ++i)
        r << (c->isNull(i) ? QStringLiteral("-")
              : i == 10    ? QString::number(double(c->value(i).toDateTime()))
                           : c->value(i).toString());
      rows << r.join(QLatin1Char('|'));
    }
    return rows;
  }
};

// Which codes qualify and why the others do not; the voucher of department
// 1 (the user's) takes department-free leaves and those of department 1.
TEST_P(Exchange, TheServerResolvesTheCodesAndNamesTheReasons) {
  const QString bank = accCode(leaf), ali = detCode(person);
  auto doc = document({{{"Acc", bank}, {"Det1", ali}, {"Deb", "5"}},
                       {{"Acc", accCode(group)}},
                       {{"Acc", accCode(other)}},
                       {{"Acc", QStringLiteral("9&<\"")}},
                       {{"Acc", bank}, {"Det1", detCode(loose)}},
                       {{"Acc", bank}, {"Det2", ali}},
                       {{"Acc", accCode(child)}, {"Det1", detCode(people)}}},
                      userDept());
  app->CompleteEARXML(*doc);
  const auto l = linesOf(*doc);
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(doc->documentElement().nodeName(), QStringLiteral("_VQXML"));
  EXPECT_FALSE(HasXMLAttr(doc->documentElement(), QStringLiteral("Dept")));
  // Line 1: the account and the detail with their properties.
  EXPECT_EQ(GetXMLAttrInt(l[0], QStringLiteral("AccKey")), leaf);
  EXPECT_EQ(GetXMLAttrStr(l[0], QStringLiteral("AccName")), QStringLiteral("bank"));
  EXPECT_EQ(GetXMLAttrStr(l[0], QStringLiteral("AccCode")), bank);
  EXPECT_EQ(GetXMLAttrInt(l[0], QStringLiteral("DetKey1")), person);
  EXPECT_EQ(GetXMLAttrStr(l[0], QStringLiteral("DetName1")), QStringLiteral("ali & co"));
  EXPECT_EQ(GetXMLAttrRawStr(l[0], QStringLiteral("Deb")), QStringLiteral("5")) << "the file's own attributes stay";
  EXPECT_FALSE(HasXMLAttr(l[0], QStringLiteral("AccErr")));
  struct Case {
    size_t Line;
    const char* Attr;
    QString Reason;
  };
  const Case cases[] = {
      {1, "AccErr", QString::fromUtf8(SEARAccNotLeaf).arg(accCode(group))},
      {2, "AccErr", QString::fromUtf8(SEARAccOtherDept).arg(accCode(other))},
      {3, "AccErr", QString::fromUtf8(SEARAccNotFound).arg(QStringLiteral("9&<\""))},
      {4, "DetErr1", QString::fromUtf8(SEARDetNotRelated).arg(detCode(loose)).arg(1)},
      {5, "DetErr2", QString::fromUtf8(SEARDetNotRelated).arg(ali).arg(2)},
      {6, "DetErr1", QString::fromUtf8(SEARDetNotLeaf).arg(detCode(people)).arg(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(GetXMLAttrStr(l[c.Line], QString::fromLatin1(c.Attr)), c.Reason);
  }
  // A good account beside a refused detail keeps its properties.
  EXPECT_EQ(GetXMLAttrInt(l[4], QStringLiteral("AccKey")), leaf);
  EXPECT_EQ(GetXMLAttrInt(l[6], QStringLiteral("AccKey")), child);

  // Lines of the same codes take the same outcome, worked out per account:
  // a detail beside a refused account is not held to relations.
  auto again = document({{{"Acc", bank}, {"Det1", detCode(loose)}},
                         {{"Acc", QStringLiteral("NOPE")}, {"Det1", detCode(loose)}},
                         {{"Acc", bank}, {"Det1", detCode(loose)}, {"Det2", ali}},
                         {{"Acc", QStringLiteral("NOPE")}}},
                        userDept());
  app->CompleteEARXML(*again);
  const auto a = linesOf(*again);
  ASSERT_EQ(a.size(), 4u);
  const QString notRelated = QString::fromUtf8(SEARDetNotRelated).arg(detCode(loose)).arg(1);
  EXPECT_EQ(GetXMLAttrStr(a[0], QStringLiteral("DetErr1")), notRelated);
  EXPECT_EQ(GetXMLAttrInt(a[1], QStringLiteral("DetKey1")), loose);
  EXPECT_FALSE(HasXMLAttr(a[1], QStringLiteral("DetErr1")));
  EXPECT_EQ(GetXMLAttrStr(a[2], QStringLiteral("DetErr1")), notRelated);
  EXPECT_EQ(GetXMLAttrStr(a[2], QStringLiteral("DetErr2")), QString::fromUtf8(SEARDetNotRelated).arg(ali).arg(2));
  EXPECT_EQ(GetXMLAttrInt(a[2], QStringLiteral("AccKey")), leaf);
  for (size_t i : {size_t(1), size_t(3)})
    EXPECT_EQ(GetXMLAttrStr(a[i], QStringLiteral("AccErr")),
              QString::fromUtf8(SEARAccNotFound).arg(QStringLiteral("NOPE")));

  // A line that brings names the server sets has them replaced, never
  // given twice: the server's values are the ones read.
  auto forged = document({{{"Acc", bank}, {"AccKey", "999"}, {"Det1", ali}, {"DetKey1", "998"}, {"Deb", "5"}},
                          {{"Acc", bank}, {"Det1", ali}}},
                         userDept());
  app->CompleteEARXML(*forged);
  for (const TDOMNode& line : linesOf(*forged)) {
    EXPECT_EQ(GetXMLAttrInt(line, QStringLiteral("AccKey")), leaf);
    EXPECT_EQ(GetXMLAttrInt(line, QStringLiteral("DetKey1")), person);
    int keys = 0;
    line.forEachAttribute([&keys](QUtf8StringView n, QUtf8StringView) {
      keys += n == QUtf8StringView("AccKey") || n == QUtf8StringView("DetKey1");
    });
    EXPECT_EQ(keys, 2);
  }
  // What the server leaves out (a zero, a level without a code) is not read
  // from the file instead.
  auto zeros = document(
      {{{"Acc", bank}, {"AccBlocked", "1"}, {"ParentKey", "7"}, {"DetKey2", "997"}, {"DetName2", "x"}, {"Deb", "5"}}},
      userDept());
  app->CompleteEARXML(*zeros);
  const TDOMNode z = linesOf(*zeros)[0];
  EXPECT_EQ(GetXMLAttrInt(z, QStringLiteral("AccKey")), leaf);
  for (const char* name : {"AccBlocked", "DetKey2", "DetName2"})
    EXPECT_FALSE(HasXMLAttr(z, QString::fromLatin1(name))) << name;
  EXPECT_EQ(GetXMLAttrInt(z, QStringLiteral("ParentKey")),
            conn->scalar(QStringLiteral("select acc_ParentKey from _Accs where acc_Key = ?"), {DbValue(leaf)}).toInt());
  EXPECT_EQ(GetXMLAttrRawStr(z, QStringLiteral("Deb")), QStringLiteral("5"));

  // The same account for department 2 is taken there.
  auto two = document({{{"Acc", accCode(other)}}}, 2);
  app->CompleteEARXML(*two);
  EXPECT_EQ(GetXMLAttrInt(linesOf(*two)[0], QStringLiteral("AccKey")), other);
}

// A line's completion follows its codes in order (the account's names or
// reason, then each level's) and does not depend on the lines beside it,
// though lines of the same codes share their completed attributes.
TEST_P(Exchange, ALineIsCompletedTheSameAloneAndAmongOthers) {
  const QString bank = accCode(leaf), ali = detCode(person), free = detCode(loose);
  const std::vector<std::map<QString, QString>> lines = {
      {{"Acc", bank}, {"Det1", ali}, {"Det2", free}, {"Deb", "5"}},
      {{"Acc", QStringLiteral("NOPE")}, {"Det1", ali}, {"Det3", QStringLiteral("NONE")}},
      {{"Acc", bank}, {"Det1", ali}, {"Det2", free}, {"Cre", "7"}},
      {{"Acc", bank}},
      {{"Acc", bank}, {"Det1", ali}, {"Det2", free}, {"DetKey1", "998"}},
      {{"Acc", bank}, {"Det2", ali}},
  };
  auto all = document(lines, userDept());
  app->CompleteEARXML(*all);
  const auto together = linesOf(*all);
  ASSERT_EQ(together.size(), lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    auto one = document({lines[i]}, userDept());
    app->CompleteEARXML(*one);
    EXPECT_EQ(together[i].xml(), linesOf(*one)[0].xml());
  }
  auto namesOf = [](const TDOMNode& line) {
    QStringList names;
    line.forEachAttribute([&names](QUtf8StringView n, QUtf8StringView) { names << n.toString(); });
    return names;
  };
  // The file's names, then the account's, then level 1's, then level 2's.
  const QStringList first = namesOf(together[0]);
  const qsizetype accKey = first.indexOf(QStringLiteral("AccKey")), det1 = first.indexOf(QStringLiteral("DetKey1")),
                  det2 = first.indexOf(QStringLiteral("DetErr2"));
  ASSERT_EQ(accKey, lines[0].size());
  ASSERT_GT(det1, accKey);
  ASSERT_EQ(det2, first.size() - 1);
  for (qsizetype i = accKey; i < det1; ++i)
    EXPECT_TRUE(first[i].startsWith(QStringLiteral("Acc")) || first[i] == QStringLiteral("ParentKey"))
        << qPrintable(first[i]);
  for (qsizetype i = det1; i < det2; ++i)
    EXPECT_TRUE(first[i].startsWith(QStringLiteral("Det")) && first[i].endsWith(QLatin1Char('1')))
        << qPrintable(first[i]);
  // A refused account's reason stands where its names would.
  const QStringList second = namesOf(together[1]);
  EXPECT_EQ(second.mid(0, 5), (QStringList{QStringLiteral("Acc"), QStringLiteral("Det1"), QStringLiteral("Det3"),
                                           QStringLiteral("AccErr"), QStringLiteral("DetKey1")}));
  EXPECT_EQ(second.last(), QStringLiteral("DetErr3"));
}

TEST_P(Exchange, TheCompletionRunsTheSameStatementsForTenAndTenThousandLines) {
  std::vector<int> counts;
  for (int n : {10, 10000}) {
    std::vector<std::map<QString, QString>> lines;
    for (int i = 0; i < n; ++i)
      lines.push_back({{"Acc", i % 3 ? accCode(leaf) : QStringLiteral("X%1").arg(i)}, {"Det1", detCode(person)}});
    auto doc = document(lines, userDept());
    app->CompleteEARXML(*doc);
    ASSERT_EQ(linesOf(*doc).size(), size_t(n));
    EXPECT_EQ(GetXMLAttrInt(linesOf(*doc)[1], QStringLiteral("DetKey1")), person);
    EXPECT_FALSE(GetXMLAttrStr(linesOf(*doc)[0], QStringLiteral("AccErr")).isEmpty());
    counts.push_back(TEARCompleter::LastStatementCount());
  }
  EXPECT_EQ(counts[0], 3);
  EXPECT_EQ(counts[1], counts[0]);
}

// Facility 141 reads the accounts, 171 the details.
TEST_P(Exchange, TheCallerMustBeAllowedToReadAccountsAndDetails) {
  for (int facility : {141, 171}) {
    SCOPED_TRACE(facility);
    withoutFacilities({facility});
    auto doc = document({{{"Acc", accCode(leaf)}}}, userDept());
    EXPECT_THROW(app->CompleteEARXML(*doc), Exception);
  }
  withoutFacilities({});
  auto doc = document({{{"Acc", accCode(leaf)}}}, userDept());
  app->CompleteEARXML(*doc);
  EXPECT_EQ(GetXMLAttrInt(linesOf(*doc)[0], QStringLiteral("AccKey")), leaf);
}

// A voucher written to a file and read back into an empty draft gives the
// same lines; Python's XML reader sees the attributes as written.
TEST_P(Exchange, AVoucherRoundTripsThroughTheFile) {
  conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (840, 'dollar')"));
  app->RefreshCurrUnits();
  const int curr = number(QStringLiteral("select cu_Num from _CurrUnits where cu_Code = 840"));
  const int source = artOf(1, userDept());
  conn->execute(QStringLiteral("update _Arts set art_Desc = ? where art_Key = ?"),
                {DbValue(QStringLiteral("a & b < c \"q\" &amp;")), DbValue(source)});
  const QString texts[] = {QStringLiteral("fish & chips"), QStringLiteral("a < b > c"),
                           QStringLiteral("say \"hi\" 'x'"), QStringLiteral("literal &amp; stays")};
  for (int i = 0; i < 4; ++i)
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det1Key, tr_Deb, tr_Cre, "
                                 "tr_Desc, tr_OtherDesc, tr_CurrAmount, tr_Curr, tr_DueNum, tr_DueDate, tr_RefNum) "
                                 "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {DbValue(source), DbValue((i + 1) * 1024), DbValue(leaf), i == 1 ? DbValue() : DbValue(person),
                   DbValue(i % 2 ? 0 : 123456789), DbValue(i % 2 ? 50000 : 0), DbValue(texts[i]),
                   DbValue(QStringLiteral("other %1").arg(i)), i == 2 ? DbValue(25000) : DbValue(),
                   i == 2 ? DbValue(curr) : DbValue(), i == 0 ? DbValue() : DbValue(i * 7),
                   DbValue::fromDateTime(fyDay(10 + i) + 0.25), i == 3 ? DbValue(99) : DbValue()});
  const QString file = tempFile("round.xml");
  QFile::remove(file);
  openWithFields(source);
  {
    ModalSteps steps;
    FileDialogAnswer answer(file);
    try {
      TArtEARSaver(editor).SaveToFile();
    } catch (const Exception& e) {
      ADD_FAILURE() << e.Message.toStdString();
    }
  }
  ASSERT_TRUE(QFile::exists(file));

  // Python's reader: the root's Desc escaped once more, the lines' texts as
  // typed, amounts and codes in their forms.
  QProcess py;
  py.start(
      QStringLiteral("python3"),
      {QStringLiteral("-c"),
       QStringLiteral("import sys, xml.etree.ElementTree as T\n"
                      "r = T.parse(sys.argv[1]).getroot()\n"
                      "print(r.tag, r.get('Desc'), r.get('AppId') is not None, r.get('Note') is not None, sep='|')\n"
                      "for e in r: print(e.tag, e.get('Acc'), e.get('Det1'), e.get('Deb'), e.get('Cre'), "
                      "e.get('Desc'), e.get('CurrAmount'), e.get('Curr'), e.get('DueN'), e.get('RefN'), sep='|')\n"),
       file});
  ASSERT_TRUE(py.waitForFinished(30000));
  const QStringList out = QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(out.size(), 5) << py.readAllStandardError().toStdString();
  EXPECT_EQ(out[0].toStdString(),
            (QStringLiteral("_VQXML|a &amp; b &lt; c &quot;q&quot; &amp;amp;|True|True")).toStdString());
  const QString bank = accCode(leaf), ali = detCode(person);
  EXPECT_EQ(
      out[1].toStdString(),
      (QStringLiteral("_FTrans|%1|%2|12345.6789|None|fish & chips|None|None|None|None").arg(bank, ali)).toStdString());
  EXPECT_EQ(out[2].toStdString(),
            (QStringLiteral("_FTrans|%1|None|None|5|a < b > c|None|None|7|None").arg(bank)).toStdString());
  EXPECT_EQ(
      out[3].toStdString(),
      (QStringLiteral("_FTrans|%1|%2|12345.6789|None|say \"hi\" 'x'|2.5|840|14|None").arg(bank, ali)).toStdString());
  EXPECT_EQ(out[4].toStdString(),
            (QStringLiteral("_FTrans|%1|%2|None|5|literal &amp; stays|None|None|21|99").arg(bank, ali)).toStdString());
  editor->Free();
  editor = nullptr;

  // Into an empty draft: the same lines, and the description copied.
  const int target = artOf(0, userDept());
  openWithFields(target);
  press(editor, 120);
  ASSERT_TRUE(editor->Editing());
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TConfirmImportVQEArtDlg*>(f);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->lbl_TransCount->Caption(), QStringLiteral("4"));
      EXPECT_TRUE(d->cb_CopyArtDesc->Enabled());
      d->cb_CopyArtDesc->SetChecked(true);
      f->SetModalResult(mrOk);
    });
    FileDialogAnswer answer(file);
    TArtEARImporter(editor, QStringLiteral("import")).ImportFromFile();
  }
  ASSERT_EQ(rows()->RecordCount(), 4);
  {
    ModalSteps steps;
    try {
      EXPECT_TRUE(editor->ApplyUpdates());
    } catch (const Exception& e) {
      ADD_FAILURE() << e.Message.toStdString();
    }
    EXPECT_EQ(steps.Messages.join(QLatin1Char('\n')).toStdString(), "");
  }
  // The save puts debit lines first; the lines themselves are the same.
  QStringList expected = storedLines(source), got = storedLines(target);
  expected.sort();
  got.sort();
  EXPECT_EQ(got.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
  EXPECT_EQ(conn->scalar(QStringLiteral("select art_Desc from _Arts where art_Key = ?"), {DbValue(target)}).toString(),
            QStringLiteral("a & b < c \"q\" &amp;"));
}

// The error dialog's text: each refused code once, in the order first met,
// accounts apart from details of any level; lines counted once.
TEST(EARErrors, EachRefusedCodeOnceAndTheLinesWithOne) {
  TDOMDocument doc;
  ASSERT_TRUE(doc.loadXML(
      QStringLiteral("<_VQXML><_FTrans Acc=\"A2\" AccErr=\"x\"/><_FTrans Acc=\"ok\" Det3=\"D7\" DetErr3=\"y\"/>"
                     "<_FTrans Acc=\"ok\" Det1=\"D1\" Det5=\"D5\" DetErr5=\"z\" DetErr=\"not a level\"/>"
                     "<_FTrans Acc=\"A1\" AccErr=\"x\" Det1=\"D7\" DetErr1=\"y\"/><_FTrans Acc=\"A2\" AccErr=\"x\"/>"
                     "<_FTrans Acc=\"ok\" AccErr=\"\" Det6=\"D6\" DetErr6=\"w\"/></_VQXML>")));
  std::vector<TDOMNode> lines;
  for (TDOMNode c = doc.documentElement().firstChild(); !c.isNull(); c = c.nextSibling())
    lines.push_back(c);
  int withError = 0;
  const QString text = EARErrorText(lines, &withError);
  EXPECT_EQ(withError, 5);
  const QString expected = FormatV(u(SEARErrorCount), 4, 5) + QStringLiteral("\r\n\r\n") +
                           FormatV(u(SEARMissingAccs), 2) + QStringLiteral("\r\n     A2\r\n     A1\r\n\r\n") +
                           FormatV(u(SEARMissingDets), 2) + QStringLiteral("\r\n     D7\r\n     D5");
  EXPECT_EQ(text.toStdString(), expected.toStdString());
  lines.erase(lines.begin(), lines.begin() + 5);
  EXPECT_TRUE(EARErrorText(lines, &withError).isEmpty()) << "an empty reason and a sixth level are none";
  EXPECT_EQ(withError, 0);
}

// Three lines, the second's account unknown, the errors not shown again:
// lines 1 and 3 are appended after the last line's order + 1024 and + 3072.
TEST_P(Exchange, LinesOfUnknownCodesAreLeftOutWithTheirOrders) {
  const int art = artOf(0, userDept());
  linesWithOrders(art, {1024, 5000});
  const QString file = tempFile("three.xml");
  const QString bank = accCode(leaf);
  writeFile(file, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML Desc=\"\">"
                                 "<_FTrans Acc=\"%1\" Deb=\"10\"/><_FTrans Acc=\"NOPE\" Deb=\"20\"/>"
                                 "<_FTrans Acc=\"%1\" Cre=\"30\"/></_VQXML>")
                      .arg(bank));
  openWithFields(art);
  press(editor, 120);
  {
    ModalSteps steps;
    QString message;
    bool reShow = true;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TEARErrorDlg*>(f);
      ASSERT_TRUE(d);
      message = d->mem_Msg->Lines()->Text();
      reShow = d->cb_ReShow->Checked();
      d->btn_Yes->Click();
    });
    FileDialogAnswer answer(file);
    TArtEARImporter(editor, QStringLiteral("import")).ImportFromFile();
    EXPECT_TRUE(message.startsWith(FormatV(u(SEARErrorCount), 1, 1))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("     NOPE")));
    EXPECT_FALSE(reShow);
  }
  EXPECT_EQ(orders(), (std::vector<int>{1024, 5000, 5000 + 1024, 5000 + 3072}));
  rows()->Last();
  EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_Cre"))->AsCurrency(), Currency::fromInt64(30));
  EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_AccKey"))->AsInteger(), leaf);
}

// The error dialog of an import names a refused account and a detail
// refused at its level, each once, and counts the lines that have one.
TEST_P(Exchange, TheImportsErrorDialogNamesRefusedAccountsAndDetails) {
  const int art = artOf(0, userDept());
  const QString file = tempFile("reasons.xml");
  const QString ali = detCode(person);
  writeFile(file, QStringLiteral("<_VQXML><_FTrans Acc=\"%1\" Deb=\"1\"/><_FTrans Acc=\"%1\" Det2=\"%2\" Deb=\"2\"/>"
                                 "<_FTrans Acc=\"NOPE\" Deb=\"3\"/><_FTrans Acc=\"%1\" Det2=\"%2\" Deb=\"4\"/></_VQXML>")
                      .arg(accCode(leaf), ali));
  openWithFields(art);
  press(editor, 120);
  QString message;
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TEARErrorDlg*>(f);
      ASSERT_TRUE(d);
      message = d->mem_Msg->Lines()->Text();
      d->btn_Yes->Click();
    });
    FileDialogAnswer answer(file);
    TArtEARImporter(editor, QStringLiteral("import")).ImportFromFile();
  }
  const QString expected = FormatV(u(SEARErrorCount), 2, 3) + QStringLiteral("\r\n\r\n") +
                           FormatV(u(SEARMissingAccs), 1) + QStringLiteral("\r\n     NOPE\r\n\r\n") +
                           FormatV(u(SEARMissingDets), 1) + QStringLiteral("\r\n     ") + ali;
  auto plain = [](QString t) { return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed(); };
  EXPECT_EQ(plain(message).toStdString(), plain(expected).toStdString());
  ASSERT_EQ(rows()->RecordCount(), 1);
  rows()->First();
  EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency(), Currency::fromInt64(1));
}

// A line that names its own key beside an account the server refuses (not
// found, not a leaf, of another department) is left out like any refused
// line: the key it brings never reaches the voucher.
TEST_P(Exchange, AKeyBesideARefusedAccountIsLeftOutWithItsLine) {
  const int art = artOf(0, userDept());
  const QString file = tempFile("forged.xml");
  writeFile(file, QStringLiteral("<_VQXML><_FTrans Acc=\"%1\" Deb=\"1\"/>"
                                 "<_FTrans Acc=\"NOPE\" AccKey=\"%2\" Deb=\"2\"/>"
                                 "<_FTrans Acc=\"%3\" AccKey=\"%2\" Deb=\"3\"/>"
                                 "<_FTrans Acc=\"%4\" AccKey=\"%2\" Deb=\"4\"/></_VQXML>")
                      .arg(accCode(leaf))
                      .arg(other)
                      .arg(accCode(group), accCode(other)));
  openWithFields(art);
  press(editor, 120);
  for (bool reShow : {false, true}) {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    steps.Then([reShow](TCustomForm* f) {
      auto* d = dynamic_cast<TEARErrorDlg*>(f);
      ASSERT_TRUE(d);
      d->cb_ReShow->SetChecked(reShow);
      d->btn_Yes->Click();
    });
    if (reShow)
      for (int i = 0; i < 3; ++i)
        steps.Answer(mrYes);  // each refused line's reason, and go on
    FileDialogAnswer answer(file);
    TArtEARImporter(editor, QStringLiteral("import")).ImportFromFile();
    EXPECT_EQ(steps.Messages.size(), reShow ? 3 : 0);
  }
  ASSERT_EQ(rows()->RecordCount(), 2);
  for (rows()->First(); !rows()->Eof(); rows()->Next()) {
    EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_AccKey"))->AsInteger(), leaf);
    EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency(), Currency::fromInt64(1));
  }
}

// Ticking the box shows each refused line's reason while appending, and the
// user may stop there; declining the error dialog appends nothing.
TEST_P(Exchange, TheErrorDialogCanStopOrReportAgain) {
  const int art = artOf(0, userDept());
  const QString file = tempFile("errors.xml");
  writeFile(file, QStringLiteral("<_VQXML><_FTrans Acc=\"%1\" Deb=\"1\"/><_FTrans Acc=\"NOPE\" Deb=\"2\"/></_VQXML>")
                      .arg(accCode(leaf)));
  openWithFields(art);
  press(editor, 120);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    steps.Then([](TCustomForm* f) { dynamic_cast<TEARErrorDlg*>(f)->btn_No->Click(); });
    FileDialogAnswer answer(file);
    EXPECT_THROW(TArtEARImporter(editor, QStringLiteral("import")).ImportFromFile(), EAbort);
  }
  EXPECT_EQ(rows()->RecordCount(), 0);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TEARErrorDlg*>(f);
      d->cb_ReShow->SetChecked(true);
      d->btn_Yes->Click();
    });
    steps.Answer(mrNo);  // the second line's reason, and stop
    FileDialogAnswer answer(file);
    EXPECT_THROW(TArtEARImporter(editor, QStringLiteral("import")).ImportFromFile(), EAbort);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].contains(QString::fromUtf8(SEARAccNotFound).arg(QStringLiteral("NOPE"))));
  }
  EXPECT_EQ(rows()->RecordCount(), 1) << "the line appended before the stop stays";
  EXPECT_FALSE(editor->InLineFill());
}

// A value that is present but does not read refuses the file, naming the
// line and the attribute, before anything is appended; a missing one is 0.
// Of several bad lines the first is named; a file that does not read as XML
// is refused as such, whatever its values.
TEST_P(Exchange, AValueThatDoesNotReadRefusesTheFile) {
  const int art = artOf(0, userDept());
  openWithFields(art);
  press(editor, 120);
  struct Case {
    const char* Line2;
    QString Error;
    const char* Lines = nullptr;  // the whole file's lines instead of a good one and Line2
  };
  const Case cases[] = {
      {"Deb=\"12x\"", u(SEARBadValue).arg(2).arg(QStringLiteral("Deb"), QStringLiteral("12x"))},
      {"Cre=\"\"", u(SEARBadValue).arg(2).arg(QStringLiteral("Cre"), QString())},
      {"Deb=\"1\" DueD=\"yesterday\"", u(SEARBadValue).arg(2).arg(QStringLiteral("DueD"), QStringLiteral("yesterday"))},
      {"Deb=\"1\" Tag3=\"1.5\"", u(SEARBadValue).arg(2).arg(QStringLiteral("Tag3"), QStringLiteral("1.5"))},
      {"Deb=\"1.2.3\"", u(SEARBadValue).arg(2).arg(QStringLiteral("Deb"), QStringLiteral("1.2.3"))},
      {"Cre=\"-\"", u(SEARBadValue).arg(2).arg(QStringLiteral("Cre"), QStringLiteral("-"))},
      {"Deb=\"99999999999999999999\"",
       u(SEARBadValue).arg(2).arg(QStringLiteral("Deb"), QStringLiteral("99999999999999999999"))},
      {"Deb=\"12345678901234.5678\" Tag3=\"-\"",
       u(SEARBadValue).arg(2).arg(QStringLiteral("Tag3"), QStringLiteral("-"))},
      {"", u(SEARBadValue).arg(2).arg(QStringLiteral("Deb"), QStringLiteral("a")),
       "<_FTrans Acc=\"%1\" Deb=\"1\"/><_FTrans Acc=\"%1\" Deb=\"a\"/><_FTrans Acc=\"%1\" Cre=\"b\"/>"},
      {"", u(SEARBadFile), "<_FTrans Acc=\"%1\" Deb=\"a\"/><_FTrans Acc=\"%1\" Deb=\"1\" Deb=\"2\"/>"},
      {"", u(SEARBadFile), "<_FTrans Acc=\"%1\" Deb=\"a\"/><_FTrans Acc=\"%1\">"},
  };
  const QString file = tempFile("bad.xml");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Lines ? c.Lines : c.Line2);
    const QString lines = c.Lines ? QString::fromLatin1(c.Lines).arg(accCode(leaf))
                                  : QStringLiteral("<_FTrans Acc=\"%1\" Deb=\"1\"/><_FTrans Acc=\"%1\" %2/>")
                                        .arg(accCode(leaf), QString::fromLatin1(c.Line2));
    writeFile(file, QStringLiteral("<_VQXML>%1</_VQXML>").arg(lines));
    ModalSteps steps;
    FileDialogAnswer answer(file);
    try {
      TArtEARImporter(editor, QStringLiteral("import")).ImportFromFile();
      ADD_FAILURE() << "imported";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, c.Error);
    }
    EXPECT_EQ(rows()->RecordCount(), 0);
  }
  // A missing amount reads as 0.
  writeFile(file, QStringLiteral("<_VQXML><_FTrans Acc=\"%1\"/></_VQXML>").arg(accCode(leaf)));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    FileDialogAnswer answer(file);
    TArtEARImporter(editor, QStringLiteral("import")).ImportFromFile();
  }
  ASSERT_EQ(rows()->RecordCount(), 1);
  EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency(), Currency());
}

// Amounts and numbers in every form the file may hold read as written.
TEST_P(Exchange, AmountsAndNumbersReadInEveryForm) {
  const int art = artOf(0, userDept());
  openWithFields(art);
  press(editor, 120);
  struct Case {
    const char* Deb;
    const char* DueN;
    Currency Amount;
    int Number;
  };
  const Case cases[] = {
      {"0.0001", "7", Currency::fromRaw(1), 7},
      {"1234567.8912", "0012", Currency::fromRaw(12345678912), 12},
      {"7.", "+5", Currency(7), 5},
      {"0012.50", "123456789", Currency::fromRaw(125000), 123456789},
      {"1e2", "2147483647", Currency(100), 2147483647},
      {"+3.25", "-0", Currency::fromRaw(32500), 0},
  };
  QString lines;
  for (const Case& c : cases)
    lines += QStringLiteral("<_FTrans Acc=\"%1\" Deb=\"%2\" DueN=\"%3\"/>")
                 .arg(accCode(leaf), QString::fromLatin1(c.Deb), QString::fromLatin1(c.DueN));
  const QString file = tempFile("forms.xml");
  writeFile(file, QStringLiteral("<_VQXML>%1</_VQXML>").arg(lines));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    FileDialogAnswer answer(file);
    TArtEARImporter(editor, QStringLiteral("import")).ImportFromFile();
  }
  ASSERT_EQ(rows()->RecordCount(), int(std::size(cases)));
  rows()->First();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Deb);
    EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency(), c.Amount);
    EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_DueNum"))->AsInteger(), c.Number);
    rows()->Next();
  }
}

// A file without lines, one that is not XML, and an empty voucher.
TEST_P(Exchange, EmptyAndBrokenFilesAreRefused) {
  const int art = artOf(0, userDept());
  openWithFields(art);
  const QString file = tempFile("empty.xml");
  struct Case {
    const char* Text;
    const char* Error;
  };
  for (const Case& c : {Case{"<_VQXML Desc=\"x\"/>", SEARNoLines}, Case{"not xml", SEARBadFile}}) {
    writeFile(file, QString::fromLatin1(c.Text));
    FileDialogAnswer answer(file);
    try {
      TArtEARImporter(editor, QStringLiteral("import")).ImportFromFile();
      ADD_FAILURE() << "imported";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, u(c.Error));
    }
  }
  ModalSteps steps;
  steps.Answer(mrOk).Answer(mrOk);
  EXPECT_THROW(TArtEARSaver(editor).SaveToFile(), EAbort);
  EXPECT_THROW(TArtSelectedEARSaver(editor).SaveToFile(), EAbort);
  EXPECT_EQ(steps.Messages, QStringList(2, u(SEAREmptyArt)));
}

// The marked lines are written in the order they were marked; the save
// commands need facility 135 and the marked-lines one some marked line.
TEST_P(Exchange, TheEditorSavesTheMarkedLinesInMarkOrder) {
  const int art = artOf(0, userDept());
  lines(art, leaf, 4);
  openWithFields(art);
  TZfdDBGrid* grid = editor->GetDetGrid();
  TBookmarkList* marks = grid->SelectedRows();
  editor->InitiateAction();
  EXPECT_FALSE(editor->mi_SaveSelectedEAR->Enabled());
  for (int recNo : {3, 1}) {
    rows()->SetRecNo(recNo);
    marks->SetCurrentRowSelected(true);
  }
  editor->InitiateAction();
  EXPECT_TRUE(editor->mi_SaveSelectedEAR->Enabled());
  EXPECT_FALSE(editor->mi_ImportVQEArt->Enabled()) << "importing needs an edited voucher";
  const QString file = tempFile("marked.xml");
  QFile::remove(file);
  {
    FileDialogAnswer answer(file);
    editor->mi_SaveSelectedEARClick(nullptr);
  }
  TDOMDocument doc;
  ASSERT_TRUE(doc.load(file));
  QStringList descs;
  for (const TDOMNode& l : doc.documentElement().selectNodes(QStringLiteral("_FTrans")))
    descs << GetXMLAttrRawStr(l, QStringLiteral("Desc"));
  EXPECT_EQ(descs, (QStringList{QStringLiteral("line 3"), QStringLiteral("line 1")}));
  EXPECT_EQ(rows()->RecNo(), 1) << "the current line is kept";

  withoutFacilities({135});
  EXPECT_THROW(editor->mi_SaveEARClick(nullptr), Exception);
  EXPECT_THROW(editor->mi_SaveSelectedEARClick(nullptr), Exception);
}

}  // namespace

VIVUR_ACC_ROADS(Exchange);
