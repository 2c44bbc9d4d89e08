// Pricing the inventory line list's marked rows at once, from its
// multi-price button, on both backends in process and over vivur-server:
// the rows the run takes (draft, incoming kinds), its two refusals and the
// dialog's; the counts the dialog shows; the lines priced by request 331
// and read back from the database with their voucher; a sheet another
// session has open answered No, reported and passed by; goods without a
// normal price reported, not an error; the questions as they are composed.
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/base/ui/tests/InvTestTexts.h"
#include "inventory/documents/MultiTransPriceRequests.h"
#include "inventory/documents/ui/InvMultiTransPriceMngr.h"
#include "inventory/documents/ui/InvTransListCDSFrame.h"
#include "platform/db/DbStatementWatch.h"
#include "platform/rtl/Literal.h"
#include "sheeteditor/SheetEditorFixture.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/VivURParams.h"

namespace {

using namespace MultiTransPriceRequests;

class MultiPriceRun : public SheetEditor {
 protected:
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireStocksDD().RefreshStocksCache();
    RegisterInvMultiTransPrice();
    // s1 and s4 hold receipts of the bolt (mat), s2 an issue; s4 also an
    // opening line of nut, which has a normal price; s3 is operational.
    nut =
        key("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey, mat_NormalUnitPrice) select '0108', "
            "'nut', mat_Unit, mat_FinPatKey, ? from _Mats where mat_Key = ? returning mat_Key",
            {DbValue(Currency(7)), DbValue(mat)});
    r1 = lineOf(goodsLine(s1, 1, 0, 0, Currency(2)));
    r4 = lineOf(goodsLine(s4, 1, 0, 0, Currency(3)));
    o4 = lineOf(goodsLine(s4, 2, 0, 0, Currency(5)));
    conn->execute(QStringLiteral("update _InvTranses set itr_TransKind = 37, itr_MatKey = ?, itr_InvCenterKey = null "
                                 "where itr_Key = ?"),
                  {DbValue(nut), DbValue(o4)});
    r3 = lineOf(goodsLine(s3, 1, 0, 0, Currency(4)));
    conn->execute(QStringLiteral("update _Arts set art_State = 1 where art_Key = ?"), {DbValue(artOf(s3))});
    issue = lineOf(goodsLine(s2, 3, 6));
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    SetInvTransMultiPricer(nullptr);
    SheetEditor::TearDown();
  }
  int lineOf(int transKey) {
    return conn->scalar(QStringLiteral("select itr_Key from _InvTranses where itr_TransKey = ?"), {DbValue(transKey)})
        .toInt();
  }
  Currency price(int itr) {
    return conn->scalar(QStringLiteral("select itr_Price from _InvTranses where itr_Key = ?"), {DbValue(itr)})
        .toCurrency();
  }
  Currency stockAmount(int itr) {
    return conn
        ->scalar(QStringLiteral("select tr_Deb - tr_Cre from _Transes where tr_Key = (select itr_TransKey from "
                                "_InvTranses where itr_Key = ?)"),
                 {DbValue(itr)})
        .toCurrency();
  }
  // The list of every line, its rows marked.
  TInvTransListCDSFrame* list(std::initializer_list<int> marked) {
    auto* f = Create<TInvTransListCDSFrame>(false, true);
    frames.push_back(f);
    TInvTransParams& p = *f->ListParams().Filter;
    p.AllDepts = true;
    p.SingleFY = false;
    p.ProcessOpenning = false;
    p.FactoredCtrl = 0;
    p.HideNoRemains = p.HideSolds = false;
    p.MergeRets = p.MergeAdjPrices = p.MergeAdjAmounts = p.UseArtRangeInDiffs = false;
    p.CostAbsorbCtrl = 0;
    p.EstPriceCtrl = 15;
    EXPECT_TRUE(f->PrepareReport(false));
    TDataSet* ds = f->DynCDS.get();
    for (int k : marked) {
      EXPECT_TRUE(ds->Locate(QStringLiteral("itr_Key"), k)) << k;
      f->dbg_List->SelectedRows()->Select(ds->GetBookmark(), true);
    }
    return f;
  }
  // The dialog's answer: the mode and the fixed price; its counts are
  // checked against the expected "marked/accepted/goods".
  static void answerDialog(ModalSteps& steps, int mode, int fixed, const QString& counts) {
    steps.Then([=](TCustomForm* form) {
      auto* d = dynamic_cast<TInvMultiTransPriceDlg*>(form);
      ASSERT_NE(d, nullptr);
      const auto count = [](TLabel* l, const char* head) { return visible(l->Caption()).remove(u8(head)); };
      EXPECT_EQ(count(d->lbl_MarkedCount, SMultiPriceMarkedCount) + QLatin1Char('/') +
                    count(d->lbl_AcceptedCount, SMultiPriceAcceptedCount) + QLatin1Char('/') +
                    count(d->lbl_MatCount, SMultiPriceMatCount),
                counts);
      (mode == mpkNormalPrice ? d->rb_NormalPrice : d->rb_FixedPrice)->SetChecked(true);
      d->rb_ModeClick(nullptr);
      if (mode == mpkFixedUnitPrice)
        d->edt_Price->SetAsCurrency(Currency(fixed));
      d->SetModalResult(mrOk);
    });
  }

  int nut = 0, r1 = 0, r4 = 0, o4 = 0, r3 = 0, issue = 0;
  std::vector<TChildFrame*> frames;
};

// Nothing marked, or only lines the run does not price (an issue, and a
// receipt of an operational sheet), is refused before the dialog.
TEST_P(MultiPriceRun, OnlyDraftIncomingLinesAreTaken) {
  const struct {
    const char* Case;
    std::initializer_list<int> Marked;
    const char* Message;
  } cases[] = {
      {"nothing marked", {}, SMultiPriceNoMarked},
      {"an issue and an operational receipt", {0, 1}, SMultiPriceNotAccepted},
  };
  for (const auto& c : cases) {
    std::vector<int> marked;
    for (int i : c.Marked)
      marked.push_back(i == 0 ? issue : r3);
    TInvTransListCDSFrame* f = marked.empty() ? list({}) : list({marked[0], marked[1]});
    TInvMultiTransPriceMngr m(f);
    EXPECT_EQ(seRaised([&] { m.Collect(); }), u8(c.Message)) << c.Case;
  }
}

// A draft opening line and an operational receipt marked with two draft
// receipts of one goods item: three accepted of four, two goods; at a
// fixed 100 each draft line is priced (its voucher line with it), the
// operational one is not, the marks go and the summary tells three.
TEST_P(MultiPriceRun, TheMarkedDraftLinesArePricedFromTheListsButton) {
  TInvTransListCDSFrame* f = list({o4, r3, r1, r4});
  ModalSteps steps;
  answerDialog(steps, mpkFixedUnitPrice, 100, QStringLiteral("4/3/2"));
  steps.Answer(mrOk);
  f->btn_MultiPriceClick(nullptr);
  EXPECT_EQ(steps.Messages, QStringList{u8(SMultiPricePriced).arg(3)});
  EXPECT_EQ(price(r1), Currency(200));
  EXPECT_EQ(price(r4), Currency(300));
  EXPECT_EQ(price(o4), Currency(500));
  EXPECT_EQ(stockAmount(r4), Currency(300));
  EXPECT_EQ(price(r3), Currency()) << "an operational sheet's line";
  EXPECT_EQ(f->MarkedCount(), 0);
}

// The fixed mode without a price does not close; cancelling ends the run
// with nothing priced and nothing told.
TEST_P(MultiPriceRun, TheFixedModeNeedsAPrice) {
  TInvTransListCDSFrame* f = list({r1});
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TInvMultiTransPriceDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->rb_FixedPrice->Checked()) << "the manager's mode at start";
    EXPECT_TRUE(d->edt_Price->Enabled());
    d->rb_NormalPrice->SetChecked(true);
    d->rb_ModeClick(nullptr);
    EXPECT_FALSE(d->edt_Price->Enabled());
    d->rb_FixedPrice->SetChecked(true);
    d->rb_ModeClick(nullptr);
    d->SetModalResult(mrOk);
  });
  steps.Answer(mrOk);
  steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
  RunMultiTransPrice(f);
  EXPECT_EQ(steps.Messages, QStringList{u8(SMultiPriceNoFixedPrice)});
  EXPECT_EQ(price(r1), Currency());
}

// s1 open in another session: asked, answered No, counted as locked; the
// run goes on to s4's lines. In the normal-price mode the bolt has none:
// counted and told, not an error.
TEST_P(MultiPriceRun, ALockedSheetAndGoodsWithoutANormalPriceAreReported) {
  const int art1 = artOf(s1);
  sessions->AddActLock(second()->Sid, 3, QVariant(QString::number(art1)));
  TInvTransListCDSFrame* f = list({r1, r4, o4});
  ModalSteps steps;
  answerDialog(steps, mpkNormalPrice, 0, QStringLiteral("3/3/2"));
  steps.Answer(mrNo);
  steps.Answer(mrOk);
  RunMultiTransPrice(f);
  ASSERT_EQ(steps.Messages.size(), 2);
  EXPECT_TRUE(steps.Messages[0].startsWith(u8(SMultiPriceLockedHead) + QStringLiteral("\r\r") +
                                           u8(SMultiPriceSheetSeriesNum).arg(1).arg(1) + QLatin1Char('\r')))
      << steps.Messages[0].toStdString();
  EXPECT_EQ(steps.Messages[1], u8(SMultiPricePriced).arg(1) + QStringLiteral("\r\r") + u8(SMultiPriceLocked).arg(1) +
                                   QStringLiteral("\r\r") + u8(SMultiPriceNoNormal).arg(1));
  EXPECT_EQ(price(r1), Currency()) << "left for the lock";
  EXPECT_EQ(price(r4), Currency()) << "no normal price";
  EXPECT_EQ(price(o4), Currency(35));
  sessions->ReleaseActLock(second()->Sid, 3, QVariant(QString::number(art1)));
}

// The two questions, line by line as the run asks them.
TEST_P(MultiPriceRun, TheQuestionsAreComposedLineByLine) {
  TMultiPriceLine l;
  l.Series = 2;
  l.Num = 14;
  l.ArtNum = 120;
  l.ArtNumInDept = 9;
  l.Date = EncodeDate(2024, 3, 1);
  const QString sheet = u8("شماره/سري برگه: 2/14") + QLatin1Char('\r') + u8("تاريخ: ") + SolarDateText(l.Date) +
                        QLatin1Char('\r') + u8("شماره سند: 9 (در کل 120)");
  EXPECT_EQ(TInvMultiTransPriceMngr::LockQuestion(l, QStringLiteral("ali"), QStringLiteral("pc7")),
            u8(SMultiPriceLockedHead) + QStringLiteral("\r\r") + sheet + QLatin1Char('\r') + u8("نام کاربر: ") +
                QChar(0x200F) + QStringLiteral("ali") + QLatin1Char('\r') + u8("نام رايانه: ") + QChar(0x200F) +
                QStringLiteral("pc7") + QStringLiteral("\r\r") + u8(SMultiPriceLockedRetry) + QStringLiteral("\r\r") +
                u8(SMultiPriceLockedNo) + QLatin1Char('\r') +
                u8("تکمه \"لغو\" يا کليد Esc منجر به قطع عمليات تعيين بهاي رخدادها خواهد شد."));
  EXPECT_EQ(TInvMultiTransPriceMngr::ErrorQuestion(l, QStringLiteral("boom")),
            u8(SMultiPriceErrorHead) + QStringLiteral("\r\r") + sheet + QStringLiteral("\r\r") + u8("پيغام خطا: boom") +
                QStringLiteral("\r\r") + u8(SMultiPriceErrorGoOn));
  TInvMultiTransPriceMngr m(nullptr);
  EXPECT_EQ(m.Summary(), QString()) << "nothing to tell";
  m.Failed = 2;
  EXPECT_EQ(m.Summary(), u8("تعيين بها در 2 رخداد با خطا مواجه شد."));
}

// A sheet another session opens after the run tested its lock, just as
// the request reads the line: the server refuses the line, and the run
// counts it as locked (no error question) and goes on.
TEST_P(MultiPriceRun, ASheetOpenedAfterTheLockTestIsCountedLocked) {
  const int art4 = artOf(s4);
  const int sid = second()->Sid;
  std::atomic<bool> taken{false};
  SetDbStatementWatch([&](const QString& sql, const QVector<DbValue>& values) {
    if (!taken && sql.contains(QLatin1String("i.itr_TransKey, i.itr_ArtKey")) && !values.isEmpty() &&
        values.first().toInt() == r4) {
      taken = true;
      sessions->AddActLock(sid, 3, QVariant(QString::number(art4)));
    }
  });
  struct Unwatch {
    ~Unwatch() { SetDbStatementWatch({}); }
  } unwatch;
  TInvMultiTransPriceMngr m(nullptr);
  m.Price = Currency(10);
  TMultiPriceLine l4, l1;
  l4.Key = r4;
  l4.ArtKey = art4;
  l4.MatKey = mat;
  l1.Key = r1;
  l1.ArtKey = artOf(s1);
  l1.MatKey = mat;
  EXPECT_TRUE(m.PriceLine(l4)) << "the run goes on";
  EXPECT_TRUE(taken);
  EXPECT_TRUE(m.PriceLine(l1));
  EXPECT_EQ(m.Locked, 1);
  EXPECT_EQ(m.Failed, 0);
  EXPECT_EQ(m.Priced, 1);
  EXPECT_EQ(price(r4), Currency()) << "the server refused the line";
  EXPECT_EQ(price(r1), Currency(20));
  sessions->ReleaseActLock(sid, 3, QVariant(QString::number(art4)));
}

// A line the server refuses for another reason (its sheet went
// operational after the list was read) counts as failed and asks whether
// to go on: yes goes on, no stops the run.
TEST_P(MultiPriceRun, AFailedLineAsksWhetherToGoOn) {
  TInvMultiTransPriceMngr m(nullptr);
  m.Price = Currency(10);
  TMultiPriceLine l3;
  l3.Key = r3;
  l3.ArtKey = artOf(s3);
  l3.MatKey = mat;
  l3.Series = 1;
  l3.Num = 3;
  for (const TModalResult answer : {mrYes, mrNo}) {
    ModalSteps steps;
    steps.Answer(answer);
    EXPECT_EQ(m.PriceLine(l3), answer == mrYes);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].startsWith(u8(SMultiPriceErrorHead) + QStringLiteral("\r\r") +
                                             u8(SMultiPriceSheetSeriesNum).arg(1).arg(3)))
        << steps.Messages[0].toStdString();
    EXPECT_TRUE(steps.Messages[0].contains(u8(SMultiPriceNotAccepted))) << "the server's text";
  }
  EXPECT_EQ(m.Failed, 2);
  EXPECT_EQ(m.Priced + m.Locked + m.NoNormal, 0);
}

}  // namespace

VIVUR_ACC_ROADS(MultiPriceRun);
