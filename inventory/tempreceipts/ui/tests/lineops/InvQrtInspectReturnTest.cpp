// Inspection and return of temporary receipt lines in the editor, on both
// backends, in process and over vivur-server: a line split by its
// inspection or its return, with the split question as the user reads it,
// saved and read back as stored; the refusals of lines already inspected,
// returned or confirmed; the marked-line inspection and return, which skip
// the lines they may not change and report their count.
#include "QrtSheetsFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "inventory/tempreceipts/ui/InvQrtArtBaseMultiEditor.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtTransBaseEditor.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/tests/ModalSteps.h"

#include <tuple>

namespace {

const TDateTime kDay = EncodeDate(2022, 3, 2);

class InvQrtLineOps : public QrtSheetsTest {
 protected:
  void save(TInvQrtArtCDSFrame* f) {
    ModalSteps none;
    ASSERT_TRUE(f->ApplyUpdates());
  }
  // The stored lines in order: state, amount (whole units), returned.
  std::vector<std::tuple<int, qint64, int>> stored(int sheetKey) {
    std::vector<std::tuple<int, qint64, int>> out;
    auto q = conn->query(QStringLiteral("select iqtr_State, iqtr_Amount, iqtr_Returned from _InvQrtTranses where "
                                        "iqtr_InvQrtArtKey = ? order by iqtr_Order"),
                         {DbValue(sheetKey)});
    while (q->next())
      out.emplace_back(q->value(0).toInt(), q->value(1).toInt64() / 10000, q->value(2).toInt());
    return out;
  }
  // A stored line's state, returned and carried-over flags.
  int flaggedLine(int sheetKey, int order, int state, bool returned, bool moved) {
    const int key = line(sheetKey, order, 100000);
    conn->execute(QStringLiteral("update _InvQrtTranses set iqtr_State = ?, iqtr_Inspector = ?, iqtr_InspectDate = "
                                 "?, iqtr_Returned = ?, iqtr_Returner = ?, iqtr_ReturnDate = ?, iqtr_MovedToNFY = ? "
                                 "where iqtr_Key = ?"),
                  {DbValue(state), state ? DbValue(app->GetUserInf().Num) : DbValue(),
                   state ? DbValue::fromDateTime(kDay) : DbValue(), DbValue(returned ? 1 : 0),
                   returned ? DbValue(app->GetUserInf().Num) : DbValue(),
                   returned ? DbValue::fromDateTime(kDay) : DbValue(), DbValue(moved ? 1 : 0), DbValue(key)});
    return key;
  }
  static void markAll(TInvQrtArtCDSFrame* f) {
    TClientDataSet* lines = f->LinesCDS();
    for (lines->First(); !lines->Eof(); lines->Next())
      f->GetDetGrid()->SelectedRows()->Select(lines->GetBookmark(), true);
    f->UpdateOnIdle();  // the items follow the marks when the program idles
  }
};

// 6 confirmed and 4 rejected of 10 leave a confirmed 6 with a rejected 4
// after it; 3 confirmed alone leave a pending 7 with a confirmed 3 after
// it; the whole amount confirmed asks nothing and splits nothing. A line
// below the split one keeps its place after the new parts.
TEST_P(InvQrtLineOps, AnInspectionSplitsTheLineByItsResults) {
  // The amounts as the question shows them, in the unit's decimals.
  const auto part = [](const char* state, int amount) {
    return FormatV(u8(SQrtInspectSplitLine), u8(state), InvQrtAmountText(0, Currency(amount))) + QStringLiteral("\r\r");
  };
  const QString confirmed6 = part("تاييد شده", 6), rejected4 = part("رد شده", 4), pending7 = part("در انتظار", 7),
                confirmed3 = part("تاييد شده", 3);
  const struct {
    int confirmed, rejected;
    QString question;  // empty: none asked
    std::vector<std::tuple<int, qint64, int>> lines;
  } cases[] = {
      {6, 4, FormatV(u8(SQrtInspectSplit), 2, confirmed6 + rejected4), {{1, 6, 0}, {2, 4, 0}, {0, 5, 0}}},
      {3, 0, FormatV(u8(SQrtInspectSplit), 2, pending7 + confirmed3), {{0, 7, 0}, {1, 3, 0}, {0, 5, 0}}},
      {10, 0, QString(), {{1, 10, 0}, {0, 5, 0}}},
      {0, 10, QString(), {{2, 10, 0}, {0, 5, 0}}},
  };
  int num = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.confirmed << "/" << c.rejected);
    const int s = sheet(kDay, 1, ++num);
    line(s, 1024, 100000, "first");
    line(s, 2048, 50000, "second");
    TInvQrtArtCDSFrame* f = editSheet(s);
    f->LinesCDS()->First();
    {
      ModalSteps steps;
      steps.Then([&](TCustomForm* form) {
        auto* d = dynamic_cast<TInvQrtInspectInfDlg*>(form);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->lbl_TransInf->Caption(), FormatV(u8(SQrtTransText), InvQrtAmountText(0, Currency(10)),
                                                      QStringLiteral("each"), QStringLiteral("copper wire")));
        EXPECT_EQ(d->edt_ConfirmedAmount->GetAsCurrency(), Currency(10)) << "the whole line proposed";
        d->edt_InspectDate->SetDate(kDay);
        d->edt_InspectNum->SetAsInteger(17);
        d->edt_ConfirmedAmount->SetAsCurrency(Currency(c.confirmed));
        d->edt_RejectedAmount->SetAsCurrency(Currency(c.rejected));
        d->edt_ConfirmDesc->SetText(QStringLiteral("good"));
        d->SetModalResult(mrOk);
      });
      if (!c.question.isEmpty())
        steps.Answer(mrYes);
      f->btn_Inspect->Click();
      if (!c.question.isEmpty())
        EXPECT_EQ(steps.Messages, QStringList{c.question});
    }
    save(f);
    EXPECT_EQ(stored(s), c.lines);
    // The new part carries the split line's description; every inspected
    // part its date and number.
    EXPECT_EQ(number(QStringLiteral("select count(*) from _InvQrtTranses where iqtr_InvQrtArtKey = ? and iqtr_Desc = "
                                    "'first'"),
                     {DbValue(s)}),
              int(c.lines.size()) - 1);
    EXPECT_EQ(number(QStringLiteral("select count(*) from _InvQrtTranses where iqtr_InvQrtArtKey = ? and iqtr_State "
                                    "> 0 and iqtr_InspectNum = 17 and iqtr_InspectDate is not null"),
                     {DbValue(s)}),
              (c.confirmed ? 1 : 0) + (c.rejected ? 1 : 0));
    f->Free();
  }
}

// The dialog keeps the user while its checks fail: nothing confirmed or
// rejected, no date, more than the line holds. A No to the split question
// leaves the line as it was.
TEST_P(InvQrtLineOps, TheInspectionDialogChecksAndTheSplitCanBeRefused) {
  const int s = sheet(kDay, 1, 1);
  line(s, 1024, 100000);
  TInvQrtArtCDSFrame* f = editSheet(s);
  {
    ModalSteps steps;
    TInvQrtInspectInfDlg* dlg = nullptr;
    steps.Then([&](TCustomForm* form) {
      dlg = dynamic_cast<TInvQrtInspectInfDlg*>(form);
      ASSERT_NE(dlg, nullptr);
      dlg->edt_ConfirmedAmount->SetAsCurrency(Currency());
      dlg->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    steps.Then([&](TCustomForm*) {
      dlg->edt_ConfirmedAmount->SetAsCurrency(Currency(5));
      dlg->edt_InspectDate->SetText(QString());
      dlg->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    steps.Then([&](TCustomForm*) {
      dlg->edt_InspectDate->SetDate(kDay);
      dlg->edt_RejectedAmount->SetAsCurrency(Currency(6));
      dlg->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    steps.Then([&](TCustomForm*) {
      dlg->edt_RejectedAmount->SetAsCurrency(Currency(5));
      dlg->SetModalResult(mrOk);
    });
    steps.Answer(mrNo);
    f->btn_Inspect->Click();
    ASSERT_EQ(steps.Messages.size(), 4);
    EXPECT_EQ(steps.Messages.mid(0, 3),
              (QStringList{u8(SQrtInspectNoAmounts), u8(SQrtInspectNoDate), u8(SQrtInspectAboveAmount)}));
  }
  EXPECT_EQ(f->LinesCDS()->RecordCount(), 1);
  EXPECT_EQ(f->LinesCDS()->FieldByName(QStringLiteral("iqtr_State"))->AsInteger(), 0);
  EXPECT_EQ(f->LinesCDS()->ChangeCount(), 0);
  f->Free();
}

// Returning 4 of 10 leaves a returned 4 and a kept 6 after it; the whole
// amount asks nothing.
TEST_P(InvQrtLineOps, AReturnSplitsOffTheReturnedPart) {
  const auto amount = [](int v) { return InvQrtAmountText(0, Currency(v)); };
  const struct {
    int returned;
    QString question;
    std::vector<std::tuple<int, qint64, int>> lines;
  } cases[] = {
      {4,
       FormatV(u8(SQrtReturnSplit),
               FormatV(u8(SQrtReturnSplitReturned), amount(4)) + FormatV(u8(SQrtReturnSplitKept), amount(6))),
       {{0, 4, 1}, {0, 6, 0}}},
      {10, QString(), {{0, 10, 1}}},
  };
  int num = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.returned);
    const int s = sheet(kDay, 2, ++num);
    line(s, 1024, 100000, "goods");
    TInvQrtArtCDSFrame* f = editSheet(s);
    {
      ModalSteps steps;
      steps.Then([&](TCustomForm* form) {
        auto* d = dynamic_cast<TInvQrtReturnDlg*>(form);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->edt_ReturnedAmount->GetAsCurrency(), Currency(10));
        d->edt_ReturnDate->SetDate(kDay);
        d->edt_ReturnNum->SetAsInteger(9);
        d->edt_ReturnedAmount->SetAsCurrency(Currency(c.returned));
        d->edt_ReturnDesc->SetText(QStringLiteral("damaged"));
        d->SetModalResult(mrOk);
      });
      if (!c.question.isEmpty())
        steps.Answer(mrYes);
      f->mi_ReturnInvQrtTrans->Click();
      if (!c.question.isEmpty())
        EXPECT_EQ(steps.Messages, QStringList{c.question});
    }
    save(f);
    EXPECT_EQ(stored(s), c.lines);
    EXPECT_EQ(number(QStringLiteral("select count(*) from _InvQrtTranses where iqtr_InvQrtArtKey = ? and "
                                    "iqtr_Returned = 1 and iqtr_ReturnNum = 9 and iqtr_ReturnDesc = 'damaged' and "
                                    "iqtr_ReturnDate is not null"),
                     {DbValue(s)}),
              1);
    EXPECT_EQ(number(QStringLiteral("select count(*) from _InvQrtTranses where iqtr_InvQrtArtKey = ? and "
                                    "iqtr_Returned = 0 and iqtr_ReturnDate is null and iqtr_Desc = 'goods'"),
                     {DbValue(s)}),
              int(c.lines.size()) - 1)
        << "the kept part has no return data";
    f->Free();
  }
}

// Lines the single-line editors may not change are refused before any
// dialog opens.
TEST_P(InvQrtLineOps, InspectedReturnedConfirmedAndCarriedOverLinesAreRefused) {
  const QString inspect = u8("اعلام نتيجه بازرسي رخداد %s امکان پذير نيست.");
  const QString ret = u8("اعلام برگشت رخداد %s امکان پذير نيست.");
  const struct {
    int state;
    bool returned, moved;
    QString inspectRefusal, returnRefusal;  // empty: the dialog opens
  } cases[] = {
      {1, false, false, u8("اعلام نتيجه بازرسي رخدادي که از قبل بازرسي شده امکان پذير نيست."),
       FormatV(ret, u8("تاييد شده"))},
      {2, false, false, u8("اعلام نتيجه بازرسي رخدادي که از قبل بازرسي شده امکان پذير نيست."), QString()},
      {0, true, false, FormatV(inspect, u8("برگشت شده")), FormatV(ret, u8("برگشت شده"))},
      {0, false, true, FormatV(inspect, u8("نقل شده به سال جديد")), FormatV(ret, u8("نقل شده به سال جديد"))},
  };
  int num = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(num);
    const int s = sheet(kDay, 3, ++num);
    flaggedLine(s, 1024, c.state, c.returned, c.moved);
    TInvQrtArtCDSFrame* f = editSheet(s);
    EXPECT_EQ(seRaised([&] { f->btn_InspectClick(nullptr); }), c.inspectRefusal);
    if (c.returnRefusal.isEmpty()) {
      ModalSteps steps;
      steps.Then([](TCustomForm* form) {
        EXPECT_NE(dynamic_cast<TInvQrtReturnDlg*>(form), nullptr);
        form->SetModalResult(mrCancel);
      });
      f->mi_ReturnInvQrtTransClick(nullptr);
    } else {
      EXPECT_EQ(seRaised([&] { f->mi_ReturnInvQrtTransClick(nullptr); }), c.returnRefusal);
    }
    EXPECT_EQ(f->LinesCDS()->ChangeCount(), 0);
    f->Free();
  }
}

// The marked-line inspection confirms only the pending lines that are
// neither returned nor carried over and says how many; the marked-line
// return takes pending and rejected lines whole, never confirmed ones.
TEST_P(InvQrtLineOps, TheMarkedLineEditorsSkipTheLinesTheyMayNotChange) {
  const int s = sheet(kDay, 4, 1);
  flaggedLine(s, 1024, 0, false, false);
  flaggedLine(s, 2048, 1, false, false);
  flaggedLine(s, 3072, 2, false, false);
  flaggedLine(s, 4096, 0, true, false);
  flaggedLine(s, 5120, 0, false, true);
  flaggedLine(s, 6144, 0, false, false);
  TInvQrtArtCDSFrame* f = editSheet(s);
  markAll(f);
  EXPECT_EQ(f->mi_ConfirmInvQrtTrans->Caption(), u8("اعلام تاييد بازرسي 6 سطر انتخاب شده"));
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvQrtMSInspectDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->GetText(), f->mi_ConfirmInvQrtTrans->Caption());
      d->edt_Date->SetDate(kDay);
      d->edt_Num->SetAsInteger(3);
      d->SetModalResult(mrOk);
    });
    steps.Answer(mrYes);
    steps.Answer(mrOk);
    f->mi_ConfirmInvQrtTrans->Click();
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(steps.Messages[0],
              FormatV(u8(SQrtMultiInspectConfirm), f->mi_ConfirmInvQrtTrans->Caption(), u8("تاييد")));
    EXPECT_EQ(steps.Messages[1], FormatV(u8(SQrtMultiInspectDone), 2));
  }
  EXPECT_EQ(f->MarkedLineCount(), 0) << "the marks are cleared";
  // Nothing left to confirm among the first five.
  {
    TClientDataSet* lines = f->LinesCDS();
    lines->First();
    for (int i = 0; i < 5; ++i, lines->Next())
      f->GetDetGrid()->SelectedRows()->Select(lines->GetBookmark(), true);
    f->UpdateOnIdle();
    ModalSteps steps;
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
    steps.Answer(mrYes);
    steps.Answer(mrOk);
    f->mi_RejectInvQrtTrans->Click();
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(steps.Messages[1], u8(SQrtMultiInspectNone));
  }
  markAll(f);
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvQrtMSReturnDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->edt_Date->SetDate(kDay);
      d->SetModalResult(mrOk);
    });
    steps.Answer(mrYes);
    steps.Answer(mrOk);
    f->mi_ReturnInvQrtTrans->Click();
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(steps.Messages[1], FormatV(u8(SQrtMultiReturnDone), 1)) << "only the rejected line was left";
  }
  save(f);
  // confirmed, confirmed, rejected and returned, returned, carried over,
  // confirmed.
  EXPECT_EQ(stored(s), (std::vector<std::tuple<int, qint64, int>>{
                           {1, 10, 0}, {1, 10, 0}, {2, 10, 1}, {0, 10, 1}, {0, 10, 0}, {1, 10, 0}}));
  f->Free();
}

// Without marked lines the marked-line editors do nothing and say
// nothing; the return item then returns the current line.
TEST_P(InvQrtLineOps, WithoutMarksTheMarkedLineEditorsStaySilent) {
  const int s = sheet(kDay, 5, 1);
  line(s, 1024, 100000);
  TInvQrtArtCDSFrame* f = editSheet(s);
  EXPECT_EQ(f->mi_ReturnInvQrtTrans->Caption(), u8("اعلام برگشت سطر تحت مکان نما"));
  EXPECT_FALSE(f->mi_ConfirmInvQrtTrans->Enabled());
  {
    ModalSteps none;
    f->InspectMarkedLines(QrtStateConfirmed);
  }
  EXPECT_EQ(f->LinesCDS()->ChangeCount(), 0);
  f->Free();
}

VIVUR_ACC_ROADS(InvQrtLineOps);

}  // namespace
