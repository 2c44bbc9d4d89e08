// The list of stored instances on both backends, in process and over HTTP:
// what each command stores in _orva_Instances, the XML file of one
// instance with every refusal of a file, and the server's own judgement of
// each instance row a list writes, by the right of the row's class, with
// the list's CheckEditRight letting everything through.
#include "client/OrvaUtils.h"
#include "client/ui/OrvaInstance.h"
#include "core/XMLUtils.h"
#include "core/ui/CommonDD_DM.h"
#include "fileio/ui/InstancesCDSFrame.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "server/DefinitionProviders.h"
#include "ui/framework/tests/CDSFrameFixture.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFile>

// The component of the test list: the class the server knows as the
// comprehensive trial balance definition, with two published settings.
class TTBLDef : public TComponent {
  VIVUR_CLASS(TTBLDef)
 public:
  explicit TTBLDef(TComponent* owner) : TComponent(owner) {}
  QString Title;
  int Level = 0;
};

VIVUR_DEFINE_CLASS(TTBLDef, TComponent, CreatableFactory<TTBLDef>(), [](TClassBuilder<TTBLDef>& b) {
  b.Field("Title", TPropKind::WideString, &TTBLDef::Title);
  b.Field("Level", TPropKind::Integer, &TTBLDef::Level).Def(0);
})

namespace {

const QString Noun = u8("تعريف تراز آزمايشي");

class TTestDefsFrame : public TInstancesCDSFrame {
 public:
  using TInstancesCDSFrame::TInstancesCDSFrame;
  // The dialog of the test: changes the component, name and user data; null: Cancel.
  std::function<void(TTBLDef*, QString&, int&)> Edit;
  QStringList Seen;  // "name/userData/Title" as each dialog received it
  int RightChecks = 0;

  TComponent* CreateInstanceObject() override { return Create<TTBLDef>(nullptr); }
  bool EditInstanceObject(TComponent* c, QString& name, int& userData) override {
    auto* d = static_cast<TTBLDef*>(c);
    Seen << QStringLiteral("%1/%2/%3").arg(name).arg(userData).arg(d->Title);
    if (!Edit)
      return false;
    Edit(d, name, userData);
    return true;
  }
  void CheckEditRight() override { ++RightChecks; }
};

struct Row {
  QString name;
  int orvaId = 0, userData = 0, order = 0;
  QString dfm, cls;
};

class InstancesFrameTest : public CDSFrameTest {
 protected:
  void SetUp() override {
    CDSFrameTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    CreateDDModules(nullptr);
    builtIn = scalar(QStringLiteral("select ins_Key from _orva_Instances where ins_OrvaId = 1"));
    ASSERT_GT(builtIn, 0);
  }
  void TearDown() override {
    if (frame)
      frame->Free();
    CDSFrameTest::TearDown();
  }
  TTestDefsFrame* open(const QString& cls = QStringLiteral("TTBLDef")) {
    frame = Create<TTestDefsFrame>(nullptr, false, Noun, cls, 460);
    frame->OpenData();
    return frame;
  }
  Row row(int key) {
    Row r;
    auto cur = conn->query(QStringLiteral("select ins_Name, ins_OrvaId, ins_UserData, ins_Order, ins_Dfm, cls_Name "
                                          "from _orva_Instances inner join _orva_Classes on ins_ClassKey = cls_Key "
                                          "where ins_Key = ?"),
                           {DbValue(key)});
    if (!cur->next())
      return r;
    r.name = cur->value(0).toString();
    r.orvaId = cur->value(1).toInt();
    r.userData = cur->value(2).toInt();
    r.order = cur->value(3).toInt();
    r.dfm = cur->value(4).toString();
    r.cls = cur->value(5).toString();
    return r;
  }
  int lastKey() { return scalar(QStringLiteral("select max(ins_Key) from _orva_Instances")); }
  int count() { return scalar(QStringLiteral("select count(*) from _orva_Instances")); }
  // A user instance of the list's class stored directly.
  int store(const QString& name, const QString& dfm, int userData = 0, const char* cls = "TTBLDef") {
    conn->execute(QStringLiteral("insert into _orva_Instances (ins_ClassKey, ins_Name, ins_Dfm, ins_UserData, ins_Order) "
                                 "select cls_Key, ?, ?, ?, 0 from _orva_Classes where cls_Name = ?"),
                  {DbValue(name), DbValue(dfm), userData > 0 ? DbValue(userData) : DbValue(), DbValue(QString::fromLatin1(cls))});
    const int key = lastKey();
    conn->execute(QStringLiteral("update _orva_Instances set ins_Order = ins_Key where ins_Key = ?"), {DbValue(key)});
    return key;
  }
  bool locate(int key) { return frame->DynCDS->Locate(QStringLiteral("ins_Key"), key); }
  QString names() {
    QStringList out;
    for (frame->DynCDS->First(); !frame->DynCDS->Eof(); frame->DynCDS->Next())
      out << frame->DynCDS->FieldByName(QStringLiteral("ins_Name"))->AsString();
    return out.join(QLatin1Char('|'));
  }

  TTestDefsFrame* frame = nullptr;
  int builtIn = 0;
};

TEST_P(InstancesFrameTest, InsertsEditsCopiesMovesAndDeletes) {
  open();
  EXPECT_EQ(names(), u8("پیش فرض اروا"));
  // Only the list's own class is shown.
  store(QStringLiteral("x"), QString(), 0, "TAccExTrImpDef");

  // Insert: the dialog gets the default name; the text, name and user data are stored.
  frame->Edit = [](TTBLDef* d, QString& name, int& userData) {
    d->Title = u8("سطح كل");
    d->Level = 2;
    name = u8("تراز من");
    userData = 7;
  };
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    frame->InsertInstance();
    EXPECT_EQ(steps.Messages, QStringList{FormatV(u8(SInstanceSaved), Noun)});
  }
  const int mine = lastKey();
  Row r = row(mine);
  EXPECT_EQ(frame->Seen.last(), FormatV(u8(SNewInstanceName), Noun) + QStringLiteral("/0/"));
  EXPECT_EQ(r.name, u8("تراز من"));
  EXPECT_EQ(r.userData, 7);
  EXPECT_EQ(r.orvaId, 0);
  EXPECT_EQ(r.cls, QStringLiteral("TTBLDef"));
  EXPECT_TRUE(r.dfm.contains(QStringLiteral("object TTBLDef")) && r.dfm.contains(QStringLiteral("Level = 2")));
  EXPECT_EQ(frame->CurrentKey(), mine) << "the list goes to its end";
  EXPECT_EQ(names(), u8("پیش فرض اروا|تراز من"));

  // A cancelled dialog stores nothing.
  frame->Edit = nullptr;
  const int before = count();
  frame->InsertInstance();
  EXPECT_EQ(count(), before);

  // Edit: the dialog gets the stored text; a silent save when not announced.
  frame->AnnounceSave = false;
  frame->Edit = [](TTBLDef* d, QString& name, int& userData) {
    d->Level = 3;
    name = u8("تراز دوم");
    userData = 0;
  };
  ASSERT_TRUE(locate(mine));
  frame->EditInstance();
  EXPECT_EQ(frame->Seen.last(), u8("تراز من/7/سطح كل"));
  r = row(mine);
  EXPECT_EQ(r.name, u8("تراز دوم"));
  EXPECT_EQ(r.userData, 0);
  EXPECT_TRUE(r.dfm.contains(QStringLiteral("Level = 3")));

  // A built-in one warns first; No leaves it.
  ASSERT_TRUE(locate(builtIn));
  const Row shipped = row(builtIn);
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    frame->EditInstance();
    EXPECT_EQ(steps.Messages, QStringList{Format(u8(SBuiltInEditWarning), {Noun})});
  }
  EXPECT_EQ(row(builtIn).dfm, shipped.dfm);

  // Copy after Yes, at the end of the list.
  ASSERT_TRUE(locate(mine));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    frame->CopyInstance();
    EXPECT_EQ(steps.Messages, QStringList{FormatV(u8(SConfirmInstanceCopy), Noun)});
  }
  const int copy = lastKey();
  EXPECT_EQ(row(copy).name, u8("تكرار تراز دوم"));
  EXPECT_EQ(row(copy).dfm, row(mine).dfm);
  EXPECT_EQ(frame->CurrentKey(), copy);
  EXPECT_EQ(names(), u8("پیش فرض اروا|تراز دوم|تكرار تراز دوم"));

  // Moving: not offered at the ends; otherwise the two orders are exchanged.
  ASSERT_TRUE(locate(builtIn));
  EXPECT_FALSE(frame->CanMove(true));
  ASSERT_TRUE(locate(copy));
  EXPECT_FALSE(frame->CanMove(false));
  const int orderMine = row(mine).order, orderCopy = row(copy).order;
  frame->MoveInstance(true);
  EXPECT_EQ(row(copy).order, orderMine);
  EXPECT_EQ(row(mine).order, orderCopy);
  EXPECT_EQ(frame->CurrentKey(), copy);
  frame->RefreshData(false);
  EXPECT_EQ(names(), u8("پیش فرض اروا|تكرار تراز دوم|تراز دوم"));

  // Delete: a built-in one is refused; another goes after Yes, No keeps it.
  ASSERT_TRUE(locate(builtIn));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(frame->DeleteRecord(), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{FormatV(u8(SBuiltInNoDelete), Noun)});
  }
  ASSERT_TRUE(locate(copy));
  {
    ModalSteps steps;
    steps.Answer(mrNo).Answer(mrYes);
    EXPECT_THROW(frame->DeleteRecord(), EAbort);
    EXPECT_EQ(row(copy).name, u8("تكرار تراز دوم"));
    ASSERT_TRUE(locate(copy));
    frame->DeleteRecord();
    EXPECT_EQ(steps.Messages.value(1), FormatV(u8(SConfirmInstanceDelete), Noun));
  }
  EXPECT_TRUE(row(copy).name.isEmpty());
  EXPECT_EQ(row(builtIn).orvaId, 1);
  // Every change asked the subclass first.
  EXPECT_GE(frame->RightChecks, 7);
}

TEST_P(InstancesFrameTest, ExchangesOneInstanceAsAnXMLFile) {
  open();
  const QString dir = testkit::tempDir();
  const QString shippedFile = dir + QStringLiteral("/shipped.xml");
  conn->execute(QStringLiteral("update _orva_Instances set ins_UserData = 5, ins_Dfm = ? where ins_Key = ?"),
                {DbValue(QStringLiteral("object TTBLDef\r\n  Title = 'A & B'\r\n  Level = 4\r\nend")), DbValue(builtIn)});
  const Row shipped = row(builtIn);
  frame->RefreshData(false);
  ASSERT_TRUE(locate(builtIn));
  frame->SaveToXMLFile(shippedFile);
  {
    TDOMDocument doc;
    ASSERT_TRUE(doc.load(shippedFile));
    const TDOMNode root = doc.documentElement();
    EXPECT_EQ(root.nodeName(), QStringLiteral("_VQXML"));
    EXPECT_EQ(GetXMLAttrInt(root, QStringLiteral("AppId")), app->AppId);
    EXPECT_EQ(GetXMLAttrStr(root, QStringLiteral("Desc")), FormatV(u8(SInstanceFileDesc), Noun, shipped.name));
    const TDOMNode ins = root.selectSingleNode(QStringLiteral("_Ins"));
    ASSERT_TRUE(ins);
    EXPECT_EQ(GetXMLAttrStr(ins, QStringLiteral("Name")), shipped.name);
    EXPECT_EQ(GetXMLAttrInt(ins, QStringLiteral("NId")), 1);
    EXPECT_EQ(GetXMLAttrInt(ins, QStringLiteral("UData")), 5);
    EXPECT_EQ(GetXMLAttrStr(ins, QStringLiteral("Class")), QStringLiteral("TTBLDef"));
    EXPECT_EQ(GetXMLAttrInt(ins, QStringLiteral("IsRoot")), 1);
    EXPECT_EQ(GetXMLNodeText(ins, QStringLiteral("_Dfm")), shipped.dfm);
  }

  // A built-in's file replaces the instance of its maker id, keeping its key.
  conn->execute(QStringLiteral("update _orva_Instances set ins_Name = 'changed', ins_Dfm = null, ins_UserData = null "
                               "where ins_Key = ?"),
                {DbValue(builtIn)});
  const int before = count();
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    frame->LoadFromXMLFile(shippedFile);
    EXPECT_EQ(steps.Messages, QStringList{FormatV(u8(SConfirmReplaceFromXML), Noun, shipped.name)});
  }
  EXPECT_EQ(count(), before);
  Row back = row(builtIn);
  EXPECT_EQ(back.name, shipped.name);
  EXPECT_EQ(back.dfm, shipped.dfm);
  EXPECT_EQ(back.userData, 5);

  // Where no instance has the maker id (another database), the file adds
  // one with its name, user data, maker id and text.
  conn->execute(QStringLiteral("delete from _orva_Instances where ins_Key = ?"), {DbValue(builtIn)});
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    frame->LoadFromXMLFile(shippedFile);
    EXPECT_EQ(steps.Messages, QStringList{FormatV(u8(SConfirmLoadFromXML), Noun, shipped.name)});
  }
  back = row(lastKey());
  EXPECT_EQ(back.name, shipped.name);
  EXPECT_EQ(back.orvaId, 1);
  EXPECT_EQ(back.userData, 5);
  EXPECT_EQ(back.dfm, shipped.dfm);
  EXPECT_EQ(back.cls, QStringLiteral("TTBLDef"));

  // A user-made instance's file has no maker id and always adds.
  const int mine = store(u8("مال من"), QStringLiteral("object TTBLDef\r\n  Level = 1\r\nend"));
  frame->RefreshData(false);
  ASSERT_TRUE(locate(mine));
  const QString mineFile = dir + QStringLiteral("/mine.xml");
  frame->SaveToXMLFile(mineFile);
  QFile f(mineFile);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString mineText = QString::fromUtf8(f.readAll());
  EXPECT_FALSE(mineText.contains(QStringLiteral("NId=")));
  EXPECT_FALSE(mineText.contains(QStringLiteral("UData=")));
  {
    ModalSteps steps;
    steps.Answer(mrNo).Answer(mrYes);
    const int n = count();
    frame->LoadFromXMLFile(mineFile);
    EXPECT_EQ(count(), n) << "No stores nothing";
    frame->LoadFromXMLFile(mineFile);
    EXPECT_EQ(count(), n + 1);
  }
  EXPECT_EQ(row(lastKey()).name, u8("مال من"));
  EXPECT_NE(lastKey(), mine);

  // Refused files, each with its message, the database untouched.
  const int other = store(QStringLiteral("bank"), QString(), 0, "TAccExTrImpDef");
  conn->execute(QStringLiteral("update _orva_Instances set ins_OrvaId = 77 where ins_Key = ?"), {DbValue(other)});
  const QString head = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<_VQXML AppId=\"%1\">").arg(app->AppId);
  struct Case {
    const char* what;
    QString text, message;
  } cases[] = {
      {"not XML", QStringLiteral("<<<"), u8(SXMLFileInvalid)},
      {"no _Ins", head + QStringLiteral("</_VQXML>"), u8(SXMLFileInvalid)},
      {"another application",
       QStringLiteral("<_VQXML AppId=\"%1\"><_Ins Name=\"n\" Class=\"TTBLDef\"/></_VQXML>").arg(app->AppId + 1),
       u8(SXMLFileOtherApp)},
      {"no name", head + QStringLiteral("<_Ins Class=\"TTBLDef\"/></_VQXML>"), FormatV(u8(SXMLFileNoName), Noun)},
      {"another class", head + QStringLiteral("<_Ins Name=\"n\" Class=\"TWFixImpDef\"/></_VQXML>"),
       FormatV(u8(SXMLFileOtherClass), Noun)},
      {"maker id of another class", head + QStringLiteral("<_Ins Name=\"n\" NId=\"77\" Class=\"TTBLDef\"/></_VQXML>"),
       Format(u8(SOrvaIdOfOtherClass), {77, Noun})},
      {"text of another class",
       head + QStringLiteral("<_Ins Name=\"n\" Class=\"TTBLDef\"><_Dfm>object X: TForm\nend</_Dfm></_Ins></_VQXML>"),
       FormatV(u8(SInstanceTextRefused), Noun)},
      {"text creating a component",
       head + QStringLiteral("<_Ins Name=\"n\" Class=\"TTBLDef\"><_Dfm>object TTBLDef\n  object B: TButton\n  end\nend"
                             "</_Dfm></_Ins></_VQXML>"),
       FormatV(u8(SInstanceTextRefused), Noun)},
  };
  const int n = count();
  for (const Case& c : cases) {
    const QString file = dir + QStringLiteral("/bad.xml");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(c.text.toUtf8());
    out.close();
    try {
      frame->LoadFromXMLFile(file);
      ADD_FAILURE() << c.what << " was loaded";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, c.message) << c.what;
    }
    EXPECT_EQ(Screen::Cursor(), crDefault) << c.what;
  }
  EXPECT_EQ(count(), n);
}

// The server judges the rows by their class whatever the list asks: a
// user who may change trial balance definitions but not bank statement
// import definitions changes only the former, through the list's own
// data definition as through the requests.
class InstancesRightsTest : public InstancesFrameTest {
 protected:
  void SetUp() override {
    TExtSet set(FacilitySetCount);
    set.Fill();
    set.Exclude(291);
    GrantSet = set.ToHex();
    InstancesFrameTest::SetUp();
  }
};

TEST_P(InstancesRightsTest, EveryRowWriteIsJudgedByItsStoredClass) {
  if (!isHttp())
    GTEST_SKIP() << "the in-process caller may hold every right";
  const int a = store(QStringLiteral("a"), QString(), 0, "TAccExTrImpDef");
  const int b = store(QStringLiteral("b"), QString(), 0, "TAccExTrImpDef");
  const Row ra = row(a), rb = row(b);
  open(QStringLiteral("TAccExTrImpDef"));
  EXPECT_EQ(names(), QStringLiteral("a|b"));

  // Moving and deleting through the list's own dataset are refused.
  ASSERT_TRUE(locate(b));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_ANY_THROW(frame->MoveInstance(true));
    EXPECT_EQ(steps.Messages, QStringList{u8(SAccessLevelError)});
  }
  frame->DynCDS->CancelUpdates();
  EXPECT_EQ(row(a).order, ra.order);
  EXPECT_EQ(row(b).order, rb.order);
  frame->RefreshData(false);
  ASSERT_TRUE(locate(a));
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrOk);
    frame->DeleteRecord();
    EXPECT_EQ(steps.Messages.value(1), u8(SAccessLevelError));
  }
  EXPECT_EQ(row(a).name, QStringLiteral("a"));
  // Through the requests likewise: copy, store and rewrite.
  const int stored = count();
  frame->DynCDS->CancelUpdates();
  frame->RefreshData(false);
  ASSERT_TRUE(locate(a));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_ANY_THROW(frame->CopyInstance());
  }
  EXPECT_ANY_THROW(app->InsertInstance(0, QStringLiteral("c"), QStringLiteral("TAccExTrImpDef"), QString(), 0, 0));
  EXPECT_ANY_THROW(app->UpdateInstance(a, 0, QString(), 0, QStringLiteral("z")));
  EXPECT_EQ(count(), stored);
  EXPECT_EQ(row(a).name, QStringLiteral("a"));

  // The same user's rows of a class he may change are written.
  frame->Free();
  frame = nullptr;
  const int t = store(QStringLiteral("t"), QString());
  open();
  ASSERT_TRUE(locate(t));
  const int orderT = row(t).order, orderShipped = row(builtIn).order;
  frame->MoveInstance(true);
  EXPECT_EQ(row(t).order, orderShipped);
  EXPECT_EQ(row(builtIn).order, orderT);
}

VIVUR_CDSFRAME_ROADS(InstancesFrameTest);
VIVUR_CDSFRAME_ROADS(InstancesRightsTest);

}  // namespace
