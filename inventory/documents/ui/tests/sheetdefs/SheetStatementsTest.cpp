// Every column of every dataset definition of a sheet-kind module read
// through the statement the provider builds, on both backends: each
// expression, join and sub-query the templates carry is one the backends
// take, with its declared type.
#include "SheetDefModules.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "platform/xml/DOMDocument.h"
#include "server/tests/SchemaDatabase.h"

#include <gtest/gtest.h>

namespace {

class SheetStatements : public SchemaDbTest {
 protected:
  static void SetUpTestSuite() { MakeSheetDefModules(); }
  // The error of the statement over every data column of the definition
  // (without its master's link), or empty.
  QString run(const TDataSetDef* of) {
    TDataDef* dd = Create<TDataDef>(nullptr);
    struct Free {
      TDataDef* d;
      ~Free() { d->Free(); }
    } free{dd};
    auto* def = Create<TDataSetDef>(dd);
    def->TableName = of->TableName;
    def->MergeJoinTables(of);
    def->MergeFields(of);
    dd->SetDataSetDef(def);
    int used = 0;
    for (int i = 0; i < def->Fields()->Count(); ++i)
      def->Fields()->GetItem(i)->MasterFieldName.clear();
    for (int i = 0; i < def->Fields()->Count(); ++i)
      if (def->Fields()->GetItem(i)->Kind() == dfkData) {
        def->SetFieldUsed(i, true);
        ++used;
      }
    EXPECT_GT(used, 10) << of->Name().toStdString();
    TDOMDocument doc;
    EXPECT_TRUE(doc.loadXML(dd->GetXML(false)));
    TDynamicDSP dsp;
    dsp.SetDialect(DbDialect::forBackend(GetParam()));
    try {
      auto cur = conn->query(dsp.BuildStatement(doc.documentElement().selectSingleNode(QStringLiteral("DSD"))));
      while (cur->next()) {
      }
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
};

TEST_P(SheetStatements, EveryColumnOfEveryDefinitionReads) {
  for (const TInvArtKindDD_DM* m : {SheetKinds().Issue, SheetKinds().NoCentre})
    for (const TDataSetDef* def : {m->dsd_InvArts, m->dsd_GenOppTrans, m->dsd_FreeOppTranses, m->dsd_InHandTranses,
                                   m->dsd_DedOppTrans, m->dsd_InDevTrans, m->dsd_OutDevTrans})
      if (def)
        EXPECT_EQ(run(def).toStdString(), "") << m->dd_InvArts->DDId << " " << def->Name().toStdString();
}

VIVUR_DB_BACKENDS(SheetStatements);

}  // namespace
