#include "core/OrvaHU.h"

#include "core/SolarDate.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

TEST(OrvaDBListTest, CaptionsAndLookup) {
  InitDateFormats();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1390, 1, 1));
  TOrvaDBList list;
  list.Add(new TOrvaDBInf(QStringLiteral("شركت"), true, start, QString(), QStringLiteral("_VivUR_One")));
  list.Add(new TOrvaDBInf(QStringLiteral("Co"), false, start, QStringLiteral("g"), QStringLiteral("_VIVUR_ONE")));
  list.Add(new TOrvaDBInf(QStringLiteral("Bare"), true, 0, QString(), QStringLiteral("Other")));
  EXPECT_EQ(GetDBInfCaption(*list.Items(0)), QStringLiteral("شركت\u200F (90/1/1)"));
  EXPECT_EQ(GetDBInfCaption(*list.Items(1)), QStringLiteral("Co\u200F (\u200E11/3/21\u200F)"));
  EXPECT_EQ(GetDBInfCaption(*list.Items(2)), QStringLiteral("Bare"));
  EXPECT_EQ(list.IndexOfName(QStringLiteral("_vivur_one")), 0);
  EXPECT_EQ(list.IndexOfName(QStringLiteral("OTHER")), 2);
  EXPECT_EQ(list.IndexOfName(QStringLiteral("none")), -1);
  EXPECT_THROW(list.Items(3), EListError);
  EXPECT_THROW(list.Items(-1), EListError);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(OrvaHUFilesTest, OpenAndNetworkPaths) {
  const QString dir = testkit::tempDir();
  const QString name = dir + QStringLiteral("/f.bin");
  {
    QFile w(name);
    ASSERT_TRUE(w.open(QIODevice::WriteOnly));
    w.write("abc");
    // Still open for writing here: reading is not locked out.
    QFile r(name);
    OpenFileDenyNone(r, 1);
    EXPECT_TRUE(r.isOpen());
  }
  QFile missing(dir + QStringLiteral("/none"));
  EXPECT_THROW(OpenFileDenyNone(missing, 1), EInOutError);
  EXPECT_THROW(ResetFileInMode(missing, 0, 0), EInOutError);
  QFile rw(name);
  ResetFileInMode(rw, 1, 2);
  EXPECT_TRUE(rw.isWritable());

  QString expanded;
  EXPECT_TRUE(IsNetworkPath(QStringLiteral("\\\\server\\share\\x.obk"), expanded));
  EXPECT_EQ(expanded, QStringLiteral("\\\\server\\share\\x.obk"));
  EXPECT_TRUE(IsNetworkPath(QStringLiteral("//server/share/x.obk"), expanded));
  EXPECT_FALSE(IsNetworkPath(name, expanded));
  EXPECT_EQ(expanded, name);
  const QString cwd = QDir::currentPath();
  QDir::setCurrent(dir);
  EXPECT_FALSE(IsNetworkPath(QStringLiteral("sub/../new.obk"), expanded));
  QDir::setCurrent(cwd);
  EXPECT_EQ(expanded, QDir::cleanPath(dir + QStringLiteral("/new.obk")));
  EXPECT_EQ(BoolToTriState(true), 1);
  EXPECT_EQ(BoolToTriState(false), 0);
}

}  // namespace
