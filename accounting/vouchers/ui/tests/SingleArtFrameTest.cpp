// The voucher viewer on both backends, in process and over vivur-server:
// the 200-line limit and its sums, stepping by number across or within
// departments, the questions of the main window about the current line.
#include "VoucherScreenFixture.h"

#include "client/SysInf.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"

namespace {

// Opens the voucher viewer on vouchers written straight to the database and drives it by its
// paging, reading and line-copying methods and by window messages. The class adds nothing to its
// base; it gives the suite its name. Vouchers and lines are stored before open(), and their keys
// are kept because the checks compare them with frame->ArtKey. Some tests delete a row behind the
// open viewer to see what the next read does. A test that opens the viewer twice frees the first
// frame and clears the pointer in between.
class SingleArtFrame : public VoucherScreenTest {};

}  // namespace

TEST_P(SingleArtFrame, LongVouchersShowTheirFirst200LinesWithoutSums) {
  const int acc = account({{"acc_num", 1}, {"acc_name", "cash"}});
  // The first two get 250 lines, over the limit of 200, and the third exactly 200, the boundary.
  const int big = voucher(1, 1, 1), next = voucher(2, 2, 1), exact = voucher(3, 3, 1);
  lines(big, acc, 250);
  lines(next, acc, 250);
  lines(exact, acc, 200);
  open(true, 1, big);
  ASSERT_NE(lines(), nullptr);
  EXPECT_EQ(lines()->RecordCount(), 200);
  EXPECT_TRUE(frame->LinesLimited());
  EXPECT_EQ(frame->pnl_LimitedRead->Caption(), QString::fromUtf8("اين سند بيش از 200 سطر دارد "));
  EXPECT_TRUE(frame->btn_LimitedRead->Visible());
  // Sums over 200 of the 250 lines would look like the voucher's totals without being them, so
  // they stay off until all lines are read.
  EXPECT_FALSE(lines()->AggregatesActive());
  EXPECT_EQ(frame->GetText(), frame->Caption + QStringLiteral(" - 1"));

  frame->btn_LimitedRead->Click();
  EXPECT_EQ(lines()->RecordCount(), 250);
  EXPECT_FALSE(frame->LinesLimited());
  EXPECT_TRUE(frame->pnl_LimitedRead->Caption().isEmpty());
  EXPECT_FALSE(frame->btn_LimitedRead->Visible());
  EXPECT_TRUE(lines()->AggregatesActive());

  frame->NextPrevPage(true);
  EXPECT_EQ(frame->ArtKey, next);
  EXPECT_EQ(lines()->RecordCount(), 200) << "the next voucher is limited again";
  EXPECT_TRUE(frame->LinesLimited());
  // Exactly 200 lines count as limited; reading all shows no notice.
  frame->NextPrevPage(true);
  EXPECT_EQ(frame->ArtKey, exact);
  EXPECT_TRUE(frame->LinesLimited());
  frame->ReadAllLines();
  EXPECT_EQ(lines()->RecordCount(), 200);
  EXPECT_FALSE(frame->LinesLimited());
}

TEST_P(SingleArtFrame, NavigationKeepsToTheNumberingScope) {
  // Overall numbers 16 to 19; department 1 numbers its own 1 to 3.
  const int v16 = voucher(16, 1, 1), v17 = voucher(17, 2, 1), v18 = voucher(18, 1, 2), v19 = voucher(19, 3, 1);
  // Number 20 follows 19 directly, so a step that ignored the module would land on it.
  voucher(20, 4, 1, 2);  // another module's
  open(true, 1, v17);
  frame->NextPrevPage(true);
  EXPECT_EQ(frame->ArtKey, v18) << "across departments the next art_Num";
  frame->NextPrevPage(true);
  EXPECT_EQ(frame->ArtKey, v19);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    // The user is told by a message box and the call then ends with EAbort; the viewer must still
    // be on v19 afterwards.
    EXPECT_THROW(frame->NextPrevPage(true), EAbort) << "voucher 20 is the inventory's";
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], QString::fromUtf8("سند \"بعدي\" وجود ندارد."));
  }
  EXPECT_EQ(frame->ArtKey, v19);
  frame->Free();
  frame = nullptr;

  open(false, 1, v17);
  // Numbering within the department shows 2, the voucher's art_NumInDept, not its overall 17.
  EXPECT_EQ(frame->GetShownNum(), 2);
  frame->NextPrevPage(true);
  // From 2 to 3 within department 1; v18, overall number 18, lies between them but belongs to
  // department 2.
  EXPECT_EQ(frame->ArtKey, v19) << "within department 1 by art_NumInDept";
  frame->NextPrevPage(false);
  frame->NextPrevPage(false);
  EXPECT_EQ(frame->ArtKey, v16);
  // The 3 is read in the current scope, as department 1's third voucher, which is overall number
  // 19.
  frame->GotoArtNum(3);
  EXPECT_EQ(frame->ArtKey, v19);
  // Unlike paging past the end, a missing number is reported by an exception that carries the
  // text, so no dialog answer is queued.
  try {
    frame->GotoArtNum(7);
    ADD_FAILURE() << "no voucher 7";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8("سند با شماره 7 يافت نشد."));
  }
  frame->GotoArtNumOrLast(7, false);
  EXPECT_EQ(frame->ArtKey, v19);
  frame->LastPage();
  EXPECT_EQ(frame->ArtKey, v19);

  // "first" reaches the smallest number once number 1 is gone.
  frame->FirstPage();
  EXPECT_EQ(frame->ArtKey, v16);
  conn->execute(QStringLiteral("delete from _Arts where art_Key = ?"), {DbValue(v16)});
  frame->FirstPage();
  EXPECT_EQ(frame->ArtKey, v17);
}

TEST_P(SingleArtFrame, DeletedVoucherIsReportedOnRefresh) {
  const int art = voucher(1, 1, 1);
  open(true, 1, art);
  conn->execute(QStringLiteral("delete from _Arts where art_Key = ?"), {DbValue(art)});
  ModalSteps steps;
  steps.Answer(mrOk);
  // Refreshing a voucher that is gone gives a message and no exception.
  frame->RefreshData(false);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], QString::fromUtf8("سند يافت نشد. احتمالا توسط كاربر ديگري حذف شده است."));
}

TEST_P(SingleArtFrame, MainWindowQuestionsAnswerTheCurrentLine) {
  const int group = account({{"acc_num", 2}, {"acc_name", "group"}, {"acc_childrendigitcount", 2}});
  const int acc = account({{"acc_parentkey", group}, {"acc_num", 1}, {"acc_name", "bank"}});
  const int det = detail({{"det_num", 10}, {"det_name", "ali"}});
  const int art = voucher(1, 1, 1);
  // Only the second detail level is filled, so the first detail that is set is not the first
  // level.
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det2Key, tr_Deb, tr_Cre) values "
                               "(?, 1, ?, ?, 10000, 0)"),
                {DbValue(art), DbValue(acc), DbValue(det)});
  open(true, 1, art);
  TArtDrill seen;
  // The routine holds a reference to the local variable seen, so it must be taken out again before
  // the test returns. Params is examined inside the routine; afterwards only the keys in the copy
  // are used.
  SetArtDrillRoutine(WM_ART_ACCLEDGER, [&seen](const TArtDrill& d) {
    seen = d;
    ASSERT_NE(d.Params, nullptr);
    // The frame's scope: every department, the accounting module only, no
    // drafts from a voucher that is not one.
    EXPECT_TRUE(d.Params->AllDepts);
    // Clears bit 0, the bit of state 0, which is the draft state, and keeps the other states.
    EXPECT_EQ(d.Params->SWParams(0).StateSet, ArtStateAll & ~1);
    EXPECT_EQ(d.Params->SWParams(2).StateSet, 0);
    EXPECT_EQ(int(d.Params->FYDate), int(EncodeDate(2024, 1, 1)));
  });
  // Sends the message through WndProc and hands back its Result: a key for the asking messages, 1
  // or 0 for whether a ledger was opened.
  auto ask = [this](unsigned msg) {
    TMessage m;
    m.Msg = msg;
    frame->WndProc(m);
    return int(m.Result);
  };
  lines()->First();
  EXPECT_EQ(ask(WM_ART_ASKACCKEY), acc);
  EXPECT_EQ(ask(WM_ART_ASKDETKEY), det) << "the first detail that is set";
  EXPECT_EQ(ask(WM_ART_ACCLEDGER), 1);
  EXPECT_EQ(seen.AccKey, acc);
  // DetKeys counts from 0, so tr_Det2Key is at index 1.
  EXPECT_EQ(seen.DetKeys[1], det);
  EXPECT_EQ(ask(WM_ART_ACCDATELEDGER), 0) << "no routine filled yet";
  EXPECT_EQ(frame->GetParentAccText(), QStringLiteral("2 - group"));
  // A new line has no account yet.
  lines()->Append();
  // The routine is still registered here; the 0 comes from the missing account.
  EXPECT_EQ(ask(WM_ART_ACCLEDGER), 0) << "a line without account";
  EXPECT_EQ(ask(WM_ART_DETLEDGER), 0);
  EXPECT_EQ(ask(WM_ART_ASKACCKEY), 0) << "a null account";
  lines()->Cancel();
  // Without this the registered routine would outlive seen and write to a variable that no longer
  // exists.
  SetArtDrillRoutine(WM_ART_ACCLEDGER, nullptr);
}

TEST_P(SingleArtFrame, CopyingThePreviousLine) {
  const int acc = account({{"acc_num", 1}, {"acc_name", "cash"}});
  const int art = voucher(1, 1, 1);
  lines(art, acc, 2);  // line 1 on the debit, line 2 on the credit
  open(true, 1, art);
  // On the first line there is nothing before it.
  frame->RememberLine(1, false);
  EXPECT_FALSE(frame->HasRememberedLine());
  lines()->Append();
  // With nothing remembered, pasting leaves the new line as it is.
  frame->PasteRememberedLine();
  EXPECT_TRUE(line("tr_AccKey")->IsNull());
  lines()->Cancel();
  lines()->First();
  frame->RememberLine(3, false);
  ASSERT_TRUE(frame->HasRememberedLine());
  EXPECT_EQ(lines()->RecNo(), 1) << "the lines return where they were";
  lines()->Append();
  frame->PasteRememberedLine();
  EXPECT_EQ(line("tr_AccKey")->AsInteger(), acc);
  EXPECT_EQ(line("tr_Cre")->AsCurrency(), Currency::fromDouble(1));
  // The copied line is a credit, so its debit may be either null or zero; the null test comes
  // first and spares reading an amount from a null field.
  EXPECT_TRUE(line("tr_Deb")->IsNull() || line("tr_Deb")->AsCurrency() == Currency());
  EXPECT_EQ(line("tr_Desc")->AsString(), QStringLiteral("line 2"));
  lines()->Cancel();
}

TEST_P(SingleArtFrame, VoucherDatesStayInTheCurrentFiscalYear) {
  const int art = voucher(1, 1, 1);
  open(true, 1, art);
  const TSysInf& inf = app->SysInf();
  TField* date = frame->DynCDS->FieldByName(QStringLiteral("art_Date"));
  frame->DynCDS->Edit();
  // Ten days after the year's start is inside the year; the refused date further down is the first
  // day after its end.
  const TDateTime inside = inf.CurFYStart + 10;
  EXPECT_NO_THROW(date->SetAsDateTime(inside));
  try {
    date->SetAsDateTime(inf.GetFiscalYearEnd() + 1);
    ADD_FAILURE() << "a date of the next year";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), FormatV(QString::fromUtf8("تاريخ سند بايد در محدوده سال مالي جاري (%s تا %s) باشد."),
                                   inf.DateToText(inf.CurFYStart), inf.DateToText(inf.GetFiscalYearEnd())));
  }
  // A refused date leaves the earlier accepted one in the field.
  EXPECT_EQ(int(date->AsDateTime()), int(inside));
  // Drops the pending edit, so the changed date is not stored.
  frame->DynCDS->Cancel();
}

VIVUR_ACC_ROADS(SingleArtFrame);
