// Stored comprehensive trial balance definitions against a server on both
// backends, in process and over vivur-server: a definition saved by one
// client is read whole by another; one deleted meanwhile gives the
// "not found" message and leaves the reader's copy as it was; the server
// refuses the writes to a user without facility 1160.
#include "accounting/balances/ui/TBLDef.h"
#include "client/tests/AccAppServerFixture.h"
#include "client/ui/OrvaInstance.h"

#include <gtest/gtest.h>

namespace {

class TBLDefStored : public AccAppServerTest {
 protected:
  struct DefHolder {
    TTBLDef* def = Create<TTBLDef>(nullptr);
    ~DefHolder() { def->Free(); }
    TTBLDef* operator->() const { return def; }
  };
  // A definition with one rule: accounts from 2 at level 2, detail 1 kept.
  static void fill(TTBLDef* def) {
    def->CnvPack()->Det2App = tdaOperational;
    TTBLRule* r = def->Rules()->Add();
    r->AccStCode = QStringLiteral("2");
    r->Det1CodePat = QStringLiteral("10%");
    r->CnvPack()->AccApp = taaLevel;
    r->CnvPack()->AccLevel = 2;
  }
  int save(TTestAccApp* a, TTBLDef* def, const QString& name) {
    return a->InsertInstance(0, name, QString::fromLatin1(STBLDefClassName), def->ToDfmText(), 0, 0);
  }
  int rows() {
    return conn
        ->scalar(QStringLiteral("select count(*) from _orva_Instances inner join _orva_Classes on ins_ClassKey = cls_Key "
                                "where cls_Name = 'TTBLDef'"))
        .toInt();
  }
};

}  // namespace

TEST_P(TBLDefStored, ADefinitionSavedByOneClientIsReadWholeByAnother) {
  DefHolder written;
  fill(written.def);
  const int key = save(app, written.def, QStringLiteral("تراز فروش"));
  ASSERT_GT(key, 0);

  DefHolder read;
  read->LoadByKey(key);
  EXPECT_EQ(read->DefName, QStringLiteral("تراز فروش"));
  EXPECT_EQ(read->DefKey, key);
  EXPECT_EQ(read->ToDfmText(), written->ToDfmText());
  ASSERT_EQ(read->Rules()->Count(), 1);
  EXPECT_EQ(read->Rules()->Items(0)->CnvPack()->AccLevel, 2);

  // Another client's copy, then the row is deleted: the copy stays.
  TTestAccApp* other = second();
  other->DeleteInstance(key);
  try {
    read->LoadByKey(key);
    ADD_FAILURE() << "a deleted definition loaded";
  } catch (const ETBLDefNotFound& e) {
    EXPECT_EQ(e.Message, QStringLiteral("تعريف تراز آزمايشي مورد نظر يافت نشد. احتمالا توسط كاربر ديگري حذف شده است."));
  }
  EXPECT_EQ(read->DefKey, key);
  EXPECT_EQ(read->DefName, QStringLiteral("تراز فروش"));
  EXPECT_EQ(read->Rules()->Count(), 1);
}

TEST_P(TBLDefStored, AStoredTextThatIsRefusedLeavesTheDefinitionAsItWas) {
  DefHolder written;
  fill(written.def);
  const int key = save(app, written.def, QStringLiteral("a"));
  DefHolder read;
  read->LoadByKey(key);
  conn->execute(QStringLiteral("update _orva_Instances set ins_Dfm = ? where ins_Key = ?"),
                {DbValue(QStringLiteral("object F: TForm\r\nend\r\n")), DbValue(key)});
  EXPECT_THROW(read->LoadByKey(key), EInstanceText);
  EXPECT_EQ(read->Rules()->Count(), 1);
  EXPECT_EQ(read->ToDfmText(), written->ToDfmText());
}

TEST_P(TBLDefStored, TheServerRefusesWritesWithoutFacility1160) {
  DefHolder def;
  fill(def.def);
  const int before = rows();  // the built-in definition
  const int key = save(app, def.def, QStringLiteral("a"));
  withoutFacilities({1160});
  EXPECT_THROW(save(app, def.def, QStringLiteral("b")), Exception);
  EXPECT_THROW(app->UpdateInstance(key, 0, QString(), 0, QStringLiteral("c")), Exception);
  EXPECT_THROW(app->DeleteInstance(key), Exception);
  EXPECT_EQ(rows(), before + 1);
  DefHolder read;
  read->LoadByKey(key);
  EXPECT_EQ(read->DefName, "a");
  withoutFacilities({});
  app->DeleteInstance(key);
  EXPECT_EQ(rows(), before);
}

// The definition every database starts with reads as the default one.
TEST_P(TBLDefStored, TheBuiltInDefinitionReadsAsTheDefaults) {
  const int key = conn->scalar(QStringLiteral("select ins_Key from _orva_Instances inner join _orva_Classes on "
                                              "ins_ClassKey = cls_Key where cls_Name = 'TTBLDef' and ins_OrvaId = 1"))
                      .toInt();
  ASSERT_GT(key, 0);
  DefHolder read;
  read->Rules()->Add();
  read->LoadByKey(key);
  EXPECT_EQ(read->DefName, QStringLiteral("پیش فرض اروا"));
  EXPECT_EQ(read->Rules()->Count(), 0);
  TTBLPartMask mask = 0;
  read->GetUsedParts(mask);
  EXPECT_EQ(mask, 0b11);
}

VIVUR_ACC_ROADS(TBLDefStored);
