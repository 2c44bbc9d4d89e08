// The goods pickers against one server on both backends: a three-level
// goods tree with two warehouses, groups related to warehouses and a
// sellable item; the openers registered as the program registers them.
#pragma once

#include "InvBaseFixture.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectMatByNameFrame.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"

class MatPickTest : public InvBaseTest {
 protected:
  void SetUp() override {
    InvBaseTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RegisterMatTreePickers();
    RegisterMatNamePickers();
    ClearMatSearchMemory();
    giveWorkersTheirModule();
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_MatRootDigitCount = 2"));
    app->RefreshSysInf();
    fixture();
  }
  void TearDown() override {
    if (tree)
      tree->Free();
    tree = nullptr;
    InvBaseTest::TearDown();
  }

  int mat(QVariant parent, const char* code, int num, int level, int cdc, int kind, bool sellable = false,
          const char* name = nullptr) {
    conn->execute(QStringLiteral("insert into _Mats (mat_ParentKey, mat_Num, mat_Code, mat_Level, mat_CDC, mat_Name, "
                                 "mat_IsService, mat_IsSellable) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {parent.isNull() ? DbValue() : DbValue(parent.toInt()), DbValue(num),
                   DbValue(QString::fromLatin1(code)), DbValue(level), DbValue(cdc),
                   DbValue(name ? QString::fromUtf8(name) : QStringLiteral("n") + QString::fromLatin1(code)),
                   DbValue(kind), DbValue(sellable)});
    return number(QStringLiteral("select mat_Key from _Mats where mat_Code = ?"), {DbValue(QString::fromLatin1(code))});
  }
  int stock(int code, bool sellable) {
    conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name, st_IsSellable) values (?, ?, ?)"),
                  {DbValue(code), DbValue(QStringLiteral("st%1").arg(code)), DbValue(sellable)});
    return number(QStringLiteral("select st_Key from _Stocks where st_Code = ?"), {DbValue(code)});
  }
  void relate(int stockKey, int matKey) {
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(matKey), DbValue(stockKey)});
  }

  // 01 > 01001 > 0100101 (goods), 0100102 (service), 0100103 (goods);
  // 02 > 02001 > 0200101 (goods, sellable); 03 a goods item of its own.
  // Warehouse 1 (sellable) is related to 01 and to 01001, so the items
  // below meet it twice; warehouse 2 only to 0200101 itself.
  void fixture() {
    const int g01 = mat(QVariant(), "01", 1, 1, 3, 0);
    const int g01001 = mat(g01, "01001", 1, 2, 2, 0);
    mat(g01001, "0100101", 1, 3, 0, 1);
    mat(g01001, "0100102", 2, 3, 0, 2);
    mat(g01001, "0100103", 3, 3, 0, 1);
    const int g02 = mat(QVariant(), "02", 2, 1, 3, 0);
    const int g02001 = mat(g02, "02001", 1, 2, 2, 0);
    leaf0200101 = mat(g02001, "0200101", 1, 3, 0, 1, true);
    leaf03 = mat(QVariant(), "03", 3, 1, 0, 1);
    w1 = stock(1, true);
    w2 = stock(2, false);
    relate(w1, g01);
    relate(w1, g01001);
    relate(w2, leaf0200101);
  }

  QString shown(int kind, int stockKey, bool sellable) {
    if (!tree)
      tree = Create<TMatTreeFrame>(nullptr);
    tree->SetFilter(kind, stockKey, sellable);
    return treeCodes(tree);
  }

  TMatTreeFrame* tree = nullptr;
  int w1 = 0, w2 = 0, leaf0200101 = 0, leaf03 = 0;
};
