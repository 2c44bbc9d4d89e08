#include "client/ui/OrvaInstance.h"

#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdTypes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DfmText.h"

VIVUR_DEFINE_CLASS(TOrvaInstance, TComponent, nullptr, [](TClassBuilder<TOrvaInstance>&) {})

void ReadInstanceText(const QString& text, TComponent* object, const QString& refusal) {
  if (text.size() > MaxInstanceDfmLength)
    throw EInstanceText(refusal);
  TDfmNode node;
  try {
    node = ParseDfmText(text);
  } catch (const EParserError&) {
    throw EInstanceText(refusal);
  }
  // The root must be the object's own class; a nested object would create a
  // component of whatever class the text names.
  if (node.ClassName.compare(object->ClassName(), Qt::CaseInsensitive) != 0 || !node.Children.empty())
    throw EInstanceText(refusal);
  TZfdReader reader;
  reader.AllowClass = [](const TClassInfo&) { return false; };
  reader.ReadRootNode(node, object);
}

bool TOrvaInstance::ReadInstanceRow(int key, int& parentKey, int& userData, QString& name, QString& dfm) {
  TOrvaCltApp* app = OrvaCltApp();
  app->OpenReqSQL(QString::fromUtf8(SInstanceRowQuery), {key});
  TOrvaCDS* ds = app->ReqCDS();
  if (ds->RecordCount() == 0)
    return false;
  parentKey = ds->FieldByName(QStringLiteral("ins_ParentKey"))->AsInteger();
  userData = ds->FieldByName(QStringLiteral("ins_UserData"))->AsInteger();
  name = ds->FieldByName(QStringLiteral("ins_Name"))->AsString();
  dfm = ds->FieldByName(QStringLiteral("ins_Dfm"))->AsString();
  return true;
}

void TOrvaInstance::LoadInstance(int key) {
  QList<int> seen;
  loadChain(key, seen);
}

void TOrvaInstance::loadChain(int key, QList<int>& seen) {
  // A parent chain that comes back to a key already met (rows moved or
  // imported into a loop) would recurse without end.
  if (seen.contains(key))
    throw EInstanceText(Format(QString::fromUtf8(SInstanceChainLoops), {seen.front()}));
  seen << key;
  int parentKey = 0, userData = 0;
  QString name, dfm;
  if (!ReadInstanceRow(key, parentKey, userData, name, dfm))
    return;
  if (InstanceName.isEmpty()) {
    InstanceName = name;
    UserData = userData;
  }
  if (parentKey != 0)
    loadChain(parentKey, seen);
  if (!dfm.isEmpty())
    ReadInstanceText(dfm, this, Format(QString::fromUtf8(SInstanceTextRefused), {name}));
}
