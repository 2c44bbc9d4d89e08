// Registering a counted stock-taking sheet from its final-count editor, as
// the user does it, on both backends, in process and over vivur-server:
// the button asks, the server checks, the header of the stock-count sheets
// is typed in the header dialog of a stock-count editor never shown, the
// confirmation dialog takes the line limit and the line descriptions, and
// the sheets the server made are listed; they hold the differences the
// test works out from the counts and the stock it stored. Each step given
// up sends nothing; refusals come with their texts.
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "admin/ShippedDefinitions.h"
#include "controls/ZfdDBEdit.h"
#include "core/XMLUtils.h"
#include "inventory/documents/ClosingInvArtRequests.h"
#include "inventory/documents/InvDocumentsServer.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/ClosingInvArtGenerator.h"
#include "inventory/documents/ui/CountingInvArtCDSFrame.h"
#include "inventory/documents/ui/CountingInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/stocktaking/InvCntRegister.h"
#include "inventory/stocktaking/ui/InvCntArtBasicInf.h"
#include "inventory/stocktaking/ui/tests/InvCntScreenFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "server/tests/RegisteredShipped.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ModalSteps.h"

#include <mutex>

namespace {

QString regFa(const char* s) { return QString::fromUtf8(s); }

// What a goods item holds in the warehouse and what was finally counted.
struct TRegGoods {
  const char* Code;
  double Held, Counted;
};
// Four differences: two shortages and two surpluses.
// The editor's lines grid: goods and final count.
const char kRegLinesGrid[] =
    "object Det: TZfdFrame\n  Width = 640\n  Height = 300\n  object dbg_Lines: TZfdDBGrid\n    Left = 0\n    Top = 0\n"
    "    Width = 640\n    Height = 300\n    Align = alClient\n    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses\n"
    "    Columns = <\n      item\n        Width = 70\n        _FieldName = 'ictr_MatCode'\n      end\n"
    "      item\n        Width = 60\n        _FieldName = 'ictr_CntFinal'\n      end>\n  end\nend\n";
constexpr TRegGoods kRegGoods[] = {{"01", 5, 3}, {"13", 1, 4}, {"14", 0, 2}, {"15", 2, 0}};

class InvCntRegisterDlg : public InvCntScreenTest {
 protected:
  static void SetUpTestSuite() {
    InvCntScreenTest::SetUpTestSuite();
    // The stock-count editor the header is read from.
    static std::once_flag once;
    std::call_once(once, [] {
      RegisterVouchersDDModules();
      RegisterInvArtsDDModule();
      RegisterCountingInvArtsDDModule();
      CreateDDModules(nullptr);
      RegisterCountingInvArtFrame();
    });
  }
  void SetUp() override {
    InvCntScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    giveEditorForms(kRegLinesGrid);
    exec("insert into _FormDef (fd_Kind, fd_Name) values (368, 'own')");
    const int screen = key("select max(fd_Num) from _FormDef");
    exec("insert into _FormDef (fd_Kind, fd_Name) values (369, 'own')");
    const int header = key("select max(fd_Num) from _FormDef");
    exec("update _InvArtKinds set iak_PositionInMenu = 3 where iak_Class = 4");
    exec(
        "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds, iak_DefaultTransKind, "
        "iak_OppKinds, iak_DefaultSeries, iak_Zfd, iak_ZfdArtDlg) values (804, 'count', 4, 3, 39, 6, 1, ?, ?)",
        {DbValue(screen), DbValue(header)});
    countKind = key("select iak_Key from _InvArtKinds where iak_Code = 804");
    stock = key("select st_Key from _Stocks where st_Code = 3");
    exec("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_Level) values (91, '91', 'stock', 1)");
    exec("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_Level) values (92, '92', 'count', 1)");
    stockAcc = key("select acc_Key from _Accs where acc_Num = 91");
    oppAcc = key("select acc_Key from _Accs where acc_Num = 92");
    exec("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (1, 'p', 1)");
    const int pattern = key("select mfp_Key from _MatFinPats");
    exec("insert into _MatFinPatStock (mfpst_MatFinPatKey, mfpst_AccKey, mfpst_Kind) values (?, ?, 0)",
         {DbValue(pattern), DbValue(stockAcc)});
    exec("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')");
    exec("insert into _Arts (art_Date, art_Dept, art_Num, art_NumInDept) select ?, min(u_Dept), 1, 1 from _Users",
         {DbValue::fromDateTime(EncodeDate(2022, 2, 1))});
    exec("insert into _InvCntArts (icart_Code, icart_StockKey, icart_Date) values (1, ?, ?)",
         {DbValue(stock), DbValue::fromDateTime(EncodeDate(2022, 12, 1))});
    sheet = key("select icart_Key from _InvCntArts");
    for (const TRegGoods& g : kRegGoods) {
      exec("insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_FinPatKey) values (?, 'g', 0, ?)",
           {DbValue(QString::fromLatin1(g.Code)), DbValue(pattern)});
      const int mat = key("select mat_Key from _Mats where mat_Code = ?", {DbValue(QString::fromLatin1(g.Code))});
      if (g.Held > 0)
        receipt(mat, g.Held);
      exec("insert into _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey, ictr_CntFinal) values (?, ?, ?)",
           {DbValue(sheet), DbValue(mat), DbValue(Currency::fromDouble(g.Counted).raw())});
    }
    // A line not finally counted takes no part.
    exec("insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_FinPatKey) values ('20', 'g', 0, ?)",
         {DbValue(pattern)});
    const int uncounted = key("select mat_Key from _Mats where mat_Code = '20'");
    receipt(uncounted, 7);
    exec("insert into _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey, ictr_Cnt1) values (?, ?, ?)",
         {DbValue(sheet), DbValue(uncounted), DbValue(Currency(7).raw())});
  }
  // A receipt of the goods in the sheet's warehouse in March.
  void receipt(int mat, double amount) {
    exec("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order) select max(art_Key), ?, 1 from _Arts",
         {DbValue(stockAcc)});
    exec(
        "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_Order, itr_TransKind, itr_MatKey, "
        "itr_StockKey, itr_InvCenterKey, itr_Amount, itr_Price, itr_OppKind) select max(tr_Key), max(tr_ArtKey), ?, "
        "1, 0, ?, ?, max(ic_Key), ?, 0, 1 from _Transes, _InvCenters",
        {DbValue::fromDateTime(EncodeDate(2022, 3, 1)), DbValue(mat), DbValue(stock),
         DbValue(Currency::fromDouble(amount).raw())});
  }
  // The final-count editor as the list's button opens it.
  TInvCntArtCDSFrame* openFinalCounts() {
    TInvCntArtListCDSFrame* list = openFromMenu();
    if (!list)
      return nullptr;
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    EXPECT_TRUE(list->ClickButton(list->btn_ApplyUpdates));
    return FindInvCntArtEditor(sheet, 1);
  }
  int countSheets() { return key("select count(*) from _InvArts where iart_InvArtKindKey = ?", {DbValue(countKind)}); }

  // The header dialog's step: the general counterparty on oppAcc (or
  // none), the description and the date typed, then OK.
  ModalSteps::Step typeHeader(bool withCounterparty, TDateTime date = 0) {
    return [this, withCounterparty, date](TCustomForm* form) {
      auto* window = dynamic_cast<TFloatChildForm*>(form);
      auto* dialog = window ? dynamic_cast<TSlaveCDSFrame*>(window->Frame) : nullptr;
      auto* counting = dialog ? dynamic_cast<TCountingInvArtCDSFrame*>(dialog->MasterFrame) : nullptr;
      ASSERT_NE(counting, nullptr) << "not the stock-count header dialog: " << form->GetText().toStdString();
      TDataSet* h = counting->DynCDS.get();
      EXPECT_EQ(h->FieldByName(QStringLiteral("iart_StockKey"))->AsInteger(), stock) << "the sheet's warehouse";
      EXPECT_TRUE(h->FieldByName(QStringLiteral("iart_StockKey"))->ReadOnly);
      EXPECT_EQ(int(h->FieldByName(QStringLiteral("art_Date"))->AsDateTime()), int(EncodeDate(2022, 12, 1)));
      h->FieldByName(QStringLiteral("art_Desc"))->SetAsString(QStringLiteral("yearly <count> & more"));
      if (date != 0)
        h->FieldByName(QStringLiteral("art_Date"))->SetAsDateTime(date);
      if (withCounterparty) {
        TClientDataSet* gen = counting->GenOppTransCDS();
        gen->Insert();
        gen->FieldByName(QStringLiteral("tr_AccKey"))->SetValue(oppAcc);
        gen->Post();
      }
      form->SetModalResult(mrOk);
    };
  }
  // The confirmation's step: the limit ticked with `limit` (0: clear) and
  // the two descriptions, then OK; the summary kept.
  ModalSteps::Step confirm(int limit, QString* summary = nullptr) {
    return [limit, summary](TCustomForm* form) {
      auto* d = dynamic_cast<TInvCntArtInsertConfirmDlg*>(form);
      ASSERT_NE(d, nullptr) << form->GetText().toStdString();
      EXPECT_EQ(d->Caption(), regFa(SInvCntInsertTitle));
      if (summary)
        *summary = d->mm_Summary->GetText();
      d->cb_LimitedTransCount->SetChecked(limit > 0);
      d->cb_LimitedTransCountClick(nullptr);
      EXPECT_EQ(d->edt_TransCount->Enabled(), limit > 0);
      d->edt_TransCount->SetValue(limit);
      d->edt_OutTransDesc->SetText(QStringLiteral("short"));
      d->edt_InTransDesc->SetText(QStringLiteral("over"));
      form->SetModalResult(mrOk);
    };
  }

  int countKind = 0, stock = 0, stockAcc = 0, oppAcc = 0, sheet = 0;
};

// The sheet's button: the question, the header, the confirmation with a
// limit of 3, then the list of the two sheets the server made: the first
// with three lines, the second with one, each line the difference of its
// goods' count and stock (38 short, 39 over) with its description; the
// header's description as typed. Registering again finds no difference
// and says so.
TEST_P(InvCntRegisterDlg, ACountedSheetRegistersIntoTheSheetsTheServerMade) {
  TInvCntArtCDSFrame* editor = openFinalCounts();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->btn_SaveCntInvArt->Enabled());
  QString summary;
  int listed = -1;
  {
    ModalSteps steps;
    steps.Answer(mrYes).Then(typeHeader(true)).Then(confirm(3, &summary)).Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TGeneratedInvArtsDlg*>(form);
      ASSERT_NE(d, nullptr) << form->GetText().toStdString();
      EXPECT_EQ(d->Caption(), regFa(SGeneratedInvArtsTitle));
      // One block a made sheet, each ending on the voucher's base number.
      listed = int(d->mm_Text->GetText().count(regFa("شماره مبنا: ")));
      form->SetModalResult(mrOk);
    });
    EXPECT_EQ(refusal([&] { editor->ClickButton(editor->btn_SaveCntInvArt); }), QString());
    EXPECT_EQ(steps.Messages, QStringList{regFa(SInvCntSaveConfirm)});
  }
  EXPECT_EQ(listed, 2);
  EXPECT_TRUE(summary.contains(QStringLiteral("(3) main"))) << summary.toStdString();
  EXPECT_TRUE(summary.contains(QStringLiteral("yearly <count> & more"))) << summary.toStdString();
  EXPECT_TRUE(summary.contains(QStringLiteral("92"))) << "the counterparty's code: " << summary.toStdString();

  QStringList expected;
  for (const TRegGoods& g : kRegGoods) {
    const double diff = g.Counted - g.Held;
    expected << QStringLiteral("%1 %2 %3 %4")
                    .arg(QLatin1String(g.Code))
                    .arg(diff > 0 ? 39 : 38)
                    .arg(diff > 0 ? diff : -diff)
                    .arg(QLatin1String(diff > 0 ? "over" : "short"));
  }
  QStringList made;
  QList<int> perSheet;
  for (const QString& art :
       column(QStringLiteral("select iart_ArtKey from _InvArts where iart_InvArtKindKey = ? order by iart_ArtKey"),
              {DbValue(countKind)})) {
    auto c = conn->query(QStringLiteral("select mat_Code, itr_TransKind, itr_Amount, tr_Desc from _InvTranses inner "
                                        "join _Mats on mat_Key = itr_MatKey inner join _Transes on tr_Key = "
                                        "itr_TransKey where itr_ArtKey = ? order by itr_Order"),
                         {DbValue(art.toInt())});
    int n = 0;
    while (c->next()) {
      made << QStringLiteral("%1 %2 %3 %4")
                  .arg(c->value(0).toString())
                  .arg(c->value(1).toInt())
                  .arg(c->value(2).toCurrency().toDouble())
                  .arg(c->value(3).toString());
      ++n;
    }
    perSheet << n;
  }
  EXPECT_EQ(made, expected);
  EXPECT_EQ(perSheet, QList<int>({3, 1}));
  EXPECT_EQ(key("select count(*) from _Arts inner join _InvArts on iart_ArtKey = art_Key where iart_InvArtKindKey = ? "
                "and art_Desc = ? and art_State = 0",
                {DbValue(countKind), DbValue(QStringLiteral("yearly <count> & more"))}),
            2)
      << "drafts, their description as typed";

  // Again: the new sheets are stock, nothing differs.
  {
    ModalSteps steps;
    steps.Answer(mrYes).Then(typeHeader(true)).Then(confirm(0));
    EXPECT_EQ(refusal([&] { editor->ClickButton(editor->btn_SaveCntInvArt); }), regFa(SGeneratedInvArtsNone));
  }
  EXPECT_EQ(countSheets(), 2);
}

// A kind without forms of its own, as a new system ships it: the header
// dialog comes on the shipped form with the general counterparty's fields,
// and the account typed there by its code is the made sheets' general
// counterparty on the server.
TEST_P(InvCntRegisterDlg, OnTheShippedHeaderFormTheTypedCounterpartyReachesTheSheets) {
  TRegisteredShipped shipped({{"inventory/documents", InvDocumentsShippedDefinitions}});
  {
    DbTransaction tr(*conn);
    ASSERT_FALSE(UpdateRegisteredShippedForms(*conn).isEmpty());
    tr.commit();
  }
  exec("update _InvArtKinds set iak_Zfd = null, iak_ZfdArtDlg = null where iak_Key = ?", {DbValue(countKind)});
  TInvCntArtCDSFrame* editor = openFinalCounts();
  ASSERT_NE(editor, nullptr);
  QStringList fields;
  int listed = -1;
  {
    ModalSteps steps;
    steps.Answer(mrYes)
        .Then([&](TCustomForm* form) {
          auto* window = dynamic_cast<TFloatChildForm*>(form);
          auto* dialog = window ? dynamic_cast<TSlaveCDSFrame*>(window->Frame) : nullptr;
          auto* counting = dialog ? dynamic_cast<TCountingInvArtCDSFrame*>(dialog->MasterFrame) : nullptr;
          ASSERT_NE(counting, nullptr) << "not the stock-count header dialog: " << form->GetText().toStdString();
          for (QWidget* w : form->findChildren<QWidget*>())
            if (auto* e = dynamic_cast<TZfdDBEdit*>(w))
              fields << e->FieldName();
          TClientDataSet* gen = counting->GenOppTransCDS();
          gen->Insert();
          gen->FieldByName(QStringLiteral("tr_AccCode"))->SetAsString(QStringLiteral("92"));
          gen->Post();
          form->SetModalResult(mrOk);
        })
        .Then(confirm(0))
        .Then([&](TCustomForm* form) {
          auto* d = dynamic_cast<TGeneratedInvArtsDlg*>(form);
          ASSERT_NE(d, nullptr) << form->GetText().toStdString();
          listed = int(d->mm_Text->GetText().count(regFa("شماره مبنا: ")));
          form->SetModalResult(mrOk);
        });
    EXPECT_EQ(refusal([&] { editor->ClickButton(editor->btn_SaveCntInvArt); }), QString());
  }
  for (const char* field :
       {"art_Date", "iart_StockCode", "art_Desc", "tr_AccCode", "tr_Det1Code", "tr_Det5Code", "tr_Desc"})
    EXPECT_TRUE(fields.contains(QString::fromLatin1(field))) << field << ": " << fields.join(' ').toStdString();
  EXPECT_EQ(listed, 1);
  EXPECT_EQ(countSheets(), 1);
  EXPECT_EQ(key("select count(*) from _Transes inner join _InvArts on iart_ArtKey = tr_ArtKey where "
                "iart_InvArtKindKey = ? and tr_Order = 0 and tr_AccKey = ?",
                {DbValue(countKind), DbValue(oppAcc)}),
            1)
      << "the general counterparty as typed";
}

// Giving up the question, the header dialog or the confirmation sends
// nothing; a limit ticked at 0 is refused and the dialog stays; a header
// dated before the stock-taking sheet is refused after its dialog; a
// header without general counterparty gets the server's refusal. No sheet
// is made by any of them.
TEST_P(InvCntRegisterDlg, EachStepGivenUpOrRefusedMakesNoSheet) {
  TInvCntArtCDSFrame* editor = openFinalCounts();
  ASSERT_NE(editor, nullptr);
  const auto save = [&] { return refusal([&] { editor->SaveCntInvArt(); }); };
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_EQ(save(), QString());
  }
  {
    ModalSteps steps;
    steps.Answer(mrYes).Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    EXPECT_EQ(save(), QString());
  }
  {
    ModalSteps steps;
    steps.Answer(mrYes).Then(typeHeader(true)).Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    EXPECT_EQ(save(), QString());
  }
  {
    // OK with the limit ticked at 0: said, the dialog stays open, then
    // Cancel.
    ModalSteps steps;
    steps.Answer(mrYes)
        .Then(typeHeader(true))
        .Then([](TCustomForm* form) {
          auto* d = dynamic_cast<TInvCntArtInsertConfirmDlg*>(form);
          ASSERT_NE(d, nullptr);
          d->cb_LimitedTransCount->SetChecked(true);
          d->edt_TransCount->SetValue(0);
          form->SetModalResult(mrOk);
        })
        .Answer(mrOk)
        .Then([](TCustomForm* form) {
          EXPECT_NE(dynamic_cast<TInvCntArtInsertConfirmDlg*>(form), nullptr) << "the refused OK keeps the dialog";
          form->SetModalResult(mrCancel);
        });
    EXPECT_EQ(save(), QString());
    EXPECT_EQ(steps.Messages, QStringList({regFa(SInvCntSaveConfirm), regFa(SClosingGenNoLimit)}));
  }
  {
    ModalSteps steps;
    steps.Answer(mrYes).Then(typeHeader(true, EncodeDate(2022, 11, 30)));
    EXPECT_EQ(save(), regFa(SInvCntRegisterEarlyDate));
  }
  {
    ModalSteps steps;
    steps.Answer(mrYes).Then(typeHeader(false)).Then(confirm(0));
    EXPECT_EQ(save(), regFa(ClosingInvArtRequests::SClosingNoOpp));
  }
  EXPECT_EQ(countSheets(), 0);
  EXPECT_EQ(key("select count(*) from _InvArts"), 0);
}

// Every kind of the class disabled: the kind choice says so and nothing
// is asked further; the first-counts editor has no registration.
TEST_P(InvCntRegisterDlg, WithoutAnEnabledKindNothingIsMade) {
  exec("update _InvArtKinds set iak_PositionInMenu = 3 where iak_Class = 4");
  TInvCntArtCDSFrame* editor = openFinalCounts();
  ASSERT_NE(editor, nullptr);
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrOk);
    EXPECT_EQ(refusal([&] { EXPECT_FALSE(editor->SaveCntInvArt()); }), QString());
    EXPECT_EQ(steps.Messages, QStringList({regFa(SInvCntSaveConfirm), regFa(SInvCntRegisterKindDisabled)}));
  }
  EXPECT_EQ(countSheets(), 0);
  TInvCntArtCDSFrame* first = nullptr;
  {
    TInvCntArtListCDSFrame* list = openFromMenu();
    ASSERT_NE(list, nullptr);
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    EXPECT_TRUE(list->ClickButton(list->btn_CancelUpdates));
    first = FindInvCntArtEditor(sheet, 0);
  }
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->btn_SaveCntInvArt->Enabled());
}

// The confirmation hands over a cleared limit as 0 whatever its number,
// a ticked one as typed; request 182 carries its attributes in their
// order, texts as typed and the date as its day serial.
TEST_P(InvCntRegisterDlg, TheRequestCarriesTheConfirmedChoicesInItsOrder) {
  TInvCntArtCDSFrame* editor = openFinalCounts();
  ASSERT_NE(editor, nullptr);
  TInvCntArtBasicInf inf(editor);
  inf.Date = EncodeDate(2022, 12, 2);
  inf.Desc = QStringLiteral("a \"quoted\" <desc>");
  inf.Dept = 1;
  inf.OppDetKeys[2] = 7;
  auto* dlg = Create<TInvCntArtInsertConfirmDlg>(nullptr);
  const struct {
    bool Ticked;
    int Typed, Sent;
  } limits[] = {{false, 5, 0}, {true, 4, 4}, {false, 0, 0}};
  for (const auto& l : limits) {
    dlg->LoadFrom(inf);
    dlg->cb_LimitedTransCount->SetChecked(l.Ticked);
    dlg->edt_TransCount->SetValue(l.Typed);
    dlg->edt_InTransDesc->SetText(QStringLiteral("in"));
    dlg->SaveTo(inf);
    EXPECT_EQ(inf.LmtdTransCount, l.Sent) << l.Ticked << ' ' << l.Typed;
    EXPECT_EQ(inf.InDesc, QStringLiteral("in"));
  }
  dlg->Free();
  TDOMDocument doc;
  ASSERT_TRUE(doc.loadXML(QStringLiteral("<Req/>")));
  inf.WriteRequest(doc.documentElement());
  QStringList names;
  doc.documentElement().forEachAttribute([&](QUtf8StringView n, QUtf8StringView) { names << n.toString(); });
  EXPECT_EQ(names,
            QStringList({"InvCntArtKey", "InvArtKind",     "ArtDate",    "ArtSeries",    "InvArtNum",  "ArtDesc",
                         "ArtODesc",     "ArtDept",        "ArtRefNum",  "InvArtRefNum", "InvArtONum", "OppAccKey",
                         "OppDet1Key",   "OppDet2Key",     "OppDet3Key", "OppDet4Key",   "OppDet5Key", "OppDesc",
                         "OppODesc",     "LmtdTransCount", "InDesc",     "OutDesc"}));
  const TDOMNode r = doc.documentElement();
  EXPECT_EQ(GetXMLAttrInt(r, QStringLiteral("InvCntArtKey")), sheet);
  EXPECT_EQ(GetXMLAttrFloat(r, QStringLiteral("ArtDate")), double(int(EncodeDate(2022, 12, 2))));
  EXPECT_EQ(GetXMLAttrStr(r, QStringLiteral("ArtDesc")), inf.Desc);
  EXPECT_EQ(GetXMLAttrInt(r, QStringLiteral("OppDet3Key")), 7);
  EXPECT_EQ(GetXMLAttrInt(r, QStringLiteral("LmtdTransCount")), 0);
}

VIVUR_ACC_ROADS(InvCntRegisterDlg);

}  // namespace
