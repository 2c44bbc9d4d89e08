// The books the set reports are tested over: the screen framework's books
// with a last account set of the group "1" and the group "1_" (whose "_"
// must not reach 101 and 102) and a last detail set of the group "10"; the
// labels of the lines a report shows and the FROM clause each backend
// builds for a report's lines.
#pragma once

#include "ModalSteps.h"
#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/SetBalDD_DM.h"
#include "accounting/ledgers/ui/SetDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetTransDD_DM.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/DataDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/db/DbDialect.h"
#include "platform/rtl/Literal.h"
#include "platform/xml/DOMDocument.h"
#include "reports/BooksFixture.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ParentForm.h"
#include "ui/main/MainCommands.h"

class SetReportTest : public BooksTest {
 protected:
  static void SetUpTestSuite() {
    RegisterVouchersDDModules();
    RegisterLedgersDDModules();
    RegisterSetTransDDModule();
    RegisterSetBalDDModule();
    RegisterSetDateLedgerDDModules();
    RegisterTransListDDModule();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    BooksTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    host = Create<TParentForm>(nullptr);
    host->SetBounds(0, 0, 900, 560);
    host->Show();
    TReportParams::MainWindow = host;
    art = std::make_unique<TArtParams>();
    art->SetupForSW(0, true, 15, 15, D1, true, FY1403(), FY1404() - 1, 0, 0);
    // The last account set: the group "1" and the group "1_", whose "_"
    // must not reach 101 and 102; the last detail set: the group "10".
    AccSet = insertKey(QStringLiteral("insert into _AccSets (as_Name, as_Order) values (?, 30)"),
                       {u("مجموعه دارايي")}, "as_Key", "_AccSets");
    DetSet = insertKey(QStringLiteral("insert into _DetSets (ds_Name, ds_Order) values (?, 30)"),
                       {u("مجموعه اشخاص")}, "ds_Key", "_DetSets");
    int order = 0;
    for (const char* code : {"1", "1_"})
      conn->execute(QStringLiteral("insert into _AccSetLines (asl_SetKey, asl_AccKey, asl_Order) values (?, ?, ?)"),
                    {AccSet, Accs.at(QString::fromLatin1(code)), ++order});
    conn->execute(QStringLiteral("insert into _DetSetLines (dsl_SetKey, dsl_DetKey, dsl_Order) values (?, ?, 1)"),
                  {DetSet, Dets.at(QStringLiteral("10"))});
  }
  void TearDown() override {
    for (const char* c : {"mi_AccSetTrans", "mi_DetSetTrans", "mi_AccSetDateLedger", "mi_DetSetDateLedger"})
      UnregisterMainCommand(QString::fromLatin1(c));
    TReportParams::MainWindow = nullptr;
    if (host) {
      while (!host->Frames.empty())
        host->Frames.back()->Free();
      host->Free();
    }
    art.reset();
    BooksTest::TearDown();
  }

  // The labels of the lines a report shows, sorted.
  QStringList shown(TBaseTransMDRepCDSFrame* f) {
    QStringList out;
    TOrvaCDS* l = f->LinesCDS();
    for (l->First(); !l->Eof(); l->Next())
      out << Labels.at(l->GetFieldInt(QStringLiteral("tr_Key")));
    out.sort();
    return out;
  }
  int key(const char* label) const {
    for (const auto& [k, l] : Labels)
      if (l == QLatin1String(label))
        return k;
    return 0;
  }
  // The FROM clause each backend builds for the frame's lines.
  QStringList linesFrom(TBaseTransMDRepCDSFrame* f, const char* dsName) {
    TDOMDocument doc;
    EXPECT_TRUE(doc.loadXML(f->DynCDS->RuntimeDataDef()->GetXML(true)));
    const TDOMNode dsd = doc.documentElement().selectSingleNode(QStringLiteral("//DSD[@DSName='%1']").arg(QLatin1String(dsName)));
    EXPECT_FALSE(dsd.isNull());
    QStringList out;
    for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
      TDynamicDSP dsp;
      dsp.SetDialect(DbDialect::forBackend(b));
      out << (dsd.isNull() ? QString() : dsp.BuildFromClause(dsd));
    }
    return out;
  }

  TParentForm* host = nullptr;
  std::unique_ptr<TArtParams> art;
  int AccSet = 0, DetSet = 0;
};

