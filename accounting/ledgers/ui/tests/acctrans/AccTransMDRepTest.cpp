// The detailed operations of an account and of a detail account on both
// backends, in process and over HTTP: the openers with the lines' details
// and tags and the account pattern's rule, the current-line messages that
// open one report from the other, the main window's commands, the pickers'
// button, and the report dialog's content page with its checks.
#include "ModalSteps.h"
#include "ReadingWindowWatch.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/accounts/ui/SelectByName.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/AccTransMDRepDlg.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/TransMDCalcer.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/OrvaUtils.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/StdCtrls.h"
#include "reports/BooksFixture.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/MainCommands.h"

#include <QApplication>
#include <QTimer>

class AccTransTest : public BooksTest {
 protected:
  static void SetUpTestSuite() {
    RegisterVouchersDDModules();
    RegisterLedgersDDModules();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    BooksTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    host = Create<TParentForm>(nullptr);
    host->SetBounds(0, 0, 900, 560);
    host->Show();
    TReportParams::MainWindow = host;
    art = std::make_unique<TArtParams>();
    art->SetupForSW(0, true, 15, 15, D1, true, FY1403(), FY1404() - 1, 0, 0);
  }
  void TearDown() override {
    for (unsigned m : {tmmAccTrans, tmmDetTrans, tmmAccDetTrans, tmmAccDetTagTrans})
      SetTransMDRepOpener(m, nullptr);
    for (const char* c :
         {"mi_AccTrans", "mi_DetTrans", "mi_AccTransHot", "mi_DetTransHot", "btn_AccDetTrans", "btn_AccDetTagTrans"})
      UnregisterMainCommand(QString::fromLatin1(c));
    SetAccQuickReport(2, nullptr);
    SetDetQuickReport(2, nullptr);
    TReportParams::MainWindow = nullptr;
    if (host) {
      while (!host->Frames.empty())
        host->Frames.back()->Free();
      host->Free();
    }
    art.reset();
    BooksTest::TearDown();
  }

  // The labels of the lines a report shows, in its order; the current
  // line stays current.
  static QStringList shown(TTransMDRepCDSFrame* f, const std::map<int, QString>& labels) {
    QStringList out;
    TOrvaCDS* l = f->LinesCDS();
    const int at = l->IsEmpty() ? 0 : l->GetFieldInt(QStringLiteral("tr_Key"));
    for (l->First(); !l->Eof(); l->Next())
      out << labels.at(l->GetFieldInt(QStringLiteral("tr_Key")));
    f->LocateTrans(at);
    return out;
  }
  int key(const char* label) const {
    for (const auto& [k, l] : Labels)
      if (l == QLatin1String(label))
        return k;
    return 0;
  }
  // The frame the last opener docked.
  template <class Frame>
  Frame* last() const {
    return host->Frames.empty() ? nullptr : dynamic_cast<Frame*>(host->Frames.back());
  }
  int send(TChildFrame* f, unsigned msg) {
    TMessage m;
    m.Msg = msg;
    f->WndProc(m);
    return int(m.Result);
  }
  void setPattern(const char* acc, int remCtrl, int remDets, int remTags) {
    conn->execute(QStringLiteral("insert into _AccGovPats (ap_Code, ap_Name, ap_RemCtrl, ap_RemDets, "
                                 "ap_RemTransTags) values (?, 'p', ?, ?, ?)"),
                  {++patterns, remCtrl, remDets, remTags});
    conn->execute(QStringLiteral("update _Accs set acc_GovPatKey = (select max(ap_Key) from _AccGovPats) where "
                                 "acc_Code = ?"),
                  {QString::fromLatin1(acc)});
  }

  TParentForm* host = nullptr;
  std::unique_ptr<TArtParams> art;
  int patterns = 0;
};

// Account 101 holds L1 (detail 1001 on level 1), L3 (detail 1002 on level
// 2) and L6 in the year; a detail of -1 asks for lines without one there.
TEST_P(AccTransTest, OpenForTakesTheLinesDetailsByTheAccountsPattern) {
  struct Case {
    const char* what;
    int remCtrl, remDets;  // -1: no pattern
    bool byPattern;
    std::array<int, 5> dets;
    QStringList want;
  };
  const int ali = Dets.at(QStringLiteral("1001")), reza = Dets.at(QStringLiteral("1002"));
  const Case cases[] = {
      {"a detail, without the pattern", -1, 0, false, {ali, 0, 0, 0, 0}, {"L1"}},
      {"-1 is no condition without the pattern", -1, 0, false, {-1, 0, 0, 0, 0}, {"L1", "L3", "L6"}},
      {"no pattern: -1 is a line without a detail", -1, 0, true, {-1, 0, 0, 0, 0}, {"L3", "L6"}},
      {"the pattern keeps level 2 only", 1, 0b10, true, {ali, -1, 0, 0, 0}, {"L1", "L6"}},
      {"a pattern without remainder control keeps all", 0, 0b10, true, {ali, -1, 0, 0, 0}, {"L1"}},
      {"the pattern keeps level 2's detail", 2, 0b10, true, {ali, reza, 0, 0, 0}, {"L3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.remCtrl >= 0)
      setPattern("101", c.remCtrl, c.remDets, 0);
    auto* f = TAccTransMDRepCDSFrame::OpenFor(nullptr, Accs.at(QStringLiteral("101")), art.get(), c.byPattern,
                                              key("L6"), c.dets, {}, false, nullptr);
    EXPECT_EQ(shown(f, Labels), c.want);
    if (c.want.contains(QStringLiteral("L6"))) {
      EXPECT_EQ(f->LinesCDS()->GetFieldInt(QStringLiteral("tr_Key")), key("L6"));
    }
    EXPECT_TRUE(f->GetParams().DetFilter()->Desc.contains(u("تركيب حساب و تفصيلي(ها)")) || c.want.size() == 3)
        << f->GetParams().DetFilter()->Desc.toStdString();
    f->Free();
    conn->execute(QStringLiteral("update _Accs set acc_GovPatKey = null"));
  }
  // An account that is gone: its message, and no frame left behind.
  const size_t frames = host->Frames.size();
  try {
    ShowAccTransMDRep(987654, art.get(), nullptr, 0, false);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u(SAccNotFoundByKey));
  }
  EXPECT_EQ(host->Frames.size(), frames);
}

// The report reads behind its reading window; the calculator then turns
// its stop button on, and a confirmed stop ends the opening silently with
// no frame left behind. Left alone, the report opens and the window goes.
TEST_P(AccTransTest, TheReadingWindowStopsTheOpeningOnlyOnceTheCalculatorTurnsItOn) {
  for (bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "stopped" : "left alone");
    auto* f = OpenBehindReadingWindow<TAccTransMDRepCDSFrame>(stop, 3, host, [this] {
      // With the running columns the calculator fills.
      const auto withSums = [] {
        auto* made = Create<TAccTransMDRepCDSFrame>();
        for (QString name : {"tr_FloatDeb", "tr_FloatCre"})
          made->DetDSD->UseField(name, nullptr, QString());
        return made;
      };
      return TAccTransMDRepCDSFrame::OpenFor(withSums, Accs.at(QStringLiteral("101")), art.get(), false, 0, {}, {},
                                             false, nullptr);
    });
    if (f) {
      EXPECT_EQ(shown(f, Labels), (QStringList{"L1", "L3", "L6"}));
      f->Free();
    }
  }
}

// From a line of the account report: the detail report of the line's
// detail, the combination of account and details, and Ctrl+F7 left to the
// main window. Each copies the voucher choice and stands on the line.
TEST_P(AccTransTest, CurrentLineMessagesOpenTheOtherReportOnTheLine) {
  RegisterAccTransReports();
  art->Dept = D1;
  auto* acc = ShowAccTransMDRep(Accs.at(QStringLiteral("101")), art.get(), nullptr, key("L1"), false);
  ASSERT_EQ(shown(acc, Labels), (QStringList{"L1", "L3", "L6"}));
  ASSERT_EQ(acc->LinesCDS()->GetFieldInt(QStringLiteral("tr_Key")), key("L1"));
  EXPECT_EQ(send(acc, tmmAskAccKey), Accs.at(QStringLiteral("101")));
  EXPECT_EQ(send(acc, tmmAskDetKey), Dets.at(QStringLiteral("1001")));
  // Ctrl+F7 inside the account report is the main window's.
  EXPECT_EQ(send(acc, tmmAccTrans), 0);

  EXPECT_EQ(send(acc, tmmDetTrans), 1);
  auto* det = last<TDetTransMDRepCDSFrame>();
  ASSERT_TRUE(det);
  EXPECT_EQ(det->GetCurrentDetKey(), Dets.at(QStringLiteral("1001")));
  EXPECT_EQ(shown(det, Labels), QStringList{"L1"});
  EXPECT_EQ(det->GetParams().ArtParams().Dept, D1);
  EXPECT_EQ(det->GetCurrentAccKey(), Accs.at(QStringLiteral("101")));
  // Ctrl+F8 inside the detail report is the main window's; Ctrl+F7 opens
  // the line's account.
  EXPECT_EQ(send(det, tmmDetTrans), 0);
  EXPECT_EQ(send(det, tmmAccTrans), 1);
  auto* back = last<TAccTransMDRepCDSFrame>();
  ASSERT_TRUE(back && back != acc);
  EXPECT_EQ(back->GetCurrentAccKey(), Accs.at(QStringLiteral("101")));
  EXPECT_EQ(back->LinesCDS()->GetFieldInt(QStringLiteral("tr_Key")), key("L1"));

  // Ctrl+Alt+T: the line's account and details.
  EXPECT_EQ(send(acc, tmmAccDetTrans), 1);
  auto* combo = last<TAccTransMDRepCDSFrame>();
  ASSERT_TRUE(combo && combo != back);
  EXPECT_EQ(shown(combo, Labels), QStringList{"L1"});
  EXPECT_TRUE(combo->GetParams().DetFilter()->Desc.contains(u("تركيب حساب و تفصيلي(ها)")))
      << combo->GetParams().DetFilter()->Desc.toStdString();
  // Ctrl+Shift+T on L3 (detail on level 2 only): level 1 empty is a
  // condition by the pattern rule.
  acc->LocateTrans(key("L3"));
  EXPECT_EQ(send(acc, tmmAccDetTagTrans), 1);
  auto* tagged = last<TAccTransMDRepCDSFrame>();
  ASSERT_TRUE(tagged && tagged != combo);
  EXPECT_EQ(shown(tagged, Labels), QStringList{"L3"});
}

// The hot command asks the active frame; not answered, the menu command's
// dialog opens on the account the frame stands for.
TEST_P(AccTransTest, HotCommandInsideTheReportOpensTheDialogOnItsAccount) {
  RegisterAccTransReports();
  const TMainCommand* hot = FindMainCommand(QStringLiteral("mi_AccTransHot"));
  ASSERT_TRUE(hot);
  auto* acc = ShowAccTransMDRep(Accs.at(QStringLiteral("102")), art.get(), nullptr, 0, false);
  host->ShowFrame(acc);
  // The reading window took the activation; the offscreen platform gives it
  // back to no window.
  host->activateWindow();
  ProcessMessages();
  ASSERT_EQ(host->GetActiveFrame(), acc);
  const size_t frames = host->Frames.size();
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* dlg = dynamic_cast<TAccTransMDRepDlg*>(f);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->ContentFrame->edt_AccCode->GetCode(), QStringLiteral("102"));
      EXPECT_EQ(dlg->GetText(), u(SAccTransDlgCaption));
      f->SetModalResult(mrCancel);
    });
    EXPECT_THROW((*hot)(), EAbort);
  }
  EXPECT_EQ(host->Frames.size(), frames);
  // From the detail report: 1001's line is on 101, and Ctrl+F7 there
  // opens 101 without a dialog.
  auto* det = ShowDetTransMDRep(Dets.at(QStringLiteral("1001")), art.get(), nullptr, 0, false);
  host->ShowFrame(det);
  host->activateWindow();
  ProcessMessages();
  ASSERT_EQ(host->GetActiveFrame(), det);
  ModalSteps none;  // no dialog: an unexpected one is cancelled and named
  (*hot)();
  auto* opened = last<TAccTransMDRepCDSFrame>();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->GetCurrentAccKey(), Accs.at(QStringLiteral("101")));
}

// Through the dialog: a group account, chosen as a general account or as
// one of a level, reaches the lines of every account under its code.
TEST_P(AccTransTest, TheDialogTakesAGroupAccountWithTheCodesUnderIt) {
  struct Case {
    const char* code;
    int mode;
    QStringList want;
  };
  // In the year: 101 L1 L3 L6, 1_1 L2, 102 L8 is of FY1402, L4.. of other modules.
  for (const Case& c :
       {Case{"1", 1, {"L1", "L2", "L3", "L6"}}, Case{"1", 2, {"L1", "L2", "L3", "L6"}}, Case{"101", 0, {}}}) {
    SCOPED_TRACE(c.code);
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* dlg = dynamic_cast<TAccTransMDRepDlg*>(f);
      ASSERT_TRUE(dlg);
      dlg->ContentFrame->edt_AccCode->SetCode(QString::fromLatin1(c.code));
      dlg->ContentFrame->cb_LedgerMode->SetItemIndex(c.mode);
      EXPECT_EQ(dlg->ContentFrame->cb_IncludePrevLeaves->Enabled(), false);
      dlg->RangeFrame->LoadRange(*art);
      dlg->btn_OK->Click();
    });
    TAccTransMDRepCDSFrame* f = ShowAccTransByDlg();
    ASSERT_TRUE(f);
    const QStringList rows = shown(f, Labels);
    if (c.want.isEmpty())
      EXPECT_EQ(rows, (QStringList{"L1", "L3", "L6"}));
    else {
      QStringList sorted = rows;
      sorted.sort();
      EXPECT_EQ(sorted, c.want);
    }
    const auto& m = f->AccParams().Acc();
    EXPECT_EQ(m.LevelMode, c.mode);
    EXPECT_EQ(m.FromCode, QString::fromLatin1(c.code));
  }
}

// The content page's checks raise their messages; a good page passes.
TEST_P(AccTransTest, TheContentPagesRaiseTheirMessages) {
  conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name, cu_CnvToMain) values (2, 'USD', 38000)"));
  app->RefreshCurrUnits();
  auto* frame = Create<TAccTransMDRepCDSFrame>();
  struct Free {
    TAccTransMDRepCDSFrame* f;
    ~Free() { f->Free(); }
  } guard{frame};
  frame->AccParams().ArtParams().Assign(*art);
  auto* dlg = Create<TAccTransMDRepDlg>(nullptr);
  struct FreeDlg {
    TAccTransMDRepDlg* d;
    ~FreeDlg() { d->Free(); }
  } dguard{dlg};
  dlg->ParamsToControls(frame);
  TAccTransMDRepContentFrame* c = dlg->ContentFrame;
  struct Case {
    const char* code;
    int mode;
    bool cnv;
    QString message;  // empty: accepted
  };
  const Case cases[] = {
      {"", 0, false, u(SAccNotSelected)},
      {"101", 0, true, u(SNoCnvCurrUnit)},
      {"101", 0, false, QString()},
      {"1", 1, false, QString()},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    c->edt_AccCode->SetCode(QString::fromLatin1(k.code));
    c->cb_LedgerMode->SetItemIndex(k.mode);
    c->cb_CnvCurr->SetChecked(k.cnv);
    c->cb_CurrUnits->SetItemIndex(-1);
    QString got;
    try {
      dlg->CheckParams();
    } catch (const Exception& e) {
      got = e.Message;
    }
    EXPECT_EQ(got, k.message);
  }
  // The account's level and the conversion reach the parameters.
  c->cb_CnvCurr->SetChecked(true);
  ASSERT_GT(c->cb_CurrUnits->Items()->Count(), 0);
  c->cb_CurrUnits->SetItemIndex(0);
  dlg->CheckParams();
  dlg->ControlsToParams(frame);
  const TMstAccParams& m = frame->AccParams().Acc();
  EXPECT_EQ(m.MstKey, Accs.at(QStringLiteral("1")));
  EXPECT_EQ(m.LevelMode, 1);
  EXPECT_EQ(m.Level, 1);
  EXPECT_TRUE(frame->GetParams().ArtParams().CnvCurr);
  EXPECT_GT(frame->GetParams().ArtParams().CnvCurrUnit, 0);
}

// The print page's checks, account and detail, as a table.
TEST_P(AccTransTest, ThePrintPagesRaiseTheirMessages) {
  struct Case {
    bool accounts;
    const char *st, *end;
    int level;
    double indent;
    bool cnv;
    QString message;
  };
  const QString indent = u("ميزان فرورفتگي بايد بين 0 و 50 ميليمتر باشد.");
  const Case cases[] = {
      {true, "101", "2", 1, 12, false, QString()},
      {true, "", "", 1, 0, false, QString()},
      {true, "2", "101", 1, 12, false, u(SBadAccPrnRange)},
      {false, "20", "10", 1, 12, false, u(SBadDetPrnRange)},
      {true, "101", "2", 0, 12, false, u(SBadTransRepLevel)},
      {false, "", "", 21, 12, false, u(SBadTransRepLevel)},
      {true, "", "", 1, 50.5, false, indent},
      {true, "", "", 1, 120, false, indent},
      {false, "", "", 1, 50, true, u(SNoCnvCurrUnit)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.st) + "-" + k.end);
    TTransMDRepPrnContentFrame* f =
        k.accounts ? static_cast<TTransMDRepPrnContentFrame*>(Create<TAccTransMDRepPrnContentFrame>(nullptr))
                   : Create<TDetTransMDRepPrnContentFrame>(nullptr);
    f->edt_StCode->SetCode(QString::fromLatin1(k.st));
    f->edt_EndCode->SetCode(QString::fromLatin1(k.end));
    f->edt_LevelNum->SetAsInteger(k.level);
    f->edt_CreLineIndent->SetAsFloat(k.indent);
    f->cb_CnvCurr->SetChecked(k.cnv);
    QString got;
    try {
      f->Check();
    } catch (const Exception& e) {
      got = e.Message;
    }
    EXPECT_EQ(got, k.message);
    f->Free();
  }
}

// The pickers' button: the report of that account, modally; an account
// that is gone says so.
TEST_P(AccTransTest, ThePickersButtonShowsTheReportModally) {
  RegisterAccTransReports();
  const TQuickReportHook& hook = AccQuickReport(2);
  ASSERT_TRUE(hook);
  int shownAcc = 0;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* host = dynamic_cast<TFloatChildForm*>(f);
      ASSERT_TRUE(host);
      auto* rep = dynamic_cast<TAccTransMDRepCDSFrame*>(host->Frame);
      ASSERT_TRUE(rep);
      shownAcc = rep->GetCurrentAccKey();
      f->SetModalResult(mrCancel);
    });
    hook(Accs.at(QStringLiteral("101")));
  }
  EXPECT_EQ(shownAcc, Accs.at(QStringLiteral("101")));
  EXPECT_THROW(
      try { hook(987654); } catch (const Exception& e) {
        EXPECT_EQ(e.Message, u(SAccNotFoundByKey));
        throw;
      },
      Exception);
  EXPECT_THROW(
      try { DetQuickReport(2)(987654); } catch (const Exception& e) {
        EXPECT_EQ(e.Message, u(SDetNotFoundByKey));
        throw;
      },
      Exception);
}

VIVUR_CDSFRAME_ROADS(AccTransTest);

// A user without facilities 218 and 224 (over HTTP; in process the caller
// is the administrator, who holds every facility): the account's report
// and both prints are refused with the message and a silent stop, leaving
// no frame; the detail's report still opens.
class AccTransRightsTest : public AccTransTest {
 protected:
  AccTransRightsTest() {
    TExtSet s(FacilitySetCount);
    s.Fill();
    s.Exclude(FacAccTrans);
    s.Exclude(FacPrintLedgers);
    GrantSet = s.ToHex();
  }
};

TEST_P(AccTransRightsTest, WithoutTheFacilitiesTheOpenersAndPrintsStop) {
  const bool refused = isHttp();
  const size_t frames = host->Frames.size();
  const auto tryOpen = [&](const std::function<void()>& open) {
    ModalSteps steps;
    if (refused)
      steps.Answer(mrOk);
    bool stopped = false;
    try {
      open();
    } catch (const EAbort&) {
      stopped = true;
    }
    EXPECT_EQ(stopped, refused);
    EXPECT_EQ(steps.Messages.size(), refused ? 1 : 0);
  };
  {
    SCOPED_TRACE("account report");
    tryOpen([&] { ShowAccTransMDRep(Accs.at(QStringLiteral("101")), art.get(), nullptr, 0, false); });
    EXPECT_EQ(host->Frames.size(), frames + (refused ? 0 : 1));
  }
  for (bool accounts : {true, false}) {
    SCOPED_TRACE(accounts ? "account print" : "detail print");
    tryOpen([&] {
      TComponent* t = accounts ? static_cast<TComponent*>(Create<TAccTransMDRepPrnTmpl>(nullptr))
                               : static_cast<TComponent*>(Create<TDetTransMDRepPrnTmpl>(nullptr));
      t->Free();
    });
  }
  SCOPED_TRACE("detail report");
  auto* det = ShowDetTransMDRep(Dets.at(QStringLiteral("1001")), art.get(), nullptr, 0, false);
  EXPECT_TRUE(det);
}

VIVUR_CDSFRAME_ROADS(AccTransRightsTest);
