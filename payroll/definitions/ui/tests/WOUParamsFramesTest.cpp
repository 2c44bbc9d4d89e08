// The payroll dialogs' unit frames on both backends, in process and over
// vivur-server, offscreen: the departments a user may report on, ticked
// from the parameters and read back as a list or as all, the two boxes,
// the two refusals and the unit codes chosen in the tree; the report unit
// resolved from its code, a unit with children asking before the level
// mode is taken, and the parameters read back.
#include "WOrgUnitsFixture.h"
#include "controls/ZfdBaseEdit.h"
#include "payroll/definitions/ui/SelectWOrgUnitByTreeDlg.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/definitions/ui/WMstOUParamsFrame.h"
#include "payroll/definitions/ui/WOrgUnitTreeFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "server/AccUserSessions.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

QString wopu(const char* s) { return QString::fromUtf8(s); }

// The unit tree chooser's step: the code chosen, then OK.
ModalSteps::Step wopChooseUnit(const char* code) {
  return [code](TCustomForm* form) {
    auto* d = dynamic_cast<TSelectWOrgUnitByTreeDlg*>(form);
    ASSERT_NE(d, nullptr);
    d->Tree->JumpToCode(QString::fromLatin1(code), false);
    d->btn_OK->Click();
  };
}

class WOUParamsFrames : public WOrgUnitsTest {
 protected:
  // The sessions give the user his own department (1) of the two.
  std::unique_ptr<TUserSessions> createSessions() override {
    return std::make_unique<TAccUserSessions>(FacilitySetCount);
  }
  void TearDown() override {
    form.reset();
    WOrgUnitsTest::TearDown();
  }
  template <class Frame>
  Frame* frame() {
    auto* f = Create<Frame>(form.get());
    f->SetParent(form.get());
    return f;
  }
  static QStringList ticked(TWDeptOUParamsFrame* f) {
    QStringList out;
    for (int i = 0; i < f->clb_Depts->Items()->Count(); ++i)
      if (f->clb_Depts->Checked(i))
        out << f->clb_Depts->Items()->Strings(i);
    return out;
  }
  static QStringList listed(TWDeptOUParamsFrame* f) {
    QStringList out;
    for (int i = 0; i < f->clb_Depts->Items()->Count(); ++i)
      out << f->clb_Depts->Items()->Strings(i);
    return out;
  }
  // What a check that is expected to refuse shows before its silent
  // abort; empty when it passed.
  template <class F>
  static QString refused(bool expected, F&& check) {
    ModalSteps steps;
    if (expected)
      steps.Answer(mrOk);
    try {
      check();
    } catch (const EAbort&) {
      return steps.Messages.value(0, QStringLiteral("<aborted without a message>"));
    }
    return QString();
  }
  static QString picture(const char* name) {
    return qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) + QLatin1Char('/') + QLatin1String(name);
  }
  std::unique_ptr<TForm, void (*)(TForm*)> form{Create<TForm>(nullptr), [](TForm* f) { f->Free(); }};
};

}  // namespace

TEST_P(WOUParamsFrames, TheDepartmentsFrameListsTicksAndReadsBackTheDepartments) {
  const QStringList both{QStringLiteral("one"), QStringLiteral("two")};
  struct Case {
    const char* name;
    bool facility;      // the user holds the parameters' facility
    const char* depts;  // the parameters' list
    QStringList listed, ticked;
    const char* back;     // GetParams' list
    const char* refusal;  // Validate's message, or none
  } cases[] = {
      {"all, with the facility", true, "AA", both, both, "", nullptr},
      {"empty is all", true, "", both, both, "", nullptr},
      {"one of them", true, "2", both, {QStringLiteral("two")}, "2", nullptr},
      {"none", true, "-1", both, {}, "", SWNoDeptChecked},
      {"the user's own only", false, "AA", {QStringLiteral("one")}, {QStringLiteral("one")}, "1", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.facility)
      withoutFacilities({WAllDeptsRepFacility});
    TWDeptOUParams p(0, WAllDeptsRepFacility, true);
    p.DeptNums = QLatin1String(c.depts);
    auto* f = frame<TWDeptOUParamsFrame>();
    f->SetParams(p);
    EXPECT_EQ(listed(f), c.listed);
    EXPECT_EQ(ticked(f), c.ticked);
    const QString message = refused(c.refusal != nullptr, [&] { f->Validate(); });
    EXPECT_EQ(message, c.refusal ? wopu(c.refusal) : QString());
    if (!c.refusal) {
      TWDeptOUParams back(0, WAllDeptsRepFacility, true);
      f->GetParams(back);
      EXPECT_EQ(back.DeptNums, QLatin1String(c.back));
    }
  }
}

TEST_P(WOUParamsFrames, TheDepartmentsBoxesTickTheirDepartmentsAndTheCodesAreChecked) {
  TWDeptOUParams p(0, WAllDeptsRepFacility, true);
  p.DeptNums = QStringLiteral("2");
  p.OUCodeFrom = QStringLiteral("2");
  p.OUCodeTo = QStringLiteral("1/05");
  p.OUCodePattern = QStringLiteral("1/%");
  auto* f = frame<TWDeptOUParamsFrame>();
  f->SetParams(p);
  EXPECT_EQ(f->cb_AllDepts->Caption(), wopu("همه بخشها"));
  EXPECT_EQ(f->edt_OUCodePattern->GetCode(), QStringLiteral("1/%"));
  // The start after the end, as text.
  EXPECT_EQ(refused(true, [&] { f->Validate(); }), wopu(SWBadOUCodeRange));
  // Each box ticks its departments, and its next click clears them.
  EXPECT_FALSE(f->cb_AllDepts->Checked());
  f->cb_AllDepts->SetChecked(true);
  EXPECT_EQ(ticked(f), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
  EXPECT_TRUE(f->cb_UserDepts->Checked());
  f->cb_UserDepts->SetChecked(false);
  EXPECT_EQ(ticked(f), QStringList{QStringLiteral("two")});
  EXPECT_FALSE(f->cb_AllDepts->Checked());
  f->cb_AllDepts->SetChecked(true);
  f->cb_AllDepts->SetChecked(false);
  EXPECT_TRUE(ticked(f).isEmpty());
  f->cb_UserDepts->SetChecked(true);
  EXPECT_EQ(ticked(f), QStringList{QStringLiteral("one")});
  // A code from the tree chooser, which starts at the typed code.
  {
    ModalSteps steps;
    steps.Then(wopChooseUnit("1/01"));
    f->edt_OUCodeFrom->EllipsisBtn()->Click();
  }
  EXPECT_EQ(f->edt_OUCodeFrom->GetCode(), QStringLiteral("1/01"));
  EXPECT_EQ(refused(false, [&] { f->Validate(); }), QString());
  TWDeptOUParams back(0, WAllDeptsRepFacility, true);
  f->GetParams(back);
  EXPECT_EQ(back.DeptNums, QStringLiteral("1"));
  EXPECT_EQ(back.OUCodeFrom, QStringLiteral("1/01"));
  EXPECT_EQ(back.OUCodeTo, QStringLiteral("1/05"));
  EXPECT_EQ(back.OUCodePattern, QStringLiteral("1/%"));
  // The page as the user sees it.
  form->SetBounds(0, 0, f->Width() + 20, f->Height() + 40);
  SaveScreenshot(form.get(), picture("WDeptOUParamsFrame.png"));
}

TEST_P(WOUParamsFrames, TheReportUnitIsResolvedAndAUnitWithChildrenAsksForItsLevel) {
  struct Case {
    const char* name;
    bool byLevel;  // the mode chosen before the check
    const char* typed;
    TModalResult answer;  // mrNone: no question
    bool asksMissing;     // the unknown code's question instead
    bool aborted;
    bool byLevelAfter;
    const char* code;  // the unit taken
    int level;
  } cases[] = {
      {"operational", false, "3", mrNone, false, false, false, "3", 1},
      {"a jump code", false, "1/1", mrNone, false, false, false, "1/01", 2},
      {"a group, Yes", false, "1/05", mrYes, false, false, true, "1/05", 2},
      {"a group, No", false, "1/05", mrNo, false, true, false, nullptr, 0},
      {"a group at a level", true, "2", mrNone, false, false, true, "2", 1},
      {"unknown", false, "9", mrNo, true, true, false, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TWMstOUParams p;
    p.ByLevel = c.byLevel;
    p.OUCodeFrom = QLatin1String(c.typed);
    auto* f = frame<TWMstOUParamsFrame>();
    f->SetParams(p);
    EXPECT_EQ(f->cb_WithEarlierLeaves->Enabled(), c.byLevel);
    bool aborted = false;
    QStringList said;
    {
      ModalSteps steps;
      if (c.answer != mrNone)
        steps.Answer(c.answer);
      try {
        f->ResolveCode();
      } catch (const EAbort&) {
        aborted = true;
      }
      said = steps.Messages;
    }
    EXPECT_EQ(aborted, c.aborted);
    if (c.asksMissing)
      EXPECT_EQ(said, QStringList{FormatV(wopu(SWOUCodeMissingAsk), QString::fromLatin1(c.typed))});
    else if (c.answer != mrNone)
      EXPECT_EQ(said,
                QStringList{FormatV(wopu(SWOUNotOperationalAsk), QStringLiteral("1/05"),
                                    conn->scalar("select ou_Name from _WOrgUnits where ou_Code = '1/05'").toString())});
    EXPECT_EQ(f->cb_LevelMode->ItemIndex() == WMstOUByLevel, c.byLevelAfter);
    EXPECT_EQ(f->cb_WithEarlierLeaves->Enabled(), c.byLevelAfter);
    if (c.aborted)
      continue;
    TWMstOUParams back;
    back.WithEarlierLeaves = false;
    f->cb_WithEarlierLeaves->SetChecked(true);
    f->GetParams(back);
    EXPECT_EQ(back.ByLevel, c.byLevelAfter);
    EXPECT_EQ(back.OUCodeFrom, QLatin1String(c.code));
    EXPECT_EQ(back.OUCodeTo, QLatin1String(c.code));
    EXPECT_EQ(back.MasterKey, keyOf(c.code));
    EXPECT_EQ(back.Level, c.level);
    EXPECT_TRUE(back.WithEarlierLeaves);
  }
}

TEST_P(WOUParamsFrames, TheReportUnitsParametersComeBackAsTheyWentAndItsCodeFromTheTree) {
  TWMstOUParams p;
  p.ByLevel = true;
  p.WithEarlierLeaves = false;
  p.Level = 2;
  p.OUCodeFrom = p.OUCodeTo = QStringLiteral("201");
  p.MasterKey = keyOf("201");
  auto* f = frame<TWMstOUParamsFrame>();
  f->SetParams(p);
  EXPECT_EQ(f->edt_OUCode->EllipsisBtn()->Hint(), wopu("انتخاب واحد سازمانی"));
  form->SetBounds(0, 0, f->Width() + 20, f->Height() + 40);
  SaveScreenshot(form.get(), picture("WMstOUParamsFrame.png"));
  TWMstOUParams back;
  f->GetParams(back);
  EXPECT_TRUE(back.ByLevel);
  EXPECT_FALSE(back.WithEarlierLeaves);
  EXPECT_EQ(back.Level, 2);
  EXPECT_EQ(back.MasterKey, p.MasterKey);
  EXPECT_EQ(back.OUCodeFrom, QStringLiteral("201"));
  // The operational mode turns the box off.
  f->cb_LevelMode->SetItemIndex(WMstOULeaves);
  f->cb_LevelModeChange(f->cb_LevelMode);
  EXPECT_FALSE(f->cb_WithEarlierLeaves->Enabled());
  {
    ModalSteps steps;
    steps.Then(wopChooseUnit("202"));
    f->edt_OUCode->EllipsisBtn()->Click();
  }
  EXPECT_EQ(f->edt_OUCode->GetCode(), QStringLiteral("202"));
  f->ResolveCode();
  f->GetParams(back);
  EXPECT_EQ(back.MasterKey, keyOf("202"));
  EXPECT_FALSE(back.ByLevel);
}

VIVUR_ACC_ROADS(WOUParamsFrames);
