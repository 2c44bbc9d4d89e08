// The screen-part and print-template designers: a part read and written
// back unchanged gives the same text, the host look shows while designed
// and is never written, right-to-left insertion, the insertion refusals, a
// failing save that keeps the design; a print template loaded over its
// base form, saved without change, and its band rules.
#include "controls/ZfdContainers.h"
#include "controls/ZfdControls.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBLists.h"
#include "controls/ZfdLabel.h"
#include "controls/ZfdPanelGroup.h"
#include "designer/forms/ui/FormDesigners.h"
#include "designer/forms/ui/tests/DesignerHost.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdLabel.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

// A screen-part designer as the definition dialog opens one, with a
// right-to-left Tahoma host.
struct ZfdHost {
  // The fixture holds this pointer but only ever frees d->Form. A test that swaps in another
  // designer must free the old form itself first.
  TZfdDesigner* d = nullptr;
  TFont hostFont;
  QStringList errors;
  // A constructor template's arguments cannot be spelled out by the caller, so D is deduced from
  // the otherwise unused pointer. Passing a null TFailingZfdDesigner* builds that class, and
  // leaving the pointer out builds a plain TZfdDesigner.
  template <class D = TZfdDesigner>
  explicit ZfdHost(TBiDiMode bidi = bdRightToLeft, D* = nullptr) {
    RegisterDesignableClasses();
    hostFont.SetName(QStringLiteral("Tahoma"));
    hostFont.SetSize(11);
    // hostFont is passed by address. It is a member and not a local, so the address stays good for
    // the whole life of the host.
    d = NewDesigner<D>(3, nullptr, nullptr, bidi, TColor(0x00C0E0F0), &hostFont, true);
    // The handler captures this, so a host must not be copied or moved. Setting it replaces
    // whatever handler was there, so two hosts should not be alive together: the first one
    // destroyed would clear the handler for both.
    SetShowExceptionHandler([this](const Exception& e) { errors << e.Message; });
  }
  ~ZfdHost() {
    // The form goes before the handler is cleared, so an exception shown while it is being freed
    // still lands in errors. The members, hostFont among them, die only after this body has run.
    if (d && d->Form) d->Form->Free();
    SetShowExceptionHandler(nullptr);
  }
  TRAFDForm* form() const { return d->Form; }
  template <class T>
  T* find(const char* name) const {
    // Gives null both when no component has the name and when it has another type, so callers
    // assert on the result before using it.
    return dynamic_cast<T*>(d->Form->FindComponent(QString::fromLatin1(name)));
  }
};

// Written so that shortcuts show. The tab orders (pnl_Outer 1, edt_A 2, edt_B 0) differ from the
// order in the text, the active control is named before edt_B appears, the label sits two
// containers deep, and its caption is not ASCII, so the text has to be read as UTF-8.
const char kNested[] =
    "object ZfdFrame: TZfdFrame\n"
    "  Left = 0\n  Top = 0\n  Width = 420\n  Height = 200\n  BiDiMode = bdRightToLeft\n"
    "  ParentBiDiMode = False\n  TabOrder = 0\n  ZfdActiveControl = edt_B\n"
    "  object pnl_Outer: TZfdPanel\n    Left = 10\n    Top = 10\n    Width = 300\n    Height = 150\n    TabOrder = 1\n"
    "    object grp_Inner: TZfdGroupBox\n      Left = 10\n      Top = 10\n      Width = 200\n      Height = 100\n"
    "      TabOrder = 0\n"
    "      object lbl_X: TZfdLabel\n        Left = 10\n        Top = 20\n        Width = 40\n        Height = 13\n"
    "        Caption = 'برچسب'\n      end\n    end\n  end\n"
    "  object edt_A: TZfdDBEdit\n    Left = 320\n    Top = 10\n    Width = 80\n    Height = 21\n    TabOrder = 2\n  end\n"
    "  object edt_B: TZfdDBEdit\n    Left = 320\n    Top = 40\n    Width = 80\n    Height = 21\n    TabOrder = 0\n  end\n"
    "end\n";

// Only the two parent flags are given, with no font or colour. Any font or colour found in a saved
// text must therefore have come from the host.
const char kParentFont[] =
    "object ZfdFrame: TZfdFrame\n  Width = 300\n  Height = 120\n  ParentFont = True\n  ParentColor = True\n"
    "  object lbl_Y: TZfdLabel\n    Left = 8\n    Top = 8\n    Width = 30\n    Height = 13\n    Caption = 'y'\n  end\n"
    "end\n";

TEST(ZfdDesigner, PartsSavedUnchangedGiveTheSameText) {
  for (const char* text : {kNested, kParentFont}) {
    QString first;
    {
      // The inner block ends this host before the next one is made, because its destructor clears
      // the exception handler that the next host sets.
      ZfdHost h;
      h.d->SetDfmText(QString::fromUtf8(text));
      ASSERT_GT(h.form()->ComponentCount(), 0) << text;
      // The first save is the baseline, not the handwritten text, whose layout need not match the
      // writer's. Saving again must repeat it, and so must a fresh designer that loads it.
      first = h.d->GetDfmText();
      EXPECT_QEQ(h.d->GetDfmText(), first) << "saving leaves the design as it was";
    }
    ZfdHost again;
    again.d->SetDfmText(first);
    EXPECT_QEQ(again.d->GetDfmText(), first);
  }
}

TEST(ZfdDesigner, ControlsComeOntoTheFormWithTheirTabOrdersAndActiveControl) {
  ZfdHost h;
  const QSize before(h.form()->ClientWidth(), h.form()->ClientHeight());
  h.d->SetDfmText(QString());
  EXPECT_EQ(h.form()->ComponentCount(), 0);
  EXPECT_EQ(QSize(h.form()->ClientWidth(), h.form()->ClientHeight()), before) << "an empty part changes nothing";
  EXPECT_QEQ(h.d->GetDfmText(), "") << "an empty design is the empty text";

  h.d->SetDfmText(QString::fromUtf8(kNested));
  auto* a = h.find<TZfdDBEdit>("edt_A");
  auto* b = h.find<TZfdDBEdit>("edt_B");
  auto* outer = h.find<TZfdPanel>("pnl_Outer");
  auto* lbl = h.find<TZfdLabel>("lbl_X");
  ASSERT_TRUE(a && b && outer && lbl);
  // Owner and parent differ here: the label's parent is the group box, but its owner is the form.
  // That ownership is what lets FindComponent on the form reach a control nested this deep.
  EXPECT_EQ(lbl->Owner(), h.form()) << "every control is the design form's";
  EXPECT_EQ(lbl->Parent(), h.find<TZfdGroupBox>("grp_Inner"));
  EXPECT_EQ(outer->Parent(), h.form());
  EXPECT_TRUE(lbl->HasState(csDesigning));
  EXPECT_EQ(QSize(h.form()->ClientWidth(), h.form()->ClientHeight()), QSize(420, 200));
  EXPECT_EQ(b->TabOrder(), 0);
  EXPECT_EQ(outer->TabOrder(), 1);
  EXPECT_EQ(a->TabOrder(), 2);
  EXPECT_EQ(h.form()->ActiveControl(), b);
  // The order of the checks matters: the state is checked after loading, then again after this
  // save, so a change made by writing can be told from one made by reading.
  const QString saved = h.d->GetDfmText();
  EXPECT_EQ(b->TabOrder(), 0);
  EXPECT_EQ(outer->TabOrder(), 1);
  EXPECT_EQ(a->TabOrder(), 2) << "tab orders survive a save";
  EXPECT_EQ(a->Owner(), h.form());
  EXPECT_TRUE(saved.contains(QStringLiteral("ZfdActiveControl = edt_B")));
}

TEST(ZfdDesigner, TheHostLookShowsWhileDesignedAndTheFlagIsWritten) {
  ZfdHost h;
  h.d->SetDfmText(QString::fromUtf8(kParentFont));
  EXPECT_QEQ(h.form()->Font()->Name(), "Tahoma");
  EXPECT_EQ(h.form()->Font()->Size(), 11);
  EXPECT_EQ(h.form()->Color(), TColor(0x00C0E0F0));
  // The form shows the host's font and still reports ParentFont as True. If showing the font
  // cleared the flag, the save below would write ParentFont = False.
  EXPECT_TRUE(h.form()->ParentFont());
  const QString saved = h.d->GetDfmText();
  EXPECT_FALSE(saved.contains(QStringLiteral("ParentFont = False"))) << saved.toStdString();
  EXPECT_FALSE(saved.contains(QStringLiteral("Font."))) << saved.toStdString();
  EXPECT_TRUE(saved.contains(QStringLiteral("ParentColor = True"))) << saved.toStdString();
  EXPECT_FALSE(saved.contains(QStringLiteral("Tahoma"))) << "never the host's font";
  EXPECT_FALSE(saved.contains(QStringLiteral("$00C0E0F0"))) << "never the host's colour";
}

TEST(ZfdDesigner, RightToLeftInsertionMarksTheRightEdge) {
  // The clicked pixel becomes the control's last column, and Left + Width is one past it. A click
  // at 100 therefore gives 101, whatever the default width is.
  struct Case {
    int x;
    int expectedLeftPlusWidth;  // 0: just not negative, stepped by 8
  } cases[] = {{100, 101}, {400, 401}};
  for (const Case& c : cases) {
    // A new host for each case, so a control inserted earlier cannot influence where the next one
    // goes.
    ZfdHost h;
    auto* made = dynamic_cast<TControl*>(
        h.d->InsertComponent(TZfdDBCheckBox::StaticClassInfo(), h.form(), 0, 0, 16, c.x));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Left() + made->Width(), c.expectedLeftPlusWidth) << c.x;
    EXPECT_TRUE(made->Anchors() & (1u << akRight));
    EXPECT_FALSE(made->Anchors() & (1u << akLeft));
  }
  // Past the left edge: moved right in steps of 8 until it is not.
  ZfdHost h;
  auto* made = dynamic_cast<TControl*>(h.d->InsertComponent(TZfdDBCheckBox::StaticClassInfo(), h.form(), 0, 0, 16, 5));
  // The left edge before any correction. With a width of 97, say, raw is 5 + 1 - 97 = -91, and
  // twelve steps of 8 bring it to 5.
  const int raw = 5 + 1 - made->Width();
  // Guards the premise: unless the default width is over 6, nothing has to be moved and the checks
  // below would prove nothing.
  ASSERT_LT(raw, 0);
  EXPECT_GE(made->Left(), 0);
  EXPECT_LT(made->Left(), 8);
  // Being within 0 to 7 is not enough, since clamping to 0 would pass that too. The distance moved
  // must also be a whole number of steps.
  EXPECT_EQ((made->Left() - raw) % 8, 0);
}

TEST(ZfdDesigner, NoInsertionIntoAPanelGroupOrACollapsedPanel) {
  ZfdHost h;
  auto* group = Create<TZfdPanelGroup>(h.form());
  group->SetName(QStringLiteral("grp"));
  group->SetParent(h.form());
  group->SetBounds(10, 10, 300, 300);
  TCustomZfdPanelInGroup* open = group->CreatePanel(h.form());
  TCustomZfdPanelInGroup* closed = group->CreatePanel(h.form());
  closed->SetCollapsed(true);
  struct Case {
    TWinControl* container;
    // An empty string stands for acceptance: message stays empty when CheckInsertParent does not
    // throw.
    const char* error;
  } cases[] = {{group, SDsgnNoInsertInPanelGroup}, {closed, SDsgnNoInsertInCollapsed}, {open, ""}};
  for (const Case& c : cases) {
    QString message;
    try {
      h.d->CheckInsertParent(c.container);
    } catch (const Exception& e) {
      message = e.Message;
    }
    EXPECT_QEQ(message, QString::fromUtf8(c.error));
  }
  // Selecting and inserting follow different rules. The open panel has just accepted an insertion,
  // yet it cannot be selected itself.
  EXPECT_FALSE(h.d->CanSelect(open)) << "its group stands for it";
  EXPECT_TRUE(h.d->CanSelect(group));
}

// A designer whose writer fails, as a full disk or a broken control would.
class TFailingZfdDesigner : public TZfdDesigner {
 public:
  using TZfdDesigner::TZfdDesigner;
  bool Fail = true;

 protected:
  QString WriteFrame(TZfdFrame* frame) override {
    // Throws before the base class writes anything, so GetDfmText has to recover with the frame
    // already handed over and no text produced.
    if (Fail) throw Exception(QStringLiteral("write failed"));
    return TZfdDesigner::WriteFrame(frame);
  }
};

TEST(ZfdDesigner, AFailingSaveKeepsTheDesign) {
  ZfdHost h(bdRightToLeft, static_cast<TFailingZfdDesigner*>(nullptr));
  // The cast holds only because the line above made the host with this class. On a default host it
  // would be undefined behaviour.
  auto* d = static_cast<TFailingZfdDesigner*>(h.d);
  d->Fail = false;
  d->SetDfmText(QString::fromUtf8(kNested));
  const QString good = d->GetDfmText();
  // Counted after a successful save, so the later comparison isolates what the failing one does.
  const int owned = h.form()->ComponentCount();
  d->Fail = true;
  EXPECT_THROW(d->GetDfmText(), Exception);
  EXPECT_EQ(h.form()->ComponentCount(), owned) << "the frame took nothing with it";
  auto* lbl = h.find<TZfdLabel>("lbl_X");
  ASSERT_NE(lbl, nullptr);
  EXPECT_EQ(h.find<TZfdPanel>("pnl_Outer")->Parent(), h.form());
  EXPECT_EQ(h.find<TZfdDBEdit>("edt_B")->TabOrder(), 0);
  d->Fail = false;
  // The strongest check comes last: the same design, once writing works again, must give exactly
  // the text it gave before the failure.
  EXPECT_QEQ(d->GetDfmText(), good);
}

// ---- the print-template designer over the plain list template

struct ZpdHost {
  TZpdDesigner* d = nullptr;
  TSimpleTemplate* base = nullptr;
  ZpdHost() {
    base = Create<TSimpleTemplate>(nullptr, nullptr);
    d = NewDesigner<TZpdDesigner>(nullptr, nullptr);
    // An empty template text means no differences, so the design starts as the base form alone.
    // The base must exist before this call.
    d->LoadTemplate(QString(), base);
  }
  ~ZpdHost() {
    // The design form is freed before the base it was loaded over, the reverse of the order in
    // which they were made.
    if (d && d->Form) d->Form->Free();
    base->Free();
  }
  TComponent* find(const QString& name) const { return d->Form->FindComponent(name); }
};

TEST(ZpdDesigner, ATemplateLoadedEmptyAndSavedUnchangedDescribesNoDifference) {
  ZpdHost h;
  ASSERT_NE(h.find(h.base->HdrBand->Name()), nullptr) << "the design is a copy of the base form";
  for (int i = 0; i < h.d->Form->ComponentCount(); ++i)
    EXPECT_TRUE(h.d->Form->Components(i)->HasState(csInherited)) << h.d->Form->Components(i)->Name().toStdString();
  const QString text = h.d->GetDfmText();
  // The text itself need not be empty. What may not appear is an added component, which would
  // start with "object ", or a property value, which would contain " = ".
  EXPECT_FALSE(text.contains(QStringLiteral("object "))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral(" = "))) << text.toStdString();
  EXPECT_TRUE(h.d->Form->Visible()) << "shown again after writing";
}

TEST(ZpdDesigner, BandsAreNeitherCopiedDeletedNorInsertedOutside) {
  ZpdHost h;
  auto* band = dynamic_cast<TBRCustomBand*>(h.find(h.base->HdrBand->Name()));
  ASSERT_NE(band, nullptr);
  auto* report = dynamic_cast<TWinControl*>(band->Parent());
  ASSERT_NE(report, nullptr);
  // Copying and deleting a band.
  h.d->Selection.Clear();
  h.d->Selection.Add(band);
  try {
    h.d->CheckCopy();
    ADD_FAILURE() << "a band was copied";
  } catch (const Exception& e) {
    EXPECT_QEQ(e.Message, QString::fromUtf8(SZpdBandsNoClipboard));
  }
  {
    // Unlike the copy above, a refused deletion is reported in a modal message and not by an
    // exception, so an answer has to be queued before DeleteSelection runs.
    ModalSteps steps;
    steps.Answer(mrOk);
    h.d->DeleteSelection();
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_QEQ(steps.Messages[0], QString::fromUtf8(SZpdBandsNoDelete));
  }
  EXPECT_NE(h.find(band->Name()), nullptr);
  // Inserting outside a band, and into a band not for templates.
  struct Case {
    TWinControl* container;
    TZpdBandEditMode mode;
    const char* error;
  } cases[] = {{report, bemBoth, SZpdInsertOnlyInBands},
               {band, bemMetaData, SZpdBandNotDefinable},
               {band, bemNone, SZpdBandNotDefinable},
               {band, bemTemplate, ""}};
  for (const Case& c : cases) {
    band->BandEditMode = c.mode;
    QString message;
    try {
      h.d->CheckInsertParent(c.container);
    } catch (const Exception& e) {
      message = e.Message;
    }
    EXPECT_QEQ(message, QString::fromUtf8(c.error));
  }
  EXPECT_FALSE(h.d->CanSelect(report));
  // The loop leaves the band at bemTemplate, so the mode is set again here to one that is closed
  // to templates.
  band->BandEditMode = bemMetaData;
  EXPECT_FALSE(h.d->CanSelect(band));
}

TEST(ZpdDesigner, AnInheritedLabelIsNotDeletedButTheTemplatesOwnIs) {
  ZpdHost h;
  // An "inherited" entry refers to a component the base already has, while "object" adds a new
  // one. The band's name is taken from the base because the entry has to match it.
  const QString text = QStringLiteral(
      "inherited Form1: TRAFDForm\n"
      "  inherited %1: TBRBand\n"
      "    object lbl_Own: TBRLabel\n      Caption = 'own'\n    end\n  end\nend\n")
                           .arg(h.base->HdrBand->Name());
  // The base form with a label of its own, then the template over it.
  auto* baseLabel = Create<TBRLabel>(h.base);
  // Added after h has built its own design, so h.d does not show this label. Only a design loaded
  // from h.base from here on does.
  baseLabel->SetName(QStringLiteral("lbl_Base"));
  baseLabel->SetParent(h.base->HdrBand);
  ZpdHost again;
  // The design the constructor made over again.base is dropped and replaced by one over h.base.
  // Locals are destroyed in reverse order, so this new form is freed before h frees the base under
  // it.
  again.d->Form->Free();
  again.d = NewDesigner<TZpdDesigner>(nullptr, nullptr);
  again.d->LoadTemplate(text, h.base);
  auto* inherited = again.find(QStringLiteral("lbl_Base"));
  auto* own = again.find(QStringLiteral("lbl_Own"));
  ASSERT_NE(inherited, nullptr);
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(inherited->HasState(csInherited));
  EXPECT_FALSE(own->HasState(csInherited));
  again.d->Selection.Clear();
  again.d->Selection.Add(inherited);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    again.d->DeleteSelection();
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_QEQ(steps.Messages[0], QString::fromUtf8(SDsgnCannotDeleteInherited));
  }
  EXPECT_NE(again.find(QStringLiteral("lbl_Base")), nullptr);
  // What is saved names the template's own label and not the base's.
  const QString saved = again.d->GetDfmText();
  EXPECT_TRUE(saved.contains(QStringLiteral("lbl_Own"))) << saved.toStdString();
  EXPECT_TRUE(saved.contains(QStringLiteral("object lbl_Own"))) << saved.toStdString();
  EXPECT_FALSE(saved.contains(QStringLiteral("object lbl_Base"))) << "the base's label is only named";
  again.d->Selection.Clear();
  again.d->Selection.Add(own);
  // No modal answer is queued this time, as deleting the template's own label should raise no
  // message.
  again.d->DeleteSelection();
  // Looked up by name, because own must not be used once its component has been deleted.
  EXPECT_EQ(again.find(QStringLiteral("lbl_Own")), nullptr);
}

}  // namespace
