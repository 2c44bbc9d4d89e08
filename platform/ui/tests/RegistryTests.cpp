// Property kinds through the registry and DFM text: every value kind
// written and read back, dotted paths, republished properties, Assign.
#include "QtPrint.h"
#include "platform/ui/Collection.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

// Exercises the property registry through a sample component whose published values are written as
// DFM text, read into a fresh object and written again. A subclass then changes the storage rules
// of two inherited properties, and further tests reach the same classes through name lookup,
// dotted paths and generic copying. The last test leaves properties aside and follows messages
// that are sent directly, registered by name or posted from another thread.
const TEnumInfo kColour{"TKind", {"kNone", "kCash", "kBank"}};

class TSettings : public TComponent {
  VIVUR_CLASS(TSettings)
 public:
  using TComponent::TComponent;
  qint64 Big = 0;
  double Rate = 0;
  float Ratio = 0;
  double When = 0;
  Currency Amount;
  QChar Sep;
  int Kind = 0;
  // One bit for each kColour index: bit 0 is kNone, bit 1 kCash, bit 2 kBank.
  quint32 Kinds = 0;
  bool Flag = true;
  TColor Shade = clWindow;
  QString Title;
  // Refers to another component without owning it; the destructor leaves it alone.
  TComponent* Link = nullptr;
  TComponent* GetLink() const { return Link; }
  void SetLink(TComponent* c) { Link = c; }
  TFont* GetFont() const { return font_; }
  TStrings* GetLines() const { return lines_; }
  ~TSettings() override {
    delete font_;
    delete lines_;
  }

 private:
  // Each object owns its font and lines from construction to destruction. There are getters but no
  // setters, so readers and copies have to change the contents and cannot swap the pointer.
  TFont* font_ = new TFont;
  TStrings* lines_ = new TStrings;
};
// The order of these calls is the order of the properties in the written text, so moving one
// breaks the expected text in the round trip test. Each Def matches its member's initial value, so
// a value left out of the text for being the default is already right in a new object.
VIVUR_DEFINE_CLASS(TSettings, TComponent, CreatableFactory<TSettings>(), [](TClassBuilder<TSettings>& b) {
  b.Field("Big", TPropKind::Int64, &TSettings::Big).Def(0);
  b.Field("Rate", TPropKind::Float, &TSettings::Rate);
  b.Field("Ratio", TPropKind::Single, &TSettings::Ratio);
  b.Field("When", TPropKind::DateTime, &TSettings::When);
  b.Field("Amount", TPropKind::Currency, &TSettings::Amount);
  b.Field("Sep", TPropKind::Char, &TSettings::Sep).Def(0);
  b.Field("Kind", TPropKind::Enum, &TSettings::Kind).Def(0).Enum = &kColour;
  b.Field("Kinds", TPropKind::Set, &TSettings::Kinds).Def(0).Enum = &kColour;
  b.Field("Flag", TPropKind::Boolean, &TSettings::Flag).Def(1);
  b.Field("Shade", TPropKind::Color, &TSettings::Shade).Def(clWindow).Idents = &ColorIdents();
  b.Field("Title", TPropKind::WideString, &TSettings::Title);
  b.Ref("Link", &TSettings::GetLink, &TSettings::SetLink);
  b.Object("Font", &TSettings::GetFont);
  b.Object("Lines", &TSettings::GetLines);
})

class TQuietSettings : public TSettings {
  VIVUR_CLASS(TQuietSettings)
 public:
  using TSettings::TSettings;
};
VIVUR_DEFINE_CLASS(TQuietSettings, TSettings, CreatableFactory<TQuietSettings>(),
                   [](TClassBuilder<TQuietSettings>& b) {
                     // Title is now left out of the text even when set. With Flag's default moved
                     // from 1 to 0, true becomes the value that has to be written.
                     b.Republish("Title").NotStored();
                     b.Republish("Flag").Def(0);
                   })

}  // namespace

TEST(Registry, EveryValueKindRoundTrips) {
  RegisterClasses({&TSettings::StaticClassInfo(), &TQuietSettings::StaticClassInfo()});
  auto* dm = Create<TDataModule>(nullptr);
  dm->SetName("Store");
  auto* s = Create<TSettings>(dm);
  s->SetName("Settings");
  s->Big = 9007199254740993LL;  // beyond a double's exact range
  s->Rate = 0.125;
  s->Ratio = 2.5f;
  s->When = 45292.75;
  s->Amount = Currency::fromRaw(-123456789012345LL);
  s->Sep = QChar(0x066B);
  s->Kind = 2;
  // Bits 0 and 2 make 5, written as [kNone, kBank].
  s->Kinds = (1u << 0) | (1u << 2);
  s->Flag = false;
  s->Shade = clRed;
  s->Title = QString::fromUtf8("تنظيمات 'اصلي'");
  // Points at the root itself, so the text holds the root's name and the reader must resolve it
  // back to the object being read.
  s->Link = dm;
  s->GetFont()->SetStyle((1u << fsBold) | (1u << fsUnderline));
  s->GetLines()->SetStrings({"a", QString::fromUtf8("ب")});
  const QString text = TDfmWriter().WriteRoot(dm, nullptr);
  // Suffixes keep the number kinds apart: s for single, d for date and time, c for currency, none
  // for a double. The separator 0x066B is written as its decimal code, #1643. In Title the letters
  // outside ASCII and the quote marks (#39) become codes, and only the space stays quoted.
  EXPECT_QEQ(text,
             "object Store: TDataModule\r\n"
             "  OldCreateOrder = False\r\n"
             "  Left = 0\r\n  Top = 0\r\n  Height = 0\r\n  Width = 0\r\n"
             "  object Settings: TSettings\r\n"
             "    Big = 9007199254740993\r\n"
             "    Rate = 0.125\r\n"
             "    Ratio = 2.5s\r\n"
             "    When = 45292.75d\r\n"
             "    Amount = -123456789012345c\r\n"
             "    Sep = #1643\r\n"
             "    Kind = kBank\r\n"
             "    Kinds = [kNone, kBank]\r\n"
             "    Flag = False\r\n"
             "    Shade = clRed\r\n"
             "    Title = #1578#1606#1592#1610#1605#1575#1578' '#39#1575#1589#1604#1610#39\r\n"
             "    Link = Store\r\n"
             "    Font.Charset = DEFAULT_CHARSET\r\n"
             "    Font.Color = clWindowText\r\n"
             "    Font.Height = -11\r\n"
             "    Font.Name = 'Tahoma'\r\n"
             "    Font.Style = [fsBold, fsUnderline]\r\n"
             "    Lines.Strings = (\r\n      'a'\r\n      #1576)\r\n"
             "  end\r\n"
             "end\r\n");
  // Freed before reading, so the values checked below can come only from the text.
  dm->Free();
  auto* back = Create<TDataModule>(nullptr);
  TDfmReader().ReadRoot(text, back);
  auto* r = dynamic_cast<TSettings*>(back->FindComponent("Settings"));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Big, 9007199254740993LL);
  EXPECT_EQ(r->Amount.raw(), -123456789012345LL);
  EXPECT_EQ(r->Sep, QChar(0x066B));
  EXPECT_EQ(r->Kinds, (1u << 0) | (1u << 2));
  EXPECT_EQ(r->Link, back);
  EXPECT_FLOAT_EQ(r->Ratio, 2.5f);
  EXPECT_EQ(r->GetLines()->Count(), 2);
  // Writing the read object again covers the values not checked one by one, such as Rate, When,
  // Title and the font.
  EXPECT_QEQ(TDfmWriter().WriteRoot(back, nullptr), text);
  back->Free();
}

// With the c suffix the number is already the raw count of ten-thousandths; without it the number
// is an amount to be scaled. So 125000c and 12.5 both give 125000, 7 gives 70000, and 1.5E2c gives
// 150, exponent applied but not scaled.
TEST(Registry, CurrencyValuesAsOtherProgramsWrote) {
  struct Case {
    const char* value;
    qint64 raw;
  } cases[] = {{"125000c", 125000}, {"12.5", 125000}, {"7", 70000}, {"1.5E2c", 150}};
  for (const Case& c : cases) {
    auto* s = Create<TSettings>(nullptr);
    TDfmReader().ReadRoot(QStringLiteral("object S: TSettings\r\n  Amount = %1\r\nend\r\n").arg(c.value), s);
    EXPECT_EQ(s->Amount.raw(), c.raw) << c.value;
    s->Free();
  }
}

TEST(Registry, RepublishedPropertiesAndLookup) {
  const TClassInfo& q = TQuietSettings::StaticClassInfo();
  // In the base class's place, with the new rules.
  const auto& props = q.Props();
  const auto& base = TSettings::StaticClassInfo().Props();
  ASSERT_EQ(props.size(), base.size());
  for (size_t i = 0; i < props.size(); ++i) EXPECT_QEQ(props[i]->Name, base[i]->Name);
  // Property and class lookups ignore case, as title, FLAG and tpanel show.
  EXPECT_FALSE(q.FindProp("title")->StoredFlag);
  EXPECT_EQ(*q.FindProp("FLAG")->Default, 0);
  EXPECT_TRUE(q.InheritsFrom(&TComponent::StaticClassInfo()));
  EXPECT_EQ(FindClassInfo("tpanel"), &TPanel::StaticClassInfo());
  // FindClassInfo reports an unknown name with null, while FindClass throws.
  EXPECT_EQ(FindClassInfo("TNoSuchClass"), nullptr);
  EXPECT_THROW(FindClass("TNoSuchClass"), EClassNotFound);
  auto* s = Create<TQuietSettings>(nullptr);
  s->SetName("Q");
  // Set to a real value, so its absence from the text is due to the storage rule and not to an
  // empty string.
  s->Title = "hidden";
  s->Flag = true;
  const QString text = TDfmWriter().WriteRoot(s, nullptr);
  EXPECT_FALSE(text.contains("Title"));
  EXPECT_TRUE(text.contains("Flag = True"));
  // Dotted paths through sub-objects.
  SetPropValue(s, "Font.Height", qint64(-20));
  EXPECT_EQ(s->GetFont()->Height(), -20);
  EXPECT_EQ(GetPropValue(s, "font.height").toLongLong(), -20);
  EXPECT_THROW(GetPropValue(s, "Font.Nothing"), EPropertyError);
  s->Free();
}

TEST(Registry, AssignCopiesWhatTheClassesKnow) {
  TFont a, b;
  a.SetName("Nazli");
  a.SetStyle(1u << fsItalic);
  b.Assign(&a);
  EXPECT_TRUE(a == b);
  TStrings lines;
  // Caught by hand because the message matters too: it names the source class first, then the
  // target. ADD_FAILURE covers an Assign that returns quietly.
  try {
    lines.Assign(&a);
    ADD_FAILURE() << "assigned";
  } catch (const EConvertError& e) {
    EXPECT_QEQ(e.Message, "Cannot assign a TFont to a TStrings");
  }
  // Generic: the published values of the same class.
  auto* x = Create<TSettings>(nullptr);
  auto* y = Create<TSettings>(nullptr);
  x->Amount = Currency(5);
  x->Kinds = 6;
  // Font has no setter, so the height must be copied into y's own font; a shared pointer would be
  // deleted by both destructors.
  x->GetFont()->SetHeight(-30);
  AssignPublished(y, x);
  EXPECT_EQ(y->Amount, Currency(5));
  EXPECT_EQ(y->Kinds, 6u);
  EXPECT_EQ(y->GetFont()->Height(), -30);
  EXPECT_THROW(AssignPublished(y, &a), EConvertError);
  x->Free();
  y->Free();
}

TEST(Registry, MessagesSentPostedAndRegistered) {
  struct TListener : TWidgetControl<QWidget, TWinControl> {
    using TWidgetControl::TWidgetControl;
    std::vector<unsigned> seen;
    // Records every message and passes none on, so the counts below are exact. Only WM_APP + 0x65
    // sets a result: 41 comes back as 42, and the other message returns 0.
    void WndProc(TMessage& m) override {
      seen.push_back(m.Msg);
      if (m.Msg == WM_APP + 0x65) m.Result = m.WParam + 1;
    }
  };
  auto* l = Create<TListener>(nullptr);
  EXPECT_EQ(l->Perform(WM_APP + 0x65, 41), 42);
  EXPECT_EQ(l->Perform(WM_APP + 0x66), 0);
  const unsigned id = RegisterWindowMessage("VivUR.Refresh");
  // Registered ids start at 0xC000, above the WM_USER and WM_APP numbers used here, and names
  // differing only in case share one id.
  EXPECT_GE(id, 0xC000u);
  EXPECT_EQ(RegisterWindowMessage("vivur.refresh"), id);
  EXPECT_NE(RegisterWindowMessage("VivUR.Other"), id);
  // Posted from a worker thread, handled here.
  QThread* worker = QThread::create([l] { PostMessage(l, WM_USER + 1); });
  worker->start();
  worker->wait();
  delete worker;
  EXPECT_EQ(l->seen.size(), 2u);
  ProcessMessages();
  ASSERT_EQ(l->seen.size(), 3u);
  EXPECT_EQ(l->seen.back(), WM_USER + 1);
  // A message posted to a control freed meanwhile is dropped.
  PostMessage(l, WM_USER + 2);
  // The message is still queued when its target goes, so processing must not touch the freed
  // control. There is nothing left to compare; the test only has to reach its end.
  l->Free();
  ProcessMessages();
}
