// The bulk-edit dialog's OK checks, kind by kind: the questions before an
// empty value clears the marked lines, the account and detail codes
// resolved on the server (an operational account, an operational detail),
// and the description-only dialog of the module vouchers.
#include "AccEditorFixture.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/vouchers/ui/ArtMultiEditDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/RadioGroupItems.h"
#include "platform/ui/StdCtrls.h"

namespace {

// Feeds a table of cases to the modal bulk-edit dialog and compares the messages shown, the result
// of Execute and the TAMEParams it fills. The steps are queued in ModalSteps before Execute is
// called, because Execute returns only once the dialog has closed: one step fills the controls and
// clicks OK, then the answers meet the messages in order. A last part opens the dialog with
// DescOnly set and checks that the other kinds cannot be chosen.
class ArtMultiEditDlg : public AccEditorTest {};

TEST_P(ArtMultiEditDlg, OkChecksEachKind) {
  const int group = account({{"acc_num", 5}, {"acc_name", "group"}, {"acc_childrendigitcount", 2}});
  const int bank = account({{"acc_parentkey", group}, {"acc_num", 1}, {"acc_name", "bank"}});
  const int ali = detail({{"det_num", 10}, {"det_name", "ali"}});
  // One prefix gives both the table and its columns: "Acc" becomes select acc_Code from _Accs
  // where acc_Key = ?. The codes are read back from the database, so the expectations do not
  // depend on how a group's number and its child's are joined.
  auto code = [this](const char* table, int key) {
    const QString t = QString::fromLatin1(table);
    return conn->scalar(QStringLiteral("select %1_Code from _%2s where %1_Key = ?").arg(t.toLower(), t), {DbValue(key)})
        .toString();
  };
  const QString groupCode = code("Acc", group), bankCode = code("Acc", bank), aliCode = code("Det", ali);
  const QString notLeaf = FormatV(u(SAccNotLeaf), groupCode, QStringLiteral("group"));
  struct Case {
    const char* what;
    // The index in the radio group: 0 description, 1 debit, 2 credit, 3 account, 4 to 8 details 1
    // to 5. Kind 6 therefore asks about detail 6 - 3 = 3.
    int kind;
    QString text;                       // description or code
    int amount;                         // kinds 1 and 2
    std::vector<TModalResult> answers;  // to the messages, in order
    QStringList messages;               // expected
    bool ok;                            // closed with OK
    int accKey, detKey;                 // expected on OK
  } cases[] = {
      {"an empty description, No", 0, {}, 0, {mrNo}, {u(SAMEEmptyDesc)}, false, 0, 0},
      {"an empty description, Yes", 0, {}, 0, {mrYes}, {u(SAMEEmptyDesc)}, true, 0, 0},
      {"a description", 0, QStringLiteral("نقل از انبار"), 0, {}, {}, true, 0, 0},
      {"no debit amount, No", 1, {}, 0, {mrNo}, {u(SAMEZeroAmount)}, false, 0, 0},
      {"a credit amount", 2, {}, 25, {}, {}, true, 0, 0},
      {"an operational account", 3, bankCode, 0, {}, {}, true, bank, 0},
      {"a group account", 3, groupCode, 0, {mrOk}, {notLeaf}, false, 0, 0},
      {"no code for detail 3, Yes", 6, {}, 0, {mrYes}, {FormatV(u(SAMEEmptyDet), 3)}, true, 0, 0},
      {"no code for detail 5, No", 8, {}, 0, {mrNo}, {FormatV(u(SAMEEmptyDet), 5)}, false, 0, 0},
      {"a detail of level 1", 4, aliCode, 0, {}, {}, true, 0, ali},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TAMEParams p;
    QStringList messages;
    bool result = false;
    {
      ModalSteps steps;
      steps.Then([&](TCustomForm* f) {
        auto* d = dynamic_cast<TArtMultiEditDlg*>(f);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->lbl_MSCount->Caption(), QStringLiteral("4"));
        d->rg_EditKind->SetItemIndex(c.kind);
        EXPECT_EQ(d->edt_Desc->Enabled(), c.kind == 0);
        EXPECT_EQ(d->edt_Amount->Enabled(), c.kind == 1 || c.kind == 2);
        EXPECT_EQ(d->edt_AccCode->Enabled(), c.kind == 3);
        EXPECT_EQ(d->edt_DetCode->Enabled(), c.kind >= 4);
        // One text column serves three edits, so the edits of the other kinds are emptied.
        d->edt_Desc->SetText(c.kind == 0 ? c.text : QString());
        d->edt_AccCode->SetText(c.kind == 3 ? c.text : QString());
        d->edt_DetCode->SetText(c.kind >= 4 ? c.text : QString());
        d->edt_Amount->SetAsInteger(c.amount);
        d->btn_OK->Click();
      });
      for (TModalResult a : c.answers)
        steps.Answer(a);
      // After a No or a refused code the dialog is still open. This extra step closes it with
      // mrCancel, which makes Execute return false.
      if (!c.ok)
        steps.Then([](TCustomForm* f) {
          ASSERT_NE(dynamic_cast<TArtMultiEditDlg*>(f), nullptr) << "the dialog stays open";
          f->SetModalResult(mrCancel);
        });
      result = TArtMultiEditDlg::Execute(4, p);
      // Copied out because steps ends with this block.
      messages = steps.Messages;
    }
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(result, c.ok);
    if (!c.ok)
      continue;
    EXPECT_EQ(p.EditKind, c.kind);
    EXPECT_EQ(p.NewAccKey, c.accKey);
    EXPECT_EQ(p.NewDetKey, c.detKey);
    // The other kinds carry amount 0, so this also checks that they return no amount.
    EXPECT_EQ(p.NewAmount, Currency::fromInt64(c.amount));
    if (c.kind == 0) {
      EXPECT_EQ(p.NewDesc, c.text);
    }
    if (c.kind == 3) {
      EXPECT_EQ(p.NewAccCode, bankCode);
    }
    if (c.kind >= 4) {
      EXPECT_EQ(p.NewDetCode, c.text);
    }
  }

  // The module vouchers' dialog offers the description only.
  TAMEParams p;
  p.DescOnly = true;
  // Preset to a detail kind on purpose: DescOnly must win, so the dialog opens on kind 0 and hands
  // 0 back.
  p.EditKind = 5;
  p.NewDesc = QStringLiteral("kept");
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = static_cast<TArtMultiEditDlg*>(f);
      EXPECT_EQ(d->rg_EditKind->ItemIndex(), 0);
      EXPECT_TRUE(RadioGroupItemEnabled(d->rg_EditKind, 0));
      for (int i = 1; i <= 8; ++i)
        EXPECT_FALSE(RadioGroupItemEnabled(d->rg_EditKind, i)) << i;
      EXPECT_EQ(d->edt_Desc->GetText(), QStringLiteral("kept"));
      d->btn_OK->Click();
    });
    EXPECT_TRUE(TArtMultiEditDlg::Execute(1, p));
  }
  EXPECT_EQ(p.EditKind, 0);
  // The step never touches the text, so this shows the preset description passing through the
  // dialog unchanged.
  EXPECT_EQ(p.NewDesc, QStringLiteral("kept"));
}

}  // namespace

VIVUR_ACC_ROADS(ArtMultiEditDlg);
