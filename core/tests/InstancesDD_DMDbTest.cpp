// The stored instances' definition module against the real schema on both
// backends: the list of one class's instances, in their order with the
// row number and the class name of the joined table, and a delete applied
// through the provider that takes the instance's subtree with it.
#include "core/ui/InstancesDD_DM.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/tests/OrvaTestTable.h"
#include "core/ui/DynamicCDS.h"
#include "platform/testkit/DbFixture.h"
#include "server/InstanceWorker.h"
#include "server/ServerSchema.h"
#include "server/tests/SchemaDatabase.h"

using namespace orvatest;

namespace {

class InstancesDDTest : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    module = std::make_unique<TServerModule>(db->server(), db->name());
    module->AddProvider(OpenDynamicDSP());
    AddInstanceRules(module->RowRules);
    broker = std::make_unique<TLocalBroker>(*module);
    dm = Create<TInstancesDD_DM>(nullptr);
  }
  void TearDown() override {
    if (dm) dm->Free();
    broker.reset();
    module.reset();
    SchemaDbTest::TearDown();
  }
  int insert(const char* cls, const QVariant& parent, const QString& name, int order) {
    conn->execute(QStringLiteral("insert into _orva_Instances (ins_ClassKey, ins_ParentKey, ins_Name, ins_Order) "
                                 "select cls_Key, ?, ?, ? from _orva_Classes where cls_Name = ?"),
                  {parent.isNull() ? DbValue() : DbValue(parent.toInt()), DbValue(name), DbValue(order),
                   DbValue(QString::fromLatin1(cls))});
    return conn->scalar(QStringLiteral("select max(ins_Key) from _orva_Instances")).toInt();
  }
  TestHost host;
  HostScope scope{&host};
  std::unique_ptr<TServerModule> module;
  std::unique_ptr<TLocalBroker> broker;
  TInstancesDD_DM* dm = nullptr;
};

TEST_P(InstancesDDTest, ListsOneClassInOrderAndDeletesASubtree) {
  ASSERT_EQ(InstancesDD_DM, dm);
  ASSERT_NE(dm->dd_Instances, nullptr);
  EXPECT_EQ(dm->dd_Instances->Desc(), QStringLiteral("Instances"));
  EXPECT_EQ(dm->dd_Instances->DDId, 0);
  TDataSetDef* def = dm->dsd_Instances;
  EXPECT_EQ(def->DSName, QStringLiteral("InstancesDS"));
  // The fields in their order, each with what the list may do with it.
  struct Field {
    const char* name;
    bool alwaysUsed, required, searchable;
  } fields[] = {{"ins_Key", true, false, false},       {"ins_ClassKey", false, true, false},
                {"ins_ParentKey", false, false, false}, {"ins_OrvaId", true, false, false},
                {"ins_Name", true, true, true},         {"ins_OName", false, false, true},
                {"ins_Dfm", false, false, false},       {"ins_Order", true, true, false},
                {"ins_DisplayOrder", true, false, false}, {"ins_UserData", true, false, false},
                {"cls_Name", true, false, false}};
  ASSERT_EQ(def->Fields()->Count(), int(std::size(fields)));
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    const TDDField* f = def->Fields()->GetItem(i);
    EXPECT_EQ(f->FieldName, QString::fromLatin1(fields[i].name)) << i;
    EXPECT_EQ(f->AlwaysUsed, fields[i].alwaysUsed) << fields[i].name;
    EXPECT_EQ(f->Required(), fields[i].required) << fields[i].name;
    EXPECT_EQ(f->Searchability != dsNever, fields[i].searchable) << fields[i].name;
  }
  EXPECT_EQ(def->FindField(QStringLiteral("ins_Name"))->Desc, QStringLiteral("نام"));
  EXPECT_EQ(def->FindField(QStringLiteral("cls_Name"))->ProviderFlags, TProviderFlags(0));

  // Definitions of the comprehensive trial balance: the shipped one is there.
  const int a = insert("TTBLDef", QVariant(), QStringLiteral("الف"), 10);
  const int b = insert("TTBLDef", a, QStringLiteral("ب"), 11);
  insert("TTBLDef", b, QStringLiteral("ج"), 12);
  insert("TATTagsDef", QVariant(), QStringLiteral("برچسب"), 1);
  TDynamicCDS cds;
  cds.AppServer = broker.get();
  cds.ProviderName = QString::fromLatin1(TheDSPName);
  cds.SetDataDef(dm->dd_Instances);
  // The list's condition and order, as the list frame sets them.
  cds.SetWhereStr(QStringLiteral("(cls_Name = 'TTBLDef')"));
  cds.SetOrderByStr(QStringLiteral("ins_Order"));
  cds.Open();
  QStringList rows;
  for (cds.First(); !cds.Eof(); cds.Next())
    rows << QStringLiteral("%1 %2 %3")
                .arg(cds.FieldByName(QStringLiteral("ins_DisplayOrder"))->AsInteger())
                .arg(cds.FieldByName(QStringLiteral("ins_Name"))->AsString(),
                     cds.FieldByName(QStringLiteral("cls_Name"))->AsString());
  EXPECT_EQ(rows, (QStringList{"1 پیش فرض اروا TTBLDef", "2 الف TTBLDef", "3 ب TTBLDef", "4 ج TTBLDef"}));

  // The first user instance goes, and with it the two below it.
  ASSERT_TRUE(cds.Locate(QStringLiteral("ins_Key"), a));
  cds.Delete();
  ASSERT_EQ(cds.ApplyUpdates(0), 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _orva_Instances inner join _orva_Classes on "
                                        "ins_ClassKey = cls_Key where cls_Name = 'TTBLDef'"))
                .toInt(),
            1);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _orva_Instances")).toInt(), 2);
}

VIVUR_DB_BACKENDS(InstancesDDTest);

}  // namespace
