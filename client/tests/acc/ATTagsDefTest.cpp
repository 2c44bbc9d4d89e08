// The tag definitions: the fixed 15 line and 30 account tags with their
// defaults, the value texts, the enabled lists, the parallel copies, the
// report fields and tag conditions; stored as one instance on both
// backends and both roads (with facility 1240 checked by the server), a
// stored text that cannot be read never overwritten unasked, and the
// exchange file as an outside reader sees it.
#include "client/tests/AccAppServerFixture.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/OrvaInstance.h"
#include "core/DataSetDef.h"
#include "platform/ui/Strings.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// These objects are released through Free(), so a plain unique_ptr with delete would not do.
struct TagsDefDeleter {
  void operator()(TATTagsDef* d) const { d->Free(); }
};
using TagsDefPtr = std::unique_ptr<TATTagsDef, TagsDefDeleter>;
// Created without an owner, which leaves the pointer as the only one to release it.
TagsDefPtr newDef() { return TagsDefPtr(Create<TATTagsDef>(nullptr)); }

// Values and picks are parallel lists: the pick at an index is the name of the value at the same
// index.
TATTag* enable(TATTag* t, const char* desc, QStringList values = {}, QStringList picks = {}) {
  t->Enabled = true;
  t->Desc = QString::fromUtf8(desc);
  t->ValueList()->SetStrings(values);
  t->PickList()->SetStrings(picks);
  return t;
}

TEST(ATTagsDef, AFreshDefinitionHoldsFifteenAndThirtyTagsAtTheirDefaults) {
  auto def = newDef();
  ASSERT_EQ(def->TransTags()->Count(), 15);
  ASSERT_EQ(def->AccTags()->Count(), 30);
  // Tags are addressed by number from 1. The last account tag is 30, and 0 and 31 give null, not
  // an error.
  const TATTag* t = def->AccTags()->GetTag(30);
  EXPECT_FALSE(t->Enabled);
  EXPECT_FALSE(t->IncludeNum);
  EXPECT_TRUE(t->IncludePickList);
  EXPECT_FALSE(t->PickListHasNumName);
  EXPECT_EQ(t->ParallelTagNum, 0);
  EXPECT_EQ(def->AccTags()->GetTag(31), nullptr);
  EXPECT_EQ(def->TransTags()->GetTag(0), nullptr);
  EXPECT_FALSE(def->HasTransTags());
  EXPECT_FALSE(def->HasAccTags());
  // The defaults are what the text leaves out.
  EXPECT_EQ(def->WriteText().count(QStringLiteral("Enabled")), 0);
  def->AccTags()->GetTag(4)->Enabled = true;
  EXPECT_TRUE(def->HasAccTags());
  EXPECT_FALSE(def->HasTransTags());
}

// The number is looked up in the value list and the pick at the same index becomes the text: 12 is
// at index 1 and so gives the second pick. A value that is not listed, a disabled tag or a pick
// list that is switched off gives the bare number.
TEST(ATTagsDef, ValuesReadAsTheirEntriesOrTheirNumbers) {
  auto def = newDef();
  TATTag* t = enable(def->AccTags()->GetTag(4), "رنگ", {"1", "12"}, {"سفيد", "سياه"});
  struct Case {
    bool enabled, pickList, numName;
    int value;
    const char* text;
  } cases[] = {
      {true, true, false, 12, "سياه"},       {true, true, true, 12, "12 - سياه"}, {true, true, true, 5, "5"},
      {true, false, true, 12, "12"},         {false, true, true, 12, "12"},      {true, true, false, -2, "-2"},
  };
  // The same tag is reused, so each case sets all three switches again.
  for (const Case& c : cases) {
    t->Enabled = c.enabled;
    t->IncludePickList = c.pickList;
    t->PickListHasNumName = c.numName;
    EXPECT_EQ(t->ValueToText(c.value), QString::fromUtf8(c.text)) << c.value << c.enabled << c.pickList << c.numName;
  }
}

TEST(ATTagsDef, EnabledListsNameTheirTagsByNumber) {
  auto def = newDef();
  enable(def->TransTags()->GetTag(2), "b");
  enable(def->TransTags()->GetTag(7), "g");
  TStrings list;
  list.Add(QStringLiteral("stale"));
  // The list is emptied first, which removes the stale entry. The result is the index of the tag
  // asked for: 2 and 7 are enabled, so 7 is at index 1. A tag that is not enabled gives -1.
  EXPECT_EQ(def->TransTags()->FillEnabledList(&list, 7), 1);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Strings(0), QStringLiteral("b"));
  // The object slot holds the tag's number as a pointer-sized integer. It must never be followed
  // as a pointer.
  EXPECT_EQ(reinterpret_cast<intptr_t>(list.Objects(1)), 7);
  EXPECT_EQ(def->TransTags()->FillEnabledList(&list, 3), -1);
  EXPECT_EQ(def->TransTags()->FillEnabledList(&list, -1), -1);
}

// Line tags 3 and 9 both point to account tag 7. The copy takes description, lists and switches
// from 9, the higher number.
TEST(ATTagsDef, TheHigherLineTagDefinesTheSharedAccountTag) {
  auto def = newDef();
  enable(def->TransTags()->GetTag(3), "three")->ParallelTagNum = 7;
  TATTag* nine = enable(def->TransTags()->GetTag(9), "nine", {"4"}, {"x"});
  nine->ParallelTagNum = 7;
  nine->PickListHasNumName = true;
  def->CopyParallelTags();
  const TATTag* acc = def->AccTags()->GetTag(7);
  EXPECT_EQ(acc->Desc, QStringLiteral("nine"));
  EXPECT_TRUE(acc->PickListHasNumName);
  EXPECT_EQ(acc->ValueList()->ToStringList(), QStringList{"4"});
  // The link itself is not copied; the account tag keeps 0.
  EXPECT_EQ(acc->ParallelTagNum, 0);
  int n = 0;
  EXPECT_EQ(def->ParallelTransTagOf(7, &n), nine);
  EXPECT_EQ(n, 9);
  // The parameter for the number may be left out.
  EXPECT_EQ(def->ParallelTransTagOf(6), nullptr);

  // The same after a round trip through the stored text.
  auto back = newDef();
  back->ReadText(def->WriteText());
  back->CopyParallelTags();
  EXPECT_EQ(back->AccTags()->GetTag(7)->Desc, QStringLiteral("nine"));
  EXPECT_EQ(back->TransTags()->GetTag(3)->ParallelTagNum, 7);
}

// A text with one line tag is filled up to 15 with defaults, and one with 40 account tags is cut
// to the first 30, so tag 30 reads n30 and the other ten are dropped.
TEST(ATTagsDef, StoredTextsOfOtherSizesFitTheFixedLists) {
  auto def = newDef();
  QString items;
  for (int i = 0; i < 40; ++i)
    items += QStringLiteral("    item\n      Desc = 'n%1'\n    end\n").arg(i + 1);
  def->ReadText(QStringLiteral("object ATTagsDef: TATTagsDef\n  TransTags = <\n    item\n      Enabled = True\n    end>\n"
                               "  AccTags = <\n%1  >\nend\n")
                    .arg(items));
  EXPECT_EQ(def->TransTags()->Count(), 15);
  EXPECT_TRUE(def->TransTags()->GetTag(1)->Enabled);
  EXPECT_FALSE(def->TransTags()->GetTag(2)->Enabled);
  EXPECT_EQ(def->AccTags()->Count(), 30);
  EXPECT_EQ(def->AccTags()->GetTag(30)->Desc, QStringLiteral("n30"));
}

TEST(ATTagsDef, ReportFieldsFollowTheMasksBitN) {
  auto def = newDef();
  // Has no owner; the small struct below frees it even when an assertion ends the test early.
  TDataSetDef& dsd = *Create<TDataSetDef>(nullptr);
  struct Free {
    TDataSetDef* d;
    ~Free() { d->Free(); }
  } owned{&dsd};
  for (int n = 1; n <= 15; ++n)
    for (const char* f : {"tr_Tag%1", "tr_TagPL%1"})
      dsd.Fields()->Add()->FieldName = QString::fromLatin1(f).arg(n);
  // The order matters at the end of the test: acc_TagPL30 has to be the last field added.
  for (int n = 1; n <= 30; ++n)
    for (const char* f : {"acc_Tag%1", "acc_TagPL%1"})
      dsd.Fields()->Add()->FieldName = QString::fromLatin1(f).arg(n);
  enable(def->TransTags()->GetTag(1), "a");
  // Without its pick list the tag uses the plain field tr_Tag2 and not tr_TagPL2.
  enable(def->TransTags()->GetTag(2), "b")->IncludePickList = false;
  enable(def->AccTags()->GetTag(30), "c");
  dsd.FindField("tr_Tag1")->AlwaysUsed = true;  // the other field of a pair is left alone
  // Tag N answers to bit N and not to bit N - 1, so bit 30 is account tag 30 and still fits a
  // positive int.
  def->SetTagFieldsUsed(&dsd, (1 << 1) | (1 << 2) | (1 << 3), 1 << 30);
  EXPECT_TRUE(dsd.FindField("tr_TagPL1")->AlwaysUsed);
  EXPECT_TRUE(dsd.FindField("tr_Tag1")->AlwaysUsed);
  EXPECT_TRUE(dsd.FindField("tr_Tag2")->AlwaysUsed);
  EXPECT_FALSE(dsd.FindField("tr_TagPL2")->AlwaysUsed);
  EXPECT_FALSE(dsd.FindField("tr_TagPL3")->AlwaysUsed);  // bit set, tag not in use
  EXPECT_TRUE(dsd.FindField("acc_TagPL30")->AlwaysUsed);
  def->SetTagFieldsUsed(&dsd, 1 << 0, 0);  // bit 0 names no tag
  // A second call switches off the fields that the first one had switched on.
  EXPECT_FALSE(dsd.FindField("tr_TagPL1")->AlwaysUsed);
  EXPECT_FALSE(dsd.FindField("acc_TagPL30")->AlwaysUsed);
  // Removes acc_TagPL30. A missing field is an error even when both masks are empty.
  dsd.Fields()->Delete(dsd.Fields()->Count() - 1);
  EXPECT_THROW(def->SetTagFieldsUsed(&dsd, 0, 0), Exception);
}

TEST(ATTagsDef, TagConditionsTravelAsAttributes) {
  TDOMDocument doc;
  doc.loadXML(QStringLiteral("<R TRTag2=\"x\" TRTag3=\"\" AccTag5=\"-2\"/>"));
  // Left unset on purpose of the check: the reading has to fill every entry, because the writing
  // below would otherwise emit stray attributes.
  int trans[15], accs[30];
  TATTagsDef::ReadTagConds(doc.documentElement(), trans, accs);
  // Index is tag number less one, so this is line tag 2. Its text is not a number and reads as 0,
  // as does the empty text of tag 3.
  EXPECT_EQ(trans[1], 0);
  EXPECT_EQ(trans[2], 0);
  EXPECT_EQ(accs[4], -2);
  trans[14] = 12;
  accs[29] = 3;
  TDOMDocument out;
  out.loadXML(QStringLiteral("<R/>"));
  // Zero means no condition and is not written. Index 14 becomes TRTag15 and index 29 becomes
  // AccTag30.
  TATTagsDef::WriteTagConds(out.documentElement(), trans, accs);
  EXPECT_EQ(out.documentElement().xml(), QStringLiteral("<R TRTag15=\"12\" AccTag5=\"-2\" AccTag30=\"3\"/>"));
}

TEST(ATTagsDef, AnExchangeTextThatFailsLeavesTheWorkingTagsAlone) {
  auto def = newDef();
  enable(def->AccTags()->GetTag(1), "kept");
  TATTags* working = def->AccTags();
  // The texts have a wrong class, a child object that does not belong there, an end in the middle
  // of an item, and no object at all. The third one fails after a description was already read, so
  // the working tags may change only once the whole text has been read.
  for (const char* text : {"object B: TButton\nend\n", "object A: TATTagsDef\n  object B: TButton\n  end\nend\n",
                           "object A: TATTagsDef\n  AccTags = <\n    item\n      Desc = 'half'\n", "no dfm"})
    EXPECT_THROW(ReadTagsExchangeText(QString::fromLatin1(text), 0, working), EInstanceText) << text;
  EXPECT_EQ(working->GetTag(1)->Desc, QStringLiteral("kept"));
  // Kind 0 takes the account tags from the text and kind 1 the line tags.
  ReadTagsExchangeText(QStringLiteral("object A: TATTagsDef\n  TransTags = <\n    item\n      Desc = 'line'\n    end>\nend\n"),
                       0, working);
  EXPECT_EQ(working->GetTag(1)->Desc, QString()) << "the file's account tags are all at their defaults";
  EXPECT_EQ(working->Count(), 30);
}

// Runs against the application server. The helpers read the tables directly, so a test sees what
// was stored and not what the client believes.
class TagsDefStored : public AccAppServerTest {
 protected:
  int rows() {
    return conn->scalar("select count(*) from _orva_Instances inner join _orva_Classes on ins_ClassKey = cls_Key "
                        "where cls_Name = 'TATTagsDef'")
        .toInt();
  }
  QString storedText() {
    return conn->scalar("select ins_Dfm from _orva_Instances inner join _orva_Classes on ins_ClassKey = cls_Key "
                        "where cls_Name = 'TATTagsDef'")
        .toString();
  }
};

// The first save inserts the row and the second must rewrite it, so the count stays at 1. The
// instance is found by its class, has a fixed name and no parent.
TEST_P(TagsDefStored, SavedOnceThenRewrittenAndReadBack) {
  TATTagsDef* def = app->TagsDef();
  EXPECT_EQ(rows(), 0);
  enable(def->AccTags()->GetTag(4), "رنگ", {"1", "12"}, {"سفيد", "سياه"})->PickListHasNumName = true;
  def->Save(*app);
  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(conn->scalar("select ins_Name from _orva_Instances inner join _orva_Classes on ins_ClassKey = cls_Key "
                         "where cls_Name = 'TATTagsDef' and ins_ParentKey is null")
                .toString(),
            QStringLiteral("Acc Trans Tags Def"));
  // Account tag 5 is never set directly; after the reload it must carry the description of line
  // tag 3.
  enable(def->TransTags()->GetTag(3), "line")->ParallelTagNum = 5;
  def->Save(*app);
  EXPECT_EQ(rows(), 1);

  auto back = newDef();
  // Reads through another application object, so nothing can come from the memory of the one that
  // saved.
  back->Reload(*second());
  EXPECT_EQ(back->AccTags()->GetTag(4)->ValueToText(12), QString::fromUtf8("12 - سياه"));
  EXPECT_EQ(back->AccTags()->GetTag(5)->Desc, QStringLiteral("line")) << "the parallel copy";
  EXPECT_FALSE(back->UnreadStoredText());
}

// A stored text the program cannot read is kept: the definitions in use
// stay, and a save replaces the text only when the user says so.
TEST_P(TagsDefStored, AnUnreadableStoredTextIsNotOverwrittenUnasked) {
  TATTagsDef* def = app->TagsDef();
  enable(def->AccTags()->GetTag(2), "before");
  def->Save(*app);
  // Ends in the middle of a property, so it cannot be parsed.
  const QString broken = QStringLiteral("object ATTagsDef: TATTagsDef\n  AccTags = <\n    item\n      Desc = ");
  conn->execute("update _orva_Instances set ins_Dfm = ?", {DbValue(broken)});
  enable(def->AccTags()->GetTag(2), "in use");
  // The failed reload leaves the definitions in use as they are and raises UnreadStoredText, which
  // makes the next plain save throw.
  EXPECT_THROW(def->Reload(*app), EInstanceText);
  EXPECT_TRUE(def->UnreadStoredText());
  EXPECT_EQ(def->AccTags()->GetTag(2)->Desc, QStringLiteral("in use"));

  EXPECT_THROW(def->Save(*app), Exception);
  EXPECT_EQ(storedText(), broken);
  // The second argument is the user's consent. The save then replaces the text and clears the
  // flag, still in the same row.
  def->Save(*app, true);
  EXPECT_NE(storedText(), broken);
  EXPECT_FALSE(def->UnreadStoredText());
  EXPECT_EQ(rows(), 1);
}

// The server refuses the save to a user without facility 1240, whatever
// the client skipped.
TEST_P(TagsDefStored, SavingNeedsFacility1240OnTheServer) {
  withoutFacilities({1240});
  enable(app->TagsDef()->AccTags()->GetTag(1), "x");
  EXPECT_THROW(app->TagsDef()->Save(*app), Exception);
  // The refusal must come before anything is written, so no row may exist.
  EXPECT_EQ(rows(), 0);
  // With no facility withheld the same save goes through, which shows that only 1240 stood in the
  // way.
  withoutFacilities({});
  app->TagsDef()->Save(*app);
  EXPECT_EQ(rows(), 1);
}

// The exchange file as python's XML reader sees it, and refused by a frame
// of the other kind with that frame's caption.
TEST_P(TagsDefStored, ExchangeFilesNameTheirKind) {
  if (isHttp())
    GTEST_SKIP() << "the file does not depend on the road";
  auto def = newDef();
  enable(def->TransTags()->GetTag(2), "پروژه", {"3"}, {"الف"});
  const QString file = testkit::tempDir() + "/tags.xml";
  // Stored as kind 1, the line tags; the reader below has to ask for the same kind.
  SaveTagsExchangeFile(*app, 1, def->TransTags(), file);
  QProcess py;
  py.start("python3", {"-c",
                       "import sys, xml.etree.ElementTree as E\n"
                       "r = E.parse(sys.argv[1]).getroot()\n"
                       "print(r.tag, r.get('TagClass'), r.get('AppId') is not None, r.find('_Dfm') is not None)",
                       file});
  ASSERT_TRUE(py.waitForFinished(30000));
  EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()).trimmed(), QStringLiteral("_VQXML 1 True True"));

  const QString caption = QString::fromUtf8("برچسبهاي حساب");
  // The exception is caught by hand because its message is compared too: it must name the caption
  // of the frame that refused the file.
  try {
    LoadTagsExchangeFile(file, app->AppId, 0, caption);
    ADD_FAILURE() << "an account-tag frame took a line-tag file";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QString::fromUtf8("فايل XML حاوي تعريف برچسبهاي حساب نيست."));
  }
  // The kind fits here, but a file from another AppId is refused as well.
  EXPECT_THROW(LoadTagsExchangeFile(file, app->AppId + 1, 1, caption), Exception);
  auto into = newDef();
  ReadTagsExchangeText(LoadTagsExchangeFile(file, app->AppId, 1, caption), 1, into->TransTags());
  EXPECT_EQ(into->TransTags()->GetTag(2)->ValueToText(3), QString::fromUtf8("الف"));
}

// Supplies the parameters with which the TEST_P cases above run; the plain TEST cases do not
// depend on it.
VIVUR_ACC_ROADS(TagsDefStored);

}  // namespace
