// The detail list and the account list on both backends, in process and
// over vivur-server: the rows each choice of parameters lists (read through
// the list's own request), the account validity check, the picker's answer
// and the dialogs' refusals in order.
#include "ListsFixture.h"

#include "accounting/accounts/ui/DetListDlg.h"

namespace {

// Checks the detail and account lists from their parameters through to the rows, the picker's
// answer, the dialog's checks and the record grid. The list cases set parameters on a fresh frame,
// prepare it and compare names in order, so a wrong sort fails as well as a wrong filter. The
// dialog cases drive modal forms through queued steps, or fill the controls and call the check
// directly. Expected rows depend on the fixture's tree, so a detail added there can change many of
// them.
TEST_P(Lists, DetailListShowsTheRowsOfEachChoice) {
  // Code order puts a group directly before its children, so the firm under the group comes ahead
  // of the top-level detail numbered 4.
  const QStringList byDefault{u("اشخاص"), u("علي"), u("O'Neil"), u("شرکتها"), u("شرکت الف"), u("سهم 50%")};
  const struct {
    const char* what;
    // Kind parameters are bit masks with bit 1 << kind: clearing 2 unticks detail kind 1, and
    // clearing 4 unticks firm kind 2. Text searches take % and _ literally; as wildcards, "%"
    // would list every visible row and "0_" would keep the firm located at 0102.
    std::function<void(TDetListParams&)> set;
    QStringList rows;
  } cases[] = {
      {"defaults: own department or free, not blocked", [](TDetListParams&) {}, byDefault},
      {"all departments", [](TDetListParams& p) { p.AllDepts = true; }, byDefault + QStringList{u("ديگر")}},
      {"blocked rows too", [](TDetListParams& p) { p.HideDetBlocked = false; }, QStringList{byDefault} << u("مسدود")},
      {"kind 1 unticked", [](TDetListParams& p) { p.DetKinds = p.AllDetKinds & ~2; }, {u("سهم 50%")}},
      {"a name with an apostrophe", [](TDetListParams& p) { p.SrchStr = QStringLiteral("O'N"); }, {u("O'Neil")}},
      {"a percent sign matches itself", [](TDetListParams& p) { p.SrchStr = QStringLiteral("%"); }, {u("سهم 50%")}},
      {"operational details",
       [](TDetListParams& p) { p.DetMode = 1; },
       {u("علي"), u("O'Neil"), u("شرکت الف"), u("سهم 50%")}},
      {"level 2 with the operational ones above",
       [](TDetListParams& p) { p.DetMode = 2; },
       {u("علي"), u("O'Neil"), u("شرکتها"), u("سهم 50%")}},
      {"level 2 alone",
       [](TDetListParams& p) {
         // Level 2 holds two people and the firms' group. The firm inside that group is a level
         // too deep, and the top group is neither at the level nor operational.
         p.DetMode = 2;
         // Drops the operational detail of level 1, the only difference from the case before.
         p.DetIPL = false;
       },
       {u("علي"), u("O'Neil"), u("شرکتها")}},
      {"legal persons keep details without an entry",
       [](TDetListParams& p) { p.IsFirm = 2; },
       {u("اشخاص"), u("O'Neil"), u("شرکتها"), u("شرکت الف"), u("سهم 50%")}},
      {"legal persons with an entry only",
       [](TDetListParams& p) {
         p.IsFirm = 2;
         // Without this, details that have no address-book entry pass the firm filter, as the case
         // before shows.
         p.HasAddrBookRec = true;
       },
       {u("شرکت الف")}},
      {"firm kind 2 unticked",
       [](TDetListParams& p) { p.FirmKinds = p.AllFirmKinds & ~4; },
       {u("اشخاص"), u("علي"), u("O'Neil"), u("شرکتها"), u("سهم 50%")}},
      {"surname at the start",
       [](TDetListParams& p) {
         p.SurnameFirmSrchStr = u("احم");
         // The searched text begins the surname; the next case finds its text at the end of the
         // firm's name, with this flag left alone.
         p.SurnameFirmSrchStartOnly = true;
         p.HasAddrBookRec = true;
       },
       {u("علي")}},
      {"surname anywhere",
       [](TDetListParams& p) {
         p.SurnameFirmSrchStr = u("الف");
         p.HasAddrBookRec = true;
       },
       {u("شرکت الف")}},
      {"geographic location and those under it",
       [](TDetListParams& p) { p.GeoLoc = QStringLiteral("01"); },
       {u("اشخاص"), u("O'Neil"), u("شرکتها"), u("شرکت الف"), u("سهم 50%")}},
      {"a location code's underscore matches itself",
       [](TDetListParams& p) { p.GeoLoc = QStringLiteral("0_"); },
       {u("اشخاص"), u("O'Neil"), u("شرکتها"), u("سهم 50%")}},
      {"relation ended before the period",
       [](TDetListParams& p) { p.RelStDate = EncodeDate(2024, 6, 1); },
       {u("اشخاص"), u("O'Neil"), u("شرکتها"), u("شرکت الف"), u("سهم 50%")}},
  };
  // Each case gets its own frame, so no parameter carries over to the next one.
  for (const auto& c : cases)
    EXPECT_EQ(names(detList(c.set), "det_Name"), c.rows) << c.what;

  // A code range in ordinal order, the group's own children after it.
  const QString from = detCode(reza), to = detCode(firms);
  // Both ends are included. The firm under the end group is left out, because its longer code
  // sorts after the group's own.
  EXPECT_EQ(names(detList([&](TDetListParams& p) {
                    p.DetStCode = from;
                    p.DetEndCode = to;
                  }),
                  "det_Name"),
            (QStringList{u("O'Neil"), u("شرکتها")}));
}

TEST_P(Lists, DefaultsAddTwoPartsAndSortByCodeLast) {
  TDetListCDSFrame* f = detList([](TDetListParams&) {});
  EXPECT_EQ(f->MainDSD->WhereClause,
            QStringLiteral("((det_Dept = %1) or (det_DeptFree = 1)) AND (det_Blocked = 0)").arg(kUserDept));
  // The location table is joined by force only when a location is asked for; the second frame
  // below sets one and expects the opposite.
  EXPECT_FALSE(f->MainDSD->FindJoinTable(QStringLiteral("_GeoLocs gl"))->AlwaysJoint);
  EXPECT_EQ(f->MainDSD->OrderByClause, QStringLiteral("det_Code"));
  // Descending by name first: the code still decides among equal names.
  TDetListCDSFrame* g = detList([](TDetListParams& p) {
    p.GeoLoc = QStringLiteral("01");
    // A sort entry is the field's index with SortDescending added for the direction, passed as
    // text.
    p.SortDef->SetSortList(
        QString::number(p.DataDef->_DataSetDef()->IndexOfField(QStringLiteral("det_Name")) + SortDescending),
        p.DataDef->_DataSetDef());
  });
  EXPECT_TRUE(g->MainDSD->FindJoinTable(QStringLiteral("_GeoLocs gl"))->AlwaysJoint);
  EXPECT_EQ(g->MainDSD->OrderByClause, QStringLiteral("det_Name DESC,det_Code"));

  // The report variables answer from the frame's parameters.
  QVariant v;
  g->DetParams().GetReportVariable(300, v);
  EXPECT_EQ(v.toString(), u("فهرست تمام تفصيليها"));
  g->DetParams().GetReportVariable(304, v);
  EXPECT_EQ(v.toString(), u("اشخاص حقيقي و حقوقي"));
  // The 7 is a marker: a variable with no answer for these parameters must leave the caller's
  // value as it was.
  QVariant untouched(7);
  g->DetParams().GetReportVariable(308, untouched);
  EXPECT_EQ(untouched.toInt(), 7);
  TVirtualField* kinds = DetBaseDD_DM->dd_DetList->FindVirtualField(303);
  ASSERT_TRUE(kinds);
  EXPECT_EQ(kinds->Desc, u("کلاسهاي تفصيلي"));
}

TEST_P(Lists, ValidityCheckListsAccountsBreakingAMandatoryTag) {
  // The mandatory mask 3 is 1 + 2, so the first pattern demands both tags; the second allows the
  // same tags but demands none.
  conn->execute(
      QStringLiteral("insert into _AccGovPats (ap_Code, ap_Name, ap_AccOpTags, ap_AccManTags) "
                     "values (1, 'دو برچسب', 3, 3), (2, 'بي اجبار', 3, 0)"));
  const int strict = number(QStringLiteral("select ap_Key from _AccGovPats where ap_Code = 1"));
  const int loose = number(QStringLiteral("select ap_Key from _AccGovPats where ap_Code = 2"));
  const int top = account({{"acc_num", 1}, {"acc_name", "دارايي"}, {"acc_childrendigitcount", 2}});
  const int group =
      account({{"acc_parentkey", top}, {"acc_num", 1}, {"acc_name", "بانک"}, {"acc_childrendigitcount", 3}});
  const struct {
    const char* name;
    int pattern;
    QVariant tag1, tag2;
  } accounts[] = {
      {"پر", strict, 5, 7},
      {"بي برچسب 1", strict, QVariant(), 7},
      {"برچسب صفر", strict, 5, 0},
      {"بي اجبار", loose, QVariant(), QVariant()},
      {"بي الگو", 0, QVariant(), QVariant()},
  };
  int num = 0;
  for (const auto& a : accounts) {
    // Rising numbers under one parent fix the code order that the expected lists rely on.
    const int key = account({{"acc_parentkey", group}, {"acc_num", ++num}, {"acc_name", u(a.name)}});
    conn->execute(QStringLiteral("update _Accs set acc_GovPatKey = ?, acc_Tag1 = ?, acc_Tag2 = ? where acc_Key = ?"),
                  {a.pattern ? DbValue(a.pattern) : DbValue(), a.tag1.isNull() ? DbValue() : DbValue(a.tag1.toInt()),
                   a.tag2.isNull() ? DbValue() : DbValue(a.tag2.toInt()), DbValue(key)});
  }
  EXPECT_EQ(names(accList([](TAccListParams& p) { p.AVKind = 1; }), "acc_Name"),
            (QStringList{u("بي برچسب 1"), u("برچسب صفر")}));
  // The five accounts made in the loop are the operational ones; the two groups above them are not
  // counted.
  EXPECT_EQ(names(accList([](TAccListParams& p) { p.AccMode = 1; }), "acc_Name").size(), 5);
  // General accounts: the main level (2) and operational ones above it.
  EXPECT_EQ(names(accList([](TAccListParams& p) { p.AccMode = 2; }), "acc_Name"), QStringList{u("بانک")});
  EXPECT_EQ(names(accList([](TAccListParams& p) { p.SrchStr = u("صفر"); }), "acc_Name"), QStringList{u("برچسب صفر")});
}

TEST_P(Lists, PickerReturnsTheChosenRowAndEscNothing) {
  // Runs one pick from start to finish. The steps are queued before SelectDetByList is called,
  // because that call does not return until its modal forms are closed.
  auto pick = [&](bool cancelDialog, quint16 key, QString& code, int& chosen) {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* dlg = dynamic_cast<TDetListDlg*>(f);
      ASSERT_TRUE(dlg);
      // Operational only: the picker's mode is set before the dialog.
      EXPECT_EQ(dlg->ContentFrame->cb_DetMode->ItemIndex(), 1);
      // Leaves a single row in the list, so Enter can only choose that one.
      dlg->ContentFrame->edt_SrchStr->SetText(QStringLiteral("O'N"));
      f->SetModalResult(cancelDialog ? mrCancel : mrOk);
    });
    // A cancelled dialog never opens the list, so a second step would wait for a form that does
    // not come.
    if (!cancelDialog)
      steps.Then([key](TCustomForm* f) {
        auto* host = dynamic_cast<TFloatChildForm*>(f);
        auto* m = dynamic_cast<TMessageForm*>(f);
        // If a message box or another form appears instead of the list, its text goes into the
        // failure.
        ASSERT_TRUE(host) << (m ? m->Message->GetText() : f->GetText()).toStdString();
        auto* list = dynamic_cast<TDetListCDSFrame*>(host->Frame);
        ASSERT_TRUE(list);
        EXPECT_FALSE(list->btn_EditByDlg->Visible());
        // FrameKeyDown changes the key through its reference, and the captured one is const here.
        // A zero afterwards means that the list consumed the key.
        quint16 k = key;
        list->FrameKeyDown(k, 0);
        EXPECT_EQ(k, 0);
      });
    return SelectDetByList(true, code, chosen);
  };
  QString code;
  int key = 0;
  EXPECT_TRUE(pick(false, 13, code, key));
  EXPECT_EQ(code, detCode(reza));
  EXPECT_EQ(key, reza);
  // Cleared so that anything written by the two refused picks shows up in the checks below.
  code.clear();
  key = 0;
  EXPECT_FALSE(pick(false, 27, code, key));
  EXPECT_FALSE(pick(true, 13, code, key));
  EXPECT_TRUE(code.isEmpty());
  EXPECT_EQ(key, 0);
}

TEST_P(Lists, DialogRefusesBadEntriesInOrder) {
  auto* frame = Create<TDetListCDSFrame>(false, false);
  frames.push_back(frame);
  auto* dlg = Create<TDetListDlg>(nullptr);
  struct Free {
    TDetListDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  // Loads the frame's defaults into the controls, so a refusal comes from the entry a step spoils
  // and not from an empty control.
  dlg->ParamsToControls(frame);
  TDLDetParamsFrame& c = *dlg->ContentFrame;
  TDLABParamsFrame& ab = *dlg->AddrBookFrame;
  // The steps build on each other: each one first repairs the entry spoiled before it, then spoils
  // the next. Level 21 is refused, for example, and becomes 3 before the codes 04 to 03 are tried.
  // Reordering the steps would leave an earlier error in place.
  const struct {
    const char* message;
    std::function<void()> spoil;
  } steps[] = {
      {SBadListLevel,
       [&] {
         c.cb_DetMode->SetItemIndex(2);
         c.edt_DetLevel->SetAsInteger(21);
       }},
      {SBadDetCodeRange,
       [&] {
         c.edt_DetLevel->SetAsInteger(3);
         c.edt_DetStCode->SetCode(QStringLiteral("04"));
         c.edt_DetEndCode->SetCode(QStringLiteral("03"));
       }},
      {SNoDetKinds,
       [&] {
         c.edt_DetEndCode->SetCode(QStringLiteral("05"));
         for (int i = 0; i < c.clb_DetKinds->Items()->Count(); ++i)
           c.clb_DetKinds->SetChecked(i, false);
       }},
      {SNoFirmKinds,
       [&] {
         c.clb_DetKinds->SetChecked(0, true);
         for (int i = 0; i < ab.cb_FirmKinds->Items()->Count(); ++i)
           ab.cb_FirmKinds->SetChecked(i, false);
       }},
      {SBadListDateRange,
       [&] {
         ab.cb_FirmKinds->SetChecked(1, true);
         ab.edt_LastCallStDate->SetDate(EncodeDate(2024, 5, 2));
         ab.edt_LastCallEndDate->SetDate(EncodeDate(2024, 5, 1));
       }},
  };
  for (const auto& s : steps) {
    s.spoil();
    try {
      dlg->CheckParams();
      // Reached only if the check did not throw.
      ADD_FAILURE() << "accepted before " << s.message;
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), u(s.message));
    }
  }
  // Repairs the last bad entry, so the same check must now pass and the values can be copied to
  // the frame.
  ab.edt_LastCallEndDate->SetDate(EncodeDate(2024, 5, 3));
  EXPECT_NO_THROW(dlg->CheckParams());
  dlg->ControlsToParams(frame);
  const TDetListParams& p = frame->DetParams();
  EXPECT_EQ(p.DetMode, 2);
  EXPECT_EQ(p.DetLevel, 3);
  // Only item 0 is ticked, giving 1 << 0 = 1; for firm kinds below, only item 1 is, giving 1 << 1
  // = 2.
  EXPECT_EQ(p.DetKinds, 1);
  EXPECT_EQ(p.FirmKinds, 2);
  EXPECT_EQ(p.DetStCode, QStringLiteral("04"));
}

TEST_P(Lists, RecordGridGroupsByTheOtherFieldsBesideAnAggregate) {
  // A definition of the detail with the count of its children.
  auto* holder = Create<TComponent>(nullptr);
  struct Free {
    TComponent* c;
    ~Free() { c->Free(); }
  } free{holder};
  auto* dsd = Create<TDataSetDef>(holder);
  dsd->TableName = QStringLiteral("_Dets d");
  auto* join = static_cast<TDSDJoinTable*>(dsd->JoinTables()->Add());
  join->TableName = QStringLiteral("_Dets c");
  // An outer join keeps a detail without children, and Count over the child's key ignores the null
  // and gives 0.
  join->JoinKind = jkLeftOuter;
  join->JoinExp = QStringLiteral("c.det_ParentKey = d.det_Key");
  auto field = [&](const char* name, const char* expr, TDDFieldKind kind, bool key) {
    auto* f = static_cast<TDDField*>(dsd->Fields()->Add());
    f->FieldName = QString::fromLatin1(name);
    f->SQLExpr = QString::fromLatin1(expr);
    f->SetKind(kind);
    f->SetDataType(kind == dfkAggregate ? dftInteger : dftWideString);
    // The key flag marks the field that LoadRecord's number is matched against.
    f->ProviderFlags = key ? TProviderFlags(pfInKey) : TProviderFlags();
  };
  field("KeyOfRow", "d.det_Key", dfkData, true);
  field("NameOfRow", "d.det_Name", dfkData, false);
  field("ChildCount", "Count(c.det_Key)", dfkAggregate, false);

  auto* grid = Create<TRecFGFrame>(holder);
  // A zero key finds no record and leaves even the select list unbuilt.
  grid->LoadRecord(dsd, 0);
  EXPECT_FALSE(grid->Found);
  EXPECT_TRUE(grid->SelectList.isEmpty());
  grid->LoadRecord(dsd, people);
  ASSERT_TRUE(grid->Found);
  // Fields that are not aggregates must be grouped by their SQL expressions, as standard SQL asks
  // beside a Count.
  EXPECT_EQ(grid->GroupByList, QStringLiteral("d.det_Key, d.det_Name"));
  // Two people and the firms' group; the firm inside that group is a grandchild and is not
  // counted.
  EXPECT_EQ(grid->RecCDS->FieldByName(QStringLiteral("ChildCount"))->AsInteger(), 3);
  EXPECT_EQ(grid->RecCDS->FieldByName(QStringLiteral("NameOfRow"))->AsString(), u("اشخاص"));
  EXPECT_EQ(grid->fg_Rec->Fields()->Count(), 3);
}

}  // namespace

// TEST_P cases run only for an instantiated suite. The derived ListOutput has its own line, and
// the cases here do not run again under it.
VIVUR_ACC_ROADS(Lists);
