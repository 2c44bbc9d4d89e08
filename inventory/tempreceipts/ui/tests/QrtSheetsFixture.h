// The temporary receipt screens' served tests on both backends, in process
// and over vivur-server: a warehouse, a centre and a goods item, the
// editor's shipped screen form as a new system holds it, the current fiscal
// year 2022, and helpers that write sheets and lines as the database holds
// them.
#pragma once

#include "client/ui/AccCltApp.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"
#include "inventory/tempreceipts/InvQrtServer.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtArtsDD_DM.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/ParentForm.h"

#include <mutex>

// SetUp fills the database and stores the keys of the warehouse, centre and goods item in the
// members below. The sheet and line helpers put those keys into their rows, so they can be used
// only after SetUp has run to its end.
class QrtSheetsTest : public InvSheetServedTest {
 protected:
  static void SetUpTestSuite() {
    InvSheetServedTest::SetUpTestSuite();
    MakeSheetDefModules();
    static std::once_flag once;
    // Several suites in one process may derive from this fixture and run this setup again; the
    // once flag keeps the module from being registered a second time.
    std::call_once(once, [] {
      RegisterInvQrtArtsDDModule();
      CreateDDModules(nullptr);
    });
  }
  void SetUp() override {
    InvSheetServedTest::SetUp();
    // A skip or fatal failure in the base setup only returns from that function, so it has to be
    // tested here before the application and connection are used.
    if (IsSkipped() || HasFatalFailure())
      return;
    host = Create<TParentForm>(nullptr);
    TReportParams::MainWindow = host;
    app->SysInf().SetCurrentFiscalYear(EncodeDate(2022, 1, 1));
    app->GetUserInf().AuxList.Add(std::make_unique<TUserAuxInf>(false, auxInvCenters, 0, QString()));
    stock = insertKey("insert into _Stocks (st_Code, st_Name) values (1, 'main store') returning st_Key");
    center = insertKey("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c') returning ic_Key");
    const int unit = insertKey("insert into _Units (ut_Code, ut_Name) values (6, 'each') returning ut_Num");
    // The unit was inserted by plain SQL, so the application has to reload its units to know it.
    app->RefreshUnits();
    mat = insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_Unit) values ('01', 'copper wire', 1, ?) "
        "returning mat_Key",
        {DbValue(unit)});
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(mat), DbValue(stock)});
    // Stores each shipped screen form as a row, with its six layout parts in the same order as the
    // columns of the insert.
    for (const TShippedFormDef& form : InvQrtShippedDefinitions().Forms) {
      QVector<DbValue> values{DbValue(form.OrvaId), DbValue(form.Name), DbValue(form.Kind)};
      for (const QString* part :
           {&form.FormDfm, &form.MstHdrDfm, &form.DetHdrDfm, &form.DetDfm, &form.DetFtrDfm, &form.MstFtrDfm})
        values << (part->isEmpty() ? DbValue() : DbValue(*part));
      conn->execute(QStringLiteral("insert into _FormDef (fd_OrvaId, fd_Name, fd_Kind, fd_FormDfm, fd_MstHdrDfm, "
                                   "fd_DetHdrDfm, fd_DetDfm, fd_DetFtrDfm, fd_MstFtrDfm) values (?, ?, ?, ?, ?, ?, ?, "
                                   "?, ?)"),
                    values);
    }
  }
  void TearDown() override {
    // The host is still null when SetUp stopped early. Otherwise the global main window pointer is
    // cleared before the host is freed, so it never points to a destroyed form, and both happen
    // before the base takes down its own state.
    if (host) {
      TReportParams::MainWindow = nullptr;
      host->Free();
      host = nullptr;
    }
    InvSheetServedTest::TearDown();
  }
  // Writes the row straight to the table, past the editor and its rules, and returns the new key
  // for line or editSheet.
  int sheet(TDateTime date, int series, int num, int dept = kUserDept, const char* desc = "") {
    return insertKey(
        "insert into _InvQrtArts (iqart_Date, iqart_Dept, iqart_Series, iqart_Num, iqart_StockKey, "
        "iqart_InvCenterKey, iqart_Desc) values (?, ?, ?, ?, ?, ?, ?) returning iqart_Key",
        {DbValue::fromDateTime(date), DbValue(dept), DbValue(series), DbValue(num), DbValue(stock), DbValue(center),
         DbValue(QString::fromUtf8(desc))});
  }
  // A line of `amount` ten-thousandths of the goods item, with its
  // description.
  int line(int sheetKey, int order, qint64 amount, const char* desc = "") {
    // The amount is the raw stored integer: 25000 stands for 2.5 units. The line starts in state
    // 0, pending, and the current user is recorded as its inserter.
    return insertKey(
        "insert into _InvQrtTranses (iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, iqtr_MatKey, iqtr_StockKey, "
        "iqtr_InvCenterKey, iqtr_Amount, iqtr_State, iqtr_Desc, iqtr_Inserter) values (?, 0, ?, ?, ?, ?, ?, 0, ?, ?) "
        "returning iqtr_Key",
        {DbValue(sheetKey), DbValue(order), DbValue(mat), DbValue(stock), DbValue(center), DbValue(amount),
         DbValue(QString::fromUtf8(desc)), DbValue(app->GetUserInf().Num)});
  }
  // Reads the single value of a query as an integer, for checking what the database holds after a
  // save.
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // The sheet in the editor, in edit mode.
  TInvQrtArtCDSFrame* editSheet(int sheetKey) {
    // The edit mode check is non-fatal, so the frame is returned even when it fails and the test
    // goes on with that failure recorded.
    TInvQrtArtCDSFrame* f = OpenInvQrtArt(sheetKey, kUserDept, 0, false);
    f->ToggleEditMode();
    EXPECT_TRUE(f->IsEditing());
    return f;
  }
  static QString u8(const char* s) { return QString::fromUtf8(s); }

  TParentForm* host = nullptr;
  // All three stay 0 until SetUp has inserted the rows.
  int stock = 0, center = 0, mat = 0;
};
