// What the worksheet commands' tests share: a personnel worksheet made on
// TWRepCDSFrame as the worksheets are (number, surname, a rate with a
// default, a required nickname with a default, a free note), over five
// persons on a real database, with a multi-select grid; and the steps of
// marking rows and reading columns back from the screen and the database.
#pragma once

#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "payroll/screens/ui/tests/WPayrollAppTest.h"
#include "platform/data/Field.h"
#include "platform/ui/DBGrids.h"

#include <QApplication>
#include <functional>
#include <vector>

inline QString wws(const char* s) { return QString::fromUtf8(s); }

inline constexpr int kWWsFormKind = 823;

using TWWsMngrFactory = std::function<std::unique_ptr<TWDDMngr>()>;

// The personnel worksheet's manager: an editable personnel definition on
// the personnel pattern.
inline std::unique_ptr<TWDDMngr> wwsFixMngr() {
  TWDDParams p;
  p.DataDef = WDataPatDD().dd_WFixInfPat;
  p.MstDesc = QStringLiteral("fix");
  p.MstBaseGroup = wrkFix;
  p.MstEditable = true;
  return TWDDMngr::New(p);
}

class TWWsTestParams : public TWRepParams {
 public:
  explicit TWWsTestParams(const TWWsMngrFactory& mngr) : TWRepParams(mngr(), kWWsFormKind, 0) { Month = 1; }
};

// A worksheet over the manager's rows whose grid shows the columns, in the
// order of `order`.
class TWWsTestFrame : public TWRepCDSFrame {
 public:
  TWWsTestFrame(bool autoApply, TWWsMngrFactory mngr, QStringList columns, QString order)
      : TWRepCDSFrame(TWActivity::FixInfActFlags(), [mngr] { return std::make_unique<TWWsTestParams>(mngr); }),
        autoApply_(autoApply),
        columns_(std::move(columns)),
        order_(std::move(order)) {}
  void AfterConstruction() override {
    TWRepCDSFrame::AfterConstruction();
    dbg_List = Create<TZfdDBGrid>(this);
    dbg_List->SetName(QStringLiteral("dbg_List"));
    dbg_List->SetParent(this);
    dbg_List->SetAlign(alClient);
    dbg_List->SetDataSetDef(DDMngr()->MstDSD());
    for (const QString& name : columns_) {
      auto* c = static_cast<TZfdColumn*>(dbg_List->Columns()->Add());
      c->SetDesignFieldName(name);
      c->SetWidth(90);
    }
  }
  void DoCreate() override {
    DynCDS->RegisterFrame(this);
    TWRepCDSFrame::DoCreate();
    // A real worksheet sends each posted row to the server.
    DynCDS->AutoApply = autoApply_;
  }
  void ApplyParams() override { DynCDS->SetOrderByStr(order_); }
  TReportDlg* CreateReportDlg() override { return nullptr; }
  TZfdDBGrid* dbg_List = nullptr;

 private:
  bool autoApply_;
  QStringList columns_;
  QString order_;
};

class WWsTest : public WPayrollAppTest {
 protected:
  void prepareDatabase() override {
    conn->execute("update _orva_SysInf set orvsys_WBaseYear = 1400, orvsys_WBaseMonth = 0");
    conn->executeBatch(
        "insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u'); "
        "insert into _WTransKinds (trk_Code, trk_Name) values (1, 'leave')");
    transKind = conn->scalar("select trk_Key from _WTransKinds").toInt();
    conn->beginTransaction();
    WDataTables::CreateTransInfTable(*conn, transKind);
    conn->execute(
        "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_DefFloat) values (1, 1, 'rate', 0, 500)");
    conn->execute(
        "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_StrLen, fd_Nullable, fd_DefStr) "
        "values (2, 2, 'nick', 9, 40, 0, 'nn')");
    conn->execute(
        "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_StrLen, fd_DefStr) "
        "values (3, 3, 'note', 9, 40, 'dn')");
    using O = WDataTables::TWFieldOwner;
    for (const auto& f :
         {WDataTables::TWValueField{O::Fix, 1, wdtAmount}, WDataTables::TWValueField{O::Fix, 2, wdtText, 40},
          WDataTables::TWValueField{O::Fix, 3, wdtText, 40}})
      WDataTables::AddFieldColumns(*conn, f);
    prepareMore();
    conn->commit();
    // Person 2 has an empty nickname, person 3 no rate, person 4 no note.
    const char* nicks[] = {"abab", "", "cab", "ab", "e"};
    const int rates[] = {1, 2, 0, 4, 5};
    for (int n = 1; n <= 5; ++n)
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey, fi_FI1, fi_FI2, "
          "fi_FI3) select ?, ?, ?, 'n', ?, ou_Key, ?, ?, ? from _WOrgUnits",
          {DbValue(n), DbValue(100 + n), DbValue(QStringLiteral("s%1").arg(n)), DbValue(kUserDept),
           rates[n - 1] ? DbValue(int64_t(rates[n - 1]) * 10000) : DbValue(),
           DbValue(QString::fromLatin1(nicks[n - 1])), n == 4 ? DbValue() : DbValue(QStringLiteral("t%1").arg(n))});
  }
  // More payroll definitions, inside the schema transaction.
  virtual void prepareMore() {}
  void SetUp() override {
    WPayrollAppTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    ASSERT_NE(WCltFieldMngrs().Fix.FindByNum(2), nullptr);
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    WPayrollAppTest::TearDown();
  }
  TWWsTestFrame* worksheet(bool autoApply = true) {
    return open(autoApply, &wwsFixMngr, {"fi_Num", "fi_Surname", "fi_FI1", "fi_FI2", "fi_FI3"}, "fi_Num");
  }
  TWWsTestFrame* open(bool autoApply, TWWsMngrFactory mngr, QStringList columns, const char* order) {
    auto* f = Create<TWWsTestFrame>(autoApply, std::move(mngr), std::move(columns), QString::fromLatin1(order));
    frames.push_back(f);
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // Marks the rows (1-based record numbers) in the given order.
  static void mark(TWWsTestFrame* f, std::initializer_list<int> rows) {
    for (int r : rows) {
      f->DynCDS->SetRecNo(r);
      f->dbg_List->SelectedRows()->SetCurrentRowSelected(true);
    }
  }
  // The fi_Num of every marked row, in the dataset's order.
  static QStringList marked(TWWsTestFrame* f) {
    QStringList out;
    TDynamicCDS& ds = *f->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next())
      if (f->dbg_List->SelectedRows()->CurrentRowSelected())
        out << ds.FieldByName(QStringLiteral("fi_Num"))->AsString();
    return out;
  }
  static QStringList column(TDynamicCDS& ds, const char* name) {
    QStringList out;
    TField* f = ds.FieldByName(QString::fromLatin1(name));
    for (ds.First(); !ds.Eof(); ds.Next())
      out << (f->IsNull() ? QStringLiteral("-") : f->AsString());
    return out;
  }
  // A column of _WFixInf in fi_Num order, nulls as "-".
  QStringList stored(const char* name) {
    QStringList out;
    auto c = conn->query(QStringLiteral("select %1 from _WFixInf order by fi_Num").arg(QLatin1String(name)));
    while (c->next())
      out << (c->isNull(0) ? QStringLiteral("-") : c->value(0).toString());
    return out;
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  std::vector<TChildFrame*> frames;
  int transKind = 0;
};
