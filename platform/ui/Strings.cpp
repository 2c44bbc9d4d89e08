/*
 * Wraps a string list as a component sub-object that loads and saves its lines and reports
 * changes. Every edit goes to list_ and then through Changed, which raises the change count and
 * calls OnChange unless an update block is open. Reads go straight to list_.
 */
#include "platform/ui/Strings.h"

#include "platform/ui/DfmText.h"

VIVUR_DEFINE_CLASS(TStrings, TPersistent, nullptr, [](auto&) {})

void TStrings::Assign(const TPersistent* source) {
  if (const auto* s = dynamic_cast<const TStrings*>(source)) {
    list_.Assign(s->list_);
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

void TStrings::DefineProperties(TFiler& filer) {
  bool hasData = list_.Count() > 0;
  // With an ancestor, only a difference from its lines counts as data, so an emptied list still
  // differs from a filled ancestor. Attached objects are not compared.
  if (const auto* anc = dynamic_cast<const TStrings*>(filer.Ancestor)) hasData = ToStringList() != anc->ToStringList();
  filer.DefineProperty(
      QStringLiteral("Strings"),
      [this](const TDfmValue& v) {
        if (v.type != TDfmValue::List) throw EReadError(QStringLiteral("Invalid property value"));
        // The lines are gathered first, so a bad item throws before the present list is touched.
        QStringList l;
        for (const TDfmValue& item : v.ListItems) {
          if (item.type != TDfmValue::String) throw EReadError(QStringLiteral("Invalid property value"));
          l << item.Str;
        }
        SetStrings(l);
      },
      [this] {
        TDfmValue v;
        v.type = TDfmValue::List;
        for (int i = 0; i < list_.Count(); ++i) v.ListItems.push_back(TDfmValue::string(list_.Strings(i)));
        return v;
      },
      hasData);
}

void TStrings::SetString(int i, const QString& s) {
  list_.SetString(i, s);
  Changed();
}
int TStrings::Add(const QString& s) {
  const int i = list_.Add(s);
  Changed();
  return i;
}
int TStrings::AddObject(const QString& s, TObject* o) {
  const int i = list_.AddObject(s, o);
  Changed();
  return i;
}
void TStrings::Insert(int i, const QString& s) {
  list_.Insert(i, s);
  Changed();
}
void TStrings::Delete(int i) {
  list_.Delete(i);
  Changed();
}
void TStrings::Clear() {
  list_.Clear();
  Changed();
}
void TStrings::SetText(const QString& t) {
  list_.SetText(t);
  Changed();
}
QStringList TStrings::ToStringList() const {
  QStringList l;
  for (int i = 0; i < list_.Count(); ++i) l << list_.Strings(i);
  return l;
}
// Loads the whole list as one change, where calling the public Add for each line would report
// every one.
void TStrings::SetStrings(const QStringList& l) {
  list_.Clear();
  for (const QString& s : l) list_.Add(s);
  Changed();
}
// Blocks nest, and only the outermost end notifies. BeginUpdate, two Adds and EndUpdate raise
// changes_ by 3 but call OnChange once; an empty block notifies too.
void TStrings::EndUpdate() {
  if (--update_ == 0) Changed();
}
void TStrings::Changed() {
  ++changes_;
  if (update_ == 0 && OnChange) OnChange();
}
