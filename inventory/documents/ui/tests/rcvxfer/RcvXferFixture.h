// The receipt and transfer editors' fixture on both backends, in process
// and over vivur-server: the issue editor's fixture with a receipt kind
// (general, dedicated and free counterparties; kinds 0 and 20) and the
// transfer kind, the goods kept in both warehouses with their stock
// account.
#pragma once

#include <ostream>
#include "inventory/documents/ui/RcvInvArtCDSFrame.h"
#include "inventory/documents/ui/RcvInvArtsDD_DM.h"
#include "inventory/documents/ui/XferInvArtCDSFrame.h"
#include "inventory/documents/ui/XferInvArtsDD_DM.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"
#include "platform/rtl/SysUtils.h"

// Texts in the failures as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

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

  int rcv = 0, xfer = 0;
};
