// The server's own judgement of the detail balances' reads, with the
// client's guards bypassed: the detail balance definitions (119 four
// columns, 120 eight) need the window's facility (226, 228), the code-set
// balance definitions (141 to 144) the window's and the code-set report's
// (231 accounts, 235 details). Over vivur-server; the in-process caller may
// hold every right.
#include "DetBalanceFixture.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"

namespace {

class ServerRechecks : public DetBalanceBooks {
 protected:
  void TearDown() override {
    if (dm)
      dm->Free();
    dm = nullptr;
    DetBalanceBooks::TearDown();
  }
  // A bare definition of `ddId` over `table`, read with its key and code
  // columns: true when the server answers.
  bool reads(int ddId, const char* table, const char* key, const char* code) {
    if (dm)
      dm->Free();
    dm = Create<TComponent>(nullptr);
    auto* dd = Create<TDataDef>(dm);
    dd->DDId = ddId;
    auto* def = Create<TDataSetDef>(dm);
    def->DSName = QStringLiteral("RecheckDS");
    def->TableName = QString::fromLatin1(table);
    for (const char* name : {key, code}) {
      TDDField* f = def->Fields()->Add();
      f->FieldName = QString::fromLatin1(name);
      f->SetDataType(name == key ? dftInteger : dftWideString);
      f->AlwaysUsed = true;
    }
    dd->SetDataSetDef(def);
    TDynamicCDS ds;
    ds.SetDataDef(dd);
    ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds.ProviderName = QStringLiteral("TheDSP");
    ds.SetDDId(ddId);
    try {
      ds.OpenOrCreate();
      return true;
    } catch (const Exception&) {
      return false;
    }
  }
  TComponent* dm = nullptr;
};

}  // namespace

TEST_P(ServerRechecks, TheBalanceDefinitionsNeedTheirFacilities) {
  if (!isHttp())
    GTEST_SKIP() << "the in-process caller may hold every right";
  struct Case {
    int ddId;
    const char *table, *key, *code;
    std::vector<int> needs;
  } cases[] = {
      {119, "_Dets", "det_Key", "det_Code", {226}},
      {120, "_Dets", "det_Key", "det_Code", {228}},
      {141, "_AccCodeSetLines", "acsl_Key", "acsl_SrchStr", {225, 231}},
      {142, "_AccCodeSetLines", "acsl_Key", "acsl_SrchStr", {227, 231}},
      {143, "_DetCodeSetLines", "dcsl_Key", "dcsl_SrchStr", {226, 235}},
      {144, "_DetCodeSetLines", "dcsl_Key", "dcsl_SrchStr", {228, 235}},
  };
  for (const Case& c : cases) {
    withoutRights({});
    EXPECT_TRUE(reads(c.ddId, c.table, c.key, c.code)) << c.ddId << " with every facility";
    for (int facility : c.needs) {
      withoutRights({facility});
      EXPECT_FALSE(reads(c.ddId, c.table, c.key, c.code)) << c.ddId << " without " << facility;
    }
  }
}

VIVUR_ACC_ROADS(ServerRechecks);
