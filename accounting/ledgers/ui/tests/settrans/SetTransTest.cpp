// The set transactions on both backends, in process and over HTTP: a member
// covers the lines of every account (detail, on the chosen levels) whose
// code begins with its own, as a code prefix and never as a pattern; a line
// under two members is listed twice; the detail twin's account restriction
// and the joins it makes; the openers with and without the dialog, a set
// deleted meanwhile, stepping past the last set, the set page's checks and
// the prints and exports.
#include "SetReportFixture.h"
#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/AccTransMDRepDlg.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/SetTransDD_DM.h"
#include "accounting/ledgers/ui/SetTransMDRep.h"
#include "accounting/ledgers/ui/SetTransMDRepDlg.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/db/DbDialect.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "reports/BooksFixture.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/ParentForm.h"
#include "ui/main/MainCommands.h"

using SetTransTest = SetReportTest;

// In the year the group "1" holds L1, L3, L6 (101) and L2 (1_1); the
// member "1_" holds L2 alone. L2 is listed once per member, and the set's
// totals equal the sums read back by a query of its own.
TEST_P(SetTransTest, EachMemberCoversTheCodesUnderItAndAnOverlapCountsTwice) {
  auto* f = ShowAccSetTrans(nullptr, art.get(), nullptr, false, AccSet);
  ASSERT_TRUE(f);
  EXPECT_EQ(shown(f), (QStringList{"L1", "L2", "L2", "L3", "L6"}));
  EXPECT_EQ(f->Caption(), u(SAccSetTransCaption));
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("as_Name"))->AsString(), u("مجموعه دارايي"));
  // The running remainder of the last line is the set's total.
  const DbValue sum = conn->scalar(
      conn->dialect().translate(QStringLiteral(
          "select sum(tr_Deb) from _Transes inner join _Accs a on tr_AccKey = a.acc_Key inner join _AccSetLines on "
          "asl_SetKey = ? inner join _Accs m on asl_AccKey = m.acc_Key where substring(a.acc_Code, 1, "
          "len(m.acc_Code)) = m.acc_Code and tr_Key in (?, ?, ?, ?)")),
      {AccSet, key("L1"), key("L2"), key("L3"), key("L6")});
  EXPECT_EQ(f->TotalDeb(), Currency::fromRaw(sum.toInt64()));
  EXPECT_EQ(f->TotalDeb(), Currency::fromRaw(5 * 10000));
  EXPECT_EQ(f->LinesCount(), 5);
  // The current line's account and detail.
  f->LinesCDS()->First();
  EXPECT_EQ(f->GetCurrentAccKey(), f->LinesCDS()->GetFieldInt(QStringLiteral("tr_AccKey")));
  ASSERT_TRUE(f->LinesCDS()->Locate(QStringLiteral("tr_Key"), key("L3"), {}));
  EXPECT_EQ(f->GetCurrentDetKey(), Dets.at(QStringLiteral("1002")));
}

// The detail members reach the lines through the chosen levels only; the
// account restriction of the voucher choice narrows them; the accounts are
// joined only for a group account or a filter over them.
TEST_P(SetTransTest, TheDetailTwinTakesTheChosenLevelsAndTheAccountRestriction) {
  struct Case {
    const char* what;
    int levels;
    const char* acc;  // the restriction, none when empty
    QStringList want;
    bool joinsAccounts;
  };
  // L1 has 1001 on level 1, L3 has 1002 on level 2, both on account 101.
  const Case cases[] = {
      {"levels 1 and 2", 3, "", {"L1", "L3"}, false},
      {"level 1", 1, "", {"L1"}, false},
      {"level 2", 2, "", {"L3"}, false},
      {"the group 1", 3, "1", {"L1", "L3"}, true},
      {"the group 1_", 3, "1_", {}, true},
      {"the account 101", 3, "101", {"L1", "L3"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TArtParams a;
    a.Assign(*art);
    a.DetLevels = c.levels;
    if (*c.acc)
      a.SetAccKey(Accs.at(QString::fromLatin1(c.acc)));
    auto* f = ShowDetSetTrans(nullptr, &a, nullptr, false, DetSet);
    EXPECT_EQ(shown(f), c.want);
    for (const QString& from : linesFrom(f, "TransListDS")) {
      EXPECT_EQ(from.contains(QStringLiteral("_Accs ac")), c.joinsAccounts) << from.toStdString();
      EXPECT_TRUE(from.contains(QStringLiteral("_Dets dst"))) << from.toStdString();
      EXPECT_FALSE(from.contains(QStringLiteral(" like "))) << from.toStdString();
    }
    f->Free();
  }
  // A filter over the lines' account joins it without a restriction.
  TFilterDef* filter = Create<TFilterDef>(nullptr);
  struct FreeFilter {
    TFilterDef* f;
    ~FreeFilter() { f->Free(); }
  } guard{filter};
  auto* c = filter->Conds()->Add();
  c->Kind = fkAccurate;
  c->FieldName = QStringLiteral("tr_AccCode");
  c->Operator = foEQ;
  c->CondStr = QStringLiteral("1_1");
  auto* f = ShowDetSetTrans(nullptr, art.get(), filter, false, DetSet);
  EXPECT_EQ(shown(f), QStringList{});
  for (const QString& from : linesFrom(f, "TransListDS"))
    EXPECT_TRUE(from.contains(QStringLiteral("_Accs ac"))) << from.toStdString();
}

// With a set key the report runs without its dialog; a key no set has is
// the twin's message, with no frame left behind; -1 runs the dialog.
TEST_P(SetTransTest, TheOpenersRunTheDialogOnlyWithoutASet) {
  RegisterSetTransReports();
  {
    ModalSteps none;  // an unexpected dialog is cancelled and named
    auto* f = ShowAccSetTrans(nullptr, art.get(), nullptr, false, AccSets[1]);
    EXPECT_EQ(shown(f), (QStringList{"L1", "L3", "L6"}));
  }
  const size_t frames = host->Frames.size();
  conn->execute(QStringLiteral("delete from _DetSetLines where dsl_SetKey = ?"), {DetSets[2]});
  conn->execute(QStringLiteral("delete from _DetSets where ds_Key = ?"), {DetSets[2]});
  conn->execute(QStringLiteral("delete from _AccSetLines where asl_SetKey = ?"), {AccSets[2]});
  conn->execute(QStringLiteral("delete from _AccSets where as_Key = ?"), {AccSets[2]});
  for (bool detail : {false, true}) {
    SCOPED_TRACE(detail ? "detail set" : "account set");
    try {
      detail ? ShowDetSetTrans(nullptr, art.get(), nullptr, false, DetSets[2])
             : ShowAccSetTrans(nullptr, art.get(), nullptr, false, AccSets[2]);
      ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, u(detail ? SDetSetDeleted : SAccSetDeleted));
    }
    EXPECT_EQ(host->Frames.size(), frames);
  }
  // The main window's command: the dialog, its set page first.
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TAccSetTransMDRepDlg*>(form);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->ts_Content->Caption(), u("مجموعه"));
    EXPECT_EQ(dlg->ContentFrame->Set.lbl_Set->Caption(), u("ريز عمليات مجموعه"));
    EXPECT_FALSE(dlg->ContentFrame->edt_CreLineIndent->Visible());
    // The sets in their order; the deleted one is gone.
    EXPECT_EQ(dlg->ContentFrame->Set.cb_Set->Items()->Count(), 2);
    dlg->ContentFrame->Set.cb_Set->SetItemIndex(1);
    dlg->RangeFrame->LoadRange(*art);
    dlg->btn_OK->Click();
  });
  const TMainCommand* command = FindMainCommand(QStringLiteral("mi_AccSetTrans"));
  ASSERT_TRUE(command);
  (*command)();
  auto* f = dynamic_cast<TSetTransMDRepCDSFrame*>(host->Frames.back());
  ASSERT_TRUE(f);
  EXPECT_EQ(f->SetParams().Set().MstKey, AccSet);
  EXPECT_EQ(shown(f), (QStringList{"L1", "L2", "L2", "L3", "L6"}));
}

// Ctrl+PgUp and Ctrl+PgDn step by the sets' order; past the last set the
// message shows and the set stays.
TEST_P(SetTransTest, SteppingPastTheLastSetShowsItsMessage) {
  auto* f = ShowAccSetTrans(nullptr, art.get(), nullptr, false, AccSet);
  EXPECT_EQ(f->btn_NextPage->Hint(), u("مجموعه بعدي (Ctrl+PgDn)"));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->btn_NextPrevClick(f->btn_NextPage), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{u(SNoNextSet)});
  }
  EXPECT_EQ(f->SetParams().Set().MstKey, AccSet);
  f->btn_NextPrevClick(f->btn_PrevPage);
  EXPECT_EQ(f->SetParams().Set().MstKey, AccSets[2]);
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("as_Name"))->AsString(), u("مجموعه حساب 2"));
  f->btn_NextPrevClick(f->btn_PrevPage);
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(f->btn_NextPrevClick(f->btn_PrevPage), EAbort);
  EXPECT_EQ(steps.Messages, QStringList{u(SNoPriorSet)});
  EXPECT_EQ(f->SetParams().Set().MstKey, AccSets[1]);
}

// The set page refuses in its order; 0 and 50 mm are accepted and 50.1
// refused; without conversion no currency is kept.
TEST_P(SetTransTest, TheSetPageChecksInOrder) {
  conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name, cu_CnvToMain) values (2, 'USD', 38000)"));
  app->RefreshCurrUnits();
  auto* tmpl = Create<TAccSetTransMDRepPrnTmpl>(nullptr);
  struct Free {
    TComponent* t;
    ~Free() { t->Free(); }
  } guard{tmpl};
  TSetTransMDRepParams& p = tmpl->SetParams();
  auto* page = Create<TSetTransMDRepContentFrame>(nullptr);
  struct FreePage {
    TComponent* c;
    ~FreePage() { c->Free(); }
  } pguard{page};
  page->Build(false, true);
  EXPECT_FALSE(page->cb_Zfd->Visible());
  page->Load(p, true);
  const auto refusal = [&]() -> QString {
    try {
      page->Check();
    } catch (const Exception& e) {
      return e.Message;
    }
    return QString();
  };
  // Everything wrong at once: the set is named first.
  page->edt_CreLineIndent->SetAsFloat(60);
  page->cb_CnvCurr->SetChecked(true);
  page->cb_CurrUnits->SetItemIndex(-1);
  page->Set.cb_Set->SetItemIndex(-1);
  EXPECT_EQ(refusal(), u(SNoSetChosen));
  page->Set.cb_Set->SetItemIndex(0);
  const QString badIndent = u("ميزان فرورفتگي بايد بين 0 و 50 ميليمتر باشد.");
  EXPECT_EQ(refusal(), badIndent);
  struct Indent {
    double mm;
    bool ok;
  };
  for (const Indent& i : {Indent{0, true}, Indent{50.1, false}, Indent{120, false}, Indent{50, true}}) {
    SCOPED_TRACE(i.mm);
    page->edt_CreLineIndent->SetAsFloat(i.mm);
    EXPECT_EQ(refusal(), i.ok ? u(SNoCnvCurrUnit) : badIndent);
  }
  page->cb_CurrUnits->SetItemIndex(0);
  EXPECT_EQ(refusal(), QString());
  // Unchecked, the chosen unit is not kept.
  page->cb_CnvCurr->SetChecked(false);
  EXPECT_EQ(refusal(), QString());
  page->Save(p, true);
  EXPECT_FALSE(p.ArtParams().CnvCurr);
  EXPECT_EQ(p.ArtParams().CnvCurrUnit, 0);
  EXPECT_EQ(p.Set().MstKey, AccSets[1]);
  EXPECT_DOUBLE_EQ(p.CreLineIndent(), 50);
  page->cb_CnvCurr->SetChecked(true);
  page->Save(p, true);
  EXPECT_TRUE(p.ArtParams().CnvCurr);
  EXPECT_GT(p.ArtParams().CnvCurrUnit, 0);
}

VIVUR_CDSFRAME_ROADS(SetTransTest);
