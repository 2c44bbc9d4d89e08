// The line-list and temporary-receipt parameter frames and the
// transaction-kind dialog on both backends, in process and over
// vivur-server: each frame loads a table of parameter sets and saves them
// back unchanged, refuses each bad entry with its message in the order
// given, and enables what its choices allow; the kinds dialog limited to
// an allowed set leaves the rest out of reach.
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/base/ui/InvQrtArtsParams.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/InvQrtParamsFrames.h"
#include "inventory/documents/ui/InvTransKindsDlg.h"
#include "platform/rtl/Finally.h"
#include "sheeteditor/SheetEditorFixture.h"

namespace {

QString pfFa(const char* text) { return QString::fromUtf8(text); }

// Joins the values as text with "|", so two parameter objects are compared as one string and a
// failed comparison prints both lines whole, with the differing value in its place.
std::string pfLine(const QVariantList& values) {
  QStringList out;
  for (const QVariant& v : values)
    out << v.toString();
  return out.join(QLatin1Char('|')).toStdString();
}

// What every line frame edits: goods and centre codes, kinds, batches,
// unit and warehouse.
template <class P>
QVariantList pfLineFields(const P& p) {
  // TransKinds is a 64-bit set with one bit per kind and goes in as decimal text, which keeps the
  // high bits. Kinds 2 and 49 give 562949953421316. A new field that the line frames share must be
  // added here, or the round trip will not notice its loss.
  return {p.MatStCode,   p.MatEndCode,   p.MatCodePat, p.ICStCode, p.ICEndCode, p.ICCodePat,
          QString::number(p.TransKinds), p.BatchCtrl,  p.BatchStCode, p.BatchEndCode, p.SingleUnit,
          p.Unit,        p.AllStocks,    p.Stock};
}

// What each frame edits, as one line.
std::string pfDump(const TInvTransParams& p) {
  return pfLine(pfLineFields(p) + QVariantList{p.HideNoRemains, p.HideSolds, p.CostAbsorbCtrl, p.EstPriceCtrl,
                                               p.OppKinds, p.MergeRets, p.MergeAdjPrices, p.MergeAdjAmounts,
                                               p.UseArtRangeInDiffs});
}
std::string pfDump(const TInvPreTransParams& p) {
  return pfLine(pfLineFields(p) + QVariantList{p.States, p.ReservedCtrl, p.ConfirmedCtrl, p.HasRemain,
                                               p.LineIncQrtArts, p.NotInvoiced, p.StockCtrl});
}
// Also takes a TInvQrtTransParams, which converts to this type, and then prints its sheet half.
// The dates go in as plain numbers, so the comparison does not depend on a date format.
std::string pfDump(const TInvQrtArtsParams& p) {
  return pfLine({p.SingleFY, double(p.FYDate), double(p.StDate), double(p.EndDate), p.StSeriesNum, p.EndSeriesNum,
                 p.AllDepts, p.Dept, p.AllStocks, p.Stock, p.ICStCode, p.ICEndCode, p.ICCodePat, p.StateCntCtrl});
}
// Has a name of its own because pfDump on a TInvQrtTransParams must keep choosing the sheet
// fields. An overload of pfDump for this type would be the closer match and hide them.
std::string pfLineDump(const TInvQrtTransParams& p) {
  return pfLine(pfLineFields(p) + QVariantList{p.States, p.RctCtrl, p.ReturnedCtrl, p.MovedCtrl});
}

class ParamsFrames : public SheetEditor {
 protected:
  void SetUp() override {
    SheetEditor::SetUp();
    // A skip or fatal failure in the base SetUp does not leave this function by itself. Without
    // the return, the lines below would go on to use a connection and session that may not have
    // been set up.
    if (IsSkipped() || HasFatalFailure())
      return;
    unit = conn->scalar(QStringLiteral("select ut_Num from _Units where ut_Code = 5")).toInt();
    // The lists the session read before the fixture's unit and warehouses.
    app->UnitsDS()->Close();
    RequireStocksDD().RefreshStocksCache();
  }
  // The frames go first, while the session the base class tears down is still there.
  void TearDown() override {
    for (TFrame* f : frames)
      f->Free();
    frames.clear();
    SheetEditor::TearDown();
  }
  // Makes a frame without an owner and remembers it for TearDown. The pointer stays valid to the
  // end of the test, so a test may hold several frames at once and must not free them itself.
  template <class F>
  F* frame() {
    auto* f = Create<F>(nullptr);
    frames.push_back(f);
    return f;
  }
  // Gives the message ValidateInput raises, or an empty string when the frame accepts its entries.
  // Comparing with QString() therefore means "accepted".
  static QString refusal(TInvParamsFrame* f) {
    return seRaised([f] { f->ValidateInput(); });
  }
  // Each set loaded into a new frame, accepted and saved into a fresh
  // object: the frame's fields as they were given.
  template <class Frame, class Params>
  void expectRoundTrips(const std::vector<std::function<void(Params&)>>& sets) {
    for (size_t i = 0; i < sets.size(); ++i) {
      SCOPED_TRACE(i);
      // saved starts from the defaults, so a field that SaveToParams leaves out shows up as a
      // difference, provided the set gave it a value other than the default. This is why the sets
      // below change so many fields.
      Params given, saved;
      sets[i](given);
      // A new frame for each set keeps the controls' state from one set out of the next.
      auto* f = frame<Frame>();
      f->LoadFromParams(given);
      EXPECT_EQ(refusal(f), QString());
      f->SaveToParams(saved);
      EXPECT_EQ(pfDump(saved), pfDump(given));
    }
  }
  std::vector<TFrame*> frames;
  int unit = 0;
};

TEST_P(ParamsFrames, EachFrameSavesWhatItLoaded) {
  using Tp = TInvTransParams;
  // The sets begin with the untouched defaults, which must pass validation and come back unchanged
  // like the filled ones.
  const std::vector<std::function<void(Tp&)>> lineSets = {
      [](Tp&) {},
      [this](Tp& p) {
        p.MatStCode = QStringLiteral("01");
        p.MatEndCode = QStringLiteral("09");
        p.MatCodePat = QStringLiteral("0%1");
        // The apostrophe must come back as typed, neither doubled nor dropped.
        p.ICStCode = QStringLiteral("3'");
        // Bit 49 lies beyond 32 bits, so a frame that passed the set through an int would lose it
        // here.
        p.TransKinds = (uint64_t(1) << 2) | (uint64_t(1) << 49);
        p.BatchCtrl = 1;
        p.BatchStCode = 4;
        p.BatchEndCode = 9;
        p.HideNoRemains = p.HideSolds = true;
        p.CostAbsorbCtrl = 3;
        p.SingleUnit = true;
        p.Unit = unit;
        p.EstPriceCtrl = 10;
        p.OppKinds = 5;
        p.MergeRets = p.MergeAdjAmounts = true;
        p.UseArtRangeInDiffs = true;
        p.AllStocks = false;
        p.Stock = st15;
      },
      // Unchecking "داراي بچ" keeps the codes as they stand.
      [this](Tp& p) {
        p.BatchCtrl = 2;
        // The start code is given although 2 leaves the first batch choice unchecked and the range
        // disabled. The frame has to save the disabled field's value too, not clear it.
        p.BatchStCode = 7;
        p.MergeAdjPrices = true;
        p.AllStocks = false;
        p.Stock = st12;
      },
  };
  expectRoundTrips<TInvTransParamsFrame>(lineSets);
  using Pp = TInvPreTransParams;
  const std::vector<std::function<void(Pp&)>> requestSets = {
      [](Pp&) {},
      [this](Pp& p) {
        p.MatStCode = QStringLiteral("0107");
        p.ICEndCode = QStringLiteral("9");
        p.ICCodePat = QStringLiteral("3_");
        p.TransKinds = 6;
        p.BatchCtrl = 3;
        p.BatchEndCode = 12;
        p.States = 5;
        p.ReservedCtrl = 2;
        p.ConfirmedCtrl = 1;
        p.HasRemain = p.LineIncQrtArts = p.NotInvoiced = true;
        p.SingleUnit = true;
        p.Unit = unit;
        p.StockCtrl = 1;
        p.AllStocks = false;
        p.Stock = st12;
      },
  };
  expectRoundTrips<TInvPreTransParamsFrame>(requestSets);
  // The temporary receipts: the sheet frame alone, and on the line list
  // beside the line frame over one line filter.
  using Qa = TInvQrtArtsParams;
  const std::vector<std::function<void(Qa&)>> sheetSets = {
      [](Qa&) {},
      [this](Qa& p) {
        p.SingleFY = true;
        // The year starts on 1 January 2024 and both dates below lie in it, in order. Dates
        // outside a single year would be refused by the validation before anything is saved.
        p.FYDate = EncodeDate(2024, 1, 1);
        p.StDate = EncodeDate(2024, 2, 1);
        p.EndDate = EncodeDate(2024, 2, 9);
        p.StSeriesNum = QStringLiteral("1/5");
        // A series with no number after the slash is a valid end, and the text must come back with
        // its slash.
        p.EndSeriesNum = QStringLiteral("2/");
        p.AllDepts = false;
        p.Dept = 2;
        p.AllStocks = false;
        p.Stock = st15;
        p.ICStCode = QStringLiteral("1");
        p.ICEndCode = QStringLiteral("3");
        p.ICCodePat = QStringLiteral("%");
        p.StateCntCtrl = 4;
      },
      [](Qa& p) {
        p.SingleFY = false;
        p.AllDepts = true;
        p.StateCntCtrl = 2;
      },
  };
  expectRoundTrips<TInvQrtArtParamsFrame>(sheetSets);
  // Two frames share these objects: the sheet frame and the line frame load from one filter and
  // save into one filter, each adding its part. The two dumps at the end check both halves of the
  // same saved object.
  TInvQrtTransParams given, saved;
  given.SingleFY = false;
  given.MatEndCode = QStringLiteral("5");
  given.TransKinds = (uint64_t(1) << 19) | 1;
  given.States = 2;
  given.RctCtrl = 1;
  given.ReturnedCtrl = 2;
  given.MovedCtrl = 1;
  given.BatchCtrl = 1;
  given.BatchStCode = 2;
  // Equal start and end codes make a range of one batch, which the check for reversed codes must
  // let through.
  given.BatchEndCode = 2;
  given.AllStocks = false;
  given.Stock = st12;
  auto* sheetFrame = frame<TInvQrtArtParamsFrame>();
  auto* lineFrame = frame<TInvQrtTransParamsFrame>();
  sheetFrame->LoadFromParams(given);
  lineFrame->LoadFromParams(given);
  // Loading a line filter, not a setting made by the caller, puts the sheet frame into line mode.
  // The controls below are then hidden, because the line frame beside it edits the warehouse and
  // centres.
  EXPECT_TRUE(sheetFrame->LineMode);
  for (TControl* c : std::initializer_list<TControl*>{sheetFrame->gb_Stock, sheetFrame->edt_ICStCode,
                                                      sheetFrame->cb_StateCntCtrl, sheetFrame->msg_StateCntCtrl})
    EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
  EXPECT_EQ(refusal(sheetFrame), QString());
  EXPECT_EQ(refusal(lineFrame), QString());
  sheetFrame->SaveToParams(saved);
  lineFrame->SaveToParams(saved);
  EXPECT_EQ(pfDump(saved), pfDump(given));
  EXPECT_EQ(pfLineDump(saved), pfLineDump(given));
  // A filter of another family is refused.
  TInvPreTransParams other;
  // Checks that loading raises something, without fixing which message.
  EXPECT_NE(seRaised([&] { lineFrame->LoadFromParams(other); }), QString());
}

TEST_P(ParamsFrames, EachFrameRefusesTheFirstBadEntryWithItsMessage) {
  // The message has two places, filled with the captions of the two choices of which at least one
  // must be checked.
  const QString noBatch = pfFa(SInvNoneOfTwo).arg(pfFa("داراي بچ"), pfFa("فاقد بچ"));
  struct Case {
    const char* what;
    // Takes the base frame, so one spoiling step serves the three line frames and can touch just
    // the controls they have in common. Lists that belong to a single frame are tried further
    // down.
    std::function<void(TBaseInvTransParamsFrame*)> spoil;
    QString line, request, qrt;  // empty: accepted
  };
  const auto uncheck = [](TCheckListBox* l) {
    for (int i = 0; i < l->Items()->Count(); ++i)
      l->SetChecked(i, false);
  };
  const Case cases[] = {
      {"a start code alone", [](auto* f) { f->edt_MatStCode->SetText(QStringLiteral("5")); }, {}, {}, {}},
      {"goods codes reversed before centre codes reversed",
       [](auto* f) {
         // The codes compare as text: "2" sorts after "10", so this range is reversed, though as
         // numbers it would be in order. The centre codes are wrong as well, and the goods message
         // must win because goods are checked first.
         f->edt_MatStCode->SetText(QStringLiteral("2"));
         f->edt_MatEndCode->SetText(QStringLiteral("10"));
         f->edt_ICStCode->SetText(QStringLiteral("9"));
         f->edt_ICEndCode->SetText(QStringLiteral("1"));
       },
       pfFa(SInvMatCodeRange), pfFa(SInvMatCodeRange), pfFa(SInvMatCodeRange)},
      {"centre codes reversed",
       [](auto* f) {
         f->edt_ICStCode->SetText(QStringLiteral("9"));
         f->edt_ICEndCode->SetText(QStringLiteral("1"));
       },
       pfFa(SInvICCodeRange), pfFa(SInvICCodeRange), pfFa(SInvICCodeRange)},
      {"no kind", [](auto* f) { f->TransKinds = 0; }, pfFa(SNoInvTransKindChecked), pfFa(SNoInvTransKindChecked),
       pfFa(SNoInvTransKindChecked)},
      {"neither batch choice", [&](auto* f) { uncheck(f->clb_BatchCtrl); }, noBatch, noBatch, noBatch},
      {"batch codes reversed",
       [](auto* f) {
         // Batch codes are set as integers, so 5 to 3 is reversed by value.
         f->edt_BatchStCode->SetAsInteger(5);
         f->edt_BatchEndCode->SetAsInteger(3);
       },
       pfFa(SInvBatchRange), pfFa(SInvBatchRange), pfFa(SInvBatchRange)},
      {"one unit, none chosen",
       [](auto* f) {
         f->rb_SingleUnit->SetChecked(true);
         // Index -1 clears the choice in the list, so the frame is left with "one unit" asked for
         // and no unit named.
         f->cb_Units->SetItemIndex(-1);
       },
       pfFa(SInvNoUnit), pfFa(SInvNoUnit), pfFa(SInvNoUnit)},
      {"one warehouse, none chosen",
       [](auto* f) {
         f->rb_SingleStock->SetChecked(true);
         f->cb_Stocks->SetItemIndex(-1);
       },
       pfFa(SInvNoStock), pfFa(SInvNoStock), pfFa(SInvNoStock)},
  };
  // Every case gets three new frames loaded with default filters. The entry is spoiled after
  // loading, so the case's own change is what the validation meets.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TInvTransParams lp;
    auto* line = frame<TInvTransParamsFrame>();
    line->LoadFromParams(lp);
    c.spoil(line);
    EXPECT_EQ(refusal(line), c.line);
    TInvPreTransParams pp;
    auto* request = frame<TInvPreTransParamsFrame>();
    request->LoadFromParams(pp);
    c.spoil(request);
    EXPECT_EQ(refusal(request), c.request);
    TInvQrtTransParams qp;
    auto* qrt = frame<TInvQrtTransParamsFrame>();
    qrt->LoadFromParams(qp);
    c.spoil(qrt);
    EXPECT_EQ(refusal(qrt), c.qrt);
  }
  // Each frame's own lists.
  TInvTransParams lp;
  TInvPreTransParams pp;
  TInvQrtTransParams qp;
  // Returns the frame in its own type, so that the lists declared in that frame can be reached in
  // the lines below.
  const auto loaded = [&](auto* f, TVivURParams& p) {
    f->LoadFromParams(p);
    return f;
  };
  const auto two = [](const char* a, const char* b) { return pfFa(SInvNoneOfTwo).arg(pfFa(a), pfFa(b)); };
  // One frame per list: a frame stays refused once a list is emptied, and that first message would
  // cover the message of the next list tried on it.
  std::vector<std::tuple<TInvParamsFrame*, TCheckListBox*, QString>> ownLists;
  auto* l1 = loaded(frame<TInvTransParamsFrame>(), lp);
  ownLists.emplace_back(l1, l1->clb_OppKindCtrl, pfFa(SInvNoOppKinds));
  auto* l2 = loaded(frame<TInvTransParamsFrame>(), lp);
  ownLists.emplace_back(l2, l2->clb_EstPriceCtrl, pfFa(SInvNoEstPrice));
  auto* r1 = loaded(frame<TInvPreTransParamsFrame>(), pp);
  ownLists.emplace_back(r1, r1->clb_StateCtrl, pfFa(SInvNoTransStates));
  auto* r2 = loaded(frame<TInvPreTransParamsFrame>(), pp);
  ownLists.emplace_back(r2, r2->clb_ReserveCtrl, two("رزرو شده", "رزرو نشده"));
  auto* r3 = loaded(frame<TInvPreTransParamsFrame>(), pp);
  ownLists.emplace_back(r3, r3->clb_ConfirmedCtrl, two("تاييد شده", "تاييد نشده"));
  auto* r4 = loaded(frame<TInvPreTransParamsFrame>(), pp);
  ownLists.emplace_back(r4, r4->clb_StockCtrl, two("داراي انبار", "فاقد انبار"));
  auto* q1 = loaded(frame<TInvQrtTransParamsFrame>(), qp);
  ownLists.emplace_back(q1, q1->clb_StateCtrl, pfFa(SInvQrtNoInspection));
  auto* q2 = loaded(frame<TInvQrtTransParamsFrame>(), qp);
  ownLists.emplace_back(q2, q2->clb_RctCtrl, two("رسید شده", "رسید نشده"));
  auto* q3 = loaded(frame<TInvQrtTransParamsFrame>(), qp);
  ownLists.emplace_back(q3, q3->clb_RetCtrl, two("برگشت شده", "برگشت نشده"));
  auto* q4 = loaded(frame<TInvQrtTransParamsFrame>(), qp);
  ownLists.emplace_back(q4, q4->clb_MNFYCtrl, two("نقل شده", "نقل نشده"));
  for (const auto& [f, list, message] : ownLists) {
    SCOPED_TRACE(list->Name().toStdString());
    // Accepted before the list is emptied, so the message afterwards can come from nothing but
    // that list.
    EXPECT_EQ(refusal(f), QString());
    uncheck(list);
    EXPECT_EQ(refusal(f), message);
  }
  // The temporary receipts' sheet frame.
  struct Sheet {
    const char* what;
    std::function<void(TInvQrtArtParamsFrame*)> spoil;
    QString message;
  };
  const Sheet sheets[] = {
      {"dates reversed",
       [](auto* f) {
         // Both dates lie in 2024, so the order is the one thing wrong and the message about the
         // year cannot come up instead.
         f->edt_StDate->SetDate(EncodeDate(2024, 5, 2));
         f->edt_EndDate->SetDate(EncodeDate(2024, 5, 1));
       },
       pfFa(SInvQrtDateRange)},
      {"a date outside the year", [](auto* f) { f->edt_EndDate->SetDate(EncodeDate(2025, 1, 1)); },
       pfFa(SInvQrtDateOutOfFY)},
      {"all years take any date",
       [](auto* f) {
         // The last entry of the year list stands for all years. The same date of 1 January 2025
         // that the case above refuses is then accepted.
         f->cb_FYs->SetItemIndex(f->cb_FYs->Items()->Count() - 1);
         f->edt_EndDate->SetDate(EncodeDate(2025, 1, 1));
       },
       {}},
      {"series reversed",
       [](auto* f) {
         // The series decides before the number: 2/1 comes after 1/9 although 1 is less than 9.
         f->edt_StSeriesNum->SetText(QStringLiteral("2/1"));
         f->edt_EndSeriesNum->SetText(QStringLiteral("1/9"));
       },
       pfFa(SInvQrtSeriesNumRange)},
      {"numbers reversed in one series",
       [](auto* f) {
         f->edt_StSeriesNum->SetText(QStringLiteral("1/9"));
         f->edt_EndSeriesNum->SetText(QStringLiteral("1/3"));
       },
       pfFa(SInvQrtSeriesNumRange)},
      {"a series without numbers",
       [](auto* f) {
         // An end without a number sets no upper limit within its series, so 1/9 to 1/ is not
         // reversed. Reading the missing number as 0 would wrongly refuse it.
         f->edt_StSeriesNum->SetText(QStringLiteral("1/9"));
         f->edt_EndSeriesNum->SetText(QStringLiteral("1/"));
       },
       {}},
      {"one department, none chosen",
       [](auto* f) {
         f->rb_SingleDept->SetChecked(true);
         f->cb_Depts->SetItemIndex(-1);
       },
       pfFa(SInvQrtNoDept)},
      {"one warehouse, none chosen",
       [](auto* f) {
         f->rb_SingleStock->SetChecked(true);
         f->cb_Stocks->SetItemIndex(-1);
       },
       pfFa(SInvNoStock)},
      {"centre codes reversed",
       [](auto* f) {
         f->edt_ICStCode->SetText(QStringLiteral("b"));
         f->edt_ICEndCode->SetText(QStringLiteral("a"));
       },
       pfFa(SInvICCodeRange)},
  };
  for (const Sheet& s : sheets) {
    SCOPED_TRACE(s.what);
    TInvQrtArtsParams p;
    // Fixes one year, 2024, so that the case of a date outside the year has a year to be outside
    // of.
    p.SingleFY = true;
    p.FYDate = EncodeDate(2024, 1, 1);
    auto* f = frame<TInvQrtArtParamsFrame>();
    f->LoadFromParams(p);
    s.spoil(f);
    EXPECT_EQ(refusal(f), s.message);
  }
  // On the line list the warehouse and centres are the line frame's.
  TInvQrtTransParams lineFilter;
  auto* f = frame<TInvQrtArtParamsFrame>();
  f->LoadFromParams(lineFilter);
  // The same bad warehouse and centre entries that the cases above refuse. In line mode this frame
  // must pass over them, since its controls for them are hidden and the user could not correct
  // them here.
  f->rb_SingleStock->SetChecked(true);
  f->cb_Stocks->SetItemIndex(-1);
  f->edt_ICStCode->SetText(QStringLiteral("b"));
  f->edt_ICEndCode->SetText(QStringLiteral("a"));
  EXPECT_EQ(refusal(f), QString());
}

TEST_P(ParamsFrames, ChoicesEnableWhatTheyAllow) {
  TInvTransParams p;
  // A goods key together with equal start and end codes asks for a single item, and the frame then
  // locks its code fields.
  p.MatKey = mat;
  p.MatStCode = p.MatEndCode = QStringLiteral("0107");
  p.StockLocked = true;
  p.AllStocks = false;
  p.Stock = st12;
  p.BatchCtrl = 2;
  auto* f = frame<TInvTransParamsFrame>();
  f->LoadFromParams(p);
  // One goods item: its codes out of reach, kept.
  EXPECT_FALSE(f->edt_MatStCode->Enabled());
  EXPECT_FALSE(f->lbl_MatCodePat->Enabled());
  // A fixed warehouse; no batch range without "داراي بچ".
  EXPECT_FALSE(f->rb_AllStocks->Enabled());
  EXPECT_FALSE(f->cb_Stocks->Enabled());
  EXPECT_FALSE(f->edt_BatchStCode->Enabled());
  EXPECT_FALSE(f->cb_Units->Enabled());
  f->clb_BatchCtrl->SetChecked(0, true);
  // Checking the item from code is followed by a direct call of the click handler, which brings
  // the batch range up to date with the list.
  f->clb_BatchCtrlClick(f);
  EXPECT_TRUE(f->edt_BatchStCode->Enabled());
  f->rb_SingleUnit->SetChecked(true);
  EXPECT_TRUE(f->cb_Units->Enabled());
  TInvTransParams saved;
  f->SaveToParams(saved);
  // Disabled controls must still be saved: the locked goods codes and the fixed warehouse come
  // back as loaded.
  EXPECT_EQ(std::make_tuple(saved.MatStCode, saved.MatEndCode, saved.AllStocks, saved.Stock),
            std::make_tuple(QStringLiteral("0107"), QStringLiteral("0107"), false, st12));
  // The request frame's warehouse radios follow "داراي انبار".
  TInvPreTransParams pp;
  // With this set, the request frame locks its cb_HideSolds choice.
  pp.FactoredCtrlFixed = true;
  auto* r = frame<TInvPreTransParamsFrame>();
  r->LoadFromParams(pp);
  EXPECT_FALSE(r->cb_HideSolds->Enabled());
  EXPECT_TRUE(r->rb_SingleStock->Enabled());
  r->clb_StockCtrl->SetChecked(0, false);
  r->clb_StockCtrlClick(r);
  EXPECT_FALSE(r->rb_SingleStock->Enabled());
  EXPECT_FALSE(r->cb_Stocks->Enabled());
  r->clb_StockCtrl->SetChecked(0, true);
  // Choosing the single warehouse is enough to enable the warehouse list again; the list's click
  // handler is not called this time.
  r->rb_SingleStock->SetChecked(true);
  EXPECT_TRUE(r->cb_Stocks->Enabled());
  // Without 215 and 216 the temporary receipts keep to the current year
  // and the user's department.
  withoutFacilities({215, 216});
  TInvQrtArtsParams qp;
  // Asks for the wider choices on purpose, so that the narrowing below has something to change.
  qp.SingleFY = false;
  qp.AllDepts = true;
  auto* q = frame<TInvQrtArtParamsFrame>();
  q->LoadFromParams(qp);
  // The load narrows the caller's own object, not just the controls: qp itself now holds the
  // current year and the user's department. Code that goes on using the filter after loading it
  // sees the limited values.
  EXPECT_TRUE(qp.SingleFY);
  EXPECT_EQ(qp.FYDate, EncodeDate(2024, 1, 1));
  EXPECT_EQ(std::make_pair(qp.AllDepts, qp.Dept), std::make_pair(false, int(kUserDept)));
  for (TControl* c :
       std::initializer_list<TControl*>{q->cb_FYs, q->lbl_FYs, q->rb_AllDepts, q->rb_SingleDept, q->cb_Depts})
    EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
}

TEST_P(ParamsFrames, TheKindsDialogOffersOnlyTheAllowedKinds) {
  // Temporary-receipt kinds 0-5 and 18-23; kinds 1, 2 and 19 allowed.
  const uint64_t allowed = (uint64_t(1) << 1) | (uint64_t(1) << 2) | (uint64_t(1) << 19);
  uint64_t kinds = uint64_t(1) << 2;
  {
    // The steps must stand before the dialog is run, since they answer the modal windows in the
    // order they appear: the dialog, the message about no kind, then the dialog again.
    ModalSteps steps;
    steps
        .Then([&](TCustomForm* form) {
          auto* d = dynamic_cast<TInvTransKindsDlg*>(form);
          ASSERT_NE(d, nullptr);
          EXPECT_EQ(d->GetText(), pfFa(SInvTransKindsCaption));
          // Twelve items for two blocks of six kinds, so an item's index is not its kind: items 0
          // to 5 are kinds 0 to 5, and items 6 to 11 are kinds 18 to 23. Item 7 is therefore kind
          // 19, which is why 7 is expected among the enabled items below.
          ASSERT_EQ(d->clb_TransKinds->Items()->Count(), 12);
          QList<int> enabled, checked;
          for (int i = 0; i < 12; ++i) {
            if (d->clb_TransKinds->ItemEnabled(i))
              enabled << i;
            if (d->clb_TransKinds->Checked(i))
              checked << i;
          }
          EXPECT_EQ(enabled, (QList<int>{1, 2, 7}));
          EXPECT_EQ(checked, QList<int>{2});
          EXPECT_FALSE(d->cb_AllTransKinds->Enabled());
          // Unchecks the one checked kind, so OK meets an empty set: the message appears and the
          // dialog is asked again instead of returning.
          d->clb_TransKinds->SetChecked(2, false);
          d->SetModalResult(mrOk);
        })
        .Answer(mrOk)
        .Then([&](TCustomForm* form) {
          auto* d = dynamic_cast<TInvTransKindsDlg*>(form);
          d->clb_TransKinds->SetChecked(7, true);
          d->SetModalResult(mrOk);
        });
    EXPECT_TRUE(ExecInvTransKindsDlg(kinds, InvTransKindsQrt, 0 | allowed));
    EXPECT_EQ(steps.Messages, QStringList{pfFa(SNoInvTransKindChecked)});
    // The set is replaced by what was checked at the second OK: kind 2 is gone and item 7 has come
    // back as bit 19.
    EXPECT_EQ(kinds, uint64_t(1) << 19);
  }
  // Unlimited, the check box checks every kind of the list kind.
  {
    ModalSteps all;
    all.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvTransKindsDlg*>(form);
      EXPECT_EQ(d->clb_TransKinds->Items()->Count(), 24);
      EXPECT_TRUE(d->cb_AllTransKinds->Enabled());
      d->cb_AllTransKinds->SetChecked(true);
      d->SetModalResult(mrOk);
    });
    // An allowed set of 0 means no limit, not that nothing is allowed.
    EXPECT_TRUE(ExecInvTransKindsDlg(kinds, InvTransKindsInv, 0));
    // 24 kinds give bits 0 to 23, which is 16777215. This value stays in kinds for the cancel step
    // below.
    EXPECT_EQ(kinds, (uint64_t(1) << 24) - 1);
  }
  // Cancel leaves the set.
  ModalSteps cancel;
  cancel.Then([](TCustomForm* form) {
    // The full list has 52 kinds, more than 32 bits can hold, so a set of kinds must stay in a
    // 64-bit value.
    EXPECT_EQ(dynamic_cast<TInvTransKindsDlg*>(form)->clb_TransKinds->Items()->Count(), 52);
    form->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(ExecInvTransKindsDlg(kinds, InvTransKindsAll, 0));
  EXPECT_EQ(kinds, (uint64_t(1) << 24) - 1);
}

}  // namespace

// The tests above are parameterised and run for the parameters named through this line. A new
// TEST_P on the same class is picked up without a change here.
VIVUR_ACC_ROADS(ParamsFrames);
