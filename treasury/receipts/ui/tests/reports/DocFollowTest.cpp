// The follow-up reports on both backends, in process and over HTTP: the
// main window's items of the stored definitions nested as in their tree
// (an orphan at the top, other items kept), the tree disabling the parent
// item while it is open, a leaf of an entity definition running the
// entity's totals with its relative due range, an empty code opening the
// analysis's dialog, and the definition dialog's exchange, enabling rules
// and refusal of a wrong code.
#include "EntityReportsFixture.h"

#include "accounting/ledgers/ui/CFCDocAnalysisDD_DM.h"
#include "accounting/ledgers/ui/CFCDocFollow.h"
#include "accounting/ledgers/ui/DocAnalysisFrames.h"
#include "accounting/ledgers/ui/DocAnalysisParamFrames.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/ui/SelectParentInsDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdTypes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "treasury/receipts/ui/CFCAccPackDoc.h"
#include "treasury/receipts/ui/CFCAccPackDocDlgs.h"
#include "treasury/receipts/ui/CFCDocFollowDlgs.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"

namespace {

class TTestDocFollowTreeDlg : public TCFCDocFollowTreeDlg {
  VIVUR_CLASS(TTestDocFollowTreeDlg)
 public:
  explicit TTestDocFollowTreeDlg(TComponent* owner) : TCFCDocFollowTreeDlg(owner) {}
  QString NextFile;

 protected:
  bool ChooseXMLFile(QString& fileName, TXMLFileDlgKind) override {
    fileName = NextFile;
    return !NextFile.isEmpty();
  }
};

class DocFollow : public EntityReportsTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RegisterCFCDocAnalysisDDModule();
    EntityReportsTest::SetUpTestSuite();
  }
  void SetUp() override {
    EntityReportsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    if (!CFCDocAnalysisDD_DM)
      Create<TCFCDocAnalysisDD_DM>(nullptr);
    MergeAccPackGroupIntoAnalyses(RequireCFCAccPacksDD());
    RequireCFCDocsDD();
    RegisterCFCAccPackDocReports();
    RegisterReceiptsCommands();
    menuOwner = Create<TComponent>(nullptr);
    parent = new TMenuItem(menuOwner);
    parent->SetCaption(t(SCFCDocFollowMenuCaption));
    other = new TMenuItem(menuOwner);
    other->SetCaption(QStringLiteral("other"));
    parent->Add(other);
    SetCFCDocFollowMenu([this] { return parent; });
  }
  void TearDown() override {
    SetCFCDocFollowMenu({});
    SetEntityFollowRunner({});
    TCFCDocFollowTreeDlg::DefEditor = {};
    if (menuOwner)
      menuOwner->Free();
    menuOwner = nullptr;
    EntityReportsTest::TearDown();
  }
  // A stored definition set by `set` over a new one.
  int define(int parentKey, const char* name, const std::function<void(TCFCDocFollow&)>& set = {}) {
    auto* d = Create<TCFCDocFollow>(nullptr);
    auto* base = Create<TCFCDocFollow>(nullptr);
    if (set)
      set(*d);
    const QString dfm = ComponentToDfmText(d, base);
    d->Free();
    base->Free();
    return app->InsertInstance(parentKey, t(name), QString::fromLatin1(SCFCDocFollowClassName), dfm, 0, 0);
  }
  // The captions under an item, sub-items in brackets.
  static QString shape(TMenuItem* item) {
    QStringList parts;
    for (int i = 0; i < item->Count(); ++i) {
      TMenuItem* c = item->Items(i);
      parts << (c->Count() ? c->Caption() + QLatin1Char('[') + shape(c) + QLatin1Char(']') : c->Caption());
    }
    return parts.join(QLatin1Char(','));
  }
  static void entity502(TCFCDocFollow& d) {
    d.Kind = dfkAccPack;
    d.MasterCode = QStringLiteral("502");
    d.StDateKind = fdkDaysBefore;
    d.StDayCount = 10;
    d.EndDateKind = fdkDaysAfter;
    d.EndDayCount = 30;
    d.ShowDlg = d.ShowFloat = false;
  }
  TComponent* menuOwner = nullptr;
  TMenuItem *parent = nullptr, *other = nullptr;
};

}  // namespace

VIVUR_DEFINE_CLASS(TTestDocFollowTreeDlg, TCFCDocFollowTreeDlg, CreatableFactory<TTestDocFollowTreeDlg>(),
                   [](TClassBuilder<TTestDocFollowTreeDlg>&) {})

// Groups become sub-menus in the stored order; a definition whose parent
// is not a follow-up stays at the top; the other item stays; a second
// build gives the same items.
TEST_P(DocFollow, TheMenuNestsTheDefinitionsAndKeepsTheOtherItems) {
  const int group = define(0, "G");
  define(group, "L1");
  define(0, "L2");
  define(group, "L3");
  // Another class's instance as the parent: not among the definitions.
  const int foreign = app->InsertInstance(0, QStringLiteral("W"), QStringLiteral("TCFCWizard"), QString(), 0, 0);
  define(foreign, "O");
  for (int round = 0; round < 2; ++round) {
    TCDFMenuMngr::Rebuild(parent);
    EXPECT_EQ(shape(parent), QStringLiteral("other,G[L1,L3],L2,O")) << round;
  }
  EXPECT_EQ(parent->Items(0), other);
}

// While the tree is open the parent item says so and is disabled; closing
// the tree builds the items again and gives the item back.
TEST_P(DocFollow, TheTreeDisablesTheMenuWhileItIsOpen) {
  const TMainCommand* cmd = FindMainCommand(QStringLiteral("mi_CFCDocFollowDefine"));
  ASSERT_TRUE(cmd);
  (*cmd)();
  TCFCDocFollowTreeDlg* tree = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = dynamic_cast<TCFCDocFollowTreeDlg*>(w); d && w->isVisible())
      tree = d;
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->GetText(), t(SCFCDocFollowTreeCaption));
  EXPECT_TRUE(tree->btn_Preview->Visible());
  EXPECT_EQ(tree->btn_Preview->Hint(), t("ارائه گزارش (پيشنمايش)"));
  EXPECT_EQ(parent->Caption(), t(SCFCDocFollowMenuCaption) + QLatin1Char(' ') + t(SCFCDocFollowDefining));
  EXPECT_FALSE(parent->Enabled());
  // The main window's menus built again keep it so.
  TCDFMenuMngr::Rebuild(parent);
  EXPECT_FALSE(parent->Enabled());
  define(0, "N");
  tree->Free();
  EXPECT_EQ(parent->Caption(), t(SCFCDocFollowMenuCaption));
  EXPECT_TRUE(parent->Enabled());
  EXPECT_EQ(shape(parent), QStringLiteral("other,N"));

  withoutFacilities({FacCFCDocFollowDef});
  ModalSteps refusal;
  refusal.Answer(mrOk);
  EXPECT_THROW((*cmd)(), EAbort);
}

// A leaf of an entity definition runs the entity totals with the range of
// today less 10 to today plus 30; with an empty code the totals' dialog
// opens first.
TEST_P(DocFollow, ALeafRunsItsDefinition) {
  define(0, "E", entity502);
  define(0, "Empty", [](TCFCDocFollow& d) {
    entity502(d);
    d.MasterCode.clear();
  });
  TCDFMenuMngr::Rebuild(parent);
  ASSERT_EQ(parent->Count(), 3);
  {
    ModalSteps none;
    parent->Items(1)->Click();
  }
  auto* totals = dynamic_cast<TCFCAccPackDocCDSFrame*>(host->Frames.back());
  ASSERT_TRUE(totals);
  EXPECT_EQ(totals->APParams().AccPack().MstKey, packs.at("P2"));
  EXPECT_EQ(totals->APParams().StDate, Date() - 10);
  EXPECT_EQ(totals->APParams().EndDate, Date() + 30);

  bool asked = false;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      asked = dynamic_cast<TCFCAccPackDocDlg*>(form) != nullptr;
      form->SetModalResult(mrCancel);
    });
    try {
      parent->Items(2)->Click();
    } catch (const EAbort&) {
    }
  }
  EXPECT_TRUE(asked);
}

// The dialog shows a definition and gives it back unchanged, each kind
// with its codes; the subject and the range kinds enable their boxes; a
// wrong account code keeps the dialog open.
TEST_P(DocFollow, TheDefinitionDialogKeepsWhatItShows) {
  struct TDefCase {
    const char* name;
    std::function<void(TCFCDocFollow&)> set;
    bool acc, det, pack, stDate, endDate;
  };
  const std::vector<TDefCase> cases = {
      {"an entity, relative range", entity502, false, false, true, false, false},
      {"an account, fixed range",
       [this](TCFCDocFollow& d) {
         d.Kind = dfkAcc;
         d.MasterCode = QStringLiteral("101");
         d.StDate = day(3);
         d.EndDateKind = fdkDaysAfter;
         d.EndDayCount = 7;
         d.DocsTypes = 5;
         d.DocsKinds = 3;
         d.HideNoDocs = d.IncludeWaitDays = d.ShowFloat = true;
         d.NoRemState = 2;
         d.WillDueState = 1;
       },
       true, false, false, true, false},
      {"a detail limited to an account",
       [](TCFCDocFollow& d) {
         d.Kind = dfkDet;
         d.MasterCode = QStringLiteral("1001");
         d.SingleAccCode = QStringLiteral("101");
         d.StDateKind = fdkDaysAfter;
         d.StDayCount = 2;
         d.OldDueState = 2;
       },
       false, true, false, false, true},
  };
  for (const TDefCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* in = Create<TCFCDocFollow>(nullptr);
    c.set(*in);
    auto* dlg = Create<TCFCDocFollowDefDlg>(nullptr);
    dlg->DefToDialog(*in);
    EXPECT_EQ(dlg->edt_AccCode->Enabled(), c.acc);
    EXPECT_EQ(dlg->edt_DetCode->Enabled(), c.det);
    EXPECT_EQ(dlg->edt_SingleAccCode->Enabled(), c.det);
    EXPECT_EQ(dlg->edt_AccPackCode->Enabled(), c.pack);
    EXPECT_EQ(dlg->edt_StDate->Enabled(), c.stDate);
    EXPECT_EQ(dlg->edt_StDayCount->Enabled(), !c.stDate);
    EXPECT_EQ(dlg->edt_EndDate->Enabled(), c.endDate);
    auto* out = Create<TCFCDocFollow>(nullptr);
    dlg->ResolveMasterCodes();
    dlg->DialogToDef(*out);
    auto* base = Create<TCFCDocFollow>(nullptr);
    EXPECT_EQ(ComponentToDfmText(out, base), ComponentToDfmText(in, base));
    for (TComponent* x : std::initializer_list<TComponent*>{in, out, base, dlg})
      x->Free();
  }
  auto* dlg = Create<TCFCDocFollowDefDlg>(nullptr);
  dlg->cb_Kind->SetItemIndex(dfkAcc);
  dlg->cb_KindChange(nullptr);
  dlg->edt_AccCode->SetCode(QStringLiteral("999"));
  dlg->SetModalResult(mrOk);
  bool canClose = true;
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    dlg->FormCloseQuery(nullptr, canClose);
  }
  EXPECT_FALSE(canClose);
  dlg->SetModalResult(mrCancel);
  canClose = true;
  dlg->FormCloseQuery(nullptr, canClose);
  EXPECT_TRUE(canClose);
  picture(dlg, "CFCDocFollowDefDlg.png");
  dlg->Free();
}

// A definition saved to an XML file, deleted and brought back under its
// group runs the same report; a file holding another class's text is
// refused before anything is stored.
TEST_P(DocFollow, ADefinitionSavedToAFileAndLoadedBackRunsTheSame) {
  const int group = define(0, "G");
  const int key = define(group, "E", entity502);
  auto* tree = Create<TTestDocFollowTreeDlg>(nullptr);
  tree->SetUpDialog();
  tree->SetUp(QString::fromLatin1(SCFCDocFollowClassName), t(SCFCDocFollowKindTitle), false);
  tree->Show();
  QApplication::processEvents();
  tree->NextFile = testkit::tempDir() + QStringLiteral("/follow.xml");
  QFile::remove(tree->NextFile);
  tree->TheTreeView->SetSelected(tree->FindNodeByKey(key));
  tree->btn_SaveXMLClick(nullptr);
  ASSERT_TRUE(QFileInfo::exists(tree->NextFile));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    tree->btn_DeleteClick(nullptr);
  }
  tree->TheTreeView->SetSelected(tree->FindNodeByKey(group));
  {
    ModalSteps steps;
    steps.Answer(mrYes).Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TSelectParentInsDlg*>(f);
      ASSERT_TRUE(d);
      d->TheTreeView->SetSelected(d->FindNodeByKey(group));
      d->SetModalResult(mrOk);
    });
    tree->btn_LoadXMLClick(nullptr);
  }
  const int back =
      number(QStringLiteral("select max(ins_Key) from _orva_Instances where ins_Name = ?"), {DbValue(t("E"))});
  ASSERT_GT(back, key);
  EXPECT_EQ(number(QStringLiteral("select ins_ParentKey from _orva_Instances where ins_Key = ?"), {DbValue(back)}),
            group);
  {
    ModalSteps none;
    tree->TheTreeView->SetSelected(tree->FindNodeByKey(back));
    tree->btn_PreviewClick(nullptr);
  }
  auto* totals = dynamic_cast<TCFCAccPackDocCDSFrame*>(host->Frames.back());
  ASSERT_TRUE(totals);
  EXPECT_EQ(totals->APParams().AccPack().MstKey, packs.at("P2"));
  EXPECT_EQ(totals->APParams().EndDate, Date() + 30);

  QFile saved(tree->NextFile);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  QString xml = QString::fromUtf8(saved.readAll());
  saved.close();
  ASSERT_TRUE(xml.contains(QStringLiteral("inherited TCFCDocFollow&#13;"))) << xml.toStdString();
  xml.replace(QStringLiteral("inherited TCFCDocFollow&#13;"), QStringLiteral("inherited TCFCWizard&#13;"));
  QFile tampered(testkit::tempDir() + QStringLiteral("/follow-other.xml"));
  ASSERT_TRUE(tampered.open(QIODevice::WriteOnly));
  tampered.write(xml.toUtf8());
  tampered.close();
  tree->NextFile = tampered.fileName();
  const int rows = number(QStringLiteral("select count(*) from _orva_Instances"));
  EXPECT_THROW(tree->btn_LoadXMLClick(nullptr), Exception);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _orva_Instances")), rows);
  tree->Free();
}

VIVUR_ACC_ROADS(DocFollow);
