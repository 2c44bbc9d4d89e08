// The user pages of balances, period summaries, analyses and inventory in
// the settings dialog, read back from the stored user settings text: the
// period rules (a custom length's day count cleared or kept), the inverted
// boxes, the due-date kinds (a kind the list cannot show stays stored), the
// grouping levels of the multi-level balance, the enabling rules run at
// load and on every change, and the all-departments boxes a facility
// guards (shown off, the preference kept).
#include "ui/main/settings/tests/TablePagesFixture.h"

namespace {

class ReportSettingsPagesTest : public TablePagesTest {};

// Custom with 10 days, then days, applied: the kind and no count on page
// 35; page 28 with 7 days keeps its count when custom is left.
TEST_P(ReportSettingsPagesTest, LeavingTheCustomLengthClearsOrKeepsTheDayCount) {
  struct Case {
    int pageId;
    const char* kindList;
    const char* count;
    int otherKind;
    int days;
    TXDateLedgerKind TSettings::*kind;
    int TSettings::*stored;
    int after;
  } cases[] = {{35, "cb_DateLedgerKind", "edt_DateLedgerDayCount", dlkxDays, 10, &TSettings::XDateLedgerKind,
                &TSettings::DateLedgerDayCount, 0},
               {36, "cb_SetBrfDateLedgerKind", "edt_SetBrfDayCount", dlkxSysMonths, 9, &TSettings::SetBrfXDateLedgerKind,
                &TSettings::SetBrfDayCount, 0},
               {28, "cb_InvTransAggDateLedgerKind", "edt_InvTransAggDayCount", dlkxSysMonths, 7,
                &TSettings::InvTransAggXDateLedgerKind, &TSettings::InvTransAggDayCount, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pageId);
    // Custom with its days, applied.
    runUserMode([&](TAccSettingsDlg* dlg) {
      auto* count = control<TZfdNumEdit>(dlg, c.pageId, c.count);
      ASSERT_NE(count, nullptr);
      EXPECT_FALSE(count->Enabled());
      pick(control<TComboBox>(dlg, c.pageId, c.kindList), dlkxCustom);
      EXPECT_TRUE(count->Enabled());
      count->SetAsInteger(c.days);
    });
    EXPECT_EQ(storedUserSettings().get()->*c.stored, c.days);
    // Then another kind, applied.
    runUserMode([&](TAccSettingsDlg* dlg) {
      EXPECT_EQ(control<TZfdNumEdit>(dlg, c.pageId, c.count)->GetAsInteger(), c.days);
      pick(control<TComboBox>(dlg, c.pageId, c.kindList), c.otherKind);
      EXPECT_FALSE(control<TZfdNumEdit>(dlg, c.pageId, c.count)->Enabled());
    });
    SettingsPtr stored = storedUserSettings();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored.get()->*c.kind, c.otherKind);
    EXPECT_EQ(stored.get()->*c.stored, c.after);
  }
}

// The show-dates box is off for days and custom lengths (page 38: for its
// item of days).
TEST_P(ReportSettingsPagesTest, TheShowDatesBoxFollowsThePeriodKind) {
  struct Case {
    int pageId;
    const char* list;
    const char* box;
    int item;
    bool enabled;
  } cases[] = {{35, "cb_DateLedgerKind", "cb_DateLedgerShowDates", dlkxDays, false},
               {35, "cb_DateLedgerKind", "cb_DateLedgerShowDates", dlkxCustom, false},
               {35, "cb_DateLedgerKind", "cb_DateLedgerShowDates", dlkxFY, true},
               {36, "cb_SetBrfDateLedgerKind", "cb_SetBrfShowDates", dlkxDays, false},
               {28, "cb_InvTransAggDateLedgerKind", "cb_InvTransAggShowDates", dlkxCustom, false},
               {28, "cb_InvTransAggDateLedgerKind", "cb_InvTransAggShowDates", dlkxSeasons, true},
               {38, "cb_DueDateLedgerKind", "cb_DueDateLedgerShowDates", 3, false},
               {38, "cb_DueDateLedgerKind", "cb_DueDateLedgerShowDates", 4, true}};
  runUserMode(
      [&](TAccSettingsDlg* dlg) {
        for (const Case& c : cases) {
          pick(control<TComboBox>(dlg, c.pageId, c.list), c.item);
          EXPECT_EQ(control<TCheckBox>(dlg, c.pageId, c.box)->Enabled(), c.enabled) << c.box << " " << c.item;
        }
      },
      mrCancel);
}

// Page 38: the five items stand for kinds 0, 1, 2, 5 and 8; a kind stored
// elsewhere that the list cannot show selects nothing and stays stored,
// unless the user picks an item.
TEST_P(ReportSettingsPagesTest, TheDueDateKindStaysStoredUnlessChosen) {
  struct Case {
    TXDateLedgerKind stored;
    int shown;
    int picked;  // -1: untouched
    TXDateLedgerKind after;
  } cases[] = {{dlkxSeasons, -1, -1, dlkxSeasons}, {dlkxCustom, -1, -1, dlkxCustom},
               {dlkxSeasons, -1, 4, dlkxFY},        {dlkxDays, 3, -1, dlkxDays},
               {dlkxFY, 4, 2, dlkxChristianMonths}, {dlkxSysMonths, 0, 3, dlkxDays}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.stored));
    app->GetSettings()->DueXDateLedgerKind = c.stored;
    runUserMode([&](TAccSettingsDlg* dlg) {
      auto* list = control<TComboBox>(dlg, 38, "cb_DueDateLedgerKind");
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->ItemIndex(), c.shown);
      if (c.picked >= 0)
        pick(list, c.picked);
    });
    EXPECT_EQ(storedUserSettings()->DueXDateLedgerKind, c.after);
  }
}

// Page 19's three inverted boxes: the default (merged) shows unchecked, a
// checked box stores false; page 29's box follows its list at load.
TEST_P(ReportSettingsPagesTest, InvertedBoxesAndTheRuleRunAtLoad) {
  app->GetSettings()->BalAppCtrl = 0;
  runUserMode([&](TAccSettingsDlg* dlg) {
    for (const char* name : {"cb_InvTransParamsMergeAdjAmounts", "cb_InvTransParamsMergeAdjPrices"})
      EXPECT_FALSE(control<TCheckBox>(dlg, 19, name)->Checked()) << name;
    EXPECT_TRUE(control<TCheckBox>(dlg, 19, "cb_InvTransParamsMergeRets")->Checked());
    control<TCheckBox>(dlg, 19, "cb_InvTransParamsMergeAdjAmounts")->SetChecked(true);
    EXPECT_TRUE(control<TCheckBox>(dlg, 29, "cb_BalKeepZeroedSum")->Enabled());
    pick(control<TComboBox>(dlg, 29, "cb_BalAppCtrl"), 2);
    EXPECT_FALSE(control<TCheckBox>(dlg, 29, "cb_BalKeepZeroedSum")->Enabled());
  });
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  EXPECT_FALSE(stored->InvTransParamsMergeAdjAmounts);
  EXPECT_TRUE(stored->InvTransParamsMergeAdjPrices);
  EXPECT_FALSE(stored->InvTransParamsMergeRets);
  EXPECT_EQ(stored->BalAppCtrl, 2);
  // Loaded on another item, the box is disabled from the start.
  runUserMode([&](TAccSettingsDlg* dlg) { EXPECT_FALSE(control<TCheckBox>(dlg, 29, "cb_BalKeepZeroedSum")->Enabled()); },
              mrCancel);
}

// Each kind of row writes its property, read back from the stored text.
TEST_P(ReportSettingsPagesTest, EachRowStoresItsProperty) {
  struct Case {
    int pageId;
    const char* name;
    double value;  // a box: 0 or 1; a list: the item; an edit: the number
    std::function<double(const TSettings&)> read;
  } cases[] = {
      {30, "cb_CFCAPBalAppCtrl", 2, [](const TSettings& s) { return double(s.CFCAPBalAppCtrl); }},
      {35, "cb_DateLedgerAppCtrl", 2, [](const TSettings& s) { return double(s.DateLedgerAppCtrl); }},
      {36, "cb_SetBrfOmitEmptyRows", 0, [](const TSettings& s) { return double(s.SetBrfOmitEmptyRows); }},
      {37, "cb_CFCLedgerHideWillDue", 1, [](const TSettings& s) { return double(s.CFCLedgerHideWillDue); }},
      {38, "cb_DueDateLedgerHideNoRemains", 1, [](const TSettings& s) { return double(s.DueDateLedgerHideNoRemains); }},
      {39, "cb_AnalysisIncludeNull", 0, [](const TSettings& s) { return double(s.AnalysisIncludeNull); }},
      {40, "cb_DocAnalysisWillDueState", 2, [](const TSettings& s) { return double(s.DocAnalysisWillDueState); }},
      {41, "cb_TransDocHideNoDocs", 1, [](const TSettings& s) { return double(s.TransDocHideNoDocs); }},
      {75, "cb_HideNoRems", 1, [](const TSettings& s) { return double(s.MLBHideNoRems); }},
      {7, "edt_MatPrnIndent", 2.5, [](const TSettings& s) { return s.MatPrnIndent; }},
      {8, "edt_ICPrnIndent", 1.5, [](const TSettings& s) { return s.ICPrnIndent; }},
      {74, "cb_SearchIn", 5, [](const TSettings& s) { return double(s.MatSearchIn); }},
      {16, "cb_InvArtPrnPrintArts", 1, [](const TSettings& s) { return double(s.InvArtPrnPrintArts); }},
      {18, "cb_InvPreTransParamsFactoredCtrl", 3,
       [](const TSettings& s) { return double(s.InvPreTransParamsFactoredCtrl); }},
      {19, "cb_InvTransParamsCostAbsorbCtrl", 3,
       [](const TSettings& s) { return double(s.InvTransParamsCostAbsorbCtrl); }},
      {23, "cb_InvTransIncludeHistory", 1, [](const TSettings& s) { return double(s.InvTransIncludeHistory); }},
      {24, "cb_InvTransAggHideNoRemains", 1, [](const TSettings& s) { return double(s.InvTransAggHideNoRemains); }},
      {25, "cb_InvTransAggHideNoBatches", 1, [](const TSettings& s) { return double(s.InvTransAggHideNoBatches); }},
      {26, "cb_InvTransAggMatMode", 1, [](const TSettings& s) { return double(s.InvTransAggMatMode); }},
      {26, "edt_InvTransAggMatLevel", 4, [](const TSettings& s) { return double(s.InvTransAggMatLevel); }},
      {27, "cb_InvTransAggHideNoCenters", 1, [](const TSettings& s) { return double(s.InvTransAggHideNoCenters); }},
      {32, "cb_ICBalActivityCtrl", 2, [](const TSettings& s) { return double(s.ICBalActivityCtrl); }},
      {33, "cb_BatchBalHideNoRemains", 1, [](const TSettings& s) { return double(s.BatchBalHideNoRemains); }},
      {34, "cb_MatSetBalLeftJoin", 1, [](const TSettings& s) { return double(s.MatSetBalLeftJoin); }},
      {34, "cb_MatSetBalCritCtrl", 4, [](const TSettings& s) { return double(s.MatSetBalCritCtrl); }},
  };
  runUserMode([&](TAccSettingsDlg* dlg) {
    for (const Case& c : cases) {
      TComponent* w = page(dlg, c.pageId) ? page(dlg, c.pageId)->FindComponent(QString::fromLatin1(c.name)) : nullptr;
      if (!setControl(w, c.value))
        ADD_FAILURE() << c.name << " not found";
    }
  });
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  for (const Case& c : cases)
    EXPECT_EQ(c.read(*stored), c.value) << c.name;
}

// The level box and the earlier levels' box go with "one given level".
TEST_P(ReportSettingsPagesTest, LevelModesEnableTheLevelControls) {
  runUserMode(
      [&](TAccSettingsDlg* dlg) {
        struct Case {
          int pageId;
          const char* mode;
          std::vector<const char*> dependents;
          const char* independent;
        } cases[] = {{26, "cb_InvTransAggMatMode", {"edt_InvTransAggMatLevel", "cb_InvTransAggMatIPL", "lbl_InvTransAggMatLevel"}, nullptr},
                     {27, "cb_InvTransAggICMode", {"edt_InvTransAggICLevel", "cb_InvTransAggICIPL"}, "cb_InvTransAggHideNoCenters"}};
        for (const Case& c : cases)
          for (int item : {1, 0}) {
            pick(control<TComboBox>(dlg, c.pageId, c.mode), item);
            for (const char* d : c.dependents)
              EXPECT_EQ(control<TControl>(dlg, c.pageId, d)->Enabled(), item == 1) << d;
            if (c.independent) {
              EXPECT_TRUE(control<TControl>(dlg, c.pageId, c.independent)->Enabled());
            }
          }
      },
      mrCancel);
}

// The quantity box enables the balance page; the request box needs it and
// a critical-limits item above the first.
TEST_P(ReportSettingsPagesTest, TheQuantityBoxAndTheCriticalLimitsGovernTheRequestBox) {
  struct Case {
    int pageId;
    const char* prefix;
  } cases[] = {{31, "MatBal"}, {34, "MatSetBal"}};
  runUserMode(
      [&](TAccSettingsDlg* dlg) {
        for (const Case& c : cases) {
          auto name = [&](const char* rest) { return (QByteArray("cb_") + c.prefix + rest); };
          auto* qty = control<TCheckBox>(dlg, c.pageId, name("GroupByUnit").constData());
          auto* crit = control<TComboBox>(dlg, c.pageId, name("CritCtrl").constData());
          auto* request = control<TCheckBox>(dlg, c.pageId, name("IncludePreTranses").constData());
          auto* reserved = control<TCheckBox>(dlg, c.pageId, name("ReservedOnly").constData());
          ASSERT_TRUE(qty && crit && request && reserved) << c.prefix;
          EXPECT_TRUE(qty->Checked());
          EXPECT_FALSE(request->Enabled());  // loaded with no critical limit
          pick(crit, 2);
          EXPECT_TRUE(request->Enabled());
          qty->SetChecked(false);
          EXPECT_FALSE(request->Enabled());
          EXPECT_FALSE(crit->Enabled());
          EXPECT_FALSE(reserved->Enabled());
          qty->SetChecked(true);
          EXPECT_TRUE(request->Enabled());
          pick(crit, 0);
          EXPECT_FALSE(request->Enabled());
        }
        auto* left = control<TCheckBox>(dlg, 34, "cb_MatSetBalLeftJoin");
        control<TCheckBox>(dlg, 34, "cb_MatSetBalGroupByUnit")->SetChecked(false);
        EXPECT_TRUE(left->Enabled());
      },
      mrCancel);
}

// Without facility 216 the all-departments boxes show unchecked and
// disabled; the apply keeps the user's stored preference, which the
// readers force off until the facility is back. Page 18's box needs no
// facility.
TEST_P(ReportSettingsPagesTest, AllDepartmentBoxesWithoutTheFacilityKeepThePreference) {
  struct Case {
    int pageId;
    const char* box;
    bool TSettings::*property;
    bool (TSettings::*reader)() const;
  } cases[] = {
      {15, "cb_InvArtSelectAllDepts", &TSettings::InvArtSelectAllDepts, &TSettings::GetInvArtSelectAllDepts},
      {15, "cb_InvPreArtSelectAllDepts", &TSettings::InvPreArtSelectAllDepts, &TSettings::GetInvPreArtSelectAllDepts},
      {15, "cb_InvQrtArtSelectAllDepts", &TSettings::InvQrtArtSelectAllDepts, &TSettings::GetInvQrtArtSelectAllDepts},
      {19, "cb_InvTransParamsAllDepts", &TSettings::InvTransParamsAllDepts, &TSettings::GetInvTransParamsAllDepts},
  };
  TSettings* s = app->GetSettings();
  for (const Case& c : cases)
    s->*c.property = true;
  s->InvPreTransParamsAllDepts = true;
  withoutFacilities({TPrefFacility::OtherDeptDocs});
  app->GetUserInf().Type = 1;
  for (const Case& c : cases)
    EXPECT_FALSE((s->*c.reader)()) << c.box;
  runUserMode([&](TAccSettingsDlg* dlg) {
    for (const Case& c : cases) {
      auto* box = control<TCheckBox>(dlg, c.pageId, c.box);
      ASSERT_NE(box, nullptr) << c.box;
      EXPECT_FALSE(box->Checked()) << c.box;
      EXPECT_FALSE(box->Enabled()) << c.box;
    }
    auto* free = control<TCheckBox>(dlg, 18, "cb_InvPreTransParamsAllDepts");
    EXPECT_TRUE(free->Checked());
    EXPECT_TRUE(free->Enabled());
  });
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  for (const Case& c : cases)
    EXPECT_TRUE(stored.get()->*c.property) << c.box;
  EXPECT_TRUE(stored->InvPreTransParamsAllDepts);
  withoutFacilities({});
  for (const Case& c : cases)
    EXPECT_TRUE((s->*c.reader)()) << c.box;
}

// The print pages: the new-page box governs the page numbers' box, which
// is stored whatever its state.
TEST_P(ReportSettingsPagesTest, PrintPagesNewPageBoxGovernsThePageNumbers) {
  runUserMode([&](TAccSettingsDlg* dlg) {
    for (auto [pageId, governing, dependent] :
         {std::tuple{16, "cb_InvArtPrnForceNewPage", "cb_InvArtPrnResetPageNum"},
          std::tuple{17, "cb_InvPreArtPrnForceNewPage", "cb_InvPreArtPrnResetPageNum"}}) {
      auto* g = control<TCheckBox>(dlg, pageId, governing);
      auto* d = control<TCheckBox>(dlg, pageId, dependent);
      ASSERT_TRUE(g && d);
      EXPECT_TRUE(d->Enabled());
      g->SetChecked(false);
      EXPECT_FALSE(d->Enabled());
      EXPECT_TRUE(d->Checked());
    }
  });
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  EXPECT_FALSE(stored->InvArtPrnForceNewPage);
  EXPECT_TRUE(stored->InvArtPrnResetPageNum);
  EXPECT_TRUE(stored->InvPreArtPrnResetPageNum);
}

// Page 75: the levels in order, captioned by the balance module when it
// registered its captions (else by code); delete, up, down; all deleted
// stores an empty text; back to the defaults shows the three levels.
TEST_P(ReportSettingsPagesTest, GroupingLevelsOfTheMultiLevelBalance) {
  app->GetSettings()->MLBGroups = QStringLiteral("513\rx\r0\r256");
  auto levels = [](TAccSettingsDlg* dlg) { return SettingsDlgTest::page<TusfMLBal>(dlg, 75); };
  runUserMode([&](TAccSettingsDlg* dlg) {
    TusfMLBal* p = levels(dlg);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Levels(), (QList<int>{513, 0, 0, 256}));
    EXPECT_EQ(p->lb_Groups->Items()->ToStringList(), (QStringList{"513", "0", "0", "256"}));
    EXPECT_FALSE(p->btn_Add->Enabled());
    p->bn_Down->Click();  // nothing selected: nothing moves
    p->lb_Groups->SetItemIndex(0);
    p->bn_Down->Click();
    EXPECT_EQ(p->Levels(), (QList<int>{0, 513, 0, 256}));
    EXPECT_EQ(p->lb_Groups->ItemIndex(), 1);
    p->lb_Groups->SetItemIndex(3);
    p->bn_Down->Click();  // last: stays
    p->btn_Delete->Click();
    EXPECT_EQ(p->lb_Groups->ItemIndex(), 2);  // the last one left
    p->lb_Groups->SetItemIndex(0);
    p->btn_Up->Click();  // first: stays
    p->btn_Delete->Click();
    EXPECT_EQ(p->lb_Groups->ItemIndex(), 0);
    EXPECT_EQ(p->Levels(), (QList<int>{513, 0}));
  });
  EXPECT_EQ(storedUserSettings()->MLBGroups, QStringLiteral("513\r0"));
  // The balance module's captions and level dialog.
  RegisterSettingsCaption(QString::fromLatin1(SCaptionMLBalLevel),
                          [](int code) { return QStringLiteral("level %1").arg(code); });
  RegisterSettingsMapping(QString::fromLatin1(SMapMLBalLevelDef), [](int from) { return from == 0 ? 258 : -1; });
  runUserMode([&](TAccSettingsDlg* dlg) {
    TusfMLBal* p = levels(dlg);
    EXPECT_EQ(p->lb_Groups->Items()->ToStringList(), (QStringList{"level 513", "level 0"}));
    ASSERT_TRUE(p->btn_Add->Enabled());
    p->btn_Add->Click();
    EXPECT_EQ(p->lb_Groups->Items()->Strings(2), QStringLiteral("level 258"));
    EXPECT_EQ(p->lb_Groups->ItemIndex(), 2);
    while (p->lb_Groups->Count() > 0) {
      p->lb_Groups->SetItemIndex(0);
      p->btn_Delete->Click();
    }
    p->btn_Delete->Click();  // nothing left: nothing happens
  });
  // In force for the session and stored empty.
  EXPECT_EQ(app->GetSettings()->MLBGroups, QString());
  EXPECT_EQ(storedUserSettings()->MLBGroups, QString());
  QList<int> none;
  app->GetSettings()->GetMLBGroups(&none);
  EXPECT_TRUE(none.isEmpty());
  // Back to the defaults.
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { static_cast<TAccSettingsDlg*>(f)->btn_SetDefaults->Click(); })
        .Answer(mrYes)
        .Answer(mrYes);
    TAccSettingsDlg::EditUserSettings(-1, -1, -1);
  }
  runUserMode(
      [&](TAccSettingsDlg* dlg) {
        TusfMLBal* p = levels(dlg);
        EXPECT_EQ(p->Levels(), (QList<int>{1, 0, 256}));
        EXPECT_EQ(p->lb_Groups->Items()->ToStringList(), (QStringList{"level 1", "level 0", "level 256"}));
      },
      mrCancel);
  EXPECT_EQ(storedUserSettings()->MLBGroups, QStringLiteral("1\r0\r256"));
}

// Right to left, as the user sees them.
TEST_P(ReportSettingsPagesTest, Screenshots) {
  shootUserPages({{29, "SettingsPage29_Bal"}, {75, "SettingsPage75_MLBal"}, {31, "SettingsPage31_MatBal"}});
}

VIVUR_ACC_ROADS(ReportSettingsPagesTest);

}  // namespace
