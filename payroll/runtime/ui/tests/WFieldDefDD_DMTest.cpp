// The payroll field-definition module on both backends, in process and over
// vivur-server. Made before the application object, as the program makes
// it, it has the field managers filled at the object's login when payroll
// is usable and emptied otherwise; its four definitions read their rows and
// joined names; a definition's editors refresh what a key names, a new
// enumeration group clears the default member, typed codes need whole
// numbers; the reference chooser is asked for fields of the main field's
// type and group; the event-kind answers. Without a database: the pick
// lists, the per-group answers and the editors each data type enables.
#include "client/tests/AccAppServerFixture.h"
#include "client/tests/Refusal.h"
#include "core/DataDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/runtime/ui/WFieldDefDD_DM.h"
#include "platform/data/Field.h"
#include "platform/ui/Strings.h"
#include "ui/framework/tests/ModalSteps.h"

#include <map>

namespace {

// A dataset of the module's definitions that remembers which editors the
// handlers enabled.
class TFddRecordingCDS : public TDynamicCDS {
 public:
  // Keys are full column names with their prefix, such as fd_StrLen. A name that is missing means
  // no handler spoke about that editor, which is not the same as one switched off.
  std::map<QString, bool> Enabled;
  // A later call for the same name overwrites the earlier one, so the map holds the final state
  // after a chain of handlers. The definition and the last flag are ignored.
  void EnableFieldCtrls(const QString& FieldName, bool On, TDataSetDef*, bool) override { Enabled[FieldName] = On; }
};

// A new row of a definition of the module on a dataset of the client.
std::unique_ptr<TFddRecordingCDS> fddRow(TDataDef* dd) {
  auto ds = std::make_unique<TFddRecordingCDS>();
  ds->SetDataDef(dd);
  TDataSetDef* def = ds->GetDataSetDef(nullptr);
  // Each field of the definition is put to use before the dataset opens, so a test can address any
  // column of the new row, the joined names included.
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    QString name = def->Fields()->GetItem(i)->FieldName;
    def->UseField(name, nullptr, QString());
  }
  // The dataset has to be open before a row can be appended. The row stays in the client dataset:
  // no helper here posts it to the database.
  ds->OpenOrCreate();
  ds->Append();
  return ds;
}

// Runs each test once per parameter, whose first element is the backend. The module is made per
// test, while the field managers and choosers are shared by the process and must be reset around
// it.
class WFieldDefDDTest : public AccAppServerTest {
 protected:
  void prepareDatabase() override {
    // Codes are fixed here, but keys are left to the database, so the statements below and the
    // tests look keys up by code or number instead of writing them down.
    conn->executeBatch(
        "insert into _WEnumGroups (eg_Code, eg_Name, eg_OName) values (1, 'grades', 'gr'); "
        "insert into _WEnumGroups (eg_Code, eg_Name) values (2, 'ranks'); "
        "insert into _CurrUnits (cu_Code, cu_Name, cu_OtherName) values (5, 'dollar', 'usd'); "
        "insert into _Units (ut_Code, ut_Name) values (3, 'kg'); "
        "insert into _WTransKinds (trk_Code, trk_Name, trk_DefSeries, trk_IsContract, trk_Restricted) "
        "values (3, 'mission', 2, 1, 0)");
    // Both groups get a member with code 4, 'senior' here and 'captain' below. A lookup by code
    // that forgot the group could then return the wrong member and be noticed.
    conn->execute(
        "insert into _WEnums (en_GroupKey, en_Code, en_Name) select eg_Key, 4, 'senior' from _WEnumGroups "
        "where eg_Code = 1");
    conn->execute(
        "insert into _WEnums (en_GroupKey, en_Code, en_Name) select eg_Key, 4, 'captain' from _WEnumGroups "
        "where eg_Code = 2");
    // The join yields one row because group 1 has one member. A second member in 'grades' would
    // insert field 12 twice and upset the counts the tests expect.
    conn->execute(
        "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_EnumGroupKey, fd_DefEnum) "
        "select 1, 12, 'grade', 6, eg_Key, en_Key from _WEnumGroups, _WEnums where en_GroupKey = eg_Key "
        "and eg_Code = 1");
    conn->execute(
        "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_DefCurrUnit) select 2, 30, 'curr', 7, "
        "cu_Num from _CurrUnits");
    conn->execute(
        "insert into _WWRDef (wrd_Order, wrd_Num, wrd_Name, wrd_DataType, wrd_EnumGroupKey) "
        "select 1, 7, 'grade of month', 6, eg_Key from _WEnumGroups where eg_Code = 1");
    // Field 8 shares the type of field 7 but not its group, and field 9 below differs in type.
    // They give the chooser test fields that do not match the main field.
    conn->execute(
        "insert into _WWRDef (wrd_Order, wrd_Num, wrd_Name, wrd_DataType, wrd_EnumGroupKey) "
        "select 2, 8, 'rank of month', 6, eg_Key from _WEnumGroups where eg_Code = 2");
    conn->execute("insert into _WWRDef (wrd_Order, wrd_Num, wrd_Name, wrd_DataType) values (3, 9, 'days', 5)");
    // The main field copies its group from monthly field 7 and stores that row's key with
    // reference kind 2, so the loaded definition has a reference to resolve.
    conn->execute(
        "insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType, md_EnumGroupKey, md_RefKind, "
        "md_RefWRFieldKey) select 1, 20, 'paid grade', 6, wrd_EnumGroupKey, 2, wrd_Key from _WWRDef "
        "where wrd_Num = 7");
    // There is no join condition, so the insert makes one row for each pair of event kind and
    // unit. It gives a single field as long as both tables hold one row.
    conn->execute(
        "insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_TransKindKey, trd_DefAmntUnit) "
        "select 1, 5, 'weight', 8, trk_Key, ut_Num from _WTransKinds, _Units");
  }
  void SetUp() override {
    // As the program does: the definition modules first, then the
    // application object, which logs in.
    WCltFieldMngrs().Clear();
    // Both fixtures register the classes before they create a module, and do so for each test, so
    // the call must stand being repeated within one process.
    RegisterWDataSetDefClasses();
    module = Create<TWFieldDefDD_DM>(nullptr);
    AccAppServerTest::SetUp();
  }
  void TearDown() override {
    // The choosers installed by the tests capture local variables by reference, and those are gone
    // once the test body ends. They are removed first so that nothing during the teardown can call
    // them.
    SetWFieldChooser({});
    SetWEnumGroupChooser({});
    SetWTransKindChooser({});
    // The teardown runs in the reverse order of SetUp: the application side goes while the module
    // still exists, then the module, and the shared managers are emptied last.
    AccAppServerTest::TearDown();
    // The pointer is still null if SetUp failed before the module was made.
    if (module)
      module->Free();
    module = nullptr;
    WCltFieldMngrs().Clear();
  }
  // The sum over the four managers is zero only when every one of them is empty, so one comparison
  // covers them all.
  int count() const {
    const TWCltFieldMngrs& m = WCltFieldMngrs();
    return m.Fix.Count() + m.WR.Count() + m.Main.Count() + m.Trans.Count();
  }
  // Reads one value, mostly a key the database assigned. Text that is no number turns into 0, so a
  // statement that finds nothing useful shows up as a failed comparison or a refused key.
  int number(const char* sql) { return conn->scalar(QString::fromLatin1(sql)).toInt(); }
  // The first row of the statement the provider builds from a definition
  // of the module, as "column=value" texts of the columns named.
  QString select(TDataDef* dd, std::initializer_list<const char*> columns) {
    // Follows the provider's path by hand: mark the fields used, write the definition as XML, load
    // it, and let the provider build a statement in the backend's dialect from its DSD node.
    TDataSetDef* def = dd->_DataSetDef();
    for (int i = 0; i < def->Fields()->Count(); ++i)
      def->SetFieldUsed(i, true);
    TDOMDocument doc;
    EXPECT_TRUE(doc.loadXML(dd->GetXML(false)));
    TDynamicDSP dsp;
    dsp.SetDialect(DbDialect::forBackend(std::get<0>(GetParam())));
    auto cur = conn->query(dsp.BuildStatement(doc.documentElement().selectSingleNode(QStringLiteral("DSD"))));
    // The usage marks sit on the module's own definition, which later calls share. They are reset
    // before the early return below, so an empty result leaves no marks behind either.
    def->ResetUsage();
    if (!cur->next())
      return QStringLiteral("no row");
    QStringList out;
    // A column absent from the result gives "(none)" and a null gives "-", so a lost join column
    // cannot pass for an empty value. A default member that is not set reads as "-".
    for (const char* c : columns) {
      const int i = cur->fieldIndex(QString::fromLatin1(c));
      out << (i < 0 ? QStringLiteral("(none)") : cur->value(i).isNull() ? QStringLiteral("-") : cur->value(i).toString());
    }
    return out.join(QLatin1Char('|'));
  }
  // Uses the same marks as select, but for the current row of a client dataset. It reads AsString,
  // while the reference columns are checked through DisplayText, where their names appear.
  static QString text(TDataSet& ds, const char* field) {
    TField* f = ds.FindField(QString::fromLatin1(field));
    return !f ? QStringLiteral("(none)") : f->IsNull() ? QStringLiteral("-") : f->AsString();
  }

  // Created without an owner, so the fixture has to free it itself.
  TWFieldDefDD_DM* module = nullptr;
};

}  // namespace

TEST_P(WFieldDefDDTest, TheManagersFillAtTheProgramsLoginWithPayrollUsable) {
  ASSERT_TRUE(app->IsLoggedIn());
  const TWCltFieldMngrs& m = WCltFieldMngrs();
  EXPECT_EQ(m.Fix.Count(), 2);
  EXPECT_EQ(m.WR.Count(), 3);
  ASSERT_NE(m.Main.FindByNum(20), nullptr);
  // Compares addresses: the main field's reference must lead to the very object the monthly
  // manager holds for number 7, not to an equal copy.
  EXPECT_EQ(static_cast<const TWMainFieldDef*>(m.Main.FindByNum(20))->RefDef(), m.WR.FindByNum(7));
  EXPECT_EQ(m.Trans.Count(), 1);
  app->LogoutCurrent();
  EXPECT_EQ(count(), 0);
  // Without payroll the next login leaves them empty; the module's own
  // task does the same.
  conn->execute("update _Users set u_SWCtrl4 = 0");
  conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
  app->LoginToServer(db->name());
  // Without this check a failed login would also leave the managers empty, and the zero below
  // would prove nothing about payroll.
  ASSERT_TRUE(app->IsLoggedIn());
  EXPECT_EQ(count(), 0);
  // Called directly while logged in, which shows that the payroll condition also holds for a load
  // outside the login.
  module->LoadFieldMngrs();
  EXPECT_EQ(count(), 0);
}

TEST_P(WFieldDefDDTest, TheFourDefinitionsReadTheirRowsAndJoinedNames) {
  // The last column comes from the statement as a single blank. Names of referenced fields are not
  // joined in; they are filled in on display from the managers.
  EXPECT_EQ(select(module->dd_WFixDef, {"fd_Num", "fd_EnumGroupCode", "fd_EnumGroupName", "fd_EnumGroupOName",
                                        "fd_DefEnumCode", "fd_DefEnumName", "fd_CurrUnitFieldNumName"}),
            QStringLiteral("12|1|grades|gr|4|senior| "));
  // Field 7 has a group but no default member. The row must still come, with a null member code,
  // so the missing member may not drop it.
  EXPECT_EQ(select(module->dd_WWRDef, {"wrd_Num", "wrd_EnumGroupName", "wrd_DefEnumCode"}),
            QStringLiteral("7|grades|-"));
  // The reference key is set in this row, yet its name column is still a blank in the statement.
  EXPECT_EQ(select(module->dd_WMainDef, {"md_Num", "md_EnumGroupCode", "md_RefKind", "md_RefWRFieldNumName"}),
            QStringLiteral("20|1|2| "));
  EXPECT_EQ(select(module->dd_WTransDef, {"trd_Num", "trd_TransKindCode", "trd_TransKindName", "trd_DefAmntUnitCode",
                                          "trd_DefAmntUnitName"}),
            QStringLiteral("5|3|mission|3|kg"));
  // The reference column shows the field it names, from the managers.
  auto row = fddRow(module->dd_WMainDef);
  row->FieldByName(QStringLiteral("md_RefWRFieldKey"))->SetAsInteger(number("select wrd_Key from _WWRDef where wrd_Num = 9"));
  EXPECT_EQ(row->FieldByName(QStringLiteral("md_RefWRFieldNumName"))->DisplayText(), QStringLiteral("(9) days"));
  // This reference key was left null in the new row, so its name column displays empty text and
  // not a pair of empty brackets.
  EXPECT_EQ(row->FieldByName(QStringLiteral("md_RefFixFieldNumName"))->DisplayText(), QString());
}

TEST_P(WFieldDefDDTest, ANewEnumerationGroupClearsTheDefaultMember) {
  auto row = fddRow(module->dd_WWRDef);
  const int grades = number("select eg_Key from _WEnumGroups where eg_Code = 1");
  TField* group = row->FieldByName(QStringLiteral("wrd_EnumGroupKey"));
  TField* member = row->FieldByName(QStringLiteral("wrd_DefEnum"));
  // Setting the key through the field is enough to fill the code and the name. The check below
  // joins both without a separator, hence "1grades".
  group->SetAsInteger(grades);
  EXPECT_EQ(text(*row, "wrd_EnumGroupCode") + text(*row, "wrd_EnumGroupName"), QStringLiteral("1grades"));
  // The member's code is looked up in the record's group.
  row->FieldByName(QStringLiteral("wrd_DefEnumCode"))->SetText(QStringLiteral("4"));
  // Code 4 exists in both groups. The group in the record is 'grades', so the key must be that of
  // 'senior' and not of 'captain'.
  EXPECT_EQ(member->AsInteger(), number("select en_Key from _WEnums where en_Name = 'senior'"));
  EXPECT_EQ(text(*row, "wrd_DefEnumName"), QStringLiteral("senior"));
  // Another group, typed by its code: the member and its names go.
  row->FieldByName(QStringLiteral("wrd_EnumGroupCode"))->SetText(QStringLiteral("2"));
  EXPECT_EQ(text(*row, "wrd_EnumGroupName"), QStringLiteral("ranks"));
  EXPECT_TRUE(member->IsNull());
  EXPECT_EQ(text(*row, "wrd_DefEnumName"), QStringLiteral("-"));
  // A code that is no whole number, the empty one included, is refused and
  // changes nothing; an unknown number clears the group.
  for (const char* typed : {"", "x", "1.5"})
    EXPECT_FALSE(Refusal([&] {
                   // The lambda changes the group's code through SetText, as typing would. Refusal
                   // returns the message of the error raised, so an empty text would mean the
                   // value was accepted.
                   row->FieldByName(QStringLiteral("wrd_EnumGroupCode"))->SetText(QString::fromLatin1(typed));
                 }).isEmpty())
        << typed;
  EXPECT_EQ(text(*row, "wrd_EnumGroupName"), QStringLiteral("ranks"));
  // 77 is a whole number, so it is not refused like the texts above; it matches no group, and the
  // key becomes null.
  row->FieldByName(QStringLiteral("wrd_EnumGroupCode"))->SetText(QStringLiteral("77"));
  EXPECT_TRUE(group->IsNull());
  // Keys that name nothing are refused with their messages and kept out.
  group->SetAsInteger(grades);
  // An unknown key is treated more strictly than an unknown code: it is refused with a message,
  // and the next check shows that the earlier key survives.
  EXPECT_EQ(Refusal([&] { group->SetAsInteger(9999); }), QString::fromUtf8(SWEnumGroupNotFound));
  EXPECT_EQ(group->AsInteger(), grades);
  EXPECT_EQ(Refusal([&] { row->FieldByName(QStringLiteral("wrd_DefCurrUnit"))->SetAsInteger(9999); }),
            QString::fromUtf8(SWCurrUnitNotFound));
  auto events = fddRow(module->dd_WTransDef);
  EXPECT_EQ(Refusal([&] { events->FieldByName(QStringLiteral("trd_TransKindKey"))->SetAsInteger(9999); }),
            QString::fromUtf8(SWDefTransKindNotFound));
  events->FieldByName(QStringLiteral("trd_TransKindKey"))->SetAsInteger(number("select trk_Key from _WTransKinds"));
  EXPECT_EQ(text(*events, "trd_TransKindName"), QStringLiteral("mission"));
}

TEST_P(WFieldDefDDTest, AReferenceChooserAsksForFieldsOfTheMainFieldsTypeAndGroup) {
  TWFSParams seen;
  QStringList offered;
  QString pick;
  // Stands in for the dialog. It keeps a copy of the request, lists the fields of the manager it
  // was given, and picks the one named in pick; finding none, it returns false, which counts as a
  // cancelled choice.
  SetWFieldChooser([&](TWFSParams& p, QList<TDDField*>& chosen) {
    seen = p;
    offered.clear();
    TWDataSetDef* def = p.Mngr->MstDSD();
    for (int i = 0; i < def->Fields()->Count(); ++i)
      offered << def->Fields()->GetItem(i)->FieldName;
    if (TDDField* f = def->FindField(pick))
      chosen = {f};
    return !chosen.isEmpty();
  });
  auto row = fddRow(module->dd_WMainDef);
  // Type and group are set before the button is pressed, because the request to the chooser is
  // built from the values in this row.
  row->FieldByName(QStringLiteral("md_DataType"))->SetAsInteger(wdtEnum);
  row->FieldByName(QStringLiteral("md_EnumGroupKey"))->SetAsInteger(number("select eg_Key from _WEnumGroups where eg_Code = 1"));
  TField* name = row->FieldByName(QStringLiteral("md_RefWRFieldNumName"));
  pick = QStringLiteral("fi_WR7");
  // The handler gets just the name column and works out from it which manager to offer and which
  // key column to fill; the same handler serves the personnel field below.
  module->WageFieldEditBtnClick(name);
  ASSERT_NE(seen.Mngr, nullptr);
  // The manager's definition lists all three monthly fields, though just field 7 fits both type
  // and group. The restriction travels in the parameters checked next, not in this list.
  EXPECT_EQ(offered, (QStringList{"fi_WR7", "fi_WR8", "fi_WR9"}));
  // The types are a bit mask with one bit per data type. For the currency unit below, type 7, that
  // is 1 shifted left by 7, or 128.
  EXPECT_EQ(seen.DataTypes, 1u << wdtEnum);
  EXPECT_TRUE(seen.DataTypesLocked && seen.CategoriesLocked);
  EXPECT_EQ(seen.EnumGroupKey, number("select eg_Key from _WEnumGroups where eg_Code = 1"));
  EXPECT_EQ(row->FieldByName(QStringLiteral("md_RefWRFieldKey"))->AsInteger(),
            number("select wrd_Key from _WWRDef where wrd_Num = 7"));
  EXPECT_EQ(name->DisplayText(), QStringLiteral("(7) grade of month"));
  // A personnel field's currency-unit field: its own group, type 7 only; a
  // cancelled choice changes nothing.
  auto fix = fddRow(module->dd_WFixDef);
  pick.clear();
  module->WageFieldEditBtnClick(fix->FieldByName(QStringLiteral("fd_CurrUnitFieldNumName")));
  EXPECT_EQ(seen.DataTypes, 1u << wdtCurrUnit);
  // Zero stands for no restriction by enumeration group, as a currency unit has none.
  EXPECT_EQ(seen.EnumGroupKey, 0);
  EXPECT_EQ(offered, (QStringList{"fi_FI12", "fi_FI30"}));
  EXPECT_TRUE(fix->FieldByName(QStringLiteral("fd_CurrUnitFieldKey"))->IsNull());
}

TEST_P(WFieldDefDDTest, EventKindsByCodeKeyAndCodeField) {
  const int key = number("select trk_Key from _WTransKinds");
  int found = 0;
  EXPECT_TRUE(module->FindTransKindByCode(3, found));
  EXPECT_EQ(found, key);
  EXPECT_FALSE(module->FindTransKindByCode(99, found));
  TWTransKindInfo info;
  ASSERT_TRUE(module->GetTransKindInfo(key, info));
  // The values are those of the inserted row in the order code, series, name, contract,
  // restricted; the two flags print as 1 and 0.
  EXPECT_EQ(QStringLiteral("%1|%2|%3|%4|%5").arg(info.Code).arg(info.DefSeries).arg(info.Name).arg(info.IsContract).arg(info.Restricted),
            QStringLiteral("3|2|mission|1|0"));
  // The table holds one event kind, so any other key, such as this one plus 100, names nothing.
  EXPECT_FALSE(module->GetTransKindInfo(key + 100, info));

  // A field that holds an event kind's code.
  auto row = fddRow(module->dd_WTransDef);
  // Any integer field can carry the code, so the field's number column is borrowed for it. It is
  // still null here, which gives a message of its own instead of the offer to choose.
  TField* code = row->FieldByName(QStringLiteral("trd_Num"));
  EXPECT_EQ(Refusal([&] { module->GetTransKindKeyFromField(code); }), QString::fromUtf8(SWTransKindNotSet));
  code->SetAsInteger(3);
  EXPECT_EQ(module->GetTransKindKeyFromField(code), key);
  // An unknown code offers the list: No, or a cancelled choice, ends silently.
  code->SetAsInteger(99);
  bool choose = false;
  // Key and code are filled in even when the answer is false. A caller that looked at them and not
  // at the result would return a key in the cancelled case and fail.
  SetWTransKindChooser([&](int& k, int& c) {
    k = key;
    c = 3;
    return choose;
  });
  struct Case {
    TModalResult answer;
    bool choose;
    QString outcome;
  };
  // In the first case the chooser would agree, but the answer No must end the call before that
  // matters. In the last, Yes and a choice together give the chosen key.
  for (const Case& c : {Case{mrNo, true, QStringLiteral("abort")}, Case{mrYes, false, QStringLiteral("abort")},
                        Case{mrYes, true, QString::number(key)}}) {
    choose = c.choose;
    ModalSteps steps;
    steps.Answer(c.answer);
    QString outcome;
    const QString refused = Refusal([&] { outcome = QString::number(module->GetTransKindKeyFromField(code)); });
    // If the call was refused, outcome stayed empty and the refusal text, "abort" for a silent
    // end, is compared; otherwise the returned key is.
    EXPECT_EQ(refused.isEmpty() ? outcome : refused, c.outcome);
    // Exactly one message per case: the question itself. An abort that also reported an error
    // would make it two.
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], QString::fromUtf8(SWTransKindCodeUnknown));
  }
}

VIVUR_ACC_ROADS(WFieldDefDDTest);

// ---- without a database ----

namespace {

// Has no connection and no login, so its tests keep to what the module knows by itself:
// definitions, fixed answers and handlers working on rows in memory.
class WFieldDefDDModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterWDataSetDefClasses();
    module = Create<TWFieldDefDD_DM>(nullptr);
  }
  void TearDown() override { module->Free(); }
  TWFieldDefDD_DM* module = nullptr;
};

}  // namespace

TEST_F(WFieldDefDDModuleTest, MonthlyAndMainFieldsAreOfferedNoText) {
  struct Case {
    TDataSetDef* def;
    const char* field;
    int count;
    bool text;
  };
  for (const Case& c : {Case{module->dsd_WFixDef, "fd_DataType", 14, true},
                        Case{module->dsd_WWRDef, "wrd_DataType", 13, false},
                        Case{module->dsd_WMainDef, "md_DataType", 13, false},
                        Case{module->dsd_WTransDef, "trd_DataType", 14, true}}) {
    TDDField* f = c.def->FindField(QString::fromLatin1(c.field));
    ASSERT_NE(f, nullptr) << c.field;
    EXPECT_EQ(f->PickList()->Count(), c.count) << c.field;
    // Value 9 is the text type, and its presence is the difference between 14 and 13 entries. The
    // value list is searched because it holds the stored numbers, while the pick list holds the
    // names shown.
    EXPECT_EQ(f->ValueList()->IndexOf(QStringLiteral("9")) >= 0, c.text) << c.field;
    EXPECT_EQ(f->PickList()->Strings(0), WFieldValueKindName(0));
  }
  EXPECT_EQ(module->dsd_WMainDef->FindField(QStringLiteral("md_RefKind"))->PickList()->Count(), 3);
  EXPECT_EQ(module->dd_WTransDef->DDId, 402);
  // An inner join leaves out a row that has no partner, unlike the optional default member above,
  // whose absence reads as a null.
  EXPECT_EQ(module->dsd_WTransDef->JoinTables()->GetItem(0)->JoinKind, jkInner);
}

TEST_F(WFieldDefDDModuleTest, EachFieldGroupHasItsRightsKindsAndPrefix) {
  struct Case {
    int group;
    const char* answers;
  };
  // The numbers run in the order of the calls below: view, new, edit, delete, list, dialog. Group
  // 4 has no fields of this module, so it gets -1 throughout and a column name without prefix.
  for (const Case& c : {Case{1, "978 980 981 979 786 787 fd_Num"}, Case{2, "982 984 985 983 806 807 wrd_Num"},
                        Case{3, "986 988 989 987 808 809 md_Num"}, Case{7, "990 992 993 991 810 811 trd_Num"},
                        Case{4, "-1 -1 -1 -1 -1 -1 Num"}}) {
    const int g = c.group;
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                  .arg(TWFieldDefDD_DM::GetViewRight(g))
                  .arg(TWFieldDefDD_DM::GetNewRight(g))
                  .arg(TWFieldDefDD_DM::GetEditRight(g))
                  .arg(TWFieldDefDD_DM::GetDeleteRight(g))
                  .arg(TWFieldDefDD_DM::GetListKind(g))
                  .arg(TWFieldDefDD_DM::GetDlgKind(g))
                  .arg(TWFieldDefDD_DM::GetColName(g, QStringLiteral("Num"))),
              QString::fromLatin1(c.answers));
  }
  EXPECT_EQ(module->GetDataDef(2), module->dd_WWRDef);
  EXPECT_EQ(module->GetDataDef(4), nullptr);
  // The address is compared, so the module must hand out the shared manager itself. Groups without
  // one give null, as the next line shows for 5.
  EXPECT_EQ(module->GetFieldMngr(7), &WCltFieldMngrs().Trans);
  EXPECT_EQ(module->GetFieldMngr(5), nullptr);
}

TEST_F(WFieldDefDDModuleTest, ADataTypeEnablesTheEditorsOfItsKind) {
  struct Case {
    TDataDef* dd;
    const char* prefix;
    int type, rangeCtrl, refKind;
    // Editors on (+) and off (-).
    const char* expected;
  };
  // Range control 3 opens both limits, as the integer case shows, while 1 opens the minimum and
  // leaves the maximum closed, as in the amount case. Names stand without prefix.
  const Case cases[] = {
      {module->dd_WFixDef, "fd_", wdtText, 0, 0, "+StrLen +DefStr -RangeCtrl +IsPickList -EnumGroupCode -DefFloat"},
      {module->dd_WFixDef, "fd_", wdtEnum, 0, 0, "+EnumGroupCode +DefEnumCode -RangeCtrl -IsPickList -StrLen"},
      {module->dd_WWRDef, "wrd_", wdtInteger, 3, 0, "+DefInt +MinInt +MaxInt -MinFloat +RangeCtrl +IsPickList"},
      {module->dd_WTransDef, "trd_", wdtCurrAmount, 1, 0,
       "+CurrUnitFieldNumName +DefFloat +MinCurr -MaxCurr -AmntUnitFieldNumName"},
      {module->dd_WWRDef, "wrd_", wdtAmntUnit, 0, 0, "+DefAmntUnitCode -DefCurrUnitCode -RangeCtrl -DefFloat"},
      {module->dd_WMainDef, "md_", wdtInteger, 0, 1, "+RefFixFieldNumName -RefWRFieldNumName -IsPickList"},
      {module->dd_WMainDef, "md_", wdtText, 0, 0, "+IsPickList -PickList -EnumGroupCode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefix) + std::to_string(c.type));
    auto row = fddRow(c.dd);
    const QString p = QString::fromLatin1(c.prefix);
    // FindField is used because not every definition has these columns, and a missing one is
    // skipped. The values are set before the handlers run, since they affect which editors open.
    if (TField* r = row->FindField(p + QStringLiteral("RangeCtrl")))
      r->SetAsInteger(c.rangeCtrl);
    if (TField* r = row->FindField(p + QStringLiteral("RefKind")))
      r->SetAsInteger(c.refKind);
    TField* type = row->FieldByName(p + QStringLiteral("DataType"));
    type->SetAsInteger(c.type);
    // Setting the fields above may already have run handlers. Clearing the map leaves just what
    // the direct calls below report.
    row->Enabled.clear();
    module->DataTypeDecideByValue(nullptr, row.get(), type, true);
    // The reference handler runs after the data type handler, so its word is the last one for
    // editors both touch. For the integer main field it must leave md_IsPickList off.
    if (c.refKind)
      module->md_RefKindDecideByValue(nullptr, row.get(), row->FieldByName(p + QStringLiteral("RefKind")), true);
    for (const QString& item : QString::fromLatin1(c.expected).split(QLatin1Char(' '))) {
      // The first character is the expected state and the rest is the name: "+StrLen" with the
      // prefix "fd_" means that fd_StrLen must be on.
      const QString name = p + item.mid(1);
      // Reading a missing name from the map would insert it as false and satisfy a "-" entry, so
      // the name must first be shown to be there.
      ASSERT_TRUE(row->Enabled.count(name)) << name.toStdString();
      EXPECT_EQ(row->Enabled[name], item.startsWith(QLatin1Char('+'))) << name.toStdString();
    }
  }
  // The list of choices opens with its flag.
  auto row = fddRow(module->dd_WFixDef);
  row->FieldByName(QStringLiteral("fd_DataType"))->SetAsInteger(wdtInteger);
  // The text case of the main field above expects PickList off while this flag is unset; here the
  // flag is set, and its own handler must open the list.
  row->FieldByName(QStringLiteral("fd_IsPickList"))->SetAsBoolean(true);
  module->IsPickListDecideByValue(nullptr, row.get(), row->FieldByName(QStringLiteral("fd_IsPickList")), true);
  EXPECT_TRUE(row->Enabled[QStringLiteral("fd_PickList")]);
}
