// Entries saved through the list: a new row's defaults, the duplicate check
// with its question (a quote in a surname included), the server's refusal
// of a group location, the rights of each change, and the address a
// selection composes.
#include "../ABFixture.h"

#include "controls/ZfdDBEdit.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ChildFrame.h"

namespace {

// Works the list's dataset as a user would, then checks the outcome in the table or in the
// messages shown.
class Entries : public ABTest {
 protected:
  // A new row typed into the list and posted; false when the post stopped.
  bool add(TAddrBookCDSFrame* f, const QString& surname, const QString& name) {
    TDynamicCDS& ds = *f->DynCDS;
    ds.Append();
    ds.FieldByName(QStringLiteral("ab_SurnameFirm"))->SetAsString(surname);
    // An empty name leaves the field unset instead of writing an empty string, so the tests can
    // add an entry without a name.
    if (!name.isEmpty())
      ds.FieldByName(QStringLiteral("ab_Name"))->SetAsString(name);
    try {
      ds.Post();
    } catch (const EAbort&) {
      // A stopped post leaves the new row pending; cancelling drops it so the list can be used
      // again. Other exceptions pass through and fail the test.
      ds.Cancel();
      return false;
    }
    return true;
  }
  // Counts in the table itself, not in the list, so only rows that were really saved are seen.
  int count() { return conn->scalar(QStringLiteral("select count(*) from _AddressBook")).toInt(); }
};

}  // namespace

TEST_P(Entries, ANewRowStartsAsAnUntouchedPerson) {
  TAddrBookCDSFrame* f = list();
  TDynamicCDS& ds = *f->DynCDS;
  ds.Append();
  EXPECT_FALSE(ds.FieldByName(QStringLiteral("ab_IsFirm"))->AsBoolean());
  EXPECT_EQ(ds.FieldByName(QStringLiteral("ab_Gender"))->AsInteger(), 0);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("ab_FirmKind"))->AsInteger(), 0);
  // Filling the defaults must not count as an edit by the user.
  EXPECT_FALSE(ds.Modified());
  ds.Cancel();
}

TEST_P(Entries, TheSecondEntryOfASurnameWithoutNameAsksFirst) {
  // The stored entry has a phone number so that the test can see the question describe the
  // existing entry, not just repeat the typed surname.
  entry(t("رضايي"), QVariant(), {{"ab_MainPhoneNum", QStringLiteral("021-1")}});
  TAddrBookCDSFrame* f = list();
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    // No stops the post with EAbort, which add turns into false.
    EXPECT_FALSE(add(f, t("رضايي"), QString()));
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].contains(t("نام خانوادگي يا نام شرکت: رضايي")));
    EXPECT_TRUE(steps.Messages[0].contains(QStringLiteral("021-1")));
  }
  EXPECT_EQ(count(), 1) << "No leaves the table as it was";
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_TRUE(add(f, t("رضايي"), QString()));
  }
  EXPECT_EQ(count(), 2);
  {
    // No answer is prepared, since no question is expected: the surname matches but the name
    // differs.
    ModalSteps none;
    EXPECT_TRUE(add(f, t("رضايي"), t("علي"))) << "another name is no duplicate";
  }
  EXPECT_EQ(count(), 3);
}

TEST_P(Entries, ASurnameWithAQuoteIsCheckedAndSearchedCleanly) {
  entry(QStringLiteral("O'Neil"), QStringLiteral("x"));
  TAddrBookCDSFrame* f = list();
  {
    ModalSteps none;
    // The surname matches the stored one, quote included, but the name y does not match x, so the
    // row is saved without a question.
    EXPECT_TRUE(add(f, QStringLiteral("O'Neil"), QStringLiteral("y")));
  }
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_FALSE(add(f, QStringLiteral("O'Neil"), QStringLiteral("x")));
  }
  // The search text holds the quote too. It finds two rows, the entries named x and y; the refused
  // second x was never saved.
  EXPECT_EQ(surnames(list([](TAddrBookParams& p) { p.SurnameFirmSrchStr = QStringLiteral("O'N"); })).size(), 2);
}

// The city lies under the province, so the city has no children and is accepted, while the
// province is a group and is refused.
TEST_P(Entries, AnEntryTakesAnOperationalLocationOnly) {
  const int prov = row(QVariant(), 5, "05", 1, 3, true, "استان");
  const int city = row(prov, 7, "05/007", 2, 0, false, "شهر");
  const int key = entry(QStringLiteral("a"));
  TAddrBookCDSFrame* f = list();
  TDynamicCDS& ds = *f->DynCDS;
  ASSERT_TRUE(ds.Locate(QStringLiteral("ab_Key"), key));
  ds.Edit();
  // Only the key is set; the code and name must follow at once, before the post.
  ds.FieldByName(QStringLiteral("ab_GeoLocKey"))->SetAsInteger(city);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("ab_GeoLocCode"))->AsString(), QStringLiteral("05/007"))
      << "the key's refresh writes the joined fields";
  EXPECT_EQ(ds.FieldByName(QStringLiteral("ab_GeoLocName"))->AsString(), t("شهر"));
  ds.Post();
  EXPECT_EQ(
      conn->scalar(QStringLiteral("select ab_GeoLocKey from _AddressBook where ab_Key = ?"), {DbValue(key)}).toInt(),
      city);

  ds.Edit();
  ds.FieldByName(QStringLiteral("ab_GeoLocKey"))->SetAsInteger(prov);
  QString error;
  {
    // The refusal may arrive as an exception or as a message box. Both texts are gathered in
    // error, so the check below holds for either.
    ModalSteps steps;
    steps.Answer(mrOk);
    try {
      ds.Post();
    } catch (const Exception& e) {
      error = e.Message;
    }
    error += steps.Messages.join(QLatin1Char('\n'));
  }
  EXPECT_TRUE(error.contains(t("محل جغرافيايي مندرج در دفتر تلفن و نشاني بايد عملياتي (فاقد زيرگروه) باشد.")))
      << error.toStdString();
  // Read from the table, because the dataset may still hold the refused value.
  EXPECT_EQ(
      conn->scalar(QStringLiteral("select ab_GeoLocKey from _AddressBook where ab_Key = ?"), {DbValue(key)}).toInt(),
      city)
      << "the refused save leaves the entry as it was";
}

TEST_P(Entries, EachChangeAsksItsFacility) {
  const int key = entry(QStringLiteral("a"));
  const struct {
    int denied;
    std::function<void(TDynamicCDS&)> act;
  } cases[] = {
      {FacAddrBookNew, [](TDynamicCDS& ds) { ds.Append(); }},
      {FacAddrBookEdit, [](TDynamicCDS& ds) { ds.Edit(); }},
      {FacAddrBookDelete, [](TDynamicCDS& ds) { ds.Delete(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.denied);
    // Replaces the whole set, so each round denies one facility alone. It is set before the list
    // is made, so it holds whether the right is read on opening or at the change.
    geo->Denied = {c.denied};
    TAddrBookCDSFrame* f = list();
    ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("ab_Key"), key));
    ModalSteps steps;
    steps.Answer(mrOk);
    // The refusal must come from Append, Edit or Delete itself, before the dataset leaves browse
    // state, so there is nothing to cancel afterwards.
    EXPECT_THROW(c.act(*f->DynCDS), EAbort);
    EXPECT_EQ(f->DynCDS->State(), TDataSetState::dsBrowse);
  }
  geo->Denied.clear();
  // The refused delete removed nothing and the refused append added nothing.
  EXPECT_EQ(count(), 1);
}

// Area code and phone are joined without a separator, so 021 and 222 give 021222. The parts that
// are present are joined by " - "; an empty part leaves neither its label nor a separator, and
// with all four empty the result is empty.
TEST_P(Entries, TheComposedAddress) {
  const struct {
    const char *address, *area, *phone, *cell, *text;
  } cases[] = {
      {"تهران", "021", "222", "0912", "تهران - تلفن: 021222 - همراه: 0912"},
      {"تهران", "", "", "", "تهران"},
      {"", "021", "222", "", "تلفن: 021222"},
      {"", "", "", "0912", "همراه: 0912"},
      {"تهران", "", "", "0912", "تهران - همراه: 0912"},
      {"", "", "", "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ComposeAddrBookAddress(t(c.address), t(c.area), t(c.phone), t(c.cell)), t(c.text)) << c.text;
}

// A selection with a key shows that entry and its relations without a
// dialog; an empty document address gives the everyday one.
TEST_P(Entries, AddressSelectionOfAnEntry) {
  const int a = entry(
      QStringLiteral("a"), QVariant(),
      {{"ab_Address", t("خيابان")}, {"ab_AreaCode", QStringLiteral("021")}, {"ab_MainPhoneNum", QStringLiteral("5")}});
  const int b = entry(QStringLiteral("b"));
  entry(QStringLiteral("c"));
  // The relation is stored from b to a, so finding b from a shows that relations are followed from
  // their second side too. The entry c is unrelated and must stay out.
  conn->execute(QStringLiteral("insert into _AddressBookRels (abr_ABKey1, abr_ABKey2, abr_RelKind) values (?, ?, 1)"),
                {DbValue(b), DbValue(a)});
  QStringList shown;
  ModalSteps steps;
  // Runs while the selection window is open: it notes the rows shown, then selects a as a user
  // would.
  steps.Then([&](TCustomForm* form) {
    auto* host = dynamic_cast<TFloatChildForm*>(form);
    ASSERT_TRUE(host);
    auto* f = dynamic_cast<TAddrBookCDSFrame*>(host->Frame);
    ASSERT_TRUE(f);
    shown = surnames(f);
    ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("ab_Key"), a));
    f->btn_SelectClick(nullptr);
  });
  // The key goes both ways: on entry it names the entry to show, on return the one selected. The
  // empty address asks for the everyday one.
  int key = a;
  QString name, address;
  ASSERT_TRUE(SelectAddrBookAddress(key, name, nullptr, true, address));
  EXPECT_EQ(shown, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
  EXPECT_EQ(key, a);
  EXPECT_EQ(name, QStringLiteral("a"));
  // Area code 021 and phone 5 are joined as 0215; the entry has no cell number, so that part is
  // absent.
  EXPECT_EQ(address, t("خيابان - تلفن: 0215"));
}

// The entry dialog's own edits show the row the list stands on, and move
// with it.
TEST_P(Entries, TheEntryDialogShowsTheListsRow) {
  entry(t("رضايي"), t("علي"));
  entry(t("كريمي"), t("مريم"));
  TAddrBookCDSFrame* f = list();
  // A missing or differently typed control yields a text with its name, so the comparison fails
  // readably instead of following a null pointer.
  auto shownIn = [](TComponent* dlg, const char* name) {
    auto* e = dynamic_cast<TZfdDBEdit*>(dlg->FindComponent(QString::fromLatin1(name)));
    return e ? e->GetText() : QStringLiteral("<no %1>").arg(QLatin1String(name));
  };
  // Both rounds use the same list, so the second shows that the dialog follows the list to another
  // row.
  for (const auto& [surname, name] : {std::pair{"رضايي", "علي"}, std::pair{"كريمي", "مريم"}}) {
    SCOPED_TRACE(surname);
    ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("ab_SurnameFirm"), t(surname)));
    ModalSteps steps;
    bool seen = false;
    steps.Then([&](TCustomForm* form) {
      auto* host = dynamic_cast<TFloatChildForm*>(form);
      ASSERT_TRUE(host && dynamic_cast<TAddrBookDlgFrame*>(host->Frame));
      EXPECT_EQ(shownIn(host->Frame, "edt_ab_SurnameFirm"), t(surname));
      EXPECT_EQ(shownIn(host->Frame, "edt_ab_Name"), t(name));
      seen = true;
      form->SetModalResult(mrCancel);
    });
    f->btn_EditByDlgClick(nullptr);
    // The checks sit inside the step, so without this flag the test would pass even if no dialog
    // opened.
    EXPECT_TRUE(seen);
  }
}

VIVUR_CLTAPP_ROADS(Entries);
