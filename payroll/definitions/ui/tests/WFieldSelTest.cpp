// The payroll field choosers over managers filled in memory: the tree's
// groups (record, state, kind, the determinant a part belongs to, its
// account or detail part) with and without the before-back-pay group, the
// list's search order, its filters and refusals, its filters written back,
// the wait for a running search on close, the tree's search; and on both
// backends, in process and over vivur-server, the event kinds a user may
// not see left out and the kinds' names in the captions.
#include "client/TextFilters.h"
#include "client/tests/AccAppServerFixture.h"
#include "controls/ZfdCheckListBox.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/ui/WFieldSelDlg.h"
#include "payroll/definitions/ui/WDataTreeForm.h"
#include "payroll/definitions/ui/WFieldTreeMaker.h"
#include "payroll/definitions/ui/WReplaceDlg.h"
#include "payroll/definitions/ui/WWageFieldServices.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/RadioGroupItems.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "server/AccUserSessions.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QThread>
#include <atomic>

namespace {

QString fsFa(const char* s) { return QString::fromUtf8(s); }
const QString kFsRLM = QString(QChar(0x200F));

template <class Def>
Def* fsAdd(TWFieldMngr& m, int key, int num, const char* name, int type, int kind = 0) {
  auto d = std::make_unique<Def>(&m);
  d->Key = key;
  d->Num = num;
  d->Name = QString::fromUtf8(name);
  d->DataType = type;
  if constexpr (std::is_same_v<Def, TWFixFieldDef> || std::is_same_v<Def, TWMainFieldDef>)
    d->Kind = kind;
  return static_cast<Def*>(m.Add(std::move(d)));
}

struct TFsLookups : TWFieldMngr {
  static void Rebuild(TWFieldMngr& m) { (m.*(&TFsLookups::RebuildLookups))(); }
};

// Every node of the tree as the path of its captions, in tree order.
QStringList fsPaths(TTreeView* tree) {
  QStringList out;
  for (TTreeNode* n = WFieldTreeStep(tree, nullptr, true); n; n = WFieldTreeStep(tree, n, true)) {
    QStringList path;
    for (TTreeNode* p = n; p; p = p->Parent())
      path.prepend(p->Text());
    out << path.join(QStringLiteral(" / "));
  }
  return out;
}

// OK through a dialog's close query that refuses it: the message shown.
template <class Dlg>
QString fsRefusal(Dlg* dlg) {
  ModalSteps steps;
  steps.Answer(mrOk);
  bool canClose = true;
  dlg->SetModalResult(mrOk);
  dlg->FormCloseQuery(canClose);
  EXPECT_FALSE(canClose);
  return steps.Messages.value(0);
}

class WFieldSelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterWDataSetDefClasses();
    if (!WDataPatDD_DM)
      patterns = Create<TWDataPatDD_DM>(nullptr);
  }
  static void TearDownTestSuite() {
    if (patterns)
      patterns->Free();
    patterns = nullptr;
  }
  void SetUp() override {
    TWCltFieldMngrs& m = WCltFieldMngrs();
    m.Clear();
    fsAdd<TWFixFieldDef>(m.Fix, 1, 12, "rate", wdtAmount, 1);
    auto* grade = fsAdd<TWFixFieldDef>(m.Fix, 2, 14, "grade", wdtEnum, 0);
    grade->EnumGroupKey = 5;
    fsAdd<TWFixFieldDef>(m.Fix, 3, 15, "start", wdtDate, 0);
    fsAdd<TWMainFieldDef>(m.Main, 4, 21, "tax", wdtAmount, 2);
    fsAdd<TWMainFieldDef>(m.Main, 5, 20, "pay", wdtAmount, 1);
    for (TWFieldMngr* x : {static_cast<TWFieldMngr*>(&m.Fix), static_cast<TWFieldMngr*>(&m.Main)})
      TFsLookups::Rebuild(*x);
    TWDDParams p;
    p.MstBaseGroup = 1;
    p.MstGroups = (1u << 3) | (1u << 5);
    mngr = TWDDMngr::New(p);
    params.Mngr = mngr.get();
  }
  void TearDown() override {
    if (tree)
      tree->Free();
    mngr.reset();
    WCltFieldMngrs().Clear();
  }
  QStringList treePaths(bool preBP) {
    if (!tree)
      tree = Create<TTreeView>(nullptr);
    tree->Items()->Clear();
    TWFieldTreeMaker maker;
    maker.PreBPGroup = preBP;
    maker.BuildTree(tree, nullptr, nullptr, 0, 1, mngr->MstDSD());
    return fsPaths(tree);
  }
  TWDDField* column(const char* name) const {
    return static_cast<TWDDField*>(mngr->MstDSD()->FindField(QString::fromLatin1(name)));
  }
  // The value column of a field of a group.
  TWDDField* defined(int group, int num) const {
    TWDDFields* all = mngr->MstDSD()->WFields();
    for (int i = 0; i < all->Count(); ++i)
      if (TWDDField* f = all->GetItem(i); f->Group == group && f->FieldDef && f->FieldDef->Num == num && !f->SubKind)
        return f;
    return nullptr;
  }
  static QStringList captions(TListBox* lb) {
    QStringList out;
    for (int i = 0; i < lb->Count(); ++i)
      out << lb->Items()->Strings(i);
    return out;
  }
  static TWDataPatDD_DM* patterns;
  std::unique_ptr<TWDDMngr> mngr;
  TWFSParams params;
  TTreeView* tree = nullptr;
};
TWDataPatDD_DM* WFieldSelTest::patterns = nullptr;

}  // namespace

TEST_F(WFieldSelTest, TheTreeHangsFieldsUnderRecordStateKindAndTheirDeterminant) {
  const QStringList paths = treePaths(false);
  const QString fix = fsFa("مشخصات پايه پرسنلي / فيلدهاي قابل تعريف / ");
  const QString main = fsFa("اطلاعات اصلي حقوق / ");
  const QString grade = fix + fsFa("مشخصات / grade - ") + kFsRLM + QStringLiteral("FI14");
  for (const QString& p :
       {fsFa(SWDisplayOrderCaption), fix + fsFa("حکم / rate - ") + kFsRLM + QStringLiteral("FI12"), grade,
        // The determinant's parts under the field's own group, the account
        // and detail parts under theirs.
        grade + QStringLiteral(" / ") + WFieldColCaption(1, QString()).trimmed(),
        grade + QStringLiteral(" / ") + WFieldColCaption(2, QString()).trimmed(),
        grade + fsFa(" / حساب / ") + WFieldColCaption(7, QString()).trimmed(),
        grade + fsFa(" / تفصيلي / ") + WFieldColCaption(10, QString()).trimmed(),
        main + fsFa("فيلدهاي قابل تعريف - آخرين حقوق ثبت شده / مزايا / pay - ") + kFsRLM + QStringLiteral("NM20"),
        main + fsFa("فيلدهاي قابل تعريف - آخرين حقوق ثبت شده / کسور / tax - ") + kFsRLM + QStringLiteral("NM21"),
        main + fsFa("فيلدهاي قابل تعريف - وضعيت پيش از معوقه / مزايا / pay - ") + kFsRLM + QStringLiteral("OM20")})
    EXPECT_TRUE(paths.contains(p)) << p.toStdString();
  // The personnel kinds in their order (0 before 1) though rate comes
  // first among the fields; benefits before deductions.
  EXPECT_LT(paths.indexOf(grade), paths.indexOf(fix + fsFa("حکم")));
  EXPECT_LT(paths.indexOf(main + fsFa("فيلدهاي قابل تعريف - آخرين حقوق ثبت شده / مزايا")),
            paths.indexOf(main + fsFa("فيلدهاي قابل تعريف - آخرين حقوق ثبت شده / کسور")));
  // The personnel table's own columns as fixed fields.
  EXPECT_TRUE(paths.contains(fsFa("مشخصات پايه پرسنلي / فيلدهاي ثابت")));
  EXPECT_TRUE(paths.contains(main + fsFa("فيلدهاي ثابت")));
  // Every field is a node once.
  int fieldNodes = 0;
  for (TTreeNode* n = WFieldTreeStep(tree, nullptr, true); n; n = WFieldTreeStep(tree, n, true))
    fieldNodes += n->Data ? 1 : 0;
  EXPECT_EQ(fieldNodes, mngr->MstDSD()->Fields()->Count());

  // The state before back pay as a top group of its own: no state groups.
  const QStringList pre = treePaths(true);
  EXPECT_TRUE(pre.contains(fsFa("اطلاعات اصلي حقوق - وضعيت پيش از معوقه / مزايا / pay - ") + kFsRLM +
                           QStringLiteral("OM20")));
  EXPECT_TRUE(pre.contains(main + fsFa("مزايا / pay - ") + kFsRLM + QStringLiteral("NM20")));
  for (const QString& p : pre)
    EXPECT_FALSE(p.contains(fsFa("آخرين حقوق ثبت شده")) || p.contains(fsFa("فيلدهاي قابل تعريف - وضعيت")))
        << p.toStdString();
}

TEST_F(WFieldSelTest, TheSearchListsExactThenPrefixInsideBlanksAndWords) {
  std::vector<TWFieldCand> cands;
  for (const char* c : {"zz", "x ab c y", "c ab", "ab x c", "ab cd", "ab c", "AB C"})
    cands.push_back({QString::fromUtf8(c), nullptr});
  auto all = [](const TWFieldCand&) { return true; };
  auto found = [&](const QString& text, const std::function<bool(const TWFieldCand&)>& accepted) {
    QStringList out;
    for (const TWFieldCand& c : WFieldSearch(cands, text, accepted))
      out << c.Caption;
    return out;
  };
  // "AB C" and "ab c" are two captions; each pass adds in candidate order.
  EXPECT_EQ(found(QStringLiteral("AB C"), all),
            (QStringList{"ab c", "AB C", "ab cd", "x ab c y", "ab x c", "c ab"}));
  EXPECT_EQ(found(QString(), all), (QStringList{"zz", "x ab c y", "c ab", "ab x c", "ab cd", "ab c", "AB C"}));
  EXPECT_EQ(found(QStringLiteral("AB C"), [](const TWFieldCand& c) { return c.Caption != QLatin1String("ab c"); }),
            (QStringList{"AB C", "ab cd", "x ab c y", "ab x c", "c ab"}));
  // Keheh and yeh match kaf and yeh either way.
  cands = {{fsFa("کد يارانه"), nullptr}, {fsFa("نام"), nullptr}};
  EXPECT_EQ(found(fsFa("كد یا"), all), QStringList{fsFa("کد يارانه")});
}

TEST_F(WFieldSelTest, TheListOffersItsCategoriesFiltersAndRefusesAnEmptyChoice) {
  auto* dlg = Create<TWFieldSelDlg>(nullptr);
  QList<TDDField*> chosen;
  params.SearchKey = QLatin1Char('r');
  params.MultiSelect = true;
  params.DisabledDataTypes = 1u << wdtDate;
  dlg->Setup(params, chosen);
  EXPECT_EQ(dlg->ListedCategories(), (std::vector<int>{0, 1, 3, 4, 6}));
  EXPECT_EQ(dlg->clb_FieldCats->Items()->Strings(4),
            fsFa("اطلاعات اصلي حقوق - فيلدهاي قابل تعريف - وضعيت پيش از معوقه"));
  EXPECT_EQ(dlg->edt_SrchStr->GetText(), QStringLiteral("r"));
  EXPECT_FALSE(dlg->clb_DataTypes->ItemEnabled(wdtDate));
  EXPECT_FALSE(dlg->clb_DataTypes->Checked(wdtDate));
  EXPECT_TRUE(dlg->clb_FixKinds->Enabled());
  EXPECT_TRUE(dlg->lb_Res->MultiSelect());
  // Only the defined personnel fields, amounts unticked: no rate.
  dlg->edt_SrchStr->SetText(QString());
  for (int i = 0; i < dlg->clb_FieldCats->Count(); ++i)
    dlg->clb_FieldCats->SetChecked(i, i == 1);
  dlg->clb_DataTypes->SetChecked(wdtAmount, false);
  dlg->RunPendingSearch();
  QStringList shown = captions(dlg->lb_Res);
  EXPECT_FALSE(shown.isEmpty());
  ASSERT_GT(shown.size(), 1);
  EXPECT_EQ(shown[0], fsFa(SWDisplayOrderCaption));
  for (const QString& c : shown.mid(1))
    EXPECT_TRUE(c.contains(QStringLiteral("grade"))) << c.toStdString();
  EXPECT_EQ(dlg->lb_Res->ItemIndex(), 0);
  // The date type is disabled: ticking every type leaves it out.
  dlg->cb_AllDataTypes->SetState(cbChecked);
  dlg->cb_AllDataTypesClick();
  EXPECT_TRUE(dlg->clb_DataTypes->Checked(wdtAmount));
  EXPECT_FALSE(dlg->clb_DataTypes->Checked(wdtDate));
  dlg->RunPendingSearch();
  shown = captions(dlg->lb_Res);
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const QString& c) { return c.contains("rate"); }));
  EXPECT_FALSE(std::any_of(shown.begin(), shown.end(), [](const QString& c) { return c.contains("start"); }));
  // Down in the search box goes to the first result.
  quint16 key = 40;
  dlg->lb_Res->SetItemIndex(-1);
  dlg->edt_SrchStrKeyDown(key);
  EXPECT_EQ(dlg->lb_Res->ItemIndex(), 0);
  // No category: nothing shown, and OK is refused with nothing taken.
  dlg->cb_AllFieldCats->SetState(cbUnchecked);
  dlg->cb_AllFieldCatsClick();
  dlg->RunPendingSearch();
  EXPECT_EQ(dlg->lb_Res->Count(), 0);
  EXPECT_EQ(fsRefusal(dlg), fsFa(SWNoFieldSelected));
  EXPECT_TRUE(chosen.isEmpty());
  // Two chosen, in the list's order; the filters go back into the
  // parameters, the categories the list does not show keep their bits.
  dlg->clb_FieldCats->SetChecked(1, true);
  dlg->clb_FieldCats->SetChecked(3, true);
  dlg->RunPendingSearch();
  ASSERT_GE(dlg->lb_Res->Count(), 2);
  dlg->lb_Res->SetSelected(0, true);
  dlg->lb_Res->SetSelected(1, true);
  const QString first = dlg->lb_Res->Items()->Strings(0), second = dlg->lb_Res->Items()->Strings(1);
  bool canClose = true;
  dlg->SetModalResult(mrOk);
  dlg->FormCloseQuery(canClose);
  EXPECT_TRUE(canClose);
  ASSERT_EQ(chosen.size(), 2);
  EXPECT_EQ(chosen[0]->Desc, first);
  EXPECT_EQ(chosen[1]->Desc, second);
  EXPECT_EQ(params.Categories, 0x7fffu & ~((1u << 0) | (1u << 3) | (1u << 6)));
  EXPECT_EQ(params.DataTypes & ~params.DisabledDataTypes, 0x3fffu & ~(1u << wdtDate));
  dlg->Free();
}

namespace {

// A chooser whose search dawdles over each candidate.
class TSlowFieldSelDlg : public TWFieldSelDlg {
 public:
  using TWFieldSelDlg::TWFieldSelDlg;
  std::atomic<int>* Steps = nullptr;

 protected:
  void SearchStep() override {
    QThread::msleep(2);
    ++*Steps;
  }
};

}  // namespace

TEST_F(WFieldSelTest, ClosingDuringASearchWaitsForIt) {
  std::atomic<int> steps{0};
  QList<TDDField*> chosen;
  auto slow = [&] {
    auto* dlg = new TSlowFieldSelDlg(nullptr);
    dlg->Steps = &steps;
    dlg->AfterConstruction();
    dlg->Setup(params, chosen);
    return dlg;
  };
  // A whole search's steps, waited for.
  TSlowFieldSelDlg* dlg = slow();
  ASSERT_GT(dlg->Candidates().size(), size_t(20));
  dlg->RunPendingSearch();
  const int whole = steps.exchange(0);
  ASSERT_GT(whole, 20);
  dlg->Free();
  // Closed while its search runs: the search goes to its end before the
  // chooser goes, and nothing of it runs afterwards.
  dlg = slow();
  dlg->TheTimerTimer();
  ASSERT_TRUE(dlg->Searching());
  dlg->Free();
  const int atClose = steps.load();
  EXPECT_EQ(atClose, whole);
  QThread::msleep(30);
  EXPECT_EQ(steps.load(), atClose);
}

TEST_F(WFieldSelTest, TheTreeChooserFindsByWordsAndKeepsToTheGivenList) {
  // Only the offered columns, the determinant's parts among them.
  TStrings offered;
  for (const char* name : {"fi_FI12", "fi_FI14", "mi_MA20"})
    if (TWDDField* f = column(name))
      offered.AddObject(f->Desc, f);
  ASSERT_EQ(offered.Count(), 3);
  params.Items = &offered;
  auto* dlg = Create<TWFieldSelTreeDlg>(nullptr);
  QList<TDDField*> chosen;
  dlg->Setup(params, chosen);
  int fields = 0;
  for (TTreeNode* n = WFieldTreeStep(dlg->trv_Data, nullptr, true); n; n = WFieldTreeStep(dlg->trv_Data, n, true))
    fields += n->Data ? 1 : 0;
  EXPECT_EQ(fields, 3);
  // Words with "*" on both sides match a field by its description, a group
  // by its caption; from the top, then on, then back.
  dlg->edt_SrchStr->SetText(QStringLiteral("pay"));
  dlg->btn_FindTopClick();
  ASSERT_NE(dlg->trv_Data->Selected(), nullptr);
  EXPECT_EQ(WFieldOfNode(dlg->trv_Data->Selected()), column("mi_MA20"));
  EXPECT_EQ(dlg->lbl_WField->Caption(), column("mi_MA20")->Desc);
  dlg->edt_SrchStr->SetText(fsFa("حقوق"));
  dlg->btn_FindTopClick();
  ASSERT_NE(dlg->trv_Data->Selected(), nullptr);
  EXPECT_EQ(dlg->trv_Data->Selected()->Text(), fsFa("اطلاعات اصلي حقوق"));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    dlg->edt_SrchStr->SetText(QStringLiteral("zz q"));
    dlg->Find(true);
    EXPECT_EQ(steps.Messages, QStringList{FormatV(fsFa(SWFieldSrchNotFound), QStringLiteral("zz q"))});
    EXPECT_EQ(dlg->trv_Data->Selected()->Text(), fsFa("اطلاعات اصلي حقوق"));
  }
  // A group is no choice.
  EXPECT_EQ(fsRefusal(dlg), fsFa(SWNoFieldSelected));
  dlg->edt_SrchStr->SetText(QStringLiteral("rate"));
  dlg->Find(false);
  ASSERT_NE(dlg->trv_Data->Selected(), nullptr);
  EXPECT_EQ(WFieldOfNode(dlg->trv_Data->Selected()), column("fi_FI12"));
  bool canClose = true;
  dlg->SetModalResult(mrOk);
  dlg->FormCloseQuery(canClose);
  EXPECT_TRUE(canClose);
  EXPECT_EQ(chosen, QList<TDDField*>{column("fi_FI12")});
  EXPECT_FALSE(wdefstest::SavePicture(dlg, QStringLiteral("WFieldSelTreeDlg.png")).isEmpty());
  dlg->Free();
  auto* list = Create<TWFieldSelDlg>(nullptr);
  params.Items = nullptr;
  list->Setup(params, chosen);
  list->RunPendingSearch();
  EXPECT_FALSE(wdefstest::SavePicture(list, QStringLiteral("WFieldSelDlg.png")).isEmpty());
  list->Free();
}

TEST_F(WFieldSelTest, TheReplaceDialogOffersTheMarkedRowsAndRefusesEqualTexts) {
  TWReplaceOptions o;
  o.SrchStr = QStringLiteral("12");
  o.ReplaceStr = QStringLiteral("13");
  o.SearchScope = 3;
  o.SearchKind = 2;
  o.Confirm = true;
  auto* dlg = Create<TWReplaceDlg>(nullptr);
  // Marked rows: their scope, with their count, chosen.
  dlg->Load(QStringLiteral("rate"), o, 23);
  EXPECT_EQ(dlg->Caption(), fsFa(SWReplaceCaption) + QStringLiteral("rate"));
  EXPECT_EQ(dlg->rg_SearchScope->ItemIndex(), 3);
  EXPECT_EQ(dlg->rg_SearchScope->Items()->Strings(3), FormatV(fsFa(SWReplaceMarkedCount), 23));
  EXPECT_TRUE(RadioGroupItemEnabled(dlg->rg_SearchScope, 3));
  // None marked: the remembered marked-rows scope falls back to every row.
  dlg->Load(QStringLiteral("rate"), o, 0);
  EXPECT_EQ(dlg->rg_SearchScope->ItemIndex(), 0);
  EXPECT_EQ(dlg->rg_SearchScope->Items()->Strings(3), fsFa(SWReplaceMarked));
  EXPECT_FALSE(RadioGroupItemEnabled(dlg->rg_SearchScope, 3));
  EXPECT_EQ(dlg->rg_SearchKind->ItemIndex(), 2);
  EXPECT_TRUE(dlg->cb_Confirm->Checked());
  // Equal texts are refused and the dialog stays.
  dlg->edt_ReplaceStr->SetText(QStringLiteral("12"));
  EXPECT_EQ(fsRefusal(dlg), fsFa(SWReplaceSameTexts));
  dlg->Free();
  // Cancel leaves the options; OK takes the choices.
  ModalSteps steps;
  steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TWReplaceDlg*>(f);
    ASSERT_NE(d, nullptr);
    d->edt_ReplaceStr->SetText(QStringLiteral("14"));
    d->rg_SearchScope->SetItemIndex(1);
    d->cb_ReplaceAll->SetChecked(true);
    f->SetModalResult(mrOk);
  });
  EXPECT_FALSE(TWReplaceDlg::Execute(QStringLiteral("rate"), o, 0));
  EXPECT_EQ(o.ReplaceStr, QStringLiteral("13"));
  EXPECT_EQ(o.SearchScope, 3);
  EXPECT_TRUE(TWReplaceDlg::Execute(QStringLiteral("rate"), o, 0));
  EXPECT_EQ(o.ReplaceStr, QStringLiteral("14"));
  EXPECT_EQ(o.SearchScope, 1);
  EXPECT_TRUE(o.ReplaceAll);
}

TEST_F(WFieldSelTest, TheDesignersPayrollTreeFindsColumnsByDescriptionAndGroupsByCaption) {
  auto* form = new TWDataTreeForm(nullptr, mngr->DataDef());
  form->AfterConstruction();
  form->Fill();
  // The payroll columns hang as the field tree does.
  QStringList paths = fsPaths(form->trv_Data);
  const QString top = mngr->MstDSD()->Desc;
  EXPECT_TRUE(paths.contains(top + fsFa(" / اطلاعات اصلي حقوق / فيلدهاي قابل تعريف - آخرين حقوق ثبت شده / مزايا / pay - ") +
                             kFsRLM + QStringLiteral("NM20")))
      << paths.join(QLatin1Char('\n')).toStdString();
  // A column's description holds the group's prefix its node's caption
  // leaves out; a group is found by its caption.
  auto find = [&](const QString& text) {
    form->edt_SrchStr->SetText(text);
    form->btn_FindClick(form->btn_FindTop);
    return form->trv_Data->Selected();
  };
  TTreeNode* pay = find(QStringLiteral("NM20"));
  ASSERT_NE(pay, nullptr);
  EXPECT_EQ(WFieldOfNode(pay), column("mi_MA20"));
  EXPECT_EQ(form->lbl_WField->Caption(), column("mi_MA20")->Desc);
  const QString prefix = WDDGroupCaptionPrefix(wrkMainOther);
  TTreeNode* old = find(prefix + QStringLiteral(": pay"));
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(WFieldOfNode(old), defined(wrkMainOther, 20));
  TTreeNode* kinds = find(fsFa("کسور"));
  ASSERT_NE(kinds, nullptr);
  EXPECT_EQ(WFieldOfNode(kinds), nullptr);
  EXPECT_EQ(kinds->Text(), fsFa("کسور"));
  form->Free();
}

namespace {

// Events of two kinds, one restricted, the user given it or not.
class WFieldSelKindsTest : public AccAppServerTest {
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
        "insert into _WTransKinds (trk_Code, trk_Name, trk_Restricted) values (10, 'loan', 1)");
    for (int code : {10, 20}) {
      const int key = kindKey(code);
      WDataTables::CreateTransInfTable(*conn, key);
      conn->execute(QStringLiteral("insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_TransKindKey) "
                                   "values (?, ?, ?, 0, ?)"),
                    {DbValue(code), DbValue(code), DbValue(QStringLiteral("r%1: amount").arg(code)), DbValue(key)});
    }
  }
  void TearDown() override {
    mngr.reset();
    if (patterns)
      patterns->Free();
    patterns = nullptr;
    WCltFieldMngrs().Clear();
    AccAppServerTest::TearDown();
  }
  int kindKey(int code) {
    return conn->scalar(QStringLiteral("select trk_Key from _WTransKinds where trk_Code = ?"), {DbValue(code)}).toInt();
  }
  // Logs in again, given the restricted kind or not, and builds a manager
  // of personnel with the events of every kind.
  void logInAs(bool loan) {
    app->LogoutCurrent();
    conn->execute(QStringLiteral("delete from _UserWTransKind"));
    if (loan)
      conn->execute(QStringLiteral("insert into _UserWTransKind (uwtrk_UserNum, uwtrk_WTransKindKey) "
                                   "select u_Num, ? from _Users where u_IsGroup = 0"),
                    {DbValue(kindKey(10))});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
    WCltFieldMngrs().Load();
    TWDDParams p;
    p.MstBaseGroup = 1;
    p.MstGroups = 1u << 7;
    mngr = TWDDMngr::New(p);
    params = TWFSParams();
    params.Mngr = mngr.get();
  }
  // The captions the list offers for events, and the tree's event groups.
  QStringList listed() {
    auto* dlg = Create<TWFieldSelDlg>(nullptr);
    QList<TDDField*> chosen;
    dlg->Setup(params, chosen);
    QStringList out;
    for (const TWFieldCand& c : dlg->Candidates())
      if (c.Field->Group == wrkTrans && c.Field->FieldDef)
        out << c.Caption;
    dlg->Free();
    return out;
  }
  QStringList eventGroups() {
    auto* dlg = Create<TWFieldSelTreeDlg>(nullptr);
    QList<TDDField*> chosen;
    dlg->Setup(params, chosen);
    QStringList out;
    for (TTreeNode* n = dlg->trv_Data->Items()->GetFirstNode(); n; n = n->GetNextSibling())
      if (n->Text().startsWith(fsFa("رخداد ")))
        out << n->Text();
    dlg->Free();
    return out;
  }
  TWDataPatDD_DM* patterns = nullptr;
  std::unique_ptr<TWDDMngr> mngr;
  TWFSParams params;
};

}  // namespace

TEST_P(WFieldSelKindsTest, AKindTheUserMayNotSeeIsLeftOutAndEachKindNamesItsFields) {
  logInAs(false);
  const QString pp = WDDGroupCaptionPrefix(wrkTrans);
  EXPECT_EQ(listed(), QStringList{ArabicizeKafYeh(pp + QStringLiteral(" overtime: r20: amount - ") + kFsRLM +
                                                  QStringLiteral("TR20"))});
  EXPECT_EQ(eventGroups(), QStringList{fsFa("رخداد overtime")});
  logInAs(true);
  EXPECT_EQ(listed().size(), 2);
  // By the kinds' codes: loan (10) before overtime (20).
  EXPECT_EQ(eventGroups(), (QStringList{fsFa("رخداد loan"), fsFa("رخداد overtime")}));
}

// The export definitions' field chooser offers one kind's defined fields
// and answers the chosen one's key; its number, name and type follow.
TEST_P(WFieldSelKindsTest, TheExportChooserOffersOneKindsFieldsAndAnswersTheChosenKey) {
  logInAs(true);
  IWageFieldServices& services = WWageFieldServices();
  const int fieldKey =
      conn->scalar(QStringLiteral("select trd_Key from _WTransDef where trd_Num = 20")).toInt();
  QStringList offered;
  ModalSteps steps;
  steps.Then([&](TCustomForm* f) {
    auto* dlg = dynamic_cast<TWFieldSelDlg*>(f);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Caption(), QStringLiteral("pick"));
    EXPECT_FALSE(dlg->clb_FieldCats->Enabled());
    dlg->RunPendingSearch();
    for (const TWFieldCand& c : dlg->Candidates())
      offered << c.Field->FieldName;
    dlg->lb_Res->SetItemIndex(0);
    dlg->SetModalResult(mrOk);
  });
  int chosen = 0;
  EXPECT_TRUE(services.ChooseField(wfgTrans, kindKey(20), QStringLiteral("pick"), chosen));
  EXPECT_EQ(chosen, fieldKey);
  EXPECT_EQ(offered, QStringList{QStringLiteral("wtr_TR20")});
  int num = 0;
  QString name;
  const TWExpFieldInfo info = services.FieldInfo(wfgTrans, fieldKey, num, name);
  EXPECT_TRUE(info.IsSet);
  EXPECT_EQ(num, 20);
  EXPECT_EQ(name, QStringLiteral("r20: amount"));
  EXPECT_EQ(info.DataType, int(wdtAmount));
  EXPECT_FALSE(services.FieldInfo(wfgTrans, fieldKey + 100, num, name).IsSet);
}

VIVUR_ACC_ROADS(WFieldSelKindsTest);
