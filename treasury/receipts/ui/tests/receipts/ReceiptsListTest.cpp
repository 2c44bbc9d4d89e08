// The receipt list on both backends, in process and over vivur-server: the
// parameters as the list's WHERE (dates as the stored day whatever the
// display), a new receipt's series from its category and its number from
// the server, the row rules' messages, the cancel toggle, the print
// question after a save, each change's facility, one voucher's receipts
// from the voucher editor, and the main window's commands.
#include "ReceiptsFixture.h"

#include "accounting/vouchers/ui/UpdateArtFrame.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "treasury/receipts/ui/RctDlgs.h"
#include "treasury/receipts/ui/RctPrn.h"
#include "treasury/receipts/ui/RctsParams.h"
#include "ui/main/MainCommands.h"

#include <QLocale>

namespace {

// Decodes the message constants and the Persian literals as UTF-8. With fromLatin1 each byte of a
// Persian letter would become a character of its own and no comparison would match.
QString rltU(const char* s) { return QString::fromUtf8(s); }

// The program's date display for the test's length.
class RltDisplay {
 public:
  // The initialiser list copies the current settings and default locale before the body overwrites
  // them. FormatSettings() hands out the shared settings themselves, so the change reaches all
  // code that reads them while this object lives.
  RltDisplay(const char* shortDate, QChar sep) : settings_(FormatSettings()), locale_(QLocale()) {
    QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran));
    FormatSettings().ShortDateFormat = QString::fromLatin1(shortDate);
    FormatSettings().DateSeparator = sep;
  }
  // Restoring in the destructor also covers a test that ends early through a failed ASSERT or an
  // exception, so later tests do not inherit this display.
  ~RltDisplay() {
    FormatSettings() = settings_;
    QLocale::setDefault(locale_);
  }

 private:
  TFormatSettings settings_;
  QLocale locale_;
};

}  // namespace

// Runs without a backend: it checks the WHERE text, the sort columns and the header captions that
// TRctsParams produces.
TEST(RctsParams, TheChoicesBecomeTheWhereInTheirOrder) {
  RequireRctDD();
  // The day-first display differs from the stored form, so a condition built from display text
  // would not match the expected '2024-03-13 00:00:00.000'.
  RltDisplay solar("dd.mm.yyyy", QLatin1Char('.'));
  const TDateTime d1 = EncodeDate(2024, 3, 13), d2 = EncodeDate(2024, 3, 20);
  // Each setter changes a fresh TRctsParams, and the expected text fixes the order of the
  // conditions as well as their wording. A choice that restricts nothing must add nothing:
  // AllDepts leaves no art_Dept condition and RctCanceledBoth no rc_Canceled one.
  const struct {
    const char* name;
    std::function<void(TRctsParams&)> set;
    const char* where;
  } cases[] = {
      {"defaults of one department", [](TRctsParams& p) { p.ArtScope = RctArtScopeRange; },
       "(art_Dept = 4) AND (rc_Canceled = 0)"},
      {"receipt dates and bounds",
       [&](TRctsParams& p) {
         // Both bounds are inclusive, and the end bound is midnight at the start of the end day.
         p.StDate = d1;
         p.EndDate = d2;
         p.StNum = 5;
         p.EndSeries = 9;
         p.ArtScope = RctArtScopeOne;
         p.ArtKey = 12;
         p.AllDepts = true;
         p.CanceledChoice = RctCanceledBoth;
       },
       "(rc_Date >= '2024-03-13 00:00:00.000') AND (rc_Date <= '2024-03-20 00:00:00.000') AND (rc_Num >= 5) AND "
       "(rc_Series <= 9) AND (rc_ArtKey = 12)"},
      {"voucher dates, receipts only, cancelled",
       [&](TRctsParams& p) {
         p.ArtScope = RctArtScopeRange;
         // Only the start is set, so a single lower bound on the voucher's date is expected.
         p.StArtDate = d2;
         p.AllDepts = true;
         p.IncludePayments = false;
         p.CanceledChoice = RctCanceled;
       },
       "(art_Date >= '2024-03-20 00:00:00.000') AND (rcc_DDKind <> 232) AND (rc_Canceled = 1)"},
      {"one category",
       [](TRctsParams& p) {
         p.ArtScope = RctArtScopeRange;
         p.AllDepts = true;
         p.AllRctCats = false;
         p.RctCatKey = 7;
         // With one category chosen the nature choice adds no condition: the expected text holds
         // rc_CatKey alone although IncludeReceipts is off.
         p.IncludeReceipts = false;
         p.CanceledChoice = RctCanceledBoth;
       },
       "(rc_CatKey = 7)"},
  };
  for (const auto& c : cases) {
    TRctsParams p;
    // Set before the case's own changes. The 4 shows up only in the first case, because the others
    // turn AllDepts on.
    p.DeptNum = 4;
    c.set(p);
    EXPECT_EQ(p.WhereText(RequireRctDD().dsd_Rcts), QString::fromLatin1(c.where)) << c.name;
  }
  TRctsParams p;
  p.ApplyOrder(RequireRctDD().dsd_Rcts);
  // Spaces are dropped so that only the columns and their order are compared.
  EXPECT_EQ(RequireRctDD().dsd_Rcts->OrderByClause.remove(QLatin1Char(' ')),
            QStringLiteral("rc_Date,rcc_Code,rc_Series,rc_Num"));
  p.StNum = 3;
  p.CanceledChoice = RctCanceledBoth;
  p.AllDepts = true;
  // Leaves payments as the only nature, which is what caption 257 must then say.
  p.IncludeReceipts = false;
  p.ArtScope = RctArtScopeOne;
  // The caption quotes the voucher's number, not its key: 41 comes back in caption 253.
  p.ArtNum = 41;
  p.PrepareCaptions(RequireRctDD().dsd_Rcts);
  const struct {
    int content;
    const char* text;
  } captions[] = {{250, "از ابتدا تا انتها"},       {253, "رسيدهاي يك سند خاص (شماره 41)"},
                  {254, "رسيدهاي باطل شده و نشده"}, {255, "رسيدهاي اسناد تمام بخشها"},
                  {256, "تمام انواع رسيدها"},       {257, "پرداخت"}};
  for (const auto& c : captions) {
    // A fresh value for each content number, so one that GetVirtualValue does not fill reads as
    // empty text and fails instead of repeating the previous caption.
    QVariant v;
    p.GetVirtualValue(c.content, v);
    EXPECT_EQ(v.toString(), rltU(c.text)) << c.content;
  }
  // StNum is 3 and no end is given, so the text must close with the open end. Only that ending is
  // compared.
  QVariant range;
  p.GetVirtualValue(251, range);
  EXPECT_TRUE(range.toString().endsWith(rltU("تا انتها"))) << range.toString().toStdString();
}

// A bound is typed as series/number and compared as a pair, series first. From 3/7, receipt 4/1
// passes because its series is higher, 3/7 itself passes, and 3/6 does not. A part left out drops
// its condition, a text without a slash is a number alone, and a text with no usable part adds
// nothing.
TEST(SeriesNumRangeCond, EachBoundByItsParts) {
  const struct {
    const char* text;
    bool to;
    const char* where;
  } cases[] = {
      {"1/", false, "(s >= 1)"},
      {"3/7", false, "((s > 3) or ((s = 3) and (n >= 7)))"},
      {"3/7", true, "((s < 3) or ((s = 3) and (n <= 7)))"},
      {"/9", true, "(n <= 9)"},
      {"9", false, "(n >= 9)"},
      {"", false, ""},
      {"x/y", true, ""},
  };
  for (const auto& c : cases) {
    QString where;
    TOrvaVQParams::AddSeriesNumRangeCond(where, QString::fromLatin1(c.text), c.to, QStringLiteral("n"),
                                         QStringLiteral("s"));
    EXPECT_EQ(where, QString::fromLatin1(c.where)) << c.text << c.to;
  }
}

// Adds nothing to RctsTest but a suite name of its own, which the macro at the end of the file
// needs to instantiate these tests.
class RctsList : public RctsTest {};

// A new receipt takes its category's series unless one is typed; the
// server draws its number; a save asks for the print.
TEST_P(RctsList, ANewReceiptTakesTheCategorysSeriesAndTheServersNumber) {
  receipt(cat3, 3, 1, art1, 10);
  TRctsCDSFrame* f = rcts();
  TOrvaCDS& ds = *f->DynCDS;
  // Numbers run on within a series. With 3/1 stored, the first insert gets 3/2, typed series 5
  // starts at 5/1, the payment category starts at 1/1, and the last insert continues series 3 at
  // 3/3, untouched by the 5/1 in between.
  const struct {
    int cat;
    int typedSeries;  // 0: none typed
    const char* want;
  } cases[] = {{cat3, 0, "3/2"}, {cat3, 5, "5/1"}, {catPay, 0, "1/1"}, {cat3, 0, "3/3"}};
  for (const auto& c : cases) {
    ds.Insert();
    // The defaults filled in by Insert must not count as a change to the row.
    EXPECT_FALSE(ds.Modified());
    EXPECT_FALSE(ds.FieldByName(QStringLiteral("rc_Canceled"))->AsBoolean());
    ds.FieldByName(QStringLiteral("rc_ArtKey"))->SetAsInteger(art2);
    // Typed before the category is set, so the second case proves that the category's own series
    // does not overwrite a typed one.
    if (c.typedSeries)
      ds.FieldByName(QStringLiteral("rc_Series"))->SetAsInteger(c.typedSeries);
    ds.FieldByName(QStringLiteral("rc_CatKey"))->SetAsInteger(c.cat);
    // The voucher's date and the category's columns came with the keys.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("rc_Date"))->AsDateTime(), day(20));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("rcc_Code"))->AsInteger(), c.cat == cat3 ? 1 : 2);
    ModalSteps steps;
    // The answer must be queued first, because the question opens inside Post.
    steps.Answer(mrNo);
    ds.Post();
    EXPECT_EQ(steps.Messages, QStringList{rltU(SRctPrintConfirm)});
    // Read from the client's row after Post, so the number drawn on saving must have come back to
    // it.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("rc_Series"))->AsString() + QLatin1Char('/') +
                  ds.FieldByName(QStringLiteral("rc_Num"))->AsString(),
              QString::fromLatin1(c.want));
  }
  // The same numbers read from the table in key order. The payment receipt 1/1 is left out by the
  // category filter.
  EXPECT_EQ(column(QStringLiteral("select rc_Series || '/' || rc_Num from _Rcts where rc_CatKey = ? order by rc_Key"),
                   {DbValue(cat3)}),
            (QStringList{"3/1", "3/2", "5/1", "3/3"}));
  // The row rules: no category, an unknown category or voucher.
  ds.Insert();
  ds.FieldByName(QStringLiteral("rc_ArtKey"))->SetAsInteger(art1);
  EXPECT_EQ(clientRefusal(ds), rltU(SRctNoCat));
  // An unknown key is refused as soon as the field is set, without waiting for Post. Cancel then
  // drops the half-filled row before the next case.
  const struct {
    const char* field;
    const char* message;
  } unknown[] = {{"rc_CatKey", SRctCatGone}, {"rc_ArtKey", SRctArtGone}};
  for (const auto& c : unknown) {
    ds.Insert();
    QString shown;
    try {
      ds.FieldByName(QString::fromLatin1(c.field))->SetAsInteger(99999);
    } catch (const Exception& e) {
      shown = e.message();
    }
    EXPECT_EQ(shown, rltU(c.message)) << c.field;
    ds.Cancel();
  }
  // The seeded receipt and the four saved in the loop; no refused row was stored.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Rcts")), 5);
}

// Cancelling twice gives the receipt back; the item names what it does and
// no print is offered for a toggle.
TEST_P(RctsList, TheCancelToggleTwiceRestoresTheReceipt) {
  const int key = receipt(cat3, 3, 1, art1, 10);
  // Showing both states keeps the row in the list once it is cancelled, so the second toggle still
  // has it to work on.
  TRctsCDSFrame* f = rcts([](TRctsParams& p) { p.CanceledChoice = RctCanceledBoth; });
  // Reads the database rather than the client's row, so a toggle that changed only the screen
  // would fail.
  auto stored = [&] {
    return number(QStringLiteral("select rc_Canceled from _Rcts where rc_Key = ?"), {DbValue(key)});
  };
  // The caption names the next action: after the first toggle stores 1, the item offers to
  // uncancel.
  const struct {
    int canceled;
    const char* caption;
  } steps[] = {{1, SRctUncancel}, {0, SRctCancel}};
  f->DeleteMenuPopup(nullptr);
  EXPECT_EQ(f->mi_Canceled->Caption(), rltU(SRctCancel));
  for (const auto& s : steps) {
    f->mi_CanceledClick(f->mi_Canceled);
    EXPECT_EQ(stored(), s.canceled);
    f->DeleteMenuPopup(nullptr);
    EXPECT_EQ(f->mi_Canceled->Caption(), rltU(s.caption));
  }
  // Shift+Del runs the same toggle; the cancelled row goes to the
  // workbook in the list's green.
  quint16 del = 46;
  // The shift state is passed as a set of bits, here with only the ssShift bit on.
  f->FrameKeyDown(del, 1u << ssShift);
  EXPECT_EQ(stored(), 1);
  bool exported = true;
  TColor color = 0;
  f->GridToExcelRow(exported, color);
  EXPECT_EQ(unsigned(color), RctCanceledRowColor);
  // The list's default leaves cancelled receipts out; the number stays.
  EXPECT_EQ(numbers(rcts()), QStringList());
  EXPECT_EQ(numbers(rcts([](TRctsParams& p) { p.CanceledChoice = RctCanceled; })), QStringList{"3/1"});
  // Without 334 the toggle is refused and nothing changes.
  withoutFacilities({334});
  {
    ModalSteps refused;
    refused.Answer(mrOk);
    EXPECT_THROW(f->mi_CanceledClick(f->mi_Canceled), EAbort);
  }
  // Still the 1 stored by Shift+Del; a toggle that got through would have left 0.
  EXPECT_EQ(stored(), 1);
}

// The list's choices pick the rows on the server.
TEST_P(RctsList, TheParametersPickTheRows) {
  RltDisplay solar("dd.mm.yyyy", QLatin1Char('.'));
  receipt(cat3, 3, 1, art1, 10);
  receipt(cat3, 3, 2, art2, 20);
  receipt(catPay, 1, 1, art1, 30);
  receipt(cat3, 4, 1, art1, 40, true);
  receipt(cat3, 3, 3, artOther, 50);
  // An empty setter leaves the defaults. Receipt 3/3 belongs to a voucher of another department,
  // so it appears only with AllDepts, and the cancelled 4/1 only when both states are chosen.
  const struct {
    const char* name;
    std::function<void(TRctsParams&)> set;
    QStringList want;
  } cases[] = {
      {"defaults", {}, {"3/1", "3/2", "1/1"}},
      {"receipt dates", [&](TRctsParams& p) { p.StDate = day(15), p.EndDate = day(30); }, {"3/2", "1/1"}},
      {"one voucher", [&](TRctsParams& p) { p.ArtScope = RctArtScopeOne, p.ArtKey = art1; }, {"3/1", "1/1"}},
      {"payments only", [](TRctsParams& p) { p.IncludeReceipts = false; }, {"1/1"}},
      {"one category, both states",
       [&](TRctsParams& p) {
         p.AllRctCats = false;
         p.RctCatKey = cat3;
         p.CanceledChoice = RctCanceledBoth;
       },
       {"3/1", "3/2", "4/1"}},
      {"all departments, numbers 2 and up",
       [](TRctsParams& p) {
         p.AllDepts = true;
         p.StNum = 2;
       },
       {"3/2", "3/3"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(numbers(rcts(c.set)), c.want) << c.name;
}

// Each change asks its own facility; without full use the list is read only.
TEST_P(RctsList, EachChangeNeedsItsRight) {
  receipt(cat3, 3, 1, art1, 10);
  TRctsCDSFrame* f = rcts();
  TOrvaCDS& ds = *f->DynCDS;
  // One right is withheld at a time, so each refusal can be tied to its own facility number.
  for (auto [facility, change] : {std::pair<int, std::function<void()>>{331, [&] { ds.Insert(); }},
                                  {332, [&] { ds.Edit(); }},
                                  {333, [&] { ds.Delete(); }}}) {
    withoutFacilities({facility});
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(change(), EAbort) << facility;
  }
  // An empty list gives the rights back, so Delete now reaches its question. Answering No also
  // ends in EAbort, which is why the message and the row count are checked as well.
  withoutFacilities({});
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_THROW(ds.Delete(), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{rltU(SRctDeleteConfirm)});
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Rcts")), 1);
  setReceiptsUse(2);
  TRctsCDSFrame* ro = rcts();
  EXPECT_TRUE(ro->DynCDS->ReadOnly);
  for (TToolButton* b : {ro->btn_GridEdit, ro->btn_Insert, ro->btn_Delete})
    EXPECT_FALSE(b->Enabled());
}

// The voucher editor's command lists its voucher's receipts and takes new
// ones for that voucher only.
TEST_P(RctsList, OneVouchersReceiptsTakeNewOnesForItOnly) {
  receipt(cat3, 3, 1, art1, 10);
  receipt(cat3, 3, 2, art2, 20);
  EXPECT_THROW(TRctsCDSFrame::ShowForArt(0, true), Exception);
  try {
    TRctsCDSFrame::ShowForArt(99999, true);
    // Without this line a call that throws nothing would pass unnoticed.
    ADD_FAILURE() << "a missing voucher opened a list";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), rltU(SRctArtGone));
  }
  // The voucher editor reaches the list through this hook, so it must be set before it is called.
  ASSERT_TRUE(TUpdateArtFrame::ShowArtReceipts);
  TUpdateArtFrame::ShowArtReceipts(art2);
  TRctsCDSFrame* f = floatingFrame<TRctsCDSFrame>();
  ASSERT_TRUE(f);
  frames.push_back(f);
  EXPECT_EQ(numbers(f), QStringList{"3/2"});
  EXPECT_TRUE(f->RctParams().ArtFixed);
  EXPECT_FALSE(f->btn_View->Visible());
  TOrvaCDS& ds = *f->DynCDS;
  ds.Insert();
  EXPECT_EQ(ds.FieldByName(QStringLiteral("rc_ArtKey"))->AsInteger(), art2);
  EXPECT_TRUE(ds.FieldByName(QStringLiteral("rc_ArtKey"))->ReadOnly);
  // The read-only field also refuses a value set from code, so the new receipt cannot be moved to
  // another voucher.
  EXPECT_THROW(ds.FieldByName(QStringLiteral("rc_ArtKey"))->SetAsInteger(art1), Exception);
  ds.FieldByName(QStringLiteral("rc_CatKey"))->SetAsInteger(cat3);
  {
    // Yes to the print question: the new receipt's own print dialog.
    ModalSteps steps;
    // The second step receives the dialog that Yes opens and cancels it, so the test does not go
    // on to print.
    steps.Answer(mrYes).Then([&](TCustomForm* form) {
      EXPECT_TRUE(dynamic_cast<TRctSinglePrnDlg*>(form)) << form->ClassInfo()->Name.toStdString();
      form->SetModalResult(mrCancel);
    });
    ds.Post();
    EXPECT_EQ(steps.Messages, QStringList{rltU(SRctPrintConfirm)});
  }
  // The new receipt gets 3 because series 3 is numbered across vouchers: 3/1 is on art1 and 3/2 on
  // art2.
  EXPECT_EQ(column(QStringLiteral("select rc_Num from _Rcts where rc_ArtKey = ? order by rc_Num"), {DbValue(art2)}),
            (QStringList{"2", "3"}));
}

// The dialog's checks in their order, each keeping it open.
TEST_P(RctsList, TheDialogChecksItsChoicesInOrder) {
  auto* dlg = Create<TRctsReportDlg>(nullptr);
  // The dialog is created without an owner, so this guard frees it however the test ends.
  struct Free {
    TRctsReportDlg* d;
    ~Free() { d->Free(); }
  } guard{dlg};
  TRctsCDSFrame* f = Create<TRctsCDSFrame>();
  frames.push_back(f);
  dlg->ParamsToControls(f);
  TRctZfdContentFrame* c = dlg->ContentFrame;
  // Gives the text of the check that failed, or an empty string when all pass.
  auto message = [&] {
    try {
      c->CheckParams();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  };
  EXPECT_EQ(message().toStdString(), "");
  const struct {
    std::function<void()> set;
    const char* message;
  } cases[] = {
      {[&] { c->edt_StDate->SetDate(day(5)), c->edt_EndDate->SetDate(day(4)); }, SRctDateOrder},
      {[&] { c->edt_StNum->SetAsInteger(5), c->edt_EndNum->SetAsInteger(4); }, SRctNumOrder},
      {[&] { c->edt_StSeries->SetAsInteger(2), c->edt_EndSeries->SetAsInteger(1); }, SRctSeriesOrder},
      {[&] { c->rb_OneArt->SetChecked(true); }, SRctNoArt},
      {[&] {
         c->rb_ArtRange->SetChecked(true);
         c->edt_StArtDate->SetDate(day(9));
         c->edt_EndArtDate->SetDate(day(8));
       },
       SRctArtDateOrder},
      {[&] {
         c->rb_OneCat->SetChecked(true);
         c->cb_Cat->SetItemIndex(-1);
       },
       SRctNoCat},
      {[&] {
         c->clb_Natures->SetChecked(0, false);
         c->clb_Natures->SetChecked(1, false);
       },
       SRctNoNature},
      // Two faults: the earlier check speaks.
      {[&] {
         // The series run from 2 to 1 and no voucher is given; the series message must win.
         c->edt_StSeries->SetAsInteger(2), c->edt_EndSeries->SetAsInteger(1);
         c->rb_OneArt->SetChecked(true);
       },
       SRctSeriesOrder},
  };
  for (const auto& k : cases) {
    // Reloads the list's unchanged parameters, so a fault set by one case does not reach the next.
    c->ParamsToControls(f->RctParams());
    k.set();
    EXPECT_EQ(message().toStdString(), std::string(k.message));
  }
  c->ParamsToControls(f->RctParams());
  // The nature list is only for all categories, the category list for one.
  EXPECT_TRUE(c->clb_Natures->Enabled());
  EXPECT_FALSE(c->cb_Cat->Enabled());
  c->rb_OneCat->SetChecked(true);
  c->UpdateEnabling();
  EXPECT_FALSE(c->clb_Natures->Enabled());
  EXPECT_TRUE(c->cb_Cat->Enabled());
  EXPECT_EQ(c->cb_Cat->Items()->Count(), 2);
  // A list bound to one voucher keeps its voucher.
  TRctsParams bound;
  bound.ArtFixed = true;
  bound.ArtKey = art1;
  bound.ArtNum = 1;
  c->ParamsToControls(bound);
  EXPECT_TRUE(c->rb_OneArt->Checked());
  EXPECT_FALSE(c->rb_ArtRange->Enabled());
  EXPECT_FALSE(c->rb_AllArts->Enabled());
  EXPECT_FALSE(c->edt_ArtNum->Enabled());
  // Without 216 the user's own department, the choice disabled.
  withoutFacilities({216});
  // Asks for all departments on purpose; loading the dialog must fall back to the user's own
  // because the right is missing.
  f->RctParams().AllDepts = true;
  c->ParamsToControls(f->RctParams());
  EXPECT_TRUE(c->rb_OneDept->Checked());
  EXPECT_FALSE(c->rb_AllDepts->Enabled());
  EXPECT_FALSE(c->cb_Dept->Enabled());
  TRctsParams taken;
  // Starts as true, so the false checked below can only have been written by ControlsToParams.
  taken.AllDepts = true;
  c->ControlsToParams(taken);
  EXPECT_FALSE(taken.AllDepts);
  EXPECT_EQ(taken.DeptNum, dept);
}

// The main window's commands: the receipts through their dialog, docked;
// the categories in one floating window.
TEST_P(RctsList, TheCommandsOpenTheListsFromTheMainWindow) {
  receipt(cat3, 3, 1, art1, 10);
  showHost();
  const TMainCommand* list = FindMainCommand(QStringLiteral("mi_CFCRcts"));
  ASSERT_TRUE(list);
  {
    ModalSteps steps;
    // Queued before the command runs, since the dialog is modal. A failed ASSERT in here leaves
    // only this lambda, not the test.
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TRctsReportDlg*>(form);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->GetText(), rltU(SRctsTitle));
      picture(form, "RctsReportDlg.png");
      form->SetModalResult(mrOk);
    });
    (*list)();
  }
  TRctsCDSFrame* rctsList = frameOf<TRctsCDSFrame>();
  ASSERT_TRUE(rctsList);
  EXPECT_EQ(numbers(rctsList), QStringList{"3/1"});
  EXPECT_EQ(rctsList->DynCDS->FieldByName(QStringLiteral("rcc_EdtName"))->AsString(), t("رسيد نقد"));
  picture(rctsList, "RctsList.png");
}

// Instantiates the suite for both backends; without it the TEST_P bodies above would not run.
VIVUR_ACC_ROADS(RctsList);
