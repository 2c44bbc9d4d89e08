// The distribution-field chooser of a voucher pattern's line, on both
// backends, in process and over vivur-server: the kinds listed and the
// given fields' kind chosen, a change of kind dropping both fields, each
// picker offering only its kind's fields of its data types, and OK
// refused until both are set.
#include "client/tests/AccAppServerFixture.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/ui/WFPLDTRSelDlg.h"
#include "payroll/definitions/ui/WFieldSelDlg.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "server/AccUserSessions.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

QString dtFa(const char* s) { return QString::fromUtf8(s); }

class WFPLDTRSelTest : public AccAppServerTest {
 protected:
  std::unique_ptr<TUserSessions> createSessions() override {
    return std::make_unique<TAccUserSessions>(FacilitySetCount);
  }
  void SetUp() override {
    RegisterPayrollServer();
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RegisterWDataSetDefClasses();
    if (!WDataPatDD_DM)
      patterns = Create<TWDataPatDD_DM>(nullptr);
    conn->executeBatch(
        "insert into _WTransKinds (trk_Code, trk_Name) values (20, 'overtime'); "
        "insert into _WTransKinds (trk_Code, trk_Name) values (10, 'loan'); "
        "insert into _WEnumGroups (eg_Code, eg_Name) values (1, 'grade')");
    const int group = conn->scalar(QStringLiteral("select eg_Key from _WEnumGroups")).toInt();
    // Each kind: a determinant, an amount and a text.
    for (int code : {10, 20}) {
      const int key = kind(code);
      WDataTables::CreateTransInfTable(*conn, key);
      const struct { int num, type; } fields[] = {{code + 1, 6}, {code + 2, 0}, {code + 3, 9}};
      for (const auto& f : fields)
        conn->execute(QStringLiteral("insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, "
                                     "trd_TransKindKey, trd_EnumGroupKey) values (?, ?, ?, ?, ?, ?)"),
                      {DbValue(f.num), DbValue(f.num), DbValue(QStringLiteral("f%1").arg(f.num)), DbValue(f.type),
                       DbValue(key), f.type == 6 ? DbValue(group) : DbValue()});
    }
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->LogoutCurrent();
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
    LoadWCltFieldMngrsOfSession(*app);
  }
  void TearDown() override {
    if (patterns)
      patterns->Free();
    patterns = nullptr;
    WCltFieldMngrs().Clear();
    AccAppServerTest::TearDown();
  }
  int kind(int code) {
    return conn->scalar(QStringLiteral("select trk_Key from _WTransKinds where trk_Code = ?"), {DbValue(code)}).toInt();
  }
  int field(int num) {
    return conn->scalar(QStringLiteral("select trd_Key from _WTransDef where trd_Num = ?"), {DbValue(num)}).toInt();
  }
  static QStringList items(TComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->Items()->Count(); ++i)
      out << c->Items()->Strings(i);
    return out;
  }
  // The field chooser answered with the first field it shows; the
  // captions of the fields shown recorded.
  static ModalSteps::Step pickShown(QStringList& shown, QString* caption = nullptr) {
    return [&shown, caption](TCustomForm* f) {
      auto* dlg = dynamic_cast<TWFieldSelDlg*>(f);
      ASSERT_NE(dlg, nullptr);
      if (caption)
        *caption = dlg->Caption();
      dlg->RunPendingSearch();
      for (int i = 0; i < dlg->lb_Res->Count(); ++i)
        shown << dlg->lb_Res->Items()->Strings(i);
      dlg->lb_Res->SetItemIndex(0);
      dlg->SetModalResult(mrOk);
    };
  }
  TWDataPatDD_DM* patterns = nullptr;
};

TEST_P(WFPLDTRSelTest, TheGivenFieldsShowTheirKindAndAChangeOfKindDropsThem) {
  auto* d = Create<TWFPLDTRSelDlg>(nullptr);
  d->Setup(field(21), field(22));
  EXPECT_EQ(d->Caption(), dtFa(SWFPLDTRCaption));
  EXPECT_EQ(items(d->cb_TransKind), (QStringList{QStringLiteral("(10) loan"), QStringLiteral("(20) overtime")}));
  EXPECT_EQ(d->TransKindKey(), kind(20));
  EXPECT_EQ(d->edt_EnumField->GetText(), QStringLiteral("(21) f21"));
  EXPECT_EQ(d->edt_ValueField->GetText(), QStringLiteral("(22) f22"));
  // The user picks another kind.
  d->cb_TransKind->SetItemIndex(0);
  d->cb_TransKind->OnChange(d->cb_TransKind);
  EXPECT_EQ(d->EnumField, 0);
  EXPECT_EQ(d->ValueField, 0);
  EXPECT_TRUE(d->edt_EnumField->GetText().isEmpty());
  d->Free();
  // One field only is no pair: the first kind, nothing shown.
  d = Create<TWFPLDTRSelDlg>(nullptr);
  d->Setup(field(21), 0);
  EXPECT_EQ(d->TransKindKey(), kind(10));
  EXPECT_TRUE(d->edt_EnumField->GetText().isEmpty());
  d->Free();
}

TEST_P(WFPLDTRSelTest, EachPickerOffersItsKindsFieldsOfItsTypesAndOKNeedsBoth) {
  auto* d = Create<TWFPLDTRSelDlg>(nullptr);
  d->Setup(0, 0);
  ASSERT_EQ(d->TransKindKey(), kind(10));
  QStringList enums, values;
  QString caption;
  {
    ModalSteps steps;
    steps.Then(pickShown(enums, &caption)).Then(pickShown(values));
    d->ChooseField(true);
    d->ChooseField(false);
  }
  EXPECT_EQ(caption, dtFa("انتخاب فيلد معين کننده رخداد"));
  // Only the kind's own fields, the determinant for the one and the
  // amount (no text) for the other.
  ASSERT_EQ(enums.size(), 1) << enums.join('|').toStdString();
  EXPECT_TRUE(enums[0].endsWith(QStringLiteral("TR11"))) << enums[0].toStdString();
  ASSERT_EQ(values.size(), 1) << values.join('|').toStdString();
  EXPECT_TRUE(values[0].endsWith(QStringLiteral("TR12"))) << values[0].toStdString();
  EXPECT_EQ(d->EnumField, field(11));
  EXPECT_EQ(d->ValueField, field(12));
  EXPECT_EQ(d->edt_EnumField->GetText(), QStringLiteral("(11) f11"));
  EXPECT_EQ(d->edt_ValueField->GetText(), QStringLiteral("(12) f12"));
  d->Free();

  // OK with one field is refused and the dialog stays; on OK with both the
  // keys come back; cancelled, nothing changes.
  int enumField = field(21), valueField = field(22);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* dlg = static_cast<TWFPLDTRSelDlg*>(f);
      dlg->ValueField = 0;
      f->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    steps.Then([this](TCustomForm* f) {
      static_cast<TWFPLDTRSelDlg*>(f)->ValueField = field(23);
      f->SetModalResult(mrOk);
    });
    EXPECT_TRUE(TWFPLDTRSelDlg::SelectFields(enumField, valueField));
    EXPECT_EQ(steps.Messages, QStringList{dtFa(SWFPLDTRNotSet)});
  }
  EXPECT_EQ(enumField, field(21));
  EXPECT_EQ(valueField, field(23));
  ModalSteps cancel;
  cancel.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  int e = 5, v = 6;
  EXPECT_FALSE(TWFPLDTRSelDlg::SelectFields(e, v));
  EXPECT_EQ(e, 5);
  EXPECT_EQ(v, 6);
}

}  // namespace

VIVUR_ACC_ROADS(WFPLDTRSelTest);
