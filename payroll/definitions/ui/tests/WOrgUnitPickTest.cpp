// The organisation units' look-ups and choosers on both backends, in
// process and over vivur-server, offscreen: jump codes, the neighbour of a
// report's unit, a typed code resolved or offered to the choosers, the two
// refusals of the tree chooser, the name search's ranks, a quote, a full
// result and a search running while the chooser goes, the summary's counts.
#include "WOrgUnitsFixture.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/ui/SelectWOrgUnitByTreeDlg.h"
#include "payroll/definitions/ui/WMstOURepDDMngr.h"
#include "payroll/definitions/ui/WOrgUnitInfoDlg.h"
#include "payroll/definitions/ui/WOrgUnitTreeCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/IncrementalSrchDlg.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QThread>

namespace {

QString oupu(const char* s) { return QString::fromUtf8(s); }

// A worker's module that answers after the search's time limit.
class TSlowOUCallerModule : public TCallerModule {
 public:
  using TCallerModule::TCallerModule;
  void Activate() override {
    QThread::msleep(NameSearchSlowMs + 100);
    TCallerModule::Activate();
  }
};

class WOrgUnitPick : public WOrgUnitsTest {
 protected:
  void TearDown() override {
    for (TComponent* f : frames)
      f->Free();
    frames.clear();
    WOrgUnitsTest::TearDown();
  }
  TSelectWOrgUnitByNameFrame* chooser(int mode = WOUModeAny) {
    auto* f = Create<TSelectWOrgUnitByNameFrame>(mode);
    frames.push_back(f);
    return f;
  }
  static QString codes(TSelectWOrgUnitByNameFrame* f) {
    QStringList out;
    TDynamicCDS* ds = f->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      out << ds->FieldByName(QStringLiteral("ou_Code"))->AsString();
    return out.join(QLatin1Char(' '));
  }
  static QString search(TSelectWOrgUnitByNameFrame* f, const QString& text) {
    f->edt_Name->SetText(text);
    f->btn_SearchClick(f->btn_Search);
    return codes(f);
  }
  // The tree chooser's step: checks the selected node's code, then OK.
  static ModalSteps::Step treeAt(const char* expected, bool* seen) {
    return [=](TCustomForm* form) {
      auto* d = dynamic_cast<TSelectWOrgUnitByTreeDlg*>(form);
      ASSERT_NE(d, nullptr);
      *seen = true;
      TItemNode* n = d->Tree->SelectedNode();
      EXPECT_EQ(n ? n->Code.toStdString() : std::string(), expected);
      d->btn_OK->Click();
    };
  }
  std::vector<TComponent*> frames;
};

TEST_P(WOrgUnitPick, JumpCodesAndNeighboursFindTheirUnits) {
  TWOrgUnitsDD_DM& dm = WOrgUnitsDD();
  struct Case {
    const char* text;
    const char* code;  // "" not found
  } cases[] = {
      {"1/05", "1/05"}, {"1/5", "1/05"}, {"105", "1/05"}, {"1/05/1", "1/051"},
      {"21", "201"},    {"2/2", "202"},  {"3", "3"},      {"3/1", ""},
      {"9", ""},        {"", ""},        {"1/07", ""},    {"x", ""},
  };
  for (const Case& c : cases) {
    QString text = QString::fromLatin1(c.text);
    TWOrgUnitInf inf;
    const bool found = dm.FindByJumpCode(text, inf);
    EXPECT_EQ(found ? inf.Code.toStdString() : std::string(), c.code) << c.text;
    if (found) {
      EXPECT_EQ(text, inf.Code);
      EXPECT_EQ(inf.Key, keyOf(c.code));
    }
  }
  TWOrgUnitInf inf;
  ASSERT_TRUE(dm.FindByCode(QStringLiteral("1/05"), inf));
  EXPECT_EQ(inf.Level, 2);
  EXPECT_EQ(inf.ChildDigitCount, 1);
  EXPECT_EQ(inf.Name, oupu("اداري"));
  EXPECT_FALSE(dm.FindByCode(QStringLiteral("105"), inf));
  EXPECT_EQ(dm.GetCDCCaption(2), oupu("زيرگروه 2 رقمي"));
  EXPECT_EQ(dm.GetCDCCaption(0), oupu("فاقد زيرگروه"));

  struct Step {
    bool after;
    const char* from;
    int level, mode;
    bool earlier;
    const char* code;
  } steps[] = {
      {true, "1/01", 0, 0, false, "1/051"},  // operational units only
      {true, "1/051", 0, 0, false, "201"},  {false, "201", 0, 0, false, "1/051"},
      {true, "1/01", 2, 1, false, "1/05"},  // the units of level 2
      {true, "202", 2, 1, true, "3"},       // and operational units above it
      {true, "202", 2, 1, false, ""},       {false, "1/01", 2, 1, false, ""},
  };
  for (const Step& s : steps) {
    int key = -1;
    QString code;
    const bool found =
        dm.FindNeighbourUnit(s.after, QString::fromLatin1(s.from), s.level, s.mode, s.earlier, key, code);
    EXPECT_EQ(found ? code.toStdString() : std::string(), s.code) << s.from << (s.after ? " next" : " previous");
  }
}

// "//" opens the name chooser, a code ending in "/" the tree at that code,
// an unknown code asks first; the tree chooser refuses the root and, for an
// operational unit, a group.
TEST_P(WOrgUnitPick, TypedCodesResolveOrOfferTheChoosers) {
  {
    QString code = QStringLiteral("1/5");
    const TWOrgUnitInf inf = TSelectWOrgUnitByTreeDlg::ResolveOrgUnitCode(WOUModeAny, code);
    EXPECT_EQ(code, QStringLiteral("1/05"));
    EXPECT_EQ(inf.Key, keyOf("1/05"));
  }
  {
    QString code;
    try {
      TSelectWOrgUnitByTreeDlg::ResolveOrgUnitCode(WOUModeAny, code);
      ADD_FAILURE() << "an empty code resolved";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, oupu(SWOUNotSelected));
    }
  }
  {
    bool seen = false;
    ModalSteps steps;
    steps.Then(treeAt("2", &seen));
    QString code = QStringLiteral("2/");
    const TWOrgUnitInf inf = TSelectWOrgUnitByTreeDlg::ResolveOrgUnitCode(WOUModeAny, code);
    EXPECT_TRUE(seen);
    EXPECT_EQ(code, QStringLiteral("2"));
    EXPECT_EQ(inf.ChildDigitCount, 2);
  }
  {
    // Unknown: the question, then No aborts silently.
    ModalSteps steps;
    steps.Answer(mrNo);
    QString code = QStringLiteral("1/07");
    EXPECT_THROW(TSelectWOrgUnitByTreeDlg::ResolveOrgUnitCode(WOUModeAny, code), EAbort);
    EXPECT_EQ(steps.Messages,
              QStringList{oupu("واحد سازماني با کد \"1/07\" وجود ندارد. \rآيا مايل به انتخاب واحد ميباشيد؟")});
  }
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* w = dynamic_cast<TSelectWOrgUnitByNameFrame*>(static_cast<TFloatChildForm*>(form)->Frame);
      ASSERT_TRUE(w);
      w->edt_Name->SetText(oupu("انبار"));
      w->btn_SearchClick(w->btn_Search);
      w->btn_OKClick(w->btn_OK);
    });
    QString code = QStringLiteral("//");
    int key = -1;
    ASSERT_TRUE(TSelectWOrgUnitByTreeDlg::SelectOrgUnit(WOUModeLeaf, code, key));
    EXPECT_EQ(code, QStringLiteral("202"));
    EXPECT_EQ(key, keyOf("202"));
  }
  {
    // A group where an operational unit is wanted.
    QString code = QStringLiteral("1/05");
    try {
      TSelectWOrgUnitByTreeDlg::ResolveOperationalOrgUnitCode(WOUModeLeaf, code);
      ADD_FAILURE() << "a group passed";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, oupu("واحد سازماني [1/05 اداري] يك واحد عملياتي (سطح آخر) نيست."));
    }
  }
  auto* dlg = Create<TSelectWOrgUnitByTreeDlg>(nullptr, WOUModeLeaf);
  struct Case {
    const char* code;  // "" the root
    const char* refusal;
  } cases[] = {{"", SWOUNotSelected}, {"2", SWOUMustBeLeaf}, {"201", nullptr}};
  for (const Case& c : cases) {
    if (*c.code)
      dlg->Start(QString::fromLatin1(c.code));
    else
      dlg->Tree->trv_Main->SetSelected(dlg->Tree->RootNode());
    ModalSteps steps;
    if (c.refusal)
      steps.Answer(mrOk);
    bool accepted = true;
    try {
      dlg->ReadSelection();
    } catch (const EAbort&) {
      accepted = false;
    }
    EXPECT_EQ(accepted, c.refusal == nullptr) << c.code;
    if (c.refusal)
      EXPECT_EQ(steps.Messages, QStringList{oupu(c.refusal)}) << c.code;
  }
  EXPECT_EQ(dlg->ResultKey, keyOf("201"));
  dlg->Free();
  // The chooser as the user sees it, at the typed code.
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    form->SetBounds(0, 0, 420, 460);
    SaveScreenshot(form, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) +
                             QStringLiteral("/SelectWOrgUnitByTreeDlg.png"));
    form->SetModalResult(mrCancel);
  });
  QString code = QStringLiteral("1/05/1");
  int key = -1;
  EXPECT_FALSE(TSelectWOrgUnitByTreeDlg::SelectByTree(WOUModeAny, code, key));
}

// The chooser's edit button adds a unit under the selected one through the
// record dialog over the chooser's tree; the tree shows it at once.
TEST_P(WOrgUnitPick, TheChoosersRecordDialogAddsAChild) {
  auto* dlg = Create<TSelectWOrgUnitByTreeDlg>(nullptr, WOUModeAny);
  dlg->Start(QStringLiteral("1/05"));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* list = dynamic_cast<TWOrgUnitTreeDlgMstCDSFrame*>(static_cast<TFloatChildForm*>(form)->Frame);
      ASSERT_NE(list, nullptr);
      TDynamicCDS& ds = *list->DynCDS;
      EXPECT_EQ(list->Group.Code, QStringLiteral("1/05"));
      EXPECT_EQ(ds.FieldByName(QStringLiteral("ou_Num"))->AsInteger(), 2);
      EXPECT_EQ(ds.FieldByName(QStringLiteral("ou_Name"))->AsString(), oupu("اداري - "));
      ds.FieldByName(QStringLiteral("ou_Name"))->SetAsString(oupu("اداري - رفاه"));
      ds.Post();
      form->SetModalResult(mrOk);
    });
    dlg->mi_AddChild->Click();
  }
  EXPECT_TRUE(stored().contains(QStringLiteral("1/052 3")));
  TItemNode* added = nullptr;
  dlg->Tree->JumpToCode(QStringLiteral("1/052"), false);
  added = dlg->Tree->SelectedNode();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Name, oupu("اداري - رفاه"));
  // An operational unit takes no child: nothing opens.
  dlg->Start(QStringLiteral("1/01"));
  EXPECT_FALSE(dlg->mi_AddChild->Enabled());
  EXPECT_THROW(TWOrgUnitTreeDlgMstCDSFrame::EditUnit(dlg->Tree, true), EAbort);
  dlg->Free();
}

TEST_P(WOrgUnitPick, TheNameSearchRanksWordsAndSaysWhenThereIsMore) {
  int num = 3;
  for (const char* name : {"انبار سر پل", "پل انبار", "انبار شماره سر پل", "سر پل انبار", "O'Hara 50%"})
    unit(QVariant(), std::to_string(++num).c_str(), num, 1, 0, false, name);
  TSelectWOrgUnitByNameFrame* f = chooser();
  struct Case {
    const char* text;
    const char* codes;
  } cases[] = {
      // The whole text at the start, then anywhere, then its words in
      // order, then the rest; each by code.
      {"انبار سر", "4 6 7"},
      {"سر پل", "7 4 6"},
      {"پل انبار", "5 7 4 6"},
      // A quote and the wildcards of the text match only themselves.
      {"O'Hara 50%", "8"},
      {"Hara _0", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(search(f, oupu(c.text)).toStdString(), c.codes) << c.text;
  // Operational units only, and the pattern of the code.
  f->cb_LeavesOnly->SetChecked(true);
  EXPECT_EQ(search(f, QString()).toStdString(), "1/01 1/051 201 202 3 4 5 6 7 8");
  f->edt_Code->SetText(QStringLiteral("1*"));
  EXPECT_EQ(search(f, QString()).toStdString(), "1/01 1/051");
  // The next chooser opens on the texts last searched; mode 1 keeps the box.
  TSelectWOrgUnitByNameFrame* again = chooser(WOUModeLeaf);
  EXPECT_EQ(again->edt_Code->GetCleanText(), QStringLiteral("1*"));
  EXPECT_TRUE(again->cb_LeavesOnly->Checked());
  EXPECT_FALSE(again->cb_LeavesOnly->Enabled());

  // Exactly 100 rows: the "more than" count.
  const int group = unit(QVariant(), "9", 9, 1, 3, false, "انبوه");
  for (int i = 1; i <= 100; ++i)
    conn->execute(QStringLiteral("insert into _WOrgUnits (ou_ParentKey, ou_Num, ou_Code, ou_Level, ou_CDC, ou_DCC, "
                                 "ou_Name) values (?, ?, ?, 2, 0, 0, ?)"),
                  {DbValue(group), DbValue(i), DbValue(QStringLiteral("9%1").arg(i, 3, 10, QLatin1Char('0'))),
                   DbValue(oupu("شعبه %1").arg(i))});
  TSelectWOrgUnitByNameFrame* many = chooser();
  many->edt_Code->SetText(QString());
  search(many, oupu("شعبه"));
  EXPECT_EQ(many->lbl_Count->Caption(), oupu("يافتهها: بيشتر از 100"));
  search(many, oupu("شعبه 9"));
  EXPECT_EQ(many->lbl_Count->Caption(), oupu("يافتهها: 19"));
  // The choice is checked: a group for an operational unit.
  TSelectWOrgUnitByNameFrame* leaf = chooser(WOUModeLeaf);
  leaf->cb_LeavesOnly->SetChecked(false);
  EXPECT_EQ(search(leaf, oupu("انبوه")).toStdString(), "9");
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    leaf->btn_OKClick(leaf->btn_OK);
    EXPECT_EQ(steps.Messages, QStringList{oupu(SWOUMustBeLeaf)});
  }
  EXPECT_NE(leaf->GetModalResult(), mrOk);
  if (!isHttp() && std::get<0>(GetParam()) == DbBackend::SQLite) {
    search(many, oupu("شعبه 1"));
    many->SetBounds(0, 0, 620, 460);
    SaveScreenshot(many, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) +
                             QStringLiteral("/SelectWOrgUnitByNameFrame.png"));
  }
}

// The search while typing runs on its own connection; a slow one turns it
// off; a chooser closed while its search runs waits for it.
TEST_P(WOrgUnitPick, TheSearchRunsWhileTypingAndTheChooserWaitsForIt) {
  giveWorkersTheirModule();
  TSelectWOrgUnitByNameFrame* f = chooser();
  ASSERT_TRUE(f->cb_IncrementalSrch->Checked());
  f->edt_Name->SetText(oupu("كارخانه"));
  f->TheTimerTimer(f->TheTimer);
  ASSERT_TRUE(f->Searching);
  f->SearchThread->WaitFor();
  QCoreApplication::processEvents();
  EXPECT_FALSE(f->Searching);
  EXPECT_EQ(codes(f).toStdString(), "2");
  if (!isHttp()) {
    giveWorkersTheirModule<TSlowOUCallerModule>();
    TSelectWOrgUnitByNameFrame* closing = chooser();
    closing->edt_Name->SetText(oupu("مالي"));
    closing->TheTimerTimer(closing->TheTimer);
    ASSERT_TRUE(closing->Searching);
    frames.pop_back();
    closing->Free();
    QCoreApplication::processEvents();
    f->edt_Name->SetText(oupu("فروش"));
    f->TheTimerTimer(f->TheTimer);
    f->SearchThread->WaitFor();
    QCoreApplication::processEvents();
    EXPECT_EQ(codes(f).toStdString(), "3");
  } else {
    f->edt_Name->SetText(oupu("فروش"));
    f->TheTimerTimer(f->TheTimer);
    f->SearchThread->WaitFor();
    f->SearchDone(NameSearchSlowMs + 1, QString(), {});
  }
  EXPECT_EQ(f->lbl_State->Caption(), oupu(SDescSearchTooSlow));
  EXPECT_FALSE(f->cb_IncrementalSrch->Checked());
}

// The summary counts the records of the unit and of the units below it,
// and shows the branch it stands on.
TEST_P(WOrgUnitPick, TheSummaryCountsTheRecordsBelowTheUnit) {
  conn->execute(
      QStringLiteral("update _WOrgUnits set ou_DefDept = (select min(dpt_Num) from _Depts) where ou_Code = '1/05'"));
  int card = 0;
  for (const char* code : {"1/051", "1/051", "1/01", "201"})
    conn->execute(
        QStringLiteral("insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
                       "select ?, ?, 's', 'n', min(dpt_Num), ? from _Depts"),
        {DbValue(++card), DbValue(card), DbValue(keyOf(code))});
  auto* dlg = Create<TWOrgUnitInfoDlg>(nullptr);
  dlg->LoadInfo(keyOf("1/05"));
  EXPECT_EQ(dlg->lbl_Code_Name->Caption(), oupu("1/05  اداري"));
  EXPECT_EQ(dlg->lbl_TreeState->Caption(), oupu("سطح 2 - زيرگروه 1 رقمي"));
  EXPECT_EQ(dlg->lbl_Dept->Caption(), QStringLiteral("one"));
  EXPECT_EQ(dlg->lbl_FixCount->Caption(), oupu("تعداد سوابق پرسنلي: 2"));
  EXPECT_EQ(dlg->lbl_MainCount->Caption(), oupu("تعداد سوابق حقوق و دستمزد: 0"));
  EXPECT_EQ(treeCodes(dlg->Tree).toStdString(), "1 1/05 1/051");
  dlg->LoadInfo(keyOf("1"));
  EXPECT_EQ(dlg->lbl_FixCount->Caption(), oupu("تعداد سوابق پرسنلي: 3"));
  dlg->LoadInfo(keyOf("3"));
  EXPECT_EQ(dlg->lbl_TreeState->Caption(), oupu("سطح 1 - عملياتي - فاقد زيرگروه"));
  SaveScreenshot(
      dlg, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) + QStringLiteral("/WOrgUnitInfoDlg.png"));
  dlg->Free();
}

// The unit reports' definitions: the units as the master with their own
// prefix, the personnel or one kind's events as the detail, whose joins to
// the units are always made.
TEST_P(WOrgUnitPick, TheUnitReportsHaveTheUnitsAsTheirMaster) {
  auto mainRep = MakeOUMainRepDDMngr();
  TDataSetDef* mst = mainRep->DataDef()->_DataSetDef();
  EXPECT_EQ(mst->TableName, QStringLiteral("_WOrgUnits"));
  for (const char* f : {"ou_Key", "ou_Code", "ou_Name", "ou_DefDeptName"})
    EXPECT_NE(mst->FindField(QString::fromLatin1(f)), nullptr) << f;
  EXPECT_GE(mst->XL_ColPrefixes()->IndexOf(QStringLiteral("ou_")), 0);
  EXPECT_EQ(mainRep->DataDef()->DDId, 447);
  EXPECT_EQ(mst->Desc, oupu("اطلاعات واحدهاي سازماني"));
  ASSERT_EQ(mst->DetailCount(), 1);
  TDataSetDef* det = mst->GetDetailDef(0);
  EXPECT_EQ(det->Desc, oupu("اطلاعات پرسنل و دستمزد"));
  EXPECT_NE(det->FindField(QStringLiteral("fi_OrgUnitCode")), nullptr);
  TDSDJoinTable* ou = det->FindJoinTable(QStringLiteral("_WOrgUnits OUFI"));
  ASSERT_NE(ou, nullptr);
  EXPECT_TRUE(ou->AlwaysJoint);
  auto events = MakeOUTransRepDDMngr(0);
  EXPECT_EQ(events->DataDef()->DDId, 448);
  ASSERT_EQ(events->DataDef()->_DataSetDef()->DetailCount(), 1);
  EXPECT_EQ(events->DataDef()->_DataSetDef()->GetDetailDef(0)->Desc, oupu("اطلاعات رخدادها"));
  EXPECT_EQ(OUMainRepActFlags, 39);
  EXPECT_EQ(OUTransRepActFlags, 43);
}

VIVUR_ACC_ROADS(WOrgUnitPick);

}  // namespace
