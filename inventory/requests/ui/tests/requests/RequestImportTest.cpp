// A receipt takes a request sheet's open lines from its insert menu, or
// request lines picked in the request-line list: each request line for
// what is neither delivered nor on a pending temporary receipt, each
// pending temporary-receipt line as a line of its own that names it; the
// skips counted in the report, the links stored with the save, and a
// second import offering nothing that is taken.
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/tests/rcvxfer/RcvXferFixture.h"
#include "inventory/requests/ui/InvArtPreArtImporter.h"
#include "inventory/requests/ui/InvPreArtListParams.h"
#include "inventory/requests/ui/InvPreTransListParams.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/WaitForm.h"

#include <QApplication>
#include <QTimer>

namespace {

std::string riText(const QString& s) { return s.toStdString(); }

int gSheet = 0;
QList<int> gLines;
bool riPickSheet(const TInvPreArtListParams&, int& key, QString& text) {
  key = gSheet;
  text = QStringLiteral("1/4 - 1403/01/13");
  return gSheet > 0;
}
bool riPickLines(QList<int>* keys, const TInvPreTransListParams*) {
  *keys << gLines;
  return !gLines.isEmpty();
}

class RequestImport : public RcvXferEditor {
 protected:
  void SetUp() override {
    RcvXferEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RegisterInvArtPreArtImporter();
    savedSheet_ = TInvPreArtImportDlg::PickSheet;
    savedLines_ = TInvArtPreArtImporter::PickLines;
    TInvPreArtImportDlg::PickSheet = riPickSheet;
    TInvArtPreArtImporter::PickLines = riPickLines;
    gSheet = 0;
    gLines.clear();
    conn->execute(QStringLiteral("update _InvCenters set ic_Roles = 63"));
    RequireStocksDD().RefreshStocksCache();
    const int preKind = key("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (900, 'r') returning ipak_Key");
    preArt = requestSheet(preKind, 4);
    emptyArt = requestSheet(preKind, 5);
    // Request A of 30: 5 delivered, 4 received from its temporary receipt
    // qB, 7 on the inspected receipt qA, 1 on qC still in inspection, 6
    // on the rejected qD; 30 - 9 - 7 - 1 = 13 left.
    rA = request(1, 30, true);
    storedLine(5, rA, 0);
    qA = qrt(rA, 1, 7, 1);
    qB = qrt(rA, 2, 4, 1);
    storedLine(4, rA, qB);
    qC = qrt(rA, 3, 1, 0);
    qrt(rA, 4, 6, 2);
    // B is not confirmed, C is delivered in full.
    rB = request(1, 3, false);
    rC = request(1, 2, true);
    storedLine(2, rC, 0);
  }
  void TearDown() override {
    if (savedSheet_)
      TInvPreArtImportDlg::PickSheet = savedSheet_;
    if (savedLines_)
      TInvArtPreArtImporter::PickLines = savedLines_;
    SetInvArtImport(TInvArtImportSource::Requests, nullptr);
    RcvXferEditor::TearDown();
  }
  int requestSheet(int preKind, int num) {
    return key(
        "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept, "
        "ipart_Desc) values (?, 1, ?, ?, ?, 'request') returning ipart_Key",
        {DbValue(preKind), DbValue(num), DbValue::fromDateTime(EncodeDate(2024, 4, 1)), DbValue(int(kUserDept))});
  }
  int request(int kind, int amount, bool confirmed) {
    ++order_;
    return key(
        "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
        "iptr_StockKey, iptr_InvCenterKey, iptr_Inserter, iptr_Confirmed, iptr_Confirmer, iptr_Desc) values (?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, 'req') returning iptr_Key",
        {DbValue(preArt), DbValue(kind), DbValue(order_ * 1024), DbValue(mat), DbValue(Currency(amount)), DbValue(st12),
         DbValue(center), DbValue(user), DbValue(confirmed ? 1 : 0),
         confirmed ? DbValue(user) : DbValue::fromVariant(QVariant())});
  }
  // A temporary receipt of May with one line for the request line; state
  // 0 in inspection, 1 accepted, 2 rejected.
  int qrt(int preTrans, int num, int amount, int state) {
    const int sheet =
        key("insert into _InvQrtArts (iqart_InvCenterKey, iqart_StockKey, iqart_Series, iqart_Num, iqart_Dept, "
            "iqart_Date, iqart_Desc) values (?, ?, 1, ?, ?, ?, 'arrived') returning iqart_Key",
            {DbValue(center), DbValue(st12), DbValue(num), DbValue(int(kUserDept)),
             DbValue::fromDateTime(EncodeDate(2024, 5, num))});
    return key(
        "insert into _InvQrtTranses (iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, iqtr_MatKey, iqtr_InvCenterKey, "
        "iqtr_StockKey, iqtr_Amount, iqtr_Inserter, iqtr_State, iqtr_Inspector, iqtr_InspectDate, iqtr_Returned, "
        "iqtr_MovedToNFY, iqtr_InvPreTransKey, iqtr_Desc) values (?, 1, 1024, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, "
        "'qrt') returning iqtr_Key",
        {DbValue(sheet), DbValue(mat), DbValue(center), DbValue(st12), DbValue(Currency(amount)), DbValue(user),
         DbValue(state), state > 0 ? DbValue(user) : DbValue::fromVariant(QVariant()),
         state > 0 ? DbValue::fromDateTime(EncodeDate(2024, 5, num)) : DbValue::fromVariant(QVariant()),
         DbValue(preTrans)});
  }
  // A stored line of sheet s2 taking the request or temporary receipt line.
  void storedLine(int amount, int preTrans, int qrtTrans) {
    const int trans = goodsLine(s2, 9, 1, 0, Currency(amount));
    conn->execute(QStringLiteral("update _InvTranses set itr_InvPreTransKey = ?, itr_InvQrtTransKey = ? where "
                                 "itr_TransKey = ?"),
                  {DbValue(preTrans), qrtTrans ? DbValue(qrtTrans) : DbValue::fromVariant(QVariant()), DbValue(trans)});
  }
  TRcvInvArtCDSFrame* newReceipt() {
    auto* f = dynamic_cast<TRcvInvArtCDSFrame*>(NewInvArt(0, rcv, false, EncodeDate(2024, 6, 1)));
    EXPECT_NE(f, nullptr);
    if (f) {
      TDataSet* head = f->DynCDS.get();
      set(head, "iart_StockKey", st12);
      set(head, "iart_InvCenterKey", center);
    }
    return f;
  }
  // The lines as "order:request:temporary receipt:amount".
  static QStringList linesOf(TBaseInvArtCDSFrame* f) {
    QStringList all;
    TOrvaCDS* lines = f->InHandTransesCDS();
    for (lines->First(); !lines->Eof(); lines->Next())
      all << QStringLiteral("%1:%2:%3:%4")
                 .arg(SheetFieldInt(lines, "itr_Order"))
                 .arg(SheetFieldInt(lines, "itr_InvPreTransKey"))
                 .arg(SheetFieldInt(lines, "itr_InvQrtTransKey"))
                 .arg(lines->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency().toString());
    return all;
  }
  QStringList storedLines(TBaseInvArtCDSFrame* f) {
    auto cur = conn->query(
        QStringLiteral("select itr_Order, coalesce(itr_InvPreTransKey, 0), coalesce(itr_InvQrtTransKey, 0), "
                       "itr_Amount from _InvTranses where itr_ArtKey = ? order by itr_Order"),
        {DbValue(artOf(sheetKeyOf(f)))});
    QStringList all;
    while (cur->next())
      all << QStringLiteral("%1:%2:%3:%4")
                 .arg(cur->value(0).toInt())
                 .arg(cur->value(1).toInt())
                 .arg(cur->value(2).toInt())
                 .arg(Currency::fromRaw(cur->value(3).toInt64()).toString());
    return all;
  }
  // The sheet import's dialog: the sheet picked with its button, OK.
  static void pickSheet(TCustomForm* form) {
    auto* d = dynamic_cast<TInvPreArtImportDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(riText(d->Caption()), riText(QStringLiteral("فراخواني يک برگه درخواست")));
    EXPECT_TRUE(d->Options.cb_EstimatedPrice->Enabled()) << "a receipt carries prices";
    TInvPreArtListParams preset;
    d->PresetSheetList(preset);
    EXPECT_TRUE(preset.Filter->HideClosedArts);
    EXPECT_FALSE(preset.Filter->IncQrtArts);
    EXPECT_TRUE(preset.Filter->FYLocked);
    d->btn_InvPreArt->Click();
    d->SetModalResult(mrOk);
  }
  QString sheetReport(std::initializer_list<std::pair<const char*, int>> parts, int imported) {
    QStringList all;
    for (const auto& [text, count] : parts)
      all << FormatV(QString::fromUtf8(text), count);
    all << FormatV(QString::fromUtf8(SIPAImportImported), imported);
    return all.join(QStringLiteral("\r\r"));
  }

  static constexpr char kNotConfirmed[] = "%d سطر برگه درخواست هنوز تاييد نشدهاند. سطرهاي تاييد نشده فراخواني نشدند.";
  static constexpr char kPending[] =
      "وضعيت بازرسي %d سطر برگه رسيد موقت، \"در انتظار\" است. اين رخدادها فراخواني نشدند.";

  bool (*savedSheet_)(const TInvPreArtListParams&, int&, QString&) = nullptr;
  bool (*savedLines_)(QList<int>*, const TInvPreTransListParams*) = nullptr;
  int preArt = 0, emptyArt = 0, rA = 0, rB = 0, rC = 0, qA = 0, qB = 0, qC = 0, order_ = 0;
};

// One request sheet: request A for its true remainder and its inspected
// temporary receipt qA as its own line; B unconfirmed and qC in inspection
// reported, C delivered and qB received passed over in silence. Saved, the
// links are stored; the same sheet imported again offers nothing.
TEST_P(RequestImport, ASheetGivesItsRemaindersAndPendingReceiptsOnce) {
  gSheet = preArt;
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->mi_ImportInvPreArt, nullptr);
  ASSERT_TRUE(f->mi_ImportInvPreArt->Enabled());
  {
    ModalSteps steps;
    steps.Then(pickSheet).Answer(mrYes).Answer(mrOk);
    EXPECT_EQ(riText(seRaised([&] { f->mi_ImportInvPreArt->Click(); })), "");
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_TRUE(steps.Messages[0].contains(QStringLiteral("برگه درخواست: 1/4 - 1403/01/13\rتعداد سطرهاي برگه: 3")))
        << riText(steps.Messages[0]);
    EXPECT_EQ(riText(steps.Messages[1]), riText(sheetReport({{kNotConfirmed, 1}, {kPending, 1}}, 2)));
  }
  const QStringList want = {QStringLiteral("1024:%1:0:13").arg(rA), QStringLiteral("2048:%1:%2:7").arg(rA).arg(qA)};
  EXPECT_EQ(linesOf(f), want);
  save(f);
  EXPECT_EQ(storedLines(f), want);
  // Nothing is left to take.
  TRcvInvArtCDSFrame* again = newReceipt();
  ASSERT_NE(again, nullptr);
  {
    ModalSteps steps;
    steps.Then(pickSheet).Answer(mrYes).Answer(mrOk);
    EXPECT_EQ(riText(seRaised([&] { again->mi_ImportInvPreArt->Click(); })), "");
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_TRUE(
        steps.Messages[1].endsWith(QStringLiteral("هيچيك از سطرهاي رسيد موقت انتخاب شده قابل فراخواني نيستند.")))
        << riText(steps.Messages[1]);
  }
  EXPECT_TRUE(linesOf(again).isEmpty());
}

// The stop button pressed while the lines are appended, and confirmed:
// the lines appended before it stay, no report follows, and the receipt
// saves them with their links.
TEST_P(RequestImport, AStopKeepsTheLinesAppendedAndTheSaveStoresThem) {
  gSheet = preArt;
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  QTimer stopper;
  stopper.setInterval(0);
  QObject::connect(&stopper, &QTimer::timeout, [&stopper] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* wait = dynamic_cast<TWaitForm*>(w);
          wait && wait->lbl_Mes2->Caption().startsWith(QString::fromUtf8(SInvCopyAppending).left(10))) {
        wait->StopRequested = true;
        stopper.stop();
      }
  });
  {
    ModalSteps steps;
    steps.Then(pickSheet);
    steps.Then([&stopper](TCustomForm* form) {
      stopper.start();
      form->SetModalResult(mrYes);
    });
    steps.Answer(mrYes);
    EXPECT_EQ(riText(seRaised([&] { f->mi_ImportInvPreArt->Click(); })), "<silent>");
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(riText(steps.Messages[0]), riText(QString::fromUtf8(SWaitStopQuestion)));
  }
  const QStringList kept = linesOf(f);
  ASSERT_FALSE(kept.isEmpty());
  EXPECT_EQ(kept.first(), QStringLiteral("1024:%1:0:13").arg(rA));
  save(f);
  EXPECT_EQ(storedLines(f), kept);
}

// Picked request lines: the same remainders through the line dialog, the
// centre typed by its code; the report speaks of request events.
TEST_P(RequestImport, PickedLinesGiveTheirRemainders) {
  gLines = {rA, rB};
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TInvArtImportInvPreTransesDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(riText(d->lbl_TransCount->Caption()), riText(QStringLiteral("تعداد سطرهاي انتخاب شده: 2")));
    d->edt_Center->SetText(QStringLiteral("3"));
    d->SetModalResult(mrOk);
  });
  steps.Answer(mrYes).Answer(mrOk);
  EXPECT_EQ(riText(seRaised([&] { f->mi_ImportInvPreTranses->Click(); })), "");
  ASSERT_EQ(steps.Messages.size(), 2);
  EXPECT_TRUE(steps.Messages[0].contains(QStringLiteral("تعداد رخدادهاي انتخاب شده: 2"))) << riText(steps.Messages[0]);
  EXPECT_EQ(riText(steps.Messages[1]),
            riText(sheetReport({{"%d رخداد درخواست تاييد نشدهاند. اين رخدادها فراخواني نشدند.", 1},
                                {"وضعيت بازرسي %d رخداد رسيد موقت، \"در انتظار\" است. اين رخدادها فراخواني نشدند.", 1}},
                               2)));
  EXPECT_EQ(linesOf(f),
            QStringList({QStringLiteral("1024:%1:0:13").arg(rA), QStringLiteral("2048:%1:%2:7").arg(rA).arg(qA)}));
}

// A sheet without lines is refused before anything is appended; the
// dialog keeps itself open without a sheet.
TEST_P(RequestImport, AnEmptySheetOrNoSheetIsRefused) {
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
    steps.Answer(mrOk);
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    EXPECT_EQ(riText(seRaised([&] { f->mi_ImportInvPreArt->Click(); })), "");
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(riText(steps.Messages[0]), riText(QString::fromUtf8(SIPAImportNotChosen)));
  }
  gSheet = emptyArt;
  {
    ModalSteps steps;
    steps.Then(pickSheet);
    EXPECT_EQ(riText(seRaised([&] { f->mi_ImportInvPreArt->Click(); })), riText(QString::fromUtf8(SIPAImportNoLines)));
  }
  EXPECT_TRUE(linesOf(f).isEmpty());
}

// A receipt's lines take the normal price times their amount and the
// estimated price when asked; an issue sheet offers neither.
TEST_P(RequestImport, PricesComeOnlyIntoAReceipt) {
  ASSERT_EQ(app->GetMainCurrFracCount(), 2) << "the hand values keep four decimals of price";
  conn->execute(QStringLiteral("update _Mats set mat_NormalUnitPrice = ? where mat_Key = ?"),
                {DbValue(Currency::fromString(QStringLiteral("12.3457"))), DbValue(mat)});
  gSheet = preArt;
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TInvPreArtImportDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->btn_InvPreArt->Click();
      d->Options.cb_UseNormalPrice->SetChecked(true);
      d->Options.cb_EstimatedPrice->SetChecked(true);
      d->SetModalResult(mrOk);
    });
    steps.Answer(mrYes).Answer(mrOk);
    EXPECT_EQ(riText(seRaised([&] { f->mi_ImportInvPreArt->Click(); })), "");
  }
  QStringList prices;
  TOrvaCDS* lines = f->InHandTransesCDS();
  for (lines->First(); !lines->Eof(); lines->Next())
    prices << lines->FieldByName(QStringLiteral("itr_Price"))->AsCurrency().toString() + QLatin1Char('/') +
                  QString::number(SheetFieldInt(lines, "itr_EstimatedPrice"));
  // 13 x 12.3457 = 160.4941 and 7 x 12.3457 = 86.4199, four decimals.
  EXPECT_EQ(prices, QStringList({QStringLiteral("160.4941/-1"), QStringLiteral("86.4199/-1")}));
  // The issue sheet: the boxes off whatever the importer held.
  TBaseInvArtCDSFrame* issue = NewInvArt(1, plain, false, EncodeDate(2024, 6, 1));
  ASSERT_NE(issue, nullptr);
  TInvArtPreArtImporter importer(issue, 0);
  importer.WithEstimatedPrice = importer.WithNormalPrice = true;
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TInvPreArtImportDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->Options.cb_EstimatedPrice->Enabled());
    EXPECT_FALSE(d->Options.cb_UseNormalPrice->Enabled());
    EXPECT_FALSE(d->Options.cb_EstimatedPrice->Checked());
    EXPECT_FALSE(d->Options.cb_UseNormalPrice->Checked());
    form->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(ExecInvPreArtImportDlg(&importer));
}

// The kind a request line takes: a current-period return the sheet does
// not take becomes the previous period's; a kind taken neither way is
// refused.
TEST_P(RequestImport, ACurrentReturnBecomesThePreviousPeriodsWhenOnlyThatIsTaken) {
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  TInvArtPreArtImporter importer(f, 0);
  importer.AllowedKinds = (uint64_t(1) << 1) | (uint64_t(1) << 27);
  const struct { int kind, taken; } cases[] = {{1, 1}, {15, 27}, {14, -1}, {2, -1}, {27, 27}};
  for (const auto& c : cases)
    EXPECT_EQ(importer.TargetKind(c.kind), c.taken) << c.kind;
}

VIVUR_ACC_ROADS(RequestImport);

}  // namespace
