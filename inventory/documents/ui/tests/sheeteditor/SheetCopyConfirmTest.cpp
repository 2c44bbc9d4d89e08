// The confirmation of a whole sheet's copy: the picked sheet's goods and
// free line counts as the server reads them, its description offered only
// when it has one, and the choices written back into the copier on OK
// only.
#include "inventory/documents/ui/InvArtCopier.h"
#include "inventory/documents/ui/InvArtMatSetCopier.h"
#include "inventory/documents/ui/InvArtSelectDlg.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"
#include "platform/ui/StdCtrls.h"

namespace {

class SheetCopyConfirm : public SheetEditor {
 protected:
  // A free line of the sheet's voucher (no goods line of its own).
  void freeLine(int sheetKey, int order) {
    const int art = artOf(sheetKey);
    key("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_OrgArtKey, tr_Desc) "
        "values (?, ?, ?, 50000, 0, 2, ?, 'free') returning tr_Key",
        {DbValue(art), DbValue(order), DbValue(acc), DbValue(art)});
  }
  TInvArtSelectParams picked(int sheetKey, const QString& desc) {
    TInvArtSelectParams p;
    p.SetCurrent(sheetKey, 1, 2, EncodeDate(2024, 3, 1), 12, artOf(sheetKey), 0, desc);
    return p;
  }
};

TEST_P(SheetCopyConfirm, TheCountsAndTheChoicesOfThePickedSheet) {
  freeLine(s2, 7);
  freeLine(s2, 8);
  const struct {
    const char* desc;
    bool descOffered;
    TModalResult answer;
    bool copyDescs, copyGenOpp, copyFreeLines, copyDelivAddr;
  } cases[] = {
      // Every box ticked and confirmed.
      {"monthly", true, mrOk, true, true, true, false},
      // Without a description its box stays off whatever is ticked.
      {"", false, mrOk, false, true, true, false},
      // A cancel leaves the copier as it was.
      {"monthly", true, mrCancel, false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.desc);
    SCOPED_TRACE(int(c.answer));
    TInvArtCopier copier(nullptr);
    ModalSteps steps;
    QStringList shown;
    bool offered = false;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TConfirmInvArtCopyDlg*>(form);
      ASSERT_NE(d, nullptr);
      shown << d->lbl_TransCount->Caption() << d->lbl_FreeTransCount->Caption() << d->lbl_InvArtDesc->Caption();
      offered = d->cb_CopyInvArtDesc->Enabled();
      EXPECT_TRUE(d->cb_CopyDelivAddr->Checked()) << "the copier's address choice";
      for (TCheckBox* b : {d->cb_CopyInvArtDesc, d->cb_CopyGenOpp, d->cb_CopyFreeOpp})
        b->SetChecked(true);
      d->cb_CopyDelivAddr->SetChecked(false);
      form->SetModalResult(c.answer);
    });
    copier.SelectParams = std::make_unique<TInvArtSelectParams>(picked(s2, QString::fromLatin1(c.desc)));
    EXPECT_EQ(TConfirmInvArtCopyDlg::Execute(copier), c.answer == mrOk);
    EXPECT_EQ(shown, QStringList({QStringLiteral("2"), QStringLiteral("2"), QString::fromLatin1(c.desc)}));
    EXPECT_EQ(offered, c.descOffered);
    EXPECT_EQ(copier.CopyDescs, c.copyDescs);
    EXPECT_EQ(copier.CopyGenOpp, c.copyGenOpp);
    EXPECT_EQ(copier.CopyFreeLines, c.copyFreeLines);
    EXPECT_EQ(copier.CopyDelivAddr, c.copyDelivAddr);
  }
  // A sheet without lines counts none.
  TInvArtCopier copier(nullptr);
  copier.SelectParams = std::make_unique<TInvArtSelectParams>(picked(s1, QString()));
  ModalSteps steps;
  QStringList shown;
  steps.Then([&](TCustomForm* form) {
    auto* d = dynamic_cast<TConfirmInvArtCopyDlg*>(form);
    ASSERT_NE(d, nullptr);
    shown << d->lbl_TransCount->Caption() << d->lbl_FreeTransCount->Caption();
    form->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(TConfirmInvArtCopyDlg::Execute(copier));
  EXPECT_EQ(shown, QStringList({QStringLiteral("0"), QStringLiteral("0")}));
}

VIVUR_ACC_ROADS(SheetCopyConfirm);

// The keys a list marked go into a statement in parts of 500 at most.
TEST(CopyKeyCondition, KeysGoInPartsOfBoundedSize) {
  QList<int> many;
  for (int k = 1; k <= 1001; ++k)
    many << k;
  const QString text = CopyKeyCondition("iptr_Key", many);
  EXPECT_EQ(text.count(QStringLiteral("iptr_Key in (")), 3);
  EXPECT_TRUE(text.startsWith(QStringLiteral("((iptr_Key in (1,2,"))) << text.left(40).toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral(",500)) or (iptr_Key in (501,"))) << "the first part ends at 500";
  EXPECT_TRUE(text.endsWith(QStringLiteral("or (iptr_Key in (1001)))")));
  EXPECT_EQ(CopyKeyCondition("iptr_Key", {7, 9}).toStdString(), "((iptr_Key in (7,9)))");
  EXPECT_EQ(CopyKeyCondition("iptr_Key", {}).toStdString(), "(1 = 0)");
}

}  // namespace
