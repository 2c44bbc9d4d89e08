/*
 * Checks how a settings component resolves form and MD definition numbers through its user, system
 * and built-in levels, and how it turns itself into text and back. Two small classes with
 * published properties, one for the user's settings and one for the system part that it creates
 * through CreateSysSettings, give that text something real to carry. The tests write through the
 * Set calls or a settings text and read back through the Get calls, each on its own Holder, so no
 * state passes between them.
 */
#include "client/BaseSettings.h"

#include <gtest/gtest.h>

namespace {

class TTestSysSettings : public TBaseSysSettings {
  VIVUR_CLASS(TTestSysSettings)
 public:
  int Rounding = 2;
  void SetDefaults() override { Rounding = 2; }
};
VIVUR_DEFINE_CLASS(TTestSysSettings, TBaseSysSettings, nullptr, [](TClassBuilder<TTestSysSettings>& b) {
  b.Field("Rounding", TPropKind::Integer, &TTestSysSettings::Rounding).Def(2);
})

class TTestSettings : public TBaseSettings {
  VIVUR_CLASS(TTestSettings)
 public:
  // 970 is the highest kind the tables accept, so the kind 971 used below is the first one out of
  // range.
  TTestSettings() : TBaseSettings(970) {}
  QString Greeting = "سلام";
  bool ShowGrid = true;
  TBaseSysSettings* CreateSysSettings() override { return Create<TTestSysSettings>(); }
  void SetDefaults() override {
    Greeting = "سلام";
    ShowGrid = true;
    TBaseSettings::SetDefaults();
  }
};
VIVUR_DEFINE_CLASS(TTestSettings, TBaseSettings, nullptr, [](TClassBuilder<TTestSettings>& b) {
  b.Field("Greeting", TPropKind::WideString, &TTestSettings::Greeting);
  b.Field("ShowGrid", TPropKind::Boolean, &TTestSettings::ShowGrid).Def(1);
})

struct Holder {
  TTestSettings* s = Create<TTestSettings>();
  ~Holder() { s->Free(); }
  TTestSettings* operator->() { return s; }
};

}  // namespace

TEST(TBaseSettings, LevelsAndDefaults) {
  Holder s;
  EXPECT_EQ(s->GetFormDefNum(2), -62);
  EXPECT_EQ(s->GetMDDefNum(1), -27);
  EXPECT_EQ(s->GetFormDefNum(9), 0);
  EXPECT_EQ(s->GetMDDefNum(9), 0);
  s->SetSysFormDef(2, 14, false);  // a local definition for everyone
  EXPECT_EQ(s->GetFormDefNum(2), 14);
  s->SetUserFormDef(2, -3, false);  // the user's shipped choice beats it
  EXPECT_EQ(s->GetFormDefNum(2), -3);
  EXPECT_EQ(s->GetSysFormDefNum(2), 14);
  // With true as the last argument the 5 is not stored: the user's choice is dropped and the
  // lookup falls back to the system's 14.
  s->SetUserFormDef(2, 5, true);
  EXPECT_EQ(s->GetFormDefNum(2), 14);
  s->SetUserFormDef(971, 5, false);  // beyond MaxKind: ignored
  EXPECT_EQ(s->GetFormDefNum(971), 0);
  EXPECT_FALSE(s->HasUserFormDef(971));
}

TEST(TBaseSettings, SettingsTextRoundTrip) {
  Holder s;
  s->SetUserFormDef(7, 12, false);
  s->SetUserFormDef(3, -1, false);  // the shipped definition with maker id 1
  s->SetUserMDDef(4, 9, false);
  s->Greeting = "درود\r\n'نقل'";
  s->ShowGrid = false;
  const QString text = s->GetUserSettingsText();
  // Entries come out by ascending kind, not in the order they were set (7 before 3), with the N
  // lines before the M lines.
  EXPECT_TRUE(text.startsWith("N3=-1\rN7=12\rM4=9\r<<<DFMPART>>>")) << text.toStdString();

  Holder t;
  t->SetUserSettingsText(text);
  EXPECT_EQ(t->GetFormDefNum(3), -1);
  EXPECT_EQ(t->GetFormDefNum(7), 12);
  EXPECT_EQ(t->GetMDDefNum(4), 9);
  EXPECT_EQ(t->Greeting, s->Greeting);
  EXPECT_FALSE(t->ShowGrid);
  EXPECT_EQ(t->GetUserSettingsText(), text);

  // The system text carries the system component's properties.
  static_cast<TTestSysSettings*>(s->SysSettings())->Rounding = 4;
  s->SetSysMDDef(1, 77, false);
  t->SetSysSettingsText(s->GetSysSettingsText());
  EXPECT_EQ(static_cast<TTestSysSettings*>(t->SysSettings())->Rounding, 4);
  EXPECT_EQ(t->GetMDDefNum(1), 77);
}

TEST(TBaseSettings, ReadingIsTolerant) {
  Holder s;
  s->Greeting = "x";
  s->SetUserFormDef(5, 8, false);
  s->SetUserSettingsText("");  // no marker: tables cleared, component kept
  EXPECT_EQ(s->GetFormDefNum(5), -105);
  EXPECT_EQ(s->Greeting, "x");
  s->SetUserSettingsText("<<<DFMPART>>>");  // marker alone: defaults
  EXPECT_EQ(s->Greeting, "سلام");
  // CR, LF and CRLF all end an entry and blank lines are passed over. The malformed entries do not
  // stop the reading, so M2 and N2 after them still count.
  s->SetUserSettingsText("N5=0\rN6=abc\rN1001=4\rNx=3\rQ2=4\r\nM2=7\n\nN2=-1");
  EXPECT_EQ(s->GetFormDefNum(5), -105);  // 0: no choice
  EXPECT_EQ(s->GetFormDefNum(6), -109);
  EXPECT_EQ(s->GetMDDefNum(2), 7);
  EXPECT_EQ(s->GetFormDefNum(2), -1);
  // An unknown property in the description is skipped.
  s->SetUserSettingsText("<<<DFMPART>>>\robject TTestSettings\r\n  Vanished = 3\r\n  Greeting = 'ok'\r\nend\r\n");
  EXPECT_EQ(s->Greeting, "ok");
}
