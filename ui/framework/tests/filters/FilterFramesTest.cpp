// The condition list and the sort frame offscreen: the list buttons and
// keys, stored sets from the list, the sort limits, and pictures of both.
#include "CDSFrameFixture.h"
#include "ModalSteps.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdUtilCtrls.h"
#include "platform/data/ClientDataSet.h"
#include "platform/testkit/ShotPath.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

namespace {

// A report's dataset definition with a few filterable and sortable fields.
TDataSetDef* reportDef() {
  // The caller owns the result and has to Free it.
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  def->Desc = QString::fromUtf8("اسناد");
  // The order is part of the tests: sort lists name fields by position from 0, so vch_Num is 0,
  // vch_Date 1 and vch_Amount 4. There are thirteen fields, twelve of them sortable because the
  // memo is not, which leaves some over once the limit of ten sort fields is reached. Add new
  // fields at the end.
  const std::tuple<const char*, TDDFieldDataType, const char*> fields[] = {
      {"vch_Num", dftInteger, "شماره سند"},   {"vch_Date", dftDate, "تاريخ سند"},
      {"vch_Desc", dftString, "شرح سند"},     {"acc_Code", dftCode, "كد حساب"},
      {"vch_Amount", dftCurrency, "مبلغ"},    {"vch_Note", dftMemo, "يادداشت"},
      {"vch_Kind", dftInteger, "نوع سند"},    {"vch_Dept", dftInteger, "واحد"},
      {"vch_User", dftString, "كاربر"},       {"vch_Ref", dftString, "عطف"},
      {"vch_State", dftInteger, "وضعيت"},     {"vch_Cur", dftInteger, "ارز"},
      {"vch_Seq", dftInteger, "رديف"},
  };
  for (const auto& [name, type, desc] : fields) {
    TDDField* f = def->Fields()->Add();
    f->FieldName = QString::fromLatin1(name);
    f->SetDataType(type);
    f->Desc = QString::fromUtf8(desc);
    f->Searchability = dsAlways;
    f->Sortability = dsAlways;
  }
  return def;
}

// The condition dialog answered: field by caption, text typed, OK.
ModalSteps::Step typeCondition(const char* field, const QString& text, TFilterOperator op = foEQ) {
  // The step runs later, when the dialog is open, so everything is captured by value. For field
  // that copies just the pointer, so pass a string literal or other text that outlives the step.
  return [field, text, op](TCustomForm* f) {
    auto* dlg = dynamic_cast<TFilterCondDlg*>(f);
    ASSERT_NE(dlg, nullptr);
    // The choice is set in code and the dialog's change methods are then called by hand. Field
    // comes before operator, and both before the text, because the edit to type into is picked by
    // what is visible after them.
    dlg->cb_Fields->SetItemIndex(dlg->cb_Fields->Items()->IndexOf(QString::fromUtf8(field)));
    dlg->FieldChanged();
    dlg->SelectOperator(op);
    dlg->OperatorChanged();
    // Types into the first visible edit of the three. When none of them shows, the text is not
    // used and the dialog is simply confirmed.
    if (dlg->edt_SearchStr->Visible())
      dlg->edt_SearchStr->SetText(text);
    else if (dlg->edt_Num->Visible())
      dlg->edt_Num->SetText(text);
    else if (dlg->edt_Code->Visible())
      dlg->edt_Code->SetCode(text);
    f->SetModalResult(mrOk);
  };
}

ModalSteps::Step cancel() {
  return [](TCustomForm* f) { f->SetModalResult(mrCancel); };
}

// The frame works directly on the filter it was loaded with, so tests click buttons and then look
// at filter. The frame refers to both other objects and is therefore freed first in TearDown.
class ConditionListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    def = reportDef();
    filter = Create<TFilterDef>(nullptr);
    frame = Create<TFilterCDSFrame>(nullptr);
  }
  void TearDown() override {
    frame->Free();
    filter->Free();
    def->Free();
  }
  // Reads one column of the displayed list from top to bottom. The cursor is put back afterwards
  // because insert, edit, copy, move and delete act on the current record; without that, a mere
  // check would change what the next click does. With no current record there is no position to
  // restore.
  QStringList column(const char* field) {
    QStringList v;
    TClientDataSet* ds = frame->LocalCDS();
    const int at = ds->RecNo();
    for (ds->First(); !ds->Eof(); ds->Next())
      v << ds->FieldByName(QString::fromLatin1(field))->AsString();
    if (at > 0)
      ds->SetRecNo(at);
    return v;
  }
  // Reads the filter itself, where column() reads the list shown. Checking both shows that the two
  // stay in step.
  QStringList fields() const {
    QStringList v;
    for (int i = 0; i < filter->Conds()->Count(); ++i)
      v << filter->Conds()->Items(i)->FieldName;
    return v;
  }
  // Calls the grid's key handler directly, so no window needs the focus. The shift state is a bit
  // set, hence values such as 1u << ssCtrl.
  void key(quint16 k, TShiftState shift) { frame->dbg_ExprVarsKeyDown(frame->dbg_ExprVars, k, shift); }
  TDataSetDef* def = nullptr;
  TFilterDef* filter = nullptr;
  TFilterCDSFrame* frame = nullptr;
};

TEST_F(ConditionListTest, SetButtonsAndNamePanelOnlyForAReportGroup) {
  // Nothing is bound yet: the buttons do nothing.
  frame->btn_AddClick(frame->btn_Add);
  frame->btn_DeleteClick(nullptr);
  // -1 is the Kind of a fresh filter and 0 is the boundary that still counts as no group. The
  // filter is loaded again on each pass because the frame takes up the changed Kind on loading.
  for (const int kind : {-1, 0, 20}) {
    filter->Kind = kind;
    frame->LoadFilterDef(def, filter, false);
    for (TControl* c : std::initializer_list<TControl*>{frame->btn_Sep2, frame->btn_New, frame->btn_Open,
                                                        frame->btn_Save, frame->btn_SaveAs, frame->pnl_Top})
      EXPECT_EQ(c->Visible(), kind > 0) << kind << " " << c->Name().toStdString();
  }
  // Relies on the loop ending with kind 20, the pass in which the name panel is shown.
  EXPECT_EQ(frame->pnl_Top->GetText(), QString::fromUtf8("نام مجموعه شرايط: <مجموعه شرايط جديد>"));
  EXPECT_EQ(frame->btn_Add->Hint(), QString::fromUtf8("افزودن شرط جديد در انتها (Ins)"));
  EXPECT_EQ(frame->btn_Delete->Hint(), QString::fromUtf8("حذف شرط تحت مكاننما (Ctrl+Del)"));
}

TEST_F(ConditionListTest, AddInsertEditCopyMoveAndDelete) {
  frame->LoadFilterDef(def, filter, false);
  {
    // Insert needs a current record; edit on an empty list adds; a
    // cancelled new condition leaves nothing behind.
    // (One set of steps per modal run: the dialog is the same window each time.)
    frame->btn_AddClick(frame->btn_Insert);
    {
      ModalSteps steps;
      steps.Then(typeCondition("شرح سند", QStringLiteral("اول")));
      frame->btn_EditClick(nullptr);
    }
    ModalSteps steps;
    steps.Then(cancel());
    frame->btn_AddClick(frame->btn_Add);
  }
  EXPECT_EQ(fields(), QStringList{"vch_Desc"});
  {
    ModalSteps steps;
    steps.Then(typeCondition("شماره سند", QStringLiteral("12"), foGT));
    key(45, 0);  // Ins
  }
  EXPECT_EQ(fields(), (QStringList{"vch_Desc", "vch_Num"}));
  // The first row shows no connective, as there is nothing before it to join to.
  EXPECT_EQ(column("fld_CondOp"), (QStringList{"", QString::fromUtf8("و")}));
  EXPECT_EQ(column("fld_KindOp"), (QStringList{QString::fromUtf8("مساوي"), QString::fromUtf8("بزرگتر از")}));
  EXPECT_EQ(column("fld_InfStr"), (QStringList{QString::fromUtf8("اول"), QStringLiteral("12")}));
  // The typed text is kept twice: as 12 for display in InfStr and as a number in CondInt.
  EXPECT_EQ(filter->Conds()->Items(1)->CondInt, 12);

  // Inserted at the cursor: before the first record.
  frame->LocalCDS()->First();
  {
    ModalSteps steps;
    steps.Then(typeCondition("كد حساب", QStringLiteral("10*"), foLike));
    frame->btn_AddClick(frame->btn_Insert);
  }
  EXPECT_EQ(fields(), (QStringList{"acc_Code", "vch_Desc", "vch_Num"}));
  EXPECT_EQ(column("fld_InfStr")[0], QStringLiteral("10*"));
  // The list goes on showing 10* as typed, while the condition holds the pattern as 10%.
  EXPECT_EQ(filter->Conds()->Items(0)->CondStr, QStringLiteral("10%"));

  // Edited through Shift+Enter; copied; moved.
  frame->LocalCDS()->SetRecNo(2);
  {
    ModalSteps steps;
    steps.Then(typeCondition("شرح سند", QStringLiteral("دوم"), foContains));
    key(13, 1u << ssShift);
  }
  // Record numbers start at 1 and condition indexes at 0, so the edited record 2 is Items(1).
  EXPECT_EQ(filter->Conds()->Items(1)->Operator, foContains);
  // The cursor is still on record 2, vch_Desc. Its copy goes to the end of the list, not next to
  // the original.
  frame->btn_CopyClick(nullptr);
  EXPECT_EQ(fields(), (QStringList{"acc_Code", "vch_Desc", "vch_Num", "vch_Desc"}));
  frame->LocalCDS()->First();
  // On the first record moving up does nothing, and the order stays as it was.
  frame->btn_MoveUpClick(nullptr);
  EXPECT_EQ(fields()[0], QStringLiteral("acc_Code"));
  frame->btn_MoveDownClick(nullptr);
  EXPECT_EQ(fields(), (QStringList{"vch_Desc", "acc_Code", "vch_Num", "vch_Desc"}));
  // The cursor follows the moved condition from record 1 to 2, so pressing the button again would
  // carry the same one further.
  EXPECT_EQ(frame->LocalCDS()->RecNo(), 2);
  frame->LocalCDS()->Last();
  // The counterpart at the other end: on the last record moving down changes nothing.
  frame->btn_MoveDownClick(nullptr);
  EXPECT_EQ(fields().last(), QStringLiteral("vch_Desc"));

  // Deleting asks; no keeps the condition; the cursor stays on the last.
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    frame->btn_DeleteClick(nullptr);
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8("تاييد حذف شرط تحت مكان نما.")});
  }
  EXPECT_EQ(filter->Conds()->Count(), 4);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    // The cursor is still on record 4, the copy made above. Once it is gone there are three
    // records, and the cursor settles on the new last one, 3.
    key(46, 1u << ssCtrl);
  }
  EXPECT_EQ(fields(), (QStringList{"vch_Desc", "acc_Code", "vch_Num"}));
  EXPECT_EQ(frame->LocalCDS()->RecNo(), 3);
}

TEST_F(ConditionListTest, NewAsksOnlyWhenThereAreConditions) {
  filter->Kind = 20;
  frame->LoadFilterDef(def, filter, false);
  frame->btn_NewClick(nullptr);  // nothing to lose: no question
  // The filter is changed behind the frame's back here, so it has to be loaded again below before
  // the list and the name panel agree with it.
  filter->Conds()->Add()->FieldName = QStringLiteral("vch_Num");
  filter->Desc = QStringLiteral("x");
  frame->LoadFilterDef(def, filter, false);
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    frame->btn_NewClick(nullptr);
  }
  EXPECT_EQ(filter->Conds()->Count(), 1);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    frame->btn_NewClick(nullptr);
  }
  // Yes must clear three places together: the conditions in the filter, the rows in the list and
  // the name, which was x and returns to the placeholder.
  EXPECT_EQ(filter->Conds()->Count(), 0);
  EXPECT_EQ(frame->LocalCDS()->RecordCount(), 0);
  EXPECT_EQ(frame->pnl_Top->GetText(), QString::fromUtf8("نام مجموعه شرايط: <مجموعه شرايط جديد>"));
}

TEST_F(ConditionListTest, PictureOfTheConditionList) {
  filter->Kind = 20;
  filter->Desc = QString::fromUtf8("اسناد بزرگ");
  // Just the display texts are filled in, with no search values, because the picture needs nothing
  // more. The code pattern is marked left-to-right so that the star stays on its proper side
  // within a right-to-left list.
  const std::tuple<const char*, const char*, TFilterOperator, const char*, bool, TCondOp> conds[] = {
      {"vch_Desc", "شرح سند", foContains, "حقوق", false, coAnd},
      {"acc_Code", "كد حساب", foLike, "1101*", true, coAnd},
      {"vch_Amount", "مبلغ", foGT, "1,000,000", false, coOr},
      {"vch_Kind", "نوع سند", foEQ, "اختتاميه", false, coExcept},
  };
  for (const auto& [name, desc, op, inf, ltr, cop] : conds) {
    TFilterCond* c = filter->Conds()->Add();
    c->FieldName = QString::fromLatin1(name);
    c->InfFieldDesc = QString::fromUtf8(desc);
    c->Operator = op;
    c->InfStr = QString::fromUtf8(inf);
    c->InfStrLTR = ltr;
    c->CondOp = cop;
  }
  frame->LoadFilterDef(def, filter, false);
  // A fixed size keeps pictures from different runs comparable.
  frame->SetBounds(0, 0, 600, 220);
  EXPECT_EQ(column("fld_CondOp"),
            (QStringList{"", QString::fromUtf8("و"), QString::fromUtf8("يا"), QString::fromUtf8("بجز")}));
  const QImage shot = GrabControl(frame);
  // The test checks that a picture can be drawn, not what it looks like; the saved file is for
  // viewing by eye.
  EXPECT_FALSE(shot.isNull());
  SaveScreenshot(frame, shotPath(QStringLiteral("FilterConditionList")));
}

// ---- stored sets from the list --------------------------------------------------------

class ConditionListStoredTest : public CDSFrameTest {};

TEST_P(ConditionListStoredTest, OpenedSetDropsConditionsOnFieldsTheReportLacks) {
  // The deleters call Free, the way these components are released elsewhere in the tests. They
  // also run when an ASSERT leaves the test early.
  std::unique_ptr<TDataSetDef, void (*)(TDataSetDef*)> d(reportDef(), [](TDataSetDef* x) { x->Free(); });
  std::unique_ptr<TFilterDef, void (*)(TFilterDef*)> stored(Create<TFilterDef>(nullptr), [](TFilterDef* x) { x->Free(); });
  stored->Kind = 20;
  // Two of the four names do not exist in the report, and each follows a valid one. The removal
  // must take out exactly those two and keep the order, leaving vch_Num and vch_Desc.
  for (const char* name : {"vch_Num", "gone_Field", "vch_Desc", "other_Gone"})
    stored->Conds()->Add()->FieldName = QString::fromLatin1(name);
  stored->Desc = QString::fromUtf8("ذخيره");
  {
    ModalSteps steps;
    // The answer has to be queued before WriteStored, which does not return until its modal window
    // is closed.
    steps.Answer(mrOk);
    stored->WriteStored(true);
  }
  std::unique_ptr<TFilterDef, void (*)(TFilterDef*)> filter(Create<TFilterDef>(nullptr), [](TFilterDef* x) { x->Free(); });
  filter->Kind = 20;
  TFilterCDSFrame* frame = Create<TFilterCDSFrame>(nullptr);
  frame->LoadFilterDef(d.get(), filter.get(), false);
  ModalSteps steps;
  // Two windows follow each other: the selection dialog, confirmed on the row it already stands
  // on, and then the message about the dropped conditions. The steps must be queued in that order.
  steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); }).Answer(mrOk);
  frame->btn_OpenClick(nullptr);
  EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8("2 شرط با محتويات گزارش فعلي مطابقت نداشت و حذف شد.")});
  ASSERT_EQ(filter->Conds()->Count(), 2);
  EXPECT_EQ(filter->Conds()->Items(1)->FieldName, QStringLiteral("vch_Desc"));
  EXPECT_EQ(frame->LocalCDS()->RecordCount(), 2);
  // Losing conditions does not turn it into a new set: the filter takes over the key and the name
  // of the stored one.
  EXPECT_EQ(filter->Key, stored->Key);
  EXPECT_EQ(frame->pnl_Top->GetText(), QString::fromUtf8("نام مجموعه شرايط: <ذخيره>"));
  frame->Free();
}

// Supplies the parameters for the TEST_P above, which has no runs of its own without them.
VIVUR_CDSFRAME_ROADS(ConditionListStoredTest);

// ---- sort order -----------------------------------------------------------------------

class SortOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    def = reportDef();
    sort = Create<TSortDef>(nullptr);
    frame = Create<TSortOrderFrame>(nullptr);
  }
  void TearDown() override {
    frame->Free();
    sort->Free();
    def->Free();
  }
  QStringList sorted() const { return frame->lb_SortFields->Items()->ToStringList(); }
  QStringList all() const { return frame->lb_AllFields->Items()->ToStringList(); }
  TDataSetDef* def = nullptr;
  TSortDef* sort = nullptr;
  TSortOrderFrame* frame = nullptr;
};

TEST_F(SortOrderTest, LoadChooseMoveAndTurn) {
  def->FindField(QStringLiteral("vch_Note"))->Sortability = dsAlways;  // a memo never sorts
  def->FindField(QStringLiteral("vch_Ref"))->Sortability = dsNever;
  TDDField* scr = def->FindField(QStringLiteral("vch_User"));
  // A field whose use is limited to the screen. It must be missing from the choices under the
  // arguments passed to LoadFields below.
  scr->Sortability = dsByUsageCtrl;
  scr->UsageCtrl = ducScrOnly;
  // Each entry is a field position, with 10000 added for descending. So 10001 is field 1,
  // vch_Date, descending; 0 is vch_Num ascending; 99 lies beyond the thirteen fields and is
  // dropped.
  sort->SetIndexList(QStringLiteral("10001,0,99"));
  frame->LoadFields(sort, def, false, true);
  EXPECT_EQ(frame->lbl_AllFields->GetText(), QString::fromUtf8("فيلدهاي اسناد"));
  EXPECT_EQ(sorted(), (QStringList{QString::fromUtf8("تاريخ سند (نزولي)"), QString::fromUtf8("شماره سند")}));
  EXPECT_FALSE(all().contains(QString::fromUtf8("يادداشت")));
  EXPECT_FALSE(all().contains(QString::fromUtf8("عطف")));
  EXPECT_FALSE(all().contains(QString::fromUtf8("كاربر")));
  // Positions 0 and 1 are already in the sort list, so the choices begin with position 2.
  EXPECT_EQ(all().first(), QString::fromUtf8("شرح سند"));
  // The first sort field is selected after loading. It is descending, so just the opposite
  // direction is offered, and being at the top it cannot move up.
  EXPECT_TRUE(frame->btn_Ascending->Enabled());
  EXPECT_FALSE(frame->btn_Descending->Enabled());
  EXPECT_FALSE(frame->btn_Up->Enabled());

  // The descending date goes back in its place and returns ascending.
  frame->act_RightExecute(nullptr);
  // The list of choices keeps the definition's order: vch_Date at position 1 goes in before
  // vch_Desc at 2. The mark for descending disappears with the move.
  EXPECT_EQ(all()[0], QString::fromUtf8("تاريخ سند"));
  EXPECT_EQ(frame->lb_AllFields->ItemIndex(), 0);
  frame->act_LeftExecute(nullptr);
  EXPECT_EQ(sorted(), (QStringList{QString::fromUtf8("شماره سند"), QString::fromUtf8("تاريخ سند")}));
  // Acts on the field just added, which is selected at the end of the list. Turning it makes the
  // list 0,10001, and moving it up gives 10001,0.
  frame->act_DescendingExecute(nullptr);
  frame->act_UpExecute(nullptr);
  EXPECT_EQ(frame->GetSortList(), QStringLiteral("10001,0"));
  EXPECT_EQ(frame->lb_SortFields->ItemIndex(), 0);
  // Turning the selected date back makes the list 1,0, and moving it down gives 0,1.
  frame->act_AscendingExecute(nullptr);
  frame->act_DownExecute(nullptr);
  EXPECT_EQ(frame->GetSortList(), QStringLiteral("0,1"));
}

TEST_F(SortOrderTest, TheEleventhFieldIsRefused) {
  frame->LoadFields(sort, def, false, false);
  // Each call takes over the selected choice, and another becomes selected without help. Ten of
  // the twelve sortable fields are used up, so the next call meets the limit and not an empty
  // list.
  for (int i = 0; i < MaxSortFields; ++i)
    frame->act_LeftExecute(nullptr);
  // Both lists are remembered, because a refused field must neither appear in one nor vanish from
  // the other.
  const QStringList sortedBefore = sorted(), allBefore = all();
  try {
    frame->act_LeftExecute(nullptr);
    ADD_FAILURE() << "added";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8("تعداد فيلدهاي \"ترتيب\" به حداكثر (10) رسيده است."));
  }
  EXPECT_EQ(sorted(), sortedBefore);
  EXPECT_EQ(all(), allBefore);
}

TEST_F(SortOrderTest, OkWithAnEmptyListFailsUnlessEmptyIsAllowed) {
  sort->SetIndexList(QStringLiteral("2"));
  {
    ModalSteps steps;
    // Takes out the single sort field and presses OK. The dialog reports the empty list and stays
    // open, so after the message is answered the next step works on that same dialog.
    steps.Then([](TCustomForm* f) {
           auto* dlg = dynamic_cast<TSortOrderDlg*>(f);
           dlg->TheFrame->act_RightExecute(nullptr);
           dlg->SetModalResult(mrOk);
         })
        .Answer(mrOk)
        .Then([](TCustomForm* f) {
          auto* dlg = dynamic_cast<TSortOrderDlg*>(f);
          // With the sort list empty, the choices down to this point match the definition's order,
          // so index 4 is vch_Amount. Descending makes it 10004.
          dlg->TheFrame->lb_AllFields->SetItemIndex(4);
          dlg->TheFrame->act_LeftExecute(nullptr);
          dlg->TheFrame->act_DescendingExecute(nullptr);
          SaveScreenshot(dlg, shotPath(QStringLiteral("SortOrderDlg")));
          dlg->SetModalResult(mrOk);
        });
    EXPECT_TRUE(ExecuteSortOrderDlg(sort, def, false, false));
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8("نحوه مرتب سازي تعيين نشده است.")});
  }
  EXPECT_EQ(sort->IndexList(), QStringLiteral("10004"));
  // The names come without the direction, unlike the index list.
  EXPECT_EQ(sort->FieldNames(), QStringLiteral("vch_Amount"));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* dlg = dynamic_cast<TSortOrderDlg*>(f);
      // The same removal as before, but here the last argument allows an empty list, so OK closes
      // the dialog at once with no message to answer.
      dlg->TheFrame->act_RightExecute(nullptr);
      dlg->SetModalResult(mrOk);
    });
    EXPECT_TRUE(ExecuteSortOrderDlg(sort, def, false, true));
  }
  EXPECT_EQ(sort->IndexList(), QString());
  {
    ModalSteps steps;
    steps.Then(cancel());
    // Puts a known order in place after the emptied one, so that an unchanged 3 proves that
    // cancelling writes nothing back.
    sort->SetIndexList(QStringLiteral("3"));
    EXPECT_FALSE(ExecuteSortOrderDlg(sort, def, false, false));
    EXPECT_EQ(sort->IndexList(), QStringLiteral("3"));
  }
}

}  // namespace
