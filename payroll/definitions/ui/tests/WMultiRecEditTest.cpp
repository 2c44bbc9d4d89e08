// The worksheets' multi-record edit dialog on both backends, in process and
// over vivur-server: its message by the marked rows, the columns it offers,
// a date left empty refused and the clearing let through, an unknown member
// code asked about and the dialog kept open on No, the member's key from a
// typed code, and the last answer preselected when it opens again.
#include "client/tests/AccAppServerFixture.h"
#include "core/ui/CommonDD_DM.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdUtilCtrls.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/ui/WEnumSelDlg.h"
#include "payroll/definitions/ui/WEnumsDD_DM.h"
#include "payroll/definitions/ui/WMultiRecEditDlg.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/programs/PayrollProgramsServer.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

QString meFa(const char* s) { return QString::fromUtf8(s); }

// SetUp gives each test one member group holding one member, and three payroll fields: 12 an
// amount, 13 a date, 14 a member of that group. The dialog works on the master definition of mngr,
// built from them. It is never shown modally: a test opens it, picks a field with choose, and puts
// the close query to it with closes.
class WMultiRecEditTest : public AccAppServerTest {
 protected:
  static void SetUpTestSuite() {
    RegisterWPrgsDDModules();
    RegisterWEnumsDDModules();
    CreateDDModules(nullptr);
    if (!WEnumsDD_DM)
      Create<TWEnumsDD_DM>(nullptr);
    SetWEnumSelChooser(&TWEnumSelDlg::SelectEnum);
    RegisterWDataSetDefClasses();
  }
  void SetUp() override {
    RegisterPayrollServer();
    RegisterPayrollProgramsServer();
    AccAppServerTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so without this
    // check the inserts below would run on a connection that may not be there.
    if (IsSkipped() || HasFatalFailure())
      return;
    // patterns is set only when this fixture made the module itself, so TearDown frees just that
    // one and leaves a module made elsewhere alone.
    if (!WDataPatDD_DM)
      patterns = Create<TWDataPatDD_DM>(nullptr);
    conn->execute(QStringLiteral("insert into _WEnumGroups (eg_Code, eg_Name, eg_HasLookup) values (3, ?, 0)"),
                  {DbValue(meFa("رتبه"))});
    grades = conn->scalar(QStringLiteral("select eg_Key from _WEnumGroups where eg_Code = 3")).toInt();
    conn->execute(QStringLiteral("insert into _WEnums (en_GroupKey, en_Code, en_Name) values (?, 7, 'seven')"),
                  {DbValue(grades)});
    // The member's key, not its code 7: the dialog takes the code but its answer holds the key, so
    // the tests compare with this.
    seven = conn->scalar(QStringLiteral("select en_Key from _WEnums where en_Code = 7")).toInt();
    // The definition rows and their columns are committed together, before the field managers load
    // them.
    conn->beginTransaction();
    conn->execute(QStringLiteral("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (1, 12, "
                                 "'rate', 0)"));
    conn->execute(QStringLiteral("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (2, 13, "
                                 "'start', 10)"));
    conn->execute(QStringLiteral("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_EnumGroupKey) "
                                 "values (3, 14, 'grade', 6, ?)"),
                  {DbValue(grades)});
    using O = WDataTables::TWFieldOwner;
    // Numbers and types here must stay in step with the rows inserted above; the tests pick the
    // columns as fi_FI12, fi_FI13 and fi_FI14.
    for (const auto& f : {WDataTables::TWValueField{O::Fix, 12, wdtAmount}, WDataTables::TWValueField{O::Fix, 13, wdtDate},
                          WDataTables::TWValueField{O::Fix, 14, wdtEnum}})
      WDataTables::AddFieldColumns(*conn, f);
    conn->commit();
    // The rows went in by plain SQL, so the fields and groups are loaded again here, before the
    // manager is built.
    WCltFieldMngrs().Load();
    WEnumsDD().RefreshGroupsCache();
    TWDDParams p;
    p.MstBaseGroup = 1;
    p.MstEditable = true;
    mngr = TWDDMngr::New(p);
  }
  void TearDown() override {
    // The manager goes first and the base fixture last, roughly the reverse of SetUp.
    mngr.reset();
    if (patterns)
      patterns->Free();
    patterns = nullptr;
    // This module outlives the test, since SetUpTestSuite makes it once, so its groups are dropped
    // lest the next database's test meet them.
    if (WEnumsDD_DM)
      WEnumsDD_DM->ClearEnumGroups();
    WCltFieldMngrs().Clear();
    AccAppServerTest::TearDown();
  }
  // The dialog with the previous answer; the caller frees it.
  TWMultiRecEditDlg* open(int marked, const TWMultiRecEditValue& previous) {
    auto* d = Create<TWMultiRecEditDlg>(nullptr);
    // With marked at 0 the message speaks of the current record instead of a count.
    d->Setup(mngr->MstDSD(), marked, previous);
    return d;
  }
  void choose(TWMultiRecEditDlg* d, const char* fieldName) {
    for (int i = 0; i < d->cb_Field->Items()->Count(); ++i)
      if (d->cb_Field->Items()->Strings(i) == mngr->MstDSD()->FindField(QString::fromLatin1(fieldName))->DisplayName()) {
        d->cb_Field->SetItemIndex(i);
        // Called by hand so that the editor follows the field whether or not setting the index
        // raises the change event.
        d->cb_FieldChange();
        return;
      }
    // This failure does not stop the test, which runs on with the field selected before.
    ADD_FAILURE() << fieldName << " is not offered";
  }
  // The close query after OK; its messages answered with `answer`.
  bool closes(TWMultiRecEditDlg* d, QStringList* messages = nullptr, TModalResult answer = mrOk) {
    ModalSteps steps;
    // Starts true, so false can only come from the query refusing.
    bool canClose = true;
    {
      // An answer is queued only for a caller that passes messages; one that passes none expects
      // the dialog to close without asking.
      if (messages)
        steps.Answer(answer);
      d->SetModalResult(mrOk);
      d->FormCloseQuery(canClose);
    }
    if (messages)
      *messages = steps.Messages;
    return canClose;
  }
  TWDataPatDD_DM* patterns = nullptr;
  std::unique_ptr<TWDDMngr> mngr;
  int grades = 0, seven = 0;
};

}  // namespace

TEST_P(WMultiRecEditTest, ADateNeedsAValueUnlessClearedAndTheLastAnswerComesBack) {
  TWMultiRecEditDlg* d = open(5, {});
  EXPECT_EQ(d->lbl_Msg->Caption(), FormatV(meFa(SWMultiRecEditMarked), 5));
  // Only the written payroll columns: the three fields, no fixed column.
  EXPECT_EQ(d->cb_Field->Items()->Count(), 3);
  choose(d, "fi_FI13");
  EXPECT_EQ(d->ValueEditor(), d->edt_DateTime);
  EXPECT_TRUE(d->edt_DateTime->AllowDate());
  EXPECT_FALSE(d->edt_DateTime->AllowTime());
  QStringList messages;
  EXPECT_FALSE(closes(d, &messages));
  EXPECT_EQ(messages, QStringList{meFa(SWMultiRecEditNoValue)});
  // Clearing disables the editor and lifts the need for a value, so the same empty date now
  // passes.
  d->cb_Clear->SetChecked(true);
  d->cb_ClearClick();
  EXPECT_FALSE(d->edt_DateTime->Enabled());
  EXPECT_TRUE(closes(d));
  TWMultiRecEditValue v = d->Value();
  EXPECT_EQ(v.FieldName, QStringLiteral("fi_FI13"));
  EXPECT_EQ(v.DataType, int(wdtDate));
  EXPECT_TRUE(v.Clear);
  d->Free();
  // An amount: the number edit at the main currency's scale.
  d = open(0, v);
  EXPECT_EQ(d->lbl_Msg->Caption(), meFa(SWMultiRecEditCurrent));
  EXPECT_EQ(d->CurrentField()->FieldName, QStringLiteral("fi_FI13"));
  EXPECT_TRUE(d->cb_Clear->Checked());
  // The remembered tick is taken off before the amount is entered, as the new answer must not be a
  // clearing.
  d->cb_Clear->SetChecked(false);
  d->cb_ClearClick();
  choose(d, "fi_FI12");
  EXPECT_EQ(d->ValueEditor(), d->edt_Num);
  EXPECT_TRUE(d->edt_Num->MainCurrBased());
  d->edt_Num->SetAsCurrency(Currency::fromString(QStringLiteral("1250")));
  EXPECT_TRUE(closes(d));
  v = d->Value();
  EXPECT_FALSE(v.Clear);
  // The amount is returned in FixedValue, while a member's key comes back in IntValue.
  EXPECT_EQ(v.FixedValue, Currency::fromString(QStringLiteral("1250")));
  d->Free();
  d = open(0, v);
  EXPECT_EQ(d->CurrentField()->FieldName, QStringLiteral("fi_FI12"));
  EXPECT_EQ(d->edt_Num->GetAsCurrency(), Currency::fromString(QStringLiteral("1250")));
  EXPECT_FALSE(wdefstest::SavePicture(d, QStringLiteral("WMultiRecEditDlg.png")).isEmpty());
  d->Free();
}

TEST_P(WMultiRecEditTest, AMemberCodeIsResolvedInItsGroupAndAnUnknownOneAskedAbout) {
  TWMultiRecEditDlg* d = open(0, {});
  choose(d, "fi_FI14");
  EXPECT_EQ(d->ValueEditor(), d->edt_EnumCode);
  EXPECT_EQ(d->lbl_Value->Caption(), FormatV(meFa("کد %s"), meFa("رتبه")));
  // Unknown: the question, No keeps the dialog open.
  d->edt_EnumCode->SetText(QStringLiteral("9"));
  QStringList messages;
  EXPECT_FALSE(closes(d, &messages, mrNo));
  ASSERT_EQ(messages.size(), 1);
  d->edt_EnumCode->SetText(QStringLiteral("7"));
  EXPECT_TRUE(closes(d));
  TWMultiRecEditValue v = d->Value();
  EXPECT_EQ(v.IntValue, seven);
  d->Free();
  // Opened again: the member's code from the remembered key.
  d = open(0, v);
  // The way back: IntValue holds the key, and the dialog must turn it into code 7 again.
  EXPECT_EQ(d->edt_EnumCode->GetText(), QStringLiteral("7"));
  d->Free();
}

VIVUR_ACC_ROADS(WMultiRecEditTest);
