// The receipt categories on both backends, in process and over
// vivur-server: a new row's code, the column set chosen among those of the
// category's nature (a built-in one with its maker id), the nature asked
// for first, the delete question, the module's cache after a save, the
// facility of every change and the one window the command brings forward.
#include "ReceiptsFixture.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "treasury/receipts/ui/RctCatsCDSFrame.h"
#include "treasury/receipts/ui/RctDlgs.h"
#include "ui/framework/EllipsisSource.h"
#include "ui/main/MainCommands.h"

namespace {

QString rctU(const char* s) { return QString::fromUtf8(s); }

}  // namespace

class RctCats : public RctsTest {
 protected:
  TRctCatsCDSFrame* cats() {
    auto* f = Create<TRctCatsCDSFrame>(false);
    frames.push_back(f);
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // The column-set ellipsis of the current row, as its grid cell sends it.
  void chooseSet(TRctCatsCDSFrame* f) {
    TZfdDBGrid* g = f->dbg_List;
    for (int i = 0; i < g->Columns()->Count(); ++i)
      if (TField* field = g->ZfdColumns(i)->Field(); field && field->FieldName == QLatin1String("pmd_Desc")) {
        RequireRctDD().pmd_DescEditBtnClick(g->ZfdColumns(i));
        return;
      }
    ADD_FAILURE() << "no column of the column set";
  }
};

TEST_P(RctCats, ANewCategoryChoosesAColumnSetOfItsNature) {
  const int tmpl = number(QStringLiteral("select max(pt_Num) from _PrnTemplate"));
  const int builtIn = columnSet(tmpl, RctKindPayment, "پرداخت استاندارد", 106);
  TRctCatsCDSFrame* f = cats();
  TOrvaCDS& ds = *f->DynCDS;
  EXPECT_EQ(shown(f, "rcc_Code"), (QStringList{"1", "2"}));
  ds.Insert();
  EXPECT_FALSE(ds.Modified());
  EXPECT_EQ(ds.FieldByName(QStringLiteral("rcc_Code"))->AsInteger(), 3);
  ds.FieldByName(QStringLiteral("rcc_Name"))->SetAsString(t("پرداخت بانكي"));
  // No nature yet: the chooser is not opened.
  try {
    chooseSet(f);
    ADD_FAILURE() << "the chooser opened without a nature";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message().toStdString(), std::string(SRctCatKindMissing));
  }
  ds.FieldByName(QStringLiteral("rcc_DDKind"))->SetAsInteger(RctKindPayment);
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TRctMDSelectDlg*>(form);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->GetText(), rctU(SRctMDSelectTitle));
      EXPECT_EQ(dlg->lbl_Heading->Caption(), rctU(SRctMDSelectHeading));
      QStringList items;
      for (int i = 0; i < dlg->lb_Sets->Items()->Count(); ++i)
        items << dlg->lb_Sets->Items()->Strings(i);
      EXPECT_EQ(items, (QStringList{t("ستون پرداخت"), t("پرداخت استاندارد - [106]")}));
      dlg->lb_Sets->SetItemIndex(1);
      form->SetModalResult(mrOk);
    });
    chooseSet(f);
  }
  EXPECT_EQ(ds.FieldByName(QStringLiteral("rcc_MDNum"))->AsInteger(), builtIn);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("pmd_Desc"))->AsString(), t("پرداخت استاندارد"));
  ds.FieldByName(QStringLiteral("rcc_Series"))->SetAsInteger(4);
  ds.Post();
  const int key = number(QStringLiteral("select rcc_Key from _RctCats where rcc_Code = 3"));
  EXPECT_EQ(number(QStringLiteral("select rcc_MDNum from _RctCats where rcc_Key = ?"), {DbValue(key)}), builtIn);
  // The module's cache follows the save.
  EXPECT_EQ(RequireRctDD().GetCatName(key), t("پرداخت بانكي"));
  EXPECT_EQ(RequireRctDD().GetCatDDKind(key), RctKindPayment);
  TComboBox box(nullptr);
  RequireRctDD().FillCatsCombo(&box, key);
  EXPECT_EQ(box.Items()->Count(), 3);
  EXPECT_EQ(box.ItemIndex(), 2);
  RequireRctDD().FillCatsCombo(&box, 99999);
  EXPECT_EQ(box.ItemIndex(), 0);
  EXPECT_EQ(RequireRctDD().GetDDKindName(RctKindReceipt), t("دريافت"));
  EXPECT_EQ(RequireRctDD().GetDDKindName(7), QString());
  // A category in use stays; the question comes first.
  receipt(cat3, 3, 1, art1, 10);
  ds.Locate(QStringLiteral("rcc_Key"), cat3);
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_THROW(ds.Delete(), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{rctU(SRctCatDeleteConfirm)});
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _RctCats")), 3);
}

TEST_P(RctCats, EveryChangeNeedsTheFacilityAndFullUse) {
  TRctCatsCDSFrame* f = cats();
  TOrvaCDS& ds = *f->DynCDS;
  withoutFacilities({336});
  const std::function<void()> changes[] = {[&] { ds.Insert(); }, [&] { ds.Edit(); }, [&] { ds.Delete(); }};
  for (const auto& change : changes) {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(change(), EAbort);
  }
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(TRctCatsCDSFrame::ShowAndLocate(0), EAbort);
  }
  withoutFacilities({});
  setReceiptsUse(2);
  TRctCatsCDSFrame* ro = cats();
  EXPECT_TRUE(ro->DynCDS->ReadOnly);
  EXPECT_FALSE(ro->btn_Insert->Enabled());
  EXPECT_FALSE(ro->btn_Delete->Enabled());
}

// With full use the list's grid edits in place (the list has no dialog);
// read only, or as a picker, it selects whole rows.
TEST_P(RctCats, TheGridEditsInPlaceWithFullUse) {
  const struct {
    bool selectMode;
    int use;
    bool editing;
  } cases[] = {{false, 0, true}, {true, 0, false}, {false, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.selectMode << " " << c.use);
    if (c.use)
      setReceiptsUse(c.use);
    auto* f = Create<TRctCatsCDSFrame>(c.selectMode);
    frames.push_back(f);
    ASSERT_TRUE(f->PrepareReport(false));
    const TDBGridOptions o = f->dbg_List->Options();
    EXPECT_EQ((o & (1u << dgEditing)) != 0, c.editing);
    EXPECT_EQ((o & (1u << dgRowSelect)) != 0, !c.editing);
  }
}

// The command opens one floating list and brings it forward again.
TEST_P(RctCats, TheCommandOpensOneWindow) {
  const TMainCommand* command = FindMainCommand(QStringLiteral("mi_rctCats"));
  ASSERT_TRUE(command);
  (*command)();
  auto* first = floatingFrame<TRctCatsCDSFrame>();
  ASSERT_TRUE(first);
  frames.push_back(first);
  EXPECT_EQ(shown(first, "rcc_Name"), (QStringList{t("رسيد نقد"), t("رسيد پرداخت")}));
  EXPECT_EQ(TRctCatsCDSFrame::ShowAndLocate(catPay), first);
  EXPECT_EQ(first->DynCDS->GetFieldInt(QStringLiteral("rcc_Key")), catPay);
  picture(first, "RctCatsList.png");
}

VIVUR_ACC_ROADS(RctCats);
