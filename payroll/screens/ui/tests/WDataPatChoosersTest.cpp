// The detail and centre choosers of the personnel's fixed columns on both
// backends, in process and over vivur-server, offscreen: a typed code taken
// without a dialog, a code's head ("03/") opening the tree there with the
// choice kept and the text dropped, an unknown code asking first, a group
// refused, the code buttons of a bound and of an unbound edit, and the
// detail's name button opening the search by name.
#include "WPatTestKit.h"
#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/accounts/ui/SelectByName.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "client/tests/AccAppServerFixture.h"
#include "controls/ZfdDBEdit.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DB.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/BaseSelectByTreeDlg.h"
#include "ui/framework/BaseTreeFrame.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

// The tree dialog's selected code when it opened, the code then chosen.
ModalSteps::Step wpcChooseInTree(QString* startedAt, const QString& code) {
  // The pointer is captured as it is and written only when the dialog step runs, so the caller's
  // string must still be alive then. The code is copied, because the caller may pass a temporary.
  return [startedAt, code](TCustomForm* f) {
    auto* dlg = dynamic_cast<TBaseSelectByTreeDlg*>(f);
    ASSERT_TRUE(dlg) << f->GetText().toStdString();
    if (startedAt) {
      // The selection is read before JumpToCode moves it. A tree with nothing selected gives an
      // empty string, which a test can tell from any real code.
      TItemNode* n = dlg->TreeFrame()->SelectedNode();
      *startedAt = n ? n->Code : QString();
    }
    dlg->TreeFrame()->JumpToCode(code, false);
    // Pressing the dialog's own button closes it the way a user would, instead of setting the
    // modal result from outside.
    dlg->btn_OK->Click();
  };
}

// Fixture with one personnel row held open for editing. prepareDatabase seeds the account and
// centre trees, SetUp opens a client dataset over the personnel definition, and the tests then
// write a field or press a button and compare the key fields with the keys that keyOf reads from
// the database.
class WDataPatChoosersTest : public AccAppServerTest {
 protected:
  // The registrations are shared by the whole process, so they run once per suite. They come
  // before CreateDDModules, and the check after it keeps a second payroll module from being
  // created where one already exists.
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterAccountsDDModules();
    RegisterInvBaseDDModules();
    RegisterWDataPatDDModule();
    CreateDDModules(nullptr);
    RegisterWDataSetDefClasses();
    if (!WDataPatDD_DM)
      Create<TWDataPatDD_DM>(nullptr);
  }
  void prepareDatabase() override {
    // Details 03 > 0312 and 0315; centres 01 > 0101 and 0102 (consumption).
    conn->execute(
        "insert into _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount) "
        "values (3, '03', 1, 'group', 2)");
    // Each child takes its parent's key by selecting the row with code '03', so the group must be
    // inserted first; without it the select finds no row and nothing is added. For "12" the row
    // gets number 12, code 0312 and name "name12".
    for (const char* d : {"12", "15"})
      conn->execute(
          "insert into _Dets (det_ParentKey, det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount) "
          "select det_Key, ?, ?, 2, ?, 0 from _Dets where det_Code = '03'",
          {DbValue(QString::fromLatin1(d).toInt()), DbValue(QStringLiteral("03") + QLatin1String(d)),
           DbValue(QStringLiteral("name") + QLatin1String(d))});
    conn->execute(
        "insert into _InvCenters (ic_Num, ic_Code, ic_Level, ic_CDC, ic_DCC, ic_Roles, ic_Name) "
        "values (1, '01', 1, 2, 0, 1, 'centres')");
    // Built like the details: "02" gives number 2, code 0102 and name "centre02" under the root
    // '01', which must already be there.
    for (const char* c : {"01", "02"})
      conn->execute(
          "insert into _InvCenters (ic_ParentKey, ic_Num, ic_Code, ic_Level, ic_CDC, ic_DCC, ic_Roles, ic_Name) "
          "select ic_Key, ?, ?, 2, 0, 0, 1, ? from _InvCenters where ic_Code = '01'",
          {DbValue(QString::fromLatin1(c).toInt()), DbValue(QStringLiteral("01") + QLatin1String(c)),
           DbValue(QStringLiteral("centre") + QLatin1String(c))});
    // The unit goes in first because the personnel insert selects from this table. One unit yields
    // one person, and SetUp insists on exactly one record.
    conn->execute("insert into _WOrgUnits (ou_Num, ou_Code, ou_Name, ou_Level, ou_CDC) values (1, '1', 'u', 1, 0)");
    conn->execute(
        "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Surname_Name, fi_Dept, fi_OrgUnitKey) "
        "select 1, 101, 's', 'n', 's، n', 1, ou_Key from _WOrgUnits");
  }
  void SetUp() override {
    AccAppServerTest::SetUp();
    // A skipped or failed base set-up returns control here all the same, so the rest must not go
    // on to use the connection and the application.
    if (IsSkipped() || HasFatalFailure())
      return;
    // Two digits fit the seeded root code '01'. The setting is written straight to the table, so
    // RefreshSysInf has to follow before anything relies on it.
    conn->execute("update _orva_SysInf set orvsys_ICRootDigitCount = 2");
    app->RefreshSysInf();
    InstallAccountPickers();
    RegisterInvCenterPickers();
    // No payroll fields: the fixed columns alone.
    WCltFieldMngrs().Clear();
    mngr = WDataPatDD().MakeFixInfDDMngr();
    ds = std::make_unique<TDynamicCDS>();
    // The dataset is handed the manager's own definition, so the manager must outlive it.
    ds->SetDataDef(mngr->DataDef());
    ds->ProviderName = QString::fromLatin1(TheDSPName);
    ds->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds->Host = app;
    TDataSetDef* def = ds->GetDataSetDef(nullptr);
    // Columns are marked as used before the dataset is opened, since the tests look them up by
    // name afterwards. Both keys are asked for beside the codes and names, because the keys are
    // what a choice really changes.
    for (const char* name :
         {"fi_Num", "fi_DetKey", "ab_DetCode_Fix", "ab_DetName_Fix", "fi_ICKey", "fi_ICCode", "fi_ICName"}) {
      QString n = QLatin1String(name);
      def->UseField(n, nullptr, QString());
    }
    // The main records' back-pay columns as the screens bind them.
    if (auto* wdef = dynamic_cast<TWDataSetDef*>(def)) {
      TWBPParams bp(false);
      bp.ApplyToDataSetDef(1, 1, wdef);
    }
    ds->OpenOrCreate();
    // Edit needs a current record, so the count is asserted first. From here the tests can assign
    // fields directly.
    ASSERT_EQ(ds->RecordCount(), 1);
    ds->Edit();
  }
  // The order matters: the form goes first with its edits and data source, which point at the
  // dataset, then the dataset, which uses the manager's definition, then the manager. The pickers
  // and payroll fields are shared state and are emptied for the next test.
  void TearDown() override {
    form.reset();
    ds.reset();
    mngr.reset();
    SetCodePickers({});
    WCltFieldMngrs().Clear();
    AccAppServerTest::TearDown();
  }
  // The column prefix follows from the table: "_Dets" gives "select det_Key from _Dets where
  // det_Code = ?", and any other table is taken to use the prefix "ic".
  int keyOf(const char* table, const char* code) {
    const QString t = QLatin1String(table);
    return conn
        ->scalar(QStringLiteral("select %1_Key from %2 where %1_Code = ?")
                     .arg(t == QLatin1String("_Dets") ? QStringLiteral("det") : QStringLiteral("ic"), t),
                 {DbValue(QString::fromLatin1(code))})
        .toInt();
  }
  TField* field(const char* name) { return ds->FieldByName(QLatin1String(name)); }
  // A code edit of the field, bound to the dataset or (null name) not.
  TZfdDBEdit* edit(const char* boundTo) {
    // The form owns the edit, so edits made in earlier passes of a loop stay alive until TearDown.
    // A test that wants a bound edit must have set source before calling this.
    auto* e = Create<TZfdDBEdit>(form.get());
    if (boundTo)
      e->BindData(source, QLatin1String(boundTo));
    return e;
  }

  // Members are destroyed in reverse order, so even without TearDown the form would go before the
  // dataset and the dataset before the manager.
  std::unique_ptr<TWDDMngr> mngr;
  std::unique_ptr<TDynamicCDS> ds;
  // The deleter calls Free, so the form is released the way the component library expects.
  std::unique_ptr<TForm, void (*)(TForm*)> form{Create<TForm>(nullptr), [](TForm* f) { f->Free(); }};
  // Not owned here: the tests that need it create it on the form, and it stays null in the others.
  TDataSource* source = nullptr;
};

}  // namespace

// Each case types a text into a code field and then looks at the key field, at how the write ended
// and at the dialogs that appeared. For "03/" the tree opens at 03, the step picks 0312, the key
// holds 0312 and the typed text itself ends in "abort".
TEST_P(WDataPatChoosersTest, ATypedCodeIsTakenOrOpensItsTreeAndAGroupIsRefused) {
  // The expected refusals are formatted from the message constants with the seeded code and name,
  // so a reworded message does not break the test but a wrong code or name does.
  const QString detGroup = FormatV(QString::fromUtf8(SDetNotLeaf), QStringLiteral("03"), QStringLiteral("group"));
  const QString icGroup = FormatV(QString::fromUtf8(SICCodeNotLeaf), QStringLiteral("01"), QStringLiteral("centres"));
  struct Case {
    const char* name;
    const char* codeField;
    const char* typed;
    const char* chosen;    // chosen in the tree that opens, else none opens
    const char* startsAt;  // where that tree starts
    bool askedFirst;       // an unknown code's question, answered No
    const char* key;       // the key field's code afterwards; "" cleared, null unchanged
    QString result;        // "abort", a message or nothing
  } cases[] = {
      {"detail code", "ab_DetCode_Fix", "0315", nullptr, nullptr, false, "0315", {}},
      {"detail head", "ab_DetCode_Fix", "03/", "0312", "03", false, "0312", QStringLiteral("abort")},
      {"unknown detail", "ab_DetCode_Fix", "0399", nullptr, nullptr, true, nullptr, QStringLiteral("abort")},
      {"detail group", "ab_DetCode_Fix", "03", nullptr, nullptr, false, nullptr, detGroup},
      {"no detail", "ab_DetCode_Fix", "", nullptr, nullptr, false, "", {}},
      {"centre code", "fi_ICCode", "0102", nullptr, nullptr, false, "0102", {}},
      {"centre head", "fi_ICCode", "01/", "0101", "01", false, "0101", QStringLiteral("abort")},
      {"unknown centre", "fi_ICCode", "0199", nullptr, nullptr, true, nullptr, QStringLiteral("abort")},
      {"centre group", "fi_ICCode", "01", nullptr, nullptr, false, nullptr, icGroup},
      {"no centre", "fi_ICCode", "", nullptr, nullptr, false, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool detail = QLatin1String(c.codeField).startsWith(QLatin1String("ab_"));
    const char* table = detail ? "_Dets" : "_InvCenters";
    TField* key = field(detail ? "fi_DetKey" : "fi_ICKey");
    // Each case starts from another choice than the one it makes.
    key->SetAsInteger(keyOf(table, detail ? "0312" : "0101"));
    const int before = key->AsInteger();
    QString startedAt;
    {
      // Steps are queued in the order in which the dialogs should come up: the question first,
      // then the tree. A plain code, a group or an empty text queues none.
      ModalSteps steps;
      if (c.askedFirst)
        steps.Answer(mrNo);
      if (c.chosen)
        steps.Then(wpcChooseInTree(&startedAt, QString::fromLatin1(c.chosen)));
      // SetText is used because it hands over the text as typed, and the field's text handler then
      // decides what becomes of it.
      EXPECT_EQ(Refusal([&] { field(c.codeField)->SetText(QString::fromLatin1(c.typed)); }), c.result);
      // The question must quote the typed code. value(0) gives an empty string if nothing was
      // asked, so that case fails the check instead of reading past the list.
      if (c.askedFirst)
        EXPECT_EQ(steps.Messages.value(0).contains(QString::fromLatin1(c.typed)), true)
            << steps.Messages.join(' ').toStdString();
    }
    if (c.startsAt)
      EXPECT_EQ(startedAt, QString::fromLatin1(c.startsAt));
    // The null test has to come first, since the next branch looks at the first character. For
    // "0399" the key must still equal the value noted before the write; for an empty text it must
    // be null.
    if (!c.key)
      EXPECT_EQ(key->AsInteger(), before);
    else if (!*c.key)
      EXPECT_TRUE(key->IsNull());
    else
      EXPECT_EQ(key->AsInteger(), keyOf(table, c.key));
    // The row shows the code of its key, not what was typed.
    if (c.key && *c.key)
      EXPECT_EQ(field(c.codeField)->AsString(), QString::fromLatin1(c.key));
  }
}

// The button handlers are called with the edit as sender, and whether that edit is bound decides
// where the chosen code goes: through the dataset into the key, or back into the edit's own text.
TEST_P(WDataPatChoosersTest, TheCodeButtonsChooseIntoTheRowOrIntoAnUnboundEdit) {
  // Created before any edit is made, because edit() binds to this source.
  source = Create<TDataSource>(form.get());
  source->SetDataSet(ds.get());
  // Both keys start empty, so a code seen after the first press can only come from the choice.
  field("fi_DetKey")->Clear();
  field("fi_ICKey")->Clear();
  struct Case {
    const char* name;
    const char* codeField;
    const char* chosen;
  } cases[] = {{"detail", "ab_DetCode_Fix", "0315"}, {"centre", "fi_ICCode", "0102"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool detail = QLatin1String(c.codeField).startsWith(QLatin1String("ab_"));
    auto press = [&](TZfdDBEdit* e) {
      if (detail)
        WDataPatDD().det_CodeEditBtnClick(e);
      else
        WDataPatDD().ic_CodeEditBtnClick(e);
    };
    // Bound: the choice goes into the key, the row shows its code.
    {
      ModalSteps steps;
      steps.Then(wpcChooseInTree(nullptr, QString::fromLatin1(c.chosen)));
      press(edit(c.codeField));
    }
    EXPECT_EQ(field(detail ? "fi_DetKey" : "fi_ICKey")->AsInteger(), keyOf(detail ? "_Dets" : "_InvCenters", c.chosen));
    EXPECT_EQ(field(c.codeField)->AsString(), QString::fromLatin1(c.chosen));
    // Unbound: the tree starts at the edit's text and the code goes back
    // there; the row keeps its choice.
    TZfdDBEdit* loose = edit(nullptr);
    // The text differs on purpose from what the row holds: 0312 against 0315 for the detail, 0101
    // against 0102 for the centre. The starting node therefore shows which of the two the tree was
    // opened on.
    loose->SetText(detail ? QStringLiteral("0312") : QStringLiteral("0101"));
    QString startedAt;
    {
      ModalSteps steps;
      steps.Then(wpcChooseInTree(&startedAt, detail ? QStringLiteral("0312") : QStringLiteral("0101")));
      press(loose);
    }
    // The step chooses the same code the tree should start at, so the edit's text reads the same
    // after the choice and can serve as the expected start.
    EXPECT_EQ(startedAt, loose->GetText());
    EXPECT_EQ(field(c.codeField)->AsString(), QString::fromLatin1(c.chosen));
    // A cancelled tree changes nothing.
    {
      ModalSteps steps;
      steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
      press(edit(c.codeField));
    }
    EXPECT_EQ(field(c.codeField)->AsString(), QString::fromLatin1(c.chosen));
  }
}

// The name button opens a search frame hosted in a floating form, not the tree. The test finds a
// detail by its name, checks that the row is linked to it, and then empties the name field to see
// the key cleared.
TEST_P(WDataPatChoosersTest, TheDetailsNameButtonSearchesByNameAndAnEmptiedNameUnlinks) {
  source = Create<TDataSource>(form.get());
  source->SetDataSet(ds.get());
  field("fi_DetKey")->Clear();
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* child = dynamic_cast<TFloatChildForm*>(f);
      // A form of another type leaves child null and so frame null as well; the one assertion
      // below covers a wrong form and a wrong frame.
      auto* frame = child ? dynamic_cast<TSelectDetByNameFrame*>(child->Frame) : nullptr;
      ASSERT_TRUE(frame) << f->GetText().toStdString();
      frame->edt_Name->SetText(QStringLiteral("name15"));
      // The search has to run before OK, so that there is a found row to accept.
      frame->btn_SearchClick(frame->btn_Search);
      frame->btn_OKClick(frame->btn_OK);
    });
    WDataPatDD().det_NameEditBtnClick(edit("ab_DetName_Fix"));
  }
  // The seed gave "name15" to code 0315, so the link can be checked by that code's key.
  EXPECT_EQ(field("fi_DetKey")->AsInteger(), keyOf("_Dets", "0315"));
  EXPECT_EQ(field("ab_DetName_Fix")->AsString(), QStringLiteral("name15"));
  // Only the name is written here, yet it is the key that must become null: the name field acts on
  // the link and is not a text of its own.
  field("ab_DetName_Fix")->SetAsString(QString());
  EXPECT_TRUE(field("fi_DetKey")->IsNull());
}

// Parameterised tests run only when they are instantiated; without this line none of the cases
// above would be executed.
VIVUR_ACC_ROADS(WDataPatChoosersTest);
