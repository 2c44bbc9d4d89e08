// Components to DFM text and back: the golden text of a whole dialog, the
// writer's default and ancestor rules, references, handlers and fields
// bound by name, embedded frames.
#include "QtPrint.h"
#include "SampleForms.h"

#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Without an ancestor the text holds whatever differs from the defaults; with one it holds only
// what differs from that ancestor. Each call uses a new TDfmWriter, so nothing carries over from
// one write to the next.
QString Write(TComponent* root, TComponent* ancestor = nullptr) { return TDfmWriter().WriteRoot(root, ancestor); }

// Opened without QIODevice::Text so the file's line ends reach the comparison unchanged; the
// writer ends its lines with CRLF. A file that can't be opened gives an empty string, which the
// golden test takes as missing.
QString ReadFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// Every control's place, by name, for comparing two forms.
std::map<QString, QRect> Layout(TComponent* root) {
  std::map<QString, QRect> m;
  // Walks what the root owns, not what it parents, so a control nested in a panel is found too
  // when the root owns it. Components that are not controls, such as timers, have no place and are
  // passed over.
  for (int i = 0; i < root->ComponentCount(); ++i)
    if (auto* c = dynamic_cast<TControl*>(root->Components(i))) m[c->Name()] = c->BoundsRect();
  return m;
}

// A form class with its own resource, handlers and member fields.
class TAncestorForm : public TForm {
  VIVUR_CLASS(TAncestorForm)
 public:
  using TForm::TForm;
  // Create applies this text by itself: tests find btn_OK and pnl_Body in place straight after it.
  // The values are the base that the ancestor tests measure against, so a change here changes what
  // those tests expect; setting Width to 320, for example, is written because the text says 300.
  QStringList DfmResources() const override {
    return {QStringLiteral("object AncestorForm: TAncestorForm\r\n"
                           "  Left = 10\r\n"
                           "  Top = 20\r\n"
                           "  Width = 300\r\n"
                           "  Height = 200\r\n"
                           "  Caption = 'Base'\r\n"
                           "  OnShow = FormShow\r\n"
                           "  object btn_OK: TButton\r\n"
                           "    Left = 8\r\n"
                           "    Top = 8\r\n"
                           "    Width = 75\r\n"
                           "    Height = 25\r\n"
                           "    Caption = 'OK'\r\n"
                           "    OnClick = btn_OKClick\r\n"
                           "  end\r\n"
                           "  object pnl_Body: TPanel\r\n"
                           "    Left = 0\r\n"
                           "    Top = 40\r\n"
                           "    Width = 292\r\n"
                           "    Height = 100\r\n"
                           "    Caption = 'Body'\r\n"
                           "  end\r\n"
                           "end\r\n")};
  }
  // Set by name through the MemberField entries below, and null again once the component is freed.
  // The component belongs to the form, so nothing here deletes it.
  TButton* btn_OK = nullptr;
  TPanel* pnl_Body = nullptr;
  // The counters belong to the instance, so a test can tell that a handler ran on the very form it
  // was bound to.
  int clicks = 0;
  int shows = 0;
  void btn_OKClick(TObject*) { ++clicks; }
  void FormShow(TObject*) { ++shows; }
};
VIVUR_DEFINE_CLASS(TAncestorForm, TForm, CreatableFactory<TAncestorForm>(), [](TClassBuilder<TAncestorForm>& b) {
  // The string must match the name after OnClick in the resource, since text can carry a handler
  // only by name. The same holds for FormShow and OnShow.
  b.Method("btn_OKClick", &TAncestorForm::btn_OKClick);
  b.Method("FormShow", &TAncestorForm::FormShow);
  // The string is the component's Name in the resource; the member pointer says which field
  // receives it.
  b.MemberField("btn_OK", &TAncestorForm::btn_OK);
  b.MemberField("pnl_Body", &TAncestorForm::pnl_Body);
})

class TAddressFrame : public TFrame {
  VIVUR_CLASS(TAddressFrame)
 public:
  using TFrame::TFrame;
  // The label stands before the edit here, and the inline frame test expects its inherited blocks
  // in that same order.
  QStringList DfmResources() const override {
    return {QStringLiteral("object AddressFrame: TAddressFrame\r\n"
                           "  Left = 0\r\n"
                           "  Top = 0\r\n"
                           "  Width = 200\r\n"
                           "  Height = 60\r\n"
                           "  object lbl_City: TLabel\r\n"
                           "    Left = 120\r\n"
                           "    Top = 8\r\n"
                           "    Width = 70\r\n"
                           "    Height = 13\r\n"
                           "    AutoSize = False\r\n"
                           "    Caption = 'City'\r\n"
                           "  end\r\n"
                           "  object edt_City: TEdit\r\n"
                           "    Left = 8\r\n"
                           "    Top = 8\r\n"
                           "    Width = 100\r\n"
                           "    Height = 21\r\n"
                           "    AutoSize = False\r\n"
                           "    TabOrder = 0\r\n"
                           "  end\r\n"
                           "end\r\n")};
  }
};
// The builder is empty because the frame has no handlers or member fields to bind; tests reach its
// children through FindComponent.
VIVUR_DEFINE_CLASS(TAddressFrame, TFrame, CreatableFactory<TAddressFrame>(), [](auto&) {})

struct Registered {
  Registered() { RegisterClasses({&TAncestorForm::StaticClassInfo(), &TAddressFrame::StaticClassInfo()}); }
};

// The static local registers both classes on the first call and does nothing on later ones, so
// each test can call this without depending on which test ran first. The reader needs the
// registration to create a class it knows only by name, such as TAddressFrame inside a host form.
void EnsureRegistered() { static Registered r; }

}  // namespace

TEST(DfmStream, SampleDialogMatchesGoldenTextAndReadsBack) {
  auto* form = Create<TForm>(nullptr);
  BuildSampleDialog(form);
  const QString text = Write(form);
  // Checked first because with an empty folder the golden path would start at the root of the file
  // system.
  ASSERT_FALSE(testkit::sourceDir().isEmpty()) << "VIVUR_TEST_SRC is not set";
  const QString goldenPath = testkit::sourceDir() + QStringLiteral("/golden/sample_dialog.dfm");
  const QString golden = ReadFile(goldenPath);
  if (golden.isEmpty()) {
    // A missing golden text fails; the written text is left beside where it
    // belongs for review, never in a folder the test would have to make.
    QFile f(goldenPath + QStringLiteral(".new"));
    if (f.open(QIODevice::WriteOnly)) f.write(text.toUtf8());
    FAIL() << "no golden text at " << goldenPath.toStdString();
  }
  EXPECT_QEQ(text, golden);

  // The rectangles are copied out by value, so they outlast the form, which is freed before the
  // copy is read.
  const auto layout = Layout(form);
  form->Free();
  auto* copy = Create<TForm>(nullptr);
  TDfmReader().ReadRoot(text, copy);
  // Writing the copy must give the same text again, which shows that reading lost nothing the
  // writer would put down.
  EXPECT_QEQ(Write(copy), text);
  const auto copied = Layout(copy);
  // Equal counts rule out extra controls in the copy, and at() throws if a name is missing, so
  // together they compare the whole layout.
  ASSERT_EQ(copied.size(), layout.size());
  for (const auto& [name, rect] : layout) EXPECT_EQ(copied.at(name), rect) << name.toStdString();
  EXPECT_QEQ(copy->Name(), "SampleDlg");
  // References were fixed up.
  auto* lbl = dynamic_cast<TLabel*>(copy->FindComponent("lbl_Code"));
  ASSERT_NE(lbl, nullptr);
  // Pointers are compared, so the reference must lead to the copy's own edt_Code and not merely to
  // a control of the same name.
  EXPECT_EQ(lbl->FocusControl(), copy->FindComponent("edt_Code"));
  auto* tree = dynamic_cast<TTreeView*>(copy->FindComponent("trv_Accounts"));
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->Images(), copy->FindComponent("imgl_Tree"));
  EXPECT_EQ(dynamic_cast<TImageList*>(copy->FindComponent("imgl_Tree"))->Count(), 1);
  auto* pages = dynamic_cast<TPageControl*>(copy->FindComponent("pgc_Main"));
  EXPECT_EQ(pages->ActivePage(), copy->FindComponent("ts_General"));
  EXPECT_EQ(pages->PageCount(), 2);
  EXPECT_FALSE(dynamic_cast<TImage*>(copy->FindComponent("img_Icon"))->Picture()->Image().isNull());
  copy->Free();
}

TEST(DfmStream, DefaultsAreLeftOut) {
  auto* owner = Create<TDataModule>(nullptr);
  auto* timer = Create<TTimer>(owner);
  timer->SetName("Timer1");
  // The timer is written as the root although it has an owner, and the owner leaves no trace in
  // the text. With nothing changed only the header and the end remain.
  EXPECT_QEQ(TDfmWriter().WriteRoot(timer, nullptr), "object Timer1: TTimer\r\nend\r\n");
  timer->SetInterval(250);
  // Tag is set after Interval but written before it: the order of lines is the writer's, not the
  // order of the assignments.
  timer->Tag = 7;
  EXPECT_EQ(TDfmWriter().WriteRoot(timer, nullptr),
            "object Timer1: TTimer\r\n  Tag = 7\r\n  Interval = 250\r\nend\r\n");
  owner->Free();
}

TEST(DfmStream, FontIsWrittenOnlyWhenNotTheParents) {
  auto* form = Create<TForm>(nullptr);
  auto* lbl = Create<TLabel>(form);
  lbl->SetName("Label1");
  lbl->SetParent(form);
  // A font would follow directly after the bounds, so the text searched for ends in "Font." to
  // catch any of its properties.
  EXPECT_FALSE(Write(form).contains("Label1: TLabel\r\n    Left = 0\r\n    Top = 0\r\n    Width = 65\r\n    Height = 13\r\n    Font."));
  EXPECT_EQ(Write(form).count("Font.Name"), 1);  // the form's own
  // Changing the label's own font also turns its ParentFont off. That is why the text gains both a
  // second font block and the line ParentFont = False.
  lbl->Font()->SetStyle(1u << fsBold);
  const QString text = Write(form);
  EXPECT_EQ(text.count("Font.Name"), 2);
  EXPECT_TRUE(text.contains("    Font.Style = [fsBold]\r\n    ParentFont = False\r\n"));
  // The form's font reaches children that keep ParentFont.
  auto* lbl2 = Create<TLabel>(form);
  lbl2->SetParent(form);
  form->Font()->SetHeight(-20);
  EXPECT_EQ(lbl2->Font()->Height(), -20);
  // The bold label left ParentFont when its style was set, so the form's new height of -20 passes
  // it by and it stays at -11.
  EXPECT_EQ(lbl->Font()->Height(), -11);
  form->Free();
}

TEST(DfmStream, AncestorWritesOnlyDifferences) {
  EnsureRegistered();
  // Created first, so that the instance under test is the second one and gets the suffix.
  auto* ancestor = Create<TAncestorForm>(nullptr);
  auto* form = Create<TAncestorForm>(nullptr);
  // A second instance of a form class is named apart from the first.
  EXPECT_QEQ(form->Name(), "AncestorForm_1");
  // Nothing changed: the root and every child come back as empty blocks.
  EXPECT_QEQ(Write(form, ancestor),
            "inherited AncestorForm_1: TAncestorForm\r\n"
            "  inherited btn_OK: TButton\r\n"
            "  end\r\n"
            "  inherited pnl_Body: TPanel\r\n"
            "  end\r\n"
            "end\r\n");
  // Letters outside ASCII are written as decimal codes, one for each character: the five letters
  // here become #1578#1575#1610#1610#1583.
  form->btn_OK->SetCaption(QString::fromUtf8("تاييد"));
  form->SetWidth(320);
  // Owned by the form but parented by the panel. The block nests by parent, so it appears inside
  // pnl_Body, and it begins with "object" because the ancestor has no such child.
  auto* extra = Create<TCheckBox>(form);
  extra->SetName("chk_Extra");
  extra->SetParent(form->pnl_Body);
  extra->SetBounds(4, 4, 97, 17);
  const QString text = Write(form, ancestor);
  EXPECT_QEQ(text,
            "inherited AncestorForm_1: TAncestorForm\r\n"
            "  Width = 320\r\n"
            "  inherited btn_OK: TButton\r\n"
            "    Caption = #1578#1575#1610#1610#1583\r\n"
            "  end\r\n"
            "  inherited pnl_Body: TPanel\r\n"
            "    object chk_Extra: TCheckBox\r\n"
            "      Left = 4\r\n"
            "      Top = 4\r\n"
            "      Width = 97\r\n"
            "      Height = 17\r\n"
            "      TabOrder = 0\r\n"
            "    end\r\n"
            "  end\r\n"
            "end\r\n");
  // Read onto a fresh instance of the class: the differences apply, the
  // compiled handlers stay.
  auto* again = Create<TAncestorForm>(nullptr);
  TDfmReader().ReadRoot(text, again);
  // Body leaves out the root's header line, so the names of the two instances don't enter the
  // comparison.
  EXPECT_QEQ(Body(Write(again, ancestor)), Body(text));
  // The text read above has no OnClick line. The click can only be counted if the handler bound
  // from the class's own resource survived the reading.
  again->btn_OK->Click();
  EXPECT_EQ(again->clicks, 1);
  ancestor->Free();
  form->Free();
  again->Free();
}

TEST(DfmStream, AReferenceOutsideBothRootsDiffersOnlyWhenItIsAnother) {
  EnsureRegistered();
  // The menus belong to a third form, outside both the form and its ancestor, so a reference to
  // them has to be written with the owner's name in front.
  auto* shared = Create<TForm>(nullptr);
  shared->SetName("SharedMenus");
  auto* menu = Create<TPopupMenu>(shared);
  menu->SetName("pm_Shared");
  auto* other = Create<TPopupMenu>(shared);
  other->SetName("pm_Other");
  auto* ancestor = Create<TAncestorForm>(nullptr);
  auto* form = Create<TAncestorForm>(nullptr);
  // Each row gives the ancestor's menu, the form's menu and the line expected for that pair. The
  // same menu on both sides writes nothing, a different one writes its qualified name, and none
  // where the ancestor has one writes nil, since leaving the line out would mean the ancestor's
  // menu.
  const struct {
    TPopupMenu *ancestorMenu, *formMenu;
    const char* written;
  } cases[] = {{menu, menu, ""},
               {nullptr, menu, "    PopupMenu = SharedMenus.pm_Shared\r\n"},
               {menu, other, "    PopupMenu = SharedMenus.pm_Other\r\n"},
               {menu, nullptr, "    PopupMenu = nil\r\n"}};
  for (const auto& c : cases) {
    ancestor->btn_OK->SetPopupMenu(c.ancestorMenu);
    form->btn_OK->SetPopupMenu(c.formMenu);
    // The expected line fills %1 between the button's header and its end. With an empty string the
    // two stand next to each other, so the block must hold nothing else.
    EXPECT_TRUE(
        Write(form, ancestor)
            .contains(QStringLiteral("  inherited btn_OK: TButton\r\n%1  end\r\n").arg(QLatin1String(c.written))))
        << c.written << Write(form, ancestor).toStdString();
  }
  ancestor->Free();
  form->Free();
  shared->Free();
}

TEST(DfmStream, ChildrenOutOfTheAncestorsOrderCarryTheirPosition) {
  EnsureRegistered();
  auto* ancestor = Create<TAncestorForm>(nullptr);
  auto* form = Create<TAncestorForm>(nullptr);
  // Moves the panel from second to first among the form's controls. The button's index changes
  // from 0 to 1 as a result, so both headers carry a position.
  form->pnl_Body->SendToBack();
  const QString text = Write(form, ancestor);
  EXPECT_QEQ(Body(text),
             "  inherited pnl_Body: TPanel [0]\r\n"
             "  end\r\n"
             "  inherited btn_OK: TButton [1]\r\n"
             "  end\r\n"
             "end\r\n");
  auto* again = Create<TAncestorForm>(nullptr);
  TDfmReader().ReadRoot(text, again);
  // A fresh instance has the button first, so finding the panel at index 0 shows that the reader
  // acted on the [0] in the header.
  EXPECT_EQ(again->Controls(0), again->pnl_Body);
  EXPECT_QEQ(Body(Write(again, ancestor)), Body(text));
  ancestor->Free();
  form->Free();
  again->Free();
}

TEST(DfmStream, ResourceBindsHandlersAndFields) {
  EnsureRegistered();
  auto* form = Create<TAncestorForm>(nullptr);
  ASSERT_NE(form->btn_OK, nullptr);
  ASSERT_NE(form->pnl_Body, nullptr);
  // The handler still knows the name it was registered under, which is what the writer needs to
  // put it back into text.
  EXPECT_EQ(form->btn_OK->OnClick.MethodName(), "btn_OKClick");
  form->btn_OK->Click();
  EXPECT_EQ(form->clicks, 1);
  form->Show();
  // Pending events are run before counting, so OnShow must have fired once and only once by then.
  ProcessMessages();
  EXPECT_EQ(form->shows, 1);
  // A freed component's field goes back to null.
  form->pnl_Body->Free();
  EXPECT_EQ(form->pnl_Body, nullptr);
  form->Free();
}

TEST(DfmStream, EmptyInheritedBlockReadsLikeAnOmittedOne) {
  EnsureRegistered();
  auto* a = Create<TAncestorForm>(nullptr);
  auto* b = Create<TAncestorForm>(nullptr);
  // Neither text mentions pnl_Body and one gives btn_OK an empty block. Both must leave the
  // children from the class's resource as they were.
  TDfmReader().ReadRoot("inherited AncestorForm: TAncestorForm\r\n"
                        "  inherited btn_OK: TButton\r\n"
                        "  end\r\n"
                        "end\r\n",
                        a);
  TDfmReader().ReadRoot("inherited AncestorForm: TAncestorForm\r\nend\r\n", b);
  // Written without an ancestor, so the full contents are compared and not just the differences.
  EXPECT_QEQ(Body(Write(a)), Body(Write(b)));
  a->Free();
  b->Free();
}

TEST(DfmStream, InlineFrameWritesItsChildrenAgainstItsClass) {
  EnsureRegistered();
  auto* form = Create<TForm>(nullptr);
  form->SetName("HostForm");
  auto* frame = Create<TAddressFrame>(form);
  frame->SetName("fr_Address");
  // The inline state makes the writer begin the block with "inline" and compare the frame's
  // children with those of its class. It has to be set before writing.
  frame->SetInline(true);
  frame->SetParent(form);
  frame->SetBounds(10, 10, 200, 60);
  auto* city = dynamic_cast<TLabel*>(frame->FindComponent("lbl_City"));
  ASSERT_NE(city, nullptr);
  city->SetCaption(QString::fromUtf8("شهر"));
  const QString text = Write(form);
  // Width and Height are absent because 200 by 60 is what the frame's resource already says; Left
  // and Top moved from 0 to 10. The untouched edit still gets an empty block.
  const QString expected =
      "  inline fr_Address: TAddressFrame\r\n"
      "    Left = 10\r\n"
      "    Top = 10\r\n"
      "    TabOrder = 0\r\n"
      "    inherited lbl_City: TLabel\r\n"
      "      Caption = #1588#1607#1585\r\n"
      "    end\r\n"
      "    inherited edt_City: TEdit\r\n"
      "    end\r\n"
      "  end\r\n";
  EXPECT_TRUE(text.contains(expected)) << text.toStdString();
  auto* copy = Create<TForm>(nullptr);
  TDfmReader().ReadRoot(text, copy);
  auto* frame2 = dynamic_cast<TAddressFrame*>(copy->FindComponent("fr_Address"));
  ASSERT_NE(frame2, nullptr);
  EXPECT_TRUE(frame2->HasState(csInline));
  // Only the position came from the text. The size of 200 by 60 comes from the frame class's own
  // resource, applied when the reader created the frame.
  EXPECT_EQ(frame2->BoundsRect(), QRect(10, 10, 200, 60));
  auto* city2 = dynamic_cast<TLabel*>(frame2->FindComponent("lbl_City"));
  ASSERT_NE(city2, nullptr);
  EXPECT_EQ(city2->Caption(), QString::fromUtf8("شهر"));
  EXPECT_QEQ(Body(Write(copy)), Body(text));
  form->Free();
  copy->Free();
}

TEST(DfmStream, ModuleQualifiedReferencesAndCurrency) {
  auto* dm = Create<TDataModule>(nullptr);
  // This name becomes the qualifier in "SharedImages.imgl_Common", so it must be set before the
  // form is written.
  dm->SetName("SharedImages");
  auto* images = Create<TImageList>(dm);
  images->SetName("imgl_Common");
  auto* form = Create<TForm>(nullptr);
  auto* tree = Create<TTreeView>(form);
  tree->SetName("Tree1");
  tree->SetParent(form);
  tree->SetImages(images);
  const QString text = Write(form);
  EXPECT_TRUE(text.contains("    Images = SharedImages.imgl_Common\r\n"));
  auto* copy = Create<TForm>(nullptr);
  // The module is still alive here, which lets the reader resolve the qualified name to the same
  // image list.
  TDfmReader().ReadRoot(text, copy);
  EXPECT_EQ(dynamic_cast<TTreeView*>(copy->FindComponent("Tree1"))->Images(), images);
  // Freeing the module clears the reference.
  dm->Free();
  EXPECT_EQ(tree->Images(), nullptr);
  form->Free();
  copy->Free();
}

TEST(DfmStream, ImportedTextCreatesOnlyAllowedClasses) {
  auto* form = Create<TForm>(nullptr);
  struct TSkipping : TDfmReader {
    // Returning true tells the reader to carry on after an error, so the refused timer is skipped
    // and the rest is read.
    bool Error(const QString&) override { return true; }
  } reader;
  // Accepts TLabel and classes derived from it; TTimer is neither and is refused.
  reader.AllowClass = [](const TClassInfo& c) { return c.InheritsFrom(&TLabel::StaticClassInfo()); };
  reader.ReadRoot("object F: TForm\r\n"
                  "  object lbl: TLabel\r\n  end\r\n"
                  "  object tmr: TTimer\r\n  end\r\n"
                  "end\r\n",
                  form);
  EXPECT_NE(form->FindComponent("lbl"), nullptr);
  EXPECT_EQ(form->FindComponent("tmr"), nullptr);
  form->Free();
  EXPECT_THROW(DfmResourceText(":/no/such.dfm"), EInOutError);
}

TEST(DfmStream, UnknownPropertyFailsTheStrictReader) {
  auto* form = Create<TForm>(nullptr);
  // Caught by hand rather than with EXPECT_THROW because the message is checked as well.
  try {
    TDfmReader().ReadRoot("object F: TForm\r\n  NoSuchThing = 1\r\nend\r\n", form);
    ADD_FAILURE() << "read";
  } catch (const EReadError& e) {
    EXPECT_QEQ(e.Message, "Property NoSuchThing does not exist");
  }
  // The loading state must be lifted even when reading ends in an exception, or the form would go
  // on behaving as if half loaded.
  EXPECT_FALSE(form->HasState(csLoading));
  form->Free();
}
