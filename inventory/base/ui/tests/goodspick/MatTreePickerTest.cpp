// The goods tree and its picker on both backends, in process and over
// vivur-server, offscreen: the tree under its warehouse, sellability and
// kind filters on a three-level goods fixture with two warehouses, the
// picker opened from a typed code as a goods code field opens it, the
// questions a typed code can raise and the checks of a choice.
#include "MatPickFixture.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvPickers.h"
#include "inventory/base/ui/MatInfoDlg.h"
#include "inventory/base/ui/MatTreeDlgMstCDSFrame.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

// Runs the goods tree, its picker dialog and the code resolver against the rows the fixture
// inserts, and compares what they show, return or raise. Windows that block are scripted ahead: a
// ModalSteps queue is filled first, then the call that opens the window runs, and the queued steps
// act on the form and close it through its modal result. Steps are used up in the order they were
// queued, so that order has to match the windows and messages the call brings up. The filter tests
// share the fixture's one tree; the picker tests reach a tree through the dialog that owns it.
QString tpu(const char* s) { return QString::fromUtf8(s); }

class MatTreePick : public MatPickTest {};

TEST_P(MatTreePick, FiltersShowGroupsOnlyAboveAnItemThatPassesAndEachItemOnce) {
  struct Case {
    const char* name;
    int kind;
    bool byStock1, byStock2, sellable;
    // Codes in tree order, a group ahead of what stands below it, parted by single spaces.
    const char* expected;
  } cases[] = {
      {"whole tree", MatKindAll, false, false, false, "01 01001 0100101 0100102 0100103 02 02001 0200101 03"},
      {"warehouse 1 through its groups", MatKindAll, true, false, false, "01 01001 0100101 0100102 0100103"},
      {"warehouse 2 on the item itself", MatKindAll, false, true, false, "02 02001 0200101"},
      {"goods of warehouse 1", MatKindGoods, true, false, false, "01 01001 0100101 0100103"},
      {"services", MatKindService, false, false, false, "01 01001 0100102 02 02001"},
      // Sellable: marked so, or related to a sellable warehouse.
      {"sellable", MatKindAll, false, false, true, "01 01001 0100101 0100102 0100103 02 02001 0200101"},
      {"sellable in warehouse 2", MatKindAll, false, true, true, "02 02001 0200101"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Warehouse keys are read back from the inserted rows, so the table names a warehouse by flag;
    // -1 stands for no warehouse filter.
    const int stockKey = c.byStock1 ? w1 : c.byStock2 ? w2 : -1;
    // The tree is created once and reused, so a case also checks that its filter fully replaces
    // the one before. For "sellable", 0200101 passes by its own mark and the items under 01001
    // through warehouse 1, while 03 has neither and drops out.
    EXPECT_EQ(shown(c.kind, stockKey, c.sellable).toStdString(), c.expected);
  }
  // The root's caption, images by node kind.
  EXPECT_TRUE(tree->RootNode()->Text().contains(tpu(SMatTreeRoot)));
  EXPECT_EQ(tree->RootNode()->ImageIndex(), MatImgRoot);
  // The filter of the last case still holds, so the first child here is 02, a group, and not 01.
  EXPECT_EQ(static_cast<TItemNode*>(tree->RootNode()->Item(0))->ImageIndex(), MatImgGroup);
}

// The range the joins use on the code finds what the prefix form finds.
TEST_P(MatTreePick, TheParentCodesMatchThePrefixForm) {
  // Called for its effect only: it sets the warehouse filter that ParentCodes and GroupOnPath
  // answer for below.
  shown(MatKindAll, w1, false);
  const QStringList codes = tree->ParentCodes();
  QStringList byLike;
  // Takes the leaf items (mat_CDC = 0) related to the warehouse directly or through a group whose
  // code begins theirs, and returns their parents. For warehouse 1 the three items 0100101 to
  // 0100103 match both 01% and 01001%, and distinct folds them into the single parent 01001. The
  // warehouse key is bound twice, once for each exists.
  auto cur = conn->query(
      QStringLiteral(
          "select distinct pm.mat_Code from _Mats cm inner join _Mats pm on cm.mat_ParentKey = pm.mat_Key "
          "where cm.mat_CDC = 0 and (exists (select 1 from _MatStock where mst_MatKey = cm.mat_Key and mst_StockKey = "
          "?) "
          "or exists (select 1 from _MatStock s inner join _Mats g on g.mat_Key = s.mst_MatKey where g.mat_CDC > 0 and "
          "s.mst_StockKey = ? and cm.mat_Code like g.mat_Code || '%')) order by pm.mat_Code"),
      {DbValue(w1), DbValue(w1)});
  while (cur->next())
    byLike << cur->value(0).toString();
  EXPECT_EQ(codes.join(QLatin1Char(' ')).toStdString(), byLike.join(QLatin1Char(' ')).toStdString());
  // Pins the value as well, since two empty lists would pass the comparison above.
  EXPECT_EQ(codes.join(QLatin1Char(' ')).toStdString(), "01001");
  EXPECT_TRUE(tree->GroupOnPath(QStringLiteral("01")));
  EXPECT_FALSE(tree->GroupOnPath(QStringLiteral("02")));
  // 010010 begins with 01001 but is longer than it, so it lies on no path to a parent; 01 above is
  // a true prefix and does.
  EXPECT_FALSE(tree->GroupOnPath(QStringLiteral("010010")));
}

// The picker opens as a goods code field opens it: at the deepest node of
// a partial code, at the root for nothing.
TEST_P(MatTreePick, ThePickerOpensOnTheDeepestNodeOfTheTypedCode) {
  struct Case {
    const char* typed;
    // 010019 matches no item, and the longest existing code that begins it is 01001; nothing
    // begins 9, so the root stays selected.
    const char* selected;  // empty: the root
  } cases[] = {{"0100102", "0100102"}, {"010019", "01001"}, {"", ""}, {"9", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The root's code is empty, so a separate marker is needed to tell "root selected" from
    // "nothing selected".
    QString selected = QStringLiteral("<none>");
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* dlg = dynamic_cast<TSelectMatByTreeDlg*>(f);
      ASSERT_NE(dlg, nullptr);
      EXPECT_EQ(dlg->Caption(), tpu("انتخاب كالا يا خدمت"));
      EXPECT_FALSE(dlg->cb_SingleStock->Visible());
      selected = dlg->Tree->SelectedNode() ? dlg->Tree->SelectedNode()->Code : QStringLiteral("<none>");
      f->SetModalResult(mrCancel);
    });
    QString code = QString::fromLatin1(c.typed);
    int key = -1;
    EXPECT_FALSE(InvPickers::Pick(InvPickers::TKind::Goods, 0, code, key));
    EXPECT_EQ(selected, QString::fromLatin1(c.selected));
    // Cancelling must leave the caller's text alone: 010019 stays as typed although the dialog
    // stood on 01001.
    EXPECT_EQ(code, QString::fromLatin1(c.typed));
  }
}

// A choice is checked by the caller's options, not by the check boxes.
TEST_P(MatTreePick, TheChoiceIsCheckedByTheCallersOptions) {
  ModalSteps steps;
  // Queues one round of the picker: jump to the code, press OK, and answer the message if a
  // refusal is expected. The refusal text serves only as a flag; the messages themselves are
  // compared at the end. The code is captured by value because the step runs long after this
  // lambda has returned.
  auto choose = [&](const char* code, const char* refusal) {
    steps.Then([code](TCustomForm* f) {
      auto* dlg = dynamic_cast<TSelectMatByTreeDlg*>(f);
      ASSERT_NE(dlg, nullptr);
      dlg->Tree->JumpToCode(QString::fromLatin1(code), false);
      f->SetModalResult(mrOk);
    });
    if (refusal)
      steps.Answer(mrOk);
  };
  steps.Then([](TCustomForm* f) {
    auto* dlg = dynamic_cast<TSelectMatByTreeDlg*>(f);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Caption(), tpu("انتخاب كالا"));
    EXPECT_TRUE(dlg->cb_SingleStock->Visible());
    EXPECT_TRUE(dlg->cb_SingleStock->Checked());
    // Unchecked, the whole tree shows; the choice is still held to the
    // warehouse.
    dlg->cb_SingleStock->SetChecked(false);
    // The handler is called directly, so the tree is refiltered whether or not SetChecked raises a
    // click.
    dlg->cb_SingleStockClick(nullptr);
    dlg->Tree->JumpToCode(QStringLiteral("03"), false);
    // Shows that the filter is really off: 03 is not related to warehouse 1 and could not be
    // selected in the filtered tree.
    EXPECT_EQ(dlg->Tree->SelectedNode()->Code, QStringLiteral("03"));
    f->SetModalResult(mrOk);
  });
  steps.Answer(mrOk);
  choose("01001", "leaf");
  steps.Then([](TCustomForm* f) {
    dynamic_cast<TSelectMatByTreeDlg*>(f)->Tree->trv_Main->SetSelected(nullptr);
    f->SetModalResult(mrOk);
  });
  steps.Answer(mrOk);
  // A goods leaf under 01001, which is related to warehouse 1, so it meets the three conditions
  // and no answer is queued.
  choose("0100103", nullptr);
  QString code = QStringLiteral("01");
  int key = -1;
  // This single call goes through four picker rounds and three messages, as a refused choice
  // returns the user to the picker. The code goes in as 01, where the picker starts, and comes out
  // as the chosen item's.
  EXPECT_TRUE(SelectMatByTree(nullptr, MatPickLeaf, code, false, w1, MatKindGoods, key));
  EXPECT_EQ(code, QStringLiteral("0100103"));
  EXPECT_EQ(key, number(QStringLiteral("select mat_Key from _Mats where mat_Code = '0100103'")));
  // Stops the test here on a wrong count, because the lines below index the list.
  ASSERT_EQ(steps.Messages.size(), 3);
  EXPECT_EQ(steps.Messages[0], tpu(SMatNotInStock));
  EXPECT_EQ(steps.Messages[1], tpu(SMatMustBeLeaf));
  EXPECT_EQ(steps.Messages[2], tpu(SMatNotSelected));
}

// A typed code: found and fitting, the questions, and "/" at the end that
// opens the picker without a look-up.
TEST_P(MatTreePick, ATypedCodeIsResolvedOrAsksBeforeThePicker) {
  struct Case {
    const char* name;
    const char* typed;
    int kind;
    bool byStock;
    bool sellable;
    // The word "kind" is a marker for a message of which only the beginning is compared; other
    // texts must match in full.
    const char* question;  // empty: resolved without one
  } cases[] = {
      {"found", "0100101", MatKindGoods, true, false, ""},
      {"a group passes the kind check", "01001", MatKindGoods, false, false, ""},
      {"unknown", "0999", MatKindAll, false, false,
       "كالايي با کد \"0999\" وجود ندارد. \rآيا مايل به انتخاب كالا ميباشيد؟"},
      {"a service where goods are wanted", "0100102", MatKindGoods, false, false, "kind"},
      {"an unrelated warehouse", "03", MatKindAll, true, false,
       "كالاي انتخاب شده (كد 03) با انبار موردنظر مرتبط نيست.\rآيا مايل به انتخاب كالا ميباشيد؟"},
      {"not sellable", "03", MatKindAll, false, true,
       "كالاي انتخاب شده (كد 03) ، به تنهايي يا با توجه به انبار مربوط، قابل فروش نيست.\rآيا مايل به انتخاب كالا "
       "ميباشيد؟"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModalSteps steps;
    const bool asks = *c.question != 0;
    // No declines the picker, which the resolver reports by throwing EAbort.
    if (asks)
      steps.Answer(mrNo);
    QString code = QString::fromLatin1(c.typed), name;
    int key = -1, itemKind = 0, digits = 0, level = 0;
    bool aborted = false;
    try {
      ResolveMatCode(nullptr, MatPickAny, key, c.sellable, c.byStock ? w1 : -1, c.kind, name, code, itemKind, digits,
                     level);
    } catch (const EAbort&) {
      aborted = true;
    }
    EXPECT_EQ(aborted, asks);
    if (!asks) {
      EXPECT_EQ(code, QString::fromLatin1(c.typed));
      EXPECT_EQ(key, number(QStringLiteral("select mat_Key from _Mats where mat_Code = ?"),
                            {DbValue(QString::fromLatin1(c.typed))}));
    } else if (QByteArray(c.question) == "kind") {
      ASSERT_EQ(steps.Messages.size(), 1);
      EXPECT_TRUE(steps.Messages[0].startsWith(tpu("كد انتخاب شده (0100102)، \""))) << steps.Messages[0].toStdString();
    } else {
      // Comparing the whole list also proves that the question came up just once.
      EXPECT_EQ(steps.Messages, QStringList{tpu(c.question)});
    }
  }

  // "12/" goes to the picker without asking; Yes on a question too.
  {
    ModalSteps steps;
    QString opened;
    steps.Then([&](TCustomForm* f) {
      auto* dlg = dynamic_cast<TSelectMatByTreeDlg*>(f);
      ASSERT_NE(dlg, nullptr);
      dlg->Tree->JumpToCode(QStringLiteral("0200101"), false);
      f->SetModalResult(mrOk);
    });
    QString code = QStringLiteral("12/"), name;
    int key = -1, itemKind = 0, digits = 0, level = 0;
    // The outputs must describe the item picked, not the text typed: level 3 and the name n0200101
    // are what the fixture gave 0200101.
    ResolveMatCode(nullptr, MatPickAny, key, false, -1, MatKindAll, name, code, itemKind, digits, level);
    EXPECT_EQ(code, QStringLiteral("0200101"));
    EXPECT_EQ(key, leaf0200101);
    EXPECT_EQ(name, QStringLiteral("n0200101"));
    EXPECT_EQ(level, 3);
  }
  {
    ModalSteps steps;
    // Yes leads on to the picker, and cancelling there aborts just as No does.
    steps.Answer(mrYes).Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    QString code = QStringLiteral("0999"), name;
    int key = -1;
    EXPECT_THROW(ValidateMatCode(nullptr, MatPickLeaf, key, false, -1, MatKindAll, code, name), EAbort);
  }
  QString code = QStringLiteral("01001"), name;
  int key = -1;
  // The code exists, so there is no question to ask; the group is refused by an exception that
  // carries the text. EAbort is caught first to tell a silent abort from that message.
  try {
    ValidateMatCode(nullptr, MatPickLeaf, key, false, -1, MatKindAll, code, name);
    ADD_FAILURE() << "a group passed in leaf mode";
  } catch (const EAbort&) {
    ADD_FAILURE() << "aborted silently";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), tpu("كالاي [01001 n01001] يك كالاي عملياتي (سطح آخر) نيست."));
  }
}

// The picker's edit button: the selected item among its group's goods,
// changed there and saved (the tree shows the new name), or a new item
// under the selected group; none under an operational item; without
// facility 432 the window does not open. Alt+F11 shows the selected
// item's information.
TEST_P(MatTreePick, ThePickerOpensTheGoodsWindowOfTheSelectedNode) {
  conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name, ut_FracCount) values (1, 'عدد', 0)"));
  // The subquery has to yield a single value, so this counts on _Units holding just the unit
  // inserted above.
  conn->execute(QStringLiteral("update _Mats set mat_Unit = (select ut_Num from _Units)"));
  auto* dlg = Create<TSelectMatByTreeDlg>(nullptr);
  dlg->Start(QString());
  EXPECT_TRUE(dlg->Tree->btn_SearchCode->Visible());
  EXPECT_TRUE(dlg->Tree->btn_Delete->Visible());
  dlg->Tree->JumpToCode(QStringLiteral("0100103"), false);
  // Gives null both for a form that is no floating host and for a host with another frame, so one
  // check in the steps covers both.
  const auto windowOf = [](TCustomForm* f) {
    auto* host = dynamic_cast<TFloatChildForm*>(f);
    return host ? dynamic_cast<TMatTreeDlgMstCDSFrame*>(host->Frame) : nullptr;
  };
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      TMatTreeDlgMstCDSFrame* w = windowOf(f);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->Group.Code, QStringLiteral("01001"));
      EXPECT_EQ(w->DynCDS->GetFieldStr(QStringLiteral("mat_Code")), QStringLiteral("0100103"));
      EXPECT_FALSE(w->btn_GridEdit->Visible());
      EXPECT_FALSE(w->btn_Print->Visible());
      w->DynCDS->Edit();
      w->DynCDS->FieldByName(QStringLiteral("mat_Name"))->SetAsString(tpu("پيچ"));
      w->DynCDS->Post();
      // Post only keeps the change in the dataset; ApplyUpdates sends it to the database, after
      // which no change may be left pending.
      w->ApplyUpdates();
      EXPECT_EQ(w->DynCDS->ChangeCount(), 0);
      // The window closes with Cancel although the change is saved, so the new name must reach the
      // tree without relying on an OK result.
      f->SetModalResult(mrCancel);
    });
    dlg->mi_EditClick(nullptr);
  }
  EXPECT_EQ(conn->scalar(QStringLiteral("select mat_Name from _Mats where mat_Code = '0100103'")).toString(),
            tpu("پيچ"));
  EXPECT_TRUE(dlg->Tree->SelectedNode()->Text().contains(tpu("پيچ")))
      << dlg->Tree->SelectedNode()->Text().toStdString();
  EXPECT_EQ(refusal([&] { dlg->mi_AddChildClick(nullptr); }), QStringLiteral("abort")) << "under an operational item";
  dlg->Tree->JumpToCode(QStringLiteral("01001"), false);
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      TMatTreeDlgMstCDSFrame* w = windowOf(f);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->Group.Code, QStringLiteral("01001"));
      EXPECT_EQ(w->DynCDS->State(), TDataSetState::dsInsert);
      // Drops the new row before closing, which keeps the final row count at nine.
      w->DynCDS->Cancel();
      f->SetModalResult(mrCancel);
    });
    dlg->mi_AddChildClick(nullptr);
  }
  dlg->Tree->JumpToCode(QStringLiteral("0200101"), false);
  {
    ModalSteps info;
    // Stays 0 if some other form opens, so the comparison below fails then. Within this block the
    // name hides the fixture's shown().
    int shown = 0;
    info.Then([&](TCustomForm* f) {
      if (auto* d = dynamic_cast<TMatInfoDlg*>(f))
        shown = d->MatKey;
      f->SetModalResult(mrCancel);
    });
    quint16 k = 122;
    // The shift state is a set of bits, so Alt is passed as the bit at position ssAlt.
    dlg->FormKeyDown(nullptr, k, 1u << ssAlt);
    EXPECT_EQ(shown, leaf0200101);
  }
  // Comes after the edit and add steps, since those need the goods window to open.
  withoutFacilities({432});
  {
    ModalSteps denied;
    denied.Answer(mrOk);
    EXPECT_EQ(refusal([&] { dlg->mi_EditClick(nullptr); }), QStringLiteral("abort"));
    EXPECT_EQ(denied.Messages, QStringList{app->GetNoRightText(432)});
  }
  dlg->Free();
  // The fixture inserts nine rows: four groups and five items. The edit changed one of them and
  // the cancelled insert added none.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Mats")), 9);
}

// TEST_P cases run only once their suite is given parameters, so without this line none of the
// tests above would execute.
VIVUR_ACC_ROADS(MatTreePick);

}  // namespace
