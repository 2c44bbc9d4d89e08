// Receipts on both backends, in process and over vivur-server: a column
// set of each nature, a receipt category of series 3 and a payment one of
// series 1, vouchers of the user's department and of another, and the
// receipt list read with chosen parameters.
#pragma once

#include "../ReceiptsFixture.h"

#include "client/SysInf.h"
#include "core/ui/OrvaCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Screenshot.h"
#include "treasury/receipts/ui/RctDD_DM.h"
#include "treasury/receipts/ui/RctsCDSFrame.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QApplication>
#include <QDir>

// Seeds the database for each receipts test and gives the tests helpers to add rows, open lists
// and read them back. SetUp runs the base fixture first, then inserts column sets, categories and
// vouchers by direct SQL and keeps their keys in members, which tests hand to receipt() or to a
// list's parameters. Frames made by rcts() are collected in frames, so TearDown frees them, then
// the host window, before the base fixture is torn down.
class RctsTest : public ReceiptsTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    // A skip or fatal failure in the base only returns from the base's SetUp, so without this
    // check the inserts below would still run.
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireRctDD();
    RegisterReceiptsCommands();
    conn->execute(QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind) values ('t', 231)"));
    const int tmpl = number(QStringLiteral("select max(pt_Num) from _PrnTemplate"));
    receiptSet = columnSet(tmpl, RctKindReceipt, "ستون دريافت");
    paymentSet = columnSet(tmpl, RctKindPayment, "ستون پرداخت");
    cat3 = category(1, "رسيد نقد", RctKindReceipt, receiptSet, 3);
    catPay = category(2, "رسيد پرداخت", RctKindPayment, paymentSet, 1);
    dept = app->GetUserInf().Dept;
    // Another department is inserted only when the table has none; otherwise the lowest-numbered
    // existing one serves.
    if (number(QStringLiteral("select count(*) from _Depts where dpt_Num <> ?"), {DbValue(dept)}) == 0)
      conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (77, 'd2')"));
    otherDept = number(QStringLiteral("select min(dpt_Num) from _Depts where dpt_Num <> ?"), {DbValue(dept)});
    art1 = voucher(dept, 10);
    art2 = voucher(dept, 20);
    artOther = voucher(otherDept, 30);
    // The categories went in by SQL, past the module, so its cache has to be reloaded before a
    // test uses it.
    RequireRctDD().RefreshCatsCache();
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    // Cleared before the host is freed, so the static pointer never outlives the window.
    TReportParams::MainWindow = nullptr;
    if (host) {
      // Freeing a frame must take it out of host->Frames: the loop relies on that to end, and a
      // range loop would break as the list shrinks.
      while (!host->Frames.empty())
        host->Frames.back()->Free();
      host->Free();
    }
    host = nullptr;
    ReceiptsTest::TearDown();
  }
  // A maker of 0 is stored as null, which marks the set as not built in.
  int columnSet(int tmpl, int kind, const char* desc, int maker = 0) {
    conn->execute(QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_OrvaId) values "
                                 "(?, ?, ?, ?)"),
                  {DbValue(tmpl), DbValue(t(desc)), DbValue(kind), maker ? DbValue(maker) : DbValue()});
    return number(QStringLiteral("select max(pmd_Num) from _PrnMetaData"));
  }
  int category(int code, const char* name, int kind, int set, int series) {
    conn->execute(QStringLiteral("insert into _RctCats (rcc_Code, rcc_Name, rcc_DDKind, rcc_MDNum, rcc_Series) values "
                                 "(?, ?, ?, ?, ?)"),
                  {DbValue(code), DbValue(t(name)), DbValue(kind), DbValue(set), DbValue(series)});
    // Reads the key back by code, so each code must be unique; SetUp already takes 1 and 2.
    return number(QStringLiteral("select rcc_Key from _RctCats where rcc_Code = ?"), {DbValue(code)});
  }
  // A receipts and payments voucher of the current year, `day` days in.
  int voucher(int deptNum, int day) {
    // One counter feeds both numbers across departments: SetUp's vouchers get 1, 2 and 3, so
    // artOther is 3 within its own department too.
    ++arts;
    conn->execute(
        QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Kind, art_OwnerSW) "
                       "values (?, ?, ?, ?, 0, 1)"),
        {DbValue(arts), DbValue(arts), DbValue::fromDateTime(app->SysInf().CurFYStart + day), DbValue(deptNum)});
    return number(QStringLiteral("select max(art_Key) from _Arts"));
  }
  TDateTime day(int n) const { return app->SysInf().CurFYStart + n; }
  // A receipt as the table keeps it; its key.
  int receipt(int cat, int series, int num, int art, int dayNum, bool canceled = false) {
    conn->execute(QStringLiteral("insert into _Rcts (rc_CatKey, rc_Series, rc_Num, rc_Date, rc_ArtKey, rc_Canceled) "
                                 "values (?, ?, ?, ?, ?, ?)"),
                  {DbValue(cat), DbValue(series), DbValue(num), DbValue::fromDateTime(day(dayNum)), DbValue(art),
                   DbValue(canceled ? 1 : 0)});
    return number(QStringLiteral("select max(rc_Key) from _Rcts"));
  }
  TRctsCDSFrame* rcts(const std::function<void(TRctsParams&)>& set = {}) {
    auto* f = Create<TRctsCDSFrame>();
    frames.push_back(f);
    // The parameters must be set before PrepareReport, which reads the list by them.
    if (set)
      set(f->RctParams());
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // "series/number" of each shown receipt.
  static QStringList numbers(TReportCDSFrame* f) {
    QStringList out;
    TDynamicCDS& ds = *f->DynCDS;
    // Walks the dataset itself, so the cursor ends past the last row; series 3, number 7 gives
    // "3/7".
    for (ds.First(); !ds.Eof(); ds.Next())
      out << ds.FieldByName(QStringLiteral("rc_Series"))->AsString() + QLatin1Char('/') +
                 ds.FieldByName(QStringLiteral("rc_Num"))->AsString();
    return out;
  }
  void showHost() {
    host = Create<TParentForm>(nullptr);
    host->SetBounds(0, 0, 1000, 600);
    host->Show();
    TReportParams::MainWindow = host;
  }
  template <class F>
  F* frameOf() {
    // Needs showHost() first, as host is null until then.
    for (TChildFrame* fr : host->Frames)
      if (auto* f = dynamic_cast<F*>(fr))
        return f;
    return nullptr;
  }
  // The list open in a floating window of its own.
  template <class F>
  static F* floatingFrame() {
    // The frame found is not added to frames; the caller pushes it there to have it freed.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* form = dynamic_cast<TFloatChildForm*>(w))
        if (auto* f = dynamic_cast<F*>(form->Frame))
          return f;
    return nullptr;
  }
  // The client's own refusal before anything is sent; the row given up.
  static QString clientRefusal(TOrvaCDS& ds) {
    QString shown;
    try {
      ds.Post();
    } catch (const Exception& e) {
      shown = e.message();
    }
    // A refused Post leaves the row in edit or insert state; cancelling lets the dataset be used
    // again. An empty result means the post went through.
    if (ds.State() != TDataSetState::dsBrowse)
      ds.Cancel();
    return shown;
  }
  int receiptSet = 0, paymentSet = 0, cat3 = 0, catPay = 0, dept = 0, otherDept = 0, art1 = 0, art2 = 0, artOther = 0,
      arts = 0;
  TParentForm* host = nullptr;
};
