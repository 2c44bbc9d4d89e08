// Reading and storing the concept definitions through the application's
// requests: the class's instance is read ordered by key (the first stored
// one is the one), and a save inserts it only when none is stored yet; the
// server turns a second insert of the class into an update of the one it
// holds, so two users saving at once keep one instance.
#include "client/TBLCptDef.h"
#include "client/ui/OrvaCltApp.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

#include <QDebug>

bool TTBLCptDef::Reload(TOrvaCltApp& app) {
  const QString className = QString::fromLatin1(STBLCptDefClassName);
  // The class name goes as a parameter.
  app.OpenReqSQL(QStringLiteral("ins_Dfm from _orva_Instances inner join _orva_Classes on ins_ClassKey = cls_Key "
                                "where cls_Name = ? order by ins_Key"),
                 {className});
  TOrvaCDS* ds = app.ReqCDS();
  ds->First();
  const QString dfm = ds->Eof() ? QString() : ds->Fields()[0]->AsString();
  std::unique_ptr<TTBLCptDef, void (*)(TTBLCptDef*)> fresh(Create<TTBLCptDef>(nullptr),
                                                           [](TTBLCptDef* d) { d->Free(); });
  if (!dfm.isEmpty()) {
    try {
      ReadTBLCptDefText(dfm, fresh.get());
    } catch (const Exception& e) {
      // The lists in use stay; the caller hears of it.
      readFailure_ = e.Message;
      qWarning().noquote() << "The stored concept definitions cannot be read:" << e.Message;
      return false;
    }
  }
  Assign(fresh.get());
  readFailure_.clear();
  return true;
}

void TTBLCptDef::Save(TOrvaCltApp& app) {
  const QString className = QString::fromLatin1(STBLCptDefClassName);
  const QString dfm = WriteText();
  app.OpenReqSQL(QStringLiteral("ins_Key from _orva_Instances inner join _orva_Classes on ins_ClassKey = cls_Key "
                                "where cls_Name = ? order by ins_Key"),
                 {className});
  TOrvaCDS* ds = app.ReqCDS();
  ds->First();
  const int key = ds->Eof() ? -1 : ds->Fields()[0]->AsInteger();
  const QString name = QString::fromLatin1(STBLCptDefInstanceName);
  if (key <= 0)
    app.InsertInstance(0, name, className, dfm, 0, 0);
  else
    app.UpdateInstance(key, 0, dfm, 0, name);
  readFailure_.clear();
}
