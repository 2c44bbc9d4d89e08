// The receipt and transfer editors' fixture on both backends, in process
// and over vivur-server: the issue editor's fixture with a receipt kind
// (general, dedicated and free counterparties; kinds 0 and 20) and the
// transfer kind, the goods kept in both warehouses with their stock
// account.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <ostream>
#include "admin/ShippedDefinitions.h"
#include "client/Settings.h"
#include "designer/print/PrnDefServer.h"
#include "inventory/documents/InvDocumentsServer.h"
#include "inventory/documents/ui/RcvInvArtCDSFrame.h"
#include "inventory/documents/ui/RcvInvArtsDD_DM.h"
#include "inventory/documents/ui/XferInvArtCDSFrame.h"
#include "inventory/documents/ui/XferInvArtsDD_DM.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/QStringPrint.h"
#include "platform/testkit/TestEnv.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "server/tests/RegisteredShipped.h"
#include "ui/framework/PrnTemplate.h"

// Texts in the failures as text.

class RcvXferEditor : public SheetEditor {
 protected:
  static void SetUpTestSuite() {
    SheetEditor::SetUpTestSuite();
    // After the sheets' module, as the program makes them.
    static std::once_flag once;
    std::call_once(once, [] {
      Create<TRcvInvArtsDD_DM>(nullptr);
      Create<TXferInvArtsDD_DM>(nullptr);
    });
    RegisterRcvInvArtFrame();
    RegisterXferInvArtFrame();
  }
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    giveGoodsStockAccount();
    for (int st : {st12, st15})
      conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                    {DbValue(mat), DbValue(st)});
    allowCenters();
    rcv =
        key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds, iak_DefaultTransKind, "
            "iak_OppKinds, iak_DefaultSeries) values (800, 'purchase', 0, ?, 0, 7, 1) returning iak_Key",
            {DbValue(0x7fffffff)});
    xfer =
        key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds, iak_DefaultTransKind, "
            "iak_OppKinds, iak_DefaultSeries) values (805, 'transfer', 5, 0, 44, 2, 1) returning iak_Key");
  }
  void TearDown() override {
    RegisterCostArtImporter(nullptr);
    SheetEditor::TearDown();
  }
  static void set(TDataSet* ds, const char* name, const QVariant& v) {
    ds->FieldByName(QString::fromLatin1(name))->SetValue(v);
  }
  static QVariant money(int v) { return QVariant::fromValue(Currency(v)); }
  static Currency valueOf(TDataSet* ds, const char* name) {
    return ds->FieldByName(QString::fromLatin1(name))->AsCurrency();
  }
  // A new goods line of the sheet in edit, posted unless left open.
  static void addLine(TBaseInvArtCDSFrame* f, int kind, int amount, int price, int oppKind, int stock, int goods,
                      int centre, bool post = true) {
    TOrvaCDS* lines = f->InHandTransesCDS();
    lines->Append();
    set(lines, "itr_StockKey", stock);
    set(lines, "itr_TransKind", kind);
    set(lines, "itr_MatKey", goods);
    if (centre)
      set(lines, "itr_InvCenterKey", centre);
    if (oppKind >= 0)
      set(lines, "itr_OppKind", oppKind);
    set(lines, "itr_Amount", money(amount));
    if (price)
      set(lines, "itr_Price", money(price));
    if (post)
      lines->Post();
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // Saves the sheet, the numbers message answered.
  static void save(TBaseInvArtCDSFrame* f) {
    ModalSteps steps;
    steps.Answer(mrOk);
    ASSERT_EQ(seRaised([&] { EXPECT_TRUE(f->ApplyUpdates()) << steps.Messages.join(QLatin1Char('|')).toStdString(); }),
              QString());
  }
  // The sheet's general counterparty on the fixture's account, then saved.
  void saveWithGeneralOpp(TBaseInvArtCDSFrame* f) {
    TClientDataSet* gen = f->GenOppTransCDS();
    gen->Insert();
    set(gen, "tr_AccKey", acc);
    gen->Post();
    save(f);
  }

  // The column sets the system ships, the editor's kind on its shipped one.
  void shipPrints(TBaseInvArtCDSFrame* f) {
    TRegisteredShipped shipped{{"print designer", PrnDefShippedPrints},
                               {"inventory/documents", InvDocumentsShippedDefinitions}};
    {
      DbTransaction tr(*conn);
      EXPECT_FALSE(UpdateRegisteredShippedPrints(*conn).isEmpty());
      tr.commit();
    }
    app->GetSettings()->SetUserMDDef(f->InvArtParams().FormIndex, 0, true);
  }
  // The sheet on screen printed from its editor as its print button does
  // it, on the column set the system ships for the editor's kind, read
  // back from the PDF as letters and digits.
  QString printedSheet(TBaseInvArtCDSFrame* f, const char* file) {
    shipPrints(f);
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    Finally noAnalyzer{[] { SetPrnPageAnalyzer(nullptr); }};
    TPrnTemplate* t = f->CreatePrnTemplate();
    EXPECT_LT(t->MDNum, 0) << "the shipped column set";
    f->PreparePrnTemplate(t);
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + QLatin1String(file);
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    RunPrnTemplate(t, PrnModePrint);
    if (t)
      t->Free();
    EXPECT_TRUE(QFileInfo::exists(pdf)) << file;
    return letters(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')));
  }
  static QString letters(const QString& s) { return cupsqueue::BareText(cupsqueue::PersianLetters(s)); }

  int rcv = 0, xfer = 0;
};
