// The command window over a screen part: the buttons follow the selection
// and the clipboard, the palette inserts by click and by drag, fields of
// the data tree become bound controls, the align and size questions, and
// the close question.
#include "client/ui/OrvaImages.h"
#include "platform/ui/ComCtrls.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdControls.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBLists.h"
#include "controls/ZfdLabel.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "designer/forms/ui/CmdForm.h"
#include "designer/forms/ui/CtrlTree.h"
#include "designer/forms/ui/DesignableClasses.h"
#include "designer/forms/ui/FormDesigners.h"
#include "designer/forms/ui/tests/DesignerHost.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>

namespace {

// Owns one command window for a test and gathers the exceptions that reach the show-exception
// handler. They are only collected, so a test that cares must check `errors` itself. The handler
// captures this object, so two of these should not live at once: the later one replaces the
// handler and its destructor clears it.
struct CmdWindow {
  TZfdCmdForm* w = nullptr;
  QStringList errors;
  explicit CmdWindow(const QString& dfm = QString()) {
    RegisterDesignableClasses();
    SetShowExceptionHandler([this](const Exception& e) { errors << e.Message; });
    w = Create<TZfdCmdForm>(nullptr, 3, nullptr, bdLeftToRight, clBtnFace, nullptr, true);
    // The part's text is handed over before the window shows, and the events are run afterwards,
    // so that widgets have their places before a test maps points to global coordinates.
    w->DfmText = dfm;
    w->Show();
    QApplication::processEvents();
  }
  ~CmdWindow() {
    // The window goes while the handler is still installed and `errors` still exists, so an
    // exception reported during the teardown has somewhere to go. The handler must come off before
    // this object does.
    w->Free();
    SetShowExceptionHandler(nullptr);
  }
  TBaseDesigner* d() const { return w->Designer; }
  TRAFDForm* form() const { return w->Designer->Form; }
  // Creates a control owned by the design form, so the form's component list contains it and the
  // tests never free it. Without a parent argument the form itself is the container.
  template <class T>
  T* Add(const char* name, QRect r, TWinControl* parent = nullptr) {
    T* c = Create<T>(form());
    c->SetName(QString::fromLatin1(name));
    c->SetParent(parent ? parent : form());
    c->SetBounds(r.x(), r.y(), r.width(), r.height());
    return c;
  }
  // The names of the enabled buttons of the command bar.
  QStringList Enabled() const {
    // Separators and hidden buttons are left out. The names keep the order of the bar, so a
    // comparison with this list checks the order too.
    QStringList out;
    for (int i = 0; i < w->tb_Edit->ButtonCount(); ++i) {
      TToolButton* b = w->tb_Edit->Buttons(i);
      if (b->Style() != tbsSeparator && b->Visible() && b->Enabled()) out << b->Name();
    }
    return out;
  }
};

// Offers plain text only, without the designer's own format, as another program would. The
// clipboard takes ownership of the data object.
void SetClipboardText(const QString& text) {
  auto* data = new QMimeData;
  data->setText(text);
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace

TEST(CmdWindow, ButtonsFollowTheSelectionAndTheClipboard) {
  CmdWindow c;
  auto* a = c.Add<TZfdLabel>("A", {16, 16, 60, 20});
  auto* b = c.Add<TZfdLabel>("B", {16, 64, 60, 20});
  // The set for an empty selection, in bar order. Selecting a label adds the editing buttons and
  // drops btn_FlipChildren.
  const QStringList always = {"btn_EditContainer", "btn_TabOrder", "btn_TreeView", "btn_DataTree",
                              "btn_FlipChildren", "btn_Exit"};
  SetClipboardText(QStringLiteral("object X: TZfdLabel\nend\n"));
  // Called directly, so that the check does not depend on the platform delivering an activation
  // after the clipboard changed.
  c.w->FormActivate();
  EXPECT_QEQ(c.Enabled().join(QLatin1Char(44)), always.join(QLatin1Char(44))) << "with only text on the clipboard, paste stays disabled";

  c.d()->SelectOnly(a);
  EXPECT_QEQ(c.Enabled().join(QLatin1Char(44)), QStringList({"btn_EditControl", "btn_EditContainer", "btn_Cut", "btn_Copy",
                                                "btn_Delete", "btn_AlignToGrid", "btn_TabOrder", "btn_TreeView",
                                                "btn_DataTree", "btn_Exit"})
                                       .join(QLatin1Char(44)));
  // A label has no children to flip.
  c.w->btn_Copy->Click();
  EXPECT_TRUE(c.w->btn_Paste->Enabled()) << "copying puts components on the clipboard";

  // Passing true adds to the selection instead of replacing it. With two controls selected,
  // aligning and sizing make sense and editing a single control does not.
  c.d()->SelectItem(b, true);
  EXPECT_TRUE(c.w->btn_Align->Enabled());
  EXPECT_TRUE(c.w->btn_Size->Enabled());
  EXPECT_FALSE(c.w->btn_EditControl->Enabled());
}

TEST(CmdWindow, EditingTwoAtOnceIsRefused) {
  CmdWindow c;
  auto* a = c.Add<TZfdLabel>("A", {16, 16, 60, 20});
  auto* b = c.Add<TZfdLabel>("B", {16, 64, 60, 20});
  c.d()->SelectOnly(a);
  c.d()->SelectItem(b, true);
  try {
    // The handler is called directly because the button is disabled with two controls selected.
    // This checks the handler's own refusal, which does not rely on the button's state.
    c.w->btn_EditControlClick(nullptr);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_QEQ(e.Message, QString::fromUtf8(SCmdFormEditOneOnly));
  }
}

TEST(CmdWindow, PaletteInsertsByClickAndByDrag) {
  CmdWindow c;
  TToolButton* label = dynamic_cast<TToolButton*>(c.w->FindComponent(QStringLiteral("btn_Label")));
  TToolButton* edit = dynamic_cast<TToolButton*>(c.w->FindComponent(QStringLiteral("btn_DBEdit")));
  ASSERT_TRUE(label && edit);
  // Pins the number of palette entries; adding or removing a palette class means changing this
  // figure.
  EXPECT_EQ(c.w->Palette.size(), 26u);
  EXPECT_FALSE(c.w->btn_PanelGroup->Visible());

  // A click arms the button: it stays down, the arrow becomes available, and the next press on the
  // form inserts. The press and release below share one point, so this is an insertion by click,
  // without a drawn rectangle.
  label->Click();
  EXPECT_TRUE(label->Down());
  EXPECT_TRUE(c.w->btn_Arrow->Enabled());
  DesignerHost::SendAt(c.form()->ClientWidget(), QEvent::MouseButtonPress,
                       c.form()->ClientWidget()->mapToGlobal(QPoint(40, 40)), Qt::LeftButton, Qt::LeftButton);
  DesignerHost::SendAt(c.form()->ClientWidget(), QEvent::MouseButtonRelease,
                       c.form()->ClientWidget()->mapToGlobal(QPoint(40, 40)), Qt::LeftButton, Qt::NoButton);
  ASSERT_EQ(c.d()->SelectionCount(), 1);
  EXPECT_TRUE(dynamic_cast<TZfdLabel*>(c.d()->Selection.First()));
  EXPECT_FALSE(label->Down()) << "the button comes up after the insertion";
  EXPECT_FALSE(c.w->btn_Arrow->Enabled());

  // Armed and then disarmed with the arrow: a press selects.
  label->Click();
  c.w->btn_Arrow->Click();
  EXPECT_FALSE(label->Down());
  EXPECT_EQ(c.d()->InsertClass, nullptr);

  // A drag of the palette button: it starts only after 10 pixels and drops
  // onto the design form.
  const QPoint start = edit->Widget()->mapToGlobal(QPoint(5, 5));
  QCursor::setPos(start);
  DesignerHost::SendAt(edit->Widget(), QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  // Four pixels are below the threshold of 10, so no drag has begun yet. The next move goes
  // straight to the target, which both crosses the threshold and places the drag over the form.
  TControl::DragMoveTo(start + QPoint(4, 0));
  EXPECT_FALSE(edit->Dragging());
  const QPoint target = c.form()->ClientWidget()->mapToGlobal(QPoint(100, 120));
  TControl::DragMoveTo(target);
  ASSERT_TRUE(edit->Dragging());
  edit->EndDrag(true);
  std::vector<TZfdDBEdit*> edits;
  // Looks for edits only, since the label inserted by the click above is still on the form.
  for (int i = 0; i < c.form()->ComponentCount(); ++i)
    if (auto* e = dynamic_cast<TZfdDBEdit*>(c.form()->Components(i))) edits.push_back(e);
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0]->Parent(), c.form());
  EXPECT_EQ(c.w->ButtonOfControl(edits[0]), edit);
  // Exceptions caught by the handler do not fail a test by themselves, so they are checked here.
  EXPECT_TRUE(c.errors.isEmpty()) << c.errors.join('\n').toStdString();
}

TEST(CmdWindow, ClassCaptionsAndTreeAnswers) {
  CmdWindow c;
  struct Case {
    const TClassInfo* cls;
    const char* caption;  // empty: none
    int image;
  } cases[] = {
      {&TZfdDBText::StaticClassInfo(), "بازنمايي متني فيلد", 2},
      {&TZfdDBEdit::StaticClassInfo(), "ويرايشگر يك سطري", 4},
      {&TZfdDBLookupComboBox::StaticClassInfo(), "فهرست مراجعه اي كركره اي", 8},
      {&TZfdDBComboBox::StaticClassInfo(), "فهرست كركره اي", 10},
      {&TZfdPanel::StaticClassInfo(), "", -1},
  };
  for (const Case& k : cases) {
    // The starting values match no expected answer. The panel's row, an empty caption and -1,
    // therefore proves that both outputs are written even for a class without a caption.
    QString caption = QStringLiteral("x");
    int image = 99;
    c.w->GetClassCaption(k.cls, caption, image);
    EXPECT_QEQ(caption, QString::fromUtf8(k.caption)) << k.cls->Name.toStdString();
    EXPECT_EQ(image, k.image) << k.cls->Name.toStdString();
  }
  auto* panel = c.Add<TZfdPanel>("Panel1", {0, 0, 100, 100});
  QString caption;
  int image = -1;
  // Both flags start as true, so the false answers below must come from the call.
  bool hidden = true, noChildren = true;
  c.w->GetTreeItemInfo(panel, caption, image, hidden, noChildren);
  EXPECT_FALSE(hidden);
  EXPECT_FALSE(noChildren);
  EXPECT_EQ(image, 14);
  // Reset so that the 14 from the panel cannot be taken for the form's answer.
  image = -1;
  c.w->GetTreeItemInfo(c.form(), caption, image, hidden, noChildren);
  EXPECT_EQ(image, 23) << "the detail part's picture";
  // Every picture the window names exists.
  EXPECT_GE(OrvaImages()->imgl_Components->Count(), 50);
  // The image list and the constant have to change together when a picture is added.
  EXPECT_EQ(OrvaImages()->imgl_EditComponents->Count(), EditImageCount);
}

TEST(CmdWindow, AlignAndSizeDialogsAnswerTheDesignersModes) {
  TAlignDlg* align = Create<TAlignDlg>(nullptr);
  // Each group adds one bit for its index and nothing for index 0: the horizontal choices give 1,
  // 2 and 4, the vertical ones 8, 16 and 32. So (3, 3) is 4 + 32 = 36 and (1, 2) is 1 + 16 = 17.
  struct Case {
    int h, v, flags;
  } cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 0, 4}, {0, 1, 8}, {0, 2, 16}, {0, 3, 32}, {3, 3, 36}, {1, 2, 17}};
  for (const Case& k : cases) {
    align->rg_Horizontal->SetItemIndex(k.h);
    align->rg_Vertical->SetItemIndex(k.v);
    EXPECT_EQ(align->GetAlignFlags(), k.flags) << k.h << "," << k.v;
  }
  align->Free();

  // Through the command window: same size to the largest width.
  CmdWindow c;
  auto* a = c.Add<TZfdLabel>("A", {16, 16, 60, 20});
  auto* b = c.Add<TZfdLabel>("B", {16, 64, 90, 24});
  c.d()->SelectOnly(a);
  c.d()->SelectItem(b, true);
  ModalSteps steps;
  // The step has to be queued before the click, because the click does not return until the dialog
  // has closed.
  steps.Then([](TCustomForm* f) {
    auto* size = dynamic_cast<TSizeDlg*>(f);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->rg_Width->ItemIndex(), 0) << "shown with nothing changed";
    size->rg_Width->SetItemIndex(2);
    size->SetModalResult(mrOk);
  });
  // Only the width group was changed. A grows from 60 to B's width of 90, while its height stays
  // 20 although B is 24 high.
  c.w->btn_Size->Click();
  EXPECT_EQ(a->Width(), 90);
  EXPECT_EQ(a->Height(), 20);
}

TEST(CmdWindow, ClosingAfterAChangeAsksAndCancelStays) {
  CmdWindow c;
  // The fixture has already shown the window; it is hidden so that ShowModal can show it as a
  // modal one.
  c.w->Hide();
  int saved = 0;
  // Plays the part of the host: it counts the saves and switches saving off again, as there is
  // nothing left to save.
  c.w->SetOnSave([&] {
    ++saved;
    c.w->SetSaveEnabled(false);
  });
  ModalSteps steps;
  // The steps run in order inside the modal loop. The first Exit asks and is cancelled, so the
  // same window must be on top again for the third step; the second Exit is answered with Yes,
  // which saves and closes.
  steps
      .Then([&](TCustomForm* f) {
        ASSERT_EQ(f, c.w);
        c.Add<TZfdLabel>("A", {16, 16, 60, 20});
        // Add works on the form directly and not through the designer, so the change is reported
        // by hand; the enabled Save button shows that it arrived.
        c.d()->Modified();
        EXPECT_TRUE(c.w->btn_Save->Enabled());
        c.w->btn_Exit->Click();
      })
      .Answer(mrCancel)
      .Then([&](TCustomForm* f) {
        EXPECT_EQ(f, c.w) << "Cancel keeps the window";
        EXPECT_EQ(saved, 0);
        c.w->btn_Exit->Click();
      })
      .Answer(mrYes);
  // The result is mrCancel even though the changes were saved, so a caller learns of the save
  // through the callback and not from the result.
  EXPECT_EQ(c.w->ShowModal(), mrCancel);
  ASSERT_EQ(steps.Messages.size(), 2);
  EXPECT_QEQ(steps.Messages[0], QString::fromUtf8(SCmdFormSaveChanges));
  EXPECT_EQ(saved, 1) << "Yes saves";
}

// ---- fields dropped from the data tree

namespace {

// Stands in for the window with the data tree. DropFromTree receives only the tree, so the class
// choice and the edit box must be reachable from it; hence the set names and the shared owner. The
// owner goes before the definition, because the tree's nodes point at the definition's fields.
struct DataTree {
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  TForm* owner = Create<TForm>(nullptr);
  TTreeView* tree = Create<TTreeView>(owner);
  TRadioGroup* rgClass = Create<TRadioGroup>(owner);
  TCheckBox* cbEdit = Create<TCheckBox>(owner);
  DataTree() {
    tree->SetParent(owner);
    // Must be on before the first field is added: Field selects each node it makes, and all of
    // them have to stay selected together.
    tree->SetMultiSelect(true);
    rgClass->SetName(QStringLiteral("rg_Class"));
    rgClass->SetParent(owner);
    // The index matters, not the text: 0 leaves the class to the user, 1 takes the read-only text,
    // 2 the editing control.
    for (const char* s : {"ask", "text", "edit"}) rgClass->Items()->Add(QString::fromLatin1(s));
    cbEdit->SetName(QStringLiteral("cb_Edit"));
    cbEdit->SetParent(owner);
  }
  ~DataTree() {
    owner->Free();
    def->Free();
  }
  // Adds a field to the definition and a selected node for it to the tree, so a drop takes every
  // field added so far.
  TDDField* Field(const char* name, TDDFieldDataType type, TDDFieldKind kind = dfkData,
                  TDDFieldEditStyle style = desSimple) {
    TDDField* f = def->Fields()->Add();
    f->FieldName = QString::fromLatin1(name);
    f->Desc = QStringLiteral("desc ") + QString::fromLatin1(name);
    f->SetDataType(type);
    f->SetKind(kind);
    f->SetEditStyle(style);
    TTreeNode* n = tree->Items()->AddObject(nullptr, f->FieldName, static_cast<TObject*>(f));
    n->setSelected(true);
    return f;
  }
};

// Matches by dynamic_cast, so derived classes count as well. The result is in the form's component
// order, not in the order on screen.
template <class T>
std::vector<T*> OnForm(TComponent* form) {
  std::vector<T*> out;
  for (int i = 0; i < form->ComponentCount(); ++i)
    if (auto* c = dynamic_cast<T*>(form->Components(i))) out.push_back(c);
  return out;
}

}  // namespace

TEST(CmdWindowDrop, ThreeFieldsStandUnderEachOtherOnTheGrid) {
  CmdWindow c;
  DataTree t;
  t.Field("Code", dftString);
  t.Field("Amount", dftCurrency);
  // With choice 2 a pick list field becomes a plain edit like the others, which is why three edits
  // are expected.
  t.Field("Kind", dftString, dfkData, desPickList);
  t.rgClass->SetItemIndex(2);
  t.cbEdit->SetChecked(true);  // several at once never open the editor
  // The drop point's 13 is off the 8-pixel grid on purpose; every resulting top must still be a
  // multiple of 8.
  c.w->DropFromTree(c.form(), t.tree, 24, 13);
  auto edits = OnForm<TZfdDBEdit>(c.form());
  ASSERT_EQ(edits.size(), 3u);
  std::sort(edits.begin(), edits.end(), [](auto* a, auto* b) { return a->Top() < b->Top(); });
  for (size_t i = 0; i < edits.size(); ++i) {
    EXPECT_EQ(edits[i]->Top() % 8, 0) << i;
    if (i > 0) {
      // At least one free pixel must remain below the previous edit. For an edit at 16 that is 21
      // high, the next may start at 38 at the earliest, which the grid turns into 40.
      EXPECT_GE(edits[i]->Top(), edits[i - 1]->Top() + edits[i - 1]->Height() + 1) << i;
    }
    EXPECT_EQ(edits[i]->DataSetDef(), t.def);
    EXPECT_TRUE(edits[i]->BoundLabel()->Exists());
    EXPECT_QEQ(edits[i]->BoundLabel()->Caption(), QStringLiteral("desc ") + edits[i]->FieldName());
  }
  // Taken from the last selected: Kind first, at the top.
  EXPECT_QEQ(edits[0]->FieldName(), QStringLiteral("Kind"));
  // Only the currency field gets thousands separators.
  for (TZfdDBEdit* e : edits)
    EXPECT_EQ(e->CommaSep(), e->FieldName() == QLatin1String("Amount")) << e->FieldName().toStdString();
  EXPECT_TRUE(c.errors.isEmpty()) << c.errors.join('\n').toStdString();
}

TEST(CmdWindowDrop, TheClassChoiceAndItsRefusals) {
  {
    // A lookup field with the choice left to the user: three classes,
    // Cancel inserts nothing and says nothing.
    CmdWindow c;
    DataTree t;
    t.Field("Unit", dftInteger, dfkLookUp);
    t.rgClass->SetItemIndex(0);
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* select = dynamic_cast<TClassSelectForm*>(f);
      ASSERT_TRUE(select);
      // The classes FieldControlClasses gives for a lookup field with choice 0, in its order:
      // text, combo box, list box. Index 1 here and index 2 in the next case rely on that order.
      EXPECT_EQ(select->lst_Classes->count(), 3);
      EXPECT_QEQ(select->lst_Classes->item(1)->text(), QString::fromUtf8("فهرست مراجعه اي كركره اي"));
      f->SetModalResult(mrCancel);
    });
    c.w->DropFromTree(c.form(), t.tree, 8, 8);
    EXPECT_EQ(c.form()->ComponentCount(), 0);
  }
  {
    // OK without a choice keeps the dialog open with its message; a choice
    // then inserts that class.
    CmdWindow c;
    DataTree t;
    t.Field("Unit", dftInteger, dfkLookUp);
    t.rgClass->SetItemIndex(0);
    ModalSteps steps;
    // The first OK comes with nothing chosen, so a message appears and is answered; the third step
    // then finds the same dialog still open.
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); })
        .Answer(mrOk)
        .Then([](TCustomForm* f) {
          auto* select = dynamic_cast<TClassSelectForm*>(f);
          ASSERT_TRUE(select);
          select->lst_Classes->SetItemIndex(2);
          select->SetModalResult(mrOk);
        });
    c.w->DropFromTree(c.form(), t.tree, 8, 8);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_QEQ(steps.Messages[0], QString::fromUtf8(SClassSelectNone));
    EXPECT_EQ(OnForm<TZfdDBLookupListBox>(c.form()).size(), 1u);
  }
  {
    // A memo asks nothing, whatever the choice.
    CmdWindow c;
    DataTree t;
    t.Field("Note", dftMemo);
    t.rgClass->SetItemIndex(0);
    c.w->DropFromTree(c.form(), t.tree, 8, 8);
    EXPECT_EQ(OnForm<TZfdDBMemo>(c.form()).size(), 1u);
  }
  {
    // Several fields need choice 1 or 2; fields no control shows are refused.
    CmdWindow c;
    DataTree t;
    t.Field("A", dftString);
    t.Field("B", dftString);
    t.rgClass->SetItemIndex(0);
    EXPECT_THROW(c.w->DropFromTree(c.form(), t.tree, 8, 8), Exception);
    // A second tree is needed, since the two fields of the first one are still selected there and
    // would be dropped along.
    DataTree bin;
    bin.Field("Raw", dftBinary);
    try {
      c.w->DropFromTree(c.form(), bin.tree, 8, 8);
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_QEQ(e.Message, QString::fromUtf8(SCmdFormNothingDropped));
    }
    // Covers both refusals: neither may leave a half-finished control behind.
    EXPECT_EQ(c.form()->ComponentCount(), 0);
  }
}

TEST(CmdWindowDrop, FieldControlClassesByTheFieldsKind) {
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  // `choice` is the index of the class choice and `classes` the expected names in order. More than
  // one name means the user is asked, one is taken without asking, and none means that no control
  // can show the field.
  struct Case {
    const char* what;
    TDDFieldDataType type;
    TDDFieldKind kind;
    TDDFieldEditStyle style;
    TDDBlobType blob;
    int choice;
    std::vector<QString> classes;
  } cases[] = {
      {"binary", dftBinary, dfkData, desSimple, dbtUnknown, 0, {}},
      {"rich text", dftBlob, dfkData, desSimple, dbtRichText, 2, {"TDBRichEditFrame"}},
      {"picture", dftBlob, dfkData, desSimple, dbtImage, 0, {"TZfdDBImage"}},
      {"unknown blob", dftBlob, dfkData, desSimple, dbtUnknown, 0, {}},
      {"lookup", dftInteger, dfkLookUp, desSimple, dbtUnknown, 0,
       {"TZfdDBText", "TZfdDBLookupComboBox", "TZfdDBLookupListBox"}},
      {"boolean, choice 2", dftBoolean, dfkData, desSimple, dbtUnknown, 2, {"TZfdDBCheckBox"}},
      {"check list", dftInteger, dfkData, desCheckList, dbtUnknown, 0, {"TZfdDBText", "TZfdCheckListBox"}},
      {"pick list only", dftString, dfkData, desPickListOnly, dbtUnknown, 0,
       {"TZfdDBText", "TZfdDBComboBox", "TZfdDBRadioGroup", "TZfdDBListBox"}},
      {"pick list, choice 1", dftString, dfkData, desPickList, dbtUnknown, 1, {"TZfdDBText"}},
      {"plain", dftFloat, dfkData, desSimple, dbtUnknown, 0, {"TZfdDBText", "TZfdDBEdit"}},
  };
  for (const Case& k : cases) {
    TDDField* f = def->Fields()->Add();
    f->SetDataType(k.type);
    f->SetKind(k.kind);
    f->SetEditStyle(k.style);
    f->BlobType = k.blob;
    std::vector<QString> got;
    for (const TClassInfo* cls : FieldControlClasses(f, k.choice)) got.push_back(cls->Name);
    EXPECT_EQ(got, k.classes) << k.what;
  }
  def->Free();
}

// ---- the clipboard

TEST(DesignerClipboard, CopiedControlsPasteIntoAnotherPartRenamedWhereTaken) {
  DesignerHost from;
  auto* p1 = from.Add<TZfdPanel>("P1", {0, 0, 200, 200});
  auto* p2 = from.Add<TZfdPanel>("P2", {200, 0, 200, 200});
  auto* a = from.Add<TZfdLabel>("TitleLabel3", {8, 8, 60, 20}, p1);
  auto* b = from.Add<TZfdLabel>("Other", {8, 40, 60, 20}, p1);
  auto* elsewhere = from.Add<TZfdLabel>("Elsewhere", {8, 8, 60, 20}, p2);
  a->SetHint(QStringLiteral("first"));
  // The first control selected decides the container. B shares P1 and is copied too; the label in
  // P2 is left out and also drops from the selection.
  from.d->SelectOnly(a);
  from.d->SelectItem(b, true);
  from.d->SelectItem(elsewhere, true);
  from.d->CopySelection();
  EXPECT_EQ(from.Selected(), (std::vector<TComponent*>{a, b})) << "only the first one's container is copied";
  EXPECT_TRUE(ClipboardHasComponents());

  DesignerHost to;
  // Takes the name in the target beforehand. The pasted TitleLabel3 then loses its trailing number
  // and gets the free TitleLabel1, while Other is not taken and keeps its name.
  to.Add<TZfdLabel>("TitleLabel3", {0, 0, 10, 10});
  to.d->PasteFromClipboard();
  ASSERT_EQ(to.d->SelectionCount(), 2);
  EXPECT_QEQ(to.d->Selection.Items(0)->Name(), QStringLiteral("TitleLabel1"));
  EXPECT_QEQ(to.d->Selection.Items(1)->Name(), QStringLiteral("Other"));
  auto* pasted = dynamic_cast<TZfdLabel*>(to.d->Selection.Items(0));
  ASSERT_TRUE(pasted);
  EXPECT_QEQ(pasted->Hint(), QStringLiteral("first"));
  // The label came from inside P1, which was not copied, so with nothing selected in the target it
  // lands on the form itself.
  EXPECT_EQ(pasted->Parent(), to.form());
  EXPECT_EQ(pasted->Owner(), to.form());
}

TEST(DesignerClipboard, WhereAPasteGoes) {
  DesignerHost h;
  auto* panel = h.Add<TZfdPanel>("Panel", {0, 0, 300, 300});
  auto* small = h.Add<TZfdPanel>("Small", {320, 0, 60, 40});
  auto* label = h.Add<TZfdLabel>("Lbl", {8, 8, 40, 20}, panel);
  auto* far = h.Add<TZfdLabel>("Far", {250, 270, 40, 20}, panel);

  // A label takes no children: the paste goes into its container.
  h.d->SelectOnly(label);
  h.d->CopySelection();
  h.d->PasteFromClipboard();
  ASSERT_EQ(h.d->SelectionCount(), 1);
  EXPECT_EQ(dynamic_cast<TControl*>(h.d->Selection.First())->Parent(), panel);

  // Two selected: nothing.
  const int before = h.form()->ComponentCount();
  h.d->SelectOnly(label);
  h.d->SelectItem(far, true);
  h.d->PasteFromClipboard();
  EXPECT_EQ(h.form()->ComponentCount(), before);

  // From the bottom right of the large panel into the small one: held
  // inside, at most 10 pixels from its right and bottom edges.
  h.d->SelectOnly(far);
  h.d->CopySelection();
  // The target is selected only after copying, since the paste goes by the selection at that
  // moment.
  h.d->SelectOnly(small);
  h.d->PasteFromClipboard();
  ASSERT_EQ(h.d->SelectionCount(), 1);
  auto* pasted = dynamic_cast<TControl*>(h.d->Selection.First());
  EXPECT_EQ(pasted->Parent(), small);
  // The source stood at 250, 270, far outside the small panel. As that panel is 60 by 40, the copy
  // may start at 50, 30 at the furthest, so a corner of it stays visible and can be grabbed.
  EXPECT_LE(pasted->Left(), small->ClientWidth() - 10);
  EXPECT_LE(pasted->Top(), small->ClientHeight() - 10);
  EXPECT_GE(pasted->Left(), 0);
}

TEST(DesignerClipboard, PlainTextIsOutsideInput) {
  // A null text stands for the generated one below, 300 blanks before an otherwise good object,
  // which is beyond the 256 characters searched for the first word.
  struct Case {
    const char* what;
    const char* text;
    std::vector<const char*> created;  // class names of what was pasted
  } cases[] = {
      {"blanks, a line break and lower-case object", "  \r\n\t object Hand1: TZfdLabel\n Caption = 'x'\n end\n",
       {"TZfdLabel"}},
      {"two objects", "object A1: TZfdLabel\nend\ninline B1: TZfdPanel\nend\n", {"TZfdLabel", "TZfdPanel"}},
      {"another first word", "hello object A1: TZfdLabel\nend\n", {}},
      {"inherited is not pasted", "inherited A1: TZfdLabel\nend\n", {}},
      {"blanks past 256 characters", nullptr, {}},
      {"a class outside the filter", "object Q1: TOrvaCDS\nend\nobject L1: TZfdLabel\nend\n", {"TZfdLabel"}},
  };
  for (const Case& k : cases) {
    DesignerHost h;
    SetClipboardText(k.text ? QString::fromUtf8(k.text)
                            : QString(300, QLatin1Char(' ')) + QStringLiteral("object A1: TZfdLabel\nend\n"));
    // Text does not count as components even where the paste accepts it. The Paste button stays
    // disabled for such text, yet PasteFromClipboard still reads it.
    EXPECT_FALSE(ClipboardHasComponents()) << k.what;
    h.d->PasteFromClipboard();
    std::vector<QString> got, want;
    // Counts just the named controls that are owned by the form and stand directly on it. Bound
    // labels are left out, as a control brings its own without the text naming it.
    for (int i = 0; i < h.form()->ComponentCount(); ++i)
      if (dynamic_cast<TControl*>(h.form()->Components(i)) &&
          !dynamic_cast<TZfdBoundLabel*>(h.form()->Components(i)) &&
          h.form()->Components(i)->Name().size() > 0 && h.form()->Components(i)->Owner() == h.form() &&
          dynamic_cast<TControl*>(h.form()->Components(i))->Parent() == h.form())
        got.push_back(h.form()->Components(i)->ClassName());
    for (const char* c : k.created) want.push_back(QString::fromLatin1(c));
    EXPECT_EQ(got, want) << k.what;
    EXPECT_EQ(h.d->SelectionCount(), int(want.size())) << k.what;
  }
  // Handlers named in the text are never bound.
  {
    DesignerHost h;
    SetClipboardText(QStringLiteral("object E1: TZfdDBEdit\n OnClick = FormClick\nend\n"));
    h.d->PasteFromClipboard();
    auto* e = dynamic_cast<TZfdDBEdit*>(h.form()->FindComponent(QStringLiteral("E1")));
    ASSERT_TRUE(e);
    EXPECT_FALSE(bool(e->OnClick));
  }
  // A broken object raises the parser's error and pastes nothing of it.
  DesignerHost h;
  // The string is never closed and the object has no end. The label had already been begun when
  // the parser fails, so the empty form shows that it was taken back.
  SetClipboardText(QStringLiteral("object A1: TZfdLabel\n Caption = 'x\n"));
  EXPECT_THROW(h.d->PasteFromClipboard(), Exception);
  EXPECT_EQ(h.form()->ComponentCount(), 0);
}

// ---- tree windows

namespace {

// The tree's captions, indented by level.
QStringList TreeLines(TCtrlTreeForm* f) {
  QStringList out;
  // Walks depth first: the loop takes the siblings and the recursion their children, so each
  // parent comes right before its children. The lambda captures itself by reference, which is why
  // it needs a named std::function.
  std::function<void(TTreeNode*)> walk = [&](TTreeNode* n) {
    for (; n; n = n->GetNextSibling()) {
      auto* c = dynamic_cast<TComponent*>(static_cast<TPersistent*>(n->Data));
      // Two blanks per level, so a control inside a panel on the form, at level 2, is indented by
      // four. A node whose object is no component shows its own text.
      out << QString(n->Level() * 2, QLatin1Char(' ')) + (c ? c->Name() : n->Text());
      walk(n->GetFirstChild());
    }
  };
  walk(f->trv_Controls->Items()->GetFirstNode());
  return out;
}

}  // namespace

TEST(TreeWindows, TheTabOrderTreeLeavesOutLabelsAndMovesTabOrderKeptInThePart) {
  // Declared outside the block because it carries the part's text from the first window, which is
  // gone by then, to the second.
  QString dfm;
  {
    CmdWindow c;
    c.form()->SetName(QStringLiteral("Part"));
    auto* panel = c.Add<TZfdPanel>("Box", {8, 8, 300, 200});
    // Created in the reverse of the tab order, so the tree's listing of First before Second proves
    // that it sorts by tab order and not by creation.
    c.Add<TZfdDBEdit>("Second", {10, 60, 80, 22}, panel)->SetTabOrder(1);
    c.Add<TZfdDBEdit>("First", {10, 10, 80, 22}, panel)->SetTabOrder(0);
    c.Add<TZfdLabel>("Caption", {10, 100, 80, 22}, panel);
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* t = dynamic_cast<TTabOrderForm*>(f);
      ASSERT_TRUE(t);
      EXPECT_EQ(TreeLines(t), QStringList({"Part", "  Box", "    First", "    Second"}));
      t->SelectObject(t->Root->FindComponent(QStringLiteral("First")));
      EXPECT_FALSE(t->btn_Up->Enabled()) << "the first sibling cannot move up";
      EXPECT_TRUE(t->btn_Down->Enabled());
      // The argument is the direction; 1 moves the selected control one place down among its
      // siblings.
      t->btn_MoveClick(1);
      EXPECT_EQ(TreeLines(t), QStringList({"Part", "  Box", "    Second", "    First"}));
      // The boxes follow the control and write its tab stop.
      auto* second = static_cast<TWinControl*>(t->Root->FindComponent(QStringLiteral("Second")));
      t->SelectObject(second);
      EXPECT_TRUE(t->cb_TabStop->Enabled() && t->cb_TabStop->Checked());
      t->cb_TabStop->SetChecked(false);
      // The tab stop is written as soon as the box changes, before the dialog is closed.
      EXPECT_FALSE(second->TabStop());
      t->SelectObject(t->Root->FindComponent(QStringLiteral("Box")));
      EXPECT_TRUE(t->cb_TabStop->Enabled());
      f->SetModalResult(mrOk);
    });
    c.w->btn_TabOrderClick(nullptr);
    auto* first = static_cast<TWinControl*>(c.form()->FindComponent(QStringLiteral("First")));
    EXPECT_EQ(first->TabOrder(), 1);
    dfm = c.w->GetDfmTextOfPart();
  }
  CmdWindow again(dfm);
  auto* first = dynamic_cast<TWinControl*>(again.form()->FindComponent(QStringLiteral("First")));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->TabOrder(), 1) << "kept through saving and reloading the part";
}

TEST(TreeWindows, TheContentsWindowDeletesCutsAndBringsIntoView) {
  CmdWindow c;
  c.form()->SetBounds(0, 0, 400, 300);
  auto* panel = c.Add<TZfdPanel>("Box", {8, 8, 300, 200});
  for (const char* name : {"A", "B", "C"}) c.Add<TZfdDBEdit>(name, {10, 10, 80, 22}, panel);
  auto* far = c.Add<TZfdDBEdit>("Far", {2000, 1500, 80, 22});
  auto* kept = c.Add<TZfdDBEdit>("Kept", {10, 250, 80, 22});
  // Marks the control as inherited by hand, which is what the refusal at the end tests; the mark
  // is taken off again before the teardown.
  kept->IncludeState(csInherited);
  auto* f = Create<TDesignerTreeForm>(nullptr, c.d(), c.w);
  f->Build(c.form(), nullptr);
  // Bring into view: 15 pixels inside the parent's bottom right corner.
  f->SelectObject(far);
  EXPECT_TRUE(f->btn_BringInView->Enabled());
  f->btn_BringInViewClick(nullptr);
  // The control's top left corner lands 15 pixels inside the form's bottom right one, so only a
  // part of it shows; its size is kept. In a client area 400 wide, Left would become 385.
  EXPECT_EQ(far->Left(), c.form()->ClientWidth() - 15);
  EXPECT_EQ(far->Top(), c.form()->ClientHeight() - 15);
  EXPECT_EQ(far->Width(), 80);
  // Deleting a panel with three controls asks with 3; No keeps it.
  f->SelectObject(panel);
  {
    ModalSteps steps;
    // One answer for each of the two delete clicks below: the first keeps the panel, the second
    // removes it with its three edits.
    steps.Answer(mrNo).Answer(mrYes);
    f->btn_DeleteClick(nullptr);
    EXPECT_TRUE(c.form()->FindComponent(QStringLiteral("Box")));
    f->btn_DeleteClick(nullptr);
    const QString question = QString::fromUtf8(STreeDeleteQuestion) + QLatin1Char('\n') +
                             QString::fromUtf8(STreeDeleteChildren).arg(3);
    EXPECT_EQ(steps.Messages, QStringList({question, question}));
  }
  EXPECT_FALSE(c.form()->FindComponent(QStringLiteral("Box")));
  EXPECT_FALSE(c.form()->FindComponent(QStringLiteral("A")));
  // The form, Far and Kept remain; the panel's node went together with those of its children.
  EXPECT_EQ(TreeLines(f).size(), 3) << TreeLines(f).join(QLatin1Char(',')).toStdString();
  // Cutting a control without children asks nothing and fills the clipboard.
  f->SelectObject(far);
  // No modal steps are set up here, because a control without children is cut without a question.
  f->btn_CutClick(nullptr);
  EXPECT_FALSE(c.form()->FindComponent(QStringLiteral("Far")));
  EXPECT_TRUE(f->ClipboardHas);
  // An inherited component is refused.
  f->SelectObject(kept);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    f->btn_DeleteClick(nullptr);
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SDsgnCannotDeleteInherited)});
  }
  EXPECT_TRUE(c.form()->FindComponent(QStringLiteral("Kept")));
  kept->ExcludeState(csInherited);
  // The tree window has no owner, and it was given the designer and the command window, so it is
  // freed before the fixture takes those down.
  f->Free();
}
