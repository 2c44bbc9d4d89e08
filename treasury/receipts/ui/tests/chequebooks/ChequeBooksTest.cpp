// Cheque books on both backends, in process and over vivur-server: the
// identification text from the database and on the client, the used and
// remaining sheets, the status and disabled choices as the list's WHERE,
// the database's refusal of a count below the issued sheets, of a range
// that leaves an issued number outside and of a second book of the same
// bank, start and series, the print form asked for before a save, the
// rights of each change, the status summary, and the pickers and views
// other screens reach the list through.
#include "../ReceiptsFixture.h"

#include "client/ui/MessageDlg.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "treasury/receipts/ui/CFCCbCDSFrame.h"
#include "treasury/receipts/ui/CFCCbDlgs.h"
#include "treasury/receipts/ui/CFCCbsDD_DM.h"
#include "treasury/receipts/ui/CFCDocsCDSFrame.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Decodes the literals as UTF-8, which the Persian texts need. The plain TESTs use it.
QString cbtU(const char* s) { return QString::fromUtf8(s); }

// Gives null when the form is not a floating child or holds another frame, which the steps assert
// on before use.
TCFCCbCDSFrame* cbtPickerOf(TCustomForm* form) {
  auto* f = dynamic_cast<TFloatChildForm*>(form);
  return f ? dynamic_cast<TCFCCbCDSFrame*>(f->Frame) : nullptr;
}

}  // namespace

TEST(ChequeBookText, ReadsAsTheBankThenSeriesAndRange) {
  // The last number is start + count - 1, so 1000 with 50 sheets ends at 1049 and a single sheet
  // repeats its number. The series stands in brackets before the range, and an empty one leaves no
  // brackets behind.
  const struct {
    const char* series;
    int st, count;
    const char* want;
  } cases[] = {
      {"", 1000, 50, "بانك ملي [1000-1049]"},
      {"ب/12", 1000, 50, "بانك ملي [(ب/12) 1000-1049]"},
      {"", 1, 1, "بانك ملي [1-1]"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CFCChequeBookDesc(cbtU("بانك ملي"), cbtU(c.series), c.st, c.count), cbtU(c.want)) << c.want;
}

TEST(ChequeBookStatus, TheWalkListsUnusedSheetsAndCountsVoidedAsUsed) {
  const TDateTime d1 = EncodeDate(2024, 3, 13), d2 = EncodeDate(2024, 3, 20);
  // The later date comes first, so the range in the text must be searched for and not taken from
  // the list order. The voided sheet has a zero date, which must not become the start of the
  // range.
  const std::vector<TCFCCbSheet> sheets{{1000, d2, Currency::fromInt64(100), false},
                                        {1001, 0, Currency::fromInt64(50), true},
                                        {1004, d1, Currency::fromInt64(25), false}};
  const QStringList lines = CFCCbStatusText(cbtU("ب [1000-1049]"), 1000, 50, sheets).split(QLatin1Char('\r'));
  // The first twelve lines are the head. Used sheets are 2 issued + 1 voided = 3, leaving 50 - 3 =
  // 47. The total of 175 is 100 + 50 + 25, so the amount of the voided sheet is in it.
  const QStringList head = lines.mid(0, 12);
  EXPECT_EQ(head, (QStringList{cbtU("دسته چك: ب [1000-1049]"), "", cbtU("تعداد كل برگها: 50"),
                               cbtU("تعداد برگ مصرف شده: 3 "), cbtU("    صادره: 2"), cbtU("    باطله: 1"),
                               cbtU("تعداد برگ باقيمانده: 47"), "", cbtU("جمع مبلغ چكهاي صادره: 175"), "",
                               cbtU("محدوده تاريخ چكهاي صادره از 1402/12/23 تا 1403/01/01"), ""}));
  QStringList unused = lines.mid(13);
  EXPECT_EQ(lines.value(12), cbtU("شماره برگهاي صادر نشده: "));
  EXPECT_EQ(unused.mid(0, 3), (QStringList{"1002", "1003", "1005"}));
  // The gap between 1001 and 1004 gives 2 numbers, and 1005 to 1049 gives 45.
  EXPECT_EQ(unused.size(), 2 + 45);
  EXPECT_EQ(unused.last(), QStringLiteral("1049"));
  // A book with no sheet issued: no dates, every sheet unused; a full one:
  // no unused part at all.
  const QString none = CFCCbStatusText(QStringLiteral("x"), 5, 2, {});
  EXPECT_FALSE(none.contains(cbtU("محدوده تاريخ")));
  EXPECT_TRUE(none.endsWith(cbtU("شماره برگهاي صادر نشده: \r5\r6")));
  // One sheet, already issued, so the walk has nothing to list and leaves out the title too. The
  // text then ends in the empty line after the head.
  const QString full = CFCCbStatusText(QStringLiteral("x"), 5, 1, {{5, d1, Currency(), false}});
  EXPECT_TRUE(full.endsWith(QStringLiteral("\r\r")));
  EXPECT_FALSE(full.contains(cbtU("صادر نشده")));
}

TEST(ChequeBooksParams, StatusBankAndDisabledBecomeTheWhere) {
  RequireCFCCbsDD();
  // A book is unfinished while its count is above its used sheets, and finished from equality on.
  // "Both" adds no status condition and showing disabled books adds no other, so with all banks
  // the whole text is empty. A bank of -1 means that the case leaves the bank choice alone.
  const struct {
    int status;
    bool hide;
    int bank;
    const char* where;
  } cases[] = {
      {CbStatusUnfinished, true, -1, "(cfccb_Count > cfcdc_Count) AND (cfccb_Disabled = 0)"},
      {CbStatusFinished, true, -1, "(cfccb_Count <= cfcdc_Count) AND (cfccb_Disabled = 0)"},
      {CbStatusBoth, false, -1, ""},
      {CbStatusBoth, false, 7, "(cfccb_CenterKey = 7)"},
  };
  for (const auto& c : cases) {
    TChequeBooksParams p;
    p.Status = c.status;
    p.HideDisabled = c.hide;
    if (c.bank > 0) {
      p.AllBanks = false;
      p.BankKey = c.bank;
    }
    EXPECT_EQ(p.WhereText(RequireCFCCbsDD().dsd_ChequeBooks), QString::fromLatin1(c.where)) << c.where;
  }
  TChequeBooksParams p;
  // Takes the centre's code and its key: the code appears in the caption below, while the WHERE
  // compares the key.
  p.FixBank(QStringLiteral("12"), 3);
  p.PrepareCaptions(RequireCFCCbsDD().dsd_ChequeBooks);
  QVariant v;
  p.GetVirtualValue(225, v);
  EXPECT_EQ(v.toString(), cbtU("دسته چكهاي يك بانك خاص (كد مركز 12)"));
  p.GetVirtualValue(226, v);
  // No status was chosen here, so this also shows that new parameters start at the unfinished
  // books.
  EXPECT_EQ(v.toString(), cbtU("دسته چكهاي ناتمام"));
  p.ApplyOrder(RequireCFCCbsDD().dsd_ChequeBooks);
  // Spaces are dropped so that the comparison rests on the columns and their order. The key comes
  // last and settles the order of books equal in the other three.
  EXPECT_EQ(RequireCFCCbsDD().dsd_ChequeBooks->OrderByClause.remove(QLatin1Char(' ')),
            QStringLiteral("op_Code,cfccb_Series,cfccb_StNum,cfccb_Key"));
}

// Adds to the receipts fixture one bank and one print form that the books refer to, helpers that
// write straight to the tables, and a main window for the tests that open views in it.
class ChequeBooks : public ReceiptsTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    // A skip or a fatal failure in the base SetUp leaves just that function, so it has to be
    // tested here before the connection is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCCbsDD();
    RequireCFCDocsDD();
    RegisterReceiptsCommands();
    bank = centre("12", OpKindBank, "بانك ملي");
    conn->execute(QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind) values (?, ?)"),
                  {DbValue(t("برگ چك ملي")), DbValue(ChequeSheetsPrintKind)});
    // The number is given by the database, so it is read back as the highest one right after the
    // insert.
    form = number(QStringLiteral("select max(pt_Num) from _PrnTemplate"));
  }
  void TearDown() override {
    // The frames go before the window that may hold them. The global main window pointer is
    // cleared before the host is freed, so that it never points to a freed form, and the base
    // cleans up last.
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    TReportParams::MainWindow = nullptr;
    if (host)
      host->Free();
    host = nullptr;
    ReceiptsTest::TearDown();
  }
  int book(int start, int count, const char* series = nullptr, int centreKey = 0) {
    // Written straight to the table, past the list and its client checks. A centreKey of 0 means
    // the fixture's bank, and a missing series is stored as null, not as empty text.
    conn->execute(QStringLiteral("insert into _CFCChequeBooks (cfccb_CenterKey, cfccb_StNum, cfccb_Count, "
                                 "cfccb_Series, cfccb_PrnTmplNum) values (?, ?, ?, ?, ?)"),
                  {DbValue(centreKey ? centreKey : bank), DbValue(start), DbValue(count),
                   series ? DbValue(t(series)) : DbValue(), DbValue(form)});
    return number(QStringLiteral("select max(cfccb_Key) from _CFCChequeBooks"));
  }
  void cheque(int bookKey, int num, bool voided = false) {
    conn->execute(QStringLiteral("insert into _CFCDocs (cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Date, cfcd_Amount, "
                                 "cfcd_ChequeBookKey, cfcd_Void) values (1, 1, ?, ?, ?, ?, ?)"),
                  {DbValue(num), DbValue::fromDateTime(EncodeDate(2024, 3, 13)), DbValue(Currency::fromRaw(1000000)),
                   DbValue(bookKey), DbValue(voided ? 1 : 0)});
  }
  TCFCCbCDSFrame* books(const std::function<void(TChequeBooksParams&)>& set = {}, bool selectMode = false) {
    auto* f = Create<TCFCCbCDSFrame>(selectMode);
    // Registered before anything can fail, so that TearDown frees it in any case.
    frames.push_back(f);
    if (set)
      set(f->CbParams());
    // The parameters have to be set by now, since this builds the list from them. Left alone they
    // show unfinished books and hide the disabled ones.
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // What the server's refusal of a save showed in its message box; the row
  // is given up.
  static QString refusal(TOrvaCDS& ds) {
    QStringList shown;
    {
      // The answer must be waiting before Post, which shows the server's refusal in a message box
      // and then aborts.
      ModalSteps steps;
      steps.Answer(mrOk);
      EXPECT_THROW(ds.Post(), EAbort);
      shown = steps.Messages;
    }
    // A refused row can still be in edit or insert. It is cancelled so that the next case starts
    // from the stored values.
    if (ds.State() != TDataSetState::dsBrowse)
      ds.Cancel();
    // Joined with a bar, so that a second, unexpected message would break the comparison.
    return shown.join(QLatin1Char('|'));
  }
  // The client's own refusal before anything is sent.
  static QString clientRefusal(TOrvaCDS& ds) {
    QString shown;
    // This refusal is raised as an exception with a text and not shown in a box, so no answer is
    // queued. An empty result means that the save went through.
    try {
      ds.Post();
    } catch (const Exception& e) {
      shown = e.message();
    }
    if (ds.State() != TDataSetState::dsBrowse)
      ds.Cancel();
    return shown;
  }
  // Keys of the rows made in SetUp. In the step lambdas a parameter also called form hides this
  // member.
  int bank = 0, form = 0;
  TParentForm* host = nullptr;
};

// The list computes each book's text, used and remaining sheets on the
// server; the status and disabled choices pick the rows.
TEST_P(ChequeBooks, TheListReadsTheTextUsedAndRemainingSheets) {
  // Three sheets of fifty are used, the voided one included, so this book is unfinished. The next
  // has its one sheet issued and is finished, and the third is unused but disabled.
  const int plain = book(1000, 50);
  cheque(plain, 1000);
  cheque(plain, 1001, true);
  cheque(plain, 1004);
  const int full = book(1, 1, "ب");
  cheque(full, 1);
  const int off = book(2000, 10);
  conn->execute(QStringLiteral("update _CFCChequeBooks set cfccb_Disabled = 1 where cfccb_Key = ?"), {DbValue(off)});
  const struct {
    int status;
    bool hide;
    QStringList descs;
  } cases[] = {
      {CbStatusUnfinished, true, {t("بانك ملي [1000-1049]")}},
      {CbStatusFinished, true, {t("بانك ملي [(ب) 1-1]")}},
      {CbStatusBoth, false, {t("بانك ملي [1000-1049]"), t("بانك ملي [2000-2009]"), t("بانك ملي [(ب) 1-1]")}},
  };
  for (const auto& c : cases) {
    TCFCCbCDSFrame* f = books([&](TChequeBooksParams& p) {
      p.Status = c.status;
      p.HideDisabled = c.hide;
    });
    // A book without a series sorts by the backend's rule for nulls.
    QStringList got = shown(f, "cfccb_Desc"), want = c.descs;
    got.sort();
    want.sort();
    EXPECT_EQ(got, want) << c.status;
  }
  TCFCCbCDSFrame* f = books();
  EXPECT_EQ(shown(f, "cfcdc_Count"), QStringList{"3"});
  EXPECT_EQ(shown(f, "cfccb_RemainedCount"), QStringList{"47"});
  EXPECT_EQ(shown(f, "pt_Desc"), QStringList{t("برگ چك ملي")});
  // The status is opened to both but the disabled books stay hidden, so two of the three remain.
  EXPECT_EQ(shown(books([](TChequeBooksParams& p) { p.Status = CbStatusBoth; }), "cfccb_Disabled").size(), 2);
  EXPECT_FALSE(RequireCFCCbsDD().IsChequeBookDisabled(plain));
  EXPECT_TRUE(RequireCFCCbsDD().IsChequeBookDisabled(off));
  // A key that no book has is answered with false and does not raise.
  EXPECT_FALSE(RequireCFCCbsDD().IsChequeBookDisabled(99999));
}

// The database keeps the issued sheets inside their book and one book of
// a bank, start and series; the client asks for the print form first.
TEST_P(ChequeBooks, TheDatabaseRefusesARangeThatLosesIssuedSheets) {
  const int b = book(1000, 50);
  cheque(b, 1000);
  cheque(b, 1001);
  cheque(b, 1004);
  TCFCCbCDSFrame* f = books();
  TOrvaCDS& ds = *f->DynCDS;
  // Sheets 1000, 1001 and 1004 are issued. A count of 2 is below the three issued. A count of 4 is
  // enough for three, but the range then ends at 1003 and loses 1004. A start of 1001 loses 1000.
  // A count of 5 ends exactly at 1004 and is saved.
  const struct {
    const char* field;
    int value;
    const char* message;  // empty: saved
  } cases[] = {
      {"cfccb_Count", 2, "تعداد برگهاي چك صادر شده از دسته چك بيش از \"تعداد\" برگهاي آن ميباشد."},
      {"cfccb_Count", 4, "برگ چکي با شماره خارج از محدوده تعيين شده براي دسته چک قبلا صادر شده است."},
      {"cfccb_StNum", 1001, "برگ چکي با شماره خارج از محدوده تعيين شده براي دسته چک قبلا صادر شده است."},
      {"cfccb_Count", 5, ""},
  };
  for (const auto& c : cases) {
    ds.Edit();
    ds.FieldByName(QString::fromLatin1(c.field))->SetAsInteger(c.value);
    if (!*c.message) {
      ds.Post();
      continue;
    }
    EXPECT_EQ(refusal(ds), t(c.message)) << c.field << c.value;
    // Packs both columns into one number: 50 * 10000 + 1000 = 501000, so a change of either would
    // show.
    EXPECT_EQ(number(QStringLiteral("select cfccb_Count * 10000 + cfccb_StNum from _CFCChequeBooks")), 501000);
  }
  EXPECT_EQ(number(QStringLiteral("select cfccb_Count from _CFCChequeBooks")), 5);
  // The client rebuilt the text as the count changed.
  EXPECT_EQ(ds.FieldByName(QStringLiteral("cfccb_Desc"))->AsString(), t("بانك ملي [1000-1004]"));
  // Five sheets less the three issued.
  EXPECT_EQ(ds.FieldByName(QStringLiteral("cfccb_RemainedCount"))->AsInteger(), 2);
}

TEST_P(ChequeBooks, ACopyKeepsTheStartWhichTheUniqueBookRuleRefuses) {
  book(1000, 50);
  TCFCCbCDSFrame* f = books();
  TOrvaCDS& ds = *f->DynCDS;
  // Standing past the last row makes the existing book the row above, which is the one the copy
  // takes.
  ds.Last();
  ds.Next();
  f->mi_CopyClick(nullptr);
  ASSERT_EQ(ds.State(), TDataSetState::dsInsert);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("cfccb_StNum"))->AsInteger(), 1000);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("cfccb_Count"))->AsInteger(), 50);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("op_Code"))->AsString(), QStringLiteral("12"));
  EXPECT_EQ(ds.FieldByName(QStringLiteral("pt_Desc"))->AsString(), t("برگ چك ملي"));
  EXPECT_EQ(refusal(ds), t("دسته چكي با همين مشخصات (شماره شروع و سري) از قبل براي همين مركز عمليات مالي تعريف شده "
                           "است."));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _CFCChequeBooks")), 1);
  // Another series is another book.
  ds.Last();
  // The refusal gave the copied row up, so the position is set again and the copy made anew.
  ds.Next();
  f->mi_CopyClick(nullptr);
  ds.FieldByName(QStringLiteral("cfccb_Series"))->SetAsString(QStringLiteral("2"));
  ds.Post();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _CFCChequeBooks where cfccb_Series = '2'")), 1);
  // A new book without its print form is held back.
  ds.Insert();
  // The defaults of a new row do not count as a change by the user.
  EXPECT_FALSE(ds.Modified());
  ds.FieldByName(QStringLiteral("op_Code"))->SetAsString(QStringLiteral("12"));
  ds.FieldByName(QStringLiteral("cfccb_StNum"))->SetAsInteger(5000);
  ds.FieldByName(QStringLiteral("cfccb_Count"))->SetAsInteger(10);
  // The text follows from the values just typed, before any save: 5000 + 10 - 1 = 5009.
  EXPECT_EQ(ds.FieldByName(QStringLiteral("cfccb_Desc"))->AsString(), t("بانك ملي [5000-5009]"));
  EXPECT_EQ(clientRefusal(ds), t(SCbPrnTmplMissing));
  // Still the first book and the one of series 2, so the row held back never reached the table.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _CFCChequeBooks")), 2);
}

TEST_P(ChequeBooks, EachChangeNeedsItsRightAndTheServerChecksIt) {
  book(1000, 50);
  TCFCCbCDSFrame* f = books();
  TOrvaCDS& ds = *f->DynCDS;
  // Right 338 covers inserting and editing, 339 deleting. The refusal comes before the operation
  // starts, with one message.
  for (auto [facility, change] : {std::pair<int, std::function<void()>>{338, [&] { ds.Insert(); }},
                                  {338, [&] { ds.Edit(); }},
                                  {339, [&] { ds.Delete(); }}}) {
    withoutFacilities({facility});
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(change(), EAbort) << facility;
    EXPECT_EQ(steps.Messages.size(), 1) << facility;
  }
  withoutFacilities({});
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_THROW(ds.Delete(), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{t(SCbDeleteConfirm)});
  }
  // Past the client's check the server refuses the change.
  withoutFacilities({338});
  // Without this handler the edit opens on the client, and the missing right is met by the server
  // at Post.
  ds.BeforeEdit = nullptr;
  ds.Edit();
  ds.FieldByName(QStringLiteral("cfccb_Count"))->SetAsInteger(60);
  // Any text will do: what counts is that a message was shown and, below, that the stored count is
  // unchanged.
  EXPECT_NE(refusal(ds), QString());
  EXPECT_EQ(number(QStringLiteral("select cfccb_Count from _CFCChequeBooks")), 50);
  // Without full use the list is read only.
  withoutFacilities({});
  setReceiptsUse(2);
  TCFCCbCDSFrame* ro = books();
  EXPECT_TRUE(ro->DynCDS->ReadOnly);
  for (TToolButton* b : {ro->btn_GridEdit, ro->btn_Insert, ro->btn_Delete})
    EXPECT_FALSE(b->Enabled());
}

// The summary reads the book's instruments from the server.
TEST_P(ChequeBooks, TheStatusSummaryShowsTheUnusedSheets) {
  const int b = book(1000, 50);
  cheque(b, 1000);
  cheque(b, 1001);
  cheque(b, 1004);
  TCFCCbCDSFrame* f = books();
  ModalSteps steps;
  QString text;
  steps.Then([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TCFCCbStatusDlg*>(form);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->GetText(), t(SCbStatusTitle));
    // Copied out while the dialog is open, because the checks run after it has closed.
    text = dlg->mm_Status->GetText();
    picture(dlg, "CFCCbStatusDlg.png");
    form->SetModalResult(mrCancel);
  });
  f->mi_StatusClick(nullptr);
  // The line ends may have become those of the text control, so both forms are accepted. Empty
  // lines at the end are dropped so that the last entry is the last sheet number.
  QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n")));
  while (!lines.isEmpty() && lines.last().isEmpty())
    lines.removeLast();
  EXPECT_EQ(lines.value(6), t("تعداد برگ باقيمانده: 47"));
  // Three cheques of 100 each.
  EXPECT_EQ(lines.value(8), t("جمع مبلغ چكهاي صادره: 300"));
  EXPECT_EQ(lines.mid(13, 3), (QStringList{"1002", "1003", "1005"}));
  EXPECT_EQ(lines.last(), QStringLiteral("1049"));
}

// The picker of the common buttons and of the instruments, the centre
// list's view of a bank's books and the issued cheques of a book.
TEST_P(ChequeBooks, PickersAndViewsReachTheList) {
  const int b1 = book(1000, 50);
  const int other = centre("13", OpKindBank, "بانك ملت");
  // Sheets 10 to 14 of the second bank, there to show whether a picker is held to one bank or open
  // to all.
  book(10, 5, nullptr, other);
  cheque(b1, 1000);
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      TCFCCbCDSFrame* f = cbtPickerOf(form);
      ASSERT_TRUE(f);
      EXPECT_TRUE(f->btn_Select->Visible());
      // Opened for bank "12", so the book of "13" must be missing.
      EXPECT_EQ(shown(f, "op_Code"), (QStringList{"12"}));
      f->DynCDS->First();
      f->btn_SelectClick(nullptr);
    });
    int key = 0;
    QString text;
    ASSERT_TRUE(ChequeBookHooks().Select(true, QStringLiteral("12"), key, text));
    EXPECT_EQ(key, b1);
    EXPECT_EQ(text, t("بانك ملي [1000-1049]"));
  }
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      TCFCCbCDSFrame* f = cbtPickerOf(form);
      ASSERT_TRUE(f);
      EXPECT_EQ(shown(f, "op_Code"), (QStringList{"12", "13"}));
      f->DynCDS->Last();
      f->btn_SelectClick(nullptr);
    });
    QString text;
    // With -1 the picker is not held to a bank and shows both books. The last row is the second
    // bank's, so the returned text shows that the row chosen in the step is the one used.
    ASSERT_TRUE(CommonDDServices()->SelectChequeBook(-1, text));
    EXPECT_EQ(text, t("بانك ملت [10-14]"));
  }
  // An unknown bank raises and leaves no frame.
  EXPECT_THROW(TCFCCbCDSFrame::ShowForBank(QStringLiteral("99"), true), Exception);
  host = Create<TParentForm>(nullptr);
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  // The views opened below go into this window, where the test then looks for them.
  TReportParams::MainWindow = host;
  TOpCentersCDSFrame* centresList = centres();
  EXPECT_TRUE(centresList->mi_ChequeBooks->Visible());
  centresList->DynCDS->Locate(QStringLiteral("op_Code"), QStringLiteral("13"));
  centresList->mi_ChequeBooksClick(nullptr);
  TCFCCbCDSFrame* forBank = nullptr;
  // The menu command hands back no frame, so it is found by its type among those of the window.
  for (TChildFrame* fr : host->Frames)
    if (auto* c = dynamic_cast<TCFCCbCDSFrame*>(fr))
      forBank = c;
  ASSERT_TRUE(forBank);
  // Handed to the fixture, so that TearDown frees it before the host.
  frames.push_back(forBank);
  EXPECT_EQ(shown(forBank, "cfccb_Desc"), (QStringList{t("بانك ملت [10-14]")}));
  EXPECT_TRUE(forBank->CbParams().BankFixed);
  // The issued cheques of a book: the instrument list held to it.
  TCFCCbCDSFrame* all = books();
  // The command works on the current row, so the book has to be found first.
  all->DynCDS->Locate(QStringLiteral("cfccb_Key"), b1);
  all->mi_IssuedChequesClick(nullptr);
  TCFCDocsCDSFrame* docs = nullptr;
  for (TChildFrame* fr : host->Frames)
    if (auto* d = dynamic_cast<TCFCDocsCDSFrame*>(fr))
      docs = d;
  ASSERT_TRUE(docs);
  frames.push_back(docs);
  // The book is passed on by its key, and the list under it shows that book's single cheque.
  EXPECT_EQ(docs->DocParams().CBKey, b1);
  EXPECT_EQ(shown(docs, "cfcd_Num"), QStringList{"1000"});
}

// The main window's command opens the list with its dialog.
TEST_P(ChequeBooks, TheCommandOpensTheListWithItsDialog) {
  book(1000, 50);
  // Found by name among the commands that SetUp registered; without that registration there would
  // be nothing to find.
  const TMainCommand* command = FindMainCommand(QStringLiteral("mi_cb"));
  ASSERT_TRUE(command);
  host = Create<TParentForm>(nullptr);
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  TReportParams::MainWindow = host;
  {
    ModalSteps steps;
    // The dialog is accepted as it stands, so the list that follows shows the default choice, the
    // unfinished books.
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TCFCCbReportDlg*>(form);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->GetText(), t("دسته چكها"));
      picture(form, "CFCCbReportDlg.png");
      form->SetModalResult(mrOk);
    });
    (*command)();
  }
  ASSERT_FALSE(host->Frames.empty());
  // The newest frame is the last one in the window, and the host was empty before the command.
  auto* list = dynamic_cast<TCFCCbCDSFrame*>(host->Frames.back());
  ASSERT_TRUE(list);
  frames.push_back(list);
  EXPECT_EQ(shown(list, "cfccb_Desc"), (QStringList{t("بانك ملي [1000-1049]")}));
  picture(list, "CFCCbList.png");
}

// Supplies the parameters that the TEST_P bodies above need in order to run. The plain TESTs on
// texts and parameters run without it.
VIVUR_ACC_ROADS(ChequeBooks);
