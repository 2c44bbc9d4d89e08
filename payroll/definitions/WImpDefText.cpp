/*
 * Checks the form text of an import definition before it is stored, accepting only what is listed
 * here. The text must parse to one object of the expected class, without child objects and with
 * known properties only. RegisterWImpDefTextChecks ties this check to each class name of
 * WImpDefClassNames.
 */
#include "payroll/definitions/WImpDefText.h"

#include "platform/ui/DfmText.h"
#include "server/ModuleSeam.h"

#include <QSet>

namespace {

// Names are kept in lower case, so a lookup must lower its name too; that makes the match
// independent of case.
QSet<QString> widtNames(std::initializer_list<const char*> names) {
  QSet<QString> out;
  for (const char* n : names)
    out.insert(QString::fromLatin1(n).toLower());
  return out;
}

// The stored settings of a class: the base's, the payroll base's and the
// kind's own.
QSet<QString> widtSettings(const QString& className) {
  // The class names below are compared exactly, so a name in other case would get the base
  // settings only.
  QSet<QString> names =
      widtNames({"Name", "Tag", "CharCode", "SourceKind", "TextSep", "TopSkip", "BottomSkip", "RowSkip", "QuotedText",
                 "RTLText", "Fields", "UseCardNum", "SNSrcIndex", "SNSrcStart", "SNSrcLen", "LastFileName"});
  if (className == QLatin1String("TWFixImpDef"))
    names += widtNames({"HasName", "NameSrcIndex", "NameSrcStart", "NameSrcLen", "HasSurname", "SurnameSrcIndex",
                        "SurnameSrcStart", "SurnameSrcLen"});
  if (className == QLatin1String("TWTRImpDef"))
    names += widtNames({"HasDate", "DateSrcIndex", "DateSrcStart", "DateSrcLen", "DateOrder", "DateHasSep",
                        "FourDigitYear", "LatinDate", "HasSeries", "SeriesSrcIndex", "SeriesSrcStart", "SeriesSrcLen",
                        "HasNum", "NumSrcIndex", "NumSrcStart", "NumSrcLen"});
  return names;
}

[[noreturn]] void widtRefuse(const QString& what) {
  throw EReadError(QStringLiteral("The import definition cannot be stored: %1").arg(what));
}

}  // namespace

void CheckWImpDefText(const QString& className, const QString& dfm) {
  // Measured before parsing, so an overlong text is turned away without the work of reading it.
  if (dfm.size() > MaxWImpDefTextLength)
    widtRefuse(QStringLiteral("its text is longer than %1 characters").arg(MaxWImpDefTextLength));
  TDfmNode node;
  // A parse error is turned into the same EReadError as the other refusals, so the caller has one
  // kind to handle.
  try {
    node = ParseDfmText(dfm);
  } catch (const EParserError& e) {
    widtRefuse(e.Message);
  }
  // The class is compared without regard to case, unlike in widtSettings, because here it comes
  // from the text.
  if (node.kind != TDfmNode::Object || node.ClassName.compare(className, Qt::CaseInsensitive) != 0)
    widtRefuse(QStringLiteral("it holds a %1").arg(node.ClassName));
  if (!node.Children.empty())
    widtRefuse(QStringLiteral("it holds the object %1").arg(node.Children.front().ClassName));
  static const QSet<QString> kFieldProps =
      widtNames({"WFieldNum", "SrcIndex", "SrcStart", "SrcLen", "DateOrder", "DateHasSep", "FourDigitYear", "LatinDate",
                 "ParanthesisNeg", "TrueValue", "DstFieldName", "DataType"});
  const QSet<QString> settings = widtSettings(className);
  for (const TDfmProperty& p : node.Props) {
    const QString name = p.Name.toLower();
    if (!settings.contains(name))
      widtRefuse(QStringLiteral("the property %1").arg(p.Name));
    // Fields is the one setting that may be a collection, and it must be one. Its items are held
    // to their own list of properties and may not nest a further collection.
    if (name == QLatin1String("fields")) {
      if (p.Value.type != TDfmValue::Collection)
        widtRefuse(QStringLiteral("Fields that is not a collection"));
      for (const TDfmItem& item : p.Value.Items)
        for (const TDfmProperty& f : item.Props)
          if (!kFieldProps.contains(f.Name.toLower()) || f.Value.type == TDfmValue::Collection)
            widtRefuse(QStringLiteral("the field property %1").arg(f.Name));
    } else if (p.Value.type == TDfmValue::Collection || p.Value.type == TDfmValue::Binary) {
      widtRefuse(QStringLiteral("the property %1").arg(p.Name));
    }
  }
}

void RegisterWImpDefTextChecks() {
  for (const char* c : WImpDefClassNames) {
    const QString cls = QString::fromLatin1(c);
    // The lambda keeps its own copy of the class name, since the loop's variable is gone by the
    // time the check runs.
    SetInstanceTextCheck(cls, [cls](const QString& dfm) { CheckWImpDefText(cls, dfm); });
  }
}
