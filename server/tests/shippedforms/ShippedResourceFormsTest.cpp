// The shipped forms of a module's folder: a table's forms take the areas
// their files give, the generated ones are named by their files, in kind
// order; a table form without a header or detail part, or a generated
// file named otherwise, refuses the whole folder.
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"
#include "server/ShippedResourceForms.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

// Each test writes the form files it needs into an emptied folder, with a generated subfolder that
// is there even when nothing is put in it.
class ShippedResourceFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testkit::tempDir() + QStringLiteral("/shipped-forms");
    // The path is the same for every test, so files of an earlier one would be read as forms of
    // this one.
    QDir(dir).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("/generated")));
  }
  // The file is closed when f goes out of scope, so its content is on disk before the folder is
  // read.
  void put(const QString& name, const QString& text) {
    QFile f(dir + QLatin1Char('/') + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
  }
  QString dir;
};

}  // namespace

TEST_F(ShippedResourceFormsTest, TableFormsTakeTheirAreasAndGeneratedOnesTheirFileNames) {
  put(QStringLiteral("Line.Form.dfm"), QStringLiteral("form"));
  put(QStringLiteral("Line.MstHdr.dfm"), QString::fromUtf8("سطر"));
  put(QStringLiteral("generated/940.839.Form.dfm"), QStringLiteral("f940"));
  put(QStringLiteral("generated/940.839.Det.dfm"), QStringLiteral("d940"));
  put(QStringLiteral("generated/8.121.MstHdr.dfm"), QStringLiteral("h8"));
  // The entry gives kind 105, id 71 and the file name up to the area. A generated file carries the
  // first two in its own name: 940.839.Det.dfm is kind 940, id 839, detail area.
  const TShippedDefinitions d = ShippedResourceForms({{105, 71, "Line"}}, dir);
  ASSERT_EQ(d.Forms.size(), 3);
  const TShippedFormDef& line = d.Forms[0];
  EXPECT_EQ(std::tuple(line.Kind, line.OrvaId, line.FormDfm, line.MstHdrDfm, line.DetDfm),
            std::tuple(105, 71, QStringLiteral("form"), QString::fromUtf8("سطر"), QString()));
  EXPECT_EQ(line.Name, QString::fromUtf8("فرم استاندارد"));
  // The table's form comes first although its kind is 105; the generated ones follow by kind, 8
  // before 940, whatever order the files were written in.
  EXPECT_EQ(std::tuple(d.Forms[1].Kind, d.Forms[1].OrvaId, d.Forms[1].MstHdrDfm, d.Forms[1].DetDfm),
            std::tuple(8, 121, QStringLiteral("h8"), QString()));
  EXPECT_EQ(std::tuple(d.Forms[2].Kind, d.Forms[2].OrvaId, d.Forms[2].FormDfm, d.Forms[2].DetDfm),
            std::tuple(940, 839, QStringLiteral("f940"), QStringLiteral("d940")));
}

TEST_F(ShippedResourceFormsTest, AFolderWithAFaultyFormIsRefused) {
  const struct {
    const char* name;
    const char* file;
    bool inTable;
  } cases[] = {
      {"a table form with the look alone", "Look.Form.dfm", true},
      {"a generated file without its maker id", "generated/940.Det.dfm", false},
      {"a generated file naming no area", "generated/940.839.Body.dfm", false},
  };
  for (const auto& c : cases) {
    // Called again to empty the folder, otherwise the faulty file of one case would make the next
    // one throw as well.
    SetUp();
    put(QString::fromLatin1(c.file), QStringLiteral("x"));
    // For the generated files the table stays empty, so only the file's name can be the cause of
    // the refusal.
    QVector<TShippedResourceForm> table;
    if (c.inTable)
      table.push_back({104, 70, "Look"});
    EXPECT_THROW(ShippedResourceForms(table, dir), Exception) << c.name;
  }
}
