// What leaves the set reports, on both backends, in process and over HTTP:
// the prints of the set transactions, the set balance and the set date
// ledger read back from their PDFs with pdftotext (the set's name heading
// its block, a set without members printing its block all the same), and
// the set transactions' export into a prepared workbook read back by
// openpyxl, equal to the screen.
#include "SetPrintPdf.h"
#include "SetReportFixture.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/AccTransMDRepDlg.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/DateLedgerCalcer.h"
#include "accounting/ledgers/ui/SetBalMDRep.h"
#include "accounting/ledgers/ui/SetBalMDRepDlg.h"
#include "accounting/ledgers/ui/SetDateLedgerMDRep.h"
#include "accounting/ledgers/ui/SetDateLedgerMDRepDlg.h"
#include "accounting/ledgers/ui/SetTransMDRep.h"
#include "accounting/ledgers/ui/SetTransMDRepDlg.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/XLExport.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <functional>

namespace {

// Python run with the target path as its one argument. Each table starts as a header row and one
// blank row. The tables' names are what the export matches, and the column order fixes the cells
// read back later: as_Name in B of Sets, tr_Desc in C and tr_RemDebPos in D of Lines.
const char kPrepared[] = R"PY(
import sys
import openpyxl
from openpyxl.worksheet.table import Table
wb = openpyxl.Workbook()
sets = wb.active
sets.title = "Sets"
sets.append(["XKEY", "as_Name"])
sets.add_table(Table(displayName="OrvaATRAccSet", ref="A1:B2"))
lines = wb.create_sheet("Lines")
lines.append(["XKEY", "XMKEY", "tr_Desc", "tr_RemDebPos"])
lines.add_table(Table(displayName="OrvaATRAccSetDet", ref="A1:D2"))
wb.save(sys.argv[1])
)PY";

}  // namespace

// Adds to the shared books what a print or export can be searched for: a text of its own on chosen
// lines and a set of each kind without members. A test must store the column set of a report kind
// before it prints that kind, since the searched fields reach the page through it.
class SetPrintTest : public SetReportTest {
 protected:
  void SetUp() override {
    SetReportTest::SetUp();
    // A fatal failure or a skip in the base SetUp only returns from that function, so it must be
    // tested here before the connection and the line keys are used.
    if (HasFatalFailure() || IsSkipped())
      return;
    // Each text carries the line's label, for example "شرح L1", so a page shows which lines were
    // printed and which were not.
    for (const char* l : {"L1", "L2", "L3", "L6"})
      conn->execute(QStringLiteral("update _Transes set tr_Desc = ? where tr_Key = ?"),
                    {u("شرح ") + QString::fromLatin1(l), key(l)});
    // No member rows are inserted for this key or the next one, so every report of these two sets
    // comes out without lines.
    EmptySet = insertKey(QStringLiteral("insert into _AccSets (as_Name, as_Order) values (?, 40)"),
                         {u("مجموعه تهي")}, "as_Key", "_AccSets");
    EmptyDetSet = insertKey(QStringLiteral("insert into _DetSets (ds_Name, ds_Order) values (?, 40)"), {u("اشخاص تهي")},
                            "ds_Key", "_DetSets");
    // The hook is installed by a free function and so outlives the fixture; TearDown has to clear
    // it, or later suites in the same process would keep this callback.
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    SetReportTest::TearDown();
  }
  // Returns the page texts as a list; callers join them with newlines so that a search covers the
  // whole document whatever page a row lands on.
  QStringList print(TBaseTransMDRepPrnTmpl* t, const char* file) { return PrintSetReportPdf(t, file); }
  // Builds a two-column layout for one report kind, stores it in the database and makes the stored
  // one the user's choice for that kind. The master band repeats its single field in both columns,
  // as it has only the name to show, while the lines show f0 and f1.
  void columnSet(int kind, TDataSetDef* master, const char* masterField, TDataSetDef* lines, const char* f0,
                 const char* f1) {
    const QString dfm = MasterDetailColumnSetDfm({90, 40}, master, {masterField, masterField}, lines, {f0, f1});
    app->GetSettings()->SetUserMDDef(kind, StoreColumnSet(*conn, kind, "TMDTemplate", dfm), false);
  }
  // The column sets of both twins of the set transactions; of the set
  // balances and the set date ledgers.
  void transColumnSets() {
    // The two kinds are stored separately because each twin has its own master and line
    // definitions; the set's name is as_Name for accounts and ds_Name for details.
    columnSet(AccSetTransKind, SetTransDD().dsd_AccSet, "as_Name", SetTransDD().dsd_AccSetTranses, "tr_Desc",
              "tr_RemDebPos");
    columnSet(DetSetTransKind, SetTransDD().dsd_DetSet, "ds_Name", SetTransDD().dsd_DetSetTranses, "tr_Desc",
              "tr_RemDebPos");
  }
  void balAndDateLedgerColumnSets() {
    columnSet(AccSetBalKind, SetBalDD().dsd_AccSet, "as_Name", SetBalDD().dsd_AccSetBal, "bal_AccName", "bal_Deb");
    columnSet(DetSetBalKind, SetBalDD().dsd_DetSet, "ds_Name", SetBalDD().dsd_DetSetBal, "bal_DetName", "bal_Deb");
    // The ledgers show a period's name in tr_Desc and its debit turnover in bal_Deb, the two texts
    // the prints are searched for.
    columnSet(AccSetDateLedgerKind, AccSetDateLedgerDD_DM->dsd_AccSet, "as_Name", AccSetDateLedgerDD_DM->dsd_Ledger,
              "tr_Desc", "bal_Deb");
    columnSet(DetSetDateLedgerKind, DetSetDateLedgerDD_DM->dsd_DetSet, "ds_Name", DetSetDateLedgerDD_DM->dsd_Ledger,
              "tr_Desc", "bal_Deb");
  }
  // The set date ledger of a set through its dialog: fiscal years, the
  // rows with movement only.
  TSetDateLedgerMDRepCDSFrame* openDateLedger(bool detail, int set, const TArtParams& range) {
    // The step is queued before the report is opened, because the modal dialog holds the Show call
    // until something closes it. The lambda's references stay valid since the dialog runs inside
    // this function.
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TSetDateLedgerMDRepDlg*>(form);
      ASSERT_TRUE(dlg);
      // The dialog has to come up with the caller's set already chosen; the step never picks one
      // itself.
      EXPECT_EQ(dlg->ContentFrame->Set.Key(), set);
      // The enum value is used directly as the list position, so the order of the combo's items
      // must stay that of the enum.
      dlg->ContentFrame->Kind.cb_Kind->SetItemIndex(dlkFiscalYears);
      dlg->ContentFrame->Kind.cb_AppCtrl->SetItemIndex(dlaWithMovement);
      dlg->RangeFrame->LoadRange(range);
      dlg->btn_OK->Click();
    });
    // The queued step runs inside this call, and steps is destroyed only after the frame has been
    // returned by it. The caller owns the frame and frees it.
    return detail ? ShowDetSetDateLedger(nullptr, set) : ShowAccSetDateLedger(nullptr, set);
  }
  int EmptySet = 0, EmptyDetSet = 0;
};

// Each print heads its block with the set's name; the lines, members and
// periods follow. A set without members prints its name alone.
TEST_P(SetPrintTest, ThePrintsShowTheSetAndItsRows) {
  {
    SCOPED_TRACE("set transactions");
    columnSet(AccSetTransKind, SetTransDD().dsd_AccSet, "as_Name", SetTransDD().dsd_AccSetTranses, "tr_Desc",
              "tr_RemDebPos");
    // The same template class is printed for a set with lines and for one without, so a missing
    // heading in the second pass can only come from the lack of lines.
    for (int set : {AccSet, EmptySet}) {
      // The set prints even without lines, and the user's option to hide
      // empty masters elsewhere stays as it was.
      app->GetSettings()->MDPrnHideEmpty = true;
      // Created after the user's option was switched to hiding, so the two checks below show that
      // the template decides for itself and does not write its choice back to the settings.
      auto* t = Create<TAccSetTransMDRepPrnTmpl>(nullptr);
      EXPECT_TRUE(t->SetParams().PrintEmptyMasters());
      EXPECT_TRUE(app->GetSettings()->MDPrnHideEmpty);
      t->SetParams().ArtParams().Assign(*art);
      t->SetParams().Set().SetSetKey(set);
      // The page text and each expected text go through BareText, so both are reduced in the same
      // way before they are compared.
      const QString text = cupsqueue::BareText(print(t, "settrans.pdf").join(QLatin1Char('\n')));
      if (set == AccSet) {
        EXPECT_TRUE(text.contains(cupsqueue::BareText(u("مجموعه دارايي")))) << text.toStdString();
        for (const char* l : {"L1", "L2", "L3", "L6"})
          EXPECT_TRUE(text.contains(cupsqueue::BareText(u("شرح ") + QString::fromLatin1(l)))) << l;
        // The running remainder ends at the five lines' sum.
        EXPECT_TRUE(text.contains(QStringLiteral("5/00"))) << text.toStdString();
      } else {
        // Only the name can be looked for here, because the set has no rows; a print that dropped
        // empty masters would fail on it.
        EXPECT_TRUE(text.contains(cupsqueue::BareText(u("مجموعه تهي")))) << text.toStdString();
      }
      t->Free();
    }
  }
  {
    SCOPED_TRACE("set balance");
    columnSet(AccSetBalKind, SetBalDD().dsd_AccSet, "as_Name", SetBalDD().dsd_AccSetBal, "bal_AccName", "bal_Deb");
    for (int set : {AccSet, EmptySet}) {
      auto* t = Create<TAccSetBalMDRepPrnTmpl>(nullptr);
      t->SetParams().ArtParams().Assign(*art);
      // In this report the set is reached through MasterParams, where the set transactions use
      // Set(); the date ledger below needs a cast as well.
      t->SetParams().MasterParams().SetSetKey(set);
      const QString text = cupsqueue::BareText(print(t, "setbal.pdf").join(QLatin1Char('\n')));
      if (set == AccSet) {
        EXPECT_TRUE(text.contains(cupsqueue::BareText(u("مجموعه دارايي")))) << text.toStdString();
        EXPECT_TRUE(text.contains(cupsqueue::BareText(u("دارايي")))) << text.toStdString();
        EXPECT_TRUE(text.contains(cupsqueue::BareText(u("گروه ويژه")))) << text.toStdString();
      } else {
        EXPECT_TRUE(text.contains(cupsqueue::BareText(u("مجموعه تهي")))) << text.toStdString();
      }
      t->Free();
    }
  }
  {
    SCOPED_TRACE("set date ledger");
    columnSet(AccSetDateLedgerKind, AccSetDateLedgerDD_DM->dsd_AccSet, "as_Name", AccSetDateLedgerDD_DM->dsd_Ledger,
              "tr_Desc", "bal_Deb");
    // The set prints even without rows, and the user's option to hide empty
    // masters elsewhere stays as it was.
    app->GetSettings()->MDPrnHideEmpty = true;
    // The option is turned on before the template is created, the order that lets the next two
    // checks tell the template's own choice from the user's.
    auto* t = Create<TAccSetDateLedgerMDRepPrnTmpl>(nullptr);
    EXPECT_TRUE(t->DateParams().PrintEmptyMasters());
    EXPECT_TRUE(app->GetSettings()->MDPrnHideEmpty);
    t->DateParams().ArtParams().Assign(*art);
    t->DateParams().DateLedgerKind = dlkFiscalYears;
    // Asks for all periods, not just those with movement as the dialog helper does.
    t->DateParams().DateLedgerAppCtrl = dlaAll;
    // The parameters hand out their master part under a more general type that lacks the set's
    // setter. The cast is unchecked, so it holds only while this template's master is a set.
    static_cast<TMstSetParams&>(t->DateParams().MasterParams()).SetSetKey(AccSet);
    const QString text = cupsqueue::BareText(print(t, "setdl.pdf").join(QLatin1Char('\n')));
    EXPECT_TRUE(text.contains(cupsqueue::BareText(u("مجموعه دارايي")))) << text.toStdString();
    // The year is the ledger's row, its name printed from tr_Desc; the 5/00 checked next is that
    // row's debit, the sum of the set's five lines.
    EXPECT_TRUE(text.contains(cupsqueue::BareText(u("سال مالي 1403")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("5/00"))) << text.toStdString();
    t->Free();
  }
}

// The detail twins' prints: the detail set's name heads its block; the set
// transactions list the two lines of the group 10 over levels 1 and 2 (and
// no other line), the set balance its member with their debit of 2, the
// set date ledger the year with the same sum.
TEST_P(SetPrintTest, TheDetailTwinsPrintTheDetailSetAndItsRows) {
  // A copy, so that the fixture's shared range keeps its own levels for the other tests.
  TArtParams levels;
  levels.Assign(*art);
  // The levels are bits: 1 | 2 gives 3, which takes details on level 1 and on level 2 together.
  levels.DetLevels = 1 | 2;
  {
    SCOPED_TRACE("set transactions");
    columnSet(DetSetTransKind, SetTransDD().dsd_DetSet, "ds_Name", SetTransDD().dsd_DetSetTranses, "tr_Desc",
              "tr_RemDebPos");
    auto* t = Create<TDetSetTransMDRepPrnTmpl>(nullptr);
    t->SetParams().ArtParams().Assign(levels);
    t->SetParams().Set().SetSetKey(DetSet);
    const QString text = cupsqueue::BareText(print(t, "detsettrans.pdf").join(QLatin1Char('\n')));
    EXPECT_TRUE(text.contains(cupsqueue::BareText(u("مجموعه اشخاص")))) << text.toStdString();
    // L1 carries its detail on level 1 and L3 on level 2, so finding both shows that both bits of
    // the mask were followed.
    for (const char* l : {"L1", "L3"})
      EXPECT_TRUE(text.contains(cupsqueue::BareText(u("شرح ") + QString::fromLatin1(l)))) << l << "\n"
                                                                                          << text.toStdString();
    // These two lines have texts as well and appear in the account set's print, so their absence
    // here comes from the detail filter and not from a missing description.
    for (const char* l : {"L2", "L6"})
      EXPECT_FALSE(text.contains(cupsqueue::BareText(u("شرح ") + QString::fromLatin1(l)))) << l << "\n"
                                                                                           << text.toStdString();
    t->Free();
  }
  {
    SCOPED_TRACE("set balance");
    columnSet(DetSetBalKind, SetBalDD().dsd_DetSet, "ds_Name", SetBalDD().dsd_DetSetBal, "bal_DetName", "bal_Deb");
    auto* t = Create<TDetSetBalMDRepPrnTmpl>(nullptr);
    t->SetParams().ArtParams().Assign(levels);
    t->SetParams().MasterParams().SetSetKey(DetSet);
    const QString text = cupsqueue::BareText(print(t, "detsetbal.pdf").join(QLatin1Char('\n')));
    EXPECT_TRUE(text.contains(cupsqueue::BareText(u("مجموعه اشخاص")))) << text.toStdString();
    EXPECT_TRUE(text.contains(cupsqueue::BareText(u("اشخاص")))) << text.toStdString();
    // L1 and L3 have a debit of 1 each, which adds up to the 2/00 printed for the member.
    EXPECT_TRUE(text.contains(QStringLiteral("2/00"))) << text.toStdString();
    t->Free();
  }
  {
    SCOPED_TRACE("set date ledger");
    columnSet(DetSetDateLedgerKind, DetSetDateLedgerDD_DM->dsd_DetSet, "ds_Name", DetSetDateLedgerDD_DM->dsd_Ledger,
              "tr_Desc", "bal_Deb");
    auto* t = Create<TDetSetDateLedgerMDRepPrnTmpl>(nullptr);
    t->DateParams().ArtParams().Assign(levels);
    t->DateParams().DateLedgerKind = dlkFiscalYears;
    t->DateParams().DateLedgerAppCtrl = dlaAll;
    // The same unchecked cast as for the account twin; the detail template's master part must be a
    // set too.
    static_cast<TMstSetParams&>(t->DateParams().MasterParams()).SetSetKey(DetSet);
    const QString text = cupsqueue::BareText(print(t, "detsetdl.pdf").join(QLatin1Char('\n')));
    EXPECT_TRUE(text.contains(cupsqueue::BareText(u("مجموعه اشخاص")))) << text.toStdString();
    EXPECT_TRUE(text.contains(cupsqueue::BareText(u("سال مالي 1403")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2/00"))) << text.toStdString();
    t->Free();
  }
}

namespace {

// Turns a check into a comparable value: the message when it is refused, an empty string when it
// passes. Only Exception is caught, so any other type of exception still fails the test instead of
// passing for a refusal.
template <class F>
QString messageOf(F check) {
  try {
    check();
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

// Calls Free when the scope is left, also through a failed ASSERT or an exception. It must not be
// copied, since both copies would free the same object.
template <class T>
struct FreeLater {
  T* t;
  ~FreeLater() {
    if (t)
      t->Free();
  }
};

}  // namespace

// The set transactions' print dialogs of both twins load the template's
// set, refuse in order no set, an indent outside 0 to 50 and a conversion
// without its currency, and apply the set and the indent to the template.
TEST_P(SetPrintTest, TheSetTransactionsPrintDialogsCheckAndApply) {
  // Comes before the templates are created, for both twins at once, as the loop goes through both
  // kinds.
  transColumnSets();
  for (bool detail : {false, true}) {
    SCOPED_TRACE(detail ? "details" : "accounts");
    // One branch is cast to the common base because the conditional operator cannot join two
    // unrelated derived pointers; the other branch then converts by itself.
    TSetTransMDRepPrnTmpl* t = detail ? static_cast<TSetTransMDRepPrnTmpl*>(Create<TDetSetTransMDRepPrnTmpl>(nullptr))
                                      : Create<TAccSetTransMDRepPrnTmpl>(nullptr);
    FreeLater<TSetTransMDRepPrnTmpl> tguard{t};
    t->SetParams().ArtParams().Assign(*art);
    t->SetParams().Set().SetSetKey(detail ? DetSet : AccSet);
    // The template gets its range and set first, then its query, and only then is loaded into the
    // dialog.
    t->PrepareQuery();
    TSetTransMDRepPrnDlg* dlg = detail ? static_cast<TSetTransMDRepPrnDlg*>(Create<TDetSetTransMDRepPrnDlg>(nullptr))
                                       : Create<TAccSetTransMDRepPrnDlg>(nullptr);
    // Declared after the template's guard and so destroyed before it: the dialog goes first, while
    // the template it was loaded from still exists.
    FreeLater<TSetTransMDRepPrnDlg> dguard{dlg};
    dlg->LoadSetup(nullptr, t);
    TSetTransMDRepContentFrame* c = dlg->ContentFrame;
    EXPECT_EQ(c->Set.Key(), detail ? DetSet : AccSet);
    EXPECT_TRUE(c->edt_CreLineIndent->Visible());
    // Kept so that the cases after "no set" can go back to the set the dialog was loaded with.
    const int chosen = c->Set.cb_Set->ItemIndex();
    // Each refused case leaves the later faults in place to prove the order. The first has no set,
    // an indent of 60 and a conversion without currency, and must name the set; the second has a
    // set but 50.1, just over the limit, and must name the indent; the third has the allowed 50,
    // so only the currency is left. The last two accept both ends of the range, 0 and 50.
    const struct {
      const char* name;
      bool set;
      double indent;
      bool convert;
      const char* message;  // nullptr: accepted; "indent": the indent's
    } cases[] = {
        {"no set", false, 60, true, SNoSetChosen},
        {"indent 50.1", true, 50.1, true, "indent"},
        {"conversion without currency", true, 50, true, SNoCnvCurrUnit},
        {"indent 0", true, 0, false, nullptr},
        {"indent 50", true, 50, false, nullptr},
    };
    for (const auto& k : cases) {
      SCOPED_TRACE(k.name);
      c->Set.cb_Set->SetItemIndex(k.set ? chosen : -1);
      c->edt_CreLineIndent->SetAsFloat(k.indent);
      c->cb_CnvCurr->SetChecked(k.convert);
      // No currency is chosen in any case, so k.convert alone decides whether the currency is
      // missing.
      c->cb_CurrUnits->SetItemIndex(-1);
      // The indent's message has its limits filled in with 0 and 50, so the table holds only the
      // marker "indent" and the text is built here.
      const QString want = !k.message                                         ? QString()
                           : QLatin1String(k.message) == QLatin1String("indent") ? FormatV(u(SBadCreLineIndent), 0, 50)
                                                                                 : u(k.message);
      EXPECT_EQ(messageOf([&] { dlg->CheckSetup(); }), want);
    }
    // Another set of the list, applied with the last indent.
    const int other = chosen == 0 ? 1 : 0;
    // Without a second set in the list the choice below would point past its end, so the test
    // stops here instead.
    ASSERT_GT(c->Set.cb_Set->Items()->Count(), 1);
    c->Set.cb_Set->SetItemIndex(other);
    const int otherKey = c->Set.Key();
    EXPECT_NE(otherKey, detail ? DetSet : AccSet);
    // The controls still hold the last case, an indent of 50 with conversion off; together with
    // the other set, that is what the template must now contain.
    dlg->ApplySetup(t);
    EXPECT_EQ(t->SetParams().Set().MstKey, otherKey);
    EXPECT_EQ(t->SetParams().CreLineIndent(), 50);
    EXPECT_FALSE(t->SetParams().ArtParams().CnvCurr) << "with conversion unchecked no currency is kept";
  }
}

// The set balance's and the set date ledger's print dialogs of both twins:
// no set is refused; the date ledger's free periods need a day count of 1
// or more; what they hold at Apply reaches the template.
TEST_P(SetPrintTest, TheSetBalanceAndDateLedgerPrintDialogsCheckAndApply) {
  balAndDateLedgerColumnSets();
  for (bool detail : {false, true}) {
    SCOPED_TRACE(detail ? "details" : "accounts");
    const int own = detail ? DetSet : AccSet;
    {
      SCOPED_TRACE("set balance");
      TSetBalMDRepPrnTmpl* t = detail ? static_cast<TSetBalMDRepPrnTmpl*>(Create<TDetSetBalMDRepPrnTmpl>(nullptr))
                                      : Create<TAccSetBalMDRepPrnTmpl>(nullptr);
      FreeLater<TSetBalMDRepPrnTmpl> tguard{t};
      t->SetParams().ArtParams().Assign(*art);
      t->SetParams().MasterParams().SetSetKey(own);
      // Loaded as sbaWithRemainder and applied later as sbaWithTurnover, so the final check cannot
      // pass on the value the template started with.
      t->SetParams().AppCtrl = sbaWithRemainder;
      t->PrepareQuery();
      TSetBalPrnDlg* dlg = detail ? static_cast<TSetBalPrnDlg*>(Create<TDetSetBalPrnDlg>(nullptr))
                                  : Create<TAccSetBalPrnDlg>(nullptr);
      FreeLater<TSetBalPrnDlg> dguard{dlg};
      dlg->LoadSetup(nullptr, t);
      EXPECT_EQ(dlg->ContentFrame->Set.Key(), own);
      // Position 0 of the list stands for sbaWithRemainder and position 1, chosen below, for
      // sbaWithTurnover.
      EXPECT_EQ(dlg->ContentFrame->cb_AppCtrl->ItemIndex(), 0);
      const int chosen = dlg->ContentFrame->Set.cb_Set->ItemIndex();
      dlg->ContentFrame->Set.cb_Set->SetItemIndex(-1);
      EXPECT_EQ(messageOf([&] { dlg->CheckSetup(); }), u(SNoSetChosen));
      // The set is put back before the accepted check and Apply, otherwise the dialog would still
      // be refused for having none.
      dlg->ContentFrame->Set.cb_Set->SetItemIndex(chosen);
      dlg->ContentFrame->cb_AppCtrl->SetItemIndex(1);
      EXPECT_EQ(messageOf([&] { dlg->CheckSetup(); }), QString());
      dlg->ApplySetup(t);
      EXPECT_EQ(t->SetParams().MasterParams().MstKey, own);
      EXPECT_EQ(t->SetParams().AppCtrl, sbaWithTurnover);
    }
    {
      SCOPED_TRACE("set date ledger");
      TSetDateLedgerMDRepPrnTmpl* t =
          detail ? static_cast<TSetDateLedgerMDRepPrnTmpl*>(Create<TDetSetDateLedgerMDRepPrnTmpl>(nullptr))
                 : Create<TAccSetDateLedgerMDRepPrnTmpl>(nullptr);
      FreeLater<TSetDateLedgerMDRepPrnTmpl> tguard{t};
      t->DateParams().ArtParams().Assign(*art);
      t->DateParams().DateLedgerKind = dlkFiscalYears;
      // Set before PrepareQuery, like the range and the kind, so that the query is prepared for
      // this set.
      static_cast<TMstSetParams&>(t->DateParams().MasterParams()).SetSetKey(own);
      t->PrepareQuery();
      TSetDateLedgerMDRepPrnDlg* dlg =
          detail ? static_cast<TSetDateLedgerMDRepPrnDlg*>(Create<TDetSetDateLedgerMDRepPrnDlg>(nullptr))
                 : Create<TAccSetDateLedgerMDRepPrnDlg>(nullptr);
      FreeLater<TSetDateLedgerMDRepPrnDlg> dguard{dlg};
      dlg->LoadSetup(nullptr, t);
      TSetDateLedgerMDRepContentFrame* c = dlg->ContentFrame;
      EXPECT_EQ(c->Set.Key(), own);
      EXPECT_EQ(c->Kind.cb_Kind->ItemIndex(), int(dlkFiscalYears));
      const int chosen = c->Set.cb_Set->ItemIndex();
      // The first case asks for solar months, which need no day count, so only the set is missing.
      // The others use free periods: blank, 0 and -5 share one refusal and 10 passes. The accepted
      // case has to stay last because Apply reads what it leaves in the controls.
      const struct {
        const char* name;
        bool set;
        int kind;
        const char* days;
        const char* message;
      } cases[] = {
          {"no set", false, dlkSolarMonths, "", SNoSetChosen},
          {"free periods without days", true, dlkDayRuns, "", SDateLedgerNoDayCount},
          {"free periods of 0 days", true, dlkDayRuns, "0", SDateLedgerNoDayCount},
          {"free periods of -5 days", true, dlkDayRuns, "-5", SDateLedgerNoDayCount},
          {"free periods of 10 days", true, dlkDayRuns, "10", nullptr},
      };
      for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        c->Set.cb_Set->SetItemIndex(k.set ? chosen : -1);
        c->Kind.cb_Kind->SetItemIndex(k.kind);
        // Called by hand after the kind has changed and before the day count is entered, so the
        // controls match the new kind when the text arrives.
        c->Kind.UpdateControls();
        c->Kind.edt_DayCount->SetText(QString::fromLatin1(k.days));
        EXPECT_EQ(messageOf([&] { dlg->CheckSetup(); }), k.message ? u(k.message) : QString());
      }
      // The template was loaded with fiscal years, so free periods of 10 days can only have come
      // from the dialog.
      dlg->ApplySetup(t);
      EXPECT_EQ(t->DateParams().DateLedgerKind, dlkDayRuns);
      EXPECT_EQ(t->DateParams().DateLedgerDayCount, 10);
      EXPECT_EQ(t->DateParams().MasterParams().MstKey, own);
    }
  }
}

// A set report printed as the user prints it: its print dialog opens over
// the screen's parameters, prints to a PDF file on the test queue, and the
// set without rows prints its block (the set's own option); the user's
// option to hide empty masters elsewhere is as the user left it, with the
// dialog open and afterwards.
TEST_P(SetPrintTest, ThePrintDialogPrintsAnEmptySetAndLeavesTheUsersOption) {
  // The test prints through a real queue, so it depends on one being ready on the machine.
  VIVUR_REQUIRE(cupsqueue::Ready(), "the test print queue");
  TSettings* s = app->GetSettings();
  TArtParams levels;
  levels.Assign(*art);
  levels.DetLevels = 1 | 2;
  transColumnSets();
  balAndDateLedgerColumnSets();
  const QString pdf = testkit::tempDir() + QStringLiteral("/setprintdlg.pdf");
  // Replaces the file dialog, so that the Browse button gets the path at once. The lambda refers
  // to the local pdf, so it must be removed before that string is gone.
  SetPrintFileChooser([&](const QString&, const QString&, const QString&, const QString&) { return pdf; });
  // Declared after pdf and so destroyed before it; the chooser is reset on every way out,
  // including a failed ASSERT in the loop.
  struct ChooserBack {
    ~ChooserBack() { SetPrintFileChooser({}); }
  } chooserBack;
  // Six reports, both twins of three kinds, each opened on a set without members. The lambdas only
  // run in the loop below and refer to locals of this test, which outlive them.
  const struct {
    const char* what;
    const char* set;
    std::function<TBaseTransMDRepCDSFrame*()> open;
  } reports[] = {
      {"set transactions", "مجموعه تهي", [&] { return ShowAccSetTrans(nullptr, art.get(), nullptr, false, EmptySet); }},
      {"detail set transactions", "اشخاص تهي",
       [&] { return ShowDetSetTrans(nullptr, &levels, nullptr, false, EmptyDetSet); }},
      {"set balance", "مجموعه تهي", [&] { return ShowAccSetBal(nullptr, art.get(), nullptr, false, EmptySet); }},
      {"detail set balance", "اشخاص تهي", [&] { return ShowDetSetBal(nullptr, &levels, nullptr, false, EmptyDetSet); }},
      {"set date ledger", "مجموعه تهي", [&] { return openDateLedger(false, EmptySet, *art); }},
      {"detail set date ledger", "اشخاص تهي", [&] { return openDateLedger(true, EmptyDetSet, levels); }},
  };
  for (const auto& r : reports) {
    SCOPED_TRACE(r.what);
    // Set again for each report, so that one report changing the option cannot hide or cause a
    // failure in the next.
    s->MDPrnHideEmpty = true;
    // All reports print to the same path; without the removal, the file of the previous report
    // would satisfy the existence check.
    QFile::remove(pdf);
    TBaseTransMDRepCDSFrame* f = r.open();
    ASSERT_TRUE(f);
    // Confirms that the screen really has no rows, so a name found in the PDF was printed for an
    // empty set.
    ASSERT_TRUE(f->LinesCDS() && f->LinesCDS()->IsEmpty());
    // Set inside the step and checked afterwards, so the test also fails when clicking Print opens
    // no dialog or a different one.
    bool dialog = false;
    {
      ModalSteps steps;
      steps.Then([&](TCustomForm* form) {
        auto* dlg = dynamic_cast<TZpdPrintDlg*>(form);
        dialog = dlg != nullptr;
        EXPECT_TRUE(s->MDPrnHideEmpty) << "with the dialog open";
        // A form of another type is cancelled, so that its modal loop ends and the test can report
        // the failure instead of hanging.
        if (!dlg) {
          form->SetModalResult(mrCancel);
          return;
        }
        TPrinterSetupFrame* setup = dlg->PrnSetupFrame;
        const int queue = setup->cb_Printers->Items()->IndexOf(qEnvironmentVariable("VIVUR_CUPS_PRINTER"));
        // IndexOf gives -1 for a queue that is not listed. The ASSERT leaves only the lambda, not
        // the test.
        ASSERT_GE(queue, 0);
        setup->cb_Printers->SetItemIndex(queue);
        // The event handlers are called directly after each value is set: first the printer, then
        // the file option, then Browse, which fetches the path, and Print only after all of them.
        setup->cb_PrintersChange(setup->cb_Printers);
        setup->cb_PrintToFile->SetChecked(true);
        setup->cb_PrintToFileClick(setup->cb_PrintToFile);
        setup->btn_BrowseClick(setup->btn_Browse);
        dlg->btn_Print->Click();
      });
      // Opens the print dialog and returns once the queued step has closed it, so the flag and the
      // file can be checked after the block.
      f->btn_PrintClick(nullptr);
    }
    EXPECT_TRUE(dialog);
    EXPECT_TRUE(s->MDPrnHideEmpty);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString text = cupsqueue::BareText(cupsqueue::PdfPageTexts(pdf, true).join(QLatin1Char('\n')));
    EXPECT_TRUE(text.contains(cupsqueue::BareText(u(r.set)))) << text.toStdString();
    f->Free();
  }
}

// The export fills the tables named after the definition: the set, and
// under it its lines with the running remainders the screen shows.
TEST_P(SetPrintTest, TheExportEqualsTheScreen) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  // The screen with the columns the workbook takes.
  auto* screen = ShowAccSetTrans(
      [] {
        // The frame is made by the caller's function so that both fields are in use before the
        // report runs; the loop below reads them by name from its rows.
        auto* made = Create<TAccSetTransMDRepCDSFrame>();
        for (QString name : {"tr_Desc", "tr_RemDebPos"})
          made->DetDSD->UseField(name, nullptr, QString());
        return made;
      },
      art.get(), nullptr, false, AccSet);
  QStringList descs;
  // The remainders are kept beside the texts in screen order, so index r means the same line in
  // both lists.
  std::vector<double> rems;
  TOrvaCDS* l = screen->LinesCDS();
  for (l->First(); !l->Eof(); l->Next()) {
    descs << l->FieldByName(QStringLiteral("tr_Desc"))->AsString();
    rems.push_back(l->FieldByName(QStringLiteral("tr_RemDebPos"))->AsCurrency().toDouble());
  }
  // Fixes the number of lines first; with an empty list the comparison loop at the end would pass
  // without checking anything.
  ASSERT_EQ(descs.size(), 5);
  const QString path = testkit::tempDir() + QStringLiteral("/settrans.xlsx");
  // An empty result means the script succeeded; otherwise the returned text shows up in the
  // failure.
  ASSERT_EQ(sheettest::RunPython(QString::fromUtf8(kPrepared), {path}), QString());
  {
    // The editor lives in its own block, so it is saved and gone before Python opens the same
    // file.
    TXlsxEditor book;
    book.Open(path);
    // Receives a function that makes the template, the definition to export and the workbook's
    // tables, and pairs the definition's data sets with the tables by name.
    auto x = CreateForExcel(
        [](IAppServer*, TDataDef*) -> TPrnTemplate* { return Create<TAccSetTransMDRepPrnTmpl>(nullptr); },
        SetTransDD().dd_AccSetTrans, book.Tables());
    // Both tables must be recognised, the set before its lines, or the export would have nowhere
    // to put one of them.
    EXPECT_EQ(x->ListObjectNames, QStringLiteral("OrvaATRAccSet;OrvaATRAccSetDet"));
    // The cast relies on the function passed above, which creates exactly this type.
    auto* t = static_cast<TAccSetTransMDRepPrnTmpl*>(x->Template);
    t->SetParams().ArtParams().Assign(*art);
    t->SetParams().Set().SetSetKey(AccSet);
    // The range and the set go in before the query is prepared, and the export runs after it.
    t->PrepareQuery();
    x->XL_Export({});
    book.Save();
  }
  const QJsonObject book = sheettest::ReadWorkbook(path);
  // The reader reports a failure as an "error" entry in its result, which is printed here in place
  // of a row of confusing cell mismatches.
  ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
  // Keyed by the sheet's title, so the checks do not depend on the order of the sheets.
  QMap<QString, QJsonObject> cells;
  for (const QJsonValue& s : book[QStringLiteral("sheets")].toArray()) {
    const QJsonObject sheet = s.toObject();
    cells[sheet[QStringLiteral("title")].toString()] = sheet[QStringLiteral("cells")].toObject();
  }
  // A sheet or cell that does not exist gives an empty value, which reads as an empty text or 0
  // and so fails the comparison with real content.
  auto value = [&](const char* sheet, const QByteArray& cell) {
    return cells[QString::fromLatin1(sheet)][QString::fromLatin1(cell)].toObject()[QStringLiteral("value")].toVariant();
  };
  EXPECT_EQ(value("Sets", "B2").toString(), u("مجموعه دارايي"));
  for (int r = 0; r < descs.size(); ++r) {
    SCOPED_TRACE(r);
    // Row 1 holds the headers, so line r is in row r + 2: the first in C2 and D2, the fifth in C6
    // and D6, beyond the single blank row the table was prepared with.
    const QByteArray n = QByteArray::number(r + 2);
    EXPECT_EQ(value("Lines", "C" + n).toString(), descs[r]);
    // The amounts pass through the workbook as floating-point numbers, so they are compared with
    // gtest's small tolerance and not bit for bit.
    EXPECT_DOUBLE_EQ(value("Lines", "D" + n).toDouble(), rems[size_t(r)]);
  }
}

// TEST_P bodies run only for the parameters of an instantiation, so without one for this suite
// none of the tests above would run.
VIVUR_CDSFRAME_ROADS(SetPrintTest);
