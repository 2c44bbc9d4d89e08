// The range frames of the voucher prints on a logged-in client: the checks
// in their order with their messages, the enabling that follows the
// choices, and the range read back as it was loaded.
#include "VoucherScreenFixture.h"

#include "accounting/vouchers/ui/ArtKDM.h"
#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"
#include "client/AccHU.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"

#include <functional>

namespace {

// Drives the print range frame and the two print dialogs through their controls and compares what
// they hand back. The fixture owns one frame at a time: load builds it from a request plus fixed
// page and KDM options, a test changes controls, and then ValidateRange, SaveRange or
// SavePageOptions shows the result. The dialog test goes a step further and follows a range from a
// template into the dialog and back into the template's where clause.
class ArtPrnRange : public VoucherScreenTest {
 protected:
  // The frame has no owner, so it is freed here, while the base fixture is still set up.
  void TearDown() override {
    if (range)
      range->Free();
    range = nullptr;
    VoucherScreenTest::TearDown();
  }
  // Frees the frame of the previous call, so a pointer kept from an earlier load dangles after the
  // next one. Callers must not free the result themselves.
  TArtKDMPrnRangeFrame* load(const TArtPrnRequest& r) {
    if (range)
      range->Free();
    range = Create<TArtKDMPrnRangeFrame>(nullptr);
    // The 5 here is the credit indentation that SavePageOptions later returns, and the 3 below is
    // the detail indentation that DetCreIndent returns.
    range->LoadRange(r, {true, true, 5}, false, false);
    range->LoadKDMOptions(true, 3);
    return range;
  }
  TArtKDMPrnRangeFrame* range = nullptr;
};

TEST_P(ArtPrnRange, TheChecksRunInOrderWithTheirMessages) {
  TArtPrnRequest base;
  base.FromNum = 1;
  base.ToNum = 5;
  base.FYStart = EncodeDate(2024, 1, 1);
  auto u = [](const char* s) { return QString::fromUtf8(s); };
  // The three refused indentations share this text, filled with the bounds 0 and 50.
  const QString indent = FormatV(u(SRangeIndent), 0, 50);
  struct Case {
    const char* what;
    std::function<void(TArtKDMPrnRangeFrame*)> change;
    QString message;  // empty: accepted
  } cases[] = {
      {"the loaded range", [](TArtKDMPrnRangeFrame*) {}, {}},
      {"one department, none chosen",
       [](TArtKDMPrnRangeFrame* f) {
         f->rb_SingleDept->SetChecked(true);
         f->cb_Depts->SetItemIndex(-1);
       },
       u(SRangeNoDept)},
      {"no kind",
       [](TArtKDMPrnRangeFrame* f) {
         for (int i = 0; i < 4; ++i)
           f->cb_ArtKind->SetChecked(i, false);
       },
       u(SRangeNoKind)},
      {"no state and no kind: the kinds first",
       [](TArtKDMPrnRangeFrame* f) {
         // Both lists are emptied, so either check could refuse; expecting the kinds message pins
         // which one runs first.
         for (int i = 0; i < 4; ++i) {
           f->cb_ArtKind->SetChecked(i, false);
           f->cb_ArtState->SetChecked(i, false);
         }
       },
       u(SRangeNoKind)},
      {"no state",
       [](TArtKDMPrnRangeFrame* f) {
         for (int i = 0; i < 4; ++i)
           f->cb_ArtState->SetChecked(i, false);
       },
       u(SRangeNoState)},
      {"numbers reversed", [](TArtKDMPrnRangeFrame* f) { f->edt_StNum->SetAsInteger(9); }, u(SRangeNumOrder)},
      {"an open end", [](TArtKDMPrnRangeFrame* f) { f->edt_EndNum->SetAsInteger(0); }, {}},
      {"dates reversed",
       [](TArtKDMPrnRangeFrame* f) {
         // Choosing all years makes the dates count, so 1 May to 1 April is refused although the
         // numbers 1 to 5 are in order.
         f->rb_AllFYs->SetChecked(true);
         f->edt_StDate->SetDate(EncodeDate(2024, 5, 1));
         f->edt_EndDate->SetDate(EncodeDate(2024, 4, 1));
       },
       u(SRangeDateOrder)},
      {"numbers reversed do not count across the years",
       [](TArtKDMPrnRangeFrame* f) {
         // Numbers 9 to 5 would be refused within one year; here they are ignored and the dates
         // stay as loaded.
         f->rb_AllFYs->SetChecked(true);
         f->edt_StNum->SetAsInteger(9);
       },
       {}},
      {"an indentation of 50",
       [](TArtKDMPrnRangeFrame* f) { f->edt_CreLineIndent->SetText(QStringLiteral("50")); },
       {}},
      {"an indentation of 50.5", [](TArtKDMPrnRangeFrame* f) { f->edt_CreLineIndent->SetText(QStringLiteral("50.5")); },
       indent},
      {"a negative indentation", [](TArtKDMPrnRangeFrame* f) { f->edt_CreLineIndent->SetText(QStringLiteral("-1")); },
       indent},
      {"a detail indentation of 51",
       [](TArtKDMPrnRangeFrame* f) { f->edt_DetCreLineIndent->SetText(QStringLiteral("51")); }, indent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh frame for each case keeps one case's changes out of the next.
    TArtKDMPrnRangeFrame* f = load(base);
    c.change(f);
    // Both outcomes are checked: a range that passes must have an empty message, and a refusal of
    // an accepted case fails because its text differs from the empty one.
    try {
      f->ValidateRange();
      EXPECT_TRUE(c.message.isEmpty()) << "accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, c.message);
    }
  }
}

TEST_P(ArtPrnRange, TheChoicesEnableTheirControlsAndComeBack) {
  TArtPrnRequest r;
  r.FromNum = 3;
  r.ToNum = 7;
  r.FYStart = EncodeDate(2024, 1, 1);
  r.AllDepts = false;
  // Taken from the database so that the request names a department that exists there.
  r.Dept = number(QStringLiteral("select max(dpt_Num) from _Depts"));
  r.Kinds = 5;
  r.States = 6;
  TArtKDMPrnRangeFrame* f = load(r);
  EXPECT_TRUE(f->edt_StNum->Enabled());
  EXPECT_FALSE(f->edt_StDate->Enabled());
  EXPECT_TRUE(f->cb_Depts->Enabled());
  // Operation centres belong to receipts and payments, final vouchers to accounting.
  EXPECT_FALSE(f->gb_OpCenters->Enabled());
  EXPECT_TRUE(f->cb_ArtState->ItemEnabled(3));
  // Built from the controls, so these comparisons cover loading and saving together. ByNumber was
  // not set above and must still come back true.
  const TArtPrnRequest back = f->SaveRange();
  EXPECT_EQ(back.FromNum, 3);
  EXPECT_EQ(back.ToNum, 7);
  EXPECT_TRUE(back.ByNumber);
  EXPECT_FALSE(back.AllDepts);
  EXPECT_EQ(back.Dept, r.Dept);
  EXPECT_EQ(back.Kinds, 5);
  EXPECT_EQ(back.States, 6);
  EXPECT_EQ(back.FYStart, r.FYStart);
  EXPECT_EQ(f->MainAccBold(), true);
  EXPECT_DOUBLE_EQ(f->DetCreIndent(), 3);

  // The click handlers are called by hand after each change, without a sender, so the checks do
  // not rest on SetChecked raising the click.
  f->rb_AllFYs->SetChecked(true);
  f->rb_FYClick(nullptr);
  EXPECT_FALSE(f->edt_StNum->Enabled());
  EXPECT_TRUE(f->edt_EndDate->Enabled());
  f->rb_AllDepts->SetChecked(true);
  f->rb_DeptsClick(nullptr);
  EXPECT_FALSE(f->cb_Depts->Enabled());
  // Without a page of its own a voucher cannot restart the page numbers.
  f->cb_EachArtInNewPage->SetChecked(false);
  f->cb_EachArtInNewPageClick(nullptr);
  EXPECT_FALSE(f->cb_ResetPageNum->Enabled());
  // NewPage was loaded as true and follows the cleared box, while the indentation keeps its loaded
  // 5.
  const TArtPrnPageOptions o = f->SavePageOptions();
  EXPECT_FALSE(o.NewPage);
  EXPECT_DOUBLE_EQ(o.CreIndent, 5);

  // Without facility 216 the user's own department, and the choice is gone.
  withoutFacilities({216});
  // The request asks for all departments on purpose: the frame must narrow it, not merely leave a
  // single department alone. The right is withdrawn before load, so the new frame is built without
  // it.
  r.AllDepts = true;
  f = load(r);
  EXPECT_FALSE(f->SaveRange().AllDepts);
  EXPECT_FALSE(f->rb_AllDepts->Enabled());
  EXPECT_FALSE(f->cb_Depts->Enabled());
}

// The dialogs load the template's request and hand the user's choice back.
TEST_P(ArtPrnRange, TheDialogsLoadAndApplyTheTemplatesRequest) {
  InitAccDDIds();
  for (const bool kdm : {false, true}) {
    SCOPED_TRACE(kdm ? "KDM" : "ordinary");
    // The cast gives both branches of the conditional the same pointer type.
    TBaseArtPrnTmpl* t =
        kdm ? static_cast<TBaseArtPrnTmpl*>(TArtKDMPrnTmpl::Make(nullptr)) : TAccArtPrnTmpl::Make(nullptr);
    t->SetPrintParams(SingleArtPrnRequest(0, 4, true, 0, EncodeDate(2024, 1, 1), 1));
    TArtPrnDlg* dlg = kdm ? Create<TArtKDMPrnDlg>(nullptr) : Create<TArtPrnDlg>(nullptr);
    dlg->LoadSetup(nullptr, t);
    EXPECT_TRUE(dlg->GetText().startsWith(QStringLiteral("چاپ اسناد "))) << dlg->GetText().toStdString();
    EXPECT_EQ(dlg->GetText().endsWith(QStringLiteral("به فرم KDM")), kdm);
    // Range, conditions and order before the printer page; the conditions
    // page edits the template's own filter, which the request then obeys.
    for (const auto& [index, caption] : {std::pair{0, "محدوده"}, {1, "شرايط"}, {2, "ترتيب"}})
      EXPECT_EQ(dlg->PageCtrl->Pages(index)->Caption(), QString::fromUtf8(caption));
    // The same object, not a copy: a condition added through the template below is one the
    // dialog's conditions page works on too.
    EXPECT_EQ(dlg->FilterFrame->FilterDef, t->FilterDef);
    TFilterCond* c = t->FilterDef->Conds()->Add();
    c->FieldName = QStringLiteral("art_Desc");
    c->Operator = foEQ;
    c->CondStr = QStringLiteral("حقوق");
    EXPECT_FALSE(dlg->RangeFrame->cb_SWs->Enabled());
    EXPECT_EQ(dlg->RangeFrame->edt_StNum->GetAsInteger(), 4);
    dlg->RangeFrame->edt_EndNum->SetAsInteger(9);
    dlg->RangeFrame->edt_CreLineIndent->SetText(QStringLiteral("12"));
    dlg->RangeFrame->ValidateRange();
    // Writes range 4 to 9 and indentation 12 into the template; the header's where clause must
    // then hold both the upper number and the condition's text.
    dlg->ApplySetup(t);
    EXPECT_EQ(t->PrnFromNum, 4);
    EXPECT_EQ(t->PrnToNum, 9);
    EXPECT_DOUBLE_EQ(t->PrnCreIndent, 12);
    EXPECT_TRUE(t->HeaderDef()->WhereClause.contains(QStringLiteral("art_Num <= 9")));
    EXPECT_TRUE(t->HeaderDef()->WhereClause.contains(QStringLiteral("حقوق"))) << t->HeaderDef()->WhereClause.toStdString();
    // Start 10 now lies above end 9, so the range is reversed.
    dlg->RangeFrame->edt_StNum->SetAsInteger(10);
    // The range is checked before the common page.
    try {
      dlg->CheckSetup();
      ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, QString::fromUtf8(SRangeNumOrder));
    }
    // The dialog goes first because its filter frame still points at the template's filter.
    dlg->Free();
    t->Free();
  }
}

}  // namespace

// TEST_P cases run only for an instantiated suite, so the tests above depend on this line.
VIVUR_ACC_ROADS(ArtPrnRange);
