// The clearing number picker behind the voucher editor's number fields, on
// both backends, in process and over vivur-server: a new number consumed
// even when the voucher is not saved, an existing number whose smaller
// remainder splits the line (the new part without number or instrument),
// the worksheet opened on a typed number, the voucher's own unsaved lines
// counted in and marked, and the dialog's refusals.
#include "accounting/vouchers/ui/ArtLineHandlers.h"
#include "accounting/vouchers/ui/tests/exchange/ExchangeFixture.h"
#include "admin/ShippedDefinitions.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/ForcedField.h"
#include "designer/print/PrnDefServer.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/RadioGroupItems.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/reconciliation/ReconShippedForms.h"
#include "treasury/reconciliation/ui/CLRNumPicker.h"
#include "treasury/reconciliation/ui/CLRTranses.h"
#include "treasury/reconciliation/ui/ClearingFrame.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QImage>
#include <QWidget>

namespace {

QString cpu8(const char* s) { return QString::fromUtf8(s); }

// The worksheet a modal host shows.
TClearingFrame* shownWorksheet(TCustomForm* f) {
  for (QWidget* w : static_cast<QWidget*>(f)->findChildren<QWidget*>())
    if (auto* c = dynamic_cast<TClearingFrame*>(w))
      return c;
  return nullptr;
}

class CLRNumPicker : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    ASSERT_TRUE(app->IsSWFullUse(1));
    InstallCLRNumPicker();
    // Saved lines of the bank: number 5 a 100 debit, number 6 a 100
    // credit, number 12 a 40 debit; number 5 also on another account.
    saved = artOf(1, userDept());
    savedLine(saved, 1, leaf, 100, 0, 5);
    savedLine(saved, 2, leaf, 0, 100, 6);
    savedLine(saved, 3, leaf, 40, 0, 12);
    savedLine(saved, 4, child, 0, 70, 5);
  }
  // The shipped forms and full use of receipts and payments from the first
  // login on.
  void prepareUsers() override {
    ExchangeTest::prepareUsers();
    WriteShippedDefinitions(*conn, PrnDefShippedPrints());
    WriteShippedDefinitions(*conn, ReconShippedForms());
    conn->execute(QStringLiteral("update _Users set u_SWCtrl1 = 3"));
  }
  // The user's use of receipts and payments, taken by a new login.
  void receiptsUse(int level) {
    conn->execute(QStringLiteral("update _Users set u_SWCtrl1 = ?"), {DbValue(level)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->LogoutCurrent();
    app->LoginToServer(db->name());
  }
  void savedLine(int art, int order, int account, int deb, int cre, int num) {
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_EffArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, "
                                 "tr_DueNum, tr_CheckMarks, tr_OwnerSW) values (?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                  {DbValue(art), DbValue(art), DbValue(order * 1024), DbValue(account), DbValue(qint64(deb) * 10000),
                   DbValue(qint64(cre) * 10000), num ? DbValue(num) : DbValue()});
  }
  // A voucher in the editor with the number and instrument fields, being
  // edited.
  void editVoucher(int key) {
    closeEditor();
    editor = make(userDept());
    for (QString name : {"tr_AccName", "tr_CurrAmount", "tr_Curr", "tr_DueNum", "tr_RefNum", "tr_OtherNum",
                         "tr_CFCDocKey", "tr_CFCDocRel"})
      editor->LinesDef()->UseField(name, nullptr, QString());
    editor->SetArtKey(key);
    press(editor, 120);  // F9: edit
    ASSERT_TRUE(editor->Editing());
  }
  // The editor left without saving.
  void closeEditor() {
    if (!editor)
      return;
    editor->EndEdit();
    editor->Free();
    editor = nullptr;
  }
  void addLine(int account, int deb, int cre, int num = 0) {
    rows()->Append();
    rows()->FieldByName(QStringLiteral("tr_AccKey"))->SetAsInteger(account);
    if (deb)
      rows()->FieldByName(QStringLiteral("tr_Deb"))->SetAsCurrency(Currency(deb));
    if (cre)
      rows()->FieldByName(QStringLiteral("tr_Cre"))->SetAsCurrency(Currency(cre));
    if (num)
      rows()->FieldByName(QStringLiteral("tr_DueNum"))->SetAsInteger(num);
    rows()->Post();
  }
  // The due number's button of the current line.
  void pressDueNum() {
    TDDField* def = editor->LinesDef()->FindField(QStringLiteral("tr_DueNum"));
    ASSERT_TRUE(def && def->OnEditBtnClick.Assigned());
    def->OnEditBtnClick(rows()->FieldByName(QStringLiteral("tr_DueNum")));
  }
  // The dialog answered with the choice (0 new, 1 existing).
  static ModalSteps::Step choose(int item) {
    return [item](TCustomForm* f) {
      auto* d = dynamic_cast<TCLRFocusedNumSelDlg*>(f);
      ASSERT_NE(d, nullptr) << f->GetText().toStdString();
      d->rg_SetFNumKind->SetItemIndex(item);
      f->SetModalResult(mrOk);
    };
  }
  // The worksheet: what it stood on, then number `num` taken.
  ModalSteps::Step takeNumber(int num, int* shownFirst = nullptr, QStringList* nums = nullptr) {
    return [=](TCustomForm* f) {
      TClearingFrame* w = shownWorksheet(f);
      ASSERT_NE(w, nullptr) << f->GetText().toStdString();
      if (shownFirst)
        *shownFirst = w->CurrentNumber();
      TDataSet* ds = w->FocusedNumsFrame()->DynCDS.get();
      if (nums)
        for (ds->First(); !ds->Eof(); ds->Next())
          *nums << QStringLiteral("%1:%2/%3%4")
                       .arg(ds->FieldByName(QStringLiteral("clr_Num"))->AsInteger())
                       .arg(ds->FieldByName(QStringLiteral("clr_EffDeb"))->AsCurrency().raw() / 10000)
                       .arg(ds->FieldByName(QStringLiteral("clr_EffCre"))->AsCurrency().raw() / 10000)
                       .arg(ds->FieldByName(QStringLiteral("clr_IncludedInCurArt"))->AsBoolean() ? " pink" : "");
      EXPECT_TRUE(w->LocateNumber(num)) << num;
      w->SetModalResult(mrOk);
    };
  }
  // "debit/credit:number" of the editor's lines, in order.
  QStringList shownLines() {
    QStringList out;
    TOrvaCDS* l = rows();
    const TBookmark at = l->GetBookmark();
    for (l->First(); !l->Eof(); l->Next())
      out << QStringLiteral("%1/%2:%3")
                 .arg(l->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency().raw() / 10000)
                 .arg(l->FieldByName(QStringLiteral("tr_Cre"))->AsCurrency().raw() / 10000)
                 .arg(l->FieldByName(QStringLiteral("tr_DueNum"))->AsString());
    l->GotoBookmark(at);
    return out;
  }
  int saved = 0;
};

// A new number is handed out once: the voucher not saved, the next one is
// larger; No and Cancel leave the field as it was.
TEST_P(CLRNumPicker, ANewNumberIsConsumedEvenWhenTheVoucherIsNotSaved) {
  editVoucher(artOf(0, userDept()));
  addLine(leaf, 100, 0);
  int first = 0;
  {
    ModalSteps steps;
    steps.Then(choose(0)).Answer(mrYes);
    pressDueNum();
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].contains(cpu8("شماره سررسيد"))) << steps.Messages[0].toStdString();
    first = rows()->FieldByName(QStringLiteral("tr_DueNum"))->AsInteger();
  }
  EXPECT_GT(first, 12) << "above the largest number in use";
  editVoucher(artOf(0, userDept()));
  addLine(leaf, 100, 0);
  struct Case {
    const char* Name;
    std::function<void(ModalSteps&)> Answers;
    bool Changes;
  } cases[] = {
      {"cancelled", [](ModalSteps& s) { s.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); }); }, false},
      {"the question answered No", [](ModalSteps& s) { s.Then(choose(0)).Answer(mrNo); }, false},
      {"taken", [](ModalSteps& s) { s.Then(choose(0)).Answer(mrYes); }, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    const QString before = rows()->FieldByName(QStringLiteral("tr_DueNum"))->AsString();
    ModalSteps steps;
    k.Answers(steps);
    pressDueNum();
    const QString after = rows()->FieldByName(QStringLiteral("tr_DueNum"))->AsString();
    if (k.Changes)
      EXPECT_GT(after.toInt(), first);
    else
      EXPECT_EQ(after, before);
  }
}

// A credit line of 150 given number 5 (a 100 debit) splits into 100 with
// the number and 50 without it; number 6 (a 100 credit) offers nothing.
TEST_P(CLRNumPicker, ASmallerRemainderSplitsTheLine) {
  struct Case {
    const char* Name;
    int Num;
    bool Split;
    QStringList Lines;
  } cases[] = {
      {"a debit remainder of 100", 5, true, {"0/100:5", "0/50:"}},
      {"a credit remainder of 100", 6, false, {"0/150:6"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    editVoucher(artOf(0, userDept()));
    addLine(leaf, 0, 150);
    {
      ModalSteps steps;
      steps.Then(choose(1)).Then(takeNumber(k.Num));
      if (k.Split)
        steps.Answer(mrYes);
      pressDueNum();
      if (k.Split) {
        ASSERT_EQ(steps.Messages.size(), 1);
        EXPECT_TRUE(steps.Messages[0].contains(QStringLiteral("100")) &&
                    steps.Messages[0].contains(QStringLiteral("50")))
            << steps.Messages[0].toStdString();
      }
    }
    // The new line waits for the editor, on the line's account.
    if (k.Split) {
      EXPECT_EQ(rows()->State(), TDataSetState::dsInsert);
      EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_AccKey"))->AsInteger(), leaf);
    }
    if (rows()->State() != TDataSetState::dsBrowse)
      rows()->Post();
    EXPECT_EQ(shownLines(), k.Lines);
  }
}

// The copy takes the line's data fields but its number, amounts, order,
// key and instrument, and stands right after it (appended after the last).
TEST(CLRLineCopier, TheCopyLeavesTheNumberAmountsAndInstrumentBehind) {
  TClientDataSet ds;
  ds.FieldDefs().Add(QStringLiteral("tr_Key"), TFieldType::ftAutoInc);
  for (const char* n : {"tr_Order", "tr_AccKey", "tr_DueNum", "tr_CFCDocKey", "tr_CFCDocRel"})
    ds.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftInteger);
  ds.FieldDefs().Add(QStringLiteral("tr_Desc"), TFieldType::ftString, 50);
  ds.FieldDefs().Add(QStringLiteral("tr_Deb"), TFieldType::ftCurrency);
  ds.FieldDefs().Add(QStringLiteral("tr_Cre"), TFieldType::ftCurrency);
  ds.CreateDataSet();
  ds.FieldByName(QStringLiteral("tr_CFCDocRel"))->ReadOnly = true;
  for (int i = 1; i <= 2; ++i) {
    ds.Append();
    ds.FieldByName(QStringLiteral("tr_Key"))->SetAsInteger(i);
    ds.FieldByName(QStringLiteral("tr_Order"))->SetAsInteger(1024 * i);
    ds.FieldByName(QStringLiteral("tr_AccKey"))->SetAsInteger(7);
    ds.FieldByName(QStringLiteral("tr_DueNum"))->SetAsInteger(5);
    ds.FieldByName(QStringLiteral("tr_CFCDocKey"))->SetAsInteger(30 + i);
    ForceFieldValue(ds.FieldByName(QStringLiteral("tr_CFCDocRel")), 2);
    ds.FieldByName(QStringLiteral("tr_Desc"))->SetAsString(QStringLiteral("line %1").arg(i));
    ds.FieldByName(QStringLiteral("tr_Cre"))->SetAsCurrency(Currency(100));
    ds.Post();
  }
  const auto row = [&ds] {
    QStringList v;
    for (const char* n : {"tr_Key", "tr_Order", "tr_AccKey", "tr_DueNum", "tr_CFCDocKey", "tr_CFCDocRel", "tr_Desc"})
      v << ds.FieldByName(QString::fromLatin1(n))->AsString();
    v << QString::number(ds.FieldByName(QStringLiteral("tr_Deb"))->AsCurrency().raw() / 10000)
      << QString::number(ds.FieldByName(QStringLiteral("tr_Cre"))->AsCurrency().raw() / 10000);
    return v.join(QLatin1Char(','));
  };
  struct Case {
    const char* Name;
    int From;
    Currency Amount;
    int At;
    QString Copy;
  } cases[] = {{"the first line, 50 credit", 1, Currency(50), 2, QStringLiteral(",,7,,,,line 1,0,50")},
               {"the last line, 30 debit", 3, Currency(-30), 4, QStringLiteral(",,7,,,,line 2,30,0")}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    ds.SetRecNo(k.From);
    TTransLineCopier(&ds, k.Amount, QStringLiteral("tr_DueNum")).Copy();
    EXPECT_EQ(ds.State(), TDataSetState::dsInsert);
    ds.Post();
    EXPECT_EQ(ds.RecNo(), k.At);
    EXPECT_EQ(row(), k.Copy);
  }
}

// A typed 12 opens the worksheet on 12; without a number it stands on the
// number suitable for the line (a 40 credit settles 12).
TEST_P(CLRNumPicker, TheWorksheetOpensOnTheTypedOrTheSuitableNumber) {
  struct Case {
    const char* Name;
    int Typed, Deb, Cre;
    int Shown;
  } cases[] = {{"number 12 typed", 12, 100, 0, 12},
               {"none typed, a 40 credit", 0, 0, 40, 12},
               {"none typed, a 100 debit", 0, 100, 0, 6}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    editVoucher(artOf(0, userDept()));
    addLine(leaf, k.Deb, k.Cre, k.Typed);
    int shown = -1;
    ModalSteps steps;
    steps.Then(choose(1)).Then(takeNumber(k.Shown, &shown));
    pressDueNum();
    EXPECT_EQ(shown, k.Shown);
  }
}

// The voucher's lines as the editor holds them count in place of its
// saved ones, pink; another account's do not.
TEST_P(CLRNumPicker, TheVouchersOwnLinesAreCountedAndMarked) {
  const int own = artOf(1, userDept());
  savedLine(own, 1, leaf, 25, 0, 5);
  editVoucher(own);
  addLine(leaf, 30, 0, 5);
  addLine(child, 0, 30, 5);
  addLine(leaf, 0, 60, 7);
  addLine(leaf, 0, 10);
  QStringList nums;
  ModalSteps steps;
  steps.Then(choose(1)).Then(takeNumber(5, nullptr, &nums));
  pressDueNum();
  // 5: the other voucher's 100, the saved 25 once (not twice), the new 30.
  EXPECT_TRUE(nums.contains(QStringLiteral("5:155/0 pink"))) << nums.join(' ').toStdString();
  EXPECT_TRUE(nums.contains(QStringLiteral("7:0/60 pink"))) << nums.join(' ').toStdString();
  EXPECT_TRUE(nums.contains(QStringLiteral("12:40/0"))) << nums.join(' ').toStdString();
}

// Picking an existing number needs the line's account and usable receipts
// and payments.
TEST_P(CLRNumPicker, TheDialogAsksForTheAccountAndTheRight) {
  editVoucher(artOf(0, userDept()));
  rows()->Append();
  rows()->FieldByName(QStringLiteral("tr_Deb"))->SetAsCurrency(Currency(5));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TCLRFocusedNumSelDlg*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_TRUE(RadioGroupItemEnabled(d->rg_SetFNumKind, 1));
      EXPECT_EQ(d->GetText(), cpu8("تعيين يا انتخاب شماره موکد (شماره سررسيد)"));
      EXPECT_EQ(d->cb_AccDets->Items()->Strings(d->cb_AccDets->Items()->Count() - 1), cpu8("فقط حساب"));
      d->rg_SetFNumKind->SetItemIndex(1);
      const QString shot = testkit::tempDir() + QStringLiteral("/clearing-number-picker.png");
      SaveScreenshot(d, shot);
      EXPECT_FALSE(QImage(shot).isNull()) << "the dialog's screenshot";
      f->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    pressDueNum();
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], cpu8(SCLRPickNeedsAcc));
  }
  closeEditor();
  receiptsUse(1);
  editVoucher(artOf(0, userDept()));
  addLine(leaf, 5, 0);
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TCLRFocusedNumSelDlg*>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(RadioGroupItemEnabled(d->rg_SetFNumKind, 1));
    f->SetModalResult(mrCancel);
  });
  pressDueNum();
}

VIVUR_ACC_ROADS(CLRNumPicker);

}  // namespace
