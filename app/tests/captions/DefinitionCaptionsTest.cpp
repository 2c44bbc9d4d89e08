// Every field of every definition module the program builds carries a
// Persian description: it is the field's column title in grids, prints and
// exports, and its name in the search, sort and filter lists. A field whose
// description is empty or Latin would show its name to the user.
#include "app/StartUp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Component.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QSet>
#include <functional>

namespace {

// A description with no letter outside ASCII shows the user no Persian.
bool latinOrEmpty(const QString& desc) {
  const QString d = desc.trimmed();
  if (d.isEmpty())
    return true;
  for (QChar c : d)
    if (c.unicode() > 0x7f && c.isLetter())
      return false;
  return true;
}

// The fields a user meets as columns or in the search and sort lists:
// order fields are clauses, keys and hidden fields are never offered, and
// the tag columns take the names the books give their tags when a system
// is opened.
bool captioned(const TDDField* fd) {
  static const QRegularExpression tag(QStringLiteral("Tag(PL)?[0-9]+$"));
  // A key, also where a copy of the address fields adds its part's suffix
  // (ab_DetKey_Fix).
  static const QRegularExpression key(QStringLiteral("Key(_[A-Za-z]+)?$"));
  // The address templates' links are captioned by their own names.
  if (fd->FieldName.startsWith(QLatin1String("dsd_DetToAddrTmpl_")))
    return false;
  const bool offered = fd->UsageCtrl != ducNone || fd->Searchability == dsAlways || fd->Sortability == dsAlways;
  return offered && fd->Kind() != dfkOrder && fd->Visible && !key.match(fd->FieldName).hasMatch() &&
         !tag.match(fd->FieldName).hasMatch();
}

}  // namespace

TEST(DefinitionCaptions, EveryFieldOfEveryDefinitionModuleHasAPersianDescription) {
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(testkit::tempDir()));
  RegisterProgramModules();
  RegisterDataDefClasses();
  TComponent* owner = Create<TComponent>(nullptr);
  CreateDDModules(owner);
  QStringList untitled;
  int fields = 0, defs = 0;
  QSet<const TDataSetDef*> seen;
  std::function<void(const QString&, TDataSetDef*)> walk = [&](const QString& module, TDataSetDef* dsd) {
    if (!dsd || seen.contains(dsd))
      return;
    seen.insert(dsd);
    ++defs;
    const QString where = module + QLatin1Char('.') + dsd->Name();
    for (int i = 0; i < dsd->Fields()->Count(); ++i) {
      const TDDField* fd = dsd->Fields()->GetItem(i);
      if (!captioned(fd))
        continue;
      ++fields;
      if (latinOrEmpty(fd->Desc))
        untitled << where + QLatin1Char('.') + fd->FieldName + QLatin1Char('[') + fd->Desc + QLatin1Char(']');
    }
    for (int i = 0; i < dsd->DetailCount(); ++i)
      walk(module, dsd->GetDetailDef(i));
  };
  for (int m = 0; m < owner->ComponentCount(); ++m) {
    TComponent* module = owner->Components(m);
    for (int c = 0; c < module->ComponentCount(); ++c) {
      TComponent* child = module->Components(c);
      if (auto* dd = dynamic_cast<TDataDef*>(child))
        walk(module->Name(), dd->_DataSetDef());
      else if (auto* dsd = dynamic_cast<TDataSetDef*>(child))
        walk(module->Name(), dsd);
    }
  }
  EXPECT_GT(defs, 50);
  EXPECT_GT(fields, 1000);
  untitled.removeDuplicates();
  EXPECT_TRUE(untitled.isEmpty()) << untitled.size() << " fields without a Persian description:\n"
                                  << untitled.join(QLatin1Char('\n')).toStdString();
  owner->Free();
}
