// The component editor and its core pages offscreen: the screen catalogue,
// the content page's fields, panels, formats and refusals, the visual
// page's classes, the edit buttons, the date format tool, and the
// designer's edits of one control and of the part, with Cancel giving back
// what a refused save wrote.
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBitBtn.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdDBImage.h"
#include "controls/ZfdDBLists.h"
#include "controls/ZfdLabel.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "designer/forms/ui/CmdForm.h"
#include "designer/forms/ui/CompEdit.h"
#include "designer/forms/ui/ContentFrame.h"
#include "designer/forms/ui/DateFormatTool.h"
#include "designer/forms/ui/DefDlg.h"
#include "designer/forms/ui/DesignableClasses.h"
#include "designer/forms/ui/Designer.h"
#include "designer/forms/ui/EditBtnsFrame.h"
#include "designer/forms/ui/FormPages.h"
#include "designer/forms/ui/ImageFrame.h"
#include "designer/forms/ui/SimplePages.h"
#include "designer/forms/ui/FieldGridFrame.h"
#include "designer/forms/ui/GridFrame.h"
#include "designer/forms/ui/ColTitleFrame.h"
#include "controls/ZfdFooter.h"
#include "controls/ZfdFieldGrid.h"
#include "platform/data/ClientDataSet.h"
#include "designer/forms/ui/VisualFrame.h"
#include "designer/forms/ui/BoundLabelFrame.h"
#include "designer/forms/ui/CePropAccess_p.h"
#include "designer/forms/ui/LayoutFrame.h"
#include "designer/forms/ui/PageListsFrame.h"
#include "controls/ZfdBoundLabel.h"
#include "controls/ZfdDrawBox.h"
#include "controls/ZfdPanelGroup.h"
#include "controls/OrvaFormatter.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DBCGrids.h"
#include "ui/framework/BaseCDSFrame.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

#include "CompEditFixture.h"

// ---- catalogue and editor

TEST(CompEdit, TheCatalogueGivesPagesByClassAndLeavesOutIdsWithoutAClass) {
  // Defs comes first so that the designable classes and the page classes are registered before the
  // lookups by name below, and so that it is destroyed last: each editor in the loop is freed
  // before the dialog and the data definition it was built on.
  Defs d;
  struct Case {
    const char* cls;
    std::vector<int> ids;
    QStringList tabs;  // of the pages built so far
  };
  // In these rows the ids and the tabs pair up one to one and in the same order: a TZfdDBEdit has
  // ids 1, 2, 3, 4, 11 and five tabs. Captions repeat between page classes (ids 3, 10, 12 and 13
  // show the same text), so the id list, not the tab text, tells which page is meant.
  const Case cases[] = {
      {"TZfdDBEdit", {1, 2, 3, 4, 11}, {u8("محتوي"), u8("جانمايي"), u8("نمايش"), u8("عنوان"), u8("تكمهها")}},
      {"TZfdLabel", {1, 2, 3, 4}, {u8("محتوي"), u8("جانمايي"), u8("نمايش"), u8("عنوان")}},
      {"TZfdDBCheckBox", {1, 2, 3}, {u8("محتوي"), u8("جانمايي"), u8("نمايش")}},
      {"TZfdPanel", {2, 3}, {u8("جانمايي"), u8("نمايش")}},
      {"TZfdPageControl", {14, 2, 3}, {u8("صفحات"), u8("جانمايي"), u8("نمايش")}},
      {"TZfdBevel", {2, 12}, {u8("جانمايي"), u8("نمايش")}},
      {"TZfdSplitter", {2, 13}, {u8("جانمايي"), u8("نمايش")}},
      {"TZfdImage", {15, 2}, {u8("تصوير"), u8("جانمايي")}},
      {"TZfdDBCtrlGrid", {16, 2, 3}, {u8("ناحيهها"), u8("جانمايي"), u8("نمايش")}},
      {"TZfdBitBtn", {17, 2, 3}, {u8("تكمه"), u8("جانمايي"), u8("نمايش")}},
      {"TZfdForm", {10, 9}, {u8("نمايش"), u8("جانمايي")}},
  };
  // One panel owns the component of each row, so a single Free at the end releases them all, after
  // the editors of the loop have gone.
  auto* owner = Create<TZfdPanel>(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    auto* comp = FindClass(QString::fromLatin1(c.cls)).CreateInstance(owner);
    // The list is asked from the catalogue directly here. The editor gets it through
    // TTestCeDefDlg::GetFrameIds, which returns the same ids while the three With flags are off.
    EXPECT_EQ(ScreenFrameIds(comp), c.ids);
    Editor ed(d, comp);
    EXPECT_EQ(ed.tabs(), c.tabs);
    // The part after the hyphen is the class name only because TTestCeDefDlg::GetComponentDesc
    // answers with ClassName.
    EXPECT_QEQ(ed.e->Caption(), u8("تدوين يك مولفه") + QStringLiteral(" - ") + QString::fromLatin1(c.cls));
  }
  owner->Free();
  EXPECT_QEQ(ScreenFrameCaption(50), u8("جانمايي"));
  EXPECT_QEQ(ScreenFrameCaption(77), QStringLiteral("Unknown Frame"));
  EXPECT_EQ(CeFrameClass(ScreenFrameClassName(2)), &TceLayoutFrame::StaticClassInfo());
  EXPECT_EQ(CeFrameClass(QStringLiteral("TZfdPanel")), nullptr) << "not a page class";
}

// The two constructor arguments after the dialog are the states of the previous and next buttons:
// 0 hides the button, 1 shows it disabled, 2 shows it enabled. Both get the same value here, so
// the test does not tell which argument serves which button.
TEST(CompEdit, PreviousAndNextFollowTheirStates) {
  Defs d;
  for (int state : {0, 1, 2}) {
    auto* e = Create<TCompEditDlg>(nullptr, d.dlg, state, state);
    EXPECT_EQ(e->btn_Next->Visible(), state != 0);
    EXPECT_EQ(e->btn_Next->Enabled(), state == 2);
    EXPECT_EQ(e->btn_Prev->Visible(), state != 0);
    EXPECT_EQ(e->btn_Prev->Enabled(), state == 2);
    // The results are the same in all three states. Previous closes with mrYes and Next with mrNo,
    // which keeps both apart from the mrOk and mrCancel that end an edit in the tests further
    // down.
    EXPECT_EQ(e->btn_Prev->ModalResult(), mrYes);
    EXPECT_EQ(e->btn_Next->ModalResult(), mrNo);
    e->Free();
  }
}

// CheckAutoFill tells whether the control may fill its space. A ticked calculator box can be given
// up, so it is a question whose Yes unticks the box and gives true; a field with the ellipsis
// style cannot be given up, so its message is only acknowledged and the result stays false.
TEST(CompEdit, AutoFillChecksAskTheEditButtonsPage) {
  Defs d;
  auto* edit = Create<TZfdDBEdit>(nullptr);
  edit->SetFieldName(QStringLiteral("Name"));
  Editor ed(d, edit);
  auto* buttons = ed.page<TceEditBtnsFrame>();
  ASSERT_TRUE(buttons);
  // Ticking the box raises no question here, because no page of this editor fills its space; no
  // modal answer is prepared at this point.
  buttons->cb_CalcBtnExists->SetChecked(true);
  {
    ModalSteps steps;
    // The answer has to be in place before the call: the question is modal, and CheckAutoFill does
    // not return until it has been closed.
    steps.Answer(mrNo);
    EXPECT_FALSE(ed.e->CheckAutoFill());
    EXPECT_TRUE(buttons->cb_CalcBtnExists->Checked());
    steps.Answer(mrYes);
    EXPECT_TRUE(ed.e->CheckAutoFill());
    EXPECT_FALSE(buttons->cb_CalcBtnExists->Checked());
    // The same text twice: after a No the next call asks again, as nothing has changed on the
    // page.
    EXPECT_EQ(steps.Messages, QStringList({u8(SCompEditAutoFillCalcCalen), u8(SCompEditAutoFillCalcCalen)}));
  }
  // The style is changed on the field definition behind the page's back, so FieldChanged is called
  // to make the page look at the field again.
  d.byName("Name")->SetEditStyle(desEllipsis);
  buttons->FieldChanged(d.byName("Name"));
  ModalSteps steps;
  steps.Answer(mrOk);
  // The Yes above has unticked the calculator box, so the ellipsis message is the only one left.
  // Answering it with mrOk does not turn the result into true.
  EXPECT_FALSE(ed.e->CheckAutoFill());
  EXPECT_EQ(steps.Messages, QStringList{u8(SCompEditAutoFillEllipsis)});
  edit->Free();
}

TEST(CompEdit, AButtonAddedWhileTheLayoutFillsItsSpaceAsksToDropTheFill) {
  Defs d;
  // The flag must be set before the Editor is built, since Setup is where the dialog is asked for
  // its page ids. FillingId is then put at the front of the list, ahead of the ordinary pages.
  d.dlg->WithFilling = true;
  auto* edit = Create<TZfdDBEdit>(nullptr);
  edit->SetFieldName(QStringLiteral("Amount"));
  Editor ed(d, edit);
  auto* fill = ed.page<TceFillingFrame>();
  auto* buttons = ed.page<TceEditBtnsFrame>();
  ASSERT_TRUE(fill && buttons);
  // The expected text has two parts: the statement with the word for a button put in place of its
  // marker, followed directly by the question itself.
  const QString question = u8(SCompEditDropAutoFill).arg(u8(SCompEditButton)) + u8(SCompEditDropAutoFillAsk);
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    // The question comes up inside SetChecked, so by the time the call returns the No has already
    // been carried out and the box is off again.
    buttons->cb_CalcBtnExists->SetChecked(true);
    EXPECT_FALSE(buttons->cb_CalcBtnExists->Checked()) << "declined: the box is unchecked";
    EXPECT_TRUE(fill->Fills);
    EXPECT_EQ(steps.Messages, QStringList{question});
  }
  ModalSteps steps;
  steps.Answer(mrYes);
  buttons->cb_CalcBtnExists->SetChecked(true);
  EXPECT_TRUE(buttons->cb_CalcBtnExists->Checked());
  // Fills goes false only through DropFill, so this shows that the edit buttons page reached the
  // layout page through the editor and its ICeLayoutPage interface.
  EXPECT_FALSE(fill->Fills);
  edit->Free();
}

// A key the form's own actions do not take goes to the pages in order until
// one takes it; none taking it, or the editor not being the active window,
// leaves it unhandled.
TEST(CompEdit, AShortcutIsOfferedToThePagesInOrderUntilOneTakesIt) {
  Defs d;
  // As with the other flags, this has to come before the Editor. It appends ids 202 and 203, both
  // answered with TceKeyFrame.
  d.dlg->WithKeys = true;
  auto* edit = Create<TZfdDBEdit>(nullptr);
  edit->SetFieldName(QStringLiteral("Name"));
  Editor ed(d, edit);
  // Two pages share the class here, so a search by class through ed.page cannot give both. They
  // are collected from the editor's own page list, which also keeps their order.
  std::vector<TceKeyFrame*> keys;
  for (TceFrame* p : ed.e->Pages)
    if (auto* k = dynamic_cast<TceKeyFrame*>(p)) keys.push_back(k);
  ASSERT_EQ(keys.size(), 2u);
  // The first page takes K with Ctrl alone, the second K with Ctrl and Alt. The shift state is
  // compared as a whole, so the first page does not take the second one's key although Ctrl is
  // held in both.
  keys[0]->Takes = 'K';
  keys[0]->TakesShift = 1u << ssCtrl;
  keys[1]->Takes = 'K';
  keys[1]->TakesShift = (1u << ssCtrl) | (1u << ssAlt);
  EXPECT_EQ(ed.e->Pages.back(), keys[1]) << "the key pages come last";

  ed.e->Show();
  // The editor offers keys to its pages only while it is the active window. Offscreen that has to
  // be brought about by hand, and the assertion below stops the test early if it did not work.
  QApplication::setActiveWindow(ed.e);
  ProcessMessages();
  ASSERT_EQ(Screen::ActiveForm(), ed.e);
  const QString first = QString::number(KeyIds[0]), second = QString::number(KeyIds[1]);
  const QString ctrlAlt = QString::number((1u << ssCtrl) | (1u << ssAlt));
  struct Case {
    TShortCut shortCut;
    bool handled;
    QStringList offered;  // to the key pages
  };
  // An entry reads page id, key code, shift state, with K as 75 and J as 74. Ctrl+K is taken by
  // page 202, so 203 is not asked; Ctrl+Alt+K passes 202 and is taken by 203; Shift+J is recorded
  // by both and taken by neither, which makes IsShortCut false.
  const Case cases[] = {
      {MakeShortCut('K', false, true, false), true, {first + QStringLiteral(":75:") + QString::number(1u << ssCtrl)}},
      {MakeShortCut('K', false, true, true), true,
       {first + QStringLiteral(":75:") + ctrlAlt, second + QStringLiteral(":75:") + ctrlAlt}},
      {MakeShortCut('J', true, false, false), false,
       {first + QStringLiteral(":74:") + QString::number(1u << ssShift),
        second + QStringLiteral(":74:") + QString::number(1u << ssShift)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortCut);
    // Offered is static, shared by both key pages and kept from one test to the next, so it is
    // emptied before each key.
    TceKeyFrame::Offered.clear();
    EXPECT_EQ(ed.e->IsShortCut(c.shortCut), c.handled);
    EXPECT_EQ(TceKeyFrame::Offered, c.offered);
  }
  // Not the active window: no page is asked.
  ed.e->Hide();
  QApplication::setActiveWindow(nullptr);
  ProcessMessages();
  TceKeyFrame::Offered.clear();
  // This is the key the first page took a moment ago, so the refusal can come only from the
  // window's state and not from the key.
  EXPECT_FALSE(ed.e->IsShortCut(MakeShortCut('K', false, true, false)));
  EXPECT_TRUE(TceKeyFrame::Offered.isEmpty());
  edit->Free();
}

// The choice of a label's content drives two groups in opposite ways: the row count needs a data
// set and no date format, a date needs a format and no data set.
TEST(ContentPage, ALabelsRowCountContentEnablesItsDataSet) {
  Defs d;
  // The virtual fields are added before the Editor is built, because the page fills its content
  // list while it loads.
  d.dataDef->VirtualFields()->AddVirtualField(QStringLiteral("Rows"), RowCountContentId, ducFree, dftInteger, 0,
                                              false, true);
  d.dataDef->VirtualFields()->AddVirtualField(QStringLiteral("Today"), 7, ducScrOnly, dftDate, 0, false, true);
  d.dataDef->VirtualFields()->AddVirtualField(QStringLiteral("Printed"), 8, ducPrnOnly, dftDate, 0, false, true);
  auto* label = Create<TZfdLabel>(nullptr);
  Editor ed(d, label);
  auto* p = ed.page<TceContentFrame>();
  // The print-only content is left out of the list, while the free one and the screen-only one are
  // offered; the two picks below would fail without them.
  EXPECT_EQ(p->cb_ContentId->Items()->IndexOf(QStringLiteral("Printed")), -1);
  Pick(p->cb_ContentId, QStringLiteral("Rows"));
  EXPECT_TRUE(p->cb_VDataSetDef->Enabled());
  EXPECT_FALSE(p->gb_DateFormat->Enabled());
  Pick(p->cb_ContentId, QStringLiteral("Today"));
  EXPECT_FALSE(p->cb_VDataSetDef->Enabled());
  EXPECT_TRUE(p->gb_DateFormat->Enabled());
  p->SaveToComponent(&ed.doc, label);
  EXPECT_EQ(label->ContentId(), 7);
  EXPECT_QEQ(label->ContentName(), QStringLiteral("Today"));
  // No format was picked, so the first entry of the date list is what gets written.
  EXPECT_QEQ(label->Format().DateFormat, QStringLiteral("ddddd"));
  // No content: asked, and No leaves the label as it was.
  p->cb_ContentId->SetItemIndex(0);
  // The index was set without the change handler, so the page finds the empty choice only while
  // saving. A No raises EAbort rather than returning, which keeps a caller from going on as if the
  // page had been saved.
  ModalSteps steps;
  steps.Answer(mrNo);
  EXPECT_THROW(p->SaveToComponent(&ed.doc, label), EAbort);
  EXPECT_EQ(label->ContentId(), 7);
  label->Free();
}

// ---- content page

TEST(ContentPage, AcceptsFieldsByClassAndKind) {
  // Four fields are added to those of Defs, each with one property that AcceptFieldFor looks at:
  // an image blob, a string edited by pick list only, a print-only string and a lookup. The
  // print-only one is in no row of the table.
  Defs d;
  TDDField* image = d.field("Photo", dftBlob);
  image->BlobType = dbtImage;
  TDDField* pick = d.field("Kind", dftString);
  pick->SetEditStyle(desPickListOnly);
  TDDField* printOnly = d.field("Printed", dftString);
  printOnly->UsageCtrl = ducPrnOnly;
  TDDField* lookup = d.field("Partner", dftString);
  lookup->SetKind(dfkLookUp);
  using K = TContentKind;
  struct Case {
    K kind;
    const char* accepted;  // of Name Amount Issued Notes Photo Kind Printed Partner Paid
  };
  // A label takes no field at all, as it shows a content id. The string Kind is refused by the
  // one-line edit because of its pick-list-only style and turns up under the combo box instead;
  // the lookup Partner is refused there but accepted by the plain edit.
  const Case cases[] = {
      {K::Label, ""},
      {K::DBText, "Name Amount Issued Notes Kind Partner Paid"},
      {K::AuxContent, "Name Amount Issued Kind Partner Paid"},
      {K::DBEdit, "Name Amount Issued Partner"},  // a Boolean edits by its pick list
      {K::DBMemo, "Name Notes Partner"},
      {K::DBImage, "Photo"},
      {K::LookupComboBox, "Partner"},
      {K::DBCheckBox, "Paid"},
      {K::DBComboBox, "Kind Paid"},
      {K::Column, "Name Amount Issued Notes Kind Partner Paid"},
  };
  for (const Case& c : cases) {
    QStringList accepted;
    // The accepted names are collected in the order of this list, so the strings of the table must
    // keep that order too. Defs has more fields (At, Count, Row, Total) that are not asked about.
    for (const char* n : {"Name", "Amount", "Issued", "Notes", "Photo", "Kind", "Printed", "Partner", "Paid"})
      if (AcceptFieldFor(c.kind, d.byName(n))) accepted << QString::fromLatin1(n);
    EXPECT_QEQ(accepted.join(QLatin1Char(' ')), QString::fromLatin1(c.accepted)) << int(c.kind);
  }
}

TEST(ContentPage, ShowsThePanelsOfItsClass) {
  Defs d;
  struct Case {
    const char* cls;
    const char* shown;  // DataSet ReadOnly ContentId FixCap Caption AggOp Enter Format
  };
  // The names in a row follow the order of the panels array below, not the order on the page; a
  // new panel belongs in the same place in both.
  const Case cases[] = {
      {"TZfdLabel", "ContentId FixCap Format"},
      {"TZfdDBText", "DataSet FixCap AggOp Format"},
      {"TZfdDBEdit", "DataSet ReadOnly Enter Format"},
      {"TZfdDBCheckBox", "DataSet ReadOnly Caption"},
      {"TZfdDBMemo", "DataSet ReadOnly"},
  };
  auto* owner = Create<TZfdPanel>(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    Editor ed(d, FindClass(QString::fromLatin1(c.cls)).CreateInstance(owner));
    auto* p = ed.page<TceContentFrame>();
    ASSERT_TRUE(p);
    QStringList shown;
    const std::pair<const char*, TControl*> panels[] = {
        {"DataSet", p->pnl_DataSet}, {"ReadOnly", p->cb_ReadOnly}, {"ContentId", p->pnl_ConentId},
        {"FixCap", p->pnl_FixCap},   {"Caption", p->pnl_Caption},  {"AggOp", p->pnl_AppOp},
        {"Enter", p->pnl_EnterHandling}, {"Format", p->pnl_Format}};
    // The read-only box counts only if the data set panel is visible as well: the box's own flag
    // may be on while the panel it belongs with is hidden.
    for (const auto& [name, control] : panels)
      if (control->Visible() && (control == p->cb_ReadOnly ? p->pnl_DataSet->Visible() : true))
        shown << QString::fromLatin1(name);
    EXPECT_QEQ(shown.join(QLatin1Char(' ')), QString::fromLatin1(c.shown));
  }
  owner->Free();
}

TEST(ContentPage, ListsFieldsAfterNotAssignedAndKeepsTheOldCaptionOfAMissingField) {
  Defs d;
  auto* edit = Create<TZfdDBEdit>(nullptr);
  edit->SetDataSetDef(d.root);
  // The stored name matches no field of the data set, so the page falls back to the first entry,
  // the one for no field.
  edit->SetFieldName(QStringLiteral("Gone"));
  edit->SetFieldDesc(QStringLiteral("Old caption"));
  Editor ed(d, edit);
  auto* p = ed.page<TceContentFrame>();
  EXPECT_QEQ(p->cb_FieldName->Items()->Strings(0), u8("تعيين نشده"));
  EXPECT_EQ(p->cb_FieldName->ItemIndex(), 0);
  EXPECT_EQ(p->cb_FieldName->Items()->IndexOf(QStringLiteral("Notes desc")), -1) << "a memo is no edit's field";
  // Entry 0 stands for no field, then come Name, Amount, Issued, At, Count, Row and Total as 1 to
  // 7. The Boolean Paid and the memo Notes are left out for an edit; if either were listed, Total
  // would move to 8 or 9.
  EXPECT_EQ(p->cb_FieldName->Items()->IndexOf(QStringLiteral("Total desc")), 7);
  EXPECT_QEQ(p->FPrevCaption, u8("تعيين نشده"));
  // The two entries are the master data set and its detail.
  EXPECT_EQ(p->cb_DataSetDef->Items()->Count(), 2);
  EXPECT_TRUE(p->cb_DataSetDef->Enabled());
  // Saving without a field refuses and writes nothing of the binding.
  EXPECT_THROW(p->SaveToComponent(&ed.doc, edit), Exception);
  EXPECT_QEQ(edit->FieldName(), QStringLiteral("Gone"));
  edit->Free();
}

TEST(ContentPage, ChoosingAFieldSetsTheFormatsAndTheDateGroup) {
  Defs d;
  auto* edit = Create<TZfdDBEdit>(nullptr);
  edit->SetDataSetDef(d.root);
  edit->SetFieldName(QStringLiteral("Amount"));
  Editor ed(d, edit);
  auto* p = ed.page<TceContentFrame>();
  // Loading must not apply the defaults of a field type, or opening and closing the editor would
  // change a stored control. The default separator for currency is applied only when the user
  // chooses the field.
  EXPECT_FALSE(p->cb_CommaSep->Checked()) << "loading keeps the stored CommaSep";
  EXPECT_TRUE(p->cb_CommaSep->Enabled());
  EXPECT_FALSE(p->gb_DateFormat->Enabled());
  // Going by way of Name makes Amount a fresh choice, which is what switches the separator on.
  Pick(p->cb_FieldName, QStringLiteral("Name desc"));
  Pick(p->cb_FieldName, QStringLiteral("Amount desc"));
  EXPECT_TRUE(p->cb_CommaSep->Checked()) << "a currency field picked by hand";
  Pick(p->cb_FieldName, QStringLiteral("Issued desc"));
  EXPECT_FALSE(p->cb_CommaSep->Enabled());
  EXPECT_TRUE(p->gb_DateFormat->Enabled());
  EXPECT_EQ(p->FDateTimeState, dtsDate);
  // Ten ready formats and the custom entry, so the custom one has index 10. The time list is
  // shorter, so an index from one list means nothing in the other.
  EXPECT_EQ(p->cb_DateFormat->Items()->Count(), 11);
  // The custom item, a time field and back: the date choice returns.
  Pick(p->cb_DateFormat, p->cb_DateFormat->Items()->Strings(10));
  // The typed text has to survive the change to a time field and back. The page therefore keeps
  // the date choice and the time choice apart, and the custom box is empty while the time field is
  // selected.
  p->edt_CustomFormat->SetText(QStringLiteral("yyyy/mm/dd"));
  Pick(p->cb_FieldName, QStringLiteral("At desc"));
  EXPECT_EQ(p->FDateTimeState, dtsTime);
  EXPECT_QEQ(p->gb_DateFormat->Caption(), u8("نمايش زمان"));
  EXPECT_EQ(p->cb_DateFormat->Items()->Count(), 5);
  EXPECT_QEQ(p->edt_CustomFormat->GetText(), QString());
  Pick(p->cb_FieldName, QStringLiteral("Issued desc"));
  // Both halves of the date choice come back, the entry and its text, and the box can be edited
  // again because the custom entry is the selected one.
  EXPECT_EQ(p->cb_DateFormat->ItemIndex(), 10);
  EXPECT_QEQ(p->edt_CustomFormat->GetText(), QStringLiteral("yyyy/mm/dd"));
  EXPECT_TRUE(p->edt_CustomFormat->Enabled());
  p->SaveToComponent(&ed.doc, edit);
  EXPECT_QEQ(edit->FieldName(), QStringLiteral("Issued"));
  EXPECT_QEQ(edit->FieldDesc(), QStringLiteral("Issued desc"));
  EXPECT_QEQ(edit->DateFormat(), QStringLiteral("yyyy/mm/dd"));
  edit->Free();
}

TEST(ContentPage, AStoredDateFormatSelectsItsItem) {
  Defs d;
  struct Case {
    const char* format;
    int item;
    const char* custom;
  };
  // An unknown format such as dd/mm lands on the custom entry with its text in the box; mm/dd/yy
  // is one of the ready formats, selects entry 4 and leaves the box empty. An empty format selects
  // entry 0, just as ddddd does.
  const Case cases[] = {{"ddddd", 0, ""}, {"", 0, ""}, {"dd/mm", 10, "dd/mm"}, {"mm/dd/yy", 4, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    auto* edit = Create<TZfdDBEdit>(nullptr);
    edit->SetDataSetDef(d.root);
    edit->SetFieldName(QStringLiteral("Issued"));
    edit->SetDateFormat(QString::fromLatin1(c.format));
    Editor ed(d, edit);
    auto* p = ed.page<TceContentFrame>();
    EXPECT_EQ(p->cb_DateFormat->ItemIndex(), c.item);
    EXPECT_QEQ(p->edt_CustomFormat->GetText(), QString::fromLatin1(c.custom));
    EXPECT_EQ(p->edt_CustomFormat->Enabled(), c.item == 10);
    p->SaveToComponent(&ed.doc, edit);
    // Loading and saving keeps each format but the empty one, which comes back as ddddd: after a
    // save the control carries the first entry's format explicitly.
    EXPECT_QEQ(edit->DateFormat(), QString::fromLatin1(*c.format ? c.format : "ddddd"));
    edit->Free();
  }
}

TEST(ContentPage, RefusedAggregatesResetToNoneWithTheirMessage) {
  Defs d;
  struct Case {
    const char* field;
    TZfdAggOp op;
    const char* message;  // none: kept
  };
  // A calculated field refuses the sum and an order field even a count, whatever their data type.
  // On an ordinary string the average is refused for not being numeric, while a count is accepted.
  const Case cases[] = {{"Total", aoSum, SContentAggOnCalc},
                        {"Row", aoCount, SContentAggOnOrder},
                        {"Name", aoAvg, SContentAggNotNumeric},
                        {"Name", aoCount, nullptr},
                        {"Amount", aoSum, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    auto* text = Create<TZfdDBText>(nullptr);
    text->SetDataSetDef(d.root);
    text->SetFieldName(QString::fromLatin1(c.field));
    Editor ed(d, text);
    auto* p = ed.page<TceContentFrame>();
    // The aggregate's enum value is used as the list index, so the entries of the combo must stay
    // in the order of TZfdAggOp.
    p->cb_AggOp->SetItemIndex(c.op);
    ModalSteps steps;
    if (c.message) steps.Answer(mrOk);
    // Unlike a field that was not chosen, a refused aggregate does not stop the save: the message
    // is shown, aoNone is written and the call returns normally.
    p->SaveToComponent(&ed.doc, text);
    EXPECT_EQ(text->AggOp(), c.message ? aoNone : c.op);
    EXPECT_EQ(steps.Messages, c.message ? QStringList{u8(c.message)} : QStringList{});
    text->Free();
  }
}

// The data set Lines has no fields, which makes the two outcomes easy to tell apart: a kept list
// has its old count, a reloaded one holds only the entry for no field.
TEST(ContentPage, CtrlAltKeepsTheFieldListWhenTheDataSetChanges) {
  Defs d;
  auto* edit = Create<TZfdDBEdit>(nullptr);
  edit->SetDataSetDef(d.root);
  edit->SetFieldName(QStringLiteral("Name"));
  Editor ed(d, edit);
  auto* p = ed.page<TceContentFrame>();
  const int fields = p->cb_FieldName->Items()->Count();
  // KeysHeld is the page's hook for the keys being held, so the test can press Ctrl and Alt
  // without a keyboard.
  p->KeysHeld = [] { return TShiftState((1u << ssCtrl) | (1u << ssAlt)); };
  // The detail data set is listed with two hyphens in front of its description, while the master
  // stands without a prefix.
  Pick(p->cb_DataSetDef, QStringLiteral("--Lines"));
  EXPECT_EQ(p->cb_FieldName->Items()->Count(), fields);
  p->KeysHeld = [] { return TShiftState(0); };
  // The same entry is picked again, now without keys. The change handler runs all the same and
  // this time reloads the list, so the selected field is gone as well.
  Pick(p->cb_DataSetDef, QStringLiteral("--Lines"));
  EXPECT_EQ(p->cb_FieldName->Items()->Count(), 1);
  EXPECT_EQ(p->GetSelectedField(), nullptr);
  edit->Free();
}

// ---- edit buttons and the date format tool

TEST(EditButtons, OfferTheButtonsTheFieldAllows) {
  Defs d;
  // A plain pick list does not restrict the buttons of a string field: it keeps both calendar and
  // calculator. Only the ellipsis style of the second field brings the third button.
  TDDField* pick = d.field("Kind", dftString);
  pick->SetEditStyle(desPickList);
  TDDField* choice = d.field("Account", dftString);
  choice->SetEditStyle(desEllipsis);
  struct Case {
    const char* field;
    bool calen, calc, ellips;
  };
  const Case cases[] = {{"Kind", true, true, false},
                        {"Issued", true, false, false},
                        {"Amount", false, true, false},
                        {"Paid", false, false, false},
                        {"Account", true, true, true}};
  auto* edit = Create<TZfdDBEdit>(nullptr);
  Editor ed(d, edit);
  auto* b = ed.page<TceEditBtnsFrame>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // The page is told of the field directly, without going through the content page. The notice
    // panel is expected exactly when none of the three button panels is shown, as for the Boolean
    // field.
    b->FieldChanged(d.byName(c.field));
    EXPECT_EQ(b->pnl_Calen->Visible(), c.calen);
    EXPECT_EQ(b->pnl_Calc->Visible(), c.calc);
    EXPECT_EQ(b->pnl_Ellips->Visible(), c.ellips);
    EXPECT_EQ(b->pnl_NoButton->Visible(), !c.calen && !c.calc && !c.ellips);
  }
  // The page still stands on Account, the last row of the table. Its caption uses the general
  // wording because the field has no hint of its own yet; with a hint and another FieldChanged the
  // caption takes the hint's text.
  EXPECT_QEQ(b->gb_EllipsBtn->Caption(), u8("تكمه \"انتخاب محتوي\""));
  choice->EllipsisHint = QStringLiteral("حساب");
  b->FieldChanged(choice);
  EXPECT_QEQ(b->gb_EllipsBtn->Caption(), u8("تكمه \"حساب\""));
  b->cb_CalenBtnExists->SetChecked(true);
  // Only the calendar box was ticked here, yet the ellipsis button is written too: it goes with
  // the style of the field the page was last told about.
  b->SaveToComponent(&ed.doc, edit);
  EXPECT_TRUE(edit->CalenderBtn()->Exists());
  EXPECT_FALSE(edit->CalculatorBtn()->Exists());
  EXPECT_TRUE(edit->EllipsisBtn()->Exists());
  // A read-only memo has no content-choice button; other classes refuse.
  auto* memo = Create<TZfdDBMemo>(nullptr);
  // The page still holds the Account field, so it is the memo's read-only state alone that keeps
  // the ellipsis button away here.
  memo->SetReadOnly(true);
  b->SaveToComponent(&ed.doc, memo);
  EXPECT_FALSE(memo->EllipsisBtn()->Exists());
  auto* label = Create<TZfdLabel>(nullptr);
  EXPECT_THROW(b->SaveToComponent(&ed.doc, label), Exception);
  label->Free();
  memo->Free();
  edit->Free();
}

TEST(DateFormatTool, ComposesAFormatFromItsCodesAndPreviewsIt) {
  // The separator between date and time is quoted inside the format, so that it is printed as it
  // stands and not read as format codes.
  EXPECT_EQ(StdFormatsOfState(dtsDateTime).at(1), QStringLiteral("dddddd\" - \"tt"));
  EXPECT_EQ(StdFormatsOfState(dtsDateTime).at(2), QStringLiteral("yy/mm/dd\" - \"t"));
  auto* t = Create<TDateFormatToolDlg>(nullptr);
  t->Setup(false, dtsDate, QString());
  // Row 0 is no code row, so the search below starts at row 1 and the codes end at row 27, the row
  // tried separately further down.
  EXPECT_EQ(t->grd_Codes->RowCount(), 28);
  EXPECT_EQ(t->grd_Samples->RowCount(), 11);
  // Chooses a code as the user does: find its row by the text in the first column, make it
  // current, then run the double-click handler, which works on the current row. A code that is not
  // in the grid is reported by its name.
  auto code = [t](const char* c) {
    for (int r = 1; r < t->grd_Codes->RowCount(); ++r)
      if (t->grd_Codes->Cells(0, r) == QString::fromUtf8(c)) {
        t->grd_Codes->SetRow(r);
        t->grd_CodesDblClick(nullptr);
        return;
      }
    ADD_FAILURE() << c;
  };
  for (const char* c : {"yyyy", "/", "mm", "/", "dd"}) code(c);
  EXPECT_QEQ(t->edt_Format->GetText(), QStringLiteral("yyyy/mm/dd"));
  t->grd_Codes->SetRow(27);
  t->grd_CodesDblClick(nullptr);
  EXPECT_QEQ(t->edt_Format->GetText(), QStringLiteral("yyyy/mm/dd")) << "the last row inserts nothing";
  // The expected preview is computed from the current time with the tool's own function, so the
  // test holds no fixed date. Character 31 is taken out of it because the preview must not show
  // it.
  QString expected;
  FormatNowSample(QStringLiteral("yyyy/mm/dd"), false, expected);
  expected.remove(QChar(31));
  EXPECT_QEQ(t->txt_Preview->Caption(), expected);
  EXPECT_FALSE(t->txt_Preview->Caption().contains(QChar(31)));
  // A sample goes in at the caret.
  t->edt_Format->SetSelStart(4);
  t->grd_Samples->SetRow(1);
  t->grd_SamplesDblClick(nullptr);
  EXPECT_QEQ(t->edt_Format->GetText(), QStringLiteral("yyyyddddd/mm/dd"));
  // The sample ddddd went in at position 4 and is 5 characters long, so the caret ends behind it
  // at 4 + 5 = 9, ready for the next code.
  EXPECT_EQ(t->edt_Format->SelStart(), 9);
  t->Free();
}

// ---- visual page

TEST(VisualPage, ShowsThePanelsOfItsClass) {
  Defs d;
  struct Case {
    const char* cls;
    const char* shown;  // Wrap ScrollBars Image ColCount Style Ctl3D BitBtn
  };
  const Case cases[] = {{"TZfdLabel", "Wrap"},        {"TZfdDBMemo", "Wrap ScrollBars Ctl3D"},
                        {"TZfdDBImage", "Image Ctl3D"}, {"TZfdDBRadioGroup", "ColCount Ctl3D"},
                        {"TZfdPanel", "Style Ctl3D"},  {"TZfdBitBtn", "BitBtn"},
                        {"TZfdDBCheckBox", ""}};
  auto* owner = Create<TZfdPanel>(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    Editor ed(d, FindClass(QString::fromLatin1(c.cls)).CreateInstance(owner));
    auto* v = ed.page<TceVisualFrame>();
    ASSERT_TRUE(v);
    QStringList shown;
    const std::pair<const char*, TControl*> panels[] = {
        {"Wrap", v->pnl_TransparentWordWrap}, {"ScrollBars", v->pnl_ScrollBars}, {"Image", v->pnl_CenterStretch},
        {"ColCount", v->pnl_ColCount},        {"Style", v->pnl_Style},           {"Ctl3D", v->pnl_Ctl3D},
        {"BitBtn", v->pnl_BitBtn}};
    // The check box row has an empty string on purpose: none of the optional panels belongs to
    // that class. The font and colour panel is checked apart from the table, since each class
    // listed has it.
    for (const auto& [name, control] : panels)
      if (control->Visible()) shown << QString::fromLatin1(name);
    EXPECT_QEQ(shown.join(QLatin1Char(' ')), QString::fromLatin1(c.shown));
    EXPECT_TRUE(v->pnl_FontColor->Visible());
  }
  owner->Free();
}

TEST(VisualPage, LoadsAndSavesEachClassesOwnProperties) {
  Defs d;
  // The host gets a font size and a colour of its own, so a value taken over from the parent can
  // be told from a default. Each block below has its own scope, which frees its editor before the
  // host and the controls go.
  auto* host = Create<TZfdPanel>(nullptr);
  host->Font()->SetSize(14);
  host->SetColor(clYellow);
  {
    // A label on its parent's font: unchecking and saving writes that font.
    auto* label = Create<TZfdLabel>(host);
    label->SetParent(host);
    label->SetParentFont(true);
    Editor ed(d, label);
    auto* v = ed.page<TceVisualFrame>();
    // For a label that follows its parent the page starts from the font in effect, the host's 14
    // points. Unticking the box therefore changes nothing on screen and makes that same size the
    // label's own when saved.
    EXPECT_EQ(v->FChosenFont->Size(), 14);
    v->cb_ParentFont->SetChecked(false);
    v->cb_ParentColor->SetChecked(false);
    v->clb_Color->SetSelected(clRed);
    // The selection handler is called by hand after setting the colour; it is the step that
    // carries the choice over to the sample panel.
    v->clb_ColorSelect(v->clb_Color);
    EXPECT_EQ(v->pnl_Sample->Color(), clRed);
    v->SaveToComponent(&ed.doc, label);
    EXPECT_FALSE(label->ParentFont());
    EXPECT_EQ(label->Font()->Size(), 14);
    EXPECT_EQ(label->Color(), clRed);
  }
  {
    // A button keeps its colour; a page control's parent colour is fixed.
    auto* button = Create<TZfdBitBtn>(host);
    button->SetParent(host);
    button->SetColor(clGreen);
    Editor ed(d, button);
    auto* v = ed.page<TceVisualFrame>();
    // With both colour controls locked the page has no colour to offer for a button, and saving
    // has to leave the stored green alone instead of writing what the list happens to show.
    EXPECT_FALSE(v->cb_ParentColor->Enabled());
    EXPECT_FALSE(v->clb_Color->Enabled());
    v->SaveToComponent(&ed.doc, button);
    EXPECT_EQ(button->Color(), clGreen);
    auto* pages = Create<TZfdPageControl>(host);
    pages->SetParent(host);
    Editor ed2(d, pages);
    EXPECT_TRUE(ed2.page<TceVisualFrame>()->cb_ParentColor->Checked());
    EXPECT_FALSE(ed2.page<TceVisualFrame>()->cb_ParentColor->Enabled());
  }
  {
    // A memo: word wrap drops the horizontal bar without a question; the
    // bar back asks to drop word wrap.
    auto* memo = Create<TZfdDBMemo>(host);
    memo->SetParent(host);
    Editor ed(d, memo);
    auto* v = ed.page<TceVisualFrame>();
    // The two boxes exclude each other: without word wrap the horizontal bar is ticked along with
    // it, and word wrap takes it away again. Neither direction asks, so the modal steps are
    // created only after both.
    v->cb_WordWrap->SetChecked(false);
    EXPECT_TRUE(v->cb_HSB->Checked());
    v->cb_WordWrap->SetChecked(true);
    EXPECT_FALSE(v->cb_HSB->Checked());
    ModalSteps steps;
    steps.Answer(mrYes);
    v->cb_HSB->SetChecked(true);
    EXPECT_FALSE(v->cb_WordWrap->Checked());
    v->SaveToComponent(&ed.doc, memo);
    // Only the horizontal bar was switched here, so the vertical one the memo started with makes
    // the saved value ssBoth.
    EXPECT_EQ(memo->ScrollBars(), ssBoth);
  }
  {
    // A panel hidden until rows are selected as a block.
    auto* panel = Create<TZfdPanel>(host);
    panel->SetParent(host);
    panel->SetHideOnNoMS(true);
    Editor ed(d, panel);
    auto* v = ed.page<TceVisualFrame>();
    // The panel counts as hidden because of its setting for block selection, so the box shows
    // ticked but locked: the user cannot undo here what the other property decides.
    EXPECT_TRUE(v->cb_NonVisible->Checked());
    EXPECT_FALSE(v->cb_NonVisible->Enabled());
  }
  host->Free();
}

// A grid column is no control with a place of its own, so its editor has no layout page and gets a
// footer page instead. The font it falls back to is the grid's, not the form's.
TEST(VisualPage, AGridColumnsDirectionAndGridFont) {
  Defs d;
  auto* form = Create<TForm>(nullptr);
  auto* grid = Create<TZfdDBGrid>(form);
  grid->SetParent(form);
  // The grid is taken off its parent's font, and the size of 11 is then its own. That is the value
  // the column's page must show as its default font.
  grid->SetParentFont(false);
  grid->Font()->SetSize(11);
  auto* column = static_cast<TZfdColumn*>(grid->Columns()->Add());
  column->SetParentBiDiMode(true);
  Editor ed(d, column);
  EXPECT_EQ(ed.tabs(), QStringList({u8("محتوي"), u8("نمايش"), u8("عنوان"), u8("پانويس")}));
  auto* v = ed.page<TceVisualFrame>();
  ASSERT_TRUE(v);
  // Entry 0 stands for following the parent and entry 2 for left to right, so saving entry 2 also
  // has to switch ParentBiDiMode off.
  EXPECT_EQ(v->cb_BiDiMode->ItemIndex(), 0);
  EXPECT_EQ(v->FDefaultFont->Size(), 11);
  v->cb_BiDiMode->SetItemIndex(2);
  v->SaveToComponent(&ed.doc, column);
  EXPECT_FALSE(column->ParentBiDiMode());
  EXPECT_EQ(column->BiDiMode(), bdLeftToRight);
  form->Free();
}

// ---- the designer's edits

namespace {

// Runs the real command form with its designer over the dialog of Defs, for what a lone editor
// cannot show: selection, insertion and giving a control back on Cancel. The handler set in the
// constructor holds the address of this object, so it must not be copied or moved.
struct DesignedPart {
  Defs d;
  TZfdCmdForm* w = nullptr;
  QStringList errors;
  DesignedPart() {
    // Set before the window is created, so that errors during its creation are collected as well.
    SetShowExceptionHandler([this](const Exception& e) { errors << e.Message; });
    w = Create<TZfdCmdForm>(nullptr, 3, d.dlg, bdRightToLeft, clBtnFace, nullptr, true);
    w->Show();
    QApplication::processEvents();
    // These are static and outlive a test that ended early. As they are reset here, a test that
    // wants a refusal must set them after it has created its DesignedPart.
    TceRefusingFrame::Refusals = 0;
    TceRefusingFrame::Silent = false;
  }
  ~DesignedPart() {
    // The window goes first, while the dialog in d still exists and the handler still collects
    // errors. Only then is the handler removed, before the list it writes to is destroyed.
    w->Free();
    SetShowExceptionHandler(nullptr);
  }
  TBaseDesigner* designer() const { return w->Designer; }
  TRAFDForm* form() const { return w->Designer->Form; }
  template <class T>
  T* Add(const char* name) {
    // The part's form is both owner and parent, so the control is released with the window and the
    // caller does not free it.
    T* c = Create<T>(form());
    c->SetName(QString::fromLatin1(name));
    c->SetParent(form());
    c->SetBounds(40, 40, 120, 22);
    return c;
  }
  // The editor's content page, for a step.
  static TceContentFrame* Content(TCustomForm* f) {
    // Gives null when the modal window is no component editor, for example a message box. The cast
    // behind FindPage needs no check of its own, as the page was searched for by that very class.
    auto* e = dynamic_cast<TCompEditDlg*>(f);
    return e ? static_cast<TceContentFrame*>(e->FindPage(TceContentFrame::StaticClassInfo())) : nullptr;
  }
};

}  // namespace

TEST(EditControl, OKWritesThePagesAndTheEditorData) {
  DesignedPart p;
  auto* edit = p.Add<TZfdDBEdit>("edt_Amount");
  edit->SetDataSetDef(p.d.root);
  edit->SetXMLData(QStringLiteral("<broken"));  // stored text: read as empty
  ModalSteps steps;
  // The step is prepared before EditControl, which runs the editor modally and returns only when
  // the step has set a modal result. The steps therefore act on the pages, and the checks after
  // the call see what was saved.
  steps.Then([](TCustomForm* f) {
    auto* e = dynamic_cast<TCompEditDlg*>(f);
    ASSERT_TRUE(e);
    QStringList tabs;
    for (int i = 0; i < e->PageControl->PageCount(); ++i) tabs << e->PageControl->Pages(i)->Caption();
    EXPECT_EQ(tabs, QStringList({u8("محتوي"), u8("جانمايي"), u8("نمايش"), u8("عنوان"), u8("تكمهها")}));
    Pick(DesignedPart::Content(f)->cb_FieldName, QStringLiteral("Amount desc"));
    e->FindEditBtnsFrame()->cb_CalcBtnExists->SetChecked(true);
    f->SetModalResult(mrOk);
  });
  p.designer()->EditControl(edit, false);
  EXPECT_QEQ(edit->FieldName(), QStringLiteral("Amount"));
  // Nothing in the step ticks the separator: it comes from choosing a currency field by hand.
  EXPECT_TRUE(edit->CommaSep());
  EXPECT_TRUE(edit->CalculatorBtn()->Exists());
  EXPECT_QEQ(edit->XMLData(), QString()) << "no page wrote editor data";
  EXPECT_TRUE(p.errors.isEmpty()) << p.errors.join(QLatin1Char('\n')).toStdString();
}

// A bound label has no editor of its own. The request is passed on to the control it belongs to,
// and the selection moves along, so that the designer does not stay on the label after the edit.
TEST(EditControl, ABoundLabelEditsAndReselectsItsOwner) {
  DesignedPart p;
  auto* edit = p.Add<TZfdDBEdit>("edt_Name");
  edit->SetDataSetDef(p.d.root);
  edit->SetFieldName(QStringLiteral("Name"));
  edit->BoundLabel()->SetExists(true);
  p.designer()->SelectOnly(edit->BoundLabel(), true);
  // Filled inside the modal step with the component the content page was loaded from, and compared
  // after the editor has closed.
  TPersistent* edited = nullptr;
  ModalSteps steps;
  steps.Then([&edited](TCustomForm* f) {
    edited = DesignedPart::Content(f)->FComponent;
    f->SetModalResult(mrOk);
  });
  p.designer()->EditControl(edit->BoundLabel(), false);
  EXPECT_EQ(edited, edit);
  ASSERT_EQ(p.designer()->Selection.Count(), 1);
  EXPECT_EQ(p.designer()->Selection.First(), edit);
}

TEST(EditControl, CancelOfANewControlRemovesIt) {
  DesignedPart p;
  const int before = p.form()->ComponentCount();
  // The class to insert and the control under the mouse are set first, as InsertAt takes only a
  // place. The insertion then opens the editor, and its Cancel must take away the control that was
  // already created.
  p.designer()->SetInsertClass(&TZfdDBEdit::StaticClassInfo());
  p.designer()->SetHitControl(p.form());
  ModalSteps steps;
  steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  p.designer()->InsertAt(24, 24, true);
  // Pending events are worked off before counting, so that whatever the insertion left to the
  // event loop is done.
  QApplication::processEvents();
  EXPECT_EQ(p.form()->ComponentCount(), before);
}

TEST(EditControl, ARefusedSaveReopensAndCancelGivesTheControlBack) {
  for (bool silent : {false, true}) {
    SCOPED_TRACE(silent ? "silent" : "message");
    DesignedPart p;
    // The refusing page is appended behind the ordinary ones. When it refuses, the content and
    // look pages have already written to the control, and exactly those writes must be undone by
    // Cancel.
    p.d.dlg->WithRefusing = true;
    // One refusal is enough: the first OK meets it, the editor opens again, and that second round
    // ends with Cancel and saves nothing. The count must follow the DesignedPart, whose
    // constructor sets it to 0.
    TceRefusingFrame::Refusals = 1;
    TceRefusingFrame::Silent = silent;
    auto* edit = p.Add<TZfdDBEdit>("edt_Name");
    edit->SetDataSetDef(p.d.root);
    edit->SetFieldName(QStringLiteral("Name"));
    edit->SetFieldDesc(QStringLiteral("Name desc"));
    edit->SetXMLData(QStringLiteral("<e a=\"1\"/>"));
    edit->SetColor(clWhite);
    QString reopenedWith;
    // Runs on the second showing. It notes which field the combo still shows, then cancels; an
    // editor that did not come back leaves the text empty, and the comparison below fails.
    auto reopened = [&reopenedWith](TCustomForm* f) {
      reopenedWith = DesignedPart::Content(f)->cb_FieldName->GetText();
      f->SetModalResult(mrCancel);
    };
    ModalSteps steps;
    steps.Then([silent, reopened](TCustomForm* f) {
      Pick(DesignedPart::Content(f)->cb_FieldName, QStringLiteral("Amount desc"));
      auto* v = dynamic_cast<TCompEditDlg*>(f)->FindVisualFrame();
      // The parent's colour has to be switched off first, as the page's own colour counts only
      // without it.
      v->cb_ParentColor->SetChecked(false);
      v->clb_Color->SetSelected(clRed);
      v->clb_ColorSelect(v->clb_Color);
      f->SetModalResult(mrOk);
      // Reopened at once with no window between: the steps cannot tell.
      if (silent)
        QTimer::singleShot(50, f, [f, reopened] {
          // The timer is bound to the window, so it does not fire once that is destroyed, and the
          // visibility check lets it act only on an editor that has really opened again.
          if (f->isVisible()) reopened(f);
        });
    });
    // With a message there are two more steps: the message box is answered, then the editor
    // returns as a window of its own and the next step takes it.
    if (!silent) steps.Answer(mrOk).Then(reopened);
    p.designer()->EditControl(edit, false);
    EXPECT_EQ(steps.Messages, silent ? QStringList{} : QStringList{QStringLiteral("refused")});
    EXPECT_QEQ(reopenedWith, QStringLiteral("Amount desc")) << "the pages as the user left them";
    EXPECT_QEQ(edit->FieldName(), QStringLiteral("Name"));
    EXPECT_QEQ(edit->FieldDesc(), QStringLiteral("Name desc"));
    // The separator was switched on by choosing the currency field, so it has to be taken back
    // together with the field name, the description and the colour.
    EXPECT_FALSE(edit->CommaSep());
    EXPECT_EQ(edit->Color(), clWhite);
    EXPECT_QEQ(edit->XMLData(), QStringLiteral("<e a=\"1\"/>"));
  }
}

TEST(EditControl, TheContainerEditStoresThePartsEditorData) {
  DesignedPart p;
  p.form()->XMLData = QStringLiteral("<part v=\"2\"/>");
  // The stored flag says that the part follows its host while the form itself is set to flat.
  // After OK the look must be back to the host's, so the temporary value is not what remains.
  p.form()->StoredParentCtl3D = true;
  p.form()->SetCtl3D(false);
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* e = dynamic_cast<TCompEditDlg*>(f);
    ASSERT_TRUE(e && e->FindVisualFrame());
    f->SetModalResult(mrOk);
  });
  p.w->btn_EditContainerClick(nullptr);
  EXPECT_QEQ(p.form()->XMLData, QStringLiteral("<part v=\"2\"/>"));
  EXPECT_TRUE(p.form()->Ctl3D()) << "the host's 3D look";
}

// ---- the simple controls', form and picture pages

TEST(ControlPages, BevelSplitterAndControlGridPagesLoadAndSaveTheirProperties) {
  Defs d;
  auto* owner = Create<TZfdPanel>(nullptr);
  {
    auto* bevel = Create<TZfdBevel>(owner);
    // The shape's place in the enum is the list index: the right line is entry 5, and entry 6
    // chosen below is the spacer. The style works the same way, with 0 for lowered and 1 for
    // raised.
    bevel->SetShape(bsRightLine);
    bevel->SetStyle(bsRaisedStyle);
    Editor ed(d, bevel);
    auto* p = ed.page<TceBevelVisualFrame>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->cb_Shape->ItemIndex(), 5);
    EXPECT_QEQ(p->cb_Shape->Items()->Strings(5), u8("خط عمودي راست"));
    EXPECT_EQ(p->rg_Style->ItemIndex(), 1);
    p->cb_Shape->SetItemIndex(6);
    p->rg_Style->SetItemIndex(0);
    p->cb_NonVisible->SetChecked(true);
    // Saving goes through the editor, not through the single page, so the bevel's layout page
    // writes along with this one.
    ed.e->SaveToComponent(&ed.doc, bevel);
    EXPECT_EQ(bevel->Shape(), bsSpacer);
    EXPECT_EQ(bevel->Style(), bsLoweredStyle);
    EXPECT_FALSE(bevel->Visible());
  }
  {
    auto* split = Create<TZfdSplitter>(owner);
    split->SetColor(clRed);
    // The colour is set first and the parent flag after it, so that the splitter ends up following
    // its parent while it still carries a red of its own to compare with.
    split->SetParentColor(true);
    split->SetMinSize(44);
    Editor ed(d, split);
    auto* p = ed.page<TceSplitterVisualFrame>();
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->clb_Color->Enabled()) << "the parent's colour: no own colour";
    EXPECT_TRUE(p->cb_AutoSnap->Checked());
    EXPECT_EQ(p->edt_MinSize->GetAsInteger(), 44);
    // Navy is put into the list while the list is locked. The first save must ignore it; the
    // second, after the box is unticked, writes it without a new choice, so the list keeps its
    // value in between.
    p->clb_Color->SetSelected(clNavy);
    ed.e->SaveToComponent(&ed.doc, split);
    EXPECT_EQ(split->Color(), clRed) << "written only without the parent's colour";
    p->cb_ParentColor->SetChecked(false);
    EXPECT_TRUE(p->clb_Color->Enabled());
    p->cb_AutoSnap->SetChecked(false);
    p->cb_Beveled->SetChecked(true);
    p->edt_MinSize->SetAsInteger(12);
    ed.e->SaveToComponent(&ed.doc, split);
    EXPECT_EQ(split->Color(), clNavy);
    EXPECT_FALSE(split->ParentColor());
    EXPECT_FALSE(split->AutoSnap());
    EXPECT_TRUE(split->Beveled());
    EXPECT_EQ(split->MinSize(), 12);
  }
  {
    auto* grid = Create<TZfdDBCtrlGrid>(owner);
    grid->SetParent(owner);
    // The detail data set is stored on purpose: it is not the first entry, so the check below
    // shows that the page found it and did not just stay on entry 0.
    grid->SetDataSetDef(d.detail);
    grid->SetRowCount(4);
    Editor ed(d, grid);
    auto* p = ed.page<TceDBCtrlGridFrame>();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->cb_DataSetDef->Items()->Count(), 2);
    EXPECT_EQ(p->cb_DataSetDef->Items()->Objects(p->cb_DataSetDef->ItemIndex()), d.detail);
    EXPECT_TRUE(p->cb_DataSetDef->Enabled());
    EXPECT_EQ(p->rg_PanelBorder->ItemIndex(), 1) << "raised by default";
    p->cb_DataSetDef->SetItemIndex(0);
    p->edt_RowCount->SetAsInteger(2);
    p->edt_ColCount->SetAsInteger(3);
    p->rg_PanelBorder->SetItemIndex(0);
    ed.e->SaveToComponent(&ed.doc, grid);
    EXPECT_EQ(grid->DataSetDef(), d.root);
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->ColCount(), 3);
    EXPECT_EQ(grid->PanelBorder(), gbNone);
  }
  owner->Free();
}

TEST(ControlPages, TheBitButtonsKindSwitchesItsCaptionAndKey) {
  Defs d;
  struct Case {
    bool cancel;           // the stored kind
    const char* caption;   // the stored caption
    const char* switched;  // the caption after switching to the other kind
  };
  // Each kind has its own standard caption. A standard caption or an empty one is replaced by that
  // of the new kind; the third row has a caption of the user's own, which stays as it is.
  const Case cases[] = {{false, "تصويب", "لغو"}, {false, "", "لغو"}, {false, "برو", "برو"}, {true, "لغو", "تصويب"}};
  auto* owner = Create<TZfdPanel>(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    auto* btn = Create<TZfdBitBtn>(owner);
    btn->SetCaption(u8(c.caption));
    btn->SetZfdCancel(c.cancel);
    // The key starts out inactive, so the true value found after saving must come from the box
    // ticked on the page.
    btn->SetZfdKeyActive(false);
    Editor ed(d, btn);
    auto* p = ed.page<TceBitBtnFrame>();
    ASSERT_TRUE(p);
    // The button was given no data set. The page selects the first one and writes it while
    // loading, so opening this page already changes the component, even before a save.
    EXPECT_EQ(btn->DataSetDef(), d.root) << "the list's choice is written on loading";
    EXPECT_EQ(p->cb_Cancel->Visible(), c.cancel);
    EXPECT_EQ(p->cb_Default->Visible(), !c.cancel);
    // Entry 0 is the confirming kind and entry 1 the cancelling one. The row's flag picks the
    // opposite of the stored kind, and the two key boxes change places with it.
    p->rg_Cancel->SetItemIndex(c.cancel ? 0 : 1);
    p->rg_CancelClick(nullptr);
    EXPECT_QEQ(p->edt_Caption->GetText(), u8(c.switched));
    EXPECT_EQ(p->cb_Cancel->Visible(), !c.cancel);
    // The key box of the new kind is what is written.
    (c.cancel ? p->cb_Default : p->cb_Cancel)->SetChecked(true);
    ed.e->SaveToComponent(&ed.doc, btn);
    EXPECT_EQ(btn->ZfdCancel(), !c.cancel);
    EXPECT_TRUE(btn->ZfdKeyActive());
    EXPECT_QEQ(btn->Caption(), u8(c.switched));
  }
  owner->Free();
}

// Both pages need a list of data sets and refuse while loading, not while saving, when the
// definition has no main one.
TEST(ControlPages, PagesWithADataSetListRefuseADefinitionWithoutAMainDataSet) {
  Defs d;
  d.dataDef->SetDataSetDef(nullptr);
  auto* owner = Create<TZfdPanel>(nullptr);
  for (TPersistent* c : std::initializer_list<TPersistent*>{Create<TZfdBitBtn>(owner), Create<TZfdDBCtrlGrid>(owner)}) {
    SCOPED_TRACE(c->ClassName().toStdString());
    // The Editor fixture cannot be used here: Setup throws, and when a constructor throws its
    // destructor does not run, so the dialog would never be freed. Built by hand, it is released
    // after the catch.
    auto* e = Create<TCompEditDlg>(nullptr, d.dlg, 0, 0);
    TDOMDocument doc;
    try {
      e->Setup(false, 3, &doc, c);
      ADD_FAILURE() << "no refusal";
    } catch (const Exception& ex) {
      EXPECT_QEQ(ex.Message, u8(SContentNoDataSetDef));
    }
    e->Free();
  }
  owner->Free();
  d.dataDef->SetDataSetDef(d.root);
}

TEST(ControlPages, TheFormsLookNeedsANameAndWritesNothingWithout) {
  Defs d;
  auto* form = Create<TZfdForm>(nullptr);
  form->FormName = QStringLiteral("old");
  form->SetCaption(QStringLiteral("Old caption"));
  form->SetColor(clBtnFace);
  Editor ed(d, form);
  EXPECT_EQ(ed.tabs(), QStringList({u8("نمايش"), u8("جانمايي")}));
  auto* p = ed.page<TceFormVisualFrame>();
  ASSERT_TRUE(p);
  EXPECT_QEQ(p->edt_Name->GetText(), QStringLiteral("old"));
  // A name made of blanks only counts as no name. It is checked before anything is written, so the
  // new caption and colour must not reach the form either.
  p->edt_Name->SetText(QStringLiteral("  "));
  p->edt_Caption->SetText(QStringLiteral("New caption"));
  p->clb_Color->SetSelected(clTeal);
  p->clb_ColorSelect(nullptr);
  EXPECT_EQ(p->pnl_Sample->Color(), clTeal);
  try {
    p->SaveToComponent(&ed.doc, form);
    ADD_FAILURE() << "an empty name is refused";
  } catch (const Exception& ex) {
    EXPECT_QEQ(ex.Message, u8(SFormNoName));
  }
  EXPECT_QEQ(form->FormName, QStringLiteral("old"));
  EXPECT_QEQ(form->Caption(), QStringLiteral("Old caption")) << "nothing after the name is written";
  p->edt_Name->SetText(QStringLiteral("فرم"));
  p->SaveToComponent(&ed.doc, form);
  EXPECT_QEQ(form->FormName, u8("فرم"));
  EXPECT_QEQ(form->Caption(), QStringLiteral("New caption"));
  EXPECT_EQ(form->Color(), clTeal);
  form->Free();
}

TEST(ControlPages, TheFormsLayoutMapsPlacesAndTakesWhatThePreviewReturns) {
  Defs d;
  struct Load {
    TWindowState state;
    TPosition position;
    int entry;
  };
  // A maximized window is entry 0 whatever its position says. Some positions share an entry: both
  // screen and desktop centre are 4, main and owner form centre are 5. The save at the end of this
  // test writes entry 5 as poMainFormCenter.
  const Load loads[] = {{wsMaximized, poDesigned, 0},     {wsNormal, poDesigned, 6},
                        {wsNormal, poDefault, 1},         {wsNormal, poDefaultPosOnly, 2},
                        {wsNormal, poDefaultSizeOnly, 3}, {wsNormal, poScreenCenter, 4},
                        {wsNormal, poDesktopCenter, 4},   {wsNormal, poMainFormCenter, 5},
                        {wsNormal, poOwnerFormCenter, 5}};
  for (const Load& l : loads) {
    auto* form = Create<TZfdForm>(nullptr);
    form->SetPosition(l.position);
    form->SetWindowState(l.state);
    Editor ed(d, form);
    EXPECT_EQ(ed.page<TceFormLayoutFrame>()->cb_Position->ItemIndex(), l.entry) << l.position;
    form->Free();
  }
  // The enabling rule by entry: place fields, size fields.
  const std::pair<bool, bool> enabled[] = {{false, false}, {false, false}, {false, true}, {true, false},
                                           {false, true},  {false, true},  {true, true}};
  auto* form = Create<TZfdForm>(nullptr);
  form->SetBounds(30, 40, 500, 300);
  form->SetWindowState(wsMaximized);
  Editor ed(d, form);
  auto* p = ed.page<TceFormLayoutFrame>();
  // The first flag of a pair stands for the place fields, the second for the size fields. Entry 3,
  // the default size, leaves only the place free; entries 2, 4 and 5 leave only the size; entry 6
  // leaves both and entries 0 and 1 neither.
  for (int entry = 0; entry < 7; ++entry) {
    p->cb_Position->SetItemIndex(entry);
    p->cb_PositionChange(nullptr);
    EXPECT_EQ(p->edt_Top->Enabled(), enabled[entry].first) << entry;
    EXPECT_EQ(p->lbl_Left->Enabled(), enabled[entry].first) << entry;
    EXPECT_EQ(p->edt_Width->Enabled(), enabled[entry].second) << entry;
  }
  // A maximized form, previewed and left as a normal window: entry 6 and
  // the window's place and size.
  p->cb_Position->SetItemIndex(0);
  // A plain record filled by hand takes the place of a real preview window, so the rules for
  // taking over its result can be checked without showing the form.
  TShowForDesignResult normal;
  normal.WindowState = wsNormal;
  normal.Left = 11, normal.Top = 22, normal.Width = 640, normal.Height = 480;
  p->TakePreviewResult(normal);
  EXPECT_EQ(p->cb_Position->ItemIndex(), 6);
  EXPECT_EQ(p->edt_Width->GetAsInteger(), 640);
  EXPECT_EQ(p->edt_Height->GetAsInteger(), 480);
  EXPECT_EQ(p->edt_Top->GetAsInteger(), 22);
  EXPECT_EQ(p->edt_Left->GetAsInteger(), 11);
  // Screen centre: the place fields keep their values.
  p->cb_Position->SetItemIndex(4);
  // With entry 4 the place is not the user's to set, so 99 and 98 are dropped and the fields keep
  // 22 and 11, while the new width of 700 is taken.
  normal.Left = 99, normal.Top = 98, normal.Width = 700;
  p->TakePreviewResult(normal);
  EXPECT_EQ(p->cb_Position->ItemIndex(), 4);
  EXPECT_EQ(p->edt_Top->GetAsInteger(), 22);
  EXPECT_EQ(p->edt_Left->GetAsInteger(), 11);
  EXPECT_EQ(p->edt_Width->GetAsInteger(), 700);
  normal.WindowState = wsMaximized;
  p->TakePreviewResult(normal);
  EXPECT_EQ(p->cb_Position->ItemIndex(), 0);
  // Saving: the entry's effect, the direction and the minimum size.
  p->cb_Position->SetItemIndex(5);
  p->cb_BiDiMode->SetItemIndex(2);
  p->edt_MinWidth->SetAsInteger(200);
  p->edt_BorderWidth->SetAsInteger(3);
  p->SaveToComponent(&ed.doc, form);
  // The form was maximized at the start. Entry 5 brings it back to a normal window, as only entry
  // 0 stands for maximized.
  EXPECT_EQ(form->WindowState(), wsNormal);
  EXPECT_EQ(form->Position(), poMainFormCenter);
  EXPECT_EQ(form->BiDiMode(), bdLeftToRight);
  EXPECT_FALSE(form->ParentBiDiMode());
  EXPECT_EQ(form->Constraints()->MinWidth(), 200);
  EXPECT_EQ(form->BorderWidth(), 3);
  // The width of the last normal preview: the maximized result that followed selected entry 0 but
  // left this field alone.
  EXPECT_EQ(form->Width(), 700);
  form->Free();
}

// The page works on its own copy of the picture. Clearing, loading a file or failing to load one
// touches that copy only, and the component gets it on saving.
TEST(ControlPages, ThePicturePageEditsACopyAndPreviewsIt) {
  // The preview: a small picture unscaled and centred, a large one from the
  // top left keeping its ratio.
  const std::tuple<QSize, QRect> rects[] = {{QSize(100, 50), QRect(75, 85, 100, 50)},
                                           {QSize(500, 100), QRect(0, 0, 250, 50)},
                                           {QSize(100, 442), QRect(0, 0, 50, 221)},
                                           {QSize(250, 221), QRect(0, 0, 250, 221)}};
  // The box is 250 by 221. A picture of 100 by 50 is centred at (250 - 100) / 2 = 75 and (221 -
  // 50) / 2 = 85, with the half cut off. A picture of 500 by 100 is scaled by 250 / 500, giving
  // 250 by 50; 100 by 442 is scaled by 221 / 442, giving 50 by 221.
  for (const auto& [picture, rect] : rects) EXPECT_EQ(ImagePreviewRect(picture, QSize(250, 221)), rect) << picture.width();

  Defs d;
  auto* image = Create<TZfdImage>(nullptr);
  QImage red(30, 20, QImage::Format_RGB32);
  red.fill(Qt::red);
  image->Picture()->SetImage(red);
  image->SetStretch(true);
  {
    Editor ed(d, image);
    auto* p = ed.page<TceImageFrame>();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->cb_Stretch->Checked());
    EXPECT_FALSE(p->cb_UseCompanyLogo->Visible()) << "no company logo offered";
    p->btn_ClearClick(nullptr);
    EXPECT_TRUE(p->Picture->Empty());
    EXPECT_EQ(image->Picture()->Image().size(), QSize(30, 20)) << "cleared in the copy only";
    // A file that is no picture leaves the copy as it was.
    const QString broken = testkit::tempDir() + QStringLiteral("/broken.jpg");
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    // The copy was cleared above, so it gets a picture again; otherwise the check after the failed
    // load could not tell a kept picture from an empty one.
    p->Picture->SetImage(red);
    EXPECT_THROW(LoadPictureFile(p->Picture.get(), broken), Exception);
    EXPECT_EQ(p->Picture->Image().size(), QSize(30, 20));
    // A JPEG file keeps its bytes and its class.
    const QString jpeg = testkit::tempDir() + QStringLiteral("/picture.jpg");
    QImage blue(64, 48, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(jpeg, "JPEG", 40));
    LoadPictureFile(p->Picture.get(), jpeg);
    EXPECT_QEQ(p->Picture->GraphicClass(), QStringLiteral("TJPEGImage"));
    QFile j(jpeg);
    ASSERT_TRUE(j.open(QIODevice::ReadOnly));
    // The picture's data may begin with something of its own, so only the end is compared. It must
    // be the file byte for byte: compressing the JPEG again would lose quality.
    EXPECT_TRUE(p->Picture->Data().endsWith(j.readAll()));
    // The hook is replaced after the page was built, so the page is loaded once more; whether the
    // logo box is visible is settled while loading.
    p->HasCompanyLogo = [] { return true; };
    p->LoadFromComponent(&ed.doc, image);
    EXPECT_TRUE(p->cb_UseCompanyLogo->Visible());
    EXPECT_EQ(p->Picture->Image().size(), QSize(30, 20)) << "loading takes the image's picture again";
    // The JPEG is read a second time because loading from the component has just replaced it with
    // the red picture.
    LoadPictureFile(p->Picture.get(), jpeg);
    p->cb_UseCompanyLogo->SetChecked(true);
    p->cb_Center->SetChecked(true);
    p->SaveToComponent(&ed.doc, image);
    EXPECT_QEQ(image->Picture()->GraphicClass(), QStringLiteral("TJPEGImage"));
    EXPECT_EQ(image->Picture()->Image().size(), QSize(64, 48));
    EXPECT_TRUE(image->UseCompanyLogo());
    EXPECT_TRUE(image->Center());
    // The preview draws the picture centred on the box's colour.
    p->ptbx_Image->SetVisible(true);
    const QImage shot = p->ptbx_Image->Widget()->grab().toImage();
    // In a box of 250 by 221 the 64 by 48 picture begins at 93, 86, so 125, 110 lies inside it and
    // 5, 5 outside. The blue is only compared with a lower limit, because JPEG compression does
    // not keep colours exactly.
    EXPECT_EQ(QColor(shot.pixel(125, 110)).blue() > 200, true);
    EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(Qt::white));
  }
  image->Free();
}

// ---- layout page

namespace {

// The layout page's state in letters: anchors ticked (L T R B) and, after a
// slash, what is enabled (r l t b anchors, W width, H height when shown,
// P place).
QString LayoutState(const TceLayoutFrame* l) {
  // For example LT/rltbWHP means that left and top are ticked and that all four anchors, the
  // width, the height and the place can be edited. The letters come in a fixed order, so a state
  // can be compared as one string.
  QString s;
  if (l->cb_AnchorLeft->Checked()) s += QLatin1Char('L');
  if (l->cb_AnchorTop->Checked()) s += QLatin1Char('T');
  if (l->cb_AnchorRight->Checked()) s += QLatin1Char('R');
  if (l->cb_AnchorBottom->Checked()) s += QLatin1Char('B');
  s += QLatin1Char('/');
  if (l->cb_AnchorRight->Enabled()) s += QLatin1Char('r');
  if (l->cb_AnchorLeft->Enabled()) s += QLatin1Char('l');
  if (l->cb_AnchorTop->Enabled()) s += QLatin1Char('t');
  if (l->cb_AnchorBottom->Enabled()) s += QLatin1Char('b');
  if (l->edt_Width->Enabled()) s += QLatin1Char('W');
  if (l->edt_Height->Visible() && l->edt_Height->Enabled()) s += QLatin1Char('H');
  if (l->edt_Top->Enabled() && l->edt_Left->Enabled()) s += QLatin1Char('P');
  return s;
}

}  // namespace

TEST(LayoutPage, EachFillModeGivesItsAnchorsAndEnablesItsFields) {
  Defs d;
  auto* host = Create<TZfdPanel>(nullptr);
  auto* panel = Create<TZfdPanel>(host);
  panel->SetParent(host);
  auto* edit = Create<TZfdDBEdit>(host);
  edit->SetParent(host);
  struct Case {
    TCeFillMode mode;
    const char* panel;  // state of a panel
    const char* edit;   // of a one-line editor
  };
  // A fill mode ticks and locks the anchors it needs and leaves the rest. Filling the top gives a
  // panel LTR with only the bottom anchor and the height free. A one-line editor has no height to
  // set, and in the left, right and client modes it is not tied to the bottom edge.
  const Case cases[] = {
      {fmTop, "LTR/bH", "LTR/b"},      {fmBottom, "LRB/tH", "LRB/t"},  {fmLeft, "LTB/rW", "LT/rW"},
      {fmRight, "TRB/lW", "TR/lW"},   {fmClient, "LTRB/", "LTR/"},    {fmNone, "LT/rltbWHP", "LT/rltbWP"},
  };
  Editor ep(d, panel), ee(d, edit);
  auto* lp = ep.page<TceLayoutFrame>();
  auto* le = ee.page<TceLayoutFrame>();
  ASSERT_TRUE(lp && le);
  EXPECT_FALSE(le->edt_Height->Visible()) << "a one-line editor's height follows its font";
  EXPECT_FALSE(le->edt_MinHeight->Visible());
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    // The modes are set one after another on the same pages, so each must replace the anchors of
    // the one before; the last row has to come back to left and top alone although the client mode
    // had ticked more.
    lp->SetFillMode(c.mode);
    le->SetFillMode(c.mode);
    EXPECT_QEQ(LayoutState(lp), QString::fromLatin1(c.panel));
    EXPECT_QEQ(LayoutState(le), QString::fromLatin1(c.edit));
  }
  // Saved: the alignment, the anchors the mode leaves free, the editor
  // keeping its height.
  edit->SetBounds(10, 10, 100, 21);
  // The height field is hidden for a one-line editor but can still hold a number. Saving has to
  // pass over the 90 and leave the 21 set above.
  ce::SetNum(le->edt_Height, 90);
  le->SetFillMode(fmTop);
  le->cb_AnchorBottom->SetChecked(true);
  EXPECT_FALSE(le->cb_AnchorTop->Checked()) << "one line: the bottom anchor clears the top one";
  le->SaveToComponent(&ee.doc, edit);
  EXPECT_EQ(edit->Align(), alTop);
  // The top box is off at this moment, yet top is in the saved set: the mode brings its own left,
  // top and right, and the ticked bottom anchor is added to them.
  EXPECT_EQ(edit->Anchors(), AnchorsOf({akLeft, akTop, akRight, akBottom}));
  EXPECT_EQ(edit->Height(), 21);
  ce::SetNum(lp->edt_Height, 66);
  ce::SetNum(lp->edt_Width, 77);
  ce::SetNum(lp->edt_MinWidth, 12);
  lp->SetFillMode(fmLeft);
  lp->SaveToComponent(&ep.doc, panel);
  EXPECT_EQ(panel->Align(), alLeft);
  EXPECT_EQ(panel->Width(), 77);
  EXPECT_EQ(panel->Constraints()->MinWidth(), 12);
  host->Free();
}

// The detail section is fixed to filling the whole area, but unlike an ordinary panel in that mode
// its width and height stay editable, because they are its design size and are saved.
TEST(LayoutPage, TheDetailSectionFillsTheWholeAreaAndSavesItsSize) {
  Defs d;
  auto* section = Create<TRAFDForm>(nullptr);
  section->SetBounds(0, 0, 300, 200);
  Editor ed(d, section);  // part kind 3: the detail section
  auto* l = ed.page<TceLayoutFrame>();
  ASSERT_TRUE(l);
  EXPECT_QEQ(l->cb_Align->GetText(), u8("تمام فضا را پر كند"));
  EXPECT_FALSE(l->cb_Align->Enabled());
  EXPECT_TRUE(l->pnl_AutoSizeScroll->Visible());
  EXPECT_TRUE(l->edt_Width->Enabled() && l->edt_Height->Enabled());
  EXPECT_FALSE(l->cb_AnchorTop->Enabled() || l->cb_AnchorBottom->Enabled());
  ce::SetNum(l->edt_Width, 420);
  ce::SetNum(l->edt_Height, 260);
  l->cb_AutoScroll->SetChecked(false);
  l->SaveToComponent(&ed.doc, section);
  EXPECT_EQ(section->Width(), 420);
  EXPECT_EQ(section->Height(), 260);
  EXPECT_FALSE(section->AutoScroll());
  section->Free();
}

TEST(LayoutPage, RefusesSplitterModesAndStretchedImageFields) {
  Defs d;
  auto* host = Create<TZfdPanel>(nullptr);
  auto* splitter = Create<TZfdSplitter>(host);
  splitter->SetParent(host);
  auto* image = Create<TZfdDBImage>(host);
  image->SetParent(host);
  struct Case {
    TControl* control;
    TCeFillMode mode;
    const char* check;  // the anchor box ticked before saving, none for no box
    QString message;    // empty: accepted
  };
  // A splitter must lie along one side, so no filling and filling everything are both refused. An
  // image field starts with left and top ticked; adding right or bottom ties it to two opposite
  // sides, which would stretch it, and each direction has its own message.
  const Case cases[] = {
      {splitter, fmNone, nullptr, u8(SLayoutSplitterMode).arg(u8("انجام نشود"))},
      {splitter, fmClient, nullptr, u8(SLayoutSplitterMode).arg(u8("تمام فضا را پر كند"))},
      {splitter, fmLeft, nullptr, QString()},
      {image, fmNone, "cb_AnchorRight", u8(SLayoutImageHorz)},
      {image, fmNone, "cb_AnchorBottom", u8(SLayoutImageVert)},
      {image, fmNone, nullptr, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    Editor ed(d, c.control);
    auto* l = ed.page<TceLayoutFrame>();
    l->SetFillMode(c.mode);
    // The anchor box is found by its component name, so the names in the table must match those on
    // the page.
    if (c.check) dynamic_cast<TCheckBox*>(l->FindComponent(QString::fromLatin1(c.check)))->SetChecked(true);
    QString message;
    try {
      l->SaveToComponent(&ed.doc, c.control);
    } catch (const Exception& e) {
      message = e.Message;
    }
    EXPECT_QEQ(message, c.message);
  }
  // The value comes from the third row, the only splitter mode in the table that is accepted.
  EXPECT_EQ(splitter->Align(), alLeft);
  host->Free();
}

TEST(LayoutPage, AnImageFieldLoadsWithoutFillOrStretchAndCancelGivesThemBack) {
  DesignedPart p;
  auto* image = p.Add<TZfdDBImage>("img_Photo");
  // All four anchors mean a stretched image, a state the page would refuse to save.
  image->SetAnchors(AnchorsOf({akLeft, akTop, akRight, akBottom}));
  ModalSteps steps;
  steps.Then([image](TCustomForm* f) {
    auto* l = static_cast<TceLayoutFrame*>(dynamic_cast<TCompEditDlg*>(f)->FindPage(TceLayoutFrame::StaticClassInfo()));
    EXPECT_QEQ(LayoutState(l), QStringLiteral("LT/rltbWHP"));
    EXPECT_FALSE(l->cb_Align->Enabled());
    // The component itself has already been changed while the editor is only open: loading takes
    // the stretching anchors off the image, not just off the boxes of the page.
    EXPECT_EQ(image->Anchors(), AnchorsOf({akLeft, akTop}));
    f->SetModalResult(mrCancel);
  });
  // The edit goes through the designer because it is the one to restore the control on Cancel;
  // that has to include what was changed during loading, before the user did anything.
  p.designer()->EditControl(image, false);
  EXPECT_EQ(image->Anchors(), AnchorsOf({akLeft, akTop, akRight, akBottom}));
}

TEST(LayoutPage, AFillModeAsksToDropTheTitle) {
  Defs d;
  auto* host = Create<TZfdPanel>(nullptr);
  auto* edit = Create<TZfdDBEdit>(host);
  edit->SetParent(host);
  // The question depends on an existing title, so it is switched on before the editor loads.
  edit->BoundLabel()->SetExists(true);
  Editor ed(d, edit);
  auto* l = ed.page<TceLayoutFrame>();
  auto* title = ed.page<TceBoundLabelFrame>();
  ASSERT_TRUE(l && title);
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    // The pick sets the combo before its handler asks, so after a No the handler has to put the
    // combo back, and the mode is fmNone again.
    Pick(l->cb_Align, u8("فضاي بالا را پر كند"));
    EXPECT_EQ(l->GetFillMode(), fmNone);
    EXPECT_TRUE(title->LabelExists());
    EXPECT_EQ(steps.Messages, QStringList{u8(SCompEditAutoFillTitle)});
  }
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    Pick(l->cb_Align, u8("فضاي بالا را پر كند"));
    EXPECT_EQ(l->GetFillMode(), fmTop);
    EXPECT_FALSE(title->LabelExists());
  }
  // Ticking the title back asks to drop the fill.
  ModalSteps steps;
  // The rule works from the other side too: a title and a filling control exclude each other, and
  // whichever is chosen last asks to drop the other.
  steps.Answer(mrYes);
  title->cb_Exists->SetChecked(true);
  EXPECT_TRUE(title->LabelExists());
  EXPECT_EQ(l->GetFillMode(), fmNone);
  host->Free();
}

// ---- bound-label page

TEST(BoundLabelPage, SavesAFreeOrFixedPlaceAndLeavesAnAutomaticSizeAlone) {
  Defs d;
  auto* host = Create<TZfdPanel>(nullptr);
  auto* edit = Create<TZfdDBEdit>(host);
  edit->SetParent(host);
  edit->SetAnchors(AnchorsOf({akRight, akTop}));
  TZfdBoundLabel* label = edit->BoundLabel();
  label->SetExists(true);
  // The automatic size is switched off before the bounds are set, so that the width of 50 is
  // really the label's own.
  label->SetAutoSize(false);
  label->SetBounds(0, 0, 50, 16);
  label->SetSpacing(3);
  Editor ed(d, edit);
  auto* b = ed.page<TceBoundLabelFrame>();
  ASSERT_TRUE(b);
  // Free place: top, left and the control's anchors, not the spacing.
  b->cb_LabelPos->SetItemIndex(lpFree);
  b->cb_LabelPosChange(nullptr);
  EXPECT_TRUE(b->edt_Top->Enabled());
  EXPECT_FALSE(b->edt_Spacing->Enabled());
  ce::SetNum(b->edt_Top, 5);
  ce::SetNum(b->edt_Left, 7);
  // This field is locked for a free place, so saving must keep the label's spacing of 3. The 9
  // stays in the field and is written later, once a fixed place is chosen.
  ce::SetNum(b->edt_Spacing, 9);
  ce::SetNum(b->edt_Width, 80);
  b->SaveToComponent(&ed.doc, edit);
  EXPECT_EQ(label->LabelPos(), lpFree);
  EXPECT_EQ(label->Top(), 5);
  EXPECT_EQ(label->Left(), 7);
  EXPECT_EQ(label->Spacing(), 3);
  // The page offers no anchors for the label; with a free place it takes over those of its
  // control, here right and top.
  EXPECT_EQ(label->Anchors(), AnchorsOf({akRight, akTop}));
  EXPECT_EQ(label->Width(), 80);
  // A fixed place with an automatic size: the spacing, not the size.
  b->cb_LabelPos->SetItemIndex(lpR);
  b->cb_AutoSize->SetChecked(true);
  EXPECT_FALSE(b->edt_Width->Enabled());
  ce::SetNum(b->edt_Width, 300);
  // The position handler was not run this time, so the spacing field is still locked. Saving goes
  // by the selected place and the size box, not by which fields are enabled.
  b->SaveToComponent(&ed.doc, edit);
  EXPECT_EQ(label->Spacing(), 9);
  EXPECT_TRUE(label->AutoSize());
  EXPECT_NE(label->Width(), 300);
  // Without the caption everything else is off.
  b->cb_Exists->SetChecked(false);
  for (TControl* c : std::initializer_list<TControl*>{b->edt_Caption, b->cb_LabelPos, b->edt_Spacing, b->edt_Top,
                                                      b->edt_Width, b->cb_AutoSize, b->btn_Font, b->clb_Color,
                                                      b->cb_ParentFont, b->pnl_Sample})
    EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
  host->Free();
}

TEST(BoundLabelPage, FollowsTheFieldUnlessTheCaptionWasTyped) {
  Defs d;
  auto* edit = Create<TZfdDBEdit>(nullptr);
  Editor ed(d, edit);
  auto* b = ed.page<TceBoundLabelFrame>();
  ASSERT_TRUE(b);
  // The caption follows the field if it is empty or is the old field name, alone or with a colon
  // or a colon and a blank, and that ending is kept. With a blank before the colon, or with
  // another text, it counts as typed by the user and stays.
  const std::pair<const char*, const char*> cases[] = {
      {"", "Amount"},           {"Name", "Amount"},     {"Name: ", "Amount: "},
      {"Name:", "Amount:"},     {"Name :", "Name :"},   {"Customer", "Customer"},
  };
  for (const auto& [before, after] : cases) {
    b->edt_Caption->SetText(QString::fromLatin1(before));
    ed.e->SetBoundLabelDefault(QStringLiteral("Name"), QStringLiteral("Amount"));
    EXPECT_QEQ(b->edt_Caption->GetText(), QString::fromLatin1(after)) << before;
  }
  edit->Free();
  // Classes without a caption are refused.
  auto* panel = Create<TZfdPanel>(nullptr);
  // The page is created without an editor around it, since both refusals come from the component
  // alone. The panel is a control but has no caption of this kind, while its font is no control at
  // all, so the messages differ.
  auto* page = Create<TceBoundLabelFrame>(nullptr, nullptr);
  for (TPersistent* c : std::initializer_list<TPersistent*>{panel, panel->Font()}) {
    QString message;
    try {
      page->LoadFromComponent(nullptr, c);
    } catch (const Exception& e) {
      message = e.Message;
    }
    EXPECT_QEQ(message, QString::fromLatin1(c == panel ? SBoundLabelNone : SBoundLabelNotControl));
  }
  page->Free();
  panel->Free();
}

// ---- page lists

TEST(PageLists, SheetsAreAddedRenamedDeletedAndMovedAtOnce) {
  Defs d;
  auto* form = Create<TForm>(nullptr);
  auto* pc = Create<TZfdPageControl>(form);
  pc->SetParent(form);
  // The first sheet is made by hand under the name PAGE1, so the sheets added through the page
  // must go on with PAGE2.
  auto* first = Create<TZfdTabSheet>(form);
  first->SetName(QStringLiteral("PAGE1"));
  first->SetCaption(QStringLiteral("One"));
  first->SetPageControl(pc);
  Editor ed(d, pc);
  auto* page = ed.page<TcePageCtrlFrame>();
  ASSERT_TRUE(page);
  TPageControlPagesFrame* f = page->frm_Pages;
  EXPECT_QEQ(f->lbl_Message->Caption(), u8(SPageListsNotice));
  {
    ModalSteps steps;
    // One step for each of the three additions, prepared together: each click opens its own input
    // box, and the steps are used up in order.
    for (const char* caption : {"Two", "Three", "Four"})
      steps.Then([caption](TCustomForm* dlg) {
        EXPECT_QEQ(dlg->GetText(), u8(SPageListsAddCaption));
        auto* edit = dynamic_cast<TEdit*>(dlg->FindComponent(QStringLiteral("Edit")));
        EXPECT_QEQ(edit->GetText(), u8(SPageListsNewPage));
        edit->SetText(QString::fromLatin1(caption));
        dlg->SetModalResult(mrOk);
      });
    for (int i = 0; i < 3; ++i) f->btn_AddClick(nullptr);
  }
  ASSERT_EQ(pc->PageCount(), 4);
  QStringList names, rows;
  for (int i = 0; i < pc->PageCount(); ++i) names << pc->Pages(i)->Name();
  for (int i = 0; i < f->lb_Pages->Items()->Count(); ++i) rows << f->lb_Pages->Items()->Strings(i);
  EXPECT_EQ(names, QStringList({"PAGE1", "PAGE2", "PAGE3", "PAGE4"}));
  EXPECT_EQ(rows, QStringList({"One", "Two", "Three", "Four"}));
  // A new sheet is selected at once, which the moves below rely on: they act on the selected row.
  EXPECT_EQ(f->lb_Pages->ItemIndex(), 3);
  // Move down on the last row does nothing; move up swaps the sheets.
  f->Move(1);
  EXPECT_EQ(pc->Pages(3)->Name(), QStringLiteral("PAGE4"));
  f->Move(-1);
  // The selection follows the moved sheet to row 2, so a further move would carry the same sheet
  // on. The order is now PAGE1, PAGE2, PAGE4, PAGE3.
  EXPECT_EQ(pc->Pages(2)->Name(), QStringLiteral("PAGE4"));
  EXPECT_EQ(f->lb_Pages->ItemIndex(), 2);
  f->lb_Pages->SetItemIndex(0);
  f->Move(-1);
  EXPECT_EQ(pc->Pages(0)->Name(), QStringLiteral("PAGE1"));
  // Deleting a sheet with two controls asks with 2; only Yes deletes.
  for (int i = 0; i < 2; ++i) {
    // The form owns the labels and the sheet is only their parent. The question counts the
    // controls lying on the sheet, which is what would go with it.
    auto* label = Create<TZfdLabel>(form);
    label->SetParent(pc->Pages(3));
  }
  f->lb_Pages->SetItemIndex(3);
  {
    ModalSteps steps;
    steps.Answer(mrCancel).Answer(mrYes);
    f->btn_DeleteClick(nullptr);
    EXPECT_EQ(pc->PageCount(), 4);
    f->btn_DeleteClick(nullptr);
    EXPECT_EQ(steps.Messages, QStringList({PageDeleteQuestion(2), PageDeleteQuestion(2)}));
    EXPECT_TRUE(steps.Messages[0].endsWith(u8(SPageListsControlCount).arg(2)));
  }
  EXPECT_EQ(pc->PageCount(), 3);
  EXPECT_EQ(f->lb_Pages->ItemIndex(), 2) << "the new last row";
  // The tab-position rule: away from the top the style and multi-line are
  // forced and locked; back at the top they are free and keep their values.
  page->cb_Style->SetItemIndex(2);
  page->cb_MultiLine->SetChecked(false);
  Pick(page->cb_TabPosition, u8("پايين"));
  EXPECT_EQ(page->cb_Style->ItemIndex(), 0);
  EXPECT_TRUE(page->cb_MultiLine->Checked());
  EXPECT_FALSE(page->cb_Style->Enabled() || page->cb_MultiLine->Enabled());
  Pick(page->cb_TabPosition, u8("بالا"));
  EXPECT_TRUE(page->cb_Style->Enabled() && page->cb_MultiLine->Enabled());
  // Multi-line was off before the move to the bottom. Going back unlocks the box but does not
  // bring the old value back, so the forced tick remains.
  EXPECT_TRUE(page->cb_MultiLine->Checked());
  Pick(page->cb_TabPosition, u8("راست"));
  page->SaveToComponent(&ed.doc, pc);
  // The entry whose text says right is stored as tpLeft, so the text in the list and the stored
  // value must not be taken for the same side.
  EXPECT_EQ(pc->TabPosition(), tpLeft);
  EXPECT_TRUE(pc->MultiLine());
  form->Free();
}

TEST(PageLists, PanelsStackInListOrderAndStayChangedAfterCancel) {
  Defs d;
  auto* form = Create<TForm>(nullptr);
  auto* group = Create<TZfdPanelGroup>(form);
  group->SetParent(form);
  group->SetBounds(0, 0, 200, 400);
  group->SetHeaderHeight(16);  // panels are never lower than their header
  std::vector<TCustomZfdPanelInGroup*> panels;
  int top = 0;
  // The heights 30, 50 and 20 put the panels at 0, 30 and 30 + 50 = 80. All three differ, so each
  // order gives its own set of places.
  for (auto [name, height] : {std::pair{"A", 30}, {"B", 50}, {"C", 20}}) {
    TCustomZfdPanelInGroup* p = group->CreatePanel(form);
    p->SetName(QString::fromLatin1(name));
    p->SetCaption(QString::fromLatin1(name));
    p->SetParent(group);
    p->SetBounds(0, top, 200, height);
    top += height;
    panels.push_back(p);
  }
  // Reads the places in the order A, B, C in which the panels were created, whatever order the
  // list shows.
  auto tops = [&] {
    std::vector<int> v;
    for (auto* p : panels) v.push_back(p->Top());
    return v;
  };
  ModalSteps steps;
  steps.Then([&](TCustomForm* f) {
    auto* g = static_cast<TcePanelGroupFrame*>(
        dynamic_cast<TCompEditDlg*>(f)->FindPage(TcePanelGroupFrame::StaticClassInfo()));
    TPanelsInGroupFrame* list = g->frm_Pages;
    list->Restack();
    EXPECT_EQ(tops(), std::vector<int>({0, 30, 80}));
    list->lb_Pages->SetItemIndex(2);
    list->Move(-1);
    // C has moved above B: A stays at 0, C comes at 30 and B at 30 + 20 = 50. Read as A, B, C that
    // is 0, 50, 30.
    EXPECT_EQ(tops(), std::vector<int>({0, 50, 30}));
    // Delete B (now last) with Yes, then cancel the editor.
    list->lb_Pages->SetItemIndex(2);
    list->btn_DeleteClick(nullptr);
    EXPECT_EQ(list->lb_Pages->Items()->Count(), 2);
    f->SetModalResult(mrCancel);
  });
  // Queued behind the editor's step but used while that step is still running, as the delete
  // question opens on top of the editor.
  steps.Answer(mrYes);
  TDOMDocument doc;
  auto* e = Create<TCompEditDlg>(nullptr, d.dlg, 0, 0);
  e->Setup(false, 3, &doc, group);
  // The editor is created by hand because it is run modally here. Its Cancel comes from the step,
  // and deletions in the list have by then been carried out on the group itself.
  e->Execute(&doc, group, {});
  e->Free();
  EXPECT_EQ(steps.Messages, QStringList{PageDeleteQuestion(0)});
  EXPECT_EQ(group->Panels().size(), 2u) << "cancel does not bring the panel back";
  form->Free();
}

TEST(PageLists, ANewPanelIsEditedInANestedEditorAndDroppedWhenCancelled) {
  Defs d;
  auto* form = Create<TForm>(nullptr);
  auto* group = Create<TZfdPanelGroup>(form);
  group->SetParent(form);
  group->SetBounds(0, 0, 200, 400);
  Editor ed(d, group);
  auto* g = ed.page<TcePanelGroupFrame>();
  ASSERT_TRUE(g);
  TPanelsInGroupFrame* list = g->frm_Pages;
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    // Cancelling the nested editor ends the addition with EAbort, so the code after the creation
    // is not reached and no row is added to the list.
    EXPECT_THROW(list->btn_AddClick(nullptr), EAbort);
  }
  EXPECT_TRUE(group->Panels().empty());
  // The panel is gone from the form and not only from the group, which also sets its name free:
  // the next addition gets PIG1 again.
  EXPECT_EQ(form->FindComponent(QStringLiteral("PIG1")), nullptr);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      // The nested editor is for one panel only, so its previous and next buttons are both hidden,
      // as with state 0.
      auto* nested = dynamic_cast<TCompEditDlg*>(f);
      ASSERT_TRUE(nested);
      EXPECT_FALSE(nested->btn_Prev->Visible() || nested->btn_Next->Visible());
      auto* p = static_cast<TcePanelInGroupFrame*>(nested->FindPage(TcePanelInGroupFrame::StaticClassInfo()));
      ASSERT_TRUE(p);
      EXPECT_QEQ(p->edt_Caption->GetText(), u8(SPageListsNewPage));
      p->edt_Caption->SetText(QStringLiteral("Totals"));
      ce::SetNum(p->edt_Height, 60);
      f->SetModalResult(mrOk);
    });
    list->btn_AddClick(nullptr);
  }
  ASSERT_EQ(group->Panels().size(), 1u);
  TCustomZfdPanelInGroup* panel = group->Panels()[0];
  EXPECT_QEQ(panel->Name(), QStringLiteral("PIG1"));
  EXPECT_QEQ(panel->Caption(), QStringLiteral("Totals"));
  EXPECT_EQ(panel->Height(), 60);
  EXPECT_QEQ(list->lb_Pages->Items()->Strings(0), QStringLiteral("Totals"));
  form->Free();
}

// ---- field-grid pages

namespace {

// The row list's cells, row by row ("order|caption|field|height").
QStringList ListedRows(TZFGFieldsCDSFrame* f) {
  QStringList out;
  // Walks the data set itself, so its cursor stands behind the last row afterwards. An unset
  // height reads as an empty cell: such a row ends with the bar, as in 1|Who|Name desc|.
  TClientDataSet* ds = f->LocalCDS();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    QStringList cells;
    for (const char* name : {"Order", "Caption", "FieldDesc", "Height"})
      cells << ds->FieldByName(QString::fromLatin1(name))->AsString();
    out << cells.join(QLatin1Char('|'));
  }
  return out;
}

}  // namespace

TEST(FieldGridPages, TheDataSetChangeDeletesOrClearsTheRowsOfTheWorkingCopy) {
  Defs d;
  auto* host = Create<TZfdPanel>(nullptr);
  auto* grid = Create<TZfdFieldGrid>(host);
  grid->SetParent(host);
  grid->SetDataSetDef(d.root);
  // A height of 0 means that none is set at all, so the row keeps the grid's default and its cell
  // in the list stays empty.
  auto addRow = [grid](const char* caption, const char* field, int height) {
    auto* row = static_cast<TZFGField*>(grid->Fields()->Add());
    row->SetCaption(QString::fromLatin1(caption));
    row->SetFieldName(QString::fromLatin1(field));
    row->SetFieldDesc(QString::fromLatin1(field) + QStringLiteral(" desc"));
    if (height) row->SetHeight(height);
  };
  addRow("Who", "Name", 0);
  addRow("How much", "Amount", 40);
  const QStringList listed = {"1|Who|Name desc|", "2|How much|Amount desc|40"};
  struct Case {
    int answer;  // modal result
    int choice;  // -1: the choice cleared (Ctrl+Alt double click)
    QStringList rows;
    const char* dataSet;
  };
  // Cancel puts the old data set back into the combo. Choice 0 deletes the rows, choice 1 keeps
  // caption and height but clears the field, and with no choice the rows stay as they were under
  // the new data set.
  const Case cases[] = {
      {mrCancel, 0, listed, "Vouchers"},
      {mrOk, 0, {}, "--Lines"},
      {mrOk, 1, {"1|Who||", "2|How much||40"}, "--Lines"},
      {mrOk, -1, listed, "--Lines"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    // Each row of the table starts a new editor on the same grid. That works only because the page
    // changes its working copy and leaves the grid's two rows in place, as checked at the end of
    // the loop.
    Editor ed(d, grid);
    auto* page = ed.page<TceZFGFieldsFrame>();
    ASSERT_TRUE(page);
    EXPECT_EQ(ListedRows(page->FieldsCDSFrame), listed);
    ModalSteps steps;
    steps.Then([&c](TCustomForm* f) {
      auto* dlg = dynamic_cast<TZFGDSDChangeDlg*>(f);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->rg_Op->ItemIndex(), 0);
      dlg->rg_Op->SetItemIndex(c.choice);
      f->SetModalResult(c.answer);
    });
    Pick(page->cb_DataSetDef, QStringLiteral("--Lines"));
    EXPECT_QEQ(page->cb_DataSetDef->GetText(), QString::fromLatin1(c.dataSet));
    EXPECT_EQ(ListedRows(page->FieldsCDSFrame), c.rows);
    EXPECT_EQ(grid->Fields()->Count(), 2) << "the grid keeps its rows until saved";
  }
  // Saving writes the working copy, the data set and the settings; without
  // rows the change asks nothing.
  Editor ed(d, grid);
  auto* page = ed.page<TceZFGFieldsFrame>();
  // With the working copy empty there is nothing to delete or clear, so the pick must go through
  // without the question; no answer is prepared for one.
  page->Fields->Clear();
  Pick(page->cb_DataSetDef, QStringLiteral("--Lines"));
  ce::SetNum(page->edt_ColWidth, 90);
  page->edt_CaptionTitle->SetText(QStringLiteral("Item"));
  page->edt_DataTitle->SetText(QStringLiteral("Value"));
  page->SaveToComponent(&ed.doc, grid);
  EXPECT_EQ(grid->DataSetDef(), d.detail);
  EXPECT_EQ(grid->Fields()->Count(), 0);
  EXPECT_EQ(grid->DefaultColWidth(), 90);
  EXPECT_EQ(grid->TitleCaptions()->ToStringList(), QStringList({"Item", "Value"}));
  host->Free();
}

TEST(FieldGridPages, ARowIsEditedInANestedEditorWithItsCaptionPage) {
  Defs d;
  auto* host = Create<TZfdPanel>(nullptr);
  host->Font()->SetSize(13);
  auto* grid = Create<TZfdFieldGrid>(host);
  grid->SetParent(host);
  grid->SetDataSetDef(d.root);
  grid->SetParentFont(true);
  auto* row = static_cast<TZFGField*>(grid->Fields()->Add());
  row->SetCaption(QStringLiteral("Name desc: "));
  row->SetFieldName(QStringLiteral("Name"));
  row->SetFieldDesc(QStringLiteral("Name desc"));
  // The caption gets a font of its own, smaller than the 13 points the grid takes from its host,
  // so the page's two fonts can be told apart.
  row->CaptionFont()->SetSize(8);
  row->SetCaptionParentFont(false);
  Editor ed(d, grid);
  auto* page = ed.page<TceZFGFieldsFrame>();
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* nested = dynamic_cast<TCompEditDlg*>(f);
    ASSERT_TRUE(nested);
    QStringList tabs;
    for (int i = 0; i < nested->PageControl->PageCount(); ++i) tabs << nested->PageControl->Pages(i)->Caption();
    EXPECT_EQ(tabs, QStringList({u8("محتوي"), u8("نمايش"), u8("عنوان")}));
    auto* caption = static_cast<TceZFGFieldCaptionFrame*>(nested->FindPage(TceZFGFieldCaptionFrame::StaticClassInfo()));
    EXPECT_EQ(caption->ChosenFont->Size(), 8);
    EXPECT_EQ(caption->GridFont->Size(), 13);
    // The field changes: the caption follows with its ending.
    Pick(DesignedPart::Content(f)->cb_FieldName, QStringLiteral("Amount desc"));
    EXPECT_QEQ(caption->edt_Caption->GetText(), QStringLiteral("Amount desc: "));
    caption->cb_ParentFont->SetChecked(true);
    // The sample switches to the grid's font, but the caption's own 8 points are kept behind it;
    // they are still there after saving, should the parent font be switched off again.
    EXPECT_EQ(caption->pnl_Sample->Font()->Size(), 13);
    f->SetModalResult(mrOk);
  });
  page->FieldsCDSFrame->btn_EditClick(nullptr);
  // The edited row is taken from the page's working copy. The row created above belongs to the
  // grid and has to keep its old field until the page is saved.
  auto* copy = page->Fields->GetItem(0);
  EXPECT_QEQ(copy->Caption(), QStringLiteral("Amount desc: "));
  EXPECT_QEQ(copy->FieldName(), QStringLiteral("Amount"));
  EXPECT_TRUE(copy->CaptionParentFont());
  EXPECT_EQ(copy->CaptionFont()->Size(), 8) << "the parent font leaves the caption font alone";
  EXPECT_QEQ(row->FieldName(), QStringLiteral("Name")) << "the grid's own rows wait for the save";
  EXPECT_EQ(ListedRows(page->FieldsCDSFrame), QStringList{"1|Amount desc: |Amount desc|"});
  page->SaveToComponent(&ed.doc, grid);
  // After the save the row is looked up in the grid again and not through the pointer from before,
  // so the check holds even if saving replaces the row objects.
  EXPECT_QEQ(grid->Fields()->GetItem(0)->FieldName(), QStringLiteral("Amount"));
  host->Free();
}
