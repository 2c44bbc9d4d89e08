// The bank reconciliation's road on a fresh data folder and over
// vivur-server, as a new company's user walks it from the main window's
// menu: the list of statement import definitions opened, a new definition
// made with Insert in its dialog (a delimited text file), its name typed
// and kept with F2; the list shows it, and the definition read back from
// the server has its eight columns. The reconciliation workspace asks for
// its account first. On a bank account of the user's chart the workspace
// prints its voucher lines, saves the outcome as a discrepancy statement,
// takes a typed statement with one line and prints its lines, the saved
// statements' list shows and prints the discrepancy statement, and the
// clearing worksheet opens from it on the same account. A voucher line on
// the bank takes a new due number from its line dialog, and a later
// voucher's line picks that number from the clearing worksheet.
#include "accounting/accounts/ui/AccTreeCDSFrame.h"
#include "accounting/accounts/ui/AccTreeFrame.h"
#include "accounting/vouchers/ui/UpdateArtFrame.h"
#include "app/tests/BoundEdits.h"
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/reconciliation/ui/AccExTrImpDef.h"
#include "treasury/reconciliation/ui/AccExTrImpDefCDSFrame.h"
#include "treasury/reconciliation/ui/AccExTrImpDefDlgs.h"
#include "treasury/reconciliation/ui/CLRNumPicker.h"
#include "treasury/reconciliation/ui/CLRTranses.h"
#include "treasury/reconciliation/ui/ClearingFrame.h"
#include "treasury/reconciliation/ui/ExtBatchDlgs.h"
#include "treasury/reconciliation/ui/ExtBatchesCDSFrame.h"
#include "treasury/reconciliation/ui/ExtTransesCDSFrame.h"
#include "treasury/reconciliation/ui/ReconDlg.h"
#include "treasury/reconciliation/ui/ReconFrame.h"
#include "treasury/reconciliation/ui/ReconList.h"
#include "treasury/reconciliation/ui/ReconSaveDlg.h"
#include "treasury/reconciliation/ui/ReconTransesCDSFrame.h"
#include "ui/main/MainForm.h"

#include <QRadioButton>
#include <algorithm>

namespace {

class ReconRoadTest : public road::TRoadBothWaysTest {
 protected:
  // The dialog as the step expects it; another one is a failure, cancelled.
  template <class D>
  static D* expected(TCustomForm* f, const char* what) {
    auto* d = dynamic_cast<D*>(f);
    if (!d) {
      ADD_FAILURE() << "not " << what << ": " << f->ClassInfo()->Name.toStdString();
      f->SetModalResult(mrCancel);
    }
    return d;
  }
  static TAccExTrImpDefCDSFrame* definitionsIn(TCustomForm* f) {
    for (QWidget* w : f->findChildren<QWidget*>())
      if (auto* frame = dynamic_cast<TAccExTrImpDefCDSFrame*>(w))
        return frame;
    return nullptr;
  }
};

TEST_P(ReconRoadTest, AStatementImportDefinitionThroughItsScreens) {
  LogIn();
  ROAD_STEP("شيوه هاي فراخواني صورتحساب");
  const QString name = QString::fromUtf8("صورتحساب بانك ملت");
  bool listed = false, defined = false;
  QStringList row;
  int rows = -1, key = 0;
  Answer([&](TCustomForm* f) {
    TAccExTrImpDefCDSFrame* list = definitionsIn(f);
    if (!list) {
      ADD_FAILURE() << "not the definitions' list: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    listed = true;
    Answer([&](TCustomForm* dlg) {
      auto* d = dynamic_cast<TAccExTrImpDefDlg*>(dlg);
      if (!d) {
        ADD_FAILURE() << "not the definition's dialog: " << dlg->ClassInfo()->Name.toStdString();
        return dlg->SetModalResult(mrCancel);
      }
      defined = true;
      Focus(d->edt_DefName);
      Press(Qt::Key_A, Qt::ControlModifier);
      Type(name);
      // The delimited text file, as a click on its choice picks it.
      const QList<QRadioButton*> kinds = d->rg_SourceKind->findChildren<QRadioButton*>();
      if (kinds.size() > iskDelimitedText)
        kinds[iskDelimitedText]->click();
      EXPECT_EQ(d->rg_SourceKind->ItemIndex(), int(iskDelimitedText));
      EXPECT_TRUE(d->rg_TextSepKind->Enabled()) << "the separator of a delimited file";
      Focus(d->edt_DefName);
      Press(Qt::Key_F2);
    });
    Focus(ShownGrid(list));
    Press(Qt::Key_Insert);
    EXPECT_EQ(TakeSaid(),
              QStringList{QString::fromUtf8("شيوه فراخواني صورتحساب براي استفادههاي بعدي در سيستم ذخيره شد.")});
    row = RowShowing(ShownGrid(list), name);
    rows = list->DynCDS->RecordCount();
    key = list->CurrentKey();
    f->SetModalResult(mrCancel);
  });
  Choose(QStringLiteral("mi_AccExTrImpDef"));
  ASSERT_TRUE(listed) << VisibleState().toStdString();
  EXPECT_TRUE(defined);
  EXPECT_FALSE(row.isEmpty()) << "the list shows the new definition";
  EXPECT_EQ(rows, 1);

  Step("شيوه فراخواني ذخيره شده");
  // Read back from the server as the statements' dialog reads it.
  ASSERT_GT(key, 0);
  auto* def = Create<TAccExTrImpDef>(nullptr);
  def->LoadFromInstance(key);
  EXPECT_EQ(def->InstanceName, name);
  EXPECT_EQ(def->SourceKind, int(iskDelimitedText));
  EXPECT_EQ(def->Fields()->Count(), 8) << "the eight columns of debit and credit amounts";
  def->Free();
}

// The reconciliation workspace from the main window on a fresh system: its
// dialog offers the lists' shipped forms and the clearing kinds, OK without
// an account says so and keeps the dialog, Cancel opens nothing.
TEST_P(ReconRoadTest, TheWorkspaceAsksForItsAccountOnAFreshSystem) {
  LogIn();
  ROAD_STEP("تصفيه رخدادها و صورت مغايرت");
  bool asked = false;
  QStringList said;
  Answer([&](TCustomForm* f) {
    auto* d = dynamic_cast<TReconDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not the workspace's dialog: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    asked = true;
    for (TComboBox* c : {d->ContentFrame->cb_TransZfd, d->ContentFrame->cb_ExtTransZfd, d->ContentFrame->cb_ExtBatchZfd,
                         d->ContentFrame->cb_BitNum})
      EXPECT_GT(c->Items()->Count(), 0) << c->Name().toStdString();
    // Once the message over it is closed, the dialog is back: Cancel.
    Answer([&](TCustomForm* again) {
      said = TakeSaid();
      again->SetModalResult(mrCancel);
    });
    d->btn_OK->Click();
  });
  Choose(QStringLiteral("mi_Recon"));
  ASSERT_TRUE(asked) << VisibleState().toStdString();
  EXPECT_EQ(said, QStringList{QString::fromUtf8(SReconNoAcc)});
  EXPECT_FALSE(Screen<TReconFrame>("TReconFrame")) << "Cancel opens nothing";
}

// A bank account typed into the chart; the workspace on it prints its
// voucher lines from their print button, saves the outcome as a discrepancy
// statement from the voucher lines' save button, and mi_ReconRep lists
// the statement and prints it.
TEST_P(ReconRoadTest, ADiscrepancyStatementIsSavedListedAndPrinted) {
  LogIn();
  ROAD_STEP("درخت حسابها");
  Choose(QString::fromUtf8("درخت حسابها"));
  auto* tree = Screen<TAccTreeCDSFrame>("TAccTreeCDSFrame");
  ASSERT_NE(tree, nullptr) << "the accounts tree did not open";
  QStringList codes;
  const std::pair<const char*, int> chart[] = {{"دارايي", -1}, {"دارايي جاري", 0}, {"بانك ملت", 1}};
  for (const auto& [name, parent] : chart) {
    const bool leaf = parent >= 0 && chart[parent].second >= 0;
    codes << AddToTree(tree->TreeFrame, tree->dbg_Accs, "acc_Name", parent < 0 ? QString() : codes[parent],
                       QString::fromUtf8(name), leaf ? "acc_ChildrenDigitCount" : nullptr);
    ASSERT_FALSE(codes.last().isEmpty()) << name;
  }
  const QString bank = codes[2];
  Window()->CloseAllFrames();
  Settle();

  ROAD_STEP("تصفيه رخدادها و صورت مغايرت");
  bool asked = false;
  Answer([&](TCustomForm* f) {
    auto* d = expected<TReconDlg>(f, "the workspace's dialog");
    if (!d)
      return;
    asked = true;
    Focus(d->ContentFrame->edt_AccCode);
    Type(bank);
    d->btn_OK->Click();
  });
  Choose(QStringLiteral("mi_Recon"));
  ASSERT_TRUE(asked);
  auto* window = Screen<TReconFrame>("TReconFrame");
  ASSERT_NE(window, nullptr) << VisibleState().toStdString();

  Step("فهرست رخدادها: چاپ");
  const QString transes = PrintedText(QStringLiteral("recon-transes.pdf"), [&] {
    EXPECT_TRUE(ClickButton(window->TransesFrame(), QStringLiteral("btn_Print")));
  });
  if (!transes.isNull())
    EXPECT_TRUE(SameLetters(transes).contains(SameLetters(QString::fromUtf8("فهرست رخدادها"))))
        << transes.toStdString();
  ROAD_STEP("ذخيره صورت مغايرت");
  bool saved = false;
  Answer([&](TCustomForm* f) {
    auto* d = expected<TReconSaveDlg>(f, "the save dialog");
    if (!d)
      return;
    saved = true;
    // Nothing posted yet: the statement's dates typed.
    d->edt_Date->SetDate(EncodeDate(2025, 3, 20));
    d->edt_ExtDate->SetDate(EncodeDate(2025, 3, 20));
    Focus(d->edt_Desc);
    Type(QString::fromUtf8("صورت مغايرت اسفند"));
    d->btn_OK->Click();
  });
  Focus(ShownGrid(window->TransesFrame()));
  Press(Qt::Key_F2);
  ASSERT_TRUE(saved) << VisibleState().toStdString();
  EXPECT_TRUE(TakeSaid().isEmpty());

  ROAD_STEP("صورتحساب جديد");
  // A statement of the account, typed: its dates, then one line.
  bool added = false;
  Answer([&](TCustomForm* f) {
    auto* d = expected<TExtBatchDlg>(f, "the new statement's dialog");
    if (!d)
      return;
    added = true;
    Focus(d->edt_Desc);
    Type(QString::fromUtf8("صورتحساب اسفند"));
    d->edt_StDate->SetDate(EncodeDate(2025, 3, 1));
    d->edt_EndDate->SetDate(EncodeDate(2025, 3, 20));
    d->btn_OK->Click();
  });
  // The statements and their lines are on the window's second tab.
  window->PageCtrl->SetActivePage(window->ts_Aux);
  Settle();
  TZfdDBGrid* statements = ShownGrid(window->ExtBatchesFrame());
  ASSERT_NE(statements, nullptr) << VisibleState().toStdString();
  Focus(statements);
  EXPECT_TRUE(ClickButton(window->ExtBatchesFrame(), QStringLiteral("btn_Insert")));
  ASSERT_TRUE(added) << VisibleState().toStdString();
  EXPECT_TRUE(TakeSaid().isEmpty());
  TZfdDBGrid* lines = ShownGrid(window->ExtTransesFrame());
  ASSERT_NE(lines, nullptr);
  // Typed into the new row's cells, key by key.
  const auto typeIn = [&](const char* field, const QString& text) {
    for (int i = 0; i < lines->Columns()->Count(); ++i)
      if (TField* f = lines->Columns()->Items(i)->Field(); f && f->FieldName == QLatin1String(field)) {
        lines->SetSelectedIndex(i);
        Focus(lines);
        for (QChar c : text)
          Type(QString(c));
        Press(Qt::Key_Return);
        return;
      }
    ADD_FAILURE() << "the statement lines show no " << field;
  };
  Focus(lines);
  EXPECT_TRUE(ClickButton(window->ExtTransesFrame(), QStringLiteral("btn_Insert")));
  typeIn("etr_OrderNum", QStringLiteral("1"));
  typeIn("etr_Num", QStringLiteral("4711"));
  typeIn("etr_Date", QStringLiteral("1403/12/15"));
  typeIn("etr_Desc", QString::fromUtf8("واريز نقدي"));
  typeIn("etr_Deb", QStringLiteral("250"));
  // The row left downwards is stored and a new one opens: Esc drops it.
  Press(Qt::Key_Down);
  Press(Qt::Key_Escape);
  EXPECT_EQ(window->ExtTransesFrame()->DynCDS->State(), TDataSetState::dsBrowse);
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_EQ(window->ExtTransesFrame()->DynCDS->RecordCount(), 1);
  Step("سطرهاي صورتحسابها: چاپ");
  const QString extLines = PrintedText(QStringLiteral("recon-ext-transes.pdf"), [&] {
    EXPECT_TRUE(ClickButton(window->ExtTransesFrame(), QStringLiteral("btn_Print")));
  });
  if (!extLines.isNull()) {
    const QString seen = SameLetters(extLines);
    for (const char* s : {"سطرهاي صورتحسابها", "واريز نقدي"})
      EXPECT_TRUE(seen.contains(SameLetters(QString::fromUtf8(s)))) << s << "\n" << extLines.toStdString();
    EXPECT_TRUE(extLines.contains(QStringLiteral("250"))) << extLines.toStdString();
  }
  Window()->CloseAllFrames();
  Settle();

  ROAD_STEP("صورت مغايرتهاي ذخيره شده");
  bool listAsked = false;
  Answer([&](TCustomForm* f) {
    auto* d = expected<TReconListDlg>(f, "the list's dialog");
    listAsked = d != nullptr;
    if (!d)
      return;
    // The defaults: every statement in the main currency.
    d->btn_OK->Click();
  });
  Choose(QStringLiteral("mi_ReconRep"));
  ASSERT_TRUE(listAsked);
  auto* list = Screen<TReconListCDSFrame>("TReconListCDSFrame");
  ASSERT_NE(list, nullptr) << VisibleState().toStdString();
  EXPECT_FALSE(RowShowing(ShownGrid(list), QString::fromUtf8("صورت مغايرت اسفند")).isEmpty())
      << "the list shows the saved statement";
  Step("صورت مغايرتهاي ذخيره شده: چاپ");
  const QString printed = PrintedText(QStringLiteral("recon-list.pdf"),
                                      [&] { EXPECT_TRUE(ClickButton(list, QStringLiteral("btn_Print"))); });
  if (!printed.isNull())
    EXPECT_TRUE(SameLetters(printed).contains(SameLetters(QString::fromUtf8("صورت مغايرتهاي ذخيره شده"))))
        << printed.toStdString();

  ROAD_STEP("کاربرگ تسويه");
  // From the saved statements' list the worksheet offers the list's account.
  QString offered;
  bool sheetAsked = false;
  Answer([&](TCustomForm* f) {
    auto* d = expected<TClearingDlg>(f, "the worksheet's dialog");
    if (!d)
      return;
    sheetAsked = true;
    offered = d->ContentFrame->edt_AccCode->GetCleanText().trimmed();
    d->btn_OK->Click();
  });
  Focus(ShownGrid(list));
  Choose(QStringLiteral("mi_Clearing"));
  ASSERT_TRUE(sheetAsked) << VisibleState().toStdString();
  EXPECT_EQ(offered, bank);
  auto* sheet = Screen<TClearingFrame>("TClearingFrame");
  ASSERT_NE(sheet, nullptr) << VisibleState().toStdString();
  EXPECT_TRUE(sheet->lbl_AccInf->Caption().contains(bank)) << sheet->lbl_AccInf->Caption().toStdString();
  EXPECT_TRUE(sheet->TransesFrame()->DynCDS->Active());
  EXPECT_TRUE(TakeSaid().isEmpty());
  Shot(QStringLiteral("clearing-worksheet"));
  // Both lists print from their print buttons on their shipped sets.
  const struct {
    TMasterCDSFrame* List;
    const char* File;
    const char* Title;
  } prints[] = {{sheet->TransesFrame(), "clearing-lines.pdf", "فهرست رخدادهای کاربرگ تسویه"},
                {sheet->FocusedNumsFrame(), "clearing-numbers.pdf", "فهرست شمارههای موکد کاربرگ تسویه"}};
  for (const auto& p : prints) {
    Step(QString::fromUtf8(p.Title) + QString::fromUtf8(": چاپ"));
    const QString text = PrintedText(QString::fromLatin1(p.File),
                                     [&] { EXPECT_TRUE(ClickButton(p.List, QStringLiteral("btn_Print"))); });
    if (!text.isNull())
      EXPECT_TRUE(SameLetters(text).contains(SameLetters(QString::fromUtf8(p.Title)))) << text.toStdString();
  }
  EXPECT_TRUE(TakeSaid().isEmpty());
}

// The due number of a voucher line on the bank: the line dialog's number
// edit asks, with Ctrl+Enter, whether to hand out a new number or to pick
// one in use. The first voucher's bank line takes a new one; the second
// voucher's bank line picks it from the clearing worksheet, which lists it
// with the first line's debit.
TEST_P(ReconRoadTest, AVoucherLinePicksItsDueNumberFromTheClearingWorksheet) {
  LogIn();
  ROAD_STEP("درخت حسابها");
  Choose(QString::fromUtf8("درخت حسابها"));
  auto* tree = Screen<TAccTreeCDSFrame>("TAccTreeCDSFrame");
  ASSERT_NE(tree, nullptr) << "the accounts tree did not open";
  QStringList codes;
  const std::pair<const char*, int> chart[] = {
      {"دارايي", -1}, {"دارايي جاري", 0}, {"بانك ملت", 1}, {"صندوق", 1}};
  for (const auto& [name, parent] : chart) {
    const bool leaf = parent >= 0 && chart[parent].second >= 0;
    codes << AddToTree(tree->TreeFrame, tree->dbg_Accs, "acc_Name", parent < 0 ? QString() : codes[parent],
                       QString::fromUtf8(name), leaf ? "acc_ChildrenDigitCount" : nullptr);
    ASSERT_FALSE(codes.last().isEmpty()) << name;
  }
  const QString bank = codes[2], cash = codes[3];
  Window()->CloseAllFrames();
  Settle();

  // A voucher of two lines: the bank's first, its due number given by
  // `number` in the line dialog; the cash line balances it. Returns the
  // bank line's number as the dialog showed it after the answer.
  const auto voucher = [&](const QString& desc, bool bankDebit, const std::function<void()>& number) {
    QString shown;
    Answer([&](TCustomForm* dlg) {
      EXPECT_TRUE(TypeIntoField(dlg, "art_Desc", desc)) << ShownFields(dlg).join(' ').toStdString();
      ConfirmDialog(dlg);
    });
    Choose(QString::fromUtf8("تنظيم سند حسابداري جديد"));
    auto* editor = Screen<TUpdateArtFrame>("TUpdateArtFrame");
    if (!editor || !editor->isVisible()) {
      ADD_FAILURE() << "no voucher editor shows";
      return shown;
    }
    for (const bool bankLine : {true, false}) {
      Step(desc + (bankLine ? QStringLiteral(": the bank line") : QStringLiteral(": the cash line")));
      bool asked = false;
      Answer([&](TCustomForm* dlg) {
        asked = true;
        EXPECT_TRUE(TypeIntoField(dlg, "tr_AccCode", bankLine ? bank : cash))
            << ShownFields(dlg).join(' ').toStdString();
        TypeIntoField(dlg, bankLine == bankDebit ? "tr_Deb" : "tr_Cre", QStringLiteral("1000"));
        if (bankLine) {
          TZfdDBEdit* due = ShownEditOf(dlg, "tr_DueNum");
          if (!due) {
            ADD_FAILURE() << "the line dialog shows no due number: " << ShownFields(dlg).join(' ').toStdString();
          } else {
            Focus(due);
            number();
            Press(Qt::Key_Return, Qt::ControlModifier);
            shown = due->text().trimmed();
          }
        }
        ConfirmDialog(dlg);
      });
      Focus(ShownGrid(editor));
      Press(Qt::Key_Insert);
      EXPECT_TRUE(asked) << "Insert opened no line dialog";
    }
    Step(desc + QStringLiteral(": F2 saves"));
    Press(Qt::Key_F2);
    EXPECT_FALSE(editor->IsNewArt()) << TakeSaid().join(' ').toStdString();
    Window()->CloseAllFrames();
    Settle();
    return shown;
  };
  // The choice of the number's dialog: 0 a new number, 1 one in use.
  const auto chooseKind = [&](int item, bool& asked) {
    Answer([&asked, item, this](TCustomForm* f) {
      auto* d = expected<TCLRFocusedNumSelDlg>(f, "the due number's dialog");
      if (!d)
        return;
      asked = true;
      d->rg_SetFNumKind->SetItemIndex(item);
      d->btn_OK->Click();
    });
  };

  ROAD_STEP("سند اول: شماره سررسيد جديد");
  bool newAsked = false;
  const QString first =
      DigitsOf(voucher(QString::fromUtf8("واريز به بانك"), true, [&] { chooseKind(0, newAsked); }));
  EXPECT_TRUE(newAsked) << "Ctrl+Enter on the due number asked nothing";
  const QStringList said = TakeSaid();
  EXPECT_TRUE(said.join(' ').contains(QString::fromUtf8("شماره سررسيد"))) << said.join(' ').toStdString();
  ASSERT_GT(first.toInt(), 0) << "the line took no new number: " << first.toStdString();

  ROAD_STEP("سند دوم: انتخاب شماره سررسيد از کاربرگ تسويه");
  bool pickAsked = false, listed = false;
  const QString second = DigitsOf(voucher(QString::fromUtf8("برداشت از بانك"), false, [&] {
    chooseKind(1, pickAsked);
    Answer([&](TCustomForm* f) {
      TClearingFrame* sheet = nullptr;
      for (QWidget* w : static_cast<QWidget*>(f)->findChildren<QWidget*>())
        if ((sheet = dynamic_cast<TClearingFrame*>(w)))
          break;
      if (!sheet) {
        ADD_FAILURE() << "not the clearing worksheet: " << f->Caption().toStdString();
        f->SetModalResult(mrCancel);
        return;
      }
      Shot(QStringLiteral("clearing-number-picker"));
      EXPECT_GE(f->width(), 800) << "the worksheet opens too small to use";
      EXPECT_GE(f->height(), 500) << "the worksheet opens too small to use";
      TZfdDBGrid* nums = ShownGrid(sheet->FocusedNumsFrame());
      QStringList row;
      for (const QStringList& r : GridRows(nums))
        if (std::any_of(r.begin(), r.end(), [&](const QString& c) { return DigitsOf(c) == first; }))
          row = r;
      listed = !row.isEmpty();
      EXPECT_TRUE(listed) << "the worksheet does not list number " << first.toStdString();
      EXPECT_TRUE(std::any_of(row.begin(), row.end(), [](const QString& c) { return DigitsOf(c) == "1000"; }))
          << row.join(QStringLiteral(" | ")).toStdString();
      Focus(nums);
      EXPECT_TRUE(ClickButton(sheet->FocusedNumsFrame(), QStringLiteral("btn_Select")));
    });
  }));
  EXPECT_TRUE(pickAsked && listed);
  EXPECT_EQ(second, first) << "the second line did not take the picked number";
  // Nothing but the saved voucher's numbers was said.
  for (const QString& line : TakeSaid())
    EXPECT_TRUE(line.startsWith(QString::fromUtf8("شماره سند جديد"))) << line.toStdString();
}

ROAD_BOTH_WAYS(ReconRoadTest);

}  // namespace
