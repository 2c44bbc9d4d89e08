// The closing stock sheets' editor: a stored closing sheet is shown but
// never edited and goes through the server's removal (the stock it took is
// back, a draft one stays); a new closing sheet starts from a closing kind
// at the end of the year and keeps its header open until the general
// counterparty has an account; a cancelled kind choice starts nothing.
// The fixture first: the definitions module's header leans on its includes.
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"

#include "client/AmountArith.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/NumberWords.h"
#include "core/SolarDate.h"
#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"
#include "inventory/documents/ClosingInvArtRequests.h"
#include "inventory/documents/ui/ClosingInvArtCDSFrame.h"
#include "inventory/documents/ui/ClosingInvArtGenerator.h"
#include "inventory/documents/ui/ClosingInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtDlgFrames.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/tests/InputSim.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

class Closing : public SheetEditor {
 protected:
  // The header dialog of the editor, shown modally.
  static bool isHeaderDialog(TCustomForm* form, TClosingInvArtCDSFrame* editor) {
    auto* window = dynamic_cast<TFloatChildForm*>(form);
    auto* d = window ? dynamic_cast<TBaseInvArtDlgFrame*>(window->Frame) : nullptr;
    return d && d->MasterFrame == editor;
  }
  static void SetUpTestSuite() {
    SheetEditor::SetUpTestSuite();
    static std::once_flag once;
    std::call_once(once, [] { Create<TClosingInvArtsDD_DM>(nullptr); });
    RegisterClosingInvArtFrame();
  }
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The class's kind the fresh system ships, or one of our own.
    closingKind = conn->scalar(QStringLiteral("select min(iak_Key) from _InvArtKinds where iak_Class = 3")).toInt();
    if (closingKind == 0)
      closingKind =
          key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_DefaultTransKind, iak_DefaultSeries) "
              "values (830, 'closing', 3, 36, 1) returning iak_Key");
    // 100 in stock from the year's start, before the fixture's issues.
    const int openingKind =
        key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (820, 'opening', 2) returning iak_Key");
    centreLessLine(sheet(openingKind, EncodeDate(2024, 1, 1), 1, st12, 1, 1), 37, 100);
  }
  // A line of a kind without centre (36 to 39) in warehouse 12.
  void centreLessLine(int sheetKey, int kind, int amount) {
    const int art = artOf(sheetKey);
    const int trans =
        key("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, "
            "tr_OrgArtKey) values (?, 1, ?, 0, 0, 2, 1, ?) returning tr_Key",
            {DbValue(art), DbValue(acc), DbValue(art)});
    key("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, itr_MatKey, "
        "itr_Order, itr_Amount, itr_Price, itr_OppKind) select ?, art_Key, art_Date, ?, ?, ?, 1024, ?, 0, 1 from "
        "_Arts where art_Key = ? returning itr_Key",
        {DbValue(trans), DbValue(kind), DbValue(st12), DbValue(mat), DbValue(Currency(amount)), DbValue(art)});
  }
  // A closing sheet of the state at the year's end, its counterparty on
  // account acc, one line of kind 36 taking 4 away; its iart_Key.
  int closingSheet(int state) {
    const int s = sheet(closingKind, EncodeDate(2024, 12, 31), 1, st12, 1, 90 + state);
    const int art = artOf(s);
    conn->execute(QStringLiteral("update _Arts set art_State = ? where art_Key = ?"), {DbValue(state), DbValue(art)});
    key("insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_AccKey, tr_InvKind, tr_OwnerSW, tr_Deb, tr_Cre) values (?, "
        "?, ?, 0, 2, 0, 0) returning tr_Key",
        {DbValue(art), DbValue(art), DbValue(acc)});
    centreLessLine(s, ClosingInvTransKind, 4);
    return s;
  }
  // What kind 36 takes away of the goods in warehouse 12, from every
  // stored line.
  Currency closed() {
    return conn
        ->scalar(QStringLiteral("select coalesce(sum(itr_Amount), 0) from _InvTranses where itr_TransKind = 36 and "
                                "itr_MatKey = ? and itr_StockKey = ?"),
                 {DbValue(mat), DbValue(st12)})
        .toCurrency();
  }
  int closingKind = 0;
};

// Opened from the class's table, the sheet has none of the commands that
// change a sheet and refuses to be edited; deleted after its question, an
// operational sheet goes through the server, a draft one is refused by the
// editor and stays.
TEST_P(Closing, AClosingSheetIsNeverEditedAndGoesThroughTheServer) {
  const struct {
    int State;
    bool Goes;
  } cases[] = {{0, false}, {1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.State);
    const int s = closingSheet(c.State);
    const int art = artOf(s);
    const Currency before = closed();
    auto* f = dynamic_cast<TClosingInvArtCDSFrame*>(OpenInvArt(ClosingInvArtClass, closingKind, 0, false, s, 1));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(sheetKeyOf(f), s);
    for (const char* name : {"btn_Insert", "btn_CancelUpdates", "btn_GenOpp", "btn_EditArt", "btn_Operationalize",
                             "btn_Deoperationalize", "btn_DetDelete", "btn_DetInsert", "btn_DetGridEdit", "btn_Order",
                             "btn_DedOpp", "btn_MoveUp", "btn_MoveDown"}) {
      auto* b = dynamic_cast<TToolButton*>(f->FindComponent(QString::fromLatin1(name)));
      ASSERT_NE(b, nullptr) << name;
      EXPECT_FALSE(b->Visible()) << name;
    }
    for (TMenuItem* m : {f->mi_AddMultiMat, f->mi_Save, f->mi_SaveAndNew})
      EXPECT_FALSE(m->Visible());
    EXPECT_EQ(seRaised([&] { f->EnterEditMode(); }), QString::fromLatin1(SClosingCantEdit));
    EXPECT_TRUE(f->IsReadOnly());
    EXPECT_TRUE(f->ValidateNewHeader()) << "its counterparty has an account";
    {
      // A draft sheet is refused before the question.
      ModalSteps steps;
      if (c.Goes)
        steps.Answer(mrYes);
      const QString refused = seRaised([&] { f->DeleteRecord(); });
      EXPECT_EQ(refused, c.Goes ? QString() : u8(SInvArtClosingDeleteState)) << refused.toStdString();
    }
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Arts where art_Key = ?"), {DbValue(art)}).toInt(),
              c.Goes ? 0 : 1);
    EXPECT_EQ(closed(), c.Goes ? before - Currency(4) : before);
  }
}

// Without a closing kind to take nothing starts; the class's kind starts a
// sheet of it dated the year's last day, whose header without a counterparty
// account says so and ends the new sheet.
TEST_P(Closing, ANewClosingSheetTakesItsKindAndTheYearsLastDay) {
  auto* f = Create<TClosingInvArtCDSFrame>();
  Finally free{[&] { f->Free(); }};
  {
    // The class's kinds are disabled: said, and nothing starts.
    conn->execute(QStringLiteral("update _InvArtKinds set iak_PositionInMenu = ? where iak_Class = 3"),
                  {DbValue(KindDisabledPosition)});
    ModalSteps steps;
    steps.Answer(mrOk);
    bool started = true;
    EXPECT_EQ(seRaised([&] { started = f->PrepareNewClosingSheet(); }), QString());
    EXPECT_FALSE(started);
    EXPECT_EQ(steps.Messages, QStringList{u8(SKindDisabled)});
    conn->execute(QStringLiteral("update _InvArtKinds set iak_PositionInMenu = 0 where iak_Class = 3"));
  }
  EXPECT_FALSE(f->DynCDS->Active()) << "nothing was read or started";
  TDateTime date = 0;
  int kindOfSheet = 0;
  {
    // The header comes in its dialog on the shipped form; accepted without
    // a counterparty account it is refused and shown again; given up, the
    // new sheet ends.
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      EXPECT_TRUE(isHeaderDialog(form, f)) << form->ClassInfo()->Name.toStdString();
      date = f->DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime();
      kindOfSheet = f->DynCDS->GetFieldInt(QStringLiteral("iart_InvArtKindKey"));
      f->DynCDS->FieldByName(QStringLiteral("iart_StockCode"))->SetAsString(QStringLiteral("12"));
      form->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    steps.Then([&](TCustomForm* form) {
      EXPECT_TRUE(isHeaderDialog(form, f)) << "shown again";
      form->SetModalResult(mrCancel);
    });
    bool aborted = false;
    try {
      f->PrepareNewClosingSheet();
    } catch (const EAbort&) {
      aborted = true;
    }
    EXPECT_TRUE(aborted);
    EXPECT_EQ(steps.Messages, QStringList{u8(SClosingNoGenOpp)});
  }
  EXPECT_EQ(date, EncodeDate(2024, 12, 31));
  EXPECT_EQ(kindOfSheet, closingKind);
  EXPECT_EQ(
      conn->scalar(QStringLiteral("select count(*) from _InvArts where iart_InvArtKindKey = ?"), {DbValue(closingKind)})
          .toInt(),
      0);
}

// The confirmation dialog's checks on OK and what it hands the generator:
// a checked limit needs a count, the set choice a set, a range its codes in
// order (equal or one-sided ranges pass); the choices of another condition
// are not taken.
TEST_P(Closing, TheGeneratorsDialogChecksItsChoices) {
  const int set = key("insert into _MatSets (ms_Name) values ('end goods') returning ms_Key");
  const struct {
    int Cond;
    bool Limited;
    int Count;
    bool PickSet;
    const char *St, *End, *Pat;
    const char* Refusal;
    int Limit, SetKey;
    const char *SentSt, *SentEnd, *SentPat;
  } cases[] = {
      {0, true, 0, false, "", "", "", SClosingGenNoLimit, 0, 0, "", "", ""},
      {0, false, 5, false, "", "", "", nullptr, 0, 0, "", "", ""},
      {0, true, 3, true, "01", "09", "0*", nullptr, 3, 0, "", "", ""},
      {1, false, 0, false, "", "", "", SClosingGenNoSet, 0, 0, "", "", ""},
      {1, false, 0, true, "01", "", "", nullptr, 0, -1, "", "", ""},
      {2, false, 0, false, "09", "01", "", SClosingGenCodeOrder, 0, 0, "", "", ""},
      {2, false, 0, false, "05", "05", "0?*", nullptr, 0, 0, "05", "05", "0_%"},
      {2, false, 0, false, "05", "", "", nullptr, 0, 0, "05", "", ""},
      {2, false, 0, false, "", "03", "", nullptr, 0, 0, "", "03", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Cond) + " " + c.St + "-" + c.End);
    auto* dlg = Create<TClosingInvArtConfirmDlg>(nullptr);
    Finally free{[&] { dlg->Free(); }};
    TClosingInvArtGenerator g;
    g.Desc = QStringLiteral("year end");
    g.TransDesc = g.Desc;
    dlg->LoadFrom(g);
    EXPECT_TRUE(dlg->cb_MeanFin->Checked()) << "on when made";
    EXPECT_EQ(dlg->edt_TransDesc->GetText(), g.Desc);
    dlg->rg_MatCond->SetItemIndex(c.Cond);
    dlg->rg_MatCondClick(nullptr);
    EXPECT_EQ(dlg->cb_Set->Enabled(), c.Cond == 1);
    EXPECT_EQ(dlg->edt_StCode->Enabled(), c.Cond == 2);
    dlg->cb_Limit->SetChecked(c.Limited);
    dlg->cb_LimitClick(nullptr);
    EXPECT_EQ(dlg->edt_Limit->Enabled(), c.Limited);
    dlg->edt_Limit->SetValue(c.Count);
    dlg->cb_Set->SetItemIndex(-1);
    if (c.PickSet)
      AccCltApp()->FillMatSetCombo(dlg->cb_Set, set);
    dlg->edt_StCode->SetText(QString::fromLatin1(c.St));
    dlg->edt_EndCode->SetText(QString::fromLatin1(c.End));
    dlg->edt_CodePat->SetText(QString::fromLatin1(c.Pat));
    dlg->cb_MeanFin->SetChecked(false);
    const QString refused = seRaised([&] { dlg->SaveTo(g); });
    EXPECT_EQ(refused, c.Refusal ? u8(c.Refusal) : QString());
    if (c.Refusal) {
      EXPECT_TRUE(g.MeanFin) << "a refused choice takes nothing";
      continue;
    }
    EXPECT_FALSE(g.MeanFin);
    EXPECT_EQ(g.CondKind, c.Cond);
    EXPECT_EQ(g.Limit, c.Limit);
    EXPECT_EQ(g.SetKey, c.SetKey < 0 ? set : c.SetKey);
    EXPECT_EQ(g.StCode, QString::fromLatin1(c.SentSt));
    EXPECT_EQ(g.EndCode, QString::fromLatin1(c.SentEnd));
    EXPECT_EQ(g.CodePat, QString::fromLatin1(c.SentPat));
  }
}

// The generator's request makes the warehouse's closing sheet on the
// counterparty of the header, the stock taken away to nothing, and lists
// it; the summary names the date, the details given and the counterparty.
TEST_P(Closing, TheGeneratorMakesTheSheetsAndListsThem) {
  TClosingInvArtGenerator g;
  g.KindKey = closingKind;
  g.StockKey = st12;
  g.Date = EncodeDate(2024, 12, 31);
  g.Series = 1;
  g.Dept = app->GetUserInf().Dept;
  g.Desc = QStringLiteral("year <end> & after");
  g.TransDesc = QStringLiteral("left at the end");
  g.OppAccKey = acc;
  g.OppAccCode = QStringLiteral("ACC");
  g.OppDetKeys[1] = 5;
  g.OppDetCodes[1] = QStringLiteral("D2");
  g.OppDesc = QStringLiteral("closing");
  g.MeanFin = false;
  const QString summary = g.SummaryText();
  EXPECT_TRUE(summary.contains(SolarDateToStr(DateTimeToSolar(g.Date)))) << summary.toStdString();
  EXPECT_TRUE(summary.contains(u8("تفصيلي 2: D2\r"))) << summary.toStdString();
  EXPECT_FALSE(summary.contains(u8("تفصيلي 1:"))) << "a detail not given is not listed";
  EXPECT_TRUE(summary.endsWith(u8("كد طرف حساب عمومي: ACC\rتفصيلي 2: D2\rشرح طرف حساب عمومي: closing")))
      << summary.toStdString();
  g.OppDetKeys[1] = 0;
  giveGoodsStockAccount();
  // The opening stock counts once its sheet is operational.
  conn->execute(
      QStringLiteral("update _Arts set art_State = 1 where art_Key in (select itr_ArtKey from _InvTranses "
                     "where itr_TransKind = 37)"));
  const Currency before = closed();
  QString listed;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TGeneratedInvArtsDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->Caption(), u8(SGeneratedInvArtsTitle));
      EXPECT_TRUE(d->mm_Text->ReadOnly());
      listed = d->mm_Text->GetText();
      form->SetModalResult(mrCancel);
    });
    EXPECT_EQ(seRaised([&] { g.SendRequest(); }), QString());
  }
  const int made =
      conn->scalar(QStringLiteral("select count(*) from _InvArts where iart_InvArtKindKey = ?"), {DbValue(closingKind)})
          .toInt();
  EXPECT_GE(made, 1);
  // One block a stored sheet, numbered in words in the order they were
  // made, with the voucher's numbers and key as the database holds them.
  QStringList blocks;
  {
    auto c = conn->query(QStringLiteral("select i.iart_Series, i.iart_Num, a.art_Num, a.art_NumInDept, a.art_Key from "
                                        "_InvArts i inner join _Arts a on a.art_Key = i.iart_ArtKey where "
                                        "i.iart_InvArtKindKey = ? order by a.art_Key"),
                         {DbValue(closingKind)});
    while (c->next()) {
      const int key = c->value(4).toInt();
      blocks << Format(u8(SGeneratedInvArt),
                       {IntToWords(true, int(blocks.size()) + 1), c->value(0).toInt(), c->value(1).toInt(),
                        c->value(2).toInt(), c->value(3).toInt(), key, ArtKeyToBaseNum(key)});
    }
  }
  // The memo gives its lines back each ended by CR LF.
  EXPECT_EQ(listed, blocks.join(QStringLiteral("\r\r")).replace(QLatin1Char('\r'), QStringLiteral("\r\n")) +
                        QStringLiteral("\r\n"));
  EXPECT_TRUE(listed.startsWith(u8("برگه انبار ") + IntToWords(true, 1) + u8(":\r\nسري برگه: 1\r\n")))
      << listed.toStdString();
  EXPECT_GT(closed(), before);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Arts a inner join _InvArts i on i.iart_ArtKey = "
                                        "a.art_Key where i.iart_InvArtKindKey = ? and a.art_Desc = ?"),
                         {DbValue(closingKind), DbValue(g.Desc)})
                .toInt(),
            made)
      << "the description reaches the server as it was typed";
  // A second run for the same warehouse finds no stock left: no sheet is
  // made and the report says so instead of opening.
  {
    ModalSteps none;
    EXPECT_EQ(seRaised([&] { g.SendRequest(); }), u8(SGeneratedInvArtsNone));
  }
  EXPECT_EQ(
      conn->scalar(QStringLiteral("select count(*) from _InvArts where iart_InvArtKindKey = ?"), {DbValue(closingKind)})
          .toInt(),
      made);
}

// The command ends silently when the kind choice or the header is given up:
// no request is sent and no sheet made.
TEST_P(Closing, TheGeneratorsCancellationsEndSilently) {
  const auto sheets = [&] {
    return conn
        ->scalar(QStringLiteral("select count(*) from _InvArts where iart_InvArtKindKey = ?"), {DbValue(closingKind)})
        .toInt();
  };
  {
    conn->execute(QStringLiteral("update _InvArtKinds set iak_PositionInMenu = ? where iak_Class = 3"),
                  {DbValue(KindDisabledPosition)});
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_EQ(seRaised([] { RunClosingInvArtGenerator(); }), QString());
    EXPECT_EQ(steps.Messages, QStringList{u8(SKindDisabled)});
    conn->execute(QStringLiteral("update _InvArtKinds set iak_PositionInMenu = 0 where iak_Class = 3"));
  }
  {
    // The header without a counterparty account is not accepted; given up,
    // the command ends.
    ModalSteps steps;
    const auto header = [](TModalResult result) {
      return [result](TCustomForm* form) {
        auto* window = dynamic_cast<TFloatChildForm*>(form);
        auto* d = window ? dynamic_cast<TBaseInvArtDlgFrame*>(window->Frame) : nullptr;
        auto* editor = d ? dynamic_cast<TClosingInvArtCDSFrame*>(d->MasterFrame) : nullptr;
        EXPECT_NE(editor, nullptr) << form->ClassInfo()->Name.toStdString();
        if (editor && result == mrOk)
          editor->DynCDS->FieldByName(QStringLiteral("iart_StockCode"))->SetAsString(QStringLiteral("12"));
        form->SetModalResult(result);
      };
    };
    steps.Then(header(mrOk)).Answer(mrOk).Then(header(mrCancel));
    EXPECT_EQ(seRaised([] { RunClosingInvArtGenerator(); }), QString());
    EXPECT_EQ(steps.Messages, QStringList{u8(SClosingNoGenOpp)});
  }
  EXPECT_EQ(sheets(), 0);
}

// Without either facility the server refuses the generator's request
// whatever the client sent, and makes nothing.
TEST_P(Closing, WithoutTheFacilitiesTheGeneratorIsRefused) {
  giveGoodsStockAccount();
  conn->execute(
      QStringLiteral("update _Arts set art_State = 1 where art_Key in (select itr_ArtKey from _InvTranses "
                     "where itr_TransKind = 37)"));
  for (int facility :
       {int(ClosingInvArtRequests::FacClosingInvArtView), int(ClosingInvArtRequests::FacClosingInvArtNew)}) {
    SCOPED_TRACE(facility);
    withoutFacilities({facility});
    TClosingInvArtGenerator g;
    g.KindKey = closingKind;
    g.StockKey = st12;
    g.Date = EncodeDate(2024, 12, 31);
    g.Series = 1;
    g.Dept = app->GetUserInf().Dept;
    g.OppAccKey = acc;
    ModalSteps steps;
    EXPECT_NE(seRaised([&] { g.SendRequest(); }), QString());
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _InvArts where iart_InvArtKindKey = ?"),
                           {DbValue(closingKind)})
                  .toInt(),
              0);
  }
}

VIVUR_ACC_ROADS(Closing);

// The report of made sheets: one block a sheet, numbered in words, with
// the voucher's key and its base number; a reply naming no sheet is
// refused before any window opens.
TEST(GeneratedInvArts, TheReportFollowsTheReply) {
  TDOMDocument doc;
  doc.loadXML(
      QStringLiteral("<Rep><ASavedArtInf ArtKey=\"1000042\" InvArtSeries=\"3\" InvArtNum=\"17\" "
                     "ArtNum=\"250\" ArtNumInDept=\"12\"/><ASavedArtInf ArtKey=\"1000043\" InvArtSeries=\"3\" "
                     "InvArtNum=\"18\" ArtNum=\"251\" ArtNumInDept=\"13\"/></Rep>"));
  const QString text = GeneratedInvArtsText(doc.documentElement());
  const QString first = u8("برگه انبار ") + IntToWords(true, 1) +
                        u8(":\rسري برگه: 3\rشماره برگه: 17\rشماره سند در تمام بخشها: 250\rشماره سند در بخش مربوط: "
                           "12\rشماره توالي: 1000042\rشماره مبنا: ") +
                        QString::number(ArtKeyToBaseNum(1000042));
  const QString second = u8("برگه انبار ") + IntToWords(true, 2) +
                         u8(":\rسري برگه: 3\rشماره برگه: 18\rشماره سند در تمام بخشها: 251\rشماره سند در بخش مربوط: "
                            "13\rشماره توالي: 1000043\rشماره مبنا: ") +
                         QString::number(ArtKeyToBaseNum(1000043));
  EXPECT_EQ(text, first + QStringLiteral("\r\r") + second);
  EXPECT_NE(IntToWords(true, 1), IntToWords(true, 2));

  TDOMDocument empty;
  empty.loadXML(QStringLiteral("<Rep ShortReserves=\"2\"/>"));
  {
    ModalSteps none;
    EXPECT_EQ(seRaised([&] { TGeneratedInvArtsDlg::Execute(empty.documentElement()); }), u8(SGeneratedInvArtsNone));
  }
}

// A given text shows in the same dialog under the given caption, its
// carriage returns as the memo's line breaks; Escape leaves it.
TEST(GeneratedInvArts, AGivenTextShowsUnderItsCaption) {
  QString caption, shown;
  bool closeIsCancel = false, escapeClosed = false;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TGeneratedInvArtsDlg*>(form);
      ASSERT_NE(d, nullptr);
      caption = d->Caption();
      shown = d->mm_Text->GetText();
      closeIsCancel = d->btn_Close->Cancel() && d->btn_Close->Caption() == u8("خروج");
      d->mm_Text->setFocus();
      inputsim::KeyClick(d->mm_Text, Qt::Key_Escape);
      escapeClosed = form->ModalResult() == mrCancel;
      form->SetModalResult(mrCancel);
    });
    TGeneratedInvArtsDlg::ShowText(u8("ملاحظات تغيير وضعيت اسناد"), QStringLiteral("one\r\rtwo\rthree"));
  }
  EXPECT_EQ(caption, u8("ملاحظات تغيير وضعيت اسناد"));
  EXPECT_EQ(shown, QStringLiteral("one\r\n\r\ntwo\r\nthree\r\n"));
  EXPECT_TRUE(closeIsCancel);
  EXPECT_TRUE(escapeClosed) << "Escape in the memo leaves the dialog";
}

}  // namespace
