// The stock-taking screens as the main window opens them, on both backends,
// in process and over vivur-server: the definitions made once, a host
// window standing for the main window with the module's commands, the
// fiscal year 2022 and two warehouses (codes 3 and 4); every list and
// editor still open is freed after each test.
#pragma once

#include "inventory/base/ui/tests/InvBaseFixture.h"
#include "inventory/stocktaking/ui/InvCntArtCDSFrame.h"
#include "inventory/stocktaking/ui/InvCntArtListCDSFrame.h"
#include "inventory/stocktaking/ui/InvCntArtsDD_DM.h"
#include "inventory/stocktaking/ui/InvCntClient.h"
#include "inventory/stocktaking/ui/SingleMatAmountDD_DM.h"
#include "ui/framework/ParentForm.h"
#include "ui/main/MainCommands.h"

class InvCntScreenTest : public InvBaseTest {
 protected:
  static void SetUpTestSuite() {
    InvBaseTest::SetUpTestSuite();
    RegisterInvCntArtsDDModule();
    RegisterSingleMatAmountDDModule();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    InvBaseTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    host = Create<TParentForm>(nullptr);
    TReportParams::MainWindow = host;
    app->SysInf().SetCurrentFiscalYear(EncodeDate(2022, 1, 1));
    RegisterInvCntCommands();
    exec("insert into _Stocks (st_Code, st_Name) values (3, 'main')");
    exec("insert into _Stocks (st_Code, st_Name) values (4, 'east')");
  }
  void TearDown() override {
    UnregisterMainCommand(QStringLiteral("mi_InvCntArtList"));
    if (host) {
      for (TFrameClass c : {&TInvCntArtCDSFrame::StaticClassInfo(), &TInvCntArtListCDSFrame::StaticClassInfo()}) {
        std::vector<TChildFrame*> open;
        host->FindFrames(open, c, {});
        for (TChildFrame* f : open)
          f->Free();
      }
      TReportParams::MainWindow = nullptr;
      host->Free();
      host = nullptr;
    }
    InvBaseTest::TearDown();
  }
  void exec(const char* sql, const QVector<DbValue>& params = {}) { conn->execute(QString::fromUtf8(sql), params); }
  // The editor's screens of both modes and their line dialogs, each the
  // lines grid given.
  void giveEditorForms(const char* linesGrid) {
    for (int kind : {348, 350, 410, 411})
      exec("insert into _FormDef (fd_Kind, fd_Name, fd_Order, fd_DetDfm) values (?, 'lines', 1, ?)",
           {DbValue(kind), DbValue(QString::fromLatin1(linesGrid))});
  }
  int key(const char* sql, const QVector<DbValue>& params = {}) { return number(QString::fromUtf8(sql), params); }
  // A voucher with its inventory sheet 1/num of kind 900 in the warehouse
  // and one voucher line, for an inventory line of its own; the voucher's
  // key (the line's voucher line is the last one).
  int sheetForLine(int num, int stock, TDateTime date) {
    exec(
        "insert into _Arts (art_Date, art_Dept, art_Num, art_NumInDept, art_State, art_OwnerSW, art_Version) select "
        "?, min(u_Dept), ?, ?, 0, 2, 1 from _Users",
        {DbValue::fromDateTime(date), DbValue(num), DbValue(num)});
    const int art = key("select max(art_Key) from _Arts");
    exec(
        "insert into _InvArts (iart_ArtKey, iart_InvArtKindKey, iart_StockKey, iart_InvCenterKey, iart_Series, "
        "iart_Num) select ?, iak_Key, ?, (select min(ic_Key) from _InvCenters), 1, ? from _InvArtKinds where "
        "iak_Code = 900",
        {DbValue(art), DbValue(stock), DbValue(num)});
    exec(
        "insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_OwnerSW, tr_InvKind, tr_OrgArtKey) select ?, "
        "max(acc_Key), 1, 2, 1, ? from _Accs",
        {DbValue(art), DbValue(art)});
    return art;
  }

  // The list as the main window's command opens it.
  TInvCntArtListCDSFrame* openFromMenu() {
    const TMainCommand* open = FindMainCommand(QStringLiteral("mi_InvCntArtList"));
    EXPECT_NE(open, nullptr);
    if (!open)
      return nullptr;
    (*open)();
    return dynamic_cast<TInvCntArtListCDSFrame*>(host->FindFrame(&TInvCntArtListCDSFrame::StaticClassInfo(), {}));
  }

  TParentForm* host = nullptr;
};
