// A receipt takes a temporary receipt's inspected lines, or lines picked
// in the temporary-receipt line list, from its insert menu: each line
// names its temporary-receipt line and keeps its request; the lines in
// inspection, rejected, moved to the next year or already received and
// the returns without a reference are counted in the report, and a second
// import of the same sheet offers nothing.
#include "core/ui/CommonDD_DM.h"
#include "inventory/base/ui/InvQrtArtsParams.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/tests/rcvxfer/RcvXferFixture.h"
#include "inventory/tempreceipts/ui/InvArtQrtArtImporter.h"
#include "inventory/tempreceipts/ui/InvQrtArtsDD_DM.h"
#include "inventory/tempreceipts/ui/InvQrtListParams.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace {

// toStdString gives UTF-8, so a failed comparison prints the Persian texts readably.
std::string qiText(const QString& s) { return s.toStdString(); }

// The pickers below are plain function pointers and can capture nothing, so a test hands them its
// choice through these two globals. SetUp resets both, so a choice doesn't leak into the next
// test.
int gSheet = 0;
QList<int> gLines;
// Replaces the sheet list: hands back gSheet with a fixed text. A gSheet of 0 acts as a cancelled
// pick, since the result is then false.
bool qiPickSheet(const TInvQrtArtListParams&, int& key, QString& text) {
  key = gSheet;
  text = QStringLiteral("1/7 - 1403/02/12");
  return gSheet > 0;
}
// Replaces the line list: appends gLines to the caller's keys and reports a cancelled pick when
// gLines is empty.
bool qiPickLines(QList<int>* keys, const TInvQrtTransListParams&) {
  *keys << gLines;
  return !gLines.isEmpty();
}

// Puts one temporary receipt with five lines into the database, each line with its own reason to
// be taken or refused, and swaps the two pickers for functions that answer without a window. The
// tests then drive the real menu items of a receipt and compare the messages, the lines in hand
// and the stored rows.
class QrtImport : public RcvXferEditor {
 protected:
  static void SetUpTestSuite() {
    RcvXferEditor::SetUpTestSuite();
    // A suite can be set up more than once in a process, for instance when it is instantiated
    // twice; the flag keeps the module registration to a single run.
    static std::once_flag once;
    std::call_once(once, [] {
      RegisterInvQrtArtsDDModule();
      CreateDDModules(nullptr);
    });
  }
  void SetUp() override {
    RcvXferEditor::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // tested here before rows are inserted. On this early return the saved pointers stay null,
    // which tells TearDown that the pickers were not replaced.
    if (IsSkipped() || HasFatalFailure())
      return;
    RegisterInvArtQrtArtImporter();
    savedSheet_ = TInvQrtArtImportDlg::PickSheet;
    savedLines_ = TInvArtQrtArtImporter::PickLines;
    TInvQrtArtImportDlg::PickSheet = qiPickSheet;
    TInvArtQrtArtImporter::PickLines = qiPickLines;
    gSheet = 0;
    gLines.clear();
    RequireStocksDD().RefreshStocksCache();
    // Built from the top down, because each insert needs the key returned by the one before: the
    // kind, the request sheet, then its line. That line is confirmed and asks for 20, and the
    // accepted temporary-receipt line below takes 5 of the same material against it.
    const int preKind = key("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (900, 'r') returning ipak_Key");
    const int preArt =
        key("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept) "
            "values (?, 1, 4, ?, ?) returning ipart_Key",
            {DbValue(preKind), DbValue::fromDateTime(EncodeDate(2024, 4, 1)), DbValue(int(kUserDept))});
    request =
        key("insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
            "iptr_Inserter, iptr_Confirmed, iptr_Confirmer) values (?, 1, 1024, ?, ?, ?, 1, ?) returning iptr_Key",
            {DbValue(preArt), DbValue(mat), DbValue(Currency(20)), DbValue(user), DbValue(user)});
    sheet = qrtSheet(7);
    // Stays without lines, because qrtLine writes to `sheet` and nowhere else.
    emptySheet = qrtSheet(8);
    // The line that can be imported: kind 1, amount 5, accepted, not moved, and tied to the
    // request. The four after it each fail for at least one reason, and the expected counts in the
    // tests depend on exactly this set.
    accepted = qrtLine(1, 1, 5, 1, false, request);
    pending = qrtLine(2, 1, 1, 0, false, 0);
    rejected = qrtLine(3, 1, 1, 2, false, 0);
    // Received into sheet s2 and carried to the next year: both counted.
    received = qrtLine(4, 1, 2, 1, true, 0);
    const int trans = goodsLine(s2, 9, 1, 0, Currency(2));
    // This link from a warehouse line is what makes the temporary-receipt line count as received;
    // the row in _InvQrtTranses itself is not touched.
    conn->execute(QStringLiteral("update _InvTranses set itr_InvQrtTransKey = ? where itr_TransKey = ?"),
                  {DbValue(received), DbValue(trans)});
    // A return of the current period without its reference.
    noRef = qrtLine(5, 20, 1, 1, false, 0);
  }
  // Puts back the pickers that SetUp saved and empties the import source, so suites that run later
  // in the process don't meet this one's replacements. The base goes last, after everything built
  // on top of it.
  void TearDown() override {
    if (savedSheet_)
      TInvQrtArtImportDlg::PickSheet = savedSheet_;
    if (savedLines_)
      TInvArtQrtArtImporter::PickLines = savedLines_;
    SetInvArtImport(TInvArtImportSource::TempReceipts, nullptr);
    RcvXferEditor::TearDown();
  }
  // Inserts a sheet header of series 1 and returns its key. Its date, 2 May 2024, lies before the
  // 1 June of the receipts made by newReceipt.
  int qrtSheet(int num) {
    return key(
        "insert into _InvQrtArts (iqart_InvCenterKey, iqart_StockKey, iqart_Series, iqart_Num, iqart_Dept, "
        "iqart_Date, iqart_Desc) values (?, ?, 1, ?, ?, ?, 'arrived') returning iqart_Key",
        {DbValue(center), DbValue(st12), DbValue(num), DbValue(int(kUserDept)),
         DbValue::fromDateTime(EncodeDate(2024, 5, 2))});
  }
  // A line of the sheet; state 0 in inspection, 1 accepted, 2 rejected.
  int qrtLine(int order, int kind, int amount, int state, bool moved, int preTrans) {
    // The bindings follow the column list by position. iqtr_Returned is the literal 0 between the
    // inspection date and iqtr_MovedToNFY, so it has no binding. Orders go in steps of 1024: order
    // 2 is stored as 2048. A line in state 0 gets a null inspector and inspection date, and a
    // preTrans of 0 becomes a null request.
    return key(
        "insert into _InvQrtTranses (iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, iqtr_MatKey, iqtr_InvCenterKey, "
        "iqtr_StockKey, iqtr_Amount, iqtr_Inserter, iqtr_State, iqtr_Inspector, iqtr_InspectDate, iqtr_Returned, "
        "iqtr_MovedToNFY, iqtr_InvPreTransKey, iqtr_SerialNum, iqtr_Desc) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "0, ?, ?, 'SN-1', 'box') returning iqtr_Key",
        {DbValue(sheet), DbValue(kind), DbValue(order * 1024), DbValue(mat), DbValue(center), DbValue(st12),
         DbValue(Currency(amount)), DbValue(user), DbValue(state),
         state > 0 ? DbValue(user) : DbValue::fromVariant(QVariant()),
         state > 0 ? DbValue::fromDateTime(EncodeDate(2024, 5, 3)) : DbValue::fromVariant(QVariant()),
         DbValue(moved ? 1 : 0), preTrans ? DbValue(preTrans) : DbValue::fromVariant(QVariant())});
  }
  // Opens an unsaved receipt dated 1 June 2024. The function returns a value, so it can't use
  // ASSERT; a wrong frame type is recorded here and comes back as null, and the callers must
  // assert on the result.
  TRcvInvArtCDSFrame* newReceipt() {
    auto* f = dynamic_cast<TRcvInvArtCDSFrame*>(NewInvArt(0, rcv, false, EncodeDate(2024, 6, 1)));
    EXPECT_NE(f, nullptr);
    // Stock and centre are the ones qrtLine gives its lines, so the receipt and the temporary
    // receipt agree on both.
    if (f) {
      set(f->DynCDS.get(), "iart_StockKey", st12);
      set(f->DynCDS.get(), "iart_InvCenterKey", center);
    }
    return f;
  }
  // The lines as "order:temporary receipt:request:kind:amount".
  static QStringList linesOf(TBaseInvArtCDSFrame* f) {
    // Walks the dataset itself, not a copy, so its cursor ends up past the last line. A caller
    // that reads a field afterwards has to go back with First.
    QStringList all;
    TOrvaCDS* lines = f->InHandTransesCDS();
    for (lines->First(); !lines->Eof(); lines->Next())
      all << QStringLiteral("%1:%2:%3:%4:%5")
                 .arg(SheetFieldInt(lines, "itr_Order"))
                 .arg(SheetFieldInt(lines, "itr_InvQrtTransKey"))
                 .arg(SheetFieldInt(lines, "itr_InvPreTransKey"))
                 .arg(SheetFieldInt(lines, "itr_TransKind"))
                 .arg(lines->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency().toString());
    return all;
  }
  QStringList storedLines(TBaseInvArtCDSFrame* f) {
    // Writes the stored rows in the same form as linesOf, so one expected list serves before and
    // after saving. Null links are turned into 0, and the sort by itr_Order makes the sequence
    // fixed.
    auto cur = conn->query(
        QStringLiteral("select itr_Order, coalesce(itr_InvQrtTransKey, 0), coalesce(itr_InvPreTransKey, 0), "
                       "itr_TransKind, itr_Amount from _InvTranses where itr_ArtKey = ? order by itr_Order"),
        {DbValue(artOf(sheetKeyOf(f)))});
    QStringList all;
    while (cur->next())
      all << QStringLiteral("%1:%2:%3:%4:%5")
                 .arg(cur->value(0).toInt())
                 .arg(cur->value(1).toInt())
                 .arg(cur->value(2).toInt())
                 .arg(cur->value(3).toInt())
                 .arg(Currency::fromRaw(cur->value(4).toInt64()).toString());
    return all;
  }
  // Runs as a modal step while the import dialog is open. It checks the caption and the preset of
  // the sheet list first, then presses the pick button, which goes through qiPickSheet and so
  // delivers gSheet, and closes with OK.
  static void pickSheet(TCustomForm* form) {
    auto* d = dynamic_cast<TInvQrtArtImportDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(qiText(d->Caption()), qiText(QStringLiteral("فراخواني يک برگه رسيد موقت")));
    TInvQrtArtListParams preset;
    d->PresetSheetList(preset);
    EXPECT_EQ(preset.Filter->StateCntCtrl, 1) << "only sheets still needing a warehouse receipt";
    EXPECT_TRUE(preset.Filter->StateCntCtrlLocked);
    EXPECT_TRUE(preset.Filter->FYLocked);
    d->btn_InvQrtArt->Click();
    d->SetModalResult(mrOk);
  }
  // Builds the expected report: the i-th count belongs to the i-th text, a zero leaves its text
  // out, and the closing sentence comes last. With {0, 0, 1, 1, 1, 1, 0, 1} the texts at index 2,
  // 3, 4, 5 and 7 appear, each with the number 1.
  static QString report(const char* const* texts, std::initializer_list<int> counts, const QString& end) {
    QStringList all;
    int i = 0;
    for (int c : counts) {
      if (c)
        all << FormatV(QString::fromUtf8(texts[i]), c);
      // Advances for zero counts too, otherwise the later counts would be paired with the wrong
      // texts.
      ++i;
    }
    all << end;
    return all.join(QStringLiteral("\r\r"));
  }

  // The pickers found by SetUp; null as long as they have not been replaced.
  bool (*savedSheet_)(const TInvQrtArtListParams&, int&, QString&) = nullptr;
  bool (*savedLines_)(QList<int>*, const TInvQrtTransListParams&) = nullptr;
  // Keys of the rows SetUp inserts; expected values are built from them, since the database hands
  // them out.
  int request = 0, sheet = 0, emptySheet = 0, accepted = 0, pending = 0, rejected = 0, received = 0, noRef = 0;
};

// The order is fixed, because report matches counts by position: 0 no financial pattern, 1 goods
// not tied to the stock, 2 awaiting inspection, 3 rejected, 4 moved to the next year, 5 already
// received, 6 kind not taken by the target, 7 return without its reference.
const char* const kSheetTexts[] = {
    "براي %d مورد از كالاهاي موجود در برگه رسيد موقت، الگوي عمليات مالي (انبار) تعيين نشده است. اين رخدادها "
    "فراخواني نشدند.",
    "در %d سطر برگه رسيد موقت، كالا فاقد ارتباط با انبار موردنظر ميباشد. سطرهاي حاوي اين كالاها فراخواني نشدند.",
    "وضعيت بازرسي %d سطر برگه رسيد موقت، \"در انتظار\" است. اين رخدادها فراخواني نشدند.",
    "وضعيت بازرسي %d سطر برگه رسيد موقت، \"رد شده\" است.اين رخدادها فراخواني نشدند.",
    "%d سطر برگه رسيد موقت به سال بعد منتقل شدهاند. اين رخدادها فراخواني نشدند.",
    "%d سطر برگه رسيد موقت رسيد انبار شدهاند. اين رخدادها فراخواني نشدند.",
    "نوع رخداد %d سطر برگه رسيد موقت، از انواع رخداد قابل درج در برگه مقصد نميباشند. اين رخدادها فراخواني نشدند.",
    "%d سطر برگه رسيد موقت داراي رخدادهاي برگشت ميباشند اما \"مرجع برگشت\" در آنها تعيين نشده است. اين رخدادها "
    "فراخواني نشدند.",
};

// One sheet: the accepted line comes with its key, request and amount;
// every other line is counted once per reason. Saved, the link is stored;
// the same sheet imported again offers nothing.
TEST_P(QrtImport, ASheetGivesItsAcceptedLinesOnce) {
  gSheet = sheet;
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->mi_ImportInvQrtArt->Enabled());
  {
    ModalSteps steps;
    // The steps answer the windows in the order they appear: the dialog, the confirmation, the
    // report. Only the last two leave a message, hence the size of 2 below.
    steps.Then(pickSheet).Answer(mrYes).Answer(mrOk);
    EXPECT_EQ(qiText(seRaised([&] { f->mi_ImportInvQrtArt->Click(); })), "");
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_TRUE(steps.Messages[0].contains(QStringLiteral("برگه رسيد موقت: 1/7 - 1403/02/12\rتعداد سطرهاي برگه: 5")))
        << qiText(steps.Messages[0]);
    // Five reasons come from four lines: pending, rejected and noRef give one each, while
    // `received` is counted twice, as moved and as received. The accepted line is the one import
    // named at the end.
    EXPECT_EQ(qiText(steps.Messages[1]),
              qiText(report(kSheetTexts, {0, 0, 1, 1, 1, 1, 0, 1}, FormatV(QString::fromUtf8(SIQAImportImported), 1))));
  }
  // Order 1024, the accepted line's key, its request, kind 1 and amount 5, in the form linesOf
  // writes.
  const QStringList want = {QStringLiteral("1024:%1:%2:1:5").arg(accepted).arg(request)};
  EXPECT_EQ(linesOf(f), want);
  TOrvaCDS* lines = f->InHandTransesCDS();
  // linesOf left the cursor behind the last line.
  lines->First();
  // The serial number is compared only where the receipt's dataset has that column.
  if (TField* serial = lines->FindField(QStringLiteral("itr_SerialNum")))
    EXPECT_EQ(qiText(serial->AsString()), "SN-1");
  save(f);
  EXPECT_EQ(storedLines(f), want);
  TRcvInvArtCDSFrame* again = newReceipt();
  ASSERT_NE(again, nullptr);
  {
    ModalSteps steps;
    steps.Then(pickSheet).Answer(mrYes).Answer(mrOk);
    EXPECT_EQ(qiText(seRaised([&] { again->mi_ImportInvQrtArt->Click(); })), "");
    ASSERT_EQ(steps.Messages.size(), 2);
    // The received count rises from 1 to 2, because the accepted line is now linked from the saved
    // receipt. Nothing is left to take, so the closing sentence changes as well.
    EXPECT_EQ(qiText(steps.Messages[1]),
              qiText(report(kSheetTexts, {0, 0, 1, 1, 1, 2, 0, 1},
                            QStringLiteral("هيچيك از سطرهاي رسيد موقت انتخاب شده قابل فراخواني نيستند."))));
  }
  EXPECT_TRUE(linesOf(again).isEmpty());
}

// Picked lines: the confirmation names their number, the report speaks of
// temporary-receipt events.
TEST_P(QrtImport, PickedLinesAreTakenInTheirSheetsOrder) {
  // The pending line is picked as well, so one pick gives both a counted line and an imported one.
  gLines = {pending, accepted};
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  ModalSteps steps;
  // The picker is replaced and opens no window, so the first modal step is already the
  // confirmation.
  steps.Answer(mrYes).Answer(mrOk);
  EXPECT_EQ(qiText(seRaised([&] { f->mi_ImportInvQrtTranses->Click(); })), "");
  ASSERT_EQ(steps.Messages.size(), 2);
  EXPECT_EQ(qiText(steps.Messages[0]),
            qiText(QStringLiteral("درخواست فراخواني 2 رخداد رسيد موقت \r\rآيا تاييد ميكنيد؟")));
  EXPECT_EQ(qiText(steps.Messages[1]),
            qiText(QStringLiteral("وضعيت بازرسي 1 رخداد رسيد موقت، \"در انتظار\" است. اين رخدادها فراخواني نشدند.") +
                   QStringLiteral("\r\r") + FormatV(QString::fromUtf8(SIQAImportImported), 1)));
  EXPECT_EQ(linesOf(f), QStringList({QStringLiteral("1024:%1:%2:1:5").arg(accepted).arg(request)}));
}

// A sheet without lines and a dialog left without a sheet are refused
// before anything is appended.
TEST_P(QrtImport, AnEmptySheetOrNoSheetIsRefused) {
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  {
    ModalSteps steps;
    // One click meets three windows: OK without a sheet, the message refusing it, and the dialog
    // once more, which has to be cancelled to end the loop.
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
    steps.Answer(mrOk);
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    EXPECT_EQ(qiText(seRaised([&] { f->mi_ImportInvQrtArt->Click(); })), "");
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(qiText(steps.Messages[0]), qiText(QString::fromUtf8(SIQAImportNotChosen)));
  }
  gSheet = emptySheet;
  {
    ModalSteps steps;
    steps.Then(pickSheet);
    // Here the refusal arrives as an exception, not as a message, so its text is taken from
    // seRaised and no answer is queued.
    EXPECT_EQ(qiText(seRaised([&] { f->mi_ImportInvQrtArt->Click(); })), qiText(QString::fromUtf8(SIQAImportNoLines)));
  }
  EXPECT_TRUE(linesOf(f).isEmpty());
}

// The kinds a temporary-receipt line takes, and the list's preset: a
// sheet taking previous-period returns is offered the current period's.
TEST_P(QrtImport, ACurrentReturnBecomesThePreviousPeriodsWhenOnlyThatIsTaken) {
  TRcvInvArtCDSFrame* f = newReceipt();
  ASSERT_NE(f, nullptr);
  TInvArtQrtArtImporter importer(f, 1);
  // Bit n of the mask allows kind n; here kinds 1 and 32.
  importer.AllowedKinds = (uint64_t(1) << 1) | (uint64_t(1) << 32);
  // Kind 1 is allowed and stays. Kind 20 is not, but it may enter as 32, which is. Kinds 19 and 2
  // have no allowed counterpart and give -1.
  const struct { int kind, taken; } cases[] = {{1, 1}, {20, 32}, {19, -1}, {2, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(importer.TargetKind(c.kind), c.taken) << c.kind;
  TInvQrtTransListParams params;
  importer.PresetLineList(params);
  // The list filters on the temporary receipt's own kinds, so the allowed 32 shows up as bit 20,
  // the kind that is turned into it.
  EXPECT_EQ(params.Lines().TransKinds, (uint64_t(1) << 1) | (uint64_t(1) << 20));
  EXPECT_EQ(params.Lines().States, 2) << "accepted lines only";
  EXPECT_EQ(params.Lines().RctCtrl, 2) << "not yet received";
  EXPECT_EQ(params.Lines().MovedCtrl, 2) << "not moved to the next year";
}

// Two receipts take the same temporary receipt before either is saved:
// the first save stores the line, the server refuses the second, which
// keeps nothing of its write, and the line stays received once.
TEST_P(QrtImport, ALineTakenTwiceIsStoredOnce) {
  gSheet = sheet;
  std::vector<TRcvInvArtCDSFrame*> receipts;
  for (int i = 0; i < 2; ++i) {
    TRcvInvArtCDSFrame* f = newReceipt();
    ASSERT_NE(f, nullptr);
    ModalSteps steps;
    steps.Then(pickSheet).Answer(mrYes).Answer(mrOk);
    EXPECT_EQ(qiText(seRaised([&] { f->mi_ImportInvQrtArt->Click(); })), "");
    // The second receipt gets the line as well, because the first has not been saved yet.
    ASSERT_EQ(linesOf(f).size(), 1);
    receipts.push_back(f);
  }
  save(receipts[0]);
  // Counted after the first save, so the later comparison shows just what the refused save leaves
  // behind.
  const int sheetsBefore = number(QStringLiteral("select count(*) from _InvArts"));
  {
    // The refusal may come as a message or as an exception; both are gathered into one string, and
    // the test accepts either way.
    ModalSteps steps;
    steps.Answer(mrOk);
    const QString raised = seRaised([&] { EXPECT_FALSE(receipts[1]->ApplyUpdates()); });
    QStringList all = steps.Messages;
    all << raised;
    EXPECT_TRUE(all.join(QLatin1Char('|'))
                    .contains(QStringLiteral("رخداد رسيد موقت قبلا به عنوان مرجع در يک رخداد انبار بکار رفته است.")))
        << qiText(all.join(QLatin1Char('|')));
  }
  EXPECT_EQ(
      number(QStringLiteral("select count(*) from _InvTranses where itr_InvQrtTransKey = ?"), {DbValue(accepted)}), 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvArts")), sheetsBefore) << "the refused save keeps nothing";
}

VIVUR_ACC_ROADS(QrtImport);

}  // namespace
