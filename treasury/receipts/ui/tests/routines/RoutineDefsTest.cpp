// Receipt and payment routines on both backends, in process and over
// vivur-server: a routine's defaults and its parent chain, the defaults
// check with its warnings, the definition dialog's checks, enabling rules
// and pages, and the routines' tree from the main window.
#include "../ReceiptsFixture.h"

#include "client/OrvaUtils.h"
#include "client/RequestEval.h"
#include "client/tests/TreeLabelTyping.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/SelectParentInsDlg.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdTypes.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCAccPackSelectTree.h"
#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/CFCWizard.h"
#include "treasury/receipts/ui/CFCWizardDlgs.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The routines' tree with the file dialog answered by the test.
class TTestWizardsTreeDlg : public TCFCWizardsTreeDlg {
  VIVUR_CLASS(TTestWizardsTreeDlg)
 public:
  explicit TTestWizardsTreeDlg(TComponent* owner) : TCFCWizardsTreeDlg(owner) {}
  QString NextFile;

 protected:
  // Answers for saving and loading alike, as the kind is ignored. An empty NextFile acts as a
  // cancelled dialog, so a test sets the name before it calls the save or load button.
  bool ChooseXMLFile(QString& fileName, TXMLFileDlgKind) override {
    fileName = NextFile;
    return !NextFile.isEmpty();
  }
};

class Routines : public ReceiptsTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    // A skip or a fatal failure in the base set-up returns from that function alone, so this one
    // has to stop by itself before it uses conn and app.
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCAccPacksDD();
    RequireCFCDocsDD();
    RegisterReceiptsCommands();
    grantAllBut(-1);
    acc = account({{"acc_num", 1}, {"acc_name", "A"}});
    accCode = conn->scalar(QStringLiteral("select acc_Code from _Accs where acc_Key = ?"), {DbValue(acc)}).toString();
    // The centre's code is 12, which is why the tests name its entity 12/1. pack() writes this key
    // and the account's into the rows it inserts, so both are made before any test body runs.
    bank = centre("12", OpKindBank, "ملت");
    // Exceptions that reach the handler are collected instead of shown. The tree test ends by
    // requiring that the list is still empty.
    SetShowExceptionHandler([this](const Exception& e) { Shown << e.Message; });
  }
  void TearDown() override {
    // The handler holds a pointer to this fixture and the tree test's RoutineEditor holds
    // references to its locals. Both outlive the test unless they are reset here, also when an
    // assertion ended the test early.
    SetShowExceptionHandler(nullptr);
    TCFCWizardsTreeDlg::RoutineEditor = nullptr;
    // Runs before the base tear-down, so the components go while the fixture's connection and
    // application are still there.
    for (TComponent* c : owned)
      c->Free();
    owned.clear();
    ReceiptsTest::TearDown();
  }
  // Every facility but `withdrawn` (-1: none), taken by the client at once.
  void grantAllBut(int withdrawn) {
    // Starts from the full set and takes one facility out, so a refusal seen by a test can be put
    // down to that facility alone.
    TExtSet s(FacilitySetCount);
    s.Fill();
    if (withdrawn >= 0)
      s.Exclude(withdrawn);
    // There is no where clause: the user rows get the same set, whichever user the session runs
    // as.
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(s.ToHex())});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }
  // Makes an entity on the fixture's bank and account and answers its key. The key is read back by
  // code, so a code should be used once per test or the answer is ambiguous.
  int pack(const char* code, const char* name) {
    conn->execute(QStringLiteral("insert into _CFCAccPacks (cfcap_Code, cfcap_Name, cfcap_CenterKey, cfcap_AccKey, "
                                 "cfcap_Type, cfcap_DocStates) values (?, ?, ?, ?, 0, 1)"),
                  {DbValue(QString::fromLatin1(code)), DbValue(t(name)), DbValue(bank), DbValue(acc)});
    return number(QStringLiteral("select cfcap_Key from _CFCAccPacks where cfcap_Code = ?"),
                  {DbValue(QString::fromLatin1(code))});
  }
  // Passes ownership to TearDown. A component handed over here must not be freed by the test as
  // well, or it would be freed twice.
  template <class T>
  T* own(T* c) {
    owned.push_back(c);
    return c;
  }
  TCFCWizard* routine() { return own(Create<TCFCWizard>(nullptr)); }
  // What a routine set by `set` stores over a new one.
  QString textOf(const std::function<void(TCFCWizard&)>& set) {
    TCFCWizard* w = routine();
    set(*w);
    // The second, untouched routine is the base of the comparison: the text holds the properties
    // that differ from it. With nothing set, both are equal and the text has no assignment at all.
    return ComponentToDfmText(w, routine());
  }
  // Stores through the application like a client does, not by SQL, and answers the new key. Parent
  // 0 gives a routine without a parent. The name goes through t(), the text goes in as it is.
  int insert(int parent, const char* name, const QString& dfm) {
    return app->InsertInstance(parent, t(name), QString::fromLatin1(SCFCWizardClassName), dfm, 0, 0);
  }
  TCFCWizardDefDlg* dialog(const std::function<void(TCFCWizard&)>& set = {}) {
    auto* d = own(Create<TCFCWizardDefDlg>(nullptr));
    TCFCWizard* w = routine();
    // Calling an empty std::function would throw, and the default argument is an empty one:
    // without it the dialog gets a new routine.
    if (set)
      set(*w);
    d->LoadRoutine(*w);
    return d;
  }
  // The dialog's refusal, empty when accepted.
  static QString refusalOf(TCFCWizardDefDlg* d) {
    // Turns the exception that CheckDefinition refuses with into its text, so the table of cases
    // can compare strings, with an empty one for acceptance.
    try {
      d->CheckDefinition();
    } catch (const Exception& e) {
      return e.Message;
    }
    return QString();
  }
  void picture(TControl* c, const QString& name) {
    // With the variable set the pictures outlast the run; otherwise they go to the test's
    // temporary directory.
    const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name;
    SaveScreenshot(c, path);
    EXPECT_GT(QFileInfo(path).size(), 0) << name.toStdString();
  }
  // Reads the table directly, so the tests compare what was really stored and not what a loaded
  // routine makes of it together with its parent.
  QString storedText(int key) {
    return conn->scalar(QStringLiteral("select ins_Dfm from _orva_Instances where ins_Key = ?"), {DbValue(key)})
        .toString();
  }
  int acc = 0, bank = 0;
  QString accCode;
  QStringList Shown;
  std::vector<TComponent*> owned;
};

// Builds the expected text of a warning: the code takes the place of %s, so 99/9 in the entity
// format gives the message for that entity. A format with several %s would get the same code in
// all of them.
QString warning(const char* format, const QString& code) {
  return QString::fromUtf8(format).replace(QStringLiteral("%s"), code);
}

}  // namespace

VIVUR_DEFINE_CLASS(TTestWizardsTreeDlg, TCFCWizardsTreeDlg, CreatableFactory<TTestWizardsTreeDlg>(),
                   [](TClassBuilder<TTestWizardsTreeDlg>&) {})

// A new routine: a receipt of one main line without instruments, the sub
// side any account, every centre kind, entity type, state and instrument
// kind admitted. A child reads its parent's stored values first and keeps
// its own name; an unknown key loads nothing.
TEST_P(Routines, ANewRoutineHasItsDefaultsAndAChildReadsItsParentFirst) {
  TCFCWizard* w = routine();
  EXPECT_FALSE(w->IsCre);
  EXPECT_FALSE(w->MultipleTranses);
  EXPECT_TRUE(w->Side1SingleAccPack);
  EXPECT_EQ(w->Kind2, wskAnyAcc);
  for (TAccPackDef* p : {w->AccPackDef1(), w->AccPackDef2()}) {
    // Masks with one bit per choice, here with their bits all on: 15 is four centre kinds, 7 three
    // types, 63 six states, and 127 below is seven instrument kinds.
    EXPECT_EQ(p->CenterKinds, 15);
    EXPECT_EQ(p->Types, 7);
    EXPECT_EQ(p->DocStates, 63);
    EXPECT_EQ(p->Fin_UnfinCtrl, wfcBoth);
    EXPECT_FALSE(p->DefaultCanNotBeChanged);
  }
  for (TDocDef* d : {w->DocDef1(), w->DocDef2()}) {
    EXPECT_EQ(d->Kind, wdkNone);
    EXPECT_EQ(d->DocKinds, 127);
  }
  // The three detail levels start at 1, which is the first item of the dialog's level combos, so
  // the sum is 3.
  EXPECT_EQ(w->DocDet1In1Num + w->DocDet1In2Num + w->DocDet2In2Num, 3);
  // An untouched routine stores nothing.
  EXPECT_EQ(textOf([](TCFCWizard&) {}).count(QLatin1Char('=')), 0);

  // The parent sets values on the routine itself and on its nested parts, to show that inheritance
  // reaches both. Desc1 is the one property that parent and child both store, so it shows which of
  // the two wins.
  const int parent = insert(0, "پدر", textOf([](TCFCWizard& p) {
                              p.IsCre = true;
                              p.Desc1 = t("شرح پدر");
                              p.AccPackDef1()->DefaultCode = QStringLiteral("12/1");
                              p.AccDefaults2()->DefaultDet2Code = QStringLiteral("77");
                              p.AccPackDef2()->Types = 2;
                            }));
  const int child = insert(parent, "فرزند", textOf([](TCFCWizard& c) {
                             c.Desc1 = t("شرح فرزند");
                             c.DocDef2()->Kind = wdkMainCashed;
                           }));
  TCFCWizard* loaded = routine();
  loaded->LoadInstance(child);
  EXPECT_EQ(loaded->InstanceName, t("فرزند"));
  EXPECT_TRUE(loaded->IsCre);
  EXPECT_EQ(loaded->Desc1, t("شرح فرزند"));
  EXPECT_EQ(loaded->AccPackDef1()->DefaultCode, QStringLiteral("12/1"));
  EXPECT_EQ(loaded->AccDefaults2()->DefaultDet2Code, QStringLiteral("77"));
  // Types was stored by the parent and arrives as 2, while CenterKinds of the same nested part was
  // stored by neither and keeps its default 15. Stored values are laid over the defaults property
  // by property, not part by part.
  EXPECT_EQ(loaded->AccPackDef2()->Types, 2);
  EXPECT_EQ(loaded->AccPackDef2()->CenterKinds, 15);
  EXPECT_EQ(loaded->DocDef2()->Kind, wdkMainCashed);

  TCFCWizard* none = routine();
  // A key that no row has raises nothing: the routine keeps its defaults and an empty name.
  none->LoadInstance(999999);
  EXPECT_TRUE(none->InstanceName.isEmpty());
  EXPECT_EQ(none->Kind2, wskAnyAcc);
}

// Default codes that are gone warn one by one in order (OK only), are
// dropped for the run and the run goes on; a fixed entity that is gone is
// no longer fixed; nothing goes back to the stored routine.
TEST_P(Routines, TheDefaultsCheckWarnsOfEachMissingCodeInOrder) {
  // The entity, the account and this detail exist, so the codes built from them pass the check.
  // Codes such as 99/9, 771 or 991 have no row behind them.
  const int packKey = pack("12/1", "جاري");
  const int det = detail({{"det_num", 1}, {"det_name", "d"}});
  const QString detCode =
      conn->scalar(QStringLiteral("select det_Code from _Dets where det_Key = ?"), {DbValue(det)}).toString();
  // Each case fills a routine, lists the warnings in the order they must come, and looks at the
  // routine after the check. The name also serves as the stored routine's name.
  const struct {
    const char* name;
    std::function<void(TCFCWizard&)> set;
    QStringList warnings;
    std::function<void(const TCFCWizard&)> after;
  } cases[] = {
      {"a fixed entity that is gone",
       [](TCFCWizard& w) {
         w.AccPackDef1()->DefaultCode = QStringLiteral("99/9");
         w.AccPackDef1()->DefaultCanNotBeChanged = true;
       },
       {warning(SCFCWizDefAccPackNotFound, QStringLiteral("99/9"))},
       [](const TCFCWizard& w) {
         // The three go together: the code is emptied, no key is resolved, and the fixed mark is
         // lifted so the run does not insist on an entity that is not there. The next case has the
         // same missing code without the mark, and there the code stays and nothing is said.
         EXPECT_FALSE(w.AccPackDef1()->DefaultCanNotBeChanged);
         EXPECT_TRUE(w.AccPackDef1()->DefaultCode.isEmpty());
         EXPECT_EQ(w.AccPackDef1()->DefaultKey, 0);
       }},
      {"a proposed entity that is gone",
       [](TCFCWizard& w) { w.AccPackDef1()->DefaultCode = QStringLiteral("99/9"); },
       {},
       [](const TCFCWizard& w) { EXPECT_EQ(w.AccPackDef1()->DefaultCode, QStringLiteral("99/9")); }},
      {"a fixed entity of the sub side that exists",
       [](TCFCWizard& w) {
         // A new routine's sub side takes any account. This kind makes it name an entity, which is
         // what AccPackDef2 describes.
         w.Kind2 = wskAnyAccPack;
         w.AccPackDef2()->DefaultCode = QStringLiteral("12/1");
         w.AccPackDef2()->DefaultCanNotBeChanged = true;
       },
       {},
       [packKey](const TCFCWizard& w) {
         EXPECT_EQ(w.AccPackDef2()->DefaultKey, packKey);
         EXPECT_TRUE(w.AccPackDef2()->DefaultCanNotBeChanged);
       }},
      {"details of levels 2 and 4 that are gone",
       [&](TCFCWizard& w) {
         // The account and level 1 exist, levels 2 and 4 do not, and levels 3 and 5 are left
         // empty. An empty level gives no warning, so two are expected, 771 before 881.
         w.AccDefaults2()->DefaultAccCode = accCode;
         w.AccDefaults2()->DefaultDet1Code = detCode;
         w.AccDefaults2()->DefaultDet2Code = QStringLiteral("771");
         w.AccDefaults2()->DefaultDet4Code = QStringLiteral("881");
       },
       {warning(SCFCWizDefDetNotFound, QStringLiteral("771")), warning(SCFCWizDefDetNotFound, QStringLiteral("881"))},
       [&](const TCFCWizard& w) {
         const TAccDefaults& d = *w.AccDefaults2();
         EXPECT_EQ(d.AccKey, acc);
         EXPECT_EQ(d.DetKey[0], det);
         // DetKey counts from 0 while the code properties count from 1, so indexes 1 and 3 are
         // levels 2 and 4. Both keys stay 0, and the found level 1 keeps its code and its key.
         EXPECT_EQ(d.DetKey[1] + d.DetKey[3], 0);
         EXPECT_EQ(d.DefaultDet1Code, detCode);
         EXPECT_TRUE(d.DefaultDet2Code.isEmpty() && d.DefaultDet4Code.isEmpty());
       }},
      {"the extra lines' accounts, only with extra lines",
       [](TCFCWizard& w) {
         // With the same entity on both sides the sub side's own account is not looked up, so the
         // missing 991 gives no warning and stays as it was. HasAux is what brings 992 and 993
         // into the check, financial before memorandum.
         w.Kind2 = wskSameAccPack;
         w.AccDefaults2()->DefaultAccCode = QStringLiteral("991");
         w.HasAux = true;
         w.FinAuxAccDefaults()->DefaultAccCode = QStringLiteral("992");
         w.UnfinAuxAccDefaults()->DefaultAccCode = QStringLiteral("993");
       },
       {warning(SCFCWizDefAccNotFound, QStringLiteral("992")), warning(SCFCWizDefAccNotFound, QStringLiteral("993"))},
       [](const TCFCWizard& w) { EXPECT_EQ(w.AccDefaults2()->DefaultAccCode, QStringLiteral("991")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int key = insert(0, c.name, textOf(c.set));
    TCFCWizard* w = routine();
    w->LoadInstance(key);
    // Taken before the check and compared after it, to show that codes dropped from the loaded
    // routine are still in the stored one.
    const QString before = storedText(key);
    {
      ModalSteps steps;
      // One OK is queued for each expected warning, none when the case expects silence.
      for (int i = 0; i < c.warnings.size(); ++i)
        steps.Answer(mrOk);
      w->CheckDefaults();
      QApplication::processEvents();
      // Comparing the whole list checks number, text and order at once.
      EXPECT_EQ(steps.Messages, c.warnings);
    }
    c.after(*w);
    EXPECT_EQ(storedText(key), before);
  }
}

// The ten checks in order, each with its message; a consistent routine
// closes the dialog.
TEST_P(Routines, TheDefinitionDialogRefusesAnInconsistentRoutine) {
  using D = TCFCWizardDefDlg;
  // A null refusal stands for acceptance and is compared as an empty string. The cases rest on a
  // new routine, whose sub side is any account and which has no instruments, and change just the
  // controls they name.
  const struct {
    const char* name;
    std::function<void(D*)> set;
    const char* refusal;  // none: accepted
  } cases[] = {
      {"a new routine", [](D*) {}, nullptr},
      {"no centre kind", [](D* d) { d->AccPack1Frame->clb_CenterKinds->SetCheckedBits(0); }, SCFCWizNoCenterKind},
      {"no entity type", [](D* d) { d->AccPack1Frame->clb_Types->SetCheckedBits(0); }, SCFCWizNoPackType},
      {"no instrument state", [](D* d) { d->AccPack1Frame->clb_DocStates->SetCheckedBits(0); }, SCFCWizNoDocState},
      {"a fixed entity without code", [](D* d) { d->AccPack1Frame->cb_DefaultCanNotBeChanged->SetChecked(true); },
       SCFCWizNoDefaultCode},
      {"a main instrument of no kind",
       [](D* d) {
         // The list of kinds counts only once a main instrument is chosen. A new routine has none,
         // so the first item is picked before the list is emptied.
         d->cb_DocDef1Kind->SetItemIndex(1);
         d->clb_DocDef1DocKinds->SetCheckedBits(0);
       },
       SCFCWizNoDoc1Kind},
      {"the sub entity checked too",
       [](D* d) {
         // Side 1 keeps its full list of types, so the refusal, the same text as for side 1, comes
         // from the sub side.
         d->cb_Kind2->SetItemIndex(wskAnyAccPack);
         d->AccPack2Frame->clb_Types->SetCheckedBits(0);
       },
       SCFCWizNoPackType},
      {"any account with a new cash instrument", [](D* d) { d->cb_DocDef2Kind->SetItemIndex(wdkNewCash); },
       SCFCWizAnyAccDoc2},
      {"any account with the main instrument cashed",
       [](D* d) {
         // The sub side is still any account. Cashing the main instrument is accepted there, while
         // a new cash instrument in the case before is refused.
         d->cb_DocDef1Kind->SetItemIndex(1);
         d->cb_DocDef2Kind->SetItemIndex(wdkMainCashed);
       },
       nullptr},
      {"no main instrument, the sub side keeps it",
       [](D* d) {
         // The sub kind is moved off any account here and in the following instrument cases, so
         // that the rule about any account cannot answer in place of the one under test.
         d->cb_Kind2->SetItemIndex(wskSameAccPack);
         d->cb_DocDef2Kind->SetItemIndex(wdkSameAsMain);
       },
       SCFCWizNoDoc1Doc2},
      {"a new cash instrument kept by the sub side",
       [](D* d) {
         d->cb_Kind2->SetItemIndex(wskSameAccPack);
         d->cb_DocDef1Kind->SetItemIndex(2);
         d->cb_DocDef2Kind->SetItemIndex(wdkSameAsMain);
       },
       SCFCWizCashDoc2},
      {"several events with a new sub instrument",
       [](D* d) {
         d->cb_Kind2->SetItemIndex(wskSameAccPack);
         d->cb_MultipleTranses->SetChecked(true);
         d->cb_DocDef2Kind->SetItemIndex(wdkNewDue);
       },
       SCFCWizMultipleDoc2},
      {"a totalled sub side with an instrument",
       [](D* d) {
         d->cb_Kind2->SetItemIndex(wskSameAccPack);
         // Without a main instrument, keeping it on the sub side is already refused by
         // SCFCWizNoDoc1Doc2, so one is chosen to get as far as the rule on totals.
         d->cb_DocDef1Kind->SetItemIndex(1);
         d->cb_Side2IsTotalized->SetChecked(true);
         d->cb_DocDef2Kind->SetItemIndex(wdkSameAsMain);
       },
       SCFCWizTotalizedDoc2},
      {"a sub instrument of no kind",
       [](D* d) {
         d->cb_Kind2->SetItemIndex(wskSameAccPack);
         d->cb_DocDef2Kind->SetItemIndex(wdkHeld);
         d->clb_DocDef2DocKinds->SetCheckedBits(0);
       },
       SCFCWizNoDoc2Kind},
      {"extra lines with several events",
       [](D* d) {
         // The sub side is still any account, which the next case shows is refused by itself. That
         // this case gets the message on several events proves that rule is asked first.
         d->cb_HasAux->SetChecked(true);
         d->cb_MultipleTranses->SetChecked(true);
       },
       SCFCWizMultipleAux},
      {"extra lines without a chosen sub entity", [](D* d) { d->cb_HasAux->SetChecked(true); }, SCFCWizAuxNeedsAnyPack},
      {"extra lines between two financial sides",
       [](D* d) {
         d->cb_HasAux->SetChecked(true);
         d->cb_Kind2->SetItemIndex(wskAnyAccPack);
         // Extra lines need one financial and one memorandum side. Two financial sides are refused
         // here; the next case changes side 1 to memorandum and is accepted.
         d->AccPack1Frame->cb_Fin_UnfinCtrl->SetItemIndex(wfcFin);
         d->AccPack2Frame->cb_Fin_UnfinCtrl->SetItemIndex(wfcFin);
       },
       SCFCWizAuxNeedsFinUnfin},
      {"extra lines from memorandum to financial",
       [](D* d) {
         d->cb_HasAux->SetChecked(true);
         d->cb_Kind2->SetItemIndex(wskAnyAccPack);
         d->AccPack1Frame->cb_Fin_UnfinCtrl->SetItemIndex(wfcUnfin);
         d->AccPack2Frame->cb_Fin_UnfinCtrl->SetItemIndex(wfcFin);
       },
       nullptr},
  };
  for (const auto& c : cases) {
    // A new dialog for each case, so no control keeps a setting from the case before.
    TCFCWizardDefDlg* d = dialog();
    c.set(d);
    EXPECT_EQ(refusalOf(d), c.refusal ? t(c.refusal) : QString()) << c.name;
  }
  // Through the dialog's OK: kept open with the message, then closed once
  // mended, the routine stored.
  TCFCWizard* w = routine();
  {
    ModalSteps steps;
    steps
        .Then([&](TCustomForm* f) {
          auto* d = dynamic_cast<TCFCWizardDefDlg*>(f);
          ASSERT_TRUE(d);
          EXPECT_EQ(f->GetText(), t("عنوان"));
          // Any account with a new cash instrument is refused, so this OK brings up the message
          // that the next step answers, and the same dialog then comes back to the third step.
          d->cb_DocDef2Kind->SetItemIndex(wdkNewCash);
          d->btn_OK->Click();
        })
        .Answer(mrOk)
        .Then([&](TCustomForm* f) {
          auto* d = dynamic_cast<TCFCWizardDefDlg*>(f);
          ASSERT_TRUE(d);
          d->cb_DocDef2Kind->SetItemIndex(wdkNone);
          // The nature is changed on the second visit, so the check of IsCre after the dialog
          // shows that Execute writes the controls back into the routine it was given.
          d->rg_IsCre->SetItemIndex(1);
          d->btn_OK->Click();
        });
    EXPECT_TRUE(TCFCWizardDefDlg::Execute(*w, t("عنوان")));
    EXPECT_EQ(steps.Messages, QStringList{t(SCFCWizAnyAccDoc2)});
  }
  EXPECT_TRUE(w->IsCre);
}

// A default entity code ending in "/" opens the entity picker, with the
// frame's conditions, at that code when the dialog closes; the chosen
// code goes back into the edit. Unknown account codes ask to pick.
TEST_P(Routines, ADefaultCodeEndingInASlashOpensThePickerOnClose) {
  pack("12/1", "جاري");
  TCFCWizardDefDlg* d = dialog();
  d->AccPack1Frame->edt_DefaultCode->SetText(QStringLiteral("12/"));
  // The check of the default code is reached because the entity is marked as fixed; 12/ is not
  // empty, so it does not count as a missing code.
  d->AccPack1Frame->cb_DefaultCanNotBeChanged->SetChecked(true);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* picker = dynamic_cast<TCFCAccPackSelectByTree*>(f);
      ASSERT_TRUE(picker);
      // Opened at the typed code: its centre.
      EXPECT_EQ(picker->TreeFrame->SelectedCode(), QStringLiteral("12"));
      // A std::function, since the lambda has to call itself. It goes through the siblings of a
      // level and into the children of each, and a null node ends a branch.
      std::function<void(TTreeNode*)> pickEntity = [&](TTreeNode* n) {
        for (; n; n = n->GetNextSibling()) {
          if (auto* e = dynamic_cast<TCFCAPTreeNode*>(n); e && e->Code == QStringLiteral("12/1"))
            picker->TreeFrame->AccPacksTreeView->SetSelected(n);
          pickEntity(n->GetFirstChild());
        }
      };
      pickEntity(picker->TreeFrame->AccPacksTreeView->Items()->GetFirstNode());
      picker->btn_OK->Click();
    });
    // The picker runs inside CheckDefinition. The check accepts because the picked 12/1 has
    // replaced the unfinished 12/ by the time it ends.
    EXPECT_EQ(refusalOf(d), QString());
  }
  EXPECT_EQ(d->AccPack1Frame->edt_DefaultCode->GetText(), QStringLiteral("12/1"));
  // An account code that does not exist asks; No stops the check.
  d->AccDefaults2Frame->edt_AccCode->SetText(QStringLiteral("991"));
  ModalSteps steps;
  steps.Answer(mrNo);
  // No ends the check with EAbort and not with a refusal text: the question about 991 is the one
  // message shown.
  EXPECT_THROW(d->CheckDefinition(), EAbort);
  QApplication::processEvents();
  // A fatal assertion, because the next line reads the first message and an empty list has none.
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_TRUE(steps.Messages[0].contains(QStringLiteral("991")));
}

// What each choice enables, and what a disabled box stores: a disabled
// box keeps its value, a use of the instrument's detail counts only where
// it applies; the whole routine goes back as it came.
TEST_P(Routines, TheDialogEnablesWhatFitsAndKeepsTheValuesItDisables) {
  TCFCWizardDefDlg* d = dialog([](TCFCWizard& w) {
    w.MultipleTranses = true;
    w.Side1SingleAccPack = false;
    w.AccDefaults2()->DefaultAccCode = QStringLiteral("1");
  });
  EXPECT_TRUE(d->cb_Side1SingleAccPack->Enabled());
  d->cb_MultipleTranses->SetChecked(false);
  // The handler is called by hand after the control is set, here and below, so that the enabling
  // rules are applied to the new value.
  d->cb_MultipleTransesClick(nullptr);
  // A single entity on side 1 is a choice only while the routine has several events. The box was
  // loaded unticked and stays so, which StoreRoutine shows further down.
  EXPECT_FALSE(d->cb_Side1SingleAccPack->Enabled());
  EXPECT_FALSE(d->clb_DocDef1DocKinds->Enabled());
  EXPECT_TRUE(d->gb_AccDefaults2->Visible());
  EXPECT_FALSE(d->gb_AccPack2->Visible());
  EXPECT_FALSE(d->cb_AccPack2InSameCenter->Enabled());
  // Any account to the same entity: both frames off, the codes kept.
  d->cb_Kind2->SetItemIndex(wskSameAccPack);
  d->cb_Kind2Change(nullptr);
  EXPECT_FALSE(d->AccDefaults2Frame->edt_AccCode->Enabled());
  EXPECT_TRUE(d->gb_AccDefaults2->Visible());
  d->cb_Kind2->SetItemIndex(wskAnyAccPack);
  d->cb_Kind2Change(nullptr);
  EXPECT_TRUE(d->gb_AccPack2->Visible() && d->AccPack2Frame->clb_Types->Enabled());
  EXPECT_FALSE(d->gb_AccDefaults2->Visible());
  EXPECT_TRUE(d->cb_AccPack2InSameCenter->Enabled());
  d->cb_Kind2->SetItemIndex(wskSameAccPack);
  d->cb_Kind2Change(nullptr);

  // The instruments' details, main kind by sub kind.
  const struct {
    // The first three are the choices, the rest the expected state of the boxes. Rows 2 and 4
    // differ in kind2 alone, and that switches main2 off; rows 2 and 3 differ in the main item,
    // which switches main1 off. Going from wdkHeld to wdkNewDue in the last two switches main2 and
    // sub2 on.
    int mainItem, subKind, kind2;
    bool main1, main2, sub2, group2;
  } rules[] = {
      {0, wdkNone, wskSameAccPack, false, false, false, false},
      {1, wdkNone, wskSameAccPack, true, true, false, false},
      {3, wdkNone, wskSameAccPack, false, true, false, false},
      {1, wdkNone, wskSameAccPackAndAcc, true, false, false, false},
      {1, wdkHeld, wskSameAccPack, true, false, false, true},
      {1, wdkNewDue, wskSameAccPack, true, true, true, true},
  };
  for (const auto& r : rules) {
    d->cb_DocDef1Kind->SetItemIndex(r.mainItem);
    d->cb_DocDef1KindChange(nullptr);
    d->cb_Kind2->SetItemIndex(r.kind2);
    d->cb_Kind2Change(nullptr);
    d->cb_DocDef2Kind->SetItemIndex(r.subKind);
    d->cb_DocDef2KindChange(nullptr);
    SCOPED_TRACE(testing::Message() << r.mainItem << "/" << r.subKind << "/" << r.kind2);
    EXPECT_EQ(d->cb_UseDocDet1In1->Enabled(), r.main1);
    EXPECT_EQ(d->cb_UseDocDet1In2->Enabled(), r.main2);
    EXPECT_EQ(d->cb_UseDocDet2In2->Enabled(), r.sub2);
    EXPECT_EQ(d->gb_DocDet2->Enabled(), r.group2);
    // Leans on the order of the constants: wdkNone lies below wdkNewDue, while wdkHeld and
    // wdkNewDue do not.
    EXPECT_EQ(d->clb_DocDef2DocKinds->Enabled(), r.subKind >= wdkNewDue);
  }
  // Ticked while it applied, then no longer: stored false; the level combo
  // follows its box.
  d->cb_DocDef1Kind->SetItemIndex(1);
  d->cb_DocDef1KindChange(nullptr);
  d->cb_UseDocDet1In1->SetChecked(true);
  d->UpdateDocDets();
  EXPECT_TRUE(d->cb_DocDet1In1Num->Enabled());
  // The last row of the table left the sub kind at wdkNewDue, so this box applies and its tick
  // will be stored, unlike the one for the main instrument.
  d->cb_UseDocDet2In2->SetChecked(true);
  d->cb_DocDet2In2Num->SetItemIndex(3);
  // Item 3 is the held instrument, for which the third row of the table has main1 off. The box
  // ticked above therefore stops applying while still ticked.
  d->cb_DocDef1Kind->SetItemIndex(3);
  d->cb_DocDef1KindChange(nullptr);
  EXPECT_FALSE(d->cb_DocDet1In1Num->Enabled());
  d->cb_HasAux->SetChecked(false);
  d->cb_HasAuxClick(nullptr);
  EXPECT_FALSE(d->FinAuxAccDefaultsFrame->edt_AccCode->Enabled());
  EXPECT_FALSE(d->btn_UnfinAuxDesc->Enabled());
  TCFCWizard* w = routine();
  d->StoreRoutine(*w);
  EXPECT_FALSE(w->MultipleTranses);
  EXPECT_FALSE(w->Side1SingleAccPack);
  EXPECT_EQ(w->Kind2, wskSameAccPack);
  // The account frame is disabled for this sub kind, yet its code comes back: disabling a control
  // does not clear what the routine keeps.
  EXPECT_EQ(w->AccDefaults2()->DefaultAccCode, QStringLiteral("1"));
  EXPECT_EQ(w->DocDef1()->Kind, wdkHeld);
  EXPECT_EQ(w->DocDef2()->Kind, wdkNewDue);
  EXPECT_FALSE(w->UseDocDet1In1);
  EXPECT_TRUE(w->UseDocDet2In2);
  // The combo counts from 0 and the level from 1, so item 3 is level 4.
  EXPECT_EQ(w->DocDet2In2Num, 4);

  // Every property through the controls and back.
  const auto full = [](TCFCWizard& r) {
    // CheckDefinition would refuse this routine, since it has extra lines together with several
    // events. LoadRoutine and StoreRoutine do not check, so it can still go through the controls
    // and back.
    r.IsCre = true;
    r.MultipleTranses = true;
    r.Side1SingleAccPack = false;
    // Masks with gaps, so that a shifted or lost box would show: 6 is the second and third centre
    // kind, 5 the first and third state.
    r.AccPackDef1()->CenterKinds = 6;
    r.AccPackDef1()->Types = 2;
    r.AccPackDef1()->DocStates = 5;
    r.AccPackDef1()->Fin_UnfinCtrl = wfcUnfin;
    r.AccPackDef1()->DefaultCode = QStringLiteral("12/1");
    r.AccPackDef1()->Hint = t("نهاد");
    r.DocDef1()->Kind = wdkNewDue;
    r.DocDef1()->DocKinds = 2;
    r.DocDef1()->Hint = t("مدرك");
    r.Desc1 = QStringLiteral("((1/21))");
    // A ticked use is stored only where it applies, so the instrument kinds and the sub kind
    // chosen here must admit this one and UseDocDet1In2, or the two texts would differ.
    r.UseDocDet1In1 = true;
    r.DocDet1In1Num = 3;
    r.Kind2 = wskAnyAccPack;
    r.AccPackDef2()->Fin_UnfinCtrl = wfcFin;
    r.AccPack2InSameCenter = true;
    r.AccDefaults2()->DefaultDet5Code = QStringLiteral("5");
    r.DocDef2()->Kind = wdkMainCashed;
    r.DocDef2()->DocKinds = 8;
    r.Side2IsTotalized = true;
    r.Desc2 = QStringLiteral("((2/15))");
    r.UseDocDet1In2 = true;
    r.DocDet1In2Num = 5;
    r.HasAux = true;
    r.FinAuxAccDefaults()->DefaultAccCode = QStringLiteral("7");
    r.UnfinAuxAccDefaults()->DefaultDet3Code = QStringLiteral("8");
    r.FinAuxDesc = t("مالي");
    r.UnfinAuxDesc = t("انتظامي");
  };
  TCFCWizardDefDlg* again = dialog(full);
  TCFCWizard* back = routine();
  again->StoreRoutine(*back);
  // Both texts are taken against a new routine, so one comparison covers whatever differs from the
  // defaults, nested parts included.
  EXPECT_EQ(ComponentToDfmText(back, routine()), textOf(full));
}

// The four pages as the user sees them.
TEST_P(Routines, TheDefinitionDialogsPagesArePictured) {
  // This sub kind makes the sub entity's group visible in place of the account group on the page
  // of the sub side.
  TCFCWizardDefDlg* d = dialog([](TCFCWizard& w) { w.Kind2 = wskAnyAccPack; });
  d->Show();
  for (TTabSheet* page : {d->ts_Major, d->ts_Minor, d->ts_UseDocDet, d->ts_Aux}) {
    d->pc_Pages->SetActivePage(page);
    // Lets the newly active page be laid out and painted before the picture is taken.
    QApplication::processEvents();
    picture(d, QStringLiteral("CFCWizardDefDlg_%1.png").arg(page->Name()));
  }
  EXPECT_EQ(d->ts_Aux->Caption(), t("مالي <-> انتظامي"));
}

// The main window's command opens the routines' tree (facility 361); the
// tree adds, adds a child, renames, edits, copies, moves, deletes, saves
// to and loads from a file; a child edits over its parent's values.
TEST_P(Routines, TheCommandOpensTheTreeThatKeepsTheRoutines) {
  const TMainCommand* command = FindMainCommand(QStringLiteral("mi_CFCWizardsDef"));
  ASSERT_TRUE(command);
  (*command)();
  TCFCWizardsTreeDlg* shown = nullptr;
  // The command leaves its window open and returns, without handing the window back, so it is
  // looked for among the visible top-level ones.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = dynamic_cast<TCFCWizardsTreeDlg*>(w); d && w->isVisible())
      shown = d;
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->GetText(), t(SCFCWizardsTreeCaption));
  EXPECT_EQ(shown->btn_AddChild->Hint(), t("تعريف روال زيرگروه جديد"));
  EXPECT_EQ(shown->btn_LoadXML->Hint(), t("فراخواني تعريف روال از فايل صادره XML"));
  picture(shown, QStringLiteral("CFCWizardsTreeDlg.png"));
  // This window belongs to no list of the fixture, so the test frees it before it works on its own
  // tree.
  shown->Free();

  auto* tree = own(Create<TTestWizardsTreeDlg>(nullptr));
  tree->SetUpDialog();
  tree->SetUp(QString::fromLatin1(SCFCWizardClassName), t(SCFCWizardKindTitle), false);
  tree->Show();
  QApplication::processEvents();
  // Adding leaves the new node's label open for typing; TypeTreeLabel enters the name, and the new
  // node is the selected one whose key is read next.
  tree->btn_Add->Click();
  TypeTreeLabel(tree->TheTreeView, t("دريافت چك"));
  const int parent = tree->SelectedNode()->InsKey;
  tree->btn_AddChild->Click();
  TypeTreeLabel(tree->TheTreeView, t("دريافت چك شعبه"));
  const int child = tree->SelectedNode()->InsKey;
  EXPECT_EQ(tree->SelectedNode()->InsParentKey, parent);

  QStringList captions;
  bool parentsNature = false;
  // Stands in for the definition dialog, and its true means OK. The branch is chosen by content:
  // the parent arrives untouched and is filled, the child arrives with the parent's values already
  // loaded and so takes the other branch. Loading the child without its parent would send it into
  // the first branch and leave parentsNature false.
  TCFCWizardsTreeDlg::RoutineEditor = [&](TCFCWizard& w, const QString& caption) {
    captions << caption;
    if (w.Desc1.isEmpty() && !w.IsCre) {
      w.IsCre = true;
      w.Desc1 = t("پدر");
    } else {
      parentsNature = w.IsCre && w.Desc1 == t("پدر");
      w.Desc2 = t("فرزند");
    }
    return true;
  };
  tree->TheTreeView->SetSelected(tree->FindNodeByKey(parent));
  tree->btn_ModifyClick(nullptr);
  tree->TheTreeView->SetSelected(tree->FindNodeByKey(child));
  tree->btn_ModifyClick(nullptr);
  EXPECT_EQ(captions, (QStringList{t(SCFCWizDefCaption) + QStringLiteral(" - ") + t("دريافت چك"),
                                   t(SCFCWizDefCaption) + QStringLiteral(" - ") + t("دريافت چك شعبه")}));
  EXPECT_TRUE(parentsNature);
  // The child stores only its own difference and reads the rest from its parent.
  EXPECT_FALSE(storedText(child).contains(QStringLiteral("IsCre")));
  TCFCWizard* loaded = routine();
  loaded->LoadInstance(child);
  EXPECT_TRUE(loaded->IsCre);
  EXPECT_EQ(loaded->Desc2, t("فرزند"));
  EXPECT_EQ(loaded->InstanceName, t("دريافت چك شعبه"));

  // Rename, copy, move up, then save the copy to a file, delete it and
  // bring it back from the file.
  tree->TheTreeView->Selected()->EditText();
  TypeTreeLabel(tree->TheTreeView, t("شعبه"));
  tree->btn_CopyClick(nullptr);
  TypeTreeLabel(tree->TheTreeView, t("شعبه دوم"));
  const int copy = tree->SelectedNode()->InsKey;
  // The copy stands beside the child under the same parent, so the same stored difference
  // describes it completely.
  EXPECT_EQ(storedText(copy), storedText(child));
  // The handler takes the button as its sender, which tells it the direction. The copy passes the
  // child and becomes the parent's first child.
  tree->btn_MoveClick(tree->btn_MoveUp);
  EXPECT_EQ(tree->FindNodeByKey(parent)->GetFirstChild(), tree->FindNodeByKey(copy));
  tree->NextFile = testkit::tempDir() + QStringLiteral("/routine.xml");
  tree->TheTreeView->SetSelected(tree->FindNodeByKey(copy));
  tree->btn_SaveXMLClick(nullptr);
  ASSERT_TRUE(QFileInfo::exists(tree->NextFile));
  {
    ModalSteps steps;
    // Deleting asks first; with Yes the node leaves the tree and the row leaves the table, which
    // the next two checks look at separately.
    steps.Answer(mrYes);
    tree->btn_DeleteClick(nullptr);
  }
  EXPECT_EQ(tree->FindNodeByKey(copy), nullptr);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _orva_Instances where ins_Key = ?"), {DbValue(copy)}), 0);
  tree->TheTreeView->SetSelected(tree->FindNodeByKey(parent));
  {
    ModalSteps steps;
    // Two windows come in turn: a question answered with Yes, then the dialog that asks for the
    // parent. The node is looked up in that dialog's own tree, as nodes of the main tree do not
    // belong to it.
    steps.Answer(mrYes).Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TSelectParentInsDlg*>(f);
      ASSERT_TRUE(d);
      d->TheTreeView->SetSelected(d->FindNodeByKey(parent));
      d->SetModalResult(mrOk);
    });
    tree->btn_LoadXMLClick(nullptr);
  }
  // The routine comes back as a new row, so its old key is of no use and it is found by name, the
  // highest key being the latest.
  const int back =
      number(QStringLiteral("select max(ins_Key) from _orva_Instances where ins_Name = ?"), {DbValue(t("شعبه دوم"))});
  ASSERT_GT(back, 0);
  EXPECT_EQ(storedText(back), storedText(child));
  // A file whose text is another class's is refused before anything is asked
  // or stored.
  QFile saved(tree->NextFile);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  QString xml = QString::fromUtf8(saved.readAll());
  saved.close();
  // The character reference is the carriage return that ends the first line of the text, so the
  // match covers the whole class name. Without this assertion a changed format would leave the
  // replacement without effect, and the file would be a valid one.
  ASSERT_TRUE(xml.contains(QStringLiteral("inherited TCFCWizard&#13;"))) << xml.toStdString();
  xml.replace(QStringLiteral("inherited TCFCWizard&#13;"), QStringLiteral("inherited TCFCDocFollow&#13;"));
  QFile tampered(testkit::tempDir() + QStringLiteral("/other.xml"));
  ASSERT_TRUE(tampered.open(QIODevice::WriteOnly));
  tampered.write(xml.toUtf8());
  tampered.close();
  tree->NextFile = tampered.fileName();
  const int rows = number(QStringLiteral("select count(*) from _orva_Instances"));
  // Caught by hand instead of with a macro, so that the message can be compared as well as the
  // fact of the refusal.
  try {
    tree->btn_LoadXMLClick(nullptr);
    ADD_FAILURE() << "another class's text was brought in";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, t(SInsBadXMLFile));
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _orva_Instances")), rows);

  // The picker of the voucher frame: opened at the given routine, OK
  // answers the chosen one; cancelled, the key stays.
  int key = parent;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TCFCWizardsTreeDlg*>(f);
      ASSERT_TRUE(d);
      EXPECT_EQ(f->GetText(), t(SCFCWizardSelectCaption));
      EXPECT_EQ(d->SelectedNode()->InsKey, parent);
      d->TheTreeView->SetSelected(d->FindNodeByKey(child));
      d->SetModalResult(mrOk);
    });
    // The key goes in as the routine to open at and comes out as the chosen one, which is why it
    // starts as the parent and must end as the child.
    EXPECT_TRUE(TCFCWizardsTreeDlg::SelectRoutine(key));
  }
  EXPECT_EQ(key, child);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    EXPECT_FALSE(TCFCWizardsTreeDlg::SelectRoutine(key));
  }
  EXPECT_EQ(key, child);
  // Holds for the whole test: no step above, from adding to picking, sent an exception to the
  // handler set by the fixture.
  EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
}

// Without facility 361 the command is refused before anything opens, and
// over the server a routine cannot be stored.
TEST_P(Routines, TheRoutinesNeedTheirFacility) {
  // Stands before the grants are changed, as the refusal could not be seen by root in process.
  // Over HTTP the test runs for root as well.
  if (!isHttp() && geteuid() == 0)
    GTEST_SKIP() << "in process the tests run as root, who holds every right";
  grantAllBut(FacCFCWizardsDef);
  const TMainCommand* command = FindMainCommand(QStringLiteral("mi_CFCWizardsDef"));
  ASSERT_TRUE(command);
  {
    ModalSteps steps;
    // The refusal is shown as a message first, which needs an answer, and then stops the command
    // with EAbort.
    steps.Answer(mrOk);
    EXPECT_THROW((*command)(), EAbort);
  }
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(dynamic_cast<TCFCWizardsTreeDlg*>(w) && w->isVisible());
  // Goes past the command and straight to storing, so the right is shown to be checked there too
  // and not just where the window opens.
  EXPECT_ANY_THROW(insert(0, "بدون مجوز", QString()));
  // Zero is the right count because this test stores no routine of its own before the refused one.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _orva_Instances inner join _orva_Classes on ins_ClassKey = "
                                  "cls_Key where cls_Name = 'TCFCWizard'")),
            0);
}

VIVUR_ACC_ROADS(Routines);
