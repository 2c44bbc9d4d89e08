// The temporary receipt editor's line tools from its menus: the orderings
// (a sort the lines already follow changes nothing, a rebuild always
// asks), search and replace in the two descriptions, and the line's trace
// tree seen from the sales side.
#include "controls/ZfdUtilCtrls.h"
#include "core/DataSetDef.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvTraceTreeHooks.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "inventory/tempreceipts/ui/tests/QrtSheetsFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ReplaceDlg.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/tests/ModalSteps.h"

#include <map>

namespace {

class QrtLineTools : public QrtSheetsTest {
 protected:
  void SetUp() override {
    QrtSheetsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    const int unit = number(QStringLiteral("select mat_Unit from _Mats where mat_Key = ?"), {DbValue(mat)});
    mat2 = insertKey("insert into _Mats (mat_Code, mat_Name, mat_Unit) values ('0001', 'nut', ?) returning mat_Key",
                     {DbValue(unit)});
    art = sheet(EncodeDate(2022, 3, 1), 1, 1);
    // In their order: a kind-1 line of the wire, a kind-0 line of the nut,
    // a kind-1 line of the nut.
    l1 = kindLine(1024, 1, mat, 3);
    l2 = kindLine(2048, 0, mat2, 5);
    l3 = kindLine(3072, 1, mat2, 7);
  }
  int kindLine(int order, int kind, int m, int amount) {
    return insertKey(
        "insert into _InvQrtTranses (iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, iqtr_MatKey, iqtr_StockKey, "
        "iqtr_InvCenterKey, iqtr_Amount, iqtr_State, iqtr_Inserter) values (?, ?, ?, ?, ?, ?, ?, 0, ?) returning "
        "iqtr_Key",
        {DbValue(art), DbValue(kind), DbValue(order), DbValue(m), DbValue(stock), DbValue(center),
         DbValue(Currency(amount)), DbValue(app->GetUserInf().Num)});
  }
  // Line key -> order value, as the editor holds them.
  static std::map<int, int> orders(TInvQrtArtCDSFrame* f) {
    std::map<int, int> out;
    TClientDataSet* lines = f->LinesCDS();
    for (lines->First(); !lines->Eof(); lines->Next())
      out[SheetFieldInt(lines, "iqtr_Key")] = SheetFieldInt(lines, "iqtr_Order");
    return out;
  }
  int mat2 = 0, art = 0, l1 = 0, l2 = 0, l3 = 0;
};

TEST_P(QrtLineTools, SortingAsksOnceAndAnOrderedSheetStaysAsItIs) {
  TInvQrtArtCDSFrame* f = editSheet(art);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->mi_OrderByTransKind->Visible());
  EXPECT_TRUE(f->mi_OrderByMat->Visible());
  {
    ModalSteps answers;
    answers.Answer(mrYes);
    f->mi_OrderByTransKind->Click();
    EXPECT_EQ(answers.Messages, QStringList{u8("تاييد مرتب کردن سطرهاي برگه")});
  }
  // The kind-0 line first; the two of kind 1 keep their order.
  EXPECT_EQ(orders(f), (std::map<int, int>{{l2, 1024}, {l1, 2048}, {l3, 3072}}));
  {
    ModalSteps answers;
    answers.Answer(mrOk);
    f->mi_OrderByTransKind->Click();
    EXPECT_EQ(answers.Messages,
              QStringList{u8("برگه رسيد موقت از قبل به ترتيب موردنظر مرتب شده و نيازي به مرتبسازي مجدد ندارد.")});
  }
  EXPECT_EQ(orders(f), (std::map<int, int>{{l2, 1024}, {l1, 2048}, {l3, 3072}}));
  // By kind and goods code: of kind 1 the nut (0001) before the wire (01).
  {
    ModalSteps answers;
    answers.Answer(mrYes);
    f->mi_OrderByMat->Click();
  }
  EXPECT_EQ(orders(f), (std::map<int, int>{{l2, 1024}, {l3, 2048}, {l1, 3072}}));
  // A rebuild asks even of ordered lines; No keeps them.
  {
    ModalSteps answers;
    answers.Answer(mrNo);
    f->mi_Reorder->Click();
    EXPECT_EQ(answers.Messages, QStringList{u8("تاييد بازسازي رديف سطرهاي برگه رسيد موقت.")});
  }
  EXPECT_EQ(orders(f), (std::map<int, int>{{l2, 1024}, {l3, 2048}, {l1, 3072}}));
  TClientDataSet* lines = f->LinesCDS();
  lines->First();
  EXPECT_EQ(SheetFieldInt(lines, "iqtr_Key"), l2) << "shown in the new order";
  // The new order is saved with the sheet.
  ASSERT_TRUE(f->ApplyUpdates());
  EXPECT_EQ(number(QStringLiteral("select iqtr_Order from _InvQrtTranses where iqtr_Key = ?"), {DbValue(l1)}), 3072);
}

// The free order: the amount descending from the sort dialog; the
// temporary index gone afterwards; a viewed sheet is not reordered.
TEST_P(QrtLineTools, TheChosenOrder) {
  TInvQrtArtCDSFrame* f = OpenInvQrtArt(art, kUserDept, 0, false);
  ASSERT_NE(f, nullptr);
  f->ReorderLines(TInvQrtArtCDSFrame::qloByTransKind);
  EXPECT_EQ(orders(f), (std::map<int, int>{{l1, 1024}, {l2, 2048}, {l3, 3072}})) << "view mode";
  f->ToggleEditMode();
  ASSERT_TRUE(f->IsEditing());
  const QString amount = f->DetDSD->FindField(QStringLiteral("iqtr_Amount"))->Desc;
  bool found = false;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TSortOrderDlg*>(form);
      ASSERT_NE(d, nullptr);
      TListBox* all = d->TheFrame->lb_AllFields;
      for (int i = 0; i < all->Items()->Count() && !found; ++i)
        if (all->Items()->Strings(i) == amount) {
          all->SetItemIndex(i);
          found = true;
        }
      d->TheFrame->act_LeftExecute(nullptr);
      d->TheFrame->act_DescendingExecute(nullptr);
      d->SetModalResult(mrOk);
    });
    steps.Answer(mrYes);
    f->mi_Order->Click();
  }
  ASSERT_TRUE(found) << "the sort dialog does not offer " << amount.toStdString();
  EXPECT_EQ(orders(f), (std::map<int, int>{{l3, 1024}, {l2, 2048}, {l1, 3072}}));
  EXPECT_FALSE(f->LinesCDS()->GetIndexNames().contains(QStringLiteral("_RepIndexName")));
  f->CancelUpdates(true);
}

// The replace dialog answered with search, replacement and scope, without
// questions.
void qrtReplaceStep(ModalSteps& steps, const QString& search, const QString& replacement, int scope, bool all) {
  steps.Then([=](TCustomForm* form) {
    auto* d = dynamic_cast<TReplaceDlg*>(form);
    ASSERT_NE(d, nullptr);
    d->edt_Srch->SetText(search);
    d->edt_Replace->SetText(replacement);
    d->rg_SearchScope->SetItemIndex(scope);
    d->rg_SearchKind->SetItemIndex(0);
    d->cb_Confirm->SetChecked(false);
    d->rg_All->SetItemIndex(all ? 0 : 1);
    d->btn_OK->Click();
  });
}

std::vector<QString> qrtTexts(TClientDataSet* lines, const char* field) {
  std::vector<QString> out;
  for (lines->First(); !lines->Eof(); lines->Next())
    out.push_back(lines->FieldByName(QString::fromLatin1(field))->AsString());
  return out;
}

TEST_P(QrtLineTools, ReplacingInTheTwoDescriptions) {
  conn->execute(QStringLiteral("update _InvQrtTranses set iqtr_Desc = 'a b a', iqtr_ODesc = 'x' where iqtr_Key = ?"),
                {DbValue(l1)});
  conn->execute(QStringLiteral("update _InvQrtTranses set iqtr_Desc = '', iqtr_ODesc = 'x' where iqtr_Key <> ?"),
                {DbValue(l1)});
  TInvQrtArtCDSFrame* f = editSheet(art);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(int(f->mi_DetReplace->ShortCut()), 0x4000 + 'H') << "Ctrl+H";
  TClientDataSet* lines = f->LinesCDS();
  if (!lines->FindField(QStringLiteral("iqtr_Desc")) || !lines->FindField(QStringLiteral("iqtr_ODesc"))) {
    // A form without the descriptions cannot replace in them.
    EXPECT_EQ(seRaised([&] { f->mi_DetReplace->Click(); }).isEmpty(),
              lines->FindField(QStringLiteral("iqtr_Desc")) != nullptr);
    ModalSteps steps;
    steps.Answer(mrYes);
    f->CancelUpdates(true);
    f->DetDSD->UseFieldByName(QStringLiteral("iqtr_Desc"), true);
    f->DetDSD->UseFieldByName(QStringLiteral("iqtr_ODesc"), true);
    f->GoToArt(art);
    f->ToggleEditMode();
    lines = f->LinesCDS();
  }
  ASSERT_NE(lines->FindField(QStringLiteral("iqtr_Desc")), nullptr);
  // Every occurrence in every line.
  {
    ModalSteps steps;
    qrtReplaceStep(steps, QStringLiteral("a"), QStringLiteral("c"), rsAllRows, true);
    f->mi_DetReplace->Click();
  }
  EXPECT_EQ(qrtTexts(lines, "iqtr_Desc"), (std::vector<QString>{"c b c", "", ""}));
  // The other description: an empty search fills only empty texts: none
  // here, so said with the text; the scope chosen there is shared.
  lines->Last();
  {
    ModalSteps steps;
    qrtReplaceStep(steps, QString(), QStringLiteral("y"), rsBackward, true);
    steps.Answer(mrOk);
    f->mi_ReplaceOtherDesc->Click();
    EXPECT_EQ(steps.Messages, QStringList{u8("عبارت جستجو \"\" يافت نشد.")});
  }
  EXPECT_EQ(qrtTexts(lines, "iqtr_ODesc"), (std::vector<QString>{"x", "x", "x"}));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TReplaceDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->edt_Srch->GetText(), QStringLiteral("a")) << "the description's own texts";
      EXPECT_EQ(d->rg_SearchScope->ItemIndex(), int(rsBackward)) << "the scope shared with the other one";
      form->SetModalResult(mrCancel);
    });
    f->mi_DetReplace->Click();
  }
  ASSERT_TRUE(f->ApplyUpdates());
  EXPECT_EQ(
      conn->scalar(QStringLiteral("select iqtr_Desc from _InvQrtTranses where iqtr_Key = ?"), {DbValue(l1)}).toString(),
      QStringLiteral("c b c"));
}

TEST_P(QrtLineTools, TheDetailViewOpensTheLinesSalesTree) {
  const auto saved = TInvTraceTreeHooks::ShowSalesTransTree;
  struct Restore {
    decltype(TInvTraceTreeHooks::ShowSalesTransTree) hook;
    ~Restore() { TInvTraceTreeHooks::ShowSalesTransTree = hook; }
  } restore{saved};
  std::vector<std::pair<int, int>> opened;
  TInvTraceTreeHooks::ShowSalesTransTree = [&](int key, int kind) { opened.emplace_back(key, kind); };
  TInvQrtArtCDSFrame* f = OpenInvQrtArt(art, kUserDept, l3, false);
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->btn_DetView, nullptr);
  EXPECT_TRUE(f->btn_DetView->Visible());
  EXPECT_EQ(f->btn_DetView->Hint(), u8("ملاحظه درخت رخداد (از ديد فروش)"));
  f->btn_DetView->Click();
  EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{l3, 7}})) << "the current line as a temporary-receipt line";
  // A line not saved yet has no tree.
  f->ToggleEditMode();
  f->LinesCDS()->Append();
  f->btn_DetView->Click();
  EXPECT_EQ(opened.size(), 1u);
  f->LinesCDS()->Cancel();
  f->CancelUpdates(true);
  // Without the reports the button is hidden.
  TInvTraceTreeHooks::ShowSalesTransTree = nullptr;
  TInvQrtArtCDSFrame* g = OpenInvQrtArt(art, kUserDept, 0, false);
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(g->btn_DetView->Visible());
}

VIVUR_ACC_ROADS(QrtLineTools);

}  // namespace
