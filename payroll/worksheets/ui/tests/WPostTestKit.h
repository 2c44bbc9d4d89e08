// What the post worksheet's and the salary report's tests share: a payroll
// of one personnel rate and one main pay field over numbered persons (rate
// 10 × the number), the month's post and depost programs compiled (the
// pay is twice the rate), a stored list form of a kind whose grid shows
// the given columns, and the screens freed after each test.
#pragma once

#include "core/ui/DynamicCDS.h"
#include "payroll/language/WCompiler.h"
#include "payroll/programs/WPrgStore.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/screens/ui/tests/WPayrollAppTest.h"
#include "platform/data/Field.h"
#include "ui/framework/ChildFrame.h"

#include <vector>

class WPostedPayrollTest : public WPayrollAppTest {
 protected:
  void prepareDatabase() override {
    conn->execute("update _orva_SysInf set orvsys_WBaseYear = 1400, orvsys_WBaseMonth = 0");
    conn->executeBatch("insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u')");
    conn->beginTransaction();
    conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (1, 1, 'rate', 0)");
    conn->execute("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (1, 20, 'pay', 0)");
    using O = WDataTables::TWFieldOwner;
    for (const auto& f :
         {WDataTables::TWValueField{O::Fix, 1, wdtAmount}, WDataTables::TWValueField{O::Main, 20, wdtAmount}})
      WDataTables::AddFieldColumns(*conn, f);
    conn->commit();
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    WPayrollAppTest::TearDown();
  }
  // The programs written for the month (and the months after it).
  void programs(int month) {
    const QString post = QStringLiteral("MA20 = FI1 * 2 ;"), depost = QStringLiteral("FI1 = FI1 ;");
    const TWPrgCompiled p = WPrgStore::Compile(*conn, wpkPost, month, post, nullptr);
    const TWPrgCompiled d = WPrgStore::Compile(*conn, wpkDepost, month, depost, nullptr);
    ASSERT_TRUE(p.Ok && d.Ok) << p.Error.toStdString() << d.Error.toStdString();
    conn->execute(
        "insert into _WSysPrgs (sp_Month, sp_PostSrc, sp_PostZex, sp_PostSymbols, sp_DepostSrc, sp_DepostZex, "
        "sp_DepostSymbols) values (?, ?, ?, ?, ?, ?, ?)",
        {DbValue(month), DbValue(post), DbValue::fromBlob(p.Code), DbValue(p.Symbols), DbValue(depost),
         DbValue::fromBlob(d.Code), DbValue(d.Symbols)});
  }
  // Persons numbered from..to, rate 10 × the number.
  void persons(int from, int to) {
    conn->beginTransaction();
    for (int n = from; n <= to; ++n)
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey, fi_FI1) "
          "select ?, ?, ?, 'n', ?, ou_Key, ? from _WOrgUnits",
          {DbValue(n), DbValue(n), DbValue(QStringLiteral("s%1").arg(n)), DbValue(kUserDept),
           DbValue(int64_t(n) * 10 * 10000)});
    conn->commit();
  }
  // A list form of the kind whose grid shows the columns; its number.
  int storedForm(int kind, std::initializer_list<const char*> columns) {
    QString items;
    for (const char* c : columns)
      items += QStringLiteral("      item\n        _FieldName = '%1'\n      end").arg(QLatin1String(c));
    items.replace(QStringLiteral("end      item"), QStringLiteral("end\n      item"));
    const QString grid = QStringLiteral(
                             "object Det: TZfdFrame\n  Width = 600\n  Height = 300\n  object dbg_Stored: TZfdDBGrid\n"
                             "    Left = 0\n    Top = 0\n    Width = 600\n    Height = 300\n    Align = alClient\n"
                             "    DataSetDef = WDDMstDSD\n    Columns = <\n%1>\n  end\nend\n")
                             .arg(items);
    conn->execute("insert into _FormDef (fd_Kind, fd_Order, fd_Name, fd_DetDfm) values (?, 1, 'list', ?)",
                  {DbValue(kind), DbValue(grid)});
    return number("select max(fd_Num) from _FormDef");
  }
  int number(const char* sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  std::vector<TChildFrame*> frames;
};
