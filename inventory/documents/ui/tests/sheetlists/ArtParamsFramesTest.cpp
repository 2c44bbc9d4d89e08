// The inventory sheet range frame on both backends, in process and over
// vivur-server: it refuses each bad entry with its message in the order
// given (fiscal years, series/number ranges, states, department,
// warehouse, centre codes, kinds), saves back what it loaded, forces the
// user's year and department without 215 and 216, hides the sheets' own
// choices on a line filter, and its three kind boxes follow the kinds.
#include "accounting/vouchers/ui/ArtSelectDlg.h"
#include "client/SysInf.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/InvArtParamsFrames.h"
#include "platform/ui/StdCtrls.h"
#include "sheeteditor/SheetEditorFixture.h"

namespace {

// Turns a UTF-8 message constant or literal into the QString that a refusal or caption is compared
// with; a Latin-1 conversion would break the Persian texts.
QString apFa(const char* text) { return QString::fromUtf8(text); }

// Joins the compared fields into one string, so a single EXPECT_EQ covers the whole round trip and
// a failure prints both sides in full. A field left out of this list is not compared: StockLocked,
// FactoredCtrlFixed and FactoredCustomer are absent, and a new field has to be added here before
// the round trip test can notice it being lost. Dates go in as doubles and so print as day
// numbers.
std::string apDump(const TInvArtsParams& p) {
  const QVariantList values = {p.SingleFY,     double(p.FYDate),  double(p.StDate), double(p.EndDate), p.StSeriesNum,
                               p.EndSeriesNum, p.StArtNum,        p.EndArtNum,      p.ArtStates,       p.AllDepts,
                               p.Dept,         p.AllStocks,       p.Stock,          p.ICStCode,        p.ICEndCode,
                               p.ICCodePat,    p.ProcessOpenning, p.FactoredCtrl,   p.ArtKindKeys};
  QStringList out;
  for (const QVariant& v : values)
    out << v.toString();
  return out.join(QLatin1Char('|')).toStdString();
}

// Adds a receipt kind and frame handling to the sheet editor fixture, whose warehouses (st12,
// st15) and issue kinds (plain, byStock) the tests use. A test fills a parameter object, passes it
// to loaded(), changes the frame's controls and then looks at refusal() or at what SaveToParams
// writes.
class ArtParamsFrames : public SheetEditor {
 protected:
  // The base set-up comes first because the insert below needs its database. When it skips or
  // fails fatally this override still goes on running, so the state is tested before anything
  // touches the session.
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The warehouses the session listed before the fixture's.
    RequireStocksDD().RefreshStocksCache();
    // A receipt kind beside the fixture's issue kinds.
    receipt =
        key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds, iak_DefaultTransKind, "
            "iak_OppKinds, iak_DefaultSeries) values (905, 'in', 0, 1, 0, 6, 1) returning iak_Key");
  }
  // The frames are created with a null argument and kept in the list, so they are freed here, and
  // before the base tears down the session they were loaded in.
  void TearDown() override {
    for (TFrame* f : frames)
      f->Free();
    frames.clear();
    SheetEditor::TearDown();
  }
  // Makes a frame and loads it from `p`. The parameter is a non-const reference because loading
  // may rewrite it: without facilities 215 and 216 the forced year and department appear in the
  // caller's own object.
  template <class F>
  F* loaded(TVivURParams& p) {
    auto* f = Create<F>(nullptr);
    // Listed before the load, so that TearDown still frees the frame if LoadFromParams throws.
    frames.push_back(f);
    f->LoadFromParams(p);
    return f;
  }
  // Gives the message ValidateInput raises, or an empty string when the entries are accepted.
  // Nothing is saved, so one frame can be checked before and after an entry.
  static QString refusal(TInvParamsFrame* f) {
    return seRaised([f] { f->ValidateInput(); });
  }
  // The combo's item of the fiscal year starting at `start`.
  int yearItem(TComboBox* years, TDateTime start) const {
    // The last item is left out because it stands for all years and has no start date. The item's
    // index is also the index given to GetFiscalYearStart, so the combo and that list must share
    // one order. A year not listed gives -1.
    for (int i = 0; i < years->Items()->Count() - 1; ++i)
      if (app->SysInf().GetFiscalYearStart(i) == start)
        return i;
    return -1;
  }
  // Finds a row by the key stored with the item, so the tests don't depend on how the kinds are
  // sorted. A key not in the list gives -1, which callers check before using it as an index.
  static int itemOfKey(TCheckListBox* list, int key) {
    for (int i = 0; i < list->Items()->Count(); ++i)
      if (LookupKeyOf(list->Items(), i) == key)
        return i;
    return -1;
  }
  // Frames made by loaded(), several in some tests, all alive until TearDown.
  std::vector<TFrame*> frames;
  int receipt = 0;
};

TEST_P(ArtParamsFrames, EachBadEntryIsRefusedWithItsMessageInOrder) {
  const TDateTime y2024 = EncodeDate(2024, 1, 1);
  struct Case {
    const char* what;
    std::function<void(TInvArtParamsFrame*)> enter;
    QString refusal;  // empty: accepted
  };
  // The ASSERT leaves this lambda alone, not the test: with no 2024 item the failure is recorded,
  // the combo stays as it was and the case goes on.
  const auto year = [this, y2024](TInvArtParamsFrame* f) {
    const int item = yearItem(f->cb_FYs, y2024);
    ASSERT_GE(item, 0);
    f->cb_FYs->SetItemIndex(item);
  };
  const auto allYears = [](TInvArtParamsFrame* f) { f->cb_FYs->SetItemIndex(f->cb_FYs->Items()->Count() - 1); };
  // Builds an entry step for the series/number pair. In "2/5" the series is 2 and the number 5.
  // The cases show that 2/5 to 2/3 is refused within one series, while "2/" to "2/3" passes
  // because the start names no number to compare, and "7" to "1/" passes because the start names
  // no series.
  const auto range = [](const char* from, const char* to) {
    return [from, to](TInvArtParamsFrame* f) {
      f->edt_StSeriesNum->SetText(QString::fromLatin1(from));
      f->edt_EndSeriesNum->SetText(QString::fromLatin1(to));
    };
  };
  // The lambdas capture the helpers above by reference, which holds because they run inside this
  // test. The entries with two faults are there to fix the order of the checks: the expected
  // message tells which check ran first.
  const Case cases[] = {
      {"all years, dates over two years",
       [&](auto* f) {
         // December 2024 to February 2025 crosses a year's end and is accepted, since with all
         // years chosen there is no year for the dates to fall outside.
         allYears(f);
         f->edt_StDate->SetDate(EncodeDate(2024, 12, 1));
         f->edt_EndDate->SetDate(EncodeDate(2025, 2, 1));
       },
       {}},
      {"one year, a date of the next",
       [&](auto* f) {
         year(f);
         f->edt_EndDate->SetDate(EncodeDate(2025, 1, 10));
       },
       apFa(SInvArtRangeOutOfFY)},
      {"one year, its last day",
       [&](auto* f) {
         // The year's end is inclusive: 31 December 2024 passes, while 10 January 2025 in the case
         // above does not.
         year(f);
         f->edt_EndDate->SetDate(EncodeDate(2024, 12, 31));
       },
       {}},
      {"dates reversed before numbers reversed",
       [&](auto* f) {
         // May to April and 9 to 3 are both reversed; the date message must win, so the date order
         // is checked before the voucher numbers.
         year(f);
         f->edt_StDate->SetDate(EncodeDate(2024, 5, 1));
         f->edt_EndDate->SetDate(EncodeDate(2024, 4, 1));
         f->edt_StArtNum->SetAsInteger(9);
         f->edt_EndArtNum->SetAsInteger(3);
       },
       apFa(SInvArtDateRange)},
      {"voucher numbers reversed before a date outside the year",
       [&](auto* f) {
         // With no end date entered, the start in 2023 is not a reversed range, so the date order
         // passes. The numbers 9 to 3 are then refused before the year is looked at, giving the
         // order dates, numbers, year.
         year(f);
         f->edt_StArtNum->SetAsInteger(9);
         f->edt_EndArtNum->SetAsInteger(3);
         f->edt_StDate->SetDate(EncodeDate(2023, 5, 1));
       },
       apFa(SInvArtNumRange)},
      {"2/ to 1/", range("2/", "1/"), apFa(SInvArtSeriesNumRange)},
      {"2/5 to 2/3", range("2/5", "2/3"), apFa(SInvArtSeriesNumRange)},
      {"2/ to 2/3", range("2/", "2/3"), {}},
      {"a number alone to a series", range("7", "1/"), {}},
      {"no state",
       [](auto* f) {
         for (int i = 0; i < 3; ++i)
           f->clb_ArtStates->SetChecked(i, false);
       },
       apFa(SInvArtNoStates)},
      {"one department, none chosen",
       [](auto* f) {
         // Index -1 means no item is selected, which is a fault only once the single department is
         // asked for.
         f->rb_SingleDept->SetChecked(true);
         f->cb_Depts->SetItemIndex(-1);
       },
       apFa(SInvArtNoDept)},
      {"one warehouse, none chosen",
       [](auto* f) {
         f->rb_SingleStock->SetChecked(true);
         f->cb_Stocks->SetItemIndex(-1);
       },
       apFa(SInvNoStock)},
      {"centre codes reversed",
       [](auto* f) {
         // Centre codes compare as text, not as numbers: "9" sorts after "10" because '9' is
         // greater than '1', so this range counts as reversed although 9 is less than 10.
         f->edt_ICStCode->SetText(QStringLiteral("9"));
         f->edt_ICEndCode->SetText(QStringLiteral("10"));
       },
       apFa(SInvICCodeRange)},
      {"no kind checked", [](auto* f) { f->cb_AllArtKinds->SetChecked(false); }, apFa(SInvArtNoKinds)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TInvArtsParams p;
    auto* f = loaded<TInvArtParamsFrame>(p);
    // An untouched frame must be accepted first; otherwise the refusal below could come from the
    // defaults and not from the entry under test.
    EXPECT_EQ(refusal(f), QString());
    c.enter(f);
    EXPECT_EQ(refusal(f), c.refusal);
  }
}

// A line filter: the warehouse, centre and invoicing controls are hidden
// even with values in the filter, their checks are not run and the save
// leaves them alone.
TEST_P(ArtParamsFrames, LinesModeHidesAndIgnoresTheSheetsOwnChoices) {
  // The parameter type puts the frame in line mode. The codes 9 to 1 are reversed on purpose: on a
  // sheet filter they would be refused, so passing validation shows that the check is left out.
  TInvTransParams lines;
  lines.ICStCode = QStringLiteral("9");
  lines.ICEndCode = QStringLiteral("1");
  lines.AllStocks = false;
  lines.Stock = st12;
  auto* f = loaded<TBaseInvArtParamsFrame>(lines);
  EXPECT_TRUE(f->LineMode);
  for (TControl* c : std::initializer_list<TControl*>{f->gb_Stock, f->edt_ICStCode, f->edt_ICEndCode, f->edt_ICCodePat,
                                                      f->cb_FactoredCtrl, f->lbl_FactoredCtrl})
    EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
  // A single warehouse with none chosen would be refused on a sheet filter. It also leaves the
  // hidden controls disagreeing with the filter, so a save that read them would lose st12.
  f->rb_SingleStock->SetChecked(true);
  f->cb_Stocks->SetItemIndex(-1);
  EXPECT_EQ(refusal(f), QString());
  // Saves into the same object that was loaded, so the values below survive only if the save
  // leaves those fields untouched.
  f->SaveToParams(lines);
  EXPECT_EQ(lines.ICStCode, QStringLiteral("9"));
  EXPECT_FALSE(lines.AllStocks);
  EXPECT_EQ(lines.Stock, st12);

  // The same frame class loaded from sheet parameters shows these controls again, so the hiding
  // comes from the parameters and not from the class.
  TInvArtsParams sheets;
  auto* s = loaded<TBaseInvArtParamsFrame>(sheets);
  EXPECT_FALSE(s->LineMode);
  EXPECT_TRUE(s->gb_Stock->Visible());
  EXPECT_TRUE(s->edt_ICStCode->Visible());
  EXPECT_TRUE(s->cb_FactoredCtrl->Visible());
}

TEST_P(ArtParamsFrames, ItSavesWhatItLoaded) {
  using Tp = TInvArtsParams;
  // Each entry changes a fresh parameter object. The empty first one sends the defaults round; the
  // other two set opposite choices of year, department and opening.
  const std::vector<std::function<void(Tp&)>> sets = {
      [](Tp&) {},
      [this](Tp& p) {
        // These values must also pass validation, so the dates lie inside 2024 and the ranges run
        // upwards: 1/2 to 3/, 2 to 9, and "3'" before "7" as text. The quote in the centre code
        // checks that such a character comes back unchanged.
        p.SingleFY = true;
        p.FYDate = EncodeDate(2024, 1, 1);
        p.StDate = EncodeDate(2024, 2, 1);
        p.EndDate = EncodeDate(2024, 6, 30);
        p.StSeriesNum = QStringLiteral("1/2");
        p.EndSeriesNum = QStringLiteral("3/");
        p.StArtNum = 2;
        p.EndArtNum = 9;
        p.ArtStates = 5;
        p.AllDepts = false;
        p.Dept = 2;
        p.AllStocks = false;
        p.Stock = st15;
        p.ICStCode = QStringLiteral("3'");
        p.ICEndCode = QStringLiteral("7");
        p.ICCodePat = QStringLiteral("3%");
        p.FactoredCtrl = 1;
        p.ArtKindKeys = QString::number(plain);
      },
      [this](Tp& p) {
        // Opening can be switched off here because all years are chosen; with one year its box is
        // disabled.
        p.SingleFY = false;
        p.AllDepts = true;
        p.ProcessOpenning = false;
        p.FactoredCtrl = 0;
        p.ArtKindKeys = QStringLiteral("%1,%2").arg(receipt).arg(byStock);
      },
  };
  for (size_t i = 0; i < sets.size(); ++i) {
    SCOPED_TRACE(i);
    // `saved` starts from the defaults, so a field the save forgets shows up as a difference
    // wherever `given` holds another value.
    Tp given, saved;
    sets[i](given);
    auto* f = loaded<TInvArtParamsFrame>(given);
    EXPECT_EQ(refusal(f), QString());
    f->SaveToParams(saved);
    // Kinds are saved in the list's order.
    QStringList want = given.ArtKindKeys.split(QLatin1Char(','), Qt::SkipEmptyParts),
                got = saved.ArtKindKeys.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Both lists are sorted as text, so the comparison is about which kinds were saved and not
    // about their order.
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
    // The kinds have been compared already; copying them over keeps their order from failing the
    // comparison of the remaining fields.
    saved.ArtKindKeys = given.ArtKindKeys;
    EXPECT_EQ(apDump(saved), apDump(given));
  }
}

// Without 215 the current year is forced and its combo disabled; without
// 216 the user's own department.
TEST_P(ArtParamsFrames, WithoutTheFacilitiesTheYearAndDepartmentAreTheUsers) {
  // Must come before the load, because the frame applies the facilities while loading.
  withoutFacilities({215, 216});
  TInvArtsParams p;
  p.SingleFY = false;
  p.AllDepts = true;
  auto* f = loaded<TInvArtParamsFrame>(p);
  // The checks are on `p` itself: loading has replaced the wider choice before any save, so a
  // caller that reads its parameters after the load sees the forced ones.
  EXPECT_TRUE(p.SingleFY);
  EXPECT_EQ(p.FYDate, app->SysInf().CurFYStart);
  EXPECT_FALSE(p.AllDepts);
  EXPECT_EQ(p.Dept, int(kUserDept));
  EXPECT_FALSE(f->cb_FYs->Enabled());
  EXPECT_FALSE(f->lbl_FYs->Enabled());
  for (TControl* c : std::initializer_list<TControl*>{f->rb_AllDepts, f->rb_SingleDept, f->cb_Depts})
    EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
  TInvArtsParams saved;
  f->SaveToParams(saved);
  EXPECT_FALSE(saved.AllDepts);
  EXPECT_EQ(saved.Dept, int(kUserDept));
  EXPECT_TRUE(saved.SingleFY);

  // The list replaces the earlier one, so an empty list gives both facilities back, and the same
  // wide choice now survives the load.
  withoutFacilities({});
  TInvArtsParams q;
  q.AllDepts = true;
  q.SingleFY = false;
  auto* g = loaded<TInvArtParamsFrame>(q);
  EXPECT_TRUE(q.AllDepts);
  EXPECT_TRUE(g->cb_FYs->Enabled());
  EXPECT_TRUE(g->rb_AllDepts->Enabled());
  // The year's choice: the opening only for all years, the voucher
  // numbers only for one.
  EXPECT_TRUE(g->cb_ProcessOpenning->Enabled());
  EXPECT_FALSE(g->edt_StArtNum->Enabled());
  // The handler is called by hand after the index is set, because the enabled states are refreshed
  // there. Going from all years to 2024 must swap the two controls: opening off, voucher numbers
  // on.
  g->cb_FYs->SetItemIndex(yearItem(g->cb_FYs, EncodeDate(2024, 1, 1)));
  g->cb_FYsChange(nullptr);
  EXPECT_FALSE(g->cb_ProcessOpenning->Enabled());
  EXPECT_TRUE(g->edt_StArtNum->Enabled());
}

// A caller's fixed invoicing state shows as a label with the customer's
// code and is saved as it came; a fixed warehouse cannot be changed.
TEST_P(ArtParamsFrames, FixedInvoicingAndWarehouseStayAsTheCallerSetThem) {
  TInvArtsParams p;
  p.FactoredCtrlFixed = true;
  p.FactoredCtrl = 2;
  // The customer is given by key, while the caption shows the code, here 3.
  p.FactoredCustomer = center;
  p.StockLocked = true;
  p.AllStocks = false;
  p.Stock = st15;
  auto* f = loaded<TBaseInvArtParamsFrame>(p);
  EXPECT_FALSE(f->cb_FactoredCtrl->Visible());
  EXPECT_TRUE(f->lbl_FactoredCtrl->Visible());
  EXPECT_EQ(f->lbl_FactoredCtrl->Caption(), apFa("فقط برگههاي قابل فاكتور شدن") + apFa(" براي مشتري (3)"));
  for (TControl* c : std::initializer_list<TControl*>{f->rb_AllStocks, f->rb_SingleStock, f->cb_Stocks})
    EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
  // Moves the hidden combo away from the fixed state. A save that read the combo would write 0, so
  // keeping 2 shows it is not consulted. FactoredCtrlFixed was set on `p` and not on `saved`, so
  // the frame has to remember it from the load.
  f->cb_FactoredCtrl->SetItemIndex(0);
  TInvArtsParams saved;
  saved.FactoredCtrl = 2;
  f->SaveToParams(saved);
  EXPECT_EQ(saved.FactoredCtrl, 2);
  EXPECT_FALSE(saved.AllStocks);
  EXPECT_EQ(saved.Stock, st15);

  TInvArtsParams open;
  // With no fixed state the combo is in use, and its item index is the FactoredCtrl value itself.
  open.FactoredCtrl = 1;
  auto* g = loaded<TBaseInvArtParamsFrame>(open);
  EXPECT_TRUE(g->cb_FactoredCtrl->Visible());
  EXPECT_FALSE(g->lbl_FactoredCtrl->Visible());
  EXPECT_EQ(g->cb_FactoredCtrl->ItemIndex(), 1);
  EXPECT_TRUE(g->rb_SingleStock->Enabled());
}

// The voucher number's ellipsis picks an inventory voucher of the chosen
// year and writes its number.
TEST_P(ArtParamsFrames, TheVoucherNumberEllipsisWritesThePickedNumber) {
  TInvArtsParams p;
  p.SingleFY = true;
  p.FYDate = EncodeDate(2024, 1, 1);
  p.AllDepts = true;
  auto* f = loaded<TInvArtParamsFrame>(p);
  // The steps have to be queued before the click: the dialog is modal, so the click doesn't return
  // until a step has closed it.
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TArtSelectDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Module(), 2);
    EXPECT_FALSE(d->cb_FY->Enabled());
    // The number is typed and looked up before closing with mrOk, so the dialog holds a voucher
    // that was really found.
    d->edt_ArtNum->SetAsInteger(3);
    EXPECT_TRUE(d->LookupNum());
    d->SetModalResult(mrOk);
  });
  // The sender tells the handler which edit to fill. Passing the end edit must leave the start
  // edit empty.
  f->btn_ArtNumClick(f->edt_EndArtNum);
  EXPECT_EQ(f->edt_EndArtNum->GetAsInteger(), 3);
  EXPECT_EQ(f->edt_StArtNum->GetText(), QString());
}

// Receipt kinds begin with the back arrow, issue kinds with the forward
// one; the receipt box clears the receipts alone and the other two boxes
// show the part left.
TEST_P(ArtParamsFrames, TheKindBoxesFollowTheKinds) {
  // No kinds are named in the defaults, which loads as every kind checked.
  TInvArtsParams p;
  auto* f = loaded<TInvArtParamsFrame>(p);
  const int in = itemOfKey(f->clb_ArtKinds, receipt), out = itemOfKey(f->clb_ArtKinds, plain);
  ASSERT_GE(in, 0);
  ASSERT_GE(out, 0);
  EXPECT_TRUE(f->clb_ArtKinds->Items()->Strings(in).startsWith(TInvVQParams::BackArrowText()));
  EXPECT_TRUE(f->clb_ArtKinds->Items()->Strings(out).startsWith(TInvVQParams::ForwardArrowText()));
  for (TCheckBox* b : {f->cb_AllArtKinds, f->cb_AllRcvArtKinds, f->cb_AllExtArtKinds})
    EXPECT_EQ(b->State(), cbChecked);

  // The kinds of the other classes (transfers and the like) carry no arrow
  // and stay as they are.
  f->cb_AllRcvArtKinds->SetChecked(false);
  // Checks every row: after the receipts are cleared, a row is checked exactly when it lacks the
  // back arrow, which covers both the issue kinds and those without an arrow.
  for (int i = 0; i < f->clb_ArtKinds->Items()->Count(); ++i)
    EXPECT_EQ(f->clb_ArtKinds->Checked(i),
              !f->clb_ArtKinds->Items()->Strings(i).startsWith(TInvVQParams::BackArrowText()))
        << i;
  // Grayed means that some kinds are checked and some are not; the issue box counts its own kinds
  // alone and stays fully checked.
  EXPECT_EQ(f->cb_AllArtKinds->State(), cbGrayed);
  EXPECT_EQ(f->cb_AllExtArtKinds->State(), cbChecked);
  EXPECT_EQ(refusal(f), QString());
  f->SaveToParams(p);
  EXPECT_FALSE(p.ArtKindKeys.split(QLatin1Char(',')).contains(QString::number(receipt)));
  EXPECT_TRUE(p.ArtKindKeys.split(QLatin1Char(',')).contains(QString::number(plain)));

  // A saved choice comes back checked; every kind checked saves none.
  auto* g = loaded<TInvArtParamsFrame>(p);
  EXPECT_FALSE(g->clb_ArtKinds->Checked(itemOfKey(g->clb_ArtKinds, receipt)));
  EXPECT_TRUE(g->clb_ArtKinds->Checked(itemOfKey(g->clb_ArtKinds, plain)));
  g->cb_AllArtKinds->SetChecked(true);
  EXPECT_EQ(g->cb_AllRcvArtKinds->State(), cbChecked);
  // An empty list stands for all kinds. It can't be confused with no kind checked, since that
  // choice is refused by validation.
  g->SaveToParams(p);
  EXPECT_EQ(p.ArtKindKeys, QString());
  // Clearing both arrow groups may still leave kinds without an arrow checked, so the expected
  // state of the overall box is worked out from the rows.
  g->cb_AllExtArtKinds->SetChecked(false);
  g->cb_AllRcvArtKinds->SetChecked(false);
  bool others = false;
  for (int i = 0; i < g->clb_ArtKinds->Items()->Count(); ++i)
    others = others || g->clb_ArtKinds->Checked(i);
  EXPECT_EQ(g->cb_AllArtKinds->State(), others ? cbGrayed : cbUnchecked);
  // The overall box also reaches the kinds that neither group box covers.
  g->cb_AllArtKinds->SetChecked(false);
  for (TCheckBox* b : {g->cb_AllArtKinds, g->cb_AllRcvArtKinds, g->cb_AllExtArtKinds})
    EXPECT_EQ(b->State(), cbUnchecked);
  EXPECT_EQ(refusal(g), apFa(SInvArtNoKinds));
}

}  // namespace

VIVUR_ACC_ROADS(ArtParamsFrames);
