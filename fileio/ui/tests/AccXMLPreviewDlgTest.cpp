// The contents summary of an exchange file: the rows a file of accounts,
// vouchers and lines shows, the header-only file, and the one-walk count
// against the per-row XPath selections it stands for.
#include "fileio/ui/AccXMLPreviewDlg.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Strings.h"
#include "platform/ui/ValEdit.h"
#include "platform/xml/DOMDocument.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

const char* kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<_VQXML AppId=\"1\" Ver=\"2\" CN=\"co\" DBN=\"db\" Desc=\"d\">";

QString writeFile(const char* name, const QString& xml) {
  const QString path = testkit::tempDir() + QLatin1Char('/') + QLatin1String(name);
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(xml.toUtf8());
  return path;
}

QStringList shownRows(const QString& file) {
  auto* dlg = Create<TAccXMLPreviewDlg>(nullptr);
  QStringList rows;
  if (dlg->LoadFile(file))
    for (int i = 0; i < dlg->ValueList->Strings()->Count(); ++i)
      rows << dlg->ValueList->Strings()->Strings(i);
  dlg->Free();
  return rows;
}

TEST(AccXMLPreview, ShowsTheKindsTheFileHoldsWithTheirCounts) {
  const QString file = writeFile(
      "accounts.xml",
      QString::fromLatin1(kHeader) +
          QStringLiteral(
              "<_AccLs><_AccL/><_AccL/></_AccLs>"
              "<_Accs><_Acc><_Acc/></_Acc></_Accs>"
              "<_Arts><_Art><_Trans/><_Trans/></_Art></_Arts><_ArtF/><_ArtF/><_Other><_ArtF/></_Other>"
              "<_FTrans/><_InvTrans/><_FFinLine/><_Other><_FTrans/></_Other>"
              "<_Wage><_WSysPrgs><_WSysPrg/></_WSysPrgs></_Wage><_WSysPrgs><_WSysPrg/></_WSysPrgs>"
              "<_Depts><_Other><_Dept/></_Other></_Depts>"
              "</_VQXML>"));
  const QStringList rows = shownRows(file);
  ASSERT_GE(rows.size(), 5);
  // Vouchers: _Art anywhere and _ArtF under the root only; the incoming
  // lines of every kind in one row; accounts in two rows; a path counts
  // only where it starts at the root.
  EXPECT_EQ(rows.mid(5), (QStringList{u("اسناد=3"), u("سطرهاي اسناد=2"), u("رخدادهاي وارده=3"),
                                      u("حسابهاي عملياتي=2"), u("حسابهاي غيرعملياتي=2"), u("روشهاي محاسبه حقوق=1")}));
  EXPECT_EQ(shownRows(writeFile("header.xml", QString::fromLatin1(kHeader) + QStringLiteral("</_VQXML>"))).size(), 5);
  TDOMDocument empty;
  EXPECT_TRUE(CountXMLContents(empty.documentElement()).empty());
}

// Every path of the summary counted in one walk gives what its XPath
// selects, on a document that mixes the kinds at several depths.
TEST(AccXMLPreview, OneWalkCountsWhatEachRowsXPathSelects) {
  const QStringList names = {"_Art", "_ArtF", "_Trans", "_FTrans", "_GOTrans", "_AccLs", "_AccL", "_Acc", "_Det",
                             "_DetLs", "_DetL", "_Wage", "_WSysPrgs", "_WSysPrg", "_WOULs", "_WOUL", "_WOU", "_Mat",
                             "_CostArt", "_AGPs", "_AGP", "_XTrans", "_Rct", "_Other"};
  QRandomGenerator rng(20261214);
  QString body;
  std::function<void(int)> element = [&](int depth) {
    const QString name = names[int(rng.bounded(names.size()))];
    body += QLatin1Char('<') + name + QLatin1Char('>');
    if (depth < 5)
      for (int n = int(rng.bounded(4)); n > 0; --n)
        element(depth + 1);
    body += QStringLiteral("</") + name + QLatin1Char('>');
  };
  for (int i = 0; i < 400; ++i)
    element(1);
  TDOMDocument doc;
  ASSERT_TRUE(doc.loadXML(QString::fromLatin1(kHeader) + body + QStringLiteral("</_VQXML>")));
  const TDOMNode root = doc.documentElement();
  // The oracle: each row's expressions as the table gives them.
  const std::vector<std::pair<const char*, std::vector<const char*>>> rows = {
      {"اسناد", {"//_Art", "_ArtF"}},
      {"سطرهاي اسناد", {"//_Trans"}},
      {"رخدادهاي وارده", {"_FTrans", "_GOTrans"}},
      {"حسابهاي عملياتي", {"_AccLs/_AccL"}},
      {"حسابهاي غيرعملياتي", {"//_Acc"}},
      {"تفصيليهاي عملياتي", {"_DetLs/_DetL"}},
      {"تفصيليهاي غيرعملياتي", {"//_Det"}},
      {"سطرهاي صورتحساب", {"_XTrans"}},
      {"رسيدها", {"//_Rct"}},
      {"كالاهاي غيرعملياتي", {"//_Mat"}},
      {"روشهاي محاسبه حقوق", {"_Wage/_WSysPrgs/_WSysPrg"}},
      {"واحدهاي سازماني عملياتي", {"_WOULs/_WOUL"}},
      {"واحدهاي سازماني غيرعملياتي", {"//_WOU"}},
      {"برگههاي هزينه", {"//_CostArt"}},
      {"الگوهاي عمليات حساب", {"_AGPs/_AGP"}},
  };
  std::vector<std::pair<QString, int>> expected;
  for (const auto& [caption, paths] : rows) {
    int n = 0;
    for (const char* p : paths)
      n += int(root.selectNodes(QString::fromLatin1(p)).size());
    if (n > 0)
      expected.emplace_back(u(caption), n);
  }
  ASSERT_GE(expected.size(), 10u) << "the document should hold most kinds";
  EXPECT_EQ(CountXMLContents(root), expected);
}

}  // namespace
