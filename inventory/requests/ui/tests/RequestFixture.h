// The goods-request screens' fixture on both backends, in process and over
// vivur-server: request sheets of one kind in two fiscal years and two
// departments, a kind without sheets, one goods item, and a line another
// user inserted and confirmed.
#pragma once

#include "client/SysInf.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/documents/ui/tests/sheetdefs/SheetDefModules.h"
#include "inventory/requests/ui/InvPreArtCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QCoreApplication>
#include <functional>

inline QString rqRaised(const std::function<void()>& f) {
  try {
    f();
  } catch (const EAbort&) {
    return QStringLiteral("<silent>");
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

inline QString rqFa(const char* s) { return QString::fromUtf8(s); }

class RequestScreens : public InvSheetServedTest {
 protected:
  static void SetUpTestSuite() {
    InvSheetServedTest::SetUpTestSuite();
    MakeSheetDefModules();
  }
  void SetUp() override {
    InvSheetServedTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    host = Create<TParentForm>(nullptr);
    TReportParams::MainWindow = host;
    app->SysInf().SetCurrentFiscalYear(EncodeDate(2024, 1, 1));
    me = app->GetUserInf().Num;
    conn->execute(
        QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_Dept) values ('S-1-22-1-1', 'o', 0, 1)"));
    other = conn->scalar(QStringLiteral("select u_Num from _Users where u_sid = 'S-1-22-1-1'")).toInt();
    kind = insertKey(
        "insert into _InvPreArtKinds (ipak_Code, ipak_Name, ipak_TransKinds, ipak_DefaultTransKind, "
        "ipak_DefaultSeries) values (7, 'purchase', 16777215, 6, 3) returning ipak_Key");
    emptyKind = insertKey(
        "insert into _InvPreArtKinds (ipak_Code, ipak_Name, ipak_TransKinds) values (8, 'none', 1) returning "
        "ipak_Key");
    mat = insertKey("insert into _Mats (mat_Code, mat_Name) values ('0107', 'bolt') returning mat_Key");
    // 2024: r1 3/1 and r2 3/2 of one day, r3 3/3 of department 2, r4 4/1;
    // 2025: r5 3/1.
    r1 = request(EncodeDate(2024, 3, 1), 1, 3, 1);
    r2 = request(EncodeDate(2024, 3, 1), 1, 3, 2);
    r3 = request(EncodeDate(2024, 3, 5), 2, 3, 3);
    r4 = request(EncodeDate(2024, 4, 10), 1, 4, 1);
    r5 = request(EncodeDate(2025, 1, 10), 1, 3, 1);
    othersLine = line(r2, other, other);
  }
  void TearDown() override {
    if (host) {
      for (QWidget* w : host->findChildren<QWidget*>())
        if (auto* f = dynamic_cast<TInvPreArtCDSFrame*>(w); f && f->IsEditing())
          f->EnterViewMode();
      TReportParams::MainWindow = nullptr;
      host->Free();
      host = nullptr;
    }
    InvSheetServedTest::TearDown();
  }
  int request(TDateTime date, int dept, int series, int num) {
    return insertKey(
        "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept, "
        "ipart_Desc) values (?, ?, ?, ?, ?, 'request') returning ipart_Key",
        {DbValue(kind), DbValue(series), DbValue(num), DbValue::fromDateTime(date), DbValue(dept)});
  }
  // A confirmed line of kind 6 and amount 1 by the inserter and confirmer.
  int line(int sheet, int inserter, int confirmer) {
    return insertKey(
        "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
        "iptr_Inserter, iptr_Confirmed, iptr_Confirmer, iptr_Desc) values (?, 6, 1024, ?, 10000, ?, 1, ?, 'l') "
        "returning iptr_Key",
        {DbValue(sheet), DbValue(mat), DbValue(inserter), DbValue(confirmer)});
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // A unit of `frac` decimals; its ut_Num.
  int unit(int code, int frac) {
    return insertKey("insert into _Units (ut_Code, ut_Name, ut_FracCount) values (?, 'u', ?) returning ut_Num",
                     {DbValue(code), DbValue(frac)});
  }
  // A goods item (isService 1) or service (2) of the level (cdc 0 a leaf).
  int goods(const char* code, int cdc, int isService, int unitNum, bool sellable) {
    return insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_CDC, mat_IsService, mat_IsSellable) values (?, ?, ?, "
        "?, ?, ?) returning mat_Key",
        {DbValue(QString::fromLatin1(code)), DbValue(QString::fromLatin1(code)), DbValue(unitNum), DbValue(cdc),
         DbValue(isService), DbValue(sellable ? 1 : 0)});
  }
  // The goods item or group kept in the warehouse.
  void relate(int goodsKey, int stock) {
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(goodsKey), DbValue(stock)});
  }
  // The request editors the host shows.
  std::vector<TInvPreArtCDSFrame*> shown() const {
    QCoreApplication::sendPostedEvents();
    std::vector<TInvPreArtCDSFrame*> all;
    for (QWidget* w : host->findChildren<QWidget*>())
      if (auto* f = dynamic_cast<TInvPreArtCDSFrame*>(w))
        all.push_back(f);
    return all;
  }
  static int keyOf(TInvPreArtCDSFrame* f) { return f->DynCDS->GetFieldInt(QStringLiteral("ipart_Key")); }
  // The editor on a stored sheet.
  TInvPreArtCDSFrame* open(int sheet, int dept = 0) { return OpenInvPreArt(kind, sheet, 0, false, dept); }
  // A new sheet dated date, its header dialog confirmed.
  TInvPreArtCDSFrame* fresh(TDateTime date) {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
    return NewInvPreArt(kind, date, false);
  }

  TParentForm* host = nullptr;
  int me = 0, other = 0, kind = 0, emptyKind = 0, mat = 0;
  int r1 = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0, othersLine = 0;
};
