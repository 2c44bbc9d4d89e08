/*
 * Exercises the accounting client's user and system settings: their reset values, the shipped
 * presets, which choice wins when several exist, and the text in which settings are saved and read
 * back. A choice made by the user goes before one made for the system, and that before the preset;
 * presets are negative numbers and 0 means none. Two helpers walk the published properties through
 * run-time type information, so a newly published property joins the round-trip tests by itself.
 * The definition numbers of AccHU are shared by the whole process, so tests either fill them first
 * or allow for both states.
 */
#include "client/AccHU.h"
#include "client/Settings.h"
#include "client/SysInf.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Owns one TSettings for the length of a test and frees it at the end. Don't copy one, because
// both destructors would free the same object.
struct Settings {
  TSettings* s = Create<TSettings>();
  ~Settings() { s->Free(); }
  TSettings* operator->() { return s; }
  TAccSysSettings* sys() { return s->GetSysSettings(); }
};

// Stands in for the application object. Local mode is on unless a test turns it off, Inf is
// borrowed and may be null, and a right is held just when its number is in Rights.
class TLocalHost : public ISettingsHost {
 public:
  bool Local = true;
  const TSysInf* Inf = nullptr;
  bool IsLocalMode() override { return Local; }
  const TSysInf* GetSysInf() override { return Inf; }
  bool HasRight(int facility) override { return Rights.count(facility) != 0; }
  std::set<int> Rights;
};

// Lets a TSysInf be built with nothing behind it: setters do nothing, and ReadLimitDates leaves
// both dates as the caller had them.
class TNoServer : public ISysInfHost {
 public:
  void SetMainCurrNum(int) override {}
  void SetGeoLocCodeStructure(int, int, int) override {}
  void LockArtsUpTo(TDateTime) override {}
  void PostArtsUpTo(TDateTime) override {}
  void ReadLimitDates(TDateTime&, TDateTime&) override {}
  TDateTime GetMaxArtDate(int) override { return 0; }
};

// Gives every stored value property of obj a value other than its reset one.
void changeEveryValue(TPersistent* obj) {
  for (const TPropInfo* p : obj->ClassInfo()->Props()) {
    // A property that is not stored never reaches the text, so a changed value could not come
    // back. Collections and nested objects are left to the tests, which fill them by hand.
    if (!p->IsStored(obj) || p->Kind == TPropKind::Collection || p->Kind == TPropKind::Class)
      continue;
    const QVariant v = p->Get(obj);
    switch (p->Kind) {
      case TPropKind::Boolean: p->Set(obj, !v.toBool()); break;
      case TPropKind::Integer: p->Set(obj, v.toLongLong() + 7); break;
      // The remainder wraps the last name round to the first, which keeps the value within the
      // enumeration.
      case TPropKind::Enum: p->Set(obj, (v.toLongLong() + 1) % p->Enum->Names.size()); break;
      // 2.25 has an exact binary form, so adding it brings no rounding of its own into the
      // comparison after reading back.
      case TPropKind::Float: p->Set(obj, v.toDouble() + 2.25); break;
      case TPropKind::Currency: p->Set(obj, QVariant::fromValue(Currency::fromRaw(123456789))); break;
      // Quotes, an apostrophe, Persian letters and a line break try the escaping, and the
      // property's name inside the value shows up two texts that were swapped.
      case TPropKind::WideString: p->Set(obj, QStringLiteral("«%1» ' آزمون\r\nخط دوم").arg(p->Name)); break;
      // FAIL ends just this helper, not the calling test, and can be used here because the
      // function returns void.
      default: FAIL() << p->Name.toStdString();
    }
  }
}

// The settings' own values (a component's Tag is no setting).
void expectSameValues(TPersistent* a, TPersistent* b) {
  for (const TPropInfo* p : a->ClassInfo()->Props()) {
    // Properties that come from TComponent are looked up by name and passed over, since they are
    // not part of the settings.
    if (p->Kind == TPropKind::Collection || p->Kind == TPropKind::Class ||
        TComponent::StaticClassInfo().FindProp(p->Name))
      continue;
    // The values are unwrapped so that Currency's own comparison decides, without relying on
    // QVariant being able to compare a custom type.
    if (p->Kind == TPropKind::Currency)
      EXPECT_EQ(p->Get(a).value<Currency>(), p->Get(b).value<Currency>()) << p->Name.toStdString();
    else
      EXPECT_EQ(p->Get(a), p->Get(b)) << p->Name.toStdString();
  }
}

// Props() counts inherited properties too; taking away the base's number leaves those the class
// adds. Publishing or removing a setting means changing the expected figure.
int countProps(const TClassInfo& ci, const TClassInfo& base) {
  return int(ci.Props().size() - base.Props().size());
}

}  // namespace

// ---- system settings

TEST(TAccSysSettings, PublishesItsSettingsWithTheirResetValues) {
  EXPECT_EQ(countProps(TAccSysSettings::StaticClassInfo(), TBaseSysSettings::StaticClassInfo()), 113);
  Settings s;
  for (int i = 0; i < TariffParamCount; ++i)
    EXPECT_EQ(s.sys()->GetTariffPoints(i), 10) << i;
  // Valid indexes run from 0 to 16. Outside them the answer is 0, which cannot be mistaken for the
  // reset value of 10.
  EXPECT_EQ(s.sys()->GetTariffPoints(17), 0);
  EXPECT_EQ(s.sys()->GetTariffPoints(-1), 0);
  EXPECT_EQ(s.sys()->ProformaDefSeries, 1);
  EXPECT_EQ(s.sys()->SEDMatLevel, 2);
  EXPECT_TRUE(s.sys()->SEDSumNonFirms);
  EXPECT_TRUE(s.sys()->CEDSumNonFirms);
  EXPECT_EQ(s.sys()->SMTPPort, 25);
  EXPECT_EQ(s.sys()->SMTPTimeOut, 60);
  EXPECT_EQ(s.sys()->SMTPAuthentication, 1);
  EXPECT_EQ(s.sys()->WTRDDKs()->Count(), 0);
}

TEST(TAccSysSettings, TariffPointsAndAuxiliaryCentresByIndex) {
  Settings s;
  // 16 is the last index and reaches the named property trpt_DebSide: the indexed and the named
  // access share one value.
  s.sys()->SetTariffPoints(16, 4);
  EXPECT_EQ(s.sys()->trpt_DebSide, 4);
  s.sys()->SetTariffPoints(17, 9);  // no such parameter: nothing changes
  // Stops before 16, which was set to 4 above.
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(s.sys()->GetTariffPoints(i), 10);
  const struct {
    int index;
    const char* caption;
  } names[] = {{0, "مشتري"}, {7, "مركز فروش"}, {14, "مقايسه محل جغرافيايي مشتري و مركز فروش"},
               {16, "طرف بدهكار"}, {17, ""}, {-1, ""}};
  for (const auto& n : names)
    EXPECT_EQ(TAccSysSettings::GetTariffParamName(n.index), QString::fromUtf8(n.caption)) << n.index;

  // Here the index is the number in the property's name, 3 for SRevAux03ICKey, up to 10. Writing
  // to 11 is ignored, and reading it gives 0.
  s.sys()->SetAuxIC(3, 41);
  EXPECT_EQ(s.sys()->SRevAux03ICKey, 41);
  EXPECT_EQ(s.sys()->GetAuxIC(3), 41);
  s.sys()->SetAuxIC(10, 5);
  EXPECT_EQ(s.sys()->SRevAux10ICKey, 5);
  s.sys()->SetAuxIC(11, 6);
  EXPECT_EQ(s.sys()->GetAuxIC(11), 0);
  EXPECT_EQ(s.sys()->GetAuxIC(-1), 0);
}

TEST(TWTRDDKs, ChoicesPerEventKind) {
  Settings s;
  TWTRDDKs* d = s->WTRDDKs();
  // The arguments are the event kind, the definition kind, true for a column set or false for a
  // form, true to clear, and the number to store.
  d->SetDef(7, 830, false, true, 12);  // clearing without an item adds none
  EXPECT_EQ(d->Count(), 0);
  d->SetDef(7, 831, true, false, 12);  // 831 has no column set: item added, nothing stored
  // ASSERT, because the next line dereferences the item that is found.
  ASSERT_EQ(d->Count(), 1);
  EXPECT_EQ(d->FindByTransKind(7)->TransKindKey, 7);
  EXPECT_EQ(d->GetDef(7, 831, true), 0);
  EXPECT_EQ(d->GetDef(7, 831, false), 0);
  d->SetDef(7, 831, false, false, 12);
  d->SetDef(7, 858, true, false, -340);
  EXPECT_EQ(d->FindByTransKind(7)->ZfdTransDlg, 12);
  EXPECT_EQ(d->FindByTransKind(7)->MDTransRep, -340);
  EXPECT_TRUE(d->HasFormDef(7, 831));
  // -340 is stored and can be read, but HasMDDef counts just positive numbers, those of local
  // definitions.
  EXPECT_FALSE(d->HasMDDef(7, 858));  // a shipped one is not local
  EXPECT_FALSE(d->HasFormDef(8, 831));
  EXPECT_EQ(d->GetDef(7, 500, false), 0);
  // Clearing ignores the 99 passed with it and stores 0. The item itself stays, so the count is
  // still 1.
  d->SetDef(7, 831, false, true, 99);
  EXPECT_EQ(d->GetDef(7, 831, false), 0);
  EXPECT_EQ(d->Count(), 1);
  // Ties each definition kind to the property that holds it. A mix-up between two kinds, or
  // between form and column set, shows here because the property is read directly.
  const struct {
    int kind;
    bool columnSet;
    int TWTRDDK::*prop;
  } props[] = {{830, false, &TWTRDDK::ZfdTransList}, {830, true, &TWTRDDK::MDTransList},
               {832, false, &TWTRDDK::ZfdFixTranses}, {832, true, &TWTRDDK::MDFixTranses},
               {833, false, &TWTRDDK::ZfdFixTransDlg}, {858, false, &TWTRDDK::ZfdTransRep},
               {859, false, &TWTRDDK::ZfdTRAggedRep}, {859, true, &TWTRDDK::MDTRAggedRep},
               {892, false, &TWTRDDK::ZfdOUTransRep}, {892, true, &TWTRDDK::MDOUTransRep}};
  for (const auto& p : props) {
    // The flag adds 1 for a column set, so the two numbers stored for one kind differ: 830 for the
    // form, 831 for the column set.
    d->SetDef(9, p.kind, p.columnSet, false, p.kind + p.columnSet);
    EXPECT_EQ(d->FindByTransKind(9)->*p.prop, p.kind + p.columnSet) << p.kind;
  }
}

TEST(TAccSysSettings, TextRoundTripAndReset) {
  Settings a;
  changeEveryValue(a.sys());
  // The helper skips collections and the choices per kind are no properties, so one of each is
  // added by hand to take part in the round trip.
  a.sys()->WTRDDKs()->SetDef(4, 830, true, false, 17);
  a->SetSysFormDef(12, 33, false);
  const QString text = a->GetSysSettingsText();

  Settings b;
  b->SetSysSettingsText(text);
  expectSameValues(a.sys(), b.sys());
  EXPECT_EQ(b.sys()->WTRDDKs()->GetDef(4, 830, true), 17);
  EXPECT_EQ(b->GetSysFormDefNum(12), 33);
  // Writing again what was read must give the same text, which also catches values that are read
  // but not written back.
  EXPECT_EQ(b->GetSysSettingsText(), text);

  // Another system's text that has no SMTP server leaves none behind.
  Settings c;
  c.sys()->SMTPServerName = QStringLiteral("mail.example");
  c.sys()->SMTPPort = 587;
  b->SetSysSettingsText(c->GetSysSettingsText());
  EXPECT_EQ(b.sys()->SMTPServerName, "mail.example");
  // Reading replaces instead of merging: the server name, port 587 and event choices of earlier
  // texts all have to fall back to their reset values.
  b->SetSysSettingsText(Settings()->GetSysSettingsText());
  EXPECT_TRUE(b.sys()->SMTPServerName.isEmpty());
  EXPECT_EQ(b.sys()->SMTPPort, 25);
  EXPECT_EQ(b.sys()->WTRDDKs()->Count(), 0);
}

// ---- settings object

TEST(TSettings, PublishesTheUserSettings) {
  EXPECT_EQ(countProps(TSettings::StaticClassInfo(), TBaseSettings::StaticClassInfo()), 315);
  Settings s;
  // The highest kind that has choices; the preset loops below run up to it.
  EXPECT_EQ(s->MaxKind(), 970);
  EXPECT_TRUE(s->UseSysSTD);
  EXPECT_EQ(s->SMTPPort, 25);
  EXPECT_EQ(s->CostTransParamsInvRels, 127);
  EXPECT_EQ(s->ArtPrnCreIndent, 5);
  EXPECT_EQ(s->XDateLedgerKind, dlkxSysMonths);
  EXPECT_EQ(s->MLBGroups, "1\r0\r256");
  // Both lists start with one level, not empty. ForTranses is what tells the two otherwise equal
  // lists apart.
  for (TWARLevels* levels : {s->WARLevels(), s->WTRARLevels()}) {
    ASSERT_EQ(levels->Count(), 1);
    EXPECT_EQ(levels->Items(0)->Kind, 3);
    EXPECT_EQ(levels->Items(0)->OULevel, 3);
    EXPECT_TRUE(levels->Items(0)->HideNulls);
    EXPECT_EQ(levels->Items(0)->EnumWFC, 3);
  }
  EXPECT_FALSE(s->WARLevels()->ForTranses());
  EXPECT_TRUE(s->WTRARLevels()->ForTranses());
}

TEST(TSettings, Presets) {
  Settings s;
  // The telling rows (0: no preset of that sort).
  const struct {
    // A kind can have one sort of preset without the other: 1 has a column set but no form. 0 and
    // 971 lie just outside the kinds and give 0 without failing.
    int kind, form, columnSet;
  } rows[] = {{1, 0, -27},    {2, -62, -23},       {3, -91, -25}, {4, -93, -24}, {9, -816, -356},
              {182, -195, -119}, {181, 0, 0},      {970, 0, 0},   {0, 0, 0},     {971, 0, 0}};
  for (const auto& r : rows) {
    EXPECT_EQ(s->GetFormDef(r.kind), r.form) << r.kind;
    EXPECT_EQ(s->GetMDDef(r.kind), r.columnSet) << r.kind;
  }
  for (auto [kind, form] : {std::pair{108, -112}, {110, -114}, {459, -521}, {460, -523}})
    EXPECT_EQ(s->GetFormDef(kind), form) << kind;
  // Every preset names a distinct shipped row within its range.
  std::set<int> forms, columnSets;
  int formKinds = 0, columnSetKinds = 0;
  for (int k = 0; k <= 970; ++k) {
    // The condition skips kinds without a preset, so the checks and the count cover just those
    // that have one.
    if (const int f = s->GetFormDef(k)) {
      ++formKinds;
      EXPECT_TRUE(-f >= 62 && -f <= 1220) << k;
      // insert reports false when the number is already there, that is, when two kinds would open
      // the same shipped form.
      EXPECT_TRUE(forms.insert(f).second) << k;
    }
    if (const int m = s->GetMDDef(k)) {
      ++columnSetKinds;
      EXPECT_TRUE(-m >= 23 && -m <= 676) << k;
      EXPECT_TRUE(columnSets.insert(m).second) << k;
    }
  }
  EXPECT_EQ(columnSetKinds, 468);
  // 794, and the kind of the helper variable once start-up has set it.
  EXPECT_EQ(formKinds, AccDDId(VariablePresetDDIdSlot) < 0 ? 794 : 795);
  // One kind gets its preset from the variable slot, so it may have a form by now and is left out
  // of the list.
  for (int k : {181, 185, 227, 231, 232, 606, 773, 836, 930, 969, 970})
    if (k != AccDDId(VariablePresetDDIdSlot)) {
      EXPECT_EQ(s->GetFormDef(k), 0) << k;
    }
  for (int k : {112, 142, 193, 406, 830, 955, 969, 970})
    EXPECT_EQ(s->GetMDDef(k), 0) << k;
}

TEST(TSettings, VariableKindPresetOnlyOnceItsVariableIsSet) {
  // Without this call AccDDId gives -1 and no kind could be looked up, whichever tests ran before.
  InitAccDDIds();
  const int kind = AccDDId(VariablePresetDDIdSlot);
  ASSERT_GT(kind, 0);
  Settings s;
  EXPECT_EQ(s->GetFormDef(kind), -VariablePresetFormId);
  // The shortcuts read the kinds of their slots.
  const struct {
    int (TSettings::*get)();
    int slot;
    bool columnSet;
  } shortcuts[] = {
      {&TSettings::GetArtDlgFormDef, ArtDlgDDIdSlot, false},
      {&TSettings::GetArtLineDlgFormDef, ArtLineDlgDDIdSlot, false},
      {&TSettings::GetArtListFormDef, ArtListDDIdSlot, false},
      {&TSettings::GetTransListFormDef, TransListDDIdSlot, false},
      {&TSettings::GetTransSrchFormDef, TransSrchDDIdSlot, false},
      {&TSettings::GetAccTransDetNFormDef, AccTransDetNDDIdSlot, false},
      {&TSettings::GetAccTransDetFormDef, AccTransDetDDIdSlot, false},
      {&TSettings::GetDetTransAccFormDef, DetTransAccDDIdSlot, false},
  };
  // Adding the slot gives each shortcut a number of its own, so one that reads another's slot
  // returns a wrong value.
  for (const auto& sc : shortcuts) {
    s->SetUserFormDef(AccDDId(sc.slot), 500 + sc.slot, false);
    // The wrapper's arrow operator does not cover calls through a member pointer, hence the raw
    // pointer s.s.
    EXPECT_EQ((s.s->*sc.get)(), 500 + sc.slot) << sc.slot;
  }
  // These getters are const and the form getters above are not, so their pointer types differ and
  // they need a table of their own.
  const struct {
    int (TSettings::*get)() const;
    int slot;
  } mdShortcuts[] = {{&TSettings::GetArtPrnTmplMDDef, ArtPrnTmplDDIdSlot},
                     {&TSettings::GetArtEditMDDef, ArtEditDDIdSlot},
                     {&TSettings::GetArtListMDDef, ArtListDDIdSlot},
                     {&TSettings::GetTransListMDDef, TransListDDIdSlot},
                     {&TSettings::GetTransSrchMDDef, TransSrchDDIdSlot},
                     {&TSettings::GetAccTransDetNMDDef, AccTransDetNDDIdSlot},
                     {&TSettings::GetAccTransDetMDDef, AccTransDetDDIdSlot},
                     {&TSettings::GetDetTransAccMDDef, DetTransAccDDIdSlot}};
  for (const auto& sc : mdShortcuts) {
    s->SetUserMDDef(AccDDId(sc.slot), 700 + sc.slot, false);
    EXPECT_EQ((s.s->*sc.get)(), 700 + sc.slot) << sc.slot;
  }
}

TEST(TSettings, LocalModeForms) {
  Settings s;
  TLocalHost host;
  s->Host = &host;
  // In local mode two shipped forms are exchanged for others: -112 becomes -1035 and -114 becomes
  // -1036. The preset of 182 is not affected.
  EXPECT_EQ(s->GetFormDef(108), -1035);
  EXPECT_EQ(s->GetFormDef(110), -1036);
  EXPECT_EQ(s->GetFormDef(182), -195);
  s->SetUserFormDef(108, 5, false);
  // A form of the user's own is returned as chosen, also in local mode.
  EXPECT_EQ(s->GetFormDef(108), 5);
  s->SetSysFormDef(110, -114, false);  // chosen or preset, the same shipped row
  EXPECT_EQ(s->GetFormDef(110), -1036);
  host.Local = false;
  // Clearing the user's choice brings the preset back. With local mode off, 110 reads -114 again,
  // so the exchange happens on reading and the stored number never changes.
  s->SetUserFormDef(108, 0, true);
  EXPECT_EQ(s->GetFormDef(108), -112);
  EXPECT_EQ(s->GetFormDef(110), -114);
}

TEST(TSettings, PayrollEventChoices) {
  Settings s;
  // An event kind of 0 or below means no particular event, and the general choice for the
  // definition kind is used; -3 therefore gives the preset -27 of kind 1.
  EXPECT_EQ(s->GetWTRFormDef(0, 2), s->GetFormDef(2));
  EXPECT_EQ(s->GetWTRMDDef(-3, 1), -27);
  EXPECT_EQ(s->GetWTRFormDef(7, 830), 0);  // no item for 7 anywhere
  s.sys()->WTRDDKs()->SetDef(7, 830, false, false, -40);
  EXPECT_EQ(s->GetWTRFormDef(7, 830), -40);
  s->WTRDDKs()->SetDef(7, 830, false, false, 15);
  EXPECT_EQ(s->GetWTRFormDef(7, 830), 15);
  // The system's getter passes over the user's 15 and still gives -40.
  EXPECT_EQ(s->GetSysWTRFormDef(7, 830), -40);
  s->SetSysMDDef(1, 9, false);
  EXPECT_EQ(s->GetSysWTRMDDef(0, 1), 9);
  // Clearing the system's choice uncovers the shipped preset again.
  s->SetSysMDDef(1, 0, true);
  EXPECT_EQ(s->GetSysWTRMDDef(0, 1), -27);
  // The user already has an item for event 7, but without this column set. The system's 21 is
  // still found, so the fallback works value by value and not item by item.
  s.sys()->WTRDDKs()->SetDef(7, 858, true, false, 21);
  EXPECT_EQ(s->GetWTRMDDef(7, 858), 21);
}

TEST(TSettings, GettersThatFollowTheSystem) {
  Settings s;
  s->STDPriceOrg = 1;
  s.sys()->STDPriceOrg = 2;
  EXPECT_EQ(s->GetPriceOrg(), 2);  // UseSysSTD by default
  s->UseSysSTD = false;
  EXPECT_EQ(s->GetPriceOrg(), 1);
  // Each row names a switch, the user's value, the system's value and the getter that picks
  // between them.
  const struct {
    bool TSettings::*flag;
    int TSettings::*own;
    int TAccSysSettings::*sys;
    int (TSettings::*get)() const;
  } rows[] = {
      {&TSettings::UseSalesSysDefSeries, &TSettings::InvoiceDefSeries, &TAccSysSettings::InvoiceDefSeries,
       &TSettings::GetInvoiceDefSeries},
      {&TSettings::UseSysInvQrtArtDefSeries, &TSettings::InvQrtArtDefSeries, &TAccSysSettings::InvQrtArtDefSeries,
       &TSettings::GetInvQrtArtDefSeries},
      {&TSettings::UseSysInvQrtTransDef, &TSettings::InvQrtTransKind, &TAccSysSettings::InvQrtTransKind,
       &TSettings::GetInvQrtTransKind},
      {&TSettings::UseSysCostDefSeries, &TSettings::CostArtCostKind, &TAccSysSettings::CostArtCostKind,
       &TSettings::GetCostArtCostKind},
      {&TSettings::UseSysCostTransDef, &TSettings::CostTransInvRel, &TAccSysSettings::CostTransInvRel,
       &TSettings::GetCostTransInvRel},
      {&TSettings::UseSysSrvTransDef, &TSettings::SrvTransKind, &TAccSysSettings::SrvTransKind,
       &TSettings::GetSrvTransKind},
      {&TSettings::UseSalesSysDefEntities, &TSettings::SDDSalesCenter, &TAccSysSettings::SDDSalesCenter,
       &TSettings::GetSDDSalesCenter},
      {&TSettings::UseSalesSysDefFF, &TSettings::SDDMatSumDisplay, &TAccSysSettings::SDDMatSumDisplay,
       &TSettings::GetSDDMatSumDisplay},
      {&TSettings::UseSysSTD, &TSettings::STDStockCode, &TAccSysSettings::STDStockCode,
       &TSettings::GetSTDStockCode},
  };
  for (const auto& r : rows) {
    // Different numbers on the two sides show which one the getter took, and trying both switch
    // positions proves that it follows its own switch.
    s.s->*r.own = 31;
    s.sys()->*r.sys = 32;
    s.s->*r.flag = true;
    EXPECT_EQ((s.s->*r.get)(), 32);
    s.s->*r.flag = false;
    EXPECT_EQ((s.s->*r.get)(), 31);
  }
  // A bool does not fit the table of int settings. The system's value is still false, so false is
  // the proof that the user's true was passed over.
  s->SDDNoCurrInAcc = true;
  s->UseSalesSysDefAcc = true;
  EXPECT_FALSE(s->GetSDDNoCurrInAcc());
}

TEST(TSettings, DateLedgerKinds) {
  Settings s;
  TLocalHost host;
  TNoServer server;
  // inf is built on server, so server has to be declared first and outlive it.
  TSysInf inf(server);
  // Just dlkxSysMonths depends on the calendar in use: 0 when solar, 1 when not, and 0 when there
  // is no TSysInf to ask. The rows for Persian and Christian months set solar the other way round
  // to show that it does not matter to them.
  const struct {
    TXDateLedgerKind setting;
    bool hasInf, solar;
    int period;
  } rows[] = {{dlkxSysMonths, false, false, 0},      {dlkxSysMonths, true, true, 0},
              {dlkxSysMonths, true, false, 1},       {dlkxPersianMonths, true, false, 0},
              {dlkxChristianMonths, true, true, 1},  {dlkxSeasons, true, true, 2},
              {dlkxQuarters, true, true, 3},         {dlkxDays, true, true, 4},
              {dlkxPersianWeeks, true, true, 5},     {dlkxChristianWeeks, true, true, 6},
              {dlkxFY, true, true, 7},               {dlkxCustom, true, true, 8}};
  EXPECT_EQ(s->GetDateLedgerKind(), 0);  // no application object
  s->Host = &host;
  for (const auto& r : rows) {
    host.Inf = r.hasInf ? &inf : nullptr;
    inf.IsSolar = r.solar;
    // One assignment sets all five settings, so every getter below must give the same period.
    s->XDateLedgerKind = s->DueXDateLedgerKind = s->InvTransAggXDateLedgerKind = s->SalesTrAggXDateLedgerKind =
        s->SetBrfXDateLedgerKind = r.setting;
    for (int (TSettings::*get)() const :
         {&TSettings::GetDateLedgerKind, &TSettings::GetDueDateLedgerKind, &TSettings::GetInvTransAggDateLedgerKind,
          &TSettings::GetSalesTrAggDateLedgerKind, &TSettings::GetSetBrfDateLedgerKind})
      EXPECT_EQ((s.s->*get)(), r.period) << int(r.setting) << " solar " << r.solar;
  }
  // Each getter reads its own setting.
  s->XDateLedgerKind = dlkxDays;
  // With two settings now different, a getter that read its neighbour's would be caught.
  s->SetBrfXDateLedgerKind = dlkxFY;
  EXPECT_EQ(s->GetDateLedgerKind(), 4);
  EXPECT_EQ(s->GetSetBrfDateLedgerKind(), 7);
}

TEST(TSettings, MLBGroupsAsNumbers) {
  Settings s;
  // The 9 must be gone afterwards: the list is emptied before it is filled.
  QList<int> groups{9};
  s->GetMLBGroups(&groups);
  EXPECT_EQ(groups, (QList<int>{1, 0, 256}));
  // Both "\r" and "\r\n" separate entries, "x" counts as 0 so that later ones keep their places,
  // and the final separator adds no entry.
  s->MLBGroups = QStringLiteral("5\rx\r\n7\r");
  s->GetMLBGroups(&groups);
  EXPECT_EQ(groups, (QList<int>{5, 0, 7}));
  s->GetMLBGroups(nullptr);  // nothing to fill
}

TEST(TSettings, UserTextRoundTripAndDefaults) {
  Settings a;
  changeEveryValue(a.s);
  a->WTRDDKs()->SetDef(3, 892, true, false, 8);
  // One list has its default item changed and the other gets a second one, so reading must restore
  // both contents and count without adding to the defaults already there.
  a->WARLevels()->Items(0)->OUMode = 2;
  a->WTRARLevels()->Add()->Kind = 5;
  a->SetUserMDDef(40, 6, false);
  const QString text = a->GetUserSettingsText();

  Settings b;
  b->SetUserSettingsText(text);
  expectSameValues(a.s, b.s);
  EXPECT_EQ(b->WTRDDKs()->GetDef(3, 892, true), 8);
  EXPECT_EQ(b->WARLevels()->Items(0)->OUMode, 2);
  ASSERT_EQ(b->WTRARLevels()->Count(), 2);
  EXPECT_EQ(b->WTRARLevels()->Items(1)->Kind, 5);
  EXPECT_EQ(b->GetMDDef(40), 6);
  EXPECT_EQ(b->GetUserSettingsText(), text);

  // A text without a form-description part leaves every default.
  Settings c, fresh;
  // "N5=3" is the choice of form 3 for kind 5. It is read although the part holding the properties
  // is absent.
  c->SetUserSettingsText(QStringLiteral("N5=3\r"));
  expectSameValues(fresh.s, c.s);
  EXPECT_EQ(c->MLBGroups, "1\r0\r256");
  EXPECT_TRUE(c->SMTPServerName.isEmpty());
  EXPECT_EQ(c->GetFormDef(5), 3);
  // A marker alone resets what an earlier text changed.
  b->SetUserSettingsText(QString::fromLatin1(SettingsDfmMarker));
  expectSameValues(fresh.s, b.s);
  // The levels go back to their one default item, whereas the event choices go back to none.
  EXPECT_EQ(b->WARLevels()->Count(), 1);
  EXPECT_EQ(b->WTRDDKs()->Count(), 0);
}

TEST(TSettings, SmtpPasswordsNeverTravelInTexts) {
  Settings s;
  s->SetSMTPPassword(QStringLiteral("user-secret"));
  s.sys()->SetSMTPPassword(QStringLiteral("system-secret"));
  // The password can also be set by its published name, so leaving it out of the texts has to be a
  // matter of writing and not of hiding the property.
  SetPropValue(s.sys(), QStringLiteral("SMTPPassword"), QStringLiteral("system-secret2"));
  EXPECT_EQ(s.sys()->SMTPPassword(), "system-secret2");
  EXPECT_TRUE(s->SMTPPasswordEdit().Changed());
  for (const QString& text : {s->GetUserSettingsText(), s->GetSysSettingsText()}) {
    EXPECT_FALSE(text.contains(QLatin1String("SMTPPassword"), Qt::CaseInsensitive));
    // Looking for the value as well would catch a password written under some other name.
    EXPECT_FALSE(text.contains(QLatin1String("secret")));
  }
  // A forged or old text that carries one has it dropped.
  Settings t;
  t->SetUserSettingsText(QStringLiteral("<<<DFMPART>>>\robject TSettings\r\n  SMTPPassword = 'x1'\r\n"
                                        "  SMTPUserName = 'u'\r\nend\r\n"));
  // The lower case spelling matters because property names in such a text are read without regard
  // to case. The user name beside the password above is still taken over.
  t->SetSysSettingsText(QStringLiteral("<<<DFMPART>>>\robject TAccSysSettings\r\n  smtppassword = 'x2'\r\nend\r\n"));
  EXPECT_EQ(t->SMTPUserName, "u");
  EXPECT_TRUE(t->SMTPPassword().isEmpty());
  EXPECT_FALSE(t->SMTPPasswordEdit().Changed());
  EXPECT_TRUE(t.sys()->SMTPPassword().isEmpty());
  // Dropping it must also leave the edit state alone, or an old text would look like a password
  // just typed.
  EXPECT_FALSE(t.sys()->SMTPPasswordEdit().Changed());
  // Reading a text forgets what was typed and not sent.
  s->SetUserSettingsText(QString::fromLatin1(SettingsDfmMarker));
  EXPECT_FALSE(s->SMTPPasswordEdit().Changed());
}

TEST(StripSmtpPassword, RemovesThePasswordAtEveryLevel) {
  // The part before the marker holds the choices per kind and has to come through untouched.
  const QString head = QStringLiteral("N2=5\r<<<DFMPART>>>\r");
  const QString plain = head + QStringLiteral("object TSettings\r\n  SMTPPort = 26\r\nend\r\n");
  const struct {
    QString in;
    bool changed;
  } cases[] = {
      {QStringLiteral("N2=5\rM3=4\r"), false},
      {plain, false},
      {QString::fromLatin1(SettingsDfmMarker), false},
      {head + QStringLiteral("object TSettings\r\n  SMTPPassword = 'p1'\r\n  SMTPPort = 26\r\nend\r\n"), true},
      {head + QStringLiteral("object TSettings\r\n  smtpPASSWORD = 'p1' +\r\n    'p2'\r\nend\r\n"), true},
      {head + QStringLiteral("object TSettings\r\n  WTRDDKs = <\r\n    item\r\n      SMTPPassword = 'p1'\r\n"
                             "    end>\r\n  object X: TAccSysSettings\r\n    SMTPPassword = 'p2'\r\n  end\r\nend\r\n"),
       true},
  };
  for (const auto& c : cases) {
    const QString out = StripSmtpPassword(c.in);
    // A text without a password comes back exactly as it was; it is not reformatted on the way.
    EXPECT_EQ(out != c.in, c.changed) << c.in.toStdString();
    // "'p" occurs in the inputs just at the start of a password, so this also catches the second
    // half of a value continued over two lines.
    EXPECT_FALSE(out.contains(QLatin1String("'p")));
    // Without a marker indexOf gives -1, and left(-1) returns the whole text, so the check then
    // covers all of it.
    EXPECT_TRUE(out.startsWith(c.in.left(c.in.indexOf(QLatin1String("<<<")))));
  }
  // What is left is the same text without the password.
  EXPECT_EQ(StripSmtpPassword(head + QStringLiteral("object TSettings\r\n  SMTPPassword = 'p1'\r\n"
                                                    "  SMTPPort = 26\r\nend\r\n")),
            plain);
  // A password outside an object, or after its end, makes the function throw instead of handing
  // back a text that may still contain it.
  for (const QString& bad : {head + QStringLiteral("SMTPPassword = 'p1'"),
                             head + QStringLiteral("object TSettings\r\nend\r\nSMTPPassword = 'p1'\r\n")})
    EXPECT_THROW(StripSmtpPassword(bad), Exception) << bad.toStdString();
}
