/*
 * Checks the mail text and the address parsers from the outside. One test builds a full message
 * and has Python's email package read it back, so the encoding is judged by an independent parser.
 * The others stay in the process: they spoil a valid message in one place at a time, run a table
 * of addresses, and decode encoded words by hand. persianMessage supplies the valid message on
 * which the building tests rest.
 */
#include "platform/mail/MailMessage.h"
#include "platform/testkit/MailCheck.h"
#include "platform/testkit/TestEnv.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// Valid as it stands, so a refusal in a test comes from what that test changed. It brings a
// non-ASCII sender name, a recipient without a name, one with quotes in the name, and a subject
// too long for one encoded word.
TMailMessage persianMessage() {
  TMailMessage m;
  m.From = {QStringLiteral("شرکت نمونه"), QStringLiteral("sales@example.com")};
  m.To = {{QString(), QStringLiteral("a@example.com")}, {QStringLiteral("Ali \"B\""), QStringLiteral("b@example.org")}};
  m.Subject = QStringLiteral("صورتحساب مشتري شماره ۱۲ - ارسال ماهانه گزارش حساب‌ها و مانده بدهي تا پايان سال");
  m.HtmlBody = QStringLiteral("<p dir=\"rtl\">با سلام</p>");
  return m;
}

TEST(MailMessage, ReadsBackThroughPythonsEmailPackage) {
  VIVUR_REQUIRE(mailtest::PythonReady(), "python3");
  TMailMessage m = persianMessage();
  // 5009 bytes, enough to spread over 88 base64 lines.
  const QByteArray pdf = QByteArray("%PDF-1.4\n") + QByteArray(5000, '\x01');
  m.Attachments.push_back({QStringLiteral("Orva_Pdf_951119_1405.PDF"), "application/pdf", pdf});
  // Not ASCII and long, so it takes the percent-encoded form and is split into numbered pieces.
  const QString longName = QStringLiteral("گزارش صورتحساب مشتريان بخش فروش شعبه مرکزي سال ۱۴۰۳.PDF");
  m.Attachments.push_back({longName, "application/pdf", QByteArray("x")});
  const QByteArray text = BuildMimeMessage(m);
  // Splitting at LF leaves the CR on the line, so a full base64 line of 76 characters counts as 77
  // here.
  for (const QByteArray& line : text.split('\n')) EXPECT_LE(line.size(), 78) << line.constData();
  // Compares the bytes literally, including the missing blank after the semicolon; a change of
  // spacing in BuildMimeMessage fails here.
  EXPECT_TRUE(text.contains("Content-Disposition: attachment;filename=\"Orva_Pdf_951119_1405.PDF\"\r\n"));

  const QJsonObject o = mailtest::ParseWithPython(text);
  EXPECT_EQ(o["subject"].toString(), m.Subject);
  EXPECT_EQ(o["from"].toString(), QStringLiteral("شرکت نمونه <sales@example.com>"));
  EXPECT_EQ(o["to"].toArray(), QJsonArray({"a@example.com", "b@example.org"}));
  EXPECT_EQ(o["html"].toString().trimmed(), m.HtmlBody);
  EXPECT_EQ(o["html_charset"].toString(), "utf-8");
  EXPECT_EQ(o["html_cte"].toString(), "base64");
  EXPECT_EQ(o["defects"].toInt(), 0);
  const QJsonArray att = o["attachments"].toArray();
  ASSERT_EQ(att.size(), 2);
  EXPECT_EQ(att[0].toObject()["filename"].toString(), "Orva_Pdf_951119_1405.PDF");
  EXPECT_EQ(att[0].toObject()["type"].toString(), "application/pdf");
  // The hash shows that the attachment came back byte for byte, which the name and type cannot.
  EXPECT_EQ(att[0].toObject()["sha256"].toString(),
            QString::fromLatin1(QCryptographicHash::hash(pdf, QCryptographicHash::Sha256).toHex()));
  EXPECT_EQ(att[1].toObject()["filename"].toString(), longName);
}

struct Injection {
  const char* what;
  // A plain function pointer is enough, because the lambdas in the table capture nothing.
  void (*spoil)(TMailMessage&);
};

TEST(MailMessage, RefusesControlCharactersInEveryHeaderText) {
  // The cases touch the subject, sender name, recipient name, address and attachment name, since
  // each goes through its own call in CheckMailMessage. A tab and DEL stand beside the line breaks
  // to fix the range of refused characters.
  const Injection cases[] = {
      {"LF in subject", [](TMailMessage& m) { m.Subject += QStringLiteral("\nBcc: x@evil.com"); }},
      {"CR in subject", [](TMailMessage& m) { m.Subject += QStringLiteral("\rX"); }},
      {"tab in subject", [](TMailMessage& m) { m.Subject += QStringLiteral("\tX"); }},
      {"NUL in display name", [](TMailMessage& m) { m.From.DisplayName += QChar(0); }},
      {"LF in recipient name", [](TMailMessage& m) { m.To[1].DisplayName += QStringLiteral("\nBcc: x@evil.com"); }},
      {"CRLF in address", [](TMailMessage& m) { m.To[0].Address += QStringLiteral("\r\nRCPT TO:<x@evil.com>"); }},
      {"LF in attachment name",
       [](TMailMessage& m) { m.Attachments.push_back({QStringLiteral("a\n.PDF"), "application/pdf", "x"}); }},
      {"DEL in attachment name",
       [](TMailMessage& m) { m.Attachments.push_back({QStringLiteral("a\x7f.PDF"), "application/pdf", "x"}); }},
  };
  for (const Injection& c : cases) {
    // A fresh message for each case, so that one spoiled field cannot hide the next.
    TMailMessage m = persianMessage();
    c.spoil(m);
    try {
      BuildMimeMessage(m);
      // Reached only when nothing was thrown. The failure is recorded without ending the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const EMailError& e) {
      // Named by its subject, without the control character.
      EXPECT_TRUE(e.Message.contains(QStringLiteral("صورتحساب مشتري"))) << c.what;
      EXPECT_FALSE(e.Message.contains(u'\n') || e.Message.contains(u'\r')) << c.what;
    }
  }
}

TEST(MailMessage, ChecksEachAddress) {
  struct Case {
    const char* text;
    const char* address;  // nullptr: refused
    const char* name;
  };
  // The refused entries each break one rule: a missing or doubled "@", a dot at the start or
  // doubled in the local part, a label starting with a hyphen, a blank, a non-ASCII letter, a ">"
  // without "<", and empty text.
  const Case cases[] = {
      {"a@example.com", "a@example.com", ""},
      {" <a.b+c@mail.example.com> ", "a.b+c@mail.example.com", ""},
      {"Ali <ali@example.com>", "ali@example.com", "Ali"},
      {"\"Rezaei, A\" <a@example.com>", "a@example.com", "Rezaei, A"},
      {"user@[127.0.0.1]", "user@[127.0.0.1]", ""},
      {"no-at-sign", nullptr, nullptr},
      {"a@@example.com", nullptr, nullptr},
      {".a@example.com", nullptr, nullptr},
      {"a..b@example.com", nullptr, nullptr},
      {"a@-example.com", nullptr, nullptr},
      {"a b@example.com", nullptr, nullptr},
      {"علي@example.com", nullptr, nullptr},
      {"a@example.com>", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    if (c.address) {
      const TMailAddress a = ParseMailAddress(text);
      EXPECT_EQ(a.Address, QString::fromUtf8(c.address)) << c.text;
      EXPECT_EQ(a.DisplayName, QString::fromUtf8(c.name)) << c.text;
    } else {
      EXPECT_THROW(ParseMailAddress(text), EMailError) << c.text;
    }
  }
  // The comma inside the quotes must not split the second item, and the empty item between the two
  // commas is skipped, which leaves three addresses.
  const std::vector<TMailAddress> list = ParseMailAddressList(QStringLiteral("a@x.com; \"B, C\" <b@y.com>,,c@z.com"));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].DisplayName, QStringLiteral("B, C"));
  // Separators alone give no address, which is an error and not an empty list.
  EXPECT_THROW(ParseMailAddressList(QStringLiteral(" ; ")), EMailError);
  // One bad item refuses the whole list, although the first is valid.
  EXPECT_THROW(ParseMailAddressList(QStringLiteral("a@x.com; bad")), EMailError);
}

TEST(MailMessage, EncodedWordsNeverSplitACharacter) {
  // 3-byte characters: a piece of 42 bytes holds exactly 14 of them.
  const QString text = QString(40, QChar(0x06A9));
  // U+06A9 takes 2 bytes in UTF-8, so the 80 bytes become pieces of 42 and 38 bytes, that is 21
  // and 19 characters, in words of 68 and 64 characters.
  const QByteArray enc = EncodeHeaderText(text);
  QString decoded;
  for (QByteArray word : enc.split('\n')) {
    word = word.trimmed();
    ASSERT_TRUE(word.startsWith("=?UTF-8?B?") && word.endsWith("?=")) << word.constData();
    EXPECT_LE(word.size(), 75);
    // Skips the 10 characters of the opening and the 2 of the ending. Each word is decoded alone,
    // so a character cut in two would come out as replacement characters and fail the comparison
    // below.
    decoded += QString::fromUtf8(QByteArray::fromBase64(word.mid(10, word.size() - 12)));
  }
  EXPECT_EQ(decoded, text);
  EXPECT_EQ(EncodeHeaderText(QStringLiteral("Plain")), "Plain");
}

}  // namespace
