// The client's field managers over a database on both backends: loaded in
// the order column's order, and kept current field by field while the
// definitions are edited; a failing step leaves the manager as it was.
#include "payroll/definitions/WSrvEnv.h"
#include "payroll/runtime/WCltFieldMngr.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Exception.h"
#include "server/tests/SchemaDatabase.h"

#include <gtest/gtest.h>

namespace {

class WCltFieldMngrTest : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    for (const auto& [order, num] : {std::pair{3, 12}, std::pair{1, 4}, std::pair{2, 7}})
      conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (?, ?, ?, 0)",
                    {DbValue(order), DbValue(num), DbValue(QStringLiteral("f%1").arg(num))});
    rows = std::make_unique<TWSrvFieldMngr>(WFixFieldDefClass, *conn);
    fix = std::make_unique<TWCltFieldMngr>(
        WFixFieldDefClass, [this](const QString& sql, const QVariantList& p) { return rows->OpenQuery(sql, p); },
        [this](TDataSet& ds, const QString& sql, const QVariantList& p) { rows->SetQuerySQL(ds, sql, p); });
    fix->Load();
  }
  int keyOf(int num) { return conn->scalar("select fd_Key from _WFixDef where fd_Num = ?", {DbValue(num)}).toInt(); }
  QList<int> nums() const {
    QList<int> out;
    for (int i = 0; i < fix->Count(); ++i)
      out << fix->Items(i)->Num;
    return out;
  }
  QString failure(const std::function<void()>& step) {
    try {
      step();
    } catch (const Exception& e) {
      return e.Message;
    }
    return QString();
  }
  std::unique_ptr<TWSrvFieldMngr> rows;
  std::unique_ptr<TWCltFieldMngr> fix;
};

}  // namespace

TEST_P(WCltFieldMngrTest, FieldsFollowTheirDefinitions) {
  EXPECT_EQ(nums(), (QList<int>{4, 7, 12}));
  // Field 12 renumbered 15 is found under 15 only.
  const int key12 = keyOf(12);
  conn->execute("update _WFixDef set fd_Num = 15, fd_Name = 'g' where fd_Num = 12");
  fix->ReloadField(key12);
  ASSERT_NE(fix->FindByNum(15), nullptr);
  EXPECT_EQ(fix->FindByNum(15)->Name, QStringLiteral("g"));
  EXPECT_EQ(fix->FindByNum(12), nullptr);
  EXPECT_EQ(fix->FindByKey(key12), fix->FindByNum(15));
  // A new field comes last; one place up; deleted from both lookups.
  conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (9, 100, 'n', 5)");
  fix->AddField(keyOf(100));
  EXPECT_EQ(nums(), (QList<int>{4, 7, 15, 100}));
  EXPECT_EQ(fix->FindByNum(100)->DataType, 5);
  fix->MoveField(keyOf(100), true);
  fix->MoveField(keyOf(4), false);
  EXPECT_EQ(nums(), (QList<int>{7, 4, 100, 15}));
  const int key7 = keyOf(7);
  fix->DeleteField(key7);
  EXPECT_EQ(nums(), (QList<int>{4, 100, 15}));
  EXPECT_EQ(fix->FindByKey(key7), nullptr);
  EXPECT_EQ(fix->FindByNum(7), nullptr);
  EXPECT_NE(fix->FindByNum(100), nullptr);
}

TEST_P(WCltFieldMngrTest, AFailingStepLeavesTheManagerAsItWas) {
  const int key4 = keyOf(4);
  EXPECT_EQ(failure([&] { fix->DeleteField(999); }), QStringLiteral("Sys Error - Field Key 999 not found"));
  EXPECT_EQ(failure([&] { fix->ReloadField(999); }), QStringLiteral("Sys Error - Field Key 999 not found"));
  EXPECT_EQ(failure([&] { fix->AddField(999); }), QStringLiteral("Sys Error - Field Key 999 not found"));
  // A field added twice stays once.
  EXPECT_FALSE(failure([&] { fix->AddField(key4); }).isEmpty());
  // The definition's row gone: the reload is refused, the field stays.
  conn->execute("delete from _WFixDef where fd_Num = 4");
  EXPECT_EQ(failure([&] { fix->ReloadField(key4); }), QStringLiteral("Sys Error - Field Key %1 not found").arg(key4));
  EXPECT_EQ(nums(), (QList<int>{4, 7, 12}));
  EXPECT_EQ(fix->FindByNum(4), fix->FindByKey(key4));
}

VIVUR_DB_BACKENDS(WCltFieldMngrTest);
