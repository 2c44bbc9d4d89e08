// The payroll print-template bases on both backends, in process and over
// vivur-server, with a test print on the personnel pattern as the payroll
// prints will be made: a stored template naming an other program in
// pt_PrgKey fills the program's variables on every row, one without runs
// none; the stored texts' names resolve to the manager's definitions; the
// Excel comment names the program and the event kind, as a table of cases;
// the months object copies a start into an empty end; a stored column set
// binds to the manager's definitions and its variables ask the template.
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/programs/WPrgStore.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WPrnTmpl.h"
#include "payroll/screens/ui/tests/WPayrollAppTest.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/tests/SimpleColumnSet.h"
#include "ui/framework/VivURParams.h"

namespace {

QString wptt(const char* s) { return QString::fromUtf8(s); }

constexpr int kWptFormKind = 823;

std::unique_ptr<TWDDMngr> wptFixMngr() {
  TWDDParams p;
  p.DataDef = WDataPatDD().dd_WFixInfPat;
  p.MstDesc = QStringLiteral("fix");
  p.MstBaseGroup = wrkFix;
  return TWDDMngr::New(p);
}

class TWTestPrnParams : public TWRepParams {
 public:
  TWTestPrnParams() : TWRepParams(wptFixMngr(), kWptFormKind, 0) { Month = 4; }
};

class TWTestPrn : public TWSimpleTmpl {
 public:
  explicit TWTestPrn(int mdNum)
      : TWSimpleTmpl(nullptr, kWptFormKind, mdNum, [] { return std::make_unique<TWTestPrnParams>(); }) {}
};

// A personnel print whose definition carries the report's variable 401,
// which the print answers.
class TWTestVarPrn : public TWSimpleTmpl, public IWPatVDataSource {
 public:
  explicit TWTestVarPrn(int mdNum)
      : TWSimpleTmpl(nullptr, kWptFormKind, mdNum, [] {
          auto p = std::make_unique<TWTestPrnParams>();
          TVivURParams::AddDataDefVirtualField(p->DDMngr->DataDef(), QStringLiteral("conditions"), 401, true, true, 0,
                                               dftWideString, ducFree);
          return p;
        }) {}
  TWPatScreen WPatScreen() const override { return TWPatScreen::FixInf; }
  bool IsWPatTemplate() const override { return true; }
  void GetWPatReportVariable(int contentId, QVariant& value) override {
    if (contentId == 401)
      value = QStringLiteral("the conditions");
  }
};

class WPrnTmplTest : public WPayrollAppTest {
 protected:
  void prepareDatabase() override {
    conn->execute("update _orva_SysInf set orvsys_WBaseYear = 1400, orvsys_WBaseMonth = 0");
    conn->executeBatch(
        "insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u'); "
        "insert into _WTransKinds (trk_Code, trk_Name) values (3, 'leave')");
    conn->beginTransaction();
    conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (1, 1, 'rate', 0)");
    WDataTables::AddFieldColumns(*conn, WDataTables::TWValueField{WDataTables::TWFieldOwner::Fix, 1, wdtAmount});
    conn->commit();
    for (int n = 1; n <= 3; ++n)
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey, fi_FI1) "
          "select ?, ?, ?, 'n', ?, ou_Key, ? from _WOrgUnits",
          {DbValue(n), DbValue(n), DbValue(QStringLiteral("s%1").arg(n)), DbValue(kUserDept),
           DbValue(int64_t(n) * 10000)});
  }
  void TearDown() override {
    for (TPrnTemplate* t : prints)
      t->Free();
    prints.clear();
    WPayrollAppTest::TearDown();
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // An other program under the code; its key.
  int program(int code, const char* source) {
    const TWPrgCompiled c = WPrgStore::Compile(*conn, 5, 0, QString::fromLatin1(source), nullptr);
    EXPECT_TRUE(c.Ok) << c.Error.toStdString();
    conn->execute("insert into _WOtherPrgs (op_Code, op_Name, op_Symbols, op_Zex) values (?, 'double', ?, ?)",
                  {DbValue(code), DbValue(c.Symbols), DbValue::fromBlob(c.Code)});
    return number(QStringLiteral("select max(op_Key) from _WOtherPrgs"));
  }
  // A stored template of the kind with the program (0: none) whose rows
  // print the field, and a column set over it; the column set's number.
  int storedPrint(int prgKey, const char* field) {
    const QString dfm = QStringLiteral(
                            "inherited PrnTemplate: TSimpleTemplate\n"
                            "  inherited Report: TBandReport\n"
                            "    inherited DetailBand: TBRSubDetail\n"
                            "      DataSetDef = WDDMstDSD\n"
                            "      object dbtValue: TZpdDBText\n"
                            "        Size.Values = (\n          40\n          0\n          5\n          450)\n"
                            "        DataSetDef = WDDMstDSD\n"
                            "        FieldName = '%1'\n"
                            "      end\n"
                            "    end\n"
                            "  end\n"
                            "end\n")
                            .arg(QLatin1String(field));
    DbCommand t(*conn, QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order, pt_Dfm, pt_PrgKey) "
                                      "values ('t', ?, 1, ?, ?) returning pt_Num"));
    t.bindAll({DbValue(kWptFormKind), DbValue(dfm), prgKey > 0 ? DbValue(prgKey) : DbValue()});
    const int num = int(t.executeReturningKey());
    DbCommand md(*conn, QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, "
                                       "pmd_Dfm) values (?, 'c', ?, 1, '') returning pmd_Num"));
    md.bindAll({DbValue(num), DbValue(kWptFormKind)});
    return int(md.executeReturningKey());
  }
  TWTestPrn* print(int mdNum) {
    auto* t = Create<TWTestPrn>(mdNum);
    prints.push_back(t);
    return t;
  }
  static QStringList column(TDynamicCDS& ds, const char* name) {
    QStringList out;
    TField* f = ds.FieldByName(QString::fromLatin1(name));
    for (ds.First(); !ds.Eof(); ds.Next())
      out << f->AsString();
    return out;
  }
  std::vector<TPrnTemplate*> prints;
};

}  // namespace

TEST_P(WPrnTmplTest, AStoredTemplatesProgramFillsItsVariablesOnEveryRow) {
  const int prg = program(12, "A1 = FI1 * 2 ;");
  TWTestPrn* t = print(storedPrint(prg, "var_VAR1"));
  EXPECT_EQ(t->FindComponentInstance(QStringLiteral("WDDMstDSD")), t->DDMngr->MstDSD());
  EXPECT_EQ(t->FindComponentInstance(QStringLiteral("WDDDataDef")), t->DDMngr->DataDef());
  t->PrepareTheReport(false);
  EXPECT_EQ(t->PrgKey, prg);
  ASSERT_TRUE(t->DynCDS->Active());
  // The rates 1 to 3 doubled, in the machine's scale.
  EXPECT_EQ(column(*t->DynCDS, "var_VAR1"), (QStringList{"200", "400", "600"}));
  EXPECT_EQ(t->DynCDS->ChangeCount(), 0);

  // A stored template without a program runs none.
  TWTestPrn* plain = print(storedPrint(0, "fi_Num"));
  plain->PrepareTheReport(false);
  EXPECT_EQ(plain->PrgKey, 0);
  EXPECT_EQ(plain->DynCDS->FindField(QStringLiteral("var_VAR1")), nullptr);
  EXPECT_EQ(column(*plain->DynCDS, "fi_Num"), (QStringList{"1", "2", "3"}));
}

// A stored column set names the manager's definitions as a stored template
// does, and its variable cells ask the template that prints them.
TEST_P(WPrnTmplTest, AStoredColumnSetPrintsTheManagersRowsAndTheTemplatesVariables) {
  const int templateNum = number(QStringLiteral("select pmd_TemplateNum from _PrnMetaData where pmd_Num = ?"),
                                 {DbValue(storedPrint(0, "fi_Num"))});
  // The texts name the definitions as any manager's.
  auto* probe = Create<TWTestVarPrn>(0);
  prints.push_back(probe);
  const QString columns = SimpleColumnSetDfm(probe->DDMngr->MstDSD(), 401, {{"fi_Num", 20}, {"fi_Surname", 40}});
  DbCommand md(*conn, QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, "
                                     "pmd_Dfm) values (?, 'v', ?, 2, ?) returning pmd_Num"));
  md.bindAll({DbValue(templateNum), DbValue(kWptFormKind), DbValue(columns)});
  auto* t = Create<TWTestVarPrn>(int(md.executeReturningKey()));
  prints.push_back(t);
  t->PrepareTheReport(false);
  int cells = 0, variables = 0;
  for (int i = 0; i < t->ComponentCount(); ++i) {
    if (auto* p = dynamic_cast<TZpdDBText*>(t->Components(i)); p && p->FieldName() == QLatin1String("fi_Surname")) {
      EXPECT_EQ(p->DataSetDef(), t->DynCDS->GetDataSetDef(t->DDMngr->MstDSD()));
      ++cells;
    } else if (auto* l = dynamic_cast<TZpdLabel*>(t->Components(i)); l && l->ContentId() == 401) {
      EXPECT_TRUE(l->ComposeText().contains(QLatin1String("the conditions"))) << l->ComposeText().toStdString();
      ++variables;
    }
  }
  EXPECT_EQ(cells, 1);
  EXPECT_EQ(variables, 1);
}

TEST_P(WPrnTmplTest, TheExcelCommentNamesTheProgramAndTheEventKind) {
  const int prg = program(12, "A1 = FI1 * 2 ;");
  const int kind = number(QStringLiteral("select trk_Key from _WTransKinds where trk_Code = 3"));
  const QString noKind = wptt(SWXLNoTransKind);
  struct Case {
    const char* comment;
    QString prg;   // the key, or the refusal
    QString kind;  // the key, or the refusal
  };
  const Case cases[] = {
      {"WP=12;WTK=3", QString::number(prg), QString::number(kind)},
      {"wtk = 3\r\nwp=12", QString::number(prg), QString::number(kind)},
      {"", QStringLiteral("0"), noKind},
      {"NOTE=1", QStringLiteral("0"), noKind},
      {"WTK=x", QStringLiteral("0"), FormatV(wptt(SWXLBadTransKind), QStringLiteral("x"))},
      {"WTK=3.5;WP=1e2", FormatV(wptt(SWXLBadPrgCode), QStringLiteral("1e2")),
       FormatV(wptt(SWXLBadTransKind), QStringLiteral("3.5"))},
      {"WP=99;WTK=77", FormatV(wptt(SWXLPrgNotFound), 99), FormatV(wptt(SWXLTransKindNotFound), 77)},
  };
  TWTestPrn* t = print(0);
  auto answer = [](const std::function<int()>& f) {
    try {
      return QString::number(f());
    } catch (const Exception& e) {
      return e.Message;
    }
  };
  for (const Case& c : cases) {
    t->XLComment = QString::fromLatin1(c.comment);
    EXPECT_EQ(answer([&] { return t->GetXLPrgKey(); }), c.prg) << c.comment;
    EXPECT_EQ(answer([&] { return t->GetXLTransKindKey(); }), c.kind) << c.comment;
  }
  // Prepared for Excel: the program's columns come with the rows.
  t->PrepareForExcel(QStringLiteral("WP=12"));
  EXPECT_TRUE(t->ForExcel);
  EXPECT_EQ(t->PrgKey, prg);
  ASSERT_NE(t->XLMonths, nullptr);
  EXPECT_EQ(t->XLMonths->StartMonth(), 4);
}

TEST_P(WPrnTmplTest, TheMonthsObjectCopiesAStartIntoAnEmptyEnd) {
  TWTestPrn* t = print(0);
  TWXLMonths own;
  TWXLMonths bound(t);
  // A single-month template: its month, no end.
  bound.SetStartMonth(7);
  EXPECT_EQ(t->RepParams->Month, 7);
  EXPECT_EQ(bound.EndMonth(), 0);
  own.Assign(bound);
  EXPECT_EQ(own.StartMonth(), 7);
  EXPECT_EQ(own.EndMonth(), 7);
  own.SetStartMonth(2);
  own.SetEndMonth(9);
  TWXLMonths copy;
  copy.Assign(own);
  EXPECT_EQ(copy.StartMonth(), 2);
  EXPECT_EQ(copy.EndMonth(), 9);
  bound.Assign(own);
  EXPECT_EQ(t->RepParams->Month, 2);
}

VIVUR_ACC_ROADS(WPrnTmplTest);
