/*
 * Checks how the environment's locale variables turn into a regional format name and a numeric
 * locale id, and how Qt's own texts change with an installed translation. Each row of the first
 * test is applied by an EnvScope, queried and undone before the next row, so rows don't affect one
 * another. The second test runs in a fixed order, because each step starts from the translation
 * the step before it left.
 */
#include "platform/os/Locale.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QKeySequence>
#include <QRegularExpression>
#include <QList>
#include <clocale>
#include <gtest/gtest.h>

namespace {

// Sets LC_ALL, LC_TIME, LC_NUMERIC and LANG for one case and restores them.
class EnvScope {
 public:
  // A null argument unsets its variable, while an empty string sets it to empty; the table needs
  // both. The old values are saved before the first change.
  EnvScope(const char* all, const char* time, const char* numeric, const char* lang) {
    for (const char* v : vars)
      saved_ << qgetenv(v);
    const char* values[] = {all, time, numeric, lang};
    for (int i = 0; i < 4; ++i)
      if (values[i])
        qputenv(vars[i], values[i]);
      else
        qunsetenv(vars[i]);
  }
  ~EnvScope() {
    for (int i = 0; i < 4; ++i)
      if (saved_[i].isEmpty())
        qunsetenv(vars[i]);
      else
        qputenv(vars[i], saved_[i]);
  }

 private:
  // The constructor's values and saved_ follow this order, so one index means the same variable in
  // all three.
  static constexpr const char* vars[4] = {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LANG"};
  QList<QByteArray> saved_;
};

} // namespace

TEST(Locale, RegionalFormatFromTheEnvironment) {
  struct {
    const char *all, *time, *numeric, *lang;
    const char* name;
    // Zero where the date and number locales differ, and for C and POSIX. With LC_NUMERIC fa_IR
    // over LANG de_DE the name is still de_DE, as it follows LC_TIME.
    unsigned lcid;
  } cases[] = {
      {"fa_IR.UTF-8", nullptr, nullptr, nullptr, "fa_IR", 1065},
      {nullptr, nullptr, nullptr, "fa_IR.UTF-8", "fa_IR", 1065},
      {nullptr, nullptr, nullptr, "fa_IR", "fa_IR", 1065},
      {nullptr, nullptr, nullptr, "fa_IR.utf8@calendar", "fa_IR", 1065},
      {nullptr, "fa_IR.UTF-8", "fa_IR.UTF-8", "en_US.UTF-8", "fa_IR", 1065},
      {"en_US.UTF-8", "fa_IR.UTF-8", "fa_IR.UTF-8", "fa_IR.UTF-8", "en_US", 1033},  // LC_ALL wins
      {nullptr, "fa_IR.UTF-8", nullptr, "en_US.UTF-8", "fa_IR", 0},  // numbers still English
      {nullptr, nullptr, "fa_IR.UTF-8", "de_DE.UTF-8", "de_DE", 0},
      {"", nullptr, nullptr, "ar_SA.UTF-8", "ar_SA", 1025},  // an empty variable counts as unset
      {nullptr, nullptr, nullptr, nullptr, "C", 0},
      {"C.UTF-8", nullptr, nullptr, nullptr, "C", 0},
      {"POSIX", nullptr, nullptr, nullptr, "POSIX", 0},
      {nullptr, nullptr, nullptr, "fa_AF.UTF-8", "fa_AF", 1164},
  };
  for (const auto& c : cases) {
    EnvScope env(c.all, c.time, c.numeric, c.lang);
    SCOPED_TRACE(std::string(c.all ? c.all : "-") + " " + (c.time ? c.time : "-") + " " +
                 (c.numeric ? c.numeric : "-") + " " + (c.lang ? c.lang : "-"));
    EXPECT_EQ(RegionalFormatName(LC_TIME), c.name);
    EXPECT_EQ(GetThreadLocale(), c.lcid);
  }
  EXPECT_EQ(LocaleNameToLcid("fa_IR"), LOCALE_PERSIAN);
  EXPECT_EQ(LocaleNameToLcid("xx_YY"), 0u);
}

// Qt's own texts in Persian once its translation is installed, but for
// the names of keys; a language Qt has no translation for leaves English.
TEST(Locale, QtsOwnTextsInPersianButTheKeyNames) {
  // A lambda, so that the text is looked up again after each change of translation.
  auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  auto undo = [] { return QCoreApplication::translate("QLineEdit", "&Undo"); };
  ASSERT_EQ(cancel(), QStringLiteral("Cancel"));
  ASSERT_TRUE(InstallQtTranslation(QStringLiteral("fa"))) << "qt6-translations-l10n";
  for (const QString& t : {cancel(), undo()}) {
    EXPECT_FALSE(t.isEmpty());
    // Any letter of the Arabic script will do, so a reworded translation doesn't break the test.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("\\p{Arabic}")))) << t.toStdString();
  }
  EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_Equal).toString(QKeySequence::NativeText), QStringLiteral("Ctrl+="));
  EXPECT_EQ(QKeySequence(Qt::ALT | Qt::Key_X).toString(QKeySequence::NativeText), QStringLiteral("Alt+X"));
  EXPECT_FALSE(InstallQtTranslation(QStringLiteral("xx")));
  // The failed call also took away the Persian installed before it.
  EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
  RemoveQtTranslation();
}
