// A receipt copied whole into a new receipt from the editor's menu: the
// picker on the editor's kind, the confirmation with the source's counts,
// the lines with their price parts and dedicated counterparty, the general
// counterparty and the free lines as chosen; saved, the new sheet's
// business values equal the source's. The sheet being edited is refused
// as its own source.
#include "inventory/documents/ui/InvArtCopier.h"
#include "inventory/documents/ui/InvArtSelectDlg.h"
#include "inventory/documents/ui/tests/rcvxfer/RcvSampleSheets.h"
#include "platform/ui/ExtCtrls.h"

namespace {

class RcvWholeCopy : public RcvSampleSheets {
 protected:
  void TearDown() override {
    TInvArtCopier::PickSheet = nullptr;
    RcvSampleSheets::TearDown();
  }
  // The picker answers with the sheet; its parameters kept in `asked`.
  void pick(int sheetKey) {
    TInvArtCopier::PickSheet = [this, sheetKey](TInvArtSelectParams& p) {
      asked = QStringLiteral("%1|%2|%3").arg(p.ArtKindKey()).arg(p.AllStocks).arg(p.StartAtLast);
      p.InvArtKey = sheetKey;
      p.ArtDesc =
          text("select art_Desc from _Arts inner join _InvArts on iart_ArtKey = art_Key where iart_Key = ?", sheetKey);
      return true;
    };
  }
  QString asked;
};

TEST_P(RcvWholeCopy, AReceiptIsCopiedWholeAndSaved) {
  TRcvInvArtCDSFrame* f = sourceReceipt();
  ASSERT_NE(f, nullptr);
  const QStringList before = stored(f);
  const int source = sheetKeyOf(f);
  f->EnterViewMode();
  TRcvInvArtCDSFrame* g = newReceipt();
  ASSERT_NE(g, nullptr);
  pick(source);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TConfirmInvArtCopyDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->lbl_TransCount->Caption(), QStringLiteral("2"));
      EXPECT_EQ(d->lbl_FreeTransCount->Caption(), QStringLiteral("1"));
      EXPECT_EQ(d->lbl_InvArtDesc->Caption(), QStringLiteral("bolts & nuts &amp; more"));
      EXPECT_TRUE(d->cb_CopyInvArtDesc->Enabled());
      EXPECT_FALSE(d->cb_CopyInvArtDesc->Checked());
      EXPECT_TRUE(d->cb_CopyDelivAddr->Checked());
      d->cb_CopyInvArtDesc->SetChecked(true);
      d->cb_CopyGenOpp->SetChecked(true);
      d->cb_CopyFreeOpp->SetChecked(true);
      d->btn_OK->Click();
    });
    EXPECT_EQ(seRaised([&] { g->mi_CopyArt->Click(); }), QString());
  }
  EXPECT_EQ(asked, QStringLiteral("%1|1|1").arg(rcv));
  EXPECT_EQ(g->InHandTransesCDS()->RecordCount(), 2);
  save(g);
  EXPECT_EQ(stored(g), before);
  EXPECT_EQ(text("select art_Desc from _Arts where art_Key = ?", artOf(sheetKeyOf(g))),
            QStringLiteral("bolts & nuts &amp; more"));
  EXPECT_NE(artOf(sheetKeyOf(g)), artOf(source));
  g->Free();
  f->Free();
}

// Without the choices only the lines come over; the sheet itself is no
// source; a source without a description leaves its box disabled.
TEST_P(RcvWholeCopy, OnlyTheChosenPartsComeOverAndNeverFromItself) {
  TRcvInvArtCDSFrame* f = sourceReceipt();
  ASSERT_NE(f, nullptr);
  const int source = sheetKeyOf(f);
  conn->execute(QStringLiteral("update _Arts set art_Desc = null where art_Key = ?"), {DbValue(artOf(source))});
  f->EnterViewMode();
  TRcvInvArtCDSFrame* g = newReceipt();
  ASSERT_NE(g, nullptr);
  pick(source);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TConfirmInvArtCopyDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_FALSE(d->cb_CopyInvArtDesc->Enabled());
      d->btn_OK->Click();
    });
    EXPECT_EQ(seRaised([&] { TInvArtCopier::CopyArt(g); }), QString());
  }
  EXPECT_EQ(g->InHandTransesCDS()->RecordCount(), 2);
  EXPECT_EQ(g->FreeOppTransesCDS()->RecordCount(), 0);
  EXPECT_EQ(g->GenOppTransCDS()->RecordCount(), 0);
  save(g);
  pick(sheetKeyOf(g));
  g->ToggleEditMode();
  ASSERT_TRUE(g->IsEditing());
  {
    ModalSteps none;
    EXPECT_EQ(seRaised([&] { TInvArtCopier::CopyArt(g); }), u(SInvCopySelf));
  }
  g->Free();
  f->Free();
}

// A transfer copied whole: its lines with their counter lines, which keep
// their orders among their own; saved, the stock moves as the source's.
TEST_P(RcvWholeCopy, ATransferCopiesWithItsCounterLinesAndTheirOrders) {
  goodsLine(s1, 9, 0, 0, Currency(20));
  auto* f = dynamic_cast<TXferInvArtCDSFrame*>(NewInvArt(5, xfer, false, EncodeDate(2024, 6, 1)));
  ASSERT_NE(f, nullptr);
  set(f->DynCDS.get(), "iart_StockKey", st12);
  addLine(f, 45, 4, 0, 1, st12, mat, 0);
  for (const auto& [stock, amount] : {std::pair{st15, 1}, std::pair{st12, 3}}) {
    TClientDataSet* xo = f->XOTransesCDS();
    xo->Insert();
    set(xo, "itr_StockKey", stock);
    set(xo, "itr_Amount", money(amount));
    xo->Post();
  }
  saveWithGeneralOpp(f);
  const auto pairs = [&](TBaseInvArtCDSFrame* sheet) {
    auto c = conn->query(
        QStringLiteral("select t.itr_TransKind, t.itr_Amount, c.itr_TransKind, st_Code, c.itr_Amount, c.itr_Order "
                       "from _InvTranses c inner join _InvTranses t on c.itr_OppRefKey = t.itr_Key inner join "
                       "_Stocks on c.itr_StockKey = st_Key where t.itr_ArtKey = ? order by c.itr_Order"),
        {DbValue(artOf(sheetKeyOf(sheet)))});
    QStringList rows;
    while (c->next()) {
      QStringList r;
      for (int i = 0; i < 6; ++i)
        r << c->value(i).toString();
      rows << r.join(QLatin1Char('|'));
    }
    return rows;
  };
  const QStringList before = pairs(f);
  ASSERT_EQ(before.size(), 2);
  const int source = sheetKeyOf(f);
  f->EnterViewMode();
  auto* g = dynamic_cast<TXferInvArtCDSFrame*>(NewInvArt(5, xfer, false, EncodeDate(2024, 6, 2)));
  ASSERT_NE(g, nullptr);
  set(g->DynCDS.get(), "iart_StockKey", st12);
  pick(source);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TConfirmInvArtCopyDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->lbl_TransCount->Caption(), QStringLiteral("1")) << "counter lines are not counted";
      d->cb_CopyGenOpp->SetChecked(true);
      d->btn_OK->Click();
    });
    EXPECT_EQ(seRaised([&] { g->mi_CopyArt->Click(); }), QString());
  }
  ASSERT_EQ(g->InHandTransesCDS()->RecordCount(), 1);
  EXPECT_EQ(g->XOTransesCDS()->RecordCount(), 2);
  save(g);
  EXPECT_EQ(pairs(g), before);
  g->Free();
  f->Free();
}

VIVUR_ACC_ROADS(RcvWholeCopy);

}  // namespace
