// A module's shipped prints read from its folder of text files: a kind's
// line ships a template under the general one and a column set over it
// with one maker id; kind 0 ships a root alone; a malformed line or a
// missing column set stops the reading with the line or the file named.
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"
#include "server/ShippedDefinitions.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {

// Builds a folder of shipped prints on disk for each test, has ShippedPrints read it, and looks at
// either the definitions returned or the message of the exception. SetUp leaves the folder empty,
// write() puts in the index prints.tsv and the files its lines name, and refusal() turns a thrown
// Exception into text that the table of bad cases can compare.
class ShippedPrintsReader : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testkit::tempDir() + QStringLiteral("/shippedprints");
    // Both tests use this folder name, and the cases of a missing file hold only if nothing
    // written earlier is left in it.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
  }
  void write(const char* name, const QString& text) {
    QFile f(dir + QLatin1Char('/') + QLatin1String(name));
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
  }
  // An accepted reading gives an empty string, which contains none of the expected names, so it
  // fails the caller's check too.
  QString refusal() {
    try {
      ShippedPrints(dir);
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
  QString dir;
};

TEST_F(ShippedPrintsReader, AKindsLineShipsATemplateUnderTheGeneralOneAndAColumnSetOverIt) {
  // Tabs part kind, maker id, file stem and description. The comment and the blank line yield
  // nothing, so four lines make two templates.
  write("prints.tsv", QStringLiteral("# comment\n\n0\t1\tGeneral\tعمومي\n121\t35\tAccArt\tسند حسابداري\n"));
  write("General.Template.dfm", QStringLiteral("inherited PrnTemplate: TPrnTemplate\nend\n"));
  write("AccArt.Columns.dfm", QStringLiteral("object MD: TZpdMetaData\nend\n"));
  const TShippedDefinitions d = ShippedPrints(dir);
  ASSERT_EQ(d.Templates.size(), 2);
  EXPECT_EQ(d.Templates[0].OrvaId, GeneralPrnTemplateOrvaId);
  EXPECT_EQ(d.Templates[0].ParentOrvaId, 0);
  EXPECT_EQ(d.Templates[0].Kind, 0);
  EXPECT_EQ(d.Templates[0].Dfm, QStringLiteral("inherited PrnTemplate: TPrnTemplate\nend\n"));
  EXPECT_EQ(d.Templates[1].OrvaId, 35);
  EXPECT_EQ(d.Templates[1].ParentOrvaId, GeneralPrnTemplateOrvaId);
  EXPECT_EQ(d.Templates[1].Kind, 121);
  EXPECT_EQ(d.Templates[1].Desc, QStringLiteral("سند حسابداري"));
  EXPECT_TRUE(d.Templates[1].Dfm.isNull()) << "no template file: nothing of its parent changes";
  ASSERT_EQ(d.ColumnSets.size(), 1);
  EXPECT_EQ(d.ColumnSets[0].OrvaId, 35);
  EXPECT_EQ(d.ColumnSets[0].TemplateOrvaId, 35);
  EXPECT_EQ(d.ColumnSets[0].Kind, 121);
  EXPECT_EQ(d.ColumnSets[0].Dfm, QStringLiteral("object MD: TZpdMetaData\nend\n"));
}

TEST_F(ShippedPrintsReader, AMalformedLineOrAMissingFileStopsTheReading) {
  const struct {
    const char* what;
    const char* index;
    const char* named;
  } cases[] = {
      {"three fields", "121\t35\tAccArt\n", "line 1"},
      {"a kind that is no number", "x\t35\tAccArt\tسند\n", "line 1"},
      {"no maker id", "121\t0\tAccArt\tسند\n", "line 1"},
      {"no description", "# first\n121\t35\tAccArt\t \n", "line 2"},
      {"no column set", "122\t36\tMissing\tسند\n", "Missing.Columns.dfm"},
      {"a root without its template", "0\t2\tNoRoot\tعمومي\n", "NoRoot.Template.dfm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write("prints.tsv", QString::fromUtf8(c.index));
    const QString message = refusal();
    EXPECT_TRUE(message.contains(QLatin1String(c.named))) << message.toStdString();
  }
  QFile::remove(dir + QStringLiteral("/prints.tsv"));
  EXPECT_TRUE(refusal().contains(QLatin1String("prints.tsv")));
}

}  // namespace
