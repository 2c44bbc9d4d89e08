#include "client/SmtpSecret.h"

#include "client/BaseSettings.h"
#include "platform/ui/DfmText.h"

namespace {

bool isPasswordProp(const TDfmProperty& p) {
  // A dotted path ("X.SMTPPassword") names the property as well.
  const QString last = p.Name.section(QLatin1Char('.'), -1);
  return last.compare(QLatin1String(SmtpPasswordProp), Qt::CaseInsensitive) == 0;
}

// Every level: a forged text may hide the property in a nested object or
// collection item.
bool stripProps(std::vector<TDfmProperty>& props) {
  bool removed = std::erase_if(props, isPasswordProp) > 0;
  for (TDfmProperty& p : props)
    for (TDfmItem& item : p.Value.Items)
      removed = stripProps(item.Props) || removed;
  return removed;
}

bool stripNode(TDfmNode& node) {
  bool removed = stripProps(node.Props);
  for (TDfmNode& child : node.Children)
    removed = stripNode(child) || removed;
  return removed;
}

}  // namespace

QString StripSmtpPassword(const QString& text) {
  const QString marker = QString::fromLatin1(SettingsDfmMarker);
  const int at = text.indexOf(marker);
  if (at < 0)
    return text;
  const QString description = text.mid(at + marker.size()).trimmed();
  if (description.isEmpty())
    return text;
  TDfmNode root;
  int consumed = 0;
  try {
    root = ParseDfmText(description, &consumed);
  } catch (const EParserError&) {
    throw Exception(QString::fromUtf8(SSettingsTextUnreadable));
  }
  // Whatever follows the object is not read by the client but would be kept.
  if (!description.mid(consumed).trimmed().isEmpty())
    throw Exception(QString::fromUtf8(SSettingsTextUnreadable));
  if (!stripNode(root))
    return text;
  return text.left(at) + marker + QLatin1Char('\r') + PrintDfmNode(root);
}
