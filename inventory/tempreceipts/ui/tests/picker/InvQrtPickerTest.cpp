// The temporary receipt picker on both backends, in process and over
// vivur-server: its lookups by series/number and by date with their
// messages, the steps through the year, a year without sheets, the limits
// of a user without 215 and 216, OK and cancel, the preview in the editor
// and the editor's jump.
#include "client/SysInf.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtArtSelectDlg.h"
#include "inventory/tempreceipts/ui/tests/QrtSheetsFixture.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

class InvQrtPicker : public QrtSheetsTest {
 protected:
  void SetUp() override {
    QrtSheetsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // Three sheets on one day, one later, another department's and the next
    // year's.
    a = sheet(EncodeDate(2022, 2, 1), 1, 1, kUserDept, "first of the day");
    b = sheet(EncodeDate(2022, 2, 1), 1, 2, kUserDept, "second");
    c = sheet(EncodeDate(2022, 2, 1), 2, 1, kUserDept, "highest series");
    d = sheet(EncodeDate(2022, 3, 5), 1, 3, kUserDept, "last of the year");
    other = sheet(EncodeDate(2022, 2, 10), 1, 9, 2, "other department");
    nextYear = sheet(EncodeDate(2023, 1, 5), 1, 4, kUserDept, "next year");
    // A voucher of 2024 makes the years up to 2024 listed.
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW, "
                                 "art_State, art_Version) values (1, 1, ?, 1, 0, 1, 1)"),
                  {DbValue::fromDateTime(EncodeDate(2024, 6, 1))});
  }
  std::unique_ptr<TInvQrtArtSelectParams> params(bool allDepts = false) {
    auto p = std::make_unique<TInvQrtArtSelectParams>();
    p->AllDepts = allDepts;
    p->Dept = kUserDept;
    p->SetFiscalYear(0);  // 2022
    return p;
  }
  // A picker filled as SelectInvQrtArt fills it, not yet shown.
  TInvQrtArtSelectDlg* dialog(const TInvQrtArtSelectParams& p) {
    auto* dlg = Create<TInvQrtArtSelectDlg>(nullptr);
    owned.push_back(dlg);
    dlg->Params().Assign(p);
    dlg->LoadParams();
    return dlg;
  }
  static QString raised(const std::function<void()>& f) {
    try {
      f();
    } catch (const Exception& e) {
      return e.Message;
    }
    return QString();
  }
  void TearDown() override {
    for (TComponent* o : owned)
      o->Free();
    owned.clear();
    QrtSheetsTest::TearDown();
  }
  QString day(TDateTime date) const { return app->SysInf().DateToText(date); }

  int a = 0, b = 0, c = 0, d = 0, other = 0, nextYear = 0;
  std::vector<TComponent*> owned;
};

TEST_P(InvQrtPicker, TheLookupsFindTheSheetsOfTheYearAndDepartment) {
  struct Case {
    const char* what;
    bool allDepts, lastInDate;
    std::function<bool(TInvQrtArtSelectParams&)> find;
    int want;  // 0: none
  };
  const auto bySeriesNum = [](const char* text) {
    return [text](TInvQrtArtSelectParams& p) { return p.FindBySeriesNum(QString::fromLatin1(text)); };
  };
  const auto byDate = [](int m, int dd) {
    return [m, dd](TInvQrtArtSelectParams& p) { return p.FindByDate(EncodeDate(2022, m, dd)); };
  };
  const Case cases[] = {
      {"series/number", false, false, bySeriesNum("1/2"), b},
      {"the next year's number", false, false, bySeriesNum("1/4"), 0},
      {"another department's, one department", false, false, bySeriesNum("1/9"), 0},
      {"another department's, all departments", true, false, bySeriesNum("1/9"), other},
      {"a series without a number", false, false, bySeriesNum("1/"), 0},
      {"a text that is no series/number", false, false, bySeriesNum("x/y"), 0},
      {"the first of a day", false, false, byDate(2, 1), a},
      {"the last of a day: the highest series", false, true, byDate(2, 1), c},
      {"a day without sheets", false, false, byDate(2, 2), 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto p = params(k.allDepts);
    p->LastInDate = k.lastInDate;
    const bool found = k.find(*p);
    EXPECT_EQ(found, k.want != 0);
    if (found)
      EXPECT_EQ(p->Key, k.want);
  }
  // Steps in date, series and number order, within the department; next on
  // the last sheet keeps the choice.
  auto p = params();
  ASSERT_TRUE(p->FindBySeriesNum(QStringLiteral("1/2")));
  ASSERT_TRUE(p->FindNeighbour(true));
  EXPECT_EQ(p->Key, c);
  ASSERT_TRUE(p->FindNeighbour(true));
  EXPECT_EQ(p->Key, d) << "the other department's sheet between is skipped";
  EXPECT_EQ(p->ArtDesc, QStringLiteral("last of the year"));
  EXPECT_FALSE(p->FindNeighbour(true));
  EXPECT_EQ(p->Key, d);
  ASSERT_TRUE(p->FindNeighbour(false));
  EXPECT_EQ(p->Key, c);
  TInvQrtArtSelectParams::TRangeEnd first, last;
  ASSERT_TRUE(p->GetRange(first, last));
  EXPECT_EQ(std::make_pair(first.SeriesNum, last.SeriesNum),
            std::make_pair(QStringLiteral("1/1"), QStringLiteral("1/3")));
  EXPECT_EQ(p->Key, c) << "the range leaves the choice";
  TInvQrtArtSelectParams none;
  EXPECT_FALSE(none.FindNeighbour(true)) << "no step without a chosen sheet";
}

TEST_P(InvQrtPicker, TheDialogProposesTheLastSheetAndReportsWhatItDoesNotFind) {
  auto p = params();
  p->ProposeLast = true;
  TInvQrtArtSelectDlg* dlg = dialog(*p);
  EXPECT_FALSE(dlg->NoSheets);
  EXPECT_EQ(dlg->Params().Key, d);
  EXPECT_EQ(dlg->edt_ArtNum->GetText(), QStringLiteral("1/3"));
  EXPECT_EQ(dlg->lbl_ArtDesc->Caption(), QStringLiteral("last of the year"));
  EXPECT_EQ(dlg->lbl_ArtRange->Caption(), u8(SInvQrtArtRangeText)
                                              .arg(QStringLiteral("1/1"), day(EncodeDate(2022, 2, 1)),
                                                   QStringLiteral("1/3"), day(EncodeDate(2022, 3, 5))));
  // Previous, then next past the last: the message, the choice kept.
  dlg->btn_Prev->Click();
  EXPECT_EQ(dlg->Params().Key, c);
  EXPECT_EQ(dlg->edt_ArtNum->GetText(), QStringLiteral("2/1"));
  dlg->btn_Next->Click();
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    dlg->btn_Next->Click();
    EXPECT_EQ(steps.Messages, QStringList{u8(SInvQrtArtNoNextSheet)});
  }
  EXPECT_EQ(dlg->Params().Key, d);
  struct Case {
    const char* what;
    std::function<bool()> search;
    QString message;
  };
  const Case cases[] = {
      {"a number not in the year",
       [dlg] {
         dlg->edt_ArtNum->SetText(QStringLiteral("1/4"));
         return dlg->SearchBySeriesNum();
       },
       u8(SInvQrtArtSeriesNumMissing).arg(QStringLiteral("1/4"))},
      {"a text that does not split",
       [dlg] {
         dlg->edt_ArtNum->SetText(QStringLiteral("abc"));
         return dlg->SearchBySeriesNum();
       },
       u8(SInvQrtArtSeriesNumMissing).arg(QStringLiteral("abc"))},
      {"a day without sheets",
       [dlg] {
         dlg->edt_ArtDate->SetDate(EncodeDate(2022, 2, 2));
         return dlg->SearchByDate();
       },
       u8(SInvQrtArtDateMissing).arg(day(EncodeDate(2022, 2, 2)))},
      {"a day outside the year",
       [dlg] {
         dlg->edt_ArtDate->SetDate(EncodeDate(2023, 1, 5));
         return dlg->SearchByDate();
       },
       u8(SInvQrtArtDateOutOfFY).arg(day(EncodeDate(2022, 1, 1)), day(EncodeDate(2022, 12, 31)))},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_FALSE(k.search());
    EXPECT_EQ(steps.Messages, QStringList{k.message});
    EXPECT_EQ(dlg->lbl_ArtDesc->Caption(), k.message);
    EXPECT_TRUE(dlg->NotFound);
    // OK repeats the failed lookup's text and keeps the dialog open.
    EXPECT_EQ(raised([dlg] { dlg->CheckSelection(); }), k.message);
  }
  // The last sheet of a day: choosing the kind looks the typed day up again.
  dlg->edt_ArtDate->SetDate(EncodeDate(2022, 2, 1));
  ASSERT_TRUE(dlg->SearchByDate());
  EXPECT_EQ(dlg->Params().Key, a);
  dlg->cb_DateSrchKind->SetItemIndex(1);
  dlg->cb_DateSrchKindChange(dlg->cb_DateSrchKind);
  EXPECT_EQ(dlg->Params().Key, c);
  EXPECT_EQ(dlg->edt_ArtNum->GetText(), QStringLiteral("2/1"));
  EXPECT_FALSE(dlg->NotFound);
  EXPECT_EQ(raised([dlg] { dlg->CheckSelection(); }), QString());

  // A year without sheets: nothing to choose, the entries and OK disabled.
  ASSERT_EQ(dlg->cb_FY->Items()->Count(), 3);
  dlg->cb_FY->SetItemIndex(2);  // 2024
  dlg->cb_FYChange(dlg->cb_FY);
  EXPECT_TRUE(dlg->NoSheets);
  EXPECT_EQ(dlg->lbl_ArtRange->Caption(), u8(SNoInvQrtArtInFY));
  EXPECT_EQ(dlg->Params().Key, 0);
  EXPECT_TRUE(dlg->edt_ArtNum->GetText().isEmpty());
  for (TControl* ctl : std::initializer_list<TControl*>{dlg->edt_ArtNum, dlg->edt_ArtDate, dlg->cb_DateSrchKind,
                                                        dlg->btn_DisplayArt, dlg->btn_Next, dlg->btn_Prev, dlg->btn_OK})
    EXPECT_FALSE(ctl->Enabled()) << ctl->Name().toStdString();
  EXPECT_EQ(raised([dlg] { dlg->CheckSelection(); }), u8(SNoInvQrtArtInFY));
  // All departments of 2022 again: the other department's sheet is in the
  // range, proposed as the last by date.
  dlg->cb_FY->SetItemIndex(0);
  dlg->cb_FYChange(dlg->cb_FY);
  EXPECT_FALSE(dlg->NoSheets);
  dlg->rb_AllDepts->SetChecked(true);
  dlg->rb_DeptsClick(dlg->rb_AllDepts);
  EXPECT_TRUE(dlg->Params().AllDepts);
  EXPECT_FALSE(dlg->cb_Depts->Enabled());
  ASSERT_TRUE(dlg->SearchBySeriesNum());
  dlg->edt_ArtNum->SetText(QStringLiteral("2/1"));
  ASSERT_TRUE(dlg->SearchBySeriesNum());
  dlg->btn_Next->Click();
  EXPECT_EQ(dlg->Params().Key, other);
}

TEST_P(InvQrtPicker, AUserWithout215And216KeepsToTheCurrentYearAndHisDepartment) {
  withoutFacilities({215, 216});
  auto p = params(true);
  p->ArtDate = EncodeDate(2023, 2, 1);  // asked for; the current year is kept
  TInvQrtArtSelectDlg* dlg = dialog(*p);
  EXPECT_TRUE(dlg->Params().FixedFY);
  EXPECT_FALSE(dlg->cb_FY->Enabled());
  EXPECT_FALSE(dlg->lbl_FY->Enabled());
  EXPECT_EQ(dlg->Params().FYStart, EncodeDate(2022, 1, 1));
  EXPECT_TRUE(dlg->Params().FixedDept);
  EXPECT_FALSE(dlg->Params().AllDepts);
  EXPECT_TRUE(dlg->rb_SingleDept->Checked());
  for (TControl* ctl : std::initializer_list<TControl*>{dlg->rb_AllDepts, dlg->rb_SingleDept, dlg->cb_Depts})
    EXPECT_FALSE(ctl->Enabled()) << ctl->Name().toStdString();
  EXPECT_EQ(dlg->Params().Key, a) << "the first of the year is proposed";
  dlg->edt_ArtNum->SetText(QStringLiteral("1/9"));
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_FALSE(dlg->SearchBySeriesNum()) << "the other department's sheet is not offered";

  // The reads are the server's: without the facility of viewing temporary
  // receipts no sheet is found whatever the picker asks.
  withoutFacilities({FacQrtView});
  auto blind = params(true);
  EXPECT_FALSE(blind->FindBySeriesNum(QStringLiteral("1/2")));
  TInvQrtArtSelectParams::TRangeEnd first, last;
  EXPECT_FALSE(blind->GetRange(first, last));

  // With both facilities the asked year stands.
  withoutFacilities({});
  TInvQrtArtSelectDlg* free = dialog(*p);
  EXPECT_FALSE(free->Params().FixedFY);
  EXPECT_TRUE(free->cb_FY->Enabled());
  EXPECT_EQ(free->Params().FYStart, EncodeDate(2023, 1, 1));
  EXPECT_EQ(free->Params().Key, nextYear);
}

// The modal run: OK copies the choice back with the date-search kind,
// cancel leaves the caller's parameters; a pending edited number is looked
// up by OK, and a failing one keeps the dialog open.
TEST_P(InvQrtPicker, OKTakesTheChoiceAndCancelLeavesTheParameters) {
  auto p = params();
  p->ProposeLast = true;
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* dlg = dynamic_cast<TInvQrtArtSelectDlg*>(f);
      ASSERT_NE(dlg, nullptr);
      dlg->edt_ArtNum->SetText(QStringLiteral("1/2"));
      dlg->edt_ArtNum->setModified(true);
      dlg->cb_DateSrchKind->SetItemIndex(1);
      dlg->btn_OK->Click();
    });
    ASSERT_TRUE(SelectInvQrtArt(*p));
  }
  EXPECT_EQ(p->Key, b);
  EXPECT_EQ(p->GetSeriesNumText(), QStringLiteral("1/2"));
  EXPECT_EQ(p->ArtDesc, QStringLiteral("second"));
  EXPECT_TRUE(p->LastInDate);
  {
    ModalSteps steps;
    steps
        .Then([](TCustomForm* f) {
          auto* dlg = dynamic_cast<TInvQrtArtSelectDlg*>(f);
          ASSERT_NE(dlg, nullptr);
          dlg->edt_ArtNum->SetText(QStringLiteral("7/7"));
          dlg->edt_ArtNum->setModified(true);
          dlg->btn_OK->Click();
        })
        .Answer(mrOk)
        .Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    EXPECT_FALSE(SelectInvQrtArt(*p));
    EXPECT_EQ(steps.Messages, QStringList{u8(SInvQrtArtSeriesNumMissing).arg(QStringLiteral("7/7"))});
  }
  EXPECT_EQ(p->Key, b) << "cancel changed nothing";
}

// The preview shows the typed sheet in the editor in select mode; the sheet
// accepted there, after a step, becomes the choice.
TEST_P(InvQrtPicker, ThePreviewChoosesTheSheetAcceptedInTheEditor) {
  TInvQrtArtSelectDlg* dlg = dialog(*params());
  dlg->edt_ArtNum->SetText(QStringLiteral("1/2"));
  int shown = 0;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* hostForm = dynamic_cast<TFloatChildForm*>(f);
      ASSERT_NE(hostForm, nullptr);
      auto* editor = dynamic_cast<TInvQrtArtCDSFrame*>(hostForm->Frame);
      ASSERT_NE(editor, nullptr);
      shown = editor->DynCDS->GetFieldInt(QStringLiteral("iqart_Key"));
      EXPECT_TRUE(editor->QrtParams().SelectMode);
      editor->btn_NextPage->Click();
      editor->btn_Select->Click();
    });
    dlg->btn_DisplayArt->Click();
  }
  EXPECT_EQ(shown, b);
  EXPECT_EQ(dlg->Params().Key, c);
  EXPECT_EQ(dlg->edt_ArtNum->GetText(), QStringLiteral("2/1"));
  EXPECT_EQ(dlg->lbl_ArtDesc->Caption(), QStringLiteral("highest series"));
  EXPECT_FALSE(dlg->NotFound);
}

// The editor's jump: the picker on the sheet shown, its department fixed;
// the editor moves to the chosen sheet.
TEST_P(InvQrtPicker, TheEditorsJumpMovesToTheChosenSheet) {
  TInvQrtArtCDSFrame* f = OpenInvQrtArt(a, kUserDept, 0, false);
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->btn_Jump->Enabled());
  EXPECT_EQ(f->btn_Jump->Hint(), QString::fromUtf8("پرش به برگه دلخواه (Ctrl+F3)"));
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TInvQrtArtSelectDlg*>(form);
      ASSERT_NE(dlg, nullptr);
      EXPECT_EQ(dlg->Params().Key, a) << "on the sheet shown";
      EXPECT_TRUE(dlg->Params().FixedDept);
      EXPECT_FALSE(dlg->rb_AllDepts->Enabled());
      dlg->btn_Next->Click();
      dlg->btn_Next->Click();
      dlg->btn_OK->Click();
    });
    f->btn_Jump->Click();
  }
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("iqart_Key")), c);
  f->Free();
}

// The main window's existing sheets: the picker proposes the current
// year's last sheet of the user's department; OK opens it in the editor,
// cancel opens nothing.
TEST_P(InvQrtPicker, TheExistingSheetsCommandOpensTheChosenSheet) {
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    EXPECT_EQ(PickAndOpenInvQrtArt(), nullptr);
  }
  TInvQrtArtCDSFrame* f = nullptr;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TInvQrtArtSelectDlg*>(form);
      ASSERT_NE(dlg, nullptr);
      EXPECT_EQ(dlg->Params().Key, d);
      EXPECT_EQ(dlg->lbl_ArtDesc->Caption(), QStringLiteral("last of the year"));
      dlg->btn_OK->Click();
    });
    f = PickAndOpenInvQrtArt();
  }
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("iqart_Key")), d);
  EXPECT_EQ(f->QrtParams().Dept, kUserDept);
  f->Free();
}

// Leaving an edited field looks it up, unless the focus goes to cancel: the
// user who types a date and then cancels sees no search and no message.
TEST_P(InvQrtPicker, LeavingAnEditedFieldSearchesItExceptTowardsCancel) {
  struct Case {
    const char* towards;
    std::function<TWinControl*(TInvQrtArtSelectDlg*)> target;
    bool searched;
  };
  const Case cases[] = {
      {"cancel", [](TInvQrtArtSelectDlg* d) -> TWinControl* { return d->btn_Cancel; }, false},
      {"OK", [](TInvQrtArtSelectDlg* d) -> TWinControl* { return d->btn_OK; }, true},
      {"the series/number", [](TInvQrtArtSelectDlg* d) -> TWinControl* { return d->edt_ArtNum; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.towards);
    TInvQrtArtSelectDlg* dlg = dialog(*params());
    ASSERT_EQ(dlg->Params().Key, a) << "the year's first sheet proposed";
    dlg->FocusChanged(dlg->edt_ArtDate);
    dlg->edt_ArtDate->SetDate(EncodeDate(2022, 3, 5));
    dlg->edt_ArtDate->setModified(true);
    dlg->FocusChanged(c.target(dlg));
    EXPECT_EQ(dlg->Params().Key, c.searched ? d : a);
    EXPECT_EQ(dlg->edt_ArtDate->isModified(), !c.searched);
  }
}

VIVUR_ACC_ROADS(InvQrtPicker);

}  // namespace
