// The dialog button, the check list over a bit set, the data-aware picture's
// sizing and menu, the rich edit's design caption and paragraph attributes,
// and their stored form text.
#include "controls/ZfdBitBtn.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdDBImage.h"
#include "controls/ZfdDBRichEdit.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Menus.h"

#include "ZfdFixture.h"

#include <QBuffer>
#include <QFile>
#include <QTextBlock>

using namespace zfdtest;
using namespace inputsim;

namespace {

// Builds a one-colour picture in memory and returns its encoded PNG bytes. Size is the one thing
// callers vary, so the tests can predict what the control should measure after decoding.
QByteArray Png(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(QColor(10, 120, 200));
  QByteArray out;
  QBuffer buf(&out);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  return out;
}

// A dataset with an integer bit set, a picture blob and a rich-text memo.
struct Record {
  // Must stay the first member: the field initialisers below call into it, and members are built
  // in declaration order. The constructor body then creates the dataset with its three fields
  // already defined.
  TClientDataSet ds;
  TIntegerField* bits = ds.AddField<TIntegerField>("Bits");
  TBlobField* photo = ds.AddField<TBlobField>("Photo");
  TMemoField* body = ds.AddField<TMemoField>("Body");
  Record() {
    ds.CreateDataSet();
    // One value for three fields: Bits starts at 0, and the picture and the memo are given
    // nothing.
    ds.AppendRecord({0});
    ds.First();
  }
};

}  // namespace

// ---- TZfdBitBtn

TEST(ZfdBitBtn, FlagsGiveKindResultAndKeys) {
  // The three flags act separately: cancel picks the kind, endsModal chooses between that kind's
  // modal result and mrNone, and keyActive decides whether Default or Cancel is set. With cancel
  // on, ending on and keys off, the button is bkCancel with mrCancel, yet Cancel() stays false.
  struct Case {
    bool cancel, endsModal, keyActive;
    TBitBtnKind kind;
    int modalResult;
    bool isDefault, isCancel;
  } cases[] = {
      {false, true, true, bkOK, mrOk, true, false},           {false, false, true, bkOK, mrNone, true, false},
      {false, true, false, bkOK, mrOk, false, false},         {true, true, true, bkCancel, mrCancel, false, true},
      {true, false, true, bkCancel, mrNone, false, true},     {true, true, false, bkCancel, mrCancel, false, false},
  };
  Form f;
  for (const Case& c : cases) {
    auto* b = f.Add<TZfdBitBtn>();
    // Set before the flags, because the check at the end of the loop is about a caption that
    // already exists when the kind changes.
    b->SetCaption(QStringLiteral("تاييد"));
    b->SetZfdCancel(c.cancel);
    b->SetZfdEndsModal(c.endsModal);
    b->SetZfdKeyActive(c.keyActive);
    SCOPED_TRACE(QString("cancel %1 ends %2 key %3").arg(c.cancel).arg(c.endsModal).arg(c.keyActive).toStdString());
    EXPECT_EQ(b->Kind(), c.kind);
    EXPECT_EQ(b->ModalResult(), c.modalResult);
    EXPECT_EQ(b->Default(), c.isDefault);
    EXPECT_EQ(b->Cancel(), c.isCancel);
    EXPECT_QEQ(b->Caption(), QStringLiteral("تاييد")) << "the caption survives the change of kind";
  }
}

// Takes one record through browse, edit, post and cancel, checking after each step that the
// buttons follow the dataset's state. The steps build on each other: the 5 posted by the first OK
// click is what the later cancel must bring back.
TEST(ZfdBitBtn, EnabledByEditingAndClickPostsOrCancels) {
  Record r;
  // Locals are destroyed in reverse order, so the form goes before the record and the dataset
  // outlives the form that was given it.
  Form f(&r.ds);
  auto* ok = f.Add<TZfdBitBtn>(10, 10, 75, 25);
  auto* cancel = f.Add<TZfdBitBtn>(90, 10, 75, 25);
  cancel->SetZfdCancel(true);
  ok->BindData(f.src, QString());
  cancel->BindData(f.src, QString());
  EXPECT_FALSE(ok->Enabled()) << "browsing";
  EXPECT_TRUE(cancel->Enabled()) << "a cancel button that ends the dialog is always enabled";
  // Without the job of closing the dialog, the button can do no more than cancel an edit, so it is
  // disabled while the dataset is browsing.
  cancel->SetZfdEndsModal(false);
  EXPECT_FALSE(cancel->Enabled());

  r.ds.Edit();
  EXPECT_TRUE(ok->Enabled());
  EXPECT_TRUE(cancel->Enabled());
  r.bits->SetAsInteger(5);
  // One click does two things: it posts the record, which returns the dataset to browse, and it
  // gives the form the button's modal result. Being back in browse is also what disables the
  // button again.
  ok->Click();
  EXPECT_EQ(r.ds.State(), TDataSetState::dsBrowse);
  EXPECT_EQ(r.bits->AsInteger(), 5) << "posted";
  EXPECT_EQ(f.form->ModalResult(), mrOk);
  EXPECT_FALSE(ok->Enabled());

  // The OK click left mrOk on the form. Without this reset the mrNone check after the cancel click
  // would read that old result.
  f.form->SetModalResult(mrNone);
  r.ds.Edit();
  r.bits->SetAsInteger(9);
  cancel->Click();
  EXPECT_EQ(r.bits->AsInteger(), 5) << "cancelled";
  EXPECT_EQ(f.form->ModalResult(), mrNone) << "ZfdEndsModal off";

  // Not ending the dialog: the OK click posts and the dialog stays.
  ok->SetZfdEndsModal(false);
  r.ds.Edit();
  r.bits->SetAsInteger(7);
  ok->Click();
  EXPECT_EQ(r.bits->AsInteger(), 7);
  EXPECT_EQ(f.form->ModalResult(), mrNone);
}

// The order inside the click matters: the post comes before the modal result, so a post that
// throws leaves the form at mrNone and the dataset still editing, and the user can correct the
// record and try again.
TEST(ZfdBitBtn, ARefusedPostKeepsTheDialogOpen) {
  Record r;
  Form f(&r.ds);
  auto* ok = f.Add<TZfdBitBtn>(10, 10, 75, 25);
  ok->BindData(f.src, QString());
  r.ds.Edit();
  r.bits->SetAsInteger(3);
  r.ds.BeforePost = [](TDataSet*) { throw Exception(QStringLiteral("ثبت نشد")); };
  // The exception does not leave Click here; its message arrives in the fixture's error list,
  // which the next check reads.
  ok->Click();
  EXPECT_EQ(f.errors, QStringList{QStringLiteral("ثبت نشد")});
  EXPECT_EQ(f.form->ModalResult(), mrNone);
  EXPECT_EQ(r.ds.State(), TDataSetState::dsEdit);
  EXPECT_TRUE(ok->Enabled());
  // Removes the throwing handler and ends the open edit before the form and the record are
  // destroyed.
  r.ds.BeforePost = nullptr;
  r.ds.Cancel();
}

// The keys are sent to another control, so they can reach the button only through the form's
// handling of default and cancel buttons.
TEST(ZfdBitBtn, KeyActiveDecidesEnterAndEscape) {
  struct Case {
    bool keyActive;
    int expected;
  } cases[] = {{true, mrOk}, {false, mrNone}};
  for (const Case& c : cases) {
    Record r;
    Form f(&r.ds);
    auto* ok = f.Add<TZfdBitBtn>(10, 10, 75, 25);
    ok->SetZfdKeyActive(c.keyActive);
    ok->BindData(f.src, QString());
    // The OK button is enabled only during an edit, so Enter needs one. The Escape half below
    // needs none, because a cancel button that ends the dialog is enabled while browsing too.
    r.ds.Edit();
    f.other->SetFocus();
    ProcessMessages();
    KeyClick(f.other, Qt::Key_Return);
    EXPECT_EQ(f.form->ModalResult(), c.expected);
  }
  for (const Case& c : cases) {
    Record r;
    Form f(&r.ds);
    auto* cancel = f.Add<TZfdBitBtn>(10, 10, 75, 25);
    cancel->SetZfdCancel(true);
    cancel->SetZfdKeyActive(c.keyActive);
    f.other->SetFocus();
    ProcessMessages();
    KeyClick(f.other, Qt::Key_Escape);
    EXPECT_EQ(f.form->ModalResult(), c.keyActive ? mrCancel : mrNone);
  }
}

// ---- TZfdCheckListBox

TEST(ZfdCheckListBox, BitsThroughTheValueListWithHeaders) {
  Data d;
  TDDField* fd = d.Def("Kind");
  fd->PickList()->SetText("الف\nب\nگروه\nد");
  fd->ValueList()->SetText("0\n1\nx\n2");
  Form f;
  auto* list = f.Add<TZfdCheckListBox>(10, 10, 150, 100);
  list->SetFieldDef(fd);
  ASSERT_EQ(list->Count(), 4);
  EXPECT_FALSE(list->Header(1));
  EXPECT_TRUE(list->Header(2)) << "x is not a bit";
  // Item 3 has the value 2, so checking it sets bit 2 and the mask is 4. Using the item's position
  // instead would give 8.
  list->SetChecked(3, true);
  EXPECT_EQ(list->GetCheckedBits(), 1u << 2);

  // Setting goes the other way, from mask to items. 0b101 has bits 0 and 2, which belong to items
  // 0 and 3; item 1 stands for bit 1 and stays clear. The header stays unchecked even when every
  // bit is set.
  struct Case {
    quint32 bits;
    std::vector<bool> checked;
  } cases[] = {
      {0, {false, false, false, false}},
      {0b101, {true, false, false, true}},
      {1u << 31, {false, false, false, false}},  // no item stands for bit 31
      {0xFFFFFFFFu, {true, true, false, true}},
  };
  for (const Case& c : cases) {
    list->SetCheckedBits(c.bits);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list->Checked(i), c.checked[size_t(i)]) << c.bits << " item " << i;
  }
  EXPECT_TRUE(list->AllChecked()) << "the header does not count";
  list->SetCheckedBits(0);
  EXPECT_TRUE(list->NoneChecked());
}

TEST(ZfdCheckListBox, IdLists) {
  Form f;
  auto* list = f.Add<TZfdCheckListBox>(10, 10, 150, 100);
  // The id itself is stored in the item's object slot as a pointer-sized number. It points to
  // nothing and must never be dereferenced.
  for (int id : {7, 12, 30}) list->Items()->AddObject(QString::number(id), reinterpret_cast<TObject*>(intptr_t(id)));
  // Shows three rules at once: the space before 7 is accepted, 99 matches no item and is dropped,
  // and the result comes back in item order, 7 before 30, whatever order was given.
  list->SetCheckedIdList("30, 7,99");
  EXPECT_QEQ(list->GetCheckedIdList(), "7,30");
  EXPECT_EQ(list->GetCheckedCount(), 2);
  list->SetCheckedIdList("");
  EXPECT_TRUE(list->NoneChecked());
  EXPECT_TRUE(list->AllChecked() == false);
  // An entry that is no number raises an error, unlike an unknown id, which is passed over.
  EXPECT_THROW(list->SetCheckedIdList("7,abc"), EConvertError);
}

TEST(ZfdCheckListBox, ClickWritesTheFieldAndReadOnlyRefuses) {
  Record r;
  Form f(&r.ds);
  auto* list = f.Add<TZfdCheckListBox>(10, 10, 150, 100);
  list->Items()->SetStrings({"a", "b", "c"});
  list->BindData(f.src, "Bits");
  list->SetFocus();
  ProcessMessages();
  // No value list is set here, so the row number is the bit number: toggling row 1 gives the value
  // 2. The key press also opens the edit, since the test has not called Edit.
  list->setCurrentRow(1);
  KeyClick(list, Qt::Key_Space);
  EXPECT_EQ(r.ds.State(), TDataSetState::dsEdit);
  EXPECT_EQ(r.bits->AsInteger(), 2) << "written at once";
  r.ds.Post();

  list->SetReadOnly(true);
  // Row 0 is still unchecked, so an accepted key would turn the field's 2 into 3. Both the check
  // mark and the field have to stay as they were.
  list->setCurrentRow(0);
  KeyClick(list, Qt::Key_Space);
  EXPECT_FALSE(list->Checked(0));
  EXPECT_EQ(r.bits->AsInteger(), 2);

  // A record shown again shows its bits.
  r.ds.Edit();
  // The list is still read-only at this point, which blocks the user's input but not the display:
  // 5 is bits 0 and 2, so rows 0 and 2 become checked.
  r.bits->SetAsInteger(5);
  EXPECT_TRUE(list->Checked(0));
  EXPECT_FALSE(list->Checked(1));
  EXPECT_TRUE(list->Checked(2));
  r.ds.Cancel();
}

// ---- TZfdDBImage

struct SizeCase {
  const char* what;
  QSize picture;
  bool autoSize, stretch;
  // Decides which edge or centre stays in place when the control's size changes.
  TAnchors anchors;
  QRect expected;  // from a control designed at (100, 100, 200, 150)
};

TEST(ZfdDBImage, AdjustsItsSizeToThePicture) {
  const TAnchors leftTop = AnchorsOf({akLeft, akTop});
  // Proportional fitting uses the smaller of the two ratios. For 400 by 100 in 200 by 150 that is
  // 0.5, giving 200 by 50; anchored at the bottom edge, 250, the top moves to 200. For 100 by 400
  // it is 0.375, giving 37.5 by 150; with the width rounded to 38 and the centre kept at 200, the
  // left edge becomes 181.
  const SizeCase cases[] = {
      {"grows to the picture", {640, 480}, true, false, leftTop, {100, 100, 640, 480}},
      {"wider picture, proportional", {400, 100}, false, true, leftTop, {100, 100, 200, 50}},
      {"taller picture, 37.5 rounds to the even 38", {100, 400}, false, true, leftTop, {100, 100, 38, 150}},
      {"right-anchored shrinking keeps the right edge", {400, 100}, false, true, AnchorsOf({akRight, akBottom}),
       {100, 200, 200, 50}},
      {"unanchored shrinking keeps the centre", {100, 400}, false, true, 0, {181, 100, 38, 150}},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.what);
    Record r;
    Form f(&r.ds);
    auto* img = f.Add<TZfdDBImage>(100, 100, 200, 150);
    img->SetAnchors(c.anchors);
    img->SetStretch(c.stretch);
    img->SetAutoSize(c.autoSize);
    img->BindData(f.src, "Photo");
    r.ds.Edit();
    // The size follows the assignment to the field at once; nothing is posted before it is
    // checked.
    r.photo->SetAsBytes(Png(c.picture.width(), c.picture.height()));
    EXPECT_EQ(QRect(img->Left(), img->Top(), img->Width(), img->Height()), c.expected);
    // Clearing the field has to restore the designed size, so the control must remember it
    // separately from its current bounds.
    r.photo->Clear();
    EXPECT_EQ(QSize(img->Width(), img->Height()), QSize(200, 150)) << "back to the designed size";
    r.ds.Cancel();
  }
}

TEST(ZfdDBImage, MenuStatesAndToggles) {
  Record r;
  r.ds.Edit();
  r.photo->SetAsBytes(Png(20, 10));
  r.ds.Post();
  Form f(&r.ds);
  auto* img = f.Add<TZfdDBImage>(100, 100, 200, 150);
  img->BindData(f.src, "Photo");
  img->CreateImageMenu();
  ASSERT_EQ(img->ImageMenu()->Items()->Count(), 13);
  EXPECT_QEQ(img->ImageMenuItem(1)->Caption(), QString::fromUtf16(u"خواندن تصوير از فايل"));

  // Lists the tags expected to be enabled; a tested tag missing from the list must be disabled.
  // Tag 5 is left out because its state depends on what the clipboard holds.
  struct State {
    bool readOnly;
    std::vector<int> enabled;
  } states[] = {
      {false, {1, 2, 3, 4, 6, 11}},
      {true, {2, 4}},  // a read-only field: saving and copying only
  };
  for (const State& s : states) {
    img->SetReadOnly(s.readOnly);
    img->UpdateImageMenu();
    for (int tag : {1, 2, 3, 4, 6, 11}) {  // 5 depends on the clipboard
      const bool want = std::find(s.enabled.begin(), s.enabled.end(), tag) != s.enabled.end();
      EXPECT_EQ(img->ImageMenuItem(tag)->Enabled(), want) << "read-only " << s.readOnly << " tag " << tag;
    }
    // These change how the control shows the picture and not the field, so a read-only control
    // keeps them enabled.
    for (int tag = 7; tag <= 10; ++tag) EXPECT_TRUE(img->ImageMenuItem(tag)->Enabled()) << "display options";
  }
  // Visible and enabled are separate here: tag 11 was enabled in the writable state above, but it
  // stays hidden until an editor hook is installed.
  EXPECT_FALSE(img->ImageMenuItem(11)->Visible()) << "no picture editor installed";

  img->SetReadOnly(false);
  // Tag 9 toggles automatic sizing and tag 8 stretching. Switching one on switches the other off,
  // so the two are never left on together by these clicks.
  img->ImageMenuClick(img->ImageMenuItem(9));
  EXPECT_TRUE(img->AutoSize());
  EXPECT_EQ(img->Width(), 20);
  img->ImageMenuClick(img->ImageMenuItem(8));
  EXPECT_TRUE(img->Stretch());
  EXPECT_FALSE(img->AutoSize()) << "stretching switches the automatic size off";
  img->ImageMenuClick(img->ImageMenuItem(9));
  EXPECT_FALSE(img->Stretch()) << "and the reverse";
  // The check marks are read after a refresh, which brings the menu into line with the control's
  // current options.
  img->UpdateImageMenu();
  EXPECT_TRUE(img->ImageMenuItem(9)->Checked());
}

TEST(ZfdDBImage, FileBytesAreKeptAndTheEditorWritesTheField) {
  Record r;
  Form f(&r.ds);
  auto* img = f.Add<TZfdDBImage>(100, 100, 200, 150);
  img->BindData(f.src, "Photo");
  const QString path = testkit::tempDir() + "/photo.png";
  const QByteArray bytes = Png(30, 20);
  {
    // The inner scope closes the file, so its bytes are on disk before the control reads it.
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
  }
  // Stands in for the file dialog and answers with the path. It captures locals by reference, so
  // it has to be removed before they go out of scope.
  SetPictureFileDialogHook([&](bool save, const QString& title, const QString&, const QString&) {
    EXPECT_FALSE(save);
    EXPECT_QEQ(title, QString::fromUtf16(u"انتخاب فايل حاوي تصوير"));
    return path;
  });
  img->CreateImageMenu();
  // The test has not called Edit, so loading a picture through the menu has to work from the
  // browse state.
  img->ImageMenuClick(img->ImageMenuItem(1));
  SetPictureFileDialogHook(nullptr);
  EXPECT_EQ(r.photo->AsBytes(), bytes) << "the file's bytes unchanged";
  EXPECT_EQ(img->Picture().size(), QSize(30, 20));

  // Too large for the field definition's limit.
  Data d;
  TDDField* fd = d.Def("Photo", dftBlob);
  fd->RangeInf()->MaxBlobSizeKB = 0;
  img->SetDefFieldDef(fd);
  {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The file is 2 KB and holds no picture, so it serves both refusals: over the 1 KB limit
    // first, and then, with the limit at 0, rejected for its content.
    out.write(QByteArray(2048, 'x'));
  }
  fd->RangeInf()->MaxBlobSizeKB = 1;
  EXPECT_THROW(img->LoadFromFile(path), Exception);
  EXPECT_EQ(r.photo->AsBytes(), bytes);
  // Through the menu: a file that is no picture is reported, nothing changes.
  fd->RangeInf()->MaxBlobSizeKB = 0;
  SetPictureFileDialogHook([&](bool, const QString&, const QString&, const QString&) { return path; });
  // Goes through the item's own Click, and the failure ends up in the fixture's error list. The
  // direct LoadFromFile call above lets its exception out to the caller instead.
  img->ImageMenuItem(1)->Click();
  SetPictureFileDialogHook(nullptr);
  ASSERT_EQ(f.errors.size(), 1);
  EXPECT_TRUE(f.errors[0].contains(QStringLiteral("تصوير نيست"))) << f.errors[0].toStdString();
  EXPECT_EQ(r.photo->AsBytes(), bytes);

  QByteArray none;
  // With no editor hook installed the call throws, rather than returning the bytes unedited.
  EXPECT_THROW(EditPicture(none, 0), Exception);
  // Starts at a value the field definition does not hold, so a 0 afterwards proves that the hook
  // ran and was handed the limit.
  int limit = -1;
  SetEditPictureHook([&](QByteArray& p, int maxSizeKB) {
    limit = maxSizeKB;
    // The picture is decoded before the buffer starts writing into the same byte array. The hook
    // edits the bytes in place and reports success through its return value.
    QImage edited = QImage::fromData(p).scaled(10, 10);
    QBuffer out(&p);
    out.open(QIODevice::WriteOnly);
    return edited.save(&out, "PNG");
  });
  img->UpdateImageMenu();
  EXPECT_TRUE(img->ImageMenuItem(11)->Visible());
  img->ImageMenuClick(img->ImageMenuItem(11));
  SetEditPictureHook(nullptr);
  EXPECT_EQ(limit, 0) << "the field's limit goes to the editor";
  QImage edited;
  ASSERT_TRUE(edited.loadFromData(r.photo->AsBytes(), "PNG"));
  EXPECT_EQ(edited.size(), QSize(10, 10));
  r.ds.Cancel();
}

// ---- TZfdDBRichEdit

TEST(ZfdDBRichEdit, DesignCaptionAndParagraphAttributes) {
  Form f;
  auto* edit = f.Add<TZfdDBRichEdit>(10, 10, 200, 100);
  EXPECT_QEQ(edit->FieldDesc(), QString::fromUtf16(u"تعيين نشده"));
  // In design mode the edit shows its field description between angle brackets as its text, in
  // place of field data.
  edit->SetDesigning(true);
  edit->SetFieldDesc(QStringLiteral("متن قرارداد"));
  EXPECT_QEQ(edit->toPlainText(), QStringLiteral("<متن قرارداد>"));
  edit->SetDesigning(false);

  TZfdParaAttribs para(edit);
  edit->setPlainText("x");
  // Left and right are relative to the reading direction: in a right-to-left paragraph
  // taLeftJustify appears on the right and taRightJustify on the left, while centre is the same in
  // both.
  struct Case {
    TBiDiMode mode;
    TAlignment set;
    Qt::Alignment visual;
  } cases[] = {
      {bdRightToLeft, taLeftJustify, Qt::AlignRight},
      {bdRightToLeft, taRightJustify, Qt::AlignLeft},
      {bdLeftToRight, taLeftJustify, Qt::AlignLeft},
      {bdRightToLeft, taCenter, Qt::AlignHCenter},
  };
  for (const Case& c : cases) {
    // Set before the alignment, because the visual side is worked out from the reading direction.
    edit->SetBiDiMode(c.mode);
    para.SetAlignment(c.set);
    const Qt::Alignment a = edit->textCursor().blockFormat().alignment();
    // The mask leaves just the three horizontal flags, so other alignment bits in the block format
    // do not affect the comparison.
    EXPECT_EQ(a & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter), c.visual);
    // Reading undoes the mirroring, so callers get back the value they set and not the visual
    // side.
    EXPECT_EQ(para.GetAlignment(), c.set);
  }
  para.SetRightToLeft(false);
  EXPECT_FALSE(para.GetRightToLeft());
  para.SetRightToLeft(true);
  EXPECT_TRUE(para.GetRightToLeft());
  TZfdTextAttribs sel(edit, atSelected);
  EXPECT_EQ(sel.RichEdit(), edit);
}

// ---- stored form text

TEST(ZfdStreaming, DialogControlsGoldenText) {
  // Reading the text back creates components from their class names, so the classes must be
  // registered first.
  RegisterZfdControls();
  RegisterDataDefClasses();
  auto* form = Create<TForm>(nullptr);
  form->SetName("ZfdDialog");
  form->SetBounds(0, 0, 400, 300);
  // The form is the owner, which places the component in the form's stored text; the visual
  // controls below are given the form as parent as well.
  auto* dsd = Create<TDataSetDef>(form);
  dsd->SetName("dsd_Main");
  auto* ok = Create<TZfdBitBtn>(form);
  ok->SetName("btn_OK");
  ok->SetParent(form);
  ok->SetCaption(QStringLiteral("تاييد"));
  ok->SetDataSetDef(dsd);
  ok->SetZfdKeyActive(false);
  ok->SetLayout(blGlyphRight);
  auto* cancel = Create<TZfdBitBtn>(form);
  cancel->SetName("btn_Cancel");
  cancel->SetParent(form);
  cancel->SetZfdCancel(true);
  cancel->SetZfdEndsModal(false);
  auto* clb = Create<TZfdCheckListBox>(form);
  clb->SetName("clb_Days");
  clb->SetParent(form);
  clb->SetDataSetDef(dsd);
  clb->SetFieldName("Days");
  clb->SetReadOnly(true);
  auto* rich = Create<TZfdDBRichEdit>(form);
  rich->SetName("red_Body");
  rich->SetParent(form);
  rich->SetFieldName("Body");
  // Gives the data-aware edit some contents, which would appear in the stored text if they were
  // streamed. The plain rich edit further down is the opposite case: its text is stored and read
  // back.
  rich->setPlainText("not stored");
  auto* img = Create<TZfdDBImage>(form);
  img->SetName("img_Photo");
  img->SetParent(form);
  img->SetFieldName("Photo");
  img->SetProportional(false);
  img->SetAutoSize(true);
  img->BoundLabel()->SetExists(true);
  img->BoundLabel()->SetCaption(QStringLiteral("عكس"));
  auto* plain = Create<TRichEdit>(form);
  plain->SetName("red_Note");
  plain->SetParent(form);
  plain->setPlainText(QStringLiteral("يادداشت"));
  const QString text = ComponentToDfmText(form, nullptr);
  const QString golden = Golden("zfd_dialog.dfm");
  // Without a golden file the current text is written beside it as a .new file for someone to
  // inspect. The comparison below still runs and fails, so a missing golden file does not pass
  // unnoticed.
  if (golden.isEmpty()) {
    QFile out(qEnvironmentVariable("VIVUR_TEST_SRC") + "/golden/zfd_dialog.dfm.new");
    if (out.open(QIODevice::WriteOnly)) out.write(text.toUtf8());
  }
  EXPECT_QEQ(text, golden);
  // The original is freed before the copy is read, so the copy can depend on nothing but the text.
  form->Free();
  auto* copy = Create<TForm>(nullptr);
  ReadComponentFromDfmText(text, copy);
  // Writing the copy out again must give the same text, which shows that reading loses nothing
  // that writing produces.
  EXPECT_QEQ(ComponentToDfmText(copy, nullptr), text);
  auto* note = static_cast<TRichEdit*>(copy->FindComponent("red_Note"));
  ASSERT_NE(note, nullptr);
  EXPECT_QEQ(note->toPlainText(), QStringLiteral("يادداشت"));
  // Default follows from the key setting, which was switched off before storing, so this checks
  // that the setting took effect again on reading.
  EXPECT_FALSE(static_cast<TZfdBitBtn*>(copy->FindComponent("btn_OK"))->Default());
  copy->Free();
}
