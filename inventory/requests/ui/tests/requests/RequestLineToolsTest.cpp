// The request editor's line tools from its menus: the orderings (a sort
// the lines already follow changes nothing, a rebuild always asks) and the
// copy of the previous line (nothing on the first line, the flags only
// with their facilities).
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataSetDef.h"
#include "inventory/documents/InvDocumentsServer.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/requests/ui/InvPreArtMultiEditDlg.h"
#include "inventory/requests/ui/tests/RequestFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ReplaceDlg.h"
#include "ui/framework/SortOrderFrame.h"

#include <map>

namespace {

class RequestLineTools : public RequestScreens {
 protected:
  void SetUp() override {
    RequestScreens::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    mat2 = insertKey("insert into _Mats (mat_Code, mat_Name) values ('0101', 'nut') returning mat_Key");
    // r4's lines in their order: an issue of the bolt, a receipt of the
    // nut, an issue of the nut.
    l1 = preLine(1024, 6, mat, 3, 1, 1);
    l2 = preLine(2048, 0, mat2, 5, 1, 0);
    l3 = preLine(3072, 6, mat2, 7, 0, 0);
  }
  int preLine(int order, int kind, int m, int amount, int confirmed, int reserved) {
    return insertKey(
        "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
        "iptr_Inserter, iptr_Confirmed, iptr_Confirmer, iptr_Reserved) values (?, ?, ?, ?, ?, ?, ?, ?, ?) returning "
        "iptr_Key",
        {DbValue(r4), DbValue(kind), DbValue(order), DbValue(m), DbValue(Currency(amount)), DbValue(me),
         DbValue(confirmed), confirmed ? DbValue(me) : DbValue::fromVariant(QVariant()), DbValue(reserved)});
  }
  TInvPreArtCDSFrame* editing() {
    TInvPreArtCDSFrame* f = open(r4);
    f->EnterEditMode();
    EXPECT_TRUE(f->IsEditing());
    return f;
  }
  // Line key -> order value, as the editor holds them.
  static std::map<int, int> orders(TInvPreArtCDSFrame* f) {
    std::map<int, int> out;
    TOrvaCDS* lines = f->TransCDS();
    for (lines->First(); !lines->Eof(); lines->Next())
      out[SheetFieldInt(lines, "iptr_Key")] = SheetFieldInt(lines, "iptr_Order");
    return out;
  }
  int mat2 = 0, l1 = 0, l2 = 0, l3 = 0;
};

TEST_P(RequestLineTools, SortingAsksOnceAndAnOrderedSheetStaysAsItIs) {
  TInvPreArtCDSFrame* f = editing();
  {
    ModalSteps answers;
    answers.Answer(mrYes);
    f->mi_OrderByTransKind->Click();
    EXPECT_EQ(answers.Messages, QStringList{rqFa("تاييد مرتب كردن سطرهاي برگه.")});
  }
  // The receipt first; the two issues keep their order.
  EXPECT_EQ(orders(f), (std::map<int, int>{{l2, 1024}, {l1, 2048}, {l3, 3072}}));
  // Sorted again: the message, nothing changes.
  {
    ModalSteps answers;
    answers.Answer(mrOk);
    f->mi_OrderByTransKind->Click();
    EXPECT_EQ(answers.Messages,
              QStringList{rqFa("برگه درخواست از قبل به ترتيب موردنظر مرتب شده و نيازي به مرتبسازي مجدد ندارد.")});
  }
  EXPECT_EQ(orders(f), (std::map<int, int>{{l2, 1024}, {l1, 2048}, {l3, 3072}}));
  // By kind and goods code: the nut's issue before the bolt's.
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
    EXPECT_EQ(answers.Messages, QStringList{rqFa("تاييد بازسازي رديف سطرهاي برگه.")});
  }
  EXPECT_EQ(orders(f), (std::map<int, int>{{l2, 1024}, {l3, 2048}, {l1, 3072}}));
  // The sheet shows the lines in their new order.
  TOrvaCDS* lines = f->TransCDS();
  lines->First();
  EXPECT_EQ(SheetFieldInt(lines, "iptr_Key"), l2);
}

// The free order: the fields the sort dialog chose (here the amount,
// descending), the temporary index gone afterwards.
TEST_P(RequestLineTools, TheChosenOrder) {
  TInvPreArtCDSFrame* f = editing();
  const QString amount = f->DetDSD->FindField(QStringLiteral("iptr_Amount"))->Desc;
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
  EXPECT_FALSE(f->TransCDS()->GetIndexNames().contains(QStringLiteral("_RepIndexName")));
}

// A view-mode sheet is not reordered.
TEST_P(RequestLineTools, AViewedSheetIsNotReordered) {
  TInvPreArtCDSFrame* f = open(r4);
  f->ReorderLines(TInvPreArtCDSFrame::loByTransKind);
  EXPECT_EQ(orders(f), (std::map<int, int>{{l1, 1024}, {l2, 2048}, {l3, 3072}}));
}

TEST_P(RequestLineTools, CopyingThePreviousLine) {
  TInvPreArtCDSFrame* f = editing();
  TOrvaCDS* lines = f->TransCDS();
  // On the first line there is nothing to copy: the line dialog opens on
  // an empty line.
  lines->First();
  {
    ModalSteps steps;
    int copiedMat = -1;
    steps.Then([&](TCustomForm* dlg) {
      copiedMat = SheetFieldInt(lines, "iptr_MatKey");
      dlg->SetModalResult(mrCancel);
    });
    f->mi_DetCopyLine->Click();
    EXPECT_EQ(copiedMat, 0);
  }
  if (lines->State() != TDataSetState::dsBrowse)
    lines->Cancel();
  // In grid editing the new line before the third copies the second: a
  // receipt of 5 nuts, confirmed with 511.
  f->btn_DetGridEdit->SetDown(true);
  ASSERT_TRUE(lines->Locate(QStringLiteral("iptr_Key"), l3, {}));
  f->mi_DetCopyLine->Click();
  ASSERT_EQ(lines->State(), TDataSetState::dsInsert);
  EXPECT_EQ(SheetFieldInt(lines, "iptr_TransKind"), 0);
  EXPECT_EQ(SheetFieldInt(lines, "iptr_MatKey"), mat2);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iptr_Amount"))->AsCurrency(), Currency(5));
  EXPECT_TRUE(lines->FieldByName(QStringLiteral("iptr_Confirmed"))->AsBoolean());
  lines->Post();
  EXPECT_GT(SheetFieldInt(lines, "iptr_Order"), 2048);
  EXPECT_LT(SheetFieldInt(lines, "iptr_Order"), 3072);
}

// The reserved flag goes with 565 only, the confirmed one with 511 only.
TEST_P(RequestLineTools, TheCopiedFlagsNeedTheirFacilities) {
  struct Case {
    std::vector<int> without;
    bool confirmed, reserved;
  };
  for (const Case& c : {Case{{}, true, true}, Case{{565}, true, false}, Case{{511}, false, true}}) {
    withoutFacilities(c.without);
    TInvPreArtCDSFrame* f = editing();
    f->btn_DetGridEdit->SetDown(true);
    TOrvaCDS* lines = f->TransCDS();
    ASSERT_TRUE(lines->Locate(QStringLiteral("iptr_Key"), l2, {}));
    f->mi_DetCopyLine->Click();
    ASSERT_EQ(lines->State(), TDataSetState::dsInsert);
    EXPECT_EQ(SheetFieldInt(lines, "iptr_MatKey"), mat);
    EXPECT_EQ(lines->FieldByName(QStringLiteral("iptr_Confirmed"))->AsBoolean(), c.confirmed);
    EXPECT_EQ(lines->FieldByName(QStringLiteral("iptr_Reserved"))->AsBoolean(), c.reserved);
    ModalSteps steps;
    steps.Answer(mrYes);
    lines->Cancel();
    f->EnterViewMode();
  }
}

// The replace dialog answered with search, replacement and scope, without
// questions; the messages that follow recorded.
void replaceStep(ModalSteps& steps, const QString& search, const QString& replacement, int scope, bool all) {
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

std::vector<QString> descs(TOrvaCDS* lines) {
  std::vector<QString> out;
  for (lines->First(); !lines->Eof(); lines->Next())
    out.push_back(lines->FieldByName(QStringLiteral("iptr_Desc"))->AsString());
  return out;
}

TEST_P(RequestLineTools, ReplacingInTheDescriptions) {
  conn->execute(QStringLiteral("update _InvPreTranses set iptr_Desc = 'a' where iptr_Key = ?"), {DbValue(l1)});
  conn->execute(QStringLiteral("update _InvPreTranses set iptr_Desc = '' where iptr_Key <> ?"), {DbValue(l1)});
  // A form without the description cannot replace in it.
  TInvPreArtCDSFrame* f = editing();
  EXPECT_EQ(rqRaised([&] { f->mi_DetReplace->Click(); }),
            rqFa("جستجو و جايگزيني در شرح عمليات ميسر نيست (شرح عمليات در فرم برگه تعريف نشده است)"));
  f->EnterViewMode();
  f->DetDSD->UseFieldByName(QStringLiteral("iptr_Desc"), true);
  f->GoToSheet(r4);
  f->EnterEditMode();
  TOrvaCDS* lines = f->TransCDS();
  // An empty search fills only the empty descriptions.
  {
    ModalSteps steps;
    replaceStep(steps, QString(), QStringLiteral("x"), rsAllRows, true);
    f->mi_DetReplace->Click();
  }
  EXPECT_EQ(descs(lines), (std::vector<QString>{"a", "x", "x"}));
  // Upwards from the third line, the first match only: the third.
  lines->Last();
  {
    ModalSteps steps;
    replaceStep(steps, QStringLiteral("x"), QStringLiteral("y"), rsBackward, false);
    f->mi_DetReplace->Click();
  }
  EXPECT_EQ(descs(lines), (std::vector<QString>{"a", "x", "y"}));
  // Upwards from the first line nothing else matches: said with the text.
  lines->First();
  {
    ModalSteps steps;
    replaceStep(steps, QStringLiteral("y"), QStringLiteral("z"), rsBackward, true);
    steps.Answer(mrOk);
    f->mi_DetReplace->Click();
    EXPECT_EQ(steps.Messages, QStringList{rqFa("عبارت جستجو \"y\" يافت نشد.")});
  }
  EXPECT_EQ(descs(lines), (std::vector<QString>{"a", "x", "y"}));
  // The next run's dialog opens with the last choices.
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TReplaceDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->edt_Srch->GetText(), QStringLiteral("y"));
      EXPECT_EQ(d->rg_SearchScope->ItemIndex(), int(rsBackward));
      form->SetModalResult(mrCancel);
    });
    f->mi_DetReplace->Click();
  }
}

// Marks the lines of the keys, in that order.
void markLines(TInvPreArtCDSFrame* f, std::initializer_list<int> keys) {
  TOrvaCDS* lines = f->TransCDS();
  for (int key : keys) {
    ASSERT_TRUE(lines->Locate(QStringLiteral("iptr_Key"), key, {}));
    f->GetDetGrid()->SelectedRows()->Select(lines->GetBookmark(), true);
  }
}

// The multi-edit dialog answered with the edit kind and its value.
void multiEditStep(ModalSteps& steps, int kind, const std::function<void(TInvPreArtMultiEditDlg*)>& set) {
  steps.Then([=](TCustomForm* form) {
    auto* d = dynamic_cast<TInvPreArtMultiEditDlg*>(form);
    ASSERT_NE(d, nullptr);
    d->cmb_EditKind->SetItemIndex(kind);
    d->cmb_EditKindChange(d->cmb_EditKind);
    set(d);
    d->btn_OK->Click();
  });
}

std::map<int, QString> column(TInvPreArtCDSFrame* f, const char* name) {
  std::map<int, QString> out;
  TOrvaCDS* lines = f->TransCDS();
  for (lines->First(); !lines->Eof(); lines->Next())
    out[SheetFieldInt(lines, "iptr_Key")] = lines->FieldByName(QString::fromLatin1(name))->AsString();
  return out;
}

// The marked lines take the value; the others keep theirs. A flag the user
// may not set leaves them as they were.
TEST_P(RequestLineTools, EditingTheMarkedLinesAtOnce) {
  // The editor's shipped screen form, with its lines' grid, as a new
  // system holds it.
  for (const TShippedFormDef& form : InvDocumentsShippedDefinitions().Forms) {
    if (form.Kind != InvPreArtFormKind)
      continue;
    QVector<DbValue> values{DbValue(form.OrvaId), DbValue(form.Name), DbValue(form.Kind)};
    for (const QString* part :
         {&form.FormDfm, &form.MstHdrDfm, &form.DetHdrDfm, &form.DetDfm, &form.DetFtrDfm, &form.MstFtrDfm})
      values << (part->isEmpty() ? DbValue() : DbValue(*part));
    conn->execute(QStringLiteral("insert into _FormDef (fd_OrvaId, fd_Name, fd_Kind, fd_FormDfm, fd_MstHdrDfm, "
                                 "fd_DetHdrDfm, fd_DetDfm, fd_DetFtrDfm, fd_MstFtrDfm) values (?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?)"),
                  values);
  }
  // Its lines show the goods' unit.
  const int unit =
      insertKey("insert into _Units (ut_Code, ut_Name, ut_OtherName) values (5, 'kilo', 'kg') returning ut_Num");
  conn->execute(QStringLiteral("update _Mats set mat_Unit = ?"), {DbValue(unit)});
  TInvPreArtCDSFrame* f = editing();
  ASSERT_NE(f->GetDetGrid(), nullptr);
  markLines(f, {l3, l1});
  {
    ModalSteps steps;
    multiEditStep(steps, TIPAMEParams::ekAmount, [](TInvPreArtMultiEditDlg* d) {
      EXPECT_TRUE(d->edt_Amount->Visible());
      EXPECT_FALSE(d->cmb_TransKind->Visible());
      d->edt_Amount->SetText(QStringLiteral("2.5"));
    });
    f->mi_MultiEdit->Click();
  }
  EXPECT_EQ(column(f, "iptr_Amount"), (std::map<int, QString>{{l1, "2.5"}, {l2, "5"}, {l3, "2.5"}}));
  EXPECT_EQ(f->MarkedLineCount(), 0);
  // The state of one marked line.
  markLines(f, {l2});
  {
    ModalSteps steps;
    multiEditStep(steps, TIPAMEParams::ekState, [](TInvPreArtMultiEditDlg* d) { d->cmb_State->SetItemIndex(1); });
    f->mi_MultiEdit->Click();
  }
  EXPECT_EQ(column(f, "iptr_State"), (std::map<int, QString>{{l1, "0"}, {l2, "1"}, {l3, "0"}}));
  // Reserving without 565 posts the lines unchanged.
  f->EnterViewMode();
  withoutFacilities({565});
  f->EnterEditMode();
  markLines(f, {l3});
  {
    ModalSteps steps;
    multiEditStep(steps, TIPAMEParams::ekReserved, [](TInvPreArtMultiEditDlg* d) { d->cb_Reserved->SetChecked(true); });
    f->mi_MultiEdit->Click();
  }
  EXPECT_EQ(column(f, "iptr_Reserved"),
            (std::map<int, QString>{{l1, rqFa("بله")}, {l2, rqFa("خير")}, {l3, rqFa("خير")}}));
  // The dialog opens with the last choice; a zero amount is refused and
  // the dialog stays open.
  markLines(f, {l3});
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TInvPreArtMultiEditDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->cmb_EditKind->ItemIndex(), int(TIPAMEParams::ekReserved));
      EXPECT_EQ(d->lbl_Count->Caption(), rqFa("تعداد سطرهاي علامتگذاري شده: 1"));
      d->cmb_EditKind->SetItemIndex(TIPAMEParams::ekAmount);
      d->cmb_EditKindChange(d->cmb_EditKind);
      d->edt_Amount->SetText(QStringLiteral("0"));
      d->btn_OK->Click();
    });
    steps.Answer(mrOk);
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    f->mi_MultiEdit->Click();
    EXPECT_EQ(steps.Messages, QStringList{rqFa("مقدار تعيين نشده است.")});
  }
  // The shipped form shows the description: the marked line takes it.
  markLines(f, {l3});
  {
    ModalSteps steps;
    multiEditStep(steps, TIPAMEParams::ekDesc, [](TInvPreArtMultiEditDlg* d) { d->edt_Desc->SetText("d"); });
    f->mi_MultiEdit->Click();
  }
  EXPECT_EQ(column(f, "iptr_Desc"), (std::map<int, QString>{{l1, ""}, {l2, ""}, {l3, "d"}}));
  // Moving a line clears the marks and swaps its order with its neighbour's
  // (the reserved first line needs 565 again).
  withoutFacilities(std::vector<int>{});
  markLines(f, {l1});
  ASSERT_TRUE(f->TransCDS()->Locate(QStringLiteral("iptr_Key"), l2, {}));
  f->btn_MoveUp->Click();
  EXPECT_EQ(f->MarkedLineCount(), 0);
  EXPECT_EQ(orders(f), (std::map<int, int>{{l1, 2048}, {l2, 1024}, {l3, 3072}}));
}

VIVUR_ACC_ROADS(RequestLineTools);

}  // namespace
