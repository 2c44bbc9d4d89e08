// The accounting application object: the client settings it keeps, what a
// login through the in-process server brings on both backends, local mode,
// and the visibility of menus and fields by the user's software levels.
#include "client/AccRequestEval.h"
#include "client/OrvaSecurity.h"
#include "client/UserSessions.h"
#include "client/tests/CltAppFixture.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/LoginDlgs.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdHooks.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/db/DbServer.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/os/Registry.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/ChildrenOf.h"
#include "platform/testkit/DbFixture.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "server/RemoteRequests.h"
#include "server/ServerSchema.h"
#include "server/VivURSrvDM.h"
#include "server/tests/SchemaDatabase.h"
#include "server/tests/TestEndpoint.h"

#include <QBuffer>
#include <QDir>
#include <QMenu>
#include <QFile>
#include <optional>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

// The same constant the application object takes its key from, so the tests write and read exactly
// where it looks.
const QString kKey = QString::fromLatin1(SAccClientSettingsKey);

// Each test reads and writes a client settings store of its own.
class AccCltAppSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    // The variable has to be set before the first TRegistry is opened. Otherwise the tests would
    // read and write the settings of the person running them.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(testkit::tempDir()));
    app = Create<TAccCltApp>(nullptr);
  }
  void TearDown() override { app->Free(); }
  // Opens the key with creation allowed, so even store({}) has an effect: it makes an existing key
  // without values. The ASSERT inside returns from this function alone and not from the calling
  // test.
  void store(std::initializer_list<std::pair<const char*, const char*>> values) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    for (const auto& [name, value] : values)
      reg.WriteString(QString::fromLatin1(name), QString::fromUtf8(value));
  }
  // Keeps three cases apart which an empty text would hide: no such key, a key without the value,
  // and a value that is stored but empty. The tests on the emptied database name depend on that.
  static QString stored(const QString& name, const QString& subkey = QString()) {
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(kKey + subkey))
      return QStringLiteral("<no key>");
    return reg.ValueExists(name) ? reg.ReadString(name) : QStringLiteral("<none>");
  }
  TAccCltApp* app = nullptr;
};

// The key exists but holds nothing. The defaults are not all zero: TBGS must come out as 0xFF,
// with every flag set, while the kinds' levels and the Inc choices start off.
TEST_F(AccCltAppSettings, AnEmptyKeyGivesTheDefaults) {
  store({});
  app->PrefSW = 0;
  app->ReadRegSettings();
  EXPECT_EQ(app->GetServerName(), QString());
  EXPECT_FALSE(app->IsSOAPConn());
  EXPECT_EQ(app->PrefSW, 0);
  for (bool inc : app->IncSW)
    EXPECT_FALSE(inc);
  EXPECT_EQ(app->TBGS, 0xFF);
  EXPECT_FALSE(app->IsLatinCalendar());
  for (int k = 0; k < RegSWKindCount; ++k)
    EXPECT_EQ(app->RequestEval()->GetSWInf(k).Level, 0) << k;
  EXPECT_EQ(app->DBName, QString());
}

// TBGS is a text with one character per flag, the lowest bit first. A 0 clears its bit; other
// characters and missing ones leave it set. So 10 gives 0xFD, 11111110 gives 0x7F and an empty
// text gives 0xFF.
TEST_F(AccCltAppSettings, StoredValuesAreReadAsTheyStand) {
  struct Case {
    const char* PrefSW;
    int WantPrefSW;
    const char* TBGS;
    uint8_t WantTBGS;
  } cases[] = {
      {"3", 3, "10", 0xFD},                 // only flag 1 cleared
      {"16", 5, "0000000011", 0x00},        // beyond 15: unchanged; only eight characters count
      {"-1", 5, "11111110", 0x7F},
      {"15", 15, "", 0xFF},
      {"abc", 5, "x0", 0xFD},               // not an integer: -1
  };
  for (const Case& c : cases) {
    store({{"Host", "srv:8443"}, {"DBName", "_VivUR_a"}, {"PrefSW", c.PrefSW}, {"TBGS", c.TBGS},
           {"IncAcc", "1"}, {"IncCFC", "0"}, {"IncInv", "x"}, {"IncSales", "2"}, {"IncWage", "-1"},
           {"UseSOAP", "1"}, {"CalenLatin", "1"}});
    // 5 is the marker for an unchanged value: a stored number outside 0 to 15, or a text that is
    // no number, must leave it alone. It is set again in each pass because the first row really
    // changes it to 3.
    app->PrefSW = 5;
    app->ReadRegSettings();
    EXPECT_EQ(app->PrefSW, c.WantPrefSW) << c.PrefSW;
    EXPECT_EQ(app->TBGS, c.WantTBGS) << c.TBGS;
    // The stored texts are 1, 0, x, 2 and -1 in this order. Just the numbers above zero count as
    // yes, so the first and the fourth are true and the unreadable x is false.
    EXPECT_EQ(app->IncSW, (std::array<bool, 5>{true, false, false, true, false}));
    EXPECT_EQ(app->GetServerName(), QStringLiteral("srv:8443"));
    EXPECT_EQ(app->DBName, QStringLiteral("_VivUR_a"));
    EXPECT_TRUE(app->IsSOAPConn());
    EXPECT_TRUE(app->IsLatinCalendar());
  }
}

// The subkey's last character is the kind's number as a hexadecimal digit, so SWA belongs to kind
// 10 and SWF to kind 15. Levels run from 0 to 3; the stored 4 and the unreadable x both leave
// their kinds at 0.
TEST_F(AccCltAppSettings, RequestedLevelsComeFromTheKindSubkeys) {
  store({});
  const std::pair<const char*, const char*> ctrl[] = {{"\\SW0", "3"}, {"\\SW1", "1"}, {"\\SWA", "2"},
                                                      {"\\SWF", "3"}, {"\\SW2", "4"}, {"\\SW3", "x"}};
  for (const auto& [sub, value] : ctrl) {
    // A new TRegistry for each subkey, so that the full path is opened from the start and not
    // relative to the key opened before.
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey + QString::fromLatin1(sub), true));
    reg.WriteString(QStringLiteral("Ctrl"), QString::fromLatin1(value));
  }
  app->ReadRegSettings();
  // Indexed by kind: 3 and 1 at places 0 and 1, the 2 of SWA at place 10 and the 3 of SWF at place
  // 15. Places 2 and 3 are the refused values.
  const int want[RegSWKindCount] = {3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3};
  for (int k = 0; k < RegSWKindCount; ++k)
    EXPECT_EQ(app->RequestEval()->GetSWInf(k).Level, want[k]) << k;
}

// Closing after a logout keeps the stored choices; only the database name
// is emptied.
TEST_F(AccCltAppSettings, WritingWithoutASessionKeepsTheStoredChoices) {
  // These are the choices of an earlier session. The object below gets a different PrefSW without
  // ever reading them, so a careless write would replace the stored 2 by 4.
  store({{"DBName", "_VivUR_a"}, {"PrefSW", "2"}, {"IncAcc", "1"}, {"IncWage", "1"}, {"UseSOAP", "1"}});
  app->SetServerHost(QStringLiteral("srv"));
  app->PrefSW = 4;
  app->TBGS = 0xFD;
  app->SetCalenLatin(true);
  // Kind 11, to check that the subkey is written with the digit B, the counterpart of the
  // hexadecimal names used for reading.
  app->RequestEval()->GetSWInf(11).Level = 2;
  app->WriteRegSettings();
  // An empty text and not the marker for a missing value: the name is overwritten, not deleted.
  EXPECT_EQ(stored(QStringLiteral("DBName")), QString());
  EXPECT_EQ(stored(QStringLiteral("PrefSW")), QStringLiteral("2"));
  EXPECT_EQ(stored(QStringLiteral("IncAcc")), QStringLiteral("1"));
  EXPECT_EQ(stored(QStringLiteral("IncWage")), QStringLiteral("1"));
  EXPECT_EQ(stored(QStringLiteral("UseSOAP")), QStringLiteral("1"));
  EXPECT_EQ(stored(QStringLiteral("Host")), QStringLiteral("srv"));
  // 0xFD has bit 1 clear, and the lowest bit is written first, so the 0 stands in second place.
  EXPECT_EQ(stored(QStringLiteral("TBGS")), QStringLiteral("10111111"));
  EXPECT_EQ(stored(QStringLiteral("CalenLatin")), QStringLiteral("1"));
  EXPECT_EQ(stored(QStringLiteral("Ctrl"), QStringLiteral("\\SWB")), QStringLiteral("2"));
  // Levels are written for kinds nobody has set as well, so subkey SW0 exists and holds 0.
  EXPECT_EQ(stored(QStringLiteral("Ctrl"), QStringLiteral("\\SW0")), QStringLiteral("0"));
  // What is written reads back the same.
  TAccCltApp* again = Create<TAccCltApp>(nullptr);
  // A second object reads the store from scratch. PrefSW comes back as the stored 2, although the
  // first object held 4 when it wrote.
  again->ReadRegSettings();
  EXPECT_EQ(again->TBGS, 0xFD);
  EXPECT_EQ(again->PrefSW, 2);
  EXPECT_EQ(again->RequestEval()->GetSWInf(11).Level, 2);
  again->Free();
}

// A stored definition makes no component: a text with one is refused.
TEST(AccCltApp, StoredDefinitionsCreateOnlyTheirOwnItems) {
  TATTagsDef* def = Create<TATTagsDef>(nullptr);
  // The text is a valid TATTagsDef with a button nested in it. Reading must fail on the nested
  // object and not create it, because stored texts come from the database and could otherwise
  // bring in arbitrary components.
  EXPECT_THROW(ReadStoredDefinition(QStringLiteral("object ATTagsDef: TATTagsDef\n"
                                                   "  object B: TButton\n  end\n"
                                                   "end\n"),
                                    def),
               Exception);
  // The refusal comes before anything is created: the definition owns no component after the
  // failed read.
  EXPECT_EQ(def->ComponentCount(), 0);
  def->Free();
}

TEST(AccCltApp, SmallAnswers) {
  TAccCltApp* app = Create<TAccCltApp>(nullptr);
  // The last two digits stand after the slash, filled up to two places: 502 is 5/02. A number
  // below a hundred has no such part and is shown as it is.
  EXPECT_EQ(TAccCltApp::VersionText(502), QStringLiteral("5/02"));
  EXPECT_EQ(TAccCltApp::VersionText(7), QStringLiteral("7"));
  EXPECT_EQ(app->GetCheckMarkCount(0), 8);
  EXPECT_EQ(app->GetCheckMarkCount(1), 30);
  EXPECT_EQ(app->GetCheckMarkCount(2), 8);
  EXPECT_EQ(app->GetCheckMarkCount(3), 16);
  // A kind without check marks answers 0 here, whereas CheckFascForCheckMark throws for the same
  // kind 5 below. Callers of the count have to cope with zero.
  EXPECT_EQ(app->GetCheckMarkCount(5), 0);
  EXPECT_EQ(app->GetSWName(4), QString::fromUtf8("دستمزد"));
  EXPECT_EQ(app->GetSWName(7), QString::fromUtf8(SSystemKindName));
  EXPECT_TRUE(app->IsSWKindInUse(4));
  EXPECT_FALSE(app->IsSWKindInUse(5));
  EXPECT_EQ(app->GetFacilityCount(), 1249);
  EXPECT_EQ(app->GetDBNamePrefix(), QStringLiteral("_VivUR_"));
  EXPECT_NE(app->GetAccRequestEval(), nullptr);
  // The settings point back to the object they belong to, so both must have the same lifetime.
  EXPECT_EQ(app->GetSettings()->Host, app);
  // Before any fiscal year: today.
  EXPECT_EQ(app->GetDefaultDate(true), double(Date()));
  try {
    app->CheckFascForCheckMark(5);
    ADD_FAILURE() << "kind 5 was accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromLatin1(SUnsupportedCheckMarkKind));
  }
  // The accounting ids stand after the company names in both lists.
  EXPECT_EQ(app->FormVirtualFields()->Items(2)->ContentId, 50004);
  EXPECT_EQ(app->PrnVirtualFields()->Items(16)->ContentId, 60104);
  EXPECT_EQ(app->PrnVirtualFields()->Count(), 27);
  EXPECT_EQ(app->FormVirtualFields()->Count(), 21);
  // A stored mail password never reaches the client's mail routines.
  app->GetSettings()->UseSysEmailSenderParams = false;
  EXPECT_EQ(app->GetMailPassword(), QString());
  app->Free();
}

// The print options' fields: a field the print form lacks is refused with
// its name.
TEST(AccCltApp, PrintOptionFieldsMustBeInThePrintForm) {
  TAccCltApp* app = Create<TAccCltApp>(nullptr);
  const struct {
    bool email, found;
    const char* want;
  } cases[] = {{true, true, ""},
               {true, false, SEmailFieldMissing},
               {false, true, ""},
               {false, false, SFileNameFieldMissing}};
  for (const auto& c : cases) {
    // Stays empty if nothing is thrown, which is the expected text of the rows where the field was
    // found.
    QString refusal;
    try {
      if (c.email)
        app->RequireEmailField(QStringLiteral("pr_Num"), c.found);
      else
        app->RequireFileNameField(QStringLiteral("pr_Num"), c.found);
    } catch (const Exception& e) {
      refusal = e.message();
    }
    // The message constants carry a %s for the field's name. Replacing it here gives the text the
    // user sees; on an empty expectation the replacement changes nothing.
    EXPECT_EQ(refusal, QString::fromUtf8(c.want).replace(QStringLiteral("%s"), QStringLiteral("pr_Num")))
        << c.email << c.found;
  }
  app->Free();
}

}  // namespace

// The summary dialog of the office tools, as it registers itself.
class TGeoLocAccInfoDlg : public TForm {
  VIVUR_CLASS(TGeoLocAccInfoDlg)
 public:
  explicit TGeoLocAccInfoDlg(TComponent* owner) : TForm(owner) {}
};
// The factory makes the class creatable, but defining it does not yet make it findable. The test
// below relies on that and calls RegisterClass itself.
VIVUR_DEFINE_CLASS(TGeoLocAccInfoDlg, TForm, CreatableFactory<TGeoLocAccInfoDlg>(), [](TClassBuilder<TGeoLocAccInfoDlg>&) {})

namespace {

// The accounting object finds its dialog through the class registry, so it needs no link to the
// office tools. Until the class is registered the answer is null, and callers have to expect that.
TEST(AccCltApp, TheGeoLocationDialogIsTheAccountingOne) {
  TAccCltApp* app = Create<TAccCltApp>(nullptr);
  EXPECT_EQ(app->GetGeoLocInfoDlgClass(), nullptr) << "not linked yet";
  RegisterClass(TGeoLocAccInfoDlg::StaticClassInfo());
  EXPECT_EQ(app->GetGeoLocInfoDlgClass(), &TGeoLocAccInfoDlg::StaticClassInfo());
  // The qualified name calls the base version and not the override, which shows that the two look
  // for different dialogs.
  EXPECT_EQ(app->TOrvaCltApp::GetGeoLocInfoDlgClass(), nullptr) << "the base dialog is not linked";
  app->Free();
}

// ---- visibility and rights checks ----

class AccCltAppRights : public ::testing::Test {
 protected:
  void SetUp() override { app = Create<TAccCltApp>(nullptr); }
  void TearDown() override { app->Free(); }
  // Levels of kinds 0 to 4.
  void levels(std::array<int, 5> l) {
    // Just the first five kinds are set; the rest keep what the object started with. The tests
    // change levels in the middle of a run, so the checks must read them anew on each call.
    for (int k = 0; k < 5; ++k)
      app->RequestEval()->GetSWInf(k).Level = static_cast<unsigned char>(l[size_t(k)]);
  }
  TAccCltApp* app = nullptr;
};

// From bit 2 upwards each kind has two bits: the lower one asks for level 2 or more, both together
// for level 3. Tag 4 is accounting for reports and 12 accounting in full, 16 is the first bit of
// kind 1, 64 of kind 2, 256 of kind 3 and 1024 of kind 4. With several kinds in a tag, one that
// fits is enough.
TEST_F(AccCltAppRights, TagsFollowTheUsersLevels) {
  struct Case {
    int Tag;
    std::array<int, 5> Levels;
    bool Allowed;
  } cases[] = {
      {0, {0, 0, 0, 0, 0}, true},
      {3, {3, 3, 3, 3, 3}, false},          // bits 0 and 1 only: no kind
      {12, {3, 0, 0, 0, 0}, true},
      {12, {2, 0, 0, 0, 0}, false},         // full use needed
      {4, {2, 0, 0, 0, 0}, true},
      {4, {1, 0, 0, 0, 0}, false},          // not to connect
      {4 | 64, {0, 0, 2, 0, 0}, true},      // accounting or inventory
      {0x10000, {0, 0, 0, 0, 0}, true},     // bit 16 alone says nothing of kinds
      {1024 | 2048, {3, 3, 3, 3, 2}, false},
      {1024 | 2048, {0, 0, 0, 0, 3}, true},
  };
  for (const Case& c : cases) {
    levels(c.Levels);
    EXPECT_EQ(app->IsTagAllowed(c.Tag), c.Allowed) << c.Tag;
  }
}

TEST_F(AccCltAppRights, MenuItemsFollowTheirTags) {
  levels({2, 0, 0, 0, 0});  // accounting reports only
  // The items have no owner and live on the stack, so the test must take the tree apart itself
  // before they go out of scope.
  TMenuItem root(nullptr), shown(nullptr), entry(nullptr), hidden(nullptr), under(nullptr);
  root.Tag = 0;
  shown.Tag = 4;
  entry.Tag = 12;
  hidden.Tag = 16;  // receipts and payments
  under.Tag = 12;
  // Set explicitly, since the last check is that this item keeps its state. Its parent is hidden,
  // and the walk through the menu does not go below hidden items.
  under.SetVisible(true);
  under.SetEnabled(true);
  root.Add(&shown);
  root.Add(&hidden);
  shown.Add(&entry);
  hidden.Add(&under);
  // One call on the root covers the whole tree. It sets Visible and Enabled together, so a hidden
  // item cannot be reached by its shortcut either.
  app->ApplyMenuRights(&root);
  EXPECT_TRUE(root.Visible() && root.Enabled());
  EXPECT_TRUE(shown.Visible() && shown.Enabled());
  EXPECT_FALSE(entry.Visible() || entry.Enabled());
  EXPECT_FALSE(hidden.Visible() || hidden.Enabled());
  // A hidden item's sub-items keep their states.
  EXPECT_TRUE(under.Visible() && under.Enabled());
  // Children are removed before their parents, so no item is destroyed while another one still
  // lists it.
  hidden.Remove(&under);
  shown.Remove(&entry);
  root.Remove(&shown);
  root.Remove(&hidden);
}

TEST_F(AccCltAppRights, FieldsAndVirtualFieldsFollowTheirTags) {
  levels({3, 0, 0, 0, 0});
  TComponent owner(nullptr);
  TDataDef* dd = Create<TDataDef>(&owner);
  TDataSetDef* dsd = Create<TDataSetDef>(&owner);
  // Fields start visible, so a field found hidden afterwards was hidden by the rights, unless the
  // test itself has cleared Visible.
  auto add = [&](const char* name, int tag) {
    TDDField* f = dsd->Fields()->Add();
    f->FieldName = QString::fromLatin1(name);
    f->Tag = tag;
    f->Visible = true;
    return f;
  };
  TDDField* acc = add("a", 12);
  TDDField* inv = add("b", 64);
  // A field with this mark is left alone by ApplyDSDFieldRights in both directions: hidden stays
  // hidden and shown stays shown, as the next two calls verify.
  TDDField* tag = add("tr_Tag1", TagFieldMark);
  tag->Visible = false;
  app->ApplyDSDFieldRights(dsd);
  EXPECT_TRUE(acc->Visible);
  EXPECT_FALSE(inv->Visible);
  EXPECT_FALSE(tag->Visible);  // the tag definitions decide
  tag->Visible = true;
  app->ApplyDSDFieldRights(dsd);
  EXPECT_TRUE(tag->Visible);

  // A field its definition hides stays hidden whatever the rights; one the
  // rights hid shows again once they allow it, and hides again after.
  TDDField* key = add("art_Key", 0);
  key->Visible = false;
  TDDField* amount = add("itr_Price", 64);
  const struct {
    std::array<int, 5> Levels;
    // What is expected of the price field, tag 64, under the levels of the step. It goes off, on
    // and off again, so the rights have to remember that they hid it and not take its hidden state
    // for the definition's own.
    bool AmountShown;
  } steps[] = {{{3, 0, 0, 0, 0}, false}, {{3, 0, 3, 0, 0}, true}, {{3, 0, 0, 0, 0}, false}};
  for (const auto& step : steps) {
    levels(step.Levels);
    app->ApplyDSDFieldRights(dsd);
    // Tag 0 is open to everyone, so the rights alone would show this field. It must stay hidden
    // because its definition said so before the rights were first applied.
    EXPECT_FALSE(key->Visible);
    EXPECT_EQ(amount->Visible, step.AmountShown);
  }

  auto* v1 = static_cast<TVirtualField*>(dd->VirtualFields()->Add());
  auto* v2 = static_cast<TVirtualField*>(dd->VirtualFields()->Add());
  // The levels left by the last step hold accounting in full and nothing else: tag 4 passes, and
  // 256, a bit of kind 3, does not.
  v1->Tag = 4;
  v2->Tag = 256;
  app->ApplyDDVirtualFieldRights(dd);
  EXPECT_TRUE(v1->Visible);
  EXPECT_FALSE(v2->Visible);

  // Monetary fields of the inventory definitions.
  inv->Tag = 64 | TagMoneyBit;
  EXPECT_FALSE(app->IsFieldUsable(387, inv));
  EXPECT_FALSE(app->IsFieldUsable(530, inv));
  EXPECT_TRUE(app->IsFieldUsable(410, inv));
  EXPECT_TRUE(app->IsFieldUsable(387, acc));
  // The same bit on a whole data set definition: component 455 is refused and its neighbour 456 is
  // not.
  dsd->Tag = TagMoneyBit;
  EXPECT_FALSE(app->IsComponentUsable(455, dsd));
  EXPECT_TRUE(app->IsComponentUsable(456, dsd));
  // The value has bit 16 and bit 2 set. The counterpart 0xFFFF has all sixteen lower bits set and
  // must still answer no.
  EXPECT_TRUE(TAccCltApp::IsTagBit16Set(0x10004));
  EXPECT_FALSE(TAccCltApp::IsTagBit16Set(0xFFFF));
}

// A reports-only accounting user sees the reports menu without its
// data-entry items, and a list without the columns of other kinds.
TEST_F(AccCltAppRights, ScreenshotOfAReportsOnlyUsersMenuAndList) {
  // Level 2 for accounting alone: items with tag 4 are shown, those with 12 need full use and
  // those with 64 need inventory. Tag 0 is open to all.
  levels({2, 0, 0, 0, 0});
  TForm* form = Create<TForm>(nullptr);
  form->SetBounds(0, 0, 520, 300);
  TMainMenu* menu = Create<TMainMenu>(form);
  struct Item {
    const char* Caption;
    int Tag;
    bool Shown;
  } items[] = {{"سند جديد", 12, false}, {"دفتر روزنامه", 4, true}, {"ترازنامه", 4, true},
               {"رسيد انبار", 64, false}, {"درباره", 0, true}};
  TMenuItem* top = Create<TMenuItem>(menu);
  top->SetCaption(QString::fromUtf8("حسابداري"));
  top->Tag = 4;
  menu->Items()->Add(top);
  // Kept in the order of items, so the loop after the rights were applied can compare by index.
  std::vector<TMenuItem*> subs;
  for (const Item& i : items) {
    TMenuItem* m = Create<TMenuItem>(menu);
    m->SetCaption(QString::fromUtf8(i.Caption));
    m->Tag = i.Tag;
    top->Add(m);
    subs.push_back(m);
  }
  form->SetMenu(menu);
  // Applied after the menu was attached to the form, so the check on the Qt actions below shows
  // that a later change reaches widgets already built.
  app->ApplyMenuRights(menu->Items());
  for (size_t i = 0; i < subs.size(); ++i) {
    EXPECT_EQ(subs[i]->Visible(), items[i].Shown) << items[i].Caption;
    // Checks the action as well as the item's own flag, since the action is what the user sees on
    // the screen.
    EXPECT_EQ(subs[i]->QtAction()->isVisible(), items[i].Shown) << items[i].Caption;
  }

  // The list's columns: its definition's fields as the user may see them.
  TComponent owner(nullptr);
  TDataSetDef* dsd = Create<TDataSetDef>(&owner);
  const struct {
    const char* Name;
    const char* Caption;
    int Tag;
  } columns[] = {{"art_Num", "شماره سند", 0}, {"art_Desc", "شرح", 4}, {"art_Amount", "مبلغ", 12}, {"ic_Name", "انبار", 64}};
  for (const auto& c : columns) {
    TDDField* f = dsd->Fields()->Add();
    f->FieldName = QString::fromLatin1(c.Name);
    f->Desc = QString::fromUtf8(c.Caption);
    f->Tag = c.Tag;
  }
  app->ApplyDSDFieldRights(dsd);
  TClientDataSet ds;
  QStringList shown;
  // Hidden fields are added to the data set too, with Visible off. The record appended later
  // therefore needs four values, even though two columns are shown.
  for (int i = 0; i < dsd->Fields()->Count(); ++i) {
    auto* f = static_cast<TDDField*>(dsd->Fields()->Items(i));
    auto* field = ds.AddField<TStringField>(f->FieldName.toLatin1().constData());
    field->SetDisplayLabel(f->Desc);
    field->Visible = f->Visible;
    if (f->Visible)
      shown << f->Desc;
  }
  // The data set is created from the fields added above, so they all have to be in place before
  // this call.
  ds.CreateDataSet();
  ds.AppendRecord({QStringLiteral("12"), QString::fromUtf8("افتتاحيه"), QStringLiteral("1000"), QStringLiteral("x")});
  EXPECT_EQ(shown, (QStringList{QString::fromUtf8("شماره سند"), QString::fromUtf8("شرح")}));
  TDataSource* src = Create<TDataSource>(form);
  src->SetDataSet(&ds);
  TDBGrid* grid = Create<TDBGrid>(form);
  grid->SetParent(form);
  grid->SetAlign(alClient);
  grid->SetDataSource(src);
  // The pictures go to the directory named in the environment, or to a temporary one if the
  // variable is not set. The test itself checks just that the menu's file was written.
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  QDir().mkpath(dir);
  SaveScreenshot(form, dir + QStringLiteral("/AccReportsOnlyList.png"));
  // A drop-down menu is a widget of its own and does not appear in the picture of the form, so it
  // is grabbed separately.
  top->QtMenu()->grab().save(dir + QStringLiteral("/AccReportsOnlyMenu.png"));
  EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/AccReportsOnlyMenu.png")));
  // The grid lets go of the source before the form frees them both; ds is a local of the test and
  // outlives the form.
  grid->SetDataSource(nullptr);
  form->Free();
}

TEST_F(AccCltAppRights, AuxiliaryListRestrictions) {
  TUserInf& u = app->GetUserInf();
  u.Type = 1;
  u.Num = 4;
  // Set on purpose, because the lists below are restrictions for ordinary users and must not be
  // bypassed by ownership.
  u.IsOwner = false;
  // Inventory centres are restricted by code, stocks and transaction kinds by key. A code covers
  // everything that begins with it: 12 admits 1205 but not 13.
  u.AuxList.Add(std::make_unique<TUserAuxInf>(false, auxInvCenters, 0, QStringLiteral("12")));
  u.AuxList.Add(std::make_unique<TUserAuxInf>(false, auxStocks, 7, QString()));
  u.AuxList.Add(std::make_unique<TUserAuxInf>(false, auxWTransKinds, 3, QString()));
  EXPECT_TRUE(app->CanUseInvCenterCode(QStringLiteral("12")));
  EXPECT_TRUE(app->CanUseInvCenterCode(QStringLiteral("1205")));
  EXPECT_FALSE(app->CanUseInvCenterCode(QStringLiteral("13")));
  EXPECT_NO_THROW(app->RequireInvCenterRight(QStringLiteral("1205")));
  try {
    app->RequireInvCenterRight(QStringLiteral("13"));
    ADD_FAILURE();
  } catch (const Exception& e) {
    // The fixed text comes first, followed by two carriage returns and then a part this test
    // leaves open.
    EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(SInvCenterRestricted) + QStringLiteral("\r\r")));
  }
  EXPECT_NO_THROW(app->RequireStockRight(7));
  EXPECT_THROW(app->RequireStockRight(8), Exception);
  EXPECT_NO_THROW(app->RequireWTransKindRight(3));
  EXPECT_THROW(app->RequireWTransKindRight(7), Exception);
  EXPECT_NO_THROW(app->CheckIndependentUser(5));
  u.Type = 2;  // a group member
  EXPECT_THROW(app->CheckIndependentUser(5), Exception);

  // Level 1 means no connection, so the inventory check throws. Full accounting is enough for
  // HasAnyArtSW. The next step turns both round: level 2 satisfies the inventory check, but
  // neither kind at 2 counts for vouchers.
  levels({3, 0, 1, 0, 0});
  EXPECT_THROW(app->RequireInvSW(), Exception);
  EXPECT_TRUE(app->HasAnyArtSW());
  levels({2, 0, 2, 0, 0});
  EXPECT_NO_THROW(app->RequireInvSW());
  EXPECT_FALSE(app->HasAnyArtSW());
}

// ---- login through the in-process server ----

class AccCltAppLogin : public ::testing::TestWithParam<DbBackend> {
 protected:
  // The order matters. The database must exist before the caller's user row, the row needs the
  // impersonated caller's sid, and the sessions and their software kinds must be ready before the
  // module that refers to them.
  void SetUp() override {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(testkit::tempDir()));
    auto cfg = DbTesting::serverConfig(GetParam());
    VIVUR_REQUIRE(cfg.has_value(), "PostgreSQL server (scripts/test-services.sh start)");
    db = SchemaTesting::newDatabase(*cfg);
    conn = db->open();
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_Name = ?, orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
                  {DbValue(QStringLiteral("شركت نمونه")), DbValue::fromDateTime(EncodeDate(2022, 1, 1))});
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one'), (2, 'two')"));
    // The caller is no administrator: accounting in full, receipts and
    // payments for reports only.
    caller.emplace(TCallerToken{getuid() + 7, QStringLiteral("clerk"), {}});
    // The vouchers of every department in sight (101, 216).
    TUserInf grants;
    // FromHex replaces the set's content, so the two extra rights are included after it and not
    // before.
    grants.GrantSet.FromHex(QStringLiteral("ff"));
    grants.GrantSet.Include(101);
    grants.GrantSet.Include(216);
    // u_SWCtrl0 is 3 and u_SWCtrl1 is 2; the other kinds are not granted. The expected PrefSW,
    // IncSW and tag answers of the login tests follow from these two numbers.
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_SWCtrl1, u_GrantSet) "
                                 "values (?, ?, 0, 3, 2, ?)"),
                  {DbValue(TCallerIdentity::Current().SidText), DbValue(QStringLiteral("كاربر اول")),
                   DbValue(grants.GrantSet.ToHex())});
    // Goes with every direct change of _Users in these tests: the raised version tells that user
    // data read earlier is out of date.
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) values (1, 1, ?, 1, 1)"),
                  {DbValue::fromDateTime(EncodeDate(2024, 3, 5))});
    sessions = std::make_unique<TUserSessions>(FacilitySetCount);
    sessions->Init();
    TVivURSrvDM::RegisterSoftwareKinds(*sessions);
    module = std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
    module->ListsEveryDatabase = true;
    app = Create<TAccCltApp>(nullptr);
    // The application object gets a plain pointer and does not own the module. TearDown therefore
    // takes it away again before the module is destroyed.
    app->SetLocalBroker(module.get());
  }
  void TearDown() override {
    // Null when a test has freed the object itself, or when SetUp ended before creating it.
    if (app) {
      // Logging out still needs the module, so it comes before the broker is removed. After that
      // everything goes in the reverse order of its creation, with the database last.
      if (app->IsLoggedIn())
        app->LogoutCurrent();
      app->SetLocalBroker(nullptr);
      app->Free();
    }
    module.reset();
    sessions.reset();
    caller.reset();
    conn.reset();
    db.reset();
  }
  // Optional, because the impersonation has to begin in the middle of SetUp and last through the
  // whole test, until TearDown ends it.
  std::optional<TCallerImpersonation> caller;
  std::unique_ptr<DbTesting::TestDatabase> db;
  std::unique_ptr<DbConnection> conn;
  std::unique_ptr<TUserSessions> sessions;
  std::unique_ptr<TVivURSrvDM> module;
  TAccCltApp* app = nullptr;
};

// A module that goes before the application object takes the tasks it
// added through its hook with it: a later login never calls into it.
TEST_P(AccCltAppLogin, AModulesTasksGoWithItsHook) {
  // Only the addresses of these two are used, as keys that tie a hook and its tasks together.
  // Their values play no part.
  int module = 0, other = 0;
  QStringList calls;
  const auto add = [&](const void* key, const char* name) {
    AddAccCltAppHook(key, [&calls, key, name](TAccCltApp& a) {
      a.AddTasks(
          key, nullptr,
          [&calls, name](TComponent*) {
            calls << QString::fromLatin1(name);
            return true;
          },
          [&calls, name](TComponent*) { calls << QString::fromLatin1(name) + QLatin1Char('-'); });
    });
  };
  add(&module, "module");
  add(&other, "other");
  app->LoginToServer(db->name());
  ASSERT_TRUE(app->IsLoggedIn());
  // Removed while logged in. The next logout must not run the module's cleanup, so the list of
  // calls has no entry for it, while the other module's tasks run in both sessions.
  RemoveAccCltAppHook(&module);
  app->LogoutCurrent();
  app->LoginToServer(db->name());
  ASSERT_TRUE(app->IsLoggedIn());
  app->LogoutCurrent();
  // The hook's closure refers to calls, a local of this test, so it must not stay registered after
  // the test ends.
  RemoveAccCltAppHook(&other);
  EXPECT_EQ(calls, (QStringList{QStringLiteral("module"), QStringLiteral("other"), QStringLiteral("other-"),
                                QStringLiteral("other"), QStringLiteral("other-")}));
}

TEST_P(AccCltAppLogin, LoginBringsTheSystemAndAdjustsTheChoices) {
  // Local mode comes from the broker set in SetUp. With no server host there is nothing to ask for
  // again, so a retry of the login is not offered.
  EXPECT_TRUE(app->IsLocalMode());
  EXPECT_FALSE(app->CanRetryLogin());
  EXPECT_EQ(app->GetServerName(), QString());
  EXPECT_EQ(app->GetServerText(), QString::fromUtf8(SLocalServerText));
  QStringList order;
  int modA = 0, modB = 0;
  // Builds a refresh task that notes its name and returns true. The closure refers to order, which
  // lives until the end of the test.
  const auto task = [&](const char* name) {
    return [&order, name](TComponent*) {
      order << QString::fromLatin1(name);
      return true;
    };
  };
  app->AddTasks(&modA, nullptr, task("a"), [&](TComponent*) { order << QStringLiteral("a-"); });
  app->AddTasks(&modB, nullptr, task("b"), [&](TComponent*) { order << QStringLiteral("b-"); });
  app->AddTasks(&modA, nullptr, task("again"), nullptr);  // registered once
  app->PrefSW = 3;                                           // sales: not granted
  app->IncSW = {true, true, true, true, true};
  // A leftover from an imagined earlier user. He has no default inventory centre at this point, so
  // the login has to reset it to 0.
  app->UserDefICKey = 9;

  app->LoginToServer(db->name());
  EXPECT_EQ(order, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
  EXPECT_EQ(app->SysInf().StartDate, EncodeDate(2022, 1, 1));
  EXPECT_EQ(app->SysInf().CurFYStart, EncodeDate(2024, 1, 1));  // the year of the last voucher
  EXPECT_EQ(app->PrefSW, 0);
  // The login keeps a choice only where the user's level permits it: kinds 0 and 1 stay, and the
  // other three are switched off.
  EXPECT_EQ(app->IncSW, (std::array<bool, 5>{true, true, false, false, false}));
  EXPECT_EQ(app->UserDefICKey, 0);
  EXPECT_EQ(app->GetSettings()->GetFormDefNum(915), -1200);
  EXPECT_EQ(app->GetSettings()->GetFormDefNum(951), -1215);
  EXPECT_EQ(app->CName(), QStringLiteral("شركت نمونه"));
  EXPECT_TRUE(app->IsTagAllowed(12));
  EXPECT_TRUE(app->IsTagAllowed(16));
  // 48 sets both bits of kind 1 and so asks for level 3. The user has 2, which is enough for tag
  // 16 alone.
  EXPECT_FALSE(app->IsTagAllowed(32 | 16));
  EXPECT_EQ(app->GetMaxArtDate(0xFFFF), EncodeDate(2024, 3, 5));
  // Department 2 has no voucher, and the answer for that is the zero date and not an error.
  EXPECT_EQ(app->GetMaxArtDate(2), TDateTime(0));
  const int art = conn->scalar(QStringLiteral("select art_Key from _Arts")).toInt();
  // Changed behind the client's back, which shows that GetArtOwnerSW asks the server and does not
  // answer from something read at login.
  conn->execute(QStringLiteral("update _Arts set art_OwnerSW = 2"));
  EXPECT_EQ(app->GetArtOwnerSW(art), 2);
  try {
    // The table holds a single voucher, so the next key is sure to be missing.
    app->GetArtOwnerSW(art + 1);
    ADD_FAILURE() << "a missing voucher was answered";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8("سند يافت نشد. احتمالا توسط كاربر ديگري حذف شده است."));
  }
  conn->execute(QStringLiteral("update _Arts set art_OwnerSW = 0"));

  // Request 21 keeps the chosen fiscal year; request 11 the user's record.
  app->SysInf().SetCurrentFiscalYear(EncodeDate(2023, 1, 1));
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_Name = ?"), {DbValue(QStringLiteral("نام تازه"))});
  app->RefreshSysInf();
  EXPECT_EQ(app->CName(), QStringLiteral("نام تازه"));
  EXPECT_EQ(app->SysInf().CurFYStart, EncodeDate(2023, 1, 1));
  // A centre becomes the user's default through _UserInvCenter with ui_IsDefault 1. It is inserted
  // after the login, so just RefreshUserInf can bring its key into UserDefICKey.
  conn->execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name, ic_Roles) values ('01', 1, 'store', 1)"));
  const int store = conn->scalar(QStringLiteral("select ic_Key from _InvCenters")).toInt();
  conn->execute(QStringLiteral("insert into _UserInvCenter (ui_UserNum, ui_InvCenterKey, ui_IsDefault, ui_IsDefServicer) values (?, ?, 1, 0)"),
                {DbValue(app->GetUserInf().Num), DbValue(store)});
  conn->execute(QStringLiteral("update _Users set u_Name = ?"), {DbValue(QStringLiteral("نام دوم"))});
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  app->RefreshUserInf();
  EXPECT_EQ(app->UserDefICKey, store);
  EXPECT_EQ(app->GetUserInf().Name, QStringLiteral("نام دوم"));

  // No logo stored: the target stays.
  QImage logo(2, 2, QImage::Format_RGB32);
  app->GetCompanyLogo(logo);
  EXPECT_EQ(logo.width(), 2);
  // Set even though there was no logo: the answer that none exists is kept as well, and the server
  // is not asked again each time.
  EXPECT_TRUE(app->LogoLoaded);
  // A stored one is read again after the system information is refreshed.
  QImage stored(5, 3, QImage::Format_RGB32);
  stored.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  stored.save(&buffer, "PNG");
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_CompanyLogo = ?"), {DbValue::fromBlob(png)});
  app->GetCompanyLogo(logo);
  EXPECT_EQ(logo.width(), 2);  // still the cached answer
  // Refreshing drops the flag but loads nothing by itself. The new picture arrives with the next
  // GetCompanyLogo, as its size of 5 by 3 shows.
  app->RefreshSysInf();
  EXPECT_FALSE(app->LogoLoaded);
  app->GetCompanyLogo(logo);
  EXPECT_EQ(logo.size(), QSize(5, 3));

  // In local mode the database name and the kinds' subkeys are not stored.
  app->WriteRegSettings();
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKeyReadOnly(kKey));
  // The default text sets a stored empty name apart from a value that was never written.
  EXPECT_EQ(reg.ReadString(QStringLiteral("DBName"), QStringLiteral("<none>")), QString());
  // With a session open the choices are written, unlike after a logout: this is the 0 the login
  // put in place of the requested 3.
  EXPECT_EQ(reg.ReadString(QStringLiteral("PrefSW")), QStringLiteral("0"));
  EXPECT_EQ(reg.ReadString(QStringLiteral("IncCFC")), QStringLiteral("1"));
  EXPECT_EQ(reg.ReadString(QStringLiteral("UseSOAP")), QStringLiteral("-1"));
  EXPECT_FALSE(reg.KeyExists(kKey + QStringLiteral("\\SW0")));

  order.clear();
  app->LogoutCurrent();
  // Cleanups run in the order of registration, like the refreshes, and not in reverse.
  EXPECT_EQ(order, (QStringList{QStringLiteral("a-"), QStringLiteral("b-")}));
  EXPECT_FALSE(app->IsLoggedIn());
}

// The user's department from the settings is taken when it is one of his.
// A program that prints without the main window's start-up (a module's
// own tests, a tool) still gets the page number, the date and the company's
// name: the application object answers for them while it exists.
TEST_P(AccCltAppLogin, PrintsFindTheSystemContentsWhileTheApplicationObjectLives) {
  app->LoginToServer(db->name());
  ASSERT_TRUE(app->IsLoggedIn());
  for (int id : {60100, 60004, 60008}) {
    TVirtualField* field = FindAppVirtualField(id, true);
    ASSERT_NE(field, nullptr) << id;
    // Compares pointers: the global lookup must hand out the object's own field and not a copy of
    // it.
    EXPECT_EQ(field, app->PrnVirtualFields()->FindByContentId(id)) << id;
  }
  QVariant company, today;
  ASSERT_TRUE(GetAppVirtualData(FindAppVirtualField(60008, true), company));
  EXPECT_EQ(company.toString(), QStringLiteral("شركت نمونه"));
  ASSERT_TRUE(GetAppVirtualData(FindAppVirtualField(60004, true), today));
  EXPECT_FALSE(today.toString().isEmpty());
  // Freed, it answers no more.
  app->LogoutCurrent();
  app->SetLocalBroker(nullptr);
  app->Free();
  // Tells TearDown that the object is gone, so it neither logs out nor frees it a second time.
  app = nullptr;
  // The global lookup now finds nothing. The object has to withdraw itself when it is freed, or
  // this call would reach into freed memory.
  EXPECT_EQ(FindAppVirtualField(60100, true), nullptr);
}

TEST_P(AccCltAppLogin, TheUsersDepartmentIsApplied) {
  app->LoginToServer(db->name());
  // The setting holds the department's number and not its code, so the number is looked up and not
  // taken to be 2.
  const int two = conn->scalar(QStringLiteral("select dpt_Num from _Depts where dpt_Code = 2")).toInt();
  TUserInf& u = app->GetUserInf();
  // The refusal below is meant for an ordinary user, who may choose just the departments on his
  // list.
  u.IsOwner = false;
  const int before = u.Dept;
  app->GetSettings()->UserDept = two;
  app->ApplyUserDept();
  EXPECT_EQ(u.Dept, before);  // not one of his departments
  u.AuxList.Add(std::make_unique<TUserAuxInf>(false, auxDepts, two, QString()));
  app->ApplyUserDept();
  EXPECT_EQ(u.Dept, two);
  app->GetSettings()->UserDept = 999;  // no such department
  // Cleared first, so that the check can tell a refused department from the one set a moment ago.
  u.Dept = 0;
  app->ApplyUserDept();
  EXPECT_EQ(u.Dept, 0);
}

// The tag and concept definitions come from their stored instances, and
// the definition modules' fields are rebuilt from them.
TEST_P(AccCltAppLogin, TagsAndConceptsAreReadFromTheirStoredInstances) {
  TComponent artMD(nullptr), mlBal(nullptr);
  // The names are part of the setup: the modules and their data sets are given the names under
  // which the application object looks for them, so a changed name would leave the fields
  // untouched.
  artMD.SetName(QStringLiteral("ArtMD_DD_DM"));
  mlBal.SetName(QStringLiteral("MLBalDD_DM"));
  TDataSetDef* transes = Create<TDataSetDef>(&artMD);
  transes->SetName(QStringLiteral("dsd_Transes"));
  TDDField* tagField = transes->Fields()->Add();
  tagField->FieldName = QStringLiteral("tr_Tag2");
  tagField->Tag = TagFieldMark;
  TDataSetDef* tbl = Create<TDataSetDef>(&mlBal);
  tbl->SetName(QStringLiteral("dsd_TBL"));
  // Called when the definitions are rebuilt, so it returns the two modules of this test in place
  // of those of the running program.
  app->DefinitionModules = [&] { return std::vector<TComponent*>{&artMD, &mlBal}; };

  // No stored instance: every tag at its defaults, no concepts.
  app->LoginToServer(db->name());
  // The list is filled up to 15 tags even if nothing is stored, so code may address a tag by its
  // place without checking the count.
  EXPECT_EQ(app->TagsDef()->TransTags()->Count(), 15);
  EXPECT_FALSE(app->TagsDef()->HasTransTags());
  EXPECT_FALSE(tagField->Visible);
  app->LogoutCurrent();

  // Adds the class row if it is missing and then one instance that refers to it by key. Without
  // that check the class would be entered twice if the login or an earlier call had already stored
  // it.
  auto storeInstance = [&](const char* cls, const char* dfm) {
    if (conn->scalar(QStringLiteral("select count(*) from _orva_Classes where cls_Name = ?"), {DbValue(cls)}).toInt() == 0)
      conn->execute(QStringLiteral("insert into _orva_Classes (cls_Name) values (?)"), {DbValue(cls)});
    const int key = conn->scalar(QStringLiteral("select cls_Key from _orva_Classes where cls_Name = ?"), {DbValue(cls)}).toInt();
    conn->execute(QStringLiteral("insert into _orva_Instances (ins_ClassKey, ins_Name, ins_Dfm, ins_Order) values (?, ?, ?, 1)"),
                  {DbValue(key), DbValue(cls), DbValue(dfm)});
  };
  // The first tag is described but not enabled. The second is enabled, carries a number and names
  // account tag 1 as its parallel, so the checks below can tell the two apart.
  storeInstance("TATTagsDef",
                "object ATTagsDef: TATTagsDef\n"
                "  TransTags = <\n    item\n      Desc = 'one'\n    end\n"
                "    item\n      Enabled = True\n      Desc = 'Project'\n      IncludeNum = True\n"
                "      ParallelTagNum = 1\n    end>\n"
                "end\n");
  storeInstance("TTBLCptDef",
                "object TBLCptDef: TTBLCptDef\n"
                "  GovCodeCpts = <\n    item\n      Num = 3\n      Desc = 'gov'\n    end>\n"
                "end\n");
  app->LoginToServer(db->name());
  // Two items were stored and the remaining thirteen are added with their defaults.
  ASSERT_EQ(app->TagsDef()->TransTags()->Count(), 15);
  EXPECT_EQ(app->TagsDef()->TransTags()->Items(1)->ParallelTagNum, 1);
  // The account tag has no stored description of its own. It takes Project from the transaction
  // tag whose ParallelTagNum is 1.
  EXPECT_EQ(app->TagsDef()->AccTags()->GetTag(1)->Desc, QStringLiteral("Project"));
  // tr_Tag2 belongs to the second tag, at index 1. Since that one is enabled, the field hidden
  // after the first login is now shown, and its caption is built around the tag's description.
  EXPECT_TRUE(tagField->Visible);
  EXPECT_EQ(tagField->Desc, QString::fromUtf8("شماره Project رخداد"));
  // The field's name ends in the concept's Num, 3, and not in its place in the list, which is 0.
  ASSERT_NE(tbl->FindField(QStringLiteral("tbl_GovCodeCpt3")), nullptr);
  EXPECT_EQ(tbl->FindField(QStringLiteral("tbl_GovCodeCpt3"))->Desc, QStringLiteral("gov"));
  // A second login reads them afresh: nothing doubles.
  app->LogoutCurrent();
  app->LoginToServer(db->name());
  EXPECT_EQ(app->TagsDef()->TransTags()->Count(), 15);
  // The concept's field was added to this definition by the login before. A rebuild that did not
  // remove it first would leave two.
  EXPECT_EQ(tbl->Fields()->Count(), 1);
}

// The object's own definitions, its re-declared ones and their handlers.
// The calendar's loaded years, counting how often they are dropped.
struct CountedYears : ICalenYearList {
  // The count after a call is what the tests look at. The list holds no years, so FindYear answers
  // null.
  int Clears = 0;
  const std::vector<bool>* FindYear(int, bool) override { return nullptr; }
  void Clear() override { ++Clears; }
};

// A changed users row re-reads the user's record (and the menus follow)
// only when it can touch the logged-in user's rights.
TEST_P(AccCltAppLogin, ChangedUsersRowsAndRefreshedSystemInformation) {
  CountedYears years;
  // A plain pointer to a local. It is set back to null at the end, because the object outlives
  // this test's body and clears the list whenever a session ends.
  app->CalenYearList = &years;
  int menus = 0;
  app->RebuildMenus = [&menus] { ++menus; };
  app->UserChanged(1, true);  // no session: nothing to read
  EXPECT_EQ(menus, 0);
  app->LoginToServer(db->name());
  const int me = app->GetUserInf().Num;
  ASSERT_TRUE(app->IsIndependentUser());
  int round = 0;
  const struct {
    int user;
    bool force, independent, reread;
  } cases[] = {
      {0, false, true, true},       // the user's own row
      {-5, false, true, false},     // another user's row
      {-5, true, true, true},       // a group
      {-5, false, false, true},     // the user is known only through groups
  };
  for (const auto& c : cases) {
    // A new name in each round, so an answer left over from the round before cannot pass for a
    // fresh read.
    const QString name = QStringLiteral("نام %1").arg(++round);
    conn->execute(QStringLiteral("update _Users set u_Name = ?"), {DbValue(name)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    // 1 makes the user one with a row of his own, 0 one who is known through groups. A reread may
    // overwrite it, which is why the end of the loop sets it back.
    app->GetUserInf().Type = c.independent ? 1 : 0;
    const int before = menus;
    // A 0 in the table stands for the user himself; any other number is replaced by one a hundred
    // above his own, so it is sure to be somebody else.
    app->UserChanged(c.user == 0 ? me : me + 100, c.force);
    EXPECT_EQ(app->GetUserInf().Name == name, c.reread) << round;
    // The menus are rebuilt once for a reread and not at all otherwise: they must follow the new
    // rights, but an unrelated row should cost nothing.
    EXPECT_EQ(menus - before, c.reread ? 1 : 0) << round;
    app->GetUserInf().Type = 1;
  }
  // The system's holidays may have changed with its information, and the
  // next session may see others.
  app->RefreshSysInf();
  EXPECT_EQ(years.Clears, 1);
  app->LogoutCurrent();
  // One for the refresh and one more for the logout. The count also shows that the rereads above
  // left the years alone.
  EXPECT_EQ(years.Clears, 2);
  app->CalenYearList = nullptr;
}

// The login dialog comes up over the start-up picture: the picture goes.
TEST_P(AccCltAppLogin, FillingTheLoginDialogFreesTheSplash) {
  int freed = 0;
  app->FreeSplash = [&freed] { ++freed; };
  TLoginForm* form = app->CreateLoginForm();
  // The name is passed on to the form as the database offered first. The splash is freed during
  // the filling, before the dialog is shown.
  app->FillLoginForm(false, db->name(), form, app->RequestEval());
  EXPECT_EQ(freed, 1);
  EXPECT_EQ(form->GetDBName(), db->name());
  app->FreeSplash = nullptr;
  // The hook is empty this time and has to be checked before it is called, since calling an empty
  // std::function throws.
  app->FillLoginForm(false, QString(), form, app->RequestEval());  // nothing to free
  form->Free();
}

TEST_P(AccCltAppLogin, DepartmentsAndDenyListDefinitions) {
  EXPECT_EQ(app->dd_Projects->DDId, 105);
  EXPECT_EQ(app->dd_ProjectTree->DDId, 106);
  EXPECT_EQ(app->dd_ProjectTree->VirtualFields()->Count(), 4);
  EXPECT_EQ(app->dd_Depts->DDId, 107);
  EXPECT_EQ(app->dd_Depts->Desc(), QString::fromUtf8("بخشها (واحدهاي سازماني)"));
  TDDField* acc = app->dsd_Users->FindField(QStringLiteral("u_SWCtrl0"));
  ASSERT_NE(acc, nullptr);
  EXPECT_EQ(acc->Desc, QString::fromUtf8("نحوه اتصال به حسابداري"));
  TDDField* wage = app->dsd_Users->FindField(QStringLiteral("u_SWCtrl4"));
  ASSERT_NE(wage, nullptr);
  EXPECT_EQ(wage->Desc, QString::fromUtf8("نحوه اتصال به دستمزد"));
  // One entry for each of the levels 0 to 3.
  EXPECT_EQ(wage->PickList()->Count(), 4);
  EXPECT_FALSE(app->dsd_Users->FindField(QStringLiteral("u_ChangeLog"))->Visible);
  EXPECT_NE(app->dsd_Users->FindField(QStringLiteral("u_Password")), nullptr) << "the base's fields stay";
  TDDField* denyId = app->dsd_UsersDenyList->FindField(QStringLiteral("dl_Id"));
  EXPECT_EQ(denyId->ValueList()->Count(), 2);
  EXPECT_TRUE(denyId->OnDecideByValue);
  EXPECT_TRUE(app->dsd_UsersDenyList->FindField(QStringLiteral("dl_Data"))->OnEditBtnClick);

  app->LoginToServer(db->name());
  TDynamicCDS ds;
  ds.AppServer = app->DCOMConn();
  ds.ProviderName = QString::fromLatin1(TheDSPName);
  ds.SetDataDef(app->dd_Depts);
  TDataSetDef* def = ds.GetDataSetDef();
  // The definition's fields are marked as used before Open, so that the query brings them,
  // dpt_Code among them.
  for (int i = 0; i < def->Fields()->Count(); ++i)
    def->UseField(def->Fields()->GetItem(i)->FieldName, nullptr, QString());
  ds.Open();
  ASSERT_TRUE(ds.Locate(QStringLiteral("dpt_Code"), 1, {}));
  ds.Edit();
  // The edited row is department 1. Its own code is no duplicate of itself, 2 belongs to the other
  // department, zero and negative codes are refused, and 5 is free.
  const struct {
    int code;
    const char* message;
  } cases[] = {{1, ""}, {2, SDeptCodeDuplicate}, {0, SDeptCodePositive}, {-3, SDeptCodePositive}, {5, ""}};
  for (const auto& c : cases) {
    QString refusal;
    try {
      // The refusal comes with the assignment itself and not with a later Post, so the loop can
      // try one code after another in the same edit.
      ds.FieldByName(QStringLiteral("dpt_Code"))->SetAsInteger(c.code);
    } catch (const Exception& e) {
      refusal = e.message();
    }
    EXPECT_EQ(refusal, QString::fromUtf8(c.message)) << c.code;
  }
  // Drops the last accepted code, 5, so nothing is written to the database.
  ds.Cancel();

  // The deny's data from its edit: a plain data edit asks nothing.
  TClientDataSet deny;
  deny.FieldDefs().Add(QStringLiteral("dl_Id"), TFieldType::ftInteger);
  deny.FieldDefs().Add(QStringLiteral("dl_Data"), TFieldType::ftString, 40);
  deny.CreateDataSet();
  deny.Append();
  // The kind of deny decides what is asked for: with 101 the button opens the dialog captioned
  // SDenyPickArt.
  deny.FieldByName(QStringLiteral("dl_Id"))->SetAsInteger(101);
  deny.FieldByName(QStringLiteral("dl_Data"))->SetAsString(QStringLiteral("7"));
  deny.Post();
  TDataSource src(nullptr);
  src.SetDataSet(&deny);
  TForm* form = Create<TForm>(nullptr);
  auto* plain = Create<TDBEdit>(form);
  plain->SetDataSource(&src);
  plain->SetDataField(QStringLiteral("dl_Data"));
  auto* edit = Create<TZfdDBEdit>(form);
  edit->BindData(&src, QStringLiteral("dl_Data"));
  {
    // An empty script, as no dialog is expected: the handler ignores an edit that is not a
    // TZfdDBEdit, and the data set stays in browse state.
    ModalScript none;
    app->DenyDataEditBtnClick(plain);
    EXPECT_EQ(deny.State(), TDataSetState::dsBrowse);
  }
  QString caption, shown;
  ModalScript script;
  // Plays the user: it notes the caption and the text offered, types 12 and confirms. If the
  // dialog has no edit it is cancelled, so a change in its layout makes the checks fail and does
  // not leave the test waiting.
  script.Then([&](QWidget* w) {
    auto* f = dynamic_cast<TCustomForm*>(w);
    auto* text = testkit::childOf<TEdit>(w);
    caption = w->windowTitle();
    if (text) {
      shown = text->GetText();
      text->SetText(QStringLiteral("12"));
    }
    if (f)
      f->SetModalResult(text ? mrOk : mrCancel);
  });
  app->DenyDataEditBtnClick(edit);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(caption, QString::fromUtf8(SDenyPickArt));
  EXPECT_EQ(shown, QStringLiteral("7"));
  // The confirmed text has replaced the 7 in the record's field, so the handler puts the data set
  // into edit state itself.
  EXPECT_EQ(deny.FieldByName(QStringLiteral("dl_Data"))->AsString(), QStringLiteral("12"));

  // The kind of deny names what the data edits of a screen ask for.
  TDynamicCDS screenDS;
  screenDS.SetDataDef(app->dd_DenyList);
  auto* frame = Create<TFrame>(form);
  frame->SetParent(form);
  auto* dataEdit = Create<TZfdDBEdit>(frame);
  dataEdit->SetParent(frame);
  dataEdit->SetDataSetDef(app->dsd_UsersDenyList);
  dataEdit->SetFieldName(QStringLiteral("dl_Data"));
  dataEdit->BoundLabel()->SetCaption(QStringLiteral("before"));
  // The frame has to be registered with the data set, because that is how the handler finds the
  // edits whose labels it changes.
  screenDS.RegisterFrame(frame);
  TField* kind = deny.FieldByName(QStringLiteral("dl_Id"));
  // The order counts: 7 follows 102 and expects the same caption, which shows that an unknown kind
  // leaves the label as it was. 101 then changes it.
  const struct {
    int id;
    const char* caption;
  } kinds[] = {{102, SDenyAccCaption}, {7, SDenyAccCaption}, {101, SDenyArtCaption}};
  for (const auto& k : kinds) {
    deny.Edit();
    kind->SetAsInteger(k.id);
    deny.Post();
    app->DenyIdDecideByValue(nullptr, &screenDS, kind, true);
    EXPECT_EQ(dataEdit->BoundLabel()->Caption(), QString::fromUtf8(k.caption)) << k.id;  // 7 changes nothing
  }
  form->Free();
}

// Each test of the suite runs once per backend, and the backend's name becomes part of the test's
// name.
INSTANTIATE_TEST_SUITE_P(Backends, AccCltAppLogin, ::testing::Values(DbBackend::SQLite, DbBackend::PostgreSQL),
                         [](const auto& info) { return DbTesting::backendName(info.param).toStdString(); });

// The same login through vivur-server's HTTP endpoint, as a user on
// another machine reaches it.
class TAccHttpCltApp : public TAccCltApp {
 public:
  explicit TAccHttpCltApp(TComponent* owner) : TAccCltApp(owner) {}
  QString Password;

 protected:
  // Stands in for the password dialog. A refusal text means that the first attempt failed; giving
  // up then prevents an endless exchange with the same password.
  bool AskServerCredentials(const QString&, const QString& refusal, QString& user, QString& password) override {
    if (!refusal.isEmpty())
      return false;
    user = QStringLiteral("tester");
    password = Password;
    return true;
  }
};

class AccCltAppHttpLogin : public ::testing::TestWithParam<DbBackend> {
 protected:
  static TCallerToken RemoteToken() { return TCallerToken{getuid() + 7, QStringLiteral("tester"), {}}; }
  void SetUp() override {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(testkit::tempDir()));
    auto cfg = DbTesting::serverConfig(GetParam());
    VIVUR_REQUIRE(cfg.has_value(), "PostgreSQL server (scripts/test-services.sh start)");
    db = SchemaTesting::newDatabase(*cfg);
    conn = db->open();
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_Name = ?, orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
                  {DbValue(QStringLiteral("شركت نمونه")), DbValue::fromDateTime(EncodeDate(2022, 1, 1))});
    QString remoteSid;
    {
      // The impersonation lasts just for this block, long enough to learn the sid for the users
      // row. Afterwards the test runs as itself, and the endpoint has to supply the caller, as it
      // would for a remote client.
      TCallerImpersonation as(RemoteToken());
      remoteSid = TCallerIdentity::Current().SidText;
    }
    // Accounting for reports only, nothing else.
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, ?, 0, 2, ?)"),
                  {DbValue(remoteSid), DbValue(QStringLiteral("كاربر دور")), DbValue(QStringLiteral("ff"))});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    sessions = std::make_unique<TUserSessions>(FacilitySetCount);
    sessions->Init();
    TVivURSrvDM::RegisterSoftwareKinds(*sessions);
    const TCallerToken t = RemoteToken();
    // The endpoint creates its modules through this function. Each one refers to the fixture's
    // database and sessions, so both must outlive the endpoint.
    endpoint = std::make_unique<TestEndpoint>(TServerCaller{t.Uid, t.UserName, t.GroupIds, {}},
                                              [this]() -> std::unique_ptr<TServerModule> {
                                                auto m = std::make_unique<TVivURSrvDM>(db->server(), db->name(),
                                                                                       *sessions);
                                                // The remote road needs these requests on the
                                                // module; the local fixture above does without them.
                                                RegisterRemoteRequests(*m);
                                                return m;
                                              });
    app = Create<TAccHttpCltApp>(nullptr);
    app->Password = endpoint->Password();
    // Naming a host is what takes the object out of local mode. The port is the endpoint's own, so
    // it has to be running by now.
    app->SetServerHost(QStringLiteral("127.0.0.1:%1").arg(endpoint->Port()));
  }
  void TearDown() override {
    if (app) {
      if (app->IsLoggedIn())
        app->LogoutCurrent();
      app->Free();
    }
    // After the application object, whose logout still goes through the endpoint, and before the
    // sessions and the database that its modules use.
    endpoint.reset();
    sessions.reset();
    conn.reset();
    db.reset();
  }
  std::unique_ptr<DbTesting::TestDatabase> db;
  std::unique_ptr<DbConnection> conn;
  std::unique_ptr<TUserSessions> sessions;
  std::unique_ptr<TestEndpoint> endpoint;
  TAccHttpCltApp* app = nullptr;
};

TEST_P(AccCltAppHttpLogin, LoginThroughTheServer) {
  EXPECT_FALSE(app->IsLocalMode());
  QStringList order;
  // The address of order serves as the key, since the pair of tasks needs nothing more than a
  // unique one.
  app->AddTasks(&order, nullptr, [&](TComponent*) { order << QStringLiteral("refresh"); return true; },
                [&](TComponent*) { order << QStringLiteral("cleanup"); });
  app->PrefSW = 1;  // receipts and payments: not granted
  app->LoginToServer(db->name());
  ASSERT_TRUE(app->IsLoggedIn());
  EXPECT_EQ(app->CName(), QStringLiteral("شركت نمونه"));
  EXPECT_EQ(app->SysInf().StartDate, EncodeDate(2022, 1, 1));
  // The same adjustment as in local mode: receipts and payments are not granted to this user, so
  // the preferred kind falls back to accounting.
  EXPECT_EQ(app->PrefSW, 0);
  EXPECT_TRUE(app->IsTagAllowed(4));
  EXPECT_FALSE(app->IsTagAllowed(12)) << "accounting is for reports only";
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_Name = ?"), {DbValue(QStringLiteral("نام تازه"))});
  // A second request in the same session: the changed name must come over HTTP without a new
  // login.
  app->RefreshSysInf();
  EXPECT_EQ(app->CName(), QStringLiteral("نام تازه"));
  app->LogoutCurrent();
  EXPECT_FALSE(app->IsLoggedIn());
  EXPECT_EQ(order, (QStringList{QStringLiteral("refresh"), QStringLiteral("cleanup")}));
}

// The HTTP road is tested against both backends as well, under the same names as the local one.
INSTANTIATE_TEST_SUITE_P(Backends, AccCltAppHttpLogin, ::testing::Values(DbBackend::SQLite, DbBackend::PostgreSQL),
                         [](const auto& info) { return DbTesting::backendName(info.param).toStdString(); });

}  // namespace
