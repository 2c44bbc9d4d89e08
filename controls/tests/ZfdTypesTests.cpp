// Stored definitions: the tolerant reader, the renaming of clashing
// components and the shared value names.
#include "controls/ZfdTypes.h"

#include "platform/testkit/QStringExpect.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <gtest/gtest.h>

namespace {

// A screen part root with a compiled label and a handler.
class TPartFrame : public TFrame {
  VIVUR_CLASS(TPartFrame)
 public:
  // The label exists before any text is read, as a compiled member would. It takes the name Label1
  // and counts as one component of the frame, and the clash cases below build on both.
  explicit TPartFrame(TComponent* owner) : TFrame(owner) {
    Label1 = Create<TLabel>(this);
    Label1->SetName("Label1");
    Label1->SetParent(this);
  }
  TLabel* Label1 = nullptr;
  int clicks = 0;
  void PanelClick(TObject*) { ++clicks; }
};
// The method is published by name, so when an event line stays unbound in these tests the reader
// has declined it; the name itself could have been found.
VIVUR_DEFINE_CLASS(TPartFrame, TFrame, CreatableFactory<TPartFrame>(),
                   [](TClassBuilder<TPartFrame>& b) { b.Method("PanelClick", &TPartFrame::PanelClick); })

TComponent* Named(TComponent* root, const char* name) { return root->FindComponent(QString::fromLatin1(name)); }

}  // namespace

TEST(ComponentNameBase, Table) {
  auto* owner = Create<TDataModule>(nullptr);
  owner->SetName("Form1");
  // The names leave gaps on purpose: Label has 1 and 3 taken but not 2, while TabSheet and Edit
  // have only 1 taken.
  for (const char* n : {"Label1", "Label3", "TabSheet1", "Edit1", "TitleLabel1"}) Create<TComponent>(owner)->SetName(n);
  struct Case {
    const char* name;
    const char* expected;
  } cases[] = {
      {"Label3", "Label2"},             // the smallest free number
      {"TitleLabel3", "TitleLabel2"},   // the letters stay: only the number changes
      {"TabSheet1", "TabSheet2"},
      {"ZfdDBEdit", "ZfdDBEdit1"},
      {"TZfdDBEdit", "TZfdDBEdit1"},    // a leading 'T' is the caller's to drop
      {"Form", "Form2"},                // the owner's own name is taken
      {"form7", "form2"},               // compared without regard to case
      {"Edit", "Edit2"},
      {"T", "T1"},
      {"PAGE", "PAGE1"},
      {"", ""},
  };
  // The trailing digits are dropped and the smallest number from 1 that is free in the owner is
  // put in their place. For "Label3" the stem is "Label", 1 is taken and 2 is free, so the result
  // is "Label2". "form7" is free as it stands but is renumbered all the same: "form1" equals the
  // owner's Form1 when case is ignored, so it becomes "form2" with its own small letter kept. An
  // empty name stays empty.
  for (const Case& c : cases) EXPECT_QEQ(ComponentNameBase(owner, c.name), c.expected) << c.name;
  // Without an owner there are no names to clash with, so the number 1 is free.
  EXPECT_QEQ(ComponentNameBase(nullptr, "Label1"), "Label1");
  // A bare number is no component name: the caller gets the naming error.
  auto* c = Create<TComponent>(owner);
  EXPECT_THROW(c->SetName(ComponentNameBase(owner, "12")), EComponentError);
  owner->Free();
}

TEST(ZfdReader, ToleratesWhatTheProgramNoLongerKnows) {
  RegisterClass(TPartFrame::StaticClassInfo());
  struct Case {
    const char* what;
    const char* body;  // children of the root
    std::function<void(TPartFrame*)> check;
  } cases[] = {
      {"removed property skipped, the others applied",
       "  object pnl: TPanel\r\n    Left = 5\r\n    OldProperty = 3\r\n    Width = 77\r\n  end\r\n",
       [](TPartFrame* f) {
         // The lines on both sides of the unknown property must have been applied: one bad line
         // costs only itself and reading goes on with the next.
         auto* p = dynamic_cast<TPanel*>(Named(f, "pnl"));
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(p->Left(), 5);
         EXPECT_EQ(p->Width(), 77);
       }},
      {"bad enumeration value skipped",
       "  object pnl: TPanel\r\n    Align = alGone\r\n    BevelOuter = bvLowered\r\n  end\r\n",
       [](TPartFrame* f) {
         // Align keeps the value a new panel has, and the valid line after the bad one still takes
         // effect.
         auto* p = dynamic_cast<TPanel*>(Named(f, "pnl"));
         EXPECT_EQ(p->Align(), alNone);
         EXPECT_EQ(p->BevelOuter(), bvLowered);
       }},
      {"event line not bound",
       "  object pnl: TPanel\r\n    OnClick = PanelClick\r\n  end\r\n",
       [](TPartFrame* f) {
         // Both sides are checked: the event is empty after the read, and a real click leaves the
         // frame's counter at 0.
         auto* p = dynamic_cast<TPanel*>(Named(f, "pnl"));
         EXPECT_FALSE(p->OnClick);
         p->Click();
         EXPECT_EQ(f->clicks, 0);
       }},
      {"unregistered class skipped with its children",
       "  object old: TGoneControl\r\n    Left = 1\r\n    object inner: TPanel\r\n    end\r\n  end\r\n"
       "  object after: TPanel\r\n  end\r\n",
       [](TPartFrame* f) {
         // The inner panel is of a known class but goes with its unknown parent, since there is
         // nothing to place it on. The panel after the skipped block shows that the reader finds
         // the matching end and carries on from there.
         EXPECT_EQ(Named(f, "old"), nullptr);
         EXPECT_EQ(Named(f, "inner"), nullptr);
         EXPECT_NE(Named(f, "after"), nullptr);
       }},
      {"missing inherited component skipped",
       "  inherited Gone: TPanel\r\n    Left = 3\r\n  end\r\n  inherited Label1: TLabel\r\n    Caption = 'kept'\r\n  end\r\n",
       [](TPartFrame* f) { EXPECT_QEQ(f->Label1->Caption(), "kept"); }},
      {"clashing name renamed",
       "  object Label1: TLabel\r\n    Caption = 'read'\r\n  end\r\n",
       [](TPartFrame* f) {
         // The text says "object", so it asks for a new component and does not address the
         // compiled one. The compiled label therefore keeps its empty caption, and the new label
         // takes the next free name, Label2.
         EXPECT_QEQ(f->Label1->Caption(), "");
         auto* read = dynamic_cast<TLabel*>(Named(f, "Label2"));
         ASSERT_NE(read, nullptr);
         EXPECT_QEQ(read->Caption(), "read");
         EXPECT_EQ(f->Label1, Named(f, "Label1"));  // the compiled field keeps its label
       }},
      {"a clashing name keeps its letters, a leading T too",
       "  object T1: TPanel\r\n  end\r\n  object T1: TPanel\r\n  end\r\n",
       [](TPartFrame* f) {
         EXPECT_NE(Named(f, "T1"), nullptr);
         EXPECT_NE(Named(f, "T2"), nullptr);
         // The compiled Label1 and the two panels; neither panel was dropped or merged into the
         // other.
         EXPECT_EQ(f->ComponentCount(), 3);
       }},
      {"unresolved reference left unset",
       "  object lbl: TLabel\r\n    FocusControl = NoSuchEdit\r\n  end\r\n",
       [](TPartFrame* f) { EXPECT_EQ(dynamic_cast<TLabel*>(Named(f, "lbl"))->FocusControl(), nullptr); }},
  };
  // Each case gets a fresh frame, so names taken in one case cannot alter the renaming in the
  // next.
  for (const Case& c : cases) {
    auto* f = Create<TPartFrame>(nullptr);
    const QString text = QStringLiteral("object Part1: TPartFrame\r\n") + QString::fromLatin1(c.body) +
                         QStringLiteral("end\r\n");
    ASSERT_NO_THROW(ReadComponentFromDfmText(text, f)) << c.what;
    // Puts the case's text into the failure messages raised inside the check function, which
    // otherwise would not tell which case was running.
    SCOPED_TRACE(c.what);
    // A failed ASSERT in a check returns only from that function, so the loop goes on and the
    // frame is still freed.
    c.check(f);
    // However much was skipped, the frame must be out of its loading state once the read is over.
    EXPECT_FALSE(f->HasState(csLoading));
    f->Free();
  }
}

TEST(ZfdReader, RootKeepsItsClassAndUnresolvedNamesGoToTheHandler) {
  auto* f = Create<TPartFrame>(nullptr);
  // The edit belongs to another owner and never receives a name, so the reader cannot find it by
  // itself; only the handler can supply it.
  auto* outside = Create<TDataModule>(nullptr);
  auto* edit = Create<TEdit>(outside);
  QStringList asked;
  // The handler answers through the reference parameter and leaves it alone for names it does not
  // know. It captures local variables by reference, so it must not be kept beyond this test.
  TFindComponentInstanceEvent find = [&](TDfmReader*, const QString& name, TComponent*& instance) {
    asked << name;
    if (name == "ExternalEdit") instance = edit;
  };
  ReadComponentFromDfmText("object Whatever: TSomeOtherClass\r\n"
                           "  Width = 150\r\n"
                           "  object lbl: TLabel\r\n"
                           "    FocusControl = ExternalEdit\r\n"
                           "  end\r\n"
                           "end\r\n",
                           f, find);
  // The header names another class and another object, but the root is the one passed in: its
  // class stays and the properties are applied to it.
  EXPECT_EQ(f->ClassInfo(), &TPartFrame::StaticClassInfo());
  EXPECT_EQ(f->Width(), 150);
  // The handler is asked once, and only for the name that cannot be found below the root.
  EXPECT_EQ(asked, QStringList{"ExternalEdit"});
  EXPECT_EQ(dynamic_cast<TLabel*>(Named(f, "lbl"))->FocusControl(), edit);
  // Children are owned by the root and placed on the component around them.
  EXPECT_EQ(Named(f, "lbl")->Owner(), f);
  EXPECT_EQ(dynamic_cast<TLabel*>(Named(f, "lbl"))->Parent(), f);
  f->Free();
  outside->Free();
}

TEST(ZfdReader, PartsReadIntoSiblingRootsGetDistinctNames) {
  auto* frame = Create<TFrame>(nullptr);
  // Both frames share one owner, which is what makes the second read of the same root name a
  // clash.
  auto* a = Create<TFrame>(frame);
  auto* b = Create<TFrame>(frame);
  const QString text = "object ZfdFrame1: TFrame\r\n  Width = 10\r\nend\r\n";
  ReadComponentFromDfmText(text, a);
  ReadComponentFromDfmText(text, b);
  EXPECT_QEQ(a->Name(), "ZfdFrame1");
  // A clashing root gets a suffix, "ZfdFrame1_1". This differs from ComponentNameBase, which would
  // have changed the number and given "ZfdFrame2".
  EXPECT_QEQ(b->Name(), "ZfdFrame1_1");
  EXPECT_EQ(b->Width(), 10);
  frame->Free();
}

TEST(ZfdReader, ClashesInsideAnEmbeddedFrameAreRenamedThere) {
  // The embedded frame is created by the reader from its class name. A root, in contrast, is
  // created by the caller.
  RegisterClass(TPartFrame::StaticClassInfo());
  auto* form = Create<TForm>(nullptr);
  ReadComponentFromDfmText("object F: TForm\r\n"
                           "  inline part: TPartFrame\r\n"
                           "    object Label1: TLabel\r\n"
                           "      Caption = 'extra'\r\n"
                           "    end\r\n"
                           "  end\r\n"
                           "end\r\n",
                           form);
  auto* part = dynamic_cast<TPartFrame*>(Named(form, "part"));
  ASSERT_NE(part, nullptr);
  // Searched for in the part and not in the form: the extra label is owned by the embedded frame,
  // whose constructor has already used Label1, so the free name is worked out among that frame's
  // components.
  auto* extra = dynamic_cast<TLabel*>(Named(part, "Label2"));
  ASSERT_NE(extra, nullptr);
  EXPECT_QEQ(extra->Caption(), "extra");
  EXPECT_EQ(extra->Parent(), part);
  form->Free();
}

TEST(ZfdReader, PastedComponentsJoinTheOwnerAndTheContainer) {
  auto* form = Create<TForm>(nullptr);
  auto* panel = Create<TPanel>(form);
  panel->SetName("pnl");
  panel->SetParent(form);
  // Parsed once and read twice, as when the same clipboard content is pasted again. Reading must
  // therefore leave the node as it was.
  const TDfmNode node = ParseDfmText("object Label1: TLabel\r\n  Left = 700\r\n  Caption = 'x'\r\nend\r\n");
  std::vector<TComponent*> read;
  for (int i = 0; i < 2; ++i) {
    // A new reader for each paste, so nothing carries over from the first. The second name clash
    // comes from the label the first paste left in the form.
    TZfdReader reader;
    // Called with each component read; the list it fills shows below that one paste of one label
    // reports exactly one component.
    reader.OnComponentRead = [&](TComponent* c) { read.push_back(c); };
    // Owner and parent are separate arguments: the form owns the label and supplies the names to
    // check against, while the panel is only where it is placed.
    TComponent* c = reader.ReadComponentNode(node, form, panel);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Owner(), form);
    EXPECT_EQ(dynamic_cast<TLabel*>(c)->Parent(), panel);
    EXPECT_FALSE(c->HasState(csLoading));
  }
  ASSERT_EQ(read.size(), 2u);
  EXPECT_QEQ(read[0]->Name(), "Label1");
  EXPECT_QEQ(read[1]->Name(), "Label2");
  // The strict reader refuses the clash.
  EXPECT_THROW(TDfmReader().ReadComponentNode(node, form, panel), EComponentError);
  // The panel and the two pasted labels. The refused third read must not leave a half-made
  // component behind in the owner.
  EXPECT_EQ(form->ComponentCount(), 3);
  form->Free();
}

TEST(ZfdReader, FailuresThatEndTheRead) {
  auto* f = Create<TPartFrame>(nullptr);
  // Not DFM text at all.
  EXPECT_THROW(ReadComponentFromDfmText("<xml/>", f), EParserError);
  // A property a class reads by its own code cannot be skipped.
  EXPECT_THROW(ReadComponentFromDfmText("object P: TPartFrame\r\n"
                                        "  object m: TMemo\r\n"
                                        "    Lines.Strings = (\r\n      1)\r\n"
                                        "  end\r\n"
                                        "end\r\n",
                                        f),
               EReadError);
  // The second failure happens in the middle of the read, after loading has begun. The loading
  // state has to be cleared on that path too, or the frame would stay marked as loading for good.
  EXPECT_FALSE(f->HasState(csLoading));
  f->Free();
}

TEST(ComponentToDfmText, ControlWithDefaultsIsHeaderAndEnd) {
  auto* dm = Create<TDataModule>(nullptr);
  auto* timer = Create<TTimer>(dm);
  timer->SetName("tmr");
  // Nothing but the name was set, and the name stands in the header, so no property line is
  // written at all.
  EXPECT_QEQ(ComponentToDfmText(timer, nullptr), "object tmr: TTimer\r\nend\r\n");
  dm->Free();
}

TEST(ComponentToDfmText, WrittenTextReadsBackIntoAPart) {
  auto* f = Create<TPartFrame>(nullptr);
  f->SetName("Part1");
  auto* p = Create<TPanel>(f);
  p->SetName("pnl_Body");
  p->SetParent(f);
  p->SetCaption(QString::fromUtf8("بدنه"));
  p->SetBounds(4, 4, 100, 50);
  const QString text = ComponentToDfmText(f, nullptr);
  // Letters outside ASCII are written as their decimal character codes: the first one, U+0628, is
  // 1576. The text itself thus stays plain ASCII.
  EXPECT_TRUE(text.contains("Caption = #1576#1583#1606#1607")) << text.toStdString();
  auto* g = Create<TPartFrame>(nullptr);
  ReadComponentFromDfmText(text, g);
  // The compiled Label1 clashes with nothing; the panel is new.
  auto* q = dynamic_cast<TPanel*>(Named(g, "pnl_Body"));
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->BoundsRect(), QRect(4, 4, 100, 50));
  EXPECT_QEQ(q->Caption(), QString::fromUtf8("بدنه"));
  f->Free();
  g->Free();
}

TEST(ZfdTypes, ValueNamesAndAggregateFunctions) {
  // The joined list fixes the order as well as the names, because the position of a name is the
  // value of its enumerator.
  EXPECT_QEQ(ZfdNumToTextInfo().Names.join(","), "ntNone,ntFarsiLatin,ntFarsi,ntLatin,ntAbjad,ntRoman,ntZeroStr");
  EXPECT_QEQ(ZfdAggOpInfo().Names.at(aoMSCount), "aoMSCount");
  EXPECT_QEQ(ZpdFrameEdgeInfo().Names.join(","), "feTop,feBottom,feLeft,feRight");
  // Names are looked up without regard to case.
  EXPECT_EQ(ZfdCurrFormatInfo().IndexOf("CFLEFTSPACED"), int(cfLeftSpaced));
  // Indexed by aggregate operation. The first entry, for no operation, is empty, and SUM appears
  // twice, at 1 and at 6.
  const char* expected[] = {"", "SUM", "COUNT", "AVERAGE", "MAX", "MIN", "SUM"};
  for (int i = 0; i < 7; ++i) EXPECT_STREQ(MDAggOpFunctions[size_t(i)], expected[i]);
  // The second enumeration indexes the same table, so its values must stay in step with the first:
  // AVERAGE stands only at 3.
  EXPECT_QEQ(QString::fromLatin1(MDAggOpFunctions[paoAvg]) + "(A1)", "AVERAGE(A1)");
}
