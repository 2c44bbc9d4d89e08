// The server's rules of the voucher patterns' definitions on both backends,
// through the local broker and over HTTP, with deltas a client that skips
// the screens' checks would send: the lists (433, 468) write the patterns
// with their facilities and full use of payroll but never their programs;
// one pattern's definition (434, 435) writes only its own lines, each with
// its facility; a refused write stores nothing.
#include "payroll/tests/PayrollServerFixture.h"
#include "server/DefinitionProviders.h"

namespace {

using namespace srvtest;

// Both sets let a column be written and matched against its old value. pfInKey is the only
// difference, and the four field lists below give it to their first column alone.
constexpr int kKeyFlags = pfInUpdate | pfInWhere | pfInKey;
constexpr int kDataFlags = pfInUpdate | pfInWhere;

// The columns each delta below carries, in this order.
const std::vector<TDefField> kFinPatFields = {{"fp_Key", TFieldType::ftInteger, dftInteger, kKeyFlags, 1},
                                              {"fp_Code", TFieldType::ftInteger, dftInteger, kDataFlags},
                                              {"fp_Kind", TFieldType::ftInteger, dftInteger, kDataFlags},
                                              {"fp_Name", TFieldType::ftWideString, dftWideString, kDataFlags},
                                              {"fp_PrgSrc", TFieldType::ftWideString, dftWideString, kDataFlags},
                                              {"fp_PrgInserter", TFieldType::ftInteger, dftInteger, kDataFlags}};
// Columns 3, 4 and 5 are the name, the program and its author here as in kFinPatFields, so a test
// can change a column by the same number in either list. Keep the two orders in step, since
// storedPattern fills its values by position.
const std::vector<TDefField> kTransFinPatFields = {{"trfp_Key", TFieldType::ftInteger, dftInteger, kKeyFlags, 1},
                                                   {"trfp_Code", TFieldType::ftInteger, dftInteger, kDataFlags},
                                                   {"trfp_TransKindKey", TFieldType::ftInteger, dftInteger, kDataFlags},
                                                   {"trfp_Name", TFieldType::ftWideString, dftWideString, kDataFlags},
                                                   {"trfp_PrgSrc", TFieldType::ftWideString, dftWideString, kDataFlags},
                                                   {"trfp_PrgInserter", TFieldType::ftInteger, dftInteger, kDataFlags}};
// Key, pattern, content type, content field, credit, the detail numbers,
// description.
const std::vector<TDefField> kFinPatLineFields = {
    {"fpl_Key", TFieldType::ftInteger, dftInteger, kKeyFlags, 1},
    {"fpl_FinPatKey", TFieldType::ftInteger, dftInteger, kDataFlags},
    {"fpl_ContentType", TFieldType::ftInteger, dftInteger, kDataFlags},
    {"fpl_ContentFixFieldKey", TFieldType::ftInteger, dftInteger, kDataFlags},
    {"fpl_IsCredit", TFieldType::ftBoolean, dftBoolean, kDataFlags},
    {"fpl_StaffDetNum", TFieldType::ftInteger, dftInteger, kDataFlags},
    {"fpl_DTRDetNum", TFieldType::ftInteger, dftInteger, kDataFlags},
    {"fpl_Enum1DetNum", TFieldType::ftInteger, dftInteger, kDataFlags},
    {"fpl_Enum2DetNum", TFieldType::ftInteger, dftInteger, kDataFlags},
    {"fpl_TransDesc", TFieldType::ftWideString, dftWideString, kDataFlags}};
// Event lines have no counterpart of fpl_DTRDetNum, so this list has nine columns against ten and
// its description stands at 8, not 9. A row built for one list doesn't fit the other.
const std::vector<TDefField> kTransFinPatLineFields = {
    {"trfpl_Key", TFieldType::ftInteger, dftInteger, kKeyFlags, 1},
    {"trfpl_FinPatKey", TFieldType::ftInteger, dftInteger, kDataFlags},
    {"trfpl_ContentType", TFieldType::ftInteger, dftInteger, kDataFlags},
    {"trfpl_ContentFieldKey", TFieldType::ftInteger, dftInteger, kDataFlags},
    {"trfpl_IsCredit", TFieldType::ftBoolean, dftBoolean, kDataFlags},
    {"trfpl_StaffDetNum", TFieldType::ftInteger, dftInteger, kDataFlags},
    {"trfpl_Enum1DetNum", TFieldType::ftInteger, dftInteger, kDataFlags},
    {"trfpl_Enum2DetNum", TFieldType::ftInteger, dftInteger, kDataFlags},
    {"trfpl_TransDesc", TFieldType::ftWideString, dftWideString, kDataFlags}};
constexpr int kLineDesc = 9;  // the description's column in both line lists (8 for events)

// The seeded tables hold two patterns and two event patterns, with one line under the second of
// each. Tests write through the first (pat, tpat) and use the second (otherPat, otherTpat) as the
// foreign owner whose line must stay out of reach. The helpers take an events flag that picks the
// event pattern tables, request numbers and columns instead of the plain ones.
class WFinPatRightsTest : public PayrollServerTest {
 protected:
  void SetUp() override {
    PayrollServerTest::SetUp();
    // A skip or a fatal failure in the base SetUp returns from that function only, so without this
    // check the inserts below would run on a fixture that isn't ready.
    if (IsSkipped() || HasFatalFailure())
      return;
    atFullPayroll();
    conn->execute("insert into _WFixDef (fd_Num, fd_Name, fd_DataType) values (1, 'a', 0)");
    // The select has no filter, so it relies on the row just inserted being the only one in the
    // table. The kind and the event field are read back the same way.
    fixField = number("select fd_Key from _WFixDef");
    conn->execute("insert into _WTransKinds (trk_Code, trk_Name) values (1, 'k')");
    kind = number("select trk_Key from _WTransKinds");
    conn->execute("insert into _WTransDef (trd_TransKindKey, trd_Num, trd_Name, trd_DataType) values (?, 1, 't', 0)",
                  {DbValue(kind)});
    transField = number("select trd_Key from _WTransDef");
    // Name, kind, program and author written here are repeated as constants in storedPattern.
    // Change them in both places, or the old values sent in the deltas no longer match the seeded
    // rows.
    for (int code : {1, 2}) {
      conn->execute(
          "insert into _WFinPats (fp_Code, fp_Kind, fp_Name, fp_PrgSrc, fp_PrgInserter) values (?, 0, 'p', "
          "'src', ?)",
          {DbValue(code), DbValue(meNum)});
      conn->execute(
          "insert into _WTransFinPats (trfp_TransKindKey, trfp_Code, trfp_Name, trfp_PrgSrc, "
          "trfp_PrgInserter) values (?, ?, 'e', 'src', ?)",
          {DbValue(kind), DbValue(code), DbValue(meNum)});
    }
    pat = number("select fp_Key from _WFinPats where fp_Code = 1");
    otherPat = number("select fp_Key from _WFinPats where fp_Code = 2");
    tpat = number("select trfp_Key from _WTransFinPats where trfp_Code = 1");
    otherTpat = number("select trfp_Key from _WTransFinPats where trfp_Code = 2");
    // Only the second pattern gets a line, so pat begins with none and a test that changes
    // otherLine through pat is certain to reach across patterns.
    conn->execute(
        "insert into _WFinPatLines (fpl_FinPatKey, fpl_ContentType, fpl_ContentFixFieldKey, fpl_IsCredit, "
        "fpl_StaffDetNum, fpl_DTRDetNum, fpl_Enum1DetNum, fpl_Enum2DetNum, fpl_TransDesc) values (?, 1, ?, 0, "
        "1, 1, 1, 1, 'other')",
        {DbValue(otherPat), DbValue(fixField)});
    // Read before any other line exists: the select has no filter, and a second line in the table
    // would make the key ambiguous.
    otherLine = number("select fpl_Key from _WFinPatLines");
    conn->execute(
        "insert into _WTransFinPatLines (trfpl_FinPatKey, trfpl_ContentType, trfpl_ContentFieldKey, "
        "trfpl_IsCredit, trfpl_StaffDetNum, trfpl_Enum1DetNum, trfpl_Enum2DetNum, trfpl_TransDesc) values "
        "(?, 1, ?, 1, 1, 1, 1, 'other')",
        {DbValue(otherTpat), DbValue(transField)});
    otherTline = number("select trfpl_Key from _WTransFinPatLines");
  }

  // ---- the deltas ----
  int applyList(const Client& c, bool events, TDeltaRow row, QStringList* messages) {
    // The row must carry its values in the order of the chosen list, because the delta's columns
    // and the definition are both built from it. The result is that of apply: the tests take 0 as
    // stored and anything above 0 as refused.
    const auto& fields = events ? kTransFinPatFields : kFinPatFields;
    TDelta delta;
    delta.Columns = columns(fields);
    delta.Rows.push_back(std::move(row));
    return apply(c, definition(events ? 468 : 433, QLatin1String(events ? "_WTransFinPats" : "_WFinPats"), fields),
                 delta, messages);
  }
  // Lines written under a stored pattern through its lines' definition.
  int applyLines(const Client& c, bool events, int master, std::vector<TDeltaRow> rows, QStringList* messages) {
    // The master names the pattern the lines are sent under, while each line row carries an owner
    // key of its own. The two may differ, which is how the tests try to reach another pattern's
    // lines.
    const auto& fields = events ? kTransFinPatFields : kFinPatFields;
    const auto& lineFields = events ? kTransFinPatLineFields : kFinPatLineFields;
    const QString ds = QLatin1String(events ? "WTransFinPatLinesDS" : "WFinPatLinesDS");
    const QString dd =
        nestedDefinition(events ? 435 : 434, QLatin1String(events ? "_WTransFinPats" : "_WFinPats"), fields, ds,
                         QLatin1String(events ? "_WTransFinPatLines" : "_WFinPatLines"), lineFields);
    // The master row goes with its stored values and no change to it, so what the server is asked
    // to write is the nested lines alone.
    return apply(c, dd, nestedDelta(fields, storedPattern(events, master), ds, lineFields, std::move(rows)), messages);
  }
  // Gives a pattern's values in the order of its field list, to serve as the old values of a
  // delta. Only the code is read from the table; the rest are the constants SetUp wrote, so for a
  // pattern a test has renamed or added they can differ from what is stored.
  std::vector<QVariant> storedPattern(bool events, int key) {
    return events ? std::vector<QVariant>{key,
                                          number("select trfp_Code from _WTransFinPats where trfp_Key = ?", {key}),
                                          kind,
                                          QStringLiteral("e"),
                                          QStringLiteral("src"),
                                          meNum}
                  : std::vector<QVariant>{key,
                                          number("select fp_Code from _WFinPats where fp_Key = ?", {key}),
                                          0,
                                          QStringLiteral("p"),
                                          QStringLiteral("src"),
                                          meNum};
  }
  // The key is left null for the database to assign. The owner is a parameter apart from the
  // master given to applyLines: newLine(false, otherPat) sent under pat is the refused case,
  // newLine(false, pat) the accepted one.
  TDeltaRow newLine(bool events, QVariant owner) {
    return events ? inserted(2, {QVariant(), owner, 1, transField, true, 1, 1, 1, QStringLiteral("new")})
                  : inserted(2, {QVariant(), owner, 1, fixField, false, 1, 1, 1, 1, QStringLiteral("new")});
  }
  // Owner and description are read from the table because tests vary them. The other values are
  // constants shared by the lines of SetUp and of newLine, so a change to either of those must be
  // made here too.
  std::vector<QVariant> storedLine(bool events, int key) {
    return events ? std::vector<QVariant>{key,
                                          number("select trfpl_FinPatKey from _WTransFinPatLines where trfpl_Key = ?",
                                                 {key}),
                                          1,
                                          transField,
                                          true,
                                          1,
                                          1,
                                          1,
                                          text("select trfpl_TransDesc from "
                                               "_WTransFinPatLines where trfpl_Key = ?",
                                               {key})}
                  : std::vector<QVariant>{
                        key,   number("select fpl_FinPatKey from _WFinPatLines where fpl_Key = ?", {key}),
                        1,     fixField,
                        false, 1,
                        1,     1,
                        1,     text("select fpl_TransDesc from _WFinPatLines where fpl_Key = ?", {key})};
  }
  TDeltaRow renamedLine(bool events, int key) {
    // The only new value is the description: column 9 for a plain line, and 9 - 1 = 8 for an event
    // line, whose list is one column shorter.
    return modified(2, storedLine(events, key), {{events ? kLineDesc - 1 : kLineDesc, QStringLiteral("renamed")}});
  }
  // Everything the four tables hold, as one text.
  std::string state() {
    // Two equal texts mean that a refused write changed none of the selected columns and added or
    // removed no row. Ordering by key keeps the text the same for the same content. A column
    // outside these selects, such as fp_Kind, doesn't show, so add it here if a test comes to
    // depend on it.
    QStringList out;
    for (const char* sql :
         {"select fp_Key, fp_Code, fp_Name, fp_PrgSrc, fp_PrgInserter from _WFinPats order by fp_Key",
          "select trfp_Key, trfp_Code, trfp_Name, trfp_PrgSrc, trfp_PrgInserter from _WTransFinPats order by trfp_Key",
          "select fpl_Key, fpl_FinPatKey, fpl_TransDesc from _WFinPatLines order by fpl_Key",
          "select trfpl_Key, trfpl_FinPatKey, trfpl_TransDesc from _WTransFinPatLines order by trfpl_Key"}) {
      auto cur = conn->query(QString::fromLatin1(sql));
      while (cur->next()) {
        QStringList row;
        // Null is written as a dash to tell it from an empty string, so a program cleared to null
        // shows as a change.
        for (int i = 0; i < cur->fieldCount(); ++i)
          row << (cur->isNull(i) ? QStringLiteral("-") : cur->value(i).toString());
        out << row.join(QLatin1Char(' '));
      }
      // The mark closes each table even when it has no rows, so rows of one table can't be taken
      // for rows of the next.
      out << QStringLiteral("|");
    }
    return out.join(QLatin1Char('\n')).toStdString();
  }

  // Keys assigned by the database and read back in SetUp. otherLine belongs to otherPat and
  // otherTline to otherTpat; pat and tpat own no line until a test adds one.
  int fixField = 0, kind = 0, transField = 0, pat = 0, otherPat = 0, tpat = 0, otherTpat = 0, otherLine = 0,
      otherTline = 0;
};

}  // namespace

// What no facility allows: a program written through the lists, the
// pattern's header through its lines' definition, and lines of another
// pattern reached through this one.
TEST_P(WFinPatRightsTest, TheProgramAndOtherPatternsLinesAreNeverWrittenThroughTheseDefinitions) {
  // Both callers run on the same tables with no reset in between, which works because no case here
  // may store anything.
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    const struct Case {
      const char* what;
      // Returns the result of apply and fills the list with its messages. The lambdas capture the
      // client by reference, so they must run within this turn of the loop.
      std::function<int(QStringList*)> write;
    } cases[] = {
        {"a new pattern with a program",
         [&](QStringList* m) {
           // Code 9 is free and the author is left null, so the program text in column 4 is what
           // sets this row apart from the new pattern that the next test stores.
           return applyList(c, false,
                            inserted(1, {QVariant(), 9, 0, QStringLiteral("n"), QStringLiteral("x"), QVariant()}), m);
         }},
        {"a pattern's program changed",
         [&](QStringList* m) {
           return applyList(c, false, modified(1, storedPattern(false, pat), {{4, QStringLiteral("x")}}), m);
         }},
        {"a pattern's program's author changed",
         [&](QStringList* m) {
           // The program text stays as it is and only column 5, its author, changes: the author is
           // guarded as well as the text.
           return applyList(c, false, modified(1, storedPattern(false, pat), {{5, clerkNum}}), m);
         }},
        {"a new event pattern with a program",
         [&](QStringList* m) {
           return applyList(
               c, true, inserted(1, {QVariant(), 9, kind, QStringLiteral("n"), QStringLiteral("x"), QVariant()}), m);
         }},
        {"an event pattern's program changed",
         [&](QStringList* m) {
           // Clearing the program to null counts as writing it, just as a new text does.
           return applyList(c, true, modified(1, storedPattern(true, tpat), {{4, QVariant()}}), m);
         }},
        {"the pattern renamed through its lines' definition",
         [&](QStringList* m) {
           // applyLines sends the master row unchanged, so the rename needs a delta of its own,
           // with the pattern's row alone under request 434.
           TDelta delta;
           delta.Columns = columns(kFinPatFields);
           delta.Rows.push_back(modified(1, storedPattern(false, pat), {{3, QStringLiteral("x")}}));
           return apply(c, definition(434, QStringLiteral("_WFinPats"), kFinPatFields), delta, m);
         }},
        {"a new line naming another pattern",
         [&](QStringList* m) { return applyLines(c, false, pat, {newLine(false, otherPat)}, m); }},
        {"another pattern's line changed",
         [&](QStringList* m) { return applyLines(c, false, pat, {renamedLine(false, otherLine)}, m); }},
        {"another pattern's line deleted",
         [&](QStringList* m) { return applyLines(c, false, pat, {deleted(2, storedLine(false, otherLine))}, m); }},
        {"a line moved to another pattern",
         [&](QStringList* m) {
           // The master is the line's true owner here, unlike the cases above, so the line itself
           // is within reach. What must be refused is the new value of column 1, the owner key,
           // which would carry it over to pat.
           return applyLines(c, false, otherPat, {modified(2, storedLine(false, otherLine), {{1, pat}})}, m);
         }},
        {"a new event line naming another pattern",
         [&](QStringList* m) { return applyLines(c, true, tpat, {newLine(true, otherTpat)}, m); }},
        {"another event pattern's line changed",
         [&](QStringList* m) { return applyLines(c, true, tpat, {renamedLine(true, otherTline)}, m); }},
        {"a line written through the print's definition",
         [&](QStringList* m) {
           // The line is the same one the next test stores through WFinPatLinesDS. Only the nested
           // dataset's name differs, so a refusal here shows that the name decides whether lines
           // may be written.
           const QString dd =
               nestedDefinition(434, QStringLiteral("_WFinPats"), kFinPatFields, QStringLiteral("PrnWFinPatLinesDS"),
                                QStringLiteral("_WFinPatLines"), kFinPatLineFields);
           return apply(c, dd,
                        nestedDelta(kFinPatFields, storedPattern(false, pat), QStringLiteral("PrnWFinPatLinesDS"),
                                    kFinPatLineFields, {newLine(false, pat)}),
                        m);
         }},
        {"another event pattern's line deleted",
         [&](QStringList* m) { return applyLines(c, true, tpat, {deleted(2, storedLine(true, otherTline))}, m); }},
    };
    // Taken once for the whole table of cases: as each must leave the tables alone, the same text
    // has to hold after every one of them.
    const std::string before = state();
    for (const Case& k : cases) {
      QStringList messages;
      EXPECT_GT(k.write(&messages), 0) << k.what;
      // The joined messages must equal the access text exactly. A write that failed for another
      // reason, such as a broken key, or that brought a second message along, would not pass as a
      // refusal.
      EXPECT_EQ(messages.join(QString()).toStdString(), std::string(SAccessLevelError)) << k.what;
      EXPECT_EQ(state(), before) << k.what;
    }
  }
}

// Each write of the lists and of the lines needs its own facility and full
// use of payroll; with them it is stored, the program left as it was.
TEST_P(WFinPatRightsTest, EachWriteNeedsItsFacilityAndFullUseOfPayroll) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    // The second caller must start from the seeded rows. After a full pass only the new names
    // remain, but a case that failed may also leave a pattern with code 9 or a line under pat or
    // tpat, which would upset the counts below.
    conn->execute("delete from _WFinPats where fp_Code > 2");
    // Runs over the whole table, so it comes after the added patterns are gone and puts back the
    // name that storedPattern sends as the old value.
    conn->execute("update _WFinPats set fp_Name = 'p'");
    conn->execute("update _WTransFinPats set trfp_Name = 'e'");
    conn->execute("delete from _WTransFinPats where trfp_Code > 2");
    conn->execute("delete from _WFinPatLines where fpl_FinPatKey = ?", {DbValue(pat)});
    conn->execute("delete from _WTransFinPatLines where trfpl_FinPatKey = ?", {DbValue(tpat)});
    // Looks up the newest line under the pattern when a write runs, not when the table of cases is
    // built, because the line is added by an earlier case.
    const auto line = [&](bool events) {
      return number(events ? "select max(trfpl_Key) from _WTransFinPatLines where trfpl_FinPatKey = ?"
                           : "select max(fpl_Key) from _WFinPatLines where fpl_FinPatKey = ?",
                    {DbValue(events ? tpat : pat)});
    };
    // Finds the pattern that the "new pattern" case stored under code 9, for the case that deletes
    // it later.
    const auto code9 = [&](bool events) {
      return number(events ? "select trfp_Key from _WTransFinPats where trfp_Code = 9"
                           : "select fp_Key from _WFinPats where fp_Code = 9");
    };
    // The order of the cases matters. A line is added, then changed, then deleted, and the pattern
    // with code 9 is added before it is deleted; moving or dropping one breaks those that build on
    // it.
    const struct Case {
      const char* what;
      int facility;
      std::function<int(QStringList*)> write;
      // Written to give 1 on success for every case. Deletions use 1 - count(*), which is 1 when
      // no row is left. The smallest pattern key stands for pat or tpat, the first rows SetUp
      // inserts.
      const char* stored;  // what the tables then hold
    } cases[] = {
        {"a new pattern", 1039,
         [&](QStringList* m) {
           // The program and its author are null because the list refuses them, as the first test
           // shows. Kind 2 is used by no seeded pattern and is checked in the stored row.
           return applyList(c, false, inserted(1, {QVariant(), 9, 2, QStringLiteral("n"), QVariant(), QVariant()}), m);
         },
         "select count(*) from _WFinPats where fp_Code = 9 and fp_Kind = 2 and fp_PrgSrc is null"},
        {"a pattern renamed", 1040,
         [&](QStringList* m) {
           // Column 3 is the name. The query also asks for the program 'src', so a rename that
           // lost the program would count 0 and fail.
           return applyList(c, false, modified(1, storedPattern(false, pat), {{3, QStringLiteral("r")}}), m);
         },
         "select count(*) from _WFinPats where fp_Name = 'r' and fp_PrgSrc = 'src'"},
        {"a new line", 1045, [&](QStringList* m) { return applyLines(c, false, pat, {newLine(false, pat)}, m); },
         "select count(*) from _WFinPatLines where fpl_TransDesc = 'new'"},
        {"a line changed", 1046,
         [&](QStringList* m) { return applyLines(c, false, pat, {renamedLine(false, line(false))}, m); },
         "select count(*) from _WFinPatLines where fpl_TransDesc = 'renamed'"},
        {"a line deleted", 1044,
         [&](QStringList* m) { return applyLines(c, false, pat, {deleted(2, storedLine(false, line(false)))}, m); },
         "select 1 - count(*) from _WFinPatLines where fpl_FinPatKey = (select min(fp_Key) from _WFinPats)"},
        {"a pattern deleted", 1038,
         [&](QStringList* m) { return applyList(c, false, deleted(1, storedPattern(false, code9(false))), m); },
         "select 1 - count(*) from _WFinPats where fp_Code = 9"},
        {"a new event pattern", 1188,
         [&](QStringList* m) {
           return applyList(c, true, inserted(1, {QVariant(), 9, kind, QStringLiteral("n"), QVariant(), QVariant()}),
                            m);
         },
         "select count(*) from _WTransFinPats where trfp_Code = 9 and trfp_PrgSrc is null"},
        {"an event pattern renamed", 1189,
         [&](QStringList* m) {
           return applyList(c, true, modified(1, storedPattern(true, tpat), {{3, QStringLiteral("r")}}), m);
         },
         "select count(*) from _WTransFinPats where trfp_Name = 'r' and trfp_PrgSrc = 'src'"},
        {"a new event line", 1002,
         [&](QStringList* m) { return applyLines(c, true, tpat, {newLine(true, QVariant(tpat))}, m); },
         "select count(*) from _WTransFinPatLines where trfpl_TransDesc = 'new'"},
        {"an event line changed", 1003,
         [&](QStringList* m) { return applyLines(c, true, tpat, {renamedLine(true, line(true))}, m); },
         "select count(*) from _WTransFinPatLines where trfpl_TransDesc = 'renamed'"},
        {"an event line deleted", 1001,
         [&](QStringList* m) { return applyLines(c, true, tpat, {deleted(2, storedLine(true, line(true)))}, m); },
         "select 1 - count(*) from _WTransFinPatLines where trfpl_FinPatKey = (select min(trfp_Key) from "
         "_WTransFinPats)"},
        {"an event pattern deleted", 1187,
         [&](QStringList* m) { return applyList(c, true, deleted(1, storedPattern(true, code9(true))), m); },
         "select 1 - count(*) from _WTransFinPats where trfp_Code = 9"},
    };
    // The refused attempts come first, since the allowed one changes the tables and the same write
    // might then fail for a different reason.
    for (const Case& k : cases) {
      QStringList messages;
      // The local broker's user is the machine's administrator, who holds
      // every facility: the facilities are withheld from the clerk.
      if (c.UserNum == clerkNum) {
        // The new login follows the change of facilities, so the write runs in a session opened
        // without this one. Level 3 is kept, which leaves the missing facility as the only ground
        // for refusal.
        withhold({k.facility});
        reloginAt(3);
        const std::string before = state();
        EXPECT_GT(k.write(&messages), 0) << k.what << " without " << k.facility;
        EXPECT_EQ(state(), before) << k.what;
        // Gives the facility back before the next attempt, so that the refusal there comes from
        // the payroll level alone. The login just below opens the session that has it again.
        withhold({});
      }
      // Stands outside the condition because the payroll level is tried on both callers, the
      // administrator included: holding every facility doesn't make up for it.
      reloginAt(1);
      // Taken afresh for this attempt, after the login, so that only what the write does can make
      // the texts differ.
      const std::string before = state();
      EXPECT_GT(k.write(&messages), 0) << k.what << " below full use of payroll";
      EXPECT_EQ(state(), before) << k.what;
      reloginAt(3);
      // The refusals may have left their texts in the list; without this they would be printed as
      // the reason if the allowed write failed.
      messages.clear();
      // The same write, now with facility and level both in place, must succeed. This shows that
      // the refusals above were not due to a malformed delta.
      EXPECT_EQ(k.write(&messages), 0) << k.what << ": " << messages.join(QLatin1Char(' ')).toStdString();
      EXPECT_EQ(number(QString::fromLatin1(k.stored)), 1) << k.what;
    }
  }
}

// The TEST_P bodies above run only through an instantiation of the suite, which this line supplies
// for the backends.
VIVUR_DB_BACKENDS(WFinPatRightsTest);
