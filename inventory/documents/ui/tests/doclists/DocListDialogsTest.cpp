// The sheet lists' dialogs on both backends, in process and over
// vivur-server: the renumbering dialog accepts "3/25" and refuses the
// rest with its message, its request renumbers in the database; the gap
// dialogs list the holes of a fixture's numbering by kind, warehouse and
// range, the temporary receipts' also with an empty range.
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/InvRenumRequests.h"
#include "inventory/documents/ui/InvArtMissingDlgs.h"
#include "inventory/documents/ui/InvRenumDlg.h"
#include "platform/ui/StdCtrls.h"
#include "sheeteditor/SheetEditorFixture.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

QString dlFa(const char* text) { return QString::fromUtf8(text); }

QStringList dlMemo(TMemo* m) {
  QStringList out;
  for (int i = 0; i < m->Lines()->Count(); ++i)
    out << m->Lines()->Strings(i);
  return out;
}

QString dlGap(int series, int num = 0) {
  const QString s = QStringLiteral("سري %1").arg(series);
  return num == 0 ? s : s.leftJustified(25, QLatin1Char(' ')) + QStringLiteral("شماره %1").arg(num);
}

class DocListDialogs : public SheetEditor {
 protected:
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The warehouses the session listed before the fixture's.
    RequireStocksDD().RefreshStocksCache();
  }
  template <class D>
  D* gapDialog() {
    auto* d = Create<D>(nullptr);
    dialogs.push_back(d);
    d->edt_StSeriesNum->SetText(QStringLiteral("1/"));
    d->InitDialog();
    return d;
  }
  void TearDown() override {
    for (TForm* d : dialogs)
      d->Free();
    dialogs.clear();
    SheetEditor::TearDown();
  }
  // The refusal of a run, empty when it listed.
  static QString run(TBaseArtMissingDlg* d) {
    return seRaised([d] { d->btn_OKClick(nullptr); });
  }
  std::vector<TForm*> dialogs;
};

TEST_P(DocListDialogs, TheRenumberingDialogTakesSeriesSlashNumberOnly) {
  int series = 2, num = 10;
  {
    ModalSteps steps;
    const auto type = [](const char* text) {
      return [text](TCustomForm* form) {
        auto* d = dynamic_cast<TInvRenumDlg*>(form);
        ASSERT_NE(d, nullptr);
        d->edt_SeriesNum->SetText(QString::fromLatin1(text));
        d->SetModalResult(mrOk);
      };
    };
    steps
        .Then([&](TCustomForm* form) {
          auto* d = dynamic_cast<TInvRenumDlg*>(form);
          ASSERT_NE(d, nullptr);
          EXPECT_EQ(d->GetText(), dlFa("شمارهگذاري مجدد برگههاي رسيد موقت"));
          EXPECT_EQ(d->lbl_Count->Caption(), dlFa("تعداد برگههاي علامتگذاري شده: 3"));
          // The last renumbering's series and number are offered again.
          EXPECT_EQ(d->edt_SeriesNum->GetCode(), QStringLiteral("2/10"));
          type("3/")(form);
        })
        .Answer(mrOk)
        .Then(type("25"))
        .Answer(mrOk)
        .Then(type(""))
        .Answer(mrOk)
        .Then(type("3/25"));
    EXPECT_TRUE(ExecInvRenumDlg(InvRenumInvQrtArts, 3, series, num));
    EXPECT_EQ(steps.Messages, QStringList(3, dlFa(SInvRenumBadSeriesNum)));
    EXPECT_EQ(series * 1000 + num, 3025);
  }

  ModalSteps cancel;
  cancel.Then([](TCustomForm* form) {
    EXPECT_EQ(form->GetText(), dlFa("شمارهگذاري مجدد برگههاي انبار"));
    form->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(ExecInvRenumDlg(InvRenumInvArts, 1, series, num));
  EXPECT_EQ(series * 1000 + num, 3025);
  // An unknown family opens nothing.
  EXPECT_FALSE(ExecInvRenumDlg(9, 1, series, num));
  EXPECT_FALSE(ExecInvRenumDlg(-1, 1, series, num));
  EXPECT_EQ(InvRenumCaption(8), dlFa("شمارهگذاري مجدد برگههاي هزينه"));

  // The request of the dialog's choice renumbers s2, s1 in that order.
  RequestRenumberArts(InvArtsRenumReqNo, QStringLiteral("%1,%2").arg(s2).arg(s1), num, series);
  const auto numbered = [&](int sheetKey) {
    return conn
        ->scalar(QStringLiteral("select iart_Series * 1000 + iart_Num from _InvArts where iart_Key = ?"),
                 {DbValue(sheetKey)})
        .toInt();
  };
  EXPECT_EQ(numbered(s2), 3025);
  EXPECT_EQ(numbered(s1), 3026);
  EXPECT_EQ(seRaised([&] { RequestRenumberArts(InvArtsRenumReqNo, QString::number(s4), 25, 3); }),
            dlFa("شماره برگه انبار تكراري است."));
  EXPECT_EQ(numbered(s4), 2001);
}

TEST_P(DocListDialogs, TheInventoryGapsFollowKindAndWarehouse) {
  sheet(plain, EncodeDate(2024, 3, 9), 1, st12, 1, 6);
  auto* d = gapDialog<TInvArtMissingDlg>();
  EXPECT_EQ(d->GetText(), dlFa(SInvArtMissingCaption));
  ASSERT_EQ(int(d->Kinds.size()), d->cb_ArtKind->Items()->Count());
  // Receipt kinds and issue kinds told apart by their arrows, in class
  // order; the first kind chosen.
  EXPECT_EQ(d->cb_ArtKind->ItemIndex(), 0);
  int plainAt = -1, byStockAt = -1;
  bool receiptsFirst = true, seenIssue = false;
  for (int i = 0; i < int(d->Kinds.size()); ++i) {
    const TInvArtKindInf& k = *d->Kinds[size_t(i)];
    EXPECT_EQ(d->cb_ArtKind->Items()->Strings(i), k.Name);
    const int cls =
        conn->scalar(QStringLiteral("select iak_Class from _InvArtKinds where iak_Key = ?"), {DbValue(k.Key)}).toInt();
    if (cls == 0) {
      EXPECT_TRUE(k.Name.startsWith(TInvVQParams::BackArrowText())) << k.Name.toStdString();
      receiptsFirst = receiptsFirst && !seenIssue;
    } else if (cls == 1) {
      EXPECT_TRUE(k.Name.startsWith(TInvVQParams::ForwardArrowText())) << k.Name.toStdString();
      seenIssue = true;
    }
    if (k.Key == plain)
      plainAt = i;
    if (k.Key == byStock)
      byStockAt = i;
  }
  EXPECT_TRUE(receiptsFirst);
  ASSERT_GE(plainAt, 0);
  ASSERT_GE(byStockAt, 0);

  // Kind plain: 1/1 (twice, two years), 1/2, 1/3 (other department), 1/6
  // and 2/1; the warehouse pair disabled and ignored.
  d->cb_ArtKind->SetItemIndex(plainAt);
  d->cb_ArtKindChange(nullptr);
  EXPECT_FALSE(d->cb_Stock->Enabled());
  d->edt_EndSeriesNum->SetText(QStringLiteral("2/1"));
  EXPECT_EQ(run(d), QString());
  EXPECT_EQ(dlMemo(d->mem_Result), QStringList({dlGap(1, 4), dlGap(1, 5)}));

  // A kind numbered per warehouse needs one; then only its sheets count.
  d->cb_ArtKind->SetItemIndex(byStockAt);
  d->cb_ArtKindChange(nullptr);
  EXPECT_TRUE(d->cb_Stock->Enabled());
  d->edt_EndSeriesNum->SetText(QStringLiteral("1/3"));
  EXPECT_EQ(run(d), dlFa(SInvMissingNoStock));
  EXPECT_EQ(dlMemo(d->mem_Result), QStringList());
  sheet(byStock, EncodeDate(2024, 5, 2), 1, st15, 1, 2);
  for (int i = 0; i < d->cb_Stock->Items()->Count(); ++i) {
    d->cb_Stock->SetItemIndex(i);
    if (TInvVQParams::SelectedComboKey(d->cb_Stock) == st12)
      break;
  }
  ASSERT_EQ(TInvVQParams::SelectedComboKey(d->cb_Stock), st12);
  EXPECT_EQ(run(d), QString());
  EXPECT_EQ(dlMemo(d->mem_Result), QStringList({dlGap(1, 2), dlGap(1, 3)}));
  // A reversed range and no kind are refused.
  d->edt_StSeriesNum->SetText(QStringLiteral("2/"));
  EXPECT_EQ(run(d), dlFa(SArtRangeError));
  d->edt_StSeriesNum->SetText(QStringLiteral("1/"));
  d->cb_ArtKind->SetItemIndex(-1);
  EXPECT_EQ(run(d), dlFa(SInvMissingNoKind));
  // A series/number text enters the condition as integers only.
  d->cb_ArtKind->SetItemIndex(plainAt);
  d->edt_EndSeriesNum->SetText(QStringLiteral("1/9 or 1=1"));
  EXPECT_FALSE(d->MissingSQL().contains(QStringLiteral("1=1")));
}

TEST_P(DocListDialogs, TheRequestAndTemporaryReceiptGaps) {
  const int preKind = key("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (907, 'r') returning ipak_Key");
  for (int n : {1, 3, 4, 7})
    key("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept) values "
        "(?, 1, ?, ?, 1) returning ipart_Key",
        {DbValue(preKind), DbValue(n), DbValue::fromDateTime(EncodeDate(2024, 2, 1))});
  auto* pre = gapDialog<TInvPreArtMissingDlg>();
  EXPECT_EQ(pre->GetText(), dlFa(SInvPreArtMissingCaption));
  EXPECT_FALSE(pre->cb_Stock->Visible());
  EXPECT_EQ(pre->cb_ArtKind->ItemIndex(), 0);
  for (int i = 0; i < pre->cb_ArtKind->Items()->Count(); ++i) {
    pre->cb_ArtKind->SetItemIndex(i);
    if (TInvVQParams::SelectedComboKey(pre->cb_ArtKind) == preKind)
      break;
  }
  ASSERT_EQ(TInvVQParams::SelectedComboKey(pre->cb_ArtKind), preKind);
  pre->edt_EndSeriesNum->SetText(QStringLiteral("1/7"));
  EXPECT_EQ(run(pre), QString());
  EXPECT_EQ(dlMemo(pre->mem_Result), QStringList({dlGap(1, 2), dlGap(1, 5), dlGap(1, 6)}));

  for (auto [series, n] : {std::pair{1, 1}, {1, 4}, {3, 2}})
    key("insert into _InvQrtArts (iqart_InvCenterKey, iqart_StockKey, iqart_Series, iqart_Num, iqart_Dept, "
        "iqart_Date) values (?, ?, ?, ?, 1, ?) returning iqart_Key",
        {DbValue(center), DbValue(st12), DbValue(series), DbValue(n), DbValue::fromDateTime(EncodeDate(2024, 2, 1))});
  auto* qrt = gapDialog<TInvQrtArtMissingDlg>();
  EXPECT_EQ(qrt->GetText(), dlFa(SInvQrtArtMissingCaption));
  EXPECT_FALSE(qrt->cb_ArtKind->Visible());
  EXPECT_FALSE(qrt->cb_Stock->Visible());
  qrt->edt_EndSeriesNum->SetText(QStringLiteral("3/2"));
  EXPECT_EQ(run(qrt), QString());
  EXPECT_EQ(dlMemo(qrt->mem_Result), QStringList({dlGap(1, 2), dlGap(1, 3), dlGap(2), dlGap(3, 1)}));
  // Both range texts empty: every temporary receipt is read (and, without
  // a start, series 0 is one nobody uses).
  qrt->edt_StSeriesNum->SetText(QString());
  qrt->edt_EndSeriesNum->SetText(QString());
  EXPECT_EQ(qrt->MissingSQL().indexOf(QStringLiteral("where")), -1);
  EXPECT_EQ(run(qrt), QString());
  EXPECT_EQ(dlMemo(qrt->mem_Result), QStringList({dlGap(0), dlGap(1, 2), dlGap(1, 3), dlGap(2), dlGap(3, 1)}));

  // Each dialog needs its facility.
  withoutFacilities({FacInvQrtArtMissing});
  ModalSteps refused;
  refused.Answer(mrOk);
  EXPECT_EQ(seRaised([] { Create<TInvQrtArtMissingDlg>(nullptr)->Free(); }), QStringLiteral("<silent>"));
  EXPECT_EQ(refused.Messages.size(), 1);
}

}  // namespace

VIVUR_ACC_ROADS(DocListDialogs);
